/*
 * Talks to a school's PostgreSQL server: opens a connection, finds the classes its user belongs
 * to, notes the machine and sends answers. Nothing is kept between calls; each works on the
 * connection it is given, and the class id a lookup returns is what the writing calls take.
 * Failures come back as values, a ServerFault from the lookups and the plain QSqlError from the
 * writes, which FaultOf can turn into a fault.
 */
#include "record/ServerSession.h"

#include "core/RecordKeys.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <unordered_set>

namespace {

const QString kDriver = QStringLiteral("QPSQL");

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// An empty string is a valid result here, not a failure, so a caller has to test for it before
// connecting: libpq given no options falls back on its own defaults.
std::variant<QString, ServerSettingRule> ServerConnectOptionsFor(const QString& setting) {
    const auto parsed = ParseServerSetting(setting.toStdString());
    if (const ServerSettingRule* rule = std::get_if<ServerSettingRule>(&parsed)) {
        return *rule;
    }
    const auto& keywords = std::get<std::vector<ServerKeyword>>(parsed);
    return keywords.empty() ? QString() : QString::fromStdString(ServerConnectOptions(keywords));
}

QSqlDatabase OpenServerConnection(const QString& name, const QString& options) {
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
    // The options take effect when the connection opens, so they are set first.
    db.setConnectOptions(options);
    db.open();
    return db;
}

ServerFault FaultOf(const QSqlError& error) {
    if (IsMissingRights(error)) {
        return ServerFault::NoRights;
    }
    if (IsLoginRefused(error)) {
        return ServerFault::LoginRefused;
    }
    // Whatever neither test recognises counts as Unreachable, a query that failed for some other
    // reason as much as a lost connection.
    return ServerFault::Unreachable;
}

std::variant<ServerClass, ServerFault> ClassroomClassOf(QSqlDatabase& db) {
    QSqlQuery query(db);
    // Two rows are enough to tell one class from several, hence LIMIT 2. A class whose role does
    // not exist on the server drops out in the join with pg_roles.
    if (!query.exec(QStringLiteral(
            "SELECT c.id, c.name FROM classes c JOIN pg_roles r ON r.rolname = c.classroom_role "
            "WHERE pg_has_role(r.oid, 'MEMBER') ORDER BY c.id LIMIT 2"))) {
        return FaultOf(query.lastError());
    }
    if (!query.next()) {
        return ServerFault::NoClass;
    }
    // Copied before the second next(), which moves the query off this row.
    ServerClass found{query.value(0).toInt(), query.value(1).toString()};
    if (query.next()) {
        return ServerFault::SeveralClasses;
    }
    return found;
}

std::variant<std::vector<ServerClass>, ServerFault> TeacherClassesOf(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral(
            "SELECT c.id, c.name FROM classes c JOIN pg_roles r ON r.rolname = c.teacher_role "
            "WHERE pg_has_role(r.oid, 'MEMBER') ORDER BY c.name"))) {
        return FaultOf(query.lastError());
    }
    // A user who teaches nothing gets an empty list, not a fault, so the caller has to look at its
    // size.
    std::vector<ServerClass> classes;
    while (query.next()) {
        classes.push_back({query.value(0).toInt(), query.value(1).toString()});
    }
    return classes;
}

QSqlError NoteMachine(QSqlDatabase& db, int classId, const QString& machine,
                      const QString& hostName) {
    QSqlQuery query(db);
    // The column's default fills last_seen for a new row only, so the update sets it by hand.
    query.prepare(
        QStringLiteral("INSERT INTO machines (id, class_id, host_name) VALUES (:id, :class, :host) "
                       "ON CONFLICT (id) DO UPDATE SET class_id = excluded.class_id, "
                       "host_name = excluded.host_name, last_seen = now()"));
    query.bindValue(QStringLiteral(":id"), machine);
    query.bindValue(QStringLiteral(":class"), classId);
    query.bindValue(QStringLiteral(":host"), hostName);
    return query.exec() ? QSqlError() : query.lastError();
}

