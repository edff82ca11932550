/*
 * Checks the CSV form of practice attempts in both directions, along with the words and file names
 * that go with it. Attempts pass through WriteAttemptsCsv and back through Parse, texts as
 * spreadsheets save them must give the same attempt, and damaged texts must be refused with a
 * line, a fault and, for a bad value, a column. Many rows start from kHeader and kGoodRow and
 * change one part. Described and Ids turn attempts into strings that can be compared, and a full
 * check needs both.
 */
#include "core/PracticeCsv.h"
#include "record/NormalizedChildName.h"
#include "support/PracticeAttempts.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <string>
#include <vector>

using Attempts = std::vector<PracticeAttempt>;
// The test tables hold these types as columns, so Qt's meta-type system must know them before the
// first addColumn.
Q_DECLARE_METATYPE(Attempts)
Q_DECLARE_METATYPE(CsvFault)
Q_DECLARE_METATYPE(std::string)

namespace {

// The header and a line as the first format wrote them, without an attempt's id or the format.
const std::string kHeader1 =
    "machine,child,when_utc,level,skill,start_hour,start_minute,end_hour,end_minute,"
    "elapsed_hours,elapsed_minutes,answer_hour,answer_minute,verdict,seconds";
// The numbers agree with each other: 3:40 and 50 minutes make 4:30, which is also the answer, so
// the verdict is right.
const std::string kGoodRow1 =
    "machine-a,はると,2026-12-16T09:00:00.000Z,1,find-end,3,40,4,30,0,50,4,30,right,12";
// The two newer columns stand at the end, so fields 0 to 14 keep their places in both formats.
// These constants are built from the ones above, and a file's constants are initialized from top
// to bottom, so the order matters.
const std::string kHeader = kHeader1 + ",attempt_id,format";
const std::string kId = "1b4e28ba-2fa1-41d2-883f-0016d3cca427";
const std::string kGoodRow = kGoodRow1 + "," + kId + ",2";

// The parser takes CompatibilityComposed as an argument; reading through this helper keeps the
// tests on the same one.
CsvParse Parse(std::string_view text) {
    return ParseAttemptsCsv(text, &CompatibilityComposed);
}

// The attempts' ids, which DescribeAttempt leaves out.
QStringList Ids(const Attempts& attempts) {
    QStringList ids;
    for (const PracticeAttempt& a : attempts) {
        ids << QString::fromStdString(a.id);
    }
    return ids;
}

// The attempt kGoodRow holds.
PracticeAttempt GoodAttempt() {
    // Nine hours in milliseconds after the school day's start give the 09:00:00.000Z of the row.
    // The fields not set here come from MakeAttempt and have to agree with kGoodRow.
    PracticeAttempt attempt = MakeAttempt("はると", kSchoolDayMs + 9 * 3'600'000);
    attempt.id = kId;
    return attempt;
}

// The file's lines after the byte order mark, without their line ends.
QStringList Lines(const std::string& csv) {
    // The byte order mark is three bytes long, and substr throws if the text is shorter. The last
    // line also ends in a line end, so the split leaves an empty part after it: a header and one
    // row give three parts, of which two stay.
    QStringList lines = QString::fromStdString(csv.substr(3)).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// A failed comparison of string lists reports the place and the two texts that differ, which a
// comparison of attempts would not do by itself.
QStringList Described(const Attempts& attempts) {
    QStringList lines;
    for (const PracticeAttempt& a : attempts) {
        lines << DescribeAttempt(a);
    }
    return lines;
}

PracticeAttempt Named(const std::string& child) {
    return MakeAttempt(child, kSchoolDayMs);
}

// The attempt is taken by value, so the caller's own keeps its id.
PracticeAttempt WithId(PracticeAttempt attempt, const std::string& id) {
    attempt.id = id;
    return attempt;
}

}  // namespace

// The record's attempts as a file a spreadsheet opens and another machine's record reads.
class RecordCsvTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsBackWhatItWrote_data();
    void readsBackWhatItWrote();
    void headerAndRows();
    void fieldsStayTextInASpreadsheet_data();
    void fieldsStayTextInASpreadsheet();
    void readsWhatSpreadsheetsSave_data();
    void readsWhatSpreadsheetsSave();
    void refusesWithTheLine_data();
    void refusesWithTheLine();
    void refusalSaysTheLineAndThatNothingWasTaken();
    void refusalNamesTheColumnInJapanese_data();
    void refusalNamesTheColumnInJapanese();
    void exportFileNameSaysWhatItHolds_data();
    void exportFileNameSaysWhatItHolds();
};

