#include "record/ServerLink.h"

#include "record/AttemptRows.h"
#include "record/ServerNotices.h"
#include "record/ServerSchema.h"
#include "record/ServerSession.h"
#include "record/ServerSettingsPull.h"
#include "record/WriteTransaction.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <variant>
#include <vector>

namespace {

// A batch is one transaction on the server: small enough to send in a moment, large enough
// that a class's backlog goes in a few.
constexpr int kBatchSize = 200;
// From the first try again to the slowest, doubling while the server stays away.
constexpr int kFirstRetryMs = 250;
constexpr int kLongestRetryMs = 4'000;
// How soon a setting the teacher made on the server reaches the file while no answer comes.
constexpr int kSettingsEveryMs = 2'000;
const QString kLocalOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kRecordBusyTimeoutMs);
// An attempt kept before attempts had ids is known on the server by an id made from its
// machine, child and time, the same wherever it is sent from.
const QUuid kOlderAttempts = QUuid::fromString(u"8b0c3d52-8a43-4f0e-9f1c-5d6e1a7b2c90");

QString NewConnectionName(const char* kind) {
    return QStringLiteral("plumora-%1-").arg(QLatin1String(kind)) +
           QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The outbox's oldest attempts, each with its row in the file.
struct Outgoing {
    std::vector<qint64> rows;
    std::vector<OutgoingAttempt> attempts;
};

}  // namespace

// The thread's work: its two connections, the class it sends for once connected.
class ServerLink::Sender {
public:
    enum class Step {
        Sent,
        Nothing,
        // The server ended the connection the sender held (it was restarted): try again at once.
        Dropped,
        Failed,
    };

    explicit Sender(ServerLink& link)
        : m_link(link),
          m_localName(NewConnectionName("outbox")),
          m_serverName(NewConnectionName("server")) {
        QSqlDatabase local = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_localName);
        local.setDatabaseName(link.m_recordPath);
        local.setConnectOptions(kLocalOptions);
        local.open();
    }
    ~Sender() {
        QSqlDatabase::database(m_serverName, false).close();
        QSqlDatabase::database(m_localName, false).close();
        QSqlDatabase::removeDatabase(m_serverName);
        QSqlDatabase::removeDatabase(m_localName);
    }
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    // The server's tables are a later version's: nothing is to be sent this run.
    bool IsRefusedForGood() const { return m_newer; }

    Step SendSome() {
        QSqlDatabase local = QSqlDatabase::database(m_localName, false);
        if (!m_classId && !Connect()) {
            return Step::Failed;
        }
        const std::optional<Outgoing> outgoing = ReadOutbox(local);
        if (!outgoing) {
            return Step::Failed;
        }
        QSqlDatabase server = QSqlDatabase::database(m_serverName, false);
        if (outgoing->rows.empty()) {
            // A failure is met again, and said, by the next connection.
            if (PullClassSettings(server, *m_classId, local).isValid()) {
                Close();
            }
            return Step::Nothing;
        }
        const QSqlError error = SendAttempts(server, *m_classId, outgoing->attempts);
        if (error.isValid()) {
            const ServerFault fault = FaultOf(error);
            // Said only when opening it again fails as well: a server restarted between two
            // answers is no news for an adult.
            if (fault == ServerFault::Unreachable && !m_dropped) {
                m_dropped = true;
                Close();
                return Step::Dropped;
            }
            Fail(fault, error.databaseText());
            return Step::Failed;
        }
        m_dropped = false;
        // Should this fail, the batch is sent again, and the server keeps it once.
        return TakeOut(local, outgoing->rows) ? Step::Sent : Step::Failed;
    }

