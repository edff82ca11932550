#include "support/LessonDialogProbe.h"

#include "clock/ClockGeometry.h"
#include "core/ClockHands.h"
#include "core/PracticeProblem.h"
#include "core/PracticeState.h"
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

LPARAM PointerAt(int minute) {
    const ClockPoint at = PointOnClock(CentreXOfFace(kRightPanelX + kFaceInset),
                                       AngleToRadians(MinuteHandAngle(minute)), kGrabRadius);
    return MAKELPARAM(at.x, at.y);
}

void PresentRepaint() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// An end problem whose hands have been dragged on to 11:50, the ruler on, the minute hand held.
std::unique_ptr<LessonDialogProbe> CreateLongDrag(bool fullScreen) {
    auto dialog = std::make_unique<LessonDialogProbe>();
    dialog->Create();
    dialog->KillTimer(kTickTimerId);
    if (fullScreen) {
        dialog->SendMessage(WM_SYSCOMMAND, SC_FULLSCREEN);
    }
    dialog->SendMessage(WM_SYSCOMMAND, IDM_TIMERULER);
    LessonTimes times{0, kStartMinute, kLastHour, 59, kLastHour, 59 - kStartMinute};
    dialog->PosePracticeProblem({QuantityEnd, times});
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
void RunDrag(benchmark::State& state, bool fullScreen) {
    const auto dialog = CreateLongDrag(fullScreen);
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
    state.counters["spiral minutes"] =
        static_cast<double>(dialog->m_movableClock.minutes - kStartMinute);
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
}
