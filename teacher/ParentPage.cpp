/*
 * Draws a child's report from top to bottom and writes it as a PDF. DrawParentPage makes its calls
 * in the order the page is read: title, period, chart with its legend, four bulleted parts, then
 * the comment if there is one. Text goes through PaperFlow, which breaks pages by itself, while
 * the legend and the chart take a block of fixed height from Place and draw inside it at their own
 * coordinates.
 */
#include "teacher/ParentPage.h"

#include "platform/CPaperDC.h"
#include "platform/CPen.h"
#include "teacher/PaperFlow.h"

#include <algorithm>
#include <string_view>

namespace {

// In tenths of a millimetre, as the flow lays out. Larger than the teacher's tables, as a
// letter home is read.
constexpr int kParentFont = 36;  // 10 points
constexpr int kPeriodFont = 40;
constexpr int kChartLabelFont = 26;
constexpr int kChartCountFont = 24;
// Left of the plot, for the count axis's numbers; the legend is moved in by as much to line up
// with the plot.
constexpr int kAxisRoom = 90;
constexpr int kPlotHeight = 520;
constexpr int kLegendSwatch = 34;
constexpr int kLegendGap = 20;
// Of a week's room, each bar takes this many hundredths, the two side by side in its middle.
constexpr int kBarHundredths = 34;
constexpr int kHundred = 100;
// The wrong answers' stripes: a white band this high every kStripePitch.
constexpr int kStripe = 8;
constexpr int kStripePitch = 24;
constexpr int kAxisPen = 4;
constexpr int kGridPen = 2;
// A count axis says no more than this many numbers.
constexpr int kMostTicks = 5;

constexpr COLORREF kTextColour = RGB(0, 0, 0);
constexpr COLORREF kRightColour = RGB(0x2E, 0x7D, 0x32);
constexpr COLORREF kWrongColour = RGB(0xE6, 0x51, 0x00);
constexpr COLORREF kStripeColour = RGB(255, 255, 255);
constexpr COLORREF kAxisColour = RGB(0, 0, 0);
constexpr COLORREF kGridColour = RGB(200, 200, 200);

constexpr std::string_view kRightLabel = "正解";
constexpr std::string_view kWrongLabel = "まちがい（しま模様）";
constexpr std::string_view kNoAnswers = "なし";

// The step between the count axis's numbers: 1, 2 or 5 times a power of ten, whole numbers
// only, so that no number shows twice or as a fraction.
int TickStep(int most) {
    // Takes the first step that covers `most` within kMostTicks steps above zero: for 12, steps of
    // 1 and 2 reach only 5 and 10, so 5 is taken.
    for (int power = 1;; power *= 10) {
        for (const int step : {power, 2 * power, 5 * power}) {
            if (most <= step * kMostTicks) {
                return step;
            }
        }
    }
}

void Line(CPaperDC& dc, int width, COLORREF colour, int x1, int y1, int x2, int y2) {
    CPen pen(PS_SOLID, width, colour);
    const CPen* previous = dc.SelectObject(&pen);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectObject(previous);
}

// Striped across, so that it is told from the right answers' bar without its colour.
void WrongBar(CPaperDC& dc, int left, int top, int width, int height) {
    dc.FillSolidRect(left, top, width, height, kWrongColour);
    // A pitch starts with 16 of colour and ends with 8 of white. The last stripe is cut at the
    // bar's foot: a bar 20 high gets one only 4 high, and a bar of 16 or less gets none.
    for (int y = top + kStripePitch - kStripe; y < top + height; y += kStripePitch) {
        dc.FillSolidRect(left, y, width, std::min(kStripe, top + height - y), kStripeColour);
    }
}

void Legend(PaperFlow& flow) {
    CPaperDC& dc = flow.Paper();
    const int top = flow.Place(PaperFlow::LineHeight(kParentFont));
    const int swatchTop = top + (PaperFlow::LineHeight(kParentFont) - kLegendSwatch) / 2;
    int x = PaperFlow::kMargin + kAxisRoom;
    for (const bool right : {true, false}) {
        if (right) {
            dc.FillSolidRect(x, swatchTop, kLegendSwatch, kLegendSwatch, kRightColour);
        } else {
            WrongBar(dc, x, swatchTop, kLegendSwatch, kLegendSwatch);
        }
        x += kLegendSwatch + kLegendGap / 2;
        const std::string label(right ? kRightLabel : kWrongLabel);
        flow.DrawLine(label, x, top, PaperFlow::Width(), kParentFont, kTextColour);
        x += CPaperDC::TextWidth(label, kParentFont) + 2 * kLegendGap;
    }
}

// The chart's height: a count over the highest bar, the bars, the weeks' names under them.
int WeekChartHeight() {
    // Used both to reserve the page and to place the chart, so that the two agree: 33 + 520 + 36 =
    // 589.
    return PaperFlow::LineHeight(kChartCountFont) + kPlotHeight +
           PaperFlow::LineHeight(kChartLabelFont);
}

void WeekChart(PaperFlow& flow, const std::vector<WeekTally>& weeks) {
    CPaperDC& dc = flow.Paper();
    const int countRoom = PaperFlow::LineHeight(kChartCountFont);
    const int labelRoom = PaperFlow::LineHeight(kChartLabelFont);
    const int top = flow.Place(WeekChartHeight());
    const int baseline = top + countRoom + kPlotHeight;
    const int left = PaperFlow::kMargin + kAxisRoom;
    const int right = PaperFlow::kMargin + PaperFlow::Width();
    // Starts at 1 so that weeks without an answer still give an axis from 0 to 1 and no division
    // by zero in heightOf.
    int most = 1;
    for (const WeekTally& week : weeks) {
        most = std::max({most, week.right, week.wrong});
    }
    const int step = TickStep(most);
    // Rounded up to a whole step, so that the top grid line is not below the highest bar: 12 with
    // a step of 5 gives 15, and a count of 12 is then 12 * 520 / 15 = 416 high.
    const int axisTop = (most + step - 1) / step * step;
    const auto heightOf = [&](int count) { return count * kPlotHeight / axisTop; };
    for (int tick = 0; tick <= axisTop; tick += step) {
        const int y = baseline - heightOf(tick);
        if (tick > 0) {
            Line(dc, kGridPen, kGridColour, left, y, right, y);
        }
        flow.DrawCentred(
            std::to_string(tick),
            {PaperFlow::kMargin, y - labelRoom / 2, left - kLegendGap, y + labelRoom / 2},
            kChartLabelFont, kTextColour);
    }
    // `weeks` must hold at least one week, as the width is divided by their number.
    const int room = (right - left) / static_cast<int>(weeks.size());
    // Two bars take 68 hundredths, and the rest keeps neighbouring weeks apart: a room of 171
    // gives bars of 58.
    const int barWidth = room * kBarHundredths / kHundred;
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        const WeekTally& week = weeks[i];
        const int middle = left + static_cast<int>(i) * room + room / 2;
        const RECT label{middle - room / 2, baseline, middle + room / 2, baseline + labelRoom};
        flow.DrawCentred(WeekText(week.firstDay), label, kChartLabelFont, kTextColour);
        // Only a week with neither kind gets the word instead of bars; if just one count is 0, its
        // bar has no height and its 0 stands on the baseline.
        if (week.right + week.wrong == 0) {
            flow.DrawCentred(std::string(kNoAnswers),
                             {label.left, baseline - countRoom, label.right, baseline},
                             kChartCountFont, kTextColour);
            continue;
        }
        for (const bool isRight : {true, false}) {
            const int count = isRight ? week.right : week.wrong;
            const int barLeft = isRight ? middle - barWidth : middle;
            const int barTop = baseline - heightOf(count);
            if (isRight) {
                dc.FillSolidRect(barLeft, barTop, barWidth, heightOf(count), kRightColour);
            } else {
                WrongBar(dc, barLeft, barTop, barWidth, heightOf(count));
            }
            // Twice as wide as the bar, so that a long number over a narrow bar still has room.
            flow.DrawCentred(std::to_string(count),
                             {barLeft - barWidth / 2, barTop - countRoom,
                              barLeft + barWidth + barWidth / 2, barTop},
                             kChartCountFont, kTextColour);
        }
    }
    // The axes come last, to lie over the bars and the grid lines.
    Line(dc, kAxisPen, kAxisColour, left, baseline, right, baseline);
    Line(dc, kAxisPen, kAxisColour, left, baseline, left, top + countRoom);
}

