/*
 * Builds a projected league from three earlier seasons and later moves that league on by a year.
 * The import writes the seasons' players to a pool file, reads it back, and projects each name in
 * a roster text from a weighted average of his pooled seasons, or from position defaults when he
 * has none. Teams pass one at a time through slot 1 of the shared state, so the order of switching
 * folder, loading and saving decides which league is read and which is overwritten. The yearly
 * advance is a separate step that refuses a league whose first team already bears the later year.
 */
#include "league/dev_projection.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "league/typed_values.h"
#include "model/arith.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"

namespace zentor {

namespace fs = std::filesystem;

namespace {

// Of each player's eight lines the first three hold uniform number, name and position and the
// seventh holds the age; the others are not read.
constexpr long kLinesPerPlayer = 8;
constexpr long kFewestPlayers = 10;
constexpr long kMostPlayers = 75;

bool OneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The season's factor for a player who was found only in last season's pool, by his volume.
double VolumeFactor(std::string_view position, const PlayerStatsRecord& s) {
  // The factor falls as the volume rises: 40 carries give 2.2 and 220 give 0.9. ProjectPlayer
  // applies it to all his statistics, not only to the one measured. The code must match exactly,
  // so a combined one such as "RB-WR" gets 1.
  if (position == "RB") {
    const long carries = s.RushAttempts;
    if (carries < 50) return 2.2;
    if (carries < 100) return 1.6;
    if (carries < 150) return 1.3;
    if (carries < 200) return 1.05;
    return 0.9;
  }
  if (position == "WR" || position == "TE") {
    const long catches = s.Receptions;
    if (catches < 15) return 2.5;
    if (catches < 30) return 1.8;
    if (catches < 50) return 1.4;
    if (catches < 70) return 1.1;
    return 0.9;
  }
  if (position == "QB") {
    const long attempts = s.PassAttempts;
    if (attempts < 50) return 3;
    if (attempts < 100) return 2.2;
    if (attempts < 200) return 1.7;
    if (attempts < 300) return 1.3;
    if (attempts < 400) return 1.1;
    return 0.9;
  }
  return 1;
}

// Ratings and small figures for a player no earlier season knows.
void PositionDefaults(const MappedPosition& pos, PlayerBioRecord& bio, PlayerStatsRecord& s) {
  // ProjectPlayer derives durability from this figure, so 14 games give such a player durability
  // 4.
  s.GamesPlayed = 14;
  const std::string& off = pos.offence;
  const std::string& def = pos.defence;
  if (off == "QB") {
    s.PassAttempts = static_cast<Integer>(RandomNumber(10));
    // Whole division: 7 attempts give 3 completions and so 30 yards.
    s.PassCompletions = static_cast<Integer>(s.PassAttempts / 2);
    s.PassingYards = static_cast<Integer>(s.PassCompletions * 10);
    s.RushAttempts = static_cast<Integer>(RandomNumber(3));
    s.RushYards = s.RushAttempts;
  } else if (off == "RB") {
    bio.Breakaway = bio.ShortYardage = 2;
    bio.RunBlock = bio.PassBlock = 1;
    s.RushAttempts = static_cast<Integer>(RandomNumber(20));
    s.RushYards = static_cast<Integer>(s.RushAttempts * 4);
    s.Receptions = static_cast<Byte>(RandomNumber(5));
    s.ReceivingYards = static_cast<Integer>(s.Receptions * 7);
  } else if (off == "WR" || off == "TE") {
    if (off == "TE") bio.RunBlock = bio.PassBlock = 2;
    s.Receptions = static_cast<Byte>(RandomNumber(10));
    s.ReceivingYards = static_cast<Integer>(s.Receptions * 11);
  } else if (!off.empty()) {
    bio.RunBlock = bio.PassBlock = 2;
  }
  if (OneOf(def, {"DT", "DE", "DL"})) {
    bio.RunDefense = 2;
    bio.PassRush = 1;
    s.Tackles = static_cast<Byte>(RandomNumber(10));
  } else if (OneOf(def, {"LB", "ILB", "OLB", "DE-LB"})) {
    bio.RunDefense = 2;
    bio.PassDefense = 1;
    s.Tackles = static_cast<Byte>(RandomNumber(20));
  } else if (OneOf(def, {"CB", "S", "DB"})) {
    bio.PassDefense = 2;
    s.Tackles = static_cast<Byte>(RandomNumber(15));
  }
  if (pos.special == "K") {
    s.FieldGoalAttempts = static_cast<Byte>(RandomNumber(5));
    // The draw starts at 1, so one attempt gives none made and the byte cannot fall below zero.
    s.FieldGoalsMade = static_cast<Byte>(s.FieldGoalAttempts - 1);
    s.ExtraPointAttempts = s.ExtraPointsMade = static_cast<Byte>(RandomNumber(10));
  } else if (pos.special == "P") {
    s.Punts = static_cast<Byte>(RandomNumber(20));
    s.PuntYards = static_cast<Integer>(s.Punts * 40);
  }
}

std::vector<PooledSeason> ReadPool(const fs::path& path) {
  std::vector<PooledSeason> pool;
  RecordFile file(path, kPlayerRecordLength, false);
  const long records = file.RecordCount();
  // Each player takes two records, the bio at an odd number and his statistics right after it. The
  // bound leaves out a last bio that has no statistics record.
  for (long r = 1; r + 1 <= records; r += 2)
    pool.push_back({file.Read<PlayerBioRecord>(r), file.Read<PlayerStatsRecord>(r + 1)});
  return pool;
}

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  // Compares the folders on disk rather than their spelling, so two ways of writing one path still
  // match. An error counts as different.
  return fs::equivalent(a, b, ec);
}

std::string TeamName(long team) {
  return Trim(State().tables.TeamNames[team]);
}

}  // namespace

