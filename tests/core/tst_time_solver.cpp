/*
 * Checks the solver that finds a lesson's start, end or elapsed time from the other two, and the
 * count of minutes between two times on a twelve-hour dial. A test slot runs once for each row
 * added by the slot of the same name ending in _data, and fetches the columns by name. A row of
 * the solver's table leaves the unknown time blank, names it by a letter, and lists all three
 * times as they must stand afterwards. The solver works in place on one LessonTimes, so the final
 * comparison also covers the times that were given.
 */
#include "core/DialMinutes.h"
#include "core/TimeSolver.h"

#include <QObject>
#include <QTest>

namespace {

// "h:m" into hours and minutes; hours may lie on the dial's next turn.
void Parse(const QString& text, int& hours, int& minutes) {
    // An empty text gives 0 and 0: value() returns an empty string for the missing second part,
    // and toInt() turns an empty string into 0. The rows rely on this to leave the unknown time
    // blank. Minutes are plain numbers, so "10:5" is five past ten.
    const QStringList parts = text.split(u':');
    hours = parts.value(0).toInt();
    minutes = parts.value(1).toInt();
}

}  // namespace

// The solver alone, without a window: each time from the other two, on a twelve-hour dial.
class TimeSolverTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The minute hand's travel that the spiral draws and the ruler counts: forward, onto the
    // next turn when the end would lie before the start, never negative.
    void minutesOnDial_data() {
        QTest::addColumn<int>("startHour");
        QTest::addColumn<int>("startMinute");
        QTest::addColumn<int>("endHour");
        QTest::addColumn<int>("endMinute");
        QTest::addColumn<int>("minutes");
        QTest::newRow("within the hour") << 3 << 10 << 3 << 40 << 30;
        // 10:30 is minute 630 and 1:15 is minute 75; a turn of 720 puts the end at 795, and 795 -
        // 630 = 165.
        QTest::newRow("across the dial's top") << 10 << 30 << 1 << 15 << 165;
        QTest::newRow("same hour, end minute before the start's") << 3 << 10 << 3 << 5 << 715;
        QTest::newRow("start is end") << 3 << 10 << 3 << 10 << 0;
        // The hour 13 is taken as already on the next turn: 795 - 690 = 105, with no further turn
        // added.
        QTest::newRow("end hour on the next turn") << 11 << 30 << 13 << 15 << 105;
        QTest::newRow("an old end before a new start") << 5 << 20 << 3 << 40 << 620;
        QTest::newRow("one minute short of a turn") << 11 << 59 << 11 << 58 << 719;
        QTest::newRow("from the last minute to midnight") << 11 << 59 << 0 << 0 << 1;
    }

    void minutesOnDial() {
        QFETCH(int, startHour);
        QFETCH(int, startMinute);
        QFETCH(int, endHour);
        QFETCH(int, endMinute);
        QFETCH(int, minutes);
        QCOMPARE(MinutesOnDial(startHour, startMinute, endHour, endMinute), minutes);
    }

    void solves_data() {
        // The solved columns repeat the given times too, since a solver may move a given time onto
        // the next turn as well as fill in the unknown one.
        QTest::addColumn<char>("unknown");  // 's'tart, 'e'nd or elapsed ('d'uration)
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("elapsed");
        QTest::addColumn<QString>("solvedStart");
        QTest::addColumn<QString>("solvedEnd");
        QTest::addColumn<QString>("solvedElapsed");
        QTest::addColumn<int>("dialHour");  // of the time found, or its hours when elapsed

        QTest::newRow("end, no carry") << 'e' << "3:10"
                                       << ""
                                       << "0:30"
                                       << "3:10"
                                       << "3:40"
                                       << "0:30" << 3;
        QTest::newRow("end, carry past the o'clock") << 'e' << "9:50"
                                                     << ""
                                                     << "0:15"
                                                     << "9:50"
                                                     << "10:5"
                                                     << "0:15" << 10;
        // The solved end keeps hour 12, past the top of the dial; DialHour brings it back to 0.
        QTest::newRow("end passes twelve") << 'e' << "11:50"
                                           << ""
                                           << "0:20"
                                           << "11:50"
                                           << "12:10"
                                           << "0:20" << 0;
        QTest::newRow("end, longest on the dial") << 'e' << "3:10"
                                                  << ""
                                                  << "11:55"
                                                  << "3:10"
                                                  << "15:5"
                                                  << "11:55" << 3;
        QTest::newRow("elapsed, no borrow") << 'd' << "8:30"
                                            << "11:45"
                                            << ""
                                            << "8:30"
                                            << "11:45"
                                            << "3:15" << 3;
        // 5 - 50 is negative, so an hour is borrowed: 65 - 50 = 15 minutes and 10 - 9 - 1 = 0
        // hours.
        QTest::newRow("elapsed, borrow") << 'd' << "9:50"
                                         << "10:5"
                                         << ""
                                         << "9:50"
                                         << "10:5"
                                         << "0:15" << 0;
        // The given end 0:10 comes back as 12:10. Solving the elapsed time also rewrites the end,
        // so that end minus start is the 20 minutes found.
        QTest::newRow("elapsed, end earlier on the dial") << 'd' << "11:50"
                                                          << "0:10"
                                                          << ""
                                                          << "11:50"
                                                          << "12:10"
                                                          << "0:20" << 0;
        QTest::newRow("elapsed, same hour, end minute earlier: next turn") << 'd' << "3:10"
                                                                           << "3:5"
                                                                           << ""
                                                                           << "3:10"
                                                                           << "15:5"
                                                                           << "11:55" << 11;
        QTest::newRow("elapsed, start = end") << 'd' << "4:20"
                                              << "4:20"
                                              << ""
                                              << "4:20"
                                              << "4:20"
                                              << "0:0" << 0;
        QTest::newRow("start, no borrow") << 's' << ""
                                          << "5:40"
                                          << "1:15"
                                          << "4:25"
                                          << "5:40"
                                          << "1:15" << 4;
        QTest::newRow("start, borrow") << 's' << ""
                                       << "10:5"
                                       << "0:15"
                                       << "9:50"
                                       << "10:5"
                                       << "0:15" << 9;
        // 0:10 less 20 minutes falls ten minutes before zero. A turn of twelve hours is added to
        // both times, giving 11:50 and 12:10, so the start is not negative and the end stays after
        // it.
        QTest::newRow("start before twelve: both on the next turn") << 's' << ""
                                                                    << "0:10"
                                                                    << "0:20"
                                                                    << "11:50"
                                                                    << "12:10"
                                                                    << "0:20" << 11;
    }

    void solves() {
        QFETCH(char, unknown);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, elapsed);
        QFETCH(QString, solvedStart);
        QFETCH(QString, solvedEnd);
        QFETCH(QString, solvedElapsed);
        QFETCH(int, dialHour);

        LessonTimes times;
        Parse(start, times.startHour, times.startMinute);
        Parse(end, times.endHour, times.endMinute);
        Parse(elapsed, times.elapsedHours, times.elapsedMinutes);
        // A letter other than s or e means elapsed. There the hours are compared as they are,
        // since a length has no place on the dial; a start or end goes through DialHour first, as
        // 12 and 15 stand at 0 and 3 there.
        switch (unknown) {
            case 's':
                SolveStart(times);
                QCOMPARE(DialHour(times.startHour), dialHour);
                break;
            case 'e':
                SolveEnd(times);
                QCOMPARE(DialHour(times.endHour), dialHour);
                break;
            default:
                SolveElapsed(times);
                QCOMPARE(times.elapsedHours, dialHour);
                break;
        }
        LessonTimes expected;
        Parse(solvedStart, expected.startHour, expected.startMinute);
        Parse(solvedEnd, expected.endHour, expected.endMinute);
        Parse(solvedElapsed, expected.elapsedHours, expected.elapsedMinutes);
        // Compares the times as a whole, after the narrower check of the hour. The message spells
        // out the solved values, because the failed condition by itself would show none of them.
        QVERIFY2(times == expected, qPrintable(QStringLiteral("start %1:%2 end %3:%4 elapsed %5:%6")
                                                   .arg(times.startHour)
                                                   .arg(times.startMinute)
                                                   .arg(times.endHour)
                                                   .arg(times.endMinute)
                                                   .arg(times.elapsedHours)
                                                   .arg(times.elapsedMinutes)));
    }
};

// Runs the slots under a QCoreApplication, with no GUI needed. The moc file has to be included
// here because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TimeSolverTest)
#include "tst_time_solver.moc"
