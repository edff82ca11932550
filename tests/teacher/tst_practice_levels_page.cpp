/*
 * Works the teacher's box for practice levels through its real widgets and checks what it shows,
 * which message boxes appear, and what the record holds once reopened. A test fills a record,
 * opens the page on it, queues one ModalDriver action for each dialog it expects, and only then
 * presses the page's button, since the press returns after those dialogs are done. The page and
 * GateAnswer draw their questions from one seed, so the tests can work out the answer the gate
 * wants. The last test opens a record in a folder that cannot be written to and expects a refusal
 * with no dialog.
 */
#include "core/ChildName.h"
#include "core/GrownUpQuestion.h"
#include "platform/DialogWindow.h"
#include "res/resource.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"
#include "support/OrdinaryUser.h"
#include "support/RecordFixture.h"
#include "teacher/RecordDlg.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>

// Lets PracticeLevels travel through addColumn and QFETCH as a table column. The macro specialises
// a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(PracticeLevels)

namespace {

// Shared by OpenPage and GateAnswer. The answers the tests type match the page's questions only
// while both use the same seed.
constexpr std::uint32_t kGateSeed = 11;
// Counted from 0: the fifth column of the children's list, after the name, which is column 0.
constexpr int kLevelColumn = 4;

// The Unicode marks that open and close an isolated run of text. The box puts them round a child's
// name inside a sentence, and as they do not show on screen, the expected texts must add them
// explicitly.
const QString kIsolateStart = QString(QChar(0x2068));
const QString kIsolateEnd = QString(QChar(0x2069));

// はると at level 6 and ゆい at level 1, with an attempt each; "(なまえなし)" with one, at 3.
void FillClass(PracticeRecord& record) {
    // The nameless child gets an attempt but no SetLevel below, so its row keeps the 3 that the
    // expected cells count on.
    record.Record(Attempt("はると", kMorningMs, PracticeVerdict::Right));
    record.Record(Attempt("ゆい", kMorningMs, PracticeVerdict::Right));
    record.Record(Attempt(std::string(kNamelessChild), kMorningMs, PracticeVerdict::Right));
    record.SetLevel("はると", 6);
    record.SetLevel("ゆい", 1);
}

// The caller owns the page. Tests declare the fixture or record before it, so that the page is
// destroyed first.
std::unique_ptr<CRecordDlg> OpenPage(PracticeRecord& record) {
    auto page = std::make_unique<CRecordDlg>(record, kGateSeed);
    page->Create();
    return page;
}

QTreeWidget* Children(const CDialogEx& page) {
    return qobject_cast<QTreeWidget*>(page.GetDlgItem(IDC_RECORD_CHILDREN));
}

// Each child's level cell, as "name cell", in the list's order.
QStringList LevelCells(const CDialogEx& page) {
    QStringList cells;
    QTreeWidget* list = Children(page);
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        // Joined with one space, as in "はると 4（2〜4）": the level, then the range it may move in.
        cells << list->topLevelItem(row)->text(0) + u' ' +
                     list->topLevelItem(row)->text(kLevelColumn);
    }
    return cells;
}

