#include "platform/CFileDialog.h"

#include "platform/CWnd.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

CFileDialog::CFileDialog(const char* defaultExt, const char* fileName, const char* filter,
                         CWnd* parent)
    : m_defaultExt(defaultExt), m_fileName(fileName), m_filter(filter), m_pParent(parent) {}

int CFileDialog::DoModal() {
    QString start = QString::fromUtf8(m_fileName.GetString());
    if (QFileInfo(start).path() == QStringLiteral(".")) {
        start = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                    .filePath(start);
    }
    QFileDialog dialog(m_pParent ? m_pParent->GetSafeHwnd() : nullptr);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromUtf8(m_filter.GetString()));
    dialog.setDefaultSuffix(QString::fromUtf8(m_defaultExt.GetString()));
    dialog.setDirectory(QFileInfo(start).absolutePath());
    dialog.selectFile(QFileInfo(start).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return IDCANCEL;
    }
    m_path = dialog.selectedFiles().front().toUtf8().constData();
    return IDOK;
}
