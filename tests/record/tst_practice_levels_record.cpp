#include "record/RecordSchema.h"
#include "record/SqlPracticeRecord.h"
#include "support/OrdinaryUser.h"
#include "support/PracticeAttempts.h"
#include "RecordTestSupport.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <sys/stat.h>

Q_DECLARE_METATYPE(PracticeLevels)
Q_DECLARE_METATYPE(std::optional<PracticeLevels>)

namespace {

constexpr PracticeLevels kTwoToFour{2, 4, true};
constexpr PracticeLevels kSixHeld{6, 6, true};
constexpr PracticeLevels kOneToThreeStill{1, 3, false};

// はると at level 6, ゆい at 1, "O'Brien" at 3; "(なまえなし)" with one attempt.
void FillClass(PracticeRecord& record) {
    record.AddChild("はると");
    record.AddChild("ゆい");
    record.AddChild("O'Brien");
    record.SetLevel("はると", 6);
    record.SetLevel("O'Brien", 3);
    record.Record(MakeAttempt(std::string(kNamelessChild), kSchoolDayMs));
}

// Each child's kept level, as "name level".
QStringList Levels(PracticeRecord& record) {
    QStringList levels;
    for (const std::string& child : record.Children()) {
        levels
            << QStringLiteral("%1 %2").arg(QString::fromStdString(child)).arg(record.Level(child));
    }
    return levels;
}

}  // namespace

