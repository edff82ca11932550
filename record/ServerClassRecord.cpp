/*
 * Reads and changes one class in a PostgreSQL database shared with the machines on which the
 * children practise. Each query is limited to m_classId, and a child is addressed by name within
 * that class. Failures and several of the refusals wait as texts in m_notices until TakeNotice
 * hands them out, so an empty result may have a notice behind it. Levels, reviews and practice
 * settings can be set here, while recording answers, importing, and deleting, renaming or merging
 * children are refused. The connection must be registered under its name beforehand and open
 * before the queries can succeed.
 */
#include "record/ServerClassRecord.h"

#include "core/PracticeCsv.h"
#include "core/RecordKeys.h"
#include "platform/ReplacingFile.h"
#include "record/AttemptRows.h"
#include "record/NormalizedChildName.h"
#include "record/RecordNotices.h"
#include "record/ServerNotices.h"
#include "record/ServerReviews.h"
#include "record/ServerSession.h"

#include <QDateTime>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QSysInfo>
#include <QVariant>

#include <algorithm>

namespace {

// The server's attempt row in the order ReadAttempt takes the local file's.
const QString kServerAttemptColumns = QStringLiteral(
    "CAST(a.id AS text), a.machine, c.name, a.when_ms, a.level, a.skill, a.start_hour, "
    "a.start_minute, a.end_hour, a.end_minute, a.elapsed_hours, a.elapsed_minutes, "
    "a.answer_hour, a.answer_minute, a.verdict, a.seconds");
// As the local record orders the class: a class list's numbers first.
const QString kClassOrder = QStringLiteral("c.class_number NULLS LAST, c.name");
// Of two answers at one time, the one the server had later counts as the later.
const QString kLatestFirst = QStringLiteral("a.when_ms DESC, a.received_at DESC, a.id DESC");

// The length is passed along because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QVariant& value) {
    return value.toString().toStdString();
}

// Both ends count as levels. It guards SetLevel against a bad argument, and Level and
// ChildSummaries against a stored value out of range.
bool IsLevel(int level) {
    return level >= kFirstPracticeLevel && level <= kLastPracticeLevel;
}

qint64 NowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

}  // namespace

// The false keeps Qt from opening the connection here. Until it is opened elsewhere, IsRecording
// is false and the queries fail.
ServerClassRecord::ServerClassRecord(const QString& connectionName, int classId)
    : m_name(connectionName),
      m_db(QSqlDatabase::database(connectionName, false)),
      m_classId(classId) {}

ServerClassRecord::~ServerClassRecord() {
    // The order matters: Qt wants no QSqlDatabase left that uses a connection when it is removed.
    // So m_db is closed, then replaced by an empty one, and only then is the name removed.
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

// Tells whether the connection is open, not whether an answer can be kept: Record refuses in both
// cases.
bool ServerClassRecord::IsRecording() const {
    return m_db.isOpen();
}

// Hands out one notice a call, the oldest first, and removes it. A caller that wants them all goes
// on until nothing comes back.
std::optional<std::string> ServerClassRecord::TakeNotice() {
    if (m_notices.empty()) {
        return std::nullopt;
    }
    std::string notice = std::move(m_notices.front());
    m_notices.pop_front();
    return notice;
}

// A text already waiting is not queued again, so a page that runs five queries on a lost
// connection shows one notice if the error text is the same. Once that notice is taken, the next
// failure queues it anew.
void ServerClassRecord::Failed(const QSqlError& error) {
    const std::string notice =
        ServerFaultNotice(FaultOf(error), error.databaseText()).toStdString();
    if (std::find(m_notices.begin(), m_notices.end(), notice) == m_notices.end()) {
        m_notices.push_back(notice);
    }
}

// Takes the refused action as UTF-8 text. Unlike Failed it does not look for an equal text, so two
// refused calls leave two notices.
void ServerClassRecord::Refuse(const char* what) {
    m_notices.push_back(ServerPageRefusal(QString::fromUtf8(what)).toStdString());
}

std::string ServerClassRecord::MachineId() const {
    return {};
}

std::string ServerClassRecord::HostName() const {
    return QSysInfo::machineHostName().toStdString();
}

// On a failed query the list is empty, as for a class without children; only the notice tells the
// two apart.
std::vector<std::string> ServerClassRecord::Children() {
    std::vector<std::string> children;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT c.name FROM children c WHERE c.class_id = :class "
                                 "ORDER BY ") +
                  kClassOrder);
    query.bindValue(QStringLiteral(":class"), m_classId);
    if (!query.exec()) {
        Failed(query.lastError());
        return children;
    }
    while (query.next()) {
        children.push_back(ToUtf8(query.value(0)));
    }
    return children;
}

