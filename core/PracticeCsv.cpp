/*
 * Writes practice attempts as CSV text and reads them back. One table of columns serves both ways:
 * its order is the order in the file, and each entry knows how to write and how to read its own
 * field. Writing marks and quotes fields where they need it; reading first checks the bytes line
 * by line, then the header, then splits the records and hands each field to its column. The first
 * fault ends the reading with a refusal and no attempts at all, so a file is taken whole or not.
 */
#include "core/PracticeCsv.h"

#include "core/ChildName.h"
#include "core/FileNamePart.h"
#include "core/RecordKeys.h"
#include "core/UtcTime.h"
#include "core/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

namespace {

// Tells a spreadsheet that the text is UTF-8. ParseAttemptsCsv takes it off, or it would stick to
// the first header name and no header would match.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
// Spreadsheets run a field that starts with one of these as a formula; a leading apostrophe
// keeps it text there, and is taken off again when the file is read. A field that starts with
// an apostrophe itself gets a second one, so that reading gives back exactly what was written.
constexpr std::string_view kFormulaStarts = "=+-@\t\r'";
constexpr char kTextMark = '\'';
constexpr int kLastHourField = 99;
constexpr int kLastMinute = 59;
// A length turned into minutes is one count, past 59: kept in the elapsed minutes, answered in
// the answer's minutes with up to three digits.
constexpr int kLastMinutesCount = 999;
constexpr int kLongestMachineId = 64;

// What a field's text is read into, and how a field is written from an attempt.
struct Column {
    // In the header, as spreadsheets and scripts know it.
    std::string_view name;
    // In a refusal, for the adult who reads it.
    std::string_view label;
    // `write` gives the bare value, and `read` gets it back without text mark and quotes. A
    // failing `read` may already have changed the attempt, so the caller must drop that attempt.
    std::function<std::string(const PracticeAttempt&)> write;
    // False when the text is not a value this field can hold.
    std::function<bool(std::string_view, PracticeAttempt&, CompatibilityComposition)> read;
};

// The whole text must be a number within the bounds: "12a", " 12", "+5", an empty text and one too
// large for an int are refused, while "07" is 7. `value` changes only on success.
bool ReadInt(std::string_view text, int lowest, int highest, int& value) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc{} || end != text.data() + text.size() || parsed < lowest ||
        parsed > highest) {
        return false;
    }
    value = parsed;
    return true;
}

// The member pointer and the bounds are copied into the functions, which outlive this call; `name`
// and `label` are views and need text that lasts as long as the table, as literals do.
Column IntColumn(std::string_view name, std::string_view label, int lowest, int highest,
                 int PracticeAttempt::*field) {
    return {name, label, [field](const PracticeAttempt& a) { return std::to_string(a.*field); },
            [=](std::string_view text, PracticeAttempt& a, CompatibilityComposition) {
                return ReadInt(text, lowest, highest, a.*field);
            }};
}

Column TimesColumn(std::string_view name, std::string_view label, int lowest, int highest,
                   int LessonTimes::*field) {
    return {name, label,
            [field](const PracticeAttempt& a) { return std::to_string(a.times.*field); },
            [=](std::string_view text, PracticeAttempt& a, CompatibilityComposition) {
                return ReadInt(text, lowest, highest, a.times.*field);
            }};
}

Column AnswerColumn(std::string_view name, std::string_view label, int highest,
                    int PracticeAnswer::*field) {
    return {name, label,
            [field](const PracticeAttempt& a) { return std::to_string(a.answer.*field); },
            [=](std::string_view text, PracticeAttempt& a, CompatibilityComposition) {
                return ReadInt(text, 0, highest, a.answer.*field);
            }};
}

bool IsMachineId(std::string_view text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(kLongestMachineId)) {
        return false;
    }
    for (const char c : text) {
        const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
                             (c >= 'A' && c <= 'Z') || c == '-' || c == '_' || c == '.';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "1b4e28ba-2fa1-11d2-883f-0016d3cca427", in either case, kept in lower case so that a file
// a spreadsheet upper-cased is still the same attempts.
std::optional<std::string> AttemptIdFrom(std::string_view text) {
    constexpr std::size_t kLength = 36;
    if (text.size() != kLength) {
        return std::nullopt;
    }
    std::string id;
    for (std::size_t i = 0; i < kLength; ++i) {
        // Groups of 8, 4, 4, 4 and 12 digits put the hyphens at these places, counted from 0.
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != '-' : !IsHexDigit(text[i])) {
            return std::nullopt;
        }
        id += static_cast<char>(text[i] >= 'A' && text[i] <= 'F' ? text[i] - 'A' + 'a' : text[i]);
    }
    return id;
}

