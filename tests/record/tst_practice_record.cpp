#include "record/RecordSchema.h"
#include "record/SqlPracticeRecord.h"
#include "support/PracticeAttempts.h"
#include "RecordTestSupport.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(std::optional<NameRule>)
Q_DECLARE_METATYPE(std::string)

namespace {

constexpr std::int64_t kHourMs = 60 * kMinuteMs;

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
    void addChild_data();
    void addChild();
    void levelPerChild();
    void deleteChildCountsWhatWent();
    void summariesFromTheFile();
    void importAddsOnlyNewAttempts();
    void importOneChildsExport();
    void refusedImportTakesNothing_data();
    void refusedImportTakesNothing();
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
    const QString folder = dir.filePath(QStringLiteral("data/place"));
    if (emptyFileFirst) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WriteFile(RecordPath(folder), {}));
    }
    {
        SqlPracticeRecord record(folder);
        QCOMPARE(record.StartState(), SqlPracticeRecord::Start::Opened);
        QVERIFY(record.IsRecording());
        QCOMPARE(TakeNotices(record), QStringList());
    }
    RawDatabase raw(RecordPath(folder));
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), kRecordSchemaVersion);
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA application_id")).toInt(), kRecordApplicationId);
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
        SqlPracticeRecord record(dir.path());
        QVERIFY(record.AddChild("はると") == std::nullopt);
        QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs)));
    }
    {
        RawDatabase raw(RecordPath(dir.path()));
        QVERIFY(raw.Exec(QStringLiteral("UPDATE child SET level = ?"), {before}));
        QVERIFY(raw.Exec(QStringLiteral("UPDATE attempt SET level = ?"), {before}));
        QVERIFY(raw.Exec(QStringLiteral("PRAGMA user_version = 1")));
    }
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
        PracticeAttempt wrong =
            MakeAttempt("はると", kSchoolDayMs + kHourMs, PracticeVerdict::BorrowHint,
                        PracticeSkill::FindStart, 4);
        wrong.times = {10, 50, 12, 10, 1, 20};
        wrong.answer = {11, 50};
        wrong.seconds = 95;
        // Given out of time order: the record gives them back oldest first.
        for (const PracticeAttempt& attempt :
             {wrong, MakeAttempt("ゆい", kSchoolDayMs), MakeAttempt("はると", kSchoolDayMs + 1)}) {
            QVERIFY(record.Record(attempt));
        }
        kept = {KeptBy(record, MakeAttempt("ゆい", kSchoolDayMs)),
                KeptBy(record, MakeAttempt("はると", kSchoolDayMs + 1)), KeptBy(record, wrong)};
    }
    SqlPracticeRecord reopened(dir.path());
    QCOMPARE(Described(reopened.Attempts(std::nullopt)), Described(kept));
    QCOMPARE(Described(reopened.Attempts(std::string("はると"))), Described({kept[1], kept[2]}));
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
    QVERIFY(SqlPracticeRecord(second.path()).MachineId() != id);
}

void PracticeRecordTest::addChild_data() {
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::optional<NameRule>>("broken");
    QTest::addColumn<QStringList>("children");
    const std::optional<NameRule> none;
    QTest::newRow("a new name") << std::string("あおい") << none << QStringList{"あおい", "はると"};
    QTest::newRow("a name already known") << std::string("はると") << none << QStringList{"はると"};
    QTest::newRow("a known name with a space after")
        << std::string("はると\u3000") << none << QStringList{"はると"};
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
        QCOMPARE(record.AddChild("はると"), std::nullopt);
        QCOMPARE(record.AddChild(name), broken);
    }
    SqlPracticeRecord reopened(dir.path());
    QCOMPARE(Names(reopened.Children()), children);
    QCOMPARE(TakeNotices(reopened), QStringList());
}

void PracticeRecordTest::levelPerChild() {
    QTemporaryDir dir;
    {
        SqlPracticeRecord record(dir.path());
        QCOMPARE(record.Level("はると"), kFirstPracticeLevel);
        QVERIFY(record.SetLevel("はると", 3));
        QVERIFY(record.SetLevel("ゆい", 5));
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
    QVERIFY(record.AddChild("あおい") == std::nullopt);
    QCOMPARE(record.DeleteChild("はると"), std::optional(7));
    QCOMPARE(record.DeleteChild("あおい"), std::optional(0));
    QCOMPARE(record.DeleteChild("だれでもない"), std::optional(0));
    QCOMPARE(Names(record.Children()), QStringList{"ゆい"});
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
        attempts.push_back(
            KeptBy(record, MakeAttempt(i % 3 == 0 ? "ゆい" : "はると", kSchoolDayMs + i * kHourMs,
                                       static_cast<PracticeVerdict>(i % kPracticeVerdictCount),
                                       static_cast<PracticeSkill>(i % 3), 1 + i % 5)));
        QVERIFY(record.Record(attempts.back()));
    }
    QVERIFY(record.AddChild("あおい") == std::nullopt);
    QVERIFY(record.SetLevel("はると", 2));
    QVERIFY(record.SetLevel("ゆい", 4));

    std::vector<ChildSummary> expected = SummarizeChildren(attempts);
    ChildSummary aoi;
    aoi.child = "あおい";
    expected.insert(expected.begin(), aoi);
    expected[1].level = 2;
    expected[2].level = 4;
    const std::vector<ChildSummary> summaries = record.ChildSummaries();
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
    QVERIFY(record.SkillSummaries("はると") == SummarizeSkills(attempts, "はると"));
    const LocalDayOf japan = LocalDayAtOffset(9 * 3600);
    QVERIFY(record.DayTallies(std::nullopt, japan) == TallyDays(attempts, std::nullopt, japan));
    QVERIFY(record.DayTallies(std::string("ゆい"), japan) ==
            TallyDays(attempts, std::string("ゆい"), japan));
    QVERIFY(!record.DayTallies(std::nullopt, japan).empty());
}

