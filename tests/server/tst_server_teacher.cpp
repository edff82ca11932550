// The teacher's side of the school's server, against the tests' own PostgreSQL server: the
// set-up box through its own widgets, the teacher's page reading the class from the server
// (and this machine's record when the server is stopped), and a teacher's setting reaching
// another machine's record for its next problem.

#include "SchoolServer.h"

#include "core/GrownUpQuestion.h"
#include "core/ServerForm.h"
#include "platform/CWinApp.h"
#include "platform/DialogWindow.h"
#include "record/SqlSchoolServer.h"
#include "res/resource.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"
#include "support/OrdinaryUser.h"
#include "support/RecordFixture.h"
#include "teacher/SchoolServerDlg.h"
#include "teacher/TeacherPart.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <sys/stat.h>

namespace {

const QString kTeacher = QStringLiteral("sato");
// Typed in the box, with the characters the password file escapes.
const QString kTypedPassword = QStringLiteral("せんせい:42\\");
// As the fixture writes it for the server's roles.
const QString kTeacherPassword = QStringLiteral("sensei-42");
constexpr std::uint32_t kGateSeed = 5;
// A line of the administrator's own in the password file, which must stay as it is.
const QByteArray kOtherLine = "db.school.example:5432:plumora:someone:x\\:y\r\n";

int GateAnswer() {
    GrownUpQuestions questions(kGateSeed);
    return questions.Next().Answer();
}

QString ModeOf(const QString& path) {
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0
               ? QString::number(info.st_mode & 07777, 8)
               : QString();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QString KeptSetting() {
    return QString::fromUtf8(
        AfxGetApp()->GetProfileString(kServerSection, kServerSettingEntry, "").GetString());
}

// The box's fields, as an adult fills them in; `how` as the list offers it.
struct Fields {
    int how = 2;
    QString service, host, port, database, user, password;
};

void Fill(DialogWindow& box, const Fields& fields) {
    auto* how = qobject_cast<QComboBox*>(box.Control(IDC_SERVER_HOW));
    how->setCurrentIndex(fields.how);
    // As a choice made in the list, which the box hears.
    Q_EMIT how->activated(fields.how);
    const std::pair<int, const QString*> texts[] = {
        {IDC_SERVER_SERVICE, &fields.service}, {IDC_SERVER_HOST, &fields.host},
        {IDC_SERVER_PORT, &fields.port},       {IDC_SERVER_DATABASE, &fields.database},
        {IDC_SERVER_USER, &fields.user},       {IDC_SERVER_PASSWORD, &fields.password},
    };
    for (const auto& [id, text] : texts) {
        qobject_cast<QLineEdit*>(box.Control(id))->setText(*text);
    }
}

QString LabelText(const DialogWindow& window, int id) {
    return qobject_cast<QLabel*>(window.Control(id))->text();
}

// The page's children column, in its order.
QStringList ChildrenShown(const DialogWindow& page) {
    auto* list = qobject_cast<QTreeWidget*>(page.Control(IDC_RECORD_CHILDREN));
    QStringList names;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        names << list->topLevelItem(row)->text(0) + QLatin1Char(' ') +
                     list->topLevelItem(row)->text(1);
    }
    return names;
}

}  // namespace

class ServerTeacherTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/.config")).toUtf8());
        qunsetenv("PLUMORA_SERVER");
        m_app.SetRegistryKey("PlumoraTest");
        m_app.m_strAppName = "tst_server_teacher";
    }

    void init() {
        QSettings(QStringLiteral("PlumoraTest"), QStringLiteral("tst_server_teacher")).clear();
    }

    // "つないでみる" says plainly what the fields reach; the password goes to libpq's file alone,
    // beside the lines that were there, and OK keeps the setting without it.
    void setUpBoxTriesAndKeeps_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("said");
        QTest::newRow("host fields, the right password")
            << "host" << kTypedPassword << "先生として";
        QTest::newRow("service name, the right password")
            << "service" << kTypedPassword << "先生として";
        QTest::newRow("wrong password") << "host"
                                        << "nicht"
                                        << "入れませんでした";
        QTest::newRow("no server there") << "nowhere" << kTypedPassword << "つながりません";
        QTest::newRow("a user with no rights") << "stranger" << kTypedPassword << "権限";
        QTest::newRow("tables of an older version")
            << "older" << kTypedPassword << "この版より古い形";
    }
    void setUpBoxTriesAndKeeps() {
        QFETCH(QString, how);
        QFETCH(QString, password);
        QFETCH(QString, said);
        SchoolServer school;
        QVERIFY_SCHOOL(school);
        QVERIFY(school.server.AddLoginRole(
            kTeacher, kTypedPassword,
            {QStringLiteral("plumora_teacher"), QStringLiteral("class3_teachers")}));
        QVERIFY(school.server.AddLoginRole(QStringLiteral("stranger"), kTypedPassword));
        // The fixture wrote the roles' lines: the password typed in the box must take their
        // place, so they go, and the administrator's line stays.
        const QString passFile = school.server.PassFile();
        {
            QFile file(passFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(kOtherLine);
        }
        if (how == QStringLiteral("older")) {
            QVERIFY(school.server.Exec(QStringLiteral("UPDATE plumora_schema SET version = 1")));
        }
        QTemporaryDir services;
        const QString serviceFile = services.filePath(QStringLiteral("pg_service.conf"));
        {
            QFile file(serviceFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("[plumora]\nhost=%1\nport=5432\ndbname=plumora\n")
                           .arg(school.server.SocketFolder())
                           .toUtf8());
        }
        qputenv("PGSERVICEFILE", serviceFile.toUtf8());
        Fields fields{2,
                      {},
                      how == QStringLiteral("nowhere") ? QStringLiteral("/nonexistent-folder")
                                                       : school.server.SocketFolder(),
                      QStringLiteral("5432"),
                      QStringLiteral("plumora"),
                      how == QStringLiteral("stranger") ? QStringLiteral("stranger") : kTeacher,
                      password};
        if (how == QStringLiteral("service")) {
            fields.how = 1;
            fields.service = QStringLiteral("plumora");
        }
        SqlSchoolServer server;
        CSchoolServerDlg box(server);
        box.Create();
        auto& window = *dynamic_cast<DialogWindow*>(box.GetSafeHwnd());
        Fill(window, fields);
        qobject_cast<QPushButton*>(window.Control(IDC_SERVER_TRY))->click();
        const QString result = LabelText(window, IDC_SERVER_RESULT);
        QVERIFY2(result.contains(said), qPrintable(result));
        // Written once, the password leaves the field.
        QCOMPARE(qobject_cast<QLineEdit*>(window.Control(IDC_SERVER_PASSWORD))->text(), QString());

        QCOMPARE(ModeOf(passFile), QStringLiteral("600"));
        const QByteArray kept = Contents(passFile);
        QVERIFY2(kept.startsWith(kOtherLine), kept.constData());
        const QString expectedLine =
            how == QStringLiteral("service")
                ? QStringLiteral("*:*:*:sato:")
                : fields.host + QStringLiteral(":5432:plumora:") + fields.user + QLatin1Char(':');
        QCOMPARE(QString::fromUtf8(kept.mid(kOtherLine.size())),
                 expectedLine +
                     QString(password)
                         .replace(QStringLiteral("\\"), QStringLiteral("\\\\"))
                         .replace(QStringLiteral(":"), QStringLiteral("\\:")) +
                     QLatin1Char('\n'));

        MessageBoxRecorder boxes;
        qobject_cast<QPushButton*>(window.Control(IDOK))->click();
        QCOMPARE(boxes.Texts(), QStringList());
        const QString setting = KeptSetting();
        QVERIFY(!setting.contains(password));
        QCOMPARE(setting, how == QStringLiteral("service")
                              ? QStringLiteral("service='plumora' user='sato'")
                              : QStringLiteral("host='%1' port='5432' dbname='plumora' user='%2'")
                                    .arg(fields.host, fields.user));
        // Typing the password again replaces its line, once.
        CSchoolServerDlg again(server);
        again.Create();
        auto& second = *dynamic_cast<DialogWindow*>(again.GetSafeHwnd());
        QCOMPARE(qobject_cast<QComboBox*>(second.Control(IDC_SERVER_HOW))->currentIndex(),
                 fields.how);
        qobject_cast<QLineEdit*>(second.Control(IDC_SERVER_PASSWORD))->setText(password);
        qobject_cast<QPushButton*>(second.Control(IDOK))->click();
        QCOMPARE(Contents(passFile), kept);
        qunsetenv("PGSERVICEFILE");
    }

    // A password file the program cannot read is never replaced: it says so, and keeps
    // nothing.
    void unreadablePassFileIsLeftAlone() {
        QTemporaryDir dir;
        const QString passFile = dir.filePath(QStringLiteral("pgpass"));
        {
            QFile file(passFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kOtherLine);
        }
        QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        QVERIFY(chmod(QFile::encodeName(passFile).constData(), 0) == 0);
        const QByteArray before = qgetenv("PGPASSFILE");
        qputenv("PGPASSFILE", passFile.toUtf8());
        SqlSchoolServer server;
        CSchoolServerDlg box(server);
        box.Create();
        auto& window = *dynamic_cast<DialogWindow*>(box.GetSafeHwnd());
        Fill(window, {2,
                      {},
                      QStringLiteral("/run/postgresql"),
                      {},
                      QStringLiteral("plumora"),
                      kTeacher,
                      QStringLiteral("secret")});
        MessageBoxRecorder boxes;
        {
            AsOrdinaryUser teacher;
            qobject_cast<QPushButton*>(window.Control(IDOK))->click();
        }
        qputenv("PGPASSFILE", before);
        QCOMPARE(boxes.Texts().size(), 1);
        QVERIFY2(
            boxes.Texts().front().contains(QStringLiteral("読めないため、書きかえませんでした")),
            qPrintable(boxes.Texts().front()));
        QVERIFY(chmod(QFile::encodeName(passFile).constData(), 0600) == 0);
        QCOMPARE(Contents(passFile), kOtherLine);
        QCOMPARE(KeptSetting(), QString());
        QVERIFY(window.isVisible());
    }

    // The page reads the class as the server has it, every machine's answers, and says from
    // when; with the server stopped, this machine's record, saying why.
    void pageReadsTheClassFromTheServer() {
        SchoolServer school;
        QVERIFY_SCHOOL(school);
        QVERIFY(school.server.AddLoginRole(
            kTeacher, kTeacherPassword,
            {QStringLiteral("plumora_teacher"), QStringLiteral("class3_teachers")}));
        QTemporaryDir machines;
        {
            SqlPracticeRecord classroom(machines.filePath(QStringLiteral("a")),
                                        school.ClassroomSetting());
            QVERIFY(classroom.Record(Attempt("はると", kMorningMs, PracticeVerdict::Right)));
            QVERIFY(classroom.Record(Attempt("はると", kMorningMs + 1, PracticeVerdict::Right)));
            QTRY_COMPARE_WITH_TIMEOUT(Unsent(machines.filePath(QStringLiteral("a"))), 0,
                                      kDeliveryMs);
        }
        SqlPracticeRecord here(machines.filePath(QStringLiteral("teacher")));
        QVERIFY(here.Record(Attempt("ゆい", kMorningMs, PracticeVerdict::Right)));
        QVERIFY(AfxGetApp()->WriteProfileString(
            kServerSection, kServerSettingEntry,
            school.server.ConnectionString(kTeacher).toStdString().c_str()));
        SqlSchoolServer server;
        const auto open = [&](QString& source, QStringList& children) {
            ModalDriver driver;
            driver.Then([&](DialogWindow& page) {
                source = LabelText(page, IDC_RECORD_SOURCE);
                children = ChildrenShown(page);
                qobject_cast<QPushButton*>(page.Control(IDOK))->click();
            });
            PlumoraTeacherPart()->openRecordPage(here, kGateSeed, &server);
            QVERIFY(driver.AllAnswered());
        };
        QString source;
        QStringList children;
        open(source, children);
        QVERIFY2(QRegularExpression(QStringLiteral("^サーバーから: \\d\\d:\\d\\d 現在$"))
                     .match(source)
                     .hasMatch(),
                 qPrintable(source));
        QCOMPARE(children, QStringList{QStringLiteral("はると 2")});

        // A classroom machine's user teaches no class: this machine's record, saying so.
        QVERIFY(AfxGetApp()->WriteProfileString(kServerSection, kServerSettingEntry,
                                                school.ClassroomSetting().toStdString().c_str()));
        open(source, children);
        QCOMPARE(source, QStringLiteral("サーバーのこの利用者はどのクラスの先生でもないため、"
                                        "このパソコンの記録を表示しています。"));
        QCOMPARE(children, QStringList{QStringLiteral("ゆい 1")});

        QVERIFY(school.server.Stop());
        open(source, children);
        QCOMPARE(source, QStringLiteral(
                             "サーバーにつながらないため、このパソコンの記録を表示しています。"));
        QCOMPARE(children, QStringList{QStringLiteral("ゆい 1")});
    }

    // A level, the class's levels and reviews set on the server reach another machine's file,
    // which its lesson reads at the next problem; what the server does not keep is refused there.
    void settingReachesAnotherMachine() {
        SchoolServer school;
        QVERIFY_SCHOOL(school);
        QVERIFY(school.server.AddLoginRole(
            kTeacher, kTeacherPassword,
            {QStringLiteral("plumora_teacher"), QStringLiteral("class3_teachers")}));
        QTemporaryDir machines;
        const QString first = machines.filePath(QStringLiteral("first"));
        const QString second = machines.filePath(QStringLiteral("second"));
        SqlPracticeRecord one(first, school.ClassroomSetting());
        SqlPracticeRecord two(second, school.ClassroomSetting());
        QVERIFY(one.Record(Attempt("はると", kMorningMs, PracticeVerdict::Right)));
        QVERIFY(two.Record(Attempt("はると", kMorningMs + 5, PracticeVerdict::CarryHint)));
        QVERIFY(two.SetLevel("はると", 2));
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(first) + Unsent(second), 0, kDeliveryMs);

        SqlSchoolServer server;
        auto opened =
            server.OpenTeachersClass(school.server.ConnectionString(kTeacher).toStdString());
        auto* teacher = std::get_if<std::unique_ptr<PracticeRecord>>(&opened);
        QVERIFY2(teacher,
                 teacher ? "" : std::get<SchoolServerAccess::ClassNotRead>(opened).why.c_str());
        PracticeRecord& page = **teacher;
        QVERIFY(page.SetLevel("はると", 7));
        const PracticeLevels held{5, 8, false};
        QVERIFY(page.SetClassPracticeLevels(held));
        QCOMPARE(page.Level("はると"), 7);
        QCOMPARE(page.ClassPracticeLevels(), std::optional(held));

        QTRY_COMPARE_WITH_TIMEOUT(two.Level("はると"), 7, kDeliveryMs);
        QTRY_COMPARE_WITH_TIMEOUT(two.PracticeLevelsFor("はると"), held, kDeliveryMs);
        QTRY_COMPARE_WITH_TIMEOUT(one.Level("はると"), 7, kDeliveryMs);
        // A review started on the server runs on each machine, taken once.
        const ReviewSet review{
            {ReviewKind{PracticeSkill::FindEnd, 6, 4, {{PracticeVerdict::CarryHint, 4}}}},
            kReviewSize};
        QVERIFY(page.StartReview("はると", review));
        QTRY_VERIFY_WITH_TIMEOUT(two.RunningReview("はると").has_value(), kDeliveryMs);
        QCOMPARE(two.RunningReview("はると")->set, review);
        QVERIFY(!two.RunningReview("はると")->fromClass);
        QCOMPARE(page.StartClassReview(review), std::optional(1));
        QTRY_VERIFY_WITH_TIMEOUT(
            one.RunningReview("はると").has_value() && one.RunningReview("はると")->fromClass,
            kDeliveryMs);
        // Moved by the child's answer since, the level is not set back.
        QVERIFY(two.SetLevel("はると", 6));
        QVERIFY(two.Record(Attempt("はると", QDateTime::currentMSecsSinceEpoch() + 60'000,
                                   PracticeVerdict::Right)));
        QTRY_COMPARE_WITH_TIMEOUT(Unsent(second), 0, kDeliveryMs);
        QTest::qWait(2'500);
        QCOMPARE(two.Level("はると"), 6);
        // The child's and the class's, each taken once however often the machine looked.
        QCOMPARE(two.Reviews("はると").size(), std::size_t{2});
        // Every machine's answers, written from the server's page as from this machine's.
        const QString csv = machines.filePath(QStringLiteral("class.csv"));
        QCOMPARE(page.ExportCsvFile(csv.toStdString(), std::nullopt), std::optional<std::string>());
        QCOMPARE(QString::fromUtf8(Contents(csv)).count(QStringLiteral("はると")), 3);

        // Given up on the server, given up on the machines.
        QVERIFY(page.SetClassPracticeLevels(std::nullopt));
        QTRY_COMPARE_WITH_TIMEOUT(one.ClassPracticeLevels(), std::optional<PracticeLevels>(),
                                  kDeliveryMs);

        QCOMPARE(page.DeleteChild("はると"), std::optional<int>());
        const std::optional<std::string> notice = page.TakeNotice();
        QVERIFY(notice && notice->find("表示しているあいだは") != std::string::npos);
        QVERIFY(!page.SetLevel("だれか", 3));
        QVERIFY(page.TakeNotice().has_value());
        // Who an answer belongs to is each machine's file's: the server's page changes none.
        QCOMPARE(page.ChildNamed("はると"), std::optional<std::string>("はると"));
        const PracticeRecord::ChildChange renamed = page.RenameChild("はると", "はると(2くみ)");
        QVERIFY(renamed.refusal &&
                renamed.refusal->find("表示しているあいだは") != std::string::npos);
        QVERIFY(page.MergeChildren("はると", "ゆい").refusal.has_value());
        QCOMPARE(page.ChildNamed("はると(2くみ)"), std::optional<std::string>());
    }

private:
    QTemporaryDir m_home;
    // The program's preferences, kept in the test's own home.
    CWinApp m_app;
};

QTEST_MAIN(ServerTeacherTest)
#include "tst_server_teacher.moc"
