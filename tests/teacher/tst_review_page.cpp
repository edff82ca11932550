/*
 * Drives the teacher's record page through its real widgets and checks both the text it shows and
 * the reviews stored in the record. A test fills a RecordFixture, opens the page on that record,
 * queues answers for the modal boxes, then presses the review button and compares the results. The
 * button press blocks while boxes are open, so the ModalDriver and MessageBoxRecorder have to be
 * in place before it. The page and the test share one gate seed, which lets the test work out the
 * expected answer for itself.
 */
#include "core/GrownUpQuestion.h"
#include "core/ReviewSet.h"
#include "res/resource.h"
#include "support/MessageBoxRecorder.h"
#include "support/ModalDriver.h"
#include "support/RecordFixture.h"
#include "teacher/RecordDlg.h"

#include <QDate>
#include <QMessageBox>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <ctime>
#include <memory>
#include <string>

namespace {

// Given both to the page and to AnswerGate, so that the two draw the same first question.
constexpr std::uint32_t kGateSeed = 7;
constexpr auto kRight = PracticeVerdict::Right;
constexpr auto kCarry = PracticeVerdict::CarryHint;

// はると: the end missed twice with its carry, once with its minutes, the start once; ゆい:
// everything right.
void FillClass(PracticeRecord& record) {
    record.AddChild("はると");
    record.AddChild("ゆい");
    record.Record(Attempt("はると", kMorningMs, PracticeVerdict::CarryHint));
    record.Record(Attempt("はると", kMorningMs + 60'000, PracticeVerdict::MinutesHint));
    record.Record(Attempt("はると", kMorningMs + 120'000, PracticeVerdict::CarryHint));
    record.Record(Attempt("はると", kMorningMs + 180'000, PracticeVerdict::BorrowHint,
                          PracticeSkill::FindStart));
    record.Record(Attempt("ゆい", kMorningMs, PracticeVerdict::Right));
}

// The summary expected from FillClass, shared by the question box and the mistakes box. Its counts
// follow the recorded attempts: two carry misses, then one minutes miss, then one borrow miss
// under the other skill.
const QString kHarutosReview = QStringLiteral(
    "終わりの時刻を求める レベル 3（60分でくり上げわすれ 2回, 分のまちがい（時は正しい） 1回）, "
    "始まりの時刻を求める レベル 3（1時間を60分にするくり下がりのまちがい 1回）");

// The page is given a reference to the record, so tests declare the fixture first and the page
// after it; the page is then destroyed before the record.
std::unique_ptr<CRecordDlg> OpenPage(PracticeRecord& record) {
    auto page = std::make_unique<CRecordDlg>(record, kGateSeed);
    page->Create();
    return page;
}

void SelectChild(const CDialogEx& page, const QString& child) {
    auto* list = qobject_cast<QTreeWidget*>(page.GetDlgItem(IDC_RECORD_CHILDREN));
    const QList<QTreeWidgetItem*> found = list->findItems(child, Qt::MatchExactly);
    // Ends the helper before front() is called on an empty list.
    QVERIFY(!found.isEmpty());
    // Item views take mouse events on their viewport, and visualItemRect uses viewport
    // coordinates, so the click lands on the row as a user's would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.front()).center());
}

// click() runs the whole handler, modal boxes included, before it returns, so callers can check
// the outcome on the next line.
void PressReview(const CDialogEx& page) {
    qobject_cast<QPushButton*>(page.GetDlgItem(IDC_RECORD_REVIEW))->click();
}

QString MistakesBox(const CDialogEx& page) {
    return qobject_cast<QPlainTextEdit*>(page.GetDlgItem(IDC_RECORD_MISTAKES))->toPlainText();
}

// Works out the answer from a fresh generator, so it fits only the first question a newly opened
// page draws. A second gate on the same page would need the generator's next question.
ModalDriver::Action AnswerGate() {
    GrownUpQuestions questions(kGateSeed);
    return ModalDriver::TypeAndPress(IDC_GATE_ANSWER, QString::number(questions.Next().Answer()),
                                     IDOK);
}

// Answers every question box with `yes`.
void AnswerQuestions(MessageBoxRecorder& recorder, bool yes) {
    recorder.SetBeforeClose([yes](QMessageBox& box) {
        // button() returns null for a box without the wanted button, such as a plain notice, and
        // such a box is left to the recorder.
        if (QAbstractButton* button = box.button(yes ? QMessageBox::Yes : QMessageBox::No)) {
            button->click();
        }
    });
}

}  // namespace

// The teacher makes a review on the page, behind the grown-up's gate, after a question that
// says what it holds, and finds its result beside the child's mistakes.
class ReviewPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // POSIX writes the offset with its sign reversed, so JST-9 means nine hours ahead of UTC.
    // tzset makes the C library read the new value, and QTest runs this slot before the tests.
    void initTestCase() {
        // Days are the classroom's: Japan's, whatever the machine running the test says.
        qputenv("TZ", "JST-9");
        tzset();
    }

    void aChildsReviewIsMadeAfterTheQuestion_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes starts it") << true;
        QTest::newRow("no leaves the record") << false;
    }

    void aChildsReviewIsMadeAfterTheQuestion() {
        QFETCH(bool, yes);
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        SelectChild(*page, QStringLiteral("はると"));
        MessageBoxRecorder recorder;
        AnswerQuestions(recorder, yes);
        ModalDriver gate;
        gate.Then(AnswerGate());
        PressReview(*page);

        QCOMPARE(gate.Answered(), 1);
        QCOMPARE(recorder.Texts(),
                 QStringList{QStringLiteral("はると: ") + kHarutosReview +
                             QStringLiteral(", 8問\n\n次の練習で、この8問を先に出します。"
                                            "作ってよろしいですか？")});
        // Looks through a reopened record rather than the one the page writes to, so the review
        // must have been stored and not just held in memory.
        const auto running = fixture.Reopen()->RunningReview("はると");
        // One check serves both rows; the "no" row returns below before running is dereferenced.
        QCOMPARE(running.has_value(), yes);
        if (!yes) {
            QVERIFY(!MistakesBox(*page).contains(QStringLiteral("ふくしゅう")));
            return;
        }
        // Starting a review adds no attempts, so choosing again from the same ones must give an
        // equal set.
        QCOMPARE(running->set, ChooseReview(fixture.record->Attempts("はると")).value());
        QVERIFY(!fixture.record->RunningReview("ゆい"));
        // M/d has no leading zeros: 3 July reads 7/3.
        const QString today = QDate::currentDate().toString(QStringLiteral("M/d"));
        QCOMPARE(MistakesBox(*page).section(u'\n', 0, 0),
                 QStringLiteral("ふくしゅう（%1）: 練習中 0/8問（0問正解） — もとにした間違い: ")
                         .arg(today) +
                     kHarutosReview);
    }

    // Nothing to review asks no grown-up's question and changes nothing.
    void aChildWithoutMistakesHasNoReview() {
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        SelectChild(*page, QStringLiteral("ゆい"));
        MessageBoxRecorder recorder;
        // No action is queued, because no gate should open; the count of 0 confirms it.
        ModalDriver gate;
        PressReview(*page);
        QCOMPARE(gate.Answered(), 0);
        QCOMPARE(recorder.Texts(),
                 QStringList{QStringLiteral(
                     "「ゆい」の最近の答えに間違いがないため、ふくしゅうは作れません。")});
        QVERIFY(fixture.record->Reviews("ゆい").empty());
    }

    void aCancelledGateMakesNoReview() {
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        SelectChild(*page, QStringLiteral("はると"));
        MessageBoxRecorder recorder;
        ModalDriver gate;
        gate.Then(ModalDriver::Press(IDCANCEL));
        PressReview(*page);
        QCOMPARE(gate.Answered(), 1);
        // The gate comes before the question, so cancelling it must leave no message box at all.
        QVERIFY(recorder.Texts().isEmpty());
        QVERIFY(!fixture.record->RunningReview("はると"));
    }

    // With no child selected the class's mistakes make one review, given to every child.
    void theClassReviewGoesToEveryChild() {
        RecordFixture fixture;
        FillClass(*fixture.record);
        auto page = OpenPage(*fixture.record);
        MessageBoxRecorder recorder;
        AnswerQuestions(recorder, true);
        ModalDriver gate;
        gate.Then(AnswerGate());
        PressReview(*page);

        // The extra parentheses keep the comma between the two list elements from splitting the
        // macro's arguments. The summary equals はると's own because ゆい has only a right answer to
        // add. The second text is the notice that follows a yes.
        QCOMPARE(recorder.Texts(),
                 (QStringList{QStringLiteral("クラス全員（2人）: ") + kHarutosReview +
                                  QStringLiteral(", 8問\n\nクラス全体の間違いから、全員に同じ"
                                                 "ふくしゅうを作ります。一人ずつの記録になります。"
                                                 "作ってよろしいですか？"),
                              QStringLiteral("2人にふくしゅうを作りました。")}));
        for (const char* child : {"はると", "ゆい"}) {
            const auto running = fixture.record->RunningReview(child);
            // Passes the child's name as the failure message, since the loop runs the same check
            // for both.
            QVERIFY2(running, child);
            QVERIFY(running->fromClass);
        }
        // ゆい has no mistakes of her own, so her box shows the class review line and still ends by
        // saying there are none.
        SelectChild(*page, QStringLiteral("ゆい"));
        QVERIFY(MistakesBox(*page).startsWith(QStringLiteral("ふくしゅう（")));
        QVERIFY(MistakesBox(*page).contains(QStringLiteral("、クラス全体から）: 練習中 0/8問")));
        QVERIFY(MistakesBox(*page).endsWith(QStringLiteral("間違いはありません。")));
    }

    // The latest first: a finished review's result, and one cut short by the next.
    void reviewResultsStandBesideTheMistakes() {
        RecordFixture fixture;
        FillClass(*fixture.record);
        const ReviewSet review = ChooseReview(fixture.record->Attempts("はると")).value();
        const auto first = fixture.record->StartReview("はると", review);
        // One right answer, then the next review starts, which leaves this one at 1/8 with 1
        // right.
        fixture.record->RecordReviewAnswer(Attempt("はると", kMorningMs + kDayMs, kRight),
                                           first->id);
        const auto second = fixture.record->StartReview("はると", review);
        // Answers 0 to 5 are right and 6 and 7 are carry misses, giving 6 right out of 8 and
        // finishing the review. The i + 1 gives each answer its own time, later than the first
        // review's answer.
        for (int i = 0; i < kReviewSize; ++i) {
            fixture.record->RecordReviewAnswer(
                Attempt("はると", kMorningMs + kDayMs + i + 1, i < 6 ? kRight : kCarry),
                second->id);
        }
        auto page = OpenPage(*fixture.record);
        SelectChild(*page, QStringLiteral("はると"));
        const QStringList lines = MistakesBox(*page).split(u'\n');
        // Guards the indexes 0 to 2 used below: the newer review, the older one, then the first
        // line of mistakes.
        QVERIFY(lines.size() > 3);
        // The summary still counts two carry misses, although the review's answers added two more,
        // because it describes the mistakes the review was made from.
        QVERIFY2(lines[0].contains(QStringLiteral("）: 8問中 6問正解 — もとにした間違い: ") +
                                   kHarutosReview),
                 qPrintable(lines[0]));
        QVERIFY2(
            lines[1].contains(QStringLiteral("）: 途中で次のふくしゅうに交代 1/8問（1問正解）")),
            qPrintable(lines[1]));
        QVERIFY(lines[2].startsWith(QStringLiteral("終わりの時刻を求める: ")));
    }
};

// Supplies a main with a QApplication, which the widgets need. The moc output is included here
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(ReviewPageTest)
#include "tst_review_page.moc"
