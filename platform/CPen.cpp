#include "platform/CPen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

CPen::~CPen() {
    if (IsSelected()) {
        std::fprintf(stderr, "plumora: a pen was destroyed while a drawing surface held it\n");
        std::abort();
    }
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    if (style != PS_SOLID || m_created) {
        return FALSE;
    }
    m_created = true;
    m_width = std::max(width, 1);  // a zero width means one pixel, as on the original platform
    m_color = color;
    return TRUE;
}
