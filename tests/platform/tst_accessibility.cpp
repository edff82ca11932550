#include "platform/CDialogEx.h"
#include "platform/ControlText.h"
#include "res/resource.h"

#include <QAccessible>
#include <QLocale>
#include <QMap>
#include <QTest>
#include <QWidget>

namespace {

// What a screen reader gets for `control` as its name.
QString AccessibleName(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<not accessible>");
}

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
        QTest::newRow("tick counter") << lesson << IDC_TICK_COUNTER << "かぞえたかず";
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

    // The counter and the score keep their names; what they show is their description.
    void namedLabelsSayWhatTheyShow() {
        CDialogEx dialog(IDD_PLUMORA_DIALOG);
        QVERIFY(dialog.Create());
        QWidget* counter = dialog.GetDlgItem(IDC_TICK_COUNTER);
        QCOMPARE(counter->accessibleDescription(), QStringLiteral("0"));
        dialog.SetDlgItemInt(IDC_TICK_COUNTER, 12);
        QCOMPARE(AccessibleName(counter), QStringLiteral("かぞえたかず"));
        QCOMPARE(counter->accessibleDescription(), QStringLiteral("12"));
        dialog.SetDlgItemText(IDC_PRACTICE_SCORE, "レベル 1\n1もんちゅう 1もんせいかい");
        QWidget* score = dialog.GetDlgItem(IDC_PRACTICE_SCORE);
        QCOMPARE(AccessibleName(score), QStringLiteral("てんすう"));
        QCOMPARE(score->accessibleDescription(),
                 QStringLiteral("レベル 1\n1もんちゅう 1もんせいかい"));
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
