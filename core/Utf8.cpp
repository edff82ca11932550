/*
 * Converts between UTF-8 and code points, and trims the spaces a person may type around a text.
 * Decoding is strict and all or nothing: one malformed sequence makes the whole text fail, with no
 * replacement character put in. Encoding does no such checks and relies on its caller for valid
 * code points.
 */
#include "core/Utf8.h"

#include <cstddef>

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

struct LeadByte {
    unsigned char mask;
    unsigned char value;
    int continuations;
    // The smallest code point that needs this many bytes: anything less is overlong.
    char32_t smallest;
};

// A byte matches at most one row. Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up match
// none, so they cannot start a character.
constexpr LeadByte kLeadBytes[] = {
    {0x80, 0x00, 0, 0x0},
    {0xE0, 0xC0, 1, 0x80},
    {0xF0, 0xE0, 2, 0x800},
    {0xF8, 0xF0, 3, 0x10000},
};

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const LeadByte* form = nullptr;
        for (const LeadByte& candidate : kLeadBytes) {
            if ((lead & candidate.mask) == candidate.value) {
                form = &candidate;
                break;
            }
        }
        // The lead byte and all its continuations lie inside the text.
        if (form == nullptr || text.size() - i <= static_cast<std::size_t>(form->continuations)) {
            return std::nullopt;
        }
        // The bits outside the mask are the lead byte's share of the code point, and each
        // continuation adds six: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t codePoint = lead & static_cast<unsigned char>(~form->mask);
        for (int k = 1; k <= form->continuations; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // The bit patterns alone would let these through: C0 80 decodes to 0, which is below the
        // 0x80 that two bytes are for.
        if (codePoint < form->smallest || codePoint > kLastCodePoint ||
            (codePoint >= kFirstSurrogate && codePoint <= kLastSurrogate)) {
            return std::nullopt;
        }
        decoded.push_back(codePoint);
        i += 1 + form->continuations;
    }
    return decoded;
}

// Surrogates and values above 0x10FFFF are not refused here, and DecodeUtf8 would not read the
// result back. U+3042 takes the three-byte branch and becomes E3 81 82.
std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t c : text) {
        if (c < 0x80) {
            encoded += static_cast<char>(c);
        } else if (c < 0x800) {
            encoded += static_cast<char>(0xC0 | (c >> 6));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            encoded += static_cast<char>(0xE0 | (c >> 12));
            encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            encoded += static_cast<char>(0xF0 | (c >> 18));
            encoded += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return encoded;
}

bool IsTypedSpace(char32_t c) {
    return c == U' ' || c == U'\u3000' || c == U'\u00A0';
}

// The result is a view into the caller's text, which must outlive it. A text of nothing but spaces
// comes back empty, and spaces between other characters stay.
std::u32string_view TrimTypedSpaces(std::u32string_view text) {
    while (!text.empty() && IsTypedSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsTypedSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}
