/*
 * Drives the lesson window on a live X server with pointer and key events sent through XTEST, then
 * checks what the window, its dialogs and the practice record hold. Input that opens a menu or
 * modal dialog goes through InputScript, a queue of condition and action pairs polled by a timer,
 * while buttons on the lesson itself are clicked directly. Helpers find the open menu or dialog by
 * its text or a control id and turn its parts into screen positions. Values read inside a script
 * go to the test's locals and are compared after Run returns.
 */
#include "LessonTestSupport.h"
#include "core/PracticeJudge.h"
#include "core/ReviewSet.h"
#include "platform/DialogWindow.h"
#include "support/MessageBoxRecorder.h"
#include "support/RecordFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QObject>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// Last: the X headers define names (None, Bool) that the toolkit's headers use.
#include "support/XTestInput.h"

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Where the test saves the whole screen with the teacher's page open, when it is set.
constexpr const char* kScreenshotVariable = "PLUMORA_RECORD_SCREENSHOT";
// The folder the review's test saves its screens in (question.png, page.png, score.png), when
// it is set.
constexpr const char* kReviewScreenshotsVariable = "PLUMORA_REVIEW_SCREENSHOTS";
// The limit covers a whole script, from the start of Run to its empty queue, so the steps share
// these 30 seconds between them.
constexpr int kScriptTimeoutMs = 30000;

// A right click at `global`, as a child opens the window menu.
void RightClickAt(QPoint global) {
    // The pointer must be moved before the press, since a button event carries no position of its
    // own. The -1 means the screen the pointer is already on, and button 3 is the right one.
    Display* display = xtest::XDisplay();
    XTestFakeMotionEvent(display, -1, global.x(), global.y(), CurrentTime);
    XTestFakeButtonEvent(display, 3, True, CurrentTime);
    XTestFakeButtonEvent(display, 3, False, CurrentTime);
    // Xlib buffers requests, and nothing here waits for a reply that would send them, so without
    // the flush the click could stay in this process.
    XFlush(display);
}

// Steps of real input, each waiting for what the screen must show first. They run from a
// timer, so they go on inside the menus' and the dialogs' own loops, as a person's clicks do.
class InputScript {
public:
    using Ready = std::function<bool()>;
    using Act = std::function<void()>;

    // Steps run in the order they are added. The condition is asked again on later ticks until it
    // holds, so it must only look at the screen; the act is called once.
    void Then(Ready ready, Act act) { m_steps.push_back({std::move(ready), std::move(act)}); }

    // Runs every step; false when one waited longer than the timeout.
    bool Run() {
        QTimer timer;
        // The timer is also the connection's context, and it is local to Run, so no step can be
        // started after Run has returned, even when the script timed out.
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            // One tick runs at most one step, so the next condition is not asked until a later
            // tick, when the events of this act have had a chance to be handled.
            if (!m_steps.empty() && m_steps.front().ready()) {
                // The step is moved into a local because pop_front destroys the queue's own
                // element, and the act has to outlive that.
                Step step = std::move(m_steps.front());
                m_steps.pop_front();
                step.act();
            }
        });
        timer.start(20);
        // An empty queue means that the last act was called, not that the program has handled its
        // click. That is why the tests follow Run with QTRY checks.
        return QTest::qWaitFor([this] { return m_steps.empty(); }, kScriptTimeoutMs);
    }

private:
    struct Step {
        Ready ready;
        Act act;
    };
    std::deque<Step> m_steps;
};

