/*
 * Turns the typed entries of a game situation into the running game's state, and can draw such
 * entries at random. ApplyScenario parses and checks the texts, then writes quarter, clock, down,
 * ball, possession and score into the shared league state, returning a message for the first bad
 * entry or an empty string on success. RandomScenario only fills entries, so its result changes
 * the game once it has passed through ApplyScenario. The clock limit follows the quarter length in
 * the league's rules, not a fixed 15 minutes.
 */
#include "game/scenario.h"

#include <charconv>
#include <optional>
#include <string>

#include "game/game_setup.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

constexpr std::string_view kHasTheBall = " has the ball";
constexpr std::string_view kKicksOff = " kicks off";
constexpr std::string_view kRandomPossession = "Random possession";
constexpr std::string_view kScoreSuffix = " points";
// The distance of a random situation when neither short nor long yardage is drawn.
constexpr std::string_view kUsualDistance = "10";

constexpr std::string_view kQuarterMessage = "The quarter must be 1, 2, 3, 4 or 5 (overtime).";
constexpr std::string_view kDownMessage = "The down must be 1, 2, 3 or 4.";
constexpr std::string_view kToGoMessage = "The distance to go must be 1 to 99 yards.";
constexpr std::string_view kYardsToGoalMessage = "The yards to goal must be 1 to 99.";
constexpr std::string_view kScoreMessage = "The scores must be whole numbers of points.";

// A whole number typed into a box: digits only, blanks around them allowed. An empty box is
// `empty_value` (nothing for boxes that must be filled).
std::optional<long> BoxNumber(const std::string& text, std::optional<long> empty_value) {
  const std::string t = Trim(text);
  if (t.empty()) return empty_value;
  long value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  // from_chars stops at the first non-digit, so "12a" is caught by the end check and a number too
  // large for long by the error code. It would accept "-5", hence the test of the first character,
  // which exists because empty text has already returned.
  if (error != std::errc() || end != t.data() + t.size() || t[0] == '-' || t[0] == '+') return std::nullopt;
  return value;
}

long QuarterSeconds() {
  return State().settings.RulesRec.MinutesPerQuarter * 60L;
}

std::string ClockMessage() {
  return "The time left must be from 0:01 to " + NumText(QuarterSeconds() / 60) +
         ":00, with 0 to 59 seconds.";
}

std::string City(long side) {
  return Trim(State().slots.TeamRec[side].City.str());
}

}  // namespace

// The order is a code: ApplyScenario reads `possession` as an index into this list, 0 to 4.
std::vector<std::string> PossessionEntries() {
  return {City(1) + std::string(kHasTheBall), City(2) + std::string(kHasTheBall),
          City(1) + std::string(kKicksOff), City(2) + std::string(kKicksOff), std::string(kRandomPossession)};
}

std::string ScoreLabelText(long side) {
  return City(side) + std::string(kScoreSuffix);
}

