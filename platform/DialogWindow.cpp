#include "platform/DialogWindow.h"

#include "platform/AccessibleLabel.h"
#include "platform/CDialogEx.h"
#include "platform/CanvasWidget.h"
#include "platform/ControlClasses.h"
#include "platform/ControlText.h"
#include "platform/DialControl.h"
#include "platform/DialogUnits.h"
#include "platform/IconResource.h"
#include "platform/JapaneseFont.h"
#include "platform/MultiColumnList.h"
#include "platform/Resources.h"
#include "platform/WindowZoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimerEvent>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A window manager's frame, as far as it can be known before the window is first shown.
constexpr QMargins kFrameAllowance(8, 36, 8, 8);
// No column of a report list takes more of its width than this, however long its texts.
constexpr int kWidestColumnPercent = 40;

const ControlLayout* LayoutOf(const DialogLayout* layout, int id) {
    if (!layout || id == IDC_STATIC) {
        return nullptr;
    }
    for (const ControlLayout& control : layout->controls) {
        if (control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

// `rect` moved and grown by its layout's share of `growth`.
QRect Grown(QRect rect, const ControlLayout* layout, QSize growth) {
    if (!layout) {
        return rect;
    }
    rect.translate(growth.width() * layout->moveX / 100, growth.height() * layout->moveY / 100);
    rect.setSize(rect.size() + QSize(growth.width() * layout->sizeX / 100,
                                     growth.height() * layout->sizeY / 100));
    return rect;
}

QFont DialogFont(const DialogTemplate& tmpl, double zoom) {
    QFont font;
    font.setFamilies({QString::fromUtf8(tmpl.fontFace), QString::fromLatin1(kJapaneseFontFamily)});
    font.setPixelSize(PointsToPixels(tmpl.fontPoints, zoom));
    return font;
}

void WarnScreenTooSmall(QSize screen) {
    static bool warned = false;
    if (!warned) {
        warned = true;
        std::fprintf(stderr,
                     "%s: the screen (%dx%d) is smaller than the program needs; some texts "
                     "may not show whole.\n",
                     qPrintable(QCoreApplication::applicationName()), screen.width(),
                     screen.height());
    }
}

WPARAM VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return static_cast<WPARAM>(key);  // the same codes on both sides
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return VK_F1 + static_cast<WPARAM>(key - Qt::Key_F1);
    }
    switch (key) {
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
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_Menu:
            return VK_APPS;
        default:
            return 0;  // punctuation's toolkit codes would collide with other keys' codes
    }
}

}  // namespace

DialogWindow::DialogWindow(CDialogEx& owner, const DialogTemplate& tmpl, QWidget* ownerWindow,
                           const DisplayList& canvas)
    : QWidget(ownerWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_owner(owner),
      m_template(tmpl),
      m_layout(FindDialogLayout(tmpl.id)),
      m_canvas(new CanvasWidget(canvas, this)) {
    if (m_layout) {
        setWindowFlag(Qt::WindowMaximizeButtonHint);
    }
    setWindowTitle(QString::fromUtf8(tmpl.caption));
    // Creation order is the tab order, as in the template.
    m_controls.reserve(tmpl.controls.size());
    QLabel* label = nullptr;  // the control created just before, when a label
    for (const ControlTemplate& control : tmpl.controls) {
        QWidget* widget = CreateControl(control);
        SetControlId(widget, control.id);
        if (control.hidden) {
            widget->hide();
        }
        // A label just before a drop-down list labels it, as in the class library's dialogs.
        // Where the toolkit names a list by its value (on Linux), a screen reader hears the
        // label through this relation.
        if (auto* list = qobject_cast<QComboBox*>(widget); list && label) {
            label->setBuddy(list);
        }
        label = control.kind == ControlKind::Label ? qobject_cast<QLabel*>(widget) : nullptr;
        if (const char* name = FindAccessibleName(control.id)) {
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                AccessibleLabel::Attach(label, AnnouncesTextChanges(control.id));
            }
            widget->setAccessibleName(QString::fromUtf8(name));
            SetControlText(widget, ControlText(widget).c_str());  // its text, as a description
        }
        m_controls.push_back({&control, LayoutOf(m_layout, control.id), widget});
        if (control.id != IDC_STATIC) {
            m_controlsById.emplace(control.id, widget);
        }
    }
    SetWindowedZoom(1.0);
    qApp->installEventFilter(this);
}

