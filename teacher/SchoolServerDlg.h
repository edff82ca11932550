#pragma once

#include "core/ServerForm.h"
#include "platform/CComboBox.h"
#include "platform/CDialogEx.h"
#include "platform/CString.h"

class SchoolServerAccess;

// Sets up the school's server for this machine: a service name, or host, port, database and
// user, kept in the program's preferences without any password; a password typed is written
// into libpq's password file instead. "つないでみる" tries the fields as they stand and says
// what came of it. PLUMORA_SERVER, when set, decides over what is kept here, and the box says
// so. The caller has passed the grown-up's gate.
class CSchoolServerDlg : public CDialogEx {
public:
    explicit CSchoolServerDlg(SchoolServerAccess& server);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMapOf<CSchoolServerDlg> messageMap;

    void OnSelChangeHow();
    void OnBnClickedTry();

    CComboBox m_wndHow;
    int m_nHow = 0;
    CString m_strService;
    CString m_strHost;
    CString m_strPort;
    CString m_strDatabase;
    CString m_strUser;
    CString m_strPassword;

private:
    // The choices of the list, in its order.
    enum How {
        NoServer,
        ByService,
        ByHost,
    };
    void EnableFields();
    ServerForm Form() const;
    // The setting the fields make, with a typed password written; empty for no server. Nothing,
    // with the adult told why in `why`, when the fields name no server or the password could
    // not be kept.
    std::optional<std::string> Setting(std::string& why);

    SchoolServerAccess& m_server;
};
