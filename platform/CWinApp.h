#pragma once

#include "platform/AfxTypes.h"
#include "platform/CString.h"

class CWnd;

// The program's one application object. The entry point runs its InitInstance once.
class CWinApp {
public:
    CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    virtual BOOL InitInstance() { return TRUE; }

    HICON LoadIcon(UINT id) const;

    CWnd* m_pMainWnd = nullptr;
    // The executable's file name without its extension; captions every message box.
    CString m_strAppName;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// Loads an icon resource; nullptr when the program has none with that id.
HICON AfxLoadIcon(UINT id);