DialogWindow::~DialogWindow() = default;

void DialogWindow::LayOut(double zoom, QPoint origin, QSize growth) {
    m_zoom = zoom;
    setFont(DialogFont(m_template, zoom));
    m_canvas->setGeometry(QRect(origin, DialogSizeToPixels(m_template, zoom) + growth));
    m_canvas->SetZoom(zoom);
    for (const PlacedControl& control : m_controls) {
        if (control.widget) {
            control.widget->setGeometry(
                Grown(DialogRectToPixels(*control.entry, zoom), control.layout, growth)
                    .translated(origin));
            RewrapControlText(control.widget);
            if (auto* list = dynamic_cast<MultiColumnList*>(control.widget.data())) {
                list->SetZoom(zoom);
            }
            if (auto* list = qobject_cast<QTreeWidget*>(control.widget)) {
                list->header()->setMaximumSectionSize(
                    std::max(list->header()->minimumSectionSize(),
                             list->width() * kWidestColumnPercent / 100));
            }
        }
    }
}

double DialogWindow::ZoomOf(const QWidget* widget) {
    const auto* window = widget ? dynamic_cast<const DialogWindow*>(widget->window()) : nullptr;
    return window ? window->Zoom() : 1.0;
}

void DialogWindow::SetWindowedZoom(double zoom) {
    const QSize size = DialogSizeToPixels(m_template, zoom);
    LayOut(zoom, QPoint());
    if (m_layout) {
        setMinimumSize(size);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(size);
    } else {
        setFixedSize(size);
    }
}

void DialogWindow::FitToScreen() {
    const QScreen* shownOn = screen();
    if (!shownOn) {
        return;
    }
    // Once the window has been shown its frame is known; before, a typical frame is assumed.
    const QMargins frame = isVisible()
                               ? QMargins(x() - frameGeometry().x(), y() - frameGeometry().y(),
                                          frameGeometry().right() - geometry().right(),
                                          frameGeometry().bottom() - geometry().bottom())
                               : kFrameAllowance;
    const QSize available = shownOn->availableGeometry().size();
    double zoom = ChooseWindowedZoom(m_template, available, frame, ZoomOf(parentWidget()));
    if (zoom < kMinimumZoom) {
        WarnScreenTooSmall(available);
        zoom = kMinimumZoom;
    }
    SetWindowedZoom(zoom);
}

void DialogWindow::SetFullScreen(bool fullScreen) {
    if (fullScreen == isFullScreen()) {
        return;
    }
    if (fullScreen) {
        m_windowedZoom = m_zoom;
        m_windowedGeometry = geometry();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Without a window manager nobody else would give the window the whole screen.
        if (const QScreen* shownOn = screen()) {
            setGeometry(shownOn->geometry());
        }
        showFullScreen();
        FillWindow();
    } else {
        showNormal();
        SetWindowedZoom(m_windowedZoom);
        setGeometry(m_windowedGeometry);
    }
}

void DialogWindow::FillWindow() {
    const double zoom = LargestZoomFitting(m_template, size());
    const QSize client = DialogSizeToPixels(m_template, zoom);
    LayOut(zoom, QPoint((width() - client.width()) / 2, (height() - client.height()) / 2));
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isFullScreen()) {
        FillWindow();
    } else if (m_layout) {
        LayOut(m_zoom, QPoint(), size() - DialogSizeToPixels(m_template, m_zoom));
    }
}

QWidget* DialogWindow::Control(int id) const {
    const auto it = m_controlsById.find(id);
    return it != m_controlsById.end() ? it->second.data() : nullptr;
}

