#include "platform/CBarChartCtrl.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QCursor>
#include <QFontMetricsF>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>

namespace {

// Intervals on the count axis at most; with fewer whole numbers to show, one per number.
constexpr int kMostCountIntervals = 5;
// Room a category's name takes on its axis beyond its text: the toolkit keeps a padding on
// either side and a text item's margins.
constexpr qreal kNameRoomPx = 16;
// Where the categories are kept, for reading them back: the axis names only some of them.
constexpr const char* kCategoriesProperty = "plumoraCategories";

QChartView* ViewOf(const CWnd& wnd) {
    return qobject_cast<QChartView*>(wnd.GetSafeHwnd());
}

QStackedBarSeries* BarsOf(const CWnd& wnd) {
    const QChartView* view = ViewOf(wnd);
    if (!view || view->chart()->series().isEmpty()) {
        return nullptr;
    }
    return qobject_cast<QStackedBarSeries*>(view->chart()->series().front());
}

// The whole-number step between the count axis's ticks: 1, 2 or 5 times a power of ten, the
// smallest that needs no more than kMostCountIntervals to reach `tallest`.
int CountStep(int tallest) {
    for (int power = 1;; power *= 10) {
        for (const int step : {power, 2 * power, 5 * power}) {
            if ((tallest + step - 1) / step <= kMostCountIntervals) {
                return step;
            }
        }
    }
}

// Names every few bars, from the first, as many as the axis has room for whole at `width`: the
// toolkit gives each name an equal share of the axis and cuts a name longer than its share.
void NameCategories(QCategoryAxis& axis, const QStringList& names, qreal width) {
    const QFontMetricsF metrics(axis.labelsFont());
    qreal widest = 0;
    for (const QString& name : names) {
        widest = std::max(widest, metrics.horizontalAdvance(name));
    }
    // One share more than names: the axis's start has one of its own.
    const int room = std::max(1, static_cast<int>(width / (widest + kNameRoomPx)) - 1);
    const int every = (static_cast<int>(names.size()) + room - 1) / room;
    QStringList named;
    for (qsizetype i = 0; i < names.size(); i += every) {
        named << names[i];
    }
    if (named == axis.categoriesLabels()) {
        return;
    }
    for (const QString& label : axis.categoriesLabels()) {
        axis.remove(label);
    }
    for (qsizetype i = 0; i < names.size(); i += every) {
        axis.append(names[i], static_cast<qreal>(i));
    }
}

// "12/17　正解 3　不正解 1": a bar's day and its parts, for the pointer.
QString BarText(const QStringList& categories, const QStackedBarSeries& bars, int index) {
    QString text = categories.value(index);
    for (const QBarSet* set : bars.barSets()) {
        text += QStringLiteral("\u3000%1 %2").arg(set->label()).arg(set->at(index));
    }
    return text;
}

}  // namespace

void CBarChartCtrl::SetBars(const std::vector<std::string>& categories,
                            const std::vector<Series>& series) {
    QChartView* view = ViewOf(*this);
    if (!view) {
        return;
    }
    QChart* chart = view->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    QStringList names;
    for (const std::string& category : categories) {
        names << QString::fromStdString(category);
    }
    view->setProperty(kCategoriesProperty, names);
    if (categories.empty()) {
        return;
    }
    auto* bars = new QStackedBarSeries;
    std::vector<int> heights(categories.size(), 0);
    for (const Series& part : series) {
        auto* set = new QBarSet(QString::fromStdString(part.name));
        set->setColor(
            QColor(GetRValue(part.colour), GetGValue(part.colour), GetBValue(part.colour)));
        for (std::size_t i = 0; i < categories.size(); ++i) {
            const int value = i < part.values.size() ? part.values[i] : 0;
            set->append(value);
            heights[i] += value;
        }
        bars->append(set);
    }
    chart->addSeries(bars);
    QObject::connect(bars, &QStackedBarSeries::hovered, view,
                     [names, bars](bool entered, int index, QBarSet*) {
                         if (entered) {
                             QToolTip::showText(QCursor::pos(), BarText(names, *bars, index));
                         } else {
                             QToolTip::hideText();
                         }
                     });

    // Bar i stands at i; every few bars, from the first, are named under it, as many as fit
    // whole, again whenever the chart's size changes.
    const int count = static_cast<int>(categories.size());
    auto* days = new QCategoryAxis;
    days->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    days->setGridLineVisible(false);
    days->setStartValue(-0.5);
    days->setRange(-0.5, count - 0.5);
    NameCategories(*days, names, chart->plotArea().width());
    chart->addAxis(days, Qt::AlignBottom);
    bars->attachAxis(days);
    QObject::connect(chart, &QChart::plotAreaChanged, days, [days, names](const QRectF& area) {
        NameCategories(*days, names, area.width());
    });

    // Whole problems: ticks on whole numbers only, never "2.5" or a number twice.
    const int tallest = std::max(*std::max_element(heights.begin(), heights.end()), 1);
    const int step = CountStep(tallest);
    auto* counts = new QValueAxis;
    counts->setLabelFormat(QStringLiteral("%d"));
    counts->setTickType(QValueAxis::TicksDynamic);
    counts->setTickAnchor(0);
    counts->setTickInterval(step);
    counts->setMinorTickCount(0);
    counts->setRange(0, (tallest + step - 1) / step * step);
    chart->addAxis(counts, Qt::AlignLeft);
    bars->attachAxis(counts);
}

int CBarChartCtrl::GetCategoryCount() const {
    const QChartView* view = ViewOf(*this);
    return view ? static_cast<int>(view->property(kCategoriesProperty).toStringList().size()) : 0;
}

CString CBarChartCtrl::GetCategory(int category) const {
    const QChartView* view = ViewOf(*this);
    return view ? CString(view->property(kCategoriesProperty)
                              .toStringList()
                              .value(category)
                              .toUtf8()
                              .constData())
                : CString();
}

int CBarChartCtrl::GetValue(int series, int category) const {
    const QStackedBarSeries* bars = BarsOf(*this);
    if (!bars || series < 0 || series >= bars->count()) {
        return 0;
    }
    const QBarSet* set = bars->barSets().at(series);
    return category >= 0 && category < set->count() ? static_cast<int>(set->at(category)) : 0;
}
