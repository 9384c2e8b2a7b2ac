/*
 * Runs the window that shows one player's lines game by game for a chosen team. A click in
 * TEAMList loads the team into slot 1, fills PLAYERList and lays out empty rows; a click in
 * PLAYERList or on a tab then leads to DisplayPlayer, which writes the lines. The handlers pass
 * their choice on through the shared league state, the team in TeamNumber and the player in
 * SelectedRosterRow. A team has to be chosen before a player, since the name is read from slot 1.
 */
#include "game/forms/game_log_form.h"

#include <algorithm>

#include "game/game_logs.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/team_files.h"
#include "platform/colors.h"

namespace zentor {

using namespace platform;

namespace {

constexpr int kFirstRows = 22;
constexpr int kFirstLabelledRows = 20;

std::vector<ControlDef> Layout() {
  std::vector<std::string> tabs;
  for (long t = 0; t < kGameLogTabs; ++t) tabs.emplace_back(GameLogTabCaption(t));
  return {
      row::Resizer("ReSize1"),
      row::ListBox("TEAMList", {120, 120, 2520, 6600}).On(kClick),
      row::Label("TEAMLabel", {2760, 120, 7560, 360}, "Label1").Font(10, true).Aligned(Align::Center),
      row::Label("PLAYERLabel", {2760, 540, 7560, 360}, "PLAYERLABEL").Font(10, true).Aligned(Align::Center),
      row::ListBox("PLAYERList", {2760, 1020, 2280, 5700}).On(kClick),
      row::TabControl("SSTab1", {5160, 1020, 5160, 5160}, tabs).On(kClick),
      row::Grid("LOGGRID", {120, 420, 4920, 4620})
          .In("SSTab1")
          .Cells(kFirstRows, 2, 1, 1)
          .Font(9, false, "Courier New"),
      row::CommandButton("CANCELCOMMAND", {8760, 6300, 1560, 420}, "&Cancel").Cancel().On(kClick),
  };
}

}  // namespace

FBGAMELOG::FBGAMELOG() : Form(row::Window("FBGAMELOG", "Game Logs", 10440, 6840).Sizable(), Layout()) {
  TEAMList.On(kClick, [this] { TEAMList_Click(); });
  PLAYERList.On(kClick, [this] { PLAYERList_Click(); });
  SSTab1.On(kClick, [this](EventArgs& e) { SSTab1_Click(e.previousTab); });
  CANCELCOMMAND.On(kClick, [this] { CANCELCOMMAND_Click(); });
}

void FBGAMELOG::Form_Load() {
  SetIcon(MainMenuIcon());
}

// `rows` counts the header and, when `total` is set, the "T" row, so 16 games need 18 rows: labels
// 1 to 16 and "T" in row 17.
void FBGAMELOG::PrepareGrid(int rows, int games, bool total) {
  LOGGRID.Clear();
  LOGGRID.SetCols(2);
  LOGGRID.SetRows(rows);
  LOGGRID.SetColWidth(0, 350);
  LOGGRID.SetColWidth(1, 4500);
  for (int g = 1; g <= games && g < rows; ++g) LOGGRID.SetTextMatrix(g, 0, std::to_string(g));
  if (total) LOGGRID.SetTextMatrix(rows - 1, 0, "T");
}

void FBGAMELOG::Form_Activate() {
  PrepareGrid(kFirstRows, kFirstLabelledRows, false);
  TEAMLabel.SetCaption("");
  PLAYERLabel.SetCaption("");
  // A player list of an earlier visit may name another team's places.
  PLAYERList.Clear();
  TEAMList.Clear();
  for (const std::string& name : GameLogTeamNames()) TEAMList.AddItem(name);
}

void FBGAMELOG::LoadGameScores() {
  LoadGameLogScores();
}

void FBGAMELOG::TEAMList_Click() {
  LeagueState& s = zentor::State();
  const int line = TEAMList.ListIndex();
  if (line < 0 || line >= s.after.GameLogTeamCount) return;
  s.sel.TeamNumber = s.after.GameLogTeams[line];
  // Slot 1 is read from here on and by DisplayPlayer, so the team has to be loaded there.
  s.sel.TeamSlot = 1;
  LoadTeam();
  LoadGameScores();
  const int games = static_cast<int>(s.slots.TeamGamesPlayed[1]);
  // A count below 0 is taken as none, which leaves just the header and the "T" row.
  PrepareGrid(std::max(games, 0) + 2, games, true);
  const TeamMiscRecord& misc = s.slots.TeamMiscRec[1];
  for (Label* label : {&TEAMLabel, &PLAYERLabel}) {
    label->SetBackColor(misc.HomeBack);
    label->SetForeColor(misc.HomeFore);
  }
  TEAMLabel.SetCaption(TEAMList.List(line));
  PLAYERLabel.SetCaption("");
  PLAYERList.Clear();
  for (const std::string& name : GameLogPlayerNames()) PLAYERList.AddItem(name);
}

void FBGAMELOG::PLAYERList_Click() {
  LeagueState& s = zentor::State();
  const int line = PLAYERList.ListIndex();
  if (line < 0 || line >= s.after.LeaderPlayerCount) return;
  s.net.SelectedRosterRow = s.after.GameLogPlayers[line];
  DisplayPlayer();
}

void FBGAMELOG::SSTab1_Click(int) {
  const int line = PLAYERList.ListIndex();
  const bool chosen = line >= 0 && line < zentor::State().after.LeaderPlayerCount;
  // Without a chosen player, 0 replaces any place left from before, and DisplayPlayer then clears
  // the name.
  zentor::State().net.SelectedRosterRow = chosen ? zentor::State().after.GameLogPlayers[line] : 0;
  DisplayPlayer();
}

void FBGAMELOG::DisplayPlayer() {
  LeagueState& s = zentor::State();
  const long place = s.net.SelectedRosterRow;
  const long tab = SSTab1.Tab();
  PLAYERLabel.SetCaption(place >= 1 ? s.slots.PlayerBio(place, 1).FullName.str() : std::string());
  LOGGRID.SetTextMatrix(0, 1, GameLogHeader(tab));
  const std::vector<std::string> lines = GameLogLines(tab);
  // The header already follows the tab; the rows stay as they were when there are no lines.
  if (lines.empty()) return;
  const int games = static_cast<int>(lines.size()) - 1;
  PrepareGrid(games + 2, games, true);
  // PrepareGrid has cleared the header set above, so it is written again.
  LOGGRID.SetTextMatrix(0, 1, GameLogHeader(tab));
  for (int r = 0; r <= games; ++r) LOGGRID.SetTextMatrix(r + 1, 1, lines[static_cast<std::size_t>(r)]);
}

void FBGAMELOG::CANCELCOMMAND_Click() {
  Hide();
}

}  // namespace zentor
