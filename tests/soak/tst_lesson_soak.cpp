/*
 * Puts the lesson dialog through a long sequence of events, generated from a seed or read back
 * from the environment, and fails with a short replayable sequence if an invariant breaks.
 * Generating, running, shrinking and printing are left to LessonSoak and its helpers; the tests
 * here choose the input and judge the result. One test explores at random, the other plants a
 * known fault to show that detection, shrinking and the printed form work together. A message
 * filter is in place from initTestCase to cleanupTestCase.
 */
#include "LessonSoak.h"
#include "core/LessonTypes.h"
#include "lesson/LessonStage.h"
#include "core/PracticeProblem.h"

#include <QLocale>
#include <QObject>
#include <QTest>

#include <cstdlib>

namespace {

// Fixed, so a run without overrides repeats itself. The planted-fault test uses it too and needs
// the fault to turn up within 20000 events.
constexpr std::uint64_t kDefaultSeed = 20240607;
constexpr std::size_t kDefaultEvents = 100000;
constexpr int kDefaultShrinkSeconds = 120;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    // Base 0 reads the prefix: "0x10" gives 16 and "010" gives 8. Unset, empty or malformed text
    // leaves ok false and yields the fallback.
    const qulonglong parsed = value.toULongLong(&ok, 0);
    return ok ? parsed : fallback;
}

QtMessageHandler g_testLogHandler = nullptr;

// The offscreen platform warns at every message box that it cannot pass size hints; over a
// long run that would spend Qt Test's message budget and hide the run's figures.
void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    // Both the type and the text must match, so other warnings still reach the test log.
    if (type == QtWarningMsg && message.contains(QLatin1String("propagateSizeHints"))) {
        return;
    }
    g_testLogHandler(type, context, message);
}

QString SoakReport(std::uint64_t seed, const SoakFailure& failure, const SoakEvents& shortest) {
    // The invariant and detail go in with one call, so a percent sign in the invariant cannot be
    // taken for the detail's place. The last number is a count, not an index: a failure at index
    // 41 asks for 42 events, which relies on a smaller count giving the same opening events.
    return QStringLiteral(
               "seed %1, event %2: %3 (%4)\n"
               "shortest sequence (%5 events) showing it:\n%6\n"
               "replay it with PLUMORA_SOAK_REPLAY='%6', or the whole run with "
               "PLUMORA_SOAK_SEED=%1 PLUMORA_SOAK_EVENTS=%7")
        .arg(seed)
        .arg(failure.eventIndex)
        .arg(failure.invariant, failure.detail)
        .arg(shortest.size())
        .arg(DescribeSoakEvents(shortest))
        .arg(failure.eventIndex + 1);
}

}  // namespace

class LessonSoakTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        g_testLogHandler = qInstallMessageHandler(DropSizeHintWarnings);
    }
    void cleanupTestCase() { qInstallMessageHandler(g_testLogHandler); }

    // Clicks, ticks and repaints in any order keep every invariant of the lesson.
    void randomLessonsKeepTheInvariants() {
        const std::uint64_t seed = EnvNumber("PLUMORA_SOAK_SEED", kDefaultSeed);
        const QByteArray replay = qgetenv("PLUMORA_SOAK_REPLAY");
        SoakEvents events;
        // A replay takes precedence over the seed and the event count; an empty variable counts as
        // unset.
        if (!replay.isEmpty()) {
            const std::optional<SoakEvents> parsed = ParseSoakEvents(QString::fromLatin1(replay));
            QVERIFY2(parsed, "PLUMORA_SOAK_REPLAY is not a sequence like 'c524 t1 p a'");
            events = *parsed;
        } else {
            events = GenerateSoakEvents(seed, EnvNumber("PLUMORA_SOAK_EVENTS", kDefaultEvents));
        }

        const LessonSoak soak;
        SoakStats stats;
        if (const std::optional<SoakFailure> failure = soak.Run(events, &stats)) {
            const auto budget = std::chrono::seconds(
                EnvNumber("PLUMORA_SOAK_SHRINK_SECONDS", kDefaultShrinkSeconds));
            const SoakEvents shortest = soak.Shrink(events, *failure, budget);
            QFAIL(qPrintable(SoakReport(seed, *failure, shortest)));
        }
        qInfo(
            "seed %llu: %zu events (%zu clicks, %zu ticks, %zu repaints), %zu checks, "
            "%zu boxes, %zu refusals, %zu accepted solves, %zu animation steps, %zu "
            "animations finished, %zu dialogs ended, longest display list %zu, %zu practice "
            "problems, %zu answers judged, %zu right, highest level %d",
            static_cast<unsigned long long>(seed), stats.events, stats.clicks, stats.ticks,
            stats.repaints, stats.checks, stats.boxes, stats.refusals, stats.acceptedSolves,
            stats.animationSteps, stats.finishedAnimations, stats.dialogsEnded,
            stats.longestDisplayList, stats.practiceProblems, stats.judgedAnswers,
            stats.rightAnswers, stats.highestLevel);
        // Replays and runs below 10000 events are exempt, since a short sequence may rightly miss
        // some stages.
        if (replay.isEmpty() && events.size() >= kDefaultEvents / 10) {
            // A generator that stopped reaching the later stages would test almost nothing.
            QVERIFY(stats.acceptedSolves > 0);
            QVERIFY(stats.finishedAnimations > 0);
            QVERIFY(stats.refusals > 0);
            QVERIFY(stats.dialogsEnded > 0);
            // Needs wrong answers as well as right ones, so that both verdicts were exercised.
            QVERIFY(stats.judgedAnswers > stats.rightAnswers && stats.rightAnswers > 0);
            QVERIFY(stats.highestLevel > kFirstPracticeLevel);
        }
    }

    // A fault planted deep in a random run is reported with the fewest events that reach it.
    void aPlantedFaultShrinksToItsShortestSequence() {
        LessonSoak soak;
        soak.afterEvent = [](LessonDialogProbe& dialog) {
            // Entering the animation is not enough; the hands must have left the start time, which
            // is why the shortest sequence ends in a tick.
            const bool moved = dialog.m_nAnimHour != dialog.m_nStartHour ||
                               dialog.m_nAnimMinute != dialog.m_nStartMinute;
            if (dialog.m_nStage == StageAnimating && dialog.m_nSolveFor == QuantityStart && moved) {
                dialog.m_strEndMinute = "07";
            }
        };
        const SoakEvents events = GenerateSoakEvents(kDefaultSeed, 20000);
        const std::optional<SoakFailure> failure = soak.Run(events);
        QVERIFY2(failure, "the planted fault was never reached");

        const SoakEvents shortest = soak.Shrink(events, *failure, std::chrono::seconds(120));
        // Step (1), solve for the start, key the end and the elapsed pairs (three clicks
        // each), step (2), step (3) and one tick: nothing shorter reaches the fault.
        QCOMPARE(shortest.size(), std::size_t{11});

        const std::optional<SoakEvents> reparsed = ParseSoakEvents(DescribeSoakEvents(shortest));
        QVERIFY(reparsed && *reparsed == shortest);
        // The hook is still set on this object, so the replay plants the fault again.
        const std::optional<SoakFailure> replayed = soak.Run(*reparsed);
        QVERIFY(replayed);
        // Only the invariant's name is compared, as the event index differs once events are
        // removed.
        QCOMPARE(replayed->invariant, failure->invariant);
        // Leaves out one event at a time, giving eleven runs of ten events. Each must pass every
        // check, not merely avoid the planted invariant.
        for (std::size_t i = 0; i < shortest.size(); ++i) {
            SoakEvents without = shortest;
            without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
            QVERIFY2(!soak.Run(without),
                     qPrintable(QStringLiteral("event %1 is not needed").arg(i)));
        }
    }
};

QTEST_MAIN(LessonSoakTest)
#include "tst_lesson_soak.moc"
