/*
 * Counts the lesson's ticks on screen and moves the running animations on by one step each. The
 * right clock walks a minute per tick until it reaches the end time, with the ruler's marker
 * following, and a practice clock's short hand slides towards its right place.
 */
#include "lesson/PlumoraDlg.h"

#include "clock/ClockGeometry.h"
#include "core/DialMinutes.h"
#include "core/TimeUnits.h"
#include "lesson/LessonConstants.h"
#include "res/resource.h"

namespace {

bool IsBefore(int hour1, int minute1, int hour2, int minute2) {
    return hour1 < hour2 || (hour1 == hour2 && minute1 < minute2);
}

}  // namespace

void CPlumoraDlg::OnTimer(UINT_PTR timerId) {
    if (timerId == kTickTimerId) {
        ++m_nTicks;
        SetDlgItemInt(IDC_TICK_COUNTER, static_cast<UINT>(m_nTicks), TRUE);
        if (m_nStage >= StageAnimating &&
            IsBefore(m_nAnimHour, m_nAnimMinute, m_nEndHour, m_nEndMinute)) {
            ++m_nAnimMinute;
            if (m_nAnimMinute >= kMinutesPerHour) {
                ++m_nAnimHour;
                m_nAnimMinute %= kMinutesPerHour;
            }
            // From 10:59 the step above gives 11:00; if that is the end, the walk is over and the
            // stage returns to the answer.
            if (!IsBefore(m_nAnimHour, m_nAnimMinute, m_nEndHour, m_nEndMinute)) {
                m_nStage = StageAnswer;
            }
            DrawStartClock();
            DrawClockPanel(StageAnswer, kRightPanelX, m_nAnimHour, m_nAnimMinute, m_nStartHour,
                           m_nStartMinute);
            if (IsTimeRulerShown()) {
                // Set before drawing, since DrawTimeRuler reads the marker.
                m_timeRuler.marker =
                    MinutesOnDial(m_nStartHour, m_nStartMinute, m_nAnimHour, m_nAnimMinute);
                DrawTimeRuler();
            }
        }
        if (m_practice.state.IsPosed() && m_movableClock.SlideHourHand()) {
            DrawPosedClocks();
        }
    }
    Default();
}
