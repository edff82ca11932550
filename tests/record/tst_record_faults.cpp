/*
 * Runs SqlPracticeRecord against damaged, newer, unwritable, contended and abruptly abandoned
 * record files, and checks what it reports and what is left on disk. Each test works in its own
 * temporary folder, filled by MakeRecord, Damaged or a raw database connection. The record is then
 * opened in the test itself or in a helper process, which can be limited or killed without
 * touching the test. Results come back as the start state, the return values, the notices and the
 * helper's printed lines. Where a file must survive, its bytes are read after the setup has closed
 * it and before the record under test opens it, then compared at the end.
 */
#include "core/PracticeCsv.h"
#include "record/NormalizedChildName.h"
#include "record/SqlPracticeRecord.h"
#include "support/PracticeAttempts.h"
#include "RecordTestSupport.h"

#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <future>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

// Shared by the writers and the final checks: it is the count handed to each helper or thread, and
// also the number of rows expected back for each child.
constexpr int kRowsPerWriter = 300;

// A record with a few attempts in it, closed again: its file as the program leaves it.
void MakeRecord(const QString& folder, int attempts) {
    // The record lives only as long as this function, so its connection is closed before a caller
    // reads, damages or locks the file.
    SqlPracticeRecord record(folder);
    for (int i = 0; i < attempts; ++i) {
        // Attempts are a minute apart so that no two share a time: with three attempts they fall
        // at the start, one minute later and two minutes later.
        record.Record(MakeAttempt("はると", kSchoolDayMs + i * kMinuteMs));
    }
}

// The ways a record file can be unusable, from bytes that were never a database to a sound
// database holding someone else's tables. Each value is a case in Damaged and a row in
// unreadableFileIsSetAside_data.
enum class Damage { TextFile, HeaderOverwritten, PagesOverwritten, AnotherProgramsDatabase };

// Leaves in `folder` a record file that is no sound record.
void Damaged(const QString& folder, Damage damage) {
    // The two cases that write directly need the folder to exist, since neither goes through
    // MakeRecord.
    QDir().mkpath(folder);
    const QString path = RecordPath(folder);
    switch (damage) {
        case Damage::TextFile:
            WriteFile(path, "これは記録ではありません。\n");
            break;
        case Damage::HeaderOverwritten: {
            MakeRecord(folder, 3);
            QByteArray bytes = FileBytes(path);
            // A SQLite file starts with a 16-byte signature. Replacing just those bytes, length
            // for length, leaves the rest of the record in place but makes it unrecognisable as a
            // database.
            bytes.replace(0, 16, QByteArray(16, 'x'));
            WriteFile(path, bytes);
            break;
        }
        case Damage::PagesOverwritten: {
            // Many attempts are needed here so that the file grows past its first page; a very
            // short file would leave the loop below little or nothing to overwrite.
            MakeRecord(folder, 300);
            QByteArray bytes = FileBytes(path);
            const int pageSize = 4096;
            // Starts at byte 4096, so the first page with the signature stays intact and the
            // damage shows only further in. It stops at byte 24576 or at the end of the file,
            // whichever comes first, which covers at most five pages.
            for (int i = pageSize; i < bytes.size() && i < 6 * pageSize; ++i) {
                // The cast keeps the low byte, so the filler changes from byte to byte: 4096 gives
                // 0x5A and 4097 gives 0x5B.
                bytes[i] = static_cast<char>(0x5A ^ i);
            }
            WriteFile(path, bytes);
            break;
        }
        case Damage::AnotherProgramsDatabase: {
            // This file is a valid SQLite database, so opening it raises no error by itself; only
            // its contents show that it is not a practice record.
            RawDatabase raw(path);
            raw.Exec(QStringLiteral("CREATE TABLE scores (name TEXT, score INTEGER)"));
            raw.Exec(QStringLiteral("INSERT INTO scores VALUES ('はると', 3)"));
            break;
        }
    }
}

