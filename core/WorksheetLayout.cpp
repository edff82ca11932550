#include "core/WorksheetLayout.h"

#include "core/DialMinutes.h"
#include "core/PracticeJudge.h"
#include "core/TimeText.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kHeadingFont = 60;
constexpr int kHeadingHeight = 80;
constexpr int kNameFont = 50;
constexpr int kNameHeight = 80;
constexpr int kNameLineLength = 900;
constexpr int kRowGap = 30;
constexpr int kCellGap = 40;
constexpr int kCellPadding = 30;
constexpr int kInnerGap = 20;
// Texts are as large as the cell's width allows, up to these, never below the smallest.
constexpr int kTwoColumnFont = 46;
constexpr int kThreeColumnFont = 40;
constexpr int kSmallestFont = 24;
// In tenths of the font's size: a line of text, a box to write two digits in.
constexpr int kLineTenths = 15;
constexpr int kWriteBoxWidthTenths = 20;
constexpr int kWriteBoxHeightTenths = 13;
constexpr int kTenths = 10;
// The ruler takes this share of a cell's height, in percent.
constexpr int kRulerShare = 18;
// The ruler is laid out as high as the window's strip under the clocks at its natural size,
// the room its three rows of labels and its ticks take, and scaled to the cell from there.
constexpr int kRulerStripHeight = 84;

constexpr const char* kHeading = "とけいの れんしゅう  レベル ";
constexpr const char* kAnswersHeading = "  こたえ";
constexpr const char* kNumberLabel = "ばんごう ";
constexpr const char* kNameLabel = "なまえ";
constexpr const char* kSpace = " ";
constexpr const char* kDrawHandsPrompt = "はりを かこう。";

struct Grid {
    int columns;
    int rows;
};

Grid GridOf(int count) {
    switch (count) {
        case 6:
            return {2, 3};
        case 8:
            return {2, 4};
        default:
            return {3, 4};
    }
}

int GridTop(bool nameLine) {
    const int top = kSheetMargin + kHeadingHeight + kRowGap;
    return nameLine ? top + kNameHeight + kRowGap : top;
}

// A line of a problem as pieces from left to right: texts, and the boxes between them.
struct LinePiece {
    std::string text;  // empty for a box to write in
    std::string answer;
};
using ProblemLine = std::vector<LinePiece>;

struct QuantityWords {
    TimeQuantity quantity;
    const char* label;
    const char* hoursUnit;
};

// In the order the window shows them, left to right.
constexpr std::array kQuantities = {
    QuantityWords{QuantityStart, "はじまり", "時"},
    QuantityWords{QuantityElapsed, "かかった時間", "時間"},
    QuantityWords{QuantityEnd, "おわり", "時"},
};

std::string KnownText(const LessonTimes& t, TimeQuantity quantity) {
    switch (quantity) {
        case QuantityStart:
            return ClockTimeText(t.startHour, t.startMinute);
        case QuantityElapsed:
            return DurationText(t.elapsedHours, t.elapsedMinutes);
        default:
            return ClockTimeText(t.endHour, t.endMinute);
    }
}

// The boxes for a time's hours and minutes, with `hoursUnit` between them; a time of day's hour
// as a clock is read, 12 at the top.
ProblemLine AnswerLine(std::string label, const char* hoursUnit, const PracticeProblem& problem,
                       bool answers) {
    PracticeAnswer answer = RightAnswer(problem);
    if (problem.unknown != QuantityElapsed) {
        answer.hour = ClockHour(answer.hour);
    }
    const auto written = [answers](int value) {
        return answers ? std::to_string(value) : std::string();
    };
    ProblemLine line;
    if (!label.empty()) {
        line.push_back({std::move(label), {}});
    }
    line.insert(
        line.end(),
        {{{}, written(answer.hour)}, {hoursUnit, {}}, {{}, written(answer.minute)}, {"分", {}}});
    return line;
}

