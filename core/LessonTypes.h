#pragma once

// Which of a problem's three times is meant: what is solved for, or where keys go.
enum TimeQuantity : int {
    QuantityNone = 0,
    QuantityElapsed = 1,
    QuantityEnd = 2,
    QuantityStart = 3,
};
