/*
 * Calls CDialogEx's own OnPaint by its qualified name, which bypasses any override in a derived
 * dialog.
 */
#include "clock/ClockDrawing.h"

#include "platform/CDialogEx.h"

void FlushPaint(CDialogEx& dialog) {
    dialog.CDialogEx::OnPaint();
}
