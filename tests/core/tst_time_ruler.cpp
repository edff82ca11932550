/*
 * Tests the layout of a ruler that shows a span of time as ticks, the pieces between them and
 * their labels, and the marker that moves along it. Table rows compare texts, minutes and merged
 * pieces with expected values, while Broken checks the geometry that has to hold for any times and
 * returns a message, or an empty string when all is well. Most tests measure text with
 * EstimatedWidth, which needs no font, and that same estimate is what Broken uses to judge whether
 * a label's box is large enough. The last test runs Broken over start times and lengths on a wide
 * and a narrow strip.
 */
#include "core/TimeRuler.h"
#include "core/TimeUnits.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// The strip under the clocks and above the step buttons.
constexpr RulerBox kStrip{30, 480, 820, 84};
// As high, but only as wide as one clock's panel, where the room the labels need, more than
// the minutes, decides how long the pieces are.
constexpr RulerBox kOnePanelStrip{30, 480, 400, 84};
// Less than this between two labels on one row and they read as one; nor may a piece's length
// come closer to the piece's ends.
constexpr int kLeastLabelGap = 4;
// The start, three o'clocks and the end.
constexpr size_t kMostTicks = 5;

// IPAPGothic at 14 pixels, rounded up: digits 0.63 em, the space 0.27 em, kana, kanji and the
// ellipsis 1 em. The window measures with its real font; the layout must work with any.
constexpr int kNarrowTenths = 7;
constexpr int kWideTenths = 10;
constexpr int kTenthsPerEm = 10;

// Adds up tenths of an em and converts them to pixels. At 14 pixels, 9時10分 has three digits and
// two kanji: 3 * 7 + 2 * 10 = 41 tenths, or 57.4 pixels, returned as 58.
int EstimatedWidth(std::string_view utf8) {
    int tenths = 0;
    for (const char c : utf8) {
        if (c == ' ' || (c >= '0' && c <= '9')) {
            tenths += kNarrowTenths;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // Counts a character once, at its first byte. UTF-8 continuation bytes have 10 as
            // their top two bits and add nothing, so the three bytes of 時 make one em and not
            // three.
            tenths += kWideTenths;
        }
    }
    // Adding one less than the divisor rounds up, so the estimate never falls below the sum of the
    // parts.
    return (tenths * kRulerFontPixels + kTenthsPerEm - 1) / kTenthsPerEm;
}

QString Text(const RulerLabel& label) {
    return QString::fromStdString(label.text);
}

// Boxes on different rows may touch, since a bottom edge equal to the other's top counts as apart.
// Side by side they need the gap: a box from 30 to 88 allows the next to start at 92 but not at
// 91.
bool Apart(const RulerBox& a, const RulerBox& b) {
    const bool otherRows = a.top + a.height <= b.top || b.top + b.height <= a.top;
    return otherRows || a.left + a.width + kLeastLabelGap <= b.left ||
           b.left + b.width + kLeastLabelGap <= a.left;
}

// Edges may coincide with the outer box, which the first and last tick labels rely on, as they
// reach the strip's ends.
bool Inside(const RulerBox& box, const RulerBox& outer) {
    return box.left >= outer.left && box.top >= outer.top &&
           box.left + box.width <= outer.left + outer.width &&
           box.top + box.height <= outer.top + outer.height;
}

// Twice the box's centre, so that odd widths need no rounding.
int DoubleCentre(const RulerBox& box) {
    return 2 * box.left + box.width;
}

// Describes a layout in failure messages.
QByteArray Case(int hour, int minute, int total) {
    return QStringLiteral("%1:%2 + %3 min").arg(hour).arg(minute).arg(total).toUtf8();
}

