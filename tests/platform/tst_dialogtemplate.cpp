/*
 * Compares the dialog templates, and the widgets built from them, with layouts written out by
 * hand. One pass walks template, widgets and expected list by the same index, so creation order is
 * itself under test; the others check the frame, the conversion from dialog units to pixels, the
 * touching keys of the two keypads, and which controls may cover which. Expected positions are in
 * dialog units and go through the platform's conversion before they meet a widget's geometry,
 * while the clock panels are given directly in pixels.
 */
#include "lesson/AboutDlg.h"
#include "platform/CDialogEx.h"
#include "platform/CanvasWidget.h"
#include "platform/ControlText.h"
#include "platform/DialControl.h"
#include "platform/DialogUnits.h"
#include "platform/DialogWindow.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

// One control as the dialog's layout lists it, in template order; text nullptr: any text.
struct Expected {
    // Position and size are in dialog units. Several labels share id -1, so an entry is found by
    // its place in the list, not by its id. The text pointer is borrowed and must outlive the
    // entry.
    ControlKind kind;
    int id;
    const char* text;
    int x, y, cx, cy;
    bool hidden = false;  // shown by the dialog only when wanted
};

using enum ControlKind;

std::vector<Expected> LessonLayout() {
    std::vector<Expected> c = {
        {PushButton, 533, "←これを求める", 64, 7, 51, 13},
        {PushButton, 531, "←これを求める", 205, 7, 51, 13},
        {PushButton, 532, "←これを求める", 319, 7, 51, 13},
        {ReadOnlyEdit, 534, "", 421, 8, 69, 12},
        {ReadOnlyEdit, 525, "", 31, 28, 20, 15},
        {ReadOnlyEdit, 526, "", 65, 28, 20, 15},
        {ReadOnlyEdit, 529, "", 159, 28, 20, 15},
        {ReadOnlyEdit, 530, "", 200, 28, 20, 15},
        {ReadOnlyEdit, 527, "", 288, 28, 20, 15},
        {ReadOnlyEdit, 528, "", 322, 28, 20, 15},
        {PushButton, 661, "←これを入力", 97, 28, 43, 13},
        {PushButton, 662, "←これを入力", 231, 28, 43, 13},
        {PushButton, 663, "←これを入力", 353, 28, 43, 13},
        {ReadOnlyEdit, 664, "", 421, 28, 69, 12},
        {Label, -1, "ここで「時」を入力", 524, 20, 52, 8},
    };
    // Entries borrow c_str() pointers from these strings, so the strings must outlive the returned
    // vector: hence static, and not changed once filled. A local vector would leave the keypad
    // entries with dangling pointers.
    static const std::vector<std::string> numbers = [] {
        std::vector<std::string> n;
        for (int i = 0; i < 60; ++i) {
            n.push_back(std::to_string(i));
        }
        return n;
    }();
    // Three hour keys to a row, 20 units apart. For n = 7: id 637, x = 520 + 20 * 1 = 540, y = 30
    // + 20 * 2 = 70.
    for (int n = 0; n < 12; ++n) {
        c.push_back({PushButton, 630 + n, numbers[n].c_str(), 520 + 20 * (n % 3), 30 + 20 * (n / 3),
                     20, 20});
    }
    c.push_back({PushButton, 660, "「時」をけす", 520, 110, 60, 20});
    c.push_back({Label, -1, "ここで「分」を入力", 524, 150, 52, 8});
    // Five minute keys to a row, 12 units apart. For n = 37: id 572, x = 520 + 12 * 2 = 544, y =
    // 160 + 12 * 7 = 244.
    for (int n = 0; n < 60; ++n) {
        c.push_back({PushButton, 535 + n, numbers[n].c_str(), 520 + 12 * (n % 5),
                     160 + 12 * (n / 5), 12, 12});
    }
    c.insert(c.end(), {
                          {PushButton, 595, "「分」をけす", 520, 304, 60, 20},
                          {PushButton, 524, "(1)はじめにおしましょう。", 10, 332, 90, 25},
                          {PushButton, 523, "(2)はりをかいてみましょう。", 110, 332, 90, 25},
                          {PushButton, 665, "(3)はりをうごかしましょう。", 210, 332, 90, 25},
                          {PushButton, 522, "(4)なにがおきるかな？", 310, 332, 90, 25},
                          {DefaultPushButton, 1, "おしまい", 520, 342, 37, 14},
                          {Label, -1, "はじまり", 32, 10, 23, 11},
                          {Label, -1, "おわり", 292, 10, 21, 11},
                          {Label, -1, "時", 53, 31, 8, 11},
                          {Label, -1, "分", 86, 31, 8, 11},
                          {Label, -1, "時", 310, 32, 8, 11},
                          {Label, -1, "分", 343, 32, 8, 11},
                          {Label, -1, "かかった時間", 159, 10, 39, 11},
                          {Label, -1, "時間", 181, 32, 15, 11},
                          {Label, -1, "分", 221, 32, 8, 11},
                          {RightAlignedLabel, 500, "0", 560, 346, 27, 8},
                          {PushButton, 666, "れんしゅうもんだい", 410, 332, 100, 25},
                          {NoPrefixLabel, 700, "", 448, 46, 71, 10},
                          {WrappingLabel, 667, "", 448, 58, 71, 25},
                          {Dial, 670, "", 42, 76, 158, 177},
                          {Dial, 671, "", 263, 76, 158, 177},
                          {PushButton, 672, "", 520, 131, 30, 17, true},
                          {PushButton, 673, "", 550, 131, 30, 17, true},
                          {Label, 674, "", 17, 31, 13, 11, true},
                          {Label, 675, "", 275, 31, 13, 11, true},
                      });
    return c;
}