// The click goes to the viewport, which is where an item view takes its mouse events and whose
// coordinates visualItemRect uses. A failed QVERIFY marks the test failed but returns from this
// helper only.
void SelectChild(const CDialogEx& page, const QString& child) {
    QTreeWidget* list = Children(page);
    const QList<QTreeWidgetItem*> found = list->findItems(child, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
}

// click() runs the button's handler before it returns, so every answer has to be queued with the
// driver beforehand, and results can be checked straight after.
void Press(const CDialogEx& page, int id) {
    qobject_cast<QPushButton*>(page.GetDlgItem(id))->click();
}

// The answer to the page's `nth` gate question, counted from 0.
int GateAnswer(int nth = 0) {
    // Deals the same sequence as the page and discards the first `nth` questions. A page whose
    // gate opens a second time asks its second question, so that test passes 1.
    GrownUpQuestions questions(kGateSeed);
    GrownUpQuestion question = questions.Next();
    for (int i = 0; i < nth; ++i) {
        question = questions.Next();
    }
    return question.Answer();
}

template <class Widget>
Widget* ControlOf(DialogWindow& window, int id) {
    return qobject_cast<Widget*>(window.Control(id));
}

// The levels box as the teacher leaves it: whose setting (moved to with the arrow keys, as a
// choice is made), the two levels and the check box, then OK.
struct Filled {
    // Index in the drop-down list: 0 is the class, 1 the selected child alone, 2 giving up the
    // child's own setting. The last two are there only when the box offers them.
    int whose = 0;
    // Null leaves both levels and the check box as the box shows them. A text that is empty but
    // not null is still typed in.
    QString lowest;
    QString highest;
    // Applied together with the levels, so it has no effect while `lowest` is null.
    bool moves = true;
};

// What the box showed when it opened, and after the choice of whose setting moved.
struct Seen {
    QStringList choices;
    QString note;
    QString lowest;
    QString highest;
    bool moves = false;
    bool levelsEnabled = false;
};

// Copies everything out, because the box and its controls may be gone by the time the test
// compares. Whether the levels can be edited is read from the lowest field alone.
Seen SeenIn(DialogWindow& window) {
    Seen seen;
    auto* whose = ControlOf<QComboBox>(window, IDC_LEVELS_WHOSE);
    for (int i = 0; i < whose->count(); ++i) {
        seen.choices << whose->itemText(i);
    }
    seen.note = ControlOf<QLabel>(window, IDC_LEVELS_NOTE)->text();
    seen.lowest = ControlOf<QLineEdit>(window, IDC_LEVELS_LOWEST)->text();
    seen.highest = ControlOf<QLineEdit>(window, IDC_LEVELS_HIGHEST)->text();
    seen.moves = ControlOf<QCheckBox>(window, IDC_LEVELS_MOVES)->isChecked();
    seen.levelsEnabled = ControlOf<QLineEdit>(window, IDC_LEVELS_LOWEST)->isEnabled();
    return seen;
}

// Pressed once the driver's action has returned: the gate OK opens is a dialog the driver
// answers too, and it answers none while one of its actions runs. `afterOk` runs when OK has
// done its work, with the box if it is still open.
ModalDriver::Action Fill(const Filled& filled, Seen* opened = nullptr, Seen* chosen = nullptr,
                         std::function<void(DialogWindow&)> afterOk = {}) {
    // Captures by value, as the driver runs this after the arguments of Fill are gone. `opened`
    // and `chosen` are copied as pointers, so what they point to must live until the driver has
    // run.
    return [=](DialogWindow& window) {
        if (opened) {
            *opened = SeenIn(window);
        }
        auto* whose = ControlOf<QComboBox>(window, IDC_LEVELS_WHOSE);
        // An arrow key counts as the user's own choice and makes the list emit `activated`;
        // setCurrentIndex would not.
        while (whose->currentIndex() < filled.whose) {
            QTest::keyClick(whose, Qt::Key_Down);
        }
        // Taken before any level is typed, so it shows what the box itself filled in for the
        // choice.
        if (chosen) {
            *chosen = SeenIn(window);
        }
        // Tests for null, not for empty, so that a row with an empty lowest level really clears
        // the field.
        if (!filled.lowest.isNull()) {
            ControlOf<QLineEdit>(window, IDC_LEVELS_LOWEST)->setText(filled.lowest);
            ControlOf<QLineEdit>(window, IDC_LEVELS_HIGHEST)->setText(filled.highest);
            ControlOf<QCheckBox>(window, IDC_LEVELS_MOVES)->setChecked(filled.moves);
        }
        // The box is the timer's context object, so the call is dropped if the box is destroyed
        // first.
        QTimer::singleShot(0, &window, [&window, afterOk] {
            // click() returns after OK has done all its work, the gate included. By then the box
            // may be destroyed, which makes the QPointer null, or merely hidden, which isVisible
            // tells.
            const QPointer<DialogWindow> box(&window);
            ControlOf<QPushButton>(window, IDOK)->click();
            if (afterOk && box && box->isVisible()) {
                afterOk(*box);
            }
        });
    };
}

void Cancel(DialogWindow& window) {
    ControlOf<QPushButton>(window, IDCANCEL)->click();
}

}  // namespace

