/*
 * Checks the path of a server setting from text to driver options. ParseServerSetting yields
 * either keyword pairs or the rule the text breaks, and Parsed writes both as one line for the
 * table to compare. ServerConnectOptions then takes such pairs and writes them quoted, with
 * defaults added. No connection is opened.
 */
#include "core/ServerConnection.h"

#include <QObject>
#include <QString>
#include <QTest>

#include <string>
#include <variant>
#include <vector>

namespace {

// The pairs as "keyword=value|keyword=value", or the rule broken as "rule N".
QString Parsed(const QString& setting) {
    const auto parsed = ParseServerSetting(setting.toStdString());
    // The variant holds a rule or the pairs, never both, so the rule is looked for first.
    if (const ServerSettingRule* rule = std::get_if<ServerSettingRule>(&parsed)) {
        return QStringLiteral("rule %1").arg(static_cast<int>(*rule));
    }
    QStringList pairs;
    for (const auto& [keyword, value] : std::get<std::vector<ServerKeyword>>(parsed)) {
        pairs.append(QString::fromStdString(keyword + "=" + value));
    }
    return pairs.join(QLatin1Char('|'));
}

// Must write a rule just as Parsed does, since the rows compare the two texts.
QString Rule(ServerSettingRule rule) {
    return QStringLiteral("rule %1").arg(static_cast<int>(rule));
}

}  // namespace

class ServerSettingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // PLUMORA_SERVER as a school's deployment script writes it, read as libpq reads it.
    void readsTheSettingAsLibpqDoes_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("parsed");
        // A single bare word counts as the service name; two bare words, further down, are
        // malformed.
        QTest::newRow("service name alone") << "plumora"
                                            << "service=plumora";
        QTest::newRow("service keyword") << "service=plumora"
                                         << "service=plumora";
        QTest::newRow("socket, database and user")
            << "host=/run/postgresql dbname=plumora user=class3"
            << "host=/run/postgresql|dbname=plumora|user=class3";
        // Blanks around the equals sign and at both ends drop out, those inside quotes stay, and
        // the escaped quote loses its backslash.
        QTest::newRow("spaces around = and quoted value with a quote")
            << "  host = school.example  application_name='3年 1組\\'s' "
            << "host=school.example|application_name=3年 1組's";
        // A blank setting breaks no rule; it gives no pairs at all.
        QTest::newRow("blank") << "   "
                               << "";
        // Refused although it is well formed: the password keyword has a rule of its own.
        QTest::newRow("password") << "host=db user=class3 password=secret"
                                  << Rule(ServerSettingRule::Password);
        QTest::newRow("semicolon") << "host=db;user=class3" << Rule(ServerSettingRule::Semicolon);
        QTest::newRow("URI") << "postgresql://db/plumora" << Rule(ServerSettingRule::Malformed);
        QTest::newRow("quote left open") << "host='db" << Rule(ServerSettingRule::Malformed);
        QTest::newRow("two bare words") << "plumora class3" << Rule(ServerSettingRule::Malformed);
        QTest::newRow("keyword without value")
            << "host=db user" << Rule(ServerSettingRule::Malformed);
    }
    void readsTheSettingAsLibpqDoes() {
        QFETCH(QString, setting);
        QFETCH(QString, parsed);
        QCOMPARE(Parsed(setting), parsed);
    }

    // Every value is quoted for the driver, and the program's short waits are added unless the
    // setting has its own.
    void optionsQuoteValuesAndAddShortWaits() {
        // The setting's connect_timeout of 2 is kept and not given twice. The two options it lacks
        // follow after its own, and both the quote and the backslash in the user are escaped.
        QCOMPARE(
            QString::fromStdString(ServerConnectOptions(
                {{"host", "/run/postgresql"}, {"user", "o'brien\\x"}, {"connect_timeout", "2"}})),
            QStringLiteral("host='/run/postgresql' user='o\\'brien\\\\x' connect_timeout='2' "
                           "tcp_user_timeout='10000' fallback_application_name='plumora'"));
    }
};

QTEST_GUILESS_MAIN(ServerSettingTest)
#include "tst_server_setting.moc"
