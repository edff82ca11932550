#pragma once

#include "platform/CString.h"
#include "platform/CWnd.h"

#include <optional>

// A list control in report view: rows of texts under the column headings of its template,
// whole rows selected, one at a time (in a report grid, single cells). A click on a heading
// sorts the rows by that column, a second the other way; rows keep the place they were inserted
// at until then, and rows that sort alike keep the order they had.
class CListCtrl : public CWnd {
public:
    // Adds a column headed `heading` (lines broken at "\n") before column `column`, or at the
    // end, its heading and cells set as `format` says (LVCFMT_...); returns its index. Only
    // before the rows are filled: their cells do not move with it.
    int InsertColumn(int column, const char* heading, int format = LVCFMT_LEFT);
    // Appends a row whose first column reads `text`; returns its index.
    int InsertItem(int index, const char* text);
    // The text shows whole under the pointer where the column cuts it short.
    BOOL SetItemText(int item, int subItem, const char* text);
    // What the cell sorts by instead of its text, where the text shows a number. A cell
    // without one, in a column where others have one, has nothing to sort by: it comes after
    // them, whichever way the column is sorted.
    BOOL SetItemSortValue(int item, int subItem, double value);
    // The cell's background; its text is drawn in the window's text colour on it.
    BOOL SetItemBkColor(int item, int subItem, COLORREF colour);
    // Nothing for a cell with no background of its own.
    std::optional<COLORREF> GetItemBkColor(int item, int subItem) const;
    // Row `item` stays under every other row, however they are sorted, in bold: a total under
    // them. After its cells are set: a cell set later is not bold.
    BOOL SetItemPinnedLast(int item);
    // Sorts the rows again as the user last chose with a heading, after the list was filled;
    // nothing while no heading has been chosen.
    void SortItems();
    CString GetItemText(int item, int subItem) const;
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetColumnCount() const;
    CString GetColumnHeading(int column) const;
    // The selected row, or -1.
    int GetSelectionMark() const;
    // Selects row `item`; -1 clears the selection.
    void SetSelectionMark(int item);
    // The column of the selected cell, or -1.
    int GetSelectedColumn() const;
    // Selects the cell at `item` and `subItem`, in a report grid.
    void SetSelectedCell(int item, int subItem);
};
