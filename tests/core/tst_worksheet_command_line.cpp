/*
 * Feeds command lines to ParseWorksheetCommandLine and AsksForWorksheet and checks what comes
 * back, without opening a window or writing a sheet. Each case is one line of text that is cut
 * into words at its spaces. The parse gives a variant: good lines must hold a command with the
 * expected request and output path, bad ones an error whose message names the option at fault. The
 * clock's seed is passed in as a fixed number, so the results do not depend on when the tests run.
 */
#include "core/WorksheetCommandLine.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <string>
#include <variant>
#include <vector>

namespace {

// Stands in for the clock. It differs from every seed typed in the rows, so a request holding 777
// shows that no --seed was read.
constexpr std::uint32_t kClockSeed = 777;

// Runs of spaces give no empty words, and an empty line gives an empty vector. There is no
// quoting, so a value in a row cannot contain a space. The words are UTF-8, and no program name
// comes before them.
std::vector<std::string> Arguments(const QString& line) {
    std::vector<std::string> arguments;
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        arguments.push_back(word.toStdString());
    }
    return arguments;
}

}  // namespace

// Test columns and QFETCH carry their values by metatype, so the request type must be declared
// before the first addColumn that uses it, and outside any namespace.
Q_DECLARE_METATYPE(WorksheetRequest)

class WorksheetCommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs the slots by name: it runs the one ending in _data first, then calls the other
    // once for each row. Renaming one of a pair means renaming both.
    void goodValuesMakeTheSheet_data();
    void goodValuesMakeTheSheet();
    void reviewNamesTheChildAsTyped_data();
    void reviewNamesTheChildAsTyped();
    void badValuesNameTheOption_data();
    void badValuesNameTheOption();
    void worksheetIsAskedForOnlyByItsOption_data();
    void worksheetIsAskedForOnlyByItsOption();
};

// A request here reads level, problems, pages, two switches that are on by default, then the seed.
// Options left out keep 1, 6, 1, true, true and the clock's number.
void WorksheetCommandLineTest::goodValuesMakeTheSheet_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<WorksheetRequest>("request");
    QTest::addColumn<QString>("output");
    QTest::newRow("the teacher's example")
        << "--worksheet --level 3 --problems 8 --pages 2 --seed 41 -o sheet.pdf"
        << WorksheetRequest{3, 8, 2, true, true, 41} << "sheet.pdf";
    QTest::newRow("only the output: level 1, six problems, one page, the clock's number")
        << "--worksheet -o a.pdf" << WorksheetRequest{1, 6, 1, true, true, kClockSeed} << "a.pdf";
    // Seed 0 is a real value: it must come back as 0 and not be replaced by 777.
    QTest::newRow("options in any order, the output first")
        << "-o /tmp/x.pdf --seed 0 --worksheet --pages 10 --problems 12 --level 5"
        << WorksheetRequest{5, 12, 10, true, true, 0} << "/tmp/x.pdf";
    QTest::newRow("no answer pages, no name line")
        << "--worksheet --no-answers --no-name -o b.pdf"
        << WorksheetRequest{1, 6, 1, false, false, kClockSeed} << "b.pdf";
    // 4294967295 is the largest value 32 bits hold; one more is refused among the bad values.
    QTest::newRow("the largest number")
        << "--worksheet --seed 4294967295 -o c.pdf"
        << WorksheetRequest{1, 6, 1, true, true, 4294967295u} << "c.pdf";
    // The digits are folded to plain ones before they are read, so ４１ becomes 41. A child's name
    // is not folded.
    QTest::newRow("full-width numbers, as a Japanese input method types them")
        << "--worksheet --level ３ --seed ４１ -o e.pdf"
        << WorksheetRequest{3, 6, 1, true, true, 41} << "e.pdf";
    QTest::newRow("the last level, the whole day")
        << "--worksheet --level 11 -o f.pdf" << WorksheetRequest{11, 6, 1, true, true, kClockSeed}
        << "f.pdf";
    QTest::newRow("a later value wins")
        << "--worksheet --level 2 --level 4 -o d.pdf"
        << WorksheetRequest{4, 6, 1, true, true, kClockSeed} << "d.pdf";
}

void WorksheetCommandLineTest::goodValuesMakeTheSheet() {
    QFETCH(QString, line);
    QFETCH(WorksheetRequest, request);
    QFETCH(QString, output);
    const auto parsed = ParseWorksheetCommandLine(Arguments(line), kClockSeed);
    const auto* error = std::get_if<WorksheetCommandError>(&parsed);
    // The message is read only when there is an error, as the pointer is null after a good parse.
    // A failed check leaves the function here, before the command is used.
    QVERIFY2(!error, error ? error->message.c_str() : "");
    const auto* command = std::get_if<WorksheetCommand>(&parsed);
    QVERIFY(command->request == request);
    QCOMPARE(QString::fromStdString(command->outputPath), output);
}

