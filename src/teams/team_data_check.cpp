/*
 * Compares the two teams loaded in State() with the team and player files of a given folder and
 * reports the first difference as a sentence. For each slot it checks three values of the team
 * record, then goes through the players, comparing ratings before statistics. An empty string
 * means no difference was found, and VerifyTeamData goes on to the second slot only after an empty
 * result for the first. Nothing in the loaded teams is changed.
 */
#include "teams/team_data_check.h"

#include <array>

#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

constexpr long kMaxPlayers = 75;
constexpr long kBlockRecords = 7;

// Reads record `n`, or zeros and blanks when the file or the record is missing.
template <class R>
R ReadOrBlank(const fs::path& path, std::size_t length, long n) {
  // Opened anew for each call and closed on return, which suits the single team record; the player
  // loop below keeps its own file open instead.
  RecordFile file(path, length, false);
  return file.ok() ? file.Read<R>(n) : R{};
}

// Only these six ratings count; a difference in another field of the bio goes unreported.
bool SameRatings(const PlayerBioRecord& a, const PlayerBioRecord& b) {
  return a.RunDefense == b.RunDefense && a.PassRush == b.PassRush && a.PassDefense == b.PassDefense &&
         a.RunBlock == b.RunBlock && a.PassBlock == b.PassBlock && a.Durability == b.Durability;
}

// The real-life lines compared, in the order they are checked.
auto StatisticsCompared(const PlayerStatsRecord& s) {
  // The values are widened to long so that two arrays can be compared with one ==. A new field
  // needs the size raised with it: too many values do not compile, while a size too large only
  // adds zeros that are equal on both sides.
  return std::array<long, 39>{s.Sacks,
                              s.TacklesForLoss,
                              s.Fumbles,
                              s.FumbleTouchdowns,
                              s.FumblesRecovered,
                              s.PassAttempts,
                              s.PassCompletions,
                              s.InterceptionsThrown,
                              s.TimesSacked,
                              s.PassingYards,
                              s.PassingTouchdowns,
                              s.LongestPass,
                              s.RushAttempts,
                              s.RushYards,
                              s.RushTouchdowns,
                              s.LongestRun,
                              s.Receptions,
                              s.ReceivingYards,
                              s.ReceivingTouchdowns,
                              s.LongestReception,
                              s.Interceptions,
                              s.InterceptionReturnYardsTotal,
                              s.InterceptionTouchdowns,
                              s.LongestInterceptionReturn,
                              s.KickReturns,
                              s.KickReturnYardsTotal,
                              s.KickReturnTouchdowns,
                              s.LongestKickReturn,
                              s.PuntReturns,
                              s.PuntReturnYardsTotal,
                              s.PuntReturnTouchdowns,
                              s.LongestPuntReturn,
                              s.FieldGoalAttempts,
                              s.FieldGoalsMade,
                              s.LongestFieldGoal,
                              s.Punts,
                              s.PuntYards,
                              s.PuntsReturned,
                              s.LongestPunt};
}

bool SameStatistics(const PlayerStatsRecord& a, const PlayerStatsRecord& b) {
  return StatisticsCompared(a) == StatisticsCompared(b);
}

// The first difference of one slot, or empty.
std::string SlotDifference(const fs::path& folder, long slot) {
  const auto& st = State();
  const long team = st.sel.SlotTeam[slot];
  const TeamRecord& mine = st.slots.TeamRec[slot];
  const std::string city = Trim(mine.City.str());
  // A missing teams file reads as zeros here, so a loaded team with a nonzero level or base year
  // is reported as different.
  const auto on_file = ReadOrBlank<TeamRecord>(folder / kTeamsFile, kTeamRecordLength, team);
  if (on_file.PenaltyLevel != mine.PenaltyLevel) return city + kPenaltyDiffers;
  if (on_file.CollegeLevel != mine.CollegeLevel) return city + kScheduleStrengthDiffers;
  if (on_file.BaseYear != mine.BaseYear) return city + kBaseYearDiffers;

  RecordFile players(folder / PlayerFileName(team), kPlayerRecordLength, false);
  // A missing player file, in contrast, counts as no difference.
  if (!players.ok()) return {};
  for (long p = 1; p <= kMaxPlayers; ++p) {
    // Player 3 starts at record 7 * 2 + 1 = 15, with his statistics set 1 at record 16.
    const long first = kBlockRecords * (p - 1) + 1;
    const auto bio = players.Read<PlayerBioRecord>(first);
    const PlayerBioRecord& bio_mine = st.slots.PlayerBio(p, slot);
    const std::string name = Trim(bio.FullName.str());
    // Players are compared only when the same place holds the same name on both sides and the file
    // has him on this team. Vacant places, released players and players who moved to another place
    // are passed over, not reported.
    if (bio.TeamByte != team || bio.TeamByte == 0 || name.empty() || name != Trim(bio_mine.FullName.str())) {
      continue;
    }
    // Names the player and his city; the ending added below tells which check failed.
    const std::string who = Trim(bio_mine.ShortName.str()) + kTeamsToDataJoin + city;
    if (!SameRatings(bio, bio_mine)) return who + kRatingsDiffer;
    // Read only once the ratings agree, so a player who differs in both is reported for his
    // ratings.
    const auto real = players.Read<PlayerStatsRecord>(first + 1);
    if (!SameStatistics(real, st.slots.PlayerStats(p, slot, 1))) return who + kStatisticsDiffer;
  }
  return {};
}

}  // namespace

TeamDataCheck VerifyTeamData(const fs::path& folder) {
  TeamDataCheck result;
  for (long slot = 1; slot <= 2; ++slot) {
    result.difference = SlotDifference(folder, slot);
    // `match` is written only on a difference; otherwise it keeps the value TeamDataCheck starts
    // with.
    if (!result.difference.empty()) {
      result.match = false;
      break;
    }
  }
  return result;
}

}  // namespace zentor
