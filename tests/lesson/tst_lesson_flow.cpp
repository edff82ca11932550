/*
 * Drives a lesson dialog through button clicks and ticks, and checks its state members, field
 * texts, message boxes and canvas after each event. The main table crosses the four stages with
 * seven events. LessonAt builds up the starting stage, Press sends the event, and the checks
 * compare the result with the table row. The other tests follow single rules: when fields are
 * read, which text a key writes, what a restart keeps and how the animation restarts. Each test
 * row makes its own dialog, so the tests share no lesson state and can run in any order.
 */
#include "LessonTestSupport.h"
#include "support/MessageBoxRecorder.h"

#include <QList>
#include <QObject>
#include <QTest>

#include <cstdint>

namespace {

// Any deck: only the level the problems are dealt at matters here.
constexpr std::uint32_t kPracticeSeed = 20240607;

// A tick stands in the event column beside the button ids.
constexpr int kTickEvent = -1;

// Brings a fresh dialog to `stage` with the problem "end from start 3:10 and 0:01", keyed
// and with elapsed as the input target, so one tick ends the animation.
std::unique_ptr<LessonDialogProbe> LessonAt(int stage) {
    // The three conditions accumulate: StageAnimating passes them all, StageBlank none. This
    // relies on the stage constants rising in the order blank, dials, answer, animating.
    auto dialog = CreateQuietLesson();
    if (stage >= StageDials) {
        dialog->Click(IDC_STEP1_BEGIN);
        dialog->Click(IDC_SOLVE_END);
        // The start time is keyed before the elapsed time because the last time keyed decides the
        // input target. The "end, elapsed" pairs in eventInStage_data expect exactly this order.
        KeyTime(*dialog, IDC_INPUT_START, 3, 10);
        KeyTime(*dialog, IDC_INPUT_ELAPSED, 0, 1);
    }
    if (stage >= StageAnswer) {
        dialog->Click(IDC_STEP2_DRAW_HANDS);
    }
    if (stage >= StageAnimating) {
        dialog->Click(IDC_STEP3_MOVE_HANDS);
    }
    // QFAIL contains a bare return, which a function with a result cannot use, so qFail is called
    // directly. It records the failure but does not leave the function: the dialog is still
    // returned and the caller goes on with it.
    if (dialog->m_nStage != stage) {
        QTest::qFail("the lesson did not reach its stage", __FILE__, __LINE__);
    }
    return dialog;
}

// Lets a table hold ticks and clicks in one int column: kTickEvent goes to Tick(), and every other
// value is clicked as a button id.
void Press(LessonDialogProbe& dialog, int event) {
    if (event == kTickEvent) {
        dialog.Tick();
    } else {
        dialog.Click(event);
    }
}

// Rows of one stage: event, its button (or a tick), then m_bStarted, the stage, m_nSolveFor
// and m_nInputTarget after it, the refusal's message, and whether it draws.
void AddStageRows(
    const char* stageName, int stage,
    std::initializer_list<std::tuple<const char*, int, bool, int, int, int, const char*, bool>>
        rows) {
    // The values are streamed in the order of the addColumn calls in eventInStage_data, so a
    // column added or moved there must be moved here too. The row name joins stage and event, for
    // example "blank: step 1".
    for (const auto& [event, id, started, newStage, solveFor, input, message, redraws] : rows) {
        QTest::addRow("%s: %s", stageName, event) << stage << id << started << newStage << solveFor
                                                  << input << QString(message) << redraws;
    }
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it from the slot of the same name ending in
// _data, once per row. A slot without such a partner runs once.
class LessonFlowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every event of a lesson in every stage: the four state members after it, or the one
    // message that refuses it.
    void eventInStage_data() {
        // The names here must match the QFETCH variables in eventInStage, and the types must match
        // the streamed values. An empty message means that no box may appear.
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("newStage");
        QTest::addColumn<int>("solveFor");
        QTest::addColumn<int>("inputTarget");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("redraws");

        // With no dials, choices, step (2) and step (3) each refuse with a text of their own, so a
        // row also shows which check spoke.
        const char* noDials = "時計盤が表示されていませんよ！";
        const char* noAnswer = "まず、こたえをもとめましょう。";
        const char* notStarted = "「はじめにおしましょう」を、おしましたか？";
        const int none = QuantityNone;
        const int end = QuantityEnd;
        const int elapsed = QuantityElapsed;
        const int start = QuantityStart;

        // Only step (1) and practice leave the blank stage. A refused event leaves all four state
        // members at their initial values, and the tick changes and draws nothing.
        AddStageRows(
            "blank", StageBlank,
            {
                {"step 1", IDC_STEP1_BEGIN, true, StageDials, none, none, "", true},
                {"practice", IDC_PRACTICE, true, StageDials, end, end, "", true},
                {"solve elapsed", IDC_SOLVE_ELAPSED, false, StageBlank, none, none, noDials, false},
                {"input start", IDC_INPUT_START, false, StageBlank, none, none, noDials, false},
                {"step 2", IDC_STEP2_DRAW_HANDS, false, StageBlank, none, none, notStarted, false},
                {"step 3", IDC_STEP3_MOVE_HANDS, false, StageBlank, none, none, noAnswer, false},
                {"tick", kTickEvent, false, StageBlank, none, none, "", false},
            });
        // LessonAt leaves "end" as the unknown and "elapsed" as the input target, so rows showing
        // that pair mean "unchanged". Solving for elapsed changes only the unknown; the "elapsed"
        // target beside it is the one LessonAt left. Step (2) is the only event here that moves to
        // another stage.
        AddStageRows(
            "dials", StageDials,
            {
                {"step 1", IDC_STEP1_BEGIN, true, StageDials, none, none, "", true},
                {"practice", IDC_PRACTICE, true, StageDials, end, end, "", true},
                {"solve elapsed", IDC_SOLVE_ELAPSED, true, StageDials, elapsed, elapsed, "", false},
                {"input start", IDC_INPUT_START, true, StageDials, end, start, "", false},
                {"step 2", IDC_STEP2_DRAW_HANDS, true, StageAnswer, end, elapsed, "", true},
                {"step 3", IDC_STEP3_MOVE_HANDS, true, StageDials, end, elapsed, noAnswer, false},
                {"tick", kTickEvent, true, StageDials, end, elapsed, "", false},
            });
        // A choice made after the answer changes its own member but keeps the stage and the
        // drawing. Step (3) starts the animation without drawing; the first picture comes with a
        // tick.
        AddStageRows(
            "answer", StageAnswer,
            {
                {"step 1", IDC_STEP1_BEGIN, true, StageDials, none, none, "", true},
                {"practice", IDC_PRACTICE, true, StageDials, end, end, "", true},
                {"solve elapsed", IDC_SOLVE_ELAPSED, true, StageAnswer, elapsed, elapsed, "",
                 false},
                {"input start", IDC_INPUT_START, true, StageAnswer, end, start, "", false},
                {"step 2", IDC_STEP2_DRAW_HANDS, true, StageAnswer, end, elapsed, "", true},
                {"step 3", IDC_STEP3_MOVE_HANDS, true, StageAnimating, end, elapsed, "", false},
                {"tick", kTickEvent, true, StageAnswer, end, elapsed, "", false},
            });
        // The problem runs from 3:10 for one minute, so the single tick reaches 3:11, draws it and
        // falls back to the answer stage. Step (2) also returns to the answer stage, while step
        // (3) stays in the animation.
        AddStageRows(
            "animating", StageAnimating,
            {
                {"step 1", IDC_STEP1_BEGIN, true, StageDials, none, none, "", true},
                {"practice", IDC_PRACTICE, true, StageDials, end, end, "", true},
                {"solve elapsed", IDC_SOLVE_ELAPSED, true, StageAnimating, elapsed, elapsed, "",
                 false},
                {"input start", IDC_INPUT_START, true, StageAnimating, end, start, "", false},
                {"step 2", IDC_STEP2_DRAW_HANDS, true, StageAnswer, end, elapsed, "", true},
                {"step 3", IDC_STEP3_MOVE_HANDS, true, StageAnimating, end, elapsed, "", false},
                {"tick reaching the end", kTickEvent, true, StageAnswer, end, elapsed, "", true},
            });
    }

    void eventInStage() {
        QFETCH(int, stage);
        QFETCH(int, event);
        QFETCH(bool, started);
        QFETCH(int, newStage);
        QFETCH(int, solveFor);
        QFETCH(int, inputTarget);
        QFETCH(QString, message);
        QFETCH(bool, redraws);

        auto dialog = LessonAt(stage);
        // Practice at the level that asks for the end, the row's unknown.
        dialog->m_practice.state = PracticeState(kPracticeSeed, 3);
        // Emptied after the set-up, so that whatever is on the canvas at the end was drawn by the
        // event under test.
        dialog->ClientCanvas().Clear();
        // Created after the set-up and before the event, so the list holds only the event's own
        // messages.
        MessageBoxRecorder boxes;
        Press(*dialog, event);

        // An empty message must become an empty list: a list holding one empty string would stand
        // for a box without text.
        QCOMPARE(boxes.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(dialog->m_bStarted, started);
        QCOMPARE(dialog->m_nStage, newStage);
        QCOMPARE(dialog->m_nSolveFor, solveFor);
        QCOMPARE(dialog->m_nInputTarget, inputTarget);
        // Checked in every row, refusals included: whatever the event did, the dialog's fields and
        // its text members must agree afterwards.
        QCOMPARE(FieldsDisagreeing(*dialog), QStringList());
        QCOMPARE(!dialog->ClientCanvas().Items().empty(), redraws);
    }

    // A handler that changes texts reads the fields first; only step (1) and practice, which
    // starts as step (1) does, overwrite them unread. A field made to differ from its member shows
    // which happened.
    void exchangeReadsFieldsFirst_data() {
        // The probe field must be one that the event does not write itself, or the probe would
        // vanish even after a proper read. That is why the solve button is probed through the
        // input prompt and the input button through the solve prompt.
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("probeField");
        QTest::addColumn<bool>("kept");
        QTest::newRow("step 1 overwrites") << IDC_STEP1_BEGIN << IDC_SOLVE_PROMPT << false;
        QTest::newRow("practice overwrites") << IDC_PRACTICE << IDC_SOLVE_PROMPT << false;
        QTest::newRow("solve button") << IDC_SOLVE_ELAPSED << IDC_INPUT_PROMPT << true;
        QTest::newRow("input button") << IDC_INPUT_END << IDC_SOLVE_PROMPT << true;
        // Key ids run on from the id of the zero key, so adding 4 gives the key for 4.
        QTest::newRow("hour key") << IDC_HOUR_0 + 4 << IDC_SOLVE_PROMPT << true;
        QTest::newRow("minute key") << IDC_MINUTE_0 + 4 << IDC_SOLVE_PROMPT << true;
        QTest::newRow("clear hour") << IDC_CLEAR_HOUR << IDC_SOLVE_PROMPT << true;
        QTest::newRow("clear minute") << IDC_CLEAR_MINUTE << IDC_SOLVE_PROMPT << true;
        QTest::newRow("step 2 accepted") << IDC_STEP2_DRAW_HANDS << IDC_SOLVE_PROMPT << true;
    }

    void exchangeReadsFieldsFirst() {
        QFETCH(int, event);
        QFETCH(int, probeField);
        QFETCH(bool, kept);

        auto dialog = LessonAt(StageDials);
        // Changes the field only; the member keeps its old prompt. A handler that reads first
        // takes "probe" into the member and writes it back, while one that only writes replaces it
        // with the member's text.
        dialog->SetDlgItemText(probeField, "probe");
        dialog->Click(event);
        // Compares two bools, so the one line covers both the rows where the probe must survive
        // and those where it must be gone.
        QCOMPARE(FieldText(*dialog, probeField) == "probe", kept);
        QCOMPARE(FieldsDisagreeing(*dialog), QStringList());
    }

    // Step (1) from any stage: empty texts, first prompts, zero times, two empty faces.
    void stepOneStartsAfresh_data() {
        QTest::addColumn<int>("stage");
        // The cast gives the value the type of the int column; Qt Test requires streamed and
        // declared types to agree.
        QTest::newRow("blank") << int(StageBlank);
        QTest::newRow("dials, pressed twice") << int(StageDials);
        QTest::newRow("answer") << int(StageAnswer);
        QTest::newRow("animating") << int(StageAnimating);
    }

    void stepOneStartsAfresh() {
        QFETCH(int, stage);

        auto dialog = LessonAt(stage);
        dialog->Tick();  // the animation time and the counter must survive step (1)
        // Folds hour and minute into one number for a single comparison. In the animating row the
        // tick has just reached 3:11, which is 3 * 60 + 11 = 191, so a reset to zero would show.
        const int anim = dialog->m_nAnimHour * 60 + dialog->m_nAnimMinute;
        const int ticks = dialog->m_nTicks;
        dialog->Click(IDC_STEP1_BEGIN);

        // Each pair is printed as hour:minute, so a bare colon means that both texts are empty.
        // The integers in the next check are zero instead: the two are reset separately.
        QCOMPARE(ShownTimes(*dialog), QString("start : end : elapsed :"));
        QCOMPARE(TimeMembers(*dialog), QString("start 0:0 end 0:0 elapsed 0:0"));
        QCOMPARE(FieldText(*dialog, IDC_SOLVE_PROMPT), QString("何を求めるの？"));
        QCOMPARE(FieldText(*dialog, IDC_INPUT_PROMPT), QString("何を入力するの？"));
        QCOMPARE(FieldsDisagreeing(*dialog), QStringList());
        QCOMPARE(dialog->m_nAnimHour * 60 + dialog->m_nAnimMinute, anim);
        QCOMPARE(dialog->m_nTicks, ticks);
        const RightPanelPicture right = ReadRightPanel(dialog->ClientCanvas());
        QVERIFY(right.redTips.empty() && right.pinkTips.empty() && right.squares.empty());
        QCOMPARE(right.segments, 0);
        // The canvas is not cleared by the test, so hands drawn by LessonAt or the tick would
        // still be listed if step (1) had left them. Only fills may remain.
        for (const DrawItem& item : dialog->ClientCanvas().Items()) {
            QVERIFY2(std::holds_alternative<FillItem>(item), "a hand or trace outlived step (1)");
        }
    }

    // The six choices: their prompt, and the key destination that the input ones set.
    void choiceSetsPrompt_data() {
        // promptField names the field that the button must rewrite; the test takes the other
        // prompt field as the one that must stay.
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("promptField");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("solve elapsed")
            << IDC_SOLVE_ELAPSED << IDC_SOLVE_PROMPT << "所要時間を求めます。";
        QTest::newRow("solve end") << IDC_SOLVE_END << IDC_SOLVE_PROMPT << "終了時刻を求めます。";
        QTest::newRow("solve start")
            << IDC_SOLVE_START << IDC_SOLVE_PROMPT << "開始時刻を求めます。";
        QTest::newRow("input start")
            << IDC_INPUT_START << IDC_INPUT_PROMPT << "開始時刻を入力します。";
        QTest::newRow("input elapsed")
            << IDC_INPUT_ELAPSED << IDC_INPUT_PROMPT << "所要時間を入力します。";
        QTest::newRow("input end") << IDC_INPUT_END << IDC_INPUT_PROMPT << "終了時刻を入力します。";
    }

    void choiceSetsPrompt() {
        QFETCH(int, button);
        QFETCH(int, promptField);
        QFETCH(QString, prompt);

        // The dials must be showing, because the choices are refused in the blank stage.
        auto dialog = LessonAt(StageDials);
        const int otherField =
            promptField == IDC_SOLVE_PROMPT ? IDC_INPUT_PROMPT : IDC_SOLVE_PROMPT;
        // Read before the click, since LessonAt has already replaced both opening prompts with its
        // own choices.
        const QString other = FieldText(*dialog, otherField);
        dialog->Click(button);
        QCOMPARE(FieldText(*dialog, promptField), prompt);
        QCOMPARE(FieldText(*dialog, otherField), other);
        QCOMPARE(FieldsDisagreeing(*dialog), QStringList());
    }

    // Keys and clear buttons after step (1), by a sequence of button ids: each key replaces
    // the whole text that the input target selects, and nothing is written without one.
    void keysWriteTarget_data() {
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QString>("shown");

        // A key's id is the base id plus its value, so h0 + 11 is the hour 11 and m0 + 30 the
        // minute 30.
        const int h0 = IDC_HOUR_0;
        const int m0 = IDC_MINUTE_0;
        // The second key must not append to the first: 5 and then 30 gives ":30", not ":530".
        QTest::newRow("minute 5 then 30 replaces")
            << QList<int>{IDC_INPUT_START, m0 + 5, m0 + 30} << "start :30 end : elapsed :";
        QTest::newRow("hour 1 then 11 replaces")
            << QList<int>{IDC_INPUT_START, h0 + 1, h0 + 11} << "start 11: end : elapsed :";
        QTest::newRow("hour 11 then 2 replaces")
            << QList<int>{IDC_INPUT_START, h0 + 11, h0 + 2} << "start 2: end : elapsed :";
        // Zero is a value like the others: it writes "0" and does not leave the text empty.
        QTest::newRow("hour 0 writes 0") << QList<int>{IDC_INPUT_START, h0}
                                         << "start 0: end : "
                                            "elapsed :";
        QTest::newRow("end target")
            << QList<int>{IDC_INPUT_END, h0 + 4, m0 + 59} << "start : end 4:59 elapsed :";
        // Minutes are written without a leading zero, so ten hours and no minutes read "10:0".
        QTest::newRow("elapsed target")
            << QList<int>{IDC_INPUT_ELAPSED, h0 + 10, m0} << "start : end : elapsed 10:0";
        QTest::newRow("a new target leaves the earlier text")
            << QList<int>{IDC_INPUT_START, m0 + 45, IDC_INPUT_END, m0 + 45}
            << "start :45 end :45 elapsed :";
        QTest::newRow("clear hour empties only the hour")
            << QList<int>{IDC_INPUT_START, h0 + 3, m0 + 10, IDC_CLEAR_HOUR}
            << "start :10 end : elapsed :";
        QTest::newRow("clear minute empties only the minute")
            << QList<int>{IDC_INPUT_END, h0 + 3, m0 + 10, IDC_CLEAR_MINUTE}
            << "start : end 3: elapsed :";
        // Step (1) leaves no input target, so these four presses have nowhere to write. They are
        // dropped silently; the test also expects no message box.
        QTest::newRow("no target writes nothing")
            << QList<int>{h0 + 3, m0 + 10, IDC_CLEAR_HOUR, IDC_CLEAR_MINUTE}
            << "start : end : elapsed :";
        // Step (1) empties the 3 and drops the target, so the 4 and the 5 that follow are lost as
        // well.
        QTest::newRow("step 1 forgets the target")
            << QList<int>{IDC_INPUT_START, h0 + 3, IDC_STEP1_BEGIN, h0 + 4, m0 + 5}
            << "start : end : elapsed :";
        // The solve choice comes after the input choice, and the keys still reach the end time:
        // only the input buttons move the target.
        QTest::newRow("solving for end does not redirect keys")
            << QList<int>{IDC_INPUT_END, IDC_SOLVE_END, h0 + 6, m0 + 7}
            << "start : end 6:7 elapsed :";
    }

    void keysWriteTarget() {
        QFETCH(QList<int>, buttons);
        QFETCH(QString, shown);

        // Starts from step (1) alone, since LessonAt would already have chosen a target and keyed
        // two times.
        auto dialog = CreateQuietLesson();
        dialog->Click(IDC_STEP1_BEGIN);
        MessageBoxRecorder boxes;
        for (int id : buttons) {
            dialog->Click(id);
        }
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(ShownTimes(*dialog), shown);
        QCOMPARE(FieldsDisagreeing(*dialog), QStringList());
        // Keys write texts only. The integer times stay at the zeros from step (1) even where the
        // texts hold a full time.
        QCOMPARE(TimeMembers(*dialog), QString("start 0:0 end 0:0 elapsed 0:0"));
        QCOMPARE(dialog->m_nStage, int(StageDials));
    }

    // In the answer and during the animation, keys change only the texts: the integers, the
    // stage and the drawing stay until the next step (1) or (2).
    void keysAfterAnswerChangeOnlyTexts_data() {
        QTest::addColumn<int>("stage");
        QTest::newRow("answer") << int(StageAnswer);
        QTest::newRow("animating") << int(StageAnimating);
    }

    void keysAfterAnswerChangeOnlyTexts() {
        QFETCH(int, stage);

        auto dialog = LessonAt(stage);
        const LessonState before = LessonState::Of(*dialog);
        // A copy, not a reference: a reference would follow the canvas and the last check would
        // compare it with itself.
        const std::vector<DrawItem> drawn = dialog->ClientCanvas().Items();
        dialog->Click(IDC_INPUT_START);
        dialog->Click(IDC_HOUR_0 + 7);
        dialog->Click(IDC_MINUTE_0 + 45);
        dialog->Click(IDC_CLEAR_HOUR);

        // The complete list of differences, so a change to anything else in the snapshot fails
        // too. The hour 7 is keyed and then cleared, which leaves ":45", and the target goes from
        // elapsed (1) to start (3). The end of 3:11 is the answer from step (2). The outer
        // parentheses keep the commas in the braces from splitting the macro's arguments.
        QCOMPARE(before.ChangesTo(LessonState::Of(*dialog)),
                 (QStringList{"fields: 'start 3:10 end 3:11 elapsed 0:1' -> 'start :45 end "
                              "3:11 elapsed 0:1'",
                              "inputPrompt: '所要時間を入力します。' -> '開始時刻を入力します。'",
                              "inputTarget: '1' -> '3'",
                              "texts: 'start 3:10 end 3:11 elapsed 0:1' -> 'start :45 end 3:11 "
                              "elapsed 0:1'"}));
        QVERIFY(dialog->ClientCanvas().Items() == drawn);
    }

    // Step (4) only speaks, in every stage.
    void stepFourOnlySpeaks_data() {
        QTest::addColumn<int>("stage");
        QTest::newRow("blank") << int(StageBlank);
        QTest::newRow("dials") << int(StageDials);
        QTest::newRow("answer") << int(StageAnswer);
        QTest::newRow("animating") << int(StageAnimating);
    }

    void stepFourOnlySpeaks() {
        QFETCH(int, stage);

        auto dialog = LessonAt(stage);
        const LessonState before = LessonState::Of(*dialog);
        const std::vector<DrawItem> drawn = dialog->ClientCanvas().Items();
        MessageBoxRecorder boxes;
        dialog->Click(IDC_STEP4_WHAT_HAPPENS);

        // The text is the same in all four stages, and exactly one box appears, whether or not
        // there is an answer.
        QCOMPARE(boxes.Texts(), QStringList{"ざんねんでした！！"});
        QCOMPARE(before.ChangesTo(LessonState::Of(*dialog)), QStringList());
        QVERIFY(dialog->ClientCanvas().Items() == drawn);
    }

    // Step (3) sets the animation time back to the start time and draws nothing at once;
    // the next tick shows the start time plus one minute.
    void stepThreeRestartsFromStart() {
        auto dialog = CreateQuietLesson();
        dialog->Click(IDC_STEP1_BEGIN);
        dialog->Click(IDC_SOLVE_END);
        KeyTime(*dialog, IDC_INPUT_START, 3, 10);
        // An hour, not LessonAt's single minute, so that the animation is still running after the
        // five ticks; it would end at 4:10.
        KeyTime(*dialog, IDC_INPUT_ELAPSED, 1, 0);
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        dialog->Click(IDC_STEP3_MOVE_HANDS);
        // Each tick advances the time by one minute: 3:10 becomes 3:15.
        for (int i = 0; i < 5; ++i) {
            dialog->Tick();
        }
        QCOMPARE(QString("%1:%2").arg(dialog->m_nAnimHour).arg(dialog->m_nAnimMinute),
                 QString("3:15"));

        const std::vector<DrawItem> drawn = dialog->ClientCanvas().Items();
        // Pressed while the animation runs. The time jumps back at once, but the picture of 3:15
        // stays until the next tick.
        dialog->Click(IDC_STEP3_MOVE_HANDS);
        QCOMPARE(QString("%1:%2").arg(dialog->m_nAnimHour).arg(dialog->m_nAnimMinute),
                 QString("3:10"));
        QCOMPARE(dialog->m_nStage, int(StageAnimating));
        QVERIFY(dialog->ClientCanvas().Items() == drawn);

        dialog->Tick();
        const RightPanelPicture right = ReadRightPanel(dialog->ClientCanvas());
        // One tick after the restart gives 3:11. The tips come hour hand first, then minute hand.
        // Sixty units stand for one minute, so a full turn is 3600 and 11 minutes are 660, a tenth
        // of a degree each.
        QCOMPARE(right.redTips.size(), size_t(2));
        QCOMPARE(right.redTips[0], HandTip(kRightCentreX, HourAngle(3, 11), kHourHandLength));
        QCOMPARE(right.redTips[1], HandTip(kRightCentreX, 11 * 60, kMinuteHandLength));
    }

    // "おしまい" reads the fields and ends the dialog with IDOK.
    void okEndsWithIdok() {
        auto dialog = LessonAt(StageDials);
        // Set in the member only; the field still holds the 3 keyed by LessonAt. Finding "3" in
        // the member afterwards proves that OK read the fields before closing.
        dialog->m_strStartHour = "stale";
        dialog->Click(IDOK);
        QCOMPARE(dialog->GetModalResult(), int(IDOK));
        QCOMPARE(Text(dialog->m_strStartHour), QString("3"));
    }
};

// Supplies main(), which runs the test class. The .moc file is included after it because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(LessonFlowTest)
#include "tst_lesson_flow.moc"
