/*
 * Runs the box where a worksheet is chosen, and sends it to a PDF file or a printer.
 * DoDataExchange moves values between the controls and the members, ReadRequest turns the members
 * into a WorksheetRequest, and both button handlers start from that request. The lists hold
 * positions rather than values, so the code that fills them, stores them and reads them must agree
 * on the order of their items. The page choices and ticks go to the application's profile when a
 * request is read or the box is cancelled.
 */
#include "paper/WorksheetDlg.h"

#include "clock/ClockStyle.h"
#include "core/ReviewSheet.h"
#include "core/TypedNumber.h"
#include "paper/WorksheetPages.h"
#include "platform/AfxMessageBox.h"
#include "platform/CFileDialog.h"
#include "platform/CPaperDC.h"
#include "platform/CPrintDialog.h"
#include "platform/CWinApp.h"
#include "res/resource.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kReviewItemPrefix = "ふくしゅう: ";
constexpr const char* kPdfExtension = "pdf";
constexpr const char* kPdfFilter = "PDF (*.pdf)|*.pdf||";
// The upper bound is 2^32 - 1, the largest seed a std::uint32_t holds.
constexpr const char* kBadNumberText =
    "プリントの番号は、0 から 4294967295 までの数字で入力してください。";
constexpr const char* kNotWrittenText = "PDFファイルを保存できませんでした。";
// True only as long as WriteWorksheetPdf leaves an existing file alone when it fails.
constexpr const char* kNotWrittenKept = "同じ名前のファイルがあった場合は、元のまま残っています。";
constexpr const char* kNotWrittenAdvice = "保存できる場所を選んで、もう一度お試しください。";
constexpr const char* kNotPrintedText = "印刷できませんでした。プリンターの設定をご確認ください。";

// Where the box keeps what it was left at, among the program's preferences.
constexpr const char* kSettingsSection = "Worksheet";
// These names are the keys of stored settings; renaming one makes the box forget what users had
// saved under it.
constexpr const char* kProblemsEntry = "ProblemsPerPage";
constexpr const char* kPagesEntry = "Pages";
constexpr const char* kAnswersEntry = "AnswerPages";
constexpr const char* kNameLineEntry = "NameLine";

using R = Route<CWorksheetDlg>;

}  // namespace

const MessageMapOf<CWorksheetDlg> CWorksheetDlg::messageMap{
    &CDialogEx::messageMap,
    {
        R::Clicked(IDC_WORKSHEET_SAVE_PDF, &CWorksheetDlg::OnBnClickedSavePdf),
        R::Clicked(IDC_WORKSHEET_PRINT, &CWorksheetDlg::OnBnClickedPrint),
    }};

CWorksheetDlg::CWorksheetDlg(int level, PracticeRecord* record, CWnd* parent)
    : CDialogEx(IDD_WORKSHEET, parent),
      m_reviews(record ? ReviewsToPrint(*record) : std::vector<WorksheetReview>()),
      m_nLevelIndex(std::clamp(level, kFirstPracticeLevel, kLastPracticeLevel) -
                    kFirstPracticeLevel),
      m_nAnswerPages(BST_CHECKED),
      m_nNameLine(BST_CHECKED),
      m_strNumber(std::to_string(NewSheetNumber()).c_str()) {
    // Comes last because it overwrites the ticks set above; with no application object they stay
    // checked and both page lists start at their first item.
    RecallSettings();
}

// The window goes here, while the list members attached to its controls still exist.
CWorksheetDlg::~CWorksheetDlg() {
    DestroyWindow();
}

