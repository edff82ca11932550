/*
 * Checks that commands reach the right handler of a dialog, through message tables that search
 * their own entries first and then the base class's. A table of rows drives the lesson dialog:
 * each row prepares a state, clicks one button, and compares snapshots and message boxes with what
 * the row expects. Two small dialogs over the same template, each with its own table, test ranges,
 * overriding, fallback to the base and the destroy handler. Compile-time checks settle which
 * tables may be chained.
 */
#include "LessonSnapshot.h"
#include "platform/CDialogEx.h"
#include "platform/ControlText.h"
#include "res/resource.h"
#include "support/DialogFixture.h"
#include "support/MessageBoxRecorder.h"

#include <QAbstractButton>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <type_traits>
#include <string>
#include <vector>

namespace {

// The state a row's click starts from.
enum class Setup {
    Blank,             // freshly opened
    EnteringStart,     // after (1) and "←これを入力" beside the start fields
    EnteringElapsed,   // after (1) and "←これを入力" beside the elapsed fields
    StartKeyed,        // EnteringStart with 7 and 8 keyed
    StartFieldEdited,  // StartKeyed, then field 525 showing 3 without a data exchange
    PracticeSeeded,    // freshly opened, practice problems dealt from kPracticeSeed
    DayEndPosed,       // the end of 午前10時25分 and 2時間50分 posed, its half to key
};

// Fixes which practice problem is dealt. The practice row's 2:05 and 50 minutes depend on this
// seed and on the level below, so changing either means working out that row again.
constexpr std::uint32_t kPracticeSeed = 20260301;
// The level that asks for the end under an hour.
constexpr int kFindEndLevel = 3;

struct RouteRow {
    std::string name;
    int id;
    Setup setup;
    QString changes;  // what the click changes, as LessonSnapshot::With takes it
    QString box;      // the one message box the click shows, or empty for none
};

// Built once, on first use, and then shared, so the index handed over as test data keeps pointing
// at the same row.
const std::vector<RouteRow>& RouteRows() {
    static const std::vector<RouteRow> rows = [] {
        const QString noDials = QStringLiteral("時計盤が表示されていませんよ！");
        // A row has to start from a state in which the click changes something. That is why "input
        // start" begins from the elapsed fields: from EnteringStart the target would already be
        // the start, and no difference could show.
        std::vector<RouteRow> r = {
            {"solve start",
             IDC_SOLVE_START,
             Setup::EnteringStart,
             "m_nSolveFor=3;m_strSolvePrompt=開始時刻を求めます。;field 534=開始時刻を求めます。",
             {}},
            {"solve elapsed",
             IDC_SOLVE_ELAPSED,
             Setup::EnteringStart,
             "m_nSolveFor=1;m_strSolvePrompt=所要時間を求めます。;field 534=所要時間を求めます。",
             {}},
            {"solve end",
             IDC_SOLVE_END,
             Setup::EnteringStart,
             "m_nSolveFor=2;m_strSolvePrompt=終了時刻を求めます。;field 534=終了時刻を求めます。",
             {}},
            {"input start",
             IDC_INPUT_START,
             Setup::EnteringElapsed,
             "m_nInputTarget=3;m_strInputPrompt=開始時刻を入力します。;field "
             "664=開始時刻を入力します。",
             {}},
            {"input elapsed",
             IDC_INPUT_ELAPSED,
             Setup::EnteringStart,
             "m_nInputTarget=1;m_strInputPrompt=所要時間を入力します。;field "
             "664=所要時間を入力します。",
             {}},
            {"input end",
             IDC_INPUT_END,
             Setup::EnteringStart,
             "m_nInputTarget=2;m_strInputPrompt=終了時刻を入力します。;field "
             "664=終了時刻を入力します。",
             {}},
            {"clear hour", IDC_CLEAR_HOUR, Setup::StartKeyed, "m_strStartHour=;field 525=", {}},
            // The half they write is beside the hour, a label the snapshot leaves out (the
            // lesson's own tests read it); here only that nothing else changes.
            {"morning key", IDC_HALF_MORNING, Setup::DayEndPosed, {}, {}},
            {"afternoon key", IDC_HALF_AFTERNOON, Setup::DayEndPosed, {}, {}},
            {"clear minute",
             IDC_CLEAR_MINUTE,
             Setup::StartKeyed,
             "m_strStartMinute=;field 526=",
             {}},
            {"step 1", IDC_STEP1_BEGIN, Setup::Blank, "m_bStarted=1;m_nStage=2", {}},
            {"step 2 before step 1",
             IDC_STEP2_DRAW_HANDS,
             Setup::Blank,
             {},
             QStringLiteral("「はじめにおしましょう」を、おしましたか？")},
            {"step 3 before an answer",
             IDC_STEP3_MOVE_HANDS,
             Setup::Blank,
             {},
             QStringLiteral("まず、こたえをもとめましょう。")},
            {"step 4",
             IDC_STEP4_WHAT_HAPPENS,
             Setup::Blank,
             {},
             QStringLiteral("ざんねんでした！！")},
            {"practice poses a problem",
             IDC_PRACTICE,
             Setup::PracticeSeeded,
             "m_bStarted=1;m_nStage=2;m_nSolveFor=2;m_nInputTarget=2;"
             "m_strStartHour=2;field 525=2;m_strStartMinute=5;field 526=5;"
             "m_strElapsedHours=0;field 529=0;m_strElapsedMinutes=50;field 530=50;"
             "m_strSolvePrompt=おわりの 時こくを もとめよう。;"
             "field 534=おわりの 時こくを もとめよう。;"
             "m_strInputPrompt=こたえを入力します。;field 664=こたえを入力します。",
             {}},
            {"exit reads the fields",
             IDOK,
             Setup::StartFieldEdited,
             "m_strStartHour=3;result=1",
             {}},
        };
        // Before (1) every choice button refuses with one box: once per click, not twice.
        for (int id : {IDC_SOLVE_START, IDC_SOLVE_ELAPSED, IDC_SOLVE_END, IDC_INPUT_START,
                       IDC_INPUT_ELAPSED, IDC_INPUT_END}) {
            // Six rows, one for each choice button. The list of texts is compared as a whole, so a
            // handler called twice would show two boxes and fail.
            r.push_back(
                {"choice " + std::to_string(id) + " before step 1", id, Setup::Blank, {}, noDials});
        }
        // Keys are laid out by a rule: hour key n is 630 + n, minute key n is 535 + n.
        for (int n = 0; n < 12; ++n) {
            // The ids are written as numbers here, not through the IDC names, so these rows also
            // hold the keys to the layout rule.
            r.push_back({"hour key " + std::to_string(n),
                         630 + n,
                         Setup::EnteringStart,
                         QStringLiteral("m_strStartHour=%1;field 525=%1").arg(n),
                         {}});
        }
        for (int n = 0; n < 60; ++n) {
            r.push_back({"minute key " + std::to_string(n),
                         535 + n,
                         Setup::EnteringStart,
                         QStringLiteral("m_strStartMinute=%1;field 526=%1").arg(n),
                         {}});
        }
        return r;
    }();
    return rows;
}

// The check returns only from this helper: with a missing button the test is marked failed, but
// its remaining lines still run. As click() has no effect on a disabled button, such a button
// shows up as an expected change that did not happen.
void ClickWidget(const CWnd& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id));
    QVERIFY2(button, qPrintable(QStringLiteral("no button %1").arg(id)));
    button->click();
}

