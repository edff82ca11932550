/*
 * Checks the short hand a child places alone when setting a clock: how its place is judged, hinted
 * at, keyed, slid home and put into words. A place is counted in minutes round one turn of the
 * dial, so 6:45 is 405 and twelve is 0. The table-driven slots read their rows from the _data
 * function of the same name. The judging slots build a problem with SetClock and an answer with
 * Placed and hand both to JudgeAnswer; the angle, key and slide slots call the hand functions
 * directly. No state passes from one slot to another.
 */
#include "core/ClockHands.h"
#include "core/PlacedHandsText.h"
#include "core/PracticeJudge.h"
#include "core/PracticeProblem.h"
#include "core/TimeUnits.h"

#include <QObject>
#include <QTest>

Q_DECLARE_METATYPE(PracticeVerdict)
Q_DECLARE_METATYPE(DialKey)

namespace {

// Where the geared short hand stands at h:mm, as a placed one's place; an hour of 12 is 0.
constexpr int Place(int hour, int minute) {
    // The remainder folds the second turn onto the first: 12:05 is 725 minutes and becomes 5, the
    // same place as 0:05.
    return (hour * kMinutesPerHour + minute) % kMinutesPerTurn;
}

constexpr int kOnTheSix = Place(6, 0);
constexpr int kOnTheSeven = Place(7, 0);
constexpr int kOnTwelve = 0;

// The time stands as both start and end with nothing elapsed, which is how a clock problem is
// built in these tests. Twelve o'clock is passed as hour 0.
PracticeProblem SetClock(int hour, int minute) {
    return {QuantityStart, {hour, minute, hour, minute, 0, 0}, PracticeKind::Set};
}

// The answer the lesson gives for hands placed there: the hour the short hand is at or past.
PracticeAnswer Placed(int place, int minute) {
    // Whole division gives the numeral last reached: 420 gives 7 and 419 gives 6. A hand for 6:45
    // put on the 7 therefore arrives as an answer of 7:45, and only the place kept beside it shows
    // how near it was.
    return {.hour = place / kMinutesPerHour, .minute = minute, .hourHandMinutes = place};
}

// Rows must stream hour, minute, place and answered minute in this order, followed by the verdict
// column that each caller adds.
void AddJudgedColumns() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("answeredMinute");
}

}  // namespace

// QCOMPARE finds this by argument-dependent lookup, so it has to stay outside the unnamed
// namespace. The copy comes from qstrdup because QTest releases the text with delete[].
char* toString(const PracticeVerdict& verdict) {
    return qstrdup(QByteArray::number(static_cast<int>(verdict)).constData());
}

class PlacedHourHandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The short hand is right within a mark of its place either way, and wrong a step beyond;
    // the mark holds across twelve o'clock too, from either side.
    void toleranceAtItsEdges_data() {
        // A mark is 12 minutes of place, a sixtieth of the turn of 720. For 6:45 at 405, the
        // places 393 and 417 are still right, while 392 and 418 are not.
        AddJudgedColumns();
        QTest::addColumn<PracticeVerdict>("verdict");
        const auto right = PracticeVerdict::Right;
        const auto onNumeral = PracticeVerdict::HourHandOnNumeralHint;
        const auto hours = PracticeVerdict::HoursHint;

        QTest::newRow("6:45 at its place") << 6 << 45 << Place(6, 45) << 45 << right;
        QTest::newRow("6:45 a mark early") << 6 << 45 << Place(6, 33) << 45 << right;
        QTest::newRow("6:45 past a mark early") << 6 << 45 << Place(6, 32) << 45 << hours;
        QTest::newRow("6:45 a mark late") << 6 << 45 << Place(6, 57) << 45 << right;
        // Beyond the mark late is already on the 7.
        QTest::newRow("6:45 past a mark late") << 6 << 45 << Place(6, 58) << 45 << onNumeral;
        QTest::newRow("3:20 a mark late") << 3 << 20 << Place(3, 32) << 20 << right;
        QTest::newRow("3:20 past a mark late") << 3 << 20 << Place(3, 33) << 20 << hours;
        // The distance is taken the short way round: from 714 on to 6 is 12, not 708 back. A plain
        // difference of the two places would call this hand wrong.
        QTest::newRow("11:54 a mark late, across twelve") << 11 << 54 << Place(0, 6) << 54 << right;
        QTest::newRow("11:54 past a mark late, across twelve")
            << 11 << 54 << Place(0, 7) << 54 << onNumeral;
        QTest::newRow("11:45 on twelve") << 11 << 45 << kOnTwelve << 45 << onNumeral;
        QTest::newRow("12:05 a mark early, across twelve") << 0 << 5 << Place(11, 53) << 5 << right;
        // The hand at 712 is 13 short of its place at 5 and only 8 from the twelve, so it counts
        // as on the numeral. In the next row it is 13 short again but 17 from the twelve, and gets
        // the hours hint.
        QTest::newRow("12:05 past a mark early, across twelve")
            << 0 << 5 << Place(11, 52) << 5 << onNumeral;
        QTest::newRow("12:30 past a mark early, off the numerals")
            << 0 << 30 << Place(0, 17) << 30 << hours;
        // A numeral is near enough close to the o'clock.
        QTest::newRow("6:12 on the 6") << 6 << 12 << kOnTheSix << 12 << right;
        // The true place is 408 and the 7 is at 420, exactly a mark away. The hand is right
        // although the hour read off it is 7.
        QTest::newRow("6:48 on the 7") << 6 << 48 << kOnTheSeven << 48 << right;
        QTest::newRow("6:00 on the 6") << 6 << 0 << kOnTheSix << 0 << right;
    }

    void toleranceAtItsEdges() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, place);
        QFETCH(int, answeredMinute);
        QFETCH(PracticeVerdict, verdict);
        QCOMPARE(JudgeAnswer(SetClock(hour, minute), Placed(place, answeredMinute)), verdict);
    }

    // The short hand on a numeral, with the minutes right, is told where it belongs; other
    // mistakes keep the hints the geared hands get.
    void hintsForPlacedHands_data() {
        AddJudgedColumns();
        QTest::addColumn<PracticeVerdict>("verdict");
        const auto onNumeral = PracticeVerdict::HourHandOnNumeralHint;

        QTest::newRow("6:45 on the 7") << 6 << 45 << kOnTheSeven << 45 << onNumeral;
        // Here the hour read off the hand is the right 6, yet the answer is not right: the place,
        // 45 short of 405, decides and not the hour.
        QTest::newRow("6:45 on the 6") << 6 << 45 << kOnTheSix << 45 << onNumeral;
        QTest::newRow("6:15 on the 6, a quarter past") << 6 << 15 << kOnTheSix << 15 << onNumeral;
        QTest::newRow("6:20 on the 7") << 6 << 20 << kOnTheSeven << 20 << onNumeral;
        QTest::newRow("11:40 on twelve") << 11 << 40 << kOnTwelve << 40 << onNumeral;
        // At the o'clock a numeral is where the hand belongs, so being on the wrong one is a wrong
        // hour and not a hand that forgot to move on.
        QTest::newRow("6:00 on the 7 is an hour out")
            << 6 << 0 << kOnTheSeven << 0 << PracticeVerdict::HoursHint;
        // The numeral hint needs the right minutes; with 40 for 45 both hands are wrong and the
        // general hint is given.
        QTest::newRow("6:45 on the 7 with the minutes wrong")
            << 6 << 45 << kOnTheSeven << 40 << PracticeVerdict::HowToReadHint;
        QTest::newRow("6:45 on the 8")
            << 6 << 45 << Place(8, 0) << 45 << PracticeVerdict::HoursHint;
        // At 440 the hand is 20 past the 7, too far to count as on it, and 35 past its own place.
        QTest::newRow("6:45 between 7 and 8: the next hour")
            << 6 << 45 << Place(7, 20) << 45 << PracticeVerdict::NextHourHint;
        // The hand at 420 is within a mark of 415, so it passes as right and only the minutes are
        // blamed, even though the hour read off it is 7.
        QTest::newRow("6:55 near the 7, minutes wrong")
            << 6 << 55 << kOnTheSeven << 50 << PracticeVerdict::MinutesHint;
        QTest::newRow("3:40 hands swapped")
            << 3 << 40 << Place(8, 0) << 15 << PracticeVerdict::SwappedHandsHint;
        QTest::newRow("3:45 minute hand on the 9 for 9 minutes")
            << 3 << 45 << Place(3, 45) << 9 << PracticeVerdict::NumberAsMinutesHint;
    }

    void hintsForPlacedHands() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, place);
        QFETCH(int, answeredMinute);
        QFETCH(PracticeVerdict, verdict);
        QCOMPARE(JudgeAnswer(SetClock(hour, minute), Placed(place, answeredMinute)), verdict);
    }

    // A place given with a clock read or a time found is not judged: only a set clock has one.
    void placeCountsOnlyOnASetClock() {
        const PracticeProblem read{QuantityStart, {6, 45, 6, 45, 0, 0}, PracticeKind::Read};
        // The hand on the 7 would earn the numeral hint on a set clock; on a clock that is read,
        // the keyed 6:45 alone counts.
        QCOMPARE(JudgeAnswer(read, PracticeAnswer{6, 45, std::nullopt, kOnTheSeven}),
                 PracticeVerdict::Right);
        // Without a place a set clock is judged by hour and minute alone, as when the short hand
        // is geared to the long one.
        QCOMPARE(JudgeAnswer(SetClock(6, 45), PracticeAnswer{6, 45}), PracticeVerdict::Right);
    }

    // The wording follows the minutes of the problem and not the numeral chosen: the rows at 30
    // and 45 name the numeral coming up, those at 15 and 20 the one just passed. So 6:45 gets the
    // same text on the 6 and on the 7.
    void numeralHintText_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("text");
        QTest::newRow("6:45 on the 7")
            << 6 << 45 << kOnTheSeven
            << "おしい！ 6時45分の みじかいはりは、もうすぐ 7に なるところだよ。";
        QTest::newRow("6:45 on the 6")
            << 6 << 45 << kOnTheSix
            << "おしい！ 6時45分の みじかいはりは、もうすぐ 7に なるところだよ。";
        QTest::newRow("11:30 on twelve")
            << 11 << 30 << kOnTwelve
            << "おしい！ 11時30分の みじかいはりは、もうすぐ 12に なるところだよ。";
        QTest::newRow("6:20 on the 7")
            << 6 << 20 << kOnTheSeven
            << "おしい！ 6時20分の みじかいはりは、6を すこし すぎた ところだよ。";
        QTest::newRow("12:15 on twelve")
            << 0 << 15 << kOnTwelve
            << "おしい！ 12時15分の みじかいはりは、12を すこし すぎた ところだよ。";
    }

    void numeralHintText() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, place);
        QFETCH(QString, text);
        const PracticeProblem problem = SetClock(hour, minute);
        const PracticeAnswer answer = Placed(place, minute);
        const PracticeVerdict verdict = JudgeAnswer(problem, answer);
        QCOMPARE(verdict, PracticeVerdict::HourHandOnNumeralHint);
        QCOMPARE(QString::fromStdString(VerdictText(problem, answer, verdict)), text);
    }

    // The levels that set clocks to any minute, and only they, leave the short hand to the child.
    void levelsThatPlaceTheShortHand_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("places");
        for (int level = kFirstPracticeLevel; level <= kLastPracticeLevel; ++level) {
            QTest::addRow("level %d", level) << level << (level == 4);
        }
    }

    void levelsThatPlaceTheShortHand() {
        QFETCH(int, level);
        QFETCH(bool, places);
        QCOMPARE(PracticeDeck::PlacesHourHand(level), places);
    }

    // Angles are in tenths of a degree. The short hand moves half a degree a minute, so a place is
    // the angle divided by 5: 2025 gives 405, which is 6:45.
    void placeAtAngle_data() {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("place");
        QTest::newRow("twelve") << 0 << 0;
        QTest::newRow("6:45's angle") << 2025 << Place(6, 45);
        QTest::newRow("short of half a degree rounds back") << 2 << 0;
        QTest::newRow("half a degree's middle rounds on") << 3 << 1;
        QTest::newRow("just before twelve") << 3597 << 719;
        // 3598 divided by 5 is 719.6, which rounds to 720 and must wrap to 0, as there is no place
        // 720.
        QTest::newRow("nearer twelve than 11:59") << 3598 << 0;
        QTest::newRow("a turn on") << 3600 + 1500 << Place(5, 0);
        QTest::newRow("a turn back") << -1800 << Place(6, 0);
    }

    void placeAtAngle() {
        QFETCH(int, angle);
        QFETCH(int, place);
        QCOMPARE(HourHandPlaceAtAngle(angle), place);
    }

    // The true place is the geared hand's, on one turn: 12 o'clock and 0 o'clock alike.
    void truePlace_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("place");
        QTest::newRow("6:45") << 6 << 45 << 405;
        QTest::newRow("0:00") << 0 << 0 << 0;
        QTest::newRow("12:05 on the next turn") << 12 << 5 << 5;
        QTest::newRow("11:59") << 11 << 59 << 719;
    }

    void truePlace() {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, place);
        QCOMPARE(HourHandPlace(hour, minute), place);
        // The place goes in as minutes past hour 0, so 405 must give the angle of 6:45. Both sides
        // are taken within one turn because 12:05 lies on the next one.
        QCOMPARE(HourHandAngle(0, place) % kTenthsPerTurn,
                 HourHandAngle(hour, minute) % kTenthsPerTurn);
    }

    // The up and down keys step a placed short hand from mark to mark round the dial; home
    // takes it to twelve; the minute hand's keys leave it.
    void keyedShortHand_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<DialKey>("key");
        QTest::addColumn<int>("moved");
        // Marks are 12 apart, and from between two marks a key goes to the nearest in its
        // direction instead of adding 12: on from 5 gives 12, back from 17 also gives 12.
        QTest::newRow("on from twelve") << 0 << DialKey::HourOn << 12;
        QTest::newRow("on from between marks") << 5 << DialKey::HourOn << 12;
        QTest::newRow("back to twelve") << 12 << DialKey::HourBack << 0;
        QTest::newRow("back from between marks") << 17 << DialKey::HourBack << 12;
        QTest::newRow("back past twelve") << 0 << DialKey::HourBack << 708;
        QTest::newRow("on past twelve") << 715 << DialKey::HourOn << 0;
        QTest::newRow("five presses a numeral") << Place(6, 48) << DialKey::HourOn << kOnTheSeven;
        QTest::newRow("home") << Place(6, 45) << DialKey::Midnight << 0;
        QTest::newRow("a minute step leaves it") << Place(6, 45) << DialKey::StepOn << Place(6, 45);
        QTest::newRow("a page leaves it") << Place(6, 45) << DialKey::PageBack << Place(6, 45);
    }

    void keyedShortHand() {
        QFETCH(int, place);
        QFETCH(DialKey, key);
        QFETCH(int, moved);
        QCOMPARE(KeyedHourHand(place, key), moved);
    }

    // After the answer the short hand slides the shorter way, a mark a step, and stops there.
    void slidesToItsPlace_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("goal");
        QTest::addColumn<QList<int>>("steps");
        // From 420 to 405 is 15: a full step of 12 to 408, then the last 3, so the hand does not
        // overshoot its goal.
        QTest::newRow("from the 7 back to 6:45")
            << kOnTheSeven << Place(6, 45) << QList<int>{Place(6, 48), Place(6, 45)};
        QTest::newRow("from the 6 on to 6:20")
            << kOnTheSix << Place(6, 20) << QList<int>{Place(6, 12), Place(6, 20)};
        QTest::newRow("back across twelve")
            << Place(0, 10) << Place(11, 50) << QList<int>{Place(11, 58), Place(11, 50)};
        QTest::newRow("already there") << Place(3, 5) << Place(3, 5) << QList<int>{};
    }

    void slidesToItsPlace() {
        QFETCH(int, from);
        QFETCH(int, goal);
        QFETCH(QList<int>, steps);
        QList<int> travelled;
        // The count bounds the loop: a hand that never arrives stops one step after the expected
        // number, and the comparison then fails instead of the test hanging.
        for (int place = from; place != goal && travelled.size() <= steps.size();) {
            place = HourHandSlidTowards(place, goal);
            travelled << place;
        }
        QCOMPARE(travelled, steps);
        QCOMPARE(HourHandSlidTowards(goal, goal), goal);
    }

    // The hour read off placed hands is the one the short hand is at or past, and where it
    // stands is said with it.
    void placedHandsText_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("text");
        QTest::newRow("between 6 and 7")
            << Place(6, 45) << 45 << "6時45分、みじかいはりは 6と 7の あいだ";
        QTest::newRow("on the 7") << kOnTheSeven << 45 << "7時45分、みじかいはりは 7";
        QTest::newRow("on twelve") << kOnTwelve << 0 << "12時、みじかいはりは 12";
        // The text follows the hands as they stand, even where they disagree: a place one minute
        // past the 11 is between 11 and 12, whatever the long hand shows.
        QTest::newRow("between 11 and 12")
            << Place(11, 1) << 30 << "11時30分、みじかいはりは 11と 12の あいだ";
    }

    void placedHandsText() {
        QFETCH(int, place);
        QFETCH(int, minute);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(PlacedHandsText(place, minute)), text);
    }
};

QTEST_MAIN(PlacedHourHandTest)
#include "tst_placed_hour_hand.moc"
