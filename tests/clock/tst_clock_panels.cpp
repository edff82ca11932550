#include "ClockTestSupport.h"
#include "clock/ClockDrawing.h"
#include "clock/ClockPicture.h"
#include "platform/CDC.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// The layer a panel item belongs to, by colour, size, stroke and where it sits in the panel
// whose area starts at `x`; "other" for anything the panel should not contain.
QString LayerOf(const DrawItem& drawn, int x) {
    const int cx = x + 200;
    if (const auto* fill = std::get_if<FillItem>(&drawn)) {
        if (drawn == Fill(x, 80, 400, 400, kWhite)) {
            return "background";
        }
        if (drawn == Fill(x + 50, 130, 300, 300, kCyan) ||
            (fill->color == kBlue && fill->width == fill->height &&
             (fill->width == 12 || fill->width == 4))) {
            return "face";
        }
        if (fill->color == kGreen && fill->width == 6 && fill->height == 6) {
            return "trace";
        }
        return "other";
    }
    const LineItem& item = std::get<LineItem>(drawn);
    if (item.color == kGreen && item.penWidth == 2) {
        return "trace";
    }
    if (item.x1 != cx || item.y1 != 280) {
        return "other";
    }
    const double length = std::hypot(item.x2 - item.x1, item.y2 - item.y1);
    if (item.color == kRed && item.penWidth == 5) {
        return length <= 75 ? "hour" : "minute";
    }
    if (item.color == kPink && item.penWidth == 3 && length > 75) {
        return "start";
    }
    return "other";
}

// Consecutive items of one layer collapse into "layer xN".
QStringList LayerRuns(const Items& items, int x) {
    QStringList runs;
    QString current;
    int count = 0;
    const auto close = [&] {
        if (count > 0) {
            runs << QStringLiteral("%1 x%2").arg(current).arg(count);
        }
    };
    for (const DrawItem& item : items) {
        const QString layer = LayerOf(item, x);
        if (layer != current) {
            close();
            current = layer;
            count = 0;
        }
        ++count;
    }
    close();
    return runs;
}

enum class Expected { Nothing, EmptyClocks, Answer, Animation };

// A surface of its own, as a paper page is: the routines record into its list alone.
class ListDC : public CDC {
public:
    explicit ListDC(DisplayList& list) : CDC(list) {}
    ~ListDC() override = default;
    ListDC(const ListDC&) = delete;
    ListDC& operator=(const ListDC&) = delete;

    SIZE GetTextExtent(const char*) const override { return {0, 0}; }
};

// Start 3:10, end 3:40, and an animation half-way at 3:25; or the end and the animation at the
// start, as step (3) leaves a problem whose start is its end.
void SetTimes(LessonDialogProbe& d, bool startIsEnd = false) {
    d.m_nStartHour = 3;
    d.m_nStartMinute = 10;
    d.m_nEndHour = 3;
    d.m_nEndMinute = startIsEnd ? 10 : 40;
    d.m_nAnimHour = 3;
    d.m_nAnimMinute = startIsEnd ? 10 : 25;
}

}  // namespace

Q_DECLARE_METATYPE(ClockPart)

// How the panels are composed from the primitives, what a repaint restores at each stage,
// and the repaint request that a drawing consumes.
class ClockPanelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void panelLayers_data();
    void panelLayers();
    void traceArguments_data();
    void traceArguments();
    void numeralFacesTellTheHandsApart_data();
    void numeralFacesTellTheHandsApart();
    void pictureIsTheSameOnWindowAndPaper_data();
    void pictureIsTheSameOnWindowAndPaper();
    void startClockIsLevelFourOnTheLeft_data();
    void startClockIsLevelFourOnTheLeft();
    void emptyClocksAreLevelTwoOnBothPanels();
    void paintByStage_data();
    void paintByStage();
    void drawingConsumesPendingRepaint_data();
    void drawingConsumesPendingRepaint();
    void displayListStaysBounded_data();
    void displayListStaysBounded();

private:
    std::unique_ptr<LessonDialogProbe> m_dialog;
    // Draws what a case expects, from the primitives, on a canvas of its own.
    std::unique_ptr<LessonDialogProbe> m_reference;
};

