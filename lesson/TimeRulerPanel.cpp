#include "lesson/PlumoraDlg.h"

#include "clock/ClockDrawing.h"
#include "core/TimeRuler.h"
#include "platform/CClientDC.h"
#include "platform/CFont.h"
#include "platform/CPen.h"
#include "platform/CMenu.h"
#include "platform/SysColor.h"
#include "res/resource.h"

namespace {

constexpr COLORREF kRulerColour = RGB(0, 0, 0);
constexpr COLORREF kPieceColour = RGB(0, 160, 0);   // the spiral's green: the minutes gone by
constexpr COLORREF kMarkerColour = RGB(255, 0, 0);  // the hands' red
constexpr int kRulerPenWidth = 2;
constexpr int kMarkerPenWidth = 3;
constexpr int kMarkerOverhang = 3;
constexpr int kMinutesPerHour = 60;

int MinutesOfDay(int hour, int minute) {
    return hour * kMinutesPerHour + minute;
}

RECT RectOf(const RulerBox& box) {
    return {box.left, box.top, box.left + box.width, box.top + box.height};
}

void DrawLabel(CClientDC& dc, const RulerLabel& label, COLORREF colour) {
    dc.SetTextColor(colour);
    dc.DrawText(label.text.c_str(), RectOf(label.box), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void DrawLine(CClientDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

}  // namespace

bool CPlumoraDlg::IsTimeRulerShown() const {
    // In practice the ruler explains every judged answer, whatever the menu says.
    const bool explaining = m_bPractising && m_bPracticeJudged;
    // An end the child drags measures its minutes as it goes, where the menu asks for it.
    const bool dragging = m_bTimeRulerOn && MovableDial() == IDC_END_DIAL;
    return ((m_bTimeRulerOn || explaining) && m_nStage >= StageAnswer) || dragging;
}

void CPlumoraDlg::ShowEmptyClocks() {
    DrawEmptyClocks();
    m_nTimeRulerMarker = kNoTimeRulerMarker;
    ClearTimeRuler();
}

void CPlumoraDlg::DrawTimeRuler() {
    // An end being dragged is measured from the problem's start to the hands.
    const bool dragging = MovableDial() == IDC_END_DIAL;
    const int startHour = dragging ? m_practiceProblem.times.startHour : m_nStartHour;
    const int startMinute = dragging ? m_practiceProblem.times.startMinute : m_nStartMinute;
    const int end = dragging ? m_nHandsMinutes : MinutesOfDay(m_nEndHour, m_nEndMinute);
    const int total = end - MinutesOfDay(startHour, startMinute);
    const RulerLayout ruler = LayoutTimeRuler(startHour, startMinute, total, kTimeRulerStrip);
    CClientDC dc(this);
    dc.FillSolidRect(kTimeRulerStrip.left, kTimeRulerStrip.top, kTimeRulerStrip.width,
                     kTimeRulerStrip.height, GetSysColor(COLOR_3DFACE));
    CPen pen(PS_SOLID, kRulerPenWidth, kRulerColour);
    const CPen* previousPen = dc.SelectObject(&pen);
    CFont font;
    font.CreatePixelFont(kRulerFontPixels);
    const CFont* previousFont = dc.SelectObject(&font);
    DrawLine(dc, ruler.lineX1, ruler.lineY, ruler.lineX2, ruler.lineY);
    for (const RulerTick& tick : ruler.ticks) {
        DrawLine(dc, tick.x, ruler.tickTop, tick.x, ruler.tickBottom);
        DrawLabel(dc, tick.label, kRulerColour);
    }
    for (const RulerPiece& piece : ruler.pieces) {
        DrawLabel(dc, piece.label, kPieceColour);
    }
    DrawLabel(dc, ruler.total, kRulerColour);
    if (m_nTimeRulerMarker != kNoTimeRulerMarker) {
        CPen marker(PS_SOLID, kMarkerPenWidth, kMarkerColour);
        dc.SelectObject(&marker);
        const int x = RulerMarkerX(ruler, m_nTimeRulerMarker);
        DrawLine(dc, x, ruler.tickTop - kMarkerOverhang, x, ruler.tickBottom + kMarkerOverhang);
        dc.SelectObject(&pen);
    }
    FlushPaint(*this);
    dc.SelectObject(previousFont);
    dc.SelectObject(previousPen);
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
    if (!IsTimeRulerShown()) {
        ClearTimeRuler();
    } else if (MovableDial() == IDC_END_DIAL) {
        MoveHands(m_nHandsMinutes, true);  // with its marker at the hands
    } else {
        DrawTimeRuler();
    }
}
