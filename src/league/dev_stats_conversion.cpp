/*
 * Turns a text file of season lines into saved league teams in two passes. The first parses and
 * checks the file into a list of players, so a bad line ends the work before the league is
 * touched. The second builds one team at a time in team slot 1, saves it when the team name
 * changes, then saves the team list and commits. The position text decides which code field a
 * player gets, and that code with his games and starts decides his block or defence ratings. Both
 * passes split teams alike, so limits checked in the first hold in the second.
 */
#include "league/dev_stats_conversion.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "model/arith.h"
#include "model/delimited_text.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"

namespace zentor {

namespace fs = std::filesystem;

namespace {

// The second pass uses team numbers to index TeamNames and roster numbers to index slot 1, so the
// first pass must refuse a 193rd team or a 76th player before either index is used.
constexpr long kMostTeams = 192;
constexpr long kMostPlayers = 75;

// Colours of every converted team (text and border, fill), home and road.
constexpr Long kHomeFore = 0xFFFFFF, kHomeBack = 0x800000, kRoadFore = 0x800000, kRoadBack = 0xFFFFFF;

// Surnames common enough that the play-by-play needs the initial to tell players apart.
constexpr std::string_view kCommonSurnames[] = {
    "SMITH",      "JOHNSON",  "WILLIAMS", "BROWN",    "JONES", "DAVIS",   "MILLER",  "WILSON",   "MOORE",
    "TAYLOR",     "ANDERSON", "THOMAS",   "JACKSON",  "WHITE", "HARRIS",  "MARTIN",  "THOMPSON", "GREEN",
    "ROBINSON",   "LEWIS",    "WALKER",   "ALLEN",    "YOUNG", "KING",    "WRIGHT",  "HILL",     "SCOTT",
    "ADAMS",      "BAKER",    "CARTER",   "MITCHELL", "EVANS", "EDWARDS", "COLLINS", "STEWART",  "MORRIS",
    "WASHINGTON", "JAMES",    "WATSON",   "GRIFFIN",  "BELL",  "HAYES",   "TURNER",  "PARKER",   "CAMPBELL"};

// The match is exact and case-sensitive, so codes have to be trimmed and in upper case before they
// get here; MapConversionPosition does both.
bool OneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// One checked line of the file, held between the two passes. The statistics stay in file order,
// because ForEachStatistic later picks them by index.
struct ConvertedPlayer {
  std::string team;
  long uniform = 0, games = 0, starts = 0;
  std::string first_name, surname, position;
  std::vector<long> stats;
};

// Expects a position from MapConversionPosition, which fills exactly one of the three code fields;
// the branches below rely on offence and defence not both being set.
PlayerBioRecord ConvertedBio(const ConvertedPlayer& c, const MappedPosition& pos, long team) {
  PlayerBioRecord bio;
  bio.UniformNumber = ClampByte(c.uniform);
  bio.TeamByte = ClampByte(team);
  bio.FullName = c.surname + ", " + c.first_name;
  bio.ShortName = ConversionShortName(c.surname, c.first_name);
  bio.OffPositionCode = pos.offence;
  bio.DefPositionCode = pos.defence;
  bio.SpecPositionCode = pos.special;
  bio.Durability = DurabilityForGames(c.games);
  bio.RushingUsage = bio.ReceivingUsage = bio.PassingUsage = 3;

  const std::string& off = pos.offence;
  const std::string& def = pos.defence;
  const bool defender = !def.empty();
  const long r = StartsRating(c.games, c.starts, defender);
  // Splits the rating between two skills, with a floor for each. For a DT rated 6, run defence is
  // 6 x 5/7 = 4.29, so 4, and pass rush is 6 x 2/7 = 1.71, so 2.
  auto part = [r](double share, long least) { return ClampByte(std::max(least, RoundHalfEven(r * share))); };
  // Quarterbacks, running backs, receivers and kickers match no branch and keep the ratings of a
  // new record.
  if (OneOf(off, {"OL", "C", "G", "T", "C-G", "C-T", "G-T"})) {
    bio.RunBlock = bio.PassBlock = ClampByte(r);
  } else if (OneOf(def, {"DT", "DE", "DL", "DE-LB"})) {
    bio.RunDefense = part(5.0 / 7, 2);
    bio.PassRush = part(2.0 / 7, 1);
  } else if (OneOf(def, {"LB", "ILB", "OLB"})) {
    bio.RunDefense = part(5.0 / 7, 0);
    bio.PassDefense = part(2.0 / 7, 0);
  } else if (OneOf(def, {"CB", "S", "DB"})) {
    bio.PassDefense = part(1, 3);
  }
  return bio;
}

}  // namespace

// The conversion reads statistics by index and not by these names, so this list must follow the
// order of ForEachStatistic. Moving a name here does not move its column.
std::vector<std::string> ConversionStatNames() {
  return {"Fumbles",
          "FumblesRecovered",
          "FumbleTouchdowns",
          "RushAttempts",
          "RushYards",
          "RushTouchdowns",
          "LongestRun",
          "Runs10Plus",
          "RushFirstDowns",
          "PassTargets",
          "Receptions",
          "ReceivingYards",
          "LongestReception",
          "ReceivingTouchdowns",
          "Receptions25Plus",
          "ReceivingFirstDowns",
          "Drops",
          "YardsAfterCatch",
          "PassAttempts",
          "PassCompletions",
          "PassingYards",
          "PassingTouchdowns",
          "InterceptionsThrown",
          "LongestPass",
          "TimesSacked",
          "Completions25Plus",
          "OutOfPositionThrows",
          "Tackles",
          "TacklesForLoss",
          "TackleForLossYards",
          "PassesDefensed",
          "Hurries",
          "Sacks",
          "SackYardsTotal",
          "Safeties",
          "Interceptions",
          "InterceptionReturnYardsTotal",
          "LongestInterceptionReturn",
          "InterceptionTouchdowns",
          "KickReturns",
          "KickReturnYardsTotal",
          "LongestKickReturn",
          "KickReturnTouchdowns",
          "PuntReturns",
          "PuntReturnYardsTotal",
          "FairCatches",
          "PuntReturnTouchdowns",
          "LongestPuntReturn",
          "ExtraPointAttempts",
          "ExtraPointsMade",
          "FieldGoalAttempts",
          "FieldGoalsMade",
          "LongestFieldGoal",
          "FieldGoalsMade40",
          "FieldGoalAttempts40",
          "FieldGoalsMade50",
          "FieldGoalAttempts50",
          "Punts",
          "PuntYards",
          "LongestPunt",
          "PuntTouchbacks",
          "PuntsBlocked",
          "PuntsReturned",
          "PuntReturnYardsAllowed",
          "PuntsInside20",
          "TwoPointConversions",
          "ForcedFumbles"};
}

MappedPosition MapConversionPosition(std::string_view raw) {
  // The renaming has to come before the lists below: FB, NT and LB are in neither list and would
  // otherwise end up as kicking positions.
  std::string code = ToUpper(Trim(raw));
  if (code == "FB")
    code = "RB";
  else if (code == "NT")
    code = "DT";
  else if (code == "LB")
    code = "OLB";
  MappedPosition pos;
  if (OneOf(code, {"QB", "RB", "HB", "WR", "TE", "TE-WR", "RB-WR", "QB-RB", "QB-WR", "OL", "C", "G", "T",
                   "C-G", "C-T", "G-T"}))
    pos.offence = code;
  else if (OneOf(code, {"DT", "DE", "DL", "DE-LB", "ILB", "OLB", "CB", "S", "DB"}))
    pos.defence = code;
  else
    pos.special = code;
  return pos;
}

long StartsRating(long games, long starts, bool defender) {
  // The test on games avoids a division by zero; a player without games starts from 0 and is
  // lifted by the floor at the end.
  long r = games > 0 ? RoundHalfEven(6.0 * static_cast<double>(starts) / static_cast<double>(games)) : 0;
  if (starts < 8) r = std::min<long>(r, 5);
  // The order of the steps matters, as this overrides the rounded share: 11 starts in 16 games
  // give 4.125, so 4, but a defender gets 6. Below 8 starts the cap applies instead: 7 starts in 7
  // games give 6, cut to 5.
  if (starts > 10 && defender) r = 6;
  return std::max<long>(r, 3);
}

std::string ConversionShortName(std::string_view surname, std::string_view first_name) {
  std::string name(Trim(surname));
  const std::string upper = ToUpper(name);
  const bool common =
      std::find(std::begin(kCommonSurnames), std::end(kCommonSurnames), upper) != std::end(kCommonSurnames);
  const std::string first = Trim(first_name);
  // Eight letters, the comma and the initial fill the ten characters kept below, so the initial
  // survives the last cut: WASHINGTON with first name Joe becomes WASHINGT,J. Case is ignored in
  // the lookup but kept in the result.
  if (common && !first.empty()) name = name.substr(0, 8) + "," + first.substr(0, 1);
  return name.substr(0, 10);
}

DevToolResult ConvertStatistics(const std::string& folder) {
  DevToolResult result;
  if (std::string problem = CheckDevFolder(folder, "conversion league folder"); !problem.empty()) {
    result.error = problem;
    return result;
  }
  const fs::path path = fs::path(folder) / kConversionFile;
  std::error_code ec;
  // With the error code passed in, a failed lookup counts as a missing file instead of throwing.
  if (!fs::is_regular_file(path, ec)) {
    result.error = "There is no " + std::string(kConversionFile) + " in " + folder + ".";
    return result;
  }

  // The whole file is read and checked before anything is written.
  const auto bytes = ReadWholeFile(path);
  const auto lines = ReadDelimitedLines(std::string(bytes.begin(), bytes.end()));
  const std::size_t fields = kConversionLeadingFields + StatisticCount();
  std::vector<ConvertedPlayer> players;
  std::vector<std::string> teams;
  long on_team = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const auto& items = lines[n];
    const std::string where = "Player " + std::to_string(n + 1) + " of " + std::string(kConversionFile);
    if (items.size() != fields) {
      result.error = where + " has " + std::to_string(items.size()) + " fields; each player has " +
                     std::to_string(fields) + ".";
      return result;
    }
    ConvertedPlayer c;
    c.team = Trim(items[0].text);
    c.first_name = Trim(items[2].text);
    c.surname = Trim(items[3].text);
    c.position = Trim(items[4].text);
    Long value = 0;
    // Reads item i into `out`, or sets the error and returns false so that the caller can stop at
    // once. The message counts fields from 1, so the games at index 5 are reported as field 6.
    auto number = [&](std::size_t i, long& out) {
      if (!ItemToLong(items[i], value)) {
        result.error =
            where + ": field " + std::to_string(i + 1) + " (\"" + items[i].text + "\") is not a number.";
        return false;
      }
      out = value;
      return true;
    };
    if (!number(1, c.uniform) || !number(5, c.games) || !number(6, c.starts)) return result;
    c.stats.resize(StatisticCount());
    for (std::size_t i = 0; i < c.stats.size(); ++i) {
      if (!number(kConversionLeadingFields + i, c.stats[i])) return result;
    }
    if (c.team.empty() || c.surname.empty()) {
      result.error = where + " has no " + std::string(c.team.empty() ? "team" : "surname") + ".";
      return result;
    }
    // Compares with the line before only, so a team's players must stand together. A name that
    // comes back after another team counts as a further team, here and in the second pass.
    if (teams.empty() || teams.back() != c.team) {
      teams.push_back(c.team);
      on_team = 0;
    }
    // The player count goes up only while the team limit holds, and the message below tests the
    // team count again to tell which limit was passed.
    if (static_cast<long>(teams.size()) > kMostTeams || ++on_team > kMostPlayers) {
      result.error = std::string(kConversionFile) + " holds more than " +
                     (static_cast<long>(teams.size()) > kMostTeams
                          ? std::to_string(kMostTeams) + " teams."
                          : std::to_string(kMostPlayers) + " players for " + c.team + ".");
      return result;
    }
    players.push_back(std::move(c));
  }
  if (players.empty()) {
    result.error = std::string(kConversionFile) + " holds no players.";
    return result;
  }