// Null when no popup is open or when the popup is not a menu, so a step can poll it before the
// right click has taken effect.
QMenu* OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The whole text must match, with the "…" of an item that has one. Null when no item does, which a
// waiting step reads as not ready yet.
QAction* MenuItem(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// The program's own modal dialog on screen now, when it has control `id`.
DialogWindow* ModalWith(int id) {
    // Only the topmost modal widget is looked at. While a question box or the gate covers the
    // teacher's page, asking for one of the page's controls gives null, and that is how the
    // scripts tell the layers apart.
    auto* window = dynamic_cast<DialogWindow*>(QApplication::activeModalWidget());
    return window && window->isVisible() && window->Control(id) ? window : nullptr;
}

// XTEST knows screen positions and nothing of widgets, so the centre is mapped from the widget's
// own coordinates to global ones.
QPoint CentreOf(const QWidget* widget) {
    return widget->mapToGlobal(widget->rect().center());
}

// Opens the lesson's window menu over the clocks and picks `item` in it.
void ChooseFromMenu(InputScript& script, QWidget& lesson, const QString& item) {
    // The first step has nothing to wait for, so the caller must have seen the window exposed
    // already. The lesson is captured by reference and must live until the script has run.
    script.Then([] { return true; },
                [&lesson] { RightClickAt(lesson.mapToGlobal(QPoint(230, 300))); });
    script.Then(
        [item] { return OpenMenu() && MenuItem(*OpenMenu(), item); },
        [item] {
            // A menu item is not a widget, so its place comes from the menu's geometry for the
            // action. Neither lookup can give null here, because the condition has just found both
            // in the same tick.
            QMenu* menu = OpenMenu();
            xtest::ClickAt(menu->mapToGlobal(menu->actionGeometry(MenuItem(*menu, item)).center()));
        });
}

// Picks `name` in the name box, opened from the window menu, and presses OK.
bool ChooseChild(QWidget& lesson, const QString& name) {
    InputScript naming;
    ChooseFromMenu(naming, lesson, QStringLiteral("なまえ…"));
    naming.Then(
        [] { return ModalWith(IDC_CHILDNAME_LIST) != nullptr; },
        [name] {
            auto* list = qobject_cast<QListWidget*>(
                ModalWith(IDC_CHILDNAME_LIST)->Control(IDC_CHILDNAME_LIST));
            // front() needs a match, so the child must be known to the record before the box
            // opens. The row's rectangle is in the viewport's coordinates, and mapping it through
            // the list instead would ignore the list's frame.
            QListWidgetItem* row = list->findItems(name, Qt::MatchExactly).front();
            xtest::ClickAt(list->viewport()->mapToGlobal(list->visualItemRect(row).center()));
        });
    // The click on the row travels through the X server and arrives later. Waiting until the row
    // is the current one keeps OK from accepting whatever was current before.
    naming.Then(
        [name] {
            DialogWindow* box = ModalWith(IDC_CHILDNAME_LIST);
            auto* list =
                box ? qobject_cast<QListWidget*>(box->Control(IDC_CHILDNAME_LIST)) : nullptr;
            return list && list->currentItem() && list->currentItem()->text() == name;
        },
        [] { xtest::ClickAt(CentreOf(ModalWith(IDC_CHILDNAME_LIST)->Control(IDOK))); });
    return naming.Run();
}

// Without the folder variable this returns at once, with no wait. The result of the import command
// is ignored, so a machine without that tool still passes the test.
void SaveScreen(const char* name) {
    const QByteArray folder = qgetenv(kReviewScreenshotsVariable);
    if (folder.isEmpty()) {
        return;
    }
    // The picture is taken by another process from the X server's root window, so the box must
    // have been painted there first. qWait keeps handling events meanwhile, which a plain sleep
    // would not.
    QTest::qWait(500);
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       QDir(QString::fromLocal8Bit(folder)).filePath(QLatin1String(name))});
}

// The question box on screen now, with its Yes button.
QMessageBox* QuestionBox() {
    // The Yes button tells a question from a message box that has only an OK to press.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() && box->button(QMessageBox::Yes) ? box : nullptr;
}