// Undoes a folder's read-only mode when the test ends, so that its temporary folder goes.
class ReadOnlyFolder {
public:
    // Keeps its own copy of the path, because the destructor needs it again. Mode 0555 lets
    // everyone list and enter the folder but nobody create, rename or delete in it. Root is not
    // bound by such modes, which is why the tests using this class run their helper with
    // --unprivileged.
    explicit ReadOnlyFolder(const QString& path) : m_path(path.toLocal8Bit()) {
        chmod(m_path.constData(), 0555);
    }
    ~ReadOnlyFolder() { chmod(m_path.constData(), 0755); }
    // A copy would give the write permission back when it was destroyed, while the first object
    // still counted on the folder being read-only.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QByteArray m_path;
};

}  // namespace

// Lets the two enums travel through QTest::addColumn and QFETCH, which carry values as meta types.
// The macro has to stand outside the unnamed namespace and ahead of the first use in a data
// function.
Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(SqlPracticeRecord::Start)

// The record's faults against real files and real processes: whatever happens to the file,
// practice goes on, an adult is told once, and nothing the user had is lost.
class RecordFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row, so the names must stay in step.
    void unreadableFileIsSetAside_data();
    void unreadableFileIsSetAside();
    void newerFileIsLeftAsItIs();
    void unwritablePlaceRecordsNothing_data();
    void unwritablePlaceRecordsNothing();
    void recordThatCannotBeWrittenIsRead_data();
    void recordThatCannotBeWrittenIsRead();
    void fullDiskWhilePractisingLosesOnlyTheUnsaved();
    void failedExportKeepsTheOldFile_data();
    void failedExportKeepsTheOldFile();
    void twoWritersKeepEveryRow_data();
    void twoWritersKeepEveryRow();
    void startingWhileAnotherWritesTheNewFileWaits();
    void killedRightAfterRecordingKeepsTheRow();
};

void RecordFaultsTest::unreadableFileIsSetAside_data() {
    QTest::addColumn<Damage>("damage");
    QTest::newRow("a text file") << Damage::TextFile;
    QTest::newRow("a record with its header overwritten") << Damage::HeaderOverwritten;
    QTest::newRow("a record with pages overwritten") << Damage::PagesOverwritten;
    QTest::newRow("another program's database") << Damage::AnotherProgramsDatabase;
}

void RecordFaultsTest::unreadableFileIsSetAside() {
    QFETCH(Damage, damage);
    QTemporaryDir dir;
    Damaged(dir.path(), damage);
    // Read before any record opens the folder, because opening moves this file away and puts a new
    // one in its place.
    const QByteArray original = FileBytes(RecordPath(dir.path()));
    QVERIFY(!original.isEmpty());
    {
        SqlPracticeRecord record(dir.path());
        QCOMPARE(record.StartState(), SqlPracticeRecord::Start::SetAside);
        const QString aside = record.AsidePath();
        // The file set aside stays in the same folder, with its bytes unchanged, so whatever can
        // still be rescued from it is there to find.
        QCOMPARE(QFileInfo(aside).dir(), QDir(dir.path()));
        QVERIFY2(QFileInfo(aside).fileName().contains(QStringLiteral("-unreadable-")),
                 qPrintable(aside));
        QCOMPARE(FileBytes(aside), original);
        const QStringList notices = TakeNotices(record);
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.front().contains(QFileInfo(aside).fileName()),
                 qPrintable(notices.front()));
        QVERIFY(record.IsRecording());
        QVERIFY(record.Record(MakeAttempt("ゆい", kSchoolDayMs)));
    }
    // The second opening finds the fresh file, so it is an ordinary start with no notice. One
    // attempt is expected even where the damaged record held 3 or 300, since nothing is carried
    // over from the file set aside.
    SqlPracticeRecord reopened(dir.path());
    QCOMPARE(reopened.StartState(), SqlPracticeRecord::Start::Opened);
    QCOMPARE(TakeNotices(reopened), QStringList());
    QCOMPARE(reopened.Attempts(std::nullopt).size(), std::size_t(1));
}

