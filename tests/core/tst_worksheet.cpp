/*
 * Lays out practice worksheets and examines them as geometry and text, without drawing a page. A
 * request goes through DealWorksheet, which deals the problems, and LayOutSheetPage, which places
 * one page of them, either to be filled in or with the answers. The tests then look at the boxes,
 * clocks, rulers and texts of that page. EmWidth stands for the font in each layout and in the
 * checks of fit, so both measure alike. Many tests repeat over levels, page sizes and seeds,
 * because a sheet's content depends on all three.
 */
#include "core/DayTime.h"
#include "core/PracticeAttempt.h"
#include "core/PracticeJudge.h"
#include "core/TimeRuler.h"
#include "core/TimeSolver.h"
#include "core/TimeText.h"
#include "core/ReviewSet.h"
#include "core/Worksheet.h"
#include "core/WorksheetLayout.h"

#include <QObject>
#include <QString>
#include <QTest>

#include <string>
#include <string_view>
#include <vector>

namespace {

// A generous stand-in for the paper font: digits, spaces and brackets 0.6 of the size, every
// other character the whole size.
int EmWidth(std::string_view utf8, int height) {
    // Counted in tenths of the height, to stay with whole numbers.
    int tenths = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // Each character is counted once, at its first UTF-8 byte: below 0x80 it is a narrow one,
        // while bytes of the form 10xxxxxx only continue a character and add nothing.
        if (byte < 0x80) {
            tenths += 6;
        } else if ((byte & 0xC0) != 0x80) {
            tenths += 10;
        }
    }
    // Adding 9 rounds up, so a width is never given too small. "25分" at height 33 has 22 tenths:
    // 726 + 9 = 735, which gives 73 for 72.6.
    return (tenths * height + 9) / 10;
}

// Edges may coincide: a box contains one of its own size and place.
bool Contains(const SheetBox& outer, const SheetBox& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
           inner.Bottom() <= outer.Bottom();
}

// The comparisons are strict, so boxes that only share an edge do not overlap. One that ends at 10
// and one that starts at 10 are apart.
bool Overlap(const SheetBox& a, const SheetBox& b) {
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

// Seeds enough to meet every kind of problem a level poses.
constexpr int kSeedsPerLevel = 12;

// Pages and review keep their defaults; tests that need others set them afterwards.
WorksheetRequest Request(int level, int count, std::uint32_t seed, bool nameLine = true) {
    WorksheetRequest request;
    request.level = level;
    request.problemsPerPage = count;
    request.seed = seed;
    request.nameLine = nameLine;
    return request;
}

// The hints stay empty, as the sheets are checked by kind, level and misses alone.
ReviewKind KindOf(PracticeSkill skill, int level, int misses) {
    ReviewKind kind;
    kind.skill = skill;
    kind.level = level;
    kind.misses = misses;
    return kind;
}

// A review's sheet for `child`, `count` problems a page on `pages` pages.
WorksheetRequest ReviewRequest(const std::string& child, const ReviewSet& set, int count, int pages,
                               std::uint32_t seed) {
    // The level given here is not the one the problems are expected at: in a review each problem
    // takes the level of its own kind.
    WorksheetRequest request = Request(kFirstPracticeLevel, count, seed);
    request.pages = pages;
    request.review = WorksheetReview{child, set};
    return request;
}

// Compares whole texts, so a name that is part of a longer text does not count.
bool HasText(const SheetPage& page, const std::string& text) {
    return std::any_of(page.texts.begin(), page.texts.end(),
                       [&](const SheetText& shown) { return shown.text == text; });
}

// The lowest edge of anything in the cell.
int LowestEdge(const SheetCell& cell) {
    // Starts from the cell's top, which is also the result for an empty cell. Answers and rulers
    // are not measured, so this suits the problems' page.
    int lowest = cell.box.top;
    for (const SheetText& text : cell.texts) {
        lowest = std::max(lowest, text.box.Bottom());
    }
    for (const SheetBox& box : cell.writeBoxes) {
        lowest = std::max(lowest, box.Bottom());
    }
    for (const SheetClock& clock : cell.clocks) {
        lowest = std::max(lowest, clock.box.Bottom());
    }
    return lowest;
}

// Returns a QByteArray because it can be joined to others and passed as the message of QVERIFY2.
QByteArray Describe(const SheetBox& box) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(box.left)
        .arg(box.top)
        .arg(box.width)
        .arg(box.height)
        .toUtf8();
}

// The first way the cell is unreadable: something outside it, two things on top of each other,
// a text wider than its box, an answer outside its box, a ruler label outside the ruler.
QString CellFault(const SheetCell& cell) {
    // Gathers what must keep apart: texts, boxes to write in, clocks and the ruler. Answers are
    // left out on purpose, since they lie on the write boxes and would count as overlapping them.
    std::vector<SheetBox> boxes;
    for (const SheetText& text : cell.texts) {
        if (EmWidth(text.text, text.height) > text.box.width || text.height > text.box.height) {
            return QStringLiteral("text %1 does not fit %2")
                .arg(QString::fromStdString(text.text), Describe(text.box));
        }
        boxes.push_back(text.box);
    }
    boxes.insert(boxes.end(), cell.writeBoxes.begin(), cell.writeBoxes.end());
    for (const SheetClock& clock : cell.clocks) {
        if (clock.box.width != clock.box.height || clock.box.width <= 0) {
            return QStringLiteral("clock %1 is not a square").arg(Describe(clock.box));
        }
        boxes.push_back(clock.box);
    }
    // The cell holds only the ruler's times and its strip, not its labels. The ruler is therefore
    // laid out here from these, with the ruler font's size, to see where the labels come.
    if (cell.ruler) {
        boxes.push_back(cell.ruler->box);
        const RulerBox& strip = cell.ruler->strip;
        const auto textWidth = [](std::string_view text) {
            return EmWidth(text, kRulerFontPixels);
        };
        const RulerLayout ruler =
            LayoutTimeRuler(cell.ruler->startHour, cell.ruler->startMinute,
                            cell.ruler->totalMinutes, strip, textWidth, &ClockTimeText);
        // The total, the ticks and the pieces all carry labels. They are held against the strip,
        // not against each other.
        std::vector<RulerLabel> labels{ruler.total};
        for (const RulerTick& tick : ruler.ticks) {
            labels.push_back(tick.label);
        }
        for (const RulerPiece& piece : ruler.pieces) {
            labels.push_back(piece.label);
        }
        for (const RulerLabel& label : labels) {
            const RulerBox& b = label.box;
            if (b.left < strip.left || b.top < strip.top ||
                b.left + b.width > strip.left + strip.width ||
                b.top + b.height > strip.top + strip.height) {
                return QStringLiteral("ruler label %1 outside its strip")
                    .arg(QString::fromStdString(label.text));
            }
        }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!Contains(cell.box, boxes[i])) {
            return QStringLiteral("%1 outside the cell %2")
                .arg(QString::fromUtf8(Describe(boxes[i])), QString::fromUtf8(Describe(cell.box)));
        }
        // Starting at i + 1 meets each pair once and never holds a box against itself.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (Overlap(boxes[i], boxes[j])) {
                return QStringLiteral("%1 overlaps %2")
                    .arg(QString::fromUtf8(Describe(boxes[i])),
                         QString::fromUtf8(Describe(boxes[j])));
            }
        }
    }
    for (const SheetText& answer : cell.answers) {
        // The answer's box has to equal a write box exactly; lying inside one is not enough.
        const bool inABox = std::find(cell.writeBoxes.begin(), cell.writeBoxes.end(), answer.box) !=
                            cell.writeBoxes.end();
        if (!inABox || EmWidth(answer.text, answer.height) > answer.box.width) {
            return QStringLiteral("answer %1 not in a box")
                .arg(QString::fromStdString(answer.text));
        }
    }
    // An empty string means no fault, which is what the callers test for.
    return {};
}

