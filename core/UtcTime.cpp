/*
 * Converts between milliseconds or days since 1970-01-01 and written dates, all in UTC with no
 * time zone applied. Writing splits a moment into a day and a time within it; parsing checks the
 * whole text and its ranges before it joins the parts again. Both directions leave the calendar
 * arithmetic to std::chrono. The day-based functions differ only in how they write the same date.
 */
#include "core/UtcTime.h"

#include "core/FloorDivision.h"

#include <chrono>
#include <cstdio>

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr std::int64_t kMsPerDay = 86'400'000;
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 9999;

std::string DateText(const std::chrono::year_month_day& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// `count` digits at `at`, or nothing.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    // Checked before any character is read, so a text that is too short yields nothing rather than
    // a read past its end.
    if (at + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        // Signs and spaces fail here too, so a value is never negative.
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool CharAt(std::string_view text, std::size_t at, char c) {
    return at < text.size() && text[at] == c;
}

}  // namespace

std::string IsoUtcText(std::int64_t msSinceEpoch) {
    // Rounds down so that the time of day stays non-negative before 1970: -1 ms is day -1 with
    // 86399999 ms left, written 1969-12-31T23:59:59.999Z.
    const std::int64_t day = FloorDiv(msSinceEpoch, kMsPerDay);
    const std::int64_t msOfDay = msSinceEpoch - day * kMsPerDay;
    const std::int64_t secondOfDay = msOfDay / kMsPerSecond;
    char time[24];
    std::snprintf(time, sizeof time, "T%02d:%02d:%02d.%03dZ", static_cast<int>(secondOfDay / 3600),
                  static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60),
                  static_cast<int>(msOfDay % kMsPerSecond));
    return IsoDateText(static_cast<int>(day)) + time;
}

std::optional<std::int64_t> ParseIsoUtc(std::string_view text) {
    // "YYYY-MM-DDThh:mm:ss" then ".mmm" or not, then "Z".
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    // The digit groups were read at fixed places, so the separators between them need their own
    // test.
    if (!year || !month || !day || !hour || !minute || !second || !CharAt(text, 4, '-') ||
        !CharAt(text, 7, '-') || !CharAt(text, 10, 'T') || !CharAt(text, 13, ':') ||
        !CharAt(text, 16, ':')) {
        return std::nullopt;
    }
    // The length of the text up to the seconds; either the fraction or the Z stands here.
    std::size_t at = 19;
    int ms = 0;
    if (CharAt(text, at, '.')) {
        const auto fraction = Digits(text, at + 1, 3);
        if (!fraction) {
            return std::nullopt;
        }
        ms = *fraction;
        // Steps over the point and its three digits, to 23.
        at += 4;
    }
    // The Z must also be the last character, so trailing text is refused.
    if (!CharAt(text, at, 'Z') || at + 1 != text.size()) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // ok() refuses days such as 30 February. A leap second written as 60 and an hour of 24 are
    // refused as well.
    if (!date.ok() || *year < kFirstYear || *year > kLastYear || *hour > 23 || *minute > 59 ||
        *second > 59) {
        return std::nullopt;
    }
    const std::int64_t days = sys_days{date}.time_since_epoch().count();
    // The day count is 64 bits wide, which keeps the product from overflowing an int.
    // 1970-01-02T00:00:01.500Z gives 86400000 + 1000 + 500 = 86401500.
    return days * kMsPerDay + ((*hour * 60 + *minute) * 60 + *second) * kMsPerSecond + ms;
}

std::string IsoDateText(int daysSinceEpoch) {
    return DateText(std::chrono::year_month_day{sys_days{days{daysSinceEpoch}}});
}

std::string MonthDayText(int daysSinceEpoch) {
    const std::chrono::year_month_day date{sys_days{days{daysSinceEpoch}}};
    // Numbers are not padded: day 4 is "1/5", where IsoDateText writes "1970-01-05".
    return std::to_string(static_cast<unsigned>(date.month())) + "/" +
           std::to_string(static_cast<unsigned>(date.day()));
}

std::string JapaneseDateText(int daysSinceEpoch) {
    const std::chrono::year_month_day date{sys_days{days{daysSinceEpoch}}};
    return std::to_string(static_cast<int>(date.year())) + "年" +
           std::to_string(static_cast<unsigned>(date.month())) + "月" +
           std::to_string(static_cast<unsigned>(date.day())) + "日";
}
