/*
 * Puts one entry into the text of a password file without touching its other lines. The text is
 * walked line by line, each line's key is compared with the entry's, and the first match is
 * replaced; nothing here opens a file.
 */
#include "core/PgPassFile.h"

#include <array>

namespace {

// The field a:b\c becomes a\:b\\c.
std::string Escaped(const std::string& field) {
    std::string escaped;
    for (const char c : field) {
        if (c == ':' || c == '\\') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

// The first four fields of a line, unescaped as libpq reads them; false for a comment or a
// line with fewer.
bool ReadKey(std::string_view line, std::array<std::string, 4>& key) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (line.empty() || line.front() == '#') {
        return false;
    }
    // Reading stops at the fourth bare colon, so the password is not looked at. Without that
    // colon, as in h:5432:d:u, `field` ends at 3 and the line is no entry.
    std::size_t field = 0;
    for (std::size_t i = 0; i < line.size() && field < key.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            key[field] += line[++i];
        } else if (line[i] == ':') {
            ++field;
        } else {
            key[field] += line[i];
        }
    }
    return field == key.size();
}

}  // namespace

std::string PgPassLine(const PgPassEntry& entry) {
    return Escaped(entry.host) + ':' + Escaped(entry.port) + ':' + Escaped(entry.database) + ':' +
           Escaped(entry.user) + ':' + Escaped(entry.password);
}

std::string WithPgPassEntry(std::string_view content, const PgPassEntry& entry) {
    // Compared as plain text: "*" matches only a line that has "*" there.
    const std::array<std::string, 4> wanted{entry.host, entry.port, entry.database, entry.user};
    std::string result;
    bool replaced = false;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = content.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? content.size() : end + 1;
        const std::string_view line = content.substr(start, next - start);
        std::array<std::string, 4> key;
        // A line here holds at least one character, if only its line end, so back() has something
        // to read.
        const std::string_view text = line.back() == '\n' ? line.substr(0, line.size() - 1) : line;
        if (!replaced && ReadKey(text, key) && key == wanted) {
            result += PgPassLine(entry);
            // The line's own end, "\r\n" or none, stays.
            result += line.substr(text.size() - (text.back() == '\r' ? 1 : 0));
            replaced = true;
        } else {
            result += line;
        }
        start = next;
    }
    if (!replaced) {
        // Otherwise the new entry would run on from an unfinished last line.
        if (!result.empty() && result.back() != '\n') {
            result += '\n';
        }
        result += PgPassLine(entry) + '\n';
    }
    return result;
}
