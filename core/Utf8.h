#pragma once

#include <optional>
#include <string>
#include <string_view>

// The code points of well-formed UTF-8; nothing for overlong forms, surrogates or bytes that
// are not UTF-8 at all, as a file in another encoding has.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view text);

// The spaces a person may type: ASCII, no-break and the ideographic space a Japanese input
// method writes.
bool IsTypedSpace(char32_t c);

// `text` without the spaces a person may type around it: ASCII, no-break and the ideographic
// space a Japanese input method writes.
std::u32string_view TrimTypedSpaces(std::u32string_view text);
