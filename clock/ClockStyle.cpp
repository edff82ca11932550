/*
 * Picks what a clock is drawn with: the hand styles of a face, the tint of a half day, and the
 * paper ink that stands for a screen colour.
 */
#include "clock/ClockStyle.h"

namespace {

constexpr COLORREF kPaperWhite = RGB(255, 255, 255);
constexpr COLORREF kPaperBlack = RGB(0, 0, 0);
constexpr COLORREF kPaperGrey = RGB(150, 150, 150);
constexpr COLORREF kPaperMorning = RGB(242, 242, 242);
constexpr COLORREF kPaperAfternoon = RGB(215, 215, 215);

bool IsGrey(COLORREF colour) {
    return GetRValue(colour) == GetGValue(colour) && GetGValue(colour) == GetBValue(colour);
}

}  // namespace

FaceHands FaceHandsOf(bool numerals) {
    const HandLengths lengths = HandLengthsOf(numerals);
    const HandStyle minute{kHandColour, kHandWidth, lengths.minute};
    // Numerals change the hour hand's colour and width here; the lengths come from HandLengthsOf
    // in both cases.
    const HandStyle hour = numerals ? HandStyle{kHourHandColour, kHourHandWidth, lengths.hour}
                                    : HandStyle{kHandColour, kHandWidth, lengths.hour};
    return {hour, minute, {kStartHandColour, kStartHandWidth, lengths.minute}};
}

COLORREF DayHalfTint(DayHalf half) {
    return half == DayHalf::Morning ? kMorningTint : kAfternoonTint;
}

COLORREF PaperColour(COLORREF screenColour) {
    switch (screenColour) {
        case kFaceColour:
            return kPaperWhite;
        case kStartHandColour:
            return kPaperGrey;
        case kTraceColour:
            return kTraceColour;
        case kMorningTint:
            return kPaperMorning;
        case kAfternoonTint:
            return kPaperAfternoon;
        default:
            // Unlisted greys, black and white among them, print unchanged and other colours turn
            // black: the hour hand's RGB(160, 0, 0) has unequal channels, so it prints black.
            return IsGrey(screenColour) ? screenColour : kPaperBlack;
    }
}
