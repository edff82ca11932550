#pragma once

#include "core/PracticeProblem.h"
#include "res/resource.h"
#include "support/LessonDialogProbe.h"

#include <memory>

// A freshly created lesson dialog, shown without a modal loop of its own.
inline std::unique_ptr<LessonDialogProbe> CreateLessonDialog() {
    auto dialog = std::make_unique<LessonDialogProbe>();
    dialog->Create();
    return dialog;
}

// Keys 1:00 as the posed problem's answer, which at the first level may be right or wrong. A
// clock to set takes no keys: it is answered where its hands stand.
inline void KeyAnAnswer(LessonDialogProbe& dialog) {
    if (dialog.m_practice.Problem().kind == PracticeKind::Set) {
        return;
    }
    dialog.Click(IDC_HOUR_0 + 1);
    dialog.Click(IDC_MINUTE_0);
}
