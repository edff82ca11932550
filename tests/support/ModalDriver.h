#pragma once

#include "platform/DialogWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <functional>
#include <utility>

// Answers the program's own modal dialogs (not message boxes or file dialogs, which have hooks
// of their own) as they open, one queued action per dialog, through their real widgets.
class ModalDriver {
public:
    using Action = std::function<void(DialogWindow& window)>;

    ModalDriver() {
        QObject::connect(&m_probe, &QTimer::timeout, &m_probe, [this] { Poll(); });
        m_probe.start(0);
    }

    void Then(Action action) { m_actions.push_back(std::move(action)); }
    // How many dialogs opened while an action was queued for them.
    int Answered() const { return m_answered; }
    bool AllAnswered() const { return m_actions.empty(); }

    // Types `text` into the window's field `id` and presses its button `buttonId`.
    static Action TypeAndPress(int id, const QString& text, int buttonId) {
        return [id, text, buttonId](DialogWindow& window) {
            qobject_cast<QLineEdit*>(window.Control(id))->setText(text);
            qobject_cast<QPushButton*>(window.Control(buttonId))->click();
        };
    }
    static Action Press(int buttonId) {
        return [buttonId](DialogWindow& window) {
            qobject_cast<QPushButton*>(window.Control(buttonId))->click();
        };
    }

private:
    void Poll() {
        auto* window = dynamic_cast<DialogWindow*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible() || window == m_last || m_actions.empty()) {
            return;
        }
        m_last = window;
        ++m_answered;
        Action action = std::move(m_actions.front());
        m_actions.pop_front();
        action(*window);
    }

    QTimer m_probe;
    std::deque<Action> m_actions;
    QPointer<DialogWindow> m_last;  // a dialog that stays open is answered once
    int m_answered = 0;
};
