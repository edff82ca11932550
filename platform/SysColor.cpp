/*
 * Reads the application's palette afresh on each call, so a colour fetched earlier does not follow
 * a palette change.
 */
#include "platform/SysColor.h"

#include <QApplication>
#include <QPalette>

COLORREF GetSysColor(int index) {
    if (index != COLOR_3DFACE) {
        return RGB(0, 0, 0);
    }
    const QColor face = QApplication::palette().color(QPalette::Window);
    return RGB(static_cast<std::uint8_t>(face.red()), static_cast<std::uint8_t>(face.green()),
               static_cast<std::uint8_t>(face.blue()));
}
