#include "platform/CBarChartCtrl.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChartView>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

QChart* ChartOf(const CWnd& wnd) {
    auto* view = qobject_cast<QChartView*>(wnd.GetSafeHwnd());
    return view ? view->chart() : nullptr;
}

QStackedBarSeries* BarsOf(const CWnd& wnd) {
    const QChart* chart = ChartOf(wnd);
    if (!chart || chart->series().isEmpty()) {
        return nullptr;
    }
    return qobject_cast<QStackedBarSeries*>(chart->series().front());
}

}  // namespace

void CBarChartCtrl::SetBars(const std::vector<std::string>& categories,
                            const std::vector<Series>& series) {
    QChart* chart = ChartOf(*this);
    if (!chart) {
        return;
    }
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    if (categories.empty()) {
        return;
    }
    auto* bars = new QStackedBarSeries;
    int tallest = 0;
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
    tallest = *std::max_element(heights.begin(), heights.end());
    chart->addSeries(bars);

    auto* days = new QBarCategoryAxis;
    for (const std::string& category : categories) {
        days->append(QString::fromStdString(category));
    }
    chart->addAxis(days, Qt::AlignBottom);
    bars->attachAxis(days);
    auto* counts = new QValueAxis;
    // Whole problems: ticks on whole numbers, never "2.5".
    counts->setLabelFormat(QStringLiteral("%d"));
    counts->setRange(0, std::max(tallest, 1));
    counts->applyNiceNumbers();
    chart->addAxis(counts, Qt::AlignLeft);
    bars->attachAxis(counts);
}

int CBarChartCtrl::GetCategoryCount() const {
    const QStackedBarSeries* bars = BarsOf(*this);
    return bars && !bars->barSets().isEmpty() ? static_cast<int>(bars->barSets().front()->count())
                                              : 0;
}

int CBarChartCtrl::GetValue(int series, int category) const {
    const QStackedBarSeries* bars = BarsOf(*this);
    if (!bars || series < 0 || series >= bars->count()) {
        return 0;
    }
    const QBarSet* set = bars->barSets().at(series);
    return category >= 0 && category < set->count() ? static_cast<int>(set->at(category)) : 0;
}
