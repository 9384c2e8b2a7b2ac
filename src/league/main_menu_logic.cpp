/*
 * Moves the shared league state between the situations the main menu leads to: start-up, a chosen
 * kind of game, an internet session ended, and exit. Most of the work is setting "Y"/"N" flags and
 * emptying tables, with the loaders called where the state must match the files. The preparations
 * for exhibition, scenario, unscheduled league and playoff games share one helper and then add
 * their own settings, while scheduled games take a separate path that ends in StartGame.
 */
#include "league/main_menu_logic.h"

#include <system_error>
#include <type_traits>

#include "engine/play_state.h"
#include "model/game_records.h"
#include "model/game_start.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/settings_files.h"

namespace zentor {

namespace fs = std::filesystem;

namespace {

// What every Play item sets before its screen opens.
void PrepareShownGame(const char* kind, const char* playoff, const char* scenario) {
  // Sets only what these games have in common; the caller adds coaches, saving and autoplay
  // afterwards. The slot players are cleared so that none from an earlier game remain.
  auto& s = State();
  s.play.FormMode = "GAME";
  s.game.AutoplayOn = "N";
  s.game.QuickGame = "N";
  ClearSlotPlayers();
  s.game.GameKind = kind;
  s.tables.PlayoffGame = playoff;
  s.game.ScenarioGame = scenario;
  s.game.GameInProgress = "Y";
}

void HumanCoaches() {
  auto& g = State().game;
  g.CoachTypes[1] = "H";
  g.CoachTypes[2] = "H";
  g.NoShowFlag = "N";
}

template <class Table>
void Clear(Table& table) {
  // The decay strips the reference from the element type, so that a default value of it can be
  // built and assigned.
  for (auto& entry : table) entry = typename std::decay_t<decltype(entry)>{};
}

}  // namespace

void MainMenuCreated() {
  auto& s = State();
  s.tables.PlayoffGame = "N";
  s.play.FormMode = "";
  ResetPlayState();
  LoadPreferences();
  LoadDivisionNames();
  LoadTeamList();
  LoadLeagueRules();
  LoadParks();
}

void MainMenuLoaded() {
  auto& s = State();
  s.play.StandingsChanged = "Y";
  s.play.GameStarted = "N";
  s.game.GameInProgress = "N";
  s.play.GameFormStarted = "N";
  ClearTeamArrays();
  LoadPreferences();
  LoadDivisionNames();
  LoadTeamList();
  LoadLeagueRules();
  LoadParks();
  LoadPlayByPlayText();
  // An existing folder is no error, and a folder that cannot be made leaves pictures empty.
  std::error_code ec;
  const fs::path photos = ProgramFile(kPhotoFolderName);
  const fs::path logos = ProgramFile(kLogoFolderName);
  fs::create_directories(photos, ec);
  fs::create_directories(logos, ec);
  // The paths are stored whether or not the folders could be made.
  s.sel.PhotoFolder = photos.string();
  s.sel.LogoFolder = logos.string();
}

void ReloadLeagueSettings() {
  LoadAddressBook();
  LoadPreferences();
  LoadLeagueRules();
}

void ClearTeamArrays() {
  auto& slots = State().slots;
  // Goes further than ClearSlotPlayers, which leaves the player flags and team records alone.
  Clear(slots.PlayerFlagsRec);
  ClearSlotPlayers();
  Clear(slots.TeamRec);
}

void ClearSlotPlayers() {
  auto& slots = State().slots;
  Clear(slots.PlayerBio);
  Clear(slots.PlayerStats);
}

void PrepareExhibitionGame() {
  auto& s = State();
  PrepareShownGame("E", "N", "N");
  s.play.StandingsChanged = "Y";
  HumanCoaches();
  s.game.SavingGame = "N";
  s.play.AutoplayNextFlag = "N";
}

void PrepareScenarioGame() {
  auto& s = State();
  // Kind "E" as for an exhibition; the scenario flag tells the two apart.
  PrepareShownGame("E", "N", "Y");
  HumanCoaches();
  s.game.SavingGame = "N";
  s.play.CoinTossWinner = 0;
  s.play.AutoplayNextFlag = "N";
  RandomizeFromClock();
}

void PrepareUnscheduledLeagueGame() {
  auto& s = State();
  // The one preparation here that uses kind "L". It leaves SavingGame as it was, where the other
  // three set it to "N".
  PrepareShownGame("L", "N", "N");
  s.play.StandingsChanged = "Y";
  HumanCoaches();
  s.play.AutoplayNextFlag = "N";
}

void PreparePlayoffGame() {
  // A playoff game also has kind "E" and is marked by the playoff flag. The coach types are not
  // set here.
  PrepareShownGame("E", "Y", "N");
  State().game.SavingGame = "N";
  LoadPlayoffs();
}

void PrepareScheduledGames() {
  auto& s = State();
  ClearTeamArrays();
  s.game.NoShowFlag = "N";
  s.play.ComputerCallsDefense = "N";
  s.play.ComputerCallsOffense = "N";
  // Comes last, so the game starts from cleared arrays and with both computer-call flags off.
  StartGame();
}

bool LeagueHasPlayedGames() {
  RecordFile scores(LeagueFile(kScoresFile), kGameScoreRecordLength, false);
  // A file shorter than one whole record counts as no games.
  return scores.ok() && scores.ByteLength() >= kGameScoreRecordLength;
}

void EnsureZipChoicesFile() {
  // Constructing the object is enough to make the file; no record is written.
  RecordFile(ProgramFile("GAMEPSECS"), 30000);
}

bool InternetSessionActive() {
  const auto& net = State().net;
  return net.NetGameFlag == "Y" || net.InternetClient == "Y";
}

void DisconnectInternetFlags() {
  auto& net = State().net;
  net.NetLocalCalls = "Y";
  // With this flag and the next at "N", InternetSessionActive returns false.
  net.NetGameFlag = "N";
  net.InternetClient = "N";
  net.NetRemoteSide = 0;
  net.NetLocalSide = 0;
}

void ClearArraysAtExit() {
  auto& s = State();
  auto& large = s.large;
  Clear(large.AgentBios);
  Clear(large.AgentStats);
  Clear(large.AgentAnalysisA);
  Clear(large.AgentAnalysisB);
  Clear(large.AgentPhotos);
  Clear(large.AgentDepth);
  // The count goes to zero along with the arrays, so it does not cover blank entries.
  large.AgentCount = 0;
  Clear(large.LeaderBios);
  Clear(large.LeaderStats);
  Clear(large.LeaderNames);
  Clear(s.slots.TeamMiscRec);
  ClearTeamArrays();
}

}  // namespace zentor
