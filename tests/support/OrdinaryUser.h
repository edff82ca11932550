#pragma once

#include <sys/fsuid.h>
#include <sys/types.h>

// Makes the thread's file accesses those of an ordinary user while it lives, as a teacher's
// would be: root may write anywhere, and a folder's mode would mean nothing to it.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : m_previous(setfsuid(kNobody)) {}
    ~AsOrdinaryUser() { setfsuid(static_cast<uid_t>(m_previous)); }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    int m_previous;
};
