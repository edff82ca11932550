#include "core/PracticeCsv.h"

#include "core/ChildName.h"
#include "core/RecordKeys.h"
#include "core/UtcTime.h"
#include "core/Utf8.h"

#include <array>
#include <charconv>
#include <functional>
#include <limits>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
// Spreadsheets run a field that starts with one of these as a formula; a leading apostrophe
// keeps it text there, and is taken off again when the file is read. A field that starts with
// an apostrophe itself gets a second one, so that reading gives back exactly what was written.
constexpr std::string_view kFormulaStarts = "=+-@\t\r'";
constexpr char kTextMark = '\'';
constexpr int kLastHourField = 99;
constexpr int kLastMinute = 59;
constexpr int kLongestMachineId = 64;

// What a field's text is read into, and how a field is written from an attempt.
struct Column {
    std::string_view name;
    std::function<std::string(const PracticeAttempt&)> write;
    // False when the text is not a value this field can hold.
    std::function<bool(std::string_view, PracticeAttempt&)> read;
};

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

Column IntColumn(std::string_view name, int lowest, int highest, int PracticeAttempt::*field) {
    return {name, [field](const PracticeAttempt& a) { return std::to_string(a.*field); },
            [=](std::string_view text, PracticeAttempt& a) {
                return ReadInt(text, lowest, highest, a.*field);
            }};
}

Column TimesColumn(std::string_view name, int lowest, int highest, int LessonTimes::*field) {
    return {name, [field](const PracticeAttempt& a) { return std::to_string(a.times.*field); },
            [=](std::string_view text, PracticeAttempt& a) {
                return ReadInt(text, lowest, highest, a.times.*field);
            }};
}

Column AnswerColumn(std::string_view name, int highest, int PracticeAnswer::*field) {
    return {name, [field](const PracticeAttempt& a) { return std::to_string(a.answer.*field); },
            [=](std::string_view text, PracticeAttempt& a) {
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

const std::array<Column, 15>& Columns() {
    static const std::array<Column, 15> columns = {
        Column{"machine", [](const PracticeAttempt& a) { return a.machine; },
               [](std::string_view text, PracticeAttempt& a) {
                   a.machine = text;
                   return IsMachineId(text);
               }},
        Column{"child", [](const PracticeAttempt& a) { return a.child; },
               [](std::string_view text, PracticeAttempt& a) {
                   a.child = TrimmedName(text);
                   return !CheckChildName(text);
               }},
        Column{"when_utc", [](const PracticeAttempt& a) { return IsoUtcText(a.whenMs); },
               [](std::string_view text, PracticeAttempt& a) {
                   const std::optional<std::int64_t> when = ParseIsoUtc(text);
                   a.whenMs = when.value_or(0);
                   return when.has_value();
               }},
        IntColumn("level", kFirstPracticeLevel, kLastPracticeLevel, &PracticeAttempt::level),
        Column{"skill", [](const PracticeAttempt& a) { return std::string(SkillKey(a.skill)); },
               [](std::string_view text, PracticeAttempt& a) {
                   const std::optional<PracticeSkill> skill = SkillFromKey(text);
                   a.skill = skill.value_or(PracticeSkill::FindEnd);
                   return skill.has_value();
               }},
        TimesColumn("start_hour", 0, 23, &LessonTimes::startHour),
        TimesColumn("start_minute", 0, kLastMinute, &LessonTimes::startMinute),
        TimesColumn("end_hour", 0, 23, &LessonTimes::endHour),
        TimesColumn("end_minute", 0, kLastMinute, &LessonTimes::endMinute),
        TimesColumn("elapsed_hours", 0, 11, &LessonTimes::elapsedHours),
        TimesColumn("elapsed_minutes", 0, kLastMinute, &LessonTimes::elapsedMinutes),
        AnswerColumn("answer_hour", kLastHourField, &PracticeAnswer::hour),
        AnswerColumn("answer_minute", kLastHourField, &PracticeAnswer::minute),
        Column{"verdict",
               [](const PracticeAttempt& a) { return std::string(VerdictKey(a.verdict)); },
               [](std::string_view text, PracticeAttempt& a) {
                   const std::optional<PracticeVerdict> verdict = VerdictFromKey(text);
                   a.verdict = verdict.value_or(PracticeVerdict::Right);
                   return verdict.has_value();
               }},
        IntColumn("seconds", 0, std::numeric_limits<int>::max(), &PracticeAttempt::seconds),
    };
    return columns;
}

void AppendField(std::string& out, std::string_view value) {
    std::string field;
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
    explicit RecordReader(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_at >= m_text.size(); }
    int Line() const { return m_line; }

    // False on bad quoting; `fields` then holds what came before it.
    bool Next(std::vector<std::string>& fields) {
        fields.assign(1, {});
        bool quoted = false;
        bool wasQuoted = false;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (quoted) {
                if (c == '"' && m_at < m_text.size() && m_text[m_at] == '"') {
                    fields.back() += '"';
                    ++m_at;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    m_line += c == '\n';
                    fields.back() += c;
                }
            } else if (c == '"') {
                if (wasQuoted || !fields.back().empty()) {
                    return false;
                }
                quoted = wasQuoted = true;
            } else if (c == ',') {
                fields.emplace_back();
                wasQuoted = false;
            } else if (c == '\n' || (c == '\r' && m_at < m_text.size() && m_text[m_at] == '\n')) {
                m_at += c == '\r';
                ++m_line;
                return true;
            } else if (wasQuoted) {
                return false;
            } else {
                fields.back() += c;
            }
        }
        ++m_line;
        return !quoted;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
    int m_line = 1;
};

// The first line that is not UTF-8 or is too long, by its number.
std::optional<CsvRefusal> CheckLines(std::string_view text) {
    int line = 1;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view content = text.substr(begin, end - begin);
        if (content.size() > kLongestCsvLine) {
            return CsvRefusal{line, CsvFault::LineTooLong, {}};
        }
        if (!DecodeUtf8(content)) {
            return CsvRefusal{line, CsvFault::NotUtf8, {}};
        }
        begin = end + 1;
        ++line;
    }
    return std::nullopt;
}

bool IsBlank(const std::vector<std::string>& fields) {
    return fields.size() == 1 && fields.front().empty();
}

std::string_view WithoutTextMark(std::string_view field) {
    if (!field.empty() && field.front() == kTextMark) {
        field.remove_prefix(1);
    }
    return field;
}

}  // namespace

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

CsvParse ParseAttemptsCsv(std::string_view text) {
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
    bool headerMatches = fields.size() == columns.size();
    for (std::size_t i = 0; headerMatches && i < columns.size(); ++i) {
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
        if (fields.size() != columns.size()) {
            return {{}, CsvRefusal{line, CsvFault::WrongColumns, {}}};
        }
        PracticeAttempt attempt;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (!columns[i].read(WithoutTextMark(fields[i]), attempt)) {
                return {{}, CsvRefusal{line, CsvFault::BadValue, std::string(columns[i].name)}};
            }
        }
        parse.attempts.push_back(std::move(attempt));
    }
    return parse;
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
            text += "の「" + refusal.column + "」の値が正しくありません。";
            break;
    }
    return text + "このファイルからは何も取り込んでいません。";
}
