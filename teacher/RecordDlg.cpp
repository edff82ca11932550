/*
 * Shows the practice record on the teacher's page and carries out the changes asked for there.
 * FillChildren rebuilds the list of children from the record, puts the selection back and calls
 * FillSelected, which redraws the skills, the mistakes text and the chart for whoever is selected.
 * Handlers read the selection, run their checks, call the record and then refill what the change
 * could have altered. Changes check that the record can be written before the gate's question is
 * put, and a failure is told in a message box. The list holds plain copies of the figures, so a
 * change shows after a refill.
 */
#include "teacher/RecordDlg.h"

#include "core/ChildChange.h"
#include "core/ClassList.h"
#include "core/ParentReport.h"
#include "core/PracticeCsv.h"
#include "core/PracticeProblem.h"
#include "core/PracticeRecord.h"
#include "core/RecordKeys.h"
#include "core/ReviewSet.h"
#include "core/TypedNumber.h"
#include "core/UtcTime.h"
#include "platform/AfxMessageBox.h"
#include "platform/CFileDialog.h"
#include "res/resource.h"
#include "teacher/ClassViewDlg.h"
#include "teacher/ClassroomDay.h"
#include "teacher/GrownUpGateDlg.h"
#include "teacher/ParentCommentDlg.h"
#include "teacher/ParentPage.h"
#include "teacher/PracticeLevelsDlg.h"
#include "teacher/RecordSummaryPages.h"
#include "teacher/SchoolServerDlg.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// Filters are pairs of a label and its patterns split by "|" and closed by "||"; a semicolon joins
// several patterns under one label, as the class list's does.
constexpr const char* kCsvFilter = "CSV (*.csv)|*.csv||";
constexpr const char* kPdfFilter = "PDF (*.pdf)|*.pdf||";
constexpr const char* kClassListFilter = "名簿 (*.csv *.txt)|*.csv;*.txt||";
constexpr const char* kPdfFileName = "plumora-summary.pdf";

constexpr const char* kChooseChild = "先に、上の一覧から子どもを選んでください。";
constexpr const char* kRecordReadOnly =
    "練習の記録に書き込めないため、変更や読み込みはできません。";
constexpr const char* kNoMistakes = "間違いはありません。";
constexpr const char* kPdfFailed = "PDF ファイルを書き込めませんでした。";
constexpr const char* kPdfKept = "同じ名前のファイルがあった場合は、元のまま残っています。";

constexpr const char* kWholeClass = "クラス全員";
// The latest reviews shown for a child; older ones stay in the record.
constexpr std::size_t kReviewsShown = 3;

// The children's columns, as ChildRow fills them.
enum ChildColumn {
    // These values are both the list's column numbers and the positions in ChildRow's vector, so
    // the two must change together. ColName has to stay first: InsertItem puts cells[0] there, and
    // SelectedChild reads it back.
    ColName,
    ColProblems,
    ColRight,
    ColRecentShare,
    ColLevel,
    ColLastPractised,
};

using R = Route<CRecordDlg>;

// "85%（17/20問）"
std::string ShareText(int right, int problems) {
    // Without problems there is no share to give, and the division below would be by zero.
    if (problems == 0) {
        return "-";
    }
    // Adding half the divisor rounds to the nearest whole percent in integer arithmetic: 2 of 3
    // gives (200 + 1) / 3 = 67, where plain division would give 66.
    return std::to_string((right * 100 + problems / 2) / problems) + "%（" + std::to_string(right) +
           "/" + std::to_string(problems) + "問）";
}

// "60分でくり上げわすれ: 7回、…" with the most frequent first, as the summary orders them.
std::string MistakesText(const SkillSummary& skill) {
    std::string text;
    for (const HintCount& mistake : skill.mistakes) {
        if (!text.empty()) {
            text += "、";
        }
        text += std::string(VerdictTeacherText(mistake.hint)) + ": " +
                std::to_string(mistake.count) + "回";
    }
    return text.empty() ? "なし" : text;
}

