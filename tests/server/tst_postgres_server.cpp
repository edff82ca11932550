// The tests' own PostgreSQL server: what every server test stands on, so that a fault of the
// fixture shows here rather than as a fault of the program.

#include "support/PostgresServer.h"

#include <QFileInfo>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <unistd.h>

namespace {

// Opens a connection of its own as `user`, which libpq authenticates from the password file.
QSqlError Connect(const PostgresServer& server, const QString& user) {
    const QString name = QStringLiteral("probe-") + user;
    QSqlError error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setConnectOptions(server.ConnectionString(user));
        if (!db.open()) {
            error = db.lastError();
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("SELECT 1"))) {
                error = query.lastError();
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

}  // namespace

class TestPostgresServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The server listens on its socket alone, runs as an unprivileged user, and lets a role in
    // by its password alone.
    void runsPrivatelyAndChecksPasswords() {
        PostgresServer server;
        QVERIFY_SERVER(server);
        QCOMPARE(server.Value(QStringLiteral("SHOW listen_addresses")).toString(), QString());
        QCOMPARE(server.Value(QStringLiteral("SHOW unix_socket_directories")).toString(),
                 server.SocketFolder());
        if (geteuid() == 0) {
            QCOMPARE(QFileInfo(server.SocketFolder() + QStringLiteral("/data")).ownerId(), 65534u);
        }
        QVERIFY2(server.AddLoginRole(QStringLiteral("class3"), QStringLiteral("とけい-3")),
                 qPrintable(server.Error()));
        const QSqlError allowed = Connect(server, QStringLiteral("class3"));
        QVERIFY2(!allowed.isValid(), qPrintable(allowed.text()));

        QVERIFY(server.AddLoginRole(QStringLiteral("class4"), QStringLiteral("right")));
        QVERIFY(server.Exec(QStringLiteral("ALTER ROLE class4 PASSWORD 'changed'")));
        const QSqlError refused = Connect(server, QStringLiteral("class4"));
        QVERIFY(refused.isValid());
        QVERIFY2(refused.text().contains(QStringLiteral("password authentication failed")),
                 qPrintable(refused.text()));
    }

    // Stopped, nothing connects; started again, what it kept is there.
    void stopsAndStartsAgain() {
        PostgresServer server;
        QVERIFY_SERVER(server);
        QVERIFY(
            server.Exec(QStringLiteral("CREATE TABLE kept (n integer); "
                                       "INSERT INTO kept VALUES (42)")));
        QVERIFY(server.Stop());
        QVERIFY(!server.IsRunning());
        QVERIFY(Connect(server, PostgresServer::kAdmin).isValid());
        QVERIFY2(server.Start(), qPrintable(server.Error()));
        QCOMPARE(server.Value(QStringLiteral("SELECT n FROM kept")).toInt(), 42);
    }
};

QTEST_GUILESS_MAIN(TestPostgresServer)
#include "tst_postgres_server.moc"