// Format 1's columns, then those format 2 added; the format's own column last.
constexpr std::size_t kFormat1Columns = 15;
// Must equal the number of entries in Columns(): a larger number would leave empty columns at its
// end, whose functions cannot be called.
constexpr std::size_t kColumnCount = 17;

// Built at the first call and shared from then on. The first kFormat1Columns entries must stay in
// place, since a format 1 file is matched against them by position.
const std::array<Column, kColumnCount>& Columns() {
    static const std::array<Column, kColumnCount> columns = {
        Column{"machine", "コンピューター", [](const PracticeAttempt& a) { return a.machine; },
               [](std::string_view text, PracticeAttempt& a, CompatibilityComposition) {
                   a.machine = text;
                   return IsMachineId(text);
               }},
        Column{"child", "名前", [](const PracticeAttempt& a) { return a.child; },
               [](std::string_view text, PracticeAttempt& a, CompatibilityComposition nfkc) {
                   // What is kept is the normalised name, which may differ from the text in the
                   // file. This is the one column that needs `nfkc`.
                   const std::variant<std::string, NameRule> name = NormalizeChildName(text, nfkc);
                   if (const std::string* kept = std::get_if<std::string>(&name)) {
                       a.child = *kept;
                       return true;
                   }
                   return false;
               }},
        Column{"when_utc", "日時", [](const PracticeAttempt& a) { return IsoUtcText(a.whenMs); },
               [](std::string_view text, PracticeAttempt& a, CompatibilityComposition) {
                   const std::optional<std::int64_t> when = ParseIsoUtc(text);
                   // The 0 is never kept: returning false makes the caller drop the attempt. The
                   // same goes for the fallback skill and verdict below.
                   a.whenMs = when.value_or(0);
                   return when.has_value();
               }},
        IntColumn("level", "レベル", kFirstPracticeLevel, kLastPracticeLevel,
                  &PracticeAttempt::level),
        Column{"skill", "問題の種類",
               [](const PracticeAttempt& a) { return std::string(SkillKey(a.skill)); },
               [](std::string_view text, PracticeAttempt& a, CompatibilityComposition) {
                   const std::optional<PracticeSkill> skill = SkillFromKey(text);
                   a.skill = skill.value_or(PracticeSkill::FindEnd);
                   return skill.has_value();
               }},
        TimesColumn("start_hour", "始まりの時", 0, 23, &LessonTimes::startHour),
        TimesColumn("start_minute", "始まりの分", 0, kLastMinute, &LessonTimes::startMinute),
        TimesColumn("end_hour", "終わりの時", 0, 23, &LessonTimes::endHour),
        TimesColumn("end_minute", "終わりの分", 0, kLastMinute, &LessonTimes::endMinute),
        TimesColumn("elapsed_hours", "かかった時間（時間）", 0, 11, &LessonTimes::elapsedHours),
        TimesColumn("elapsed_minutes", "かかった時間（分）", 0, kLastMinutesCount,
                    &LessonTimes::elapsedMinutes),
        AnswerColumn("answer_hour", "答えの時", kLastHourField, &PracticeAnswer::hour),
        AnswerColumn("answer_minute", "答えの分", kLastMinutesCount, &PracticeAnswer::minute),
        Column{"verdict", "結果",
               [](const PracticeAttempt& a) { return std::string(VerdictKey(a.verdict)); },
               [](std::string_view text, PracticeAttempt& a, CompatibilityComposition) {
                   const std::optional<PracticeVerdict> verdict = VerdictFromKey(text);
                   a.verdict = verdict.value_or(PracticeVerdict::Right);
                   return verdict.has_value();
               }},
        IntColumn("seconds", "答えるまでの秒数", 0, std::numeric_limits<int>::max(),
                  &PracticeAttempt::seconds),
        // Empty for an attempt kept before attempts had ids.
        Column{"attempt_id", "記録のID", [](const PracticeAttempt& a) { return a.id; },
               [](std::string_view text, PracticeAttempt& a, CompatibilityComposition) {
                   const std::optional<std::string> id = AttemptIdFrom(text);
                   a.id = id.value_or(std::string());
                   // Empty is allowed and leaves the id empty; anything else must be a whole id.
                   return text.empty() || id.has_value();
               }},
        // A later format is refused before any field is read; see FormatOf.
        Column{"format", "ファイルの形式",
               [](const PracticeAttempt&) { return std::to_string(kCsvFormat); },
               [](std::string_view text, PracticeAttempt&, CompatibilityComposition) {
                   // Only checked, not kept: an attempt has no place for it, and the next export
                   // writes kCsvFormat.
                   int format = 0;
                   return ReadInt(text, 1, kCsvFormat, format);
               }},
    };
    return columns;
}

