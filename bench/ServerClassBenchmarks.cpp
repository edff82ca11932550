/*
 * Measures how long a teacher's connection takes to read a whole school's recent answers from a
 * PostgreSQL server and turn them into the class grid. The setup runs once, outside the timed
 * loop: roles, schema, class, children, a million answers and the teacher's login, each step
 * needing the ones before it. The loop then repeats the reads over one open connection and builds
 * the grid in this process.
 */
#include "core/ClassGrid.h"
#include "core/RecordKeys.h"
#include "core/SkillStanding.h"
#include "record/ServerSchema.h"
#include "record/ServerSession.h"
#include "record/SqlSchoolServer.h"
#include "support/PostgresServer.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr int kSchoolChildren = 1'000;
constexpr int kAnswersEach = 1'000;
const QString kTeacher = QStringLiteral("sato");

// A whole school's year in one class: 1,000 children with 1,000 answers each, of every kind,
// one in four wrong, made on the server itself; and a teacher of the class.
bool SetUpSchool(PostgresServer& server) {
    // The roles come first because the class row and the teacher's login below refer to them by
    // name.
    if (!server.IsRunning() ||
        !server.Exec(QStringLiteral(
            "CREATE ROLE plumora_classroom NOLOGIN; CREATE ROLE plumora_teacher NOLOGIN; "
            "CREATE ROLE school_machines NOLOGIN; CREATE ROLE school_teachers NOLOGIN"))) {
        return false;
    }
    ServerSchemaState state = ServerSchemaState::Failed;
    {
        // The handle lives in its own block so that it is gone before removeDatabase, which Qt
        // requires of every copy of a connection.
        QSqlDatabase db =
            OpenServerConnection(QStringLiteral("bench-owner"), server.ConnectionString());
        state = MigrateServer(db);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-owner"));
    QStringList skills;
    // Each key becomes a quoted SQL literal; joined by commas they fill the ARRAY below.
    // PostgreSQL arrays count from 1, hence the 1 + g % count that deals the skills out in turn.
    for (int i = 0; i < kPracticeSkillCount; ++i) {
        skills << QStringLiteral("'%1'").arg(
            QString::fromUtf8(SkillKey(static_cast<PracticeSkill>(i)).data()));
    }
    // Every fourth answer takes the wrong verdict, so 250 of a child's 1,000. In the insert below,
    // each arg call fills the lowest markers left, so the calls must keep their order, and the
    // space in "g % 4" keeps Qt from reading it as a marker.
    const QString right = QString::fromUtf8(VerdictKey(PracticeVerdict::Right).data());
    const QString wrong = QString::fromUtf8(VerdictKey(PracticeVerdict::CarryHint).data());
    // The program's own keys and numbers: nothing here comes from outside.
    return state == ServerSchemaState::Ready &&
           server.Exec(QStringLiteral("INSERT INTO classes (name, classroom_role, teacher_role) "
                                      "VALUES ('学校', 'school_machines', 'school_teachers')")) &&
           server.Exec(QStringLiteral("INSERT INTO children (class_id, name, level) SELECT 1, "
                                      "'せいと' || g, 3 FROM generate_series(1, %1) g")
                           .arg(kSchoolChildren)) &&
           server.Exec(
               QStringLiteral(
                   "INSERT INTO attempts (id, class_id, child_id, machine, when_ms, level, skill, "
                   "start_hour, start_minute, end_hour, end_minute, elapsed_hours, "
                   "elapsed_minutes, answer_hour, answer_minute, verdict, seconds) SELECT "
                   "gen_random_uuid(), 1, c.id, 'bench', 1797379200000 + g * 60000, 3, "
                   "(ARRAY[%1])[1 + g % %2], 9, 50, 10, 10, 0, 20, 10, 10, CASE WHEN g % 4 = 0 "
                   "THEN '%3' ELSE '%4' END, 12 FROM children c CROSS JOIN generate_series(1, %5) "
                   "g; ANALYZE")
                   .arg(skills.join(QLatin1Char(',')))
                   .arg(kPracticeSkillCount)
                   .arg(wrong, right)
                   .arg(kAnswersEach)) &&
           server.AddLoginRole(
               kTeacher, QStringLiteral("bench"),
               {QStringLiteral("plumora_teacher"), QStringLiteral("school_teachers")});
}

// The class at a glance for a whole school, read from the server by a teacher's page: every
// child's latest answers of each kind, counted there, made into the grid of shares.
void BM_SchoolGridFromServer(benchmark::State& state) {
    PostgresServer server;
    if (!SetUpSchool(server)) {
        state.SkipWithError(server.Error().toStdString().c_str());
        return;
    }
    SqlSchoolServer school;
    auto opened = school.OpenTeachersClass(server.ConnectionString(kTeacher).toStdString());
    // Points into `opened`, which owns the record and so must outlive the loop; null means the
    // class could not be read.
    auto* record = std::get_if<std::unique_ptr<PracticeRecord>>(&opened);
    if (!record) {
        state.SkipWithError(std::get<SchoolServerAccess::ClassNotRead>(opened).why.c_str());
        return;
    }
    for (auto _ : state) {
        const std::vector<PracticeAttempt> latest =
            (*record)->LatestAttemptsOfEachSkill(kRecentAnswersPerSkill);
        const ClassGrid grid = MakeClassGrid((*record)->Children(), latest);
        benchmark::DoNotOptimize(grid);
        // The check on the grid's size is kept out of the measured time.
        state.PauseTiming();
        if (grid.children.size() != kSchoolChildren) {
            state.SkipWithError("the grid has not a row for every child");
        }
        state.ResumeTiming();
    }
}

}  // namespace

// Wall-clock time, because the server's share of the work runs in other processes and would not
// show in this thread's processor time.
BENCHMARK(BM_SchoolGridFromServer)->Unit(benchmark::kMillisecond)->UseRealTime();
