/*
 * Two dialogs edit the draft state record held in memory: one sets the rounds, the style and the
 * holder of each pick, the other who runs each team. Each activation reads the record from disk
 * and rebuilds the team list, the handlers change the copy in memory, and the OK button writes it
 * back and hides the form. A change of rounds writes the record at once and takes other pending
 * edits with it. Both forms keep the chosen team in TheDraft(), shared with the other draft code,
 * so each activation sets it anew.
 */
#include "draft/forms/fbdraftorder.h"

#include "draft/draft_board.h"
#include "draft/draft_work.h"
#include "league/forms/main_menu.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "platform/messages.h"

namespace zentor {

using namespace platform;

namespace {

constexpr char kOrderTitle[] = "Draft Order";
constexpr int kRoundWidth = 2500;

LeagueState& S() {
  return zentor::State();
}

void ReadDraftState() {
  // The whole draft state is record number 1 of its file. Reading it replaces the copy in memory,
  // so edits that were not yet written are lost.
  RecordFile(LeagueFile(kDraftStateRecordFile), kDraftStateRecordLength).Read(1, S().tables.DraftRec);
}

void WriteDraftState() {
  RecordFile(LeagueFile(kDraftStateRecordFile), kDraftStateRecordLength).Write(1, S().tables.DraftRec);
}

std::vector<std::string> RoundItems() {
  std::vector<std::string> items;
  // Round r sits at list index r - 1, hence the ones added and subtracted in the handlers. The
  // upper end matches the limit of 50 in DisplayGrid and Grid_Click.
  for (int r = 1; r <= 50; ++r) items.push_back(std::to_string(r));
  return items;
}

}  // namespace

// The Form base is built from these rows before the member references look up their controls, so a
// name changed here must change in the class declaration too.
FBDRAFTORDER::FBDRAFTORDER()
    : Form(row::Window("FBDRAFTORDER", "Draft Order", 11400, 7500),
           {
               row::Menu("ToolsMenu", "Tools"),
               row::Menu("ClearDraftOrder", "Clear Draft Order").In("ToolsMenu").On(kClick),
               row::Menu("SetRandomDraftOrder", "Set Random Draft Order").In("ToolsMenu").On(kClick),
               row::Label("Label1", {120, 120, 2400, 240}, "Teams"),
               row::ListBox("TeamList", {120, 360, 2400, 4680}).Tip("Team List").On(kClick),
               row::Label("Label2", {120, 5160, 900, 240}, "Rounds"),
               row::ComboBox("RoundsList", {120, 5400, 900, 330}).Style(2).Items(RoundItems()).On(kClick),
               row::Frame("Frame1", {1140, 5100, 1380, 960}, "Draft Style"),
               row::OptionButton("DraftStyle", 1, {120, 270, 1200, 285}, "Loop").In("Frame1").On(kClick),
               row::OptionButton("DraftStyle", 2, {120, 570, 1200, 285}, "Standard").In("Frame1").On(kClick),
               row::Grid("Grid", {2640, 120, 8640, 6120}).Cells(2, 2, 1, 1).On(kClick),
               row::Label("Label3", {2640, 6360, 4000, 240}, "* Pick already made."),
               row::CommandButton("Command1", {9960, 6840, 1320, 420}, "&Ok").Default().On(kClick),
           }) {
  TeamList.On(kClick, [this] { TeamList_Click(); });
  RoundsList.On(kClick, [this] { RoundsList_Click(); });
  DraftStyle.On(kClick, [this](int i) { DraftStyle_Click(i); });
  Grid.On(kClick, [this] { Grid_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
  ClearDraftOrder.On(kClick, [this] { ClearDraftOrder_Click(); });
  SetRandomDraftOrder.On(kClick, [this] { SetRandomDraftOrder_Click(); });
}

void FBDRAFTORDER::Form_Activate() {
  SetIcon(MainMenuIcon());
  auto& st = S();
  // Setting the rounds and the style below can raise their click handlers. While the flag is up
  // these return at once, so filling the form neither changes the record nor writes it to disk.
  filling_ = true;
  ReadDraftState();
  BuildDraftTeamList();
  TeamList.Clear();
  // DraftTeamList counts from 1 and the list box from 0, so list index 0 stands for
  // DraftTeamList[1].
  for (long i = 1; i <= TheDraft().DraftTeamCount; ++i)
    TeamList.AddItem(DraftTeamName(TheDraft().DraftTeamList[i]));
  const auto& rec = st.tables.DraftRec;
  // A stored count outside 1 to 50 leaves the combo box without a new choice instead of giving it
  // an index it does not have; 12 rounds select index 11.
  if (rec.DraftRounds >= 1 && rec.DraftRounds <= 50) RoundsList.SetListIndex(rec.DraftRounds - 1);
  if (rec.DraftStyle == 1 || rec.DraftStyle == 2) DraftStyle(rec.DraftStyle).SetValue(true);
  TheDraft().SelectedTeam = 0;
  filling_ = false;
  DisplayGrid();
}

// Redraws the grid from the record in memory, with picks as rows and rounds as columns. Row 0 and
// column 0 hold the headings, so 28 teams and 12 rounds make 29 rows and 13 columns, and a cell's
// row and column are directly its pick and round.
void FBDRAFTORDER::DisplayGrid() {
  const auto& st = S();
  const auto& rec = st.tables.DraftRec;
  const int t = static_cast<int>(TheDraft().DraftTeamCount);
  const int rounds = std::clamp<int>(rec.DraftRounds, 0, 50);
  Grid.Clear();
  Grid.SetRows(t + 1);
  Grid.SetCols(rounds + 1);
  // The heading row is fixed only if a pick row follows it, and the heading column only if a round
  // follows; with no teams or no rounds nothing is fixed on that side.
  Grid.SetFixedRows(t > 0 ? 1 : 0);
  Grid.SetFixedCols(rounds > 0 ? 1 : 0);
  Grid.SetColWidth(0, 900);
  Grid.SetTextMatrix(0, 0, "Pick");
  for (int r = 1; r <= rounds; ++r) {
    Grid.SetColWidth(r, kRoundWidth);
    Grid.SetTextMatrix(0, r, "Round " + std::to_string(r));
  }
  for (int p = 1; p <= t; ++p) {
    Grid.SetTextMatrix(p, 0, "Pick " + std::to_string(p));
    for (int r = 1; r <= rounds; ++r) {
      // A pick already made shows its stored text behind a star; an open one shows the name of the
      // team that holds it.
      const std::string text = rec.DraftPickMade(r, p) > 0
                                   ? "* " + st.tables.DraftPicks[r].DraftPickText[p].str()
                                   : DraftTeamName(rec.DraftPickTeam(r, p));
      Grid.SetTextMatrix(p, r, text);
    }
  }
}

void FBDRAFTORDER::TeamList_Click() {
  const int i = TeamList.ListIndex();
  if (i >= 0) TheDraft().SelectedTeam = TheDraft().DraftTeamList[i + 1];
}

void FBDRAFTORDER::DraftStyle_Click(int index) {
  // The style changes in memory only and reaches the disk with the next write, by the OK button or
  // a change of rounds.
  if (!filling_) S().tables.DraftRec.DraftStyle = static_cast<Byte>(index);
}

void FBDRAFTORDER::RoundsList_Click() {
  if (filling_ || RoundsList.ListIndex() < 0) return;
  S().tables.DraftRec.DraftRounds = static_cast<Byte>(RoundsList.ListIndex() + 1);
  DisplayGrid();
  WriteDraftState();
}

// A click does one of two things: on a pick already made it offers to undo it, on an open pick it
// hands the pick to the selected team.
void FBDRAFTORDER::Grid_Click() {
  auto& st = S();
  auto& rec = st.tables.DraftRec;
  const long p = Grid.Row(), r = Grid.Col();
  // Headings are ignored, and the bounds keep the round and pick inside the ranges this form works
  // with before they index the record.
  if (p < 1 || r < 1 || r > 50 || p > 192) return;
  TheDraft().DraftPickNumber = static_cast<Long>(p);
  TheDraft().DraftRound = static_cast<Long>(r);
  if (rec.DraftPickMade(r, p) > 0) {
    const std::string text = st.tables.DraftPicks[r].DraftPickText[p].str();
    // The question shows the stored pick text as its title, so the user sees which player is
    // meant. Declining leaves everything as it was.
    if (!AskYesNo("Undo this pick? The player leaves his team and returns to the free agents.", text)) return;
    if (!UndoDraftPick(r, p)) {
      platform::Message("The pick could not be undone; the league files were left as they were.",
                        kOrderTitle);
      DisplayGrid();
      return;
    }
    DisplayGrid();
    platform::Message("Round " + std::to_string(r) + ", pick " + std::to_string(p) + " was removed.",
                      kOrderTitle);
    return;
  }
  if (TheDraft().SelectedTeam == 0) {
    platform::Message("Choose a team first.", kOrderTitle);
    return;
  }
  rec.DraftPickTeam(r, p) = static_cast<Byte>(TheDraft().SelectedTeam);
  // Only a click in round 1 offers to repeat the team down the draft. In a later round just the
  // clicked pick changes, so single picks can be reassigned after the first round has set the
  // pattern.
  if (r == 1 && AskYesNo("Give the " + DraftTeamName(TheDraft().SelectedTeam) + " this pick in every round?",
                         kOrderTitle))
    GiveTeamEveryRound(TheDraft().SelectedTeam, p);
  DisplayGrid();
}

void FBDRAFTORDER::ClearDraftOrder_Click() {
  if (!AskYesNo("Clear the whole draft order?", kOrderTitle)) return;
  // The qualifier is needed because the menu item member of the same name hides the free function
  // inside this class.
  zentor::ClearDraftOrder();
  // The cleared order is saved before the files are loaded again; the other way round, the load
  // would bring the old order back.
  SaveDraftFiles();
  LoadDraftFiles();
  DisplayGrid();
  TheDraft().SelectedTeam = 0;
}

void FBDRAFTORDER::SetRandomDraftOrder_Click() {
  // Tested before the question is asked, since a new order would no longer fit the picks already
  // recorded under the old one.
  if (AnyDraftPickMade()) {
    platform::Message("Picks have been made: the order can no longer be drawn at random.", kOrderTitle);
    return;
  }
  if (!AskYesNo("Replace the draft order with a random one?", kOrderTitle)) return;
  zentor::SetRandomDraftOrder();
  DisplayGrid();
  TheDraft().SelectedTeam = 0;
}

void FBDRAFTORDER::Command1_Click() {
  WriteDraftState();
  Hide();
}

FBDRAFTGENERALMANAGERS::FBDRAFTGENERALMANAGERS()
    : Form(row::Window("FBDRAFTGENERALMANAGERS", "General Managers", 6120, 5040),
           {
               row::Menu("ToolsMenu", "Tools"),
               row::Menu("AllHumanGeneralManagers", "All Human General Managers").In("ToolsMenu").On(kClick),
               row::Menu("AllComputerGeneralManagers", "All Computer General Managers")
                   .In("ToolsMenu")
                   .On(kClick),
               row::Frame("Frame1", {120, 60, 3000, 4800}, "General Managers"),
               row::ListBox("TeamList", {120, 300, 2760, 4320}).In("Frame1").On(kClick),
               row::Frame("Frame2", {3240, 60, 2760, 1200}, "General Manager"),
               row::OptionButton("GMOption", 1, {150, 330, 1400, 285}, "Human").In("Frame2").On(kClick),
               row::OptionButton("GMOption", 2, {150, 690, 1400, 285}, "Computer").In("Frame2").On(kClick),
               row::Label("TeamLabel", {3240, 1440, 2760, 600}, "").Font(10, true),
               row::CommandButton("Command1", {4680, 4440, 1320, 420}, "&Ok").Default().On(kClick),
           }) {
  TeamList.On(kClick, [this] { TeamList_Click(); });
  GMOption.On(kClick, [this](int i) { GMOption_Click(i); });
  Command1.On(kClick, [this] { Command1_Click(); });
  AllHumanGeneralManagers.On(kClick, [this] { AllHumanGeneralManagers_Click(); });
  AllComputerGeneralManagers.On(kClick, [this] { AllComputerGeneralManagers_Click(); });
}

void FBDRAFTGENERALMANAGERS::Form_Activate() {
  SetIcon(MainMenuIcon());
  auto& d = TheDraft();
  ReadDraftState();
  BuildDraftTeamList();
  TeamList.Clear();
  for (long i = 1; i <= d.DraftTeamCount; ++i) TeamList.AddItem(DraftTeamName(d.DraftTeamList[i]));
  // The first team is selected explicitly, so the form does not depend on SetListIndex raising a
  // click. Without teams the selection is 0, and DisplayTeam leaves the controls alone.
  if (d.DraftTeamCount > 0) {
    TeamList.SetListIndex(0);
    d.SelectedTeam = d.DraftTeamList[1];
  } else {
    d.SelectedTeam = 0;
  }
  DisplayTeam();
}

void FBDRAFTGENERALMANAGERS::DisplayTeam() {
  const long team = TheDraft().SelectedTeam;
  if (team < 1 || team > 192) return;
  // Setting the option can raise GMOption_Click, which writes the record and calls this method
  // again; the flag stops that loop.
  showing_ = true;
  // Option 1 is the human and option 2 the computer, while the record stores 0 and 1. A stored
  // value other than 1 is shown as human.
  GMOption(S().tables.DraftRec.DraftGMKind[team] == 1 ? 2 : 1).SetValue(true);
  showing_ = false;
  Frame2.SetCaption(DraftTeamName(team) + " General Manager");
  TeamLabel.SetCaption(DraftTeamName(team));
}

void FBDRAFTGENERALMANAGERS::TeamList_Click() {
  const int i = TeamList.ListIndex();
  if (i < 0) return;
  TheDraft().SelectedTeam = TheDraft().DraftTeamList[i + 1];
  DisplayTeam();
}

void FBDRAFTGENERALMANAGERS::GMOption_Click(int index) {
  const long team = TheDraft().SelectedTeam;
  if (showing_ || team < 1 || team > 192) return;
  // The option index is one above the stored kind: Computer is index 2 and is stored as 1.
  S().tables.DraftRec.DraftGMKind[team] = static_cast<Byte>(index - 1);
  DisplayTeam();
}

void FBDRAFTGENERALMANAGERS::AllHumanGeneralManagers_Click() {
  auto& d = TheDraft();
  // Only the teams in the draft list are changed; entries for other team numbers keep their kind.
  // The shown team is then redrawn to match.
  for (long i = 1; i <= d.DraftTeamCount; ++i) S().tables.DraftRec.DraftGMKind[d.DraftTeamList[i]] = 0;
  DisplayTeam();
}

void FBDRAFTGENERALMANAGERS::AllComputerGeneralManagers_Click() {
  auto& d = TheDraft();
  for (long i = 1; i <= d.DraftTeamCount; ++i) S().tables.DraftRec.DraftGMKind[d.DraftTeamList[i]] = 1;
  DisplayTeam();
}

void FBDRAFTGENERALMANAGERS::Command1_Click() {
  // This is the only place where the form writes its choices, so leaving it another way drops them
  // at the next activation.
  WriteDraftState();
  Hide();
}

}  // namespace zentor
