/*
 * Loads string resources; one with an empty text also returns FALSE.
 */
#include "platform/CString.h"

#include "platform/Resources.h"

BOOL CString::LoadString(UINT id) {
    const char* text = FindStringResource(id);
    m_text = text ? text : "";
    return text != nullptr && !m_text.empty();
}