  auto& st = State();
  // Both objects must live until the function returns. Being declared later, the change is
  // destroyed before the folder switch, so it ends while the switch is still in force.
  LeagueFolderSwitch league(folder);
  LoadTeamList();
  LeagueChange change;
  long team = 0;
  // Writes slot 1 under the current team number. Team 0 means that no team has been started, so
  // the call made for the first player does nothing.
  auto save = [&] {
    if (team == 0) return;
    st.sel.TeamSlot = 1;
    st.sel.TeamNumber = team;
    SaveTeam();
  };
  std::string current;
  for (const ConvertedPlayer& c : players) {
    if (team == 0 || c.team != current) {
      // The finished team must be saved before the number goes up and the slot is cleared, or its
      // roster would be lost.
      save();
      ++team;
      current = c.team;
      ClearTeamSlot1();
      TeamRecord& rec = st.slots.TeamRec[1];
      rec.City = c.team;
      rec.Abbreviation = c.team;
      rec.TeamType = "P";
      rec.BaseYear = static_cast<Integer>(kConversionYear);
      TeamMiscRecord& misc = st.slots.TeamMiscRec[1];
      misc.HomeFore = kHomeFore;
      misc.HomeBack = kHomeBack;
      misc.RoadFore = kRoadFore;
      misc.RoadBack = kRoadBack;
      st.tables.TeamNames[team] = c.team;
    }
    const MappedPosition pos = MapConversionPosition(c.position);
    // Roster numbers run from 1 and rely on ClearTeamSlot1 having reset the size for the new team.
    const long p = ++st.slots.RosterSize[1];
    // The reference is bound to the record in the slot, so the return code set below changes the
    // stored player and not a copy.
    PlayerBioRecord& bio = st.slots.PlayerBio(p, 1) = ConvertedBio(c, pos, team);
    PlayerStatsRecord& line = st.slots.PlayerStats(p, 1, 1);
    line.GamesPlayed = ClampByte(c.games);
    // The year is kept as an offset from 1850 so that it fits in a byte: 2005 becomes 155.
    line.StatsYear = static_cast<Byte>(kConversionYear - 1850);
    ForEachStatistic(line, [&c](std::size_t i, StatField f) { f.Set(c.stats[i]); });
    // Must follow the filling of the line, since it reads the return counts from it. A return role
    // replaces a kicking code and stands beside an offensive or defensive one: a WR with both
    // kinds of return stays WR and gets RET.
    if (line.PuntReturns > 0 && line.KickReturns > 0)
      bio.SpecPositionCode = "RET";
    else if (line.PuntReturns > 0)
      bio.SpecPositionCode = "PR";
    else if (line.KickReturns > 0)
      bio.SpecPositionCode = "KR";

    // At most one of the two codes is filled, so joining them yields that one; a kicker has
    // neither and is printed with his special code.
    const std::string code = Trim(bio.OffPositionCode.str() + bio.DefPositionCode.str());
    result.printed.push_back(PadRight(bio.FullName.str(), 22) +
                             PadRight(code.empty() ? bio.SpecPositionCode.str() : code, 6) +
                             PadRight(c.team, 16) + "G " + PadLeft(std::to_string(c.games), 2) + "  GS " +
                             PadLeft(std::to_string(c.starts), 2));
  }
  // No change of team follows the last player, so the last team has to be saved here.
  save();
  SaveTeamList();
  // The printout is already filled at this point, so a caller must look at the error and not at
  // the printed lines to learn whether the league was written.
  if (!change.Commit()) result.error = "The converted league could not be written; it was left as it was.";
  return result;
}

}  // namespace zentor
