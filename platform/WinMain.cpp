#include "platform/WinMain.h"

#include "platform/CWinApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QFontDatabase>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kJapaneseFontPackage = "fonts-ipafont-gothic";
constexpr const char* kWidgetStyle = "Fusion";

QString ProgramName(const char* argv0) {
    const QString name = QFileInfo(QString::fromLocal8Bit(argv0)).completeBaseName();
    return name.isEmpty() ? QStringLiteral("plumora") : name;
}

bool HasDisplayToTry() {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            return true;
        }
    }
    return false;
}

QByteArray g_programName;

// The toolkit ends the process with an abort when it cannot open its display; a child's
// program should say why and leave quietly instead.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s: %s\n", g_programName.constData(), message.toLocal8Bit().constData());
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: cannot open a window; is a graphical display available?\n",
                     g_programName.constData());
        std::_Exit(EXIT_FAILURE);
    }
}

void WarnIfNoJapaneseFont() {
    if (QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) {
        std::fprintf(stderr,
                     "%s: no Japanese font found; Japanese text may not show. "
                     "Install the package %s.\n",
                     g_programName.constData(), kJapaneseFontPackage);
    }
}

}  // namespace

void AfxSetUpApplication(const char* programPath) {
    const QString name = ProgramName(programPath);
    g_programName = name.toLocal8Bit();
    QApplication::setApplicationName(name);
    QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(kWidgetStyle)));
    WarnIfNoJapaneseFont();
}

int AfxWinMain(int argc, char** argv) {
    const QString name = ProgramName(argc > 0 ? argv[0] : nullptr);
    g_programName = name.toLocal8Bit();
    if (!HasDisplayToTry()) {
        std::fprintf(stderr, "%s: no display: set DISPLAY to an X server (or WAYLAND_DISPLAY).\n",
                     g_programName.constData());
        return EXIT_FAILURE;
    }

    // The window's layout is fixed in pixels; the desktop's font must not resize its texts.
    QApplication::setDesktopSettingsAware(false);
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
    // The program takes no arguments, and the toolkit's own options (-reverse, -style,
    // -platform and the like) must not change it either: the toolkit sees the program's name
    // alone. It keeps the count and the array for as long as it runs.
    int toolkitArgc = argc > 0 ? 1 : 0;
    char* toolkitArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication application(toolkitArgc, toolkitArgv);
    qInstallMessageHandler(previous);

    AfxSetUpApplication(argc > 0 ? argv[0] : nullptr);

    CWinApp* app = AfxGetApp();
    if (!app) {
        return EXIT_FAILURE;
    }
    app->m_strAppName = name.toUtf8().constData();
    app->InitInstance();
    return EXIT_SUCCESS;
}

int AfxRunWithoutWindow(int argc, char** argv, int (*work)()) {
    // A school server has no display, and a desktop's would only be opened for nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A script that runs it reads one line on failure and nothing else: the toolkit's remarks
    // about a missing display's environment are not for it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s: %s\n", g_programName.constData(),
                         message.toLocal8Bit().constData());
        }
    });
    int toolkitArgc = argc > 0 ? 1 : 0;
    char* toolkitArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QGuiApplication application(toolkitArgc, toolkitArgv);
    const QString name = ProgramName(argc > 0 ? argv[0] : nullptr);
    g_programName = name.toLocal8Bit();
    QGuiApplication::setApplicationName(name);
    return work();
}
