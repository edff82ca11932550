/*
 * Checks how a pasted or loaded class list becomes children's names, and how a list that can't be
 * used is refused. Each table row feeds text through Parse, which hands it to ParseClassList. The
 * result is either names in the list's order or a refusal with no names at all. The last test
 * builds refusals by hand and checks the Japanese sentence made from them, so it doesn't depend on
 * parsing.
 */
#include "core/ClassList.h"
#include "record/NormalizedChildName.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <string>
#include <vector>

// The tables below carry a refusal as a column, and Qt keeps column values by metatype.
Q_DECLARE_METATYPE(ClassListRefusal)

namespace {

QStringList Names(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) {
        list << QString::fromStdString(name);
    }
    return list;
}

ClassListParse Parse(const QString& text) {
    return ParseClassList(text.toStdString(), &CompatibilityComposed);
}

}  // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data, so the two names
// must change together.
class ClassListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namesInTheListsOrder_data();
    void namesInTheListsOrder();
    void faultsTakeNoName_data();
    void faultsTakeNoName();
    void refusalSaysWhereAndThatNoneWasAdded_data();
    void refusalSaysWhereAndThatNoneWasAdded();
};

void ClassListTest::namesInTheListsOrder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one a line, the last without an end")
        << "はると\nゆい\nそら" << QStringList{"はると", "ゆい", "そら"};
    QTest::newRow("Windows line ends, old Mac line ends")
        << "はると\r\nゆい\r\nそら\rれん\r\n"
        << QStringList{"はると", "ゆい", "そら", "れん"};
    // The third skipped line holds a full-width space, not an ASCII one.
    QTest::newRow("blank lines and lines of spaces skipped") << "\nはると\n\n  \n　\nゆい\n\n"
                                                             << QStringList{"はると", "ゆい"};
    QTest::newRow("the first column of a CSV line") << "はると,はると,男\nゆい,ゆい,女\n"
                                                    << QStringList{"はると", "ゆい"};
    QTest::newRow("the first column of tab-separated text") << "はると\t1\nゆい\t2\n"
                                                            << QStringList{"はると", "ゆい"};
    // Unescaped, the second line is """ゆい""": the outer quotes enclose the column and each doubled
    // quote inside stands for one, leaving "ゆい" with its quotes.
    QTest::newRow("a quoted first column with a comma and a quote in it")
        << "\"さとう, はな\",x\n\"\"\"ゆい\"\"\"\n"
        << QStringList{"さとう, はな", "\"ゆい\""};
    QTest::newRow("an empty first column skipped as a blank line") << ",メモ\nはると\n"
                                                                   << QStringList{"はると"};
    QTest::newRow("names normalized: full-width space and letters, spaces around")
        << "　佐藤　花子　\nＡｙａ\n"
        << QStringList{"佐藤 花子", "Aya"};
    QTest::newRow("a spreadsheet's heading row over the names skipped")
        << "\n氏名,性別\nはると,男\nゆい,女\n"
        << QStringList{"はると", "ゆい"};
    QTest::newRow("a heading's word below the first name is a child's name")
        << "はると\nなまえ\n"
        << QStringList{"はると", "なまえ"};
    QTest::newRow("names kept as they are, in the list's order, not sorted")
        << "わたる\nあおい\n"
        << QStringList{"わたる", "あおい"};
}

void ClassListTest::namesInTheListsOrder() {
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    const ClassListParse parse = Parse(text);
    // The description may be evaluated even when the check passes, so the conditional keeps an
    // empty refusal from being dereferenced.
    QVERIFY2(!parse.refusal, parse.refusal ? ClassListRefusalText(*parse.refusal).c_str() : "");
    QCOMPARE(Names(parse.names), names);
}

