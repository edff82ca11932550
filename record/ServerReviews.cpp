/*
 * Turns a review into one line of JSON and back. Writer and reader share one shape, an object with
 * the size and an array of kinds, each with its own array of hint counts, so a field renamed in
 * one has to be renamed in the other. Skills and verdicts travel as text keys, not as enum
 * numbers, and the reader gives up the entire text at the first key it does not know.
 */
#include "record/ServerReviews.h"

#include "core/RecordKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A string_view need not end in a zero byte, so its length goes along.
QString Key(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

QString ServerReviewText(const ReviewSet& review) {
    QJsonArray kinds;
    for (const ReviewKind& kind : review.kinds) {
        QJsonArray hints;
        for (const HintCount& hint : kind.hints) {
            hints.append(QJsonObject{{QStringLiteral("verdict"), Key(VerdictKey(hint.hint))},
                                     {QStringLiteral("count"), hint.count}});
        }
        kinds.append(QJsonObject{{QStringLiteral("skill"), Key(SkillKey(kind.skill))},
                                 {QStringLiteral("level"), kind.level},
                                 {QStringLiteral("misses"), kind.misses},
                                 {QStringLiteral("hints"), hints}});
    }
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("size"), review.size},
                                                       {QStringLiteral("kinds"), kinds}})
                                 .toJson(QJsonDocument::Compact));
}

std::optional<ReviewSet> ServerReviewFromText(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Text that is not JSON parses to a null document, which is no object either, so both end
    // here.
    if (!document.isObject()) {
        return std::nullopt;
    }
    ReviewSet review;
    review.size = document[QStringLiteral("size")].toInt(0);
    for (const QJsonValue& value : document[QStringLiteral("kinds")].toArray()) {
        const std::optional<PracticeSkill> skill =
            SkillFromKey(value[QStringLiteral("skill")].toString().toStdString());
        if (!skill) {
            return std::nullopt;
        }
        ReviewKind kind{*skill,
                        value[QStringLiteral("level")].toInt(),
                        value[QStringLiteral("misses")].toInt(),
                        {}};
        for (const QJsonValue& hint : value[QStringLiteral("hints")].toArray()) {
            const std::optional<PracticeVerdict> verdict =
                VerdictFromKey(hint[QStringLiteral("verdict")].toString().toStdString());
            if (!verdict) {
                return std::nullopt;
            }
            kind.hints.push_back({*verdict, hint[QStringLiteral("count")].toInt()});
        }
        review.kinds.push_back(std::move(kind));
    }
    // A size that is missing or no number was read as 0 above and is refused here. A kind's own
    // missing numbers pass as 0.
    if (review.size <= 0 || review.kinds.empty()) {
        return std::nullopt;
    }
    return review;
}
