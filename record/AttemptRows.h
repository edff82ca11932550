#pragma once

#include "core/PracticeAttempt.h"
#include "core/PracticeSummary.h"

#include <QString>

#include <string>
#include <vector>

class QSqlQuery;
class QVariant;

// An attempt's row of the record's file, read the same way wherever the file is read: the
// columns of an attempt `a` joined with its child `c`, in ReadAttempt's order.
extern const QString kAttemptColumns;

// A machine id repeats in nearly every row: one conversion for a run of the same id.
class TextCache {
public:
    const std::string& operator()(const QVariant& value);

private:
    QString m_last;
    std::string m_utf8;
};

// The attempt whose kAttemptColumns start the query's current row at column `first`.
PracticeAttempt ReadAttempt(const QSqlQuery& query, TextCache& machines, int first = 0);

// The skills' summaries from an executed query whose rows are a skill's key, a verdict's key and
// how many attempts of that skill got that verdict; keys this version does not know are passed
// over.
std::vector<SkillSummary> SkillSummariesFrom(QSqlQuery& query);
