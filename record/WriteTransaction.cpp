/*
 * Runs BEGIN IMMEDIATE, COMMIT and ROLLBACK as SQL text on the caller's connection, which must
 * outlive the object.
 */
#include "record/WriteTransaction.h"

#include <QSqlQuery>

WriteTransaction::WriteTransaction(QSqlDatabase& db) : m_db(db) {
    QSqlQuery query(m_db);
    m_begun = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    m_error = query.lastError();
}

WriteTransaction::~WriteTransaction() {
    // A failed COMMIT leaves m_committed false, so that transaction is rolled back here too.
    if (m_begun && !m_committed) {
        QSqlQuery query(m_db);
        query.exec(QStringLiteral("ROLLBACK"));
    }
}

bool WriteTransaction::Commit() {
    if (!m_begun || m_committed) {
        return false;
    }
    QSqlQuery query(m_db);
    m_committed = query.exec(QStringLiteral("COMMIT"));
    m_error = query.lastError();
    return m_committed;
}
