/*
 * Turns lists of command line words into record commands and checks the outcome: an export, an
 * import or a class list. Arguments cuts a row's line into words, and ParseRecordCommandLine
 * returns a variant that holds either the RecordCommand or a RecordCommandError. Good lines are
 * compared by the whole command, bad ones by the option or word their message must mention.
 * AsksForRecordCommand is checked apart, by a plain yes or no. Qt Test runs a test once for each
 * row of the function with the same name and _data.
 */
#include "core/RecordCommandLine.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <string>
#include <variant>
#include <vector>

namespace {

// The split keeps empty parts: "--export-csv|" gives the option and an empty second word, which
// the rows with empty file names rely on.
std::vector<std::string> Arguments(const QString& line) {
    std::vector<std::string> arguments;
    for (const QString& word : line.split(QLatin1Char('|'))) {
        arguments.push_back(word.toStdString());
    }
    return arguments;
}

}  // namespace

// addColumn and QFETCH need a type that Qt's meta-type system knows, so this must come before
// their first use with RecordCommand.
Q_DECLARE_METATYPE(RecordCommand)

class RecordCommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void goodLinesMakeTheCommand_data();
    void goodLinesMakeTheCommand();
    void badLinesNameTheOption_data();
    void badLinesNameTheOption();
    void recordCommandIsAskedForOnlyByItsOptions_data();
    void recordCommandIsAskedForOnlyByItsOptions();
};

// Arguments are separated by "|" in the tables, so that a name or a path may hold a space.
void RecordCommandLineTest::goodLinesMakeTheCommand_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<RecordCommand>("command");
    // Without --child the second member is nullopt, which means the export is not limited to one
    // child.
    QTest::newRow("everyone's attempts")
        << "--export-csv|all.csv" << RecordCommand{ExportCsvCommand{"all.csv", std::nullopt}};
    QTest::newRow("one child's, the child first")
        << "--child|はると|--export-csv|h.csv"
        << RecordCommand{ExportCsvCommand{"h.csv", std::string("はると")}};
    // The child may come after the command as well as before it. The bracketed name is passed on
    // as typed and does not become nullopt.
    QTest::newRow("the unnamed child, a name with a space")
        << "--export-csv|/tmp/a b.csv|--child|(なまえなし)"
        << RecordCommand{ExportCsvCommand{"/tmp/a b.csv", std::string("(なまえなし)")}};
    QTest::newRow("one file to import")
        << "--import|a.csv" << RecordCommand{ImportCsvCommand{{"a.csv"}}};
    // Words after --import are files even when they look like options, so --child here is the
    // third file. Put before --import, it is an option and is refused, as a row of the bad lines
    // shows.
    QTest::newRow("several files, one that starts with a dash")
        << "--import|a.csv|-b.csv|--child"
        << RecordCommand{ImportCsvCommand{{"a.csv", "-b.csv", "--child"}}};
    QTest::newRow("a class list") << "--import-class-list|名簿.csv"
                                  << RecordCommand{ImportClassListCommand{"名簿.csv"}};
}

void RecordCommandLineTest::goodLinesMakeTheCommand() {
    QFETCH(QString, line);
    QFETCH(RecordCommand, command);
    const auto parsed = ParseRecordCommandLine(Arguments(line));
    // The pointer is null when the variant holds a command, and otherwise points into parsed.
    const auto* error = std::get_if<RecordCommandError>(&parsed);
    // The message may be evaluated even when the check passes, hence the guard against null. A
    // failure returns here, so std::get below does not throw on an error.
    QVERIFY2(!error, error ? error->message.c_str() : "");
    QVERIFY(std::get<RecordCommand>(parsed) == command);
}

void RecordCommandLineTest::badLinesNameTheOption_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("named");
    QTest::newRow("export without a file") << "--export-csv"
                                           << "--export-csv";
    QTest::newRow("export with an empty file name") << "--export-csv|"
                                                    << "--export-csv";
    QTest::newRow("child without a name") << "--export-csv|a.csv|--child"
                                          << "--child";
    QTest::newRow("child twice") << "--export-csv|a.csv|--child|a|--child|b"
                                 << "--child";
    QTest::newRow("child with an import") << "--child|a|--import|a.csv"
                                          << "--child";
    QTest::newRow("child with a class list") << "--import-class-list|l.csv|--child|a"
                                             << "--child";
    QTest::newRow("import without a file") << "--import"
                                           << "--import";
    QTest::newRow("import with an empty file name") << "--import|a.csv|"
                                                    << "--import";
    // The message has to name the second command, the one that cannot be added to the first.
    QTest::newRow("two commands") << "--export-csv|a.csv|--import-class-list|l.csv"
                                  << "--import-class-list";
    QTest::newRow("the same command twice") << "--export-csv|a.csv|--export-csv|b.csv"
                                            << "--export-csv";
    QTest::newRow("an option of the worksheet") << "--export-csv|a.csv|--level|3"
                                                << "--level";
    QTest::newRow("a stray word") << "--import-class-list|l.csv|more"
                                  << "more";
    // The word looked for is not in the line: the message must mention --export-csv, the command
    // that a child goes with.
    QTest::newRow("a child and no command") << "--child|a"
                                            << "--export-csv";
}

void RecordCommandLineTest::badLinesNameTheOption() {
    QFETCH(QString, line);
    QFETCH(QString, named);
    const auto parsed = ParseRecordCommandLine(Arguments(line));
    const auto* error = std::get_if<RecordCommandError>(&parsed);
    // Returns when the line was accepted, so that the null pointer is not followed below.
    QVERIFY(error);
    // The message must contain the word; the rest of its wording may change without breaking the
    // test.
    QVERIFY2(QString::fromStdString(error->message).contains(named), error->message.c_str());
}

void RecordCommandLineTest::recordCommandIsAskedForOnlyByItsOptions_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("asks");
    QTest::newRow("export") << "--export-csv|a.csv" << true;
    // The command's option counts wherever it stands in the line, not just as the first word.
    QTest::newRow("import after another word") << "x|--import|a.csv" << true;
    QTest::newRow("class list") << "--import-class-list|l.csv" << true;
    QTest::newRow("a worksheet") << "--worksheet|-o|a.pdf" << false;
    // Options are matched as whole words, so a test for a common beginning would fail this row.
    QTest::newRow("a longer option that starts the same") << "--imports|a.csv" << false;
    QTest::newRow("the child alone") << "--child|a" << false;
}

void RecordCommandLineTest::recordCommandIsAskedForOnlyByItsOptions() {
    QFETCH(QString, line);
    QFETCH(bool, asks);
    QCOMPARE(AsksForRecordCommand(Arguments(line)), asks);
}

QTEST_APPLESS_MAIN(RecordCommandLineTest)
#include "tst_record_command_line.moc"
