/*
 * Reads a class list into normalized names, all or nothing. The text is cut into lines, the first
 * column of each is unquoted and normalized, and the result is skipped, refused or kept under its
 * line number. The first fault ends the reading and drops the names gathered so far, which is what
 * lets the refusal text say that no child was added.
 */
#include "core/ClassList.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace {

constexpr char kQuote = '"';

// The headings a school's sheet puts over its names column: a first row that says one of them
// is the sheet's heading, not a child.
constexpr std::array<std::string_view, 8> kNameHeadings{
    "氏名", "名前", "なまえ", "児童名", "児童氏名", "生徒名", "name", "Name",
};

bool IsNameHeading(std::string_view name) {
    return std::find(kNameHeadings.begin(), kNameHeadings.end(), name) != kNameHeadings.end();
}

// Testing single bytes is enough in UTF-8: every byte of a multi-byte character is 0x80 or above,
// so none can pass for a comma, tab or quote.
bool IsColumnEnd(char c) {
    return c == ',' || c == '\t';
}

// The first column of `line`, unquoted; nothing when its quotes are wrong.
std::optional<std::string> FirstColumn(std::string_view line) {
    // An unquoted column is copied up to its first separator. Quotes in later columns are never
    // looked at.
    if (line.empty() || line.front() != kQuote) {
        std::string column;
        for (const char c : line) {
            if (IsColumnEnd(c)) {
                break;
            }
            if (c == kQuote) {
                return std::nullopt;
            }
            column += c;
        }
        return column;
    }
    std::string column;
    // Starts after the opening quote. Separators inside the quotes belong to the name, and a
    // doubled quote stands for one: "a""b",x gives a"b.
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] != kQuote) {
            column += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == kQuote) {
            column += kQuote;
            ++i;
        } else if (i + 1 == line.size() || IsColumnEnd(line[i + 1])) {
            return column;
        } else {
            return std::nullopt;
        }
    }
    // The line ran out before a closing quote. Lines are cut before quotes are read, so a quoted
    // name broken over two lines ends here too.
    return std::nullopt;
}

// Each line without its ending, whichever of "\r\n", "\n" or "\r" ends it.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Blank lines stay in the result as empty views, so that an index plus one is the line number;
    // a final line ending adds no extra line. The views point into `text`, which must outlive
    // them.
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // For "a\r\nb" the end is 1 and the next start 3. After a lone "\r" at the very end,
        // compare sees one character, finds no match and steps by 1.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace

ClassListParse ParseClassList(std::string_view text, CompatibilityComposition nfkc) {
    ClassListParse parse;
    // Maps each kept name to its line. While it is empty no child has been read, which the heading
    // test below relies on.
    std::unordered_map<std::string, int> lineOf;
    const std::vector<std::string_view> lines = Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        // Clears the names so that a refusal never comes with part of a list. `parse` is captured
        // by reference and would be copied without the std::move; each caller returns at once, so
        // it isn't used afterwards.
        const auto refuse = [&parse](ClassListRefusal refusal) {
            parse.names.clear();
            parse.refusal = std::move(refusal);
            return std::move(parse);
        };
        const std::optional<std::string> column = FirstColumn(lines[i]);
        if (!column) {
            return refuse({ClassListFault::BadQuoting, line, 0, NameRule::Empty, {}});
        }
        const std::variant<std::string, NameRule> name = NormalizeChildName(*column, nfkc);
        if (const NameRule* rule = std::get_if<NameRule>(&name)) {
            if (*rule == NameRule::Empty || *rule == NameRule::OnlySpaces) {
                continue;
            }
            return refuse({ClassListFault::BadName, line, 0, *rule, {}});
        }
        const std::string& kept = std::get<std::string>(name);
        // Every heading before the first child is skipped, even after blank lines; later the same
        // word counts as a name.
        if (lineOf.empty() && IsNameHeading(kept)) {
            continue;
        }
        const auto [earlier, isNew] = lineOf.emplace(kept, line);
        if (!isNew) {
            return refuse(
                {ClassListFault::SameNameTwice, line, earlier->second, NameRule::Empty, kept});
        }
        parse.names.push_back(kept);
    }
    if (parse.names.empty()) {
        parse.refusal = ClassListRefusal{};
    }
    return parse;
}

std::string ClassListAddedText(int added, int known) {
    return std::to_string(added) + "人を加えました。" + std::to_string(known) +
           "人はすでに記録にありました。";
}

std::string ClassListRefusalText(const ClassListRefusal& refusal) {
    std::string text;
    switch (refusal.fault) {
        case ClassListFault::BadName:
            text = std::to_string(refusal.line) + "行目の" + NameRuleText(refusal.rule);
            break;
        case ClassListFault::SameNameTwice:
            text = std::to_string(refusal.firstLine) + "行目と" + std::to_string(refusal.line) +
                   "行目に、同じ名前「" + refusal.name +
                   "」があります。同じ名前の子どもを二人登録することはできません。"
                   "名前を変えて（名字を付けるなど）から読み込んでください。";
            break;
        case ClassListFault::BadQuoting:
            text = std::to_string(refusal.line) + "行目の引用符（\"）の使い方が正しくありません。";
            break;
        case ClassListFault::NoNames:
            text = "名簿に名前がありません。";
            break;
    }
    return text + "名簿からは誰も加えていません。";
}
