#include "lesson/AboutDlg.h"
#include "platform/DialogUnits.h"
#include "platform/DialogWindow.h"
#include "platform/WindowZoom.h"
#include "platform/WinMain.h"
#include "res/resource.h"
#include "support/DialogFixture.h"
#include "support/TextFit.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <cmath>

namespace {

// A window manager's frame as a typical desktop draws it, and its panel along one edge.
constexpr QMargins kFrame(4, 30, 4, 4);
constexpr int kPanelHeight = 32;

const DialogTemplate& LessonTemplate() {
    return *FindDialogTemplate(IDD_PLUMORA_DIALOG);
}

DialogWindow& WindowOf(const CWnd& dialog) {
    return *static_cast<DialogWindow*>(dialog.GetSafeHwnd());
}

// The widest texts an edit ever shows: a prompt field its longest prompts, a time field two
// digits.
QStringList EditTexts(int id) {
    if (id == IDC_SOLVE_PROMPT || id == IDC_INPUT_PROMPT) {
        return {QStringLiteral("所要時間を求めます。"), QStringLiteral("開始時刻を入力します。"),
                QStringLiteral("何を入力するの？")};
    }
    return {QStringLiteral("59"), QStringLiteral("44")};
}

}  // namespace

// The window drawn smaller or larger than its natural size, everything in proportion.
class TestZoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        AfxSetUpApplication("/usr/bin/plumora");
    }

    // School screens, each with a panel: the window with its frame fits the rest, at zoom 1
    // where it can, else as large as fits; every control inside it; every text whole.
    void windowFitsTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("natural");
        QTest::newRow("netbook 1024 x 600") << QSize(1024, 600) << false;
        QTest::newRow("projector 1024 x 768") << QSize(1024, 768) << false;
        QTest::newRow("1280 x 800") << QSize(1280, 800) << true;
        QTest::newRow("laptop 1366 x 768") << QSize(1366, 768) << true;
        QTest::newRow("Full HD 1920 x 1080") << QSize(1920, 1080) << true;
    }

    void windowFitsTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(bool, natural);
        const QSize available(screen.width(), screen.height() - kPanelHeight);
        const double zoom = ChooseWindowedZoom(LessonTemplate(), available, kFrame);

        QCOMPARE(zoom == 1.0, natural);
        QVERIFY2(zoom >= kMinimumZoom, qPrintable(QString::number(zoom)));
        const QSize client = DialogSizeToPixels(LessonTemplate(), zoom);
        QVERIFY(available.shrunkBy(kFrame).width() >= client.width());
        QVERIFY(available.shrunkBy(kFrame).height() >= client.height());
        if (!natural) {
            // The largest that fits: a little more would not.
            const QSize larger = DialogSizeToPixels(LessonTemplate(), zoom + 0.005);
            QVERIFY(larger.width() > available.shrunkBy(kFrame).width() ||
                    larger.height() > available.shrunkBy(kFrame).height());
        }

        auto dialog = CreateLessonDialog();
        dialog->KillTimer(1);
        DialogWindow& window = WindowOf(*dialog);
        window.SetWindowedZoom(zoom);
        QCOMPARE(window.size(), client);
        QCOMPARE(window.minimumSize(), client);
        QCOMPARE(window.maximumSize(), client);
        for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(window.rect().contains(control->geometry()),
                     qPrintable(DescribeControl(control)));
        }
        QStringList tooSmall = ButtonsCuttingTheirText(window) + LabelsCuttingTheirText(window);
        for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
            for (const QString& text : EditTexts(ControlIdOf(edit))) {
                if (!EditShowsWhole(*edit, text)) {
                    tooSmall << QStringLiteral("%1 with \"%2\"").arg(DescribeControl(edit), text);
                }
            }
        }
        QVERIFY2(tooSmall.isEmpty(), qPrintable(tooSmall.join(u'\n')));
    }

    // A box opens at the zoom of the window that owns it where the box fits the screen at it,
    // else as large as fits.
    void boxTakesItsOwnersZoom_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("ownerZoom");
        QTest::addColumn<bool>("owners");
        QTest::newRow("over the lesson in full screen, Full HD")
            << QSize(1920, 1080) << 1.7 << true;
        QTest::newRow("over the lesson shrunk for a netbook") << QSize(1024, 600) << 0.6 << true;
        QTest::newRow("over a zoom the screen has no room for") << QSize(1024, 600) << 3.4 << false;
    }

    void boxTakesItsOwnersZoom() {
        QFETCH(QSize, screen);
        QFETCH(double, ownerZoom);
        QFETCH(bool, owners);
        const DialogTemplate& about = *FindDialogTemplate(IDD_ABOUTBOX);
        const QSize available(screen.width(), screen.height() - kPanelHeight);
        const QSize room = available.shrunkBy(kFrame);
        const double zoom = ChooseWindowedZoom(about, available, kFrame, ownerZoom);

        QCOMPARE(zoom == ownerZoom, owners);
        const QSize client = DialogSizeToPixels(about, zoom);
        QVERIFY(room.width() >= client.width() && room.height() >= client.height());
        if (!owners) {
            const QSize larger = DialogSizeToPixels(about, zoom + 0.005);
            QVERIFY(larger.width() > room.width() || larger.height() > room.height());
        }
    }

    // Down to the smallest zoom the program opens at, the lesson and the About box show every
    // text whole; a little below it they no longer would.
    void textsWholeDownToTheSmallestZoom_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("whole");
        // Every hundredth: the font's pixel size and the controls' edges round differently.
        for (int hundredths = static_cast<int>(std::lround(kMinimumZoom * 100)); hundredths <= 100;
             ++hundredths) {
            QTest::addRow("zoom %.2f", hundredths / 100.0) << hundredths / 100.0 << true;
        }
        QTest::newRow("full screen, Full HD") << 1.7 << true;
        QTest::newRow("full screen, 4K") << 3.4 << true;
        QTest::newRow("just below the smallest zoom") << kMinimumZoom - 0.01 << false;
    }

    void textsWholeDownToTheSmallestZoom() {
        QFETCH(double, zoom);
        QFETCH(bool, whole);
        CDialogEx lesson(IDD_PLUMORA_DIALOG);
        CAboutDlg about;
        QVERIFY(lesson.Create() && about.Create());
        WindowOf(lesson).SetWindowedZoom(zoom);
        WindowOf(about).SetWindowedZoom(zoom);
        QStringList tooSmall;
        for (const CWnd* dialog : {static_cast<CWnd*>(&lesson), static_cast<CWnd*>(&about)}) {
            tooSmall += ButtonsCuttingTheirText(WindowOf(*dialog));
            tooSmall += LabelsCuttingTheirText(WindowOf(*dialog));
        }
        QVERIFY2(tooSmall.isEmpty() == whole, qPrintable(tooSmall.join(u'\n')));
    }

    // Dialog units scale with the zoom, edges rounded, so controls that touch still touch.
    void unitsScaleWithTheZoom_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QRect>("units");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("zoom 1, an hour key")
            << 1.0 << QRect(520, 30, 20, 20) << QRect(988, 51, 38, 34);
        QTest::newRow("zoom 1.7, the client area")
            << 1.7 << QRect(0, 0, 594, 364) << QRect(0, 0, 1919, 1052);
        QTest::newRow("zoom 0.86, the step buttons' top row")
            << 0.86 << QRect(10, 332, 90, 25) << QRect(16, 485, 147, 37);
    }

    void unitsScaleWithTheZoom() {
        QFETCH(double, zoom);
        QFETCH(QRect, units);
        QFETCH(QRect, pixels);
        QCOMPARE(DialogRectToPixels(units.x(), units.y(), units.width(), units.height(), zoom),
                 pixels);
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