void RecordCsvTest::readsBackWhatItWrote_data() {
    QTest::addColumn<Attempts>("attempts");
    QTest::addColumn<Attempts>("read");
    // The header alone is a complete file and must read back as an empty list, not as a refusal.
    QTest::newRow("no attempts") << Attempts{} << Attempts{};
    Attempts varied;
    for (int v = 0; v < kPracticeVerdictCount; ++v) {
        for (int s = 0; s < kPracticeSkillCount; ++s) {
            // The factor 1001 moves both the seconds and the milliseconds: verdict 2 with skill 3
            // is 23,023 ms after the day's start. The times differ from pair to pair as long as
            // there are at most ten skills. The level runs through 1 to 5.
            PracticeAttempt a = MakeAttempt("はると", kSchoolDayMs + (v * 10 + s) * 1001,
                                            static_cast<PracticeVerdict>(v),
                                            static_cast<PracticeSkill>(s), 1 + (v + s) % 5);
            // Start, end and elapsed time, as hours and minutes: 11:59 and 11:59 more make 23:58.
            a.times = {11, 59, 23, 58, 11, 59};
            // An answer is kept as it was given, so an hour that no clock shows must survive the
            // file.
            a.answer = {99, 0};
            // The number tells the pair in a failure's output: 3002 is verdict 3 with skill 2.
            a.seconds = v * 1000 + s;
            varied.push_back(a);
        }
    }
    QTest::newRow("every verdict and skill, the largest times") << varied << varied;
    PracticeAttempt inMinutes =
        MakeAttempt("はると", kSchoolDayMs, PracticeVerdict::Right, PracticeSkill::ToMinutes, 9);
    // The length to convert sits in the start's fields and its count of minutes in the elapsed
    // time's: 2 hours 55 minutes are 175 minutes. The minutes fields must therefore hold more than
    // 59 for this skill.
    inMinutes.times = {2, 55, 0, 0, 0, 175};
    inMinutes.answer = {0, 175};
    PracticeAttempt asAHundred = inMinutes;
    asAHundred.verdict = PracticeVerdict::HundredMinutesHint;
    // The same length with an hour taken as 100 minutes: 2 * 100 + 55 = 255.
    asAHundred.answer = {0, 255};
    QTest::newRow("a length turned into minutes, its count past 59")
        << Attempts{inMinutes, asAHundred} << Attempts{inMinutes, asAHundred};
    // The writer puts an apostrophe before some of these names and the reader must take exactly
    // one away. The name of two apostrophes is written with three and must come back with two.
    const Attempts names = {Named("=1+1"),     Named("+81 90"),       Named("-5"),
                            Named("@SUM(A1)"), Named("'quoted"),      Named("''"),
                            Named("a,\"b\""),  Named("(なまえなし)"), Named("🐱")};
    QTest::newRow("names a spreadsheet would run, quote or split") << names << names;
    // What is read differs from what was written, which is why the table has a second column.
    // Spaces at the ends go, two wide spaces inside become one plain space, and half-width kana
    // become full-width.
    QTest::newRow("names read back normalized")
        << Attempts{Named(" はると\u3000"), Named("佐藤\u3000\u3000花子"), Named("ﾊﾙﾄ")}
        << Attempts{Named("はると"), Named("佐藤 花子"), Named("ハルト")};
    const Attempts ids = {WithId(Named("はると"), kId), Named("ゆい")};
    QTest::newRow("an attempt's id, and none for one kept before ids") << ids << ids;
    QTest::newRow("an id in capitals read in lower case")
        << Attempts{WithId(Named("はると"), "1B4E28BA-2FA1-41D2-883F-0016D3CCA427")}
        << Attempts{WithId(Named("はると"), kId)};
}

