#include "lesson/PlumoraDlg.h"

#include "core/TimeSolver.h"
#include "lesson/FormatNumber.h"
#include "lesson/LessonConstants.h"
#include "core/PracticeAttempt.h"
#include "core/PracticeRecord.h"
#include "platform/AfxMessageBox.h"
#include "res/resource.h"

#include <chrono>
#include <cstdlib>

namespace {

constexpr const char* kAnswerPrompt = "こたえを入力します。";

}  // namespace

void CPlumoraDlg::OnBnClickedPractice() {
    PosePracticeProblem(m_practice.Deal());
}

void CPlumoraDlg::PosePracticeProblem(const PracticeProblem& problem) {
    ResetLesson();
    m_practice.Pose(problem);
    m_practicePosedAt = std::chrono::steady_clock::now();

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
    const int unknown = m_practice.Problem().unknown;
    const CString& hourText = *QuantityText(unknown, true);
    const CString& minuteText = *QuantityText(unknown, false);
    if (const auto missing =
            MissingAnswerText(m_practice.Problem(), hourText.IsEmpty(), minuteText.IsEmpty())) {
        AfxMessageBox(missing->c_str(), MB_OK, 0);
        return false;
    }
    const PracticeAnswer answer{std::atoi(hourText), std::atoi(minuteText)};
    const int dealtAt = m_practice.Score().Level();
    const PracticeState::Judgement judgement = m_practice.Judge(answer);
    RecordPracticeAnswer(answer, judgement.verdict, dealtAt);
    ShowPracticeScore();
    // Shown while the fields still hold the child's own answer: (2) writes the right one only
    // after the box. Everything a tick or a repaint could read meanwhile is already settled.
    AfxMessageBox(judgement.text.c_str(), MB_OK | MB_ICONASTERISK, 0);
    return true;
}

void CPlumoraDlg::RecordPracticeAnswer(PracticeAnswer answer, PracticeVerdict verdict,
                                       int dealtAt) {
    if (!m_pPracticeRecord) {
        return;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::steady_clock::now() - m_practicePosedAt);
    PracticeAttempt attempt;
    attempt.child = m_strChildName.empty() ? std::string(kNamelessChild) : m_strChildName;
    attempt.whenMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    attempt.level = dealtAt;
    attempt.skill = SkillOf(m_practice.Problem());
    attempt.times = m_practice.Problem().times;
    attempt.answer = answer;
    attempt.verdict = verdict;
    attempt.seconds = static_cast<int>(seconds.count());
    m_pPracticeRecord->Record(attempt);
    // A named child goes on at its new level next time; the nameless start afresh, as ever.
    if (!m_strChildName.empty() && m_practice.Score().Level() != dealtAt) {
        m_pPracticeRecord->SetLevel(m_strChildName, m_practice.Score().Level());
    }
    if (const std::optional<std::string> fault = m_pPracticeRecord->TakeNotice()) {
        AfxMessageBox(fault->c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CPlumoraDlg::ShowPracticeScore() {
    SetDlgItemText(IDC_PRACTICE_SCORE, ScoreText(m_practice.Score()).c_str());
}
