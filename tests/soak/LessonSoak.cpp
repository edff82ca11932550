/*
 * Plays long random sequences of clicks, ticks, repaints, drags and keyed answers on the lesson
 * dialog and checks after each event that the dialog went where the event should take it. A seed
 * becomes a list of events, and LessonSoak::Run applies them one at a time, taking a LessonState
 * before and another after. The check for the event copies the earlier state, changes what the
 * event may change and compares the whole with the later one, so an unexpected side effect is
 * caught as well. The first broken invariant ends the run, and Shrink replays shorter lists that
 * still break it. Event lists can also be written as text and read back.
 */
#include "LessonSoak.h"

#include "lesson/LessonConstants.h"
#include "core/LessonTypes.h"
#include "lesson/LessonStage.h"
#include "core/PracticeJudge.h"
#include "core/PracticeProblem.h"
#include "core/DialMinutes.h"
#include "core/PracticeScore.h"
#include "core/TimeText.h"
#include "core/TimeUnits.h"
#include "support/PracticeDescribe.h"
#include "res/resource.h"
#include "support/MessageBoxRecorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// splitmix64: the same sequence for a seed on every standard library.
class SoakRandom {
public:
    explicit SoakRandom(std::uint64_t seed) : m_state(seed) {}
    // The state moves on by a plain addition, and the shifts and multiplications scramble just the
    // copy that is handed out. The arithmetic is unsigned, so it wraps on overflow by definition.
    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // The bound has to be positive: zero would divide by zero, and a negative one would turn into
    // a huge unsigned number. The result runs from 0 to bound - 1.
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
    // Both ends can come up: Between(2, 20) is 2 plus a draw below 19, so 2 to 20. `high` must not
    // be less than `low`.
    int Between(int low, int high) { return low + Below(high - low + 1); }

private:
    std::uint64_t m_state;
};

// ExpectBox compares a shown box with these texts character by character, so a change of wording
// in the dialog has to be made here too.
constexpr const char* kNoDialsMessage = "時計盤が表示されていませんよ！";
constexpr const char* kNoAnswerMessage = "まず、こたえをもとめましょう。";
constexpr const char* kWhatHappensMessage = "ざんねんでした！！";
constexpr const char* kNotStartedMessage = "「はじめにおしましょう」を、おしましたか？";
constexpr const char* kNoProblemTypeMessage = "問題のタイプは何ですか？";
constexpr const char* kPracticeChoiceMessage = "れんしゅうでは、こたえだけを入力します。";
constexpr const char* kNoPracticeAnswerMessage = "こたえを入力しましょう。";
constexpr const char* kNoHourMessage = "「時」も入力しましょう。";
constexpr const char* kNoHoursMessage =
    "「時間」も入力しましょう。1時間より みじかいときは 0 です。";
constexpr const char* kNoMinuteMessage = "「分」も入力しましょう。ちょうどのときは 0 です。";
constexpr const char* kRightVerdict = "せいかい！";
// A wrong verdict gives the answer, "おしい！" before it for a near miss, then the child's own.
const QRegularExpression kWrongVerdict(
    QStringLiteral("^(おしい！ )?こたえは [^\n]+。きみのこたえは [^\n]+。\n"));
constexpr const char* kPracticeInputPrompt = "こたえを入力します。";
constexpr const char* kMoveTheHandsMessage = "はりを うごかして あわせよう。";
constexpr const char* kReadPrompt = "とけいを よもう。";
constexpr const char* kSetPrompt = "とけいを あわせよう。";
// Practice asks for a time to find in a child's words, the free lesson's choices in its own.
constexpr std::array<std::pair<int, const char*>, 3> kFindPrompts{{
    {QuantityElapsed, "かかった 時間を もとめよう。"},
    {QuantityEnd, "おわりの 時こくを もとめよう。"},
    {QuantityStart, "はじまりの 時こくを もとめよう。"},
}};
// Client pixels of the clocks' centres and a point along a minute hand.
constexpr int kStartClockX = 230;
constexpr int kEndClockX = 650;
constexpr int kClockY = 280;
// Distances from a clock's centre at which the simulated mouse presses: TurnMinuteHand uses 110
// pixels, while SetHands first takes the hour hand at 60.
constexpr int kOnMinuteHand = 110;
constexpr int kOnHourHand = 60;

// Practice problems are dealt from a fixed seed, so that a replayed run poses the same ones.
constexpr std::uint32_t kPracticeSeed = 20260301;

// The six time texts in one order everywhere: start, end, elapsed; hour before minute.
enum TimeText { StartHour, StartMinute, EndHour, EndMinute, ElapsedHours, ElapsedMinutes };
// Entry i is the field for texts[i], which is how CheckAlways pairs them, so the order must stay
// that of TimeText.
constexpr std::array<int, 6> kTimeFieldIds{IDC_START_HOUR, IDC_START_MINUTE,  IDC_END_HOUR,
                                           IDC_END_MINUTE, IDC_ELAPSED_HOURS, IDC_ELAPSED_MINUTES};
// The values are used in arithmetic: 2 * pair is the TimeText index of the pair's hour and one
// more is its minute. EndPair is 1, which gives 2 and 3, EndHour and EndMinute. Reordering either
// enum breaks every such index.
enum Pair { StartPair, EndPair, ElapsedPair };

// The pairs a solve reads, in the order it reads them.
std::vector<Pair> KnownPairs(int solveFor) {
    // CheckStep2Refused relies on this order: when a solve for the start is refused over its
    // elapsed time, the end pair must already have been tested and converted. A value that is none
    // of the three quantities gives an empty list.
    switch (solveFor) {
        case QuantityElapsed:
            return {StartPair, EndPair};
        case QuantityEnd:
            return {StartPair, ElapsedPair};
        case QuantityStart:
            return {EndPair, ElapsedPair};
        default:
            return {};
    }
}

// Anything that is neither start nor end comes out as ElapsedPair, QuantityNone included, so a
// caller that may hold no quantity has to rule that out first, as CheckKey does.
Pair PairOf(int quantity) {
    return quantity == QuantityStart ? StartPair : quantity == QuantityEnd ? EndPair : ElapsedPair;
}

// Which pair and text an entry refusal names, by its message.
struct EntryRefusal {
    Pair pair;
    // False stands for the minute of the pair.
    bool hour;
    bool empty;  // else: "not digits"
};
// The pattern is anchored at both ends, so a message that differs in any character gives nullopt.
// For example 終了[分]を入力しましょう。 gives EndPair, hour false and empty true.
std::optional<EntryRefusal> EntryRefusalOf(const QString& message) {
    static const QRegularExpression pattern(QStringLiteral(
        "^(開始|終了|所要)\\[(時|分)\\](を入力しましょう。|は、数字で入力しましょう。)$"));
    const QRegularExpressionMatch match = pattern.match(message);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString quantity = match.captured(1);
    // The last branch needs no test of its own, because the pattern lets through just three words
    // and the other two are ruled out by then.
    const Pair pair = quantity == QStringLiteral("開始")   ? StartPair
                      : quantity == QStringLiteral("終了") ? EndPair
                                                           : ElapsedPair;
    return EntryRefusal{pair, match.captured(2) == QStringLiteral("時"),
                        match.captured(3) == QStringLiteral("を入力しましょう。")};
}

// Practice as the dialog holds it, and the score as the child sees it.
struct PracticeSnapshot {
    bool posed;
    bool judged;
    std::optional<PracticeProblem> problem;  // while one is posed
    // Hour and minute of the movable clock in one number, so 3:20 is 200. For an end it may run
    // past 720, as it counts on from the start.
    int handsMinutes;
    int level;
    int judgedCount;
    int rightCount;
    std::string scoreOfMembers;  // what the score label should read once it shows
    // The label's text as it stands. CheckPracticeAlways accepts an empty one until the first
    // problem has been posed and from then on wants it equal to scoreOfMembers.
    std::string scoreText;

    // Compares every member, so a field added to the struct takes part in each state comparison at
    // once. Differences names its members by hand and needs a line of its own for it.
    friend bool operator==(const PracticeSnapshot&, const PracticeSnapshot&) = default;

    static PracticeSnapshot Of(const LessonDialogProbe& d) {
        // The problem is read while one is posed and is nullopt otherwise, so two snapshots
        // without a posed problem agree whatever the practice state may still hold inside.
        return {d.m_practice.state.IsPosed(),
                d.m_practice.state.IsJudged(),
                d.m_practice.state.IsPosed() ? std::optional(d.m_practice.state.Problem())
                                             : std::nullopt,
                d.m_movableClock.minutes,
                d.m_practice.state.Score().Level(),
                d.m_practice.state.Score().JudgedCount(),
                d.m_practice.state.Score().RightCount(),
                ScoreText(d.m_practice.state.Score()),
                d.GetDlgItemText(IDC_PRACTICE_SCORE).GetString()};
    }
};

// The dialog as one comparable value. It is a copy, so the state taken before an event stays
// untouched while the dialog moves on, and a check can edit another copy into the state it
// expects.
struct LessonState {
    bool started;
    int stage;
    int solveFor;
    int inputTarget;
    // The numbers behind the texts. A key changes just the text; the numbers follow when step (2)
    // converts them, so the two may differ in between.
    std::array<int, 6> times;  // in TimeText order
    int animHour;
    int animMinute;
    int ticks;
    std::array<std::string, 6> texts;  // in TimeText order
    std::string solvePrompt;
    std::string inputPrompt;
    // The items drawn in the client area, compared one by one. An event that may draw has to take
    // the new list over, or else any drawing counts as a failure.
    std::vector<DrawItem> canvas;
    PracticeSnapshot practice;

    friend bool operator==(const LessonState&, const LessonState&) = default;

    static LessonState Of(const LessonDialogProbe& d) {
        // The values are matched to the members by position. Many neighbours share a type, so two
        // swapped lines would still compile and merely compare the wrong things.
        return {d.m_bStarted,
                d.m_nStage,
                d.m_nSolveFor,
                d.m_nInputTarget,
                {d.m_nStartHour, d.m_nStartMinute, d.m_nEndHour, d.m_nEndMinute, d.m_nElapsedHours,
                 d.m_nElapsedMinutes},
                d.m_nAnimHour,
                d.m_nAnimMinute,
                d.m_nTicks,
                {d.m_strStartHour.GetString(), d.m_strStartMinute.GetString(),
                 d.m_strEndHour.GetString(), d.m_strEndMinute.GetString(),
                 d.m_strElapsedHours.GetString(), d.m_strElapsedMinutes.GetString()},
                d.m_strSolvePrompt.GetString(),
                d.m_strInputPrompt.GetString(),
                d.ClientCanvas().Items(),
                PracticeSnapshot::Of(d)};
    }
};

