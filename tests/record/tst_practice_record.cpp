/*
 * Drives SqlPracticeRecord through its public calls on real files in temporary folders and
 * compares what it gives back with values built by hand or by the core's own summary functions.
 * Most tests follow one path: write through one record, let it close at the end of a block, then
 * open the folder again, so that only what reached the file counts. RawDatabase goes around the
 * record, to make files look older or to read what was stored. Imports and exports pass through
 * CSV files, often between two records that stand for two machines.
 */
#include "record/RecordSchema.h"
#include "record/SqlPracticeRecord.h"
#include "support/AttemptCounts.h"
#include "support/PracticeAttempts.h"
#include "RecordTestSupport.h"

#include <QObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

using Attempts = std::vector<PracticeAttempt>;
Q_DECLARE_METATYPE(Attempts)
Q_DECLARE_METATYPE(std::optional<NameRule>)
Q_DECLARE_METATYPE(std::string)

namespace {

constexpr std::int64_t kHourMs = 60 * kMinuteMs;

// Turns attempts into lines of text, so that a failed comparison shows readable words. Ids are not
// compared this way but through Ids, because the record gives new attempts ids that the expected
// ones lack.
QStringList Described(const std::vector<PracticeAttempt>& attempts) {
    QStringList lines;
    for (const PracticeAttempt& a : attempts) {
        lines << DescribeAttempt(a);
    }
    return lines;
}

QStringList Names(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) {
        list << QString::fromStdString(name);
    }
    return list;
}

// The attempt as the record keeps it: under its own machine.
PracticeAttempt KeptBy(const PracticeRecord& record, PracticeAttempt attempt) {
    attempt.machine = record.MachineId();
    return attempt;
}

// Sorted, so that two records can be compared whatever order they return attempts in. Attempts
// without an id give empty strings, which sort first; secondVersionFileGetsIds relies on that when
// it takes the last one.
QStringList Ids(const std::vector<PracticeAttempt>& attempts) {
    QStringList ids;
    for (const PracticeAttempt& a : attempts) {
        ids << QString::fromStdString(a.id);
    }
    ids.sort();
    return ids;
}

// The rule a name broke, or nothing when the record took it.
std::optional<NameRule> Broken(const std::variant<PracticeRecord::AddedChild, NameRule>& added) {
    // get_if gives null when the variant holds an AddedChild, which is how success becomes an
    // empty optional.
    const NameRule* rule = std::get_if<NameRule>(&added);
    return rule ? std::optional(*rule) : std::nullopt;
}

// Also true for a child the record knew already: only a broken rule makes it false.
bool Added(PracticeRecord& record, std::string_view name) {
    return !Broken(record.AddChild(name));
}

// Takes the attempt by value, so one base attempt can be given several ids without changing.
PracticeAttempt WithId(PracticeAttempt attempt, const std::string& id) {
    attempt.id = id;
    return attempt;
}

// Two ids of 36 characters, the length the record's own ids have, so that a test file can repeat
// an id or tell two attempts apart as it likes.
const std::string kIdA = "0f8b6c2e-41a4-4c57-9a1e-6d2b0c9a7f11";
const std::string kIdB = "7c1d3e5f-2b4a-4d6c-8e0f-1a2b3c4d5e6f";

}  // namespace

// The record on sound files: what it keeps, what it gives back, what it brings in.
class PracticeRecordTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsAtTheCurrentVersion_data();
    void startsAtTheCurrentVersion();
    void firstVersionsLevelsAreRenumbered_data();
    void firstVersionsLevelsAreRenumbered();
    void keepsAttemptsAcrossOpenings();
    void machineIdStaysWithTheFile();
    void machineIdIsThisMachines_data();
    void machineIdIsThisMachines();
    void secondVersionFileGetsIds();
    void addChild_data();
    void addChild();
    void knownChildInAnotherForm_data();
    void knownChildInAnotherForm();
    void levelPerChild();
    void deleteChildCountsWhatWent();
    void summariesFromTheFile();
    void importAddsOnlyNewAttempts();
    void importOneChildsExport();
    void importIsIdempotentByAttemptId_data();
    void importIsIdempotentByAttemptId();
    void refusedImportTakesNothing_data();
    void refusedImportTakesNothing();
    void importOfSeveralFilesTakesThemAll();
    void exportedFieldsStayText();
    void valuesNeverBecomeStatements();
};

void PracticeRecordTest::startsAtTheCurrentVersion_data() {
    QTest::addColumn<bool>("emptyFileFirst");
    QTest::newRow("no file yet") << false;
    // What a start that died before its first write leaves.
    QTest::newRow("an empty file") << true;
}

