/*
 * Edits how this machine reaches the school's PostgreSQL server and keeps the choice as one
 * setting string in the application profile. OnInitDialog unpacks the kept string into the
 * members, and both Try and OK pull the fields back and pass them through Setting, which builds
 * the string or gives a reason for refusing. m_nHow steers everything: which fields are enabled,
 * which kind of setting is built, and whether there is one at all. The members and the controls
 * agree only after UpdateData, so each handler calls it before reading a member.
 */
#include "teacher/SchoolServerDlg.h"

#include "core/SchoolServerAccess.h"
#include "platform/AfxMessageBox.h"
#include "platform/CWinApp.h"
#include "res/resource.h"

#include <variant>

namespace {

// In the order of the enum How, because the list's index is stored straight into m_nHow: the third
// text is index 2, ByHost.
constexpr const char* kHowTexts[] = {
    "学校のサーバーを使わない",
    "サービス名（pg_service.conf）でつなぐ",
    "ホスト・ポート・データベース・利用者名でつなぐ",
};
constexpr const char* kIntro =
    "学校のサーバー（PostgreSQL）へのつなぎ方を設定します。ここで保存する設定にパスワードは"
    "入りません。";
constexpr const char* kNoPasswordForService =
    "サービス名でつなぐときにパスワードを書き込むには、利用者名も入力してください。";

std::string EnvironmentIntro(const std::string& setting) {
    return "環境変数 PLUMORA_SERVER の設定（" + setting +
           "）が、ここで保存する設定より優先されます。保存した設定は、PLUMORA_SERVER "
           "がないときに使われます。";
}

std::string PassFileNote(const std::string& path) {
    return "入力したパスワードは " + path +
           "（モード 0600）に書き込みます。空けておくと、そのファイルはそのままです。";
}

std::string Text(const CString& text) {
    return text.GetString();
}

using R = Route<CSchoolServerDlg>;

}  // namespace

const MessageMapOf<CSchoolServerDlg> CSchoolServerDlg::messageMap{
    &CDialogEx::messageMap,
    {
        R::SelChange(IDC_SERVER_HOW, &CSchoolServerDlg::OnSelChangeHow),
        R::Clicked(IDC_SERVER_TRY, &CSchoolServerDlg::OnBnClickedTry),
    }};

CSchoolServerDlg::CSchoolServerDlg(SchoolServerAccess& server)
    : CDialogEx(IDD_SCHOOL_SERVER), m_server(server) {}

void CSchoolServerDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SERVER_HOW, m_wndHow);
    DDX_CBIndex(pDX, IDC_SERVER_HOW, m_nHow);
    DDX_Text(pDX, IDC_SERVER_SERVICE, m_strService);
    DDX_Text(pDX, IDC_SERVER_HOST, m_strHost);
    DDX_Text(pDX, IDC_SERVER_PORT, m_strPort);
    DDX_Text(pDX, IDC_SERVER_DATABASE, m_strDatabase);
    DDX_Text(pDX, IDC_SERVER_USER, m_strUser);
    DDX_Text(pDX, IDC_SERVER_PASSWORD, m_strPassword);
}

BOOL CSchoolServerDlg::OnInitDialog() {
    // The base call has to come first: DoDataExchange binds m_wndHow to its control, and AddString
    // below needs that.
    CDialogEx::OnInitDialog();
    for (const char* how : kHowTexts) {
        m_wndHow.AddString(how);
    }
    const std::string environment = m_server.EnvironmentSetting();
    // The text built by EnvironmentIntro is a temporary that lives until this whole call ends, so
    // its c_str() is still valid here.
    SetDlgItemText(IDC_SERVER_INTRO,
                   environment.empty() ? kIntro : EnvironmentIntro(environment).c_str());
    SetDlgItemText(IDC_SERVER_PASSFILE, PassFileNote(m_server.PasswordFile()).c_str());
    const std::string kept =
        AfxGetApp()->GetProfileString(kServerSection, kServerSettingEntry, "").GetString();
    const auto parsed = ParseServerSetting(kept);
    // A kept text that is empty or does not parse leaves the members as constructed: NoServer and
    // blank fields.
    if (const auto* keywords = std::get_if<std::vector<ServerKeyword>>(&parsed);
        keywords && !keywords->empty()) {
        const ServerForm form = ServerFormOfSetting(*keywords);
        m_nHow = form.byService ? ByService : ByHost;
        m_strService = form.service.c_str();
        m_strHost = form.host.c_str();
        m_strPort = form.port.c_str();
        m_strDatabase = form.database.c_str();
        m_strUser = form.user.c_str();
    }
    // Only now does the list have its entries, so the index in m_nHow can be selected.
    UpdateData(FALSE);
    EnableFields();
    return TRUE;
}

