/*
 * Copies what teachers set on the server for a class into this machine's own file: children's
 * levels, the levels to practise and started reviews. Everything is first read from the server
 * into vectors, and only then does one local transaction write it, so that transaction is never
 * open while the server is being waited for. The writes compare with what the file holds, so
 * pulling the same settings again changes nothing.
 */
#include "record/ServerSettingsPull.h"

#include "record/ReviewTables.h"
#include "record/ServerReviews.h"
#include "record/WriteTransaction.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <vector>

namespace {

// A level with the time it was set, which is weighed against the times of the child's answers in
// the file.
struct LevelSet {
    QVariant child;
    int level;
    qint64 setMs;
};

// The values stay QVariants so that a NULL reaches the local statements as NULL; toInt() would
// make it 0.
struct LevelsSet {
    // Null for the class's.
    QVariant child;
    // Null for a setting given up.
    QVariant lowest;
    QVariant highest;
    QVariant moves;
};

// Holds the review already parsed, so a text that cannot be read is dropped before any writing
// starts.
struct ReviewStarted {
    QString child;
    bool fromClass;
    qint64 startedMs;
    ReviewSet review;
};

// Starts each review the file has not taken yet: one for a child the file knows, started on the
// server after any the file has for the child.
bool TakeReviews(QSqlDatabase& local, const std::vector<ReviewStarted>& reviews) {
    // The first count tells whether the file has the child, the second whether it has a review as
    // new as this one. With a review started at 5000 in the file, one from the server at 5000
    // counts 1 and is skipped, while one at 6000 counts 0 and is taken.
    QSqlQuery taken(local);
    if (!taken.prepare(QStringLiteral(
            "SELECT (SELECT count(*) FROM child WHERE name = :name), (SELECT count(*) FROM review "
            "r JOIN child c ON c.id = r.child_id WHERE c.name = :name AND r.started_ms >= "
            ":started)"))) {
        return false;
    }
    for (const ReviewStarted& started : reviews) {
        taken.bindValue(QStringLiteral(":name"), started.child);
        taken.bindValue(QStringLiteral(":started"), started.startedMs);
        if (!taken.exec() || !taken.next()) {
            return false;
        }
        const bool known = taken.value(0).toInt() > 0;
        const bool already = taken.value(1).toInt() > 0;
        // Ends the SELECT before InsertReview writes through the same connection.
        taken.finish();
        // A review for an unknown child is passed over without an error and leaves no mark, so a
        // later pull can still take it once the file has the child.
        if (known && !already &&
            !InsertReview(local, started.child, started.review, started.fromClass,
                          started.startedMs)) {
            return false;
        }
    }
    return true;
}

}  // namespace