// Both name lists follow TimeText, since the loops that report a time or a text use one index for
// the value and its name.
const std::array<const char*, 6> kTimeNames{"m_nStartHour", "m_nStartMinute",  "m_nEndHour",
                                            "m_nEndMinute", "m_nElapsedHours", "m_nElapsedMinutes"};
const std::array<const char*, 6> kTextNames{"m_strStartHour",    "m_strStartMinute",
                                            "m_strEndHour",      "m_strEndMinute",
                                            "m_strElapsedHours", "m_strElapsedMinutes"};

// Builds the detail of a failed comparison: one clause for each listed member that differs, joined
// by semicolons. It does not decide whether the states are equal; the structs' own comparison does
// that.
QString Differences(const LessonState& expected, const LessonState& actual) {
    QStringList out;
    // The flags among the members are passed as int as well, so they are reported as 0 or 1.
    const auto number = [&](const char* name, int e, int a) {
        if (e != a) {
            out << QStringLiteral("%1 expected %2, got %3").arg(name).arg(e).arg(a);
        }
    };
    // The three strings go into one call of arg, which replaces all the markers in a single pass.
    // With chained calls, a %2 or %3 inside a shown text would be taken for a marker.
    const auto text = [&](const char* name, const std::string& e, const std::string& a) {
        if (e != a) {
            out << QStringLiteral("%1 expected \"%2\", got \"%3\"")
                       .arg(name, QString::fromStdString(e), QString::fromStdString(a));
        }
    };
    number("m_bStarted", expected.started, actual.started);
    number("m_nStage", expected.stage, actual.stage);
    number("m_nSolveFor", expected.solveFor, actual.solveFor);
    number("m_nInputTarget", expected.inputTarget, actual.inputTarget);
    for (std::size_t i = 0; i < expected.times.size(); ++i) {
        number(kTimeNames[i], expected.times[i], actual.times[i]);
        text(kTextNames[i], expected.texts[i], actual.texts[i]);
    }
    number("m_nAnimHour", expected.animHour, actual.animHour);
    number("m_nAnimMinute", expected.animMinute, actual.animMinute);
    number("m_nTicks", expected.ticks, actual.ticks);
    text("m_strSolvePrompt", expected.solvePrompt, actual.solvePrompt);
    text("m_strInputPrompt", expected.inputPrompt, actual.inputPrompt);
    const PracticeSnapshot& ep = expected.practice;
    const PracticeSnapshot& ap = actual.practice;
    number("m_practice.state.IsPosed()", ep.posed, ap.posed);
    number("m_practice.state.IsJudged()", ep.judged, ap.judged);
    number("m_movableClock.minutes", ep.handsMinutes, ap.handsMinutes);
    // These are optionals, so a problem posed on one side and missing on the other counts as a
    // difference too.
    if (ep.problem != ap.problem) {
        out << QStringLiteral("m_practice.state.Problem() expected %1, got %2")
                   .arg(DescribeProblem(ep.problem), DescribeProblem(ap.problem));
    }
    number("level", ep.level, ap.level);
    number("judged count", ep.judgedCount, ap.judgedCount);
    number("right count", ep.rightCount, ap.rightCount);
    text("score text", ep.scoreText, ap.scoreText);
    // The two numbers in this message can be equal, because the items themselves are compared and
    // a list may change without changing its length.
    if (expected.canvas != actual.canvas) {
        out << QStringLiteral("display list changed (%1 items, was expected to hold %2)")
                   .arg(actual.canvas.size())
                   .arg(expected.canvas.size());
    }
    return out.join(QStringLiteral("; "));
}

// An empty text passes, as there is no character to object to, so callers test for emptiness
// separately. Comparing with '0' and '9' directly keeps the locale out of it.
bool IsAllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Judges the form and not the range: "0" to "9" pass by the first line and "10" to "99" by the
// second, so "75" is accepted, while "05" fails on its leading zero.
bool IsTimeText(const std::string& text) {
    if (text.empty()) {
        return true;
    }
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return (text.size() == 1 && digit(text[0])) ||
           (text.size() == 2 && text[0] >= '1' && text[0] <= '9' && digit(text[1]));
}

// Writes no leading zero, 5 as "5", which is the form IsTimeText demands of the fields. The
// expected texts are built with it for that reason.
std::string Decimal(int value) {
    return std::to_string(value);
}

// Puts a time or a duration on one scale, so that they can be added and compared: 2:05 becomes
// 125. The hour is not reduced to the dial, so 13:10 stays 790.
int Minutes(int hour, int minute) {
    return hour * kMinutesPerHour + minute;
}

// The six texts as a posed problem shows them: its known times, its unknown empty.
std::array<std::string, 6> PosedTexts(const PracticeProblem& problem) {
    // A clock to read or set keeps its time to itself, so all six texts are empty for it.
    if (problem.kind != PracticeKind::Find) {
        return {};
    }
    const LessonTimes& t = problem.times;
    // Start and end hours are reduced to what the dial shows, because an end may lie past a full
    // turn: 11:30 and two hours give an end hour of 13, shown as "1". Elapsed hours are a duration
    // and stay as they are.
    std::array<std::string, 6> texts{Decimal(t.startHour % kHoursPerTurn),
                                     Decimal(t.startMinute),
                                     Decimal(t.endHour % kHoursPerTurn),
                                     Decimal(t.endMinute),
                                     Decimal(t.elapsedHours),
                                     Decimal(t.elapsedMinutes)};
    // For an unknown end this is 2 * 1, so texts 2 and 3 are emptied, the end's hour and minute.
    const std::size_t unknown = static_cast<std::size_t>(2 * PairOf(problem.unknown));
    texts[unknown].clear();
    texts[unknown + 1].clear();
    return texts;
}

// Run uses this for its first dialog and for each one that follows an IDOK, so that they all begin
// in the same condition.
std::unique_ptr<LessonDialogProbe> NewDialog() {
    auto dialog = std::make_unique<LessonDialogProbe>();
    dialog->Create();
    // Only the soak's own ticks count; the real timer would make runs unrepeatable.
    dialog->KillTimer(kTickTimerId);
    // Replaces the practice state the dialog was created with. Each dialog starts from the same
    // seed, so a failing list of events meets the same problems when it is replayed, which Shrink
    // depends on.
    dialog->m_practice.state = PracticeState(kPracticeSeed);
    return dialog;
}

// One row for each choice button. The pointers to members let CheckChoice treat both groups alike:
// a row names either solveFor with its prompt or inputTarget with its prompt, together with the
// values they should take.
struct Choice {
    int id;
    int LessonState::*member;
    int value;
    std::string LessonState::*prompt;
    const char* text;
};
// CheckClick finds a row by its id, so a new choice button needs a row here for its click to be
// checked.
constexpr std::array<Choice, 6> kChoices{{
    {IDC_SOLVE_ELAPSED, &LessonState::solveFor, QuantityElapsed, &LessonState::solvePrompt,
     "所要時間を求めます。"},
    {IDC_SOLVE_END, &LessonState::solveFor, QuantityEnd, &LessonState::solvePrompt,
     "終了時刻を求めます。"},
    {IDC_SOLVE_START, &LessonState::solveFor, QuantityStart, &LessonState::solvePrompt,
     "開始時刻を求めます。"},
    {IDC_INPUT_START, &LessonState::inputTarget, QuantityStart, &LessonState::inputPrompt,
     "開始時刻を入力します。"},
    {IDC_INPUT_ELAPSED, &LessonState::inputTarget, QuantityElapsed, &LessonState::inputPrompt,
     "所要時間を入力します。"},
    {IDC_INPUT_END, &LessonState::inputTarget, QuantityEnd, &LessonState::inputPrompt,
     "終了時刻を入力します。"},
}};

// The checks after one event; the first broken invariant wins.
class EventCheck {
public:
    EventCheck(const LessonState& before, const LessonState& after, const QStringList& boxes)
        : m_before(before), m_after(after), m_boxes(boxes) {}

    // Counts the check whether it holds or not and records a failure just when none is recorded
    // yet, so later failures, often mere consequences, do not hide the first. The result is handed
    // back so that a caller can stop before it uses a value that turned out wrong. Order within a
    // check function therefore decides what is reported.
    bool Expect(bool holds, const char* invariant, const QString& detail = {}) {
        ++m_checks;
        if (!holds && !m_failure) {
            m_failure = std::make_pair(QString::fromUtf8(invariant), detail);
        }
        return holds;
    }
    // The list of differences is built on a mismatch alone, as this runs for nearly every event of
    // a long run.
    void ExpectState(const LessonState& expected, const char* invariant) {
        const bool same = expected == m_after;
        Expect(same, invariant, same ? QString() : Differences(expected, m_after));
    }
    // Compares the whole list of boxes, so the right message followed by a second box fails just
    // like a wrong message or none.
    void ExpectBox(const char* message) {
        Expect(m_boxes == QStringList{QString::fromUtf8(message)}, "refusal message",
               QStringLiteral("expected \"%1\", shown: %2")
                   .arg(QString::fromUtf8(message), m_boxes.join(QStringLiteral(" | "))));
    }
    void ExpectNoBox() {
        Expect(m_boxes.isEmpty(), "unexpected message box", m_boxes.join(QStringLiteral(" | ")));
    }
    // The state before the event with the display list as it is now, for events that may draw.
    LessonState BeforeWithCanvas() const {
        // Taking the new display list over makes that part equal by construction, so a comparison
        // built on this says nothing about what was drawn.
        LessonState s = m_before;
        s.canvas = m_after.canvas;
        return s;
    }

    const LessonState& before() const { return m_before; }
    const LessonState& after() const { return m_after; }
    const QStringList& boxes() const { return m_boxes; }
    const std::optional<std::pair<QString, QString>>& failure() const { return m_failure; }
    std::size_t checks() const { return m_checks; }

private:
    // References and not copies: the two states and the list of boxes have to outlive the check.
    // Run declares them ahead of it in the same turn of its loop.
    const LessonState& m_before;
    const LessonState& m_after;
    const QStringList& m_boxes;
    // The invariant's name and its detail. Shrink recognises a failure by the name, so the name
    // has to be a fixed text; numbers that vary from case to case belong in the detail.
    std::optional<std::pair<QString, QString>> m_failure;
    std::size_t m_checks = 0;
};

