/*
 * Shows one player's card and lets the user move through the listed players, the statistics pages
 * and the game log pages. ShowPlayerCard hands over the player and slot in the shared LoopIndex
 * and TeamSlot; an activation with open_ false copies them into player_ and slot_, and later
 * redraws use these copies. DisplayPlayer refreshes the whole card, while a tab click redraws only
 * its own part. filling_ holds back the click handlers while activation sets up the list and the
 * tabs. CloseCard writes the shared selection back and, in a game, wakes the game screen.
 */
#include "teams/forms/player_card_form.h"

#include <algorithm>
#include <string>

#include "game/forms/game_form.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/picture.h"
#include "teams/player_card.h"
#include "teams/player_lists.h"

namespace zentor {

using namespace platform;

namespace {

// Colours keep red in the lowest byte: 255 is pure red, and 16777215 is 0xFFFFFF, all three parts
// full.
constexpr Long kWhite = 16777215;
constexpr Long kRed = 255;
constexpr int kStatGrids = 4;
constexpr int kAnalGrids = 3;
constexpr int kTabInset = 120;
constexpr int kTabTop = 420;
// Only the starting size; ShowGameLog sets the row count of each log it draws.
constexpr int kLogRows = 22;
// Room for the border, added to the cells' width in FillGrid and to their height in
// ShowStatistics.
constexpr int kGridFrame = 90;

// Rows are 270 twips apart, so row 2 sits at 260 + 2 * 270 = 800 inside its frame. The caption
// given here is a starting text that DisplayPlayer replaces whole.
ControlDef RatingLabel(const char* name, int row, const char* caption, const char* frame) {
  return row::Label(name, {120, 260 + row * 270, 2300, 255}, caption).In(frame);
}

std::vector<ControlDef> Layout() {
  std::vector<std::string> stat_pages(std::begin(kCardStatPages), std::end(kCardStatPages));
  std::vector<std::string> log_pages(std::begin(kCardLogPages), std::end(kCardLogPages));
  std::vector<ControlDef> rows = {
      row::Label("NAMELABEL", {120, 120, 10300, 450}).Font(14, true).Framed(),
      row::Label("CITYLabel", {120, 690, 2800, 270}, "Team").Font(9, true),
      row::Label("NICKNAMELabel", {120, 960, 2800, 270}),
      row::Label("PositionLabel", {120, 1290, 2800, 270}),
      row::Label("YearLabel", {120, 1560, 2800, 270}),
      row::Label("SpecialLabel", {120, 1890, 2800, 540}),
      row::Frame("OffenseFrame", {3050, 600, 2550, 2160}, "Offense"),
      RatingLabel("BKRLabel", 0, "Run Block:", "OffenseFrame"),
      RatingLabel("BKPLabel", 1, "Pass Block:", "OffenseFrame"),
      RatingLabel("STYLELabel", 2, "Run Style:", "OffenseFrame"),
      RatingLabel("SHORTLabel", 3, "Short:", "OffenseFrame"),
      RatingLabel("BREAKAWAYLabel", 4, "Breakaway:", "OffenseFrame"),
      RatingLabel("PRESSURELabel", 5, "QB Pressure:", "OffenseFrame"),
      RatingLabel("AUDIBLELabel", 6, "QB Audible:", "OffenseFrame"),
      row::Frame("DefenseFrame", {5700, 600, 1900, 2160}, "Defense"),
      RatingLabel("RUNLabel", 0, "Run:", "DefenseFrame"),
      RatingLabel("PASSLabel", 1, "Pass:", "DefenseFrame"),
      RatingLabel("RUSHLabel", 2, "Rush:", "DefenseFrame"),
      RatingLabel("TOTlabel", 4, "Total:", "DefenseFrame"),
      row::Frame("MiscFrame", {7700, 600, 2720, 2160}, "Misc"),
      RatingLabel("DURABLabel", 0, "Durability:", "MiscFrame"),
      RatingLabel("SALARYLabel", 1, "Salary:", "MiscFrame"),
      RatingLabel("KOAVlabel", 2, "Kick Distance:", "MiscFrame"),
      RatingLabel("KOALLabel", 3, "Kick Ret Allow:", "MiscFrame"),
      RatingLabel("GAMElabel", 4, "Games:", "MiscFrame"),
      RatingLabel("AGELabel", 5, "Age:", "MiscFrame"),
      row::Image("Image1", {10560, 120, 1490, 1890}).Stretch().Hidden(),
      row::Label("Label1", {10560, 2040, 1490, 480}).Aligned(Align::Center).Hidden(),
      row::ListBox("PlayerList", {120, 2880, 2400, 6080}).On(kClick),
      row::CommandButton("Command1", {120, 9080, 2400, 450}, "&Close").Cancel().On(kClick),
      row::TabControl("STATtab", {2640, 2880, 9420, 6650}, stat_pages).On(kClick),
      row::TabControl("SSTab1", {12180, 120, 5220, 9410}, log_pages).On(kClick),
      row::Label("LogCaption", {120, 420, 4980, 255}, "Game Logs").In("SSTab1").Font(9, true),
      row::Grid("LogGrid", {120, 720, 4980, 8540})
          .In("SSTab1")
          .Cells(kLogRows, 2, 1, 1)
          .Font(8, false, "Courier New"),
  };
  // These grids all start at the same spot, because ShowStatistics sizes and places them for each
  // page.
  for (int i = 0; i < kStatGrids; ++i)
    rows.push_back(row::Grid("STATgrid", i, {kTabInset, kTabTop, 4000, 1100})
                       .In("STATtab")
                       .Cells(3, 1, 1, 0)
                       .Font(8, false, "Courier New"));
  // The analysis grids are numbered from 1, hence the i - 1. They keep the places given here;
  // ShowStatistics changes their contents and width but does not move them.
  const Twips anal[kAnalGrids] = {{120, 420, 4100, 2950}, {4320, 420, 4250, 3100}, {120, 3480, 7200, 3100}};
  for (int i = 1; i <= kAnalGrids; ++i)
    rows.push_back(row::Grid("AnalGrid", i, anal[i - 1])
                       .In("STATtab")
                       .OnTab(kCardAnalysis)
                       .Cells(i == 1 ? 9 : 10, 1, 1, 0)
                       .Font(8, false, "Courier New"));
  return rows;
}

// Fills a one-column grid with the lines, heading in the fixed row, and fits it to them.
void FillGrid(Grid& grid, const CardGrid& text) {
  grid.Clear();
  grid.SetCols(1);
  // At least two rows, so that one ordinary row remains under the fixed heading even when there is
  // one line or none.
  grid.SetRows(std::max<int>(2, static_cast<int>(text.lines.size())));
  grid.SetFixedRows(1);
  grid.SetFixedCols(0);
  grid.SetFixedColors(0, kWhite);
  grid.SetColWidth(0, text.first_col_width);
  for (std::size_t r = 0; r < text.lines.size(); ++r)
    grid.SetTextMatrix(static_cast<int>(r), 0, text.lines[r]);
  // The grid is its first column's width and its frame.
  grid.SetWidth(text.first_col_width + 10 + kGridFrame);
}

// During a game each slot has its own team; otherwise TeamNumber is used whatever the slot.
long TeamOfSlot(long slot) {
  const auto& s = zentor::State();
  return s.game.GameInProgress == "Y" ? s.sel.SlotTeam[slot] : s.sel.TeamNumber;
}

}  // namespace

PLAYERFORM::PLAYERFORM() : Form(row::Window("PLAYERFORM", "Player Card", 17520, 9650), Layout()) {
  PlayerList.On(kClick, [this] { PlayerList_Click(); });
  STATtab.On(kClick, [this] { STATtab_Click(); });
  SSTab1.On(kClick, [this] { SSTab1_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
}

void PLAYERFORM::Form_Activate() {
  // The modeless card comes back to the front without changing its player.
  if (open_) {
    DisplayPlayer();
    return;
  }
  auto& s = zentor::State();
  // Set before anything is drawn, so that a further activation takes the short way above and keeps
  // the player the user has moved to.
  open_ = true;
  SetIcon(MainMenuIcon());
  // Copied because ShowPlayerCard puts the caller's LoopIndex back once the card has been shown;
  // the card cannot rely on it later.
  player_ = s.sel.LoopIndex;
  slot_ = s.sel.TeamSlot >= 1 && s.sel.TeamSlot <= 2 ? s.sel.TeamSlot : 1;
  keptTeam_ = s.sel.TeamNumber;

  // While this is true, a click raised by setting the list index or a tab is ignored, and the card
  // is drawn once, by DisplayPlayer at the end.
  filling_ = true;
  PlayerList.Clear();
  listPlayers_.clear();
  const auto& work = s.teams;
  // The order of the roster grid comes first, so the list runs like the grid; when there is none,
  // the team's players are listed by name.
  listPlayers_ = RosterGridOrder();
  if (listPlayers_.empty()) listPlayers_ = TeamPlayersByName(slot_, TeamOfSlot(slot_));
  for (long p : listPlayers_) PlayerList.AddItem(CardListItem(p, slot_));
  // A player who is not in the list is still shown on the card; the list just gets no selected
  // line.
  const auto at = std::find(listPlayers_.begin(), listPlayers_.end(), player_);
  if (at != listPlayers_.end()) PlayerList.SetListIndex(static_cast<int>(at - listPlayers_.begin()));

  const PlayerBioRecord& bio = s.slots.PlayerBio(player_, slot_);
  STATtab.SetTab(static_cast<int>(FirstStatPage(bio)));
  SSTab1.SetTab(static_cast<int>(FirstLogPage(work.RosterGridPage, bio)));
  filling_ = false;
  DisplayPlayer();
}

void PLAYERFORM::DisplayPlayer() {
  const auto& s = zentor::State();
  const std::string name = CardPlayerName(player_, slot_);
  SetCaption(name);
  NAMELABEL.SetCaption(name);
  // This one player number gets fixed white on red; the others get the home colours of the team in
  // the slot.
  if (player_ == kOutsidePlayer) {
    NAMELABEL.SetForeColor(kWhite);
    NAMELABEL.SetBackColor(kRed);
  } else {
    NAMELABEL.SetForeColor(s.slots.TeamMiscRec[slot_].HomeFore);
    NAMELABEL.SetBackColor(s.slots.TeamMiscRec[slot_].HomeBack);
  }

  const CardRatings r = CardRatingTexts(player_, slot_);
  CITYLabel.SetCaption(r.team);
  NICKNAMELabel.SetCaption(r.nickname);
  PositionLabel.SetCaption(r.positions);
  YearLabel.SetCaption(r.year);
  SpecialLabel.SetCaption(r.special);
  BKRLabel.SetCaption(r.run_block);
  BKPLabel.SetCaption(r.pass_block);
  STYLELabel.SetCaption(r.style);
  SHORTLabel.SetCaption(r.short_yardage);
  BREAKAWAYLabel.SetCaption(r.breakaway);
  PRESSURELabel.SetCaption(r.pressure);
  AUDIBLELabel.SetCaption(r.audible);
  RUNLabel.SetCaption(r.run_defense);
  PASSLabel.SetCaption(r.pass_defense);
  RUSHLabel.SetCaption(r.pass_rush);
  TOTlabel.SetCaption(r.total);
  DURABLabel.SetCaption(r.durability);
  SALARYLabel.SetCaption(r.salary);
  KOAVlabel.SetCaption(r.kick_distance);
  KOALLabel.SetCaption(r.kick_return_allow);
  GAMElabel.SetCaption(r.games);
  AGELabel.SetCaption(r.age);

  ShowPhoto();
  ShowStatistics();
  ShowGameLog();
}

void PLAYERFORM::ShowPhoto() {
  // Both controls are hidden first, so each early return below leaves no picture or name of the
  // player shown before.
  Image1.SetVisible(false);
  Label1.SetVisible(false);
  // Photo records are read for players 1 to 75 only.
  if (player_ < 1 || player_ > 75) return;
  const std::string file = Trim(zentor::State().slots.PlayerPhotoRec(player_, slot_).PhotoFile.str());
  if (file.empty()) return;
  const Picture picture = LoadPicture(zentor::State().sel.PhotoFolder, file);
  if (picture.Empty()) return;
  Image1.SetPicture(picture);
  Label1.SetCaption(Trim(zentor::State().slots.PlayerBio(player_, slot_).FullName.str()));
  Image1.SetVisible(true);
  Label1.SetVisible(true);
}

void PLAYERFORM::ShowStatistics() {
  const int page = STATtab.Tab();
  const bool analysis = page == kCardAnalysis;
  const std::vector<CardGrid> grids =
      analysis ? std::vector<CardGrid>{} : CardStatGrids(page, player_, slot_);
  // The page's grids flow left to right and wrap where the next would not fit.
  int x = kTabInset, y = kTabTop, row_height = 0;
  // Goes through all the form's grids, not just those the page needs, so that leftovers of the
  // page before are hidden. The analysis page gives an empty list and hides all four.
  for (int i = 0; i < kStatGrids; ++i) {
    Grid& grid = STATgrid(i);
    if (i >= static_cast<int>(grids.size())) {
      grid.SetVisible(false);
      continue;
    }
    FillGrid(grid, grids[static_cast<std::size_t>(i)]);
    // Taken after FillGrid, which sets the number of rows.
    const int height = grid.Rows() * grid.RowHeight(0) + kGridFrame;
    // The tab is 9420 wide, so a grid may reach 9300. After a grid 4000 wide, x is 120 + 4000 +
    // 120 = 4240: one of 5000 ends at 9240 and stays, one of 5100 ends at 9340 and wraps. The
    // first test keeps a grid too wide for the tab from wrapping at the start of a row, which
    // would only leave a gap.
    if (x > kTabInset && x + grid.Width() > STATtab.Width() - kTabInset) {
      x = kTabInset;
      y += row_height + 120;
      row_height = 0;
    }
    grid.Move(x, y, grid.Width(), height);
    grid.SetVisible(true);
    x += grid.Width() + 120;
    // The tallest grid sets the height of the row, so the next row clears all of them.
    row_height = std::max(row_height, height);
  }
  if (!analysis) return;
  const std::vector<CardGrid> anal = CardAnalysisGrids(player_, slot_);
  // CardAnalysisGrids has to return at least three grids, in the order of the controls; the
  // controls count from 1 and the vector from 0.
  for (int i = 1; i <= kAnalGrids; ++i) {
    Grid& grid = AnalGrid(i);
    FillGrid(grid, anal[static_cast<std::size_t>(i - 1)]);
  }
}

void PLAYERFORM::ShowGameLog() {
  auto& s = zentor::State();
  const int page = SSTab1.Tab();
  long slot = slot_;
  // Outside a game the log is read through slot 1, and the shared TeamSlot follows. slot_ keeps
  // the slot of the opening, which CloseCard writes back.
  if (s.game.GameInProgress != "Y" && s.sel.TeamSlot > 1) s.sel.TeamSlot = 1;
  if (s.game.GameInProgress != "Y" && slot > 1) slot = 1;
  const CardGameLog log = PlayerGameLog(page, player_, slot, TeamOfSlot(slot));
  LogGrid.Clear();
  LogGrid.SetCols(2);
  LogGrid.SetRows(log.rows);
  LogGrid.SetColWidth(0, 350);
  LogGrid.SetColWidth(1, 4500);
  LogGrid.SetFixedColors(0, kWhite);
  // Rows are numbered up to 20 even when fewer games were played, and the next loop carries on for
  // longer seasons. The total label then replaces one number: with 22 rows and 16 games, rows 1 to
  // 20 are numbered and row 17 becomes the total.
  for (int r = 1; r <= 20 && r < log.rows; ++r) LogGrid.SetTextMatrix(r, 0, std::to_string(r));
  for (long g = 1; g <= log.games && g < log.rows; ++g)
    LogGrid.SetTextMatrix(static_cast<int>(g), 0, std::to_string(g));
  if (log.games + 1 < log.rows)
    LogGrid.SetTextMatrix(static_cast<int>(log.games) + 1, 0, std::string(kLogTotalLabel));
  LogGrid.SetTextMatrix(0, 1, log.heading);
  // Row 0 is the heading, so line g goes to row g + 1. The season line below shares its row with
  // the total label.
  for (std::size_t g = 0; g < log.lines.size(); ++g)
    LogGrid.SetTextMatrix(static_cast<int>(g) + 1, 1, log.lines[g]);
  if (!log.season_line.empty()) LogGrid.SetTextMatrix(static_cast<int>(log.games) + 1, 1, log.season_line);
}

void PLAYERFORM::PlayerList_Click() {
  if (filling_) return;
  const int i = PlayerList.ListIndex();
  if (i < 0 || i >= static_cast<int>(listPlayers_.size())) return;
  // Only the player changes; the chosen statistics and log pages stay, so players can be compared
  // on the same page.
  player_ = listPlayers_[static_cast<std::size_t>(i)];
  DisplayPlayer();
}

void PLAYERFORM::STATtab_Click() {
  // Before the card is open there is no player to draw, so open_ is tested as well as filling_.
  if (!filling_ && open_) ShowStatistics();
}

void PLAYERFORM::SSTab1_Click() {
  if (!filling_ && open_) ShowGameLog();
}

void PLAYERFORM::Command1_Click() {
  CloseCard();
}

void PLAYERFORM::Form_QueryUnload(bool& cancel, int unloadMode) {
  (void)unloadMode;
  // The unload is refused and turned into a normal close: the window stays in memory, hidden, and
  // the shared selection is put back just as with the button.
  cancel = true;
  CloseCard();
}

void PLAYERFORM::CloseCard() {
  auto& s = zentor::State();
  const bool in_game = s.game.GameInProgress == "Y";
  s.sel.TeamSlot = slot_;
  // Outside a game the slots do not name their teams: the team the card found comes back.
  s.sel.TeamNumber = in_game ? s.sel.SlotTeam[slot_] : keptTeam_;
  // Without this the next activation would take the short way and redraw the old player.
  open_ = false;
  Hide();
  // The game screen is touched only when a game is on and its window exists and is visible.
  if (in_game && FormExists<GAMEFORM>() && TheForm<GAMEFORM>().Visible()) {
    auto& game = TheForm<GAMEFORM>();
    // The game screen held its play list while the card was up.
    game.List1.SetEnabled(true);
    game.DrawOffenseFormation();
    game.DrawDefenseFormation();
  }
}

void ShowPlayerCard(long player, long slot, bool modal) {
  auto& sel = zentor::State().sel;
  // LoopIndex is only lent to the card and goes back at the end, so a caller that uses it keeps
  // its place. TeamSlot stays as set here.
  const long kept = sel.LoopIndex;
  sel.LoopIndex = player;
  sel.TeamSlot = slot;
  auto& card = TheForm<PLAYERFORM>();
  // A modeless card already up is shown again on the new player.
  if (card.Visible()) card.Hide();
  // Has to come before the card is shown: with open_ still true, the activation would ignore the
  // new player.
  card.OpenAnew();
  if (modal) {
    card.ShowModal();
  } else {
    card.Show();
  }
  sel.LoopIndex = kept;
}

}  // namespace zentor
