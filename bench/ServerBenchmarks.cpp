#include "record/ServerSchema.h"
#include "record/ServerSession.h"
#include "record/SqlPracticeRecord.h"
#include "support/PostgresServer.h"
#include "support/PracticeAttempts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMachines = 30;
constexpr int kAnswersEach = 200;
constexpr int kDeliveryMs = 120'000;
const QString kUser = QStringLiteral("class3");

// A school's server with one class whose machines log in as kUser, as README sets one up.
bool SetUpSchool(PostgresServer& server) {
    if (!server.IsRunning() ||
        !server.Exec(QStringLiteral(
            "CREATE ROLE plumora_classroom NOLOGIN; CREATE ROLE plumora_teacher NOLOGIN; "
            "CREATE ROLE class3_machines NOLOGIN; CREATE ROLE class3_teachers NOLOGIN"))) {
        return false;
    }
    ServerSchemaState state = ServerSchemaState::Failed;
    {
        QSqlDatabase db =
            OpenServerConnection(QStringLiteral("bench-owner"), server.ConnectionString());
        state = MigrateServer(db);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-owner"));
    return state == ServerSchemaState::Ready &&
           server.Exec(QStringLiteral("INSERT INTO classes (name, classroom_role, teacher_role) "
                                      "VALUES ('3年1組', 'class3_machines', 'class3_teachers')")) &&
           server.AddLoginRole(
               kUser, QStringLiteral("bench"),
               {QStringLiteral("plumora_classroom"), QStringLiteral("class3_machines")});
}

// A lesson's worth of answers on 30 machines, recorded while the server was away, arriving
// once it answers: from the records' start to the last answer on the server. Each machine is
// a record of its own in this process, with its own sending thread and connections.
void BM_ClassroomAnswersArrive(benchmark::State& state) {
    PostgresServer server;
    if (!SetUpSchool(server)) {
        state.SkipWithError(server.Error().toStdString().c_str());
        return;
    }
    QTemporaryDir made;
    for (int m = 0; m < kMachines; ++m) {
        SqlPracticeRecord record(made.filePath(QString::number(m)));
        for (int i = 0; i < kAnswersEach; ++i) {
            record.Record(MakeAttempt("せいと" + std::to_string(m), kSchoolDayMs + i * 1000));
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        server.Exec(QStringLiteral("TRUNCATE attempts, children, machines"));
        QTemporaryDir copies;
        std::vector<QString> folders;
        for (int m = 0; m < kMachines; ++m) {
            folders.push_back(copies.filePath(QString::number(m)));
            QDir().mkpath(folders.back());
            QFile::copy(
                QDir(made.filePath(QString::number(m))).filePath(SqlPracticeRecord::kFileName),
                QDir(folders.back()).filePath(SqlPracticeRecord::kFileName));
        }
        state.ResumeTiming();
        std::vector<std::unique_ptr<SqlPracticeRecord>> machines;
        for (const QString& folder : folders) {
            machines.push_back(
                std::make_unique<SqlPracticeRecord>(folder, server.ConnectionString(kUser)));
        }
        const QDeadlineTimer deadline(kDeliveryMs);
        while (server.Value(QStringLiteral("SELECT count(*) FROM attempts")).toInt() <
                   kMachines * kAnswersEach &&
               !deadline.hasExpired()) {
            QThread::msleep(5);
        }
        state.PauseTiming();
        if (deadline.hasExpired()) {
            state.SkipWithError("the answers did not all arrive");
        }
        machines.clear();
        state.ResumeTiming();
    }
    state.counters["answers"] = kMachines * kAnswersEach;
}

// One judged problem kept, with its commit, while the record sends to a server in the
// background: the window's side of the verdict, as without a server.
void BM_RecordOneAttemptWithServer(benchmark::State& state) {
    PostgresServer server;
    if (!SetUpSchool(server)) {
        state.SkipWithError(server.Error().toStdString().c_str());
        return;
    }
    QTemporaryDir dir;
    SqlPracticeRecord record(dir.path(), server.ConnectionString(kUser));
    std::int64_t whenMs = kSchoolDayMs;
    for (auto _ : state) {
        const bool kept = record.Record(MakeAttempt("はると", ++whenMs));
        benchmark::DoNotOptimize(kept);
    }
}

}  // namespace

BENCHMARK(BM_ClassroomAnswersArrive)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_RecordOneAttemptWithServer)->Unit(benchmark::kMillisecond);
