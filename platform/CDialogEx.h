#pragma once

#include "platform/AfxTypes.h"
#include "platform/CMenu.h"
#include "platform/CWnd.h"
#include "platform/DataExchange.h"
#include "platform/DisplayList.h"
#include "platform/MessageMap.h"

#include <memory>

class DialogWindow;
class QEventLoop;

// A dialog built from a template held as data under res/. Its client area carries a retained
// canvas under every control: drawing surfaces record into it and the base paint processing
// presents it, so the picture survives exposure without help from the dialog's handlers.
class CDialogEx : public CWnd {
public:
    explicit CDialogEx(UINT templateId, CWnd* parent = nullptr);
    ~CDialogEx() override;

    // Creates the window, runs it modally until EndDialog, destroys it and returns the code
    // given to EndDialog, or -1 when the window cannot be created.
    int DoModal();
    // Creates and shows the window without a loop of its own.
    BOOL Create();
    void DestroyWindow();
    void EndDialog(int result);
    // The code given to EndDialog; 0 while the dialog has not ended.
    int GetModalResult() const { return m_nModalResult; }

    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Sees every key press meant for the dialog or its controls before they do. The base
    // offers it to the dialog manager: Enter presses the focused or default button, Esc
    // cancels; other keys keep the toolkit's behaviour (Tab, arrows, Space).
    virtual BOOL PreTranslateMessage(MSG* msg);

    // The base paint processing: consumes a pending repaint request and presents the canvas.
    void OnPaint();
    // Erases the canvas to the dialog background and asks for a paint message.
    void Invalidate();
    bool IsUpdatePending() const { return m_bUpdatePending; }

    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void* timerProc = nullptr);
    BOOL KillTimer(UINT_PTR id);

    CMenu* GetSystemMenu(BOOL revert);

    // Where control `id` stands in the coordinates its drawing surfaces use: the template's
    // rectangle in logical pixels, whatever the window's zoom. FALSE for an id the template
    // lacks.
    BOOL GetDlgItemRect(int id, RECT* rect) const;
    // How wide `text` (UTF-8) is on one line in the dialog's typeface at `fontPixels`, in the
    // same logical pixels.
    int TextWidth(const char* text, int fontPixels) const;

    DisplayList& ClientCanvas() { return m_canvas; }
    const DisplayList& ClientCanvas() const { return m_canvas; }

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    void OnSysCommand(UINT id, LPARAM lParam);
    // The base dialog's clean-up as its window goes. A class with a routing table of its own
    // destroys an open window in its own destructor, so that its WM_DESTROY handler still runs
    // on that path; by the time this class's destructor runs, only this class's table can.
    void OnDestroy();

    LRESULT DefWindowProc(const MSG& msg) override;
    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMapOf<CDialogEx> messageMap;

private:
    BOOL CreateWindow(bool modal);

    UINT m_templateId;
    CWnd* m_pParent;
    // The window replays the canvas and shows the system menu: both outlive it.
    DisplayList m_canvas;
    CMenu m_systemMenu;
    std::unique_ptr<DialogWindow> m_window;
    QEventLoop* m_pModalLoop = nullptr;
    int m_nModalResult = 0;
    bool m_bEnded = false;
    bool m_bUpdatePending = false;
};
