#include "lesson/PlumoraDlg.h"

#include "clock/ClockDrawing.h"
#include "clock/ClockGeometry.h"
#include "clock/RulerDrawing.h"
#include "core/DialMinutes.h"
#include "core/TimeRuler.h"
#include "platform/CClientDC.h"
#include "platform/CFont.h"
#include "platform/CPen.h"
#include "platform/CMenu.h"
#include "platform/SysColor.h"
#include "res/resource.h"

namespace {

constexpr int kMarkerPenWidth = 3;
constexpr int kMarkerOverhang = 3;

void FillStrip(CClientDC& dc, const RulerBox& strip) {
    dc.FillSolidRect(strip.left, strip.top, strip.width, strip.height, GetSysColor(COLOR_3DFACE));
}

}  // namespace

bool CPlumoraDlg::IsTimeRulerShown() const {
    // In practice the ruler explains every judged answer, whatever the menu says.
    const bool explaining = m_practice.IsPosed() && m_practice.IsJudged();
    return (m_bTimeRulerOn || explaining) && m_nStage >= StageAnswer;
}

RulerBox CPlumoraDlg::TimeRulerStrip() const {
    // Under both clock panels, down to the step buttons.
    const int top = kPanelTop + kPanelSize;
    RECT buttons{};
    GetDlgItemRect(IDC_STEP1_BEGIN, &buttons);
    return {kLeftPanelX, top, kRightPanelX + kPanelSize - kLeftPanelX, buttons.top - top};
}

RulerLayout CPlumoraDlg::TimeRulerLayout() const {
    // Labels measured in the font they are drawn in.
    CClientDC dc(const_cast<CPlumoraDlg*>(this));
    CFont font;
    font.CreatePixelFont(kRulerFontPixels);
    dc.SelectObject(&font);
    const auto textWidth = [&dc](std::string_view text) {
        return dc.GetTextExtent(std::string(text).c_str()).cx;
    };
    // The same minutes as the spiral between the same two times.
    return LayoutTimeRuler(m_nStartHour, m_nStartMinute,
                           MinutesOnDial(m_nStartHour, m_nStartMinute, m_nEndHour, m_nEndMinute),
                           TimeRulerStrip(), textWidth);
}

void CPlumoraDlg::ShowEmptyClocks() {
    DrawEmptyClocks();
    m_nTimeRulerMarker.reset();
    ClearTimeRuler();
}

void CPlumoraDlg::DrawTimeRuler() {
    const RulerLayout ruler = TimeRulerLayout();
    // The marker's pen outlives the surface that selects it.
    CPen marker(PS_SOLID, kMarkerPenWidth, kRulerMarkerColour);
    CClientDC dc(this);
    FillStrip(dc, TimeRulerStrip());
    DrawRulerLayout(dc, ruler);
    if (m_nTimeRulerMarker) {
        dc.SelectObject(&marker);
        const int x = RulerMarkerX(ruler, *m_nTimeRulerMarker);
        dc.MoveTo(x, ruler.tickTop - kMarkerOverhang);
        dc.LineTo(x, ruler.tickBottom + kMarkerOverhang);
    }
    FlushPaint(*this);
    m_bTimeRulerDrawn = true;
}

void CPlumoraDlg::ClearTimeRuler() {
    if (!m_bTimeRulerDrawn) {
        return;  // a lesson that never showed it keeps its picture exactly
    }
    CClientDC dc(this);
    FillStrip(dc, TimeRulerStrip());
    FlushPaint(*this);
    m_bTimeRulerDrawn = false;
}

void CPlumoraDlg::ToggleTimeRuler() {
    m_bTimeRulerOn = !m_bTimeRulerOn;
    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        systemMenu->CheckMenuItem(IDM_TIMERULER, m_bTimeRulerOn ? MF_CHECKED : MF_UNCHECKED);
    }
    if (IsTimeRulerShown()) {
        DrawTimeRuler();
    } else {
        ClearTimeRuler();
    }
}
