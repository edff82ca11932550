#include "lesson/PlumoraDlg.h"

#include "core/ClockHands.h"
#include "core/PracticeJudge.h"
#include "core/TimeSolver.h"
#include "core/TimeText.h"
#include "core/TimeUnits.h"
#include "lesson/FormatNumber.h"
#include "platform/AfxMessageBox.h"
#include "res/resource.h"

#include <cstdlib>

namespace {

constexpr const char* kAnswerPrompt = "こたえを入力します。";
constexpr const char* kSetTimeClosing = "に あわせよう。";

}  // namespace

void CPlumoraDlg::OnBnClickedPractice() {
    PosePracticeProblem(m_practice.Deal());
}

void CPlumoraDlg::PosePracticeProblem(const PracticeProblem& problem) {
    ResetLesson();
    m_practice.Pose(problem);
    PoseDayHalves(problem);
    // A review's problem is shown as its own level shows it, whatever the child's level is.
    const int level = m_practice.state.DealtLevel();
    m_movableClock.practiceNumerals = PracticeDeck::ShowsNumerals(level);
    m_movableClock.step = PracticeDeck::HandStep(level);
    // A placed short hand starts at twelve with the minute hand, as a geared clock does.
    if (problem.kind == PracticeKind::Set && PracticeDeck::PlacesHourHand(level)) {
        m_movableClock.hourHand = 0;
    }

    const LessonTimes& t = problem.times;
    if (IsLengthProblem(problem) || problem.kind == PracticeKind::WhichHalf) {
        PoseWordProblem(problem);
        return;
    }
    if (problem.kind != PracticeKind::Find) {
        PoseClockProblem(problem);
        return;
    }
    const struct {
        int quantity;
        int hour;
        int minute;
    } known[] = {
        {QuantityStart, DialHour(t.startHour), t.startMinute},
        {QuantityEnd, DialHour(t.endHour), t.endMinute},
        {QuantityElapsed, t.elapsedHours, t.elapsedMinutes},
    };
    for (const auto& [quantity, hour, minute] : known) {
        if (quantity != problem.unknown) {
            *QuantityText(quantity, true) = FormatNumber<kTimeTextSize>(hour);
            *QuantityText(quantity, false) = FormatNumber<kTimeTextSize>(minute);
        }
    }
    m_nSolveFor = problem.unknown;
    m_strSolvePrompt = PracticePrompt(problem).c_str();
    m_nInputTarget = problem.unknown;
    m_strInputPrompt = kAnswerPrompt;
    // The end's hands start at the start and are dragged on from there.
    m_movableClock.minutes = t.startHour * kMinutesPerHour + t.startMinute;
    UpdateData(FALSE);
    ShowPosedClocks();
    ShowPracticeScore();
}

void CPlumoraDlg::PoseClockProblem(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    // Both are judged as the start's fields; a clock being set keeps them empty till then.
    m_nSolveFor = QuantityStart;
    m_strSolvePrompt = PracticePrompt(problem).c_str();
    if (problem.kind == PracticeKind::Read) {
        m_nInputTarget = QuantityStart;
        m_strInputPrompt = kAnswerPrompt;
    } else {
        m_strInputPrompt = (ClockTimeText(t.startHour, t.startMinute) + kSetTimeClosing).c_str();
    }
    m_movableClock.minutes = 0;
    UpdateData(FALSE);
    ShowPosedClocks();
    ShowPracticeScore();
}

void CPlumoraDlg::PoseWordProblem(const PracticeProblem& problem) {
    // The half of a time of the day's events is keyed beside its hour, which shows on the start
    // clock; lengths are answered in the time taken's fields, the clocks left empty.
    if (problem.kind == PracticeKind::WhichHalf) {
        const LessonTimes& t = problem.times;
        m_nSolveFor = QuantityStart;
        m_strStartHour = FormatNumber<kTimeTextSize>(DialHour(t.startHour));
        m_strStartMinute = FormatNumber<kTimeTextSize>(t.startMinute);
        m_nInputTarget = QuantityStart;
    } else {
        m_nSolveFor = QuantityElapsed;
        m_nInputTarget = QuantityElapsed;
    }
    m_strSolvePrompt = PracticePrompt(problem).c_str();
    m_strInputPrompt = kAnswerPrompt;
    m_movableClock.minutes = 0;
    UpdateData(FALSE);
    ShowPosedClocks();
    DrawPosedQuestion();
    ShowPracticeScore();
}

