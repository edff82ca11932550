/*
 * Each solver works in place on one LessonTimes, overwriting the time it solves for; minutes are
 * settled first and their carry or borrow then moves the hour.
 */
#include "core/TimeSolver.h"

#include "core/TimeUnits.h"

void SolveElapsed(LessonTimes& t) {
    if (t.startHour > t.endHour) {
        t.endHour += kHoursPerTurn;
    }
    // With equal hours only the minutes tell that the end is on the next turn: 3:40 to 3:10
    // becomes 15:10, then 12 - 1 hours and 30 minutes.
    if (t.startHour == t.endHour && t.startMinute > t.endMinute) {
        t.endHour += kHoursPerTurn;
    }
    t.elapsedHours = t.endHour - t.startHour;
    if (t.endMinute < t.startMinute) {
        t.elapsedHours -= 1;
        t.elapsedMinutes = t.endMinute - t.startMinute + kMinutesPerHour;
    } else {
        t.elapsedMinutes = t.endMinute - t.startMinute;
    }
}

void SolveEnd(LessonTimes& t) {
    t.endMinute = t.startMinute + t.elapsedMinutes;
    t.endHour = 0;
    if (t.endMinute >= kMinutesPerHour) {
        t.endMinute -= kMinutesPerHour;
        t.endHour = 1;
    }
    t.endHour += t.startHour + t.elapsedHours;
}

void SolveStart(LessonTimes& t) {
    t.startMinute = t.endMinute - t.elapsedMinutes;
    t.startHour = 0;
    if (t.startMinute < 0) {
        t.startMinute += kMinutesPerHour;
        t.startHour = -1;
    }
    t.startHour += t.endHour - t.elapsedHours;
    // Both hours move together, which keeps the elapsed time true: 1:10 less 2:30 gives -2:40,
    // stored as start 10:40 and end 13:10.
    if (t.startHour < 0) {
        t.startHour += kHoursPerTurn;
        t.endHour += kHoursPerTurn;
    }
}

int DialHour(int hour) {
    return hour % kHoursPerTurn;
}