// The name is normalized first, and the caller gets the kept form back, which is the one to use in
// later calls. A name that breaks a rule returns that rule without a query.
std::variant<PracticeRecord::AddedChild, NameRule> ServerClassRecord::AddChild(
    std::string_view name) {
    const std::variant<std::string, NameRule> normalized = NormalizedChildName(name);
    if (const NameRule* rule = std::get_if<NameRule>(&normalized)) {
        return *rule;
    }
    const std::string& kept = std::get<std::string>(normalized);
    QSqlQuery query(m_db);
    // The conflict clause leaves an existing child and its level alone, and does so in one
    // statement, so two pages adding the same name at once cannot make two rows. It needs a unique
    // constraint on class_id and name.
    query.prepare(QStringLiteral(
        "INSERT INTO children (class_id, name, level) VALUES (:class, :name, :level) "
        "ON CONFLICT (class_id, name) DO NOTHING"));
    query.bindValue(QStringLiteral(":class"), m_classId);
    query.bindValue(QStringLiteral(":name"), FromUtf8(kept));
    query.bindValue(QStringLiteral(":level"), kFirstPracticeLevel);
    if (!query.exec()) {
        Failed(query.lastError());
        return AddedChild{kept, false};
    }
    // No row affected means the class had the name already, which sets the second field to true.
    // After a failed insert that field is false and a notice is waiting.
    return AddedChild{kept, query.numRowsAffected() == 0};
}

// An unknown child, a stored level out of range and a failed query all give the first level. None
// of them queues a notice here.
int ServerClassRecord::Level(std::string_view child) {
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("SELECT level FROM children WHERE class_id = :class AND name = :name"));
    query.bindValue(QStringLiteral(":class"), m_classId);
    query.bindValue(QStringLiteral(":name"), FromUtf8(child));
    if (query.exec() && query.next() && IsLevel(query.value(0).toInt())) {
        return query.value(0).toInt();
    }
    return kFirstPracticeLevel;
}

// The time it was set goes with it: a machine takes the level only while the child has not
// answered there since, so that a level the child's answers moved is not set back.
bool ServerClassRecord::SetLevel(std::string_view child, int level) {
    // Turned down before the database is touched, and without a notice.
    if (!IsLevel(level)) {
        return false;
    }
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("UPDATE children SET level = :level, level_set_ms = :now "
                       "WHERE class_id = :class AND name = :name"));
    query.bindValue(QStringLiteral(":level"), level);
    query.bindValue(QStringLiteral(":now"), NowMs());
    query.bindValue(QStringLiteral(":class"), m_classId);
    query.bindValue(QStringLiteral(":name"), FromUtf8(child));
    if (!query.exec()) {
        Failed(query.lastError());
        return false;
    }
    // PostgreSQL counts the rows matched, not those whose values differ, so setting the level a
    // child already has still counts 1. Zero therefore means that the class has no child of this
    // name.
    if (query.numRowsAffected() == 0) {
        m_notices.push_back(ServerChildMissingNotice().toStdString());
        return false;
    }
    return true;
}

// Nothing is written, whatever the attempt holds; the caller gets false and a notice.
bool ServerClassRecord::Record(const PracticeAttempt&) {
    Refuse("答えを記録できません");
    return false;
}

// Returns no value rather than a number, so that a refusal cannot be read as a deletion that found
// nothing.
std::optional<int> ServerClassRecord::DeleteChild(std::string_view) {
    Refuse("子どもの記録を消せません");
    return std::nullopt;
}

// Turns a failed read into an empty list. A caller that must tell the two apart uses ReadAttempts,
// as ExportCsvFile does.
std::vector<PracticeAttempt> ServerClassRecord::Attempts(const std::optional<std::string>& child) {
    return ReadAttempts(child).value_or(std::vector<PracticeAttempt>());
}

