#pragma once

#include "clock/ClockGeometry.h"
#include "core/LessonTypes.h"
#include "core/PracticeProblem.h"
#include "core/TimeSolver.h"
#include "platform/DisplayList.h"
#include "res/resource.h"
#include "support/DialogFixture.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// Colour references as the program's text writes them (0x00BBGGRR).
inline constexpr COLORREF kWhite = 0x00FFFFFF;
inline constexpr COLORREF kRed = 0x000000FF;
inline constexpr COLORREF kDarkRed = 0x000000A0;  // the hour hand of a face with numerals
inline constexpr COLORREF kPink = 0x00C0C0FF;
inline constexpr COLORREF kGreen = 0x0000A000;

inline constexpr int kRightCentreX = 650;
inline constexpr int kLeftCentreX = 230;
inline constexpr int kHourHandLength = 75;
inline constexpr int kMinuteHandLength = 135;
// On a face with the numerals (practice below level 5, or "すうじ") the hands stop short of
// them, the hour hand wider and darker.
inline constexpr int kNumeralHourHandLength = 55;
inline constexpr int kNumeralMinuteHandLength = 90;

// A clock hand from the centre (cx, 280) as either face draws it: red and five pixels wide, or
// the numeral face's hour hand.
inline bool IsClockHand(const LineItem& line, int cx) {
    const bool red = (line.color == kRed && line.penWidth == 5) ||
                     (line.color == kDarkRed && line.penWidth == 10);
    return red && line.x1 == cx && line.y1 == kCentreY;
}

// A created lesson dialog with no real ticks and its first paint already handled, so that
// only the test's own clicks and ticks change it.
inline std::unique_ptr<LessonDialogProbe> CreateQuietLesson() {
    auto dialog = CreateLessonDialog();
    dialog->KillTimer(1);
    if (!QTest::qWaitFor([&] { return !dialog->IsUpdatePending(); })) {
        QTest::qFail("the first paint never arrived", __FILE__, __LINE__);
    }
    return dialog;
}

// Keys h:m into the time that `inputButton` ("←これを入力") chooses, with the real keys.
inline void KeyTime(LessonDialogProbe& dialog, int inputButton, int hour, int minute) {
    dialog.Click(inputButton);
    dialog.Click(IDC_HOUR_0 + hour);
    dialog.Click(IDC_MINUTE_0 + minute);
}

inline QString Text(const CString& s) {
    return QString::fromUtf8(s.GetString());
}

inline QString FieldText(const LessonDialogProbe& dialog, int id) {
    return Text(dialog.GetDlgItemText(id));
}

// The six time fields as the child sees them: "start h:m end h:m elapsed h:m".
inline QString ShownTimes(const LessonDialogProbe& dialog) {
    return QStringLiteral("start %1:%2 end %3:%4 elapsed %5:%6")
        .arg(FieldText(dialog, IDC_START_HOUR), FieldText(dialog, IDC_START_MINUTE),
             FieldText(dialog, IDC_END_HOUR), FieldText(dialog, IDC_END_MINUTE),
             FieldText(dialog, IDC_ELAPSED_HOURS), FieldText(dialog, IDC_ELAPSED_MINUTES));
}

// The six integer times in the same shape.
inline QString TimeMembers(const LessonDialogProbe& dialog) {
    return QStringLiteral("start %1:%2 end %3:%4 elapsed %5:%6")
        .arg(dialog.m_nStartHour)
        .arg(dialog.m_nStartMinute)
        .arg(dialog.m_nEndHour)
        .arg(dialog.m_nEndMinute)
        .arg(dialog.m_nElapsedHours)
        .arg(dialog.m_nElapsedMinutes);
}

// The eight bound fields that differ from their members; empty while they agree.
inline QStringList FieldsDisagreeing(const LessonDialogProbe& dialog) {
    const std::pair<int, const CString*> bindings[] = {
        {IDC_START_HOUR, &dialog.m_strStartHour},
        {IDC_START_MINUTE, &dialog.m_strStartMinute},
        {IDC_END_HOUR, &dialog.m_strEndHour},
        {IDC_END_MINUTE, &dialog.m_strEndMinute},
        {IDC_ELAPSED_HOURS, &dialog.m_strElapsedHours},
        {IDC_ELAPSED_MINUTES, &dialog.m_strElapsedMinutes},
        {IDC_SOLVE_PROMPT, &dialog.m_strSolvePrompt},
        {IDC_INPUT_PROMPT, &dialog.m_strInputPrompt},
    };
    QStringList out;
    for (const auto& [id, member] : bindings) {
        if (FieldText(dialog, id) != Text(*member)) {
            out << QStringLiteral("%1: field '%2', member '%3'")
                       .arg(id)
                       .arg(FieldText(dialog, id), Text(*member));
        }
    }
    return out;
}