bool OffensiveCode(std::string_view code) {
  return OneOf(code, {"QB", "RB", "HB", "WR", "TE", "TE-WR", "RB-WR", "QB-RB", "QB-WR", "OL", "C", "G", "T",
                      "C-G", "C-T", "G-T"});
}

bool DefensiveCode(std::string_view code) {
  return OneOf(code, {"DT", "DE", "DL", "DE-LB", "LB", "ILB", "OLB", "CB", "S", "DB"});
}

// Durability by games: 16 or more 5, 14 or more 4, 10 or more 3, 5 or more 2, else 1.
Byte DurabilityForGames(long games) {
  if (games >= 16) return 5;
  if (games >= 14) return 4;
  if (games >= 10) return 3;
  if (games >= 5) return 2;
  return 1;
}

std::vector<RosterEntry> ReadRosterText(std::string_view text, std::string* error) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The bound lets the loop run once more after a final newline, which adds an empty last line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  std::vector<RosterEntry> players;
  // Whole division drops an incomplete last player: 20 lines give 2 players.
  const long count = static_cast<long>(lines.size()) / kLinesPerPlayer;
  for (long k = 0; k < count; ++k) {
    const std::size_t first = static_cast<std::size_t>(k * kLinesPerPlayer);
    RosterEntry entry;
    const auto uniform = TypedWholeNumber(lines[first]);
    const auto age = TypedWholeNumber(lines[first + 6]);
    if (!uniform || !age) {
      if (error) {
        *error = "line " + std::to_string(first + (uniform ? 7 : 1)) + " should hold a number but holds \"" +
                 lines[first + (uniform ? 6 : 0)] + "\"";
      }
      return {};
    }
    entry.uniform = *uniform;
    entry.name = Trim(lines[first + 1]);
    entry.position = ToUpper(Trim(lines[first + 2]));
    entry.age = *age;
    players.push_back(std::move(entry));
  }
  return players;
}

