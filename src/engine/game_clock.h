// The game clock after every timed play: the play's own seconds, the time until the next
// snap, both sides' clock management, possession and drive time, untimed college overtime and
// the end of a zoom.
#pragma once

#include <string>
#include <string_view>

#include "engine/game_notices.h"
#include "model/types.h"

namespace zentor {

void RunGameClock();

// Era factor on the seconds between snaps, by the offense's team year.
double PaceEraFactor(Long team_year);

// The down-and-distance text of the play log: down, two blanks under 10 yards to go (else
// one), the distance.
std::string DownTextOf(Long down, Long yards_to_go);
// The play log's clock: m:ss, with a leading blank when four characters long.
std::string ClockTextOf(Long seconds);
// Both written into `out` (kClockTextSize characters), for the log line every play takes; the
// view points into `out`.
std::string_view DownTextIn(Long down, Long yards_to_go, char* out);
std::string_view ClockTextIn(Long seconds, char* out);

}  // namespace zentor