// Step (1) is accepted in every stage. What is not reset below has to survive it: the tick count,
// the animation's hour and minute, the movable clock's minutes and the whole score.
void CheckStep1(EventCheck& c) {
    c.ExpectNoBox();
    LessonState expected = c.BeforeWithCanvas();
    expected.started = true;
    expected.stage = StageDials;
    expected.times.fill(0);
    for (std::string& text : expected.texts) {
        text.clear();
    }
    expected.solveFor = QuantityNone;
    expected.inputTarget = QuantityNone;
    expected.solvePrompt = kInitialSolvePrompt;
    expected.inputPrompt = kInitialInputPrompt;
    expected.practice.posed = false;
    expected.practice.judged = false;
    // Must go along with the posed flag, since a snapshot holds no problem while none is posed.
    expected.practice.problem.reset();
    c.ExpectState(expected, "step (1) resets the lesson and leaves practice");
}

// Whether a level, from level 1 on, asks for a quantity, by its TimeQuantity value; a clock
// to read or set asks for the start.
constexpr std::array<std::array<bool, 4>, kLastPracticeLevel> kLevelUnknowns{{
    {false, false, false, true},
    {false, false, false, true},
    {false, false, true, false},
    {false, false, false, true},
    {false, true, false, false},
    {false, true, true, false},
    {false, false, false, true},
    {false, true, true, true},
    {false, true, false, false},
    {false, true, true, true},
    {false, true, true, true},
}};
// Whether a level's problems are clocks to read and set rather than times to find.
constexpr std::array<bool, kLastPracticeLevel> kClockLevels{
    true, true, false, true, false, false, false, false, true, false, false};

int Minutes(int hour, int minute);

// The clock a posed, unjudged problem lets the child move: 0 none, else its centre's x.
int MovableClockX(const PracticeSnapshot& p) {
    // Once the answer is judged no clock can be moved any more, so the drags and keys that follow
    // are held to the rules for a fixed clock.
    if (!p.posed || p.judged) {
        return 0;
    }
    if (p.problem->kind == PracticeKind::Set) {
        return kStartClockX;
    }
    // Of the times to find, just the end has hands to move. An unknown start or elapsed time, and
    // a clock to read, give 0.
    return p.problem->kind == PracticeKind::Find && p.problem->unknown == QuantityEnd ? kEndClockX
                                                                                      : 0;
}

// Where a posed problem puts the hands of a clock the child may move: an end at its start, a
// clock to set at 0:00.
int PosedHands(const PracticeProblem& p) {
    // Depends on the kind alone, so a problem to find puts the hands at its start even when its
    // unknown is not the end: a start of 2:40 gives 160. A clock to read gets 0 like a clock to
    // set.
    return p.kind == PracticeKind::Find ? Minutes(p.times.startHour, p.times.startMinute) : 0;
}

// Which problem is dealt cannot be foreseen here, so it is taken from the state after the click.
// It is first tested on its own, against its level and for times that agree, and then used to
// build the state the dialog should be in.
void CheckPractice(EventCheck& c) {
    c.ExpectNoBox();
    const PracticeSnapshot& p = c.after().practice;
    const LessonTimes& t = p.problem->times;
    const bool known = p.problem->unknown == QuantityElapsed || p.problem->unknown == QuantityEnd ||
                       p.problem->unknown == QuantityStart;
    // Stops here on a failure, because the value serves as an index into kLevelUnknowns a few
    // lines down.
    if (!c.Expect(known, "a posed problem asks for one of the three times",
                  DescribeProblem(p.problem))) {
        return;
    }
    // Keeps the index inside the tables. A level out of range is not hidden by this:
    // CheckPracticeAlways has run before and has already recorded it.
    const int level = std::clamp(p.level, kFirstPracticeLevel, kLastPracticeLevel);
    const std::size_t levelIndex = static_cast<std::size_t>(level - kFirstPracticeLevel);
    // The level gives a row and the unknown a column. Level 3, for example, uses index 2: its row
    // is true just for the quantity valued 2, and kClockLevels says it deals times to find.
    c.Expect(kLevelUnknowns[levelIndex][static_cast<std::size_t>(p.problem->unknown)] &&
                 kClockLevels[levelIndex] == (p.problem->kind != PracticeKind::Find),
             "a problem is dealt at the score's level",
             QStringLiteral("level %1: %2").arg(p.level).arg(DescribeProblem(p.problem)));
    if (p.problem->kind != PracticeKind::Find) {
        c.Expect(
            t.startHour >= 1 && t.startHour <= 11 && t.elapsedHours == 0 && t.elapsedMinutes == 0,
            "a clock to read or set shows 1:00 to 11:59", DescribeProblem(p.problem));
    }
    // The sum is compared without reducing it to the dial: 10:50 and 2:20 have to give an end of
    // 13:10, not 1:10. A clock to read or set has no elapsed time, so its end must equal its
    // start.
    c.Expect(Minutes(t.startHour, t.startMinute) + Minutes(t.elapsedHours, t.elapsedMinutes) ==
                     Minutes(t.endHour, t.endMinute) &&
                 t.startHour >= 0 && t.startHour < kHoursPerTurn && t.elapsedHours >= 0 &&
                 t.elapsedHours < kHoursPerTurn,
             "a posed problem's times agree", DescribeProblem(p.problem));

    LessonState expected = c.BeforeWithCanvas();
    expected.started = true;
    expected.stage = StageDials;
    // The problem's times are not copied into the number members. These are zero as after step
    // (1), and the known times show in the texts alone.
    expected.times.fill(0);
    expected.texts = PosedTexts(*p.problem);
    expected.solveFor = p.problem->unknown;
    // A clock to set is answered with its hands, so no field may be chosen for the keys.
    expected.inputTarget = p.problem->kind == PracticeKind::Set ? QuantityNone : p.problem->unknown;
    for (const auto& [quantity, prompt] : kFindPrompts) {
        if (quantity == p.problem->unknown) {
            expected.solvePrompt = prompt;
        }
    }
    expected.inputPrompt = kPracticeInputPrompt;
    // Has to follow the loop above. A clock also carries an unknown, so the loop has given it a
    // prompt for finding a time, and that is replaced here.
    if (p.problem->kind == PracticeKind::Read) {
        expected.solvePrompt = kReadPrompt;
    } else if (p.problem->kind == PracticeKind::Set) {
        expected.solvePrompt = kSetPrompt;
        // Taken over as it is and tested just below, ahead of the comparison of states, so that a
        // wrong time in the prompt is reported under a name of its own.
        expected.inputPrompt = c.after().inputPrompt;
        c.Expect(
            c.after().inputPrompt == ClockTimeText(t.startHour, t.startMinute) + "に あわせよう。",
            "a clock to set says its time", QString::fromStdString(c.after().inputPrompt));
    }
    expected.practice.posed = true;
    expected.practice.judged = false;
    expected.practice.problem = p.problem;
    expected.practice.handsMinutes = PosedHands(*p.problem);
    // Posing may make the label appear but must not alter the score, so the expected text comes
    // from the score as it was before the click.
    expected.practice.scoreText = expected.practice.scoreOfMembers;
    c.ExpectState(expected, "practice poses a problem as step (1) and its known times");
}

void CheckChoice(EventCheck& c, const Choice& choice) {
    // Having no dials is the first ground for refusal. A posed problem implies that the dials are
    // there, so the two refusals do not compete.
    if (c.before().stage < StageDials) {
        c.ExpectBox(kNoDialsMessage);
        c.ExpectState(c.before(), "a refused choice changes nothing");
        return;
    }
    if (c.before().practice.posed) {
        c.ExpectBox(kPracticeChoiceMessage);
        c.ExpectState(c.before(), "a choice refused in practice changes nothing");
        return;
    }
    c.ExpectNoBox();
    // Copied together with the old display list, so a choice that draws anything fails as well.
    LessonState expected = c.before();
    expected.*choice.member = choice.value;
    expected.*choice.prompt = choice.text;
    c.ExpectState(expected, "a choice sets only its member and prompt");
}

// `written` is the text the field should hold afterwards: the key's number, or nothing for the
// clear keys. With no field chosen a key is ignored without a box, so the expected state is then
// simply the one before.
void CheckKey(EventCheck& c, bool hour, const std::string& written) {
    // Applies until the clock is judged. After that no clock is movable and no field is chosen, so
    // a key passes silently and must change nothing.
    if (MovableClockX(c.before().practice) == kStartClockX) {
        c.ExpectBox(kMoveTheHandsMessage);
        c.ExpectState(c.before(), "a clock to set refuses the keys and changes nothing");
        return;
    }
    c.ExpectNoBox();
    LessonState expected = c.before();
    const int target = c.before().inputTarget;
    if (target == QuantityStart || target == QuantityEnd || target == QuantityElapsed) {
        // For the end this is 2, so an hour key writes text 2 and a minute key text 3.
        const int first = 2 * PairOf(target);
        expected.texts[static_cast<std::size_t>(hour ? first : first + 1)] = written;
    }
    if (target == QuantityEnd && MovableClockX(c.before().practice) == kEndClockX) {
        // The end's hands follow its fields; the fields' invariant checks where to.
        expected.practice.handsMinutes = c.after().practice.handsMinutes;
        expected.canvas = c.after().canvas;
    }
    c.ExpectState(expected, "a key writes only the chosen text");
}

// A drag moves only the movable clock's hands and what shows them: the end's fields follow,
// every other field stays. Without a movable clock it changes nothing at all.
void CheckDrag(EventCheck& c) {
    c.ExpectNoBox();
    const int clock = MovableClockX(c.before().practice);
    if (clock == 0) {
        c.ExpectState(c.before(), "a drag on a clock that cannot move changes nothing");
        return;
    }
    LessonState expected = c.BeforeWithCanvas();
    expected.practice.handsMinutes = c.after().practice.handsMinutes;
    if (clock == kEndClockX) {
        // The fields are taken over here because CheckAlways has already compared them with the
        // hands.
        expected.texts[EndHour] = c.after().texts[EndHour];
        expected.texts[EndMinute] = c.after().texts[EndMinute];
        const LessonTimes& t = c.before().practice.problem->times;
        const int start = Minutes(t.startHour, t.startMinute);
        const int hands = c.after().practice.handsMinutes;
        // The end counts on from the start and does not fall back at twelve: from 10:50, which is
        // 650, the hands may be anywhere from 650 to 1369. That keeps the elapsed time between
        // 0:00 and 11:59.
        c.Expect(hands >= start && hands < start + 12 * kMinutesPerHour,
                 "an end is dragged within a turn after its start",
                 QStringLiteral("%1 from %2").arg(hands).arg(start));
    } else {
        // There is no start to count from here, so the hands must wrap within 0 to 719.
        c.Expect(c.after().practice.handsMinutes >= 0 &&
                     c.after().practice.handsMinutes < 12 * kMinutesPerHour,
                 "a clock set stays on its twelve hours");
    }
    c.ExpectState(expected, "a drag changes only the hands, and the end's fields");
}