// No value means the query failed and a notice is queued; an empty list means there are no
// attempts. They come oldest first, with ties settled by arrival at the server and then by id, the
// reverse of kLatestFirst.
std::optional<std::vector<PracticeAttempt>> ServerClassRecord::ReadAttempts(
    const std::optional<std::string>& child) {
    std::vector<PracticeAttempt> attempts;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The children are joined even when no child is asked for, since kServerAttemptColumns takes
    // the name from c. The :name condition is there only with a child, so the binding below
    // depends on the same test.
    query.prepare(QStringLiteral("SELECT ") + kServerAttemptColumns +
                  QStringLiteral(" FROM attempts a JOIN children c ON c.id = a.child_id "
                                 "WHERE a.class_id = :class") +
                  (child ? QStringLiteral(" AND c.name = :name") : QString()) +
                  QStringLiteral(" ORDER BY a.when_ms, a.received_at, a.id"));
    query.bindValue(QStringLiteral(":class"), m_classId);
    if (child) {
        query.bindValue(QStringLiteral(":name"), FromUtf8(*child));
    }
    if (!query.exec()) {
        Failed(query.lastError());
        return std::nullopt;
    }
    TextCache machines;
    while (query.next()) {
        attempts.push_back(ReadAttempt(query, machines));
    }
    return attempts;
}

// Counted on the server: a school's term of answers is far too many to carry to the page.
std::vector<ChildSummary> ServerClassRecord::ChildSummaries() {
    // Each LATERAL part is an aggregate without GROUP BY and so gives exactly one row, even for a
    // child without attempts. Such a child stays in the list with 0 problems, 0 right, no last
    // time and 0 recent ones. The first part counts all attempts, the second the latest
    // kRecentAttempts. There the LIMIT sits in an inner query, because on the aggregate itself it
    // would limit the single row of counts and not the attempts counted.
    std::vector<ChildSummary> summaries;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral(
            "SELECT c.name, c.level, t.problems, t.right_answers, t.last_ms, r.problems, "
            "r.right_answers FROM children c "
            "CROSS JOIN LATERAL (SELECT count(*) AS problems, count(*) FILTER (WHERE a.verdict = "
            ":right) AS right_answers, max(a.when_ms) AS last_ms FROM attempts a "
            "WHERE a.child_id = c.id) t "
            "CROSS JOIN LATERAL (SELECT count(*) AS problems, count(*) FILTER (WHERE l.verdict = "
            ":right) AS right_answers FROM (SELECT a.verdict FROM attempts a WHERE a.child_id = "
            "c.id "
            "ORDER BY ") +
        kLatestFirst + QStringLiteral(" LIMIT :recent) l) r WHERE c.class_id = :class ORDER BY ") +
        kClassOrder);
    query.bindValue(QStringLiteral(":right"), FromUtf8(VerdictKey(PracticeVerdict::Right)));
    query.bindValue(QStringLiteral(":recent"), kRecentAttempts);
    query.bindValue(QStringLiteral(":class"), m_classId);
    if (!query.exec()) {
        Failed(query.lastError());
        return summaries;
    }
    while (query.next()) {
        ChildSummary summary;
        summary.child = ToUtf8(query.value(0));
        // A level out of range is not taken over; the summary keeps the one it was made with.
        if (IsLevel(query.value(1).toInt())) {
            summary.level = query.value(1).toInt();
        }
        summary.problems = query.value(2).toInt();
        summary.right = query.value(3).toInt();
        // Without attempts max(a.when_ms) is NULL, which would read as 0, a time in 1970, so the
        // field is left unset.
        if (summary.problems > 0) {
            summary.lastPractisedMs = query.value(4).toLongLong();
        }
        summary.recentProblems = query.value(5).toInt();
        summary.recentRight = query.value(6).toInt();
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

// The server sends one row for each pair of skill and verdict that occurs, and SkillSummariesFrom
// reads them as skill, verdict, count, in this column order. A skill answered right 5 times and
// with one other verdict twice comes as two rows, 5 and 2.
std::vector<SkillSummary> ServerClassRecord::SkillSummaries(std::string_view child) {
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT a.skill, a.verdict, count(*) FROM attempts a JOIN children c ON c.id = "
        "a.child_id WHERE c.class_id = :class AND c.name = :name GROUP BY a.skill, a.verdict"));
    query.bindValue(QStringLiteral(":class"), m_classId);
    query.bindValue(QStringLiteral(":name"), FromUtf8(child));
    if (!query.exec()) {
        Failed(query.lastError());
        return {};
    }
    return SkillSummariesFrom(query);
}

