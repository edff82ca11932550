/*
 * Lays the teacher's summary out as a titled flow of tables and has it written as a PDF.
 * WriteRecordSummaryPdf hands DrawSummary to the paper writer as a callback and returns that
 * writer's result.
 */
#include "teacher/RecordSummaryPages.h"

#include "core/ChildName.h"
#include "teacher/PaperFlow.h"

namespace {

constexpr const char* kTitle = "時計の練習の記録";
constexpr const char* kEveryone = "全員";
constexpr const char* kChildrenHeading = "子どもごとの記録";
constexpr const char* kSkillsHeading = " の問題の種類ごとの記録";
constexpr const char* kNoRecords = "まだ記録がありません。";

using Row = PaperFlow::Row;

void DrawSummary(PaperFlow& flow, const RecordSummary& summary) {
    flow.Text(std::string(kTitle) + "（" +
                  (summary.child ? IsolatedName(*summary.child) : kEveryone) + "）",
              PaperFlow::kTitleFont);
    flow.Gap();
    if (summary.children.empty()) {
        flow.Text(kNoRecords, PaperFlow::kHeadingFont);
        return;
    }
    std::vector<Row> children{summary.childHeadings};
    for (const RecordSummaryChild& child : summary.children) {
        // Works on a copy, so the summary keeps the plain name and the skills table's heading
        // below isolates it once, not twice.
        Row row = child.row;
        row.front() = IsolatedName(row.front());
        children.push_back(std::move(row));
    }
    flow.Table(kChildrenHeading, children);
    for (const RecordSummaryChild& child : summary.children) {
        if (child.skills.empty()) {
            continue;
        }
        std::vector<Row> skills{summary.skillHeadings};
        skills.insert(skills.end(), child.skills.begin(), child.skills.end());
        flow.Table(IsolatedName(child.row.front()) + kSkillsHeading, skills);
    }
}

}  // namespace

std::optional<std::string> WriteRecordSummaryPdf(const RecordSummary& summary,
                                                 const std::string& path) {
    // The document title takes the plain name, unlike the title drawn on the page, which isolates
    // it.
    const std::string title =
        std::string(kTitle) + "（" + (summary.child ? *summary.child : kEveryone) + "）";
    return WritePaperPdf(path, title, [&summary](PaperFlow& flow) { DrawSummary(flow, summary); });
}
