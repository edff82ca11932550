/*
 * Moves values between dialog controls and members, the direction chosen for each call by
 * m_bSaveAndValidate.
 */
#include "platform/DataExchange.h"

#include "platform/CDialogEx.h"

#include <QCheckBox>
#include <QComboBox>

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    if (pDX->m_bSaveAndValidate) {
        value = pDX->m_pDlgWnd->GetDlgItemText(id);
    } else {
        pDX->m_pDlgWnd->SetDlgItemText(id, value);
    }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    // The handle is a guarded pointer, null again once its widget is destroyed, so a later
    // exchange can attach the object anew.
    if (!control.GetSafeHwnd()) {
        control.SubclassDlgItem(id, pDX->m_pDlgWnd);
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    auto* check = qobject_cast<QCheckBox*>(pDX->m_pDlgWnd->GetDlgItem(id));
    // A missing control, or one of another class, leaves the member as it was.
    if (!check) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = check->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    } else {
        check->setChecked(value == BST_CHECKED);
    }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    auto* list = qobject_cast<QComboBox*>(pDX->m_pDlgWnd->GetDlgItem(id));
    if (!list) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        index = list->currentIndex();
    } else {
        // An index of -1 clears the selection.
        list->setCurrentIndex(index);
    }
}