void PracticeRecordTest::startsAtTheCurrentVersion() {
    QFETCH(bool, emptyFileFirst);
    QTemporaryDir dir;
    // Neither folder of this path exists in the first row, so the record has to make both.
    const QString folder = dir.filePath(QStringLiteral("data/place"));
    if (emptyFileFirst) {
        QVERIFY(QDir().mkpath(folder));
        // SQLite takes a file of no bytes for an empty database, so the record must build its
        // tables in it and not treat it as damaged.
        QVERIFY(WriteFile(RecordPath(folder), {}));
    }
    {
        // The block closes the record before RawDatabase opens the same file, so the values below
        // are those that stay in it.
        SqlPracticeRecord record(folder);
        QCOMPARE(record.StartState(), SqlPracticeRecord::Start::Opened);
        QVERIFY(record.IsRecording());
        QCOMPARE(TakeNotices(record), QStringList());
    }
    RawDatabase raw(RecordPath(folder));
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), kRecordSchemaVersion);
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA application_id")).toInt(), kRecordApplicationId);
    // The write-ahead journal mode is stored in the database file, so a separate connection sees
    // it too.
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

void PracticeRecordTest::firstVersionsLevelsAreRenumbered_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("the end under an hour") << 1 << 3;
    QTest::newRow("the elapsed time") << 2 << 5;
    QTest::newRow("across an o'clock") << 3 << 6;
    QTest::newRow("the start") << 4 << 7;
    QTest::newRow("any of the three") << 5 << 8;
}

// A file the first version wrote, whose five levels are now 3 and 5 to 8: its children go on
// at the same problems, its attempts name the same levels, once, however often it is opened.
void PracticeRecordTest::firstVersionsLevelsAreRenumbered() {
    QFETCH(int, before);
    QFETCH(int, after);
    QTemporaryDir dir;
    {
        // The old file is made from a new one: the record writes it in today's form, then the
        // levels and the version number are set back by hand.
        SqlPracticeRecord record(dir.path());
        QVERIFY(Added(record, "はると"));
        QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs)));
    }
    {
        RawDatabase raw(RecordPath(dir.path()));
        QVERIFY(raw.Exec(QStringLiteral("UPDATE child SET level = ?"), {before}));
        QVERIFY(raw.Exec(QStringLiteral("UPDATE attempt SET level = ?"), {before}));
        // This number alone decides that the next opening upgrades the file. The tables keep their
        // present shape, so the upgrade steps must also work where that shape is there already.
        QVERIFY(raw.Exec(QStringLiteral("PRAGMA user_version = 1")));
    }
    // The second opening proves that the renumbering is not repeated: old level 1 becomes 3, and a
    // second pass would take 3 for an old level and make it 6.
    for (int opening = 0; opening < 2; ++opening) {
        SqlPracticeRecord record(dir.path());
        QCOMPARE(record.StartState(), SqlPracticeRecord::Start::Opened);
        QCOMPARE(record.Level("はると"), after);
        QCOMPARE(record.Attempts(std::nullopt).front().level, after);
    }
    RawDatabase raw(RecordPath(dir.path()));
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), kRecordSchemaVersion);
}

void PracticeRecordTest::keepsAttemptsAcrossOpenings() {
    QTemporaryDir dir;
    std::vector<PracticeAttempt> kept;
    {
        SqlPracticeRecord record(dir.path());
        // Differs from MakeAttempt's defaults in verdict, skill, level, times, answer and seconds,
        // so that a field lost or swapped on the way to the file shows up.
        PracticeAttempt wrong =
            MakeAttempt("はると", kSchoolDayMs + kHourMs, PracticeVerdict::BorrowHint,
                        PracticeSkill::FindStart, 4);
        // 10:50 to 12:10 is 1 hour 20 minutes, so the three times agree with one another and only
        // the answer, 11:50, is wrong.
        wrong.times = {10, 50, 12, 10, 1, 20};
        wrong.answer = {11, 50};
        wrong.seconds = 95;
        // Given out of time order: the record gives them back oldest first.
        for (const PracticeAttempt& attempt :
             {wrong, MakeAttempt("ゆい", kSchoolDayMs), MakeAttempt("はると", kSchoolDayMs + 1)}) {
            QVERIFY(record.Record(attempt));
        }
        // Built while the record is still open, because KeptBy asks it for the machine id that the
        // stored attempts carry.
        kept = {KeptBy(record, MakeAttempt("ゆい", kSchoolDayMs)),
                KeptBy(record, MakeAttempt("はると", kSchoolDayMs + 1)), KeptBy(record, wrong)};
    }
    SqlPracticeRecord reopened(dir.path());
    QCOMPARE(Described(reopened.Attempts(std::nullopt)), Described(kept));
    // Asking for one child leaves out ゆい and keeps the order by time.
    QCOMPARE(Described(reopened.Attempts(std::string("はると"))), Described({kept[1], kept[2]}));
    // Children come by name, so はると is first although the oldest attempt is ゆい's.
    QCOMPARE(Names(reopened.Children()), (QStringList{"はると", "ゆい"}));
}

void PracticeRecordTest::machineIdStaysWithTheFile() {
    QTemporaryDir first;
    QTemporaryDir second;
    std::string id;
    {
        SqlPracticeRecord record(first.path());
        id = record.MachineId();
        QVERIFY(!id.empty());
    }
    QCOMPARE(SqlPracticeRecord(first.path()).MachineId(), id);
    // Two folders on one machine get different ids: the id belongs to the data file, not to the
    // computer alone.
    QVERIFY(SqlPracticeRecord(second.path()).MachineId() != id);
}

