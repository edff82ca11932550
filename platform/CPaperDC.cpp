/*
 * Records drawing as display items and paints them through a QPainter onto a PDF file or a
 * printer. CreatePdf or CreatePrinterDC must come first, since without an active painter the
 * recorded items are thrown away. StartPage, SetMapping, EndPage and EndDoc go through Replay, so
 * that waiting items land on the page and under the mapping they were drawn for. TextWidth and
 * WrapText need no document and measure with the font family that Replay draws with.
 */
#include "platform/CPaperDC.h"

#include "platform/CPrintDialog.h"
#include "platform/JapaneseFont.h"
#include "platform/ReplacingFile.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Widths are measured large and scaled down, so that no hinting at a small size shows.
constexpr int kMeasuringPixels = 1000;

// Sized in pixels because the painter's transform scales them along with the shapes; a point size
// would bring in the device's own resolution.
QFont PaperFont(int pixels) {
    QFont font(QString::fromLatin1(kJapaneseFontFamily));
    font.setPixelSize(pixels);
    return font;
}

QColor ToColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

constexpr char16_t kLeftToRightIsolate = u'\u2066';
constexpr char16_t kRightToLeftIsolate = u'\u2067';
constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';

// The three openers share one closing mark, so a closing mark ends whichever isolate was opened
// last.
bool OpensIsolate(QChar c) {
    return c == kLeftToRightIsolate || c == kRightToLeftIsolate || c == kFirstStrongIsolate;
}

}  // namespace

CPaperDC::CPaperDC(ColourMap colours) : CDC(m_list), m_colours(colours) {}

CPaperDC::~CPaperDC() {
    if (m_painter && m_painter->isActive()) {
        m_painter->end();
    }
    // An unfinished document never replaces a file: the file beside it is dropped.
}

BOOL CPaperDC::CreatePdf(const char* path, const char* title) {
    if (m_painter) {
        return FALSE;
    }
    auto file = std::make_unique<ReplacingFile>(path);
    if (!file->Begin()) {
        m_failureReason = file->Error();
        return FALSE;
    }
    auto pdf = std::make_unique<QPdfWriter>(file.get());
    pdf->setTitle(QString::fromUtf8(title));
    pdf->setCreator(QStringLiteral("Plumora"));
    // With no margins the writer's drawing area is the whole sheet, so page coordinates start at
    // the paper's corner.
    pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // The writer holds a plain pointer to the file, which stays good when ownership moves here.
    // The file must outlive the writer.
    m_file = std::move(file);
    m_pdf = std::move(pdf);
    return Begin(*m_pdf);
}

BOOL CPaperDC::CreatePrinterDC(CPrintDialog& dialog, const char* title) {
    if (m_painter) {
        return FALSE;
    }
    QPrinter& printer = dialog.Printer();
    printer.setDocName(QString::fromUtf8(title));
    // The layout places everything from the paper's corner, inside margins of its own.
    printer.setFullPage(true);
    return Begin(printer);
}

BOOL CPaperDC::Begin(QPagedPaintDevice& device) {
    m_device = &device;
    m_painter = std::make_unique<QPainter>();
    return m_painter->begin(&device) ? TRUE : FALSE;
}

// Items already recorded belong to the old mapping, so they are drawn before it is replaced. The
// logical rectangle needs a width and height other than zero, as Replay divides by them.
void CPaperDC::SetMapping(const RECT& logical, const RECT& page) {
    Replay();
    m_logical = logical;
    m_page = page;
}

void CPaperDC::ResetMapping() {
    SetMapping({0, 0, kPageWidth, kPageHeight}, {0, 0, kPageWidth, kPageHeight});
}

