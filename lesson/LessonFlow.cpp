/*
 * Handles the lesson's reset, its choice buttons, its number keys and the start of the hand
 * animation. Each handler changes the dialog's fields and stage and leaves solving to others. A
 * choice button sets which quantity is solved for or keyed; the keys then write into that
 * quantity's text through WriteKeyTarget. Texts travel between controls and members by UpdateData,
 * so a handler reads the controls before changing one text and writes them all back. The stage
 * decides what is allowed: choices need the dials, and moving the hands needs an answer.
 */
#include "lesson/PlumoraDlg.h"

#include "lesson/FormatNumber.h"
#include "lesson/LessonConstants.h"
#include "core/ClockHands.h"
#include "platform/AfxMessageBox.h"
#include "res/resource.h"

#include <string>

namespace {

// A count of minutes that may pass 59 is keyed a key at a time, its digits after those there.
constexpr int kMostCountDigits = 3;

constexpr const char* kNoDialsMessage = "時計盤が表示されていませんよ！";
constexpr const char* kNoAnswerMessage = "まず、こたえをもとめましょう。";
constexpr const char* kWhatHappensMessage = "ざんねんでした！！";
constexpr const char* kPracticeChoiceMessage = "れんしゅうでは、こたえだけを入力します。";
constexpr const char* kMoveTheHandsMessage = "はりを うごかして あわせよう。";

}  // namespace

// Empties the member texts but not the controls, so UpdateData(FALSE) has to follow before
// anything calls UpdateData(TRUE), which would read the old digits back in.
void CPlumoraDlg::ResetLesson() {
    m_bStarted = true;
    m_nStage = StageDials;
    m_nStartHour = 0;
    m_nStartMinute = 0;
    m_nEndHour = 0;
    m_nEndMinute = 0;
    m_nElapsedHours = 0;
    m_nElapsedMinutes = 0;
    m_strElapsedHours.Empty();
    m_strElapsedMinutes.Empty();
    m_strEndHour.Empty();
    m_strEndMinute.Empty();
    m_strStartHour.Empty();
    m_strStartMinute.Empty();
    m_nSolveFor = QuantityNone;
    m_nInputTarget = QuantityNone;
    m_strSolvePrompt = kInitialSolvePrompt;
    m_strInputPrompt = kInitialInputPrompt;
    m_practice.state.Leave();
    m_movableClock.practiceNumerals = false;
    m_movableClock.hourHand.reset();
    m_movableClock.hourHandGoal.reset();
    // The mouse capture is released only when a drag is under way, so resetting in the middle of
    // one doesn't leave the pointer tied to this window.
    if (m_movableClock.held != ClockHand::None) {
        m_movableClock.held = ClockHand::None;
        ReleaseCapture();
    }
    EnableDlgItem(IDC_START_DIAL, FALSE);
    EnableDlgItem(IDC_END_DIAL, FALSE);
    m_dayHalves = {};
    ShowDayHalves();
}

void CPlumoraDlg::OnBnClickedStep1Begin() {
    ResetLesson();
    UpdateData(FALSE);
    ShowEmptyClocks();
}

// `choice` is either m_nSolveFor or m_nInputTarget. Both refusals return before anything changes,
// so the earlier choice and its prompt stay, and a posed problem keeps the unknown it was set up
// with.
void CPlumoraDlg::Choose(int& choice, int value, CString& prompt, const char* promptText) {
    if (m_nStage < StageDials) {
        AfxMessageBox(kNoDialsMessage, MB_OK, 0);
        return;
    }
    if (m_practice.state.IsPosed()) {
        AfxMessageBox(kPracticeChoiceMessage, MB_OK, 0);
        return;
    }
    // The exchange covers every field, so the controls are read first; otherwise writing the new
    // prompt back would overwrite typed digits with stale member texts.
    UpdateData(TRUE);
    prompt = promptText;
    UpdateData(FALSE);
    choice = value;
}

void CPlumoraDlg::OnBnClickedSolveElapsed() {
    Choose(m_nSolveFor, QuantityElapsed, m_strSolvePrompt, SolvePrompt(QuantityElapsed));
}

