#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Opens `window`'s window menu as the Menu key does and picks the item whose text starts with
// `itemText`; returns the texts the menu offered. The pick happens inside the menu's own
// loop, so what the item does runs as it would for a child's click.
inline QStringList ChooseFromWindowMenu(QWidget& window, const QString& itemText) {
    QStringList offered;
    QTimer::singleShot(0, &window, [&offered, itemText] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            offered << action->text();
            if (!chosen && !action->isSeparator() && action->text().startsWith(itemText)) {
                chosen = action;
            }
        }
        if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(10, 10),
                              window.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&window, &request);
    return offered;
}