// Step (2) tests in a fixed order: whether the lesson has begun, whether a problem type is chosen,
// then the texts of the known pairs. The message tells at which test it stopped, and this confirms
// that the named test really fails and that the ones ahead of it pass.
void CheckStep2Refused(EventCheck& c) {
    const LessonState& b = c.before();
    const QString message = c.boxes().value(0);
    if (!b.started || b.solveFor == QuantityNone) {
        c.ExpectBox(!b.started ? kNotStartedMessage : kNoProblemTypeMessage);
        c.ExpectState(b, "an early step (2) refusal changes nothing");
        return;
    }
    const std::optional<EntryRefusal> refusal = EntryRefusalOf(message);
    // A message that names no text leaves nothing to look up, so the remaining checks are skipped.
    if (!c.Expect(refusal.has_value() && c.boxes().size() == 1, "refusal message",
                  c.boxes().join(QStringLiteral(" | ")))) {
        return;
    }
    const std::vector<Pair> known = KnownPairs(b.solveFor);
    const auto named = std::find(known.begin(), known.end(), refusal->pair);
    c.Expect(named != known.end(), "refusal names a pair the solve reads", message);
    // The end's minute, for example, is 2 * 1 + 1, text 3.
    const std::size_t text = static_cast<std::size_t>(2 * refusal->pair + (refusal->hour ? 0 : 1));
    c.Expect(refusal->empty ? b.texts[text].empty() : !IsAllDigits(b.texts[text]),
             "refusal names the text at fault", message);
    // Every text tested before it passed: pairs in order, the hour before the minute.
    for (auto pair = known.begin(); pair != named && pair != known.end(); ++pair) {
        for (const std::size_t t : {2u * *pair, 2u * *pair + 1}) {
            c.Expect(!b.texts[t].empty() && IsAllDigits(b.texts[t]),
                     "refusal is the first in test order", message);
        }
    }
    // Within a pair the hour is tested first, so a complaint about the minute means that the hour,
    // one index below, was in order.
    if (!refusal->hour) {
        c.Expect(!b.texts[text - 1].empty() && IsAllDigits(b.texts[text - 1]),
                 "refusal is the first in test order", message);
    }

    // Only the pairs read completely before the refused one are converted.
    LessonState expected = b;
    // When solving for the elapsed time with the end's minute missing, the start's hour and minute
    // have been converted, but the end keeps both its old numbers even though its hour could be
    // read.
    for (auto pair = known.begin(); pair != named && pair != known.end(); ++pair) {
        const std::size_t h = static_cast<std::size_t>(2 * *pair);
        expected.times[h] = std::atoi(b.texts[h].c_str());
        expected.times[h + 1] = std::atoi(b.texts[h + 1].c_str());
    }
    c.ExpectState(expected, "an entry refusal converts only the pairs before it");
}

// `practice` is what practice holds after it: as before, or with the answer judged.
void CheckStep2Accepted(EventCheck& c, const PracticeSnapshot& practice) {
    // Works in two parts. The comparison of states covers everything that must stay or has one
    // possible value; the solved times are then judged by rules that tie them to each other and to
    // the keyed texts, without repeating the solver's arithmetic.
    const LessonState& b = c.before();
    const LessonState& a = c.after();
    c.Expect(b.started && b.solveFor != QuantityNone, "step (2) accepted only when it may be",
             QStringLiteral("m_bStarted %1, m_nSolveFor %2").arg(b.started).arg(b.solveFor));

    LessonState expected = c.BeforeWithCanvas();
    expected.practice = practice;
    expected.stage = StageAnswer;
    // Taken over whole, along with the two answer texts, so the comparison is blind to them. The
    // checks further down are what tests them.
    expected.times = a.times;
    const Pair solved = PairOf(b.solveFor);
    const std::size_t hourText = static_cast<std::size_t>(2 * solved);
    expected.texts[hourText] = a.texts[hourText];
    expected.texts[hourText + 1] = a.texts[hourText + 1];
    c.ExpectState(expected, "step (2) changes only the times, the answer and the stage");

    // The spiral and the ruler measure the solved times with the dial's one rule.
    const int travel = MinutesOnDial(a.times[StartHour], a.times[StartMinute], a.times[EndHour],
                                     a.times[EndMinute]);
    const int elapsed = Minutes(a.times[ElapsedHours], a.times[ElapsedMinutes]);
    // With start 10:50 and end 13:10, for instance, the dial's travel has to be 140 minutes and
    // the elapsed time 2:20.
    c.Expect(travel == elapsed && elapsed >= 0, "the dial's minutes from start to end == elapsed",
             QStringLiteral("start %1:%2, end %3:%4, elapsed %5:%6")
                 .arg(a.times[StartHour])
                 .arg(a.times[StartMinute])
                 .arg(a.times[EndHour])
                 .arg(a.times[EndMinute])
                 .arg(a.times[ElapsedHours])
                 .arg(a.times[ElapsedMinutes]));
    const auto inRange = [](int v, int high) { return v >= 0 && v <= high; };
    // An end may lie in the second turn, at most at 23:58 from 11:59 with 11:59 elapsed, hence 23
    // for its hour. Start and elapsed time stay below twelve hours.
    c.Expect(inRange(a.times[StartHour], 11) && inRange(a.times[EndHour], 23) &&
                 inRange(a.times[ElapsedHours], 11) && inRange(a.times[StartMinute], 59) &&
                 inRange(a.times[EndMinute], 59) && inRange(a.times[ElapsedMinutes], 59),
             "solved times in range");
    for (Pair pair : KnownPairs(b.solveFor)) {
        const std::size_t h = static_cast<std::size_t>(2 * pair);
        const int keyedHour = std::atoi(b.texts[h].c_str());
        // A keyed end hour of 1 may be held as 13 when the end comes after the dial's twelve. The
        // animation compares plain hours and minutes, so it needs the later number to run forward
        // to it.
        c.Expect(a.times[h] == keyedHour || (pair == EndPair && a.times[h] == keyedHour + 12),
                 "a known hour comes from its text", QString::fromLatin1(kTimeNames[h]));
        c.Expect(a.times[h + 1] == std::atoi(b.texts[h + 1].c_str()),
                 "a known minute comes from its text", QString::fromLatin1(kTimeNames[h + 1]));
    }
    // The fields show the dial's hour, so an end held as 13 reads "1". Elapsed hours are a
    // duration and are shown unreduced.
    const int shownHour = solved == ElapsedPair ? a.times[hourText] : a.times[hourText] % 12;
    c.Expect(a.texts[hourText] == Decimal(shownHour) &&
                 a.texts[hourText + 1] == Decimal(a.times[hourText + 1]),
             "the answer texts show the solved time",
             QStringLiteral("%1 \"%2\", %3 \"%4\"")
                 .arg(kTextNames[hourText], QString::fromStdString(a.texts[hourText]),
                      kTextNames[hourText + 1], QString::fromStdString(a.texts[hourText + 1])));
    c.Expect(!a.canvas.empty(), "step (2) draws the clocks");
}

// What a half-keyed or empty answer is asked for: the whole answer, or the field still empty.
const char* MissingAnswerMessage(const PracticeProblem& problem, bool hourEmpty, bool minuteEmpty) {
    // The caller has made sure that at least one part is empty, so the last two cases mean that
    // just the hour is missing. Elapsed hours get a message of their own, since a child may leave
    // them out when the time is under an hour.
    return hourEmpty && minuteEmpty             ? kNoPracticeAnswerMessage
           : minuteEmpty                        ? kNoMinuteMessage
           : problem.unknown == QuantityElapsed ? kNoHoursMessage
                                                : kNoHourMessage;
}

// Praise or the answers and a hint, and a new level said on the last line, only then.
bool VerdictFits(QString verdict, bool right, int levelBefore, int levelAfter) {
    // The line about the level is accepted as the last line alone: its position must also be that
    // of the last line break. Going from level 3 to 4 with a right answer, the praise is followed
    // by レベル 4, and that line is cut off before the rest is compared.
    const QString levelLine = QStringLiteral("\nレベル %1").arg(levelAfter);
    const qsizetype levelAt = verdict.lastIndexOf(levelLine);
    const bool levelSaid = levelAt >= 0 && levelAt == verdict.lastIndexOf(u'\n');
    if (levelSaid) {
        verdict.truncate(levelAt);
    }
    // A level said without a change fails just like a change left unsaid. Praise has to match in
    // full, while a wrong verdict is matched from its beginning, which leaves the hint after the
    // first line break free.
    return levelSaid == (levelAfter != levelBefore) &&
           (right ? verdict == QString::fromUtf8(kRightVerdict)
                  : kWrongVerdict.match(verdict).hasMatch());
}

