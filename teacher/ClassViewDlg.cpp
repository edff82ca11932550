/*
 * Shows the class as a grid of children by kind of problem, with the mistakes behind the selected
 * cell and a weekly chart below it. FillGrid reads the latest answers once into m_latest and
 * m_grid, and FillMistakes works from those two, so its counts agree with the cells. FillTrend
 * asks the record afresh, taking the child from the grid's selection and the kind from the combo.
 * The grid's last row stands for the whole class, and a selection there, or none, means no single
 * child.
 */
#include "teacher/ClassViewDlg.h"

#include "core/ClassGrid.h"
#include "core/PracticeRecord.h"
#include "core/RecordKeys.h"
#include "core/WeeklyTrend.h"
#include "res/resource.h"
#include "teacher/ClassroomDay.h"

#include <string>

namespace {

constexpr const char* kClassRowName = "クラス全体";
constexpr const char* kAllKinds = "すべての種類";
constexpr const char* kChooseCell = "問題の種類の列のセルを選ぶと、ここにその間違いが出ます。";

// Light enough for black text, apart in grey as well as in hue (the weaker, the darker), and
// strong enough to survive a projector's wash.
constexpr COLORREF kWeakColour = RGB(0xEB, 0x8C, 0x8C);
constexpr COLORREF kWorkingColour = RGB(0xF5, 0xCD, 0x64);
constexpr COLORREF kStrongColour = RGB(0xCD, 0xF0, 0xC3);
constexpr COLORREF kUnjudgedColour = RGB(0xEE, 0xEE, 0xEE);

using R = Route<CClassViewDlg>;

// No colour is returned for a child who has not answered, so that cell keeps the grid's own
// background.
std::optional<COLORREF> StandingColour(SkillStanding standing) {
    switch (standing) {
        case SkillStanding::None:
            return std::nullopt;
        case SkillStanding::Unjudged:
            return kUnjudgedColour;
        case SkillStanding::Weak:
            return kWeakColour;
        case SkillStanding::Working:
            return kWorkingColour;
        case SkillStanding::Strong:
            return kStrongColour;
    }
    return std::nullopt;
}

// Column 0 holds the name, so skill 0 goes to column 1 and skill 2 to column 3; SelectedSkill
// takes the one off again.
int SkillColumn(PracticeSkill skill) {
    return static_cast<int>(skill) + 1;
}

// "問題の種類ごとの正答率（一人ひとりの、種類ごとに最近10問ずつ）。…" over the grid.
std::string GridLabelText() {
    return "問題の種類ごとの正答率（一人ひとりの、種類ごとに最近" +
           std::to_string(kRecentAnswersPerSkill) +
           "問ずつ）。セルを選ぶと、その間違いが下に出ます。見出しを押すと並べかえます。";
}

// The colours' meaning under the grid, with the thresholds the standings are judged by.
std::string LegendText() {
    const std::string working = std::to_string(kWorkingFromPercent) + "%";
    const std::string strong = std::to_string(kStrongFromPercent) + "%";
    return "色の見方: うすい赤＝" + working + "未満、黄色＝" + working + "以上" + strong +
           "未満、うすい緑＝" + strong + "以上、灰色＝まだ" + std::to_string(kAnswersToJudge) +
           "問未満（正解数/問題数）、「—」＝まだ答えていません";
}

void SetShareCell(CListCtrl& grid, int row, int column, const SkillShare& share) {
    grid.SetItemText(row, column, ShareCellText(share).c_str());
    // A share without a sort value leaves the cell's unset.
    if (const std::optional<double> value = ShareSortValue(share)) {
        grid.SetItemSortValue(row, column, *value);
    }
    if (const std::optional<COLORREF> colour = StandingColour(StandingOf(share))) {
        grid.SetItemBkColor(row, column, *colour);
    }
}

void AddGridRow(CListCtrl& grid, const std::string& name, const SkillShares& shares) {
    const int row = grid.InsertItem(grid.GetItemCount(), name.c_str());
    // Relies on the skills' values running from 0 to kPracticeSkillCount - 1, as they index both
    // the shares and the columns.
    for (int skill = 0; skill < kPracticeSkillCount; ++skill) {
        SetShareCell(grid, row, SkillColumn(static_cast<PracticeSkill>(skill)),
                     shares[static_cast<std::size_t>(skill)]);
    }
}

// "「はると」の「時計を読む」、最近4問のうち間違い 3問:" and a line per hint.
std::string MistakesText(const std::string& who, PracticeSkill skill, const SkillShare& share,
                         const std::vector<HintCount>& mistakes) {
    const std::string heading = who + "の「" + std::string(SkillTeacherText(skill)) + "」";
    if (share.answered == 0) {
        return heading + "は、まだ答えがありません。";
    }
    // The wrong answers are what is left of those answered: 4 answered with 1 right gives 3.
    std::string text = heading + "、最近" + std::to_string(share.answered) + "問のうち間違い " +
                       std::to_string(share.answered - share.right) + "問";
    if (mistakes.empty()) {
        return text + "。間違いはありません。";
    }
    text += ":";
    for (const HintCount& mistake : mistakes) {
        text += "\n" + std::string(VerdictTeacherText(mistake.hint)) + ": " +
                std::to_string(mistake.count) + "回";
    }
    return text;
}

}  // namespace

