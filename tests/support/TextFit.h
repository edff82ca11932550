#pragma once

#include "platform/ControlText.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

// Whether a window's controls show their texts whole in their own font, at whatever size the
// window is drawn. Each returns one line for every control whose text does not fit.

inline QString DescribeControl(const QWidget* w) {
    return QStringLiteral("%1 \"%2\"")
        .arg(ControlIdOf(w))
        .arg(QString::fromStdString(ControlText(w)));
}

inline QString TooSmall(const QWidget* w, QSize text, QSize room) {
    return QStringLiteral("%1: text %2x%3, room %4x%5")
        .arg(DescribeControl(w))
        .arg(text.width())
        .arg(text.height())
        .arg(room.width())
        .arg(room.height());
}

// The style draws a button's label into its contents rectangle, inside the frame, and clips
// it there: one line of text must fit that rectangle whole.
inline QStringList ButtonsCuttingTheirText(const QWidget& window) {
    QStringList tooSmall;
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        const QFontMetrics metrics = b->fontMetrics();
        const QSize text(metrics.horizontalAdvance(b->text()), metrics.height());
        if (text.width() > room.width() || text.height() > room.height()) {
            tooSmall << TooSmall(b, text, room.size());
        }
    }
    return tooSmall;
}

// A label that wraps its words shows its lines broken at spaces: each of them must fit its
// width as it is, or the toolkit would break one inside a word.
inline QStringList LabelsCuttingTheirText(const QWidget& window) {
    QStringList tooSmall;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            continue;
        }
        const QRect room = label->contentsRect();
        const QSize text = label->fontMetrics().size(0, label->text());
        if (text.width() > room.width() || text.height() > room.height()) {
            tooSmall << TooSmall(label, text, room.size());
        }
    }
    return tooSmall;
}

// Whether the edit shows `text` without scrolling: scrolled to its end it looks the same as
// scrolled to its start only when nothing had to move out of sight.
inline bool EditShowsWhole(QLineEdit& edit, const QString& text) {
    edit.setText(text);
    edit.setCursorPosition(0);
    const QImage start = edit.grab().toImage();
    edit.setCursorPosition(static_cast<int>(text.size()));
    const QImage end = edit.grab().toImage();
    return start == end && edit.fontMetrics().height() <= edit.height();
}
