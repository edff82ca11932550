#include "lesson/PlumoraDlg.h"

#include "lesson/FormatNumber.h"
#include "lesson/LessonConstants.h"
#include "core/PracticeAttempt.h"
#include "core/PracticeJudge.h"
#include "core/PracticeRecord.h"
#include "core/TimeSolver.h"
#include "platform/AfxMessageBox.h"
#include "res/resource.h"

#include <chrono>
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
    const CString& hourText = *QuantityText(m_practiceProblem.unknown, true);
    const CString& minuteText = *QuantityText(m_practiceProblem.unknown, false);
    if (hourText.IsEmpty() || minuteText.IsEmpty()) {
        AfxMessageBox(kNoAnswerMessage, MB_OK, 0);
        return false;
    }
    const PracticeAnswer answer{std::atoi(hourText), std::atoi(minuteText)};
    const PracticeVerdict verdict = JudgeAnswer(m_practiceProblem, answer.hour, answer.minute);
    m_bPracticeJudged = true;
    RecordPracticeAnswer(answer, verdict);
    const int levelBefore = m_practiceScore.Level();
    m_practiceScore.Record(verdict == PracticeVerdict::Right);
    // A named child goes on at its new level next time; the nameless start afresh, as ever.
    if (m_pPracticeRecord && !m_strChildName.empty() && m_practiceScore.Level() != levelBefore) {
        m_pPracticeRecord->SetLevel(m_strChildName, m_practiceScore.Level());
    }
    ShowPracticeScore();
    // Shown while the fields still hold the child's own answer: (2) writes the right one only
    // after the box. Everything a tick or a repaint could read meanwhile is already settled.
    AfxMessageBox(VerdictText(m_practiceProblem, verdict).c_str(), MB_OK | MB_ICONASTERISK, 0);
    return true;
}

void CPlumoraDlg::RecordPracticeAnswer(PracticeAnswer answer, PracticeVerdict verdict) {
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
    attempt.level = m_practiceScore.Level();
    attempt.skill = SkillOf(m_practiceProblem);
    attempt.times = m_practiceProblem.times;
    attempt.answer = answer;
    attempt.verdict = verdict;
    attempt.seconds = static_cast<int>(seconds.count());
    m_pPracticeRecord->Record(attempt);
    if (const std::optional<std::string> fault = m_pPracticeRecord->TakeNotice()) {
        AfxMessageBox(fault->c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CPlumoraDlg::ShowPracticeScore() {
    SetDlgItemText(IDC_PRACTICE_SCORE, ScoreText(m_practiceScore).c_str());
}