MappedPosition MapRosterPosition(std::string_view raw) {
  std::string code = ToUpper(Trim(raw));
  MappedPosition pos;
  // A long snapper is listed as a centre, and the separate flag keeps his role, which the position
  // code alone would lose.
  if (code == "LS") {
    pos.offence = "C";
    pos.snapper = true;
    return pos;
  }
  if (OneOf(code, {"FS", "SS", "DBF", "DBS"}))
    code = "S";
  else if (OneOf(code, {"MLB", "LBI"}))
    code = "ILB";
  else if (OneOf(code, {"FB", "RBF", "RBH"}))
    code = "RB";
  else if (OneOf(code, {"NT", "DLT"}))
    code = "DT";
  else if (code == "HB")
    code = "TE";
  else if (code == "PK")
    code = "K";
  else if (code == "OLG")
    code = "G";
  else if (code == "OLT")
    code = "T";
  else if (code == "OLC")
    code = "C";
  else if (code == "DBC")
    code = "CB";
  else if (code == "LBO")
    code = "OLB";
  else if (code == "DLE")
    code = "DE";
  // Just one of the three codes is filled. What neither list knows, a blank included, is kept as
  // the special code.
  if (OffensiveCode(code))
    pos.offence = code;
  else if (DefensiveCode(code))
    pos.defence = code;
  else
    pos.special = code;
  return pos;
}

// Statistics years are stored as years since 1850, so a stored 150 means 2000. The three weights
// add up to 1, and a season outside the three years weighs 0, which makes ProjectPlayer pass over
// it.
double SeasonWeight(const PlayerStatsRecord& stats) {
  const long years_before = kProjectionYear - (1850 + static_cast<long>(stats.StatsYear));
  switch (years_before) {
    case 1:
      return 0.52;
    case 2:
      return 0.33;
    case 3:
      return 0.15;
    default:
      return 0;
  }
}

