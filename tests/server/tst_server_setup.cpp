// `plumora --server-setup` through the real program, on the tests' own server: the owner
// makes the tables once and again without harm; anyone else, or a setting that names no
// server, changes nothing and says why.

#include "SchoolServer.h"

#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

// Built from the schema version constant, so the expected text follows when the version is raised.
const QString kThisVersion = QStringLiteral("版 %1").arg(kServerSchemaVersion);

}  // namespace

// Every row starts a server of its own, so no row finds tables another one made. The program runs
// as a separate process and is judged by its exit code, its output and the version left in the
// database.
class TestServerSetup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // In these rows the exit code is 0 when the tables are in place, 1 when the server cannot be
    // reached or denies the right, and 2 when the setting or the newer tables are turned down. A
    // version of 0 means none could be read afterwards.
    void makesTheTablesOnlyForTheOwner_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("version");
        // "owner" and "classroom" stand for the server's connection strings of those users.
        QTest::newRow("owner on an empty database")
            << "owner"
            << "" << 0 << kThisVersion << kServerSchemaVersion;
        QTest::newRow("owner again") << "owner"
                                     << "setup" << 0 << kThisVersion << kServerSchemaVersion;
        QTest::newRow("classroom role") << "classroom"
                                        << "" << 1 << "権限がありません" << 0;
        // The 99 must survive the run: tables newer than the program are not taken back to its own
        // version.
        QTest::newRow("newer tables") << "owner"
                                      << "newer" << 2 << "新しい版" << 99;
        QTest::newRow("password in the setting") << "host=/nowhere password=secret"
                                                 << "" << 2 << "~/.pgpass" << 0;
        QTest::newRow("no setting") << ""
                                    << "" << 2 << "PLUMORA_SERVER" << 0;
        // libpq takes a host that begins with a slash as a socket folder, so this fails without
        // any network lookup.
        QTest::newRow("no server there") << "host=/nonexistent-folder dbname=plumora"
                                         << "" << 1 << "つながりませんでした" << 0;
    }
    void makesTheTablesOnlyForTheOwner() {
        QFETCH(QString, setting);
        QFETCH(QString, before);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QFETCH(int, version);
        PostgresServer server;
        QVERIFY_SERVER(server);
        // The group roles come first, because the login made next is a member of one of them.
        QVERIFY(server.Exec(QStringLiteral(
            "CREATE ROLE plumora_classroom NOLOGIN; CREATE ROLE plumora_teacher NOLOGIN")));
        QVERIFY(server.AddLoginRole(QStringLiteral("class3"), QStringLiteral("pw"),
                                    {QStringLiteral("plumora_classroom")}));
        // Both "setup" and "newer" start from migrated tables; "newer" then only raises the stored
        // number.
        if (!before.isEmpty()) {
            SchoolServer::Migrate(server);
        }
        if (before == QStringLiteral("newer")) {
            QVERIFY(server.Exec(QStringLiteral("UPDATE plumora_schema SET version = 99")));
        }
        // The connection strings exist only once this row's server runs, so the data rows carry
        // words that are swapped here. Other settings pass through as they are.
        if (setting == QStringLiteral("owner")) {
            setting = server.ConnectionString();
        } else if (setting == QStringLiteral("classroom")) {
            setting = server.ConnectionString(QStringLiteral("class3"));
        }
        QProcess program;
        // Starting from the system's environment keeps what the program needs to run. For "no
        // setting" the variable is present but empty, which also overrides one set outside the
        // test.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PLUMORA_SERVER"), setting);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(PLUMORA_PROGRAM), {QStringLiteral("--server-setup")});
        // This is also false when the program could not start, so the exit code below is read only
        // after a finished run.
        QVERIFY(program.waitForFinished(60'000));
        // Both channels are joined, so a row need not know on which one the message appears.
        const QString output =
            QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        QCOMPARE(program.exitCode(), exitCode);
        QVERIFY2(output.contains(said), qPrintable(output));
        // Read from the server itself, not from what the program said. An invalid value counts as
        // 0, as the rows expect whose run must leave no tables.
        const QVariant kept = server.Value(QStringLiteral("SELECT version FROM plumora_schema"));
        QCOMPARE(kept.isValid() ? kept.toInt() : 0, version);
    }
};

QTEST_GUILESS_MAIN(TestServerSetup)
#include "tst_server_setup.moc"
