/*
 * Checks the functions that an attempt's row is made with: the skill a problem practises, the keys
 * stored for skills and verdicts, the words shown to the teacher, the texts for days and times,
 * and UTF-8 decoding. Where a text can be read back, the tests cover both directions and the forms
 * that must be refused. The tests share no state, and the expected texts are written out in the
 * tables, so a changed word or format shows up as a failure.
 */
#include "core/PracticeAttempt.h"
#include "core/RecordKeys.h"
#include "core/UtcTime.h"
#include "core/Utf8.h"
#include "support/PracticeAttempts.h"

#include <QObject>
#include <QSet>
#include <QTest>

#include <cstdint>
#include <optional>
#include <string>

// These enums and std::string are used as table columns, which needs them known to Qt's meta-type
// system.
Q_DECLARE_METATYPE(PracticeKind)
Q_DECLARE_METATYPE(PracticeSkill)
Q_DECLARE_METATYPE(PracticeVerdict)
Q_DECLARE_METATYPE(std::string)

namespace {

// A string_view need not end in a zero byte, so its length is handed over too.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// What one attempt row holds, and the words the record stores and shows for it.
class RecordRowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void skillIsTheProblemsUnknown_data();
    void skillIsTheProblemsUnknown();
    void skillKeysStayAsWritten_data();
    void skillKeysStayAsWritten();
    void verdictKeysStayAsWritten_data();
    void verdictKeysStayAsWritten();
    void unknownKeysReadAsNothing_data();
    void unknownKeysReadAsNothing();
    void teacherWordsTellVerdictsApart();
    void isoUtcText_data();
    void isoUtcText();
    void dayTexts_data();
    void dayTexts();
    void isoUtcTextReadsBack_data();
    void isoUtcTextReadsBack();
    void parseIsoUtcRefuses_data();
    void parseIsoUtcRefuses();
    void utf8_data();
    void utf8();
};

// The unknown travels as an int because TimeQuantity is not among the types declared for the
// tables; the test casts it back. For PracticeKind::Find the unknown decides the skill, while the
// other kinds decide it themselves, whatever field they are answered in.
void RecordRowsTest::skillIsTheProblemsUnknown_data() {
    QTest::addColumn<int>("unknown");
    QTest::addColumn<PracticeKind>("kind");
    QTest::addColumn<PracticeSkill>("skill");
    QTest::newRow("the end to find")
        << int(QuantityEnd) << PracticeKind::Find << PracticeSkill::FindEnd;
    QTest::newRow("the elapsed time to find")
        << int(QuantityElapsed) << PracticeKind::Find << PracticeSkill::FindElapsed;
    QTest::newRow("the start to find")
        << int(QuantityStart) << PracticeKind::Find << PracticeSkill::FindStart;
    // A clock's time is asked for in the start's fields, but reading it is not finding a start.
    QTest::newRow("a clock to read")
        << int(QuantityStart) << PracticeKind::Read << PracticeSkill::ReadClock;
    QTest::newRow("a clock to set")
        << int(QuantityStart) << PracticeKind::Set << PracticeSkill::SetClock;
    // Lengths are answered in the elapsed time's fields, but are not an elapsed time found.
    QTest::newRow("minutes into hours and minutes")
        << int(QuantityElapsed) << PracticeKind::ToHoursAndMinutes
        << PracticeSkill::ToHoursAndMinutes;
    QTest::newRow("hours and minutes into minutes")
        << int(QuantityElapsed) << PracticeKind::ToMinutes << PracticeSkill::ToMinutes;
    QTest::newRow("two lengths added")
        << int(QuantityElapsed) << PracticeKind::AddLengths << PracticeSkill::AddLengths;
    QTest::newRow("which half of the day")
        << int(QuantityStart) << PracticeKind::WhichHalf << PracticeSkill::WhichHalf;
}

void RecordRowsTest::skillIsTheProblemsUnknown() {
    QFETCH(int, unknown);
    QFETCH(PracticeKind, kind);
    QFETCH(PracticeSkill, skill);
    // The times are the same for all rows (3:40 and 50 minutes make 4:30), so a different skill
    // can come only from the unknown or the kind.
    PracticeProblem problem{static_cast<TimeQuantity>(unknown), {3, 40, 4, 30, 0, 50}, kind};
    QCOMPARE(SkillOf(problem), skill);
}

