/*
 * Checks the arithmetic behind a clock face whose hands can be touched, dragged and moved by keys,
 * using plain numbers and no window. Points are offsets from the dial's centre with y growing
 * downwards, angles are tenths of a degree clockwise from twelve, and times are minutes counted
 * from 0:00. An offset becomes an angle, an angle becomes a minute, and a drag or key press turns
 * a time into a new one held within a DialRange. Each slot ending in _data fills a table, and the
 * slot of the same name without the ending runs once per row, fetching the columns by name.
 */
#include "core/ClockHands.h"

#include <QObject>
#include <QTest>

// Qt Test stores row values as variants, so both enums are declared as metatypes before addColumn
// and QFETCH use them as column types.
Q_DECLARE_METATYPE(ClockHand)
Q_DECLARE_METATYPE(DialKey)

namespace {

// h:mm as minutes from 0:00; an hour of 12 or more is a later turn of the dial.
constexpr int At(int hour, int minute) {
    // At(3, 20) is 200 and At(15, 20) is 920: the same reading on the dial, 720 minutes apart.
    // Nothing is reduced here, which lets a row name a time on a later turn.
    return hour * 60 + minute;
}

// Rows stream their values in column order, so this must be called at the point in a table where
// its rows give the range, and the two values must stay together in this order.
void AddRangeColumns() {
    QTest::addColumn<bool>("wholeDial");
    QTest::addColumn<int>("rangeStart");  // for an end dragged on: the start it goes on from
}

// Looks the two columns up by name in the current row, so it works only in a test whose table
// called AddRangeColumns. With wholeDial set, rangeStart is ignored, and such rows put 0 there.
DialRange FetchRange() {
    QFETCH(bool, wholeDial);
    QFETCH(int, rangeStart);
    return wholeDial ? WholeDial() : OneTurnFrom(rangeStart);
}

}  // namespace

// QCOMPARE prints a ClockHand through this overload when a row fails. It stays outside the unnamed
// namespace, beside the other global names, so that argument-dependent lookup can find it.
char* toString(const ClockHand& hand) {
    static constexpr const char* kNames[] = {"None", "Hour", "Minute"};
    // The name is picked by the enum's numeric value, so kNames must keep the order and number of
    // ClockHand's values. Qt Test releases the returned text with delete[], hence a copy from
    // qstrdup and not the literal itself.
    return qstrdup(kNames[static_cast<int>(hand)]);
}

class ClockHandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pointAngle_data() {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("angle");

