#pragma once

#include <QString>

// What an adult is told about the record's file, in a box the lesson shows once.

// The file could not be read as a record; it is kept under `asideName` and a new one started.
QString SetAsideNotice(const QString& asideName);
// The file could not be read, and could not be set aside either: nothing is recorded.
QString UnreadableKeptNotice(const QString& fileName);
// The data folder cannot be written, or the disk is full, at the start.
QString UnwritableNotice(const QString& folder);
// The folder or the file cannot be written, but the record can be read: it is, for the
// teacher's page and exports.
QString ReadOnlyNotice(const QString& folder);
// A later version of the program made the file.
QString NewerFileNotice(const QString& fileName);
// Keeping an attempt, a level or a deletion failed after a good start.
QString WriteFailedNotice();

// `reason` is the system's.
QString ImportUnreadableNotice(const QString& fileName, const QString& reason);
QString ImportTooLargeNotice(const QString& fileName);
QString ImportWriteFailedNotice();
// The file is a record's, with no attempts in it.
QString ImportEmptyNotice(const QString& fileName);
// Importing into a record that can only be read.
QString ImportReadOnlyNotice();
// Renaming or merging children in a record that can only be read, or that could not be written.
QString ChildChangeReadOnlyNotice();
QString ChildChangeWriteFailedNotice();
// `reason` is why, in words for the user.
QString ExportFailedNotice(const QString& fileName, const QString& reason);
// Importing or exporting while nothing is recorded.
QString RecordOffNotice();
