/*
 * Builds the Japanese sentences an adult reads about the school's server: faults while sending,
 * settings that can't be read, changes refused, connections made and password file trouble. Each
 * function only puts together and returns a string; showing it, and saying it once, is left to the
 * caller. Fault notices share one pattern: what is wrong, the detail in brackets, then that
 * answers stay on this machine until they can be sent.
 */
#include "record/ServerNotices.h"

namespace {

// Ends in a comma, so a clause saying when the answers will be sent must follow.
const QString kKeptHere = QStringLiteral("答えはこのパソコンに記録しておき、");

// Empty detail gives an empty string, so the sentence around it closes up without empty brackets;
// "a\n  b" becomes （a b）.
QString Detail(const QString& detail) {
    // The driver's message runs over several indented lines: one line in the box.
    return detail.isEmpty() ? QString() : QStringLiteral("（%1）").arg(detail.simplified());
}

}  // namespace

QString ServerFaultNotice(ServerFault fault, const QString& detail) {
    switch (fault) {
        case ServerFault::Unreachable:
            return QStringLiteral("学校のサーバーにつながりません") + Detail(detail) +
                   QStringLiteral("。") + kKeptHere + QStringLiteral("つながったときに送ります。");
        case ServerFault::LoginRefused:
            return QStringLiteral(
                       "学校のサーバーに入れませんでした。利用者名と、~/.pgpass に"
                       "あるパスワードを確かめてください") +
                   Detail(detail) + QStringLiteral("。") + kKeptHere +
                   QStringLiteral("入れるようになったときに送ります。");
        case ServerFault::NoRights:
            return QStringLiteral(
                       "学校のサーバーのこの利用者には、答えを書き込む権限があり"
                       "ません。管理者に確かめてください") +
                   Detail(detail) + QStringLiteral("。") + kKeptHere +
                   QStringLiteral("書き込めるようになったときに送ります。");
        // The detail is left out here; the text already says who must do what.
        case ServerFault::NeedsOwner:
            return QStringLiteral(
                       "学校のサーバーにこのプログラムの表がないか、表がこの版より"
                       "古い形です。管理者が一度、データベースの持ち主としてつないで"
                       "表を作ってください。") +
                   kKeptHere + QStringLiteral("表ができたときに送ります。");
        // Leaves out kKeptHere and its promise to send later, since ServerLink's thread ends for
        // this run on this fault.
        case ServerFault::Newer:
            return QStringLiteral(
                "学校のサーバーの表は、このプログラムより新しい版が作った"
                "ものです。サーバーへ送るのはやめ、答えはこのパソコンにだけ"
                "記録します。プログラムを新しい版にしてください。");
        // The detail stands right after 利用者, so it has to be the user's name, which ServerLink
        // asks the server for, and not an error message.
        case ServerFault::NoClass:
            return QStringLiteral("学校のサーバーに、この利用者") + Detail(detail) +
                   QStringLiteral("が入っているクラスがありません。管理者に確かめてください。") +
                   kKeptHere + QStringLiteral("クラスが決まったときに送ります。");
        case ServerFault::SeveralClasses:
            return QStringLiteral("この利用者") + Detail(detail) +
                   QStringLiteral(
                       "は学校のサーバーのいくつものクラスに入っているため、どの"
                       "クラスの答えか決められません。管理者に確かめてください。") +
                   kKeptHere + QStringLiteral("クラスが決まったときに送ります。");
    }
    return {};
}

// Gives a clause without a closing 。, because ServerSettingNotice sets it inside brackets in a
// longer sentence.
QString ServerSettingRuleText(ServerSettingRule rule) {
    switch (rule) {
        case ServerSettingRule::Malformed:
            return QStringLiteral(
                "「キーワード=値」を空白で区切った形か、サービス名だけを書いて"
                "ください");
        case ServerSettingRule::Password:
            return QStringLiteral(
                "パスワードはここには書かず、~/.pgpass（モード 0600）に書いて"
                "ください");
        case ServerSettingRule::Semicolon:
            return QStringLiteral("「;」は使えません");
    }
    return {};
}

QString ServerSettingNotice(ServerSettingRule rule) {
    return QStringLiteral("環境変数 PLUMORA_SERVER の学校のサーバーの指定が読めません（") +
           ServerSettingRuleText(rule) +
           QStringLiteral("）。サーバーには送らず、答えはこのパソコンにだけ記録します。");
}

// `what` finishes the sentence begun here, so it is a clause without its own 。, such as
// 取り込みはできません.
QString ServerPageRefusal(const QString& what) {
    return QStringLiteral("学校のサーバーの記録を表示しているあいだは、") + what +
           QStringLiteral("。");
}

QString ServerChildMissingNotice() {
    return QStringLiteral(
        "この子はまだ学校のサーバーにいないため、サーバーでは変えられません。教室のパソコンで一度"
        "練習すると、サーバーに加わります。");
}

QString ServerReachedAsTeacherNotice(const QString& className) {
    return QStringLiteral(
               "学校のサーバーにつながりました。「%1」の先生として、記録を読み、"
               "レベルと練習の設定を変えられます。")
        .arg(className);
}

QString ServerReachedAsClassroomNotice(const QString& className) {
    return QStringLiteral(
               "学校のサーバーにつながりました。「%1」の教室のパソコンとして答えを"
               "送ります（先生の記録のページは、このパソコンの記録を表示します）。")
        .arg(className);
}

QString ServerNotATeacherNotice() {
    return QStringLiteral("学校のサーバーのこの利用者は、どのクラスの先生でもありません。");
}

// An empty reason drops its brackets as well.
QString PassFileUnreadableNotice(const QString& path, const QString& reason) {
    return QStringLiteral(
               "パスワードのファイル %1 を読めないため、書きかえませんでした%2。"
               "ファイルはそのままです。")
        .arg(path, reason.isEmpty() ? QString() : QStringLiteral("（%1）").arg(reason));
}

// Both values go in with one arg call, so a "%2" within the path stays as it is and is not
// replaced by the reason.
QString PassFileNotWrittenNotice(const QString& path, const QString& reason) {
    return QStringLiteral(
               "パスワードをファイル %1 に書き込めませんでした（%2）。"
               "ファイルは前のままです。")
        .arg(path, reason);
}
