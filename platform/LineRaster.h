#pragma once

#include "platform/DisplayList.h"

#include <span>

class QPainter;

// Draws a run of consecutive lines, antialiased with round caps, as the canvas shows them.
// Qt's general stroker spends several microseconds on each short round-capped line, and a
// twelve-hour trace has 719 of them; here each line is rasterised straight into device
// pixels of a transparent layer, in order, and the layer is blended over what `painter` has
// drawn: the same result as blending each line in turn, src-over being associative.
// `painter` draws in client pixels, its device transform a scale and a translation.
void DrawLineRun(QPainter& painter, std::span<const LineItem> lines);
