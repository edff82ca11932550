#pragma once

#include "platform/AfxTypes.h"

// A modal box with the text and one OK button, captioned with the application name. A box
// that asks for no icon gets the exclamation icon. Timers and painting go on meanwhile;
// the windows underneath take no input. Returns the button pressed: IDOK, or for MB_YESNO
// IDYES or IDNO (also when the box is closed without a button).
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpContext = 0);
// The same with the text of string resource `promptId`.
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpContext = 0);
