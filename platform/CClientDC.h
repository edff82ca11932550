#pragma once

#include "platform/AfxTypes.h"

class CDialogEx;
class CFont;
class CPen;
class DisplayList;

// A drawing surface on a dialog's whole client area. It records into the dialog's retained
// canvas; the dialog's base paint processing presents it.
class CClientDC {
public:
    explicit CClientDC(CDialogEx* dialog);
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;
    // Releases the pen it holds.
    ~CClientDC();

    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    // Returns the pen selected before; nullptr stands for the default black one-pixel pen.
    const CPen* SelectObject(const CPen* pen);
    // Returns the font selected before; nullptr stands for the dialog's own size.
    const CFont* SelectObject(const CFont* font);
    COLORREF SetTextColor(COLORREF color);
    // `text` (UTF-8) on one line centred in `rect` and clipped to it: the only format drawn is
    // DT_CENTER | DT_VCENTER | DT_SINGLELINE; any other draws nothing and returns 0.
    int DrawText(const char* text, const RECT& rect, UINT format);
    // How wide `text` (UTF-8) is drawn on one line in the selected font, in the surface's
    // pixels; its height is the font's.
    SIZE GetTextExtent(const char* text) const;
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

private:
    int FontPixels() const;

    const CDialogEx& m_dialog;
    DisplayList& m_canvas;
    const CPen* m_pen = nullptr;
    const CFont* m_font = nullptr;
    COLORREF m_textColor = RGB(0, 0, 0);
    int m_x = 0;
    int m_y = 0;
};
