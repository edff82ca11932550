/*
 * Recognises and parses the arguments of the worksheet command, and builds the usage text that
 * describes them. Two scans over the whole argument list tell a caller whether a worksheet or the
 * help is asked for. The parser then walks the list once, filling a command that starts from the
 * request's defaults, and returns either that command or one message about the first problem it
 * meets. The help options are unknown to the parser, so a caller has to ask AsksForHelp before
 * parsing. Nothing here opens a file or looks up a child's review.
 */
#include "core/WorksheetCommandLine.h"

#include "core/RecordCommandLine.h"
#include "core/ServerConnection.h"
#include "core/TypedNumber.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr const char* kLevelOption = "--level";
constexpr const char* kReviewOption = "--review";
constexpr const char* kProblemsOption = "--problems";
constexpr const char* kPagesOption = "--pages";
constexpr const char* kSeedOption = "--seed";
constexpr const char* kOutputOption = "-o";
constexpr const char* kNoAnswersOption = "--no-answers";
constexpr const char* kNoNameOption = "--no-name";
constexpr const char* kHelpOption = "--help";
constexpr const char* kShortHelpOption = "-h";

WorksheetCommandError RangeError(const char* option, int least, int most) {
    return {std::string(option) + " には " + std::to_string(least) + " から " +
            std::to_string(most) + " までの数を指定してください。"};
}

}  // namespace

bool AsksForWorksheet(const std::vector<std::string>& arguments) {
    return std::find(arguments.begin(), arguments.end(), kWorksheetOption) != arguments.end();
}

// Matches at any position, even where the word stands as another option's value, so "--review
// --help" counts as asking for help.
bool AsksForHelp(const std::vector<std::string>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
        return argument == kHelpOption || argument == kShortHelpOption;
    });
}

std::string CommandLineUsage() {
    // The parser starts from the same default-constructed request, so the defaults quoted in the
    // help follow the struct's initialisers.
    const WorksheetRequest defaults;
    std::string counts;
    for (const int count : kWorksheetProblemCounts) {
        // The separator goes before every count but the first: 6, 8 and 12 become "6、8、12".
        counts += (counts.empty() ? "" : "、") + std::to_string(count);
    }
    const auto range = [](int least, int most) {
        return std::to_string(least) + "〜" + std::to_string(most);
    };
    const auto unless = [](int value) {
        return "。指定しないときは " + std::to_string(value) + "。";
    };
    // Each option on a line of its own, what it does indented under it.
    const std::vector<std::pair<std::string, std::string>> options = {
        {std::string(kLevelOption) + " N", "レベル（" +
                                               range(kFirstPracticeLevel, kLastPracticeLevel) +
                                               "）" + unless(defaults.level)},
        {std::string(kReviewOption) + " 名前",
         "その子どものふくしゅう（まちがいの多い問題）のプリントにします。\n"
         "      始めたふくしゅうがあればそれを、なければ今のまちがいから選びます。\n"
         "      記録は変えません。" +
             std::string(kLevelOption) + " と一緒には指定できません。"},
        {std::string(kProblemsOption) + " N",
         "1ページの問題の数（" + counts + " のどれか）" + unless(defaults.problemsPerPage)},
        {std::string(kPagesOption) + " N", "ページ数（" +
                                               range(kFewestWorksheetPages, kMostWorksheetPages) +
                                               "）" + unless(defaults.pages)},
        {std::string(kSeedOption) + " N",
         "プリントの番号（0〜4294967295）。指定しないときは新しい番号。\n"
         "      同じ番号で、同じ問題をもう一度印刷できます。"},
        {kNoAnswersOption, "こたえのページを付けません。"},
        {kNoNameOption, "名前を書く欄を付けません。"},
        {std::string(kOutputOption) + " ファイル",
         "書き出す PDF ファイル（必ず指定してください）。"},
        {kHelpOption, "この説明を表示します。"},
    };
    // Starting from a std::string makes each + a string concatenation; two plain literals or char
    // pointers cannot be added.
    std::string usage = std::string("使い方:\n") +
                        "  plumora\n"
                        "      時計の練習の画面を開きます。\n"
                        "  plumora " +
                        kWorksheetOption + " [オプション] " + kOutputOption + " ファイル.pdf\n" +
                        "      画面を開かずに、時計のプリントを PDF ファイルに書き出します。\n" +
                        RecordCommandUsage() + ServerSetupUsage() + "\nプリントのオプション:\n";
    for (const auto& [option, text] : options) {
        usage += "  " + option + "\n      " + text + "\n";
    }
    usage += std::string("\n例（レベル 3、1ページに 8 問、2 ページ、番号 41）:\n") + "  plumora " +
             kWorksheetOption + " " + kLevelOption + " 3 " + kProblemsOption + " 8 " +
             kPagesOption + " 2 " + kSeedOption + " 41 " + kOutputOption + " とけい.pdf\n";
    usage += std::string("例（はるとのふくしゅう）:\n") + "  plumora " + kWorksheetOption + " " +
             kReviewOption + " はると " + kOutputOption + " review.pdf\n\n";
    usage += "終了コード: " + std::to_string(kExitWritten) + " 終わりました。" +
             std::to_string(kExitNotWritten) + " ファイルを読み書きできませんでした。" +
             std::to_string(kExitBadOption) +
             " オプションか読み込むファイルの中身に誤りがあり、何も変えていません。\n";
    return usage;
}

