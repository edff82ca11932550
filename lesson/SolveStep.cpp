/*
 * Carries out step 2: it takes the two known quantities from the fields, solves the third and
 * draws both clocks with the answer. A posed practice problem is judged first, and only the Find
 * kind goes on to be solved. Field texts pass a digit check before they become numbers, and the
 * solved times go back into the members that the drawing, the ruler and the timer read.
 */
#include "lesson/PlumoraDlg.h"

#include "clock/ClockGeometry.h"
#include "lesson/FormatNumber.h"
#include "core/TimeSolver.h"
#include "platform/AfxMessageBox.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kNotStartedMessage = "「はじめにおしましょう」を、おしましたか？";
constexpr const char* kNoProblemTypeMessage = "問題のタイプは何ですか？";

// What to say about one pair of fields, by which field is at fault and whether it is empty or
// holds something other than digits.
struct PairMessages {
    const char* hourEmpty;
    const char* hourDigits;
    const char* minuteEmpty;
    const char* minuteDigits;
};

constexpr PairMessages kStartMessages{
    "開始[時]を入力しましょう。", "開始[時]は、数字で入力しましょう。",
    "開始[分]を入力しましょう。", "開始[分]は、数字で入力しましょう。"};
constexpr PairMessages kEndMessages{
    "終了[時]を入力しましょう。", "終了[時]は、数字で入力しましょう。",
    "終了[分]を入力しましょう。", "終了[分]は、数字で入力しましょう。"};
constexpr PairMessages kElapsedMessages{
    "所要[時]を入力しましょう。", "所要[時]は、数字で入力しましょう。",
    "所要[分]を入力しましょう。", "所要[分]は、数字で入力しましょう。"};

// Shows at most one message and returns true only for a text made wholly of digits. A sign or a
// space is refused too, so "-5" fails at its first character.
bool ValidateTimeField(const CString& text, const char* emptyMessage, const char* digitsMessage) {
    if (text.GetLength() == 0) {
        AfxMessageBox(emptyMessage, MB_OK, 0);
        return false;
    }
    char copy[kTimeTextSize] = {};
    // snprintf returns the length the whole text needs, even when the copy was cut, which is how a
    // text too long for the buffer is noticed.
    const int length = std::snprintf(copy, sizeof copy, "%s", text.GetString());
    // The keys never make a longer text; one that would not fit is refused, not cut short.
    bool digits = length >= 0 && static_cast<std::size_t>(length) < kTimeTextSize;
    for (const char* c = copy; digits && *c; ++c) {
        // The cast matters: bytes of Japanese text can be negative as char, and isdigit is
        // undefined for those.
        digits = std::isdigit(static_cast<unsigned char>(*c)) != 0;
    }
    if (!digits) {
        AfxMessageBox(digitsMessage, MB_OK, 0);
    }
    return digits;
}

}  // namespace

// One quantity's texts to read and the members to write. It holds references only, so it is built
// for a single ConvertPair call.
struct TimePair {
    const CString& hourText;
    const CString& minuteText;
    int& hour;
    int& minute;
    const PairMessages& messages;
};

bool CPlumoraDlg::ConvertPair(const TimePair& pair) {
    // Both texts are checked before either number is written, so a bad minute leaves the old hour
    // in place as well.
    if (!ValidateTimeField(pair.hourText, pair.messages.hourEmpty, pair.messages.hourDigits) ||
        !ValidateTimeField(pair.minuteText, pair.messages.minuteEmpty,
                           pair.messages.minuteDigits)) {
        return false;
    }
    pair.hour = std::atoi(pair.hourText);
    pair.minute = std::atoi(pair.minuteText);
    return true;
}

