#pragma once

#include "platform/CString.h"
#include "platform/CWnd.h"

// A list control in report view: rows of texts under the column headings of its template,
// whole rows selected, one at a time. A click on a heading sorts the rows by that column, a
// second the other way; rows keep the place they were inserted at until then.
class CListCtrl : public CWnd {
public:
    // Appends a row whose first column reads `text`; returns its index.
    int InsertItem(int index, const char* text);
    // The text shows whole under the pointer where the column cuts it short.
    BOOL SetItemText(int item, int subItem, const char* text);
    // What the cell sorts by instead of its text, where the text shows a number.
    BOOL SetItemSortValue(int item, int subItem, double value);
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
};
