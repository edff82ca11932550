#pragma once

#include "platform/CDialogEx.h"
#include "platform/CString.h"

#include <string>

// Asks the teacher for the line a parents' page ends with; none is a fine answer. IDOK goes on
// to save the page, IDCANCEL saves nothing.
class CParentCommentDlg : public CDialogEx {
public:
    CParentCommentDlg();

    std::string Comment() const { return m_strComment.GetString(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strComment;
};
