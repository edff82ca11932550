/*
 * Runs the built program as a child process, the way a script would, and judges it from outside:
 * by its exit code, its two output streams and the files it leaves behind. The tests share no
 * state. Every row gets its own temporary folder, which serves as the working directory and also
 * holds the program's data folder, so a check of the folder's entries catches stray data as well
 * as stray sheets. The `_data` slots supply command lines or file names, RunProgram carries them
 * out, and the matching test compares the result.
 */
#include "core/WorksheetCommandLine.h"
#include "support/FileSizeLimit.h"
#include "support/PdfTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Must match the program's own wording, as the full disk test looks for it in the error output.
constexpr const char* kFullDisk = "空き容量が足りません。";

// The default exit code of -1 marks a run that did not end normally. A normal exit gives 0 to 255,
// so it cannot be mistaken for one.
struct Run {
    int exitCode = -1;
    QString errors;
    QString output;
};

// How the program is started beyond its arguments: on a disk that is full past `fileSizeLimit`
// bytes of a file; as a user without a root user's rights, for whom a locked folder is locked;
// through another program, such as a shell, that starts it.
struct Start {
    // Unset leaves the inherited limit alone. Zero is a real limit, on which not one byte can be
    // written, so it could not double as "no limit".
    std::optional<rlim_t> fileSizeLimit;
    bool unprivileged = false;
    QString program = QStringLiteral(PLUMORA_PROGRAM);
};

constexpr uid_t kNobody = 65534;

// The program as a teacher's script on a school server starts it: no display of any kind.
Run RunProgram(const QStringList& arguments, const QString& folder, const Start& start = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a value inherited from the test run, such as offscreen, would let
    // a program that wrongly needs a display start without one.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(variable));
    }
    // Whatever the program keeps stays in the test's folder, out of the user's data folder.
    env.insert(QStringLiteral("PLUMORA_DATA_DIR"), QDir(folder).filePath(QStringLiteral("data")));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    // Runs in the child between fork and exec, so the limit and the change of user touch the
    // program and not the test.
    process.setChildProcessModifier([start] {
        if (start.fileSizeLimit) {
            LimitFileSize(*start.fileSizeLimit);
        }
        // The group changes first, because after setuid the process no longer has the right to
        // change it. An ordinary user has nothing to drop, since permissions already bind them. If
        // either call fails the child ends here, as going on with root's rights would make a
        // locked folder writable.
        if (start.unprivileged && geteuid() == 0 &&
            (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(127);
        }
    });
    process.start(start.program, arguments);
    // Covers a program that could not be started, one still running after two minutes and one that
    // crashed. All three give the default Run, whose -1 fails the caller's exit code check.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

QStringList Entries(const QString& folder) {
    // Hidden entries are included so that a leftover temporary file with a leading dot is noticed.
    // The list comes sorted by name, so two listings can be compared directly.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The names in `folder` as the system holds them, bytes and all.
QList<QByteArray> RawEntries(const QString& folder) {
    QList<QByteArray> names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    while (dirent* entry = dir ? readdir(dir) : nullptr) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") {
            names << name;
        }
    }
    if (dir) {
        closedir(dir);
    }
    return names;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so compare the result only with text that is
    // not empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Qt Test calls the private slots in order and pairs each test with the `_data` slot of the same
// name, running the test once per row. Renaming one of a pair means renaming the other.
class WorksheetCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void goodValuesWriteTheSheet_data();
    void goodValuesWriteTheSheet();
    void badValuesWriteNothing_data();
    void badValuesWriteNothing();
    void unwritableOutputNamesThePath_data();
    void unwritableOutputNamesThePath();
    void fullDiskKeepsTheOldSheet_data();
    void fullDiskKeepsTheOldSheet();
    void outputIsNamedByteForByte_data();
    void outputIsNamedByteForByte();
    void helpPrintsTheUsageWithoutADisplay_data();
    void helpPrintsTheUsageWithoutADisplay();
};

void WorksheetCommandTest::goodValuesWriteTheSheet_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("heading");
    // Two pages of problems and two of answers make the four expected.
    QTest::newRow("the teacher's example: level 3, 8 problems, 2 pages, number 41")
        << "--worksheet --level 3 --problems 8 --pages 2 --seed 41 -o sheet.pdf" << 4
        << "とけいのれんしゅうレベル3";
    QTest::newRow("level 5, 12 problems, no answers")
        << "--worksheet --level 5 --problems 12 --no-answers -o sheet.pdf" << 1
        << "とけいのれんしゅうレベル5";
    // With no other option given, the expected sheet is level 1 with one page of problems and one
    // of answers. The output also comes before --worksheet here, so the order of options is tested
    // too.
    QTest::newRow("only the output")
        << "-o sheet.pdf --worksheet" << 2 << "とけいのれんしゅうレベル1";
}

