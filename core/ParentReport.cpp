/*
 * Gathers one child's practice into a report and words it for the printed page. The weeks and the
 * practised period come from the day tallies, the mistakes and the standing of each kind from the
 * single answers; the mistakes wait for the period, since its two days bound them. The text
 * functions only read a finished report, so they can be called in any order.
 */
#include "core/ParentReport.h"

#include "core/ChildName.h"
#include "core/FileNamePart.h"
#include "core/RecordKeys.h"
#include "core/UtcTime.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// The spaces a teacher may type around a line, full-width ones too.
constexpr std::array<std::string_view, 3> kSpaces = {" ", "\t", "\u3000"};

// Passes over the text until one pass takes nothing away, because different spaces may be mixed: a
// tab, then a plain space, then a word needs a second pass. The result is a view into the caller's
// text, empty when it was all spaces.
std::string_view Trimmed(std::string_view text) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (const std::string_view space : kSpaces) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimmed = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return text;
}

std::vector<HintCount> MistakesWithin(std::span<const PracticeAttempt> attempts,
                                      const LocalDayOf& localDayOf, int firstDay, int lastDay) {
    // One count for each verdict, at the verdict's own number; Right is passed over below and
    // stays 0, so it never becomes a mistake.
    std::array<int, kPracticeVerdictCount> counts{};
    for (const PracticeAttempt& attempt : attempts) {
        if (attempt.verdict == PracticeVerdict::Right) {
            continue;
        }
        const int day = localDayOf(attempt.whenMs);
        if (day >= firstDay && day <= lastDay) {
            ++counts[static_cast<std::size_t>(attempt.verdict)];
        }
    }
    std::vector<HintCount> mistakes;
    for (std::size_t verdict = 0; verdict < counts.size(); ++verdict) {
        if (counts[verdict] > 0) {
            mistakes.push_back({static_cast<PracticeVerdict>(verdict), counts[verdict]});
        }
    }
    // The list was built in the order of the verdicts, which a stable sort leaves for equal
    // counts: 2, 5, 2 becomes 5, then the two 2s as they stood.
    std::stable_sort(mistakes.begin(), mistakes.end(),
                     [](const HintCount& a, const HintCount& b) { return a.count > b.count; });
    return mistakes;
}

}  // namespace

ParentReport MakeParentReport(std::string child, std::span<const PracticeAttempt> attempts,
                              std::span<const DayTally> days, const LocalDayOf& localDayOf,
                              int today, std::string_view comment) {
    ParentReport report;
    report.child = std::move(child);
    report.weeks = TallyWeeks(days, today);
    report.comment = std::string(Trimmed(comment));
    // front() needs at least one week from TallyWeeks.
    const int firstChartDay = report.weeks.front().firstDay;
    for (const DayTally& day : days) {
        // A day tallied with no answers must not stretch the period.
        if (day.day < firstChartDay || day.day > today || day.right + day.wrong == 0) {
            continue;
        }
        // The first practised day serves as its own bound, so days may come in any order: 12, 10,
        // 15 gives 10 and 15.
        report.firstDay = std::min(report.firstDay.value_or(day.day), day.day);
        report.lastDay = std::max(report.lastDay.value_or(day.day), day.day);
    }
    // Both days are set together, so testing one is enough.
    if (report.firstDay) {
        report.mistakes = MistakesWithin(attempts, localDayOf, *report.firstDay, *report.lastDay);
    }
    // Over the child's latest answers whenever they were, as the class grid takes them.
    const auto shares = RecentSkillShares(attempts);
    // Looked up by the name in the report, as `child` was moved into it above.
    const auto own = shares.find(report.child);
    if (own == shares.end()) {
        return report;
    }
    for (std::size_t skill = 0; skill < own->second.size(); ++skill) {
        const ParentReportKind kind{static_cast<PracticeSkill>(skill), own->second[skill]};
        switch (StandingOf(kind.share)) {
            case SkillStanding::Strong:
                report.mastered.push_back(kind);
                break;
            // Weak kinds go into the same list as those still being worked on.
            case SkillStanding::Weak:
            case SkillStanding::Working:
                report.workingOn.push_back(kind);
                break;
            case SkillStanding::Unjudged:
                report.fewAnswers.push_back(kind);
                break;
            case SkillStanding::None:
                break;
        }
    }
    return report;
}

std::string ParentReportTitle(const ParentReport& report) {
    return IsolatedName(report.child) + " さんの時計の練習";
}

std::string ParentReportDocumentTitle(const ParentReport& report) {
    return report.child + " さんの時計の練習";
}

std::string ParentPeriodText(const ParentReport& report) {
    // Without practice the weeks themselves are named, so `weeks` must not be empty here.
    if (!report.firstDay) {
        return "この" + std::to_string(report.weeks.size()) + "週間（" +
               JapaneseDateText(report.weeks.front().firstDay) +
               "から）は、練習の記録がありません。";
    }
    return "練習した期間: " + JapaneseDateText(*report.firstDay) + "〜" +
           JapaneseDateText(*report.lastDay);
}

std::string ParentKindText(const ParentReportKind& kind) {
    return std::string(SkillTeacherText(kind.skill)) + "（最近の" +
           std::to_string(kind.share.answered) + "問で" + std::to_string(kind.share.right) +
           "問正解）";
}

std::optional<std::string> ParentFewAnswersText(const ParentReport& report) {
    if (report.fewAnswers.empty()) {
        return std::nullopt;
    }
    std::string text = "まだ少ししか練習していません: ";
    for (std::size_t i = 0; i < report.fewAnswers.size(); ++i) {
        text += (i == 0 ? "" : "、") + std::string(SkillTeacherText(report.fewAnswers[i].skill));
    }
    return text;
}

std::string ParentMistakeText(const HintCount& mistake) {
    return std::string(VerdictParentText(mistake.hint)) + "（" + std::to_string(mistake.count) +
           "回）";
}

std::string HomePracticeText(const ParentReportKind& kind) {
    return std::string(SkillTeacherText(kind.skill)) + ": " +
           std::string(SkillHomePracticeText(kind.skill));
}

// Only the name needs FileNamePart; the rest is fixed words and a date.
std::string ParentReportFileName(std::string_view child, int localDay) {
    return FileNamePart(child) + "-保護者向け-" + IsoDateText(localDay) + ".pdf";
}
