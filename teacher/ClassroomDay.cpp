/*
 * Finds the local day a moment falls on from the UTC offset in force at that moment, not now, so
 * that a change of summer time in between does not shift old days.
 */
#include "teacher/ClassroomDay.h"

#include "core/FloorDivision.h"
#include "core/PracticeSummary.h"
#include "core/UtcTime.h"

#include <chrono>
#include <ctime>

int LocalDay(std::int64_t msSinceEpoch) {
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv<std::int64_t>(msSinceEpoch, kMsPerSecond));
    std::tm local{};
    localtime_r(&seconds, &local);
    return LocalDayAtOffset(static_cast<int>(local.tm_gmtoff))(msSinceEpoch);
}

int Today() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return LocalDay(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}
