/*
 * Draws a clock from one ClockPicture in layers: face, hour hand, minute hand, start hand, then
 * the spiral. Both public forms share one template, where overloading on the surface type picks
 * the CDC or the CDialogEx primitives.
 */
#include "clock/ClockPicture.h"

#include "clock/ClockGeometry.h"
#include "clock/ClockStyle.h"
#include "core/ClockHands.h"

namespace {

// Either surface: the dialog's forms of the primitives present each part as they draw it.
template <typename Surface>
void DrawParts(Surface& surface, int left, const ClockPicture& picture) {
    DrawClockFace(surface, left, picture.numerals, picture.numeralPixels);
    const int cx = CentreXOfFace(left);
    const FaceHands hands = FaceHandsOf(picture.numerals);
    // These comparisons rest on the order in which ClockPart declares its values.
    if (picture.upTo >= ClockPart::HourHand) {
        DrawHand(surface, cx, hands.hour,
                 picture.hourHandAngle.value_or(HourHandAngle(picture.hour, picture.minute)));
    }
    if (picture.upTo >= ClockPart::MinuteHand) {
        DrawHand(surface, cx, hands.minute, MinuteHandAngle(picture.minute));
    }
    const int startAngle = picture.startMinute * kTenthsPerMinute;
    if (picture.upTo >= ClockPart::StartHand) {
        DrawHand(surface, cx, hands.start, startAngle);
    }
    // The end angle is not wrapped at a full turn: start 50 and travel 20 run from 3000 to 4200,
    // so the trace still counts upwards.
    if (picture.upTo >= ClockPart::Spiral) {
        // The spiral's angles run on from the start minute's.
        DrawElapsedTrace(surface, cx, startAngle,
                         (picture.startMinute + picture.travelMinutes) * kTenthsPerMinute,
                         kTraceStartScale, kTraceGrowth);
    }
}

}  // namespace

void DrawClockPicture(CDC& dc, int left, const ClockPicture& picture) {
    DrawParts(dc, left, picture);
}

void DrawClockPicture(CDialogEx& dialog, int left, const ClockPicture& picture) {
    DrawParts(dialog, left, picture);
}
