/*
 * Lays out a day ruler for chosen start times and lengths, using an estimated text width in place
 * of a real font, and checks the geometry and wording that come back. Exact rows pin down known
 * days piece by piece, a second test checks the minute-to-pixel scale, and a third sweeps many
 * starts and lengths. The first and third hand each layout to one shared checker, which returns an
 * empty string when all is well and otherwise a message about the first broken rule. Qt Test runs
 * each function ending in _data first, then the test of the same name once per row.
 */
#include "core/DayRuler.h"
#include "core/DayTime.h"
#include "core/TimeText.h"
#include "core/TimeUnits.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <string_view>
#include <vector>

namespace {

// The strip under the clocks and above the step buttons.
constexpr RulerBox kStrip{30, 480, 820, 84};
// As high, but only as wide as one clock's panel: too short a day for an hour's label each.
constexpr RulerBox kOnePanelStrip{30, 480, 400, 84};
// A worksheet cell's strip: room for a row of hour labels, but not above an arrow half as long.
constexpr RulerBox kSheetStrip{30, 480, 600, 84};
// Less than this between two labels on one row and they read as one.
constexpr int kLeastLabelGap = 4;

// IPAPGothic at 14 pixels, rounded up: digits 0.63 em, the space 0.27 em, kana and kanji 1 em.
// The window measures with its real font; the layout must work with any.
int EstimatedWidth(std::string_view utf8) {
    int tenths = 0;
    for (const char c : utf8) {
        // An ASCII digit or space counts 0.7 em, a little over the digits' real width, so a box
        // sized by this estimate is not too narrow for them.
        if (c == ' ' || (c >= '0' && c <= '9')) {
            // For example "35分" is 7 + 7 + 10 = 24 tenths, which at 14 pixels is 33.6 and becomes
            // 34.
            tenths += 7;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte
            // kanji adds one em at its lead byte and not three.
            tenths += 10;
        }
    }
    // Adding 9 before dividing by 10 rounds up; rounding down could let a label pass in a box a
    // fraction of a pixel too narrow.
    return (tenths * kRulerFontPixels + 9) / 10;
}

QString Text(const RulerLabel& label) {
    return QString::fromStdString(label.text);
}

// Boxes on different rows may touch, as the gap matters only side by side. On one row a box from
// 100 to 128 needs its neighbour to start at 132 or later. Either box may be the left one, so
// callers need not sort them.
bool Apart(const RulerBox& a, const RulerBox& b) {
    const bool otherRows = a.top + a.height <= b.top || b.top + b.height <= a.top;
    return otherRows || a.left + a.width + kLeastLabelGap <= b.left ||
           b.left + b.width + kLeastLabelGap <= a.left;
}

// Edges may coincide: a box that exactly fills the outer one is inside.
bool Inside(const RulerBox& box, const RulerBox& outer) {
    return box.left >= outer.left && box.top >= outer.top &&
           box.left + box.width <= outer.left + outer.width &&
           box.top + box.height <= outer.top + outer.height;
}

QStringList PieceTexts(const DayRulerLayout& layout) {
    QStringList texts;
    for (const RulerPiece& piece : layout.pieces) {
        texts << Text(piece.label);
    }
    return texts;
}

// Every property a readable day ruler has, whatever the times; returns the first one broken.
QString Broken(const DayRulerLayout& layout, int start, int elapsed, const RulerBox& strip) {
    const int first = layout.firstMinuteOfDay;
    // Minutes in the layout count from the first minute of the day shown, not from midnight. For
    // 1420 + 40 with a day from 720, startMinute is 700: the end, 740, fits in the day, and 720 +
    // 700 gives back 1420. The wrap in MinuteOfDay matters for starts past midnight in a day that
    // begins at 正午.
    if (layout.startMinute < 0 || layout.startMinute + elapsed > kMinutesPerDay ||
        MinuteOfDay(first + layout.startMinute) != start) {
        return QStringLiteral("the day shown from minute %1 misses the time").arg(first);
    }
    if (layout.startX < layout.lineX1 || layout.endX > layout.lineX2 ||
        layout.endX < layout.startX) {
        return QStringLiteral("the arrow leaves the band");
    }
    // The pieces join from the start to the end, none across 正午 or midnight, and only merged
    // ones across an o'clock.
    int at = layout.startMinute;
    // The walk keeps two positions in step, minutes in at and pixels in x, so a gap or overlap
    // between pieces shows up in either one.
    int x = layout.startX;
    for (const RulerPiece& piece : layout.pieces) {
        // A piece may be zero pixels wide, since a minute can be less than a pixel, but it must
        // stand for at least one minute.
        if (piece.x1 != x || piece.x2 < piece.x1 || piece.minutes <= 0) {
            return QStringLiteral("piece %1 does not join the one before").arg(Text(piece.label));
        }
        // Looks only at minutes strictly inside the piece, so one that starts or ends on the hour
        // or at 正午 passes. A piece from 11:00 to 12:00 is tested at 11:01 to 11:59.
        for (int minute = at + 1; minute < at + piece.minutes; ++minute) {
            if ((first + minute) % kMinutesPerTurn == 0) {
                return QStringLiteral("piece %1 crosses a half").arg(Text(piece.label));
            }
            // This counts from the day's first minute without adding it, which matches the clock's
            // o'clocks as long as the day shown begins on one, as 0, 360 and 720 do.
            if (!piece.merged && minute % kMinutesPerHour == 0) {
                return QStringLiteral("piece %1 crosses an o'clock").arg(Text(piece.label));
            }
        }
        at += piece.minutes;
        x = piece.x2;
    }
    // With no pieces there is no last x to compare, and the minute test then holds only for an
    // elapsed time of zero.
    if (at != layout.startMinute + elapsed || (!layout.pieces.empty() && x != layout.endX)) {
        return QStringLiteral("the pieces do not reach the end");
    }
    // No elapsed time means no total text. A null QString compares equal to an empty one, so the
    // layout's empty label matches.
    const QString total =
        elapsed == 0 ? QString()
                     : QStringLiteral("ぜんぶで ") +
                           QString::fromStdString(DurationText(SplitMinutes(elapsed).hours,
                                                               SplitMinutes(elapsed).minutes));
    if (Text(layout.total) != total) {
        return QStringLiteral("total %1").arg(Text(layout.total));
    }
    // Labels may sit on different rows, where the overlap test below would not notice two of them
    // swapped, so their left edges must strictly increase in the order of the pieces.
    for (size_t i = 0; i + 1 < layout.pieces.size(); ++i) {
        if (layout.pieces[i + 1].label.box.left <= layout.pieces[i].label.box.left) {
            return QStringLiteral("lengths out of order");
        }
    }

    // Pointers into the layout, which stays unchanged for the whole call. Gathering every kind of
    // label in one list lets each be tested against all the others, whatever it belongs to.
    std::vector<const RulerLabel*> labels;
    // Without elapsed time the total has no text, so its box is held to no rule.
    if (elapsed > 0) {
        labels.push_back(&layout.total);
    }
    for (const RulerPiece& piece : layout.pieces) {
        labels.push_back(&piece.label);
    }
    for (const RulerLabel& label : layout.hourLabels) {
        labels.push_back(&label);
    }
    // A half may go without its name; it then takes no part in the overlap test, though its box
    // must still lie within its own band.
    for (const DayRulerHalf& half : layout.halves) {
        if (!half.label.text.empty()) {
            labels.push_back(&half.label);
        }
        if (!Inside(half.label.box, half.band)) {
            return QStringLiteral("%1 outside its band").arg(Text(half.label));
        }
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        const RulerBox& box = labels[i]->box;
        if (!Inside(box, strip)) {
            return QStringLiteral("%1 outside the strip").arg(Text(*labels[i]));
        }
        if (box.width < EstimatedWidth(labels[i]->text) || box.height < kRulerFontPixels) {
            return QStringLiteral("%1's box smaller than its text").arg(Text(*labels[i]));
        }
        // Comparing only with earlier labels meets each pair once and never a label with itself.
        for (size_t j = 0; j < i; ++j) {
            if (!Apart(box, labels[j]->box)) {
                return QStringLiteral("%1 too close to %2").arg(Text(*labels[i]), Text(*labels[j]));
            }
        }
    }
    return {};
}

}  // namespace

