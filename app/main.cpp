#include "app/PlumoraApp.h"
#include "app/WorksheetCommand.h"
#include "core/WorksheetCommandLine.h"
#include "platform/WinMain.h"

#include <string>
#include <vector>

CPlumoraApp theApp;

int main(int argc, char** argv) {
    // Only a worksheet is asked for on the command line; the window takes no arguments.
    if (argc > 1 && AsksForWorksheet(std::vector<std::string>(argv + 1, argv + argc))) {
        return RunWorksheetCommand(argc, argv);
    }
    return AfxWinMain(argc, argv);
}
