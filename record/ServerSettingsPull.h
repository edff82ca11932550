#pragma once

class QSqlDatabase;
class QSqlError;

// Takes what the class's teacher set on the school's server into the record's file, in one
// transaction, for the lesson to read at its next problem as it reads any setting: a child's
// level, while the child has answered nothing in this file since it was set (a level its answers
// moved here is not set back), and the levels the class and each child practise, a setting
// given up on the server given up here, and the latest review started for each child, once.
// A child this file does not know is left for the file that does. No error (isValid() false) when
// it was taken.
QSqlError PullClassSettings(QSqlDatabase& server, int classId, QSqlDatabase& local);
