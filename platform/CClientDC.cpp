#include "platform/CClientDC.h"

#include "platform/CDialogEx.h"
#include "platform/CPen.h"
#include "platform/DisplayList.h"

CClientDC::CClientDC(CDialogEx* dialog) : m_canvas(dialog->ClientCanvas()) {}

void CClientDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    m_canvas.FillRect(x, y, cx, cy, color);
}

const CPen* CClientDC::SelectObject(const CPen* pen) {
    if (pen && !pen->IsCreated()) {
        return nullptr;  // an uncreated pen cannot be selected; the current one stays
    }
    const CPen* previous = m_pen;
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
