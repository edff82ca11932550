/*
 * Checks what renaming a child and merging two children do to a practice record, both through the
 * record's methods and in the database file they leave. The helpers at the top reduce a record to
 * plain values (answers without their child, ids, counts by child); a test takes these before a
 * change, makes the change and compares them again, in several tests after closing and reopening
 * the file too. Most tests start from the same file of five answers, built anew for each data row,
 * so no row sees another's changes. The last two tests make the change in a helper process, whose
 * rights or file size can be limited without touching the test's own process.
 */
#include "RecordTestSupport.h"
#include "record/RecordSchema.h"
#include "support/PracticeAttempts.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace {

// Keeps the order it is given, so comparing two such lists checks the order of the children as
// well as their names.
QStringList Names(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) {
        list << QString::fromStdString(name);
    }
    return list;
}

// Each attempt as a line that names everything it holds but its child and its id, in the
// record's order, so that two records with the same answers compare equal whoever holds them
// (an attempt from before ids may be given one when it moves).
QStringList AnswersWithoutChild(PracticeRecord& record) {
    QStringList answers;
    // Each attempt is taken by value because its child is cleared before it is described; the
    // record itself is only read.
    for (PracticeAttempt attempt : record.Attempts(std::nullopt)) {
        attempt.child.clear();
        answers << DescribeAttempt(attempt);
    }
    return answers;
}

// The attempts' ids, those from before ids left out.
QSet<QString> Ids(PracticeRecord& record) {
    // A set, because the tests ask whether the ids from before a change are all still there,
    // whatever ids have been added since.
    QSet<QString> ids;
    for (const PracticeAttempt& attempt : record.Attempts(std::nullopt)) {
        if (!attempt.id.empty()) {
            ids.insert(QString::fromStdString(attempt.id));
        }
    }
    return ids;
}

// How many attempts each child has, by name.
std::map<QString, int> AnswersByChild(PracticeRecord& record) {
    // A child that is listed but has no answers gets an entry of 0, so a child that appears or
    // vanishes changes the map even when no answer moves. The fourth version's file gives はると 2,
    // ゆい 2 and そら 1.
    std::map<QString, int> counts;
    for (const std::string& child : record.Children()) {
        counts[QString::fromStdString(child)] = static_cast<int>(record.Attempts(child).size());
    }
    return counts;
}

// One change as a data row states it. For a rename `other` is the new name, as typed and not yet
// normalized; for a merge it is the child who stays and receives the answers of `child`.
struct ChildChangeRun {
    QString operation;  // "rename" or "merge"
    QString child;
    QString other;
};

// Makes the change for real. Whatever is not "rename" is taken as a merge, so a row must spell the
// operation exactly.
PracticeRecord::ChildChange Run(PracticeRecord& record, const ChildChangeRun& run) {
    const std::string child = run.child.toStdString();
    const std::string other = run.other.toStdString();
    return run.operation == QStringLiteral("rename") ? record.RenameChild(child, other)
                                                     : record.MergeChildren(child, other);
}

// What the change would do, asked first: nothing changes.
PracticeRecord::ChildChange Check(PracticeRecord& record, const ChildChangeRun& run) {
    // Chooses by the same rule as Run, so that one row drives both and their results can be
    // compared.
    const std::string child = run.child.toStdString();
    const std::string other = run.other.toStdString();
    return run.operation == QStringLiteral("rename") ? record.CheckRename(child, other)
                                                     : record.CheckMerge(child, other);
}

// The fourth version's file, opened as the program opens it.
struct FourthVersionRecord {
    // The order of the members matters: `folder` is made from `dir`, and `record`, declared last,
    // is destroyed first, so the database is closed before the temporary folder is removed.
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("data"));
    std::unique_ptr<SqlPracticeRecord> record;

    void Open() {
        // The connection that writes the old file is closed when this call returns, before the
        // record opens the same file and brings it up to date.
        MakeFourthVersionFile(folder);
        record = std::make_unique<SqlPracticeRecord>(folder);
    }
};

}  // namespace

// Lets QFETCH and addColumn carry the type in a QVariant. The macro has to stand at global scope,
// so it comes after the unnamed namespace.
Q_DECLARE_METATYPE(ChildChangeRun)

