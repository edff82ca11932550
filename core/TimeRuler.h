#pragma once

#include "core/TimeText.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The time ruler under the clocks: a number line from the start time to the end time, split at
// the o'clocks the way school books teach elapsed time. Only its layout, in logical pixels; the
// window draws it and zooms it with the rest of the picture.

// Every label is drawn in IPAPGothic at this pixel size.
inline constexpr int kRulerFontPixels = 14;

struct RulerBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const RulerBox&, const RulerBox&) = default;
};

// A text drawn centred in its box and clipped to it.
struct RulerLabel {
    RulerBox box;
    std::string text;
};

// The start, an o'clock or the end, labelled with its time of day below the line.
struct RulerTick {
    int x = 0;
    int minutesFromStart = 0;
    RulerLabel label;
};

// The stretch between two neighbouring ticks, labelled with its length above the line. A
// merged piece stands for several whole hours whose o'clocks are left out.
struct RulerPiece {
    int x1 = 0;
    int x2 = 0;
    int minutes = 0;
    bool merged = false;
    RulerLabel label;
};

// The line runs from lineX1 to lineX2 at lineY; every tick crosses it from tickTop to
// tickBottom. No label reaches into that band.
struct RulerLayout {
    int lineX1 = 0;
    int lineX2 = 0;
    int lineY = 0;
    int tickTop = 0;
    int tickBottom = 0;
    std::vector<RulerTick> ticks;    // left to right, the first at minute 0, the last at the end
    std::vector<RulerPiece> pieces;  // left to right, one fewer than the ticks
    RulerLabel total;                // "ぜんぶで 1時間15分", in a row of its own
};

// How wide a UTF-8 text is drawn in the labels' font at kRulerFontPixels, in pixels: the
// window measures with its real font; the layout itself needs no window.
using TextWidth = std::function<int(std::string_view utf8)>;

// How a tick's time of day is written: TimeOfDayText as the keyed lesson writes it, or
// ClockTimeText where practice and paper write a time as a clock is read.
using TimeOfDayWriter = std::string (*)(int hour, int minute);

// `startHour` is a time of day's hour, also on the dial's next turn (12 to 23); `startMinute`
// is 0 to 59 and `totalMinutes` is not negative. The ruler is centred vertically in `strip`, which
// must be high enough for three rows of text and the ticks between them, as the window's strip
// under the clocks is. With more than three o'clocks between start and end, only the first and
// the last are drawn and the hours between become one merged piece. Pieces are as long as their
// minutes wherever their labels have room; otherwise the short ones are widened just enough,
// and never beyond a longer one.
RulerLayout LayoutTimeRuler(int startHour, int startMinute, int totalMinutes, const RulerBox& strip,
                            const TextWidth& textWidth,
                            TimeOfDayWriter timeOfDayText = &TimeOfDayText);

// Where the marker of an animated time stands: linear within each piece, on a tick at that
// tick's minute. Minutes outside the ruler keep it at the nearer end.
int RulerMarkerX(const RulerLayout& layout, int minutesFromStart);
