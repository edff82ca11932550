/*
 * Checks the teacher's class view against a practice record written to a real temporary file. Each
 * test builds the same small class, opens the view over it and works its widgets with mouse and
 * key events, then reads back cell texts, colours, the list of mistakes and the chart's totals.
 * The expected figures all follow from the attempts the fixture records, so a change to those
 * attempts changes numbers in several tests at once. The grid judges recent answers only, while
 * the trend chart counts older ones too, and one attempt a week old is there to tell the two
 * apart.
 */
#include "core/WeekTally.h"
#include "platform/CBarChartCtrl.h"
#include "platform/CListCtrl.h"
#include "res/resource.h"
#include "support/ModalDriver.h"
#include "support/RecordFixture.h"
#include "teacher/ClassViewDlg.h"
#include "teacher/ClassroomDay.h"
#include "teacher/RecordDlg.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <ctime>
#include <memory>
#include <optional>

namespace {

constexpr std::int64_t kHourMs = 3'600'000;
// Column 0 holds the names, so the kinds of problem start at 1. The order of the columns matters
// to the trend test as well, where one step down the list of kinds is expected to reach the kind
// in column 1.
constexpr int kFindEndColumn = 1;
constexpr int kReadClockColumn = 4;
const QString kClassRow = QStringLiteral("クラス全体");

// The class list's order (ゆい, はると, あおい), not the names'. In the last day: ゆい nine
// right of ten finding the end, and a week ago one wrong, too long ago to count among her latest
// ten; はると one right and three wrong (carry twice, minutes once) finding the end, and one
// wrong and one right reading the clock; あおい nothing yet.
struct ClassRecord {
    RecordFixture fixture;
    // Read once, so that every attempt is placed from the same instant and their order cannot
    // shift while the record is being filled.
    std::int64_t nowMs = QDateTime::currentMSecsSinceEpoch();

