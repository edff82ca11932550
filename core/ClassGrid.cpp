/*
 * Tallies practice attempts into answered and right counts per child and skill, and words those
 * counts for a table. The grid comes from the shares RecentSkillShares finds, and the cell text
 * and sort value are each worked out from a single share. The mistake list doesn't read the grid:
 * it goes back to the attempts and counts them again.
 */
#include "core/ClassGrid.h"

#include "core/RecordKeys.h"

#include <algorithm>
#include <string_view>

ClassGrid MakeClassGrid(std::span<const std::string> children,
                        std::span<const PracticeAttempt> attempts) {
    const auto shares = RecentSkillShares(attempts);
    ClassGrid grid;
    for (const std::string& child : children) {
        // The row is added before the lookup, so a child without answers still gets one, in the
        // order given.
        ClassGridRow& row = grid.children.emplace_back(ClassGridRow{child, {}});
        const auto found = shares.find(child);
        if (found == shares.end()) {
            continue;
        }
        row.shares = found->second;
        for (std::size_t skill = 0; skill < row.shares.size(); ++skill) {
            // Counts are added, not percentages: 1 of 2 and 8 of 8 make 9 of 10 for the class, not
            // 75%.
            grid.classShares[skill].answered += row.shares[skill].answered;
            grid.classShares[skill].right += row.shares[skill].right;
        }
    }
    return grid;
}

std::string ShareCellText(const SkillShare& share) {
    switch (StandingOf(share)) {
        case SkillStanding::None:
            return "—";
        case SkillStanding::Unjudged:
            return std::to_string(share.right) + "/" + std::to_string(share.answered);
        case SkillStanding::Weak:
        case SkillStanding::Working:
        case SkillStanding::Strong:
            break;
    }
    return std::to_string(SharePercent(share)) + "%";
}

std::optional<double> ShareSortValue(const SkillShare& share) {
    if (share.answered == 0) {
        return std::nullopt;
    }
    // Zero answers left above, as 0.0 / 0 is NaN, which has no place in a sort order.
    return static_cast<double>(share.right) / share.answered;
}

std::string SkillHeadingText(PracticeSkill skill) {
    std::string text(SkillTeacherText(skill));
    const std::size_t wo = text.rfind("を");
    const std::size_t ni = text.rfind("に");
    // npos is the largest size_t, so std::max may only compare two particles that were both found.
    const std::size_t particle = wo == std::string::npos   ? ni
                                 : ni == std::string::npos ? wo
                                                           : std::max(wo, ni);
    if (particle == std::string::npos) {
        return text;
    }
    // Both particles take three bytes in UTF-8.
    return text.insert(particle + std::string_view("を").size(), "\n");
}

std::vector<HintCount> CountedMistakes(std::span<const PracticeAttempt> attempts,
                                       const std::optional<std::string>& child,
                                       PracticeSkill skill) {
    VerdictCounts counts{};
    for (const PracticeAttempt* attempt : CountedAnswers(attempts)) {
        if (attempt->skill == skill && (!child || attempt->child == *child)) {
            ++counts[static_cast<std::size_t>(skill)][static_cast<std::size_t>(attempt->verdict)];
        }
    }
    const std::vector<SkillSummary> summaries = SkillSummariesFrom(counts);
    // Only this skill's counts were filled in, so the first summary is the one wanted; front()
    // needs a non-empty vector.
    return summaries.empty() ? std::vector<HintCount>{} : summaries.front().mistakes;
}
