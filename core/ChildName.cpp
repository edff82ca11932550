#include "core/ChildName.h"

#include "core/Utf8.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Unicode's Cc category, and the two separators that break a line as well.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == U'\u2028' || c == U'\u2029';
}

// Unicode's format characters (category Cf, as of Unicode 15), and the fillers and the joiner
// that draw nothing although they are letters or marks.
constexpr std::array<std::pair<char32_t, char32_t>, 25> kInvisible = {{
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
    {0x115F, 0x1160},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0x3164, 0x3164},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};

bool IsInvisible(char32_t c) {
    return std::any_of(kInvisible.begin(), kInvisible.end(),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// Without the spaces around it, each run inside one ASCII space.
std::u32string CollapsedSpaces(std::u32string_view text) {
    std::u32string collapsed;
    bool spaceBefore = false;
    for (const char32_t c : text) {
        if (IsTypedSpace(c)) {
            spaceBefore = !collapsed.empty();
            continue;
        }
        if (spaceBefore) {
            collapsed += U' ';
            spaceBefore = false;
        }
        collapsed += c;
    }
    return collapsed;
}

}  // namespace

std::variant<std::string, NameRule> NormalizeChildName(std::string_view name,
                                                       CompatibilityComposition nfkc) {
    const std::optional<std::u32string> decoded = DecodeUtf8(name);
    if (!decoded) {
        return NameRule::NotUtf8;
    }
    if (decoded->empty()) {
        return NameRule::Empty;
    }
    // Before composing, which makes no such character but may drop one (a byte order mark in
    // front, taken for the text's own).
    if (std::any_of(decoded->begin(), decoded->end(), IsControl)) {
        return NameRule::ControlCharacter;
    }
    if (std::any_of(decoded->begin(), decoded->end(), IsInvisible)) {
        return NameRule::InvisibleCharacter;
    }
    const std::optional<std::u32string> composed = DecodeUtf8(nfkc(name));
    if (!composed) {
        return NameRule::NotUtf8;
    }
    const std::u32string collapsed = CollapsedSpaces(*composed);
    if (collapsed.empty()) {
        return NameRule::OnlySpaces;
    }
    if (collapsed.size() > static_cast<std::size_t>(kLongestChildName)) {
        return NameRule::TooLong;
    }
    return EncodeUtf8(collapsed);
}

std::string IsolatedName(std::string_view name) {
    constexpr std::string_view kFirstStrongIsolate = "\u2068";
    constexpr std::string_view kPopDirectionalIsolate = "\u2069";
    return std::string(kFirstStrongIsolate) + std::string(name) +
           std::string(kPopDirectionalIsolate);
}

std::string NameRuleText(NameRule rule) {
    switch (rule) {
        case NameRule::Empty:
        case NameRule::OnlySpaces:
            return "名前がありません。";
        case NameRule::TooLong:
            return "名前が長すぎます（" + std::to_string(kLongestChildName) + "文字まで）。";
        case NameRule::ControlCharacter:
            return "名前に制御文字が含まれています。";
        case NameRule::InvisibleCharacter:
            return "名前に目に見えない文字が含まれています。";
        case NameRule::NotUtf8:
            return "名前の文字を読み取れません。";
    }
    return {};
}
