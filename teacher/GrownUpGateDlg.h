#pragma once

#include "core/GrownUpQuestion.h"
#include "platform/CDialogEx.h"
#include "platform/CString.h"

// The grown-up's gate: a question an adult answers at once. IDOK only for the right answer;
// a wrong one is told and replaced by a new question.
class CGrownUpGateDlg : public CDialogEx {
public:
    explicit CGrownUpGateDlg(GrownUpQuestions& questions);

    const GrownUpQuestion& Question() const { return m_question; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CString m_strAnswer;

private:
    void Ask();

    GrownUpQuestions& m_questions;
    GrownUpQuestion m_question;
};