// Every property a readable ruler has, whatever the times; returns the first one broken.
QString Broken(const RulerLayout& layout, int totalMinutes, const RulerBox& strip) {
    const auto& ticks = layout.ticks;
    const auto& pieces = layout.pieces;
    // Has to come first: front() and back() below need at least one tick, and the loop over pieces
    // reads ticks[i + 1], which exists only if there is one tick more than pieces.
    if (ticks.empty() || ticks.size() > kMostTicks || pieces.size() + 1 != ticks.size()) {
        return QStringLiteral("%1 ticks, %2 pieces").arg(ticks.size()).arg(pieces.size());
    }
    // With a total of 0 the single tick is both front and back, and both conditions ask for minute
    // 0.
    if (ticks.front().minutesFromStart != 0 || ticks.back().minutesFromStart != totalMinutes) {
        return QStringLiteral("ticks do not run from start to end");
    }
    if (layout.lineX1 != ticks.front().x || layout.lineX2 != ticks.back().x) {
        return QStringLiteral("line does not run from the first tick to the last");
    }
    if (!(layout.tickTop < layout.lineY && layout.lineY < layout.tickBottom)) {
        return QStringLiteral("line outside the ticks");
    }
    // Both position and minutes must strictly rise, so two ticks never share a place. Together
    // with the check on each piece below, this means a piece lasts at least one minute, which
    // marker() needs when it divides by the minutes.
    for (size_t i = 0; i + 1 < ticks.size(); ++i) {
        if (ticks[i + 1].x <= ticks[i].x ||
            ticks[i + 1].minutesFromStart <= ticks[i].minutesFromStart) {
            return QStringLiteral("tick %1 not right of tick %2").arg(i + 1).arg(i);
        }
    }
    int mergedPieces = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const RulerPiece& piece = pieces[i];
        if (piece.x1 != ticks[i].x || piece.x2 != ticks[i + 1].x ||
            piece.minutes != ticks[i + 1].minutesFromStart - ticks[i].minutesFromStart) {
            return QStringLiteral("piece %1 does not join its ticks").arg(i);
        }
        const RulerBox& box = piece.label.box;
        // Centres are compared doubled, so a difference of 1 is half a pixel. For a piece from 100
        // to 201, a box 60 wide at 120 gives 300 against 301 and passes, with its ends at 120 and
        // 180 well within 104 and 197.
        if (box.left < piece.x1 + kLeastLabelGap ||
            box.left + box.width > piece.x2 - kLeastLabelGap ||
            std::abs(DoubleCentre(box) - (piece.x1 + piece.x2)) > 1) {
            return QStringLiteral("piece %1's length not centred clear of its ends").arg(i);
        }
        // A bool adds as 0 or 1, so this counts the merged pieces.
        mergedPieces += piece.merged;
    }
    if (mergedPieces > 1) {
        return QStringLiteral("%1 merged pieces").arg(mergedPieces);
    }
    // Roughly in proportion: more minutes are never drawn shorter, but for a pixel of rounding.
    for (const RulerPiece& a : pieces) {
        for (const RulerPiece& b : pieces) {
            // Going through all ordered pairs covers both directions, and merged pieces count with
            // their full minutes. If 10 minutes take 100 pixels, 15 minutes may take 99 but not
            // 98.
            if (a.minutes > b.minutes && a.x2 - a.x1 + 1 < b.x2 - b.x1) {
                return QStringLiteral("%1 minutes drawn shorter than %2")
                    .arg(a.minutes)
                    .arg(b.minutes);
            }
        }
    }

    // Gathers every label in one list so that the checks below can compare any two, whatever they
    // belong to. The pointers refer into the caller's layout, which outlives the list.
    std::vector<const RulerLabel*> labels{&layout.total};
    for (const RulerTick& tick : ticks) {
        if (std::abs(DoubleCentre(tick.label.box) - 2 * tick.x) > 1) {
            return QStringLiteral("%1 not centred on its tick").arg(Text(tick.label));
        }
        labels.push_back(&tick.label);
    }
    for (const RulerPiece& piece : pieces) {
        labels.push_back(&piece.label);
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        const RulerLabel& label = *labels[i];
        const RulerBox& box = label.box;
        if (!Inside(box, strip)) {
            return QStringLiteral("%1 outside the strip").arg(Text(label));
        }
        // Measures with EstimatedWidth, so a layout made with a narrower measure can fail here
        // even if its boxes fit that measure.
        if (box.width < EstimatedWidth(label.text) || box.height < kRulerFontPixels) {
            return QStringLiteral("%1's box smaller than its text").arg(Text(label));
        }
        // The ticks' bottom row counts as part of them, while a box ends just before top + height.
        // A label may therefore end exactly at tickTop but has to start below tickBottom.
        if (box.top <= layout.tickBottom && layout.tickTop < box.top + box.height) {
            return QStringLiteral("%1 reaches into the ticks").arg(Text(label));
        }
        // Looking only at earlier labels compares each pair once and never a label with itself.
        for (size_t j = 0; j < i; ++j) {
            if (!Apart(box, labels[j]->box)) {
                return QStringLiteral("%1 too close to %2").arg(Text(label), Text(*labels[j]));
            }
        }
    }
    return {};
}

}  // namespace

