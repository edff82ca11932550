#include "core/Worksheet.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr std::uint32_t kSheetNumbers = 100000;
// Draws of the deck that may pass without a problem not yet on the sheet before the level is
// taken to have dealt all it has. The fewest problems a level has (the first: 11 hours, on the
// hour or at half past, to read or to set) are 44: while one is left, a thousand draws miss it
// about once in 10^10 sheets.
constexpr int kDrawsForANewProblem = 1000;

bool Holds(const std::vector<PracticeProblem>& problems, const PracticeProblem& problem) {
    return std::find(problems.begin(), problems.end(), problem) != problems.end();
}

}  // namespace

bool IsWorksheetProblemCount(int count) {
    return std::find(kWorksheetProblemCounts.begin(), kWorksheetProblemCounts.end(), count) !=
           kWorksheetProblemCounts.end();
}

int WorksheetPageCount(const WorksheetRequest& request) {
    return request.answerPages ? 2 * request.pages : request.pages;
}

std::uint32_t NewSheetNumber() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) % kSheetNumbers);
}

std::vector<std::vector<PracticeProblem>> DealWorksheet(const WorksheetRequest& request) {
    PracticeDeck deck(request.seed);
    std::vector<std::vector<PracticeProblem>> pages(static_cast<std::size_t>(request.pages));
    std::vector<PracticeProblem> dealt;
    // A problem already on the sheet is dealt again while the level has others; once it has
    // dealt them all, one may come again, though never twice on a page.
    const auto dealNotIn = [&](const std::vector<PracticeProblem>& taken, PracticeProblem problem) {
        for (int draw = 0; draw < kDrawsForANewProblem && Holds(taken, problem); ++draw) {
            problem = deck.Next(request.level);
        }
        return problem;
    };
    for (std::vector<PracticeProblem>& page : pages) {
        for (int i = 0; i < request.problemsPerPage; ++i) {
            page.push_back(dealNotIn(page, dealNotIn(dealt, deck.Next(request.level))));
            dealt.push_back(page.back());
        }
    }
    return pages;
}

std::string WorksheetFileName(const WorksheetRequest& request) {
    return "とけいプリント-" + std::to_string(request.level) + "-" + std::to_string(request.seed) +
           ".pdf";
}

std::string WorksheetTitle(const WorksheetRequest& request) {
    return "とけいの れんしゅう レベル " + std::to_string(request.level) + " (" +
           std::to_string(request.seed) + ")";
}
