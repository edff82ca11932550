/*
 * Tests the record and review-sheet commands from outside, by starting the real program in a
 * temporary folder and checking its exit status, its messages and the files it leaves. A typical
 * test fills a record through SqlPracticeRecord, lets that object close, starts the program with
 * RunProgram, then reads the result from the written file or from a record opened anew. Tests with
 * a _data function run once for each row, with a fresh Folder each time. Refusals are checked for
 * what they left untouched as well as for what they said.
 */
#include "core/WorksheetCommandLine.h"
#include "record/OpenPracticeRecord.h"
#include "record/SqlPracticeRecord.h"
#include "support/PdfTools.h"
#include "support/PracticeAttempts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The exit code stays -1 when the program did not start, crashed or ran out of time, and no real
// exit status equals that.
struct Run {
    int exitCode = -1;
    QString errors;
    QString output;
};

constexpr uid_t kNobody = 65534;

// A test's folder with the record's data folder and the files a script names inside it, open
// to a user without a root user's rights.
class Folder {
public:
    // QTemporaryDir makes a folder only its owner may enter. Qt's permission digits stand for
    // owner, user, group and others, so 0x7755 keeps full rights for the owner and lets everyone
    // else list and enter.
    Folder() {
        QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755));
        QDir().mkpath(Data());
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString Data() const { return m_dir.filePath(QStringLiteral("data")); }
    QString Root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The program as a school's script starts it: no display of any kind, in `folder`, with the
// data folder named as tests and kiosks name it, unless `environment` says otherwise.
Run RunProgram(const QStringList& arguments, const Folder& folder, bool unprivileged = false,
               const QProcessEnvironment& environment = {}) {
    // Starts from the test's own environment, then takes out what could give the program a
    // display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(variable));
    }
    env.insert(QStringLiteral("PLUMORA_DATA_DIR"), folder.Data());
    // Comes after the default data folder so that a caller's value replaces it.
    env.insert(environment);
    // An empty value is a request to leave the variable out altogether: the program then sees it
    // unset, not set to nothing.
    if (environment.contains(QStringLiteral("PLUMORA_DATA_DIR")) &&
        environment.value(QStringLiteral("PLUMORA_DATA_DIR")).isEmpty()) {
        env.remove(QStringLiteral("PLUMORA_DATA_DIR"));
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder.Root());
    // Runs in the child between fork and exec. Rights are dropped only when the tests run as root,
    // whom file permissions do not stop. The group goes first, because after setuid the process
    // may no longer change it. If either call fails the child ends with 127 and the program is
    // never started with root's rights.
    process.setChildProcessModifier([unprivileged] {
        if (unprivileged && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(127);
        }
    });
    process.start(QStringLiteral(PLUMORA_PROGRAM), arguments);
    // Two minutes at most. A crash or a timeout gives the default Run, so the exit code check of
    // the calling test fails.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

// A file that cannot be opened reads as empty bytes, so callers that compare contents need a
// further check that something was there.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 0x6444 lets every user read the file, which the runs under another user id need. A short write
// counts as failure.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           file.setPermissions(QFileDevice::Permissions(0x6444));
}

QStringList Names(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) {
        list << QString::fromStdString(name);
    }
    return list;
}

// The class's record: はると with two answers, ゆい with one, and the unnamed child with one.
void MakeClassRecord(const QString& data) {
    // The record closes when this function returns, before the program opens the same folder.
    // QVERIFY in a helper marks the test as failed but returns from the helper only.
    SqlPracticeRecord record(data);
    QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs)));
    QVERIFY(
        record.Record(MakeAttempt("はると", kSchoolDayMs + kMinuteMs, PracticeVerdict::CarryHint)));
    QVERIFY(record.Record(MakeAttempt("ゆい", kSchoolDayMs + 2 * kMinuteMs)));
    QVERIFY(record.Record(MakeAttempt(std::string(kNamelessChild), kSchoolDayMs)));
}

