/*
 * Translates between a problem and the skill it practises, in both directions, and puts attempts
 * in order of time. AsksOf gives a kind and an unknown from which SkillOf finds the same skill
 * again, so a change to one switch needs the matching change in the other.
 */
#include "core/PracticeAttempt.h"

#include <algorithm>

PracticeSkill SkillOf(const PracticeProblem& problem) {
    // A clock to read or set asks for the start's fields or the hands, not for a time found;
    // the lengths and the halves of the day ask for the elapsed time's and the start's.
    switch (problem.kind) {
        case PracticeKind::Read:
            return PracticeSkill::ReadClock;
        case PracticeKind::Set:
            return PracticeSkill::SetClock;
        case PracticeKind::ToHoursAndMinutes:
            return PracticeSkill::ToHoursAndMinutes;
        case PracticeKind::ToMinutes:
            return PracticeSkill::ToMinutes;
        case PracticeKind::AddLengths:
            return PracticeSkill::AddLengths;
        case PracticeKind::WhichHalf:
            return PracticeSkill::WhichHalf;
        case PracticeKind::Find:
            break;
    }
    // Only Find comes this far; an unknown that is neither start nor elapsed time, QuantityNone
    // too, counts as FindEnd.
    switch (problem.unknown) {
        case QuantityStart:
            return PracticeSkill::FindStart;
        case QuantityElapsed:
            return PracticeSkill::FindElapsed;
        default:
            return PracticeSkill::FindEnd;
    }
}

SkillAsks AsksOf(PracticeSkill skill) {
    switch (skill) {
        case PracticeSkill::FindEnd:
            return {PracticeKind::Find, QuantityEnd};
        case PracticeSkill::FindElapsed:
            return {PracticeKind::Find, QuantityElapsed};
        case PracticeSkill::FindStart:
            return {PracticeKind::Find, QuantityStart};
        case PracticeSkill::ReadClock:
            return {PracticeKind::Read, QuantityStart};
        case PracticeSkill::SetClock:
            return {PracticeKind::Set, QuantityStart};
        case PracticeSkill::ToHoursAndMinutes:
            return {PracticeKind::ToHoursAndMinutes, QuantityElapsed};
        case PracticeSkill::ToMinutes:
            return {PracticeKind::ToMinutes, QuantityElapsed};
        case PracticeSkill::AddLengths:
            return {PracticeKind::AddLengths, QuantityElapsed};
        case PracticeSkill::WhichHalf:
            // Leaves the switch for the last return, so that every path gives a value.
            break;
    }
    return {PracticeKind::WhichHalf, QuantityStart};
}

// Sorts pointers, so the attempts and their strings are not copied. They point into the caller's
// span and hold only while its attempts stay where they are. Times 5, 9, 5 come out as 9, then the
// two 5s as they came in.
std::vector<const PracticeAttempt*> LatestFirst(std::span<const PracticeAttempt> attempts) {
    std::vector<const PracticeAttempt*> latestFirst;
    latestFirst.reserve(attempts.size());
    for (const PracticeAttempt& attempt : attempts) {
        latestFirst.push_back(&attempt);
    }
    std::stable_sort(
        latestFirst.begin(), latestFirst.end(),
        [](const PracticeAttempt* a, const PracticeAttempt* b) { return a->whenMs > b->whenMs; });
    return latestFirst;
}