void PracticeRecordTest::machineIdIsThisMachines_data() {
    QTest::addColumn<QString>("machineOf");  // what the file says, empty for nothing
    QTest::addColumn<bool>("sameId");
    QTest::newRow("opened again on this machine") << QString() << true;
    QTest::newRow("copied from another machine") << QStringLiteral("another machine") << false;
    // The dash is this test's own sign for deleting the note; an empty string, as in the first
    // row, leaves the note untouched.
    QTest::newRow("from before the machine was noted") << QStringLiteral("-") << false;
}

// A data folder copied to another machine, or a cloned disk, names that machine anew; the
// attempts the file had keep the machine they were made on.
void PracticeRecordTest::machineIdIsThisMachines() {
    QFETCH(QString, machineOf);
    QFETCH(bool, sameId);
    QTemporaryDir dir;
    std::string before;
    {
        SqlPracticeRecord record(dir.path());
        before = record.MachineId();
        QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs)));
    }
    if (machineOf == QStringLiteral("-")) {
        RawDatabase raw(RecordPath(dir.path()));
        // Without this row the file cannot say which machine it belongs to, and the record must
        // then take a new id, just as for a foreign machine.
        QVERIFY(raw.Exec(QStringLiteral("DELETE FROM meta WHERE key = 'machine-of'")));
    } else if (!machineOf.isEmpty()) {
        RawDatabase raw(RecordPath(dir.path()));
        QVERIFY(raw.Exec(QStringLiteral("UPDATE meta SET value = ? WHERE key = 'machine-of'"),
                         {machineOf}));
    }
    SqlPracticeRecord record(dir.path());
    // Both outcomes are checked by one line: the id must be equal in the first row and different
    // in the other two.
    QCOMPARE(record.MachineId() == before, sameId);
    QVERIFY(!record.MachineId().empty());
    // A minute later than the first attempt, so that the old one is at the front and the new one
    // at the back of the list read next.
    QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs + kMinuteMs)));
    const std::vector<PracticeAttempt> attempts = record.Attempts(std::nullopt);
    // The new id holds from now on only: the stored attempt is not rewritten to it.
    QCOMPARE(attempts.front().machine, before);
    QCOMPARE(attempts.back().machine, record.MachineId());
    // The id taken at this opening must have been written to the file together with the machine's
    // note; otherwise each opening would take another.
    QCOMPARE(SqlPracticeRecord(dir.path()).MachineId(), record.MachineId());
}

// A file from before attempts had ids: brought up to date in one step, its attempts without
// ids and still known by machine, child and time; new ones with ids.
void PracticeRecordTest::secondVersionFileGetsIds() {
    QTemporaryDir dir;
    MakeSecondVersionFile(dir.filePath(QStringLiteral("old")));
    SqlPracticeRecord record(dir.filePath(QStringLiteral("old")));
    QCOMPARE(record.StartState(), SqlPracticeRecord::Start::Opened);
    QCOMPARE(TakeNotices(record), QStringList());
    const std::vector<PracticeAttempt> old = record.Attempts(std::nullopt);
    QCOMPARE(Described(old), Described({MakeAttempt("はると", kSchoolDayMs),
                                        MakeAttempt("はると", kSchoolDayMs + kMinuteMs)}));
    // The upgrade invents no ids for old attempts: both stay empty.
    QCOMPARE(Ids(old), (QStringList{QString(), QString()}));
    QCOMPARE(record.Level("はると"), 6);

    // Its own attempts, read in again from another machine's file without ids, are not doubled.
    const QString csv = dir.filePath(QStringLiteral("old.csv"));
    QVERIFY(WriteFile(csv, QByteArray::fromStdString(WriteAttemptsCsv(old))));
    // With no ids in the file, the import compares machine, child and time, and finds both
    // attempts there already.
    QCOMPARE(record.ImportCsvFile(csv.toStdString()).added, 0);
    // Same child and same millisecond as the first old attempt, yet it is kept as a third one: a
    // newly recorded attempt is known by its id.
    QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs)));
    const std::vector<PracticeAttempt> all = record.Attempts(std::nullopt);
    QCOMPARE(all.size(), std::size_t(3));
    // The two empty ids sort first, so the last one is that of the attempt just recorded.
    QCOMPARE(Ids(all).last().size(), 36);

    RawDatabase raw(RecordPath(dir.filePath(QStringLiteral("old"))));
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), kRecordSchemaVersion);
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

