/*
 * Formats a practice problem as one line of text; the overload for an optional hands a present
 * problem to the plain one.
 */
#pragma once

#include "core/PracticeProblem.h"

#include <QString>

#include <optional>

// A practice problem as a failure message shows it.
inline QString DescribeProblem(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    // Minutes get no leading zero: a start of 3:05 reads "3:5".
    return QStringLiteral("find %1: start %2:%3 end %4:%5 elapsed %6:%7")
        .arg(problem.unknown)
        .arg(t.startHour)
        .arg(t.startMinute)
        .arg(t.endHour)
        .arg(t.endMinute)
        .arg(t.elapsedHours)
        .arg(t.elapsedMinutes);
}

inline QString DescribeProblem(const std::optional<PracticeProblem>& problem) {
    return problem ? DescribeProblem(*problem) : QStringLiteral("none");
}