// Keeps the order of the layout, so the expected lists fix the order of the texts as well as their
// wording.
std::vector<std::string> TextsOf(const SheetCell& cell) {
    std::vector<std::string> texts;
    for (const SheetText& text : cell.texts) {
        texts.push_back(text.text);
    }
    return texts;
}

std::vector<std::string> AnswersOf(const SheetCell& cell) {
    std::vector<std::string> answers;
    for (const SheetText& answer : cell.answers) {
        answers.push_back(answer.text);
    }
    return answers;
}

// Kind and half of the day keep their defaults, which make it a problem of finding a time on the
// clocks.
PracticeProblem Problem(TimeQuantity unknown, LessonTimes times) {
    return {unknown, times};
}

}  // namespace

using Texts = std::vector<std::string>;
// Needed for the table columns of these types.
Q_DECLARE_METATYPE(SheetBox)
Q_DECLARE_METATYPE(PracticeProblem)
Q_DECLARE_METATYPE(Texts)

class WorksheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gridCellsShareThePageWithoutOverlap_data();
    void gridCellsShareThePageWithoutOverlap();
    void everyTextStaysInsideItsCell_data();
    void everyTextStaysInsideItsCell();
    void problemIsWrittenAsTheWindowWritesIt_data();
    void problemIsWrittenAsTheWindowWritesIt();
    void knownTimesHaveHandsAndAnswersHaveTheSpiral_data();
    void knownTimesHaveHandsAndAnswersHaveTheSpiral();
    void dayAndLengthProblemsAreWrittenOut_data();
    void dayAndLengthProblemsAreWrittenOut();
    void clockToReadOrSetHasOneClock_data();
    void clockToReadOrSetHasOneClock();
    void facesShowNumeralsWhileClocksAreLearned_data();
    void facesShowNumeralsWhileClocksAreLearned();
    void sameNumberDealsTheSameSheet_data();
    void sameNumberDealsTheSameSheet();
    void fileNameSaysLevelAndNumber();
    void reviewSheetDealsItsKindsAtTheirLevels_data();
    void reviewSheetDealsItsKindsAtTheirLevels();
    void reviewSheetIsHeadedWithTheChildsName_data();
    void reviewSheetIsHeadedWithTheChildsName();
    void facesAndBoxesAreAsLargeAsTheGridAsks_data();
    void facesAndBoxesAreAsLargeAsTheGridAsks();
    void noProblemComesTwiceWhileTheLevelHasOthers_data();
    void noProblemComesTwiceWhileTheLevelHasOthers();
};

void WorksheetTest::gridCellsShareThePageWithoutOverlap_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("nameLine");
    QTest::addColumn<bool>("answers");
    for (const int count : kWorksheetProblemCounts) {
        for (const bool nameLine : {true, false}) {
            QTest::addRow("%d problems, %s", count, nameLine ? "name line" : "no name line")
                << count << nameLine << false;
        }
        // Asked for with a name line, to show that the answers' page leaves it out all the same.
        QTest::addRow("%d problems, the answers", count) << count << true << true;
    }
}

void WorksheetTest::gridCellsShareThePageWithoutOverlap() {
    QFETCH(int, count);
    QFETCH(bool, nameLine);
    QFETCH(bool, answers);
    // The paper less its margin on all four sides; everything on the page has to lie within it.
    const SheetBox printable{kSheetMargin, kSheetMargin, kSheetWidth - 2 * kSheetMargin,
                             kSheetHeight - 2 * kSheetMargin};
    const WorksheetRequest request = Request(1, count, 1, nameLine);
    const SheetPage page =
        LayOutSheetPage(request, DealWorksheet(request).front(), 0, answers, EmWidth);
    QCOMPARE(static_cast<int>(page.cells.size()), count);
    // The head's texts and lines apart from each other; a frame holds a text or stands clear.
    std::vector<SheetBox> head;
    // Measured with the same EmWidth the layout was given, so a text passes only if the layout
    // left it enough room.
    for (const SheetText& text : page.texts) {
        QVERIFY2(EmWidth(text.text, text.height) <= text.box.width, text.text.c_str());
        head.push_back(text.box);
    }
    for (const SheetLine& line : page.lines) {
        // A line has no height of its own, so it becomes a box one unit high that can be compared
        // like the texts. Only y1 is used, which takes the lines as level.
        head.push_back({line.x1, line.y1, line.x2 - line.x1, 1});
    }
    for (std::size_t i = 0; i < head.size(); ++i) {
        QVERIFY2(Contains(printable, head[i]), Describe(head[i]));
        for (std::size_t j = i + 1; j < head.size(); ++j) {
            QVERIFY2(!Overlap(head[i], head[j]), Describe(head[i]) + " " + Describe(head[j]));
        }
        for (const SheetBox& frame : page.frames) {
            QVERIFY2(Contains(frame, head[i]) || !Overlap(frame, head[i]), Describe(head[i]));
        }
    }
    // The problems' page asks for the name when wanted, the date and the score out of the
    // page's problems; the answers' page for none.
    QCOMPARE(page.frames.size(), std::size_t{answers ? 0 : 1});
    // Two lines without a name line and three with it; the answers' page has none.
    QCOMPARE(page.lines.size(), std::size_t{answers ? 0 : nameLine ? 3u : 2u});
    std::vector<std::string> words;
    for (const SheetText& text : page.texts) {
        words.push_back(text.text);
    }
    // Looks for a whole text, so "/6" is not found inside a longer one.
    const auto says = [&](const std::string& word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    };
    QCOMPARE(says("なまえ"), !answers && nameLine);
    QCOMPARE(says("がつ") && says("にち"), !answers);
    QCOMPARE(says("/" + std::to_string(count)), !answers);
    // The frame has to hold the score's text. On the answers' page there is no frame and the loop
    // does nothing.
    for (const SheetBox& frame : page.frames) {
        QVERIFY(std::any_of(page.texts.begin(), page.texts.end(), [&](const SheetText& text) {
            return text.text == "/" + std::to_string(count) && Contains(frame, text.box);
        }));
    }
    // The frames join the head only now. Earlier they were allowed to hold a text, but no cell may
    // touch them.
    head.insert(head.end(), page.frames.begin(), page.frames.end());
    for (int i = 0; i < count; ++i) {
        const SheetBox cell = SheetGridCell(count, i);
        // The page must use the very cells SheetGridCell gives, so the checks below on the grid
        // hold for the page too.
        QCOMPARE(page.cells[i].box, cell);
        QVERIFY2(Contains(printable, cell), Describe(cell));
        // All cells have the size of the first, so no problem gets less room than another.
        QCOMPARE(cell.width, SheetGridCell(count, 0).width);
        QCOMPARE(cell.height, SheetGridCell(count, 0).height);
        for (const SheetBox& box : head) {
            QVERIFY2(!Overlap(box, cell), Describe(box));
        }
        for (int j = i + 1; j < count; ++j) {
            QVERIFY2(!Overlap(cell, SheetGridCell(count, j)), Describe(cell));
        }
    }
    // Row by row: the next cell is to the right, or on a row below.
    for (int i = 1; i < count; ++i) {
        const SheetBox before = SheetGridCell(count, i - 1);
        const SheetBox cell = SheetGridCell(count, i);
        QVERIFY(cell.left > before.left || cell.top > before.top);
    }
}