std::vector<DayTally> ServerClassRecord::DayTallies(const std::optional<std::string>& child,
                                                    const LocalDayOf& localDayOf) {
    return TallyDaysOf(child, std::nullopt, localDayOf);
}

std::vector<DayTally> ServerClassRecord::SkillDayTallies(const std::optional<std::string>& child,
                                                         PracticeSkill skill,
                                                         const LocalDayOf& localDayOf) {
    return TallyDaysOf(child, skill, localDayOf);
}

// The server counts by quarter hour, and TallyDays then puts the quarters into days with
// localDayOf, so the server need not know the page's time zone. Quarters are fine enough because
// today's zones differ from UTC by whole quarter hours, so no quarter lies across a local
// midnight.
std::vector<DayTally> ServerClassRecord::TallyDaysOf(const std::optional<std::string>& child,
                                                     const std::optional<PracticeSkill>& skill,
                                                     const LocalDayOf& localDayOf) {
    // The integer division rounds down to the start of the quarter: with 900000 ms to a quarter,
    // 1000000 / 900000 * 900000 gives 900000. Any verdict other than right counts as wrong.
    QString select = QStringLiteral(
        "SELECT a.when_ms / :quarter * :quarter AS quarter, count(*) FILTER (WHERE a.verdict = "
        ":right), count(*) FILTER (WHERE a.verdict <> :right) FROM attempts a");
    // The class is checked on the attempts themselves, so the children are joined only when a name
    // has to be compared. Each condition added here has its value bound below under the same test.
    QStringList conditions{QStringLiteral("a.class_id = :class")};
    if (child) {
        select += QStringLiteral(" JOIN children c ON c.id = a.child_id");
        conditions << QStringLiteral("c.name = :name");
    }
    if (skill) {
        conditions << QStringLiteral("a.skill = :skill");
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(select + QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")) +
                  QStringLiteral(" GROUP BY quarter"));
    query.bindValue(QStringLiteral(":quarter"), static_cast<qint64>(kQuarterHourMs));
    query.bindValue(QStringLiteral(":right"), FromUtf8(VerdictKey(PracticeVerdict::Right)));
    query.bindValue(QStringLiteral(":class"), m_classId);
    if (child) {
        query.bindValue(QStringLiteral(":name"), FromUtf8(*child));
    }
    if (skill) {
        query.bindValue(QStringLiteral(":skill"), FromUtf8(SkillKey(*skill)));
    }
    if (!query.exec()) {
        Failed(query.lastError());
        return {};
    }
    std::vector<RightWrongAt> counts;
    while (query.next()) {
        counts.push_back(
            {query.value(0).toLongLong(), query.value(1).toInt(), query.value(2).toInt()});
    }
    return TallyDays(counts, localDayOf);
}

// A few answers of each child and kind, each run read through the index by child and kind.
std::vector<PracticeAttempt> ServerClassRecord::LatestAttemptsOfEachSkill(int perSkill) {
    std::vector<PracticeAttempt> attempts;
    QStringList skills;
    // Relies on the PracticeSkill values running from 0 without gaps. The keys travel as one text
    // that the query splits at the commas, so a key must not contain a comma.
    for (int i = 0; i < kPracticeSkillCount; ++i) {
        skills << FromUtf8(SkillKey(static_cast<PracticeSkill>(i)));
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The query pairs each child with each skill and takes at most perSkill attempts for the pair:
    // 30 children, 4 skills and 3 apiece give at most 360 rows. A pair without attempts gives
    // none. The inner result is again named a, so that kServerAttemptColumns and kLatestFirst fit
    // the outer query as well. The whole list comes latest first, not grouped by child.
    query.prepare(QStringLiteral("SELECT ") + kServerAttemptColumns +
                  QStringLiteral(" FROM children c CROSS JOIN unnest(string_to_array(:skills, "
                                 "',')) AS k (skill) CROSS JOIN LATERAL (SELECT * FROM attempts a "
                                 "WHERE a.child_id = c.id AND a.skill = k.skill ORDER BY ") +
                  kLatestFirst +
                  QStringLiteral(" LIMIT :per) a WHERE c.class_id = :class ORDER BY ") +
                  kLatestFirst);
    query.bindValue(QStringLiteral(":skills"), skills.join(QLatin1Char(',')));
    query.bindValue(QStringLiteral(":per"), perSkill);
    query.bindValue(QStringLiteral(":class"), m_classId);
    if (!query.exec()) {
        Failed(query.lastError());
        return attempts;
    }
    TextCache machines;
    while (query.next()) {
        attempts.push_back(ReadAttempt(query, machines));
    }
    return attempts;
}

// The refusal goes back inside the result and is not queued, so TakeNotice will not show it a
// second time. ImportClassListFile does the same.
PracticeRecord::Import ServerClassRecord::ImportCsvFiles(const std::vector<std::string>&) {
    return Import{
        0, ServerPageRefusal(QStringLiteral("CSV を読み込めません")).toStdString(), {}, false};
}

PracticeRecord::ClassListImport ServerClassRecord::ImportClassListFile(const std::string&) {
    return ClassListImport{
        0, 0, ServerPageRefusal(QStringLiteral("名簿を読み込めません")).toStdString(), false};
}

// Every machine's answers, as the server has them, in the file the local record writes.
std::optional<std::string> ServerClassRecord::ExportCsvFile(
    const std::string& path, const std::optional<std::string>& child) {
    // Read through ReadAttempts so that a failed query ends here and does not put an empty list in
    // the file. The failure has left a notice in the queue, so TakeNotice has a text to return,
    // and no value from this method means the file was written.
    const std::optional<std::vector<PracticeAttempt>> attempts = ReadAttempts(child);
    if (!attempts) {
        return TakeNotice();
    }
    const std::string text = WriteAttemptsCsv(*attempts);
    ReplacingFile file(path);
    // A write that takes fewer bytes than the text has counts as a failure, and Commit is then not
    // reached.
    if (!file.Begin() ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.Commit()) {
        return ExportFailedNotice(QDir::toNativeSeparators(QString::fromStdString(path)),
                                  QString::fromStdString(file.Error()))
            .toStdString();
    }
    return std::nullopt;
}

// Inserts one row for each child the SELECT finds: the named one, or the whole class when no child
// is given, which also sets from_class. All rows share the same start time and kinds. The result
// is the number of rows, so a class of 30 gives 30 and an unknown name gives 0; no value means
// that nothing was kept and a notice is queued.
std::optional<int> ServerClassRecord::KeepReview(const std::optional<std::string>& child,
                                                 const ReviewSet& review, qint64 startedMs) {
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral(
            "INSERT INTO reviews (class_id, child_id, from_class, started_ms, kinds) SELECT "
            ":class, c.id, :from_class, :started, :kinds FROM children c WHERE c.class_id = "
            ":class") +
        (child ? QStringLiteral(" AND c.name = :name") : QString()));
    query.bindValue(QStringLiteral(":class"), m_classId);
    query.bindValue(QStringLiteral(":from_class"), !child.has_value());
    query.bindValue(QStringLiteral(":started"), startedMs);
    query.bindValue(QStringLiteral(":kinds"), ServerReviewText(review));
    if (child) {
        query.bindValue(QStringLiteral(":name"), FromUtf8(*child));
    }
    if (!m_db.transaction()) {
        Failed(m_db.lastError());
        return std::nullopt;
    }
    if (!query.exec() || !m_db.commit()) {
        // When the commit fails the query itself has no error, so the connection's is taken. It is
        // copied before the rollback, which could put its own error in its place.
        const QSqlError error = query.lastError().isValid() ? query.lastError() : m_db.lastError();
        m_db.rollback();
        Failed(error);
        return std::nullopt;
    }
    return query.numRowsAffected();
}

// Started on the server, a review runs on the machines: each takes it for the child's next
// practice, and how far the child is through it stays there.
std::optional<PracticeRecord::Review> ServerClassRecord::StartReview(std::string_view child,
                                                                     const ReviewSet& review) {
    // The name is checked first because KeepReview would insert no row for an unknown child and
    // still succeed with 0. Its result is tested below for being there, not for its number.
    const std::string name(child);
    if (!Knows(name)) {
        return std::nullopt;
    }
    const qint64 now = NowMs();
    if (!KeepReview(name, review, now)) {
        return std::nullopt;
    }
    // The new row's id is not read back, so the review carries 0 in its place and must not be
    // looked up by it. Its start is the time stored, as the clock is read once for both.
    return Review{0, name, review, false, now, 0, 0, std::nullopt};
}

// Gives the number of children who got the review, 0 for a class without children, and no value on
// failure.
std::optional<int> ServerClassRecord::StartClassReview(const ReviewSet& review) {
    return KeepReview(std::nullopt, review, NowMs());
}

// Gives nothing even for a review that StartReview has just kept, and does so without a query or a
// notice.
std::optional<PracticeRecord::Review> ServerClassRecord::RunningReview(std::string_view) {
    return std::nullopt;
}

// Empty for the same reason; the reviews table is written here but not read.
std::vector<PracticeRecord::Review> ServerClassRecord::Reviews(std::string_view) {
    return {};
}

bool ServerClassRecord::RecordReviewAnswer(const PracticeAttempt&, std::int64_t) {
    Refuse("答えを記録できません");
    return false;
}

// No value covers four cases: no row, a setting given up and kept without levels, stored levels
// that IsPracticeLevels turns down, and a failed query, which alone queues a notice. A child
// without a setting does not get the class's in its place; that choice is left to the caller. For
// an unknown name the inner SELECT is NULL, which equals no child_id, so no row is found.
std::optional<PracticeLevels> ServerClassRecord::SelectPracticeLevels(
    const std::optional<std::string>& child) {
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("SELECT p.lowest, p.highest, p.moves_by_itself FROM practice_levels p "
                       "WHERE p.class_id = :class AND p.lowest IS NOT NULL AND ") +
        (child ? QStringLiteral("p.child_id = (SELECT id FROM children WHERE class_id = :class "
                                "AND name = :name)")
               : QStringLiteral("p.child_id IS NULL")));
    query.bindValue(QStringLiteral(":class"), m_classId);
    if (child) {
        query.bindValue(QStringLiteral(":name"), FromUtf8(*child));
    }
    if (!query.exec()) {
        Failed(query.lastError());
        return std::nullopt;
    }
    if (!query.next()) {
        return std::nullopt;
    }
    const PracticeLevels levels{query.value(0).toInt(), query.value(1).toInt(),
                                query.value(2).toBool()};
    return IsPracticeLevels(levels) ? std::optional(levels) : std::nullopt;
}

