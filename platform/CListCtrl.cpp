/*
 * Presents a tree widget's top-level items as the rows of a report with columns. Rows are
 * addressed by their present position, so an index held by a caller may name another row after
 * SortItems or an insertion. A cell has a text and, if SetItemSortValue was called for it, a
 * number that ReportItem compares in place of the text. Without a tree widget attached, the calls
 * change nothing and return a failure value, zero or an empty text.
 */
#include "platform/CListCtrl.h"

#include <QCollator>
#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

namespace {

QTreeWidget* Tree(const CWnd& wnd) {
    return qobject_cast<QTreeWidget*>(wnd.GetSafeHwnd());
}

// A row that sorts by the value set for a cell where both rows have one (a number as a number,
// "5" before "40"), else by the cells' texts in Japanese order.
class ReportItem final : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    // The toolkit calls this while sorting, with the column being sorted; an item outside a tree
    // falls back to column 0. If just one of the two cells has a number, their texts are compared,
    // so a column meant to sort by number needs a value in each row.
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant mine = data(column, Qt::UserRole);
        const QVariant theirs = other.data(column, Qt::UserRole);
        if (mine.isValid() && theirs.isValid()) {
            return mine.toDouble() < theirs.toDouble();
        }
        // Built once and shared by later comparisons, as sorting calls this many times.
        static const QCollator japanese{QLocale(QLocale::Japanese, QLocale::Japan)};
        return japanese.compare(text(column), other.text(column)) < 0;
    }
};

}  // namespace

int CListCtrl::InsertItem(int index, const char* text) {
    QTreeWidget* tree = Tree(*this);
    if (!tree) {
        return -1;
    }
    // An index out of range is moved to the nearest end: with 3 rows, 99 inserts at 3 and -5 at 0.
    const int row = std::clamp(index, 0, tree->topLevelItemCount());
    auto* item = new ReportItem(QStringList{QString::fromUtf8(text)});
    item->setToolTip(0, QString::fromUtf8(text));
    // The tree takes ownership of the item here and deletes it when cleared.
    tree->insertTopLevelItem(row, item);
    return row;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const char* text) {
    QTreeWidget* tree = Tree(*this);
    QTreeWidgetItem* row = tree ? tree->topLevelItem(item) : nullptr;
    if (!row || subItem < 0 || subItem >= tree->columnCount()) {
        return FALSE;
    }
    row->setText(subItem, QString::fromUtf8(text));
    // A text wider than its column is cut short on screen; the pointer shows it whole.
    row->setToolTip(subItem, QString::fromUtf8(text));
    return TRUE;
}

BOOL CListCtrl::SetItemSortValue(int item, int subItem, double value) {
    QTreeWidget* tree = Tree(*this);
    QTreeWidgetItem* row = tree ? tree->topLevelItem(item) : nullptr;
    if (!row || subItem < 0 || subItem >= tree->columnCount()) {
        return FALSE;
    }
    // Kept under a role of its own, so the text on screen is unchanged. Rows do not move by this
    // call's own doing; SortItems applies the order.
    row->setData(subItem, Qt::UserRole, value);
    return TRUE;
}

void CListCtrl::SortItems() {
    QTreeWidget* tree = Tree(*this);
    if (!tree) {
        return;
    }
    // Follows the column and direction shown in the header, so the order the user chose can be
    // restored after rows are refilled. A section outside the columns leaves the rows as they are.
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
    // An index without a row, such as -1, clears both the selection and the current item, so no
    // row stays marked for the keyboard.
    if (QTreeWidgetItem* row = tree->topLevelItem(item)) {
        tree->setCurrentItem(row);
    } else {
        tree->clearSelection();
        tree->setCurrentItem(nullptr);
    }
}
