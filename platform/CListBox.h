#pragma once

#include "platform/CString.h"
#include "platform/CWnd.h"

// A list box control: texts in one column, or in several, one of them selected or none.
class CListBox : public CWnd {
public:
    // The new item's index.
    int AddString(const char* text);
    void ResetContent();
    int GetCount() const;
    // The selected item's index, or LB_ERR when none is selected.
    int GetCurSel() const;
    // Selects item `index`; -1 clears the selection.
    int SetCurSel(int index);
    CString GetText(int index) const;
    // What typing in a multi-column list finds item `index` by, where its text says more than
    // that (a number before a name).
    void SetItemSearchText(int index, const char* text);
};
