#include "ClockTestSupport.h"
#include "clock/ClockDrawing.h"
#include "clock/ClockStyle.h"
#include "clock/DayRulerDrawing.h"
#include "core/DayRuler.h"
#include "platform/CClientDC.h"
#include "platform/CFont.h"
#include "platform/CanvasWidget.h"

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPoint>
#include <QTest>

#include <string>

namespace {

constexpr int kClientWidth = 1129;
constexpr int kClientHeight = 619;
const QColor kOutside(0x80, 0x40, 0x20);  // anything the ruler never uses
// The strip under the clocks and above the step buttons.
constexpr RulerBox kStrip{30, 480, 820, 84};
// A sign beside a clock, on the panel's white.
constexpr int kSignLeft = 600;
constexpr int kSignTop = 100;
constexpr COLORREF kMorningYellow = 0x00AAEEFF;
constexpr COLORREF kAfternoonBlue = 0x00FFDCC8;

QImage Render(const DisplayList& list) {
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    image.fill(kOutside);
    QPainter painter(&image);
    CanvasWidget::Replay(list, painter);
    return image;
}

// Saves what a case drew, for a reader who wants to see it: PLUMORA_DAY_RULER_PICTURE names a
// folder.
void Keep(const QImage& image, const char* name) {
    if (const QByteArray folder = qgetenv("PLUMORA_DAY_RULER_PICTURE"); !folder.isEmpty()) {
        image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QString::fromUtf8(name) +
                   QStringLiteral(".png"));
    }
}

}  // namespace

class DayRulerDrawingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_dialog = CreateQuietDialog(); }

    // The halves in their tints, the arrow in the spiral's green between start and end, and
    // nothing outside the strip, where the clocks are.
    void ruler_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("elapsed");
        QTest::newRow("across noon") << 625 << 170;
        QTest::newRow("across midnight") << 1320 << 180;
        QTest::newRow("no time at all") << 420 << 0;
    }
    void ruler() {
        QFETCH(int, start);
        QFETCH(int, elapsed);
        const auto textWidth = [this](std::string_view text) {
            CClientDC dc(m_dialog.get());
            CFont font;
            font.CreatePixelFont(kRulerFontPixels);
            dc.SelectObject(&font);
            return dc.GetTextExtent(std::string(text).c_str()).cx;
        };
        const DayRulerLayout layout = LayoutDayRuler(start, elapsed, kStrip, textWidth);
        const Items items = DrawnBy(*m_dialog, [&] {
            CClientDC dc(m_dialog.get());
            DrawDayRulerLayout(dc, layout);
        });
        const QImage image = Render(m_dialog->ClientCanvas());
        Keep(image, QTest::currentDataTag());

        for (const DayRulerHalf& half : layout.halves) {
            // Just inside the band's top left, clear of the ticks and the name.
            const QPoint inside(half.band.left + 3, half.band.top + 1);
            QCOMPARE(image.pixelColor(inside), ColourOf(DayHalfTint(half.half)));
        }
        QCOMPARE(ColourOf(DayHalfTint(DayHalf::Morning)), ColourOf(kMorningYellow));
        QCOMPARE(ColourOf(DayHalfTint(DayHalf::Afternoon)), ColourOf(kAfternoonBlue));
        if (elapsed > 0) {
            const QPoint onArrow((layout.startX + layout.endX) / 2, layout.arrowY);
            QCOMPARE(image.pixelColor(onArrow), ColourOf(kGreen));
        }
        const QPoint onStart(layout.startX, layout.bandTop + 1);
        QCOMPARE(image.pixelColor(onStart), ColourOf(kGreen));
        for (int y = 0; y < kClientHeight; ++y) {
            for (int x = 0; x < kClientWidth; ++x) {
                const bool inStrip = x >= kStrip.left && x < kStrip.left + kStrip.width &&
                                     y >= kStrip.top && y < kStrip.top + kStrip.height;
                if (!inStrip && image.pixelColor(x, y) != kOutside) {
                    QFAIL(qPrintable(
                        QStringLiteral("drawn at %1,%2, outside the strip").arg(x).arg(y)));
                }
            }
        }
        QVERIFY(!items.empty());
    }

    // A sun in the day's hours, a moon with its dark side in the night's, on the half's tint
    // and with the half's word.
    void sign_data() {
        QTest::addColumn<int>("minuteOfDay");
        QTest::addColumn<bool>("sun");
        QTest::addColumn<QString>("word");
        QTest::newRow("午前7時, a morning sun") << 420 << true << "午前";
        QTest::newRow("午後3時, an afternoon sun") << 900 << true << "午後";
        QTest::newRow("午後5時59分, the sun's last minute") << 1079 << true << "午後";
        QTest::newRow("午後6時, the evening's moon") << 1080 << false << "午後";
        QTest::newRow("午前0時, midnight's moon") << 0 << false << "午前";
        QTest::newRow("午前5時59分, before the sun") << 359 << false << "午前";
    }
    void sign() {
        QFETCH(int, minuteOfDay);
        QFETCH(bool, sun);
        QFETCH(QString, word);
        const Items items = DrawnBy(
            *m_dialog, [&] { DrawDayHalfSign(*m_dialog, kSignLeft, kSignTop, minuteOfDay); });
        const QImage image = Render(m_dialog->ClientCanvas());
        Keep(image, QTest::currentDataTag());
        const QColor tint = ColourOf(DayHalfTint(HalfOf(minuteOfDay)));
        QCOMPARE(image.pixelColor(kSignLeft, kSignTop), tint);
        QCOMPARE(
            image.pixelColor(kSignLeft + kDayHalfSignSize - 1, kSignTop + kDayHalfSignSize - 1),
            tint);
        // The picture's middle is lit for the sun and dark for the moon; the moon's left edge lit.
        const QPoint middle(kSignLeft + kDayHalfSignSize / 2, kSignTop + 14);
        QCOMPARE(image.pixelColor(middle) != tint, sun);
        QVERIFY(image.pixelColor(middle - QPoint(6, 0)) != tint);
        QString words;
        for (const DrawItem& item : items) {
            if (const auto* text = std::get_if<TextItem>(&item)) {
                words += QString::fromStdString(text->text);
            }
        }
        QCOMPARE(words, word);
        QCOMPARE(image.pixelColor(kSignLeft - 1, kSignTop), kOutside);
        QCOMPARE(image.pixelColor(kSignLeft + kDayHalfSignSize, kSignTop), kOutside);
    }

    // Paper prints the tints as light greys, the afternoon's the darker, never as black ink.
    void paperTints() {
        const COLORREF morning = PaperColour(kMorningTint);
        const COLORREF afternoon = PaperColour(kAfternoonTint);
        QCOMPARE(GetRValue(morning), GetBValue(morning));
        QCOMPARE(GetRValue(afternoon), GetGValue(afternoon));
        QVERIFY(GetRValue(afternoon) < GetRValue(morning));
        QVERIFY(GetRValue(afternoon) > 192);
    }

private:
    std::unique_ptr<LessonDialogProbe> m_dialog;
};

QTEST_MAIN(DayRulerDrawingTest)
#include "tst_day_ruler_drawing.moc"
