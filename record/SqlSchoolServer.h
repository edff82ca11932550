#pragma once

#include "core/SchoolServerAccess.h"

// The school's server through Qt SQL's PostgreSQL driver, for the teacher's tools: each call
// opens a connection of its own, so the driver is loaded only once the adult asks for it.
class SqlSchoolServer : public SchoolServerAccess {
public:
    std::string EnvironmentSetting() const override;
    std::string PasswordFile() const override;
    std::optional<std::string> KeepPassword(const PgPassEntry& entry) override;
    Trial TryConnection(const std::string& setting) override;
    std::variant<std::unique_ptr<PracticeRecord>, ClassNotRead> OpenTeachersClass(
        const std::string& setting) override;
};
