#pragma once

#include "platform/CDC.h"

class CDialogEx;

// A drawing surface on a dialog's whole client area. It records into the dialog's retained
// canvas; the dialog's base paint processing presents it.
class CClientDC : public CDC {
public:
    explicit CClientDC(CDialogEx* dialog);

    SIZE GetTextExtent(const char* text) const override;

private:
    const CDialogEx& m_dialog;
};
