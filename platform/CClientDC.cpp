#include "platform/CClientDC.h"

#include "platform/CDialogEx.h"

CClientDC::CClientDC(CDialogEx* dialog) : CDC(dialog->ClientCanvas()) {}
