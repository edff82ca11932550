/*
 * Checks that repainting just the region ChangedRegion reports, on top of the old picture, gives
 * the same pixels as painting the new list from scratch. The helpers build display lists from
 * plain item vectors and render them through CanvasWidget::Paint into images, either whole or as
 * an update of an earlier picture. Pixel comparisons catch a region that is too small, on chosen
 * edits and on a long run of random ones. They can't catch one that is too large, since repainting
 * everything would pass, so the first and last tests put limits on its extent.
 */
#include "platform/CanvasWidget.h"
#include "platform/ChangedRegion.h"
#include "platform/DisplayList.h"
#include "support/PictureCompare.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <iterator>
#include <random>
#include <vector>

namespace {

constexpr int kSize = 200;
// No item below uses this colour, so where an item disappears the update has to bring the
// background back for the pixels to match.
const QColor kBackground(0x80, 0x40, 0x20);

using Items = std::vector<DrawItem>;

DrawItem Line(int x1, int y1, int x2, int y2, COLORREF color = RGB(0, 160, 0), int width = 2) {
    return LineItem{x1, y1, x2, y2, color, width};
}

DrawItem Fill(int x, int y, int cx, int cy, COLORREF color) {
    return FillItem{x, y, cx, cy, color};
}

// Goes through the list's own drawing calls, so the tests compare items as the list records them.
// Item order is kept, because later items paint over earlier ones.
DisplayList ListOf(const Items& items) {
    DisplayList list;
    for (const DrawItem& item : items) {
        std::visit(
            Overloaded{
                [&list](const FillItem& f) { list.FillRect(f.x, f.y, f.width, f.height, f.color); },
                [&list](const LineItem& l) {
                    list.Line(l.x1, l.y1, l.x2, l.y2, l.color, l.penWidth);
                },
                [&list](const TextItem& t) { list.Text(t); },
            },
            item);
    }
    return list;
}

// Zooms that are not whole numbers: a list pixel covers parts of several screen pixels.
constexpr double kZooms[] = {1.0, 0.86, 1.7};

// The canvas's size in its own pixels at `zoom`.
int CanvasSide(double zoom) {
    return static_cast<int>(std::ceil(kSize * zoom));
}

// The image has side times ratio pixels each way, but setting the device pixel ratio keeps painter
// coordinates in canvas units: at zoom 1 and ratio 2 it is 400 pixels wide and still addressed as
// 0 to 199.
QImage Blank(int ratio, double zoom) {
    QImage image(CanvasSide(zoom) * ratio, CanvasSide(zoom) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kBackground);
    return image;
}

// The whole of `items` painted as the canvas paints an exposed window.
QImage Painted(const DisplayList& list, int ratio, double zoom = 1.0) {
    QImage image = Blank(ratio, zoom);
    QPainter painter(&image);
    CanvasWidget::Paint(list, painter, QRegion(0, 0, CanvasSide(zoom), CanvasSide(zoom)),
                        kBackground, zoom);
    return image;
}

// What the screen shows when `before` was on it and only the changed region is repainted,
// scaled to the canvas's pixels as the canvas asks for it.
QImage Updated(const DisplayList& before, const DisplayList& after, int ratio, double zoom = 1.0) {
    QImage image = Painted(before, ratio, zoom);
    QPainter painter(&image);
    // The region comes back in list units and must grow to whole canvas pixels. At zoom 0.86, list
    // pixel 10 spans 8.6 to 9.46 and so touches canvas pixels 8 and 9; rounding inward would leave
    // a stale edge.
    CanvasWidget::Paint(after, painter,
                        ScaledOutward(ChangedRegion(before.Items(), after.Items()), zoom),
                        kBackground, zoom);
    return image;
}

// A spiral of short segments, each drawn from its later end back, with a hand under it.
Items Picture(int handX, int handY, int segments) {
    Items items{Fill(10, 10, 180, 180, RGB(0, 255, 255)),
                Line(100, 100, handX, handY, RGB(255, 0, 0), 5)};
    // Segment i depends on i alone, so pictures with 40 and 41 segments share their first 42 items
    // and differ by one appended at the end.
    for (int i = 0; i < segments; ++i) {
        const double a = i * 0.3;
        const double b = (i + 1) * 0.3;
        items.push_back(Line(100 + static_cast<int>((20 + i) * std::cos(b)),
                             100 + static_cast<int>((20 + i) * std::sin(b)),
                             100 + static_cast<int>((20 + i) * std::cos(a)),
                             100 + static_cast<int>((20 + i) * std::sin(a))));
    }
    return items;
}

}  // namespace

// The region a changed display list repaints: what it must cover so the screen shows the new
// list, and what it may leave alone so an animation step stays cheap.
class ChangedRegionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void identicalListsChangeNothing();
    void screenShowsTheNewList_data();
    void screenShowsTheNewList();
    void randomEditsLeaveNoStalePixel();
    void animationStepRepaintsLittle();
};

void ChangedRegionTest::identicalListsChangeNothing() {
    const Items items = Picture(150, 60, 40);
    QVERIFY(ChangedRegion(items, items).isEmpty());
    QVERIFY(ChangedRegion({}, {}).isEmpty());
}

