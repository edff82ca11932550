/*
 * Keeps a menu's items in a vector. Both ways of adding end in InsertMenu, and later lookups go by
 * id and pass over separators, whose id means nothing.
 */
#include "platform/CMenu.h"

#include <algorithm>
#include <cstddef>

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
    return InsertMenu(static_cast<UINT>(m_items.size()), flags | MF_BYPOSITION, id, text);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR id, const char* text) {
    // Items can be placed by position only, and one that is not a separator needs a text.
    if (!(flags & MF_BYPOSITION) || (!(flags & MF_SEPARATOR) && (!text || !*text))) {
        return FALSE;
    }
    // A position past the end appends: 9 in a menu of 3 items becomes 3.
    const std::size_t at = std::min<std::size_t>(position, m_items.size());
    const bool separator = (flags & MF_SEPARATOR) != 0;
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at),
                   {flags & ~MF_BYPOSITION, id, separator ? CString() : CString(text),
                    (flags & MF_CHECKED) != 0});
    return TRUE;
}

int CMenu::CheckMenuItem(UINT_PTR id, UINT check) {
    const auto item = std::find_if(m_items.begin(), m_items.end(), [id](const Item& i) {
        return !(i.flags & MF_SEPARATOR) && i.id == id;
    });
    if (item == m_items.end()) {
        return -1;
    }
    // The old state is read before the flags change. Clearing a check also makes the item
    // checkable.
    const int previous = static_cast<int>(item->flags & MF_CHECKED);
    item->flags = (item->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    item->checkable = true;
    return previous;
}

bool CMenu::HasItem(UINT_PTR id) const {
    return std::any_of(m_items.begin(), m_items.end(),
                       [id](const Item& i) { return !(i.flags & MF_SEPARATOR) && i.id == id; });
}