void PracticeRecordTest::addChild_data() {
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::optional<NameRule>>("broken");
    QTest::addColumn<QStringList>("children");
    const std::optional<NameRule> none;
    // The expected children are in the order of their names, not in the order they were added: あおい
    // comes before はると.
    QTest::newRow("a new name") << std::string("あおい") << none << QStringList{"あおい", "はると"};
    QTest::newRow("a name already known") << std::string("はると") << none << QStringList{"はると"};
    QTest::newRow("a known name with a space after")
        << std::string("はると\u3000") << none << QStringList{"はると"};
    // Half-width letters become full-width ones, but katakana is not turned into hiragana, so ハルト
    // is a second child beside はると.
    QTest::newRow("a new name in half-width katakana")
        << std::string("ﾊﾙﾄ") << none << QStringList{"はると", "ハルト"};
    QTest::newRow("a known name with a zero-width space")
        << std::string("はると\u200B") << std::optional(NameRule::InvisibleCharacter)
        << QStringList{"はると"};
    // The whole text is stored as a name. The apostrophe sorts before kana, which puts it first.
    QTest::newRow("a name that starts like a statement")
        << std::string("'); DROP TABLE child; --") << none
        << QStringList{"'); DROP TABLE child; --", "はると"};
    QTest::newRow("empty") << std::string() << std::optional(NameRule::Empty)
                           << QStringList{"はると"};
    QTest::newRow("spaces only") << std::string(" \u3000 ") << std::optional(NameRule::OnlySpaces)
                                 << QStringList{"はると"};
    QTest::newRow("a line break") << std::string("は\nると")
                                  << std::optional(NameRule::ControlCharacter)
                                  << QStringList{"はると"};
    std::string fortyOne;
    for (int i = 0; i < 41; ++i) {
        fortyOne += "あ";
    }
    QTest::newRow("forty-one kana")
        << fortyOne << std::optional(NameRule::TooLong) << QStringList{"はると"};
}

void PracticeRecordTest::addChild() {
    QFETCH(std::string, name);
    QFETCH(std::optional<NameRule>, broken);
    QFETCH(QStringList, children);
    QTemporaryDir dir;
    {
        SqlPracticeRecord record(dir.path());
        QCOMPARE(Broken(record.AddChild("はると")), std::nullopt);
        // はると is there already in every row, so a row can show a new child, a known one or a
        // refusal. A refused name must leave はると alone in the list.
        QCOMPARE(Broken(record.AddChild(name)), broken);
    }
    SqlPracticeRecord reopened(dir.path());
    QCOMPARE(Names(reopened.Children()), children);
    QCOMPARE(TakeNotices(reopened), QStringList());
}

void PracticeRecordTest::knownChildInAnotherForm_data() {
    QTest::addColumn<QString>("stored");  // as the record has it, from before names were normalized
    QTest::addColumn<QString>("comes");   // as it comes in
    QTest::addColumn<QString>("how");
    const QStringList ways = {"typed", "recorded", "level set", "imported"};
    // Three pairs of names, each tried in four ways, make twelve rows: no way into the record may
    // skip the comparison of normalized names.
    for (const QString& how : ways) {
        QTest::addRow("half- for full-width space, %s", qPrintable(how))
            << QStringLiteral("佐藤 花子") << QStringLiteral("佐藤\u3000花子") << how;
        QTest::addRow("full- for half-width space kept before, %s", qPrintable(how))
            << QStringLiteral("佐藤\u3000花子") << QStringLiteral("佐藤 花子") << how;
        QTest::addRow("half-width katakana kept before, %s", qPrintable(how))
            << QStringLiteral("ﾊﾙﾄ") << QStringLiteral("ハルト") << how;
    }
}

// A name equal to a known child's once normalized is that child, however it comes in, even
// where the record kept the child's name before names were normalized.
void PracticeRecordTest::knownChildInAnotherForm() {
    QFETCH(QString, stored);
    QFETCH(QString, comes);
    QFETCH(QString, how);
    QTemporaryDir dir;
    {
        SqlPracticeRecord record(dir.path());
        QVERIFY(record.Record(MakeAttempt("ゆい", kSchoolDayMs)));
    }
    {
        RawDatabase raw(RecordPath(dir.path()));
        // Written directly, because AddChild would normalize the name and the old form could not
        // get in. Level 4 is there for the import branch below, which checks that it stays.
        QVERIFY(
            raw.Exec(QStringLiteral("INSERT INTO child (name, level) VALUES (?, 4)"), {stored}));
    }
    SqlPracticeRecord record(dir.path());
    const std::string name = comes.toStdString();
    if (how == QStringLiteral("typed")) {
        const auto added = record.AddChild(name);
        QVERIFY(std::holds_alternative<PracticeRecord::AddedChild>(added));
        // The answer carries the name as the record has it, not as it was typed, so a caller that
        // goes on with it uses the stored child.
        QCOMPARE(QString::fromStdString(std::get<PracticeRecord::AddedChild>(added).name), stored);
        QVERIFY(std::get<PracticeRecord::AddedChild>(added).known);
    } else if (how == QStringLiteral("recorded")) {
        QVERIFY(record.Record(MakeAttempt(name, kSchoolDayMs + kMinuteMs)));
        // Asked for under the stored form: the attempt joined the old child and did not open a new
        // one.
        QCOMPARE(record.Attempts(stored.toStdString()).size(), std::size_t(1));
    } else if (how == QStringLiteral("level set")) {
        QVERIFY(record.SetLevel(name, 7));
        QCOMPARE(record.Level(stored.toStdString()), 7);
    } else {
        const QString csv = dir.filePath(QStringLiteral("in.csv"));
        QVERIFY(WriteFile(csv, QByteArray::fromStdString(WriteAttemptsCsv(
                                   Attempts{MakeAttempt(name, kSchoolDayMs + kMinuteMs)}))));
        QCOMPARE(record.ImportCsvFile(csv.toStdString()).added, 1);
        QCOMPARE(record.Attempts(stored.toStdString()).size(), std::size_t(1));
        // Still the level put in above. A known child keeps its own level on import; only a child
        // new to the record takes one from the file, as importAddsOnlyNewAttempts shows.
        QCOMPARE(record.Level(stored.toStdString()), 4);
    }
    // Still two children in every row: the form that came in has made no third.
    QCOMPARE(Names(record.Children()), (QStringList{"ゆい", stored}));
}

