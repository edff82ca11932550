#include "LessonTestSupport.h"
#include "core/PracticeJudge.h"
#include "core/PracticeProblem.h"
#include "support/PracticeDescribe.h"
#include "core/TimeSolver.h"
#include "platform/CanvasWidget.h"
#include "platform/ControlText.h"
#include "platform/DialogWindow.h"
#include "support/MessageBoxRecorder.h"

#include <QMessageBox>
#include <QObject>
#include <QTest>

#include <algorithm>

#include <cstdint>

Q_DECLARE_METATYPE(PracticeProblem)

namespace {

// Its first problem at level 1: the end from start 2:05 and 0:50.
constexpr std::uint32_t kSeed = 20260301;

const QString kNothingJudged = QStringLiteral("レベル 1\n0もんちゅう 0もんせいかい");
// The level that asks for the end under an hour, where kSeed's first problem is dealt.
constexpr int kFindEndLevel = 3;
const QString kNothingJudgedSeeded = QStringLiteral("レベル 3\n0もんちゅう 0もんせいかい");
const QString kNoAnswerMessage = QStringLiteral("こたえを入力しましょう。");
const QString kChoiceRefusal = QStringLiteral("れんしゅうでは、こたえだけを入力します。");
const QString kRight = QStringLiteral("せいかい！");

// Problems as the solver completes them: start h:m, end h:m, elapsed h:m.
PracticeProblem Problem(TimeQuantity unknown, LessonTimes times) {
    return {unknown, times};
}

QString Score(const LessonDialogProbe& dialog) {
    return FieldText(dialog, IDC_PRACTICE_SCORE);
}

// A fresh quiet lesson whose practice problems come from kSeed, at the level that finds ends.
std::unique_ptr<LessonDialogProbe> SeededLesson() {
    auto dialog = CreateQuietLesson();
    dialog->m_practice.state = PracticeState(kSeed, kFindEndLevel);
    return dialog;
}

void KeyAnswer(LessonDialogProbe& dialog, int hour, int minute) {
    dialog.Click(IDC_HOUR_0 + hour);
    dialog.Click(IDC_MINUTE_0 + minute);
}

// Keys the posed problem's answer, right or a minute off, and presses (2). A clock to set is
// left at 0:00, which is never its time: the tests here only answer one wrong.
void Answer(LessonDialogProbe& dialog, bool right) {
    if (dialog.m_practice.state.Problem().kind == PracticeKind::Set && !right) {
        dialog.Click(IDC_STEP2_DRAW_HANDS);
        return;
    }
    const auto [hour, minute, half] = RightAnswer(dialog.m_practice.state.Problem());
    KeyAnswer(dialog, hour, right ? minute : (minute + 1) % 60);
    dialog.Click(IDC_STEP2_DRAW_HANDS);
}

int SolveButton(int quantity) {
    return quantity == QuantityStart ? IDC_SOLVE_START
           : quantity == QuantityEnd ? IDC_SOLVE_END
                                     : IDC_SOLVE_ELAPSED;
}

// The same problem in the free lesson: (1), its unknown chosen, the known times keyed.
std::unique_ptr<LessonDialogProbe> FreeLessonOf(const PracticeProblem& problem) {
    auto dialog = CreateQuietLesson();
    dialog->Click(IDC_STEP1_BEGIN);
    dialog->Click(SolveButton(problem.unknown));
    const LessonTimes& t = problem.times;
    if (problem.unknown != QuantityStart) {
        KeyTime(*dialog, IDC_INPUT_START, DialHour(t.startHour), t.startMinute);
    }
    if (problem.unknown != QuantityEnd) {
        KeyTime(*dialog, IDC_INPUT_END, DialHour(t.endHour), t.endMinute);
    }
    if (problem.unknown != QuantityElapsed) {
        KeyTime(*dialog, IDC_INPUT_ELAPSED, t.elapsedHours, t.elapsedMinutes);
    }
    return dialog;
}

void ExpectOneBox(const MessageBoxRecorder& boxes, const QString& text, QMessageBox::Icon icon) {
    QCOMPARE(boxes.Texts(), QStringList{text});
    QCOMPARE(boxes.Boxes().front().icon, icon);
    QCOMPARE(boxes.Boxes().front().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

const int kChoiceButtons[] = {IDC_SOLVE_ELAPSED, IDC_SOLVE_END,     IDC_SOLVE_START,
                              IDC_INPUT_START,   IDC_INPUT_ELAPSED, IDC_INPUT_END};

}  // namespace

char* toString(const PracticeProblem& problem) {
    return qstrdup(qPrintable(DescribeProblem(problem)));
}

class PracticeFlowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A posed problem: step (1)'s fresh start, its known times in their fields, its unknown
    // chosen and the keys directed there.
    void posedProblemShowsItsKnownTimes_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("solvePrompt");

        QTest::newRow("the end") << Problem(QuantityEnd, {3, 10, 3, 40, 0, 30})
                                 << "start 3:10 end : elapsed 0:30"
                                 << "おわりの 時こくを もとめよう。";
        QTest::newRow("the elapsed time")
            << Problem(QuantityElapsed, {3, 50, 5, 10, 1, 20}) << "start 3:50 end 5:10 elapsed :"
            << "かかった 時間を もとめよう。";
        QTest::newRow("the start, the end shown by its dial hour")
            << Problem(QuantityStart, {11, 50, 12, 10, 0, 20}) << "start : end 0:10 elapsed 0:20"
            << "はじまりの 時こくを もとめよう。";
    }

