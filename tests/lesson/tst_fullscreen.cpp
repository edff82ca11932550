#include "LessonTestSupport.h"
#include "platform/CWinApp.h"
#include "platform/CanvasWidget.h"
#include "platform/DialogUnits.h"
#include "platform/DialogWindow.h"
#include "platform/WinMain.h"
#include "platform/WindowZoom.h"
#include "support/MessageBoxRecorder.h"
#include "support/WindowMenu.h"

#include <QApplication>
#include <QFontInfo>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

DialogWindow& WindowOf(const LessonDialogProbe& dialog) {
    return *static_cast<DialogWindow*>(dialog.GetSafeHwnd());
}

// How the window stands: where, how large, at which zoom, and whether it fills the screen.
struct Placement {
    QRect frame;
    QRect client;
    double zoom;
    bool fullScreen;

    static Placement Of(const DialogWindow& w) {
        return {w.frameGeometry(), w.geometry(), w.Zoom(), w.isFullScreen()};
    }
    friend bool operator==(const Placement&, const Placement&) = default;
};

char* toString(const Placement& p) {
    return qstrdup(QStringLiteral("frame %1,%2 %3x%4 client %5x%6 zoom %7%8")
                       .arg(p.frame.x())
                       .arg(p.frame.y())
                       .arg(p.frame.width())
                       .arg(p.frame.height())
                       .arg(p.client.width())
                       .arg(p.client.height())
                       .arg(p.zoom)
                       .arg(p.fullScreen ? " full screen" : "")
                       .toUtf8()
                       .constData());
}

enum class Toggle { F11, WindowMenu, SystemCommand };

void ToggleFullScreen(LessonDialogProbe& dialog, Toggle how) {
    switch (how) {
        case Toggle::F11:
            QTest::keyClick(
                QApplication::focusWidget() ? QApplication::focusWidget() : dialog.GetSafeHwnd(),
                Qt::Key_F11);
            break;
        case Toggle::WindowMenu:
            ChooseFromWindowMenu(*dialog.GetSafeHwnd(), QStringLiteral("全画面表示"));
            break;
        case Toggle::SystemCommand:
            dialog.SendMessage(WM_SYSCOMMAND, SC_FULLSCREEN);
            break;
    }
}

// The lesson fills the screen: the largest zoom that fits, centred, every control on it.
void VerifyFillsTheScreen(const LessonDialogProbe& dialog) {
    const DialogWindow& window = WindowOf(dialog);
    QVERIFY(window.isFullScreen());
    const QRect screen = window.screen()->geometry();
    QTRY_COMPARE(window.geometry(), screen);
    const DialogTemplate& tmpl = *FindDialogTemplate(IDD_PLUMORA_DIALOG);
    QCOMPARE(window.Zoom(), LargestZoomFitting(tmpl, screen.size()));
    const QRect client = window.Canvas()->geometry();
    QCOMPARE(client.size(), DialogSizeToPixels(tmpl, window.Zoom()));
    QVERIFY(std::abs(client.left() - (screen.width() - client.right() - 1)) <= 1);
    QVERIFY(std::abs(client.top() - (screen.height() - client.bottom() - 1)) <= 1);
    for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY(client.contains(control->geometry()));
    }
    const QRect button = dialog.GetDlgItem(IDC_STEP1_BEGIN)->geometry();
    QCOMPARE(button,
             DialogRectToPixels(10, 332, 90, 25, window.Zoom()).translated(client.topLeft()));
}

// A message box keeps a few pixels the toolkit fixes (its text's indent) and its type is
// rounded down, so at a zoom it comes within this fraction of its windowed size grown by the
// zoom; one left at its windowed size is 40 % short on the tests' screen.
constexpr double kBoxSizeTolerance = 0.05;
// The practice problem whose verdict box is measured, the same at every run: a verdict whose
// last word just fits a line at one type size and not at the other takes a line more or less,
// which says nothing of the zoom.
constexpr std::uint32_t kVerdictSeed = 20260301;

// The boxes a lesson shows: a refusal, a practice verdict, the About box.
enum class Box { Refusal, Verdict, About };

