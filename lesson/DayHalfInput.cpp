/*
 * Keeps the 午前 and 午後 fields and keys in step with the posed problem. PoseDayHalves sets
 * m_dayHalves afresh for each problem, OnHalfKey stores the child's choice in it, and both finish
 * with ShowDayHalves, which copies that state to the controls.
 */
#include "lesson/PlumoraDlg.h"

#include "core/DayTime.h"
#include "core/PracticeJudge.h"
#include "core/PracticeProblem.h"
#include "res/resource.h"

#include <iterator>

namespace {

// The fields beside the hours, with the quantity whose half each shows.
constexpr struct {
    int id;
    int quantity;
} kHalfFields[] = {
    {IDC_START_HALF, QuantityStart},
    {IDC_END_HALF, QuantityEnd},
};

// In their ids' order: the routing table passes a key's place in the range.
constexpr struct {
    int id;
    DayHalf half;
} kHalfKeys[] = {
    {IDC_HALF_MORNING, DayHalf::Morning},
    {IDC_HALF_AFTERNOON, DayHalf::Afternoon},
};
// Stops the build if the ids and the table differ in length, since a key's place is used as an
// index.
static_assert(IDC_HALF_AFTERNOON - IDC_HALF_MORNING + 1 == std::size(kHalfKeys));

}  // namespace

void CPlumoraDlg::PoseDayHalves(const PracticeProblem& problem) {
    // Drops the halves of the problem before, keyed ones included.
    m_dayHalves = {};
    m_dayHalves.shown = TellsDayHalf(problem);
    if (!m_dayHalves.shown) {
        ShowDayHalves();
        return;
    }
    m_dayHalves.keysShown = AnswersWithDayHalf(problem);
    // Only the given times are filled in; the asked one stays empty for the child. Other kinds
    // start with both empty.
    if (problem.kind == PracticeKind::Find) {
        if (problem.unknown != QuantityStart) {
            m_dayHalves.start = HalfOf(StartOfDay(problem));
        }
        if (problem.unknown != QuantityEnd) {
            m_dayHalves.end = HalfOf(EndOfDay(problem));
        }
    }
    ShowDayHalves();
}

void CPlumoraDlg::ShowDayHalves() {
    for (const auto& [id, half] : kHalfKeys) {
        if (m_dayHalves.keysShown) {
            SetDlgItemText(id, DayHalfText(half));
        }
        ShowDlgItem(id, m_dayHalves.keysShown);
    }
    for (const auto& [id, quantity] : kHalfFields) {
        // Never null here, as the table holds only the start and the end.
        const std::optional<DayHalf>* half = m_dayHalves.Of(quantity);
        if (m_dayHalves.shown) {
            SetDlgItemText(id, *half ? DayHalfText(**half) : "");
        }
        ShowDlgItem(id, m_dayHalves.shown);
    }
}

// `key` counts from 0, so 1 is 午後. Pressing another key replaces the earlier choice.
void CPlumoraDlg::OnHalfKey(int key) {
    // A time taken has no half.
    std::optional<DayHalf>* half = m_dayHalves.Of(m_nInputTarget);
    if (!m_dayHalves.keysShown || !half) {
        return;
    }
    *half = kHalfKeys[key].half;
    ShowDayHalves();
}
