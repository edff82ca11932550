/*
 * Keeps a class's children, their answers, reviews and practice levels in one SQLite file that
 * several copies of the program may have open at once. The constructor opens and checks the file
 * and settles two flags: m_readable lets methods query, and m_open also lets them change rows. A
 * change is made inside a WriteTransaction: the statements run as a chain that stops at the first
 * failure, Commit comes last, and leaving without it rolls everything back. Callers' spellings of
 * a child are led to the stored name by ChildToKeep, ChildNamed or KnownByNormalized before rows
 * are touched. Texts for the user queue up in Notify until TakeNotice hands them out, and newly
 * stored answers wake the server link, if there is one.
 */
#include "record/SqlPracticeRecord.h"

#include "core/RecordKeys.h"
#include "platform/ReplacingFile.h"
#include "record/AttemptRows.h"
#include "record/ClassListFile.h"
#include "record/NormalizedChildName.h"
#include "record/RecordNotices.h"
#include "record/ReadWholeFile.h"
#include "record/RecordSchema.h"
#include "record/ReviewTables.h"
#include "record/ServerLink.h"
#include "record/ServerNotices.h"
#include "record/ServerSession.h"
#include "record/WriteTransaction.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QVariant>

#include <unordered_map>

const QString SqlPracticeRecord::kFileName = QStringLiteral("practice-record.sqlite");

namespace {

// Qt's SQLite driver reads these options when it opens the connection, so OpenFile sets them
// before calling open.
const QString kConnectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kRecordBusyTimeoutMs);
// Between two tries at what SQLite does not wait for by itself.
constexpr int kBusyRetryMs = 5;
// Key in the meta table of the id stamped on the answers given here. It is written together with
// kMachineOfKey, and EnsureMachineId accepts the id only while the digest under that second key
// matches this machine.
const QString kMachineKey = QStringLiteral("machine");
// Which machine the machine id was made on, as a digest (the system's own id is not for files).
const QString kMachineOfKey = QStringLiteral("machine-of");
// Far more than a class's year of attempts; a larger file is not one of ours.
constexpr qint64 kLargestImportBytes = 64 * 1024 * 1024;
// The children of a class list in its order, the others after them by name.
const QString kClassOrder = QStringLiteral("class_number IS NULL, class_number, name");
// SQLite's primary result codes: another connection holds the lock; a file that is not a sound
// database.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;
// The files beside a database that belong to it.
const QStringList kCompanionSuffixes = {QStringLiteral("-wal"), QStringLiteral("-shm"),
                                        QStringLiteral("-journal")};

// SQLite's primary result code of `error`, or -1 for an error SQLite did not give.
int PrimaryCode(const QSqlError& error) {
    // The driver gives the code as text, and SQLite's extended codes keep the primary one in their
    // low byte: 261, busy during recovery, is 256 + 5, and masking with 0xFF leaves 5. Text that
    // is not a number leaves isNumber false, which is told apart from a real code 0.
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xFF;
    return isNumber ? code : -1;
}

