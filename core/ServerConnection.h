#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A school's server named the way PostgreSQL's own tools name one (libpq's connection
// string), as PLUMORA_SERVER gives it: "keyword=value" pairs separated by spaces, a value with
// spaces in single quotes (\' and \\ inside them), or one bare word, the name of a service of
// pg_service.conf. "service=plumora", "host=/run/postgresql dbname=plumora user=class3".

using ServerKeyword = std::pair<std::string, std::string>;

// `plumora --server-setup`: makes the program's tables on the server PLUMORA_SERVER names, or
// brings them up to this version, for the database's owner to run once; no window.
inline constexpr const char* kServerSetupOption = "--server-setup";
bool AsksForServerSetup(const std::vector<std::string>& arguments);
// The usage's lines for it.
std::string ServerSetupUsage();

// Why a setting cannot name a server.
enum class ServerSettingRule {
    // Not keyword=value pairs: a URI, a quote left open, a pair without its "=".
    Malformed,
    // A password is kept where libpq keeps it (~/.pgpass), never in a setting.
    Password,
    // A ";", which the toolkit's driver takes for a separator of its own.
    Semicolon,
};

// The pairs in their order; a bare word is {"service", word}. Nothing for a blank setting.
std::variant<std::vector<ServerKeyword>, ServerSettingRule> ParseServerSetting(
    std::string_view setting);

// A connection string for the driver: the pairs with every value quoted, and the program's
// short waits where the setting gives none of its own (seconds to connect; how long an
// unanswered network write may hang before the connection counts as lost).
std::string ServerConnectOptions(const std::vector<ServerKeyword>& keywords);
