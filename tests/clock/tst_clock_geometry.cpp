/*
 * Pins down the pixels that the clock face, its marks, the hands and the elapsed-time line land
 * on. One dialog, made in initTestCase, serves the drawing tests. They pass a drawing call to
 * DrawnBy, which blanks the canvas first, so no test sees what another one drew and their order
 * does not matter. The item list that comes back is compared with literal positions held in the
 * data tables. Angles run clockwise from twelve with 1800 to a half turn, so one minute of the
 * minute hand is 60.
 */
#include "ClockTestSupport.h"
#include "clock/ClockDrawing.h"
#include "clock/ClockGeometry.h"

#include <QLine>
#include <QObject>
#include <QPoint>
#include <QTest>

// Exact pixels of the drawing primitives, read from the dialog's display list and checked
// against known positions.
class ClockGeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void angleConversionUsesSinglePrecisionP();
    // Qt Test runs a slot ending in _data before the slot of the same name without it, once to
    // fill the table, then calls the test once per row. Renaming one slot of a pair means renaming
    // the other.
    void faceSquare_data();
    void faceSquare();
    void markPositions_data();
    void markPositions();
    void handTips_data();
    void handTips();
    void trace_data();
    void trace();

private:
    // Has to exist before the drawing tests dereference it; initTestCase runs ahead of them.
    std::unique_ptr<LessonDialogProbe> m_dialog;
};

void ClockGeometryTest::initTestCase() {
    m_dialog = CreateQuietDialog();
}

void ClockGeometryTest::angleConversionUsesSinglePrecisionP() {
    // 3.14159 rounded to single precision, then widened: a little short of pi.
    const double p = 3.141590118408203125;
    // Exact, not QCOMPARE's fuzzy equality for doubles.
    QVERIFY(static_cast<double>(kP) == p);
    QVERIFY(AngleToRadians(1800) == p);
    // The product is taken before the division. Since the comparison is exact, a different order
    // of operations could round differently and fail here.
    QVERIFY(AngleToRadians(600) == 600 * p / 1800);
}

void ClockGeometryTest::faceSquare_data() {
    QTest::addColumn<int>("left");
    QTest::newRow("left face") << 80;
    QTest::newRow("right face") << 500;
}

void ClockGeometryTest::faceSquare() {
    QFETCH(int, left);
    const Items items = DrawnBy(*m_dialog, [&] { DrawClockFace(*m_dialog, left); });

    // One face square plus 60 minute marks. Checking the count first also makes front() valid.
    QCOMPARE(items.size(), size_t{61});
    QCOMPARE(items.front(), Fill(left, 130, 300, 300, kCyan));
    int large = 0;
    for (size_t i = 1; i < items.size(); ++i) {
        const auto* mark = std::get_if<FillItem>(&items[i]);
        QVERIFY2(mark, qPrintable(Describe(items[i])));
        QCOMPARE(mark->color, kBlue);
        QCOMPARE(mark->width, mark->height);
        QVERIFY(mark->width == 12 || mark->width == 4);
        // The comparison adds 1 for a large mark and 0 for a small one. With 60 marks of either
        // size, 12 large ones leave 48 small.
        large += mark->width == 12;
    }
    QCOMPARE(large, 12);
}

void ClockGeometryTest::markPositions_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("dx");  // relative to the face's left edge
    QTest::addColumn<int>("y");

    struct Mark {
        int index, size, dx, y;
    };
    // The dx and y values are a mark's top-left corner, not its centre. Mark 0 has its centre at
    // dx 144 + 6 = 150, half the face's width, and at y 139 + 6 = 145, which is 135 above the
    // centre at 280.
    static constexpr Mark kMarks[] = {
        {0, 12, 144, 139},  {5, 12, 211, 158},  {10, 12, 260, 207}, {15, 12, 278, 274},
        {20, 12, 260, 341}, {25, 12, 211, 390}, {30, 12, 144, 408}, {35, 12, 77, 390},
        {40, 12, 28, 341},  {45, 12, 10, 274},  {50, 12, 28, 207},  {55, 12, 77, 158},
        {1, 4, 162, 144},   {14, 4, 282, 264},  {29, 4, 162, 412},  {59, 4, 134, 144},
    };
    // Running the same offsets at both left edges shows that a face moves as a whole.
    for (const int left : {80, 500}) {
        for (const Mark& m : kMarks) {
            QTest::addRow("face %d mark %d", left, m.index)
                << left << m.index << m.size << m.dx << m.y;
        }
    }
}

