/*
 * Shows and changes the practice levels of the whole class or of one child. The combo box's
 * choice, m_nWhose, steers everything: ShowChosen fills the fields from the record for it, and
 * Keep writes to the record for it. Controls and members trade values in UpdateData, so TRUE comes
 * before the members are read and FALSE after they are set. Nothing is written until the numbers,
 * where the choice takes any, are accepted and the grown-up's gate is passed.
 */
#include "teacher/PracticeLevelsDlg.h"

#include "core/ChildName.h"
#include "core/PracticeRecord.h"
#include "platform/AfxMessageBox.h"
#include "res/resource.h"
#include "teacher/GrownUpGateDlg.h"

#include <utility>
#include <variant>

namespace {

constexpr const char* kForClassText = "クラス全体";
constexpr const char* kStopChildsOwnText = "この子だけの設定をやめる";
constexpr const char* kOnlyClassNote =
    "子どもを選ばずに開いたので、クラス全体の設定を変えます。一人だけの設定は、記録の一覧で"
    "その子を選んでから開いてください。";
constexpr const char* kNotKept = "練習の設定を記録に書き込めませんでした。";

// "「はると」だけ"
std::string ForChildText(const std::string& child) {
    return "「" + IsolatedName(child) + "」だけ";
}

// Where the selected child's levels come from now.
std::string ChildNote(const std::string& child, bool hasOwn) {
    const std::string name = "「" + IsolatedName(child) + "」は、";
    if (child == kNamelessChild) {
        return name + "いつもクラス全体の設定で練習します。";
    }
    return name +
           (hasOwn ? "この子だけの設定で練習しています。" : "クラス全体の設定で練習しています。");
}

using R = Route<CPracticeLevelsDlg>;

}  // namespace

const MessageMapOf<CPracticeLevelsDlg> CPracticeLevelsDlg::messageMap{
    &CDialogEx::messageMap,
    {
        R::SelChange(IDC_LEVELS_WHOSE, &CPracticeLevelsDlg::OnSelChangeWhose),
    }};

CPracticeLevelsDlg::CPracticeLevelsDlg(PracticeRecord& record, std::optional<std::string> child,
                                       GrownUpQuestions& gateQuestions)
    : CDialogEx(IDD_PRACTICE_LEVELS),
      m_record(record),
      m_child(std::move(child)),
      m_gateQuestions(gateQuestions) {}

void CPracticeLevelsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LEVELS_WHOSE, m_wndWhose);
    DDX_CBIndex(pDX, IDC_LEVELS_WHOSE, m_nWhose);
    DDX_Text(pDX, IDC_LEVELS_LOWEST, m_strLowest);
    DDX_Text(pDX, IDC_LEVELS_HIGHEST, m_strHighest);
    DDX_Check(pDX, IDC_LEVELS_MOVES, m_nMoves);
}

BOOL CPracticeLevelsDlg::OnInitDialog() {
    // Comes first, as its data exchange binds m_wndWhose, which AddString needs.
    CDialogEx::OnInitDialog();
    SetDlgItemText(IDC_LEVELS_LOWEST_LABEL, ("いちばん低い" + LevelsThereAreText() + ":").c_str());
    SetDlgItemText(IDC_LEVELS_HIGHEST_LABEL, ("いちばん高い" + LevelsThereAreText() + ":").c_str());
    m_wndWhose.AddString(kForClassText);
    // "(なまえなし)" is whoever has not chosen a name: it follows the class, with no setting of
    // its own.
    const bool ownPossible = m_child && *m_child != kNamelessChild;
    // ownPossible is tested first, so that m_child is not read when there is no child.
    const bool hasOwn = ownPossible && m_record.ChildPracticeLevels(*m_child).has_value();
    // The entries go in by the order of the values m_nWhose is compared with, since it is the
    // combo box's index; the last is added only when the child's entry is there too.
    if (ownPossible) {
        m_wndWhose.AddString(ForChildText(*m_child).c_str());
    }
    if (hasOwn) {
        m_wndWhose.AddString(kStopChildsOwnText);
    }
    // Set before ShowChosen, whose UpdateData(FALSE) also selects this entry.
    m_nWhose = hasOwn ? ForChild : ForClass;
    SetDlgItemText(IDC_LEVELS_NOTE, m_child ? ChildNote(*m_child, hasOwn).c_str() : kOnlyClassNote);
    ShowChosen();
    return TRUE;
}

void CPracticeLevelsDlg::ShowChosen() {
    const bool takesLevels = m_nWhose != StopChildsOwn;
    if (m_nWhose == ForChild) {
        ShowLevels(m_record.PracticeLevelsFor(*m_child));
    } else {
        // Also for StopChildsOwn: the fields, then disabled, show the class's levels, which the
        // child would go back to; where the class has none, the defaults of PracticeLevels.
        ShowLevels(m_record.ClassPracticeLevels().value_or(PracticeLevels{}));
    }
    for (const int id : {IDC_LEVELS_LOWEST, IDC_LEVELS_HIGHEST, IDC_LEVELS_MOVES}) {
        EnableDlgItem(id, takesLevels);
    }
}

void CPracticeLevelsDlg::ShowLevels(const PracticeLevels& levels) {
    m_strLowest = std::to_string(levels.lowest).c_str();
    m_strHighest = std::to_string(levels.highest).c_str();
    m_nMoves = levels.movesByItself ? BST_CHECKED : BST_UNCHECKED;
    UpdateData(FALSE);
}

void CPracticeLevelsDlg::OnSelChangeWhose() {
    // Levels typed but not kept are lost here, as ShowChosen puts the record's in their place.
    UpdateData(TRUE);
    ShowChosen();
}

void CPracticeLevelsDlg::OnOK() {
    UpdateData(TRUE);
    // A refusal leaves the dialog open with what was typed.
    if (Keep()) {
        EndDialog(IDOK);
    }
}

bool CPracticeLevelsDlg::Keep() {
    // Stays empty for StopChildsOwn, and goes to the record as no levels of the child's own.
    std::optional<PracticeLevels> levels;
    if (m_nWhose != StopChildsOwn) {
        const std::variant<PracticeLevels, LevelsRule> read = ReadPracticeLevels(
            m_strLowest.GetString(), m_strHighest.GetString(), m_nMoves == BST_CHECKED);
        if (const LevelsRule* rule = std::get_if<LevelsRule>(&read)) {
            AfxMessageBox(LevelsRuleText(*rule).c_str(), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        levels = std::get<PracticeLevels>(read);
    }
    // Asked after the numbers are checked, so that nobody answers the gate for levels that would
    // be refused.
    CGrownUpGateDlg gate(m_gateQuestions);
    if (gate.DoModal() != IDOK) {
        return false;
    }
    // The other two choices both go to the child; they are offered only when m_child has a value.
    const bool kept = m_nWhose == ForClass ? m_record.SetClassPracticeLevels(levels)
                                           : m_record.SetChildPracticeLevels(*m_child, levels);
    if (!kept) {
        const std::optional<std::string> notice = m_record.TakeNotice();
        AfxMessageBox(notice.value_or(kNotKept).c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
    return kept;
}
