#pragma once

// How far the lesson has got. The same scale gives the drawing levels of a clock panel
// (lesson/ClockPanels.cpp), where 3 to 5 also occur.
enum LessonStage : int {
    StageBlank = 0,
    StageDials = 2,
    StageAnswer = 6,
    StageAnimating = 7,
};
