// Between the main menu's game choices and a running game: the team selection (which teams,
// which kind of game) and the game preferences (coaches, speed, stadium, month and weather,
// zoom, kick-off, and the display preferences the screens read).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/team_records.h"

namespace zentor {

// --- team selection ---

inline constexpr std::string_view kInvalidGameTitle = "Invalid Game Information";
inline constexpr std::string_view kTwoTeamsMessage = "You must select two teams for a game!";
inline constexpr std::string_view kDifferentTeamsMessage = "Visiting and Home teams must be different!";

inline constexpr long kTeamGrids = 9;

// The team numbers of team grid `grid` (1..9) on tab `tab` (0 teams 1-84, 1 teams 85-192), one
// per row from row 0.
std::vector<long> TeamGridTeams(long tab, long grid);
// The team number of a grid row (counted from 0).
long TeamOfGridRow(long tab, long grid, long row);
// The division whose teams grid `grid` shows on tab `tab`.
long DivisionOfGrid(long tab, long grid);

// A side button's caption for a team: its name, followed by its record once it has played.
std::string SideButtonCaption(const std::string& name, const TeamRecord& record);
// The Visitor or Home button: takes `team` for that side (reading its team record into slot 1)
// and returns the button's caption.
std::string TakeTeamForSide(long team, bool visitor);

// What every paint of the screen resets: the zoom, the game flags and both choices.
void PaintTeamSelection();
// Activation: automatic play held, no playoff game, the first tab.
void ActivateTeamSelection();

enum class GameChoice { Exhibition, Scenario, League };
enum class TeamChoiceProblem { None, TwoTeams, SameTeam };
// Play, up to the game preferences: the game prepared and both teams loaded with their
// lineups and the stadium read; or the problem with the choice (the game is not prepared).
TeamChoiceProblem PrepareSelectedGame(GameChoice choice);
// Play, after the game preferences: the game screen shown, or the whole game played unseen.
void StartPreparedGame();
// Cancel of the team selection.
void CancelTeamSelection();
// Loads the teams of SlotTeam into slots 1 and 2, each with its lineups filled; TeamSlot is 1
// afterwards.
void LoadBothTeams();

// --- game preferences ---

// The zoom list's entries and the zoom moments they stand for, in list order.
inline constexpr std::array<std::string_view, 7> kZoomEntries = {"None",
                                                                 "End 1st quarter",
                                                                 "Two minutes 1st half",
                                                                 "End 1st half",
                                                                 "End 3rd quarter",
                                                                 "Six minutes 4th quarter",
                                                                 "Two minutes 4th quarter"};
inline constexpr std::array<std::string_view, 7> kZoomTargets = {"N",   "2700", "1920", "1800",
                                                                 "900", "360",  "120"};
// The list position of a zoom moment; 0 ("None") for "N" and anything unknown.
int ZoomIndexOf(std::string_view target);

// The play-clock lists: entry k is k + 5 seconds.
inline constexpr int kPlayClockEntries = 176;

// The preference values the screen shows, corrected where they lie outside what it can show.
void CorrectGamePreferences();

// The coin toss drawn ahead of the game, so that the kick-off choice can name the winner;
// nothing on the internet or when the game has begun with a winner known.
void DrawTossPreview();
// The kick-off frame's caption: the winner's city and " won the toss".
std::string TossCaption();

// "No line for this game", "<nickname> favored by <points>" or "Even Matchup".
std::string PointSpreadText();
// "Homefield Advantage:ON(<level>)" or "Homefield Advantage:OFF".
std::string HomeFieldText();

// The choices of the screen that OK applies to a game.
struct GameSetupChoices {
  bool visitor_computer = false;
  bool home_computer = false;
  bool both_offenses = false;
  bool both_defenses = false;
  int zoom_index = 0;
  bool receive_first = true;  // the toss winner receives
  long game_speed = 5;
};
// OK during the set-up of a game or during a game: coaches, zoom, the opening state of a game
// not yet started, and the speed.
void ConfirmGameSetup(const GameSetupChoices& choices);

}  // namespace zentor
