/*
 * Runs a dialog from template to result, modally or not. CreateWindow builds the window, lets
 * OnInitDialog prepare it and then shows it; EndDialog stores the result and hides it, and
 * DestroyWindow frees it, after which the same object can be opened again. Esc and the close
 * command both become a click on IDCANCEL, so they take the same route as that button. Invalidate
 * clears the retained canvas and queues a WM_PAINT, and OnPaint presents what was drawn;
 * m_bUpdatePending links the two.
 */
#include "platform/CDialogEx.h"

#include "platform/CanvasWidget.h"
#include "platform/CWinApp.h"
#include "platform/DialogWindow.h"
#include "platform/IconResource.h"
#include "platform/Resources.h"

#include "platform/DialogUnits.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace {

// The entries every system menu starts with; the dialog may append its own.
constexpr const char* kCloseItemText = "閉じる(&C)\tAlt+F4";

// Centres on the owner's frame if it is visible, else on the screen's free area; with neither, the
// window stays where it is. Position is set by the frame's corner, since move() counts the title
// bar and borders in.
void CentreOn(QWidget& window, const QWidget* owner) {
    const QRect area = owner && owner->isVisible() ? owner->frameGeometry()
                       : window.screen()           ? window.screen()->availableGeometry()
                                                   : QRect();
    if (area.isValid()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(area.center());
        window.move(frame.topLeft());
    }
}

}  // namespace

// OnOK and OnCancel are virtual, so these pointers reach a derived class's override without an
// entry of its own.
const MessageMapOf<CDialogEx> CDialogEx::messageMap{
    nullptr,
    {
        Route<CDialogEx>::Clicked(IDOK, &CDialogEx::OnOK),
        Route<CDialogEx>::Clicked(IDCANCEL, &CDialogEx::OnCancel),
    }};

CDialogEx::CDialogEx(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParent(parent) {}

BOOL CDialogEx::GetDlgItemRect(int id, RECT* rect) const {
    const DialogTemplate* tmpl = FindDialogTemplate(m_templateId);
    if (!tmpl || !rect) {
        return FALSE;
    }
    for (const ControlTemplate& control : tmpl->controls) {
        if (control.id == id) {
            // QRect's right() and bottom() name the last pixel inside, while RECT's edges lie one
            // past it: left 10 and width 20 give right() 29, stored as 30.
            const QRect pixels = DialogRectToPixels(control);
            *rect = {pixels.left(), pixels.top(), pixels.right() + 1, pixels.bottom() + 1};
            return TRUE;
        }
    }
    return FALSE;
}

int CDialogEx::TextWidth(const char* text, int fontPixels) const {
    // The canvas draws text in the window's own font family at the item's pixel size.
    QFont font = m_window ? m_window->font() : QApplication::font();
    font.setPixelSize(fontPixels);
    // Rounded up so that the text fits the width reported: 40.2 pixels become 41.
    return static_cast<int>(
        std::ceil(QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(text))));
}

CDialogEx::~CDialogEx() {
    DestroyWindow();
}

int CDialogEx::DoModal() {
    if (!CreateWindow(true)) {
        return -1;
    }
    // OnInitDialog may already have called EndDialog. No loop existed then for it to stop, so
    // starting one now would wait for an end that has passed.
    if (!m_bEnded) {
        QEventLoop loop;
        m_pModalLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        m_pModalLoop = nullptr;
    }
    // The result is a member of the dialog, not of the window, so it is still there to return.
    DestroyWindow();
    return m_nModalResult;
}

BOOL CDialogEx::Create() {
    return CreateWindow(false);
}

BOOL CDialogEx::CreateWindow(bool modal) {
    const DialogTemplate* tmpl = FindDialogTemplate(m_templateId);
    if (!tmpl || m_window) {
        return FALSE;
    }
    // Without a parent the main window owns the dialog, as the class library arranges.
    const CWnd* owner = m_pParent ? m_pParent : AfxGetMainWnd();
    // A dialog that is itself the main window must not become its own owner.
    QWidget* ownerWindow = owner && owner != this ? owner->GetSafeHwnd() : nullptr;

    // What an earlier opening left behind is reset before the window is built and before
    // OnInitDialog runs, because that handler may draw, extend the menu or end the dialog.
    m_canvas.Clear();
    m_systemMenu = CMenu();
    m_systemMenu.AppendMenu(MF_STRING, SC_CLOSE, kCloseItemText);
    m_nModalResult = 0;
    m_bEnded = false;
    m_window = std::make_unique<DialogWindow>(*this, *tmpl, ownerWindow, m_canvas);
    m_hWnd = m_window.get();
    if (modal) {
        m_window->setWindowModality(Qt::ApplicationModal);
    }

    const BOOL focusFirst = OnInitDialog();
    // Ended during initialisation: the window exists but is not shown. TRUE still means that it
    // was created, and DoModal goes on to destroy it.
    if (m_bEnded) {
        return TRUE;
    }
    // Fitting may change the size, so centring has to come after it.
    m_window->FitToScreen();
    CentreOn(*m_window, ownerWindow);
    m_window->show();
    if (focusFirst) {
        if (QWidget* first = m_window->FirstTabStop()) {
            first->setFocus(Qt::TabFocusReason);
        }
    }
    m_window->activateWindow();
    Invalidate();
    return TRUE;
}