void WorksheetTest::everyTextStaysInsideItsCell_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("answers");
    // Each level, page size and kind of page becomes a row of its own, so a failure names the
    // three at once.
    for (int level = kFirstPracticeLevel; level <= kLastPracticeLevel; ++level) {
        for (const int count : kWorksheetProblemCounts) {
            for (const bool answers : {false, true}) {
                QTest::addRow("level %d, %d problems, %s", level, count,
                              answers ? "answers" : "problems")
                    << level << count << answers;
            }
        }
    }
}

void WorksheetTest::everyTextStaysInsideItsCell() {
    QFETCH(int, level);
    QFETCH(int, count);
    QFETCH(bool, answers);
    // Other seeds bring other texts and times, and a long one may be what does not fit. The seed
    // goes into the message so that the sheet can be dealt again.
    for (std::uint32_t seed = 0; seed < kSeedsPerLevel; ++seed) {
        const WorksheetRequest request = Request(level, count, seed);
        const SheetPage page =
            LayOutSheetPage(request, DealWorksheet(request).front(), 0, answers, EmWidth);
        for (const SheetCell& cell : page.cells) {
            const QString fault = CellFault(cell);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
        }
    }
}

void WorksheetTest::problemIsWrittenAsTheWindowWritesIt_data() {
    QTest::addColumn<PracticeProblem>("problem");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<Texts>("answers");
    // The fields are start, end and elapsed time, each as hours and minutes. The end is left at
    // zero for SolveEnd to fill: 9:50 and 25 minutes make 10:15.
    LessonTimes findEnd{9, 50, 0, 0, 0, 25};
    SolveEnd(findEnd);
    // The line asked for comes in parts, the label and then each unit, because the boxes to write
    // in stand between them.
    QTest::newRow("the end from 9:50 and 25 minutes")
        << Problem(QuantityEnd, findEnd) << Texts{"(1)",
                                                  "おわりの 時こくを かこう。",
                                                  "かかった時間 25分",
                                                  "はじまり 9時50分",
                                                  "おわり",
                                                  "時",
                                                  "分"}
        << Texts{"10", "15"};
    // From 11:40 to 1:05 the clock passes twelve: 20 minutes to 12:00 and 65 after it make 1 hour
    // 25.
    LessonTimes findElapsed{11, 40, 1, 5, 0, 0};
    SolveElapsed(findElapsed);
    QTest::newRow("the time taken from 11:40 to 1:05")
        << Problem(QuantityElapsed, findElapsed)
        << Texts{"(1)", "かかった 時間を かこう。", "かかった時間 ", "時間",
                 "分",  "はじまり 11時40分",        "おわり 1時5分"}
        << Texts{"1", "25"};
    // A time read off a clock is written with 12 at the top, as children read it; a length
    // keeps its 0 hours.
    LessonTimes elapsedToTwelve{11, 50, 0, 10, 0, 0};
    SolveElapsed(elapsedToTwelve);
    // The end is held as hour 0 and written as 12時, while the answer's 0 hours stay 0.
    QTest::newRow("the time taken from 11:50 to 12:10")
        << Problem(QuantityElapsed, elapsedToTwelve)
        << Texts{"(1)", "かかった 時間を かこう。", "かかった時間 ",  "時間",
                 "分",  "はじまり 11時50分",        "おわり 12時10分"}
        << Texts{"0", "20"};
    // Going back 2 hours 30 from 3:00 gives 0:30, which the sheet writes as 12 and 30.
    LessonTimes findStart{0, 0, 3, 0, 2, 30};
    SolveStart(findStart);
    QTest::newRow("the start from 3 o'clock and 2 hours 30 minutes, at 12:30")
        << Problem(QuantityStart, findStart) << Texts{"(1)",
                                                      "はじまりの 時こくを かこう。",
                                                      "かかった時間 2時間30分",
                                                      "はじまり",
                                                      "時",
                                                      "分",
                                                      "おわり 3時"}
        << Texts{"12", "30"};
}

