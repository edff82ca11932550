/*
 * Checks NormalizedChildName from two sides: a table of names, each with the text it must return
 * or the one NameRule it must report, and a sweep that puts every format character of Qt's Unicode
 * tables inside a name. The function answers with a variant of the two outcomes, so each check
 * asks which one it holds before it reads it. The rows share no state and need no order.
 */
#include "core/Utf8.h"
#include "record/NormalizedChildName.h"

#include <QChar>
#include <QObject>
#include <QTest>

#include <optional>
#include <string>
#include <variant>

Q_DECLARE_METATYPE(std::optional<NameRule>)
Q_DECLARE_METATYPE(std::string)

namespace {

std::string Repeated(const char* text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

std::string Utf8(char32_t c) {
    return EncodeUtf8(std::u32string(1, c));
}

}  // namespace

// Every name that comes in, typed or read from a file, goes through one function: what it keeps
// and what it refuses.
class ChildNamesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nameIsNormalizedOrRefused_data() {
        QTest::addColumn<std::string>("name");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<std::optional<NameRule>>("broken");
        // Typed, because a cell must have exactly its column's type and a bare std::nullopt would
        // not.
        const std::optional<NameRule> none;
        const auto kept = [&](const char* row, const std::string& name, const QString& as) {
            QTest::newRow(row) << name << as << none;
        };
        const auto refused = [](const char* row, const std::string& name, NameRule rule) {
            QTest::newRow(row) << name << QString() << std::optional(rule);
        };
        kept("a name in kana", "はると", "はると");
        kept("the name kept while none is chosen", std::string(kNamelessChild), "(なまえなし)");
        kept("a name that starts like a formula", "=はると", "=はると");
        kept("forty kana", Repeated("あ", 40), QString(40, QChar(u'あ')));
        // 42 characters come in and 40 are left after trimming, so the length is judged on the
        // trimmed name.
        kept("forty kana and spaces around", " " + Repeated("あ", 40) + "\u3000",
             QString(40, QChar(u'あ')));
        // Each cat is one code point but two UTF-16 units and four UTF-8 bytes; the limit of 40
        // therefore counts code points, not the 160 bytes.
        kept("forty characters outside the basic plane", Repeated("🐱", 40),
             QString::fromStdString(Repeated("🐱", 40)));
        kept("ascii spaces around", "  はると ", "はると");
        kept("an ideographic space after", "はると\u3000", "はると");
        kept("a space inside stays", " はると くん ", "はると くん");
        // The same name, however the keyboard gave its spaces and letters.
        kept("a full-width space inside", "佐藤\u3000花子", "佐藤 花子");
        kept("a run of spaces inside", "佐藤 \u3000  花子", "佐藤 花子");
        kept("a no-break space inside", "佐藤\u00A0花子", "佐藤 花子");
        kept("half-width katakana", "ﾊﾙﾄ", "ハルト");
        // The voiced mark is a character of its own here: ｶ and ﾞ must first become full-width and
        // then be joined into ガ.
        kept("a voiced half-width katakana", "ｶﾞｸ", "ガク");
        kept("full-width latin letters", "Ｒｅｎ", "Ren");
        kept("a decomposed が", "か\u3099", "が");
        // A variation selector is a combining mark, not a format character, so the rule against
        // invisible characters must not catch it.
        kept("a kanji's variation selector stays", "葛\U000E0100", "葛\U000E0100");
        // 80 code points come in and 40 are left once each pair is joined, so the length is judged
        // after composing.
        kept("forty kana after composing forty-one", Repeated("か\u3099", 40),
             QString(40, QChar(u'が')));
        refused("empty", "", NameRule::Empty);
        refused("ascii spaces only", "   ", NameRule::OnlySpaces);
        refused("ideographic spaces only", "\u3000\u3000", NameRule::OnlySpaces);
        refused("forty-one kana", Repeated("あ", 41), NameRule::TooLong);
        // "㍿" is four characters once composed.
        refused("thirty-seven kana and a sign that composes to four", Repeated("あ", 37) + "㍿",
                NameRule::TooLong);
        refused("a tab inside", "は\tると", NameRule::ControlCharacter);
        // Trimming takes spaces only; a line break at the end is refused, not dropped.
        refused("a line break at the end", "はると\n", NameRule::ControlCharacter);
        refused("an escape", "\x1b[31m", NameRule::ControlCharacter);
        refused("delete", "a\x7f", NameRule::ControlCharacter);
        refused("a C1 control", "a\u0085b", NameRule::ControlCharacter);
        refused("a line separator", "a\u2028b", NameRule::ControlCharacter);
        // The length is given because a plain literal would end at the NUL and leave the
        // acceptable name "a".
        refused("a NUL", std::string("a\0b", 3), NameRule::ControlCharacter);
        // Each looks like a name a class has already.
        refused("a zero-width space", "はると\u200B", NameRule::InvisibleCharacter);
        refused("a zero-width joiner", "は\u200Dると", NameRule::InvisibleCharacter);
        refused("a byte order mark in front", "\uFEFFはると", NameRule::InvisibleCharacter);
        refused("a right-to-left override that shows とるは as はると", "\u202Eとるは",
                NameRule::InvisibleCharacter);
        refused("a right-to-left isolate", "\u2067はると\u2069", NameRule::InvisibleCharacter);
        refused("a left-to-right mark", "はると\u200E", NameRule::InvisibleCharacter);
        refused("a soft hyphen", "は\u00ADると", NameRule::InvisibleCharacter);
        refused("a word joiner", "は\u2060ると", NameRule::InvisibleCharacter);
        // Unicode classes this one as a letter, so the sweep in everyFormatCharacterIsRefused does
        // not reach it and it needs its own row.
        refused("a Hangul filler", "はると\u3164", NameRule::InvisibleCharacter);
        refused("a tag character", "はると\U000E0041", NameRule::InvisibleCharacter);
        refused("a Latin-1 byte", "Ren\xe9", NameRule::NotUtf8);
        refused("Shift_JIS", "\x82\xcd\x82\xe9", NameRule::NotUtf8);
    }

