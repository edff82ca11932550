/*
 * Helps the commands that run without a window: it prints a record's pending notices, judges its
 * start state and matches a typed name to a stored child.
 */
#include "app/CommandRecord.h"

#include "record/NormalizedChildName.h"

#include <cstdio>
#include <variant>

void SayRecordNotices(PracticeRecord& record, const std::string& programName) {
    while (const std::optional<std::string> notice = record.TakeNotice()) {
        std::fprintf(stderr, "%s: %s\n", programName.c_str(), notice->c_str());
    }
}

bool IsReadable(SqlPracticeRecord::Start start) {
    using Start = SqlPracticeRecord::Start;
    return start == Start::Opened || start == Start::SetAside || start == Start::ReadOnly;
}

std::optional<std::string> KnownChild(PracticeRecord& record, const std::string& name) {
    const std::variant<std::string, NameRule> normalized = NormalizedChildName(name);
    const std::string* wanted = std::get_if<std::string>(&normalized);
    for (const std::string& child : record.Children()) {
        const std::variant<std::string, NameRule> known = NormalizedChildName(child);
        const std::string* knownName = std::get_if<std::string>(&known);
        // The plain comparison lets a name that NormalizedChildName refuses, which leaves `wanted`
        // null, still match a child kept under exactly that spelling. The first match in
        // Children() order is returned.
        if (child == name || (wanted && knownName && *knownName == *wanted)) {
            return child;
        }
    }
    return std::nullopt;
}

std::string UnknownChildText(const std::string& name) {
    return "記録に「" + name +
           "」という子どもはいません。名前を確かめてください。何も書き出していません。";
}