// Drives the dialog into the state a row names. Callers stop timer 1 first and clear the recorder
// afterwards, so that neither ticks nor boxes from this preparation count against the click under
// test.
void Prepare(LessonDialogProbe& dialog, Setup setup) {
    if (setup == Setup::Blank) {
        return;
    }
    if (setup == Setup::PracticeSeeded) {
        // Only the generator's state is replaced and no problem is posed yet, so the click under
        // test deals the first one.
        dialog.m_practice.state = PracticeState(kPracticeSeed, kFindEndLevel);
        return;
    }
    if (setup == Setup::DayEndPosed) {
        // The six numbers are start, end and elapsed time: 10:25 plus 2:50 gives 13:15. The start
        // lies in the morning and the end in the afternoon.
        dialog.PosePracticeProblem(
            {QuantityEnd, {10, 25, 13, 15, 2, 50}, PracticeKind::Find, DayHalf::Morning});
        return;
    }
    // Has to come first: before this button is pressed, the choice buttons only show a message box
    // and choose nothing.
    dialog.Click(IDC_STEP1_BEGIN);
    dialog.Click(setup == Setup::EnteringElapsed ? IDC_INPUT_ELAPSED : IDC_INPUT_START);
    if (setup == Setup::StartKeyed || setup == Setup::StartFieldEdited) {
        dialog.Click(IDC_HOUR_0 + 7);
        dialog.Click(IDC_MINUTE_0 + 8);
    }
    if (setup == Setup::StartFieldEdited) {
        // Writes only the control, so the member still holds 7 while the field shows 3. The exit
        // row then expects m_strStartHour=3, which proves that leaving the dialog reads the
        // fields.
        dialog.SetDlgItemText(IDC_START_HOUR, "3");
    }
}

