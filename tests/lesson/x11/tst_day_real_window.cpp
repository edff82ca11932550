/*
 * Drives the lesson dialog in a real X11 window with XTEST clicks, then checks the message boxes
 * and the pixels that come back. Data rows pose one PracticeProblem each and list the keys to
 * click; one test body plays them all. Where a half of the day is asked, the body first answers
 * without it and expects a refusal that leaves the problem unjudged, then adds the half and
 * answers again.
 */
#include "LessonTestSupport.h"
#include "core/DayRuler.h"
#include "core/DayTime.h"
#include "core/PracticeJudge.h"
#include "core/PracticeProblem.h"
#include "support/MessageBoxRecorder.h"
#include "support/XTestInput.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

// QTest carries column values as QVariant, so the type is registered, and this must stand at
// global scope.
Q_DECLARE_METATYPE(PracticeProblem)

namespace {

// Where the test saves the window with the day ruler explaining an answer, when it is set.
constexpr const char* kScreenshotVariable = "PLUMORA_DAY_SCREENSHOT";

// The afternoon's pale blue on the day ruler.
const QColor kAfternoonBlue(200, 220, 255);
const QString kRight = QStringLiteral("せいかい！");
// What is missing: the half besides the time, or the half that is the whole answer.
const QString kHalfAlsoMissing = QStringLiteral("「午前」か「午後」も 入力しましょう。");
const QString kHalfMissing = QStringLiteral("「午前」か「午後」を 入力しましょう。");

// A hidden button counts as a failure, so a row fails when the posed problem does not show the key
// it needs.
bool ClickControl(const LessonDialogProbe& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
    return button && button->isVisible() && xtest::Click(button);
}

QImage Shown(QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage();
}

// The point is in window coordinates and the image in device pixels: at a ratio of 1.5, (10, 20)
// reads pixel (15, 30).
QColor PixelAt(const QImage& image, QPoint p) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qRound(p.x() * ratio), qRound(p.y() * ratio));
}

}  // namespace

class DayRealWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY2(xtest::Available(), "the X server has no XTEST extension");
    }

    // One problem of each new kind answered by real clicks on the real keys: refused first
    // where the half is missing, then right.
    void answerEachKind_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("halfKey");      // 0: none asked
        QTest::addColumn<QString>("refusal");  // without the half

        QTest::newRow("minutes into hours and minutes: 80分")
            << PracticeProblem(QuantityElapsed, {0, 80, 0, 0, 1, 20},
                               PracticeKind::ToHoursAndMinutes)
            << QList<int>{IDC_HOUR_0 + 1, IDC_MINUTE_0 + 20} << 0 << QString();
        // 115 is entered with two minute keys, 1 and then 15, so the order of the list matters.
        QTest::newRow("hours and minutes into minutes: 1時間55分 is 115分")
            << PracticeProblem(QuantityElapsed, {1, 55, 0, 0, 0, 115}, PracticeKind::ToMinutes)
            << QList<int>{IDC_MINUTE_0 + 1, IDC_MINUTE_0 + 15} << 0 << QString();
        // 20 and 50 minutes make 70, which carries an hour: 2 hours 10 minutes.
        QTest::newRow("two lengths added: 1時間20分 and 50分")
            << PracticeProblem(QuantityElapsed, {1, 20, 0, 50, 2, 10}, PracticeKind::AddLengths)
            << QList<int>{IDC_HOUR_0 + 2, IDC_MINUTE_0 + 10} << 0 << QString();
        QTest::newRow("which half: よる 7時")
            << PracticeProblem(QuantityStart, {7, 0, 7, 0, 0, 0}, PracticeKind::WhichHalf,
                               DayHalf::Afternoon)
            << QList<int>{} << int{IDC_HALF_AFTERNOON} << kHalfMissing;
        // 10:25 and 2:50 make 13:15, keyed as 1 and 15 with the afternoon as its half; Morning in
        // the problem goes with the start.
        QTest::newRow("the end across 正午: 午前10時25分 and 2時間50分")
            << PracticeProblem(QuantityEnd, {10, 25, 13, 15, 2, 50}, PracticeKind::Find,
                               DayHalf::Morning)
            << QList<int>{IDC_HOUR_0 + 1, IDC_MINUTE_0 + 15} << int{IDC_HALF_AFTERNOON}
            << kHalfAlsoMissing;
    }
    void answerEachKind() {
        QFETCH(PracticeProblem, problem);
        QFETCH(QList<int>, keys);
        QFETCH(int, halfKey);
        QFETCH(QString, refusal);
        auto dialog = CreateLessonDialog();
        QWidget* window = dialog->GetSafeHwnd();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        dialog->PosePracticeProblem(problem);
        MessageBoxRecorder boxes;

        for (const int key : keys) {
            QVERIFY(ClickControl(*dialog, key));
        }
        if (halfKey != 0) {
            QVERIFY(ClickControl(*dialog, IDC_STEP2_DRAW_HANDS));
            QCOMPARE(boxes.Texts(), QStringList{refusal});
            QVERIFY(!dialog->m_practice.state.IsJudged());
            // The recorder keeps earlier texts, so without this the comparison after the second
            // press would find the refusal beside kRight.
            boxes.Clear();
            QVERIFY(ClickControl(*dialog, halfKey));
        }
        QVERIFY(ClickControl(*dialog, IDC_STEP2_DRAW_HANDS));
        QCOMPARE(boxes.Texts(), QStringList{kRight});
        QVERIFY(dialog->m_practice.state.IsJudged());

        if (TellsDayHalf(problem)) {
            // The day ruler explains it on the screen: the afternoon's tint just right of 正午.
            const DayRulerLayout ruler = dialog->DayRulerLayoutNow();
            const QPoint afterNoon(ruler.turnXs.at(1) + 3, ruler.bandBottom - 2);
            // The paint can reach the screen after the click has returned, so each try grabs the
            // window afresh.
            QTRY_VERIFY_WITH_TIMEOUT(PixelAt(Shown(*window), afterNoon) == kAfternoonBlue, 5000);
            if (problem.kind == PracticeKind::Find) {
                // Only the Find row saves, so one picture is written to the path.
                if (const QByteArray path = qgetenv(kScreenshotVariable); !path.isEmpty()) {
                    QVERIFY(Shown(*window).save(QString::fromLocal8Bit(path)));
                }
            }
        }
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output is included after it.
QTEST_MAIN(DayRealWindowTest)
#include "tst_day_real_window.moc"
