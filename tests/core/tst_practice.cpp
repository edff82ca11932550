/*
 * Checks practice from end to end: the problems a deck deals at each level, the verdict on an
 * answer, the words shown for it, and the score that moves the level. Deck slots draw from seeded
 * decks, so every run sees the same problems. Judging slots write a problem as two known times;
 * FetchProblem reads them, the lesson's solver fills in the third, and JudgeAnswer and VerdictText
 * take it from there. Start hours stay on one turn of the dial, while a dealt end may run on past
 * 12, and several checks depend on that.
 */
#include "core/LessonTypes.h"
#include "core/PracticeJudge.h"
#include "core/PracticeProblem.h"
#include "support/PracticeDescribe.h"
#include "core/PracticeScore.h"
#include "core/TimeSolver.h"
#include "core/TimeText.h"
#include "core/TimeUnits.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

// Both types travel through QTest's data tables as column values, which are stored as QVariant.
Q_DECLARE_METATYPE(PracticeVerdict)
Q_DECLARE_METATYPE(PracticeProblem)

namespace {

// Two hundred decks of fifty make 10000 problems a level. The checks on the longest time dealt, on
// the share of crossings and on every minute coming up need a sample of this size, so a smaller
// one may fail without any rule being broken.
constexpr int kDecks = 200;
constexpr int kProblemsPerDeck = 50;
constexpr std::uint32_t kSeed = 20261216;

// How a time is written: as the keys write a time of day, as a clock is read, or as a length.
enum Writing {
    // The three differ at the edges: hour 12 is written 0時 as keyed, 12時 as on a clock and 12時間 as
    // a length.
    AsKeyed,
    AsOnAClock,
    AsDuration,
};

// Whether a level's problems take the minutes across an o'clock.
enum Crossing {
    // Never and Always are checked on each problem, Both on each deck and on the overall share.
    // AsItComes is not checked at all, because the level makes no promise about it.
    CrossingNever,
    CrossingAlways,
    // Every deck has both kinds, about as many of each.
    CrossingBoth,
    CrossingAsItComes,
};

// Joins a time into one count so that times can be added and compared without carrying: 1:40
// becomes 100.
int Minutes(int hours, int minutes) {
    return hours * kMinutesPerHour + minutes;
}

// "h:mm"; an empty text is the time to be found and stays 0:00.
void ReadTime(const QString& text, int& hour, int& minute) {
    // The numbers are left as the caller set them, so a caller that wants 0:00 for an empty text
    // must start from zero. Other texts must hold a colon, since the part after it is read without
    // a check.
    if (text.isEmpty()) {
        return;
    }
    const QStringList parts = text.split(u':');
    hour = parts[0].toInt();
    minute = parts[1].toInt();
}

// Fills the unknown time in place from the other two, which must be set already. Whatever is
// neither start nor end is solved as the elapsed time.
void Solve(LessonTimes& times, TimeQuantity unknown) {
    switch (unknown) {
        case QuantityStart:
            SolveStart(times);
            break;
        case QuantityEnd:
            SolveEnd(times);
            break;
        default:
            SolveElapsed(times);
            break;
    }
}

// A problem as the lesson's solver completes it from its two known times.
PracticeProblem Posed(TimeQuantity unknown, const QString& start, const QString& end,
                      const QString& elapsed) {
    // The problem is made first with all times zero and then filled through the reference. The two
    // known times must be read before Solve runs; for the end of 3:50 and 0:20 it then writes
    // 4:10.
    PracticeProblem problem{unknown, {}};
    LessonTimes& t = problem.times;
    ReadTime(start, t.startHour, t.startMinute);
    ReadTime(end, t.endHour, t.endMinute);
    ReadTime(elapsed, t.elapsedHours, t.elapsedMinutes);
    Solve(t, unknown);
    return problem;
}

// Said without minutes: the end's hour is not simply the start's plus the elapsed hours.
bool CrossesOClock(const LessonTimes& t) {
    // This holds only while the end hour is not folded back onto the dial. For 3:50 and 0:20 the
    // end is 4:10, and 4 is not 3 + 0, so it crosses. For 9:00 and 6:21 the end is 15:21, and 15
    // is 9 + 6, so it does not; folded to 3 it would be miscounted.
    return t.endHour != t.startHour + t.elapsedHours;
}

// The first rule every level keeps that `problem` breaks, or an empty text.
QString BrokenRule(const PracticeProblem& problem, const QList<int>& unknowns, int minuteStep,
                   int longestElapsed) {
    // The order matters for the message: a time out of range is reported as such before the sum is
    // tried, and the level's own limits come last, when the three times are known to agree.
    const LessonTimes& t = problem.times;
    if (!unknowns.contains(problem.unknown)) {
        return QStringLiteral("asks for a time the level does not ask for");
    }
    const auto within = [](int value, int last) { return value >= 0 && value <= last; };
    // The start and the elapsed time stay within one turn, but the end may reach 23, because 11:59
    // and another 11:59 end at 23:58.
    if (!within(t.startHour, 11) || !within(t.endHour, 23) || !within(t.elapsedHours, 11) ||
        !within(t.startMinute, 59) || !within(t.endMinute, 59) || !within(t.elapsedMinutes, 59)) {
        return QStringLiteral("a time out of range");
    }
    const int elapsed = Minutes(t.elapsedHours, t.elapsedMinutes);
    // The end is compared without folding it onto the dial. For 9:27 and 8:59, 567 + 539 is 1106,
    // which is 18:26; an end written as 6:26 would be reported here.
    if (Minutes(t.startHour, t.startMinute) + elapsed != Minutes(t.endHour, t.endMinute)) {
        return QStringLiteral("the three times do not agree");
    }
    if (t.startMinute % minuteStep != 0 || t.endMinute % minuteStep != 0 ||
        t.elapsedMinutes % minuteStep != 0) {
        return QStringLiteral("a minute off the level's step");
    }
    // Nothing elapsed is refused at every level checked here, as start and end would then be the
    // same and there would be nothing to work out.
    if (elapsed == 0 || elapsed > longestElapsed) {
        return QStringLiteral("an elapsed time the level does not deal");
    }
    return {};
}

// One row for each level from first to last, so a level added at the end is covered without a
// change here.
void AddLevelRows() {
    QTest::addColumn<int>("level");
    for (int level = kFirstPracticeLevel; level <= kLastPracticeLevel; ++level) {
        QTest::addRow("level %d", level) << level;
    }
}

// A problem by the time it asks for and its three times, that one left empty.
void AddProblemColumns() {
    // The unknown is kept as an int, so rows cast the enum and FetchProblem casts it back. Each
    // row streams these four values first and then the columns its own slot adds.
    QTest::addColumn<int>("unknown");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("elapsed");
}

// QFETCH looks a column up by the name of its variable in the row being run, so it works in a
// helper as well, as long as the four names match those of AddProblemColumns.
PracticeProblem FetchProblem() {
    QFETCH(int, unknown);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, elapsed);
    return Posed(static_cast<TimeQuantity>(unknown), start, end, elapsed);
}

}  // namespace

// Both toString functions stand outside the unnamed namespace so that QCOMPARE finds them by
// argument-dependent lookup. The UTF-8 bytes are a temporary that dies with the statement, so they
// are copied; QTest frees the copy with delete[].
char* toString(const PracticeProblem& problem) {
    return qstrdup(DescribeProblem(problem).toUtf8().constData());
}