void WorksheetTest::problemIsWrittenAsTheWindowWritesIt() {
    QFETCH(PracticeProblem, problem);
    QFETCH(Texts, texts);
    QFETCH(Texts, answers);
    // The problem is handed to the layout directly, so the page has just the one cell and nothing
    // depends on what level 1 deals.
    const WorksheetRequest request = Request(1, 6, 1);
    const SheetPage page = LayOutSheetPage(request, {problem}, 0, false, EmWidth);
    QCOMPARE(TextsOf(page.cells.front()), texts);
    QCOMPARE(page.cells.front().writeBoxes.size(), std::size_t{2});
    QVERIFY(page.cells.front().answers.empty());
    const SheetPage answerPage = LayOutSheetPage(request, {problem}, 0, true, EmWidth);
    // The answers come in a list of their own and leave the cell's texts as they were.
    QCOMPARE(TextsOf(answerPage.cells.front()), texts);
    QCOMPARE(AnswersOf(answerPage.cells.front()), answers);
    const PracticeAnswer right = RightAnswer(problem);
    // Only a time of day goes through ClockHour, which makes hour 0 into 12. A time taken of 20
    // minutes must keep its 0 hours.
    const int hour = problem.unknown == QuantityElapsed ? right.hour : ClockHour(right.hour);
    // Holds the table itself against RightAnswer, so a row cannot expect a wrong answer.
    QCOMPARE(answers, (Texts{std::to_string(hour), std::to_string(right.minute)}));
    // The start under the left clock, the end under the right one.
    const SheetCell& cell = page.cells.front();
    for (const SheetText& text : cell.texts) {
        for (const auto& [label, clock] : {std::pair{std::string("はじまり"), cell.clocks[0]},
                                           std::pair{std::string("おわり"), cell.clocks[1]}}) {
            // The instruction at the top also begins with the label, followed by の. It is passed
            // over, as it does not belong under a clock.
            if (text.text.starts_with(label) && !text.text.starts_with(label + "の")) {
                QVERIFY2(text.box.top >= clock.box.Bottom(), text.text.c_str());
                // The text needs to share some width with its clock, not to be centred under it.
                QVERIFY2(text.box.left < clock.box.Right() && text.box.Right() > clock.box.left,
                         text.text.c_str());
            }
        }
    }
}

void WorksheetTest::knownTimesHaveHandsAndAnswersHaveTheSpiral_data() {
    // The quantity goes through the table as an int, so the enum needs no meta type; the test
    // casts it back.
    QTest::addColumn<int>("unknown");
    QTest::addColumn<bool>("startHands");
    QTest::addColumn<bool>("endHands");
    QTest::newRow("the end asked: the start's clock") << int{QuantityEnd} << true << false;
    QTest::newRow("the time taken asked: both clocks") << int{QuantityElapsed} << true << true;
    QTest::newRow("the start asked: the end's clock") << int{QuantityStart} << false << true;
}

void WorksheetTest::knownTimesHaveHandsAndAnswersHaveTheSpiral() {
    QFETCH(int, unknown);
    QFETCH(bool, startHands);
    QFETCH(bool, endHands);
    // 10:45 and 2 hours 20 minutes end at 1:05. The three rows share these times and differ only
    // in which one is asked for.
    LessonTimes times{10, 45, 0, 0, 2, 20};
    SolveEnd(times);
    const PracticeProblem problem = Problem(static_cast<TimeQuantity>(unknown), times);
    const WorksheetRequest request = Request(1, 8, 1);

    // The cell is copied, since the page it comes from is a temporary that is gone after this
    // line.
    const SheetCell asked = LayOutSheetPage(request, {problem}, 0, false, EmWidth).cells.front();
    QCOMPARE(asked.clocks.size(), std::size_t{2});
    QCOMPARE(asked.clocks[0].hands, startHands);
    QCOMPARE(asked.clocks[1].hands, endHands);
    // Neither trace nor ruler may show here, as both would give the answer away.
    QVERIFY(!asked.clocks[0].trace && !asked.clocks[1].trace);
    QVERIFY(!asked.ruler);

    const SheetCell answered = LayOutSheetPage(request, {problem}, 0, true, EmWidth).cells.front();
    QVERIFY(answered.clocks[0].hands && answered.clocks[1].hands);
    QVERIFY(!answered.clocks[0].trace);
    // Only the end's clock has the trace, for the whole 140 minutes, more than one turn of the
    // long hand.
    QVERIFY(answered.clocks[1].trace);
    QCOMPARE(answered.clocks[1].elapsedMinutes, 2 * 60 + 20);
    // Taken modulo 12, so the end may be held as hour 1 or as hour 13.
    QCOMPARE((std::pair{answered.clocks[1].hour % 12, answered.clocks[1].minute}),
             (std::pair{1, 5}));
    QVERIFY(answered.ruler);
    QCOMPARE(answered.ruler->totalMinutes, 2 * 60 + 20);
    QCOMPARE((std::pair{answered.ruler->startHour, answered.ruler->startMinute}),
             (std::pair{10, 45}));
    // The answers' clocks stand where the problems' do, smaller for the ruler under them; the
    // boxes are the same, below the ruler's top.
    for (std::size_t i = 0; i < asked.clocks.size(); ++i) {
        const SheetBox& small = answered.clocks[i].box;
        const SheetBox& large = asked.clocks[i].box;
        QVERIFY(small.width < large.width);
        // Left plus right is twice the middle, so a difference of 2 lets the middles lie one unit
        // apart. That leaves room for the rounding of a halved width.
        QVERIFY(std::abs((small.left + small.Right()) - (large.left + large.Right())) <= 2);
        QVERIFY(small.Bottom() <= answered.ruler->box.top);
    }
    // Only the number of boxes is compared here, not their places; these must end above the ruler.
    QCOMPARE(answered.writeBoxes.size(), asked.writeBoxes.size());
    for (const SheetBox& box : answered.writeBoxes) {
        QVERIFY(box.Bottom() <= answered.ruler->box.top);
    }
}

// A length, given in the start's fields (and the second to add in the end's), answered in the
// elapsed time's.
PracticeProblem Length(PracticeKind kind, LessonTimes times) {
    // The answer counts as a time taken, so RightAnswer and the layout find it in the elapsed
    // fields, whatever the kind.
    return {QuantityElapsed, times, kind};
}

// A time found across the day: the start on the dial in `half`, the end solved from it.
PracticeProblem Across(TimeQuantity unknown, DayHalf half, LessonTimes times) {
    // The times are passed by value, so solving them changes only this copy. From 10:25 in the
    // morning, 2 hours 50 give 1:15 in the afternoon.
    SolveEnd(times);
    return {unknown, times, PracticeKind::Find, half};
}

