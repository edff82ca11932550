#include "lesson/PlumoraDlg.h"

#include "clock/ClockDrawing.h"
#include "clock/RulerDrawing.h"
#include "core/TimeRuler.h"
#include "platform/CClientDC.h"
#include "platform/CPen.h"
#include "platform/CMenu.h"
#include "platform/SysColor.h"
#include "res/resource.h"

namespace {

constexpr int kMarkerPenWidth = 3;
constexpr int kMarkerOverhang = 3;
constexpr int kMinutesPerHour = 60;

int MinutesOfDay(int hour, int minute) {
    return hour * kMinutesPerHour + minute;
}

}  // namespace

bool CPlumoraDlg::IsTimeRulerShown() const {
    // In practice the ruler explains every judged answer, whatever the menu says.
    const bool explaining = m_bPractising && m_bPracticeJudged;
    return (m_bTimeRulerOn || explaining) && m_nStage >= StageAnswer;
}

void CPlumoraDlg::ShowEmptyClocks() {
    DrawEmptyClocks();
    m_nTimeRulerMarker = kNoTimeRulerMarker;
    ClearTimeRuler();
}

void CPlumoraDlg::DrawTimeRuler() {
    const int total =
        MinutesOfDay(m_nEndHour, m_nEndMinute) - MinutesOfDay(m_nStartHour, m_nStartMinute);
    const RulerLayout ruler = LayoutTimeRuler(m_nStartHour, m_nStartMinute, total, kTimeRulerStrip);
    CClientDC dc(this);
    dc.FillSolidRect(kTimeRulerStrip.left, kTimeRulerStrip.top, kTimeRulerStrip.width,
                     kTimeRulerStrip.height, GetSysColor(COLOR_3DFACE));
    DrawRulerLayout(dc, ruler);
    if (m_nTimeRulerMarker != kNoTimeRulerMarker) {
        CPen marker(PS_SOLID, kMarkerPenWidth, kRulerMarkerColour);
        const CPen* previousPen = dc.SelectObject(&marker);
        const int x = RulerMarkerX(ruler, m_nTimeRulerMarker);
        dc.MoveTo(x, ruler.tickTop - kMarkerOverhang);
        dc.LineTo(x, ruler.tickBottom + kMarkerOverhang);
        dc.SelectObject(previousPen);
    }
    FlushPaint(*this);
    m_bTimeRulerDrawn = true;
}

void CPlumoraDlg::ClearTimeRuler() {
    if (!m_bTimeRulerDrawn) {
        return;  // a lesson that never showed it keeps its picture exactly
    }
    CClientDC dc(this);
    dc.FillSolidRect(kTimeRulerStrip.left, kTimeRulerStrip.top, kTimeRulerStrip.width,
                     kTimeRulerStrip.height, GetSysColor(COLOR_3DFACE));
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
