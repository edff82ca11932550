#include "LessonTestSupport.h"
#include "core/ChildName.h"
#include "core/PracticeJudge.h"
#include "support/MessageBoxRecorder.h"
#include "support/RecordFixture.h"

#include <QObject>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

Q_DECLARE_METATYPE(PracticeLevels)

namespace {

constexpr std::uint32_t kSeed = 20270104;

std::unique_ptr<LessonDialogProbe> RecordedLesson(PracticeRecord& record) {
    auto dialog = std::make_unique<LessonDialogProbe>();
    dialog->AttachPracticeRecord(&record);
    dialog->Create();
    dialog->KillTimer(1);
    dialog->m_practice.state = PracticeState(kSeed);
    return dialog;
}

// Answers the posed problem rightly and presses (2).
void AnswerRightly(LessonDialogProbe& dialog) {
    GiveAnswer(dialog, RightAnswer(dialog.m_practice.state.Problem()));
    dialog.Click(IDC_STEP2_DRAW_HANDS);
}

// The score's line the child reads first.
QString ScoreLevelLine(LessonDialogProbe& dialog) {
    return QString::fromUtf8(dialog.GetDlgItemText(IDC_PRACTICE_SCORE).GetString())
        .section(u'\n', 0, 0);
}

}  // namespace

// What the teacher sets the class, or one child, to practise reaches the child at its next
// problem, whichever copy of the program set it, and shows in the score as a level alone.
class PracticeLevelsFlowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settingReachesTheNextProblem_data() {
        QTest::addColumn<QString>("child");  // empty: no name chosen
        QTest::addColumn<bool>("forClass");  // else the child's own
        QTest::addColumn<PracticeLevels>("levels");
        QTest::addColumn<int>("first");      // the level of the problem before the change
        QTest::addColumn<int>("next");       // of the problem after it
        QTest::addColumn<int>("afterRuns");  // after three more right answers
        const QString haruto = QStringLiteral("はると");
        QTest::newRow("the class's range, from a level above it")
            << haruto << true << PracticeLevels{2, 4, true} << 6 << 4 << 4;
        QTest::newRow("the child's own range, from a level below it")
            << haruto << false << PracticeLevels{7, 8, true} << 6 << 7 << 8;
        QTest::newRow("one level held for the child")
            << haruto << false << PracticeLevels{3, 3, true} << 6 << 3 << 3;
        QTest::newRow("levels not moving by themselves")
            << haruto << true << PracticeLevels{1, 11, false} << 6 << 6 << 6;
        QTest::newRow("no name follows the class's")
            << QString() << true << PracticeLevels{5, 7, true} << 1 << 5 << 6;
    }

    void settingReachesTheNextProblem() {
        QFETCH(QString, child);
        QFETCH(bool, forClass);
        QFETCH(PracticeLevels, levels);
        QFETCH(int, first);
        QFETCH(int, next);
        QFETCH(int, afterRuns);
        RecordFixture fixture;
        if (!child.isEmpty()) {
            fixture.record->AddChild(child.toStdString());
            fixture.record->SetLevel(child.toStdString(), first);
        }
        auto lesson = RecordedLesson(*fixture.record);
        lesson->ChooseChildName(child.toStdString());
        MessageBoxRecorder boxes;
        lesson->Click(IDC_PRACTICE);
        QCOMPARE(lesson->m_practice.state.DealtLevel(), first);

        // The teacher, on another copy of the program, while the child works on the problem.
        {
            const std::unique_ptr<SqlPracticeRecord> teacher = fixture.Reopen();
            QVERIFY(forClass ? teacher->SetClassPracticeLevels(levels)
                             : teacher->SetChildPracticeLevels(child.toStdString(), levels));
        }
        AnswerRightly(*lesson);
        lesson->Click(IDC_PRACTICE);
        QCOMPARE(lesson->m_practice.state.DealtLevel(), next);
        QCOMPARE(ScoreLevelLine(*lesson), QStringLiteral("レベル %1").arg(next));
        if (!child.isEmpty()) {
            QCOMPARE(fixture.Reopen()->Level(child.toStdString()), next);
        }

        boxes.Clear();
        for (int answer = 0; answer < 3; ++answer) {
            AnswerRightly(*lesson);
            lesson->Click(IDC_PRACTICE);
        }
        QCOMPARE(lesson->m_practice.state.DealtLevel(), afterRuns);
        QCOMPARE(ScoreLevelLine(*lesson), QStringLiteral("レベル %1").arg(afterRuns));
        // A verdict tells of a level gone up only where it did.
        QCOMPARE(boxes.Texts().join(u'\n').contains(QStringLiteral("あがったよ")),
                 afterRuns > next);
        QCOMPARE(boxes.Texts().join(u'\n').contains(QStringLiteral("もういちど")), false);
    }

    // A child's own setting given up brings it back under the class's at its next problem.
    void ownSettingGivenUpFollowsTheClass() {
        RecordFixture fixture;
        fixture.record->AddChild("ゆい");
        QVERIFY(fixture.record->SetClassPracticeLevels(PracticeLevels{2, 3, true}));
        QVERIFY(fixture.record->SetChildPracticeLevels("ゆい", PracticeLevels{8, 8, true}));
        auto lesson = RecordedLesson(*fixture.record);
        lesson->ChooseChildName("ゆい");
        MessageBoxRecorder boxes;
        lesson->Click(IDC_PRACTICE);
        QCOMPARE(lesson->m_practice.state.DealtLevel(), 8);
        QVERIFY(fixture.Reopen()->SetChildPracticeLevels("ゆい", std::nullopt));
        AnswerRightly(*lesson);
        lesson->Click(IDC_PRACTICE);
        QCOMPARE(lesson->m_practice.state.DealtLevel(), 3);
    }
};

QTEST_MAIN(PracticeLevelsFlowTest)
#include "tst_practice_levels_flow.moc"
