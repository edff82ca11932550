#include "lesson/PlumoraDlg.h"

#include "lesson/FormatNumber.h"
#include "lesson/LessonConstants.h"
#include "core/PracticeJudge.h"
#include "core/TimeSolver.h"
#include "platform/AfxMessageBox.h"
#include "res/resource.h"

#include <cstddef>
#include <cstdlib>

namespace {

// Two characters and the terminating zero: the longest time text there is.
constexpr std::size_t kTimeTextSize = 3;

constexpr const char* kAnswerPrompt = "こたえを入力します。";
constexpr const char* kNoAnswerMessage = "こたえを入力しましょう。";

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

    const LessonTimes& t = problem.times;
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
    UpdateData(FALSE);
    ShowEmptyClocks();
    ShowPracticeScore();
}

bool CPlumoraDlg::JudgePracticeAnswer() {
    UpdateData(TRUE);
    const CString& hourText = *QuantityText(m_practiceProblem.unknown, true);
    const CString& minuteText = *QuantityText(m_practiceProblem.unknown, false);
    if (hourText.IsEmpty() || minuteText.IsEmpty()) {
        AfxMessageBox(kNoAnswerMessage, MB_OK, 0);
        return false;
    }
    const PracticeVerdict verdict =
        JudgeAnswer(m_practiceProblem, std::atoi(hourText), std::atoi(minuteText));
    m_bPracticeJudged = true;
    m_practiceScore.Record(verdict == PracticeVerdict::Right);
    ShowPracticeScore();
    // Shown while the fields still hold the child's own answer: (2) writes the right one only
    // after the box. Everything a tick or a repaint could read meanwhile is already settled.
    AfxMessageBox(VerdictText(m_practiceProblem, verdict).c_str(), MB_OK | MB_ICONASTERISK, 0);
    return true;
}

void CPlumoraDlg::ShowPracticeScore() {
    SetDlgItemText(IDC_PRACTICE_SCORE, ScoreText(m_practiceScore).c_str());
}
