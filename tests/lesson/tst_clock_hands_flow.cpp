/*
 * Drives the lesson dialog through the real canvas widget and its keys, to check the clocks a
 * child reads, drags or steps from the keyboard. The helpers turn a minute on a dial into a canvas
 * pixel, play pointer paths over it, and read the hands back out of the recorded display list. A
 * typical test poses a problem, moves the hands or clicks keys, then compares the fields, the
 * message boxes, the clock's minute count and the drawn hand tips. A problem has to be posed
 * before hands are dragged, because the drag helpers start from the movable clock's current
 * minutes.
 */
#include "core/TimeUnits.h"
#include "LessonTestSupport.h"
#include "core/PracticeJudge.h"
#include "platform/CanvasWidget.h"
#include "platform/DialogWindow.h"
#include "platform/WindowZoom.h"
#include "support/MessageBoxRecorder.h"
#include "platform/CMenu.h"
#include "support/WindowMenu.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QApplication>
#include <QObject>
#include <QPointingDevice>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

// The data tables store a PracticeProblem in a QVariant column, which needs the type known to Qt's
// meta-type system. The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(PracticeProblem)

namespace {

// Any deck: the faces depend on the level alone.
constexpr std::uint32_t kNumeralsSeed = 7;

// The text expected in the message box when a key is clicked while the hands are what should move.
const QString kMoveTheHands = QStringLiteral("はりを うごかして あわせよう。");

// The cast is unchecked, so the dialog must already have its window and that window must be a
// DialogWindow. The helpers for the canvas, the zoom and full screen rely on it.
DialogWindow& WindowOf(const LessonDialogProbe& dialog) {
    return *static_cast<DialogWindow*>(dialog.GetSafeHwnd());
}

QWidget* Canvas(const LessonDialogProbe& dialog) {
    return WindowOf(dialog).Canvas();
}

// A clock problem has a single time: the end is made equal to the start and the elapsed time zero,
// with the start as the quantity to find. ClockProblem(Read, 3, 40) holds the times {3, 40, 3, 40,
// 0, 0}.
PracticeProblem ClockProblem(PracticeKind kind, int hour, int minute) {
    return {QuantityStart, {hour, minute, hour, minute, 0, 0}, kind};
}

// An end to find from a start and an elapsed time, as the solver completes it.
PracticeProblem EndProblem(int startHour, int startMinute, int hours, int minutes) {
    // The fields run start, end, elapsed, each as hour then minute. The end goes in as 0:00 for
    // SolveEnd to fill: from 2:05 and 0:50 the tests expect 2:55.
    LessonTimes t{startHour, startMinute, 0, 0, hours, minutes};
    SolveEnd(t);
    return {QuantityEnd, t};
}

// A dial other than the start's counts as the right one, so pass only the two dial ids.
int CentreXOf(int dial) {
    return dial == IDC_START_DIAL ? kLeftCentreX : kRightCentreX;
}

// The client point `radius` pixels from the dial's centre at `minute` minutes on its face.
QPointF OnDial(int dial, double minute, double radius) {
    // A minute is 6 degrees clockwise from twelve, and y grows downwards, hence the minus before
    // the cosine. Minute 15 at radius 100 gives the point 100 pixels right of the centre.
    // Fractions place the hour hand, and values below 0 or past 60 simply go round, which
    // TurnMinuteHand uses.
    const double radians = minute * 6 * M_PI / 180;
    return {CentreXOf(dial) + radius * std::sin(radians), kCentreY - radius * std::cos(radians)};
}

// Where the pointer lands on the canvas for a client point, at the window's zoom: inside the
// client pixel, whatever the zoom.
QPoint OnCanvas(const LessonDialogProbe& dialog, QPointF client) {
    const double zoom = WindowOf(dialog).Zoom();
    // Flooring picks the client pixel, and half a zoom step aims at its middle. At zoom 1.5,
    // client x 21 becomes 31.5 + 0.75, cut to 32, and 32 / 1.5 = 21.3 is still pixel 21. Without
    // the half it would be 31, which maps back to 20.7 and so to pixel 20.
    return {static_cast<int>(std::floor(client.x()) * zoom + zoom / 2),
            static_cast<int>(std::floor(client.y()) * zoom + zoom / 2)};
}

// The real pointer's path over the canvas: pressed at the first point, let go at the last.
void DragThrough(const LessonDialogProbe& dialog, const std::vector<QPointF>& path) {
    // The path must not be empty, as its first and last points are read unconditionally. The first
    // point is also sent as a move right after the press, which leaves the pointer where it was,
    // and the release repeats the last point, so letting go adds no movement.
    QWidget* canvas = Canvas(dialog);
    QTest::mousePress(canvas, Qt::LeftButton, {}, OnCanvas(dialog, path.front()));
    for (const QPointF& p : path) {
        QTest::mouseMove(canvas, OnCanvas(dialog, p));
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, OnCanvas(dialog, path.back()));
}

// Takes the minute hand at its tip and goes round in five-minute moves by `minutes`, forward
// or back, as a child's finger would.
void TurnMinuteHand(const LessonDialogProbe& dialog, int dial, int minutes) {
    // The press has to land on the hand as it stands now, so the path starts from the clock's own
    // minutes, just inside the tip of the short hand that a face with numerals has.
    const int from = dialog.m_movableClock.minutes % kMinutesPerHour;
    std::vector<QPointF> path{OnDial(dial, from, kNumeralMinuteHandLength - 5)};
    const int step = minutes >= 0 ? 5 : -5;
    // Each move goes five minutes and the last one covers what is left: 12 goes 5, 10, 12, and -20
    // goes -5, -10, -15, -20. Small moves matter because a position on the face alone cannot tell
    // 40 minutes on from 20 back. For 0 the loop is skipped and the hand is just pressed and let
    // go.
    for (int gone = 0; gone != minutes;) {
        gone = std::abs(minutes - gone) < 5 ? minutes : gone + step;
        path.push_back(OnDial(dial, from + gone, 110));
    }
    DragThrough(dialog, path);
}

// Takes the hour hand near its tip and puts it at `hour` o'clock.
void PutHourHand(const LessonDialogProbe& dialog, int dial, int hour) {
    // The hour hand goes once round in 720 minutes, so dividing by 12 gives its place on the
    // 60-minute face: 2:15 is 135 minutes, at 11.25.
    const int minutes = dialog.m_movableClock.minutes % (12 * kMinutesPerHour);
    // The hand is let go where it would stand at the new hour with the old minutes, so the minutes
    // should survive. At a quarter past, five o'clock is 5 * 5 + 15 / 12.0 = 26.25.
    DragThrough(dialog, {OnDial(dial, minutes / 12.0, kNumeralHourHandLength - 10),
                         OnDial(dial, hour * 5 + minutes % kMinutesPerHour / 12.0, 60)});
}

// Sets the movable dial to h:m with the hands alone.
void SetHands(const LessonDialogProbe& dialog, int dial, int hour, int minute) {
    // The hour goes first and the minute hand then turns by the difference within that hour, so it
    // never passes twelve and carries the hour. From 0:00 to 3:40 the hour hand goes to 3, then
    // the minute hand goes 40 on. The minutes are read again after the first drag.
    PutHourHand(dialog, dial, hour);
    TurnMinuteHand(dialog, dial, minute - dialog.m_movableClock.minutes % kMinutesPerHour);
}

// The hands' tips on a panel's last drawing: the hour's, then the minute's.
std::vector<QPoint> RedTips(const DisplayList& list, int panelX) {
    // The display list can hold several drawings of the same panel one after another. The white
    // fill of the panel's square starts a drawing, so the scan keeps the position after the last
    // such fill and ignores the hands before it. If there is no such fill, the whole list is
    // searched.
    const auto& items = list.Items();
    const int cx = panelX + 200;
    std::size_t first = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == DrawItem{FillItem{panelX, 80, 400, 400, kWhite}}) {
            first = i + 1;
        }
    }
    std::vector<QPoint> tips;
    // The tips come out in drawing order, and the comparisons with HandsAt rely on the hour hand
    // being drawn before the minute hand. An empty face gives an empty vector.
    for (std::size_t i = first; i < items.size(); ++i) {
        const auto* line = std::get_if<LineItem>(&items[i]);
        if (line && IsClockHand(*line, cx)) {
            tips.push_back({line->x2, line->y2});
        }
    }
    return tips;
}

