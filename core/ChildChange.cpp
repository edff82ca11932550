/*
 * Decides whether a child in the record may be renamed or merged into another, and words the
 * outcome in Japanese. Both checks read the list they are given without changing it, and return
 * either the result to be stored or a refusal that ChildChangeRefusalText turns into a message.
 * Each first puts the existing names through RefusedChild, so its later steps can count on those
 * children being in the list. The question and report texts take the count of answers from the
 * caller.
 */
#include "core/ChildChange.h"

#include <algorithm>

namespace {

// Matches the stored name byte for byte, with no normalizing. The pointer leads into `children`
// and holds only while that vector is unchanged; null when no name matches.
const RecordedChild* Find(const std::vector<RecordedChild>& children, std::string_view name) {
    const auto found = std::find_if(children.begin(), children.end(),
                                    [name](const RecordedChild& c) { return c.name == name; });
    return found != children.end() ? &*found : nullptr;
}

// The child the change is about, or why there is none to change.
std::optional<ChildChangeRefusal> RefusedChild(const std::vector<RecordedChild>& children,
                                               std::string_view name) {
    // Tested before the lookup, so the nameless entry is refused as Nameless whether or not the
    // list holds it.
    if (name == kNamelessChild) {
        return ChildChangeRefusal{ChildChangeFault::Nameless, std::string(name)};
    }
    if (!Find(children, name)) {
        return ChildChangeRefusal{ChildChangeFault::UnknownChild, std::string(name)};
    }
    return std::nullopt;
}

std::string Quoted(std::string_view name) {
    return "「" + std::string(name) + "」";
}

}  // namespace

std::variant<std::string, ChildChangeRefusal> CheckRenaming(
    const std::vector<RecordedChild>& children, std::string_view child, std::string_view newName,
    CompatibilityComposition nfkc) {
    if (const std::optional<ChildChangeRefusal> refused = RefusedChild(children, child)) {
        return *refused;
    }
    const std::variant<std::string, NameRule> normalized = NormalizeChildName(newName, nfkc);
    if (const NameRule* rule = std::get_if<NameRule>(&normalized)) {
        return ChildChangeRefusal{ChildChangeFault::BadName, std::string(child), *rule};
    }
    const std::string& name = std::get<std::string>(normalized);
    if (name == child) {
        return ChildChangeRefusal{ChildChangeFault::SameName, std::string(child)};
    }
    // Tested again after normalizing, since a typed "（なまえなし）" with full-width brackets composes to
    // the reserved name.
    if (name == kNamelessChild) {
        return ChildChangeRefusal{ChildChangeFault::Nameless, name};
    }
    for (const RecordedChild& other : children) {
        // Without this skip, a child kept in an unnormalized form would block the move to its own
        // normalized name as NameTaken.
        if (other.name == child) {
            continue;
        }
        // A name kept before names were normalized is still that child's in either form.
        const std::variant<std::string, NameRule> otherName = NormalizeChildName(other.name, nfkc);
        // Null when the other child's stored name breaks a rule; then just the exact comparison
        // counts.
        const std::string* normalizedOther = std::get_if<std::string>(&otherName);
        if (other.name == name || (normalizedOther && *normalizedOther == name)) {
            return ChildChangeRefusal{ChildChangeFault::NameTaken, other.name};
        }
    }
    return name;
}

std::variant<Merging, ChildChangeRefusal> CheckMerging(const std::vector<RecordedChild>& children,
                                                       std::string_view from,
                                                       std::string_view into) {
    // `from` is checked first, so it is the one reported when both are unknown. Past this loop
    // neither Find below can return null.
    for (const std::string_view name : {from, into}) {
        if (const std::optional<ChildChangeRefusal> refused = RefusedChild(children, name)) {
            return *refused;
        }
    }
    if (from == into) {
        return ChildChangeRefusal{ChildChangeFault::IntoItself, std::string(from)};
    }
    // Copies the whole entry of `into`, so its level stays whatever the level of `from`.
    Merging merging{*Find(children, into), std::string(from)};
    // With `into` on no list and `from` number 12, the kept child gets 12; with `into` number 3,
    // it stays 3.
    if (!merging.kept.classNumber) {
        merging.kept.classNumber = Find(children, from)->classNumber;
    }
    return merging;
}

std::string ChildChangeRefusalText(const ChildChangeRefusal& refusal) {
    std::string text;
    switch (refusal.fault) {
        case ChildChangeFault::UnknownChild:
            text = Quoted(refusal.child) + "という子どもは記録にいません。";
            break;
        case ChildChangeFault::Nameless:
            text = Quoted(kNamelessChild) +
                   "は名前を選ばずに練習した記録のため、名前を変えることも、ほかの子の記録と"
                   "まとめることもできません。";
            break;
        case ChildChangeFault::BadName:
            // Reads as one sentence because every text of NameRuleText begins with 名前.
            text = "新しい" + NameRuleText(refusal.rule);
            break;
        case ChildChangeFault::SameName:
            text = "新しい名前が、今の名前と同じです。";
            break;
        case ChildChangeFault::NameTaken:
            text = Quoted(refusal.child) +
                   "という子どもは、すでに記録にいます。二人の記録を一つにするには、"
                   "「記録をまとめる…」を使ってください。";
            break;
        case ChildChangeFault::IntoItself:
            text =
                "同じ子どもの記録どうしは、まとめられません。まとめる先には、ほかの子どもを"
                "選んでください。";
            break;
    }
    return text + "記録は何も変えていません。";
}

std::string RenameQuestionText(std::string_view child, std::string_view newName, int answers) {
    return Quoted(child) + "の 名前を " + Quoted(newName) + "に 変えます。\n記録 " +
           std::to_string(answers) + "問も 新しい名前に 移ります。よろしいですか。";
}

// What it says of the level relies on CheckMerging keeping that of `into`.
std::string MergeQuestionText(std::string_view from, std::string_view into, int answers) {
    return Quoted(from) + "の 記録 " + std::to_string(answers) + "問を " + Quoted(into) +
           "に まとめます。よろしいですか。\n" + Quoted(from) + "は 一覧から なくなり、レベルは " +
           Quoted(into) + "の ものが 残ります。";
}

std::string RenamedText(std::string_view child, std::string_view newName, int answers) {
    return Quoted(child) + "の 名前を " + Quoted(newName) + "に 変えました。\n記録 " +
           std::to_string(answers) + "問は 新しい名前に 移りました。";
}

std::string MergedText(std::string_view from, std::string_view into, int answers) {
    return Quoted(from) + "の 記録 " + std::to_string(answers) + "問を " + Quoted(into) +
           "に まとめました。";
}
