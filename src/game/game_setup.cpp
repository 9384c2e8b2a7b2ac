/*
 * Takes a game from the choice of two teams to its opening state, working on the shared
 * LeagueState and keeping nothing of its own. The team choice stores two team numbers;
 * PrepareSelectedGame resets the game and loads both teams and the home stadium; ConfirmGameSetup
 * turns the preferences into coaches, zoom and kick-off sides; StartPreparedGame then shows the
 * game or has it played unseen. The order matters, because later steps read the team slots and
 * coach types that earlier ones fill. Index 1 is the visitor and index 2 the home team throughout,
 * and the toss caption and point spread read those same slots.
 */
#include "game/game_setup.h"

#include <cmath>
#include <string>

#include "coach/lineups.h"
#include "coach/snap_loop.h"
#include "engine/new_game.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/game_start.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/team_files.h"

namespace zentor {
namespace {

// The first team of each grid of the first tab, less one (grids 1..9).
constexpr long kFirstTabOffsets[kTeamGrids + 1] = {0, 0, 16, 32, 8, 24, 40, 48, 60, 72};

// Six grids of 8 and three of 12 make up the 84 teams of the first tab; the nine grids of the
// other tab have 12 each.
long GridRows(long tab, long grid) {
  return tab == 0 && grid <= 6 ? 8 : 12;
}

// Either flag is enough to make it an internet game, which skips the local toss preview and forces
// human coaches.
bool InternetGame() {
  const NetState& n = State().net;
  return n.NetGameFlag == "Y" || n.InternetClient == "Y";
}

// Any value other than 1 gives 1, so the result is a valid side even for an unset one.
Long OtherSide(Long side) {
  return side == 1 ? 2 : 1;
}

// A team's rating for the point spread; `g` its games played.
double SpreadRating(const TeamRecord& r, long g) {
  // The base is 50 plus a third of the average scoring margin. The extra 0.25 game damps short
  // seasons: a margin of 51 points over 4 games gives 51 / 4.25 = 12, so the rating is 54.
  double rating =
      50 + ((r.SeasonTotals[season_total::kPointsFor] - r.SeasonTotals[season_total::kPointsAgainst]) /
            (g + 0.25)) /
               3;
  // College level 8 is neutral (2 * 8 - 16 = 0); level 10 adds 4 points and level 5 takes off 6.
  if (r.TeamType.str() == "C") rating += 2.0 * r.CollegeLevel - 16;
  return rating;
}

long GamesPlayed(const TeamRecord& r) {
  return r.Wins + r.Losses + r.Ties;
}

}  // namespace

std::vector<long> TeamGridTeams(long tab, long grid) {
  std::vector<long> teams;
  // A grid outside 1..9 gives an empty list, which also keeps the 0 that TeamOfGridRow returns for
  // it out of the result.
  if (grid < 1 || grid > kTeamGrids) return teams;
  for (long row = 0; row < GridRows(tab, grid); ++row) teams.push_back(TeamOfGridRow(tab, grid, row));
  return teams;
}

long TeamOfGridRow(long tab, long grid, long row) {
  if (grid < 1 || grid > kTeamGrids) return 0;
  // The first tab needs the offset table because its grids do not follow the team numbers: grid 2
  // starts at team 17, while teams 9 to 16 are in grid 4. The row itself is not checked here.
  if (tab == 0) return kFirstTabOffsets[grid] + row + 1;
  // The second tab is regular: grid 1 row 0 is 84 + 0 + 0 + 1 = 85, and grid 9 row 11 is 84 + 96 +
  // 11 + 1 = 192.
  return 84 + 72 * (tab - 1) + 12 * (grid - 1) + row + 1;
}

long DivisionOfGrid(long tab, long grid) {
  return tab == 0 ? grid : 9 + grid;
}

std::string SideButtonCaption(const std::string& name, const TeamRecord& record) {
  std::string caption = Trim(name);
  // A team without a game keeps its bare name. Ties appear only when there are some, so the record
  // reads wins-losses or wins-losses-ties.
  if (GamesPlayed(record) > 0) {
    caption += Str(static_cast<long>(record.Wins)) + "-" + NumText(record.Losses);
    if (record.Ties > 0) caption += "-" + NumText(record.Ties);
  }
  return caption;
}

std::string TakeTeamForSide(long team, bool visitor) {
  LeagueState& s = State();
  (visitor ? s.play.SelectedVisitorTeam : s.play.SelectedHomeTeam) = team;
  RecordFile teams(LeagueFile(kTeamsFile), kTeamRecordLength, false);
  // Slot 1 serves as a work area here for either side, so after the home team is taken it holds
  // the home team's record. PrepareSelectedGame loads both slots properly later.
  s.slots.TeamRec[1] = teams.Read<TeamRecord>(team);
  const std::string name = team >= 1 && team <= 192 ? s.tables.TeamNames[team] : std::string();
  return SideButtonCaption(name, s.slots.TeamRec[1]);
}

void PaintTeamSelection() {
  PlayState& p = State().play;
  p.ZoomTarget = "N";
  p.GameOver = p.GameFormStarted = p.GameStarted = "N";
  // Zero means no team chosen. A repaint therefore drops both choices, and PrepareSelectedGame
  // answers TwoTeams until they are made again.
  p.SelectedVisitorTeam = p.SelectedHomeTeam = 0;
}

void ActivateTeamSelection() {
  LeagueState& s = State();
  s.play.AutoplayPauseFlag = "Y";
  s.play.AutoplayDelayCounter = 0;
  s.tables.PlayoffGame = "N";
  s.play.TeamSelectTab = 0;
}

// The game state is reset before the teams are checked, so a refused choice still leaves the score
// cleared and GameInProgress at "Y"; CancelTeamSelection sets that flag back.
TeamChoiceProblem PrepareSelectedGame(GameChoice choice) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;

