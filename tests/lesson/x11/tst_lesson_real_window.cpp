#include "LessonTestSupport.h"
#include "support/MessageBoxRecorder.h"

#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// What the X server shows at client pixel `p` of `window`.
QColor ShownAt(QWidget& window, QPoint p) {
    const QImage image = window.screen()->grabWindow(window.winId()).toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qRound(p.x() * ratio), qRound(p.y() * ratio));
}

bool IsRed(const QColor& c) {
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

}  // namespace

class LessonRealWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }

    // A child's whole lesson: find the end time from start 3:10 and 0:30, then watch the
    // right clock move there on the real timer.
    void solveAndAnimateEndTime() {
        auto dialog = CreateLessonDialog();
        QWidget* window = dialog->GetSafeHwnd();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        MessageBoxRecorder boxes;

        const int clicks[] = {IDC_STEP1_BEGIN, IDC_SOLVE_END,     IDC_INPUT_START,
                              IDC_HOUR_0 + 3,  IDC_MINUTE_0 + 10, IDC_INPUT_ELAPSED,
                              IDC_HOUR_0 + 0,  IDC_MINUTE_0 + 30, IDC_STEP2_DRAW_HANDS};
        for (int id : clicks) {
            QWidget* button = dialog->GetDlgItem(id);
            QVERIFY2(button && button->isVisible(), qPrintable(QString::number(id)));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(boxes.Texts(), QStringList());
        QCOMPARE(FieldText(*dialog, IDC_END_HOUR), QString("3"));
        QCOMPARE(FieldText(*dialog, IDC_END_MINUTE), QString("40"));

        // A point on the 3:40 minute hand, clear of the other hands, the marks and the trace.
        const QPoint onMinuteHand = HandTip(kRightCentreX, 2400, 100);
        QTRY_VERIFY_WITH_TIMEOUT(IsRed(ShownAt(*window, onMinuteHand)), 5000);

        QTest::mouseClick(dialog->GetDlgItem(IDC_STEP3_MOVE_HANDS), Qt::LeftButton);
        QCOMPARE(dialog->m_nStage, int(StageAnimating));
        // The moving clock shows earlier minutes first, then arrives at the end time.
        QTRY_VERIFY_WITH_TIMEOUT(!IsRed(ShownAt(*window, onMinuteHand)), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->m_nStage, int(StageAnswer), 60000);
        QCOMPARE(QStringLiteral("%1:%2").arg(dialog->m_nAnimHour).arg(dialog->m_nAnimMinute),
                 QString("3:40"));
        QTRY_VERIFY_WITH_TIMEOUT(IsRed(ShownAt(*window, onMinuteHand)), 5000);

        const RightPanelPicture right = ReadRightPanel(dialog->ClientCanvas());
        QVERIFY(!right.redTips.empty());
        QCOMPARE(right.redTips.back(), HandTip(kRightCentreX, 2400, kMinuteHandLength));
        QCOMPARE(boxes.Texts(), QStringList());
    }
};

QTEST_MAIN(LessonRealWindowTest)
#include "tst_lesson_real_window.moc"
