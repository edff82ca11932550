/*
 * Tests the worksheet box by setting its widgets, clicking its buttons, and reading back the PDF
 * files it writes, the messages it shows and the settings it keeps. ClickAndChooseFile answers the
 * file dialog from a timer, because the click does not return while that dialog is open. A home
 * folder of the test's own is set up once, before a box is opened, and the stored settings are
 * cleared before each test and data row. Boxes made with a record also offer the children's
 * reviews, and printing one must leave the record unchanged.
 */
#include "support/PdfTools.h"

#include "core/PracticeProblem.h"
#include "core/ReviewSet.h"
#include "paper/WorksheetDlg.h"
#include "platform/CWinApp.h"
#include "res/resource.h"
#include "support/DialogFixture.h"
#include "support/FileSizeLimit.h"
#include "support/MessageBoxRecorder.h"
#include "support/RecordFixture.h"
#include "support/WindowMenu.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

// Compared as a whole, so a change of wording in the box must be made here too.
constexpr const char* kBadNumberText =
    "プリントの番号は、0 から 4294967295 までの数字で入力してください。";

// Null when the control is missing or is of another class. Most callers use the result at once, so
// the id and the widget type have to agree.
template <class Widget>
Widget* Control(CDialogEx& box, int id) {
    return qobject_cast<Widget*>(box.GetDlgItem(id));
}

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i);
    }
    return items;
}

// Both ends are included: Numbers(1, 3) gives "1", "2", "3".
QStringList Numbers(int from, int to) {
    QStringList numbers;
    for (int n = from; n <= to; ++n) {
        numbers << QString::number(n);
    }
    return numbers;
}

// What the file dialog offered when it opened, and the path then given to it.
struct FileChoice {
    // Stays false when the click opened no file dialog, which is how a refusal before the dialog
    // is seen.
    bool shown = false;
    QString offeredFolder;
    QString offeredName;
};