void WorksheetCommandTest::goodValuesWriteTheSheet() {
    QFETCH(QString, arguments);
    QFETCH(int, pages);
    QFETCH(QString, heading);
    QTemporaryDir dir;
    // The split is at single spaces, so a row's argument cannot contain a space, and two spaces in
    // a row would pass an empty argument.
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
    // The numeric rows lie just outside what the help text states: 12 for levels 1 to 11, 7 for
    // counts of 6, 8 or 12, and 11 for 1 to 10 pages.
    QTest::newRow("level past the last") << "--worksheet --level 12 -o sheet.pdf"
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
    // One newline means one line of error, so a script can log it as a single message.
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.errors.contains(option), qPrintable(run.errors));
    QVERIFY(Entries(dir.path()).isEmpty());
}

void WorksheetCommandTest::unwritableOutputNamesThePath_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that does not exist") << "missing/sheet.pdf"
                                                  << "保存先のフォルダーが見つかりません。";
    QTest::newRow("a folder that is a file") << "notes.txt/sheet.pdf"
                                             << "保存先のフォルダーが見つかりません。";
    QTest::newRow("a folder in the file's place") << "kept"
                                                  << "同じ名前のフォルダーがあります。";
    QTest::newRow("a folder that may not be written") << "locked/sheet.pdf"
                                                      << "この場所に書き込む権限がありません。";
}

void WorksheetCommandTest::unwritableOutputNamesThePath() {
    QFETCH(QString, output);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QFile notes(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("a teacher's notes");
    notes.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kept")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    // No write bit for anyone. The owner bits bind an ordinary user running the tests, the others
    // bind kNobody when the tests run as root.
    const QFile::Permissions readOnly =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")), readOnly));
    // QTemporaryDir makes a folder only its owner can enter. Without these bits kNobody could not
    // reach the paths below it, and the rows would fail for the wrong reason.
    QVERIFY(QFile::setPermissions(
        dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther));
    // Taken after the set-up and before the run, so any entry added or removed later is the
    // program's doing.
    const QStringList before = Entries(dir.path());
    Start start;
    start.unprivileged = true;
    const Run run = RunProgram({QStringLiteral("--worksheet"), QStringLiteral("-o"), output},
                               dir.path(), start);
    QCOMPARE(run.exitCode, kExitNotWritten);
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.errors.contains(output), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(reason), qPrintable(run.errors));
    QCOMPARE(Entries(dir.path()), before);
    QVERIFY(QDir(dir.filePath(QStringLiteral("locked"))).isEmpty());
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("a teacher's notes"));
}

void WorksheetCommandTest::fullDiskKeepsTheOldSheet_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("minus");
    // The room on the disk: `percent` of the new file, less `minus` bytes.
    QTest::newRow("no room at all") << 0 << 0;
    QTest::newRow("room for half the file") << 50 << 0;
    QTest::newRow("room for all but its last byte") << 100 << 1;
}

// The disk fills while the sheet is written: the old sheet stays, and the script is told which
// file and why.
void WorksheetCommandTest::fullDiskKeepsTheOldSheet() {
    QFETCH(int, percent);
    QFETCH(int, minus);
    QTemporaryDir dir;
    const QStringList arguments =
        QStringLiteral("--worksheet --level 3 --pages 2 --seed 41 -o sheet.pdf")
            .split(QLatin1Char(' '));
    // This run only measures the sheet. The second uses the same arguments, seed included, so that
    // the limit fits the file it tries to write.
    QCOMPARE(RunProgram(arguments, dir.path()).exitCode, 0);
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    const qint64 size = QFileInfo(path).size();
    QVERIFY(size > 1000);
    QFile old(path);
    // The new sheet is replaced by text that cannot be taken for a PDF, so a survivor is told
    // apart from a rewritten sheet.
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("a teacher's old sheet");
    old.close();

    Start start;
    // For a sheet of 20000 bytes the rows give 0, 10000 and 19999. The value must not drop below
    // zero, since rlim_t is unsigned and would wrap to a huge limit.
    start.fileSizeLimit = static_cast<rlim_t>(size * percent / 100 - minus);
    const Run run = RunProgram(arguments, dir.path(), start);
    QCOMPARE(run.exitCode, kExitNotWritten);
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.errors.contains(QStringLiteral("sheet.pdf")), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(QString::fromUtf8(kFullDisk)), qPrintable(run.errors));
    QCOMPARE(ReadAll(path), QByteArray("a teacher's old sheet"));
    // The exact list also rules out a half-written temporary file beside the old sheet.
    QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("sheet.pdf")});
}

