/*
 * Checks the Japanese wording of clock times and durations, calling the two text functions
 * directly with hours and minutes.
 */
#include "lesson/TimeText.h"

#include <QObject>
#include <QTest>

class PracticeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void timeTexts_data() {
        // Chooses the function under test: true for DurationText, false for TimeOfDayText.
        QTest::addColumn<bool>("duration");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");

        QTest::newRow("time of day with minutes") << false << 3 << 40 << "3時40分";
        QTest::newRow("time of day on the hour") << false << 10 << 0 << "10時";
        QTest::newRow("time of day at zero hour") << false << 0 << 5 << "0時5分";
        // 14 is shown as 14 - 12 = 2, whereas a duration of 13 hours below keeps its 13.
        QTest::newRow("time of day on the next turn by its dial hour")
            << false << 14 << 15 << "2時15分";
        QTest::newRow("twelve o'clock on the next turn is zero") << false << 12 << 0 << "0時";
        QTest::newRow("duration of hours and minutes") << true << 1 << 15 << "1時間15分";
        QTest::newRow("duration of whole hours") << true << 1 << 0 << "1時間";
        QTest::newRow("duration of minutes only") << true << 0 << 15 << "15分";
        // A zero part is dropped from a duration, but when both are zero the minutes stay, so the
        // text is never empty.
        QTest::newRow("duration of nothing") << true << 0 << 0 << "0分";
        QTest::newRow("duration of many hours is not a dial hour")
            << true << 13 << 5 << "13時間5分";
    }

    void timeTexts() {
        QFETCH(bool, duration);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(QString, text);

        const std::string written =
            duration ? DurationText(hours, minutes) : TimeOfDayText(hours, minutes);
        QCOMPARE(QString::fromStdString(written), text);
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(PracticeTest)
#include "tst_practice.moc"
