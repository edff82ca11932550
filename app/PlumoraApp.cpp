#include "app/PlumoraApp.h"

#include "lesson/PlumoraDlg.h"
#include "platform/AfxMessageBox.h"
#include "core/ServerForm.h"
#include "record/OpenPracticeRecord.h"
#include "record/SqlSchoolServer.h"

#include <memory>
#include <optional>
#include <string>

namespace {

// Where the desktop keeps the program's preferences, the name chosen last among them.
constexpr const char* kRegistryKey = "Plumora";

}  // namespace

BOOL CPlumoraApp::InitInstance() {
    CWinApp::InitInstance();
    SetRegistryKey(kRegistryKey);

    // The server set up on the teacher's page, unless PLUMORA_SERVER names another.
    const std::unique_ptr<PracticeRecord> record =
        OpenPracticeRecord(GetProfileString(kServerSection, kServerSettingEntry, "").GetString());
    // A fault found at the start is said before the lesson opens; practice goes on either way.
    if (const std::optional<std::string> notice = record->TakeNotice()) {
        AfxMessageBox(notice->c_str(), MB_OK | MB_ICONEXCLAMATION);
    }

    CPlumoraDlg dlg;
    dlg.AttachPracticeRecord(record.get());
    SqlSchoolServer server;
    dlg.AttachSchoolServer(&server);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