// Renaming a child and merging two, on a record of the version before names were kept: the
// answers that move, that none is lost, the level and place kept, what is refused, and that a
// file written before the change, read in again, adds nothing and lands on the child.
class ChildChangesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void changesMoveEveryAnswer_data();
    void changesMoveEveryAnswer();
    void refusedChangeChangesNothing_data();
    void refusedChangeChangesNothing();
    void earlierExportAddsNothingAfterwards_data();
    void earlierExportAddsNothingAfterwards();
    void formerNameLeadsToTheChild();
    void anotherChildMayTakeAFormerName();
    void deletedChildTakesItsFormerNames();
    void readOnlyRecordRefusesAtOnce();
    void fullDiskChangesNothing();
};

// `children`, `answers` and `levels` are parallel lists in the record's order after reopening: the
// first count and the first level belong to the first name. `kept` is the name the change reports,
// in its normalized form.
void ChildChangesTest::changesMoveEveryAnswer_data() {
    QTest::addColumn<ChildChangeRun>("run");
    QTest::addColumn<int>("moved");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QList<int>>("levels");

    // The full-width brackets typed here come back as ordinary ones. はると stays first with 2
    // answers and level 6.
    QTest::newRow("rename keeps the answers, the level and the place in the class")
        << ChildChangeRun{"rename", "はると", "はると（2くみ）"} << 2 << "はると(2くみ)"
        << QStringList{"はると(2くみ)", "ゆい", "そら"} << QList<int>{2, 2, 1}
        << QList<int>{6, 3, 2};
    // Full-width spaces count as spaces: those at the ends go, and the two in the middle become
    // one ordinary space.
    QTest::newRow("rename normalizes the new name")
        << ChildChangeRun{"rename", "そら", "　たかはし　　そら "} << 1 << "たかはし そら"
        << QStringList{"はると", "ゆい", "たかはし そら"} << QList<int>{2, 2, 1}
        << QList<int>{6, 3, 2};
    // Both children have an answer without an id on "machine-a" at 00:00Z. The old file allows
    // only one such answer for each machine, child and time, so merely changing the child would
    // make the two collide. All must survive: 2 + 2 = 4, at はると's level 6 and not ゆい's 3.
    QTest::newRow("merge keeps both answers from before ids at one machine and time")
        << ChildChangeRun{"merge", "ゆい", "はると"} << 2 << "はると"
        << QStringList{"はると", "そら"} << QList<int>{4, 1} << QList<int>{6, 2};
    // そら has 1 answer and receives 2, which makes 3, and keeps the level 2 although ゆい was at 3.
    QTest::newRow("merge into a child on no class list takes the class number")
        << ChildChangeRun{"merge", "ゆい", "そら"} << 2 << "そら" << QStringList{"はると", "そら"}
        << QList<int>{2, 3} << QList<int>{6, 2};
    // The other direction: ゆい keeps level 3 and goes from 2 answers to 3.
    QTest::newRow("merge into a child on the list keeps its number")
        << ChildChangeRun{"merge", "そら", "ゆい"} << 1 << "ゆい" << QStringList{"はると", "ゆい"}
        << QList<int>{2, 3} << QList<int>{6, 3};
}