void ClockGeometryTest::markPositions() {
    QFETCH(int, left);
    QFETCH(int, mark);
    QFETCH(int, size);
    QFETCH(int, dx);
    QFETCH(int, y);
    const Items items = DrawnBy(*m_dialog, [&] { DrawClockFace(*m_dialog, left); });

    // Marks follow the face square in index order.
    QCOMPARE(items.size(), size_t{61});
    QCOMPARE(items[1 + mark], Fill(left + dx, y, size, size, kBlue));
}

void ClockGeometryTest::handTips_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPoint>("tip");

    // Offsets from the centre (230, 280) lose their fraction before they are applied. At 600 the
    // vertical offset is about 67.5, cut to 67, giving y = 213. At 900 the slightly short pi
    // leaves the sine just under 1, so 134.99... becomes 134 and x is 364, not 365.
    QTest::newRow("minute 12 o'clock") << 135 << 0 << QPoint(230, 145);
    QTest::newRow("minute 2 o'clock") << 135 << 600 << QPoint(346, 213);
    QTest::newRow("minute 3 o'clock falls short") << 135 << 900 << QPoint(364, 280);
    QTest::newRow("minute 6 o'clock falls short") << 135 << 1800 << QPoint(230, 414);
    QTest::newRow("minute 9 o'clock falls short") << 135 << 2700 << QPoint(96, 280);
    QTest::newRow("hour 12 o'clock") << 75 << 0 << QPoint(230, 205);
    QTest::newRow("hour 2:30") << 75 << 750 << QPoint(302, 261);
    QTest::newRow("hour 3 o'clock") << 75 << 900 << QPoint(304, 280);
    // A full turn is not the same as 0 here: the cosine comes out just below 1, so 75 is cut to 74
    // and the tip is at 206 instead of 205. Reducing the angle first would change this pixel.
    QTest::newRow("hour 12 written as 12, unreduced") << 75 << 3600 << QPoint(230, 206);
    QTest::newRow("hour past a full turn, unreduced") << 75 << 3900 << QPoint(267, 216);
}

void ClockGeometryTest::handTips() {
    QFETCH(int, length);
    QFETCH(int, angle);
    QFETCH(QPoint, tip);
    const int cx = 230;

    // The point is checked by itself first, so a wrong tip can be told apart from a hand that is
    // drawn wrongly.
    const ClockPoint point = PointOnClock(cx, AngleToRadians(angle), length);
    QCOMPARE(QPoint(point.x, point.y), tip);

    const Items items =
        DrawnBy(*m_dialog, [&] { DrawHand(*m_dialog, cx, kPink, 3, length, angle); });
    QCOMPARE(items.size(), size_t{1});
    QCOMPARE(items.front(), Line(QPoint(cx, 280), tip, kPink, 3));
}