// Matches the roster name against the pool, averages what it finds, scales the statistics by age
// and volume, and then writes identity and position from the roster entry. Only the statistics are
// scaled; ratings and games stay plain weighted averages.
ProjectedPlayer ProjectPlayer(const RosterEntry& entry, const std::vector<PooledSeason>& pool, long team) {
  ProjectedPlayer out;
  PlayerBioRecord& bio = out.bio;
  PlayerStatsRecord& s = out.stats;
  const MappedPosition pos = MapRosterPosition(entry.position);

  // His seasons by name, one for each of the three years (the first found when a name repeats).
  FixedText<20> key;
  key = ToUpper(entry.name);
  std::vector<std::pair<double, const PooledSeason*>> seasons;
  for (const PooledSeason& season : pool) {
    const double w = SeasonWeight(season.stats);
    if (w == 0 || ToUpper(season.bio.FullName.str()) != key.str()) continue;
    // The weight also serves as the mark of the year, since each of the three years has its own.
    // Comparing doubles exactly works because both sides come from the same constants.
    const bool year_taken =
        std::any_of(seasons.begin(), seasons.end(), [w](const auto& f) { return f.first == w; });
    // These pointers lead into the caller's pool, which must stay unchanged while they are used.
    if (!year_taken) seasons.emplace_back(w, &season);
  }

  double total = 0;
  for (const auto& [w, season] : seasons) total += w;
  out.found = !seasons.empty();
  if (out.found) {
    auto average = [&](auto member) {
      double sum = 0;
      for (const auto& [w, season] : seasons) sum += w * static_cast<double>(member(*season));
      // Dividing by the weights actually present keeps a missing season from pulling the average
      // down. With ratings 4 last season and 2 the season before, (0.52 * 4 + 0.33 * 2) / 0.85 is
      // about 3.2, stored as 3.
      return sum / total;
    };
    bio.PassBlock = ClampByte(RoundHalfEven(average([](const PooledSeason& p) { return p.bio.PassBlock; })));
    bio.RunBlock = ClampByte(RoundHalfEven(average([](const PooledSeason& p) { return p.bio.RunBlock; })));
    bio.RunDefense =
        ClampByte(RoundHalfEven(average([](const PooledSeason& p) { return p.bio.RunDefense; })));
    bio.PassRush = ClampByte(RoundHalfEven(average([](const PooledSeason& p) { return p.bio.PassRush; })));
    bio.PassDefense =
        ClampByte(RoundHalfEven(average([](const PooledSeason& p) { return p.bio.PassDefense; })));
    bio.ShortYardage =
        ClampByte(RoundHalfEven(average([](const PooledSeason& p) { return p.bio.ShortYardage; })));
    bio.Breakaway = ClampByte(RoundHalfEven(average([](const PooledSeason& p) { return p.bio.Breakaway; })));
    s.GamesPlayed =
        ClampByte(RoundHalfEven(average([](const PooledSeason& p) { return p.stats.GamesPlayed; })));

    // The first matching age decides, from the oldest down. Between 26 and 30 the factor stays 1
    // for everyone, and below that only quarterbacks gain.
    double factor = 1;
    const bool qb = pos.offence == "QB";
    if (entry.age >= 35)
      factor = 0.85;
    else if (entry.age >= 33)
      factor = 0.9;
    else if (entry.age >= 31)
      factor = 0.95;
    else if (qb && entry.age <= 22)
      factor = 1.4;
    else if (qb && entry.age <= 25)
      factor = 1.2;
    // The weight 0.52 belongs to the year just before the projection, so a player known only from
    // an older season gets no volume factor. A running back of 31 with 120 carries last season
    // gets 0.95 * 1.3 = 1.235, which projects 148 carries.
    const bool last_season_only = seasons.size() == 1 && seasons[0].first == 0.52;
    if (last_season_only) factor *= VolumeFactor(pos.offence, seasons[0].second->stats);

    std::vector<double> sums(StatisticCount(), 0);
    for (const auto& [weight, season] : seasons) {
      // Clang cannot capture a structured binding: capture a copy.
      const double w = weight;
      // ForEachStatistic needs a record it may write to, so it walks a copy and the pooled season
      // stays as it was.
      PlayerStatsRecord line = season->stats;
      ForEachStatistic(
          line, [&sums, w](std::size_t i, StatField f) { sums[i] += w * static_cast<double>(f.Get()); });
    }
    // The sums stay in double until here, so each statistic is rounded only once. The index ties
    // each sum to the same field it was gathered from.
    ForEachStatistic(s, [&](std::size_t i, StatField f) { f.Set(RoundHalfEven(sums[i] / total * factor)); });
    // True for a player known from last season alone or not from last season at all (0.33 + 0.15 =
    // 0.48); last season with any other exceeds it. The factor has scaled his longest gains too,
    // so they are held to 65. The small margin absorbs rounding in the sum.
    if (total <= 0.52 + 1e-9) {
      s.LongestRun = std::min<Integer>(s.LongestRun, 65);
      s.LongestReception = std::min<Integer>(s.LongestReception, 65);
      s.LongestPass = std::min<Integer>(s.LongestPass, 65);
    }
  } else {
    PositionDefaults(pos, bio, s);
  }

  // Both branches above have set the games by now, so this serves found and unfound players alike.
  // A quarterback is never put below 3.
  bio.Durability = DurabilityForGames(s.GamesPlayed);
  if (pos.offence == "QB" && bio.Durability < 3) bio.Durability = 3;
  bio.OffPositionCode = pos.offence;
  bio.DefPositionCode = pos.defence;
  bio.SpecPositionCode = pos.special;
  if (pos.snapper) bio.SnapperFlag = 1;
  // This reads the projected returns and must follow the assignment of the roster's special code,
  // which it replaces, a kicker's or punter's included.
  if (s.PuntReturns > 0 && s.KickReturns > 0)
    bio.SpecPositionCode = "RET";
  else if (s.PuntReturns > 0)
    bio.SpecPositionCode = "PR";
  else if (s.KickReturns > 0)
    bio.SpecPositionCode = "KR";

  bio.FullName = entry.name;
  bio.ShortName = SurnameOf(entry.name);
  bio.UniformNumber = ClampByte(entry.uniform);
  bio.Age = ClampByte(entry.age);
  bio.TeamByte = ClampByte(team);
  bio.RushingUsage = bio.ReceivingUsage = bio.PassingUsage = 3;
  // The statistics walk leaves the year out, so it has to be set here.
  s.StatsYear = static_cast<Byte>(kProjectionYear - 1850);
  return out;
}

