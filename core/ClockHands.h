#pragma once

// What the child's pointer does to a clock's hands. A clock's time is counted in minutes from
// 0:00 and is not reduced, so that a minute hand dragged round several turns keeps every turn;
// the hour hand is geared to it, except on a clock where the child places it too (see the end).
// Angles are tenths of a degree clockwise from twelve o'clock, points are the dialog's logical
// pixels relative to the clock's centre, y pointing down.

inline constexpr int kTenthsPerTurn = 3600;
inline constexpr int kTenthsPerMinute = 60;  // a minute hand's step

// How long a face's hands are, in pixels from the centre. On the lesson's plain face the minute
// hand reaches the minute marks. A face with the numerals 1 to 12 keeps both hands short of
// them, so that the number a hand points at stays in sight, and its hour hand shorter still, as
// a school clock draws it.
struct HandLengths {
    int hour;
    int minute;
};
inline constexpr HandLengths kPlainFaceHands{75, 135};
inline constexpr HandLengths kNumeralFaceHands{55, 90};

constexpr HandLengths HandLengthsOf(bool numerals) {
    return numerals ? kNumeralFaceHands : kPlainFaceHands;
}

enum class ClockHand {
    None,
    Hour,
    Minute,
};

// The hour hand's angle at that time; `hour` may stand on a later turn and the angle is not
// reduced either, so that it is drawn exactly as the lesson has always drawn it.
int HourHandAngle(int hour, int minute);
int MinuteHandAngle(int minute);

// The angle of the point (dx, dy), 0 to 3599; straight up for the centre itself.
int PointAngle(int dx, int dy);

// The minute the minute hand shows when pointed at `angle`, snapped to the nearest multiple
// of `step`, 0 to 59. A pointer exactly halfway between two steps takes the later one.
int MinuteAtAngle(int angle, int step);

// Which hand a press at (dx, dy) takes on a clock showing `minutes` with hands `lengths` long:
// one that passes, from the centre to its tip, within a child's fingertip of the point; where
// both do, the one nearer by angle, and where they lie on top of each other, the one whose tip
// is nearer.
ClockHand HandAt(int minutes, int dx, int dy, HandLengths lengths);
// The same on a clock whose hour hand stands at `hourHandPlace` whatever the minutes.
ClockHand HandAt(int hourHandPlace, int minute, int dx, int dy, HandLengths lengths);

// The keys a clock with the focus takes.
enum class DialKey {
    StepBack,
    StepOn,
    PageBack,
    PageOn,
    HourBack,
    HourOn,
    Midnight,
};

// Page Up and Page Down move the minute hand this far on any level, as a keyboard dial's page
// step: from one numeral to the next, so an any-minute time is a few presses away.
inline constexpr int kPageStepMinutes = 5;

// The times a movable clock can show, from `first` to `last` minutes. A clock that wraps goes
// round its twelve hours; otherwise the hands stop at either end.
struct DialRange {
    int first = 0;
    int last = 0;
    bool wraps = false;
};

// A twelve-hour dial that goes round, as a clock the child sets.
DialRange WholeDial();
// From `start` to the last minute before the dial has gone once round: an end dragged on.
DialRange OneTurnFrom(int start);

int WithinRange(int minutes, const DialRange& range);

// The time in `range` whose dial reads `reading` minutes past 0:00 (0 to 719), the first where
// a range is longer than a turn.
int DialReadingInRange(int reading, const DialRange& range);

// The clock's time once `hand` is dragged to point at `angle`, kept within `range`. The minute
// hand moves to the level's step and the shorter way round, so passing twelve forward carries
// the hour on and backward takes it back; the hour hand moves whole hours, the shorter way,
// minutes kept.
int DragHand(int minutes, ClockHand hand, int angle, int step, const DialRange& range);

// The time after `key`, kept within `range`: a step of the level, or a page, on or back to the
// next multiple of it, an hour on or back, or the first 0:00 the range holds.
int KeyedHand(int minutes, DialKey key, int step, const DialRange& range);

// Where a short hand that the child places apart from the minute hand stands: minutes of a
// twelve-hour turn, 0 to 719, the place the geared hand would have at that time. Its angle is
// HourHandAngle(0, place). Pointed at `angle`, it takes the nearest place, half a degree apart.
int HourHandPlaceAtAngle(int angle);
// The true place at hour:minute, where the geared hand stands.
int HourHandPlace(int hour, int minute);

// The keys move a placed short hand by one of the dial's minute marks, six degrees, as far as
// the geared hand travels in this many minutes: a numeral is five presses from the next, and
// every true place lies within half a mark of a place the keys reach.
inline constexpr int kHourHandMarkMinutes = 12;

// A placed short hand after `key`: on or back to the next mark, or to twelve; the keys that move
// the minute hand leave it where it is.
int KeyedHourHand(int place, DialKey key);

// One step of a placed short hand sliding to `goal` after the answer: a mark at most, the
// shorter way round, so that it is seen to travel and still arrives in a few ticks.
int HourHandSlidTowards(int place, int goal);