// The first step (2) of a posed problem: without an answer it asks for one; with one it
// says the verdict and counts it, then solves as the free lesson does. The answer is right
// exactly when it is what step (2) then writes into the unknown's fields.
void CheckStep2Judging(EventCheck& c, SoakStats& stats) {
    const LessonState& b = c.before();
    const LessonState& a = c.after();
    const std::size_t hourText = static_cast<std::size_t>(2 * PairOf(b.practice.problem->unknown));
    const bool hourEmpty = b.texts[hourText].empty();
    const bool minuteEmpty = b.texts[hourText + 1].empty();
    if (hourEmpty || minuteEmpty) {
        c.ExpectBox(MissingAnswerMessage(*b.practice.problem, hourEmpty, minuteEmpty));
        c.ExpectState(b, "an unanswered practice problem changes nothing");
        return;
    }
    // Step (2) writes the solved answer over the keyed one, so the fields are the same before and
    // after exactly when the child was right. This gives a judgement independent of the verdict
    // shown.
    const bool right =
        b.texts[hourText] == a.texts[hourText] && b.texts[hourText + 1] == a.texts[hourText + 1];
    c.Expect(c.boxes().size() == 1 &&
                 VerdictFits(c.boxes().value(0), right, b.practice.level, a.practice.level),
             "one verdict box, right exactly when the keyed answer is the solved one",
             QStringLiteral("keyed %1:%2, solved %3:%4, shown: %5")
                 .arg(QString::fromStdString(b.texts[hourText]),
                      QString::fromStdString(b.texts[hourText + 1]),
                      QString::fromStdString(a.texts[hourText]),
                      QString::fromStdString(a.texts[hourText + 1]),
                      c.boxes().join(QStringLiteral(" | "))));
    ++stats.judgedAnswers;
    stats.rightAnswers += right;

    // Starts from practice as it was, so the problem and the hands' minutes have to stay; just the
    // judging and the score move on.
    PracticeSnapshot practice = b.practice;
    practice.judged = true;
    ++practice.judgedCount;
    practice.rightCount += right;
    practice.level = a.practice.level;  // its rules are the score's own tests'; bounds below
    practice.scoreOfMembers = a.practice.scoreOfMembers;
    practice.scoreText = practice.scoreOfMembers;
    CheckStep2Accepted(c, practice);
}

// A child who knows the answer keys it; without a posed problem nothing happens.
void CheckAnswer(EventCheck& c) {
    // The answer event acts through the dialog's own keys or mouse messages, so what is expected
    // here is the sum of several inputs. Without a posed problem, and for a clock to set that is
    // already judged, the state must stay as it was.
    c.ExpectNoBox();
    LessonState expected = c.before();
    const PracticeSnapshot& p = c.before().practice;
    const int clock = MovableClockX(p);
    if (p.posed && p.problem->kind == PracticeKind::Set && clock != 0) {
        const auto [hour, minute, half] = RightAnswer(*p.problem);
        expected.practice.handsMinutes = Minutes(hour, minute);
        expected.canvas = c.after().canvas;
        c.ExpectState(expected, "an answer sets the clock's hands to it");
        return;
    }
    // Applies after judging too: the keys still reach the unknown's fields. By then the end's
    // clock is no longer movable, so its hands and the picture must not follow.
    if (p.posed && p.problem->kind != PracticeKind::Set) {
        const auto [hour, minute, half] = RightAnswer(*p.problem);
        const std::size_t hourText = static_cast<std::size_t>(2 * PairOf(p.problem->unknown));
        expected.texts[hourText] = Decimal(hour);
        expected.texts[hourText + 1] = Decimal(minute);
        if (clock == kEndClockX) {
            expected.practice.handsMinutes = c.after().practice.handsMinutes;
            expected.canvas = c.after().canvas;
        }
    }
    c.ExpectState(expected, "an answer is keyed into the unknown's fields");
}

void CheckStep3(EventCheck& c) {
    // An animation that is already running passes this test as well, and step (3) then starts it
    // over from the start time.
    if (c.before().stage < StageAnswer) {
        c.ExpectBox(kNoAnswerMessage);
        c.ExpectState(c.before(), "a refused step (3) changes nothing");
        return;
    }
    c.ExpectNoBox();
    // Keeps the old display list, so the click itself must not draw. The picture changes with the
    // ticks that follow.
    LessonState expected = c.before();
    expected.animHour = expected.times[StartHour];
    expected.animMinute = expected.times[StartMinute];
    expected.stage = StageAnimating;
    c.ExpectState(expected, "step (3) starts the animation from the start time");
}

// Strict, so equal times are not before each other. An animation whose start is also its end
// therefore has no step to make.
bool IsBefore(int h1, int m1, int h2, int m2) {
    return h1 < h2 || (h1 == h2 && m1 < m2);
}

void CheckTick(EventCheck& c, int timerId, SoakStats& stats) {
    c.ExpectNoBox();
    const LessonState& b = c.before();
    if (timerId != static_cast<int>(kTickTimerId)) {
        c.ExpectState(b, "another timer's tick changes nothing");
        return;
    }
    // The count goes up in every stage, before step (1) too, and the old display list is kept: a
    // tick that moves nothing must draw nothing.
    LessonState expected = b;
    ++expected.ticks;
    // With no elapsed time this is false from the first tick on, so the stage stays at
    // StageAnimating.
    if (b.stage >= StageAnimating &&
        IsBefore(b.animHour, b.animMinute, b.times[EndHour], b.times[EndMinute])) {
        expected.canvas = c.after().canvas;
        // Carries 10:59 over to 11:00 and lets 12:59 become 13:00. The hour is not reduced to the
        // dial, since an end of 13:10 could not be reached otherwise.
        if (++expected.animMinute >= kMinutesPerHour) {
            ++expected.animHour;
            expected.animMinute %= kMinutesPerHour;
        }
        ++stats.animationSteps;
        // The stage falls back within the tick that arrives at the end, not on the next one: from
        // 10:50 to 10:53 the third tick both moves the hands and ends the animation.
        if (!IsBefore(expected.animHour, expected.animMinute, b.times[EndHour],
                      b.times[EndMinute])) {
            expected.stage = StageAnswer;
            ++stats.finishedAnimations;
        }
    }
    c.ExpectState(expected, "a tick counts and moves the animation one minute");
}

// Invariants that hold after every event, whatever it was.
void CheckAlways(EventCheck& c, const LessonDialogProbe& dialog) {
    // Runs ahead of the checks for the particular event, so a broken general rule is the one
    // reported. It also compares the dialog's fields with the members, because a LessonState holds
    // the lesson's members and not what the fields display.
    const LessonState& a = c.after();
    for (std::size_t i = 0; i < a.texts.size(); ++i) {
        c.Expect(
            IsTimeText(a.texts[i]), "time text is empty or 1-2 digits without leading zero",
            QStringLiteral("%1 = \"%2\"").arg(kTextNames[i], QString::fromStdString(a.texts[i])));
        c.Expect(dialog.GetDlgItemText(kTimeFieldIds[i]) == a.texts[i].c_str(),
                 "field shows its member", QString::fromLatin1(kTextNames[i]));
    }
    c.Expect(dialog.GetDlgItemText(IDC_SOLVE_PROMPT) == a.solvePrompt.c_str() &&
                 dialog.GetDlgItemText(IDC_INPUT_PROMPT) == a.inputPrompt.c_str(),
             "prompt fields show their members");
    c.Expect(a.stage == StageBlank || a.stage == StageDials || a.stage == StageAnswer ||
                 a.stage == StageAnimating,
             "stage is 0, 2, 6 or 7", QString::number(a.stage));
    c.Expect(a.started == (a.stage != StageBlank), "m_bStarted false exactly in StageBlank",
             QStringLiteral("m_bStarted %1, m_nStage %2").arg(a.started).arg(a.stage));
    // Many checks take the new display list over unseen, so a list that grew with each repaint
    // would show up here and not there.
    c.Expect(a.canvas.size() <= LessonSoak::kDisplayListLimit, "display list bounded",
             QString::number(a.canvas.size()));
    c.Expect(QApplication::activeModalWidget() == nullptr, "no box left open");
    // An empty field agrees with any hands, as the child may have cleared it or not keyed it yet.
    // Hands at 790 minutes must show "1" and "10": 790 / 60 is 13, reduced to 1, and 10 remain.
    if (MovableClockX(a.practice) == kEndClockX) {
        const int hands = a.practice.handsMinutes;
        const bool hourAgrees =
            a.texts[EndHour].empty() || a.texts[EndHour] == Decimal(hands / kMinutesPerHour % 12);
        const bool minuteAgrees =
            a.texts[EndMinute].empty() || a.texts[EndMinute] == Decimal(hands % kMinutesPerHour);
        c.Expect(hourAgrees && minuteAgrees, "the end's fields show what its hands show",
                 QStringLiteral("\"%1\":\"%2\" against %3")
                     .arg(QString::fromStdString(a.texts[EndHour]),
                          QString::fromStdString(a.texts[EndMinute]))
                     .arg(hands));
    }
    c.Expect(dialog.GetDlgItemText(IDC_TICK_COUNTER) == Decimal(a.ticks).c_str(),
             "field 500 shows m_nTicks",
             QStringLiteral("\"%1\" vs %2")
                 .arg(QString::fromUtf8(dialog.GetDlgItemText(IDC_TICK_COUNTER).GetString()))
                 .arg(a.ticks));
}

// Practice's invariants after every event. A posed problem keeps its problem and its known
// fields until step (1) or the next problem; the score only grows, one answer at a time.
void CheckPracticeAlways(EventCheck& c, bool posesAnew) {
    const LessonState& a = c.after();
    const PracticeSnapshot& bp = c.before().practice;
    const PracticeSnapshot& ap = a.practice;
    if (ap.posed) {
        const int keyedInto =
            ap.problem->kind == PracticeKind::Set ? QuantityNone : ap.problem->unknown;
        c.Expect(a.started && a.stage >= StageDials && a.solveFor == ap.problem->unknown &&
                     a.inputTarget == keyedInto,
                 "a posed problem is chosen and keyed into",
                 QStringLiteral("stage %1, m_nSolveFor %2, m_nInputTarget %3, %4")
                     .arg(a.stage)
                     .arg(a.solveFor)
                     .arg(a.inputTarget)
                     .arg(DescribeProblem(ap.problem)));
        // For a clock to read or set these are all empty, so the end's and the elapsed fields must
        // stay empty. The unknown's two texts are left out because they belong to the child.
        const std::array<std::string, 6> posed = PosedTexts(*ap.problem);
        const std::size_t unknown = static_cast<std::size_t>(2 * PairOf(ap.problem->unknown));
        for (std::size_t i = 0; i < posed.size(); ++i) {
            if (i != unknown && i != unknown + 1) {
                c.Expect(a.texts[i] == posed[i], "a posed problem's known fields show it",
                         QStringLiteral("%1 \"%2\", %3")
                             .arg(kTextNames[i], QString::fromStdString(a.texts[i]),
                                  DescribeProblem(ap.problem)));
            }
        }
        // The button that poses a problem may replace it, so that click is exempt. Otherwise the
        // problem must be the same one, and a judged answer cannot become unjudged again.
        if (bp.posed && !posesAnew) {
            c.Expect(
                ap.problem == bp.problem && (!bp.judged || ap.judged),
                "a posed problem stays until step (1) or the next",
                DescribeProblem(bp.problem) + QStringLiteral(" -> ") + DescribeProblem(ap.problem));
        }
    }
    const int judged = ap.judgedCount - bp.judgedCount;
    c.Expect(judged == 0 || judged == 1, "the judged count grows one answer at a time",
             QStringLiteral("%1 -> %2").arg(bp.judgedCount).arg(ap.judgedCount));
    // A right answer is a judged one as well, so the right count may rise by one at most, and just
    // when the judged count does.
    c.Expect(ap.rightCount >= bp.rightCount && ap.rightCount - bp.rightCount <= judged &&
                 ap.rightCount <= ap.judgedCount,
             "the right count grows only with a judged answer and never passes it",
             QStringLiteral("%1 of %2 -> %3 of %4")
                 .arg(bp.rightCount)
                 .arg(bp.judgedCount)
                 .arg(ap.rightCount)
                 .arg(ap.judgedCount));
    // `judged` is 0 or 1 and serves as the largest step allowed, so a level that moves without a
    // judged answer fails.
    c.Expect(ap.level >= kFirstPracticeLevel && ap.level <= kLastPracticeLevel &&
                 std::abs(ap.level - bp.level) <= judged,
             "the level is one of the levels and moves only by a judged answer, one step",
             QStringLiteral("%1 -> %2").arg(bp.level).arg(ap.level));
    // The label may be empty if it was so before and no problem is posed. Once it has shown a
    // score it must not go blank again.
    c.Expect(ap.scoreText.empty() ? bp.scoreText.empty() && !ap.posed
                                  : ap.scoreText == ap.scoreOfMembers,
             "the score shows from the first problem on and reads as its members",
             QString::fromStdString(ap.scoreText));
}

