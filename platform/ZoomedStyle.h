#pragma once

#include <QProxyStyle>

#include <memory>

// The application's style with every length it gives grown by a zoom: the margins, spacings and
// icon sizes of a window drawn larger than the toolkit would draw it.
class ZoomedStyle final : public QProxyStyle {
public:
    explicit ZoomedStyle(double zoom);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption* option = nullptr,
                      const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;

private:
    // A length, scaled; the style's "no value" (negative) stays as it is.
    int Scaled(int pixels) const;

    double m_zoom;
    // The same style left alone: the room and the smallest sizes it gives a control, which
    // are not all lengths it can be asked for, are taken from it and grown.
    std::unique_ptr<QStyle> m_unzoomed;
};
