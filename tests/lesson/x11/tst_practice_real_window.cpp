#include "LessonTestSupport.h"
#include "core/PracticeJudge.h"
#include "core/TimeRuler.h"
#include "support/MessageBoxRecorder.h"
#include "support/XTestInput.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>

#include <cstdint>

namespace {

// Any deck: only the level the problems are dealt at matters here.
constexpr std::uint32_t kPracticeSeed = 20240607;

// Where the test saves the window after the second answer, when it is set.
constexpr const char* kScreenshotVariable = "PLUMORA_PRACTICE_SCREENSHOT";

QImage Shown(QWidget& window) {
    return window.screen()->grabWindow(window.winId()).toImage();
}

bool IsRed(const QImage& image, QPoint p) {
    const qreal ratio = image.devicePixelRatio();
    const QColor c = image.pixelColor(qRound(p.x() * ratio), qRound(p.y() * ratio));
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

bool IsDark(const QImage& image, QPoint p) {
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qRound(p.x() * ratio), qRound(p.y() * ratio)).lightness() < 100;
}

bool ClickControl(const LessonDialogProbe& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
    return button && xtest::Click(button);
}

}  // namespace

class PracticeRealWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY2(xtest::Available(), "the X server has no XTEST extension");
    }

    // A child's two problems by real clicks: one answered right, one a minute off. Each
    // verdict is one information box; then the clocks show the right answer.
    void oneRightOneWrongByRealClicks() {
        auto dialog = CreateLessonDialog();
        QWidget* window = dialog->GetSafeHwnd();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The level whose problems find an end by the keys.
        dialog->m_practice.state = PracticeState(kPracticeSeed, 3);
        MessageBoxRecorder boxes;

        const struct {
            bool right;
            const char* score;
        } answers[] = {
            {true, "レベル 3\n1もんちゅう 1もんせいかい"},
            {false, "レベル 3\n2もんちゅう 1もんせいかい"},
        };
        for (const auto& [right, score] : answers) {
            QVERIFY(ClickControl(*dialog, IDC_PRACTICE));
            const PracticeProblem problem = dialog->m_practice.state.Problem();
            const auto [hour, rightMinute, half] = RightAnswer(problem);
            const int minute = right ? rightMinute : (rightMinute + 1) % 60;
            QVERIFY(ClickControl(*dialog, IDC_HOUR_0 + hour));
            QVERIFY(ClickControl(*dialog, IDC_MINUTE_0 + minute));
            boxes.Clear();
            QVERIFY(ClickControl(*dialog, IDC_STEP2_DRAW_HANDS));

            const QString verdict = QString::fromStdString(
                VerdictText(problem, {hour, minute}, JudgeAnswer(problem, hour, minute)));
            QCOMPARE(boxes.Texts(), QStringList{verdict});
            QCOMPARE(verdict == QStringLiteral("せいかい！"), right);
            QCOMPARE(boxes.Boxes().front().icon, QMessageBox::Information);
            QCOMPARE(FieldText(*dialog, IDC_PRACTICE_SCORE), QString::fromUtf8(score));
            QCOMPARE(dialog->m_nStage, int(StageAnswer));

            // The right clock shows the end: a point on its minute hand, clear of the hour
            // hand and the trace, on the shorter hand of a face with the numerals.
            const QPoint onMinuteHand =
                HandTip(kRightCentreX, problem.times.endMinute * 60, kNumeralMinuteHandLength - 10);
            QTRY_VERIFY_WITH_TIMEOUT(IsRed(Shown(*window), onMinuteHand), 5000);

            // Under the clocks the time ruler explains it, on the screen: its line is dark
            // between its first two ticks.
            const RulerLayout ruler = dialog->TimeRulerLayout();
            QVERIFY(ruler.ticks.size() >= 2);
            const QPoint onLine((ruler.ticks[0].x + ruler.ticks[1].x) / 2, ruler.lineY);
            QTRY_VERIFY_WITH_TIMEOUT(IsDark(Shown(*window), onLine), 5000);
            QVERIFY(std::any_of(dialog->ClientCanvas().Items().begin(),
                                dialog->ClientCanvas().Items().end(), [](const DrawItem& item) {
                                    const auto* text = std::get_if<TextItem>(&item);
                                    return text && text->text.starts_with("ぜんぶで ");
                                }));
        }

        if (const QByteArray path = qgetenv(kScreenshotVariable); !path.isEmpty()) {
            QVERIFY(Shown(*window).save(QString::fromLocal8Bit(path)));
        }
    }
};

QTEST_MAIN(PracticeRealWindowTest)
#include "tst_practice_real_window.moc"