QSqlError SendAttempts(QSqlDatabase& db, int classId,
                       const std::vector<OutgoingAttempt>& attempts) {
    if (!db.transaction()) {
        return db.lastError();
    }
    QSqlQuery child(db);
    QSqlQuery attempt(db);
    // A child has to be inserted before its first attempt, which looks up child_id by class and
    // name. The child's insert could not hand the id over itself: with DO NOTHING, a child already
    // there returns no row.
    bool ok =
        child.prepare(QStringLiteral(
            "INSERT INTO children (class_id, name, level) VALUES (:class, :name, :level) "
            "ON CONFLICT (class_id, name) DO NOTHING")) &&
        attempt.prepare(QStringLiteral(
            "INSERT INTO attempts (id, class_id, child_id, machine, when_ms, level, skill, "
            "start_hour, start_minute, end_hour, end_minute, elapsed_hours, elapsed_minutes, "
            "answer_hour, answer_minute, verdict, seconds) VALUES (CAST(:id AS uuid), :class, "
            "(SELECT id FROM children WHERE class_id = :class AND name = :child), :machine, "
            ":when_ms, :level, :skill, :start_hour, :start_minute, :end_hour, :end_minute, "
            ":elapsed_hours, :elapsed_minutes, :answer_hour, :answer_minute, :verdict, "
            ":seconds) ON CONFLICT (id) DO NOTHING"));
    // A class's answers come from a few children at a time: each is added once a batch.
    std::unordered_set<std::string> added;
    for (const auto& [a, childLevel] : attempts) {
        if (!ok) {
            break;
        }
        // True only for a name new to this batch: 30 answers from 2 children run 2 child inserts
        // and 30 attempt inserts. The childLevel of a child's later attempts is therefore not
        // looked at, and a child the server knows keeps its level there.
        if (added.insert(a.child).second) {
            child.bindValue(QStringLiteral(":class"), classId);
            child.bindValue(QStringLiteral(":name"), FromUtf8(a.child));
            child.bindValue(QStringLiteral(":level"), childLevel);
            ok = child.exec();
        }
        attempt.bindValue(QStringLiteral(":id"), FromUtf8(a.id));
        // The statement names :class twice, for the row and for the child's lookup; one bind fills
        // both.
        attempt.bindValue(QStringLiteral(":class"), classId);
        attempt.bindValue(QStringLiteral(":child"), FromUtf8(a.child));
        attempt.bindValue(QStringLiteral(":machine"), FromUtf8(a.machine));
        attempt.bindValue(QStringLiteral(":when_ms"), static_cast<qint64>(a.whenMs));
        attempt.bindValue(QStringLiteral(":level"), a.level);
        attempt.bindValue(QStringLiteral(":skill"), FromUtf8(SkillKey(a.skill)));
        attempt.bindValue(QStringLiteral(":start_hour"), a.times.startHour);
        attempt.bindValue(QStringLiteral(":start_minute"), a.times.startMinute);
        attempt.bindValue(QStringLiteral(":end_hour"), a.times.endHour);
        attempt.bindValue(QStringLiteral(":end_minute"), a.times.endMinute);
        attempt.bindValue(QStringLiteral(":elapsed_hours"), a.times.elapsedHours);
        attempt.bindValue(QStringLiteral(":elapsed_minutes"), a.times.elapsedMinutes);
        attempt.bindValue(QStringLiteral(":answer_hour"), a.answer.hour);
        attempt.bindValue(QStringLiteral(":answer_minute"), a.answer.minute);
        attempt.bindValue(QStringLiteral(":verdict"), FromUtf8(VerdictKey(a.verdict)));
        attempt.bindValue(QStringLiteral(":seconds"), a.seconds);
        // Not tried after a failed child insert: PostgreSQL refuses further statements in a
        // transaction that has had an error.
        ok = ok && attempt.exec();
    }
    if (!ok) {
        // The first failure ends the loop, so at most one of the two queries holds an error.
        const QSqlError error =
            child.lastError().isValid() ? child.lastError() : attempt.lastError();
        db.rollback();
        return error;
    }
    // After a failed commit the caller can send the same batch again: attempts that did arrive are
    // recognised by their ids and not doubled.
    return db.commit() ? QSqlError() : db.lastError();
}
