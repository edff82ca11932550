/*
 * Converts between the set-up box's fields, the connection setting and the password file's entry.
 * ServerSettingOfForm checks the fields and builds the setting, and ServerFormOfSetting fills the
 * fields again from parsed pairs. PgPassEntryOfForm makes the entry but hardly checks the fields,
 * so ServerSettingOfForm should have accepted the form first. The password never enters the
 * setting.
 */
#include "core/ServerForm.h"

#include <algorithm>

namespace {

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

bool IsPort(const std::string& port) {
    // The length and digit tests come before std::stoi, which would throw on other text or on a
    // number too large for int. "70000" passes both and fails the range.
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const int number = std::stoi(port);
    return number >= 1 && number <= 65535;
}

// As libpq reads a value: in single quotes, a quote and a backslash escaped.
void Append(std::string& setting, const char* keyword, const std::string& value) {
    // An empty field leaves its keyword out, so libpq falls back on its own default, as for an
    // empty port.
    if (value.empty()) {
        return;
    }
    setting += setting.empty() ? "" : " ";
    setting += keyword;
    setting += "='";
    for (const char c : value) {
        if (c == '\'' || c == '\\') {
            setting += '\\';
        }
        setting += c;
    }
    setting += '\'';
}

}  // namespace

std::variant<std::string, ServerFormRule> ServerSettingOfForm(const ServerForm& form) {
    // All five fields are checked, whichever way the server is named: a line break in an unused
    // host also refuses a service form.
    for (const std::string* field :
         {&form.service, &form.host, &form.port, &form.database, &form.user}) {
        if (HasLineBreak(*field)) {
            return ServerFormRule::LineBreak;
        }
    }
    std::string setting;
    // With a service, the host, port and database fields are ignored, and the user may be empty.
    if (form.byService) {
        if (form.service.empty()) {
            return ServerFormRule::NoService;
        }
        Append(setting, "service", form.service);
        Append(setting, "user", form.user);
        return setting;
    }
    // The checks stop at the first broken rule, so the order here decides which message the
    // teacher sees when several fields are missing.
    if (form.host.empty()) {
        return ServerFormRule::NoHost;
    }
    if (!form.port.empty() && !IsPort(form.port)) {
        return ServerFormRule::PortNotANumber;
    }
    if (form.database.empty()) {
        return ServerFormRule::NoDatabase;
    }
    if (form.user.empty()) {
        return ServerFormRule::NoUser;
    }
    Append(setting, "host", form.host);
    Append(setting, "port", form.port);
    Append(setting, "dbname", form.database);
    Append(setting, "user", form.user);
    return setting;
}

ServerForm ServerFormOfSetting(const std::vector<ServerKeyword>& keywords) {
    ServerForm form;
    // If a keyword comes twice, the later value stays. A service switches the form to byService
    // even beside a host. hostaddr shares the host field and is written back as host; keywords
    // without a field are not carried over.
    for (const auto& [keyword, value] : keywords) {
        if (keyword == "service") {
            form.byService = true;
            form.service = value;
        } else if (keyword == "host" || keyword == "hostaddr") {
            form.host = value;
        } else if (keyword == "port") {
            form.port = value;
        } else if (keyword == "dbname") {
            form.database = value;
        } else if (keyword == "user") {
            form.user = value;
        }
    }
    return form;
}

std::optional<PgPassEntry> PgPassEntryOfForm(const ServerForm& form, const std::string& password) {
    if (form.byService) {
        if (form.user.empty()) {
            return std::nullopt;
        }
        // In the password file "*" matches anything, so only the user decides whether this line
        // applies.
        return PgPassEntry{"*", "*", "*", form.user, password};
    }
    // The port is written out as PostgreSQL's default when the field is empty, although the
    // setting then leaves it out.
    return PgPassEntry{form.host, form.port.empty() ? "5432" : form.port, form.database, form.user,
                       password};
}

std::string ServerFormRuleText(ServerFormRule rule) {
    switch (rule) {
        case ServerFormRule::NoService:
            return "サービス名を入力してください。";
        case ServerFormRule::NoHost:
            return "サーバーの名前（ホスト）を入力してください。";
        case ServerFormRule::NoDatabase:
            return "データベースの名前を入力してください。";
        case ServerFormRule::NoUser:
            return "利用者名を入力してください。";
        case ServerFormRule::PortNotANumber:
            return "ポートは 1 から 65535 までの数字で入力してください（空けておくと 5432 です）。";
        case ServerFormRule::LineBreak:
            return "改行は入力できません。";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

std::string ServerSettingInForce(const std::string& environment, const std::string& kept) {
    // An empty environment value counts as not set. The two are never merged: a set one replaces
    // the kept setting whole, and neither is parsed here.
    return environment.empty() ? kept : environment;
}
