#pragma once

#include "platform/AfxTypes.h"

class CPen {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    // Only solid pens exist here; any other style is refused.
    BOOL CreatePen(int style, int width, COLORREF color);

    bool IsCreated() const { return m_created; }
    int Width() const { return m_width; }
    COLORREF Color() const { return m_color; }

private:
    bool m_created = false;
    int m_width = 1;
    COLORREF m_color = RGB(0, 0, 0);
};
