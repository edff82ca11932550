/*
 * Keeps a child's reviews in three linked tables and builds them up again from there. InsertReview
 * closes the running review, adds the new row and has InsertKind write each kind with its hints
 * under the new id. ReadReviews goes the other way: it collects the review rows first, then
 * ReadKinds fills in the kinds and hints of each. CountReviewAnswerAt moves the counters of a
 * running review, and DeleteReviews clears the tables from the hints upwards. Nothing here begins
 * or commits a transaction, so a false result can leave part of a change for the caller to roll
 * back.
 */
#include "record/ReviewTables.h"

#include "core/RecordKeys.h"

#include <QSqlQuery>
#include <QVariant>

#include <array>

namespace {

// Stands inside larger statements, which must then bind :name. For a name the table does not have
// it yields NULL: an UPDATE or DELETE comparing with it matches no row, while an INSERT fails, as
// child_id is NOT NULL.
const QString kChildId = QStringLiteral("(SELECT id FROM child WHERE name = :name)");

QString KeyText(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// The rank is the kind's place in the set, and its hints repeat it as kind_rank. The kind's row
// goes in first because review_hint refers to it by review and rank.
bool InsertKind(QSqlDatabase& db, qint64 review, int rank, const ReviewKind& kind) {
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("INSERT INTO review_kind (review_id, rank, skill, level, misses) "
                       "VALUES (:review, :rank, :skill, :level, :misses)"));
    query.bindValue(QStringLiteral(":review"), review);
    query.bindValue(QStringLiteral(":rank"), rank);
    query.bindValue(QStringLiteral(":skill"), KeyText(SkillKey(kind.skill)));
    query.bindValue(QStringLiteral(":level"), kind.level);
    query.bindValue(QStringLiteral(":misses"), kind.misses);
    if (!query.exec()) {
        return false;
    }
    // Prepared once and run again for each hint with its values bound anew. A kind without hints
    // runs it not at all and still succeeds.
    query.prepare(
        QStringLiteral("INSERT INTO review_hint (review_id, kind_rank, rank, verdict, count) "
                       "VALUES (:review, :kind, :rank, :verdict, :count)"));
    for (std::size_t i = 0; i < kind.hints.size(); ++i) {
        query.bindValue(QStringLiteral(":review"), review);
        query.bindValue(QStringLiteral(":kind"), rank);
        query.bindValue(QStringLiteral(":rank"), static_cast<int>(i));
        query.bindValue(QStringLiteral(":verdict"), KeyText(VerdictKey(kind.hints[i].hint)));
        query.bindValue(QStringLiteral(":count"), kind.hints[i].count);
        if (!query.exec()) {
            return false;
        }
    }
    return true;
}

// A kind or a hint under a key this version does not know is left out, as the summaries leave
// out such attempts.
bool ReadKinds(QSqlDatabase& db, PracticeRecord::Review& review) {
    // The two queries are separate objects because the hints are read while the kinds' result is
    // still being stepped through.
    QSqlQuery kinds(db);
    kinds.setForwardOnly(true);
    kinds.prepare(
        QStringLiteral("SELECT rank, skill, level, misses FROM review_kind "
                       "WHERE review_id = :review ORDER BY rank"));
    kinds.bindValue(QStringLiteral(":review"), static_cast<qint64>(review.id));
    QSqlQuery hints(db);
    hints.setForwardOnly(true);
    hints.prepare(
        QStringLiteral("SELECT verdict, count FROM review_hint "
                       "WHERE review_id = :review AND kind_rank = :kind ORDER BY rank"));
    if (!kinds.exec()) {
        return false;
    }
    while (kinds.next()) {
        const std::optional<PracticeSkill> skill =
            SkillFromKey(kinds.value(1).toString().toStdString());
        // Skipping the kind skips its hints too. The kinds after it move up: with ranks 0, 1 and 2
        // stored and 1 unknown, rank 2 ends at index 1, so an index in the set is not always the
        // stored rank.
        if (!skill) {
            continue;
        }
        ReviewKind kind{*skill, kinds.value(2).toInt(), kinds.value(3).toInt(), {}};
        hints.bindValue(QStringLiteral(":review"), static_cast<qint64>(review.id));
        hints.bindValue(QStringLiteral(":kind"), kinds.value(0).toInt());
        if (!hints.exec()) {
            return false;
        }
        while (hints.next()) {
            if (const std::optional<PracticeVerdict> hint =
                    VerdictFromKey(hints.value(0).toString().toStdString())) {
                kind.hints.push_back({*hint, hints.value(1).toInt()});
            }
        }
        review.set.kinds.push_back(std::move(kind));
    }
    return true;
}

}  // namespace

