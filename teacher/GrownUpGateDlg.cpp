#include "teacher/GrownUpGateDlg.h"

#include "res/resource.h"

#include <charconv>
#include <string_view>

namespace {

constexpr const char* kWrongAnswer = "答えが違います。新しい問題にお答えください。";

// Digits alone, as an adult types them; anything else is no answer at all.
bool IsAnswer(std::string_view text, int expected) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value == expected;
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
