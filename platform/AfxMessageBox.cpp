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
constexpr UINT MB_ICONQUESTION = 0x0020;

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
    QMessageBox box(IconFor(type), ApplicationName(), QString::fromUtf8(text), QMessageBox::Ok,
                    owner);
    if (const MessageBoxHook& hook = CurrentMessageBoxHook()) {
        QTimer::singleShot(0, &box, [&box, hook] { hook(box); });
    }
    box.exec();
    return IDOK;
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpContext) {
    CString text;
    text.LoadString(promptId);
    return AfxMessageBox(text, type, helpContext);
}
