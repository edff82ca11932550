#pragma once

#include "core/ChildChange.h"
#include "core/ChildName.h"
#include "core/PracticeAttempt.h"
#include "core/PracticeCsv.h"
#include "core/PracticeLevels.h"
#include "core/PracticeSummary.h"
#include "core/ReviewSet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The practice record as the lesson sees it: who practises, at which level, and every judged
// problem, kept in a file the lesson never opens itself (the record's own library does, behind
// this interface, and the program's start hands the lesson one).
//
// A fault of the file never stops practice: recording goes off, or stays on with a fresh file,
// and an adult is told once, through TakeNotice. Names and texts are UTF-8.
class PracticeRecord {
public:
    virtual ~PracticeRecord() = default;

    // Whether attempts are being kept; false after a fault that leaves practice unrecorded.
    // A record that is not may still be read (one in a folder that cannot be written is): its
    // children, attempts, summaries and exports are there, its changes are refused.
    virtual bool IsRecording() const = 0;
    // A message for an adult about the record's file, each said once: the next call gives the
    // next one, or nothing.
    virtual std::optional<std::string> TakeNotice() = 0;
    // This record's own name for its machine, stored with each attempt it keeps.
    virtual std::string MachineId() const = 0;
    // The name the machine goes by on the network, as the system gives it: what a person
    // knows the machine by, where the id is for files.
    virtual std::string HostName() const = 0;

    // The known children in the class's order (a class list's, the rest after them), each by
    // name; "(なまえなし)" among them once it has attempts.
    virtual std::vector<std::string> Children() = 0;
    struct AddedChild {
        // As the record keeps it: the name normalized, or the known child's own.
        std::string name;
        // The record knew the child already, by this name or one that is the same normalized.
        bool known = false;
    };
    // Adds `name`, normalized as every name that comes in is, unless it breaks a rule, which is
    // returned. A name already known is no error: the child is simply there.
    virtual std::variant<AddedChild, NameRule> AddChild(std::string_view name) = 0;
    // kFirstPracticeLevel for a child the record does not know.
    virtual int Level(std::string_view child) = 0;
    // False when it could not be kept; the notice says why.
    virtual bool SetLevel(std::string_view child, int level) = 0;

    // Kept and committed before it returns, so that a program killed right after loses
    // nothing of it; false when it could not be kept (practice goes on; the notice says why).
    // The attempt's machine is this record's and its id a new one, whatever `attempt` says. An
    // attempt under a name the record does not know is kept under the name normalized, or not
    // at all when that breaks a name rule.
    virtual bool Record(const PracticeAttempt& attempt) = 0;
    // Forgets the child and all its attempts; returns how many attempts went, or nothing when
    // the record could not be changed (the notice says why).
    virtual std::optional<int> DeleteChild(std::string_view child) = 0;

    // Oldest first; `child` nothing gives everyone's.
    virtual std::vector<PracticeAttempt> Attempts(const std::optional<std::string>& child) = 0;
    // One row per known child, children without attempts included, with the level the record
    // keeps for each (which a teacher may have set since the latest attempt).
    virtual std::vector<ChildSummary> ChildSummaries() = 0;
    virtual std::vector<SkillSummary> SkillSummaries(std::string_view child) = 0;
    virtual std::vector<DayTally> DayTallies(const std::optional<std::string>& child,
                                             const LocalDayOf& localDayOf) = 0;

    struct Import {
        // Attempts new to this record; those it had already are not counted.
        int added = 0;
        // Why nothing was taken, for the adult who chose the file; nothing when it was read.
        std::optional<std::string> refusal;
        // The file that was refused, as it was given; empty when the record refused.
        std::string refusedPath;
        // Nothing was taken because a file could not be read or the record written, rather
        // than for what a file holds.
        bool unreadableOrUnwritable = false;
    };
    // All the files' attempts or none: one file refused leaves the record as it was. The same
    // attempt (by its id, or by machine, child and time for one kept before attempts had ids)
    // is never kept twice, so importing a file again adds nothing. A name is normalized, and
    // one the record knows in another form is that child. A file with no attempts in it is
    // refused, as saying so is all there is to say.
    virtual Import ImportCsvFiles(const std::vector<std::string>& paths) = 0;
    Import ImportCsvFile(const std::string& path) { return ImportCsvFiles({path}); }
    struct ClassListImport {
        // Children new to the record, and those it knew already (by the name normalized).
        int added = 0;
        int known = 0;
        // Why no child was added, for the adult who chose the file; nothing when it was read.
        std::optional<std::string> refusal;
        // No child was added because the file could not be read or the record written, rather
        // than for what the file holds.
        bool unreadableOrUnwritable = false;
    };
    // Adds the children of the class list at `path`, all or none; the children the record knew
    // stay as they are. The list's order becomes the class's order (Children()), children not
    // on it after those who are.
    virtual ClassListImport ImportClassListFile(const std::string& path) = 0;
    // Writes the attempts of `child`, or everyone's, replacing the file only once all is
    // written. Nothing on success, or the message for the adult who chose the file.
    virtual std::optional<std::string> ExportCsvFile(const std::string& path,
                                                     const std::optional<std::string>& child) = 0;