void CPlumoraDlg::OnBnClickedStep2DrawHands() {
    if (!m_bStarted) {
        AfxMessageBox(kNotStartedMessage, MB_OK, 0);
        return;
    }
    if (m_nSolveFor == QuantityNone) {
        AfxMessageBox(kNoProblemTypeMessage, MB_OK, 0);
        return;
    }
    // A clock read or set has nothing to solve: once judged, it shows the time it was.
    if (m_practice.state.IsPosed() && m_practice.state.Problem().kind != PracticeKind::Find) {
        // An incomplete answer returns false and shows nothing, so the child can try again. Once
        // judged, a further press does nothing.
        if (!m_practice.state.IsJudged() && JudgePracticeAnswer()) {
            ShowClockAnswer();
        }
        return;
    }
    // A posed problem is judged once, on the child's own answer, before it is solved below.
    if (m_practice.state.IsPosed() && !m_practice.state.IsJudged() && !JudgePracticeAnswer()) {
        return;
    }
    UpdateData(TRUE);

    // The known pairs, always in the order start, end, elapsed; the solved one is not read.
    const bool needStart = m_nSolveFor == QuantityElapsed || m_nSolveFor == QuantityEnd;
    const bool needEnd = m_nSolveFor == QuantityElapsed || m_nSolveFor == QuantityStart;
    const bool needElapsed = m_nSolveFor == QuantityEnd || m_nSolveFor == QuantityStart;
    // The first pair that fails ends the step with its one message; later pairs are not looked at.
    // With the end unknown, start and elapsed are read and the end's fields are passed over.
    if ((needStart && !ConvertPair({m_strStartHour, m_strStartMinute, m_nStartHour, m_nStartMinute,
                                    kStartMessages})) ||
        (needEnd &&
         !ConvertPair({m_strEndHour, m_strEndMinute, m_nEndHour, m_nEndMinute, kEndMessages})) ||
        (needElapsed && !ConvertPair({m_strElapsedHours, m_strElapsedMinutes, m_nElapsedHours,
                                      m_nElapsedMinutes, kElapsedMessages}))) {
        return;
    }

    // The unknown pair goes in with whatever its members held before, and the solver's result is
    // taken from the same struct.
    LessonTimes times{m_nStartHour, m_nStartMinute,  m_nEndHour,
                      m_nEndMinute, m_nElapsedHours, m_nElapsedMinutes};
    switch (m_nSolveFor) {
        case QuantityElapsed:
            SolveElapsed(times);
            m_strElapsedHours = FormatNumber<kTimeTextSize>(times.elapsedHours);
            m_strElapsedMinutes = FormatNumber<kTimeTextSize>(times.elapsedMinutes);
            break;
        case QuantityEnd:
            SolveEnd(times);
            // Only the field gets the dial's hour; m_nEndHour below keeps the hour as the solver
            // left it.
            m_strEndHour = FormatNumber<kTimeTextSize>(DialHour(times.endHour));
            m_strEndMinute = FormatNumber<kTimeTextSize>(times.endMinute);
            break;
        case QuantityStart:
            SolveStart(times);
            m_strStartHour = FormatNumber<kTimeTextSize>(DialHour(times.startHour));
            m_strStartMinute = FormatNumber<kTimeTextSize>(times.startMinute);
            break;
        default:
            break;
    }
    m_nStartHour = times.startHour;
    m_nStartMinute = times.startMinute;
    m_nEndHour = times.endHour;
    m_nEndMinute = times.endMinute;
    m_nElapsedHours = times.elapsedHours;
    m_nElapsedMinutes = times.elapsedMinutes;

    DrawStartClock();
    DrawClockPanel(StageAnswer, kRightPanelX, m_nEndHour, m_nEndMinute, m_nStartHour,
                   m_nStartMinute);
    DrawDayHalfSigns();
    UpdateData(FALSE);
    // Set before the ruler is considered, because IsTimeRulerShown reads the stage.
    m_nStage = StageAnswer;
    m_timeRuler.marker.reset();
    if (IsTimeRulerShown()) {
        DrawTimeRuler();
    }
}