void ChildChangesTest::changesMoveEveryAnswer() {
    QFETCH(ChildChangeRun, run);
    QFETCH(int, moved);
    QFETCH(QString, kept);
    QFETCH(QStringList, children);
    QFETCH(QList<int>, answers);
    QFETCH(QList<int>, levels);
    FourthVersionRecord fixture;
    fixture.Open();
    PracticeRecord& record = *fixture.record;
    QVERIFY(record.IsRecording());
    const QStringList before = AnswersWithoutChild(record);
    const QSet<QString> ids = Ids(record);
    // The file holds five answers; without this check the comparisons below would also pass on an
    // empty record.
    QCOMPARE(before.size(), 5);
    const std::map<QString, int> byChild = AnswersByChild(record);

    const PracticeRecord::ChildChange checked = Check(record, run);
    QVERIFY2(!checked.refusal, checked.refusal ? checked.refusal->c_str() : "");
    QCOMPARE(checked.moved, moved);
    QCOMPARE(QString::fromStdString(checked.name), kept);
    // The check has just announced the same count and name as the change will, yet no answer may
    // have moved so far.
    QCOMPARE(AnswersByChild(record), byChild);
    const PracticeRecord::ChildChange change = Run(record, run);
    QVERIFY2(!change.refusal, change.refusal ? change.refusal->c_str() : "");
    QCOMPARE(change.moved, moved);
    QCOMPARE(QString::fromStdString(change.name), kept);
    // The child is left out of these lines, so they must be identical, order included, although
    // some answers now belong to someone else.
    QCOMPARE(AnswersWithoutChild(record), before);

    // Read back from the file, as the next start reads it.
    fixture.record.reset();
    // The first record is closed by now, so the reference `record` no longer refers to anything
    // and must not be used from here on.
    SqlPracticeRecord reopened(fixture.folder);
    QCOMPARE(Names(reopened.Children()), children);
    QCOMPARE(AnswersWithoutChild(reopened), before);
    // Asks for a superset and not for equality, since an answer that had no id may have been given
    // one as it moved.
    QVERIFY(Ids(reopened).contains(ids));
    QList<int> answersNow;
    QList<int> levelsNow;
    // Walks the children in the record's order, so that the two lists line up with the row's
    // `children`.
    for (const RecordedChild& child : reopened.RecordedChildren()) {
        answersNow << static_cast<int>(reopened.Attempts(child.name).size());
        levelsNow << child.level;
    }
    QCOMPARE(answersNow, answers);
    QCOMPARE(levelsNow, levels);
}

// `says` is only a part of the refusal, enough to tell which rule refused; the test itself checks
// the closing words that all the refusals share.
void ChildChangesTest::refusedChangeChangesNothing_data() {
    QTest::addColumn<ChildChangeRun>("run");
    QTest::addColumn<QString>("says");

    QTest::newRow("merge into itself") << ChildChangeRun{"merge", "はると", "はると"}
                                       << "同じ子どもの記録どうしは、まとめられません";
    QTest::newRow("merge an unknown child")
        << ChildChangeRun{"merge", "だれか", "はると"} << "「だれか」という子どもは記録にいません";
    QTest::newRow("merge into an unknown child")
        << ChildChangeRun{"merge", "はると", "だれか"} << "「だれか」という子どもは記録にいません";
    QTest::newRow("merge the answers given with no name")
        << ChildChangeRun{"merge", "(なまえなし)", "はると"} << "名前を選ばずに練習した記録";
    QTest::newRow("rename an unknown child")
        << ChildChangeRun{"rename", "だれか", "たろう"} << "「だれか」という子どもは記録にいません";
    // Spelled out at greater length than the other rows, because the user must also be pointed to
    // merging as the way to join two records.
    QTest::newRow("rename to another child's name")
        << ChildChangeRun{"rename", "はると", "ゆい"}
        << "「ゆい」という子どもは、すでに記録にいます。"
           "二人の記録を一つにするには、"
           "「記録をまとめる…」を使ってください。";
    // The name is compared after it is normalized, so full-width spaces around ゆい do not make it a
    // different name.
    QTest::newRow("rename to another child's name in another form")
        << ChildChangeRun{"rename", "はると", "　ゆい　"} << "「ゆい」という子どもは、すでに記録に";
    // The space at the end goes when the name is normalized, which leaves the name the child
    // already has.
    QTest::newRow("rename to its own name")
        << ChildChangeRun{"rename", "はると", "はると "} << "今の名前と同じです";
    // A single full-width space, of which nothing is left once the name is normalized.
    QTest::newRow("rename to an empty name")
        << ChildChangeRun{"rename", "はると", "　"} << "新しい名前がありません";
    QTest::newRow("rename to a name too long")
        << ChildChangeRun{"rename", "はると", QString(41, u'あ')} << "新しい名前が長すぎます";
    // Written as an escape so that the character can be seen here; on screen the name would look
    // just like はると.
    QTest::newRow("rename to a name with a zero-width space")
        << ChildChangeRun{"rename", "はると", "は\u200bると"} << "目に見えない文字";
    QTest::newRow("rename to a name with a line break")
        << ChildChangeRun{"rename", "はると", "はる\nと"} << "制御文字";
    // The full-width brackets become ordinary ones, which gives the very name that the merge row
    // above uses.
    QTest::newRow("rename to the name of the answers given with no name")
        << ChildChangeRun{"rename", "はると", "（なまえなし）"} << "名前を選ばずに練習した記録";
}

