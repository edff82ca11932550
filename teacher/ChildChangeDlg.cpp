/*
 * Asks the adult for a new name or for the child to merge into, in one box whose Change value
 * picks the labels, the control shown and the check run. DoDataExchange carries the answer into
 * m_strNewName or m_nInto, and OnOK puts it to the record and keeps the result in m_checked for
 * the caller.
 */
#include "teacher/ChildChangeDlg.h"

#include "core/ChildName.h"
#include "platform/AfxMessageBox.h"
#include "res/resource.h"

#include <utility>

namespace {

constexpr const char* kChooseInto = "まとめる先の子どもを選んでください。";

}  // namespace

CChildChangeDlg::CChildChangeDlg(PracticeRecord& record, std::string child, Change change)
    : CDialogEx(IDD_CHILD_CHANGE), m_record(record), m_child(std::move(child)), m_change(change) {}

void CChildChangeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    if (m_change == Change::Rename) {
        DDX_Text(pDX, IDC_CHILD_CHANGE_NAME, m_strNewName);
    } else {
        DDX_Control(pDX, IDC_CHILD_CHANGE_INTO, m_wndInto);
        DDX_CBIndex(pDX, IDC_CHILD_CHANGE_INTO, m_nInto);
    }
}

BOOL CChildChangeDlg::OnInitDialog() {
    const bool rename = m_change == Change::Rename;
    if (!rename) {
        // The answers given with no name are no child's to merge into.
        for (const std::string& other : m_record.Children()) {
            if (other != m_child && other != kNamelessChild) {
                m_others.push_back(other);
            }
        }
    }
    CDialogEx::OnInitDialog();
    SetWindowText(rename ? "名前を変える" : "記録をまとめる");
    SetDlgItemText(IDC_CHILD_CHANGE_FROM_LABEL, rename ? "今の名前:" : "この子の記録:");
    SetDlgItemText(IDC_CHILD_CHANGE_FROM, m_child.c_str());
    SetDlgItemText(IDC_CHILD_CHANGE_TO_LABEL, rename ? "新しい名前:" : "まとめる先:");
    // Both controls take the same rectangle in the template, so only the one this change needs is
    // shown.
    ShowDlgItem(rename ? IDC_CHILD_CHANGE_NAME : IDC_CHILD_CHANGE_INTO, TRUE);
    if (rename) {
        // The name to change is most often the one to start from.
        m_strNewName = m_child.c_str();
        UpdateData(FALSE);
    } else {
        // Added in the order of m_others, because OnOK uses the combo's index to pick from that
        // list.
        for (const std::string& other : m_others) {
            m_wndInto.AddString(other.c_str());
        }
        m_wndInto.SetCurSel(CComboBox::CB_ERR);
    }
    return TRUE;
}

void CChildChangeDlg::OnOK() {
    UpdateData(TRUE);
    // With nothing chosen m_nInto is negative, which is also the case when there is no other child
    // to offer; the box then stays open.
    if (m_change == Change::Merge &&
        (m_nInto < 0 || static_cast<std::size_t>(m_nInto) >= m_others.size())) {
        AfxMessageBox(kChooseInto, MB_OK | MB_ICONASTERISK);
        return;
    }
    m_checked = m_change == Change::Rename
                    ? m_record.CheckRename(m_child, m_strNewName.GetString())
                    : m_record.CheckMerge(m_child, m_others[static_cast<std::size_t>(m_nInto)]);
    // A refusal keeps the box open for another try, and the next OK overwrites m_checked.
    if (m_checked.refusal) {
        AfxMessageBox(m_checked.refusal->c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    EndDialog(IDOK);
}
