#include "core/WorksheetCommandLine.h"

#include "core/TypedNumber.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* kLevelOption = "--level";
constexpr const char* kProblemsOption = "--problems";
constexpr const char* kPagesOption = "--pages";
constexpr const char* kSeedOption = "--seed";
constexpr const char* kOutputOption = "-o";
constexpr const char* kNoAnswersOption = "--no-answers";
constexpr const char* kNoNameOption = "--no-name";

WorksheetCommandError RangeError(const char* option, int least, int most) {
    return {std::string(option) + " には " + std::to_string(least) + " から " +
            std::to_string(most) + " までの数を指定してください。"};
}

}  // namespace

bool AsksForWorksheet(const std::vector<std::string>& arguments) {
    return std::find(arguments.begin(), arguments.end(), kWorksheetOption) != arguments.end();
}

std::variant<WorksheetCommand, WorksheetCommandError> ParseWorksheetCommandLine(
    const std::vector<std::string>& arguments, std::uint32_t defaultSeed) {
    WorksheetCommand command;
    command.request.seed = defaultSeed;
    bool hasOutput = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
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
        const bool takesValue = option == kLevelOption || option == kProblemsOption ||
                                option == kPagesOption || option == kSeedOption ||
                                option == kOutputOption;
        if (!takesValue) {
            return WorksheetCommandError{"知らないオプションです: " + option};
        }
        if (i + 1 >= arguments.size()) {
            return WorksheetCommandError{option + " のあとに値を指定してください。"};
        }
        const std::string& value = arguments[++i];
        if (option == kOutputOption) {
            if (value.empty()) {
                return WorksheetCommandError{option + " のあとにファイル名を指定してください。"};
            }
            command.outputPath = value;
            hasOutput = true;
        } else if (option == kLevelOption) {
            const auto level =
                ParseTypedNumberBetween(value, kFirstPracticeLevel, kLastPracticeLevel);
            if (!level) {
                return RangeError(kLevelOption, kFirstPracticeLevel, kLastPracticeLevel);
            }
            command.request.level = *level;
        } else if (option == kProblemsOption) {
            const auto count = ParseTypedNumberBetween(value, 0, kWorksheetProblemCounts.back());
            if (!count || !IsWorksheetProblemCount(*count)) {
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
            const auto seed = ParseTypedNumber(value);
            if (!seed) {
                return WorksheetCommandError{
                    std::string(kSeedOption) +
                    " には 0 から 4294967295 までの数を指定してください。"};
            }
            command.request.seed = *seed;
        }
    }
    if (!hasOutput) {
        return WorksheetCommandError{"書き出すPDFファイルを -o で指定してください。"};
    }
    return command;
}
