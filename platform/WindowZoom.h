#pragma once

#include "platform/Resources.h"

#include <QMargins>
#include <QSize>

// How large a dialog is drawn. Its template, its drawing and its tests stay in the dialog's
// own logical pixels; a zoom scales all of it uniformly, text and drawing alike.

// Below this zoom the smallest labels no longer show their texts whole (their type is then
// 6 pixels: a window this small is a last resort, still better than one off the screen).
inline constexpr double kMinimumZoom = 0.52;

// The largest zoom at which the dialog's client area fits `area`.
double LargestZoomFitting(const DialogTemplate& tmpl, QSize area);

// The `wanted` zoom (a box's is its owner's) when the window with its `frame` fits `available`
// (a screen without its panels) at it; otherwise the largest zoom that fits, which may lie below
// kMinimumZoom.
double ChooseWindowedZoom(const DialogTemplate& tmpl, QSize available, QMargins frame,
                          double wanted = 1.0);