// Only these two codes lead to the file being set aside. A locked file or a full disk must not
// count as unreadable, or a sound record would be renamed and replaced by an empty one.
bool IsUnreadableError(const QSqlError& error) {
    const int code = PrimaryCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

// Makes the file write-ahead logged. Two copies starting on a new file both switch it, which
// takes the whole file for a moment; SQLite answers the second "busy" at once instead of calling
// its busy handler, so the wait it would have had is waited here.
bool SwitchToWal(QSqlQuery& query) {
    const QDeadlineTimer deadline(kRecordBusyTimeoutMs);
    while (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !query.next()) {
        if (PrimaryCode(query.lastError()) != kSqliteBusy || deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(kBusyRetryMs);
    }
    // SQLite reports no error when it cannot change the mode; it answers with the mode it stayed
    // in. Only the word itself shows that the switch took place.
    return query.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) == 0;
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The length is passed along because a string_view need not end in a zero byte.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An SQL NULL comes out as an empty string. EnsureMachineId relies on this to see that no machine
// id is stored yet.
std::string ToUtf8(const QVariant& value) {
    return value.toString().toStdString();
}

QString NewUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// This machine as the system knows it and as it is named on the network: a disk image cloned
// onto several machines keeps the first, a classroom's machines seldom share the second.
QString ThisMachine() {
    // The line breaks keep the parts apart, so that an id "ab" with name "c" does not give the
    // same digest as "a" with "bc". Changing the text, the order or the parts changes the digest
    // on every machine, and each existing file would then be given a new machine id at its next
    // opening. Renaming the machine on the network has the same effect.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData("plumora machine\n");
    digest.addData(QSysInfo::machineUniqueId());
    digest.addData("\n");
    digest.addData(QSysInfo::machineHostName().toUtf8());
    return QString::fromLatin1(digest.result().toHex());
}

// Binds by name the placeholders of PrepareInsertAttempt, so the two must change together. The
// machine is a parameter of its own because a.machine is not read here: KeepAttempt passes this
// machine, while an import passes the one named in the file.
void BindAttempt(QSqlQuery& query, const PracticeAttempt& a, const std::string& machine) {
    // An attempt kept before attempts had ids stays without one: NULL, which the table's
    // older key covers.
    query.bindValue(QStringLiteral(":uuid"), a.id.empty() ? QVariant(QMetaType::fromType<QString>())
                                                          : QVariant(FromUtf8(a.id)));
    query.bindValue(QStringLiteral(":machine"), FromUtf8(machine));
    query.bindValue(QStringLiteral(":child"), FromUtf8(a.child));
    query.bindValue(QStringLiteral(":when_ms"), static_cast<qint64>(a.whenMs));
    query.bindValue(QStringLiteral(":level"), a.level);
    // Skill and verdict are stored as their text keys. The counting queries compare against the
    // same keys, so a changed key would no longer match the rows already kept.
    query.bindValue(QStringLiteral(":skill"), FromUtf8(SkillKey(a.skill)));
    query.bindValue(QStringLiteral(":start_hour"), a.times.startHour);
    query.bindValue(QStringLiteral(":start_minute"), a.times.startMinute);
    query.bindValue(QStringLiteral(":end_hour"), a.times.endHour);
    query.bindValue(QStringLiteral(":end_minute"), a.times.endMinute);
    query.bindValue(QStringLiteral(":elapsed_hours"), a.times.elapsedHours);
    query.bindValue(QStringLiteral(":elapsed_minutes"), a.times.elapsedMinutes);
    query.bindValue(QStringLiteral(":answer_hour"), a.answer.hour);
    query.bindValue(QStringLiteral(":answer_minute"), a.answer.minute);
    query.bindValue(QStringLiteral(":verdict"), FromUtf8(VerdictKey(a.verdict)));
    query.bindValue(QStringLiteral(":seconds"), a.seconds);
}

// The same attempt twice, from a file imported again, is kept once: by its id, or, kept
// before attempts had ids, by its machine, child and time.
bool PrepareInsertAttempt(QSqlQuery& query) {
    // The child is looked up by its exact stored name and the subselect gives NULL when there is
    // none, so InsertChild has to run first in the same transaction. A duplicate is no error: the
    // statement succeeds with no row affected, which is how ImportCsvFiles leaves it out of its
    // count.
    return query.prepare(QStringLiteral(
        "INSERT INTO attempt (uuid, machine, child_id, when_ms, level, skill, start_hour, "
        "start_minute, end_hour, end_minute, elapsed_hours, elapsed_minutes, answer_hour, "
        "answer_minute, verdict, seconds) VALUES (:uuid, :machine, "
        "(SELECT id FROM child WHERE name = :child), :when_ms, :level, :skill, :start_hour, "
        ":start_minute, :end_hour, :end_minute, :elapsed_hours, :elapsed_minutes, "
        ":answer_hour, :answer_minute, :verdict, :seconds) "
        "ON CONFLICT DO NOTHING"));
}

// Binds only the three values that the class's and a child's insert have in common; whose row it
// is stands in each statement itself. The switch is stored as 1 or 0.
void BindPracticeLevels(QSqlQuery& query, const PracticeLevels& levels) {
    query.bindValue(QStringLiteral(":lowest"), levels.lowest);
    query.bindValue(QStringLiteral(":highest"), levels.highest);
    query.bindValue(QStringLiteral(":moves"), levels.movesByItself ? 1 : 0);
}

// A name as the record compares it: normalized, or as it is when it breaks a rule (a name kept
// before names were normalized).
std::string KeptFormOf(std::string_view name) {
    std::variant<std::string, NameRule> normalized = NormalizedChildName(name);
    // Not const, so that the normalized text can be moved out of the variant. A broken rule leaves
    // the pointer null, and the name is returned as it came.
    std::string* kept = std::get_if<std::string>(&normalized);
    return kept ? std::move(*kept) : std::string(name);
}

// Both ends belong to the range. It guards levels on their way into the file and again on their
// way out, since a row may hold a value this program would not have written.
bool IsLevel(int level) {
    return level >= kFirstPracticeLevel && level <= kLastPracticeLevel;
}

}  // namespace

// Ends in one of three states: recording (both flags set), reading a private copy (only m_readable
// set), or off (neither). Qt keeps connections in one register for the whole process, by name, so
// each record takes a name of its own; under a shared one, a second record would replace the first
// one's connection.
SqlPracticeRecord::SqlPracticeRecord(const QString& folder, const QString& serverSetting)
    : m_folder(folder),
      m_path(QDir(folder).filePath(kFileName)),
      m_connection(QStringLiteral("plumora-record-") +
                   QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    // This return comes before a connection is added, which is why the destructor asks whether the
    // connection exists.
    if (!QDir().mkpath(m_folder)) {
        m_start = Start::Unwritable;
        Notify(UnwritableNotice(QDir::toNativeSeparators(m_folder)));
        return;
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    Opening opening = OpenFile(m_path);
    if (opening == Opening::Unreadable) {
        // Closed before the rename, since Windows does not let a database be renamed while it is
        // held open, and so that nothing goes on writing to the file under its new name.
        CloseFile();
        // If the unreadable file cannot be moved away, nothing is opened in its place. Both flags
        // stay false and the file is left as it was found.
        if (!SetFileAside()) {
            m_start = Start::UnreadableKept;
            Notify(UnreadableKeptNotice(QDir::toNativeSeparators(m_path)));
            return;
        }
        // This state stands if the fresh file then opens. If it does not, the switch below
        // replaces it with the state that applies, while the notice of where the old file went
        // stays queued.
        m_start = Start::SetAside;
        Notify(SetAsideNotice(QDir::toNativeSeparators(m_asidePath)));
        opening = OpenFile(m_path);
    }
    switch (opening) {
        case Opening::Ready:
            // The link is started only here, on the real file and once the machine id is known. A
            // record read from a copy gets none.
            m_open = m_readable = true;
            StartServerLink(serverSetting);
            return;
        case Opening::Newer:
            m_start = Start::NewerFile;
            Notify(NewerFileNotice(QDir::toNativeSeparators(m_path)));
            break;
        default:
            // Reached when the file cannot be written, or when the fresh one is unreadable too.
            // The connection is closed first because OpenCopy opens the copy through the same
            // m_db.
            CloseFile();
            if (OpenCopy()) {
                // m_open stays false, so methods that write refuse while those that read work on
                // the copy.
                m_start = Start::ReadOnly;
                m_readable = true;
                Notify(ReadOnlyNotice(QDir::toNativeSeparators(m_folder)));
                return;
            }
            m_start = Start::Unwritable;
            Notify(UnwritableNotice(QDir::toNativeSeparators(m_folder)));
            break;
    }
    CloseFile();
}

// The link goes first, as it works on the same record file. The database is closed here and not
// left to the members, so that a temporary copy is no longer in use when m_copy deletes its folder
// after this body.
SqlPracticeRecord::~SqlPracticeRecord() {
    m_link.reset();
    CloseFile();
    // Qt wants no handle left on a connection that is being removed, and m_db is such a handle, so
    // it is emptied before removeDatabase.
    m_db = QSqlDatabase();
    if (!m_connection.isEmpty() && QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// Opens the file, proves it is a sound record of this program, and only then changes it: WAL mode,
// schema, machine id. The result tells the constructor what to do next: Unreadable has the file
// set aside, Newer leaves it alone, and Unwritable has a copy tried. It also opens the copy, so it
// works on the given path and not on m_path.
SqlPracticeRecord::Opening SqlPracticeRecord::OpenFile(const QString& path) {
    m_db.setDatabaseName(path);
    m_db.setConnectOptions(kConnectOptions);
    // SQLite puts off reading the file until the first statement, so a damaged file may open
    // without complaint here and be found out by the query below.
    if (!m_db.open()) {
        return IsUnreadableError(m_db.lastError()) ? Opening::Unreadable : Opening::Unwritable;
    }
    QSqlQuery query(m_db);
    // Looks at the query's last error at the moment it is called, so it has to be called before
    // the query runs anything else.
    const auto failed = [&query] {
        return IsUnreadableError(query.lastError()) ? Opening::Unreadable : Opening::Unwritable;
    };
    // Only reads until the file is known to be one this version may change. One statement, so
    // that the three come from one moment: another copy creating a new file in between would
    // otherwise look like another program's database and be set aside.
    if (!query.exec(QStringLiteral("SELECT (SELECT user_version FROM pragma_user_version), "
                                   "(SELECT application_id FROM pragma_application_id), "
                                   "(SELECT count(*) FROM sqlite_schema)")) ||
        !query.next()) {
        return failed();
    }
    const int version = query.value(0).toInt();
    const int applicationId = query.value(1).toInt();
    const bool isEmpty = query.value(2).toInt() == 0;
    // Tested before the application id, so that a file with a higher schema version is left where
    // it is and not set aside. A version equal to this program's goes on to the checks below.
    if (version > kRecordSchemaVersion) {
        return Opening::Newer;
    }
    // Another program's database under our file's name is not ours to change.
    if (applicationId != kRecordApplicationId && !(applicationId == 0 && isEmpty)) {
        // A brand-new file has application id 0 and no tables, and passes. Id 0 with even one
        // table, or any other program's id, ends here, and the constructor then moves the file
        // aside.
        return Opening::Unreadable;
    }
    // The check reads through the database's pages, but does not compare the indexes with their
    // tables as the full integrity check does, which keeps opening quicker. A sound file gives the
    // single row "ok"; otherwise the rows describe the damage.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        return failed();
    }
    if (query.value(0).toString() != QStringLiteral("ok")) {
        return Opening::Unreadable;
    }
    // The first step that may write to the file, which is why it waits until the version, the
    // owner and the soundness have been checked. If the mode is refused without an SQLite error,
    // failed() makes that Unwritable.
    if (!SwitchToWal(query)) {
        return failed();
    }
    // A commit reaches the system before Record returns, so a killed program loses nothing it
    // recorded; only a power cut may take back the last few answers, never the file's
    // soundness. Waiting for the disk at each answer (FULL) costs ten times as long.
    if (!query.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))) {
        return failed();
    }
    // Ends the last statement, so that no cursor of this query is still open while the schema is
    // changed.
    query.finish();
    // The migration goes first because the machine id is kept in the meta table. A failure of
    // either counts as Unwritable, which leads the constructor to try a copy.
    if (!MigrateRecord(m_db) || !EnsureMachineId()) {
        return Opening::Unwritable;
    }
    return Opening::Ready;
}

// The flags drop together with the connection, so methods called afterwards answer as for a record
// that is off. Calling it on a connection that is not open only clears the flags.
void SqlPracticeRecord::CloseFile() {
    m_open = m_readable = false;
    if (m_db.isOpen()) {
        m_db.close();
    }
}

bool SqlPracticeRecord::SetFileAside() {
    const QFileInfo file(m_path);
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside;
    // The first free name is taken. For practice-record.sqlite, n = 1 has an empty suffix and
    // gives practice-record-unreadable-STAMP.sqlite; if a file was set aside within the same
    // second, n = 2 gives practice-record-unreadable-STAMP-2.sqlite. An earlier set-aside file is
    // thus not overwritten.
    for (int n = 1;; ++n) {
        const QString suffix = n == 1 ? QString() : QStringLiteral("-%1").arg(n);
        aside =
            file.dir().filePath(QStringLiteral("%1-unreadable-%2%3.%4")
                                    .arg(file.completeBaseName(), stamp, suffix, file.suffix()));
        if (!QFileInfo::exists(aside)) {
            break;
        }
    }
    // The database goes first: if it cannot be renamed, its companions have not moved either and
    // the set stays together.
    if (!QFile::rename(m_path, aside)) {
        return false;
    }
    // SQLite finds these files by the database's name. They follow the old file, whose log may
    // hold commits not yet in it, and must not lie beside the fresh one created under m_path.
    for (const QString& companion : kCompanionSuffixes) {
        if (QFileInfo::exists(m_path + companion)) {
            QFile::rename(m_path + companion, aside + companion);
        }
    }
    m_asidePath = aside;
    return true;
}

// Lets a record be read in a folder that cannot be written. OpenFile has to write (WAL mode,
// schema, machine id), so the file is copied to a temporary folder and those changes land in the
// copy. What other copies of the program record afterwards is not seen. The "-shm" file is not
// copied, because SQLite rebuilds it from the log.
bool SqlPracticeRecord::OpenCopy() {
    const QString walPath = m_path + QStringLiteral("-wal");
    if (!QFileInfo::exists(m_path)) {
        return false;
    }
    // Held as a member, because the folder is deleted with this object and the copy is read for as
    // long as the record lives.
    m_copy = std::make_unique<QTemporaryDir>();
    const QString copy = QDir(m_copy->path()).filePath(kFileName);
    // The log holds what was committed and not yet written into the file itself.
    const bool copied = m_copy->isValid() && QFile::copy(m_path, copy) &&
                        (!QFileInfo::exists(walPath) || QFile::copy(walPath, copy + "-wal"));
    // From here on m_db is connected to the copy, while m_path still names the real file.
    if (copied && OpenFile(copy) == Opening::Ready) {
        return true;
    }
    // Closed before the folder goes, since a file still open could not be deleted on Windows.
    CloseFile();
    m_copy.reset();
    return false;
}

// Leaves m_machine filled with an id that belongs to this machine, making one if need be. It reads
// without a lock first, so that the usual start writes nothing, and reads again under the write
// lock before it names the machine.
bool SqlPracticeRecord::EnsureMachineId() {
    const QString thisMachine = ThisMachine();
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("SELECT (SELECT value FROM meta WHERE key = :machine), "
                       "(SELECT value FROM meta WHERE key = :of)"));
    // The two subselects always give one row, with NULL for a missing key. Success needs both an
    // id and a digest equal to this machine's; a file carried over from another machine has the id
    // but fails on the digest.
    const auto read = [&] {
        query.bindValue(QStringLiteral(":machine"), kMachineKey);
        query.bindValue(QStringLiteral(":of"), kMachineOfKey);
        if (!query.exec() || !query.next()) {
            return false;
        }
        // Set even when the digest does not match, so m_machine may hold another machine's id
        // until the last read of this method replaces it.
        m_machine = ToUtf8(query.value(0));
        return !m_machine.empty() && query.value(1).toString() == thisMachine;
    };
    if (read()) {
        return true;
    }
    {
        // A new file, one from before the record noted which machine named itself, or one
        // that another machine named: this machine names itself anew. The file's attempts keep
        // the machine they were made on.
        WriteTransaction transaction(m_db);
        // Declared after the transaction and so destroyed before it: the statement is gone by the
        // time an uncommitted transaction is rolled back.
        QSqlQuery upsert(m_db);
        upsert.prepare(
            QStringLiteral("INSERT INTO meta (key, value) VALUES (:key, :value) "
                           "ON CONFLICT (key) DO UPDATE SET value = excluded.value"));
        const auto store = [&upsert](const QString& key, const QString& value) {
            upsert.bindValue(QStringLiteral(":key"), key);
            upsert.bindValue(QStringLiteral(":value"), value);
            return upsert.exec();
        };
        // Another copy of the program on this machine may have named it first; that name stands.
        if (!transaction.IsBegun() || read()) {
            // True when another copy has named the machine in the meantime, false when the lock
            // could not be had. Nothing was written in either case.
            return transaction.IsBegun();
        }
        // Both values go in with one commit. An id without its digest would be taken for another
        // machine's at the next start and be replaced.
        if (!store(kMachineKey, NewUuid()) || !store(kMachineOfKey, thisMachine) ||
            !transaction.Commit()) {
            return false;
        }
    }
    // Fills m_machine from what was committed and not from the value just made, so that the
    // program uses exactly what the file holds.
    return read();
}