void RecordFaultsTest::newerFileIsLeftAsItIs() {
    QTemporaryDir dir;
    MakeRecord(dir.path(), 2);
    const QString path = RecordPath(dir.path());
    {
        RawDatabase raw(path);
        // SQLite keeps user_version inside the file, so this makes a sound record claim a version
        // far above the program's own. The block closes the connection before the bytes are read.
        QVERIFY(raw.Exec(QStringLiteral("PRAGMA user_version = 99")));
    }
    const QByteArray before = FileBytes(path);
    {
        SqlPracticeRecord record(dir.path());
        QCOMPARE(record.StartState(), SqlPracticeRecord::Start::NewerFile);
        QVERIFY(!record.IsRecording());
        // The time lies 100 minutes after the first attempt, well clear of the two already there,
        // so the refusal cannot be put down to a duplicate.
        QVERIFY(!record.Record(MakeAttempt("はると", kSchoolDayMs + kMinuteMs * 100)));
        QVERIFY(!record.SetLevel("はると", 3));
        // A name is still a child's for this run, normalized, though nothing keeps it.
        const auto added = record.AddChild("ゆい\u3000");
        QVERIFY(std::holds_alternative<PracticeRecord::AddedChild>(added));
        QCOMPARE(std::get<PracticeRecord::AddedChild>(added).name, std::string("ゆい"));
        QVERIFY(record.Children().empty());
        const QStringList notices = TakeNotices(record);
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.front().contains(QStringLiteral("新しい版")), qPrintable(notices.front()));
    }
    // Compared only after the record is closed, so that anything written on closing would show up
    // too.
    QCOMPARE(FileBytes(path), before);
    QVERIFY(QDir(dir.path())
                .entryList(QStringList{QStringLiteral("*-unreadable-*")}, QDir::Files)
                .isEmpty());
}

void RecordFaultsTest::unwritablePlaceRecordsNothing_data() {
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<bool>("recordThere");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<SqlPracticeRecord::Start>("start");
    using Start = SqlPracticeRecord::Start;
    // The same read-only folder gives two different starts: Unwritable when there is nothing to
    // read, ReadOnly when a record is already there.
    QTest::newRow("a read-only folder")
        << true << false << QStringList{"--unprivileged"} << Start::Unwritable;
    // Read, though: see recordThatCannotBeWrittenIsRead.
    QTest::newRow("a read-only folder with a record in it")
        << true << true << QStringList{"--unprivileged"} << Start::ReadOnly;
    QTest::newRow("a full disk at the start")
        << false << false << QStringList{"--file-size-limit", "0"} << Start::Unwritable;
    // Not even a copy to read can be made.
    QTest::newRow("a full disk at the start with a record there")
        << false << true << QStringList{"--file-size-limit", "0"} << Start::Unwritable;
}

void RecordFaultsTest::unwritablePlaceRecordsNothing() {
    QFETCH(bool, readOnlyFolder);
    QFETCH(bool, recordThere);
    QFETCH(QStringList, options);
    QFETCH(SqlPracticeRecord::Start, start);
    QTemporaryDir dir;
    // Open to all, so that an unprivileged helper reaches the folder inside.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
    const QString folder = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    if (recordThere) {
        MakeRecord(folder, 2);
    }
    // Both snapshots are taken after MakeRecord has closed its file and before the folder is
    // locked.
    const QStringList before = QDir(folder).entryList(QDir::Files);
    const QByteArray recordBefore = FileBytes(RecordPath(folder));
    // Declared after the temporary folder, so it is destroyed first. A failing check returns from
    // the test at once, and the folder is still writable again by the time it has to be removed.
    std::optional<ReadOnlyFolder> readOnly;
    if (readOnlyFolder) {
        readOnly.emplace(folder);
    }
    const QStringList lines = RunHelper(options + QStringList{folder, "record", "はると", "2"});
    // The helper prints the start state as its enum number. Using value(0) instead of at(0) gives
    // an empty string if the helper printed nothing, so the check fails with a message instead of
    // stopping the program.
    QCOMPARE(lines.value(0), QStringLiteral("start %1 recording 0").arg(int(start)));
    QCOMPARE(lines.mid(1, 2), (QStringList{"record 0", "record 0"}));
    // One start line, two refused attempts and one notice make four; two failures must not bring
    // two notices. The size is checked before at(3) is used.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(3).startsWith(QStringLiteral("notice: ")) &&
                 lines.at(3).contains(QStringLiteral("記録はしていません")),
             qPrintable(lines.at(3)));
    readOnly.reset();
    QCOMPARE(FileBytes(RecordPath(folder)), recordBefore);
    // What SQLite may leave beside it holds nothing; nothing was set aside.
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        QVERIFY2(before.contains(file.fileName()) || file.size() == 0, qPrintable(file.fileName()));
    }
}