// Types the answer to the grown-up's question on screen, "23 × 17 = ?", on the real keys.
void AnswerGateByKeys() {
    DialogWindow* gate = ModalWith(IDC_GATE_ANSWER);
    // "23 × 17 = ?" splits at " × " into "23" and "17 = ?". The second part is cut at its first
    // space, leaving "17", and the answer to type is 391.
    const QStringList factors = qobject_cast<QLabel*>(gate->Control(IDC_GATE_QUESTION))
                                    ->text()
                                    .split(QStringLiteral(" × "));
    const int answer = factors[0].toInt() * factors[1].section(u' ', 0, 0).toInt();
    // The click gives the field the keyboard focus, without which the digits could go to another
    // control.
    xtest::ClickAt(CentreOf(gate->Control(IDC_GATE_ANSWER)));
    for (const QChar digit : QString::number(answer)) {
        // The keysyms XK_0 to XK_9 are consecutive, so adding the digit's value gives its key: 391
        // is pressed as XK_3, XK_9 and XK_1.
        xtest::PressKey(XK_0 + digit.digitValue());
    }
    xtest::PressKey(XK_Return);
}

// False when the id is missing or is not a button, so the caller's QVERIFY fails on the line that
// names the control.
bool ClickControl(const LessonDialogProbe& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
    return button && xtest::Click(button);
}

// Some of a class's earlier days, so that the page has more than one child and one day.
// はると goes on at the level that finds the end, whose answers are keyed.
void FillEarlierDays(PracticeRecord& record) {
    record.AddChild("はると");
    record.SetLevel("はると", 3);
    // The day counts from the morning of day 0. The rows add up to three answers with two right
    // for ゆい, three with one right for はると, and three with two right for そうた; the tests' expected
    // numbers are built on these sums.
    const struct {
        const char* child;
        int day;
        PracticeVerdict verdict;
    } earlier[] = {
        {"ゆい", 0, PracticeVerdict::Right},       {"ゆい", 0, PracticeVerdict::CarryHint},
        {"ゆい", 1, PracticeVerdict::Right},       {"はると", 0, PracticeVerdict::CarryHint},
        {"はると", 1, PracticeVerdict::Right},     {"はると", 1, PracticeVerdict::HoursHint},
        {"そうた", 1, PracticeVerdict::Right},     {"そうた", 2, PracticeVerdict::Right},
        {"そうた", 2, PracticeVerdict::CarryHint},
    };
    std::int64_t when = kMorningMs;
    for (const auto& [child, day, verdict] : earlier) {
        // The minute added for each row keeps two answers from sharing a time. The fifth row, はると
        // on day 1, falls one day and five minutes after the first morning.
        when += 60'000;
        record.Record(Attempt(child, when + day * kDayMs, verdict));
    }
}

}  // namespace

