/*
 * Two constexpr tables tie each skill and each verdict to the word stored for it and to the
 * Japanese text a teacher reads. Going from an enumerator to its texts is a plain array index,
 * which the static_asserts make sound: the build stops unless a table has the expected number of
 * rows, standing in enumerator order. Going from a stored word back to its enumerator is a linear
 * search through the same rows, so both directions share one spelling. The returned views point
 * into string literals and stay valid for the whole run.
 */
#include "core/RecordKeys.h"

#include <array>
#include <cstddef>

namespace {

struct SkillRow {
    PracticeSkill skill;
    std::string_view key;
    std::string_view teacherText;
};

// The array takes its size from the rows listed, so a forgotten row makes it shorter instead of
// leaving an empty row at the end, and the size check below can catch it.
constexpr std::array kSkillRows = {
    SkillRow{PracticeSkill::FindEnd, "find-end", "終わりの時刻を求める"},
    SkillRow{PracticeSkill::FindElapsed, "find-elapsed", "かかった時間を求める"},
    SkillRow{PracticeSkill::FindStart, "find-start", "始まりの時刻を求める"},
    SkillRow{PracticeSkill::ReadClock, "read-clock", "時計を読む"},
    SkillRow{PracticeSkill::SetClock, "set-clock", "時計の針を合わせる"},
    SkillRow{PracticeSkill::ToHoursAndMinutes, "to-hours-and-minutes", "分を何時間何分になおす"},
    SkillRow{PracticeSkill::ToMinutes, "to-minutes", "何時間何分を分になおす"},
    SkillRow{PracticeSkill::AddLengths, "add-lengths", "時間と時間をたす"},
    SkillRow{PracticeSkill::WhichHalf, "which-half", "午前か午後かを答える"},
};

struct VerdictRow {
    PracticeVerdict verdict;
    std::string_view key;
    std::string_view teacherText;
};

// A verdict added to the judging and not here fails the size check below, so its answers
// cannot be stored under no name.
constexpr std::array kVerdictRows = {
    VerdictRow{PracticeVerdict::Right, "right", "正解"},
    VerdictRow{PracticeVerdict::CarryHint, "carry", "60分でくり上げわすれ"},
    VerdictRow{PracticeVerdict::BorrowHint, "borrow", "1時間を60分にするくり下がりのまちがい"},
    VerdictRow{PracticeVerdict::HoursHint, "hours", "時（時間）のまちがい（分は正しい）"},
    VerdictRow{PracticeVerdict::MinutesHint, "minutes", "分のまちがい（時は正しい）"},
    VerdictRow{PracticeVerdict::HandsHint, "hands", "時も分もまちがい"},
    VerdictRow{PracticeVerdict::ElapsedIsATimeHint, "elapsed-is-a-time",
               "かかった時間を時刻で答えた"},
    VerdictRow{PracticeVerdict::WrongWayHint, "wrong-way", "時刻を逆の向きに数えた"},
    VerdictRow{PracticeVerdict::SwappedHandsHint, "swapped-hands", "長針と短針の取り違え"},
    VerdictRow{PracticeVerdict::NumberAsMinutesHint, "number-as-minutes",
               "長針の指す数字をそのまま分とした"},
    VerdictRow{PracticeVerdict::NextHourHint, "next-hour", "短針が次の数字に届く前に次の時とした"},
    // Files written before this hint came in keep such answers as "hands", read as they were.
    VerdictRow{PracticeVerdict::HowToReadHint, "how-to-read",
               "時も分もまちがい（短針で時、長針で分を読む）"},
    VerdictRow{PracticeVerdict::DayHalfSwappedHint, "day-half-swapped", "午前と午後の取り違え"},
    VerdictRow{PracticeVerdict::ClockNumberDifferenceHint, "clock-number-difference",
               "正午や午前0時をまたぐ時間を時計の数字の差とした"},
    VerdictRow{PracticeVerdict::HundredMinutesHint, "hundred-minutes", "1時間を100分とした"},
    VerdictRow{PracticeVerdict::UncarriedLengthsHint, "uncarried-lengths",
               "時間のたし算で60分を1時間にくり上げていない"},
};
static_assert(kSkillRows.size() == kPracticeSkillCount);
static_assert(kVerdictRows.size() == kPracticeVerdictCount);

// Rows are looked up by their enumerator's value.
template <typename Rows, typename Member>
constexpr bool InEnumOrder(const Rows& rows, Member member) {
    // Row i must hold the enumerator of value i. With the rows of FindElapsed and FindStart
    // swapped, the cast gives 2 at i = 1 and the build stops.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].*member) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InEnumOrder(kSkillRows, &SkillRow::skill));
static_assert(InEnumOrder(kVerdictRows, &VerdictRow::verdict));

// The index is not checked at run time, so the argument must be a declared enumerator, not a
// number cast from elsewhere.
const SkillRow& RowOf(PracticeSkill skill) {
    return kSkillRows[static_cast<std::size_t>(skill)];
}

const VerdictRow& RowOf(PracticeVerdict verdict) {
    return kVerdictRows[static_cast<std::size_t>(verdict)];
}

}  // namespace

std::string_view SkillKey(PracticeSkill skill) {
    return RowOf(skill).key;
}

// Keys are compared byte for byte, so "Find-End" or "find-end " finds nothing, and neither does an
// empty text. The caller has to handle a word that no row knows.
std::optional<PracticeSkill> SkillFromKey(std::string_view key) {
    for (const SkillRow& row : kSkillRows) {
        if (row.key == key) {
            return row.skill;
        }
    }
    return std::nullopt;
}

std::string_view VerdictKey(PracticeVerdict verdict) {
    return RowOf(verdict).key;
}

// The first matching row wins and the checks above do not compare keys, so a new verdict needs a
// key that no other row uses.
std::optional<PracticeVerdict> VerdictFromKey(std::string_view key) {
    for (const VerdictRow& row : kVerdictRows) {
        if (row.key == key) {
            return row.verdict;
        }
    }
    return std::nullopt;
}

std::string_view SkillTeacherText(PracticeSkill skill) {
    return RowOf(skill).teacherText;
}

std::string_view VerdictTeacherText(PracticeVerdict verdict) {
    return RowOf(verdict).teacherText;
}
