#include "core/ChildChange.h"
#include "record/NormalizedChildName.h"

#include <QObject>
#include <QString>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace {

// はると on the class list at 1, level 6; ゆい kept, from before names were normalized, with a
// full-width space after it, on no list at level 3; そら at 2, level 2.
const std::vector<RecordedChild> kChildren = {
    {"はると", 6, 1},
    {"ゆい\u3000", 3, std::nullopt},
    {"そら", 2, 2},
};

QString Described(const std::variant<std::string, ChildChangeRefusal>& checked) {
    if (const auto* name = std::get_if<std::string>(&checked)) {
        return QString::fromStdString(*name);
    }
    const ChildChangeRefusal& refusal = std::get<ChildChangeRefusal>(checked);
    return QStringLiteral("refused %1 %2")
        .arg(static_cast<int>(refusal.fault))
        .arg(QString::fromStdString(refusal.child));
}

}  // namespace

// The rules of renaming and merging over plain rows, where the names kept before names were
// normalized meet the normalized ones.
class ChildChangeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void renaming_data() {
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("a name kept before normalizing, given its normalized form") << "ゆい\u3000"
                                                                                   << "ゆい"
                                                                                   << "ゆい";
        QTest::newRow("another child's name in the form it was kept in")
            << "はると"
            << "ゆい"
            << QStringLiteral("refused %1 ゆい\u3000").arg(int(ChildChangeFault::NameTaken));
        QTest::newRow("a new name normalized") << "そら"
                                               << "ｿﾗ　２"
                                               << "ソラ 2";
    }

    void renaming() {
        QFETCH(QString, child);
        QFETCH(QString, newName);
        QFETCH(QString, outcome);
        QCOMPARE(Described(CheckRenaming(kChildren, child.toStdString(), newName.toStdString(),
                                         &CompatibilityComposed)),
                 outcome);
    }

    // The child merged into keeps its name and level, and its class number, or takes the
    // other's when it has none.
    void mergingKeepsTheTargetsLevelAndTheBetterNumber_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("into");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("classNumber");  // 0 for none
        QTest::newRow("both numbered: the target's") << "そら"
                                                     << "はると" << 6 << 1;
        QTest::newRow("into a child on no list: the other's") << "そら"
                                                              << "ゆい\u3000" << 3 << 2;
        QTest::newRow("from a child on no list: the target's") << "ゆい\u3000"
                                                               << "そら" << 2 << 2;
    }

    void mergingKeepsTheTargetsLevelAndTheBetterNumber() {
        QFETCH(QString, from);
        QFETCH(QString, into);
        QFETCH(int, level);
        QFETCH(int, classNumber);
        const auto checked = CheckMerging(kChildren, from.toStdString(), into.toStdString());
        QVERIFY(std::holds_alternative<Merging>(checked));
        const Merging& merging = std::get<Merging>(checked);
        QCOMPARE(QString::fromStdString(merging.kept.name), into);
        QCOMPARE(QString::fromStdString(merging.from), from);
        QCOMPARE(merging.kept.level, level);
        QCOMPARE(merging.kept.classNumber.value_or(0), classNumber);
    }
};

QTEST_GUILESS_MAIN(ChildChangeTest)
#include "tst_child_change.moc"
