#include "record/ClassListFile.h"

#include "record/NormalizedChildName.h"
#include "record/ReadWholeFile.h"

#include <QStringDecoder>

#include <optional>

namespace {

// A class of children fits in a few kilobytes; a larger file is not a class list.
constexpr qint64 kLargestClassListBytes = 1024 * 1024;
// What Japanese spreadsheets call Shift_JIS: Microsoft's, with the characters of names that
// plain Shift_JIS lacks (髙, 﨑).
constexpr const char* kSpreadsheetShiftJis = "windows-31j";

// The text in UTF-8, or nothing when `bytes` are in none of the encodings a class list comes in.
// A byte order mark names its encoding; without one, text that is sound UTF-8 is taken for it,
// as Shift_JIS text of any length is almost never.
std::optional<QString> Decoded(const QByteArray& bytes) {
    const std::optional<QStringConverter::Encoding> marked =
        QStringConverter::encodingForData(bytes);
    std::optional<QStringDecoder> decoder;
    if (marked) {
        decoder.emplace(*marked, QStringConverter::Flag::Stateless);
    } else {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8(bytes);
        if (!utf8.hasError()) {
            return text;
        }
        decoder.emplace(kSpreadsheetShiftJis, QStringConverter::Flag::Stateless);
    }
    if (!decoder->isValid()) {
        return std::nullopt;
    }
    const QString text = (*decoder)(bytes);
    if (decoder->hasError()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::variant<std::vector<std::string>, ClassListFileRefusal> ReadClassListFile(
    const std::string& path) {
    const QString name = ShownPath(path);
    const std::variant<QByteArray, QString> read = ReadWholeFile(path, kLargestClassListBytes);
    if (const QString* reason = std::get_if<QString>(&read)) {
        return ClassListFileRefusal{
            QStringLiteral("名簿のファイル「%1」を読めませんでした（%2）。誰も加えていません。")
                .arg(name, *reason),
            true};
    }
    const QByteArray& bytes = std::get<QByteArray>(read);
    if (bytes.size() > kLargestClassListBytes) {
        return ClassListFileRefusal{
            QStringLiteral("ファイル「%1」は大きすぎるため、名簿ではないと考えられます。"
                           "誰も加えていません。")
                .arg(name)};
    }
    const std::optional<QString> text = Decoded(bytes);
    if (!text) {
        return ClassListFileRefusal{
            QStringLiteral("名簿のファイル「%1」の文字を読み取れませんでした。UTF-8 か "
                           "Shift_JIS で保存したファイルを選んでください。誰も加えていません。")
                .arg(name)};
    }
    const std::string utf8 = text->toStdString();
    ClassListParse parse = ParseClassList(utf8, &CompatibilityComposed);
    if (parse.refusal) {
        return ClassListFileRefusal{QStringLiteral("名簿のファイル「%1」: ").arg(name) +
                                    QString::fromStdString(ClassListRefusalText(*parse.refusal))};
    }
    return std::move(parse.names);
}
