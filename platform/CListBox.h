#pragma once

#include "platform/CString.h"
#include "platform/CWnd.h"

// A list box control: one column of texts, one of them selected or none.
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
};
