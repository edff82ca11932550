/*
 * Subtracts the two times, adding one turn when the end reads earlier: 11:50 to 0:10 gives 20.
 */
#include "core/DialMinutes.h"

#include "core/TimeUnits.h"

int MinutesOnDial(int startHour, int startMinute, int endHour, int endMinute) {
    int minutes = (endHour - startHour) * kMinutesPerHour + endMinute - startMinute;
    if (endHour < startHour || (endHour == startHour && endMinute < startMinute)) {
        minutes += kMinutesPerTurn;
    }
    return minutes;
}
