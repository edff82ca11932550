/*
 * Turns rows of the record's SQL queries into attempts and per-skill summaries. kAttemptColumns
 * fixes the column order that ReadAttempt reads by number, so the two must change together. Skills
 * and verdicts are stored as text keys and turned back into enum values here.
 */
#include "record/AttemptRows.h"

#include "core/RecordKeys.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

std::string ToUtf8(const QVariant& value) {
    return value.toString().toStdString();
}

}  // namespace

const QString kAttemptColumns = QStringLiteral(
    "a.uuid, a.machine, c.name, a.when_ms, a.level, a.skill, a.start_hour, a.start_minute, "
    "a.end_hour, a.end_minute, a.elapsed_hours, a.elapsed_minutes, a.answer_hour, "
    "a.answer_minute, a.verdict, a.seconds");

// The reference points into the cache and its text changes when a different value is read, so a
// caller that keeps it must copy it, as ReadAttempt does.
const std::string& TextCache::operator()(const QVariant& value) {
    const QString text = value.toString();
    if (text != m_last) {
        m_last = text;
        m_utf8 = text.toStdString();
    }
    return m_utf8;
}

// A stored value that no longer means anything to this version reads as the first of its kind
// rather than hiding the whole row.
PracticeAttempt ReadAttempt(const QSqlQuery& query, TextCache& machines, int first) {
    // Columns count from `first`: with first = 2, the seconds (15) are the query's column 17.
    const auto value = [&query, first](int column) { return query.value(first + column); };
    PracticeAttempt a;
    a.id = ToUtf8(value(0));
    a.machine = machines(value(1));
    a.child = ToUtf8(value(2));
    a.whenMs = value(3).toLongLong();
    a.level = value(4).toInt();
    a.skill = SkillFromKey(ToUtf8(value(5))).value_or(PracticeSkill::FindEnd);
    a.times.startHour = value(6).toInt();
    a.times.startMinute = value(7).toInt();
    a.times.endHour = value(8).toInt();
    a.times.endMinute = value(9).toInt();
    a.times.elapsedHours = value(10).toInt();
    a.times.elapsedMinutes = value(11).toInt();
    a.answer.hour = value(12).toInt();
    a.answer.minute = value(13).toInt();
    a.verdict = VerdictFromKey(ToUtf8(value(14))).value_or(PracticeVerdict::HandsHint);
    a.seconds = value(15).toInt();
    return a;
}

std::vector<SkillSummary> SkillSummariesFrom(QSqlQuery& query) {
    VerdictCounts counts{};
    while (query.next()) {
        const std::optional<PracticeSkill> skill = SkillFromKey(ToUtf8(query.value(0)));
        const std::optional<PracticeVerdict> verdict = VerdictFromKey(ToUtf8(query.value(1)));
        // The enum values serve as indexes into the table, so a key without one has no cell to
        // count in. Counts are added, so two rows of one pair holding 3 and 2 give 5.
        if (skill && verdict) {
            counts[static_cast<std::size_t>(*skill)][static_cast<std::size_t>(*verdict)] +=
                query.value(2).toInt();
        }
    }
    return SkillSummariesFrom(counts);
}