void PracticeRecordTest::levelPerChild() {
    QTemporaryDir dir;
    {
        SqlPracticeRecord record(dir.path());
        // A child the record has never seen has the first level; asking is not an error.
        QCOMPARE(record.Level("はると"), kFirstPracticeLevel);
        // Neither child was added first, so SetLevel must work for a name the record does not know
        // yet.
        QVERIFY(record.SetLevel("はると", 3));
        QVERIFY(record.SetLevel("ゆい", 5));
        // Levels outside the range, 0 and one past the last, and an empty name are turned down
        // with false. The reading after reopening shows that ゆい still has 5, so a refused call
        // changes nothing.
        QVERIFY(!record.SetLevel("ゆい", 0));
        QVERIFY(!record.SetLevel("ゆい", kLastPracticeLevel + 1));
        QVERIFY(!record.SetLevel("", 2));
    }
    SqlPracticeRecord reopened(dir.path());
    QCOMPARE(reopened.Level("はると"), 3);
    QCOMPARE(reopened.Level("ゆい"), 5);
    QCOMPARE(reopened.Level("あおい"), kFirstPracticeLevel);
}

void PracticeRecordTest::deleteChildCountsWhatWent() {
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.path());
    for (int i = 0; i < 7; ++i) {
        QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs + i)));
    }
    QVERIFY(record.Record(MakeAttempt("ゆい", kSchoolDayMs)));
    QVERIFY(Added(record, "あおい"));
    // The number returned is that of the attempts deleted with the child, here all seven.
    QCOMPARE(record.DeleteChild("はると"), std::optional(7));
    QCOMPARE(record.DeleteChild("あおい"), std::optional(0));
    // An unknown name gives 0, the same answer as for あおい, who was known but had no attempts; the
    // call does not fail.
    QCOMPARE(record.DeleteChild("だれでもない"), std::optional(0));
    QCOMPARE(Names(record.Children()), QStringList{"ゆい"});
    // Only ゆい's attempt is left, so no attempt of a deleted child stays behind.
    QCOMPARE(record.Attempts(std::nullopt).size(), std::size_t(1));
    // A child deleted and practising again starts afresh.
    QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs + kHourMs)));
    QCOMPARE(record.Attempts(std::string("はると")).size(), std::size_t(1));
}

// The file's summaries are the core's over the same attempts, with each child the record
// knows, practised or not, at the level the record keeps for it.
void PracticeRecordTest::summariesFromTheFile() {
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.path());
    std::vector<PracticeAttempt> attempts;
    // はると past the latest twenty, ゆい short of them, over several days.
    for (int i = 0; i < 45; ++i) {
        // Every third attempt is ゆい's, which gives 15 to ゆい and 30 to はると. Verdicts, skills and
        // levels run through their values with i, so that the sums differ from field to field.
        attempts.push_back(
            KeptBy(record, MakeAttempt(i % 3 == 0 ? "ゆい" : "はると", kSchoolDayMs + i * kHourMs,
                                       static_cast<PracticeVerdict>(i % kPracticeVerdictCount),
                                       static_cast<PracticeSkill>(i % 3), 1 + i % 5)));
        QVERIFY(record.Record(attempts.back()));
    }
    QVERIFY(Added(record, "あおい"));
    // Chosen to differ from the level of each child's last attempt, which is 5 for はると (i = 44)
    // and 3 for ゆい (i = 42). A summary that took its level from the attempts would therefore fail.
    QVERIFY(record.SetLevel("はると", 2));
    QVERIFY(record.SetLevel("ゆい", 4));

    // Computed from the attempts in memory, while the record works from its file; both must reach
    // the same numbers. あおい has no attempts and so is missing here.
    std::vector<ChildSummary> expected = SummarizeChildren(attempts);
    ChildSummary aoi;
    aoi.child = "あおい";
    // あおい sorts first, which moves はると to index 1 and ゆい to index 2. The two levels set next
    // depend on that.
    expected.insert(expected.begin(), aoi);
    expected[1].level = 2;
    expected[2].level = 4;
    const std::vector<ChildSummary> summaries = record.ChildSummaries();
    // Must come before the loop, which reads both lists with the same index.
    QCOMPARE(summaries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(QString::fromStdString(summaries[i].child),
                 QString::fromStdString(expected[i].child));
        QCOMPARE(summaries[i].problems, expected[i].problems);
        QCOMPARE(summaries[i].right, expected[i].right);
        QCOMPARE(summaries[i].recentProblems, expected[i].recentProblems);
        QCOMPARE(summaries[i].recentRight, expected[i].recentRight);
        QCOMPARE(summaries[i].level, expected[i].level);
        QCOMPARE(summaries[i].lastPractisedMs, expected[i].lastPractisedMs);
    }
    QVERIFY(record.SkillSummaries("はると") == SkillSummariesOf(attempts, "はると"));
    // A fixed offset of nine hours in seconds, 32400, so that the borders between days do not
    // depend on the time zone of the machine running the test.
    const LocalDayOf japan = LocalDayAtOffset(9 * 3600);
    QVERIFY(record.DayTallies(std::nullopt, japan) == DayTalliesOf(attempts, std::nullopt, japan));
    QVERIFY(record.DayTallies(std::string("ゆい"), japan) ==
            DayTalliesOf(attempts, std::string("ゆい"), japan));
    // Two empty lists would also be equal; this makes sure there was something to compare.
    QVERIFY(!record.DayTallies(std::nullopt, japan).empty());
}