// Clicks `button` and answers the file dialog it opens with `path`, as a user types a name.
FileChoice ClickAndChooseFile(QPushButton* button, const QString& path) {
    FileChoice choice;
    // The timer is set before the click because the file dialog runs its own event loop inside it.
    // The timer fires in that loop, when the dialog is already the active modal widget.
    QTimer::singleShot(0, button, [&choice, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        choice.shown = true;
        // What the dialog offers is read before a path is selected, since selectFile would replace
        // it.
        choice.offeredFolder = dialog->directory().absolutePath();
        const QStringList selected = dialog->selectedFiles();
        choice.offeredName =
            selected.isEmpty() ? QString() : QFileInfo(selected.front()).fileName();
        // An empty path stands for the user cancelling.
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // A file already there is replaced, as the user answers the dialog's question.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(path);
        // QFileDialog's accept() is protected, so it is called by its name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // Returns once the dialog has been closed, so the choice is filled in and the file has been
    // written or refused by the time the caller looks.
    QTest::mouseClick(button, Qt::LeftButton);
    return choice;
}

// A class's record with reviews to print: はると missed finding the end and reading a clock,
// ゆい got everything right, the unnamed child missed setting a clock, and そら has a review
// running and no mistakes.
void MakeReviewRecord(PracticeRecord& record) {
    // The QVERIFYs return from this helper alone, and the calling test goes on with a partly
    // filled record after a failure.
    std::int64_t when = kMorningMs;
    const auto answer = [&](const std::string& child, PracticeVerdict verdict,
                            PracticeSkill skill) {
        // Each answer is a minute later than the one before, so no two share a time.
        when += 60'000;
        return record.Record(Attempt(child, when, verdict, skill));
    };
    QVERIFY(answer("はると", PracticeVerdict::CarryHint, PracticeSkill::FindEnd));
    QVERIFY(answer("はると", PracticeVerdict::CarryHint, PracticeSkill::FindEnd));
    QVERIFY(answer("はると", PracticeVerdict::MinutesHint, PracticeSkill::ReadClock));
    QVERIFY(answer("ゆい", PracticeVerdict::Right, PracticeSkill::FindEnd));
    QVERIFY(
        answer(std::string(kNamelessChild), PracticeVerdict::MinutesHint, PracticeSkill::SetClock));
    QVERIFY(answer("そら", PracticeVerdict::Right, PracticeSkill::ReadClock));
    // The kind is written by hand because そら's only answer is right and gives nothing to choose a
    // review from. Its skill and level match no answer in the record, so a sheet with them can
    // only come from the running review.
    ReviewKind lengths;
    lengths.skill = PracticeSkill::ToMinutes;
    lengths.level = 9;
    lengths.misses = 2;
    QVERIFY(record.StartReview("そら", ReviewSet{{lengths}, kReviewSize}));
}

// Every child's reviews, for what printing must leave as it was.
std::vector<std::vector<PracticeRecord::Review>> AllReviews(PracticeRecord& record) {
    // One list per child, in the order Children() gives, so comparing two results also notices a
    // child that was added, lost or moved.
    std::vector<std::vector<PracticeRecord::Review>> reviews;
    for (const std::string& child : record.Children()) {
        reviews.push_back(record.Reviews(child));
    }
    return reviews;
}

void TypeNumber(CDialogEx& box, const QString& number) {
    // The box opens with a number already in the field. Without clearing it first, typing 41 would
    // add to those digits instead of replacing them.
    QLineEdit* edit = Control<QLineEdit>(box, IDC_WORKSHEET_NUMBER);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // As typed, or as an input method hands over what it composed.
    edit->insert(number);
}

}  // namespace

// The slots ending in _data supply the rows for the test of the same name. The tests share the
// temporary folder and the application object, while the stored settings are emptied by init.
class WorksheetBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void offersEverySheetAtTheChildsLevel_data();
    void offersEverySheetAtTheChildsLevel();
    void offersEachChildsReviewAfterTheLevels_data();
    void offersEachChildsReviewAfterTheLevels();
    void savesTheSheetItsWidgetsAskFor_data();
    void savesTheSheetItsWidgetsAskFor();
    void refusesANumberItCannotPrintAgain_data();
    void refusesANumberItCannotPrintAgain();
    void fileThatCannotBeWrittenIsToldAndTheBoxStays_data();
    void fileThatCannotBeWrittenIsToldAndTheBoxStays();
    void windowMenuOpensTheBoxAfterTheRuler();
    void settingsAreKeptForTheNextBox_data();
    void settingsAreKeptForTheNextBox();
    void controlsAreNamedByTheirLabels_data();
    void controlsAreNamedByTheirLabels();

private:
    // Holds the test's home folder and the PDFs it saves, and is deleted with its contents when
    // the test object goes.
    QTemporaryDir m_dir;
    // The program's preferences, kept where the desktop keeps them, in the test's home.
    CWinApp m_app;
};

void WorksheetBoxTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    // A home of the test's own, with the documents folder a desktop has.
    const QString home = m_dir.filePath(QStringLiteral("home"));
    // With no user configuration in this new home, Qt takes the documents folder to be Documents
    // under HOME. It has to exist for the check of the folder the file dialog offers.
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Documents")));
    // Both variables are set before a test opens settings or asks for a standard folder, so the
    // preferences of the person running the test are neither read nor changed.
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    // The key and the application name must stay the same as the two names init() passes to
    // QSettings, or init() would clear a store that the box does not use.
    m_app.SetRegistryKey("PlumoraTest");
    m_app.m_strAppName = "tst_worksheet_box";
}

// Each test starts from a box that has never been used.
void WorksheetBoxTest::init() {
    // A settings store left from the row before would change the first choices that the tests
    // expect: 6 problems, 1 page and both boxes ticked.
    QSettings(QStringLiteral("PlumoraTest"), QStringLiteral("tst_worksheet_box")).clear();
}

void WorksheetBoxTest::offersEverySheetAtTheChildsLevel_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the first level") << 1 << "1";
    QTest::newRow("a middle level") << 3 << "3";
    QTest::newRow("the last level") << kLastPracticeLevel << QString::number(kLastPracticeLevel);
    // A level four past the last is shown as the last one, not as an empty choice.
    QTest::newRow("past the last: the last")
        << kLastPracticeLevel + 4 << QString::number(kLastPracticeLevel);
}

