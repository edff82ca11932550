#include "record/ServerSchema.h"

#include "record/RecordSchema.h"
#include "record/ServerErrors.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <span>

namespace {

struct Migration {
    int version;
    std::span<const char* const> statements;
};

// A class's machines connect as members of its classroom role, its teachers as members of its
// teacher role; a row of a class is seen only by the members of one of the two, and what they
// may do with it is granted to the group roles plumora_classroom and plumora_teacher, which the
// administrator makes before the tables (README, "A school's server").
constexpr std::array kVersion1 = {
    "CREATE TABLE plumora_schema (version integer NOT NULL)",
    "INSERT INTO plumora_schema (version) VALUES (0)",
    "CREATE TABLE classes ("
    " id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " name text NOT NULL UNIQUE,"
    " classroom_role name NOT NULL,"
    " teacher_role name NOT NULL)",
    "CREATE TABLE children ("
    " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " class_id integer NOT NULL REFERENCES classes (id),"
    " name text NOT NULL,"
    " level integer NOT NULL,"
    " class_number integer,"
    " UNIQUE (class_id, name))",
    // A machine by the record's own id for it: a copied data folder or a cloned disk names
    // itself anew, so two machines are never one row.
    "CREATE TABLE machines ("
    " id text PRIMARY KEY,"
    " class_id integer NOT NULL REFERENCES classes (id),"
    " host_name text NOT NULL,"
    " last_seen timestamptz NOT NULL DEFAULT now())",
    // An attempt by its own id, whichever machine sends it and however often. Its machine is
    // the one that first kept it, which need not be the one that sent it (an imported file's).
    "CREATE TABLE attempts ("
    " id uuid PRIMARY KEY,"
    " class_id integer NOT NULL REFERENCES classes (id),"
    " child_id bigint NOT NULL REFERENCES children (id),"
    " machine text NOT NULL,"
    " when_ms bigint NOT NULL,"
    " level integer NOT NULL,"
    " skill text NOT NULL,"
    " start_hour integer NOT NULL,"
    " start_minute integer NOT NULL,"
    " end_hour integer NOT NULL,"
    " end_minute integer NOT NULL,"
    " elapsed_hours integer NOT NULL,"
    " elapsed_minutes integer NOT NULL,"
    " answer_hour integer NOT NULL,"
    " answer_minute integer NOT NULL,"
    " verdict text NOT NULL,"
    " seconds integer NOT NULL,"
    " received_at timestamptz NOT NULL DEFAULT now())",
    // The class's views: a child's answers in time, and the class's in time.
    "CREATE INDEX attempts_by_child ON attempts (child_id, when_ms)",
    "CREATE INDEX attempts_by_class ON attempts (class_id, when_ms)",
    "ALTER TABLE classes ENABLE ROW LEVEL SECURITY",
    "CREATE POLICY of_its_members ON classes USING (EXISTS (SELECT FROM pg_roles r"
    " WHERE r.rolname IN (classroom_role, teacher_role) AND pg_has_role(r.oid, 'MEMBER')))",
    "ALTER TABLE children ENABLE ROW LEVEL SECURITY",
    "CREATE POLICY of_its_class ON children USING (class_id IN (SELECT id FROM classes))",
    "ALTER TABLE machines ENABLE ROW LEVEL SECURITY",
    "CREATE POLICY of_its_class ON machines USING (class_id IN (SELECT id FROM classes))",
    "ALTER TABLE attempts ENABLE ROW LEVEL SECURITY",
    "CREATE POLICY of_its_class ON attempts USING (class_id IN (SELECT id FROM classes))",
    "GRANT SELECT ON plumora_schema, classes TO plumora_classroom, plumora_teacher",
    "GRANT SELECT, INSERT ON children TO plumora_classroom",
    "GRANT SELECT, INSERT, UPDATE ON machines TO plumora_classroom",
    // An attempt's id, to tell one the server has already (ON CONFLICT (id) asks it).
    "GRANT INSERT, SELECT (id) ON attempts TO plumora_classroom",
    "GRANT SELECT ON children, machines, attempts TO plumora_teacher",
    "GRANT INSERT, UPDATE (level, class_number) ON children TO plumora_teacher",
};

// What a teacher sets on the server for every machine of the class: a child's level, with the
// time it was set (a machine takes it while the child has answered nothing there since), the
// levels the class, or one child, practises (no levels: the setting given up), and the reviews
// started for a child (its kinds as one text, ServerReviews.h). Each machine takes them into
// its own file; the lesson reads only that. How far a child is through a review is the
// machine's own. The class's latest answers
// of each kind, for its grid, come by child and kind.
constexpr std::array kVersion2 = {
    "ALTER TABLE children ADD COLUMN level_set_ms bigint",
    "CREATE TABLE practice_levels ("
    " class_id integer NOT NULL REFERENCES classes (id),"
    " child_id bigint REFERENCES children (id),"
    " lowest integer,"
    " highest integer,"
    " moves_by_itself boolean,"
    " set_ms bigint NOT NULL,"
    " UNIQUE NULLS NOT DISTINCT (class_id, child_id))",
    "CREATE TABLE reviews ("
    " id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
    " class_id integer NOT NULL REFERENCES classes (id),"
    " child_id bigint NOT NULL REFERENCES children (id),"
    " from_class boolean NOT NULL,"
    " started_ms bigint NOT NULL,"
    " kinds text NOT NULL)",
    "CREATE INDEX reviews_by_child ON reviews (child_id, started_ms)",
    "ALTER TABLE reviews ENABLE ROW LEVEL SECURITY",
    "CREATE POLICY of_its_class ON reviews USING (class_id IN (SELECT id FROM classes))",
    "GRANT SELECT ON reviews TO plumora_classroom",
    "GRANT SELECT, INSERT ON reviews TO plumora_teacher",
    "CREATE INDEX attempts_by_child_and_skill ON attempts (child_id, skill, when_ms)",
    "ALTER TABLE practice_levels ENABLE ROW LEVEL SECURITY",
    "CREATE POLICY of_its_class ON practice_levels USING (class_id IN (SELECT id FROM classes))",
    "GRANT SELECT ON practice_levels TO plumora_classroom",
    "GRANT SELECT, INSERT, UPDATE, DELETE ON practice_levels TO plumora_teacher",
    "GRANT UPDATE (level_set_ms) ON children TO plumora_teacher",
};

constexpr std::array kMigrations = {
    Migration{1, kVersion1},
    Migration{2, kVersion2},
};
static_assert(kMigrations.back().version == kServerSchemaVersion);

// A privilege missing to read the version is the role's; to migrate, the owner's to use.
ServerSchemaState Failure(const QSqlQuery& query, ServerSchemaState forWantOfRights) {
    return IsMissingRights(query.lastError()) ? forWantOfRights : ServerSchemaState::Failed;
}

}  // namespace