void PracticeRecordTest::importAddsOnlyNewAttempts() {
    QTemporaryDir classroom;
    QTemporaryDir teacher;
    SqlPracticeRecord machineA(classroom.filePath(QStringLiteral("a")));
    std::vector<PracticeAttempt> fromA;
    for (int i = 0; i < 5; ++i) {
        // はると has minutes 0, 1 and 2, ゆい minutes 3 and 4, all at level 3, which the check of
        // levels at the end uses.
        fromA.push_back(
            KeptBy(machineA, MakeAttempt(i < 3 ? "はると" : "ゆい", kSchoolDayMs + i * kMinuteMs,
                                         PracticeVerdict::CarryHint, PracticeSkill::FindEnd, 3)));
        QVERIFY(machineA.Record(fromA.back()));
    }
    const std::string csv = classroom.filePath(QStringLiteral("a.csv")).toStdString();
    QCOMPARE(machineA.ExportCsvFile(csv, std::nullopt), std::nullopt);

    SqlPracticeRecord record(teacher.path());
    // Same child and same millisecond as the third attempt of machineA, but made on another
    // machine, so the import must keep both.
    const PracticeAttempt own = KeptBy(record, MakeAttempt("はると", kSchoolDayMs + 2 * kMinuteMs));
    QVERIFY(record.Record(own));
    PracticeRecord::Import first = record.ImportCsvFile(csv);
    QCOMPARE(first.refusal, std::nullopt);
    QCOMPARE(first.added, 5);
    PracticeRecord::Import again = record.ImportCsvFile(csv);
    QCOMPARE(again.refusal, std::nullopt);
    QCOMPARE(again.added, 0);
    // A machine that reads its own export back recognizes all five attempts.
    QCOMPARE(machineA.ImportCsvFile(csv).added, 0);

    std::vector<PracticeAttempt> all = fromA;
    // The two attempts of minute 2 tie on time; the record's own, stored before the import, is
    // expected ahead of the imported one.
    all.insert(all.begin() + 2, own);
    QCOMPARE(Described(record.Attempts(std::nullopt)), Described(all));
    // A child new to this record goes on at the level it reached on the other machine.
    QCOMPARE(record.Level("ゆい"), 3);
    // はると was known here before the import and keeps this record's level, although the file has
    // attempts at level 3.
    QCOMPARE(record.Level("はると"), kFirstPracticeLevel);
}

void PracticeRecordTest::importOneChildsExport() {
    QTemporaryDir dir;
    SqlPracticeRecord machineA(dir.filePath(QStringLiteral("a")));
    QVERIFY(machineA.Record(MakeAttempt("はると", kSchoolDayMs)));
    QVERIFY(machineA.Record(MakeAttempt("ゆい", kSchoolDayMs + 1)));
    QVERIFY(machineA.Record(MakeAttempt("ゆい", kSchoolDayMs + 2)));
    const std::string csv = dir.filePath(QStringLiteral("yui.csv")).toStdString();
    QCOMPARE(machineA.ExportCsvFile(csv, std::string("ゆい")), std::nullopt);
    SqlPracticeRecord machineB(dir.filePath(QStringLiteral("b")));
    QCOMPARE(machineB.ImportCsvFile(csv).added, 2);
    // はると must not come along: an export of one child holds nothing of the others, not even a
    // name.
    QCOMPARE(Names(machineB.Children()), QStringList{"ゆい"});
}