// Files written today are read by later versions: these words never change.
void RecordRowsTest::skillKeysStayAsWritten_data() {
    QTest::addColumn<PracticeSkill>("skill");
    QTest::addColumn<QString>("key");
    QTest::newRow("find the end") << PracticeSkill::FindEnd << "find-end";
    QTest::newRow("find the elapsed time") << PracticeSkill::FindElapsed << "find-elapsed";
    QTest::newRow("find the start") << PracticeSkill::FindStart << "find-start";
    QTest::newRow("read a clock") << PracticeSkill::ReadClock << "read-clock";
    QTest::newRow("set a clock") << PracticeSkill::SetClock << "set-clock";
    QTest::newRow("minutes into hours and minutes")
        << PracticeSkill::ToHoursAndMinutes << "to-hours-and-minutes";
    QTest::newRow("hours and minutes into minutes") << PracticeSkill::ToMinutes << "to-minutes";
    QTest::newRow("two lengths added") << PracticeSkill::AddLengths << "add-lengths";
    QTest::newRow("which half of the day") << PracticeSkill::WhichHalf << "which-half";
}

void RecordRowsTest::skillKeysStayAsWritten() {
    QFETCH(PracticeSkill, skill);
    QFETCH(QString, key);
    // Both directions are needed: a key that is written but not read back would make the program
    // refuse its own files.
    QCOMPARE(FromView(SkillKey(skill)), key);
    // The reader returns an optional, and QCOMPARE wants the same type on both sides.
    QCOMPARE(SkillFromKey(key.toStdString()), std::optional<PracticeSkill>(skill));
}

// The keys are spelled out here and not taken from VerdictKey, so that a changed word fails the
// test. Rows already stored hold the old word and would no longer be read.
void RecordRowsTest::verdictKeysStayAsWritten_data() {
    QTest::addColumn<PracticeVerdict>("verdict");
    QTest::addColumn<QString>("key");
    QTest::newRow("right") << PracticeVerdict::Right << "right";
    QTest::newRow("carry hint") << PracticeVerdict::CarryHint << "carry";
    QTest::newRow("borrow hint") << PracticeVerdict::BorrowHint << "borrow";
    QTest::newRow("hours hint") << PracticeVerdict::HoursHint << "hours";
    QTest::newRow("minutes hint") << PracticeVerdict::MinutesHint << "minutes";
    QTest::newRow("hands hint") << PracticeVerdict::HandsHint << "hands";
    QTest::newRow("elapsed time answered as a time of day hint")
        << PracticeVerdict::ElapsedIsATimeHint << "elapsed-is-a-time";
    QTest::newRow("wrong way hint") << PracticeVerdict::WrongWayHint << "wrong-way";
    QTest::newRow("hands swapped hint") << PracticeVerdict::SwappedHandsHint << "swapped-hands";
    QTest::newRow("number as the minutes hint")
        << PracticeVerdict::NumberAsMinutesHint << "number-as-minutes";
    QTest::newRow("next hour hint") << PracticeVerdict::NextHourHint << "next-hour";
    QTest::newRow("how to read the hands hint") << PracticeVerdict::HowToReadHint << "how-to-read";
    QTest::newRow("halves of the day swapped hint")
        << PracticeVerdict::DayHalfSwappedHint << "day-half-swapped";
    QTest::newRow("clock numbers taken apart hint")
        << PracticeVerdict::ClockNumberDifferenceHint << "clock-number-difference";
    QTest::newRow("an hour as 100 minutes hint")
        << PracticeVerdict::HundredMinutesHint << "hundred-minutes";
    QTest::newRow("lengths added without the carry hint")
        << PracticeVerdict::UncarriedLengthsHint << "uncarried-lengths";
}

void RecordRowsTest::verdictKeysStayAsWritten() {
    QFETCH(PracticeVerdict, verdict);
    QFETCH(QString, key);
    QCOMPARE(FromView(VerdictKey(verdict)), key);
    QCOMPARE(VerdictFromKey(key.toStdString()), std::optional<PracticeVerdict>(verdict));
}

