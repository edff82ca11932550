/*
 * Writes class lists as raw bytes into a temporary folder, has a real record import them, and
 * compares the counts, the refusal text and the order of the children that result. The encoding
 * and refusal tests run from tables of file contents; the others follow one record through several
 * lists, a path that cannot be read, and a file of an older schema. Where a test must prove that
 * something reached the file, it opens the folder again with a new record or reads the database
 * directly.
 */
#include "RecordTestSupport.h"
#include "record/RecordSchema.h"
#include "support/PracticeAttempts.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Keeps the order it is given, since the order of the class is part of what is compared.
QStringList Names(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) {
        list << QString::fromStdString(name);
    }
    return list;
}

// はると, ゆい and 髙橋 as Japanese spreadsheets write them in Shift_JIS: 髙 is one of the
// characters of names that only Microsoft's Shift_JIS has.
const QByteArray kHaruto = "\x82\xcd\x82\xe9\x82\xc6";
const QByteArray kYui = "\x82\xe4\x82\xa2";
const QByteArray kTakahashi = "\xfb\xfc\x8b\xb4";

}  // namespace

// Class lists read from real files into a real record: their encodings, what they add, what
// they refuse, and a record of the version before class lists that takes one.
class ClassListImportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encodingsAreRead_data();
    void encodingsAreRead();
    void refusedFileAddsNoOne_data();
    void refusedFileAddsNoOne();
    void knownChildrenStayAndTheListOrdersTheClass();
    void missingFileIsUnreadable();
    void thirdVersionFileTakesAClassList();
};

void ClassListImportTest::encodingsAreRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    const QStringList three{"はると", "ゆい", "髙橋"};
    QTest::newRow("UTF-8") << QByteArray("はると\nゆい\n髙橋\n") << three;
    // The second column is there to be ignored: only the first field of a line is a name. The mark
    // must not become part of the first name either.
    QTest::newRow("UTF-8 with a byte order mark, CSV from a spreadsheet")
        << QByteArray("\xef\xbb\xbfはると,1\r\nゆい,2\r\n髙橋,3\r\n") << three;
    // A blank line neither adds a child nor ends the list.
    QTest::newRow("Shift_JIS CSV with blank lines")
        << kHaruto + ",1\r\n\r\n" + kYui + ",2\r\n" + kTakahashi + ",3\r\n"
        << three;
    QTest::newRow("Shift_JIS, one name, no line end") << kYui << QStringList{"ゆい"};
    // The text is 13 UTF-16 units, doubled to 26 bytes because QByteArray counts bytes. The units
    // are copied in the machine's own byte order, which agrees with the FF FE mark on a
    // little-endian machine.
    QTest::newRow("UTF-16 with a byte order mark, as spreadsheets' Unicode text")
        << QByteArray("\xff\xfe") +
               QByteArray(
                   reinterpret_cast<const char*>(u"はると\r\nゆい\r\n髙橋\r\n"),
                   static_cast<qsizetype>(
                       std::char_traits<char16_t>::length(u"はると\r\nゆい\r\n髙橋\r\n") * 2))
        << three;
    QTest::newRow("full-width spaces of a Shift_JIS name made one plain space")
        << QByteArray("\x8d\xb2\x93\xa1\x81\x40\x89\xd4\x8e\x71") << QStringList{"佐藤 花子"};
}

void ClassListImportTest::encodingsAreRead() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("名簿.csv"));
    QVERIFY(WriteFile(list, bytes));
    // A fresh folder for each row, so every name on the list must count as added and none as
    // known.
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    const PracticeRecord::ClassListImport import = record.ImportClassListFile(list.toStdString());
    // The refusal is read only when there is one: QVERIFY2 may evaluate its message argument, and
    // an empty optional must not be dereferenced.
    QVERIFY2(!import.refusal, import.refusal ? import.refusal->c_str() : "");
    QCOMPARE(import.added, names.size());
    QCOMPARE(import.known, 0);
    QCOMPARE(Names(record.Children()), names);
}

