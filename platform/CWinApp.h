#pragma once

#include "platform/AfxTypes.h"
#include "platform/CString.h"

#include <memory>

class CWnd;
class QTranslator;

// The program's one application object. The entry point runs its InitInstance once.
class CWinApp {
public:
    CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    // Loads the toolkit's own texts (the file, print and message boxes' buttons and questions)
    // in the system's language, where they are installed, as the class library loads the
    // resources of the user's language first.
    virtual BOOL InitInstance();

    HICON LoadIcon(UINT id) const;

    // Preferences live in the desktop's configuration place, under `company` and the
    // application name; nothing is kept before a key is set.
    void SetRegistryKey(const char* company);
    CString GetProfileString(const char* section, const char* entry,
                             const char* defaultValue = nullptr) const;
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);
    // A whole number kept the same way; `defaultValue` while none is kept or it is not one.
    UINT GetProfileInt(const char* section, const char* entry, int defaultValue) const;
    BOOL WriteProfileInt(const char* section, const char* entry, int value);

    CWnd* m_pMainWnd = nullptr;
    // The executable's file name without its extension; captions every message box.
    CString m_strAppName;

private:
    CString m_strRegistryKey;
    std::unique_ptr<QTranslator> m_toolkitTexts;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// Loads an icon resource; nullptr when the program has none with that id.
HICON AfxLoadIcon(UINT id);
