/*
 * Turns drawing calls into display list entries, using the pen, font, text colour and position
 * that earlier calls left behind. Both SelectObject overloads hand back the previous object so
 * that a caller can restore it. Pen and font are held as plain pointers and not owned, so they
 * must outlive their selection.
 */
#include "platform/CDC.h"

#include "platform/CFont.h"
#include "platform/CPen.h"
#include "platform/DisplayList.h"

CDC::~CDC() {
    if (m_pen) {
        m_pen->Released();
    }
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    m_list.FillRect(x, y, cx, cy, color);
}

const CPen* CDC::SelectObject(const CPen* pen) {
    if (pen && !pen->IsCreated()) {
        return nullptr;  // an uncreated pen cannot be selected; the current one stays
    }
    const CPen* previous = m_pen;
    if (pen) {
        // Selected comes before the old pen's Released, so reselecting the current pen does not
        // leave it released in between.
        pen->Selected();
    }
    if (previous) {
        previous->Released();
    }
    m_pen = pen;
    return previous;
}

void CDC::MoveTo(int x, int y) {
    m_x = x;
    m_y = y;
}

void CDC::LineTo(int x, int y) {
    const int width = m_pen ? m_pen->Width() : 1;
    const COLORREF color = m_pen ? m_pen->Color() : RGB(0, 0, 0);
    m_list.Line(m_x, m_y, x, y, color, width);
    // The end becomes the next start, so successive calls draw a connected line.
    MoveTo(x, y);
}

const CFont* CDC::SelectObject(const CFont* font) {
    if (font && font->Height() == 0) {
        return nullptr;  // an uncreated font cannot be selected; the current one stays
    }
    const CFont* previous = m_font;
    m_font = font;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    const COLORREF previous = m_textColor;
    m_textColor = color;
    return previous;
}

int CDC::FontPixels() const {
    // The dialog's 9 points at 96 dots per inch.
    constexpr int kDialogFontPixels = 12;
    return m_font ? m_font->Height() : kDialogFontPixels;
}

int CDC::DrawText(const char* text, const RECT& rect, UINT format) {
    constexpr UINT kCentredLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (format != kCentredLine || !text) {
        return 0;
    }
    const int height = FontPixels();
    // The list takes a position and a size: left 10 and right 50 become x 10 and width 40.
    m_list.Text({rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, text,
                 m_textColor, height});
    return height;
}
