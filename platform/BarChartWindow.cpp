#include "platform/ControlClasses.h"

#include <QChartView>

// The window behind a bar chart control. Qt Charts comes with this library alone, so a dialog
// can hold a chart only where the library is loaded; loading it registers the kind.
namespace {

QWidget* CreateBarChartWindow(const QString& title, QWidget* parent) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

const bool kRegistered =
    (AfxRegisterControlClass(ControlKind::BarChart, &CreateBarChartWindow), true);

}  // namespace
