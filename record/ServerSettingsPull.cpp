#include "record/ServerSettingsPull.h"

#include "record/WriteTransaction.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <vector>

namespace {

struct LevelSet {
    QVariant child;
    int level;
    qint64 setMs;
};

struct LevelsSet {
    // Null for the class's.
    QVariant child;
    // Null for a setting given up.
    QVariant lowest;
    QVariant highest;
    QVariant moves;
};

}  // namespace

QSqlError PullClassSettings(QSqlDatabase& server, int classId, QSqlDatabase& local) {
    QSqlQuery levels(server);
    levels.setForwardOnly(true);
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

    WriteTransaction transaction(local);
    QSqlQuery level(local);
    QSqlQuery remove(local);
    QSqlQuery insert(local);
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
    for (const LevelSet& set : levelsSet) {
        level.bindValue(QStringLiteral(":level"), set.level);
        level.bindValue(QStringLiteral(":name"), set.child);
        level.bindValue(QStringLiteral(":set"), set.setMs);
        ok = ok && level.exec();
    }
    for (const LevelsSet& set : practiceSet) {
        for (QSqlQuery* query : {&remove, &insert}) {
            query->bindValue(QStringLiteral(":name"), set.child);
            query->bindValue(QStringLiteral(":lowest"), set.lowest);
            query->bindValue(QStringLiteral(":highest"), set.highest);
            query->bindValue(QStringLiteral(":moves"), set.moves);
            ok = ok && query->exec();
        }
    }
    if (!ok) {
        const QSqlError error = level.lastError().isValid()    ? level.lastError()
                                : remove.lastError().isValid() ? remove.lastError()
                                                               : insert.lastError();
        return error.isValid() ? error : local.lastError();
    }
    return transaction.Commit() ? QSqlError() : local.lastError();
}
