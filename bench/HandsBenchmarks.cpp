#include "support/LessonDialogProbe.h"

#include "clock/ClockGeometry.h"
#include "core/ClockHands.h"
#include "core/PracticeProblem.h"
#include "core/PracticeState.h"
#include "core/TimeUnits.h"
#include "lesson/LessonConstants.h"
#include "res/resource.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// How far from the end clock's centre the pointer holds its minute hand, in client pixels: near
// the tip of the hand that a practice face with the numerals draws.
constexpr int kGrabRadius = kNumeralFaceHands.minute - 5;

// The longest spiral a drag can grow: from 0:01 the end goes on to 11:59, 718 minutes.
constexpr int kStartMinute = 1;
constexpr int kLastHour = 11;
// Where the day ruler is drawn, the drag starts at 午前6時1分 and crosses 正午.
constexpr int kDayStartHour = 6;

LPARAM PointerAt(int minute) {
    const ClockPoint at = PointOnClock(CentreXOfFace(kRightPanelX + kFaceInset),
                                       AngleToRadians(MinuteHandAngle(minute)), kGrabRadius);
    return MAKELPARAM(at.x, at.y);
}

void PresentRepaint() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// An end problem whose hands have been dragged on eleven hours and 49 minutes, the ruler on,
// the minute hand held: the time ruler's, or with 午前 and 午後 told, the day ruler's.
std::unique_ptr<LessonDialogProbe> CreateLongDrag(bool fullScreen, bool wholeDay) {
    auto dialog = std::make_unique<LessonDialogProbe>();
    dialog->Create();
    dialog->KillTimer(kTickTimerId);
    if (fullScreen) {
        dialog->SendMessage(WM_SYSCOMMAND, SC_FULLSCREEN);
    }
    dialog->SendMessage(WM_SYSCOMMAND, IDM_TIMERULER);
    const int startHour = wholeDay ? kDayStartHour : 0;
    LessonTimes times{startHour, kStartMinute, startHour + kLastHour,
                      59,        kLastHour,    59 - kStartMinute};
    PracticeProblem problem(QuantityEnd, times);
    if (wholeDay) {
        problem.startHalf = DayHalf::Morning;
    }
    dialog->PosePracticeProblem(problem);
    dialog->m_movableClock.step = 1;
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointerAt(kStartMinute));
    // Round the dial minute by minute, as a finger goes, to the last hour.
    for (int minute = kStartMinute + 1; minute <= kLastHour * 60 + 50; ++minute) {
        dialog->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointerAt(minute % 60));
    }
    PresentRepaint();
    return dialog;
}

// One pointer move of a held minute hand, a minute on or back in the last hour, with what
// follows it: the fields, the end clock with its spiral, the ruler and its marker, and the
// window's repaint of what changed.
void RunDrag(benchmark::State& state, bool fullScreen, bool wholeDay = false) {
    const auto dialog = CreateLongDrag(fullScreen, wholeDay);
    const std::size_t itemsBefore = dialog->ClientCanvas().Items().size();
    int minute = 50;
    int direction = 1;
    for (auto _ : state) {
        if (minute == 58 || minute == 42) {
            direction = -direction;
        }
        minute += direction;
        dialog->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointerAt(minute));
        PresentRepaint();
    }
    // However long the drag, the picture holds one drawing of each panel and the ruler.
    state.counters["items"] = static_cast<double>(dialog->ClientCanvas().Items().size());
    state.counters["items before"] = static_cast<double>(itemsBefore);
    const LessonTimes& start = dialog->m_practice.state.Problem().times;
    state.counters["spiral minutes"] = static_cast<double>(
        dialog->m_movableClock.minutes - (start.startHour * kMinutesPerHour + start.startMinute));
}

// A clock to set at the level where the child places the short hand, its short hand held near
// the tip.
constexpr int kPlacesShortHandLevel = 4;
constexpr int kShortHandGrabRadius = kNumeralFaceHands.hour - 5;

LPARAM ShortHandPointerAt(int degrees) {
    const ClockPoint at = PointOnClock(CentreXOfFace(kLeftPanelX + kFaceInset),
                                       AngleToRadians(degrees * 10), kShortHandGrabRadius);
    return MAKELPARAM(at.x, at.y);
}

// One pointer move of a held short hand, a degree on or back between 6 and 7, with the start
// clock drawn again and the dial's text, and the window's repaint of what changed.
void BM_ShortHandDrag(benchmark::State& state) {
    auto dialog = std::make_unique<LessonDialogProbe>();
    dialog->Create();
    dialog->KillTimer(kTickTimerId);
    dialog->m_practice.state = PracticeState(1, kPlacesShortHandLevel);
    dialog->PosePracticeProblem({QuantityStart, {6, 45, 6, 45, 0, 0}, PracticeKind::Set});
    dialog->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ShortHandPointerAt(0));
    int degrees = 195;
    int direction = 1;
    dialog->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ShortHandPointerAt(degrees));
    PresentRepaint();
    for (auto _ : state) {
        if (degrees == 205 || degrees == 185) {
            direction = -direction;
        }
        degrees += direction;
        dialog->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ShortHandPointerAt(degrees));
        PresentRepaint();
    }
    state.counters["items"] = static_cast<double>(dialog->ClientCanvas().Items().size());
    state.counters["short hand place"] =
        static_cast<double>(dialog->m_movableClock.hourHand.value_or(-1));
}

void BM_HandsDrag(benchmark::State& state) {
    RunDrag(state, false);
}

void BM_HandsDragFullScreen(benchmark::State& state) {
    RunDrag(state, true);
}

// The same with the whole day under the clocks: the day ruler laid out and drawn again at
// every move, and a sun or moon beside each clock.
void BM_DayRulerDragFullScreen(benchmark::State& state) {
    RunDrag(state, true, true);
}

}  // namespace

void RegisterHandsBenchmarks() {
    benchmark::RegisterBenchmark(
        ("BM_HandsDrag/dpr:" + std::to_string(qRound(qApp->devicePixelRatio()))).c_str(),
        BM_HandsDrag)
        ->Unit(benchmark::kMicrosecond);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    benchmark::RegisterBenchmark(
        ("BM_HandsDragFullScreen/screen:" + std::to_string(screen.width()) + "x" +
         std::to_string(screen.height()))
            .c_str(),
        BM_HandsDragFullScreen)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_ShortHandDrag", BM_ShortHandDrag)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(
        ("BM_DayRulerDragFullScreen/screen:" + std::to_string(screen.width()) + "x" +
         std::to_string(screen.height()))
            .c_str(),
        BM_DayRulerDragFullScreen)
        ->Unit(benchmark::kMicrosecond);
}