// The class's record with mistakes to review: はると missed finding the end (level 3) three
// times and reading a clock (level 2) once; ゆい got everything right; the unnamed child missed
// setting a clock; そら has a running review of turning lengths into minutes and no mistakes.
void MakeReviewRecord(const QString& data) {
    SqlPracticeRecord record(data);
    std::int64_t when = kSchoolDayMs;
    // Moves the clock on a minute before each answer, so no two attempts share a time and they are
    // recorded in time order.
    const auto answer = [&](const std::string& child, PracticeVerdict verdict, PracticeSkill skill,
                            int level) {
        when += kMinuteMs;
        return record.Record(MakeAttempt(child, when, verdict, skill, level));
    };
    // Three misses and three right answers of the same kind. Against the single missed clock
    // reading below, this makes finding the end はると's most missed kind.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(answer("はると", PracticeVerdict::CarryHint, PracticeSkill::FindEnd, 3));
        QVERIFY(answer("はると", PracticeVerdict::Right, PracticeSkill::FindEnd, 3));
    }
    QVERIFY(answer("はると", PracticeVerdict::MinutesHint, PracticeSkill::ReadClock, 2));
    QVERIFY(answer("ゆい", PracticeVerdict::Right, PracticeSkill::FindEnd, 3));
    QVERIFY(answer(std::string(kNamelessChild), PracticeVerdict::MinutesHint,
                   PracticeSkill::SetClock, 1));
    QVERIFY(answer("そら", PracticeVerdict::Right, PracticeSkill::ReadClock, 9));
    // そら's only answer is right, so this review, started by hand with two misses noted, is the
    // only thing a sheet for そら can be made from.
    ReviewKind lengths;
    lengths.skill = PracticeSkill::ToMinutes;
    lengths.level = 9;
    lengths.misses = 2;
    QVERIFY(record.StartReview("そら", ReviewSet{{lengths}, kReviewSize}));
}

// What printing must leave as it was: every child's reviews and answers.
QString RecordState(const QString& data) {
    // One line per child: the name, the number of reviews and the number of attempts. Comparing
    // the text before and after a run shows a child, a review or an answer added or lost.
    SqlPracticeRecord record(data);
    QString state;
    for (const std::string& child : record.Children()) {
        state += QString::fromStdString(child) + QLatin1Char(' ') +
                 QString::number(record.Reviews(child).size()) + QLatin1Char(' ') +
                 QString::number(record.Attempts(child).size()) + QLatin1Char('\n');
    }
    return state;
}

std::size_t AttemptCount(const QString& data) {
    // No child given means the attempts of all children together.
    return SqlPracticeRecord(data).Attempts(std::nullopt).size();
}

// Another classroom's export: そら with one answer.
QString OtherMachinesFile(const Folder& folder, const QString& name) {
    const QString path = folder.Path(name);
    // A second record in a folder of its own, so the exported attempt is one the class's record
    // does not have. For other.csv the folder is other-other.csv.
    SqlPracticeRecord other(folder.Path(QStringLiteral("other-") + name));
    // ExportCsvFile returns a value only when it failed, so a value here gives the empty path that
    // callers check for.
    if (!other.Record(MakeAttempt("そら", kSchoolDayMs + 5 * kMinuteMs)) ||
        other.ExportCsvFile(path.toStdString(), std::nullopt)) {
        return {};
    }
    QFile::setPermissions(path, QFileDevice::Permissions(0x6444));
    return path;
}

const QByteArray kCsvHeader =
    "machine,child,when_utc,level,skill,start_hour,start_minute,end_hour,end_minute,"
    "elapsed_hours,elapsed_minutes,answer_hour,answer_minute,verdict,seconds\r\n";
// A consistent row: starting at 3:40, 0 hours 50 minutes later is 4:30, which is also the answer
// given, hence the verdict right. Its fifteen fields follow the header's order.
const QByteArray kCsvRow =
    "m,れん,2026-12-16T09:00:00.000Z,1,find-end,3,40,4,30,0,50,4,30,right,12\r\n";

}  // namespace

// The record's commands run as a school's script runs them: the real program, a real record in
// a temporary folder, real files, and the exit status and messages a script reads.
class RecordCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exportWritesWhatThePageWrites_data();
    void exportWritesWhatThePageWrites();
    void exportRefusalsWriteNothing_data();
    void exportRefusalsWriteNothing();
    void importTakesAllFilesOrNone_data();
    void importTakesAllFilesOrNone();
    void recordThatCannotBeWrittenTakesNothing_data();
    void recordThatCannotBeWrittenTakesNothing();
    void exportFindsARenamedChildByItsFormerName();
    void classListAddsTheChildren_data();
    void classListAddsTheChildren();
    void fileIsNamedByteForByte();
    void recordIsTheWindowsWithoutTheOverride();
    void helpListsTheRecordCommands();
    void reviewSheetPrintsTheChildsReview_data();
    void reviewSheetPrintsTheChildsReview();
    void reviewSheetRefusalsWriteNothing_data();
    void reviewSheetRefusalsWriteNothing();
};

