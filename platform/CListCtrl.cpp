/*
 * Runs a report list on the toolkit's tree widget, with each row a top-level item. The widget
 * holds all the state: texts, colours and fonts in the cells, sort values and the pinned mark
 * under data roles of their own, and the chosen sort in the header. The setters write those roles
 * and the row's comparison reads them back whenever the tree sorts. Columns come first, then rows,
 * then cell values and pinning, since cells take their alignment from the heading at the time they
 * are set.
 */
#include "platform/CListCtrl.h"

#include <QCollator>
#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace {

// Null when no widget is attached or it is of another kind; callers test for that before going on.
QTreeWidget* Tree(const CWnd& wnd) {
    return qobject_cast<QTreeWidget*>(wnd.GetSafeHwnd());
}

// Where a row keeps that it stays last, in its first column.
constexpr int kPinnedLastRole = Qt::UserRole + 1;

// A row that sorts by the value set for a cell where both rows have one (a number as a number,
// "5" before "40"), else by the cells' texts in Japanese order; a cell with no value after one
// with, and a pinned row after all, either way.
class ReportItem final : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // Decides in order: pinned mark, sort values, then texts. Equal rows give false both ways
    // round, which lets a stable sort leave them in the order they had.
    bool operator<(const QTreeWidgetItem& other) const override {
        const QTreeWidget* tree = treeWidget();
        const int column = tree ? tree->sortColumn() : 0;
        // The toolkit sorts the other way by swapping the two rows it compares: what must come
        // last is the greater one in ascending order and the lesser in descending.
        const bool ascending = !tree || tree->header()->sortIndicatorOrder() == Qt::AscendingOrder;
        const bool minePinned = data(0, kPinnedLastRole).toBool();
        const bool theirsPinned = other.data(0, kPinnedLastRole).toBool();
        // With this row pinned and the other not, ascending gives false, so this row is the
        // greater; descending gives true, so it is the lesser and the swapped comparison still
        // puts it last.
        if (minePinned != theirsPinned) {
            return ascending ? theirsPinned : minePinned;
        }
        const QVariant mine = data(column, Qt::UserRole);
        const QVariant theirs = other.data(column, Qt::UserRole);
        if (mine.isValid() && theirs.isValid()) {
            return mine.toDouble() < theirs.toDouble();
        }
        // Just one of the two has a value: ascending, the row with it is the lesser; descending,
        // the row without it is, so the empty cell ends up below both ways.
        if (mine.isValid() != theirs.isValid()) {
            return ascending ? mine.isValid() : theirs.isValid();
        }
        // Built at the first text comparison and then shared by all rows, as a sort compares many
        // times.
        static const QCollator japanese{QLocale(QLocale::Japanese, QLocale::Japan)};
        return japanese.compare(text(column), other.text(column)) < 0;
    }
};

