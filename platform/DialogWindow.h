#pragma once

#include "platform/AfxTypes.h"

#include <QWidget>

#include <map>

class CanvasWidget;
class DisplayList;
class CDialogEx;
struct DialogTemplate;

// The toolkit window behind a CDialogEx: its controls made from the template, the canvas
// under them, and the translation of toolkit events into the dialog's messages.
class DialogWindow final : public QWidget {
public:
    DialogWindow(CDialogEx& owner, const DialogTemplate& tmpl, QWidget* ownerWindow,
                 const DisplayList& canvas);
    ~DialogWindow() override;

    CanvasWidget* Canvas() const { return m_canvas; }
    // The first control that takes the keyboard focus, in template order.
    QWidget* FirstTabStop() const;
    QWidget* DefaultButton() const;

    void StartTimer(UINT_PTR id, UINT elapseMs);
    bool StopTimer(UINT_PTR id);

protected:
    void closeEvent(QCloseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateControl(const struct ControlTemplate& control);

    CDialogEx& m_owner;
    CanvasWidget* m_canvas;
    std::map<int, UINT_PTR> m_timers;  // toolkit timer id to the dialog's timer id
};