void RecordCommandTest::exportWritesWhatThePageWrites_data() {
    QTest::addColumn<QString>("childOption");
    QTest::addColumn<std::optional<std::string>>("child");
    // The number of rows expected besides the header; the four of everyone are はると's two, ゆい's one
    // and the unnamed child's one.
    QTest::addColumn<int>("attempts");
    QTest::newRow("everyone") << QString() << std::optional<std::string>() << 4;
    QTest::newRow("one child") << "はると" << std::optional<std::string>("はると") << 2;
    // The full-width spaces are part of the option but not of the child's name, so the command
    // must trim them to find ゆい.
    QTest::newRow("one child typed with full-width spaces around")
        << "　ゆい　" << std::optional<std::string>("ゆい") << 1;
    QTest::newRow("the unnamed child, a child like the others")
        << "(なまえなし)" << std::optional<std::string>(std::string(kNamelessChild)) << 1;
    QTest::newRow("the unnamed child in full-width brackets")
        << "（なまえなし）" << std::optional<std::string>(std::string(kNamelessChild)) << 1;
}

void RecordCommandTest::exportWritesWhatThePageWrites() {
    QFETCH(QString, childOption);
    QFETCH(std::optional<std::string>, child);
    QFETCH(int, attempts);
    Folder folder;
    MakeClassRecord(folder.Data());
    QStringList arguments{QStringLiteral("--export-csv"), QStringLiteral("out.csv")};
    // A null string, as in the first row, means the option is not given at all, unlike an option
    // with an empty name.
    if (!childOption.isNull()) {
        arguments << QStringLiteral("--child") << childOption;
    }
    const Run run = RunProgram(arguments, folder);
    QCOMPARE(run.exitCode, kExitWritten);
    QCOMPARE(run.errors, QString());
    // The page's export of the same record, byte for byte.
    const QString pages = folder.Path(QStringLiteral("page.csv"));
    // Opened only after the program has ended, so the two do not hold the record at the same time.
    SqlPracticeRecord record(folder.Data());
    QCOMPARE(record.ExportCsvFile(pages.toStdString(), child), std::nullopt);
    const QByteArray written = ReadAll(folder.Path(QStringLiteral("out.csv")));
    QCOMPARE(written, ReadAll(pages));
    // One line end for the header and one per attempt. This also rules out that both files were
    // missing and compared equal as empty bytes.
    QCOMPARE(written.count("\r\n"), attempts + 1);
}

// A script written before the teacher renamed a child still exports that child's answers.
void RecordCommandTest::exportFindsARenamedChildByItsFormerName() {
    Folder folder;
    MakeClassRecord(folder.Data());
    {
        SqlPracticeRecord record(folder.Data());
        QVERIFY(!record.RenameChild("はると", "はるくん").refusal);
    }
    const Run run = RunProgram({QStringLiteral("--export-csv"), QStringLiteral("out.csv"),
                                QStringLiteral("--child"), QStringLiteral("はると")},
                               folder);
    QCOMPARE(run.exitCode, kExitWritten);
    QCOMPARE(run.errors, QString());
    const QByteArray written = ReadAll(folder.Path(QStringLiteral("out.csv")));
    // The header and はると's two answers; each row carries the new name although the script asked
    // for the former one.
    QCOMPARE(written.count("\r\n"), 3);
    QCOMPARE(written.count("はるくん"), 2);
}

void RecordCommandTest::exportRefusalsWriteNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("unnamedAnswered");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::newRow("a child the record does not know")
        << QStringList{"--export-csv", "out.csv", "--child", "ぽち"} << true << kExitBadOption
        << "「ぽち」という子どもはいません";
    // Here the record holds only はると, so the unnamed child is refused like any unknown name until
    // it has answered something.
    QTest::newRow("the unnamed child before it answered anything")
        << QStringList{"--export-csv", "out.csv", "--child", "(なまえなし)"} << false
        << kExitBadOption << "「(なまえなし)」という子どもはいません";
    // The option is sound and the writing fails, so the exit code differs from that of a wrong
    // option and the message names the path.
    QTest::newRow("a folder that is not there") << QStringList{"--export-csv", "missing/out.csv"}
                                                << true << kExitNotWritten << "missing/out.csv";
    QTest::newRow("a child without the export")
        << QStringList{"--child", "はると", "--import", "out.csv"} << true << kExitBadOption
        << "--child";
    QTest::newRow("the export without a file")
        << QStringList{"--export-csv"} << true << kExitBadOption << "--export-csv";
}

