#include "lesson/PlumoraDlg.h"

#include "core/PracticeRecord.h"
#include "lesson/AboutDlg.h"
#include "lesson/ChildNameDlg.h"
#include "lesson/LessonConstants.h"
#include "paper/PaperPart.h"
#include "platform/AfxMessageBox.h"
#include "platform/CWinApp.h"
#include "teacher/TeacherPart.h"
#include "res/resource.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// System command ids keep their low four bits for the platform's own use.
constexpr UINT kSysCommandIdMask = 0xFFF0;

// First in the window menu, where a window's own commands stand; F11 does the same.
constexpr const char* kFullScreenItemText = "全画面表示\tF11";
constexpr const char* kTimeRulerItemText = "時間のものさし";
constexpr const char* kNumeralsItemText = "すうじ";
constexpr const char* kChildNameItemText = "なまえ…";
constexpr const char* kRecordItemText = "きろく…";
constexpr const char* kWorksheetItemText = "プリント…";

// An adult chose the teacher's tools or paper, so a library that cannot be loaded is said in
// plain words, with the file to look for.
constexpr const char* kRecordPageMissing = "記録のページを開けませんでした。";
constexpr const char* kWorksheetBoxMissing = "プリントの画面を開けませんでした。";
constexpr const char* kPartFileMissing = "必要なファイルを読み込めません：";
constexpr const char* kReinstallAdvice = "プログラムをインストールし直してください。";

// Where the name chosen last is remembered for the next start.
constexpr const char* kPracticeSection = "Practice";
constexpr const char* kChildNameEntry = "ChildName";

using R = Route<CPlumoraDlg>;

// Each run deals its own problems.
std::uint32_t SeedFromClock() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The part, loaded the first time it is chosen; nullptr once the adult has been told why not.
template <typename Part>
const Part* PartOrSay(const Part* part, const char* library, const char* notOpened) {
    if (!part) {
        const std::string text = std::string(notOpened) + "\n" + kPartFileMissing + "\n" +
                                 AfxLibraryPath(library).GetString() + "\n" + kReinstallAdvice;
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    return part;
}

}  // namespace

const MessageMapOf<CPlumoraDlg> CPlumoraDlg::messageMap{
    &CDialogEx::messageMap,
    {
        R::SysCommand(&CPlumoraDlg::OnSysCommand),
        R::Paint(&CPlumoraDlg::OnPaint),
        R::QueryDragIcon(&CPlumoraDlg::OnQueryDragIcon),
        R::Timer(&CPlumoraDlg::OnTimer),
        R::Destroy(&CPlumoraDlg::OnDestroy),
        R::Clicked(IDC_STEP4_WHAT_HAPPENS, &CPlumoraDlg::OnBnClickedStep4WhatHappens),
        R::Clicked(IDC_STEP2_DRAW_HANDS, &CPlumoraDlg::OnBnClickedStep2DrawHands),
        R::Clicked(IDC_STEP1_BEGIN, &CPlumoraDlg::OnBnClickedStep1Begin),
        R::Clicked(IDC_SOLVE_ELAPSED, &CPlumoraDlg::OnBnClickedSolveElapsed),
        R::Clicked(IDC_SOLVE_END, &CPlumoraDlg::OnBnClickedSolveEnd),
        R::Clicked(IDC_SOLVE_START, &CPlumoraDlg::OnBnClickedSolveStart),
        R::ClickedRange(IDC_MINUTE_0, IDC_MINUTE_59, &CPlumoraDlg::OnMinuteKey),
        R::Clicked(IDC_CLEAR_MINUTE, &CPlumoraDlg::OnBnClickedClearMinute),
        R::ClickedRange(IDC_HOUR_0, IDC_HOUR_11, &CPlumoraDlg::OnHourKey),
        R::Clicked(IDC_INPUT_START, &CPlumoraDlg::OnBnClickedInputStart),
        R::Clicked(IDC_INPUT_ELAPSED, &CPlumoraDlg::OnBnClickedInputElapsed),
        R::Clicked(IDC_INPUT_END, &CPlumoraDlg::OnBnClickedInputEnd),
        R::Clicked(IDC_CLEAR_HOUR, &CPlumoraDlg::OnBnClickedClearHour),
        R::ClickedRange(IDC_HALF_MORNING, IDC_HALF_AFTERNOON, &CPlumoraDlg::OnHalfKey),
        R::Clicked(IDC_STEP3_MOVE_HANDS, &CPlumoraDlg::OnBnClickedStep3MoveHands),
        R::Clicked(IDOK, &CPlumoraDlg::OnBnClickedOk),
        R::Clicked(IDC_PRACTICE, &CPlumoraDlg::OnBnClickedPractice),
        R::LButtonDown(&CPlumoraDlg::OnLButtonDown),
        R::MouseMove(&CPlumoraDlg::OnMouseMove),
        R::LButtonUp(&CPlumoraDlg::OnLButtonUp),
    }};

