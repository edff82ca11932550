#pragma once

#include "platform/DisplayList.h"
#include "support/DialogFixture.h"

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

// The clocks' colour references (0x00BBGGRR), written out rather than through the
// product's RGB() so a swapped channel shows up.
inline constexpr COLORREF kWhite = 0x00FFFFFF;
inline constexpr COLORREF kCyan = 0x00FFFF00;
inline constexpr COLORREF kBlue = 0x00FF0000;
inline constexpr COLORREF kRed = 0x000000FF;
inline constexpr COLORREF kDarkRed = 0x000000A0;  // the hour hand of a face with numerals
inline constexpr COLORREF kPink = 0x00C0C0FF;
inline constexpr COLORREF kGreen = 0x0000A000;

inline constexpr float kStartScale = 0.3f;
inline constexpr float kGrowth = 0.07f;

using Items = std::vector<DrawItem>;

inline DrawItem Fill(int x, int y, int w, int h, COLORREF colour) {
    return FillItem{x, y, w, h, colour};
}

inline DrawItem Line(QPoint from, QPoint to, COLORREF colour, int width) {
    return LineItem{from.x(), from.y(), to.x(), to.y(), colour, width};
}

inline QColor ColourOf(COLORREF c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline QString Describe(const DrawItem& item) {
    return std::visit(Overloaded{
                          [](const FillItem& f) {
                              return QStringLiteral("Fill(%1,%2 %3x%4 #%5)")
                                  .arg(f.x)
                                  .arg(f.y)
                                  .arg(f.width)
                                  .arg(f.height)
                                  .arg(f.color, 6, 16, QLatin1Char('0'));
                          },
                          [](const TextItem& t) {
                              return QStringLiteral("Text(%1,%2 %3x%4 \"%5\" #%6 %7px)")
                                  .arg(t.x)
                                  .arg(t.y)
                                  .arg(t.width)
                                  .arg(t.height)
                                  .arg(QString::fromStdString(t.text))
                                  .arg(t.color, 6, 16, QLatin1Char('0'))
                                  .arg(t.fontPixels);
                          },
                          [](const LineItem& l) {
                              return QStringLiteral("Line(%1,%2 %3,%4 #%5 w%6)")
                                  .arg(l.x1)
                                  .arg(l.y1)
                                  .arg(l.x2)
                                  .arg(l.y2)
                                  .arg(l.color, 6, 16, QLatin1Char('0'))
                                  .arg(l.penWidth);
                          },
                      },
                      item);
}

// Lets QCOMPARE print both items when they differ.
inline char* toString(const DrawItem& item) {
    return qstrdup(Describe(item).toUtf8().constData());
}

// Empty when equal, otherwise where the two lists part.
inline QString FirstDifference(const Items& actual, const Items& expected) {
    for (size_t i = 0; i < actual.size() && i < expected.size(); ++i) {
        if (!(actual[i] == expected[i])) {
            return QStringLiteral("item %1: %2, expected %3")
                .arg(i)
                .arg(Describe(actual[i]), Describe(expected[i]));
        }
    }
    if (actual.size() != expected.size()) {
        return QStringLiteral("%1 items, expected %2").arg(actual.size()).arg(expected.size());
    }
    return {};
}

// A created lesson dialog with no real ticks, its first paint delivered and a blank canvas.
inline std::unique_ptr<LessonDialogProbe> CreateQuietDialog() {
    auto dialog = CreateLessonDialog();
    dialog->KillTimer(1);
    if (!QTest::qWaitFor([&] { return !dialog->IsUpdatePending(); })) {
        QTest::qFail("the first paint never arrived", __FILE__, __LINE__);
    }
    dialog->ClientCanvas().Clear();
    return dialog;
}

// A created lesson dialog as CreateQuietDialog gives it, its faces showing the numerals, as
// "すうじ" in the window menu turns them on.
inline std::unique_ptr<LessonDialogProbe> CreateQuietDialogWithNumerals() {
    auto dialog = CreateQuietDialog();
    dialog->SendMessage(WM_SYSCOMMAND, IDM_NUMERALS);
    dialog->ClientCanvas().Clear();
    return dialog;
}

// What `draw` leaves on a blank canvas: a fill drops what it hides, so lists are only
// comparable when drawn from empty.
inline Items DrawnBy(LessonDialogProbe& dialog, const std::function<void()>& draw) {
    dialog.ClientCanvas().Clear();
    draw();
    return dialog.ClientCanvas().Items();
}