void ChildChangesTest::refusedChangeChangesNothing() {
    QFETCH(ChildChangeRun, run);
    QFETCH(QString, says);
    FourthVersionRecord fixture;
    fixture.Open();
    PracticeRecord& record = *fixture.record;
    // The file has no answers given without a name, so one is added; the row that merges them then
    // meets a child who really has some.
    QVERIFY(record.Record(MakeAttempt(std::string(kNamelessChild), kSchoolDayMs + 5 * kMinuteMs)));
    const QStringList answers = AnswersWithoutChild(record);
    const std::map<QString, int> byChild = AnswersByChild(record);
    const std::vector<RecordedChild> children = record.RecordedChildren();

    // C++ does not fix which of the two calls runs first. Either order will do, because neither
    // may change anything, and the refusal must read the same when asked in advance and when the
    // change is tried.
    QCOMPARE(Check(record, run).refusal, Run(record, run).refusal);
    const PracticeRecord::ChildChange change = Run(record, run);
    QVERIFY(change.refusal);
    const QString refusal = QString::fromStdString(*change.refusal);
    QVERIFY2(refusal.contains(says) && refusal.endsWith(QStringLiteral("何も変えていません。")),
             qPrintable(refusal));
    QCOMPARE(change.moved, 0);
    QCOMPARE(AnswersWithoutChild(record), answers);
    QCOMPARE(AnswersByChild(record), byChild);
    QVERIFY(record.RecordedChildren() == children);
    // Looks into the file itself: a refused rename or merge must not leave a former name behind
    // either.
    RawDatabase raw(RecordPath(fixture.folder));
    QCOMPARE(raw.Value(QStringLiteral("SELECT count(*) FROM child_former_name")).toInt(), 0);
}

// The runs of a row are made in order, each on the result of the one before, so a later run names
// the child as the earlier one left it.
void ChildChangesTest::earlierExportAddsNothingAfterwards_data() {
    QTest::addColumn<QList<ChildChangeRun>>("runs");
    QTest::addColumn<QString>("holder");  // who holds はると's answers afterwards

    QTest::newRow("renamed") << QList<ChildChangeRun>{{"rename", "はると", "はると（2くみ）"}}
                             << "はると(2くみ)";
    QTest::newRow("merged into a child with answers at the same time")
        << QList<ChildChangeRun>{{"merge", "はると", "ゆい"}} << "ゆい";
    // Two former names in a row: the exported files say はると, and that must lead past はるくん to はると
    // 2.
    QTest::newRow("renamed twice") << QList<ChildChangeRun>{{"rename", "はると", "はるくん"},
                                                            {"rename", "はるくん", "はると 2"}}
                                   << "はると 2";
    QTest::newRow("renamed, then merged")
        << QList<ChildChangeRun>{{"rename", "はると", "はるくん"}, {"merge", "はるくん", "そら"}}
        << "そら";
    QTest::newRow("merged, then the child kept merged again")
        << QList<ChildChangeRun>{{"merge", "はると", "ゆい"}, {"merge", "ゆい", "そら"}} << "そら";
}

