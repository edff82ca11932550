#include "core/DayRuler.h"

#include "core/TimeText.h"
#include "core/TimeUnits.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace {

// Rows from the top: the pieces' lengths, the arrow, the band, the times under it, the total.
constexpr int kLabelHeight = 18;  // IPAPGothic is 15 pixels high at 14
constexpr int kArrowHalfHeight = 3;
constexpr int kBandHeight = 18;
constexpr int kHourTickLength = 6;
constexpr int kRowGap = 2;
constexpr int kArrowY = kLabelHeight + kRowGap + kArrowHalfHeight;
constexpr int kBandTop = kArrowY + kArrowHalfHeight + kRowGap;
constexpr int kHourLabelTop = kBandTop + kBandHeight + kRowGap;
constexpr int kTotalTop = kHourLabelTop + kLabelHeight;
static_assert(kTotalTop + kLabelHeight == kDayRulerHeight);

// Kept between two labels on one row.
constexpr int kLabelGap = 6;
// Every o'clock is numbered where the numbers have room, else every second, third or sixth.
constexpr int kHourLabelSteps[] = {1, 2, 3, 6};

constexpr const char* kNoonText = "正午";
// The end of a midnight-to-midnight day, as the day's last hour is counted.
constexpr const char* kDayEndText = "午後12時";
constexpr const char* kTotalPrefix = "ぜんぶで ";

int RoundedDivide(int numerator, int denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

int RightHalf(int width) {
    return width - width / 2;
}

int Right(const RulerBox& box) {
    return box.left + box.width;
}

// The first minute of the day the strip shows, so that start and end both fit.
int FirstMinuteShown(int start, int elapsed) {
    if (start + elapsed <= kMinutesPerDay) {
        return 0;
    }
    if (start >= kMinutesPerTurn && start + elapsed <= kMinutesPerDay + kMinutesPerTurn) {
        return kMinutesPerTurn;
    }
    return start - start % kMinutesPerHour;
}

// 正午 and midnight, where the halves meet: `dayMinute` counts from the first midnight shown.
bool IsTurn(int dayMinute) {
    return dayMinute % kMinutesPerTurn == 0;
}

// How 正午 and midnight are written under the band, and the day's two ends.
std::string TurnText(int dayMinute, bool lastOfMidnightDay) {
    if (lastOfMidnightDay) {
        return kDayEndText;
    }
    if (MinuteOfDay(dayMinute) == kMinutesPerTurn) {
        return kNoonText;
    }
    return DayTimeText(dayMinute);
}

std::string LengthText(int minutes) {
    const HoursAndMinutes length = SplitMinutes(minutes);
    return DurationText(length.hours, length.minutes);
}

// A piece of the arrow before its label is placed, in minutes from the strip's first minute.
struct Span {
    int from;
    int to;
    bool merged = false;
};

// The arrow from `from` to `to`, split at every o'clock between.
std::vector<Span> HourSpans(int from, int to) {
    std::vector<Span> spans;
    int at = from;
    while (at < to) {
        const int next = std::min(to, (at / kMinutesPerHour + 1) * kMinutesPerHour);
        spans.push_back({at, next});
        at = next;
    }
    return spans;
}

// Neighbouring whole hours joined, but never across 正午 or midnight.
std::vector<Span> MergeWholeHours(const std::vector<Span>& spans, int firstMinute) {
    std::vector<Span> merged;
    for (const Span& span : spans) {
        const bool wholeHour = span.to - span.from == kMinutesPerHour;
        if (!merged.empty() && wholeHour && !IsTurn(firstMinute + span.from)) {
            Span& last = merged.back();
            if (last.from % kMinutesPerHour == 0 && last.to % kMinutesPerHour == 0) {
                last.to = span.to;
                last.merged = true;
                continue;
            }
        }
        merged.push_back(span);
    }
    return merged;
}

// Labels that keep their order along a row, each as near its wished-for centre as the others
// let it: labels that would touch move as one group centred on their wishes, within
// [left, right].
std::vector<int> SpreadLefts(const std::vector<int>& centres, const std::vector<int>& widths,
                             int left, int right) {
    struct Group {
        std::size_t first;
        int count;
        int width;
        long long leftWishes;  // the sum of the lefts each member would give the group
        int left;
    };
    const auto place = [left, right](Group& group) {
        const int wished = static_cast<int>(group.leftWishes / group.count);
        group.left = std::clamp(wished, left, std::max(left, right - group.width));
    };
    std::vector<Group> groups;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        Group group{i, 1, widths[i], centres[i] - widths[i] / 2, 0};
        place(group);
        groups.push_back(group);
        while (groups.size() > 1) {
            Group& previous = groups[groups.size() - 2];
            const Group& last = groups.back();
            if (previous.left + previous.width + kLabelGap <= last.left) {
                break;
            }
            const int shift = previous.width + kLabelGap;
            previous.leftWishes += last.leftWishes - static_cast<long long>(last.count) * shift;
            previous.count += last.count;
            previous.width = shift + last.width;
            place(previous);
            groups.pop_back();
        }
    }
    std::vector<int> lefts;
    for (const Group& group : groups) {
        int at = group.left;
        for (std::size_t i = group.first; i < group.first + group.count; ++i) {
            lefts.push_back(at);
            at += widths[i] + kLabelGap;
        }
    }
    return lefts;
}

