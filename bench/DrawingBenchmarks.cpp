#include "support/LessonDialogProbe.h"

#include "lesson/LessonConstants.h"
#include "res/resource.h"
#include "lesson/LessonStage.h"
#include "platform/CanvasWidget.h"
#include "platform/ChangedRegion.h"
#include "platform/DisplayList.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The longest trace the keypads allow: start 11:59 and elapsed 11:59 give the end 23:58 and
// 719 segments.
constexpr int kStartHour = 11;
constexpr int kStartMinute = 59;
constexpr int kElapsedHours = 11;
constexpr int kElapsedMinutes = 59;
constexpr int kEndHour = 23;
constexpr int kEndMinute = 58;
constexpr int kRightPanelX = 450;
// The hour of the animation's last steps, each drawing more than 660 segments.
constexpr int kLateAnimHour = 23;

// The lesson dialog just after step (2) of the longest problem, its ticks left to us.
std::unique_ptr<LessonDialogProbe> CreateLongestLesson() {
    auto dialog = std::make_unique<LessonDialogProbe>();
    dialog->Create();
    dialog->KillTimer(kTickTimerId);
    dialog->m_bStarted = true;
    dialog->m_nStartHour = kStartHour;
    dialog->m_nStartMinute = kStartMinute;
    dialog->m_nEndHour = kEndHour;
    dialog->m_nEndMinute = kEndMinute;
    dialog->m_nElapsedHours = kElapsedHours;
    dialog->m_nElapsedMinutes = kElapsedMinutes;
    dialog->m_nStage = StageAnswer;
    // The first frame and the start-up repaint request are behind us, as in a running lesson.
    QApplication::processEvents();
    return dialog;
}

void DrawAnswer(LessonDialogProbe& dialog) {
    dialog.DrawStartClock();
    dialog.DrawClockPanel(StageAnswer, kRightPanelX, kEndHour, kEndMinute, kStartHour,
                          kStartMinute);
}

// The canvas widget's own painting into an image of the client area, at a device pixel ratio.
class Presenter {
public:
    Presenter(const LessonDialogProbe& dialog, qreal devicePixelRatio)
        : m_background(dialog.GetSafeHwnd()->palette().window()),
          m_image(dialog.GetSafeHwnd()->size() * devicePixelRatio, QImage::Format_RGB32) {
        m_image.setDevicePixelRatio(devicePixelRatio);
    }

    void Present(const DisplayList& list, const QRegion& region) {
        QPainter painter(&m_image);
        CanvasWidget::Paint(list, painter, region, m_background);
    }

private:
    QBrush m_background;
    QImage m_image;
};

void ReportListLength(benchmark::State& state, const LessonDialogProbe& dialog) {
    state.counters["items"] = static_cast<double>(dialog.ClientCanvas().Items().size());
}

void BM_AnswerDrawingRecord(benchmark::State& state) {
    const auto dialog = CreateLongestLesson();
    for (auto _ : state) {
        DrawAnswer(*dialog);
    }
    ReportListLength(state, *dialog);
}
// The answer as (2) presents it: the pixels where it differs from the empty clocks before it.
void BM_AnswerDrawingReplay(benchmark::State& state) {
    const auto dialog = CreateLongestLesson();
    dialog->DrawEmptyClocks();
    const std::vector<DrawItem> emptyClocks = dialog->ClientCanvas().Items();
    DrawAnswer(*dialog);
    const QRegion changed = ChangedRegion(emptyClocks, dialog->ClientCanvas().Items());
    Presenter presenter(*dialog, static_cast<qreal>(state.range(0)));
    for (auto _ : state) {
        presenter.Present(dialog->ClientCanvas(), changed);
    }
    ReportListLength(state, *dialog);
}

// The whole window's canvas, as an exposure repaints it.
void BM_CanvasReplayWhole(benchmark::State& state) {
    const auto dialog = CreateLongestLesson();
    DrawAnswer(*dialog);
    const QRegion client(QRect(QPoint(0, 0), dialog->GetSafeHwnd()->size()));
    Presenter presenter(*dialog, static_cast<qreal>(state.range(0)));
    for (auto _ : state) {
        presenter.Present(dialog->ClientCanvas(), client);
    }
    ReportListLength(state, *dialog);
}