    ClassRecord() {
        const QString list = fixture.folder.filePath(QStringLiteral("class.txt"));
        QFile file(list);
        file.open(QIODevice::WriteOnly);
        file.write("ゆい\nはると\nあおい\n");
        // Closed before the import, so that the names are written out of the buffer when the
        // record reads the file by its path.
        file.close();
        PracticeRecord& record = *fixture.record;
        record.ImportClassListFile(list.toStdString());
        // Eleven answers of one kind for this child, this one the oldest: the grid's latest ten
        // leave it out and show 90%, but the trend still counts it.
        record.Record(Attempt("ゆい", nowMs - 7 * 24 * kHourMs, PracticeVerdict::CarryHint));
        for (int i = 0; i < 10; ++i) {
            // Runs from 20 hours ago up to 11 hours ago, oldest first. The one wrong answer, at i
            // = 4, is 16 hours old and leaves nine right of ten.
            record.Record(Attempt("ゆい", nowMs - (20 - i) * kHourMs,
                                  i == 4 ? PracticeVerdict::HoursHint : PracticeVerdict::Right));
        }
        // Oldest first: one right of four gives the 25% the grid test expects, and the two carry
        // mistakes make that hint the most frequent.
        const PracticeVerdict harutoEnds[] = {PracticeVerdict::CarryHint, PracticeVerdict::Right,
                                              PracticeVerdict::MinutesHint,
                                              PracticeVerdict::CarryHint};
        for (int i = 0; i < 4; ++i) {
            record.Record(Attempt("はると", nowMs - (10 - i) * kHourMs, harutoEnds[i]));
        }
        // Only two answers of this kind, few enough that the grid shows them as the fraction 1/2
        // where four answers already show as a percentage.
        record.Record(Attempt("はると", nowMs - 5 * kHourMs, PracticeVerdict::SwappedHandsHint,
                              PracticeSkill::ReadClock));
        record.Record(Attempt("はると", nowMs - 4 * kHourMs, PracticeVerdict::Right,
                              PracticeSkill::ReadClock));
    }
};

// The view is given the record by reference, so each test declares its ClassRecord before the
// view; locals are destroyed in reverse order, and the record then outlives the view.
std::unique_ptr<CClassViewDlg> OpenView(PracticeRecord& record) {
    auto view = std::make_unique<CClassViewDlg>(record);
    view->Create();
    return view;
}

QTreeWidget* GridOf(const CDialogEx& view) {
    return qobject_cast<QTreeWidget*>(view.GetDlgItem(IDC_CLASS_GRID));
}

// Rows are counted as the grid shows them now, so after a sort the same number can mean another
// child. Tests that sort go by name instead.
QStringList Row(const CDialogEx& view, int row) {
    QStringList cells;
    const QTreeWidgetItem* item = GridOf(view)->topLevelItem(row);
    for (int column = 0; column < GridOf(view)->columnCount(); ++column) {
        cells << item->text(column);
    }
    return cells;
}

// Includes the class's own row, which is how the tests see where that row ends up after a sort.
QStringList Names(const CDialogEx& view) {
    QStringList names;
    for (int row = 0; row < GridOf(view)->topLevelItemCount(); ++row) {
        names << GridOf(view)->topLevelItem(row)->text(0);
    }
    return names;
}

// Looked up afresh on each call because sorting moves the rows; -1 when no row has the name.
int RowOf(const CDialogEx& view, const QString& name) {
    return static_cast<int>(Names(view).indexOf(name));
}

// Clicks the cell of `name`'s row in `column`, as the teacher does.
void ClickCell(const CDialogEx& view, const QString& name, int column) {
    QTreeWidget* grid = GridOf(view);
    const int row = RowOf(view, name);
    QVERIFY(row >= 0);
    // visualRect answers in the viewport's coordinates, so the row has to be scrolled into sight
    // first, or the click could land outside the viewport and select nothing.
    grid->scrollToItem(grid->topLevelItem(row));
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

QString Mistakes(const CDialogEx& view) {
    return qobject_cast<QPlainTextEdit*>(view.GetDlgItem(IDC_CLASS_MISTAKES))->toPlainText();
}

QString TrendLabel(const CDialogEx& view) {
    return qobject_cast<QLabel*>(view.GetDlgItem(IDC_CLASS_TREND_LABEL))->text();
}

// The chart's weeks, and its right and wrong over them all as "right/wrong".
QString Totals(CDialogEx& view, QStringList* weeks = nullptr) {
    CBarChartCtrl chart;
    chart.SubclassDlgItem(IDC_CLASS_TREND_CHART, &view);
    int right = 0;
    int wrong = 0;
    // Series 0 is the right answers and series 1 the wrong. Summing over every week keeps the
    // result the same whichever day the test runs: attempts up to 20 hours old may fall on both
    // sides of a week's start, but their sum does not change.
    for (int week = 0; week < chart.GetCategoryCount(); ++week) {
        if (weeks) {
            *weeks << QString::fromUtf8(chart.GetCategory(week).GetString());
        }
        right += chart.GetValue(0, week);
        wrong += chart.GetValue(1, week);
    }
    return QStringLiteral("%1/%2").arg(right).arg(wrong);
}

// Goes through the same week functions as the program, so the chart's last label is compared with
// the current week rather than with a fixed date.
QString ThisWeekText() {
    return QString::fromStdString(WeekText(WeekStartDay(Today())));
}

}  // namespace

// The class at a glance over a real record file, worked through its own widgets.
class ClassViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Weeks are the classroom's: Japan's, whatever the machine running the test says.
        qputenv("TZ", "JST-9");
        // qputenv changes only the environment; the C library takes up the new zone here. In this
        // notation the sign counts westward, so JST-9 is nine hours ahead of UTC.
        tzset();
    }

    void gridShowsEachChildInClassOrderAndTheClassUnderThem() {
        ClassRecord record;
        auto view = OpenView(*record.fixture.record);
        QCOMPARE(Names(*view), (QStringList{QStringLiteral("ゆい"), QStringLiteral("はると"),
                                            QStringLiteral("あおい"), kClassRow}));
        QCOMPARE(GridOf(*view)->columnCount(), 1 + kPracticeSkillCount);
        QCOMPARE(GridOf(*view)->headerItem()->text(kReadClockColumn),
                 QStringLiteral("時計を\n読む"));
        // The name and the first four kinds: 9 of 10 is 90%, and a kind with no answers shows a
        // dash rather than 0%.
        QCOMPARE(Row(*view, 0).mid(0, 5),
                 (QStringList{QStringLiteral("ゆい"), "90%", "—", "—", "—"}));
        QCOMPARE(Row(*view, 1).mid(0, 5),
                 (QStringList{QStringLiteral("はると"), "25%", "—", "—", "1/2"}));
        // A child with no attempts at all still has a row, with a dash under every kind.
        QCOMPARE(Row(*view, 2).mid(1), QStringList(kPracticeSkillCount, QStringLiteral("—")));
        // The class: 10 of 14 finding the end, 1 of 2 reading.
        QCOMPARE(Row(*view, 3).mid(0, 5), (QStringList{kClassRow, "71%", "—", "—", "1/2"}));

        // Each standing its own colour, and none where there are no answers.
        CListCtrl grid;
        grid.SubclassDlgItem(IDC_CLASS_GRID, view.get());
        // One cell for each standing: 90% is over the legend's 85%, 25% is under its 60%, the
        // class's 71% lies between, and 1/2 is too few answers to judge.
        const std::optional<COLORREF> strong = grid.GetItemBkColor(0, kFindEndColumn);
        const std::optional<COLORREF> weak = grid.GetItemBkColor(1, kFindEndColumn);
        const std::optional<COLORREF> working = grid.GetItemBkColor(3, kFindEndColumn);
        const std::optional<COLORREF> unjudged = grid.GetItemBkColor(1, kReadClockColumn);
        QVERIFY(strong && weak && working && unjudged);
        // A set drops duplicates, so a size of 4 means that no two standings share a colour.
        QCOMPARE(QSet<COLORREF>({*strong, *weak, *working, *unjudged}).size(), 4);
        QCOMPARE(grid.GetItemBkColor(2, kFindEndColumn), std::nullopt);
        const QString legend = qobject_cast<QLabel*>(view->GetDlgItem(IDC_CLASS_LEGEND))->text();
        QVERIFY2(legend.contains(QStringLiteral("60%未満")) &&
                     legend.contains(QStringLiteral("85%以上")),
                 qPrintable(legend));
    }

    void selectingACellListsItsMistakes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("mistakes");

        QTest::newRow("a child's mistakes, most frequent first")
            << QStringLiteral("はると") << kFindEndColumn
            << QStringLiteral(
                   "「はると」の「終わりの時刻を求める」、最近4問のうち間違い 3問:\n"
                   "60分でくり上げわすれ: 2回\n分のまちがい（時は正しい）: 1回");
        // The children's latest answers together: 10 + 4 = 14, of them 1 + 3 = 4 wrong. The carry
        // mistake stays at 2, since the week-old one is not counted here either, and the two kinds
        // of mistake with one each come hours before minutes.
        QTest::newRow("the class's mistakes")
            << kClassRow << kFindEndColumn
            << QStringLiteral(
                   "クラス全体の「終わりの時刻を求める」、最近14問のうち間違い 4問:\n"
                   "60分でくり上げわすれ: 2回\n時（時間）のまちがい（分は正しい）: 1回\n"
                   "分のまちがい（時は正しい）: 1回");
        QTest::newRow("a mistake too long ago to count")
            << QStringLiteral("ゆい") << kFindEndColumn
            << QStringLiteral(
                   "「ゆい」の「終わりの時刻を求める」、最近10問のうち間違い 1問:\n"
                   "時（時間）のまちがい（分は正しい）: 1回");
        QTest::newRow("a kind not answered yet")
            << QStringLiteral("あおい") << kReadClockColumn
            << QStringLiteral("「あおい」の「時計を読む」は、まだ答えがありません。");
        QTest::newRow("the names' column names no kind")
            << QStringLiteral("ゆい") << 0
            << QStringLiteral("問題の種類の列のセルを選ぶと、ここにその間違いが出ます。");
    }

    void selectingACellListsItsMistakes() {
        QFETCH(QString, name);
        QFETCH(int, column);
        QFETCH(QString, mistakes);

        ClassRecord record;
        auto view = OpenView(*record.fixture.record);
        // Another cell is selected first, so the text checked below has to come from the second
        // click and not from what the view showed when it opened.
        ClickCell(*view, QStringLiteral("あおい"), kFindEndColumn);
        ClickCell(*view, name, column);
        QCOMPARE(Mistakes(*view), mistakes);
    }

    // Lowest first finds who needs help; the class stays under the children either way.
    void sortingKeepsTheClassRowLast() {
        ClassRecord record;
        auto view = OpenView(*record.fixture.record);
        QHeaderView* header = GridOf(*view)->header();
        // The middle of the heading, away from its edges, where a press would take hold of the
        // column's width instead of sorting.
        const QPoint heading(header->sectionViewportPosition(kFindEndColumn) +
                                 header->sectionSize(kFindEndColumn) / 2,
                             header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, heading);
        // The first click sorts upward, 25% before 90%. The child without answers comes after both
        // here and also after the second click, so having none is not treated as the lowest score.
        QCOMPARE(Names(*view), (QStringList{QStringLiteral("はると"), QStringLiteral("ゆい"),
                                            QStringLiteral("あおい"), kClassRow}));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, heading);
        QCOMPARE(Names(*view), (QStringList{QStringLiteral("ゆい"), QStringLiteral("はると"),
                                            QStringLiteral("あおい"), kClassRow}));
        // The class's cell, sorted with the children, still names the class.
        ClickCell(*view, kClassRow, kFindEndColumn);
        QVERIFY(Mistakes(*view).startsWith(kClassRow));
    }

    void trendFollowsTheSelectedRowAndKind() {
        ClassRecord record;
        auto view = OpenView(*record.fixture.record);
        QStringList weeks;
        // Before anything is selected the chart covers the whole class and every kind: 9 + 1 + 1 =
        // 11 right, and 2 + 3 + 1 = 6 wrong with the week-old mistake among them.
        QCOMPARE(Totals(*view, &weeks), QStringLiteral("11/6"));
        QCOMPARE(weeks.size(), kTrendWeeks);
        QCOMPARE(weeks.back(), ThisWeekText());
        QCOMPARE(TrendLabel(*view),
                 QStringLiteral("週ごとの正解と不正解（12週間）: クラス全体、すべての種類"));

        // The cell clicked is in the reading column, yet the label still says all kinds: a click
        // in the grid chooses whose answers are charted, and the list below it chooses the kind.
        ClickCell(*view, QStringLiteral("はると"), kReadClockColumn);
        QCOMPARE(TrendLabel(*view),
                 QStringLiteral("週ごとの正解と不正解（12週間）: 「はると」、すべての種類"));
        // Both of this child's kinds together: 1 + 1 right, 3 + 1 wrong.
        QCOMPARE(Totals(*view), QStringLiteral("2/4"));

        // The kind chosen from the list as the teacher does, with the keyboard.
        auto* kinds = qobject_cast<QComboBox*>(view->GetDlgItem(IDC_CLASS_TREND_SKILL));
        QCOMPARE(kinds->count(), 1 + kPracticeSkillCount);
        QCOMPARE(kinds->itemText(0), QStringLiteral("すべての種類"));
        kinds->setFocus();
        QTest::keyClick(kinds, Qt::Key_Down);
        QCOMPARE(TrendLabel(*view), QStringLiteral("週ごとの正解と不正解（12週間）: 「はると」、"
                                                   "終わりの時刻を求める"));
        QCOMPARE(Totals(*view), QStringLiteral("1/3"));

        // The class again, of the same kind: ゆい's old mistake is in its week.
        ClickCell(*view, kClassRow, kFindEndColumn);
        QVERIFY(TrendLabel(*view).endsWith(QStringLiteral("クラス全体、終わりの時刻を求める")));
        // 9 + 1 = 10 right and 2 + 3 = 5 wrong, one wrong more than the 4 the list of mistakes
        // gives for the same cell, because the chart reaches back past the latest ten.
        QCOMPARE(Totals(*view), QStringLiteral("10/5"));
    }

    // The record page's button opens the class view, which reads alone: no grown-up's gate.
    void recordPageOpensTheClassView() {
        ClassRecord record;
        auto page = std::make_unique<CRecordDlg>(*record.fixture.record, 7);
        page->Create();
        QStringList opened;
        ModalDriver driver;
        // Set up before the button is clicked, since the window is answered while that click is
        // still being handled. Had some other window come first, its title would be the one noted
        // and the comparison below would fail.
        driver.Then([&opened](DialogWindow& window) {
            opened << window.windowTitle();
            qobject_cast<QPushButton*>(window.Control(IDOK))->click();
        });
        qobject_cast<QPushButton*>(page->GetDlgItem(IDC_RECORD_CLASS_VIEW))->click();
        QCOMPARE(opened, QStringList{QStringLiteral("クラス全体の記録")});
    }
};

QTEST_MAIN(ClassViewTest)
#include "tst_class_view.moc"