void WorksheetBoxTest::offersEverySheetAtTheChildsLevel() {
    QFETCH(int, level);
    QFETCH(QString, shown);
    CWorksheetDlg box(level);
    QVERIFY(box.Create());
    const QComboBox* levels = Control<QComboBox>(box, IDC_WORKSHEET_LEVEL);
    QCOMPARE(Items(levels), Numbers(kFirstPracticeLevel, kLastPracticeLevel));
    QCOMPARE(levels->currentText(), shown);
    const QComboBox* problems = Control<QComboBox>(box, IDC_WORKSHEET_PROBLEMS);
    QCOMPARE(Items(problems), (QStringList{"6", "8", "12"}));
    QCOMPARE(problems->currentText(), QStringLiteral("6"));
    const QComboBox* pages = Control<QComboBox>(box, IDC_WORKSHEET_PAGES);
    QCOMPARE(Items(pages), Numbers(1, 10));
    QCOMPARE(pages->currentText(), QStringLiteral("1"));
    QCOMPARE(Control<QCheckBox>(box, IDC_WORKSHEET_ANSWERS)->text(),
             QStringLiteral("こたえのページも"));
    QVERIFY(Control<QCheckBox>(box, IDC_WORKSHEET_ANSWERS)->isChecked());
    QVERIFY(Control<QCheckBox>(box, IDC_WORKSHEET_NAME_LINE)->isChecked());
    const QString number = Control<QLineEdit>(box, IDC_WORKSHEET_NUMBER)->text();
    // The last condition turns the text into a number and back, which rules out signs, spaces and
    // leading zeros: "007" would come back as "7". An unreadable text would come back as "0".
    QVERIFY2(
        !number.isEmpty() && number.toUInt() < 100000 && number == QString::number(number.toUInt()),
        qPrintable(number));
    QCOMPARE(Control<QPushButton>(box, IDC_WORKSHEET_SAVE_PDF)->text(),
             QStringLiteral("PDFにほぞん…"));
    QCOMPARE(Control<QPushButton>(box, IDC_WORKSHEET_PRINT)->text(), QStringLiteral("いんさつ…"));
}

void WorksheetBoxTest::offersEachChildsReviewAfterTheLevels_data() {
    QTest::addColumn<QString>("child");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("nameShown");
    QTest::newRow("a child's own mistakes") << "はると" << false << "はると";
    // The unnamed child has its placeholder in the list and in the file name, but the printed name
    // line stays blank.
    QTest::newRow("the unnamed child, a child like the others")
        << "(なまえなし)" << false << QString();
    QTest::newRow("the review running, though the child made no mistakes")
        << "そら" << true << "そら";
}

