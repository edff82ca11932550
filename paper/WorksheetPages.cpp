/*
 * Turns a worksheet request into drawn pages, on a document already begun or in a PDF file it
 * creates. The problems are dealt once, then each page is laid out and drawn, first as problems
 * and, if asked for, again with answers. Positions come from the layout in page units; clocks and
 * rulers are drawn in their own window coordinates under a temporary mapping onto their box. Each
 * such mapping is reset before anything else is drawn, since texts, lines and frames expect page
 * units.
 */
#include "paper/WorksheetPages.h"

#include "clock/ClockDrawing.h"
#include "clock/ClockGeometry.h"
#include "clock/ClockPicture.h"
#include "clock/ClockStyle.h"
#include "clock/DayRulerDrawing.h"
#include "clock/RulerDrawing.h"
#include "core/DayTime.h"
#include "core/TimeSolver.h"
#include "core/TimeText.h"
#include "core/TimeUnits.h"
#include "core/WorksheetLayout.h"
#include "platform/CFont.h"
#include "platform/CPaperDC.h"
#include "platform/CPen.h"

#include <algorithm>
#include <vector>

namespace {

constexpr COLORREF kTextColour = RGB(0, 0, 0);
constexpr COLORREF kCellFrameColour = RGB(160, 160, 160);
constexpr COLORREF kWriteBoxColour = RGB(0, 0, 0);
// Pen widths are in page units, as the frames and lines they draw are never under a clock's or
// ruler's mapping.
constexpr int kCellFramePen = 3;
constexpr int kWriteBoxPen = 4;
constexpr int kNameLinePen = 4;
constexpr int kScoreFramePen = 5;
// Shown only when the paper context gives no reason of its own for a failure.
constexpr const char* kNotFinished = "PDF ファイルを最後まで書き込めませんでした。";

RECT RectOf(const SheetBox& box) {
    return {box.left, box.top, box.Right(), box.Bottom()};
}

// Centres one line of text in its box. The font is local, so the previous one is selected back
// before it is destroyed; the pens below follow the same rule.
void DrawSheetText(CDC& dc, const SheetText& text) {
    CFont font;
    font.CreatePixelFont(text.height);
    const CFont* previous = dc.SelectObject(&font);
    dc.SetTextColor(kTextColour);
    dc.DrawText(text.text.c_str(), RectOf(text.box), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(previous);
}

void DrawFrame(CDC& dc, const SheetBox& box, COLORREF colour, int width) {
    CPen pen(PS_SOLID, width, colour);
    const CPen* previous = dc.SelectObject(&pen);
    dc.MoveTo(box.left, box.top);
    dc.LineTo(box.Right(), box.top);
    dc.LineTo(box.Right(), box.Bottom());
    dc.LineTo(box.left, box.Bottom());
    dc.LineTo(box.left, box.top);
    dc.SelectObject(previous);
}

// The clock as the window's panel at x = 0 draws it, its ring of minute marks mapped onto the
// clock's box, the numerals at least as large as the layout asks.
void DrawSheetClock(CPaperDC& dc, const SheetClock& clock) {
    const int cx = CentreXOfFace(kFaceInset);
    // The source square is centred on the dial and reaches just to the ring of marks, so the ring,
    // not the whole face, fills the box.
    dc.SetMapping(
        {cx - kMarkRadius, kCentreY - kMarkRadius, cx + kMarkRadius, kCentreY + kMarkRadius},
        RectOf(clock.box));
    const int ringPixels = 2 * kMarkRadius;
    ClockPicture picture;
    // A trace wins over hands: a clock with both set is drawn up to the spiral.
    picture.upTo = clock.trace   ? ClockPart::Spiral
                   : clock.hands ? ClockPart::MinuteHand
                                 : ClockPart::Face;
    picture.numerals = clock.numerals;
    // Converts the wanted height from page units to panel pixels, rounding up so the mapped
    // numeral is not smaller than asked. With a ring of 200, a box 600 wide and a height of 50,
    // (50 * 200 + 599) / 600 gives 17, where plain division would give 16. The box's width must
    // not be zero.
    picture.numeralPixels = std::max(
        kNumeralPixels, (clock.numeralHeight * ringPixels + clock.box.width - 1) / clock.box.width);
    picture.hour = clock.hour;
    picture.minute = clock.minute;
    picture.startMinute = clock.startMinute;
    picture.travelMinutes = clock.elapsedMinutes;
    DrawClockPicture(dc, kFaceInset, picture);
    dc.ResetMapping();
}

void DrawSheetRuler(CPaperDC& dc, const SheetRuler& ruler) {
    const RulerBox& strip = ruler.strip;
    dc.SetMapping({strip.left, strip.top, strip.left + strip.width, strip.top + strip.height},
                  RectOf(ruler.box));
    // Labels measured in the paper font they are drawn in.
    const auto textWidth = [](std::string_view text) {
        return CPaperDC::TextWidth(text, kRulerFontPixels);
    };
    // A ruler with a half of the day starts from a minute of the day; one without keeps its hour
    // and minute as given and labels them with ClockTimeText. Both are laid out in the strip's
    // coordinates, which the mapping carries to the page.
    if (ruler.startHalf) {
        const int start =
            MinuteOfDay(*ruler.startHalf, DialHour(ruler.startHour), ruler.startMinute);
        DrawDayRulerLayout(dc, LayoutDayRuler(start, ruler.totalMinutes, ruler.strip, textWidth));
    } else {
        DrawRulerLayout(dc, LayoutTimeRuler(ruler.startHour, ruler.startMinute, ruler.totalMinutes,
                                            ruler.strip, textWidth, &ClockTimeText));
    }
    dc.ResetMapping();
}

void DrawLine(CDC& dc, const SheetLine& line) {
    CPen pen(PS_SOLID, kNameLinePen, kTextColour);
    const CPen* previous = dc.SelectObject(&pen);
    dc.MoveTo(line.x1, line.y1);
    dc.LineTo(line.x2, line.y2);
    dc.SelectObject(previous);
}

void DrawSheetPage(CPaperDC& dc, const SheetPage& page) {
    dc.StartPage();
    // The clocks first: a face's square, white on paper, reaches past its ring of marks and
    // must not cover what stands beside it.
    for (const SheetCell& cell : page.cells) {
        for (const SheetClock& clock : cell.clocks) {
            DrawSheetClock(dc, clock);
        }
    }
    for (const SheetText& text : page.texts) {
        DrawSheetText(dc, text);
    }
    for (const SheetLine& line : page.lines) {
        DrawLine(dc, line);
    }
    for (const SheetBox& frame : page.frames) {
        DrawFrame(dc, frame, kTextColour, kScoreFramePen);
    }
    for (const SheetCell& cell : page.cells) {
        DrawFrame(dc, cell.box, kCellFrameColour, kCellFramePen);
        for (const SheetText& text : cell.texts) {
            DrawSheetText(dc, text);
        }
        for (const SheetBox& box : cell.writeBoxes) {
            DrawFrame(dc, box, kWriteBoxColour, kWriteBoxPen);
        }
        // Drawn after the write boxes, so an answer lies on top of any box it shares space with.
        for (const SheetText& answer : cell.answers) {
            DrawSheetText(dc, answer);
        }
        if (cell.ruler) {
            DrawSheetRuler(dc, *cell.ruler);
        }
    }
    dc.EndPage();
}

}  // namespace

// Dealing happens once, before the loop, so the answer pages match the problem pages. Page indexes
// restart for the answers: three pages with answers are drawn as 0, 1, 2 and then 0, 1, 2 again.
// Success is judged only by EndDoc, after the last page.
bool PrintWorksheet(CPaperDC& dc, const WorksheetRequest& request) {
    const std::vector<std::vector<PracticeProblem>> pages = DealWorksheet(request);
    // The layout measures text with the paper context's own widths, the same context that later
    // draws it.
    const SheetTextWidth width = &CPaperDC::TextWidth;
    for (bool answers : {false, true}) {
        if (answers && !request.answerPages) {
            break;
        }
        for (std::size_t i = 0; i < pages.size(); ++i) {
            DrawSheetPage(dc,
                          LayOutSheetPage(request, pages[i], static_cast<int>(i), answers, width));
        }
    }
    return dc.EndDoc() != FALSE;
}

std::optional<std::string> WriteWorksheetPdf(const WorksheetRequest& request,
                                             const std::string& path) {
    CPaperDC dc(&PaperColour);
    // Nothing is drawn unless the PDF could be created; a failure at either step falls through to
    // the reason below.
    if (dc.CreatePdf(path.c_str(), WorksheetTitle(request).c_str()) &&
        PrintWorksheet(dc, request)) {
        return std::nullopt;
    }
    return dc.GetFailureReason().empty() ? kNotFinished : dc.GetFailureReason();
}
