#include "lesson/PlumoraDlg.h"

#include "clock/ClockDrawing.h"
#include "clock/ClockGeometry.h"
#include "clock/DayRulerDrawing.h"
#include "core/DayRuler.h"
#include "core/DayTime.h"
#include "core/DialMinutes.h"
#include "core/PracticeProblem.h"
#include "lesson/RulerStrip.h"
#include "platform/CClientDC.h"
#include "res/resource.h"

#include <functional>

#include <optional>
#include <string>

namespace {

// In each panel's top right corner, clear of the face below it.
constexpr int kSignInset = 8;
constexpr int kSignTop = kPanelTop + kSignInset;

int SignLeft(int panelX) {
    return panelX + kPanelSize - kDayHalfSignSize - kSignInset;
}

}  // namespace

bool CPlumoraDlg::IsDayPosed() const {
    return m_practice.state.IsPosed() && TellsDayHalf(m_practice.state.Problem());
}

int CPlumoraDlg::DraggedEndOfDay() const {
    const LessonTimes& t = m_practice.state.Problem().times;
    return StartOfDay(m_practice.state.Problem()) + MinutesOnDial(t.startHour, t.startMinute,
                                                                  m_movableClock.Hour(),
                                                                  m_movableClock.Minute());
}

DayRulerLayout CPlumoraDlg::DayRulerLayoutNow() const {
    const RulerLabelWidth labelWidth(const_cast<CPlumoraDlg*>(this));
    const ::TextWidth textWidth = std::cref(labelWidth);
    const PracticeProblem& problem = m_practice.state.Problem();
    const int start = StartOfDay(problem);
    // An end being dragged is measured to the hands, as the spiral is.
    const int end = MovableDial() == IDC_END_DIAL ? DraggedEndOfDay() : EndOfDay(problem);
    return LayoutDayRuler(start, MinutesFromTo(start, end), TimeRulerStrip(), textWidth);
}

void CPlumoraDlg::DrawDayRuler() {
    const DayRulerLayout ruler = DayRulerLayoutNow();
    CClientDC dc(this);
    const RulerBox strip = TimeRulerStrip();
    FillRulerStrip(dc, strip);
    DrawDayRulerLayout(dc, ruler);
    FlushPaint(*this);
    m_timeRuler.drawn = true;
}

void CPlumoraDlg::DrawDayHalfSigns() {
    if (!IsDayPosed()) {
        return;
    }
    const PracticeProblem& problem = m_practice.state.Problem();
    const bool judged = m_practice.state.IsJudged();
    // Only a time the child is not asked for, or its answer once judged: a sign would tell the
    // half it asks. The end being dragged follows the hands.
    std::optional<int> start;
    std::optional<int> end;
    if (judged || (problem.kind == PracticeKind::Find && problem.unknown != QuantityStart)) {
        start = StartOfDay(problem);
    }
    if (problem.kind == PracticeKind::Find) {
        if (MovableDial() == IDC_END_DIAL) {
            end = DraggedEndOfDay();
        } else if (judged || problem.unknown != QuantityEnd) {
            end = EndOfDay(problem);
        }
    }
    if (start) {
        DrawDayHalfSign(*this, SignLeft(kLeftPanelX), kSignTop, MinuteOfDay(*start));
    }
    if (end) {
        DrawDayHalfSign(*this, SignLeft(kRightPanelX), kSignTop, MinuteOfDay(*end));
    }
}
