/*
 * Creates or updates the school server's tables from the command line. RunServerSetup keeps the
 * program name for messages and hands SetUpServer to the platform layer; that reads the connection
 * setting, opens a named connection and lets SetUpTables migrate it. Each outcome becomes one
 * message and one exit status.
 */
#include "app/ServerSetupCommand.h"

#include "core/ServerConnection.h"
#include "core/WorksheetCommandLine.h"
#include "platform/WinMain.h"
#include "record/ServerNotices.h"
#include "record/ServerSchema.h"
#include "record/ServerSession.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <cstdio>
#include <string>
#include <variant>

namespace {

std::string g_programName;

void SayError(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", g_programName.c_str(), message.toStdString().c_str());
}

// simplified() turns line breaks and runs of spaces into single spaces, so a database message of
// several lines still fits on the command's one line.
QString Detail(const QSqlError& error) {
    return QStringLiteral("（%1）").arg(error.databaseText().simplified());
}

int SetUpTables(QSqlDatabase& server) {
    // A failed connection shows only here, through isOpen(); lastError() on the same handle gives
    // the reason.
    if (!server.isOpen()) {
        SayError(QStringLiteral("学校のサーバーにつながりませんでした") +
                 Detail(server.lastError()) + QStringLiteral("。"));
        return kExitNotWritten;
    }
    QSqlError why;
    switch (MigrateServer(server, &why)) {
        case ServerSchemaState::Ready:
            std::printf("%s\n",
                        QStringLiteral("学校のサーバーの表は、この版の形（版 %1）になっています。")
                            .arg(kServerSchemaVersion)
                            .toStdString()
                            .c_str());
            return kExitWritten;
        case ServerSchemaState::Newer:
            SayError(
                QStringLiteral("学校のサーバーの表は、このプログラムより新しい版が作った"
                               "ものです。何も変えていません。"));
            return kExitBadOption;
        case ServerSchemaState::NeedsOwner:
        case ServerSchemaState::NoRights:
            SayError(QStringLiteral("この利用者には表を作る権限がありません。データベースの"
                                    "持ち主としてつないでください") +
                     Detail(why) + QStringLiteral("。何も変えていません。"));
            return kExitNotWritten;
        // Leaves the switch for the general failure message below, which includes the reason
        // MigrateServer stored in `why`.
        case ServerSchemaState::Failed:
            break;
    }
    SayError(QStringLiteral("学校のサーバーに表を作れませんでした") + Detail(why) +
             QStringLiteral("。何も変えていません。"));
    return kExitNotWritten;
}

int SetUpServer() {
    const std::variant<QString, ServerSettingRule> options =
        ServerConnectOptionsFor(qEnvironmentVariable("PLUMORA_SERVER"));
    if (const ServerSettingRule* rule = std::get_if<ServerSettingRule>(&options)) {
        SayError(QStringLiteral("環境変数 PLUMORA_SERVER の指定が読めません（") +
                 ServerSettingRuleText(*rule) + QStringLiteral("）。"));
        return kExitBadOption;
    }
    // The setting broke no rule but names no server. Stopping here matters because libpq given an
    // empty connection string falls back on its own defaults, and the tables could be made on a
    // server nobody named.
    if (std::get<QString>(options).isEmpty()) {
        SayError(
            QStringLiteral("環境変数 PLUMORA_SERVER に、学校のサーバーを libpq の接続文字列"
                           "かサービス名で指定してください。"));
        return kExitBadOption;
    }
    const QString name = QStringLiteral("plumora-server-setup");
    int status = kExitNotWritten;
    {
        QSqlDatabase server = OpenServerConnection(name, std::get<QString>(options));
        status = SetUpTables(server);
    }
    // Qt wants no QSqlDatabase handle on a connection to be alive when it is removed. The inner
    // block destroys `server` first, and `status` is declared outside it so that the result
    // survives.
    QSqlDatabase::removeDatabase(name);
    return status;
}

}  // namespace

int RunServerSetup(int argc, char** argv) {
    g_programName = argc > 0 && argv[0] ? argv[0] : "plumora";
    return AfxRunWithoutWindow(argc, argv, &SetUpServer);
}
