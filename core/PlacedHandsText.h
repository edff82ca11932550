#pragma once

#include <string>

// What a clock whose short hand the child places apart from the minute hand shows, for one who
// cannot see it: the time read as a clock is read, by the hour the short hand is at or past, and
// where the short hand stands, which that reading alone would not tell ("6時45分、みじかいはりは
// 6と 7の あいだ", "7時45分、みじかいはりは 7"). `hourHandPlace` as HourHandPlaceAtAngle gives
// it, 0 to 719.
std::string PlacedHandsText(int hourHandPlace, int minute);
