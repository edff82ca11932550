/*
 * Turns recorded answers into a short review and deals its problems. ChooseReview tallies the
 * wrong answers among each child's latest attempts by skill, level and hint, and keeps the most
 * missed skills. ReviewOrder then splits the review's size among those kinds and interleaves them,
 * and ReviewProblems deals one problem for each entry of that order from a single seeded deck. The
 * choice and the order use no randomness, so the same answers give the same review.
 */
#include "core/ReviewSet.h"

#include "core/RecordKeys.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

namespace {

// Each child's latest kReviewAnswersPerChild attempts among `attempts`.
std::vector<const PracticeAttempt*> LatestOfEachChild(std::span<const PracticeAttempt> attempts) {
    // Sorting first lets one pass take each child's newest answers, whatever order the input has.
    // The result holds pointers, so the attempts must outlive it.
    const std::vector<const PracticeAttempt*> latestFirst = LatestFirst(attempts);
    std::map<std::string, int, std::less<>> taken;
    std::vector<const PracticeAttempt*> latest;
    for (const PracticeAttempt* attempt : latestFirst) {
        // The first lookup of a child creates its count at zero.
        int& count = taken[attempt->child];
        if (count < kReviewAnswersPerChild) {
            ++count;
            latest.push_back(attempt);
        }
    }
    return latest;
}

// The tally for one skill. byLevel is indexed by the level itself, so the slots below
// kFirstPracticeLevel stay unused; byHint is indexed by the verdict's value.
struct KindMisses {
    int misses = 0;
    std::array<int, kLastPracticeLevel + 1> byLevel{};
    std::array<int, kPracticeVerdictCount> byHint{};
};

ReviewKind KindFrom(PracticeSkill skill, const KindMisses& counted) {
    ReviewKind kind;
    kind.skill = skill;
    kind.misses = counted.misses;
    // max_element gives the first of equal counts: the lower level.
    kind.level = static_cast<int>(
        std::max_element(counted.byLevel.begin() + kFirstPracticeLevel, counted.byLevel.end()) -
        counted.byLevel.begin());
    // Hints are gathered in enum order and then sorted stably, which keeps that order among equal
    // counts. Right never appears, because ChooseReview does not count it.
    for (int hint = 0; hint < kPracticeVerdictCount; ++hint) {
        if (counted.byHint[hint] > 0) {
            kind.hints.push_back({static_cast<PracticeVerdict>(hint), counted.byHint[hint]});
        }
    }
    std::stable_sort(kind.hints.begin(), kind.hints.end(),
                     [](const HintCount& a, const HintCount& b) { return a.count > b.count; });
    return kind;
}

// How many of the review's problems each kind deals: one each, and the rest shared in proportion
// to the misses, the largest remainders taking what whole shares leave (the more missed kind of
// two equal remainders).
std::vector<int> ProblemsPerKind(const ReviewSet& review) {
    const int kinds = static_cast<int>(review.kinds.size());
    // One problem for each kind is set aside first. If the size is below the number of kinds, the
    // rest is 0 and each kind still deals one.
    const int rest = std::max(review.size - kinds, 0);
    const int misses =
        std::accumulate(review.kinds.begin(), review.kinds.end(), 0,
                        [](int sum, const ReviewKind& kind) { return sum + kind.misses; });
    std::vector<int> shares(review.kinds.size(), 1);
    std::vector<int> remainders(review.kinds.size(), 0);
    // Without misses there is nothing to share by, and the division below would be by zero.
    if (misses == 0) {
        return shares;
    }
    int given = 0;
    for (std::size_t i = 0; i < review.kinds.size(); ++i) {
        // With size 8 and misses 5, 2 and 1, the rest is 5 and the total 8: 25/8, 10/8 and 5/8
        // give 3, 1 and 0 with remainders 1, 2 and 5. Four are given, and the fifth goes to the
        // last kind, so the shares are 4, 2 and 2.
        shares[i] += rest * review.kinds[i].misses / misses;
        remainders[i] = rest * review.kinds[i].misses % misses;
        given += shares[i] - 1;
    }
    std::vector<std::size_t> byRemainder(review.kinds.size());
    std::iota(byRemainder.begin(), byRemainder.end(), std::size_t{0});
    std::stable_sort(byRemainder.begin(), byRemainder.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    // Rounding down loses less than one problem for each kind, so fewer problems are left than
    // there are kinds and the index stays in range.
    for (std::size_t i = 0; given < rest; ++i, ++given) {
        ++shares[byRemainder[i]];
    }
    return shares;
}

}  // namespace

std::optional<ReviewSet> ChooseReview(std::span<const PracticeAttempt> attempts) {
    std::array<KindMisses, kPracticeSkillCount> counted{};
    for (const PracticeAttempt* attempt : LatestOfEachChild(attempts)) {
        // Right answers are skipped only after the latest ones were taken, so they use up places:
        // newer right answers push old mistakes out of the review.
        if (attempt->verdict == PracticeVerdict::Right) {
            continue;
        }
        KindMisses& kind = counted[static_cast<std::size_t>(attempt->skill)];
        ++kind.misses;
        // The clamp keeps a level outside the known range from indexing past byLevel; such a miss
        // counts at the nearest end.
        ++kind.byLevel[static_cast<std::size_t>(
            std::clamp(attempt->level, kFirstPracticeLevel, kLastPracticeLevel))];
        ++kind.byHint[static_cast<std::size_t>(attempt->verdict)];
    }
    ReviewSet review;
    for (int skill = 0; skill < kPracticeSkillCount; ++skill) {
        if (counted[skill].misses > 0) {
            review.kinds.push_back(KindFrom(static_cast<PracticeSkill>(skill), counted[skill]));
        }
    }
    if (review.kinds.empty()) {
        return std::nullopt;
    }
    // The sort must come before the cut, so that the least missed kinds are the ones dropped.
    std::stable_sort(review.kinds.begin(), review.kinds.end(),
                     [](const ReviewKind& a, const ReviewKind& b) { return a.misses > b.misses; });
    if (review.kinds.size() > kReviewKindsAtMost) {
        review.kinds.resize(kReviewKindsAtMost);
    }
    return review;
}

// Each turn every kind gains its share and the kind furthest ahead deals, paying back the whole
// review's size: each kind deals its share, evenly spaced among the others'.
std::vector<int> ReviewOrder(const ReviewSet& review) {
    std::vector<int> order;
    if (review.kinds.empty()) {
        return order;
    }
    const std::vector<int> shares = ProblemsPerKind(review);
    const int total = std::accumulate(shares.begin(), shares.end(), 0);
    std::vector<int> credit(shares.size(), 0);
    for (int turn = 0; turn < total; ++turn) {
        // The credits sum to zero after each turn, and the earlier, more missed kind wins a tie.
        // Shares 4, 2 and 2 start at credits 4, 2, 2: kind 0 deals and falls to -4. Next come 0,
        // 4, 4 and kind 1 deals, then 4, -2, 6 and kind 2. The whole order is 0, 1, 2, 0, 0, 1, 2,
        // 0.
        for (std::size_t i = 0; i < shares.size(); ++i) {
            credit[i] += shares[i];
        }
        const auto next = std::max_element(credit.begin(), credit.end());
        *next -= total;
        order.push_back(static_cast<int>(next - credit.begin()));
    }
    return order;
}

int ReviewLevel(const ReviewKind& kind) {
    const SkillAsks asks = AsksOf(kind.skill);
    return PracticeDeck::NearestLevelDealing(kind.level, asks.kind, asks.unknown);
}

PracticeProblem DealReviewProblem(PracticeDeck& deck, const ReviewKind& kind) {
    const SkillAsks asks = AsksOf(kind.skill);
    return deck.Next(kind.level, asks.kind, asks.unknown);
}

std::vector<PracticeProblem> ReviewProblems(const ReviewSet& review, std::uint32_t seed) {
    // One deck serves all kinds in turn, so a change to ReviewOrder also changes what a given seed
    // prints.
    PracticeDeck deck(seed);
    std::vector<PracticeProblem> problems;
    for (const int kind : ReviewOrder(review)) {
        problems.push_back(DealReviewProblem(deck, review.kinds[static_cast<std::size_t>(kind)]));
    }
    return problems;
}

std::string ReviewKindsText(const ReviewSet& review) {
    std::string text;
    for (const ReviewKind& kind : review.kinds) {
        // The text is empty only before the first kind, which therefore gets no separator.
        text += (text.empty() ? "" : ", ") + std::string(SkillTeacherText(kind.skill)) +
                " レベル " + std::to_string(kind.level) + "（";
        for (std::size_t i = 0; i < kind.hints.size(); ++i) {
            text += (i > 0 ? ", " : "") + std::string(VerdictTeacherText(kind.hints[i].hint)) +
                    " " + std::to_string(kind.hints[i].count) + "回";
        }
        text += "）";
    }
    return text;
}

std::string ReviewText(const ReviewSet& review) {
    // This is the number ReviewOrder deals as long as the size is not below the number of kinds.
    return ReviewKindsText(review) + ", " + std::to_string(review.size) + "問";
}