// Keys are matched exactly, without trimming or folding case. The last row is the teacher's
// wording for the carry hint, which is for display and must not work as a key.
void RecordRowsTest::unknownKeysReadAsNothing_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("empty") << "";
    QTest::newRow("another case") << "Right";
    QTest::newRow("a space after") << "carry ";
    QTest::newRow("underscore for hyphen") << "find_end";
    QTest::newRow("a teacher's words") << "60分でくり上げわすれ";
}

// Both lookups get the same key, so a near miss of a skill is also tried as a verdict and the
// other way round.
void RecordRowsTest::unknownKeysReadAsNothing() {
    QFETCH(QString, key);
    QCOMPARE(SkillFromKey(key.toStdString()), std::nullopt);
    QCOMPARE(VerdictFromKey(key.toStdString()), std::nullopt);
}

void RecordRowsTest::teacherWordsTellVerdictsApart() {
    // One text is compared word for word; the loops below check just that the texts exist and
    // differ.
    QCOMPARE(FromView(VerdictTeacherText(PracticeVerdict::CarryHint)),
             QStringLiteral("60分でくり上げわすれ"));
    QSet<QString> verdictWords;
    // The cast from a counter relies on the verdicts being numbered from 0 without gaps.
    for (int v = 0; v < kPracticeVerdictCount; ++v) {
        const QString words = FromView(VerdictTeacherText(static_cast<PracticeVerdict>(v)));
        // Checked one by one so that the failure gives the verdict's number.
        QVERIFY2(!words.isEmpty(), qPrintable(QString::number(v)));
        verdictWords.insert(words);
    }
    // A set drops duplicates, so its size equals the count only when no two verdicts share their
    // words. A teacher could not tell two such verdicts apart.
    QCOMPARE(verdictWords.size(), kPracticeVerdictCount);
    QSet<QString> skillWords;
    for (int s = 0; s < kPracticeSkillCount; ++s) {
        skillWords.insert(FromView(SkillTeacherText(static_cast<PracticeSkill>(s))));
    }
    // An empty text equals QString(), so this one look at the set finds a skill without words.
    QVERIFY(!skillWords.contains(QString()));
    QCOMPARE(skillWords.size(), kPracticeSkillCount);
}

void RecordRowsTest::dayTexts_data() {
    QTest::addColumn<int>("day");  // since 1970-01-01
    QTest::addColumn<QString>("iso");
    QTest::addColumn<QString>("monthDay");
    // The two forms differ in padding: the ISO date writes 01-01 where the chart's text is 1/1.
    QTest::newRow("the epoch") << 0 << "1970-01-01"
                               << "1/1";
    QTest::newRow("a school day") << 20'804 << "2026-12-17"
                                  << "12/17";
    QTest::newRow("a leap day") << 19'782 << "2024-02-29"
                                << "2/29";
    // Days before 1970 are negative, and -1 has to cross both the month and the year backwards.
    QTest::newRow("the day before the epoch") << -1 << "1969-12-31"
                                              << "12/31";
}

// A day as files keep it and as the teacher's chart names it.
void RecordRowsTest::dayTexts() {
    QFETCH(int, day);
    QFETCH(QString, iso);
    QFETCH(QString, monthDay);
    QCOMPARE(QString::fromStdString(IsoDateText(day)), iso);
    QCOMPARE(QString::fromStdString(MonthDayText(day)), monthDay);
}

void RecordRowsTest::isoUtcText_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("the epoch") << qint64(0) << "1970-01-01T00:00:00.000Z";
    // The extra 42 ms must be written as .042; without the leading zero it would read as 420 ms.
    QTest::newRow("a school morning")
        << qint64(kSchoolDayMs + 9 * 3'600'000 + 42) << "2026-12-16T09:00:00.042Z";
    // One millisecond less than 19,783 whole days, so it still belongs to day 19,782, which is
    // 2024-02-29.
    QTest::newRow("the last millisecond of a leap day")
        << qint64(1'709'251'199'999) << "2024-02-29T23:59:59.999Z";
    // The division into days has to round down. Rounding toward zero would put -1 on day 0 and
    // leave a negative time of day.
    QTest::newRow("a millisecond before the epoch") << qint64(-1) << "1969-12-31T23:59:59.999Z";
}

void RecordRowsTest::isoUtcText() {
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(IsoUtcText(ms)), text);
}

