#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QVariant>

#include <csignal>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

// A real PostgreSQL server of the test's own: a cluster made by initdb in a temporary folder,
// listening on a Unix socket in that folder alone (no network address), run as nobody when the
// test runs as root (the server refuses to run as root, and CI runs tests as root). It is shut
// down when the fixture goes, also after a failed check; and, as its script waits on a pipe from
// the test, when the test dies. Stop() and Start() take it away and bring it back mid-test.
//
// The administrator, kAdmin, connects without a password and owns the database kDatabase; every
// other role logs in with a password (scram-sha-256), which AddLoginRole also writes into the
// fixture's password file, the one libpq reads through PGPASSFILE (set for the whole process).
//
// Built without PostgreSQL found, every server test fails, saying what to install.
class PostgresServer {
public:
    static inline const QString kAdmin = QStringLiteral("plumora_admin");
    static inline const QString kDatabase = QStringLiteral("plumora");

    PostgresServer() {
        if (QByteArray(PLUMORA_POSTGRES_BIN).isEmpty()) {
            m_error = QStringLiteral(
                "PostgreSQL's initdb and postgres were not found when the build was configured: "
                "install postgresql (scripts/install-deps.sh) and configure again");
            return;
        }
        if (!m_folder.isValid() || !GiveToServerUser(m_folder.path())) {
            m_error = QStringLiteral("no temporary folder for the server's cluster");
            return;
        }
        QFile passFile(PassFile());
        if (!passFile.open(QIODevice::WriteOnly) ||
            !passFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
            m_error = QStringLiteral("cannot write ") + PassFile();
            return;
        }
        qputenv("PGPASSFILE", PassFile().toLocal8Bit());
        QFile hba(Path("pg_hba.conf"));
        if (!hba.open(QIODevice::WriteOnly) ||
            hba.write(QStringLiteral("local all %1 trust\nlocal all all scram-sha-256\n")
                          .arg(kAdmin)
                          .toUtf8()) < 0) {
            m_error = QStringLiteral("cannot write ") + hba.fileName();
            return;
        }
        hba.close();
        // The server's user may not reach the source tree (a clone in root's home, say): it runs
        // a copy of the script in the folder it owns.
        if (!QFile::copy(QStringLiteral(PLUMORA_POSTGRES_SCRIPT), Path(kScript))) {
            m_error = QStringLiteral("cannot copy the server's script into ") + m_folder.path();
            return;
        }
        if (!RunAsServerUser(
                QStringLiteral("initdb"),
                {QStringLiteral("-D"), Path("data"), QStringLiteral("-U"), kAdmin,
                 QStringLiteral("--auth-local=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                 QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")}) ||
            !Start()) {
            return;
        }
        const QString create = QStringLiteral("CREATE DATABASE ") + kDatabase;
        if (!Exec(create, QStringLiteral("postgres"))) {
            Stop();
        }
    }

    ~PostgresServer() { Stop(); }
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    bool IsRunning() const { return m_server != nullptr; }
    // What went wrong last, with the server's log when it had started.
    QString Error() const { return m_error; }

    // Waits until the server takes connections; true when it already did.
    bool Start() {
        if (m_server) {
            return true;
        }
        auto server = std::make_unique<QProcess>();
        server->setWorkingDirectory(m_folder.path());
        server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        StartAsServerUser(*server, Path(kScript),
                          {QStringLiteral(PLUMORA_POSTGRES_BIN), Path("data"), m_folder.path(),
                           Path("pg_hba.conf"), Path("server.log")});
        QByteArray said;
        while (!said.contains('\n') && server->waitForReadyRead(kStartMs)) {
            said += server->readAll();
        }
        if (said.trimmed() != "ready") {
            server->closeWriteChannel();
            if (!server->waitForFinished(kStartMs)) {
                KillServer();
            }
            m_error = QStringLiteral("the server did not start: ") + QString::fromUtf8(said) +
                      ServerLog();
            return false;
        }
        m_server = std::move(server);
        return true;
    }

    // A fast shutdown, as an administrator restarting the server does: every session is ended.
    bool Stop() {
        if (!m_server) {
            return true;
        }
        m_server->closeWriteChannel();
        const bool stopped = m_server->waitForFinished(kStartMs);
        if (!stopped) {
            KillServer();
            m_error = QStringLiteral("the server did not stop") + ServerLog();
        }
        m_server.reset();
        return stopped;
    }

    QString SocketFolder() const { return m_folder.path(); }
    // A libpq connection string to kDatabase as `user`.
    QString ConnectionString(const QString& user = kAdmin) const {
        return QStringLiteral("host=%1 port=5432 dbname=%2 user=%3 connect_timeout=5")
            .arg(m_folder.path(), kDatabase, user);
    }
    QString PassFile() const { return Path("pgpass"); }

