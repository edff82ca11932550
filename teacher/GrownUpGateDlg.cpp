/*
 * Holds the adult at a question until it is answered correctly or the dialog is cancelled. OnOK
 * reads the field and closes with IDOK on a match; otherwise it shows the message and calls Ask,
 * which draws a fresh question.
 */
#include "teacher/GrownUpGateDlg.h"

#include "core/TypedNumber.h"
#include "res/resource.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr const char* kWrongAnswer = "答えが違います。新しい問題にお答えください。";

// A number as an adult types it, full-width from a Japanese input method too; anything else
// is no answer at all.
bool IsAnswer(std::string_view text, int expected) {
    return ParseTypedNumber(text) == static_cast<std::uint32_t>(expected);
}

}  // namespace

CGrownUpGateDlg::CGrownUpGateDlg(GrownUpQuestions& questions)
    : CDialogEx(IDD_GROWNUP_GATE), m_questions(questions) {}

void CGrownUpGateDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GATE_ANSWER, m_strAnswer);
}

BOOL CGrownUpGateDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    Ask();
    return TRUE;
}

void CGrownUpGateDlg::Ask() {
    m_question = m_questions.Next();
    SetDlgItemText(IDC_GATE_QUESTION, QuestionText(m_question).c_str());
    // The member is emptied first because UpdateData(FALSE) copies it into the field, which wipes
    // the previous wrong answer.
    m_strAnswer.Empty();
    UpdateData(FALSE);
}

void CGrownUpGateDlg::OnOK() {
    UpdateData(TRUE);
    if (IsAnswer(m_strAnswer.GetString(), m_question.Answer())) {
        EndDialog(IDOK);
        return;
    }
    SetDlgItemText(IDC_GATE_MESSAGE, kWrongAnswer);
    Ask();
}