// False for a missing child and for a failed query alike, each time with a notice queued, so
// callers can simply stop.
bool ServerClassRecord::Knows(const std::string& child) {
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("SELECT 1 FROM children WHERE class_id = :class AND name = :name"));
    query.bindValue(QStringLiteral(":class"), m_classId);
    query.bindValue(QStringLiteral(":name"), FromUtf8(child));
    if (!query.exec()) {
        Failed(query.lastError());
        return false;
    }
    if (!query.next()) {
        m_notices.push_back(ServerChildMissingNotice().toStdString());
        return false;
    }
    return true;
}

std::optional<PracticeLevels> ServerClassRecord::ClassPracticeLevels() {
    return SelectPracticeLevels(std::nullopt);
}

std::optional<PracticeLevels> ServerClassRecord::ChildPracticeLevels(std::string_view child) {
    return SelectPracticeLevels(std::string(child));
}

bool ServerClassRecord::SetClassPracticeLevels(const std::optional<PracticeLevels>& levels) {
    return KeepPracticeLevels(std::nullopt, levels);
}

bool ServerClassRecord::SetChildPracticeLevels(std::string_view child,
                                               const std::optional<PracticeLevels>& levels) {
    // Turned down without a query or a notice.
    if (child == kNamelessChild) {
        return false;
    }
    return KeepPracticeLevels(std::string(child), levels);
}