// `levels`: the setting that applies to the child, which its level column shows.
std::vector<std::string> ChildRow(const ChildSummary& child, const PracticeLevels& levels) {
    // The cells stand in ChildColumn's order. The name goes in unaltered because the page later
    // finds the child in the record by this very text.
    return {child.child,
            std::to_string(child.problems),
            std::to_string(child.right),
            ShareText(child.recentRight, child.recentProblems),
            LevelCellText(child.level, levels),
            child.lastPractisedMs ? IsoDateText(LocalDay(*child.lastPractisedMs)) : "-"};
}

// What the children's numbers sort by: the share right lately as a fraction, a child with no
// problems after every share when ascending (lowest first finds who struggles); the day last
// practised by its time, a child who never practised first.
void SetChildSortValues(CListCtrl& list, int row, const ChildSummary& child) {
    // The cells hold text, in which "10" would come before "9" and "-" has no number at all, so
    // the columns of figures get numbers to sort by. The name column gets none.
    list.SetItemSortValue(row, ColProblems, child.problems);
    list.SetItemSortValue(row, ColRight, child.right);
    // A child with 0 of 5 right sorts at 0.0 and one with 17 of 20 at 0.85, while infinity keeps
    // "nothing tried" apart from "nothing right".
    list.SetItemSortValue(row, ColRecentShare,
                          child.recentProblems == 0
                              ? std::numeric_limits<double>::infinity()
                              : static_cast<double>(child.recentRight) / child.recentProblems);
    list.SetItemSortValue(row, ColLevel, child.level);
    list.SetItemSortValue(row, ColLastPractised,
                          child.lastPractisedMs ? static_cast<double>(*child.lastPractisedMs)
                                                : -std::numeric_limits<double>::infinity());
}

std::vector<std::string> SkillRow(const SkillSummary& skill) {
    return {std::string(SkillTeacherText(skill.skill)), std::to_string(skill.problems),
            std::to_string(skill.right), MistakesText(skill)};
}

// A list control's headings, as the first row of the same table in a report.
std::vector<std::string> Headings(const CListCtrl& list) {
    // Taken from the control itself, so a report's headings match the columns on the page without
    // a second list of them to keep in step.
    std::vector<std::string> headings;
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        headings.emplace_back(list.GetColumnHeading(column).GetString());
    }
    return headings;
}

// The levels there are, from the same table practice deals from.
std::string LevelRangeText() {
    return "レベルは " + std::to_string(kFirstPracticeLevel) + " から " +
           std::to_string(kLastPracticeLevel) + " までの数字で入力してください。";
}

// A level the child's setting does not let practice deal from.
std::string OutsideLevelsText(const PracticeLevels& levels) {
    // A held setting has a single level, so the lowest names it; otherwise both ends are given.
    const std::string allowed =
        levels.IsHeld() ? "レベル " + std::to_string(levels.lowest) + " に固定されています。"
                        : "レベル " + std::to_string(levels.lowest) + " から " +
                              std::to_string(levels.highest) + " までです。";
    return "この子の練習の設定では、" + allowed +
           "その中のレベルを入力するか、「練習の設定…」で設定を変えてください。";
}

// Where a PDF file could not be written and why, with what became of a file there before.
std::string PdfFailedText(const std::string& path, const std::string& failure) {
    return std::string(kPdfFailed) + "\n" + path + "\n" + failure + "\n" + kPdfKept;
}

// "ふくしゅう（12/17）: 8問中 6問正解 — もとにした間違い: 終わりの時刻を求める レベル 6（…）"
std::string ReviewResultText(const PracticeRecord::Review& review) {
    const std::string size = std::to_string(review.set.size) + "問";
    const std::string rights = std::to_string(review.right) + "問正解";
    const std::string answered = std::to_string(review.answered) + "/" + size;
    std::string result;
    // Three states are told apart. Without a finishing time the review is still running, for
    // instance 3/8; finished with as many answers as its size, it is complete; finished with
    // fewer, another review took its place, and the count shows how far the child got.
    if (!review.finishedMs) {
        result = "練習中 " + answered + "（" + rights + "）";
    } else if (review.answered >= review.set.size) {
        result = size + "中 " + rights;
    } else {
        result = "途中で次のふくしゅうに交代 " + answered + "（" + rights + "）";
    }
    return "ふくしゅう（" + MonthDayText(LocalDay(review.startedMs)) +
           (review.fromClass ? "、クラス全体から" : "") + "）: " + result +
           " — もとにした間違い: " + ReviewKindsText(review.set);
}

}  // namespace

