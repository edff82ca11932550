/*
 * Drives a list control through real mouse clicks and direct calls, then checks the outcome both
 * through the control's own getters and in the QTreeWidget that draws it. Each test builds a fresh
 * Grid, which creates the dialog, attaches the list and adds the columns; rows must follow, since
 * cells are filled by column number. No state passes from one test to the next. The sorting test
 * takes its columns, click counts and expected orders from the data slot before it.
 */
#include "platform/CDialogEx.h"
#include "platform/CListCtrl.h"
#include "res/resource.h"

#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <optional>

namespace {

// The colour test compares these through the list and again as literal QColor components in the
// tree, so a changed value must be changed there too.
constexpr COLORREF kPink = RGB(0xEB, 0x8C, 0x8C);
constexpr COLORREF kGreen = RGB(0xCD, 0xF0, 0xC3);

// A report grid of the class view's template, attached to a list control: the names' column
// and two of numbers, centred.
struct Grid {
    // Declared before the list, so the list is destroyed first, while the dialog still exists.
    std::unique_ptr<CDialogEx> dialog = std::make_unique<CDialogEx>(IDD_CLASS_VIEW);
    CListCtrl list;

    // The dialog is created first because the list attaches to one of its controls. Inserted
    // columns start at 1; column 0 holds the names.
    Grid() {
        dialog->Create();
        list.SubclassDlgItem(IDC_CLASS_GRID, dialog.get());
        list.InsertColumn(1, "読む", LVCFMT_CENTER);
        list.InsertColumn(2, "合わせる", LVCFMT_CENTER);
    }

    // Null if the control were not a QTreeWidget; callers use the result unchecked.
    QTreeWidget* Tree() const { return qobject_cast<QTreeWidget*>(list.GetSafeHwnd()); }

    // A row with a cell per column; a negative share is a cell with no answers.
    int Add(const char* name, double first, double second) {
        // Inserting at the current count appends, so the returned row is the insertion position.
        // It stops identifying the row once a sort has moved it.
        const int row = list.InsertItem(list.GetItemCount(), name);
        int column = 1;
        for (const double share : {first, second}) {
            if (share < 0) {
                list.SetItemText(row, column, "—");
            } else {
                // A share of 0.4 becomes "40%". The text is only for display; the share itself is
                // stored beside it as the sort value.
                list.SetItemText(row, column, QString::number(share * 100).append(u'%').toUtf8());
                list.SetItemSortValue(row, column, share);
            }
            ++column;
        }
        return row;
    }

    QStringList Names() const {
        QStringList names;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            names << QString::fromUtf8(list.GetItemText(row, 0).GetString());
        }
        return names;
    }

    // The section's position is relative to the header's viewport, so the click goes to the
    // viewport, not to the header itself.
    void ClickHeading(int column) const {
        QHeaderView* header = Tree()->header();
        const QPoint middle(
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    }
};

}  // namespace

// The report grid a class view shows: cells chosen one at a time, coloured, sorted by any
// heading with empty cells after the others and a total row under all, whichever way.
class TestReportGrid : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void headingsSortWithTheTotalLast_data();
    void headingsSortWithTheTotalLast();
    void cellsKeepTheirTextsAndColours();
    void aCellIsChosenAlone();
};

void TestReportGrid::headingsSortWithTheTotalLast_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("names");

    const QString total = QStringLiteral("クラス全体");
    // Shares here are 0.2, then 0.8 twice, ゆい having been added before あおい. The total's 0.1 would
    // come first if it were not pinned.
    QTest::newRow("lowest first, ties keep their order, empty last")
        << 1 << 1
        << QStringList{QStringLiteral("はると"), QStringLiteral("ゆい"), QStringLiteral("あおい"),
                       QStringLiteral("めい"), total};
    // The two at 0.8 stay in the order they were added: the second click reverses the values, not
    // the ties.
    QTest::newRow("highest first, empty still last")
        << 1 << 2
        << QStringList{QStringLiteral("ゆい"), QStringLiteral("あおい"), QStringLiteral("はると"),
                       QStringLiteral("めい"), total};
    // 5%, 30% and 100% in that order; compared as texts, "100%" would come first.
    QTest::newRow("another column, numbers as numbers")
        << 2 << 1
        << QStringList{QStringLiteral("めい"), QStringLiteral("ゆい"), QStringLiteral("はると"),
                       QStringLiteral("あおい"), total};
    QTest::newRow("another column, the other way")
        << 2 << 2
        << QStringList{QStringLiteral("はると"), QStringLiteral("ゆい"), QStringLiteral("めい"),
                       QStringLiteral("あおい"), total};
    QTest::newRow("names in Japanese order")
        << 0 << 1
        << QStringList{QStringLiteral("あおい"), QStringLiteral("はると"), QStringLiteral("めい"),
                       QStringLiteral("ゆい"), total};
    QTest::newRow("names the other way")
        << 0 << 2
        << QStringList{QStringLiteral("ゆい"), QStringLiteral("めい"), QStringLiteral("はると"),
                       QStringLiteral("あおい"), total};
}

