/*
 * Proves that the dialogs' texts can be read on screen: the font that is really resolved has each
 * glyph, and buttons, labels and edits have room for what they show. The glyph test takes its
 * texts from two sources, the dialog templates and a hand-kept list of other messages, so a new
 * message has to be added to that list to be covered. The room tests collect what does not fit and
 * report it together, except the one for edits, which stops at the first text that scrolls.
 */
#include "lesson/AboutDlg.h"
#include "platform/ControlText.h"
#include "platform/Resources.h"
#include "platform/WinMain.h"
#include "res/resource.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>
#include <set>

namespace {

// Nine points at 96 dots per inch: 9 * 96 / 72 = 12.
constexpr int kFontPixels = 12;

// Everything the program says besides its templates: prompts, refusals, step (4), strings.
const char* const kProgramMessages[] = {
    "何を求めるの？",
    "何を入力するの？",
    "所要時間を求めます。",
    "終了時刻を求めます。",
    "開始時刻を求めます。",
    "開始時刻を入力します。",
    "所要時間を入力します。",
    "終了時刻を入力します。",
    "時計盤が表示されていませんよ！",
    "まず、こたえをもとめましょう。",
    "ざんねんでした！！",
    "「はじめにおしましょう」を、おしましたか？",
    "問題のタイプは何ですか？",
    "開始[時]を入力しましょう。",
    "開始[時]は、数字で入力しましょう。",
    "開始[分]を入力しましょう。",
    "開始[分]は、数字で入力しましょう。",
    "終了[時]を入力しましょう。",
    "終了[時]は、数字で入力しましょう。",
    "終了[分]を入力しましょう。",
    "終了[分]は、数字で入力しましょう。",
    "所要[時]を入力しましょう。",
    "所要[時]は、数字で入力しましょう。",
    "所要[分]を入力しましょう。",
    "所要[分]は、数字で入力しましょう。",
    "バージョン情報 Plumora(&A)...",
    "Windows ソケットの初期化に失敗しました。",
    "れんしゅうもんだい",
    "こたえを入力します。",
    "こたえを入力しましょう。",
    "れんしゅうでは、こたえだけを入力します。",
    "せいかい！",
    // A verdict and the score are two lines each, listed by line: a line break is no glyph.
    "おしい！ こたえは 3時40分。",
    "おしい！ こたえは 1時間15分。",
    "60分で1時間。分が60をこえたら、時が1つすすむよ。",
    "分がひけないときは、1時間を60分にしてかんがえよう。",
    "分はあっているよ。時をもういちどかぞえよう。",
    "時はあっているよ。分をもういちどかぞえよう。",
    "(3)で、はりのうごきを見てみよう。",
    "おわりの 時こくを もとめよう。",
    "かかった 時間を もとめよう。",
    "はじまりの 時こくを もとめよう。",
    "みじかいはりで「時」、ながいはりで「分」を よもう。",
    "ながいはりが 8なら、5、10、15…と 5ずつ かぞえて 40分だよ。",
    "ながいはりは あっているよ。4時30分の みじかいはりは、4と 5の あいだだよ。",
    "みじかいはりと ながいはりが いれかわっているよ。",
    "9時の みじかいはりは、ちょうど 9を さすよ。",
    "レベル 1",
    "0もんちゅう 0もんせいかい",
};

// The dialog's own font, as its controls use it.
QFont DialogFont() {
    // The font is returned as a copy, so it stays valid after this short-lived dialog and its
    // button are gone.
    CDialogEx dialog(IDD_PLUMORA_DIALOG);
    dialog.Create();
    return dialog.GetDlgItem(IDOK)->font();
}

// Both dialogs are created in the constructor, since without windows there is nothing to search.
// The widgets that All returns belong to these dialogs, so the lists are good only while the
// object lives.
struct Dialogs {
    CDialogEx lesson{IDD_PLUMORA_DIALOG};
    CAboutDlg about;
    Dialogs() {
        lesson.Create();
        about.Create();
    }
    template <class W>
    QList<W*> All() const {
        // findChildren goes through all levels, not just direct children, and leaves out the two
        // windows themselves.
        return lesson.GetSafeHwnd()->findChildren<W*>() + about.GetSafeHwnd()->findChildren<W*>();
    }
};

QString Describe(const QWidget* w) {
    return QStringLiteral("%1 \"%2\"")
        .arg(ControlIdOf(w))
        .arg(QString::fromStdString(ControlText(w)));
}

// Whether the edit shows `text` without scrolling: scrolled to its end it looks the same as
// scrolled to its start only when nothing had to move out of sight.
bool EditShowsWhole(QLineEdit& edit, const QString& text) {
    // The text is set once and both pictures come from the same edit, so they differ by scroll
    // position, not by content. An empty text has position 0 at both ends and passes.
    edit.setText(text);
    edit.setCursorPosition(0);
    const QImage start = edit.grab().toImage();
    edit.setCursorPosition(static_cast<int>(text.size()));
    const QImage end = edit.grab().toImage();
    return start == end;
}

}  // namespace

