// The program's own start, with a probe. Once the first frame is on the screen it prints which
// libraries the process has loaded; then, as an adult would, it opens the teacher's page and
// the worksheet box from the window menu, prints what each brought and what any message box
// said, closes them and ends the program. Lines are tab-separated for tst_program_parts.
#include "app/PlumoraApp.h"
#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/DialogWindow.h"
#include "platform/WinMain.h"
#include "res/resource.h"
#include "support/MessageBoxRecorder.h"
#include "support/WindowMenu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QObject>
#include <QPushButton>
#include <QTimer>

#include <link.h>

#include <cstdio>

CPlumoraApp theApp;

namespace {

void Print(const QStringList& fields) {
    const QByteArray line = fields.join(u'\t').toUtf8();
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// The file names of every object the dynamic loader has mapped into the process.
QString LoadedLibraries() {
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            const QString name = QFileInfo(QString::fromLocal8Bit(info->dlpi_name)).fileName();
            if (!name.isEmpty()) {
                static_cast<QStringList*>(data)->append(name);
            }
            return 0;
        },
        &names);
    names.sort();
    return names.join(u' ');
}

// Chooses `item` from the lesson's window menu, reports the dialog it opened over the lesson
// (told by a control only it has) and closes it by its own button; then reports the boxes said.
void Choose(QWidget& lesson, const QString& item, MessageBoxRecorder& boxes) {
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, &probe, [&lesson, &probe] {
        auto* window = dynamic_cast<DialogWindow*>(QApplication::activeModalWidget());
        if (!window || window == &lesson || !window->isVisible()) {
            return;
        }
        probe.stop();
        const bool isRecordPage = window->Control(IDC_RECORD_CHILDREN) != nullptr;
        Print({QStringLiteral("opened"),
               isRecordPage ? QStringLiteral("record page") : QStringLiteral("worksheet box"),
               LoadedLibraries()});
        qobject_cast<QPushButton*>(window->Control(isRecordPage ? IDOK : IDCANCEL))->click();
    });
    probe.start(0);
    ChooseFromWindowMenu(lesson, item);
    for (const QString& text : boxes.Texts()) {
        Print({QStringLiteral("box"), QString(text).replace(u'\n', u' ')});
    }
    boxes.Clear();
}

void OpenThePartsThenClose() {
    QWidget* lesson = AfxGetMainWnd() ? AfxGetMainWnd()->GetSafeHwnd() : nullptr;
    if (!lesson) {
        Print({QStringLiteral("no window")});
        std::_Exit(EXIT_FAILURE);
    }
    MessageBoxRecorder boxes;
    Choose(*lesson, QStringLiteral("きろく"), boxes);
    Choose(*lesson, QStringLiteral("プリント"), boxes);
    Print({QStringLiteral("done")});
    lesson->close();
}

// Paint events of one frame are sent together and the frame is flushed after them; a zero
// timer runs once all of that is done.
class FirstFrameFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_seen = true;
            QTimer::singleShot(0, this, [] {
                Print({QStringLiteral("frame"), LoadedLibraries()});
                OpenThePartsThenClose();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

void InstallProbe() {
    qApp->installEventFilter(new FirstFrameFilter(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
