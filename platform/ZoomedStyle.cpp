/*
 * Answers questions about lengths with the application style's own figures times a zoom. Single
 * lengths are scaled after the base style has answered; whole control sizes come from a second,
 * unproxied style, whose inner lookups do not return here and so are not scaled twice.
 */
#include "platform/ZoomedStyle.h"

#include <QApplication>
#include <QStyleFactory>

#include <cmath>

ZoomedStyle::ZoomedStyle(double zoom)
    : QProxyStyle(QApplication::style()->name()),
      m_zoom(zoom),
      m_unzoomed(QStyleFactory::create(QApplication::style()->name())) {}

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    return Scaled(QProxyStyle::pixelMetric(metric, option, widget));
}

int ZoomedStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                               Qt::Orientation orientation, const QStyleOption* option,
                               const QWidget* widget) const {
    return Scaled(QProxyStyle::layoutSpacing(control1, control2, orientation, option, widget));
}

QSize ZoomedStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                    const QSize& contents, const QWidget* widget) const {
    // The contents are already zoomed, so they are divided back first: at zoom 2, a width of 100
    // is asked about as 50, and an answer of 60 becomes 120.
    return m_unzoomed->sizeFromContents(type, option, contents / m_zoom, widget) * m_zoom;
}

int ZoomedStyle::Scaled(int pixels) const {
    return pixels > 0 ? static_cast<int>(std::lround(pixels * m_zoom)) : pixels;
}