private:
    bool Connect() {
        QSqlDatabase server = QSqlDatabase::contains(m_serverName)
                                  ? QSqlDatabase::database(m_serverName, false)
                                  : OpenServerConnection(m_serverName, m_link.m_connectOptions);
        if (!server.isOpen() && !server.open()) {
            m_link.Say(FaultOf(server.lastError()), server.lastError().databaseText());
            return false;
        }
        QSqlError why;
        switch (MigrateServer(server, &why)) {
            case ServerSchemaState::Ready:
                break;
            case ServerSchemaState::Newer:
                m_newer = true;
                Fail(ServerFault::Newer, {});
                return false;
            case ServerSchemaState::NeedsOwner:
                Fail(ServerFault::NeedsOwner, {});
                return false;
            case ServerSchemaState::NoRights:
                Fail(ServerFault::NoRights, UserOf(server));
                return false;
            case ServerSchemaState::Failed:
                Fail(FaultOf(why), why.databaseText());
                return false;
        }
        const std::variant<ServerClass, ServerFault> found = ClassroomClassOf(server);
        if (const ServerFault* fault = std::get_if<ServerFault>(&found)) {
            Fail(*fault, UserOf(server));
            return false;
        }
        const int classId = std::get<ServerClass>(found).id;
        const QSqlError noted = NoteMachine(server, classId, m_link.m_machine, m_link.m_hostName);
        if (noted.isValid()) {
            Fail(FaultOf(noted), noted.databaseText());
            return false;
        }
        m_classId = classId;
        return true;
    }

    // The connection is closed on every failure: the next try starts afresh, on a server that
    // may have been restarted in between.
    void Fail(ServerFault fault, const QString& detail) {
        m_link.Say(fault, detail);
        Close();
    }

    void Close() {
        QSqlDatabase::database(m_serverName, false).close();
        m_classId.reset();
    }

    static QString UserOf(QSqlDatabase& server) {
        QSqlQuery query(server);
        return query.exec(QStringLiteral("SELECT current_user")) && query.next()
                   ? query.value(0).toString()
                   : QString();
    }

    std::optional<Outgoing> ReadOutbox(QSqlDatabase& local) {
        QSqlQuery query(local);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT o.attempt_id, c.level, ") + kAttemptColumns +
                      QStringLiteral(" FROM outbox o JOIN attempt a ON a.id = o.attempt_id "
                                     "JOIN child c ON c.id = a.child_id "
                                     "ORDER BY o.attempt_id LIMIT :batch"));
        query.bindValue(QStringLiteral(":batch"), kBatchSize);
        if (!query.exec()) {
            return std::nullopt;
        }
        Outgoing outgoing;
        TextCache machines;
        while (query.next()) {
            outgoing.rows.push_back(query.value(0).toLongLong());
            PracticeAttempt attempt = ReadAttempt(query, machines, 2);
            if (attempt.id.empty()) {
                attempt.id = QUuid::createUuidV5(kOlderAttempts,
                                                 QStringLiteral("%1\n%2\n%3")
                                                     .arg(QString::fromStdString(attempt.machine),
                                                          QString::fromStdString(attempt.child))
                                                     .arg(attempt.whenMs))
                                 .toString(QUuid::WithoutBraces)
                                 .toStdString();
            }
            outgoing.attempts.push_back({std::move(attempt), query.value(1).toInt()});
        }
        return outgoing;
    }

    static bool TakeOut(QSqlDatabase& local, const std::vector<qint64>& rows) {
        WriteTransaction transaction(local);
        QSqlQuery query(local);
        bool ok = transaction.IsBegun() &&
                  query.prepare(QStringLiteral("DELETE FROM outbox WHERE attempt_id = :row"));
        for (const qint64 row : rows) {
            query.bindValue(QStringLiteral(":row"), row);
            ok = ok && query.exec();
        }
        return ok && transaction.Commit();
    }

    ServerLink& m_link;
    const QString m_localName;
    const QString m_serverName;
    std::optional<int> m_classId;
    bool m_newer = false;
    bool m_dropped = false;
};

ServerLink::ServerLink(const QString& recordPath, const QString& connectOptions,
                       const QString& machine, const QString& hostName)
    : m_recordPath(recordPath),
      m_connectOptions(connectOptions),
      m_machine(machine),
      m_hostName(hostName),
      m_thread(QThread::create([this] { Run(); })) {
    m_thread->start();
}

ServerLink::~ServerLink() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread->wait();
}

void ServerLink::Wake() {
    {
        const std::lock_guard lock(m_mutex);
        m_woken = true;
    }
    m_changed.notify_all();
}

std::optional<std::string> ServerLink::TakeNotice() {
    const std::lock_guard lock(m_mutex);
    if (m_notices.empty()) {
        return std::nullopt;
    }
    std::string notice = std::move(m_notices.front());
    m_notices.pop_front();
    return notice;
}

void ServerLink::Say(ServerFault fault, const QString& detail) {
    const std::lock_guard lock(m_mutex);
    if (m_said.insert(fault).second) {
        m_notices.push_back(ServerFaultNotice(fault, detail).toStdString());
    }
}

bool ServerLink::Wait(int ms) {
    std::unique_lock lock(m_mutex);
    const auto woken = [this] { return m_woken || m_stopping; };
    if (ms < 0) {
        m_changed.wait_for(lock, std::chrono::milliseconds(kSettingsEveryMs), woken);
    } else {
        // A wake during the wait for the server to come back does not cut it short: the
        // answers are safe in the outbox, and the server is not asked more often.
        m_changed.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping; });
    }
    m_woken = false;
    return !m_stopping;
}

void ServerLink::Run() {
    Sender sender(*this);
    int retryMs = kFirstRetryMs;
    while (Wait(-1)) {
        for (;;) {
            const Sender::Step step = sender.SendSome();
            if (step == Sender::Step::Nothing) {
                break;
            }
            if (step == Sender::Step::Sent) {
                retryMs = kFirstRetryMs;
                continue;
            }
            if (step == Sender::Step::Dropped) {
                continue;
            }
            if (sender.IsRefusedForGood() || !Wait(retryMs)) {
                return;
            }
            retryMs = std::min(retryMs * 2, kLongestRetryMs);
        }
    }
}
