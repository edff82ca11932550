#pragma once

#include "core/Worksheet.h"
#include "platform/CComboBox.h"
#include "platform/CDialogEx.h"
#include "platform/CString.h"

#include <optional>
#include <vector>

class PracticeRecord;

// The box that prints worksheets: the level, or a child's review (ふくしゅう), the problems on a
// page, the pages, answer pages, the name line and the sheet's number, then a PDF file or the
// printer. It stays open after either, so the same sheet can go both ways. It opens at the
// child's level with a new number, and with the rest as it was last left.
class CWorksheetDlg : public CDialogEx {
public:
    // Opens at `level`, with a new sheet's number; the levels are followed by the review of
    // each of `record`'s children that has one, as the box opens, the record only read.
    explicit CWorksheetDlg(int level, PracticeRecord* record = nullptr, CWnd* parent = nullptr);
    ~CWorksheetDlg() override;

    // What the box's controls ask for; none, once the user has been told what is wrong.
    std::optional<WorksheetRequest> ReadRequest();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMapOf<CWorksheetDlg> messageMap;

    void OnBnClickedSavePdf();
    void OnBnClickedPrint();
    void OnCancel() override;

private:
    // The problems on a page, the pages, answer pages and the name line as they were left.
    void RecallSettings();
    void RememberSettings();

    // The reviews the level list offers after the levels.
    std::vector<WorksheetReview> m_reviews;
    CComboBox m_levelList;
    CComboBox m_problemsList;
    CComboBox m_pagesList;
    int m_nLevelIndex;
    int m_nProblemsIndex = 0;
    int m_nPagesIndex = 0;
    int m_nAnswerPages;
    int m_nNameLine;
    CString m_strNumber;
};