std::vector<ProblemLine> ProblemLines(const PracticeProblem& problem, bool answers) {
    const LessonTimes& t = problem.times;
    switch (problem.kind) {
        case PracticeKind::Read:
            return {{{kReadClockPrompt, {}}}, AnswerLine({}, "時", problem, answers)};
        case PracticeKind::Set:
            return {{{kDrawHandsPrompt, {}}}, {{ClockTimeText(t.startHour, t.startMinute), {}}}};
        case PracticeKind::Find:
            break;
    }
    std::vector<ProblemLine> lines;
    for (const QuantityWords& words : kQuantities) {
        if (words.quantity != problem.unknown) {
            lines.push_back(
                {{std::string(words.label) + kSpace + KnownText(t, words.quantity), {}}});
        } else {
            lines.push_back(
                AnswerLine(std::string(words.label) + kSpace, words.hoursUnit, problem, answers));
        }
    }
    return lines;
}

int WriteBoxWidth(int font) {
    return font * kWriteBoxWidthTenths / kTenths;
}

int LineWidth(const ProblemLine& line, int font, const SheetTextWidth& width) {
    int total = 0;
    for (const LinePiece& piece : line) {
        total += piece.text.empty() ? WriteBoxWidth(font) : width(piece.text, font);
    }
    return total;
}

std::string NumberText(int number) {
    return "(" + std::to_string(number) + ")";
}

// The largest font up to `largest` at which the number and every line fit `room`.
int FittingFont(const std::vector<ProblemLine>& lines, const std::string& number, int largest,
                int room, const SheetTextWidth& width) {
    for (int font = largest; font > kSmallestFont; --font) {
        const int linesRoom = room - width(number, font) - kInnerGap;
        const bool fits = std::all_of(lines.begin(), lines.end(), [&](const ProblemLine& line) {
            return LineWidth(line, font, width) <= linesRoom;
        });
        if (fits) {
            return font;
        }
    }
    return kSmallestFont;
}

SheetText TextAt(std::string text, int left, int top, int lineHeight, int font,
                 const SheetTextWidth& width) {
    const int textWidth = width(text, font);
    return {{left, top, textWidth, lineHeight}, std::move(text), font};
}

SheetBox InnerBox(const SheetBox& box) {
    return {box.left + kCellPadding, box.top + kCellPadding, box.width - 2 * kCellPadding,
            box.height - 2 * kCellPadding};
}

SheetCell LayOutCell(const PracticeProblem& problem, int level, int number, const SheetBox& box,
                     int font, bool answers, const SheetTextWidth& width) {
    SheetCell cell;
    cell.box = box;
    const SheetBox inner = InnerBox(box);

    const std::vector<ProblemLine> lines = ProblemLines(problem, answers);
    const std::string numberText = NumberText(number);
    const int lineHeight = font * kLineTenths / kTenths;
    const int boxHeight = font * kWriteBoxHeightTenths / kTenths;

    cell.texts.push_back(TextAt(numberText, inner.left, inner.top, lineHeight, font, width));
    const int linesLeft = cell.texts.back().box.Right() + kInnerGap;
    int top = inner.top;
    for (const ProblemLine& line : lines) {
        int x = linesLeft;
        for (const LinePiece& piece : line) {
            if (piece.text.empty()) {
                const SheetBox writeBox{x, top + (lineHeight - boxHeight) / 2, WriteBoxWidth(font),
                                        boxHeight};
                cell.writeBoxes.push_back(writeBox);
                if (!piece.answer.empty()) {
                    cell.answers.push_back({writeBox, piece.answer, font});
                }
                x = writeBox.Right();
            } else {
                cell.texts.push_back(TextAt(piece.text, x, top, lineHeight, font, width));
                x = cell.texts.back().box.Right();
            }
        }
        top += lineHeight;
    }

    const LessonTimes& t = problem.times;
    const int clocksTop = top + kInnerGap;
    const bool numerals = PracticeDeck::ShowsNumerals(level);
    if (problem.kind != PracticeKind::Find) {
        // One clock, as large as the cell allows, for small hands to draw on.
        const int side = std::min(inner.Bottom() - clocksTop, inner.width);
        SheetClock clock{{inner.left + (inner.width - side) / 2, clocksTop, side, side}, numerals};
        clock.hands = answers || problem.kind == PracticeKind::Read;
        clock.hour = t.startHour;
        clock.minute = t.startMinute;
        cell.clocks = {clock};
        return cell;
    }

    // The ruler's place is kept on the problems' page too, so both pages match cell for cell.
    const int rulerHeight = box.height * kRulerShare / 100;
    const SheetBox rulerBox{inner.left, inner.Bottom() - rulerHeight, inner.width, rulerHeight};
    const int side = std::min(rulerBox.top - kInnerGap - clocksTop, (inner.width - kInnerGap) / 2);
    const int clocksLeft = inner.left + (inner.width - 2 * side - kInnerGap) / 2;

    SheetClock start{{clocksLeft, clocksTop, side, side}, numerals};
    start.hands = answers || problem.unknown != QuantityStart;
    start.hour = t.startHour;
    start.minute = t.startMinute;
    SheetClock end{{clocksLeft + side + kInnerGap, clocksTop, side, side}, numerals};
    end.hands = answers || problem.unknown != QuantityEnd;
    end.trace = answers;
    end.hour = t.endHour;
    end.minute = t.endMinute;
    end.startMinute = t.startMinute;
    // The one rule the window's spiral and ruler measure with.
    end.elapsedMinutes = MinutesOnDial(t.startHour, t.startMinute, t.endHour, t.endMinute);
    cell.clocks = {start, end};

    if (answers) {
        // As wide as the cell's shape asks for.
        cell.ruler = SheetRuler{
            rulerBox,
            {0, 0, rulerBox.width * kRulerStripHeight / rulerBox.height, kRulerStripHeight},
            t.startHour,
            t.startMinute,
            end.elapsedMinutes};
    }
    return cell;
}

}  // namespace

