#pragma once

#include <functional>

class QMessageBox;

// Runs on every message box once it is on screen, inside its modal loop, so tests can read
// the box and close it. Returns the hook it replaces; an empty hook removes it.
using MessageBoxHook = std::function<void(QMessageBox& box)>;
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
const MessageBoxHook& CurrentMessageBoxHook();