// The level list offers, after the levels, the review of each child that has mistakes or a
// review running, in the class's order; choosing one prints that review, the record unchanged,
// and the next box opens at the child's level again.
void WorksheetBoxTest::offersEachChildsReviewAfterTheLevels() {
    QFETCH(QString, child);
    QFETCH(bool, running);
    QFETCH(QString, nameShown);
    RecordFixture fixture;
    MakeReviewRecord(*fixture.record);
    const auto reviewsBefore = AllReviews(*fixture.record);
    const std::string name = child.toStdString();
    // A running review is taken from the record, and otherwise one is chosen from the child's
    // attempts. The result is dereferenced unchecked, so a row without a running review must name
    // a child with mistakes.
    const ReviewSet expected = running ? fixture.record->RunningReview(name)->set
                                       : *ChooseReview(fixture.record->Attempts(name));
    {
        // The inner block destroys this box before the next one is made, so the second box starts
        // from what the first left behind.
        CWorksheetDlg box(2, fixture.record.get());
        QVERIFY(box.Create());
        QComboBox* levels = Control<QComboBox>(box, IDC_WORKSHEET_LEVEL);
        QStringList offered = Numbers(kFirstPracticeLevel, kLastPracticeLevel);
        for (const std::string& known : fixture.record->Children()) {
            // ゆい is the one child with neither a mistake nor a running review, so no entry is
            // expected for her.
            if (known != "ゆい") {
                offered << QStringLiteral("ふくしゅう: ") + QString::fromStdString(known);
            }
        }
        QCOMPARE(Items(levels), offered);
        QCOMPARE(levels->currentText(), QStringLiteral("2"));
        // The position in the expected list can serve as the index in the box, because the two
        // lists have just been compared as equal.
        levels->setCurrentIndex(
            static_cast<int>(offered.indexOf(QStringLiteral("ふくしゅう: ") + child)));
        const std::optional<WorksheetRequest> request = box.ReadRequest();
        QVERIFY(request && request->review);
        QCOMPARE(QString::fromStdString(request->review->child), child);
        QVERIFY(request->review->set == expected);

        TypeNumber(box, QStringLiteral("41"));
        const QString path =
            m_dir.filePath(QStringLiteral("review-%1.pdf").arg(QTest::currentDataTag()));
        const FileChoice choice =
            ClickAndChooseFile(Control<QPushButton>(box, IDC_WORKSHEET_SAVE_PDF), path);
        QVERIFY(choice.shown);
        QCOMPARE(choice.offeredName,
                 QStringLiteral("とけいふくしゅう-") + child + QStringLiteral("-41.pdf"));
        // For the unnamed child nameShown is empty and this check finds the label alone. The one
        // after it makes sure that the placeholder is not printed.
        const QString first = Squeezed(PdfPageText(path, 1));
        QVERIFY2(first.contains(QStringLiteral("とけいのふくしゅう")), qPrintable(first));
        QVERIFY2(first.contains(QStringLiteral("なまえ") + nameShown), qPrintable(first));
        QVERIFY(!first.contains(QStringLiteral("なまえなし")));
        QVERIFY(!first.contains(QStringLiteral("レベル")));
        box.GetSafeHwnd()->close();
    }
    // Level 3 differs both from the first box's level and from the review chosen in it, so a
    // choice carried over would show.
    CWorksheetDlg next(3, fixture.record.get());
    QVERIFY(next.Create());
    QCOMPARE(Control<QComboBox>(next, IDC_WORKSHEET_LEVEL)->currentText(), QStringLiteral("3"));
    QVERIFY(AllReviews(*fixture.Reopen()) == reviewsBefore);
}

void WorksheetBoxTest::savesTheSheetItsWidgetsAskFor_data() {
    QTest::addColumn<int>("levelIndex");
    QTest::addColumn<int>("problemsIndex");
    QTest::addColumn<int>("pagesIndex");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("nameLine");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("pdfPages");
    // The first three values are list positions counted from 0: 2, 1 and 1 mean level 3, 8
    // problems and 2 pages. Answer pages double the count, so the PDF has 4.
    QTest::newRow("level 3, 8 problems, 2 pages with answers, number 41")
        << 2 << 1 << 1 << true << true << "41"
        << "41" << 4;
    QTest::newRow("level 1, 12 problems, 1 page without answers or name")
        << 0 << 2 << 0 << false << false << "0"
        << "0" << 1;
    // 4294967295 is the largest value 32 bits hold. Three pages with their answers make 6.
    QTest::newRow("the last level, 6 problems, 3 pages, the largest number")
        << kLastPracticeLevel - 1 << 0 << 2 << true << false << "4294967295"
        << "4294967295" << 6;
    // The ideographic space in front and the plain one behind are dropped, and the full-width
    // digits become ordinary ones, so the file name and the sheet say 41.
    QTest::newRow("number 41 typed full-width with a space, as a Japanese input method does")
        << 2 << 1 << 0 << false << true << "\u3000４１ "
        << "41" << 1;
}

