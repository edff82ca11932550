/*
 * Checks how a server's sign-in details are written down and read back. WithPgPassEntry is given
 * the content of a password file and must put in one entry's line while leaving the rest as it
 * was. ServerSettingOfForm turns the fields of a form into a setting text or a broken rule, and a
 * text is parsed and turned into a form again to show that nothing is lost. Both tests work on
 * strings alone; no file is opened and no server is reached.
 */
#include "core/PgPassFile.h"
#include "core/ServerForm.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTest>

#include <string>
#include <variant>

namespace {

// The password holds a colon and ends in a backslash, the two characters that must be escaped in a
// line. Each gains a backslash in kLine, while the colons between the fields stay bare.
const PgPassEntry kEntry{"db.school", "5432", "plumora", "sato", "new:pw\\"};
const QByteArray kLine = "db.school:5432:plumora:sato:new\\:pw\\\\";

QByteArray With(const QByteArray& content) {
    return QByteArray::fromStdString(WithPgPassEntry(content.toStdString(), kEntry));
}

}  // namespace

class ServerFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The entry's line takes the place of the one for its host, port, database and user, as
    // libpq reads the fields; every other byte stays.
    void passwordLineReplacesItsOwnOnly_data() {
        // Every row puts in the same kEntry; only the content it meets differs.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file yet") << QByteArray() << kLine + "\n";
        // The open last line is closed first, or the new entry would run on into its password.
        QTest::newRow("the last line without its end")
            << QByteArray("a:1:b:c:d") << QByteArray("a:1:b:c:d\n") + kLine + "\n";
        // The new line takes the old one's place and its CRLF. The last line also fits the entry
        // through its wildcards, but is no line for this very key, so it stays, still without a
        // line end.
        QTest::newRow("its own line among others, comments and CRLF kept")
            << QByteArray("# school\r\nx:1:y:z:w\r\ndb.school:5432:plumora:sato:old\r\n\n*:*:*:*:q")
            << QByteArray("# school\r\nx:1:y:z:w\r\n") + kLine + "\r\n\n*:*:*:*:q";
        QTest::newRow("a commented-out line of the same key stays")
            << QByteArray("#db.school:5432:plumora:sato:old\n")
            << QByteArray("#db.school:5432:plumora:sato:old\n") + kLine + "\n";
        QTest::newRow("another user's line on the same database stays")
            << QByteArray("db.school:5432:plumora:suzuki:s\n")
            << QByteArray("db.school:5432:plumora:suzuki:s\n") + kLine + "\n";
        // A backslash before h stands for a plain h, so the host reads db.school and the line is
        // replaced, not joined by a second.
        QTest::newRow("a key written with escapes is the same key")
            << QByteArray("db.sc\\hool:5432:plumora:sato:old\n") << kLine + "\n";
    }
    void passwordLineReplacesItsOwnOnly() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QCOMPARE(With(before), after);
    }

    // The box's fields as a setting PLUMORA_SERVER would take, and back; fields that name no
    // server say which.
    void fieldsMakeTheSetting_data() {
        // The last column holds either the setting expected or "rule N", with N the number of the
        // ServerFormRule. Renumbering that enum changes these rows.
        QTest::addColumn<bool>("byService");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("made");
        // With byService set the host field is left out of the setting, even when filled in.
        QTest::newRow("service alone") << true << "plumora"
                                       << "ignored"
                                       << ""
                                       << ""
                                       << ""
                                       << "service='plumora'";
        // The empty port adds no keyword, and the quote in the user is escaped within its quoted
        // value.
        QTest::newRow("host, a quote in the user")
            << false << ""
            << "db.school"
            << ""
            << "plumora"
            << "o'neil"
            << "host='db.school' dbname='plumora' user='o\\'neil'";
        QTest::newRow("no service name") << true << ""
                                         << ""
                                         << ""
                                         << ""
                                         << ""
                                         << "rule 0";
        QTest::newRow("no user") << false << ""
                                 << "db"
                                 << "5432"
                                 << "plumora"
                                 << ""
                                 << "rule 3";
        // One above 65535, the highest port there is.
        QTest::newRow("port out of range") << false << ""
                                           << "db"
                                           << "65536"
                                           << "plumora"
                                           << "sato"
                                           << "rule 4";
        QTest::newRow("a line break") << false << ""
                                      << "db\nx"
                                      << ""
                                      << "plumora"
                                      << "sato"
                                      << "rule 5";
    }
    void fieldsMakeTheSetting() {
        QFETCH(bool, byService);
        QFETCH(QString, service);
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, database);
        QFETCH(QString, user);
        QFETCH(QString, made);
        const ServerForm form{byService,          service.toStdString(),  host.toStdString(),
                              port.toStdString(), database.toStdString(), user.toStdString()};
        const auto setting = ServerSettingOfForm(form);
        // A broken rule leaves no setting to parse, so the row ends here.
        if (const ServerFormRule* rule = std::get_if<ServerFormRule>(&setting)) {
            QCOMPARE(QStringLiteral("rule %1").arg(static_cast<int>(*rule)), made);
            return;
        }
        QCOMPARE(QString::fromStdString(std::get<std::string>(setting)), made);
        // The way back: the text is parsed into keywords and these into a form. Should parsing
        // give a rule instead, std::get throws and the test fails.
        const auto parsed = ParseServerSetting(std::get<std::string>(setting));
        ServerForm shown = ServerFormOfSetting(std::get<std::vector<ServerKeyword>>(parsed));
        ServerForm expected = form;
        // The ignored host never reached the setting and cannot come back from it.
        if (byService) {
            expected.host.clear();
        }
        QCOMPARE(shown == expected, true);
    }
};

// Creates a QCoreApplication, with no GUI, around the tests.
QTEST_GUILESS_MAIN(ServerFormTest)
#include "tst_server_form.moc"
