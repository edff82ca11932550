#pragma once

#include "platform/AfxTypes.h"

#include <memory>

class CWnd;
class QPrinter;

// The system's print dialog. Its printer stays with this object for the document that
// CPaperDC::CreatePrinterDC prints on it.
class CPrintDialog {
public:
    explicit CPrintDialog(CWnd* parent = nullptr);
    ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // The document's pages, numbered from 1, that the user may choose a range of; the pages
    // outside the chosen range are not printed (CPaperDC leaves them out).
    void SetMinMaxPage(int minPage, int maxPage);

    // IDOK once a printer is chosen, IDCANCEL otherwise.
    int DoModal();
    QPrinter& Printer() { return *m_printer; }

private:
    CWnd* m_pParent;
    std::unique_ptr<QPrinter> m_printer;
    int m_nMinPage = 1;
    int m_nMaxPage = 1;
};