// A part under its heading: a bullet for each line, or `none` when there is no line.
void Part(PaperFlow& flow, std::string_view heading, const std::vector<std::string>& lines,
          std::string_view none) {
    // Heading and first line together, so that a heading does not stand alone at the foot of a
    // page.
    flow.Reserve(PaperFlow::LineHeight(PaperFlow::kHeadingFont) +
                 PaperFlow::LineHeight(kParentFont));
    flow.Text(std::string(heading), PaperFlow::kHeadingFont);
    if (lines.empty()) {
        flow.Text(std::string(none), kParentFont);
    }
    for (const std::string& line : lines) {
        flow.Bullet(line, kParentFont);
    }
    flow.Gap();
}

// Turns each item into its line by calling `text`, keeping their order.
template <typename Item, typename Text>
std::vector<std::string> Lines(const std::vector<Item>& items, Text text) {
    std::vector<std::string> lines;
    for (const Item& item : items) {
        lines.push_back(text(item));
    }
    return lines;
}

void DrawParentPage(PaperFlow& flow, const ParentReport& report) {
    flow.Text(ParentReportTitle(report), PaperFlow::kTitleFont);
    flow.Text(ParentPeriodText(report), kPeriodFont);
    flow.Gap();

    // The heading, the legend and the chart on one page.
    flow.Reserve(PaperFlow::LineHeight(PaperFlow::kHeadingFont) +
                 PaperFlow::LineHeight(kParentFont) + WeekChartHeight());
    flow.Text(std::string(kParentChartHeading), PaperFlow::kHeadingFont);
    Legend(flow);
    WeekChart(flow, report.weeks);
    flow.Gap();

    Part(flow, kParentMasteredHeading, Lines(report.mastered, ParentKindText), kParentNothingYet);
    std::vector<std::string> working = Lines(report.workingOn, ParentKindText);
    // Added before the list reaches Part, so that this sentence alone is enough to keep
    // kParentNothingYet away.
    if (const std::optional<std::string> few = ParentFewAnswersText(report)) {
        working.push_back(*few);
    }
    Part(flow, kParentWorkingOnHeading, working, kParentNothingYet);
    Part(flow, kParentMistakesHeading, Lines(report.mistakes, ParentMistakeText),
         kParentNoMistakes);
    // Built from the same list as the part on what is being learnt, so each kind there gets its
    // practice, in the same order.
    Part(flow, kParentHomeHeading, Lines(report.workingOn, HomePracticeText),
         kParentNothingToPractise);
    // Without a comment its heading is left out too, unlike the parts above, which say that there
    // is nothing.
    if (!report.comment.empty()) {
        flow.Reserve(PaperFlow::LineHeight(PaperFlow::kHeadingFont) +
                     PaperFlow::LineHeight(kParentFont));
        flow.Text(std::string(kParentCommentHeading), PaperFlow::kHeadingFont);
        flow.Text(report.comment, kParentFont);
    }
}

}  // namespace

std::optional<std::string> WriteParentPagePdf(const ParentReport& report, const std::string& path) {
    // Holding `report` by reference is enough, as the drawing is done before WritePaperPdf
    // returns.
    return WritePaperPdf(path, ParentReportDocumentTitle(report),
                         [&report](PaperFlow& flow) { DrawParentPage(flow, report); });
}
