/*
 * Checks practice problems about times of day and lengths of time, from how they are dealt to the
 * words a child reads about an answer. Small builders make problems by hand, and the table tests
 * pass them to RightAnswer, JudgeAnswer, VerdictText and MissingAnswerText to compare with fixed
 * results. The other tests draw from PracticeDeck with fixed seeds and check the rules that each
 * problem keeps, then what a deck or the whole run must have contained. LessonTimes is the shared
 * carrier: its six fields are start, end and elapsed time, but lengths and questions about the
 * half of the day use them in their own way.
 */
#include "core/DayEvents.h"
#include "core/DayTime.h"
#include "core/PracticeJudge.h"
#include "core/PracticeProblem.h"
#include "core/PracticeScore.h"
#include "core/RecordKeys.h"
#include "core/TimeSolver.h"
#include "core/TimeUnits.h"
#include "support/PracticeDescribe.h"

#include <QObject>
#include <QSet>
#include <QTest>

#include <cstdint>
#include <optional>

// Needed for PracticeVerdict and PracticeProblem to serve as column types in the tables below.
Q_DECLARE_METATYPE(PracticeVerdict)
Q_DECLARE_METATYPE(PracticeProblem)

namespace {

// Seeds run from 0 up to this number, so the same decks are asked for on each run. Several tests
// require rare cases to turn up, such as the longest elapsed time, and lowering either count could
// leave them undealt.
constexpr int kDecks = 100;
constexpr int kProblemsPerDeck = 50;
// Stands for "no half given" in the int columns, so it must differ from the numeric value of both
// halves.
constexpr int kNoHalf = -1;

// Minutes are not limited to 59, so it also totals lengths like 1 hour 70, which gives 130.
int Minutes(int hours, int minutes) {
    return hours * kMinutesPerHour + minutes;
}

// "h:mm" as minutes.
int MinutesOf(const QString& text) {
    // The text must hold a colon, as parts[1] is read unchecked. "10:25" gives 625, and a part
    // that is not a number counts as 0.
    const QStringList parts = text.split(u':');
    return Minutes(parts[0].toInt(), parts[1].toInt());
}

std::optional<DayHalf> HalfFrom(int half) {
    // Turns the int from a table row back into the optional an answer carries. Apart from kNoHalf,
    // the value is cast unchecked, so rows must use int(DayHalf::...).
    return half == kNoHalf ? std::nullopt : std::optional(static_cast<DayHalf>(half));
}

// A time found across the day: the start "h:mm" on the dial in `half`, and the elapsed time,
// the end as the lesson's solver adds it on.
PracticeProblem Across(TimeQuantity unknown, DayHalf half, const QString& start,
                       const QString& elapsed) {
    LessonTimes t;
    t.startHour = MinutesOf(start) / kMinutesPerHour;
    t.startMinute = MinutesOf(start) % kMinutesPerHour;
    t.elapsedHours = MinutesOf(elapsed) / kMinutesPerHour;
    t.elapsedMinutes = MinutesOf(elapsed) % kMinutesPerHour;
    // The end is filled in whatever the unknown is, because judging needs the full times. "10:25"
    // and "2:50" give 1:15 past noon, and `half` describes the start alone.
    SolveEnd(t);
    return {unknown, t, PracticeKind::Find, half};
}

// The lengths stand in the start's fields, the second to add in the end's; the answer is the
// elapsed time, in minutes alone for a length turned into minutes.
PracticeProblem ToHoursAndMinutes(int minutes) {
    // 80 becomes {1, 20, 0, 0, 1, 20}: the question's length in the start fields and the answer,
    // split at 60, in the elapsed fields.
    const HoursAndMinutes length = SplitMinutes(minutes);
    return {QuantityElapsed,
            {length.hours, length.minutes, 0, 0, length.hours, length.minutes},
            PracticeKind::ToHoursAndMinutes};
}

// 1 hour 15 becomes {1, 15, 0, 0, 0, 75}. The elapsed hours stay 0 and the elapsed minutes pass
// 59, so code reading these fields must not assume minutes below 60.
PracticeProblem ToMinutes(int hours, int minutes) {
    return {QuantityElapsed,
            {hours, minutes, 0, 0, 0, Minutes(hours, minutes)},
            PracticeKind::ToMinutes};
}

PracticeProblem Add(const QString& first, const QString& second) {
    const HoursAndMinutes a = SplitMinutes(MinutesOf(first));
    const HoursAndMinutes b = SplitMinutes(MinutesOf(second));
    // The sum is taken in whole minutes and split afterwards, which does the carry: 80 + 50 = 130
    // becomes 2 hours 10. Adding field by field would leave 1 hour 70.
    const HoursAndMinutes sum = SplitMinutes(MinutesOf(first) + MinutesOf(second));
    return {QuantityElapsed,
            {a.hours, a.minutes, b.hours, b.minutes, sum.hours, sum.minutes},
            PracticeKind::AddLengths};
}

// Start and end are the same dial time and the elapsed time is 0. For 19:00 the fields say 7:00
// twice, and only the half tells it from the morning.
PracticeProblem WhichHalf(int minuteOfDay) {
    const int hour = DialHourOf(minuteOfDay);
    const int minute = MinuteOf(minuteOfDay);
    return {QuantityStart,
            {hour, minute, hour, minute, 0, 0},
            PracticeKind::WhichHalf,
            HalfOf(minuteOfDay)};
}

// What a child reads: kana, digits and punctuation, and of the kanji only 時, 分, 時間, 入力,
// 午前, 午後 and 正午.
bool IsChildText(const QString& text) {
    // An allow-list: one kanji outside it makes the text fail, so new wording needs either kana or
    // a deliberate addition here.
    static const QString kKanji = QStringLiteral("時分間入力午前後正");
    static const QString kMarks = QStringLiteral("、。！？「」…ー() 　\n");
    for (const QChar c : text) {
        const bool kana = (c >= u'\u3041' && c <= u'\u309F') || (c >= u'\u30A0' && c <= u'\u30FF');
        // Latin letters and marks not listed are refused as well. Digits are accepted in the wide
        // sense of QChar::isDigit, which includes full-width ones, and an empty text passes.
        if (!kana && !c.isDigit() && !kKanji.contains(c) && !kMarks.contains(c)) {
            return false;
        }
    }
    return true;
}

// fromStdString reads the bytes as UTF-8, so the Japanese texts compare as characters and print
// legibly when a row fails.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

char* toString(const PracticeVerdict& verdict) {
    // The std::string supplies the terminating zero that qstrdup needs, and it lives until the
    // copy is made. Qt Test deletes the copy.
    return qstrdup(std::string(VerdictKey(verdict)).c_str());
}

// With this overload a failed QCOMPARE on a problem shows its description instead of no value at
// all.
char* toString(const PracticeProblem& problem) {
    return qstrdup(DescribeProblem(problem).toUtf8().constData());
}

class DayPracticeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A problem's start and end over the whole day, across noon and midnight both ways: the end
    // counted on from the start, and the start asked for from the end.
    void timesOfTheDay_data() {
        QTest::addColumn<int>("half");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("elapsed");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("endText");

        const int morning = int(DayHalf::Morning);
        const int afternoon = int(DayHalf::Afternoon);
        // 10:25 + 2:50 is 13:15, told as 午後1時15分. The half replaces the hours past twelve.
        QTest::newRow("morning to afternoon across noon") << morning << "10:25"
                                                          << "2:50"
                                                          << "午前10時25分"
                                                          << "午後1時15分";
        // Noon already belongs to the afternoon as its hour 0, and minutes of 0 are left out of
        // the text. Midnight below is the same for the morning.
        QTest::newRow("reaching noon") << morning << "11:00"
                                       << "1:00"
                                       << "午前11時"
                                       << "午後0時";
        QTest::newRow("from noon") << afternoon << "0:00"
                                   << "0:30"
                                   << "午後0時"
                                   << "午後0時30分";
        // 22:45 + 2:30 is 25:15, which has to wrap to 1:15 of the next day and change the half
        // back to morning.
        QTest::newRow("afternoon to the next morning across midnight") << afternoon << "10:45"
                                                                       << "2:30"
                                                                       << "午後10時45分"
                                                                       << "午前1時15分";
        QTest::newRow("reaching midnight") << afternoon << "11:00"
                                           << "1:00"
                                           << "午後11時"
                                           << "午前0時";
        QTest::newRow("the longest, from midnight") << morning << "0:00"
                                                    << "11:59"
                                                    << "午前0時"
                                                    << "午前11時59分";
        QTest::newRow("within the afternoon") << afternoon << "1:05"
                                              << "3:10"
                                              << "午後1時5分"
                                              << "午後4時15分";
    }

