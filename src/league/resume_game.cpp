#include "league/resume_game.h"

#include <filesystem>
#include <system_error>

#include "coach/lineups.h"
#include "engine/play_state.h"
#include "game/saved_game_file.h"
#include "league/main_menu_logic.h"
#include "model/arith.h"
#include "model/game_analysis.h"
#include "model/game_start.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

template <class Table>
void CopyGame(Table& into, const Table& from) {
  into[3] = from[3];
}

// A tally the engine keeps in both copies during play: the saved game goes into the game copy
// and is added to the season copy as loaded. `entries` is how many the tally has per copy.
template <class Table>
void KeepBoth(Table& into, const Table& from) {
  into[3] = from[3];
  into[2] = into[2] + from[3];
}
template <class Table>
void KeepBoth(Table& into, const Table& from, long entries) {
  for (long k = 1; k <= entries; ++k) {
    into(k, 3) = from(k, 3);
    into(k, 2) = into(k, 2) + from(k, 3);
  }
}

void MergeTallies(TeamMiscRecord& into, const TeamMiscRecord& saved) {
  KeepBoth(into.RunPlayTally, saved.RunPlayTally);
  KeepBoth(into.PassPlayTally, saved.PassPlayTally);
  KeepBoth(into.RunKindTally, saved.RunKindTally, 7);
  KeepBoth(into.PassDepthTally, saved.PassDepthTally, 6);
  KeepBoth(into.PassRouteTally, saved.PassRouteTally, 6);
  KeepBoth(into.OffPlatoonTally, saved.OffPlatoonTally, 7);
  KeepBoth(into.PeriodPointsFor, saved.PeriodPointsFor, 6);
  KeepBoth(into.PeriodPointsAgainst, saved.PeriodPointsAgainst, 6);
  for (long down = 1; down <= 3; ++down) {
    for (long k = 1; k <= 5; ++k) {
      into.RunDownTally(down, k, 3) = saved.RunDownTally(down, k, 3);
      into.RunDownTally(down, k, 2) += saved.RunDownTally(down, k, 3);
      into.PassDownTally(down, k, 3) = saved.PassDownTally(down, k, 3);
      into.PassDownTally(down, k, 2) += saved.PassDownTally(down, k, 3);
    }
  }
  KeepBoth(into.RunSideTally, saved.RunSideTally, 2);
  KeepBoth(into.OtherAlignmentTally, saved.OtherAlignmentTally);
  KeepBoth(into.RunDefenseTally, saved.RunDefenseTally);
  KeepBoth(into.PassDefenseTally, saved.PassDefenseTally);
  KeepBoth(into.PreventTally, saved.PreventTally);
  KeepBoth(into.GoalLineTally, saved.GoalLineTally);
  KeepBoth(into.DefPlatoonTally, saved.DefPlatoonTally, 7);
}

// The figures the end of the game adds to the season: only the game copy is the saved one.
void MergeGameFigures(TeamMiscRecord& into, const TeamMiscRecord& saved) {
  CopyGame(into.RunFirstDowns, saved.RunFirstDowns);
  CopyGame(into.PassFirstDowns, saved.PassFirstDowns);
  CopyGame(into.PenaltyFirstDowns, saved.PenaltyFirstDowns);
  CopyGame(into.OpponentRunFirstDowns, saved.OpponentRunFirstDowns);
  CopyGame(into.OpponentPassFirstDowns, saved.OpponentPassFirstDowns);
  CopyGame(into.OpponentPenaltyFirstDowns, saved.OpponentPenaltyFirstDowns);
  CopyGame(into.FourthDownAttempts, saved.FourthDownAttempts);
  CopyGame(into.FourthDownConversions, saved.FourthDownConversions);
  CopyGame(into.OpponentFourthDownAttempts, saved.OpponentFourthDownAttempts);
  CopyGame(into.OpponentFourthDownConversions, saved.OpponentFourthDownConversions);
  for (long k = 1; k <= 6; ++k) into.ReservedByteTallies(3, k) = saved.ReservedByteTallies(3, k);
  CopyGame(into.FumblesLost, saved.FumblesLost);
  CopyGame(into.OpponentFumblesLost, saved.OpponentFumblesLost);
  CopyGame(into.TimeOfPossession, saved.TimeOfPossession);
  CopyGame(into.OpponentTimeOfPossession, saved.OpponentTimeOfPossession);
}

// The season analysis of a player: the season as the team was just loaded (from the player
// file, or from the flag records of an older one) and this game.
void MergeAnalysis(long slot, long p) {
  TeamSlots& t = State().slots;
  AddGameAnalysis(t.PlayerAnalysisA(p, slot, 2), t.PlayerAnalysisB(p, slot, 2), t.PlayerAnalysisA(p, slot, 3),
                  t.PlayerAnalysisB(p, slot, 3));
}

std::string Corrupt(const std::string& name) {
  return "The game file " + name + " is corrupt!";
}

}  // namespace

