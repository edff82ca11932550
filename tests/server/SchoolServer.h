#pragma once

#include "record/ServerSchema.h"
#include "record/ServerSession.h"
#include "record/SqlPracticeRecord.h"
#include "support/PostgresServer.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTest>
#include <QUuid>
#include <QVariant>

// A school's server set up as README tells its administrator: the two group roles, the
// program's tables made by the database's owner, and the class 3年1組 whose machines log in as
// members of class3_machines and whose teachers as members of class3_teachers.
struct SchoolServer {
    static inline const QString kClassroomUser = QStringLiteral("class3");
    static inline const QString kClassroomPassword = QStringLiteral("とけい-3-1");

    PostgresServer server;

    // Fails the test unless the school is set up.
    bool SetUp() {
        return server.IsRunning() &&
               server.Exec(QStringLiteral(
                   "CREATE ROLE plumora_classroom NOLOGIN; CREATE ROLE plumora_teacher NOLOGIN; "
                   "CREATE ROLE class3_machines NOLOGIN; CREATE ROLE class3_teachers NOLOGIN")) &&
               MigrateAsOwner() == ServerSchemaState::Ready &&
               server.Exec(
                   QStringLiteral("INSERT INTO classes (name, classroom_role, teacher_role) "
                                  "VALUES ('3年1組', 'class3_machines', 'class3_teachers')")) &&
               server.AddLoginRole(
                   kClassroomUser, kClassroomPassword,
                   {QStringLiteral("plumora_classroom"), QStringLiteral("class3_machines")});
    }

    ServerSchemaState MigrateAsOwner() { return Migrate(server); }

    // The program's tables made by the database's owner.
    static ServerSchemaState Migrate(PostgresServer& server) {
        const QString name = QStringLiteral("owner-") + QUuid::createUuid().toString();
        ServerSchemaState state = ServerSchemaState::Failed;
        {
            QSqlDatabase db = OpenServerConnection(name, server.ConnectionString());
            state = MigrateServer(db);
        }
        QSqlDatabase::removeDatabase(name);
        return state;
    }

    // PLUMORA_SERVER for a classroom machine of the class.
    QString ClassroomSetting(const QString& user = kClassroomUser) const {
        return server.ConnectionString(user);
    }

    int Attempts() { return server.Value(QStringLiteral("SELECT count(*) FROM attempts")).toInt(); }
    int DistinctAttempts() {
        return server.Value(QStringLiteral("SELECT count(DISTINCT id) FROM attempts")).toInt();
    }
};

// What the record's file still has to send, read through a connection of the test's own.
inline int Unsent(const QString& folder) {
    const QString name = QStringLiteral("unsent-") + QUuid::createUuid().toString();
    int unsent = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QDir(folder).filePath(SqlPracticeRecord::kFileName));
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("SELECT count(*) FROM outbox")) &&
            query.next()) {
            unsent = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return unsent;
}

// Long enough for the sender's slowest try again, twice, on a loaded machine.
inline constexpr int kDeliveryMs = 30'000;

#define QVERIFY_SCHOOL(school) QVERIFY2((school).SetUp(), qPrintable((school).server.Error()))