QSqlError PullClassSettings(QSqlDatabase& server, int classId, QSqlDatabase& local) {
    QSqlQuery levels(server);
    // Rows are read once and in order, so the driver need not keep them for going back. Each
    // result is read to its end before the next query runs on this connection.
    levels.setForwardOnly(true);
    // A child added by a machine's answers has no level_set_ms. Without the filter, that starting
    // level would come back as if a teacher had chosen it.
    levels.prepare(
        QStringLiteral("SELECT name, level, level_set_ms FROM children "
                       "WHERE class_id = :class AND level_set_ms IS NOT NULL"));
    levels.bindValue(QStringLiteral(":class"), classId);
    if (!levels.exec()) {
        return levels.lastError();
    }
    std::vector<LevelSet> levelsSet;
    while (levels.next()) {
        levelsSet.push_back(
            {levels.value(0), levels.value(1).toInt(), levels.value(2).toLongLong()});
    }
    QSqlQuery practice(server);
    practice.setForwardOnly(true);
    // The class's own row has no child_id; the LEFT JOIN keeps it, with a NULL name, where a plain
    // join would lose it. The cast makes the boolean a 0 or 1 for the local file.
    practice.prepare(QStringLiteral(
        "SELECT c.name, p.lowest, p.highest, CAST(p.moves_by_itself AS integer) FROM "
        "practice_levels p LEFT JOIN children c ON c.id = p.child_id WHERE p.class_id = :class"));
    practice.bindValue(QStringLiteral(":class"), classId);
    if (!practice.exec()) {
        return practice.lastError();
    }
    std::vector<LevelsSet> practiceSet;
    while (practice.next()) {
        practiceSet.push_back(
            {practice.value(0), practice.value(1), practice.value(2), practice.value(3)});
    }

    // The latest started for each child: one started before it is finished by it anyway.
    QSqlQuery reviews(server);
    reviews.setForwardOnly(true);
    // DISTINCT ON keeps the first row of each child_id, so the order has to begin with child_id
    // and then put the newest first. If that newest review cannot be read, no older one takes its
    // place.
    reviews.prepare(QStringLiteral(
        "SELECT DISTINCT ON (r.child_id) c.name, r.from_class, r.started_ms, r.kinds FROM reviews "
        "r JOIN children c ON c.id = r.child_id WHERE r.class_id = :class ORDER BY r.child_id, "
        "r.started_ms DESC"));
    reviews.bindValue(QStringLiteral(":class"), classId);
    if (!reviews.exec()) {
        return reviews.lastError();
    }
    std::vector<ReviewStarted> reviewsStarted;
    while (reviews.next()) {
        // One a later version wrote in a form this one cannot read is left for that version.
        if (const std::optional<ReviewSet> review =
                ServerReviewFromText(reviews.value(3).toString())) {
            reviewsStarted.push_back({reviews.value(0).toString(), reviews.value(1).toBool(),
                                      reviews.value(2).toLongLong(), *review});
        }
    }

    WriteTransaction transaction(local);
    QSqlQuery level(local);
    QSqlQuery remove(local);
    QSqlQuery insert(local);
    // The three statements are prepared once and run for each setting; after any failure the &&
    // chains skip everything that follows.
    bool ok =
        transaction.IsBegun() &&
        level.prepare(QStringLiteral(
            "UPDATE child SET level = :level WHERE name = :name AND level <> :level AND NOT "
            "EXISTS (SELECT 1 FROM attempt a WHERE a.child_id = child.id AND a.when_ms >= "
            ":set)")) &&
        remove.prepare(QStringLiteral(
            "DELETE FROM practice_levels WHERE child_id IS (SELECT id FROM child WHERE name = "
            ":name) AND (:name IS NULL OR EXISTS (SELECT 1 FROM child WHERE name = :name)) AND "
            "NOT (lowest IS :lowest AND highest IS :highest AND moves_by_itself IS :moves)")) &&
        insert.prepare(QStringLiteral(
            "INSERT INTO practice_levels (child_id, lowest, highest, moves_by_itself) SELECT "
            "c.id, :lowest, :highest, :moves FROM (SELECT (SELECT id FROM child WHERE name = "
            ":name) AS id) c WHERE :lowest IS NOT NULL AND (c.id IS NOT NULL OR :name IS NULL) "
            "AND NOT EXISTS (SELECT 1 FROM practice_levels p WHERE p.child_id IS c.id)"));
    // A level set at 1000 is taken if the child's last answer here was at 900, but not if there is
    // one at 1200: by then the child's level in this file may have moved on.
    for (const LevelSet& set : levelsSet) {
        level.bindValue(QStringLiteral(":level"), set.level);
        level.bindValue(QStringLiteral(":name"), set.child);
        level.bindValue(QStringLiteral(":set"), set.setMs);
        ok = ok && level.exec();
    }
    // IS is used where NULL has to equal NULL, as in finding the class's row. For a child the file
    // lacks, the id lookup also gives NULL, so both statements check the name too; otherwise that
    // child's setting would replace the class's.
    for (const LevelsSet& set : practiceSet) {
        // The removal has to run first, since the insert does nothing while a row is there. With 3
        // to 5 in the file and 4 to 6 on the server, the old row goes and the new one is added. An
        // equal row is left alone by both. A setting given up, with lowest NULL, is removed and
        // not added again.
        for (QSqlQuery* query : {&remove, &insert}) {
            query->bindValue(QStringLiteral(":name"), set.child);
            query->bindValue(QStringLiteral(":lowest"), set.lowest);
            query->bindValue(QStringLiteral(":highest"), set.highest);
            query->bindValue(QStringLiteral(":moves"), set.moves);
            ok = ok && query->exec();
        }
    }
    ok = ok && TakeReviews(local, reviewsStarted);
    if (!ok) {
        const QSqlError error = level.lastError().isValid()    ? level.lastError()
                                : remove.lastError().isValid() ? remove.lastError()
                                                               : insert.lastError();
        return error.isValid() ? error : local.lastError();
    }
    return transaction.Commit() ? QSqlError() : local.lastError();
}
