#include "ClockTestSupport.h"
#include "platform/CanvasWidget.h"
#include "support/PictureCompare.h"

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// The client area's size in logical pixels.
constexpr int kClientWidth = 1129;
constexpr int kClientHeight = 619;
const QColor kOutside(0x80, 0x40, 0x20);  // anything the clocks never use

// The canvas as the widget paints it, at device pixel ratio `ratio`.
QImage Render(const DisplayList& list, int ratio, QImage::Format format = QImage::Format_RGB32,
              const QColor& background = kOutside) {
    QImage image(kClientWidth * ratio, kClientHeight * ratio, format);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    CanvasWidget::Replay(list, painter);
    return image;
}

// The canvas as the widget paints it on a window zoomed by `zoom`, at device pixel ratio 1.
QImage RenderZoomed(const DisplayList& list, double zoom) {
    const QSize size(static_cast<int>(std::ceil(kClientWidth * zoom)),
                     static_cast<int>(std::ceil(kClientHeight * zoom)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(kOutside);
    QPainter painter(&image);
    CanvasWidget::Paint(list, painter, QRegion(QRect(QPoint(0, 0), size)), kOutside, zoom);
    return image;
}

}  // namespace

// What reaches the screen: the replayed display list, at device pixel ratio 1 and 2.
class ClockPixelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void colours_data();
    void colours();
    void zoomedPictureLandsWhereZoomSays_data();
    void zoomedPictureLandsWhereZoomSays();
    void screenShowsTheList();
    void screenFollowsTheAnimation();
    void numeralsStayInSightOfTheHands();

private:
    std::unique_ptr<LessonDialogProbe> m_dialog;
    std::map<int, QImage> m_images;  // by device pixel ratio
};

void ClockPixelsTest::initTestCase() {
    m_dialog = CreateQuietDialog();
    // The answer to 3:10 + 0:30, rebuilt by a repaint as the screen would get it.
    m_dialog->m_nStartHour = 3;
    m_dialog->m_nStartMinute = 10;
    m_dialog->m_nEndHour = 3;
    m_dialog->m_nEndMinute = 40;
    m_dialog->m_nStage = StageAnswer;
    m_dialog->Invalidate();
    QTRY_VERIFY(!m_dialog->IsUpdatePending());
    QVERIFY(!m_dialog->ClientCanvas().Items().empty());
    for (const int ratio : {1, 2}) {
        m_images[ratio] = Render(m_dialog->ClientCanvas(), ratio);
    }
}

void ClockPixelsTest::colours_data() {
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QPoint>("pixel");  // logical
    QTest::addColumn<QColor>("colour");

    const struct {
        const char* name;
        QPoint pixel;
        COLORREF colour;
    } kSamples[] = {
        {"left face top-left corner", {80, 130}, kCyan},
        {"left face bottom-right corner", {379, 429}, kCyan},
        {"right face top-left corner", {500, 130}, kCyan},
        {"right face bottom-right corner", {799, 429}, kCyan},
        {"left of the face", {79, 130}, kWhite},
        {"above the face", {80, 129}, kWhite},
        {"right of the face", {380, 429}, kWhite},
        {"below the face", {379, 430}, kWhite},
        {"left panel corner", {30, 80}, kWhite},
        {"right panel far corner", {849, 479}, kWhite},
        {"large mark at nine o'clock", {95, 279}, kBlue},
        {"small mark 29", {243, 413}, kBlue},
        {"trace start square", {684, 259}, kGreen},
        {"middle of the start clock's minute hand", {288, 246}, kRed},
        {"minute hand tip over mark 10", {346, 213}, kRed},
    };
    for (const int ratio : {1, 2}) {
        for (const auto& sample : kSamples) {
            QTest::addRow("ratio %d, %s", ratio, sample.name)
                << ratio << sample.pixel << ColourOf(sample.colour);
        }
    }
}

