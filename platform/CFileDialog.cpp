#include "platform/CFileDialog.h"

#include "platform/CWinApp.h"
#include "platform/CWnd.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

namespace {

FileDialogHook& Hook() {
    static FileDialogHook hook;
    return hook;
}

// "CSV (*.csv)|*.csv||" becomes the toolkit's "CSV (*.csv)": each description already names
// its patterns, as the class library's filters do by convention.
QStringList NameFilters(const CString& filter) {
    QStringList filters;
    const QStringList parts = QString::fromUtf8(filter.GetString()).split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (!parts[i].isEmpty()) {
            filters << parts[i];
        }
    }
    return filters;
}

// A bare name is offered in the documents folder, where a saved file is easy to find again.
QString StartingFile(const CString& fileName) {
    const QString name = QString::fromUtf8(fileName.GetString());
    if (QFileInfo(name).path() != QStringLiteral(".")) {
        return name;
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name);
}

}  // namespace

FileDialogHook SetFileDialogHook(FileDialogHook hook) {
    return std::exchange(Hook(), std::move(hook));
}

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName,
                         const char* filter, CWnd* parent)
    : m_bOpen(openFileDialog),
      m_defaultExtension(defaultExtension),
      m_fileName(fileName),
      m_filter(filter),
      m_pParent(parent) {}

int CFileDialog::DoModal() {
    const CWnd* owner = m_pParent ? m_pParent : AfxGetMainWnd();
    QWidget* ownerWindow = QApplication::activeModalWidget();
    if (!ownerWindow && owner) {
        ownerWindow = owner->GetSafeHwnd();
    }
    QFileDialog dialog(ownerWindow);
    // The toolkit's own dialog behaves the same on every desktop, and tests can reach it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!m_defaultExtension.IsEmpty()) {
        dialog.setDefaultSuffix(QString::fromUtf8(m_defaultExtension.GetString()));
    }
    if (const QStringList filters = NameFilters(m_filter); !filters.isEmpty()) {
        dialog.setNameFilters(filters);
    }
    if (!m_fileName.IsEmpty()) {
        const QFileInfo start(StartingFile(m_fileName));
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    if (const FileDialogHook& hook = Hook()) {
        QTimer::singleShot(0, &dialog, [&dialog, hook] { hook(dialog); });
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return IDCANCEL;
    }
    m_pathName = dialog.selectedFiles().front().toUtf8().constData();
    return IDOK;
}