void CPlumoraDlg::ShowPosedClocks() {
    m_timeRuler.marker.reset();
    ClearTimeRuler();
    const int dial = MovableDial();
    EnableDlgItem(IDC_START_DIAL, dial == IDC_START_DIAL);
    EnableDlgItem(IDC_END_DIAL, dial == IDC_END_DIAL);
    if (dial != IDC_STATIC) {
        MoveHands(m_movableClock.minutes, true);  // draws the clocks, and the ruler where it is on
    } else {
        DrawPosedClocks();
    }
}

bool CPlumoraDlg::JudgePracticeAnswer() {
    UpdateData(TRUE);
    const PracticeProblem& problem = m_practice.state.Problem();
    const CString& hourText = *QuantityText(problem.unknown, true);
    const CString& minuteText = *QuantityText(problem.unknown, false);
    const std::optional<DayHalf>* keyedHalf = m_dayHalves.Of(problem.unknown);
    const std::optional<DayHalf> half = keyedHalf ? *keyedHalf : std::nullopt;
    // A clock being set is answered by its hands; its fields stay empty till it is judged.
    const bool setByHands = problem.kind == PracticeKind::Set;
    if (const auto missing =
            setByHands ? std::nullopt
                       : MissingAnswerText(problem, hourText.IsEmpty(), minuteText.IsEmpty(),
                                           AnswersWithDayHalf(problem) && !half)) {
        AfxMessageBox(missing->c_str(), MB_OK, 0);
        return false;
    }
    const PracticeAnswer answer =
        setByHands ? PracticeAnswer{.hour = DialHour(m_movableClock.Hour()),
                                    .minute = m_movableClock.Minute(),
                                    .hourHandMinutes = m_movableClock.hourHand}
                   : PracticeAnswer{std::atoi(hourText), std::atoi(minuteText), half};
    const PracticeState::Judgement judgement = m_practice.state.Judge(answer);
    RecordPracticeAnswer(answer, judgement.verdict);
    EnableDlgItem(IDC_START_DIAL, FALSE);
    EnableDlgItem(IDC_END_DIAL, FALSE);
    ShowPracticeScore();
    // Shown while the fields still hold the child's own answer: (2) writes the right one only
    // after the box. Everything a tick or a repaint could read meanwhile is already settled.
    AfxMessageBox(judgement.text.c_str(), MB_OK | MB_ICONASTERISK, 0);
    return true;
}

void CPlumoraDlg::ShowClockAnswer() {
    const PracticeProblem& problem = m_practice.state.Problem();
    const LessonTimes& t = problem.times;
    if (IsLengthProblem(problem)) {
        // A count of minutes is written whole, with no hours before it.
        const PracticeAnswer right = RightAnswer(problem);
        m_strElapsedHours =
            AnswersInMinutesOnly(problem) ? CString() : FormatNumber<kKeyBufferSize>(right.hour);
        m_strElapsedMinutes = FormatNumber<kKeyBufferSize>(right.minute);
        UpdateData(FALSE);
        DrawTimeRuler();
        return;
    }
    m_strStartHour = FormatNumber<kTimeTextSize>(t.startHour);
    m_strStartMinute = FormatNumber<kTimeTextSize>(t.startMinute);
    UpdateData(FALSE);
    if (problem.kind == PracticeKind::WhichHalf) {
        m_dayHalves.start = problem.startHalf;
        ShowDayHalves();
        DrawTimeRuler();
    }
    if (m_movableClock.hourHand) {
        // The minute hand is put right; the short hand slides there tick by tick from where the
        // child left it, so the child sees how far it was.
        m_movableClock.minutes = t.startMinute;
        m_movableClock.hourHandGoal = HourHandPlace(t.startHour, t.startMinute);
    } else {
        m_movableClock.minutes = t.startHour * kMinutesPerHour + t.startMinute;
    }
    DrawPosedClocks();
}

void CPlumoraDlg::RecordPracticeAnswer(PracticeAnswer answer, PracticeVerdict verdict) {
    if (const std::optional<std::string> fault = m_practice.RecordAnswer(answer, verdict)) {
        AfxMessageBox(fault->c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CPlumoraDlg::ShowPracticeScore() {
    SetDlgItemText(IDC_PRACTICE_SCORE, ScoreText(m_practice.state).c_str());
}
