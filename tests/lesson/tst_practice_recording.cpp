#include "LessonTestSupport.h"
#include "core/ChildName.h"
#include "core/PracticeJudge.h"
#include "core/PracticeSummary.h"
#include "core/RecordKeys.h"
#include "support/MessageBoxRecorder.h"
#include "support/RecordFixture.h"

#include <QFile>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Its first problem at level 1: the end from start 2:05 and 0:50.
constexpr std::uint32_t kSeed = 20260301;

std::unique_ptr<LessonDialogProbe> RecordedLesson(PracticeRecord& record) {
    auto dialog = std::make_unique<LessonDialogProbe>();
    dialog->AttachPracticeRecord(&record);
    dialog->Create();
    dialog->KillTimer(1);
    dialog->m_practice.state = PracticeState(kSeed);
    return dialog;
}

// Gives the posed problem's answer, right or an hour off, and presses (2).
PracticeAnswer Answer(LessonDialogProbe& dialog, bool right) {
    PracticeAnswer answer = RightAnswer(dialog.m_practice.state.Problem());
    if (!right) {
        answer.hour = answer.hour % 11 + 1;
    }
    GiveAnswer(dialog, answer);
    dialog.Click(IDC_STEP2_DRAW_HANDS);
    return answer;
}

// Makes the record's file one that a later version of the program wrote.
void MarkAsNewer(const QString& path) {
    const QString connection = QStringLiteral("newer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99")));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class PracticeRecordingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The attempt is in the file, as another copy of the program reads it, while the verdict
    // box is still on screen: a program killed then has lost nothing.
    void judgedProblemIsKeptBeforeTheVerdictShows_data() {
        QTest::addColumn<QString>("child");
        QTest::addColumn<bool>("right");
        QTest::newRow("named child, right") << QStringLiteral("はると") << true;
        QTest::newRow("named child, wrong") << QStringLiteral("はると") << false;
        QTest::newRow("no name, right") << QString() << true;
    }

    void judgedProblemIsKeptBeforeTheVerdictShows() {
        QFETCH(QString, child);
        QFETCH(bool, right);
        RecordFixture fixture;
        auto lesson = RecordedLesson(*fixture.record);
        if (!child.isEmpty()) {
            fixture.record->AddChild(child.toStdString());
            lesson->ChooseChildName(child.toStdString());
        }
        lesson->Click(IDC_PRACTICE);
        const PracticeProblem posed = lesson->m_practice.state.Problem();

        std::vector<PracticeAttempt> keptWhileShown;
        MessageBoxRecorder boxes;
        boxes.SetBeforeClose(
            [&](QMessageBox&) { keptWhileShown = fixture.Reopen()->Attempts(std::nullopt); });
        const PracticeAnswer answer = Answer(*lesson, right);

        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        QCOMPARE(keptWhileShown.size(), std::size_t{1});
        const PracticeAttempt& kept = keptWhileShown.front();
        QCOMPARE(kept.child, child.isEmpty() ? std::string(kNamelessChild) : child.toStdString());
        QCOMPARE(kept.level, kFirstPracticeLevel);
        QVERIFY(kept.skill == SkillOf(posed));
        QVERIFY(kept.times == posed.times);
        QVERIFY(kept.answer == answer);
        QVERIFY(kept.verdict == JudgeAnswer(posed, answer.hour, answer.minute));
        QCOMPARE(kept.machine, fixture.record->MachineId());
    }

    // An answer that counting the wrong way would give too, where it is also the hour left
    // behind by a carry or a borrow, is kept as that slip: the teacher's page counts it there.
    void slipLikeTheWrongWayIsCountedAsTheSlip_data() {
        QTest::addColumn<int>("unknown");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("teacherWords");
        QTest::newRow("the end from 3:40 and 0:30 answered 3:10")
            << int(QuantityEnd) << 3 << 10 << QStringLiteral("60分でくり上げわすれ");
        QTest::newRow("the start from 4:10 and 0:30 answered 4:40")
            << int(QuantityStart) << 4 << 40
            << QStringLiteral("1時間を60分にするくり下がりのまちがい");
    }

    void slipLikeTheWrongWayIsCountedAsTheSlip() {
        QFETCH(int, unknown);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, teacherWords);
        RecordFixture fixture;
        auto lesson = RecordedLesson(*fixture.record);
        lesson->PosePracticeProblem({static_cast<TimeQuantity>(unknown), {3, 40, 4, 10, 0, 30}});
        MessageBoxRecorder boxes;
        GiveAnswer(*lesson, {hour, minute});
        lesson->Click(IDC_STEP2_DRAW_HANDS);

        const std::vector<SkillSummary> skills = fixture.Reopen()->SkillSummaries(kNamelessChild);
        QCOMPARE(skills.size(), std::size_t{1});
        QCOMPARE(skills.front().mistakes.size(), std::size_t{1});
        const std::string_view words = VerdictTeacherText(skills.front().mistakes.front().hint);
        QCOMPARE(QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size())),
                 teacherWords);
    }

    // The seconds kept run from posing the problem to judging it.
    void secondsRunFromPosingToJudging_data() {
        QTest::addColumn<int>("seconds");
        QTest::newRow("at once") << 0;
        QTest::newRow("a long think") << 95;
    }

    void secondsRunFromPosingToJudging() {
        QFETCH(int, seconds);
        RecordFixture fixture;
        auto lesson = RecordedLesson(*fixture.record);
        MessageBoxRecorder boxes;
        lesson->Click(IDC_PRACTICE);
        lesson->m_practice.posedAt -= std::chrono::seconds(seconds);
        Answer(*lesson, true);
        const std::vector<PracticeAttempt> kept = fixture.record->Attempts(std::nullopt);
        QCOMPARE(kept.size(), std::size_t{1});
        QCOMPARE(kept.front().seconds, seconds);
    }

    // A level reached is kept for the named child, who goes on there next time; the nameless
    // start at level 1 as before.
    void levelReachedIsKeptForTheNamedChild_data() {
        QTest::addColumn<QString>("child");
        QTest::addColumn<int>("keptLevel");
        QTest::newRow("named") << QStringLiteral("はると") << 2;
        QTest::newRow("no name") << QString() << kFirstPracticeLevel;
    }

    void levelReachedIsKeptForTheNamedChild() {
        QFETCH(QString, child);
        QFETCH(int, keptLevel);
        RecordFixture fixture;
        fixture.record->AddChild("はると");
        auto lesson = RecordedLesson(*fixture.record);
        lesson->ChooseChildName(child.toStdString());
        MessageBoxRecorder boxes;
        for (int i = 0; i < 3; ++i) {
            lesson->Click(IDC_PRACTICE);
            Answer(*lesson, true);
        }
        QCOMPARE(lesson->m_practice.state.Score().Level(), 2);
        QCOMPARE(fixture.Reopen()->Level("はると"), keptLevel);
    }

    // An attempt keeps the level its problem was dealt at, whatever the level is by the time
    // it is kept: judging it moves the level, and so could a score restarted meanwhile.
    void attemptKeepsTheLevelItWasDealtAt_data() {
        QTest::addColumn<QList<bool>>("earlier");  // answers to the problems before, right or not
        QTest::addColumn<int>("restartedAt");      // a level the score restarts at while posed
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("levelAfter");
        QTest::newRow("the third right in a row: up a level after it")
            << QList<bool>{true, true} << 0 << true << 4;
        QTest::newRow("the second wrong in a row: down a level after it")
            << QList<bool>{false} << 0 << false << 2;
        QTest::newRow("the score restarted at another level while posed")
            << QList<bool>{} << 6 << true << 6;
    }

    void attemptKeepsTheLevelItWasDealtAt() {
        QFETCH(QList<bool>, earlier);
        QFETCH(int, restartedAt);
        QFETCH(bool, right);
        QFETCH(int, levelAfter);
        constexpr int kDealtLevel = 3;
        RecordFixture fixture;
        fixture.record->AddChild("はると");
        fixture.record->SetLevel("はると", kDealtLevel);
        auto lesson = RecordedLesson(*fixture.record);
        lesson->ChooseChildName("はると");
        MessageBoxRecorder boxes;
        for (const bool before : earlier) {
            lesson->Click(IDC_PRACTICE);
            Answer(*lesson, before);
        }
        lesson->Click(IDC_PRACTICE);
        QCOMPARE(lesson->m_practice.state.DealtLevel(), kDealtLevel);
        if (restartedAt != 0) {
            lesson->m_practice.state.RestartScore(restartedAt);
        }
        Answer(*lesson, right);

        const std::vector<PracticeAttempt> kept = fixture.Reopen()->Attempts(std::nullopt);
        QCOMPARE(kept.size(), std::size_t(earlier.size() + 1));
        QCOMPARE(kept.back().level, kDealtLevel);
        QCOMPARE(lesson->m_practice.state.Score().Level(), levelAfter);
    }

    // Another child, or a level the teacher set, while a problem is posed: the problem is
    // left unjudged for the free lesson, and nothing is recorded for either child. The same
    // child chosen again at its own level goes on with the problem.
    void changeOfChildOrLevelLeavesThePosedProblem_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("levelSet");  // the teacher's new level for はると; 0 for none
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("levelAfter");
        QTest::newRow("another child") << QStringLiteral("ゆい") << 0 << true << 2;
        QTest::newRow("no name") << QString() << 0 << true << kFirstPracticeLevel;
        QTest::newRow("the teacher set the child's level")
            << QStringLiteral("はると") << 5 << true << 5;
        QTest::newRow("the same child at its own level")
            << QStringLiteral("はると") << 0 << false << 3;
    }

    void changeOfChildOrLevelLeavesThePosedProblem() {
        QFETCH(QString, chosen);
        QFETCH(int, levelSet);
        QFETCH(bool, left);
        QFETCH(int, levelAfter);
        RecordFixture fixture;
        fixture.record->AddChild("はると");
        fixture.record->SetLevel("はると", 3);
        fixture.record->AddChild("ゆい");
        fixture.record->SetLevel("ゆい", 2);
        auto lesson = RecordedLesson(*fixture.record);
        lesson->ChooseChildName("はると");
        lesson->Click(IDC_PRACTICE);
        GiveAnswer(*lesson, RightAnswer(lesson->m_practice.state.Problem()));
        if (levelSet != 0) {
            fixture.record->SetLevel("はると", levelSet);
        }

        lesson->ChooseChildName(chosen.toStdString());

        QCOMPARE(lesson->m_practice.state.IsPosed(), !left);
        QCOMPARE(lesson->m_practice.state.Score().Level(), levelAfter);
        MessageBoxRecorder boxes;
        lesson->Click(IDC_STEP2_DRAW_HANDS);
        if (left) {
            // The free lesson's (2), with nothing chosen to find: no verdict.
            QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("問題のタイプは何ですか？")});
            QCOMPARE(ShownTimes(*lesson), QStringLiteral("start : end : elapsed :"));
            QCOMPARE(FieldText(*lesson, IDC_SOLVE_PROMPT), QStringLiteral("何を求めるの？"));
            QCOMPARE(lesson->m_nStage, int(StageDials));
            QVERIFY(fixture.Reopen()->Attempts(std::nullopt).empty());
        } else {
            const std::vector<PracticeAttempt> kept = fixture.Reopen()->Attempts(std::nullopt);
            QCOMPARE(kept.size(), std::size_t{1});
            QCOMPARE(kept.front().level, 3);
            QVERIFY(kept.front().verdict == PracticeVerdict::Right);
        }
    }

    // A file from a later version: said once, in the first box, before the verdict; the file
    // stays exactly as it was, and practice goes on.
    void faultOfTheFileIsSaidOnceAndPracticeGoesOn() {
        RecordFixture fixture;
        const QString path = fixture.record->FilePath();
        fixture.record.reset();
        MarkAsNewer(path);
        const QByteArray before = Contents(path);
        SqlPracticeRecord newer(fixture.folder.path());
        auto lesson = RecordedLesson(newer);

        MessageBoxRecorder boxes;
        lesson->Click(IDC_PRACTICE);
        Answer(*lesson, true);
        QCOMPARE(boxes.Texts().size(), 2);
        QVERIFY(boxes.Texts().front().contains(QStringLiteral("新しい版")));
        QCOMPARE(boxes.Texts().back(), QStringLiteral("せいかい！"));
        boxes.Clear();
        lesson->Click(IDC_PRACTICE);
        Answer(*lesson, true);
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("せいかい！")});
        QCOMPARE(FieldText(*lesson, IDC_PRACTICE_SCORE),
                 QStringLiteral("レベル 1\n2もんちゅう 2もんせいかい"));
        QCOMPARE(Contents(path), before);
    }
};

QTEST_MAIN(PracticeRecordingTest)
#include "tst_practice_recording.moc"