  // 1. and 2. A fresh game of the chosen kind.
  StartGame();
  g.GameInProgress = "Y";
  g.GameKind = choice == GameChoice::League ? "L" : "E";
  // The scenario flag follows the choice made here, not the menu item that opened the screen.
  g.ScenarioGame = choice == GameChoice::Scenario ? "Y" : "N";
  p.ComputerCallsDefense = p.ComputerCallsOffense = "N";
  p.SidePace.clear();
  g.PeriodPoints.clear();
  g.Score.clear();
  StartGame();
  p.FormMode = "GAME";
  p.GameDoneRun = "N";
  LoadRecords();

  // 3. Two different teams of the team list.
  const Long visitor = p.SelectedVisitorTeam, home = p.SelectedHomeTeam;
  auto named = [&](Long team) { return team >= 1 && team <= 192 && !Trim(s.tables.TeamNames[team]).empty(); };
  // This test comes before the comparison so that two unset sides (0 and 0) are reported as
  // missing teams, not as the same team. A number in range with a blank name counts as missing
  // too.
  if (!named(visitor) || !named(home)) return TeamChoiceProblem::TwoTeams;
  if (visitor == home) return TeamChoiceProblem::SameTeam;

  // 4. Both teams with their lineups.
  s.sel.SlotTeam[1] = visitor;
  s.sel.SlotTeam[2] = home;
  LoadBothTeams();
  p.LineupSide = "O";

  // 5. The home team's stadium.
  if (s.slots.TeamRec[2].HomePark < 1) s.slots.TeamRec[2].HomePark = 1;
  RecordFile parks(ProgramFile(kParksFile), kParkRecordLength, false);
  s.tables.GamePark = parks.Read<ParkRecord>(s.slots.TeamRec[2].HomePark);
  return TeamChoiceProblem::None;
}

void StartPreparedGame() {
  GameState& g = State().game;
  g.NoShowFlag = g.QuickGame = "N";
  // One human coach is enough to need the screen. With two computer coaches the screen is still
  // shown at "REGULAR" speed; any other speed goes to SetPlaybox. CoachTypes must therefore be
  // settled before this call.
  const bool human = g.CoachTypes[1] != "C" || g.CoachTypes[2] != "C";
  if (human || State().settings.CompSpeed == "REGULAR") {
    GameScreen().ShowGameForm();
  } else {
    SetPlaybox();
  }
}

void LoadBothTeams() {
  LeagueState& s = State();
  const TeamRecordFilesKept team_files;
  for (long slot = 1; slot <= 2; ++slot) {
    // The three calls below take no arguments: the slot and the team number reach them through the
    // selection state, so both must be set before LoadTeam.
    s.sel.TeamSlot = slot;
    s.sel.TeamNumber = s.sel.SlotTeam[slot];
    LoadTeam();
    RebuildTeamLineups();
    FillTeamLineups();
  }
  s.sel.TeamSlot = 1;
}

