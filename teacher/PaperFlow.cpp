/*
 * Lays pieces down a page from a running top, m_y. A piece first reserves its height, which may
 * end the page and start the next, and only then reads m_y, draws and moves it down; a position
 * read before a Reserve may belong to the page just ended. The constructor starts the first page,
 * Reserve closes the pages that fill up, and WritePaperPdf closes the last one before it ends the
 * document.
 */
#include "teacher/PaperFlow.h"

#include "platform/CFont.h"
#include "platform/CPaperDC.h"
#include "platform/CPen.h"

#include <algorithm>
#include <numeric>

namespace {

// A line of text, in tenths of its font's size.
constexpr int kLineTenths = 14;
constexpr int kTenths = 10;
constexpr int kCellPaddingX = 14;
constexpr int kCellPaddingY = 6;
constexpr int kRulePen = 3;
constexpr COLORREF kTextColour = RGB(0, 0, 0);
constexpr COLORREF kRuleColour = RGB(128, 128, 128);
constexpr COLORREF kHeadingRowColour = RGB(230, 230, 230);

constexpr const char* kBullet = "・";
constexpr const char* kNotFinished = "PDF ファイルを最後まで書き込めませんでした。";

// The colour mapping given to CPaperDC: this one changes nothing.
COLORREF AsDrawn(COLORREF colour) {
    return colour;
}

// Each column as wide as its widest cell while the table fits the page; past that the narrow
// columns keep their width and the wide ones share what is left alike. The last column
// reaches the page's edge.
std::vector<int> ColumnWidths(const std::vector<PaperFlow::Row>& rows, int total) {
    // Needs at least one row and one column. The first row sets the number of columns; a longer
    // row's extra cells are ignored.
    std::vector<int> natural(rows.front().size(), 0);
    for (const PaperFlow::Row& row : rows) {
        for (std::size_t c = 0; c < natural.size() && c < row.size(); ++c) {
            natural[c] = std::max(
                natural[c], CPaperDC::TextWidth(row[c], PaperFlow::kBodyFont) + 2 * kCellPaddingX);
        }
    }
    std::vector<int> widths(natural.size(), 0);
    std::vector<std::size_t> wide(natural.size());
    std::iota(wide.begin(), wide.end(), 0);
    int left = total;
    // Each pass settles the columns no wider than an equal share, which leaves more for the rest,
    // until a pass settles none. With 1000 for columns of 100, 400 and 900, the share is 333 and
    // settles 100, then 450 settles 400, and the last column gets the remaining 500.
    for (bool settled = false; !settled && !wide.empty();) {
        settled = true;
        const int share = left / static_cast<int>(wide.size());
        for (auto it = wide.begin(); it != wide.end();) {
            if (natural[*it] <= share) {
                widths[*it] = natural[*it];
                left -= natural[*it];
                it = wide.erase(it);
                settled = false;
            } else {
                ++it;
            }
        }
    }
    for (std::size_t i = 0; i < wide.size(); ++i) {
        widths[wide[i]] = left / static_cast<int>(wide.size());
    }
    // Takes up the rounding as well as unused width: three wide columns in 1000 get 333 each, and
    // the last becomes 334.
    widths.back() += total - std::accumulate(widths.begin(), widths.end(), 0);
    return widths;
}

}  // namespace

PaperFlow::PaperFlow(CPaperDC& dc) : m_dc(dc) {
    m_dc.StartPage();
}

int PaperFlow::LineHeight(int font) {
    // In whole units, rounded down: a font of 32 gives 44.
    return font * kLineTenths / kTenths;
}

int PaperFlow::Width() {
    return CPaperDC::kPageWidth - 2 * kMargin;
}

bool PaperFlow::Reserve(int height) {
    // On a page with nothing on it yet the answer is false however high the piece is, since a new
    // page would give it no more room.
    if (m_y > kMargin && m_y + height > CPaperDC::kPageHeight - kMargin) {
        m_dc.EndPage();
        m_dc.StartPage();
        m_y = kMargin;
        return true;
    }
    return false;
}

void PaperFlow::Text(const std::string& text, int font, int indent) {
    const int width = Width() - indent;
    for (const std::string& line : CPaperDC::WrapText(text, font, width)) {
        Reserve(LineHeight(font));
        DrawLine(line, kMargin + indent, m_y, width, font, kTextColour);
        m_y += LineHeight(font);
    }
}

