/*
 * Lays a title and tables out down A4 pages and writes them as a PDF. AddTable only stores the
 * rows; Save does the measuring and drawing in one pass. PageFlow owns the vertical position, so
 * titles, headings and rows all take their space from it, and it decides where a page ends.
 * Columns are measured over a whole table before its first row is drawn, which keeps them aligned
 * across pages.
 */
#include "platform/CPdfReport.h"

#include <QFile>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kReportFontFamily = "IPAPGothic";
constexpr int kResolutionDpi = 300;
constexpr int kBodyPoints = 9;
constexpr int kHeadingPoints = 12;
constexpr int kTitlePoints = 16;
// Added to each measured cell width as the gap between columns; 30 pixels at 300 dpi are 2.54 mm.
constexpr int kCellPaddingPx = 30;

QFont ReportFont(int points, bool bold) {
    QFont font(QString::fromLatin1(kReportFontFamily));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// Lays text out top to bottom, starting a new page where the next line would not fit.
class PageFlow {
public:
    PageFlow(QPdfWriter& writer, QPainter& painter) : m_writer(writer), m_painter(painter) {}

    int Width() const { return m_painter.viewport().width(); }

    // Room for `height` more pixels, on a new page if need be.
    int Reserve(int height) {
        // At the top of a page nothing is gained by starting another, so a block taller than the
        // page is placed there anyway.
        if (m_y > 0 && m_y + height > m_painter.viewport().height()) {
            m_writer.newPage();
            m_y = 0;
        }
        const int top = m_y;
        m_y += height;
        return top;
    }

    void Line(const QString& text, const QFont& font) {
        m_painter.setFont(font);
        // Measured against the writer, so the height is in its pixels: 9 points at 300 dpi are
        // 37.5 pixels, far more than on a screen.
        const int height = QFontMetrics(font, &m_writer).height();
        // Half a line more than the text needs is taken as the gap below it: a height of 40 takes
        // 60.
        const int top = Reserve(height * 3 / 2);
        m_painter.drawText(QRect(0, top, Width(), height), Qt::AlignLeft | Qt::AlignVCenter, text);
    }

private:
    QPdfWriter& m_writer;
    QPainter& m_painter;
    int m_y = 0;
};

}  // namespace

CPdfReport::CPdfReport(std::string title) : m_title(std::move(title)) {}

void CPdfReport::AddTable(std::string heading, std::vector<std::vector<std::string>> rows) {
    m_tables.push_back({std::move(heading), std::move(rows)});
}

BOOL CPdfReport::Save(const char* path) const {
    const QString fileName = QString::fromUtf8(path);
    {
        // QPdfWriter reports nothing when it cannot write: ask the file first.
        QFile probe(fileName);
        if (!probe.open(QIODevice::WriteOnly)) {
            return FALSE;
        }
    }
    // The probe has closed the file on leaving its block. The resolution and page size are set
    // before the painter begins, so the viewport and the font metrics agree with them.
    QPdfWriter writer(fileName);
    writer.setResolution(kResolutionDpi);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setTitle(QString::fromStdString(m_title));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return FALSE;
    }
    PageFlow flow(writer, painter);
    flow.Line(QString::fromStdString(m_title), ReportFont(kTitlePoints, true));
    const QFont body = ReportFont(kBodyPoints, false);
    const QFont bold = ReportFont(kBodyPoints, true);
    const QFontMetrics metrics(body, &writer);
    for (const Table& table : m_tables) {
        flow.Line(QString::fromStdString(table.heading), ReportFont(kHeadingPoints, true));
        if (table.rows.empty()) {
            continue;
        }
        // Each column as wide as its widest cell, the last one taking what is left.
        const std::size_t columns = table.rows.front().size();
        std::vector<int> widths(columns, 0);
        for (const auto& row : table.rows) {
            for (std::size_t c = 0; c < std::min(columns, row.size()); ++c) {
                widths[c] =
                    std::max(widths[c], metrics.horizontalAdvance(QString::fromStdString(row[c])) +
                                            kCellPaddingPx);
            }
        }
        const int rowHeight = metrics.height() * 4 / 3;
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            // The first row holds the headings. It is drawn once and not repeated after a page
            // break.
            painter.setFont(r == 0 ? bold : body);
            const int top = flow.Reserve(rowHeight);
            int x = 0;
            for (std::size_t c = 0; c < std::min(columns, table.rows[r].size()); ++c) {
                // With 2000 pixels across and earlier columns of 300 and 500, the last one gets
                // 1200. The width stops at zero when the earlier columns already fill the page.
                const int width = c + 1 == columns ? std::max(flow.Width() - x, 0) : widths[c];
                painter.drawText(QRect(x, top, width, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                                 QString::fromStdString(table.rows[r][c]));
                x += width;
            }
        }
        // An empty row's height keeps the next heading apart from this table.
        flow.Reserve(rowHeight);
    }
    return painter.end() ? TRUE : FALSE;
}
