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

// A record file as version 2 of the program left it, attempts known by machine, child and time:
// はると at level 6 with two right answers, a minute apart from 2026-12-16T00:00Z, as
// MakeAttempt makes them, on "machine-a".
inline void MakeSecondVersionFile(const QString& folder) {
    QDir().mkpath(folder);
    constexpr qint64 kFirstMs = 1'797'379'200'000;  // 2026-12-16T00:00:00Z
    constexpr qint64 kApartMs = 60'000;
    RawDatabase raw(RecordPath(folder));
    for (const char* statement : {
             "PRAGMA application_id = 1349285229",
             "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
             "CREATE TABLE child (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
             " level INTEGER NOT NULL)",
             "CREATE TABLE attempt (id INTEGER PRIMARY KEY, machine TEXT NOT NULL,"
             " child_id INTEGER NOT NULL REFERENCES child (id), when_ms INTEGER NOT NULL,"
             " level INTEGER NOT NULL, skill TEXT NOT NULL, start_hour INTEGER NOT NULL,"
             " start_minute INTEGER NOT NULL, end_hour INTEGER NOT NULL,"
             " end_minute INTEGER NOT NULL, elapsed_hours INTEGER NOT NULL,"
             " elapsed_minutes INTEGER NOT NULL, answer_hour INTEGER NOT NULL,"
             " answer_minute INTEGER NOT NULL, verdict TEXT NOT NULL, seconds INTEGER NOT NULL,"
             " UNIQUE (machine, child_id, when_ms))",
             "CREATE INDEX attempt_by_child ON attempt (child_id, when_ms)",
             "INSERT INTO meta VALUES ('machine', 'machine-a')",
             "INSERT INTO child (name, level) VALUES ('はると', 6)",
             "PRAGMA user_version = 2",
         }) {
        QVERIFY2(raw.Exec(QString::fromUtf8(statement)), statement);
    }
    for (int i = 0; i < 2; ++i) {
        QVERIFY(raw.Exec(QStringLiteral("INSERT INTO attempt (machine, child_id, when_ms, level,"
                                        " skill, start_hour, start_minute, end_hour, end_minute,"
                                        " elapsed_hours, elapsed_minutes, answer_hour,"
                                        " answer_minute, verdict, seconds) VALUES ('machine-a',"
                                        " 1, ?, 1, 'find-end', 3, 40, 4, 30, 0, 50, 4, 30,"
                                        " 'right', 12)"),
                         {kFirstMs + i * kApartMs}));
    }
}

// A record file as version 3 of the program left it, before the class had an order: はると at
// level 6 with one right answer (with an id) at 2026-12-16T00:00Z on "machine-a", and ゆい at
// level 3 with none.
inline void MakeThirdVersionFile(const QString& folder) {
    QDir().mkpath(folder);
    RawDatabase raw(RecordPath(folder));
    for (const char* statement : {
             "PRAGMA application_id = 1349285229",
             "PRAGMA journal_mode = WAL",
             "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
             "CREATE TABLE child (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
             " level INTEGER NOT NULL)",
             "CREATE TABLE attempt (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE,"
             " machine TEXT NOT NULL, child_id INTEGER NOT NULL REFERENCES child (id),"
             " when_ms INTEGER NOT NULL, level INTEGER NOT NULL, skill TEXT NOT NULL,"
             " start_hour INTEGER NOT NULL, start_minute INTEGER NOT NULL,"
             " end_hour INTEGER NOT NULL, end_minute INTEGER NOT NULL,"
             " elapsed_hours INTEGER NOT NULL, elapsed_minutes INTEGER NOT NULL,"
             " answer_hour INTEGER NOT NULL, answer_minute INTEGER NOT NULL,"
             " verdict TEXT NOT NULL, seconds INTEGER NOT NULL)",
             "CREATE INDEX attempt_by_child ON attempt (child_id, when_ms)",
             "CREATE UNIQUE INDEX attempt_before_ids ON attempt (machine, child_id, when_ms)"
             " WHERE uuid IS NULL",
             "INSERT INTO meta VALUES ('machine', 'machine-a')",
             "INSERT INTO child (name, level) VALUES ('はると', 6)",
             "INSERT INTO child (name, level) VALUES ('ゆい', 3)",
             "INSERT INTO attempt (uuid, machine, child_id, when_ms, level, skill, start_hour,"
             " start_minute, end_hour, end_minute, elapsed_hours, elapsed_minutes, answer_hour,"
             " answer_minute, verdict, seconds) VALUES ('0f8b6c2e-41a4-4c57-9a1e-6d2b0c9a7f11',"
             " 'machine-a', 1, 1797379200000, 1, 'find-end', 3, 40, 4, 30, 0, 50, 4, 30,"
             " 'right', 12)",
             "PRAGMA user_version = 3",
         }) {
        QVERIFY2(raw.Exec(QString::fromUtf8(statement)), statement);
    }
}

