/*
 * Clears the shared ruler strip and measures label widths in the ruler's font.
 */
#include "lesson/RulerStrip.h"

#include "platform/SysColor.h"

#include <string>

void FillRulerStrip(CDC& dc, const RulerBox& strip) {
    dc.FillSolidRect(strip.left, strip.top, strip.width, strip.height, GetSysColor(COLOR_3DFACE));
}

RulerLabelWidth::RulerLabelWidth(CDialogEx* dialog) : m_dc(dialog) {
    m_font.CreatePixelFont(kRulerFontPixels);
    m_dc.SelectObject(&m_font);
}

int RulerLabelWidth::operator()(std::string_view text) const {
    // A string_view may lack a terminating null, so it is copied first.
    return m_dc.GetTextExtent(std::string(text).c_str()).cx;
}
