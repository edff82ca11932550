#pragma once

#include "core/DayTime.h"
#include "core/LessonTypes.h"

#include <optional>

// The halves of the day beside the start's and the end's hour, while a posed problem tells
// 午前 from 午後: the problem's own for a time it gives, the child's keyed one for the time it
// asks.
struct DayHalfFields {
    // The half beside `quantity`'s hour; nullptr for the time taken, which has none.
    std::optional<DayHalf>* Of(int quantity) {
        switch (quantity) {
            case QuantityStart:
                return &start;
            case QuantityEnd:
                return &end;
            default:
                return nullptr;
        }
    }

    // The fields are there: a problem that tells the halves is posed.
    bool shown = false;
    // The keys are there too: its answer is a half.
    bool keysShown = false;
    std::optional<DayHalf> start;
    std::optional<DayHalf> end;
};
