/*
 * Connects the teacher's side of the program to the school's database server. A setting string
 * becomes libpq options, then an open connection whose tables MigrateServer has brought to this
 * version, and then the class the user teaches. One entry point only tries this and reports in
 * words, while the other hands the open connection on to a ServerClassRecord. Both give each
 * connection a fresh name and must drop every handle to it before removing it. The password file
 * is handled apart from connections, by reading it whole, merging one entry and replacing it.
 */
#include "record/SqlSchoolServer.h"

#include "platform/ReplacingFile.h"
#include "record/ReadWholeFile.h"
#include "record/ServerClassRecord.h"
#include "record/ServerNotices.h"
#include "record/ServerSchema.h"
#include "record/ServerSession.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QUuid>

namespace {

// Far larger than any password file a person keeps.
constexpr qint64 kLargestPassFile = 1024 * 1024;

// Qt keeps connections in a registry by name, and adding a name again replaces the earlier
// connection. The UUID keeps a new trial from cutting off a record that is still open.
QString NewConnectionName() {
    return QStringLiteral("plumora-teacher-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// An open connection of the setting's user with the tables at this version, under `name`;
// or what failed, for the adult. The connection is left for the caller to remove either way.
std::variant<QSqlDatabase, std::string> Connect(const QString& name, const std::string& setting) {
    const std::variant<QString, ServerSettingRule> options =
        ServerConnectOptionsFor(QString::fromStdString(setting));
    if (const ServerSettingRule* rule = std::get_if<ServerSettingRule>(&options)) {
        return ServerSettingRuleText(*rule).toStdString() + "。";
    }
    QSqlDatabase db = OpenServerConnection(name, std::get<QString>(options));
    if (!db.isOpen()) {
        return ServerFaultNotice(FaultOf(db.lastError()), db.lastError().databaseText())
            .toStdString();
    }
    QSqlError why;
    switch (MigrateServer(db, &why)) {
        case ServerSchemaState::Ready:
            return db;
        case ServerSchemaState::Newer:
            return ServerFaultNotice(ServerFault::Newer, {}).toStdString();
        case ServerSchemaState::NeedsOwner:
            return ServerFaultNotice(ServerFault::NeedsOwner, {}).toStdString();
        case ServerSchemaState::NoRights:
            return ServerFaultNotice(ServerFault::NoRights, {}).toStdString();
        case ServerSchemaState::Failed:
            // Failed shares the last return, where the notice is built from the error
            // MigrateServer left in `why`.
            break;
    }
    return ServerFaultNotice(FaultOf(why), why.databaseText()).toStdString();
}

// The first of the classes the user teaches, by name.
std::optional<ServerClass> TaughtClass(QSqlDatabase& db, std::string& why) {
    const auto taught = TeacherClassesOf(db);
    if (const ServerFault* fault = std::get_if<ServerFault>(&taught)) {
        why = ServerFaultNotice(*fault, db.lastError().databaseText()).toStdString();
        return std::nullopt;
    }
    const auto& classes = std::get<std::vector<ServerClass>>(taught);
    // No class is not a failure: `why` stays untouched, and callers tell the two empty results
    // apart by whether it is empty.
    if (classes.empty()) {
        return std::nullopt;
    }
    return classes.front();
}

}  // namespace

std::string SqlSchoolServer::EnvironmentSetting() const {
    return qEnvironmentVariable("PLUMORA_SERVER").toStdString();
}

std::string SqlSchoolServer::PasswordFile() const {
    const QString named = qEnvironmentVariable("PGPASSFILE");
    return (named.isEmpty() ? QDir::home().filePath(QStringLiteral(".pgpass")) : named)
        .toStdString();
}

// libpq reads the file only while no one but its owner may: it is written so whatever it was.
std::optional<std::string> SqlSchoolServer::KeepPassword(const PgPassEntry& entry) {
    const std::string path = PasswordFile();
    std::string content;
    // A missing file is no error: the content stays empty and the new file holds just this entry.
    if (QFileInfo::exists(QString::fromStdString(path))) {
        const std::variant<QByteArray, QString> read = ReadWholeFile(path, kLargestPassFile);
        if (const QString* reason = std::get_if<QString>(&read)) {
            return PassFileUnreadableNotice(ShownPath(path), *reason).toStdString();
        }
        const QByteArray& bytes = std::get<QByteArray>(read);
        // Refused before anything is written, so the other entries in an oversized file stay as
        // they are. Exactly 1,048,576 bytes still passes.
        if (bytes.size() > kLargestPassFile) {
            return PassFileUnreadableNotice(ShownPath(path), QString()).toStdString();
        }
        content = bytes.toStdString();
    }
    const std::string text = WithPgPassEntry(content, entry);
    ReplacingFile file(path, ReplacingFile::Readers::OwnerOnly);
    // The order matters: Commit is reached only once every byte was taken, so a short write never
    // replaces the old file with part of the text.
    if (!file.Begin() ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.Commit()) {
        return PassFileNotWrittenNotice(ShownPath(path), QString::fromStdString(file.Error()))
            .toStdString();
    }
    return std::nullopt;
}

// More than a login test: Connect also runs MigrateServer, so a trial can fail on the tables or on
// missing rights.
SchoolServerAccess::Trial SqlSchoolServer::TryConnection(const std::string& setting) {
    const QString name = NewConnectionName();
    Trial trial;
    {
        // The inner block ends the life of this handle before removeDatabase, which Qt requires to
        // find no handle still in use.
        std::variant<QSqlDatabase, std::string> connected = Connect(name, setting);
        if (std::string* failed = std::get_if<std::string>(&connected)) {
            trial.message = *failed;
        } else {
            QSqlDatabase& db = std::get<QSqlDatabase>(connected);
            std::string why;
            // Teaching is asked first, so a user who both teaches and serves a classroom is
            // reported as a teacher.
            if (const std::optional<ServerClass> taught = TaughtClass(db, why)) {
                trial = {true, ServerReachedAsTeacherNotice(taught->name).toStdString()};
            } else if (!why.empty()) {
                trial.message = why;
            } else {
                const auto machines = ClassroomClassOf(db);
                if (const ServerClass* of = std::get_if<ServerClass>(&machines)) {
                    trial = {true, ServerReachedAsClassroomNotice(of->name).toStdString()};
                } else {
                    trial.message =
                        ServerFaultNotice(std::get<ServerFault>(machines), db.userName())
                            .toStdString();
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return trial;
}

std::variant<std::unique_ptr<PracticeRecord>, SchoolServerAccess::ClassNotRead>
SqlSchoolServer::OpenTeachersClass(const std::string& setting) {
    const QString name = NewConnectionName();
    ClassNotRead notRead;
    // An alias into the result, so what TaughtClass writes is already in `notRead`.
    std::string& why = notRead.why;
    {
        std::variant<QSqlDatabase, std::string> connected = Connect(name, setting);
        if (QSqlDatabase* db = std::get_if<QSqlDatabase>(&connected)) {
            if (const std::optional<ServerClass> taught = TaughtClass(*db, why)) {
                // Returns past close and removeDatabase on purpose: the record works on the
                // connection by its name, which must stay registered and open.
                return std::make_unique<ServerClassRecord>(name, taught->id);
            }
            // Set only when the query worked and found no class; a failed query keeps its own
            // message and leaves `notATeacher` alone.
            if (why.empty()) {
                notRead.notATeacher = true;
                why = ServerNotATeacherNotice().toStdString();
            }
            db->close();
        } else {
            why = std::get<std::string>(connected);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return notRead;
}