std::string ApplyScenario(ScenarioEntries& e) {
  LeagueState& s = State();
  GameState& g = s.game;

  // Every box is checked before anything changes.
  const auto quarter = BoxNumber(e.quarter, std::nullopt);
  if (!quarter || *quarter < 1 || *quarter > 5) return std::string(kQuarterMessage);
  const auto minutes = BoxNumber(e.minutes, 0);
  const auto seconds = BoxNumber(e.seconds, 0);
  if (!minutes || !seconds || *seconds > 59) return ClockMessage();
  const long clock = *minutes * 60 + *seconds;
  // With 15-minute quarters 15:00 (900) passes, while 15:01 and 0:00 are refused.
  if (clock < 1 || clock > QuarterSeconds()) return ClockMessage();
  const auto down = BoxNumber(e.down, std::nullopt);
  if (!down || *down < 1 || *down > 4) return std::string(kDownMessage);
  const auto to_go = BoxNumber(e.to_go, std::nullopt);
  if (!to_go || *to_go < 1 || *to_go > 99) return std::string(kToGoMessage);
  const auto spot = BoxNumber(e.yards_to_goal, std::nullopt);
  if (!spot || *spot < 1 || *spot > 99) return std::string(kYardsToGoalMessage);
  const auto visitor_score = BoxNumber(e.visitor_score, 0);
  const auto home_score = BoxNumber(e.home_score, 0);
  if (!visitor_score || !home_score) return std::string(kScoreMessage);

  g.Quarter = *quarter;
  static constexpr const char* kQuarterMarks[] = {"", "", "2nd Quarter", "3rd Quarter", "4th Quarter"};
  // Quarters 1 and 5 leave the log line as it is; the upper bound also keeps 5 from indexing past
  // the five marks.
  if (g.Quarter >= 2 && g.Quarter <= 4) g.PlayLog[1].PlayText = kQuarterMarks[g.Quarter];
  g.GameClock = clock;
  g.Down = *down;
  g.YardsToGo = *to_go;
  g.BallSpot = *spot;
  // The distance cannot reach beyond the goal line: 10 to go at 4 yards becomes 4.
  if (g.YardsToGo > g.BallSpot) g.YardsToGo = g.BallSpot;

  if (e.possession < 0 || e.possession > 4) e.possession = 0;
  // The draw replaces the 4 in the caller's entries, so the caller can see which possession was
  // chosen.
  if (e.possession == 4) e.possession = static_cast<int>(RandomNumber(4) - 1);
  // For a kickoff the receiving side counts as the offense, so "home kicks off" (3) puts the
  // visitors there.
  const bool visitor_first = e.possession == 0 || e.possession == 3;
  g.OffenseTeam = visitor_first ? 1 : 2;
  g.DefenseTeam = visitor_first ? 2 : 1;
  g.PlayPhase = e.possession <= 1 ? "OFFENSE" : "KICKOFF";

  g.Score[1] = *visitor_score;
  g.Score[2] = *home_score;
  // Starting below 2:00 marks the warning as already given; exactly 120 seconds leaves it open.
  if (g.GameClock < 120) s.play.TwoMinuteWarningGiven[g.Quarter] = "Y";
  return "";
}

bool ScenarioIsWholeGame() {
  const GameState& g = State().game;
  return g.Quarter == 1 && g.GameClock == QuarterSeconds();
}

void TurnScenarioIntoLeagueGame() {
  LeagueState& s = State();
  s.game.GameKind = "L";
  s.game.ScenarioGame = "N";
  LoadBothTeams();
}

ScenarioEntries RandomScenario() {
  ScenarioEntries e;
  e.quarter = NumText(RandomNumber(4));
  const long minutes = RandomNumber(15);
  e.minutes = NumText(minutes);
  const long seconds = RandomNumber(60) - 1;
  // Minute 15 leaves the seconds empty, which ApplyScenario reads as 0, so the clock stays at
  // 15:00 at most.
  e.seconds = minutes == 15 ? "" : NumText(seconds);
  e.down = NumText(RandomNumber(4));
  const long r = RandomNumber(10);
  if (r <= 3) {
    e.to_go = NumText(RandomNumber(10));
  } else if (r == 4) {
    e.to_go = NumText(RandomNumber(30));
  } else {
    e.to_go = kUsualDistance;
  }
  long spot = RandomNumber(99);
  // Four times in five the spot is redrawn between 21 and 80; otherwise it may lie anywhere from 1
  // to 99.
  if (RandomNumber(5) < 5) spot = RandomNumber(60) + 20;
  e.yards_to_goal = NumText(spot);
  e.possession = static_cast<int>(RandomNumber(4) - 1);

  // The score of the time gone: a chance of a score every ninety seconds of a 60-minute game.
  const long quarter = BoxNumber(e.quarter, 0).value_or(0);
  const long clock = minutes * 60 + (minutes == 15 ? 0 : seconds);
  const long seconds_left = clock + (4 - quarter) * QuarterSeconds();
  long score[3] = {0, 0, 0};
  // In quarter 3 with 5:00 left and 15-minute quarters, 300 + 900 = 1200 seconds remain, so 2400 /
  // 90 = 26.7 gives 27 chances. Zero or fewer leaves the score at 0-0.
  const long chances = RoundHalfEven((3600 - seconds_left) / 90.0);
  for (long i = 0; i < chances; ++i) {
    const long side = RandomNumber(2);
    const long roll = RandomNumber(100);
    // Of 100 rolls, 12 give seven points (one in 30 of these only six), 6 give three, and one
    // gives two points a tenth of the time; the rest score nothing.
    if (roll <= 12) {
      score[side] += 7;
      if (RandomNumber(30) == 1) score[side] -= 1;
    } else if (roll <= 18) {
      score[side] += 3;
    } else if (roll == 19) {
      if (RandomNumber(10) == 1) score[side] += 2;
    }
  }
  e.visitor_score = NumText(score[1]);
  e.home_score = NumText(score[2]);
  return e;
}

}  // namespace zentor
