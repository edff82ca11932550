/*
 * Checks the lesson's clock arithmetic at two levels. The worked examples drive a whole dialog:
 * step (1), a choice of unknown, the known times keyed, then step (2), after which the stored
 * times, the shown fields and the drawing on the right clock are compared with the row. The
 * boundary rows call the solver functions directly on a LessonTimes, with no dialog between.
 * Stored end hours may run past 11 while the fields show the dial hour, so the two are kept as
 * separate expectations.
 */
#include "LessonTestSupport.h"
#include "core/TimeSolver.h"
#include "support/MessageBoxRecorder.h"

#include <QObject>
#include <QTest>

// Lets LessonTimes be a column type, as solverBoundaries_data and its QFETCH need.
Q_DECLARE_METATYPE(LessonTimes)

namespace {

// Keys one time of a row, written "h:m"; an empty text marks the unknown and presses nothing.
// Other texts must hold a colon, since both parts are read unchecked.
void KeyKnown(LessonDialogProbe& dialog, int inputButton, const QString& time) {
    if (time.isEmpty()) {
        return;
    }
    const QStringList parts = time.split(u':');
    KeyTime(dialog, inputButton, parts[0].toInt(), parts[1].toInt());
}

}  // namespace

// Lets QCOMPARE print both records when they differ.
char* toString(const LessonTimes& t) {
    // QTest frees this text with delete[], hence qstrdup. The copy is made before the temporary
    // byte array dies at the end of the statement. Numbers are not padded, so noon prints as 12:0.
    return qstrdup(QStringLiteral("start %1:%2 end %3:%4 elapsed %5:%6")
                       .arg(t.startHour)
                       .arg(t.startMinute)
                       .arg(t.endHour)
                       .arg(t.endMinute)
                       .arg(t.elapsedHours)
                       .arg(t.elapsedMinutes)
                       .toUtf8()
                       .constData());
}

class LessonSolverTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Step (2) through the real keys and buttons, for every worked example of the lesson's
    // arithmetic: the members, the six fields, the right clock and its trace, and a second
    // press that changes nothing.
    void solvesWorkedExample_data() {
        // Values are streamed in the order of these columns. Angles count 3600 to a turn: the hour
        // hand moves 5 a minute and the minute hand 60. The trace runs from the start's minute
        // angle, by 60 for each elapsed minute, and is not reduced to one turn.
        QTest::addColumn<int>("solveButton");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("elapsed");
        QTest::addColumn<QString>("members");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<int>("hourAngle");
        QTest::addColumn<int>("minuteAngle");
        QTest::addColumn<int>("startMinuteAngle");
        QTest::addColumn<int>("traceFrom");
        QTest::addColumn<int>("traceTo");

        // 50 + 20 = 70 minutes carries to 12:10, stored so but shown as 0:10. The hour hand is at
        // 730 * 5 = 3650, and the trace ends at 3000 + 20 * 60 = 4200.
        QTest::newRow("end from 11:50 and 0:20 passes twelve")
            << IDC_SOLVE_END << "11:50"
            << ""
            << "0:20"
            << "start 11:50 end 12:10 elapsed 0:20"
            << "start 11:50 end 0:10 elapsed 0:20" << 3650 << 600 << 3000 << 3000 << 4200;
        QTest::newRow("end from 9:15 and 2:30")
            << IDC_SOLVE_END << "9:15"
            << ""
            << "2:30"
            << "start 9:15 end 11:45 elapsed 2:30"
            << "start 9:15 end 11:45 elapsed 2:30" << 3525 << 2700 << 900 << 900 << 9900;
        // The 719 elapsed minutes make the trace 43140 long, from 3540 to 46680, and 23:58 puts
        // the hour angle at 1438 * 5 = 7190, just under two turns.
        QTest::newRow("end from 11:59 and 11:59, the longest")
            << IDC_SOLVE_END << "11:59"
            << ""
            << "11:59"
            << "start 11:59 end 23:58 elapsed 11:59"
            << "start 11:59 end 11:58 elapsed 11:59" << 7190 << 3480 << 3540 << 3540 << 46680;
        // 2:15 lies before 10:40, so the stored end becomes 14:15 and the difference 3:35; the
        // field keeps the hour that was keyed.
        QTest::newRow("elapsed from 10:40 to 2:15 keeps end text 2")
            << IDC_SOLVE_ELAPSED << "10:40"
            << "2:15"
            << ""
            << "start 10:40 end 14:15 elapsed 3:35"
            << "start 10:40 end 2:15 elapsed 3:35" << 4275 << 900 << 2400 << 2400 << 15300;
        // Equal times mean no time passed, not twelve hours: the end is not raised and the trace
        // has no length.
        QTest::newRow("elapsed from 3:20 to 3:20 is zero")
            << IDC_SOLVE_ELAPSED << "3:20"
            << "3:20"
            << ""
            << "start 3:20 end 3:20 elapsed 0:0"
            << "start 3:20 end 3:20 elapsed 0:0" << 1000 << 1200 << 1200 << 1200 << 1200;
        QTest::newRow("elapsed from 3:20 to 3:10 goes round")
            << IDC_SOLVE_ELAPSED << "3:20"
            << "3:10"
            << ""
            << "start 3:20 end 15:10 elapsed 11:50"
            << "start 3:20 end 3:10 elapsed 11:50" << 4550 << 600 << 1200 << 1200 << 43800;
        // 1:10 less 2:30 falls below zero, so the end is taken as 13:10 and the start comes out as
        // 10:40.
        QTest::newRow("start from 1:10 and 2:30 keeps end text 1")
            << IDC_SOLVE_START << ""
            << "1:10"
            << "2:30"
            << "start 10:40 end 13:10 elapsed 2:30"
            << "start 10:40 end 1:10 elapsed 2:30" << 3950 << 600 << 2400 << 2400 << 11400;
        // The end is stored as 12:0, giving an hour angle of 720 * 5 = 3600, a full turn rather
        // than 0.
        QTest::newRow("start from 0:00 and 11:59")
            << IDC_SOLVE_START << ""
            << "0:0"
            << "11:59"
            << "start 0:1 end 12:0 elapsed 11:59"
            << "start 0:1 end 0:0 elapsed 11:59" << 3600 << 0 << 60 << 60 << 43200;
        QTest::newRow("start from 5:40 and 2:15 stays on the dial")
            << IDC_SOLVE_START << ""
            << "5:40"
            << "2:15"
            << "start 3:25 end 5:40 elapsed 2:15"
            << "start 3:25 end 5:40 elapsed 2:15" << 1700 << 2400 << 1500 << 1500 << 9600;
    }

    void solvesWorkedExample() {
        QFETCH(int, solveButton);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, elapsed);
        QFETCH(QString, members);
        QFETCH(QString, fields);
        QFETCH(int, hourAngle);
        QFETCH(int, minuteAngle);
        QFETCH(int, startMinuteAngle);
        QFETCH(int, traceFrom);
        QFETCH(int, traceTo);

        // Step (1) and the choice of unknown come before the keying, as in the lesson. The
        // snapshot is taken after the last key, so its changes are those of step (2) alone.
        auto dialog = CreateQuietLesson();
        dialog->Click(IDC_STEP1_BEGIN);
        dialog->Click(solveButton);
        KeyKnown(*dialog, IDC_INPUT_START, start);
        KeyKnown(*dialog, IDC_INPUT_END, end);
        KeyKnown(*dialog, IDC_INPUT_ELAPSED, elapsed);
        const LessonState before = LessonState::Of(*dialog);

        MessageBoxRecorder boxes;
        dialog->Click(IDC_STEP2_DRAW_HANDS);

        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(dialog->m_nStage, int(StageAnswer));
        QCOMPARE(TimeMembers(*dialog), members);
        QCOMPARE(ShownTimes(*dialog), fields);
        QCOMPARE(FieldsDisagreeing(*dialog), QStringList());
        // Only the times, their texts and the stage may move; choices, prompts, animation
        // time and counter stay.
        for (const QString& change : before.ChangesTo(LessonState::Of(*dialog))) {
            QVERIFY2(change.startsWith("stage:") || change.startsWith("times:") ||
                         change.startsWith("texts:") || change.startsWith("fields:"),
                     qPrintable(change));
        }

        // A failed QCOMPARE returns from the test, so each size is checked before its list is
        // indexed. Red tips are expected with the hour hand first; the single pink tip is the
        // minute hand at the start time.
        const RightPanelPicture right = ReadRightPanel(dialog->ClientCanvas());
        QCOMPARE(right.panels, 1);
        QCOMPARE(right.redTips.size(), size_t(2));
        QCOMPARE(right.redTips[0], HandTip(kRightCentreX, hourAngle, kHourHandLength));
        QCOMPARE(right.redTips[1], HandTip(kRightCentreX, minuteAngle, kMinuteHandLength));
        QCOMPARE(right.pinkTips.size(), size_t(1));
        QCOMPARE(right.pinkTips[0], HandTip(kRightCentreX, startMinuteAngle, kMinuteHandLength));
        QCOMPARE(right.squares.size(), size_t(1));
        QCOMPARE(right.squares[0], TraceSquare(traceFrom));
        QCOMPARE(right.segments, TraceSegments(traceFrom, traceTo));
        // The 3:20 to 3:20 row goes from 1200 to 1200 and leaves no last segment to compare.
        if (right.segments > 0) {
            QCOMPARE(right.lastSegmentStart, TracePoint(traceTo, traceTo - traceFrom));
        }

        // Unchanged texts give the same answer again: a raised end hour is derived afresh.
        const LessonState answered = LessonState::Of(*dialog);
        // Copied, because the second press may change the canvas's own list. The comparison below
        // also fails if that press adds to the drawing.
        const std::vector<DrawItem> drawn = dialog->ClientCanvas().Items();
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(answered.ChangesTo(LessonState::Of(*dialog)), QStringList());
        QVERIFY(dialog->ClientCanvas().Items() == drawn);
    }

    // The solver's thresholds that the worked examples do not reach: carry exactly at 60,
    // borrow only below 0, and an end raised by 12 only when the start would lie after it.
    void solverBoundaries_data() {
        // Each record lists start, end and elapsed as hour and minute pairs. The pair to be solved
        // for holds a placeholder in the given record.
        QTest::addColumn<QString>("solve");
        QTest::addColumn<LessonTimes>("given");
        QTest::addColumn<LessonTimes>("solved");

        QTest::newRow("end carries at exactly 60 minutes")
            << "end" << LessonTimes{3, 30, 0, 0, 0, 30} << LessonTimes{3, 30, 4, 0, 0, 30};
        QTest::newRow("end does not carry at 59 minutes")
            << "end" << LessonTimes{3, 29, 0, 0, 0, 30} << LessonTimes{3, 29, 3, 59, 0, 30};
        QTest::newRow("start does not borrow at 0 minutes")
            << "start" << LessonTimes{0, 0, 5, 15, 0, 15} << LessonTimes{5, 0, 5, 15, 0, 15};
        QTest::newRow("start at hour 0 is not raised")
            << "start" << LessonTimes{0, 0, 2, 30, 2, 30} << LessonTimes{0, 0, 2, 30, 2, 30};
        // 10 - 20 borrows an hour, which takes the hour to -1; twelve hours more on both times
        // give 11:50 and 12:10.
        QTest::newRow("start borrow below hour 0 raises the end")
            << "start" << LessonTimes{0, 0, 0, 10, 0, 20} << LessonTimes{11, 50, 12, 10, 0, 20};
        // 10 - 50 = -40 becomes 20 with an hour borrowed, and 4 - 3 - 1 leaves 0 hours.
        QTest::newRow("elapsed borrows a minute across the hour")
            << "elapsed" << LessonTimes{3, 50, 4, 10, 0, 0} << LessonTimes{3, 50, 4, 10, 0, 20};
        // The 9:09 given as elapsed must be overwritten, not added to.
        QTest::newRow("elapsed with a later end minute in the same hour is not raised")
            << "elapsed" << LessonTimes{5, 10, 5, 30, 9, 9} << LessonTimes{5, 10, 5, 30, 0, 20};
    }

    void solverBoundaries() {
        QFETCH(QString, solve);
        QFETCH(LessonTimes, given);
        QFETCH(LessonTimes, solved);

        LessonTimes times = given;
        if (solve == "end") {
            SolveEnd(times);
        } else if (solve == "start") {
            SolveStart(times);
        } else {
            // Names other than "end" and "start" land here, so a new kind of row needs its own
            // branch.
            SolveElapsed(times);
        }
        QCOMPARE(times, solved);
    }

    // Dial hours run from 0 to 11, so noon reads as 0 and not 12.
    void dialHour_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("shown");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("11") << 11 << 11;
        QTest::newRow("12 is the next turn's 0") << 12 << 0;
        QTest::newRow("23 is the next turn's 11") << 23 << 11;
    }

    void dialHour() {
        QFETCH(int, hour);
        QFETCH(int, shown);
        QCOMPARE(DialHour(hour), shown);
    }
};

// Starts a full application, which the dialog's widgets need; the moc include follows because the
// test class is declared in a .cpp.
QTEST_MAIN(LessonSolverTest)
#include "tst_lesson_solver.moc"
