#pragma once

#include "core/PgPassFile.h"
#include "core/ServerConnection.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The school's server as the set-up box asks for it, the way the database's own tools name
// one: a service of pg_service.conf, or its host, port, database and user.
struct ServerForm {
    bool byService = false;
    std::string service;
    std::string host;
    std::string port;
    std::string database;
    // With a service too, where the service names none.
    std::string user;

    friend bool operator==(const ServerForm&, const ServerForm&) = default;
};

// Why the box's fields name no server.
enum class ServerFormRule {
    NoService,
    NoHost,
    NoDatabase,
    NoUser,
    PortNotANumber,
    // A character the connection string or ~/.pgpass cannot carry: a line break.
    LineBreak,
};

// The setting the fields make, as PLUMORA_SERVER takes it (libpq's keyword=value pairs, never
// a password), or the rule they break.
std::variant<std::string, ServerFormRule> ServerSettingOfForm(const ServerForm& form);
// The fields of a kept setting, for the box to show again.
ServerForm ServerFormOfSetting(const std::vector<ServerKeyword>& keywords);
// The password file's line the fields and `password` make: the host, port (5432 unless given),
// database and user; for a service, which names its host itself, the user's on every server.
// Nothing for a service without a user.
std::optional<PgPassEntry> PgPassEntryOfForm(const ServerForm& form, const std::string& password);
// The teacher's words for the rule.
std::string ServerFormRuleText(ServerFormRule rule);

// Where the program keeps its own setting, as it keeps the last child's name: the desktop's
// preferences, without any password.
inline constexpr const char* kServerSection = "Server";
inline constexpr const char* kServerSettingEntry = "Connection";

// PLUMORA_SERVER, when it is set, takes the place of the setting kept in the preferences.
std::string ServerSettingInForce(const std::string& environment, const std::string& kept);
