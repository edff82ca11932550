/*
 * Checks the lesson's refusals: an event that comes too early or with unusable texts must show
 * exactly one warning and leave state and drawing as they were. Step (2) gets the largest table,
 * which also pins the order of its checks and how far it had got when it refused. Sentinel
 * integers show which times were converted, and a probe text shows whether the fields were read.
 * The choice buttons and step (3) get shorter tests built on the same snapshot before and
 * comparison after.
 */
#include "LessonTestSupport.h"
#include "support/MessageBoxRecorder.h"

#include <QMessageBox>
#include <QObject>
#include <QTest>

namespace {

// A field text that no handler writes: seen in a member only if UpdateData(TRUE) ran.
const char* const kProbeText = "probe";

// Sets the six time texts as they stand in `texts` (start h, m, end h, m, elapsed h, m) with
// the fields agreeing; texts that are not digits cannot be keyed.
void SetTimeTexts(LessonDialogProbe& dialog, const QStringList& texts) {
    // The pointers follow the index order of `texts`, which must hold at least six entries.
    CString* members[] = {&dialog.m_strStartHour,    &dialog.m_strStartMinute,
                          &dialog.m_strEndHour,      &dialog.m_strEndMinute,
                          &dialog.m_strElapsedHours, &dialog.m_strElapsedMinutes};
    for (int i = 0; i < 6; ++i) {
        *members[i] = CString(texts[i].toUtf8().constData());
    }
    // Step (2) reads the fields into the members before it checks the texts, so texts set in the
    // members alone would be overwritten by the old field contents.
    dialog.UpdateData(FALSE);
}

// Integers that no text converts to, so a conversion shows.
void SetSentinelTimes(LessonDialogProbe& dialog) {
    // All six differ, so a swapped or partly converted pair shows as well.
    dialog.m_nStartHour = 91;
    dialog.m_nStartMinute = 92;
    dialog.m_nEndHour = 93;
    dialog.m_nEndMinute = 94;
    dialog.m_nElapsedHours = 95;
    dialog.m_nElapsedMinutes = 96;
}

// The integer times after converting the named pairs of `texts` and leaving the others.
QString TimesAfter(const QStringList& texts, const QString& converted) {
    // `index` is the place of the pair's hour in `texts`, with its minute next to it. The texts
    // are inserted as they stand, so a converted pair must be written as its integers print: "5",
    // not "05".
    const auto pair = [&](const char* name, int index, int hour, int minute) {
        if (converted == QLatin1String(name)) {
            return QStringLiteral("%1 %2:%3").arg(name, texts[index], texts[index + 1]);
        }
        return QStringLiteral("%1 %2:%3").arg(name).arg(hour).arg(minute);
    };
    // For texts beginning "3", "10" and converted "start" this gives "start 3:10 end 93:94 elapsed
    // 95:96". An empty `converted` matches no name and leaves all six sentinels.
    return QStringList{pair("start", 0, 91, 92), pair("end", 2, 93, 94), pair("elapsed", 4, 95, 96)}
        .join(u' ');
}

// The texts are compared first because a failed QCOMPARE returns, so front() is not reached on an
// empty list. It returns only from this helper; the calling test carries on with its other checks.
void ExpectOneBox(const MessageBoxRecorder& boxes, const QString& message) {
    QCOMPARE(boxes.Texts(), QStringList{message});
    QCOMPARE(boxes.Boxes().front().icon, QMessageBox::Warning);
    QCOMPARE(boxes.Boxes().front().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

}  // namespace

class LessonRefusalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Step (2)'s fourteen refusals in the order they are tested. In every row each text that
    // is tested later is wrong as well, and the solved pair holds a non-digit that must not
    // be read, so only the first failing condition may speak.
    void stepTwoRefuses_data() {
        // A solveButton of 0 means that none is pressed. `converted` names the one pair already
        // turned into integers when the refusal comes, and `exchanged` tells whether the fields
        // were read by then.
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("solveButton");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("converted");
        QTest::addColumn<bool>("exchanged");

        const QStringList allEmpty{"", "", "", "", "", ""};
        // The first two conditions are tested before any field is read, so these are the only rows
        // with `exchanged` false.
        QTest::newRow("1 not started")
            << false << 0 << allEmpty << "「はじめにおしましょう」を、おしましたか？"
            << "" << false;
        QTest::newRow("2 no problem type") << true << 0 << allEmpty << "問題のタイプは何ですか？"
                                           << "" << false;
        // Solving for the end checks the start pair and then the elapsed pair. The x's in the end
        // pair must go unnoticed.
        QTest::newRow("3 start hour empty, solving end")
            << true << IDC_SOLVE_END << QStringList{"", "x", "x", "x", "", ""}
            << "開始[時]を入力しましょう。"
            << "" << true;
        QTest::newRow("4 start hour not digits, solving end")
            << true << IDC_SOLVE_END << QStringList{"3x", "", "x", "x", "", ""}
            << "開始[時]は、数字で入力しましょう。"
            << "" << true;
        QTest::newRow("5 start minute empty, solving elapsed")
            << true << IDC_SOLVE_ELAPSED << QStringList{"3", "", "", "", "x", "x"}
            << "開始[分]を入力しましょう。"
            << "" << true;
        // A minus sign is not a digit. The hour 3 has passed by now but is not converted: a pair
        // is converted only when both its texts are good.
        QTest::newRow("6 start minute not digits, solving elapsed")
            << true << IDC_SOLVE_ELAPSED << QStringList{"3", "-5", "", "", "x", "x"}
            << "開始[分]は、数字で入力しましょう。"
            << "" << true;
        // The start pair is converted before the end pair is looked at, so a refusal here leaves
        // 3:10 in the start integers.
        QTest::newRow("7 end hour empty, solving elapsed")
            << true << IDC_SOLVE_ELAPSED << QStringList{"3", "10", "", "x", "x", "x"}
            << "終了[時]を入力しましょう。"
            << "start" << true;
        // Solving for the start begins with the end pair. The leading space alone makes " 2"
        // unacceptable; it is not trimmed.
        QTest::newRow("8 end hour not digits, solving start")
            << true << IDC_SOLVE_START << QStringList{"x", "x", " 2", "", "", ""}
            << "終了[時]は、数字で入力しましょう。"
            << "" << true;
        QTest::newRow("9 end minute empty, solving elapsed")
            << true << IDC_SOLVE_ELAPSED << QStringList{"3", "10", "4", "", "x", "x"}
            << "終了[分]を入力しましょう。"
            << "start" << true;
        QTest::newRow("10 end minute not digits, solving start")
            << true << IDC_SOLVE_START << QStringList{"x", "x", "4", "x", "", ""}
            << "終了[分]は、数字で入力しましょう。"
            << "" << true;
        QTest::newRow("11 elapsed hours empty, solving end")
            << true << IDC_SOLVE_END << QStringList{"3", "10", "x", "x", "", "x"}
            << "所要[時]を入力しましょう。"
            << "start" << true;
        QTest::newRow("12 elapsed hours not digits, solving start")
            << true << IDC_SOLVE_START << QStringList{"x", "x", "4", "20", "1.", ""}
            << "所要[時]は、数字で入力しましょう。"
            << "end" << true;
        QTest::newRow("13 elapsed minutes empty, solving end")
            << true << IDC_SOLVE_END << QStringList{"3", "10", "x", "x", "0", ""}
            << "所要[分]を入力しましょう。"
            << "start" << true;
        QTest::newRow("14 elapsed minutes not digits, solving start")
            << true << IDC_SOLVE_START << QStringList{"", "", "4", "20", "0", "a"}
            << "所要[分]は、数字で入力しましょう。"
            << "end" << true;
        // No key makes a text of three characters or one that is not ASCII: refused, never
        // cut short to two characters or read as a digit of another script.
        QTest::newRow("4 start hour of three digits, solving end")
            << true << IDC_SOLVE_END << QStringList{"123", "", "x", "x", "", ""}
            << "開始[時]は、数字で入力しましょう。"
            << "" << true;
        // The value would be 5, but the length of the text decides, not its value.
        QTest::newRow("6 start minute of three digits, solving elapsed")
            << true << IDC_SOLVE_ELAPSED << QStringList{"3", "005", "", "", "x", "x"}
            << "開始[分]は、数字で入力しましょう。"
            << "" << true;
        QTest::newRow("8 end hour a fullwidth digit, solving start")
            << true << IDC_SOLVE_START << QStringList{"x", "x", "１", "", "", ""}
            << "終了[時]は、数字で入力しましょう。"
            << "" << true;
        // In the UTF-8 that SetTimeTexts passes on, é takes two bytes, no more than a two-digit
        // minute, so a limit on length alone would not catch it.
        QTest::newRow("10 end minute an accented letter, solving elapsed")
            << true << IDC_SOLVE_ELAPSED << QStringList{"3", "10", "4", "é", "x", "x"}
            << "終了[分]は、数字で入力しましょう。"
            << "start" << true;
        QTest::newRow("12 elapsed hours an accented letter, solving start")
            << true << IDC_SOLVE_START << QStringList{"x", "x", "4", "20", "é", ""}
            << "所要[時]は、数字で入力しましょう。"
            << "end" << true;
        QTest::newRow("14 elapsed minutes a fullwidth digit, solving end")
            << true << IDC_SOLVE_END << QStringList{"3", "10", "x", "x", "0", "１"}
            << "所要[分]は、数字で入力しましょう。"
            << "start" << true;
    }

    void stepTwoRefuses() {
        QFETCH(bool, started);
        QFETCH(int, solveButton);
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        QFETCH(QString, converted);
        QFETCH(bool, exchanged);

        auto dialog = CreateQuietLesson();
        if (started) {
            dialog->Click(IDC_STEP1_BEGIN);
        }
        if (solveButton != 0) {
            dialog->Click(solveButton);
        }
        // Both setters come after the clicks because step (1) empties the texts and zeroes the
        // integers.
        SetTimeTexts(*dialog, texts);
        SetSentinelTimes(*dialog);
        const LessonState before = LessonState::Of(*dialog);
        const std::vector<DrawItem> drawn = dialog->ClientCanvas().Items();
        const QString promptBefore = Text(dialog->m_strInputPrompt);
        // Goes into the field only. The member receives it if step (2) reads the fields, and
        // otherwise keeps promptBefore.
        dialog->SetDlgItemText(IDC_INPUT_PROMPT, kProbeText);

        MessageBoxRecorder boxes;
        dialog->Click(IDC_STEP2_DRAW_HANDS);

        ExpectOneBox(boxes, message);
        QCOMPARE(TimeMembers(*dialog), TimesAfter(texts, converted));
        QCOMPARE(Text(dialog->m_strInputPrompt), exchanged ? kProbeText : promptBefore);
        // Takes the probe out of the member again; otherwise the comparison with the snapshot
        // would report a change that the test itself caused.
        dialog->m_strInputPrompt = CString(promptBefore.toUtf8().constData());
        QStringList changes = before.ChangesTo(LessonState::Of(*dialog));
        // The integer times have been compared exactly above and may rightly differ from the
        // sentinels, so their entry is dropped. Nothing else may have changed.
        changes.removeIf([](const QString& c) { return c.startsWith("times:"); });
        QCOMPARE(changes, QStringList());
        QVERIFY(dialog->ClientCanvas().Items() == drawn);
    }

    // Before step (1) there are no faces to choose on: all six choices refuse, untouched.
    void choiceRefusedBeforeStepOne_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("solve elapsed 531") << IDC_SOLVE_ELAPSED;
        QTest::newRow("solve end 532") << IDC_SOLVE_END;
        QTest::newRow("solve start 533") << IDC_SOLVE_START;
        QTest::newRow("input start 661") << IDC_INPUT_START;
        QTest::newRow("input elapsed 662") << IDC_INPUT_ELAPSED;
        QTest::newRow("input end 663") << IDC_INPUT_END;
    }

