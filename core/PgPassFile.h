#pragma once

#include <string>
#include <string_view>

// A line of libpq's password file (~/.pgpass): the password for one host, port, database and
// user, any of which may be "*" for every one.
struct PgPassEntry {
    std::string host;
    std::string port;
    std::string database;
    std::string user;
    std::string password;
};

// "host:port:database:user:password", a ':' or '\' in a field escaped as libpq reads it.
std::string PgPassLine(const PgPassEntry& entry);

// `content` with the entry's line in place of the one for the same host, port, database and
// user, or after the last line when there is none; every other line, comments and line ends
// included, byte for byte as it was.
std::string WithPgPassEntry(std::string_view content, const PgPassEntry& entry);
