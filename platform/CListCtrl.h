#pragma once

#include "platform/CString.h"
#include "platform/CWnd.h"

// A list control in report view: rows of texts under the column headings of its template,
// whole rows selected, one at a time.
class CListCtrl : public CWnd {
public:
    // Appends a row whose first column reads `text`; returns its index.
    int InsertItem(int index, const char* text);
    BOOL SetItemText(int item, int subItem, const char* text);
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