// Commands not listed here fall through to CDialogEx's map. A new button needs a route here as
// well as a handler, or clicking it does nothing.
const MessageMapOf<CRecordDlg> CRecordDlg::messageMap{
    &CDialogEx::messageMap,
    {
        R::SelChange(IDC_RECORD_CHILDREN, &CRecordDlg::OnSelChangeChildren),
        R::Clicked(IDC_RECORD_CSV_CHILD, &CRecordDlg::OnBnClickedCsvChild),
        R::Clicked(IDC_RECORD_CSV_ALL, &CRecordDlg::OnBnClickedCsvAll),
        R::Clicked(IDC_RECORD_PDF_CHILD, &CRecordDlg::OnBnClickedPdfChild),
        R::Clicked(IDC_RECORD_PDF_ALL, &CRecordDlg::OnBnClickedPdfAll),
        R::Clicked(IDC_RECORD_IMPORT, &CRecordDlg::OnBnClickedImport),
        R::Clicked(IDC_RECORD_CLASS_LIST, &CRecordDlg::OnBnClickedImportClassList),
        R::Clicked(IDC_RECORD_SET_LEVEL, &CRecordDlg::OnBnClickedSetLevel),
        R::Clicked(IDC_RECORD_DELETE, &CRecordDlg::OnBnClickedDelete),
        R::Clicked(IDC_RECORD_PARENT_PAGE, &CRecordDlg::OnBnClickedParentPage),
        R::Clicked(IDC_RECORD_REVIEW, &CRecordDlg::OnBnClickedReview),
        R::Clicked(IDC_RECORD_CLASS_VIEW, &CRecordDlg::OnBnClickedClassView),
        R::Clicked(IDC_RECORD_PRACTICE_LEVELS, &CRecordDlg::OnBnClickedPracticeLevels),
        R::Clicked(IDC_RECORD_RENAME, &CRecordDlg::OnBnClickedRename),
        R::Clicked(IDC_RECORD_MERGE, &CRecordDlg::OnBnClickedMerge),
        R::Clicked(IDC_RECORD_SCHOOL_SERVER, &CRecordDlg::OnBnClickedSchoolServer),
    }};

// The record and the server are held by reference and pointer, so both must outlive the page. The
// gate's questions belong to the page and are seeded once for all its gates.
CRecordDlg::CRecordDlg(PracticeRecord& log, std::uint32_t gateSeed, SchoolServerAccess* server,
                       std::string source)
    : CDialogEx(IDD_RECORD),
      m_record(log),
      m_gateQuestions(gateSeed),
      m_server(server),
      m_source(std::move(source)) {}

// Binds the three controls to their members and moves the level's text between its field and
// m_strLevel. The text moves just when data is exchanged, which is why OnBnClickedSetLevel calls
// UpdateData before reading it.
void CRecordDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RECORD_CHILDREN, m_wndChildren);
    DDX_Control(pDX, IDC_RECORD_SKILLS, m_wndSkills);
    DDX_Control(pDX, IDC_RECORD_CHART, m_wndChart);
    DDX_Text(pDX, IDC_RECORD_LEVEL, m_strLevel);
}

BOOL CRecordDlg::OnInitDialog() {
    // The base class runs the first data exchange, which attaches the controls; filling the lists
    // before it would reach controls that are not bound yet.
    CDialogEx::OnInitDialog();
    SetDlgItemText(IDC_RECORD_LEVEL_LABEL, (LevelsThereAreText() + ":").c_str());
    SetDlgItemText(IDC_RECORD_SOURCE, m_source.c_str());
    EnableDlgItem(IDC_RECORD_SCHOOL_SERVER, m_server != nullptr);
    // The page opens with nobody selected, so the chart starts with the whole class's days.
    FillChildren(std::nullopt);
    return TRUE;
}