// (2) on a clock to read or set: judged once, on the keys or the hands, then the time it was in
// the start's fields and on the clock; after that it does nothing.
void CheckClockStep2(EventCheck& c, SoakStats& stats) {
    const LessonState& b = c.before();
    const PracticeSnapshot& p = b.practice;
    // Differs from a problem to find, where a further step (2) solves again like the free lesson.
    if (p.judged) {
        c.ExpectNoBox();
        c.ExpectState(b, "a judged clock's (2) changes nothing");
        return;
    }
    const bool byHands = p.problem->kind == PracticeKind::Set;
    const bool hourEmpty = b.texts[StartHour].empty();
    const bool minuteEmpty = b.texts[StartMinute].empty();
    // Hands point somewhere at all times, so a clock to set cannot lack an answer. Just a clock to
    // read is asked for the missing part.
    if (!byHands && (hourEmpty || minuteEmpty)) {
        c.ExpectBox(MissingAnswerMessage(*p.problem, hourEmpty, minuteEmpty));
        c.ExpectState(b, "an unanswered practice problem changes nothing");
        return;
    }
    const LessonTimes& t = p.problem->times;
    // The hands are compared in minutes and the keys as texts. No reduction to the dial is needed,
    // as these clocks show 1:00 to 11:59.
    const bool right = byHands ? p.handsMinutes == Minutes(t.startHour, t.startMinute)
                               : b.texts[StartHour] == Decimal(t.startHour) &&
                                     b.texts[StartMinute] == Decimal(t.startMinute);
    c.Expect(c.boxes().size() == 1 &&
                 VerdictFits(c.boxes().value(0), right, p.level, c.after().practice.level),
             "one verdict box, right exactly when the clock's time is the answer",
             c.boxes().join(QStringLiteral(" | ")));
    ++stats.judgedAnswers;
    stats.rightAnswers += right;
    // Stage and times are left as they were, unlike after a problem to find. The lesson does not
    // reach StageAnswer this way, so a following step (3) is refused.
    LessonState expected = c.BeforeWithCanvas();
    expected.practice.judged = true;
    ++expected.practice.judgedCount;
    expected.practice.rightCount += right;
    expected.practice.level = c.after().practice.level;
    expected.practice.scoreOfMembers = c.after().practice.scoreOfMembers;
    expected.practice.scoreText = expected.practice.scoreOfMembers;
    // Applies after a wrong answer and for a clock to read as well: the hands go to the true time,
    // whatever the child answered.
    expected.practice.handsMinutes = Minutes(t.startHour, t.startMinute);
    expected.texts[StartHour] = Decimal(t.startHour);
    expected.texts[StartMinute] = Decimal(t.startMinute);
    c.ExpectState(expected, "a judged clock shows the time it was in the start's fields");
}

void CheckClick(EventCheck& c, int id, SoakStats& stats) {
    // The order of the branches matters for step (2): a clock to read or set comes first, then an
    // unjudged problem to find, and what remains is held to the rules of the free lesson, an
    // already judged problem to find included.
    if (id == IDC_STEP1_BEGIN) {
        CheckStep1(c);
    } else if (id == IDC_STEP2_DRAW_HANDS && c.before().practice.posed &&
               c.before().practice.problem->kind != PracticeKind::Find) {
        CheckClockStep2(c, stats);
    } else if (id == IDC_STEP2_DRAW_HANDS) {
        const PracticeSnapshot& p = c.before().practice;
        if (p.posed && !p.judged) {
            CheckStep2Judging(c, stats);
            // Adds 0 or 1: a problem without an answer is still unjudged after the click and does
            // not count as solved.
            stats.acceptedSolves += c.after().practice.judged;
        } else if (c.boxes().isEmpty()) {
            ++stats.acceptedSolves;
            CheckStep2Accepted(c, p);
        } else {
            CheckStep2Refused(c);
        }
    } else if (id == IDC_STEP3_MOVE_HANDS) {
        CheckStep3(c);
    } else if (id == IDC_STEP4_WHAT_HAPPENS) {
        c.ExpectBox(kWhatHappensMessage);
        c.ExpectState(c.before(), "step (4) only shows its message");
    } else if (id >= IDC_HOUR_0 && id <= IDC_HOUR_11) {
        // Relies on the ids of the hour keys being consecutive, so that the distance from
        // IDC_HOUR_0 is the hour itself. The minute keys work the same way.
        CheckKey(c, true, Decimal(id - IDC_HOUR_0));
    } else if (id >= IDC_MINUTE_0 && id <= IDC_MINUTE_59) {
        CheckKey(c, false, Decimal(id - IDC_MINUTE_0));
    } else if (id == IDC_CLEAR_HOUR || id == IDC_CLEAR_MINUTE) {
        CheckKey(c, id == IDC_CLEAR_HOUR, std::string());
    } else if (id == IDC_PRACTICE) {
        ++stats.practiceProblems;
        CheckPractice(c);
    } else {
        for (const Choice& choice : kChoices) {
            if (choice.id == id) {
                CheckChoice(c, choice);
            }
        }
    }
    // A verdict also comes in a box but is no refusal. A change in the judged count tells the two
    // apart.
    const bool verdict = c.after().practice.judgedCount != c.before().practice.judgedCount;
    if (!c.boxes().isEmpty() && id != IDC_STEP4_WHAT_HAPPENS && !verdict) {
        ++stats.refusals;
    }
}

// Ticks coming faster than frames get painted together, as the toolkit merges updates:
// within a run of ticks the loop runs every so many ticks and after the last one.
constexpr std::size_t kTicksPerFrame = 32;

// A tick of another timer is not one of these and so breaks a run of ticks.
bool IsTick(const SoakEvent& event) {
    return event.kind == SoakEvent::Kind::Tick && event.arg == static_cast<int>(kTickTimerId);
}

// The client point `radius` pixels from a clock's centre at `minute` on its face.
LPARAM OnClock(int centreX, double minute, double radius) {
    // A minute is 6 degrees, counted clockwise from the top, and y grows downwards, hence the
    // minus before the cosine. Minute 0 at radius 110 on the start's clock is the point (230,
    // 170). Minutes below 0 or above 59 are fine, as the angle just goes round.
    const double radians = minute * 6 * 3.14159265358979 / 180;
    return MAKELPARAM(static_cast<int>(centreX + radius * std::sin(radians)),
                      static_cast<int>(kClockY - radius * std::cos(radians)));
}

// Unlike the version for a snapshot this gives the end's clock when no clock can be moved. A drag
// is then still sent to that clock, and CheckDrag confirms that it has no effect.
int MovableClockX(const LessonDialogProbe& dialog) {
    const int dial = dialog.MovableDial();
    return dial == IDC_START_DIAL ? kStartClockX : kEndClockX;
}

// Takes the minute hand and turns it by `minutes` in moves of a few minutes, as a finger goes.
void TurnMinuteHand(LessonDialogProbe& dialog, int minutes) {
    const int x = MovableClockX(dialog);
    const int from = dialog.m_movableClock.minutes % kMinutesPerHour;
    dialog.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, OnClock(x, from, kOnMinuteHand));
    const int step = minutes >= 0 ? 4 : -4;
    // Goes in steps of four minutes and ends exactly on the target: 10 is reached by 4, 8, 10 and
    // -5 by -4, -5. The dialog gets positions and no distance, so a turn of 60 in one move would
    // end where it began and be lost. With 0 there is a press and a release and no move.
    for (int gone = 0; gone != minutes;) {
        gone = std::abs(minutes - gone) < 4 ? minutes : gone + step;
        dialog.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, OnClock(x, from + gone, kOnMinuteHand));
    }
    dialog.SendMessage(WM_LBUTTONUP, 0, OnClock(x, from + minutes, kOnMinuteHand));
}

// Sets the hands of a clock to set: the hour hand to the hour, then the minute hand round.
void SetHands(LessonDialogProbe& dialog, int hour, int minute) {
    const int x = MovableClockX(dialog);
    const int now = dialog.m_movableClock.minutes;
    // The hour hand's place on the minute scale is a twelfth of the time: at 3:20, 200 / 12 is
    // about 16.7.
    dialog.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, OnClock(x, now / 12.0, kOnHourHand));
    // Each hour is five minute marks, and the minutes push the hand on a little: for hour 7 at 20
    // minutes past, 35 + 1.67. Pointing at the bare hour mark would ignore the minutes already on
    // the clock.
    const double to = hour * 5 + now % kMinutesPerHour / 12.0;
    dialog.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, OnClock(x, to, kOnHourHand));
    dialog.SendMessage(WM_LBUTTONUP, 0, OnClock(x, to, kOnHourHand));
    // Reads the minutes again after the hour hand is released, and turns by the difference,
    // backwards if need be: from 20 to 5 is -15. Both lie within 0 to 59, so the minute hand does
    // not pass the top and the hour stays.
    TurnMinuteHand(dialog, minute - dialog.m_movableClock.minutes % kMinutesPerHour);
}

