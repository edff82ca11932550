/*
 * Decides what the two clock panels show at the lesson's current stage and draws it. Every clock
 * goes through DrawClockPanel, which clears the panel and then fills a ClockPicture up to a given
 * level. For a posed problem the kind and the unknown choose the levels, so that an asked time is
 * not given away; for a repaint OnPaint rebuilds the same picture from the stored stage and times,
 * then adds the ruler or the question.
 */
#include "lesson/PlumoraDlg.h"

#include "clock/ClockDrawing.h"
#include "clock/ClockGeometry.h"
#include "clock/ClockPicture.h"
#include "core/DialMinutes.h"
#include "core/PracticeProblem.h"
#include "platform/CClientDC.h"

#include <algorithm>

namespace {

constexpr COLORREF kPanelColour = RGB(255, 255, 255);

// Drawing levels: a panel gets every layer whose level it reaches, the clock's parts from the
// face on, in the order they are drawn.
constexpr int kLevelFace = 2;
// A level is the value of a ClockPart plus kLevelFace, and DrawClockPanel subtracts it again.
// Levels 0 and 1 are thus left for a panel without a clock.
constexpr int kLevelMinuteHand = kLevelFace + static_cast<int>(ClockPart::MinuteHand);
constexpr int kLevelTrace = kLevelFace + static_cast<int>(ClockPart::Spiral);

}  // namespace

void CPlumoraDlg::ClearPanel(int x) {
    CClientDC dc(this);
    dc.FillSolidRect(x, kPanelTop, kPanelSize, kPanelSize, kPanelColour);
    FlushPaint(*this);
}

void CPlumoraDlg::DrawClockPanel(int level, int x, int hour, int minute, int startHour,
                                 int startMinute, std::optional<int> hourHandAngle) {
    ClearPanel(x);
    if (level < kLevelFace) {
        return;
    }
    ClockPicture picture;
    // The cap keeps a level above the trace from being cast to a part beyond the spiral.
    picture.upTo = static_cast<ClockPart>(std::min(level, kLevelTrace) - kLevelFace);
    picture.numerals = AreNumeralsShown();
    picture.hour = hour;
    picture.minute = minute;
    picture.hourHandAngle = hourHandAngle;
    picture.startMinute = startMinute;
    // startHour is used only for this length, so callers that stop at the hands can pass zeros for
    // the start.
    if (level >= kLevelTrace) {
        picture.travelMinutes = MinutesOnDial(startHour, startMinute, hour, minute);
    }
    DrawClockPicture(*this, x + kFaceInset, picture);
}

void CPlumoraDlg::DrawStartClock() {
    DrawClockPanel(kLevelMinuteHand, kLeftPanelX, m_nStartHour, m_nStartMinute, m_nStartHour,
                   m_nStartMinute);
}

// The zeros are not a time shown: the level stops at the face, before the hands.
void CPlumoraDlg::DrawEmptyClocks() {
    DrawClockPanel(kLevelFace, kLeftPanelX, 0, 0, 0, 0);
    DrawClockPanel(kLevelFace, kRightPanelX, 0, 0, 0, 0);
}

// The faces come first because drawing them clears both whole panels, which would wipe out a sign
// already drawn there.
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
            // The short hand's angle is passed separately, as the child may have put it where the
            // minute would not place it.
            DrawClockPanel(kLevelMinuteHand, kLeftPanelX, handsHour, handsMinute, 0, 0,
                           m_movableClock.ShortHandAngle());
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
    // An asked start leaves a bare face on the left. When the time taken is asked, both clocks
    // show their given times.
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

// The stages are tested from the highest down, since a later stage also passes the tests for the
// earlier ones. The posed branch needs IsPosed too, because the dials stage also occurs without a
// problem and then has empty faces.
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
        // Follows both clocks for the same reason as in DrawPosedClocks.
        DrawDayHalfSigns();
    } else if (m_nStage >= StageDials && m_practice.state.IsPosed()) {
        DrawPosedClocks();
    } else if (m_nStage >= StageDials) {
        DrawEmptyClocks();
    }
    // The ruler takes precedence: the question is drawn only while no ruler is shown.
    if (IsTimeRulerShown()) {
        DrawTimeRuler();
    } else if (IsPosedQuestionShown()) {
        DrawPosedQuestion();
    }
}
