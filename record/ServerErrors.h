#pragma once

class QSqlError;

// What went wrong with a school's server, as an adult is told it (ServerNotices.h).
enum class ServerFault {
    // No answer: the server is off, unreachable, or the setting names no server there is.
    Unreachable,
    // The server answered and refused the user: a wrong password, or none in ~/.pgpass.
    LoginRefused,
    // The user may not do what sending needs (insert the class's attempts).
    NoRights,
    // The server's tables are older than this version's, or not made yet, and this user may
    // not make them.
    NeedsOwner,
    // A later version of the program made the server's tables.
    Newer,
    // The user is a member of no class's classroom role, or of several.
    NoClass,
    SeveralClasses,
};

// The server refused an action for want of a privilege (SQLSTATE 42501).
bool IsMissingRights(const QSqlError& error);
// The server refused the login itself. Told only by the message, which libpq gives the
// driver without a code, in English or in the server's or libpq's Japanese.
bool IsLoginRefused(const QSqlError& error);