void RecordCommandTest::exportRefusalsWriteNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, unnamedAnswered);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    Folder folder;
    if (unnamedAnswered) {
        MakeClassRecord(folder.Data());
    } else {
        SqlPracticeRecord record(folder.Data());
        QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs)));
    }
    const Run run = RunProgram(arguments, folder);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.errors.contains(said), qPrintable(run.errors));
    // One line and no more, so a script's log gets a single message per refusal.
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    QVERIFY(!QFileInfo::exists(folder.Path(QStringLiteral("out.csv"))));
}

void RecordCommandTest::importTakesAllFilesOrNone_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<int>("added");
    QTest::newRow("two sound files")
        << QStringList{"other.csv", "second.csv"} << kCsvHeader + kCsvRow << kExitWritten
        << QStringList{"2件の記録を読み込みました"} << 2;
    // The same file twice: its one attempt is added once and the second copy adds nothing, so the
    // count told is 1. The empty second column means second.csv is not made.
    QTest::newRow("a file the record has already")
        << QStringList{"other.csv", "other.csv"} << QByteArray() << kExitWritten
        << QStringList{"1件の記録を読み込みました"} << 1;
    QTest::newRow("a bad level on line 3 of the second file")
        << QStringList{"other.csv", "second.csv"}
        << kCsvHeader + kCsvRow + QByteArray(kCsvRow).replace(",1,find", ",0,find")
        << kExitBadOption
        << QStringList{"second.csv: 3行目の「レベル」の値が正しくありません",
                       "ほかのファイルからも何も取り込んでいません"}
        << 0;
    QTest::newRow("a spreadsheet's own file second")
        << QStringList{"other.csv", "second.csv"} << QByteArray("名前,正解\r\nれん,3\r\n")
        << kExitBadOption << QStringList{"second.csv: 1行目の列が"} << 0;
    // A header alone is refused instead of counting as an import of nothing.
    QTest::newRow("a file with no attempts")
        << QStringList{"second.csv"} << kCsvHeader << kExitBadOption
        << QStringList{"second.csv: ファイル「second.csv」には記録がありません"} << 0;
    QTest::newRow("a file that is not there")
        << QStringList{"other.csv", "none.csv"} << QByteArray() << kExitNotWritten
        << QStringList{"none.csv", "読めませんでした", "No such file"} << 0;
    // data is the record's own folder, which exists but cannot be read as a file.
    QTest::newRow("a folder for a file")
        << QStringList{"other.csv", "data"} << QByteArray() << kExitNotWritten
        << QStringList{"「data」を読めませんでした"} << 0;
}

void RecordCommandTest::importTakesAllFilesOrNone() {
    QFETCH(QStringList, files);
    QFETCH(QByteArray, second);
    QFETCH(int, exitCode);
    QFETCH(QStringList, said);
    QFETCH(int, added);
    Folder folder;
    MakeClassRecord(folder.Data());
    QVERIFY(!OtherMachinesFile(folder, QStringLiteral("other.csv")).isEmpty());
    if (!second.isEmpty()) {
        QVERIFY(WriteFile(folder.Path(QStringLiteral("second.csv")), second));
    }
    const Run run = RunProgram(QStringList{QStringLiteral("--import")} + files, folder);
    QCOMPARE(run.exitCode, exitCode);
    // Success is told on standard output and refusals on standard error; the check at the end
    // makes sure a refused import printed nothing as output.
    const QString shown = exitCode == kExitWritten ? run.output : run.errors;
    for (const QString& part : said) {
        QVERIFY2(shown.contains(part), qPrintable(shown));
    }
    // Four attempts come from MakeClassRecord. With two sound files the record ends at six, and
    // after any refusal it is still four.
    QCOMPARE(AttemptCount(folder.Data()), std::size_t(4 + added));
    if (exitCode != kExitWritten) {
        QCOMPARE(run.output, QString());
    }
}