// The line's format where it says one that is a number; format 1 where the file has no such
// column.
std::optional<int> FormatOf(const std::vector<std::string>& fields) {
    if (fields.size() < kColumnCount) {
        return 1;
    }
    int format = 0;
    const std::string& text = fields[kColumnCount - 1];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), format);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return format;
}

void AppendField(std::string& out, std::string_view value) {
    std::string field;
    // The mark goes on before quoting, so it ends up inside the quotes: =a"b is written as
    // "'=a""b".
    if (!value.empty() && kFormulaStarts.find(value.front()) != std::string_view::npos) {
        field += kTextMark;
    }
    field += value;
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

// Reads the text's records one by one, each as its fields and the line it starts on.
class RecordReader {
public:
    // Keeps a view, so the text must outlive the reader.
    explicit RecordReader(std::string_view text) : m_text(text) {}

    // True right after the last line end, so a file that closes with one has no extra empty
    // record.
    bool AtEnd() const { return m_at >= m_text.size(); }
    // The line where the next record starts; ask before Next, which moves it on.
    int Line() const { return m_line; }

    // False on bad quoting; `fields` then holds what came before it.
    bool Next(std::vector<std::string>& fields) {
        // There is always one field, so an empty line comes out as a single empty field, which
        // IsBlank looks for.
        fields.assign(1, {});
        // `quoted` holds inside the quotes, `wasQuoted` from the opening quote to the end of the
        // field.
        bool quoted = false;
        bool wasQuoted = false;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (quoted) {
                // Two quotes inside quotes are one quote of the text: "a""b" gives a"b.
                if (c == '"' && m_at < m_text.size() && m_text[m_at] == '"') {
                    fields.back() += '"';
                    ++m_at;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    // A line end inside quotes belongs to the field but still counts as a line, so
                    // later refusals name the right one.
                    m_line += c == '\n';
                    fields.back() += c;
                }
            } else if (c == '"') {
                // Quotes may only open a field: ab"c" is bad.
                if (wasQuoted || !fields.back().empty()) {
                    return false;
                }
                quoted = wasQuoted = true;
            } else if (c == ',') {
                fields.emplace_back();
                wasQuoted = false;
            } else if (c == '\n' || (c == '\r' && m_at < m_text.size() && m_text[m_at] == '\n')) {
                // For "\r\n" the "\n" is still ahead and is stepped over too; a "\r" without one
                // is no line end.
                m_at += c == '\r';
                ++m_line;
                return true;
            } else if (wasQuoted) {
                // Nothing but a comma or a line end may follow the closing quote, so "a"b is bad.
                return false;
            } else {
                fields.back() += c;
            }
        }
        ++m_line;
        // The last record needs no line end, but a text that stops inside quotes is bad.
        return !quoted;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
    int m_line = 1;
};

// The first line that is not UTF-8 or is too long, by its number.
std::optional<CsvRefusal> CheckLines(std::string_view text) {
    // Counts at every "\n", as RecordReader does inside and outside quotes, so both name the same
    // line.
    int line = 1;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view content = text.substr(begin, end - begin);
        // In bytes, a "\r" included; tested first so that an overlong line is not decoded.
        if (content.size() > kLongestCsvLine) {
            return CsvRefusal{line, CsvFault::LineTooLong, {}};
        }
        // Cutting at "\n" cannot split a character, as that byte is never part of a longer UTF-8
        // sequence.
        if (!DecodeUtf8(content)) {
            return CsvRefusal{line, CsvFault::NotUtf8, {}};
        }
        begin = end + 1;
        ++line;
    }
    return std::nullopt;
}

// A line of commas has more than one field and is not blank.
bool IsBlank(const std::vector<std::string>& fields) {
    return fields.size() == 1 && fields.front().empty();
}

// The Japanese name of the column that the header calls `name`.
std::string ColumnLabel(std::string_view name) {
    for (const Column& column : Columns()) {
        if (column.name == name) {
            return std::string(column.label);
        }
    }
    return std::string(name);
}

// Takes off one mark only, so 'a, written as ''a, comes back as 'a.
std::string_view WithoutTextMark(std::string_view field) {
    if (!field.empty() && field.front() == kTextMark) {
        field.remove_prefix(1);
    }
    return field;
}