// Works in three passes: gather the pool, empty the projection league, then fill it team by team.
// Trouble with a single roster is only noted in the printed lines and the other teams go on; a
// folder or pool problem ends the import with an error.
DevToolResult ImportProjectionRosters(const DevFolders& f) {
  DevToolResult result;
  auto& st = State();
  for (const auto& [folder, what] : {std::pair{f.pool, "pool folder"},
                                     {f.seasons[0], "oldest season folder"},
                                     {f.seasons[1], "middle season folder"},
                                     {f.seasons[2], "latest season folder"},
                                     {f.projection, "projection league folder"},
                                     {f.rosters, "roster folder"}}) {
    // All the folders are checked before the first file is touched, so a wrong one leaves
    // everything as it was.
    if (std::string problem = CheckDevFolder(folder, what); !problem.empty()) {
      result.error = problem;
      return result;
    }
  }
  for (const std::string& season : f.seasons) {
    if (SameFolder(season, f.projection)) {
      result.error = "The projection league needs a folder of its own: it would empty an earlier season.";
      return result;
    }
  }

  // 1. The pool: every player of the three seasons, oldest season first.
  const fs::path pool_path = fs::path(f.pool) / kProjectionPoolFile;
  std::error_code ec;
  // The pool starts from nothing, so that records of an earlier run are not mixed with the new
  // ones.
  fs::remove(pool_path, ec);
  // Declared outside the block below, so the switch covers all three passes and is undone on each
  // return from here on.
  LeagueFolderSwitch league(f.seasons[0]);
  {
    // The block closes this file before ReadPool opens the same path.
    RecordFile pool(pool_path, kPlayerRecordLength);
    if (!pool.ok()) {
      result.error = "The pool file " + pool_path.string() + " could not be written.";
      return result;
    }
    long record = 0;
    for (const std::string& season : f.seasons) {
      league.To(season);
      // The list belongs to the folder just switched to, so it has to be loaded again for each
      // season before its names are used.
      LoadTeamList();
      for (long team = 1; team <= kProjectionTeams; ++team) {
        if (TeamName(team).empty()) continue;
        st.sel.TeamSlot = 1;
        st.sel.TeamNumber = team;
        LoadTeam();
        for (long p = 1; p <= st.slots.RosterSize[1]; ++p) {
          if (st.slots.PlayerBio(p, 1).TeamByte != team) continue;
          // Bio first and statistics second, the pairing ReadPool counts on.
          pool.Write(++record, st.slots.PlayerBio(p, 1));
          pool.Write(++record, st.slots.PlayerStats(p, 1, 1));
        }
      }
    }
  }
  const std::vector<PooledSeason> pool = ReadPool(pool_path);

  // 2. The projection league takes the latest season's team list and teams, each emptied.
  const auto names = st.tables.TeamNames;
  // The latest season was loaded last, so its team list is still in the state; after this switch
  // SaveTeamList writes it to the projection folder.
  league.To(f.projection);
  SaveTeamList();
  // Runs over the whole list rather than the first kProjectionTeams places, so every named team is
  // saved with its own team record but without players.
  for (long team = 1; team <= 192; ++team) {
    if (Trim(names[team]).empty()) continue;
    league.To(f.seasons[2]);
    st.sel.TeamSlot = 1;
    st.sel.TeamNumber = team;
    LoadTeam();
    ClearSlot1Players();
    // Without this second switch SaveTeam would write the emptied team over the latest season's.
    league.To(f.projection);
    SaveTeam();
  }

  // 3. Each team from the latest season with its players from the roster text file.
  for (long team = 1; team <= kProjectionTeams; ++team) {
    const std::string name = Trim(names[team]);
    if (name.empty()) continue;
    league.To(f.seasons[2]);
    st.sel.TeamSlot = 1;
    st.sel.TeamNumber = team;
    LoadTeam();
    // The city is printed first, so the notes that follow stand beneath their team.
    result.printed.push_back(Trim(st.slots.TeamRec[1].City.str()));

    const fs::path roster_path = ConfinedPath(f.rosters, PlainNamePart(name) + ".txt");
    const auto bytes = ReadWholeFile(roster_path);
    std::string problem;
    const auto roster = ReadRosterText(std::string(bytes.begin(), bytes.end()), &problem);
    // Leaving the team here saves nothing, so the empty one written by the second pass stands.
    if (!problem.empty()) {
      result.printed.push_back("  " + roster_path.filename().string() + ": " + problem +
                               "; the team stays empty.");
      continue;
    }
    if (static_cast<long>(roster.size()) < kFewestPlayers) {
      result.printed.push_back("  " + roster_path.filename().string() + ": fewer than " +
                               std::to_string(kFewestPlayers) + " players; the team stays empty.");
      continue;
    }
    // LoadTeam has just brought in the latest season's players. Without this, a roster of 45 put
    // over a team of 60 would leave 15 old players behind it.
    ClearSlot1Players();
    long count = 0;
    for (const RosterEntry& entry : roster) {
      // Tested before the player is added, so a roster of exactly 75 is taken whole and draws no
      // note.
      if (count == kMostPlayers) {
        result.printed.push_back("  More than " + std::to_string(kMostPlayers) +
                                 " players: the rest are left out.");
        break;
      }
      const ProjectedPlayer player = ProjectPlayer(entry, pool, team);
      // The players filled in from position defaults are listed by name and team.
      if (!player.found) result.printed.push_back("  " + entry.name + "  " + name);
      ++count;
      st.slots.PlayerBio(count, 1) = player.bio;
      st.slots.PlayerStats(count, 1, 1) = player.stats;
    }
    // Clearing the slot set the size to 0, so the new count must be in place before SaveTeam.
    st.slots.RosterSize[1] = static_cast<Byte>(count);
    st.slots.TeamRec[1].BaseYear = static_cast<Integer>(kProjectionYear);
    league.To(f.projection);
    SaveTeam();
  }
  return result;
}

