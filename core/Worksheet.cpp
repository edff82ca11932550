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
    const std::vector<int> order =
        request.review ? ReviewOrder(request.review->set) : std::vector<int>();
    if (request.review && order.empty()) {
        return pages;
    }
    std::vector<PracticeProblem> dealt;
    // The sheet's next problem: of its level, or of the review's kind whose turn it is.
    const auto next = [&] {
        if (!request.review) {
            return deck.Next(request.level);
        }
        const int kind = order[dealt.size() % order.size()];
        return DealReviewProblem(deck, request.review->set.kinds[static_cast<std::size_t>(kind)]);
    };
    // A problem already on the sheet is dealt again while its level has others; once it has
    // dealt them all, one may come again, though never twice on a page.
    const auto dealNotIn = [&](const std::vector<PracticeProblem>& taken, PracticeProblem problem) {
        for (int draw = 0; draw < kDrawsForANewProblem && Holds(taken, problem); ++draw) {
            problem = next();
        }
        return problem;
    };
    for (std::vector<PracticeProblem>& page : pages) {
        for (int i = 0; i < request.problemsPerPage; ++i) {
            page.push_back(dealNotIn(page, dealNotIn(dealt, next())));
            dealt.push_back(page.back());
        }
    }
    return pages;
}

int WorksheetProblemLevel(const WorksheetRequest& request, const PracticeProblem& problem) {
    if (request.review) {
        const PracticeSkill skill = SkillOf(problem);
        for (const ReviewKind& kind : request.review->set.kinds) {
            if (kind.skill == skill) {
                return ReviewLevel(kind);
            }
        }
    }
    return request.level;
}

std::string WorksheetFileName(const WorksheetRequest& request) {
    if (request.review) {
        // A name is one file name, whatever it holds.
        std::string child = request.review->child;
        std::replace(child.begin(), child.end(), '/', '-');
        return "とけいふくしゅう-" + child + "-" + std::to_string(request.seed) + ".pdf";
    }
    return "とけいプリント-" + std::to_string(request.level) + "-" + std::to_string(request.seed) +
           ".pdf";
}

std::string WorksheetTitle(const WorksheetRequest& request) {
    if (request.review) {
        return "とけいの ふくしゅう " + request.review->child + " (" +
               std::to_string(request.seed) + ")";
    }
    return "とけいの れんしゅう レベル " + std::to_string(request.level) + " (" +
           std::to_string(request.seed) + ")";
}
