#include "core/ClassGrid.h"
#include "support/PracticeAttempts.h"

#include <QObject>
#include <QTest>

#include <string>
#include <vector>

Q_DECLARE_METATYPE(PracticeSkill)

namespace {

using Attempts = std::vector<PracticeAttempt>;

// `right` right and `wrong` wrong answers of `child` in `skill`, the wrong ones with `hint`,
// one a minute from `fromMs`, the right ones first.
void Answer(Attempts& attempts, const std::string& child, PracticeSkill skill, int right, int wrong,
            std::int64_t fromMs = kSchoolDayMs, PracticeVerdict hint = PracticeVerdict::CarryHint) {
    for (int i = 0; i < right + wrong; ++i) {
        attempts.push_back(MakeAttempt(child, fromMs + i * kMinuteMs,
                                       i < right ? PracticeVerdict::Right : hint, skill));
    }
}

QString CellTexts(const SkillShares& shares) {
    QStringList texts;
    for (const SkillShare& share : shares) {
        texts << QString::fromStdString(ShareCellText(share));
    }
    return texts.join(u' ');
}

}  // namespace

// The class at a glance from the record's rows alone: each child's cells, the class's row, what
// a cell says and sorts by, and the mistakes a selected cell lists.
class TestClassGrid : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellTexts_data();
    void cellTexts();
    void rowsFollowTheClassAndTheClassRowSumsCountedAnswers();
    void onlyTheLatestAnswersCount();
    void headingsBreakAfterTheirLastParticle_data();
    void headingsBreakAfterTheirLastParticle();
    void mistakesOfACellMostFrequentFirst();
};

void TestClassGrid::cellTexts_data() {
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("sortValue");

    // -1: the cell has nothing to sort by.
    QTest::newRow("no answers show a dash") << 0 << 0 << QStringLiteral("—") << -1.0;
    QTest::newRow("one answer shows the count") << 1 << 1 << QStringLiteral("1/1") << 1.0;
    QTest::newRow("two answers show the count") << 2 << 1 << QStringLiteral("1/2") << 0.5;
    QTest::newRow("three wrong of three") << 3 << 0 << QStringLiteral("0%") << 0.0;
    QTest::newRow("two of three rounds up") << 3 << 2 << QStringLiteral("67%") << 2.0 / 3;
    QTest::newRow("all right") << 10 << 10 << QStringLiteral("100%") << 1.0;
    QTest::newRow("the class's many answers") << 273 << 200 << QStringLiteral("73%") << 200.0 / 273;
}

void TestClassGrid::cellTexts() {
    QFETCH(int, answered);
    QFETCH(int, right);
    QFETCH(QString, text);
    QFETCH(double, sortValue);

    const SkillShare share{answered, right};
    QCOMPARE(QString::fromStdString(ShareCellText(share)), text);
    const std::optional<double> value = ShareSortValue(share);
    QCOMPARE(value.has_value(), sortValue >= 0);
    if (value) {
        QCOMPARE(*value, sortValue);
    }
}

void TestClassGrid::rowsFollowTheClassAndTheClassRowSumsCountedAnswers() {
    Attempts attempts;
    Answer(attempts, "ゆい", PracticeSkill::ReadClock, 9, 1);
    Answer(attempts, "はると", PracticeSkill::ReadClock, 1, 4);
    Answer(attempts, "はると", PracticeSkill::FindEnd, 2, 0);
    // Not in the class's list: counted for no row and not for the class.
    Answer(attempts, "だれか", PracticeSkill::ReadClock, 0, 5);

    const std::vector<std::string> children{"はると", "あおい", "ゆい"};
    const ClassGrid grid = MakeClassGrid(children, attempts);

    QCOMPARE(grid.children.size(), std::size_t{3});
    QCOMPARE(grid.children[0].child, std::string("はると"));
    QCOMPARE(grid.children[1].child, std::string("あおい"));
    QCOMPARE(grid.children[2].child, std::string("ゆい"));
    // Columns in the order of PracticeSkill: find the end ... read the clock ... which half.
    QCOMPARE(CellTexts(grid.children[0].shares), QStringLiteral("2/2 — — 20% — — — — —"));
    QCOMPARE(CellTexts(grid.children[1].shares), QStringLiteral("— — — — — — — — —"));
    QCOMPARE(CellTexts(grid.children[2].shares), QStringLiteral("— — — 90% — — — — —"));
    const auto read = static_cast<std::size_t>(PracticeSkill::ReadClock);
    QCOMPARE(grid.classShares[read], (SkillShare{15, 10}));
    QCOMPARE(CellTexts(grid.classShares), QStringLiteral("2/2 — — 67% — — — — —"));
    QCOMPARE(StandingOf(grid.classShares[read]), SkillStanding::Working);
}

