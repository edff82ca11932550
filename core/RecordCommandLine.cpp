/*
 * Turns command line arguments into one command on the record, or into a message that says what is
 * wrong with them. The arguments are read from left to right, and the first fault ends the
 * reading. A child's name is held aside until the end, so it may stand before or after the export
 * it narrows. No file is opened here: paths are only passed on.
 */
#include "core/RecordCommandLine.h"

#include <algorithm>

namespace {

bool IsRecordCommandOption(const std::string& argument) {
    return argument == kExportCsvOption || argument == kImportOption ||
           argument == kImportClassListOption;
}

RecordCommandError MissingValue(const std::string& option, const char* what) {
    return {option + " のあとに" + what + "を指定してください。"};
}

}  // namespace

// Looks through the whole list, not just its start; the child option by itself does not count.
bool AsksForRecordCommand(const std::vector<std::string>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), &IsRecordCommandOption);
}

std::variant<RecordCommand, RecordCommandError> ParseRecordCommandLine(
    const std::vector<std::string>& arguments) {
    std::optional<RecordCommand> command;
    std::optional<std::string> child;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Comes before the values are looked at, so a second operation is refused as such even
        // when its file name is missing too.
        if (IsRecordCommandOption(option) && command) {
            return RecordCommandError{"一度に一つの操作だけを指定してください: " + option};
        }
        if (option == kImportOption) {
            // Takes all that follows as paths, even text that looks like an option, which is why
            // the loop ends here. One empty path refuses the whole command.
            ImportCsvCommand import;
            import.paths.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                arguments.end());
            if (import.paths.empty() ||
                std::any_of(import.paths.begin(), import.paths.end(),
                            [](const std::string& path) { return path.empty(); })) {
                return MissingValue(option, "読み込むCSVファイル");
            }
            command = std::move(import);
            break;
        }
        const bool takesValue = option == kExportCsvOption || option == kChildOption ||
                                option == kImportClassListOption;
        if (!takesValue) {
            return RecordCommandError{"知らないオプションです: " + option};
        }
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
            return MissingValue(option, option == kChildOption ? "子どもの名前" : "ファイル名");
        }
        // Steps past the value so that the loop does not read it as an option: with the option at
        // 0 the value is at 1, and reading goes on at 2.
        const std::string& value = arguments[++i];
        if (option == kChildOption) {
            if (child) {
                return RecordCommandError{std::string(kChildOption) +
                                          " は一度だけ指定してください。"};
            }
            child = value;
        } else if (option == kExportCsvOption) {
            command = ExportCsvCommand{value, std::nullopt};
        } else {
            command = ImportClassListCommand{value};
        }
    }
    // Reached with no arguments, or with a child's name and no operation.
    if (!command) {
        return RecordCommandError{std::string(kExportCsvOption) + "、" + kImportOption + "、" +
                                  kImportClassListOption + " のどれかを指定してください。"};
    }
    if (child) {
        // Points into the command itself, so the name set below is in what is returned. The other
        // two kinds of command give null here.
        auto* exportCommand = std::get_if<ExportCsvCommand>(&*command);
        if (!exportCommand) {
            return RecordCommandError{std::string(kChildOption) + " は " + kExportCsvOption +
                                      " と一緒に指定してください。"};
        }
        exportCommand->child = child;
    }
    return *command;
}

std::string RecordCommandUsage() {
    // Starts from a std::string because two character pointers cannot be joined with +.
    return std::string("  plumora ") + kExportCsvOption + " ファイル.csv [" + kChildOption +
           " 名前]\n"
           "      練習の記録を CSV ファイルに書き出します（先生のページの「CSV」と同じです）。\n"
           "      " +
           kChildOption +
           " で、その子どもの記録だけを書き出します。名前のない記録は\n"
           "      \"(なまえなし)\" で指定できます。\n"
           "  plumora " +
           kImportOption +
           " ファイル.csv [ファイル.csv ...]\n"
           "      CSV ファイルの記録を読み込みます。一つでも読み込めないファイルがあれば、\n"
           "      どのファイルからも何も取り込みません。\n"
           "  plumora " +
           kImportClassListOption +
           " 名簿.csv\n"
           "      名簿（1行に1人、出席番号の順。CSV なら1列目）の子どもを記録に加えます。\n"
           "      文字コードは UTF-8 か Shift_JIS です。\n";
}
