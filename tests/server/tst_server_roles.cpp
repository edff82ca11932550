// The roles README gives a school's administrator, on a real server with two classes: each
// classroom machine adds its own class's answers and reads its children, each teacher reads
// its own class and sets its levels, and neither reaches the other class or more than that.

#include "SchoolServer.h"
#include "support/PracticeAttempts.h"

#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// What one statement gives as `user`: its first value, or the SQLSTATE it failed with.
QString AsUser(PostgresServer& server, const QString& user, const QString& statement) {
    // One connection name per user: Qt keeps connections by name, and the removal at the end frees
    // it for the next statement of the same user.
    const QString name = QStringLiteral("as-") + user;
    QString outcome;
    {
        // The handles live in this inner block because removeDatabase needs every QSqlDatabase and
        // QSqlQuery on the connection gone first; otherwise Qt warns that it is still in use.
        QSqlDatabase db = OpenServerConnection(name, server.ConnectionString(user));
        QSqlQuery query(db);
        if (!db.isOpen()) {
            outcome = QStringLiteral("no connection: ") + db.lastError().text();
        } else if (!query.exec(statement)) {
            // Qt's PostgreSQL driver gives the SQLSTATE here, so a statement refused for lack of
            // privilege comes back as "error 42501".
            outcome = QStringLiteral("error ") + query.lastError().nativeErrorCode();
        } else if (query.isSelect()) {
            // A NULL first value turns into an empty string, which stays distinct from "no row".
            outcome = query.next() ? query.value(0).toString() : QStringLiteral("no row");
        } else {
            // The count separates a statement that was allowed but touched nothing, "rows 0", from
            // one that was refused with an error.
            outcome = QStringLiteral("rows %1").arg(query.numRowsAffected());
        }
    }
    QSqlDatabase::removeDatabase(name);
    return outcome;
}

}  // namespace