void RecordCsvTest::readsBackWhatItWrote() {
    QFETCH(Attempts, attempts);
    QFETCH(Attempts, read);
    // A round trip would also pass if writer and reader agreed on some other form; headerAndRows
    // holds the written text itself.
    const CsvParse parse = Parse(WriteAttemptsCsv(attempts));
    QVERIFY(!parse.refusal);
    QCOMPARE(Described(parse.attempts), Described(read));
    QCOMPARE(Ids(parse.attempts), Ids(read));
}

void RecordCsvTest::headerAndRows() {
    const std::string csv = WriteAttemptsCsv(Attempts{GoodAttempt()});
    // Lines cuts off three bytes without looking at them, so the mark is checked first.
    QVERIFY(csv.starts_with("\xEF\xBB\xBF"));
    QCOMPARE(Lines(csv),
             (QStringList{QString::fromStdString(kHeader), QString::fromStdString(kGoodRow)}));
}

void RecordCsvTest::fieldsStayTextInASpreadsheet_data() {
    QTest::addColumn<std::string>("child");
    QTest::addColumn<QString>("field");
    // Two steps show here: the apostrophe goes in front, then the quotes in the name make the
    // writer double them and enclose the whole field. The std::string has to be spelled out, since
    // Qt stores a bare literal as a QString and the column's type would not match.
    QTest::newRow("equals") << std::string("=HYPERLINK(\"x\")") << "\"'=HYPERLINK(\"\"x\"\")\"";
    QTest::newRow("plus") << std::string("+81") << "'+81";
    QTest::newRow("minus") << std::string("-2+3") << "'-2+3";
    QTest::newRow("at") << std::string("@SUM(A1)") << "'@SUM(A1)";
    QTest::newRow("tab") << std::string("\t=1") << "'\t=1";
    // The carriage return calls for the apostrophe and for quoting as well; the tab above gets the
    // apostrophe alone.
    QTest::newRow("carriage return") << std::string("\r=1") << "\"'\r=1\"";
    // Doubled although the name starts no formula. Otherwise the reader could not tell the child's
    // own apostrophe from one the writer added.
    QTest::newRow("an apostrophe of its own") << std::string("'a") << "''a";
    QTest::newRow("a comma") << std::string("a,b") << "\"a,b\"";
    QTest::newRow("a plain name") << std::string("はると") << "はると";
}

void RecordCsvTest::fieldsStayTextInASpreadsheet() {
    QFETCH(std::string, child);
    QFETCH(QString, field);
    const std::string csv = WriteAttemptsCsv(Attempts{Named(child)});
    const QString row = Lines(csv).at(1);
    // The comma after the field makes the comparison cover the whole field; without it a longer
    // field with the same beginning would pass.
    QVERIFY2(row.startsWith(QStringLiteral("machine-a,") + field + u','), qPrintable(row));
}

void RecordCsvTest::readsWhatSpreadsheetsSave_data() {
    QTest::addColumn<std::string>("text");
    const std::string bom = "\xEF\xBB\xBF";
    QTest::newRow("as written") << bom + kHeader + "\r\n" + kGoodRow + "\r\n";
    QTest::newRow("no byte order mark") << kHeader + "\r\n" + kGoodRow + "\r\n";
    QTest::newRow("line feeds only") << bom + kHeader + "\n" + kGoodRow + "\n";
    QTest::newRow("no line end at the end") << bom + kHeader + "\r\n" + kGoodRow;
    // Empty lines after the last row are skipped whichever line end they have, and do not count as
    // rows with too few fields.
    QTest::newRow("empty lines at the end") << bom + kHeader + "\r\n" + kGoodRow + "\r\n\r\n\n";
    // Puts quotes around the machine and the child and keeps the rest of the row. Both size and
    // substr count bytes, so the kana do not shift the cut.
    std::string quoted =
        "\"machine-a\",\"はると\"" + kGoodRow.substr(std::string("machine-a,はると").size());
    QTest::newRow("every text quoted") << bom + kHeader + "\r\n" + quoted + "\r\n";
    // A file from before each line said its format: no ids, levels as they are numbered now.
    QTest::newRow("the first format") << bom + kHeader1 + "\r\n" + kGoodRow1 + "\r\n";
}

