#pragma once

#include "core/LessonTypes.h"
#include "platform/AfxTypes.h"

// Shared by the dialog's set-up and the handlers that use them again.
inline constexpr UINT_PTR kTickTimerId = 1;
inline constexpr UINT kTickPeriodMs = 383;

inline constexpr const char* kInitialSolvePrompt = "何を求めるの？";
inline constexpr const char* kInitialInputPrompt = "何を入力するの？";

// What "←これを求める" says of each quantity.
inline constexpr const char* SolvePrompt(int quantity) {
    switch (quantity) {
        case QuantityElapsed:
            return "所要時間を求めます。";
        case QuantityEnd:
            return "終了時刻を求めます。";
        default:
            return "開始時刻を求めます。";
    }
}
