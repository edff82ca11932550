#pragma once

#include "platform/AfxTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CPaperDC;

// The teacher's pages on paper, filled from the top of A4 down: lines of text that wrap inside
// the margins, tables whose cells wrap inside their columns, and room kept for a drawing; a new
// page begun where the next piece would not fit. The record's summary and a parents' page are
// laid out by it alike.
class PaperFlow {
public:
    // In tenths of a millimetre on A4, as CPaperDC draws.
    static constexpr int kMargin = 150;
    static constexpr int kTitleFont = 60;
    static constexpr int kHeadingFont = 44;
    static constexpr int kBodyFont = 32;  // 9 points
    static constexpr int kSectionGap = 50;

    using Row = std::vector<std::string>;

    explicit PaperFlow(CPaperDC& dc);

    CPaperDC& Paper() { return m_dc; }
    static int LineHeight(int font);
    // The width between the margins.
    static int Width();

    // Room for `height` more, on a new page if this one has not got it; true on a new page.
    bool Reserve(int height);
    // `text` wrapped between the margins, `indent` further in from the left one.
    void Text(const std::string& text, int font, int indent = 0);
    // A table under `heading`, the first row its headings, which start it again on a new page.
    void Table(const std::string& heading, const std::vector<Row>& rows);
    // `text` after a bullet, its wrapped lines under its first word, not under the bullet.
    void Bullet(const std::string& text, int font);
    // Room `height` high for a drawing, on this page if it fits; its top, the flow going on
    // below it.
    int Place(int height);
    void Gap();

    // One line of `text` at the left of `room` (or centred in it), never past it.
    void DrawLine(const std::string& text, int left, int top, int room, int font, COLORREF colour);
    void DrawCentred(const std::string& text, const RECT& rect, int font, COLORREF colour);

private:
    void DrawRow(const std::vector<std::vector<std::string>>& cells, const std::vector<int>& widths,
                 int height, bool headings);

    CPaperDC& m_dc;
    int m_y = kMargin;
};

// Writes the pages `draw` lays out as a PDF file at `path` with the document title `title`,
// replacing a file there only with a whole document: nothing once it is written, otherwise why
// it could not be, for the teacher to read.
std::optional<std::string> WritePaperPdf(const std::string& path, const std::string& title,
                                         const std::function<void(PaperFlow&)>& draw);
