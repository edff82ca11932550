#include "core/PracticeAttempt.h"

PracticeSkill SkillOf(const PracticeProblem& problem) {
    // A clock to read or set asks for the start's fields or the hands, not for a time found.
    if (problem.kind == PracticeKind::Read) {
        return PracticeSkill::ReadClock;
    }
    if (problem.kind == PracticeKind::Set) {
        return PracticeSkill::SetClock;
    }
    switch (problem.unknown) {
        case QuantityStart:
            return PracticeSkill::FindStart;
        case QuantityElapsed:
            return PracticeSkill::FindElapsed;
        default:
            return PracticeSkill::FindEnd;
    }
}
