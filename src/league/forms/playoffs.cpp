/*
 * Lays out a fifteen-game playoff bracket beside sixteen seed lists and starts its games. The
 * bracket lives in the league state's PlayoffData: seed choices are saved as they are made, Set
 * Pairings turns them into games, and DisplayGames redraws the buttons. Clicking a game that is
 * ready prepares it, hides this window and goes on through game setup to play. filling_ keeps the
 * seed lists' handler quiet while code, not the user, changes them.
 */
#include "league/forms/playoffs.h"

#include <string>
#include <vector>

#include "exchange/net_services.h"
#include "game/forms/game_setup_form.h"
#include "game/game_setup.h"
#include "league/forms/main_menu.h"
#include "league/playoffs.h"
#include "league/schedule_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "platform/messages.h"

namespace zentor {
namespace {

using namespace platform;

constexpr char kTitle[] = "Playoffs";
constexpr char kPlaceholder[] = "(to be decided)";

// Bracket geometry: four columns of buttons (first round, second round, conference finals,
// final), the first round's eight games one below the other, each later game between the two
// games that feed it.
constexpr int kButtonWidth = 2280, kButtonHeight = 540;
// Columns step by 2460: the 2280 of a button plus a gap of 180 in which the connectors run.
constexpr int kColumnX[4] = {120, 2580, 5040, 7500};
constexpr int kFirstTop = 360, kRowStep = 960;

struct Spot {
  int column, top;
};

std::vector<Spot> GameSpots() {
  std::vector<Spot> spots(16);
  for (int g = 1; g <= 8; ++g) spots[g] = {0, kFirstTop + (g - 1) * kRowStep};
  // Game g is fed by games 2g - 17 and 2g - 16: game 9 by 1 and 2, game 13 by 9 and 10. Tops of
  // 360 and 1320 put game 9 at 840. The feeders must already be placed, so the rounds are worked
  // out in order.
  for (int g = 9; g <= 12; ++g) spots[g] = {1, (spots[2 * g - 17].top + spots[2 * g - 16].top) / 2};
  for (int g = 13; g <= 14; ++g) spots[g] = {2, (spots[2 * g - 17].top + spots[2 * g - 16].top) / 2};
  spots[15] = {3, (spots[13].top + spots[14].top) / 2};
  return spots;
}

// The game a winner of game g moves on to.
int NextGame(int g) {
  // The inverse of the feeding rule in GameSpots: games 1 and 2 give 9, games 11 and 12 give 14,
  // games 13 and 14 give 15. The final has no next game, so callers stop at 14.
  return g <= 8 ? 9 + (g - 1) / 2 : g <= 12 ? 13 + (g - 9) / 2 : 15;
}

std::vector<ControlDef> Layout() {
  std::vector<ControlDef> rows = {row::Resizer("ReSize1")};
  static const char* kHeadings[4] = {"First Round", "Second Round", "Conference Finals", "Final"};
  for (int c = 0; c < 4; ++c) {
    rows.push_back(row::Label("RoundLabel", c + 1, {kColumnX[c], 60, kButtonWidth, 255}, kHeadings[c])
                       .Aligned(Align::Center)
                       .Font(9, true));
  }
  const std::vector<Spot> spots = GameSpots();
  // Connectors from each game to the one its winner joins: across, down or up, across.
  int line = 0;
  for (int g = 1; g <= 14; ++g) {
    const Spot from = spots[g], to = spots[NextGame(g)];
    const int x1 = kColumnX[from.column] + kButtonWidth, x2 = kColumnX[to.column];
    const int y1 = from.top + kButtonHeight / 2, y2 = to.top + kButtonHeight / 2;
    // The upright runs down the middle of the gap: between game 1, whose button ends at 2400, and
    // game 9, which begins at 2580, it stands at 2490 and spans heights 630 to 1110.
    const int middle = (x1 + x2) / 2;
    rows.push_back(row::Line("BracketLine", ++line, x1, y1, middle, y1).BorderLine(0x808080));
    rows.push_back(row::Line("BracketLine", ++line, middle, y1, middle, y2).BorderLine(0x808080));
    rows.push_back(row::Line("BracketLine", ++line, middle, y2, x2, y2).BorderLine(0x808080));
  }
  for (int g = 1; g <= 15; ++g) {
    rows.push_back(row::CommandButton("GameCommand", g,
                                      {kColumnX[spots[g].column], spots[g].top, kButtonWidth, kButtonHeight},
                                      "Game")
                       .Font(8)
                       .On(kClick));
  }

  rows.push_back(row::Frame("SeedFrame", {9960, 60, 4920, 4860}, "Seedings"));
  rows.push_back(row::Label("ConferenceLabel", 1, {120, 270, 2280, 255}, "First Conference").In("SeedFrame"));
  rows.push_back(
      row::Label("ConferenceLabel", 2, {2520, 270, 2280, 255}, "Second Conference").In("SeedFrame"));
  for (int i = 1; i <= 16; ++i) {
    const int left = i <= 8 ? 120 : 2520;
    // Seeds 9 to 16 start again at the top of the second column: seed 9 is level with seed 1 at
    // 600, and seed 16 stands at 600 + 7 * 510 = 4170.
    const int top = 600 + ((i - 1) % 8) * 510;
    rows.push_back(
        row::Label("SeedLabel", i, {left, top + 30, 330, 255}, std::to_string(i) + ".").In("SeedFrame"));
    rows.push_back(
        row::ComboBox("TeamList", i, {left + 360, top, 1920, 315}).In("SeedFrame").Style(2).On(kClick));
  }

  rows.push_back(row::Frame("ToolsFrame", {9960, 5040, 4920, 2580}, "Tools"));
  rows.push_back(row::CommandButton("PairingsCommand", {120, 330, 2280, 480}, "Set Pairings")
                     .In("ToolsFrame")
                     .On(kClick));
  rows.push_back(
      row::CommandButton("Command2", {2520, 330, 2280, 480}, "Clear Playoffs").In("ToolsFrame").On(kClick));
  rows.push_back(row::CheckBox("UpdateCheck", {120, 1020, 4680, 300}, "Update Stats")
                     .In("ToolsFrame")
                     .Tip("Include stats from playoff games in player and team totals."));
  rows.push_back(
      row::CommandButton("Command1", {2520, 1860, 2280, 480}, "E&xit").In("ToolsFrame").Cancel().On(kClick));
  return rows;
}

}  // namespace

FBPLAYOFFS::FBPLAYOFFS() : Form(row::Window("FBPLAYOFFS", "Zentor Playoffs", 15000, 7800), Layout()) {
  TeamList.On(kClick, [this](int index) { TeamList_Click(index); });
  GameCommand.On(kClick, [this](int index) { GameCommand_Click(index); });
  PairingsCommand.On(kClick, [this] { PairingsCommand_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
}

void FBPLAYOFFS::Form_Load() {
  SetIcon(MainMenuIcon());
  LoadPlayoffs();
}

void FBPLAYOFFS::Form_Activate() {
  const PlayoffRecord& bracket = zentor::State().tables.PlayoffData;
  UpdateCheck.SetValue(bracket.PlayoffStatsUpdate == 1 ? 1 : 0);
  listTeams_ = {0};
  const std::vector<TeamEntry> teams = TeamsByName();
  for (const TeamEntry& entry : teams) listTeams_.push_back(entry.team);
  filling_ = true;
  for (int i = 1; i <= kPlayoffSeeds; ++i) {
    ComboBox& list = TeamList(i);
    list.Clear();
    list.AddItem("");
    for (const TeamEntry& entry : teams) list.AddItem(entry.name);
    int chosen = -1;
    // Starts at 1 so that an unset seed, stored as 0, leaves the list with nothing selected
    // instead of on its blank entry.
    for (std::size_t p = 1; p < listTeams_.size(); ++p)
      if (listTeams_[p] == bracket.PlayoffSeeds[i]) chosen = static_cast<int>(p);
    list.SetListIndex(chosen);
  }
  filling_ = false;
  DisplayGames();
}

void FBPLAYOFFS::DisplayGames() {
  TurnBetterSeedHome();
  for (int g = 1; g <= kPlayoffGames; ++g) {
    CommandButton& button = GameCommand(g);
    // One known team is enough to enable a button; GameCommand_Click still turns away a game that
    // lacks its second team.
    if (!PlayoffGameHasTeam(g)) {
      button.SetCaption(kPlaceholder);
      button.SetEnabled(false);
    } else {
      // A name may hold "&": doubled, it shows instead of marking an access key.
      std::string caption;
      for (char c : PlayoffGameCaption(g)) caption += c == '&' ? std::string("&&") : std::string(1, c);
      button.SetCaption(caption);
      button.SetEnabled(true);
    }
  }
}

void FBPLAYOFFS::TeamList_Click(int index) {
  if (filling_) return;
  ComboBox& list = TeamList(index);
  // A refused choice is cleared from the list under filling_, which keeps that reset from entering
  // this handler again. PlayoffSeeds is not touched.
  if (!SeedChoiceAllowed(index)) {
    Message("Choose seed " + NumText(index - 1) + " before seed " + NumText(index) + ".", kTitle);
    filling_ = true;
    list.SetListIndex(-1);
    filling_ = false;
    return;
  }
  const int position = list.ListIndex();
  // The blank entry and no selection both give 0, which empties the seed. The bracket buttons are
  // not redrawn here; Set Pairings does that.
  const long team = position > 0 && position < static_cast<int>(listTeams_.size()) ? listTeams_[position] : 0;
  zentor::State().tables.PlayoffData.PlayoffSeeds[index] = static_cast<Byte>(team);
  SavePlayoffs();
}

void FBPLAYOFFS::PairingsCommand_Click() {
  // Each refusal returns before DisplayGames, leaving the buttons as they were.
  switch (SetPairings()) {
    case PairingsResult::Begun:
      Message("The playoffs have begun: clear the playoffs before setting new pairings.", kTitle);
      return;
    case PairingsResult::FirstSeedMissing:
      Message("Each conference needs its first seed: choose seeds 1 and 9.", kTitle);
      return;
    case PairingsResult::SeededTwice:
      Message("A team is seeded twice: each team may hold one seed only.", kTitle);
      return;
    case PairingsResult::Set:
      break;
  }
  DisplayGames();
}

void FBPLAYOFFS::Command2_Click() {
  if (!AskYesNo("Clear the playoffs? Every seed, pairing and result will be removed.", "Clear Playoffs",
                true)) {
    return;
  }
  ClearPlayoffs();
  // Without the flag, each reset could run TeamList_Click, which would save the bracket again or
  // object to the order of the seeds.
  filling_ = true;
  for (int i = 1; i <= kPlayoffSeeds; ++i) TeamList(i).SetListIndex(-1);
  filling_ = false;
  DisplayGames();
}

// The check box has no handler of its own, so its state is read here, when a game is clicked or
// Exit is pressed.
void FBPLAYOFFS::StoreUpdateFlag() {
  zentor::State().tables.PlayoffData.PlayoffStatsUpdate = UpdateCheck.Value() == 1 ? 1 : 0;
  SavePlayoffs();
}

void FBPLAYOFFS::GameCommand_Click(int index) {
  StoreUpdateFlag();
  if (!PlayoffGameHasBothTeams(index)) {
    Message("This game does not have its two teams yet.", kTitle);
    return;
  }
  if (PlayoffGamePlayed(index)) {
    Message("This game has already been played.", kTitle);
    return;
  }
  SetUpPlayoffGame(index);
  LeagueState& s = zentor::State();
  Hide();
  // Reset before setup opens so that no Y from an earlier game carries over. ShowModal holds here
  // until setup closes, and only then does StartPreparedGame run; GameInProgress is cleared once
  // that call returns.
  s.play.GameStarted = "N";
  if (s.net.NetGameFlag == "Y") Net().ShowInternetCallDialog();
  TheForm<GAMESETUP>().ShowModal();
  StartPreparedGame();
  s.game.GameInProgress = "N";
}

// Reached from both Form_QueryUnload and Form_Unload; the assignments leave the same values when
// run twice.
void FBPLAYOFFS::Closing() {
  LeagueState& s = zentor::State();
  s.play.StandingsChanged = "Y";
  s.game.GameInProgress = "N";
  s.tables.PlayoffGame = "N";
}

void FBPLAYOFFS::Command1_Click() {
  StoreUpdateFlag();
  LeagueState& s = zentor::State();
  s.play.StandingsChanged = "Y";
  s.game.GameInProgress = "N";
  Hide();
}

void FBPLAYOFFS::Form_QueryUnload(bool& cancel, int) {
  // A close that has already been refused leaves the flags alone, as the window stays open.
  if (!cancel) Closing();
}

void FBPLAYOFFS::Form_Unload() {
  Closing();
}

}  // namespace zentor