    void posedProblemShowsItsKnownTimes() {
        QFETCH(PracticeProblem, problem);
        QFETCH(QString, shown);
        QFETCH(QString, solvePrompt);

        // Posed over a lesson that had got as far as its animation.
        auto dialog = FreeLessonOf(Problem(QuantityEnd, {7, 0, 7, 5, 0, 5}));
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        dialog->Click(IDC_STEP3_MOVE_HANDS);
        MessageBoxRecorder boxes;
        dialog->PosePracticeProblem(problem);

        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(ShownTimes(*dialog), shown);
        QCOMPARE(TimeMembers(*dialog), QString("start 0:0 end 0:0 elapsed 0:0"));
        QCOMPARE(FieldText(*dialog, IDC_SOLVE_PROMPT), solvePrompt);
        QCOMPARE(FieldText(*dialog, IDC_INPUT_PROMPT), QString("こたえを入力します。"));
        QCOMPARE(FieldsDisagreeing(*dialog), QStringList());
        QCOMPARE(dialog->m_nSolveFor, int(problem.unknown));
        QCOMPARE(dialog->m_nInputTarget, int(problem.unknown));
        QVERIFY(dialog->m_bStarted);
        QCOMPARE(dialog->m_nStage, int(StageDials));
        QCOMPARE(Score(*dialog), kNothingJudged);
        // Each known time of day on its clock: an end to find starts at the start, to be
        // dragged on; otherwise the end, where it is known.
        const RightPanelPicture right = ReadRightPanel(dialog->ClientCanvas());
        const LessonTimes& t = problem.times;
        const int rightHour = problem.unknown == QuantityEnd ? t.startHour : t.endHour;
        const int rightMinute = problem.unknown == QuantityEnd ? t.startMinute : t.endMinute;
        // Practice at level 1 shows the numerals, and the shorter hands of such a face.
        QCOMPARE(right.redTips.size(), std::size_t{2});
        QCOMPARE(right.redTips[1],
                 HandTip(kRightCentreX, rightMinute * 60, kNumeralMinuteHandLength));
        QCOMPARE(right.redTips[0], HandTip(kRightCentreX, (rightHour * 60 + rightMinute) * 5,
                                           kNumeralHourHandLength));
    }

    // The button deals from the deck at the score's level, one problem a press.
    void buttonPosesTheDecksProblems() {
        auto dialog = SeededLesson();
        PracticeDeck deck(kSeed);
        QCOMPARE(Score(*dialog), QString());

        dialog->Click(IDC_PRACTICE);
        QCOMPARE(dialog->m_practice.state.Problem(), deck.Next(kFindEndLevel));
        QCOMPARE(ShownTimes(*dialog), QString("start 2:5 end : elapsed 0:50"));
        QCOMPARE(Score(*dialog), kNothingJudgedSeeded);

        dialog->Click(IDC_PRACTICE);
        QCOMPARE(dialog->m_practice.state.Problem(), deck.Next(kFindEndLevel));
    }

    // Step (2) judges the keyed answer: one information box with the verdict, the score,
    // then the answer solved and drawn as the free lesson's step (2) does.
    void answerIsJudged_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("score");

