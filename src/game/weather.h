// The weather of the coming game, drawn once from the stadium and the month.
#pragma once

#include "model/types.h"

namespace zentor {

// The month of a game from the home side's games played (slot 2): 2 September .. 6 January
// (1 is August); a playoff game is always played in January.
Long MonthOfGame();

// Draws the game's temperature, wind and precipitation for stadium GameParkNumber in month
// GameMonth (chosen by MonthOfGame when none is), unless the weather was already drawn or the
// game has started.
void SetWeather();

}  // namespace zentor