const MessageMapOf<CClassViewDlg> CClassViewDlg::messageMap{
    &CDialogEx::messageMap,
    {
        R::SelChange(IDC_CLASS_GRID, &CClassViewDlg::OnSelChangeGrid),
        R::SelChange(IDC_CLASS_TREND_SKILL, &CClassViewDlg::OnSelChangeTrendSkill),
    }};

CClassViewDlg::CClassViewDlg(PracticeRecord& record)
    : CDialogEx(IDD_CLASS_VIEW), m_record(record) {}

void CClassViewDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLASS_GRID, m_wndGrid);
    DDX_Control(pDX, IDC_CLASS_TREND_SKILL, m_wndTrendSkill);
    DDX_Control(pDX, IDC_CLASS_TREND_CHART, m_wndTrend);
}

BOOL CClassViewDlg::OnInitDialog() {
    // The base call comes first, since the exchange it runs attaches the grid, the combo and the
    // chart that the lines below fill.
    CDialogEx::OnInitDialog();
    SetDlgItemText(IDC_CLASS_GRID_LABEL, GridLabelText().c_str());
    SetDlgItemText(IDC_CLASS_LEGEND, LegendText().c_str());
    // Takes index 0 of the combo, which pushes each kind one place down; FillTrend undoes the
    // shift.
    m_wndTrendSkill.AddString(kAllKinds);
    for (int skill = 0; skill < kPracticeSkillCount; ++skill) {
        const auto kind = static_cast<PracticeSkill>(skill);
        m_wndGrid.InsertColumn(SkillColumn(kind), SkillHeadingText(kind).c_str(), LVCFMT_CENTER);
        m_wndTrendSkill.AddString(std::string(SkillTeacherText(kind)).c_str());
    }
    m_wndTrendSkill.SetCurSel(0);
    // Goes before FillMistakes, which reads the m_latest and m_grid set here.
    FillGrid();
    FillMistakes();
    FillTrend();
    return TRUE;
}

void CClassViewDlg::FillGrid() {
    // The same limit is named in the label over the grid, so the two stay in step through the one
    // constant.
    m_latest = m_record.LatestAttemptsOfEachSkill(kRecentAnswersPerSkill);
    m_grid = MakeClassGrid(m_record.Children(), m_latest);
    m_wndGrid.DeleteAllItems();
    for (const ClassGridRow& row : m_grid.children) {
        AddGridRow(m_wndGrid, row.child, row.shares);
    }
    // The class's row has to be added after the children's, because both the pin below and
    // SelectedChild take the last index for it.
    AddGridRow(m_wndGrid, kClassRowName, m_grid.classShares);
    m_wndGrid.SetItemPinnedLast(m_wndGrid.GetItemCount() - 1);
}