void ClockPixelsTest::colours() {
    QFETCH(int, ratio);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    const QImage& image = m_images.at(ratio);
    QCOMPARE(image.size(), QSize(kClientWidth, kClientHeight) * ratio);

    // Every device pixel of the logical one.
    for (int dy = 0; dy < ratio; ++dy) {
        for (int dx = 0; dx < ratio; ++dx) {
            QCOMPARE(image.pixelColor(pixel.x() * ratio + dx, pixel.y() * ratio + dy), colour);
        }
    }
}

void ClockPixelsTest::zoomedPictureLandsWhereZoomSays_data() {
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QRect>("area");  // logical
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("around");
    const struct {
        const char* name;
        QRect area;
        COLORREF colour;
        COLORREF around;
    } kAreas[] = {
        {"left face", {80, 130, 300, 300}, kCyan, kWhite},
        {"right face", {500, 130, 300, 300}, kCyan, kWhite},
        {"large mark at nine o'clock", {90, 274, 12, 12}, kBlue, kCyan},
    };
    for (const double zoom : {0.86, 1.7}) {
        for (const auto& a : kAreas) {
            QTest::addRow("zoom %.2f, %s", zoom, a.name)
                << zoom << a.area << ColourOf(a.colour) << ColourOf(a.around);
        }
    }
}

// At a zoom that is not a whole number the edges blend into the pixels they cross; every pixel
// wholly inside an area at zoom x its logical position has its colour, and the first pixels
// wholly outside it do not.
void ClockPixelsTest::zoomedPictureLandsWhereZoomSays() {
    QFETCH(double, zoom);
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    QFETCH(QColor, around);
    // The area as drawn: the mark's square is where the list has it.
    QVERIFY(std::any_of(m_dialog->ClientCanvas().Items().begin(),
                        m_dialog->ClientCanvas().Items().end(), [&](const DrawItem& item) {
                            const auto* fill = std::get_if<FillItem>(&item);
                            return fill &&
                                   QRect(fill->x, fill->y, fill->width, fill->height) == area;
                        }));
    const QImage image = RenderZoomed(m_dialog->ClientCanvas(), zoom);
    const int left = static_cast<int>(std::ceil(area.left() * zoom));
    const int top = static_cast<int>(std::ceil(area.top() * zoom));
    const int right = static_cast<int>(std::floor((area.right() + 1) * zoom)) - 1;
    const int bottom = static_cast<int>(std::floor((area.bottom() + 1) * zoom)) - 1;
    for (const QPoint inside :
         {QPoint(left, top), QPoint(right, top), QPoint(left, bottom), QPoint(right, bottom)}) {
        QCOMPARE(image.pixelColor(inside), colour);
    }
    const int outLeft = static_cast<int>(std::floor(area.left() * zoom)) - 1;
    const int outTop = static_cast<int>(std::floor(area.top() * zoom)) - 1;
    const int outRight = static_cast<int>(std::ceil((area.right() + 1) * zoom));
    const int outBottom = static_cast<int>(std::ceil((area.bottom() + 1) * zoom));
    for (const QPoint outside : {QPoint(outLeft, top), QPoint(left, outTop),
                                 QPoint(outRight, bottom), QPoint(right, outBottom)}) {
        QCOMPARE(image.pixelColor(outside), around);
    }
}

void ClockPixelsTest::screenShowsTheList() {
    QWidget* window = m_dialog->GetSafeHwnd();
    QVERIFY(window);
    const QImage shot = window->grab().toImage();
    const int ratio = qRound(shot.devicePixelRatio());
    // The screen's scale, which the scaled run sets through the toolkit.
    const bool scaled = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    QCOMPARE(ratio, scaled ? qRound(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()) : 1);
    const QImage replay =
        Render(m_dialog->ClientCanvas(), ratio, shot.format(), window->palette().window().color());
    QCOMPARE(shot.size(), replay.size());

    // No control lies on the panels or between them, so there the window shows the canvas.
    const QRect panels(QPoint(30, 80) * ratio, QPoint(850, 480) * ratio - QPoint(1, 1));
    int differing = 0;
    for (int y = panels.top(); y <= panels.bottom(); ++y) {
        for (int x = panels.left(); x <= panels.right(); ++x) {
            differing += shot.pixel(x, y) != replay.pixel(x, y);
        }
    }
    QCOMPARE(differing, 0);
    QCOMPARE(shot.pixelColor(QPoint(80, 130) * ratio), ColourOf(kCyan));
}

