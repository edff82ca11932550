/*
 * Exercises the exchange between the lesson dialog's edit fields and its CString members, in both
 * directions, and the attachment of the tick counter's window to its member object. A table of
 * control ids and pointers to members drives the save and load tests: one fills the fields and
 * reads the members, the other fills the members and reads the fields. The other tests look at the
 * state right after creation, after repeated exchanges, and over a destroy and a second creation.
 * Each test makes its own dialog, so none relies on what another left.
 */
#include "res/resource.h"
#include "support/DialogFixture.h"

#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTest>

#include <cstddef>
#include <vector>

namespace {

// The member pointer belongs to CPlumoraDlg although the table names the members through the
// probe. C++ converts such a pointer from base to derived but not back, so a member declared in
// the probe itself would not compile here.
struct Binding {
    int id;
    CString CPlumoraDlg::*member;
};

// The eight text bindings, each field to its member.
const Binding kBindings[] = {
    {IDC_START_HOUR, &LessonDialogProbe::m_strStartHour},
    {IDC_START_MINUTE, &LessonDialogProbe::m_strStartMinute},
    {IDC_END_HOUR, &LessonDialogProbe::m_strEndHour},
    {IDC_END_MINUTE, &LessonDialogProbe::m_strEndMinute},
    {IDC_ELAPSED_HOURS, &LessonDialogProbe::m_strElapsedHours},
    {IDC_ELAPSED_MINUTES, &LessonDialogProbe::m_strElapsedMinutes},
    {IDC_SOLVE_PROMPT, &LessonDialogProbe::m_strSolvePrompt},
    {IDC_INPUT_PROMPT, &LessonDialogProbe::m_strInputPrompt},
};

// A text for each binding that no other binding holds, so a crossed binding shows.
QString Distinct(int id, const char* tag) {
    // Id 525 with the tag "field" gives "field-525". The tag keeps texts that came from a widget
    // apart from those that came from a member.
    return QStringLiteral("%1-%2").arg(QString::fromLatin1(tag)).arg(id);
}

// A missing control, or one that is not a QLineEdit, gives a marker text with its id, so the
// caller's compare fails readably instead of dereferencing null.
QString FieldText(const CWnd& dialog, int id) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
    return edit ? edit->text() : QStringLiteral("<no edit %1>").arg(id);
}

}  // namespace

