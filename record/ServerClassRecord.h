#pragma once

#include "core/PracticeRecord.h"

#include <QSqlDatabase>
#include <QString>

#include <deque>
#include <string>

// A teacher's class as the school's server has it, for the teacher's page: its children, every
// machine's answers and the figures over them, counted on the server through a connection of
// its own. A child's level, the levels the class or a child practises and the reviews started
// are kept on the server, from where each classroom machine takes them into its own file; how
// far a child is through a review is the machines' own, so the page lists none. What the
// server does not keep (imports, deleting a child) is refused, saying so: never done
// on this machine alone.
class ServerClassRecord : public PracticeRecord {
public:
    // Takes over the open connection `connectionName`, of a member of the class's teacher role,
    // and removes it when it goes.
    ServerClassRecord(const QString& connectionName, int classId);
    ~ServerClassRecord() override;
    ServerClassRecord(const ServerClassRecord&) = delete;
    ServerClassRecord& operator=(const ServerClassRecord&) = delete;

    bool IsRecording() const override;
    std::optional<std::string> TakeNotice() override;
    std::string MachineId() const override;
    std::string HostName() const override;
    std::vector<std::string> Children() override;
    std::variant<AddedChild, NameRule> AddChild(std::string_view name) override;
    int Level(std::string_view child) override;
    bool SetLevel(std::string_view child, int level) override;
    bool Record(const PracticeAttempt& attempt) override;
    std::optional<int> DeleteChild(std::string_view child) override;
    std::vector<PracticeAttempt> Attempts(const std::optional<std::string>& child) override;
    std::vector<ChildSummary> ChildSummaries() override;
    std::vector<SkillSummary> SkillSummaries(std::string_view child) override;
    std::vector<DayTally> DayTallies(const std::optional<std::string>& child,
                                     const LocalDayOf& localDayOf) override;
    Import ImportCsvFiles(const std::vector<std::string>& paths) override;
    ClassListImport ImportClassListFile(const std::string& path) override;
    std::optional<std::string> ExportCsvFile(const std::string& path,
                                             const std::optional<std::string>& child) override;
    std::optional<Review> StartReview(std::string_view child, const ReviewSet& review) override;
    std::optional<int> StartClassReview(const ReviewSet& review) override;
    std::optional<Review> RunningReview(std::string_view child) override;
    std::vector<Review> Reviews(std::string_view child) override;
    bool RecordReviewAnswer(const PracticeAttempt& attempt, std::int64_t review) override;
    std::vector<PracticeAttempt> LatestAttemptsOfEachSkill(int perSkill) override;
    std::vector<DayTally> SkillDayTallies(const std::optional<std::string>& child,
                                          PracticeSkill skill,
                                          const LocalDayOf& localDayOf) override;
    std::optional<PracticeLevels> ClassPracticeLevels() override;
    std::optional<PracticeLevels> ChildPracticeLevels(std::string_view child) override;
    bool SetClassPracticeLevels(const std::optional<PracticeLevels>& levels) override;
    bool SetChildPracticeLevels(std::string_view child,
                                const std::optional<PracticeLevels>& levels) override;

    // Renaming and merging children change who the machines' answers belong to, which each
    // machine keeps in its own file: refused here, saying so.
    ChildChange RenameChild(std::string_view child, std::string_view newName) override;
    ChildChange MergeChildren(std::string_view from, std::string_view into) override;
    ChildChange CheckRename(std::string_view child, std::string_view newName) override;
    ChildChange CheckMerge(std::string_view from, std::string_view into) override;
    std::optional<std::string> ChildNamed(std::string_view name) override;
    std::vector<RecordedChild> RecordedChildren() override;

private:
    // Nothing when the server did not answer (the notice says why).
    std::optional<std::vector<PracticeAttempt>> ReadAttempts(
        const std::optional<std::string>& child);
    std::vector<DayTally> TallyDaysOf(const std::optional<std::string>& child,
                                      const std::optional<PracticeSkill>& skill,
                                      const LocalDayOf& localDayOf);
    std::optional<PracticeLevels> SelectPracticeLevels(const std::optional<std::string>& child);
    // Whether the server has the child in the class; else the adult is told.
    bool Knows(const std::string& child);
    // Starts the review for the child, or every child of the class; how many it was started
    // for, or nothing when the server did not keep it.
    std::optional<int> KeepReview(const std::optional<std::string>& child, const ReviewSet& review,
                                  qint64 startedMs);
    // Keeps the setting, in one transaction, with the time it was made.
    bool KeepPracticeLevels(const std::optional<std::string>& child,
                            const std::optional<PracticeLevels>& levels);
    // The server refused or went away: said once per kind, as the local record says its own.
    void Failed(const QSqlError& error);
    void Refuse(const char* what);

    const QString m_name;
    QSqlDatabase m_db;
    const int m_classId;
    std::deque<std::string> m_notices;
};
