#include "core/Worksheet.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr std::uint32_t kSheetNumbers = 100000;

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
    for (std::vector<PracticeProblem>& page : pages) {
        for (int i = 0; i < request.problemsPerPage; ++i) {
            page.push_back(deck.Next(request.level));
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
