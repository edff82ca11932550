#pragma once

#include "platform/AfxTypes.h"
#include "platform/CString.h"
#include "platform/CWnd.h"

#include <string>
#include <vector>

// A chart control of stacked bars: one bar per category, one coloured part per series. The
// counts are whole numbers on whole-number ticks; as many categories as have room to show whole,
// evenly spaced, are named under the bars, and the pointer over a bar names its category and
// parts.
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
    CString GetCategory(int category) const;
    // The value of series `series` in category `category` as the chart holds it.
    int GetValue(int series, int category) const;
};
