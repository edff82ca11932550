/*
 * Works on code points, not bytes, so that the cut at the name limit cannot split a UTF-8
 * character.
 */
#include "core/FileNamePart.h"

#include "core/ChildName.h"
#include "core/Utf8.h"

#include <algorithm>

namespace {

// Characters no file name holds on one system or another.
constexpr std::u32string_view kNotInFileNames = U"/\\:*?\"<>|";

}  // namespace

std::string FileNamePart(std::string_view text) {
    std::u32string part = DecodeUtf8(text).value_or(std::u32string());
    part.resize(std::min(part.size(), static_cast<std::size_t>(kLongestChildName)));
    for (char32_t& c : part) {
        if (c < 0x20 || c == 0x7F || kNotInFileNames.find(c) != std::u32string_view::npos) {
            c = U'_';
        }
    }
    // An empty part holds nothing but dots too, so undecodable text ends here as "_".
    if (part.find_first_not_of(U'.') == std::u32string::npos) {
        part = U"_";
    }
    return EncodeUtf8(part);
}
