// Without a school's server set up, the record is what it always was: no thread of its own,
// and neither the toolkit's PostgreSQL driver nor libpq loaded.

#include "record/SqlPracticeRecord.h"
#include "support/PracticeAttempts.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool IsLoaded(const QByteArray& library) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

qsizetype Threads() {
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

}  // namespace

class TestWithoutServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsAsAlways_data() {
        QTest::addColumn<QString>("setting");
        QTest::newRow("no setting") << QString();
        QTest::newRow("blank setting") << QStringLiteral("  ");
    }
    void recordsAsAlways() {
        QFETCH(QString, setting);
        QTemporaryDir folder;
        const qsizetype threads = Threads();
        SqlPracticeRecord record(folder.path(), setting);
        QVERIFY(record.IsRecording());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(record.Record(MakeAttempt("はると", kSchoolDayMs + i * kMinuteMs)));
        }
        QVERIFY(!record.TakeNotice());
        QCOMPARE(Threads(), threads);
        QVERIFY(!IsLoaded("libqsqlpsql"));
        QVERIFY(!IsLoaded("libpq.so"));
    }
};

QTEST_GUILESS_MAIN(TestWithoutServer)
#include "tst_without_server.moc"
