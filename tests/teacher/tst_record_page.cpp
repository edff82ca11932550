#include "core/GrownUpQuestion.h"
#include "teacher/RecordDlg.h"
#include "platform/CFileDialog.h"
#include "platform/ControlText.h"
#include "platform/DialogWindow.h"
#include "res/resource.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"
#include "support/RecordFixture.h"

#include <QAccessible>
#include <QBarCategoryAxis>
#include <QChartView>
#include <QFile>
#include <QFileDialog>
#include <QObject>
#include <QPushButton>
#include <QBarSet>
#include <QLineEdit>
#include <QStackedBarSeries>
#include <QTest>
#include <QTreeWidget>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kGateSeed = 7;

const QString kChooseChild = QStringLiteral("先に、上の一覧から子どもを選んでください。");
const QString kLevelRange = QStringLiteral("レベルは 1 から 8 までの数字で入力してください。");

using Rows = QList<QStringList>;

// はると: three problems finding the end on the first day (right, carry, carry), one finding
// the start on the next (borrow); ゆい: one wrong on the next day. Both at level 3 and 2.
void FillClass(PracticeRecord& record) {
    record.AddChild("はると");
    record.AddChild("ゆい");
    record.Record(Attempt("はると", kMorningMs, PracticeVerdict::Right));
    record.Record(Attempt("はると", kMorningMs + 60'000, PracticeVerdict::CarryHint));
    record.Record(Attempt("はると", kMorningMs + 120'000, PracticeVerdict::MinutesHint));
    record.Record(Attempt("はると", kMorningMs + 180'000, PracticeVerdict::CarryHint));
    record.Record(Attempt("はると", kMorningMs + kDayMs, PracticeVerdict::BorrowHint,
                          PracticeSkill::FindStart));
    record.Record(Attempt("ゆい", kMorningMs + kDayMs, PracticeVerdict::HandsHint));
    record.SetLevel("はると", 3);
    record.SetLevel("ゆい", 2);
}

std::unique_ptr<CRecordDlg> OpenPage(PracticeRecord& record) {
    auto page = std::make_unique<CRecordDlg>(record, kGateSeed);
    page->Create();
    return page;
}

QTreeWidget* List(const CDialogEx& page, int id) {
    return qobject_cast<QTreeWidget*>(page.GetDlgItem(id));
}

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
    QTreeWidget* list = List(page, IDC_RECORD_CHILDREN);
    const QList<QTreeWidgetItem*> found = list->findItems(child, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
}

void Press(const CDialogEx& page, int id) {
    qobject_cast<QPushButton*>(page.GetDlgItem(id))->click();
}

// The chart's bars as "day: right/wrong".
QStringList Bars(const CDialogEx& page) {
    const QChart* chart = qobject_cast<QChartView*>(page.GetDlgItem(IDC_RECORD_CHART))->chart();
    QStringList bars;
    if (chart->series().isEmpty()) {
        return bars;
    }
    const auto* series = qobject_cast<const QStackedBarSeries*>(chart->series().front());
    const QBarSet* right = series->barSets().at(0);
    const QBarSet* wrong = series->barSets().at(1);
    const auto* days = qobject_cast<const QBarCategoryAxis*>(chart->axes(Qt::Horizontal).front());
    for (int i = 0; i < right->count(); ++i) {
        bars << QStringLiteral("%1: %2/%3").arg(days->at(i)).arg(right->at(i)).arg(wrong->at(i));
    }
    return bars;
}

// The gate's questions as the page deals them.
int GateAnswer(int nth) {
    GrownUpQuestions questions(kGateSeed);
    GrownUpQuestion question;
    for (int i = 0; i <= nth; ++i) {
        question = questions.Next();
    }
    return question.Answer();
}

ModalDriver::Action AnswerGate(int answer) {
    return ModalDriver::TypeAndPress(IDC_GATE_ANSWER, QString::number(answer), IDOK);
}

// Chooses `path` in every file dialog while it lives.
class FileChooser {
public:
    explicit FileChooser(QString path)
        : m_previous(SetFileDialogHook([this, path](QFileDialog& dialog) {
              ++m_opened;
              dialog.selectFile(path);
              static_cast<QDialog&>(dialog).accept();
          })) {}
    ~FileChooser() { SetFileDialogHook(m_previous); }
    int Opened() const { return m_opened; }

private:
    FileDialogHook m_previous;
    int m_opened = 0;
};

}  // namespace

class RecordPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Days are the classroom's: Japan's, whatever the machine running the test says.
        qputenv("TZ", "JST-9");
        tzset();
    }

    // One row per child: problems, right, the share right lately, the level the record keeps
    // and the local day of the latest problem.
    void childrenRowsSummarizeEachChild() {
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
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
        QTest::newRow("no child selected")
            << QString() << Rows{} << QStringList{"2026-12-16: 1/3", "2026-12-17: 0/2"};
        QTest::newRow("はると")
            << QStringLiteral("はると")
            << Rows{{"終わりの時刻を求める", "4", "1",
                     "60分でくり上げわすれ: 2回、分のまちがい（時は正しい）: 1回"},
                    {"始まりの時刻を求める", "1", "0",
                     "1時間を60分にするくり下がりのまちがい: 1回"}}
            << QStringList{"2026-12-16: 1/3", "2026-12-17: 0/1"};
        QTest::newRow("ゆい") << QStringLiteral("ゆい")
                              << Rows{{"終わりの時刻を求める", "1", "0", "時も分もまちがい: 1回"}}
                              << QStringList{"2026-12-17: 0/1"};
    }

    void selectedChildShowsSkillsAndDays() {
        QFETCH(QString, child);
        QFETCH(Rows, skills);
        QFETCH(QStringList, bars);
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        if (!child.isEmpty()) {
            SelectChild(*page, child);
        }
        QCOMPARE(RowsOf(*page, IDC_RECORD_SKILLS), skills);
        QCOMPARE(Bars(*page), bars);
    }

    // What needs a child says so while none is selected, and opens nothing.
    void actionsForOneChildAskForOne_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("CSV of the child") << IDC_RECORD_CSV_CHILD;
        QTest::newRow("PDF of the child") << IDC_RECORD_PDF_CHILD;
        QTest::newRow("set the level") << IDC_RECORD_SET_LEVEL;
        QTest::newRow("delete the child") << IDC_RECORD_DELETE;
    }

    void actionsForOneChildAskForOne() {
        QFETCH(int, button);
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        MessageBoxRecorder boxes;
        ModalDriver gate;
        FileChooser files(fixture.folder.filePath(QStringLiteral("never.csv")));
        Press(*page, button);
        QCOMPARE(boxes.Texts(), QStringList{kChooseChild});
        QCOMPARE(gate.Answered(), 0);
        QCOMPARE(files.Opened(), 0);
    }

    // Each change waits behind the gate: a wrong answer is told and a new question asked, a
    // cancelled gate changes nothing, the right answer lets the change through.
    void gateGuardsTheLevel_data() {
        QTest::addColumn<QList<int>>("answers");  // -1 cancels
        QTest::addColumn<QString>("levelAfter");
        QTest::addColumn<QString>("gateMessage");
        QTest::newRow("right at once") << QList<int>{GateAnswer(0)} << "5" << QString();
        QTest::newRow("cancelled") << QList<int>{-1} << "3" << QString();
        QTest::newRow("wrong, then the new question's answer")
            << QList<int>{GateAnswer(0) + 1, GateAnswer(1)} << "5"
            << QStringLiteral("答えが違います。新しい問題にお答えください。");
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
        gate.Then([&](DialogWindow& window) {
            for (int answer : answers) {
                if (answer < 0) {
                    qobject_cast<QPushButton*>(window.Control(IDCANCEL))->click();
                    return;
                }
                qobject_cast<QLineEdit*>(window.Control(IDC_GATE_ANSWER))
                    ->setText(QString::number(answer));
                qobject_cast<QPushButton*>(window.Control(IDOK))->click();
                if (window.isVisible()) {
                    messageShown =
                        QString::fromStdString(ControlText(window.Control(IDC_GATE_MESSAGE)));
                }
            }
        });
        Press(*page, IDC_RECORD_SET_LEVEL);
        QVERIFY(gate.AllAnswered());
        QCOMPARE(messageShown, gateMessage);
        QCOMPARE(RowsOf(*page, IDC_RECORD_CHILDREN).front().at(4), levelAfter);
        QCOMPARE(QString::number(fixture.Reopen()->Level("はると")), levelAfter);
    }

    // A level the lesson does not have is refused before any gate opens.
    void levelOutsideTheLevelsIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("0") << QStringLiteral("0");
        QTest::newRow("9, past the last") << QStringLiteral("9");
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
        QCOMPARE(boxes.Texts(), QStringList{kLevelRange});
        QCOMPARE(gate.Answered(), 0);
        QCOMPARE(fixture.record->Level("ゆい"), 2);
    }

    // Deleting asks, after the gate, with the child's name and count; only yes deletes.
    void deletingNamesTheChildAndTheCount_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("childrenAfter");
        const QString question = QStringLiteral(
            "「はると」の記録 5問をすべて消します。元に戻すことはできません。よろしいですか？");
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
        recorder.SetBeforeClose([yes](QMessageBox& box) {
            if (yes && box.button(QMessageBox::Yes)) {
                box.button(QMessageBox::Yes)->click();
            }
        });
        ModalDriver gate;
        gate.Then(AnswerGate(GateAnswer(0)));
        Press(*page, IDC_RECORD_DELETE);
        QCOMPARE(recorder.Texts(), boxes);
        QStringList listed;
        for (const QStringList& row : RowsOf(*page, IDC_RECORD_CHILDREN)) {
            listed << row.front();
        }
        QCOMPARE(listed, childrenAfter);
    }

    // A cancelled gate before an import opens no file dialog and takes nothing.
    void cancelledGateImportsNothing() {
        RecordFixture fixture;
        auto page = OpenPage(*fixture.record);
        ModalDriver gate;
        gate.Then(ModalDriver::Press(IDCANCEL));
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
        const QString again =
            QStringLiteral("0件の記録を読み込みました。（すでにある記録は重ねて読み込みません。）");
        QTest::newRow("everyone") << IDC_RECORD_CSV_ALL
                                  << Rows{{"はると", "5", "1", "20%（1/5問）", "3", "2026-12-17"},
                                          {"ゆい", "1", "0", "0%（0/1問）", "3", "2026-12-17"}}
                                  << QStringList{QStringLiteral("6件の記録を読み込みました。"),
                                                 again};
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
            SelectChild(*page, QStringLiteral("ゆい"));
            FileChooser files(csv);
            Press(*page, exportButton);
            QCOMPARE(files.Opened(), 1);
        }
        RecordFixture machineB;
        auto page = OpenPage(*machineB.record);
        MessageBoxRecorder recorder;
        ModalDriver gate;
        gate.Then(AnswerGate(GateAnswer(0)));
        gate.Then(AnswerGate(GateAnswer(1)));
        FileChooser files(csv);
        Press(*page, IDC_RECORD_IMPORT);
        Press(*page, IDC_RECORD_IMPORT);
        QCOMPARE(recorder.Texts(), boxes);
        QCOMPARE(RowsOf(*page, IDC_RECORD_CHILDREN), rowsAfter);
    }

    // A PDF summary for one child or everyone; a place it cannot be written is said.
    void pdfSummaryIsWritten_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("written");
        QTest::newRow("one child") << IDC_RECORD_PDF_CHILD << "child.pdf" << true;
        QTest::newRow("everyone") << IDC_RECORD_PDF_ALL << "class.pdf" << true;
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
        SelectChild(*page, QStringLiteral("はると"));
        const QString path = fixture.folder.filePath(fileName);
        MessageBoxRecorder boxes;
        bool chosen = false;
        const FileDialogHook previous = SetFileDialogHook([&](QFileDialog& dialog) {
            chosen = true;
            // Typed as a path, as a folder that is not there cannot be browsed to.
            dialog.selectFile(path);
            static_cast<QDialog&>(dialog).done(QDialog::Accepted);
        });
        Press(*page, button);
        SetFileDialogHook(previous);
        QVERIFY(chosen);
        QFile pdf(path);
        QCOMPARE(pdf.open(QIODevice::ReadOnly), written);
        if (written) {
            const QByteArray contents = pdf.readAll();
            QVERIFY(contents.startsWith("%PDF-"));
            QVERIFY(contents.contains("/Type /Page"));
            QVERIFY(boxes.Texts().isEmpty());
        } else {
            QCOMPARE(boxes.Texts(),
                     QStringList{QStringLiteral("PDF ファイルを書き込めませんでした。\n%1\n"
                                                "保存先のフォルダーが見つかりません。\n"
                                                "同じ名前のファイルがあった場合は、元のまま"
                                                "残っています。")
                                     .arg(path)});
        }
    }

    // A screen reader names the page's lists and chart by what they hold.
    void screenReaderNamesThePageParts_data() {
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
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }
};

QTEST_MAIN(RecordPageTest)
#include "tst_record_page.moc"
