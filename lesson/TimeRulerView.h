#pragma once

#include <optional>

// Whether the time ruler under the clocks is asked for, is on the canvas, and where its marker
// stands.
struct TimeRulerView {
    // Where the menu asks for it once the answer is drawn; explaining a judged answer, whatever
    // the menu says; and measuring an end the child drags as it goes, where the menu asks.
    bool IsShown(bool answerDrawn, bool explaining, bool dragging) const {
        return ((menuOn || explaining) && answerDrawn) || (menuOn && dragging);
    }

    // The window menu's "時間のものさし"; off at start-up, so the lesson looks as it always has.
    bool menuOn = false;
    bool drawn = false;
    std::optional<int> marker;  // minutes from the start time, once (3) moved
};
