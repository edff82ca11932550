#include "platform/CClientDC.h"

#include "platform/CDialogEx.h"
#include "platform/CFont.h"
#include "platform/CPen.h"
#include "platform/DisplayList.h"

CClientDC::CClientDC(CDialogEx* dialog) : m_dialog(*dialog), m_canvas(dialog->ClientCanvas()) {}

void CClientDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    m_canvas.FillRect(x, y, cx, cy, color);
}

CClientDC::~CClientDC() {
    if (m_pen) {
        m_pen->Released();
    }
}

const CPen* CClientDC::SelectObject(const CPen* pen) {
    if (pen && !pen->IsCreated()) {
        return nullptr;  // an uncreated pen cannot be selected; the current one stays
    }
    const CPen* previous = m_pen;
    if (pen) {
        pen->Selected();
    }
    if (previous) {
        previous->Released();
    }
    m_pen = pen;
    return previous;
}

void CClientDC::MoveTo(int x, int y) {
    m_x = x;
    m_y = y;
}

void CClientDC::LineTo(int x, int y) {
    const int width = m_pen ? m_pen->Width() : 1;
    const COLORREF color = m_pen ? m_pen->Color() : RGB(0, 0, 0);
    m_canvas.Line(m_x, m_y, x, y, color, width);
    MoveTo(x, y);
}

const CFont* CClientDC::SelectObject(const CFont* font) {
    if (font && font->Height() == 0) {
        return nullptr;  // an uncreated font cannot be selected; the current one stays
    }
    const CFont* previous = m_font;
    m_font = font;
    return previous;
}

COLORREF CClientDC::SetTextColor(COLORREF color) {
    const COLORREF previous = m_textColor;
    m_textColor = color;
    return previous;
}

int CClientDC::FontPixels() const {
    // The dialog's 9 points at 96 dots per inch.
    constexpr int kDialogFontPixels = 12;
    return m_font ? m_font->Height() : kDialogFontPixels;
}

SIZE CClientDC::GetTextExtent(const char* text) const {
    const int height = FontPixels();
    return {text ? m_dialog.TextWidth(text, height) : 0, height};
}

int CClientDC::DrawText(const char* text, const RECT& rect, UINT format) {
    constexpr UINT kCentredLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (format != kCentredLine || !text) {
        return 0;
    }
    const int height = FontPixels();
    m_canvas.Text({rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, text,
                   m_textColor, height});
    return height;
}