void CancelTeamSelection() {
  // Only the in-progress mark is taken back; the teams, score and flags set by PrepareSelectedGame
  // stay until the next preparation resets them.
  State().game.GameInProgress = "N";
  State().play.StandingsChanged = "Y";
}

int ZoomIndexOf(std::string_view target) {
  // The search starts at 1 because position 0 is "N", which is also the answer for an unknown
  // target.
  for (int i = 1; i < static_cast<int>(kZoomTargets.size()); ++i)
    if (kZoomTargets[i] == target) return i;
  return 0;
}

void CorrectGamePreferences() {
  PrefsRecord& p = State().settings.PrefsRec;
  // Most corrections here give a fixed value, not the nearest valid one: a VideoSpeed of 11
  // becomes 3, not 10.
  if (p.UsePlayClock > 1) p.UsePlayClock = 0;
  // Entry k of the play-clock lists is k + 5 seconds; a setting with no entry gets the default.
  if (p.DefensePlayClockSetting < 0 || p.DefensePlayClockSetting >= kPlayClockEntries)
    p.DefensePlayClockSetting = 15;
  // Valid entries are 0..175, or 5 to 180 seconds. The defaults are entries as well, so 30 here
  // stands for 35 seconds and 15 above for 20.
  if (p.OffensePlayClockSetting < 0 || p.OffensePlayClockSetting >= kPlayClockEntries)
    p.OffensePlayClockSetting = 30;
  if (p.VideoSpeed > 10) p.VideoSpeed = 3;
  if (p.DisplayStyle > 1) p.DisplayStyle = 0;
  if (p.PlayerFontBold > 1) p.PlayerFontBold = 1;
  if (p.DisplayInset > 1) p.DisplayInset = 1;
}

void DrawTossPreview() {
  LeagueState& s = State();
  PlayState& p = s.play;
  if (InternetGame()) return;
  const bool winner_known = p.CoinTossWinner == 1 || p.CoinTossWinner == 2;
  // A toss already drawn is kept, so calling this again cannot change the winner the user has
  // seen.
  if (winner_known) return;
  RandomizeFromClock();
  p.CoinTossWinner = RandomNumber(2);
  p.CoinTossLoser = OtherSide(p.CoinTossWinner);
  // The winner is given the ball for now; ConfirmGameSetup sets the sides again from the
  // receive-or-kick choice.
  s.game.OffenseTeam = p.OpeningOffense = p.CoinTossWinner;
  s.game.DefenseTeam = p.OpeningDefense = p.CoinTossLoser;
}

std::string TossCaption() {
  const LeagueState& s = State();
  const Long winner = s.play.CoinTossWinner;
  if (winner != 1 && winner != 2) return "";
  return Trim(s.slots.TeamRec[winner].City.str()) + " won the toss";
}

std::string PointSpreadText() {
  const LeagueState& s = State();
  const TeamRecord& visitor = s.slots.TeamRec[1];
  const TeamRecord& home = s.slots.TeamRec[2];
  const long gv = GamesPlayed(visitor), gh = GamesPlayed(home);
  // Both teams need a game played, since a rating from scoring margins says nothing before that.
  if (gv == 0 || gh == 0) return "No line for this game";
  const double v = SpreadRating(visitor, gv);
  double h = SpreadRating(home, gh);
  const long override_points = s.settings.RulesRec.HomeAdvantageOverride;
  // Any override other than zero, even a negative one, replaces the park's own advantage. Zero
  // means no override, and a park number outside the table adds nothing.
  if (override_points != 0) {
    h += override_points;
  } else if (home.HomePark >= 1 && home.HomePark <= s.tables.ParkCount) {
    h += s.tables.Parks[home.HomePark].ParkHomeAdvantage;
  }
  // The spread is rounded to the nearest whole point: visitor 54 against home 50 + 3 gives
  // "favored by 1". A gap under half a point still names a favorite, by 0.
  const std::string spread = NumText(Int(std::fabs(v - h) + 0.5));
  if (v > h) return Trim(visitor.Nickname.str()) + " favored by " + spread;
  if (v == h) return "Even Matchup";
  return Trim(home.Nickname.str()) + " favored by " + spread;
}

