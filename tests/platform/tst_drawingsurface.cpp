#include "support/DialogFixture.h"
#include "platform/CClientDC.h"
#include "platform/CFont.h"
#include "platform/CPen.h"

#include <QFontMetricsF>
#include <QObject>
#include <QTest>

#include <cmath>

// A drawing surface's pens and text measuring, as the clock routines and the time ruler use
// them.
class DrawingSurfaceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A surface holds the pen it selects until it selects another or goes, so that a pen can
    // tell whether it may go first.
    void surfaceHoldsItsPenWhileItLives() {
        auto dialog = CreateLessonDialog();
        CPen first(PS_SOLID, 2, RGB(0, 0, 0));
        CPen second(PS_SOLID, 3, RGB(255, 0, 0));
        {
            CClientDC dc(dialog.get());
            dc.SelectObject(&first);
            QVERIFY(first.IsSelected());
            QCOMPARE(dc.SelectObject(&second), &first);
            QVERIFY(!first.IsSelected());
            QVERIFY(second.IsSelected());
        }
        QVERIFY(!second.IsSelected());
    }

    // Widths in the surface's logical pixels, from the window's own typeface at the selected
    // size, whatever zoom the window is drawn at.
    void textExtentIsTheFontsAdvance_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixels");
        QTest::newRow("a time of day at the ruler's size") << "11時50分" << 14;
        QTest::newRow("a total at a larger size") << "ぜんぶで 11時間59分" << 20;
        QTest::newRow("nothing") << "" << 14;
    }

    void textExtentIsTheFontsAdvance() {
        QFETCH(QString, text);
        QFETCH(int, pixels);
        auto dialog = CreateLessonDialog();
        CClientDC dc(dialog.get());
        CFont font;
        font.CreatePixelFont(pixels);
        dc.SelectObject(&font);
        QFont expected = dialog->GetSafeHwnd()->font();
        expected.setPixelSize(pixels);
        const SIZE extent = dc.GetTextExtent(text.toUtf8().constData());
        QCOMPARE(extent.cx,
                 static_cast<int>(std::ceil(QFontMetricsF(expected).horizontalAdvance(text))));
        QCOMPARE(extent.cy, pixels);
        if (!text.isEmpty()) {
            QVERIFY(extent.cx > pixels);
        }
    }
};

QTEST_MAIN(DrawingSurfaceTest)
#include "tst_drawingsurface.moc"
