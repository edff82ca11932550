#include "app/PlumoraApp.h"

#include "lesson/PlumoraDlg.h"

BOOL CPlumoraApp::InitInstance() {
    CWinApp::InitInstance();

    CPlumoraDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