void RecordCsvTest::readsWhatSpreadsheetsSave() {
    QFETCH(std::string, text);
    const CsvParse parse = Parse(text);
    QVERIFY(!parse.refusal);
    // The attempt is the same in each row apart from its id, which is expected to be empty when
    // the text does not hold kId, as in the first format.
    const PracticeAttempt expected =
        WithId(GoodAttempt(), text.find(kId) != std::string::npos ? kId : "");
    QCOMPARE(Described(parse.attempts), QStringList{DescribeAttempt(expected)});
    QCOMPARE(Ids(parse.attempts), Ids({expected}));
}

void RecordCsvTest::refusesWithTheLine_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<CsvFault>("fault");
    QTest::addColumn<QString>("column");
    const std::string head = kHeader + "\r\n" + kGoodRow + "\r\n";
    // kGoodRow with one field's value replaced.
    const auto withField = [](int index, const std::string& value) {
        // A plain split is enough because no field of kGoodRow holds a comma. The index counts
        // from 0 in the header's order: 3 is level, 15 is attempt_id and 16 is format. The new
        // value goes in without quoting.
        QStringList fields = QString::fromStdString(kGoodRow).split(u',');
        fields[index] = QString::fromStdString(value);
        return fields.join(u',').toStdString();
    };
    QTest::newRow("an empty file") << std::string() << 1 << CsvFault::WrongColumns << "";
    QTest::newRow("another program's header")
        << std::string("name,score\r\nはると,3\r\n") << 1 << CsvFault::WrongColumns << "";
    QTest::newRow("the first format's header with a line of the present one")
        << kHeader1 + "\r\n" + kGoodRow + "\r\n"
        << 2 << CsvFault::WrongColumns << "";
    // The names are right and only the first two are swapped: the order of the columns is part of
    // the format.
    QTest::newRow("a header in another order")
        << "child,machine" + kHeader.substr(std::string("machine,child").size()) + "\r\n"
        << 1 << CsvFault::WrongColumns << "";
    QTest::newRow("a row a field short") << head + kGoodRow.substr(0, kGoodRow.rfind(',')) + "\r\n"
                                         << 3 << CsvFault::WrongColumns << "";
    // The substr skips the header and its two bytes of line end and takes the good row, to which
    // an eighteenth field is added.
    QTest::newRow("a row a field long")
        << head + head.substr(kHeader.size() + 2, kGoodRow.size()) + ",1\r\n"
        << 3 << CsvFault::WrongColumns << "";
    // The byte 0x82 cannot begin a character in UTF-8, so the line is refused before its fields
    // are judged.
    QTest::newRow("a name in Shift_JIS")
        << head + "machine-a,\x82\xcd\x82\xe9\x82\xc6" +
               kGoodRow.substr(std::string("machine-a,はると").size()) + "\r\n"
        << 3 << CsvFault::NotUtf8 << "";
    QTest::newRow("a huge line") << head + head + std::string(5000, 'x') + "\r\n"
                                 << 5 << CsvFault::LineTooLong << "";
    // The commas would split into 100,001 empty fields, but the length is the fault expected, not
    // the number of columns.
    QTest::newRow("a huge line without a line end")
        << std::string(100'000, ',') << 1 << CsvFault::LineTooLong << "";
    QTest::newRow("a quote inside an unquoted field")
        << head + "machine-a,は\"ると" + kGoodRow.substr(std::string("machine-a,はると").size()) +
               "\r\n"
        << 3 << CsvFault::BadQuoting << "";
    // The open quote takes in the rest of the file. The line named is the one where the row
    // begins.
    QTest::newRow("a quoted field that never closes")
        << head + "machine-a,\"はると" + kGoodRow.substr(std::string("machine-a,はると").size()) +
               "\r\n"
        << 3 << CsvFault::BadQuoting << "";
    // A quoted field may hold a line end, so the quoting is in order and the row has its 17
    // fields. It is the name that is refused, on the line where the row starts.
    QTest::newRow("a name over two lines")
        << head + "machine-a,\"は\nると\"" +
               kGoodRow.substr(std::string("machine-a,はると").size()) + "\r\n"
        << 3 << CsvFault::BadValue << "child";
    // The same name with one field too many. The number of fields is judged before the values, so
    // the fault is the columns and no column is named.
    QTest::newRow("a line after a name over two lines")
        << head + "machine-a,\"は\nると\"" +
               kGoodRow.substr(std::string("machine-a,はると").size()) + ",1\r\n"
        << 3 << CsvFault::WrongColumns << "";
    QTest::newRow("an empty machine")
        << head + withField(0, "") << 3 << CsvFault::BadValue << "machine";
    QTest::newRow("an empty name") << head + withField(1, "") << 3 << CsvFault::BadValue << "child";
    std::string fortyOne;
    for (int i = 0; i < 41; ++i) {
        fortyOne += "あ";
    }
    QTest::newRow("a name of forty-one kana")
        << head + withField(1, fortyOne) << 3 << CsvFault::BadValue << "child";
    QTest::newRow("a time in another form")
        << head + withField(2, "2026/12/16 09:00") << 3 << CsvFault::BadValue << "when_utc";
    QTest::newRow("level 0") << head + withField(3, "0") << 3 << CsvFault::BadValue << "level";
    QTest::newRow("level past the last")
        << head + withField(3, "12") << 3 << CsvFault::BadValue << "level";
    // Three digits have to be allowed, since answers such as 175 and 255 minutes are read back
    // above; 1000 is the first number with four.
    QTest::newRow("an answer's minutes past three digits")
        << head + withField(12, "1000") << 3 << CsvFault::BadValue << "answer_minute";
    QTest::newRow("a skill this version does not know")
        << head + withField(4, "draw-clock") << 3 << CsvFault::BadValue << "skill";
    QTest::newRow("minute 60") << head + withField(6, "60") << 3 << CsvFault::BadValue
                               << "start_minute";
    QTest::newRow("a negative hour")
        << head + withField(7, "-1") << 3 << CsvFault::BadValue << "end_hour";
    // Eleven elapsed hours are read back above, so 12 is the first value past the range.
    QTest::newRow("twelve elapsed hours")
        << head + withField(9, "12") << 3 << CsvFault::BadValue << "elapsed_hours";
    QTest::newRow("a number with a space")
        << head + withField(11, " 4") << 3 << CsvFault::BadValue << "answer_hour";
    QTest::newRow("a verdict this version does not know")
        << head + withField(13, "close") << 3 << CsvFault::BadValue << "verdict";
    // The value is larger than a 32-bit integer holds (2,147,483,647) and must be refused, not
    // wrapped round to another number.
    QTest::newRow("seconds past what a number holds")
        << head + withField(14, "99999999999") << 3 << CsvFault::BadValue << "seconds";
    // The digits are those of kId; the missing hyphens alone make it no id.
    QTest::newRow("an id that is not one")
        << head + withField(15, "1b4e28ba2fa141d2883f0016d3cca427") << 3 << CsvFault::BadValue
        << "attempt_id";
    QTest::newRow("format 0") << head + withField(16, "0") << 3 << CsvFault::BadValue << "format";
    QTest::newRow("a format that is no number")
        << head + withField(16, "two") << 3 << CsvFault::BadValue << "format";
    // Said before its fields, which a later version may fill with what this one does not know.
    QTest::newRow("a later format")
        << head + QString::fromStdString(withField(16, "3"))
                      .replace(QStringLiteral("find-end"), QStringLiteral("draw-clock"))
                      .toStdString()
        << 3 << CsvFault::NewerFormat << "";
    QTest::newRow("a bad row after many good ones")
        << head + head.substr(kHeader.size() + 2) + head.substr(kHeader.size() + 2) +
               withField(3, "12")
        << 5 << CsvFault::BadValue << "level";
}

