#include "LessonTestSupport.h"
#include "core/TimeRuler.h"
#include "platform/CanvasWidget.h"
#include "platform/CMenu.h"
#include "support/MessageBoxRecorder.h"
#include "support/WindowMenu.h"

#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

constexpr COLORREF kBlack = 0x00000000;
// Under both clock panels (x 30 to 849, from y 480) and down to the step buttons (y 564).
constexpr RulerBox kTimeRulerStrip{30, 480, 820, 84};

// The items drawn in the strip under the clocks.
std::vector<DrawItem> StripItems(const DisplayList& list) {
    std::vector<DrawItem> items;
    for (std::size_t i = 0; i < list.Items().size(); ++i) {
        const PixelBox& box = list.Bounds()[i];
        if (box.top >= kTimeRulerStrip.top - 2 &&
            box.bottom <= kTimeRulerStrip.top + kTimeRulerStrip.height + 2 &&
            !std::holds_alternative<FillItem>(list.Items()[i])) {
            items.push_back(list.Items()[i]);
        }
    }
    return items;
}

QStringList Texts(const std::vector<DrawItem>& items) {
    QStringList texts;
    for (const DrawItem& item : items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            texts << QString::fromStdString(text->text);
        }
    }
    return texts;
}

// The x of the red marker, or -1 when there is none.
int MarkerX(const std::vector<DrawItem>& items) {
    for (const DrawItem& item : items) {
        if (const auto* line = std::get_if<LineItem>(&item); line && line->color == kRed) {
            return line->x1;
        }
    }
    return -1;
}

void Solve(LessonDialogProbe& dialog, int startHour, int startMinute, int hours, int minutes) {
    dialog.Click(IDC_STEP1_BEGIN);
    dialog.Click(IDC_SOLVE_END);
    KeyTime(dialog, IDC_INPUT_START, startHour, startMinute);
    KeyTime(dialog, IDC_INPUT_ELAPSED, hours, minutes);
    dialog.Click(IDC_STEP2_DRAW_HANDS);
}

void ToggleRuler(LessonDialogProbe& dialog) {
    ChooseFromWindowMenu(*dialog.GetSafeHwnd(), QStringLiteral("時間のものさし"));
}

const CMenu::Item& RulerItem(LessonDialogProbe& dialog) {
    for (const CMenu::Item& item : dialog.GetSystemMenu(FALSE)->Items()) {
        if (item.id == IDM_TIMERULER) {
            return item;
        }
    }
    qFatal("no ruler item");
}

// The canvas painted as the window paints it, at `zoom` and device pixel ratio `ratio`.
QImage Painted(const LessonDialogProbe& dialog, double zoom, int ratio) {
    const QSize size(static_cast<int>(std::ceil(1129 * zoom)),
                     static_cast<int>(std::ceil(619 * zoom)));
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setFont(dialog.GetSafeHwnd()->font());
    CanvasWidget::Paint(dialog.ClientCanvas(), painter, QRegion(QRect(QPoint(0, 0), size)),
                        dialog.GetSafeHwnd()->palette().window(), zoom);
    return image;
}

}  // namespace