class TestDataExchange : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void openingShowsTheInitialTexts_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        for (int id : {IDC_START_HOUR, IDC_START_MINUTE, IDC_END_HOUR, IDC_END_MINUTE,
                       IDC_ELAPSED_HOURS, IDC_ELAPSED_MINUTES}) {
            QTest::addRow("time field %d", id) << id << QString();
        }
        QTest::newRow("solve prompt") << IDC_SOLVE_PROMPT << QStringLiteral("何を求めるの？");
        QTest::newRow("input prompt") << IDC_INPUT_PROMPT << QStringLiteral("何を入力するの？");
        QTest::newRow("tick counter") << IDC_TICK_COUNTER << QStringLiteral("0");
    }

    void openingShowsTheInitialTexts() {
        QFETCH(int, id);
        QFETCH(QString, text);
        auto dialog = CreateLessonDialog();
        // Timer 1 is stopped before the text is read, so no timer event can change a control
        // between opening and the compare.
        dialog->KillTimer(1);
        QCOMPARE(QString::fromUtf8(dialog->GetDlgItemText(id).GetString()), text);
    }

    // Saving reads every field's whole text into its own member, and only there.
    void saveReadsEveryField() {
        auto dialog = CreateLessonDialog();
        for (const Binding& b : kBindings) {
            qobject_cast<QLineEdit*>(dialog->GetDlgItem(b.id))->setText(Distinct(b.id, "field"));
        }
        QCOMPARE(dialog->UpdateData(TRUE), TRUE);
        for (const Binding& b : kBindings) {
            QCOMPARE(QString::fromUtf8(((*dialog).*b.member).GetString()), Distinct(b.id, "field"));
        }
    }

    // Loading writes all eight members, also those that did not change since the last load.
    void loadWritesEveryField() {
        auto dialog = CreateLessonDialog();
        for (const Binding& b : kBindings) {
            (*dialog).*b.member = Distinct(b.id, "member").toUtf8().constData();
            // A load that skipped this field would leave "stale" in it and fail the compare below.
            qobject_cast<QLineEdit*>(dialog->GetDlgItem(b.id))->setText(QStringLiteral("stale"));
        }
        QCOMPARE(dialog->UpdateData(FALSE), TRUE);
        for (const Binding& b : kBindings) {
            QCOMPARE(FieldText(*dialog, b.id), Distinct(b.id, "member"));
        }
    }

    void exchangeKeepsJapaneseTextWhole() {
        auto dialog = CreateLessonDialog();
        // Eleven characters, 33 bytes in UTF-8: a length counted in the wrong unit or a cut inside
        // a character would show after the round trip.
        const QString text = QStringLiteral("開始時刻を入力します。");
        qobject_cast<QLineEdit*>(dialog->GetDlgItem(IDC_INPUT_PROMPT))->setText(text);
        dialog->UpdateData(TRUE);
        dialog->UpdateData(FALSE);
        QCOMPARE(FieldText(*dialog, IDC_INPUT_PROMPT), text);
        QCOMPARE(dialog->m_strInputPrompt, CString(text.toUtf8().constData()));
    }

    // Later exchanges, however many, leave the attachment as the first one made it: the
    // dialog holds the counter once, not once per exchange.
    void firstExchangeAttachesTheTickCounter_data() {
        QTest::addColumn<int>("rounds");
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("no later exchange") << 0 << false;
        QTest::newRow("one save and one load") << 1 << false;
        QTest::newRow("two hundred saves and loads") << 200 << false;
        QTest::newRow("a hundred hour keys, two exchanges each") << 100 << true;
    }

    void firstExchangeAttachesTheTickCounter() {
        QFETCH(int, rounds);
        QFETCH(bool, byKeys);
        // Made by hand rather than by the fixture's helper, because the handle must be seen null
        // before Create.
        LessonDialogProbe dialog;
        QCOMPARE(dialog.m_wndTickCounter.GetSafeHwnd(), nullptr);
        QVERIFY(dialog.Create());
        dialog.KillTimer(1);
        QVERIFY(dialog.GetDlgItem(IDC_TICK_COUNTER));
        for (int round = 0; round < rounds; ++round) {
            if (byKeys) {
                // Cycles through the twelve hour keys: round 99 clicks IDC_HOUR_0 + 3, since 99 %
                // 12 = 3.
                dialog.Click(IDC_HOUR_0 + round % 12);
            } else {
                dialog.UpdateData(TRUE);
                dialog.UpdateData(FALSE);
            }
        }
        QCOMPARE(dialog.m_wndTickCounter.GetSafeHwnd(), dialog.GetDlgItem(IDC_TICK_COUNTER));
        const std::vector<CWnd*>& attached = dialog.AttachedControls();
        QCOMPARE(attached.size(), std::size_t{1});
        QCOMPARE(attached.front(), static_cast<CWnd*>(&dialog.m_wndTickCounter));
    }

    // A window made again gets its control attached again; a destroyed one leaves no handle.
    void recreatedWindowReattaches() {
        LessonDialogProbe dialog;
        for (int round = 0; round < 2; ++round) {
            QVERIFY(dialog.Create());
            // A QPointer turns null when its widget is deleted, so the check after DestroyWindow
            // proves deletion and not mere hiding.
            QPointer<QWidget> counter = dialog.GetDlgItem(IDC_TICK_COUNTER);
            QVERIFY(counter);
            QCOMPARE(dialog.m_wndTickCounter.GetSafeHwnd(), counter.data());
            QCOMPARE(dialog.m_wndTickCounter.GetWindowText(), CString("0"));
            dialog.DestroyWindow();
            QVERIFY(!counter);
            QCOMPARE(dialog.m_wndTickCounter.GetSafeHwnd(), nullptr);
            QCOMPARE(dialog.GetSafeHwnd(), nullptr);
        }
    }
};

QTEST_MAIN(TestDataExchange)
#include "tst_dataexchange.moc"