ServerSchemaState MigrateServer(QSqlDatabase& db, QSqlError* why) {
    if (!db.transaction()) {
        if (why) {
            *why = db.lastError();
        }
        return ServerSchemaState::Failed;
    }
    QSqlQuery query(db);
    // Rolled back by the server when the connection goes; by hand on every other way out.
    const auto rollBack = [&](ServerSchemaState state) {
        if (why) {
            *why = query.lastError();
        }
        db.rollback();
        return state;
    };
    // Two machines meeting a new server: the second waits, then finds the tables made.
    query.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(:key AS bigint))"));
    query.bindValue(QStringLiteral(":key"), kRecordApplicationId);
    if (!query.exec() ||
        !query.exec(QStringLiteral("SELECT to_regclass('plumora_schema') IS NOT NULL")) ||
        !query.next()) {
        return rollBack(Failure(query, ServerSchemaState::NoRights));
    }
    int version = 0;
    if (query.value(0).toBool()) {
        if (!query.exec(QStringLiteral("SELECT max(version) FROM plumora_schema")) ||
            !query.next()) {
            return rollBack(Failure(query, ServerSchemaState::NoRights));
        }
        version = query.value(0).toInt();
    }
    if (version > kServerSchemaVersion) {
        return rollBack(ServerSchemaState::Newer);
    }
    for (const Migration& migration : kMigrations) {
        if (migration.version <= version) {
            continue;
        }
        for (const char* statement : migration.statements) {
            if (!query.exec(QString::fromUtf8(statement))) {
                return rollBack(Failure(query, ServerSchemaState::NeedsOwner));
            }
        }
        query.prepare(QStringLiteral("UPDATE plumora_schema SET version = :version"));
        query.bindValue(QStringLiteral(":version"), migration.version);
        if (!query.exec()) {
            return rollBack(Failure(query, ServerSchemaState::NeedsOwner));
        }
    }
    query.finish();
    if (!db.commit()) {
        if (why) {
            *why = db.lastError();
        }
        return ServerSchemaState::Failed;
    }
    return ServerSchemaState::Ready;
}
