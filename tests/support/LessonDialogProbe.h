/*
 * Gives tests a lesson dialog whose inner state they can read and set, and whose events they can
 * send by hand. It adds no data and overrides nothing, so the behaviour under test is the base
 * dialog's own. The using-declarations only widen access, so each named member must be at least
 * protected in the base.
 */
#pragma once

#include "lesson/PlumoraDlg.h"
#include "platform/AfxTypes.h"

// The lesson dialog with its state opened up for tests. Events still go through the
// dialog's own routing table, as the toolkit would send them.
class LessonDialogProbe : public CPlumoraDlg {
public:
    using CPlumoraDlg::ChooseChildName;
    using CPlumoraDlg::ClearPanel;
    using CPlumoraDlg::DayRulerLayoutNow;
    using CPlumoraDlg::DrawClockPanel;
    using CPlumoraDlg::DrawEmptyClocks;
    using CPlumoraDlg::DrawStartClock;
    using CPlumoraDlg::MovableDial;
    using CPlumoraDlg::OpenRecordPage;
    using CPlumoraDlg::PosePracticeProblem;
    using CPlumoraDlg::TimeRulerLayout;
    using CPlumoraDlg::TimeRulerStrip;

    using CPlumoraDlg::m_bStarted;
    using CPlumoraDlg::m_hIcon;
    using CPlumoraDlg::m_movableClock;
    using CPlumoraDlg::m_nAnimHour;
    using CPlumoraDlg::m_nAnimMinute;
    using CPlumoraDlg::m_nElapsedHours;
    using CPlumoraDlg::m_nElapsedMinutes;
    using CPlumoraDlg::m_nEndHour;
    using CPlumoraDlg::m_nEndMinute;
    using CPlumoraDlg::m_nInputTarget;
    using CPlumoraDlg::m_nSolveFor;
    using CPlumoraDlg::m_nStage;
    using CPlumoraDlg::m_nStartHour;
    using CPlumoraDlg::m_nStartMinute;
    using CPlumoraDlg::m_nTicks;
    using CPlumoraDlg::m_practice;
    using CPlumoraDlg::m_strElapsedHours;
    using CPlumoraDlg::m_strElapsedMinutes;
    using CPlumoraDlg::m_strEndHour;
    using CPlumoraDlg::m_strEndMinute;
    using CPlumoraDlg::m_strInputPrompt;
    using CPlumoraDlg::m_strSolvePrompt;
    using CPlumoraDlg::m_strStartHour;
    using CPlumoraDlg::m_strStartMinute;
    using CPlumoraDlg::m_wndTickCounter;

    // The message is sent, not posted, so tests can check the state as soon as this returns.
    void Click(int id) { SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED)); }
    // Needs no running timer: the day-long test kills timer 1 and still has each of these ticks
    // counted.
    void Tick(UINT_PTR timerId = 1) { SendMessage(WM_TIMER, timerId); }
    void Paint() { SendMessage(WM_PAINT); }
};
