#include "core/TimeRuler.h"

#include "core/TimeText.h"
#include "core/TimeUnits.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

// With more o'clocks than this between start and end, only the first and the last are drawn.
constexpr int kMostOClocksDrawn = 3;

// Rows from the top: piece lengths, the line and its ticks, tick times, the total.
constexpr int kLabelHeight = 18;  // IPAPGothic is 15 pixels high at 14
constexpr int kTickHalfLength = 6;
constexpr int kRowGap = 3;
constexpr int kContentHeight = 3 * kLabelHeight + 2 * kTickHalfLength + 3 * kRowGap;
// Kept between two tick times, and on each side of a piece's length within the piece, but for
// a pixel lost in rounding a piece's share.
constexpr int kLabelGap = 6;

constexpr const char* kEllipsis = "…";
constexpr const char* kTotalPrefix = "ぜんぶで ";

struct TickTime {
    int minutesFromStart;
    int hour;
    int minute;
};

// The start, the o'clocks drawn and the end; an o'clock start or end is that tick itself.
std::vector<TickTime> TickTimes(int startHour, int startMinute, int totalMinutes) {
    std::vector<TickTime> times{{0, startHour, startMinute}};
    const int firstOClock = kMinutesPerHour - startMinute;
    const int oClocks = totalMinutes > firstOClock
                            ? (totalMinutes - firstOClock + kMinutesPerHour - 1) / kMinutesPerHour
                            : 0;
    const auto addOClock = [&](int index) {
        times.push_back({firstOClock + index * kMinutesPerHour, startHour + 1 + index, 0});
    };
    if (oClocks > kMostOClocksDrawn) {
        addOClock(0);
        addOClock(oClocks - 1);
    } else {
        for (int index = 0; index < oClocks; ++index) {
            addOClock(index);
        }
    }
    if (totalMinutes > 0) {
        const HoursAndMinutes end = SplitMinutes(startMinute + totalMinutes);
        times.push_back({totalMinutes, startHour + end.hours, end.minutes});
    }
    return times;
}

// Between neighbouring o'clocks there is at most an hour, so only a merged piece is longer.
bool IsMerged(int pieceMinutes) {
    return pieceMinutes > kMinutesPerHour;
}

std::string LengthText(int minutes) {
    const HoursAndMinutes length = SplitMinutes(minutes);
    return DurationText(length.hours, length.minutes);
}

int RoundedDivide(int numerator, int denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

// Pieces are drawn `floor + minutes * (line - pieces * floor) / total` wide, so a longer one is
// never shorter. The least floor that still gives every piece the width it needs: a piece
// shorter than the average needs it to be at least (need * total - line * minutes) / (total -
// pieces * minutes); a longer one only gains as the floor falls.
int CommonFloor(const std::vector<int>& needs, const std::vector<int>& minutes, int line,
                int totalMinutes) {
    const int pieces = static_cast<int>(needs.size());
    int floor = 0;
    for (int i = 0; i < pieces; ++i) {
        const int belowAverage = totalMinutes - pieces * minutes[i];
        if (belowAverage > 0) {
            const int shortfall = needs[i] * totalMinutes - line * minutes[i];
            floor = std::max(floor, (shortfall + belowAverage - 1) / belowAverage);
        }
    }
    return floor;
}

// Centred on `centreX`; the right half takes the odd pixel.
RulerLabel CentredLabel(std::string text, int centreX, int top, const TextWidth& textWidth) {
    const int width = textWidth(text);
    return {{centreX - width / 2, top, width, kLabelHeight}, std::move(text)};
}

int RightHalf(int width) {
    return width - width / 2;
}

}  // namespace