// All the tests share one server, filled once by initTestCase with one child per class. Each data
// row then runs one statement as one user and compares the outcome as text. What a row changes
// stays for the rows after it, so a new row must not rely on the children's levels.
class TestServerRoles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY_SCHOOL(m_school);
        PostgresServer& server = m_school.server;
        QVERIFY(server.Exec(QStringLiteral(
            "CREATE ROLE class4_machines NOLOGIN; CREATE ROLE class4_teachers NOLOGIN; "
            "INSERT INTO classes (name, classroom_role, teacher_role) "
            "VALUES ('4年2組', 'class4_machines', 'class4_teachers')")));
        // Each login joins two roles: the general one for its kind of user and the one that its
        // class's row in classes names. The second decides which class it reaches.
        QVERIFY(server.AddLoginRole(
            QStringLiteral("class4"), QStringLiteral("pw4"),
            {QStringLiteral("plumora_classroom"), QStringLiteral("class4_machines")}));
        QVERIFY(server.AddLoginRole(
            QStringLiteral("sato"), QStringLiteral("pw-sato"),
            {QStringLiteral("plumora_teacher"), QStringLiteral("class3_teachers")}));
        // The order matters: class3 goes first, so that its class and child hold the id 1 that a
        // row below tries to write to as class4.
        for (const QString& user : {QStringLiteral("class3"), QStringLiteral("class4")}) {
            QTemporaryDir folder;
            SqlPracticeRecord record(folder.path(), server.ConnectionString(user));
            // Unequal numbers make a leak visible: class3's users must count 3, while 5 would be
            // the other class's answers and 8 both together.
            for (int i = 0; i < (user == QStringLiteral("class3") ? 3 : 5); ++i) {
                QVERIFY(record.Record(MakeAttempt(user.toStdString() + "の子", kSchoolDayMs + i)));
            }
            // Waiting inside the loop keeps the record and its folder alive until everything is
            // delivered, and has class3's answers on the server before class4 starts.
            QTRY_COMPARE_WITH_TIMEOUT(Unsent(folder.path()), 0, kDeliveryMs);
        }
    }

    void eachRoleReachesItsOwnClassAlone_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("machine reads its class's children")
            << "class3"
            << "SELECT string_agg(name, ',') FROM children"
            << "class3の子";
        // Counting verdict needs the right to read that column, so this is refused, while the same
        // count over id in the next row is allowed.
        QTest::newRow("machine reads no answer but its id") << "class3"
                                                            << "SELECT count(verdict) FROM attempts"
                                                            << "error 42501";
        QTest::newRow("machine sees its class's ids alone") << "class3"
                                                            << "SELECT count(id) FROM attempts"
                                                            << "3";
        // Class 1 and child 1 are 3年1組's, made and sent first.
        QTest::newRow("machine adds no answer to another class")
            << "class4"
            << "INSERT INTO attempts VALUES (gen_random_uuid(), 1, 1, 'm', 0, 1, 'x', 0, 0, 0, 0, "
               "0, 0, 0, 0, 'x', 0)"
            << "error 42501";
        // Refused as a whole with an error, although the statement would also touch the machine's
        // own child.
        QTest::newRow("machine sets no level") << "class3"
                                               << "UPDATE children SET level = 9"
                                               << "error 42501";
        QTest::newRow("machine adds no class")
            << "class3"
            << "INSERT INTO classes (name, classroom_role, teacher_role) "
               "VALUES ('x', 'class3_machines', 'class3_teachers')"
            << "error 42501";
        // No error here: the inner SELECT finds no class of that name among those class3 can see,
        // so the INSERT has nothing to add and succeeds with 0 rows.
        QTest::newRow("machine adds no child to another class")
            << "class3"
            << "INSERT INTO children (class_id, name, level) SELECT id, 'よそ', 1 "
               "FROM classes WHERE name = '4年2組'"
            << "rows 0";
        QTest::newRow("teacher reads its class's answers") << "sato"
                                                           << "SELECT count(*) FROM attempts"
                                                           << "3";
        QTest::newRow("teacher sees its class alone") << "sato"
                                                      << "SELECT string_agg(name, ',') FROM classes"
                                                      << "3年1組";
        // There is no WHERE, yet of the two children on the server only the one in sato's class is
        // changed.
        QTest::newRow("teacher sets its class's levels") << "sato"
                                                         << "UPDATE children SET level = 7"
                                                         << "rows 1";
        QTest::newRow("teacher sends no answers") << "sato"
                                                  << "DELETE FROM attempts"
                                                  << "error 42501";
        // The same table as the level update above, but another column: a teacher may write level
        // and not name.
        QTest::newRow("teacher renames no child") << "sato"
                                                  << "UPDATE children SET name = 'x'"
                                                  << "error 42501";
    }
    void eachRoleReachesItsOwnClassAlone() {
        QFETCH(QString, user);
        QFETCH(QString, statement);
        QFETCH(QString, outcome);
        QCOMPARE(AsUser(m_school.server, user, statement), outcome);
    }

    // The teacher's page finds the classes of its user; a machine's user teaches none.
    void teachersFindTheirClasses() {
        // The empty QString matches an empty list of names, since joining no names gives an empty
        // string.
        for (const auto& [user, classes] :
             {std::pair{QStringLiteral("sato"), QStringLiteral("3年1組")},
              std::pair{QStringLiteral("class3"), QString()}}) {
            QStringList names;
            {
                // Both users connect under the same name, so the first connection must be closed
                // and removed before the second turn of the loop.
                QSqlDatabase db = OpenServerConnection(QStringLiteral("teacher"),
                                                       m_school.server.ConnectionString(user));
                const auto found = TeacherClassesOf(db);
                // Teaching no class must come back as an empty list, not as the variant's other
                // alternative; std::get below would throw on that one.
                QVERIFY(std::holds_alternative<std::vector<ServerClass>>(found));
                for (const ServerClass& c : std::get<std::vector<ServerClass>>(found)) {
                    names.append(c.name);
                }
            }
            QSqlDatabase::removeDatabase(QStringLiteral("teacher"));
            QCOMPARE(names.join(','), classes);
        }
    }

private:
    SchoolServer m_school;
};

// No test here shows a window, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestServerRoles)
#include "tst_server_roles.moc"