// m_given remembers a text even after TakeNotice has handed it out. A disk that fails at every
// answer therefore gives one notice in this object's lifetime, not one for each answer.
void SqlPracticeRecord::Notify(const QString& notice) {
    if (m_given.contains(notice)) {
        return;
    }
    m_given.append(notice);
    m_notices.push_back(notice);
}

bool SqlPracticeRecord::IsRecording() const {
    return m_open;
}

// Three outcomes: a setting that breaks a rule gives a notice, one that yields no connect options
// leaves the program without a link and says nothing, and the rest start one. m_machine is handed
// over here, so this must run after EnsureMachineId.
void SqlPracticeRecord::StartServerLink(const QString& setting) {
    const std::variant<QString, ServerSettingRule> options = ServerConnectOptionsFor(setting);
    if (const ServerSettingRule* rule = std::get_if<ServerSettingRule>(&options)) {
        Notify(ServerSettingNotice(*rule));
    } else if (!std::get<QString>(options).isEmpty()) {
        m_link =
            std::make_unique<ServerLink>(m_path, std::get<QString>(options), FromUtf8(m_machine),
                                         QString::fromStdString(HostName()));
    }
}

// Hands out one notice at a time, oldest first, so a caller repeats it until it gets none. The
// link's notices are asked for only once the record's own queue is empty.
std::optional<std::string> SqlPracticeRecord::TakeNotice() {
    if (m_notices.empty()) {
        return m_link ? m_link->TakeNotice() : std::nullopt;
    }
    // A copy and not a reference, since pop_front destroys the element it would refer to.
    const QString notice = m_notices.front();
    m_notices.pop_front();
    return notice.toStdString();
}

std::string SqlPracticeRecord::MachineId() const {
    return m_machine;
}

std::string SqlPracticeRecord::HostName() const {
    return QSysInfo::machineHostName().toStdString();
}

// A record that is off and a query that fails both give an empty list; callers cannot tell them
// from a class without children.
std::vector<std::string> SqlPracticeRecord::Children() {
    std::vector<std::string> children;
    if (!m_readable) {
        return children;
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT name FROM child ORDER BY ") + kClassOrder);
    while (query.next()) {
        children.push_back(ToUtf8(query.value(0)));
    }
    return children;
}

// An existing child keeps its level and the call still succeeds, so callers use it simply to make
// sure the row is there. Names are compared exactly: pass one that ChildToKeep or
// KnownByNormalized has resolved, or the same child may get a second row. It opens no transaction
// of its own and relies on the caller's.
bool SqlPracticeRecord::InsertChild(const std::string& name, int level) {
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "INSERT INTO child (name, level) VALUES (:name, :level) ON CONFLICT (name) DO NOTHING"));
    query.bindValue(QStringLiteral(":name"), FromUtf8(name));
    query.bindValue(QStringLiteral(":level"), level);
    return query.exec();
}

// Maps the normalized form of each name a child goes by, or once went by, to the name stored now.
// It reads both tables afresh at each call, so a result is good only until names change.
std::unordered_map<std::string, std::string> SqlPracticeRecord::KnownByNormalized() {
    std::unordered_map<std::string, std::string> known;
    // emplace keeps the first entry for a key. If two stored names have one normalized form, the
    // child earlier in class order is the one found.
    for (const std::string& child : Children()) {
        // A name kept before names were normalized may break a rule now; it is still a child.
        known.emplace(KeptFormOf(child), child);
    }
    // A child's name now goes before a name another child went by once.
    QSqlQuery former(m_db);
    former.setForwardOnly(true);
    former.exec(QStringLiteral(
        "SELECT f.name, c.name FROM child_former_name f JOIN child c ON c.id = f.child_id"));
    while (former.next()) {
        // Former names are used as they stand, because KeepFormerName already stored them in their
        // kept form.
        known.emplace(ToUtf8(former.value(0)), ToUtf8(former.value(1)));
    }
    return known;
}

// Gives the name under which a write should be kept: the stored name of a known child, or the
// normalized form for a new one, which the caller then has to insert. Nothing comes back only for
// a name that breaks a rule and is not stored in exactly that spelling.
std::optional<std::string> SqlPracticeRecord::ChildToKeep(std::string_view name) {
    QSqlQuery exact(m_db);
    exact.prepare(QStringLiteral("SELECT 1 FROM child WHERE name = :name"));
    exact.bindValue(QStringLiteral(":name"), FromUtf8(name));
    // The exact name is tried first, so that a child kept before the name rules is still found
    // even if its name would be refused today. It also spares the usual call from reading all
    // names.
    if (exact.exec() && exact.next()) {
        return std::string(name);
    }
    const std::variant<std::string, NameRule> normalized = NormalizedChildName(name);
    const std::string* kept = std::get_if<std::string>(&normalized);
    if (!kept) {
        return std::nullopt;
    }
    const std::unordered_map<std::string, std::string> known = KnownByNormalized();
    const auto found = known.find(*kept);
    return found != known.end() ? found->second : *kept;
}

