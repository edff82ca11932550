#pragma once

#include "core/PracticeAttempt.h"
#include "record/SqlPracticeRecord.h"

#include <QTemporaryDir>

#include <memory>
#include <string>

// A practice record in a real file of its own temporary folder.
struct RecordFixture {
    QTemporaryDir folder;
    std::unique_ptr<SqlPracticeRecord> record = std::make_unique<SqlPracticeRecord>(folder.path());

    // Another copy of the program's view of the same file, as a second process would open it.
    std::unique_ptr<SqlPracticeRecord> Reopen() const {
        return std::make_unique<SqlPracticeRecord>(folder.path());
    }
};

// 2026-12-16 09:00 in Japan.
inline constexpr std::int64_t kMorningMs = 1'797'379'200'000;
inline constexpr std::int64_t kDayMs = 86'400'000;

// An attempt of `child` at `whenMs` with `verdict`: finding the end from 9:50 and 0:20.
inline PracticeAttempt Attempt(const std::string& child, std::int64_t whenMs,
                               PracticeVerdict verdict,
                               PracticeSkill skill = PracticeSkill::FindEnd) {
    PracticeAttempt attempt;
    attempt.child = child;
    attempt.whenMs = whenMs;
    attempt.level = 3;
    attempt.skill = skill;
    attempt.times = {9, 50, 10, 10, 0, 20};
    attempt.answer =
        verdict == PracticeVerdict::Right ? PracticeAnswer{10, 10} : PracticeAnswer{9, 10};
    attempt.verdict = verdict;
    attempt.seconds = 12;
    return attempt;
}