CPlumoraDlg::CPlumoraDlg()
    : CDialogEx(IDD_PLUMORA_DIALOG),
      m_hIcon(AfxLoadIcon(IDR_MAINFRAME)),
      m_strSolvePrompt(kInitialSolvePrompt),
      m_strInputPrompt(kInitialInputPrompt),
      m_practice(SeedFromClock()) {}

CPlumoraDlg::~CPlumoraDlg() {
    // While this class's table still routes, so that OnDestroy runs for an open window too.
    DestroyWindow();
}

void CPlumoraDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TICK_COUNTER, m_wndTickCounter);
    DDX_Text(pDX, IDC_START_HOUR, m_strStartHour);
    DDX_Text(pDX, IDC_START_MINUTE, m_strStartMinute);
    DDX_Text(pDX, IDC_END_HOUR, m_strEndHour);
    DDX_Text(pDX, IDC_END_MINUTE, m_strEndMinute);
    DDX_Text(pDX, IDC_ELAPSED_HOURS, m_strElapsedHours);
    DDX_Text(pDX, IDC_ELAPSED_MINUTES, m_strElapsedMinutes);
    DDX_Text(pDX, IDC_SOLVE_PROMPT, m_strSolvePrompt);
    DDX_Text(pDX, IDC_INPUT_PROMPT, m_strInputPrompt);
}

BOOL CPlumoraDlg::PreTranslateMessage(MSG* msg) {
    // Enter and Esc would press a button or close the window; a child's stray key must not.
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
        return FALSE;
    }
    if (msg->message == WM_KEYDOWN && DialKeyDown(msg->wParam)) {
        return TRUE;
    }
    return CDialogEx::PreTranslateMessage(msg);
}

BOOL CPlumoraDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();

    if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
        systemMenu->InsertMenu(0, MF_BYPOSITION | MF_STRING, SC_FULLSCREEN, kFullScreenItemText);
        systemMenu->InsertMenu(1, MF_BYPOSITION | MF_STRING, IDM_TIMERULER, kTimeRulerItemText);
        systemMenu->CheckMenuItem(IDM_TIMERULER, MF_UNCHECKED);
        // The lesson's own commands stand together, before the About box.
        UINT position = 2;
        if (m_practice.record) {
            systemMenu->InsertMenu(position++, MF_BYPOSITION | MF_STRING, IDM_CHILDNAME,
                                   kChildNameItemText);
            systemMenu->InsertMenu(position++, MF_BYPOSITION | MF_STRING, IDM_RECORD,
                                   kRecordItemText);
        }
        systemMenu->InsertMenu(position, MF_BYPOSITION | MF_STRING, IDM_WORKSHEET,
                               kWorksheetItemText);
        // Last of the lesson's own items, before About.
        systemMenu->InsertMenu(position + 1, MF_BYPOSITION | MF_STRING, IDM_NUMERALS,
                               kNumeralsItemText);
        systemMenu->CheckMenuItem(IDM_NUMERALS, MF_UNCHECKED);
        CString aboutText;
        aboutText.LoadString(IDS_ABOUTBOX);
        if (!aboutText.IsEmpty()) {
            systemMenu->AppendMenu(MF_SEPARATOR);
            systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutText);
        }
    }

    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

    SetTimer(kTickTimerId, kTickPeriodMs, nullptr);
    ChooseChildName(m_practice.childName);
    return TRUE;
}

