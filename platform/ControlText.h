#pragma once

#include <string>

class QWidget;

// Toolkit-side helpers shared by the layer: a control's id and text, whatever its kind.
int ControlIdOf(const QWidget* control);
void SetControlId(QWidget* control, int id);
std::string ControlText(const QWidget* control);
void SetControlText(QWidget* control, const char* utf8);
// Breaks a wrapping label's lines again, once its width or font has changed.
void RewrapControlText(QWidget* control);
