#include "LessonTestSupport.h"
#include "core/PracticeJudge.h"
#include "core/PracticeState.h"
#include "support/MessageBoxRecorder.h"
#include "support/XTestInput.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QObject>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <optional>

namespace {

constexpr std::uint32_t kPracticeSeed = 20261217;
// The level that sets clocks to any minute, where the child places the short hand too.
constexpr int kAnyMinuteLevel = 4;

constexpr int kHour = 6;
constexpr int kMinute = 45;
// Where the short hand belongs at 6:45, and the 7 where children put it, in degrees.
constexpr double kTrueShortHandDegrees = kHour * 30 + kMinute / 2.0;
constexpr double kOnTheSevenDegrees = 7 * 30;

// The screen point `radius` client pixels from the start clock's centre at `degrees`
// clockwise from twelve, at the window's zoom.
QPoint OnStartClock(const QWidget& window, double degrees, double radius) {
    const double radians = degrees * M_PI / 180;
    const QPoint client(static_cast<int>(std::lround(kLeftCentreX + radius * std::sin(radians))),
                        static_cast<int>(std::lround(kCentreY - radius * std::cos(radians))));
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

// Takes the hand at `from` degrees, `radius` pixels out, and carries it clockwise to `to` a
// few degrees a move, as a finger goes round.
void DragRound(const QWidget& window, double from, double to, double radius) {
    MovePointer(OnStartClock(window, from, radius));
    QTest::qWait(50);
    Button(true);
    QTest::qWait(50);
    constexpr double kDegreesPerMove = 3;
    for (double at = from + kDegreesPerMove; at < to; at += kDegreesPerMove) {
        MovePointer(OnStartClock(window, at, radius));
        QTest::qWait(5);
    }
    MovePointer(OnStartClock(window, to, radius));
    QTest::qWait(50);
    Button(false);
    QTest::qWait(50);
}

// The end of the last short hand drawn on the start clock, as the display list holds it.
std::optional<QPoint> ShortHandTip(const LessonDialogProbe& dialog) {
    std::optional<QPoint> tip;
    for (const DrawItem& item : dialog.ClientCanvas().Items()) {
        const auto* line = std::get_if<LineItem>(&item);
        if (line && line->color == kDarkRed && IsClockHand(*line, kLeftCentreX)) {
            tip = QPoint(line->x2, line->y2);
        }
    }
    return tip;
}

bool ClickControl(const LessonDialogProbe& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
    return button && xtest::Click(button);
}

}  // namespace

class HourHandRealWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY2(xtest::Available(), "the X server has no XTEST extension");
    }

    // At the level that sets any minute the child turns the minute hand to 45, which leaves the
    // short hand at twelve, then carries the short hand to where it belongs at 6:45 or onto the
    // 7. Placed, it is judged right; on the 7 the child is told where it belongs and watches it
    // slide there.
    void placesBothHands_data() {
        QTest::addColumn<double>("shortHandTo");
        QTest::addColumn<QString>("dialValue");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("between 6 and 7: right")
            << kTrueShortHandDegrees << "6時45分、みじかいはりは 6と 7の あいだ"
            << "せいかい！";
        QTest::newRow("on the 7: told and slid")
            << kOnTheSevenDegrees << "7時45分、みじかいはりは 7"
            << "おしい！ 6時45分の みじかいはりは、もうすぐ 7に なるところだよ。";
    }

    void placesBothHands() {
        QFETCH(double, shortHandTo);
        QFETCH(QString, dialValue);
        QFETCH(QString, verdict);
        auto dialog = CreateLessonDialog();
        QWidget* window = dialog->GetSafeHwnd();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        dialog->m_practice.state = PracticeState(kPracticeSeed, kAnyMinuteLevel);
        dialog->PosePracticeProblem(
            {QuantityStart, {kHour, kMinute, kHour, kMinute, 0, 0}, PracticeKind::Set});
        QCOMPARE(dialog->MovableDial(), int(IDC_START_DIAL));
        QCOMPARE(FieldText(*dialog, IDC_START_DIAL), QStringLiteral("12時、みじかいはりは 12"));

        // Both hands up: the finger near the minute hand's tip takes the minute hand.
        DragRound(*window, 0, kMinute * 6, kNumeralMinuteHandLength - 5);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->m_movableClock.Minute(), kMinute, 5000);
        // The minute hand carried nothing: the short hand is still at twelve.
        QCOMPARE(FieldText(*dialog, IDC_START_DIAL), QStringLiteral("12時45分、みじかいはりは 12"));
        QCOMPARE(ShortHandTip(*dialog),
                 std::optional(HandTip(kLeftCentreX, 0, kNumeralHourHandLength)));

        DragRound(*window, 0, shortHandTo, kNumeralHourHandLength - 5);
        QTRY_COMPARE_WITH_TIMEOUT(FieldText(*dialog, IDC_START_DIAL), dialValue, 5000);
        QCOMPARE(dialog->m_movableClock.Minute(), kMinute);

        MessageBoxRecorder boxes;
        QVERIFY(ClickControl(*dialog, IDC_STEP2_DRAW_HANDS));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.Texts().size(), 1, 5000);
        QCOMPARE(boxes.Texts().front().section(u'\n', 0, 0), verdict);
        QVERIFY(dialog->m_practice.state.IsJudged());

        // The real ticks take the short hand to its true place, where it stays.
        const QPoint trueTip =
            HandTip(kLeftCentreX, (kHour * 60 + kMinute) * 5, kNumeralHourHandLength);
        QTRY_COMPARE_WITH_TIMEOUT(ShortHandTip(*dialog), std::optional(trueTip), 10000);
        QCOMPARE(dialog->m_movableClock.hourHand, std::optional(kHour * 60 + kMinute));
        QCOMPARE(ShownTimes(*dialog), QStringLiteral("start 6:45 end : elapsed :"));
    }
};

QTEST_MAIN(HourHandRealWindowTest)
#include "tst_hour_hand_real_window.moc"
