#pragma once

#include "platform/AfxTypes.h"

// A colour of the desktop's scheme: COLOR_3DFACE is a dialog's background. Black for an
// index it does not know.
COLORREF GetSysColor(int index);