// Paints the recorded items in the order they were drawn and empties the list. On a page outside
// the chosen range, or before the first StartPage, the items are dropped unpainted.
void CPaperDC::Replay() {
    if (!m_painter || !m_painter->isActive() || !m_bPagePrinted) {
        m_list.Clear();
        return;
    }
    QPainter& painter = *m_painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double paperWidth = m_device->width();
    const double paperHeight = m_device->height();
    // The smaller ratio fits the whole page on the paper. A device of 4200 by 6000 pixels gives 2
    // and about 2.02, so the scale is 2 and the 60 pixels left over in height are split, 30 above
    // and 30 below.
    const double scale = std::min(paperWidth / kPageWidth, paperHeight / kPageHeight);
    painter.translate((paperWidth - kPageWidth * scale) / 2,
                      (paperHeight - kPageHeight * scale) / 2);
    painter.scale(scale, scale);
    // The transforms act on a point in reverse order: it is first moved by the logical corner,
    // then scaled to the page rectangle, moved to that rectangle's place, and last scaled and
    // centred on the paper.
    painter.translate(m_page.left, m_page.top);
    painter.scale(
        static_cast<double>(m_page.right - m_page.left) / (m_logical.right - m_logical.left),
        static_cast<double>(m_page.bottom - m_page.top) / (m_logical.bottom - m_logical.top));
    painter.translate(-m_logical.left, -m_logical.top);
    for (const DrawItem& item : m_list.Items()) {
        std::visit(Overloaded{
                       [&](const FillItem& fill) {
                           painter.fillRect(QRectF(fill.x, fill.y, fill.width, fill.height),
                                            ToColor(m_colours(fill.color)));
                       },
                       [&](const LineItem& line) {
                           // Through the centres of its end pixels, as on the screen.
                           painter.setPen(QPen(ToColor(m_colours(line.color)), line.penWidth,
                                               Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                           painter.drawLine(QPointF(line.x1 + 0.5, line.y1 + 0.5),
                                            QPointF(line.x2 + 0.5, line.y2 + 0.5));
                       },
                       [&](const TextItem& text) {
                           const QRectF box(text.x, text.y, text.width, text.height);
                           // Saved and restored around each text, or its clip would also cut the
                           // items drawn after it.
                           painter.save();
                           painter.setClipRect(box, Qt::IntersectClip);
                           painter.setFont(PaperFont(text.fontPixels));
                           painter.setPen(ToColor(m_colours(text.color)));
                           painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine,
                                            QString::fromStdString(text.text));
                           painter.restore();
                       },
                   },
                   item);
    }
    // Back to device coordinates, so the next call does not stack its transforms on these.
    painter.restore();
    m_list.Clear();
}

void CPaperDC::StartPage() {
    Replay();
    if (!m_painter || !m_painter->isActive()) {
        return;
    }
    // The pages are numbered from 1, as the print dialog numbers them.
    const QPageRanges ranges = m_device->pageRanges();
    // The count of started pages moves on only while a range is set, the one case that uses it.
    m_bPagePrinted = ranges.isEmpty() || ranges.contains(++m_nPagesStarted);
    // The painter begins on a blank page, so the first printed page asks for none. With the range
    // 2-3, page 1 is skipped, page 2 uses that first sheet and page 3 calls newPage.
    if (m_bPagePrinted && m_nPagesPrinted++ > 0) {
        m_device->newPage();
    }
}

void CPaperDC::EndPage() {
    Replay();
}

// The order matters: the last items are drawn, the painter ends, the PDF writer goes, and then the
// file it wrote to is committed. If the painter fails to end, the file is dropped uncommitted. A
// printed document has no file and is done once the painter has ended.
BOOL CPaperDC::EndDoc() {
    Replay();
    const bool ended = m_painter && m_painter->end();
    m_painter.reset();
    m_pdf.reset();
    if (!ended) {
        m_file.reset();
        return FALSE;
    }
    if (m_file && !m_file->Commit()) {
        m_failureReason = m_file->Error();
        return FALSE;
    }
    return TRUE;
}

SIZE CPaperDC::GetTextExtent(const char* text) const {
    const int height = FontPixels();
    return {text ? TextWidth(text, height) : 0, height};
}

int CPaperDC::TextWidth(std::string_view utf8, int height) {
    const QFontMetricsF metrics(PaperFont(kMeasuringPixels));
    const double width = metrics.horizontalAdvance(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    // Scales the width back to the wanted height. A width of 4321 at the measuring size gives
    // 129.63 at height 30, returned as 130.
    return static_cast<int>(std::ceil(width * height / kMeasuringPixels));
}

std::vector<std::string> CPaperDC::WrapText(std::string_view utf8, int height, int width) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QTextLayout layout(text, PaperFont(kMeasuringPixels));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<std::string> lines;
    QString carried;  // the isolates still open where the line before ended
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The text is laid out at the measuring size, so the limit is enlarged to match: width 600
        // at height 40 becomes 15000.
        line.setLineWidth(static_cast<double>(width) * kMeasuringPixels / height);
        QString piece = carried + text.mid(line.textStart(), line.textLength());
        // Spaces are trimmed before the closing marks are added, since behind those marks they
        // would no longer be at the end.
        while (!piece.isEmpty() && piece.back().isSpace()) {
            piece.chop(1);
        }
        carried.clear();
        // The piece already starts with the isolates carried over, so this scan rebuilds the full
        // list of those still open. A closing mark with nothing open is ignored.
        for (const QChar c : piece) {
            if (OpensIsolate(c)) {
                carried += c;
            } else if (c == kPopDirectionalIsolate && !carried.isEmpty()) {
                carried.chop(1);
            }
        }
        // One closing mark for each isolate still open. If two are open at the break, this line
        // gets two marks and the next line starts with the same two openers.
        piece += QString(carried.size(), QChar(kPopDirectionalIsolate));
        lines.push_back(piece.toStdString());
    }
    layout.endLayout();
    // The caller gets at least one line, even if the layout yields none.
    if (lines.empty()) {
        lines.emplace_back();
    }
    return lines;
}
