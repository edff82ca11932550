#pragma once

// Which of a problem's three times is meant: what is solved for, or where keys go.
enum TimeQuantity : int {
    QuantityNone = 0,
    QuantityElapsed = 1,
    QuantityEnd = 2,
    QuantityStart = 3,
};

// How far the lesson has got. The same scale gives the drawing levels of a clock panel,
// where 3 to 5 also occur.
enum LessonStage : int {
    StageBlank = 0,
    StageDials = 2,
    StageAnswer = 6,
    StageAnimating = 7,
};
