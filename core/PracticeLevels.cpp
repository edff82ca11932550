/*
 * Turns two typed levels into a practice range, picks the range that applies to a child, and words
 * a range or a broken rule for the teacher. ReadPracticeLevels and IsPracticeLevels keep the same
 * bounds, one for typed text and one for a finished value, so they must change together. Both
 * refuse a lowest level above the highest, an order Nearest depends on.
 */
#include "core/PracticeLevels.h"

#include "core/TypedNumber.h"

#include <algorithm>

int PracticeLevels::Nearest(int level) const {
    // std::clamp is undefined when lowest is above highest. With 2 to 4, level 7 gives 4.
    return std::clamp(level, lowest, highest);
}

PracticeLevels PracticeLevelsThatApply(const std::optional<PracticeLevels>& child,
                                       const std::optional<PracticeLevels>& forClass) {
    // The child's setting replaces the class's as a whole; the two are not merged field by field.
    return child.value_or(forClass.value_or(PracticeLevels{}));
}

std::variant<PracticeLevels, LevelsRule> ReadPracticeLevels(std::string_view lowest,
                                                            std::string_view highest,
                                                            bool movesByItself) {
    const std::optional<int> low =
        ParseTypedNumberBetween(lowest, kFirstPracticeLevel, kLastPracticeLevel);
    if (!low) {
        return LevelsRule::LowestNotALevel;
    }
    const std::optional<int> high =
        ParseTypedNumberBetween(highest, kFirstPracticeLevel, kLastPracticeLevel);
    if (!high) {
        return LevelsRule::HighestNotALevel;
    }
    // Equal levels pass, so 3 and 3 hold one level.
    if (*low > *high) {
        return LevelsRule::LowestAboveHighest;
    }
    return PracticeLevels{*low, *high, movesByItself};
}

bool IsPracticeLevels(const PracticeLevels& levels) {
    return kFirstPracticeLevel <= levels.lowest && levels.lowest <= levels.highest &&
           levels.highest <= kLastPracticeLevel;
}

std::string LevelsRuleText(LevelsRule rule) {
    const std::string levels = "は " + std::to_string(kFirstPracticeLevel) + " から " +
                               std::to_string(kLastPracticeLevel) +
                               " までの数字で入力してください。";
    switch (rule) {
        case LevelsRule::LowestNotALevel:
            return "いちばん低いレベル" + levels;
        case LevelsRule::HighestNotALevel:
            return "いちばん高いレベル" + levels;
        case LevelsRule::LowestAboveHighest:
            return "いちばん低いレベルは、いちばん高いレベルと同じか、それより低くしてください。";
    }
    return {};
}

std::string LevelsThereAreText() {
    return "レベル（" + std::to_string(kFirstPracticeLevel) + "〜" +
           std::to_string(kLastPracticeLevel) + "）";
}

std::string LevelCellText(int level, const PracticeLevels& levels) {
    if (levels == PracticeLevels{}) {
        return std::to_string(level);
    }
    // 1 to 11 without moving also lands here, since movesByItself alone makes it differ from the
    // default tested above.
    if (levels.IsHeld() || !levels.movesByItself) {
        return std::to_string(level) + "（固定）";
    }
    return std::to_string(level) + "（" + std::to_string(levels.lowest) + "〜" +
           std::to_string(levels.highest) + "）";
}
