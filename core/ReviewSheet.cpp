/*
 * Reads reviews from the record for printing: a running review is taken as it stands, and only
 * without one are the child's attempts counted afresh.
 */
#include "core/ReviewSheet.h"

std::optional<ReviewSet> ReviewToPrint(PracticeRecord& record, const std::string& child) {
    if (const std::optional<PracticeRecord::Review> running = record.RunningReview(child)) {
        return running->set;
    }
    return ChooseReview(record.Attempts(child));
}

std::vector<WorksheetReview> ReviewsToPrint(PracticeRecord& record) {
    std::vector<WorksheetReview> reviews;
    for (const std::string& child : record.Children()) {
        if (std::optional<ReviewSet> review = ReviewToPrint(record, child)) {
            // The optional is left non-const so that its set can be moved out.
            reviews.push_back({child, std::move(*review)});
        }
    }
    return reviews;
}