// A setting given up stays as a row without levels, so that the machines give theirs up too.
bool ServerClassRecord::KeepPracticeLevels(const std::optional<std::string>& child,
                                           const std::optional<PracticeLevels>& levels) {
    // Missing levels pass this test, as they mean giving the setting up; only levels that are
    // present must be valid.
    if (levels && !IsPracticeLevels(*levels)) {
        return false;
    }
    QSqlQuery query(m_db);
    // One statement both makes the row and replaces it. Without a child the name is bound as NULL,
    // the inner SELECT finds nobody and child_id becomes NULL, which marks the class's own row.
    // Replacing that row needs a unique constraint on class_id and child_id that treats NULLs as
    // equal, since PostgreSQL otherwise takes them as different.
    query.prepare(QStringLiteral(
        "INSERT INTO practice_levels (class_id, child_id, lowest, highest, moves_by_itself, "
        "set_ms) VALUES (:class, (SELECT id FROM children WHERE class_id = :class AND name = "
        ":name), :lowest, :highest, :moves, :now) ON CONFLICT (class_id, child_id) DO UPDATE SET "
        "lowest = excluded.lowest, highest = excluded.highest, moves_by_itself = "
        "excluded.moves_by_itself, set_ms = excluded.set_ms"));
    query.bindValue(QStringLiteral(":class"), m_classId);
    query.bindValue(QStringLiteral(":name"), child ? FromUtf8(*child) : QString());
    // An empty QVariant is bound as NULL, so a setting given up has all three values NULL but
    // still gets a new set_ms.
    query.bindValue(QStringLiteral(":lowest"), levels ? QVariant(levels->lowest) : QVariant());
    query.bindValue(QStringLiteral(":highest"), levels ? QVariant(levels->highest) : QVariant());
    query.bindValue(QStringLiteral(":moves"),
                    levels ? QVariant(levels->movesByItself) : QVariant());
    query.bindValue(QStringLiteral(":now"), NowMs());
    // This check must come before the statement runs. An unknown name would also make child_id
    // NULL, and the child's levels would then overwrite the class's.
    if (child && !Knows(*child)) {
        return false;
    }
    if (!m_db.transaction()) {
        Failed(m_db.lastError());
        return false;
    }
    if (!query.exec() || !m_db.commit()) {
        // As in KeepReview, the error is picked and copied before the rollback can change it.
        const QSqlError error = query.lastError().isValid() ? query.lastError() : m_db.lastError();
        m_db.rollback();
        Failed(error);
        return false;
    }
    return true;
}

