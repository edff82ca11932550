#pragma once

#include "platform/CWinApp.h"

class CPlumoraApp : public CWinApp {
public:
    // Runs the lesson dialog as the main window; FALSE, so the program ends with it.
    BOOL InitInstance() override;
};
