#pragma once

#include "core/PracticeProblem.h"
#include "core/ReviewSet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A worksheet on paper: practice's problems, dealt from a seed so that the same sheet can be
// printed again, with pages of answers after the pages of problems when asked for. A sheet is
// of one level, or a child's review (ふくしゅう), each problem of a review's kind at its level.

inline constexpr std::array kWorksheetProblemCounts = {6, 8, 12};
inline constexpr int kFewestWorksheetPages = 1;
inline constexpr int kMostWorksheetPages = 10;

// A review printed for a child: the child, as the record names it, and the review.
struct WorksheetReview {
    std::string child;
    ReviewSet set;

    friend bool operator==(const WorksheetReview&, const WorksheetReview&) = default;
};

struct WorksheetRequest {
    // Unused by a review's sheet.
    int level = kFirstPracticeLevel;
    int problemsPerPage = kWorksheetProblemCounts.front();
    int pages = kFewestWorksheetPages;
    bool answerPages = true;
    bool nameLine = true;
    std::uint32_t seed = 0;
    // A review's sheet rather than the level's.
    std::optional<WorksheetReview> review = std::nullopt;

    friend bool operator==(const WorksheetRequest&, const WorksheetRequest&) = default;
};

bool IsWorksheetProblemCount(int count);

// The pages a request prints: its pages of problems, then as many of answers when asked for.
int WorksheetPageCount(const WorksheetRequest& request);

// A sheet's number for a new sheet, different from one moment to the next and short enough to
// write down and type in again.
std::uint32_t NewSheetNumber();

// The problems of each page of problems, in order, as PracticeDeck(seed) deals them at the
// request's level, or of the review's kinds in its order over and over, less those already on
// the sheet: no problem comes twice while its level has others to deal, and none twice on a
// page.
std::vector<std::vector<PracticeProblem>> DealWorksheet(const WorksheetRequest& request);

// The level a problem of the sheet is shown at (numerals on its face or not): the sheet's, or
// on a review's sheet that of the review's kind it is of.
int WorksheetProblemLevel(const WorksheetRequest& request, const PracticeProblem& problem);

// "とけいプリント-3-41.pdf", a review's "とけいふくしゅう-はると-41.pdf": the level or the child,
// and the sheet's number, so a saved sheet says which it is.
std::string WorksheetFileName(const WorksheetRequest& request);

// The document's title, as a PDF reader shows it.
std::string WorksheetTitle(const WorksheetRequest& request);
