#pragma once

#include "core/PracticeProblem.h"
#include "core/TimeRuler.h"
#include "core/Worksheet.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where everything on a worksheet's page goes: pure geometry, so that it can be checked
// without paper. Coordinates are tenths of a millimetre from the top left corner of an A4 page
// in portrait. Texts are measured by a function the caller passes, the paper font's own.

inline constexpr int kSheetWidth = 2100;
inline constexpr int kSheetHeight = 2970;
inline constexpr int kSheetMargin = 80;

// A box a child writes a number in: tall enough for a hand that is still learning to write.
inline constexpr int kWriteBoxHeight = 120;
// The numerals on a face a child reads or draws on: 9 points, and never smaller.
inline constexpr int kSmallestNumeralHeight = 32;

// A page of `count` problems: its grid, the largest text it starts from, the smallest face a
// clock on the problems' page may have (across its ring of minute marks), the width of a box
// to write two digits in, and the room between the two clocks of a problem.
struct SheetGrid {
    int count;
    int columns;
    int rows;
    int largestFont;
    int smallestFace;
    int writeBoxWidth;
    int clockGap;
};

inline constexpr std::array kSheetGrids = {
    SheetGrid{6, 2, 3, 46, 350, 130, 80},
    SheetGrid{8, 2, 4, 40, 350, 120, 80},
    SheetGrid{12, 3, 4, 34, 280, 110, 20},
};

// The grid for `count` problems; the largest one for a count it does not hold.
const SheetGrid& SheetGridOf(int count);

struct SheetBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool Contains(const SheetBox& inner) const;
    bool Overlaps(const SheetBox& other) const;

    friend bool operator==(const SheetBox&, const SheetBox&) = default;
};

// One line of text, centred in its box; `height` is the font's size.
struct SheetText {
    SheetBox box;
    std::string text;
    int height = 0;
};

// A line drawn on the page, such as the one to write the name on.
struct SheetLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// A clock as the window draws it, its face's ring of minute marks inscribed in `box`, a
// square; the marks themselves, and on an answer the spiral, reach a little past it, into room
// the layout keeps free. With `numerals` the face shows 1 to 12, `numeralHeight` tall; with
// `hands` the hands stand at hour:minute; with `trace` the start's pink hand stands at
// startMinute with the spiral of the minute hand's travel over `elapsedMinutes`, as on the
// screen's answer.
struct SheetClock {
    SheetBox box;
    bool numerals = false;
    int numeralHeight = kSmallestNumeralHeight;
    bool hands = false;
    bool trace = false;
    int hour = 0;
    int minute = 0;
    int startMinute = 0;
    int elapsedMinutes = 0;
};

// The window's time ruler scaled into `box`; its layout is made in `strip`, logical pixels of
// the window's own ruler height. Where the problem tells its times with 午前 or 午後,
// `startHalf` says which half the start is in: this is the place of the day's ruler.
struct SheetRuler {
    SheetBox box;
    RulerBox strip;
    int startHour = 0;
    int startMinute = 0;
    int totalMinutes = 0;
    std::optional<DayHalf> startHalf;
};

// One problem: its number and what to do, the times as texts, the boxes to write the answer in
// (on an answer page with the answer written in them), its clocks with what each shows under
// it and, on an answer page, its ruler. A clock to read has its hands and boxes for the time
// under it; a clock to set has no hands and the time under it, the hands drawn in on the
// answer page. A time to find has the time taken above a pair of clocks, the start and the end
// under them.
struct SheetCell {
    SheetBox box;
    std::vector<SheetText> texts;
    std::vector<SheetBox> writeBoxes;
    std::vector<SheetText> answers;  // each in the write box at the same place
    std::vector<SheetClock> clocks;
    std::optional<SheetRuler> ruler;
};

struct SheetPage {
    // The heading, the sheet's number, and on the problems' page the labels of the name, the
    // date and the score.
    std::vector<SheetText> texts;
    std::vector<SheetLine> lines;  // to write the name and the date on
    std::vector<SheetBox> frames;  // the score's box
    std::vector<SheetCell> cells;
};

// The width `utf8` takes in the paper font at `height`.
using SheetTextWidth = std::function<int(std::string_view utf8, int height)>;

// The rectangle of problem `index` (0 to count - 1, row by row) on a page of `count` problems,
// 6, 8 or 12.
SheetBox SheetGridCell(int count, int index);

// Page `pageIndex` (0 to request.pages - 1) of the problems `problems`, or of their answers.
SheetPage LayOutSheetPage(const WorksheetRequest& request,
                          const std::vector<PracticeProblem>& problems, int pageIndex, bool answers,
                          const SheetTextWidth& width);
