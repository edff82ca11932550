/*
 * Hands the program two functions, the modal worksheet box and the PDF writer, through one C entry
 * returning a constant table.
 */
#include "paper/PaperPart.h"

#include "paper/WorksheetDlg.h"
#include "paper/WorksheetPages.h"

namespace {

void OpenWorksheetBox(int level, PracticeRecord* record, CWnd* parent) {
    CWorksheetDlg box(level, record, parent);
    box.DoModal();
}

constexpr PaperPart kPaperPart{&OpenWorksheetBox, &WriteWorksheetPdf};

}  // namespace

extern "C" const PaperPart* PlumoraPaperPart() {
    return &kPaperPart;
}
