#pragma once

#include "platform/AfxTypes.h"

class CDialogEx;
class CPen;
class DisplayList;

// A drawing surface on a dialog's whole client area. It records into the dialog's retained
// canvas; the dialog's base paint processing presents it.
class CClientDC {
public:
    explicit CClientDC(CDialogEx* dialog);
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;

    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    // Returns the pen selected before; nullptr stands for the default black one-pixel pen.
    const CPen* SelectObject(const CPen* pen);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

private:
    DisplayList& m_canvas;
    const CPen* m_pen = nullptr;
    int m_x = 0;
    int m_y = 0;
};
