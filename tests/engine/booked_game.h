// A small finished game held in memory: two teams in slots 1 and 2 with ten players each and
// a league folder of their own, for the end-of-game, box-score and saved-game tests.
#pragma once

#include <filesystem>
#include <string>

#include "model/league_state.h"
#include "support/fixture_league.h"

namespace zentor::booked {

inline constexpr long kVisitor = 3;
inline constexpr long kHome = 12;
inline constexpr long kPlayers = 10;

// Player p of a slot; its short name is "V1".."V10" (visitor) or "H1".."H10" (home).
inline PlayerStatsRecord& Game(long player, long slot) {
  return State().slots.PlayerStats(player, slot, 3);
}
inline PlayerStatsRecord& Season(long player, long slot) {
  return State().slots.PlayerStats(player, slot, 2);
}

inline std::filesystem::path SetUp(std::string_view tag) {
  ResetLeagueState();
  const auto folder = fixture::TempFolder(tag);
  fixture::UseFolder(folder);
  auto& st = State();
  const long teams[] = {0, kVisitor, kHome};
  const char* cities[] = {"", "Boston", "Denver"};
  const char* nicknames[] = {"", "Bulldogs", "Broncs"};
  const char* abbreviations[] = {"", "BOS", "DEN"};
  for (long slot = 1; slot <= 2; ++slot) {
    st.sel.SlotTeam[slot] = teams[slot];
    TeamRecord& t = st.slots.TeamRec[slot];
    t.City = cities[slot];
    t.Nickname = nicknames[slot];
    t.Abbreviation = abbreviations[slot];
    t.BaseYear = 2004;
    t.TeamType = "P";
    st.slots.RosterSize[slot] = kPlayers;
    st.slots.TeamMiscRec[slot].MiscInitialised = 1;
    st.tables.TeamNames[teams[slot]] = cities[slot];
    for (long p = 1; p <= kPlayers; ++p) {
      PlayerBioRecord& b = st.slots.PlayerBio(p, slot);
      b.TeamByte = static_cast<Byte>(teams[slot]);
      b.ShortName = std::string(slot == 1 ? "V" : "H") + std::to_string(p);
      b.FullName = b.ShortName.str() + ", Joe";
    }
  }
  st.game.GameKind = "L";
  st.game.Quarter = 5;
  st.game.CoachTypes[1] = "C";
  st.game.CoachTypes[2] = "H";
  st.play.GameOver = "Y";
  st.play.GameDoneRun = "N";
  st.play.WindSetting = "Calm";
  st.play.WeatherSetting = "None";
  st.play.GameTemperature = 55;
  st.game.QuickGame = "Y";
  st.tables.PlayoffGame = "N";
  for (long d = 1; d <= 18; ++d) st.tables.DivisionNames[d] = "Division " + std::to_string(d);
  return folder;
}

// A final score with its points by period.
inline void Score(long visitor, long home) {
  auto& g = State().game;
  g.Score[1] = visitor;
  g.Score[2] = home;
  g.PeriodPoints(1, 1) = visitor;
  g.PeriodPoints(4, 2) = home;
}

}  // namespace zentor::booked