// What the class practises, kept in a real file: for the class, for a child of its own, given up
// again, and what each child's kept level does when it changes.
class PracticeLevelsRecordTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each child practises under its own setting, else the class's, else every level; the
    // nameless child always the class's. Another copy of the program reads the same.
    void settingThatAppliesToEachChild_data() {
        QTest::addColumn<std::optional<PracticeLevels>>("forClass");
        QTest::addColumn<std::optional<PracticeLevels>>("harutosOwn");
        QTest::addColumn<PracticeLevels>("haruto");
        QTest::addColumn<PracticeLevels>("others");
        const std::optional<PracticeLevels> none;
        QTest::newRow("none set") << none << none << PracticeLevels{} << PracticeLevels{};
        QTest::newRow("the class's for all")
            << std::optional(kTwoToFour) << none << kTwoToFour << kTwoToFour;
        QTest::newRow("はると's own beside the class's")
            << std::optional(kTwoToFour) << std::optional(kSixHeld) << kSixHeld << kTwoToFour;
        QTest::newRow("はると's own, none for the class")
            << none << std::optional(kOneToThreeStill) << kOneToThreeStill << PracticeLevels{};
    }

    void settingThatAppliesToEachChild() {
        QFETCH(std::optional<PracticeLevels>, forClass);
        QFETCH(std::optional<PracticeLevels>, harutosOwn);
        QFETCH(PracticeLevels, haruto);
        QFETCH(PracticeLevels, others);
        QTemporaryDir dir;
        {
            SqlPracticeRecord record(dir.path());
            FillClass(record);
            if (forClass) {
                QVERIFY(record.SetClassPracticeLevels(forClass));
            }
            if (harutosOwn) {
                QVERIFY(record.SetChildPracticeLevels("はると", harutosOwn));
            }
        }
        SqlPracticeRecord reopened(dir.path());
        QCOMPARE(reopened.ClassPracticeLevels(), forClass);
        QCOMPARE(reopened.ChildPracticeLevels("はると"), harutosOwn);
        QCOMPARE(reopened.ChildPracticeLevels("ゆい"), std::optional<PracticeLevels>());
        QCOMPARE(reopened.PracticeLevelsFor("はると"), haruto);
        QCOMPARE(reopened.PracticeLevelsFor("ゆい"), others);
        QCOMPARE(reopened.PracticeLevelsFor("O'Brien"), others);
        QCOMPARE(reopened.PracticeLevelsFor(kNamelessChild), others);
        QCOMPARE(TakeNotices(reopened), QStringList());
    }

    // A setting moves each child it applies to inside it; giving up a child's own brings the
    // child under the class's, and the class's given up leaves every level open again.
    void keptLevelsFollowTheSetting() {
        QTemporaryDir dir;
        SqlPracticeRecord record(dir.path());
        FillClass(record);
        QVERIFY(record.SetChildPracticeLevels("はると", kSixHeld));
        QVERIFY(record.SetClassPracticeLevels(kTwoToFour));
        QCOMPARE(Levels(record),
                 (QStringList{"(なまえなし) 2", "O'Brien 3", "はると 6", "ゆい 2"}));
        QVERIFY(record.SetChildPracticeLevels("はると", std::nullopt));
        QCOMPARE(record.ChildPracticeLevels("はると"), std::optional<PracticeLevels>());
        QCOMPARE(record.PracticeLevelsFor("はると"), kTwoToFour);
        QCOMPARE(record.Level("はると"), 4);
        QVERIFY(record.SetClassPracticeLevels(std::nullopt));
        QCOMPARE(record.ClassPracticeLevels(), std::optional<PracticeLevels>());
        QCOMPARE(record.PracticeLevelsFor("はると"), PracticeLevels{});
        QCOMPARE(record.Level("はると"), 4);
        // Set again, the class's replaces the one before; there is one for the class.
        QVERIFY(record.SetClassPracticeLevels(kOneToThreeStill));
        QVERIFY(record.SetClassPracticeLevels(kSixHeld));
        QCOMPARE(record.ClassPracticeLevels(), std::optional(kSixHeld));
        RawDatabase raw(RecordPath(dir.path()));
        QCOMPARE(raw.Value(QStringLiteral("SELECT count(*) FROM practice_levels")).toInt(), 1);
    }

    // What cannot be a setting changes nothing: levels that are no range, the nameless child's
    // own, a name no child can have.
    void refusedSettingsChangeNothing_data() {
        QTest::addColumn<QString>("child");  // empty: the class's
        QTest::addColumn<PracticeLevels>("levels");
        QTest::newRow("the class's upside down") << QString() << PracticeLevels{4, 2, true};
        QTest::newRow("the class's past the last level")
            << QString() << PracticeLevels{2, 12, true};
        QTest::newRow("a child's below the first level")
            << QStringLiteral("ゆい") << PracticeLevels{0, 3, true};
        QTest::newRow("the nameless child's own")
            << QString::fromUtf8(kNamelessChild.data()) << kTwoToFour;
        QTest::newRow("a name with a zero-width space")
            << QStringLiteral("ゆ\u200Bい") << kTwoToFour;
    }

    void refusedSettingsChangeNothing() {
        QFETCH(QString, child);
        QFETCH(PracticeLevels, levels);
        QTemporaryDir dir;
        SqlPracticeRecord record(dir.path());
        FillClass(record);
        QVERIFY(record.SetChildPracticeLevels("O'Brien", kSixHeld));
        const QStringList before = Levels(record);
        QVERIFY(!(child.isEmpty() ? record.SetClassPracticeLevels(levels)
                                  : record.SetChildPracticeLevels(child.toStdString(), levels)));
        QCOMPARE(record.ClassPracticeLevels(), std::optional<PracticeLevels>());
        QCOMPARE(record.ChildPracticeLevels(child.toStdString()), std::optional<PracticeLevels>());
        QCOMPARE(record.ChildPracticeLevels("O'Brien"), std::optional(kSixHeld));
        QCOMPARE(Levels(record), before);
        QCOMPARE(record.Children().size(), std::size_t(4));
    }

    // A child's setting goes with the child: one added after it, under the same id, starts
    // under the class's.
    void deletedChildsSettingGoesWithIt() {
        QTemporaryDir dir;
        SqlPracticeRecord record(dir.path());
        record.AddChild("はると");
        record.AddChild("ゆい");
        QVERIFY(record.SetChildPracticeLevels("ゆい", kSixHeld));
        QVERIFY(record.DeleteChild("ゆい").has_value());
        record.AddChild("あおい");
        QCOMPARE(record.ChildPracticeLevels("あおい"), std::optional<PracticeLevels>());
        QCOMPARE(record.PracticeLevelsFor("あおい"), PracticeLevels{});
        RawDatabase raw(RecordPath(dir.path()));
        QCOMPARE(raw.Value(QStringLiteral("SELECT count(*) FROM practice_levels")).toInt(), 0);
    }

    // A row no longer a range of this version's levels, as a later program might leave it, is
    // no setting.
    void storedRowThatIsNoRangeIsNone() {
        QTemporaryDir dir;
        {
            SqlPracticeRecord record(dir.path());
            QVERIFY(record.SetClassPracticeLevels(kTwoToFour));
        }
        {
            RawDatabase raw(RecordPath(dir.path()));
            QVERIFY(raw.Exec(QStringLiteral("UPDATE practice_levels SET highest = 40")));
        }
        SqlPracticeRecord record(dir.path());
        QCOMPARE(record.ClassPracticeLevels(), std::optional<PracticeLevels>());
        QCOMPARE(record.PracticeLevelsFor("はると"), PracticeLevels{});
    }

    // A file from before settings were kept is brought up to date at its first opening, its
    // children and levels as they were, every level open; opened again, nothing is run twice.
    void fourthVersionFileGetsSettings() {
        QTemporaryDir dir;
        {
            SqlPracticeRecord record(dir.path());
            FillClass(record);
        }
        {
            RawDatabase raw(RecordPath(dir.path()));
            QVERIFY(raw.Exec(QStringLiteral("DROP TABLE practice_levels")));
            QVERIFY(raw.Exec(QStringLiteral("DROP TRIGGER practice_levels_go_with_child")));
            QVERIFY(raw.Exec(QStringLiteral("PRAGMA user_version = 4")));
            QCOMPARE(raw.Value(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name LIKE "
                                              "'practice_levels%'"))
                         .toInt(),
                     0);
        }
        for (int opening = 0; opening < 2; ++opening) {
            SqlPracticeRecord record(dir.path());
            QCOMPARE(record.StartState(), SqlPracticeRecord::Start::Opened);
            QCOMPARE(TakeNotices(record), QStringList());
            const QString haruto = opening == 0 ? "はると 6" : "はると 4";
            QCOMPARE(Levels(record),
                     (QStringList{"(なまえなし) 1", "O'Brien 3", haruto, "ゆい 1"}));
            if (opening == 0) {
                QCOMPARE(record.PracticeLevelsFor("はると"), PracticeLevels{});
                QVERIFY(record.SetChildPracticeLevels("はると", kTwoToFour));
            }
            QCOMPARE(record.PracticeLevelsFor("はると"), kTwoToFour);
        }
        RawDatabase raw(RecordPath(dir.path()));
        QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), kRecordSchemaVersion);
        QCOMPARE(raw.Value(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
        // A file whose number was set back runs the migration again without failing.
        QVERIFY(raw.Exec(QStringLiteral("PRAGMA user_version = 4")));
        SqlPracticeRecord again(dir.path());
        QCOMPARE(again.StartState(), SqlPracticeRecord::Start::Opened);
        QCOMPARE(again.PracticeLevelsFor("はると"), kTwoToFour);
    }

    // A record in a folder the teacher may not write to shows its settings and refuses changes,
    // saying nothing was kept.
    void readOnlyRecordRefusesChanges() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data"));
        {
            SqlPracticeRecord record(folder);
            FillClass(record);
            QVERIFY(record.SetClassPracticeLevels(kTwoToFour));
        }
        QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        QVERIFY(chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        std::unique_ptr<SqlPracticeRecord> record;
        {
            AsOrdinaryUser teacher;
            record = std::make_unique<SqlPracticeRecord>(folder);
        }
        chmod(QFile::encodeName(folder).constData(), 0755);
        QCOMPARE(record->StartState(), SqlPracticeRecord::Start::ReadOnly);
        QCOMPARE(record->PracticeLevelsFor("ゆい"), kTwoToFour);
        QVERIFY(!record->SetClassPracticeLevels(kSixHeld));
        QVERIFY(!record->SetChildPracticeLevels("ゆい", kSixHeld));
        QVERIFY(!record->SetClassPracticeLevels(std::nullopt));
        QCOMPARE(record->PracticeLevelsFor("ゆい"), kTwoToFour);
        QCOMPARE(SqlPracticeRecord(folder).ClassPracticeLevels(), std::optional(kTwoToFour));
    }
};

QTEST_GUILESS_MAIN(PracticeLevelsRecordTest)
#include "tst_practice_levels_record.moc"