void WorksheetTest::dayAndLengthProblemsAreWrittenOut_data() {
    QTest::addColumn<PracticeProblem>("problem");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<Texts>("answers");
    QTest::addColumn<int>("clocks");
    QTest::addColumn<bool>("ruler");

    // 80 minutes are 1 hour 20. The start's fields hold what is given and the elapsed fields what
    // is to be written, and here the two are equal.
    QTest::newRow("80 minutes into hours and minutes")
        << Length(PracticeKind::ToHoursAndMinutes, {1, 20, 0, 0, 1, 20})
        << Texts{"(1)", "なん時間なん分に なおそう。", "80分", "時間", "分"} << Texts{"1", "20"}
        << 0 << false;
    // The answer stays at 75 minutes and is not split into hours, so a single box is enough.
    QTest::newRow("1 hour 15 into minutes")
        << Length(PracticeKind::ToMinutes, {1, 15, 0, 0, 0, 75})
        << Texts{"(1)", "なん分に なおそう。", "1時間15分", "分"} << Texts{"75"} << 0 << false;
    // 1 hour 20 and 50 minutes make 70 minutes and an hour, which is 2 hours 10.
    QTest::newRow("two lengths added")
        << Length(PracticeKind::AddLengths, {1, 20, 0, 50, 2, 10})
        << Texts{"(1)", "あわせた 時間を かこう。", "1時間20分と 50分", "時間", "分"}
        << Texts{"2", "10"} << 0 << false;
    // The one row here with a clock. Its answer is only the half of the day, so it has one box and
    // no ruler.
    QTest::newRow("which half of the day, under the clock")
        << PracticeProblem{QuantityStart,
                           {7, 0, 7, 0, 0, 0},
                           PracticeKind::WhichHalf,
                           DayHalf::Afternoon}
        << Texts{"(1)", "午前か 午後か かこう。", "よる 7時 "} << Texts{"午後"} << 1 << false;
    // Three answers need three boxes, the half of the day first. The end has passed noon, so it is
    // 午後 although the start is 午前.
    QTest::newRow("the end across noon")
        << Across(QuantityEnd, DayHalf::Morning, {10, 25, 0, 0, 2, 50})
        << Texts{"(1)",
                 "おわりの 時こくを かこう。",
                 "はじまり 午前10時25分",
                 "かかった時間 2時間50分",
                 "おわり ",
                 "時",
                 "分"}
        << Texts{"午後", "1", "15"} << 0 << true;
    // 11:30 and 30 minutes come to noon exactly. With the half of the day written, the hour counts
    // from 0, unlike the time read off a clock face, which has 12.
    QTest::newRow("noon as 午後0時, not 12時")
        << Across(QuantityEnd, DayHalf::Morning, {11, 30, 0, 0, 0, 30})
        << Texts{"(1)",
                 "おわりの 時こくを かこう。",
                 "はじまり 午前11時30分",
                 "かかった時間 30分",
                 "おわり ",
                 "時",
                 "分"}
        << Texts{"午後", "0", "0"} << 0 << true;
    // 10:45 at night and 2 hours 30 end at 1:15 the next morning. The end is given as 午前, and the
    // start to be found is 午後.
    QTest::newRow("the start before midnight")
        << Across(QuantityStart, DayHalf::Afternoon, {10, 45, 0, 0, 2, 30})
        << Texts{"(1)",
                 "はじまりの 時こくを かこう。",
                 "かかった時間 2時間30分",
                 "おわり 午前1時15分",
                 "はじまり ",
                 "時",
                 "分"}
        << Texts{"午後", "10", "45"} << 0 << true;
    // A length belongs to no half of the day, so only hours and minutes have boxes.
    QTest::newRow("the time taken across noon has no half to write")
        << Across(QuantityElapsed, DayHalf::Morning, {11, 0, 0, 0, 2, 0})
        << Texts{"(1)",
                 "かかった 時間を かこう。",
                 "はじまり 午前11時",
                 "おわり 午後1時",
                 "かかった時間 ",
                 "時間",
                 "分"}
        << Texts{"2", "0"} << 0 << true;
}

// Lengths and times across the day are written out, what is given at the top and the boxes
// for the answer at the foot, with room to work between; a time of day to find has a box for
// 午前 or 午後 before its hour. The answers' page keeps everything in place and puts the ruler
// in the room between, told the half of the day the start is in.
void WorksheetTest::dayAndLengthProblemsAreWrittenOut() {
    QFETCH(PracticeProblem, problem);
    QFETCH(Texts, texts);
    QFETCH(Texts, answers);
    QFETCH(int, clocks);
    QFETCH(bool, ruler);
    // Tried at each page size, since the room between what is given and the boxes shrinks with the
    // cell.
    for (const int count : kWorksheetProblemCounts) {
        const WorksheetRequest request = Request(10, count, 1);
        const SheetCell asked =
            LayOutSheetPage(request, {problem}, 0, false, EmWidth).cells.front();
        QCOMPARE(TextsOf(asked), texts);
        // One box for each answer, so the expected answers also fix how many boxes there are.
        QCOMPARE(asked.writeBoxes.size(), answers.size());
        QVERIFY(asked.answers.empty());
        QCOMPARE(asked.clocks.size(), std::size_t(clocks));
        QVERIFY(!asked.ruler);
        QVERIFY2(CellFault(asked).isEmpty(), qPrintable(CellFault(asked)));

        const SheetCell answered =
            LayOutSheetPage(request, {problem}, 0, true, EmWidth).cells.front();
        QCOMPARE(TextsOf(answered), texts);
        QCOMPARE(AnswersOf(answered), answers);
        // The boxes must not move between the two pages, so that an answers' page can be laid
        // beside a filled-in sheet.
        QCOMPARE(answered.writeBoxes, asked.writeBoxes);
        QVERIFY2(CellFault(answered).isEmpty(), qPrintable(CellFault(answered)));
        // Runs only for the row with a clock; the other cells have none.
        for (const SheetClock& clock : answered.clocks) {
            QVERIFY(clock.hands);
            QCOMPARE((std::pair{clock.hour, clock.minute}),
                     (std::pair{problem.times.startHour, problem.times.startMinute}));
        }
        QCOMPARE(answered.ruler.has_value(), ruler);
        if (ruler) {
            QCOMPARE(answered.ruler->startHalf, problem.startHalf);
            QCOMPARE(answered.ruler->totalMinutes,
                     problem.times.elapsedHours * 60 + problem.times.elapsedMinutes);
            QVERIFY(answered.ruler->box.height > 0);
            for (const SheetBox& box : answered.writeBoxes) {
                // The ruler stands above the boxes here. In a cell with a pair of clocks it is the
                // other way round, with the ruler at the foot.
                QVERIFY(answered.ruler->box.Bottom() <= box.top);
            }
        }
    }
}

void WorksheetTest::clockToReadOrSetHasOneClock_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<int>("writeBoxes");
    QTest::addColumn<Texts>("answers");
    QTest::addColumn<bool>("handsToRead");
    // To read a clock the hands must show on the problems' page; the answer is the time, in two
    // boxes.
    QTest::newRow("read: the hands, and boxes for the time")
        << int(PracticeKind::Read) << Texts{"(1)", "とけいを よもう。", "時", "分"} << 2
        << Texts{"3", "40"} << true;
    // To set one the time is given and the face is empty. The answer is the hands themselves, so
    // there are neither boxes nor written answers.
    QTest::newRow("set: the time, and a face to draw the hands on")
        << int(PracticeKind::Set) << Texts{"(1)", "はりを かこう。", "3時40分"} << 0 << Texts{}
        << false;
}