// The files written before (everyone's, and one child's) hold answers with ids and answers from
// before ids; read in again after the change, they add nothing and bring back no former name.
void ChildChangesTest::earlierExportAddsNothingAfterwards() {
    QFETCH(QList<ChildChangeRun>, runs);
    QFETCH(QString, holder);
    FourthVersionRecord fixture;
    fixture.Open();
    PracticeRecord& record = *fixture.record;
    const QString everyone = fixture.dir.filePath(QStringLiteral("everyone.csv"));
    const QString haruto = fixture.dir.filePath(QStringLiteral("haruto.csv"));
    // An export returns the reason it failed, so an empty result means success. Both files are
    // written before any change and therefore name the child はると.
    QVERIFY(!record.ExportCsvFile(everyone.toStdString(), std::nullopt));
    QVERIFY(!record.ExportCsvFile(haruto.toStdString(), std::string("はると")));
    const QStringList answers = AnswersWithoutChild(record);
    const QSet<QString> ids = Ids(record);
    for (const ChildChangeRun& run : runs) {
        const PracticeRecord::ChildChange change = Run(record, run);
        QVERIFY2(!change.refusal, change.refusal ? change.refusal->c_str() : "");
    }
    // Taken after the changes, unlike `answers` and `ids`: the imports must leave each answer with
    // its new holder, while the answers themselves must be the same as before the changes.
    const std::map<QString, int> byChild = AnswersByChild(record);

    for (const QString& file : {everyone, haruto}) {
        const PracticeRecord::Import import = record.ImportCsvFile(file.toStdString());
        QVERIFY2(!import.refusal, import.refusal ? import.refusal->c_str() : "");
        // Both files hold only answers the record already has. One matched by the name in the file
        // alone would not be found under はると any more and would be added a second time.
        QCOMPARE(import.added, 0);
    }
    QCOMPARE(AnswersWithoutChild(record), answers);
    QVERIFY(Ids(record).contains(ids));
    QCOMPARE(AnswersByChild(record), byChild);
    QVERIFY(!byChild.count(QStringLiteral("はると")));
    // An unknown name gives an empty string here, which no row expects, so a lost former name
    // fails the comparison.
    QCOMPARE(QString::fromStdString(record.ChildNamed("はると").value_or("")), holder);
}

void ChildChangesTest::formerNameLeadsToTheChild() {
    FourthVersionRecord fixture;
    fixture.Open();
    SqlPracticeRecord& record = *fixture.record;
    QVERIFY(!record.RenameChild("はると", "はると（2くみ）").refusal);
    const QStringList children = Names(record.Children());

    QCOMPARE(record.ChildNamed("はると"), std::optional<std::string>("はると(2くみ)"));
    QCOMPARE(record.ChildNamed("はると(2くみ)"), std::optional<std::string>("はると(2くみ)"));
    QCOMPARE(record.ChildNamed("だれか"), std::nullopt);
    // A program still holding the former name records under the child, and the name box finds it.
    QCOMPARE(record.Level("はると"), 6);
    QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs + 10 * kMinuteMs)));
    // The two answers from the file and the one just recorded under the former name.
    QCOMPARE(record.Attempts(std::string("はると(2くみ)")).size(), std::size_t(3));
    // Adding a former name makes no new child: it gives the child who had that name, under the
    // present one, and marks it as known.
    const auto added = record.AddChild("はると");
    QVERIFY(std::holds_alternative<PracticeRecord::AddedChild>(added));
    QCOMPARE(std::get<PracticeRecord::AddedChild>(added).name, "はると(2くみ)");
    QVERIFY(std::get<PracticeRecord::AddedChild>(added).known);
    QCOMPARE(Names(record.Children()), children);

    // The same after the next start, on the version this program writes.
    fixture.record.reset();
    SqlPracticeRecord reopened(fixture.folder);
    QCOMPARE(reopened.ChildNamed("はると"), std::optional<std::string>("はると(2くみ)"));
    RawDatabase raw(RecordPath(fixture.folder));
    // The file was written with version 4, so this also shows that opening it raised the version.
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), kRecordSchemaVersion);
}

void ChildChangesTest::anotherChildMayTakeAFormerName() {
    FourthVersionRecord fixture;
    fixture.Open();
    SqlPracticeRecord& record = *fixture.record;
    QVERIFY(!record.RenameChild("はると", "はるくん").refusal);
    // はると is now only a former name, so it is free for another child, where a name in present use
    // would be refused.
    const PracticeRecord::ChildChange taken = record.RenameChild("そら", "はると");
    QVERIFY2(!taken.refusal, taken.refusal ? taken.refusal->c_str() : "");
    // A present name goes before a former one: はると now means the child who was そら, with 1 answer,
    // and no longer the one with 2.
    QCOMPARE(record.ChildNamed("はると"), std::optional<std::string>("はると"));
    QCOMPARE(record.Attempts(std::string("はると")).size(), std::size_t(1));
    // A child given back its own former name goes by it again, and the other name leads to it.
    QVERIFY(!record.RenameChild("はるくん", "はるちゃん").refusal);
    // Going back to a name of its own is an ordinary rename and is not refused for having been
    // used before.
    QVERIFY(!record.RenameChild("はるちゃん", "はるくん").refusal);
    QCOMPARE(record.ChildNamed("はるちゃん"), std::optional<std::string>("はるくん"));
    QCOMPARE(record.Attempts(std::string("はるくん")).size(), std::size_t(2));
}