// The time ruler in the window: where and when it shows, how the marker follows the hands,
// and that what it says lands on the screen where its layout puts it.
class TimeRulerPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // The strip is found from the panels and the step buttons, and is where it always was.
    void stripLiesBetweenTheClocksAndTheButtons() {
        auto dialog = CreateQuietLesson();
        QCOMPARE(dialog->TimeRulerStrip(), kTimeRulerStrip);
    }

    // A (2) refused after it converted the start keeps the old end: the ruler then describes
    // the spiral the clocks draw between those two times, never a negative stretch.
    void describesWhatTheClocksShowAfterARefusal_data() {
        QTest::addColumn<bool>("animating");
        QTest::newRow("the menu item turned on after the refusal") << false;
        QTest::newRow("a tick of a running animation after the refusal") << true;
    }

    void describesWhatTheClocksShowAfterARefusal() {
        QFETCH(bool, animating);
        auto dialog = CreateQuietLesson();
        MessageBoxRecorder boxes;
        Solve(*dialog, 3, 10, 0, 30);  // ends at 3:40
        if (animating) {
            ToggleRuler(*dialog);
            dialog->Click(IDC_STEP3_MOVE_HANDS);
            dialog->Tick();
        }
        KeyTime(*dialog, IDC_INPUT_START, 5, 20);
        dialog->Click(IDC_INPUT_ELAPSED);
        dialog->Click(IDC_CLEAR_HOUR);
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        QCOMPARE(boxes.Texts(), QStringList{"所要[時]を入力しましょう。"});
        QCOMPARE(TimeMembers(*dialog), QString("start 5:20 end 3:40 elapsed 0:30"));
        if (animating) {
            dialog->Tick();
        } else {
            ToggleRuler(*dialog);
        }

        // From 5:20 on to 3:40 on the dial's next turn, as the spiral runs.
        const QStringList texts = Texts(StripItems(dialog->ClientCanvas()));
        QVERIFY2(texts.contains(QStringLiteral("ぜんぶで 10時間20分")),
                 qPrintable(texts.join(u'|')));
        for (const QString& text : texts) {
            QVERIFY2(!text.contains(u'-'), qPrintable(text));
        }
        const RulerLayout layout = dialog->TimeRulerLayout();
        for (const RulerPiece& piece : layout.pieces) {
            QVERIFY(piece.minutes >= 0 && piece.x2 >= piece.x1);
        }
        const int marker = MarkerX(StripItems(dialog->ClientCanvas()));
        QCOMPARE(marker >= 0, animating);
        if (animating) {
            QVERIFY(marker >= layout.lineX1 && marker <= layout.lineX2);
        }
    }

    // Off at start-up: the free lesson's picture is the one it always was.
    void offAtStartUp() {
        auto dialog = CreateQuietLesson();
        const CMenu::Item& item = RulerItem(*dialog);
        QCOMPARE(QString::fromUtf8(item.text.GetString()), QStringLiteral("時間のものさし"));
        QVERIFY(item.checkable);
        QVERIFY(!(item.flags & MF_CHECKED));
        Solve(*dialog, 9, 50, 0, 15);
        QVERIFY(StripItems(dialog->ClientCanvas()).empty());
    }

    void showsTheSplitAtTheOClocks_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("elapsed");
        QTest::addColumn<QStringList>("texts");  // tick times, piece lengths, total
        QTest::newRow("across one o'clock")
            << "9:50"
            << "0:15" << QStringList{"9時50分", "10時", "10時5分", "10分", "5分", "ぜんぶで 15分"};
        QTest::newRow("crossing twelve")
            << "11:50"
            << "0:20" << QStringList{"11時50分", "0時", "0時10分", "10分", "10分", "ぜんぶで 20分"};
        QTest::newRow("start = end") << "4:20"
                                     << "0:0" << QStringList{"4時20分", "ぜんぶで 0分"};
        QTest::newRow("more than three o'clocks, merged")
            << "3:10"
            << "11:55" << QStringList{"3時10分", "4時",        "3時", "3時5分",
                                      "50分",    "… 11時間 …", "5分", "ぜんぶで 11時間55分"};
    }

    // Practice writes a time read off a clock with 12 at the top, under the ruler's ticks too;
    // the free lesson's ruler above keeps 0.
    void practiceWritesTwelveUnderTheTicks() {
        auto dialog = CreateQuietLesson();
        ToggleRuler(*dialog);
        dialog->PosePracticeProblem({QuantityElapsed, {11, 50, 0, 10, 0, 20}});
        dialog->Click(IDC_HOUR_0);
        dialog->Click(IDC_MINUTE_0 + 20);
        MessageBoxRecorder boxes;
        dialog->Click(IDC_STEP2_DRAW_HANDS);
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("せいかい！")});
        QCOMPARE(Texts(StripItems(dialog->ClientCanvas())),
                 (QStringList{"11時50分", "12時", "12時10分", "10分", "10分", "ぜんぶで 20分"}));
    }

    // Turning the item on draws the ruler at once, where the layout says; off clears it.
    void showsTheSplitAtTheOClocks() {
        QFETCH(QString, start);
        QFETCH(QString, elapsed);
        QFETCH(QStringList, texts);
        auto dialog = CreateQuietLesson();
        Solve(*dialog, start.section(u':', 0, 0).toInt(), start.section(u':', 1).toInt(),
              elapsed.section(u':', 0, 0).toInt(), elapsed.section(u':', 1).toInt());
        QVERIFY(StripItems(dialog->ClientCanvas()).empty());

        ToggleRuler(*dialog);
        QVERIFY(RulerItem(*dialog).flags & MF_CHECKED);
        const std::vector<DrawItem> items = StripItems(dialog->ClientCanvas());
        QCOMPARE(Texts(items), texts);
        const RulerLayout layout = dialog->TimeRulerLayout();
        QCOMPARE(items.front(), DrawItem(LineItem{layout.lineX1, layout.lineY, layout.lineX2,
                                                  layout.lineY, kBlack, 2}));
        QCOMPARE(MarkerX(items), -1);

        ToggleRuler(*dialog);
        QVERIFY(!(RulerItem(*dialog).flags & MF_CHECKED));
        QVERIFY(StripItems(dialog->ClientCanvas()).empty());
    }

    // The marker follows the animated time minute by minute and stays when the hands stop;
    // a repaint keeps it; step (1) clears the ruler with the clocks.
    void markerFollowsTheHands() {
        auto dialog = CreateQuietLesson();
        ToggleRuler(*dialog);
        Solve(*dialog, 9, 50, 0, 15);
        const RulerLayout layout = dialog->TimeRulerLayout();
        dialog->Click(IDC_STEP3_MOVE_HANDS);
        for (int minute = 1; minute <= 15; ++minute) {
            dialog->Tick();
            QCOMPARE(MarkerX(StripItems(dialog->ClientCanvas())), RulerMarkerX(layout, minute));
        }
        QCOMPARE(dialog->m_nStage, int(StageAnswer));
        dialog->Tick();
        QCOMPARE(MarkerX(StripItems(dialog->ClientCanvas())), layout.ticks.back().x);
        dialog->Invalidate();
        QTRY_VERIFY(!dialog->IsUpdatePending());
        QCOMPARE(MarkerX(StripItems(dialog->ClientCanvas())), layout.ticks.back().x);

        dialog->Click(IDC_STEP1_BEGIN);
        QVERIFY(StripItems(dialog->ClientCanvas()).empty());
    }

    // The line and its ticks land where zoom x the layout says, at both device ratios; every
    // label's ink lies inside its box, so clipping to the box cuts nothing off.
    void pixelsWhereTheLayoutSays_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("ratio");
        QTest::newRow("zoom 1, ratio 1") << 1.0 << 1;
        QTest::newRow("zoom 1, ratio 2") << 1.0 << 2;
        QTest::newRow("zoom 1.7, ratio 1") << 1.7 << 1;
    }

    void pixelsWhereTheLayoutSays() {
        QFETCH(double, zoom);
        QFETCH(int, ratio);
        auto dialog = CreateQuietLesson();
        ToggleRuler(*dialog);
        Solve(*dialog, 11, 59, 0, 2);  // the shortest pieces and the widest time
        const RulerLayout layout = dialog->TimeRulerLayout();
        const QImage image = Painted(*dialog, zoom, ratio);
        const auto at = [&](double x, double y) {
            return image.pixelColor(static_cast<int>((x + 0.5) * zoom * ratio),
                                    static_cast<int>((y + 0.5) * zoom * ratio));
        };
        const QColor background = dialog->GetSafeHwnd()->palette().window().color();
        for (const RulerTick& tick : layout.ticks) {
            QVERIFY(at(tick.x, layout.tickTop + 2).lightness() < 100);
            QCOMPARE(at(tick.x + 5, layout.tickTop + 1), background);
        }
        // Between two ticks: the line, and nothing just above it.
        const double between = (layout.ticks[0].x + layout.ticks[1].x) / 2.0;
        QVERIFY(at(between, layout.lineY).lightness() < 100);
        QCOMPARE(at(between, layout.lineY - 4), background);

        // Each label drawn alone and unclipped: its ink stays inside its box.
        for (const DrawItem& item : StripItems(dialog->ClientCanvas())) {
            const auto* text = std::get_if<TextItem>(&item);
            if (!text) {
                continue;
            }
            QImage alone(image.size(), QImage::Format_RGB32);
            alone.setDevicePixelRatio(ratio);
            alone.fill(Qt::white);
            QPainter painter(&alone);
            painter.scale(zoom, zoom);
            QFont font = dialog->GetSafeHwnd()->font();
            font.setPixelSize(text->fontPixels);
            painter.setFont(font);
            painter.setPen(Qt::black);
            const QRect box(text->x, text->y, text->width, text->height);
            painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                             QString::fromStdString(text->text));
            painter.end();
            const QRect inside(
                QPoint(static_cast<int>(std::floor(box.left() * zoom * ratio)),
                       static_cast<int>(std::floor(box.top() * zoom * ratio))),
                QPoint(static_cast<int>(std::ceil((box.right() + 1) * zoom * ratio)),
                       static_cast<int>(std::ceil((box.bottom() + 1) * zoom * ratio))));
            int ink = 0;
            for (int y = 0; y < alone.height(); ++y) {
                for (int x = 0; x < alone.width(); ++x) {
                    if (alone.pixel(x, y) != qRgb(255, 255, 255)) {
                        ++ink;
                        QVERIFY2(inside.contains(x, y),
                                 qPrintable(QStringLiteral("%1 inks %2,%3 outside its box")
                                                .arg(QString::fromStdString(text->text))
                                                .arg(x)
                                                .arg(y)));
                    }
                }
            }
            QVERIFY(ink > 0);
        }
    }
};

QTEST_MAIN(TimeRulerPanelTest)
#include "tst_time_ruler_panel.moc"
