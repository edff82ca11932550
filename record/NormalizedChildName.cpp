/*
 * Lends the core's name rules Qt's NFKC as a function pointer; under it a full-width Ａ and a plain
 * A become the same text.
 */
#include "record/NormalizedChildName.h"

#include <QString>

std::string CompatibilityComposed(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
        .normalized(QString::NormalizationForm_KC)
        .toStdString();
}

std::variant<std::string, NameRule> NormalizedChildName(std::string_view name) {
    return NormalizeChildName(name, &CompatibilityComposed);
}
