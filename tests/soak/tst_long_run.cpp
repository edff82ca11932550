#include "lesson/LessonStage.h"
#include "res/resource.h"
#include "support/LessonDialogProbe.h"
#include "support/MessageBoxRecorder.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// A day of the 383 ms timer.
constexpr int kTicksPerDay = 225000;
// An animation restarts this often; every fifth restart begins a new lesson first.
constexpr int kTicksPerRestart = 9000;
constexpr int kRestartsPerLesson = 5;
// The loop runs once per this many ticks, as a busy toolkit merges repaints.
constexpr int kTicksPerFrame = 64;
// The first lesson's restarts warm up caches, fonts and allocator pools.
constexpr int kWarmUpTicks = kRestartsPerLesson * kTicksPerRestart;

// Start 11:59 and elapsed 11:59: the longest animation the keys allow (719 steps).
constexpr int kLongestAnimation = 719;

qint64 ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    const QRegularExpressionMatch match = rss.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

void SolveLongestProblem(LessonDialogProbe& dialog) {
    for (const int id :
         {IDC_STEP1_BEGIN, IDC_SOLVE_END, IDC_INPUT_START, IDC_HOUR_11, IDC_MINUTE_59,
          IDC_INPUT_ELAPSED, IDC_HOUR_11, IDC_MINUTE_59, IDC_STEP2_DRAW_HANDS}) {
        dialog.Click(id);
    }
}

}  // namespace

class LongRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // A day of ticks with animations restarted now and then: every tick is counted and the
    // display list does not grow. Resident memory is reported here and judged by the memory
    // benchmark; the sanitizer build's leak checker watches this run for what it keeps.
    void aDayOfTicksCountsEveryTickAndHoldsItsSize() {
        MessageBoxRecorder boxes;
        auto dialog = std::make_unique<LessonDialogProbe>();
        dialog->Create();
        dialog->KillTimer(1);
        SolveLongestProblem(*dialog);
        QCOMPARE(dialog->m_nStage, int{StageAnswer});

        qint64 warmRss = -1;
        std::size_t warmListLength = 0;
        std::size_t listLength = 0;
        int finished = 0;
        for (int tick = 0; tick < kTicksPerDay; ++tick) {
            if (tick % kTicksPerRestart == 0) {
                if ((tick / kTicksPerRestart) % kRestartsPerLesson == kRestartsPerLesson - 1) {
                    SolveLongestProblem(*dialog);
                }
                dialog->Click(IDC_STEP3_MOVE_HANDS);
                QCOMPARE(dialog->m_nStage, int{StageAnimating});
            }
            dialog->Tick();
            if (tick % kTicksPerRestart == kLongestAnimation - 1) {
                // The last step has just shown the end time.
                QCOMPARE(dialog->m_nStage, int{StageAnswer});
                QCOMPARE(dialog->m_nAnimHour, dialog->m_nEndHour);
                QCOMPARE(dialog->m_nAnimMinute, dialog->m_nEndMinute);
                listLength = dialog->ClientCanvas().Items().size();
                ++finished;
            }
            if (tick % kTicksPerFrame == 0) {
                QCoreApplication::processEvents();
            }
            if (tick == kWarmUpTicks) {
                warmRss = ResidentKiB();
                warmListLength = listLength;
            }
        }
        QCoreApplication::processEvents();
        const qint64 endRss = ResidentKiB();

        QCOMPARE(dialog->m_nTicks, kTicksPerDay);
        QCOMPARE(QString::fromUtf8(dialog->GetDlgItemText(IDC_TICK_COUNTER).GetString()),
                 QString::number(kTicksPerDay));
        QCOMPARE(finished, (kTicksPerDay + kTicksPerRestart - 1) / kTicksPerRestart);
        QVERIFY(boxes.Boxes().empty());
        QVERIFY(warmListLength > 0);
        QCOMPARE(listLength, warmListLength);
        qInfo(
            "%d ticks, %d animations finished, display list %zu items; VmRSS %lld KiB after "
            "warm-up, %lld KiB at the end",
            kTicksPerDay, finished, listLength, warmRss, endRss);
    }
};

QTEST_MAIN(LongRunTest)
#include "tst_long_run.moc"