// Each test builds its own record and window, so neither the children nor the scores of one test
// reach another.
class RecordRealWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // On another platform plugin the window would not be on the X server and the injected
        // input would never reach it. A failure here makes Qt Test skip the tests themselves.
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY2(xtest::Available(), "the X server has no XTEST extension");
    }

    // A child picks its name, practises three problems, and the teacher's page then counts
    // them with the child's earlier ones: all by real input on the real window.
    void practiseUnderANameThenReadThePage() {
        // The fixture is declared before the lesson, so it is destroyed after it: the lesson is
        // handed a plain pointer to the record.
        RecordFixture fixture;
        FillEarlierDays(*fixture.record);
        LessonDialogProbe lesson;
        lesson.AttachPracticeRecord(fixture.record.get());
        lesson.Create();
        QWidget* window = lesson.GetSafeHwnd();
        // Until the window is exposed its place on the screen is not settled, and a click worked
        // out from it could miss.
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QVERIFY(ChooseChild(*window, QStringLiteral("はると")));
        QTRY_COMPARE(FieldText(lesson, IDC_CHILD_NAME), QStringLiteral("なまえ: はると"));

        MessageBoxRecorder boxes;
        for (const bool right : {true, false, true}) {
            QVERIFY(ClickControl(lesson, IDC_PRACTICE));
            const PracticeAnswer rightAnswer = RightAnswer(lesson.m_practice.state.Problem());
            const int hour = rightAnswer.hour;
            const int rightMinute = rightAnswer.minute;
            QVERIFY(ClickControl(lesson, IDC_HOUR_0 + hour));
            // The wrong answer is one minute late and wraps at the hour: for a right minute of 59
            // it presses the key for 0, since 60 would lie past the minute keys.
            QVERIFY(ClickControl(lesson,
                                 IDC_MINUTE_0 + (right ? rightMinute : (rightMinute + 1) % 60)));
            QVERIFY(ClickControl(lesson, IDC_STEP2_DRAW_HANDS));
        }
        QCOMPARE(boxes.Texts().size(), 3);

        // Filled inside the script and compared after it. A QCOMPARE inside a step would return
        // from that step's lambda alone and leave the page open.
        QList<QStringList> childRows;
        QStringList skillRows;
        InputScript reading;
        ChooseFromMenu(reading, *window, QStringLiteral("きろく…"));
        reading.Then([] { return ModalWith(IDC_RECORD_CHILDREN) != nullptr; },
                     [&childRows] {
                         auto* list = qobject_cast<QTreeWidget*>(
                             ModalWith(IDC_RECORD_CHILDREN)->Control(IDC_RECORD_CHILDREN));
                         for (int row = 0; row < list->topLevelItemCount(); ++row) {
                             childRows << QStringList{list->topLevelItem(row)->text(0),
                                                      list->topLevelItem(row)->text(1),
                                                      list->topLevelItem(row)->text(2)};
                         }
                         // Picking a child is what fills the skills list, so the next step waits
                         // for that list to have a row.
                         QTreeWidgetItem* harutoRow =
                             list->findItems(QStringLiteral("はると"), Qt::MatchExactly).front();
                         xtest::ClickAt(list->viewport()->mapToGlobal(
                             list->visualItemRect(harutoRow).center()));
                     });
        reading.Then(
            [] {
                DialogWindow* page = ModalWith(IDC_RECORD_SKILLS);
                return page && qobject_cast<QTreeWidget*>(page->Control(IDC_RECORD_SKILLS))
                                       ->topLevelItemCount() > 0;
            },
            [&skillRows] {
                DialogWindow* page = ModalWith(IDC_RECORD_SKILLS);
                auto* skills = qobject_cast<QTreeWidget*>(page->Control(IDC_RECORD_SKILLS));
                for (int row = 0; row < skills->topLevelItemCount(); ++row) {
                    skillRows << skills->topLevelItem(row)->text(0);
                }
                if (const QByteArray path = qgetenv(kScreenshotVariable); !path.isEmpty()) {
                    // The chart animates nothing, but the page must have been drawn.
                    QTest::qWait(500);
                    QProcess::execute(QStringLiteral("import"),
                                      {QStringLiteral("-window"), QStringLiteral("root"),
                                       QString::fromLocal8Bit(path)});
                }
                xtest::ClickAt(CentreOf(page->Control(IDOK)));
            });
        QVERIFY(reading.Run());

        // はると's three earlier answers with one right and the three just given with two right make
        // 6 and 3. The others keep their earlier sums, and the rows are not in the order the
        // children were added.
        QCOMPARE(childRows, (QList<QStringList>{
                                {"そうた", "3", "2"}, {"はると", "6", "3"}, {"ゆい", "3", "2"}}));
        QCOMPARE(skillRows.front(), QStringLiteral("終わりの時刻を求める"));
        QTRY_VERIFY(!ModalWith(IDC_RECORD_CHILDREN));
    }

    // A child keys an answer, and another child takes the window before (2): the problem is
    // left for the free lesson, and nothing is recorded for either of them.
    void childChangeMidProblemRecordsNothing() {
        RecordFixture fixture;
        fixture.record->AddChild("はると");
        // Only はると is given a level. ゆい is left without one, so the score shown after the change
        // reads level 1.
        fixture.record->SetLevel("はると", 3);
        fixture.record->AddChild("ゆい");
        LessonDialogProbe lesson;
        lesson.AttachPracticeRecord(fixture.record.get());
        lesson.Create();
        QWidget* window = lesson.GetSafeHwnd();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(ChooseChild(*window, QStringLiteral("はると")));
        QTRY_COMPARE(FieldText(lesson, IDC_CHILD_NAME), QStringLiteral("なまえ: はると"));

        QVERIFY(ClickControl(lesson, IDC_PRACTICE));
        // The right answer is keyed on purpose: had the change of child judged the problem, a
        // correct attempt would appear in the record.
        const PracticeAnswer rightAnswer = RightAnswer(lesson.m_practice.state.Problem());
        const int hour = rightAnswer.hour;
        const int minute = rightAnswer.minute;
        QVERIFY(ClickControl(lesson, IDC_HOUR_0 + hour));
        QVERIFY(ClickControl(lesson, IDC_MINUTE_0 + minute));
        QVERIFY(ChooseChild(*window, QStringLiteral("ゆい")));
        QTRY_COMPARE(FieldText(lesson, IDC_CHILD_NAME), QStringLiteral("なまえ: ゆい"));

        QVERIFY(!lesson.m_practice.state.IsPosed());
        QCOMPARE(ShownTimes(lesson), QStringLiteral("start : end : elapsed :"));
        MessageBoxRecorder boxes;
        QVERIFY(ClickControl(lesson, IDC_STEP2_DRAW_HANDS));
        // The free lesson's (2), with nothing chosen to find: no verdict.
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("問題のタイプは何ですか？")});
        QCOMPARE(FieldText(lesson, IDC_PRACTICE_SCORE),
                 QStringLiteral("レベル 1\n0もんちゅう 0もんせいかい"));
        // The query names no child, so an attempt kept under either name would make the list
        // non-empty.
        QVERIFY(fixture.Reopen()->Attempts(std::nullopt).empty());
    }

    // The teacher makes a review for はると on the teacher's page, and はると's next problems
    // are the review's, the score counting them, then its own level's again.
    void reviewMadeByTheTeacherIsDealtToTheChild() {
        RecordFixture fixture;
        FillEarlierDays(*fixture.record);
        LessonDialogProbe lesson;
        lesson.AttachPracticeRecord(fixture.record.get());
        lesson.Create();
        QWidget* window = lesson.GetSafeHwnd();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(ChooseChild(*window, QStringLiteral("はると")));
        QTRY_COMPARE(FieldText(lesson, IDC_CHILD_NAME), QStringLiteral("なまえ: はると"));

        QString question;
        QString mistakes;
        InputScript making;
        ChooseFromMenu(making, *window, QStringLiteral("きろく…"));
        making.Then(
            [] { return ModalWith(IDC_RECORD_CHILDREN) != nullptr; },
            [] {
                auto* list = qobject_cast<QTreeWidget*>(
                    ModalWith(IDC_RECORD_CHILDREN)->Control(IDC_RECORD_CHILDREN));
                QTreeWidgetItem* row =
                    list->findItems(QStringLiteral("はると"), Qt::MatchExactly).front();
                xtest::ClickAt(list->viewport()->mapToGlobal(list->visualItemRect(row).center()));
            });
        making.Then(
            [] {
                // The mistakes text is empty until a child is picked, so text in it shows that the
                // click on the row has been handled.
                DialogWindow* page = ModalWith(IDC_RECORD_MISTAKES);
                return page && !qobject_cast<QPlainTextEdit*>(page->Control(IDC_RECORD_MISTAKES))
                                    ->toPlainText()
                                    .isEmpty();
            },
            [] {
                xtest::ClickAt(
                    CentreOf(ModalWith(IDC_RECORD_MISTAKES)->Control(IDC_RECORD_REVIEW)));
            });
        making.Then([] { return ModalWith(IDC_GATE_ANSWER) != nullptr; }, AnswerGateByKeys);
        making.Then([] { return QuestionBox() != nullptr; },
                    [&question] {
                        // The text is copied before Yes is clicked, because the box is gone
                        // afterwards.
                        question = QuestionBox()->text();
                        SaveScreen("question.png");
                        xtest::ClickAt(CentreOf(QuestionBox()->button(QMessageBox::Yes)));
                    });
        making.Then(
            [] {
                DialogWindow* page = ModalWith(IDC_RECORD_MISTAKES);
                // Waiting for any text would not do, since the child's mistakes were already
                // there. The opening ふくしゅう（ shows that the page now lists the new review.
                return page && !QuestionBox() &&
                       qobject_cast<QPlainTextEdit*>(page->Control(IDC_RECORD_MISTAKES))
                           ->toPlainText()
                           .startsWith(QStringLiteral("ふくしゅう（"));
            },
            [&mistakes] {
                DialogWindow* page = ModalWith(IDC_RECORD_MISTAKES);
                mistakes = qobject_cast<QPlainTextEdit*>(page->Control(IDC_RECORD_MISTAKES))
                               ->toPlainText();
                SaveScreen("page.png");
                xtest::ClickAt(CentreOf(page->Control(IDOK)));
            });
        QVERIFY(making.Run());
        QTRY_VERIFY(!ModalWith(IDC_RECORD_CHILDREN));

        // The two mistakes are those of はると's earlier days, one CarryHint and one HoursHint. The
        // right answer of day 1 is not counted.
        QCOMPARE(question,
                 QStringLiteral("はると: 終わりの時刻を求める レベル 3（60分でくり上げわすれ 1回, "
                                "時（時間）のまちがい（分は正しい） 1回）, 8問\n\n"
                                "次の練習で、この8問を先に出します。作ってよろしいですか？"));
        QVERIFY2(mistakes.section(u'\n', 0, 0).contains(QStringLiteral("練習中 0/8問（0問正解）")),
                 qPrintable(mistakes));

        MessageBoxRecorder boxes;
        for (int i = 1; i <= kReviewSize; ++i) {
            QVERIFY(ClickControl(lesson, IDC_PRACTICE));
            // arg() replaces both %2 markers with the same number. For the third problem the score
            // reads 3/8, with two answered and two right, as the problem on screen is not counted
            // yet.
            QTRY_COMPARE(
                FieldText(lesson, IDC_PRACTICE_SCORE),
                QStringLiteral("ふくしゅう %1/8\n%2もんちゅう %2もんせいかい").arg(i).arg(i - 1));
            if (i == 1) {
                SaveScreen("score.png");
            }
            QVERIFY(SkillOf(lesson.m_practice.state.Problem()) == PracticeSkill::FindEnd);
            const PracticeAnswer answer = RightAnswer(lesson.m_practice.state.Problem());
            QVERIFY(ClickControl(lesson, IDC_HOUR_0 + answer.hour));
            QVERIFY(ClickControl(lesson, IDC_MINUTE_0 + answer.minute));
            QVERIFY(ClickControl(lesson, IDC_STEP2_DRAW_HANDS));
        }
        QCOMPARE(boxes.Texts().size(), kReviewSize);
        // This ninth problem is past the review's eight, so the label returns to はると's own level
        // 3, while the score still counts the eight answers given.
        QVERIFY(ClickControl(lesson, IDC_PRACTICE));
        QTRY_COMPARE(FieldText(lesson, IDC_PRACTICE_SCORE),
                     QStringLiteral("レベル 3\n8もんちゅう 8もんせいかい"));

        const std::vector<PracticeRecord::Review> kept = fixture.Reopen()->Reviews("はると");
        QCOMPARE(kept.size(), std::size_t{1});
        QCOMPARE(kept[0].answered, kReviewSize);
        QCOMPARE(kept[0].right, kReviewSize);
        QVERIFY(kept[0].finishedMs);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included here for its slots to
// be found and linked.
QTEST_MAIN(RecordRealWindowTest)
#include "tst_record_real_window.moc"
