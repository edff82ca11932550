#include "core/ChildName.h"

#include "core/Utf8.h"

#include <algorithm>

namespace {

// Unicode's Cc category, and the two separators that break a line as well.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == U'\u2028' || c == U'\u2029';
}

}  // namespace

std::optional<NameRule> CheckChildName(std::string_view name) {
    const std::optional<std::u32string> decoded = DecodeUtf8(name);
    if (!decoded) {
        return NameRule::NotUtf8;
    }
    if (decoded->empty()) {
        return NameRule::Empty;
    }
    if (std::any_of(decoded->begin(), decoded->end(), IsControl)) {
        return NameRule::ControlCharacter;
    }
    const std::u32string_view trimmed = TrimTypedSpaces(*decoded);
    if (trimmed.empty()) {
        return NameRule::OnlySpaces;
    }
    if (trimmed.size() > static_cast<std::size_t>(kLongestChildName)) {
        return NameRule::TooLong;
    }
    return std::nullopt;
}

std::string TrimmedName(std::string_view name) {
    const std::optional<std::u32string> decoded = DecodeUtf8(name);
    if (!decoded) {
        return std::string(name);
    }
    return EncodeUtf8(TrimTypedSpaces(*decoded));
}
