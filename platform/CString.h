#pragma once

#include "platform/AfxTypes.h"

#include <string>

// Narrow byte string. The bytes are UTF-8 here, whatever the locale says.
class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const char* GetString() const { return m_text.c_str(); }
    operator const char*() const { return m_text.c_str(); }

    // Loads string resource `id`; an unknown id leaves the string empty and returns FALSE.
    BOOL LoadString(UINT id);

    friend bool operator==(const CString& a, const CString& b) = default;
    friend bool operator==(const CString& a, const char* b) { return a.m_text == b; }

private:
    std::string m_text;
};
