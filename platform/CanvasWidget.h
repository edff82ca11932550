#pragma once

#include "platform/DisplayList.h"

#include <QWidget>

#include <vector>

class QBrush;
class QPainter;
class QRegion;

// Replays a dialog's display list under its controls. Painting only replays; the list is
// in the dialog's logical pixels, replayed at the window's zoom, so the picture stays sharp
// at any zoom and device pixel ratio.
class CanvasWidget final : public QWidget {
public:
    CanvasWidget(const DisplayList& list, QWidget* parent);

    // Asks for a repaint of the pixels where the list differs from what the last request left
    // on the screen, worked out once the handler drawing now has returned: an animation step
    // that redraws a whole panel then repaints its hands and the newest piece of the trace,
    // not the panel and the controls.
    void UpdateChanged();
    void UpdateAll();
    void SetZoom(double zoom);

    // Replays the list onto `painter`, which draws in client pixels.
    static void Replay(const DisplayList& list, QPainter& painter);
    // The canvas's own painting of `region` (in the painter's coordinates, the list drawn at
    // `zoom` in them): the background, then the items that reach into it; the others could not
    // change a pixel there.
    static void Paint(const DisplayList& list, QPainter& painter, const QRegion& region,
                      const QBrush& background, double zoom = 1.0);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const DisplayList& m_list;
    std::vector<DrawItem> m_requested;  // the list as the last repaint request leaves the screen
    bool m_changesQueued = false;
    double m_zoom = 1.0;
};
