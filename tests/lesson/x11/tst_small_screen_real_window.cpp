#include "LessonTestSupport.h"
#include "platform/DialogWindow.h"
#include "support/MessageBoxRecorder.h"
#include "support/XTestInput.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

DialogWindow& WindowOf(const LessonDialogProbe& dialog) {
    return *static_cast<DialogWindow*>(dialog.GetSafeHwnd());
}

QAbstractButton* Button(const LessonDialogProbe& dialog, int id) {
    return qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
}

// Every button where the screen shows it, whole.
QStringList ButtonsOffTheScreen(const LessonDialogProbe& dialog) {
    const QRect screen = dialog.GetSafeHwnd()->screen()->geometry();
    QStringList off;
    for (QAbstractButton* b : dialog.GetSafeHwnd()->findChildren<QAbstractButton*>()) {
        const QRect shown(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (!screen.contains(shown)) {
            off << b->text();
        }
    }
    return off;
}

}  // namespace

// The real program's window on a screen smaller than its natural size, driven by the X
// server's own pointer and keys: it opens zoomed to fit, a lesson can be finished on it, and
// F11 fills the screen and gives the window back.
class SmallScreenRealWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY2(xtest::Available(), "the X server has no XTEST extension");
    }

    void lessonFitsAndFinishes() {
        auto dialog = CreateLessonDialog();
        QWidget* window = dialog->GetSafeHwnd();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect screen = window->screen()->geometry();
        QVERIFY2(screen.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("window %1,%2 %3x%4 on a %5x%6 screen")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())
                                .arg(screen.width())
                                .arg(screen.height())));
        // The 午前 and 午後 keys among them, hidden till a problem asks for a half.
        QCOMPARE(window->findChildren<QAbstractButton*>().size(), 88);
        QCOMPARE(ButtonsOffTheScreen(*dialog), QStringList());

        MessageBoxRecorder boxes;
        const int clicks[] = {IDC_STEP1_BEGIN, IDC_SOLVE_END,     IDC_INPUT_START,
                              IDC_HOUR_0 + 11, IDC_MINUTE_0 + 50, IDC_INPUT_ELAPSED,
                              IDC_HOUR_0 + 0,  IDC_MINUTE_0 + 20, IDC_STEP2_DRAW_HANDS};
        for (int id : clicks) {
            QVERIFY2(xtest::Click(Button(*dialog, id)), qPrintable(QString::number(id)));
        }
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(ShownTimes(*dialog), QStringLiteral("start 11:50 end 0:10 elapsed 0:20"));
        QCOMPARE(dialog->m_nStage, int(StageAnswer));
    }

    void f11FillsTheScreenAndGivesTheWindowBack() {
        auto dialog = CreateLessonDialog();
        DialogWindow& window = WindowOf(*dialog);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QRect windowed = window.geometry();
        const double zoom = window.Zoom();

        xtest::PressKey(XK_F11);
        QTRY_VERIFY(window.isFullScreen());
        QTRY_COMPARE(window.geometry(), window.screen()->geometry());
        QVERIFY(window.Zoom() > zoom);
        QCOMPARE(ButtonsOffTheScreen(*dialog), QStringList());

        xtest::PressKey(XK_Escape);
        QTest::qWait(200);  // a stray key would have been handled by now
        QVERIFY(window.isFullScreen());

        xtest::PressKey(XK_F11);
        QTRY_VERIFY(!window.isFullScreen());
        QTRY_COMPARE(window.geometry(), windowed);
        QCOMPARE(window.Zoom(), zoom);
    }
};

QTEST_MAIN(SmallScreenRealWindowTest)
#include "tst_small_screen_real_window.moc"
