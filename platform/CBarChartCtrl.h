#pragma once

#include "platform/AfxTypes.h"
#include "platform/CWnd.h"

#include <string>
#include <vector>

// A chart control of stacked bars: one bar per category, one coloured part per series.
class CBarChartCtrl : public CWnd {
public:
    struct Series {
        std::string name;
        COLORREF colour;
        std::vector<int> values;  // one per category
    };

    // Replaces what the chart shows; with no categories it shows its title alone.
    void SetBars(const std::vector<std::string>& categories, const std::vector<Series>& series);
    int GetCategoryCount() const;
    // The value of series `series` in category `category` as the chart holds it.
    int GetValue(int series, int category) const;
};