void ClockGeometryTest::trace_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QPoint>("square");  // top-left of the 6 x 6 start square
    // Usually the minutes travelled, (to - from) / 60, but one fewer when the trace starts at 0:
    // 600 to 2400 gives 30, while 0 to 600 gives 9.
    QTest::addColumn<int>("segments");
    // Each segment as MoveTo -> LineTo; a null line is not checked.
    QTest::addColumn<QLine>("first");
    QTest::addColumn<QLine>("second");
    QTest::addColumn<QLine>("last");

    // The first segment depends on the start angle and not on the end, so rows with the same start
    // share it.
    const QLine workedFirst(686, 263, 684, 259);
    const QLine fromTwelveFirst(657, 240, 653, 239);

    QTest::newRow("3:10 to 3:40") << 600 << 2400 << QPoint(682, 257) << 30 << workedFirst
                                  << QLine(687, 267, 686, 263) << QLine(610, 301, 613, 305);
    QTest::newRow("0:00 to 0:10") << 0 << 600 << QPoint(647, 237) << 9 << fromTwelveFirst << QLine()
                                  << QLine(685, 258, 682, 255);
    QTest::newRow("10:30 to 1:15")
        << 1800 << 11700 << QPoint(647, 317) << 165 << QLine(645, 319, 649, 319) << QLine()
        << QLine(715, 279, 714, 273);
    // The radius starts at 0.3 of 135 and grows by 0.07 of 135 per turn. After twelve turns it is
    // 40.5 + 113.4 = 153.9, cut to 153. The line's points are taken around (649, 279), so the end
    // lies at y = 279 - 153 = 126, above the face's top edge at 130.
    QTest::newRow("twelve hours, ends above the face")
        << 0 << 43200 << QPoint(647, 237) << 719 << fromTwelveFirst << QLine()
        << QLine(649, 126, 633, 127);
    // Ten turns bring the radius to 135.0000018 at twelve o'clock: it truncates to 135, and
    // any single-precision step in the radius would give 134.
    QTest::newRow("ten hours, just past the mark circle")
        << 0 << 36060 << QPoint(647, 237) << 600 << fromTwelveFirst << QLine()
        << QLine(663, 145, 649, 144);
    QTest::newRow("from equals to: square only")
        << 600 << 600 << QPoint(682, 257) << 0 << QLine() << QLine() << QLine();
    QTest::newRow("0 to 60: square only")
        << 0 << 60 << QPoint(647, 237) << 0 << QLine() << QLine() << QLine();
    QTest::newRow("0 to 120: minute 2 back to minute 1")
        << 0 << 120 << QPoint(647, 237) << 1 << fromTwelveFirst << QLine() << fromTwelveFirst;
    QTest::newRow("600 to 660: one segment")
        << 600 << 660 << QPoint(682, 257) << 1 << workedFirst << QLine() << workedFirst;
}

void ClockGeometryTest::trace() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QPoint, square);
    QFETCH(int, segments);
    QFETCH(QLine, first);
    QFETCH(QLine, second);
    QFETCH(QLine, last);
    // Gives the expected lines the trace's colour and pen width, so the table needs to hold only
    // the end points.
    const auto segment = [](const QLine& l) { return Line(l.p1(), l.p2(), kGreen, 2); };

    const Items items = DrawnBy(
        *m_dialog, [&] { DrawElapsedTrace(*m_dialog, 650, from, to, kStartScale, kGrowth); });

    // Comes before any indexing: a short list ends the test here instead of being read past its
    // end.
    QCOMPARE(items.size(), size_t(1 + segments));
    QCOMPARE(items.front(), Fill(square.x(), square.y(), 6, 6, kGreen));
    for (size_t i = 1; i < items.size(); ++i) {
        const auto* piece = std::get_if<LineItem>(&items[i]);
        QVERIFY2(piece, qPrintable(Describe(items[i])));
        QCOMPARE(piece->color, kGreen);
        QCOMPARE(piece->penWidth, 2);
        // Each segment runs back to where the previous one began: one continuous line.
        if (i > 1) {
            // Item 0 is the square, hence i > 1. The previous item was already shown to be a line
            // on the last pass, so std::get cannot throw.
            const LineItem& previous = std::get<LineItem>(items[i - 1]);
            QCOMPARE(QPoint(piece->x2, piece->y2), QPoint(previous.x1, previous.y1));
        }
    }
    // In rows without segments the three lines are null, which keeps items[1] from being read when
    // the square is the only item.
    if (!first.isNull()) {
        QCOMPARE(items[1], segment(first));
    }
    if (!second.isNull()) {
        QCOMPARE(items[2], segment(second));
    }
    if (!last.isNull()) {
        QCOMPARE(items.back(), segment(last));
    }
}

// Creates the application object that the dialog's paint events and the wait in CreateQuietDialog
// depend on.
QTEST_MAIN(ClockGeometryTest)
#include "tst_clock_geometry.moc"