class TestFontCoverage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        // Runs before the tests make their dialogs, so those are created in the application as set
        // up here.
        AfxSetUpApplication("/usr/bin/plumora");
    }

    void dialogsUseAJapaneseGothicAt12Pixels() {
        Dialogs dialogs;
        for (QWidget* w : dialogs.All<QWidget>()) {
            // QFontInfo describes the font the system really picked, while QFont only repeats the
            // request; a silent substitute shows up here.
            const QFontInfo info(w->font());
            QVERIFY2(info.family() == QStringLiteral("MS UI Gothic") ||
                         info.family() == QStringLiteral("IPAPGothic"),
                     qPrintable(Describe(w) + QStringLiteral(": ") + info.family()));
            QCOMPARE(info.pixelSize(), kFontPixels);
            QVERIFY(!info.fixedPitch());
        }
        QVERIFY(QFontDatabase::writingSystems(QFontInfo(DialogFont()).family())
                    .contains(QFontDatabase::Japanese));
    }

    void everyTextHasItsGlyphs_data() {
        QTest::addColumn<QString>("text");
        // A set, because a text can come from both sources, as れんしゅうもんだい does, and should still
        // give one row, named after itself.
        std::set<QString> texts;
        for (UINT id : {IDD_PLUMORA_DIALOG, IDD_ABOUTBOX}) {
            const DialogTemplate* tmpl = FindDialogTemplate(id);
            texts.insert(QString::fromUtf8(tmpl->caption));
            for (const ControlTemplate& c : tmpl->controls) {
                // A template text may be null or empty; neither has a glyph to look up.
                if (c.text && *c.text) {
                    texts.insert(QString::fromUtf8(c.text));
                }
            }
        }
        for (const char* message : kProgramMessages) {
            texts.insert(QString::fromUtf8(message));
        }
        for (const QString& text : texts) {
            QTest::newRow(text.toUtf8().constData()) << text;
        }
    }

    // The resolved font itself must hold every glyph: not a fallback's, never an empty box.
    // (QFontMetrics::inFontUcs4 would also accept glyphs of fallback fonts.)
    void everyTextHasItsGlyphs() {
        QFETCH(QString, text);
        const QFont font = DialogFont();
        const QRawFont raw = QRawFont::fromFont(font);
        // Makes sure that the raw font is of the resolved family, or the glyph check would be
        // about another font.
        QCOMPARE(raw.familyName(), QFontInfo(font).family());
        // UCS-4 gives one value per code point, where UTF-16 would split one above U+FFFF into two
        // halves that stand for no character. A missing 時 is reported as U+6642.
        for (char32_t c : text.toUcs4()) {
            QVERIFY2(raw.supportsCharacter(c),
                     qPrintable(QStringLiteral("U+%1 missing").arg(uint(c), 4, 16, QChar(u'0'))));
        }
    }

    // The style draws a button's label into its contents rectangle, inside the frame, and
    // clips it there: one line of text must fit that rectangle whole.
    void buttonsShowTheirWholeText() {
        Dialogs dialogs;
        QStringList tooSmall;
        for (QPushButton* b : dialogs.All<QPushButton>()) {
            QStyleOptionButton option;
            // initFrom takes state, rectangle, palette and font metrics from the widget but not
            // its label, so the text is set by hand.
            option.initFrom(b);
            option.text = b->text();
            const QRect room =
                b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            // The height is that of a full line, ascent and descent, whatever the letters are.
            const QFontMetrics metrics = b->fontMetrics();
            const QSize text(metrics.horizontalAdvance(b->text()), metrics.height());
            if (text.width() > room.width() || text.height() > room.height()) {
                tooSmall << QStringLiteral("%1: text %2x%3, room %4x%5")
                                .arg(Describe(b))
                                .arg(text.width())
                                .arg(text.height())
                                .arg(room.width())
                                .arg(room.height());
            }
        }
        QVERIFY2(tooSmall.isEmpty(), qPrintable(tooSmall.join(u'\n')));
    }

    // An empty string leaves the label as opened. A day has 86,400,000 ms, and 86,400,000 / 383 is
    // about 225,587 ticks, so six digits is the width to hold.
    void labelsShowTheirWholeText_data() {
        QTest::addColumn<QString>("tickCount");
        QTest::addColumn<QString>("score");
        QTest::newRow("as opened") << QString() << QString();
        // The counter is never reset: a day of 383 ms ticks is six digits.
        QTest::newRow("after a day of ticks") << QStringLiteral("225000") << QString();
        QTest::newRow("score of the first problem")
            << QString() << QStringLiteral("レベル 1\n0もんちゅう 0もんせいかい");
        QTest::newRow("score of a long practice")
            << QString() << QStringLiteral("レベル 5\n100もんちゅう 100もんせいかい");
    }

    void labelsShowTheirWholeText() {
        QFETCH(QString, tickCount);
        QFETCH(QString, score);
        Dialogs dialogs;
        if (!tickCount.isEmpty()) {
            qobject_cast<QLabel*>(dialogs.lesson.GetDlgItem(IDC_TICK_COUNTER))->setText(tickCount);
        }
        if (!score.isEmpty()) {
            qobject_cast<QLabel*>(dialogs.lesson.GetDlgItem(IDC_PRACTICE_SCORE))->setText(score);
        }
        QStringList tooSmall;
        for (QLabel* label : dialogs.All<QLabel>()) {
            // The about box's icon is a label showing a pixmap, so no text is measured for it.
            if (!label->pixmap().isNull()) {
                continue;
            }
            // The text is drawn inside the contents rectangle, so that and not the full geometry
            // is the room.
            const QRect room = label->contentsRect();
            // A wrapping label breaks its lines to the room's width and needs only the height.
            const QSize text = label->wordWrap()
                                   ? label->fontMetrics()
                                         .boundingRect(room, Qt::TextWordWrap, label->text())
                                         .size()
                                   : label->fontMetrics().size(0, label->text());
            if (text.width() > room.width() || text.height() > room.height()) {
                tooSmall << QStringLiteral("%1: text %2x%3, room %4x%5")
                                .arg(Describe(label))
                                .arg(text.width())
                                .arg(text.height())
                                .arg(room.width())
                                .arg(room.height());
            }
        }
        QVERIFY2(tooSmall.isEmpty(), qPrintable(tooSmall.join(u'\n')));
    }

    // Each time field gets the numbers 0 to 59, the range of the minute keys, which also takes in
    // the hour keys' 0 to 11; the prompts get the messages listed for them.
    void editsShowTheirWholeText_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("texts");
        QStringList numbers;
        for (int n = 0; n < 60; ++n) {
            numbers << QString::number(n);
        }
        for (int id : {IDC_START_HOUR, IDC_START_MINUTE, IDC_END_HOUR, IDC_END_MINUTE,
                       IDC_ELAPSED_HOURS, IDC_ELAPSED_MINUTES}) {
            QTest::addRow("time field %d", id) << id << numbers;
        }
        QTest::newRow("solve prompt")
            << IDC_SOLVE_PROMPT
            << QStringList{QStringLiteral("何を求めるの？"), QStringLiteral("所要時間を求めます。"),
                           QStringLiteral("終了時刻を求めます。"),
                           QStringLiteral("開始時刻を求めます。")};
        QTest::newRow("input prompt") << IDC_INPUT_PROMPT
                                      << QStringList{QStringLiteral("何を入力するの？"),
                                                     QStringLiteral("開始時刻を入力します。"),
                                                     QStringLiteral("所要時間を入力します。"),
                                                     QStringLiteral("終了時刻を入力します。"),
                                                     QStringLiteral("こたえを入力します。")};
    }

    void editsShowTheirWholeText() {
        QFETCH(int, id);
        QFETCH(QStringList, texts);
        CDialogEx dialog(IDD_PLUMORA_DIALOG);
        QVERIFY(dialog.Create());
        auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
        QVERIFY(edit);
        // One edit serves all the texts in turn; EditShowsWhole sets text and cursor anew each
        // time, so the previous text does not affect the next.
        for (const QString& text : texts) {
            QVERIFY2(EditShowsWhole(*edit, text),
                     qPrintable(QStringLiteral("\"%1\" (%2 px) scrolls in %3 px")
                                    .arg(text)
                                    .arg(edit->fontMetrics().horizontalAdvance(text))
                                    .arg(edit->width())));
        }
        // Pictures at two scroll positions say nothing about the height, since a field that is too
        // low would cut the text alike in both.
        QVERIFY(edit->fontMetrics().height() <= edit->height());
    }
};

QTEST_MAIN(TestFontCoverage)
#include "tst_fontcoverage.moc"
