// The program's own start-up, unchanged, with the first-frame probe added as the toolkit
// application is made.
#include "FirstFrameProbe.h"

#include "app/PlumoraApp.h"
#include "platform/WinMain.h"

#include <QCoreApplication>

CPlumoraApp theApp;

Q_COREAPP_STARTUP_FUNCTION(InstallFirstFrameProbe)

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
