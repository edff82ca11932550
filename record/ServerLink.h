#pragma once

#include "record/ServerErrors.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

class QThread;

// Sends the record's answers to a school's server in the background: a thread of its own with
// a connection of its own to the record's file and one to the server reads the file's outbox,
// oldest first, sends a batch, and only then takes it out of the outbox. An answer sent twice
// (the program stopped between the two) is kept once by the server, by its id. While the server
// is away the answers wait in the outbox, and the thread tries again, less often the longer it
// stays away. Between answers it takes the settings the class's teacher made on the server
// into the file (ServerSettingsPull.h). Nothing here waits for the network but that thread.
class ServerLink {
public:
    // `connectOptions` is a libpq connection string (ServerConnectOptions); `machine` the
    // record's id for this machine and `hostName` its name on the network.
    ServerLink(const QString& recordPath, const QString& connectOptions, const QString& machine,
               const QString& hostName);
    ~ServerLink();
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    // Something new is in the outbox; returns at once.
    void Wake();
    // A message for an adult about the server, each kind once; nothing when there is none.
    std::optional<std::string> TakeNotice();

private:
    class Sender;

    void Run();
    // Waits until woken, or until it is time to take the teacher's settings from the server (or
    // for `ms` when not negative); false once the link is to stop.
    bool Wait(int ms);
    void Say(ServerFault fault, const QString& detail);

    const QString m_recordPath;
    const QString m_connectOptions;
    const QString m_machine;
    const QString m_hostName;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_woken = true;
    bool m_stopping = false;
    std::deque<std::string> m_notices;
    std::set<ServerFault> m_said;
    std::unique_ptr<QThread> m_thread;
};
