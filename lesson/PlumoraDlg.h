#pragma once

// How the pieces fit: platform/ is a small class library on the toolkit. A CDialogEx is
// built from a template in res/ and routes every click, tick and paint through a static
// routing table to a member handler. The lesson dialog below owns the free lesson's state in
// its own fields and one object per feature: practice with its record and child
// (lesson/PracticeSession.h), the clock the child moves (lesson/MovableClock.h) and the time
// ruler (lesson/TimeRulerView.h). Its handlers (lesson/) change the state and the edit texts,
// exchanged with the controls by UpdateData, and draw through the clock routines (clock/).
// Those record into the dialog's retained canvas through a CClientDC and present it with
// FlushPaint; OnPaint rebuilds the panels from the state when the canvas had to be erased.
// Practice deals, judges and scores in the window-free core (core/PracticeState.h); its
// handlers only pose a problem in the fields and judge the keyed answer before step (2) solves
// as it always does. A posed problem may let the child move one clock's hands
// (lesson/ClockHandsInput.cpp): the pointer's messages and the dial's keys go through the
// hands' rules in core/ClockHands.h, and the fields, the clock, the spiral and the ruler follow.
// The teacher's tools (teacher/) and worksheets (paper/) are windows of their own; worksheets
// deal the same problems onto paper and draw the same clock picture through a CPaperDC, which
// maps the dialog's pixels onto each cell of a page.

#include "core/LessonTypes.h"
#include "lesson/DayHalfFields.h"
#include "lesson/LessonStage.h"
#include "lesson/MovableClock.h"
#include "lesson/PracticeSession.h"
#include "lesson/TimeRulerView.h"
#include "platform/AfxTypes.h"
#include "platform/CDialogEx.h"
#include "platform/CStatic.h"
#include "platform/CString.h"

#include <optional>
#include <string>

class SchoolServerAccess;
struct DayRulerLayout;
struct RulerBox;
struct RulerLayout;
struct TimePair;

class CPlumoraDlg : public CDialogEx {
public:
    CPlumoraDlg();
    ~CPlumoraDlg() override;

    // Before the window is created: practice is recorded in `record` from then on, under the
    // name chosen last time when the record still knows it, else under no name. Without a
    // record practice runs as it always has, unrecorded, and the window menu offers neither
    // the name box nor the teacher's page.
    void AttachPracticeRecord(PracticeRecord* record);
    // The school's server the teacher's page may set up and read the class from; without one
    // the page shows only this machine's record.
    void AttachSchoolServer(SchoolServerAccess* server) { m_schoolServer = server; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;

    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMapOf<CPlumoraDlg> messageMap;

    void OnSysCommand(UINT id, LPARAM lParam);
    void OnPaint();
    HICON OnQueryDragIcon();
    void OnTimer(UINT_PTR timerId);
    void OnDestroy();

    void OnBnClickedStep1Begin();
    void OnBnClickedStep2DrawHands();
    void OnBnClickedStep3MoveHands();
    void OnBnClickedStep4WhatHappens();
    void OnBnClickedSolveElapsed();
    void OnBnClickedSolveEnd();
    void OnBnClickedSolveStart();
    void OnBnClickedInputStart();
    void OnBnClickedInputElapsed();
    void OnBnClickedInputEnd();
    void OnMinuteKey(int minute);
    void OnHourKey(int hour);
    void OnBnClickedClearMinute();
    void OnBnClickedClearHour();
    void OnHalfKey(int key);
    void OnBnClickedOk();
    void OnBnClickedPractice();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);

    // Everything step (1) does to start afresh, then the problem: its known times in their
    // fields, its unknown chosen and the keys directed there.
    void PosePracticeProblem(const PracticeProblem& problem);

    // Clock panels, drawn straight into the client area.
    void ClearPanel(int x);
    // `hourHandAngle`: a short hand the child placed, drawn where it stands.
    void DrawClockPanel(int level, int x, int hour, int minute, int startHour, int startMinute,
                        std::optional<int> hourHandAngle = std::nullopt);
    void DrawStartClock();
    void DrawEmptyClocks();
    // What a posed problem shows on its clocks: each known time of day, and a clock the child
    // moves at the hands' time, an end with its spiral from the start.
    void DrawPosedClocks();
    // Beside each clock of a problem that tells 午前 from 午後, the half its time is in, where
    // that gives nothing away.
    void DrawDayHalfSigns();
    // "すうじ" from the window menu, or practice below level 5.
    bool AreNumeralsShown() const;
    void ToggleNumerals();

