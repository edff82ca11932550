#pragma once

#include "record/SqlPracticeRecord.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <QUuid>
#include <QVariant>

// A connection of the test's own to a database file, to see what the record left there or to
// make a file the record then finds.
class RawDatabase {
public:
    explicit RawDatabase(const QString& path)
        : m_name(QStringLiteral("raw-") + QUuid::createUuid().toString()) {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(path);
        m_db.open();
    }
    ~RawDatabase() {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // The first value of a statement the test writes itself, or an invalid value.
    QVariant Value(const QString& statement) {
        QSqlQuery query(m_db);
        if (query.exec(statement) && query.next()) {
            return query.value(0);
        }
        return {};
    }
    bool Exec(const QString& statement) {
        QSqlQuery query(m_db);
        return query.exec(statement);
    }
    // With `values` bound to the statement's placeholders, in order.
    bool Exec(const QString& statement, const QVariantList& values) {
        QSqlQuery query(m_db);
        query.prepare(statement);
        for (const QVariant& value : values) {
            query.addBindValue(value);
        }
        return query.exec();
    }

private:
    QString m_name;
    QSqlDatabase m_db;
};

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QString RecordPath(const QString& folder) {
    return QDir(folder).filePath(SqlPracticeRecord::kFileName);
}

// Every notice the record has, taken.
inline QStringList TakeNotices(PracticeRecord& record) {
    QStringList notices;
    while (const std::optional<std::string> notice = record.TakeNotice()) {
        notices << QString::fromStdString(*notice);
    }
    return notices;
}

// Runs record_helper to its end and gives its output lines.
inline QStringList RunHelper(const QStringList& arguments) {
    QProcess helper;
    helper.start(QStringLiteral(PLUMORA_RECORD_HELPER), arguments);
    if (!helper.waitForFinished(60'000) || helper.exitCode() != 0) {
        qWarning("record_helper %s: exit %d, %s", qPrintable(arguments.join(u' ')),
                 helper.exitCode(), helper.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(helper.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}