void WorksheetCommandLineTest::reviewNamesTheChildAsTyped_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("child");
    QTest::addColumn<WorksheetRequest>("request");
    QTest::newRow("the teacher's example")
        << "--worksheet --review はると -o review.pdf"
        << "はると" << WorksheetRequest{1, 6, 1, true, true, kClockSeed};
    // The parentheses are ordinary characters of the name. Every option except --level may go with
    // a review.
    QTest::newRow("the unnamed child, with every option of the sheet")
        << "--worksheet --review (なまえなし) --problems 8 --pages 2 --seed 41 --no-answers "
           "--no-name -o r.pdf"
        << "(なまえなし)" << WorksheetRequest{1, 8, 2, false, false, 41};
    QTest::newRow("full-width letters kept for the record to match")
        << "-o r.pdf --review ＨＡＲＵＴＯ --worksheet"
        << "ＨＡＲＵＴＯ" << WorksheetRequest{1, 6, 1, true, true, kClockSeed};
    QTest::newRow("a later name wins")
        << "--worksheet --review ゆい --review はると -o r.pdf"
        << "はると" << WorksheetRequest{1, 6, 1, true, true, kClockSeed};
    // A null string in the child column means that no review was asked for, which is not the same
    // as an empty name.
    QTest::newRow("a level's sheet names none")
        << "--worksheet --level 3 -o r.pdf" << QString()
        << WorksheetRequest{3, 6, 1, true, true, kClockSeed};
}

void WorksheetCommandLineTest::reviewNamesTheChildAsTyped() {
    QFETCH(QString, line);
    QFETCH(QString, child);
    QFETCH(WorksheetRequest, request);
    const auto parsed = ParseWorksheetCommandLine(Arguments(line), kClockSeed);
    const auto* error = std::get_if<WorksheetCommandError>(&parsed);
    QVERIFY2(!error, error ? error->message.c_str() : "");
    const auto* command = std::get_if<WorksheetCommand>(&parsed);
    // Tells an absent name from an empty one. The next comparison cannot, because a null QString
    // equals an empty one.
    QCOMPARE(command->reviewChild.has_value(), !child.isNull());
    QCOMPARE(QString::fromStdString(command->reviewChild.value_or("")), child);
    // The record says which review it is; the command line only names the child.
    QVERIFY(command->request == request);
}

// Each row has one fault, and the second column is the option the message must contain.
void WorksheetCommandLineTest::badValuesNameTheOption_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("named");
    QTest::newRow("level 0") << "--worksheet --level 0 -o a.pdf"
                             << "--level";
    QTest::newRow("level past the last") << "--worksheet --level 12 -o a.pdf"
                                         << "--level";
    QTest::newRow("level as a word") << "--worksheet --level three -o a.pdf"
                                     << "--level";
    // The word after an option is its value even when it starts with a dash, so the message is
    // about --level.
    QTest::newRow("level negative") << "--worksheet --level -1 -o a.pdf"
                                    << "--level";
    QTest::newRow("level with a sign") << "--worksheet --level +3 -o a.pdf"
                                       << "--level";
    QTest::newRow("level with a trailing letter") << "--worksheet --level 3x -o a.pdf"
                                                  << "--level";
    // Being between accepted counts is not enough: 6, 8 and 12 pass, 7 does not.
    QTest::newRow("seven problems") << "--worksheet --problems 7 -o a.pdf"
                                    << "--problems";
    QTest::newRow("no problems") << "--worksheet --problems 0 -o a.pdf"
                                 << "--problems";
    QTest::newRow("no pages") << "--worksheet --pages 0 -o a.pdf"
                              << "--pages";
    // Just past the limit, as ten pages are accepted.
    QTest::newRow("eleven pages") << "--worksheet --pages 11 -o a.pdf"
                                  << "--pages";
    QTest::newRow("a number past 32 bits") << "--worksheet --seed 4294967296 -o a.pdf"
                                           << "--seed";
    QTest::newRow("a negative number") << "--worksheet --seed -5 -o a.pdf"
                                       << "--seed";
    // The option stands last, so no word is left to be its value.
    QTest::newRow("a value missing at the end") << "--worksheet -o a.pdf --pages"
                                                << "--pages";
    QTest::newRow("no output") << "--worksheet --level 2"
                               << "-o";
    QTest::newRow("an unknown option") << "--worksheet --colour -o a.pdf"
                                       << "--colour";
    // A level and a review exclude each other, and the message names whichever came second. The
    // next row swaps them and expects --review.
    QTest::newRow("a review and a level") << "--worksheet --review はると --level 3 -o a.pdf"
                                          << "--level";
    QTest::newRow("a level and a review") << "--worksheet --level 3 --review はると -o a.pdf"
                                          << "--review";
    QTest::newRow("a review with no name at the end") << "--worksheet -o a.pdf --review"
                                                      << "--review";
}

void WorksheetCommandLineTest::badValuesNameTheOption() {
    QFETCH(QString, line);
    QFETCH(QString, named);
    const auto parsed = ParseWorksheetCommandLine(Arguments(line), kClockSeed);
    const auto* error = std::get_if<WorksheetCommandError>(&parsed);
    QVERIFY(error);
    const QString message = QString::fromStdString(error->message);
    QVERIFY2(message.contains(named), qPrintable(message));
    // The message must stay on one line.
    QVERIFY(!message.contains(QLatin1Char('\n')));
}

void WorksheetCommandLineTest::worksheetIsAskedForOnlyByItsOption_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("asks");
    QTest::newRow("no arguments") << "" << false;
    QTest::newRow("the toolkit's own option") << "-platform offscreen" << false;
    QTest::newRow("the option first") << "--worksheet -o a.pdf" << true;
    QTest::newRow("the option later") << "-o a.pdf --worksheet" << true;
    // The whole word has to match, not just its beginning.
    QTest::newRow("a longer option") << "--worksheets" << false;
}

void WorksheetCommandLineTest::worksheetIsAskedForOnlyByItsOption() {
    QFETCH(QString, line);
    QFETCH(bool, asks);
    QCOMPARE(AsksForWorksheet(Arguments(line)), asks);
}

// No application object is created, so the code tested here must work without one.
QTEST_APPLESS_MAIN(WorksheetCommandLineTest)
#include "tst_worksheet_command_line.moc"