// A dialog over the lesson template whose own table overrides OK and routes one keypad,
// to show how a table is searched: its own entries first, then the base's.
class RoutingDialog : public CDialogEx {
public:
    RoutingDialog() : CDialogEx(IDD_PLUMORA_DIALOG) {}

    // The handlers called, in order, each with its name and the number it was given; OK has none
    // and records 0.
    std::vector<std::pair<std::string, int>> calls;

protected:
    // Handing out its own table is what makes this class's entries count; without the override,
    // the lookup would begin at the base's table.
    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMapOf<RoutingDialog> messageMap;

private:
    // Does not pass the command on to the base, so an OK handled here leaves the dialog open with
    // a modal result of 0.
    void OnOwnOk() { calls.push_back({"ok", 0}); }
    void OnHourKey(int hour) { calls.push_back({"hour", hour}); }
};

// A dialog whose own table routes its destruction, as the lesson dialog's does.
class DestroyCountingDialog : public CDialogEx {
public:
    explicit DestroyCountingDialog(int& destroyed)
        : CDialogEx(IDD_PLUMORA_DIALOG), m_destroyed(destroyed) {}
    // The window must go while the object is still of this class. Once this destructor has
    // finished, virtual calls resolve to the base, GetMessageMap() would give the base's table,
    // and OnDestroy() here would not be reached.
    ~DestroyCountingDialog() override { DestroyWindow(); }

protected:
    const MessageMap* GetMessageMap() const override { return &messageMap; }
    static const MessageMapOf<DestroyCountingDialog> messageMap;

private:
    void OnDestroy() {
        ++m_destroyed;
        // The own entry is found in place of the base's, so the base's part of the work has to be
        // called by hand.
        CDialogEx::OnDestroy();
    }
    // Refers to a counter owned by the test, which can therefore still be read after the dialog is
    // gone. The counter has to outlive the dialog, since the destructor may add to it.
    int& m_destroyed;
};

// The first argument names the table searched when no entry here matches, the second lists this
// class's own entries.
const MessageMapOf<DestroyCountingDialog> DestroyCountingDialog::messageMap{
    &CDialogEx::messageMap,
    {Route<DestroyCountingDialog>::Destroy(&DestroyCountingDialog::OnDestroy)}};

// A table chains only to a base class's table: another class's handlers would run on an
// object of the wrong class.
using RoutingEntries = std::initializer_list<MessageEntry<RoutingDialog>>;
static_assert(std::is_constructible_v<MessageMapOf<RoutingDialog>, const MessageMapOf<CDialogEx>*,
                                      RoutingEntries>);
// A null pointer is accepted as well, for a table with no base to fall back on.
static_assert(std::is_constructible_v<MessageMapOf<RoutingDialog>, std::nullptr_t, RoutingEntries>);
// Both dialogs derive from CDialogEx but not from each other, so neither may use the other's
// handlers.
static_assert(!std::is_constructible_v<MessageMapOf<RoutingDialog>,
                                       const MessageMapOf<DestroyCountingDialog>*, RoutingEntries>);
// A table of the same class is refused too; a table chained to itself would make a search for an
// unknown command go round forever.
static_assert(!std::is_constructible_v<MessageMapOf<RoutingDialog>,
                                       const MessageMapOf<RoutingDialog>*, RoutingEntries>);
