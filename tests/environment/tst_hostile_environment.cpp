#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace {

constexpr const char* kProgram = PLUMORA_PROGRAM;
constexpr const char* kTextDump = PLUMORA_TEXT_DUMP;

// Bounds for every child process; generous because a sanitizer build starts slowly.
constexpr int kExitTimeoutMs = 30000;
constexpr int kFirstFrameTimeoutMs = 30000;
// How long the program must go on running once its window is up.
constexpr int kStillRunningMs = 1500;

// The toolkit logs each flush of a window to the screen under this category; the first
// one means the window is up and the event loop runs.
constexpr const char* kPaintLogRules = "qt.widgets.painting.info=true";
constexpr const char* kFirstFrameMarker = "Flushing top level";

constexpr const char* kFontPackage = "fonts-ipafont-gothic";
constexpr const char* kDejaVuDirectory = "/usr/share/fonts/truetype/dejavu";

// Reports of AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
bool HasSanitizerReport(const QString& err) {
    return err.contains(QLatin1String("Sanitizer")) ||
           err.contains(QLatin1String("runtime error:"));
}

// The test's own environment minus what picks a display or a locale, with the practice record
// in a folder of the test's own, never the user's data folder.
QProcessEnvironment CleanEnvironment() {
    static const QTemporaryDir dataFolder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LANG",
                             "LANGUAGE", "LC_CTYPE", "LC_MESSAGES", "QT_LOGGING_RULES"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("PLUMORA_DATA_DIR"), dataFolder.path());
    return env;
}

QProcessEnvironment OffscreenEnvironment() {
    QProcessEnvironment env = CleanEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return env;
}

// An X display number with no server behind it.
QString DeadDisplay() {
    for (int n = 99; n < 200; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
            return QStringLiteral(":%1").arg(n);
        }
    }
    return {};
}

struct Run {
    bool firstFrame = false;
    bool runningAfterwards = false;
    QString err;
};

// Starts the program, waits for its first frame, lets it run a while, then ends it.
Run RunUntilSettled(QProcessEnvironment env, const QStringList& arguments) {
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QString::fromLatin1(kPaintLogRules));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QString::fromLatin1(kProgram), arguments);
    Run run;
    if (!process.waitForStarted(kExitTimeoutMs)) {
        return run;
    }
    QByteArray err;
    QElapsedTimer clock;
    clock.start();
    while (!err.contains(kFirstFrameMarker) && clock.elapsed() < kFirstFrameTimeoutMs &&
           process.state() == QProcess::Running) {
        process.waitForReadyRead(100);
        err += process.readAllStandardError();
    }
    run.firstFrame = err.contains(kFirstFrameMarker);
    run.runningAfterwards = run.firstFrame && !process.waitForFinished(kStillRunningMs);
    process.kill();
    process.waitForFinished(kExitTimeoutMs);
    err += process.readAllStandardError();
    run.err = QString::fromUtf8(err);
    return run;
}

// Runs the text dump, which starts as the program does, and returns what it printed; empty
// when it did not end normally with status 0. Its standard error goes to `err`.
QString TextDump(const QProcessEnvironment& env, const QStringList& arguments, QString* err) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QString::fromLatin1(kTextDump), arguments);
    const bool finished = process.waitForFinished(kExitTimeoutMs);
    *err = QString::fromUtf8(process.readAllStandardError());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
               ? QString::fromUtf8(process.readAllStandardOutput())
               : QString();
}

QStringList WithoutPaintLog(const QString& err) {
    QStringList lines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("qt.")); });
    return lines;
}

}  // namespace

class HostileEnvironmentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QFile sheet(m_styleSheet);
        QVERIFY(sheet.open(QIODevice::WriteOnly));
        sheet.write("QPushButton { color: red; background: yellow; }\n");
        QString err;
        m_plainDump = TextDump(OffscreenEnvironment(), {}, &err);
        QVERIFY2(!m_plainDump.isEmpty(), qPrintable(err));
    }

    // Without a display the program says so and ends with a failure code, not a signal.
    void noDisplayEndsWithAMessage_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::newRow("no display variable at all") << QString() << QString();
        const QString dead = DeadDisplay();
        QVERIFY(!dead.isEmpty());
        QTest::newRow("X display with no server") << QStringLiteral("DISPLAY") << dead;
        QTest::newRow("Wayland display with no server")
            << QStringLiteral("WAYLAND_DISPLAY") << QStringLiteral("plumora-no-such-wayland");
    }
    void noDisplayEndsWithAMessage() {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QProcessEnvironment env = CleanEnvironment();
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        if (!variable.isEmpty()) {
            env.insert(variable, value);
        }
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QString::fromLatin1(kProgram), {});
        QVERIFY(process.waitForFinished(kExitTimeoutMs));
        const QString err = QString::fromUtf8(process.readAllStandardError());

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), EXIT_FAILURE);
        QVERIFY2(err.startsWith(QLatin1String("plumora: ")) &&
                     err.contains(QLatin1String("display"), Qt::CaseInsensitive),
                 qPrintable(err));
        QVERIFY2(!HasSanitizerReport(err), qPrintable(err));
    }

    // The locale of the session changes none of the texts, numbers or pixels shown.
    void localeChangesNoText() {
        QTemporaryDir locales;
        QVERIFY(locales.isValid());
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("ja_JP"), QStringLiteral("-f"),
                         QStringLiteral("UTF-8"), locales.filePath(QStringLiteral("ja_JP.UTF-8"))});
        QVERIFY2(localedef.waitForFinished(kExitTimeoutMs) && localedef.exitCode() == 0,
                 "cannot build the ja_JP.UTF-8 locale: localedef comes with the package locales");

        const auto dump = [&](const char* lang, QString* err) {
            QProcessEnvironment env = CleanEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
            if (QByteArray(lang) != "C") {
                env.insert(QStringLiteral("LOCPATH"), locales.path());
            }
            return TextDump(env, {}, err);
        };
        QString cErr;
        QString jaErr;
        const QString inC = dump("C", &cErr);
        const QString inJapanese = dump("ja_JP.UTF-8", &jaErr);

        QVERIFY2(!inC.isEmpty() && !HasSanitizerReport(cErr), qPrintable(cErr));
        QVERIFY2(!inJapanese.isEmpty() && !HasSanitizerReport(jaErr), qPrintable(jaErr));
        // Both runs really had their locale, and the texts came through whole.
        QVERIFY2(jaErr.contains(QLatin1String("locale: ja_JP.UTF-8 | ja_JP")), qPrintable(jaErr));
        QVERIFY2(cErr.contains(QLatin1String("| C")), qPrintable(cErr));
        QVERIFY(inC.contains(QStringLiteral("lesson caption\tKelvora！！")));
        QVERIFY(inC.contains(QStringLiteral("何を求めるの？")));
        QVERIFY(inC.contains(QStringLiteral("\t1234\t")));
        QCOMPARE(inJapanese.split(QLatin1Char('\n')), inC.split(QLatin1Char('\n')));
    }

    // On a screen too small for every text to show whole the program still opens, as large as
    // the screen allows, and says so once; on a netbook's it fits and says nothing.
    void smallScreenIsReportedOnce_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("warnings");
        QTest::newRow("netbook 1024 x 600") << QSize(1024, 600) << 0;
        QTest::newRow("tiny 480 x 320") << QSize(480, 320) << 1;
    }

    void smallScreenIsReportedOnce() {
        QFETCH(QSize, screen);
        QFETCH(int, warnings);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        QFile json(config.filePath(QStringLiteral("screen.json")));
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(QStringLiteral("{\"screens\": [{\"name\": \"s\", \"x\": 0, \"y\": 0, "
                                  "\"width\": %1, \"height\": %2, \"logicalDpi\": 96}]}")
                       .arg(screen.width())
                       .arg(screen.height())
                       .toUtf8());
        json.close();
        QProcessEnvironment env = OffscreenEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=") + json.fileName());

        const Run run = RunUntilSettled(env, {});

        QVERIFY2(run.firstFrame && run.runningAfterwards, qPrintable(run.err));
        const QStringList said =
            WithoutPaintLog(run.err).filter(QLatin1String("smaller than the program needs"));
        QVERIFY2(said.size() == warnings, qPrintable(run.err));
        if (warnings > 0) {
            QVERIFY2(said.first().startsWith(QLatin1String("plumora: the screen (480x320)")),
                     qPrintable(said.first()));
        }
    }

    // Without a Japanese font the program still starts, and says once which package helps.
    void missingJapaneseFontIsReportedOnce() {
        QTemporaryDir fontconfig;
        QVERIFY(fontconfig.isValid());
        QFile conf(fontconfig.filePath(QStringLiteral("fonts.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // Only DejaVu (fonts-dejavu-core): Latin, Greek, Cyrillic, no Japanese glyph.
        conf.write(
            QStringLiteral("<?xml version=\"1.0\"?>\n"
                           "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                           "<fontconfig>\n"
                           "  <dir>%1</dir>\n"
                           "  <cachedir>%2</cachedir>\n"
                           "</fontconfig>\n")
                .arg(QLatin1String(kDejaVuDirectory), fontconfig.filePath(QStringLiteral("cache")))
                .toUtf8());
        conf.close();

        QProcessEnvironment env = OffscreenEnvironment();
        env.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
        const Run run = RunUntilSettled(env, {});

        QVERIFY2(run.firstFrame && run.runningAfterwards, qPrintable(run.err));
        const QStringList lines = WithoutPaintLog(run.err);
        const QStringList warnings = lines.filter(QLatin1String(kFontPackage));
        QVERIFY2(warnings.size() == 1, qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY2(warnings.first().contains(QLatin1String("Japanese text may not show")),
                 qPrintable(warnings.first()));
        QVERIFY2(!HasSanitizerReport(run.err), qPrintable(run.err));
    }

    // The window takes no arguments: ones the program does not know do not keep it from
    // opening, and the toolkit's own options change nothing it shows, not even the direction of
    // its layout. (--help and --worksheet are the program's: tests/paper runs them.)
    void unknownArgumentsAreIgnored_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--foo bar") << QStringList{QStringLiteral("--foo"), QStringLiteral("bar")};
        QTest::newRow("a file name") << QStringList{QStringLiteral("lesson.txt")};
        QTest::newRow("-reverse") << QStringList{QStringLiteral("-reverse")};
        QTest::newRow("--reverse") << QStringList{QStringLiteral("--reverse")};
        QTest::newRow("-style windows")
            << QStringList{QStringLiteral("-style"), QStringLiteral("windows")};
        QTest::newRow("-style=windows") << QStringList{QStringLiteral("-style=windows")};
        QTest::newRow("-stylesheet with a style sheet file")
            << QStringList{QStringLiteral("-stylesheet"), m_styleSheet};
        QTest::newRow("-platform xcb without a display")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")};
        QTest::newRow("-qwindowgeometry 10x10+5+5")
            << QStringList{QStringLiteral("-qwindowgeometry"), QStringLiteral("10x10+5+5")};
        QTest::newRow("-qwindowtitle")
            << QStringList{QStringLiteral("-qwindowtitle"), QStringLiteral("other")};
    }
    void unknownArgumentsAreIgnored() {
        QFETCH(QStringList, arguments);
        const Run run = RunUntilSettled(OffscreenEnvironment(), arguments);
        QVERIFY2(run.firstFrame && run.runningAfterwards, qPrintable(run.err));
        // With the Japanese font installed nothing is said about fonts.
        QVERIFY2(!run.err.contains(QLatin1String(kFontPackage)), qPrintable(run.err));
        QVERIFY2(!HasSanitizerReport(run.err), qPrintable(run.err));

        QString err;
        const QString shown = TextDump(OffscreenEnvironment(), arguments, &err);
        QVERIFY2(!shown.isEmpty() && !HasSanitizerReport(err), qPrintable(err));
        QCOMPARE(shown.split(QLatin1Char('\n')), m_plainDump.split(QLatin1Char('\n')));
    }

private:
    QTemporaryDir m_files;
    // A style sheet that would recolour every button.
    QString m_styleSheet = m_files.filePath(QStringLiteral("buttons.qss"));
    // What the program shows when started without arguments.
    QString m_plainDump;
};

QTEST_GUILESS_MAIN(HostileEnvironmentTest)
#include "tst_hostile_environment.moc"
