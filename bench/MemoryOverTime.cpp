// Peak memory and display-list length of the lesson dialog right after start, after the
// answer drawing of the longest problem, and after whole 719-step animations driven tick by
// tick, each tick presented as in the running program.
#include "TableRow.h"

#include "support/LessonDialogProbe.h"

#include "lesson/LessonStage.h"
#include "platform/CanvasWidget.h"
#include "platform/WinMain.h"
#include "res/resource.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kStartHour = 11;
constexpr int kStartMinute = 59;
constexpr int kElapsedHours = 11;
constexpr int kElapsedMinutes = 59;
// 11 * 60 + 59 = 719, one step for each minute from 11:59 to 23:58.
constexpr int kAnimationSteps = kElapsedHours * 60 + kElapsedMinutes;
constexpr int kDefaultExtraAnimations = 4;
// Growth below this is allocator noise (a few pages), not something the ticks keep.
constexpr long kGrowthToleranceKib = 256;

// Installed on the application, it sees the events of all its objects and counts the paints that
// reach a canvas. The count tells main when the first frame has been painted.
class CanvasPaintCounter final : public QObject {
public:
    using QObject::QObject;
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && dynamic_cast<CanvasWidget*>(watched)) {
            ++m_count;
        }
        // True would swallow the event, and the canvas would not be painted.
        return false;
    }

private:
    int m_count = 0;
};

struct Snapshot {
    // The kernel's high-water mark, which does not fall when memory is given back. A difference
    // between two snapshots therefore shows a new maximum, while residentKib can go either way.
    long peakKib;
    long residentKib;
    std::size_t items;
};

Snapshot Take(const LessonDialogProbe& dialog) {
    return {ReadProcessStatusKib("VmHWM"), ReadProcessStatusKib("VmRSS"),
            dialog.ClientCanvas().Items().size()};
}

void Present() {
    QApplication::processEvents();
}

// Keys the longest problem in through the dialog's own buttons and solves it for the end.
void SolveLongestProblem(LessonDialogProbe& dialog) {
    // Start and elapsed time share the hour and minute keys, so each pair follows the button that
    // selects its field. Key ids count up from the zero key: 11 is IDC_HOUR_0 + 11.
    for (const int id : {IDC_STEP1_BEGIN, IDC_SOLVE_END, IDC_INPUT_START, IDC_HOUR_0 + kStartHour,
                         IDC_MINUTE_0 + kStartMinute, IDC_INPUT_ELAPSED, IDC_HOUR_0 + kElapsedHours,
                         IDC_MINUTE_0 + kElapsedMinutes, IDC_STEP2_DRAW_HANDS}) {
        dialog.Click(id);
        Present();
    }
}

// Plays one whole animation and tells whether, after exactly 719 ticks, the dialog shows the
// answer with the animated time at the end time. Presenting after each tick brings the repaint's
// memory into the measurement.
bool Animate(LessonDialogProbe& dialog) {
    dialog.Click(IDC_STEP3_MOVE_HANDS);
    for (int step = 0; step < kAnimationSteps; ++step) {
        dialog.Tick();
        Present();
    }
    return dialog.m_nStage == StageAnswer && dialog.m_nAnimHour == dialog.m_nEndHour &&
           dialog.m_nAnimMinute == dialog.m_nEndMinute;
}

std::string Items(std::size_t items) {
    return std::to_string(items) + " items";
}

}  // namespace

