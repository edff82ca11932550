#pragma once

#include "platform/AfxTypes.h"
#include "platform/CString.h"
#include "platform/MessageMap.h"

#include <QPointer>
#include <QWidget>

#include <vector>

using HWND = QWidget*;

// A window or child control as the class library sees it: a handle plus message routing.
class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // Detaches from the window it is attached to, and detaches what is attached to it.
    virtual ~CWnd();

    HWND GetSafeHwnd() const { return m_hWnd; }

    // Attaches this object to the child control `id` of `parent`.
    BOOL SubclassDlgItem(int id, CWnd* parent);
    // The objects attached to this window's controls.
    const std::vector<CWnd*>& AttachedControls() const { return m_attachedControls; }

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    HWND GetDlgItem(int id) const;
    void SetDlgItemText(int id, const char* text);
    CString GetDlgItemText(int id) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    CString GetWindowText() const;
    // A window's caption, or a control's text.
    void SetWindowText(const char* text);
    // Whether control `id` takes input; a disabled control is no tab stop.
    void EnableDlgItem(int id, BOOL enable);
    // Whether control `id` is there at all, as ShowWindow with SW_SHOW or SW_HIDE.
    void ShowDlgItem(int id, BOOL show);
    // The id of the control of this window that has the keyboard focus, or IDC_STATIC.
    int GetFocusDlgCtrlID() const;

protected:
    virtual const MessageMap* GetMessageMap() const { return nullptr; }

    // The default processing of the message being handled.
    LRESULT Default();
    virtual LRESULT DefWindowProc(const MSG& msg);

    // Forgets the handles of the controls attached to this window, which are about to go.
    void DetachControls();

    // Guarded: a control's widget goes with its window, whatever this object still holds.
    QPointer<QWidget> m_hWnd;

private:
    LRESULT WindowProc(const MSG& msg);
    void DetachFromParent();

    std::vector<CWnd*> m_attachedControls;
    CWnd* m_pAttachedTo = nullptr;

    const MSG* m_pCurrentMsg = nullptr;
};
