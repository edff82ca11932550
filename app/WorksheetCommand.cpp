#include "app/WorksheetCommand.h"

#include "core/WorksheetCommandLine.h"
#include "paper/PaperPart.h"
#include "platform/WinMain.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

WorksheetCommand g_command;
std::optional<std::string> g_failure;

const char* ProgramName(int argc, char** argv) {
    return argc > 0 && argv[0] ? argv[0] : "plumora";
}

int WriteCommandSheet() {
    // Paper is a library of its own; when it cannot be loaded, the loader has said why.
    const PaperPart* paper = LoadPaperPart();
    if (!paper) {
        return kExitNotWritten;
    }
    // The path as it was given, bytes and all: the name the user typed is the name written.
    g_failure = paper->writeWorksheetPdf(g_command.request, g_command.outputPath);
    return g_failure ? kExitNotWritten : kExitWritten;
}

}  // namespace

int RunWorksheetCommand(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto parsed = ParseWorksheetCommandLine(arguments, NewSheetNumber());
    if (const auto* error = std::get_if<WorksheetCommandError>(&parsed)) {
        std::fprintf(stderr, "%s: %s\n", ProgramName(argc, argv), error->message.c_str());
        return kExitBadOption;
    }
    g_command = std::get<WorksheetCommand>(parsed);
    const int status = AfxRunWithoutWindow(argc, argv, &WriteCommandSheet);
    if (status != kExitWritten) {
        std::fprintf(stderr, "%s: PDFファイルを書き込めませんでした: %s: %s\n",
                     ProgramName(argc, argv), g_command.outputPath.c_str(),
                     g_failure ? g_failure->c_str() : "");
    }
    return status;
}
