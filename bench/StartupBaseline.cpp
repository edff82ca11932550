// The least a toolkit program can do to show the lesson dialog's window: the same controls
// with the same texts, rectangles and font, and nothing else.
#include "FirstFrameProbe.h"

#include "platform/DialogUnits.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>

namespace {

// The parent passed in owns the new control, so the caller never deletes it; a kind not listed
// becomes a plain label.
QWidget* CreateControl(const ControlTemplate& control, QWidget* parent) {
    const QString text = QString::fromUtf8(control.text ? control.text : "");
    switch (control.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
            return new QPushButton(text, parent);
        case ControlKind::ReadOnlyEdit: {
            auto* edit = new QLineEdit(text, parent);
            edit->setReadOnly(true);
            return edit;
        }
        default:
            return new QLabel(text, parent);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Goes in once the application exists and before the dialog shows, so that the first frame is
    // not missed.
    InstallFirstFrameProbe();

    const DialogTemplate* tmpl = FindDialogTemplate(IDD_PLUMORA_DIALOG);
    if (!tmpl) {
        return EXIT_FAILURE;
    }
    QDialog dialog;
    dialog.setWindowTitle(QString::fromUtf8(tmpl->caption));
    QFont font;
    // Qt tries the families in order, so the second stands in where the template's face is not
    // installed.
    font.setFamilies({QString::fromUtf8(tmpl->fontFace), QStringLiteral("IPAPGothic")});
    font.setPixelSize(PointsToPixels(tmpl->fontPoints));
    dialog.setFont(font);
    dialog.setFixedSize(DialogSizeToPixels(*tmpl));
    // The controls are made before show(), which then shows them with the dialog; a child added to
    // a visible parent would stay hidden.
    for (const ControlTemplate& control : tmpl->controls) {
        CreateControl(control, &dialog)->setGeometry(DialogRectToPixels(control));
    }
    dialog.show();
    return application.exec();
}
