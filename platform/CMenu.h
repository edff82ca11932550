#pragma once

#include "platform/AfxTypes.h"
#include "platform/CString.h"

#include <vector>

// A window's system menu: the items it offers, in order. The dialog shows it as its
// context menu and sends the chosen item as a system command.
class CMenu {
public:
    struct Item {
        UINT flags;
        UINT_PTR id;
        CString text;
    };

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    const std::vector<Item>& Items() const { return m_items; }

private:
    std::vector<Item> m_items;
};