// A record file as version 4 of the program left it, with a class list read: はると (出席番号 1,
// level 6) with two answers from before ids on "machine-a" at 2026-12-16T00:00Z and a minute
// later; ゆい (2, level 3) with one from before ids at 00:00Z on "machine-a" too, as はると's
// first, and one with an id; そら (on no list, level 2) with one with an id.
inline void MakeFourthVersionFile(const QString& folder) {
    QDir().mkpath(folder);
    RawDatabase raw(RecordPath(folder));
    for (const char* statement : {
             "PRAGMA application_id = 1349285229",
             "PRAGMA journal_mode = WAL",
             "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
             "CREATE TABLE child (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
             " level INTEGER NOT NULL, class_number INTEGER)",
             "CREATE TABLE attempt (id INTEGER PRIMARY KEY, uuid TEXT UNIQUE,"
             " machine TEXT NOT NULL, child_id INTEGER NOT NULL REFERENCES child (id),"
             " when_ms INTEGER NOT NULL, level INTEGER NOT NULL, skill TEXT NOT NULL,"
             " start_hour INTEGER NOT NULL, start_minute INTEGER NOT NULL,"
             " end_hour INTEGER NOT NULL, end_minute INTEGER NOT NULL,"
             " elapsed_hours INTEGER NOT NULL, elapsed_minutes INTEGER NOT NULL,"
             " answer_hour INTEGER NOT NULL, answer_minute INTEGER NOT NULL,"
             " verdict TEXT NOT NULL, seconds INTEGER NOT NULL)",
             "CREATE INDEX attempt_by_child ON attempt (child_id, when_ms)",
             "CREATE UNIQUE INDEX attempt_before_ids ON attempt (machine, child_id, when_ms)"
             " WHERE uuid IS NULL",
             "INSERT INTO meta VALUES ('machine', 'machine-a')",
             "INSERT INTO child (id, name, level, class_number) VALUES (1, 'はると', 6, 1)",
             "INSERT INTO child (id, name, level, class_number) VALUES (2, 'ゆい', 3, 2)",
             "INSERT INTO child (id, name, level, class_number) VALUES (3, 'そら', 2, NULL)",
             "PRAGMA user_version = 4",
         }) {
        QVERIFY2(raw.Exec(QString::fromUtf8(statement)), statement);
    }
    constexpr qint64 kFirstMs = 1'797'379'200'000;  // 2026-12-16T00:00:00Z
    const QVariant noId(QMetaType::fromType<QString>());
    const struct {
        QVariant uuid;
        int child;
        qint64 whenMs;
    } attempts[] = {
        {noId, 1, kFirstMs},
        {noId, 1, kFirstMs + 60'000},
        {noId, 2, kFirstMs},
        {QStringLiteral("3c1f0a52-7d0e-4d8c-b1a9-2f6e8b0c4d21"), 2, kFirstMs + 120'000},
        {QStringLiteral("9a7e2b14-5c3d-4e6f-8a1b-0c2d4e6f8a1b"), 3, kFirstMs + 180'000},
    };
    for (const auto& a : attempts) {
        QVERIFY(raw.Exec(QStringLiteral("INSERT INTO attempt (uuid, machine, child_id, when_ms,"
                                        " level, skill, start_hour, start_minute, end_hour,"
                                        " end_minute, elapsed_hours, elapsed_minutes,"
                                        " answer_hour, answer_minute, verdict, seconds) VALUES"
                                        " (?, 'machine-a', ?, ?, 1, 'find-end', 3, 40, 4, 30, 0,"
                                        " 50, 4, 30, 'right', 12)"),
                         {a.uuid, a.child, a.whenMs}));
    }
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
