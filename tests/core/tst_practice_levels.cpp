/*
 * Checks the range of levels a child may practise in: which setting applies, how a score moves
 * inside it, what level is dealt, and how typed or stored ranges are read and shown. A setting
 * reaches a score through KeepWithin, which brings the level inside, and Record then moves it from
 * there. PracticeState takes the setting anew with each Deal. Most tests are tables whose rows
 * come from the _data slot of the same name.
 */
#include "core/PracticeLevels.h"
#include "core/PracticeScore.h"
#include "core/PracticeState.h"

#include <QObject>
#include <QTest>

#include <optional>
#include <random>
#include <variant>

// These types are cells in the tables below, and QTest keeps cells through the meta-type system.
// The optional is a type of its own there and needs its own line.
Q_DECLARE_METATYPE(PracticeLevels)
Q_DECLARE_METATYPE(std::optional<PracticeLevels>)
Q_DECLARE_METATYPE(LevelsRule)

namespace {

// Relies on the defaults of PracticeLevels, which the tests below treat as levels 1 to 11, moving
// by themselves.
constexpr PracticeLevels kEveryLevel{};
// The fields are the lowest level, the highest, and whether the level moves by itself.
constexpr PracticeLevels kTwoToFour{2, 4, true};
constexpr PracticeLevels kThreeHeld{3, 3, true};
// Same range as kTwoToFour but not moving, so that rows can tell the effect of the flag from that
// of the range.
constexpr PracticeLevels kTwoToFourStill{2, 4, false};

// The score after `answers` ("R" right, "W" wrong), starting at `start` within `levels`.
PracticeScore ScoreAfter(int start, const PracticeLevels& levels, const QString& answers) {
    PracticeScore score(start);
    // The range is set before the first answer, so a start outside it is already moved in when the
    // answers count. Starting at 9 within 2 to 4, the first answer is judged at 4.
    score.KeepWithin(levels);
    for (const QChar answer : answers) {
        score.Record(answer == u'R');
    }
    return score;
}

}  // namespace

class PracticeLevelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A child's own setting wins over its class's, which wins over every level moving.
    void settingThatApplies_data() {
        QTest::addColumn<std::optional<PracticeLevels>>("child");
        QTest::addColumn<std::optional<PracticeLevels>>("forClass");
        QTest::addColumn<PracticeLevels>("applies");
        // A cell must have exactly its column's type, so the empty case is a typed optional, not
        // std::nullopt, and the others are wrapped in std::optional.
        const std::optional<PracticeLevels> none;
        QTest::newRow("none set: every level, moving") << none << none << kEveryLevel;
        QTest::newRow("the class's") << none << std::optional(kTwoToFour) << kTwoToFour;
        QTest::newRow("the child's own over the class's")
            << std::optional(kThreeHeld) << std::optional(kTwoToFour) << kThreeHeld;
        QTest::newRow("the child's own with none for the class")
            << std::optional(kTwoToFourStill) << none << kTwoToFourStill;
    }

    void settingThatApplies() {
        QFETCH(std::optional<PracticeLevels>, child);
        QFETCH(std::optional<PracticeLevels>, forClass);
        QFETCH(PracticeLevels, applies);
        QCOMPARE(PracticeLevelsThatApply(child, forClass), applies);
    }

    // Three right go up and two wrong down inside the levels, never out of them, and not at all
    // while levels do not move by themselves; a level outside starts at the nearest inside.
    void scoreMovesWithinTheLevels_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<PracticeLevels>("levels");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("level");
        QTest::newRow("inside a range: three right go up") << 2 << kTwoToFour << "RRR" << 3;
        QTest::newRow("inside a range: two wrong go down") << 3 << kTwoToFour << "WW" << 2;
        // Nine rights are three runs: 2 to 3, 3 to 4, and a third that has nowhere to go.
        QTest::newRow("never above the range's top") << 2 << kTwoToFour << "RRRRRRRRR" << 4;
        // Six wrongs are three pairs: 4 to 3, 3 to 2, and a last one that stays at 2.
        QTest::newRow("never below the range's bottom") << 4 << kTwoToFour << "WWWWWW" << 2;
        // The three rights at the top change nothing but don't linger either, so the next two
        // wrongs take the level from 4 to 3.
        QTest::newRow("the run at the top is used up: two wrong then go down")
            << 4 << kTwoToFour << "RRRWW" << 3;
        QTest::newRow("a level above starts at the top") << 9 << kTwoToFour << "" << 4;
        QTest::newRow("a level below starts at the bottom") << 1 << kTwoToFour << "" << 2;
        QTest::newRow("a level inside stays") << 3 << kTwoToFour << "" << 3;
        QTest::newRow("one level held: rights stay") << 7 << kThreeHeld << "RRRRRR" << 3;
        QTest::newRow("one level held: wrongs stay") << 1 << kThreeHeld << "WWWW" << 3;
        QTest::newRow("not moving by itself: rights stay") << 3 << kTwoToFourStill << "RRRRRR" << 3;
        QTest::newRow("not moving by itself: wrongs stay") << 3 << kTwoToFourStill << "WWWW" << 3;
        // The flag stops moves caused by answers, not the move into the range: 8 becomes 4, and
        // three rights leave it there.
        QTest::newRow("not moving by itself, but still inside the range")
            << 8 << kTwoToFourStill << "RRR" << 4;
        // The first three rights reach 11, the last level, and the next three stay there.
        QTest::newRow("every level: up as ever") << 10 << kEveryLevel << "RRRRRR" << 11;
        QTest::newRow("every level: down to the first as ever") << 2 << kEveryLevel << "WWWW" << 1;
    }

    void scoreMovesWithinTheLevels() {
        QFETCH(int, start);
        QFETCH(PracticeLevels, levels);
        QFETCH(QString, answers);
        QFETCH(int, level);
        const PracticeScore score = ScoreAfter(start, levels, answers);
        QCOMPARE(score.Level(), level);
        // Answers count toward the totals even where the level is held or already at an end.
        QCOMPARE(score.JudgedCount(), answers.size());
        QCOMPARE(score.RightCount(), answers.count(u'R'));
    }

    // Only a move into the levels is a change; the verdict's words tell a real move only.
    void keepingWithinSaysWhetherTheLevelMoved() {
        PracticeScore score(6);
        // 6 already lies within 1 to 11, so nothing moves and the answer is false. The narrower
        // range then takes it to 4, and asking again finds nothing left to do.
        QVERIFY(!score.KeepWithin(kEveryLevel));
        QVERIFY(score.KeepWithin(kTwoToFour));
        QCOMPARE(score.Level(), 4);
        QVERIFY(!score.KeepWithin(kTwoToFour));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(score.Record(true), PracticeScore::LevelChange::None);
        }
        // Used up at the top: no "あがったよ" for a level that did not change.
        QCOMPARE(score.Record(true), PracticeScore::LevelChange::None);
        QCOMPARE(ScoreText(score), std::string("レベル 4\n3もんちゅう 3もんせいかい"));
    }

    // Without a setting, a long run of answers goes exactly as it always has: the score kept
    // within every level and the score that never heard of levels agree at every answer.
    void everyLevelIsTheScoreAsItWas() {
        // A fixed seed gives the same answers in every run, so a failure can be repeated.
        std::mt19937 random(20270104);
        PracticeScore plain;
        PracticeScore kept;
        for (int i = 0; i < 2000; ++i) {
            // Called before each answer, as a setting may be applied over and over. It must
            // neither report a move nor disturb a run of answers under way.
            QVERIFY(!kept.KeepWithin(kEveryLevel));
            // About two in three are right, which brings up both runs of three rights and pairs of
            // wrongs, so levels go up and down.
            const bool right = random() % 3 != 0;
            QCOMPARE(kept.Record(right), plain.Record(right));
            QCOMPARE(kept.Level(), plain.Level());
        }
    }

    // Each problem is dealt at a level the setting lets practice deal from, as it is then.
    void dealtWithinTheLevelsOfTheMoment() {
        PracticeState state(7, 9);
        state.Pose(state.Deal(kTwoToFour));
        QCOMPARE(state.DealtLevel(), 4);
        state.Pose(state.Deal(kThreeHeld));
        QCOMPARE(state.DealtLevel(), 3);
        // Widening the range doesn't bring back an earlier level: 3 lies within every level, so it
        // stays.
        state.Pose(state.Deal(kEveryLevel));
        QCOMPARE(state.DealtLevel(), 3);
    }

    void typedLevels_data() {
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::addColumn<std::optional<LevelsRule>>("broken");
        QTest::addColumn<PracticeLevels>("levels");
        const std::optional<LevelsRule> none;
        QTest::newRow("every level") << "1"
                                     << "11" << none << PracticeLevels{1, 11, false};
        QTest::newRow("a range") << "2"
                                 << "4" << none << PracticeLevels{2, 4, false};
        QTest::newRow("one level held") << "5"
                                        << "5" << none << PracticeLevels{5, 5, false};
        // Japanese keyboards can enter full-width digits and the ideographic space; these must
        // read as 3 and 10, with the spaces ignored.
        QTest::newRow("full-width digits and spaces")
            << QStringLiteral("\u3000３") << QStringLiteral("１０ ") << none
            << PracticeLevels{3, 10, false};
        // In rows with a broken rule the levels are a filler that the test does not compare.
        QTest::newRow("lowest empty")
            << ""
            << "4" << std::optional(LevelsRule::LowestNotALevel) << PracticeLevels{};
        QTest::newRow("lowest 0") << "0"
                                  << "4" << std::optional(LevelsRule::LowestNotALevel)
                                  << PracticeLevels{};
        QTest::newRow("highest past the last")
            << "2"
            << "12" << std::optional(LevelsRule::HighestNotALevel) << PracticeLevels{};
        QTest::newRow("highest a word")
            << "2"
            << "four" << std::optional(LevelsRule::HighestNotALevel) << PracticeLevels{};
        // Both numbers are levels in themselves, so it is their order that breaks the rule.
        QTest::newRow("lowest above highest")
            << "5"
            << "3" << std::optional(LevelsRule::LowestAboveHighest) << PracticeLevels{};
    }

    void typedLevels() {
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        QFETCH(std::optional<LevelsRule>, broken);
        QFETCH(PracticeLevels, levels);
        // The result holds either the levels or the rule broken. Moves is passed as false, so the
        // levels expected above carry false too.
        const auto read =
            ReadPracticeLevels(lowest.toStdString(), highest.toStdString(), /*moves*/ false);
        if (broken) {
            // Checked before std::get, which throws when the variant holds the other type; QVERIFY
            // leaves the function first.
            QVERIFY(std::holds_alternative<LevelsRule>(read));
            QCOMPARE(std::get<LevelsRule>(read), *broken);
        } else {
            QVERIFY(std::holds_alternative<PracticeLevels>(read));
            QCOMPARE(std::get<PracticeLevels>(read), levels);
            // Whatever the reader accepts must also pass the check for stored settings, or a range
            // just typed would count as none when read back.
            QVERIFY(IsPracticeLevels(levels));
        }
    }

    void rulesSaidPlainly_data() {
        QTest::addColumn<LevelsRule>("rule");
        QTest::addColumn<QString>("text");
        // The numbers 1 and 11 are written out in these texts, so a change in the number of levels
        // has to reach them as well.
        QTest::newRow("lowest") << LevelsRule::LowestNotALevel
                                << "いちばん低いレベルは 1 から 11 までの数字で入力してください。";
        QTest::newRow("highest") << LevelsRule::HighestNotALevel
                                 << "いちばん高いレベルは 1 から 11 までの数字で入力してください。";
        QTest::newRow("order") << LevelsRule::LowestAboveHighest
                               << "いちばん低いレベルは、いちばん高いレベルと同じか、"
                                  "それより低くしてください。";
    }

    void rulesSaidPlainly() {
        QFETCH(LevelsRule, rule);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(LevelsRuleText(rule)), text);
    }

    // A setting read back that is not a range of today's levels is no setting.
    void storedLevelsThatAreNoRange_data() {
        QTest::addColumn<PracticeLevels>("levels");
        QTest::addColumn<bool>("isRange");
        QTest::newRow("every level") << kEveryLevel << true;
        QTest::newRow("held") << kThreeHeld << true;
        // Valid means 1 <= lowest <= highest <= 11. Each of the last three rows breaks one part of
        // that: 4 above 2, 0 below 1, 12 above 11.
        QTest::newRow("upside down") << PracticeLevels{4, 2, true} << false;
        QTest::newRow("below the first") << PracticeLevels{0, 2, true} << false;
        QTest::newRow("past the last") << PracticeLevels{3, 12, true} << false;
    }

    void storedLevelsThatAreNoRange() {
        QFETCH(PracticeLevels, levels);
        QFETCH(bool, isRange);
        QCOMPARE(IsPracticeLevels(levels), isRange);
    }

    // The teacher's list shows where a child's level is kept; the child's score only the level.
    void levelCellSaysWhereTheLevelIsKept_data() {
        QTest::addColumn<PracticeLevels>("levels");
        QTest::addColumn<QString>("cell");
        QTest::newRow("every level, moving") << kEveryLevel << "3";
        QTest::newRow("a range, moving") << kTwoToFour << "3（2〜4）";
        // One level counts as fixed although its flag says it moves, since there is nowhere to
        // move to.
        QTest::newRow("one level held") << kThreeHeld << "3（固定）";
        // A level that doesn't move is shown as fixed, and the range is left out.
        QTest::newRow("a range, not moving by itself") << kTwoToFourStill << "3（固定）";
        QTest::newRow("every level, not moving by itself")
            << PracticeLevels{1, 11, false} << "3（固定）";
    }

    void levelCellSaysWhereTheLevelIsKept() {
        QFETCH(PracticeLevels, levels);
        QFETCH(QString, cell);
        QCOMPARE(QString::fromStdString(LevelCellText(3, levels)), cell);
        PracticeScore score(3);
        // Level 3 lies inside every range in the table, so this leaves it alone and the child's
        // text must read the same in each row.
        score.KeepWithin(levels);
        QCOMPARE(QString::fromStdString(ScoreText(score)).section(u'\n', 0, 0),
                 QStringLiteral("レベル 3"));
    }
};

// Makes a QCoreApplication but no GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(PracticeLevelsTest)
#include "tst_practice_levels.moc"