    void choiceRefusedBeforeStepOne() {
        QFETCH(int, button);

        auto dialog = CreateQuietLesson();
        const LessonState before = LessonState::Of(*dialog);
        // Placed after the snapshot and in the field alone, so a handler that wrote its members
        // back would replace it.
        dialog->SetDlgItemText(IDC_SOLVE_PROMPT, kProbeText);

        MessageBoxRecorder boxes;
        dialog->Click(button);

        ExpectOneBox(boxes, "時計盤が表示されていませんよ！");
        QCOMPARE(before.ChangesTo(LessonState::Of(*dialog)), QStringList());
        QCOMPARE(FieldText(*dialog, IDC_SOLVE_PROMPT), QString(kProbeText));  // no exchange
        QVERIFY(dialog->ClientCanvas().Items().empty());
    }

    // Step (3) needs an answer first; refused, it keeps the animation time and draws nothing.
    void stepThreeRefusedWithoutAnswer_data() {
        QTest::addColumn<bool>("started");
        QTest::newRow("blank") << false;
        QTest::newRow("dials") << true;
    }

    void stepThreeRefusedWithoutAnswer() {
        QFETCH(bool, started);

        auto dialog = CreateQuietLesson();
        if (started) {
            dialog->Click(IDC_STEP1_BEGIN);
            // Chooses a problem and keys only part of it, without step (2), so the dials are
            // showing but there is still no answer.
            dialog->Click(IDC_SOLVE_END);
            KeyTime(*dialog, IDC_INPUT_START, 3, 10);
        }
        // 7:45 is neither zero nor the keyed start of 3:10, so it cannot be mistaken for a time
        // that step (3) set.
        dialog->m_nAnimHour = 7;
        dialog->m_nAnimMinute = 45;
        const LessonState before = LessonState::Of(*dialog);
        const std::vector<DrawItem> drawn = dialog->ClientCanvas().Items();

        MessageBoxRecorder boxes;
        dialog->Click(IDC_STEP3_MOVE_HANDS);

        ExpectOneBox(boxes, "まず、こたえをもとめましょう。");
        QCOMPARE(before.ChangesTo(LessonState::Of(*dialog)), QStringList());
        QVERIFY(dialog->ClientCanvas().Items() == drawn);
    }
};

QTEST_MAIN(LessonRefusalsTest)
#include "tst_lesson_refusals.moc"
