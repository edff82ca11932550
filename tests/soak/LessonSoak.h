#pragma once

#include "support/LessonDialogProbe.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// One thing a child (or the toolkit) can do to the lesson dialog. An answer is a child who
// knows it: the hour and minute keys of the posed practice problem's answer, or the hands set
// to it with the pointer, or nothing when no problem is posed. A drag takes the minute hand of
// the clock practice lets move (the end clock when none can) and turns it by `arg` minutes.
struct SoakEvent {
    enum class Kind : std::uint8_t { Click, Tick, Repaint, Answer, Drag };
    Kind kind;
    int arg;  // the control id of a click, the timer id of a tick, a drag's minutes

    friend bool operator==(const SoakEvent&, const SoakEvent&) = default;
};
using SoakEvents = std::vector<SoakEvent>;

// A seeded sequence, weighted so that lessons get solved and animations run to their end.
SoakEvents GenerateSoakEvents(std::uint64_t seed, std::size_t count);

// "c524 t1 p a c1 ..." and back, so a printed sequence can be replayed as it is.
QString DescribeSoakEvents(const SoakEvents& events);
std::optional<SoakEvents> ParseSoakEvents(const QString& text);

struct SoakFailure {
    std::size_t eventIndex;
    QString invariant;  // a short name: the same name means the same fault when shrinking
    QString detail;
};

struct SoakStats {
    std::size_t events = 0;
    std::size_t checks = 0;
    std::size_t clicks = 0;
    std::size_t ticks = 0;
    std::size_t repaints = 0;
    std::size_t boxes = 0;
    std::size_t refusals = 0;
    std::size_t acceptedSolves = 0;
    std::size_t animationSteps = 0;
    std::size_t finishedAnimations = 0;
    std::size_t dialogsEnded = 0;
    std::size_t longestDisplayList = 0;
    std::size_t practiceProblems = 0;
    std::size_t judgedAnswers = 0;
    std::size_t rightAnswers = 0;
    std::size_t drags = 0;
    int highestLevel = 0;
};

// Drives a fresh dialog through a sequence and checks the lesson's invariants after every
// event, stopping at the first one that breaks.
class LessonSoak {
public:
    static constexpr std::size_t kDisplayListLimit = 2000;

    // Runs after each event, before the checks; lets a test plant a fault on purpose.
    std::function<void(LessonDialogProbe&)> afterEvent;

    std::optional<SoakFailure> Run(const SoakEvents& events, SoakStats* stats = nullptr) const;

    // The shortest sequence found that still breaks the same invariant as `failure`:
    // chunks are removed and the rest replayed on a fresh dialog, down to single events,
    // until no removal keeps the fault or the time budget is spent.
    SoakEvents Shrink(const SoakEvents& events, const SoakFailure& failure,
                      std::chrono::seconds budget) const;
};
