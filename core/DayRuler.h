#pragma once

#include "core/DayTime.h"
#include "core/TimeRuler.h"

#include <vector>

// The day ruler under the clocks where practice tells 午前 from 午後: the whole day in one
// strip, so that a child sees where 正午 falls between two times and counts the hours across it.
// Only its layout, in logical pixels, labels measured as the time ruler measures them; the
// window and paper draw it alike.

// One half of the day, tinted and named in the band.
struct DayRulerHalf {
    DayHalf half = DayHalf::Morning;
    RulerBox band;
    RulerLabel label;  // "午前" or "午後", in the middle of its band
};

// The band runs from lineX1 to lineX2 between bandTop and bandBottom, one day from
// firstMinuteOfDay on; an hour tick rises from the band's foot, and the ticks of 正午 and
// midnight cross the whole band. The arrow runs along arrowY from the start to the end, its
// pieces split at each o'clock and at 正午 and midnight, their lengths above it.
struct DayRulerLayout {
    int firstMinuteOfDay = 0;  // 0: midnight to midnight; 720: noon to the next noon
    int lineX1 = 0;
    int lineX2 = 0;
    int bandTop = 0;
    int bandBottom = 0;
    int hourTickTop = 0;
    std::vector<DayRulerHalf> halves;  // left to right
    std::vector<int> hourXs;           // every o'clock inside the band, left to right
    std::vector<int> turnXs;           // 正午 and midnight, the ends included
    std::vector<RulerLabel> hourLabels;
    int arrowY = 0;
    int startMinute = 0;  // from firstMinuteOfDay to the start
    int startX = 0;
    int endX = 0;
    std::vector<RulerPiece> pieces;  // left to right; none when the start is the end
    RulerLabel total;  // "ぜんぶで 2時間50分"; empty text when the start is the end
};

// The logical pixels the ruler's rows take from the top of its strip.
inline constexpr int kDayRulerHeight = 84;

// `startMinuteOfDay` is 0 to 1439 and `elapsedMinutes` 0 to 1439. The day shown is midnight to
// midnight where the time fits, else noon to the next noon (the evening and the next morning),
// else from the o'clock at the start. `strip` must be at least kDayRulerHeight high; the ruler
// takes its top rows. A day is too short on the strip for every length to sit over its own
// piece: the labels keep their order and move aside just enough to stay apart, and where even
// that leaves no room, the whole hours on each side of 正午 or midnight become one piece.
DayRulerLayout LayoutDayRuler(int startMinuteOfDay, int elapsedMinutes, const RulerBox& strip,
                              const TextWidth& textWidth);

// Where the time `minutesFromStart` after the ruler's start stands, kept on the band.
int DayRulerX(const DayRulerLayout& layout, int minutesFromStart);
