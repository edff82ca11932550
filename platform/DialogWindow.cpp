#include "platform/DialogWindow.h"

#include "platform/CDialogEx.h"
#include "platform/CanvasWidget.h"
#include "platform/ControlText.h"
#include "platform/DialogUnits.h"
#include "platform/IconResource.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimerEvent>

namespace {

// The family asked for first, then the Japanese gothic that Debian ships in its place.
constexpr const char* kSubstituteFontFamily = "IPAPGothic";

QRect PixelRect(const ControlTemplate& control) {
    const int left = DialogUnitsToPixelsX(control.x);
    const int top = DialogUnitsToPixelsY(control.y);
    // Edges are converted, not sizes, so controls that touch in the template touch here.
    return QRect(left, top, DialogUnitsToPixelsX(control.x + control.cx) - left,
                 DialogUnitsToPixelsY(control.y + control.cy) - top);
}

QFont DialogFont(const DialogTemplate& tmpl) {
    QFont font;
    font.setFamilies(
        {QString::fromUtf8(tmpl.fontFace), QString::fromLatin1(kSubstituteFontFamily)});
    font.setPixelSize(PointsToPixels(tmpl.fontPoints));
    return font;
}

WPARAM VirtualKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Space:
            return VK_SPACE;
        default:
            return event.key() < 0x100 ? static_cast<WPARAM>(event.key()) : 0;
    }
}

}  // namespace

DialogWindow::DialogWindow(CDialogEx& owner, const DialogTemplate& tmpl, QWidget* ownerWindow,
                           const DisplayList& canvas)
    : QWidget(ownerWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_owner(owner),
      m_canvas(new CanvasWidget(canvas, this)) {
    setWindowTitle(QString::fromUtf8(tmpl.caption));
    setFont(DialogFont(tmpl));
    setFixedSize(DialogUnitsToPixelsX(tmpl.cx), DialogUnitsToPixelsY(tmpl.cy));
    m_canvas->setGeometry(rect());
    // Creation order is the tab order, as in the template.
    for (const ControlTemplate& control : tmpl.controls) {
        QWidget* widget = CreateControl(control);
        SetControlId(widget, control.id);
        widget->setGeometry(PixelRect(control));
    }
    qApp->installEventFilter(this);
}

DialogWindow::~DialogWindow() = default;

QWidget* DialogWindow::CreateControl(const ControlTemplate& control) {
    const QString text = QString::fromUtf8(control.text ? control.text : "");
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(text, this);
            // Enter belongs to the dialog manager, never to the toolkit's default buttons.
            button->setAutoDefault(false);
            button->setFocusPolicy(Qt::StrongFocus);
            button->setProperty("plumoraDefault", control.kind == ControlKind::DefaultPushButton);
            const int id = control.id;
            connect(button, &QPushButton::clicked, this,
                    [this, id] { m_owner.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED)); });
            return button;
        }
        case ControlKind::ReadOnlyEdit: {
            auto* edit = new QLineEdit(text, this);
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::StrongFocus);
            // The dialog's context menu is its system menu; the edits add none of their own.
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            return edit;
        }
        case ControlKind::Icon: {
            auto* label = new QLabel(this);
            label->setPixmap(IconOf(AfxLoadIcon(control.iconId)).pixmap(32, 32));
            return label;
        }
        case ControlKind::Label:
        case ControlKind::NoPrefixLabel:
        case ControlKind::RightAlignedLabel: {
            auto* label = new QLabel(text, this);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(control.kind == ControlKind::RightAlignedLabel
                                    ? Qt::AlignRight | Qt::AlignTop
                                    : Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
    }
    return new QWidget(this);
}

QWidget* DialogWindow::FirstTabStop() const {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->focusPolicy() & Qt::TabFocus) {
            return child;
        }
    }
    return nullptr;
}

QWidget* DialogWindow::DefaultButton() const {
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->property("plumoraDefault").toBool()) {
            return button;
        }
    }
    return nullptr;
}

void DialogWindow::StartTimer(UINT_PTR id, UINT elapseMs) {
    StopTimer(id);
    m_timers.emplace(startTimer(static_cast<int>(elapseMs)), id);
}

bool DialogWindow::StopTimer(UINT_PTR id) {
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->second == id) {
            killTimer(it->first);
            m_timers.erase(it);
            return true;
        }
    }
    return false;
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // A close request is a system command; the dialog decides whether and how it ends.
    event->ignore();
    m_owner.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
}

void DialogWindow::timerEvent(QTimerEvent* event) {
    const auto it = m_timers.find(event->timerId());
    if (it != m_timers.end()) {
        m_owner.SendMessage(WM_TIMER, it->second);
    }
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    for (const CMenu::Item& item : m_owner.GetSystemMenu(FALSE)->Items()) {
        if (item.flags & MF_SEPARATOR) {
            menu.addSeparator();
        } else {
            menu.addAction(QString::fromUtf8(item.text.GetString()))
                ->setData(QVariant::fromValue(item.id));
        }
    }
    if (QAction* chosen = menu.exec(event->globalPos())) {
        m_owner.SendMessage(WM_SYSCOMMAND, chosen->data().value<UINT_PTR>());
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    auto* target = static_cast<QWidget*>(watched);
    // A key press is offered once, where it is first delivered: the focused control, or the
    // window itself when nothing has the focus. Its propagation to parents is not offered again.
    const QWidget* first = focusWidget() ? focusWidget() : this;
    if (target->window() != this || target != first) {
        return false;
    }
    MSG msg{WM_KEYDOWN, VirtualKeyOf(*static_cast<QKeyEvent*>(event)), 0};
    return m_owner.PreTranslateMessage(&msg) != FALSE;
}