void PracticeRecordTest::importAddsOnlyNewAttempts() {
    QTemporaryDir classroom;
    QTemporaryDir teacher;
    SqlPracticeRecord machineA(classroom.filePath(QStringLiteral("a")));
    std::vector<PracticeAttempt> fromA;
    for (int i = 0; i < 5; ++i) {
        fromA.push_back(
            KeptBy(machineA, MakeAttempt(i < 3 ? "はると" : "ゆい", kSchoolDayMs + i * kMinuteMs,
                                         PracticeVerdict::CarryHint, PracticeSkill::FindEnd, 3)));
        QVERIFY(machineA.Record(fromA.back()));
    }
    const std::string csv = classroom.filePath(QStringLiteral("a.csv")).toStdString();
    QCOMPARE(machineA.ExportCsvFile(csv, std::nullopt), std::nullopt);

    SqlPracticeRecord record(teacher.path());
    const PracticeAttempt own = KeptBy(record, MakeAttempt("はると", kSchoolDayMs + 2 * kMinuteMs));
    QVERIFY(record.Record(own));
    PracticeRecord::Import first = record.ImportCsvFile(csv);
    QCOMPARE(first.refusal, std::nullopt);
    QCOMPARE(first.added, 5);
    PracticeRecord::Import again = record.ImportCsvFile(csv);
    QCOMPARE(again.refusal, std::nullopt);
    QCOMPARE(again.added, 0);
    QCOMPARE(machineA.ImportCsvFile(csv).added, 0);

    std::vector<PracticeAttempt> all = fromA;
    all.insert(all.begin() + 2, own);
    QCOMPARE(Described(record.Attempts(std::nullopt)), Described(all));
    // A child new to this record goes on at the level it reached on the other machine.
    QCOMPARE(record.Level("ゆい"), 3);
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
    QCOMPARE(Names(machineB.Children()), QStringList{"ゆい"});
}

void PracticeRecordTest::refusedImportTakesNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said");
    const QByteArray header =
        "machine,child,when_utc,level,skill,start_hour,start_minute,end_hour,end_minute,"
        "elapsed_hours,elapsed_minutes,answer_hour,answer_minute,verdict,seconds\r\n";
    const QByteArray row =
        "m,ゆい,2026-12-16T09:00:00.000Z,1,find-end,3,40,4,30,0,50,4,30,right,12\r\n";
    const QByteArray row2 =
        "m,ゆい,2026-12-16T09:01:00.000Z,1,find-end,3,40,4,30,0,50,4,30,right,12\r\n";
    QTest::newRow("a bad level on line 4")
        << header + row + row2 + QByteArray(row).replace(",1,find", ",9,find")
        << QStringLiteral("4行目の「level」の値が正しくありません。");
    QTest::newRow("a name in Shift_JIS on line 3")
        << header + row + QByteArray(row2).replace("ゆい", "\x82\xe4\x82\xa2")
        << QStringLiteral("3行目の文字がUTF-8ではありません。");
    QTest::newRow("a spreadsheet's own columns")
        << QByteArray("名前,正解\r\nゆい,3\r\n") << QStringLiteral("1行目の列が");
}

void PracticeRecordTest::refusedImportTakesNothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs)));
    const QString csv = dir.filePath(QStringLiteral("class.csv"));
    QVERIFY(WriteFile(csv, content));
    const PracticeRecord::Import import = record.ImportCsvFile(csv.toStdString());
    QCOMPARE(import.added, 0);
    QVERIFY(import.refusal.has_value());
    const QString refusal = QString::fromStdString(*import.refusal);
    QVERIFY2(refusal.startsWith(said), qPrintable(refusal));
    QCOMPARE(Names(record.Children()), QStringList{"はると"});
    QCOMPARE(record.Attempts(std::nullopt).size(), std::size_t(1));
    // The file refused is the user's: left as it was.
    QCOMPARE(FileBytes(csv), content);
}

void PracticeRecordTest::exportedFieldsStayText() {
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    QVERIFY(record.Record(MakeAttempt("=1+1", kSchoolDayMs)));
    const QString csv = dir.filePath(QStringLiteral("out.csv"));
    QCOMPARE(record.ExportCsvFile(csv.toStdString(), std::nullopt), std::nullopt);
    const QByteArray bytes = FileBytes(csv);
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
        QCOMPARE(record.DeleteChild("はると' OR '1'='1"), std::optional(0));
    }
    SqlPracticeRecord reopened(dir.path());
    QCOMPARE(reopened.Attempts(std::nullopt).size(), std::size_t(2));
    QCOMPARE(reopened.Level(hostile), 2);
    QCOMPARE(reopened.Level("はると"), kFirstPracticeLevel);
}

QTEST_GUILESS_MAIN(PracticeRecordTest)
#include "tst_practice_record.moc"
