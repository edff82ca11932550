/*
 * Sorts a failed server call into kinds a caller can act on: by SQLSTATE for missing rights, by
 * the wording of the message for a refused login.
 */
#include "record/ServerErrors.h"

#include <QSqlError>
#include <QStringList>

namespace {

const QString kInsufficientPrivilege = QStringLiteral("42501");

// Fragments, not whole messages, so the user name and endings around them do not matter.
const QStringList kLoginRefusedWords = {
    QStringLiteral("password authentication failed"),
    QStringLiteral("no password supplied"),
    QStringLiteral("パスワード認証に失敗"),
    QStringLiteral("パスワードが与えられてい"),
};

}  // namespace

bool IsMissingRights(const QSqlError& error) {
    return error.nativeErrorCode() == kInsufficientPrivilege;
}

bool IsLoginRefused(const QSqlError& error) {
    const QString text = error.databaseText();
    for (const QString& words : kLoginRefusedWords) {
        if (text.contains(words, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}
