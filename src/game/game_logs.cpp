/*
 * Builds the game log of one player as lines of fixed-width figures, and the team and player lists
 * from which he is chosen. The list functions sort names together with team numbers or roster
 * places and store those in the after-game state, so a list row can be turned back into its
 * number. LoadGameLogScores must have run for the team before GameLogLines, which takes the box
 * file and the side of each game from the stored score records.
 */
#include "game/game_logs.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/game_records.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/passer_rating.h"
#include "reports/team_report.h"

namespace zentor {
namespace {

constexpr std::string_view kTabCaptions[kGameLogTabs] = {"Rushing", "Receiving", "Passing", "Defense"};
// Yards of the figures that name no mask of their own.
constexpr std::string_view kYardsMask = "###0";

std::string F(double value, std::string_view mask, std::size_t width) {
  return PadLeft(FormatMask(value, mask), width);
}

std::string H(std::string_view heading, std::size_t width) {
  return PadLeft(heading, width);
}

// Every pair compared and swapped when out of order, keeping `order` beside the keys.
template <class Key>
void ExchangeSort(std::vector<Key>& keys, std::vector<long>& order) {
  // The inner loop starts at 0 on purpose. The first pass brings the largest key to the front, and
  // each later pass puts key i in its place among those before it, so the result is ascending: 3 1
  // 2 becomes 1 3 2, then 1 2 3. `order` needs as many entries as `keys`.
  const std::size_t n = keys.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      if (keys[i] < keys[j]) {
        std::swap(keys[i], keys[j]);
        std::swap(order[i], order[j]);
      }
    }
  }
}

}  // namespace

std::string GameLogFigures(long tab, const PlayerStatsRecord& s, bool season) {
  // The widths here must agree with those in GameLogHeader, or the figures leave their headings;
  // change both together.
  switch (tab) {
    case 0:
      return F(s.RushAttempts, "##0", 4) + F(s.RushYards, kYardsMask, 5) +
             F(RatioTenth(s.RushYards, s.RushAttempts), "##0.0", 6) + F(s.LongestRun, "#0", 4) +
             F(s.RushTouchdowns, "#0", 4);
    case 1:
      return F(s.Receptions, "##0", 4) + F(s.Drops, "#0", season ? 3 : 4) +
             F(s.ReceivingYards, kYardsMask, 5) + F(RatioTenth(s.ReceivingYards, s.Receptions), "##0.0", 6) +
             F(s.LongestReception, "#0", 4) + F(s.ReceivingTouchdowns, "#0", 4);
    case 2: {
      const double rating = season ? PasserRatingOf(s)
                                   : GamePasserRating(s.PassAttempts, s.PassCompletions, s.PassingYards,
                                                      s.PassingTouchdowns, s.InterceptionsThrown);
      // A game line has a blank and three places for the sacks, the season line four places and no
      // blank. Both come to 30 characters, as the header does, so the rating stays in its column.
      return F(s.PassAttempts, "##0", 4) + F(s.PassCompletions, "##0", 4) +
             F(s.PassingYards, season ? kYardsMask : "##0", 5) + F(s.InterceptionsThrown, "#0", 3) + " " +
             F(s.PassingTouchdowns, "#0", 3) + (season ? "" : " ") +
             (season ? F(s.TimesSacked, "##0", 4) : F(s.TimesSacked, "#0", 3)) + F(rating, "##0.0", 6);
    }
    case 3:
      return F(s.Tackles, "##0", 4) + " " + F(s.TacklesForLoss, "#0", 4) + " " + F(s.Sacks, "#0", 4) + " " +
             F(s.Interceptions, "#0", 4) + " " + F(s.PassesDefensed, "#0", 4);
    default:
      return {};
  }
}

std::string_view GameLogTabCaption(long tab) {
  if (tab < 0 || tab >= kGameLogTabs) return {};
  return kTabCaptions[tab];
}

std::string GameLogHeader(long tab) {
  switch (tab) {
    case 0:
      return H("Att", 4) + H("Yds", 5) + H("Avg", 6) + H("Lg", 4) + H("TD", 4);
    case 1:
      return H("Rec", 4) + H("Drp", 4) + H("Yds", 5) + H("Avg", 6) + H("Lg", 4) + H("TD", 4);
    case 2:
      // The interceptions' figures take three places right after the yards: their heading stands
      // one place to the right, over the figures and the blank after them, or it would run into
      // "Yds".
      return H("Att", 4) + H("Cmp", 4) + H("Yds", 5) + H("Int", 4) + H("TD", 3) + " " + H("Sk", 3) +
             H("Rate", 6);
    case 3:
      return H("Tkl", 4) + " " + H("Stf", 4) + " " + H("Sck", 4) + " " + H("Int", 4) + " " + H("Def", 4);
    default:
      return {};
  }
}

