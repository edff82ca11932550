/*
 * Turns mouse drags, dial keys and typed end times into one reading in m_movableClock, and shows
 * that reading everywhere it appears. Each input path first asks MovableDial whether there is a
 * clock to move, then has the new reading fitted to RangeOf's range, and ends in MoveHands, which
 * redraws the clocks and the ruler and renews the texts. A drag runs from button down, which picks
 * the hand and captures the mouse, through the moves to button up, with `held` telling them that
 * it is going on.
 */
#include "lesson/PlumoraDlg.h"

#include "clock/ClockGeometry.h"
#include "core/ClockHands.h"
#include "core/DialMinutes.h"
#include "core/PlacedHandsText.h"
#include "core/TimeSolver.h"
#include "core/TimeText.h"
#include "core/TimeUnits.h"
#include "lesson/FormatNumber.h"
#include "platform/CMenu.h"
#include "res/resource.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iterator>

namespace {

// The keys a focused clock takes, as a keyboard dial takes them.
struct DialKeyBinding {
    WPARAM key;
    DialKey dialKey;
};

constexpr DialKeyBinding kDialKeys[] = {
    {VK_LEFT, DialKey::StepBack}, {VK_RIGHT, DialKey::StepOn}, {VK_NEXT, DialKey::PageBack},
    {VK_PRIOR, DialKey::PageOn},  {VK_UP, DialKey::HourOn},    {VK_DOWN, DialKey::HourBack},
    {VK_HOME, DialKey::Midnight},
};

int PanelOf(int dial) {
    return dial == IDC_START_DIAL ? kLeftPanelX : kRightPanelX;
}

// The point relative to the centre of the clock in `panelX`.
CPoint FromCentre(int panelX, CPoint point) {
    return {point.x - CentreXOfFace(panelX + kFaceInset), point.y - kCentreY};
}

bool IsOverFace(int panelX, CPoint point) {
    const int left = panelX + kFaceInset;
    // The right and bottom edges are left out, so the area is exactly kFaceSize pixels each way.
    // It is the square around the face, corners included.
    return point.x >= left && point.x < left + kFaceSize && point.y >= kFaceTop &&
           point.y < kFaceTop + kFaceSize;
}

// The times the movable clock can show: any on a clock being set, and an end from its start to
// the last minute before the dial has gone once round.
DialRange RangeOf(const PracticeProblem& problem) {
    if (problem.kind == PracticeKind::Set) {
        return WholeDial();
    }
    // A start of 3:20 is passed as 3 * 60 + 20 = 200.
    return OneTurnFrom(problem.times.startHour * kMinutesPerHour + problem.times.startMinute);
}

}  // namespace

// The dial whose hands the child may move now, with IDC_STATIC standing for none. The problem is
// looked at only once one is posed, and a judged answer can no longer be moved.
int CPlumoraDlg::MovableDial() const {
    if (!m_practice.state.IsPosed() || m_practice.state.IsJudged()) {
        return IDC_STATIC;
    }
    switch (m_practice.state.Problem().kind) {
        case PracticeKind::Set:
            return IDC_START_DIAL;
        case PracticeKind::Find:
            return m_practice.state.Problem().unknown == QuantityEnd ? IDC_END_DIAL : IDC_STATIC;
        default:
            return IDC_STATIC;
    }
}

// Callers make sure first that MovableDial names a dial, since the last step writes to that
// control. `fromFields` says the reading came from the end's own fields.
void CPlumoraDlg::MoveHands(int minutes, bool fromFields) {
    const int dial = MovableDial();
    m_movableClock.minutes = minutes;
    const int hour = m_movableClock.Hour();
    const int minute = m_movableClock.Minute();
    if (dial == IDC_END_DIAL && !fromFields) {
        // Fetches what the other fields hold before the two members change, as UpdateData(FALSE)
        // writes all exchanged fields back and would undo typing not yet fetched. When the reading
        // came from the fields this is skipped, so the text is not rewritten while the child
        // types.
        UpdateData(TRUE);
        m_strEndHour = FormatNumber<kTimeTextSize>(DialHour(hour));
        m_strEndMinute = FormatNumber<kTimeTextSize>(minute);
        UpdateData(FALSE);
    }
    DrawPosedClocks();
    if (IsTimeRulerShown()) {
        const LessonTimes& t = m_practice.state.Problem().times;
        m_timeRuler.marker = MinutesOnDial(t.startHour, t.startMinute, hour, minute);
        DrawTimeRuler();
    }
    // While hourHand holds a place of its own, the short hand need not agree with the minute, so
    // the text describes the placed hands instead of telling a time.
    SetDlgItemText(dial, m_movableClock.hourHand
                             ? PlacedHandsText(*m_movableClock.hourHand, minute).c_str()
                             : ClockTimeText(hour, minute).c_str());
}

