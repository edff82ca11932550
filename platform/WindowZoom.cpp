/*
 * Picks a dialog's zoom by measuring its template in pixels: the wanted zoom stands if the whole
 * window fits, otherwise the tighter of the width and height ratios is stepped down until the
 * rounded size fits.
 */
#include "platform/WindowZoom.h"

#include "platform/DialogUnits.h"

#include <algorithm>

namespace {

// Zooms are tried in steps this fine when rounding makes the first guess a pixel too large.
constexpr double kZoomStep = 1.0 / 1024;

bool Fits(QSize size, QSize area) {
    return size.width() <= area.width() && size.height() <= area.height();
}

}  // namespace

double LargestZoomFitting(const DialogTemplate& tmpl, QSize area) {
    const QSize natural = DialogSizeToPixels(tmpl);
    double zoom = std::min(static_cast<double>(area.width()) / natural.width(),
                           static_cast<double>(area.height()) / natural.height());
    while (zoom > kZoomStep && !Fits(DialogSizeToPixels(tmpl, zoom), area)) {
        zoom -= kZoomStep;
    }
    // An area that is empty, or negative once the frame is taken off, still gives 1/1024 rather
    // than zero or less.
    return std::max(zoom, kZoomStep);
}

double ChooseWindowedZoom(const DialogTemplate& tmpl, QSize available, QMargins frame,
                          double wanted) {
    const QSize room = available.shrunkBy(frame);
    return Fits(DialogSizeToPixels(tmpl, wanted), room) ? wanted : LargestZoomFitting(tmpl, room);
}
