#pragma once

#include "platform/CDialogEx.h"

// The About box: the icon, the name and version, the rights line and OK.
class CAboutDlg : public CDialogEx {
public:
    CAboutDlg();
};