// A known child, whether by its name now or a former one, is returned with its stored spelling and
// true; a new one with its normalized spelling and false. Only a broken name rule is a refusal.
std::variant<PracticeRecord::AddedChild, NameRule> SqlPracticeRecord::AddChild(
    std::string_view name) {
    const std::variant<std::string, NameRule> normalized = NormalizedChildName(name);
    if (const NameRule* rule = std::get_if<NameRule>(&normalized)) {
        return *rule;
    }
    const std::unordered_map<std::string, std::string> known = KnownByNormalized();
    const auto found = known.find(std::get<std::string>(normalized));
    if (found != known.end()) {
        return AddedChild{found->second, true};
    }
    const AddedChild added{std::get<std::string>(normalized), false};
    // Without a file to write to, the child may still go on under the normalized name. A failed
    // write below ends the same way, with a notice besides.
    if (!m_open) {
        return added;
    }
    WriteTransaction transaction(m_db);
    if (!transaction.IsBegun() || !InsertChild(added.name, kFirstPracticeLevel) ||
        !transaction.Commit()) {
        Notify(WriteFailedNotice());
    }
    return added;
}

// Always gives a level that can be practised: an unknown child, a record that is off, a failed
// query and a stored value outside the range all lead to the first level.
int SqlPracticeRecord::Level(std::string_view child) {
    if (!m_readable) {
        return kFirstPracticeLevel;
    }
    // A copy of the program that still holds a child's former name goes on at its level.
    const std::optional<std::string> named = ChildNamed(child);
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT level FROM child WHERE name = :name"));
    query.bindValue(QStringLiteral(":name"), FromUtf8(named.value_or(std::string(child))));
    if (query.exec() && query.next() && IsLevel(query.value(0).toInt())) {
        return query.value(0).toInt();
    }
    return kFirstPracticeLevel;
}

// Creates the child if it is new, unlike an update alone. False without a notice means the request
// itself was refused (no recording, level out of range, or a name that breaks a rule); a failed
// write also gives a notice.
bool SqlPracticeRecord::SetLevel(std::string_view child, int level) {
    if (!m_open || !IsLevel(level)) {
        return false;
    }
    WriteTransaction transaction(m_db);
    // Resolved inside the transaction, so that another copy cannot rename the child between the
    // lookup and the write. Whether the transaction began is tested before anything is written.
    const std::optional<std::string> name = ChildToKeep(child);
    if (!name) {
        return false;
    }
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("INSERT INTO child (name, level) VALUES (:name, :level) "
                       "ON CONFLICT (name) DO UPDATE SET level = excluded.level"));
    query.bindValue(QStringLiteral(":name"), FromUtf8(*name));
    query.bindValue(QStringLiteral(":level"), level);
    if (!transaction.IsBegun() || !query.exec() || !transaction.Commit()) {
        Notify(WriteFailedNotice());
        return false;
    }
    return true;
}

bool SqlPracticeRecord::Record(const PracticeAttempt& attempt) {
    return KeepAttempt(attempt, std::nullopt);
}

// Shared by Record and RecordReviewAnswer, which differ only in the review. The answer, a child
// new to the record and the count in the review are committed together or not at all, so a review
// never counts an answer that was not kept.
bool SqlPracticeRecord::KeepAttempt(const PracticeAttempt& attempt,
                                    std::optional<std::int64_t> review) {
    if (!m_open) {
        return false;
    }
    WriteTransaction transaction(m_db);
    const std::optional<std::string> child = ChildToKeep(attempt.child);
    if (!child) {
        return false;
    }
    // The caller's attempt stays as it is; the copy gets the stored name and a fresh id, whatever
    // id came with it. Keeping the same attempt twice through this method therefore makes two
    // rows.
    PracticeAttempt kept = attempt;
    kept.child = *child;
    kept.id = NewUuid().toStdString();
    QSqlQuery insert(m_db);
    // The order carries the work: the child's row must exist before the insert looks it up, and
    // values can be bound only to a prepared statement, which the comma expression sees to. A new
    // child starts at the attempt's level, while a known child's level is not touched.
    const bool stored =
        transaction.IsBegun() && InsertChild(kept.child, kept.level) &&
        PrepareInsertAttempt(insert) && (BindAttempt(insert, kept, m_machine), insert.exec()) &&
        (!review ||
         CountReviewAnswerAt(m_db, *review, kept.verdict == PracticeVerdict::Right, kept.whenMs)) &&
        transaction.Commit();
    if (!stored) {
        Notify(WriteFailedNotice());
    } else if (m_link) {
        // Woken only after the commit, when the new row can be seen by other connections.
        m_link->Wake();
    }
    return stored;
}

// Takes the exact stored name, with no normalizing and no former names, so that a loose spelling
// cannot delete another child. Returns how many attempts went, where 0 is a success; nothing comes
// back if the record was not changed.
std::optional<int> SqlPracticeRecord::DeleteChild(std::string_view child) {
    if (!m_open) {
        return std::nullopt;
    }
    WriteTransaction transaction(m_db);
    QSqlQuery attempts(m_db);
    // The statements find the child's rows through its name, so the child's own row has to be
    // deleted last. Once it is gone, the subselects would match nothing and the other rows would
    // stay behind.
    attempts.prepare(QStringLiteral(
        "DELETE FROM attempt WHERE child_id = (SELECT id FROM child WHERE name = :name)"));
    attempts.bindValue(QStringLiteral(":name"), FromUtf8(child));
    QSqlQuery formerNames(m_db);
    formerNames.prepare(
        QStringLiteral("DELETE FROM child_former_name WHERE child_id = (SELECT id FROM child WHERE "
                       "name = :name)"));
    formerNames.bindValue(QStringLiteral(":name"), FromUtf8(child));
    QSqlQuery children(m_db);
    children.prepare(QStringLiteral("DELETE FROM child WHERE name = :name"));
    children.bindValue(QStringLiteral(":name"), FromUtf8(child));
    if (!transaction.IsBegun() || !attempts.exec()) {
        Notify(WriteFailedNotice());
        return std::nullopt;
    }
    // SQLite keeps this count for the connection and not for each statement, so it is taken before
    // the next delete replaces it.
    const int deleted = attempts.numRowsAffected();
    if (!DeleteReviews(m_db, FromUtf8(child)) || !formerNames.exec() || !children.exec() ||
        !transaction.Commit()) {
        Notify(WriteFailedNotice());
        return std::nullopt;
    }
    return deleted;
}

std::vector<RecordedChild> SqlPracticeRecord::RecordedChildren() {
    std::vector<RecordedChild> children;
    if (!m_readable) {
        return children;
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT name, level, class_number FROM child ORDER BY ") +
               kClassOrder);
    while (query.next()) {
        RecordedChild& child = children.emplace_back();
        child.name = ToUtf8(query.value(0));
        child.level = query.value(1).toInt();
        // A NULL read as a number would become 0, so it is tested first and classNumber is left
        // empty for a child who is not on the class list.
        if (!query.value(2).isNull()) {
            child.classNumber = query.value(2).toInt();
        }
    }
    return children;
}

