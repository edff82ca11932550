#pragma once

#include <QSqlDatabase>
#include <QSqlError>

// How long a connection to the record's file waits for another's write: long enough for another
// copy of the program (or the record's sender) to finish any one transaction of its own.
inline constexpr int kRecordBusyTimeoutMs = 10'000;

// A transaction that takes the file's write lock when it begins, waiting out another copy of
// the program for the busy timeout: a transaction that read first and wrote later would fail
// at once when the other copy wrote in between. Rolled back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(QSqlDatabase& db);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool IsBegun() const { return m_begun; }
    bool Commit();
    // Why beginning or committing failed.
    QSqlError Error() const { return m_error; }

private:
    QSqlDatabase& m_db;
    bool m_begun = false;
    bool m_committed = false;
    QSqlError m_error;
};