void ClockPanelsTest::initTestCase() {
    m_dialog = CreateQuietDialog();
    m_reference = CreateQuietDialog();
}

void ClockPanelsTest::init() {
    for (LessonDialogProbe* d : {m_dialog.get(), m_reference.get()}) {
        d->m_nStage = StageBlank;
        d->ClientCanvas().Clear();
    }
}

void ClockPanelsTest::panelLayers_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("x");
    QTest::addColumn<QStringList>("layers");

    // 3:40 from 3:10: 30 minutes of travel, so the trace is the square and 30 segments.
    const QStringList all{"background x1", "face x61", "hour x1",
                          "minute x1",     "start x1", "trace x31"};
    const int layersAt[] = {1, 1, 2, 3, 4, 5, 6};
    for (const int x : {30, 450}) {
        for (int level = 0; level <= 6; ++level) {
            QTest::addRow("level %d at x %d", level, x)
                << level << x << all.mid(0, layersAt[level]);
        }
    }
}

void ClockPanelsTest::panelLayers() {
    QFETCH(int, level);
    QFETCH(int, x);
    QFETCH(QStringList, layers);

    const Items items =
        DrawnBy(*m_dialog, [&] { m_dialog->DrawClockPanel(level, x, 3, 40, 3, 10); });
    QCOMPARE(LayerRuns(items, x), layers);
}

void ClockPanelsTest::traceArguments_data() {
    QTest::addColumn<int>("startHour");
    QTest::addColumn<int>("startMinute");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("minutes");

    QTest::newRow("3:10 to 3:40") << 3 << 10 << 3 << 40 << 600 << 2400 << 30;
    QTest::newRow("10:30 to 1:15, next turn") << 10 << 30 << 1 << 15 << 1800 << 11700 << 165;
    QTest::newRow("3:10 to 3:05, next turn not negative")
        << 3 << 10 << 3 << 5 << 600 << 43500 << 715;
    QTest::newRow("3:10 to 3:10, square only") << 3 << 10 << 3 << 10 << 600 << 600 << 0;
    QTest::newRow("11:30 to 12:00, hour hand at 3600 unreduced")
        << 11 << 30 << 12 << 0 << 1800 << 3600 << 30;
    QTest::newRow("11:30 to 13:15, hour past twelve")
        << 11 << 30 << 13 << 15 << 1800 << 8100 << 105;
}

void ClockPanelsTest::traceArguments() {
    QFETCH(int, startHour);
    QFETCH(int, startMinute);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, minutes);

    const Items items = DrawnBy(
        *m_dialog, [&] { m_dialog->DrawClockPanel(6, 450, hour, minute, startHour, startMinute); });
    // The layers at level 6, one call each, with the hands' angles unreduced.
    LessonDialogProbe& ref = *m_reference;
    const Items expected = DrawnBy(ref, [&] {
        ref.ClearPanel(450);
        DrawClockFace(ref, 500);
        DrawHand(ref, 650, kRed, 5, 75, (hour * 60 + minute) * 5);
        DrawHand(ref, 650, kRed, 5, 135, minute * 60);
        DrawHand(ref, 650, kPink, 3, 135, startMinute * 60);
        DrawElapsedTrace(ref, 650, from, to, kStartScale, kGrowth);
    });
    const QString difference = FirstDifference(items, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    const auto segments = std::count_if(items.begin(), items.end(), [](const DrawItem& item) {
        const auto* line = std::get_if<LineItem>(&item);
        return line && line->color == kGreen;
    });
    QCOMPARE(segments, minutes);
}

void ClockPanelsTest::numeralFacesTellTheHandsApart_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("startHour");
    QTest::addColumn<int>("startMinute");
    QTest::addColumn<int>("travel");  // minutes

    QTest::newRow("7:05 from 6:50, the hands in one straight line")
        << 450 << 7 << 5 << 6 << 50 << 15;
    QTest::newRow("3:40 from 3:10") << 450 << 3 << 40 << 3 << 10 << 30;
    QTest::newRow("0:00 from 11:30, the hands on top of each other, on the left")
        << 30 << 0 << 0 << 11 << 30 << 30;
}

