#include "LessonTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <cstdint>

// Last: the X headers define names (None, Bool) that the toolkit's headers use.
#include "support/XTestInput.h"

Q_DECLARE_METATYPE(PracticeProblem)

namespace {

// Set by run_on_accessibility_bus.sh: the Python that has the accessibility library, and the
// script that reads the dial with it.
constexpr const char* kPythonVariable = "PLUMORA_ATSPI_PYTHON";
constexpr const char* kReaderVariable = "PLUMORA_ATSPI_READER";
constexpr int kReaderTimeoutMs = 60000;

// The reader's lines so far, each split at its tabs.
class DialReader {
public:
    bool Start(const QString& dialName) {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(qEnvironmentVariable(kPythonVariable),
                        {qEnvironmentVariable(kReaderVariable),
                         QString::number(QCoreApplication::applicationPid()), dialName});
        return m_process.waitForStarted();
    }

    // The next line, while the toolkit goes on answering the bus; empty when none came.
    QStringList NextLine() {
        if (!QTest::qWaitFor([this] { return m_process.canReadLine() || Ended(); },
                             kReaderTimeoutMs) ||
            !m_process.canReadLine()) {
            return {};
        }
        return QString::fromUtf8(m_process.readLine()).chopped(1).split(u'\t');
    }

    void Say(const char* line) { m_process.write(line); }

    bool Finish() {
        return QTest::qWaitFor([this] { return Ended(); }, kReaderTimeoutMs) &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

private:
    bool Ended() const { return m_process.state() == QProcess::NotRunning; }

    QProcess m_process;
};

PracticeProblem ClockToSet(int hour, int minute) {
    return {QuantityStart, {hour, minute, hour, minute, 0, 0}, PracticeKind::Set};
}

// Any deck: the level a problem is posed at says whether the short hand is placed by the child.
constexpr std::uint32_t kSeed = 20261217;
constexpr int kAnyMinuteLevel = 4;

}  // namespace

// The movable clock as a screen reader on Debian hears it: through the toolkit's own bridge to
// the accessibility bus (AT-SPI), its registry and a reader in another process, with the hands
// moved by real keys.
class DialAtspiRealBusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY2(xtest::Available(), "the X server has no XTEST extension");
        QVERIFY2(qEnvironmentVariableIsSet(kPythonVariable) &&
                     qEnvironmentVariableIsSet(kReaderVariable),
                 "run through run_on_accessibility_bus.sh");
    }

    void dialIsHeardWithItsTime_data() {
        QTest::addColumn<PracticeProblem>("problem");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("dial");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<KeySym>>("keys");
        QTest::addColumn<QString>("time");

        QTest::newRow("a clock to set, three hours up and eight pages on")
            << ClockToSet(3, 40) << kFirstPracticeLevel << IDC_START_DIAL
            << QStringLiteral("はじまりの とけい")
            << QList<KeySym>{XK_Up,    XK_Up,    XK_Up,    XK_Prior, XK_Prior, XK_Prior,
                             XK_Prior, XK_Prior, XK_Prior, XK_Prior, XK_Prior}
            << QStringLiteral("3時40分");
        LessonTimes end{3, 35, 0, 0, 0, 50};
        SolveEnd(end);
        QTest::newRow("an end from 3:35, a page on")
            << PracticeProblem{QuantityEnd, end} << kFirstPracticeLevel << IDC_END_DIAL
            << QStringLiteral("おわりの とけい") << QList<KeySym>{XK_Prior}
            << QStringLiteral("3時40分");
        // The short hand 34 marks on, between 6 and 7, the minute hand nine pages on.
        QList<KeySym> placing(34, XK_Up);
        placing.append(QList<KeySym>(9, XK_Prior));
        QTest::newRow("a clock to set with the short hand placed too")
            << ClockToSet(6, 45) << kAnyMinuteLevel << IDC_START_DIAL
            << QStringLiteral("はじまりの とけい") << placing
            << QStringLiteral("6時45分、みじかいはりは 6と 7の あいだ");
    }

    void dialIsHeardWithItsTime() {
        QFETCH(PracticeProblem, problem);
        QFETCH(int, level);
        QFETCH(int, dial);
        QFETCH(QString, name);
        QFETCH(QList<KeySym>, keys);
        QFETCH(QString, time);

        auto dialog = CreateLessonDialog();
        QWidget* window = dialog->GetSafeHwnd();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        dialog->m_practice.state = PracticeState(kSeed, level);
        dialog->PosePracticeProblem(problem);
        QWidget* dialWidget = dialog->GetDlgItem(dial);
        // Reached with the real Tab key, as a keyboard user reaches it.
        for (int presses = 0; presses < 200 && !dialWidget->hasFocus(); ++presses) {
            const QWidget* before = QApplication::focusWidget();
            xtest::PressKey(XK_Tab);
            QVERIFY(QTest::qWaitFor([before] { return QApplication::focusWidget() != before; }));
        }
        QVERIFY(dialWidget->hasFocus());
        // What the toolkit itself says of the dial: the bus must carry the same.
        const QString shownFirst = FieldText(*dialog, dial);
        QVERIFY(!shownFirst.isEmpty());
        const QString help =
            QAccessible::queryAccessibleInterface(dialWidget)->text(QAccessible::Help);
        QVERIFY(help.contains(QStringLiteral("ページアップ")));
        QVERIFY(help.contains(QStringLiteral("みじかいはり")));

        DialReader reader;
        QVERIFY(reader.Start(name));
        QCOMPARE(reader.NextLine(), (QStringList{"dial", name + "、" + shownFirst, help}));
        QCOMPARE(reader.NextLine(), QStringList{"listening"});

        for (KeySym key : keys) {
            xtest::PressKey(key);
        }
        QTRY_COMPARE(FieldText(*dialog, dial), time);
        reader.Say("moved\n");
        const QStringList changes = reader.NextLine();
        QCOMPARE(changes.value(0), QStringLiteral("changes"));
        QVERIFY2(changes.value(1).toInt() > 0, "no change of the dial was heard");
        // Where the bridge sends the new name with its event, it says the last time shown.
        if (!changes.value(2).isEmpty()) {
            QCOMPARE(changes.value(2), name + "、" + time);
        }
        QCOMPARE(reader.NextLine(), (QStringList{"dial", name + "、" + time, help}));
        QVERIFY(reader.Finish());
    }
};

QTEST_MAIN(DialAtspiRealBusTest)
#include "tst_dial_atspi_real_bus.moc"
