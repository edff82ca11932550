#pragma once

#include "platform/AfxTypes.h"
#include "platform/CString.h"

#include <functional>

class CWnd;
class QFileDialog;

// The common dialog that asks for a file to open or to save as. The filter is the class
// library's "description|patterns|...|" form, as "CSV (*.csv)|*.csv||". A file name without a
// folder starts in the user's documents folder.
class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr,
                const char* fileName = nullptr, const char* filter = nullptr,
                CWnd* parent = nullptr);

    // IDOK once a file was chosen, IDCANCEL otherwise.
    int DoModal();
    // The chosen file's whole path, UTF-8.
    CString GetPathName() const { return m_pathName; }

private:
    bool m_bOpen;
    CString m_defaultExtension;
    CString m_fileName;
    CString m_filter;
    CWnd* m_pParent;
    CString m_pathName;
};

// Runs on every file dialog once it is on screen, inside its modal loop, so tests can choose
// a file and close it. Returns the hook it replaces; an empty hook removes it.
using FileDialogHook = std::function<void(QFileDialog& dialog)>;
FileDialogHook SetFileDialogHook(FileDialogHook hook);
