#pragma once

#include "core/PracticeAttempt.h"
#include "core/RecordKeys.h"
#include "core/UtcTime.h"

#include <QString>

#include <cstdint>
#include <string>

// 2026-12-16T00:00:00Z, a day of school.
inline constexpr std::int64_t kSchoolDayMs = 1'797'379'200'000;
inline constexpr std::int64_t kMinuteMs = 60'000;

// An attempt at finding the end of 3:40 plus 50 minutes, made as a record keeps it; the fields
// a test does not name take the values of a plain right answer.
inline PracticeAttempt MakeAttempt(const std::string& child, std::int64_t whenMs,
                                   PracticeVerdict verdict = PracticeVerdict::Right,
                                   PracticeSkill skill = PracticeSkill::FindEnd, int level = 1) {
    PracticeAttempt attempt;
    attempt.machine = "machine-a";
    attempt.child = child;
    attempt.whenMs = whenMs;
    attempt.level = level;
    attempt.skill = skill;
    attempt.times = {3, 40, 4, 30, 0, 50};
    attempt.answer =
        verdict == PracticeVerdict::Right ? PracticeAnswer{4, 30} : PracticeAnswer{3, 30};
    attempt.verdict = verdict;
    attempt.seconds = 12;
    return attempt;
}

// An attempt as a failure message shows it.
inline QString DescribeAttempt(const PracticeAttempt& a) {
    return QStringLiteral(
               "%1/%2 at %3 level %4 %5 %6:%7-%8:%9 (%10:%11) answered %12:%13 %14 in %15 s")
        .arg(QString::fromStdString(a.machine), QString::fromStdString(a.child),
             QString::fromStdString(IsoUtcText(a.whenMs)))
        .arg(a.level)
        .arg(QString::fromUtf8(SkillKey(a.skill).data(), SkillKey(a.skill).size()))
        .arg(a.times.startHour)
        .arg(a.times.startMinute)
        .arg(a.times.endHour)
        .arg(a.times.endMinute)
        .arg(a.times.elapsedHours)
        .arg(a.times.elapsedMinutes)
        .arg(a.answer.hour)
        .arg(a.answer.minute)
        .arg(QString::fromUtf8(VerdictKey(a.verdict).data(), VerdictKey(a.verdict).size()))
        .arg(a.seconds);
}