// Lets everyLayoutReadable_data use a strip as a column. The macro has to stand in the global
// namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(RulerBox)

class TimeRulerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Labels are as wide as the width they are given says, centred where they were.
    void labelsTakeTheWidthTheyAreGiven_data() {
        QTest::addColumn<int>("pixelsPerByte");
        QTest::newRow("narrow") << 1;
        QTest::newRow("wide") << 3;
    }

    void labelsTakeTheWidthTheyAreGiven() {
        QFETCH(int, pixelsPerByte);
        // Measures bytes and not characters, unlike any real font: 10時 has 5 bytes and comes out 5
        // or 15 pixels wide. Boxes that match it must have used the function passed in.
        const auto width = [pixelsPerByte](std::string_view text) {
            return pixelsPerByte * static_cast<int>(text.size());
        };
        const RulerLayout layout = LayoutTimeRuler(9, 50, 15, kStrip, width);
        QCOMPARE(layout.total.box.width, width(layout.total.text));
        for (const RulerTick& tick : layout.ticks) {
            QCOMPARE(tick.label.box.width, width(tick.label.text));
            QVERIFY(std::abs(DoubleCentre(tick.label.box) - 2 * tick.x) <= 1);
        }
    }

    void layout_data() {
        QTest::addColumn<int>("startHour");
        QTest::addColumn<int>("startMinute");
        QTest::addColumn<int>("totalMinutes");
        QTest::addColumn<QStringList>("tickTexts");
        QTest::addColumn<QList<int>>("tickMinutes");
        QTest::addColumn<QStringList>("pieceTexts");
        // An index into pieceTexts, because at most one piece of a ruler is merged.
        QTest::addColumn<int>("mergedPiece");  // -1 for none
        QTest::addColumn<QString>("total");

        QTest::newRow("within one hour")
            << 9 << 10 << 30 << QStringList{"9時10分", "9時40分"} << QList<int>{0, 30}
            << QStringList{"30分"} << -1 << "ぜんぶで 30分";
        QTest::newRow("across one o'clock")
            << 9 << 50 << 15 << QStringList{"9時50分", "10時", "10時5分"} << QList<int>{0, 10, 15}
            << QStringList{"10分", "5分"} << -1 << "ぜんぶで 15分";
        // The three o'clocks and both ends make five ticks, the most that Broken accepts.
        QTest::newRow("three o'clocks between, all drawn")
            << 8 << 30 << 165 << QStringList{"8時30分", "9時", "10時", "11時", "11時15分"}
            << QList<int>{0, 30, 90, 150, 165} << QStringList{"30分", "1時間", "1時間", "15分"}
            << -1 << "ぜんぶで 2時間45分";
        // Ends that are o'clocks themselves do not count as between, so the three are 10, 11 and
        // 12 and nothing is merged. Hours are written as on the dial: 12 reads 0時 and 13 reads 1時.
        QTest::newRow("three o'clocks between whole hours, past twelve")
            << 9 << 0 << 240 << QStringList{"9時", "10時", "11時", "0時", "1時"}
            << QList<int>{0, 60, 120, 180, 240} << QStringList{"1時間", "1時間", "1時間", "1時間"}
            << -1 << "ぜんぶで 4時間";
        // The span from 9:40 to 13:20 passes 10, 11, 12 and 13 o'clock. Only the first and last of
        // them keep a tick, at minutes 20 and 200, and the 180 minutes between become one piece of
        // 3 hours.
        QTest::newRow("four o'clocks between, the middle hours merged")
            << 9 << 40 << 220 << QStringList{"9時40分", "10時", "1時", "1時20分"}
            << QList<int>{0, 20, 200, 220} << QStringList{"20分", "… 3時間 …", "20分"} << 1
            << "ぜんぶで 3時間40分";
        QTest::newRow("crossing twelve")
            << 11 << 50 << 20 << QStringList{"11時50分", "0時", "0時10分"} << QList<int>{0, 10, 20}
            << QStringList{"10分", "10分"} << -1 << "ぜんぶで 20分";
        // No time passes, so there is one tick, no pieces and no line to speak of, but the total
        // is still written.
        QTest::newRow("start equals end") << 4 << 25 << 0 << QStringList{"4時25分"} << QList<int>{0}
                                          << QStringList{} << -1 << "ぜんぶで 0分";
        QTest::newRow("start on an o'clock")
            << 9 << 0 << 75 << QStringList{"9時", "10時", "10時15分"} << QList<int>{0, 60, 75}
            << QStringList{"1時間", "15分"} << -1 << "ぜんぶで 1時間15分";
        QTest::newRow("end on an o'clock")
            << 9 << 45 << 75 << QStringList{"9時45分", "10時", "11時"} << QList<int>{0, 15, 75}
            << QStringList{"15分", "1時間"} << -1 << "ぜんぶで 1時間15分";
        QTest::newRow("one whole hour, o'clock to o'clock")
            << 9 << 0 << 60 << QStringList{"9時", "10時"} << QList<int>{0, 60}
            << QStringList{"1時間"} << -1 << "ぜんぶで 1時間";
        // The first o'clock is 50 minutes in and the last 710, so the merged piece covers 660
        // minutes, or 11 hours.
        QTest::newRow("715 minutes, to five to the same hour on the next turn")
            << 3 << 10 << 715 << QStringList{"3時10分", "4時", "3時", "3時5分"}
            << QList<int>{0, 50, 710, 715} << QStringList{"50分", "… 11時間 …", "5分"} << 1
            << "ぜんぶで 11時間55分";
        // The end at 12 o'clock is the end tick and not one of the o'clocks between. Merging
        // therefore stops at 11, after 10 hours, and the last hour stays a piece of its own.
        QTest::newRow("719 minutes, from just after twelve to twelve")
            << 0 << 1 << 719 << QStringList{"0時1分", "1時", "11時", "0時"}
            << QList<int>{0, 59, 659, 719} << QStringList{"59分", "… 10時間 …", "1時間"} << 1
            << "ぜんぶで 11時間59分";
        QTest::newRow("one-minute pieces at both ends")
            << 9 << 59 << 2 << QStringList{"9時59分", "10時", "10時1分"} << QList<int>{0, 1, 2}
            << QStringList{"1分", "1分"} << -1 << "ぜんぶで 2分";
        QTest::newRow("start hour on the dial's next turn")
            << 14 << 30 << 45 << QStringList{"2時30分", "3時", "3時15分"} << QList<int>{0, 30, 45}
            << QStringList{"30分", "15分"} << -1 << "ぜんぶで 45分";
    }
    void layout() {
        QFETCH(int, startHour);
        QFETCH(int, startMinute);
        QFETCH(int, totalMinutes);
        QFETCH(QStringList, tickTexts);
        QFETCH(QList<int>, tickMinutes);
        QFETCH(QStringList, pieceTexts);
        QFETCH(int, mergedPiece);
        QFETCH(QString, total);

        const RulerLayout layout =
            LayoutTimeRuler(startHour, startMinute, totalMinutes, kStrip, EstimatedWidth);

        QStringList ticks;
        QList<int> minutes;
        for (const RulerTick& tick : layout.ticks) {
            ticks << Text(tick.label);
            minutes << tick.minutesFromStart;
        }
        QCOMPARE(ticks, tickTexts);
        QCOMPARE(minutes, tickMinutes);
        QStringList pieces;
        QList<bool> merged;
        for (const RulerPiece& piece : layout.pieces) {
            pieces << Text(piece.label);
            merged << piece.merged;
        }
        QCOMPARE(pieces, pieceTexts);
        // Starts with no piece merged; -1 leaves it so, and any other value has to be a valid
        // index into pieceTexts.
        QList<bool> expectedMerged(pieceTexts.size(), false);
        if (mergedPiece >= 0) {
            expectedMerged[mergedPiece] = true;
        }
        QCOMPARE(merged, expectedMerged);
        QCOMPARE(Text(layout.total), total);
        // The comparisons above cover only texts, minutes and merging, so the positions are
        // checked here.
        QCOMPARE(Broken(layout, totalMinutes, kStrip), QString());
    }

    // A ruler with any length starts and ends at the strip's edges; a lone tick stands in the
    // middle.
    void lineEnds_data() {
        QTest::addColumn<int>("totalMinutes");
        QTest::newRow("one minute") << 1;
        QTest::newRow("merged hours") << 600;
        QTest::newRow("nothing") << 0;
    }
    void lineEnds() {
        QFETCH(int, totalMinutes);
        const RulerLayout layout = LayoutTimeRuler(9, 59, totalMinutes, kStrip, EstimatedWidth);
        const RulerBox& first = layout.ticks.front().label.box;
        const RulerBox& last = layout.ticks.back().label.box;
        const int stripRight = kStrip.left + kStrip.width;
        // In the lone case the doubled middle is 2 * 30 + 820 = 880, so the line stands at 440.
        // Otherwise it is the outer labels that touch the strip's edges, at 30 and 850, and the
        // line's ends lie further in, under the middle of those labels.
        if (totalMinutes == 0) {
            QCOMPARE(2 * layout.lineX1, 2 * kStrip.left + kStrip.width);
        } else {
            QCOMPARE(first.left, kStrip.left);
            QCOMPARE(last.left + last.width, stripRight);
        }
        // The total sits under the middle of the line.
        QVERIFY(std::abs(DoubleCentre(layout.total.box) - (layout.lineX1 + layout.lineX2)) <= 1);
    }

    // Where every label has room anyway, the pieces are as long as their minutes, to a pixel.
    void proportions_data() {
        QTest::addColumn<int>("startHour");
        QTest::addColumn<int>("startMinute");
        QTest::addColumn<int>("totalMinutes");

        QTest::newRow("10 and 5 minutes") << 9 << 50 << 15;
        QTest::newRow("30 minutes, two hours and 15 minutes") << 8 << 30 << 165;
        QTest::newRow("one minute either side of an o'clock") << 9 << 59 << 2;
        QTest::newRow("20 minutes, three merged hours and 20 minutes") << 9 << 40 << 220;
    }
    void proportions() {
        QFETCH(int, startHour);
        QFETCH(int, startMinute);
        QFETCH(int, totalMinutes);
        const RulerLayout layout =
            LayoutTimeRuler(startHour, startMinute, totalMinutes, kStrip, EstimatedWidth);

        for (const RulerPiece& a : layout.pieces) {
            for (const RulerPiece& b : layout.pieces) {
                // a's width / a's minutes against b's, each width a pixel from exact.
                const int skew = (a.x2 - a.x1) * b.minutes - (b.x2 - b.x1) * a.minutes;
                // Multiplying crosswise avoids division. If each width is within a pixel of exact,
                // the two errors add up to at most a.minutes + b.minutes. For 10 and 5 minutes at
                // 201 and 100 pixels the skew is 201 * 5 - 100 * 10 = 5, within the 15 allowed.
                QVERIFY2(std::abs(skew) <= a.minutes + b.minutes,
                         qPrintable(QStringLiteral("%1 minutes over %2 px, %3 over %4 px")
                                        .arg(a.minutes)
                                        .arg(a.x2 - a.x1)
                                        .arg(b.minutes)
                                        .arg(b.x2 - b.x1)));
            }
        }
    }

    void marker_data() {
        QTest::addColumn<int>("startHour");
        QTest::addColumn<int>("startMinute");
        QTest::addColumn<int>("totalMinutes");

        QTest::newRow("within one hour") << 9 << 10 << 30;
        QTest::newRow("across one o'clock") << 9 << 50 << 15;
        QTest::newRow("one-minute pieces at both ends") << 9 << 59 << 2;
        QTest::newRow("three o'clocks between") << 8 << 30 << 165;
        QTest::newRow("merged hours") << 3 << 10 << 715;
        QTest::newRow("start equals end") << 4 << 25 << 0;
    }
    void marker() {
        QFETCH(int, startHour);
        QFETCH(int, startMinute);
        QFETCH(int, totalMinutes);
        const RulerLayout layout =
            LayoutTimeRuler(startHour, startMinute, totalMinutes, kStrip, EstimatedWidth);

        // On a tick the marker has to match exactly, with no pixel of tolerance, or it would stand
        // beside the line it points to.
        for (const RulerTick& tick : layout.ticks) {
            QCOMPARE(RulerMarkerX(layout, tick.minutesFromStart), tick.x);
        }
        // Minutes before the start or after the end are held at the line's ends. When start equals
        // end, both are the lone tick's place.
        QCOMPARE(RulerMarkerX(layout, -1), layout.lineX1);
        QCOMPARE(RulerMarkerX(layout, totalMinutes + 1), layout.lineX2);

        // Within a piece every minute moves the marker by the piece's width per minute, give
        // or take the rounding to whole pixels.
        for (size_t i = 0; i < layout.pieces.size(); ++i) {
            const RulerPiece& piece = layout.pieces[i];
            const int width = piece.x2 - piece.x1;
            // The smallest and largest whole-pixel steps are the width per minute rounded down and
            // up. A piece of 100 pixels and 15 minutes allows steps of 6 or 7. A layout without
            // pieces never reaches this division.
            const int fewest = width / piece.minutes;
            const int most = (width + piece.minutes - 1) / piece.minutes;
            const int from = layout.ticks[i].minutesFromStart;
            // Includes the step onto the next tick, so a jump at the joint between two pieces
            // would show as well.
            for (int m = from + 1; m <= from + piece.minutes; ++m) {
                const int step = RulerMarkerX(layout, m) - RulerMarkerX(layout, m - 1);
                QVERIFY2(step >= fewest && step <= most,
                         qPrintable(QStringLiteral("minute %1 moves %2").arg(m).arg(step)));
            }
        }
    }

    // Every start time of each hour with every length up to the dial's full turn.
    void everyLayoutReadable_data() {
        QTest::addColumn<RulerBox>("strip");
        QTest::addColumn<int>("startHour");
        // One row for each hour and strip, so that a failure names both and a single hour can be
        // run alone.
        for (int hour = 0; hour < kMinutesPerTurn / kMinutesPerHour; ++hour) {
            QTest::addRow("under both clocks, from %d o'clock", hour) << kStrip << hour;
            QTest::addRow("under one clock, from %d o'clock", hour) << kOnePanelStrip << hour;
        }
    }
    void everyLayoutReadable() {
        QFETCH(RulerBox, strip);
        QFETCH(int, startHour);
        for (int minute = 0; minute < kMinutesPerHour; ++minute) {
            // Stops one minute short of a full turn, and starts at 0 to include the lone tick.
            for (int total = 0; total < kMinutesPerTurn; ++total) {
                const QString broken = Broken(
                    LayoutTimeRuler(startHour, minute, total, strip, EstimatedWidth), total, strip);
                if (!broken.isEmpty()) {
                    // QFAIL leaves the slot, so a row reports just its first unreadable layout,
                    // with the start and length that reproduce it. The message is built only on
                    // failure, which matters in a loop this long.
                    QFAIL(Case(startHour, minute, total) + ": " + broken.toUtf8());
                }
            }
        }
    }
};

// Creates a core application without a GUI, which is enough because text is measured by arithmetic
// and not with a font.
QTEST_GUILESS_MAIN(TimeRulerTest)
#include "tst_time_ruler.moc"