void ClassListTest::faultsTakeNoName_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<ClassListRefusal>("refusal");
    // The first number is the line at fault and the second the earlier line it repeats, or 0 if
    // there is none. Rows whose fault is not BadName carry NameRule::Empty.
    QTest::newRow("the same name on lines 1 and 3")
        << "はると\nゆい\nはると\n"
        << ClassListRefusal{ClassListFault::SameNameTwice, 3, 1, NameRule::Empty, "はると"};
    QTest::newRow("the same name normalized, blank lines counted")
        << "\n佐藤 花子\n\n佐藤　花子\n"
        << ClassListRefusal{ClassListFault::SameNameTwice, 4, 2, NameRule::Empty, "佐藤 花子"};
    QTest::newRow("the same name in two CSV lines' first columns")
        << "はると,1\nゆい,2\n\"はると\",3\n"
        << ClassListRefusal{ClassListFault::SameNameTwice, 3, 1, NameRule::Empty, "はると"};
    // One character over the limit, the shortest name that must fail.
    QTest::newRow("a name too long on line 2")
        << "はると\n" + QString(kLongestChildName + 1, QChar(u'あ')) + "\n"
        << ClassListRefusal{ClassListFault::BadName, 2, 0, NameRule::TooLong, {}};
    QTest::newRow("a zero-width space in a name")
        << "はると\nゆ\u200Bい\n"
        << ClassListRefusal{ClassListFault::BadName, 2, 0, NameRule::InvisibleCharacter, {}};
    QTest::newRow("a control character in a name")
        << "は\x01ると\n"
        << ClassListRefusal{ClassListFault::BadName, 1, 0, NameRule::ControlCharacter, {}};
    QTest::newRow("a quoted column that never closes")
        << "はると\n\"ゆい\nそら\n"
        << ClassListRefusal{ClassListFault::BadQuoting, 2, 0, NameRule::Empty, {}};
    QTest::newRow("a quote inside an unquoted column")
        << "は\"ると\n"
        << ClassListRefusal{ClassListFault::BadQuoting, 1, 0, NameRule::Empty, {}};
    // A blank line, a space and an empty first column all count as no name, which a
    // default-constructed refusal stands for.
    QTest::newRow("no name at all") << "\n \n,x\n" << ClassListRefusal{};
    QTest::newRow("an empty file") << "" << ClassListRefusal{};
}

void ClassListTest::faultsTakeNoName() {
    QFETCH(QString, text);
    QFETCH(ClassListRefusal, refusal);
    const ClassListParse parse = Parse(text);
    QVERIFY(parse.names.empty());
    QVERIFY(parse.refusal.has_value());
    QVERIFY(*parse.refusal == refusal);
}

void ClassListTest::refusalSaysWhereAndThatNoneWasAdded_data() {
    QTest::addColumn<ClassListRefusal>("refusal");
    QTest::addColumn<QStringList>("said");
    // The sentence gives the earlier line first, although the refusal stores 7 before 2.
    QTest::newRow("a name twice names both lines and the name")
        << ClassListRefusal{ClassListFault::SameNameTwice, 7, 2, NameRule::Empty, "ゆい"}
        << QStringList{"2行目と7行目", "「ゆい」"};
    // The 40 is written out here, so a change to kLongestChildName needs a look at this row too.
    QTest::newRow("a name too long says the longest")
        << ClassListRefusal{ClassListFault::BadName, 4, 0, NameRule::TooLong, {}}
        << QStringList{"4行目", "40文字まで"};
    QTest::newRow("quotes")
        << ClassListRefusal{ClassListFault::BadQuoting, 5, 0, NameRule::Empty, {}}
        << QStringList{"5行目の引用符"};
    QTest::newRow("no names") << ClassListRefusal{} << QStringList{"名前がありません"};
}

void ClassListTest::refusalSaysWhereAndThatNoneWasAdded() {
    QFETCH(ClassListRefusal, refusal);
    QFETCH(QStringList, said);
    const QString text = QString::fromStdString(ClassListRefusalText(refusal));
    for (const QString& part : said) {
        QVERIFY2(text.contains(part), qPrintable(text));
    }
    QVERIFY2(text.endsWith(QStringLiteral("名簿からは誰も加えていません。")), qPrintable(text));
}

QTEST_APPLESS_MAIN(ClassListTest)
#include "tst_class_list.moc"