void ClassListImportTest::refusedFileAddsNoOne_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QTest::newRow("a byte neither UTF-8 nor Shift_JIS")
        << kHaruto + "\n" + kYui + "\xff\n"
        << QStringLiteral("文字を読み取れませんでした");
    // The last byte opens a two-byte character whose second byte never comes.
    QTest::newRow("Shift_JIS cut in the middle of a character")
        << kHaruto + "\n\x82" << QStringLiteral("文字を読み取れませんでした");
    // The mark settles the encoding: the bytes after it would be readable as Shift_JIS, but the
    // import does not fall back to that.
    QTest::newRow("a byte order mark of UTF-8 over Shift_JIS")
        << QByteArray("\xef\xbb\xbf") + kHaruto << QStringLiteral("文字を読み取れませんでした");
    // The message names both lines, counted from 1, so that the user can find the pair.
    QTest::newRow("a name twice, in Shift_JIS")
        << kHaruto + "\r\n" + kYui + "\r\n" + kHaruto + "\r\n"
        << QStringLiteral("1行目と3行目に、同じ名前「はると」があります");
    QTest::newRow("a name twice, once in full-width letters")
        << QByteArray("Aya\nはると\nＡｙａ\n") << QStringLiteral("1行目と3行目");
    QTest::newRow("no names") << QByteArray("\r\n\r\n") << QStringLiteral("名前がありません");
    // 41 characters, one more than a name may have.
    QTest::newRow("a name too long") << QByteArray("はると\n") + QString(41, QChar(u'あ')).toUtf8()
                                     << QStringLiteral("2行目の名前が長すぎます");
    // 1,048,577 bytes, one more than 1 MiB.
    QTest::newRow("larger than any class list")
        << QByteArray(1024 * 1024 + 1, 'a') << QStringLiteral("大きすぎる");
}

void ClassListImportTest::refusedFileAddsNoOne() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("list.txt"));
    QVERIFY(WriteFile(list, bytes));
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    // A child already there shows that a refused list also leaves the present class alone, which
    // an empty record could not show.
    QVERIFY(record.Record(MakeAttempt("そら", kSchoolDayMs)));
    const PracticeRecord::ClassListImport import = record.ImportClassListFile(list.toStdString());
    QVERIFY(import.refusal.has_value());
    const QString refusal = QString::fromStdString(*import.refusal);
    QVERIFY2(refusal.contains(said), qPrintable(refusal));
    QVERIFY2(refusal.contains(QStringLiteral("list.txt")), qPrintable(refusal));
    QVERIFY2(refusal.endsWith(QStringLiteral("加えていません。")), qPrintable(refusal));
    // This flag is for files that cannot be read at all, as in missingFileIsUnreadable; here the
    // file was read and its content refused.
    QVERIFY(!import.unreadableOrUnwritable);
    QCOMPARE(import.added, 0);
    QCOMPARE(Names(record.Children()), QStringList{"そら"});
    // The teacher's file is left as it was.
    QCOMPARE(FileBytes(list), bytes);
}

