#include "app/PlumoraApp.h"
#include "app/RecordCommand.h"
#include "app/ServerSetupCommand.h"
#include "app/WorksheetCommand.h"
#include "core/RecordCommandLine.h"
#include "core/ServerConnection.h"
#include "core/WorksheetCommandLine.h"
#include "platform/WinMain.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

CPlumoraApp theApp;

int main(int argc, char** argv) {
    // Only a worksheet and the record's commands are asked for on the command line; the window
    // takes no arguments. Help is printed before any toolkit starts, so it needs no display.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (AsksForHelp(arguments)) {
        std::fputs(CommandLineUsage().c_str(), stdout);
        return EXIT_SUCCESS;
    }
    // A file to import may be named like the worksheet's option; the record's commands see it
    // as a file.
    if (AsksForRecordCommand(arguments)) {
        return RunRecordCommand(argc, argv);
    }
    if (AsksForServerSetup(arguments)) {
        return RunServerSetup(argc, argv);
    }
    if (AsksForWorksheet(arguments)) {
        return RunWorksheetCommand(argc, argv);
    }
    return AfxWinMain(argc, argv);
}