void ClockPixelsTest::screenFollowsTheAnimation() {
    // Each step repaints only what changed; what the screen keeps must be the list's picture.
    m_dialog->m_nStartHour = 9;
    m_dialog->m_nStartMinute = 50;
    m_dialog->m_nEndHour = 10;
    m_dialog->m_nEndMinute = 5;
    m_dialog->m_nAnimHour = 9;
    m_dialog->m_nAnimMinute = 50;
    m_dialog->m_nStage = StageAnimating;
    m_dialog->Invalidate();
    QTRY_VERIFY(!m_dialog->IsUpdatePending());
    QWidget* window = m_dialog->GetSafeHwnd();
    QScreen* screen = window->screen();
    // The screen's copy comes back in logical pixels, so this runs unscaled; the scaled repaint
    // of a changed region is checked on images of the canvas.
    const QRect panels(QPoint(30, 80), QPoint(849, 479));
    for (int step = 0; step <= 15; ++step) {
        if (step > 0) {
            m_dialog->Tick();
        }
        QTest::qWait(1);  // the changed region's repaint, as the event loop delivers it
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        // The window system's copy: what was last flushed, not a fresh paint.
        const QImage shown =
            screen->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage replay = Render(m_dialog->ClientCanvas(), 1, QImage::Format_RGB32,
                                     window->palette().window().color());
        QVERIFY2(CountDifferingPixels(shown, replay, panels) == 0,
                 qPrintable(QStringLiteral("after step %1").arg(step)));
    }
    QCOMPARE(m_dialog->m_nAnimHour * 60 + m_dialog->m_nAnimMinute, 10 * 60 + 5);
}

// Every pixel of every numeral shows as the face alone shows it, wherever the hands and the
// start's pale hand point: no numeral, not even the one the minute hand points at, lies under a
// hand.
void ClockPixelsTest::numeralsStayInSightOfTheHands() {
    const auto dialog = CreateQuietDialogWithNumerals();
    const auto face = [&](int level, int hour, int minute, int startMinute) {
        dialog->ClientCanvas().Clear();
        dialog->DrawClockPanel(level, 450, hour, minute, hour, startMinute);
        return Render(dialog->ClientCanvas(), 1);
    };
    const QImage numbered = face(2, 0, 0, 0);
    dialog->SendMessage(WM_SYSCOMMAND, IDM_NUMERALS);
    const QImage plain = face(2, 0, 0, 0);
    dialog->SendMessage(WM_SYSCOMMAND, IDM_NUMERALS);

    const QRect panel(450, 80, 400, 400);
    std::vector<QPoint> numeralPixels;
    for (int y = panel.top(); y <= panel.bottom(); ++y) {
        for (int x = panel.left(); x <= panel.right(); ++x) {
            if (numbered.pixel(x, y) != plain.pixel(x, y)) {
                numeralPixels.emplace_back(x, y);
            }
        }
    }
    QVERIFY(numeralPixels.size() > 12 * 20);

    // Each minute, the hour hand beside it and the start's hand a quarter of an hour away.
    for (int minute = 0; minute < 60; ++minute) {
        const QImage withHands = face(5, minute / 5, minute, (minute + 15) % 60);
        const auto hidden =
            std::count_if(numeralPixels.begin(), numeralPixels.end(),
                          [&](QPoint p) { return withHands.pixel(p) != numbered.pixel(p); });
        QVERIFY2(hidden == 0, qPrintable(QStringLiteral("%1 numeral pixels under the hands at "
                                                        "%2:%3")
                                             .arg(hidden)
                                             .arg(minute / 5)
                                             .arg(minute, 2, 10, QLatin1Char('0'))));
    }
}

QTEST_MAIN(ClockPixelsTest)
#include "tst_clock_pixels.moc"
