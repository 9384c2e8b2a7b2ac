// The computer scheduler: a season of divisional games by fixed round-robin tables, then random
// games between teams of different divisions until every team has its games, home games
// balanced and the weeks shuffled. The schedule in memory is replaced; nothing is saved.
#pragma once

#include <string>

namespace zentor {

inline constexpr long kMostScheduleWeeks = 25;
inline constexpr long kMostScheduleGames = 20;

struct ScheduleOutcome {
  // The request was refused and the schedule left as it was; `message` says why.
  bool refused = false;
  long target = 0;    // games the request asks for
  long made = 0;      // games made
  long attempts = 0;  // tries at the whole season
  std::string message;
  std::string title;
};

// `divisional_legs`: 0 none, 1 one leg, 2 and more two; `weeks` is cut to 25 and `games` (per
// team) to 20. Reseeds the generator from the clock.
ScheduleOutcome Schedule2002(long divisional_legs, long weeks, long games);

// Weeks that the divisional legs take in the league as it stands (0 when there are none).
long DivisionalWeeks(long divisional_legs);

}  // namespace zentor