// "練習の設定…" on the teacher's page: the levels the class, or one child, practises, behind the
// grown-up's gate, shown in the children's list.
class PracticeLevelsPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With no child selected, the class's setting; its levels then show beside every child
    // without one of its own.
    void classSettingIsKeptAndShown_data() {
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<PracticeLevels>("kept");
        QTest::addColumn<QStringList>("cells");
        // はると's 6 comes down to 4 and ゆい's 1 goes up to 2, the nearest ends of the range. The
        // nameless child's 3 lies inside and stays.
        QTest::newRow("a range") << "2"
                                 << "4" << true << PracticeLevels{2, 4, true}
                                 << QStringList{"(なまえなし) 3（2〜4）", "はると 4（2〜4）",
                                                "ゆい 2（2〜4）"};
        // Full-width digits and the spaces round them are read as a plain 5. With lowest equal to
        // highest the level is shown as held, though the check box stays on.
        QTest::newRow("one level held, typed full-width")
            << QStringLiteral("５") << QStringLiteral(" ５ ") << true << PracticeLevels{5, 5, true}
            << QStringList{"(なまえなし) 5（固定）", "はると 5（固定）", "ゆい 5（固定）"};
        // No level has to change, since 1 to 11 holds them all, but with the check box off each
        // child is held at the level it has.
        QTest::newRow("every level, not moving by itself")
            << "1"
            << "11" << false << PracticeLevels{1, 11, false}
            << QStringList{"(なまえなし) 3（固定）", "はると 6（固定）", "ゆい 1（固定）"};
        // The cells look as they did before, yet the record must hold a setting here: an optional
        // with a value, not an empty one.
        QTest::newRow("every level, moving: as without a setting")
            << "1"
            << "11" << true << PracticeLevels{}
            << QStringList{"(なまえなし) 3", "はると 6", "ゆい 1"};
    }

    void classSettingIsKeptAndShown() {
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        QFETCH(bool, moves);
        QFETCH(PracticeLevels, kept);
        QFETCH(QStringList, cells);
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        QCOMPARE(LevelCells(*page), (QStringList{"(なまえなし) 3", "はると 6", "ゆい 1"}));
        MessageBoxRecorder boxes;
        ModalDriver driver;
        Seen opened;
        // Queued in the order the dialogs open: the levels box first, then the gate that its OK
        // brings up.
        driver.Then(Fill({0, lowest, highest, moves}, &opened));
        driver.Then(
            ModalDriver::TypeAndPress(IDC_GATE_ANSWER, QString::number(GateAnswer()), IDOK));
        Press(*page, IDC_RECORD_PRACTICE_LEVELS);
        QVERIFY(driver.AllAnswered());
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(opened.choices, QStringList{"クラス全体"});
        QCOMPARE(opened.lowest, QStringLiteral("1"));
        QCOMPARE(opened.highest, QStringLiteral("11"));
        QVERIFY(opened.moves);
        // Asked of the reopened record, so a setting that only the page remembered would fail.
        QCOMPARE(fixture.Reopen()->ClassPracticeLevels(), std::optional(kept));
        QCOMPARE(LevelCells(*page), cells);
    }

    // For the selected child: its own setting, shown beside it alone; given up, the child goes
    // back to the class's. The box opens at what the child has.
    void childsOwnSettingAndItsEnd() {
        RecordFixture fixture;
        FillClass(*fixture.record);
        // With the class at 1 to 4, the box must open at 4 for はると, where a child under no setting
        // would see 11.
        QVERIFY(fixture.record->SetClassPracticeLevels(PracticeLevels{1, 4, true}));
        auto page = OpenPage(*fixture.record);
        SelectChild(*page, QStringLiteral("はると"));
        const QString haruto = kIsolateStart + QStringLiteral("はると") + kIsolateEnd;
        {
            // The block ends this driver before the second one below is made, so each answers only
            // the dialogs of its own press.
            ModalDriver driver;
            Seen opened;
            Seen chosen;
            driver.Then(Fill({1, "3", "3", true}, &opened, &chosen));
            driver.Then(
                ModalDriver::TypeAndPress(IDC_GATE_ANSWER, QString::number(GateAnswer()), IDOK));
            Press(*page, IDC_RECORD_PRACTICE_LEVELS);
            QVERIFY(driver.AllAnswered());
            // Two choices only: giving up a setting of its own is not offered until the child has
            // one.
            QCOMPARE(opened.choices, (QStringList{"クラス全体", "「" + haruto + "」だけ"}));
            QCOMPARE(opened.note, "「" + haruto + "」は、クラス全体の設定で練習しています。");
            QCOMPARE(opened.highest, QStringLiteral("4"));
            // The child's choice starts from the levels it practises now: the class's.
            QCOMPARE(chosen.highest, QStringLiteral("4"));
        }
        QCOMPARE(fixture.Reopen()->ChildPracticeLevels("はると"),
                 std::optional(PracticeLevels{3, 3, true}));
        QCOMPARE(LevelCells(*page),
                 (QStringList{"(なまえなし) 3（1〜4）", "はると 3（固定）", "ゆい 1（1〜4）"}));
        QCOMPARE(Children(*page)->selectedItems().front()->text(0), QStringLiteral("はると"));

        ModalDriver driver;
        Seen opened;
        Seen chosen;
        // Moves to the third choice and leaves the levels null, as the fields are disabled there.
        driver.Then(Fill({2, QString(), QString()}, &opened, &chosen));
        // The same page has already asked its first question, so this gate shows the second.
        driver.Then(
            ModalDriver::TypeAndPress(IDC_GATE_ANSWER, QString::number(GateAnswer(1)), IDOK));
        Press(*page, IDC_RECORD_PRACTICE_LEVELS);
        QVERIFY(driver.AllAnswered());
        QCOMPARE(opened.choices,
                 (QStringList{"クラス全体", "「" + haruto + "」だけ", "この子だけの設定をやめる"}));
        QCOMPARE(opened.note, "「" + haruto + "」は、この子だけの設定で練習しています。");
        QCOMPARE(opened.lowest + u'-' + opened.highest, QStringLiteral("3-3"));
        QVERIFY(opened.levelsEnabled);
        // Giving up its own shows the class's it goes back to, and takes no levels.
        QCOMPARE(chosen.lowest + u'-' + chosen.highest, QStringLiteral("1-4"));
        QVERIFY(!chosen.levelsEnabled);
        // Nothing is left for the child, rather than a copy of the class's 1 to 4.
        QCOMPARE(fixture.Reopen()->ChildPracticeLevels("はると"), std::optional<PracticeLevels>());
        // The 3 stays because it lies inside 1 to 4; the 6 from before the child's own setting
        // does not come back.
        QCOMPARE(LevelCells(*page).at(1), QStringLiteral("はると 3（1〜4）"));
    }

    // The nameless child follows the class: its box offers the class's alone.
    void namelessChildOffersTheClassAlone() {
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        // Passes the length along with the pointer, as the constant is not taken to end in a null
        // character.
        SelectChild(*page, QString::fromUtf8(kNamelessChild.data(), kNamelessChild.size()));
        ModalDriver driver;
        Seen opened;
        driver.Then([&opened](DialogWindow& window) {
            opened = SeenIn(window);
            Cancel(window);
        });
        Press(*page, IDC_RECORD_PRACTICE_LEVELS);
        QVERIFY(driver.AllAnswered());
        QCOMPARE(opened.choices, QStringList{"クラス全体"});
        QCOMPARE(opened.note, "「" + kIsolateStart + "(なまえなし)" + kIsolateEnd +
                                  "」は、いつもクラス全体の設定で練習します。");
    }

    // Levels that are no range are said, before any gate, and the box stays open to mend them;
    // a cancelled gate keeps nothing either.
    void badRangeOrCancelledGateChangesNothing_data() {
        QTest::addColumn<QString>("lowest");
        QTest::addColumn<QString>("highest");
        QTest::addColumn<bool>("cancelGate");
        QTest::addColumn<QStringList>("boxes");
        // Both numbers lie within 1 to 11, so only their order is refused.
        QTest::newRow("lowest above highest")
            << "5"
            << "3" << false
            << QStringList{QStringLiteral(
                   "いちばん低いレベルは、いちばん高いレベルと同じか、それより低くしてください。")};
        QTest::newRow("lowest empty")
            << ""
            << "3" << false
            << QStringList{
                   QStringLiteral("いちばん低いレベルは 1 から 11 までの数字で入力してください。")};
        // 12 is one past the last level; the message names the field at fault.
        QTest::newRow("highest past the last level")
            << "2"
            << "12" << false
            << QStringList{
                   QStringLiteral("いちばん高いレベルは 1 から 11 までの数字で入力してください。")};
        QTest::newRow("a good range, the gate cancelled") << "2"
                                                          << "4" << true << QStringList{};
    }

    void badRangeOrCancelledGateChangesNothing() {
        QFETCH(QString, lowest);
        QFETCH(QString, highest);
        QFETCH(bool, cancelGate);
        QFETCH(QStringList, boxes);
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        MessageBoxRecorder recorder;
        ModalDriver driver;
        bool stayedOpen = false;
        // The callback runs only if the box is still open after OK, so `stayedOpen` proves that,
        // and its Cancel then lets the press return.
        driver.Then(
            Fill({0, lowest, highest, true}, nullptr, nullptr, [&stayedOpen](DialogWindow& window) {
                stayedOpen = true;
                Cancel(window);
            }));
        if (cancelGate) {
            driver.Then(ModalDriver::Press(IDCANCEL));
        }
        Press(*page, IDC_RECORD_PRACTICE_LEVELS);
        QVERIFY(driver.AllAnswered());
        // Two dialogs mean the box and the cancelled gate; one means that the bad range was
        // refused before any gate.
        QCOMPARE(driver.Answered(), cancelGate ? 2 : 1);
        QVERIFY(stayedOpen);
        QCOMPARE(recorder.Texts(), boxes);
        QCOMPARE(fixture.Reopen()->ClassPracticeLevels(), std::optional<PracticeLevels>());
        QCOMPARE(LevelCells(*page), (QStringList{"(なまえなし) 3", "はると 6", "ゆい 1"}));
    }

    // The level box takes only a level the child's setting allows, said before any gate.
    void levelOutsideTheChildsSettingIsRefused_data() {
        QTest::addColumn<PracticeLevels>("levels");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");  // empty: taken
        QTest::newRow("above a range") << PracticeLevels{2, 4, true} << "7"
                                       << "この子の練習の設定では、レベル 2 から 4 までです。";
        QTest::newRow("beside a held level")
            << PracticeLevels{5, 5, false} << "4"
            << "この子の練習の設定では、レベル 5 に固定されています。";
        QTest::newRow("inside a range") << PracticeLevels{2, 4, true} << "3" << QString();
    }

    void levelOutsideTheChildsSettingIsRefused() {
        QFETCH(PracticeLevels, levels);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        RecordFixture fixture;
        FillClass(*fixture.record);
        QVERIFY(fixture.record->SetChildPracticeLevels("ゆい", levels));
        // Read after the child's setting is made, so that a move the setting itself causes is not
        // taken for the typed level's doing.
        const int before = fixture.record->Level("ゆい");
        auto page = OpenPage(*fixture.record);
        SelectChild(*page, QStringLiteral("ゆい"));
        page->SetDlgItemText(IDC_RECORD_LEVEL, typed.toUtf8().constData());
        MessageBoxRecorder boxes;
        ModalDriver gate;
        // The gate is queued only for the row whose level is taken; the other rows must not reach
        // it.
        if (said.isEmpty()) {
            gate.Then(
                ModalDriver::TypeAndPress(IDC_GATE_ANSWER, QString::number(GateAnswer()), IDOK));
        }
        Press(*page, IDC_RECORD_SET_LEVEL);
        if (said.isEmpty()) {
            QCOMPARE(boxes.Texts(), QStringList());
            QCOMPARE(fixture.Reopen()->Level("ゆい"), typed.toInt());
            return;
        }
        QCOMPARE(boxes.Texts().size(), 1);
        // The message begins with the levels allowed and ends by naming the button that changes
        // them; the text between is not checked.
        QVERIFY2(boxes.Texts().front().startsWith(said), qPrintable(boxes.Texts().front()));
        QVERIFY(boxes.Texts().front().endsWith(
            QStringLiteral("「練習の設定…」で設定を変えてください。")));
        QCOMPARE(gate.Answered(), 0);
        QCOMPARE(fixture.Reopen()->Level("ゆい"), before);
    }

    // A screen reader names the box's level fields by what they take (the choice of whose
    // setting it is, a drop-down list, is heard through its label).
    void screenReaderNamesTheFields_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("lowest") << IDC_LEVELS_LOWEST << QStringLiteral("いちばん低いレベル");
        QTest::newRow("highest") << IDC_LEVELS_HIGHEST << QStringLiteral("いちばん高いレベル");
    }

    void screenReaderNamesTheFields() {
        QFETCH(int, id);
        QFETCH(QString, name);
        RecordFixture fixture;
        auto page = OpenPage(*fixture.record);
        QString named;
        ModalDriver driver;
        driver.Then([&](DialogWindow& window) {
            QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(window.Control(id));
            // The name is read while the box is open, as its control exists only then. With no
            // accessible interface it stays empty and the comparison fails.
            named = accessible ? accessible->text(QAccessible::Name) : QString();
            Cancel(window);
        });
        Press(*page, IDC_RECORD_PRACTICE_LEVELS);
        QVERIFY(driver.AllAnswered());
        QCOMPARE(named, name);
    }

    // A record that can only be read refuses at once: no box, no gate.
    void readOnlyRecordRefusesAtOnce() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data"));
        {
            // The writing record is closed at the end of the block, before the folder loses its
            // write permission.
            SqlPracticeRecord record(folder);
            FillClass(record);
        }
        // A QTemporaryDir is open to its owner alone, so it is widened for another user to reach
        // the folder inside.
        QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        QVERIFY(chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        std::unique_ptr<SqlPracticeRecord> record;
        {
            // Permission bits do not hold back root, so the record is opened as an ordinary user
            // in case the tests run as root.
            AsOrdinaryUser teacher;
            record = std::make_unique<SqlPracticeRecord>(folder);
        }
        // Gives the permission back so that QTemporaryDir can remove the contents. The record
        // settled on read-only when it was opened and keeps to it.
        chmod(QFile::encodeName(folder).constData(), 0755);
        QCOMPARE(record->StartState(), SqlPracticeRecord::Start::ReadOnly);
        auto page = OpenPage(*record);
        MessageBoxRecorder boxes;
        ModalDriver driver;
        Press(*page, IDC_RECORD_PRACTICE_LEVELS);
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral(
                                    "練習の記録に書き込めないため、変更や読み込みはできません。")});
        QCOMPARE(driver.Answered(), 0);
    }
};

// Supplies main with a QApplication, which widgets need. The moc output is included because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(PracticeLevelsPageTest)
#include "tst_practice_levels_page.moc"
