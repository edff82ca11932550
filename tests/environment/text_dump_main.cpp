// Starts exactly as the program does, then prints every text the lesson dialog and the About
// box show, with a digest of each control's pixels, so that runs under different locales can
// be compared byte for byte.

#include "lesson/AboutDlg.h"
#include "lesson/LessonConstants.h"
#include "platform/CWinApp.h"
#include "platform/ControlText.h"
#include "platform/WinMain.h"
#include "res/resource.h"
#include "support/LessonDialogProbe.h"
#include "support/MessageBoxRecorder.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

#include <clocale>
#include <cstdio>

namespace {

void Print(const QString& line) {
    const QByteArray utf8 = line.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
    std::fputc('\n', stdout);
}

// A digest of the pixels a widget shows: the same text in the same font gives the same one.
QString PixelDigest(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(16));
}

void PrintWindow(const char* name, const CDialogEx& dialog) {
    QWidget* window = dialog.GetSafeHwnd();
    Print(QStringLiteral("%1 caption\t%2").arg(QLatin1String(name), window->windowTitle()));
    // What the toolkit's own options would change without touching a text.
    Print(QStringLiteral("%1 layout\t%2\tstyle %3\tstyle sheet '%4'")
              .arg(QLatin1String(name),
                   window->layoutDirection() == Qt::LeftToRight ? QStringLiteral("left to right")
                                                                : QStringLiteral("right to left"),
                   window->style()->name(), qApp->styleSheet()));
    const QRect frame = window->frameGeometry();
    Print(QStringLiteral("%1 frame\t%2x%3 at %4,%5")
              .arg(QLatin1String(name))
              .arg(frame.width())
              .arg(frame.height())
              .arg(frame.x())
              .arg(frame.y()));
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        Print(QStringLiteral("%1 control %2\t%3\t%4")
                  .arg(QLatin1String(name))
                  .arg(ControlIdOf(control))
                  .arg(QString::fromStdString(ControlText(control)), PixelDigest(control)));
    }
    Print(QStringLiteral("%1 window\t%2").arg(QLatin1String(name), PixelDigest(window)));
}

class TextDumpApp : public CWinApp {
public:
    BOOL InitInstance() override {
        std::fprintf(stderr, "locale: %s | %s\n", std::setlocale(LC_ALL, nullptr),
                     qPrintable(QLocale::system().name()));
        MessageBoxRecorder boxes;
        LessonDialogProbe dialog;
        m_pMainWnd = &dialog;
        dialog.Create();
        dialog.KillTimer(kTickTimerId);
        PrintWindow("lesson", dialog);

        // Every refusal a child can meet before step (1), and step (4).
        for (const int id : {IDC_SOLVE_ELAPSED, IDC_INPUT_START, IDC_STEP3_MOVE_HANDS,
                             IDC_STEP2_DRAW_HANDS, IDC_STEP4_WHAT_HAPPENS}) {
            dialog.Click(id);
        }
        // A solved problem, the prompts it set, and a counter past a thousand.
        for (const int id :
             {IDC_STEP1_BEGIN, IDC_STEP2_DRAW_HANDS, IDC_SOLVE_END, IDC_STEP2_DRAW_HANDS,
              IDC_INPUT_START, IDC_HOUR_11, IDC_MINUTE_0 + 50, IDC_INPUT_ELAPSED, IDC_HOUR_0,
              IDC_MINUTE_0 + 20, IDC_STEP2_DRAW_HANDS}) {
            dialog.Click(id);
        }
        for (int tick = 0; tick < 1234; ++tick) {
            dialog.Tick();
        }
        for (const MessageBoxRecorder::Shown& box : boxes.Boxes()) {
            Print(QStringLiteral("box\t%1\t%2").arg(box.caption, box.text));
        }
        PrintWindow("solved", dialog);

        CAboutDlg about;
        about.Create();
        PrintWindow("about", about);
        about.DestroyWindow();
        dialog.DestroyWindow();
        m_pMainWnd = nullptr;
        return FALSE;
    }
};

TextDumpApp theApp;

}  // namespace

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