void PracticeRecordTest::importIsIdempotentByAttemptId_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("added");
    const auto csv = [](const Attempts& attempts) {
        return QByteArray::fromStdString(WriteAttemptsCsv(attempts));
    };
    const PracticeAttempt one = MakeAttempt("はると", kSchoolDayMs);
    const PracticeAttempt next = MakeAttempt("はると", kSchoolDayMs + kMinuteMs);
    QTest::newRow("attempts with ids") << csv({WithId(one, kIdA), WithId(next, kIdB)}) << 2;
    // What a copied data folder made: two machines of one name, a child on each in one instant.
    QTest::newRow("two attempts with ids sharing machine, child and millisecond")
        << csv({WithId(one, kIdA), WithId(one, kIdB)}) << 2;
    // The times differ but the id is the same, so the second line counts as the first one again
    // and is left out.
    QTest::newRow("one id twice") << csv({WithId(one, kIdA), WithId(next, kIdA)}) << 1;
    QTest::newRow("attempts without ids") << csv({one, next}) << 2;
    // Nothing tells these two apart: without ids, equal machine, child and time make them one
    // attempt.
    QTest::newRow("two attempts without ids sharing machine, child and millisecond")
        << csv({one, one}) << 1;
    // The attempt without an id is not matched with the one that has an id, even though machine,
    // child and time agree, so both are kept.
    QTest::newRow("one attempt with an id, one without, in one millisecond")
        << csv({WithId(one, kIdA), one}) << 2;
    // This header has no id column, so its lines are known by machine, child and time. The first
    // two lines are equal and the third is a minute later, which leaves two attempts.
    QTest::newRow("a file of the first format")
        << QByteArray(
               "machine,child,when_utc,level,skill,start_hour,start_minute,end_hour,"
               "end_minute,elapsed_hours,elapsed_minutes,answer_hour,answer_minute,verdict,"
               "seconds\r\n"
               "machine-a,はると,2026-12-16T00:00:00.000Z,1,find-end,3,40,4,30,0,50,4,30,"
               "right,12\r\n"
               "machine-a,はると,2026-12-16T00:00:00.000Z,1,find-end,3,40,4,30,0,50,4,30,"
               "right,12\r\n"
               "machine-a,はると,2026-12-16T00:01:00.000Z,1,find-end,3,40,4,30,0,50,4,30,"
               "right,12\r\n")
        << 2;
}

// An attempt is known by its id, so that a file read in again adds nothing and two attempts
// that share a machine's name, a child and a millisecond are both kept; one without an id is
// known by those three, as before.
void PracticeRecordTest::importIsIdempotentByAttemptId() {
    QFETCH(QByteArray, file);
    QFETCH(int, added);
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("class.csv"));
    QVERIFY(WriteFile(csv, file));
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    const PracticeRecord::Import first = record.ImportCsvFile(csv.toStdString());
    QCOMPARE(first.refusal, std::nullopt);
    QCOMPARE(first.added, added);
    // The same file again: each line must now find its match in the record, by id or by the three
    // fields.
    QCOMPARE(record.ImportCsvFile(csv.toStdString()).added, 0);
    // Written out and read in again, elsewhere: the same attempts, with the same ids.
    const std::vector<PracticeAttempt> kept = record.Attempts(std::nullopt);
    QCOMPARE(kept.size(), std::size_t(added));
    const QString again = dir.filePath(QStringLiteral("again.csv"));
    QCOMPARE(record.ExportCsvFile(again.toStdString(), std::nullopt), std::nullopt);
    SqlPracticeRecord elsewhere(dir.filePath(QStringLiteral("elsewhere")));
    QCOMPARE(elsewhere.ImportCsvFile(again.toStdString()).added, added);
    // The second record was filled from the export, not from this file. That it still finds
    // nothing new shows that the export lost nothing an attempt is known by.
    QCOMPARE(elsewhere.ImportCsvFile(csv.toStdString()).added, 0);
    // An attempt without an id must come through without one; an id made up on the way would
    // differ here.
    QCOMPARE(Ids(elsewhere.Attempts(std::nullopt)), Ids(kept));
}

void PracticeRecordTest::refusedImportTakesNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said");
    const QByteArray header =
        "machine,child,when_utc,level,skill,start_hour,start_minute,end_hour,end_minute,"
        "elapsed_hours,elapsed_minutes,answer_hour,answer_minute,verdict,seconds\r\n";
    const QByteArray row =
        "m,ゆい,2026-12-16T09:00:00.000Z,1,find-end,3,40,4,30,0,50,4,30,right,12\r\n";
    // A minute after row, so that the two are different attempts.
    const QByteArray row2 =
        "m,ゆい,2026-12-16T09:01:00.000Z,1,find-end,3,40,4,30,0,50,4,30,right,12\r\n";
    // The replacement works on a copy, since replace changes its array in place. It turns level 1
    // into 12, which is out of range.
    QTest::newRow("a bad level on line 4")
        << header + row + row2 + QByteArray(row).replace(",1,find", ",12,find")
        << QStringLiteral("^4行目の「レベル」の値が正しくありません。");
    // Names from a file are held to the same rules as typed ones, and the message names the line
    // and the column.
    QTest::newRow("a name with a zero-width space on line 2")
        << header + QByteArray(row).replace("ゆい", "ゆ\u200Bい")
        << QStringLiteral("^2行目の「名前」の値が正しくありません。");
    // The header and the first row are sound UTF-8, so the message must point to the one line that
    // is not.
    QTest::newRow("a name in Shift_JIS on line 3")
        << header + row + QByteArray(row2).replace("ゆい", "\x82\xe4\x82\xa2")
        << QStringLiteral("^3行目の文字がUTF-8ではありません。");
    QTest::newRow("a spreadsheet's own columns")
        << QByteArray("名前,正解\r\nゆい,3\r\n") << QStringLiteral("^1行目の列が");
    // A file with the right columns and no rows is refused, not taken as an import of nothing.
    QTest::newRow("a header alone")
        << header << QStringLiteral("^ファイル「.*class\\.csv」には記録がありません。$");
    // With no first line at all, the columns are what is missing, so the message is the one for a
    // wrong header.
    QTest::newRow("an empty file") << QByteArray() << QStringLiteral("^1行目の列が");
}

