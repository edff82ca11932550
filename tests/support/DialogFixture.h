#pragma once

#include "support/LessonDialogProbe.h"

#include <memory>

// A freshly created lesson dialog, shown without a modal loop of its own.
inline std::unique_ptr<LessonDialogProbe> CreateLessonDialog() {
    auto dialog = std::make_unique<LessonDialogProbe>();
    dialog->Create();
    return dialog;
}
