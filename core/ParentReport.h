#pragma once

#include "core/PracticeAttempt.h"
#include "core/PracticeSummary.h"
#include "core/SkillStanding.h"
#include "core/WeekTally.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A page a teacher gives a child's parents: how the child has practised over the chart's
// weeks, what it can do and what it is learning, its mistakes and what to practise at home, in
// words for a parent. Which kinds are mastered is the class grid's judgement of the same
// answers (SkillStanding), so the teacher and the parents are told the same.

struct ParentReportKind {
    PracticeSkill skill = PracticeSkill::FindEnd;
    // Over the child's latest answers of the kind.
    SkillShare share;

    friend bool operator==(const ParentReportKind&, const ParentReportKind&) = default;
};

struct ParentReport {
    std::string child;
    // The kTrendWeeks weeks up to the page's day, earliest first, every one there.
    std::vector<WeekTally> weeks;
    // The first and the last day practised within those weeks; nothing when the child did not
    // practise in them.
    std::optional<int> firstDay;
    std::optional<int> lastDay;
    // In the order of PracticeSkill; a kind with no answers is in none of them.
    std::vector<ParentReportKind> mastered;
    std::vector<ParentReportKind> workingOn;
    std::vector<ParentReportKind> fewAnswers;
    // The wrong answers within the weeks by their hint, the most frequent first (ties in the
    // order of PracticeVerdict, so the page reads the same every time).
    std::vector<HintCount> mistakes;
    // The teacher's line, without the spaces around it; empty for none.
    std::string comment;

    friend bool operator==(const ParentReport&, const ParentReport&) = default;
};

// `attempts` are the child's own, in any order; `days` its answers per local day, as the
// record tallies them; `today` the local day the page is made.
ParentReport MakeParentReport(std::string child, std::span<const PracticeAttempt> attempts,
                              std::span<const DayTally> days, const LocalDayOf& localDayOf,
                              int today, std::string_view comment);

// The page's words, each as it is printed. The child's name is isolated wherever it stands
// (IsolatedName), so a name written right to left cannot turn the words around it.

// "<name> さんの 時計の練習"
std::string ParentReportTitle(const ParentReport& report);
// The document's title, as a PDF reader shows it: the name as it is.
std::string ParentReportDocumentTitle(const ParentReport& report);
// "練習した期間: 2026年10月5日〜2026年12月17日", or that the weeks hold no practice.
std::string ParentPeriodText(const ParentReport& report);
// "時計を読む（最近の10問で9問正解）"
std::string ParentKindText(const ParentReportKind& kind);
// "まだ少ししか練習していません: 時計の針を合わせる、…"; nothing when every kind answered has
// been answered often enough to judge.
std::optional<std::string> ParentFewAnswersText(const ParentReport& report);
// "60分で1時間に くり上げるのを わすれる ことが ありました（7回）"
std::string ParentMistakeText(const HintCount& mistake);
// "時計を読む: おうちの …してください。"
std::string HomePracticeText(const ParentReportKind& kind);

// The page's headings and the words for a part with nothing in it.
inline constexpr std::string_view kParentChartHeading = "週ごとの正解とまちがいの数";
inline constexpr std::string_view kParentMasteredHeading = "できるようになったこと";
inline constexpr std::string_view kParentWorkingOnHeading = "いま練習していること";
inline constexpr std::string_view kParentMistakesHeading = "まちがいの内容（多い順）";
inline constexpr std::string_view kParentHomeHeading = "おうちでできる練習";
inline constexpr std::string_view kParentCommentHeading = "先生から";
inline constexpr std::string_view kParentNothingYet = "まだありません。";
inline constexpr std::string_view kParentNoMistakes = "この期間のまちがいはありませんでした。";
inline constexpr std::string_view kParentNothingToPractise =
    "いま特に練習が必要なことはありません。ふだんの生活の中で、時計を見る機会を作ってください。";

// "<name>-保護者向け-2026-12-17.pdf", the name made safe for a file name.
std::string ParentReportFileName(std::string_view child, int localDay);