// Consecutive ticks late in the longest animation, from 23:00 to 23:57 and round again; the
// jump back and the tick after it are left out of the timing.
class LateAnimation {
public:
    explicit LateAnimation(LessonDialogProbe& dialog) : m_dialog(dialog) { Rewind(); }

    bool NeedsRewind() const { return m_dialog.m_nAnimMinute >= kLastMinute; }
    void Rewind() {
        m_dialog.m_nStage = StageAnimating;
        m_dialog.m_nAnimHour = kLateAnimHour;
        m_dialog.m_nAnimMinute = 0;
        m_dialog.Tick();
    }

private:
    static constexpr int kLastMinute = kEndMinute - 1;  // the step to it keeps animating
    LessonDialogProbe& m_dialog;
};

template <typename Present>
void RunLateTicks(benchmark::State& state, LessonDialogProbe& dialog, Present present) {
    LateAnimation animation(dialog);
    present();
    for (auto _ : state) {
        if (animation.NeedsRewind()) {
            state.PauseTiming();
            animation.Rewind();
            present();
            state.ResumeTiming();
        }
        dialog.Tick();
        present();
    }
    ReportListLength(state, dialog);
}

void BM_AnimationStepRecord(benchmark::State& state) {
    const auto dialog = CreateLongestLesson();
    RunLateTicks(state, *dialog, [] {});
}

void PresentRepaint() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// The tick as the program presents it: the toolkit repaints the window's dirty part, with any
// controls over it, into the backing store and flushes it to the platform, at the screen's
// device pixel ratio.
void BM_AnimationStepWindowRepaint(benchmark::State& state) {
    const auto dialog = CreateLongestLesson();
    RunLateTicks(state, *dialog, PresentRepaint);
}

// The same on a projector: the window filling the screen, the lesson zoomed to fit it.
void BM_AnimationStepFullScreen(benchmark::State& state) {
    const auto dialog = CreateLongestLesson();
    dialog->SendMessage(WM_SYSCOMMAND, SC_FULLSCREEN);
    PresentRepaint();
    RunLateTicks(state, *dialog, PresentRepaint);
}

// The same with the time ruler shown: its marker moves with every tick.
void BM_AnimationStepWithRuler(benchmark::State& state) {
    const auto dialog = CreateLongestLesson();
    dialog->SendMessage(WM_SYSCOMMAND, IDM_TIMERULER);
    RunLateTicks(state, *dialog, PresentRepaint);
}

}  // namespace

void RegisterDrawingBenchmarks() {
    benchmark::RegisterBenchmark("BM_AnswerDrawingRecord", BM_AnswerDrawingRecord)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_AnswerDrawingReplay", BM_AnswerDrawingReplay)
        ->ArgName("dpr")
        ->Arg(1)
        ->Arg(2)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_CanvasReplayWhole", BM_CanvasReplayWhole)
        ->ArgName("dpr")
        ->Arg(1)
        ->Arg(2)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_AnimationStepRecord", BM_AnimationStepRecord)
        ->Unit(benchmark::kMicrosecond);
    // The screen's ratio is the application's, so it goes into the name.
    const std::string repaint =
        "BM_AnimationStepWindowRepaint/dpr:" + std::to_string(qRound(qApp->devicePixelRatio()));
    benchmark::RegisterBenchmark(repaint.c_str(), BM_AnimationStepWindowRepaint)
        ->Unit(benchmark::kMicrosecond);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const std::string fullScreen =
        "BM_AnimationStepFullScreen/screen:" + std::to_string(screen.width()) + "x" +
        std::to_string(screen.height());
    benchmark::RegisterBenchmark(fullScreen.c_str(), BM_AnimationStepFullScreen)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(
        ("BM_AnimationStepWithRuler/dpr:" + std::to_string(qRound(qApp->devicePixelRatio())))
            .c_str(),
        BM_AnimationStepWithRuler)
        ->Unit(benchmark::kMicrosecond);
}
