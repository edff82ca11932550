#include "LessonTestSupport.h"
#include "core/ChildName.h"
#include "lesson/ChildNameDlg.h"
#include "platform/CWinApp.h"
#include "platform/DialogWindow.h"
#include "platform/WindowZoom.h"
#include "support/ClassLists.h"
#include "support/DialogFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"
#include "support/RecordFixture.h"
#include "support/WindowMenu.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

const QString kNameless = QStringLiteral("(なまえなし)");

QListWidget* NameList(const CDialogEx& box) {
    return qobject_cast<QListWidget*>(box.GetDlgItem(IDC_CHILDNAME_LIST));
}

QStringList ListedNames(const CDialogEx& box) {
    QStringList names;
    for (int row = 0; row < NameList(box)->count(); ++row) {
        names << NameList(box)->item(row)->text();
    }
    return names;
}

QString SelectedName(const CDialogEx& box) {
    const QList<QListWidgetItem*> selected = NameList(box)->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void Press(const CDialogEx& box, int id) {
    qobject_cast<QPushButton*>(box.GetDlgItem(id))->click();
}

// Puts `name` into the field as the child's input method commits it, and presses "ついか".
void AddName(const CDialogEx& box, const QString& name) {
    auto* field = qobject_cast<QLineEdit*>(box.GetDlgItem(IDC_CHILDNAME_EDIT));
    field->clear();
    field->insert(name);
    Press(box, IDC_CHILDNAME_ADD);
}

std::unique_ptr<CChildNameDlg> OpenNameBox(PracticeRecord& record, const std::string& current) {
    auto box = std::make_unique<CChildNameDlg>(record, current);
    box->Create();
    return box;
}

// The lesson as the program starts it, with `record`.
std::unique_ptr<LessonDialogProbe> RecordedLesson(PracticeRecord& record) {
    auto dialog = std::make_unique<LessonDialogProbe>();
    dialog->AttachPracticeRecord(&record);
    dialog->Create();
    dialog->KillTimer(1);
    return dialog;
}

// Picks row `name` in the name box that "なまえ…" opens and presses "これにする".
void ChooseThroughMenu(LessonDialogProbe& lesson, const QString& name) {
    ModalDriver driver;
    driver.Then([name](DialogWindow& window) {
        auto* list = qobject_cast<QListWidget*>(window.Control(IDC_CHILDNAME_LIST));
        const QList<QListWidgetItem*> rows = list->findItems(name, Qt::MatchExactly);
        QVERIFY(!rows.isEmpty());
        list->setCurrentItem(rows.front());
        qobject_cast<QPushButton*>(window.Control(IDOK))->click();
    });
    ChooseFromWindowMenu(*lesson.GetSafeHwnd(), QStringLiteral("なまえ"));
    QVERIFY(driver.AllAnswered());
}

QString ShownName(const LessonDialogProbe& lesson) {
    return FieldText(lesson, IDC_CHILD_NAME);
}

DialogWindow& WindowOf(const CWnd& dialog) {
    return *static_cast<DialogWindow*>(dialog.GetSafeHwnd());
}

// The zoom of a box over the lesson on a netbook: the lesson made smaller to fit 1024 x 600
// under a panel, the box at the lesson's zoom, or smaller still where it does not fit.
double NetbookZoom() {
    constexpr QMargins kFrame(4, 30, 4, 4);
    const QSize available(1024, 600 - 32);
    const double lessonZoom =
        ChooseWindowedZoom(*FindDialogTemplate(IDD_PLUMORA_DIALOG), available, kFrame);
    return ChooseWindowedZoom(*FindDialogTemplate(IDD_CHILDNAME), available, kFrame, lessonZoom);
}

}  // namespace

class ChildNameTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Names a child cannot have are refused in the box itself, in words the child reads, and
    // nothing is added.
    void refusedNamesAreSaidInTheBox_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString enter = QStringLiteral("なまえを 入力してから「ついか」を おしてね。");
        QTest::newRow("nothing typed") << QString() << enter;
        QTest::newRow("only spaces") << QStringLiteral("   ") << enter;
        QTest::newRow("only an ideographic space") << QStringLiteral("　") << enter;
        QTest::newRow("41 characters")
            << QString(41, QChar(u'あ'))
            << QStringLiteral("なまえが ながすぎるよ。40もじまでに してね。");
        QTest::newRow("a tab inside")
            << QStringLiteral("は\tると")
            << QStringLiteral("なまえに つかえない もじが はいっているよ。");
        const QString invisible = QStringLiteral("なまえに みえない もじが はいっているよ。");
        QTest::newRow("a zero-width space") << QStringLiteral("はる\u200Bと") << invisible;
        QTest::newRow("a right-to-left override") << QStringLiteral("\u202Eとるは") << invisible;
    }

    void refusedNamesAreSaidInTheBox() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        RecordFixture fixture;
        auto box = OpenNameBox(*fixture.record, "");
        AddName(*box, name);
        QCOMPARE(Text(box->GetDlgItemText(IDC_CHILDNAME_MESSAGE)), message);
        QCOMPARE(ListedNames(*box), QStringList{kNameless});
        QVERIFY(fixture.record->Children().empty());
    }

    // A name of exactly the longest length is a name; the typed spaces around it are not.
    void addedNameIsKeptListedAndSelected_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("a plain name") << QStringLiteral("はると") << QStringLiteral("はると");
        QTest::newRow("spaces around it") << QStringLiteral(" ゆい　") << QStringLiteral("ゆい");
        QTest::newRow("a run of spaces inside")
            << QStringLiteral("さとう\u3000 はなこ") << QStringLiteral("さとう はなこ");
        QTest::newRow("40 characters") << QString(40, QChar(u'あ')) << QString(40, QChar(u'あ'));
    }

    void addedNameIsKeptListedAndSelected() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        RecordFixture fixture;
        auto box = OpenNameBox(*fixture.record, "");
        AddName(*box, typed);
        QCOMPARE(Text(box->GetDlgItemText(IDC_CHILDNAME_MESSAGE)), QString());
        QCOMPARE(ListedNames(*box), (QStringList{kNameless, kept}));
        QCOMPARE(SelectedName(*box), kept);
        QCOMPARE(Text(box->GetDlgItemText(IDC_CHILDNAME_EDIT)), QString());
        Press(*box, IDOK);
        QCOMPARE(box->GetModalResult(), IDOK);
        QCOMPARE(QString::fromStdString(box->ChosenName()), kept);
        QCOMPARE(fixture.Reopen()->Children(), std::vector<std::string>{kept.toStdString()});
    }

    // A name that is a known child's once normalized is that child: nothing is added, the box
    // says so in words the child reads, and the child is chosen.
    void knownNameIsThatChild_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("child");
        QTest::newRow("the same name") << QStringLiteral("はると") << QStringLiteral("はると");
        QTest::newRow("with a full-width space after")
            << QStringLiteral("はると\u3000") << QStringLiteral("はると");
        QTest::newRow("a full-width for a half-width space")
            << QStringLiteral("さとう\u3000はなこ") << QStringLiteral("さとう はなこ");
        QTest::newRow("half-width katakana") << QStringLiteral("ﾕｲ") << QStringLiteral("ユイ");
    }

    void knownNameIsThatChild() {
        QFETCH(QString, typed);
        QFETCH(QString, child);
        RecordFixture fixture;
        for (const char* name : {"はると", "さとう はなこ", "ユイ"}) {
            fixture.record->AddChild(name);
        }
        const std::vector<std::string> before = fixture.record->Children();
        auto box = OpenNameBox(*fixture.record, "");
        AddName(*box, typed);
        QCOMPARE(Text(box->GetDlgItemText(IDC_CHILDNAME_MESSAGE)),
                 QStringLiteral("「%1」は もう あるよ。その なまえを えらんだよ。").arg(child));
        QCOMPARE(SelectedName(*box), child);
        QCOMPARE(fixture.record->Children(), before);
        Press(*box, IDOK);
        QCOMPARE(QString::fromStdString(box->ChosenName()), child);
    }

    // A name typed and chosen at once, with "これにする" or Enter, is added first; a refused
    // one keeps the box open with the refusal.
    void typedNameIsAddedWhenChosen_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a name") << QStringLiteral("そうた") << IDOK << QStringLiteral("そうた");
        QTest::newRow("only spaces") << QStringLiteral("  ") << 0 << QString();
    }

    void typedNameIsAddedWhenChosen() {
        QFETCH(QString, typed);
        QFETCH(int, result);
        QFETCH(QString, chosen);
        RecordFixture fixture;
        auto box = OpenNameBox(*fixture.record, "");
        auto* field = qobject_cast<QLineEdit*>(box->GetDlgItem(IDC_CHILDNAME_EDIT));
        field->setFocus();
        field->insert(typed);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(box->GetModalResult(), result);
        QCOMPARE(QString::fromStdString(box->ChosenName()), chosen);
    }

    // With a record that keeps nothing (a file from a later version), a child's name is still
    // its own for this run.
    void nameIsChosenWhileNothingIsRecorded() {
        RecordFixture fixture;
        fixture.record.reset();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
            db.setDatabaseName(fixture.folder.filePath(SqlPracticeRecord::kFileName));
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        SqlPracticeRecord newer(fixture.folder.path());
        QVERIFY(!newer.IsRecording());
        auto box = OpenNameBox(newer, "");
        AddName(*box, QStringLiteral("はると"));
        QCOMPARE(SelectedName(*box), QStringLiteral("はると"));
        Press(*box, IDOK);
        QCOMPARE(box->ChosenName(), std::string("はると"));
    }

    // A child whose record the teacher deleted is no longer the chosen one.
    void deletedChildIsNoLongerChosen() {
        RecordFixture fixture;
        fixture.record->AddChild("はると");
        auto lesson = RecordedLesson(*fixture.record);
        lesson->ChooseChildName("はると");
        fixture.record->DeleteChild("はると");
        ModalDriver driver;
        driver.Then(ModalDriver::Press(IDOK));
        lesson->OpenRecordPage();
        QVERIFY(driver.AllAnswered());
        QCOMPARE(ShownName(*lesson), QString());
    }

    // The record's names follow the nameless row; the name chosen now is selected, the
    // nameless row while there is none.
    void knownNamesFollowTheNamelessRow_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("selected");
        QTest::newRow("no name chosen") << QString() << kNameless;
        QTest::newRow("ゆい chosen") << QStringLiteral("ゆい") << QStringLiteral("ゆい");
    }

    void knownNamesFollowTheNamelessRow() {
        QFETCH(QString, current);
        QFETCH(QString, selected);
        RecordFixture fixture;
        fixture.record->AddChild("ゆい");
        fixture.record->AddChild("はると");
        QStringList expected{kNameless};
        for (const std::string& name : fixture.record->Children()) {
            expected << QString::fromStdString(name);
        }
        auto box = OpenNameBox(*fixture.record, current.toStdString());
        QCOMPARE(ListedNames(*box), expected);
        QCOMPARE(SelectedName(*box), selected);
    }

    // A double click on a name chooses it at once; the nameless row chooses no name.
    void doubleClickChoosesTheRow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a name") << 1 << QStringLiteral("はると");
        QTest::newRow("the nameless row") << 0 << QString();
    }

    void doubleClickChoosesTheRow() {
        QFETCH(int, row);
        QFETCH(QString, chosen);
        RecordFixture fixture;
        fixture.record->AddChild("はると");
        auto box = OpenNameBox(*fixture.record, "はると");
        QListWidget* list = NameList(*box);
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(box->GetModalResult(), IDOK);
        QCOMPARE(QString::fromStdString(box->ChosenName()), chosen);
    }

    // Through the window menu: the chosen name shows above the score, and practice goes on
    // at the level the record keeps for that child, with a score of its own.
    void chosenChildPractisesAtItsOwnLevel_data() {
        QTest::addColumn<QString>("child");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("shown");
        QTest::newRow("はると at level 4")
            << QStringLiteral("はると") << 4 << QStringLiteral("なまえ: はると");
        QTest::newRow("ゆい at level 2")
            << QStringLiteral("ゆい") << 2 << QStringLiteral("なまえ: ゆい");
        QTest::newRow("no name, level 1 as ever") << kNameless << 1 << QString();
    }

    void chosenChildPractisesAtItsOwnLevel() {
        QFETCH(QString, child);
        QFETCH(int, level);
        QFETCH(QString, shown);
        RecordFixture fixture;
        fixture.record->AddChild("はると");
        fixture.record->SetLevel("はると", 4);
        fixture.record->AddChild("ゆい");
        fixture.record->SetLevel("ゆい", 2);
        auto lesson = RecordedLesson(*fixture.record);
        ChooseThroughMenu(*lesson, child);
        QCOMPARE(ShownName(*lesson), shown);
        lesson->Click(IDC_PRACTICE);
        QCOMPARE(FieldText(*lesson, IDC_PRACTICE_SCORE),
                 QStringLiteral("レベル %1\n0もんちゅう 0もんせいかい").arg(level));
        const QRect name = lesson->GetDlgItem(IDC_CHILD_NAME)->geometry();
        const QRect score = lesson->GetDlgItem(IDC_PRACTICE_SCORE)->geometry();
        QVERIFY(name.bottom() < score.top());
        QCOMPARE(name.left(), score.left());
    }

    // The name chosen is remembered in the preferences for the next start, where the record
    // still knows it; a name the record has forgotten starts without a name.
    void lastChosenNameIsRememberedForTheNextStart_data() {
        QTest::addColumn<QString>("since");  // what the teacher did since
        QTest::addColumn<QString>("shownNextTime");
        QTest::newRow("still known") << QString() << QStringLiteral("なまえ: はると");
        QTest::newRow("deleted since") << "delete" << QString();
        QTest::newRow("renamed since") << "rename" << QStringLiteral("なまえ: はるくん");
        QTest::newRow("merged into another since") << "merge" << QStringLiteral("なまえ: ゆい");
    }

    void lastChosenNameIsRememberedForTheNextStart() {
        QFETCH(QString, since);
        QFETCH(QString, shownNextTime);
        QTemporaryDir preferences;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferences.path());
        CWinApp app;
        app.m_strAppName = "plumora";
        app.SetRegistryKey("Plumora");
        RecordFixture fixture;
        fixture.record->AddChild("はると");
        {
            auto lesson = RecordedLesson(*fixture.record);
            ChooseThroughMenu(*lesson, QStringLiteral("はると"));
        }
        fixture.record->AddChild("ゆい");
        if (since == QStringLiteral("delete")) {
            fixture.record->DeleteChild("はると");
        } else if (since == QStringLiteral("rename")) {
            QVERIFY(!fixture.record->RenameChild("はると", "はるくん").refusal);
        } else if (since == QStringLiteral("merge")) {
            QVERIFY(!fixture.record->MergeChildren("はると", "ゆい").refusal);
        }
        auto nextStart = RecordedLesson(*fixture.record);
        QCOMPARE(ShownName(*nextStart), shownNextTime);
        if (!shownNextTime.isEmpty()) {
            // Remembered under the name it goes by now.
            QCOMPARE(
                QString::fromUtf8(app.GetProfileString("Practice", "ChildName", "").GetString()),
                shownNextTime.mid(QStringLiteral("なまえ: ").size()));
        }
    }

    // A child the teacher renames, or merges into another, on the record page goes on
    // practising under the name it goes by now, and its answers are kept there; a renamed
    // child keeps its score.
    void renamedOrMergedChildGoesOnPractising_data() {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("score");
        QTest::newRow("renamed") << false << QStringLiteral("なまえ: はるくん")
                                 << QStringLiteral("レベル 3\n1もんちゅう");
        QTest::newRow("merged into ゆい at level 2")
            << true << QStringLiteral("なまえ: ゆい")
            << QStringLiteral("レベル 2\n0もんちゅう 0もんせいかい");
    }

    void renamedOrMergedChildGoesOnPractising() {
        QFETCH(bool, merge);
        QFETCH(QString, shown);
        QFETCH(QString, score);
        RecordFixture fixture;
        fixture.record->AddChild("はると");
        // Finding the end, answered on the keys whatever the problem dealt.
        fixture.record->SetLevel("はると", 3);
        fixture.record->AddChild("ゆい");
        fixture.record->SetLevel("ゆい", 2);
        auto lesson = RecordedLesson(*fixture.record);
        lesson->m_practice.state = PracticeState(20260301);
        lesson->ChooseChildName("はると");
        lesson->Click(IDC_PRACTICE);
        {
            MessageBoxRecorder verdict;
            KeyAnAnswer(*lesson);
            lesson->Click(IDC_STEP2_DRAW_HANDS);
            QCOMPARE(verdict.Texts().size(), 1);
        }
        const PracticeRecord::ChildChange change =
            merge ? fixture.record->MergeChildren("はると", "ゆい")
                  : fixture.record->RenameChild("はると", "はるくん");
        QVERIFY(!change.refusal);
        ModalDriver driver;
        driver.Then(ModalDriver::Press(IDOK));
        lesson->OpenRecordPage();
        QVERIFY(driver.AllAnswered());
        QCOMPARE(ShownName(*lesson), shown);
        QVERIFY2(FieldText(*lesson, IDC_PRACTICE_SCORE).startsWith(score),
                 qPrintable(FieldText(*lesson, IDC_PRACTICE_SCORE)));
        QCOMPARE(QString::fromStdString(fixture.record->Children().front()),
                 shown.mid(QStringLiteral("なまえ: ").size()));
    }

    // The name box and the teacher's page stand after the time ruler and before the worksheet,
    // in that order, the numerals last of the lesson's items; without a record the window menu
    // has neither.
    void windowMenuOffersTheRecordWhereThereIsOne_data() {
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<std::vector<UINT_PTR>>("firstItems");
        QTest::newRow("with a record")
            << true
            << std::vector<UINT_PTR>{SC_FULLSCREEN, IDM_TIMERULER, IDM_CHILDNAME, IDM_RECORD,
                                     IDM_WORKSHEET, IDM_NUMERALS,  SC_CLOSE};
        QTest::newRow("without one")
            << false
            << std::vector<UINT_PTR>{SC_FULLSCREEN, IDM_TIMERULER, IDM_WORKSHEET, IDM_NUMERALS,
                                     SC_CLOSE};
    }

    void windowMenuOffersTheRecordWhereThereIsOne() {
        QFETCH(bool, recorded);
        QFETCH(std::vector<UINT_PTR>, firstItems);
        RecordFixture fixture;
        auto lesson = recorded ? RecordedLesson(*fixture.record) : CreateQuietLesson();
        std::vector<UINT_PTR> ids;
        for (const CMenu::Item& item : lesson->GetSystemMenu(FALSE)->Items()) {
            ids.push_back(item.id);
        }
        ids.resize(firstItems.size());
        QCOMPARE(ids, firstItems);
    }

    // The class list's children stand in its order, each after its number, the children on
    // no list after them; choosing a row chooses the child, not its number.
    void classListShowsItsNumbers() {
        RecordFixture fixture;
        fixture.record->AddChild("ゆうと");
        QStringList names;
        for (int i = 1; i <= 12; ++i) {
            names << QStringLiteral("なまえ%1").arg(i);
        }
        ReadClassList(fixture, names);
        auto box = OpenNameBox(*fixture.record, "なまえ12");
        QStringList expected{kNameless};
        for (int i = 1; i <= 12; ++i) {
            expected << (i < 10 ? QStringLiteral("\u2007") : QString()) +
                            QStringLiteral("%1  なまえ%1").arg(i);
        }
        expected << QStringLiteral("ゆうと");
        QCOMPARE(ListedNames(*box), expected);
        QCOMPARE(SelectedName(*box), QStringLiteral("12  なまえ12"));
        NameList(*box)->setCurrentRow(3);
        Press(*box, IDOK);
        QCOMPARE(box->ChosenName(), std::string("なまえ3"));
    }

    // Typing a name's first kana selects the first name that begins with it, whichever kana and
    // width the keys or the input method give; letters typed in quick succession go on with the
    // same name; a kana no name begins with leaves the selection where it was.
    void typedKanaFindsTheName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("committed");  // by an input method, else pressed as keys
        QTest::addColumn<QString>("selected");
        QTest::newRow("a hiragana key") << "さ" << false << "10  さとう はると";
        QTest::newRow("committed by an input method") << "さ" << true << "10  さとう はると";
        QTest::newRow("katakana for a name in hiragana") << "ス" << true << "12  すずき はると";
        QTest::newRow("half-width katakana, as kana keys without an input method give")
            << "ｽ" << false << "12  すずき はると";
        QTest::newRow("hiragana for a name in katakana") << "はる" << true << "41  ハルト";
        QTest::newRow("two kana, one after the other") << "たか" << false << "14  たかはし はると";
        QTest::newRow("a kanji name by its first kanji") << "高" << true << "40  高橋 陽翔";
        QTest::newRow("no name begins with it") << "ん" << false << "\u20071  あおき はると";
    }

    void typedKanaFindsTheName() {
        QFETCH(QString, typed);
        QFETCH(bool, committed);
        QFETCH(QString, selected);
        RecordFixture fixture;
        ReadClassList(fixture, ClassOfFortyTwo());
        auto box = OpenNameBox(*fixture.record, "あおき はると");
        QListWidget* list = NameList(*box);
        list->setFocus();
        if (committed) {
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(list, &commit);
        } else {
            // Each key as the window system gives it: a key the toolkit has no code for, with
            // its text (the test library types ASCII alone).
            for (const QChar c : typed) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, c);
                QApplication::sendEvent(list, &press);
                QApplication::sendEvent(list, &release);
            }
        }
        QCOMPARE(SelectedName(*box), selected);
    }

    // A class of 42 and the nameless row are all in view at once, with no scrolling, in a type
    // larger than the box's own, at the box's natural size and made smaller for a netbook.
    void fortyTwoNamesAreInViewAtOnce_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("natural size") << 1.0;
        QTest::newRow("over the lesson on a 1024 x 600 netbook") << NetbookZoom();
    }

    void fortyTwoNamesAreInViewAtOnce() {
        QFETCH(double, zoom);
        QVERIFY(zoom >= kMinimumZoom && zoom <= 1.0);
        RecordFixture fixture;
        ReadClassList(fixture, ClassOfFortyTwo());
        auto box = OpenNameBox(*fixture.record, "");
        WindowOf(*box).SetWindowedZoom(zoom);
        QListWidget* list = NameList(*box);
        QCOMPARE(list->count(), 43);
        QVERIFY(list->font().pixelSize() >
                box->GetDlgItem(IDC_CHILDNAME_EDIT)->font().pixelSize() * 1.4);
        QStringList outOfView;
        for (int row = 0; row < list->count(); ++row) {
            if (!list->viewport()->rect().contains(list->visualItemRect(list->item(row)))) {
                outOfView << list->item(row)->text();
            }
        }
        QVERIFY2(outOfView.isEmpty(), qPrintable(outOfView.join(u'\n')));
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        // A name of the usual length reads whole, the long one is shortened in the middle and
        // shows whole under the pointer.
        QFontMetrics metrics(list->font());
        const int cell = list->gridSize().width();
        QVERIFY(metrics.horizontalAdvance(list->item(10)->text()) < cell);
        QCOMPARE(list->item(42)->toolTip(), list->item(42)->text());
    }
};

QTEST_MAIN(ChildNameTest)
#include "tst_child_name.moc"