    void timesOfTheDay() {
        QFETCH(int, half);
        QFETCH(QString, start);
        QFETCH(QString, elapsed);
        QFETCH(QString, startText);
        QFETCH(QString, endText);

        const PracticeProblem forward =
            Across(QuantityEnd, static_cast<DayHalf>(half), start, elapsed);
        // The half given to Across is what makes this a problem told by the time of day. The
        // checks below depend on it.
        QVERIFY(TellsDayHalf(forward));
        QCOMPARE(Text(DayTimeText(StartOfDay(forward))), startText);
        QCOMPARE(Text(DayTimeText(EndOfDay(forward))), endText);
        const PracticeAnswer end = RightAnswer(forward);
        // QVERIFY leaves the test when it fails, so the optional is not dereferenced empty in the
        // next line.
        QVERIFY(end.half.has_value());
        // Half, hour and minute of the answer are put together again, so a right dial time with
        // the wrong half fails here too.
        QCOMPARE(Text(DayTimeText(MinuteOfDay(*end.half, end.hour, end.minute))), endText);

        // Only the unknown changes. The times and the start's half stay, so the answer moves from
        // the end to the start without solving anything again.
        PracticeProblem backward = forward;
        backward.unknown = QuantityStart;
        const PracticeAnswer begin = RightAnswer(backward);
        QVERIFY(begin.half.has_value());
        QCOMPARE(Text(DayTimeText(MinuteOfDay(*begin.half, begin.hour, begin.minute))), startText);
        // The end can be the smaller number: from 22:45 (1365) to 1:15 (75) must give 150, not a
        // negative difference.
        QCOMPARE(MinutesFromTo(StartOfDay(backward), EndOfDay(backward)), MinutesOf(elapsed));

        PracticeProblem elapsedAsked = forward;
        elapsedAsked.unknown = QuantityElapsed;
        // An elapsed time is a length, so its answer has no half even when the problem's times do.
        QCOMPARE(RightAnswer(elapsedAsked).half, std::nullopt);
    }

