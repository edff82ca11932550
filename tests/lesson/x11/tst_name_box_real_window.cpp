#include "lesson/ChildNameDlg.h"
#include "res/resource.h"
#include "support/ClassLists.h"
#include "support/RecordFixture.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QObject>
#include <QTest>

// Last: the X headers define names (None, Bool) that the toolkit's headers use.
#include "support/XTestInput.h"

namespace {

// X's keysym for a Unicode character that has no keysym of its own.
KeySym UnicodeKeysym(char32_t c) {
    return 0x01000000 | c;
}

}  // namespace

// The name box in a real window, keys pressed through the X server: a kana typed finds the
// child's name, as a keyboard gives it in kana and as the kana keys of a Japanese keyboard give
// it with no input method running (half-width katakana).
class NameBoxRealWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY2(xtest::Available(), "the X server has no XTEST extension");
    }

    void typedKanaFindsTheName_data() {
        QTest::addColumn<qulonglong>("keysym");
        QTest::addColumn<QString>("selected");
        QTest::newRow("す, a key giving hiragana")
            << qulonglong(UnicodeKeysym(U'す')) << QStringLiteral("12  すずき はると");
        QTest::newRow("ｻ, the kana key サ of a Japanese keyboard")
            << qulonglong(XK_kana_SA) << QStringLiteral("10  さとう はると");
    }

    void typedKanaFindsTheName() {
        QFETCH(qulonglong, keysym);
        QFETCH(QString, selected);
        RecordFixture fixture;
        ReadClassList(fixture, ClassOfFortyTwo());
        CChildNameDlg box(*fixture.record, "");
        QVERIFY(box.Create());
        QWidget* window = box.GetSafeHwnd();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* list = qobject_cast<QListWidget*>(box.GetDlgItem(IDC_CHILDNAME_LIST));
        // The list has the keys from the start, as the box opens.
        QVERIFY(QTest::qWaitFor([list] { return list->hasFocus(); }));
        const auto selectedText = [list] {
            return list->currentItem() ? list->currentItem()->text() : QString();
        };
        QVERIFY(xtest::PressUnmappedKey(static_cast<KeySym>(keysym),
                                        [&] { return selectedText() == selected; }));
    }
};

QTEST_MAIN(NameBoxRealWindowTest)
#include "tst_name_box_real_window.moc"
