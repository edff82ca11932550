#pragma once

#include "platform/CDC.h"
#include "platform/DisplayList.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CPrintDialog;
class QPagedPaintDevice;
class QPainter;
class ReplacingFile;

// A printed document's drawing surface: A4 pages in portrait, drawn as vectors, sharp at any
// printer's resolution. Page coordinates are tenths of a millimetre from the paper's top left
// corner; on paper of another size the page is scaled alike both ways and centred, so a circle
// stays a circle. Pages outside the range chosen in the print dialog are drawn nowhere. A routine
// that draws in its own logical pixels (a clock, as on the screen) is shown on a rectangle of the
// page through SetMapping, as the class library's anisotropic mapping mode maps a window onto a
// viewport. Every colour drawn passes through the colour map given at construction, so the screen's
// colours become a printable set in one place.
class CPaperDC : public CDC {
public:
    static constexpr int kPageWidth = 2100;
    static constexpr int kPageHeight = 2970;

    using ColourMap = COLORREF (*)(COLORREF screenColour);

    explicit CPaperDC(ColourMap colours);
    ~CPaperDC() override;

    // A document written to the PDF file at `path`, taken as the system names files, which is
    // replaced only by a whole document at EndDoc; FALSE, with nothing touched and
    // GetFailureReason() saying why, when it cannot be written.
    BOOL CreatePdf(const char* path, const char* title);
    // A document on the printer chosen in `dialog`; FALSE when the printer refuses it.
    BOOL CreatePrinterDC(CPrintDialog& dialog, const char* title);

    // Each page is drawn between these two; what was drawn before StartPage stays on the page
    // before.
    void StartPage();
    void EndPage();
    // Finishes the document: FALSE when it could not be written whole, and then a file that
    // was there before is left as it was.
    BOOL EndDoc();
    // Why the document could not be written, in words for the user; empty when no reason is
    // known.
    const std::string& GetFailureReason() const { return m_failureReason; }

    // Logical pixels from `logical`'s corner onward, scaled so that `logical` fills `page`.
    void SetMapping(const RECT& logical, const RECT& page);
    // Back to page coordinates.
    void ResetMapping();

    SIZE GetTextExtent(const char* text) const override;
    // The width of `utf8` on paper in the font drawn at `height`, rounded up.
    static int TextWidth(std::string_view utf8, int height);
    // `utf8` broken into lines no wider than `width` in the font drawn at `height`: between
    // words, or between any two characters where a word is wider. A directional isolate that
    // a break cuts is closed at the line's end and opened again on the next line, so each line
    // keeps the text's directions.
    static std::vector<std::string> WrapText(std::string_view utf8, int height, int width);

private:
    BOOL Begin(QPagedPaintDevice& device);
    // Draws what was recorded under the current mapping, on a page that is printed, and
    // forgets it.
    void Replay();

    DisplayList m_list;
    ColourMap m_colours;
    std::unique_ptr<ReplacingFile> m_file;
    std::unique_ptr<QPagedPaintDevice> m_pdf;
    std::unique_ptr<QPainter> m_painter;
    QPagedPaintDevice* m_device = nullptr;
    std::string m_failureReason;
    int m_nPagesStarted = 0;
    int m_nPagesPrinted = 0;
    bool m_bPagePrinted = false;
    RECT m_logical{0, 0, kPageWidth, kPageHeight};
    RECT m_page{0, 0, kPageWidth, kPageHeight};
};