bool SheetBox::Contains(const SheetBox& inner) const {
    return inner.left >= left && inner.top >= top && inner.Right() <= Right() &&
           inner.Bottom() <= Bottom();
}

bool SheetBox::Overlaps(const SheetBox& other) const {
    return left < other.Right() && other.left < Right() && top < other.Bottom() &&
           other.top < Bottom();
}

SheetBox SheetGridCell(int count, int index, bool nameLine) {
    const Grid grid = GridOf(count);
    const int top = GridTop(nameLine);
    const int areaWidth = kSheetWidth - 2 * kSheetMargin;
    const int areaHeight = kSheetHeight - kSheetMargin - top;
    const int width = (areaWidth - (grid.columns - 1) * kCellGap) / grid.columns;
    const int height = (areaHeight - (grid.rows - 1) * kCellGap) / grid.rows;
    const int column = index % grid.columns;
    const int row = index / grid.columns;
    return {kSheetMargin + column * (width + kCellGap), top + row * (height + kCellGap), width,
            height};
}

SheetPage LayOutSheetPage(const WorksheetRequest& request,
                          const std::vector<PracticeProblem>& problems, int pageIndex, bool answers,
                          const SheetTextWidth& width) {
    SheetPage page;
    std::string heading = kHeading + std::to_string(request.level);
    if (answers) {
        heading += kAnswersHeading;
    }
    page.texts.push_back(TextAt(std::move(heading), kSheetMargin, kSheetMargin, kHeadingHeight,
                                kHeadingFont, width));
    SheetText number =
        TextAt(kNumberLabel + std::to_string(request.seed) + "  " + std::to_string(pageIndex + 1) +
                   "/" + std::to_string(request.pages),
               0, kSheetMargin, kHeadingHeight, kNameFont, width);
    number.box.left = kSheetWidth - kSheetMargin - number.box.width;
    page.texts.push_back(std::move(number));

    if (request.nameLine && !answers) {
        const int top = kSheetMargin + kHeadingHeight + kRowGap;
        page.texts.push_back(TextAt(kNameLabel, kSheetMargin, top, kNameHeight, kNameFont, width));
        const int lineLeft = page.texts.back().box.Right() + kInnerGap;
        page.lines.push_back(
            {lineLeft, top + kNameHeight, lineLeft + kNameLineLength, top + kNameHeight});
    }

    // One size for the whole page, the largest at which every problem fits its cell.
    const int firstNumber = pageIndex * request.problemsPerPage + 1;
    const int room = InnerBox(SheetGridCell(request.problemsPerPage, 0, request.nameLine)).width;
    int font = GridOf(request.problemsPerPage).columns == 2 ? kTwoColumnFont : kThreeColumnFont;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        font = FittingFont(ProblemLines(problems[i], answers),
                           NumberText(firstNumber + static_cast<int>(i)), font, room, width);
    }
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const int index = static_cast<int>(i);
        page.cells.push_back(LayOutCell(
            problems[i], request.level, firstNumber + index,
            SheetGridCell(request.problemsPerPage, index, request.nameLine), font, answers, width));
    }
    return page;
}
