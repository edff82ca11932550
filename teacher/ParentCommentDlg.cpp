/*
 * Carries the typed comment between its edit field and m_strComment, validating nothing.
 */
#include "teacher/ParentCommentDlg.h"

#include "res/resource.h"

CParentCommentDlg::CParentCommentDlg() : CDialogEx(IDD_PARENT_COMMENT) {}

void CParentCommentDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PARENT_COMMENT, m_strComment);
}
