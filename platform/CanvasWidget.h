#pragma once

#include <QWidget>

class DisplayList;

// Replays a dialog's display list under its controls. Painting only replays; the list is
// in logical pixels, so the picture stays sharp at any device pixel ratio.
class CanvasWidget final : public QWidget {
public:
    CanvasWidget(const DisplayList& list, QWidget* parent);

    // Replays the list onto `painter`, which draws in client pixels.
    static void Replay(const DisplayList& list, class QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DisplayList& m_list;
};
