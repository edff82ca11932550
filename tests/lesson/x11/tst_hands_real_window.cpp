#include "LessonTestSupport.h"
#include "support/XTestInput.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QObject>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <cmath>

namespace {

// Where the test saves the whole screen half-way through the drag, when it is set.
constexpr const char* kScreenshotVariable = "PLUMORA_HANDS_SCREENSHOT";

// The screen point `radius` client pixels from the end clock's centre at `minute` on its face,
// at the window's zoom.
QPoint OnEndClock(const QWidget& window, double minute, double radius) {
    const double radians = minute * 6 * M_PI / 180;
    const QPoint client(static_cast<int>(kRightCentreX + radius * std::sin(radians)),
                        static_cast<int>(kCentreY - radius * std::cos(radians)));
    return window.mapToGlobal(client);
}

void MovePointer(QPoint global) {
    Display* display = xtest::XDisplay();
    XTestFakeMotionEvent(display, -1, global.x(), global.y(), CurrentTime);
    XFlush(display);
}

void Button(bool down) {
    Display* display = xtest::XDisplay();
    XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
    XFlush(display);
}

}  // namespace

class HandsRealWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY2(xtest::Available(), "the X server has no XTEST extension");
    }

    // The real pointer takes the end's minute hand and goes round with it more than once:
    // the fields read back what the hands show, an hour carried at each twelve.
    void dragMinuteHandRoundMoreThanOneTurn() {
        auto dialog = CreateLessonDialog();
        QWidget* window = dialog->GetSafeHwnd();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        LessonTimes times{2, 5, 3, 35, 1, 30};
        dialog->PosePracticeProblem({QuantityEnd, times});
        QCOMPARE(ShownTimes(*dialog), QStringLiteral("start 2:5 end : elapsed 1:30"));

        // Near the tip of the shorter minute hand that a face with the numerals draws.
        MovePointer(OnEndClock(*window, 5, kNumeralMinuteHandLength - 5));
        QTest::qWait(50);
        Button(true);
        QTest::qWait(50);
        // 85 minutes on, a degree and a half at a time.
        constexpr int kMoves = 340;
        for (int move = 1; move <= kMoves; ++move) {
            MovePointer(OnEndClock(*window, 5 + move * 0.25, 110));
            QTest::qWait(2);
            if (move == kMoves / 2) {
                if (const QByteArray path = qgetenv(kScreenshotVariable); !path.isEmpty()) {
                    QTest::qWait(200);
                    QCOMPARE(QProcess::execute("import",
                                               {"-window", "root", QString::fromLocal8Bit(path)}),
                             0);
                }
            }
        }
        Button(false);
        QTRY_COMPARE_WITH_TIMEOUT(ShownTimes(*dialog),
                                  QStringLiteral("start 2:5 end 3:30 elapsed 1:30"), 5000);
        QCOMPARE(dialog->m_movableClock.minutes, 3 * 60 + 30);
        // Let go, the pointer no longer moves the hands.
        MovePointer(OnEndClock(*window, 45, 110));
        QTest::qWait(200);
        QCOMPARE(ShownTimes(*dialog), QStringLiteral("start 2:5 end 3:30 elapsed 1:30"));
    }
};

QTEST_MAIN(HandsRealWindowTest)
#include "tst_hands_real_window.moc"