int main(int argc, char** argv) {
    // Optional arguments: how many more whole animations show that nothing grows, and
    // "fullscreen" for the same lesson filling the screen.
    const int extraAnimations =
        argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultExtraAnimations;
    // Recognized in second place, so a count must come before it. "fullscreen" as the first
    // argument is read by atoi as 0, raised to 1, and the run stays windowed.
    const bool fullScreen = argc > 2 && std::string(argv[2]) == "fullscreen";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", PLUMORA_OFFSCREEN);
    }
    QApplication::setDesktopSettingsAware(false);
    QApplication application(argc, argv);
    AfxSetUpApplication(argv[0]);
    // Owned by the application and installed before the dialog exists, so the first paint cannot
    // be missed.
    auto* paints = new CanvasPaintCounter(&application);
    application.installEventFilter(paints);

    LessonDialogProbe dialog;
    dialog.Create();
    // A timer tick arriving during Present would come on top of the 719 that Animate counts.
    dialog.KillTimer(1);  // every tick comes from here
    if (fullScreen) {
        dialog.SendMessage(WM_SYSCOMMAND, SC_FULLSCREEN);
    }
    // Blocks until events arrive instead of spinning. Without this wait the start snapshot could
    // be taken before a frame was painted.
    while (paints->Count() == 0) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    Present();
    const Snapshot started = Take(dialog);

    SolveLongestProblem(dialog);
    // 11:59 and 11:59 make 22 hours and 118 minutes, that is 23:58; the added 1 is the hour
    // carried from the minutes.
    if (dialog.m_nStage != StageAnswer || dialog.m_nEndHour != kStartHour + kElapsedHours + 1) {
        std::fprintf(stderr, "the longest problem was not solved as expected\n");
        return EXIT_FAILURE;
    }
    const Snapshot answered = Take(dialog);

    if (!Animate(dialog)) {
        std::fprintf(stderr, "the animation did not end at the end time\n");
        return EXIT_FAILURE;
    }
    const Snapshot animated = Take(dialog);
    // Repeating the same 719 steps lets memory kept by an animation add up until it exceeds the
    // tolerance.
    for (int run = 0; run < extraAnimations; ++run) {
        Animate(dialog);
    }
    const Snapshot animatedAgain = Take(dialog);
    // Sent to standard error, which leaves standard output to the peak line and the table's rows.
    std::fprintf(stderr,
                 "peak/resident KiB, items: start %ld/%ld %zu, answer %ld/%ld %zu, "
                 "animation %ld/%ld %zu, %d more %ld/%ld %zu; canvas paints %d\n",
                 started.peakKib, started.residentKib, started.items, answered.peakKib,
                 answered.residentKib, answered.items, animated.peakKib, animated.residentKib,
                 animated.items, extraAnimations, animatedAgain.peakKib, animatedAgain.residentKib,
                 animatedAgain.items, paints->Count());

    if (fullScreen) {
        // Compared with the windowed run's peak by the script that runs both.
        std::printf("FULLSCREEN_PEAK_KIB\t%ld\n", animatedAgain.peakKib);
        return EXIT_SUCCESS;
    }
    std::printf("WINDOWED_PEAK_KIB\t%ld\n", animatedAgain.peakKib);
    const std::string tolerance = "no growth (<= " + std::to_string(kGrowthToleranceKib) + " KiB)";
    PrintTableRow("peak memory right after start", FormatMebibytes(started.peakKib), "-", "info");
    PrintTableRow("peak memory after the answer drawing", FormatMebibytes(answered.peakKib), "-",
                  "info");
    // Compared with the snapshot just before it: growth of 200 KiB or exactly 256 is within the
    // tolerance, 300 is not.
    PrintTableRow("peak memory after a 719-step animation", FormatMebibytes(animated.peakKib),
                  tolerance + " vs answer drawing",
                  Verdict(animated.peakKib - answered.peakKib <= kGrowthToleranceKib));
    PrintTableRow("peak memory after " + std::to_string(extraAnimations) + " more animations",
                  FormatMebibytes(animatedAgain.peakKib), tolerance + " vs first animation",
                  Verdict(animatedAgain.peakKib - animated.peakKib <= kGrowthToleranceKib));
    PrintTableRow("display list right after start", Items(started.items), "-", "info");
    PrintTableRow("display list after the answer drawing", Items(answered.items), "-", "info");
    // Item counts are compared exactly, unlike memory. The animation ends on the same picture as
    // the answer drawing, so one extra item means that a step left something in the list.
    PrintTableRow("display list after a 719-step animation", Items(animated.items),
                  "= answer drawing", Verdict(animated.items == answered.items));
    PrintTableRow("display list after " + std::to_string(extraAnimations) + " more animations",
                  Items(animatedAgain.items), "= answer drawing",
                  Verdict(animatedAgain.items == answered.items));
    return EXIT_SUCCESS;
}
