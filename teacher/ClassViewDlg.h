#pragma once

#include "core/ClassGrid.h"
#include "core/PracticeAttempt.h"
#include "platform/CBarChartCtrl.h"
#include "platform/CComboBox.h"
#include "platform/CDialogEx.h"
#include "platform/CListCtrl.h"

#include <optional>
#include <string>
#include <vector>

class PracticeRecord;

// The class at a glance, from the teacher's page: a grid of every child's share right in each
// kind of problem over its latest answers, coloured by standing with the number in each cell and
// the class's row under them; the selected cell's mistakes by hint; and the selected child's
// (or the class's) right and wrong per week, of every kind or of one. It only reads the record.
class CClassViewDlg : public CDialogEx {
public:
    explicit CClassViewDlg(PracticeRecord& record);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMapOf<CClassViewDlg> messageMap;

    void OnSelChangeGrid();
    void OnSelChangeTrendSkill();

    CListCtrl m_wndGrid;
    CComboBox m_wndTrendSkill;
    CBarChartCtrl m_wndTrend;

private:
    void FillGrid();
    void FillMistakes();
    void FillTrend();
    // The child of the selected row; nothing for the class's row or while none is selected.
    std::optional<std::string> SelectedChild() const;
    // The kind of the selected cell; nothing in the names' column or while none is selected.
    std::optional<PracticeSkill> SelectedSkill() const;

    PracticeRecord& m_record;
    // The answers the grid counts, and the grid, for the cell the teacher selects.
    std::vector<PracticeAttempt> m_latest;
    ClassGrid m_grid;
};