double GamePasserRating(long attempts, long completions, long yards, long touchdowns, long interceptions) {
  // Tested first because every part below divides by the attempts.
  if (attempts <= 0) return 0;
  const double a = attempts;
  const auto part = [](double x) { return std::clamp(x, 0.0, 2.375); };
  // Each part is held to 0..2.375. For 20 of 30, 250 yards, 2 touchdowns and 1 interception the
  // parts are 1.833, 1.333, 1.542 and 1.333, together 6.042; times 100 / 6 that is 100.69, shown
  // as 100.7.
  const double sum = part((completions / a * 100 - 30) * 0.05) + part(touchdowns / a * 100 * 0.2) +
                     part((9.5 - interceptions / a * 100) / 9.5 * 2.375) + part((yards / a - 3) * 0.25);
  return Int(100 * sum / 6 * 10 + 0.5) / 10.0;
}

std::vector<std::string> GameLogTeamNames() {
  AfterGameState& a = State().after;
  const auto& names = State().tables.TeamNames;
  std::vector<std::string> keys;
  std::vector<long> teams;
  for (long team = 1; team <= 192; ++team) {
    if (names[team].empty()) continue;
    keys.push_back(names[team]);
    teams.push_back(team);
  }
  ExchangeSort(keys, teams);
  a.GameLogTeams.clear();
  a.GameLogTeamCount = static_cast<Long>(teams.size());
  // List rows count from 0 and team numbers from 1; unnamed teams were skipped, so a row says
  // nothing about the number without this table.
  for (std::size_t i = 0; i < teams.size(); ++i) a.GameLogTeams[static_cast<long>(i)] = teams[i];
  return keys;
}

std::vector<std::string> GameLogPlayerNames() {
  LeagueState& s = State();
  AfterGameState& a = s.after;
  std::vector<std::string> keys;
  std::vector<long> places;
  for (long p = 1; p <= s.slots.RosterSize[1]; ++p) {
    const PlayerBioRecord& bio = s.slots.PlayerBio(p, 1);
    // Without the test for 0, having no team chosen would match places whose TeamByte is 0.
    if (bio.TeamByte != s.sel.TeamNumber || s.sel.TeamNumber == 0) continue;
    keys.push_back(bio.ShortName.padded());
    places.push_back(p);
  }
  ExchangeSort(keys, places);
  // Cleared first so that no places of a longer earlier list remain behind the new ones.
  a.GameLogPlayers.clear();
  a.LeaderPlayerCount = static_cast<Long>(places.size());
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < places.size(); ++i) {
    a.GameLogPlayers[static_cast<long>(i)] = places[i];
    shown.push_back(Trim(keys[i]));
  }
  return shown;
}

void LoadGameLogScores() {
  AfterGameState& a = State().after;
  a.GameLogScores.clear();
  a.GameLogScoreCount = 0;
  for (const TeamGame& game : LoadGameScores()) {
    if (a.GameLogScoreCount >= kMostLoggedGames) break;
    GameScoreRecord rec = game.score;
    // The number of the game pair is the number of its box file.
    rec.GameNumber = ClampInteger(game.game_number);
    // Records are stored from 1, so record g belongs to the team's g-th game in GameLogLines.
    a.GameLogScores[++a.GameLogScoreCount] = rec;
  }
}

std::vector<std::string> GameLogLines(long tab) {
  LeagueState& s = State();
  const AfterGameState& a = s.after;
  const long place = s.net.SelectedRosterRow;
  const long games = s.slots.TeamGamesPlayed[1];
  std::vector<std::string> lines;
  // SelectedRosterRow is a roster place, 1..75, not a row of the sorted list; GameLogPlayers
  // translates between them.
  if (place < 1 || place > 75 || games < 1) return lines;

  const PlayerBioRecord& bio = s.slots.PlayerBio(place, 1);
  const long check = bio.TeamByte == s.sel.TeamNumber ? PlayerCheck(bio) : 0;
  for (long g = 1; g <= games; ++g) {
    PlayerStatsRecord line;
    // Starts at zero and is added in any case, so a game without a score record or a matching box
    // line still takes its row and line g stays game g.
    if (g <= a.GameLogScoreCount) {
      const GameScoreRecord& rec = a.GameLogScores[g];
      // The box file keeps the home team as side 2 and the visitor as side 1.
      const long side = rec.HomeTeamNumber == rec.TeamNumber ? 2 : 1;
      const auto path = ConfinedPath(LeagueFolderPath(), GameBoxFile(rec.GameNumber));
      // His own line only: a place that held another player in that game shows nothing.
      line = GameFilePlayerLine(path, side, place, check).value_or(PlayerStatsRecord{});
    }
    lines.push_back(GameLogFigures(tab, line, false));
  }
  lines.push_back(GameLogFigures(tab, s.slots.PlayerStats(place, 1, 2), true));
  return lines;
}

}  // namespace zentor
