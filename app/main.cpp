#include "app/PlumoraApp.h"
#include "platform/WinMain.h"

CPlumoraApp theApp;

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