void CSchoolServerDlg::EnableFields() {
    EnableDlgItem(IDC_SERVER_SERVICE, m_nHow == ByService);
    for (const int id : {IDC_SERVER_HOST, IDC_SERVER_PORT, IDC_SERVER_DATABASE}) {
        EnableDlgItem(id, m_nHow == ByHost);
    }
    for (const int id : {IDC_SERVER_USER, IDC_SERVER_PASSWORD, IDC_SERVER_TRY}) {
        EnableDlgItem(id, m_nHow != NoServer);
    }
}

void CSchoolServerDlg::OnSelChangeHow() {
    UpdateData(TRUE);
    EnableFields();
}

// NoServer would look the same as ByHost here, since only byService carries the choice; Setting
// deals with it beforehand.
ServerForm CSchoolServerDlg::Form() const {
    return ServerForm{m_nHow == ByService, Text(m_strService),  Text(m_strHost),
                      Text(m_strPort),     Text(m_strDatabase), Text(m_strUser)};
}

std::optional<std::string> CSchoolServerDlg::Setting(std::string& why) {
    if (m_nHow == NoServer) {
        return std::string();
    }
    const ServerForm form = Form();
    // The form is checked before the password is touched, so a refused form writes nothing to the
    // password file.
    const std::variant<std::string, ServerFormRule> setting = ServerSettingOfForm(form);
    if (const ServerFormRule* rule = std::get_if<ServerFormRule>(&setting)) {
        why = ServerFormRuleText(*rule);
        return std::nullopt;
    }
    if (!m_strPassword.IsEmpty()) {
        const std::optional<PgPassEntry> entry = PgPassEntryOfForm(form, Text(m_strPassword));
        if (!entry) {
            why = kNoPasswordForService;
            return std::nullopt;
        }
        if (const std::optional<std::string> failed = m_server.KeepPassword(*entry)) {
            why = *failed;
            return std::nullopt;
        }
        // Written once is enough: the field does not keep it longer than needed.
        m_strPassword.Empty();
        // Clears the control as well; otherwise the next UpdateData(TRUE) would read the password
        // back and write it again.
        UpdateData(FALSE);
    }
    return std::get<std::string>(setting);
}

// Goes through Setting as OK does, so a typed password is written on a try too, even if the box is
// cancelled afterwards.
void CSchoolServerDlg::OnBnClickedTry() {
    UpdateData(TRUE);
    std::string why;
    const std::optional<std::string> setting = Setting(why);
    SetDlgItemText(IDC_SERVER_RESULT,
                   setting ? m_server.TryConnection(*setting).message.c_str() : why.c_str());
}

// Closes the box itself, and only after the setting is saved; each earlier return leaves it open
// with the fields as typed. Choosing no server saves an empty string over any former setting.
void CSchoolServerDlg::OnOK() {
    UpdateData(TRUE);
    std::string why;
    const std::optional<std::string> setting = Setting(why);
    if (!setting) {
        AfxMessageBox(why.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!AfxGetApp()->WriteProfileString(kServerSection, kServerSettingEntry, setting->c_str())) {
        AfxMessageBox("設定を保存できませんでした。", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    EndDialog(IDOK);
}
