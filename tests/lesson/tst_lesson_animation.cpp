#include "LessonTestSupport.h"
#include "lesson/LessonConstants.h"
#include "platform/DialogWindow.h"
#include "support/MessageBoxRecorder.h"

#include <QObject>
#include <QTest>

namespace {

// A lesson solved for the end time from h:m and the elapsed time, with step (3) pressed.
std::unique_ptr<LessonDialogProbe> Animating(int startHour, int startMinute, int elapsedHours,
                                             int elapsedMinutes) {
    auto dialog = CreateQuietLesson();
    dialog->Click(IDC_STEP1_BEGIN);
    dialog->Click(IDC_SOLVE_END);
    KeyTime(*dialog, IDC_INPUT_START, startHour, startMinute);
    KeyTime(*dialog, IDC_INPUT_ELAPSED, elapsedHours, elapsedMinutes);
    dialog->Click(IDC_STEP2_DRAW_HANDS);
    dialog->Click(IDC_STEP3_MOVE_HANDS);
    return dialog;
}

QString AnimTime(const LessonDialogProbe& dialog) {
    return QStringLiteral("%1:%2").arg(dialog.m_nAnimHour).arg(dialog.m_nAnimMinute);
}

// The red tips drawn from the left clock's centre.
std::vector<QPoint> LeftRedTips(const DisplayList& list) {
    std::vector<QPoint> tips;
    for (const DrawItem& item : list.Items()) {
        const auto* line = std::get_if<LineItem>(&item);
        if (line && line->color == kRed && line->x1 == kLeftCentreX && line->y1 == kCentreY) {
            tips.push_back({line->x2, line->y2});
        }
    }
    return tips;
}

}  // namespace

class LessonAnimationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One minute per tick from the start time to the end time, both panels redrawn from
    // scratch each step; the tick that shows the end time ends the animation, later ticks
    // only count.
    void stepsToTheEnd_data() {
        QTest::addColumn<int>("startHour");
        QTest::addColumn<int>("startMinute");
        QTest::addColumn<int>("elapsedMinutes");
        QTest::addColumn<QString>("end");

        QTest::newRow("9:50 to 10:05 crosses the hour") << 9 << 50 << 15 << "10:5";
        QTest::newRow("11:50 plus 0:20 passes twelve") << 11 << 50 << 20 << "12:10";
    }

    void stepsToTheEnd() {
        QFETCH(int, startHour);
        QFETCH(int, startMinute);
        QFETCH(int, elapsedMinutes);
        QFETCH(QString, end);

        auto dialog = Animating(startHour, startMinute, 0, elapsedMinutes);
        QCOMPARE(AnimTime(*dialog), QStringLiteral("%1:%2").arg(startHour).arg(startMinute));
        const int start = startHour * 60 + startMinute;
        const std::vector<QPoint> startTips{
            HandTip(kLeftCentreX, HourAngle(startHour, startMinute), kHourHandLength),
            HandTip(kLeftCentreX, startMinute * 60, kMinuteHandLength)};

        for (int step = 1; step <= elapsedMinutes; ++step) {
            dialog->ClientCanvas().Clear();
            dialog->Tick();

            const int shown = start + step;
            const int hour = shown / 60;
            const int minute = shown % 60;
            QCOMPARE(AnimTime(*dialog), QStringLiteral("%1:%2").arg(hour).arg(minute));
            QCOMPARE(dialog->m_nStage, int(step < elapsedMinutes ? StageAnimating : StageAnswer));
            QCOMPARE(dialog->m_nTicks, step);

            QCOMPARE(LeftRedTips(dialog->ClientCanvas()), startTips);
            const RightPanelPicture right = ReadRightPanel(dialog->ClientCanvas());
            QCOMPARE(right.panels, 1);
            QCOMPARE(right.redTips.size(), size_t(2));
            QCOMPARE(right.redTips[0],
                     HandTip(kRightCentreX, HourAngle(hour, minute), kHourHandLength));
            QCOMPARE(right.redTips[1], HandTip(kRightCentreX, minute * 60, kMinuteHandLength));
            QCOMPARE(right.pinkTips, std::vector<QPoint>{HandTip(kRightCentreX, startMinute * 60,
                                                                 kMinuteHandLength)});
            QCOMPARE(right.segments,
                     TraceSegments(startMinute * 60, (shown - start + startMinute) * 60));
        }
        QCOMPARE(AnimTime(*dialog), end);
        QCOMPARE(QStringLiteral("%1:%2").arg(dialog->m_nEndHour).arg(dialog->m_nEndMinute), end);

        dialog->ClientCanvas().Clear();
        for (int extra = 1; extra <= 3; ++extra) {
            dialog->Tick();
            QCOMPARE(dialog->m_nTicks, elapsedMinutes + extra);
        }
        QCOMPARE(AnimTime(*dialog), end);
        QCOMPARE(dialog->m_nStage, int(StageAnswer));
        QVERIFY(dialog->ClientCanvas().Items().empty());
    }

    // A start equal to the end never takes a step: the stage stays animating, ticks count.
    void equalStartAndEndOnlyCounts() {
        auto dialog = Animating(3, 20, 0, 0);
        QCOMPARE(dialog->m_nStage, int(StageAnimating));
        dialog->ClientCanvas().Clear();
        for (int tick = 1; tick <= 3; ++tick) {
            dialog->Tick();
            QCOMPARE(dialog->m_nTicks, tick);
            QCOMPARE(dialog->m_nStage, int(StageAnimating));
            QCOMPARE(AnimTime(*dialog), QString("3:20"));
        }
        QVERIFY(dialog->ClientCanvas().Items().empty());
    }

    // Only timer 1 counts and animates; any other id gets the default processing alone.
    void otherTimerIdDoesNothing_data() {
        QTest::addColumn<int>("timerId");
        QTest::newRow("0") << 0;
        QTest::newRow("2") << 2;
    }

    void otherTimerIdDoesNothing() {
        QFETCH(int, timerId);

        auto dialog = Animating(3, 10, 1, 0);
        dialog->Tick();
        const LessonState before = LessonState::Of(*dialog);
        const std::vector<DrawItem> drawn = dialog->ClientCanvas().Items();
        dialog->Tick(UINT_PTR(timerId));
        QCOMPARE(before.ChangesTo(LessonState::Of(*dialog)), QStringList());
        QVERIFY(dialog->ClientCanvas().Items() == drawn);
    }

    // Field 500 shows the count from the first tick, in every stage; step (1) keeps it.
    void counterShowsTicks() {
        auto dialog = CreateQuietLesson();
        QCOMPARE(FieldText(*dialog, IDC_TICK_COUNTER), QString("0"));
        for (int tick = 1; tick <= 3; ++tick) {
            dialog->Tick();
            QCOMPARE(dialog->m_nTicks, tick);
            QCOMPARE(FieldText(*dialog, IDC_TICK_COUNTER), QString::number(tick));
        }
        dialog->Click(IDC_STEP1_BEGIN);
        QCOMPARE(dialog->m_nTicks, 3);
        QCOMPARE(FieldText(*dialog, IDC_TICK_COUNTER), QString("3"));
        dialog->Tick();
        QCOMPARE(FieldText(*dialog, IDC_TICK_COUNTER), QString("4"));
    }

    // The lesson starts its real timer as it opens: timer 1, and no other. A precise one, since
    // the toolkit's default timer may come up to 5 % early and the hands would run fast.
    void tickTimerStartsWithTheLesson_data() {
        QTest::addColumn<int>("timerId");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<int>("periodMs");
        QTest::newRow("timer 1 every 383 ms, precise") << 1 << true << 383;
        QTest::newRow("no timer 0") << 0 << false << 0;
        QTest::newRow("no timer 2") << 2 << false << 0;
    }

    void tickTimerStartsWithTheLesson() {
        QFETCH(int, timerId);
        QFETCH(bool, runs);
        QFETCH(int, periodMs);

        auto dialog = CreateLessonDialog();
        const auto timer = static_cast<DialogWindow*>(dialog->GetSafeHwnd())
                               ->RunningTimer(static_cast<UINT_PTR>(timerId));
        QCOMPARE(timer.has_value(), runs);
        if (runs) {
            QCOMPARE(timer->interval, periodMs);
            QCOMPARE(timer->timerType, Qt::PreciseTimer);
        }
    }

    // The real timer keeps counting, and a running animation keeps moving, while a message
    // box waits for the child.
    void ticksGoOnWhileBoxIsOpen() {
        auto dialog = Animating(3, 10, 1, 0);
        dialog->SetTimer(kTickTimerId, kTickPeriodMs);
        const int ticks = dialog->m_nTicks;
        const int anim = dialog->m_nAnimHour * 60 + dialog->m_nAnimMinute;

        MessageBoxRecorder boxes;
        boxes.SetBeforeClose([](QMessageBox&) { QTest::qWait(900); });
        dialog->Click(IDC_STEP4_WHAT_HAPPENS);
        dialog->KillTimer(kTickTimerId);

        QCOMPARE(boxes.Texts(), QStringList{"ざんねんでした！！"});
        const int handled = dialog->m_nTicks - ticks;
        QVERIFY2(handled >= 1, "no tick arrived while the box was open");
        QCOMPARE(FieldText(*dialog, IDC_TICK_COUNTER), QString::number(dialog->m_nTicks));
        QCOMPARE(dialog->m_nAnimHour * 60 + dialog->m_nAnimMinute, anim + handled);
    }
};

QTEST_MAIN(LessonAnimationTest)
#include "tst_lesson_animation.moc"
