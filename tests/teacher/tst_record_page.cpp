/*
 * Works the teacher's record page as a teacher does, by clicking rows, headings and buttons, and
 * compares what the lists, the chart, the message boxes and the saved files then say. A test fills
 * a record with known attempts, opens the page on it, sets up answers for the dialogs to come,
 * presses a button and reads the result from the page, and often from the reopened record too.
 * ModalDriver answers the page's own dialogs, MessageBoxRecorder collects and closes message
 * boxes, and a process-wide hook stands in for the user in file dialogs. Expected days depend on
 * the time zone set once at the start.
 */
#include "core/GrownUpQuestion.h"
#include "teacher/RecordDlg.h"
#include "platform/CBarChartCtrl.h"
#include "platform/CFileDialog.h"
#include "platform/ControlText.h"
#include "platform/DialogWindow.h"
#include "res/resource.h"
#include "support/MessageBoxRecorder.h"
#include "support/OrdinaryUser.h"
#include "support/ModalDriver.h"
#include "support/PdfTools.h"
#include "support/RecordFixture.h"
#include "core/RecordKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QRegularExpression>
#include <QValueAxis>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Given to the page and to GateAnswer alike, so that the tests know the answers to the questions
// the page will ask.
constexpr std::uint32_t kGateSeed = 7;

// The one reply shared by all the buttons that need a child, when none is selected.
const QString kChooseChild = QStringLiteral("先に、上の一覧から子どもを選んでください。");
// Expected for each text that is not a whole number from 1 to 11, whether it is empty, out of
// range or no number.
const QString kLevelRange = QStringLiteral("レベルは 1 から 11 までの数字で入力してください。");

using Rows = QList<QStringList>;