void ChangedRegionTest::screenShowsTheNewList_data() {
    QTest::addColumn<Items>("before");
    QTest::addColumn<Items>("after");

    const Items picture = Picture(150, 60, 40);
    // Both lists hold the same two items, yet the crossing at (100, 100) changes from green on top
    // to red on top. Comparing the lists as unordered sets would miss it.
    Items swapped = {Line(20, 20, 180, 180, RGB(255, 0, 0), 5), Line(20, 180, 180, 20)};
    Items swappedBack = {swapped[1], swapped[0]};
    Items moreThanASearch;
    for (int i = 0; i < 100; ++i) {
        // The colours differ from everything in the picture, so no item can be matched: 100
        // removals and 42 insertions.
        moreThanASearch.push_back(Line(10 + i, 10, 10 + i, 190, RGB(0, 0, i * 2), 1));
    }
    QTest::newRow("hand moved under the trace") << picture << Picture(60, 150, 40);
    QTest::newRow("trace grown by one") << picture << Picture(150, 60, 41);
    QTest::newRow("trace shrunk by one") << picture << Picture(150, 60, 39);
    QTest::newRow("from nothing") << Items{} << picture;
    QTest::newRow("to nothing") << picture << Items{};
    QTest::newRow("overlapping lines change places") << swapped << swappedBack;
    QTest::newRow("panel filled over")
        << picture << Items{Fill(5, 5, 190, 190, RGB(255, 255, 255))};
    QTest::newRow("too many edits to search") << moreThanASearch << picture;
}

void ChangedRegionTest::screenShowsTheNewList() {
    QFETCH(Items, before);
    QFETCH(Items, after);
    const DisplayList beforeList = ListOf(before);
    const DisplayList afterList = ListOf(after);
    for (const double zoom : kZooms) {
        for (const int ratio : {1, 2}) {
            const QImage whole = Painted(afterList, ratio, zoom);
            QVERIFY2(CountDifferingPixels(Updated(beforeList, afterList, ratio, zoom), whole,
                                          whole.rect()) == 0,
                     qPrintable(QStringLiteral("zoom %1, ratio %2").arg(zoom).arg(ratio)));
        }
    }
}

void ChangedRegionTest::randomEditsLeaveNoStalePixel() {
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> coordinate(0, kSize - 1);
    std::uniform_int_distribution<int> width(1, 5);
    std::uniform_int_distribution<int> side(1, 120);
    std::uniform_int_distribution<int> choice(0, 3);
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(255, 0, 255)};
    const auto randomItem = [&] {
        const COLORREF colour = colours[choice(random)];
        const int kind = choice(random);
        if (kind == 1) {
            return DrawItem{TextItem{coordinate(random) / 2, coordinate(random) / 2, side(random),
                                     side(random) / 4 + 1, "10時5分", colour, 14}};
        }
        if (kind == 0) {
            // Sides up to 120: some large enough that nothing is filled under them.
            return Fill(coordinate(random) / 2, coordinate(random) / 2, side(random), side(random),
                        colour);
        }
        // Kinds 2 and 3 both end here, so about half the items are lines.
        return Line(coordinate(random), coordinate(random), coordinate(random), coordinate(random),
                    colour, width(random));
    };
    DisplayList before;
    for (int round = 0; round < 100; ++round) {
        Items items = before.Items();
        std::uniform_int_distribution<int> edits(1, 6);
        for (int e = edits(random); e > 0; --e) {
            // The upper bound is inclusive: a position equal to the size means append, which is
            // why erasing needs the check below. An empty list can only gain items.
            std::uniform_int_distribution<std::size_t> at(0, items.size());
            const std::size_t position = at(random);
            if (choice(random) == 0 && position < items.size()) {
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(position));
            } else {
                items.insert(items.begin() + static_cast<std::ptrdiff_t>(position), randomItem());
            }
        }
        const DisplayList after = ListOf(items);
        // Ratio cycles by 2 and zoom by 3, so six successive rounds cover every pairing: round 1
        // is ratio 2 at 0.86, round 3 ratio 2 at 1.0.
        const int ratio = round % 2 + 1;
        const double zoom = kZooms[round % std::size(kZooms)];
        const QImage whole = Painted(after, ratio, zoom);
        QVERIFY2(
            CountDifferingPixels(Updated(before, after, ratio, zoom), whole, whole.rect()) == 0,
            qPrintable(
                QStringLiteral("round %1, zoom %2, ratio %3").arg(round).arg(zoom).arg(ratio)));
        // Edits accumulate from round to round, and as insertions outnumber removals, later rounds
        // tend to compare longer, more overlapping lists.
        before = after;
    }
}

void ChangedRegionTest::animationStepRepaintsLittle() {
    // One minute on: the hand moves and the trace gains a segment.
    const QRegion changed = ChangedRegion(Picture(150, 60, 40), Picture(152, 61, 41));
    QVERIFY(!changed.isEmpty());
    QVERIFY(changed.contains(QPoint(149, 61)));  // near the old and the new hand tip
    QVERIFY(!changed.contains(QPoint(15, 15)));  // the face far from both
    const Items far = Picture(150, 60, 41);
    // Index 2 follows the panel and the hand. This segment, starting at (119, 105), is in both
    // pictures, while the added one runs from (157, 85) to (150, 68), so the old trace must stay
    // out of the region.
    const LineItem& firstSegment = std::get<LineItem>(far[2]);
    QVERIFY(!changed.contains(QPoint(firstSegment.x1, firstSegment.y1)));
}

QTEST_MAIN(ChangedRegionTest)
#include "tst_changedregion.moc"
