#pragma once

class QSqlDatabase;

// The record's tables, numbered: a file keeps the number of the last migration run on it in
// `PRAGMA user_version`, and each start runs the ones after it, in order.
inline constexpr int kRecordSchemaVersion = 8;
// `PRAGMA application_id` of a record's file: another program's database of the same name is
// not taken for one.
inline constexpr int kRecordApplicationId = 0x506C756D;

// Runs every migration after the file's version in one transaction that takes the write lock
// first, so that two copies of the program starting on a new file do not both create it.
// False, with nothing changed, when any of them fails.
bool MigrateRecord(QSqlDatabase& db);
