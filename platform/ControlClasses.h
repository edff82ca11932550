#pragma once

#include "platform/Resources.h"

class QString;
class QWidget;

// A control whose toolkit comes in a library of its own (a chart) registers how its window is
// made when that library loads, as a custom control registers its window class; a dialog made
// from a template asks here for each control of such a kind.
using ControlWindowMaker = QWidget* (*)(const QString& text, QWidget* parent);
void AfxRegisterControlClass(ControlKind kind, ControlWindowMaker make);
// The window of a control of `kind` with the template's `text`; nullptr while no loaded
// library has registered the kind.
QWidget* AfxCreateControlWindow(ControlKind kind, const QString& text, QWidget* parent);