void CPlumoraDlg::OnSysCommand(UINT id, LPARAM lParam) {
    if ((id & kSysCommandIdMask) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
    } else if ((id & kSysCommandIdMask) == IDM_TIMERULER) {
        ToggleTimeRuler();
    } else if ((id & kSysCommandIdMask) == IDM_NUMERALS) {
        ToggleNumerals();
    } else if ((id & kSysCommandIdMask) == IDM_CHILDNAME && m_practice.record) {
        OpenChildNameBox();
    } else if ((id & kSysCommandIdMask) == IDM_RECORD && m_practice.record) {
        OpenRecordPage();
    } else if ((id & kSysCommandIdMask) == IDM_WORKSHEET) {
        if (const PaperPart* paper =
                PartOrSay(LoadPaperPart(), kPaperLibrary, kWorksheetBoxMissing)) {
            // The sheet starts at the level the child practises at.
            paper->openWorksheetBox(m_practice.state.Score().Level(), m_practice.record, this);
        }
    } else {
        CDialogEx::OnSysCommand(id, lParam);
    }
}

void CPlumoraDlg::AttachPracticeRecord(PracticeRecord* record) {
    m_practice.record = record;
    m_practice.childName.clear();
    const CWinApp* app = AfxGetApp();
    if (!record || !app) {
        return;
    }
    const std::string remembered =
        app->GetProfileString(kPracticeSection, kChildNameEntry, "").GetString();
    // A child the teacher renamed, or merged into another, since is found by the name it had.
    const std::optional<std::string> known =
        remembered.empty() ? std::nullopt : record->ChildNamed(remembered);
    if (known && *known != kNamelessChild) {
        m_practice.childName = *known;
        if (*known != remembered) {
            RememberChildName();
        }
    }
}

void CPlumoraDlg::RememberChildName() {
    if (CWinApp* app = AfxGetApp()) {
        app->WriteProfileString(kPracticeSection, kChildNameEntry, m_practice.childName.c_str());
    }
}

void CPlumoraDlg::OpenChildNameBox() {
    CChildNameDlg box(*m_practice.record, m_practice.childName);
    if (box.DoModal() == IDOK) {
        ChooseChildName(box.ChosenName());
        RememberChildName();
    }
    // Adding a name may have met a fault of the record's file.
    if (const std::optional<std::string> fault = m_practice.record->TakeNotice()) {
        AfxMessageBox(fault->c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

void CPlumoraDlg::OpenRecordPage() {
    const TeacherPart* teacher = PartOrSay(LoadTeacherPart(), kTeacherLibrary, kRecordPageMissing);
    if (!teacher) {
        return;
    }
    teacher->openRecordPage(*m_practice.record, SeedFromClock(), m_schoolServer);
    // The teacher may have changed the chosen child's level, renamed it, merged it into
    // another child or deleted its record.
    const std::optional<std::string> known =
        m_practice.childName.empty() ? std::nullopt
                                     : m_practice.record->ChildNamed(m_practice.childName);
    if (known && *known != m_practice.childName) {
        // The same child under its new name, which keeps its score unless its level changed.
        m_practice.childName = *known;
        RememberChildName();
    }
    const bool forgotten = m_practice.record->IsRecording() && !known;
    ChooseChildName(forgotten ? std::string() : m_practice.childName);
}

void CPlumoraDlg::ChooseChildName(const std::string& name) {
    const bool otherChild = name != m_practice.childName;
    m_practice.childName = name;
    const int recordedLevel =
        m_practice.record && !name.empty() ? m_practice.record->Level(name) : kFirstPracticeLevel;
    // Each child goes on at its own level with a score of its own; the same child keeps its
    // score unless the teacher has changed its level.
    if (otherChild || (!name.empty() && recordedLevel != m_practice.state.Score().Level())) {
        // A problem posed to the child before, or at its old level, is no one's to answer:
        // back to the free lesson, as (1) goes, with nothing judged or recorded.
        if (m_practice.state.IsPosed()) {
            OnBnClickedStep1Begin();
        }
        m_practice.state.RestartScore(recordedLevel);
        if (otherChild) {
            m_practice.DropReview();
        }
        if (!GetDlgItemText(IDC_PRACTICE_SCORE).IsEmpty()) {
            ShowPracticeScore();
        }
    }
    const std::string shown = name.empty() ? std::string() : "なまえ: " + name;
    SetDlgItemText(IDC_CHILD_NAME, shown.c_str());
}

HICON CPlumoraDlg::OnQueryDragIcon() {
    return m_hIcon;
}

void CPlumoraDlg::OnDestroy() {
    CDialogEx::OnDestroy();
}