// A clock to read or set is one clock, larger than either of a pair, at the problem's time;
// the answer page writes the time in or draws the hands, in the same places.
void WorksheetTest::clockToReadOrSetHasOneClock() {
    QFETCH(int, kind);
    QFETCH(Texts, texts);
    QFETCH(int, writeBoxes);
    QFETCH(Texts, answers);
    QFETCH(bool, handsToRead);
    // Start and end are both 3:40 and no time passes between them, as the problem has a single
    // time.
    const LessonTimes shown{3, 40, 3, 40, 0, 0};
    const PracticeProblem problem(QuantityStart, shown, static_cast<PracticeKind>(kind));
    const WorksheetRequest request = Request(1, 8, 1);

    const SheetCell asked = LayOutSheetPage(request, {problem}, 0, false, EmWidth).cells.front();
    QCOMPARE(TextsOf(asked), texts);
    QCOMPARE(asked.writeBoxes.size(), std::size_t(writeBoxes));
    QVERIFY(asked.answers.empty());
    QCOMPARE(asked.clocks.size(), std::size_t{1});
    QCOMPARE(asked.clocks[0].hands, handsToRead);
    QVERIFY(!asked.clocks[0].trace);
    QVERIFY(!asked.ruler);
    QVERIFY(CellFault(asked).isEmpty());
    // A problem with a pair of clocks, laid out on the same grid, to compare the size of its faces
    // with the single one.
    const PracticeProblem pair = Problem(QuantityEnd, {3, 40, 4, 0, 0, 20});
    const SheetCell findCell = LayOutSheetPage(request, {pair}, 0, false, EmWidth).cells.front();
    QVERIFY(asked.clocks[0].box.width > findCell.clocks[0].box.width);

    const SheetCell answered = LayOutSheetPage(request, {problem}, 0, true, EmWidth).cells.front();
    QCOMPARE(TextsOf(answered), texts);
    QCOMPARE(AnswersOf(answered), answers);
    QCOMPARE(answered.writeBoxes, asked.writeBoxes);
    QCOMPARE(answered.clocks.size(), std::size_t{1});
    QVERIFY(answered.clocks[0].hands);
    QCOMPARE((std::pair{answered.clocks[0].hour, answered.clocks[0].minute}), (std::pair{3, 40}));
    // The face keeps its size on the answers' page, as no ruler takes room from it.
    QCOMPARE(answered.clocks[0].box, asked.clocks[0].box);
    QVERIFY(CellFault(answered).isEmpty());
}

void WorksheetTest::facesShowNumeralsWhileClocksAreLearned_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("numerals");
    QTest::newRow("level 1") << 1 << true;
    QTest::newRow("level 3, finding the end") << 3 << true;
    // Levels 4 and 5 are the two sides of the change, so a shift by one level fails here.
    QTest::newRow("level 4") << 4 << true;
    QTest::newRow("level 5") << 5 << false;
    QTest::newRow("level 8") << 8 << false;
}

// As on the screen: the numerals stand on every face up to the last level that reads clocks.
void WorksheetTest::facesShowNumeralsWhileClocksAreLearned() {
    QFETCH(int, level);
    QFETCH(bool, numerals);
    const WorksheetRequest request = Request(level, 6, 3);
    // Both pages have to agree, or a child would check the work against a different face.
    for (const bool answers : {false, true}) {
        const SheetPage page =
            LayOutSheetPage(request, DealWorksheet(request).front(), 0, answers, EmWidth);
        for (const SheetCell& cell : page.cells) {
            for (const SheetClock& clock : cell.clocks) {
                QCOMPARE(clock.numerals, numerals);
            }
        }
    }
}

void WorksheetTest::sameNumberDealsTheSameSheet_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<std::uint32_t>("seed");
    QTest::newRow("level 1, number 41") << 1 << std::uint32_t{41};
    QTest::newRow("level 3, number 41") << 3 << std::uint32_t{41};
    QTest::newRow("level 5, number 0") << 5 << std::uint32_t{0};
    // The largest value of 32 bits: the number after it, used at the end of the test, wraps round
    // to 0, which is well defined for an unsigned type.
    QTest::newRow("level 5, the largest number") << 5 << std::uint32_t{4294967295u};
}

void WorksheetTest::sameNumberDealsTheSameSheet() {
    QFETCH(int, level);
    QFETCH(std::uint32_t, seed);
    WorksheetRequest request = Request(level, 12, seed);
    // Three pages of 12 let the first page be compared with a sheet of one page, and let the deck
    // run on across pages.
    request.pages = 3;
    const auto sheet = DealWorksheet(request);
    QCOMPARE(sheet.size(), std::size_t{3});
    QVERIFY(sheet == DealWorksheet(request));
    // The pages continue one deck, so a shorter sheet is the start of a longer one.
    request.pages = 1;
    QVERIFY(DealWorksheet(request).front() == sheet.front());
    // The deck is practice's own: the sheet takes its problems in the order it deals them,
    // passing over the ones it has already.
    PracticeDeck deck(seed);
    // Each search goes on where the last one stopped, so a problem is found only if the sheet
    // keeps the deck's order. The bound of 100000 ends the search when it would never be found.
    for (const auto& page : sheet) {
        for (const PracticeProblem& problem : page) {
            int passed = 0;
            while (!(deck.Next(level) == problem) && passed < 100000) {
                ++passed;
            }
            QVERIFY(passed < 100000);
        }
    }
    // The pages are still set to 1, so two single first pages are compared.
    request.seed = seed + 1;
    QVERIFY(DealWorksheet(request).front() != sheet.front());
}

void WorksheetTest::fileNameSaysLevelAndNumber() {
    // The name has the level and then the number; the 8 problems a page do not show in it.
    QCOMPARE(QString::fromStdString(WorksheetFileName(Request(3, 8, 41))),
             QStringLiteral("とけいプリント-3-41.pdf"));
}

Q_DECLARE_METATYPE(ReviewSet)

