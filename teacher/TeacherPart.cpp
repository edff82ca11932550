/*
 * Opens the record page on either the teacher's class from the school's server or this machine's
 * own record, and hands that function out through one exported entry. The environment and the
 * saved profile entry together give the setting in force; an empty one means the local record with
 * no note of its source.
 */
#include "teacher/TeacherPart.h"

#include "core/SchoolServerAccess.h"
#include "core/ServerForm.h"
#include "platform/CWinApp.h"
#include "teacher/RecordDlg.h"

#include <ctime>
#include <memory>
#include <string>
#include <variant>

namespace {

constexpr const char* kLocalForWantOfServer =
    "サーバーにつながらないため、このパソコンの記録を表示しています。";
constexpr const char* kLocalForWantOfClass =
    "サーバーのこの利用者はどのクラスの先生でもないため、このパソコンの記録を表示しています。";

// "サーバーから: 12:03 現在", the time the page read the class.
std::string FromServerText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char time[8];
    // Hours and minutes take five characters and the closing zero, six of the eight bytes.
    std::strftime(time, sizeof time, "%H:%M", &local);
    return std::string("サーバーから: ") + time + " 現在";
}

void OpenRecordPage(PracticeRecord& record, std::uint32_t gateSeed, SchoolServerAccess* server) {
    const std::string setting =
        server
            ? ServerSettingInForce(server->EnvironmentSetting(),
                                   AfxGetApp()
                                       ->GetProfileString(kServerSection, kServerSettingEntry, "")
                                       .GetString())
            : std::string();
    if (setting.empty()) {
        CRecordDlg page(record, gateSeed, server);
        page.DoModal();
        return;
    }
    std::variant<std::unique_ptr<PracticeRecord>, SchoolServerAccess::ClassNotRead> opened =
        server->OpenTeachersClass(setting);
    // The variant owns the server's record and the page only refers to it, so it must outlive
    // DoModal, as it does here.
    if (auto* fromServer = std::get_if<std::unique_ptr<PracticeRecord>>(&opened)) {
        CRecordDlg page(**fromServer, gateSeed, server, FromServerText());
        page.DoModal();
        return;
    }
    // Why, in full, is for "つないでみる": the page says only where its figures come from.
    CRecordDlg page(record, gateSeed, server,
                    std::get<SchoolServerAccess::ClassNotRead>(opened).notATeacher
                        ? kLocalForWantOfClass
                        : kLocalForWantOfServer);
    page.DoModal();
}

constexpr TeacherPart kTeacherPart{&OpenRecordPage};

}  // namespace

// C linkage keeps the exported name exactly as LoadTeacherPart looks it up.
extern "C" const TeacherPart* PlumoraTeacherPart() {
    return &kTeacherPart;
}