// Finds an existing child by its stored name, by another spelling of it or by a former name.
// Unlike ChildToKeep it offers no name for a new child, so an empty result means that the record
// knows no such child.
std::optional<std::string> SqlPracticeRecord::ChildNamed(std::string_view name) {
    if (!m_readable) {
        return std::nullopt;
    }
    if (ChildId(name)) {
        return std::string(name);
    }
    const std::unordered_map<std::string, std::string> known = KnownByNormalized();
    const auto found = known.find(KeptFormOf(name));
    if (found == known.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Empty when changes are allowed. Otherwise it gives a finished answer, with nothing moved and no
// name, that Rename and Merge return as it is; its text tells a record that can only be read from
// one that is off.
std::optional<PracticeRecord::ChildChange> SqlPracticeRecord::ChildChangeRefused() const {
    if (m_open) {
        return std::nullopt;
    }
    return ChildChange{
        0, {}, (m_readable ? ChildChangeReadOnlyNotice() : RecordOffNotice()).toStdString()};
}

// Matches the stored name exactly. A query that fails looks the same as a child who is not there.
std::optional<qint64> SqlPracticeRecord::ChildId(std::string_view name) {
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT id FROM child WHERE name = :name"));
    query.bindValue(QStringLiteral(":name"), FromUtf8(name));
    if (query.exec() && query.next()) {
        return query.value(0).toLongLong();
    }
    return std::nullopt;
}

// Stores the kept form, which is what KnownByNormalized looks up. A name that has belonged to two
// children leads to the one who gave it up last.
bool SqlPracticeRecord::KeepFormerName(std::string_view name, qint64 childId) {
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("INSERT INTO child_former_name (name, child_id) VALUES (:name, :id) "
                       "ON CONFLICT (name) DO UPDATE SET child_id = excluded.child_id"));
    query.bindValue(QStringLiteral(":name"), FromUtf8(KeptFormOf(name)));
    query.bindValue(QStringLiteral(":id"), childId);
    return query.exec();
}

PracticeRecord::ChildChange SqlPracticeRecord::RenameChild(std::string_view child,
                                                           std::string_view newName) {
    return Rename(child, newName, true);
}

PracticeRecord::ChildChange SqlPracticeRecord::CheckRename(std::string_view child,
                                                           std::string_view newName) {
    return Rename(child, newName, false);
}

PracticeRecord::ChildChange SqlPracticeRecord::MergeChildren(std::string_view from,
                                                             std::string_view into) {
    return Merge(from, into, true);
}

PracticeRecord::ChildChange SqlPracticeRecord::CheckMerge(std::string_view from,
                                                          std::string_view into) {
    return Merge(from, into, false);
}

// Checked and done inside one transaction, so that what was checked is what is changed; a
// check rolls it back.
PracticeRecord::ChildChange SqlPracticeRecord::Rename(std::string_view child,
                                                      std::string_view newName, bool keep) {
    if (std::optional<ChildChange> refused = ChildChangeRefused()) {
        return std::move(*refused);
    }
    // Made once for the failures below. Returning it leaves the transaction uncommitted, so
    // whatever had been done by then is undone.
    const ChildChange failed{0, {}, ChildChangeWriteFailedNotice().toStdString()};
    WriteTransaction transaction(m_db);
    if (!transaction.IsBegun()) {
        return failed;
    }
    const std::variant<std::string, ChildChangeRefusal> checked =
        CheckRenaming(RecordedChildren(), child, newName, &CompatibilityComposed);
    if (const auto* refusal = std::get_if<ChildChangeRefusal>(&checked)) {
        return {0, {}, ChildChangeRefusalText(*refusal)};
    }
    const std::string& name = std::get<std::string>(checked);
    // The id is taken before the rename, since afterwards the old name no longer finds the row.
    const std::optional<qint64> id = ChildId(child);
    if (!id) {
        return failed;
    }
    QSqlQuery count(m_db);
    count.prepare(QStringLiteral("SELECT count(*) FROM attempt WHERE child_id = :id"));
    QSqlQuery rename(m_db);
    rename.prepare(QStringLiteral("UPDATE child SET name = :name WHERE id = :id"));
    // The new name is the child's own from now on, whoever went by it before.
    QSqlQuery taken(m_db);
    taken.prepare(QStringLiteral("DELETE FROM child_former_name WHERE name = :name"));
    count.bindValue(QStringLiteral(":id"), *id);
    rename.bindValue(QStringLiteral(":name"), FromUtf8(name));
    rename.bindValue(QStringLiteral(":id"), *id);
    taken.bindValue(QStringLiteral(":name"), FromUtf8(name));
    // The former name is written before the new one is cleared. When an old unnormalized name is
    // renamed to its own normalized form, both are the same key: the first statement adds it as a
    // former name and the last removes it again, since it is now the current one. The other way
    // round, it would remain as both.
    if (!count.exec() || !count.next() || !rename.exec() || !KeepFormerName(child, *id) ||
        !taken.exec()) {
        return failed;
    }
    // The attempts refer to the child by id and are not rewritten; the figure tells how many now
    // go by the new name.
    const int moved = count.value(0).toInt();
    count.finish();
    // A check has run the same statements, so it meets the same failures as the real change.
    // Skipping the commit is the only difference.
    if (keep && !transaction.Commit()) {
        return failed;
    }
    return {moved, name, std::nullopt};
}

// Moves everything that hangs on one child to the other and then deletes the emptied row. The
// order matters: attempts, reviews and former names go over while the old row still exists, and
// its name becomes a former name of the child kept.
PracticeRecord::ChildChange SqlPracticeRecord::Merge(std::string_view from, std::string_view into,
                                                     bool keep) {
    if (std::optional<ChildChange> refused = ChildChangeRefused()) {
        return std::move(*refused);
    }
    const ChildChange failed{0, {}, ChildChangeWriteFailedNotice().toStdString()};
    WriteTransaction transaction(m_db);
    if (!transaction.IsBegun()) {
        return failed;
    }
    const std::variant<Merging, ChildChangeRefusal> checked =
        CheckMerging(RecordedChildren(), from, into);
    if (const auto* refusal = std::get_if<ChildChangeRefusal>(&checked)) {
        return {0, {}, ChildChangeRefusalText(*refusal)};
    }
    const Merging& merging = std::get<Merging>(checked);
    const std::optional<qint64> fromId = ChildId(from);
    const std::optional<qint64> intoId = ChildId(into);
    if (!fromId || !intoId) {
        return failed;
    }
    // Two attempts from before ids, one of each child, on one machine at one time, were two:
    // under one child the older key would take them for one, so the moving one gets an id.
    QSqlQuery alike(m_db);
    // For example, if each child has an attempt without an id from machine M at time 1000, the two
    // differ only by child. This finds the moving one, and a new id takes it out of the older key
    // before the update below puts both under one child.
    alike.prepare(QStringLiteral(
        "SELECT a.id FROM attempt a WHERE a.child_id = :from AND a.uuid IS NULL AND EXISTS "
        "(SELECT 1 FROM attempt b WHERE b.child_id = :into AND b.uuid IS NULL "
        "AND b.machine = a.machine AND b.when_ms = a.when_ms)"));
    alike.bindValue(QStringLiteral(":from"), *fromId);
    alike.bindValue(QStringLiteral(":into"), *intoId);
    if (!alike.exec()) {
        return failed;
    }
    QSqlQuery giveId(m_db);
    giveId.prepare(QStringLiteral("UPDATE attempt SET uuid = :uuid WHERE id = :id"));
    while (alike.next()) {
        giveId.bindValue(QStringLiteral(":uuid"), NewUuid());
        giveId.bindValue(QStringLiteral(":id"), alike.value(0));
        if (!giveId.exec()) {
            return failed;
        }
    }
    alike.finish();
    // Gives the number of rows changed, or nothing on failure. No matching rows is a success,
    // because an optional holding 0 still tests as true. ":into" is bound only where the statement
    // has it, as Qt refuses to run a statement when the number of values does not fit.
    const auto run = [this, &fromId, &intoId](const QString& statement) {
        QSqlQuery query(m_db);
        query.prepare(statement);
        query.bindValue(QStringLiteral(":from"), *fromId);
        if (statement.contains(QStringLiteral(":into"))) {
            query.bindValue(QStringLiteral(":into"), *intoId);
        }
        return query.exec() ? std::optional<int>(query.numRowsAffected()) : std::nullopt;
    };
    const std::optional<int> moved =
        run(QStringLiteral("UPDATE attempt SET child_id = :into WHERE child_id = :from"));
    QSqlQuery number(m_db);
    // Run only after the merged child's row is deleted, so that a number taken over from it does
    // not stand on two rows at once. Without a number, a NULL is bound, which puts the child among
    // the unlisted ones.
    number.prepare(QStringLiteral("UPDATE child SET class_number = :number WHERE id = :id"));
    number.bindValue(QStringLiteral(":number"), merging.kept.classNumber
                                                    ? QVariant(*merging.kept.classNumber)
                                                    : QVariant(QMetaType::fromType<int>()));
    number.bindValue(QStringLiteral(":id"), *intoId);
    // The merged child's reviews go with its answers, kept with their results; one it had
    // running is cut short as it stands, as starting another would, since the child kept may be
    // running one of its own.
    QSqlQuery cutShort(m_db);
    // This picks the running review by the old child's id, so it has to run before the reviews are
    // moved. After that it would find none, and the child kept could be left with two running.
    cutShort.prepare(
        QStringLiteral("UPDATE review SET finished_ms = :now "
                       "WHERE child_id = :from AND finished_ms IS NULL"));
    cutShort.bindValue(QStringLiteral(":now"), QDateTime::currentMSecsSinceEpoch());
    cutShort.bindValue(QStringLiteral(":from"), *fromId);
    if (!moved || !cutShort.exec() ||
        !run(QStringLiteral("UPDATE review SET child_id = :into WHERE child_id = :from")) ||
        !run(QStringLiteral(
            "UPDATE child_former_name SET child_id = :into WHERE child_id = :from")) ||
        !run(QStringLiteral("DELETE FROM child WHERE id = :from")) ||
        !KeepFormerName(from, *intoId) || !number.exec() || (keep && !transaction.Commit())) {
        return failed;
    }
    return {*moved, merging.kept.name, std::nullopt};
}

// Takes the exact stored name, or no name for the whole class. A record that is off and a failed
// query both give an empty list.
std::vector<PracticeAttempt> SqlPracticeRecord::Attempts(const std::optional<std::string>& child) {
    std::vector<PracticeAttempt> attempts;
    if (!m_readable) {
        return attempts;
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const QString select = QStringLiteral("SELECT ") + kAttemptColumns +
                           QStringLiteral(" FROM attempt a JOIN child c ON c.id = a.child_id");
    // The row id settles attempts of the same moment, so the order is the same at every reading.
    const QString order = QStringLiteral(" ORDER BY a.when_ms, a.id");
    if (child) {
        query.prepare(select + QStringLiteral(" WHERE c.name = :name") + order);
        query.bindValue(QStringLiteral(":name"), FromUtf8(*child));
    } else {
        query.prepare(select + order);
    }
    if (!query.exec()) {
        return attempts;
    }
    TextCache machines;
    while (query.next()) {
        attempts.push_back(ReadAttempt(query, machines));
    }
    return attempts;
}

// The page's figures are counted where the rows are: a class's term of attempts is too many to
// carry out of the file each time the page opens.
std::vector<ChildSummary> SqlPracticeRecord::ChildSummaries() {
    // Works in two steps: one pass gathers each child's totals by id, then the children are walked
    // in class order and each one with attempts gets a query for its latest. Children who have
    // answered nothing are listed too, with the summary's initial figures.
    std::vector<ChildSummary> summaries;
    if (!m_readable) {
        return summaries;
    }
    const QString right = FromUtf8(VerdictKey(PracticeVerdict::Right));
    // One pass over the table in its own order: through the index by child, every row would be
    // a lookup of its own, several times slower.
    QSqlQuery totals(m_db);
    totals.setForwardOnly(true);
    // A comparison in SQLite is worth 1 or 0, so the sum counts the right answers: three rows of
    // which two are right add up to 2.
    totals.prepare(QStringLiteral(
        "SELECT child_id, count(*), sum(verdict = :right), max(when_ms) FROM attempt NOT INDEXED "
        "GROUP BY child_id"));
    totals.bindValue(QStringLiteral(":right"), right);
    if (!totals.exec()) {
        return summaries;
    }
    struct Totals {
        int problems;
        int right;
        std::int64_t lastMs;
    };
    std::unordered_map<qint64, Totals> byChild;
    while (totals.next()) {
        byChild[totals.value(0).toLongLong()] = {totals.value(1).toInt(), totals.value(2).toInt(),
                                                 totals.value(3).toLongLong()};
    }
    // The latest attempts by time; of two at one time, the one kept later.
    QSqlQuery recent(m_db);
    recent.setForwardOnly(true);
    // The inner query picks the newest rows and the outer one counts them. A child with 3 attempts
    // under a limit of 10 is counted over 3. A sum over no rows is NULL, which coalesce turns into
    // 0.
    recent.prepare(QStringLiteral(
        "SELECT count(*), coalesce(sum(verdict = :right), 0) FROM (SELECT verdict FROM attempt "
        "WHERE child_id = :id ORDER BY when_ms DESC, id DESC LIMIT :recent)"));
    QSqlQuery children(m_db);
    children.setForwardOnly(true);
    if (!children.exec(QStringLiteral("SELECT id, name, level FROM child ORDER BY ") +
                       kClassOrder)) {
        return summaries;
    }
    while (children.next()) {
        ChildSummary summary;
        summary.child = ToUtf8(children.value(1));
        // A stored level outside the range is passed over, and the summary keeps the level it was
        // created with.
        if (IsLevel(children.value(2).toInt())) {
            summary.level = children.value(2).toInt();
        }
        const auto found = byChild.find(children.value(0).toLongLong());
        if (found != byChild.end()) {
            summary.problems = found->second.problems;
            summary.right = found->second.right;
            summary.lastPractisedMs = found->second.lastMs;
            recent.bindValue(QStringLiteral(":right"), right);
            recent.bindValue(QStringLiteral(":id"), children.value(0));
            recent.bindValue(QStringLiteral(":recent"), kRecentAttempts);
            if (recent.exec() && recent.next()) {
                summary.recentProblems = recent.value(0).toInt();
                summary.recentRight = recent.value(1).toInt();
            }
        }
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

// One row for each pair of skill and verdict that occurs, with its count. SkillSummariesFrom is
// given the open query, so the order of the columns here is part of what it reads.
std::vector<SkillSummary> SqlPracticeRecord::SkillSummaries(std::string_view child) {
    if (!m_readable) {
        return {};
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT a.skill, a.verdict, count(*) FROM attempt a JOIN child c ON c.id = a.child_id "
        "WHERE c.name = :name GROUP BY a.skill, a.verdict"));
    query.bindValue(QStringLiteral(":name"), FromUtf8(child));
    if (!query.exec()) {
        return {};
    }
    return SkillSummariesFrom(query);
}

std::vector<DayTally> SqlPracticeRecord::DayTallies(const std::optional<std::string>& child,
                                                    const LocalDayOf& localDayOf) {
    return TallyDaysOf(child, std::nullopt, localDayOf);
}

std::vector<DayTally> SqlPracticeRecord::SkillDayTallies(const std::optional<std::string>& child,
                                                         PracticeSkill skill,
                                                         const LocalDayOf& localDayOf) {
    return TallyDaysOf(child, skill, localDayOf);
}

// Counts in two steps: SQL adds up right and wrong answers by quarter of an hour, then TallyDays
// puts the quarters into days with the caller's idea of a local day. Time zones in use lie whole
// quarters of an hour from UTC, so no quarter crosses a local midnight, and far fewer rows leave
// the file than there are attempts.
std::vector<DayTally> SqlPracticeRecord::TallyDaysOf(const std::optional<std::string>& child,
                                                     const std::optional<PracticeSkill>& skill,
                                                     const LocalDayOf& localDayOf) {
    if (!m_readable) {
        return {};
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    QString select = QStringLiteral(
        "SELECT a.when_ms / :quarter * :quarter, sum(a.verdict = :right), "
        "sum(a.verdict <> :right) FROM attempt a");
    // Each condition here has its bindValue below under the same test. The two must stay in step,
    // because a value without its placeholder, or the reverse, makes the query fail.
    QStringList conditions;
    if (child) {
        select += QStringLiteral(" JOIN child c ON c.id = a.child_id");
        conditions << QStringLiteral("c.name = :name");
    }
    if (skill) {
        conditions << QStringLiteral("a.skill = :skill");
    }
    if (!conditions.isEmpty()) {
        select += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    }
    query.prepare(select + QStringLiteral(" GROUP BY a.when_ms / :quarter"));
    if (child) {
        query.bindValue(QStringLiteral(":name"), FromUtf8(*child));
    }
    if (skill) {
        query.bindValue(QStringLiteral(":skill"), FromUtf8(SkillKey(*skill)));
    }
    // Must be bound as an integer, so that SQLite divides without a remainder. With a quarter of
    // 900000 ms, an answer at 1000000 gives 1, times 900000 is 900000, the start of its quarter. A
    // fraction would leave nearly every answer in a group of its own.
    query.bindValue(QStringLiteral(":quarter"), static_cast<qint64>(kQuarterHourMs));
    query.bindValue(QStringLiteral(":right"), FromUtf8(VerdictKey(PracticeVerdict::Right)));
    if (!query.exec()) {
        return {};
    }
    std::vector<RightWrongAt> counts;
    while (query.next()) {
        counts.push_back(
            {query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toInt()});
    }
    return TallyDays(counts, localDayOf);
}

// The class grid needs a few answers of each child and kind, not the term's: they are picked
// where the rows are, numbered from the latest within each child's kind. The numbering reads the
// table in its own order and sorts it once; through the index by child, every row would be a
// lookup of its own, twice as slow.
std::vector<PracticeAttempt> SqlPracticeRecord::LatestAttemptsOfEachSkill(int perSkill) {
    std::vector<PracticeAttempt> attempts;
    if (!m_readable) {
        return attempts;
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // With perSkill at 2, a child's answers in one skill at times 10, 20 and 30 are numbered 3, 2
    // and 1, and the one at 10 is left out. The rows come back newest first with children and
    // skills mixed, so the caller has to sort them out. A perSkill of 0 gives none.
    query.prepare(QStringLiteral("SELECT ") + kAttemptColumns +
                  QStringLiteral(" FROM attempt a JOIN child c ON c.id = a.child_id WHERE a.id IN "
                                 "(SELECT id FROM (SELECT id, row_number() OVER (PARTITION BY "
                                 "child_id, skill ORDER BY when_ms DESC, id DESC) AS latest FROM "
                                 "attempt NOT INDEXED) WHERE latest <= :per) "
                                 "ORDER BY a.when_ms DESC, a.id DESC"));
    query.bindValue(QStringLiteral(":per"), perSkill);
    if (!query.exec()) {
        return attempts;
    }
    TextCache machines;
    while (query.next()) {
        attempts.push_back(ReadAttempt(query, machines));
    }
    return attempts;
}

std::variant<std::vector<PracticeAttempt>, PracticeRecord::Import>
SqlPracticeRecord::ReadImportFile(const std::string& path) {
    const QString name = ShownPath(path);
    // The last argument tells a file that could not be read from one that was read but whose
    // contents are refused.
    const auto refused = [&path](const QString& why, bool unreadable) {
        return Import{0, why.toStdString(), path, unreadable};
    };
    const std::variant<QByteArray, QString> read = ReadWholeFile(path, kLargestImportBytes);
    if (const QString* reason = std::get_if<QString>(&read)) {
        return refused(ImportUnreadableNotice(name, *reason), true);
    }
    const QByteArray& bytes = std::get<QByteArray>(read);
    // The limit itself still passes: 67108864 bytes are accepted here, and one more is refused.
    if (bytes.size() > kLargestImportBytes) {
        return refused(ImportTooLargeNotice(name), false);
    }
    // The parser is given a view into bytes, not a copy, so bytes must outlive this call.
    CsvParse parse = ParseAttemptsCsv(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        &CompatibilityComposed);
    if (parse.refusal) {
        return refused(QString::fromStdString(CsvRefusalText(*parse.refusal)), false);
    }
    // A well-formed file without a single attempt is refused, so that the user is not told of an
    // import that brought nothing.
    if (parse.attempts.empty()) {
        return refused(ImportEmptyNotice(name), false);
    }
    // The move has to be written out: a member of a local object is not moved by itself on return,
    // and a large list would be copied.
    return std::move(parse.attempts);
}

// Takes all files or none: the first refused file ends the import before a transaction is begun,
// and a failed insert rolls back the rows of every file. Attempts already kept are passed over, so
// the same file can be imported again.
PracticeRecord::Import SqlPracticeRecord::ImportCsvFiles(const std::vector<std::string>& paths) {
    if (!m_open) {
        return {
            0, (m_readable ? ImportReadOnlyNotice() : RecordOffNotice()).toStdString(), {}, true};
    }
    // Every file is read before the record is changed, so that a refused one takes nothing.
    std::vector<PracticeAttempt> attempts;
    for (const std::string& path : paths) {
        auto read = ReadImportFile(path);
        if (auto* refusal = std::get_if<Import>(&read)) {
            return std::move(*refusal);
        }
        auto& fileAttempts = std::get<std::vector<PracticeAttempt>>(read);
        attempts.insert(attempts.end(), std::make_move_iterator(fileAttempts.begin()),
                        std::make_move_iterator(fileAttempts.end()));
    }
    WriteTransaction transaction(m_db);
    bool ok = transaction.IsBegun();
    // A name this record keeps in another form (from before names were normalized) is that
    // child.
    const std::unordered_map<std::string, std::string> known = KnownByNormalized();
    // Names are replaced before the children are summarized and inserted. Done later, another
    // spelling of a known child would already have been added as a child of its own.
    for (PracticeAttempt& attempt : attempts) {
        const auto found = known.find(attempt.child);
        if (found != known.end()) {
            attempt.child = found->second;
        }
    }
    // A child new to this record starts at the level of its latest attempt.
    for (const ChildSummary& summary : SummarizeChildren(attempts)) {
        // InsertChild leaves a child who is already here untouched, so an import does not move a
        // known child's level. The rows must exist before the attempts look them up by name.
        ok = ok && InsertChild(summary.child, summary.level);
    }
    QSqlQuery insert(m_db);
    ok = ok && PrepareInsertAttempt(insert);
    int added = 0;
    for (const PracticeAttempt& attempt : attempts) {
        if (!ok) {
            break;
        }
        // The machine comes from the file and not from this record. Together with child and time,
        // it is what recognizes an attempt without an id when it is imported a second time.
        BindAttempt(insert, attempt, attempt.machine);
        ok = insert.exec();
        // A duplicate affects no row and adds 0: a file of 30 attempts, 10 of them already kept,
        // reports 20.
        added += ok ? insert.numRowsAffected() : 0;
    }
    if (!ok || !transaction.Commit()) {
        return {0, ImportWriteFailedNotice().toStdString(), {}, true};
    }
    if (m_link) {
        m_link->Wake();
    }
    return {added, std::nullopt, {}, false};
}

// Adds the children of the list who are new and numbers them all in the list's order; nobody is
// removed. The outcome counts known and added names apart. A failure leaves the former numbering
// in place, since clearing and renumbering are one transaction.
PracticeRecord::ClassListImport SqlPracticeRecord::ImportClassListFile(const std::string& path) {
    if (!m_open) {
        return {0, 0, (m_readable ? ImportReadOnlyNotice() : RecordOffNotice()).toStdString(),
                true};
    }
    auto read = ReadClassListFile(path);
    if (const auto* refusal = std::get_if<ClassListFileRefusal>(&read)) {
        return {0, 0, refusal->message.toStdString(), refusal->unreadable};
    }
    const auto& names = std::get<std::vector<std::string>>(read);
    WriteTransaction transaction(m_db);
    // A name this record keeps in another form (from before names were normalized) is that
    // child.
    const std::unordered_map<std::string, std::string> known = KnownByNormalized();
    // The list read last gives the class's order: a child on an earlier list and not on this
    // one goes after this one's.
    QSqlQuery unnumber(m_db);
    QSqlQuery number(m_db);
    // All numbers are cleared before new ones are given. A child missing from this list is left
    // with NULL, which kClassOrder sorts after the numbered ones.
    bool ok = transaction.IsBegun() &&
              unnumber.exec(QStringLiteral("UPDATE child SET class_number = NULL")) &&
              number.prepare(
                  QStringLiteral("UPDATE child SET class_number = :number WHERE name = :name"));
    ClassListImport outcome;
    // The position counts from 0 and the class number from 1, so the first name on the list
    // becomes number 1.
    for (std::size_t i = 0; ok && i < names.size(); ++i) {
        const auto found = known.find(names[i]);
        const std::string& name = found != known.end() ? found->second : names[i];
        // The conditional picks one of the two counters, and that one is incremented.
        ++(found != known.end() ? outcome.known : outcome.added);
        number.bindValue(QStringLiteral(":number"), static_cast<int>(i) + 1);
        number.bindValue(QStringLiteral(":name"), FromUtf8(name));
        // The child is inserted first, because the update finds its row by name and would change
        // nothing for a child not yet there. A known child's level stays as it is.
        ok = InsertChild(name, kFirstPracticeLevel) && number.exec();
    }
    if (!ok || !transaction.Commit()) {
        return {0, 0, ImportWriteFailedNotice().toStdString(), true};
    }
    return outcome;
}

// Returns nothing on success and the text to show on failure. It needs only m_readable, so a
// record opened as a copy can still be exported.
std::optional<std::string> SqlPracticeRecord::ExportCsvFile(
    const std::string& path, const std::optional<std::string>& child) {
    if (!m_readable) {
        return RecordOffNotice().toStdString();
    }
    const std::string text = WriteAttemptsCsv(Attempts(child));
    ReplacingFile file(path);
    // A write that stores fewer bytes than asked counts as a failure, and Commit is then not
    // reached.
    if (!file.Begin() ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.Commit()) {
        return ExportFailedNotice(QDir::toNativeSeparators(QString::fromStdString(path)),
                                  QString::fromStdString(file.Error()))
            .toStdString();
    }
    return std::nullopt;
}

std::optional<PracticeRecord::Review> SqlPracticeRecord::StartReview(std::string_view child,
                                                                     const ReviewSet& review) {
    if (!m_open) {
        return std::nullopt;
    }
    WriteTransaction transaction(m_db);
    const std::optional<std::string> name = ChildToKeep(child);
    if (!name) {
        return std::nullopt;
    }
    // A child new to the record is added at the first level, so that there is a row for the review
    // to belong to. The false marks a review for this child alone; StartClassReview passes true.
    const bool kept =
        transaction.IsBegun() && InsertChild(*name, kFirstPracticeLevel) &&
        InsertReview(m_db, FromUtf8(*name), review, false, QDateTime::currentMSecsSinceEpoch()) &&
        transaction.Commit();
    if (!kept) {
        Notify(WriteFailedNotice());
        return std::nullopt;
    }
    // Read back after the commit, so the caller gets the review as the file holds it.
    return RunningReview(*name);
}

// Starts the review for every child or for none, and returns how many children there are, which is
// 0 for an empty class. The children are read inside the transaction, so one added by another copy
// meanwhile is either wholly in or wholly out.
std::optional<int> SqlPracticeRecord::StartClassReview(const ReviewSet& review) {
    if (!m_open) {
        return std::nullopt;
    }
    WriteTransaction transaction(m_db);
    const std::vector<std::string> children = Children();
    // Taken once, so that all the children's reviews carry the same starting time however long the
    // loop takes.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    bool kept = transaction.IsBegun();
    for (const std::string& child : children) {
        kept = kept && InsertReview(m_db, FromUtf8(child), review, true, now);
    }
    if (!kept || !transaction.Commit()) {
        Notify(WriteFailedNotice());
        return std::nullopt;
    }
    return static_cast<int>(children.size());
}

// Expects the exact stored name. Nothing comes back for a child without a running review, and also
// while the record is off.
std::optional<PracticeRecord::Review> SqlPracticeRecord::RunningReview(std::string_view child) {
    if (!m_readable) {
        return std::nullopt;
    }
    std::vector<Review> running = ReadReviews(m_db, FromUtf8(child), true);
    if (running.empty()) {
        return std::nullopt;
    }
    return std::move(running.front());
}

std::vector<PracticeRecord::Review> SqlPracticeRecord::Reviews(std::string_view child) {
    if (!m_readable) {
        return {};
    }
    return ReadReviews(m_db, FromUtf8(child), false);
}

bool SqlPracticeRecord::RecordReviewAnswer(const PracticeAttempt& attempt, std::int64_t review) {
    return KeepAttempt(attempt, review);
}

// Runs a prepared query whose columns must be lowest, highest and the switch, in that order. A
// stored row that fails IsPracticeLevels is treated as if there were no setting, so callers get
// only usable ranges.
std::optional<PracticeLevels> SqlPracticeRecord::SelectPracticeLevels(QSqlQuery& select) {
    if (!m_readable || !select.exec() || !select.next()) {
        return std::nullopt;
    }
    const PracticeLevels levels{select.value(0).toInt(), select.value(1).toInt(),
                                select.value(2).toBool()};
    return IsPracticeLevels(levels) ? std::optional(levels) : std::nullopt;
}

// The class's setting is the row without a child, so it has to be asked for with IS NULL; a
// comparison with NULL is never true in SQL.
std::optional<PracticeLevels> SqlPracticeRecord::ClassPracticeLevels() {
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("SELECT lowest, highest, moves_by_itself FROM practice_levels "
                       "WHERE child_id IS NULL"));
    return SelectPracticeLevels(query);
}

// Gives only the child's own setting. It does not fall back on the class's, which is left to the
// caller, as SetChildPracticeLevels does with PracticeLevelsThatApply.
std::optional<PracticeLevels> SqlPracticeRecord::ChildPracticeLevels(std::string_view child) {
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("SELECT p.lowest, p.highest, p.moves_by_itself FROM practice_levels p "
                       "JOIN child c ON c.id = p.child_id WHERE c.name = :name"));
    query.bindValue(QStringLiteral(":name"), FromUtf8(child));
    return SelectPracticeLevels(query);
}

// Expects a select that gives id and level in that order, bound but not yet run. It relies on the
// caller's transaction, and false means the whole change is to be rolled back.
bool SqlPracticeRecord::MoveLevelsWithin(QSqlQuery& select, const PracticeLevels& levels) {
    if (!select.exec()) {
        return false;
    }
    QSqlQuery update(m_db);
    update.prepare(QStringLiteral("UPDATE child SET level = :level WHERE id = :id"));
    while (select.next()) {
        const int level = select.value(1).toInt();
        // A level that Nearest returns unchanged already lies within the range, and its row is not
        // written.
        if (levels.Nearest(level) == level) {
            continue;
        }
        update.bindValue(QStringLiteral(":level"), levels.Nearest(level));
        update.bindValue(QStringLiteral(":id"), select.value(0));
        if (!update.exec()) {
            return false;
        }
    }
    return true;
}

// No levels means the class's setting is given up; the children's levels then stay where they are.
// Levels that fail IsPracticeLevels are refused without a notice.
bool SqlPracticeRecord::SetClassPracticeLevels(const std::optional<PracticeLevels>& levels) {
    if (!m_open || (levels && !IsPracticeLevels(*levels))) {
        return false;
    }
    WriteTransaction transaction(m_db);
    QSqlQuery remove(m_db);
    QSqlQuery insert(m_db);
    insert.prepare(
        QStringLiteral("INSERT INTO practice_levels (child_id, lowest, highest, moves_by_itself) "
                       "VALUES (NULL, :lowest, :highest, :moves)"));
    // The children the class's setting applies to: those without one of their own.
    QSqlQuery children(m_db);
    children.setForwardOnly(true);
    children.prepare(
        QStringLiteral("SELECT id, level FROM child WHERE id NOT IN "
                       "(SELECT child_id FROM practice_levels WHERE child_id IS NOT NULL)"));
    // The old row is deleted and a new one inserted, not updated on conflict: SQL does not count
    // two NULLs as equal, so a unique key on the child would not see the class's row as a
    // duplicate.
    bool ok = transaction.IsBegun() &&
              remove.exec(QStringLiteral("DELETE FROM practice_levels WHERE child_id IS NULL"));
    if (levels) {
        BindPracticeLevels(insert, *levels);
        // Only children without a setting of their own are moved, so a child with one keeps a
        // level outside the class's range.
        ok = ok && insert.exec() && MoveLevelsWithin(children, *levels);
    }
    if (!ok || !transaction.Commit()) {
        Notify(WriteFailedNotice());
        return false;
    }
    return true;
}

// Sets a child's own levels, or gives them up when there are none, and then fits the child's level
// to whichever setting applies. The nameless child cannot have a setting of its own and is refused
// at once.
bool SqlPracticeRecord::SetChildPracticeLevels(std::string_view child,
                                               const std::optional<PracticeLevels>& levels) {
    if (!m_open || child == kNamelessChild || (levels && !IsPracticeLevels(*levels))) {
        return false;
    }
    WriteTransaction transaction(m_db);
    const std::optional<std::string> name = ChildToKeep(child);
    if (!name) {
        return false;
    }
    QSqlQuery remove(m_db);
    remove.prepare(QStringLiteral(
        "DELETE FROM practice_levels WHERE child_id = (SELECT id FROM child WHERE name = :name)"));
    remove.bindValue(QStringLiteral(":name"), FromUtf8(*name));
    QSqlQuery insert(m_db);
    insert.prepare(QStringLiteral(
        "INSERT INTO practice_levels (child_id, lowest, highest, moves_by_itself) "
        "VALUES ((SELECT id FROM child WHERE name = :name), :lowest, :highest, :moves)"));
    insert.bindValue(QStringLiteral(":name"), FromUtf8(*name));
    QSqlQuery level(m_db);
    // Only prepared here and run by MoveLevelsWithin at the end, after the child may have been
    // inserted. For an unknown child whose setting is given up it finds no row, and that counts as
    // success.
    level.prepare(QStringLiteral("SELECT id, level FROM child WHERE name = :name"));
    level.bindValue(QStringLiteral(":name"), FromUtf8(*name));
    // The child is added only when there is a setting to hang on it; giving one up for an unknown
    // child does not create the child. The old row is removed in both cases, so at most one
    // remains.
    bool ok = transaction.IsBegun() && (!levels || InsertChild(*name, kFirstPracticeLevel)) &&
              remove.exec();
    if (levels) {
        BindPracticeLevels(insert, *levels);
        ok = ok && insert.exec();
    }
    // The child's level goes inside the levels that now apply: its own, or the class's once it
    // has given its own up.
    ok = ok && MoveLevelsWithin(level, PracticeLevelsThatApply(levels, ClassPracticeLevels()));
    if (!ok || !transaction.Commit()) {
        Notify(WriteFailedNotice());
        return false;
    }
    return true;
}
