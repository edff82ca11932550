#pragma once

#include "core/PracticeRecord.h"
#include "platform/CComboBox.h"
#include "platform/CDialogEx.h"
#include "platform/CString.h"

#include <string>
#include <vector>

// Before a child is renamed or merged into another: the adult types the new name, or chooses
// the child whose record the child's joins. The box closes with IDOK only once the record says
// the change can be done, its refusal said at once; the change itself waits for the question
// that names the answers it moves.
class CChildChangeDlg : public CDialogEx {
public:
    enum class Change { Rename, Merge };

    CChildChangeDlg(PracticeRecord& record, std::string child, Change change);

    // After IDOK: what the change will do; its name is the new name, normalized, or the child
    // merged into.
    const PracticeRecord::ChildChange& Checked() const { return m_checked; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CComboBox m_wndInto;
    CString m_strNewName;
    int m_nInto = CComboBox::CB_ERR;

private:
    PracticeRecord& m_record;
    std::string m_child;
    Change m_change;
    // The children the combo offers, in its order.
    std::vector<std::string> m_others;
    PracticeRecord::ChildChange m_checked;
};
