#include "platform/CMenu.h"

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
    if (!(flags & MF_SEPARATOR) && (!text || !*text)) {
        return FALSE;
    }
    m_items.push_back({flags, id, (flags & MF_SEPARATOR) ? CString() : CString(text)});
    return TRUE;
}