// A face with numerals draws the hands as a school clock does: the hour hand shorter, twice as
// wide and darker, both hands short of the numerals; the spiral as on any face.
void ClockPanelsTest::numeralFacesTellTheHandsApart() {
    QFETCH(int, x);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, startHour);
    QFETCH(int, startMinute);
    QFETCH(int, travel);
    const auto dialog = CreateQuietDialogWithNumerals();
    const int cx = x + 200;

    const Items items = DrawnBy(
        *dialog, [&] { dialog->DrawClockPanel(6, x, hour, minute, startHour, startMinute); });
    LessonDialogProbe& ref = *m_reference;
    const Items expected = DrawnBy(ref, [&] {
        ref.ClearPanel(x);
        DrawClockFace(ref, x + 50, true);
        DrawHand(ref, cx, kDarkRed, 10, 55, (hour * 60 + minute) * 5);
        DrawHand(ref, cx, kRed, 5, 90, minute * 60);
        DrawHand(ref, cx, kPink, 3, 90, startMinute * 60);
        DrawElapsedTrace(ref, cx, startMinute * 60, (startMinute + travel) * 60, kStartScale,
                         kGrowth);
    });
    const QString difference = FirstDifference(items, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ClockPanelsTest::pictureIsTheSameOnWindowAndPaper_data() {
    QTest::addColumn<ClockPart>("upTo");
    QTest::addColumn<bool>("numerals");
    QTest::addColumn<int>("numeralPixels");

    const std::pair<ClockPart, const char*> parts[] = {{ClockPart::Face, "face"},
                                                       {ClockPart::HourHand, "hour hand"},
                                                       {ClockPart::MinuteHand, "minute hand"},
                                                       {ClockPart::StartHand, "start hand"},
                                                       {ClockPart::Spiral, "spiral"}};
    for (const auto& [part, name] : parts) {
        QTest::addRow("up to the %s, plain", name) << part << false << kNumeralPixels;
        QTest::addRow("up to the %s, numerals", name) << part << true << kNumeralPixels;
        // Paper's numerals are larger than the window's; only their texts may differ.
        QTest::addRow("up to the %s, paper's numerals", name) << part << true << 40;
    }
}

// One picture for both: drawn on a surface of its own, as on paper, it is the items the window
// draws; and the window's panel at each level is its background under that picture.
void ClockPanelsTest::pictureIsTheSameOnWindowAndPaper() {
    QFETCH(ClockPart, upTo);
    QFETCH(bool, numerals);
    QFETCH(int, numeralPixels);
    // 7:05 from 6:50: the hands in one straight line, and 15 minutes of spiral.
    ClockPicture picture;
    picture.upTo = upTo;
    picture.numerals = numerals;
    picture.numeralPixels = numeralPixels;
    picture.hour = 7;
    picture.minute = 5;
    picture.startMinute = 50;
    picture.travelMinutes = 15;

    const auto dialog = numerals ? CreateQuietDialogWithNumerals() : CreateQuietDialog();
    const Items onWindow = DrawnBy(*dialog, [&] { DrawClockPicture(*dialog, 500, picture); });
    DisplayList page;
    {
        ListDC dc(page);
        DrawClockPicture(dc, 500, picture);
    }
    QString difference = FirstDifference(page.Items(), onWindow);
    QVERIFY2(difference.isEmpty(), qPrintable("on paper: " + difference));

    if (numeralPixels == kNumeralPixels) {
        const int level = 2 + static_cast<int>(upTo);
        const Items panel =
            DrawnBy(*dialog, [&] { dialog->DrawClockPanel(level, 450, 7, 5, 6, 50); });
        const Items expected = DrawnBy(*dialog, [&] {
            dialog->ClearPanel(450);
            DrawClockPicture(*dialog, 500, picture);
        });
        difference = FirstDifference(panel, expected);
        QVERIFY2(difference.isEmpty(), qPrintable("the panel: " + difference));
    }
}

void ClockPanelsTest::startClockIsLevelFourOnTheLeft_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::newRow("0:00") << 0 << 0;
    QTest::newRow("3:10") << 3 << 10;
    QTest::newRow("11:59") << 11 << 59;
}

