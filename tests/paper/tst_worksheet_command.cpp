#include "PdfTools.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kExitBadOption = 2;
constexpr int kExitNotWritten = 1;

struct Run {
    int exitCode = -1;
    QString errors;
};

// The program as a teacher's script on a school server starts it: no display of any kind.
Run RunProgram(const QStringList& arguments, const QString& folder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(variable));
    }
    // Whatever the program keeps stays in the test's folder, out of the user's data folder.
    env.insert(QStringLiteral("PLUMORA_DATA_DIR"), QDir(folder).filePath(QStringLiteral("data")));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(PLUMORA_PROGRAM), arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

}  // namespace

class WorksheetCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void goodValuesWriteTheSheet_data();
    void goodValuesWriteTheSheet();
    void badValuesWriteNothing_data();
    void badValuesWriteNothing();
    void unwritableOutputNamesThePath_data();
    void unwritableOutputNamesThePath();
};

void WorksheetCommandTest::goodValuesWriteTheSheet_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("heading");
    QTest::newRow("the teacher's example: level 3, 8 problems, 2 pages, number 41")
        << "--worksheet --level 3 --problems 8 --pages 2 --seed 41 -o sheet.pdf" << 4
        << "とけいのれんしゅうレベル3";
    QTest::newRow("level 5, 12 problems, no answers")
        << "--worksheet --level 5 --problems 12 --no-answers -o sheet.pdf" << 1
        << "とけいのれんしゅうレベル5";
    QTest::newRow("only the output")
        << "-o sheet.pdf --worksheet" << 2 << "とけいのれんしゅうレベル1";
}

void WorksheetCommandTest::goodValuesWriteTheSheet() {
    QFETCH(QString, arguments);
    QFETCH(int, pages);
    QFETCH(QString, heading);
    QTemporaryDir dir;
    const Run run = RunProgram(arguments.split(QLatin1Char(' ')), dir.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errors, QString());
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    QCOMPARE(PdfPageCount(pdf), pages);
    QVERIFY(Squeezed(PdfPageText(pdf, 1)).contains(heading));
}

void WorksheetCommandTest::badValuesWriteNothing_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("option");
    QTest::newRow("level past the last") << "--worksheet --level 9 -o sheet.pdf"
                                         << "--level";
    QTest::newRow("seven problems") << "--worksheet --problems 7 -o sheet.pdf"
                                    << "--problems";
    QTest::newRow("eleven pages") << "--worksheet --pages 11 -o sheet.pdf"
                                  << "--pages";
    QTest::newRow("a number as a word") << "--worksheet --seed many -o sheet.pdf"
                                        << "--seed";
    QTest::newRow("no output") << "--worksheet --level 2"
                               << "-o";
    QTest::newRow("an unknown option") << "--worksheet --landscape -o sheet.pdf"
                                       << "--landscape";
}

void WorksheetCommandTest::badValuesWriteNothing() {
    QFETCH(QString, arguments);
    QFETCH(QString, option);
    QTemporaryDir dir;
    const Run run = RunProgram(arguments.split(QLatin1Char(' ')), dir.path());
    QCOMPARE(run.exitCode, kExitBadOption);
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.errors.contains(option), qPrintable(run.errors));
    QVERIFY(Entries(dir.path()).isEmpty());
}

void WorksheetCommandTest::unwritableOutputNamesThePath_data() {
    QTest::addColumn<QString>("output");
    QTest::newRow("a folder that does not exist") << "missing/sheet.pdf";
    QTest::newRow("a folder that is a file") << "notes.txt/sheet.pdf";
    QTest::newRow("a folder in the file's place") << "kept";
}

void WorksheetCommandTest::unwritableOutputNamesThePath() {
    QFETCH(QString, output);
    QTemporaryDir dir;
    QFile notes(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("a teacher's notes");
    notes.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kept")));
    const QStringList before = Entries(dir.path());
    const Run run =
        RunProgram({QStringLiteral("--worksheet"), QStringLiteral("-o"), output}, dir.path());
    QCOMPARE(run.exitCode, kExitNotWritten);
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.errors.contains(output), qPrintable(run.errors));
    QCOMPARE(Entries(dir.path()), before);
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("a teacher's notes"));
}

QTEST_GUILESS_MAIN(WorksheetCommandTest)
#include "tst_worksheet_command.moc"