void RecordCommandTest::recordThatCannotBeWrittenTakesNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("an import") << QStringList{"--import", "other.csv"};
    QTest::newRow("a class list") << QStringList{"--import-class-list", "list.txt"};
}

// A data folder shared read-only is read, and exported from, but nothing is taken into it.
void RecordCommandTest::recordThatCannotBeWrittenTakesNothing() {
    QFETCH(QStringList, arguments);
    Folder folder;
    MakeClassRecord(folder.Data());
    QVERIFY(!OtherMachinesFile(folder, QStringLiteral("other.csv")).isEmpty());
    QVERIFY(WriteFile(folder.Path(QStringLiteral("list.txt")), "れん\n"));
    const QString record = QDir(folder.Data()).filePath(SqlPracticeRecord::kFileName);
    // What a clean close leaves: the file alone, its log written into it.
    QVERIFY(QFile::setPermissions(folder.Data(), QFileDevice::Permissions(0x5555)));
    const QByteArray before = ReadAll(record);
    // Run without root's rights, since root could write into the folder whatever its permissions
    // say.
    const Run run = RunProgram(arguments, folder, true);
    // The export needs a place to write outside the locked data folder, open to the other user id
    // as well.
    const QString out = folder.Path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    QVERIFY(QFile::setPermissions(out, QFileDevice::Permissions(0x7777)));
    const Run exported =
        RunProgram({QStringLiteral("--export-csv"), QStringLiteral("out/out.csv")}, folder, true);
    // Unlocked before the checks, because a failing check returns at once and the temporary folder
    // could not then be removed.
    QFile::setPermissions(folder.Data(), QFileDevice::Permissions(0x7755));
    QCOMPARE(run.exitCode, kExitNotWritten);
    QVERIFY2(run.errors.contains(QStringLiteral("書き込めない")), qPrintable(run.errors));
    // Byte for byte the file from before the run, so the refused command did not write even a
    // part.
    QCOMPARE(ReadAll(record), before);
    QVERIFY2(exported.exitCode == kExitWritten, qPrintable(exported.errors));
    // The header and the four attempts of the class: a record that cannot be written can still be
    // read in full.
    QCOMPARE(ReadAll(folder.Path(QStringLiteral("out/out.csv"))).count("\r\n"), 5);
}

void RecordCommandTest::classListAddsTheChildren_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QStringList>("children");
    // The order of the children before any list; rows that are refused must leave exactly this.
    const QStringList before{"(なまえなし)", "はると", "ゆい"};
    // Two names come in and only one is new, hence one added and one known already. The listed
    // children come first in the list's order, and the rest follow in the order they had.
    QTest::newRow("a Shift_JIS list with a child the record knows")
        << QByteArray("\x82\xbb\x82\xe7\r\n\x82\xcd\x82\xe9\x82\xc6\r\n") << kExitWritten
        << "1人を加えました。1人はすでに記録にありました。"
        << QStringList{"そら", "はると", "(なまえなし)", "ゆい"};
    // The repeated name refuses the whole list, so そら, which stands there once, is not added
    // either.
    QTest::newRow("a name twice") << QByteArray("れん\nそら\nれん\n") << kExitBadOption
                                  << "1行目と3行目" << before;
    QTest::newRow("bytes of no encoding a list comes in")
        << QByteArray("\x82\xbb\xff\n") << kExitBadOption << "文字を読み取れませんでした" << before;
    QTest::newRow("no file") << QByteArray() << kExitNotWritten << "読めませんでした" << before;
}

void RecordCommandTest::classListAddsTheChildren() {
    QFETCH(QByteArray, list);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QFETCH(QStringList, children);
    Folder folder;
    MakeClassRecord(folder.Data());
    // An empty list stands for no file, so the last row names a file that does not exist.
    if (!list.isEmpty()) {
        QVERIFY(WriteFile(folder.Path(QStringLiteral("名簿.csv")), list));
    }
    const Run run =
        RunProgram({QStringLiteral("--import-class-list"), QStringLiteral("名簿.csv")}, folder);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2((exitCode == kExitWritten ? run.output : run.errors).contains(said),
             qPrintable(run.errors + run.output));
    // Compares the order as well as the names.
    QCOMPARE(Names(SqlPracticeRecord(folder.Data()).Children()), children);
}