void TestReportGrid::headingsSortWithTheTotalLast() {
    QFETCH(int, column);
    QFETCH(int, clicks);
    QFETCH(QStringList, names);

    Grid grid;
    // The total first, as nothing but pinning keeps it last.
    const int total = grid.Add("クラス全体", 0.1, 0.5);
    grid.list.SetItemPinnedLast(total);
    grid.Add("ゆい", 0.8, 0.3);
    grid.Add("あおい", 0.8, -1);
    grid.Add("めい", -1, 0.05);
    grid.Add("はると", 0.2, 1.0);
    for (int i = 0; i < clicks; ++i) {
        grid.ClickHeading(column);
    }
    QCOMPARE(grid.Names(), names);
    // Filled again in the same order, it sorts the same way.
    grid.list.SortItems();
    QCOMPARE(grid.Names(), names);
}

void TestReportGrid::cellsKeepTheirTextsAndColours() {
    Grid grid;
    const int row = grid.Add("はると", 0.4, 0.9);
    QVERIFY(grid.list.SetItemBkColor(row, 1, kPink));
    QVERIFY(grid.list.SetItemBkColor(row, 2, kGreen));
    const int total = grid.Add("クラス全体", 0.4, -1);
    grid.list.SetItemPinnedLast(total);

    QCOMPARE(grid.list.GetItemText(row, 1), CString("40%"));
    QCOMPARE(grid.list.GetItemBkColor(row, 1), std::optional(kPink));
    QCOMPARE(grid.list.GetItemBkColor(row, 2), std::optional(kGreen));
    QCOMPARE(grid.list.GetItemBkColor(row, 0), std::nullopt);
    QCOMPARE(grid.list.GetItemText(total, 2), CString("—"));
    // Valid columns are 0 to 2 and valid rows 0 and 1, so both calls must be refused.
    QVERIFY(!grid.list.SetItemBkColor(row, 3, kPink));
    QVERIFY(!grid.list.SetItemBkColor(7, 1, kPink));

    // As the screen shows them: dark text on the colour, numbers centred, the total in bold.
    const QTreeWidgetItem* item = grid.Tree()->topLevelItem(row);
    QCOMPARE(item->background(1).color(), QColor(0xEB, 0x8C, 0x8C));
    QCOMPARE(item->foreground(1).color(), QColor(Qt::black));
    QCOMPARE(Qt::Alignment(item->data(1, Qt::TextAlignmentRole).toInt()), Qt::AlignCenter);
    QCOMPARE(grid.list.GetColumnHeading(2), CString("合わせる"));
    // Column 2 of the total is a cell without a value, and it is bold all the same.
    QVERIFY(grid.Tree()->topLevelItem(total)->font(2).bold());
    QVERIFY(!item->font(1).bold());
}

void TestReportGrid::aCellIsChosenAlone() {
    Grid grid;
    grid.Add("はると", 0.4, 0.9);
    grid.Add("ゆい", 0.8, 0.3);
    QCOMPARE(grid.list.GetSelectionMark(), -1);
    QCOMPARE(grid.list.GetSelectedColumn(), -1);

    QTreeWidget* tree = grid.Tree();
    // Row 1, column 2 is the second child's second number; its rectangle is in viewport
    // coordinates, hence the click there.
    const QRect cell = tree->visualRect(tree->model()->index(1, 2));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(grid.list.GetSelectionMark(), 1);
    QCOMPARE(grid.list.GetSelectedColumn(), 2);
    QCOMPARE(tree->selectedItems().size(), 1);
    // One selected item could still mean a whole row, which would give three indexes; a single
    // index proves that one cell is chosen.
    QCOMPARE(tree->selectionModel()->selectedIndexes().size(), 1);

    // Choosing by call must replace the clicked cell, not add to it.
    grid.list.SetSelectedCell(0, 1);
    QCOMPARE(grid.list.GetSelectionMark(), 0);
    QCOMPARE(grid.list.GetSelectedColumn(), 1);
    QCOMPARE(tree->selectionModel()->selectedIndexes().size(), 1);
}

QTEST_MAIN(TestReportGrid)
#include "tst_report_grid.moc"
