#pragma once

#include "platform/AfxTypes.h"
#include "platform/CString.h"

class CWnd;

// The system's dialog for choosing a file to save. A file name without a folder starts in the
// user's documents folder.
class CFileDialog {
public:
    // `filter`: "PDF (*.pdf)" and the like; `defaultExt` is added to a name typed without it.
    CFileDialog(const char* defaultExt, const char* fileName, const char* filter,
                CWnd* parent = nullptr);

    // IDOK once a file is chosen, IDCANCEL otherwise.
    int DoModal();
    // The chosen file's whole path, UTF-8.
    CString GetPathName() const { return m_path; }

private:
    CString m_defaultExt;
    CString m_fileName;
    CString m_filter;
    CWnd* m_pParent;
    CString m_path;
};
