#include "app/WorksheetCommand.h"

#include "app/CommandRecord.h"
#include "core/ReviewSheet.h"
#include "core/WorksheetCommandLine.h"
#include "paper/PaperPart.h"
#include "platform/WinMain.h"
#include "record/OpenPracticeRecord.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

WorksheetCommand g_command;
std::string g_programName;

void SayError(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", g_programName.c_str(), message.c_str());
}

// Puts the named child's review on the command's sheet, from the record the window opens,
// which printing only reads. kExitWritten once it is there; otherwise why not has been said.
int TakeReview(const std::string& name) {
    SqlPracticeRecord record(PracticeRecordFolder());
    SayRecordNotices(record, g_programName);
    if (!IsReadable(record.StartState())) {
        return kExitNotWritten;
    }
    const std::optional<std::string> child = KnownChild(record, name);
    if (!child) {
        SayError(UnknownChildText(name));
        return kExitBadOption;
    }
    const std::optional<ReviewSet> review = ReviewToPrint(record, *child);
    if (!review) {
        SayError("「" + *child +
                 "」の記録には、ふくしゅうにするまちがいがありません。何も書き出していません。");
        return kExitBadOption;
    }
    g_command.request.review = WorksheetReview{*child, *review};
    return kExitWritten;
}

int WriteCommandSheet() {
    if (g_command.reviewChild) {
        if (const int status = TakeReview(*g_command.reviewChild); status != kExitWritten) {
            return status;
        }
    }
    // Paper is a library of its own; when it cannot be loaded, the loader has said why.
    const PaperPart* paper = LoadPaperPart();
    // The path as it was given, bytes and all: the name the user typed is the name written.
    const std::optional<std::string> failure =
        paper ? paper->writeWorksheetPdf(g_command.request, g_command.outputPath) : std::nullopt;
    if (!paper || failure) {
        SayError("PDFファイルを書き込めませんでした: " + g_command.outputPath + ": " +
                 failure.value_or(""));
        return kExitNotWritten;
    }
    return kExitWritten;
}

}  // namespace

int RunWorksheetCommand(int argc, char** argv) {
    g_programName = argc > 0 && argv[0] ? argv[0] : "plumora";
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto parsed = ParseWorksheetCommandLine(arguments, NewSheetNumber());
    if (const auto* error = std::get_if<WorksheetCommandError>(&parsed)) {
        SayError(error->message);
        return kExitBadOption;
    }
    g_command = std::get<WorksheetCommand>(parsed);
    return AfxRunWithoutWindow(argc, argv, &WriteCommandSheet);
}
