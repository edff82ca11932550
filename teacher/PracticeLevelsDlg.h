#pragma once

#include "core/GrownUpQuestion.h"
#include "core/PracticeLevels.h"
#include "platform/CComboBox.h"
#include "platform/CDialogEx.h"
#include "platform/CString.h"

#include <optional>
#include <string>

class PracticeRecord;

// What the class practises: the lowest and highest level practice deals from and whether levels
// go up and down by themselves, for the whole class or for the child selected on the teacher's
// page, whose own setting can also be given up for the class's. OK keeps it once the grown-up's
// gate is passed; levels that are no range are said and change nothing.
class CPracticeLevelsDlg : public CDialogEx {
public:
    // `child`: the child selected on the page, if any. `gateQuestions` deals the gate's
    // questions, as the page's own changes do.
    CPracticeLevelsDlg(PracticeRecord& record, std::optional<std::string> child,
                       GrownUpQuestions& gateQuestions);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMapOf<CPracticeLevelsDlg> messageMap;

    void OnSelChangeWhose();

    CComboBox m_wndWhose;
    int m_nWhose = 0;
    CString m_strLowest;
    CString m_strHighest;
    int m_nMoves = 0;

private:
    // The choices of the list, in its order; a child's only while one is selected.
    enum Whose {
        ForClass,
        ForChild,
        StopChildsOwn,
    };
    // The fields show the setting `m_nWhose` names as it is now; giving up a child's own shows
    // the class's, which it goes back to, and takes no levels.
    void ShowChosen();
    void ShowLevels(const PracticeLevels& levels);
    // Keeps what the fields say; false, with the adult told why, when it could not be kept.
    bool Keep();

    PracticeRecord& m_record;
    std::optional<std::string> m_child;
    GrownUpQuestions& m_gateQuestions;
};