void ClockPanelsTest::startClockIsLevelFourOnTheLeft() {
    QFETCH(int, hour);
    QFETCH(int, minute);
    m_dialog->m_nStartHour = hour;
    m_dialog->m_nStartMinute = minute;
    // Other times in the state must not leak into the left clock.
    m_dialog->m_nEndHour = 7;
    m_dialog->m_nEndMinute = 45;
    m_dialog->m_nAnimHour = 8;
    m_dialog->m_nAnimMinute = 20;

    const Items items = DrawnBy(*m_dialog, [&] { m_dialog->DrawStartClock(); });
    const Items expected =
        DrawnBy(*m_reference, [&] { m_reference->DrawClockPanel(4, 30, hour, minute, 9, 50); });
    const QString difference = FirstDifference(items, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ClockPanelsTest::emptyClocksAreLevelTwoOnBothPanels() {
    const Items items = DrawnBy(*m_dialog, [&] { m_dialog->DrawEmptyClocks(); });
    const Items expected = DrawnBy(*m_reference, [&] {
        m_reference->DrawClockPanel(2, 30, 5, 55, 1, 5);
        m_reference->DrawClockPanel(2, 450, 5, 55, 1, 5);
    });
    const QString difference = FirstDifference(items, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ClockPanelsTest::paintByStage_data() {
    QTest::addColumn<int>("stage");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<bool>("startIsEnd");

    QTest::newRow("0 blank") << 0 << Expected::Nothing << false;
    QTest::newRow("1 below dials") << 1 << Expected::Nothing << false;
    QTest::newRow("2 dials") << 2 << Expected::EmptyClocks << false;
    QTest::newRow("3 as dials") << 3 << Expected::EmptyClocks << false;
    QTest::newRow("4 as dials") << 4 << Expected::EmptyClocks << false;
    QTest::newRow("5 as dials") << 5 << Expected::EmptyClocks << false;
    QTest::newRow("6 answer") << 6 << Expected::Answer << false;
    QTest::newRow("6 answer, start equal to end") << 6 << Expected::Answer << true;
    QTest::newRow("7 animating") << 7 << Expected::Animation << false;
    // The animation never takes a step, so no tick draws the panels: the repaint must.
    QTest::newRow("7 animating, start equal to end") << 7 << Expected::Animation << true;
    QTest::newRow("8 above animating") << 8 << Expected::Animation << false;
}

void ClockPanelsTest::paintByStage() {
    QFETCH(int, stage);
    QFETCH(Expected, expected);
    QFETCH(bool, startIsEnd);
    LessonDialogProbe& d = *m_dialog;
    LessonDialogProbe& ref = *m_reference;
    SetTimes(d, startIsEnd);
    SetTimes(ref, startIsEnd);

    const Items want = DrawnBy(ref, [&] {
        switch (expected) {
            case Expected::Nothing:
                break;
            case Expected::EmptyClocks:
                ref.DrawEmptyClocks();
                break;
            case Expected::Answer:
                ref.DrawStartClock();
                ref.DrawClockPanel(6, 450, ref.m_nEndHour, ref.m_nEndMinute, 3, 10);
                break;
            case Expected::Animation:
                // The picture of the last animation step, so a rebuilt canvas is not empty.
                ref.DrawStartClock();
                ref.DrawClockPanel(6, 450, ref.m_nAnimHour, ref.m_nAnimMinute, 3, 10);
                break;
        }
    });

    // Stale content that the erase must remove.
    d.DrawClockPanel(6, 30, 9, 0, 8, 0);
    d.DrawClockPanel(6, 450, 9, 0, 8, 0);
    d.m_nStage = stage;
    d.Invalidate();
    QVERIFY(d.IsUpdatePending());
    QTRY_VERIFY(!d.IsUpdatePending());
    QString difference = FirstDifference(d.ClientCanvas().Items(), want);
    QVERIFY2(difference.isEmpty(), qPrintable("queued paint: " + difference));

    // A paint message sent straight away draws the same.
    const Items direct = DrawnBy(d, [&] { d.Paint(); });
    difference = FirstDifference(direct, want);
    QVERIFY2(difference.isEmpty(), qPrintable("sent paint: " + difference));
}

void ClockPanelsTest::drawingConsumesPendingRepaint_data() {
    QTest::addColumn<std::function<void(LessonDialogProbe&)>>("draw");

    using Draw = std::function<void(LessonDialogProbe&)>;
    QTest::newRow("FlushPaint") << Draw([](LessonDialogProbe& d) { FlushPaint(d); });
    QTest::newRow("ClearPanel") << Draw([](LessonDialogProbe& d) { d.ClearPanel(450); });
    QTest::newRow("DrawClockFace") << Draw([](LessonDialogProbe& d) { DrawClockFace(d, 80); });
    QTest::newRow("DrawHand") << Draw(
        [](LessonDialogProbe& d) { DrawHand(d, 230, kRed, 5, 75, 0); });
    QTest::newRow("DrawElapsedTrace") << Draw(
        [](LessonDialogProbe& d) { DrawElapsedTrace(d, 650, 600, 2400, kStartScale, kGrowth); });
    QTest::newRow("DrawClockPicture") << Draw([](LessonDialogProbe& d) {
        DrawClockPicture(d, 500,
                         ClockPicture{ClockPart::Spiral, false, kNumeralPixels, 3, 40, 10, 30});
    });
    QTest::newRow("DrawClockPanel level 0")
        << Draw([](LessonDialogProbe& d) { d.DrawClockPanel(0, 30, 0, 0, 0, 0); });
}

void ClockPanelsTest::drawingConsumesPendingRepaint() {
    QFETCH(std::function<void(LessonDialogProbe&)>, draw);
    LessonDialogProbe& d = *m_dialog;
    // At this stage a paint would add two empty faces, which the drawing alone never makes.
    d.m_nStage = StageDials;

    d.Invalidate();
    QVERIFY(d.IsUpdatePending());
    const Items drawn = DrawnBy(d, [&] { draw(d); });
    QVERIFY(!d.IsUpdatePending());

    // Zero-delay timers fire in order: once this one has, the paint request would have too.
    bool later = false;
    QTimer::singleShot(0, d.GetSafeHwnd(), [&] { later = true; });
    QTRY_VERIFY(later);
    QCoreApplication::processEvents();
    const QString difference = FirstDifference(d.ClientCanvas().Items(), drawn);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ClockPanelsTest::displayListStaysBounded_data() {
    QTest::addColumn<bool>("animate");
    QTest::newRow("1000 answer drawings") << false;
    QTest::newRow("1000 animation ticks") << true;
}

void ClockPanelsTest::displayListStaysBounded() {
    QFETCH(bool, animate);
    LessonDialogProbe& d = *m_dialog;
    SetTimes(d);
    const auto redraw = [&] {
        if (!animate) {
            d.DrawStartClock();
            d.DrawClockPanel(6, 450, 3, 40, 3, 10);
            return;
        }
        if (d.m_nStage != StageAnimating) {  // the animation ended: start it again
            d.m_nAnimHour = d.m_nStartHour;
            d.m_nAnimMinute = d.m_nStartMinute;
            d.m_nStage = StageAnimating;
        }
        d.Tick();
    };

    size_t longest = 0;
    for (int i = 0; i < 1000; ++i) {
        redraw();
        longest = std::max(longest, d.ClientCanvas().Items().size());
    }

    LessonDialogProbe& ref = *m_reference;
    const auto picture = [&](int hour, int minute) {
        return DrawnBy(ref, [&] {
            ref.DrawStartClock();
            ref.DrawClockPanel(6, 450, hour, minute, 3, 10);
        });
    };
    // Exactly the last picture, as if drawn once on a blank canvas.
    const Items last = animate ? picture(d.m_nAnimHour, d.m_nAnimMinute) : picture(3, 40);
    const QString difference = FirstDifference(d.ClientCanvas().Items(), last);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Never longer than the complete answer, the longest picture of this lesson.
    QCOMPARE(longest, picture(3, 40).size());
}

QTEST_MAIN(ClockPanelsTest)
#include "tst_clock_panels.moc"
