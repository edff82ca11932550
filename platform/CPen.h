#pragma once

#include "platform/AfxTypes.h"

class CPen {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    CPen(const CPen&) = delete;
    CPen& operator=(const CPen&) = delete;
    // A pen that a drawing surface still holds must not go first: the surface would draw
    // with a pen that is gone. Declaring pens before the surface keeps the order right.
    ~CPen();

    // Only solid pens exist here; any other style is refused.
    BOOL CreatePen(int style, int width, COLORREF color);

    bool IsCreated() const { return m_created; }
    int Width() const { return m_width; }
    COLORREF Color() const { return m_color; }

    // Kept by the drawing surfaces that select and release it.
    void Selected() const { ++m_selections; }
    void Released() const { --m_selections; }
    bool IsSelected() const { return m_selections > 0; }

private:
    mutable int m_selections = 0;
    bool m_created = false;
    int m_width = 1;
    COLORREF m_color = RGB(0, 0, 0);
};