void CPlumoraDlg::OnBnClickedSolveEnd() {
    Choose(m_nSolveFor, QuantityEnd, m_strSolvePrompt, SolvePrompt(QuantityEnd));
}

void CPlumoraDlg::OnBnClickedSolveStart() {
    Choose(m_nSolveFor, QuantityStart, m_strSolvePrompt, SolvePrompt(QuantityStart));
}

void CPlumoraDlg::OnBnClickedInputStart() {
    Choose(m_nInputTarget, QuantityStart, m_strInputPrompt, "開始時刻を入力します。");
}

void CPlumoraDlg::OnBnClickedInputElapsed() {
    Choose(m_nInputTarget, QuantityElapsed, m_strInputPrompt, "所要時間を入力します。");
}

void CPlumoraDlg::OnBnClickedInputEnd() {
    Choose(m_nInputTarget, QuantityEnd, m_strInputPrompt, "終了時刻を入力します。");
}

CString* CPlumoraDlg::QuantityText(int quantity, bool hours) {
    switch (quantity) {
        case QuantityElapsed:
            return hours ? &m_strElapsedHours : &m_strElapsedMinutes;
        case QuantityEnd:
            return hours ? &m_strEndHour : &m_strEndMinute;
        case QuantityStart:
            return hours ? &m_strStartHour : &m_strStartMinute;
        default:
            return nullptr;
    }
}

// The number keys and the clear keys all end here, so the refusal for a clock set by its hands
// covers both. With no input target chosen, nothing is written.
void CPlumoraDlg::WriteKeyTarget(bool hours, const CString& value) {
    if (MovableDial() == IDC_START_DIAL) {
        AfxMessageBox(kMoveTheHandsMessage, MB_OK, 0);  // a clock to set is set by its hands
        return;
    }
    UpdateData(TRUE);
    if (CString* text = QuantityText(m_nInputTarget, hours)) {
        *text = value;  // a key replaces the whole text; digits never accumulate
    }
    UpdateData(FALSE);
    if (m_nInputTarget == QuantityEnd) {
        FollowKeyedFields();
    }
}

void CPlumoraDlg::OnMinuteKey(int minute) {
    const CString digits = FormatNumber<kKeyBufferSize>(minute);
    // IsPosed comes first, so Problem() is asked for only while there is one. Once the answer is
    // judged, keys replace the text again.
    const bool count = m_practice.state.IsPosed() && !m_practice.state.IsJudged() &&
                       AnswersInMinutesOnly(m_practice.state.Problem());
    if (!count) {
        WriteKeyTarget(false, digits);
        return;
    }
    UpdateData(TRUE);
    const CString* text = QuantityText(m_nInputTarget, false);
    // A key that would make the count too long starts it afresh, so a slip is undone by keying
    // again rather than by clearing first.
    const bool fits = text && text->GetLength() + digits.GetLength() <= kMostCountDigits;
    // With "12" in the field, key 5 gives "125"; key 30 would then make five digits, so the field
    // becomes "30".
    WriteKeyTarget(false,
                   fits ? CString((std::string(*text) + digits.GetString()).c_str()) : digits);
}

void CPlumoraDlg::OnHourKey(int hour) {
    WriteKeyTarget(true, FormatNumber<kKeyBufferSize>(hour));
}

void CPlumoraDlg::OnBnClickedClearMinute() {
    WriteKeyTarget(false, CString());
}

void CPlumoraDlg::OnBnClickedClearHour() {
    WriteKeyTarget(true, CString());
}

void CPlumoraDlg::OnBnClickedStep3MoveHands() {
    if (m_nStage < StageAnswer) {
        AfxMessageBox(kNoAnswerMessage, MB_OK, 0);
        return;
    }
    // The animation starts from the start time, so pressing again while it runs begins it anew.
    m_nAnimHour = m_nStartHour;
    m_nAnimMinute = m_nStartMinute;
    m_nStage = StageAnimating;
}

void CPlumoraDlg::OnBnClickedStep4WhatHappens() {
    AfxMessageBox(kWhatHappensMessage, MB_OK, 0);
}

void CPlumoraDlg::OnBnClickedOk() {
    CDialogEx::OnOK();
}