// Gives the answer of CheckRename, so that asking beforehand and trying to rename give the same
// refusal. MergeChildren does the same with CheckMerge.
PracticeRecord::ChildChange ServerClassRecord::RenameChild(std::string_view child,
                                                           std::string_view newName) {
    return CheckRename(child, newName);
}

PracticeRecord::ChildChange ServerClassRecord::MergeChildren(std::string_view from,
                                                             std::string_view into) {
    return CheckMerge(from, into);
}

// The result names the child as it was given, with a count of 0 and the refusal as its text. No
// query runs, so an unknown child gets the same answer, and nothing is queued in m_notices.
PracticeRecord::ChildChange ServerClassRecord::CheckRename(std::string_view child,
                                                           std::string_view) {
    return {0, std::string(child),
            ServerPageRefusal(QStringLiteral("子どもの名前を変えられません")).toStdString()};
}

PracticeRecord::ChildChange ServerClassRecord::CheckMerge(std::string_view from, std::string_view) {
    return {0, std::string(from),
            ServerPageRefusal(QStringLiteral("子どもの記録をまとめられません")).toStdString()};
}

// Compares the name exactly as given, without the normalizing that AddChild does. A missing child
// is an ordinary answer here and leaves no notice, unlike in Knows; a failed query does leave one.
std::optional<std::string> ServerClassRecord::ChildNamed(std::string_view name) {
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("SELECT name FROM children WHERE class_id = :class AND name = :name"));
    query.bindValue(QStringLiteral(":class"), m_classId);
    query.bindValue(QStringLiteral(":name"), FromUtf8(name));
    if (!query.exec()) {
        Failed(query.lastError());
        return std::nullopt;
    }
    return query.next() ? std::optional(ToUtf8(query.value(0))) : std::nullopt;
}

std::vector<RecordedChild> ServerClassRecord::RecordedChildren() {
    std::vector<RecordedChild> children;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT c.name, c.level, c.class_number FROM children c "
                                 "WHERE c.class_id = :class ORDER BY ") +
                  kClassOrder);
    query.bindValue(QStringLiteral(":class"), m_classId);
    if (!query.exec()) {
        Failed(query.lastError());
        return children;
    }
    while (query.next()) {
        RecordedChild& child = children.emplace_back();
        child.name = ToUtf8(query.value(0));
        // The level is passed on as stored, without the range check that Level makes.
        child.level = query.value(1).toInt();
        // A child without a class number has NULL here and is sorted after those that have one.
        // The field stays unset, as toInt would turn NULL into the number 0.
        if (!query.value(2).isNull()) {
            child.classNumber = query.value(2).toInt();
        }
    }
    return children;
}