    // Reviews (ふくしゅう): a teacher starts one for a child from its most frequent mistakes, or
    // for the class from the class's, and the child's next practice deals its problems before
    // the child's own level. Each child has at most one running; the finished ones are kept
    // with their result, beside the mistakes they were made from.
    struct Review {
        // The record's own number for it.
        std::int64_t id = 0;
        std::string child;
        ReviewSet set;
        // Made from the whole class's mistakes, rather than the child's own.
        bool fromClass = false;
        std::int64_t startedMs = 0;
        // Its problems answered so far, right or not, and the right ones among them.
        int answered = 0;
        int right = 0;
        // Nothing while it runs. A review finishes with its last answer, or short of it when
        // another is started for the child.
        std::optional<std::int64_t> finishedMs;

        friend bool operator==(const Review&, const Review&) = default;
    };
    // Starts `review` for `child` (a name as AddChild takes it; "(なまえなし)" too), finishing
    // the one it has running as it stands. The review as kept, or nothing when it could not be.
    virtual std::optional<Review> StartReview(std::string_view child, const ReviewSet& review) = 0;
    // Starts `review`, made from the class's mistakes, for every known child, all or none; how
    // many children it was started for, or nothing when it could not be kept.
    virtual std::optional<int> StartClassReview(const ReviewSet& review) = 0;
    virtual std::optional<Review> RunningReview(std::string_view child) = 0;
    // The child's reviews, the latest started first, the running one among them.
    virtual std::vector<Review> Reviews(std::string_view child) = 0;
    // Keeps `attempt` as Record does and counts it, right or not, in review `review`, in one
    // transaction, so that neither is kept without the other; the answer that reaches the
    // review's size finishes it. A review no longer running (another started since, on any
    // machine) counts nothing, and the attempt is kept all the same. False when the attempt
    // could not be kept.
    virtual bool RecordReviewAnswer(const PracticeAttempt& attempt, std::int64_t review) = 0;
    // For the class at a glance and its trends.
    // Each child's latest `perSkill` attempts of each kind, everyone's, the latest first; of two
    // at one time, the one kept later first.
    virtual std::vector<PracticeAttempt> LatestAttemptsOfEachSkill(int perSkill) = 0;
    // As DayTallies, of the attempts of `skill` alone.
    virtual std::vector<DayTally> SkillDayTallies(const std::optional<std::string>& child,
                                                  PracticeSkill skill,
                                                  const LocalDayOf& localDayOf) = 0;
    // What the class practises: the levels the teacher lets practice deal from, for the whole
    // class and, in place of the class's, for a child of its own. "(なまえなし)" follows the
    // class's and has none of its own. Nothing where none is set.
    virtual std::optional<PracticeLevels> ClassPracticeLevels() = 0;
    virtual std::optional<PracticeLevels> ChildPracticeLevels(std::string_view child) = 0;
    // Nothing takes the setting away: the class's back to every level, moving by itself, a
    // child's back to the class's. Each child's kept level is moved inside the levels that now
    // apply to it. False when it could not be kept (the notice says why), for levels that are
    // not a range, or for "(なまえなし)"'s own.
    virtual bool SetClassPracticeLevels(const std::optional<PracticeLevels>& levels) = 0;
    virtual bool SetChildPracticeLevels(std::string_view child,
                                        const std::optional<PracticeLevels>& levels) = 0;
    // The setting that applies to `child`, read afresh: another copy of the program, or the
    // teacher's page, may have changed it since.
    PracticeLevels PracticeLevelsFor(std::string_view child) {
        return PracticeLevelsThatApply(
            child == kNamelessChild ? std::nullopt : ChildPracticeLevels(child),
            ClassPracticeLevels());
    }
    // A teacher's changes to who a child is: renaming, merging two children into one, and the
    // names a child went by before, for whoever still holds one.
    struct ChildChange {
        // The answers that moved to the child kept (under its new name, or into it).
        int moved = 0;
        // The child kept, by its name now.
        std::string name;
        // Why nothing changed, for the adult who asked; nothing when it is done.
        std::optional<std::string> refusal;
    };
    // Gives `child` the name `newName`, normalized as every name that comes in is. Its answers,
    // level and place in the class stay; its former name leads to it from then on, so that a
    // file written before, read in again, lands on it and adds nothing. All or nothing.
    virtual ChildChange RenameChild(std::string_view child, std::string_view newName) = 0;
    // Moves every answer of `from` to `into` and forgets `from`, whose names, its own and its
    // former ones, lead to `into` from then on. `into` keeps its level and its class number,
    // or takes the class number of `from` when it is on no class list. All or nothing.
    virtual ChildChange MergeChildren(std::string_view from, std::string_view into) = 0;
    // What RenameChild and MergeChildren would do, with nothing changed: for the question
    // before the change, which names the answers that move, or for a refusal said at once.
    virtual ChildChange CheckRename(std::string_view child, std::string_view newName) = 0;
    virtual ChildChange CheckMerge(std::string_view from, std::string_view into) = 0;
    // The child `name` leads to: the child of that name (normalized), or the one that went by
    // it before a rename or a merge; nothing for a name the record does not know.
    virtual std::optional<std::string> ChildNamed(std::string_view name) = 0;
    // The known children as Children() orders them, with their levels and class numbers.
    virtual std::vector<RecordedChild> RecordedChildren() = 0;
};