    // Runs `sql` as the administrator (several statements in one string run in one
    // transaction); false with Error() set when it failed.
    bool Exec(const QString& sql, const QString& database = kDatabase) {
        return WithAdmin(database, [&](QSqlQuery& query) { return query.exec(sql); });
    }
    // The first value of `sql` run as the administrator, or an invalid value.
    QVariant Value(const QString& sql) {
        QVariant value;
        WithAdmin(kDatabase, [&](QSqlQuery& query) {
            if (!query.exec(sql) || !query.next()) {
                return false;
            }
            value = query.value(0);
            return true;
        });
        return value;
    }

    // A role that logs in with `password`, a member of each of `memberOf`; its password goes
    // into the password file.
    bool AddLoginRole(const QString& name, const QString& password,
                      const QStringList& memberOf = {}) {
        const bool made = WithAdmin(kDatabase, [&](QSqlQuery& query) {
            query.prepare(
                QStringLiteral("SELECT format('CREATE ROLE %I LOGIN PASSWORD %L', "
                               "CAST(:name AS text), CAST(:password AS text))"));
            query.bindValue(QStringLiteral(":name"), name);
            query.bindValue(QStringLiteral(":password"), password);
            if (!query.exec() || !query.next()) {
                return false;
            }
            QString statement = query.value(0).toString();
            if (!memberOf.isEmpty()) {
                statement += QStringLiteral(" IN ROLE ") + memberOf.join(QStringLiteral(", "));
            }
            return query.exec(statement);
        });
        return made && AddPassword(name, password);
    }
    // A line of the password file: `user` logs in to kDatabase with `password`.
    bool AddPassword(const QString& user, const QString& password) {
        QFile file(PassFile());
        return file.open(QIODevice::Append) &&
               file.write(
                   QStringLiteral("*:*:%1:%2:%3\n").arg(kDatabase, user, password).toUtf8()) > 0;
    }

private:
    // Longer than its script waits for the server to answer, on a loaded machine running the
    // suite in parallel.
    static constexpr int kStartMs = 90'000;
    static constexpr uid_t kNobody = 65534;
    static constexpr const char* kScript = "postgres-server.sh";

    QString Path(const char* name) const { return QDir(m_folder.path()).filePath(name); }

    QString ServerLog() const {
        QFile log(Path("server.log"));
        return log.open(QIODevice::ReadOnly)
                   ? QStringLiteral("\n--- server log ---\n") + QString::fromUtf8(log.readAll())
                   : QString();
    }

    // The last resort when its script did not stop it: the server is never left behind.
    void KillServer() {
        QFile pidFile(Path("data/postmaster.pid"));
        if (pidFile.open(QIODevice::ReadOnly)) {
            const pid_t pid = pidFile.readLine().trimmed().toInt();
            if (pid > 0) {
                kill(pid, SIGQUIT);
            }
        }
    }

    static bool GiveToServerUser(const QString& path) {
        return geteuid() != 0 || chown(path.toLocal8Bit().constData(), kNobody, kNobody) == 0;
    }

    void StartAsServerUser(QProcess& process, const QString& program, const QStringList& args) {
        if (geteuid() == 0) {
            process.start(QStringLiteral("setpriv"),
                          QStringList{QStringLiteral("--reuid=%1").arg(kNobody),
                                      QStringLiteral("--regid=%1").arg(kNobody),
                                      QStringLiteral("--clear-groups"), program} +
                              args);
        } else {
            process.start(program, args);
        }
    }

    bool RunAsServerUser(const QString& tool, const QStringList& args) {
        QProcess process;
        process.setWorkingDirectory(m_folder.path());
        process.setProcessChannelMode(QProcess::MergedChannels);
        StartAsServerUser(process, QStringLiteral(PLUMORA_POSTGRES_BIN "/") + tool, args);
        if (!process.waitForFinished(kStartMs) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            m_error = tool + QStringLiteral(" failed: ") + process.errorString() +
                      QStringLiteral("\n") + QString::fromLocal8Bit(process.readAll());
            return false;
        }
        return true;
    }

    template <typename Work>
    bool WithAdmin(const QString& database, Work work) {
        const QString name = QStringLiteral("postgres-admin-") + QUuid::createUuid().toString();
        bool done = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setConnectOptions(
                QStringLiteral("host=%1 port=5432 dbname=%2 user=%3 connect_timeout=5")
                    .arg(m_folder.path(), database, kAdmin));
            if (db.open()) {
                QSqlQuery query(db);
                done = work(query);
                if (!done) {
                    m_error = query.lastError().text();
                }
            } else {
                m_error = db.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return done;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<QProcess> m_server;
    QString m_error;
};

// Fails the test, with the reason and the server's log, unless `server` is taking connections.
#define QVERIFY_SERVER(server) QVERIFY2((server).IsRunning(), qPrintable((server).Error()))
