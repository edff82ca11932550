#pragma once

#include "platform/DisplayList.h"

#include <QRect>
#include <QRegion>

#include <vector>

QRect RectOf(const PixelBox& box);

// `region` scaled by `factor` and grown to whole pixels: every pixel that a picture drawn in
// `region` can touch once it is scaled.
QRegion ScaledOutward(const QRegion& region, double factor);

// The client pixels where a replay of `after` may differ from a replay of `before`. Items the
// two lists share, in the same order, leave every pixel that only they touch as it was, so
// the region is that of the items in neither's shortest edit into the other: after an
// animation step, the hands and the newest piece of the trace.
QRegion ChangedRegion(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after);
