#include "clock/ClockStyle.h"

namespace {

constexpr COLORREF kPaperWhite = RGB(255, 255, 255);
constexpr COLORREF kPaperBlack = RGB(0, 0, 0);
constexpr COLORREF kPaperGrey = RGB(150, 150, 150);

bool IsGrey(COLORREF colour) {
    return GetRValue(colour) == GetGValue(colour) && GetGValue(colour) == GetBValue(colour);
}

}  // namespace

FaceHands FaceHandsOf(bool numerals) {
    const HandLengths lengths = HandLengthsOf(numerals);
    const HandStyle minute{kHandColour, kHandWidth, lengths.minute};
    const HandStyle hour = numerals ? HandStyle{kHourHandColour, kHourHandWidth, lengths.hour}
                                    : HandStyle{kHandColour, kHandWidth, lengths.hour};
    return {hour, minute, {kStartHandColour, kStartHandWidth, lengths.minute}};
}

COLORREF PaperColour(COLORREF screenColour) {
    switch (screenColour) {
        case kFaceColour:
            return kPaperWhite;
        case kStartHandColour:
            return kPaperGrey;
        case kTraceColour:
            return kTraceColour;
        default:
            return IsGrey(screenColour) ? screenColour : kPaperBlack;
    }
}
