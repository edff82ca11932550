#include "lesson/PlumoraDlg.h"

#include "lesson/FormatNumber.h"
#include "lesson/LessonConstants.h"
#include "core/PracticeJudge.h"
#include "core/TimeSolver.h"
#include "core/TimeText.h"
#include "platform/AfxMessageBox.h"
#include "res/resource.h"

#include <cstddef>
#include <cstdlib>

namespace {

// Two characters and the terminating zero: the longest time text there is.
constexpr std::size_t kTimeTextSize = 3;

constexpr const char* kAnswerPrompt = "こたえを入力します。";
constexpr const char* kNoAnswerMessage = "こたえを入力しましょう。";
constexpr const char* kReadPrompt = "とけいを よもう。";
constexpr const char* kSetPrompt = "とけいを あわせよう。";
constexpr const char* kSetTimeClosing = "に あわせよう。";
// Below it a child is still learning where the numbers are.
constexpr int kLastLevelWithNumerals = 4;
constexpr int kMinutesPerHour = 60;

const char* SolvePrompt(int unknown) {
    switch (unknown) {
        case QuantityElapsed:
            return kSolveElapsedPrompt;
        case QuantityEnd:
            return kSolveEndPrompt;
        default:
            return kSolveStartPrompt;
    }
}

}  // namespace

void CPlumoraDlg::OnBnClickedPractice() {
    PosePracticeProblem(m_practiceDeck.Next(m_practiceScore.Level()));
}

void CPlumoraDlg::PosePracticeProblem(const PracticeProblem& problem) {
    ResetLesson();
    m_bPractising = true;
    m_bPracticeJudged = false;
    m_practiceProblem = problem;
    m_bPracticeNumerals = m_practiceScore.Level() <= kLastLevelWithNumerals;
    m_nHandStep = PracticeDeck::HandStep(m_practiceScore.Level());

    const LessonTimes& t = problem.times;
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
    m_strSolvePrompt = SolvePrompt(problem.unknown);
    m_nInputTarget = problem.unknown;
    m_strInputPrompt = kAnswerPrompt;
    // The end's hands start at the start and are dragged on from there.
    m_nHandsMinutes = t.startHour * kMinutesPerHour + t.startMinute;
    UpdateData(FALSE);
    ShowPosedClocks();
    ShowPracticeScore();
}

void CPlumoraDlg::PoseClockProblem(const PracticeProblem& problem) {
    const LessonTimes& t = problem.times;
    // Both are judged as the start's fields; a clock being set keeps them empty till then.
    m_nSolveFor = QuantityStart;
    if (problem.kind == PracticeKind::Read) {
        m_strSolvePrompt = kReadPrompt;
        m_nInputTarget = QuantityStart;
        m_strInputPrompt = kAnswerPrompt;
    } else {
        m_strSolvePrompt = kSetPrompt;
        m_strInputPrompt = (TimeOfDayText(t.startHour, t.startMinute) + kSetTimeClosing).c_str();
    }
    m_nHandsMinutes = 0;
    UpdateData(FALSE);
    ShowPosedClocks();
    ShowPracticeScore();
}

void CPlumoraDlg::ShowPosedClocks() {
    m_nTimeRulerMarker = kNoTimeRulerMarker;
    ClearTimeRuler();
    const int dial = MovableDial();
    EnableDlgItem(IDC_START_DIAL, dial == IDC_START_DIAL);
    EnableDlgItem(IDC_END_DIAL, dial == IDC_END_DIAL);
    if (dial != IDC_STATIC) {
        MoveHands(m_nHandsMinutes, true);  // draws the clocks, and the ruler where it is on
    } else {
        DrawPosedClocks();
    }
}

bool CPlumoraDlg::JudgePracticeAnswer() {
    UpdateData(TRUE);
    const CString& hourText = *QuantityText(m_practiceProblem.unknown, true);
    const CString& minuteText = *QuantityText(m_practiceProblem.unknown, false);
    const bool setByHands = m_practiceProblem.kind == PracticeKind::Set;
    if (!setByHands && (hourText.IsEmpty() || minuteText.IsEmpty())) {
        AfxMessageBox(kNoAnswerMessage, MB_OK, 0);
        return false;
    }
    const PracticeVerdict verdict =
        setByHands ? JudgeAnswer(m_practiceProblem, DialHour(m_nHandsMinutes / kMinutesPerHour),
                                 m_nHandsMinutes % kMinutesPerHour)
                   : JudgeAnswer(m_practiceProblem, std::atoi(hourText), std::atoi(minuteText));
    m_bPracticeJudged = true;
    EnableDlgItem(IDC_START_DIAL, FALSE);
    EnableDlgItem(IDC_END_DIAL, FALSE);
    m_practiceScore.Record(verdict == PracticeVerdict::Right);
    ShowPracticeScore();
    // Shown while the fields still hold the child's own answer: (2) writes the right one only
    // after the box. Everything a tick or a repaint could read meanwhile is already settled.
    AfxMessageBox(VerdictText(m_practiceProblem, verdict).c_str(), MB_OK | MB_ICONASTERISK, 0);
    return true;
}

void CPlumoraDlg::ShowClockAnswer() {
    const LessonTimes& t = m_practiceProblem.times;
    m_strStartHour = FormatNumber<kTimeTextSize>(t.startHour);
    m_strStartMinute = FormatNumber<kTimeTextSize>(t.startMinute);
    UpdateData(FALSE);
    m_nHandsMinutes = t.startHour * kMinutesPerHour + t.startMinute;
    DrawPosedClocks();
}

void CPlumoraDlg::ShowPracticeScore() {
    SetDlgItemText(IDC_PRACTICE_SCORE, ScoreText(m_practiceScore).c_str());
}