// Where the hands of a practice face below level 5, which shows the numerals, point at h:m.
std::vector<QPoint> HandsAt(int centreX, int hour, int minute) {
    // Both hands are given on a scale of 3600 to the turn: 12 hours are 720 minutes times 5, and
    // an hour is 60 minutes times 60. At 3:40 the hour hand is at 220 * 5 = 1100 and the minute
    // hand at 2400. An hour past twelve adds a full turn, so 13:00 points where 1:00 does.
    return {HandTip(centreX, (hour * 60 + minute) * 5, kNumeralHourHandLength),
            HandTip(centreX, minute * 60, kNumeralMinuteHandLength)};
}

// Collects the recorded texts of both clocks and whatever else is written on the canvas, in
// drawing order and with repeats, so that a caller can count them.
QStringList CanvasTexts(const LessonDialogProbe& dialog) {
    QStringList texts;
    for (const DrawItem& item : dialog.ClientCanvas().Items()) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            texts << QString::fromStdString(text->text);
        }
    }
    return texts;
}

QStringList Numerals() {
    QStringList numerals;
    for (int n = 1; n <= 12; ++n) {
        numerals << QString::number(n);
    }
    return numerals;
}

// Reads the tick from the window's menu. A menu without the item also gives false, so a false
// result does not prove that the item is there.
bool IsNumeralsChecked(LessonDialogProbe& dialog) {
    for (const CMenu::Item& item : dialog.GetSystemMenu(FALSE)->Items()) {
        if (item.id == IDM_NUMERALS) {
            return (item.flags & MF_CHECKED) != 0;
        }
    }
    return false;
}

// A new dialog for each call, with the problem posed at the level the dialog starts with. A test
// that needs another level creates the dialog itself, so that it can set the level first.
std::unique_ptr<LessonDialogProbe> Posed(const PracticeProblem& problem) {
    auto dialog = CreateQuietLesson();
    dialog->PosePracticeProblem(problem);
    return dialog;
}

QString AccessibleText(QWidget* widget, QAccessible::Text which) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // A widget with no accessible interface yields a marker text, so the comparison fails with a
    // readable message where a null pointer would crash the run.
    return accessible ? accessible->text(which) : QStringLiteral("<not accessible>");
}

}  // namespace