// A plain MessageMap pointer no longer says which class its handlers belong to, so it cannot be
// checked and is refused.
static_assert(
    !std::is_constructible_v<MessageMapOf<RoutingDialog>, const MessageMap*, RoutingEntries>);

// There is deliberately no entry for Cancel or for the minute keys: the tests below use Cancel to
// reach the base's entry and a minute key to reach none.
const MessageMapOf<RoutingDialog> RoutingDialog::messageMap{
    &CDialogEx::messageMap,
    {
        Route<RoutingDialog>::Clicked(IDOK, &RoutingDialog::OnOwnOk),
        Route<RoutingDialog>::ClickedRange(IDC_HOUR_0, IDC_HOUR_11, &RoutingDialog::OnHourKey),
    }};

}  // namespace

class TestRouting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void eachButtonCallsItsHandler_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < RouteRows().size(); ++i) {
            // The data column carries the row's index, since a plain int needs no metatype
            // registration as a RouteRow would.
            QTest::newRow(RouteRows()[i].name.c_str()) << static_cast<int>(i);
        }
    }

    void eachButtonCallsItsHandler() {
        QFETCH(int, row);
        const RouteRow& r = RouteRows()[static_cast<std::size_t>(row)];
        MessageBoxRecorder boxes;
        auto dialog = CreateLessonDialog();
        dialog->KillTimer(1);
        Prepare(*dialog, r.setup);
        // Drops boxes shown during the preparation, so the list compared below holds only those
        // from the click.
        boxes.Clear();
        const LessonSnapshot before = LessonSnapshot::Take(*dialog);

        ClickWidget(*dialog, r.id);

        // Applies the row's changes to the earlier snapshot, so side effects the row does not name
        // are reported too. A row with no changes demands an identical state.
        const QStringList unexpected =
            before.With(r.changes).Differences(LessonSnapshot::Take(*dialog));
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
        QCOMPARE(boxes.Texts(), r.box.isEmpty() ? QStringList() : QStringList{r.box});
    }

    // Guards the table of rows itself: a button added to the dialog without a row, or a row for a
    // button that is gone, fails here.
    void everyButtonHasARow() {
        auto dialog = CreateLessonDialog();
        std::set<int> buttons;
        for (QPushButton* b : dialog->GetSafeHwnd()->findChildren<QPushButton*>()) {
            buttons.insert(ControlIdOf(b));
        }
        // A set, because several buttons have more than one row, such as the choice buttons before
        // and after step 1.
        std::set<int> routed;
        for (const RouteRow& r : RouteRows()) {
            routed.insert(r.id);
        }
        // 12 hour keys, 60 minute keys and 16 other buttons make 88.
        QCOMPARE(buttons.size(), std::size_t{88});
        QVERIFY(buttons == routed);
    }

    // Labels, edits and field 500 are routed nowhere, whatever state would make a click count.
    void nonButtonsCallNothing_data() {
        QTest::addColumn<int>("setup");
        QTest::newRow("blank") << static_cast<int>(Setup::Blank);
        // With an input target chosen, a stray click treated as a key would change a field, which
        // the blank state might hide.
        QTest::newRow("entering start") << static_cast<int>(Setup::EnteringStart);
    }

    void nonButtonsCallNothing() {
        QFETCH(int, setup);
        MessageBoxRecorder boxes;
        auto dialog = CreateLessonDialog();
        dialog->KillTimer(1);
        Prepare(*dialog, static_cast<Setup>(setup));
        boxes.Clear();
        const LessonSnapshot before = LessonSnapshot::Take(*dialog);

        // The count must come to 23 at the end, so the test cannot pass because the loop found
        // nothing to click.
        int clicked = 0;
        for (QWidget* child :
             dialog->GetSafeHwnd()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QAbstractButton*>(child) || !child->isVisible()) {
                continue;
            }
            // Both kinds of click are sent, since a control could be wired to react to a double
            // click alone.
            QTest::mouseClick(child, Qt::LeftButton);
            QTest::mouseDClick(child, Qt::LeftButton);
            ++clicked;
        }

        // The controls but the two clock dials, hidden while no clock can move, and the canvas.
        QCOMPARE(clicked, 110 - 2 - 86 + 1);
        const QStringList unexpected = before.Differences(LessonSnapshot::Take(*dialog));
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
        QCOMPARE(boxes.Texts(), QStringList());
    }

    void rangeEntryPassesEachKeysNumber() {
        RoutingDialog dialog;
        QVERIFY(dialog.Create());
        std::vector<std::pair<std::string, int>> expected;
        for (int n = 0; n < 12; ++n) {
            ClickWidget(dialog, IDC_HOUR_0 + n);
            // The handler gets the key's offset in the range and not its id: clicking IDC_HOUR_0 +
            // 3 records 3.
            expected.push_back({"hour", n});
        }
        QVERIFY(dialog.calls == expected);
    }

    void ownEntryIsSearchedBeforeTheBase() {
        RoutingDialog dialog;
        QVERIFY(dialog.Create());
        ClickWidget(dialog, IDOK);
        // The extra parentheses keep the commas of the template and the braces from splitting the
        // macro's argument.
        QVERIFY((dialog.calls == std::vector<std::pair<std::string, int>>{{"ok", 0}}));
        // Still 0, so the base's OK entry, which would have ended the dialog, did not run as well.
        QCOMPARE(dialog.GetModalResult(), 0);
    }

    void unroutedButtonCallsNothing() {
        RoutingDialog dialog;
        QVERIFY(dialog.Create());
        // The template has these buttons, but neither this dialog's table nor the base's has an
        // entry for them, so the clicks must pass without a call and without ending the dialog.
        ClickWidget(dialog, IDC_MINUTE_0);
        ClickWidget(dialog, IDC_STEP4_WHAT_HAPPENS);
        QVERIFY(dialog.calls.empty());
        QCOMPARE(dialog.GetModalResult(), 0);
    }

    // The window goes exactly once, through the dialog's own table, however it goes.
    void destroyReachesTheDialogsOwnHandler_data() {
        QTest::addColumn<bool>("destroyFirst");
        QTest::newRow("object destroyed with its window open") << false;
        QTest::newRow("window destroyed, then the object") << true;
    }

    void destroyReachesTheDialogsOwnHandler() {
        QFETCH(bool, destroyFirst);
        // Declared outside the inner block, so that it can be read after the dialog's destructor
        // has run.
        int destroyed = 0;
        {
            DestroyCountingDialog dialog(destroyed);
            QVERIFY(dialog.Create());
            if (destroyFirst) {
                // The destructor calls DestroyWindow() again later; the count must then stay at 1.
                dialog.DestroyWindow();
                QCOMPARE(destroyed, 1);
            }
        }
        QCOMPARE(destroyed, 1);
    }

    // OK and Cancel with no entry of the dialog's own reach the base's entries.
    void baseEntriesEndTheDialog_data() {
        QTest::addColumn<bool>("ownTable");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("result");
        QTest::newRow("plain dialog, OK") << false << IDOK << IDOK;
        QTest::newRow("plain dialog, Cancel") << false << IDCANCEL << IDCANCEL;
        // The dialog with its own table handles OK itself, so only Cancel can show the search
        // going on to the base.
        QTest::newRow("own table without Cancel, Cancel") << true << IDCANCEL << IDCANCEL;
    }

    void baseEntriesEndTheDialog() {
        QFETCH(bool, ownTable);
        QFETCH(int, command);
        QFETCH(int, result);
        RoutingDialog routing;
        CDialogEx plain(IDD_PLUMORA_DIALOG);
        // Both dialogs are constructed, but only the one chosen here gets a window.
        CDialogEx& dialog = ownTable ? static_cast<CDialogEx&>(routing) : plain;
        QVERIFY(dialog.Create());
        // Sent as a message because the template has no Cancel button to click; the message
        // carries what a button click would.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(command, BN_CLICKED));
        QCOMPARE(dialog.GetModalResult(), result);
        // Shows that the command was not handled by one of the dialog's own entries on its way to
        // the base.
        QVERIFY(routing.calls.empty());
    }
};

QTEST_MAIN(TestRouting)
#include "tst_routing.moc"
