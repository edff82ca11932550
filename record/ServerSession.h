#pragma once

#include "core/PracticeAttempt.h"
#include "core/ServerConnection.h"
#include "record/ServerErrors.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <variant>
#include <vector>

// The calls on a school's server, each on a connection of the calling thread. Qt's PostgreSQL
// driver is loaded by the first connection, so never while no server is set up.

// The driver's connect options for a setting in PLUMORA_SERVER's form (a libpq connection
// string or a service name, core/ServerConnection.h): empty for a blank setting, which names no
// server, or the rule the setting breaks.
std::variant<QString, ServerSettingRule> ServerConnectOptionsFor(const QString& setting);

// Adds the connection `name` with the libpq connection string `options`
// (ServerConnectOptions) and opens it: see isOpen() and lastError(). The caller removes it.
QSqlDatabase OpenServerConnection(const QString& name, const QString& options);

// What a failure to open or use the connection means to an adult.
ServerFault FaultOf(const QSqlError& error);

struct ServerClass {
    int id = 0;
    QString name;
};
// The one class whose classroom role the connection's user is a member of.
std::variant<ServerClass, ServerFault> ClassroomClassOf(QSqlDatabase& db);

// The classes whose teacher role the connection's user is a member of, by name.
std::variant<std::vector<ServerClass>, ServerFault> TeacherClassesOf(QSqlDatabase& db);

// Notes that this machine sends for `classId`, under the name it goes by on the network. No
// error (isValid() false) when it was noted.
QSqlError NoteMachine(QSqlDatabase& db, int classId, const QString& machine,
                      const QString& hostName);

struct OutgoingAttempt {
    PracticeAttempt attempt;
    // The level the sending record keeps for the attempt's child: where a child new to the
    // server starts.
    int childLevel = kFirstPracticeLevel;
};

// Sends the attempts, each with its id, in one transaction: the class's children they name
// are added unless known, and an attempt the server has already (by its id) is left as it is.
// No error when all was sent; nothing changed when any of it failed.
QSqlError SendAttempts(QSqlDatabase& db, int classId, const std::vector<OutgoingAttempt>& attempts);
