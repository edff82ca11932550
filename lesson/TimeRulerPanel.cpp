#include "lesson/PlumoraDlg.h"

#include "clock/ClockDrawing.h"
#include "clock/ClockGeometry.h"
#include "clock/RulerDrawing.h"
#include "core/DialMinutes.h"
#include "core/PracticeProblem.h"
#include "core/TimeRuler.h"
#include "core/TimeText.h"
#include "core/TimeUnits.h"
#include "lesson/RulerStrip.h"
#include "platform/CClientDC.h"
#include "platform/CFont.h"
#include "platform/CPen.h"
#include "platform/CMenu.h"
#include "res/resource.h"

#include <functional>

namespace {

constexpr int kMarkerPenWidth = 3;
constexpr int kMarkerOverhang = 3;
constexpr int kQuestionPixels = 32;
constexpr COLORREF kQuestionColour = RGB(0, 0, 0);

}  // namespace

bool CPlumoraDlg::IsTimeRulerShown() const {
    // In practice the ruler explains every judged answer, whatever the menu says.
    const bool explaining = m_practice.state.IsPosed() && m_practice.state.IsJudged();
    const bool dragging = MovableDial() == IDC_END_DIAL;
    // The day ruler explains a judged answer and grows with a dragged end, whatever the menu
    // says: the day is what these problems are about.
    if (IsDayPosed()) {
        return explaining || dragging;
    }
    // Lengths are explained on the ruler broken at every 60 minutes.
    if (m_practice.state.IsPosed() && IsLengthProblem(m_practice.state.Problem())) {
        return explaining;
    }
    return m_timeRuler.IsShown(m_nStage >= StageAnswer, explaining, dragging);
}

RulerBox CPlumoraDlg::TimeRulerStrip() const {
    // Under both clock panels, down to the step buttons.
    const int top = kPanelTop + kPanelSize;
    RECT buttons{};
    GetDlgItemRect(IDC_STEP1_BEGIN, &buttons);
    return {kLeftPanelX, top, kRightPanelX + kPanelSize - kLeftPanelX, buttons.top - top};
}

RulerLayout CPlumoraDlg::TimeRulerLayout() const {
    const RulerLabelWidth labelWidth(const_cast<CPlumoraDlg*>(this));
    const ::TextWidth textWidth = std::cref(labelWidth);
    // A length runs from no time at all, its ticks at each 60 minutes telling the time gone by.
    if (m_practice.state.IsPosed() && IsLengthProblem(m_practice.state.Problem())) {
        const LessonTimes& t = m_practice.state.Problem().times;
        return LayoutTimeRuler(0, 0, t.elapsedHours * kMinutesPerHour + t.elapsedMinutes,
                               TimeRulerStrip(), textWidth, &DurationText);
    }
    // An end being dragged is measured from the problem's start to the hands, with the same
    // minutes as the spiral between the same two times.
    const bool dragging = MovableDial() == IDC_END_DIAL;
    const int startHour = dragging ? m_practice.state.Problem().times.startHour : m_nStartHour;
    const int startMinute =
        dragging ? m_practice.state.Problem().times.startMinute : m_nStartMinute;
    const int endHour = dragging ? m_movableClock.Hour() : m_nEndHour;
    const int endMinute = dragging ? m_movableClock.Minute() : m_nEndMinute;
    return LayoutTimeRuler(
        startHour, startMinute, MinutesOnDial(startHour, startMinute, endHour, endMinute),
        TimeRulerStrip(), textWidth, m_practice.state.IsPosed() ? &ClockTimeText : &TimeOfDayText);
}

void CPlumoraDlg::ShowEmptyClocks() {
    DrawEmptyClocks();
    m_timeRuler.marker.reset();
    ClearTimeRuler();
}

void CPlumoraDlg::DrawTimeRuler() {
    if (IsDayPosed()) {
        DrawDayRuler();
        return;
    }
    const RulerLayout ruler = TimeRulerLayout();
    // The marker's pen outlives the surface that selects it.
    CPen marker(PS_SOLID, kMarkerPenWidth, kRulerMarkerColour);
    CClientDC dc(this);
    FillRulerStrip(dc, TimeRulerStrip());
    DrawRulerLayout(dc, ruler);
    if (m_timeRuler.marker) {
        dc.SelectObject(&marker);
        const int x = RulerMarkerX(ruler, *m_timeRuler.marker);
        dc.MoveTo(x, ruler.tickTop - kMarkerOverhang);
        dc.LineTo(x, ruler.tickBottom + kMarkerOverhang);
    }
    FlushPaint(*this);
    m_timeRuler.drawn = true;
}

void CPlumoraDlg::ClearTimeRuler() {
    if (!m_timeRuler.drawn) {
        return;  // a lesson that never showed it keeps its picture exactly
    }
    CClientDC dc(this);
    FillRulerStrip(dc, TimeRulerStrip());
    FlushPaint(*this);
    m_timeRuler.drawn = false;
}

bool CPlumoraDlg::IsPosedQuestionShown() const {
    if (!m_practice.state.IsPosed() || m_practice.state.IsJudged()) {
        return false;
    }
    const PracticeProblem& problem = m_practice.state.Problem();
    return IsLengthProblem(problem) || problem.kind == PracticeKind::WhichHalf;
}

void CPlumoraDlg::DrawPosedQuestion() {
    CClientDC dc(this);
    const RulerBox strip = TimeRulerStrip();
    FillRulerStrip(dc, strip);
    CFont font;
    font.CreatePixelFont(kQuestionPixels);
    const CFont* previous = dc.SelectObject(&font);
    dc.SetTextColor(kQuestionColour);
    dc.DrawText(PracticePrompt(m_practice.state.Problem()).c_str(),
                {strip.left, strip.top, strip.left + strip.width, strip.top + strip.height},
                DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(previous);
    FlushPaint(*this);
    m_timeRuler.drawn = true;  // cleared with the strip
}

void CPlumoraDlg::ToggleTimeRuler() {
    m_timeRuler.menuOn = !m_timeRuler.menuOn;
    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        systemMenu->CheckMenuItem(IDM_TIMERULER, m_timeRuler.menuOn ? MF_CHECKED : MF_UNCHECKED);
    }
    if (!IsTimeRulerShown()) {
        ClearTimeRuler();
    } else if (MovableDial() == IDC_END_DIAL) {
        MoveHands(m_movableClock.minutes, true);  // with its marker at the hands
    } else {
        DrawTimeRuler();
    }
}
