#include "FirstFrameProbe.h"

#include "TableRow.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long Microseconds(const timeval& time) {
    return time.tv_sec * 1000000L + time.tv_usec;
}

void ReportAndExit() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = now.tv_sec * 1000000000LL + now.tv_nsec;
    // The processor time the process has used, which other work on the machine does not add to.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first_frame_ns %lld\npeak_kib %ld\ncpu_us %ld\n", ns,
                ReadProcessStatusKib("VmHWM"),
                Microseconds(usage.ru_utime) + Microseconds(usage.ru_stime));
    std::fflush(stdout);
    // Nothing after the first frame is measured; tearing the window down would only add noise.
    std::_Exit(EXIT_SUCCESS);
}

class FirstFrameFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_seen = true;
            // Paint events of one frame are sent together, then the frame is flushed; a
            // zero timer runs once all of that is done.
            QTimer::singleShot(0, this, &ReportAndExit);
        }
        return false;
    }

private:
    bool m_seen = false;
};

}  // namespace

void InstallFirstFrameProbe() {
    qApp->installEventFilter(new FirstFrameFilter(qApp));
}
