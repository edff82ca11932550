#include "platform/CDialogEx.h"
#include "platform/ControlText.h"
#include "res/resource.h"
#include "support/DialogFixture.h"
#include "support/MessageBoxRecorder.h"

#include <QAccessible>
#include <QLocale>
#include <QMap>
#include <QTest>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>
#include <vector>

namespace {

QString Text(const CString& text) {
    return QString::fromUtf8(text.GetString());
}

// What a screen reader gets for `object` as its name.
QString AccessibleName(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

// Stands for a screen reader while it lives: the toolkit's accessibility is switched on, as a
// reader's presence switches it on, and every name change the reader is told of is kept with
// the name it reads at that moment.
class NameChangeListener {
public:
    NameChangeListener() : m_previous(QAccessible::installUpdateHandler(&Record)) {
        Heard().clear();
        Bridge()->setActive(true);
    }
    ~NameChangeListener() {
        Bridge()->setActive(false);
        QAccessible::installUpdateHandler(m_previous);
    }
    NameChangeListener(const NameChangeListener&) = delete;
    NameChangeListener& operator=(const NameChangeListener&) = delete;

    // The names heard, oldest first; those of `of` alone where given.
    QStringList Names(const QObject* of = nullptr) const {
        QStringList names;
        for (const auto& [object, name] : Heard()) {
            if (!of || object == of) {
                names << name;
            }
        }
        return names;
    }
    void Clear() { Heard().clear(); }

private:
    // The platform's side of accessibility: only there can it be switched on.
    static QPlatformAccessibility* Bridge() {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static std::vector<std::pair<const QObject*, QString>>& Heard() {
        static std::vector<std::pair<const QObject*, QString>> heard;
        return heard;
    }
    static void Record(QAccessibleEvent* event) {
        if (event->type() == QAccessible::NameChanged) {
            Heard().emplace_back(event->object(), AccessibleName(event->object()));
        }
    }

    QAccessible::UpdateHandler m_previous;
};

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // A field says which time and which part it holds, a key hour or minute, a choice button
    // what it chooses; a button whose text says what it does is named by that text.
    void controlsSayWhatTheyAre_data() {
        QTest::addColumn<uint>("templateId");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        const uint lesson = IDD_PLUMORA_DIALOG;
        QTest::newRow("start hour field") << lesson << IDC_START_HOUR << "はじまり 時";
        QTest::newRow("start minute field") << lesson << IDC_START_MINUTE << "はじまり 分";
        QTest::newRow("elapsed hours field") << lesson << IDC_ELAPSED_HOURS << "かかった時間 時間";
        QTest::newRow("elapsed minutes field")
            << lesson << IDC_ELAPSED_MINUTES << "かかった時間 分";
        QTest::newRow("end hour field") << lesson << IDC_END_HOUR << "おわり 時";
        QTest::newRow("end minute field") << lesson << IDC_END_MINUTE << "おわり 分";
        QTest::newRow("hour key 0") << lesson << IDC_HOUR_0 << "0時";
        QTest::newRow("hour key 3") << lesson << IDC_HOUR_0 + 3 << "3時";
        QTest::newRow("hour key 11") << lesson << IDC_HOUR_11 << "11時";
        QTest::newRow("minute key 0") << lesson << IDC_MINUTE_0 << "0分";
        QTest::newRow("minute key 3") << lesson << IDC_MINUTE_0 + 3 << "3分";
        QTest::newRow("minute key 11") << lesson << IDC_MINUTE_0 + 11 << "11分";
        QTest::newRow("minute key 59") << lesson << IDC_MINUTE_59 << "59分";
        QTest::newRow("solve for the start") << lesson << IDC_SOLVE_START << "はじまりを もとめる";
        QTest::newRow("solve for the elapsed time")
            << lesson << IDC_SOLVE_ELAPSED << "かかった時間を もとめる";
        QTest::newRow("solve for the end") << lesson << IDC_SOLVE_END << "おわりを もとめる";
        QTest::newRow("input the start") << lesson << IDC_INPUT_START << "はじまりを入力";
        QTest::newRow("input the elapsed time")
            << lesson << IDC_INPUT_ELAPSED << "かかった時間を入力";
        QTest::newRow("input the end") << lesson << IDC_INPUT_END << "おわりを入力";
        QTest::newRow("clear the hour") << lesson << IDC_CLEAR_HOUR << "時をけす";
        QTest::newRow("clear the minute") << lesson << IDC_CLEAR_MINUTE << "分をけす";
        QTest::newRow("what is solved for") << lesson << IDC_SOLVE_PROMPT << "もとめるもの";
        QTest::newRow("what is input") << lesson << IDC_INPUT_PROMPT << "入力するもの";
        QTest::newRow("tick counter, with what it shows")
            << lesson << IDC_TICK_COUNTER << "かぞえたかず: 0";
        QTest::newRow("step 1 by its text")
            << lesson << IDC_STEP1_BEGIN << "(1)はじめにおしましょう。";
        QTest::newRow("step 2 by its text")
            << lesson << IDC_STEP2_DRAW_HANDS << "(2)はりをかいてみましょう。";
        QTest::newRow("step 3 by its text")
            << lesson << IDC_STEP3_MOVE_HANDS << "(3)はりをうごかしましょう。";
        QTest::newRow("step 4 by its text")
            << lesson << IDC_STEP4_WHAT_HAPPENS << "(4)なにがおきるかな？";
        QTest::newRow("おしまい by its text") << lesson << IDOK << "おしまい";
        QTest::newRow("About box OK by its text") << uint{IDD_ABOUTBOX} << IDOK << "OK";
    }

    void controlsSayWhatTheyAre() {
        QFETCH(uint, templateId);
        QFETCH(int, id);
        QFETCH(QString, name);
        CDialogEx dialog(templateId);
        QVERIFY(dialog.Create());
        QWidget* control = dialog.GetDlgItem(id);
        QVERIFY(control);
        QCOMPARE(AccessibleName(control), name);
    }

    // The counter and the score say their names and then what they show, the score's two lines
    // as one sentence; the child's name, shown after its own name, says it once. What they show
    // is their description as well.
    void namedLabelsSayWhatTheyShow_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("shown");  // null: as the dialog opens
        QTest::addColumn<QString>("name");
        QTest::newRow("counter as it opens") << IDC_TICK_COUNTER << QString() << "かぞえたかず: 0";
        QTest::newRow("counter at 12") << IDC_TICK_COUNTER << "12"
                                       << "かぞえたかず: 12";
        QTest::newRow("score as it opens, empty") << IDC_PRACTICE_SCORE << QString() << "てんすう";
        QTest::newRow("score at level 1")
            << IDC_PRACTICE_SCORE << "レベル 1\n1もんちゅう 1もんせいかい"
            << "てんすう: レベル 1、1もんちゅう 1もんせいかい";
        QTest::newRow("score at level 2")
            << IDC_PRACTICE_SCORE << "レベル 2\n5もんちゅう 4もんせいかい"
            << "てんすう: レベル 2、5もんちゅう 4もんせいかい";
        QTest::newRow("score emptied again") << IDC_PRACTICE_SCORE << ""
                                             << "てんすう";
        QTest::newRow("no child's name chosen") << IDC_CHILD_NAME << QString() << "なまえ";
        QTest::newRow("child's name, said once") << IDC_CHILD_NAME << "なまえ: はると"
                                                 << "なまえ: はると";
        QTest::newRow("child's name emptied again") << IDC_CHILD_NAME << ""
                                                    << "なまえ";
    }

    void namedLabelsSayWhatTheyShow() {
        QFETCH(int, id);
        QFETCH(QString, shown);
        QFETCH(QString, name);
        CDialogEx dialog(IDD_PLUMORA_DIALOG);
        QVERIFY(dialog.Create());
        QWidget* label = dialog.GetDlgItem(id);
        if (!shown.isNull()) {
            dialog.SetDlgItemText(IDC_PRACTICE_SCORE, "レベル 1\n0もんちゅう 0もんせいかい");
            dialog.SetDlgItemText(id, shown.toUtf8().constData());
        }
        QCOMPARE(AccessibleName(label), name);
        QCOMPARE(label->accessibleDescription(), Text(dialog.GetDlgItemText(id)));
    }

    // A change of the score is announced with the name that says it; the counter, which
    // changes every tick, and a score set to what it already shows stay quiet. With a listener
    // there from the start, the toolkit has made the labels' interfaces as they were built.
    void onlyTheScoreAnnouncesItsChanges_data() {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("heard");
        for (const bool listening : {false, true}) {
            const char* when = listening ? "listener from the start" : "listener once open";
            QTest::addRow("%s: counter ticks", when)
                << listening << IDC_TICK_COUNTER << "1" << QStringList();
            QTest::addRow("%s: score shown", when)
                << listening << IDC_PRACTICE_SCORE << "レベル 1\n0もんちゅう 0もんせいかい"
                << QStringList{"てんすう: レベル 1、0もんちゅう 0もんせいかい"};
            QTest::addRow("%s: score set to what it shows", when)
                << listening << IDC_PRACTICE_SCORE << "" << QStringList();
        }
    }

    void onlyTheScoreAnnouncesItsChanges() {
        QFETCH(bool, listening);
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(QStringList, heard);
        std::unique_ptr<NameChangeListener> listener;
        if (listening) {
            listener = std::make_unique<NameChangeListener>();
        }
        CDialogEx dialog(IDD_PLUMORA_DIALOG);
        QVERIFY(dialog.Create());
        if (!listener) {
            listener = std::make_unique<NameChangeListener>();
        }
        listener->Clear();
        dialog.SetDlgItemText(id, text.toUtf8().constData());
        QCOMPARE(listener->Names(), heard);
    }

    // Through the lesson: its ticks change what the counter says without a word, each judged
    // practice problem is announced with its score.
    void lessonAnnouncesTheScoreNotTheTicks() {
        MessageBoxRecorder boxes;
        auto dialog = CreateLessonDialog();
        dialog->KillTimer(1);
        NameChangeListener listener;
        QWidget* counter = dialog->GetDlgItem(IDC_TICK_COUNTER);
        QWidget* score = dialog->GetDlgItem(IDC_PRACTICE_SCORE);
        for (int tick = 0; tick < 3; ++tick) {
            dialog->Tick();
        }
        QCOMPARE(AccessibleName(counter), QStringLiteral("かぞえたかず: %1").arg(dialog->m_nTicks));
        QCOMPARE(listener.Names(counter), QStringList());

        dialog->Click(IDC_PRACTICE);
        QCOMPARE(listener.Names(score),
                 QStringList{"てんすう: レベル 1、0もんちゅう 0もんせいかい"});
        KeyAnAnswer(*dialog);
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        QCOMPARE(boxes.Boxes().size(), std::size_t{1});
        const QString judged = Text(dialog->GetDlgItemText(IDC_PRACTICE_SCORE));
        QVERIFY2(judged.contains(QStringLiteral("1もんちゅう")), qPrintable(judged));
        QCOMPARE(listener.Names(score),
                 (QStringList{"てんすう: レベル 1、0もんちゅう 0もんせいかい",
                              "てんすう: " + judged.split(u'\n').join(u"、")}));
        QCOMPARE(AccessibleName(score), listener.Names(score).last());
        dialog->Tick();
        QCOMPARE(listener.Names(counter), QStringList());
    }

    // A listener tells the controls apart by name alone: every control with an id has one of
    // its own. Labels without an id only describe their neighbours.
    void noTwoControlsShareAName_data() {
        QTest::addColumn<uint>("templateId");
        QTest::newRow("lesson") << uint{IDD_PLUMORA_DIALOG};
        QTest::newRow("About box") << uint{IDD_ABOUTBOX};
    }

    void noTwoControlsShareAName() {
        QFETCH(uint, templateId);
        CDialogEx dialog(templateId);
        QVERIFY(dialog.Create());
        QMap<QString, int> owners;
        QStringList clashes;
        for (QWidget* control :
             dialog.GetSafeHwnd()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const int id = ControlIdOf(control);
            if (id == IDC_STATIC) {
                continue;
            }
            const QString name = AccessibleName(control);
            if (name.trimmed().isEmpty()) {
                clashes << QStringLiteral("%1: no name").arg(id);
            } else if (owners.contains(name)) {
                clashes << QStringLiteral("%1 and %2: '%3'").arg(owners[name]).arg(id).arg(name);
            }
            owners.insert(name, id);
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
        QVERIFY(!owners.isEmpty());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
