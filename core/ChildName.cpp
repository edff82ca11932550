#include "core/ChildName.h"

#include "core/Utf8.h"

#include <algorithm>

namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\u3000' || c == U'\u00A0';
}

// Unicode's Cc category, and the two separators that break a line as well.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == U'\u2028' || c == U'\u2029';
}

std::u32string_view Trimmed(std::u32string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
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
    const std::u32string_view trimmed = Trimmed(*decoded);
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
    return EncodeUtf8(Trimmed(*decoded));
}

std::string IsolatedName(std::string_view name) {
    constexpr std::string_view kFirstStrongIsolate = "\u2068";
    constexpr std::string_view kPopDirectionalIsolate = "\u2069";
    return std::string(kFirstStrongIsolate) + std::string(name) +
           std::string(kPopDirectionalIsolate);
}