// The null texts leave the wording open; CompareLayout still wants the label's to be non-empty,
// and asks nothing of the icon's.
const std::vector<Expected> kAboutLayout = {
    {Icon, -1, nullptr, 14, 14, 21, 20},
    {NoPrefixLabel, -1, "Plumora, Version 1.0", 42, 14, 114, 8},
    {Label, -1, nullptr, 42, 26, 114, 8},
    {DefaultPushButton, 1, "OK", 113, 41, 50, 14},
};

// The dialog's controls in creation order, without the canvas under them.
std::vector<QWidget*> Controls(const CDialogEx& dialog) {
    // The cast is unchecked, so the dialog must have been created before this is called.
    auto* window = static_cast<DialogWindow*>(dialog.GetSafeHwnd());
    std::vector<QWidget*> controls;
    // Direct children only: a widget nested inside a control would otherwise shift the indexes
    // that callers match against the template.
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != window->Canvas()) {
            controls.push_back(child);
        }
    }
    return controls;
}

// Tells a widget's kind from what Qt reports of it. The casts give null for another class, so each
// case tests its pointer before using it.
bool WidgetIsKind(QWidget* w, ControlKind kind, const DialogWindow& window) {
    auto* label = qobject_cast<QLabel*>(w);
    auto* button = qobject_cast<QPushButton*>(w);
    switch (kind) {
        case PushButton:
            // The button's own default flag and the window's record of its default button must
            // agree; a plain button has neither.
            return button && !button->isDefault() && window.DefaultButton() != w;
        case DefaultPushButton:
            // Drawn with the style's default-button look.
            return button && button->isDefault() && window.DefaultButton() == w;
        case ReadOnlyEdit: {
            auto* edit = qobject_cast<QLineEdit*>(w);
            return edit && edit->isReadOnly();
        }
        // The two kinds pass the same test, since the prefix handling is not looked at here; the
        // null pixmap is what tells them from an icon.
        case Label:
        case NoPrefixLabel:
            return label && (label->alignment() & Qt::AlignLeft) && label->pixmap().isNull();
        case RightAlignedLabel:
            return label && (label->alignment() & Qt::AlignRight);
        case WrappingLabel:
            return label && (label->alignment() & Qt::AlignLeft) && label->wordWrap();
        case Icon:
            return label && !label->pixmap().isNull();
        case Dial:
            return dynamic_cast<DialControl*>(w) != nullptr;
        default:
            // Kinds the templates compared here do not hold.
            return false;
    }
}