// Qt Test runs each private slot as a test, once for each row its "_data" partner adds. The rows
// are independent because a test creates its own dialogs; only the message box recorder is shared.
class ClockHandsFlowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test and each data row, so the boxes a test counts are its
    // own.
    void init() { m_boxes.Clear(); }

    // Each known time of day is on its clock as soon as the problem is posed.
    void posedProblemDrawsItsKnownTimes_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<QString>("left");  // "h:mm", or empty for an empty face
        QTest::addColumn<QString>("right");

        QTest::newRow("read: the time on the left")
            << ClockProblem(PracticeKind::Read, 3, 40) << "3:40"
            << "";
        QTest::newRow("set: the hands at 0:00 on the left")
            << ClockProblem(PracticeKind::Set, 3, 40) << "0:00"
            << "";
        QTest::newRow("the end: the start on the left, the end's hands at the start")
            << EndProblem(2, 5, 0, 50) << "2:05"
            << "2:05";
        // The times are start 3:50, end 5:10 and elapsed 1:20. Both ends are known here, so both
        // faces have hands.
        QTest::newRow("the elapsed time: the start and the end")
            << PracticeProblem{QuantityElapsed, {3, 50, 5, 10, 1, 20}} << "3:50"
            << "5:10";
        // The end is 12:10, but the dial has no twelfth hour apart from zero, so its hands are
        // written as 0:10. The start is what the child must find, and its face stays empty.
        QTest::newRow("the start: the end on the right")
            << PracticeProblem{QuantityStart, {11, 50, 12, 10, 0, 20}} << ""
            << "0:10";
    }

    void posedProblemDrawsItsKnownTimes() {
        QFETCH(PracticeProblem, problem);
        QFETCH(QString, left);
        QFETCH(QString, right);
        const auto dialog = Posed(problem);
        // An empty time stands for a face without hands, so no tips are expected. Otherwise the
        // "h:mm" text is split into the two numbers HandsAt takes.
        const auto expected = [](int centreX, const QString& time) {
            if (time.isEmpty()) {
                return std::vector<QPoint>{};
            }
            const QStringList parts = time.split(u':');
            return HandsAt(centreX, parts[0].toInt(), parts[1].toInt());
        };
        QCOMPARE(RedTips(dialog->ClientCanvas(), kLeftPanelX), expected(kLeftCentreX, left));
        QCOMPARE(RedTips(dialog->ClientCanvas(), kRightPanelX), expected(kRightCentreX, right));
        // A repaint of the whole canvas draws the same.
        dialog->Invalidate();
        dialog->Paint();
        QCOMPARE(RedTips(dialog->ClientCanvas(), kLeftPanelX), expected(kLeftCentreX, left));
        QCOMPARE(RedTips(dialog->ClientCanvas(), kRightPanelX), expected(kRightCentreX, right));
    }

    void clockProblemPrompts_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<QString>("solvePrompt");
        QTest::addColumn<QString>("inputPrompt");

        QTest::newRow("read") << ClockProblem(PracticeKind::Read, 3, 40) << "とけいを よもう。"
                              << "こたえを入力します。";
        QTest::newRow("set, the time in the prompt")
            << ClockProblem(PracticeKind::Set, 3, 40) << "とけいを あわせよう。"
            << "3時40分に あわせよう。";
        // On the hour the prompt leaves out the minutes altogether and does not say 0分.
        QTest::newRow("set on the hour")
            << ClockProblem(PracticeKind::Set, 9, 0) << "とけいを あわせよう。"
            << "9時に あわせよう。";
    }

    void clockProblemPrompts() {
        QFETCH(PracticeProblem, problem);
        QFETCH(QString, solvePrompt);
        QFETCH(QString, inputPrompt);
        const auto dialog = Posed(problem);
        QCOMPARE(FieldText(*dialog, IDC_SOLVE_PROMPT), solvePrompt);
        QCOMPARE(FieldText(*dialog, IDC_INPUT_PROMPT), inputPrompt);
        // Posing a clock problem must not give the time away: the start's fields stay empty, like
        // those of the end and the elapsed time.
        QCOMPARE(ShownTimes(*dialog), QStringLiteral("start : end : elapsed :"));
    }

    // A clock read with the keys or set with the hands, judged by (2): the verdict box, then the
    // time it was in the start's fields and on the clock.
    void clockAnswersAreJudged_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("verdict");

        const PracticeProblem read340 = ClockProblem(PracticeKind::Read, 3, 40);
        const PracticeProblem set340 = ClockProblem(PracticeKind::Set, 3, 40);
        // The box names the answer and the child's own; "おしい！" only for a near miss.
        const auto wrong = [](const char* opening, const char* answer, const char* childs,
                              const QString& hint) {
            // The four texts are filled in by one call, so a percent sign inside one of them is
            // not taken for a further place marker. The hint follows on a line of its own.
            return QStringLiteral("%1こたえは %2。きみのこたえは %3。\n%4")
                .arg(QString::fromUtf8(opening), QString::fromUtf8(answer),
                     QString::fromUtf8(childs), hint);
        };
        const char* nearMiss = "おしい！ ";
        const char* notNear = "";
        const QString swapped = QStringLiteral("みじかいはりが「時」、ながいはりが「分」だよ。");
        const QString number8 =
            QStringLiteral("ながいはりが 8なら、5、10、15…と 5ずつ かぞえて 40分だよ。");
        const QString notYet4 = QStringLiteral("みじかいはりは まだ 4に とどいていないよ。");
        const QString hoursAgain = QStringLiteral("分はあっているよ。時をもういちどかぞえよう。");

        QTest::newRow("read right") << read340 << 3 << 40 << "せいかい！";
        // At 3:40 the long hand is on 8 and the short hand is past 3. Read the wrong way round,
        // that is eight hours and 3 * 5 = 15 minutes, so 8:15 gets the hint about swapped hands.
        QTest::newRow("read with the hands swapped")
            << read340 << 8 << 15 << wrong(notNear, "3時40分", "8時15分", swapped);
        // The minute hand stands on the numeral 8 at 40 minutes, since 40 / 5 = 8. The answer 3:08
        // takes the numeral itself for the minutes. The hour is right, yet this is not called a
        // near miss.
        QTest::newRow("read the number the minute hand points at as minutes")
            << read340 << 3 << 8 << wrong(notNear, "3時40分", "3時8分", number8);
        QTest::newRow("read the next hour at 40 minutes")
            << read340 << 4 << 40 << wrong(nearMiss, "3時40分", "4時40分", notYet4);
        // The hour key for 0 is the one clicked, but the box names the child's answer as twelve
        // o'clock, and the hint speaks of 12 too.
        QTest::newRow("read the next hour, twelve after eleven")
            << ClockProblem(PracticeKind::Read, 11, 30) << 0 << 30
            << wrong(nearMiss, "11時30分", "12時30分",
                     QStringLiteral("みじかいはりは まだ 12に とどいていないよ。"));
        // One hour too many, as in the 4:40 row, but at ten past the short hand is still close to
        // 3. The hint is therefore the general one about counting the hours again.
        QTest::newRow("read the next hour before half past: only the hours are wrong")
            << ClockProblem(PracticeKind::Read, 3, 10) << 4 << 10
            << wrong(nearMiss, "3時10分", "4時10分", hoursAgain);
        QTest::newRow("read two hours on: only the hours are wrong")
            << read340 << 5 << 40 << wrong(nearMiss, "3時40分", "5時40分", hoursAgain);
        QTest::newRow("read the minutes wrong")
            << read340 << 3 << 45
            << wrong(nearMiss, "3時40分", "3時45分",
                     QStringLiteral("時はあっているよ。分をもういちどかぞえよう。"));
        // Neither the hour nor the minutes are right and no special mistake fits, so the box has
        // no near-miss opening and the hint says which hand tells what.
        QTest::newRow("read both wrong")
            << read340 << 6 << 20
            << wrong(notNear, "3時40分", "6時20分",
                     QStringLiteral("みじかいはりで「時」、ながいはりで「分」を よもう。"));
        QTest::newRow("set right") << set340 << 3 << 40 << "せいかい！";
        QTest::newRow("set with the hands swapped")
            << set340 << 8 << 15
            << wrong(notNear, "3時40分", "8時15分",
                     QStringLiteral("みじかいはりと ながいはりが いれかわっているよ。"));
        // The same confusion the other way round: asked for 8 minutes, the child puts the long
        // hand on the numeral 8, which is 40 minutes.
        QTest::newRow("set the minute hand at 8 for 8 minutes")
            << ClockProblem(PracticeKind::Set, 3, 8) << 3 << 40
            << wrong(notNear, "3時8分", "3時40分",
                     QStringLiteral(
                         "ながいはりを 8に あわせると、5、10、15…と 5ずつ かぞえて 40分だよ。"));
        QTest::newRow("set the hour hand on the next number")
            << set340 << 4 << 40
            << wrong(nearMiss, "3時40分", "4時40分",
                     QStringLiteral("3時40分の みじかいはりは、3と 4の あいだだよ。"));
        // Here the hour hand is one hour behind, at 6:30 for 7:30. The hint first says that the
        // long hand is right, then between which numerals the short one belongs.
        QTest::newRow("set half past an hour early")
            << ClockProblem(PracticeKind::Set, 7, 30) << 6 << 30
            << wrong(nearMiss, "7時30分", "6時30分",
                     QStringLiteral("ながいはりは あっているよ。"
                                    "7時30分の みじかいはりは、7と 8の あいだだよ。"));
        QTest::newRow("set both wrong")
            << set340 << 6 << 20
            << wrong(notNear, "3時40分", "6時20分",
                     QStringLiteral("みじかいはりで「時」、ながいはりで「分」を あわせよう。"));
    }

    void clockAnswersAreJudged() {
        QFETCH(PracticeProblem, problem);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, verdict);
        const auto dialog = Posed(problem);
        // One-minute steps keep the hands from being rounded to fives, so the check of the dragged
        // time below sees an error of a single minute.
        dialog->m_movableClock.step = 1;
        if (problem.kind == PracticeKind::Read) {
            // The hour keys have consecutive ids from IDC_HOUR_0 and the minute keys from
            // IDC_MINUTE_0, so a number is added to the first id to get its key.
            dialog->Click(IDC_HOUR_0 + hour);
            dialog->Click(IDC_MINUTE_0 + minute);
        } else {
            SetHands(*dialog, IDC_START_DIAL, hour, minute);
            // Confirms that the drags produced the time in the row before it is judged. Otherwise
            // a drag that missed its hand would show up as a puzzling wrong verdict.
            QCOMPARE(dialog->m_movableClock.minutes, hour * kMinutesPerHour + minute);
        }
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        // Comparing the whole list also checks that exactly one box came up.
        QCOMPARE(m_boxes.Texts(), QStringList{verdict});
        const LessonTimes& t = problem.times;
        // The fields and the clock show the problem's own time, whatever the child answered: after
        // 8:15 for 3:40 the start reads 3:40.
        QCOMPARE(ShownTimes(*dialog),
                 QStringLiteral("start %1:%2 end : elapsed :").arg(t.startHour).arg(t.startMinute));
        QCOMPARE(RedTips(dialog->ClientCanvas(), kLeftPanelX),
                 HandsAt(kLeftCentreX, t.startHour, t.startMinute));
        // Judged once: the hands hold still and a second (2) says nothing.
        TurnMinuteHand(*dialog, IDC_START_DIAL, 10);
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        // The count is still 1, so neither the attempted turn nor the second click brought up a
        // box. The hands are compared with the right time again to show that the turn did not move
        // them.
        QCOMPARE(m_boxes.Texts().size(), 1);
        QCOMPARE(RedTips(dialog->ClientCanvas(), kLeftPanelX),
                 HandsAt(kLeftCentreX, t.startHour, t.startMinute));
    }

    // A clock to set takes no keys: every one is refused and the fields stay empty.
    void setProblemRefusesTheKeys_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("an hour key") << IDC_HOUR_0 + 3;
        QTest::newRow("a minute key") << IDC_MINUTE_0 + 40;
        QTest::newRow("clear the hour") << IDC_CLEAR_HOUR;
        QTest::newRow("clear the minute") << IDC_CLEAR_MINUTE;
    }

    void setProblemRefusesTheKeys() {
        QFETCH(int, key);
        const auto dialog = Posed(ClockProblem(PracticeKind::Set, 3, 40));
        // 2:30 is neither the starting 0:00 nor the answer 3:40, so hands that were reset or
        // corrected by the refused key would be noticed.
        SetHands(*dialog, IDC_START_DIAL, 2, 30);
        dialog->Click(key);
        QCOMPARE(m_boxes.Texts(), QStringList{kMoveTheHands});
        QCOMPARE(ShownTimes(*dialog), QStringLiteral("start : end : elapsed :"));
        QCOMPARE(dialog->m_movableClock.minutes, 2 * kMinutesPerHour + 30);
    }

    // The end dragged on from its start: the fields follow at once, the spiral grows from the
    // start over any number of turns, forward and back.
    void draggedEndFollowsTheHands_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<QList<int>>("turns");  // minute-hand drags one after another
        QTest::addColumn<QString>("end");

        const PracticeProblem from205 = EndProblem(2, 5, 0, 50);
        QTest::newRow("on within the hour") << from205 << QList<int>{30} << "2:35";
        // 2:05 and 70 minutes make 3:15. The minute hand passes twelve on the way, and the hour
        // has to go up with it.
        QTest::newRow("on past twelve carries the hour") << from205 << QList<int>{70} << "3:15";
        QTest::newRow("on over three turns") << from205 << QList<int>{200} << "5:25";
        QTest::newRow("on, then back past twelve") << from205 << QList<int>{70, -20} << "2:55";
        // Going back 20 minutes would mean 1:45, before the start. The clock is held at 2:05, and
        // as it never left the start its fields remain empty, which the empty text stands for.
        QTest::newRow("back from the start stays at the start") << from205 << QList<int>{-20} << "";
        // 11:40 and 35 minutes make 12:15, which the fields show as 0:15 while the clock's minute
        // count goes on to 735.
        QTest::newRow("past twelve o'clock the end reads on the dial")
            << EndProblem(11, 40, 0, 30) << QList<int>{35} << "0:15";
    }

    void draggedEndFollowsTheHands() {
        QFETCH(PracticeProblem, problem);
        QFETCH(QList<int>, turns);
        QFETCH(QString, end);
        const auto dialog = Posed(problem);
        for (int turn : turns) {
            TurnMinuteHand(*dialog, IDC_END_DIAL, turn);
        }
        // Fields the hands never left stay as posed, empty.
        const QString fields = FieldText(*dialog, IDC_END_HOUR).isEmpty()
                                   ? QString()
                                   : FieldText(*dialog, IDC_END_HOUR) + ":" +
                                         FieldText(*dialog, IDC_END_MINUTE).rightJustified(2, u'0');
        QCOMPARE(fields, end);
        if (end.isEmpty()) {
            // The clock's minutes are counted from 0:00, so a start of 2:05 is expected as 2 * 60
            // + 5 = 125.
            QCOMPARE(dialog->m_movableClock.minutes,
                     problem.times.startHour * 60 + problem.times.startMinute);
            return;
        }
        // The same picture as the same end keyed into the fields draws.
        const RightPanelPicture dragged = ReadRightPanel(dialog->ClientCanvas());
        const auto keyed = Posed(problem);
        const QStringList parts = end.split(u':');
        // A second dialog gets the same end through the keys. The keys give just a dial time, so
        // for 0:15 after 11:40 the clock has to work out the next turn itself to match the dragged
        // one.
        keyed->Click(IDC_HOUR_0 + parts[0].toInt());
        keyed->Click(IDC_MINUTE_0 + parts[1].toInt());
        QCOMPARE(keyed->m_movableClock.minutes, dialog->m_movableClock.minutes);
        const RightPanelPicture typed = ReadRightPanel(keyed->ClientCanvas());
        QCOMPARE(dragged.redTips, typed.redTips);
        QCOMPARE(dragged.pinkTips, typed.pinkTips);
        QCOMPARE(dragged.squares, typed.squares);
        QCOMPARE(dragged.segments, typed.segments);
        QCOMPARE(dragged.lastSegmentStart, typed.lastSegmentStart);
        // The spiral has one segment for each minute from start to end, whole turns included: from
        // 2:05 to 5:25 that is 325 - 125 = 200.
        QCOMPARE(dragged.segments, dialog->m_movableClock.minutes -
                                       (problem.times.startHour * 60 + problem.times.startMinute));
    }

    // Dragged to the right end, the answer is judged right and (2) draws what the drag drew.
    void draggedEndIsJudged() {
        const PracticeProblem problem = EndProblem(2, 5, 0, 50);
        const auto dialog = Posed(problem);
        TurnMinuteHand(*dialog, IDC_END_DIAL, 50);
        // The picture is taken before the click on (2), which may draw the panel anew, so that the
        // two drawings can be compared.
        const RightPanelPicture dragged = ReadRightPanel(dialog->ClientCanvas());
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        QCOMPARE(m_boxes.Texts(), QStringList{"せいかい！"});
        const RightPanelPicture answer = ReadRightPanel(dialog->ClientCanvas());
        QCOMPARE(answer.redTips, dragged.redTips);
        QCOMPARE(answer.segments, dragged.segments);
        // Once the answer is judged no dial can be moved, which MovableDial reports as IDC_STATIC.
        QCOMPARE(dialog->MovableDial(), IDC_STATIC);
    }

    // Keys into the end's fields move its hands at once; the hands' own move fills them.
    void keyedEndMovesTheHands_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("hands");

        // With the hour alone keyed, the minutes come from where the hands stood: 2:05 with hour 4
        // becomes 4:05.
        QTest::newRow("the hour keyed, the minutes the hands had")
            << QList<int>{IDC_HOUR_0 + 4} << "4:05";
        QTest::newRow("hour and minute keyed")
            << QList<int>{IDC_HOUR_0 + 4, IDC_MINUTE_0 + 30} << "4:30";
        // An end cannot lie before its start, so 1:00 after 2:05 is taken as one o'clock on the
        // next turn, 13:00 or 780 minutes.
        QTest::newRow("an hour before the start lies on the next turn")
            << QList<int>{IDC_HOUR_0 + 1, IDC_MINUTE_0 + 0} << "13:00";
        // Clearing the minute field does not undo the hands' move. They stay at 4:30 and do not
        // fall back to the starting 5 minutes.
        QTest::newRow("the minute cleared keeps the hands' minutes")
            << QList<int>{IDC_HOUR_0 + 4, IDC_MINUTE_0 + 30, IDC_CLEAR_MINUTE} << "4:30";
    }

    void keyedEndMovesTheHands() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, hands);
        const auto dialog = Posed(EndProblem(2, 5, 0, 50));
        for (int key : keys) {
            dialog->Click(key);
        }
        const QStringList parts = hands.split(u':');
        QCOMPARE(dialog->m_movableClock.minutes, parts[0].toInt() * 60 + parts[1].toInt());
        // For 13:00 the expected tips are those of 1:00, a full turn further on, so this compares
        // directions; the turn itself is checked by the minutes above.
        QCOMPARE(ReadRightPanel(dialog->ClientCanvas()).redTips,
                 HandsAt(kRightCentreX, parts[0].toInt(), parts[1].toInt()));
    }

    // A press lands on the hand under the pointer whatever the window's zoom.
    void pointerAtEveryZoom_data() {
        QTest::addColumn<double>("zoom");  // 0 for full screen
        QTest::newRow("windowed at 1") << 1.0;
        QTest::newRow("windowed at 1.25") << 1.25;
        QTest::newRow("windowed at 1.5") << 1.5;
        QTest::newRow("windowed at 2") << 2.0;
        QTest::newRow("full screen") << 0.0;
    }

    void pointerAtEveryZoom() {
        QFETCH(double, zoom);
        // Starting on the hour puts the minute hand straight up, so minute 0 at its length is
        // exactly its tip.
        const auto dialog = Posed(EndProblem(2, 0, 0, 50));
        if (zoom == 0) {
            dialog->SendMessage(WM_SYSCOMMAND, SC_FULLSCREEN);
            // A window system may go full screen some time after the request. The zoom is read for
            // each pointer position, so dragging must wait until the window has changed.
            QVERIFY(QTest::qWaitFor([&] { return WindowOf(*dialog).isFullScreen(); }));
        } else {
            WindowOf(*dialog).SetWindowedZoom(zoom);
        }
        // Grabbed at the tip at twelve, let go pointing at three: 2:15 on five-minute steps.
        DragThrough(*dialog, {OnDial(IDC_END_DIAL, 0, kNumeralMinuteHandLength),
                              OnDial(IDC_END_DIAL, 5, 100), OnDial(IDC_END_DIAL, 10, 100),
                              OnDial(IDC_END_DIAL, 15, 100)});
        // The elapsed 0:50 is the problem's given time and does not follow the hands. The end may
        // differ from the right 2:50 until it is judged.
        QCOMPARE(ShownTimes(*dialog), QStringLiteral("start 2:0 end 2:15 elapsed 0:50"));
        // The hour hand, grabbed near its tip at two and put at five: minutes kept.
        DragThrough(*dialog, {OnDial(IDC_END_DIAL, 11.25, kNumeralHourHandLength - 5),
                              OnDial(IDC_END_DIAL, 26.25, kNumeralHourHandLength - 5)});
        // At 2:15 the hour hand stands at 135 / 12 = 11.25, and at 5:15 it stands at 315 / 12 =
        // 26.25. These are the places where the drag takes it and lets it go.
        QCOMPARE(ShownTimes(*dialog), QStringLiteral("start 2:0 end 5:15 elapsed 0:50"));
    }

    // A press takes a hand as far as that face draws it: the short hands of a face with the
    // numerals, the long minute hand of a plain face.
    void pressTakesTheHandsTheFaceDraws_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("radius");
        QTest::addColumn<QString>("shown");
        const QString moved = QStringLiteral("start 2:0 end 2:15 elapsed 0:50");
        QTest::newRow("numerals: on the minute hand's tip")
            << 1 << kNumeralMinuteHandLength << moved;
        QTest::newRow("numerals: on the numeral the minute hand points at") << 1 << 110 << moved;
        // A face with numerals has a minute hand that ends short of the marks. A press out there
        // takes nothing, so the moves that follow leave the end's fields empty.
        QTest::newRow("numerals: on the minute marks, beyond the short hand")
            << 1 << kMinuteHandLength << QStringLiteral("start 2:0 end : elapsed 0:50");
        QTest::newRow("plain face: on the minute hand's tip at the marks")
            << 6 << kMinuteHandLength << moved;
    }

    void pressTakesTheHandsTheFaceDraws() {
        QFETCH(int, level);
        QFETCH(int, radius);
        QFETCH(QString, shown);
        const auto dialog = CreateQuietLesson();
        // The level decides whether the face has numerals, and with them how long the hands are.
        // It is set before posing, so that the problem is drawn with the face the row names.
        dialog->m_practice.state = PracticeState(kNumeralsSeed, level);
        dialog->PosePracticeProblem(EndProblem(2, 0, 0, 50));
        DragThrough(*dialog, {OnDial(IDC_END_DIAL, 0, radius), OnDial(IDC_END_DIAL, 5, 100),
                              OnDial(IDC_END_DIAL, 10, 100), OnDial(IDC_END_DIAL, 15, 100)});
        QCOMPARE(ShownTimes(*dialog), shown);
    }

    // A finger on a touch screen drags as the mouse does.
    void touchDragsLikeTheMouse() {
        const auto dialog = Posed(EndProblem(2, 0, 0, 50));
        // Ours to delete; deleting it takes it off the system's devices.
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        QWidget* canvas = Canvas(*dialog);
        // A touch sequence is sent when the temporary object goes away at the end of the
        // statement. Press, moves and release are separate statements so that they arrive as
        // separate events, tied together by the same device and point id 0.
        QTest::touchEvent(canvas, screen.get())
            .press(0, OnCanvas(*dialog, OnDial(IDC_END_DIAL, 0, kNumeralMinuteHandLength - 5)),
                   canvas);
        for (int minute = 5; minute <= 20; minute += 5) {
            QTest::touchEvent(canvas, screen.get())
                .move(0, OnCanvas(*dialog, OnDial(IDC_END_DIAL, minute, 100)), canvas);
        }
        QTest::touchEvent(canvas, screen.get())
            .release(0, OnCanvas(*dialog, OnDial(IDC_END_DIAL, 20, 100)), canvas);
        QCOMPARE(ShownTimes(*dialog), QStringLiteral("start 2:0 end 2:20 elapsed 0:50"));
    }

    // Dragging goes on when the pointer leaves the window, with the capture; the cursor says
    // what the pointer can do.
    void captureAndCursor() {
        const auto dialog = Posed(EndProblem(2, 0, 0, 50));
        QWidget* canvas = Canvas(*dialog);
        // The client point 20, 20 lies off both dials, where the pointer has nothing to take.
        QTest::mouseMove(canvas, OnCanvas(*dialog, {20, 20}));
        QCOMPARE(canvas->cursor().shape(), Qt::ArrowCursor);
        // Straight down at six there is no hand when it is 2:00, yet the open hand is expected:
        // over the movable face the cursor does not depend on being on a hand.
        QTest::mouseMove(canvas, OnCanvas(*dialog, OnDial(IDC_END_DIAL, 30, 100)));
        QCOMPARE(canvas->cursor().shape(), Qt::OpenHandCursor);
        QTest::mousePress(canvas, Qt::LeftButton, {},
                          OnCanvas(*dialog, OnDial(IDC_END_DIAL, 0, kNumeralMinuteHandLength - 5)));
        QCOMPARE(canvas->cursor().shape(), Qt::ClosedHandCursor);
        QVERIFY(dialog->HasCapture());
        QTest::mouseMove(canvas, OnCanvas(*dialog, OnDial(IDC_END_DIAL, 5, 100)));
        // Far above the window, straight up from the centre: twelve again, an hour on.
        for (int minute = 10; minute <= 55; minute += 5) {
            // The pointer is led round the face to 55 before it goes off the window. At twelve the
            // face looks the same at 2:00 and 3:00, so the hour on comes from the path alone.
            QTest::mouseMove(canvas, OnCanvas(*dialog, OnDial(IDC_END_DIAL, minute, 100)));
        }
        QTest::mouseMove(canvas, OnCanvas(*dialog, {kRightCentreX, -40}));
        // The release is still to come, so this shows that the fields follow during the drag, even
        // with the pointer at a negative y.
        QCOMPARE(ShownTimes(*dialog), QStringLiteral("start 2:0 end 3:0 elapsed 0:50"));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, OnCanvas(*dialog, {kRightCentreX, -40}));
        QVERIFY(!dialog->HasCapture());
        // The pointer is let go far from the dial, so the cursor goes straight back to the arrow
        // and not to the open hand.
        QCOMPARE(canvas->cursor().shape(), Qt::ArrowCursor);
    }

    // The free lesson's clocks are pictures: the pointer changes nothing.
    void freeLessonClocksIgnoreThePointer() {
        const auto dialog = CreateQuietLesson();
        dialog->Click(IDC_STEP1_BEGIN);
        dialog->Click(IDC_SOLVE_END);
        KeyTime(*dialog, IDC_INPUT_START, 2, 5);
        KeyTime(*dialog, IDC_INPUT_ELAPSED, 0, 50);
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        // Lets events still waiting from the clicks run before the snapshots, so that their
        // effects are not mistaken for something the pointer did.
        QCoreApplication::processEvents();
        const LessonState before = LessonState::Of(*dialog);
        // A copy and not a reference: it has to keep the picture as it was while the drags act on
        // the live list.
        const std::vector<DrawItem> picture = dialog->ClientCanvas().Items();
        // The lesson's end is 2:05 and 0:50, so 2:55. On that clock the drag starts in line with
        // the minute hand at 55, where a movable clock could be taken hold of.
        for (int dial : {IDC_START_DIAL, IDC_END_DIAL}) {
            DragThrough(*dialog,
                        {OnDial(dial, 55, 130), OnDial(dial, 10, 100), OnDial(dial, 20, 100)});
        }
        // An empty list means that no part of the recorded state differs. The display list is
        // compared item by item as well, so an extra or changed drawing fails.
        QCOMPARE(before.ChangesTo(LessonState::Of(*dialog)), QStringList{});
        QVERIFY(dialog->ClientCanvas().Items() == picture);
        QCOMPARE(Canvas(*dialog)->cursor().shape(), Qt::ArrowCursor);
    }

    // Without a pointer: the movable clock is a tab stop, with a focus frame; the arrows, the
    // up and down keys, Page Up and Page Down and Home move its hands.
    void keysMoveTheFocusedDial_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<int>("dial");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("hands");

        const PracticeProblem set = ClockProblem(PracticeKind::Set, 3, 40);
        QTest::newRow("set: right twice, five-minute steps")
            << set << IDC_START_DIAL << 5 << QList<int>{Qt::Key_Right, Qt::Key_Right} << "0:10";
        // A clock to set has no earliest time, so one step back from 0:00 wraps to 11:55, or 715
        // minutes.
        QTest::newRow("set: left from 0:00 goes round")
            << set << IDC_START_DIAL << 5 << QList<int>{Qt::Key_Left} << "11:55";
        // Up moves by whole hours whatever the step is, while Right moves by the step, here one
        // minute.
        QTest::newRow("set: up three hours, right one minute")
            << set << IDC_START_DIAL << 1
            << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right} << "3:01";
        QTest::newRow("set: down, then Home")
            << set << IDC_START_DIAL << 5 << QList<int>{Qt::Key_Down, Qt::Key_Home} << "0:00";
        QTest::newRow("end: right from its start")
            << EndProblem(2, 5, 0, 50) << IDC_END_DIAL << 5 << QList<int>{Qt::Key_Right} << "2:10";
        QTest::newRow("end: left stops at its start")
            << EndProblem(2, 5, 0, 50) << IDC_END_DIAL << 5 << QList<int>{Qt::Key_Left} << "2:05";
        // The end starts at 2:05 and cannot go back to 0:00, so Home takes it forward to twelve
        // o'clock, 720 minutes.
        QTest::newRow("end: Home is the next 0:00")
            << EndProblem(2, 5, 0, 50) << IDC_END_DIAL << 5 << QList<int>{Qt::Key_Home} << "12:00";
        // Page Up goes by five minutes even when the step is one, so two presses make ten.
        QTest::newRow("set: Page Up twice at one-minute steps goes ten minutes")
            << set << IDC_START_DIAL << 1 << QList<int>{Qt::Key_PageUp, Qt::Key_PageUp} << "0:10";
        QTest::newRow("set: Page Down from 0:00 goes round")
            << set << IDC_START_DIAL << 1 << QList<int>{Qt::Key_PageDown} << "11:55";
        // From 2:07 Page Up goes to the next multiple of five, 2:10, and does not add five to
        // reach 2:12.
        QTest::newRow("end: Page Up from an odd start goes to the next five")
            << EndProblem(2, 7, 0, 50) << IDC_END_DIAL << 1 << QList<int>{Qt::Key_PageUp} << "2:10";
    }

    void keysMoveTheFocusedDial() {
        QFETCH(PracticeProblem, problem);
        QFETCH(int, dial);
        QFETCH(int, step);
        QFETCH(QList<int>, keys);
        QFETCH(QString, hands);
        const auto dialog = Posed(problem);
        dialog->m_movableClock.step = step;
        QWidget* dialWidget = dialog->GetDlgItem(dial);
        // Reached with Tab, as a keyboard user reaches it.
        for (int presses = 0; presses < 200 && QApplication::focusWidget() != dialWidget;
             ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), dialWidget);
        for (int key : keys) {
            // The table holds the keys as plain integers, so they are turned back into Qt keys
            // here.
            QTest::keyClick(dialWidget, static_cast<Qt::Key>(key));
        }
        const QStringList parts = hands.split(u':');
        QCOMPARE(dialog->m_movableClock.minutes, parts[0].toInt() * 60 + parts[1].toInt());
        QCOMPARE(
            RedTips(dialog->ClientCanvas(), dial == IDC_START_DIAL ? kLeftPanelX : kRightPanelX),
            HandsAt(CentreXOf(dial), parts[0].toInt(), parts[1].toInt()));
    }

    // A clock that cannot move is no tab stop.
    void onlyTheMovableClockTakesTheFocus_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<bool>("startTakes");
        QTest::addColumn<bool>("endTakes");
        QTest::newRow("read") << ClockProblem(PracticeKind::Read, 3, 40) << false << false;
        QTest::newRow("set") << ClockProblem(PracticeKind::Set, 3, 40) << true << false;
        QTest::newRow("the end") << EndProblem(2, 5, 0, 50) << false << true;
        QTest::newRow("the elapsed time")
            << PracticeProblem{QuantityElapsed, {3, 50, 5, 10, 1, 20}} << false << false;
    }

    void onlyTheMovableClockTakesTheFocus() {
        QFETCH(PracticeProblem, problem);
        QFETCH(bool, startTakes);
        QFETCH(bool, endTakes);
        const auto dialog = Posed(problem);
        // A disabled widget cannot take the focus in Qt, so the enabled state stands for being a
        // tab stop.
        QCOMPARE(dialog->GetDlgItem(IDC_START_DIAL)->isEnabled(), startTakes);
        QCOMPARE(dialog->GetDlgItem(IDC_END_DIAL)->isEnabled(), endTakes);
        // Beginning the free lesson makes both clocks pictures again, so a dial that could be
        // moved must lose its tab stop.
        dialog->Click(IDC_STEP1_BEGIN);
        QVERIFY(!dialog->GetDlgItem(IDC_START_DIAL)->isEnabled());
        QVERIFY(!dialog->GetDlgItem(IDC_END_DIAL)->isEnabled());
    }

    void focusFrameShows() {
        const auto dialog = Posed(ClockProblem(PracticeKind::Set, 3, 40));
        QWidget* dial = dialog->GetDlgItem(IDC_START_DIAL);
        const QImage unfocused = dial->grab().toImage();
        dial->setFocus(Qt::TabFocusReason);
        // Focus can arrive later than the call that asks for it, as the window has to be active,
        // so the second picture waits for it.
        QVERIFY(QTest::qWaitFor([&] { return dial->hasFocus(); }));
        const QImage focused = dial->grab().toImage();
        QVERIFY(focused != unfocused);
        // Only the frame: the face's middle is as it was.
        const QPoint middle(dial->width() / 2, dial->height() / 2);
        QCOMPARE(focused.pixel(middle), unfocused.pixel(middle));
    }

    // A screen reader hears a dial named for its clock and its time, whose value is the time, on
    // each change, and whose help says its keys.
    void accessibleDialSaysItsTime() {
        const auto dialog = Posed(EndProblem(2, 5, 0, 50));
        QWidget* dial = dialog->GetDlgItem(IDC_END_DIAL);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(dial);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Dial);
        // The name says the time too, for Linux's AT-SPI, which carries no value text.
        QCOMPARE(AccessibleText(dial, QAccessible::Name),
                 QStringLiteral("おわりの とけい、2時5分"));
        // The start's clock cannot be moved in this problem, and its name is expected without a
        // time.
        QCOMPARE(AccessibleText(dialog->GetDlgItem(IDC_START_DIAL), QAccessible::Name),
                 QStringLiteral("はじまりの とけい"));
        QCOMPARE(AccessibleText(dial, QAccessible::Value), QStringLiteral("2時5分"));
        // The keys, as help and as the description a reader gives with the focus.
        const QString help = AccessibleText(dial, QAccessible::Help);
        // The arrow, the paging keys with their five minutes, and Home must each be mentioned. The
        // missing word is passed as the failure message, so a failing run tells which one it was.
        for (const char* key : {"←", "ページアップ", "ページダウン", "5分", "ホーム"}) {
            QVERIFY2(help.contains(QString::fromUtf8(key)), key);
        }
        QCOMPARE(AccessibleText(dial, QAccessible::Description), help);

        // The update handler is a plain function pointer, so its lambda cannot capture anything
        // and has to write to static lists. Statics outlive the call, hence the clearing before
        // use.
        static QStringList announced;
        static QStringList named;
        announced.clear();
        named.clear();
        // Installing the handler returns the one before it, which is put back after the drag so
        // that later tests do not write into these lists.
        const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::ValueChanged) {
                announced << static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
            } else if (event->type() == QAccessible::NameChanged) {
                // A name event does not carry the new name, so it is read from the interface at
                // the moment of the event. The value event brings its own value along.
                named << event->accessibleInterface()->text(QAccessible::Name);
            }
        });
        // As when a screen reader has connected.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        // From 2:05 the drag goes on in five-minute moves to 2:40, so 2:10 must be among the
        // announced values and 2:40 the last.
        TurnMinuteHand(*dialog, IDC_END_DIAL, 35);
        QAccessible::installUpdateHandler(previous);
        QCOMPARE(AccessibleText(dial, QAccessible::Value), QStringLiteral("2時40分"));
        QVERIFY(!announced.isEmpty());
        QCOMPARE(announced.back(), QStringLiteral("2時40分"));
        QVERIFY(announced.contains(QStringLiteral("2時10分")));
        // Each change of the value goes with one change of the name, so a reader that gets names
        // alone misses no step.
        QCOMPARE(named.size(), announced.size());
        QCOMPARE(named.back(), QStringLiteral("おわりの とけい、2時40分"));
    }

    // "すうじ" is off at start-up; practice below level 5 shows the numerals without it.
    void numeralsOnFaces_data() {
        QTest::addColumn<bool>("practise");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("menuOn");
        QTest::addColumn<bool>("shown");

        QTest::newRow("free lesson") << false << 1 << false << false;
        QTest::newRow("free lesson, すうじ on") << false << 1 << true << true;
        // These four rows pin down the border: level 4 still has the numerals of its own accord,
        // level 5 has them only with the menu item ticked.
        QTest::newRow("practice at level 1") << true << 1 << false << true;
        QTest::newRow("practice at level 4") << true << 4 << false << true;
        QTest::newRow("practice at level 5") << true << 5 << false << false;
        QTest::newRow("practice at level 5, すうじ on") << true << 5 << true << true;
    }

    void numeralsOnFaces() {
        QFETCH(bool, practise);
        QFETCH(int, level);
        QFETCH(bool, menuOn);
        QFETCH(bool, shown);
        const auto dialog = CreateQuietLesson();
        // The item must start unticked, or choosing it below would turn the numerals off.
        QVERIFY(!IsNumeralsChecked(*dialog));
        // The level is set in the free lesson's rows too, where at level 1 the faces must still be
        // plain unless the menu item is on.
        dialog->m_practice.state = PracticeState(kNumeralsSeed, level);
        if (menuOn) {
            const QStringList offered = ChooseFromWindowMenu(WindowOf(*dialog), "すうじ");
            // The lesson's last item, just after the worksheet.
            QCOMPARE(offered.indexOf("すうじ"), offered.indexOf("プリント…") + 1);
            QVERIFY(IsNumeralsChecked(*dialog));
        }
        if (practise) {
            dialog->PosePracticeProblem(EndProblem(2, 5, 0, 50));
        } else {
            dialog->Click(IDC_STEP1_BEGIN);
        }
        dialog->Paint();
        const QStringList texts = CanvasTexts(*dialog);
        for (const QString& numeral : Numerals()) {
            // Both clocks carry the numerals, so each appears twice or not at all. Whole texts are
            // compared, so the 1 in 10, 11 and 12 is not counted as a 1.
            QCOMPARE(texts.count(numeral), shown ? 2 : 0);
        }
    }

private:
    // Keeps the message boxes' texts so that the tests can compare them. It lives as long as the
    // test object, which is why init empties it.
    MessageBoxRecorder m_boxes;
};

// Supplies the main function, which creates the application object the widgets need and runs the
// tests. The class is declared in a source file, so the generated moc code has to be included
// after it.
QTEST_MAIN(ClockHandsFlowTest)
#include "tst_clock_hands_flow.moc"
