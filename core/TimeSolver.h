#pragma once

// A problem's three times as the lesson holds them. Hours are not reduced: an end hour of
// 12 to 23 stands for the same hour on the dial's next turn.
struct LessonTimes {
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
    int endMinute = 0;
    int elapsedHours = 0;
    int elapsedMinutes = 0;

    friend bool operator==(const LessonTimes&, const LessonTimes&) = default;
};

// Each fills in one time from the other two, on a twelve-hour dial with borrow and carry at
// 60 minutes, and may raise the end hour by 12 so that the end never lies before the start.
void SolveElapsed(LessonTimes& times);
void SolveEnd(LessonTimes& times);
void SolveStart(LessonTimes& times);

// The hour a solved start or end time shows on the dial.
int DialHour(int hour);