BOOL CWorksheetDlg::OnInitDialog() {
    // The base class comes first: its data exchange attaches the list members that AddString needs
    // below.
    CDialogEx::OnInitDialog();
    for (int level = kFirstPracticeLevel; level <= kLastPracticeLevel; ++level) {
        m_levelList.AddString(std::to_string(level).c_str());
    }
    // Added in the order of m_reviews, since ReadRequest finds a review by its distance from the
    // last level.
    for (const WorksheetReview& review : m_reviews) {
        m_levelList.AddString((kReviewItemPrefix + review.child).c_str());
    }
    for (const int count : kWorksheetProblemCounts) {
        m_problemsList.AddString(std::to_string(count).c_str());
    }
    for (int pages = kFewestWorksheetPages; pages <= kMostWorksheetPages; ++pages) {
        m_pagesList.AddString(std::to_string(pages).c_str());
    }
    // Selected again now that the lists have their items.
    UpdateData(FALSE);
    return TRUE;
}

void CWorksheetDlg::RecallSettings() {
    const CWinApp* app = AfxGetApp();
    if (!app) {
        return;
    }
    const WorksheetRequest defaults;
    const int problems = static_cast<int>(
        app->GetProfileInt(kSettingsSection, kProblemsEntry, defaults.problemsPerPage));
    const auto count =
        std::find(kWorksheetProblemCounts.begin(), kWorksheetProblemCounts.end(), problems);
    // A stored count that is no longer offered leaves the index at 0, the first count.
    if (count != kWorksheetProblemCounts.end()) {
        m_nProblemsIndex = static_cast<int>(count - kWorksheetProblemCounts.begin());
    }
    const int pages =
        static_cast<int>(app->GetProfileInt(kSettingsSection, kPagesEntry, defaults.pages));
    // A stored number outside the range moves to its nearest end before it becomes a position, so
    // the fewest pages give index 0.
    m_nPagesIndex =
        std::clamp(pages, kFewestWorksheetPages, kMostWorksheetPages) - kFewestWorksheetPages;
    const auto checked = [&](const char* entry, bool byDefault) {
        return app->GetProfileInt(kSettingsSection, entry, byDefault ? 1 : 0) != 0 ? BST_CHECKED
                                                                                   : BST_UNCHECKED;
    };
    m_nAnswerPages = checked(kAnswersEntry, defaults.answerPages);
    m_nNameLine = checked(kNameLineEntry, defaults.nameLine);
}

// Stores the counts themselves, not their list positions, so a saved choice keeps its meaning if
// the lists change. The members must be current, so callers run UpdateData(TRUE) first. The level
// and the sheet number are not saved.
void CWorksheetDlg::RememberSettings() {
    CWinApp* app = AfxGetApp();
    if (!app) {
        return;
    }
    // An index of -1, for no selection, is clamped to 0 and saves the first count.
    app->WriteProfileInt(
        kSettingsSection, kProblemsEntry,
        kWorksheetProblemCounts[static_cast<std::size_t>(std::clamp(
            m_nProblemsIndex, 0, static_cast<int>(kWorksheetProblemCounts.size()) - 1))]);
    app->WriteProfileInt(kSettingsSection, kPagesEntry,
                         kFewestWorksheetPages + std::max(m_nPagesIndex, 0));
    app->WriteProfileInt(kSettingsSection, kAnswersEntry, m_nAnswerPages == BST_CHECKED);
    app->WriteProfileInt(kSettingsSection, kNameLineEntry, m_nNameLine == BST_CHECKED);
}

void CWorksheetDlg::OnCancel() {
    // Read before the base class closes the box, so choices made without saving or printing are
    // remembered too.
    UpdateData(TRUE);
    RememberSettings();
    CDialogEx::OnCancel();
}

void CWorksheetDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    // The lists are attached before the index exchanges below, which select in them or read from
    // them.
    DDX_Control(pDX, IDC_WORKSHEET_LEVEL, m_levelList);
    DDX_Control(pDX, IDC_WORKSHEET_PROBLEMS, m_problemsList);
    DDX_Control(pDX, IDC_WORKSHEET_PAGES, m_pagesList);
    DDX_CBIndex(pDX, IDC_WORKSHEET_LEVEL, m_nLevelIndex);
    DDX_CBIndex(pDX, IDC_WORKSHEET_PROBLEMS, m_nProblemsIndex);
    DDX_CBIndex(pDX, IDC_WORKSHEET_PAGES, m_nPagesIndex);
    DDX_Check(pDX, IDC_WORKSHEET_ANSWERS, m_nAnswerPages);
    DDX_Check(pDX, IDC_WORKSHEET_NAME_LINE, m_nNameLine);
    DDX_Text(pDX, IDC_WORKSHEET_NUMBER, m_strNumber);
}

