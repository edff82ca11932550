#pragma once

#include "core/PracticeProblem.h"
#include "core/TimeRuler.h"
#include "core/Worksheet.h"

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
inline constexpr int kSheetMargin = 120;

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

// A clock as the window draws it, scaled into `box`, a square: a face, with the numerals 1 to
// 12 when `numerals`, the hands at hour:minute when `hands`, and with `trace` the start's pink
// hand at startMinute and the spiral of the minute hand's travel over `elapsedMinutes`, as on
// the screen's answer.
struct SheetClock {
    SheetBox box;
    bool numerals = false;
    bool hands = false;
    bool trace = false;
    int hour = 0;
    int minute = 0;
    int startMinute = 0;
    int elapsedMinutes = 0;
};

// The window's time ruler scaled into `box`; its layout is made in `strip`, logical pixels of
// the window's own ruler height.
struct SheetRuler {
    SheetBox box;
    RulerBox strip;
    int startHour = 0;
    int startMinute = 0;
    int totalMinutes = 0;
};

// One problem: its number and the times as texts, the boxes to write the answer in (on an
// answer page with the answer written in them), its clocks and, on an answer page, its ruler.
// A clock to read has one clock with its hands and boxes for the time; a clock to set has the
// time written and one clock without hands to draw them on, drawn in on the answer page.
struct SheetCell {
    SheetBox box;
    std::vector<SheetText> texts;
    std::vector<SheetBox> writeBoxes;
    std::vector<SheetText> answers;  // each in the write box at the same place
    std::vector<SheetClock> clocks;
    std::optional<SheetRuler> ruler;
};

struct SheetPage {
    std::vector<SheetText> texts;  // the heading, the sheet's number, the name's label
    std::vector<SheetLine> lines;
    std::vector<SheetCell> cells;
};

// The width `utf8` takes in the paper font at `height`.
using SheetTextWidth = std::function<int(std::string_view utf8, int height)>;

// The rectangle of problem `index` (0 to count - 1, row by row) on a page of `count` problems,
// 6, 8 or 12, with or without the row for the name.
SheetBox SheetGridCell(int count, int index, bool nameLine);

// Page `pageIndex` (0 to request.pages - 1) of the problems `problems`, or of their answers.
SheetPage LayOutSheetPage(const WorksheetRequest& request,
                          const std::vector<PracticeProblem>& problems, int pageIndex, bool answers,
                          const SheetTextWidth& width);