void Apply(LessonDialogProbe& dialog, const SoakEvent& event, bool runLoop) {
    switch (event.kind) {
        case SoakEvent::Kind::Click:
            dialog.Click(event.arg);
            break;
        case SoakEvent::Kind::Tick:
            dialog.Tick(static_cast<UINT_PTR>(event.arg));
            break;
        case SoakEvent::Kind::Repaint:
            dialog.Invalidate();
            // Bounded, so a dialog that keeps asking for paints cannot hang the run. Run then
            // finds the update still pending and reports it.
            for (int i = 0; i < 100 && dialog.IsUpdatePending(); ++i) {
                QCoreApplication::processEvents();
            }
            break;
        case SoakEvent::Kind::Answer:
            // A movable start clock means a clock to set that is not yet judged, which is answered
            // with the mouse.
            if (dialog.m_practice.state.IsPosed() && dialog.MovableDial() == IDC_START_DIAL) {
                const auto [hour, minute, half] = RightAnswer(dialog.m_practice.state.Problem());
                SetHands(dialog, hour, minute);
            } else if (dialog.m_practice.state.IsPosed() &&
                       dialog.m_practice.state.Problem().kind != PracticeKind::Set) {
                const auto [hour, minute, half] = RightAnswer(dialog.m_practice.state.Problem());
                dialog.Click(IDC_HOUR_0 + hour);
                dialog.Click(IDC_MINUTE_0 + minute);
            }
            break;
        case SoakEvent::Kind::Drag:
            // Sent whatever the state of the lesson, as a child may drag at any time. CheckDrag
            // decides from the earlier state whether it may have an effect.
            TurnMinuteHand(dialog, event.arg);
            break;
    }
    if (runLoop) {
        // What the real loop does between two messages: repaint, run posted work.
        QCoreApplication::processEvents();
    }
}

// The ids a child can click, weighted so that random clicking still reaches every stage.
struct Weighted {
    // A share of the generator's total and not a percentage. One of the ids in the row is then
    // picked with equal chance.
    int weight;
    std::vector<int> ids;
};
std::vector<Weighted> ClickTable() {
    std::vector<int> hours;
    for (int id = IDC_HOUR_0; id <= IDC_HOUR_11; ++id) {
        hours.push_back(id);
    }
    std::vector<int> minutes;
    for (int id = IDC_MINUTE_0; id <= IDC_MINUTE_59; ++id) {
        minutes.push_back(id);
    }
    // These weights add up to 744, and with the 240 of the events that are not clicks to 984.
    // IDOK, which ends the dialog, is thus drawn about once in a thousand random events; a larger
    // weight would cut the histories short before they reach anything deep.
    return {
        {20, {IDC_STEP1_BEGIN}},
        {60, {IDC_SOLVE_ELAPSED, IDC_SOLVE_END, IDC_SOLVE_START}},
        {110, {IDC_INPUT_START, IDC_INPUT_ELAPSED, IDC_INPUT_END}},
        {160, hours},
        {160, minutes},
        {15, {IDC_CLEAR_HOUR}},
        {15, {IDC_CLEAR_MINUTE}},
        {120, {IDC_STEP2_DRAW_HANDS}},
        {60, {IDC_STEP3_MOVE_HANDS}},
        {8, {IDC_STEP4_WHAT_HAPPENS}},
        {1, {IDOK}},
        {15, {IDC_PRACTICE}},
    };
}

constexpr int kTickRunWeight = 150;
constexpr int kOtherTimerWeight = 10;
constexpr int kRepaintWeight = 40;
constexpr int kAnswerWeight = 10;
constexpr int kDragWeight = 30;
constexpr std::array<int, 4> kOtherTimerIds{0, 2, 3, 99};

class SoakGenerator {
public:
    SoakGenerator(std::uint64_t seed, std::size_t count) : m_random(seed), m_count(count) {
        m_events.reserve(count);
        // Has to cover every branch of RandomEvent. A new kind of event needs its weight in this
        // sum and a branch there, or the draws no longer add up.
        m_total = kTickRunWeight + kOtherTimerWeight + kRepaintWeight + kAnswerWeight + kDragWeight;
        for (const Weighted& w : m_clicks) {
            m_total += w.weight;
        }
    }

    // Stops at the exact count, in the middle of a lesson if need be. The draws do not depend on
    // the count, so a larger one with the same seed continues the same sequence. The list is moved
    // out, so a generator serves for one call.
    SoakEvents Generate() {
        while (!Full()) {
            const int draw = m_random.Below(100);
            // Of 100 draws, 0 to 3 play a lesson, 4 to 6 a practice problem and the rest one
            // random event. A lesson adds many events at once, so its share of the list is far
            // larger than its share of the draws.
            if (draw < kLessonPercent) {
                Lesson();
            } else if (draw < kLessonPercent + kPracticePercent) {
                Practice();
            } else {
                RandomEvent();
            }
        }
        return std::move(m_events);
    }

private:
    // Share of draws that play a whole lesson instead of one random event.
    static constexpr int kLessonPercent = 4;
    // Share of draws that play a practice problem.
    static constexpr int kPracticePercent = 3;
    // Share of a lesson's steps after which a random event slips in.
    static constexpr int kNoisePercent = 8;

    bool Full() const { return m_events.size() >= m_count; }
    void Push(SoakEvent::Kind kind, int arg) {
        // Drops what no longer fits, so that the functions playing whole lessons need not watch
        // for the end.
        if (!Full()) {
            m_events.push_back({kind, arg});
        }
    }
    void Ticks(int run) {
        for (int i = 0; i < run; ++i) {
            Push(SoakEvent::Kind::Tick, static_cast<int>(kTickTimerId));
        }
    }

    void RandomEvent() {
        // Takes the weights off one after another until the draw falls below zero: 170 less 150 is
        // 20, less 10 is 10, and less 40 is negative, so a repaint. The clicks at the end go on
        // with what is left of the same draw.
        int r = m_random.Below(m_total);
        if ((r -= kTickRunWeight) < 0) {
            const int kind = m_random.Below(100);
            // Three in four are single ticks, 23 in 100 are runs of up to 20, and 2 in 100 run to
            // as many as 200, long enough for several ticks to share a paint.
            Ticks(kind < 75 ? 1 : kind < 98 ? m_random.Between(2, 20) : m_random.Between(20, 200));
        } else if ((r -= kOtherTimerWeight) < 0) {
            Push(SoakEvent::Kind::Tick, kOtherTimerIds[static_cast<std::size_t>(m_random.Below(
                                            static_cast<int>(kOtherTimerIds.size())))]);
        } else if ((r -= kRepaintWeight) < 0) {
            Push(SoakEvent::Kind::Repaint, 0);
        } else if ((r -= kAnswerWeight) < 0) {
            Push(SoakEvent::Kind::Answer, 0);
        } else if ((r -= kDragWeight) < 0) {
            Push(SoakEvent::Kind::Drag, m_random.Between(-90, 180));
        } else {
            for (const Weighted& w : m_clicks) {
                if ((r -= w.weight) < 0) {
                    Push(SoakEvent::Kind::Click, w.ids[static_cast<std::size_t>(m_random.Below(
                                                     static_cast<int>(w.ids.size())))]);
                    return;
                }
            }
        }
    }

    // A click of a lesson, now and then followed by a stray event.
    void Step(int id) { Step(SoakEvent::Kind::Click, id); }
    // The stray event comes from RandomEvent, which does not call Step, so strays do not pile up.
    // A stray can be step (1) or IDOK, in which case the rest of the lesson is played on a dialog
    // that knows nothing of its beginning.
    void Step(SoakEvent::Kind kind, int arg) {
        Push(kind, arg);
        if (m_random.Below(100) < kNoisePercent) {
            RandomEvent();
        }
    }
    // Hour and minute are keyed in either order, since a child may do both. They are added to the
    // ids of the first keys, so the hour must be 0 to 11 and the minute 0 to 59.
    void KeyIn(int inputId, int hour, int minute) {
        Step(inputId);
        if (m_random.Below(2) == 0) {
            Step(IDC_HOUR_0 + hour);
            Step(IDC_MINUTE_0 + minute);
        } else {
            Step(IDC_MINUTE_0 + minute);
            Step(IDC_HOUR_0 + hour);
        }
    }

    // A child working through one problem: mostly short ones, so that the animation
    // that follows runs to its end often; now and then any problem the keys allow.
    void Lesson() {
        const bool shortProblem = m_random.Below(100) < 75;
        const int start = m_random.Between(0, 719);
        const int elapsed = shortProblem ? m_random.Between(0, 45) : m_random.Between(0, 719);
        // Wraps round the dial: 710 is 11:50, and 45 minutes later is 755, which becomes 35, so
        // 0:35.
        const int end = (start + elapsed) % 720;
        // Needs the three quantities to have consecutive values, with the elapsed time lowest and
        // the start highest.
        const int solveFor = m_random.Between(QuantityElapsed, QuantityStart);

        // One lesson in ten leaves step (1) out and meets either a dialog that refuses it or what
        // the last lesson left behind.
        if (m_random.Below(100) < 90) {
            Step(IDC_STEP1_BEGIN);
        }
        Step(solveFor == QuantityElapsed ? IDC_SOLVE_ELAPSED
             : solveFor == QuantityEnd   ? IDC_SOLVE_END
                                         : IDC_SOLVE_START);
        // Keys the two known times and leaves out the one to be solved, so a solve depends on what
        // the dialog works out.
        if (solveFor != QuantityStart) {
            KeyIn(IDC_INPUT_START, start / 60, start % 60);
        }
        if (solveFor != QuantityEnd) {
            KeyIn(IDC_INPUT_END, end / 60, end % 60);
        }
        if (solveFor != QuantityElapsed) {
            KeyIn(IDC_INPUT_ELAPSED, elapsed / 60, elapsed % 60);
        }
        Step(IDC_STEP2_DRAW_HANDS);
        if (m_random.Below(100) < 90) {
            Step(IDC_STEP3_MOVE_HANDS);
            // A short problem gets enough ticks to arrive and up to three more, which show that
            // the animation stays at its end. Longer ones are often left halfway.
            Ticks(shortProblem ? elapsed + m_random.Between(0, 3) : m_random.Between(0, 120));
        }
    }

