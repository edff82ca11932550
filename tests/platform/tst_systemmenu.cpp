/*
 * Drives the lesson dialog through its window menu, its About box and several ways of ending it,
 * and compares what is shown and returned with the expected texts and results. A modal window
 * blocks its caller, so the tests queue a timer before the blocking call and let it act from
 * inside the modal loop. RunAndCloseModal does this for the About box, while endingTheLesson
 * queues its own for DoModal. Snapshots taken before and after the About box show whether the
 * lesson's state moved.
 */
#include "LessonSnapshot.h"
#include "platform/CMenu.h"
#include "res/resource.h"
#include "support/DialogFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/WindowMenu.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

struct ModalSeen {
    bool opened = false;
    QString caption;
    QStringList labels;
    QStringList buttons;
    int icons = 0;
};

// Runs `action`; if it opens a modal window, records what that window shows and presses its
// OK. A timer that has not fired when the action returns means no modal loop ever ran. A loop
// of the action's that is no modal window's, a menu's on the way to one, is looked past.
ModalSeen RunAndCloseModal(const std::function<void()>& action) {
    ModalSeen seen;
    // Local to this call, so a probe still waiting when the action returns is destroyed unfired
    // and cannot press a button in a later test.
    QTimer probe;
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, &probe, [&seen, &probe] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window) {
            // Re-armed at zero delay, the probe runs again on a later pass of whichever event loop
            // is active, until a modal window is up.
            probe.start(0);
            return;
        }
        seen.opened = true;
        seen.caption = window->windowTitle();
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) {
                ++seen.icons;
            } else {
                seen.labels << label->text();
            }
        }
        QPushButton* ok = nullptr;
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            seen.buttons << button->text();
            ok = button;
        }
        if (ok) {
            ok->click();
        }
    });
    probe.start(0);
    action();
    return seen;
}

}  // namespace

class TestSystemMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void menuEndsWithTheAboutItem() {
        auto dialog = CreateLessonDialog();
        const std::vector<CMenu::Item>& items = dialog->GetSystemMenu(FALSE)->Items();
        // Stops the test before items.size() - 2 could wrap round, the size being unsigned.
        QVERIFY(items.size() >= 2);
        const CMenu::Item& separator = items[items.size() - 2];
        const CMenu::Item& about = items.back();
        QVERIFY(separator.flags & MF_SEPARATOR);
        QVERIFY(!(about.flags & MF_SEPARATOR));
        QCOMPARE(about.id, UINT_PTR{IDM_ABOUTBOX});
        QCOMPARE(QString::fromUtf8(about.text.GetString()),
                 QStringLiteral("バージョン情報 Plumora(&A)..."));
    }

    // The command id is compared with its low four bits masked off.
    void aboutOpensForItsCommandIds_data() {
        QTest::addColumn<uint>("command");
        QTest::addColumn<bool>("opens");
        // With the low four bits cleared, 0x10 to 0x1F all become 0x10 and should open the box.
        // 0x20 and 0x00 are the nearest values outside that range; 0xF010 has the same low byte
        // but keeps its high bits, so it must not match.
        for (uint id = 0x10; id <= 0x1F; ++id) {
            QTest::addRow("0x%02X", id) << id << true;
        }
        // The u suffix matters: a row's values must have exactly the column's type, here uint.
        QTest::newRow("0x20") << 0x20u << false;
        QTest::newRow("0x00") << 0x00u << false;
        QTest::newRow("move") << 0xF010u << false;
    }

    void aboutOpensForItsCommandIds() {
        QFETCH(uint, command);
        QFETCH(bool, opens);
        MessageBoxRecorder boxes;
        auto dialog = CreateLessonDialog();
        // With timer 1 stopped, nothing it does while the modal loop runs can show up as a
        // difference between the two snapshots.
        dialog->KillTimer(1);
        dialog->Click(IDC_STEP1_BEGIN);
        const LessonSnapshot before = LessonSnapshot::Take(*dialog);

        const ModalSeen seen =
            RunAndCloseModal([&] { dialog->SendMessage(WM_SYSCOMMAND, command); });

        QCOMPARE(seen.opened, opens);
        QCOMPARE(seen.caption, opens ? QStringLiteral("バージョン情報 Plumora") : QString());
        // The lesson goes on as it was, the dialog open and its state untouched.
        const QStringList changed = before.Differences(LessonSnapshot::Take(*dialog));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
        QVERIFY(dialog->GetSafeHwnd()->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(boxes.Boxes().empty());
    }

    void aboutBoxShowsNameVersionIconAndOk() {
        auto dialog = CreateLessonDialog();
        const ModalSeen seen =
            RunAndCloseModal([&] { dialog->SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX); });
        QVERIFY(seen.opened);
        QCOMPARE(seen.caption, QStringLiteral("バージョン情報 Plumora"));
        QCOMPARE(seen.icons, 1);
        QCOMPARE(seen.labels.size(), 2);
        QCOMPARE(seen.labels.first(), QStringLiteral("Plumora, Version 1.0"));
        QVERIFY(!seen.labels.last().trimmed().isEmpty());
        // RunAndCloseModal presses the last button it finds; a single entry here shows that this
        // was OK.
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
    }

    // The About item of the window menu itself, chosen as a child would: the box opens over
    // the lesson, which goes on as it was once the box is closed.
    void windowMenuAboutItemOpensTheAboutBox() {
        auto dialog = CreateLessonDialog();
        dialog->KillTimer(1);
        const LessonSnapshot before = LessonSnapshot::Take(*dialog);
        QStringList offered;
        // The menu's own event loop comes first; the probe finds no modal window there and keeps
        // re-arming until the box opens.
        const ModalSeen seen = RunAndCloseModal([&] {
            offered =
                ChooseFromWindowMenu(*dialog->GetSafeHwnd(), QStringLiteral("バージョン情報"));
        });

        QVERIFY2(seen.opened, qPrintable(offered.join(u'|')));
        QCOMPARE(seen.caption, QStringLiteral("バージョン情報 Plumora"));
        const QStringList changed = before.Differences(LessonSnapshot::Take(*dialog));
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
        QVERIFY(dialog->GetSafeHwnd()->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A close request cancels without reading the fields; おしまい reads them, then ends.
    void endingTheLesson_data() {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("fieldsRead");
        QTest::newRow("window close request") << 0 << IDCANCEL << false;
        QTest::newRow("system menu Close") << 1 << IDCANCEL << false;
        QTest::newRow("おしまい") << 2 << IDOK << true;
        QTest::newRow("window menu item 閉じる") << 3 << IDCANCEL << false;
    }

    void endingTheLesson() {
        QFETCH(int, how);
        QFETCH(int, result);
        QFETCH(bool, fieldsRead);
        LessonDialogProbe dialog;
        // Queued before DoModal, which blocks, and run once its loop turns, when the window and
        // the controls used here exist.
        QTimer::singleShot(0, [&] {
            dialog.KillTimer(1);
            // Goes into the field but not into m_strEndMinute, so the member later tells whether
            // the fields were read: "42" after IDOK, empty after a cancel.
            dialog.SetDlgItemText(IDC_END_MINUTE, "42");
            switch (how) {
                case 0:
                    dialog.GetSafeHwnd()->close();
                    break;
                case 1:
                    dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
                    break;
                case 3:
                    ChooseFromWindowMenu(*dialog.GetSafeHwnd(), QStringLiteral("閉じる"));
                    break;
                default:
                    qobject_cast<QPushButton*>(dialog.GetDlgItem(IDOK))->click();
                    break;
            }
        });
        // Keeps a failed ending from hanging the run: after five seconds the dialog is ended with
        // -1, which is neither IDOK nor IDCANCEL, so the comparison fails.
        QTimer rescue;
        rescue.setSingleShot(true);
        QObject::connect(&rescue, &QTimer::timeout, &rescue, [&dialog] { dialog.EndDialog(-1); });
        rescue.start(5000);

        QCOMPARE(dialog.DoModal(), result);
        QCOMPARE(dialog.m_strEndMinute, CString(fieldsRead ? "42" : ""));
        QCOMPARE(dialog.GetSafeHwnd(), nullptr);
    }
};

QTEST_MAIN(TestSystemMenu)
#include "tst_systemmenu.moc"
