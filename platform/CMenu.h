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
        bool checkable = false;  // once given a check state, an item shows one
    };

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    // Inserts before the item at `position` (MF_BYPOSITION), or at the end past the last one.
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    // MF_CHECKED or MF_UNCHECKED for item `id`; returns the previous state, or -1 when there
    // is no such item.
    int CheckMenuItem(UINT_PTR id, UINT check);
    bool HasItem(UINT_PTR id) const;
    const std::vector<Item>& Items() const { return m_items; }

private:
    std::vector<Item> m_items;
};
