// A classroom machine's record sending to the school's server, against a real server the
// test starts, stops and changes: every answer recorded locally first, sent once, kept while
// the server is away or refuses, and each fault told to an adult once.

#include "SchoolServer.h"
#include "core/RecordKeys.h"
#include "record/RecordTestSupport.h"
#include "record/OpenPracticeRecord.h"
#include "record/SqlPracticeRecord.h"
#include "support/PracticeAttempts.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

// A day after the first answers.
constexpr std::int64_t kOtherDayMs = 86'400'000;

// Records `count` answers of `child`, a minute apart from `firstMs`; false when one was not.
bool RecordAnswers(SqlPracticeRecord& record, const std::string& child, int count,
                   std::int64_t firstMs = kSchoolDayMs) {
    for (int i = 0; i < count; ++i) {
        if (!record.Record(MakeAttempt(child, firstMs + i * kMinuteMs))) {
            return false;
        }
    }
    return true;
}

// Waits for the record's next notice.
std::optional<std::string> NextNotice(SqlPracticeRecord& record) {
    std::optional<std::string> notice;
    const bool said =
        QTest::qWaitFor([&] { return (notice = record.TakeNotice()).has_value(); }, kDeliveryMs);
    return said ? notice : std::nullopt;
}

// The ids the server keeps, and the local record's.
std::set<QString> ServerIds(PostgresServer& server) {
    std::set<QString> ids;
    const QString name = QStringLiteral("ids");
    {
        QSqlDatabase db = OpenServerConnection(name, server.ConnectionString());
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT id FROM attempts"));
        while (query.next()) {
            ids.insert(query.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ids;
}

std::set<QString> LocalIds(SqlPracticeRecord& record) {
    std::set<QString> ids;
    for (const PracticeAttempt& attempt : record.Attempts(std::nullopt)) {
        ids.insert(QString::fromStdString(attempt.id));
    }
    return ids;
}

}  // namespace

class TestServerLink : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each answer arrives as the record keeps it, under the class, its child and this machine.
    void sendsEachAnswerAsRecorded() {
        SchoolServer school;
        QVERIFY_SCHOOL(school);
        QTemporaryDir folder;
        SqlPracticeRecord record(folder.path(), school.ClassroomSetting());
        QVERIFY(RecordAnswers(record, "はると", 3));
        PracticeAttempt wrong =
            MakeAttempt("ゆい", kSchoolDayMs + 5 * kMinuteMs, PracticeVerdict::CarryHint,
                        PracticeSkill::FindElapsed, 4);
        QVERIFY(record.Record(wrong));
        QTRY_COMPARE_WITH_TIMEOUT(school.Attempts(), 4, kDeliveryMs);
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(folder.path()), 0, kDeliveryMs);
        QCOMPARE(ServerIds(school.server), LocalIds(record));

        const PracticeAttempt kept = record.Attempts(std::string("ゆい")).front();
        const QString sent =
            school.server
                .Value(QStringLiteral("SELECT concat_ws('|', a.machine, c.name, a.when_ms, "
                                      "a.level, a.skill, a.start_hour, a.start_minute, a.end_hour, "
                                      "a.end_minute, a.elapsed_hours, a.elapsed_minutes, "
                                      "a.answer_hour, a.answer_minute, a.verdict, a.seconds, "
                                      "k.name) FROM attempts a JOIN children c ON c.id = "
                                      "a.child_id JOIN classes k ON k.id = a.class_id WHERE a.id "
                                      "= '") +
                       QString::fromStdString(kept.id) + QStringLiteral("'"))
                .toString();
        const QString expected =
            QStringLiteral("%1|ゆい|%2|4|%3|3|40|4|30|0|50|3|30|%4|12|3年1組")
                .arg(QString::fromStdString(record.MachineId()))
                .arg(kept.whenMs)
                .arg(QString::fromUtf8(SkillKey(PracticeSkill::FindElapsed).data()),
                     QString::fromUtf8(VerdictKey(PracticeVerdict::CarryHint).data()));
        QCOMPARE(sent, expected);
        QCOMPARE(school.server
                     .Value(QStringLiteral("SELECT string_agg(name || ':' || level, ',' "
                                           "ORDER BY name) FROM children"))
                     .toString(),
                 QStringLiteral("はると:1,ゆい:4"));
        QCOMPARE(school.server.Value(QStringLiteral("SELECT id || '|' || host_name FROM machines"))
                     .toString(),
                 QString::fromStdString(record.MachineId() + "|" + record.HostName()));
        QVERIFY(!record.TakeNotice());
    }

    // Answers go on being recorded while the server is away, stopped for a while or restarted
    // under the sender's held connection, and all of them arrive once it is back, none twice.
    void keepsAnswersWhileTheServerIsAway_data() {
        QTest::addColumn<bool>("awayForAWhile");
        QTest::newRow("stopped mid-lesson") << true;
        QTest::newRow("restarted with a connection held") << false;
    }
    void keepsAnswersWhileTheServerIsAway() {
        QFETCH(bool, awayForAWhile);
        SchoolServer school;
        QVERIFY_SCHOOL(school);
        QTemporaryDir folder;
        SqlPracticeRecord record(folder.path(), school.ClassroomSetting());
        QVERIFY(RecordAnswers(record, "はると", 5));
        QTRY_COMPARE_WITH_TIMEOUT(school.Attempts(), 5, kDeliveryMs);

        QVERIFY(school.server.Stop());
        if (awayForAWhile) {
            QVERIFY(RecordAnswers(record, "はると", 7, kSchoolDayMs + kOtherDayMs));
            QCOMPARE(Unsent(folder.path()), 7);
            const std::optional<std::string> notice = NextNotice(record);
            QVERIFY(notice);
            QVERIFY2(notice->find("つながりません") != std::string::npos, notice->c_str());
            QVERIFY(RecordAnswers(record, "ゆい", 3, kSchoolDayMs + kOtherDayMs));
        }
        QVERIFY2(school.server.Start(), qPrintable(school.server.Error()));
        if (!awayForAWhile) {
            QVERIFY(RecordAnswers(record, "はると", 10, kSchoolDayMs + kOtherDayMs));
        }
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(folder.path()), 0, kDeliveryMs);
        QCOMPARE(school.Attempts(), 15);
        QCOMPARE(school.DistinctAttempts(), 15);
        QCOMPARE(ServerIds(school.server), LocalIds(record));
        QVERIFY(!record.TakeNotice());
    }

    // A server that refuses is told once; the answers stay in the outbox, recorded locally.
    void saysOnceWhyNothingIsSent_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("words");
        QTest::newRow("wrong password") << "password"
                                        << "パスワード";
        QTest::newRow("role without insert rights") << "rights"
                                                    << "権限";
        QTest::newRow("role of no class") << "class"
                                          << "クラスがありません";
        QTest::newRow("tables not made") << "tables"
                                         << "表を作って";
        QTest::newRow("newer schema") << "newer"
                                      << "新しい版";
    }
    void saysOnceWhyNothingIsSent() {
        QFETCH(QString, fault);
        QFETCH(QString, words);
        SchoolServer school;
        QVERIFY_SERVER(school.server);
        if (fault == QStringLiteral("tables")) {
            QVERIFY(school.server.AddLoginRole(SchoolServer::kClassroomUser,
                                               SchoolServer::kClassroomPassword));
        } else {
            QVERIFY_SCHOOL(school);
        }
        if (fault == QStringLiteral("password")) {
            QVERIFY(school.server.Exec(QStringLiteral("ALTER ROLE class3 PASSWORD 'another'")));
        } else if (fault == QStringLiteral("rights")) {
            QVERIFY(school.server.Exec(
                QStringLiteral("REVOKE INSERT ON attempts FROM plumora_classroom")));
        } else if (fault == QStringLiteral("class")) {
            QVERIFY(school.server.Exec(QStringLiteral("REVOKE class3_machines FROM class3")));
        } else if (fault == QStringLiteral("newer")) {
            QVERIFY(school.server.Exec(QStringLiteral("UPDATE plumora_schema SET version = 99")));
        }
        QTemporaryDir folder;
        SqlPracticeRecord record(folder.path(), school.ClassroomSetting());
        QVERIFY(RecordAnswers(record, "はると", 4));
        const std::optional<std::string> notice = NextNotice(record);
        QVERIFY(notice);
        QVERIFY2(QString::fromStdString(*notice).contains(words), notice->c_str());
        // Tried again after more answers, and still not said twice.
        QVERIFY(RecordAnswers(record, "はると", 2, kSchoolDayMs + kOtherDayMs));
        QTest::qWait(1'500);
        const std::optional<std::string> again = record.TakeNotice();
        QVERIFY2(!again, again ? again->c_str() : "");
        QVERIFY(record.IsRecording());
        QCOMPARE(record.Attempts(std::nullopt).size(), std::size_t{6});
        QCOMPARE(Unsent(folder.path()), 6);
        if (fault != QStringLiteral("tables")) {
            QCOMPARE(school.Attempts(), 0);
        }
    }

    // Once the administrator grants what was missing, the answers kept meanwhile arrive.
    void sendsOnceTheRightsAreGranted() {
        SchoolServer school;
        QVERIFY_SCHOOL(school);
        QVERIFY(school.server.Exec(QStringLiteral("REVOKE plumora_classroom FROM class3")));
        QTemporaryDir folder;
        SqlPracticeRecord record(folder.path(), school.ClassroomSetting());
        QVERIFY(RecordAnswers(record, "はると", 4));
        QVERIFY(NextNotice(record));
        QVERIFY(school.server.Exec(QStringLiteral("GRANT plumora_classroom TO class3")));
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(folder.path()), 0, kDeliveryMs);
        QCOMPARE(school.Attempts(), 4);
    }

    // A data folder copied to another machine: both send what the file held, the server keeps
    // each attempt once, and the copy's new answers come under a machine of its own.
    void copiedFileKeepsIdsAndNamesItsMachine() {
        SchoolServer school;
        QVERIFY_SCHOOL(school);
        QTemporaryDir first;
        QTemporaryDir second;
        std::string firstMachine;
        {
            SqlPracticeRecord record(first.path());
            QVERIFY(RecordAnswers(record, "はると", 6));
            firstMachine = record.MachineId();
        }
        const QString copy = QDir(second.path()).filePath(SqlPracticeRecord::kFileName);
        QVERIFY(QFile::copy(QDir(first.path()).filePath(SqlPracticeRecord::kFileName), copy));
        {
            // As the copy's machine sees it: the file was named on another machine.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "copy");
            db.setDatabaseName(copy);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(
                QStringLiteral("UPDATE meta SET value = 'another' WHERE key = 'machine-of'")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("copy"));

        SqlPracticeRecord original(first.path(), school.ClassroomSetting());
        SqlPracticeRecord copied(second.path(), school.ClassroomSetting());
        QCOMPARE(original.MachineId(), firstMachine);
        QVERIFY(copied.MachineId() != firstMachine);
        QVERIFY(RecordAnswers(original, "はると", 2, kSchoolDayMs + kOtherDayMs));
        QVERIFY(RecordAnswers(copied, "はると", 3, kSchoolDayMs + kOtherDayMs));
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(first.path()), 0, kDeliveryMs);
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(second.path()), 0, kDeliveryMs);
        QCOMPARE(school.Attempts(), 11);
        QCOMPARE(school.DistinctAttempts(), 11);
        QCOMPARE(school.server
                     .Value(QStringLiteral("SELECT count(*) FROM attempts WHERE machine = '") +
                            QString::fromStdString(copied.MachineId()) + QStringLiteral("'"))
                     .toInt(),
                 3);
        QCOMPARE(school.server.Value(QStringLiteral("SELECT count(*) FROM machines")).toInt(), 2);
    }

    // A file kept before there was a server sends its past too; its attempts from before ids
    // go under ids made from their machine, child and time, the same from any copy of it.
    void sendsWhatWasKeptBefore() {
        SchoolServer school;
        QVERIFY_SCHOOL(school);
        QTemporaryDir first;
        QTemporaryDir second;
        MakeSecondVersionFile(first.path());
        QVERIFY(QFile::copy(RecordPath(first.path()), RecordPath(second.path())));
        {
            SqlPracticeRecord record(first.path(), school.ClassroomSetting());
            QCOMPARE(Unsent(first.path()), 2);
            QVERIFY(RecordAnswers(record, "はると", 1, kSchoolDayMs + kOtherDayMs));
            QTRY_COMPARE_WITH_TIMEOUT(Unsent(first.path()), 0, kDeliveryMs);
        }
        QCOMPARE(school.Attempts(), 3);
        QCOMPARE(school.server
                     .Value(QStringLiteral("SELECT count(*) FROM attempts WHERE machine = "
                                           "'machine-a'"))
                     .toInt(),
                 2);
        SqlPracticeRecord copy(second.path(), school.ClassroomSetting());
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(second.path()), 0, kDeliveryMs);
        QCOMPARE(school.Attempts(), 3);
        QCOMPARE(school.server.Value(QStringLiteral("SELECT level FROM children")).toInt(), 6);
    }

    // The program's own record, as its start opens it, sends where PLUMORA_SERVER says.
    void environmentSwitchesTheServerOn() {
        SchoolServer school;
        QVERIFY_SCHOOL(school);
        QTemporaryDir folder;
        qputenv("PLUMORA_DATA_DIR", folder.path().toLocal8Bit());
        qputenv("PLUMORA_SERVER", school.ClassroomSetting().toUtf8());
        const std::unique_ptr<PracticeRecord> record = OpenPracticeRecord();
        qunsetenv("PLUMORA_SERVER");
        qunsetenv("PLUMORA_DATA_DIR");
        QVERIFY(record->Record(MakeAttempt("はると", kSchoolDayMs)));
        QTRY_COMPARE_WITH_TIMEOUT(school.Attempts(), 1, kDeliveryMs);
    }

    // A setting that holds a password is refused, and the record goes on as without a server.
    void refusesAPasswordInTheSetting() {
        QTemporaryDir folder;
        SqlPracticeRecord record(folder.path(),
                                 QStringLiteral("host=/run/postgresql user=class3 password=x"));
        const std::optional<std::string> notice = record.TakeNotice();
        QVERIFY(notice);
        QVERIFY2(notice->find("~/.pgpass") != std::string::npos, notice->c_str());
        QVERIFY(record.IsRecording());
        QVERIFY(RecordAnswers(record, "はると", 1));
        QVERIFY(!record.TakeNotice());
        QVERIFY(!QSqlDatabase::connectionNames().join(' ').contains(QStringLiteral("server")));
    }
};

QTEST_GUILESS_MAIN(TestServerLink)
#include "tst_server_link.moc"