bool ProjectionAlreadyAdvanced(const DevFolders& f) {
  std::error_code ec;
  if (Trim(f.projection).empty() || !fs::is_directory(f.projection, ec)) return false;
  RecordFile teams(fs::path(f.projection) / kTeamsFile, kTeamRecordLength, false);
  // The first team's year speaks for the whole league, which relies on the advance saving its
  // teams together.
  return teams.Read<TeamRecord>(1).BaseYear == kAdvancedYear;
}

// Changes a statistics line in place by random draws. The trend moves the volume of play and the
// rate moves what comes of it; totals are scaled first, since the later steps look at the new
// counts to decide whether they apply. The age is the one already raised for the new year.
void AdvancePlayerLine(PlayerStatsRecord& s, long age) {
  double trend;
  // Both age limits are drawn per player: growth ends somewhere from 24 to 27 and decline begins
  // somewhere from 31 to 36. A player of 28 to 30 thus gets neither, only a drift of up to 3
  // percent either way.
  if (age <= 23 + RandomNumber(4))
    trend = UniformDraw() * 0.2;
  else if (age >= 30 + RandomNumber(6))
    trend = -UniformDraw() * 0.2;
  else
    trend = (UniformDraw() - 0.5) * 0.06;
  trend += (UniformDraw() - 0.5) * 0.1;
  // The rate stays within 2 points of the trend, so averages move little. With a trend of 0.10 and
  // a rate of 0.11, 200 carries for 800 yards become 220 for 888, from 4.0 to about 4.04 a carry.
  const double rate = trend + (UniformDraw() - 0.5) * 0.04;

  auto scale = [](auto& field, double by) {
    StatField f{};
    // The field's type picks the pointer at compile time, so Set holds the result to the range of
    // a byte or of an integer.
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, Byte>)
      f.byte = &field;
    else
      f.integer = &field;
    f.Set(RoundHalfEven(static_cast<double>(field) * (1 + by)));
  };
  for (auto* count : {&s.RushAttempts, &s.PassTargets, &s.PassAttempts, &s.PuntReturns}) scale(*count, trend);
  // A braced list of pointers must have one type, so the byte counts are kept apart from the
  // integer ones.
  for (auto* count : {&s.Receptions, &s.KickReturns, &s.Punts, &s.FieldGoalAttempts, &s.ExtraPointAttempts})
    scale(*count, trend);
  for (auto* yards : {&s.RushYards, &s.ReceivingYards, &s.PassingYards, &s.PassCompletions,
                      &s.KickReturnYardsTotal, &s.PuntReturnYardsTotal, &s.PuntYards})
    scale(*yards, rate);
  for (auto* made : {&s.FieldGoalsMade, &s.ExtraPointsMade}) scale(*made, rate);
  // The rate can exceed the trend and push successes above attempts: 50 extra points of 50 with
  // 0.10 and 0.12 become 56 of 55, which is cut back to 55.
  s.FieldGoalsMade = std::min(s.FieldGoalsMade, s.FieldGoalAttempts);
  s.ExtraPointsMade = std::min(s.ExtraPointsMade, s.ExtraPointAttempts);
  s.PassCompletions = std::min(s.PassCompletions, s.PassAttempts);

  // Touchdowns and interceptions move by a die of three faces: one fewer, the same or one more.
  auto nudge = [](Byte& v, bool applies) {
    // The sum is taken as a long, so a 0 that loses one is clamped to 0 instead of wrapping round.
    if (applies) v = ClampByte(static_cast<long>(v) + RandomNumber(3) - 2);
  };
  nudge(s.RushTouchdowns, s.RushAttempts > 0);
  nudge(s.ReceivingTouchdowns, s.Receptions > 0);
  nudge(s.PassingTouchdowns, s.PassAttempts > 0);
  nudge(s.InterceptionsThrown, s.PassAttempts > 0);
  nudge(s.Interceptions, s.Interceptions > 0);

  // Long gains move by a die that grows with them: about a tenth of the gain either way.
  auto stretch = [](Integer& v, long most) {
    if (v <= 0) return;
    // A gain of 45 gives k = 5 and a die of 11 faces, so it ends between 40 and 50. A gain of zero
    // is left alone, and others stay within 1 and the given most.
    const long k = 1 + v / 10;
    v = static_cast<Integer>(std::clamp<long>(v + RandomNumber(2 * k + 1) - (k + 1), 1, most));
  };
  stretch(s.LongestRun, 99);
  stretch(s.LongestReception, 99);
  stretch(s.LongestPass, 99);
  stretch(s.LongestPunt, 99);
  stretch(s.LongestKickReturn, 109);
  stretch(s.LongestPuntReturn, 109);
  stretch(s.LongestInterceptionReturn, 109);

  // Return touchdowns drawn again: about one in twenty returns at most.
  s.KickReturnTouchdowns = s.KickReturns > 0 ? ClampByte(RandomNumber(s.KickReturns / 20 + 1) - 1) : 0;
  // Forty returns give a die of three faces less one, so 0 to 2 touchdowns; below twenty returns
  // the result is 0.
  s.PuntReturnTouchdowns = s.PuntReturns > 0 ? ClampByte(RandomNumber(s.PuntReturns / 20 + 1) - 1) : 0;
}

