#include "lesson/LessonConstants.h"
#include "support/DialogFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <thread>

class TickMergingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A handler that keeps the thread busy for ten periods of the real timer is followed by
    // one tick, not by the ten that fell due meanwhile.
    void ticksThatFallDueWhileBusyAreMerged() {
        constexpr int kBusyPeriods = 10;
        // Shorter than a period, so the next regular tick cannot fall inside it.
        constexpr qint64 kWindowMs = 300;
        static_assert(kWindowMs < kTickPeriodMs * 95 / 100, "a coarse timer may fire 5% early");

        const auto dialog = CreateLessonDialog();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->m_nTicks >= 1, 10 * kTickPeriodMs);

        int ticksBefore = -1;
        int ticksAtResume = -1;
        QElapsedTimer sinceResume;
        QTimer::singleShot(0, dialog->GetSafeHwnd(), [&] {
            ticksBefore = dialog->m_nTicks;
            std::this_thread::sleep_for(kBusyPeriods * std::chrono::milliseconds(kTickPeriodMs));
            ticksAtResume = dialog->m_nTicks;
            sinceResume.start();
        });
        while (ticksAtResume < 0) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        int ticksInWindow = 0;
        while (sinceResume.elapsed() < kWindowMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (sinceResume.elapsed() < kWindowMs) {
                ticksInWindow = dialog->m_nTicks - ticksAtResume;
            }
            QTest::qSleep(2);
        }

        QCOMPARE(ticksAtResume, ticksBefore);
        QCOMPARE(ticksInWindow, 1);
    }

    // The n-th tick comes no sooner than n periods after the timer was set: the hands never
    // run fast.
    void ticksNeverComeEarly_data() {
        QTest::addColumn<int>("ticks");
        QTest::newRow("first tick") << 1;
        QTest::newRow("ten ticks") << 10;
    }

    void ticksNeverComeEarly() {
        QFETCH(int, ticks);
        const auto dialog = CreateLessonDialog();
        QElapsedTimer sinceSet;
        sinceSet.start();
        dialog->SetTimer(kTickTimerId, kTickPeriodMs);  // starts the period afresh
        const int ticksBefore = dialog->m_nTicks;
        for (int tick = 1; tick <= ticks; ++tick) {
            while (dialog->m_nTicks - ticksBefore < tick) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            const qint64 earliestNs = qint64{tick} * kTickPeriodMs * 1000000;
            QVERIFY2(sinceSet.nsecsElapsed() >= earliestNs,
                     qPrintable(QStringLiteral("tick %1 came after %2 ms")
                                    .arg(tick)
                                    .arg(sinceSet.nsecsElapsed() / 1e6)));
        }
    }
};

QTEST_MAIN(TickMergingTest)
#include "tst_tick_merging.moc"