char* toString(const PracticeVerdict& verdict) {
    // The names are found by the number of the verdict, so they must stand in the order of the
    // enum.
    static constexpr const char* kNames[] = {"Right",
                                             "CarryHint",
                                             "BorrowHint",
                                             "HoursHint",
                                             "MinutesHint",
                                             "HandsHint",
                                             "ElapsedIsATimeHint",
                                             "WrongWayHint",
                                             "SwappedHandsHint",
                                             "NumberAsMinutesHint",
                                             "NextHourHint",
                                             "HowToReadHint",
                                             "DayHalfSwappedHint",
                                             "ClockNumberDifferenceHint",
                                             "HundredMinutesHint",
                                             "UncarriedLengthsHint"};
    // A verdict added without a name stops the build here, before the lookup could run past the
    // end. Only the count is compared, so the order has to be kept by hand.
    static_assert(std::size(kNames) == kPracticeVerdictCount);
    return qstrdup(kNames[static_cast<int>(verdict)]);
}

class PracticeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void timeTexts_data() {
        QTest::addColumn<int>("writing");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");

        QTest::newRow("time of day with minutes") << int(AsKeyed) << 3 << 40 << "3時40分";
        QTest::newRow("time of day on the hour") << int(AsKeyed) << 10 << 0 << "10時";
        QTest::newRow("time of day at zero hour") << int(AsKeyed) << 0 << 5 << "0時5分";
        // The hour is folded onto the dial: 14 is written as 2. The next row folds 12 to 0, as a
        // time of day is keyed, where a clock face would say 12.
        QTest::newRow("time of day on the next turn by its dial hour")
            << int(AsKeyed) << 14 << 15 << "2時15分";
        QTest::newRow("twelve o'clock on the next turn is zero")
            << int(AsKeyed) << 12 << 0 << "0時";
        QTest::newRow("clock with minutes") << int(AsOnAClock) << 3 << 40 << "3時40分";
        // On a clock face the hour 0 is read as 12, so 0:25 becomes 12時25分. Only 0 and its twin 12
        // are treated this way; 11 and 14 come out as 11 and 2.
        QTest::newRow("clock at zero hour reads 12") << int(AsOnAClock) << 0 << 25 << "12時25分";
        QTest::newRow("clock at twelve o'clock") << int(AsOnAClock) << 0 << 0 << "12時";
        QTest::newRow("clock on the next turn by its number")
            << int(AsOnAClock) << 14 << 15 << "2時15分";
        QTest::newRow("clock at twelve on the next turn")
            << int(AsOnAClock) << 12 << 5 << "12時5分";
        QTest::newRow("clock at eleven stays eleven") << int(AsOnAClock) << 11 << 59 << "11時59分";
        QTest::newRow("duration of hours and minutes") << int(AsDuration) << 1 << 15 << "1時間15分";
        QTest::newRow("duration of whole hours") << int(AsDuration) << 1 << 0 << "1時間";
        QTest::newRow("duration of minutes only") << int(AsDuration) << 0 << 15 << "15分";
        // A zero part is left out of a length, but a length of nothing must still say something,
        // so the minutes are then written: 0分.
        QTest::newRow("duration of nothing") << int(AsDuration) << 0 << 0 << "0分";
        // A length is not a place on the dial and must not be folded: 13 hours stay 13 and do not
        // become 1.
        QTest::newRow("duration of many hours is not a dial hour")
            << int(AsDuration) << 13 << 5 << "13時間5分";
    }

    void timeTexts() {
        QFETCH(int, writing);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(QString, text);

        // The choice falls through to the time of day, so a new way of writing needs its own
        // branch here, or its rows are tested with the wrong function.
        const std::string written = writing == AsDuration   ? DurationText(hours, minutes)
                                    : writing == AsOnAClock ? ClockTimeText(hours, minutes)
                                                            : TimeOfDayText(hours, minutes);
        QCOMPARE(QString::fromStdString(written), text);
    }

    // Practice asks in kana and the kanji a child reads; the free lesson keeps its own words.
    void practicePrompts_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<QString>("prompt");
        const LessonTimes t{3, 10, 3, 40, 0, 30};
        QTest::newRow("the end") << PracticeProblem{QuantityEnd, t}
                                 << "おわりの 時こくを もとめよう。";
        QTest::newRow("the elapsed time")
            << PracticeProblem{QuantityElapsed, t} << "かかった 時間を もとめよう。";
        QTest::newRow("the start")
            << PracticeProblem{QuantityStart, t} << "はじまりの 時こくを もとめよう。";
        // Both clock kinds carry the start as their unknown, so the prompt has to go by the kind
        // first. By the unknown alone they would ask for the start of something.
        QTest::newRow("a clock to read")
            << PracticeProblem{QuantityStart, {3, 40, 3, 40, 0, 0}, PracticeKind::Read}
            << "とけいを よもう。";
        QTest::newRow("a clock to set")
            << PracticeProblem{QuantityStart, {3, 40, 3, 40, 0, 0}, PracticeKind::Set}
            << "とけいを あわせよう。";
    }

    void practicePrompts() {
        QFETCH(PracticeProblem, problem);
        QFETCH(QString, prompt);
        QCOMPARE(QString::fromUtf8(PracticePrompt(problem)), prompt);
    }

    // Every problem of many decks keeps its level's rules, and every deck shows the variety
    // the level promises.
    void problemsKeepTheirLevelsRules_data() {
        // Covers the levels that ask for one of three times; the clock levels 1, 2 and 4 have a
        // slot of their own. The longest elapsed time is both a limit for each problem and a value
        // that must really be dealt, so it has to be exact and not merely large enough.
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("unknowns");
        QTest::addColumn<int>("minuteStep");
        QTest::addColumn<int>("longestElapsed");
        QTest::addColumn<int>("crossing");
        QTest::addColumn<bool>("passesTwelve");

        // On five-minute steps the longest time under an hour is 55 minutes. It fits without a
        // carry only from an o'clock, such as 3:00 to 3:55.
        QTest::newRow("3: the end, under an hour, no carry")
            << 3 << QList<int>{QuantityEnd} << 5 << 55 << int(CrossingNever) << false;
        QTest::newRow("5: the elapsed time, up to two hours, no borrow")
            << 5 << QList<int>{QuantityElapsed} << 5 << 120 << int(CrossingNever) << false;
        // Two whole hours cannot cross an o'clock.
        QTest::newRow("6: the end or the elapsed time, always across an o'clock")
            << 6 << QList<int>{QuantityEnd, QuantityElapsed} << 5 << 115 << int(CrossingAlways)
            << false;
        QTest::newRow("7: the start, any minute, with and without a borrow")
            << 7 << QList<int>{QuantityStart} << 1 << 120 << int(CrossingBoth) << false;
        // 719 minutes is 11:59, the longest time short of a whole turn. A full 12 hours would
        // bring the hands back to where they began.
        QTest::newRow("8: any time, up to 11:59, past twelve")
            << 8 << QList<int>{QuantityEnd, QuantityElapsed, QuantityStart} << 1 << 719
            << int(CrossingAsItComes) << true;
    }

    void problemsKeepTheirLevelsRules() {
        QFETCH(int, level);
        QFETCH(QList<int>, unknowns);
        QFETCH(int, minuteStep);
        QFETCH(int, longestElapsed);
        QFETCH(int, crossing);
        QFETCH(bool, passesTwelve);

        int longestDealt = 0;
        int crossings = 0;
        // Each seed gives a fresh deck. The flags and counts set up inside this loop are per deck,
        // so variety must show within fifty problems and cannot be made up by another deck; the
        // longest time and the total of crossings run over all decks.
        for (std::uint32_t seed = 0; seed < kDecks; ++seed) {
            PracticeDeck deck(seed);
            QSet<int> unknownsDealt;
            int deckCrossings = 0;
            bool offTheFiveMinutes = false;
            bool pastTwelve = false;
            bool atTwelve = false;
            for (int i = 0; i < kProblemsPerDeck; ++i) {
                const PracticeProblem problem = deck.Next(level);
                // These levels must not slip in a clock to read or set, whose equal start and end
                // would make no sense to the rules checked below.
                QVERIFY(problem.kind == PracticeKind::Find);
                const LessonTimes& t = problem.times;
                const QString broken = BrokenRule(problem, unknowns, minuteStep, longestElapsed);
                QVERIFY2(broken.isEmpty(), qPrintable(broken + u' ' + DescribeProblem(problem)));
                const bool crosses = CrossesOClock(t);
                // For the other two values of crossing a single problem proves nothing; they are
                // counted and looked at after the deck.
                if (crossing == CrossingNever || crossing == CrossingAlways) {
                    QVERIFY2(crosses == (crossing == CrossingAlways),
                             qPrintable(DescribeProblem(problem)));
                }
                unknownsDealt.insert(problem.unknown);
                deckCrossings += crosses;
                // Remembers whether any minute needed the finer marks. A level that steps by one
                // minute but happened to deal only fives would pass the step rule, and this flag
                // is what catches it.
                offTheFiveMinutes |= t.startMinute % 5 != 0 || t.endMinute % 5 != 0;
                pastTwelve |= t.endHour >= 12;
                // An end of 12 falls on dial hour 0 as well, so it counts as being at twelve; an
                // end of 15 counts as past twelve but not as at it.
                const bool hourZero = DialHour(t.startHour) == 0 || DialHour(t.endHour) == 0;
                atTwelve |= hourZero;
                // Below the last level a child meets neither the hour 0 nor the turn past it.
                QVERIFY2(passesTwelve || (!hourZero && t.endHour < 12),
                         qPrintable(DescribeProblem(problem)));
                longestDealt = std::max(longestDealt, Minutes(t.elapsedHours, t.elapsedMinutes));
            }
            // Compared as sets, so each deck must deal every unknown of its level at least once
            // and no other.
            QCOMPARE(unknownsDealt, QSet<int>(unknowns.begin(), unknowns.end()));
            if (crossing == CrossingBoth) {
                QVERIFY(deckCrossings > 0 && deckCrossings < kProblemsPerDeck);
            }
            // Works both ways: on five-minute levels no deck may leave the fives, and on
            // one-minute levels each deck must.
            QCOMPARE(offTheFiveMinutes, minuteStep == 1);
            if (passesTwelve) {
                QVERIFY(pastTwelve);
                QVERIFY(atTwelve);
            }
            crossings += deckCrossings;
        }
        // Equality makes the limit tight. BrokenRule already refuses anything longer, so this
        // fails when the longest time never comes up, as when level 3 would stop at 50 minutes.
        QCOMPARE(longestDealt, longestElapsed);
        if (crossing == CrossingBoth) {
            // The share is taken over all 10000 problems, since a single deck of fifty may lean to
            // one side by chance. The cast comes before the division, which would otherwise be a
            // whole number and give 0.
            const double share = double(crossings) / (kDecks * kProblemsPerDeck);
            QVERIFY2(share > 0.4 && share < 0.6, qPrintable(QString::number(share)));
        }
    }

    // Clocks to read and set: both kinds in every deck, 1:00 to 11:59 on the level's minutes,
    // the time shown as a start with nothing gone by.
    void clockLevelsDealClocks_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("minuteStep");
        QTest::addColumn<int>("handStep");
        // The step of the hand is not that of the times: level 1 deals only :00 and :30, but the
        // hand moves by 5 minutes, so a child can stop at a wrong place.
        QTest::newRow("1: o'clock and half past") << 1 << 30 << 5;
        QTest::newRow("2: multiples of five minutes") << 2 << 5 << 5;
        QTest::newRow("4: any minute") << 4 << 1 << 1;
    }

    void clockLevelsDealClocks() {
        QFETCH(int, level);
        QFETCH(int, minuteStep);
        QFETCH(int, handStep);
        QCOMPARE(PracticeDeck::HandStep(level), handStep);
        QSet<int> minutesDealt;
        QSet<int> hoursDealt;
        for (std::uint32_t seed = 0; seed < kDecks; ++seed) {
            PracticeDeck deck(seed);
            QSet<int> kinds;
            for (int i = 0; i < kProblemsPerDeck; ++i) {
                const PracticeProblem problem = deck.Next(level);
                const LessonTimes& t = problem.times;
                kinds.insert(static_cast<int>(problem.kind));
                // Clock problems keep their time in the start, so that is the unknown for reading
                // and setting alike.
                QCOMPARE(problem.unknown, QuantityStart);
                QVERIFY2(t.startHour >= 1 && t.startHour <= 11 && t.startMinute % minuteStep == 0 &&
                             t.startMinute < 60,
                         qPrintable(DescribeProblem(problem)));
                // Compares all six fields at once: the end repeats the start and the elapsed time
                // is 0:00. A problem for 3:40 must hold 3:40, 3:40 and 0:00.
                QCOMPARE(
                    LessonTimes({t.startHour, t.startMinute, t.startHour, t.startMinute, 0, 0}), t);
                minutesDealt.insert(t.startMinute);
                hoursDealt.insert(t.startHour);
            }
            // The extra parentheses keep the commas of the braces from splitting the macro's
            // arguments.
            QCOMPARE(kinds, (QSet<int>{static_cast<int>(PracticeKind::Read),
                                       static_cast<int>(PracticeKind::Set)}));
        }
        // Gathered over all decks: every minute the step allows must turn up, which is 2 for a
        // step of 30, 12 for 5 and 60 for 1. The hours run from 1 to 11, since these levels leave
        // out twelve.
        QCOMPARE(minutesDealt.size(), 60 / minuteStep);
        QCOMPARE(hoursDealt.size(), 11);
    }

    // Levels taken in turn, so that each level's draws follow another's.
    void sameSeedDealsSameProblems() {
        PracticeDeck first(kSeed);
        PracticeDeck second(kSeed);
        for (int i = 0; i < kProblemsPerDeck; ++i) {
            // Goes round the levels 1 to 11 and begins again, so fifty draws visit each level at
            // least four times. Both decks must take the same levels in the same order for their
            // draws to match.
            const int level = kFirstPracticeLevel + i % kLastPracticeLevel;
            QCOMPARE(first.Next(level), second.Next(level));
        }
    }

    // The problems a seed dealt before the whole day came in are dealt still: a worksheet
    // printed again from its seed is the same sheet.
    void earlierLevelsDealAsTheyDid_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<PracticeProblem>>("dealt");
        // Builds the full form of a clock problem from one time, so the rows below need only give
        // kind, hour and minute.
        const auto clock = [](PracticeKind kind, int hour, int minute) {
            return PracticeProblem{QuantityStart, {hour, minute, hour, minute, 0, 0}, kind};
        };
        const PracticeKind set = PracticeKind::Set;
        QTest::newRow("1") << 1
                           << QList<PracticeProblem>{clock(set, 9, 30), clock(set, 11, 0),
                                                     clock(set, 4, 0), clock(set, 11, 30)};
        QTest::newRow("2") << 2
                           << QList<PracticeProblem>{clock(set, 9, 15), clock(set, 11, 50),
                                                     clock(set, 4, 0), clock(set, 11, 25)};
        // The six numbers are start, end and elapsed time, each as hour and minute: 9:15 to 9:20
        // takes 0:05.
        QTest::newRow("3") << 3
                           << QList<PracticeProblem>{{QuantityEnd, {9, 15, 9, 20, 0, 5}},
                                                     {QuantityEnd, {10, 35, 10, 55, 0, 20}},
                                                     {QuantityEnd, {9, 0, 9, 20, 0, 20}},
                                                     {QuantityEnd, {6, 20, 6, 50, 0, 30}}};
        QTest::newRow("4") << 4
                           << QList<PracticeProblem>{clock(set, 9, 27), clock(set, 11, 10),
                                                     clock(set, 4, 12), clock(set, 11, 17)};
        QTest::newRow("5") << 5
                           << QList<PracticeProblem>{{QuantityElapsed, {9, 15, 10, 45, 1, 30}},
                                                     {QuantityElapsed, {5, 20, 6, 55, 1, 35}},
                                                     {QuantityElapsed, {10, 0, 10, 40, 0, 40}},
                                                     {QuantityElapsed, {5, 15, 5, 30, 0, 15}}};
        QTest::newRow("6") << 6
                           << QList<PracticeProblem>{{QuantityElapsed, {5, 50, 7, 30, 1, 40}},
                                                     {QuantityElapsed, {1, 20, 2, 15, 0, 55}},
                                                     {QuantityElapsed, {7, 50, 8, 10, 0, 20}},
                                                     {QuantityEnd, {8, 45, 10, 30, 1, 45}}};
        QTest::newRow("7") << 7
                           << QList<PracticeProblem>{{QuantityStart, {1, 35, 3, 17, 1, 42}},
                                                     {QuantityStart, {4, 14, 5, 12, 0, 58}},
                                                     {QuantityStart, {2, 49, 4, 18, 1, 29}},
                                                     {QuantityStart, {1, 29, 1, 40, 0, 11}}};
        // The end is kept on the second turn and not folded: 9:27 and 8:59 give 18:26, which the
        // dial shows as 6:26.
        QTest::newRow("8") << 8
                           << QList<PracticeProblem>{{QuantityEnd, {9, 27, 18, 26, 8, 59}},
                                                     {QuantityStart, {3, 59, 10, 55, 6, 56}},
                                                     {QuantityEnd, {9, 0, 15, 21, 6, 21}},
                                                     {QuantityElapsed, {6, 28, 10, 45, 4, 17}}};
    }

    void earlierLevelsDealAsTheyDid() {
        QFETCH(int, level);
        QFETCH(QList<PracticeProblem>, dealt);
        // Every level starts from a fresh deck, so the rows list the first four problems drawn.
        // They depend on the order and the number of random draws: one more draw inside a level,
        // even an unused one, shifts what follows and fails here.
        PracticeDeck deck(kSeed);
        for (const PracticeProblem& problem : dealt) {
            QCOMPARE(deck.Next(level), problem);
        }
    }

    void otherSeedDealsOtherProblems_data() { AddLevelRows(); }

    void otherSeedDealsOtherProblems() {
        QFETCH(int, level);

        PracticeDeck first(kSeed);
        PracticeDeck second(kSeed + 1);
        int same = 0;
        for (int i = 0; i < kProblemsPerDeck; ++i) {
            // Only problems at the same position are compared, and each equal pair adds one.
            same += first.Next(level) == second.Next(level);
        }
        // Some pairs may agree by chance, above all on level 1, which has just 11 hours, two
        // minutes and two kinds, 44 clocks in all. So fewer than half may match, and none is not
        // demanded.
        QVERIFY2(same < kProblemsPerDeck / 2, qPrintable(QString::number(same)));
    }

    // Which problems take the minutes across an o'clock, at the edges: reaching 60 exactly
    // carries, equal minutes borrow nothing.
    void carriesAndBorrows_data() {
        AddProblemColumns();
        QTest::addColumn<bool>("carries");
        QTest::addColumn<bool>("borrows");

        // 50 + 10 is exactly 60, which is written as a new hour and 0 minutes, so it carries. In
        // the next row 45 + 10 is 55 and stays within the hour.
        QTest::newRow("end whose minutes reach 60 exactly") << int(QuantityEnd) << "3:50"
                                                            << ""
                                                            << "0:10" << true << false;
        QTest::newRow("end whose minutes stay short of 60") << int(QuantityEnd) << "3:45"
                                                            << ""
                                                            << "1:10" << false << false;
        QTest::newRow("end carried past twelve") << int(QuantityEnd) << "11:50"
                                                 << ""
                                                 << "0:20" << true << false;
        // The same crossing has two names: finding the end carries, while finding the elapsed time
        // or the start borrows. From 10:40 to 2:15 the 40 cannot be taken from 15, so this borrows
        // and does not carry.
        QTest::newRow("elapsed time from later minutes to earlier")
            << int(QuantityElapsed) << "10:40"
            << "2:15"
            << "" << false << true;
        QTest::newRow("elapsed time between equal minutes") << int(QuantityElapsed) << "3:20"
                                                            << "5:20"
                                                            << "" << false << false;
        QTest::newRow("start from fewer end minutes than elapsed minutes")
            << int(QuantityStart) << ""
            << "2:15"
            << "0:40" << false << true;
        // 40 less 40 is 0 and can be taken without breaking an hour. A test for less-or-equal in
        // place of less would fail on this row and on the equal minutes above.
        QTest::newRow("start from equal end and elapsed minutes") << int(QuantityStart) << ""
                                                                  << "2:40"
                                                                  << "1:40" << false << false;
    }

    void carriesAndBorrows() {
        QFETCH(bool, carries);
        QFETCH(bool, borrows);

        const PracticeProblem problem = FetchProblem();
        QCOMPARE(Carries(problem), carries);
        QCOMPARE(Borrows(problem), borrows);
    }

    // A row per hint, the first of two that fit winning, and the dial's wrap from 11 to 0.
    void judgesAnswer_data() {
        AddProblemColumns();
        QTest::addColumn<QString>("answer");
        QTest::addColumn<PracticeVerdict>("verdict");

        QTest::newRow("right end") << int(QuantityEnd) << "9:15"
                                   << ""
                                   << "2:30"
                                   << "11:45" << PracticeVerdict::Right;
        // 10:30 and 3:00 end at 13:30, but the child keys what the dial shows, so 1:30 has to be
        // right.
        QTest::newRow("right end past twelve by its dial hour") << int(QuantityEnd) << "10:30"
                                                                << ""
                                                                << "3:00"
                                                                << "1:30" << PracticeVerdict::Right;
        QTest::newRow("right elapsed time") << int(QuantityElapsed) << "10:40"
                                            << "2:15"
                                            << ""
                                            << "3:35" << PracticeVerdict::Right;
        QTest::newRow("right start before twelve") << int(QuantityStart) << ""
                                                   << "0:10"
                                                   << "0:20"
                                                   << "11:50" << PracticeVerdict::Right;

        // The end is 4:10. The answer 3:10 has the right minutes and would also fit the hours
        // hint, so the carry has to be looked for first.
        QTest::newRow("carry forgotten, before the hours hint")
            << int(QuantityEnd) << "3:50"
            << ""
            << "0:20"
            << "3:10" << PracticeVerdict::CarryHint;
        // The end is 12:10, hour 0 on the dial. One hour short of it is 11, which a plain
        // subtraction would miss.
        QTest::newRow("carry forgotten past twelve: 11 is one short of 0")
            << int(QuantityEnd) << "11:50"
            << ""
            << "0:20"
            << "11:10" << PracticeVerdict::CarryHint;
        // The end is 4:30 and 10 + 20 needs no carry, so the missing hour cannot be blamed on one.
        QTest::newRow("hour one short where nothing carries")
            << int(QuantityEnd) << "3:10"
            << ""
            << "1:20"
            << "3:30" << PracticeVerdict::HoursHint;
        QTest::newRow("hour one short of a borrowing elapsed time")
            << int(QuantityElapsed) << "10:40"
            << "2:15"
            << ""
            << "2:35" << PracticeVerdict::HoursHint;

        // The right answer is 3:35. Having 35 shows that the hour was broken properly, so only the
        // count of hours is at fault.
        QTest::newRow("elapsed hour one too many with the minutes right: no borrow to blame")
            << int(QuantityElapsed) << "10:40"
            << "2:15"
            << ""
            << "4:35" << PracticeVerdict::HoursHint;
        // From 3:40 to 5:10 is 1:30, and the minutes taken the wrong way, 40 less 10, are 30 too.
        // The answer's 30 is simply right and gives no sign of a reversal.
        QTest::newRow("elapsed reversed minutes that are the right ones: no borrow to blame")
            << int(QuantityElapsed) << "3:40"
            << "5:10"
            << ""
            << "4:30" << PracticeVerdict::HoursHint;
        // The 25 comes from taking 15 from 40 in place of breaking an hour. The hours are right,
        // so the minutes hint would fit as well and must come later.
        QTest::newRow("elapsed minutes reversed, before the minutes hint")
            << int(QuantityElapsed) << "10:40"
            << "2:15"
            << ""
            << "3:25" << PracticeVerdict::BorrowHint;
        QTest::newRow("elapsed hour one too many and minutes reversed")
            << int(QuantityElapsed) << "10:40"
            << "2:15"
            << ""
            << "4:25" << PracticeVerdict::BorrowHint;
        // The right answer is 11:35. An hour of 0 comes after 11 on a dial, but for a length 0
        // hours is simply far from 11.
        QTest::newRow("elapsed hours do not go round the dial")
            << int(QuantityElapsed) << "0:40"
            << "0:15"
            << ""
            << "0:35" << PracticeVerdict::HoursHint;
        // The start is 1:35. An hour kept at 2 with the right minutes gets the hours hint here;
        // the rows with 0:30 further down differ because their answer is also the end with the
        // elapsed time added.
        QTest::newRow("start hour one too many with the minutes right")
            << int(QuantityStart) << ""
            << "2:15"
            << "0:40"
            << "2:35" << PracticeVerdict::HoursHint;
        // With the minutes wrong as well, an hour one too many in a borrowing problem is put down
        // to the borrow and not to the general hint.
        QTest::newRow("start hour one too many and the minutes wrong")
            << int(QuantityStart) << ""
            << "2:15"
            << "0:40"
            << "2:30" << PracticeVerdict::BorrowHint;
        QTest::newRow("start minutes reversed") << int(QuantityStart) << ""
                                                << "2:15"
                                                << "0:40"
                                                << "1:25" << PracticeVerdict::BorrowHint;
        // The start is 11:50, and the answered hour 0 is the one after 11 on the dial. Unlike a
        // length, a start is compared round the dial.
        QTest::newRow("start hour one too many past twelve: 0 is one after 11")
            << int(QuantityStart) << ""
            << "0:10"
            << "0:20"
            << "0:45" << PracticeVerdict::BorrowHint;

        QTest::newRow("elapsed answered with the end as written")
            << int(QuantityElapsed) << "2:30"
            << "3:15"
            << ""
            << "3:15" << PracticeVerdict::ElapsedIsATimeHint;
        // The elapsed time is 0:45. The start copied as 2:30 is wrong in hours and in minutes;
        // copying is named as the cause before either is looked at.
        QTest::newRow("elapsed answered with the start, before the minutes hint")
            << int(QuantityElapsed) << "2:30"
            << "3:15"
            << ""
            << "2:30" << PracticeVerdict::ElapsedIsATimeHint;
        // The answer 0:15 has the right hour, 0, and would fit the minutes hint. It has to be
        // recognised as the end first, and by the hour the dial shows.
        QTest::newRow("elapsed answered with an end past twelve by its dial hour")
            << int(QuantityElapsed) << "11:30"
            << "0:15"
            << ""
            << "0:15" << PracticeVerdict::ElapsedIsATimeHint;
        // The end is 3:40 and 3:10 less 0:30 is 2:40. The minutes agree and the hour is one short,
        // but 10 + 30 does not carry, so the direction is named.
        QTest::newRow("end counted back from the start") << int(QuantityEnd) << "3:10"
                                                         << ""
                                                         << "0:30"
                                                         << "2:40" << PracticeVerdict::WrongWayHint;
        QTest::newRow("end counted back past twelve, before the minutes hint")
            << int(QuantityEnd) << "0:10"
            << ""
            << "0:20"
            << "11:50" << PracticeVerdict::WrongWayHint;
        // The start is 1:35, while 2:15 and 0:40 added make 2:55.
        QTest::newRow("start counted on from the end") << int(QuantityStart) << ""
                                                       << "2:15"
                                                       << "0:40"
                                                       << "2:55" << PracticeVerdict::WrongWayHint;
        QTest::newRow("start counted on past twelve") << int(QuantityStart) << ""
                                                      << "11:30"
                                                      << "1:00"
                                                      << "0:30" << PracticeVerdict::WrongWayHint;
        // Half an hour (or six and a half) counted the wrong way ends where the hour left
        // behind by a carry or a borrow does: the slip is named.
        QTest::newRow("end from 3:40 and 0:30, the hour left behind, as if counted back")
            << int(QuantityEnd) << "3:40"
            << ""
            << "0:30"
            << "3:10" << PracticeVerdict::CarryHint;
        QTest::newRow("end past twelve from 11:40 and 0:30, the hour left behind")
            << int(QuantityEnd) << "11:40"
            << ""
            << "0:30"
            << "11:10" << PracticeVerdict::CarryHint;
        // The end is 16:20, or 4:20 on the dial, and 9:50 less 6:30 is 3:20. Six and a half hours
        // either way lie 13 hours apart, which the dial shows as one.
        QTest::newRow("end from 9:50 and 6:30, the hour left behind, as if counted back")
            << int(QuantityEnd) << "9:50"
            << ""
            << "6:30"
            << "3:20" << PracticeVerdict::CarryHint;
        QTest::newRow("end from 3:10 and 0:30 counted back: nothing carries")
            << int(QuantityEnd) << "3:10"
            << ""
            << "0:30"
            << "2:40" << PracticeVerdict::WrongWayHint;
        // The start is 1:45, and 2:45 is both the hour left unbroken and 2:15 with 0:30 added. The
        // problem borrows, so the borrow is named.
        QTest::newRow("start from 2:15 and 0:30, the broken hour kept, as if counted on")
            << int(QuantityStart) << ""
            << "2:15"
            << "0:30"
            << "2:45" << PracticeVerdict::BorrowHint;
        QTest::newRow("start before twelve from 0:10 and 0:30, the broken hour kept")
            << int(QuantityStart) << ""
            << "0:10"
            << "0:30"
            << "0:40" << PracticeVerdict::BorrowHint;
        // 6:30 before 2:15 is 7:45 on the dial, and 6:30 after it is 8:45. The two again differ by
        // one dial hour, so this slip is read as the borrow.
        QTest::newRow("start from 2:15 and 6:30, the broken hour kept, as if counted on")
            << int(QuantityStart) << ""
            << "2:15"
            << "6:30"
            << "8:45" << PracticeVerdict::BorrowHint;
        QTest::newRow("start from 2:45 and 0:30 counted on: nothing borrows")
            << int(QuantityStart) << ""
            << "2:45"
            << "0:30"
            << "3:15" << PracticeVerdict::WrongWayHint;
        // The end is 4:10, and a forgotten carry would leave the hour one short. One too many has
        // another cause, even in a problem that carries.
        QTest::newRow("end hour one too many where the problem carries")
            << int(QuantityEnd) << "3:50"
            << ""
            << "0:20"
            << "5:10" << PracticeVerdict::HoursHint;
        QTest::newRow("hour one too many where nothing borrows")
            << int(QuantityElapsed) << "3:10"
            << "5:40"
            << ""
            << "3:30" << PracticeVerdict::HoursHint;

        QTest::newRow("minutes right, hours far off") << int(QuantityStart) << ""
                                                      << "8:25"
                                                      << "1:10"
                                                      << "3:15" << PracticeVerdict::HoursHint;
        QTest::newRow("hours right, minutes wrong") << int(QuantityEnd) << "9:15"
                                                    << ""
                                                    << "2:30"
                                                    << "11:40" << PracticeVerdict::MinutesHint;
        // The hour 3 is one short of 4, but the minutes are 15 for 10. A forgotten carry leaves
        // the minutes right, so it is not named here.
        QTest::newRow("carry forgotten with the minutes wrong too")
            << int(QuantityEnd) << "3:50"
            << ""
            << "0:20"
            << "3:15" << PracticeVerdict::HandsHint;
        QTest::newRow("hours and minutes both wrong") << int(QuantityElapsed) << "3:10"
                                                      << "5:40"
                                                      << ""
                                                      << "1:05" << PracticeVerdict::HandsHint;
    }

    void judgesAnswer() {
        QFETCH(QString, answer);
        QFETCH(PracticeVerdict, verdict);

        int hour = 0;
        int minute = 0;
        ReadTime(answer, hour, minute);
        // The problem comes from the row's own columns, with its missing time solved, and the
        // answer is read apart from it. Hour and minute start at zero because ReadTime leaves them
        // alone for an empty text.
        QCOMPARE(JudgeAnswer(FetchProblem(), hour, minute), verdict);
    }

    void verdictText_data() {
        AddProblemColumns();
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("text");

        QTest::newRow("right") << int(QuantityElapsed) << "3:10"
                               << "5:40"
                               << ""
                               << "2:30"
                               << "せいかい！";
        // A near miss opens with おしい！ and then gives the right answer before the child's. In this
        // table the carry, borrow, hours and minutes hints have that opening; the hands, wrong way
        // and copied time hints go without it.
        QTest::newRow("end with minutes, carry hint")
            << int(QuantityEnd) << "2:50"
            << ""
            << "0:50"
            << "2:40"
            << "おしい！ こたえは 3時40分。きみのこたえは 2時40分。\n"
               "60分で1時間。分が60をこえたら、時が1つすすむよ。";
        QTest::newRow("end on the hour, minutes hint")
            << int(QuantityEnd) << "9:30"
            << ""
            << "0:30"
            << "10:05"
            << "おしい！ こたえは 10時。きみのこたえは 10時5分。\n"
               "時はあっているよ。分をもういちどかぞえよう。";
        // The answer is written as a clock is read, so the hour 0 of 12:10 appears as 12. This
        // hint points to (3), which the clock problems must not do.
        QTest::newRow("end past twelve at zero hour, hands hint: no near miss")
            << int(QuantityEnd) << "11:50"
            << ""
            << "0:20"
            << "4:45"
            << "こたえは 12時10分。きみのこたえは 4時45分。\n(3)で、はりのうごきを みてみよう。";
        // The child's own hour is written the same way as the right one, so the two times can be
        // compared: 12時10分 beside 12時15分.
        QTest::newRow("the child's hour 0 written as a clock reads it")
            << int(QuantityEnd) << "11:50"
            << ""
            << "0:20"
            << "0:15"
            << "おしい！ こたえは 12時10分。きみのこたえは 12時15分。\n"
               "時はあっているよ。分をもういちどかぞえよう。";
        QTest::newRow("end from 3:40 and 0:30, the carry named")
            << int(QuantityEnd) << "3:40"
            << ""
            << "0:30"
            << "3:10"
            << "おしい！ こたえは 4時10分。きみのこたえは 3時10分。\n"
               "60分で1時間。分が60をこえたら、時が1つすすむよ。";
        QTest::newRow("start, borrow hint")
            << int(QuantityStart) << ""
            << "2:15"
            << "0:40"
            << "1:25"
            << "おしい！ こたえは 1時35分。きみのこたえは 1時25分。\n"
               "分がひけないときは、1時間を60分にしてかんがえよう。";
        // For an elapsed time both answers are written as lengths, and the hint itself changes
        // too: it says 時間 where the one for a time of day says 時.
        QTest::newRow("elapsed hours and minutes, hours hint in 時間")
            << int(QuantityElapsed) << "2:00"
            << "3:15"
            << ""
            << "2:15"
            << "おしい！ こたえは 1時間15分。きみのこたえは 2時間15分。\n"
               "分はあっているよ。時間をもういちどかぞえよう。";
        QTest::newRow("elapsed whole hours, minutes hint in 時間")
            << int(QuantityElapsed) << "2:20"
            << "3:20"
            << ""
            << "1:10"
            << "おしい！ こたえは 1時間。きみのこたえは 1時間10分。\n"
               "時間はあっているよ。分をもういちどかぞえよう。";
        // The right 0:15 and the answered 0:10 have no hours to write, yet the hint still says the
        // hours are right, since both are 0.
        QTest::newRow("elapsed under an hour, no zero hours written")
            << int(QuantityElapsed) << "2:20"
            << "2:35"
            << ""
            << "0:10"
            << "おしい！ こたえは 15分。きみのこたえは 10分。\n"
               "時間はあっているよ。分をもういちどかぞえよう。";
        QTest::newRow("elapsed answered with the end: no near miss")
            << int(QuantityElapsed) << "2:30"
            << "3:15"
            << ""
            << "3:15"
            << "こたえは 45分。きみのこたえは 3時間15分。\n"
               "かかった時間は、はじまりから おわりまでの ながさだよ。";
        QTest::newRow("end counted back: no near miss")
            << int(QuantityEnd) << "9:20"
            << ""
            << "0:30"
            << "8:50"
            << "こたえは 9時50分。きみのこたえは 8時50分。\n"
               "おわりは はじまりより あとの 時こくだよ。";
        // 9:20 and 0:40 make 10:00, which is written without minutes. The right start is 8:40.
        QTest::newRow("start counted on: no near miss")
            << int(QuantityStart) << ""
            << "9:20"
            << "0:40"
            << "10:00"
            << "こたえは 8時40分。きみのこたえは 10時。\n"
               "はじまりは おわりより まえの 時こくだよ。";
        // Half an hour gives the double reading again: 9:50 could be counted on from 9:20, but the
        // problem borrows. So the text names the borrow and keeps the opening of a near miss.
        QTest::newRow("start counted on by 0:30, the broken hour kept: the borrow named")
            << int(QuantityStart) << ""
            << "9:20"
            << "0:30"
            << "9:50"
            << "おしい！ こたえは 8時50分。きみのこたえは 9時50分。\n"
               "分がひけないときは、1時間を60分にしてかんがえよう。";
    }

    void verdictText() {
        QFETCH(QString, answer);
        QFETCH(QString, text);

        const PracticeProblem problem = FetchProblem();
        int hour = 0;
        int minute = 0;
        ReadTime(answer, hour, minute);
        // The text is asked for with the verdict the judge really gives, so a row fails if either
        // the choice of hint or its wording changes.
        const PracticeVerdict verdict = JudgeAnswer(problem, hour, minute);
        QCOMPARE(QString::fromStdString(VerdictText(problem, {hour, minute}, verdict)), text);
    }

    // A clock read or set: each hint in its read form and, where the words differ, its set
    // form about the hands as the child placed them. None sends the child to (3), which has
    // nothing to show for a clock.
    void clockVerdictText_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("text");

        const int read = int(PracticeKind::Read);
        const int set = int(PracticeKind::Set);
        const auto wrong = [](bool nearMiss, const char* right, const char* childs,
                              const QString& hint) {
            // All four parts are filled in by one call, so a percent sign inside a part would not
            // be taken for another place. The opening for a near miss is empty for other mistakes.
            return QStringLiteral("%1こたえは %2。きみのこたえは %3。\n%4")
                .arg(nearMiss ? QStringLiteral("おしい！ ") : QString(), QString::fromUtf8(right),
                     QString::fromUtf8(childs), hint);
        };
        const QString countByFives = QStringLiteral("5、10、15…と 5ずつ かぞえて ");

        // At 3:40 the long hand is on the 8 and the short one past the 3. With the hands
        // exchanged, the 8 is taken for the hour and the 3 for 15 minutes, which gives 8:15.
        QTest::newRow("read, hands swapped")
            << read << "3:40"
            << "8:15"
            << wrong(false, "3時40分", "8時15分", "みじかいはりが「時」、ながいはりが「分」だよ。");
        QTest::newRow("set, hands swapped")
            << set << "3:40"
            << "8:15"
            << wrong(false, "3時40分", "8時15分",
                     "みじかいはりと ながいはりが いれかわっているよ。");
        // The numeral under the long hand is the minutes divided by 5, so 40 is on the 8. The slip
        // is taken both ways: 8 for 40 here, and 40 for 8 in the next row.
        QTest::newRow("read the number 8 as minutes: count by fives to 40")
            << read << "3:40"
            << "3:08"
            << wrong(false, "3時40分", "3時8分",
                     QStringLiteral("ながいはりが 8なら、") + countByFives + "40分だよ。");
        QTest::newRow("read 8 minutes as the number 8")
            << read << "3:08"
            << "3:40"
            << wrong(false, "3時8分", "3時40分",
                     QStringLiteral("ながいはりが 8なら、") + countByFives + "40分だよ。");
        // The count is written out in full while it is short: 5、10、15 for the 3 and 5、10 for the
        // 2. The 1 has no count at all, and from the rows with 5 and 8 on it breaks off with an
        // ellipsis.
        QTest::newRow("read the number 3: the count written out")
            << read << "3:15"
            << "3:03"
            << wrong(false, "3時15分", "3時3分",
                     "ながいはりが 3なら、5、10、15と 5ずつ かぞえて 15分だよ。");
        QTest::newRow("read the number 2")
            << read << "3:10"
            << "3:02"
            << wrong(false, "3時10分", "3時2分",
                     "ながいはりが 2なら、5、10と 5ずつ かぞえて 10分だよ。");
        QTest::newRow("read the number 1: nothing to count")
            << read << "3:05"
            << "3:01" << wrong(false, "3時5分", "3時1分", "ながいはりが 1なら、5分だよ。");
        QTest::newRow("set 8 minutes on the number 8")
            << set << "3:08"
            << "3:40"
            << wrong(false, "3時8分", "3時40分",
                     QStringLiteral("ながいはりを 8に あわせると、") + countByFives + "40分だよ。");
        QTest::newRow("set 5 minutes on the number 5")
            << set << "3:05"
            << "3:25"
            << wrong(false, "3時5分", "3時25分",
                     QStringLiteral("ながいはりを 5に あわせると、") + countByFives + "25分だよ。");
        // The set form turns round when the child placed 8 minutes for 40: it starts from the
        // minutes wanted and leads to the numeral, where the other set rows start from the numeral
        // chosen.
        QTest::newRow("set 40 minutes as 8 minutes")
            << set << "3:40"
            << "3:08"
            << wrong(false, "3時40分", "3時8分",
                     QStringLiteral("40分は、ながいはりを ") + countByFives + "8に あわせよう。");
        // At 4:30 the short hand is between 4 and 5, and the child has read the numeral ahead.
        // This has a hint of its own; an hour too many at 4:10, in a row below, gets the general
        // hours hint.
        QTest::newRow("read the next hour at half past")
            << read << "4:30"
            << "5:30"
            << wrong(true, "4時30分", "5時30分", "みじかいはりは まだ 5に とどいていないよ。");
        QTest::newRow("set the next hour at half past: between 4 and 5")
            << set << "4:30"
            << "5:30"
            << wrong(true, "4時30分", "5時30分", "4時30分の みじかいはりは、4と 5の あいだだよ。");
        // After 11 comes 12 in the words, though the judge sees hour 0. Both the numeral in the
        // hint and the child's own time must say 12.
        QTest::newRow("read the next hour, twelve after eleven, the child's 0 as 12")
            << read << "11:45"
            << "0:45"
            << wrong(true, "11時45分", "12時45分", "みじかいはりは まだ 12に とどいていないよ。");
        QTest::newRow("set the next hour, twelve after eleven, the child's 0 as 12")
            << set << "11:45"
            << "0:45"
            << wrong(true, "11時45分", "12時45分",
                     "11時45分の みじかいはりは、11と 12の あいだだよ。");
        QTest::newRow("read an hour early at half past")
            << read << "7:30"
            << "6:30"
            << wrong(true, "7時30分", "6時30分", "分はあっているよ。時をもういちどかぞえよう。");
        QTest::newRow("set an hour early at half past: between 7 and 8")
            << set << "7:30"
            << "6:30"
            << wrong(true, "7時30分", "6時30分",
                     "ながいはりは あっているよ。7時30分の みじかいはりは、7と 8の あいだだよ。");
        QTest::newRow("set an hour late before half past: between 4 and 5")
            << set << "4:10"
            << "5:10"
            << wrong(true, "4時10分", "5時10分",
                     "ながいはりは あっているよ。4時10分の みじかいはりは、4と 5の あいだだよ。");
        // On the hour there is no between: the hint says the short hand points exactly at the 9.
        QTest::newRow("set the wrong hour on the hour: on the 9")
            << set << "9:00"
            << "10:00"
            << wrong(true, "9時", "10時",
                     "ながいはりは あっているよ。9時の みじかいはりは、ちょうど 9を さすよ。");
        QTest::newRow("read the minutes wrong")
            << read << "3:40"
            << "3:45"
            << wrong(true, "3時40分", "3時45分", "時はあっているよ。分をもういちどかぞえよう。");
        QTest::newRow("set the minutes wrong")
            << set << "3:40"
            << "3:45"
            << wrong(true, "3時40分", "3時45分",
                     "みじかいはりは あっているよ。ながいはりを もういちど あわせよう。");
        // 6:20 fits no particular slip for 3:40. The general hint explains the two hands, in place
        // of the one that sends the child to (3).
        QTest::newRow("read both wrong: how to read the hands")
            << read << "3:40"
            << "6:20"
            << wrong(false, "3時40分", "6時20分",
                     "みじかいはりで「時」、ながいはりで「分」を よもう。");
        QTest::newRow("set both wrong: how to set the hands")
            << set << "3:40"
            << "6:20"
            << wrong(false, "3時40分", "6時20分",
                     "みじかいはりで「時」、ながいはりで「分」を あわせよう。");
    }

    void clockVerdictText() {
        QFETCH(int, kind);
        QFETCH(QString, time);
        QFETCH(QString, answer);
        QFETCH(QString, text);

        int hour = 0;
        int minute = 0;
        ReadTime(time, hour, minute);
        // The problem takes its own copy of the numbers, so the same two variables can then be
        // used again for the answer. Reading the answer first would put it into the problem.
        const PracticeProblem problem{
            QuantityStart, {hour, minute, hour, minute, 0, 0}, static_cast<PracticeKind>(kind)};
        ReadTime(answer, hour, minute);
        const PracticeVerdict verdict = JudgeAnswer(problem, hour, minute);
        QVERIFY(verdict != PracticeVerdict::HandsHint);
        const QString written =
            QString::fromStdString(VerdictText(problem, {hour, minute}, verdict));
        QCOMPARE(written, text);
        // The hint that points to (3) is the one with a parenthesis, so looking for the sign
        // catches that pointer in whichever verdict it turned up.
        QVERIFY2(!written.contains(u'('), qPrintable(written));
    }

    // Half an answer is asked for by the part that is missing, in the words of its fields.
    void missingAnswerAsksForWhatIsMissing_data() {
        QTest::addColumn<int>("unknown");
        QTest::addColumn<bool>("hourEmpty");
        QTest::addColumn<bool>("minuteEmpty");
        QTest::addColumn<QString>("text");  // empty: nothing is missing

        // With both fields empty the text is the same for every quantity. With one empty it names
        // that field, and for hours of a length it adds that 0 is the entry for less than an hour.
        const QString none = "こたえを入力しましょう。";
        const QString hour = "「時」も入力しましょう。";
        const QString hours = "「時間」も入力しましょう。1時間より みじかいときは 0 です。";
        const QString minute = "「分」も入力しましょう。ちょうどのときは 0 です。";
        QTest::newRow("end, both empty") << int(QuantityEnd) << true << true << none;
        QTest::newRow("elapsed, both empty") << int(QuantityElapsed) << true << true << none;
        QTest::newRow("end, the hour empty") << int(QuantityEnd) << true << false << hour;
        QTest::newRow("start, the hour empty") << int(QuantityStart) << true << false << hour;
        QTest::newRow("elapsed, the hours empty") << int(QuantityElapsed) << true << false << hours;
        QTest::newRow("end, the minute empty") << int(QuantityEnd) << false << true << minute;
        QTest::newRow("elapsed, the minutes empty")
            << int(QuantityElapsed) << false << true << minute;
        QTest::newRow("start, both keyed") << int(QuantityStart) << false << false << "";
    }

    void missingAnswerAsksForWhatIsMissing() {
        QFETCH(int, unknown);
        QFETCH(bool, hourEmpty);
        QFETCH(bool, minuteEmpty);
        QFETCH(QString, text);

        // The times are the same in every row, as only the quantity asked for and the two empty
        // fields should decide the text.
        const PracticeProblem problem(static_cast<TimeQuantity>(unknown), {7, 45, 8, 45, 1, 0});
        const auto missing = MissingAnswerText(problem, hourEmpty, minuteEmpty);
        // No text and an empty text compare equal as QStrings, so the row with both parts keyed
        // can expect an empty string.
        QCOMPARE(missing ? QString::fromStdString(*missing) : QString(), text);
    }

    // A problem that asks for nothing cannot be made, so no step meets one.
    void problemAsksForATime_data() {
        QTest::addColumn<int>("unknown");
        QTest::newRow("none") << int(QuantityNone);
        // The start is the last of the quantities, so one more is a value the enum does not name.
        // The constructor must refuse it as it refuses none at all.
        QTest::newRow("past the last quantity") << int(QuantityStart) + 1;
    }

    void problemAsksForATime() {
        QFETCH(int, unknown);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 PracticeProblem(static_cast<TimeQuantity>(unknown), {}));
    }

    // R for a right answer, W for a wrong one.
    void levelAndScoreText_data() {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lastChange");  // what the last verdict says of the level

        QTest::newRow("nothing judged yet") << "" << 1 << "レベル 1\n0もんちゅう 0もんせいかい"
                                            << "";
        QTest::newRow("two right stay") << "RR" << 1 << "レベル 1\n2もんちゅう 2もんせいかい"
                                        << "";
        // Three right in a row raise the level by one. The third R is the one that reports the
        // change.
        QTest::newRow("three right go up") << "RRR" << 2 << "レベル 2\n3もんちゅう 3もんせいかい"
                                           << "レベル 2に あがったよ！";
        QTest::newRow("a wrong breaks the right run")
            << "RRWRR" << 1 << "レベル 1\n5もんちゅう 4もんせいかい"
            << "";
        // Two wrong in a row lower it: RRR goes up to 2 and WW comes back to 1. The totals are
        // kept across the change, so 3 of 5 are right.
        QTest::newRow("two wrong go down") << "RRRWW" << 1 << "レベル 1\n5もんちゅう 3もんせいかい"
                                           << "レベル 1で もういちど れんしゅうしよう。";
        QTest::newRow("a right breaks the wrong run")
            << "RRRWRW" << 2 << "レベル 2\n6もんちゅう 4もんせいかい"
            << "";
        // The first three raise the level to 2 and the run begins again, so the last two are only
        // two of the next three. The last answer changed nothing, and no change is told although
        // one happened before.
        QTest::newRow("the right run starts afresh on a new level")
            << "RRRRR" << 2 << "レベル 2\n5もんちゅう 5もんせいかい"
            << "";
        // Six right reach level 3 and the first two wrong lead down to 2. The third wrong is then
        // the first of a new run and leaves the level there.
        QTest::newRow("the wrong run starts afresh on a new level")
            << "RRRRRRWWW" << 2 << "レベル 2\n9もんちゅう 6もんせいかい"
            << "";
        QTest::newRow("never below one: no change to tell")
            << "WWWWW" << 1 << "レベル 1\n5もんちゅう 0もんせいかい"
            << "";
        QTest::newRow("up from one after wrongs at one")
            << "WWWRRR" << 2 << "レベル 2\n6もんちゅう 3もんせいかい"
            << "レベル 2に あがったよ！";
        // Ten rises lead from level 1 to 11 and take 30 right answers. The last three fill another
        // run with no level to rise to, so the level stays and no change is reported.
        const QString rightsPastTheLast(3 * kLastPracticeLevel, u'R');
        QTest::newRow("never above the last level: no change to tell")
            << rightsPastTheLast << 11 << "レベル 11\n33もんちゅう 33もんせいかい"
            << "";
        QTest::newRow("down from the last level after rights at it")
            << rightsPastTheLast + "WW" << 10 << "レベル 10\n35もんちゅう 33もんせいかい"
            << "レベル 10で もういちど れんしゅうしよう。";
    }

    void levelAndScoreText() {
        QFETCH(QString, answers);
        QFETCH(int, level);
        QFETCH(QString, text);

        QFETCH(QString, lastChange);

        PracticeScore score;
        // Overwritten by each answer, so only the last one's change is compared. With no answers
        // it stays at None, for which the text is empty.
        PracticeScore::LevelChange change = PracticeScore::LevelChange::None;
        for (const QChar answer : answers) {
            change = score.Record(answer == u'R');
        }
        QCOMPARE(score.Level(), level);
        QCOMPARE(QString::fromStdString(ScoreText(score)), text);
        QCOMPARE(QString::fromStdString(LevelChangeText(score, change)), lastChange);
    }
};

QTEST_GUILESS_MAIN(PracticeTest)
#include "tst_practice.moc"