// A file from a folder in another system's encoding is the file named, whatever the locale:
// the shell hands the bytes over as they are.
void RecordCommandTest::fileIsNamedByteForByte() {
    Folder folder;
    // Made as the shell would, by its bytes: the toolkit cannot spell the name.
    const QByteArray path = QFile::encodeName(folder.Root()) + "/pr\xe9sent\xe9.txt";
    // O_EXCL makes the call fail if the name is there already, so the file is certainly the one
    // made here.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    const QByteArray list("れん\n");
    QCOMPARE(::write(fd, list.constData(), list.size()), list.size());
    ::close(fd);
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PLUMORA_DATA_DIR"), folder.Data());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    shell.setProcessEnvironment(env);
    shell.setWorkingDirectory(folder.Root());
    // The shell builds the name because a QString argument could not carry these bytes unchanged.
    // The word after the script becomes $0, here the program's path, and octal 351 in printf is
    // the byte e9 used above. With exec the program takes the shell's place, so its exit code is
    // the one read below.
    shell.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("exec \"$0\" --import-class-list \"$(printf 'pr\\351sent\\351.txt')\""),
         QStringLiteral(PLUMORA_PROGRAM)});
    QVERIFY(shell.waitForFinished(120000));
    QVERIFY2(shell.exitCode() == kExitWritten, shell.readAllStandardError().constData());
    QCOMPARE(Names(SqlPracticeRecord(folder.Data()).Children()), QStringList{"れん"});
}

// Without the override, the command keeps the record where the window keeps it.
void RecordCommandTest::recordIsTheWindowsWithoutTheOverride() {
    Folder folder;
    QVERIFY(WriteFile(folder.Path(QStringLiteral("list.txt")), "れん\n"));
    const QString home = folder.Path(QStringLiteral("xdg"));
    QProcessEnvironment env;
    env.insert(QStringLiteral("XDG_DATA_HOME"), home);
    // The empty value makes RunProgram leave the variable out; without it the default data folder
    // would still apply.
    env.insert(QStringLiteral("PLUMORA_DATA_DIR"), QString());
    const Run run = RunProgram({QStringLiteral("--import-class-list"), QStringLiteral("list.txt")},
                               folder, false, env);
    QCOMPARE(run.exitCode, kExitWritten);
    // The window's folder, as its start finds it: the program's name, the desktop's data place.
    qputenv("XDG_DATA_HOME", home.toLocal8Bit());
    qunsetenv("PLUMORA_DATA_DIR");
    const QString previousName = QCoreApplication::applicationName();
    // The folder depends on the application's name, and this test runs under its own, so it
    // borrows the program's for one call and puts its own back before any check can return.
    QCoreApplication::setApplicationName(QFileInfo(QStringLiteral(PLUMORA_PROGRAM)).fileName());
    const QString windowsFolder = PracticeRecordFolder();
    QCoreApplication::setApplicationName(previousName);
    // Checked before the record is opened, so the test does not open one outside its temporary
    // folder.
    QVERIFY2(windowsFolder.startsWith(home), qPrintable(windowsFolder));
    QCOMPARE(Names(SqlPracticeRecord(windowsFolder).Children()), QStringList{"れん"});
    // The data folder of the tests got no record, so the command really used the other place.
    QVERIFY(!QFileInfo::exists(folder.Data() + QStringLiteral("/") + SqlPracticeRecord::kFileName));
}

void RecordCommandTest::helpListsTheRecordCommands() {
    Folder folder;
    const Run run = RunProgram({QStringLiteral("--help")}, folder);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output, QString::fromStdString(CommandLineUsage()));
    // The comparison above follows every change to the usage text, so the options, the exit codes
    // and the example a reader needs are looked for separately.
    for (const char* shown :
         {"--export-csv ファイル.csv [--child 名前]", "(なまえなし)",
          "--import ファイル.csv [ファイル.csv ...]", "--import-class-list 名簿.csv", "Shift_JIS",
          "終了コード", "--review 名前", "--worksheet --review はると -o review.pdf"}) {
        QVERIFY2(run.output.contains(QString::fromUtf8(shown)), shown);
    }
}