void RecordCsvTest::refusesWithTheLine() {
    QFETCH(std::string, text);
    QFETCH(int, line);
    QFETCH(CsvFault, fault);
    QFETCH(QString, column);
    const CsvParse parse = Parse(text);
    // Stops the test here if the file was accepted, since the lines below look inside the refusal.
    QVERIFY(parse.refusal.has_value());
    QCOMPARE(parse.refusal->line, line);
    QCOMPARE(parse.refusal->fault, fault);
    // The column is named for a bad value and is empty in the rows with other faults.
    QCOMPARE(QString::fromStdString(parse.refusal->column), column);
    // Nothing of a refused file is taken, not even the good lines before the fault.
    QVERIFY(parse.attempts.empty());
}

// The refusal is made by hand, so the wording is checked without the parser.
void RecordCsvTest::refusalSaysTheLineAndThatNothingWasTaken() {
    const QString text =
        QString::fromStdString(CsvRefusalText(CsvRefusal{12, CsvFault::BadValue, "level"}));
    QCOMPARE(text, QStringLiteral("12行目の「レベル」の値が正しくありません。"
                                  "このファイルからは何も取り込んでいません。"));
}

void RecordCsvTest::refusalNamesTheColumnInJapanese_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("label");
    // In the order of kHeader's columns, since the loop below pairs the two lists by index.
    const QStringList labels = {
        "コンピューター",     "名前",          "日時",       "レベル",     "問題の種類",
        "始まりの時",         "始まりの分",    "終わりの時", "終わりの分", "かかった時間（時間）",
        "かかった時間（分）", "答えの時",      "答えの分",   "結果",       "答えるまでの秒数",
        "記録のID",           "ファイルの形式"};
    const QStringList columns = QString::fromStdString(kHeader).split(u',');
    // Returns before the loop when the lists differ in length, so labels is not read past its end.
    // A column added to kHeader without a label here fails at this line.
    QCOMPARE(columns.size(), labels.size());
    for (qsizetype i = 0; i < columns.size(); ++i) {
        QTest::newRow(qPrintable(columns[i])) << columns[i] << labels[i];
    }
}