void CRecordDlg::FillChildren(const std::optional<std::string>& selected) {
    m_wndChildren.DeleteAllItems();
    for (const ChildSummary& child : m_record.ChildSummaries()) {
        // The setting is looked up per child because one child may have its own while the others
        // follow the class's.
        const std::vector<std::string> cells =
            ChildRow(child, m_record.PracticeLevelsFor(child.child));
        const int row = m_wndChildren.InsertItem(m_wndChildren.GetItemCount(), cells[0].c_str());
        for (std::size_t column = 1; column < cells.size(); ++column) {
            m_wndChildren.SetItemText(row, static_cast<int>(column), cells[column].c_str());
        }
        // Row numbers hold until the sort below, so the sort values must be set here, while `row`
        // still means this child.
        SetChildSortValues(m_wndChildren, row, child);
    }
    // In the order the teacher chose, if any, and the same child still selected.
    m_wndChildren.SortItems();
    // The child is searched for by name after the sort, since its row may have moved. If it is
    // gone, or nobody was asked for, -1 stays and clears the selection.
    int selectedRow = -1;
    for (int row = 0; row < m_wndChildren.GetItemCount(); ++row) {
        if (selected && m_wndChildren.GetItemText(row, ColName).GetString() == *selected) {
            selectedRow = row;
        }
    }
    m_wndChildren.SetSelectionMark(selectedRow);
    // Called directly so that the skills, mistakes and chart match the selection just set, also
    // when it was cleared.
    FillSelected();
}

// Gives the name as a copy, which stays good after the rows are deleted; handlers rely on that
// when they refill the list.
std::optional<std::string> CRecordDlg::SelectedChild() const {
    const int row = m_wndChildren.GetSelectionMark();
    if (row < 0) {
        return std::nullopt;
    }
    return std::string(m_wndChildren.GetItemText(row, ColName).GetString());
}

// Rebuilds the lower part of the page from the record. With no child selected the skills list and
// the mistakes text end up empty, and the empty optional passed to DayTallies asks for everyone's
// days.
void CRecordDlg::FillSelected() {
    const std::optional<std::string> child = SelectedChild();
    m_wndSkills.DeleteAllItems();
    // Each kind's mistakes whole, one kind to a line, where the list's column would cut them.
    std::string mistakes;
    if (child) {
        for (const SkillSummary& skill : m_record.SkillSummaries(*child)) {
            const std::vector<std::string> cells = SkillRow(skill);
            const int row = m_wndSkills.InsertItem(m_wndSkills.GetItemCount(), cells[0].c_str());
            for (std::size_t column = 1; column < cells.size(); ++column) {
                m_wndSkills.SetItemText(row, static_cast<int>(column), cells[column].c_str());
            }
            // A kind without mistakes is left out of this text, though its row in the list stays
            // and says so there.
            if (!skill.mistakes.empty()) {
                mistakes += (mistakes.empty() ? "" : "\n") +
                            std::string(SkillTeacherText(skill.skill)) + ": " + MistakesText(skill);
            }
        }
        if (mistakes.empty()) {
            mistakes = kNoMistakes;
        }
        // A review's result beside the mistakes, first: what the teacher set comes back there.
        std::string reviews;
        const std::vector<PracticeRecord::Review> kept = m_record.Reviews(*child);
        // Takes reviews from the front, relying on the record to give the latest first. With five
        // kept, three are shown; with one, the minimum stops the loop after it.
        for (std::size_t i = 0; i < std::min(kept.size(), kReviewsShown); ++i) {
            reviews += ReviewResultText(kept[i]) + "\n";
        }
        // Each review ends in a line break, so the mistakes start on a line of their own.
        mistakes = reviews + mistakes;
    }
    SetDlgItemText(IDC_RECORD_MISTAKES, mistakes.c_str());
    std::vector<std::string> days;
    CBarChartCtrl::Series right{"正解", kRightColour, {}};
    CBarChartCtrl::Series wrong{"不正解", kWrongColour, {}};
    // The labels and both series grow together, one entry per day, so the same position in the
    // three means the same day.
    for (const DayTally& day : m_record.DayTallies(child, LocalDay)) {
        days.push_back(MonthDayText(day.day));
        right.values.push_back(day.right);
        wrong.values.push_back(day.wrong);
    }
    m_wndChart.SetBars(days, {right, wrong});
}

void CRecordDlg::OnSelChangeChildren() {
    FillSelected();
}

std::optional<std::string> CRecordDlg::RequireSelectedChild() {
    std::optional<std::string> child = SelectedChild();
    if (!child) {
        AfxMessageBox(kChooseChild, MB_OK | MB_ICONASTERISK);
    }
    return child;
}