// Children the record knows keep their level and their answers; the list's order is the
// class's, the children on no list after it, and a later list's order replaces an earlier one.
void ClassListImportTest::knownChildrenStayAndTheListOrdersTheClass() {
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs)));
    QVERIFY(record.Record(MakeAttempt("あおい", kSchoolDayMs)));
    QVERIFY(record.SetLevel("はると", 5));
    const QString first = dir.filePath(QStringLiteral("first.txt"));
    // ゆい is written between full-width spaces, which must be gone from the stored name.
    QVERIFY(WriteFile(first, "わたる\nはると\n　ゆい　\n"));
    const PracticeRecord::ClassListImport import = record.ImportClassListFile(first.toStdString());
    QCOMPARE(import.refusal, std::nullopt);
    QCOMPARE(import.added, 2);
    QCOMPARE(import.known, 1);
    // The three on the list come first, in its order; あおい, known but not listed, follows.
    QCOMPARE(Names(record.Children()), (QStringList{"わたる", "はると", "ゆい", "あおい"}));
    QCOMPARE(record.Level("はると"), 5);
    QCOMPARE(record.Level("わたる"), kFirstPracticeLevel);
    QCOMPARE(record.Attempts(std::string("はると")).size(), std::size_t(1));
    // The summaries follow the order of the class too, not that of the names.
    QCOMPARE(record.ChildSummaries().front().child, std::string("わたる"));

    // Read again: nothing new.
    const PracticeRecord::ClassListImport again = record.ImportClassListFile(first.toStdString());
    QCOMPARE(again.added, 0);
    QCOMPARE(again.known, 3);

    const QString second = dir.filePath(QStringLiteral("second.txt"));
    QVERIFY(WriteFile(second, "ゆい\nわたる\n"));
    // Both names are known by now, so this import changes nothing but the order.
    QCOMPARE(record.ImportClassListFile(second.toStdString()).added, 0);
    // はると was second on the first list, but that place is forgotten: unlisted children go by name,
    // so あおい comes before はると. Opening the folder anew shows that the order is in the file.
    QCOMPARE(Names(SqlPracticeRecord(dir.filePath(QStringLiteral("data"))).Children()),
             (QStringList{"ゆい", "わたる", "あおい", "はると"}));
}

void ClassListImportTest::missingFileIsUnreadable() {
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.filePath(QStringLiteral("data")));
    // A folder given as the list must fail in the same way as a path where nothing exists.
    for (const QString& path : {dir.filePath(QStringLiteral("none.txt")), dir.path()}) {
        const PracticeRecord::ClassListImport import =
            record.ImportClassListFile(path.toStdString());
        QVERIFY(import.unreadableOrUnwritable);
        QVERIFY(import.refusal.has_value());
        QVERIFY2(
            QString::fromStdString(*import.refusal).contains(QStringLiteral("読めませんでした")),
            import.refusal->c_str());
    }
    QCOMPARE(Names(record.Children()), QStringList());
}

// A file from before the class had an order is brought up to date in one step: its children,
// levels and answers as they were, in the order of their names until a list is read.
void ClassListImportTest::thirdVersionFileTakesAClassList() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("old"));
    MakeThirdVersionFile(folder);
    {
        // The block closes this record before the folder is opened again, so what is read below
        // comes from the file.
        SqlPracticeRecord record(folder);
        QCOMPARE(record.StartState(), SqlPracticeRecord::Start::Opened);
        // The upgrade is silent: the user gets no notice of it.
        QCOMPARE(TakeNotices(record), QStringList());
        QCOMPARE(Names(record.Children()), (QStringList{"はると", "ゆい"}));
        QCOMPARE(record.Level("はると"), 6);
        QCOMPARE(record.Level("ゆい"), 3);
        const std::vector<PracticeAttempt> old = record.Attempts(std::nullopt);
        QCOMPARE(old.size(), std::size_t(1));
        QCOMPARE(old.front().id, std::string("0f8b6c2e-41a4-4c57-9a1e-6d2b0c9a7f11"));
        const QString list = dir.filePath(QStringLiteral("list.txt"));
        QVERIFY(WriteFile(list, "ゆい\nそら\nはると\n"));
        const PracticeRecord::ClassListImport import =
            record.ImportClassListFile(list.toStdString());
        // Only そら is new. The two children carried over from the old file are recognized by name
        // and not added again.
        QCOMPARE(import.added, 1);
        QCOMPARE(import.known, 2);
    }
    SqlPracticeRecord reopened(folder);
    QCOMPARE(Names(reopened.Children()), (QStringList{"ゆい", "そら", "はると"}));
    RawDatabase raw(RecordPath(folder));
    // Read past the record's own code, to see that the upgrade wrote the new version number to the
    // file.
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), kRecordSchemaVersion);
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

QTEST_GUILESS_MAIN(ClassListImportTest)
#include "tst_class_list_import.moc"