void WorksheetBoxTest::savesTheSheetItsWidgetsAskFor() {
    QFETCH(int, levelIndex);
    QFETCH(int, problemsIndex);
    QFETCH(int, pagesIndex);
    QFETCH(bool, answers);
    QFETCH(bool, nameLine);
    QFETCH(QString, typed);
    QFETCH(QString, number);
    QFETCH(int, pdfPages);
    CWorksheetDlg box(1);
    QVERIFY(box.Create());
    Control<QComboBox>(box, IDC_WORKSHEET_LEVEL)->setCurrentIndex(levelIndex);
    Control<QComboBox>(box, IDC_WORKSHEET_PROBLEMS)->setCurrentIndex(problemsIndex);
    Control<QComboBox>(box, IDC_WORKSHEET_PAGES)->setCurrentIndex(pagesIndex);
    for (const auto& [id, checked] : {std::pair{IDC_WORKSHEET_ANSWERS, answers},
                                      std::pair{IDC_WORKSHEET_NAME_LINE, nameLine}}) {
        QCheckBox* check = Control<QCheckBox>(box, id);
        if (check->isChecked() != checked) {
            // The click goes near the left edge, where the tick is drawn. The middle of a wide
            // check box can lie beyond its label, where a click does nothing.
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
        }
        QCOMPARE(check->isChecked(), checked);
    }
    TypeNumber(box, typed);

    // The row's name is part of the file name, so a row cannot pass by reading the PDF of another.
    const QString path = m_dir.filePath(QStringLiteral("box-%1.pdf").arg(QTest::currentDataTag()));
    const FileChoice choice =
        ClickAndChooseFile(Control<QPushButton>(box, IDC_WORKSHEET_SAVE_PDF), path);
    QVERIFY(choice.shown);
    const int level = kFirstPracticeLevel + levelIndex;
    QCOMPARE(choice.offeredName, QStringLiteral("とけいプリント-%1-%2.pdf").arg(level).arg(number));
    // Canonical paths are compared because a temporary folder may be reached through a symbolic
    // link, which would make equal folders look different.
    QCOMPARE(
        QDir(choice.offeredFolder).canonicalPath(),
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).canonicalPath());
    QCOMPARE(PdfPageCount(path), pdfPages);
    const QString first = Squeezed(PdfPageText(path, 1));
    QVERIFY(first.contains(QStringLiteral("とけいのれんしゅうレベル%1").arg(level)));
    QVERIFY(first.contains(QStringLiteral("ばんごう") + number));
    QCOMPARE(first.contains(QStringLiteral("なまえ")), nameLine);
    const int problems = QStringList{"6", "8", "12"}[problemsIndex].toInt();
    // The problems are numbered in brackets: with 8 asked for, the first page must have (8) and
    // must not have (9).
    QVERIFY(first.contains(QStringLiteral("(%1)").arg(problems)));
    QVERIFY(!first.contains(QStringLiteral("(%1)").arg(problems + 1)));
    QVERIFY(box.GetSafeHwnd()->isVisible());
}

void WorksheetBoxTest::refusesANumberItCannotPrintAgain_data() {
    QTest::addColumn<QString>("number");
    QTest::newRow("empty") << "";
    QTest::newRow("letters after digits") << "12a";
    QTest::newRow("negative") << "-1";
    // 4294967296 is one more than 32 bits can hold.
    QTest::newRow("past 32 bits") << "4294967296";
    // Spaces around a number are accepted, but one between its digits is not: this must not be
    // read as 41.
    QTest::newRow("a space between full-width digits") << "４ １";
}

void WorksheetBoxTest::refusesANumberItCannotPrintAgain() {
    QFETCH(QString, number);
    CWorksheetDlg box(2);
    QVERIFY(box.Create());
    TypeNumber(box, number);
    MessageBoxRecorder boxes;
    // Both buttons must check the number before opening anything. The empty path would cancel a
    // file dialog if one did appear.
    for (const int id : {IDC_WORKSHEET_SAVE_PDF, IDC_WORKSHEET_PRINT}) {
        const FileChoice choice = ClickAndChooseFile(Control<QPushButton>(box, id), QString());
        QVERIFY(!choice.shown);
    }
    QCOMPARE(boxes.Texts(), (QStringList{kBadNumberText, kBadNumberText}));
    QCOMPARE(boxes.Boxes().front().icon, QMessageBox::Warning);
    // The refused text stays in the field as it was typed, so the adult can correct it.
    QCOMPARE(Control<QLineEdit>(box, IDC_WORKSHEET_NUMBER)->text(), number);
}

void WorksheetBoxTest::fileThatCannotBeWrittenIsToldAndTheBoxStays_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that does not exist")
        << "no such folder/sheet.pdf" << false << "保存先のフォルダーが見つかりません。";
    QTest::newRow("a disk that fills while the sheet is written")
        << "full/sheet.pdf" << true << "空き容量が足りません。";
}

