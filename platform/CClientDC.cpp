/*
 * Opens a recording surface on a dialog's canvas and measures text in that dialog's typeface.
 */
#include "platform/CClientDC.h"

#include "platform/CDialogEx.h"

CClientDC::CClientDC(CDialogEx* dialog) : CDC(dialog->ClientCanvas()), m_dialog(*dialog) {}

SIZE CClientDC::GetTextExtent(const char* text) const {
    const int height = FontPixels();
    return {text ? m_dialog.TextWidth(text, height) : 0, height};
}
