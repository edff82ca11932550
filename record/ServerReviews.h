#pragma once

#include "core/ReviewSet.h"

#include <QString>

#include <optional>

// A review as the school's server keeps it, one text of its kinds and their hints, in the
// record's own keys: a teacher starts it there, and each classroom machine takes it into its
// own review tables.
QString ServerReviewText(const ReviewSet& review);
// Nothing for a text this version cannot read whole.
std::optional<ReviewSet> ServerReviewFromText(const QString& text);