void ChildChangesTest::deletedChildTakesItsFormerNames() {
    FourthVersionRecord fixture;
    fixture.Open();
    SqlPracticeRecord& record = *fixture.record;
    QVERIFY(!record.MergeChildren("ゆい", "はると").refusal);
    // The number of answers deleted: はると's own 2 and the 2 that came from ゆい.
    QCOMPARE(record.DeleteChild("はると"), std::optional<int>(4));
    // The merge had made ゆい a former name of はると. With that child gone the name must lead nowhere,
    // so that adding it below starts a new child.
    QCOMPARE(record.ChildNamed("ゆい"), std::nullopt);
    const auto added = record.AddChild("ゆい");
    QVERIFY(std::holds_alternative<PracticeRecord::AddedChild>(added));
    QVERIFY(!std::get<PracticeRecord::AddedChild>(added).known);
    RawDatabase raw(RecordPath(fixture.folder));
    QCOMPARE(raw.Value(QStringLiteral("SELECT count(*) FROM child_former_name")).toInt(), 0);
}

// A record that can only be read says so, and the file stays byte for byte as it was.
void ChildChangesTest::readOnlyRecordRefusesAtOnce() {
    QTemporaryDir dir;
    // Open to all, so that an unprivileged helper reaches the folder inside.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
    const QString folder = dir.filePath(QStringLiteral("data"));
    {
        // The inner scope closes the record before the file is made read-only and its bytes are
        // read; otherwise closing it could still write to the file.
        SqlPracticeRecord record(folder);
        QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs)));
        QVERIFY(record.Record(MakeAttempt("ゆい", kSchoolDayMs + kMinuteMs)));
    }
    QVERIFY(QFile::setPermissions(RecordPath(folder), QFile::ReadOwner | QFile::ReadOther));
    const QByteArray before = FileBytes(RecordPath(folder));
    // The helper gives up root if the tests run as root, since root may write to a read-only file
    // and the refusal would never come.
    const QStringList lines = RunHelper({"--unprivileged", folder, "change", "はると", "ゆい"});
    // One line for the rename and one for the merge. A helper that fails gives an empty list, so
    // this check also guards the at() calls below.
    QCOMPARE(lines.size(), 2);
    // ゆい is already a child, so the rename would be refused for its name as well; the text
    // expected here shows that being read-only is answered first.
    QVERIFY2(lines.at(0).startsWith(QStringLiteral("rename: ")) &&
                 lines.at(0).contains(QStringLiteral("名前を変えることも、記録をまとめることも")),
             qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("merge: ")), qPrintable(lines.at(1)));
    QCOMPARE(FileBytes(RecordPath(folder)), before);
}

// The disk fills as the change is written: it is said, and the record is as it was, every
// answer under the child it was under.
void ChildChangesTest::fullDiskChangesNothing() {
    FourthVersionRecord fixture;
    fixture.Open();
    const std::map<QString, int> byChild = AnswersByChild(*fixture.record);
    fixture.record.reset();
    // No file may grow at all, but only once the record is open; set earlier, the limit could make
    // the opening fail in place of the merge.
    const QStringList lines = RunHelper({"--file-size-limit", "0", "--limit-after-open",
                                         fixture.folder, "change", "はると", "ゆい"});
    // The rename is refused by its rule before anything is written; the merge meets the disk.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).startsWith(QStringLiteral("rename: 「ゆい」という子どもは、すでに")),
             qPrintable(lines.at(0)));
    // The whole line is compared, so a merge that succeeded or was refused for another reason
    // fails here.
    QCOMPARE(lines.at(1),
             QStringLiteral("merge: 記録に書き込めなかったため、名前も記録も何も変えていません。"));
    // The limit held only for the helper's process, so the file can be opened normally here.
    SqlPracticeRecord reopened(fixture.folder);
    QCOMPARE(AnswersByChild(reopened), byChild);
    // はると must still be a child's own name and not one that leads to ゆい, as it would after a merge
    // written in part.
    QCOMPARE(reopened.ChildNamed("はると"), std::optional<std::string>("はると"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ChildChangesTest)
#include "tst_child_changes.moc"