        const PracticeProblem end = Problem(QuantityEnd, {3, 10, 3, 40, 0, 30});
        const QString endShown = "start 3:10 end 3:40 elapsed 0:30";
        const QString oneRight = "レベル 1\n1もんちゅう 1もんせいかい";
        const QString oneWrong = "レベル 1\n1もんちゅう 0もんせいかい";
        QTest::newRow("end, right") << end << 3 << 40 << kRight << endShown << oneRight;
        QTest::newRow("end, minutes wrong")
            << end << 3 << 45
            << "おしい！ こたえは 3時40分。きみのこたえは 3時45分。\n"
               "時はあっているよ。分をもういちどかぞえよう。"
            << endShown << oneWrong;
        QTest::newRow("end, nothing right")
            << end << 5 << 5
            << "こたえは 3時40分。きみのこたえは 5時5分。\n(3)で、はりのうごきを みてみよう。"
            << endShown << oneWrong;
        QTest::newRow("end carried, the hour left behind")
            << Problem(QuantityEnd, {3, 50, 4, 10, 0, 20}) << 3 << 10
            << "おしい！ こたえは 4時10分。きみのこたえは 3時10分。\n"
               "60分で1時間。分が60をこえたら、時が1つすすむよ。"
            << "start 3:50 end 4:10 elapsed 0:20" << oneWrong;
        QTest::newRow("elapsed, right")
            << Problem(QuantityElapsed, {3, 50, 5, 10, 1, 20}) << 1 << 20 << kRight
            << "start 3:50 end 5:10 elapsed 1:20" << oneRight;
        QTest::newRow("elapsed, no hour broken into minutes")
            << Problem(QuantityElapsed, {3, 50, 5, 10, 1, 20}) << 2 << 40
            << "おしい！ こたえは 1時間20分。きみのこたえは 2時間40分。\n"
               "分がひけないときは、1時間を60分にしてかんがえよう。"
            << "start 3:50 end 5:10 elapsed 1:20" << oneWrong;
        QTest::newRow("elapsed, the minutes right and the hours not")
            << Problem(QuantityElapsed, {3, 50, 5, 10, 1, 20}) << 2 << 20
            << "おしい！ こたえは 1時間20分。きみのこたえは 2時間20分。\n"
               "分はあっているよ。時間をもういちどかぞえよう。"
            << "start 3:50 end 5:10 elapsed 1:20" << oneWrong;
        QTest::newRow("start before twelve, right")
            << Problem(QuantityStart, {11, 50, 12, 10, 0, 20}) << 11 << 50 << kRight
            << "start 11:50 end 0:10 elapsed 0:20" << oneRight;
        QTest::newRow("start, hours wrong")
            << Problem(QuantityStart, {2, 10, 3, 40, 1, 30}) << 1 << 10
            << "おしい！ こたえは 2時10分。きみのこたえは 1時10分。\n"
               "分はあっているよ。時をもういちどかぞえよう。"
            << "start 2:10 end 3:40 elapsed 1:30" << oneWrong;
    }

    void answerIsJudged() {
        QFETCH(PracticeProblem, problem);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, verdict);
        QFETCH(QString, shown);
        QFETCH(QString, score);

        auto dialog = CreateQuietLesson();
        dialog->PosePracticeProblem(problem);
        KeyAnswer(*dialog, hour, minute);
        dialog->ClientCanvas().Clear();
        MessageBoxRecorder boxes;
        dialog->Click(IDC_STEP2_DRAW_HANDS);

        ExpectOneBox(boxes, verdict, QMessageBox::Information);
        QCOMPARE(Score(*dialog), score);
        QCOMPARE(ShownTimes(*dialog), shown);
        QCOMPARE(FieldsDisagreeing(*dialog), QStringList());
        QCOMPARE(dialog->m_nStage, int(StageAnswer));

        auto free = FreeLessonOf(problem);
        // Practice at level 1 shows the faces' numerals; the free lesson shows them on request.
        free->SendMessage(WM_SYSCOMMAND, IDM_NUMERALS);
        free->ClientCanvas().Clear();
        free->Click(IDC_STEP2_DRAW_HANDS);
        QCOMPARE(TimeMembers(*dialog), TimeMembers(*free));
        // The free lesson's drawing, then the time ruler under the clocks that explains it.
        const std::vector<DrawItem>& practised = dialog->ClientCanvas().Items();
        const std::vector<DrawItem>& drawnFree = free->ClientCanvas().Items();
        QVERIFY(practised.size() > drawnFree.size());
        QVERIFY(std::equal(drawnFree.begin(), drawnFree.end(), practised.begin()));
        constexpr int kRulerStripTop = 480;
        for (std::size_t i = drawnFree.size(); i < practised.size(); ++i) {
            QVERIFY(dialog->ClientCanvas().Bounds()[i].top >= kRulerStripTop - 2);
        }

        // (3), which a hint may send the child to, shows the hands move: nothing refuses.
        boxes.Clear();
        dialog->Click(IDC_STEP3_MOVE_HANDS);
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(dialog->m_nStage, int(StageAnimating));
    }

    // While the verdict box is open the child still sees their own answer, on the end's hands
    // too, never the right one; the score is already settled, whatever a tick or a repaint
    // finds.
    void verdictComesBeforeTheAnswer_data() {
        QTest::addColumn<bool>("tick");
        QTest::newRow("a tick while the box is open") << true;
        QTest::newRow("a repaint while the box is open") << false;
    }

    void verdictComesBeforeTheAnswer() {
        QFETCH(bool, tick);

        auto dialog = CreateQuietLesson();
        dialog->PosePracticeProblem(Problem(QuantityEnd, {3, 10, 3, 40, 0, 30}));
        KeyAnswer(*dialog, 3, 45);
        dialog->ClientCanvas().Clear();
        QString shownDuringBox;
        QString scoreDuringBox;
        int stageDuringBox = -1;
        RightPanelPicture pictureDuringBox;
        MessageBoxRecorder boxes;
        boxes.SetBeforeClose([&](QMessageBox&) {
            tick ? dialog->Tick() : dialog->Paint();
            shownDuringBox = ShownTimes(*dialog);
            scoreDuringBox = Score(*dialog);
            stageDuringBox = dialog->m_nStage;
            pictureDuringBox = ReadRightPanel(dialog->ClientCanvas());
        });
        dialog->Click(IDC_STEP2_DRAW_HANDS);

        QCOMPARE(boxes.Texts().size(), 1);
        QCOMPARE(shownDuringBox, QString("start 3:10 end 3:45 elapsed 0:30"));
        QCOMPARE(scoreDuringBox, QString("レベル 1\n1もんちゅう 0もんせいかい"));
        QCOMPARE(stageDuringBox, int(StageDials));
        const std::vector<QPoint> ownAnswer{
            HandTip(kRightCentreX, (3 * 60 + 45) * 5, kNumeralHourHandLength),
            HandTip(kRightCentreX, 45 * 60, kNumeralMinuteHandLength)};
        QCOMPARE(pictureDuringBox.redTips, tick ? std::vector<QPoint>{} : ownAnswer);
        QCOMPARE(ShownTimes(*dialog), QString("start 3:10 end 3:40 elapsed 0:30"));
    }

    // Without both fields of an answer, step (2) asks for what is missing and changes
    // nothing; the problem is still judged once it has an answer.
    void missingAnswerIsAskedFor_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing keyed") << QList<int>{} << kNoAnswerMessage;
        QTest::newRow("only the hour")
            << QList<int>{IDC_HOUR_0 + 2} << "「分」も入力しましょう。ちょうどのときは 0 です。";
        QTest::newRow("only the minute")
            << QList<int>{IDC_MINUTE_0 + 55} << "「時」も入力しましょう。";
        QTest::newRow("the hour cleared again")
            << QList<int>{IDC_HOUR_0 + 2, IDC_MINUTE_0 + 55, IDC_CLEAR_HOUR}
            << "「時」も入力しましょう。";
    }

    void missingAnswerIsAskedFor() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, message);

        auto dialog = SeededLesson();
        dialog->Click(IDC_PRACTICE);
        for (int id : keys) {
            dialog->Click(id);
        }
        const LessonState before = LessonState::Of(*dialog);
        const std::vector<DrawItem> drawn = dialog->ClientCanvas().Items();
        MessageBoxRecorder boxes;
        dialog->Click(IDC_STEP2_DRAW_HANDS);

        ExpectOneBox(boxes, message, QMessageBox::Warning);
        QCOMPARE(before.ChangesTo(LessonState::Of(*dialog)), QStringList());
        QVERIFY(dialog->ClientCanvas().Items() == drawn);
        QCOMPARE(Score(*dialog), kNothingJudgedSeeded);

        boxes.Clear();
        Answer(*dialog, true);
        ExpectOneBox(boxes, kRight, QMessageBox::Information);
    }

    // While a problem is posed, judged or not, no choice button changes anything.
    void choicesRefusedDuringPractice_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("judged");
        for (int id : kChoiceButtons) {
            QTest::addRow("choice %d, before the answer", id) << id << false;
            QTest::addRow("choice %d, after the answer", id) << id << true;
        }
    }

    void choicesRefusedDuringPractice() {
        QFETCH(int, button);
        QFETCH(bool, judged);

        auto dialog = SeededLesson();
        MessageBoxRecorder boxes;
        dialog->Click(IDC_PRACTICE);
        if (judged) {
            Answer(*dialog, true);
        }
        const LessonState before = LessonState::Of(*dialog);
        const std::vector<DrawItem> drawn = dialog->ClientCanvas().Items();
        const QString score = Score(*dialog);
        dialog->SetDlgItemText(IDC_SOLVE_PROMPT, "probe");
        boxes.Clear();
        dialog->Click(button);

        ExpectOneBox(boxes, kChoiceRefusal, QMessageBox::Warning);
        QCOMPARE(before.ChangesTo(LessonState::Of(*dialog)), QStringList());
        QCOMPARE(FieldText(*dialog, IDC_SOLVE_PROMPT), QString("probe"));  // no exchange
        QVERIFY(dialog->ClientCanvas().Items() == drawn);
        QCOMPARE(Score(*dialog), score);
    }

    // After its verdict a problem is worked as in the free lesson: step (2) solves again
    // without a box and without counting.
    void judgedOnce_data() {
        QTest::addColumn<QList<int>>("between");
        QTest::newRow("step 2 again at once") << QList<int>{};
        QTest::newRow("another answer keyed") << QList<int>{IDC_HOUR_0 + 7, IDC_MINUTE_0 + 7};
        QTest::newRow("during the animation") << QList<int>{IDC_STEP3_MOVE_HANDS};
    }

    void judgedOnce() {
        QFETCH(QList<int>, between);

        auto dialog = SeededLesson();
        MessageBoxRecorder boxes;
        dialog->Click(IDC_PRACTICE);
        Answer(*dialog, true);
        const QString shown = ShownTimes(*dialog);
        for (int id : between) {
            dialog->Click(id);
        }
        boxes.Clear();
        dialog->Click(IDC_STEP2_DRAW_HANDS);

        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(Score(*dialog), QString("レベル 3\n1もんちゅう 1もんせいかい"));
        QCOMPARE(ShownTimes(*dialog), shown);
        QCOMPARE(dialog->m_nStage, int(StageAnswer));
    }

    // Step (1) leaves practice: the choices work again, step (2) solves the free lesson's
    // problem without judging, and the score stays until the next problem continues it.
    void stepOneLeavesPractice_data() {
        QTest::addColumn<bool>("judged");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("continued");
        QTest::newRow("before the answer")
            << false << kNothingJudgedSeeded << "レベル 3\n1もんちゅう 1もんせいかい";
        QTest::newRow("after the answer") << true << "レベル 3\n1もんちゅう 1もんせいかい"
                                          << "レベル 3\n2もんちゅう 2もんせいかい";
    }

    void stepOneLeavesPractice() {
        QFETCH(bool, judged);
        QFETCH(QString, score);
        QFETCH(QString, continued);

        auto dialog = SeededLesson();
        MessageBoxRecorder boxes;
        dialog->Click(IDC_PRACTICE);
        if (judged) {
            Answer(*dialog, true);
        }
        dialog->Click(IDC_STEP1_BEGIN);
        dialog->Click(IDC_SOLVE_END);
        KeyTime(*dialog, IDC_INPUT_START, 3, 10);
        KeyTime(*dialog, IDC_INPUT_ELAPSED, 0, 30);
        boxes.Clear();
        dialog->Click(IDC_STEP2_DRAW_HANDS);

        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(FieldText(*dialog, IDC_SOLVE_PROMPT), QString("終了時刻を求めます。"));
        QCOMPARE(ShownTimes(*dialog), QString("start 3:10 end 3:40 elapsed 0:30"));
        QCOMPARE(dialog->m_nStage, int(StageAnswer));
        QCOMPARE(Score(*dialog), score);

        dialog->Click(IDC_PRACTICE);
        Answer(*dialog, true);
        QCOMPARE(Score(*dialog), continued);
    }

    // A problem left for the next one is not counted, even with its answer keyed.
    void newProblemLeavesTheOldOneUncounted() {
        auto dialog = SeededLesson();
        MessageBoxRecorder boxes;
        dialog->Click(IDC_PRACTICE);
        const auto [hour, minute, half] = RightAnswer(dialog->m_practice.state.Problem());
        KeyAnswer(*dialog, hour, minute);
        const PracticeProblem first = dialog->m_practice.state.Problem();

        dialog->Click(IDC_PRACTICE);
        QVERIFY(dialog->m_practice.state.Problem() != first);
        QCOMPARE(Score(*dialog), kNothingJudgedSeeded);
        QCOMPARE(boxes.Texts(), QStringList());
        Answer(*dialog, true);
        QCOMPARE(Score(*dialog), QString("レベル 3\n1もんちゅう 1もんせいかい"));
    }

    // The level moves with the answers and the next problem is dealt at it: level 3 asks
    // for the end, level 4 gives a clock to read or set, whose answer is its start. The verdict
    // that moves it says so on its last line.
    void levelFollowsTheAnswers_data() {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("score");
        QTest::addColumn<int>("nextUnknown");
        QTest::addColumn<QString>("levelLine");  // empty: the last verdict names no level
        QTest::newRow("three right go up") << "RRR"
                                           << "レベル 4\n3もんちゅう 3もんせいかい"
                                           << int(QuantityStart) << "レベル 4に あがったよ！";
        QTest::newRow("two right stay")
            << "RR"
            << "レベル 3\n2もんちゅう 2もんせいかい" << int(QuantityEnd) << "";
        QTest::newRow("two wrong after going up come down")
            << "RRRWW"
            << "レベル 3\n5もんちゅう 3もんせいかい" << int(QuantityEnd)
            << "レベル 3で もういちど れんしゅうしよう。";
        QTest::newRow("one wrong after going up stays")
            << "RRRW"
            << "レベル 4\n4もんちゅう 3もんせいかい" << int(QuantityStart) << "";
        QTest::newRow("two wrong go down")
            << "WW"
            << "レベル 2\n2もんちゅう 0もんせいかい" << int(QuantityStart)
            << "レベル 2で もういちど れんしゅうしよう。";
    }

    void levelFollowsTheAnswers() {
        QFETCH(QString, answers);
        QFETCH(QString, score);
        QFETCH(int, nextUnknown);
        QFETCH(QString, levelLine);

        auto dialog = SeededLesson();
        MessageBoxRecorder boxes;
        for (QChar answer : answers) {
            dialog->Click(IDC_PRACTICE);
            Answer(*dialog, answer == u'R');
        }
        QCOMPARE(Score(*dialog), score);
        QCOMPARE(boxes.Texts().size(), answers.size());
        const QString lastLine = boxes.Texts().last().split(u'\n').last();
        QCOMPARE(lastLine.startsWith(QStringLiteral("レベル")) ? lastLine : QString(), levelLine);
        dialog->Click(IDC_PRACTICE);
        QCOMPARE(int(dialog->m_practice.state.Problem().unknown), nextUnknown);
    }

    // Both new controls sit in free space: the button in the bottom row, the score between
    // the right clock and the keypads, each clear of every other control.
    void practiceControlsOverlapNothing_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QRect>("freeSpace");
        QTest::newRow("button") << IDC_PRACTICE << QRect(QPoint(760, 564), QPoint(987, 618));
        QTest::newRow("score") << IDC_PRACTICE_SCORE << QRect(QPoint(850, 0), QPoint(987, 479));
    }

    void practiceControlsOverlapNothing() {
        QFETCH(int, id);
        QFETCH(QRect, freeSpace);

        auto dialog = CreateQuietLesson();
        const auto* window = static_cast<DialogWindow*>(dialog->GetSafeHwnd());
        QWidget* control = dialog->GetDlgItem(id);
        QVERIFY(control);
        QVERIFY(freeSpace.contains(control->geometry()));
        for (QWidget* other : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != control && other != window->Canvas()) {
                QVERIFY2(!other->geometry().intersects(control->geometry()),
                         qPrintable(QStringLiteral("overlaps control %1 \"%2\"")
                                        .arg(ControlIdOf(other))
                                        .arg(QString::fromStdString(ControlText(other)))));
            }
        }
    }
};

QTEST_MAIN(PracticeFlowTest)
#include "tst_practice_flow.moc"