// The adult is told the file, why, and that the sheet saved before under its name is still
// there; the box stays open for another place.
void WorksheetBoxTest::fileThatCannotBeWrittenIsToldAndTheBoxStays() {
    QFETCH(QString, name);
    QFETCH(bool, fullDisk);
    QFETCH(QString, reason);
    CWorksheetDlg box(1);
    QVERIFY(box.Create());
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile old(path);
    if (fullDisk) {
        // Creates only the folder named in the path, here "full". In the other row the folder
        // stays missing, which is what makes the save fail.
        QVERIFY(QDir(dir.path()).mkdir(QFileInfo(path).dir().dirName()));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("last week's sheet");
        old.close();
    }
    // Taken before the save, so that a partly written or temporary file left beside the sheet
    // would show in the comparison afterwards. For the missing folder both lists are empty.
    const QStringList before = QDir(QFileInfo(path).path()).entryList(QDir::Files);
    MessageBoxRecorder boxes;
    std::optional<FileSizeLimit> limit;
    if (fullDisk) {
        // The limit makes a write fail partway, as a full disk would. It is set after the old
        // sheet has been written and lifted right after the click, so it covers little but the
        // save.
        limit.emplace(2000);
    }
    const FileChoice choice =
        ClickAndChooseFile(Control<QPushButton>(box, IDC_WORKSHEET_SAVE_PDF), path);
    limit.reset();
    QVERIFY(choice.shown);
    QCOMPARE(boxes.Texts().size(), 1);
    const QString said = boxes.Texts().front();
    QVERIFY2(said.startsWith(QStringLiteral("PDFファイルを保存できませんでした。")),
             qPrintable(said));
    QVERIFY2(said.contains(path), qPrintable(said));
    QVERIFY2(said.contains(reason), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("元のまま残っています")), qPrintable(said));
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), before);
    if (fullDisk) {
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The old content has to survive, so the save may not empty the existing file before the
        // new one is complete.
        QCOMPARE(old.readAll(), QByteArray("last week's sheet"));
    } else {
        // A failed save must not create the missing folder either.
        QVERIFY(!QFileInfo::exists(QFileInfo(path).path()));
    }
    QVERIFY(box.GetSafeHwnd()->isVisible());
}