        QTest::newRow("straight up is twelve") << 0 << -100 << 0;
        QTest::newRow("right is three") << 100 << 0 << 900;
        QTest::newRow("straight down is six") << 0 << 100 << 1800;
        QTest::newRow("left is nine") << -100 << 0 << 2700;
        QTest::newRow("halfway between twelve and three") << 70 << -70 << 450;
        // The offset leans left by atan(1/573), about a tenth of a degree, so the angle is 3600 -
        // 1 = 3599. It guards the wrap: a result of -1 or 3600 would be outside the range of one
        // turn.
        QTest::newRow("just left of twelve is nearly a whole turn") << -1 << -573 << 3599;
        // The centre has no direction, so the expected 0 is a fixed choice that callers can rely
        // on.
        QTest::newRow("the centre itself is twelve") << 0 << 0 << 0;
    }

    void pointAngle() {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, angle);
        QCOMPARE(PointAngle(dx, dy), angle);
    }

    void minuteAtAngle_data() {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("minute");

        // One minute is 60 tenths of a degree, so a five-minute step is 300 and its halfway point
        // is 150. The rows at 149 and 150 pin the rounding to the nearest step with a tie going
        // forward.
        QTest::newRow("twelve") << 0 << 5 << 0;
        QTest::newRow("three") << 900 << 5 << 15;
        QTest::newRow("six") << 1800 << 5 << 30;
        QTest::newRow("nine") << 2700 << 5 << 45;
        QTest::newRow("one tenth short of twelve snaps on to 0") << 3599 << 5 << 0;
        QTest::newRow("just short of halfway between 0 and 5 stays at 0") << 149 << 5 << 0;
        QTest::newRow("exactly halfway between 0 and 5 takes 5") << 150 << 5 << 5;
        // 3450 is 57.5 minutes, a tie that rounds up to 60. The result must then wrap to 0, as the
        // dial has no minute 60.
        QTest::newRow("exactly halfway between 55 and 0 takes 0") << 3450 << 5 << 0;
        // 1000 / 60 is about 16.7 minutes. On five-minute steps the nearest is 15, and on single
        // minutes it is 17.
        QTest::newRow("a pointer at 16 and a bit on five-minute steps") << 1000 << 5 << 15;
        QTest::newRow("a pointer at 16 and a bit on one-minute steps") << 1000 << 1 << 17;
        QTest::newRow("exactly halfway between 20 and 21 takes 21") << 1230 << 1 << 21;
        QTest::newRow("exactly halfway between 59 and 0 takes 0") << 3570 << 1 << 0;
        QTest::newRow("an angle past a whole turn") << 3600 + 900 << 1 << 15;
    }

    void minuteAtAngle() {
        QFETCH(int, angle);
        QFETCH(int, step);
        QFETCH(int, minute);
        QCOMPARE(MinuteAtAngle(angle, step), minute);
    }

    void handAngles_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("hourAngle");
        QTest::addColumn<int>("minuteAngle");

        QTest::newRow("twelve o'clock") << 0 << 0 << 0 << 0;
        QTest::newRow("three o'clock") << 3 << 0 << 900 << 0;
        QTest::newRow("six o'clock") << 6 << 0 << 1800 << 0;
        QTest::newRow("nine o'clock") << 9 << 0 << 2700 << 0;
        // The hour hand moves 300 tenths an hour and 5 more a minute, so 3:30 gives 900 + 150 =
        // 1050. The minute hand's 30 * 60 gives 1800.
        QTest::newRow("half past three: the hour hand halfway to four") << 3 << 30 << 1050 << 1800;
        QTest::newRow("3:40") << 3 << 40 << 1100 << 2400;
        // 15 * 300 = 4500 is kept past 3600, so whoever needs a place on the dial has to reduce
        // it.
        QTest::newRow("a later turn is not reduced") << 15 << 0 << 4500 << 0;
    }

    void handAngles() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, hourAngle);
        QFETCH(int, minuteAngle);
        QCOMPARE(HourHandAngle(hour, minute), hourAngle);
        QCOMPARE(MinuteHandAngle(minute), minuteAngle);
    }

    void handAtPoint_data() {
        QTest::addColumn<bool>("numerals");  // the face shows them, and the shorter hands
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<ClockHand>("hand");

        QTest::newRow("3:00, on the minute hand's tip")
            << false << At(3, 0) << 0 << -135 << ClockHand::Minute;
        // The tip is at 135 and a finger reaches 24 pixels past it: 159 still takes the hand and
        // 160 in the next row does not.
        QTest::newRow("3:00, a finger's width past the minute hand's tip")
            << false << At(3, 0) << 0 << -159 << ClockHand::Minute;
        QTest::newRow("3:00, beyond a finger's reach of the tip")
            << false << At(3, 0) << 0 << -160 << ClockHand::None;
        QTest::newRow("3:00, along the minute hand, off to one side")
            << false << At(3, 0) << 20 << -90 << ClockHand::Minute;
        QTest::newRow("3:00, on the hour hand") << false << At(3, 0) << 60 << 0 << ClockHand::Hour;
        QTest::newRow("3:00, past the hour hand's reach")
            << false << At(3, 0) << 130 << 0 << ClockHand::None;
        // The point is about 127 pixels out, within the minute hand's length, but 45 degrees from
        // either hand. Distance from the centre alone must not be enough to take a hand.
        QTest::newRow("3:00, between the hands, far from both")
            << false << At(3, 0) << 90 << -90 << ClockHand::None;
        // So close to the centre both hands are within reach, and the angle decides: (5, -10) lies
        // about 27 degrees from twelve and 63 from three. The next row mirrors it.
        QTest::newRow("3:00, near the centre, nearer the minute hand by angle")
            << false << At(3, 0) << 5 << -10 << ClockHand::Minute;
        QTest::newRow("3:00, near the centre, nearer the hour hand by angle")
            << false << At(3, 0) << 10 << -5 << ClockHand::Hour;
        // With both hands at the same angle, the angle cannot decide, so the nearer tip does.
        QTest::newRow("12:00, hands on top of each other, near the hour hand's tip")
            << false << At(0, 0) << 0 << -70 << ClockHand::Hour;
        QTest::newRow("12:00, hands on top of each other, near the minute hand's tip")
            << false << At(0, 0) << 0 << -120 << ClockHand::Minute;
        QTest::newRow("9:30, on the minute hand at six")
            << false << At(9, 30) << 0 << 130 << ClockHand::Minute;
        // At 15:00 the hour hand's angle is 4500, which has to be taken as 900 before it is
        // compared with the pointer.
        QTest::newRow("a later turn, 15:00, on the hour hand at three")
            << false << At(15, 0) << 70 << 0 << ClockHand::Hour;
        // A face with numerals: the hands stop short of them, the hour hand at 55 pixels, the
        // minute hand at 90, and a finger reaches as far past each.
        QTest::newRow("numerals, 3:00, on the minute hand's tip")
            << true << At(3, 0) << 0 << -90 << ClockHand::Minute;
        // 110 is within 90 + 24 = 114, while 135 in the next row is beyond it. For the hour hand
        // the limit is 55 + 24 = 79, so the row at 80 misses.
        QTest::newRow("numerals, 3:00, on the numeral the minute hand points at")
            << true << At(3, 0) << 0 << -110 << ClockHand::Minute;
        QTest::newRow("numerals, 3:00, on the minute marks, beyond a finger's reach")
            << true << At(3, 0) << 0 << -135 << ClockHand::None;
        QTest::newRow("numerals, 3:00, on the hour hand's tip")
            << true << At(3, 0) << 55 << 0 << ClockHand::Hour;
        QTest::newRow("numerals, 3:00, past the hour hand's reach")
            << true << At(3, 0) << 80 << 0 << ClockHand::None;
        // At 60 pixels the hour hand's tip is 5 away and the minute hand's 30. At 80, in the next
        // row, they are 25 and 10 away, and the choice turns over.
        QTest::newRow("numerals, 12:00, on top of each other, near the hour hand's tip")
            << true << At(0, 0) << 0 << -60 << ClockHand::Hour;
        QTest::newRow("numerals, 12:00, on top of each other, near the minute hand's tip")
            << true << At(0, 0) << 0 << -80 << ClockHand::Minute;
    }

    void handAtPoint() {
        QFETCH(bool, numerals);
        QFETCH(int, minutes);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(ClockHand, hand);
        QCOMPARE(HandAt(minutes, dx, dy, HandLengthsOf(numerals)), hand);
    }

    void drag_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<ClockHand>("hand");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("step");
        AddRangeColumns();
        QTest::addColumn<int>("moved");

        QTest::newRow("minute hand to three")
            << At(2, 0) << ClockHand::Minute << 900 << 5 << true << 0 << At(2, 15);
        QTest::newRow("minute hand to the step nearest the pointer")
            << At(2, 0) << ClockHand::Minute << 1000 << 5 << true << 0 << At(2, 15);
        QTest::newRow("minute hand to the minute nearest the pointer")
            << At(2, 0) << ClockHand::Minute << 1000 << 1 << true << 0 << At(2, 17);
        QTest::newRow("minute hand halfway between steps takes the later")
            << At(2, 0) << ClockHand::Minute << 150 << 5 << true << 0 << At(2, 5);
        // A pointer gives only a minute of the hour, so the hour follows from the shorter way
        // round: 55 to 0 is 5 on, not 55 back. The next row goes the other way, 0 to 55 being 5
        // back.
        QTest::newRow("minute hand forward past twelve carries the hour on")
            << At(3, 55) << ClockHand::Minute << 0 << 5 << true << 0 << At(4, 0);
        QTest::newRow("minute hand back past twelve takes the hour back")
            << At(4, 0) << ClockHand::Minute << 3300 << 5 << true << 0 << At(3, 55);
        // From 0 to 30 both ways are 30 minutes long, so the tie needs a fixed direction.
        QTest::newRow("half a turn at once goes forward")
            << At(4, 0) << ClockHand::Minute << 1800 << 5 << true << 0 << At(4, 30);
        QTest::newRow("minute hand on from 11:55 goes round to 0:00")
            << At(11, 55) << ClockHand::Minute << 0 << 5 << true << 0 << At(0, 0);
        QTest::newRow("minute hand back from 0:00 goes round to 11:55")
            << At(0, 0) << ClockHand::Minute << 3300 << 5 << true << 0 << At(11, 55);
        QTest::newRow("a keyed minute off the step moves to the step")
            << At(3, 7) << ClockHand::Minute << 600 << 5 << true << 0 << At(3, 10);
        // The hour hand stands at 1700 at 5:40 and at 2000 at 6:40. The pointer at 1800 is 100
        // from the first and 200 from the second, so the kept 40 minutes lead to 5:40, not 6:40.
        QTest::newRow("hour hand to six, minutes kept, geared: 5:40 lies nearer")
            << At(3, 40) << ClockHand::Hour << 1800 << 5 << true << 0 << At(5, 40);
        QTest::newRow("hour hand to nine on the hour")
            << At(3, 0) << ClockHand::Hour << 2700 << 5 << true << 0 << At(9, 0);
        // The pointer at 350 is exactly where 1:10 puts the hour hand, 300 + 50. Two hours on from
        // 11:10 the whole dial wraps.
        QTest::newRow("hour hand past twelve, minutes kept")
            << At(11, 10) << ClockHand::Hour << 350 << 5 << true << 0 << At(1, 10);
        QTest::newRow("hour hand where it is stays")
            << At(3, 0) << ClockHand::Hour << 900 << 5 << true << 0 << At(3, 0);
        QTest::newRow("no hand taken, nothing moves")
            << At(3, 0) << ClockHand::None << 900 << 5 << true << 0 << At(3, 0);
        QTest::newRow("an end dragged back stops at the start")
            << At(3, 20) << ClockHand::Minute << 900 << 5 << false << At(3, 20) << At(3, 20);
        QTest::newRow("an end dragged on carries into later turns")
            << At(14, 50) << ClockHand::Minute << 0 << 5 << false << At(3, 20) << At(15, 0);
        // The range runs from 200 to 200 + 719 = 919, which is 15:19. The pointer asks for 15:25
        // and is held at that last minute, off the five-minute step.
        QTest::newRow("an end dragged on stops a minute short of a whole turn")
            << At(15, 15) << ClockHand::Minute << 1500 << 5 << false << At(3, 20) << At(15, 19);
        // The stop at the start outweighs keeping the minutes: the result is 3:20, though the hand
        // was dragged at half past.
        QTest::newRow("an end's hour hand dragged back stops at the start")
            << At(4, 30) << ClockHand::Hour << 0 << 5 << false << At(3, 20) << At(3, 20);
    }

    void drag() {
        QFETCH(int, minutes);
        QFETCH(ClockHand, hand);
        QFETCH(int, angle);
        QFETCH(int, step);
        QFETCH(int, moved);
        QCOMPARE(DragHand(minutes, hand, angle, step, FetchRange()), moved);
    }

    // A pointer going once round clockwise takes the hands exactly an hour on, and back again.
    void dragOneTurn_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("pointerStep");  // tenths of a degree between pointer moves
        QTest::newRow("five-minute steps, a pointer moving a degree at a time") << 5 << 10;
        QTest::newRow("one-minute steps, a pointer moving a tenth at a time") << 1 << 1;
        QTest::newRow("one-minute steps, a pointer jumping 17 degrees") << 1 << 170;
    }

    void dragOneTurn() {
        QFETCH(int, step);
        QFETCH(int, pointerStep);
        // The range starts at 10:00 and reaches 21:59, so the hour on to 11:00 meets no limit and
        // does not wrap.
        const DialRange range = OneTurnFrom(At(10, 0));
        int minutes = At(10, 0);
        // Each result is fed into the next drag, as in a real drag. Starting afresh from 10:00
        // would lose the hour carried at twelve.
        for (int angle = 0; angle <= kTenthsPerTurn; angle += pointerStep) {
            minutes = DragHand(minutes, ClockHand::Minute, angle, step, range);
        }
        // Steps of 170 leave the loop at 3570, short of a whole turn, so the last move is made
        // here. Where the step divides the turn, this repeats the last angle and must change
        // nothing.
        minutes = DragHand(minutes, ClockHand::Minute, kTenthsPerTurn, step, range);
        QCOMPARE(minutes, At(11, 0));
        for (int angle = kTenthsPerTurn; angle >= 0; angle -= pointerStep) {
            minutes = DragHand(minutes, ClockHand::Minute, angle, step, range);
        }
        // Going back in steps of 170 ends at 30, half a minute, which rounds up to 10:01. This
        // move brings the pointer to twelve and the time to 10:00.
        minutes = DragHand(minutes, ClockHand::Minute, 0, step, range);
        QCOMPARE(minutes, At(10, 0));
    }

    void readingInRange_data() {
        QTest::addColumn<int>("reading");
        AddRangeColumns();
        QTest::addColumn<int>("minutes");

        QTest::newRow("a whole dial reads as it shows") << At(5, 20) << true << 0 << At(5, 20);
        QTest::newRow("an end after its start on the same turn")
            << At(5, 20) << false << At(3, 20) << At(5, 20);
        // 2:00 is 120, less than the start at 200, so a turn of 720 is added to give 840, or
        // 14:00.
        QTest::newRow("an end before its start reading lies on the next turn")
            << At(2, 0) << false << At(3, 20) << At(14, 0);
        // Equality adds no turn, so an end equal to its start stays a span of zero and does not
        // become twelve hours.
        QTest::newRow("an end reading its start is the start")
            << At(3, 20) << false << At(3, 20) << At(3, 20);
    }

    void readingInRange() {
        QFETCH(int, reading);
        QFETCH(int, minutes);
        QCOMPARE(DialReadingInRange(reading, FetchRange()), minutes);
    }

    void keys_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<DialKey>("key");
        QTest::addColumn<int>("step");
        AddRangeColumns();
        QTest::addColumn<int>("moved");

        QTest::newRow("a step on") << At(3, 5) << DialKey::StepOn << 5 << true << 0 << At(3, 10);
        // A step goes to the next multiple, not a fixed distance: from 3:07 it is 3 minutes on to
        // 3:10 and, in the next row, 2 back to 3:05.
        QTest::newRow("a step on from off the step goes to the next")
            << At(3, 7) << DialKey::StepOn << 5 << true << 0 << At(3, 10);
        QTest::newRow("a step back from off the step goes to the one before")
            << At(3, 7) << DialKey::StepBack << 5 << true << 0 << At(3, 5);
        QTest::newRow("a minute back")
            << At(3, 7) << DialKey::StepBack << 1 << true << 0 << At(3, 6);
        QTest::newRow("a step on past twelve carries the hour")
            << At(3, 55) << DialKey::StepOn << 5 << true << 0 << At(4, 0);
        QTest::newRow("a step on from 11:55 goes round")
            << At(11, 55) << DialKey::StepOn << 5 << true << 0 << At(0, 0);
        QTest::newRow("a step back from 0:00 goes round")
            << At(0, 0) << DialKey::StepBack << 5 << true << 0 << At(11, 55);
        QTest::newRow("an hour on from 11:30 goes round")
            << At(11, 30) << DialKey::HourOn << 5 << true << 0 << At(0, 30);
        QTest::newRow("an hour back")
            << At(5, 30) << DialKey::HourBack << 5 << true << 0 << At(4, 30);
        QTest::newRow("0:00 on a whole dial")
            << At(5, 20) << DialKey::Midnight << 5 << true << 0 << 0;
        // 0:00 lies before the start at 3:20, so the key gives the same reading one turn later,
        // 720.
        QTest::newRow("0:00 after the start of an end")
            << At(5, 20) << DialKey::Midnight << 5 << false << At(3, 20) << At(12, 0);
        QTest::newRow("an end's step back stops at the start")
            << At(3, 20) << DialKey::StepBack << 5 << false << At(3, 20) << At(3, 20);
        // An hour on from 14:50 would be 15:50. It is held at 15:19 rather than wrapped, as
        // wrapping would put the end before its start.
        QTest::newRow("an end's hour on stops a minute short of a whole turn")
            << At(14, 50) << DialKey::HourOn << 5 << false << At(3, 20) << At(15, 19);
        // Page Up and Page Down go five minutes, to the next numeral, whatever the level's step.
        QTest::newRow("a page on at one-minute steps")
            << At(1, 0) << DialKey::PageOn << 1 << true << 0 << At(1, 5);
        QTest::newRow("a page on from off the numeral goes to the next")
            << At(1, 37) << DialKey::PageOn << 1 << true << 0 << At(1, 40);
        QTest::newRow("a page back from off the numeral goes to the one before")
            << At(1, 37) << DialKey::PageBack << 1 << true << 0 << At(1, 35);
        QTest::newRow("a page back at five-minute steps")
            << At(1, 40) << DialKey::PageBack << 5 << true << 0 << At(1, 35);
        QTest::newRow("a page on past twelve carries the hour")
            << At(3, 58) << DialKey::PageOn << 1 << true << 0 << At(4, 0);
        QTest::newRow("a page back from 0:00 goes round")
            << At(0, 0) << DialKey::PageBack << 1 << true << 0 << At(11, 55);
        // The numeral before 3:22 is 3:20, a minute short of the start, so the limit is applied
        // after the move to the numeral.
        QTest::newRow("an end's page back stops at the start")
            << At(3, 22) << DialKey::PageBack << 1 << false << At(3, 21) << At(3, 21);
        QTest::newRow("an end's page on stops a minute short of a whole turn")
            << At(15, 17) << DialKey::PageOn << 1 << false << At(3, 20) << At(15, 19);
    }

    void keys() {
        QFETCH(int, minutes);
        QFETCH(DialKey, key);
        QFETCH(int, step);
        QFETCH(int, moved);
        QCOMPARE(KeyedHand(minutes, key, step, FetchRange()), moved);
    }
};

// No application object is created, so tests added here cannot rely on one. The moc output is
// included after the class because a Q_OBJECT class defined in a .cpp needs its generated code in
// the same unit.
QTEST_APPLESS_MAIN(ClockHandsTest)
#include "tst_clock_hands.moc"