void RecordRowsTest::isoUtcTextReadsBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("ms");
    QTest::newRow("with milliseconds")
        << "2026-12-16T09:00:00.042Z" << qint64(kSchoolDayMs + 9 * 3'600'000 + 42);
    // The milliseconds may be left out and then count as 0, so one second past midnight is 1000 ms
    // after the day's start.
    QTest::newRow("without milliseconds") << "2026-12-16T00:00:01Z" << qint64(kSchoolDayMs + 1000);
    QTest::newRow("a leap day") << "2024-02-29T23:59:59.999Z" << qint64(1'709'251'199'999);
}

void RecordRowsTest::isoUtcTextReadsBack() {
    QFETCH(QString, text);
    QFETCH(qint64, ms);
    QCOMPARE(ParseIsoUtc(text.toStdString()), std::optional<std::int64_t>(ms));
}

void RecordRowsTest::parseIsoUtcRefuses_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("a space for the T") << "2026-12-16 09:00:00Z";
    QTest::newRow("no zone") << "2026-12-16T09:00:00";
    QTest::newRow("an offset for the zone") << "2026-12-16T18:00:00+09:00";
    // 2026 is not a leap year, so the day has to be checked against its year and not just against
    // 29.
    QTest::newRow("a day that does not exist") << "2026-02-29T09:00:00Z";
    QTest::newRow("hour 24") << "2026-12-16T24:00:00Z";
    // The fraction has three digits or is absent. With two, .04 could be taken for 4 ms or for 40.
    QTest::newRow("two digits of milliseconds") << "2026-12-16T09:00:00.04Z";
    // The text has to end at the Z, so a valid time at the beginning is not enough.
    QTest::newRow("text after the zone") << "2026-12-16T09:00:00Z=1+1";
    // Many number parsers accept "+2" as 2; here a field must consist of digits.
    QTest::newRow("a sign in a field") << "2026-+2-16T09:00:00Z";
    // IsoUtcText writes such a time, as its own table shows, but the reader refuses it, so the
    // round trip does not hold for negative milliseconds.
    QTest::newRow("before the epoch") << "1969-12-31T23:59:59Z";
}

void RecordRowsTest::parseIsoUtcRefuses() {
    QFETCH(QString, text);
    QCOMPARE(ParseIsoUtc(text.toStdString()), std::nullopt);
}

// The refused rows cover different ways to be malformed, which a decoder that merely follows the
// length in the first byte would let through in part.
void RecordRowsTest::utf8_data() {
    QTest::addColumn<std::string>("bytes");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("ascii") << std::string("abc") << true;
    QTest::newRow("kana") << std::string("はると") << true;
    QTest::newRow("outside the basic plane") << std::string("🐱") << true;
    // No bytes are well formed too: the result is an empty string, not nullopt.
    QTest::newRow("empty") << std::string() << true;
    // Two bytes for a character that fits in one. Accepting it would give the slash a second
    // spelling, and encoding it again would not return the same bytes.
    QTest::newRow("an overlong slash") << std::string("\xc0\xaf") << false;
    // These bytes would give U+D800, which is half of a UTF-16 pair and no character of its own.
    QTest::newRow("a surrogate") << std::string("\xed\xa0\x80") << false;
    // The first byte announces three bytes and the text ends after two, so the decoder must not
    // read on.
    QTest::newRow("a kana cut short") << std::string("\xe3\x81") << false;
    // The bytes would give U+110000, one past the last code point, U+10FFFF.
    QTest::newRow("past the last code point") << std::string("\xf4\x90\x80\x80") << false;
    QTest::newRow("a continuation byte alone") << std::string("a\x80") << false;
    QTest::newRow("Shift_JIS") << std::string("\x82\xcd\x82\xe9\x82\xc6") << false;
}

void RecordRowsTest::utf8() {
    QFETCH(std::string, bytes);
    QFETCH(bool, wellFormed);
    const std::optional<std::u32string> decoded = DecodeUtf8(bytes);
    QCOMPARE(decoded.has_value(), wellFormed);
    // Refused bytes have no text to compare. For the others, encoding must return the same bytes,
    // and Qt's own decoder serves as a second opinion on the code points.
    if (decoded) {
        QCOMPARE(EncodeUtf8(*decoded), bytes);
        QCOMPARE(QString::fromStdU32String(*decoded), QString::fromStdString(bytes));
    }
}

QTEST_APPLESS_MAIN(RecordRowsTest)
#include "tst_record_rows.moc"