// Checks each control three ways: the template entry, the widget made from it and the expected
// entry. A failing QVERIFY or QCOMPARE returns from this helper only, so a caller that did more
// afterwards would go on with it.
void CompareLayout(UINT templateId, CDialogEx& dialog, const std::vector<Expected>& expected) {
    const DialogTemplate* tmpl = FindDialogTemplate(templateId);
    QVERIFY(tmpl);
    QCOMPARE(tmpl->controls.size(), expected.size());
    QVERIFY(dialog.Create());
    const std::vector<QWidget*> widgets = Controls(dialog);
    QCOMPARE(widgets.size(), expected.size());
    const auto& window = *static_cast<DialogWindow*>(dialog.GetSafeHwnd());

    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        const ControlTemplate& t = tmpl->controls[i];
        const QString where = QStringLiteral("control %1 (id %2)").arg(i + 1).arg(e.id);
        QVERIFY2(t.kind == e.kind, qPrintable(where));
        QCOMPARE(t.id, e.id);
        QCOMPARE(ControlIdOf(widgets[i]), e.id);
        QVERIFY2(WidgetIsKind(widgets[i], e.kind, window), qPrintable(where));
        const QString shown = QString::fromStdString(ControlText(widgets[i]));
        // A given text must be both in the template and on the widget; a null one only asks that
        // something is shown.
        if (e.text) {
            QCOMPARE(QString::fromUtf8(t.text), QString::fromUtf8(e.text));
            QCOMPARE(shown, QString::fromUtf8(e.text));
        } else if (e.kind != Icon) {
            QVERIFY2(!shown.isEmpty(), qPrintable(where));
        }
        QCOMPARE(QRect(t.x, t.y, t.cx, t.cy), QRect(e.x, e.y, e.cx, e.cy));
        QCOMPARE(widgets[i]->geometry(), DialogRectToPixels(e.x, e.y, e.cx, e.cy));
        // A dial is there only while practice lets its clock move, a hidden control only when
        // the dialog shows it; every other control always.
        const bool present = e.kind != Dial && !e.hidden;
        // isVisibleTo answers for the case that the dialog is shown, so the result does not depend
        // on whether it is. Hidden controls still count as enabled; the dials are the only
        // disabled ones.
        QVERIFY2(widgets[i]->isVisibleTo(dialog.GetSafeHwnd()) == present &&
                     widgets[i]->isEnabled() == (e.kind != Dial),
                 qPrintable(where));
    }
}

}  // namespace

