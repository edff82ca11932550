#include "platform/AfxMessageBox.h"

#include "platform/CString.h"
#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/DialogUnits.h"
#include "platform/DialogWindow.h"
#include "platform/MessageBoxHook.h"
#include "platform/ZoomedStyle.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <memory>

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

// Draws `box` as large as the window it stands over: its type, its icon and the room around
// them grown by `zoom` (the box's own layout follows from those).
void DrawAtZoom(QMessageBox& box, QStyle& zoomed, double zoom) {
    QFont font = box.font();
    font.setPixelSize(ZoomFontPixels(QFontInfo(font).pixelSize(), zoom));
    box.setFont(font);
    // A widget's style reaches none of its children: each control takes the zoomed one itself.
    box.setStyle(&zoomed);
    for (QWidget* child : box.findChildren<QWidget*>()) {
        child->setStyle(&zoomed);
    }
    // The toolkit wraps a box's text beyond a width fixed in pixels, which the zoomed text
    // would pass where the windowed one did not. Its lines are kept whole as long as they
    // fit in half the screen, the toolkit's other limit.
    const QRect screen = box.screen()->availableGeometry();
    const QFontMetrics metrics(font);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) {
            label->setMinimumWidth(
                std::min(metrics.boundingRect(screen, Qt::AlignLeft, box.text()).width(),
                         screen.width() / 2));
        } else if (const QPixmap picture = label->pixmap(); !picture.isNull()) {
            // The style's icons come no larger than their windowed size.
            label->setPixmap(picture.scaled(picture.size() * zoom, Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
        }
    }
}

}  // namespace

int AfxMessageBox(const char* text, UINT type, UINT) {
    const CWnd* mainWnd = AfxGetMainWnd();
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner && mainWnd) {
        owner = mainWnd->GetSafeHwnd();
    }
    const bool yesNo = (type & kButtonsMask) == MB_YESNO;
    const double zoom = DialogWindow::ZoomOf(owner);
    std::unique_ptr<QStyle> zoomed;  // outlives the box that draws with it
    QMessageBox box(IconFor(type), ApplicationName(), QString::fromUtf8(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    if (yesNo) {
        // A question that changes something is answered on purpose: Enter alone says no.
        box.setDefaultButton(QMessageBox::No);
    }
    if (zoom != 1.0) {
        zoomed = std::make_unique<ZoomedStyle>(zoom);
        DrawAtZoom(box, *zoomed, zoom);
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