// はると: three problems finding the end on the first day (right, carry, carry), one finding
// the start on the next (borrow); ゆい: one wrong on the next day. Both at level 3 and 2.
void FillClass(PracticeRecord& record) {
    // はると ends with five attempts, one of them right: four on 12/16 (one right, two carry hints,
    // one minutes hint) and one on 12/17. ゆい has a single wrong one on 12/17. The rows, bars and
    // CSV counts expected below all come from these six.
    record.AddChild("はると");
    record.AddChild("ゆい");
    record.Record(Attempt("はると", kMorningMs, PracticeVerdict::Right));
    // The attempts of a day lie a minute apart, which keeps their order plain.
    record.Record(Attempt("はると", kMorningMs + 60'000, PracticeVerdict::CarryHint));
    record.Record(Attempt("はると", kMorningMs + 120'000, PracticeVerdict::MinutesHint));
    record.Record(Attempt("はると", kMorningMs + 180'000, PracticeVerdict::CarryHint));
    // The one attempt that names its skill. The rest take the helper's default, which the skills
    // list shows as finding the end.
    record.Record(Attempt("はると", kMorningMs + kDayMs, PracticeVerdict::BorrowHint,
                          PracticeSkill::FindStart));
    record.Record(Attempt("ゆい", kMorningMs + kDayMs, PracticeVerdict::HandsHint));
    // ゆい's level is set to 2 while her attempt was made at 3, a difference that the import test
    // brings out.
    record.SetLevel("はると", 3);
    record.SetLevel("ゆい", 2);
}

std::unique_ptr<CRecordDlg> OpenPage(PracticeRecord& record) {
    // Passes the fixed seed, so the page's gate asks the same questions in every run. The caller
    // owns the page, and the record is declared before it so as to outlive it.
    auto page = std::make_unique<CRecordDlg>(record, kGateSeed);
    page->Create();
    return page;
}

// Serves both the children's list and the skills list, which are tree widgets told apart by their
// control id.
QTreeWidget* List(const CDialogEx& page, int id) {
    return qobject_cast<QTreeWidget*>(page.GetDlgItem(id));
}

// Reads every cell as text, row by row in the order now shown, so a sorted list gives its sorted
// rows. An empty list gives no rows.
Rows RowsOf(const CDialogEx& page, int id) {
    Rows rows;
    QTreeWidget* list = List(page, id);
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column) {
            cells << list->topLevelItem(row)->text(column);
        }
        rows << cells;
    }
    return rows;
}

// Clicks the row whose first column reads `child`, as the teacher does.
void SelectChild(const CDialogEx& page, const QString& child) {
    // findItems looks in the first column unless told otherwise, and MatchExactly keeps はると apart
    // from a longer name that starts the same.
    QTreeWidget* list = List(page, IDC_RECORD_CHILDREN);
    const QList<QTreeWidgetItem*> found = list->findItems(child, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    // An item view takes mouse events on its viewport, and visualItemRect is in the viewport's
    // coordinates. A real click also goes through the list's own selection handling, which the
    // page follows.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
}

// Returns once the button's handler has finished, dialogs included. Drivers, recorders and file
// hooks must therefore be in place before the call.
void Press(const CDialogEx& page, int id) {
    qobject_cast<QPushButton*>(page.GetDlgItem(id))->click();
}

// The chart's bars as "day: right/wrong".
QStringList Bars(CDialogEx& page) {
    // Attaches a wrapper to the chart already on the page, to ask it for its figures; the wrapper
    // lasts as long as this call.
    CBarChartCtrl chart;
    chart.SubclassDlgItem(IDC_RECORD_CHART, &page);
    QStringList bars;
    for (int i = 0; i < chart.GetCategoryCount(); ++i) {
        // Series 0 holds the right answers and series 1 the wrong ones, so "12/16: 1/3" means one
        // right and three wrong that day.
        bars << QStringLiteral("%1: %2/%3")
                    .arg(QString::fromUtf8(chart.GetCategory(i).GetString()))
                    .arg(chart.GetValue(0, i))
                    .arg(chart.GetValue(1, i));
    }
    return bars;
}

// The Qt chart under the control, for the axes and drawn labels that Bars does not report.
QChart* ChartOf(const CDialogEx& page) {
    return qobject_cast<QChartView*>(page.GetDlgItem(IDC_RECORD_CHART))->chart();
}

// Turns the record's UTF-8 names into the type the list's names have, so that the two can be
// compared directly.
QStringList Names(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) {
        list << QString::fromStdString(name);
    }
    return list;
}

// The names down the children's list, in the order shown.
QStringList ListedChildren(const CDialogEx& page) {
    QStringList names;
    for (const QStringList& row : RowsOf(page, IDC_RECORD_CHILDREN)) {
        names << row.front();
    }
    return names;
}

void ClickHeading(const CDialogEx& page, int id, int column) {
    QHeaderView* header = List(page, id)->header();
    // The middle of the heading, in viewport coordinates: a section that starts at 100 and is 60
    // wide is clicked at 130. Near an edge, a press would take hold of the column's border to
    // resize it.
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

// Four children far apart in every column: あおい 9 right of 10, はると 1 of 5, ゆい 25 of 25
// (20 of the latest 20), そうた none; their levels 2, 6, 4, 1 and their last days apart.
void FillSpreadClass(PracticeRecord& record) {
    const auto practise = [&record](const std::string& child, int problems, int right,
                                    std::int64_t firstMs) {
        for (int i = 0; i < problems; ++i) {
            // The first `right` attempts are right and the rest wrong, a minute apart: 5 problems
            // with 1 right give one right answer and then four carry hints.
            record.Record(Attempt(child, firstMs + i * 60'000,
                                  i < right ? PracticeVerdict::Right : PracticeVerdict::CarryHint));
        }
    };
    // The last days run はると 12/16, ゆい 12/17, あおい 12/18, while the levels run あおい 2, ゆい 4, はると 6.
    // Sorting by the one cannot be taken for sorting by the other.
    practise("あおい", 10, 9, kMorningMs + 2 * kDayMs);
    practise("はると", 5, 1, kMorningMs);
    practise("ゆい", 25, 25, kMorningMs + kDayMs);
    // Added with no attempts, so this child has no share and no last day. It also gets no SetLevel
    // and stays at level 1.
    record.AddChild("そうた");
    record.SetLevel("あおい", 2);
    record.SetLevel("はると", 6);
    record.SetLevel("ゆい", 4);
}

// The gate's questions as the page deals them.
int GateAnswer(int nth) {
    GrownUpQuestions questions(kGateSeed);
    GrownUpQuestion question;
    // Runs nth + 1 times, so `question` has been dealt by the generator even when nth is 0.
    for (int i = 0; i <= nth; ++i) {
        question = questions.Next();
    }
    return question.Answer();
}

// An action for a gate that is answered once. It types the number and presses OK; a test that
// needs several tries at one gate writes its own action.
ModalDriver::Action AnswerGate(int answer) {
    return ModalDriver::TypeAndPress(IDC_GATE_ANSWER, QString::number(answer), IDOK);
}

// Chooses `path` in every file dialog while it lives.
class FileChooser {
public:
    // The hook holds `this`, so the chooser must stay where it was made until its destructor takes
    // the hook away. Installing it hands back the hook that was there before, which is kept for
    // that moment.
    explicit FileChooser(QString path)
        : m_previous(SetFileDialogHook([this, path](QFileDialog& dialog) {
              ++m_opened;
              dialog.selectFile(path);
              // QFileDialog makes accept() protected, while QDialog has it public. The call
              // through the base class is virtual, so QFileDialog's own version still runs.
              static_cast<QDialog&>(dialog).accept();
          })) {}
    // Puts the earlier hook back. Choosers whose lives overlap must therefore end in the reverse
    // order of their making, as block scope ensures.
    ~FileChooser() { SetFileDialogHook(m_previous); }
    int Opened() const { return m_opened; }

private:
    // The hook to restore, not the one in use.
    FileDialogHook m_previous;
    int m_opened = 0;
};

}  // namespace

// Qt Test runs the private slots one by one; a slot whose name ends in _data fills the table for
// its namesake, which then runs once per row. The tests build their own record and page, so none
// of them depends on what another left behind.
class RecordPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Days are the classroom's: Japan's, whatever the machine running the test says.
        qputenv("TZ", "JST-9");
        // Makes the C library take up the changed variable.
        tzset();
    }

    // One row per child: problems, right, the share right lately, the level the record keeps
    // and the local day of the latest problem.
    void childrenRowsSummarizeEachChild() {
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        // はると has 1 right of 5, hence 20%, and ゆい 0 of 1, hence 0%. Fewer than twenty problems are
        // divided by the number there is, not by 20.
        QCOMPARE(RowsOf(*page, IDC_RECORD_CHILDREN),
                 (Rows{{"はると", "5", "1", "20%（1/5問）", "3", "2026-12-17"},
                       {"ゆい", "1", "0", "0%（0/1問）", "2", "2026-12-17"}}));
        QCOMPARE(List(*page, IDC_RECORD_CHILDREN)->headerItem()->text(3),
                 QStringLiteral("最近20問の正答率"));
    }

    // The selected child's skills with its mistakes by hint, the most frequent first, and
    // its days; with no child selected the chart counts everyone.
    void selectedChildShowsSkillsAndDays_data() {
        QTest::addColumn<QString>("child");
        QTest::addColumn<Rows>("skills");
        QTest::addColumn<QStringList>("bars");
        // Without a selection the skills list is empty and the chart adds the children up: on
        // 12/17 はると's one mistake and ゆい's one make 0/2.
        QTest::newRow("no child selected")
            << QString() << Rows{} << QStringList{"12/16: 1/3", "12/17: 0/2"};
        // The two carry hints come before the single minutes hint. The right answer counts among
        // the 4 problems but is no mistake, and the 1 for the other skill has a row of its own.
        QTest::newRow("はると")
            << QStringLiteral("はると")
            << Rows{{"終わりの時刻を求める", "4", "1",
                     "60分でくり上げわすれ: 2回、分のまちがい（時は正しい）: 1回"},
                    {"始まりの時刻を求める", "1", "0",
                     "1時間を60分にするくり下がりのまちがい: 1回"}}
            << QStringList{"12/16: 1/3", "12/17: 0/1"};
        // One bar only: a day on which the child did nothing gets none, so 12/16 is missing here.
        QTest::newRow("ゆい") << QStringLiteral("ゆい")
                              << Rows{{"終わりの時刻を求める", "1", "0", "時も分もまちがい: 1回"}}
                              << QStringList{"12/17: 0/1"};
    }

    void selectedChildShowsSkillsAndDays() {
        QFETCH(QString, child);
        QFETCH(Rows, skills);
        QFETCH(QStringList, bars);
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        // An empty name stands for the row with no selection, where nothing is clicked.
        if (!child.isEmpty()) {
            SelectChild(*page, child);
        }
        QCOMPARE(RowsOf(*page, IDC_RECORD_SKILLS), skills);
        QCOMPARE(Bars(*page), bars);
    }

    // What needs a child says so while none is selected, and opens nothing.
    void actionsForOneChildAskForOne_data() {
        // Each of these buttons acts on one child. The buttons for everyone work without a
        // selection and are not listed.
        QTest::addColumn<int>("button");
        QTest::newRow("CSV of the child") << IDC_RECORD_CSV_CHILD;
        QTest::newRow("PDF of the child") << IDC_RECORD_PDF_CHILD;
        QTest::newRow("set the level") << IDC_RECORD_SET_LEVEL;
        QTest::newRow("delete the child") << IDC_RECORD_DELETE;
        QTest::newRow("the parents' page") << IDC_RECORD_PARENT_PAGE;
        QTest::newRow("rename the child") << IDC_RECORD_RENAME;
        QTest::newRow("merge the child into another") << IDC_RECORD_MERGE;
    }

    void actionsForOneChildAskForOne() {
        QFETCH(int, button);
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        MessageBoxRecorder boxes;
        ModalDriver gate;
        // Should a file dialog open after all, the chooser closes it and counts it, so the test
        // fails on the count instead of waiting for a user.
        FileChooser files(fixture.folder.filePath(QStringLiteral("never.csv")));
        Press(*page, button);
        QCOMPARE(boxes.Texts(), QStringList{kChooseChild});
        QCOMPARE(gate.Answered(), 0);
        QCOMPARE(files.Opened(), 0);
    }

    // Each change waits behind the gate: a wrong answer is told and a new question asked, a
    // cancelled gate changes nothing, the right answer lets the change through.
    void gateGuardsTheLevel_data() {
        // One gate's answers in turn, each typed into the same box as long as it stays open.
        QTest::addColumn<QList<int>>("answers");  // -1 cancels
        QTest::addColumn<QString>("levelAfter");
        QTest::addColumn<QString>("gateMessage");
        QTest::newRow("right at once") << QList<int>{GateAnswer(0)} << "5" << QString();
        QTest::newRow("cancelled") << QList<int>{-1} << "3" << QString();
        // One more than the right answer is sure to be wrong. The gate then moves on to the second
        // question, which GateAnswer(1) answers.
        QTest::newRow("wrong, then the new question's answer")
            << QList<int>{GateAnswer(0) + 1, GateAnswer(1)} << "5"
            << QStringLiteral("答えが違います。新しい問題にお答えください。");
        // Needs the seed's first two answers to differ, or the old answer would open the gate. The
        // closing -1 cancels, as the gate is still open after two wrong tries.
        QTest::newRow("the old answer to the new question")
            << QList<int>{GateAnswer(0) + 1, GateAnswer(0), -1} << "3"
            << QStringLiteral("答えが違います。新しい問題にお答えください。");
    }

    void gateGuardsTheLevel() {
        QFETCH(QList<int>, answers);
        QFETCH(QString, levelAfter);
        QFETCH(QString, gateMessage);
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        SelectChild(*page, QStringLiteral("はると"));
        page->SetDlgItemText(IDC_RECORD_LEVEL, "5");
        QString messageShown;
        ModalDriver gate;
        // One action sees to the whole gate, since a wrong answer keeps the same window open. It
        // captures by reference, which works because the press below runs it while the locals
        // still live.
        gate.Then([&](DialogWindow& window) {
            for (int answer : answers) {
                if (answer < 0) {
                    // Returns at once, as the gate is closed and no further answer can be typed.
                    qobject_cast<QPushButton*>(window.Control(IDCANCEL))->click();
                    return;
                }
                qobject_cast<QLineEdit*>(window.Control(IDC_GATE_ANSWER))
                    ->setText(QString::number(answer));
                qobject_cast<QPushButton*>(window.Control(IDOK))->click();
                // Still visible after OK means that the answer was not taken. Only then is the
                // message read, so `messageShown` stays empty for a right answer at the first try.
                if (window.isVisible()) {
                    messageShown =
                        QString::fromStdString(ControlText(window.Control(IDC_GATE_MESSAGE)));
                }
            }
        });
        Press(*page, IDC_RECORD_SET_LEVEL);
        QVERIFY(gate.AllAnswered());
        QCOMPARE(messageShown, gateMessage);
        // はると is the first row, and column 4 is the level. The page must show the same level as
        // the reopened record checked next.
        QCOMPARE(RowsOf(*page, IDC_RECORD_CHILDREN).front().at(4), levelAfter);
        QCOMPARE(QString::number(fixture.Reopen()->Level("はると")), levelAfter);
    }

    // A level and an answer typed with a Japanese input method: full-width digits, spaces
    // around them.
    void fullWidthLevelAndAnswerAreTaken() {
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        SelectChild(*page, QStringLiteral("はると"));
        // A full-width space, a full-width 6 and a plain space. The page has to strip both kinds
        // of space and read the digit as 6.
        page->SetDlgItemText(IDC_RECORD_LEVEL, "\u3000６ ");
        QString fullWidthAnswer;
        for (const QChar digit : QString::number(GateAnswer(0))) {
            // U+FF10 is the full-width zero and the other digits follow it in order, so 7 becomes
            // U+FF17.
            fullWidthAnswer += QChar(u'\uFF10' + digit.digitValue());
        }
        MessageBoxRecorder boxes;
        ModalDriver gate;
        // The trailing space checks that the gate trims its answer in the way the level box does.
        gate.Then(ModalDriver::TypeAndPress(IDC_GATE_ANSWER, fullWidthAnswer + u' ', IDOK));
        Press(*page, IDC_RECORD_SET_LEVEL);
        QVERIFY(gate.AllAnswered());
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(fixture.Reopen()->Level("はると"), 6);
    }

    // A level the lesson does not have is refused before any gate opens.
    void levelOutsideTheLevelsIsRefused_data() {
        // 0 and 12 lie just outside 1 to 11. "3a" begins with a valid level, so it shows that the
        // whole text must be a number and not only its start.
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("0") << QStringLiteral("0");
        QTest::newRow("12, past the last") << QStringLiteral("12");
        QTest::newRow("a word") << QStringLiteral("five");
        QTest::newRow("a number and more") << QStringLiteral("3a");
    }

    void levelOutsideTheLevelsIsRefused() {
        QFETCH(QString, typed);
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        SelectChild(*page, QStringLiteral("ゆい"));
        page->SetDlgItemText(IDC_RECORD_LEVEL, typed.toUtf8().constData());
        MessageBoxRecorder boxes;
        ModalDriver gate;
        Press(*page, IDC_RECORD_SET_LEVEL);
        // One message and no gate: the teacher is not asked a question for a change that could not
        // be made anyway.
        QCOMPARE(boxes.Texts(), QStringList{kLevelRange});
        QCOMPARE(gate.Answered(), 0);
        QCOMPARE(fixture.record->Level("ゆい"), 2);
    }

    // Deleting asks, after the gate, with the child's name and count; only yes deletes.
    void deletingNamesTheChildAndTheCount_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("childrenAfter");
        // The 5 counts all of はると's attempts, on both days and of both skills.
        const QString question = QStringLiteral(
            "「はると」の記録 5問をすべて消します。元に戻すことはできません。よろしいですか？");
        // Yes brings a second box that reports the deletion; no ends with the question alone and
        // leaves both children listed.
        QTest::newRow("yes") << true
                             << QStringList{question,
                                            QStringLiteral("「はると」の記録 5問を消しました。")}
                             << QStringList{"ゆい"};
        QTest::newRow("no") << false << QStringList{question} << QStringList{"はると", "ゆい"};
    }

    void deletingNamesTheChildAndTheCount() {
        QFETCH(bool, yes);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, childrenAfter);
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        SelectChild(*page, QStringLiteral("はると"));
        MessageBoxRecorder recorder;
        // Called for each box before the recorder closes it. The report has no Yes button, so it
        // is left to the recorder, and without the click the question closes as not agreed to.
        recorder.SetBeforeClose([yes](QMessageBox& box) {
            if (yes && box.button(QMessageBox::Yes)) {
                box.button(QMessageBox::Yes)->click();
            }
        });
        ModalDriver gate;
        // Only the gate goes to the driver; the question that follows is a message box and belongs
        // to the recorder.
        gate.Then(AnswerGate(GateAnswer(0)));
        Press(*page, IDC_RECORD_DELETE);
        QCOMPARE(recorder.Texts(), boxes);
        QStringList listed;
        for (const QStringList& row : RowsOf(*page, IDC_RECORD_CHILDREN)) {
            listed << row.front();
        }
        QCOMPARE(listed, childrenAfter);
    }

    // Renaming and merging ask, after the gate and the box that asks how, with the answers that
    // move; only yes changes the record, and the page then shows the child kept, selected. A
    // change the record refuses is said in the box, which stays open.
    void renamingAndMergingNameTheAnswersThatMove_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("typed");  // the new name, or the child to merge into
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("childrenAfter");
        QTest::addColumn<QString>("selectedAfter");
        // The expected texts have plain brackets although the rows type full-width ones: the page
        // brings the name to its normal form before it asks, and stores it that way.
        const QString rename = QStringLiteral(
            "「はると」の 名前を 「はると(2くみ)」に 変えます。\n記録 5問も 新しい名前に 移ります。"
            "よろしいですか。");
        const QString merge = QStringLiteral(
            "「はると」の 記録 5問を 「ゆい」に まとめます。よろしいですか。\n「はると」は "
            "一覧から なくなり、レベルは 「ゆい」の ものが 残ります。");
        // The renamed child keeps its place before ゆい and stays selected under the new name.
        QTest::newRow("rename, yes")
            << IDC_RECORD_RENAME << "はると（2くみ）" << true
            << QStringList{rename, QStringLiteral("「はると」の 名前を 「はると(2くみ)」に "
                                                  "変えました。\n記録 5問は 新しい名前に "
                                                  "移りました。")}
            << QStringList{"はると(2くみ)", "ゆい"} << "はると(2くみ)";
        QTest::newRow("rename, no")
            << IDC_RECORD_RENAME << "はると（2くみ）" << false << QStringList{rename}
            << QStringList{"はると", "ゆい"} << "はると";
        // `yes` makes no difference here. The name is refused before any question is asked, so
        // there is no Yes to press and the only box is the refusal.
        QTest::newRow("rename to another child's name, refused in the box")
            << IDC_RECORD_RENAME << "ゆい" << true
            << QStringList{QStringLiteral(
                   "「ゆい」という子どもは、すでに記録にいます。二人の記録を一つにするには、"
                   "「記録をまとめる…」を使ってください。記録は何も変えていません。")}
            << QStringList{"はると", "ゆい"} << "はると";
        // はると leaves the list, and the selection moves to ゆい, the child that now holds the
        // answers.
        QTest::newRow("merge, yes")
            << IDC_RECORD_MERGE << "ゆい" << true
            << QStringList{merge,
                           QStringLiteral("「はると」の 記録 5問を 「ゆい」に まとめました。")}
            << QStringList{"ゆい"} << "ゆい";
        QTest::newRow("merge, no") << IDC_RECORD_MERGE << "ゆい" << false << QStringList{merge}
                                   << QStringList{"はると", "ゆい"} << "はると";
        // A null name is not found among the choices, so the list is left with nothing chosen and
        // OK has to ask for a child.
        QTest::newRow("merge with no child chosen, asked for one")
            << IDC_RECORD_MERGE << QString() << true
            << QStringList{QStringLiteral("まとめる先の子どもを選んでください。")}
            << QStringList{"はると", "ゆい"} << "はると";
    }

    void renamingAndMergingNameTheAnswersThatMove() {
        QFETCH(int, button);
        QFETCH(QString, typed);
        QFETCH(bool, yes);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, childrenAfter);
        QFETCH(QString, selectedAfter);
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        SelectChild(*page, QStringLiteral("はると"));
        MessageBoxRecorder recorder;
        recorder.SetBeforeClose([yes](QMessageBox& box) {
            if (yes && box.button(QMessageBox::Yes)) {
                box.button(QMessageBox::Yes)->click();
            }
        });
        ModalDriver dialogs;
        // The gate comes first, then the box that asks for the name or the child to merge into.
        // The driver answers in the order queued.
        dialogs.Then(AnswerGate(GateAnswer(0)));
        QStringList offered;
        QString title;
        dialogs.Then([&](DialogWindow& window) {
            title = window.windowTitle();
            // Decides by what the box shows: the drop-down list when merging, the name field when
            // renaming. Visibility is asked relative to the window, so a hidden list is not taken
            // for the merge box.
            if (auto* into = qobject_cast<QComboBox*>(window.Control(IDC_CHILD_CHANGE_INTO));
                into && into->isVisibleTo(&window)) {
                for (int i = 0; i < into->count(); ++i) {
                    offered << into->itemText(i);
                }
                // findText gives -1 for a name that is not offered, and setting -1 clears the
                // choice.
                into->setCurrentIndex(into->findText(typed));
            } else {
                qobject_cast<QLineEdit*>(window.Control(IDC_CHILD_CHANGE_NAME))->setText(typed);
            }
            qobject_cast<QPushButton*>(window.Control(IDOK))->click();
            // A box that is still open means the change was not made. Cancelling it lets the press
            // return, so the test can look at the page.
            if (window.isVisible()) {
                qobject_cast<QPushButton*>(window.Control(IDCANCEL))->click();
            }
        });
        Press(*page, button);
        QVERIFY(dialogs.AllAnswered());
        QCOMPARE(recorder.Texts(), boxes);
        QCOMPARE(ListedChildren(*page), childrenAfter);
        // The list and the reopened record must agree, so a change made to only one of them is
        // caught.
        QCOMPARE(Names(fixture.Reopen()->Children()), childrenAfter);
        const QList<QTreeWidgetItem*> selected = List(*page, IDC_RECORD_CHILDREN)->selectedItems();
        // Exactly one row is selected, which also makes the front() below valid.
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front()->text(0), selectedAfter);
        QCOMPARE(title, button == IDC_RECORD_MERGE ? QStringLiteral("記録をまとめる")
                                                   : QStringLiteral("名前を変える"));
        // With two children in the record, leaving out the one being merged leaves ゆい as the only
        // choice.
        if (button == IDC_RECORD_MERGE) {
            // Never the child itself, nor the answers given with no name.
            QCOMPARE(offered, QStringList{"ゆい"});
        }
    }

    // The answers given with no name are no one child's: renaming or merging them is refused at
    // once, before the gate.
    void namelessAnswersAreNeitherRenamedNorMerged_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("rename") << IDC_RECORD_RENAME;
        QTest::newRow("merge") << IDC_RECORD_MERGE;
    }

    void namelessAnswersAreNeitherRenamedNorMerged() {
        QFETCH(int, button);
        RecordFixture fixture;
        FillClass(*fixture.record);
        // Added to the usual class, so both real children are there and could have been merged
        // with.
        fixture.record->Record(Attempt("(なまえなし)", kMorningMs, PracticeVerdict::Right));
        auto page = OpenPage(*fixture.record);
        SelectChild(*page, QStringLiteral("(なまえなし)"));
        MessageBoxRecorder boxes;
        ModalDriver gate;
        Press(*page, button);
        QCOMPARE(boxes.Texts().size(), 1);
        // Only the part that gives the reason is compared, which leaves the rest of the wording
        // free.
        QVERIFY2(boxes.Texts().front().contains(QStringLiteral("名前を選ばずに練習した記録")),
                 qPrintable(boxes.Texts().front()));
        QCOMPARE(gate.Answered(), 0);
        // All three are still listed, the nameless answers first.
        QCOMPARE(ListedChildren(*page), (QStringList{"(なまえなし)", "はると", "ゆい"}));
    }

    // A cancelled gate before an import opens no file dialog and takes nothing.
    void cancelledGateImportsNothing() {
        RecordFixture fixture;
        auto page = OpenPage(*fixture.record);
        ModalDriver gate;
        gate.Then(ModalDriver::Press(IDCANCEL));
        // Watches for a dialog that must not come. The gate is asked before the file, so
        // cancelling it has to stop the import there.
        FileChooser files(fixture.folder.filePath(QStringLiteral("any.csv")));
        Press(*page, IDC_RECORD_IMPORT);
        QCOMPARE(gate.Answered(), 1);
        QCOMPARE(files.Opened(), 0);
    }

    // A class comes together: one machine's CSV imported on another shows the same attempts
    // (each child at the level of its latest one there), and importing the same file again
    // adds nothing.
    void exportedCsvImportsOnceOnAnotherMachine_data() {
        QTest::addColumn<int>("exportButton");
        QTest::addColumn<Rows>("rowsAfter");
        QTest::addColumn<QStringList>("boxes");
        // The second import of the same file finds every attempt already there, so it counts 0 and
        // says why.
        const QString again =
            QStringLiteral("0件の記録を読み込みました。（すでにある記録は重ねて読み込みません。）");
        // The file brings 5 + 1 = 6 attempts. ゆい shows level 3 on the second machine, though the
        // first has her at 2: the level comes from her latest attempt, and the one set by hand
        // does not travel.
        QTest::newRow("everyone") << IDC_RECORD_CSV_ALL
                                  << Rows{{"はると", "5", "1", "20%（1/5問）", "3", "2026-12-17"},
                                          {"ゆい", "1", "0", "0%（0/1問）", "3", "2026-12-17"}}
                                  << QStringList{QStringLiteral("6件の記録を読み込みました。"),
                                                 again};
        // Her single attempt is exported and はると does not appear on the second machine at all.
        QTest::newRow("only ゆい")
            << IDC_RECORD_CSV_CHILD << Rows{{"ゆい", "1", "0", "0%（0/1問）", "3", "2026-12-17"}}
            << QStringList{QStringLiteral("1件の記録を読み込みました。"), again};
    }

    void exportedCsvImportsOnceOnAnotherMachine() {
        QFETCH(int, exportButton);
        QFETCH(Rows, rowsAfter);
        QFETCH(QStringList, boxes);
        RecordFixture machineA;
        FillClass(*machineA.record);
        const QString csv = machineA.folder.filePath(QStringLiteral("class.csv"));
        {
            auto page = OpenPage(*machineA.record);
            // Matters only to the export of one child; the export of everyone takes no notice of
            // the selection.
            SelectChild(*page, QStringLiteral("ゆい"));
            // Lives in the same block as the first page, so its hook is gone before the chooser
            // for the import is set up.
            FileChooser files(csv);
            Press(*page, exportButton);
            QCOMPARE(files.Opened(), 1);
        }
        // A second record in a folder of its own, empty until the import.
        RecordFixture machineB;
        auto page = OpenPage(*machineB.record);
        MessageBoxRecorder recorder;
        ModalDriver gate;
        // Each import asks at the gate anew, and one page deals the questions on, so the second
        // press needs the second answer.
        gate.Then(AnswerGate(GateAnswer(0)));
        gate.Then(AnswerGate(GateAnswer(1)));
        // Offers the same path to both presses, which is what makes the second import a repeat.
        FileChooser files(csv);
        Press(*page, IDC_RECORD_IMPORT);
        Press(*page, IDC_RECORD_IMPORT);
        // Both reports, in the order of the presses: the number taken first, then the 0.
        QCOMPARE(recorder.Texts(), boxes);
        QCOMPARE(RowsOf(*page, IDC_RECORD_CHILDREN), rowsAfter);
    }

    // A class list behind the gate adds its children and lists the class in its order; a list
    // refused says why and adds no one.
    void classListAddsTheClassInItsOrder_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("listed");
        // One child is new and one already known, so the report counts 1 and 1. The children on
        // the list come first, in its order, and ゆい, who is not on it, follows.
        QTest::newRow("a Shift_JIS list with はると known")
            << QByteArray("\x82\xbb\x82\xe7\r\n\x82\xcd\x82\xe9\x82\xc6\r\n")
            << QStringList{QStringLiteral("1人を加えました。1人はすでに記録にありました。")}
            << QStringList{"そら", "はると", "ゆい"};
        QTest::newRow("a name twice")
            << QByteArray("そら\nれん\nそら\n")
            << QStringList{QStringLiteral(
                   "1行目と3行目に、同じ名前「そら」があります。同じ名前の子どもを二人登録する"
                   "ことはできません。名前を変えて（名字を付けるなど）から読み込んでください。"
                   "名簿からは誰も加えていません。")}
            << QStringList{"はると", "ゆい"};
    }

    void classListAddsTheClassInItsOrder() {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, listed);
        RecordFixture fixture;
        FillClass(*fixture.record);
        const QString path = fixture.folder.filePath(QStringLiteral("名簿.csv"));
        {
            // The QFile closes at the end of the block, which writes out its buffer, so the page
            // reads the complete list.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(list), list.size());
        }
        auto page = OpenPage(*fixture.record);
        MessageBoxRecorder recorder;
        ModalDriver gate;
        gate.Then(AnswerGate(GateAnswer(0)));
        FileChooser files(path);
        Press(*page, IDC_RECORD_CLASS_LIST);
        QCOMPARE(gate.Answered(), 1);
        QCOMPARE(files.Opened(), 1);
        QCOMPARE(recorder.Texts().size(), 1);
        // Compares the end only, as the message may begin with words of its own before the report.
        QVERIFY2(recorder.Texts().front().endsWith(boxes.front()),
                 qPrintable(recorder.Texts().front()));
        QCOMPARE(ListedChildren(*page), listed);
    }

    // A PDF summary for one child or everyone; a place it cannot be written is said.
    void pdfSummaryIsWritten_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("written");
        QTest::newRow("one child") << IDC_RECORD_PDF_CHILD << "child.pdf" << true;
        QTest::newRow("everyone") << IDC_RECORD_PDF_ALL << "class.pdf" << true;
        // The folder "missing" is not created anywhere in the test, so the file cannot be opened
        // for writing.
        QTest::newRow("into a missing folder")
            << IDC_RECORD_PDF_ALL << "missing/class.pdf" << false;
    }

    void pdfSummaryIsWritten() {
        QFETCH(int, button);
        QFETCH(QString, fileName);
        QFETCH(bool, written);
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        // はると is needed for the summary of one child; the other rows cover everyone, whoever is
        // selected.
        SelectChild(*page, QStringLiteral("はると"));
        const QString path = fixture.folder.filePath(fileName);
        MessageBoxRecorder boxes;
        bool chosen = false;
        const FileDialogHook previous = SetFileDialogHook([&](QFileDialog& dialog) {
            chosen = true;
            // Typed as a path, as a folder that is not there cannot be browsed to.
            dialog.selectFile(path);
            // done() ends the dialog with the path as it stands, without the checks on the chosen
            // file that accept() would make. FileChooser uses accept(), so this hook is written
            // out here.
            static_cast<QDialog&>(dialog).done(QDialog::Accepted);
        });
        Press(*page, button);
        // Restored before the first check. A failing QVERIFY returns at once, and the hook would
        // stay behind with references to locals that are gone.
        SetFileDialogHook(previous);
        QVERIFY(chosen);
        QFile pdf(path);
        // Opening for reading tells whether the file is there: it must succeed for the written
        // rows and fail for the missing folder.
        QCOMPARE(pdf.open(QIODevice::ReadOnly), written);
        if (written) {
            const QByteArray contents = pdf.readAll();
            // The signature that a PDF begins with, followed by a search for a page object in the
            // raw bytes.
            QVERIFY(contents.startsWith("%PDF-"));
            QVERIFY(contents.contains("/Type /Page"));
            QVERIFY(boxes.Texts().isEmpty());
        } else {
            // The message gives the full path, then the reason, and says that an earlier file of
            // that name would have been left as it was.
            QCOMPARE(boxes.Texts(),
                     QStringList{QStringLiteral("PDF ファイルを書き込めませんでした。\n%1\n"
                                                "保存先のフォルダーが見つかりません。\n"
                                                "同じ名前のファイルがあった場合は、元のまま"
                                                "残っています。")
                                     .arg(path)});
        }
    }

    // The parents' page for the selected child: the teacher's line asked first (cancelling
    // there saves nothing), a file offered by the child's name and the day, the page written
    // with the child's mistakes of these weeks and the line; a place it cannot be written is
    // said. Reading the record asks no grown-up question.
    void parentPageIsWritten_data() {
        // False cancels the box that asks for the teacher's line, and then no file dialog may
        // follow.
        QTest::addColumn<bool>("commented");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("written");
        QTest::newRow("with the teacher's line") << true << "parents.pdf" << true;
        QTest::newRow("into a missing folder") << true << "missing/parents.pdf" << false;
        QTest::newRow("cancelled at the line") << false << "parents.pdf" << false;
    }

    void parentPageIsWritten() {
        QFETCH(bool, commented);
        QFETCH(QString, fileName);
        QFETCH(bool, written);
        const QString line = QStringLiteral("冬休みも 時計を 見てみましょう。");
        RecordFixture fixture;
        // Uses the present time, unlike the other tests, because the parents' page reports on
        // recent weeks and the fixed day could lie outside them.
        const std::int64_t nowMs = QDateTime::currentMSecsSinceEpoch();
        for (const PracticeVerdict verdict :
             {PracticeVerdict::CarryHint, PracticeVerdict::Right, PracticeVerdict::CarryHint}) {
            // Two carry hints and one right answer, all at the same moment. Both hints must count,
            // as the text expected below says 2回.
            fixture.record->Record(Attempt("はると", nowMs, verdict));
        }
        fixture.record->AddChild("ゆい");
        auto page = OpenPage(*fixture.record);
        SelectChild(*page, QStringLiteral("はると"));
        const QString path = fixture.folder.filePath(fileName);
        MessageBoxRecorder boxes;
        ModalDriver dialogs;
        // One dialog is expected in either case: the box for the line, answered with OK or with
        // Cancel.
        dialogs.Then(commented ? ModalDriver::TypeAndPress(IDC_PARENT_COMMENT, line, IDOK)
                               : ModalDriver::Press(IDCANCEL));
        QString offered;
        int opened = 0;
        const FileDialogHook previous = SetFileDialogHook([&](QFileDialog& dialog) {
            ++opened;
            // Reads the proposed name before selectFile replaces it. value(0) gives an empty
            // string, not an error, if nothing is proposed.
            offered = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            dialog.selectFile(path);
            static_cast<QDialog&>(dialog).done(QDialog::Accepted);
        });
        Press(*page, IDC_RECORD_PARENT_PAGE);
        SetFileDialogHook(previous);
        // Exactly one dialog was answered, the one for the line. A gate would have made it two.
        QCOMPARE(dialogs.Answered(), 1);
        QCOMPARE(opened, commented ? 1 : 0);
        // False both for the cancelled row and for the missing folder, where no file may appear.
        QCOMPARE(QFile::exists(path), written);
        // Nothing was saved and nothing is said; the checks below need a file dialog that did not
        // open here.
        if (!commented) {
            QVERIFY(boxes.Texts().isEmpty());
            return;
        }
        QCOMPARE(offered, QStringLiteral("はると-保護者向け-%1.pdf")
                              .arg(QDate::currentDate().toString(Qt::ISODate)));
        if (written) {
            QVERIFY(boxes.Texts().isEmpty());
            // The page's text and the teacher's line both go through Squeezed, so that they are
            // compared in the same form.
            const QString text = Squeezed(PdfTextAsDrawn(path));
            for (const QString& expected :
                 {QStringLiteral("はるとさんの時計の練習"),
                  QStringLiteral("60分で1時間にくり上げるのをわすれることがありました（2回）"),
                  Squeezed(line)}) {
                QVERIFY2(text.contains(expected), qPrintable(expected));
            }
        } else {
            QCOMPARE(boxes.Texts(),
                     QStringList{QStringLiteral("PDF ファイルを書き込めませんでした。\n%1\n"
                                                "保存先のフォルダーが見つかりません。\n"
                                                "同じ名前のファイルがあった場合は、元のまま"
                                                "残っています。")
                                     .arg(path)});
        }
    }

    // A heading sorts the children by its column, numbers as numbers; a second click the other
    // way. The share right lately, lowest first, finds who struggles; a child with no problems
    // has no share and comes after every other.
    void childrenSortByAnyColumn_data() {
        // Counted from 0, in the order of the list: name, problems, right answers, share, level,
        // last day.
        QTest::addColumn<int>("column");
        // The first click sorts upwards, the second turns the order round.
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("name") << 0 << 1 << QStringList{"あおい", "そうた", "はると", "ゆい"};
        QTest::newRow("name, the other way")
            << 0 << 2 << QStringList{"ゆい", "はると", "そうた", "あおい"};
        // As text the numbers would run 0, 10, 25, 5 and put はると last, so this order shows that
        // they are compared as numbers.
        QTest::newRow("problems: 0, 5, 10, 25, not as text")
            << 1 << 1 << QStringList{"そうた", "はると", "あおい", "ゆい"};
        QTest::newRow("right answers")
            << 2 << 1 << QStringList{"そうた", "はると", "あおい", "ゆい"};
        // The shares are 20% for はると, 90% for あおい and 100% for ゆい. そうた has none and comes last,
        // not first as a share of 0 would.
        QTest::newRow("share right lately, who struggles first")
            << 3 << 1 << QStringList{"はると", "あおい", "ゆい", "そうた"};
        // The exact reverse, so the child without a share is at the top here.
        QTest::newRow("share right lately, the other way")
            << 3 << 2 << QStringList{"そうた", "ゆい", "あおい", "はると"};
        QTest::newRow("level") << 4 << 1 << QStringList{"そうた", "あおい", "ゆい", "はると"};
        // A child who has not practised sorts before every date, unlike the share, where having
        // none sorts last.
        QTest::newRow("day last practised, never first")
            << 5 << 1 << QStringList{"そうた", "はると", "ゆい", "あおい"};
    }

    void childrenSortByAnyColumn() {
        QFETCH(int, column);
        QFETCH(int, clicks);
        QFETCH(QStringList, order);
        RecordFixture fixture;
        FillSpreadClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        for (int click = 0; click < clicks; ++click) {
            ClickHeading(*page, IDC_RECORD_CHILDREN, column);
        }
        QCOMPARE(ListedChildren(*page), order);
        // The page's own reading of a row follows the sort: the selected child is the one shown.
        SelectChild(*page, order.front());
        // そうた is the one child without problems, so the skills list is empty for that child alone.
        // Had the page looked the child up by its place before the sort, another child's skills
        // would show here.
        QCOMPARE(RowsOf(*page, IDC_RECORD_SKILLS).isEmpty(), order.front() == "そうた");
    }

    // The order chosen and the selected child stay when the list is filled again.
    void sortAndSelectionOutlastAChange() {
        RecordFixture fixture;
        FillSpreadClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        // One click on the share column: はると, あおい, ゆい, そうた.
        ClickHeading(*page, IDC_RECORD_CHILDREN, 3);
        SelectChild(*page, QStringLiteral("ゆい"));
        page->SetDlgItemText(IDC_RECORD_LEVEL, "8");
        ModalDriver gate;
        gate.Then(AnswerGate(GateAnswer(0)));
        // Setting the level makes the page fill the list again. The shares do not change with it,
        // so the order must be the one from before.
        Press(*page, IDC_RECORD_SET_LEVEL);
        QVERIFY(gate.AllAnswered());
        QCOMPARE(ListedChildren(*page), (QStringList{"はると", "あおい", "ゆい", "そうた"}));
        QTreeWidget* list = List(*page, IDC_RECORD_CHILDREN);
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().front()->text(0), QStringLiteral("ゆい"));
        // The selected row is ゆい's and carries the new 8 in place of her 4, so the row was really
        // filled again.
        QCOMPARE(list->selectedItems().front()->text(4), QStringLiteral("8"));
    }

    // A name of forty characters is shortened in the middle, its column no wider than two fifths
    // of the list, the other columns in view; the pointer shows it whole.
    void longNameLeavesTheColumnsInView() {
        RecordFixture fixture;
        // The beginning and the end differ from the run of one letter between them, so shortening
        // in the middle keeps the parts that tell names apart.
        const QString longName = QStringLiteral("ながいなまえの") + QString(26, QChar(u'あ')) +
                                 QStringLiteral("おわりのじ");
        fixture.record->Record(Attempt(longName.toStdString(), kMorningMs, PracticeVerdict::Right));
        auto page = OpenPage(*fixture.record);
        QTreeWidget* list = List(*page, IDC_RECORD_CHILDREN);
        QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
        // Whole-number arithmetic: a list 500 wide allows the name column 200.
        QVERIFY(list->header()->sectionSize(0) <= list->width() * 2 / 5);
        // Also narrower than the name drawn in full, so the name really is shortened in this test.
        QVERIFY(list->header()->sectionSize(0) < list->fontMetrics().horizontalAdvance(longName));
        const int last = list->columnCount() - 1;
        // The right edge of the last column must lie inside the viewport, which means that no
        // column needs scrolling to. The header's full length is printed on failure.
        QVERIFY2(
            list->header()->sectionViewportPosition(last) + list->header()->sectionSize(last) <=
                list->viewport()->width(),
            qPrintable(QString::number(list->header()->length())));
        // The tooltip holds the full name, as the cell cannot show it.
        QCOMPARE(list->topLevelItem(0)->toolTip(0), longName);
    }

    // Every kind of mistake of the selected child is there to read in full, one kind of problem
    // to a line, wrapped to the page's width with nothing cut or scrolled sideways.
    void selectedChildsMistakesReadInFull() {
        RecordFixture fixture;
        PracticeRecord& record = *fixture.record;
        int minute = 0;
        for (const PracticeSkill skill : {PracticeSkill::FindEnd, PracticeSkill::FindStart}) {
            // Starts at 1 to leave out verdict 0, and runs up to the count, so a hint added to the
            // enum later is covered without a change here.
            for (int v = 1; v < kPracticeVerdictCount; ++v) {
                // The counter is not reset between the two skills, so each attempt has a minute of
                // its own.
                record.Record(Attempt("はると", kMorningMs + 60'000 * minute++,
                                      static_cast<PracticeVerdict>(v), skill));
            }
        }
        // A child with nothing but a right answer, for the message that there are no mistakes.
        record.Record(Attempt("ゆい", kMorningMs, PracticeVerdict::Right));
        auto page = OpenPage(record);
        auto* mistakes = qobject_cast<QPlainTextEdit*>(page->GetDlgItem(IDC_RECORD_MISTAKES));
        QVERIFY(mistakes);
        // Nothing is selected yet, so the field is empty; the sentence about no mistakes is kept
        // for a child who made none.
        QCOMPARE(mistakes->toPlainText(), QString());
        SelectChild(*page, QStringLiteral("はると"));
        const QStringList lines = mistakes->toPlainText().split(u'\n');
        // One line for each of the two skills. These are the text's own line breaks; wrapping on
        // the screen does not add to them.
        QCOMPARE(lines.size(), 2);
        for (const QStringList& row : RowsOf(*page, IDC_RECORD_SKILLS)) {
            // The line is the skill's name, a colon and the same mistakes that the skills list has
            // in its column 3.
            QVERIFY2(lines.contains(row.at(0) + QStringLiteral(": ") + row.at(3)),
                     qPrintable(row.join(u'|')));
        }
        for (int v = 1; v < kPracticeVerdictCount; ++v) {
            // The words come with a length and are converted by it, as in a string view.
            const auto words = VerdictTeacherText(static_cast<PracticeVerdict>(v));
            QVERIFY(
                mistakes->toPlainText().contains(QString::fromUtf8(words.data(), words.size())));
        }
        // A scroll bar whose maximum is 0 has nothing to scroll to, so every line fits the width.
        QCOMPARE(mistakes->horizontalScrollBar()->maximum(), 0);
        // The document counts the lines as laid out, so more than two of them shows that the long
        // lines were wrapped.
        QVERIFY(mistakes->document()->lineCount() > lines.size());
        SelectChild(*page, QStringLiteral("ゆい"));
        QCOMPARE(mistakes->toPlainText(), QStringLiteral("間違いはありません。"));
    }

    // The page can be made larger, not smaller: its lists and chart grow with it, the buttons
    // keep to its bottom (and the right-hand ones to its right).
    void pageGrowsWithItsWindow() {
        RecordFixture fixture;
        auto page = OpenPage(*fixture.record);
        QWidget* window = page->GetSafeHwnd();
        const QSize natural = window->size();
        // The size the page opens with is also the least it can have, so it can only grow from
        // there.
        QCOMPARE(window->minimumSize(), natural);
        // Looks the control up each time it is called, so after the resize it gives the new place.
        const auto geometry = [&](int id) { return page->GetDlgItem(id)->geometry(); };
        // These are copies taken before the resize, against which the new places are measured.
        const QRect children = geometry(IDC_RECORD_CHILDREN);
        const QRect skills = geometry(IDC_RECORD_SKILLS);
        const QRect mistakes = geometry(IDC_RECORD_MISTAKES);
        const QRect chart = geometry(IDC_RECORD_CHART);
        const QRect close = geometry(IDOK);
        const QRect csv = geometry(IDC_RECORD_CSV_ALL);
        const QSize growth(400, 300);
        window->resize(natural + growth);
        QCOMPARE(window->size(), natural + growth);
        // The children's list must gain at least a third of the added height, here 100 of 300.
        QVERIFY(geometry(IDC_RECORD_CHILDREN).height() >= children.height() + growth.height() / 3);
        QVERIFY(geometry(IDC_RECORD_CHILDREN).width() > children.width());
        QVERIFY(geometry(IDC_RECORD_SKILLS).height() > skills.height());
        QVERIFY(geometry(IDC_RECORD_MISTAKES).height() > mistakes.height());
        // The chart takes up the whole 300.
        QVERIFY(geometry(IDC_RECORD_CHART).height() == chart.height() + growth.height());
        QVERIFY(geometry(IDC_RECORD_CHART).width() > chart.width());
        // Moves by the full growth both ways, so it keeps its distance from the bottom right
        // corner.
        QCOMPARE(geometry(IDOK).bottomRight(), close.bottomRight() + QPoint(400, 300));
        // Moves down by 300 but not sideways, as it belongs to the left-hand buttons.
        QCOMPARE(geometry(IDC_RECORD_CSV_ALL).topLeft(), csv.topLeft() + QPoint(0, 300));
        // Nothing overlaps: each list, label and the chart stay clear of each other.
        const QList<int> parts = {IDC_RECORD_CHILDREN_LABEL, IDC_RECORD_CHILDREN,
                                  IDC_RECORD_SKILLS_LABEL,   IDC_RECORD_SKILLS,
                                  IDC_RECORD_MISTAKES_LABEL, IDC_RECORD_MISTAKES,
                                  IDC_RECORD_CHART,          IDC_RECORD_CSV_CHILD};
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QVERIFY(window->rect().contains(geometry(parts[i])));
            // Starting at i + 1 compares each pair once and no control with itself.
            for (qsizetype j = i + 1; j < parts.size(); ++j) {
                QVERIFY2(!geometry(parts[i]).intersects(geometry(parts[j])),
                         qPrintable(QStringLiteral("%1 and %2").arg(parts[i]).arg(parts[j])));
            }
        }
    }

    // The levels the box takes, from the level table.
    void levelBoxSaysTheLevelsThereAre() {
        RecordFixture fixture;
        auto page = OpenPage(*fixture.record);
        // Built from the constants of the level table, so the label must follow if the levels
        // change.
        QCOMPARE(
            qobject_cast<QLabel*>(page->GetDlgItem(IDC_RECORD_LEVEL_LABEL))->text(),
            QStringLiteral("レベル（%1〜%2）:").arg(kFirstPracticeLevel).arg(kLastPracticeLevel));
    }

    // The chart at its natural size: counts on whole-number ticks only, never a number twice
    // or a fraction; days named "12/16", each whole, however many days there are.
    void chartReadsAtAGlance_data() {
        // How many days in a row have attempts, and the largest number on one of them. The pairs
        // run from a single problem to more days than can all be named.
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("mostADay");
        QTest::newRow("one day, one problem") << 1 << 1;
        QTest::newRow("a week, two a day at most") << 7 << 2;
        QTest::newRow("a week, three a day at most") << 7 << 3;
        QTest::newRow("thirty days, seven a day at most") << 30 << 7;
        QTest::newRow("thirty-one days, forty a day at most") << 31 << 40;
    }

    void chartReadsAtAGlance() {
        QFETCH(int, days);
        QFETCH(int, mostADay);
        RecordFixture fixture;
        for (int day = 0; day < days; ++day) {
            // Between 1 and mostADay problems, uneven but the same in each run. With 7 at most,
            // day 1 gives 7919 % 7 = 2 and so 3 problems. No day is left empty, so there is one
            // bar for each.
            const int problems = 1 + (day * 7919) % mostADay;
            // The middle day gets exactly mostADay, so the highest count is known whatever the
            // others come to.
            for (int i = 0; i < (day == days / 2 ? mostADay : problems); ++i) {
                fixture.record->Record(
                    Attempt("はると", kMorningMs + day * kDayMs + i * 60'000,
                            i % 2 ? PracticeVerdict::Right : PracticeVerdict::CarryHint));
            }
        }
        auto page = OpenPage(*fixture.record);
        // The labels are placed when the chart is laid out in a window, so the window has to be on
        // the screen before they are judged.
        QVERIFY(QTest::qWaitForWindowExposed(page->GetSafeHwnd()));
        QChart* chart = ChartOf(*page);
        QCOMPARE(Bars(*page).size(), days);
        // The part before the colon is the day alone, without the counts.
        QCOMPARE(Bars(*page).front().section(u':', 0, 0), QStringLiteral("12/16"));

        const auto* counts = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).front());
        QVERIFY(counts);
        // With dynamic ticks the marks stand at whole steps from the anchor, here 0, instead of
        // dividing the range into a set number of parts. That is what keeps them on whole numbers.
        QCOMPARE(counts->tickType(), QValueAxis::TicksDynamic);
        QCOMPARE(counts->tickAnchor(), 0.0);
        QCOMPARE(counts->min(), 0.0);
        const double step = counts->tickInterval();
        // A step below 1 or with a fraction would print the same whole number twice, or a number
        // that no count can have.
        QVERIFY2(step >= 1 && step == std::floor(step), qPrintable(QString::number(step)));
        QVERIFY(counts->max() >= mostADay);
        // The top of the axis is itself a tick: a top of 8 passes with a step of 2, but not with a
        // step of 3.
        QCOMPARE(std::fmod(counts->max(), step), 0.0);
        // At most five steps, so forty problems need a step of 8 or more.
        QVERIFY(counts->max() / step <= 5);
        QCOMPARE(counts->labelFormat(), QStringLiteral("%d"));

        // The days named show whole, as the chart draws them; the first day and at least one
        // in every eight more are named.
        auto* names = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).front());
        QVERIFY(names);
        // Lets the pending layout and drawing finish, so that the scene holds the labels as they
        // will be seen.
        QApplication::processEvents();
        const QStringList labels = names->categoriesLabels();
        QCOMPARE(labels.front(), QStringLiteral("12/16"));
        // Rounds up: 31 days need (31 + 7) / 8 = 4 names, 7 days need 1.
        QVERIFY2(labels.size() >= (days + 7) / 8, qPrintable(labels.join(u' ')));
        QStringList shown;
        for (const QGraphicsItem* item : chart->scene()->items()) {
            const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            // Keeps the texts that are visible and belong to another item in the scene; a text
            // standing alone there is passed over.
            if (text && text->isVisible() && text->parentItem() != nullptr) {
                shown << text->toPlainText();
            }
        }
        for (const QString& text : shown) {
            // Either form of the ellipsis would mean that a label was cut short.
            QVERIFY2(!text.contains(u'…') && !text.contains(QStringLiteral("...")),
                     qPrintable(text));
        }
        // The last category is left out of this comparison, so a chart of one day is judged by the
        // checks above alone.
        for (const QString& label : labels.mid(0, labels.size() - 1)) {
            QVERIFY2(shown.contains(label), qPrintable(label + u' ' + shown.join(u' ')));
            // Month and day without leading zeros, such as "12/16" or, past the turn of the year,
            // "1/3".
            QVERIFY2(QRegularExpression(QStringLiteral("^1?[0-9]/[0-9]+$")).match(label).hasMatch(),
                     qPrintable(label));
        }
    }

    // The file offered says whose record it holds, from which machine, of which day, so that
    // files from several machines side by side on a stick do not replace one another.
    void exportOffersANameThatSaysWhatItHolds_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("who");
        QTest::newRow("everyone") << IDC_RECORD_CSV_ALL << QStringLiteral("ぜんいん");
        QTest::newRow("one child") << IDC_RECORD_CSV_CHILD << QStringLiteral("ゆい");
    }

    void exportOffersANameThatSaysWhatItHolds() {
        QFETCH(int, button);
        QFETCH(QString, who);
        const QString host = QSysInfo::machineHostName();
        // With other characters in the host name the offered name would differ from the one built
        // below, so the comparison would not hold.
        if (host.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")))) {
            QSKIP("the host name is made safe for a file name; the core's test covers that");
        }
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        // For the export of one child. The other row shows that a selected child does not get into
        // the name for everyone.
        SelectChild(*page, QStringLiteral("ゆい"));
        QString offered;
        const FileDialogHook previous = SetFileDialogHook([&](QFileDialog& dialog) {
            // Reads the name and then rejects the dialog, so no file is written.
            offered = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            static_cast<QDialog&>(dialog).reject();
        });
        Press(*page, button);
        SetFileDialogHook(previous);
        // Machine, then whose record, then the day. A machine without a host name is given as "_",
        // so that the parts keep their places.
        QCOMPARE(offered, QStringLiteral("plumora-%1-%2-%3.csv")
                              .arg(host.isEmpty() ? QStringLiteral("_") : host, who,
                                   QDate::currentDate().toString(Qt::ISODate)));
    }

    // A record in a folder the teacher may not write to is read as it is: the page shows it and
    // writes it out; a change or an import is refused at once, before the gate.
    void recordThatCannotBeWrittenIsShownAndExported() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data"));
        {
            // Written and closed inside the block, while the folder can still be written to.
            SqlPracticeRecord record(folder);
            FillClass(record);
        }
        // The temporary directory starts out closed to other users; they need to pass through it
        // to reach the folder.
        QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        // The folder can be read and entered but not written to. The result is checked, as
        // otherwise the record would open for writing and the test would prove nothing.
        QVERIFY(chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        std::unique_ptr<SqlPracticeRecord> record;
        {
            // Root is not bound by these permissions, so the opening is done as an ordinary user,
            // and only the opening.
            AsOrdinaryUser teacher;
            record = std::make_unique<SqlPracticeRecord>(folder);
        }
        // Needed for the clean-up of the temporary directory. The check that follows shows that
        // the record keeps the state it was opened in.
        chmod(QFile::encodeName(folder).constData(), 0755);
        QCOMPARE(record->StartState(), SqlPracticeRecord::Start::ReadOnly);
        auto page = OpenPage(*record);
        QCOMPARE(ListedChildren(*page), (QStringList{"はると", "ゆい"}));
        SelectChild(*page, QStringLiteral("はると"));
        QCOMPARE(Bars(*page), (QStringList{"12/16: 1/3", "12/17: 0/1"}));

        // Beside the record's folder, not inside it, so that a record that cannot be written is no
        // hindrance to exporting.
        const QString csv = dir.filePath(QStringLiteral("class.csv"));
        {
            FileChooser files(csv);
            Press(*page, IDC_RECORD_CSV_ALL);
        }
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // One line more than the six attempts, each ended by a carriage return and a line feed.
        QCOMPARE(written.readAll().count("\r\n"), 7);

        const QString parents = dir.filePath(QStringLiteral("parents.pdf"));
        {
            ModalDriver comment;
            // OK with nothing typed: the line for the parents may be left out.
            comment.Then(ModalDriver::Press(IDOK));
            FileChooser files(parents);
            Press(*page, IDC_RECORD_PARENT_PAGE);
            // The box for the line was the only dialog, so reading a protected record asks no gate
            // question either.
            QCOMPARE(comment.Answered(), 1);
        }
        QVERIFY(
            Squeezed(PdfTextAsDrawn(parents)).contains(QStringLiteral("はるとさんの時計の練習")));

        // With a child selected and a valid level typed, none of the buttons has another reason to
        // refuse, so the message must come from the record being read-only.
        page->SetDlgItemText(IDC_RECORD_LEVEL, "5");
        for (const int button : {IDC_RECORD_IMPORT, IDC_RECORD_CLASS_LIST, IDC_RECORD_SET_LEVEL,
                                 IDC_RECORD_DELETE, IDC_RECORD_RENAME, IDC_RECORD_MERGE}) {
            // A new recorder and driver for each button, so the counts below belong to that press
            // alone.
            MessageBoxRecorder boxes;
            ModalDriver gate;
            Press(*page, button);
            QCOMPARE(boxes.Texts(),
                     QStringList{QStringLiteral(
                         "練習の記録に書き込めないため、変更や読み込みはできません。")});
            QCOMPARE(gate.Answered(), 0);
        }
        // Still the same two children after all six presses.
        QCOMPARE(ListedChildren(*page), (QStringList{"はると", "ゆい"}));
    }

    // A screen reader names the page's lists and chart by what they hold.
    void screenReaderNamesThePageParts_data() {
        // The names are written out here, as these parts are asked directly for what a screen
        // reader would be told.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("children") << IDC_RECORD_CHILDREN << QStringLiteral("子どもごとの記録");
        QTest::newRow("skills") << IDC_RECORD_SKILLS
                                << QStringLiteral("選んだ子の、問題の種類ごとの記録");
        QTest::newRow("chart") << IDC_RECORD_CHART
                               << QStringLiteral("日ごとの正解と不正解のグラフ");
        QTest::newRow("level") << IDC_RECORD_LEVEL << QStringLiteral("新しいレベル");
    }

    void screenReaderNamesThePageParts() {
        QFETCH(int, id);
        QFETCH(QString, name);
        RecordFixture fixture;
        auto page = OpenPage(*fixture.record);
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(page->GetDlgItem(id));
        // A control without an accessible interface has no name to ask for, so the test stops
        // before using it.
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }
};

// Makes main with a QApplication for the widgets. The moc output follows because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_MAIN(RecordPageTest)
#include "tst_record_page.moc"
