#include "lesson/ChildNameDlg.h"

#include "core/ChildName.h"
#include "core/PracticeRecord.h"
#include "res/resource.h"

#include <string>
#include <utility>
#include <variant>

namespace {

// Said to the child, who reads kana.
const char* RefusalText(NameRule rule) {
    switch (rule) {
        case NameRule::Empty:
        case NameRule::OnlySpaces:
            return "なまえを 入力してから「ついか」を おしてね。";
        case NameRule::TooLong:
            return "なまえが ながすぎるよ。40もじまでに してね。";
        case NameRule::ControlCharacter:
        case NameRule::NotUtf8:
            return "なまえに つかえない もじが はいっているよ。";
        case NameRule::InvisibleCharacter:
            return "なまえに みえない もじが はいっているよ。";
    }
    return "";
}

// A name that is a known child's once normalized ("はると " for "はると", a full-width space for a
// plain one) is that child: the box says so, and chooses it.
std::string KnownText(const std::string& name) {
    return "「" + name + "」は もう あるよ。その なまえを えらんだよ。";
}

// "12  はると": the child's number in the class list (出席番号) before its name, the numbers of
// one digit padded to two with a figure space so that the names line up.
std::string RowText(const RecordedChild& child) {
    if (!child.classNumber) {
        return child.name;
    }
    const std::string number = std::to_string(*child.classNumber);
    constexpr const char* kFigureSpace = "\u2007";
    return (number.size() < 2 ? kFigureSpace : "") + number + "  " + child.name;
}

using R = Route<CChildNameDlg>;

}  // namespace

const MessageMapOf<CChildNameDlg> CChildNameDlg::messageMap{
    &CDialogEx::messageMap,
    {
        R::Clicked(IDC_CHILDNAME_ADD, &CChildNameDlg::OnBnClickedAdd),
        R::DblClk(IDC_CHILDNAME_LIST, &CChildNameDlg::OnDblClkList),
    }};

CChildNameDlg::CChildNameDlg(PracticeRecord& log, std::string current)
    : CDialogEx(IDD_CHILDNAME), m_record(log), m_strChosen(std::move(current)) {}

void CChildNameDlg::DoDataExchange(CDataExchange* pDX) {
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHILDNAME_LIST, m_wndNames);
    DDX_Text(pDX, IDC_CHILDNAME_EDIT, m_strNewName);
}

BOOL CChildNameDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    FillNames(m_strChosen);
    return TRUE;
}

void CChildNameDlg::FillNames(const std::string& selected) {
    m_wndNames.ResetContent();
    m_rowNames.clear();
    const auto addRow = [this](const std::string& name, const std::string& text) {
        const int row = m_wndNames.AddString(text.c_str());
        m_wndNames.SetItemSearchText(row, name.c_str());
        m_rowNames.push_back(name);
        return row;
    };
    addRow(std::string(), std::string(kNamelessChild));
    int selectedRow = 0;
    for (const RecordedChild& child : m_record.RecordedChildren()) {
        if (child.name == kNamelessChild) {
            continue;  // the first row already
        }
        const int row = addRow(child.name, RowText(child));
        if (child.name == selected) {
            selectedRow = row;
        }
    }
    // A record that keeps nothing knows no names; the child's own still counts for this run.
    if (!selected.empty() && selectedRow == 0) {
        selectedRow = addRow(selected, selected);
    }
    m_wndNames.SetCurSel(selectedRow);
}

void CChildNameDlg::OnBnClickedAdd() {
    AddTypedName();
}

bool CChildNameDlg::AddTypedName() {
    UpdateData(TRUE);
    const std::variant<PracticeRecord::AddedChild, NameRule> added =
        m_record.AddChild(m_strNewName.GetString());
    if (const NameRule* broken = std::get_if<NameRule>(&added)) {
        SetDlgItemText(IDC_CHILDNAME_MESSAGE, RefusalText(*broken));
        return false;
    }
    const PracticeRecord::AddedChild& child = std::get<PracticeRecord::AddedChild>(added);
    SetDlgItemText(IDC_CHILDNAME_MESSAGE, child.known ? KnownText(child.name).c_str() : "");
    FillNames(child.name);
    m_strNewName.Empty();
    UpdateData(FALSE);
    return true;
}

void CChildNameDlg::OnDblClkList() {
    OnOK();
}

void CChildNameDlg::OnOK() {
    // A name typed and not yet added is the one the child means; Enter in the field comes here.
    UpdateData(TRUE);
    if (!m_strNewName.IsEmpty() && !AddTypedName()) {
        return;
    }
    const int row = m_wndNames.GetCurSel();
    m_strChosen = row > 0 ? m_rowNames[static_cast<std::size_t>(row)] : std::string();
    EndDialog(IDOK);
}
