#include "platform/CPrintDialog.h"

#include "platform/CWnd.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

CPrintDialog::CPrintDialog(CWnd* parent)
    : m_pParent(parent), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // The sheet asks for A4; a printer without it keeps its own paper, and the page is scaled
    // onto it.
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setPageOrientation(QPageLayout::Portrait);
}

CPrintDialog::~CPrintDialog() = default;

void CPrintDialog::SetMinMaxPage(int minPage, int maxPage) {
    m_nMinPage = minPage;
    m_nMaxPage = maxPage;
}

int CPrintDialog::DoModal() {
    QPrintDialog dialog(m_printer.get(), m_pParent ? m_pParent->GetSafeHwnd() : nullptr);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(m_nMinPage, m_nMaxPage);
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
