#include "lesson/PlumoraDlg.h"

#include "clock/ClockDrawing.h"
#include "clock/ClockGeometry.h"
#include "core/ClockHands.h"
#include "clock/ClockStyle.h"
#include "core/DialMinutes.h"
#include "core/PracticeProblem.h"
#include "core/TimeUnits.h"
#include "platform/CClientDC.h"

namespace {

constexpr COLORREF kPanelColour = RGB(255, 255, 255);

// Drawing levels: a panel gets every layer whose level it reaches.
constexpr int kLevelFace = 2;
constexpr int kLevelHourHand = 3;
constexpr int kLevelMinuteHand = 4;
constexpr int kLevelStartHand = 5;
constexpr int kLevelTrace = 6;

}  // namespace

void CPlumoraDlg::ClearPanel(int x) {
    CClientDC dc(this);
    dc.FillSolidRect(x, kPanelTop, kPanelSize, kPanelSize, kPanelColour);
    FlushPaint(*this);
}

void CPlumoraDlg::DrawClockPanel(int level, int x, int hour, int minute, int startHour,
                                 int startMinute) {
    const int cx = CentreXOfFace(x + kFaceInset);
    ClearPanel(x);
    if (level >= kLevelFace) {
        DrawClockFace(*this, x + kFaceInset, AreNumeralsShown());
    }
    const FaceHands hands = FaceHandsOf(AreNumeralsShown());
    if (level >= kLevelHourHand) {
        DrawHand(*this, cx, hands.hour, HourHandAngle(hour, minute));
    }
    if (level >= kLevelMinuteHand) {
        DrawHand(*this, cx, hands.minute, MinuteHandAngle(minute));
    }
    if (level >= kLevelStartHand) {
        DrawHand(*this, cx, hands.start, startMinute * kTenthsPerMinute);
    }
    if (level >= kLevelTrace) {
        // The trace's angles run on from the start minute's.
        const int total = startMinute + MinutesOnDial(startHour, startMinute, hour, minute);
        DrawElapsedTrace(*this, cx, startMinute * kTenthsPerMinute, total * kTenthsPerMinute,
                         kTraceStartScale, kTraceGrowth);
    }
}

void CPlumoraDlg::DrawStartClock() {
    DrawClockPanel(kLevelMinuteHand, kLeftPanelX, m_nStartHour, m_nStartMinute, m_nStartHour,
                   m_nStartMinute);
}

void CPlumoraDlg::DrawEmptyClocks() {
    DrawClockPanel(kLevelFace, kLeftPanelX, 0, 0, 0, 0);
    DrawClockPanel(kLevelFace, kRightPanelX, 0, 0, 0, 0);
}

void CPlumoraDlg::DrawPosedClocks() {
    DrawPosedFaces();
    DrawDayHalfSigns();
}

void CPlumoraDlg::DrawPosedFaces() {
    const PracticeProblem& problem = m_practice.state.Problem();
    const LessonTimes& t = problem.times;
    const int handsHour = m_movableClock.Hour();
    const int handsMinute = m_movableClock.Minute();
    switch (problem.kind) {
        case PracticeKind::Read:
        case PracticeKind::WhichHalf:
            DrawClockPanel(kLevelMinuteHand, kLeftPanelX, t.startHour, t.startMinute, 0, 0);
            DrawClockPanel(kLevelFace, kRightPanelX, 0, 0, 0, 0);
            return;
        case PracticeKind::Set:
            DrawClockPanel(kLevelMinuteHand, kLeftPanelX, handsHour, handsMinute, 0, 0);
            DrawClockPanel(kLevelFace, kRightPanelX, 0, 0, 0, 0);
            return;
        case PracticeKind::ToHoursAndMinutes:
        case PracticeKind::ToMinutes:
        case PracticeKind::AddLengths:
            DrawEmptyClocks();
            return;
        case PracticeKind::Find:
            break;
    }
    if (problem.unknown == QuantityStart) {
        DrawClockPanel(kLevelFace, kLeftPanelX, 0, 0, 0, 0);
    } else {
        DrawClockPanel(kLevelMinuteHand, kLeftPanelX, t.startHour, t.startMinute, 0, 0);
    }
    if (problem.unknown == QuantityEnd) {
        // Dragged on from the start, as (3) moves it, so the spiral grows under the finger.
        DrawClockPanel(kLevelTrace, kRightPanelX, handsHour, handsMinute, t.startHour,
                       t.startMinute);
    } else {
        DrawClockPanel(kLevelMinuteHand, kRightPanelX, t.endHour, t.endMinute, 0, 0);
    }
}

void CPlumoraDlg::OnPaint() {
    CDialogEx::OnPaint();
    m_timeRuler.drawn = false;  // the canvas was erased for this repaint
    if (m_nStage >= StageAnimating) {
        // The picture the last animation step drew, so a rebuilt canvas is never left empty.
        DrawStartClock();
        DrawClockPanel(StageAnswer, kRightPanelX, m_nAnimHour, m_nAnimMinute, m_nStartHour,
                       m_nStartMinute);
    } else if (m_nStage >= StageAnswer) {
        DrawStartClock();
        DrawClockPanel(StageAnswer, kRightPanelX, m_nEndHour, m_nEndMinute, m_nStartHour,
                       m_nStartMinute);
        DrawDayHalfSigns();
    } else if (m_nStage >= StageDials && m_practice.state.IsPosed()) {
        DrawPosedClocks();
    } else if (m_nStage >= StageDials) {
        DrawEmptyClocks();
    }
    if (IsTimeRulerShown()) {
        DrawTimeRuler();
    } else if (IsPosedQuestionShown()) {
        DrawPosedQuestion();
    }
}