void RecordFaultsTest::recordThatCannotBeWrittenIsRead_data() {
    QTest::addColumn<bool>("secondVersion");
    // No row sets both flags: the read-only file is tried with a record of the current version.
    QTest::addColumn<bool>("fileReadOnly");  // else the folder
    QTest::newRow("a read-only folder") << false << false;
    QTest::newRow("a read-only folder with a file of the version before") << true << false;
    QTest::newRow("a read-only file") << false << true;
}

// A record where nothing can be written (a folder shared read-only, a file the teacher may not
// change) is read, as it is, for the teacher's page and exports; nothing is recorded or read
// in, and nothing of the folder changes, not even the files SQLite keeps beside a record.
void RecordFaultsTest::recordThatCannotBeWrittenIsRead() {
    QFETCH(bool, secondVersion);
    QFETCH(bool, fileReadOnly);
    QTemporaryDir dir;
    // Open to all, so that an unprivileged helper reaches the folders inside.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
    const QString folder = dir.filePath(QStringLiteral("data"));
    if (secondVersion) {
        MakeSecondVersionFile(folder);
    } else {
        MakeRecord(folder, 2);
    }
    // The export goes beside the data folder and not into it, because that folder may be
    // read-only.
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    // Each hex digit is one class of user, and 7 is read, write and enter together, so the helper
    // can write here whichever user it runs as.
    QVERIFY(QFile::setPermissions(out, QFile::Permissions(0x7777)));
    const QStringList before = QDir(folder).entryList(QDir::Files);
    const QByteArray recordBefore = FileBytes(RecordPath(folder));
    std::optional<ReadOnlyFolder> readOnly;
    if (fileReadOnly) {
        // In this row only the record file loses its write permission; the folder keeps its mode.
        QVERIFY(QFile::setPermissions(RecordPath(folder), QFile::ReadOwner | QFile::ReadOther));
    } else {
        readOnly.emplace(folder);
    }
    const QString csv = QDir(out).filePath(QStringLiteral("class.csv"));
    const QStringList lines = RunHelper({"--unprivileged", folder, "read", csv});
    // The helper's lines come in a fixed order: start, children, attempts, export, import, notice.
    // That makes the six counted below.
    QCOMPARE(
        lines.mid(0, 4),
        (QStringList{
            QStringLiteral("start %1 recording 0").arg(int(SqlPracticeRecord::Start::ReadOnly)),
            "children はると", "attempts 2", "export ok"}));
    QVERIFY2(lines.value(4).startsWith(QStringLiteral("import: ")) &&
                 lines.value(4).contains(QStringLiteral("読み込むことはできません")),
             qPrintable(lines.value(4)));
    QCOMPARE(lines.size(), 6);
    QVERIFY2(lines.at(5).contains(QStringLiteral("見ることと書き出すことができます")),
             qPrintable(lines.at(5)));
    // Reading the export back shows that it is complete and well formed, not merely that the
    // helper said ok.
    const CsvParse exported =
        ParseAttemptsCsv(FileBytes(csv).toStdString(), &CompatibilityComposed);
    QVERIFY(!exported.refusal);
    QCOMPARE(exported.attempts.size(), std::size_t(2));
    readOnly.reset();
    QCOMPARE(QDir(folder).entryList(QDir::Files), before);
    QCOMPARE(FileBytes(RecordPath(folder)), recordBefore);
}

// The attempts kept before the disk filled stay; those that found it full are not there and
// were said to have failed, once; and the file is still a sound record afterwards.
void RecordFaultsTest::fullDiskWhilePractisingLosesOnlyTheUnsaved() {
    QTemporaryDir dir;
    MakeRecord(dir.path(), 5);
    // The limit starts only after the record is open, so the start line still says recording 1 and
    // the failures come from the attempts themselves.
    const QStringList lines = RunHelper(
        {"--file-size-limit", "0", "--limit-after-open", dir.path(), "record", "ゆい", "3"});
    QCOMPARE(lines.value(0),
             QStringLiteral("start %1 recording 1").arg(int(SqlPracticeRecord::Start::Opened)));
    QCOMPARE(lines.mid(1, 3), (QStringList{"record 0", "record 0", "record 0"}));
    // One start line, three failed attempts and a single notice for all three.
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines.at(4).contains(QStringLiteral("保存できませんでした")), qPrintable(lines.at(4)));

    SqlPracticeRecord record(dir.path());
    QCOMPARE(record.StartState(), SqlPracticeRecord::Start::Opened);
    QCOMPARE(record.Attempts(std::nullopt).size(), std::size_t(5));
    // With no limit in this process, the same file takes a new attempt, so the failed writes left
    // nothing blocking it.
    QVERIFY(record.Record(MakeAttempt("ゆい", kSchoolDayMs + 1)));
}

