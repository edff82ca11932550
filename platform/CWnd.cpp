#include "platform/CWnd.h"

#include "platform/ControlText.h"

#include <QWidget>

#include <string>

namespace {

QWidget* FindChildControl(const QWidget* parent, int id) {
    if (!parent || id == IDC_STATIC) {
        return nullptr;
    }
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (ControlIdOf(child) == id) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

BOOL CWnd::SubclassDlgItem(int id, CWnd* parent) {
    m_hWnd = parent ? parent->GetDlgItem(id) : nullptr;
    if (m_hWnd) {
        parent->m_attachedControls.push_back(this);
    }
    return m_hWnd != nullptr;
}

void CWnd::DetachControls() {
    for (CWnd* control : m_attachedControls) {
        control->m_hWnd = nullptr;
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
    for (const MessageMap* map = GetMessageMap(); map && !handled; map = map->Base()) {
        handled = map->Dispatch(*this, msg, result);
    }
    if (!handled) {
        result = DefWindowProc(msg);
    }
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
    return FindChildControl(m_hWnd, id);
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
    const std::string text =
        isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    SetDlgItemText(id, text.c_str());
}

CString CWnd::GetWindowText() const {
    return m_hWnd ? CString(ControlText(m_hWnd).c_str()) : CString();
}