void CDialogEx::DestroyWindow() {
    if (!m_window) {
        return;
    }
    // The handler runs while the window and its controls still exist, so it can still reach them.
    // Controls are detached next, before the window that holds them is freed.
    SendMessage(WM_DESTROY);
    DetachControls();
    m_window.reset();
    m_hWnd = nullptr;
    // A queued paint request dies with the window it was tied to. Left set, the flag would keep
    // Invalidate from queuing one after the dialog is opened again.
    m_bUpdatePending = false;
}

// Only hides the window, so handlers further up the call stack can still use it. DoModal destroys
// it once the loop returns; a dialog opened with Create keeps it until DestroyWindow or the
// destructor.
void CDialogEx::EndDialog(int result) {
    m_nModalResult = result;
    m_bEnded = true;
    if (m_window) {
        m_window->hide();
    }
    if (m_pModalLoop) {
        m_pModalLoop->exit();
    }
}

BOOL CDialogEx::UpdateData(BOOL saveAndValidate) {
    if (!m_window) {
        return FALSE;
    }
    CDataExchange exchange{saveAndValidate, this};
    DoDataExchange(&exchange);
    return TRUE;
}

void CDialogEx::DoDataExchange(CDataExchange*) {}

BOOL CDialogEx::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialogEx::OnOK() {
    if (UpdateData(TRUE)) {
        EndDialog(IDOK);
    }
}

void CDialogEx::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialogEx::PreTranslateMessage(MSG* msg) {
    if (msg->message != WM_KEYDOWN || !m_window) {
        return FALSE;
    }
    // A focused button wins over the default one. The key is consumed even when neither is found,
    // so the focused control does not see it.
    if (msg->wParam == VK_RETURN) {
        auto* button = qobject_cast<QPushButton*>(m_window->focusWidget());
        if (!button) {
            button = qobject_cast<QPushButton*>(m_window->DefaultButton());
        }
        if (button) {
            button->click();
        }
        return TRUE;
    }
    if (msg->wParam == VK_ESCAPE) {
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
        return TRUE;
    }
    // F11 is the full-screen item's key, where the system menu offers that item.
    if (msg->wParam == VK_F11 && m_systemMenu.HasItem(SC_FULLSCREEN)) {
        SendMessage(WM_SYSCOMMAND, SC_FULLSCREEN);
        return TRUE;
    }
    return FALSE;
}

void CDialogEx::OnPaint() {
    m_bUpdatePending = false;
    if (m_window) {
        m_window->Canvas()->UpdateChanged();
    }
}

// Call this before drawing, not after, since whatever the canvas holds is dropped at once. Several
// calls before the paint share one WM_PAINT. A handler for that message has to reach OnPaint,
// which clears the flag; until then no further paint message is queued.
void CDialogEx::Invalidate() {
    if (!m_window) {
        return;
    }
    m_canvas.Clear();
    m_window->Canvas()->UpdateAll();
    if (!m_bUpdatePending) {
        m_bUpdatePending = true;
        // The paint message comes once the queue is free, unless a drawing consumes it first.
        QTimer::singleShot(0, m_window.get(), [this] {
            if (m_bUpdatePending) {
                SendMessage(WM_PAINT);
            }
        });
    }
}

UINT_PTR CDialogEx::SetTimer(UINT_PTR id, UINT elapseMs, void*) {
    if (!m_window) {
        return 0;
    }
    m_window->StartTimer(id, elapseMs);
    return id;
}

BOOL CDialogEx::KillTimer(UINT_PTR id) {
    return m_window && m_window->StopTimer(id);
}

CMenu* CDialogEx::GetSystemMenu(BOOL) {
    return m_window ? &m_systemMenu : nullptr;
}

void CDialogEx::OnSysCommand(UINT, LPARAM) {
    Default();
}

void CDialogEx::OnDestroy() {
    Default();
}

LRESULT CDialogEx::DefWindowProc(const MSG& msg) {
    switch (msg.message) {
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits are masked off before comparing, so 0x1234 counts as 0x1230.
            if ((msg.wParam & 0xFFF0) == SC_CLOSE) {
                SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
            } else if ((msg.wParam & 0xFFF0) == SC_FULLSCREEN && m_window) {
                m_window->SetFullScreen(!m_window->isFullScreen());
            }
            return 0;
        case WM_SETICON:
            if (m_window) {
                m_window->setWindowIcon(IconOf(reinterpret_cast<HICON>(msg.lParam)));
            }
            return 0;
        default:
            return CWnd::DefWindowProc(msg);
    }
}