QWidget* DialogWindow::CreateControl(const ControlTemplate& control) {
    const QString text = QString::fromUtf8(control.text ? control.text : "");
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(text, this);
            // Enter belongs to the dialog manager, never to the toolkit's default buttons: the
            // template's default button only takes their look.
            button->setAutoDefault(false);
            button->setDefault(control.kind == ControlKind::DefaultPushButton);
            button->setFocusPolicy(Qt::StrongFocus);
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
        case ControlKind::Dial:
            return new DialControl(this);
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(text, this);
            edit->setFocusPolicy(Qt::StrongFocus);
            return edit;
        }
        case ControlKind::PasswordEdit: {
            auto* edit = new QLineEdit(text, this);
            edit->setEchoMode(QLineEdit::Password);
            edit->setFocusPolicy(Qt::StrongFocus);
            return edit;
        }
        case ControlKind::CheckBox: {
            auto* check = new QCheckBox(text, this);
            check->setFocusPolicy(Qt::StrongFocus);
            return check;
        }
        case ControlKind::DropDownList: {
            auto* list = new QComboBox(this);
            list->setEditable(false);
            list->setFocusPolicy(Qt::StrongFocus);
            // Chosen by the user alone: a list the dialog fills or sets says nothing.
            const int id = control.id;
            connect(list, &QComboBox::activated, this,
                    [this, id] { m_owner.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE)); });
            return list;
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(this);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            ConnectListNotifications(list, control.id);
            return list;
        }
        case ControlKind::MultiColumnListBox: {
            auto* list = new MultiColumnList(this);
            ConnectListNotifications(list, control.id);
            return list;
        }
        case ControlKind::ReportList:
        case ControlKind::ReportGrid: {
            auto* list = new QTreeWidget(this);
            list->setRootIsDecorated(false);
            list->setUniformRowHeights(true);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setSelectionBehavior(control.kind == ControlKind::ReportGrid
                                           ? QAbstractItemView::SelectItems
                                           : QAbstractItemView::SelectRows);
            list->setEditTriggers(QAbstractItemView::NoEditTriggers);
            list->setHeaderLabels(text.split(u'\t'));
            for (int column = 0; column < list->columnCount(); ++column) {
                list->headerItem()->setData(column, Qt::InitialSortOrderRole, Qt::AscendingOrder);
            }
            // The first column names the row: it takes the room the others leave, and a name
            // too long for it is shortened in the middle, never pushing the others out of view.
            list->setTextElideMode(Qt::ElideMiddle);
            list->header()->setStretchLastSection(false);
            list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
            list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
            // A heading sorts by its column, again the other way; the list keeps that order
            // when it is filled again (CListCtrl::SortItems).
            list->header()->setSectionsClickable(true);
            list->header()->setSortIndicatorShown(true);
            list->header()->setSortIndicator(-1, Qt::AscendingOrder);
            connect(list->header(), &QHeaderView::sortIndicatorChanged, list,
                    [list](int column, Qt::SortOrder order) { list->sortItems(column, order); });
            ConnectListNotifications(list, control.id);
            return list;
        }
        case ControlKind::ReadOnlyMultilineEdit: {
            auto* edit = new QPlainTextEdit(text, this);
            edit->setReadOnly(true);
            edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            // Japanese has no spaces to break at.
            edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            edit->setFocusPolicy(Qt::StrongFocus);
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            return edit;
        }
        case ControlKind::BarChart:
            if (QWidget* registered = AfxCreateControlWindow(control.kind, text, this)) {
                return registered;
            }
            break;
        case ControlKind::Icon: {
            auto* label = new QLabel(this);
            label->setPixmap(IconOf(AfxLoadIcon(control.iconId)).pixmap(32, 32));
            return label;
        }
        case ControlKind::Label:
        case ControlKind::NoPrefixLabel:
        case ControlKind::RightAlignedLabel:
        case ControlKind::WrappingLabel: {
            auto* label = new QLabel(text, this);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(control.kind == ControlKind::RightAlignedLabel
                                    ? Qt::AlignRight | Qt::AlignTop
                                    : Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(control.kind == ControlKind::WrappingLabel);
            return label;
        }
    }
    return new QWidget(this);
}

