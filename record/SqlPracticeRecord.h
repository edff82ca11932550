#pragma once

#include "core/PracticeRecord.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <unordered_map>

class QTemporaryDir;
class ServerLink;

// The practice record in one SQLite file, through Qt SQL: WAL and a busy timeout so that two
// copies of the program record into one file, every change in a transaction, bound values
// only. Each instance has a connection of its own, for the thread that made it.
class SqlPracticeRecord final : public PracticeRecord {
public:
    // How the file was found at the start.
    enum class Start {
        Opened,
        // Unreadable as a record: renamed aside, a new file started.
        SetAside,
        // Unreadable, and it could not be renamed: nothing recorded.
        UnreadableKept,
        // The folder or the file cannot be written: nothing recorded.
        Unwritable,
        // Made by a later version: left as it is, nothing recorded.
        NewerFile,
        // The folder or the file cannot be written, but the file can be read: a copy of it is
        // read, for the teacher's page and exports; nothing recorded.
        ReadOnly,
    };

    // Opens, or starts, the record file in `folder`, making the folder when it is missing.
    // With `serverSetting` (PLUMORA_SERVER's form, core/ServerConnection.h), a recording
    // record also sends its answers to the school's server, in the background.
    explicit SqlPracticeRecord(const QString& folder, const QString& serverSetting = QString());
    ~SqlPracticeRecord() override;
    SqlPracticeRecord(const SqlPracticeRecord&) = delete;
    SqlPracticeRecord& operator=(const SqlPracticeRecord&) = delete;

    Start StartState() const { return m_start; }
    QString FilePath() const { return m_path; }
    // Where an unreadable file was kept, when it was.
    QString AsidePath() const { return m_asidePath; }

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

    // The record's file name inside its folder.
    static const QString kFileName;

private:
    enum class Opening { Ready, Unreadable, Unwritable, Newer };

    Opening OpenFile(const QString& path);
    void CloseFile();
    bool SetFileAside();
    // Opens a copy of the file, made in a folder of its own, for reading alone.
    bool OpenCopy();
    // This machine's id for the file: a new one when the file was made or last opened on
    // another machine, as a copied data folder or a cloned disk is.
    bool EnsureMachineId();
    // Starts sending to the server `setting` names, when it names one.
    void StartServerLink(const QString& setting);
    // Adds the notice unless one of the same kind was given already.
    void Notify(const QString& notice);
    // The attempts of one file to import, or why it is refused.
    std::variant<std::vector<PracticeAttempt>, Import> ReadImportFile(const std::string& path);
    // Keeps the attempt, and counts it in `review` when there is one, in one transaction.
    bool KeepAttempt(const PracticeAttempt& attempt, std::optional<std::int64_t> review);
    // Inserts a child unless known, inside the caller's transaction.
    bool InsertChild(const std::string& name, int level);
    // Each known child's name by the name normalized, to find a child a name means.
    std::unordered_map<std::string, std::string> KnownByNormalized();
    // The name an attempt or a level of `name` is kept under: the known child's of that name,
    // else of the name normalized, else the name normalized; nothing when it breaks a rule.
    std::optional<std::string> ChildToKeep(std::string_view name);
    // Right and wrong per local day, of `child` or everyone, of `skill` or every kind.
    std::vector<DayTally> TallyDaysOf(const std::optional<std::string>& child,
                                      const std::optional<PracticeSkill>& skill,
                                      const LocalDayOf& localDayOf);
    // The setting `select` finds, bound and ready; nothing for none, or one that is no longer a
    // range of this version's levels.
    std::optional<PracticeLevels> SelectPracticeLevels(QSqlQuery& select);
    // Inside the caller's transaction: the kept level of each child `select` gives (its id and
    // level) moved to the nearest of `levels`.
    bool MoveLevelsWithin(QSqlQuery& select, const PracticeLevels& levels);

    QString m_folder;
    QString m_path;
    QString m_asidePath;
    QString m_connection;
    QSqlDatabase m_db;
    Start m_start = Start::Opened;
    // Recording; or, short of it, at least reading.
    bool m_open = false;
    bool m_readable = false;
    std::unique_ptr<QTemporaryDir> m_copy;
    std::string m_machine;
    std::deque<QString> m_notices;
    QStringList m_given;
    std::unique_ptr<ServerLink> m_link;
};
