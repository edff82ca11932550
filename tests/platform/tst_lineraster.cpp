/*
 * Renders lines with DrawLineRun into small white images and judges the pixels. One test holds the
 * result against QPainter's antialiased stroke of the same line, pixel by pixel and by total ink;
 * the others check stacking order and clipping. Lines and clips are given in logical coordinates,
 * while pixels are read in device coordinates, so positions are multiplied by the image's device
 * pixel ratio.
 */
#include "platform/DisplayList.h"
#include "platform/LineRaster.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <vector>

// Lets a LineItem be stored in a QVariant, which the test data column and QFETCH need.
Q_DECLARE_METATYPE(LineItem)

namespace {

// Logical side length of the images: 64 device pixels at ratio 1, 128 at ratio 2.
constexpr int kSize = 64;

// Takes the width before the colour, the reverse of the struct's order, so that the colour can
// default to black.
LineItem Line(int x1, int y1, int x2, int y2, int width, COLORREF color = RGB(0, 0, 0)) {
    return {x1, y1, x2, y2, color, width};
}

QImage White(int ratio) {
    QImage image(kSize * ratio, kSize * ratio, QImage::Format_RGB32);
    // Makes a painter on this image scale logical coordinates by the ratio, so the same line can
    // be drawn at either ratio.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

QImage Ours(const std::vector<LineItem>& lines, int ratio, const QRect& clip = {}) {
    QImage image = White(ratio);
    QPainter painter(&image);
    // A default QRect is null and stands for drawing without a clip.
    if (!clip.isNull()) {
        painter.setClipRect(clip);
    }
    DrawLineRun(painter, lines);
    return image;
}

// The toolkit's own antialiased stroke of the same line.
QImage Toolkits(const LineItem& line, int ratio) {
    QImage image = White(ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is black whatever colour the line carries, so only black lines can be compared with
    // this stroke.
    QPen pen(QColor(0, 0, 0), line.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    // The half moves both ends to pixel centres. A horizontal line at y = 20 with a 1 px pen then
    // covers 20 to 21, which is row 20 exactly, instead of half of two rows.
    painter.drawLine(QPointF(line.x1 + 0.5, line.y1 + 0.5), QPointF(line.x2 + 0.5, line.y2 + 0.5));
    return image;
}

// How much of a device pixel is ink, on white.
double Ink(const QImage& image, int x, int y) {
    // Black gives exactly 1 and white exactly 0, so the comparison test can use == on these
    // values. The coordinates are device pixels.
    return (255 - qGray(image.pixel(x, y))) / 255.0;
}

}  // namespace

// Lines drawn by our rasteriser against the toolkit's stroker, which the canvas used before.
class LineRasterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchesTheToolkitsStroke_data();
    void matchesTheToolkitsStroke();
    void laterLinesLieOnTop();
    void drawsNothingOutsideTheClip();
};

void LineRasterTest::matchesTheToolkitsStroke_data() {
    QTest::addColumn<LineItem>("line");
    QTest::addColumn<int>("ratio");
    const struct {
        const char* name;
        LineItem line;
    } kLines[] = {
        {"horizontal, 1 px", Line(10, 20, 50, 20, 1)},
        {"vertical, 2 px", Line(30, 5, 30, 55, 2)},
        {"hand, 5 px", Line(32, 32, 52, 12, 5)},
        {"start hand, 3 px", Line(32, 32, 12, 50, 3)},
        {"trace piece, 2 px", Line(40, 30, 37, 24, 2)},
        {"shallow, 2 px", Line(5, 40, 60, 45, 2)},
        {"one pixel long, 2 px", Line(20, 20, 21, 20, 2)},
    };
    // Each of the 7 lines runs at both ratios, giving 14 rows.
    for (const int ratio : {1, 2}) {
        for (const auto& entry : kLines) {
            QTest::addRow("%s, ratio %d", entry.name, ratio) << entry.line << ratio;
        }
    }
}

void LineRasterTest::matchesTheToolkitsStroke() {
    QFETCH(LineItem, line);
    QFETCH(int, ratio);
    const QImage ours = Ours({line}, ratio);
    const QImage theirs = Toolkits(line, ratio);

    double ourInk = 0;
    double theirInk = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            const double mine = Ink(ours, x, y);
            const double reference = Ink(theirs, x, y);
            ourInk += mine;
            theirInk += reference;
            // Where the toolkit covers a pixel whole, so do we; where it leaves one untouched,
            // we may only feather an edge into it.
            if (reference == 1) {
                QVERIFY2(mine == 1, qPrintable(QStringLiteral("(%1, %2) not solid").arg(x).arg(y)));
            }
            if (reference == 0) {
                QVERIFY2(mine < 0.5, qPrintable(QStringLiteral("(%1, %2) inked").arg(x).arg(y)));
            }
        }
    }
    // Without this, an empty reference image would demand no solid pixel, and two blank images
    // would agree.
    QVERIFY(theirInk > 0);
    // Partly covered pixels have no check of their own above, so the totals bound them: if the
    // reference holds 100 pixels' worth of ink, ours must hold between 90 and 110.
    QVERIFY2(std::abs(ourInk - theirInk) <= 0.1 * theirInk,
             qPrintable(QStringLiteral("ink %1 against %2").arg(ourInk).arg(theirInk)));
}

void LineRasterTest::laterLinesLieOnTop() {
    const std::vector<LineItem> crossing = {Line(10, 32, 54, 32, 5, RGB(255, 0, 0)),
                                            Line(32, 10, 32, 54, 5, RGB(0, 0, 255))};
    for (const int ratio : {1, 2}) {
        const QImage image = Ours(crossing, ratio);
        // Both 5 px strokes cover the crossing at (32, 32), and the blue one comes later in the
        // list, so it must win. The colour must match exactly, with no red mixed in.
        QCOMPARE(image.pixelColor(32 * ratio, 32 * ratio), QColor(0, 0, 255));
        // Lies on the red line but well clear of the blue one, which only spans about 30 to 35
        // across, so the red line must still be there.
        QCOMPARE(image.pixelColor(15 * ratio, 32 * ratio), QColor(255, 0, 0));
    }
}

void LineRasterTest::drawsNothingOutsideTheClip() {
    const QRect clip(20, 20, 10, 10);
    const QImage image = Ours({Line(0, 0, 63, 63, 5)}, 2, clip);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The clip covers logical 20 to 29 on both axes, which at ratio 2 is device pixels 40
            // to 59.
            if (!QRect(clip.topLeft() * 2, clip.size() * 2).contains(x, y)) {
                QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
            }
        }
    }
    // This pixel is on the diagonal and inside the clip; it keeps the test from passing when
    // nothing is drawn at all.
    QCOMPARE(image.pixelColor(50, 50), QColor(Qt::black));
}

QTEST_MAIN(LineRasterTest)
#include "tst_lineraster.moc"
