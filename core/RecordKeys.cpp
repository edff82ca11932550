/*
 * Keeps one row of words for each practice skill and each judged verdict, and looks them up in
 * both directions. From enumerator to words, RowOf uses the enumerator's value as the index into a
 * constant table; from a stored key back to an enumerator, the table is searched from the top.
 * Indexing works only while the tables are complete and in enum order, which the static_asserts
 * settle at compile time, so the lookups do not check it again at run time.
 */
#include "core/RecordKeys.h"

#include <array>
#include <cstddef>

namespace {

// The views point at string literals, which live as long as the program, so a view handed out by a
// lookup may be kept.
struct SkillRow {
    PracticeSkill skill;
    std::string_view key;
    std::string_view teacherText;
    // One thing to do at home for a child still learning the kind, for its parents.
    std::string_view homePractice;
};

// A new skill's row goes in at its enumerator's place, not simply at the end. Rewording
// teacherText or homePractice leaves the key lookup alone; changing a key does not, since
// SkillFromKey would no longer know the old word in records already written.
constexpr std::array kSkillRows = {
    SkillRow{PracticeSkill::FindEnd, "find-end", "終わりの時刻を求める",
             "「今は 3時40分。50分 たつと 何時何分かな」のように、これからの 時刻を いっしょに "
             "考えてみてください。"},
    SkillRow{PracticeSkill::FindElapsed, "find-elapsed", "かかった時間を求める",
             "テレビや おやつの 時間などで「何時から 何時まで、どれだけ かかったかな」と "
             "たずねてみてください。"},
    SkillRow{PracticeSkill::FindStart, "find-start", "始まりの時刻を求める",
             "「4時に 着くには、30分前の 何時何分に 出れば よいかな」と いっしょに "
             "考えてみてください。"},
    SkillRow{PracticeSkill::ReadClock, "read-clock", "時計を読む",
             "おうちの 針の ある 時計を 見て、今 何時何分かを 読んでもらってください。"},
    SkillRow{PracticeSkill::SetClock, "set-clock", "時計の針を合わせる",
             "紙や おもちゃの 時計で、おうちの方が 言った 時刻に 針を 合わせてもらってください。"},
    SkillRow{
        PracticeSkill::ToHoursAndMinutes, "to-hours-and-minutes", "分を何時間何分になおす",
        "「90分は 何時間何分かな」のように、分を 時間と 分に なおす 問いを 出してみてください。"},
    SkillRow{PracticeSkill::ToMinutes, "to-minutes", "何時間何分を分になおす",
             "「1時間20分は 何分かな」のように、時間と 分を 分だけに なおす 問いを "
             "出してみてください。"},
    SkillRow{PracticeSkill::AddLengths, "add-lengths", "時間と時間をたす",
             "「40分と 30分を 合わせると 何時間何分かな」のように、時間を たす 問いを "
             "出してみてください。"},
    SkillRow{PracticeSkill::WhichHalf, "which-half", "午前か午後かを答える",
             "朝ごはんや 夕ごはんの 時刻が 午前か 午後かを、いっしょに 話してみてください。"},
};

// Right needs a row like the mistakes do: the index is the enumerator's value, so leaving it out
// would shift every row after it.
struct VerdictRow {
    PracticeVerdict verdict;
    std::string_view key;
    std::string_view teacherText;
    // The same mistake told to a parent, in everyday words.
    std::string_view parentText;
};

// A verdict added to the judging and not here fails the size check below, so its answers
// cannot be stored under no name.
constexpr std::array kVerdictRows = {
    VerdictRow{PracticeVerdict::Right, "right", "正解", "正しく 答えられました"},
    VerdictRow{PracticeVerdict::CarryHint, "carry", "60分でくり上げわすれ",
               "60分で1時間に くり上げるのを わすれる ことが ありました"},
    VerdictRow{PracticeVerdict::BorrowHint, "borrow", "1時間を60分にするくり下がりのまちがい",
               "1時間を 60分に して ひく（くり下げる）ところで まちがえる ことが ありました"},
    VerdictRow{PracticeVerdict::HoursHint, "hours", "時（時間）のまちがい（分は正しい）",
               "分は 合っているのに、時（時間）を まちがえる ことが ありました"},
    VerdictRow{PracticeVerdict::MinutesHint, "minutes", "分のまちがい（時は正しい）",
               "時は 合っているのに、分を まちがえる ことが ありました"},
    VerdictRow{PracticeVerdict::HandsHint, "hands", "時も分もまちがい",
               "時も 分も ちがう 答えに なる ことが ありました"},
    VerdictRow{PracticeVerdict::ElapsedIsATimeHint, "elapsed-is-a-time",
               "かかった時間を時刻で答えた",
               "かかった時間を きかれて、時刻で 答える ことが ありました"},
    VerdictRow{PracticeVerdict::WrongWayHint, "wrong-way", "時刻を逆の向きに数えた",
               "時刻を 反対の 向きに 数える ことが ありました（進める ところを もどすなど）"},
    VerdictRow{PracticeVerdict::SwappedHandsHint, "swapped-hands", "長針と短針の取り違え",
               "長い針と 短い針を 取りちがえる ことが ありました"},
    VerdictRow{PracticeVerdict::NumberAsMinutesHint, "number-as-minutes",
               "長針の指す数字をそのまま分とした",
               "長い針が さす 数字を そのまま 分と する ことが ありました（8を さすと 40分なのに "
               "8分と するなど）"},
    VerdictRow{
        PracticeVerdict::NextHourHint, "next-hour", "短針が次の数字に届く前に次の時とした",
        "短い針が 次の 数字に 近づくと、まだ 届いていないのに 次の 時と する ことが ありました"},
    // Files written before this hint came in keep such answers as "hands", read as they were.
    VerdictRow{PracticeVerdict::HowToReadHint, "how-to-read",
               "時も分もまちがい（短針で時、長針で分を読む）",
               "短い針で 時を、長い針で 分を 読む ことが、まだ あやふやな ことが ありました"},
    VerdictRow{PracticeVerdict::HourHandOnNumeralHint, "hour-hand-on-numeral",
               "短針を数字の上に置いた（分に合わせて進めていない）",
               "針を 合わせる とき、短い針を 数字の 上に ぴったり 置く ことが ありました（短い針は "
               "分に つれて 進みます）"},
    VerdictRow{PracticeVerdict::DayHalfSwappedHint, "day-half-swapped", "午前と午後の取り違え",
               "午前と 午後を 取りちがえる ことが ありました"},
    VerdictRow{PracticeVerdict::ClockNumberDifferenceHint, "clock-number-difference",
               "正午や午前0時をまたぐ時間を時計の数字の差とした",
               "正午や 午前0時を またぐ 時間を、時計の 数字の 差で 数える ことが ありました"},
    VerdictRow{PracticeVerdict::HundredMinutesHint, "hundred-minutes", "1時間を100分とした",
               "1時間を 100分と 考える ことが ありました（1時間は 60分です）"},
    VerdictRow{PracticeVerdict::UncarriedLengthsHint, "uncarried-lengths",
               "時間のたし算で60分を1時間にくり上げていない",
               "時間を たす とき、60分を こえた 分を 1時間に くり上げない ことが ありました"},
};
// The count and the order check further down work together: the count alone would miss two swapped
// rows, the order alone a missing last row. With both, each enumerator has its own row and RowOf
// stays inside the table.
static_assert(kSkillRows.size() == kPracticeSkillCount);
static_assert(kVerdictRows.size() == kPracticeVerdictCount);

// Rows are looked up by their enumerator's value.
template <typename Rows, typename Member>
constexpr bool InEnumOrder(const Rows& rows, Member member) {
    // Each row's enumerator must equal its index. ReadClock's row is the fourth, so its value must
    // be 3; if it were swapped with SetClock's, index 3 would hold the value 4 and the build would
    // stop.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (static_cast<std::size_t>(rows[i].*member) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InEnumOrder(kSkillRows, &SkillRow::skill));
static_assert(InEnumOrder(kVerdictRows, &VerdictRow::verdict));

// A row left without its words would print an empty line on a parent's page.
template <typename Rows, typename Member>
constexpr bool EveryRowSays(const Rows& rows, Member member) {
    // Only the field the caller names is looked at, so a new text field in a row needs a
    // static_assert of its own.
    for (const auto& row : rows) {
        if ((row.*member).empty()) {
            return false;
        }
    }
    return true;
}
static_assert(EveryRowSays(kSkillRows, &SkillRow::homePractice));
static_assert(EveryRowSays(kVerdictRows, &VerdictRow::parentText));

// The index is not checked here: a number cast to PracticeSkill must be known to be in range
// before it comes this far.
const SkillRow& RowOf(PracticeSkill skill) {
    return kSkillRows[static_cast<std::size_t>(skill)];
}

// The argument's enum type picks this table or the one above; the same precondition holds.
const VerdictRow& RowOf(PracticeVerdict verdict) {
    return kVerdictRows[static_cast<std::size_t>(verdict)];
}

}  // namespace

std::string_view SkillKey(PracticeSkill skill) {
    return RowOf(skill).key;
}

// Whole keys are compared, letter case included: "read-clock" gives ReadClock, while "Read-Clock"
// or an empty key gives nothing. Keys within a table must differ, since the first match wins.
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

// An unknown key gives nothing rather than a default such as Right, so the caller decides what to
// do with a word that no row has.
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

std::string_view SkillHomePracticeText(PracticeSkill skill) {
    return RowOf(skill).homePractice;
}

std::string_view VerdictParentText(PracticeVerdict verdict) {
    return RowOf(verdict).parentText;
}
