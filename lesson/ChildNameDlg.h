#pragma once

#include "platform/CDialogEx.h"
#include "platform/CListBox.h"
#include "platform/CString.h"

#include <string>
#include <vector>

class PracticeRecord;

// The name box: the child clicks its own name among those the record knows, or adds it. The
// names stand in columns in the class list's order, each after its number there, large enough
// to find among a class's at a glance, and typing a name's first letters (kana, as the child
// types them) selects it. The first row is for practising without a name.
class CChildNameDlg : public CDialogEx {
public:
    // `current` is the name chosen now, empty for none.
    CChildNameDlg(PracticeRecord& log, std::string current);

    // After IDOK: the name chosen, empty for none.
    const std::string& ChosenName() const { return m_strChosen; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMapOf<CChildNameDlg> messageMap;

    void OnBnClickedAdd();
    void OnDblClkList();

    CListBox m_wndNames;
    CString m_strNewName;

private:
    // Adds the typed name and selects it; false, with the rule it breaks said, when refused.
    bool AddTypedName();
    // Lists the known names and selects `selected`, or the nameless row.
    void FillNames(const std::string& selected);

    PracticeRecord& m_record;
    std::string m_strChosen;
    // Each row's child, the nameless row's empty.
    std::vector<std::string> m_rowNames;
};
