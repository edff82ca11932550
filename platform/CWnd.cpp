/*
 * Ties CWnd objects to Qt widgets and routes messages to their handlers. SubclassDlgItem records
 * the link on both the control object and its parent, so whichever is destroyed first clears the
 * other's pointer. SendMessage runs WindowProc directly, which tries the message maps before
 * DefWindowProc. The dialog item methods look the widget up by id and tolerate a missing one.
 */
#include "platform/CWnd.h"

#include "platform/ControlText.h"
#include "platform/DialogWindow.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <string>

CWnd::~CWnd() {
    DetachFromParent();
    DetachControls();
}

BOOL CWnd::SubclassDlgItem(int id, CWnd* parent) {
    // Dropping the old link first keeps an object in at most one parent's list, even when the
    // lookup below fails.
    DetachFromParent();
    m_hWnd = parent ? parent->GetDlgItem(id) : nullptr;
    if (m_hWnd) {
        parent->m_attachedControls.push_back(this);
        m_pAttachedTo = parent;
    }
    return m_hWnd != nullptr;
}

void CWnd::DetachFromParent() {
    if (m_pAttachedTo) {
        std::erase(m_pAttachedTo->m_attachedControls, this);
        m_pAttachedTo = nullptr;
    }
    m_hWnd = nullptr;
}

void CWnd::DetachControls() {
    // Clears the fields directly: DetachFromParent would erase from the vector being iterated.
    for (CWnd* control : m_attachedControls) {
        control->m_hWnd = nullptr;
        control->m_pAttachedTo = nullptr;
    }
    m_attachedControls.clear();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(MSG{message, wParam, lParam});
}

LRESULT CWnd::WindowProc(const MSG& msg) {
    // Handlers can re-enter through nested loops, so the current message is kept per call.
    const MSG* outer = m_pCurrentMsg;
    m_pCurrentMsg = &msg;
    LRESULT result = 0;
    bool handled = false;
    // Walks from the object's own map towards its bases, stopping at the first that handles the
    // message.
    for (const MessageMap* map = GetMessageMap(); map && !handled; map = map->Base()) {
        handled = map->Dispatch(*this, msg, result);
    }
    if (!handled) {
        result = DefWindowProc(msg);
    }
    // Default() in an outer handler needs its own message back, and `msg` may not outlive this
    // call.
    m_pCurrentMsg = outer;
    return result;
}

LRESULT CWnd::Default() {
    return m_pCurrentMsg ? DefWindowProc(*m_pCurrentMsg) : 0;
}

LRESULT CWnd::DefWindowProc(const MSG&) {
    return 0;
}

HWND CWnd::GetDlgItem(int id) const {
    // A null handle or a widget that is no DialogWindow yields no control.
    const auto* dialog = dynamic_cast<const DialogWindow*>(m_hWnd.data());
    return dialog ? dialog->Control(id) : nullptr;
}

void CWnd::SetDlgItemText(int id, const char* text) {
    if (QWidget* control = GetDlgItem(id)) {
        SetControlText(control, text);
    }
}

CString CWnd::GetDlgItemText(int id) const {
    const QWidget* control = GetDlgItem(id);
    return control ? CString(ControlText(control).c_str()) : CString();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    // 0xFFFFFFFF becomes "-1" when signed, "4294967295" otherwise.
    const std::string text =
        isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    SetDlgItemText(id, text.c_str());
}

void CWnd::EnableDlgItem(int id, BOOL enable) {
    if (QWidget* control = GetDlgItem(id)) {
        control->setEnabled(enable != FALSE);
    }
}

void CWnd::ShowDlgItem(int id, BOOL show) {
    if (QWidget* control = GetDlgItem(id)) {
        control->setVisible(show != FALSE);
    }
}

int CWnd::GetFocusDlgCtrlID() const {
    const QWidget* focus = QApplication::focusWidget();
    // Focus in another top-level window counts as none.
    return focus && m_hWnd && focus->window() == m_hWnd->window() ? ControlIdOf(focus) : IDC_STATIC;
}

CString CWnd::GetWindowText() const {
    return m_hWnd ? CString(ControlText(m_hWnd).c_str()) : CString();
}

void CWnd::SetWindowText(const char* text) {
    if (!m_hWnd) {
        return;
    }
    if (m_hWnd->isWindow()) {
        m_hWnd->setWindowTitle(QString::fromUtf8(text));
    } else {
        SetControlText(m_hWnd, text);
    }
}
