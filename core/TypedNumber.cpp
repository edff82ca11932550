/*
 * Turns typed UTF-8 text into a number by decoding it, trimming the spaces around it and adding up
 * its digits one at a time; the ranged form adds only a bounds check on that result.
 */
#include "core/TypedNumber.h"

#include "core/Utf8.h"

#include <limits>

namespace {

constexpr int kBase = 10;
constexpr char32_t kFullWidthZero = U'\uFF10';

std::optional<int> DigitValue(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return static_cast<int>(c - U'0');
    }
    // Full-width digits are consecutive code points as the ASCII ones are, so U+FF14 less U+FF10
    // gives 4.
    if (c >= kFullWidthZero && c < kFullWidthZero + kBase) {
        return static_cast<int>(c - kFullWidthZero);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::uint32_t> ParseTypedNumber(std::string_view utf8) {
    const std::optional<std::u32string> decoded = DecodeUtf8(utf8);
    if (!decoded) {
        return std::nullopt;
    }
    const std::u32string_view digits = TrimTypedSpaces(*decoded);
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char32_t c : digits) {
        const std::optional<int> digit = DigitValue(c);
        if (!digit) {
            return std::nullopt;
        }
        value = value * kBase + static_cast<std::uint64_t>(*digit);
        // Checked after every digit, so the value stays below 2^32 before the next multiplication
        // by ten and the 64-bit sum cannot overflow, however long the text.
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<int> ParseTypedNumberBetween(std::string_view utf8, int least, int most) {
    const std::optional<std::uint32_t> value = ParseTypedNumber(utf8);
    if (!value || *value < static_cast<std::uint32_t>(least) ||
        *value > static_cast<std::uint32_t>(most)) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}
