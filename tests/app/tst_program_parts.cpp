#include <QDir>
#include <QFile>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kRunTimeoutMs = 120000;

// What only the teacher's tools and paper need, with the toolkit libraries they bring.
const QStringList kTeacherLibraries = {QStringLiteral("libplumora_teacher.so"),
                                       QStringLiteral("libplumora_platform_chart.so"),
                                       QStringLiteral("libQt6Charts.so.6")};
const QStringList kPaperLibraries = {QStringLiteral("libplumora_paper.so"),
                                     QStringLiteral("libplumora_platform_paper.so"),
                                     QStringLiteral("libQt6PrintSupport.so.6")};

// What parts_probe printed, line by line.
struct ProbeRun {
    int exitCode = -1;
    QStringList frameLibraries;
    QMap<QString, QStringList> opened;  // the dialog to the libraries loaded while it was open
    QStringList boxes;
    bool done = false;
    QString errors;
};

// A folder for the run: the record, the preferences and the home the program sees.
QProcessEnvironment EnvironmentIn(const QString& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), folder);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(folder).filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("PLUMORA_DATA_DIR"), QDir(folder).filePath(QStringLiteral("data")));
    return env;
}

// The program's libraries copied into a folder of their own, as an installation keeps them,
// with `broken` left out, or there but not a library; the dynamic loader looks there before
// the build's own place, so the program loads its parts from there.
QString InstallLibrariesWithout(const QString& folder, const QString& broken, bool unreadable) {
    const QString libraries = QDir(folder).filePath(QStringLiteral("lib"));
    QDir().mkpath(libraries);
    const QDir built(QStringLiteral(PLUMORA_LIBRARY_DIR));
    for (const QString& name : built.entryList({QStringLiteral("libplumora_*.so")}, QDir::Files)) {
        if (name != broken) {
            QFile::copy(built.filePath(name), QDir(libraries).filePath(name));
        }
    }
    if (unreadable) {
        QFile file(QDir(libraries).filePath(broken));
        if (file.open(QIODevice::WriteOnly)) {
            file.write("a library cut short by a failed copy\n");
        }
    }
    return libraries;
}

ProbeRun RunProbe(const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PLUMORA_PARTS_PROBE), {});
    ProbeRun run;
    if (!process.waitForFinished(kRunTimeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        run.errors = QString::fromUtf8(process.readAllStandardError());
        return run;
    }
    run.exitCode = process.exitCode();
    run.errors = QString::fromUtf8(process.readAllStandardError());
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.front() == QStringLiteral("frame") && fields.size() == 2) {
            run.frameLibraries = fields[1].split(u' ');
        } else if (fields.front() == QStringLiteral("opened") && fields.size() == 3) {
            run.opened.insert(fields[1], fields[2].split(u' '));
        } else if (fields.front() == QStringLiteral("box") && fields.size() == 2) {
            run.boxes << fields[1];
        } else if (fields.front() == QStringLiteral("done")) {
            run.done = true;
        }
    }
    return run;
}

QStringList Missing(const QStringList& wanted, const QStringList& loaded) {
    QStringList missing;
    for (const QString& name : wanted) {
        if (!loaded.contains(name)) {
            missing << name;
        }
    }
    return missing;
}

QStringList Present(const QStringList& unwanted, const QStringList& loaded) {
    QStringList present;
    for (const QString& name : unwanted) {
        if (loaded.contains(name)) {
            present << name;
        }
    }
    return present;
}

}  // namespace

// The program's start in a child process of its own (parts_probe), so that nothing a test
// links is counted as loaded: the teacher's tools and paper wait until an adult chooses them.
class ProgramPartsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstFrameLeavesThePartsUnloaded();
    void partThatCannotBeLoadedIsSaid_data();
    void partThatCannotBeLoadedIsSaid();
    void worksheetCommandWithoutPaperWritesNothing();
};