void WorksheetCommandTest::outputIsNamedByteForByte_data() {
    QTest::addColumn<QByteArray>("name");
    // A hex escape takes in every hex digit that follows, so the character after one must not be 0
    // to 9 or a to f.
    QTest::newRow("Latin-1") << QByteArray("pr\xe9sent\xe9.pdf");
    QTest::newRow("EUC-JP") << QByteArray("\xa4\xc8\xa4\xb1\xa4\xa4.pdf");
    QTest::newRow("UTF-8") << QByteArray("\xe3\x81\xa8\xe3\x81\x91\xe3\x81\x84.pdf");
}

// A name in the encoding of a folder from another system is the name written, whatever the
// locale: the shell hands the bytes over as they are.
void WorksheetCommandTest::outputIsNamedByteForByte() {
    QFETCH(QByteArray, name);
    QTemporaryDir dir;
    QString octal;
    for (const char byte : name) {
        // Byte 0xe9 becomes \351. The cast keeps a signed char from turning negative, and the
        // padding to three digits stops printf from reading a following digit into the escape.
        octal +=
            QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QLatin1Char('0'));
    }
    // The script itself is plain ASCII, so no conversion on the way to the shell can alter the
    // name; printf makes the bytes there. The argument after the script becomes $0, which spares
    // quoting the program's path, and exec makes the exit code the program's own.
    const Run run = RunProgram(
        {QStringLiteral("-c"),
         QStringLiteral("exec \"$0\" --worksheet --seed 5 -o \"$(printf '%1')\"").arg(octal),
         QStringLiteral(PLUMORA_PROGRAM)},
        dir.path(), Start{std::nullopt, false, QStringLiteral("/bin/sh")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errors, QString());
    QCOMPARE(RawEntries(dir.path()), QList<QByteArray>{name});
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    // The system call takes the raw bytes, where QFileInfo would need the name as a QString.
    struct stat written {};
    QCOMPARE(stat(path.constData(), &written), 0);
    QVERIFY(written.st_size > 1000);
    // A name the toolkit cannot spell is one it cannot remove either.
    QCOMPARE(unlink(path.constData()), 0);
}

void WorksheetCommandTest::helpPrintsTheUsageWithoutADisplay_data() {
    QTest::addColumn<QString>("arguments");
    QTest::newRow("--help") << "--help";
    QTest::newRow("-h") << "-h";
    QTest::newRow("--worksheet --help") << "--worksheet --help";
    // This row names a valid output file, so the empty folder at the end shows that help takes
    // precedence over writing.
    QTest::newRow("help among a worksheet's options") << "--worksheet --level 3 --help -o x.pdf";
}

// Help is printed and nothing else happens: no window (there is no display to open one on),
// no file.
void WorksheetCommandTest::helpPrintsTheUsageWithoutADisplay() {
    QFETCH(QString, arguments);
    QTemporaryDir dir;
    const Run run = RunProgram(arguments.split(QLatin1Char(' ')), dir.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.output, QString::fromStdString(CommandLineUsage()));
    // The comparison above would still pass if an option were missing from CommandLineUsage
    // itself, so the options, ranges and example are listed here as well.
    for (const char* shown :
         {"--worksheet", "--level N", "1〜11", "--problems N", "6、8、12", "--pages N", "1〜10",
          "--seed N", "0〜4294967295", "--no-answers", "--no-name", "-o ファイル", "--help",
          "plumora --worksheet --level 3 --problems 8 --pages 2 --seed 41 -o とけい.pdf"}) {
        QVERIFY2(run.output.contains(QString::fromUtf8(shown)), shown);
    }
    QVERIFY(Entries(dir.path()).isEmpty());
}

// Creates a QCoreApplication, so the test too runs without a display.
QTEST_GUILESS_MAIN(WorksheetCommandTest)
#include "tst_worksheet_command.moc"