std::string HomeFieldText() {
  const LeagueState& s = State();
  const std::string& rule = s.settings.HomeFieldRule;
  if (rule == "N" || rule == "NO") return "Homefield Advantage:OFF";
  if (rule != "Y" && rule != "YES") return "";
  const long points = s.settings.RulesRec.HomeAdvantageOverride;
  // A positive override is shown in place of the park's level. Otherwise the level of GamePark is
  // used, or empty brackets when the park number is outside 1..2999.
  if (points > 0) return "Homefield Advantage:ON(" + NumText(points) + ")";
  const Long park = s.tables.GameParkNumber;
  const std::string level = park >= 1 && park <= 2999 ? NumText(s.tables.GamePark.ParkHomeAdvantage) : "";
  return "Homefield Advantage:ON(" + level + ")";
}

void ConfirmGameSetup(const GameSetupChoices& c) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  // Once a game has started, OK changes coaches, zoom and speed but leaves the toss result and the
  // opening sides alone.
  const bool started = p.GameStarted == "Y";

  // 3. Coaches and the computer's calls.
  g.CoachTypes[1] = c.visitor_computer ? "C" : "H";
  g.CoachTypes[2] = c.home_computer ? "C" : "H";
  // This overrides the choices just applied, so neither side of an internet game starts with a
  // computer coach.
  if (InternetGame()) g.CoachTypes[1] = g.CoachTypes[2] = "H";
  if (g.GameKind == "L") g.ScenarioGame = "N";
  p.ComputerCallsDefense = c.both_defenses ? "Y" : "N";
  p.ComputerCallsOffense = c.both_offenses ? "Y" : "N";

  // 4. The zoom.
  const int zoom =
      c.zoom_index >= 0 && c.zoom_index < static_cast<int>(kZoomTargets.size()) ? c.zoom_index : 0;
  // An index outside the list has become 0 above, which means no zoom.
  p.ZoomTarget = std::string(kZoomTargets[zoom]);
  p.PlayPace = s.settings.GameSpeed;

  // 5. A scenario is watched: two computer coaches become two human ones. (The scenario's own
  // set-up still follows, so the game is not marked started here.)
  if (g.ScenarioGame == "Y" && !started && g.CoachTypes[1] == "C" && g.CoachTypes[2] == "C")
    g.CoachTypes[1] = g.CoachTypes[2] = "H";

  // 6. The opening state of a game not yet started.
  if (!started) {
    // Without a drawn toss side 1 counts as the winner. If side 2 won and chose to kick, the
    // receiver is side 1.
    const Long winner = p.CoinTossWinner == 2 ? 2 : 1;
    const Long receiver = c.receive_first ? winner : OtherSide(winner);
    g.OffenseTeam = p.OpeningOffense = receiver;
    g.DefenseTeam = p.OpeningDefense = OtherSide(receiver);
    g.SideSpareCount[1] = g.SideSpareCount[2] = 3;
    SetOpeningKickoff();
    if (g.QuickGame == "Y") {
      RandomizeFromClock();
      g.OffenseTeam = RandomNumber(2);
      g.DefenseTeam = OtherSide(g.OffenseTeam);
    }
    SetKickoffPhase();
  }

  // 7. A zoom that lies ahead hands both sides to the computer until it is reached.
  if (p.ZoomTarget != "N") {
    const long quarter_seconds = s.settings.RulesRec.MinutesPerQuarter * 60L;
    // Zoom targets are seconds left in the game, so the full quarters to come are added to the
    // clock. In quarter 2 of 15-minute quarters with 300 seconds showing, 900 * 2 + 300 = 2100
    // remain: target 1920 still lies ahead, 2700 has passed. From quarter 4 on, the clock alone
    // counts.
    const long left = g.Quarter < 4 ? quarter_seconds * (4 - g.Quarter) + g.GameClock : g.GameClock;
    if (std::stol(p.ZoomTarget) < left) {
      // The chosen coaches are saved before both sides become "C"; otherwise the choice would be
      // lost once the zoom is reached.
      g.SavedCoachTypes[1] = g.CoachTypes[1];
      g.SavedCoachTypes[2] = g.CoachTypes[2];
      g.CoachTypes[1] = g.CoachTypes[2] = "C";
      p.PlayPace = 0;
    }
  }

  // 8. and 9.
  if (g.CoachTypes[1] == "C" && g.CoachTypes[2] == "C" && s.settings.CompSpeed == "INSTANT")
    g.NoShowFlag = "Y";
  p.GameFormStarted = "Y";
  // The new speed has to be stored before SavePreferences, or the old one would be saved.
  s.settings.GameSpeed = c.game_speed;
  SavePreferences();
  s.net.GameSetupOpen = 0;
}

}  // namespace zentor