// Refuses a league already advanced, then ages each named team's players and saves them as one
// change.
DevToolResult AdvanceProjectionYear(const DevFolders& f) {
  DevToolResult result;
  auto& st = State();
  if (std::string problem = CheckDevFolder(f.projection, "projection league folder"); !problem.empty()) {
    result.error = problem;
    return result;
  }
  if (ProjectionAlreadyAdvanced(f)) {
    result.error = "These teams are already listed as 2005!";
    return result;
  }
  LeagueFolderSwitch league(f.projection);
  LoadTeamList();
  // Begun before the first SaveTeam, so that the saves below belong to one change and a failed
  // Commit leaves the league at its old year.
  LeagueChange change;
  for (long team = 1; team <= kAdvancedTeams; ++team) {
    if (TeamName(team).empty()) continue;
    st.sel.TeamSlot = 1;
    st.sel.TeamNumber = team;
    LoadTeam();
    st.slots.TeamRec[1].BaseYear = static_cast<Integer>(kAdvancedYear);
    for (long p = 1; p <= st.slots.RosterSize[1]; ++p) {
      PlayerBioRecord& bio = st.slots.PlayerBio(p, 1);
      // The age goes up before the statistics are advanced, because the growth and decline limits
      // are compared with the new age.
      bio.Age = ClampByte(bio.Age + 1);
      PlayerStatsRecord& line = st.slots.PlayerStats(p, 1, 1);
      line.StatsYear = static_cast<Byte>(kAdvancedYear - 1850);
      AdvancePlayerLine(line, bio.Age);
    }
    SaveTeam();
  }
  if (!change.Commit()) result.error = "The projection league could not be written; it was left as it was.";
  return result;
}

}  // namespace zentor
