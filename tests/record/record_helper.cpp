// A second program on the record's file, for the tests that need a real process: one that is
// killed, one that writes beside another, one that runs without the rights or the room to
// write.
//
//   record_helper [--unprivileged] [--file-size-limit BYTES] [--limit-after-open] FOLDER COMMAND
//
//   record CHILD COUNT   prints "start S recording R", then "record 1" or "record 0" for each
//                        attempt, then "notice: TEXT" for each notice
//   record-and-wait CHILD  records one attempt, prints "recorded WHEN_MS" and waits to be killed
//   export PATH          prints "export ok" or "export failed: TEXT"
//   read PATH            prints "start S recording R", "children NAME,NAME", "attempts N",
//                        then exports everyone's attempts to PATH as export does, tries to
//                        import that file ("import: TEXT" with the refusal, or "import N"),
//                        and prints "notice: TEXT" for each notice
//   change CHILD OTHER   renames CHILD to OTHER, then merges CHILD into OTHER, printing
//                        "rename N"/"merge N" with the answers moved or "rename: TEXT"/
//                        "merge: TEXT" with the refusal
//
// --unprivileged runs as nobody when started as root, for whom no folder is read-only.
// --file-size-limit makes every file write past BYTES fail, as on a full disk; with
// --limit-after-open only once the record is open.

#include "record/SqlPracticeRecord.h"
#include "support/FileSizeLimit.h"
#include "support/PracticeAttempts.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

int Usage() {
    std::fprintf(stderr, "usage: record_helper [options] FOLDER COMMAND ...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    long sizeLimit = -1;
    bool limitAfterOpen = false;
    while (!args.isEmpty() && args.front().startsWith(QStringLiteral("--"))) {
        const QString option = args.takeFirst();
        if (option == QStringLiteral("--unprivileged")) {
            if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
                std::perror("record_helper: dropping privileges");
                return 1;
            }
        } else if (option == QStringLiteral("--file-size-limit") && !args.isEmpty()) {
            sizeLimit = args.takeFirst().toLong();
        } else if (option == QStringLiteral("--limit-after-open")) {
            limitAfterOpen = true;
        } else {
            return Usage();
        }
    }
    if (args.size() < 2) {
        return Usage();
    }
    if (sizeLimit >= 0 && !limitAfterOpen) {
        LimitFileSize(sizeLimit);
    }
    SqlPracticeRecord record(args.at(0));
    if (sizeLimit >= 0 && limitAfterOpen) {
        LimitFileSize(sizeLimit);
    }
    const QString command = args.at(1);
    // Each attempt a millisecond after the one before, so that none shares another's time.
    const std::int64_t firstMs = QDateTime::currentMSecsSinceEpoch();
    if (command == QStringLiteral("record") && args.size() == 4) {
        Print("start " + std::to_string(static_cast<int>(record.StartState())) + " recording " +
              std::to_string(record.IsRecording()));
        const std::string child = args.at(2).toStdString();
        const int count = args.at(3).toInt();
        for (int i = 0; i < count; ++i) {
            Print("record " + std::to_string(record.Record(MakeAttempt(child, firstMs + i))));
        }
        while (const std::optional<std::string> notice = record.TakeNotice()) {
            Print("notice: " + *notice);
        }
        return 0;
    }
    if (command == QStringLiteral("record-and-wait") && args.size() == 3) {
        if (!record.Record(MakeAttempt(args.at(2).toStdString(), firstMs))) {
            return 1;
        }
        Print("recorded " + std::to_string(firstMs));
        for (;;) {
            pause();
        }
    }
    if (command == QStringLiteral("export") && args.size() == 3) {
        const std::optional<std::string> failure =
            record.ExportCsvFile(args.at(2).toStdString(), std::nullopt);
        Print(failure ? "export failed: " + *failure : std::string("export ok"));
        return 0;
    }
    if (command == QStringLiteral("read") && args.size() == 3) {
        Print("start " + std::to_string(static_cast<int>(record.StartState())) + " recording " +
              std::to_string(record.IsRecording()));
        std::string children;
        for (const std::string& child : record.Children()) {
            children += (children.empty() ? "" : ",") + child;
        }
        Print("children " + children);
        Print("attempts " + std::to_string(record.Attempts(std::nullopt).size()));
        const std::string path = args.at(2).toStdString();
        const std::optional<std::string> failure = record.ExportCsvFile(path, std::nullopt);
        Print(failure ? "export failed: " + *failure : std::string("export ok"));
        const PracticeRecord::Import import = record.ImportCsvFile(path);
        Print(import.refusal ? "import: " + *import.refusal
                             : "import " + std::to_string(import.added));
        while (const std::optional<std::string> notice = record.TakeNotice()) {
            Print("notice: " + *notice);
        }
        return 0;
    }
    if (command == QStringLiteral("change") && args.size() == 4) {
        const std::string child = args.at(2).toStdString();
        const std::string other = args.at(3).toStdString();
        const auto print = [](const std::string& what, const PracticeRecord::ChildChange& change) {
            Print(change.refusal ? what + ": " + *change.refusal
                                 : what + " " + std::to_string(change.moved));
        };
        print("rename", record.RenameChild(child, other));
        print("merge", record.MergeChildren(child, other));
        return 0;
    }
    return Usage();
}
