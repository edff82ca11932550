#pragma once

#include "core/PracticeAttempt.h"
#include "core/PracticeJudge.h"

#include <optional>
#include <string_view>

// The words the record stores for a skill and a verdict, in its database and in its CSV files.
// They never change once written: files made today must read the same in later versions.
std::string_view SkillKey(PracticeSkill skill);
std::optional<PracticeSkill> SkillFromKey(std::string_view key);
std::string_view VerdictKey(PracticeVerdict verdict);
std::optional<PracticeVerdict> VerdictFromKey(std::string_view key);

// How a teacher's page names a skill and a verdict: for the hints, the mistake each one
// diagnoses ("60分でくり上げわすれ").
std::string_view SkillTeacherText(PracticeSkill skill);
std::string_view VerdictTeacherText(PracticeVerdict verdict);

// How a parents' page tells them: for the hints, the mistake in everyday words ("60分で1時間に
// くり上げるのを わすれる ことが ありました"); for a skill, what to practise at home, a polite
// sentence.
std::string_view VerdictParentText(PracticeVerdict verdict);
std::string_view SkillHomePracticeText(PracticeSkill skill);
