// One classroom machine of the classroom test, a process of its own with its own record:
//
//   classroom_helper FOLDER SETTING CHILD COUNT
//
// records COUNT / 2 answers of CHILD, prints "half" and waits for a line on its standard input
// (the test stops the server meanwhile), records the rest and prints "recorded", then waits
// until the record has sent everything (or a minute has gone) and prints "unsent N".

#include "record/SqlPracticeRecord.h"
#include "support/PracticeAttempts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr int kDeliveryMs = 60'000;
constexpr int kPollMs = 20;

void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

int Unsent(const QString& folder) {
    int unsent = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "unsent");
        db.setDatabaseName(QDir(folder).filePath(SqlPracticeRecord::kFileName));
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("SELECT count(*) FROM outbox")) &&
            query.next()) {
            unsent = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("unsent"));
    return unsent;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: classroom_helper FOLDER SETTING CHILD COUNT\n");
        return 2;
    }
    const QString folder = args.at(0);
    const std::string child = args.at(2).toStdString();
    const int count = args.at(3).toInt();
    SqlPracticeRecord record(folder, args.at(1));
    // Each answer a millisecond after the one before, so that none shares another's time.
    const std::int64_t firstMs = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < count; ++i) {
        if (i == count / 2) {
            Print("half");
            std::string line;
            std::getline(std::cin, line);
        }
        if (!record.Record(MakeAttempt(child, firstMs + i))) {
            Print("record failed");
            return 1;
        }
    }
    Print("recorded");
    const QDeadlineTimer deadline(kDeliveryMs);
    int unsent = Unsent(folder);
    while (unsent != 0 && !deadline.hasExpired()) {
        QThread::msleep(kPollMs);
        unsent = Unsent(folder);
    }
    Print("unsent " + std::to_string(unsent));
    return 0;
}
