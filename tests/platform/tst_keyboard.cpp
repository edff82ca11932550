/*
 * Checks what key presses do in the lesson dialog, in a recording dialog over the same template,
 * and in the About box. The focused widget is sent a simulated key, and the outcome is read from
 * recorded key codes, from the focused control's id, from the modal result, or from two snapshots
 * of the dialog taken around the key press. Focus belongs to the whole application, so the tests
 * wait until their window is active before they read focus or send a key. Message boxes are caught
 * by a recorder and compared as a list of texts.
 */
#include "LessonSnapshot.h"
#include "lesson/AboutDlg.h"
#include "platform/ControlText.h"
#include "res/resource.h"
#include "support/DialogFixture.h"
#include "support/MessageBoxRecorder.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// Opened, (1) pressed, start chosen as input, 7 and 8 keyed: a state in which any button
// that a key press reached would leave a visible trace.
std::unique_ptr<LessonDialogProbe> LessonInProgress() {
    // With timer 1 stopped, no tick can alter the dialog between the two snapshots a test
    // compares.
    auto dialog = CreateLessonDialog();
    dialog->KillTimer(1);
    dialog->Click(IDC_STEP1_BEGIN);
    dialog->Click(IDC_INPUT_START);
    dialog->Click(IDC_HOUR_0 + 7);
    dialog->Click(IDC_MINUTE_0 + 8);
    return dialog;
}

// Gives 0 when no widget has the focus, as happens while no window of the application is active.
// The focus read is the application's, not that of one given dialog.
int FocusedId() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? ControlIdOf(focus) : 0;
}

// Fails when the control is missing, when the window does not become active in time, or when the
// control does not take the focus. The wait comes first because focusWidget() reports nothing for
// a window that is not yet active.
bool FocusOn(const CWnd& dialog, int id) {
    QWidget* control = dialog.GetDlgItem(id);
    if (!control || !QTest::qWaitForWindowActive(dialog.GetSafeHwnd())) {
        return false;
    }
    control->setFocus(Qt::OtherFocusReason);
    return QApplication::focusWidget() == control;
}

// The focus order the window must follow: buttons and edits in template order.
QList<int> ExpectedTabOrder() {
    // Gives 94 stops: 14 listed here, 12 hour keys, the hour clear key, 60 minute keys, the minute
    // clear key and 6 closing ones. The first and last entries matter most to the tests, since Tab
    // and Shift+Tab wrap between them.
    QList<int> order = {533, 531, 532, 534, 525, 526, 529, 530, 527, 528, 661, 662, 663, 664};
    for (int n = 0; n < 12; ++n) {
        order << IDC_HOUR_0 + n;
    }
    order << IDC_CLEAR_HOUR;
    for (int n = 0; n < 60; ++n) {
        order << IDC_MINUTE_0 + n;
    }
    order << IDC_CLEAR_MINUTE << 524 << 523 << 665 << 522 << IDOK << 666;
    return order;
}

// Records the key code of every key press that reaches the dialog's pre-translation.
class KeyRecordingDialog : public CDialogEx {
public:
    KeyRecordingDialog() : CDialogEx(IDD_PLUMORA_DIALOG) {}
    std::vector<WPARAM> keys;

protected:
    // Returning FALSE claims no key, so recording does not keep the message from its usual
    // handling.
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN) {
            keys.push_back(msg->wParam);
        }
        return FALSE;
    }
};

}  // namespace

