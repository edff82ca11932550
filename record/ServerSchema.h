#pragma once

class QSqlDatabase;
class QSqlError;

// The tables of a school's server, numbered as the record's file is: the table plumora_schema
// holds the number of the last migration run, and a connection with the rights to (the
// database's owner) runs the ones after it, in order, in one transaction.
inline constexpr int kServerSchemaVersion = 2;

enum class ServerSchemaState {
    Ready,
    // Made by a later version of the program: nothing is sent to it.
    Newer,
    // Older or missing, and this role may not change it: its owner has to connect once.
    NeedsOwner,
    // This role may not even read the tables' version.
    NoRights,
    // The connection failed on the way.
    Failed,
};

// Brings the server's tables to this version when they are older and the role may, waiting
// out another machine doing the same. `why`, when given, gets the server's error of a failure.
ServerSchemaState MigrateServer(QSqlDatabase& db, QSqlError* why = nullptr);