// Lets a RulerBox travel through QVariant, which the strip column of the test data and QFETCH rely
// on. The macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(RulerBox)

class DayRulerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Values in a row follow the order of the columns declared here. Times are minutes from
    // midnight: 625 is 10:25, and 625 + 170 = 795 is 13:15. The expected pieces add up to the
    // elapsed time, here 35 + 60 + 60 + 15 = 170.
    void layout_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<RulerBox>("strip");
        QTest::addColumn<int>("firstMinute");
        QTest::addColumn<QStringList>("halves");
        QTest::addColumn<QStringList>("turnTexts");
        QTest::addColumn<QStringList>("pieceTexts");
        QTest::addColumn<QList<bool>>("merged");
        QTest::addColumn<QString>("total");

        const QStringList midnightDay{"午前0時", "正午", "午後12時"};
        QTest::newRow("午前10時25分 to 午後1時15分, split at 正午")
            << 625 << 170 << kStrip << 0 << QStringList{"午前", "午後"} << midnightDay
            << QStringList{"35分", "1時間", "1時間", "15分"}
            << QList<bool>{false, false, false, false} << "ぜんぶで 2時間50分";
        QTest::newRow("午前11時 to 午後1時, an hour each side of 正午")
            << 660 << 120 << kStrip << 0 << QStringList{"午前", "午後"} << midnightDay
            << QStringList{"1時間", "1時間"} << QList<bool>{false, false} << "ぜんぶで 2時間";
        QTest::newRow("within the morning")
            << 510 << 45 << kStrip << 0 << QStringList{"午前", "午後"} << midnightDay
            << QStringList{"30分", "15分"} << QList<bool>{false, false} << "ぜんぶで 45分";
        // 1320 + 180 = 1500 runs past 1440, so a day from midnight cannot hold it and the ruler
        // starts at 正午 instead.
        QTest::newRow("午後10時 to 午前1時, the evening and the next morning")
            << 1320 << 180 << kStrip << 720 << QStringList{"午後", "午前"}
            << QStringList{"正午", "午前0時", "正午"} << QStringList{"1時間", "1時間", "1時間"}
            << QList<bool>{false, false, false} << "ぜんぶで 3時間";
        QTest::newRow("午後11時40分 to 午前0時20分, split at midnight")
            << 1420 << 40 << kStrip << 720 << QStringList{"午後", "午前"}
            << QStringList{"正午", "午前0時", "正午"} << QStringList{"20分", "20分"}
            << QList<bool>{false, false} << "ぜんぶで 40分";
        // 1380 + 60 is exactly 1440, which still fits, so the day keeps starting at midnight.
        QTest::newRow("to midnight, the day's own end")
            << 1380 << 60 << kStrip << 0 << QStringList{"午前", "午後"} << midnightDay
            << QStringList{"1時間"} << QList<bool>{false} << "ぜんぶで 1時間";
        QTest::newRow("午前0時1分 for 11時間59分, every hour labelled")
            << 1 << 719 << kStrip << 0 << QStringList{"午前", "午後"} << midnightDay
            << QStringList{"59分",  "1時間", "1時間", "1時間", "1時間", "1時間",
                           "1時間", "1時間", "1時間", "1時間", "1時間", "1時間"}
            << QList<bool>(12, false) << "ぜんぶで 11時間59分";
        QTest::newRow("the same under one clock, the whole hours merged")
            << 1 << 719 << kOnePanelStrip << 0 << QStringList{"午前", "午後"} << midnightDay
            << QStringList{"59分", "11時間"} << QList<bool>{false, true} << "ぜんぶで 11時間59分";
        // 990 + 682 = 1672 passes midnight. The pieces are 30 minutes to 17:00, 7 hours to
        // midnight, 3 hours to 3:00 and 52 minutes, 682 in all; the merged hours still break at
        // midnight.
        QTest::newRow("labels twice as wide as the arrow, the whole hours merged")
            << 990 << 682 << kSheetStrip << 720 << QStringList{"午後", "午前"}
            << QStringList{"正午", "午前0時", "正午"}
            << QStringList{"30分", "7時間", "3時間", "52分"}
            << QList<bool>{false, true, true, false} << "ぜんぶで 11時間22分";
        QTest::newRow("whole hours merged on each side of 正午, never across it")
            << 360 << 720 << kOnePanelStrip << 0 << QStringList{"午前", "午後"} << midnightDay
            << QStringList{"6時間", "6時間"} << QList<bool>{true, true} << "ぜんぶで 12時間";
        // 370 + 1200 = 1570 passes midnight, but a day from 正午 would miss the 6:10 start, so the
        // ruler begins at 6:00. That day touches three halves, and its two ends are labelled
        // although neither is 正午 or midnight.
        QTest::newRow("longer than half a day across midnight, from the start's o'clock")
            << 370 << 1200 << kStrip << 360 << QStringList{"午前", "午後", "午前"}
            << QStringList{"午前6時", "正午", "午前0時", "午前6時"}
            << QStringList{"50分", "5時間", "12時間", "2時間", "10分"}
            << QList<bool>{false, true, true, true, false} << "ぜんぶで 20時間";
        // The day and its labels are still laid out; only the pieces and the total are empty.
        QTest::newRow("no time at all") << 420 << 0 << kStrip << 0 << QStringList{"午前", "午後"}
                                        << midnightDay << QStringList{} << QList<bool>{} << "";
    }
    void layout() {
        QFETCH(int, start);
        QFETCH(int, elapsed);
        QFETCH(RulerBox, strip);
        QFETCH(int, firstMinute);
        QFETCH(QStringList, halves);
        QFETCH(QStringList, turnTexts);
        QFETCH(QStringList, pieceTexts);
        QFETCH(QList<bool>, merged);
        QFETCH(QString, total);

        const DayRulerLayout layout = LayoutDayRuler(start, elapsed, strip, EstimatedWidth);
        QCOMPARE(layout.firstMinuteOfDay, firstMinute);
        QStringList halfTexts;
        for (const DayRulerHalf& half : layout.halves) {
            halfTexts << Text(half.label);
            QCOMPARE(Text(half.label), QString::fromUtf8(DayHalfText(half.half)));
        }
        QCOMPARE(halfTexts, halves);
        // 正午 and midnight come first among the times under the band, the o'clocks after.
        QStringList turns;
        // hourLabels and turnXs share an index for these first entries, so each time can be
        // matched to its mark.
        for (int i = 0; i < turnTexts.size(); ++i) {
            turns << Text(layout.hourLabels.at(i));
            // Each of these labels is centred on its mark, even at the ends of the line, and must
            // also stay inside the strip. The line therefore has to begin and end at least half a
            // label in from the strip's edges.
            QCOMPARE(layout.hourLabels.at(i).box.left + layout.hourLabels.at(i).box.width / 2,
                     layout.turnXs.at(i));
        }
        QCOMPARE(turns, turnTexts);
        QCOMPARE(layout.turnXs.front(), layout.lineX1);
        QCOMPARE(layout.turnXs.back(), layout.lineX2);
        QCOMPARE(PieceTexts(layout), pieceTexts);
        QList<bool> mergedPieces;
        for (const RulerPiece& piece : layout.pieces) {
            mergedPieces << piece.merged;
        }
        QCOMPARE(mergedPieces, merged);
        QCOMPARE(Text(layout.total), total);
        // Comes last, so a wrong piece or text is reported as an exact comparison before the
        // general rules are tried.
        QCOMPARE(Broken(layout, start, elapsed, strip), QString());
    }

    // The day is one scale: every hour as long as every other, 正午 in the middle of a day
    // from midnight, and the arrow's ends where their times are.
    void oneScale_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("elapsed");
        QTest::newRow("across 正午") << 625 << 170;
        QTest::newRow("across midnight") << 1420 << 40;
    }
    void oneScale() {
        QFETCH(int, start);
        QFETCH(int, elapsed);
        const DayRulerLayout layout = LayoutDayRuler(start, elapsed, kStrip, EstimatedWidth);
        const int day = layout.lineX2 - layout.lineX1;
        // Doubling the middle mark avoids halving an odd sum; the allowed difference of 1 is half
        // a pixel of rounding.
        QVERIFY(std::abs(2 * layout.turnXs.at(1) - (layout.lineX1 + layout.lineX2)) <= 1);
        for (size_t i = 0; i + 1 < layout.hourXs.size(); ++i) {
            const int hour = layout.hourXs[i + 1] - layout.hourXs[i];
            // Marks sit on whole pixels, so equal hours can differ by one: 700 pixels over 24
            // hours is 29.17 each, giving gaps of 29 or 30.
            QVERIFY(hour == day / kHoursPerDay || hour == day / kHoursPerDay + 1 ||
                    layout.turnXs.at(1) > layout.hourXs[i]);  // 正午 lies between
        }
        for (const int minutes : {0, elapsed / 2, elapsed}) {
            // Multiplies before dividing and adds half the divisor, so the position rounds to the
            // nearest pixel. On a 720-pixel day, minute 625 falls at 312.5 and lands on 313.
            const int expected =
                layout.lineX1 +
                (day * (layout.startMinute + minutes) + kMinutesPerDay / 2) / kMinutesPerDay;
            QCOMPARE(DayRulerX(layout, minutes), expected);
        }
        QCOMPARE(DayRulerX(layout, 0), layout.startX);
        QCOMPARE(DayRulerX(layout, elapsed), layout.endX);
        // A whole day after the start lies beyond the day shown, and the position stops at the end
        // of the line.
        QCOMPARE(DayRulerX(layout, kMinutesPerDay), layout.lineX2);
    }

    // Every start every five minutes, with every length up to half a day, under both clocks and
    // under one; and every start minute of two hours across 正午 and midnight.
    void everyLayoutReadable_data() {
        QTest::addColumn<RulerBox>("strip");
        QTest::addColumn<int>("firstStart");
        QTest::addColumn<int>("lastStart");
        QTest::addColumn<int>("step");
        // The last start is inclusive, but steps of 5 from 0 end at 1435. That is 288 starts, each
        // with 721 lengths from 0 to 720.
        QTest::newRow("under both clocks") << kStrip << 0 << kMinutesPerDay - 1 << 5;
        QTest::newRow("under one clock") << kOnePanelStrip << 0 << kMinutesPerDay - 1 << 5;
        QTest::newRow("every minute of the late morning") << kStrip << 600 << 719 << 1;
        QTest::newRow("every minute of the late evening") << kOnePanelStrip << 1320 << 1439 << 1;
    }
    void everyLayoutReadable() {
        QFETCH(RulerBox, strip);
        QFETCH(int, firstStart);
        QFETCH(int, lastStart);
        QFETCH(int, step);
        for (int start = firstStart; start <= lastStart; start += step) {
            for (int elapsed = 0; elapsed <= kMinutesPerTurn; ++elapsed) {
                const QString broken = Broken(LayoutDayRuler(start, elapsed, strip, EstimatedWidth),
                                              start, elapsed, strip);
                // Reports only on failure, naming the start and length needed to repeat the case,
                // and the first broken layout ends the row.
                if (!broken.isEmpty()) {
                    // The message goes in last, so a percent sign in it could not be taken for a
                    // placeholder by a later arg call.
                    QFAIL(QStringLiteral("%1 + %2 min: %3")
                              .arg(start)
                              .arg(elapsed)
                              .arg(broken)
                              .toUtf8());
                }
            }
        }
    }
};

// Runs without a GUI application, which real font measuring would need; the estimated widths make
// that possible. The moc include after it supplies the meta-object code for a Q_OBJECT class
// defined in a source file.
QTEST_GUILESS_MAIN(DayRulerTest)
#include "tst_day_ruler.moc"
