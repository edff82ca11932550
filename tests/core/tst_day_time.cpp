#include "core/DayTime.h"
#include "core/TimeUnits.h"

#include <QObject>
#include <QTest>

// The whole day beside the dial: 午前 and 午後, noon and midnight, and the minutes between two
// times of day across either.
class DayTimeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Keyed half, hour and minute into the minute of the day, and written back as a child reads it.
    void keyedAndWritten_data() {
        QTest::addColumn<bool>("afternoon");
        QTest::addColumn<int>("dialHour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("minuteOfDay");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight") << false << 0 << 0 << 0 << "午前0時";
        QTest::newRow("just after midnight") << false << 0 << 5 << 5 << "午前0時5分";
        QTest::newRow("morning") << false << 10 << 25 << 625 << "午前10時25分";
        QTest::newRow("last minute before noon") << false << 11 << 59 << 719 << "午前11時59分";
        QTest::newRow("noon is afternoon's hour 0") << true << 0 << 0 << 720 << "午後0時";
        QTest::newRow("afternoon") << true << 1 << 15 << 795 << "午後1時15分";
        QTest::newRow("last minute of the day") << true << 11 << 59 << 1439 << "午後11時59分";
    }
    void keyedAndWritten() {
        QFETCH(bool, afternoon);
        QFETCH(int, dialHour);
        QFETCH(int, minute);
        QFETCH(int, minuteOfDay);
        QFETCH(QString, text);
        const DayHalf half = afternoon ? DayHalf::Afternoon : DayHalf::Morning;
        QCOMPARE(MinuteOfDay(half, dialHour, minute), minuteOfDay);
        QCOMPARE(HalfOf(minuteOfDay), half);
        QCOMPARE(DialHourOf(minuteOfDay), dialHour);
        QCOMPARE(MinuteOf(minuteOfDay), minute);
        QCOMPARE(QString::fromStdString(DayTimeText(minuteOfDay)), text);
    }

    // Forward from the start to the end, both directions across noon and midnight.
    void minutesBetween_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("minutes");
        QTest::newRow("午前10時25分 to 午後1時15分") << 625 << 795 << 170;
        QTest::newRow("午前11時 to 午後1時 is 2 hours") << 660 << 780 << 120;
        QTest::newRow("午後10時 to 午前2時 across midnight") << 1320 << 120 << 240;
        QTest::newRow("午後11時59分 to 午前0時") << 1439 << 0 << 1;
        QTest::newRow("noon to noon is no time") << 720 << 720 << 0;
        QTest::newRow("one minute short of a day") << 720 << 719 << 1439;
    }
    void minutesBetween() {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, minutes);
        QCOMPARE(MinutesFromTo(start, end), minutes);
        QCOMPARE(MinuteOfDay(start + minutes), end);
    }

    // A day wraps both ways, so a start less the elapsed time before midnight lands in the evening.
    void wrapsRoundTheDay_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("minuteOfDay");
        QTest::newRow("one minute before midnight") << -1 << 1439;
        QTest::newRow("a day and an hour") << kMinutesPerDay + 60 << 60;
        QTest::newRow("two days back") << -2 * kMinutesPerDay << 0;
    }
    void wrapsRoundTheDay() {
        QFETCH(int, minutes);
        QFETCH(int, minuteOfDay);
        QCOMPARE(MinuteOfDay(minutes), minuteOfDay);
    }

    void splitsMinutesIntoHours_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::newRow("80分") << 80 << 1 << 20;
        QTest::newRow("60分") << 60 << 1 << 0;
        QTest::newRow("59分") << 59 << 0 << 59;
        QTest::newRow("0分") << 0 << 0 << 0;
    }
    void splitsMinutesIntoHours() {
        QFETCH(int, total);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QCOMPARE(SplitMinutes(total), (HoursAndMinutes{hours, minutes}));
    }
};

QTEST_APPLESS_MAIN(DayTimeTest)
#include "tst_day_time.moc"