void WorksheetBoxTest::windowMenuOpensTheBoxAfterTheRuler() {
    auto lesson = CreateLessonDialog();
    QString caption;
    QString level;
    // The box opens inside the menu's handling; it is answered once it shows.
    QTimer poll;
    // The call that chooses the menu item does not return until the box is closed, so the box has
    // to be examined and closed from this timer.
    QObject::connect(&poll, &QTimer::timeout, lesson->GetSafeHwnd(), [&] {
        QWidget* box = QApplication::activeModalWidget();
        // The lesson's own window can be the active modal widget, so it is ruled out by comparison
        // before anything is read.
        if (!box || box == lesson->GetSafeHwnd() || !box->isVisible()) {
            return;
        }
        // Stopped before the click, so the box is read and closed once.
        poll.stop();
        caption = box->windowTitle();
        for (auto* list : box->findChildren<QComboBox*>()) {
            // The test has the box only as a plain widget, without its control ids, so the level
            // list is found by the name a screen reader would hear.
            if (list->accessibleName() == QStringLiteral("レベル")) {
                level = list->currentText();
            }
        }
        for (auto* button : box->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("閉じる")) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    });
    poll.start(20);
    const QStringList offered =
        ChooseFromWindowMenu(*lesson->GetSafeHwnd(), QStringLiteral("プリント…"));
    QCOMPARE(caption, QStringLiteral("プリント"));
    // This lesson was not given a practice record here, and the box opens at the first level.
    QCOMPARE(level, QString::number(kFirstPracticeLevel));
    const qsizetype at = offered.indexOf(QStringLiteral("プリント…"));
    QVERIFY2(at > offered.indexOf(QStringLiteral("時間のものさし")),
             qPrintable(offered.join(u'|')));
    // A separator has an empty text, so looking for an empty string gives the place of the first
    // separator in the menu.
    QVERIFY(at < offered.indexOf(QString()));  // before the separator and the About box
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void WorksheetBoxTest::settingsAreKeptForTheNextBox_data() {
    // Holds the id of the button used before the box goes away. Saving leaves the box open, so
    // that row closes the window itself.
    QTest::addColumn<int>("leftWith");
    QTest::newRow("closed") << IDCANCEL;
    QTest::newRow("a PDF saved, then closed from the window's frame") << IDC_WORKSHEET_SAVE_PDF;
}

// The next box opens as the last was left, but for the level, which is the child's, and the
// number, which is a new sheet's.
void WorksheetBoxTest::settingsAreKeptForTheNextBox() {
    QFETCH(int, leftWith);
    QString number;
    {
        CWorksheetDlg box(2);
        QVERIFY(box.Create());
        number = Control<QLineEdit>(box, IDC_WORKSHEET_NUMBER)->text();
        // The positions count from 0: 4 is level 5, 2 is 12 problems and 4 is 5 pages. Each
        // differs from what a new box shows, so a setting that was not kept would be noticed.
        Control<QComboBox>(box, IDC_WORKSHEET_LEVEL)->setCurrentIndex(4);
        Control<QComboBox>(box, IDC_WORKSHEET_PROBLEMS)->setCurrentIndex(2);
        Control<QComboBox>(box, IDC_WORKSHEET_PAGES)->setCurrentIndex(4);
        for (const int id : {IDC_WORKSHEET_ANSWERS, IDC_WORKSHEET_NAME_LINE}) {
            QCheckBox* check = Control<QCheckBox>(box, id);
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
            QVERIFY(!check->isChecked());
        }
        if (leftWith == IDCANCEL) {
            QTest::mouseClick(Control<QPushButton>(box, IDCANCEL), Qt::LeftButton);
        } else {
            const FileChoice choice = ClickAndChooseFile(
                Control<QPushButton>(box, leftWith), m_dir.filePath(QStringLiteral("kept.pdf")));
            QVERIFY(choice.shown);
            box.GetSafeHwnd()->close();
        }
    }
    // Level 3 is neither the level the first box was made with nor the 5 chosen in it, so the list
    // must follow the constructor's argument.
    CWorksheetDlg next(3);
    QVERIFY(next.Create());
    QCOMPARE(Control<QComboBox>(next, IDC_WORKSHEET_LEVEL)->currentText(), QStringLiteral("3"));
    QCOMPARE(Control<QComboBox>(next, IDC_WORKSHEET_PROBLEMS)->currentText(), QStringLiteral("12"));
    QCOMPARE(Control<QComboBox>(next, IDC_WORKSHEET_PAGES)->currentText(), QStringLiteral("5"));
    QVERIFY(!Control<QCheckBox>(next, IDC_WORKSHEET_ANSWERS)->isChecked());
    QVERIFY(!Control<QCheckBox>(next, IDC_WORKSHEET_NAME_LINE)->isChecked());
}

void WorksheetBoxTest::controlsAreNamedByTheirLabels_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("label");
    QTest::newRow("the level") << IDC_WORKSHEET_LEVEL << "レベル";
    QTest::newRow("the problems on a page") << IDC_WORKSHEET_PROBLEMS << "1ページの問題の数";
    QTest::newRow("the pages") << IDC_WORKSHEET_PAGES << "ページ数";
    QTest::newRow("the sheet's number") << IDC_WORKSHEET_NUMBER << "プリントの番号";
}

// A screen reader hears each control by the label beside it, not by the value it holds: a
// list through its label, where the toolkit names a list by its value.
void WorksheetBoxTest::controlsAreNamedByTheirLabels() {
    QFETCH(int, id);
    QFETCH(QString, label);
    CWorksheetDlg box(1);
    QVERIFY(box.Create());
    QWidget* control = box.GetDlgItem(id);
    QCOMPARE(control->accessibleName(), label);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    // The number field carries the label as its own accessible name, so the check ends here. The
    // lists go on to the label relation below.
    if (!qobject_cast<QComboBox*>(control)) {
        QCOMPARE(accessible->text(QAccessible::Name), label);
        return;
    }
    // Each relation pairs an accessible object with its kind, and the object in it is the label.
    // Exactly one is expected, so that the list is not announced under two names.
    const auto labels = accessible->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->text(QAccessible::Name), label);
}

// As the test class is declared in this .cpp file, its moc output is included after it.
QTEST_MAIN(WorksheetBoxTest)
#include "tst_worksheet_box.moc"