    // The clock the posed problem lets the child move, by its dial's control id; IDC_STATIC
    // when none can move.
    int MovableDial() const;
    // Puts the movable clock's hands at `minutes` and redraws what follows them; the fields
    // too, unless `fromFields` says they are where the time came from.
    void MoveHands(int minutes, bool fromFields = false);
    // The end's hands where its keyed fields put them.
    void FollowKeyedFields();
    // Turns a key on the focused dial into a move; false for a key a dial does not take.
    bool DialKeyDown(WPARAM key);

    // The time ruler in the strip under the clocks, with the animated time's marker once (3)
    // has moved the hands.
    bool IsTimeRulerShown() const;
    // Under the clocks and over the step buttons, in client pixels.
    RulerBox TimeRulerStrip() const;
    // The ruler for the start and end times the clocks show.
    RulerLayout TimeRulerLayout() const;
    // What step (1) draws: empty faces, and no ruler.
    void ShowEmptyClocks();
    void DrawTimeRuler();
    void ClearTimeRuler();
    void ToggleTimeRuler();
    // A problem asked in words, written large in the strip until it is judged: the prompt's box
    // is too narrow for its numbers.
    bool IsPosedQuestionShown() const;
    void DrawPosedQuestion();

    // The day ruler stands in the time ruler's strip while a problem tells 午前 from 午後.
    bool IsDayPosed() const;
    // The posed problem's start to its end, or to the hands while the end is dragged.
    DayRulerLayout DayRulerLayoutNow() const;
    void DrawDayRuler();

    // The 午前 and 午後 fields and keys for a posed problem, and the keys' writing.
    void PoseDayHalves(const PracticeProblem& problem);
    void ShowDayHalves();

    // The window menu's "なまえ…" and "きろく…".
    void OpenChildNameBox();
    void OpenRecordPage();
    // Keeps the chosen name for the next start.
    void RememberChildName();
    // Practice goes on under `name` (empty: no name) at the level its record holds.
    void ChooseChildName(const std::string& name);

    HICON m_hIcon;
    CStatic m_wndTickCounter;
    int m_nTicks = 0;
    bool m_bStarted = false;
    int m_nStage = StageBlank;
    int m_nSolveFor = QuantityNone;
    int m_nInputTarget = QuantityNone;
    int m_nStartHour = 0;
    int m_nStartMinute = 0;
    int m_nEndHour = 0;
    int m_nEndMinute = 0;
    int m_nElapsedHours = 0;
    int m_nElapsedMinutes = 0;
    int m_nAnimHour = 0;
    int m_nAnimMinute = 0;
    CString m_strStartHour;
    CString m_strStartMinute;
    CString m_strEndHour;
    CString m_strEndMinute;
    CString m_strElapsedHours;
    CString m_strElapsedMinutes;
    CString m_strSolvePrompt;
    CString m_strInputPrompt;

    // Practice with its record and child.
    PracticeSession m_practice;
    SchoolServerAccess* m_schoolServer = nullptr;
    // The clock a posed problem lets the child move, and how the faces show their numerals.
    MovableClock m_movableClock;
    // The time ruler in the strip under the clocks.
    TimeRulerView m_timeRuler;
    // The halves of the day beside the hours.
    DayHalfFields m_dayHalves;

private:
    // Step (1)'s new state, without its exchange and drawing.
    void ResetLesson();
    // Choice buttons share one shape: a refusal before the faces show or while practising,
    // else a new prompt.
    void Choose(int& choice, int value, CString& prompt, const char* promptText);
    // The hour or minute text of a quantity's fields, or nullptr for QuantityNone.
    CString* QuantityText(int quantity, bool hours);
    // Writes `value` into the input target's text, between the two data exchanges every key
    // runs.
    void WriteKeyTarget(bool hours, const CString& value);
    // Validates and converts one pair of time texts; false once a refusal has been shown.
    bool ConvertPair(const TimePair& pair);
    // Judges the keyed answer to the posed problem and says the verdict; false once the
    // refusal for a missing answer has been shown.
    bool JudgePracticeAnswer();
    void ShowPracticeScore();
    // A clock to read or set: its prompts, and the keys directed to the start or refused.
    void PoseClockProblem(const PracticeProblem& problem);
    // Lengths of time to turn or add, or the half of the day a time is in: asked in words.
    void PoseWordProblem(const PracticeProblem& problem);
    // The time of day the end's hands show, from the problem's start.
    int DraggedEndOfDay() const;
    // DrawPosedClocks' faces and hands.
    void DrawPosedFaces();
    // What posing draws: the known times, the clock the child moves, which takes the focus
    // and the pointer, and the ruler, empty.
    void ShowPosedClocks();
    // After a clock read or set is judged: the right time in the start's fields and on the
    // clock.
    void ShowClockAnswer();
    // Keeps the judged answer in the record at the level its problem was dealt at, with the
    // child's level after it, and says a fault of the record's file once.
    void RecordPracticeAnswer(PracticeAnswer answer, PracticeVerdict verdict);
};