Qt::Alignment AlignmentOf(int format) {
    switch (format) {
        case LVCFMT_RIGHT:
            return Qt::AlignRight | Qt::AlignVCenter;
        case LVCFMT_CENTER:
            return Qt::AlignCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A cell's text set as its column's heading is.
void SetCellText(QTreeWidgetItem& row, int column, const QString& text) {
    row.setText(column, text);
    // A text wider than its column is cut short on screen; the pointer shows it whole.
    row.setToolTip(column, text);
    // Reads the heading through the row's tree, so the row must already be in one.
    const QVariant alignment = row.treeWidget()->headerItem()->data(column, Qt::TextAlignmentRole);
    if (alignment.isValid()) {
        row.setData(column, Qt::TextAlignmentRole, alignment);
    }
}

// Gives the row only if both the row and the column exist, so one null test covers a bad index of
// either kind and a missing widget.
QTreeWidgetItem* Cell(const CWnd& wnd, int item, int subItem) {
    const QTreeWidget* tree = Tree(wnd);
    QTreeWidgetItem* row = tree ? tree->topLevelItem(item) : nullptr;
    return row && subItem >= 0 && subItem < tree->columnCount() ? row : nullptr;
}

}  // namespace

int CListCtrl::InsertColumn(int column, const char* heading, int format) {
    QTreeWidget* tree = Tree(*this);
    if (!tree) {
        return -1;
    }
    // Headings and alignments are copied out first, because the header keeps them by position:
    // inserting at 1 between a left and a right column must move "right" from 1 to 2.
    QStringList headings;
    std::vector<QVariant> alignments;
    for (int i = 0; i < tree->columnCount(); ++i) {
        headings << tree->headerItem()->text(i);
        alignments.push_back(tree->headerItem()->data(i, Qt::TextAlignmentRole));
    }
    // An index out of range is brought to the nearest end: with three columns, 9 becomes 3 and -1
    // becomes 0.
    const int at = std::clamp(column, 0, tree->columnCount());
    headings.insert(at, QString::fromUtf8(heading));
    alignments.insert(alignments.begin() + at, QVariant(AlignmentOf(format)));
    tree->setHeaderLabels(headings);
    // The column count has grown by one with the new labels, and alignments has grown with it, so
    // the index stays in range.
    for (int i = 0; i < tree->columnCount(); ++i) {
        // The first click on a heading sorts upwards; a further click on it turns the order round.
        tree->headerItem()->setData(i, Qt::InitialSortOrderRole, Qt::AscendingOrder);
        tree->headerItem()->setData(i, Qt::TextAlignmentRole, alignments[i]);
    }
    return at;
}

int CListCtrl::InsertItem(int index, const char* text) {
    QTreeWidget* tree = Tree(*this);
    if (!tree) {
        return -1;
    }
    const int row = std::clamp(index, 0, tree->topLevelItemCount());
    auto* item = new ReportItem;
    // The tree owns the item from here on. Inserting comes before setting the text, which needs
    // the row's tree to find the heading.
    tree->insertTopLevelItem(row, item);
    SetCellText(*item, 0, QString::fromUtf8(text));
    return row;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const char* text) {
    QTreeWidget* tree = Tree(*this);
    QTreeWidgetItem* row = tree ? tree->topLevelItem(item) : nullptr;
    if (!row || subItem < 0 || subItem >= tree->columnCount()) {
        return FALSE;
    }
    SetCellText(*row, subItem, QString::fromUtf8(text));
    return TRUE;
}

BOOL CListCtrl::SetItemSortValue(int item, int subItem, double value) {
    QTreeWidgetItem* row = Cell(*this, item, subItem);
    if (!row) {
        return FALSE;
    }
    // Kept apart from the shown text, under the role the row comparison reads.
    row->setData(subItem, Qt::UserRole, value);
    return TRUE;
}

BOOL CListCtrl::SetItemBkColor(int item, int subItem, COLORREF colour) {
    QTreeWidgetItem* row = Cell(*this, item, subItem);
    if (!row) {
        return FALSE;
    }
    row->setBackground(subItem, QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    // A light background under a dark theme's light text would not read.
    row->setForeground(subItem, QColor(Qt::black));
    return TRUE;
}

std::optional<COLORREF> CListCtrl::GetItemBkColor(int item, int subItem) const {
    const QTreeWidgetItem* row = Cell(*this, item, subItem);
    // No brush means no background was set; an empty result keeps that apart from black, whose
    // COLORREF is 0.
    if (!row || row->background(subItem).style() == Qt::NoBrush) {
        return std::nullopt;
    }
    const QColor colour = row->background(subItem).color();
    return RGB(colour.red(), colour.green(), colour.blue());
}

BOOL CListCtrl::SetItemPinnedLast(int item) {
    QTreeWidgetItem* row = Cell(*this, item, 0);
    if (!row) {
        return FALSE;
    }
    // The mark sits in the first column whichever column is sorted by, because the comparison
    // looks for it there.
    row->setData(0, kPinnedLastRole, true);
    QFont bold = row->font(0);
    bold.setBold(true);
    for (int column = 0; column < row->treeWidget()->columnCount(); ++column) {
        row->setFont(column, bold);
    }
    return TRUE;
}

void CListCtrl::SortItems() {
    QTreeWidget* tree = Tree(*this);
    if (!tree) {
        return;
    }
    // The header remembers the last chosen column and direction. Sorting with that same direction
    // matters, since the row comparison reads it from the header to keep pinned rows and empty
    // cells last.
    const int column = tree->header()->sortIndicatorSection();
    if (column >= 0 && column < tree->columnCount()) {
        tree->sortItems(column, tree->header()->sortIndicatorOrder());
    }
}

CString CListCtrl::GetItemText(int item, int subItem) const {
    const QTreeWidget* tree = Tree(*this);
    const QTreeWidgetItem* row = tree ? tree->topLevelItem(item) : nullptr;
    return row ? CString(row->text(subItem).toUtf8().constData()) : CString();
}

BOOL CListCtrl::DeleteAllItems() {
    QTreeWidget* tree = Tree(*this);
    if (!tree) {
        return FALSE;
    }
    // Removes the rows with their sort values, colours and pinned marks; the headings stay, so the
    // list can be filled again.
    tree->clear();
    return TRUE;
}

int CListCtrl::GetItemCount() const {
    const QTreeWidget* tree = Tree(*this);
    return tree ? tree->topLevelItemCount() : 0;
}

int CListCtrl::GetColumnCount() const {
    const QTreeWidget* tree = Tree(*this);
    return tree ? tree->columnCount() : 0;
}

CString CListCtrl::GetColumnHeading(int column) const {
    const QTreeWidget* tree = Tree(*this);
    return tree ? CString(tree->headerItem()->text(column).toUtf8().constData()) : CString();
}

int CListCtrl::GetSelectionMark() const {
    const QTreeWidget* tree = Tree(*this);
    // Goes by the selection, as a row can be current without being selected.
    if (!tree || tree->selectedItems().isEmpty()) {
        return -1;
    }
    return tree->indexOfTopLevelItem(tree->selectedItems().front());
}

void CListCtrl::SetSelectionMark(int item) {
    QTreeWidget* tree = Tree(*this);
    if (!tree) {
        return;
    }
    if (QTreeWidgetItem* row = tree->topLevelItem(item)) {
        tree->setCurrentItem(row);
    } else {
        // Reached for any index without a row, not just -1. The current item is dropped as well as
        // the selection, so no row stays behind as the current one.
        tree->clearSelection();
        tree->setCurrentItem(nullptr);
    }
}

int CListCtrl::GetSelectedColumn() const {
    const QTreeWidget* tree = Tree(*this);
    if (!tree || tree->selectedItems().isEmpty()) {
        return -1;
    }
    // The selected item tells only the row; the column comes from the current cell.
    return tree->currentColumn();
}

void CListCtrl::SetSelectedCell(int item, int subItem) {
    QTreeWidget* tree = Tree(*this);
    // A row or column that does not exist leaves the selection as it was, unlike SetSelectionMark,
    // which clears it.
    if (QTreeWidgetItem* row = Cell(*this, item, subItem)) {
        tree->setCurrentItem(row, subItem);
    }
}