class TestDialogTemplate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void lessonControlsInTemplateOrder() {
        CDialogEx dialog(IDD_PLUMORA_DIALOG);
        CompareLayout(IDD_PLUMORA_DIALOG, dialog, LessonLayout());
    }

    void aboutControlsInTemplateOrder() {
        CAboutDlg about;
        CompareLayout(IDD_ABOUTBOX, about, kAboutLayout);
    }

    // Client sizes follow from the units: 594 * 1.9 = 1128.6 gives 1129 and 364 * 1.7 = 618.8
    // gives 619; for the about box 170 * 1.9 is 323 exactly, and 62 * 1.7 = 105.4 gives 105.
    void dialogFrame_data() {
        QTest::addColumn<uint>("templateId");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("units");
        QTest::addColumn<QSize>("client");
        QTest::newRow("lesson") << uint{IDD_PLUMORA_DIALOG} << QStringLiteral("Kelvora！！")
                                << QSize(594, 364) << QSize(1129, 619);
        QTest::newRow("about") << uint{IDD_ABOUTBOX} << QStringLiteral("バージョン情報 Plumora")
                               << QSize(170, 62) << QSize(323, 105);
    }

    void dialogFrame() {
        QFETCH(uint, templateId);
        QFETCH(QString, caption);
        QFETCH(QSize, units);
        QFETCH(QSize, client);
        const DialogTemplate* tmpl = FindDialogTemplate(templateId);
        QVERIFY(tmpl);
        QCOMPARE(QString::fromUtf8(tmpl->caption), caption);
        QCOMPARE(QSize(tmpl->cx, tmpl->cy), units);
        QCOMPARE(QString::fromUtf8(tmpl->fontFace), QStringLiteral("MS UI Gothic"));
        QCOMPARE(tmpl->fontPoints, 9);

        CDialogEx dialog(templateId);
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->size(), client);
        // Fixed size: nothing to resize, maximise or minimise.
        QCOMPARE(window->minimumSize(), client);
        QCOMPARE(window->maximumSize(), client);
        QVERIFY(!(window->windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    // Our rule: x = round(1.9 du), y = round(1.7 du), at the figures the layout depends on.
    void dialogUnitsToPixels_data() {
        // The halves go up: 5 * 1.9 = 9.5 gives 10 and 5 * 1.7 = 8.5 gives 9, while 3 * 1.7 = 5.1
        // gives 5. The top row ends at unit 28 + 15 = 43, pixel 73, above the clock panels that
        // start at pixel 80.
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("pixels");
        QTest::newRow("client width") << true << 594 << 1129;
        QTest::newRow("keypads' left edge") << true << 520 << 988;
        QTest::newRow("minute key width") << true << 12 << 23;
        QTest::newRow("round half up x") << true << 5 << 10;
        QTest::newRow("client height") << false << 364 << 619;
        QTest::newRow("step buttons' top") << false << 332 << 564;
        QTest::newRow("top row's lowest bottom edge") << false << 43 << 73;
        QTest::newRow("round half up y") << false << 5 << 9;
        QTest::newRow("round down y") << false << 3 << 5;
    }

    void dialogUnitsToPixels() {
        QFETCH(bool, horizontal);
        QFETCH(int, units);
        QFETCH(int, pixels);
        QCOMPARE(horizontal ? DialogUnitsToPixelsX(units) : DialogUnitsToPixelsY(units), pixels);
    }

    // Keys that touch in the template touch on screen: no gaps, no overlaps, equal rows.
    void keypadGrid_data() {
        QTest::addColumn<int>("firstId");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("rowTops");
        QTest::newRow("hours") << IDC_HOUR_0 << 12 << 3 << QList<int>{30, 50, 70, 90};
        QTest::newRow("minutes") << IDC_MINUTE_0 << 60 << 5
                                 << QList<int>{160, 172, 184, 196, 208, 220,
                                               232, 244, 256, 268, 280, 292};
    }

    // Rounding makes rows differ in height: units 160, 172 and 184 start at pixels 272, 292 and
    // 313, so the first row is 20 pixels tall and the second 21. A fixed key height would leave
    // gaps, so each key is compared with its neighbours' edges and not with a size.
    void keypadGrid() {
        QFETCH(int, firstId);
        QFETCH(int, count);
        QFETCH(int, columns);
        QFETCH(QList<int>, rowTops);
        CDialogEx dialog(IDD_PLUMORA_DIALOG);
        QVERIFY(dialog.Create());
        // Keeps rowTops[row] in range: 60 keys in 5 columns need 12 tops.
        QCOMPARE(count / columns, rowTops.size());
        for (int n = 0; n < count; ++n) {
            const QRect key = dialog.GetDlgItem(firstId + n)->geometry();
            const int row = n / columns;
            QCOMPARE(key.top(), DialogUnitsToPixelsY(rowTops[row]));
            // QRect's right() is the last pixel inside, left + width - 1, so the next key starts
            // one further. The first key of a row has no left neighbour and is held to the
            // keypad's left edge.
            QCOMPARE(key.left(), n % columns == 0
                                     ? DialogUnitsToPixelsX(520)
                                     : dialog.GetDlgItem(firstId + n - 1)->geometry().right() + 1);
            if (row > 0) {
                const QRect above = dialog.GetDlgItem(firstId + n - columns)->geometry();
                QCOMPARE(key.top(), above.bottom() + 1);
                QCOMPARE(key.left(), above.left());
            }
        }
    }

    // The controls a dialog shows only when wanted cover none of the others when they show.
    void hiddenControlsCoverNoOther() {
        CDialogEx dialog(IDD_PLUMORA_DIALOG);
        QVERIFY(dialog.Create());
        const std::vector<QWidget*> controls = Controls(dialog);
        const std::vector<Expected> layout = LessonLayout();
        QCOMPARE(controls.size(), layout.size());
        int hidden = 0;
        for (std::size_t i = 0; i < layout.size(); ++i) {
            if (!layout[i].hidden) {
                continue;
            }
            ++hidden;
            for (std::size_t j = 0; j < layout.size(); ++j) {
                QVERIFY2(
                    i == j || !controls[i]->geometry().intersects(controls[j]->geometry()),
                    qPrintable(QStringLiteral("%1 over %2").arg(layout[i].id).arg(layout[j].id)));
            }
        }
        // Without a single hidden entry the loop would check nothing and pass.
        QVERIFY(hidden > 0);
    }

    // The clocks are drawn at fixed pixels under the controls; no control may cover them but
    // the two dials over the faces, which let the pointer through and draw nothing of their
    // own while they lack the focus.
    void noControlOverlapsAClockPanel() {
        CDialogEx dialog(IDD_PLUMORA_DIALOG);
        QVERIFY(dialog.Create());
        // In window pixels: columns 30 to 429 and 450 to 849, rows 80 to 479. Labels 700 and 667
        // begin at unit 448, and 448 * 1.9 = 851.2 gives pixel 851, so they clear the right panel
        // by a single pixel.
        const QRect panels[] = {QRect(30, 80, 400, 400), QRect(450, 80, 400, 400)};
        const std::vector<QWidget*> controls = Controls(dialog);
        // The 114 are the first 15 entries of LessonLayout, 12 hour keys, 60 minute keys, the two
        // entries between the keypads and the last 25, so a control added to the template fails
        // here too.
        QCOMPARE(controls.size(), std::size_t{114});
        for (QWidget* control : controls) {
            if (dynamic_cast<DialControl*>(control)) {
                QVERIFY(control->testAttribute(Qt::WA_TransparentForMouseEvents));
                QVERIFY(!control->autoFillBackground());
                continue;
            }
            for (const QRect& panel : panels) {
                QVERIFY2(!control->geometry().intersects(panel),
                         qPrintable(QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
                                        .arg(ControlIdOf(control))
                                        .arg(QString::fromStdString(ControlText(control)))
                                        .arg(control->x())
                                        .arg(control->y())
                                        .arg(control->width())
                                        .arg(control->height())));
            }
        }
    }
};

QTEST_MAIN(TestDialogTemplate)
#include "tst_dialogtemplate.moc"