    // A child given a problem: mostly the right answer, often a wrong one, now and then
    // none; then the clocks, and sometimes the animation to the answer.
    void Practice() {
        Step(IDC_PRACTICE);
        // Of 100 draws, 65 give the right answer, 10 a drag, 15 random keys and 10 no answer at
        // all. The random keys are right now and then by chance.
        const int answer = m_random.Below(100);
        if (answer < 65) {
            Step(SoakEvent::Kind::Answer, 0);
        } else if (answer < 75) {
            Step(SoakEvent::Kind::Drag, m_random.Between(-30, 240));
        } else if (answer < 90) {
            Step(IDC_HOUR_0 + m_random.Below(12));
            Step(IDC_MINUTE_0 + m_random.Below(60));
        }
        Step(IDC_STEP2_DRAW_HANDS);
        if (m_random.Below(100) < 40) {
            Step(IDC_STEP3_MOVE_HANDS);
            Ticks(m_random.Between(0, 150));
        }
    }

    const std::vector<Weighted> m_clicks = ClickTable();
    SoakRandom m_random;
    std::size_t m_count;
    int m_total = 0;
    SoakEvents m_events;
};

}  // namespace

SoakEvents GenerateSoakEvents(std::uint64_t seed, std::size_t count) {
    return SoakGenerator(seed, count).Generate();
}

// One token for each event, separated by spaces: a letter and, for clicks, ticks and drags, the
// number, as in "t1 p a d-30". ParseSoakEvents reads the same letters, so a new kind of event has
// to be added to both.
QString DescribeSoakEvents(const SoakEvents& events) {
    QStringList parts;
    for (const SoakEvent& e : events) {
        switch (e.kind) {
            case SoakEvent::Kind::Click:
                parts << QStringLiteral("c%1").arg(e.arg);
                break;
            case SoakEvent::Kind::Tick:
                parts << QStringLiteral("t%1").arg(e.arg);
                break;
            case SoakEvent::Kind::Repaint:
                parts << QStringLiteral("p");
                break;
            case SoakEvent::Kind::Answer:
                parts << QStringLiteral("a");
                break;
            case SoakEvent::Kind::Drag:
                parts << QStringLiteral("d%1").arg(e.arg);
                break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

// Accepts spaces, line breaks and commas between tokens. One bad token rejects the whole text,
// because a list with a gap would replay something else. An empty text is a valid list without
// events.
std::optional<SoakEvents> ParseSoakEvents(const QString& text) {
    SoakEvents events;
    for (const QString& token :
         text.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts)) {
        if (token == QLatin1String("p")) {
            events.push_back({SoakEvent::Kind::Repaint, 0});
            continue;
        }
        if (token == QLatin1String("a")) {
            events.push_back({SoakEvent::Kind::Answer, 0});
            continue;
        }
        bool ok = false;
        // A lone letter such as "c" leaves an empty number, which fails to convert and is
        // rejected. "d-30" gives -30, as the sign belongs to the number.
        const int arg = token.mid(1).toInt(&ok);
        if (!ok || (token[0] != QLatin1Char('c') && token[0] != QLatin1Char('t') &&
                    token[0] != QLatin1Char('d'))) {
            return std::nullopt;
        }
        events.push_back({token[0] == QLatin1Char('c')   ? SoakEvent::Kind::Click
                          : token[0] == QLatin1Char('t') ? SoakEvent::Kind::Tick
                                                         : SoakEvent::Kind::Drag,
                          arg});
    }
    return events;
}

// Gives the first failure with the index of its event, or nullopt if everything held. The
// statistics are added to and not reset, so one object can gather several runs.
std::optional<SoakFailure> LessonSoak::Run(const SoakEvents& events, SoakStats* stats) const {
    SoakStats ignored;
    SoakStats& s = stats ? *stats : ignored;
    // Made ahead of the dialog and so destroyed after it, which keeps it in place for as long as a
    // dialog exists.
    MessageBoxRecorder recorder;
    std::unique_ptr<LessonDialogProbe> dialog = NewDialog();

    std::size_t tickRun = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const SoakEvent& event = events[i];
        tickRun = IsTick(event) ? tickRun + 1 : 0;
        // Looks one event ahead. In a run of 70 ticks the loop is run after the 32nd, the 64th and
        // the 70th, so the next event of another kind meets a dialog with its work done.
        const bool runEnds = i + 1 == events.size() || !IsTick(events[i + 1]);
        const LessonState before = LessonState::Of(*dialog);
        // Emptied for each event, so that the boxes seen by the checks belong to this event alone.
        recorder.Clear();
        Apply(*dialog, event, tickRun == 0 || runEnds || tickRun % kTicksPerFrame == 0);
        // The hook runs before the later state is taken, so a change it makes to the dialog is
        // judged as if the event had made it.
        if (afterEvent) {
            afterEvent(*dialog);
        }
        const LessonState after = LessonState::Of(*dialog);
        const QStringList boxes = recorder.Texts();
        ++s.events;
        s.boxes += static_cast<std::size_t>(boxes.size());

        EventCheck check(before, after, boxes);
        // The general rules go first and so win over the particular ones. CheckPractice counts on
        // it, as it limits a bad level to the tables in the belief that the level has been tested.
        CheckAlways(check, *dialog);
        CheckPracticeAlways(check,
                            event.kind == SoakEvent::Kind::Click && event.arg == IDC_PRACTICE);
        switch (event.kind) {
            case SoakEvent::Kind::Click:
                ++s.clicks;
                if (event.arg == IDOK) {
                    check.ExpectNoBox();
                    check.ExpectState(before, "おしまい reads the fields and changes nothing");
                    check.Expect(dialog->GetModalResult() == IDOK, "おしまい ends with IDOK");
                } else {
                    CheckClick(check, event.arg, s);
                }
                break;
            case SoakEvent::Kind::Tick:
                ++s.ticks;
                CheckTick(check, event.arg, s);
                break;
            case SoakEvent::Kind::Repaint:
                ++s.repaints;
                check.ExpectNoBox();
                check.Expect(!dialog->IsUpdatePending(), "the queued paint is handled");
                check.ExpectState(check.BeforeWithCanvas(), "a repaint changes only the picture");
                break;
            case SoakEvent::Kind::Answer:
                CheckAnswer(check);
                break;
            case SoakEvent::Kind::Drag:
                ++s.drags;
                CheckDrag(check);
                break;
        }
        // Added before the failure is looked at, so the statistics include the event that failed.
        s.checks += check.checks();
        s.longestDisplayList = std::max(s.longestDisplayList, after.canvas.size());
        s.highestLevel = std::max(s.highestLevel, after.practice.level);
        if (const auto& failure = check.failure()) {
            return SoakFailure{i, failure->first, failure->second};
        }
        if (event.kind == SoakEvent::Kind::Click && event.arg == IDOK) {
            // The dialog has ended; the next child gets a fresh one.
            ++s.dialogsEnded;
            // The next turn takes its earlier state from this new dialog, so the score and the
            // tick count going back to zero are not compared with the old ones.
            dialog = NewDialog();
            const LessonState fresh = LessonState::Of(*dialog);
            if (fresh.started || fresh.stage != StageBlank || fresh.ticks != 0 ||
                dialog->GetDlgItemText(IDC_TICK_COUNTER) != "0" || fresh.practice.posed ||
                fresh.practice.judgedCount != 0 || !fresh.practice.scoreText.empty()) {
                // The index is that of the IDOK click, since a replay has to include it to reach
                // the new dialog.
                return SoakFailure{i, QStringLiteral("a new dialog starts afresh"), {}};
            }
        }
    }
    return std::nullopt;
}

// Leaves out pieces of the list and keeps each shorter list that still fails. The pieces start at
// half the list and get smaller when nothing more can be dropped. The time is looked at between
// replays, so one long replay can overrun the budget; the best list found until then is given
// back.
SoakEvents LessonSoak::Shrink(const SoakEvents& events, const SoakFailure& failure,
                              std::chrono::seconds budget) const {
    QElapsedTimer clock;
    clock.start();
    const auto budgetMs = std::chrono::duration_cast<std::chrono::milliseconds>(budget).count();
    // The same failure means the same invariant name. Its index and detail may differ, as both
    // change when events are left out.
    const auto sameFault = [&](const SoakEvents& candidate) -> std::optional<std::size_t> {
        const std::optional<SoakFailure> found = Run(candidate);
        if (found && found->invariant == failure.invariant) {
            return found->eventIndex;
        }
        return std::nullopt;
    };

    // Run stops at the first failure, so events after it had no part in it: a failure at index 41
    // keeps the first 42 events.
    SoakEvents current(events.begin(),
                       events.begin() + static_cast<std::ptrdiff_t>(
                                            std::min(failure.eventIndex + 1, events.size())));
    std::size_t chunk = std::max<std::size_t>(1, current.size() / 2);
    while (clock.elapsed() < budgetMs) {
        bool removed = false;
        for (std::size_t start = 0; start < current.size() && clock.elapsed() < budgetMs;) {
            SoakEvents candidate;
            candidate.reserve(current.size());
            candidate.insert(candidate.end(), current.begin(),
                             current.begin() + static_cast<std::ptrdiff_t>(start));
            candidate.insert(candidate.end(),
                             current.begin() + static_cast<std::ptrdiff_t>(
                                                   std::min(start + chunk, current.size())),
                             current.end());
            if (const std::optional<std::size_t> at = sameFault(candidate)) {
                // The shorter list may fail earlier than the old one, and whatever follows the
                // failure can go as well.
                candidate.resize(*at + 1);
                current = std::move(candidate);
                // `start` stays where it is, because the events behind the removed piece have
                // moved up to that place and have not been tried yet.
                removed = true;
            } else {
                start += chunk;
            }
        }
        // Pieces get smaller after a whole pass without success. When a pass with single events
        // removes nothing, no event can be dropped by itself, and the search is over.
        if (!removed) {
            if (chunk == 1) {
                break;
            }
            chunk /= 2;
        }
        // Keeps the pieces to at most half of a list that has shrunk meanwhile: with 12 events
        // left, a piece of 25 becomes 6. It never falls to zero, which would stop the pass from
        // advancing.
        chunk = std::max<std::size_t>(1, std::min(chunk, current.size() / 2));
    }
    return current;
}
