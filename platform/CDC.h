#pragma once

#include "platform/AfxTypes.h"

class CFont;
class CPen;
class DisplayList;

// A drawing surface that records what is drawn on it into a display list, in its own logical
// pixels. The window's client area and a paper page are both one, so a drawing routine draws
// the same picture on either.
class CDC {
public:
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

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
    virtual SIZE GetTextExtent(const char* text) const = 0;
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

protected:
    explicit CDC(DisplayList& list) : m_list(list) {}
    // Releases the pen it holds.
    virtual ~CDC();

    int FontPixels() const;

private:
    DisplayList& m_list;
    const CPen* m_pen = nullptr;
    const CFont* m_font = nullptr;
    COLORREF m_textColor = RGB(0, 0, 0);
    int m_x = 0;
    int m_y = 0;
};