    void nameIsNormalizedOrRefused() {
        QFETCH(std::string, name);
        QFETCH(QString, kept);
        QFETCH(std::optional<NameRule>, broken);
        const std::variant<std::string, NameRule> normalized = NormalizedChildName(name);
        if (broken) {
            // Must come before std::get, which throws on the wrong alternative; a failed QVERIFY
            // returns from the test.
            QVERIFY(std::holds_alternative<NameRule>(normalized));
            QCOMPARE(std::get<NameRule>(normalized), *broken);
        } else {
            QVERIFY(std::holds_alternative<std::string>(normalized));
            QCOMPARE(QString::fromStdString(std::get<std::string>(normalized)), kept);
        }
    }

    // The core's list of format characters against the toolkit's Unicode tables: not one is
    // let through.
    void everyFormatCharacterIsRefused() {
        int formatCharacters = 0;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            // Surrogates have a category of their own, so they are skipped here and never reach
            // EncodeUtf8.
            if (QChar::category(c) != QChar::Other_Format) {
                continue;
            }
            ++formatCharacters;
            // The character stands between kana, where trimming the ends could not remove it.
            const std::variant<std::string, NameRule> normalized =
                NormalizedChildName("は" + Utf8(c) + "ると");
            QVERIFY2(std::holds_alternative<NameRule>(normalized) &&
                         std::get<NameRule>(normalized) == NameRule::InvisibleCharacter,
                     qPrintable(QString::number(c, 16)));
        }
        // Without this the test would pass having checked nothing, if the tables reported no
        // format characters.
        QVERIFY(formatCharacters > 100);
    }
};

QTEST_APPLESS_MAIN(ChildNamesTest)
#include "tst_child_names.moc"
