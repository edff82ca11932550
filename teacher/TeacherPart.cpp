/*
 * Gives the teacher library its one entry point, a table whose function runs the record page
 * modally.
 */
#include "teacher/TeacherPart.h"

#include "teacher/RecordDlg.h"

namespace {

void OpenRecordPage(PracticeRecord& record, std::uint32_t gateSeed) {
    CRecordDlg page(record, gateSeed);
    page.DoModal();
}

constexpr TeacherPart kTeacherPart{&OpenRecordPage};

}  // namespace

extern "C" const TeacherPart* PlumoraTeacherPart() {
    return &kTeacherPart;
}
