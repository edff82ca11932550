#pragma once

#include "core/PracticeProblem.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A worksheet on paper: practice's problems, dealt from a seed so that the same sheet can be
// printed again, with pages of answers after the pages of problems when asked for.

inline constexpr std::array kWorksheetProblemCounts = {6, 8, 12};
inline constexpr int kFewestWorksheetPages = 1;
inline constexpr int kMostWorksheetPages = 10;

struct WorksheetRequest {
    int level = kFirstPracticeLevel;
    int problemsPerPage = kWorksheetProblemCounts.front();
    int pages = kFewestWorksheetPages;
    bool answerPages = true;
    bool nameLine = true;
    std::uint32_t seed = 0;

    friend bool operator==(const WorksheetRequest&, const WorksheetRequest&) = default;
};

bool IsWorksheetProblemCount(int count);

// The pages a request prints: its pages of problems, then as many of answers when asked for.
int WorksheetPageCount(const WorksheetRequest& request);

// A sheet's number for a new sheet, different from one moment to the next and short enough to
// write down and type in again.
std::uint32_t NewSheetNumber();

// The problems of each page of problems, in order, as PracticeDeck(seed) deals them at the
// request's level, less those already on the sheet: no problem comes twice while the level
// has others to deal, and none twice on a page.
std::vector<std::vector<PracticeProblem>> DealWorksheet(const WorksheetRequest& request);

// "とけいプリント-3-41.pdf": the level and the sheet's number, so a saved sheet says which it is.
std::string WorksheetFileName(const WorksheetRequest& request);

// The document's title, as a PDF reader shows it.
std::string WorksheetTitle(const WorksheetRequest& request);