    // Without 午前 or 午後 a problem is on the dial as before, and its times start the day.
    void dialProblemTellsNoHalf() {
        // 9:27 and 8:59 later make 18:26. The problem gives no half, so the answer is the dial's
        // 6:26 without one, although EndOfDay still counts on from 0:00 and tells an afternoon
        // time.
        const PracticeProblem problem{QuantityEnd, {9, 27, 18, 26, 8, 59}};
        QVERIFY(!TellsDayHalf(problem));
        // The extra parentheses keep the comma inside the braces from being read by the macro as
        // another argument.
        QCOMPARE(RightAnswer(problem), (PracticeAnswer{6, 26}));
        QCOMPARE(Text(DayTimeText(EndOfDay(problem))), QStringLiteral("午後6時26分"));
    }

    void prompts_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("inMinutesOnly");

        QTest::newRow("minutes into hours and minutes")
            << ToHoursAndMinutes(80) << "80分は なん時間なん分？" << false;
        QTest::newRow("hours and minutes into minutes")
            << ToMinutes(1, 15) << "1時間15分は なん分？" << true;
        // Zero minutes are left out of the question, which says 2時間 and not 2時間0分.
        QTest::newRow("whole hours into minutes") << ToMinutes(2, 0) << "2時間は なん分？" << true;
        QTest::newRow("two lengths added")
            << Add("1:20", "0:50") << "1時間20分と 50分で なん時間なん分？" << false;
        QTest::newRow("morning") << WhichHalf(Minutes(7, 0)) << "あさ 7時は 午前かな、午後かな？"
                                 << false;
        QTest::newRow("evening") << WhichHalf(Minutes(20, 0)) << "よる 8時は 午前かな、午後かな？"
                                 << false;
        QTest::newRow("after lunch")
            << WhichHalf(Minutes(13, 0)) << "ひる 1時は 午前かな、午後かな？" << false;
        // The prompt says 12時, as a clock face shows it, while DayTimeText calls the same hour
        // 午後0時. The dial hour behind it is 0, so the prompt has to treat that hour specially.
        QTest::newRow("noon as the clock is read")
            << WhichHalf(Minutes(12, 30)) << "ひる 12時30分は 午前かな、午後かな？" << false;
        QTest::newRow("midnight as the clock is read")
            << WhichHalf(Minutes(0, 10)) << "よなか 12時10分は 午前かな、午後かな？" << false;
        // The day's halves do not alter the prompt of a Find problem. It still asks for the end in
        // the lesson's words.
        QTest::newRow("a time found across noon keeps its words")
            << Across(QuantityEnd, DayHalf::Morning, "10:25", "2:50")
            << "おわりの 時こくを もとめよう。" << false;
    }

    void prompts() {
        QFETCH(PracticeProblem, problem);
        QFETCH(QString, prompt);
        QFETCH(bool, inMinutesOnly);
        QCOMPARE(Text(PracticePrompt(problem)), prompt);
        QCOMPARE(AnswersInMinutesOnly(problem), inMinutesOnly);
    }

    // Every new hint with the answer that provokes it, the right answers, and what is judged as
    // before once the half of the day is right.
    void judgesTheDayAndLengths_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("half");
        QTest::addColumn<PracticeVerdict>("verdict");

        const int am = int(DayHalf::Morning);
        const int pm = int(DayHalf::Afternoon);
        const PracticeProblem eighty = ToHoursAndMinutes(80);
        QTest::newRow("80 minutes: right")
            << eighty << 1 << 20 << kNoHalf << PracticeVerdict::Right;
        // Counting an hour as 100 minutes, 80 does not fill one and is left as 0 hours 80. In the
        // next row 130 - 100 = 30 gives 1 hour 30.
        QTest::newRow("80 minutes as 0 hours 80")
            << eighty << 0 << 80 << kNoHalf << PracticeVerdict::HundredMinutesHint;
        QTest::newRow("130 minutes as 1 hour 30")
            << ToHoursAndMinutes(130) << 1 << 30 << kNoHalf << PracticeVerdict::HundredMinutesHint;
        // Three plain fallbacks follow: hours right asks about the minutes, minutes right about
        // the hours, and neither gives the general hint.
        QTest::newRow("80 minutes: the hours right")
            << eighty << 1 << 10 << kNoHalf << PracticeVerdict::MinutesHint;
        QTest::newRow("80 minutes: the minutes right")
            << eighty << 2 << 20 << kNoHalf << PracticeVerdict::HoursHint;
        QTest::newRow("80 minutes: nothing right")
            << eighty << 3 << 5 << kNoHalf << PracticeVerdict::HandsHint;

        const PracticeProblem hourTwenty = ToMinutes(1, 20);
        QTest::newRow("1 hour 20 into minutes: right")
            << hourTwenty << 0 << 80 << kNoHalf << PracticeVerdict::Right;
        // 100 + 20 = 120 is the same mistake in the other direction. 70 in the next row fits no
        // known mistake.
        QTest::newRow("1 hour 20 as 120 minutes")
            << hourTwenty << 0 << 120 << kNoHalf << PracticeVerdict::HundredMinutesHint;
        QTest::newRow("1 hour 20 into minutes: wrong")
            << hourTwenty << 0 << 70 << kNoHalf << PracticeVerdict::HandsHint;

        const PracticeProblem carrying = Add("1:20", "0:50");
        QTest::newRow("added with a carry: right")
            << carrying << 2 << 10 << kNoHalf << PracticeVerdict::Right;
        // 20 + 50 = 70 is a correct sum without the carry, so it gets a hint of its own. In the
        // next row 1 hour 10 has the minutes right and is judged as a matter of hours.
        QTest::newRow("added, 70 minutes left uncarried")
            << carrying << 1 << 70 << kNoHalf << PracticeVerdict::UncarriedLengthsHint;
        QTest::newRow("added, the carried hour forgotten")
            << carrying << 1 << 10 << kNoHalf << PracticeVerdict::HoursHint;
        QTest::newRow("added, the minutes wrong")
            << carrying << 2 << 20 << kNoHalf << PracticeVerdict::MinutesHint;
        // Without a carry, the sum field by field, 1 hour 30, is also the right answer, so Right
        // must win over the hint about leaving 70 uncarried.
        QTest::newRow("added without a carry: no carry to leave")
            << Add("1:10", "0:20") << 1 << 30 << kNoHalf << PracticeVerdict::Right;

        const PracticeProblem morning = WhichHalf(Minutes(7, 0));
        // The answer's hour and minute are 0 although the time is 7:00. For this kind only the
        // half is judged.
        QTest::newRow("morning: right") << morning << 0 << 0 << am << PracticeVerdict::Right;
        QTest::newRow("morning said afternoon")
            << morning << 0 << 0 << pm << PracticeVerdict::DayHalfSwappedHint;
        QTest::newRow("noon is afternoon")
            << WhichHalf(Minutes(12, 0)) << 0 << 0 << pm << PracticeVerdict::Right;
        QTest::newRow("midnight is morning")
            << WhichHalf(Minutes(0, 0)) << 0 << 0 << am << PracticeVerdict::Right;

        // 11:30 + 1:00 is 12:30, which the answer writes as hour 0, minute 30 of the afternoon.
        const PracticeProblem pastNoon = Across(QuantityEnd, DayHalf::Morning, "11:30", "1:00");
        QTest::newRow("end past noon: right")
            << pastNoon << 0 << 30 << pm << PracticeVerdict::Right;
        QTest::newRow("end past noon said morning")
            << pastNoon << 0 << 30 << am << PracticeVerdict::DayHalfSwappedHint;
        // A half left out counts like the wrong half, not as an answer without fault.
        QTest::newRow("end past noon without its half")
            << pastNoon << 0 << 30 << kNoHalf << PracticeVerdict::DayHalfSwappedHint;
        // The right end is 0:10 in the afternoon. The answer keeps the start's hour 11, and with
        // the half right the older hint about the carry must still come through.
        QTest::newRow("end past noon, the hour not carried")
            << Across(QuantityEnd, DayHalf::Morning, "11:40", "0:30") << 11 << 10 << pm
            << PracticeVerdict::CarryHint;
        // The start is 22:45, so asking backwards over midnight gives the afternoon, though the
        // end lies in the next morning.
        QTest::newRow("start before midnight said afternoon: right")
            << Across(QuantityStart, DayHalf::Afternoon, "10:45", "2:30") << 10 << 45 << pm
            << PracticeVerdict::Right;
        QTest::newRow("start before midnight said morning")
            << Across(QuantityStart, DayHalf::Afternoon, "10:45", "2:30") << 10 << 45 << am
            << PracticeVerdict::DayHalfSwappedHint;

        const PracticeProblem elevenToOne =
            Across(QuantityElapsed, DayHalf::Morning, "11:00", "2:00");
        QTest::newRow("11 to 1 across noon: right")
            << elevenToOne << 2 << 0 << kNoHalf << PracticeVerdict::Right;
        // 11 - 1 = 10 is the difference of the numbers on the dial, taken without regard to noon.
        // The right answer is 2 hours.
        QTest::newRow("11 to 1 across noon as 10 hours")
            << elevenToOne << 10 << 0 << kNoHalf << PracticeVerdict::ClockNumberDifferenceHint;
        // From 10:25 to 1:15 is 2 hours 50. Wrong answers to it can look alike, so the rows keep
        // the hints apart: 10:25 - 1:15 gives 9:10, and 10 - 1 with the right minutes gives 9:50.
        const PracticeProblem tenToOne = Across(QuantityElapsed, DayHalf::Morning, "10:25", "2:50");
        QTest::newRow("10:25 to 1:15 as 9 hours 10")
            << tenToOne << 9 << 10 << kNoHalf << PracticeVerdict::ClockNumberDifferenceHint;
        QTest::newRow("10:25 to 1:15, the hours as 10 less 1")
            << tenToOne << 9 << 50 << kNoHalf << PracticeVerdict::ClockNumberDifferenceHint;
        // 1:15 is the end's own dial time, so the child has given a time where a length was asked
        // for.
        QTest::newRow("10:25 to 1:15 answered with the end")
            << tenToOne << 1 << 15 << kNoHalf << PracticeVerdict::ElapsedIsATimeHint;
        // 25 - 15 = 10 takes the smaller minutes from the larger whichever comes first. With the
        // hours right at 2, that is told apart from 2:40 in the next row, where the minutes fit no
        // known mistake.
        QTest::newRow("10:25 to 1:15, the minutes taken the wrong way round")
            << tenToOne << 2 << 10 << kNoHalf << PracticeVerdict::BorrowHint;
        QTest::newRow("10:25 to 1:15, the hours right")
            << tenToOne << 2 << 40 << kNoHalf << PracticeVerdict::MinutesHint;
        // 22:00 to 2:00 is 4 hours, and 10 - 2 = 8 is the same mistake over midnight.
        QTest::newRow("10 to 2 across midnight as 8 hours")
            << Across(QuantityElapsed, DayHalf::Afternoon, "10:00", "4:00") << 8 << 0 << kNoHalf
            << PracticeVerdict::ClockNumberDifferenceHint;
        // On the dial alone the same answer stays what it was.
        QTest::newRow("11 to 1 on the dial as 10 hours")
            << PracticeProblem{QuantityElapsed, {11, 0, 13, 0, 2, 0}} << 10 << 0 << kNoHalf
            << PracticeVerdict::HoursHint;
    }

    void judgesTheDayAndLengths() {
        QFETCH(PracticeProblem, problem);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, half);
        QFETCH(PracticeVerdict, verdict);
        // The half is turned back into an optional here, so one table can hold answers with and
        // without one.
        QCOMPARE(JudgeAnswer(problem, {hour, minute, HalfFrom(half)}), verdict);
    }

    void verdictTexts_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("half");
        QTest::addColumn<QString>("text");

        // The same closing explanation is expected for a half chosen alone and for a time given in
        // the wrong half.
        const QString halves =
            "よなかの 12時から 正午までが 午前、正午から よなかの 12時までが "
            "午後だよ。";
        // The near-miss opening おしい goes with an answer that is right but for one slip, here 1:70
        // for 2:10. The next row, 120 for 80, has no such opening.
        QTest::newRow("uncarried minutes are a near miss")
            << Add("1:20", "0:50") << 1 << 70 << kNoHalf
            << "おしい！ こたえは 2時間10分。きみのこたえは 1時間70分。\n"
               "分が 60を こえたら、60分を 1時間に しよう。";
        QTest::newRow("an hour as 100 minutes")
            << ToMinutes(1, 20) << 0 << 120 << kNoHalf
            << "こたえは 80分。きみのこたえは 120分。\n1時間は 60分だよ。100分では ないよ。";
        // The + is applied before <<, so the row receives one joined text. Only the half was asked
        // for, so only the half is told, and it is not called a near miss.
        QTest::newRow("the half alone swapped")
            << WhichHalf(Minutes(19, 0)) << 0 << 0 << int(DayHalf::Morning)
            << "こたえは 午後。きみのこたえは 午前。\n" + halves;
        QTest::newRow("a right time in the wrong half is a near miss")
            << Across(QuantityEnd, DayHalf::Morning, "11:30", "1:00") << 0 << 30
            << int(DayHalf::Morning)
            << "おしい！ こたえは 午後0時30分。きみのこたえは 午前0時30分。\n" + halves;
        // One verdict has two texts: this crossing is explained through noon, and the next row's
        // through midnight.
        QTest::newRow("clock numbers taken apart across noon")
            << Across(QuantityElapsed, DayHalf::Morning, "11:00", "2:00") << 10 << 0 << kNoHalf
            << "こたえは 2時間。きみのこたえは 10時間。\n"
               "正午までの 時間と、正午からの 時間を たそう。";
        QTest::newRow("clock numbers taken apart across midnight")
            << Across(QuantityElapsed, DayHalf::Afternoon, "10:00", "4:00") << 8 << 0 << kNoHalf
            << "こたえは 4時間。きみのこたえは 8時間。\n"
               "よなかの 12時までの 時間と、よなかの 12時からの 時間を たそう。";
        // The general hint speaks of groups of 60 minutes here, since a length has no hands to
        // look at.
        QTest::newRow("a length all wrong")
            << ToHoursAndMinutes(80) << 3 << 5 << kNoHalf
            << "こたえは 1時間20分。きみのこたえは 3時間5分。\n1時間は 60分。60分ずつ かぞえよう。";
    }

    void verdictTexts() {
        QFETCH(PracticeProblem, problem);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, half);
        QFETCH(QString, text);
        const PracticeAnswer answer{hour, minute, HalfFrom(half)};
        // The verdict is worked out, not given in the table, so a change in judging can make a row
        // fail here even when the wording is untouched.
        QCOMPARE(Text(VerdictText(problem, answer, JudgeAnswer(problem, answer))), text);
    }

    // Only what a problem is answered in is asked for: the half alone, the minutes alone, or
    // the half beside a time of day.
    void missingParts_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<bool>("hourEmpty");
        QTest::addColumn<bool>("minuteEmpty");
        QTest::addColumn<bool>("halfEmpty");
        QTest::addColumn<QString>("text");  // empty: nothing is missing

        // 「も」 fits a half asked for beside a time, and it is appended to whatever else is missing.
        // When the half is the whole answer, the text uses 「を」 instead.
        const QString halfToo = "「午前」か「午後」も 入力しましょう。";
        const PracticeProblem end = Across(QuantityEnd, DayHalf::Morning, "10:25", "2:50");
        QTest::newRow("a time of day without its half") << end << false << false << true << halfToo;
        QTest::newRow("a time of day without its hour or half")
            << end << true << false << true << "「時」も入力しましょう。" + halfToo;
        QTest::newRow("a time of day with nothing")
            << end << true << true << true << "こたえを入力しましょう。" + halfToo;
        QTest::newRow("a whole time of day") << end << false << false << false << "";
        // halfEmpty is true but no text is expected: an elapsed time asks for no half, so the flag
        // must be ignored.
        QTest::newRow("an elapsed time across noon has no half")
            << Across(QuantityElapsed, DayHalf::Morning, "10:25", "2:50") << false << false << true
            << "";
        QTest::newRow("the half alone, missing") << WhichHalf(Minutes(7, 0)) << true << true << true
                                                 << "「午前」か「午後」を 入力しましょう。";
        // The empty hour and minute are ignored in the same way, because the half is the whole
        // answer.
        QTest::newRow("the half alone, given")
            << WhichHalf(Minutes(7, 0)) << true << true << false << "";
        QTest::newRow("minutes alone, missing")
            << ToMinutes(1, 15) << true << true << true << "こたえを入力しましょう。";
        // Only the minute field belongs to this answer, so an empty hour field is not a fault.
        QTest::newRow("minutes alone, given") << ToMinutes(1, 15) << true << false << true << "";
        // A length under an hour still needs its hours entered as 0, and the text says so.
        QTest::newRow("hours and minutes, the hours missing")
            << ToHoursAndMinutes(80) << true << false << true
            << "「時間」も入力しましょう。1時間より みじかいときは 0 です。";
        QTest::newRow("a dial problem asks for no half")
            << PracticeProblem{QuantityEnd, {3, 10, 3, 40, 0, 30}} << false << false << true << "";
    }

    void missingParts() {
        QFETCH(PracticeProblem, problem);
        QFETCH(bool, hourEmpty);
        QFETCH(bool, minuteEmpty);
        QFETCH(bool, halfEmpty);
        QFETCH(QString, text);
        const auto missing = MissingAnswerText(problem, hourEmpty, minuteEmpty, halfEmpty);
        // A missing optional becomes an empty text, so that rows with nothing missing compare like
        // the others.
        QCOMPARE(missing ? Text(*missing) : QString(), text);
    }

    // Lengths: each kind in every deck, five-minute steps, turned between one and three hours,
    // added from two lengths with and without a carry, the answer the sum or the turn.
    void lengthsLevelDealsLengths() {
        constexpr int kLevel = 9;
        // These two sets gather over all decks, while `kinds` starts anew for each deck: one deck
        // need not contain both a carry and every length.
        QSet<int> carries;
        QSet<int> turned;
        for (std::uint32_t seed = 0; seed < kDecks; ++seed) {
            PracticeDeck deck(seed);
            QSet<int> kinds;
            for (int i = 0; i < kProblemsPerDeck; ++i) {
                const PracticeProblem problem = deck.Next(kLevel);
                const LessonTimes& t = problem.times;
                // Made before the checks so that a failing one can name the problem it met.
                const QByteArray described = DescribeProblem(problem).toUtf8();
                kinds.insert(int(problem.kind));
                QCOMPARE(problem.unknown, QuantityElapsed);
                QVERIFY(!TellsDayHalf(problem));
                QVERIFY2(t.startMinute % 5 == 0 && t.endMinute % 5 == 0 && t.startMinute < 60 &&
                             t.endMinute < 60,
                         described);
                const int given = Minutes(t.startHour, t.startMinute);
                switch (problem.kind) {
                    case PracticeKind::ToHoursAndMinutes:
                        QVERIFY2(given >= 60 && given <= 180, described);
                        QCOMPARE(Minutes(t.elapsedHours, t.elapsedMinutes), given);
                        // The comparison of totals alone would accept 140 minutes split as 1 hour
                        // 80, so the split itself is checked too.
                        QVERIFY(t.elapsedMinutes < 60);
                        turned.insert(given);
                        break;
                    case PracticeKind::ToMinutes:
                        QVERIFY2(given >= 60 && given <= 180, described);
                        // The answer is in minutes alone: 80 has to stand as 0 hours 80, unlike in
                        // the case above, which splits it.
                        QCOMPARE(t.elapsedHours, 0);
                        QCOMPARE(t.elapsedMinutes, given);
                        break;
                    case PracticeKind::AddLengths: {
                        const int second = Minutes(t.endHour, t.endMinute);
                        QVERIFY2(given >= 5 && given <= 115 && second >= 5 && second <= 55,
                                 described);
                        QCOMPARE(Minutes(t.elapsedHours, t.elapsedMinutes), given + second);
                        QVERIFY(t.elapsedMinutes < 60);
                        // A carry is judged from the minute fields: 20 + 50 reaches 60, and 10 +
                        // 20 does not. The bool is stored as 1 or 0.
                        carries.insert(t.startMinute + t.endMinute >= 60);
                        break;
                    }
                    default:
                        // A kind that does not belong to this level ends the test with the
                        // problem's description.
                        QFAIL(described);
                }
            }
            // Checked inside the loop over seeds, so 50 problems are enough for each deck to deal
            // all three kinds.
            QCOMPARE(kinds,
                     (QSet<int>{int(PracticeKind::ToHoursAndMinutes), int(PracticeKind::ToMinutes),
                                int(PracticeKind::AddLengths)}));
        }
        QCOMPARE(carries, (QSet<int>{0, 1}));
        // From 60 to 180 in steps of 5 there are 25 lengths, and each must have been dealt at
        // least once.
        QCOMPARE(turned.size(), (180 - 60) / 5 + 1);
    }

    // Times of day told with their half: every problem of many decks crosses from one half to
    // the other as its level promises, its fields agree with its times of day, and its elapsed
    // time keeps to the level's longest.
    void dayLevelsCrossTheHalves_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("unknowns");
        QTest::addColumn<int>("minuteStep");
        QTest::addColumn<int>("longestElapsed");
        QTest::addColumn<bool>("acrossMidnight");

        QTest::newRow("10: the end or the elapsed time across noon, up to four hours")
            << 10 << QList<int>{QuantityEnd, QuantityElapsed} << 5 << 240 << false;
        // 719 is 11:59, the longest span below half a day. A longer one could cross noon and
        // midnight both.
        QTest::newRow("11: any of the three across noon or midnight, up to 11:59")
            << 11 << QList<int>{QuantityEnd, QuantityElapsed, QuantityStart} << 1 << 719 << true;
    }

    void dayLevelsCrossTheHalves() {
        QFETCH(int, level);
        QFETCH(QList<int>, unknowns);
        QFETCH(int, minuteStep);
        QFETCH(int, longestElapsed);
        QFETCH(bool, acrossMidnight);

        QSet<int> unknownsDealt;
        QSet<int> crossings;  // 0 noon, 1 midnight
        int longestDealt = 0;
        bool offTheFiveMinutes = false;
        for (std::uint32_t seed = 0; seed < kDecks; ++seed) {
            PracticeDeck deck(seed);
            for (int i = 0; i < kProblemsPerDeck; ++i) {
                const PracticeProblem problem = deck.Next(level);
                // A level may mix in questions about the half. They have no elapsed time and have
                // their own test.
                if (problem.kind == PracticeKind::WhichHalf) {
                    continue;
                }
                const LessonTimes& t = problem.times;
                const QByteArray described = DescribeProblem(problem).toUtf8();
                QCOMPARE(problem.kind, PracticeKind::Find);
                QVERIFY2(TellsDayHalf(problem), described);
                unknownsDealt.insert(problem.unknown);
                const int start = StartOfDay(problem);
                const int end = EndOfDay(problem);
                const int elapsed = Minutes(t.elapsedHours, t.elapsedMinutes);
                QVERIFY2(elapsed >= 1 && elapsed <= longestElapsed, described);
                // The elapsed fields and the two times of day are worked out separately, so this
                // catches a half that does not fit the fields, also over midnight.
                QCOMPARE(MinutesFromTo(start, end), elapsed);
                // Spans here are shorter than twelve hours, so different halves at start and end
                // mean that exactly one of noon and midnight was passed.
                QVERIFY2(HalfOf(start) != HalfOf(end), described);
                if (!acrossMidnight) {
                    // HalfOf counts 12:00 as afternoon, so an end exactly at noon would pass the
                    // check above. At this level the end must lie beyond noon.
                    QVERIFY2(HalfOf(start) == DayHalf::Morning && end != Minutes(12, 0), described);
                }
                // True, stored as 1, is a start in the afternoon, which can only have changed
                // halves at midnight.
                crossings.insert(HalfOf(start) == DayHalf::Afternoon);
                // The fields show the dial hours of the same times.
                QCOMPARE(t.startHour, DialHourOf(start));
                // The end's hour field may run past the dial, such as 13 after a start at 11, so
                // it is reduced before comparing.
                QCOMPARE(DialHour(t.endHour), DialHourOf(end));
                QCOMPARE(t.endMinute, MinuteOf(end));
                QVERIFY2(start % minuteStep == 0 && elapsed % minuteStep == 0, described);
                // Collects over the whole run whether a time fell off the five-minute marks. With
                // a step of 1 the check above holds for any number, so this flag is what shows
                // that single minutes are really dealt.
                offTheFiveMinutes |= start % 5 != 0 || elapsed % 5 != 0;
                longestDealt = std::max(longestDealt, elapsed);
            }
        }
        // These checks work the other way round from those in the loop: nothing forbidden was
        // dealt there, and here everything promised must have come up, including the longest
        // elapsed time itself.
        QCOMPARE(unknownsDealt, QSet<int>(unknowns.begin(), unknowns.end()));
        QCOMPARE(crossings, (acrossMidnight ? QSet<int>{0, 1} : QSet<int>{0}));
        QCOMPARE(longestDealt, longestElapsed);
        QCOMPARE(offTheFiveMinutes, minuteStep == 1);
    }

    // Which half of the day: in every deck of the level beside the times across noon, each
    // event's hours in five-minute steps, the half the time truly is in.
    void halfLevelDealsTheDaysEvents() {
        constexpr int kLevel = 10;
        QSet<QString> events;
        QSet<int> halves;
        for (std::uint32_t seed = 0; seed < kDecks; ++seed) {
            PracticeDeck deck(seed);
            QSet<int> kinds;
            for (int i = 0; i < kProblemsPerDeck; ++i) {
                const PracticeProblem problem = deck.Next(kLevel);
                // Recorded before the other kind is skipped, so that the check on each deck can
                // see both.
                kinds.insert(int(problem.kind));
                if (problem.kind != PracticeKind::WhichHalf) {
                    continue;
                }
                const LessonTimes& t = problem.times;
                QCOMPARE(problem.unknown, QuantityStart);
                // Both times are the same and the elapsed time is 0, the shape that WhichHalf
                // builds above.
                QCOMPARE(
                    LessonTimes({t.startHour, t.startMinute, t.startHour, t.startMinute, 0, 0}), t);
                QVERIFY(t.startMinute % 5 == 0);
                const int time = StartOfDay(problem);
                QCOMPARE(RightAnswer(problem).half, std::optional(HalfOf(time)));
                const DayEvent& event = DayEventAt(time);
                // time / 60 is the hour from 0 to 23, and lastHour is inclusive: an event ending
                // with hour 3 still covers 3:59.
                QVERIFY(time / 60 >= event.firstHour && time / 60 <= event.lastHour);
                events.insert(QString::fromUtf8(event.words));
                halves.insert(int(HalfOf(time)));
            }
            QCOMPARE(kinds, (QSet<int>{int(PracticeKind::WhichHalf), int(PracticeKind::Find)}));
        }
        // Events are counted by their words, so this needs each event to have words of its own,
        // besides being dealt at least once.
        QCOMPARE(events.size(), int(DayEvents().size()));
        QCOMPARE(halves, (QSet<int>{int(DayHalf::Morning), int(DayHalf::Afternoon)}));
    }

    // Each event covers its hours and no other: the same dial number is told apart by it.
    void eventsTellTheHalf_data() {
        QTest::addColumn<int>("minuteOfDay");
        QTest::addColumn<QString>("words");
        QTest::newRow("midnight") << 0 << "よなか";
        // The last minute before an hour change shows that the whole of an event's last hour is
        // covered. 11:59 and 23:59 do the same.
        QTest::newRow("the small hours") << Minutes(3, 59) << "よなか";
        QTest::newRow("morning") << Minutes(7, 0) << "あさ";
        QTest::newRow("before noon") << Minutes(11, 59) << "ひるまえ";
        QTest::newRow("noon") << Minutes(12, 0) << "ひる";
        QTest::newRow("three o'clock") << Minutes(15, 30) << "おやつの";
        QTest::newRow("evening") << Minutes(17, 0) << "ゆうがた";
        // Dial hour 7 twice, with different words: the event is looked up by the minute of the
        // day, not by the dial.
        QTest::newRow("night, the same 7 as morning") << Minutes(19, 0) << "よる";
        QTest::newRow("the last minute") << Minutes(23, 59) << "よる";
    }

    void eventsTellTheHalf() {
        QFETCH(int, minuteOfDay);
        QFETCH(QString, words);
        QCOMPARE(QString::fromUtf8(DayEventAt(minuteOfDay).words), words);
    }

    // What a child reads at the new levels keeps to kana and the kanji it knows, whatever the
    // problem and whatever the answer.
    void childTextsKeepToKana_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("9") << 9;
        QTest::newRow("10") << 10;
        QTest::newRow("11") << 11;
    }

    void childTextsKeepToKana() {
        QFETCH(int, level);
        PracticeDeck deck(static_cast<std::uint32_t>(level));
        for (int i = 0; i < kProblemsPerDeck; ++i) {
            const PracticeProblem problem = deck.Next(level);
            QVERIFY2(IsChildText(Text(PracticePrompt(problem))), PracticePrompt(problem).c_str());
            const PracticeAnswer right = RightAnswer(problem);
            // The right answer and three altered ones lead the judging into different texts: an
            // hour too many, a minute too many, and 60 minutes too many without hours or half.
            for (const PracticeAnswer& answer :
                 {right, PracticeAnswer{right.hour + 1, right.minute, DayHalf::Morning},
                  PracticeAnswer{right.hour, right.minute + 1, DayHalf::Afternoon},
                  PracticeAnswer{0, right.minute + 60, std::nullopt}}) {
                const std::string text = VerdictText(problem, answer, JudgeAnswer(problem, answer));
                QVERIFY2(IsChildText(Text(text)), text.c_str());
            }
            // Hour and half are marked empty and the minute filled, which draws out the texts for
            // a partly filled answer where the problem asks for those parts.
            const auto missing = MissingAnswerText(problem, true, false, true);
            QVERIFY(!missing || IsChildText(Text(*missing)));
        }
    }

    // The levels go on past the eighth as before: three right up, two wrong down, never past
    // the last.
    void scoreClimbsToTheLastLevel() {
        // Starts on level 8, so the first three right answers must lead to level 9.
        PracticeScore score(8);
        for (int level = 9; level <= kLastPracticeLevel; ++level) {
            for (int right = 0; right < 3; ++right) {
                score.Record(true);
            }
            QCOMPARE(score.Level(), level);
        }
        QCOMPARE(score.Level(), kLastPracticeLevel);
        // A starting level above the last is brought down to it, which covers a score created with
        // too high a level.
        QCOMPARE(PracticeScore(kLastPracticeLevel + 1).Level(), kLastPracticeLevel);
        score.Record(false);
        // The call inside the comparison is the second wrong answer itself. Leaving it out would
        // also change the level checked next.
        QCOMPARE(score.Record(false), PracticeScore::LevelChange::Down);
        QCOMPARE(score.Level(), kLastPracticeLevel - 1);
    }
};

// Creates a QCoreApplication but no GUI, so the texts are compared as strings and not as drawn.
QTEST_GUILESS_MAIN(DayPracticeTest)
#include "tst_day_practice.moc"
