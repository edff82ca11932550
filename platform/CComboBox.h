#pragma once

#include "platform/CWnd.h"

// A drop-down list of texts attached to a dialog's control; indexes count from 0, and CB_ERR
// stands for none.
class CComboBox : public CWnd {
public:
    static constexpr int CB_ERR = -1;

    // Appends `text` (UTF-8); returns its index, or CB_ERR when no control is attached.
    int AddString(const char* text);
    int GetCount() const;
    int GetCurSel() const;
    // Selects item `index`; CB_ERR for an index the list does not have.
    int SetCurSel(int index);
};
