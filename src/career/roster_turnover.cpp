// Retirements and free agency: players leave their teams for good or for the free-agent pool,
// and each team's player file is rewritten with the players still on it.
#include <filesystem>
#include <string>
#include <vector>

#include "career/career_draws.h"
#include "career/league_teams.h"
#include "career/season_rollover.h"
#include "model/codec.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "model/team_records.h"

namespace zentor {

using namespace career;
namespace fs = std::filesystem;

namespace {

constexpr long kRosterPlaces = 75;
constexpr long kFlagRecordsPerTeam = 30;

std::string SummaryLine(const PlayerBioRecord& bio, std::string_view suffix) {
  const auto& rec = State().slots.TeamRec[1];
  return rec.Abbreviation.str() + " " + PadRight(bio.FullName.str(), 20) + std::string(suffix);
}

// The player's seven records of slot 1 in block order.
void AppendBlock(std::vector<std::uint8_t>& image, long p, long records) {
  auto& slots = State().slots;
  auto put = [&](const auto& record) {
    const std::size_t at = image.size();
    image.resize(at + kPlayerRecordLength, 0);
    PackInto(std::span<std::uint8_t>(image).subspan(at), record);
  };
  put(slots.PlayerBio(p, 1));
  put(slots.PlayerStats(p, 1, 1));
  put(slots.PlayerStats(p, 1, 2));
  if (records < 7) return;
  put(slots.PlayerAnalysisA(p, 1, 2));
  put(slots.PlayerAnalysisB(p, 1, 2));
  put(slots.PlayerPhotoRec(p, 1));
  put(slots.PlayerDepthRec(p, 1));
}

}  // namespace

bool RetiresNow(long age, const std::string& off_code) {
  if (age == 0) return OneIn(25);
  if (age >= 27) {
    if (off_code == "QB" || off_code == "T" || off_code == "G" || off_code == "C") {
      const bool old = age > 33 + D(10);
      if (OneIn(4) && old) return true;
      const bool older = age > 27 + D(15);
      return OneIn(6) && older;
    }
    const bool old = age > 25 + D(10);
    return OneIn(3) && old;
  }
  return OneIn(200);
}

bool RewritePlayerFile(long team) {
  auto& st = State();
  auto& slots = st.slots;
  // A team still in the older three-record form keeps that form, so its team record stays right.
  const bool new_format = slots.TeamRec[1].FormatYear == kPlayerFileFormatYear;
  const long records = new_format ? 7 : 3;
  std::vector<std::uint8_t> image;
  std::vector<long> kept;  // old roster places, in their new order
  for (long p = 1; p <= kRosterPlaces; ++p) {
    if (slots.PlayerBio(p, 1).TeamByte != team) continue;
    AppendBlock(image, p, records);
    kept.push_back(p);
  }
  bool ok = WriteFileAtomically(PlayerFilePath(team), image);

  // The per-player texts and flags are kept by roster place: they move with their players, and
  // the places of players who left are emptied, so no one takes over another player's data.
  const fs::path texts = LeagueFile(kTeamExtraFile);
  if (FileSize(texts) > 0) {
    RecordFile file(texts, kPlayerTextRecordLength);
    std::vector<std::vector<std::uint8_t>> old;
    for (long p = 1; p <= kRosterPlaces; ++p) old.push_back(file.ReadBytes(kRosterPlaces * (team - 1) + p));
    for (long j = 1; j <= kRosterPlaces; ++j) {
      std::vector<std::uint8_t> bytes(kPlayerTextRecordLength, 0);
      if (j <= static_cast<long>(kept.size())) bytes = old[static_cast<std::size_t>(kept[j - 1] - 1)];
      if (bytes != old[static_cast<std::size_t>(j - 1)])
        ok = file.WriteBytes(kRosterPlaces * (team - 1) + j, bytes) && ok;
    }
  }
  const fs::path flags = LeagueFile(kTeamFlagsFile);
  if (FileSize(flags) > 0) {
    RecordFile file(flags, kPlayerFlagsRecordLength);
    for (long k = 1; k <= kFlagRecordsPerTeam; ++k) {
      const long n = kFlagRecordsPerTeam * (team - 1) + k;
      auto rec = file.Read<PlayerFlagsRecord>(n);
      if (rec.PlayerNumber < 1) continue;
      long moved_to = 0;
      for (std::size_t j = 0; j < kept.size(); ++j) {
        if (kept[j] == rec.PlayerNumber) moved_to = static_cast<long>(j) + 1;
      }
      if (moved_to == rec.PlayerNumber) continue;
      if (moved_to == 0) {
        rec = PlayerFlagsRecord{};
      } else {
        rec.PlayerNumber = static_cast<Byte>(moved_to);
      }
      ok = file.Write(n, rec) && ok;
    }
  }
  return ok;
}

void RetirePlayers(CareerSummary& summary) {
  auto& st = State();
  LoadTeamList();
  ForEachLeagueTeam([&](long team) {
    for (long p = 1; p <= kRosterPlaces; ++p) {
      PlayerBioRecord& bio = st.slots.PlayerBio(p, 1);
      if (bio.TeamByte != team) continue;
      if (!RetiresNow(bio.Age, Trim(bio.OffPositionCode.str()))) continue;
      bio.TeamByte = 0;
      summary.lines.push_back(SummaryLine(bio, kRetiredSuffix));
    }
    RewritePlayerFile(team);
  });
}

void FreeAgents(long level, CareerSummary& summary) {
  auto& st = State();
  const fs::path agents = LeagueFile(kAgentsFile);
  JournalRemove(agents);
  st.play.AgentsLoaded = "N";
  LoadTeamList();
  std::vector<std::uint8_t> pool;
  ForEachLeagueTeam([&](long team) {
    for (long p = 1; p <= kRosterPlaces; ++p) {
      PlayerBioRecord& bio = st.slots.PlayerBio(p, 1);
      if (bio.TeamByte != team) continue;
      const long r = D(100);
      if (!(r < 5 * level)) continue;
      const bool old = bio.Age > 23 + D(4);
      if (!old && D(2) != 1) continue;
      bio.TeamByte = 255;
      summary.lines.push_back(SummaryLine(bio, kReleasedSuffix));
      bio.OffensePlatoonPositions.clear();
      bio.DefensePlatoonPositions.clear();
      bio.KickReturnerMark = bio.PuntReturnerMark = bio.PunterMark = bio.KickerMark = 0;
      bio.KickoffKickerMark = 0;
      AppendBlock(pool, p, 7);
    }
    RewritePlayerFile(team);
  });
  // The new pool in one whole file: the released players of team 1 first.
  WriteFileAtomically(agents, pool);
}

}  // namespace zentor
