/*
 * Reads the PLUMORA_SERVER setting into keyword and value pairs, and writes such pairs back as a
 * connection string for the driver. ParseServerSetting undoes quotes and backslashes, so the pairs
 * hold plain values; ServerConnectOptions quotes them all again and adds the default waits. Pairs
 * must therefore not be escaped in between. The option that asks for server setup and its usage
 * text are here too.
 */
#include "core/ServerConnection.h"

#include <algorithm>
#include <cctype>

namespace {

// Short: a classroom's server answers at once or not at all, and the sender tries again.
constexpr std::pair<std::string_view, std::string_view> kShortWaits[] = {
    {"connect_timeout", "5"},
    {"tcp_user_timeout", "10000"},
    {"fallback_application_name", "plumora"},
};

// The cast matters: std::isspace is undefined for a negative char, which a byte of Japanese text
// can be.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsKeywordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

}  // namespace

bool AsksForServerSetup(const std::vector<std::string>& arguments) {
    // The option counts only as the sole argument; with anything beside it the answer is false.
    return arguments.size() == 1 && arguments.front() == kServerSetupOption;
}

std::string ServerSetupUsage() {
    return std::string("  plumora ") + kServerSetupOption +
           "\n"
           "      環境変数 PLUMORA_SERVER の学校のサーバーに、このプログラムの表を作ります\n"
           "      （古い形の表は新しい形にします）。データベースの持ち主として一度実行します。\n";
}

std::variant<std::vector<ServerKeyword>, ServerSettingRule> ParseServerSetting(
    std::string_view setting) {
    // Searched before any parsing, so a semicolon is refused even inside quotes.
    if (setting.find(';') != std::string_view::npos) {
        return ServerSettingRule::Semicolon;
    }
    std::vector<ServerKeyword> keywords;
    std::size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < setting.size() && IsSpace(setting[at])) {
            ++at;
        }
    };
    if (setting.find('=') == std::string_view::npos) {
        const std::size_t first = setting.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) {
            return keywords;
        }
        const std::size_t last = setting.find_last_not_of(" \t\r\n");
        const std::string_view name = setting.substr(first, last + 1 - first);
        if (!std::all_of(name.begin(), name.end(),
                         [](char c) { return IsKeywordChar(c) || c == '-' || c == '.'; })) {
            return ServerSettingRule::Malformed;
        }
        keywords.emplace_back("service", std::string(name));
        return keywords;
    }
    // Spaces are skipped before each test of the end, so trailing ones do not start another pair.
    while (skipSpaces(), at < setting.size()) {
        const std::size_t keyStart = at;
        while (at < setting.size() && IsKeywordChar(setting[at])) {
            ++at;
        }
        std::string keyword(setting.substr(keyStart, at - keyStart));
        skipSpaces();
        // Catches "=x", which has no keyword, and "host" at the end or before another word, which
        // has no "=".
        if (keyword.empty() || at >= setting.size() || setting[at] != '=') {
            return ServerSettingRule::Malformed;
        }
        ++at;
        // Because spaces after the "=" are skipped too, an empty value before another pair must be
        // written as ''. In "host= user=a" the host would be "user=a".
        skipSpaces();
        std::string value;
        if (at < setting.size() && setting[at] == '\'') {
            // Runs to the closing quote and steps past it; reaching the end first means the quote
            // was left open.
            for (++at;; ++at) {
                if (at >= setting.size()) {
                    return ServerSettingRule::Malformed;
                }
                if (setting[at] == '\'') {
                    ++at;
                    break;
                }
                // A backslash is dropped and the character after it taken as it is, so \' does not
                // close the value.
                if (setting[at] == '\\' && at + 1 < setting.size()) {
                    ++at;
                }
                value += setting[at];
            }
        } else {
            while (at < setting.size() && !IsSpace(setting[at])) {
                if (setting[at] == '\\' && at + 1 < setting.size()) {
                    ++at;
                }
                value += setting[at++];
            }
        }
        // Checked once the value is read, so an open quote after password= reports Malformed
        // instead.
        if (keyword == "password") {
            return ServerSettingRule::Password;
        }
        keywords.emplace_back(std::move(keyword), std::move(value));
    }
    return keywords;
}

std::string ServerConnectOptions(const std::vector<ServerKeyword>& keywords) {
    std::vector<ServerKeyword> all = keywords;
    // A default is added only if the setting lacks that keyword, so the school's own value wins.
    // connect_timeout is in seconds and tcp_user_timeout in milliseconds, so 10000 is ten seconds.
    for (const auto& [keyword, value] : kShortWaits) {
        if (std::none_of(keywords.begin(), keywords.end(),
                         [&](const ServerKeyword& k) { return k.first == keyword; })) {
            all.emplace_back(keyword, value);
        }
    }
    std::string options;
    for (const auto& [keyword, value] : all) {
        options += options.empty() ? "" : " ";
        options += keyword + "='";
        for (const char c : value) {
            // The reverse of the parsing above: the value it's is written 'it\'s'.
            if (c == '\'' || c == '\\') {
                options += '\\';
            }
            options += c;
        }
        options += '\'';
    }
    return options;
}
