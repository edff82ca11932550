#pragma once

#include "platform/AfxTypes.h"

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

class CanvasWidget;
class QAbstractItemView;
class DisplayList;
class CDialogEx;
struct ControlLayout;
struct ControlTemplate;
struct DialogLayout;
struct DialogTemplate;

// The toolkit window behind a CDialogEx: its controls made from the template, the canvas
// under them, and the translation of toolkit events into the dialog's messages.
class DialogWindow final : public QWidget {
public:
    DialogWindow(CDialogEx& owner, const DialogTemplate& tmpl, QWidget* ownerWindow,
                 const DisplayList& canvas);
    ~DialogWindow() override;

    CanvasWidget* Canvas() const { return m_canvas; }
    // The control with template id `id`; nullptr for IDC_STATIC or an id the template lacks.
    QWidget* Control(int id) const;
    // The first control that takes the keyboard focus, in template order.
    QWidget* FirstTabStop() const;
    QWidget* DefaultButton() const;

    void StartTimer(UINT_PTR id, UINT elapseMs);
    bool StopTimer(UINT_PTR id);
    // The toolkit timer behind the dialog's timer `id` as the event loop holds it, period and
    // kind; none while that timer does not run.
    std::optional<QAbstractEventDispatcher::TimerInfo> RunningTimer(UINT_PTR id) const;

    // The zoom the window is drawn at, and the windowed zoom it returns to from full screen.
    double Zoom() const { return m_zoom; }
    // The zoom of the dialog window that `widget` is in; 1 for any other window, or none.
    static double ZoomOf(const QWidget* widget);
    // A window at `zoom`, of the template's size: fixed, or, for a dialog with a layout, the
    // smallest it may be resized to.
    void SetWindowedZoom(double zoom);
    // The windowed zoom for the screen the window is on: its owner's zoom (1 without an owner)
    // where the window fits it, else as large as fits, never below the smallest at which every
    // text shows whole.
    void FitToScreen();
    // Full screen draws the dialog at the largest zoom the screen allows, centred; leaving it
    // restores the windowed zoom, size and position.
    void SetFullScreen(bool fullScreen);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A control and the template entry it was made from, so that it can be placed again; how
    // it follows the window as it grows, where the dialog has a layout.
    struct PlacedControl {
        const ControlTemplate* entry;
        const ControlLayout* layout;
        QPointer<QWidget> widget;
    };

    QWidget* CreateControl(const ControlTemplate& control);
    // Turns the left button and the pointer's moves over the canvas into the dialog's mouse
    // messages; true where the event became one.
    bool CanvasMouseEvent(const QEvent& event);
    // A list's selection and double clicks reach the dialog as notifications from control `id`.
    void ConnectListNotifications(QAbstractItemView* list, int id);
    // Places the font, the canvas and every control at `zoom`, the client area at `origin`,
    // each control moved and grown by its share of `growth` beyond the template's size.
    void LayOut(double zoom, QPoint origin, QSize growth = QSize(0, 0));
    // Lays the dialog out centred in the whole window at the largest zoom that fits.
    void FillWindow();

    CDialogEx& m_owner;
    const DialogTemplate& m_template;
    const DialogLayout* m_layout;
    CanvasWidget* m_canvas;
    std::vector<PlacedControl> m_controls;  // in template order, which is the tab order
    std::unordered_map<int, QPointer<QWidget>> m_controlsById;
    std::map<int, UINT_PTR> m_timers;  // toolkit timer id to the dialog's timer id
    double m_zoom = 1.0;
    double m_windowedZoom = 1.0;
    QRect m_windowedGeometry;
};