void PaperFlow::Table(const std::string& heading, const std::vector<Row>& rows) {
    const std::vector<int> widths = ColumnWidths(rows, Width());
    std::vector<std::vector<std::vector<std::string>>> wrapped;
    std::vector<int> heights;
    for (const Row& row : rows) {
        std::vector<std::vector<std::string>> cells;
        std::size_t lines = 1;
        // A row shorter than the headings is filled out with empty cells.
        for (std::size_t c = 0; c < widths.size(); ++c) {
            cells.push_back(CPaperDC::WrapText(c < row.size() ? row[c] : std::string(), kBodyFont,
                                               widths[c] - 2 * kCellPaddingX));
            lines = std::max(lines, cells.back().size());
        }
        wrapped.push_back(std::move(cells));
        // The tallest cell sets the row's height: two lines of body text make 2 * 44 + 2 * 6 =
        // 100.
        heights.push_back(static_cast<int>(lines) * LineHeight(kBodyFont) + 2 * kCellPaddingY);
    }
    // The heading never stands alone at the foot of a page.
    const int start =
        LineHeight(kHeadingFont) + heights.front() + (heights.size() > 1 ? heights[1] : 0);
    Reserve(start);
    Text(heading, kHeadingFont);
    DrawRow(wrapped.front(), widths, heights.front(), true);
    for (std::size_t r = 1; r < wrapped.size(); ++r) {
        // A row moves to the next page whole, and DrawRow has set m_y below the repeated headings
        // by the time it is drawn.
        if (Reserve(heights[r])) {
            DrawRow(wrapped.front(), widths, heights.front(), true);
        }
        DrawRow(wrapped[r], widths, heights[r], false);
    }
    m_y += kSectionGap;
}

void PaperFlow::Bullet(const std::string& text, int font) {
    const int indent = CPaperDC::TextWidth(kBullet, font);
    // Keeps the bullet on the page of its first line: DrawLine leaves m_y alone, so Text starts at
    // the same height and finds the room already there.
    Reserve(LineHeight(font));
    DrawLine(kBullet, kMargin, m_y, indent, font, kTextColour);
    Text(text, font, indent);
}

int PaperFlow::Place(int height) {
    Reserve(height);
    const int top = m_y;
    m_y += height;
    return top;
}

void PaperFlow::Gap() {
    m_y += kSectionGap;
}

void PaperFlow::DrawLine(const std::string& text, int left, int top, int room, int font,
                         COLORREF colour) {
    // As wide as the text, so that it stands at the left of its room.
    const int width = std::min(CPaperDC::TextWidth(text, font), room);
    DrawCentred(text, {left, top, left + width, top + LineHeight(font)}, font, colour);
}

void PaperFlow::DrawCentred(const std::string& text, const RECT& rect, int font, COLORREF colour) {
    CFont face;
    face.CreatePixelFont(font);
    const CFont* previous = m_dc.SelectObject(&face);
    m_dc.SetTextColor(colour);
    m_dc.DrawText(text.c_str(), rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The font dies with this call, so the paper gets its former one back first.
    m_dc.SelectObject(previous);
}

void PaperFlow::DrawRow(const std::vector<std::vector<std::string>>& cells,
                        const std::vector<int>& widths, int height, bool headings) {
    const int right = CPaperDC::kPageWidth - kMargin;
    // Filled before the text, which would otherwise be covered.
    if (headings) {
        m_dc.FillSolidRect(kMargin, m_y, right - kMargin, height, kHeadingRowColour);
    }
    int x = kMargin;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        int y = m_y + kCellPaddingY;
        for (const std::string& line : cells[c]) {
            DrawLine(line, x + kCellPaddingX, y, widths[c] - 2 * kCellPaddingX, kBodyFont,
                     kTextColour);
            y += LineHeight(kBodyFont);
        }
        x += widths[c];
    }
    m_y += height;
    CPen pen(PS_SOLID, kRulePen, kRuleColour);
    const CPen* previous = m_dc.SelectObject(&pen);
    m_dc.MoveTo(kMargin, m_y);
    m_dc.LineTo(right, m_y);
    m_dc.SelectObject(previous);
}

std::optional<std::string> WritePaperPdf(const std::string& path, const std::string& title,
                                         const std::function<void(PaperFlow&)>& draw) {
    CPaperDC dc(&AsDrawn);
    if (!dc.CreatePdf(path.c_str(), title.c_str())) {
        return dc.GetFailureReason();
    }
    {
        PaperFlow flow(dc);
        draw(flow);
    }
    dc.EndPage();
    if (!dc.EndDoc()) {
        return dc.GetFailureReason().empty() ? kNotFinished : dc.GetFailureReason();
    }
    return std::nullopt;
}