// Slots ending in _data fill the rows for the slot of the same name, which Qt Test then runs once
// for each row with a new dialog.
class TestKeyboard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Fixes the default locale, so that text made from numbers does not depend on the machine
    // running the test.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Key presses reach the dialog with the class library's key codes, function and
    // navigation keys included; a key without one arrives as 0, never as another key's code.
    void keysArriveWithTheirKeyCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("code");
        // Function keys count up from F1 at 0x70: F11 is 0x70 + 10 = 0x7A and F24 is 0x70 + 23 =
        // 0x87.
        QTest::newRow("F11") << int{Qt::Key_F11} << 0x7A;
        QTest::newRow("F1") << int{Qt::Key_F1} << 0x70;
        QTest::newRow("F24") << int{Qt::Key_F24} << 0x87;
        QTest::newRow("Enter") << int{Qt::Key_Return} << 0x0D;
        QTest::newRow("Esc") << int{Qt::Key_Escape} << 0x1B;
        QTest::newRow("left arrow") << int{Qt::Key_Left} << 0x25;
        QTest::newRow("down arrow") << int{Qt::Key_Down} << 0x28;
        QTest::newRow("Home") << int{Qt::Key_Home} << 0x24;
        QTest::newRow("Delete") << int{Qt::Key_Delete} << 0x2E;
        QTest::newRow("letter A") << int{Qt::Key_A} << 0x41;
        QTest::newRow("digit 7") << int{Qt::Key_7} << 0x37;
        // Qt's own value for the percent key is 0x25, which is also the key code of the left
        // arrow. Passing Qt's value through unchanged would turn a percent sign into an arrow, so
        // this row expects 0.
        QTest::newRow("percent, no key code of its own") << int{Qt::Key_Percent} << 0;
        // The low byte of Qt's value for this key is 0x72, the key code of F3, so cutting the
        // value down to a byte would also give a wrong key.
        QTest::newRow("volume up, no key code of its own") << int{Qt::Key_VolumeUp} << 0;
    }

    void keysArriveWithTheirKeyCodes() {
        QFETCH(int, key);
        QFETCH(int, code);
        KeyRecordingDialog dialog;
        QVERIFY(dialog.Create());
        QVERIFY(FocusOn(dialog, IDC_HOUR_0));
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        // Comparing the whole list also fails when the key arrives twice or not at all. For a key
        // without a code the list still holds one entry, the 0.
        QCOMPARE(dialog.keys, std::vector<WPARAM>{static_cast<WPARAM>(code)});
    }

    void initialFocusIsOnFirstChoiceButton() {
        auto dialog = CreateLessonDialog();
        // Until the window is active there is no focus widget, and FocusedId() would give 0.
        QVERIFY(QTest::qWaitForWindowActive(dialog->GetSafeHwnd()));
        QCOMPARE(FocusedId(), IDC_SOLVE_START);
    }

    void enterAndEscapeDoNothing_data() {
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const struct {
            const char* name;
            int id;
        } targets[] = {
            {"おしまい", IDOK},
            {"solve start", IDC_SOLVE_START},
            {"hour key 5", IDC_HOUR_0 + 5},
            {"minute key 30", IDC_MINUTE_0 + 30},
            {"step 1", IDC_STEP1_BEGIN},
            {"step 4", IDC_STEP4_WHAT_HAPPENS},
            {"れんしゅうもんだい", IDC_PRACTICE},
            {"start hour field", IDC_START_HOUR},
        };
        // Three rows for each of the 8 targets, 24 in all. Qt tells the main Enter key
        // (Key_Return) from the keypad's (Key_Enter), so both need a row.
        for (const auto& t : targets) {
            QTest::addRow("Enter on %s", t.name) << t.id << int{Qt::Key_Return} << 0;
            QTest::addRow("keypad Enter on %s", t.name)
                << t.id << int{Qt::Key_Enter} << int{Qt::KeypadModifier};
            QTest::addRow("Esc on %s", t.name) << t.id << int{Qt::Key_Escape} << 0;
        }
    }

    void enterAndEscapeDoNothing() {
        QFETCH(int, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // Made before the dialog, so the empty list expected below also covers boxes shown while
        // the lesson is being set up.
        MessageBoxRecorder boxes;
        auto dialog = LessonInProgress();
        QVERIFY(FocusOn(*dialog, focus));
        const LessonSnapshot before = LessonSnapshot::Take(*dialog);

        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));
        // Lets work that the key only queued take place before the second snapshot, so a delayed
        // effect is not missed.
        QCoreApplication::processEvents();

        const QStringList changed = before.Differences(LessonSnapshot::Take(*dialog));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
        QCOMPARE(boxes.Texts(), QStringList());
        // A closed window or a moved focus is checked apart from the snapshots, so a key that only
        // did one of these still fails the test.
        QVERIFY(dialog->GetSafeHwnd()->isVisible());
        QCOMPARE(FocusedId(), focus);
    }

    void spacePressesTheFocusedButton_data() {
        QTest::addColumn<int>("focus");
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QStringList>("boxes");
        // LessonInProgress() leaves 7 and 8 keyed, so here the hour goes from 7 to 5 in both the
        // member and field 525, while the minute stays 8. Entries are parted by semicolons.
        QTest::newRow("hour key 5")
            << IDC_HOUR_0 + 5 << "m_strStartHour=5;field 525=5" << QStringList();
        QTest::newRow("minute key 30")
            << IDC_MINUTE_0 + 30 << "m_strStartMinute=30;field 526=30" << QStringList();
        QTest::newRow("step 4") << IDC_STEP4_WHAT_HAPPENS << QString()
                                << QStringList{QStringLiteral("ざんねんでした！！")};
        QTest::newRow("おしまい") << IDOK << "result=1" << QStringList();
    }

    void spacePressesTheFocusedButton() {
        QFETCH(int, focus);
        QFETCH(QString, changes);
        QFETCH(QStringList, boxes);
        MessageBoxRecorder recorder;
        auto dialog = LessonInProgress();
        QVERIFY(FocusOn(*dialog, focus));
        const LessonSnapshot before = LessonSnapshot::Take(*dialog);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

        // The expected state is the earlier snapshot with the listed changes applied. A listed
        // change that did not happen is therefore reported just like a change that was not listed.
        const QStringList unexpected =
            before.With(changes).Differences(LessonSnapshot::Take(*dialog));
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'\n')));
        QCOMPARE(recorder.Texts(), boxes);
    }

    // Tab visits the buttons and edits in template order, never a label or field 500.
    void tabFollowsTemplateOrder() {
        auto dialog = CreateLessonDialog();
        dialog->KillTimer(1);
        QVERIFY(QTest::qWaitForWindowActive(dialog->GetSafeHwnd()));
        const QList<int> expected = ExpectedTabOrder();
        QList<int> visited;
        // Runs one step past the end: with 94 stops it reads the focus 95 times, and the last
        // reading must be the first control again. Each id is read before Tab is sent, so the
        // starting control counts as the first stop.
        for (qsizetype i = 0; i <= expected.size(); ++i) {
            visited << FocusedId();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected + QList<int>{expected.first()});
    }

    void backtabGoesTheOtherWay() {
        auto dialog = CreateLessonDialog();
        dialog->KillTimer(1);
        QVERIFY(QTest::qWaitForWindowActive(dialog->GetSafeHwnd()));
        // The focus starts on the first stop, so going back wraps to the last one, IDC_PRACTICE,
        // and the next step gives IDOK, the entry before it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(FocusedId(), IDC_PRACTICE);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(FocusedId(), IDOK);
    }

    // The About box is a plain dialog: the lesson dialog's filter does not reach it.
    void aboutBoxClosesOnEnterAndEscape_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter") << int{Qt::Key_Return} << 0 << IDOK;
        QTest::newRow("keypad Enter") << int{Qt::Key_Enter} << int{Qt::KeypadModifier} << IDOK;
        QTest::newRow("Esc") << int{Qt::Key_Escape} << 0 << IDCANCEL;
    }

    void aboutBoxClosesOnEnterAndEscape() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, result);
        auto lesson = CreateLessonDialog();
        lesson->KillTimer(1);
        CAboutDlg about;
        // Queued before DoModal(), which does not return until the box is closed; the box's own
        // event loop then runs this and sends the key.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            // Sends the key only if the About box is the active modal window, so it cannot land in
            // the lesson dialog by mistake.
            if (box && box == about.GetSafeHwnd()) {
                // With no focused child, the box itself gets the key.
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box,
                                static_cast<Qt::Key>(key),
                                static_cast<Qt::KeyboardModifiers>(modifiers));
            }
        });
        // Ends a box that the key left open, so a failure cannot hang the run.
        QTimer rescue;
        rescue.setSingleShot(true);
        // The result -1 matches neither IDOK nor IDCANCEL, so a rescued box fails the comparison.
        // The timer is declared after the box and so is destroyed before it, which keeps this
        // lambda from running on a box that is gone.
        QObject::connect(&rescue, &QTimer::timeout, &rescue, [&about] { about.EndDialog(-1); });
        rescue.start(5000);
        QCOMPARE(about.DoModal(), result);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
