/*
 * Holds the application object that the Afx functions reach, and stores preferences through
 * QSettings. SetRegistryKey and m_strAppName together name the store, so both need setting before
 * preferences are read or written. Numbers are kept as text and go through the string functions.
 */
#include "platform/CWinApp.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <string>

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() {
    g_app = this;
}

CWinApp::~CWinApp() {
    // Only the object currently registered clears the pointer; a later one that took its place
    // stays registered.
    if (g_app == this) {
        g_app = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    auto texts = std::make_unique<QTranslator>();
    if (texts->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(texts.get())) {
        // Installing does not hand over ownership, and a QTranslator that is destroyed is removed
        // from the application, so it is kept as a member. Without a translation the toolkit keeps
        // its built-in texts, and start-up goes on.
        m_toolkitTexts = std::move(texts);
    }
    return TRUE;
}

HICON CWinApp::LoadIcon(UINT id) const {
    return AfxLoadIcon(id);
}

void CWinApp::SetRegistryKey(const char* company) {
    m_strRegistryKey = company;
}

CString CWinApp::GetProfileString(const char* section, const char* entry,
                                  const char* defaultValue) const {
    if (m_strRegistryKey.IsEmpty()) {
        return defaultValue;
    }
    const QSettings settings(QString::fromUtf8(m_strRegistryKey.GetString()),
                             QString::fromUtf8(m_strAppName.GetString()));
    // Section "View" and entry "Zoom" make the key "View/Zoom". A stored empty text counts as a
    // value; the default is for a missing key.
    const QVariant value = settings.value(
        QStringLiteral("%1/%2").arg(QString::fromUtf8(section), QString::fromUtf8(entry)));
    return value.isValid() ? CString(value.toString().toUtf8().constData()) : CString(defaultValue);
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value) {
    if (m_strRegistryKey.IsEmpty()) {
        return FALSE;
    }
    QSettings settings(QString::fromUtf8(m_strRegistryKey.GetString()),
                       QString::fromUtf8(m_strAppName.GetString()));
    settings.setValue(
        QStringLiteral("%1/%2").arg(QString::fromUtf8(section), QString::fromUtf8(entry)),
        QString::fromUtf8(value));
    // Writes the change out now, so that the status reports whether it reached the store.
    settings.sync();
    return settings.status() == QSettings::NoError ? TRUE : FALSE;
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue) const {
    bool isNumber = false;
    const int value =
        QString::fromUtf8(GetProfileString(section, entry, "").GetString()).toInt(&isNumber);
    // Text that is not wholly a number, such as "12px", gives the default. A negative value comes
    // back wrapped, -5 as 4294967291, and a cast to int restores it.
    return static_cast<UINT>(isNumber ? value : defaultValue);
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value) {
    return WriteProfileString(section, entry, std::to_string(value).c_str());
}

CWinApp* AfxGetApp() {
    return g_app;
}

CWnd* AfxGetMainWnd() {
    return g_app ? g_app->m_pMainWnd : nullptr;
}