constexpr std::string_view kEveryone = "ぜんいん";

}  // namespace

std::string CsvExportFileName(std::string_view host, const std::optional<std::string>& child,
                              int localDay) {
    return "plumora-" + FileNamePart(host) + "-" +
           (child ? FileNamePart(*child) : std::string(kEveryone)) + "-" + IsoDateText(localDay) +
           ".csv";
}

// With no attempts the result is the header alone, which reads back as an empty list.
std::string WriteAttemptsCsv(std::span<const PracticeAttempt> attempts) {
    std::string out(kByteOrderMark);
    const auto& columns = Columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        out += i == 0 ? "" : ",";
        out += columns[i].name;
    }
    out += kLineEnd;
    for (const PracticeAttempt& attempt : attempts) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            out += i == 0 ? "" : ",";
            AppendField(out, columns[i].write(attempt));
        }
        out += kLineEnd;
    }
    return out;
}

CsvParse ParseAttemptsCsv(std::string_view text, CompatibilityComposition nfkc) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    if (std::optional<CsvRefusal> refusal = CheckLines(text)) {
        return {{}, std::move(refusal)};
    }
    const auto& columns = Columns();
    RecordReader reader(text);
    std::vector<std::string> fields;
    int line = reader.Line();
    if (!reader.Next(fields)) {
        return {{}, CsvRefusal{line, CsvFault::BadQuoting, {}}};
    }
    // Format 1's header or the whole of the present one.
    const std::size_t fileColumns = fields.size();
    bool headerMatches = fileColumns == kFormat1Columns || fileColumns == kColumnCount;
    for (std::size_t i = 0; headerMatches && i < fileColumns; ++i) {
        headerMatches = fields[i] == columns[i].name;
    }
    if (!headerMatches) {
        return {{}, CsvRefusal{line, CsvFault::WrongColumns, {}}};
    }
    CsvParse parse;
    while (!reader.AtEnd()) {
        line = reader.Line();
        if (!reader.Next(fields)) {
            return {{}, CsvRefusal{line, CsvFault::BadQuoting, {}}};
        }
        // A spreadsheet may leave an empty line at the end.
        if (IsBlank(fields)) {
            continue;
        }
        // As many as the header had, so a file does not mix the two formats and `columns[i]` stays
        // in range.
        if (fields.size() != fileColumns) {
            return {{}, CsvRefusal{line, CsvFault::WrongColumns, {}}};
        }
        // Comes before the fields, so a value this program does not know is put down to the newer
        // format and not called bad.
        if (const std::optional<int> format = FormatOf(fields); format && *format > kCsvFormat) {
            return {{}, CsvRefusal{line, CsvFault::NewerFormat, {}}};
        }
        // For format 1 the loop ends before the id, which stays empty.
        PracticeAttempt attempt;
        for (std::size_t i = 0; i < fileColumns; ++i) {
            if (!columns[i].read(WithoutTextMark(fields[i]), attempt, nfkc)) {
                return {{}, CsvRefusal{line, CsvFault::BadValue, std::string(columns[i].name)}};
            }
        }
        parse.attempts.push_back(std::move(attempt));
    }
    return parse;
}

std::string CsvImportedText(int added) {
    return std::to_string(added) + "件の記録を読み込みました。" +
           (added == 0 ? "（すでにある記録は重ねて読み込みません。）" : "");
}

std::string CsvRefusalText(const CsvRefusal& refusal) {
    std::string text = std::to_string(refusal.line) + "行目";
    switch (refusal.fault) {
        case CsvFault::NotUtf8:
            text += "の文字がUTF-8ではありません。UTF-8で保存したCSVファイルを選んでください。";
            break;
        case CsvFault::LineTooLong:
            text += "が長すぎます。このプログラムが書き出したCSVファイルか確かめてください。";
            break;
        case CsvFault::WrongColumns:
            text += "の列が、このプログラムが書き出す記録の列と合いません。";
            break;
        case CsvFault::BadQuoting:
            text += "の引用符（\"）の使い方が正しくありません。";
            break;
        case CsvFault::BadValue:
            text += "の「" + ColumnLabel(refusal.column) + "」の値が正しくありません。";
            break;
        case CsvFault::NewerFormat:
            text +=
                "は、このプログラムより新しい版で書き出されています。"
                "プログラムを新しい版にしてから読み込んでください。";
            break;
    }
    return text + "このファイルからは何も取り込んでいません。";
}
