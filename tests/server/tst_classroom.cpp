// A classroom on one server: 30 machines, each a process of its own recording 200 answers,
// while the server is stopped in the middle of the lesson and started again. Every answer
// arrives exactly once.

#include "SchoolServer.h"

#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

constexpr int kMachines = 30;
// The helper pauses at COUNT / 2, so each machine records 100 answers before the stop and 100
// after it.
constexpr int kAnswersEach = 200;
// Limits each single wait, not the whole test.
constexpr int kLineMs = 60'000;

// The next line a machine prints.
QByteArray NextLine(QProcess& machine) {
    // Looks in the buffer first, because an earlier read may have brought in more than one line; a
    // partial line just waits again.
    while (!machine.canReadLine()) {
        if (!machine.waitForReadyRead(kLineMs)) {
            // Returned as if it were a line, so the caller's failed comparison shows the helper's
            // standard error.
            return QByteArray("(nothing: ") + machine.readAllStandardError() + ")";
        }
    }
    return machine.readLine().trimmed();
}

}  // namespace

class TestClassroom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyAnswerArrivesOnceThoughTheServerStopped() {
        SchoolServer school;
        QVERIFY_SCHOOL(school);
        QTemporaryDir folders;
        // Declared after the server and the folders, so a failed check that returns early ends the
        // processes before either goes.
        std::vector<std::unique_ptr<QProcess>> machines;
        for (int i = 0; i < kMachines; ++i) {
            auto machine = std::make_unique<QProcess>();
            machine->start(QStringLiteral(PLUMORA_CLASSROOM_HELPER),
                           {folders.filePath(QString::number(i)), school.ClassroomSetting(),
                            QStringLiteral("こども%1").arg(i), QString::number(kAnswersEach)});
            machines.push_back(std::move(machine));
        }
        for (auto& machine : machines) {
            QCOMPARE(NextLine(*machine), QByteArray("half"));
        }
        // Stopped with every machine's connection held and half its answers sent.
        QTRY_COMPARE_WITH_TIMEOUT(school.Attempts(), kMachines * kAnswersEach / 2, kLineMs);
        QVERIFY(school.server.Stop());
        for (auto& machine : machines) {
            machine->write("go\n");
        }
        // The server is still down here, so the second half can only have gone into each machine's
        // own file.
        for (auto& machine : machines) {
            QCOMPARE(NextLine(*machine), QByteArray("recorded"));
        }
        QVERIFY2(school.server.Start(), qPrintable(school.server.Error()));
        for (auto& machine : machines) {
            // The helper's minute for sending runs from "recorded", so the server must be back
            // well within it.
            QCOMPARE(NextLine(*machine), QByteArray("unsent 0"));
            QVERIFY(machine->waitForFinished(kLineMs));
            QCOMPARE(machine->exitCode(), 0);
        }
        QCOMPARE(school.Attempts(), kMachines * kAnswersEach);
        QCOMPARE(school.DistinctAttempts(), kMachines * kAnswersEach);
        // Totals alone could hide a swap: 199 from one machine and 201 from another still make
        // 6000, but only 28 machines would count here.
        QCOMPARE(school.server
                     .Value(QStringLiteral("SELECT count(*) FROM (SELECT machine FROM attempts "
                                           "GROUP BY machine HAVING count(*) = %1) m")
                                .arg(kAnswersEach))
                     .toInt(),
                 kMachines);
        QCOMPARE(school.server.Value(QStringLiteral("SELECT count(*) FROM machines")).toInt(),
                 kMachines);
    }
};

QTEST_GUILESS_MAIN(TestClassroom)
#include "tst_classroom.moc"
