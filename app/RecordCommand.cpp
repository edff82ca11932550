/*
 * Runs one record command from argument parsing to exit status. RunRecordCommand parses the
 * arguments into g_command and hands RunCommandOnRecord to the platform layer, which opens the
 * record, says its notices and passes it to the handler for the kind of command held. Each handler
 * turns the record's outcome into a line of text where there is something to say and an exit
 * status.
 */
#include "app/RecordCommand.h"

#include "app/CommandRecord.h"
#include "core/ClassList.h"
#include "core/RecordCommandLine.h"
#include "core/WorksheetCommandLine.h"
#include "platform/WinMain.h"
#include "record/OpenPracticeRecord.h"
#include "record/SqlPracticeRecord.h"

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

namespace {

// RunCommandOnRecord takes no arguments, so the command and the program name reach it through
// these two variables. Both must be set before AfxRunWithoutWindow is called.
RecordCommand g_command;
std::string g_programName;

void SayError(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", g_programName.c_str(), message.c_str());
}

void SayDone(const std::string& message) {
    std::fprintf(stdout, "%s\n", message.c_str());
}

int Export(SqlPracticeRecord& record, const ExportCsvCommand& command) {
    if (!IsReadable(record.StartState())) {
        return kExitNotWritten;
    }
    std::optional<std::string> child;
    if (command.child) {
        // The same name, one the same normalized, or one the child went by before a rename.
        child = record.ChildNamed(*command.child);
        if (!child) {
            SayError(UnknownChildText(*command.child));
            return kExitBadOption;
        }
    }
    if (const std::optional<std::string> failure =
            record.ExportCsvFile(command.outputPath, child)) {
        SayError(*failure);
        return kExitNotWritten;
    }
    return kExitWritten;
}

int Import(SqlPracticeRecord& record, const ImportCsvCommand& command) {
    const PracticeRecord::Import outcome = record.ImportCsvFiles(command.paths);
    if (outcome.refusal) {
        std::string message = *outcome.refusal;
        // A refusal tied to one file reads `path: reason`; one without a path is said as it
        // stands.
        if (!outcome.refusedPath.empty()) {
            message = outcome.refusedPath + ": " + message;
        }
        if (command.paths.size() > 1) {
            message += "ほかのファイルからも何も取り込んでいません。";
        }
        SayError(message);
        return outcome.unreadableOrUnwritable ? kExitNotWritten : kExitBadOption;
    }
    SayDone(CsvImportedText(outcome.added));
    return kExitWritten;
}

int ImportClassList(SqlPracticeRecord& record, const ImportClassListCommand& command) {
    const PracticeRecord::ClassListImport outcome = record.ImportClassListFile(command.path);
    if (outcome.refusal) {
        SayError(*outcome.refusal);
        return outcome.unreadableOrUnwritable ? kExitNotWritten : kExitBadOption;
    }
    SayDone(ClassListAddedText(outcome.added, outcome.known));
    return kExitWritten;
}

int RunCommandOnRecord() {
    SqlPracticeRecord record(PracticeRecordFolder());
    SayRecordNotices(record, g_programName);
    if (const auto* exportCommand = std::get_if<ExportCsvCommand>(&g_command)) {
        return Export(record, *exportCommand);
    }
    if (const auto* importCommand = std::get_if<ImportCsvCommand>(&g_command)) {
        return Import(record, *importCommand);
    }
    // std::get throws std::bad_variant_access for another kind of command, so a kind added to
    // RecordCommand needs its own branch above this line.
    return ImportClassList(record, std::get<ImportClassListCommand>(g_command));
}

}  // namespace

int RunRecordCommand(int argc, char** argv) {
    g_programName = argc > 0 && argv[0] ? argv[0] : "plumora";
    // Skips the program name: with argc 3 the list holds argv[1] and argv[2]. With argc 0 both
    // ends are argv, which gives an empty list.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto parsed = ParseRecordCommandLine(arguments);
    if (const auto* error = std::get_if<RecordCommandError>(&parsed)) {
        SayError(error->message);
        return kExitBadOption;
    }
    // The error case has returned, so the variant holds a command here; `parsed` is not const so
    // that the command can be moved out.
    g_command = std::move(std::get<RecordCommand>(parsed));
    return AfxRunWithoutWindow(argc, argv, &RunCommandOnRecord);
}