// Everything a lesson handler may change, by name, so a test can say which names an event
// may change and see that it changed no other.
class LessonState {
public:
    static LessonState Of(const LessonDialogProbe& d) {
        LessonState s;
        s.m_values = {
            {"started", QString::number(d.m_bStarted)},
            {"stage", QString::number(d.m_nStage)},
            {"solveFor", QString::number(d.m_nSolveFor)},
            {"inputTarget", QString::number(d.m_nInputTarget)},
            {"times", TimeMembers(d)},
            {"anim", QStringLiteral("%1:%2").arg(d.m_nAnimHour).arg(d.m_nAnimMinute)},
            {"ticks", QString::number(d.m_nTicks)},
            {"texts", QStringLiteral("start %1:%2 end %3:%4 elapsed %5:%6")
                          .arg(Text(d.m_strStartHour), Text(d.m_strStartMinute),
                               Text(d.m_strEndHour), Text(d.m_strEndMinute),
                               Text(d.m_strElapsedHours), Text(d.m_strElapsedMinutes))},
            {"fields", ShownTimes(d)},
            {"solvePrompt", Text(d.m_strSolvePrompt)},
            {"inputPrompt", Text(d.m_strInputPrompt)},
            {"counter", FieldText(d, IDC_TICK_COUNTER)},
        };
        return s;
    }

    // The names whose values differ, with both values.
    QStringList ChangesTo(const LessonState& after) const {
        QStringList out;
        for (const auto& [name, value] : m_values) {
            const QString& now = after.m_values.at(name);
            if (value != now) {
                out << QStringLiteral("%1: '%2' -> '%3'").arg(name, value, now);
            }
        }
        return out;
    }

private:
    std::map<QString, QString> m_values;
};

// What the right panel's last drawing shows, read back from the display list.
struct RightPanelPicture {
    int panels = 0;  // right-panel clears in the list; each drawing starts with one
    std::vector<QPoint> redTips;
    std::vector<QPoint> pinkTips;
    std::vector<QPoint> squares;
    int segments = 0;
    QPoint lastSegmentStart;  // the trace's far end: its last segment starts one minute on
};

inline RightPanelPicture ReadRightPanel(const DisplayList& list) {
    const auto& items = list.Items();
    RightPanelPicture p;
    size_t first = items.size();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == DrawItem{FillItem{450, 80, 400, 400, kWhite}}) {
            ++p.panels;
            first = i + 1;
        }
    }
    for (size_t i = first; i < items.size(); ++i) {
        if (const auto* fill = std::get_if<FillItem>(&items[i])) {
            if (fill->color == kGreen && fill->width == 6 && fill->height == 6) {
                p.squares.push_back({fill->x, fill->y});
            }
            continue;
        }
        const auto* drawn = std::get_if<LineItem>(&items[i]);
        if (!drawn) {
            continue;  // a numeral of the face
        }
        const LineItem& line = *drawn;
        const bool fromCentre = line.x1 == kRightCentreX && line.y1 == kCentreY;
        if (IsClockHand(line, kRightCentreX)) {
            p.redTips.push_back({line.x2, line.y2});
        } else if (line.color == kPink && line.penWidth == 3 && fromCentre) {
            p.pinkTips.push_back({line.x2, line.y2});
        } else if (line.color == kGreen && line.penWidth == 2) {
            ++p.segments;
            p.lastSegmentStart = {line.x1, line.y1};
        }
    }
    return p;
}

// Expected geometry, from the angle conversion and point rule of the clock routines.
inline QPoint HandTip(int cx, int angle, int length) {
    const ClockPoint p = PointOnClock(cx, AngleToRadians(angle), length);
    return {p.x, p.y};
}

inline double TraceRadius(int travel) {
    return ((travel * double(0.07f)) / 3600 + double(0.3f)) * kMarkRadius;
}

inline QPoint TraceSquare(int from) {
    const ClockPoint p = PointOnClock(kRightCentreX, AngleToRadians(from), TraceRadius(0));
    return {p.x - 3, p.y - 3};
}

inline QPoint TracePoint(int angle, int travel) {
    const ClockPoint p = PointOnClock(kRightCentreX, AngleToRadians(angle), TraceRadius(travel));
    return {p.x - 1, p.y - 1};
}

// One segment per minute of travel from minute max(s, 1) on (s = from / 60, e = to / 60).
inline int TraceSegments(int from, int to) {
    const int s = std::max(from / 60, 1);
    const int e = to / 60;
    return e > s ? e - s : 0;
}

inline int HourAngle(int hour, int minute) {
    return (hour * 60 + minute) * 5;
}
