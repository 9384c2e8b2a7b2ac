// Scenario games: a game that starts in the middle, from a situation the user sets or draws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentor {

inline constexpr std::string_view kScenarioTitle = "Scenario Setup";
inline constexpr std::string_view kRegularGameQuestion =
    "The whole game is left to play. Play a regular league game instead?";

// What the scenario window's boxes hold, as typed, and the possession entry chosen (0..4).
struct ScenarioEntries {
  std::string quarter, minutes, seconds, down, to_go, yards_to_goal, visitor_score, home_score;
  int possession = 0;
};

// The possession list: each side with the ball, each side kicking off, and a random pick.
std::vector<std::string> PossessionEntries();
// The label of a side's score box (side 1 visitor, 2 home).
std::string ScoreLabelText(long side);

// Checks the entries and, when every one is good, sets the game up from them and returns "";
// otherwise returns the message for the first wrong entry and changes nothing. A random
// possession entry is drawn here, and the drawn entry (0..3) is left in `entries.possession`.
std::string ApplyScenario(ScenarioEntries& entries);
// After a good OK: true when the whole game is still to play (first quarter, full clock).
bool ScenarioIsWholeGame();
// The answer yes to that question: a regular league game, both teams loaded afresh.
void TurnScenarioIntoLeagueGame();

// A random situation, as "&Random" fills the boxes.
ScenarioEntries RandomScenario();

}  // namespace zentor