// Tells the class's row by its position and not by its text, so a child whose name equals
// kClassRowName still counts as a child. The name is read back from the grid because sorting moves
// rows away from their order in m_grid.
std::optional<std::string> CClassViewDlg::SelectedChild() const {
    const int row = m_wndGrid.GetSelectionMark();
    // The class's row is pinned under the children's, wherever sorting takes them.
    if (row < 0 || row == m_wndGrid.GetItemCount() - 1) {
        return std::nullopt;
    }
    return std::string(m_wndGrid.GetItemText(row, 0).GetString());
}

std::optional<PracticeSkill> CClassViewDlg::SelectedSkill() const {
    const int column = m_wndGrid.GetSelectedColumn();
    // The name column is no skill, so a selection there gives a child but no kind: FillMistakes
    // then shows its prompt while the trend still follows the child.
    if (m_wndGrid.GetSelectionMark() < 0 || column < 1 || column > kPracticeSkillCount) {
        return std::nullopt;
    }
    return static_cast<PracticeSkill>(column - 1);
}

void CClassViewDlg::FillMistakes() {
    const std::optional<PracticeSkill> skill = SelectedSkill();
    if (!skill) {
        SetDlgItemText(IDC_CLASS_MISTAKES, kChooseCell);
        return;
    }
    const std::optional<std::string> child = SelectedChild();
    // Starts from the class's shares, which stand when the class's row is selected; a selected
    // child's row replaces them, found by name.
    const SkillShares* shares = &m_grid.classShares;
    for (const ClassGridRow& row : m_grid.children) {
        if (child && row.child == *child) {
            shares = &row.shares;
        }
    }
    const SkillShare& share = (*shares)[static_cast<std::size_t>(*skill)];
    // Only a child's name gets its brackets here, as the class's row name is a plain phrase.
    const std::string who = child ? "「" + *child + "」" : kClassRowName;
    SetDlgItemText(
        IDC_CLASS_MISTAKES,
        MistakesText(who, *skill, share, CountedMistakes(m_latest, child, *skill)).c_str());
}

void CClassViewDlg::FillTrend() {
    TrendChoice choice{SelectedChild(), std::nullopt};
    const int kind = m_wndTrendSkill.GetCurSel();
    // Index 0 is every kind and a negative index is no selection; both leave the skill empty.
    // Index 3 gives skill 2.
    if (kind > 0) {
        choice.skill = static_cast<PracticeSkill>(kind - 1);
    }
    const std::string who = choice.child ? "「" + *choice.child + "」" : kClassRowName;
    const std::string label =
        "週ごとの正解と不正解（" + std::to_string(kTrendWeeks) + "週間）: " + who + "、" +
        (choice.skill ? std::string(SkillTeacherText(*choice.skill)) : std::string(kAllKinds));
    SetDlgItemText(IDC_CLASS_TREND_LABEL, label.c_str());
    std::vector<std::string> weeks;
    CBarChartCtrl::Series right{"正解", kRightColour, {}};
    CBarChartCtrl::Series wrong{"不正解", kWrongColour, {}};
    // Each week adds one entry to all three lists, so a label and its two bars share an index.
    // LocalDay is handed over as a function, while Today is called here, once for the whole chart.
    for (const WeekTally& week : WeeklyTrend(m_record, choice, LocalDay, Today())) {
        weeks.push_back(WeekText(week.firstDay));
        right.values.push_back(week.right);
        wrong.values.push_back(week.wrong);
    }
    m_wndTrend.SetBars(weeks, {right, wrong});
}

// The selected row decides the child for both parts, so both are filled again; the grid itself is
// left alone, which keeps the selection.
void CClassViewDlg::OnSelChangeGrid() {
    FillMistakes();
    FillTrend();
}

// The mistakes take their kind from the grid's column and not from this combo, so only the chart
// changes.
void CClassViewDlg::OnSelChangeTrendSkill() {
    FillTrend();
}