// How large a box is drawn: its type and its client area.
struct BoxLook {
    int fontPixels = 0;
    QSize size;

    static BoxLook Of(const QWidget& box) {
        return {QFontInfo(box.font()).pixelSize(), box.size()};
    }
};

// Opens `box` over the lesson as a child would, and returns how it was drawn and how it is
// drawn where no window owns it: the About box by its template, a message box by the toolkit.
std::pair<BoxLook, BoxLook> OpenBox(LessonDialogProbe& dialog, Box box) {
    std::pair<BoxLook, BoxLook> looks;
    if (box == Box::About) {
        QTimer::singleShot(0, [&looks] {
            QWidget* about = QApplication::activeModalWidget();
            looks.first = BoxLook::Of(*about);
            const DialogTemplate& tmpl = *FindDialogTemplate(IDD_ABOUTBOX);
            looks.second = {PointsToPixels(tmpl.fontPoints), DialogSizeToPixels(tmpl)};
            about->findChild<QPushButton*>()->click();
        });
        dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
        return looks;
    }
    MessageBoxRecorder boxes;
    boxes.SetBeforeClose([&looks](QMessageBox& shown) {
        looks.first = BoxLook::Of(shown);
        QMessageBox unowned(shown.icon(), shown.windowTitle(), shown.text(),
                            shown.standardButtons());
        unowned.show();
        looks.second = BoxLook::Of(unowned);
    });
    if (box == Box::Verdict) {
        dialog.m_practice.state = PracticeState(kVerdictSeed);
        dialog.Click(IDC_PRACTICE);
        KeyAnAnswer(dialog);
    }
    dialog.Click(IDC_STEP2_DRAW_HANDS);  // before (1) in the free lesson: refused
    if (boxes.Boxes().size() != 1) {
        QTest::qFail("no box, or more than one", __FILE__, __LINE__);
    }
    return looks;
}

}  // namespace