void DialogWindow::ConnectListNotifications(QAbstractItemView* list, int id) {
    // Once the selection has moved, so that the handler reads the new one; the current row
    // moves before it. A list keeps its own model, and with it this selection model.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, id] { m_owner.SendMessage(WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE)); });
    connect(list, &QAbstractItemView::doubleClicked, this,
            [this, id] { m_owner.SendMessage(WM_COMMAND, MAKEWPARAM(id, LBN_DBLCLK)); });
}

QWidget* DialogWindow::FirstTabStop() const {
    for (const PlacedControl& control : m_controls) {
        if (control.widget && (control.widget->focusPolicy() & Qt::TabFocus)) {
            return control.widget;
        }
    }
    return nullptr;
}

QWidget* DialogWindow::DefaultButton() const {
    for (const PlacedControl& control : m_controls) {
        if (control.entry->kind == ControlKind::DefaultPushButton) {
            return control.widget;
        }
    }
    return nullptr;
}

void DialogWindow::StartTimer(UINT_PTR id, UINT elapseMs) {
    StopTimer(id);
    // The toolkit's default timer may come up to 5 % early; a dialog's timer keeps its period.
    m_timers.emplace(startTimer(static_cast<int>(elapseMs), Qt::PreciseTimer), id);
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

std::optional<QAbstractEventDispatcher::TimerInfo> DialogWindow::RunningTimer(UINT_PTR id) const {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
    if (!dispatcher) {
        return std::nullopt;
    }
    for (const QAbstractEventDispatcher::TimerInfo& timer :
         dispatcher->registeredTimers(const_cast<DialogWindow*>(this))) {
        const auto it = m_timers.find(timer.timerId);
        if (it != m_timers.end() && it->second == id) {
            return timer;
        }
    }
    return std::nullopt;
}

bool DialogWindow::CanvasMouseEvent(const QEvent& event) {
    UINT message = 0;
    switch (event.type()) {
        case QEvent::MouseButtonPress:
            message = WM_LBUTTONDOWN;
            break;
        case QEvent::MouseMove:
            message = WM_MOUSEMOVE;
            break;
        case QEvent::MouseButtonRelease:
            message = WM_LBUTTONUP;
            break;
        default:
            return false;
    }
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (message != WM_MOUSEMOVE && mouse.button() != Qt::LeftButton) {
        return false;
    }
    // The canvas holds the client area from its own origin, at the zoom; a pixel of the client
    // area covers zoom pixels of the canvas.
    const QPointF client = mouse.position() / m_zoom;
    const UINT flags = (mouse.buttons() & Qt::LeftButton) ? MK_LBUTTON : 0;
    m_owner.SendMessage(message, flags,
                        MAKELPARAM(static_cast<int>(std::floor(client.x())),
                                   static_cast<int>(std::floor(client.y()))));
    return true;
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
            QAction* action = menu.addAction(QString::fromUtf8(item.text.GetString()));
            action->setData(QVariant::fromValue(item.id));
            action->setCheckable(item.checkable);
            action->setChecked((item.flags & MF_CHECKED) != 0);
        }
    }
    if (QAction* chosen = menu.exec(event->globalPos())) {
        m_owner.SendMessage(WM_SYSCOMMAND, chosen->data().value<UINT_PTR>());
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_canvas) {
        return CanvasMouseEvent(*event);
    }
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
    const WPARAM key = VirtualKeyOf(*static_cast<QKeyEvent*>(event));
    MSG msg{WM_KEYDOWN, key, 0};
    if (m_owner.PreTranslateMessage(&msg)) {
        return true;
    }
    // Enter the dialog leaves alone does nothing on a button, as on the system's own buttons;
    // the toolkit's default button would press itself.
    return key == VK_RETURN && qobject_cast<QPushButton*>(target);
}
