#pragma once

#include "core/TimeRuler.h"
#include "platform/CClientDC.h"
#include "platform/CFont.h"

#include <string_view>

// The strip under the clocks that the time ruler, the day ruler and a posed question share.

// Back to the dialog's face, as before anything was drawn there.
void FillRulerStrip(CDC& dc, const RulerBox& strip);

// Ruler labels measured on the window in the font they are drawn in, for a layout's TextWidth
// (pass it with std::ref: it holds the window's surface).
class RulerLabelWidth {
public:
    explicit RulerLabelWidth(CDialogEx* dialog);
    int operator()(std::string_view text) const;

private:
    CClientDC m_dc;
    CFont m_font;
};
