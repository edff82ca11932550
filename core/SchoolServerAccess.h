#pragma once

#include "core/PgPassFile.h"
#include "core/PracticeRecord.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

// The school's server as the teacher's tools reach it, through the record's library: the
// tools set it up and read the class from it without the database's driver of their own.
class SchoolServerAccess {
public:
    virtual ~SchoolServerAccess() = default;

    // PLUMORA_SERVER as this program was started with it; empty when it is not set.
    virtual std::string EnvironmentSetting() const = 0;
    // The password file libpq reads: the one PGPASSFILE names, else ~/.pgpass.
    virtual std::string PasswordFile() const = 0;
    // Puts the entry's line into the password file (mode 0600), every other line kept; a file
    // that cannot be read is left as it is. Nothing, or what went wrong for the adult.
    virtual std::optional<std::string> KeepPassword(const PgPassEntry& entry) = 0;

    struct Trial {
        bool reached = false;
        // What the server let the program do, or what failed, for the adult.
        std::string message;
    };
    // Connects once with `setting` (PLUMORA_SERVER's form) and says what came of it.
    virtual Trial TryConnection(const std::string& setting) = 0;

    struct ClassNotRead {
        // The server answered, and the user teaches no class there.
        bool notATeacher = false;
        // Why, for the adult.
        std::string why;
    };
    // The class of the teacher whose user `setting` names, read from the server, for the
    // teacher's page; or why it cannot be.
    virtual std::variant<std::unique_ptr<PracticeRecord>, ClassNotRead> OpenTeachersClass(
        const std::string& setting) = 0;
};
