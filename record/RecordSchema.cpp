#include "record/RecordSchema.h"

#include "record/WriteTransaction.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <span>

namespace {

struct Migration {
    int version;
    std::span<const char* const> statements;
};

constexpr std::array kVersion1 = {
    "PRAGMA application_id = 1349285229",
    "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE child ("
    " id INTEGER PRIMARY KEY,"
    " name TEXT NOT NULL UNIQUE,"
    " level INTEGER NOT NULL)",
    "CREATE TABLE attempt ("
    " id INTEGER PRIMARY KEY,"
    " machine TEXT NOT NULL,"
    " child_id INTEGER NOT NULL REFERENCES child (id),"
    " when_ms INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " skill TEXT NOT NULL,"
    " start_hour INTEGER NOT NULL,"
    " start_minute INTEGER NOT NULL,"
    " end_hour INTEGER NOT NULL,"
    " end_minute INTEGER NOT NULL,"
    " elapsed_hours INTEGER NOT NULL,"
    " elapsed_minutes INTEGER NOT NULL,"
    " answer_hour INTEGER NOT NULL,"
    " answer_minute INTEGER NOT NULL,"
    " verdict TEXT NOT NULL,"
    " seconds INTEGER NOT NULL,"
    " UNIQUE (machine, child_id, when_ms))",
    "CREATE INDEX attempt_by_child ON attempt (child_id, when_ms)",
};
static_assert(1349285229 == kRecordApplicationId);

// Reading and setting clocks came in below and between the first five levels, which became 3
// and 5 to 8: a child goes on at the same problems, and its earlier attempts keep their kind.
constexpr std::array kVersion2 = {
    "UPDATE child SET level = level + CASE level WHEN 1 THEN 2 ELSE 3 END"
    " WHERE level BETWEEN 1 AND 5",
    "UPDATE attempt SET level = level + CASE level WHEN 1 THEN 2 ELSE 3 END"
    " WHERE level BETWEEN 1 AND 5",
};

// Each attempt gets an id of its own, and the same attempt is known by it: a data folder
// copied to another machine keeps its machine's name, and two attempts of one child in one
// millisecond there were one. An attempt kept before has no id and is still known by its
// machine, child and time. The table is made anew, as SQLite cannot drop a constraint.
constexpr std::array kVersion3 = {
    "CREATE TABLE attempt_with_ids ("
    " id INTEGER PRIMARY KEY,"
    " uuid TEXT UNIQUE,"
    " machine TEXT NOT NULL,"
    " child_id INTEGER NOT NULL REFERENCES child (id),"
    " when_ms INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " skill TEXT NOT NULL,"
    " start_hour INTEGER NOT NULL,"
    " start_minute INTEGER NOT NULL,"
    " end_hour INTEGER NOT NULL,"
    " end_minute INTEGER NOT NULL,"
    " elapsed_hours INTEGER NOT NULL,"
    " elapsed_minutes INTEGER NOT NULL,"
    " answer_hour INTEGER NOT NULL,"
    " answer_minute INTEGER NOT NULL,"
    " verdict TEXT NOT NULL,"
    " seconds INTEGER NOT NULL)",
    "INSERT INTO attempt_with_ids (id, machine, child_id, when_ms, level, skill, start_hour,"
    " start_minute, end_hour, end_minute, elapsed_hours, elapsed_minutes, answer_hour,"
    " answer_minute, verdict, seconds) SELECT id, machine, child_id, when_ms, level, skill,"
    " start_hour, start_minute, end_hour, end_minute, elapsed_hours, elapsed_minutes,"
    " answer_hour, answer_minute, verdict, seconds FROM attempt",
    "DROP TABLE attempt",
    "ALTER TABLE attempt_with_ids RENAME TO attempt",
    "CREATE INDEX attempt_by_child ON attempt (child_id, when_ms)",
    "CREATE UNIQUE INDEX attempt_before_ids ON attempt (machine, child_id, when_ms)"
    " WHERE uuid IS NULL",
};

// A child's place in the class list read last (its 出席番号), NULL for a child on none. The
// table is made anew from the first version's columns, as the attempts' was, rather than
// altered: a file whose version number was set back runs it again without failing.
constexpr std::array kVersion4 = {
    "CREATE TABLE child_in_class ("
    " id INTEGER PRIMARY KEY,"
    " name TEXT NOT NULL UNIQUE,"
    " level INTEGER NOT NULL,"
    " class_number INTEGER)",
    "INSERT INTO child_in_class (id, name, level) SELECT id, name, level FROM child",
    "DROP TABLE child",
    "ALTER TABLE child_in_class RENAME TO child",
};

// Reviews: a child's problems of its most frequent mistakes, with the mistakes they were made
// from and how far the child is through them; finished ones are kept with their result. One
// review at most runs for a child. Made only where missing, so that a file whose version number
// was set back runs it again without failing.
constexpr std::array kVersion5 = {
    "CREATE TABLE IF NOT EXISTS review ("
    " id INTEGER PRIMARY KEY,"
    " child_id INTEGER NOT NULL REFERENCES child (id),"
    " started_ms INTEGER NOT NULL,"
    " from_class INTEGER NOT NULL,"
    " size INTEGER NOT NULL,"
    " answered INTEGER NOT NULL DEFAULT 0,"
    " right_answers INTEGER NOT NULL DEFAULT 0,"
    " finished_ms INTEGER)",
    "CREATE UNIQUE INDEX IF NOT EXISTS review_running ON review (child_id)"
    " WHERE finished_ms IS NULL",
    "CREATE TABLE IF NOT EXISTS review_kind ("
    " review_id INTEGER NOT NULL REFERENCES review (id),"
    " rank INTEGER NOT NULL,"
    " skill TEXT NOT NULL,"
    " level INTEGER NOT NULL,"
    " misses INTEGER NOT NULL,"
    " PRIMARY KEY (review_id, rank))",
    "CREATE TABLE IF NOT EXISTS review_hint ("
    " review_id INTEGER NOT NULL,"
    " kind_rank INTEGER NOT NULL,"
    " rank INTEGER NOT NULL,"
    " verdict TEXT NOT NULL,"
    " count INTEGER NOT NULL,"
    " PRIMARY KEY (review_id, kind_rank, rank),"
    " FOREIGN KEY (review_id, kind_rank) REFERENCES review_kind (review_id, rank))",
};

// What the class practises: one row for the whole class, without a child, and one for each
// child with a setting of its own. A child's row goes with the child, however it is deleted, so
// that a child added later under a used id does not find another's setting. Made only where
// missing, so that a file whose version number was set back runs it again without failing.
constexpr std::array kVersion6 = {
    "CREATE TABLE IF NOT EXISTS practice_levels ("
    " child_id INTEGER UNIQUE REFERENCES child (id),"
    " lowest INTEGER NOT NULL,"
    " highest INTEGER NOT NULL,"
    " moves_by_itself INTEGER NOT NULL)",
    "CREATE UNIQUE INDEX IF NOT EXISTS practice_levels_of_class ON practice_levels"
    " (child_id IS NULL) WHERE child_id IS NULL",
    "CREATE TRIGGER IF NOT EXISTS practice_levels_go_with_child AFTER DELETE ON child"
    " BEGIN DELETE FROM practice_levels WHERE child_id = old.id; END",
};

// What the school's server does not have yet: every attempt kept, recorded here or imported,
// until the server has it, oldest first. Those kept before go too, so that a server set up
// later has the class's past. Kept by triggers, in the transaction that keeps the attempt, so
// that no way of keeping one can miss it; IF NOT EXISTS and OR IGNORE for a file whose version
// number was set back.
constexpr std::array kVersion8 = {
    "CREATE TABLE IF NOT EXISTS outbox (attempt_id INTEGER PRIMARY KEY)",
    "INSERT OR IGNORE INTO outbox (attempt_id) SELECT id FROM attempt",
    "CREATE TRIGGER IF NOT EXISTS attempt_to_send AFTER INSERT ON attempt"
    " BEGIN INSERT OR IGNORE INTO outbox (attempt_id) VALUES (new.id); END",
    "CREATE TRIGGER IF NOT EXISTS attempt_gone AFTER DELETE ON attempt"
    " BEGIN DELETE FROM outbox WHERE attempt_id = old.id; END",
};

constexpr std::array kMigrations = {
    Migration{1, kVersion1}, Migration{2, kVersion2}, Migration{3, kVersion3},
    Migration{4, kVersion4}, Migration{5, kVersion5}, Migration{6, kVersion6},
    Migration{8, kVersion8},
};
static_assert(kMigrations.back().version == kRecordSchemaVersion);

}  // namespace

bool MigrateRecord(QSqlDatabase& db) {
    WriteTransaction transaction(db);
    if (!transaction.IsBegun()) {
        return false;
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        return false;
    }
    const int fileVersion = query.value(0).toInt();
    query.finish();
    for (const Migration& migration : kMigrations) {
        if (migration.version <= fileVersion) {
            continue;
        }
        for (const char* statement : migration.statements) {
            if (!query.exec(QString::fromUtf8(statement))) {
                return false;
            }
        }
        // A pragma takes no bound value; the number is the program's own.
        if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(migration.version))) {
            return false;
        }
    }
    return transaction.Commit();
}
