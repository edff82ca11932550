/*
 * Checks the message boxes raised through AfxMessageBox: text, caption, icon, buttons and
 * modality, and that the lesson dialog goes on ticking while a box is open. A box blocks its
 * caller until it is closed, so whatever has to be seen while it is open is gathered from inside
 * its event loop, by the recorder's callback or by a queued timer. The caption comes from
 * application-wide state set through AfxSetUpApplication, which the tests set up first and restore
 * after changing.
 */
#include "platform/AfxMessageBox.h"
#include "platform/WinMain.h"
#include "res/resource.h"
#include "support/DialogFixture.h"
#include "support/MessageBoxRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kTickWaitLimitMs = 5000;

// Waits inside the current modal loop until the dialog has handled another tick, or the
// limit has passed; returns the ticks counted at the start and at the end.
std::pair<int, int> TicksWhileWaiting(const LessonDialogProbe& dialog) {
    // The count is compared with its value on entry, since ticks may already have been handled
    // before the box opened.
    const int atOpen = dialog.m_nTicks;
    const QDeadlineTimer limit(kTickWaitLimitMs);
    while (dialog.m_nTicks == atOpen && !limit.hasExpired()) {
        // qWait() processes events while it waits, which is what lets the dialog's timer fire at
        // all.
        QTest::qWait(50);
    }
    // If the limit passes without a tick, both numbers are equal and the caller's check fails.
    return {atOpen, dialog.m_nTicks};
}

}  // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        // Box captions are derived from this path, so it has to be set before a test compares one.
        AfxSetUpApplication("/usr/bin/plumora");
    }

    void boxShowsTextWarningIconAndOneOk_data() {
        // The source picks how the box is raised: 0 passes the text itself, 1 a string resource
        // id, 2 clicks a button of the lesson dialog.
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << 0 << QStringLiteral("開始[時]を入力しましょう。");
        QTest::newRow("string 103")
            << 1 << QStringLiteral("Windows ソケットの初期化に失敗しました。");
        QTest::newRow("step 4 button") << 2 << QStringLiteral("ざんねんでした！！");
    }

    void boxShowsTextWarningIconAndOneOk() {
        QFETCH(int, source);
        QFETCH(QString, text);
        MessageBoxRecorder recorder;
        // Starts out false, so the final check also fails if the callback never ran.
        bool modal = false;
        recorder.SetBeforeClose([&modal](QMessageBox& box) {
            // Modality can only be seen while the box is open, so it is noted here, before the
            // recorder closes it.
            modal = box.isModal() && QApplication::activeModalWidget() == &box;
        });
        int answer = 0;
        if (source == 0) {
            answer = AfxMessageBox(text.toUtf8().constData(), MB_OK, 0);
        } else if (source == 1) {
            answer = AfxMessageBox(IDP_SOCKETS_INIT_FAILED, MB_OK, 0);
        } else {
            auto dialog = CreateLessonDialog();
            dialog->KillTimer(1);
            qobject_cast<QAbstractButton*>(dialog->GetDlgItem(IDC_STEP4_WHAT_HAPPENS))->click();
            // The button's handler does not hand its box's answer back, so this value only
            // satisfies the shared check below.
            answer = IDOK;
        }

        QCOMPARE(answer, IDOK);
        // Has to come before front(), which is undefined on an empty list.
        QCOMPARE(recorder.Boxes().size(), std::size_t{1});
        const MessageBoxRecorder::Shown& box = recorder.Boxes().front();
        QCOMPARE(box.text, text);
        QCOMPARE(box.caption, QStringLiteral("plumora"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(modal);
    }

    // The caption is the executable's file name without its extension.
    void captionIsTheProgramName_data() {
        QTest::addColumn<QString>("programPath");
        QTest::addColumn<QString>("caption");
        // Both the directory and the extension are dropped: "build/plumora.exe" gives "plumora",
        // and "./kelvora" gives "kelvora".
        QTest::newRow("installed") << "/usr/bin/plumora"
                                   << "plumora";
        QTest::newRow("relative with extension") << "build/plumora.exe"
                                                 << "plumora";
        QTest::newRow("renamed") << "./kelvora"
                                 << "kelvora";
    }

    void captionIsTheProgramName() {
        QFETCH(QString, programPath);
        QFETCH(QString, caption);
        MessageBoxRecorder recorder;
        AfxSetUpApplication(programPath.toUtf8().constData());
        AfxMessageBox("x", MB_OK, 0);
        // Restored before the checks, because a failing QCOMPARE returns at once and would leave
        // the changed name to later tests.
        AfxSetUpApplication("/usr/bin/plumora");
        QCOMPARE(recorder.Boxes().size(), std::size_t{1});
        QCOMPARE(recorder.Boxes().front().caption, caption);
    }

    // Timer 1 keeps ticking inside the nested loop of a box over the lesson dialog.
    void ticksGoOnWhileABoxIsOpen_data() {
        QTest::addColumn<bool>("about");
        QTest::newRow("message box") << false;
        QTest::newRow("About box") << true;
    }

    void ticksGoOnWhileABoxIsOpen() {
        QFETCH(bool, about);
        MessageBoxRecorder recorder;
        // Unlike most tests on this dialog, this one leaves timer 1 running, since its ticks are
        // what is measured.
        auto dialog = CreateLessonDialog();
        // Equal numbers, so the check below fails if the code that should measure the ticks never
        // runs.
        std::pair<int, int> ticks{-1, -1};
        if (about) {
            // Queued before the message is sent, because SendMessage returns only once the About
            // box has closed. The box's own loop runs this, counts ticks and then presses its
            // button to end it.
            QTimer::singleShot(0, [&] {
                ticks = TicksWhileWaiting(*dialog);
                if (QWidget* box = QApplication::activeModalWidget()) {
                    box->findChild<QPushButton*>()->click();
                }
            });
            dialog->SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
        } else {
            // The recorder calls this while the message box is still open, so the waiting happens
            // inside that box's loop.
            recorder.SetBeforeClose([&](QMessageBox&) { ticks = TicksWhileWaiting(*dialog); });
            qobject_cast<QAbstractButton*>(dialog->GetDlgItem(IDC_STEP4_WHAT_HAPPENS))->click();
            QCOMPARE(recorder.Boxes().size(), std::size_t{1});
        }
        QVERIFY2(ticks.second > ticks.first,
                 qPrintable(QStringLiteral("ticks %1 -> %2").arg(ticks.first).arg(ticks.second)));
        // The visible counter must agree with the member, so ticks handled under the box also
        // reached the display.
        QCOMPARE(dialog->GetDlgItemText(IDC_TICK_COUNTER),
                 CString(std::to_string(dialog->m_nTicks).c_str()));
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