int RowWidth(const std::vector<int>& widths) {
    int total = 0;
    for (const int width : widths) {
        total += width;
    }
    return total + kLabelGap * std::max(0, static_cast<int>(widths.size()) - 1);
}

// On the band, `minute` minutes after its first.
int BandX(const DayRulerLayout& layout, int minute) {
    return layout.lineX1 + RoundedDivide((layout.lineX2 - layout.lineX1) * minute, kMinutesPerDay);
}

bool Apart(const RulerBox& a, const RulerBox& b) {
    return Right(a) + kLabelGap <= b.left || Right(b) + kLabelGap <= a.left;
}

}  // namespace

DayRulerLayout LayoutDayRuler(int startMinuteOfDay, int elapsedMinutes, const RulerBox& strip,
                              const TextWidth& textWidth) {
    DayRulerLayout layout;
    const int start = MinuteOfDay(startMinuteOfDay);
    const int elapsed = std::clamp(elapsedMinutes, 0, kMinutesPerDay - 1);
    layout.firstMinuteOfDay = FirstMinuteShown(start, elapsed);
    layout.startMinute = start - layout.firstMinuteOfDay;
    const int first = layout.firstMinuteOfDay;
    const bool midnightDay = first == 0;

    // The two ends' times are centred under them and just fit the strip.
    const std::string firstText = TurnText(first, false);
    const std::string lastText =
        midnightDay ? std::string(kDayEndText) : TurnText(first + kMinutesPerDay, false);
    layout.lineX1 = strip.left + textWidth(firstText) / 2;
    layout.lineX2 = Right(strip) - RightHalf(textWidth(lastText));
    const auto xAt = [&layout](int minute) { return BandX(layout, minute); };

    layout.arrowY = strip.top + kArrowY;
    layout.bandTop = strip.top + kBandTop;
    layout.bandBottom = layout.bandTop + kBandHeight;
    layout.hourTickTop = layout.bandBottom - kHourTickLength;
    const int hourLabelTop = strip.top + kHourLabelTop;

    // The halves and where they meet.
    std::vector<int> turns{0};
    for (int minute = kMinutesPerHour; minute < kMinutesPerDay; minute += kMinutesPerHour) {
        if (IsTurn(first + minute)) {
            turns.push_back(minute);
        } else {
            layout.hourXs.push_back(xAt(minute));
        }
    }
    turns.push_back(kMinutesPerDay);
    for (std::size_t i = 0; i < turns.size(); ++i) {
        layout.turnXs.push_back(xAt(turns[i]));
        const bool last = i + 1 == turns.size();
        std::string text = TurnText(first + turns[i], last && midnightDay);
        const int width = textWidth(text);
        layout.hourLabels.push_back(
            {{layout.turnXs.back() - width / 2, hourLabelTop, width, kLabelHeight},
             std::move(text)});
        if (last) {
            break;
        }
        const int x1 = xAt(turns[i]);
        const int x2 = xAt(turns[i + 1]);
        const DayHalf half = HalfOf(first + turns[i]);
        std::string name = DayHalfText(half);
        const int nameWidth = textWidth(name);
        if (nameWidth + 2 * kLabelGap > x2 - x1) {
            name.clear();  // a sliver of a half, too narrow to name
        }
        layout.halves.push_back(
            {half,
             {x1, layout.bandTop, x2 - x1, kBandHeight},
             {{(x1 + x2) / 2 - nameWidth / 2, layout.bandTop, nameWidth, kBandHeight},
              std::move(name)}});
    }

    // The o'clocks numbered as the dial numbers them, as often as they have room.
    const std::size_t turnLabels = layout.hourLabels.size();
    for (const int step : kHourLabelSteps) {
        std::vector<RulerLabel> numbers;
        for (int minute = kMinutesPerHour; minute < kMinutesPerDay; minute += kMinutesPerHour) {
            const int dayMinute = first + minute;
            if (IsTurn(dayMinute) || DialHourOf(dayMinute) % step != 0) {
                continue;
            }
            std::string text = std::to_string(DialHourOf(dayMinute));
            const int width = textWidth(text);
            numbers.push_back(
                {{xAt(minute) - width / 2, hourLabelTop, width, kLabelHeight}, std::move(text)});
        }
        const bool fits = std::adjacent_find(numbers.begin(), numbers.end(),
                                             [](const RulerLabel& a, const RulerLabel& b) {
                                                 return !Apart(a.box, b.box);
                                             }) == numbers.end();
        if (fits || step == kHourLabelSteps[std::size(kHourLabelSteps) - 1]) {
            for (RulerLabel& number : numbers) {
                const bool clear = std::all_of(
                    layout.hourLabels.begin(), layout.hourLabels.begin() + turnLabels,
                    [&number](const RulerLabel& turn) { return Apart(number.box, turn.box); });
                if (clear) {
                    layout.hourLabels.push_back(std::move(number));
                }
            }
            break;
        }
    }

    // The arrow, its pieces and their lengths.
    const int end = layout.startMinute + elapsed;
    layout.startX = xAt(layout.startMinute);
    layout.endX = xAt(end);
    if (elapsed == 0) {
        return layout;
    }
    std::vector<Span> spans = HourSpans(layout.startMinute, end);
    const auto labelWidths = [&textWidth](const std::vector<Span>& pieces) {
        std::vector<int> widths;
        for (const Span& span : pieces) {
            widths.push_back(textWidth(LengthText(span.to - span.from)));
        }
        return widths;
    };
    std::vector<int> widths = labelWidths(spans);
    // Labels spread far beyond the arrow no longer say which piece they belong to (on a
    // worksheet's narrow strip they ran from end to end): whole hours are merged once the row is
    // more than half as wide again as the arrow it labels, or wider than the strip.
    const int arrowWidth = layout.endX - layout.startX;
    if (RowWidth(widths) > std::min(strip.width, arrowWidth + arrowWidth / 2)) {
        spans = MergeWholeHours(spans, first);
        widths = labelWidths(spans);
    }
    std::vector<int> centres;
    for (const Span& span : spans) {
        centres.push_back((xAt(span.from) + xAt(span.to)) / 2);
    }
    const std::vector<int> lefts = SpreadLefts(centres, widths, strip.left, Right(strip));
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span& span = spans[i];
        layout.pieces.push_back(
            {xAt(span.from),
             xAt(span.to),
             span.to - span.from,
             span.merged,
             {{lefts[i], strip.top, widths[i], kLabelHeight}, LengthText(span.to - span.from)}});
    }

    std::string total = kTotalPrefix + LengthText(elapsed);
    const int totalWidth = textWidth(total);
    const int totalLeft = std::clamp((layout.startX + layout.endX) / 2 - totalWidth / 2, strip.left,
                                     Right(strip) - totalWidth);
    layout.total = {{totalLeft, strip.top + kTotalTop, totalWidth, kLabelHeight}, std::move(total)};
    return layout;
}

int DayRulerX(const DayRulerLayout& layout, int minutesFromStart) {
    return BandX(layout, std::clamp(layout.startMinute + minutesFromStart, 0, kMinutesPerDay));
}
