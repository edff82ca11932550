#pragma once

#include "platform/AfxTypes.h"
#include "platform/CString.h"

class CDialogEx;
class CWnd;

struct CDataExchange {
    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
    CDialogEx* m_pDlgWnd;
};

void DDX_Text(CDataExchange* pDX, int id, CString& value);
// A check box: BST_CHECKED or BST_UNCHECKED.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// A drop-down list's selected index, -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
// Attaches `control` to the dialog's control `id` on the first exchange only.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