void RecordCommandTest::reviewSheetPrintsTheChildsReview_data() {
    QTest::addColumn<QString>("child");
    QTest::addColumn<QStringList>("instructions");
    // An empty name means the sheet should show none, and the check for it is skipped.
    QTest::addColumn<QString>("nameShown");
    QTest::newRow("a child's mistakes, the most missed kind first")
        << "はると" << QStringList{"おわりの時こくをかこう。", "とけいをよもう。"} << "はると";
    QTest::newRow("the unnamed child, a child like the others, with a line to write on")
        << "(なまえなし)" << QStringList{"はりをかこう。"} << QString();
    QTest::newRow("the unnamed child in full-width brackets")
        << "（なまえなし）" << QStringList{"はりをかこう。"} << QString();
    QTest::newRow("a running review, though the child made no mistakes")
        << "そら" << QStringList{"なん分になおそう。"} << "そら";
}

// The sheet of a child's review, from the record the window opens: its instructions and the
// child's name, the same problems for the same number, and the record as it was.
void RecordCommandTest::reviewSheetPrintsTheChildsReview() {
    QFETCH(QString, child);
    QFETCH(QStringList, instructions);
    QFETCH(QString, nameShown);
    Folder folder;
    MakeReviewRecord(folder.Data());
    const QString before = RecordState(folder.Data());
    QStringList first;
    // Printed twice from the same record with the same seed, to show that the number alone decides
    // the problems.
    for (const QString& output : {QStringLiteral("review.pdf"), QStringLiteral("again.pdf")}) {
        const Run run = RunProgram(
            {QStringLiteral("--worksheet"), QStringLiteral("--review"), child,
             QStringLiteral("--seed"), QStringLiteral("41"), QStringLiteral("-o"), output},
            folder);
        QCOMPARE(run.exitCode, kExitWritten);
        QCOMPARE(run.errors, QString());
        const QString pdf = folder.Path(output);
        QCOMPARE(PdfPageCount(pdf), 2);
        const QString problems = Squeezed(PdfPageText(pdf, 1));
        QVERIFY2(problems.contains(QStringLiteral("とけいのふくしゅう")), qPrintable(problems));
        for (const QString& instruction : instructions) {
            QVERIFY2(problems.contains(instruction), qPrintable(instruction));
        }
        if (!nameShown.isEmpty()) {
            QVERIFY2(problems.contains(QStringLiteral("なまえ") + nameShown), qPrintable(problems));
        }
        QVERIFY(!problems.contains(QStringLiteral("なまえなし")));
        const QStringList pages{PdfPageText(pdf, 1), PdfPageText(pdf, 2)};
        // The first run's text is kept and the second's compared with it. Text is compared instead
        // of file bytes, so only what the pages say has to agree.
        if (first.isEmpty()) {
            first = pages;
        } else {
            QCOMPARE(pages, first);
        }
    }
    // Two sheets later the numbers of reviews and answers are the same, also for そら, whose review
    // is still running.
    QCOMPARE(RecordState(folder.Data()), before);
}

void RecordCommandTest::reviewSheetRefusalsWriteNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::newRow("a child the record does not know")
        << QStringList{"--worksheet", "--review", "ぽち", "-o", "review.pdf"}
        << "「ぽち」という子どもはいません";
    // ゆい is known to the record but has only a right answer, so the message differs from the one
    // for an unknown child.
    QTest::newRow("a child with no mistakes")
        << QStringList{"--worksheet", "--review", "ゆい", "-o", "review.pdf"}
        << "「ゆい」の記録には、ふくしゅうにするまちがいがありません";
    // The two options are refused together even though はると has mistakes to review, and the message
    // names the one that does not fit.
    QTest::newRow("a review and a level")
        << QStringList{"--worksheet", "--review", "はると", "--level", "3", "-o", "review.pdf"}
        << "--level";
}

void RecordCommandTest::reviewSheetRefusalsWriteNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    Folder folder;
    MakeReviewRecord(folder.Data());
    const QString before = RecordState(folder.Data());
    const Run run = RunProgram(arguments, folder);
    QCOMPARE(run.exitCode, kExitBadOption);
    QVERIFY2(run.errors.contains(said), qPrintable(run.errors));
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    // The refusal goes to standard error alone, so a script reading the output gets nothing it
    // could take for a result.
    QCOMPARE(run.output, QString());
    QVERIFY(!QFileInfo::exists(folder.Path(QStringLiteral("review.pdf"))));
    QCOMPARE(RecordState(folder.Data()), before);
}

// Runs the tests with a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(RecordCommandTest)
#include "tst_record_command.moc"
