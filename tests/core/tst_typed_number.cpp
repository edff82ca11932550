/*
 * Checks how typed text becomes a number: ParseTypedNumber for the whole unsigned 32-bit range,
 * and ParseTypedNumberBetween for a range the caller gives. The tables pair each text with the
 * value wanted, or with kRefused, which the slots turn into an empty optional before comparing.
 * The QString columns are converted to UTF-8 on the way in; bytes that are not valid UTF-8 are
 * tested on their own, outside the tables.
 */
#include "core/TypedNumber.h"

#include <QObject>
#include <QTest>

#include <cstdint>
#include <optional>

namespace {

// -1 in a row's column: the text is no number at all.
constexpr qint64 kRefused = -1;

// Values travel as qint64 because the column must hold both -1 and 4294967295, which no 32-bit
// type does. Once the mark is ruled out, the cast to 32 bits loses nothing for the rows here.
std::optional<std::uint32_t> Expected(qint64 value) {
    return value == kRefused ? std::nullopt : std::optional(static_cast<std::uint32_t>(value));
}

}  // namespace

class TypedNumberTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What a grown-up's answer, a level and a sheet's number are read as, however they are
    // typed.
    void readsTypedNumbers_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("value");

        QTest::newRow("ASCII digits") << QStringLiteral("1776") << qint64{1776};
        QTest::newRow("zero") << QStringLiteral("0") << qint64{0};
        QTest::newRow("leading zeros") << QStringLiteral("007") << qint64{7};
        QTest::newRow("full-width digits") << QStringLiteral("１７７６") << qint64{1776};
        QTest::newRow("a full-width level") << QStringLiteral("３") << qint64{3};
        QTest::newRow("full-width and ASCII mixed") << QStringLiteral("４1") << qint64{41};
        QTest::newRow("spaces around") << QStringLiteral("  41 ") << qint64{41};
        QTest::newRow("ideographic spaces around")
            << QStringLiteral("\u3000４１\u3000") << qint64{41};
        QTest::newRow("a no-break space after") << QStringLiteral("41\u00A0") << qint64{41};
        QTest::newRow("the largest number") << QStringLiteral("4294967295") << qint64{4294967295};
        QTest::newRow("the largest in full width")
            << QStringLiteral("４２９４９６７２９５") << qint64{4294967295};

        QTest::newRow("empty") << QString() << kRefused;
        QTest::newRow("spaces only") << QStringLiteral(" \u3000 ") << kRefused;
        // Spaces are passed over at the ends only; between digits they make the text no number,
        // instead of joining 4 and 1 into 41.
        QTest::newRow("a space between digits") << QStringLiteral("4 1") << kRefused;
        QTest::newRow("an ideographic space between digits")
            << QStringLiteral("４\u3000１") << kRefused;
        QTest::newRow("a minus sign") << QStringLiteral("-1") << kRefused;
        QTest::newRow("a plus sign") << QStringLiteral("+3") << kRefused;
        QTest::newRow("a full-width minus sign") << QStringLiteral("－１") << kRefused;
        QTest::newRow("a letter after the digits") << QStringLiteral("12a") << kRefused;
        QTest::newRow("a decimal point") << QStringLiteral("3.5") << kRefused;
        QTest::newRow("a word") << QStringLiteral("three") << kRefused;
        QTest::newRow("kanji numerals") << QStringLiteral("三") << kRefused;
        // U+0663 is a digit three to Unicode, yet it is refused: a general test for Unicode digits
        // in the parser would let it through.
        QTest::newRow("another script's digits") << QStringLiteral("\u0663") << kRefused;
        QTest::newRow("a tab before") << QStringLiteral("\t3") << kRefused;
        QTest::newRow("one past 32 bits") << QStringLiteral("4294967296") << kRefused;
        QTest::newRow("far past 32 bits") << QStringLiteral("99999999999999999999") << kRefused;
    }

    void readsTypedNumbers() {
        QFETCH(QString, typed);
        QFETCH(qint64, value);
        QCOMPARE(ParseTypedNumber(typed.toStdString()), Expected(value));
    }

    void refusesBytesThatAreNotUtf8() {
        // The byte 0xFF occurs nowhere in UTF-8, so the valid digit before it must not be returned
        // as 4.
        QCOMPARE(ParseTypedNumber("4\xFF"), std::nullopt);
        QCOMPARE(ParseTypedNumber("\xEF\xBC"), std::nullopt);  // a full-width digit cut short
    }

    void keepsTheRangeAsked_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("value");

        QTest::newRow("the least") << QStringLiteral("1") << qint64{1};
        QTest::newRow("the most, full-width") << QStringLiteral("８") << qint64{8};
        QTest::newRow("below") << QStringLiteral("0") << kRefused;
        QTest::newRow("above") << QStringLiteral("９") << kRefused;
        // The number fits in 32 unsigned bits but not in an int, and has to come out empty like
        // any other value above 8.
        QTest::newRow("far above, past what an int holds")
            << QStringLiteral("4294967295") << kRefused;
        QTest::newRow("no number") << QStringLiteral("x") << kRefused;
    }

    void keepsTheRangeAsked() {
        QFETCH(QString, typed);
        QFETCH(qint64, value);
        const std::optional<int> read = ParseTypedNumberBetween(typed.toStdString(), 1, 8);
        // Both sides are widened to an optional of qint64, so that they have one type to compare
        // and an empty result matches kRefused.
        QCOMPARE(read ? std::optional<qint64>(*read) : std::nullopt,
                 value == kRefused ? std::nullopt : std::optional<qint64>(value));
    }
};

QTEST_GUILESS_MAIN(TypedNumberTest)
#include "tst_typed_number.moc"