std::optional<WorksheetRequest> CWorksheetDlg::ReadRequest() {
    UpdateData(TRUE);
    // Saved before the number is checked, so a mistyped number does not lose the other choices.
    RememberSettings();
    // The command line's own rule, so both take the same numbers.
    const std::optional<std::uint32_t> number = ParseTypedNumber(m_strNumber.GetString());
    if (!number) {
        AfxMessageBox(kBadNumberText, MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    WorksheetRequest request;
    request.seed = *number;
    // The reviews come after the levels.
    const int reviewIndex = m_nLevelIndex - (kLastPracticeLevel - kFirstPracticeLevel + 1);
    // If there were five levels, index 5 would give review 0, while index 4 would give -1 and be
    // read as a level. A request for a review keeps the default level.
    if (reviewIndex >= 0 && reviewIndex < static_cast<int>(m_reviews.size())) {
        request.review = m_reviews[static_cast<std::size_t>(reviewIndex)];
    } else {
        // With nothing selected the index is -1, and the clamp turns that into the first level.
        request.level = std::clamp(kFirstPracticeLevel + m_nLevelIndex, kFirstPracticeLevel,
                                   kLastPracticeLevel);
    }
    request.problemsPerPage = kWorksheetProblemCounts[static_cast<std::size_t>(
        std::clamp(m_nProblemsIndex, 0, static_cast<int>(kWorksheetProblemCounts.size()) - 1))];
    request.pages = kFewestWorksheetPages + std::max(m_nPagesIndex, 0);
    request.answerPages = m_nAnswerPages == BST_CHECKED;
    request.nameLine = m_nNameLine == BST_CHECKED;
    return request;
}

void CWorksheetDlg::OnBnClickedSavePdf() {
    const std::optional<WorksheetRequest> request = ReadRequest();
    if (!request) {
        // ReadRequest has already told the user what is wrong.
        return;
    }
    CFileDialog fileDialog(FALSE, kPdfExtension, WorksheetFileName(*request).c_str(), kPdfFilter,
                           this);
    if (fileDialog.DoModal() != IDOK) {
        return;
    }
    const std::string path = fileDialog.GetPathName().GetString();
    // A returned string is the reason for failure and goes into the message below the path;
    // success shows nothing and the box stays open.
    if (const std::optional<std::string> failure = WriteWorksheetPdf(*request, path)) {
        const std::string message = std::string(kNotWrittenText) + "\n" + path + "\n" + *failure +
                                    "\n" + kNotWrittenKept + "\n" + kNotWrittenAdvice;
        AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION);
    }
}

void CWorksheetDlg::OnBnClickedPrint() {
    const std::optional<WorksheetRequest> request = ReadRequest();
    if (!request) {
        return;
    }
    CPrintDialog printDialog(this);
    // The page count comes from the request just read, so it matches the sheet about to be drawn.
    printDialog.SetMinMaxPage(1, WorksheetPageCount(*request));
    if (printDialog.DoModal() != IDOK) {
        return;
    }
    CPaperDC dc(&PaperColour);
    // The order matters: PrintWorksheet draws on a document already begun, so it is skipped when
    // the printer cannot be opened. Either failure gives the same message.
    if (!dc.CreatePrinterDC(printDialog, WorksheetTitle(*request).c_str()) ||
        !PrintWorksheet(dc, *request)) {
        AfxMessageBox(kNotPrintedText, MB_ICONEXCLAMATION);
    }
}
