#pragma once

#include "platform/MessageBoxHook.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>

// Answers every message box with OK as soon as it shows, and keeps what each one said.
class MessageBoxRecorder {
public:
    struct Shown {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    MessageBoxRecorder()
        : m_previous(SetMessageBoxHook([this](QMessageBox& box) {
              m_shown.push_back({box.windowTitle(), box.text(), box.icon(), box.standardButtons()});
              if (m_beforeClose) {
                  m_beforeClose(box);
              }
              box.accept();
          })) {}
    ~MessageBoxRecorder() { SetMessageBoxHook(m_previous); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    // Runs inside the box's modal loop before it is closed, e.g. to let timers fire.
    void SetBeforeClose(std::function<void(QMessageBox&)> action) {
        m_beforeClose = std::move(action);
    }

    const std::vector<Shown>& Boxes() const { return m_shown; }
    QStringList Texts() const {
        QStringList texts;
        for (const Shown& s : m_shown) {
            texts << s.text;
        }
        return texts;
    }
    void Clear() { m_shown.clear(); }

private:
    MessageBoxHook m_previous;
    std::vector<Shown> m_shown;
    std::function<void(QMessageBox&)> m_beforeClose;
};
