#include "platform/CPrintDialog.h"

#include "platform/CWnd.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

CPrintDialog::CPrintDialog(CWnd* parent)
    : m_pParent(parent), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setPageOrientation(QPageLayout::Portrait);
}

CPrintDialog::~CPrintDialog() = default;

int CPrintDialog::DoModal() {
    QPrintDialog dialog(m_printer.get(), m_pParent ? m_pParent->GetSafeHwnd() : nullptr);
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
