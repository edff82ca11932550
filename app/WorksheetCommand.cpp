#include "app/WorksheetCommand.h"

#include "core/WorksheetCommandLine.h"
#include "paper/PaperPart.h"
#include "platform/WinMain.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kExitBadOption = 2;

WorksheetCommand g_command;

const char* ProgramName(int argc, char** argv) {
    return argc > 0 && argv[0] ? argv[0] : "plumora";
}

int WriteCommandSheet() {
    // Paper is a library of its own; when it cannot be loaded, the loader has said why.
    const PaperPart* paper = LoadPaperPart();
    return paper && paper->writeWorksheetPdf(g_command.request, g_command.outputPath)
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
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
    if (status != EXIT_SUCCESS) {
        std::fprintf(stderr, "%s: PDFファイルを書き込めませんでした: %s\n", ProgramName(argc, argv),
                     g_command.outputPath.c_str());
    }
    return status;
}