void RecordFaultsTest::failedExportKeepsTheOldFile_data() {
    QTest::addColumn<QString>("room");
    QTest::newRow("no room for a byte") << QStringLiteral("0");
    QTest::newRow("room for the first lines") << QStringLiteral("100");
}

// The disk fills while the export is written: the teacher's file of last week stays as it was,
// nothing half-written is left beside it, and the message names the file and why.
void RecordFaultsTest::failedExportKeepsTheOldFile() {
    QFETCH(QString, room);
    QTemporaryDir dir;
    // Fifty attempts make the export longer than the larger of the two limits; if it fitted, the
    // export would succeed and the test would show nothing.
    MakeRecord(dir.filePath(QStringLiteral("data")), 50);
    const QString csv = dir.filePath(QStringLiteral("class.csv"));
    // Deliberately not a real export, so that any rewriting of the file changes its bytes.
    const QByteArray old = "machine,child\r\nthe teacher's own file\r\n";
    QVERIFY(WriteFile(csv, old));
    const QStringList lines = RunHelper({"--file-size-limit", room, "--limit-after-open",
                                         dir.filePath(QStringLiteral("data")), "export", csv});
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.front().startsWith(QStringLiteral("export failed: ")) &&
                 lines.front().contains(QStringLiteral("class.csv")) &&
                 lines.front().contains(QStringLiteral("空き容量が足りません。")),
             qPrintable(lines.front()));
    QCOMPARE(FileBytes(csv), old);
    // Hidden files are listed as well, so a temporary file whose name starts with a dot would be
    // found. The data folder does not appear, because only files are asked for.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("class.csv")});
    // The same export without a limit succeeds and replaces the file, which shows that the limit
    // alone caused the failure above.
    QCOMPARE(RunHelper({dir.filePath(QStringLiteral("data")), "export", csv}),
             QStringList{"export ok"});
    QVERIFY(FileBytes(csv).size() > old.size());
}

void RecordFaultsTest::twoWritersKeepEveryRow_data() {
    QTest::addColumn<bool>("processes");
    QTest::newRow("two programs") << true;
    QTest::newRow("two connections in two threads") << false;
}

