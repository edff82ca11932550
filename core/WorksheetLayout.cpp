#include "core/WorksheetLayout.h"

#include "core/ChildName.h"
#include "core/DayTime.h"
#include "core/DialMinutes.h"
#include "core/PracticeJudge.h"
#include "core/TimeText.h"
#include "core/TimeUnits.h"

#include <algorithm>

namespace {

// The page's head: the heading and the sheet's number on the first row; on the problems' page
// the name, the date and the score on the second.
constexpr int kHeadingHeight = 70;
constexpr int kHeadingFont = 52;
constexpr int kHeadFont = 40;
constexpr int kHeadRowHeight = 90;
constexpr int kScoreFont = 52;
constexpr int kHeadGap = 12;
constexpr int kNameLineLength = 640;
constexpr int kDateLineLength = 110;
constexpr int kScoreBoxWidth = 300;
constexpr int kScoreInset = 24;
constexpr int kLabelGap = 16;
constexpr int kFieldGap = 60;
// Between the head and the grid, and between two cells.
constexpr int kCellGap = 16;
constexpr int kCellPadding = 10;
// Between the rows of a cell, and between a text and what follows it.
constexpr int kInnerGap = 10;
// Texts are as large as the page's grid allows, up to its largest, never below this.
constexpr int kSmallestFont = 24;
// A line of text, in tenths of its font's size; between a box and the text beside it, in
// quarters of the font's size.
constexpr int kLineTenths = 13;
constexpr int kPieceGapQuarters = 1;
constexpr int kTenths = 10;
// Room kept free around a face, in percent of its width on each side: what is drawn past its
// ring of minute marks, the marks themselves, and on an answer the spiral of the longest time.
constexpr int kClockRimPercent = 3;
constexpr int kTracedClockRimPercent = 8;
// The numerals in proportion to the face, on the problems' page never below the smallest height.
constexpr int kNumeralPercent = 10;
// An answer's ruler takes this share of its cell's height, in percent.
constexpr int kRulerShare = 17;
// The ruler is laid out as high as the window's strip under the clocks at its natural size,
// the room its three rows of labels and its ticks take, and scaled to the cell from there.
constexpr int kRulerStripHeight = 84;

constexpr const char* kHeading = "とけいの れんしゅう  レベル ";
constexpr const char* kReviewHeading = "とけいの ふくしゅう";
constexpr const char* kAnswersHeading = "  こたえ";
constexpr const char* kNumberLabel = "ばんごう ";
constexpr const char* kNameLabel = "なまえ";
constexpr const char* kMonthLabel = "がつ";
constexpr const char* kDayLabel = "にち";
constexpr const char* kSpace = " ";
constexpr const char* kDrawHandsPrompt = "はりを かこう。";
constexpr const char* kToHoursAndMinutesPrompt = "なん時間なん分に なおそう。";
constexpr const char* kToMinutesPrompt = "なん分に なおそう。";
constexpr const char* kAddLengthsPrompt = "あわせた 時間を かこう。";

// A line of a problem as pieces from left to right: texts, and the boxes between them.
struct LinePiece {
    std::string text;  // empty for a box to write in
    std::string answer;
};
using ProblemLine = std::vector<LinePiece>;

// A time as the child reads or writes it: what it is, then the time or the boxes for it. A
// time of day to find that is told with its half has a box for 午前 or 午後 before its hour.
struct TimeField {
    std::string label;
    ProblemLine value;
    ProblemLine half;
};

struct QuantityWords {
    TimeQuantity quantity;
    const char* label;
    const char* hoursUnit;
    const char* instruction;
};

constexpr QuantityWords kStartWords{QuantityStart, "はじまり", "時",
                                    "はじまりの 時こくを かこう。"};
constexpr QuantityWords kElapsedWords{QuantityElapsed, "かかった時間", "時間",
                                      "かかった 時間を かこう。"};
constexpr QuantityWords kEndWords{QuantityEnd, "おわり", "時", "おわりの 時こくを かこう。"};

// A time of day told with its half is written with it, 正午 as 午後0時; otherwise as a clock
// is read, 12時 at the top.
std::string KnownText(const PracticeProblem& problem, TimeQuantity quantity) {
    const LessonTimes& t = problem.times;
    switch (quantity) {
        case QuantityStart:
            return TellsDayHalf(problem) ? DayTimeText(StartOfDay(problem))
                                         : ClockTimeText(t.startHour, t.startMinute);
        case QuantityElapsed:
            return DurationText(t.elapsedHours, t.elapsedMinutes);
        default:
            return TellsDayHalf(problem) ? DayTimeText(EndOfDay(problem))
                                         : ClockTimeText(t.endHour, t.endMinute);
    }
}

std::string Written(int value, bool answers) {
    return answers ? std::to_string(value) : std::string();
}

// The boxes for a time's hours and minutes, with `hoursUnit` between them; a time of day's hour
// as a clock is read, 12 at the top, unless it is told with its half (午後0時).
ProblemLine AnswerBoxes(const char* hoursUnit, const PracticeProblem& problem, bool answers) {
    PracticeAnswer answer = RightAnswer(problem);
    if (problem.unknown != QuantityElapsed && !answer.half) {
        answer.hour = ClockHour(answer.hour);
    }
    return {{{}, Written(answer.hour, answers)},
            {hoursUnit, {}},
            {{}, Written(answer.minute, answers)},
            {"分", {}}};
}

// The box for 午前 or 午後, where the answer is a time of day told with its half.
ProblemLine HalfBox(const PracticeProblem& problem, bool answers) {
    const std::optional<DayHalf> half = RightAnswer(problem).half;
    if (!half) {
        return {};
    }
    return {{{}, answers ? DayHalfText(*half) : std::string()}};
}

TimeField FieldOf(const PracticeProblem& problem, const QuantityWords& words, bool answers) {
    if (words.quantity == problem.unknown) {
        return {words.label, AnswerBoxes(words.hoursUnit, problem, answers),
                HalfBox(problem, answers)};
    }
    return {words.label, {{KnownText(problem, words.quantity), {}}}, {}};
}

ProblemLine Joined(ProblemLine line, const ProblemLine& more) {
    line.insert(line.end(), more.begin(), more.end());
    return line;
}

// The label with the half's box, where there is one.
ProblemLine LabelLine(const TimeField& field) {
    return Joined({{field.label + (field.half.empty() ? "" : kSpace), {}}}, field.half);
}

// The field on one line: a label and a known time as one text, as the window writes it.
ProblemLine OneLine(const TimeField& field) {
    if (field.label.empty()) {
        return Joined(field.half, field.value);
    }
    if (field.value.size() == 1) {
        return {{field.label + kSpace + field.value.front().text, {}}};
    }
    ProblemLine line{{field.label + kSpace, {}}};
    return Joined(Joined(line, field.half), field.value);
}

// Lengths, and times found across the halves of the day, are written out without clocks: the
// day is drawn as its ruler, not on a twelve-hour face.
bool IsTextProblem(const PracticeProblem& problem) {
    return IsLengthProblem(problem) ||
           (problem.kind == PracticeKind::Find && TellsDayHalf(problem));
}

// A text problem: what is given, line by line, and the boxes for the answer.
struct TextProblem {
    std::vector<ProblemLine> given;
    ProblemLine answer;
};

// "1時間20分と 50分", then "[ ]時間 [ ]分", or "[ ]分" for a length turned into minutes; the
// known times of a problem across the day in the order of the day, then the one to find.
TextProblem TextProblemLines(const PracticeProblem& problem, bool answers) {
    const LessonTimes& t = problem.times;
    if (problem.kind == PracticeKind::Find) {
        TextProblem lines;
        for (const QuantityWords* words : {&kStartWords, &kElapsedWords, &kEndWords}) {
            const ProblemLine line = OneLine(FieldOf(problem, *words, answers));
            if (words->quantity == problem.unknown) {
                lines.answer = line;
            } else {
                lines.given.push_back(line);
            }
        }
        return lines;
    }
    std::string given = DurationText(t.startHour, t.startMinute);
    if (problem.kind == PracticeKind::ToHoursAndMinutes) {
        given = std::to_string(t.startHour * kMinutesPerHour + t.startMinute) + "分";
    } else if (problem.kind == PracticeKind::AddLengths) {
        given += "と " + DurationText(t.endHour, t.endMinute);
    }
    if (AnswersInMinutesOnly(problem)) {
        const int minutes = RightAnswer(problem).minute;
        return {{{{given, {}}}}, {{{}, Written(minutes, answers)}, {"分", {}}}};
    }
    return {{{{given, {}}}}, AnswerBoxes("時間", problem, answers)};
}

std::string Instruction(const PracticeProblem& problem) {
    switch (problem.kind) {
        case PracticeKind::Read:
            return kReadClockPrompt;
        case PracticeKind::Set:
            return kDrawHandsPrompt;
        case PracticeKind::ToHoursAndMinutes:
            return kToHoursAndMinutesPrompt;
        case PracticeKind::ToMinutes:
            return kToMinutesPrompt;
        case PracticeKind::AddLengths:
            return kAddLengthsPrompt;
        case PracticeKind::WhichHalf:
            return std::string(DayHalfText(DayHalf::Morning)) + "か " +
                   DayHalfText(DayHalf::Afternoon) + "か かこう。";
        case PracticeKind::Find:
            break;
    }
    switch (problem.unknown) {
        case QuantityStart:
            return kStartWords.instruction;
        case QuantityElapsed:
            return kElapsedWords.instruction;
        default:
            return kEndWords.instruction;
    }
}

// What stands between the instruction and the clocks: the time taken between a pair of
// clocks, or the time to set a clock to.
std::optional<ProblemLine> AboveClocks(const PracticeProblem& problem, bool answers) {
    switch (problem.kind) {
        case PracticeKind::Read:
        case PracticeKind::WhichHalf:
            return std::nullopt;
        case PracticeKind::Set:
            return ProblemLine{
                {ClockTimeText(problem.times.startHour, problem.times.startMinute), {}}};
        case PracticeKind::ToHoursAndMinutes:
        case PracticeKind::ToMinutes:
        case PracticeKind::AddLengths:
        case PracticeKind::Find:
            break;
    }
    return OneLine(FieldOf(problem, kElapsedWords, answers));
}

// What stands under each clock, left to right: the boxes for the time a clock shows, or the
// start and the end under their clocks.
std::vector<TimeField> UnderClocks(const PracticeProblem& problem, bool answers) {
    switch (problem.kind) {
        case PracticeKind::Read:
            return {{{}, AnswerBoxes("時", problem, answers), {}}};
        case PracticeKind::Set:
            return {{}};
        case PracticeKind::WhichHalf:
            // "あさ 7時" and the box for its half.
            return {{EventTimeText(problem), {}, HalfBox(problem, answers)}};
        case PracticeKind::ToHoursAndMinutes:
        case PracticeKind::ToMinutes:
        case PracticeKind::AddLengths:
            return {};
        case PracticeKind::Find:
            break;
    }
    return {FieldOf(problem, kStartWords, answers), FieldOf(problem, kEndWords, answers)};
}

int LineHeight(int font) {
    return font * kLineTenths / kTenths;
}

bool HasBox(const ProblemLine& line) {
    return std::any_of(line.begin(), line.end(),
                       [](const LinePiece& piece) { return piece.text.empty(); });
}

int HeightOf(const ProblemLine& line, int font) {
    return HasBox(line) ? std::max(kWriteBoxHeight, LineHeight(font)) : LineHeight(font);
}

int PieceGap(int font) {
    return font * kPieceGapQuarters / 4;
}

int WidthOf(const ProblemLine& line, int font, int boxWidth, const SheetTextWidth& width) {
    int total = 0;
    for (const LinePiece& piece : line) {
        total += piece.text.empty() ? boxWidth : width(piece.text, font);
    }
    return total + static_cast<int>(line.size() - 1) * PieceGap(font);
}

std::string NumberText(int number) {
    return "(" + std::to_string(number) + ")";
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

// Puts `line` on the cell from (left, top), every piece on the middle of a line `lineHeight`
// high.
void PlaceLine(SheetCell& cell, const ProblemLine& line, int left, int top, int lineHeight,
               int font, int boxWidth, const SheetTextWidth& width) {
    int x = left;
    for (const LinePiece& piece : line) {
        if (piece.text.empty()) {
            const SheetBox box{x, top + (lineHeight - kWriteBoxHeight) / 2, boxWidth,
                               kWriteBoxHeight};
            cell.writeBoxes.push_back(box);
            if (!piece.answer.empty()) {
                cell.answers.push_back({box, piece.answer, font});
            }
            x = box.Right() + PieceGap(font);
        } else {
            cell.texts.push_back(TextAt(piece.text, x, top, lineHeight, font, width));
            x = cell.texts.back().box.Right() + PieceGap(font);
        }
    }
}

// The answers' ruler in `box`, laid out as wide as the box's shape asks for.
SheetRuler RulerOf(const PracticeProblem& problem, const SheetBox& box) {
    const LessonTimes& t = problem.times;
    // The one rule the window's spiral and ruler measure with.
    const int elapsed = MinutesOnDial(t.startHour, t.startMinute, t.endHour, t.endMinute);
    const RulerBox strip{0, 0, box.width * kRulerStripHeight / std::max(box.height, 1),
                         kRulerStripHeight};
    return {box, strip, t.startHour, t.startMinute, elapsed, problem.startHalf};
}

// A cell, and whether everything in it has the room it needs at its font: each line within
// its width and, on the problems' page, every face as large as the grid asks.
struct CellLayout {
    SheetCell cell;
    bool fits = true;
};

CellLayout LayOutCell(const PracticeProblem& problem, const SheetGrid& grid, int level, int number,
                      const SheetBox& box, int font, bool answers, const SheetTextWidth& width) {
    CellLayout layout;
    SheetCell& cell = layout.cell;
    cell.box = box;
    const SheetBox inner = InnerBox(box);
    const int lineHeight = LineHeight(font);
    const auto fitsIn = [&](const ProblemLine& line, int room) {
        return WidthOf(line, font, grid.writeBoxWidth, width) <= room;
    };

    cell.texts.push_back(
        TextAt(NumberText(number), inner.left, inner.top, lineHeight, font, width));
    cell.texts.push_back(TextAt(Instruction(problem), cell.texts.back().box.Right() + kInnerGap,
                                inner.top, lineHeight, font, width));
    layout.fits = cell.texts.back().box.Right() <= inner.Right();
    int top = inner.top + lineHeight + kInnerGap;

    if (IsTextProblem(problem)) {
        const TextProblem lines = TextProblemLines(problem, answers);
        for (const ProblemLine& line : lines.given) {
            layout.fits = layout.fits && fitsIn(line, inner.width);
            PlaceLine(cell, line, inner.left, top, HeightOf(line, font), font, grid.writeBoxWidth,
                      width);
            top += HeightOf(line, font) + kInnerGap;
        }
        // The answer at the cell's foot, the room above it left to work the problem out in,
        // where the answers' page draws the ruler.
        const int height = HeightOf(lines.answer, font);
        const int answerTop = inner.Bottom() - height;
        layout.fits = layout.fits && fitsIn(lines.answer, inner.width) && top <= answerTop;
        PlaceLine(cell, lines.answer, inner.left, answerTop, height, font, grid.writeBoxWidth,
                  width);
        if (answers && problem.kind == PracticeKind::Find) {
            const int rulerHeight =
                std::min(box.height * kRulerShare / 100, std::max(answerTop - kInnerGap - top, 0));
            cell.ruler = RulerOf(problem, {inner.left, top, inner.width, rulerHeight});
        }
        return layout;
    }

    if (const std::optional<ProblemLine> above = AboveClocks(problem, answers)) {
        layout.fits = layout.fits && fitsIn(*above, inner.width);
        PlaceLine(cell, *above, inner.left, top, HeightOf(*above, font), font, grid.writeBoxWidth,
                  width);
        top += HeightOf(*above, font) + kInnerGap;
    }

    // Under each clock its field on one line, or its label above it where the line is too wide.
    const std::vector<TimeField> fields = UnderClocks(problem, answers);
    const int columns = static_cast<int>(fields.size());
    const int columnWidth = (inner.width - (columns - 1) * grid.clockGap) / columns;
    // What stands under a clock may reach halfway into the room between two clocks.
    const int underWidth = columns > 1 ? columnWidth + grid.clockGap / 2 : columnWidth;
    std::vector<std::vector<ProblemLine>> underLines;
    // The lines under the clocks side by side share a height, so they stand on one line.
    std::vector<int> rowHeights;
    for (const TimeField& field : fields) {
        std::vector<ProblemLine> lines;
        if (!field.value.empty() || !field.half.empty()) {
            lines.push_back(OneLine(field));
        }
        if (!lines.empty() && !fitsIn(lines.front(), underWidth) && !field.label.empty()) {
            lines = {LabelLine(field)};
            if (!field.value.empty()) {
                lines.push_back(field.value);
            }
        }
        rowHeights.resize(std::max(rowHeights.size(), lines.size()), 0);
        for (std::size_t row = 0; row < lines.size(); ++row) {
            layout.fits = layout.fits && fitsIn(lines[row], underWidth);
            rowHeights[row] = std::max(rowHeights[row], HeightOf(lines[row], font));
        }
        underLines.push_back(std::move(lines));
    }
    int underHeight = 0;
    for (const int height : rowHeights) {
        underHeight += height + kInnerGap;
    }

    // The answers' ruler, at the foot of the cell: the clocks above it give up the room.
    const bool withRuler = answers && problem.kind == PracticeKind::Find;
    const int rulerHeight = withRuler ? box.height * kRulerShare / 100 : 0;
    const int rimPercent = withRuler ? kTracedClockRimPercent : kClockRimPercent;
    const int room = inner.Bottom() - top - underHeight - (withRuler ? rulerHeight + kInnerGap : 0);
    const int side = std::max(std::min(room, columnWidth) * 100 / (100 + 2 * rimPercent), 0);
    layout.fits = layout.fits && (answers || side >= grid.smallestFace);
    const int rim = side * rimPercent / 100;
    // Where the clocks are as wide as their column lets them be, the height they cannot take
    // is shared above and below them, so nothing is left empty at the cell's foot.
    const int spare = std::max(room - side - 2 * rim, 0);
    const int clocksTop = top + spare / 2;

    const LessonTimes& t = problem.times;
    const bool numerals = PracticeDeck::ShowsNumerals(level);
    // On the answers' smaller faces the numerals keep their share of the face and no more.
    const int numeralShare = side * kNumeralPercent / 100;
    const int numeralHeight =
        answers ? numeralShare : std::max(kSmallestNumeralHeight, numeralShare);
    for (int column = 0; column < columns; ++column) {
        const int columnLeft = inner.left + column * (columnWidth + grid.clockGap);
        cell.clocks.push_back(
            SheetClock{{columnLeft + (columnWidth - side) / 2, clocksTop + rim, side, side},
                       numerals,
                       numeralHeight});
        int y = top + spare + side + 2 * rim + kInnerGap;
        const std::vector<ProblemLine>& lines = underLines[static_cast<std::size_t>(column)];
        // Centred under the clock, inside the cell and its half of the room between clocks.
        const int leftmost = column == 0 ? inner.left : columnLeft - grid.clockGap / 2;
        const int rightmost =
            column == columns - 1 ? inner.Right() : columnLeft + columnWidth + grid.clockGap / 2;
        for (std::size_t row = 0; row < lines.size(); ++row) {
            const int lineWidth = WidthOf(lines[row], font, grid.writeBoxWidth, width);
            const int left = std::clamp(columnLeft + (columnWidth - lineWidth) / 2, leftmost,
                                        std::max(rightmost - lineWidth, leftmost));
            PlaceLine(cell, lines[row], left, y, rowHeights[row], font, grid.writeBoxWidth, width);
            y += rowHeights[row] + kInnerGap;
        }
    }

    if (problem.kind != PracticeKind::Find) {
        SheetClock& clock = cell.clocks.front();
        clock.hands = answers || problem.kind != PracticeKind::Set;
        clock.hour = t.startHour;
        clock.minute = t.startMinute;
        return layout;
    }
    SheetClock& start = cell.clocks[0];
    start.hands = answers || problem.unknown != QuantityStart;
    start.hour = t.startHour;
    start.minute = t.startMinute;
    SheetClock& end = cell.clocks[1];
    end.hands = answers || problem.unknown != QuantityEnd;
    end.trace = answers;
    end.hour = t.endHour;
    end.minute = t.endMinute;
    end.startMinute = t.startMinute;
    // The one rule the window's spiral and ruler measure with.
    end.elapsedMinutes = MinutesOnDial(t.startHour, t.startMinute, t.endHour, t.endMinute);

    if (withRuler) {
        cell.ruler =
            RulerOf(problem, {inner.left, inner.Bottom() - rulerHeight, inner.width, rulerHeight});
    }
    return layout;
}

int HeadRowTop() {
    return kSheetMargin + kHeadingHeight + kHeadGap;
}

int GridTop() {
    return HeadRowTop() + kHeadRowHeight + kCellGap;
}

// The heading and the sheet's number; on the problems' page the name, the date and the score.
void LayOutHead(SheetPage& page, const WorksheetRequest& request, int pageIndex, bool answers,
                const SheetTextWidth& width) {
    std::string heading =
        request.review ? std::string(kReviewHeading) : kHeading + std::to_string(request.level);
    if (answers) {
        heading += kAnswersHeading;
    }
    page.texts.push_back(TextAt(std::move(heading), kSheetMargin, kSheetMargin, kHeadingHeight,
                                kHeadingFont, width));
    SheetText number =
        TextAt(kNumberLabel + std::to_string(request.seed) + "  " + std::to_string(pageIndex + 1) +
                   "/" + std::to_string(request.pages),
               0, kSheetMargin, kHeadingHeight, kHeadFont, width);
    number.box.left = kSheetWidth - kSheetMargin - number.box.width;
    page.texts.push_back(std::move(number));
    const int top = HeadRowTop();
    const int lineY = top + kHeadRowHeight;
    int x = kSheetMargin;
    // A label standing on the line, as a word written on it would, and a line after it.
    const auto label = [&](const char* text) {
        const int height = LineHeight(kHeadFont);
        page.texts.push_back(TextAt(text, x, lineY - height, height, kHeadFont, width));
        x = page.texts.back().box.Right() + kLabelGap;
    };
    const auto line = [&](int length) {
        page.lines.push_back({x, lineY, x + length, lineY});
        x += length + kLabelGap;
    };
    // A review is one child's: its name stands written on the line, the unnamed child's left for
    // a hand to write, and its answers say whose they are. A long name is smaller, to keep to
    // its line, and the line longer for the longest.
    const bool namesTheChild =
        request.review && request.nameLine && request.review->child != kNamelessChild;
    int nameLength = kNameLineLength;
    if (namesTheChild) {
        label(kNameLabel);
        const std::string& child = request.review->child;
        int font = kHeadFont;
        while (font > kSmallestFont && width(child, font) > nameLength - 2 * kLabelGap) {
            --font;
        }
        const int height = LineHeight(kHeadFont);
        page.texts.push_back(TextAt(child, x + kLabelGap, lineY - height, height, font, width));
        nameLength = std::max(nameLength, page.texts.back().box.width + 2 * kLabelGap);
    }
    if (answers) {
        return;
    }

    if (request.nameLine) {
        if (!namesTheChild) {
            label(kNameLabel);
        }
        line(nameLength);
        x += kFieldGap;
    }
    line(kDateLineLength);
    label(kMonthLabel);
    line(kDateLineLength);
    label(kDayLabel);

    const SheetBox score{kSheetWidth - kSheetMargin - kScoreBoxWidth, top, kScoreBoxWidth,
                         kHeadRowHeight};
    page.frames.push_back(score);
    SheetText outOf = TextAt("/" + std::to_string(request.problemsPerPage), 0, top, kHeadRowHeight,
                             kScoreFont, width);
    outOf.box.left = score.Right() - kScoreInset - outOf.box.width;
    page.texts.push_back(std::move(outOf));
}

}  // namespace

const SheetGrid& SheetGridOf(int count) {
    for (const SheetGrid& grid : kSheetGrids) {
        if (grid.count == count) {
            return grid;
        }
    }
    return kSheetGrids.back();
}

SheetBox SheetGridCell(int count, int index) {
    const SheetGrid& grid = SheetGridOf(count);
    const int top = GridTop();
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
    LayOutHead(page, request, pageIndex, answers, width);

    // One size for the whole page, and for its answers: the largest at which every problem
    // fits its cell with faces as large as the grid asks.
    const SheetGrid& grid = SheetGridOf(request.problemsPerPage);
    const int firstNumber = pageIndex * request.problemsPerPage + 1;
    const auto layOut = [&](std::size_t i, int font, bool onAnswers) {
        const int index = static_cast<int>(i);
        return LayOutCell(problems[i], grid, WorksheetProblemLevel(request, problems[i]),
                          firstNumber + index, SheetGridCell(request.problemsPerPage, index), font,
                          onAnswers, width);
    };
    int font = grid.largestFont;
    while (font > kSmallestFont) {
        bool fits = true;
        for (std::size_t i = 0; i < problems.size() && fits; ++i) {
            fits = layOut(i, font, false).fits;
        }
        if (fits) {
            break;
        }
        --font;
    }
    for (std::size_t i = 0; i < problems.size(); ++i) {
        page.cells.push_back(layOut(i, font, answers).cell);
    }
    return page;
}