void ProgramPartsTest::firstFrameLeavesThePartsUnloaded() {
    QTemporaryDir folder;
    const ProbeRun run = RunProbe(EnvironmentIn(folder.path()));
    QVERIFY2(run.done, qPrintable(run.errors));
    QCOMPARE(run.exitCode, 0);
    // The listing itself works: the class library is there from the start.
    QVERIFY(run.frameLibraries.contains(QStringLiteral("libplumora_platform.so")));
    QCOMPARE(Present(kTeacherLibraries + kPaperLibraries, run.frameLibraries), QStringList());

    QVERIFY(run.opened.contains(QStringLiteral("record page")));
    QCOMPARE(Missing(kTeacherLibraries, run.opened.value(QStringLiteral("record page"))),
             QStringList());
    // Each part brings its own: the teacher's page does not need paper's printing dialog.
    QVERIFY(!run.opened.value(QStringLiteral("record page"))
                 .contains(QStringLiteral("libplumora_paper.so")));
    QVERIFY(run.opened.contains(QStringLiteral("worksheet box")));
    QCOMPARE(Missing(kPaperLibraries, run.opened.value(QStringLiteral("worksheet box"))),
             QStringList());
    QCOMPARE(run.boxes, QStringList());
}

void ProgramPartsTest::partThatCannotBeLoadedIsSaid_data() {
    QTest::addColumn<QString>("library");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QString>("notOpened");
    QTest::addColumn<QString>("stillOpens");
    QTest::newRow("the teacher's library missing")
        << "libplumora_teacher.so" << false << "記録のページを開けませんでした。"
        << "worksheet box";
    QTest::newRow("paper's library not a library")
        << "libplumora_paper.so" << true << "プリントの画面を開けませんでした。"
        << "record page";
}

void ProgramPartsTest::partThatCannotBeLoadedIsSaid() {
    QFETCH(QString, library);
    QFETCH(bool, unreadable);
    QFETCH(QString, notOpened);
    QFETCH(QString, stillOpens);
    QTemporaryDir folder;
    const QString libraries = InstallLibrariesWithout(folder.path(), library, unreadable);
    QProcessEnvironment env = EnvironmentIn(folder.path());
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), libraries);

    const ProbeRun run = RunProbe(env);
    QVERIFY2(run.done, qPrintable(run.errors));
    QCOMPARE(run.exitCode, 0);
    // One box, in plain words, naming the file to look for; the lesson and the other part go on.
    QCOMPARE(run.boxes.size(), 1);
    QVERIFY2(run.boxes.front().startsWith(notOpened), qPrintable(run.boxes.front()));
    QVERIFY2(run.boxes.front().contains(QDir(libraries).filePath(library)),
             qPrintable(run.boxes.front()));
    QCOMPARE(run.opened.keys(), QStringList{stillOpens});
    // The loader's own reason goes to standard error for whoever mends the installation.
    QVERIFY2(run.errors.contains(QDir(libraries).filePath(library)), qPrintable(run.errors));
}

void ProgramPartsTest::worksheetCommandWithoutPaperWritesNothing() {
    QTemporaryDir folder;
    const QString libraries =
        InstallLibrariesWithout(folder.path(), QStringLiteral("libplumora_paper.so"), false);
    QProcessEnvironment env = EnvironmentIn(folder.path());
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), libraries);
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(variable));
    }
    const QString sheet = QDir(folder.path()).filePath(QStringLiteral("sheet.pdf"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PLUMORA_PROGRAM),
                  {QStringLiteral("--worksheet"), QStringLiteral("-o"), sheet});
    QVERIFY(process.waitForFinished(kRunTimeoutMs));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(errors.contains(QDir(libraries).filePath(QStringLiteral("libplumora_paper.so"))),
             qPrintable(errors));
    QVERIFY(!QFile::exists(sheet));
}

QTEST_GUILESS_MAIN(ProgramPartsTest)
#include "tst_program_parts.moc"