void RecordFaultsTest::twoWritersKeepEveryRow() {
    QFETCH(bool, processes);
    QTemporaryDir dir;
    const QStringList children = {"はると", "ゆい"};
    if (processes) {
        std::vector<std::unique_ptr<QProcess>> writers;
        // All helpers are started before the first is waited for, so that their writing overlaps.
        for (const QString& child : children) {
            writers.push_back(std::make_unique<QProcess>());
            writers.back()->start(QStringLiteral(PLUMORA_RECORD_HELPER),
                                  {dir.path(), "record", child, QString::number(kRowsPerWriter)});
        }
        for (const auto& writer : writers) {
            // Two minutes instead of Qt's default of 30 seconds, since the writers spend time
            // waiting for each other.
            QVERIFY(writer->waitForFinished(120'000));
            QCOMPARE(writer->exitCode(), 0);
            const QString output = QString::fromUtf8(writer->readAllStandardOutput());
            // Counts attempts that were kept. The start line says "recording 1", which does not
            // contain "record 1", so it does not add to the count.
            QCOMPARE(output.count(QStringLiteral("record 1")), kRowsPerWriter);
            QVERIFY2(!output.contains(QStringLiteral("notice")), qPrintable(output));
        }
    } else {
        // Each thread writes only to its own element, and the vectors are never resized while the
        // threads run, so no lock is needed.
        std::vector<int> kept(children.size(), 0);
        std::vector<QStringList> notices(children.size());
        std::vector<std::thread> writers;
        for (qsizetype w = 0; w < children.size(); ++w) {
            // The index is captured by value because the loop goes on changing it while the thread
            // runs; the rest is captured by reference and outlives the threads, which are joined
            // below.
            writers.emplace_back([&, w] {
                // Opened inside the thread, so each writer has its own connection, and the two may
                // also meet while creating the file.
                SqlPracticeRecord record(dir.path());
                for (int i = 0; i < kRowsPerWriter; ++i) {
                    // Record returns a bool, so each attempt kept adds one and a full run ends at
                    // 300.
                    kept[w] +=
                        record.Record(MakeAttempt(children[w].toStdString(), kSchoolDayMs + i));
                }
                notices[w] = TakeNotices(record);
            });
        }
        // Joined before any check: a failing check returns from the function, and destroying a
        // thread that is still joinable ends the whole program.
        for (std::thread& writer : writers) {
            writer.join();
        }
        QCOMPARE(kept, std::vector<int>(children.size(), kRowsPerWriter));
        QCOMPARE(notices, std::vector<QStringList>(children.size()));
    }
    SqlPracticeRecord record(dir.path());
    for (const QString& child : children) {
        // Asked for each child separately, so rows lost by one writer cannot be hidden by the
        // total of 600.
        QCOMPARE(record.Attempts(child.toStdString()).size(), std::size_t(kRowsPerWriter));
    }
}

// A new file that another copy is about to write, as two copies starting at once find it: the
// switch to write-ahead logging waits for the other, as every write does, and the record opens.
void RecordFaultsTest::startingWhileAnotherWritesTheNewFileWaits() {
    QTemporaryDir dir;
    std::promise<void> writing;
    std::thread other([&dir, &writing] {
        RawDatabase raw(RecordPath(dir.path()));
        // IMMEDIATE takes the write lock at once; a plain BEGIN would wait until the first write,
        // and the record would meet no lock.
        raw.Exec(QStringLiteral("BEGIN IMMEDIATE"));
        // Signals only once the transaction has begun, so the constructor below runs during the
        // 300 milliseconds in which the other connection holds it.
        writing.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        raw.Exec(QStringLiteral("COMMIT"));
    });
    writing.get_future().wait();
    SqlPracticeRecord record(dir.path());
    // Must come before the checks, since one that failed would leave the function with the thread
    // still joinable.
    other.join();
    QCOMPARE(TakeNotices(record), QStringList());
    QCOMPARE(record.StartState(), SqlPracticeRecord::Start::Opened);
    QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs)));
}

void RecordFaultsTest::killedRightAfterRecordingKeepsTheRow() {
    QTemporaryDir dir;
    QProcess helper;
    helper.start(QStringLiteral(PLUMORA_RECORD_HELPER), {dir.path(), "record-and-wait", "はると"});
    QVERIFY(helper.waitForStarted());
    QByteArray line;
    // Output can arrive in pieces, so it is gathered until the line is complete. Thirty seconds
    // without anything new, or the helper ending, stops the loop, and the check below then judges
    // what came.
    while (!line.endsWith('\n') && helper.waitForReadyRead(30'000)) {
        line += helper.readAllStandardOutput();
    }
    QVERIFY2(line.startsWith("recorded "), line.constData());
    // The word "recorded " takes up 9 characters; what follows is the attempt's time in
    // milliseconds, which the test cannot know in advance.
    const qint64 whenMs = line.mid(9).trimmed().toLongLong();
    // On Unix this is SIGKILL, which a process cannot catch, so no destructor runs and the
    // database is never closed in order. The row must already be in the files by then.
    helper.kill();
    QVERIFY(helper.waitForFinished());
    // Confirms that the helper was cut off and did not end by itself, which would have closed the
    // record normally.
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);

    SqlPracticeRecord record(dir.path());
    QCOMPARE(record.StartState(), SqlPracticeRecord::Start::Opened);
    const std::vector<PracticeAttempt> attempts = record.Attempts(std::nullopt);
    QCOMPARE(attempts.size(), std::size_t(1));
    PracticeAttempt expected = MakeAttempt("はると", whenMs);
    // The machine is filled in from the reopened record, so the comparison also shows that the row
    // carries the same machine id the record still reports.
    expected.machine = record.MachineId();
    QCOMPARE(DescribeAttempt(attempts.front()), DescribeAttempt(expected));
}

// Supplies a main with a core application and no windows, so the tests need no display. The moc
// file is included because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(RecordFaultsTest)
#include "tst_record_faults.moc"
