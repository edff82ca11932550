#include "platform/AfxMessageBox.h"

#include "platform/CString.h"
#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/MessageBoxHook.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

constexpr UINT kIconMask = 0x00F0;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT kButtonsMask = 0x000F;

QMessageBox::Icon IconFor(UINT type) {
    switch (type & kIconMask) {
        case MB_ICONHAND:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONASTERISK:
            return QMessageBox::Information;
        default:
            return QMessageBox::Warning;  // the exclamation icon, also when none is asked for
    }
}

QString ApplicationName() {
    const CWinApp* app = AfxGetApp();
    return app && !app->m_strAppName.IsEmpty() ? QString::fromUtf8(app->m_strAppName.GetString())
                                               : QCoreApplication::applicationName();
}

}  // namespace

int AfxMessageBox(const char* text, UINT type, UINT) {
    const CWnd* mainWnd = AfxGetMainWnd();
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner && mainWnd) {
        owner = mainWnd->GetSafeHwnd();
    }
    const bool yesNo = (type & kButtonsMask) == MB_YESNO;
    QMessageBox box(IconFor(type), ApplicationName(), QString::fromUtf8(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    if (yesNo) {
        // A question that changes something is answered on purpose: Enter alone says no.
        box.setDefaultButton(QMessageBox::No);
    }
    if (const MessageBoxHook& hook = CurrentMessageBoxHook()) {
        QTimer::singleShot(0, &box, [&box, hook] { hook(box); });
    }
    box.exec();
    if (!yesNo) {
        return IDOK;
    }
    return box.clickedButton() == box.button(QMessageBox::Yes) ? IDYES : IDNO;
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpContext) {
    CString text;
    text.LoadString(promptId);
    return AfxMessageBox(text, type, helpContext);
}