bool InsertReview(QSqlDatabase& db, const QString& child, const ReviewSet& review, bool fromClass,
                  qint64 nowMs) {
    // Finishing must come before inserting, as the index review_running allows a child one row
    // whose finished_ms is NULL. With the insert first, a child with a review running could not
    // start another.
    QSqlQuery finish(db);
    finish.prepare(QStringLiteral("UPDATE review SET finished_ms = :now WHERE child_id = ") +
                   kChildId + QStringLiteral(" AND finished_ms IS NULL"));
    finish.bindValue(QStringLiteral(":now"), nowMs);
    finish.bindValue(QStringLiteral(":name"), child);
    QSqlQuery insert(db);
    insert.prepare(
        QStringLiteral("INSERT INTO review (child_id, started_ms, from_class, size) VALUES (") +
        kChildId + QStringLiteral(", :now, :class, :size)"));
    insert.bindValue(QStringLiteral(":name"), child);
    insert.bindValue(QStringLiteral(":now"), nowMs);
    insert.bindValue(QStringLiteral(":class"), fromClass ? 1 : 0);
    insert.bindValue(QStringLiteral(":size"), review.size);
    // The || keeps that order and skips the insert when the first statement fails. A child with no
    // review running is no failure: the UPDATE then changes no row and still succeeds.
    if (!finish.exec() || !insert.exec()) {
        return false;
    }
    // Taken before the kinds are written, since SQLite keeps one last row id for the whole
    // connection and their inserts would change it.
    const qint64 id = insert.lastInsertId().toLongLong();
    for (std::size_t i = 0; i < review.kinds.size(); ++i) {
        if (!InsertKind(db, id, static_cast<int>(i), review.kinds[i])) {
            return false;
        }
    }
    return true;
}

// An empty result means either no reviews or a failed read; the caller cannot tell them apart.
// Reviews started in the same millisecond come with the higher id first.
std::vector<PracticeRecord::Review> ReadReviews(QSqlDatabase& db, const QString& child,
                                                bool runningOnly) {
    std::vector<PracticeRecord::Review> reviews;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT r.id, c.name, r.from_class, r.started_ms, r.size, r.answered, "
                       "r.right_answers, r.finished_ms FROM review r JOIN child c "
                       "ON c.id = r.child_id WHERE c.name = :name") +
        (runningOnly ? QStringLiteral(" AND r.finished_ms IS NULL") : QString()) +
        QStringLiteral(" ORDER BY r.started_ms DESC, r.id DESC"));
    query.bindValue(QStringLiteral(":name"), child);
    if (!query.exec()) {
        return reviews;
    }
    while (query.next()) {
        PracticeRecord::Review review;
        review.id = query.value(0).toLongLong();
        review.child = query.value(1).toString().toStdString();
        review.fromClass = query.value(2).toInt() != 0;
        review.startedMs = query.value(3).toLongLong();
        review.set.size = query.value(4).toInt();
        review.answered = query.value(5).toInt();
        review.right = query.value(6).toInt();
        // finishedMs stays unset for a review that is still running.
        if (!query.value(7).isNull()) {
            review.finishedMs = query.value(7).toLongLong();
        }
        reviews.push_back(std::move(review));
    }
    // Runs after the review rows are all read. If the kinds of one review cannot be read, the
    // whole list is dropped rather than returned with a review half filled.
    for (PracticeRecord::Review& review : reviews) {
        if (!ReadKinds(db, review)) {
            return {};
        }
    }
    return reviews;
}

// SQLite works out the right-hand sides from the row as it was, so answered + 1 is the new count
// in both places. With size 5 and answered 4, the row gets answered 5 and finished_ms :now; with
// answered 3 the CASE has no match and leaves finished_ms NULL, so the review runs on. An id that
// is unknown or finished matches no row, which still returns true.
bool CountReviewAnswerAt(QSqlDatabase& db, qint64 id, bool right, qint64 nowMs) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "UPDATE review SET answered = answered + 1, right_answers = right_answers + :right, "
        "finished_ms = CASE WHEN answered + 1 >= size THEN :now END "
        "WHERE id = :id AND finished_ms IS NULL"));
    query.bindValue(QStringLiteral(":right"), right ? 1 : 0);
    query.bindValue(QStringLiteral(":now"), nowMs);
    query.bindValue(QStringLiteral(":id"), id);
    return query.exec();
}

// The hints and kinds are found through the child's rows in review, so those rows must go last.
// Deleted first, they would leave the other two statements nothing to match. A child without
// reviews deletes nothing and gives true.
bool DeleteReviews(QSqlDatabase& db, const QString& child) {
    const QString ofChild = QStringLiteral(
                                " WHERE review_id IN (SELECT id FROM review "
                                "WHERE child_id = ") +
                            kChildId + QStringLiteral(")");
    const std::array statements = {
        QStringLiteral("DELETE FROM review_hint") + ofChild,
        QStringLiteral("DELETE FROM review_kind") + ofChild,
        QStringLiteral("DELETE FROM review WHERE child_id = ") + kChildId,
    };
    QSqlQuery query(db);
    for (const QString& statement : statements) {
        query.prepare(statement);
        query.bindValue(QStringLiteral(":name"), child);
        if (!query.exec()) {
            return false;
        }
    }
    return true;
}
