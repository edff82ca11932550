/*
 * Builds the Japanese messages about trouble with the record's file, its import and export, and
 * changes to children. Each function returns finished text and keeps no state; names and reasons
 * are put in place of the %1 and %2 markers.
 */
#include "record/RecordNotices.h"

namespace {

// Ends the notices that say practice results are not being recorded. It is added after arg has
// run, so it is never searched for markers.
const QString kPracticeGoesOn = QStringLiteral("練習はこのまま続けられます。");

}  // namespace

QString SetAsideNotice(const QString& asideName) {
    // No closing line about going on: a new record has been started, so recording continues.
    return QStringLiteral(
               "練習の記録のファイルが壊れているか記録のファイルではないため、読めませんでした。"
               "ファイルは消さずに「%1」という名前で残し、新しい記録を始めました。")
        .arg(asideName);
}

QString UnreadableKeptNotice(const QString& fileName) {
    return QStringLiteral(
               "練習の記録のファイル「%1」が読めず、別の名前で残すこともできなかったため、"
               "記録はしていません。ファイルはそのまま残しています。")
               .arg(fileName) +
           kPracticeGoesOn;
}

QString UnwritableNotice(const QString& folder) {
    return QStringLiteral(
               "練習の記録を保存する場所「%1」に書き込めない（書き込みが許可されていないか、"
               "ディスクがいっぱいです）ため、記録はしていません。")
               .arg(folder) +
           kPracticeGoesOn;
}

QString ReadOnlyNotice(const QString& folder) {
    return QStringLiteral(
               "練習の記録を保存する場所「%1」に書き込めないため、記録はしていません。"
               "これまでの記録は、先生のページで見ることと書き出すことができます。")
               .arg(folder) +
           kPracticeGoesOn;
}

QString NewerFileNotice(const QString& fileName) {
    return QStringLiteral(
               "練習の記録のファイル「%1」は、このプログラムより新しい版で作られたため、"
               "記録はしていません。ファイルはそのまま残しています。")
               .arg(fileName) +
           kPracticeGoesOn;
}

QString WriteFailedNotice() {
    return QStringLiteral(
               "練習の記録を保存できませんでした（ディスクがいっぱいか、書き込みが許可されて"
               "いません）。保存できなかった結果は記録に残りません。") +
           kPracticeGoesOn;
}

QString ImportUnreadableNotice(const QString& fileName, const QString& reason) {
    // Both values go in through one arg call, so a file name that itself contains "%2" is not
    // filled in with the reason. The reason stands inside brackets, so a short phrase without a
    // full stop fits.
    return QStringLiteral("ファイル「%1」を読めませんでした（%2）。何も取り込んでいません。")
        .arg(fileName, reason);
}

QString ImportTooLargeNotice(const QString& fileName) {
    return QStringLiteral(
               "ファイル「%1」は大きすぎるため、このプログラムが書き出した記録ではないと"
               "考えられます。何も取り込んでいません。")
        .arg(fileName);
}

QString ImportWriteFailedNotice() {
    return QStringLiteral("記録に書き込めなかったため、何も取り込んでいません。");
}

QString ImportEmptyNotice(const QString& fileName) {
    return QStringLiteral("ファイル「%1」には記録がありません。").arg(fileName);
}

QString ImportReadOnlyNotice() {
    return QStringLiteral(
        "練習の記録を保存する場所に書き込めないため、読み込むことはできません。"
        "見ることと書き出すことはできます。");
}

QString ExportFailedNotice(const QString& fileName, const QString& reason) {
    // Here the reason stands between two sentences with nothing added around it, so it must be a
    // whole sentence with its own "。", as the texts of ReplacingFile::Error() are.
    return QStringLiteral(
               "ファイル「%1」に書き出せませんでした。%2"
               "同じ名前のファイルがあった場合は、元のまま残っています。")
        .arg(fileName, reason);
}

QString ChildChangeReadOnlyNotice() {
    return QStringLiteral(
        "練習の記録を保存する場所に書き込めないため、名前を変えることも、記録をまとめることも"
        "できません。");
}

QString ChildChangeWriteFailedNotice() {
    // Promises that neither names nor records changed, so it suits only a change that was wholly
    // undone or never begun.
    return QStringLiteral("記録に書き込めなかったため、名前も記録も何も変えていません。");
}

QString RecordOffNotice() {
    return QStringLiteral("練習の記録のファイルが使えないため、取り込みも書き出しもできません。");
}