void WorksheetTest::reviewSheetDealsItsKindsAtTheirLevels_data() {
    QTest::addColumn<ReviewSet>("review");
    QTest::addColumn<int>("count");
    // The list of kinds is followed by the review's size. The last column is the number of
    // problems on a page.
    QTest::newRow("one kind, reading at the first level")
        << ReviewSet{{KindOf(PracticeSkill::ReadClock, 1, 3)}, kReviewSize} << 6;
    // Cells with two clocks stand beside cells with one on the tightest grid, where a face is most
    // likely to come out too small.
    QTest::newRow("three kinds: a pair of clocks, one to read, one to set, 12 a page")
        << ReviewSet{{KindOf(PracticeSkill::FindEnd, 6, 4), KindOf(PracticeSkill::ReadClock, 4, 2),
                      KindOf(PracticeSkill::SetClock, 1, 1)},
                     kReviewSize}
        << 12;
    QTest::newRow("a clock beside a length and a time of the day, 8 a page")
        << ReviewSet{{KindOf(PracticeSkill::ToMinutes, 9, 3), KindOf(PracticeSkill::SetClock, 2, 2),
                      KindOf(PracticeSkill::FindElapsed, 11, 1)},
                     kReviewSize}
        << 8;
    // Neither kind is dealt at the level it was missed at, so ReviewLevel has to move both. For
    // ReadClock at 3 that means level 2.
    QTest::newRow("missed at a level that never dealt it, as an old file says")
        << ReviewSet{{KindOf(PracticeSkill::FindStart, 1, 2),
                      KindOf(PracticeSkill::ReadClock, 3, 1)},
                     kReviewSize}
        << 6;
}

// Each problem is of the kind the review's order gives it, over and over, at the level the
// review deals that kind at and shown as that level shows it; the same number deals the same
// sheet and no problem comes twice on a page. A page that mixes kinds still gives every face
// the size its grid asks for.
void WorksheetTest::reviewSheetDealsItsKindsAtTheirLevels() {
    QFETCH(ReviewSet, review);
    QFETCH(int, count);
    // The order covers one round of the review, shorter than the two pages asked for, so it is
    // gone through more than once.
    const std::vector<int> order = ReviewOrder(review);
    const SheetGrid& grid = SheetGridOf(count);
    for (std::uint32_t seed = 0; seed < kSeedsPerLevel; ++seed) {
        const WorksheetRequest request = ReviewRequest("はると", review, count, 2, seed);
        const auto sheet = DealWorksheet(request);
        QVERIFY(sheet == DealWorksheet(request));
        QCOMPARE(sheet.size(), std::size_t{2});
        // Counts over both pages and is not set back for the second. With 12 a page and an order
        // of 8, page two begins at 12 % 8 = 4, in the middle of a round.
        std::size_t dealt = 0;
        for (const std::vector<PracticeProblem>& page : sheet) {
            QCOMPARE(page.size(), static_cast<std::size_t>(count));
            for (std::size_t i = 0; i < page.size(); ++i, ++dealt) {
                const ReviewKind& kind =
                    review.kinds[static_cast<std::size_t>(order[dealt % order.size()])];
                QCOMPARE(SkillOf(page[i]), kind.skill);
                // The problem's own level has to be found from the request, as the problems of one
                // review page can belong to different levels.
                QCOMPARE(WorksheetProblemLevel(request, page[i]), ReviewLevel(kind));
                // Looks only at the problems after this one, which meets each pair once.
                QVERIFY(std::find(page.begin() + static_cast<std::ptrdiff_t>(i) + 1, page.end(),
                                  page[i]) == page.end());
            }
        }
        const SheetPage page = LayOutSheetPage(request, sheet.front(), 0, false, EmWidth);
        for (std::size_t i = 0; i < page.cells.size(); ++i) {
            const int level = WorksheetProblemLevel(request, sheet.front()[i]);
            for (const SheetClock& clock : page.cells[i].clocks) {
                QVERIFY2(clock.box.width >= grid.smallestFace,
                         QByteArray("seed ") + QByteArray::number(seed) + Describe(clock.box));
                // The numerals follow the level of the problem in the cell, so one page may have
                // faces with and without them.
                QCOMPARE(clock.numerals, PracticeDeck::ShowsNumerals(level));
            }
        }
        WorksheetRequest other = request;
        other.seed = seed + 1;
        // The whole sheets are compared, so it is enough that one problem differs.
        QVERIFY(DealWorksheet(other) != sheet);
    }
}

void WorksheetTest::reviewSheetIsHeadedWithTheChildsName_data() {
    QTest::addColumn<QString>("child");
    QTest::addColumn<bool>("nameLine");
    QTest::addColumn<bool>("nameShown");
    QTest::newRow("a child's name on its line") << "はると" << true << true;
    // Forty wide characters take forty times the text height in EmWidth, so the name fits its line
    // only if the layout makes it smaller.
    QTest::newRow("a long name, smaller, on its line")
        << QString(40, QChar(0x3042)) << true << true;
    // This child has no name to print, so the line stays empty for one to be written by hand.
    QTest::newRow("the unnamed child: a line to write on") << "(なまえなし)" << true << false;
    QTest::newRow("no name line, no name") << "はると" << false << false;
}

void WorksheetTest::reviewSheetIsHeadedWithTheChildsName() {
    QFETCH(QString, child);
    QFETCH(bool, nameLine);
    QFETCH(bool, nameShown);
    const ReviewSet review{{KindOf(PracticeSkill::ReadClock, 2, 1)}, kReviewSize};
    // The pages, the review and the number 41 are the same for all rows; only the child and the
    // name line change.
    WorksheetRequest request = ReviewRequest(child.toStdString(), review, 6, 1, 41);
    request.nameLine = nameLine;
    const auto sheet = DealWorksheet(request);
    const SheetPage page = LayOutSheetPage(request, sheet.front(), 0, false, EmWidth);
    QVERIFY(HasText(page, "とけいの ふくしゅう"));
    // The unnamed child's sheet still has its third line. Only leaving out the name line takes it
    // away.
    QCOMPARE(page.lines.size(), std::size_t{nameLine ? 3u : 2u});
    QCOMPARE(HasText(page, child.toStdString()), nameShown);
    // Where no name is shown no text matches, and the loop checks nothing.
    for (const SheetText& text : page.texts) {
        if (text.text == child.toStdString()) {
            // Written on the name's line, within it.
            const SheetLine& line = page.lines.front();
            // The name's line is taken to be the first of the page's lines, so the layout has to
            // add it before the others.
            QVERIFY(text.box.left >= line.x1 && text.box.Right() <= line.x2);
            QVERIFY(text.box.Bottom() <= line.y1);
        }
    }
    // The head's texts and the score's box keep apart, however long the name.
    for (std::size_t i = 0; i < page.texts.size(); ++i) {
        // Only the score's own text may lie in the frame, and then wholly inside it.
        QVERIFY(!Overlap(page.texts[i].box, page.frames.front()) ||
                Contains(page.frames.front(), page.texts[i].box));
        for (std::size_t j = i + 1; j < page.texts.size(); ++j) {
            QVERIFY2(!Overlap(page.texts[i].box, page.texts[j].box),
                     (page.texts[i].text + " / " + page.texts[j].text).c_str());
        }
    }
    // Whose answers they are, where the problems' page names the child.
    const SheetPage answers = LayOutSheetPage(request, sheet.front(), 0, true, EmWidth);
    QVERIFY(HasText(answers, "とけいの ふくしゅう  こたえ"));
    QCOMPARE(HasText(answers, child.toStdString()), nameShown);
    // The answers' page has the name as a text but no line to write on.
    QVERIFY(answers.lines.empty());
    // A review's file is named after the child and the number, without a level. The name is there
    // even for the unnamed child and when the name line is off.
    QCOMPARE(QString::fromStdString(WorksheetFileName(request)),
             QStringLiteral("とけいふくしゅう-") + child + QStringLiteral("-41.pdf"));
}

