#include "LessonTestSupport.h"
#include "core/PracticeState.h"
#include "core/TimeUnits.h"
#include "platform/CanvasWidget.h"
#include "platform/DialogWindow.h"
#include "support/MessageBoxRecorder.h"

#include <QAccessible>
#include <QApplication>
#include <QList>
#include <QObject>
#include <QPointingDevice>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

// Any deck: only the level the problem is posed at matters here.
constexpr std::uint32_t kSeed = 20261217;
constexpr int kAnyMinuteLevel = 4;
constexpr int kFiveMinuteLevel = 2;

std::unique_ptr<LessonDialogProbe> SetClockAt(int level, int hour, int minute) {
    auto dialog = CreateQuietLesson();
    dialog->m_practice.state = PracticeState(kSeed, level);
    dialog->PosePracticeProblem(
        {QuantityStart, {hour, minute, hour, minute, 0, 0}, PracticeKind::Set});
    return dialog;
}

// Presses each key on the focused start clock.
void PressKeys(LessonDialogProbe& dialog, const QList<int>& keys) {
    QWidget* dial = dialog.GetDlgItem(IDC_START_DIAL);
    dial->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dial->window()));
    dial->setFocus(Qt::TabFocusReason);
    for (int key : keys) {
        QTest::keyClick(dial, static_cast<Qt::Key>(key));
    }
}

QList<int> Times(int count, Qt::Key key) {
    return QList<int>(count, key);
}

// The tips of the last hands drawn on the start clock: the short hand's, then the minute hand's.
QList<QPoint> StartClockTips(const LessonDialogProbe& dialog) {
    const auto& items = dialog.ClientCanvas().Items();
    std::size_t first = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == DrawItem{FillItem{kLeftPanelX, 80, 400, 400, kWhite}}) {
            first = i + 1;
        }
    }
    QList<QPoint> tips;
    for (std::size_t i = first; i < items.size(); ++i) {
        const auto* line = std::get_if<LineItem>(&items[i]);
        if (line && IsClockHand(*line, kLeftCentreX)) {
            tips << QPoint(line->x2, line->y2);
        }
    }
    return tips;
}

// Where the pointer lands on the canvas for the client point `degrees` clockwise from twelve and
// `radius` pixels from the start clock's centre, at the window's zoom.
QPoint OnStartClock(const LessonDialogProbe& dialog, double degrees, double radius) {
    const double radians = degrees * M_PI / 180;
    const double zoom = static_cast<DialogWindow*>(dialog.GetSafeHwnd())->Zoom();
    const double x = std::floor(kLeftCentreX + radius * std::sin(radians));
    const double y = std::floor(kCentreY - radius * std::cos(radians));
    return {static_cast<int>(x * zoom + zoom / 2), static_cast<int>(y * zoom + zoom / 2)};
}

// A face with the numerals, its short hand at `place` minutes of its turn.
QList<QPoint> TipsAt(int place, int minute) {
    return {HandTip(kLeftCentreX, place * 5, kNumeralHourHandLength),
            HandTip(kLeftCentreX, minute * 60, kNumeralMinuteHandLength)};
}

}  // namespace

class PlacedHourHandFlowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ↑ and ↓ step the short hand a mark, ← → and the page keys turn the minute hand alone
    // (round past twelve, the short hand stays), home puts both at twelve. The dial says the
    // hour the short hand is at or past, and where it stands.
    void keysPlaceEachHand_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("value");
        QTest::newRow("five marks to the 1")
            << Times(5, Qt::Key_Up) << 60 << 0 << "1時、みじかいはりは 1";
        QTest::newRow("a mark back past twelve")
            << Times(1, Qt::Key_Down) << 708 << 0 << "11時、みじかいはりは 11と 12の あいだ";
        QTest::newRow("the minute hand round past twelve carries nothing")
            << Times(61, Qt::Key_Right) << 0 << 1 << "12時1分、みじかいはりは 12";
        QTest::newRow("the minute hand back past twelve")
            << Times(1, Qt::Key_Left) << 0 << 59 << "12時59分、みじかいはりは 12";
        QTest::newRow("a page") << Times(1, Qt::Key_PageUp) << 0 << 5
                                << "12時5分、みじかいはりは 12";
        QTest::newRow("6:45, the short hand between 6 and 7")
            << Times(34, Qt::Key_Up) + Times(9, Qt::Key_PageUp) << 408 << 45
            << "6時45分、みじかいはりは 6と 7の あいだ";
        QTest::newRow("home puts both at twelve")
            << Times(3, Qt::Key_Up) + Times(2, Qt::Key_Right) + QList<int>{Qt::Key_Home} << 0 << 0
            << "12時、みじかいはりは 12";
    }

    void keysPlaceEachHand() {
        QFETCH(QList<int>, keys);
        QFETCH(int, place);
        QFETCH(int, minute);
        QFETCH(QString, value);
        const auto dialog = SetClockAt(kAnyMinuteLevel, 6, 45);
        PressKeys(*dialog, keys);
        QCOMPARE(dialog->m_movableClock.hourHand, std::optional(place));
        QCOMPARE(dialog->m_movableClock.Minute(), minute);
        QCOMPARE(StartClockTips(*dialog), TipsAt(place, minute));
        QWidget* dial = dialog->GetDlgItem(IDC_START_DIAL);
        QCOMPARE(QAccessible::queryAccessibleInterface(dial)->text(QAccessible::Value), value);
        QCOMPARE(QAccessible::queryAccessibleInterface(dial)->text(QAccessible::Name),
                 QStringLiteral("はじまりの とけい、") + value);
    }

    // A finger on a touch screen takes the short hand at twelve and carries it round, the
    // minute hand left where it is.
    void touchPlacesTheShortHand() {
        const auto dialog = SetClockAt(kAnyMinuteLevel, 6, 45);
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        QWidget* canvas = static_cast<DialogWindow*>(dialog->GetSafeHwnd())->Canvas();
        QTest::touchEvent(canvas, screen.get())
            .press(0, OnStartClock(*dialog, 0, kNumeralHourHandLength - 5), canvas);
        for (int degrees = 15; degrees <= 210; degrees += 15) {
            QTest::touchEvent(canvas, screen.get())
                .move(0, OnStartClock(*dialog, degrees, 50), canvas);
        }
        QTest::touchEvent(canvas, screen.get()).release(0, OnStartClock(*dialog, 210, 50), canvas);
        const int place = dialog->m_movableClock.hourHand.value_or(-1);
        // On the 7, within the pixel or two a touch point is rounded by on its way: half a mark.
        QVERIFY2(std::abs(place - 7 * kMinutesPerHour) <= kHourHandMarkMinutes / 2,
                 qPrintable(QString::number(place)));
        QCOMPARE(dialog->m_movableClock.Minute(), 0);
    }

    // Before any minute is set, the hands stay geared: ↑ is an hour of both.
    void earlierLevelsKeepTheHandsGeared() {
        const auto dialog = SetClockAt(kFiveMinuteLevel, 6, 45);
        PressKeys(*dialog, Times(6, Qt::Key_Up) + Times(9, Qt::Key_PageUp));
        QCOMPARE(dialog->m_movableClock.hourHand, std::nullopt);
        QCOMPARE(dialog->m_movableClock.minutes, 6 * kMinutesPerHour + 45);
        QCOMPARE(StartClockTips(*dialog), TipsAt(6 * kMinutesPerHour + 45, 45));
        QCOMPARE(FieldText(*dialog, IDC_START_DIAL), QStringLiteral("6時45分"));
    }

    // Judged, the short hand slides from where the child left it to its true place a mark a
    // tick, the minute hand already right; it then stays, and leaving practice gears the hands
    // again.
    void shortHandSlidesToItsPlace_data() {
        QTest::addColumn<int>("ups");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QList<int>>("slide");
        QTest::newRow("on the 7")
            << 35 << "おしい！ 6時45分の みじかいはりは、もうすぐ 7に なるところだよ。"
            << QList<int>{408, 405};
        QTest::newRow("on the 6")
            << 30 << "おしい！ 6時45分の みじかいはりは、もうすぐ 7に なるところだよ。"
            << QList<int>{372, 384, 396, 405};
        QTest::newRow("a mark short: right") << 34 << "せいかい！" << QList<int>{405};
    }

    void shortHandSlidesToItsPlace() {
        QFETCH(int, ups);
        QFETCH(QString, verdict);
        QFETCH(QList<int>, slide);
        const auto dialog = SetClockAt(kAnyMinuteLevel, 6, 45);
        PressKeys(*dialog, Times(ups, Qt::Key_Up) + Times(9, Qt::Key_PageUp));
        const int placed = *dialog->m_movableClock.hourHand;
        MessageBoxRecorder boxes;
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        QCOMPARE(boxes.Texts().size(), 1);
        QCOMPARE(boxes.Texts().front().section(u'\n', 0, 0), verdict);
        QCOMPARE(StartClockTips(*dialog), TipsAt(placed, 45));
        for (int place : slide) {
            dialog->Tick();
            QCOMPARE(StartClockTips(*dialog), TipsAt(place, 45));
        }
        dialog->Tick();
        QCOMPARE(dialog->m_movableClock.hourHand, std::optional(6 * kMinutesPerHour + 45));
        QCOMPARE(StartClockTips(*dialog), TipsAt(6 * kMinutesPerHour + 45, 45));

        dialog->Click(IDC_STEP1_BEGIN);
        QCOMPARE(dialog->m_movableClock.hourHand, std::nullopt);
        QCOMPARE(dialog->m_movableClock.hourHandGoal, std::nullopt);
    }
};

QTEST_MAIN(PlacedHourHandFlowTest)
#include "tst_placed_hour_hand_flow.moc"