void CPlumoraDlg::OnLButtonDown(UINT, CPoint point) {
    const int dial = MovableDial();
    if (dial == IDC_STATIC) {
        return;  // the free lesson's clocks are pictures
    }
    const CPoint offset = FromCentre(PanelOf(dial), point);
    // The hand lengths depend on whether numerals are shown, so the test asks the same question as
    // the drawing does.
    m_movableClock.held =
        m_movableClock.HandUnder(offset.x, offset.y, HandLengthsOf(AreNumeralsShown()));
    if (m_movableClock.held == ClockHand::None) {
        return;
    }
    // With the capture, moves and the button's release still arrive when the pointer leaves the
    // window; without it `held` could stay set after the button is up.
    SetCapture();
    SetCursor(IDC_GRABBING);
}

void CPlumoraDlg::OnMouseMove(UINT, CPoint point) {
    const int dial = MovableDial();
    // The dial is tested as well as the held hand, because the problem may be judged in the middle
    // of a drag and RangeOf must not be asked then.
    if (m_movableClock.held == ClockHand::None || dial == IDC_STATIC) {
        SetCursor(dial != IDC_STATIC && IsOverFace(PanelOf(dial), point) ? IDC_GRAB : IDC_ARROW);
        return;
    }
    const CPoint offset = FromCentre(PanelOf(dial), point);
    // Redraws only when DragTo returns true, so other moves of the mouse cost no drawing.
    if (m_movableClock.DragTo(PointAngle(offset.x, offset.y),
                              RangeOf(m_practice.state.Problem()))) {
        MoveHands(m_movableClock.minutes);
    }
}

// Ends the drag without touching the reading, which the last move has already set. The cursor is
// chosen afresh, since the pointer may have ended up off the face.
void CPlumoraDlg::OnLButtonUp(UINT, CPoint point) {
    if (m_movableClock.held == ClockHand::None) {
        return;
    }
    m_movableClock.held = ClockHand::None;
    ReleaseCapture();
    const int dial = MovableDial();
    SetCursor(dial != IDC_STATIC && IsOverFace(PanelOf(dial), point) ? IDC_GRAB : IDC_ARROW);
}

// Works on the members m_strEndHour and m_strEndMinute as they stand, so the caller must have
// fetched the fields with UpdateData(TRUE) beforehand.
void CPlumoraDlg::FollowKeyedFields() {
    if (MovableDial() != IDC_END_DIAL) {
        return;
    }
    // A field still empty keeps what the hands show there.
    const int hour = m_strEndHour.IsEmpty() ? m_movableClock.Hour() : std::atoi(m_strEndHour);
    const int minute =
        m_strEndMinute.IsEmpty() ? m_movableClock.Minute() : std::atoi(m_strEndMinute);
    // With 4 typed as the hour, the minute field empty and the minute hand at 5, the reading asked
    // for is 4 * 60 + 5 = 245, which is then fitted to the range.
    MoveHands(
        DialReadingInRange(hour * kMinutesPerHour + minute, RangeOf(m_practice.state.Problem())),
        true);
}

// True means the key was used up. The focus test leaves the arrows and Home to an edit field while
// the child is typing in it.
bool CPlumoraDlg::DialKeyDown(WPARAM key) {
    const int dial = MovableDial();
    if (dial == IDC_STATIC || GetFocusDlgCtrlID() != dial) {
        return false;
    }
    const auto* taken = std::ranges::find(kDialKeys, key, &DialKeyBinding::key);
    if (taken == std::end(kDialKeys)) {
        return false;
    }
    m_movableClock.Key(taken->dialKey, RangeOf(m_practice.state.Problem()));
    MoveHands(m_movableClock.minutes);
    return true;
}

bool CPlumoraDlg::AreNumeralsShown() const {
    return m_movableClock.NumeralsShown(m_practice.state.IsPosed());
}

void CPlumoraDlg::ToggleNumerals() {
    m_movableClock.numeralsOn = !m_movableClock.numeralsOn;
    // FALSE asks for the window's own copy of the system menu; TRUE would reset the menu and lose
    // the added item.
    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        systemMenu->CheckMenuItem(IDM_NUMERALS,
                                  m_movableClock.numeralsOn ? MF_CHECKED : MF_UNCHECKED);
    }
    Invalidate();  // the picture is rebuilt from the lesson's state with its faces' new look
}