// A repeated option overwrites its earlier value, so the last one counts. On an error the
// half-filled command is dropped and only the message returned.
std::variant<WorksheetCommand, WorksheetCommandError> ParseWorksheetCommandLine(
    const std::vector<std::string>& arguments, std::uint32_t defaultSeed) {
    WorksheetCommand command;
    command.request.seed = defaultSeed;
    // Whether -o and --level were typed is kept apart from the command, since a level equal to the
    // default looks the same as none given.
    bool hasOutput = false;
    bool hasLevel = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // The worksheet option only selects this command, so it may stand anywhere among the
        // others and carries no value.
        if (option == kWorksheetOption) {
            continue;
        }
        if (option == kNoAnswersOption) {
            command.request.answerPages = false;
            continue;
        }
        if (option == kNoNameOption) {
            command.request.nameLine = false;
            continue;
        }
        // Tested before looking for a value, so an unknown word at the end of the list is reported
        // as unknown and not as lacking its value.
        const bool takesValue = option == kLevelOption || option == kReviewOption ||
                                option == kProblemsOption || option == kPagesOption ||
                                option == kSeedOption || option == kOutputOption;
        if (!takesValue) {
            return WorksheetCommandError{"知らないオプションです: " + option};
        }
        if (i + 1 >= arguments.size()) {
            return WorksheetCommandError{option + " のあとに値を指定してください。"};
        }
        // Steps over the value so the loop does not read it as an option. Whatever follows is
        // taken, even a word starting with a dash: "-o --no-name" names a file "--no-name" and
        // leaves the name line on. `option` still refers to the argument before.
        const std::string& value = arguments[++i];
        if (option == kOutputOption) {
            if (value.empty()) {
                return WorksheetCommandError{option + " のあとにファイル名を指定してください。"};
            }
            command.outputPath = value;
            hasOutput = true;
        } else if (option == kReviewOption) {
            if (value.empty()) {
                return WorksheetCommandError{option + " のあとに子どもの名前を指定してください。"};
            }
            // Only the typed name is kept; request.review stays empty here, and the caller has to
            // fill it from the record.
            command.reviewChild = value;
        } else if (option == kLevelOption) {
            const auto level =
                ParseTypedNumberBetween(value, kFirstPracticeLevel, kLastPracticeLevel);
            if (!level) {
                return RangeError(kLevelOption, kFirstPracticeLevel, kLastPracticeLevel);
            }
            command.request.level = *level;
            hasLevel = true;
        } else if (option == kProblemsOption) {
            // The range only bounds the number, and back() is its upper end as long as the counts
            // are in ascending order. A 7 lies within 0 to 12, so IsWorksheetProblemCount has to
            // decide whether it is one of the counts.
            const auto count = ParseTypedNumberBetween(value, 0, kWorksheetProblemCounts.back());
            if (!count || !IsWorksheetProblemCount(*count)) {
                // The counts are written out in this message, unlike in the usage text, so it has
                // to change together with kWorksheetProblemCounts.
                return WorksheetCommandError{std::string(kProblemsOption) +
                                             " には 6、8、12 のどれかを指定してください。"};
            }
            command.request.problemsPerPage = *count;
        } else if (option == kPagesOption) {
            const auto pages =
                ParseTypedNumberBetween(value, kFewestWorksheetPages, kMostWorksheetPages);
            if (!pages) {
                return RangeError(kPagesOption, kFewestWorksheetPages, kMostWorksheetPages);
            }
            command.request.pages = *pages;
        } else {
            // Only --seed is left here, because takesValue let through no other option. A new
            // option with a value needs its own branch above as well as a place in takesValue.
            const auto seed = ParseTypedNumber(value);
            if (!seed) {
                return WorksheetCommandError{
                    std::string(kSeedOption) +
                    " には 0 から 4294967295 までの数を指定してください。"};
            }
            command.request.seed = *seed;
        }
    }
    // Checked after the loop so that the two options are refused together in either order.
    if (hasLevel && command.reviewChild) {
        return WorksheetCommandError{std::string(kReviewOption) + " と " + kLevelOption +
                                     " は一緒に指定できません。どちらか一つにしてください。"};
    }
    if (!hasOutput) {
        return WorksheetCommandError{"書き出すPDFファイルを -o で指定してください。"};
    }
    return command;
}