void CRecordDlg::SayNotice() {
    if (const std::optional<std::string> notice = m_record.TakeNotice()) {
        AfxMessageBox(notice->c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

bool CRecordDlg::RequireRecording() {
    if (!m_record.IsRecording()) {
        AfxMessageBox(kRecordReadOnly, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

// Nothing remembers that the gate was passed: a new dialog is opened per call, so the next change
// asks again.
bool CRecordDlg::PassGate() {
    CGrownUpGateDlg gate(m_gateQuestions);
    return gate.DoModal() == IDOK;
}

void CRecordDlg::OnBnClickedCsvChild() {
    if (const std::optional<std::string> child = RequireSelectedChild()) {
        ExportCsv(child);
    }
}

void CRecordDlg::OnBnClickedCsvAll() {
    ExportCsv(std::nullopt);
}

// An empty `child` exports the whole class. Cancelling the file dialog writes nothing, and a
// message appears just when the record returns a fault; a successful export is silent.
void CRecordDlg::ExportCsv(const std::optional<std::string>& child) {
    const std::string offered = CsvExportFileName(m_record.HostName(), child, Today());
    CFileDialog file(FALSE, "csv", offered.c_str(), kCsvFilter, this);
    if (file.DoModal() != IDOK) {
        return;
    }
    if (const std::optional<std::string> fault =
            m_record.ExportCsvFile(file.GetPathName().GetString(), child)) {
        AfxMessageBox(fault->c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CRecordDlg::OnBnClickedPdfChild() {
    if (const std::optional<std::string> child = RequireSelectedChild()) {
        ExportPdf(child);
    }
}

void CRecordDlg::OnBnClickedPdfAll() {
    ExportPdf(std::nullopt);
}

void CRecordDlg::ExportPdf(const std::optional<std::string>& child) {
    CFileDialog file(FALSE, "pdf", kPdfFileName, kPdfFilter, this);
    if (file.DoModal() != IDOK) {
        return;
    }
    // The last member starts empty and is filled below. The rows follow the record's own order,
    // not the one the teacher sorted the list into.
    RecordSummary summary{child, Headings(m_wndChildren), Headings(m_wndSkills), {}};
    for (const ChildSummary& row : m_record.ChildSummaries()) {
        if (!child || row.child == *child) {
            // The reference stays valid because nothing more is added to `children` until the next
            // turn of the loop, which takes a new one.
            RecordSummaryChild& shown = summary.children.emplace_back();
            shown.row = ChildRow(row, m_record.PracticeLevelsFor(row.child));
            for (const SkillSummary& skill : m_record.SkillSummaries(row.child)) {
                shown.skills.push_back(SkillRow(skill));
            }
        }
    }
    const std::string path = file.GetPathName().GetString();
    if (const std::optional<std::string> failure = WriteRecordSummaryPdf(summary, path)) {
        AfxMessageBox(PdfFailedText(path, *failure).c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CRecordDlg::OnBnClickedParentPage() {
    const std::optional<std::string> child = RequireSelectedChild();
    if (!child) {
        return;
    }
    CParentCommentDlg comment;
    if (comment.DoModal() != IDOK) {
        return;
    }
    // Read once, so the offered file name and the report carry the same day even if midnight
    // passes while the file dialog is open.
    const int today = Today();
    const std::string offered = ParentReportFileName(*child, today);
    CFileDialog file(FALSE, "pdf", offered.c_str(), kPdfFilter, this);
    if (file.DoModal() != IDOK) {
        return;
    }
    const ParentReport report =
        MakeParentReport(*child, m_record.Attempts(child), m_record.DayTallies(child, LocalDay),
                         LocalDay, today, comment.Comment());
    const std::string path = file.GetPathName().GetString();
    if (const std::optional<std::string> failure = WriteParentPagePdf(report, path)) {
        AfxMessageBox(PdfFailedText(path, *failure).c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CRecordDlg::OnBnClickedImport() {
    // The order matters: `||` stops at a read-only record, so the adult is not asked a question
    // for an import that could not be kept.
    if (!RequireRecording() || !PassGate()) {
        return;
    }
    CFileDialog file(TRUE, "csv", nullptr, kCsvFilter, this);
    if (file.DoModal() != IDOK) {
        return;
    }
    const PracticeRecord::Import outcome = m_record.ImportCsvFile(file.GetPathName().GetString());
    if (outcome.refusal) {
        AfxMessageBox(outcome.refusal->c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    AfxMessageBox(CsvImportedText(outcome.added).c_str(), MB_OK | MB_ICONASTERISK);
    // SelectedChild runs before FillChildren deletes the rows, so the selection is read while it
    // still exists and then restored by name.
    FillChildren(SelectedChild());
}

void CRecordDlg::OnBnClickedImportClassList() {
    if (!RequireRecording() || !PassGate()) {
        return;
    }
    CFileDialog file(TRUE, "csv", nullptr, kClassListFilter, this);
    if (file.DoModal() != IDOK) {
        return;
    }
    const PracticeRecord::ClassListImport outcome =
        m_record.ImportClassListFile(file.GetPathName().GetString());
    // A refusal ends here with the list untouched; the counts below are told for an accepted file.
    if (outcome.refusal) {
        AfxMessageBox(outcome.refusal->c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    AfxMessageBox(ClassListAddedText(outcome.added, outcome.known).c_str(),
                  MB_OK | MB_ICONASTERISK);
    FillChildren(SelectedChild());
}

void CRecordDlg::OnBnClickedSetLevel() {
    const std::optional<std::string> child = RequireSelectedChild();
    if (!child) {
        return;
    }
    UpdateData(TRUE);
    // Text that is no number and a number outside the table's levels both come back empty, so one
    // message covers both.
    const std::optional<int> level =
        ParseTypedNumberBetween(m_strLevel.GetString(), kFirstPracticeLevel, kLastPracticeLevel);
    if (!level) {
        AfxMessageBox(LevelRangeText().c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A level the setting allows is its own nearest. With a setting of 2 to 5, a typed 4 stays 4
    // and passes, while a typed 6 comes back as 5 and is turned down.
    if (const PracticeLevels levels = m_record.PracticeLevelsFor(*child);
        levels.Nearest(*level) != *level) {
        AfxMessageBox(OutsideLevelsText(levels).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Comes after the checks on the typed level, so a number that would be refused does not cost
    // the adult a gate question.
    if (!RequireRecording() || !PassGate()) {
        return;
    }
    if (!m_record.SetLevel(*child, *level)) {
        SayNotice();
    }
    FillChildren(child);
}

void CRecordDlg::OnBnClickedDelete() {
    const std::optional<std::string> child = RequireSelectedChild();
    if (!child || !RequireRecording() || !PassGate()) {
        return;
    }
    // The selection is known to exist, as RequireSelectedChild returned a name. The question
    // quotes the count from the list, while the closing message uses the count DeleteChild
    // returns.
    const int row = m_wndChildren.GetSelectionMark();
    const std::string question = "「" + *child + "」の記録 " +
                                 std::string(m_wndChildren.GetItemText(row, ColProblems)) +
                                 "問をすべて消します。元に戻すことはできません。よろしいですか？";
    if (AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    const std::optional<int> deleted = m_record.DeleteChild(*child);
    // Tests whether there is a count, not its size: deleting a child with 0 problems is a success
    // and is reported as such.
    if (!deleted) {
        SayNotice();
        return;
    }
    const std::string done =
        "「" + *child + "」の記録 " + std::to_string(*deleted) + "問を消しました。";
    AfxMessageBox(done.c_str(), MB_OK | MB_ICONASTERISK);
    // The deleted child cannot be selected again, so the page returns to the whole class.
    FillChildren(std::nullopt);
}

// The class's review is made from every child's mistakes together and given to each child, so
// a teacher can go over what the class gets wrong with everyone; one child's is its own.
void CRecordDlg::OnBnClickedReview() {
    if (!RequireRecording()) {
        return;
    }
    // Having nobody selected is a valid choice here and means the whole class, so this does not go
    // through RequireSelectedChild.
    const std::optional<std::string> child = SelectedChild();
    const std::string whom = child ? *child
                                   : std::string(kWholeClass) + "（" +
                                         std::to_string(m_record.Children().size()) + "人）";
    // Chosen before the gate, because without recent mistakes there is nothing to confirm. The set
    // shown in the question is the same one that is started afterwards.
    const std::optional<ReviewSet> review = ChooseReview(m_record.Attempts(child));
    if (!review) {
        const std::string none =
            "「" + whom + "」の最近の答えに間違いがないため、ふくしゅうは作れません。";
        AfxMessageBox(none.c_str(), MB_OK | MB_ICONASTERISK);
        return;
    }
    if (!PassGate()) {
        return;
    }
    const std::string question =
        whom + ": " + ReviewText(*review) + "\n\n" +
        (child ? "次の練習で、この" + std::to_string(review->size) + "問を先に出します。"
               : "クラス全体の間違いから、全員に同じふくしゅうを作ります。一人ずつの記録になります"
                 "。") +
        "作ってよろしいですか？";
    if (AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    if (child) {
        if (!m_record.StartReview(*child, *review)) {
            SayNotice();
        }
    } else if (const std::optional<int> children = m_record.StartClassReview(*review)) {
        const std::string done = std::to_string(*children) + "人にふくしゅうを作りました。";
        AfxMessageBox(done.c_str(), MB_OK | MB_ICONASTERISK);
    } else {
        SayNotice();
    }
    // A review shows in the selected child's text, so the list of children keeps its rows and
    // selection.
    FillSelected();
}

void CRecordDlg::OnBnClickedClassView() {
    CClassViewDlg view(m_record);
    view.DoModal();
}

void CRecordDlg::OnBnClickedPracticeLevels() {
    // Only the record is checked here; the gate belongs to the dialog's OK, which is why the
    // page's questions are lent to it.
    if (!RequireRecording()) {
        return;
    }
    const std::optional<std::string> child = SelectedChild();
    CPracticeLevelsDlg levels(m_record, child, m_gateQuestions);
    if (levels.DoModal() == IDOK) {
        // Refills the whole list, since a change to the class's setting can alter the level cell
        // of many children.
        FillChildren(child);
    }
}

void CRecordDlg::OnBnClickedRename() {
    ChangeChild(CChildChangeDlg::Change::Rename);
}

void CRecordDlg::OnBnClickedMerge() {
    ChangeChild(CChildChangeDlg::Change::Merge);
}

// Shared by renaming and merging, which differ in the texts and the record's call. The box
// supplies a checked name and the number of answers that would move, the teacher confirms these,
// and the record then makes the change and can still refuse it.
void CRecordDlg::ChangeChild(CChildChangeDlg::Change change) {
    const std::optional<std::string> child = RequireSelectedChild();
    if (!child || !RequireRecording()) {
        return;
    }
    // Said before the gate: no answer to it would change this.
    if (*child == kNamelessChild) {
        AfxMessageBox(
            ChildChangeRefusalText({ChildChangeFault::Nameless, *child, NameRule::Empty}).c_str(),
            MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!PassGate()) {
        return;
    }
    CChildChangeDlg box(m_record, *child, change);
    if (box.DoModal() != IDOK) {
        return;
    }
    const bool rename = change == CChildChangeDlg::Change::Rename;
    // Refers into `box`, which therefore has to live until the change has been made.
    const PracticeRecord::ChildChange& checked = box.Checked();
    const std::string question = rename ? RenameQuestionText(*child, checked.name, checked.moved)
                                        : MergeQuestionText(*child, checked.name, checked.moved);
    if (AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    const PracticeRecord::ChildChange done = rename ? m_record.RenameChild(*child, checked.name)
                                                    : m_record.MergeChildren(*child, checked.name);
    if (done.refusal) {
        AfxMessageBox(done.refusal->c_str(), MB_OK | MB_ICONEXCLAMATION);
        // Selects the old name, which still stands after a refusal.
        FillChildren(child);
        return;
    }
    const std::string said = rename ? RenamedText(*child, done.name, done.moved)
                                    : MergedText(*child, done.name, done.moved);
    AfxMessageBox(said.c_str(), MB_OK | MB_ICONASTERISK);
    // Selects the name the record reports back, since the answers now stand under it and not under
    // the old one.
    FillChildren(done.name);
}

// Setting up the server changes no record: the gate alone.
void CRecordDlg::OnBnClickedSchoolServer() {
    // Also keeps the dereference below from meeting a null server, whatever the button's state.
    if (!m_server || !PassGate()) {
        return;
    }
    CSchoolServerDlg setUp(*m_server);
    setUp.DoModal();
}