void TestClassGrid::onlyTheLatestAnswersCount() {
    Attempts attempts;
    // Twenty wrong long ago, then ten right: the cell and the class say all right.
    Answer(attempts, "はると", PracticeSkill::SetClock, 0, 20, kSchoolDayMs);
    Answer(attempts, "はると", PracticeSkill::SetClock, kRecentAnswersPerSkill, 0,
           kSchoolDayMs + 7 * 86'400'000);
    // The same answers in another order, as a record may hand them over.
    Attempts shuffled(attempts.rbegin(), attempts.rend());

    const std::vector<std::string> children{"はると"};
    const auto set = static_cast<std::size_t>(PracticeSkill::SetClock);
    for (const Attempts* given : {&attempts, &shuffled}) {
        const ClassGrid grid = MakeClassGrid(children, *given);
        QCOMPARE(grid.children[0].shares[set], (SkillShare{kRecentAnswersPerSkill, 10}));
        QCOMPARE(grid.classShares[set], (SkillShare{kRecentAnswersPerSkill, 10}));
        QVERIFY(CountedMistakes(*given, std::string("はると"), PracticeSkill::SetClock).empty());
    }
}

void TestClassGrid::headingsBreakAfterTheirLastParticle_data() {
    QTest::addColumn<PracticeSkill>("skill");
    QTest::addColumn<QString>("heading");

    QTest::newRow("find the end") << PracticeSkill::FindEnd
                                  << QStringLiteral("終わりの時刻を\n求める");
    QTest::newRow("read the clock") << PracticeSkill::ReadClock << QStringLiteral("時計を\n読む");
    QTest::newRow("に after を") << PracticeSkill::ToHoursAndMinutes
                                 << QStringLiteral("分を何時間何分に\nなおす");
    QTest::newRow("に after を again")
        << PracticeSkill::ToMinutes << QStringLiteral("何時間何分を分に\nなおす");
    QTest::newRow("which half") << PracticeSkill::WhichHalf
                                << QStringLiteral("午前か午後かを\n答える");
}

void TestClassGrid::headingsBreakAfterTheirLastParticle() {
    QFETCH(PracticeSkill, skill);
    QFETCH(QString, heading);

    QCOMPARE(QString::fromStdString(SkillHeadingText(skill)), heading);
}

void TestClassGrid::mistakesOfACellMostFrequentFirst() {
    Attempts attempts;
    Answer(attempts, "はると", PracticeSkill::FindEnd, 1, 1, kSchoolDayMs,
           PracticeVerdict::HoursHint);
    Answer(attempts, "はると", PracticeSkill::FindEnd, 0, 2, kSchoolDayMs + kMinuteMs * 10,
           PracticeVerdict::CarryHint);
    Answer(attempts, "ゆい", PracticeSkill::FindEnd, 0, 1, kSchoolDayMs,
           PracticeVerdict::HoursHint);
    Answer(attempts, "ゆい", PracticeSkill::ReadClock, 0, 3, kSchoolDayMs,
           PracticeVerdict::SwappedHandsHint);

    // One child's: carry twice before hours once.
    QCOMPARE(
        CountedMistakes(attempts, std::string("はると"), PracticeSkill::FindEnd),
        (std::vector<HintCount>{{PracticeVerdict::CarryHint, 2}, {PracticeVerdict::HoursHint, 1}}));
    // The class's: two of each, in the order of the verdicts; other kinds left out.
    QCOMPARE(
        CountedMistakes(attempts, std::nullopt, PracticeSkill::FindEnd),
        (std::vector<HintCount>{{PracticeVerdict::CarryHint, 2}, {PracticeVerdict::HoursHint, 2}}));
    QVERIFY(CountedMistakes(attempts, std::string("あおい"), PracticeSkill::FindEnd).empty());
}

QTEST_APPLESS_MAIN(TestClassGrid)
#include "tst_class_grid.moc"