void WorksheetTest::facesAndBoxesAreAsLargeAsTheGridAsks_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("count");
    // All levels with all page sizes, since the kind of problem decides how many clocks share a
    // cell.
    for (int level = kFirstPracticeLevel; level <= kLastPracticeLevel; ++level) {
        for (const int count : kWorksheetProblemCounts) {
            QTest::addRow("level %d, %d problems", level, count) << level << count;
        }
    }
}

// A face a child can read and draw on, across its ring of minute marks: 35 mm with 6 or 8
// problems on a page, 28 mm with 12; numerals of 9 points and more; boxes 12 mm high to write
// in. The clocks take the room the cell has: little is left empty at its foot.
void WorksheetTest::facesAndBoxesAreAsLargeAsTheGridAsks() {
    QFETCH(int, level);
    QFETCH(int, count);
    const SheetGrid& grid = SheetGridOf(count);
    QCOMPARE(grid.count, count);
    // Sizes are in tenths of a millimetre, so 28 mm is 280 and 35 mm is 350. These check the
    // grid's own limits first; the loop below then holds the pages to them.
    QVERIFY(grid.smallestFace >= (count == 12 ? 280 : 350));
    QVERIFY(kWriteBoxHeight >= 120);
    // A point is 1/72 inch and an inch is 254 units, so height / 254 must be at least 9 / 72.
    // Multiplied out this needs no fractions: 9 * 254 = 2286, which a height of 32 reaches and 31
    // does not.
    QVERIFY(kSmallestNumeralHeight * 72 >= 9 * 254);
    for (std::uint32_t seed = 0; seed < kSeedsPerLevel; ++seed) {
        const WorksheetRequest request = Request(level, count, seed);
        const SheetPage page =
            LayOutSheetPage(request, DealWorksheet(request).front(), 0, false, EmWidth);
        for (const SheetCell& cell : page.cells) {
            // The seed and the cell go into each message, enough to deal the same sheet and find
            // the place.
            const QByteArray where =
                QByteArray("seed ") + QByteArray::number(seed) + " cell " + Describe(cell.box);
            for (const SheetClock& clock : cell.clocks) {
                QVERIFY2(clock.box.width >= grid.smallestFace, where + Describe(clock.box));
                // A large face alone is not enough, as its numerals could still be too small to
                // read.
                QVERIFY2(clock.numeralHeight >= kSmallestNumeralHeight, where);
            }
            for (const SheetBox& box : cell.writeBoxes) {
                QVERIFY2(box.height >= kWriteBoxHeight, where + Describe(box));
            }
            // At most a tenth of the cell's height may be left under its lowest item. The
            // problems' page is measured, as LowestEdge takes no account of a ruler.
            QVERIFY2(
                cell.box.Bottom() - LowestEdge(cell) <= cell.box.height / 10,
                where + " empty foot " + QByteArray::number(cell.box.Bottom() - LowestEdge(cell)));
        }
    }
}

void WorksheetTest::noProblemComesTwiceWhileTheLevelHasOthers_data() {
    QTest::addColumn<int>("level");
    for (int level = kFirstPracticeLevel; level <= kLastPracticeLevel; ++level) {
        QTest::addRow("level %d", level) << level;
    }
}

// Over many sheets of the most problems there can be: every problem differs from the others
// on its sheet until the level has none left to deal, and from the others on its page always.
// The first level has fewer problems (44) than such a sheet holds.
void WorksheetTest::noProblemComesTwiceWhileTheLevelHasOthers() {
    QFETCH(int, level);
    // Repeats are a matter of chance in dealing, so many seeds are tried to meet a rare one.
    constexpr std::uint32_t kSheets = 200;
    // What the level has: as many different problems as a long deal meets.
    std::vector<PracticeProblem> distinct;
    PracticeDeck deck(1);
    // Stops at 1000 different problems or after 20000 deals, whichever comes first. The deals must
    // be many more than the level's problems, or a rare one is not met and the count below comes
    // out too low.
    for (int i = 0; i < 20000 && distinct.size() < 1000; ++i) {
        const PracticeProblem problem = deck.Next(level);
        if (std::find(distinct.begin(), distinct.end(), problem) == distinct.end()) {
            distinct.push_back(problem);
        }
    }
    for (std::uint32_t seed = 0; seed < kSheets; ++seed) {
        // The fullest page and the most pages together, which makes a repeat as likely as it can
        // be.
        WorksheetRequest request = Request(level, kWorksheetProblemCounts.back(), seed);
        request.pages = kMostWorksheetPages;
        std::vector<PracticeProblem> sheet;
        for (const std::vector<PracticeProblem>& page : DealWorksheet(request)) {
            for (std::size_t i = 0; i < page.size(); ++i) {
                // Checked for each page by itself and without exception, also when the level has
                // run out of new problems for the sheet.
                QVERIFY2(std::find(page.begin() + static_cast<std::ptrdiff_t>(i) + 1, page.end(),
                                   page[i]) == page.end(),
                         qPrintable(QStringLiteral("seed %1: twice on a page").arg(seed)));
            }
            sheet.insert(sheet.end(), page.begin(), page.end());
        }
        // Collects each problem of the sheet once, over all its pages, to count how many differ.
        std::vector<PracticeProblem> different;
        for (const PracticeProblem& problem : sheet) {
            if (std::find(different.begin(), different.end(), problem) == different.end()) {
                different.push_back(problem);
            }
        }
        // A small level must be used up before anything repeats, and a large one must not repeat
        // at all. With the 44 problems of the first level, a larger sheet has to show all 44.
        QCOMPARE(different.size(), std::min(sheet.size(), distinct.size()));
    }
}

// The layout needs no fonts or windows, as EmWidth measures the texts, so no application object is
// created.
QTEST_APPLESS_MAIN(WorksheetTest)
#include "tst_worksheet.moc"
