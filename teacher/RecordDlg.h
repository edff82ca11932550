#pragma once

#include "core/GrownUpQuestion.h"
#include "teacher/ChildChangeDlg.h"
#include "platform/CBarChartCtrl.h"
#include "platform/CDialogEx.h"
#include "platform/CListCtrl.h"
#include "platform/CString.h"

#include <cstdint>
#include <optional>
#include <string>

class PracticeRecord;
class SchoolServerAccess;

// The teacher's page: one row per child, sorted by any column, and for the selected child its
// skills, its mistakes by hint in full and its right and wrong answers per day; the page grows
// as its window does. Reading is free; a change to the record (a child's level, the levels the
// class or a child practises, deleting a child, importing, starting a review, renaming a child,
// merging two children's records into one) waits behind the grown-up's gate, and is refused at
// once by a record that can only be read.
class CRecordDlg : public CDialogEx {
public:
    // `gateSeed` deals the gate's questions. `server`: the school's server the page may set up,
    // where the program offers one; `source`: where the page's figures come from, said on it.
    CRecordDlg(PracticeRecord& log, std::uint32_t gateSeed, SchoolServerAccess* server = nullptr,
               std::string source = {});

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMapOf<CRecordDlg> messageMap;

    void OnSelChangeChildren();
    void OnBnClickedCsvChild();
    void OnBnClickedCsvAll();
    void OnBnClickedPdfChild();
    void OnBnClickedPdfAll();
    void OnBnClickedImport();
    void OnBnClickedImportClassList();
    void OnBnClickedSetLevel();
    void OnBnClickedDelete();
    // The selected child's page for its parents, with the teacher's line; reading alone, so
    // no gate.
    void OnBnClickedParentPage();
    void OnBnClickedReview();
    void OnBnClickedClassView();
    void OnBnClickedPracticeLevels();
    void OnBnClickedRename();
    void OnBnClickedMerge();
    void OnBnClickedSchoolServer();

    CListCtrl m_wndChildren;
    CListCtrl m_wndSkills;
    CBarChartCtrl m_wndChart;
    CString m_strLevel;

private:
    // Lists every child again and selects `selected` where it is still there.
    void FillChildren(const std::optional<std::string>& selected);
    // The selected child's skills and days, or everyone's days while none is selected.
    void FillSelected();
    // The selected child; nothing, and the adult told to choose one, when none is.
    std::optional<std::string> RequireSelectedChild();
    std::optional<std::string> SelectedChild() const;
    // Says the record's fault after a change it could not keep.
    void SayNotice();
    // True while the record keeps changes; else the adult is told, before any gate.
    bool RequireRecording();
    // True once the adult has answered the gate's question.
    bool PassGate();
    void ExportCsv(const std::optional<std::string>& child);
    void ExportPdf(const std::optional<std::string>& child);
    // Renames the selected child or merges it into another, after the gate, the box that asks
    // how, and the question that names the answers that move.
    void ChangeChild(CChildChangeDlg::Change change);

    PracticeRecord& m_record;
    GrownUpQuestions m_gateQuestions;
    SchoolServerAccess* m_server;
    const std::string m_source;
};