void PracticeRecordTest::refusedImportTakesNothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    // One attempt from before, so that the checks in the loop would notice if a refused import
    // removed something as well as if it added something.
    QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs)));
    const QString csv = dir.filePath(QStringLiteral("class.csv"));
    QVERIFY(WriteFile(csv, content));
    // A sound file read with it is not taken either: all the files or none.
    const QString sound = dir.filePath(QStringLiteral("sound.csv"));
    SqlPracticeRecord other(dir.filePath(QStringLiteral("other")));
    QVERIFY(other.Record(MakeAttempt("そら", kSchoolDayMs)));
    QCOMPARE(other.ExportCsvFile(sound.toStdString(), std::nullopt), std::nullopt);
    // First the refused file alone, then after a sound one. In the second round the sound file is
    // read first, so its attempt of そら would stay in the record if files were stored one by one.
    for (const std::vector<std::string>& paths :
         {std::vector{csv.toStdString()}, std::vector{sound.toStdString(), csv.toStdString()}}) {
        const PracticeRecord::Import import = record.ImportCsvFiles(paths);
        QCOMPARE(import.added, 0);
        QVERIFY(import.refusal.has_value());
        // Tells the caller which of several files was at fault, here the second in the second
        // round.
        QCOMPARE(import.refusedPath, csv.toStdString());
        QVERIFY(!import.unreadableOrUnwritable);
        const QString refusal = QString::fromStdString(*import.refusal);
        // Most patterns begin with ^, because the line number must open the message and not merely
        // occur in it; the pattern for the header alone also fixes its end.
        QVERIFY2(QRegularExpression(said).match(refusal).hasMatch(), qPrintable(refusal));
        QCOMPARE(Names(record.Children()), QStringList{"はると"});
        QCOMPARE(record.Attempts(std::nullopt).size(), std::size_t(1));
    }
    // The file refused is the user's: left as it was.
    QCOMPARE(FileBytes(csv), content);
}

// Several files are taken together, and an attempt in two of them is kept once.
void PracticeRecordTest::importOfSeveralFilesTakesThemAll() {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.csv"));
    const QString both = dir.filePath(QStringLiteral("both.csv"));
    {
        SqlPracticeRecord source(dir.filePath(QStringLiteral("source")));
        QVERIFY(source.Record(MakeAttempt("そら", kSchoolDayMs)));
        QCOMPARE(source.ExportCsvFile(first.toStdString(), std::nullopt), std::nullopt);
        // Between the two exports, so first.csv holds そら's attempt and both.csv holds そら's and
        // ゆい's.
        QVERIFY(source.Record(MakeAttempt("ゆい", kSchoolDayMs + 60'000)));
        QCOMPARE(source.ExportCsvFile(both.toStdString(), std::nullopt), std::nullopt);
    }
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    const PracticeRecord::Import import =
        record.ImportCsvFiles({first.toStdString(), both.toStdString()});
    QCOMPARE(import.refusal, std::nullopt);
    // Three lines in the two files but two attempts: そら's is in both files with the same id and
    // counts once.
    QCOMPARE(import.added, 2);
    QCOMPARE(Names(record.Children()), (QStringList{"そら", "ゆい"}));
}

void PracticeRecordTest::exportedFieldsStayText() {
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    QVERIFY(record.Record(MakeAttempt("=1+1", kSchoolDayMs)));
    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    QCOMPARE(record.ExportCsvFile(csv.toStdString(), std::nullopt), std::nullopt);
    const QByteArray bytes = FileBytes(csv);
    // The apostrophe put in front keeps a spreadsheet from calculating the name as a formula. It
    // belongs to the export; the name in the record does not have it.
    QVERIFY2(bytes.contains(",'=1+1,"), bytes.constData());
    QVERIFY(!bytes.contains(",=1+1,"));
}

// Names and texts are bound values: whatever they say, they stay data.
void PracticeRecordTest::valuesNeverBecomeStatements() {
    QTemporaryDir dir;
    const std::string hostile = "x'); DELETE FROM attempt; --";
    {
        SqlPracticeRecord record(dir.path());
        QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs)));
        QVERIFY(record.Record(MakeAttempt(hostile, kSchoolDayMs + 1)));
        QVERIFY(record.SetLevel(hostile, 2));
        // If this text became part of the SQL, its condition would hold for each row. As a bound
        // value it is just a name that no child has, so nothing is deleted.
        QCOMPARE(record.DeleteChild("はると' OR '1'='1"), std::optional(0));
    }
    SqlPracticeRecord reopened(dir.path());
    // Both attempts are still there after reopening, so the DELETE inside the name was never run.
    QCOMPARE(reopened.Attempts(std::nullopt).size(), std::size_t(2));
    // The level is found under the full text, so the name was stored uncut, quotes and dashes
    // included.
    QCOMPARE(reopened.Level(hostile), 2);
    QCOMPARE(reopened.Level("はると"), kFirstPracticeLevel);
}

// Gives the tests a QCoreApplication but no GUI, so they also run where there is no display.
QTEST_GUILESS_MAIN(PracticeRecordTest)
#include "tst_practice_record.moc"