RulerLayout LayoutTimeRuler(int startHour, int startMinute, int totalMinutes, const RulerBox& strip,
                            const TextWidth& textWidth, TimeOfDayWriter timeOfDayText) {
    RulerLayout layout;
    const int pieceLabelTop = strip.top + (strip.height - kContentHeight) / 2;
    layout.tickTop = pieceLabelTop + kLabelHeight + kRowGap;
    layout.lineY = layout.tickTop + kTickHalfLength;
    layout.tickBottom = layout.lineY + kTickHalfLength;
    const int tickLabelTop = layout.tickBottom + kRowGap;
    const int totalTop = tickLabelTop + kLabelHeight + kRowGap;

    const std::vector<TickTime> times = TickTimes(startHour, startMinute, totalMinutes);
    std::vector<std::string> tickTexts;
    for (const TickTime& time : times) {
        tickTexts.push_back(timeOfDayText(time.hour, time.minute));
    }

    // A piece needs room for its own length and for the times at its two ends.
    std::vector<int> pieceMinutes;
    std::vector<std::string> pieceTexts;
    std::vector<int> needs;
    for (std::size_t i = 0; i + 1 < times.size(); ++i) {
        pieceMinutes.push_back(times[i + 1].minutesFromStart - times[i].minutesFromStart);
        std::string text = LengthText(pieceMinutes.back());
        if (IsMerged(pieceMinutes.back())) {
            text = std::string(kEllipsis) + " " + text + " " + kEllipsis;
        }
        const int ownRoom = textWidth(text) + 2 * kLabelGap;
        const int endsRoom =
            RightHalf(textWidth(tickTexts[i])) + textWidth(tickTexts[i + 1]) / 2 + kLabelGap;
        needs.push_back(std::max(ownRoom, endsRoom));
        pieceTexts.push_back(std::move(text));
    }

    // The first and last times are centred on their ticks and just fit the strip.
    std::vector<int> xs;
    if (times.size() == 1) {
        xs.push_back(strip.left + strip.width / 2);
    } else {
        const int firstX = strip.left + textWidth(tickTexts.front()) / 2;
        const int lastX = strip.left + strip.width - RightHalf(textWidth(tickTexts.back()));
        const int pieces = static_cast<int>(needs.size());
        const int floor = CommonFloor(needs, pieceMinutes, lastX - firstX, totalMinutes);
        const int spare = lastX - firstX - pieces * floor;
        for (int i = 0; i <= pieces; ++i) {
            xs.push_back(firstX + i * floor +
                         RoundedDivide(spare * times[i].minutesFromStart, totalMinutes));
        }
    }

    for (std::size_t i = 0; i < times.size(); ++i) {
        layout.ticks.push_back(
            {xs[i], times[i].minutesFromStart,
             CentredLabel(std::move(tickTexts[i]), xs[i], tickLabelTop, textWidth)});
    }
    for (std::size_t i = 0; i + 1 < times.size(); ++i) {
        layout.pieces.push_back({xs[i], xs[i + 1], pieceMinutes[i], IsMerged(pieceMinutes[i]),
                                 CentredLabel(std::move(pieceTexts[i]), (xs[i] + xs[i + 1]) / 2,
                                              pieceLabelTop, textWidth)});
    }
    layout.lineX1 = xs.front();
    layout.lineX2 = xs.back();
    layout.total = CentredLabel(kTotalPrefix + LengthText(totalMinutes),
                                (xs.front() + xs.back()) / 2, totalTop, textWidth);
    return layout;
}

int RulerMarkerX(const RulerLayout& layout, int minutesFromStart) {
    const std::vector<RulerTick>& ticks = layout.ticks;
    const int minutes = std::clamp(minutesFromStart, 0, ticks.back().minutesFromStart);
    const auto next =
        std::lower_bound(ticks.begin(), ticks.end(), minutes,
                         [](const RulerTick& tick, int m) { return tick.minutesFromStart < m; });
    if (next->minutesFromStart == minutes) {
        return next->x;
    }
    const auto previous = std::prev(next);
    return previous->x +
           RoundedDivide((next->x - previous->x) * (minutes - previous->minutesFromStart),
                         next->minutesFromStart - previous->minutesFromStart);
}