// Full screen for a projector or a whiteboard: on and off from the window menu or F11, the
// lesson going on meanwhile, and the window exactly as it was afterwards.
class FullScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        AfxSetUpApplication("/usr/bin/plumora");
    }

    void onAndOffRestoresTheWindow_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("F11") << int(Toggle::F11);
        QTest::newRow("window menu item") << int(Toggle::WindowMenu);
        QTest::newRow("system command") << int(Toggle::SystemCommand);
    }

    void onAndOffRestoresTheWindow() {
        QFETCH(int, how);
        auto dialog = CreateQuietLesson();
        QVERIFY(QTest::qWaitForWindowActive(dialog->GetSafeHwnd()));
        const Placement windowed = Placement::Of(WindowOf(*dialog));
        QCOMPARE(windowed.zoom, 1.0);

        ToggleFullScreen(*dialog, Toggle(how));
        VerifyFillsTheScreen(*dialog);
        ToggleFullScreen(*dialog, Toggle(how));
        QTRY_COMPARE(Placement::Of(WindowOf(*dialog)), windowed);
        ToggleFullScreen(*dialog, Toggle(how));
        VerifyFillsTheScreen(*dialog);
    }

    // Ticks and a running animation go on through both changes, and the canvas keeps showing
    // the list.
    void animationGoesOnInFullScreen() {
        auto dialog = CreateLessonDialog();  // with its real timer
        QVERIFY(QTest::qWaitForWindowActive(dialog->GetSafeHwnd()));
        dialog->Click(IDC_STEP1_BEGIN);
        dialog->Click(IDC_SOLVE_END);
        KeyTime(*dialog, IDC_INPUT_START, 9, 50);
        KeyTime(*dialog, IDC_INPUT_ELAPSED, 0, 15);
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        dialog->Click(IDC_STEP3_MOVE_HANDS);
        QCOMPARE(dialog->m_nStage, int(StageAnimating));

        ToggleFullScreen(*dialog, Toggle::F11);
        VerifyFillsTheScreen(*dialog);
        const int ticks = dialog->m_nTicks;
        const int minute = dialog->m_nAnimMinute;
        QTRY_VERIFY_WITH_TIMEOUT(dialog->m_nTicks >= ticks + 2, 10000);
        QVERIFY(dialog->m_nAnimMinute != minute || dialog->m_nStage == StageAnswer);
        QCOMPARE(FieldText(*dialog, IDC_TICK_COUNTER), QString::number(dialog->m_nTicks));

        ToggleFullScreen(*dialog, Toggle::F11);
        QVERIFY(!WindowOf(*dialog).isFullScreen());
        QTRY_COMPARE_WITH_TIMEOUT(dialog->m_nStage, int(StageAnswer), 30000);
        QCOMPARE(TimeMembers(*dialog), QStringLiteral("start 9:50 end 10:5 elapsed 0:15"));
    }

    // A child's stray Esc or Enter neither leaves full screen nor touches the lesson.
    void escapeAndEnterLeaveFullScreenAlone_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    void escapeAndEnterLeaveFullScreenAlone() {
        QFETCH(int, key);
        MessageBoxRecorder boxes;
        auto dialog = CreateQuietLesson();
        QVERIFY(QTest::qWaitForWindowActive(dialog->GetSafeHwnd()));
        dialog->Click(IDC_STEP1_BEGIN);
        ToggleFullScreen(*dialog, Toggle::F11);
        VerifyFillsTheScreen(*dialog);
        const LessonState before = LessonState::Of(*dialog);

        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));

        VerifyFillsTheScreen(*dialog);
        QVERIFY(dialog->GetSafeHwnd()->isVisible());
        QCOMPARE(before.ChangesTo(LessonState::Of(*dialog)), QStringList());
        QCOMPARE(boxes.Texts(), QStringList());
    }

    // Every box the lesson shows is drawn at the lesson's zoom, its type and its size grown
    // with the window; windowed at zoom 1, exactly as the toolkit draws a box of its own.
    void boxesAreDrawnAtTheWindowsZoom_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("fullScreen");
        const std::pair<const char*, Box> boxes[] = {
            {"refusal", Box::Refusal}, {"practice verdict", Box::Verdict}, {"About", Box::About}};
        for (const auto& [name, box] : boxes) {
            QTest::addRow("%s, windowed", name) << int(box) << false;
            QTest::addRow("%s, full screen", name) << int(box) << true;
        }
    }

    void boxesAreDrawnAtTheWindowsZoom() {
        QFETCH(int, box);
        QFETCH(bool, fullScreen);
        auto dialog = CreateQuietLesson();
        CWinApp app;  // the lesson is the program's main window, which owns its boxes
        app.m_pMainWnd = dialog.get();
        QVERIFY(QTest::qWaitForWindowActive(dialog->GetSafeHwnd()));
        if (fullScreen) {
            ToggleFullScreen(*dialog, Toggle::F11);
            VerifyFillsTheScreen(*dialog);
        }
        const double zoom = WindowOf(*dialog).Zoom();
        QCOMPARE(zoom > 1.5, fullScreen);

        const auto [drawn, unowned] = OpenBox(*dialog, Box(box));
        QCOMPARE(drawn.fontPixels, ZoomFontPixels(unowned.fontPixels, zoom));
        const QSize grown = unowned.size * zoom;
        const double tolerance = fullScreen ? kBoxSizeTolerance : 0.0;
        QVERIFY2(std::abs(drawn.size.width() - grown.width()) <= tolerance * grown.width() &&
                     std::abs(drawn.size.height() - grown.height()) <= tolerance * grown.height(),
                 qPrintable(QStringLiteral("%1x%2 drawn, %3x%4 wanted")
                                .arg(drawn.size.width())
                                .arg(drawn.size.height())
                                .arg(grown.width())
                                .arg(grown.height())));
    }

    // The window menu offers the item first, with its key.
    void windowMenuOffersFullScreen() {
        auto dialog = CreateQuietLesson();
        const QStringList offered =
            ChooseFromWindowMenu(*dialog->GetSafeHwnd(), QStringLiteral("no such item"));
        QVERIFY(!offered.isEmpty());
        QCOMPARE(offered.first(), QStringLiteral("全画面表示\tF11"));
        QVERIFY(!WindowOf(*dialog).isFullScreen());
    }
};

QTEST_MAIN(FullScreenTest)
#include "tst_fullscreen.moc"
