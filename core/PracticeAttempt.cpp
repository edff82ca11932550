#include "core/PracticeAttempt.h"

PracticeSkill SkillOf(const PracticeProblem& problem) {
    switch (problem.unknown) {
        case QuantityStart:
            return PracticeSkill::FindStart;
        case QuantityElapsed:
            return PracticeSkill::FindElapsed;
        default:
            return PracticeSkill::FindEnd;
    }
}