std::string ResumedPlayPhase(std::string_view phase) {
  if (phase == "DEFENSE" || phase == "PUNT" || phase == "PUNTRETURN") return "OFFENSE";
  if (phase == "EXTRAPOINTOFFENSE" || phase == "EXTRAPOINTOFFEN" || phase == "EXTRAPOINTDEFENSE" ||
      phase == "EXTRAPOINTDEFEN")
    return "EXTRAPOINT";
  if (phase == "KICKRETURN") return "KICKOFF";
  return std::string(phase);
}

bool ResumeSavedGame(std::string* problem) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  const std::string name = g.SavedGameFile;

  // 2. A file too short, or one the reader would refuse, changes nothing.
  p.StandingsChanged = "Y";
  const fs::path path = GameFilePath(name);
  std::error_code ec;
  const bool long_enough =
      !path.empty() && fs::is_regular_file(path, ec) && fs::file_size(path, ec) >= kShortestSavedGame;
  if (!long_enough || !GameFileReadable()) {
    if (problem) *problem = Corrupt(name);
    return false;
  }

  // 3. and 4. A game prepared, with the record book, schedule and rules.
  s.tables.PlayoffGame = "N";
  p.GameStarted = "Y";
  p.ComputerCallsDefense = p.ComputerCallsOffense = "N";
  g.AutoplayOn = "N";
  p.FormMode = "GAME";
  g.ResumedGame = "Y";
  StartGame();
  LoadRecords();
  LoadSchedule();
  LoadLeagueRules();

  // 5. and 6. The arrays cleared and the game read back.
  ClearTeamArrays();
  s.slots.TeamMiscRec.clear();
  if (!ReadGameFile(problem)) return false;

  // 7. The restored miscellany kept aside while the teams are reloaded.
  {
    RecordFile halt(ProgramFile(kHaltDataFile), kTeamMiscRecordLength);
    halt.Write(1, s.slots.TeamMiscRec[1]);
    halt.Write(2, s.slots.TeamMiscRec[2]);
  }

  // 8. Both teams from the league files, loaded as for a running game (the season's usage
  // marks of a league game are set only then).
  g.GameInProgress = "Y";
  for (long slot = 1; slot <= 2; ++slot) {
    s.sel.TeamSlot = slot;
    s.sel.TeamNumber = s.sel.SlotTeam[slot];
    LoadTeam();
  }

  // 9. The saved miscellany merged into the freshly loaded records.
  RecordFile halt(ProgramFile(kHaltDataFile), kTeamMiscRecordLength);
  for (long slot = 1; slot <= 2; ++slot) {
    const TeamMiscRecord saved = halt.Read<TeamMiscRecord>(slot);
    TeamMiscRecord& misc = s.slots.TeamMiscRec[slot];
    MergeTallies(misc, saved);
    MergeGameFigures(misc, saved);
    // Every player with figures of this game, whatever his position: the engine books them
    // into both copies alike.
    for (long player = 1; player <= 75; ++player) MergeAnalysis(slot, player);
    for (long player = 1; player <= 75; ++player) {
      s.slots.PlayerGameInjury(player, slot) = saved.GamePlayerListB[player];
      s.slots.PlayerBio(player, slot).InjuryGames = saved.GamePlayerListA[player];
    }
  }

  // 10. The lineups.
  g.GameInProgress = "Y";
  for (long slot = 1; slot <= 2; ++slot) {
    s.sel.TeamSlot = slot;
    s.sel.TeamNumber = s.sel.SlotTeam[slot];
    RebuildTeamLineups();
    FillTeamLineups();
  }

  // 11. The game's flags and its stadium: the one the game was saved in, or the home team's.
  s.sel.TeamSlot = 1;
  p.LineupSide = "O";
  p.FormMode = "GAME";
  p.GameFormStarted = p.GameStarted = "Y";
  p.GameOver = p.GameDoneRun = "N";
  if (s.tables.GameParkNumber < 1) s.tables.GameParkNumber = s.slots.TeamRec[2].HomePark;
  if (s.tables.GameParkNumber < 1) s.tables.GameParkNumber = 1;
  {
    RecordFile parks(ProgramFile(kParksFile), kParkRecordLength, false);
    s.tables.GamePark = parks.Read<ParkRecord>(s.tables.GameParkNumber);
  }

  // 12. Shown, no zoom; the players hurt in this game stay out as they were.
  g.NoShowFlag = "N";
  p.ZoomTarget = "N";
  p.InjuryOccurred = "N";
  ResetPlayState();

  // 13. A half-called play goes back to its start.
  g.PlayPhase = ResumedPlayPhase(g.PlayPhase);

  // 14. A game resumed from the copy before the last play says so in its log.
  if (ToUpper(name).rfind("PREVIOUS", 0) == 0) {
    g.PlayNumber += 1;
    g.PlayLog[g.PlayNumber].PlayText = kResumedFromPreviousText;
  }

  // 15. The game's injury list is the one read back with the game.
  p.AutoplayNextFlag = "N";
  return true;
}

bool DeleteSavedGame(std::string_view name) {
  const fs::path path = GameFilePath(name);
  std::error_code ec;
  return !path.empty() && fs::remove(path, ec);
}

}  // namespace zentor
