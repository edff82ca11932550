#pragma once

#include "core/PracticeRecord.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

// The record's reviews in their tables: a review, its kinds in rank order, and each kind's hint
// counts in rank order. Each change runs inside the caller's transaction; the child is one the
// child table knows, by the name it is kept under.

// Finishes the review `child` has running, as it stands, and starts `review` at `nowMs`.
bool InsertReview(QSqlDatabase& db, const QString& child, const ReviewSet& review, bool fromClass,
                  qint64 nowMs);
// The latest started first; only the one running, if any, with `runningOnly`.
std::vector<PracticeRecord::Review> ReadReviews(QSqlDatabase& db, const QString& child,
                                                bool runningOnly);
// Counts an answer in review `id` while it runs, finishing it at `nowMs` with its last; a
// review not running is left as it is. False when the count could not be written.
bool CountReviewAnswerAt(QSqlDatabase& db, qint64 id, bool right, qint64 nowMs);
bool DeleteReviews(QSqlDatabase& db, const QString& child);