// A teacher reads the column by the name a Japanese spreadsheet user would give it, never by
// the header's English.
void RecordCsvTest::refusalNamesTheColumnInJapanese() {
    QFETCH(QString, column);
    QFETCH(QString, label);
    const QString text = QString::fromStdString(
        CsvRefusalText(CsvRefusal{2, CsvFault::BadValue, column.toStdString()}));
    QCOMPARE(text, QStringLiteral("2行目の「%1」の値が正しくありません。"
                                  "このファイルからは何も取り込んでいません。")
                       .arg(label));
}

void RecordCsvTest::exportFileNameSaysWhatItHolds_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("child");  // empty for everyone
    QTest::addColumn<QString>("name");
    // 2026-12-17, as days since 1970-01-01.
    QTest::newRow("everyone") << "pc-03"
                              << ""
                              << "plumora-pc-03-ぜんいん-2026-12-17.csv";
    QTest::newRow("one child") << "pc-03"
                               << "はると"
                               << "plumora-pc-03-はると-2026-12-17.csv";
    QTest::newRow("a name with a space") << "pc-03"
                                         << "佐藤 花子"
                                         << "plumora-pc-03-佐藤 花子-2026-12-17.csv";
    // One underscore takes the place of each slash, colon, asterisk, question mark and backslash,
    // in the host as well as in the child's name. The two dots stay, because the name holds more
    // than dots.
    QTest::newRow("characters a file name cannot hold")
        << "a/b"
        << "../は:る*と?\\"
        << "plumora-a_b-.._は_る_と__-2026-12-17.csv";
    // Two dots become a single underscore here, so the name is replaced as a whole and not sign by
    // sign.
    QTest::newRow("a name that is only dots") << "pc"
                                              << ".."
                                              << "plumora-pc-_-2026-12-17.csv";
    // An empty host still gets an underscore, so the parts of the file name keep their places.
    QTest::newRow("no host name") << ""
                                  << ""
                                  << "plumora-_-ぜんいん-2026-12-17.csv";
}

void RecordCsvTest::exportFileNameSaysWhatItHolds() {
    QFETCH(QString, host);
    QFETCH(QString, child);
    QFETCH(QString, name);
    // The day is handed in as a number, so the expected names do not depend on the date of the
    // test run.
    constexpr int kDecember17 = 20'804;
    // The table's empty text becomes nullopt, which puts ぜんいん where the child's name would stand.
    const std::optional<std::string> who =
        child.isEmpty() ? std::nullopt : std::optional(child.toStdString());
    QCOMPARE(QString::fromStdString(CsvExportFileName(host.toStdString(), who, kDecember17)), name);
}

QTEST_APPLESS_MAIN(RecordCsvTest)
#include "tst_record_csv.moc"
