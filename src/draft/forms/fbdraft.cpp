/*
 * Runs the free-agent draft board, where the user drafts players by hand or lets the draft go on
 * round by round. The settings live in the shared DraftRec, the chosen agent in SelectedRosterRow
 * and the team on the clock in TheDraft(), so the handlers pass little to each other and mostly
 * read and write that state. A change of position group or sort order ends in SortAgents, which
 * refills the grid and the matching rowAgents_; a mouse press then turns a grid row back into an
 * agent. Drafting by button or by suggestion goes through StorePickAndGoOn, while ContinueDraft
 * runs the loop and reports back through BoardView. InstallDraftWindows has to run before the
 * roster and career screens can open their drafts.
 */
#include "draft/forms/fbdraft.h"

#include <QApplication>

#include "career/forms/career_links.h"
#include "draft/agent_pool.h"
#include "draft/draft_board.h"
#include "draft/draft_work.h"
#include "draft/forms/draftform.h"
#include "draft/forms/fbdraftorder.h"
#include "draft/general_manager.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "platform/messages.h"
#include "platform/wait.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "teams/forms/roster_links.h"
#include "teams/roster_state.h"

namespace zentor {

using namespace platform;

namespace {

constexpr char kTitle[] = "Draft";

// Returns a reference, so what is written through S() changes the state shared with the other
// screens.
LeagueState& S() {
  return zentor::State();
}

// The draft loop's messages and labels on this screen.
class BoardView : public DraftBoardView {
 public:
  // The view borrows the form. ContinueCommand_Click builds it on the stack for one ContinueDraft
  // call, so nothing may keep a pointer to it afterwards.
  explicit BoardView(FBdraft& form) : form_(form) {}
  void Message(const std::string& text) override { platform::Message(text, kTitle); }
  void ShowRound(long round) override { form_.PickLabel.SetCaption(PickLabelText(round)); }
  void ShowTeam(const std::string& name) override { form_.TeamLabel.SetCaption(name); }
  void ClearPlayer() override {
    form_.PlayerFrame.SetCaption("");
    form_.PositionLabel.SetCaption("");
  }
  void RebuildList() override { form_.SortAgents(); }
  void SetDraftEnabled(bool on) override { form_.DraftCommand.SetEnabled(on); }

 private:
  FBdraft& form_;
};

}  // namespace

// The table is handed to the Form base, so the controls are described before the body connects
// their events. Positions of controls placed with In count from their frame: PositionLabel at 150,
// 330 sits inside PlayerFrame, which itself starts at 3360, 6090. The index of an option button is
// also the value stored in DraftRec, so DraftOption 1 is manual mode and PauseOption 3 is the
// pause after the draft.
FBdraft::FBdraft()
    : Form(row::Window("FBdraft", "Zentor Draft", 12000, 8160),
           {
               row::Frame("ModeFrame", {120, 60, 3000, 900}, "Draft Mode"),
               row::OptionButton("DraftOption", 1, {150, 270, 2700, 285}, "Manual Draft")
                   .In("ModeFrame")
                   .Tip("Use 'Manual' draft to select multiple players for the same team.")
                   .On(kClick),
               row::OptionButton("DraftOption", 2, {150, 570, 2700, 285}, "Round-By-Round")
                   .In("ModeFrame")
                   .On(kClick),
               row::Frame("PauseFrame", {120, 1020, 3000, 1200}, "Pause"),
               row::OptionButton("PauseOption", 1, {150, 270, 2700, 285}, "After Each Pick")
                   .In("PauseFrame")
                   .On(kClick),
               row::OptionButton("PauseOption", 2, {150, 570, 2700, 285}, "After Each Round")
                   .In("PauseFrame")
                   .On(kClick),
               row::OptionButton("PauseOption", 3, {150, 870, 2700, 285}, "After Draft")
                   .In("PauseFrame")
                   .On(kClick),
               row::Label("Label1", {120, 2310, 3000, 240}, "Positions"),
               row::ListBox("DraftOptionList", {120, 2550, 3000, 2700}).On(kClick),
               row::Label("Label2", {120, 5340, 3000, 240}, "Sort List By"),
               row::ListBox("SortList", {120, 5580, 3000, 1020}).On(kClick),
               row::Label("Label3", {120, 6690, 3000, 240}, "Draft Team"),
               row::ComboBox("TeamList", {120, 6930, 3000, 330}).Style(2).On(kClick),
               row::Label("Label4", {120, 7350, 3000, 240}, "View Picks>"),
               row::ComboBox("ViewDraftPicksList", {120, 7590, 3000, 330}).Style(2).On(kClick),
               row::Label("PickLabel", {3360, 120, 2400, 360}, "").Font(12, true),
               row::Label("TeamLabel", {5880, 120, 6000, 360}, "").Font(12, true),
               row::Label("AvailableLabel", {3360, 540, 8520, 285}, ""),
               row::Grid("Grid", {3360, 840, 8520, 4920})
                   .Cells(2, 1, 1, 0)
                   .Font(9, false, "Courier New")
                   .On(kMouseDown | kDblClick),
               row::Label("Label5", {3360, 5820, 8520, 240},
                          "Double-click to view complete player statistics and ratings."),
               row::Frame("PlayerFrame", {3360, 6090, 8520, 900}, ""),
               row::Label("PositionLabel", {150, 330, 8220, 420}, "").In("PlayerFrame"),
               row::CommandButton("DraftCommand", {3360, 7110, 1620, 420}, "&Draft Player").On(kClick),
               row::CommandButton("ContinueCommand", {5085, 7110, 1620, 420}, "&Continue Draft").On(kClick),
               row::CommandButton("Command5", {6810, 7110, 1620, 420}, "&Computer Suggest").On(kClick),
               row::CommandButton("Command4", {8535, 7110, 1620, 420}, "&View Player").On(kClick),
               row::CommandButton("Command6", {10260, 7110, 1620, 420}, "&Refresh").On(kClick),
               row::CommandButton("Command7", {3360, 7620, 1620, 420}, "&View/Print").On(kClick),
               row::CommandButton("Command8", {5085, 7620, 1620, 420}, "&View/Print All").On(kClick),
               row::CommandButton("Command2", {6810, 7620, 1620, 420}, "Modify Draft &Order").On(kClick),
               row::CommandButton("Command3", {8535, 7620, 1620, 420}, "&General Managers").On(kClick),
               row::CommandButton("Command1", {10260, 7620, 1620, 420}, "Exit").Cancel().On(kClick),
           }) {
  // The option buttons share one handler per group and pass their index, which the handler stores
  // as the setting.
  DraftOption.On(kClick, [this](int i) { DraftOption_Click(i); });
  PauseOption.On(kClick, [this](int i) { PauseOption_Click(i); });
  DraftOptionList.On(kClick, [this] { DraftOptionList_Click(); });
  SortList.On(kClick, [this] { SortList_Click(); });
  TeamList.On(kClick, [this] { TeamList_Click(); });
  ViewDraftPicksList.On(kClick, [this] { ViewDraftPicksList_Click(); });
  Grid.On(kMouseDown, [this] { Grid_MouseDown(); });
  Grid.On(kDblClick, [this] { Grid_DblClick(); });
  DraftCommand.On(kClick, [this] { DraftCommand_Click(); });
  ContinueCommand.On(kClick, [this] { ContinueCommand_Click(); });
  Command5.On(kClick, [this] { Command5_Click(); });
  Command4.On(kClick, [this] { Command4_Click(); });
  Command6.On(kClick, [this] { Command6_Click(); });
  Command7.On(kClick, [this] { Command7_Click(); });
  Command8.On(kClick, [this] { Command8_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
  Command3.On(kClick, [this] { Command3_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
}

// Groups and sort orders are added from 1 upwards, so list index 0 stands for number 1. SortAgents
// and SortList_Click add that 1 back; another filling order would show the wrong group under a
// name.
void FBdraft::Form_Load() {
  SetIcon(MainMenuIcon());
  ClearPlayer();
  DraftOptionList.Clear();
  for (long g = 1; g <= kAgentGroups; ++g) DraftOptionList.AddItem(AgentGroupName(g));
  SortList.Clear();
  for (long s = 1; s <= kAgentSorts; ++s) SortList.AddItem(AgentSortName(s));
}

// Fills the board when the window becomes active, unless an early return decides that the present
// contents should stay. The range checks on pause and style come before those returns, so they are
// applied on each activation.
void FBdraft::Form_Activate() {
  auto& st = S();
  auto& d = TheDraft();
  auto& rec = st.tables.DraftRec;
  if (st.play.AgentsLoaded != "Y" && !LoadAgents()) platform::Message(kNoAgentsText, kTitle);
  if (rec.DraftPause < 1 || rec.DraftPause > 3) rec.DraftPause = 3;
  if (rec.DraftStyle < 1 || rec.DraftStyle > 2) rec.DraftStyle = 2;
  // With an agent selected and the pool loaded, the board is in use; refilling it now would
  // rebuild the lists under the user's selection.
  if (st.net.SelectedRosterRow > 0 && st.play.AgentsLoaded == "Y") return;
  // The flag works once: it is cleared here, so the activation after this one fills the board
  // again.
  if (d.SkipNextActivate == "Y") {
    d.SkipNextActivate = "N";
    return;
  }
  RandomizeFromClock();
  TeamLabel.SetCaption(DraftTeamName(d.DraftCurrentTeam));
  BuildDraftTeamList();
  if (d.DraftTeamCount == 0) return;
  TeamList.Clear();
  ViewDraftPicksList.Clear();
  // DraftTeamList counts from 1 and the combo boxes from 0. The team at list index 0 is
  // DraftTeamList[1], which is why the click handlers look up i + 1.
  for (long i = 1; i <= d.DraftTeamCount; ++i) {
    TeamList.AddItem(DraftTeamName(d.DraftTeamList[i]));
    ViewDraftPicksList.AddItem(DraftTeamName(d.DraftTeamList[i]));
  }
  LoadDraftFiles();
  DraftOption(rec.DraftMode == 1 ? 1 : 2).SetValue(true);
  // The pause is checked again because LoadDraftFiles has run since the first check, and
  // PauseOption has just the indexes 1 to 3.
  PauseOption(rec.DraftPause >= 1 && rec.DraftPause <= 3 ? rec.DraftPause : 3).SetValue(true);
  const bool manual = rec.DraftMode == 1;
  DraftCommand.SetEnabled(manual);
  ContinueCommand.SetEnabled(!manual);
  TeamList.SetEnabled(manual);
  if (st.play.AgentsLoaded != "Y") LoadAgents();
  // DraftListChoice is a list index from 0, so the last legal value is kAgentGroups - 1. Anything
  // above it falls back to the first group.
  if (rec.DraftListChoice > kAgentGroups - 1) rec.DraftListChoice = 0;
  DraftOptionList.SetListIndex(rec.DraftListChoice);
  // sort_ is a member and survives Hide, so an earlier choice is kept when the board is opened
  // again; without one, sort 2 is used.
  if (sort_ < 1) sort_ = 2;
  SortList.SetListIndex(static_cast<int>(sort_ - 1));
  SortAgents();
}

// Empties the captions but leaves SelectedRosterRow alone. Callers that also want to drop the
// selection set it to 0 themselves.
void FBdraft::ClearPlayer() {
  PlayerFrame.SetCaption("");
  PositionLabel.SetCaption("");
}

// Row 0 of the grid is the heading, so agents start at row 1. With three agents, row 3 gives
// rowAgents_[2], while rows 0 and 4 give 0, meaning no agent.
long FBdraft::AgentOfRow(int row) const {
  if (row < 1 || row > static_cast<int>(rowAgents_.size())) return 0;
  return rowAgents_[static_cast<std::size_t>(row - 1)];
}

// Rebuilds the grid from DraftListChoice and sort_, so both must be set before the call. The grid
// and rowAgents_ are filled in the same loop and have to stay in step, because AgentOfRow finds an
// agent by position alone.
void FBdraft::SortAgents() {
  BusyPointer busy;
  const long group = S().tables.DraftRec.DraftListChoice + 1;
  const auto list = BuildAgentList(group, sort_);
  rowAgents_.clear();
  Grid.Clear();
  Grid.SetCols(1);
  // One row more than there are agents, for the heading: 40 agents make 41 rows. With an empty
  // list the heading is the sole row and is not fixed, so the grid is never made of fixed rows
  // alone.
  Grid.SetRows(static_cast<int>(list.size()) + 1);
  Grid.SetFixedRows(list.empty() ? 0 : 1);
  Grid.SetColWidth(0, 8520 - 360);
  Grid.SetTextMatrix(0, 0, AgentListHeading(group, false));
  int row = 0;
  for (const AgentListEntry& e : list) {
    Grid.SetTextMatrix(++row, 0, AgentListLine(e.agent, group, false));
    rowAgents_.push_back(e.agent);
  }
  AvailableLabel.SetCaption(AvailableText(static_cast<long>(list.size()), group));
}

// Takes the agent from SelectedRosterRow, not from a parameter, so callers set that first. A
// number outside 1 to AgentCount returns before AgentBios is indexed and leaves the captions as
// they are.
void FBdraft::DisplayPlayer() {
  const long agent = S().net.SelectedRosterRow;
  if (agent < 1 || agent > S().large.AgentCount) return;
  PlayerFrame.SetCaption(Trim(S().large.AgentBios[agent].FullName.str()));
  PositionLabel.SetCaption(AgentCodes(agent));
}

// Manual mode turns on the team list and the draft button, round-by-round mode the continue
// button, so one of the two buttons is enabled after a click. The mode is saved at once.
void FBdraft::DraftOption_Click(int index) {
  auto& rec = S().tables.DraftRec;
  rec.DraftMode = static_cast<Byte>(index);
  TeamList.SetEnabled(index == 1);
  DraftCommand.SetEnabled(index == 1);
  ContinueCommand.SetEnabled(!DraftCommand.Enabled());
  SaveDraftFiles();
}

// Changes the setting in memory; it is written with the next SaveDraftFiles, for example on exit.
void FBdraft::PauseOption_Click(int index) {
  S().tables.DraftRec.DraftPause = static_cast<Byte>(index);
}

void FBdraft::DraftOptionList_Click() {
  if (DraftOptionList.ListIndex() < 0) return;
  S().tables.DraftRec.DraftListChoice = static_cast<Byte>(DraftOptionList.ListIndex());
  SortAgents();
}

void FBdraft::SortList_Click() {
  if (SortList.ListIndex() < 0) return;
  sort_ = SortList.ListIndex() + 1;
  SortAgents();
}

void FBdraft::Command6_Click() {
  SortAgents();
}

// Puts the chosen team on the clock and loads it into slot 1. TeamNumber is borrowed to tell
// LoadTeam which team is meant and then set back to SavedTeamNumber, which was filled in before
// the board opened.
void FBdraft::TeamList_Click() {
  auto& st = S();
  const int i = TeamList.ListIndex();
  if (i < 0) return;
  const long team = TheDraft().DraftTeamList[i + 1];
  if (team == 0) return;
  TheDraft().DraftCurrentTeam = static_cast<Long>(team);
  TeamLabel.SetCaption(DraftTeamName(team));
  st.sel.TeamNumber = static_cast<Long>(team);
  st.sel.TeamSlot = 1;
  LoadTeam();
  st.sel.TeamNumber = TheDraft().SavedTeamNumber;
}

// Uses the row under the mouse. A press on the heading or below the last agent gives 0, which
// drops the selection.
void FBdraft::Grid_MouseDown() {
  S().net.SelectedRosterRow = static_cast<Long>(AgentOfRow(Grid.MouseRow()));
  DisplayPlayer();
}

// Relies on the press that begins the double-click having already stored the agent through
// Grid_MouseDown.
void FBdraft::Grid_DblClick() {
  Command4_Click();
}

// Shows a free agent on the player card by copying him into roster row 76 of a team slot and
// pointing the shared selection at that row. A TeamSlot other than 1 or 2 is replaced by 1.
void FBdraft::Command4_Click() {
  auto& st = S();
  const long agent = st.net.SelectedRosterRow;
  if (agent < 1) {
    platform::Message(kNoPlayerSelectedText, kTitle);
    return;
  }
  const long slot = st.sel.TeamSlot >= 1 && st.sel.TeamSlot <= 2 ? st.sel.TeamSlot : 1;
  ReadAgentIntoRow(agent, 76, slot);
  st.net.SelectedRosterRow = 76;
  const long loop = st.sel.LoopIndex;
  st.sel.LoopIndex = 76;
  st.sel.TeamSlot = static_cast<Long>(slot);
  // The hook is tested before the call because it may not have been installed.
  if (RosterWindows().ShowPlayerCard)
    RosterWindows().ShowPlayerCard();
  else
    platform::Message("The player screen is not available yet.", kTitle);
  st.sel.LoopIndex = static_cast<Long>(loop);
  // Back from row 76 to the agent's own number; otherwise the next draft click would take agent
  // 76.
  st.net.SelectedRosterRow = static_cast<Long>(agent);
  TheDraft().SkipNextActivate = "Y";
}

// The form is hidden, not destroyed, so its members keep their values. Setting the selection to 0
// matters for the next opening: with an agent still selected, Form_Activate would return early and
// leave the old lists.
void FBdraft::Command1_Click() {
  auto& st = S();
  st.tables.DraftRec.DraftMode = DraftOption(1).Value() ? 1 : 2;
  SaveDraftFiles();
  ClearPlayer();
  st.net.SelectedRosterRow = 0;
  Hide();
}

// The files carry the draft to the order window and back: they are saved before it opens and read
// again once it closes.
void FBdraft::Command2_Click() {
  SaveDraftFiles();
  TheForm<FBDRAFTORDER>().ShowModal();
  LoadDraftFiles();
}

void FBdraft::Command3_Click() {
  SaveDraftFiles();
  TheForm<FBDRAFTGENERALMANAGERS>().ShowModal();
}

// The file and the report kind must both be in place before ShowStatReport is called.
void FBdraft::ShowReportLines(const std::vector<std::string>& lines) {
  WriteReportFile(lines);
  S().play.ReportKind = std::string(kPlainReportKind);
  ShowStatReport();
}

void FBdraft::Command7_Click() {
  SaveDraftFiles();
  if (rowAgents_.empty()) {
    QApplication::beep();
    return;
  }
  std::vector<std::string> lines;
  for (int r = 0; r < Grid.Rows(); ++r) lines.push_back(Grid.TextMatrix(r, 0));
  ShowReportLines(lines);
}

// Collects the lists by driving the screen itself: it selects choices 0 to 19 in turn, lets the
// grid refill and copies its rows, heading included, with a blank line after each group.
void FBdraft::Command8_Click() {
  auto& rec = S().tables.DraftRec;
  const long previous = rec.DraftListChoice;
  std::vector<std::string> lines = {"Available Free Agents", ""};
  auto select = [&](long choice) {
    rec.DraftListChoice = static_cast<Byte>(choice);
    // Setting a new index runs the click handler, which calls SortAgents. If the index is already
    // the wanted one, SortAgents is called directly so the grid is fresh in either case.
    if (DraftOptionList.ListIndex() != choice)
      DraftOptionList.SetListIndex(static_cast<int>(choice));
    else
      SortAgents();
  };
  for (long g = 0; g < 20; ++g) {
    select(g);
    for (int r = 0; r < Grid.Rows(); ++r) lines.push_back(Grid.TextMatrix(r, 0));
    lines.emplace_back();
  }
  // Restores the user's own group in DraftRec, in the list and in the grid.
  select(previous);
  ShowReportLines(lines);
}

void FBdraft::ViewDraftPicksList_Click() {
  const int i = ViewDraftPicksList.ListIndex();
  // No selection gives index -1, which becomes team 0 here and ends in the message below.
  const long team = i >= 0 ? TheDraft().DraftTeamList[i + 1] : 0;
  if (team == 0) {
    platform::Message(kNoTeamSelectedText, kTitle);
    return;
  }
  DraftCommand.SetEnabled(false);
  ShowReportLines(TeamPicksReport(team));
}

void FBdraft::ContinueCommand_Click() {
  BoardView view(*this);
  ContinueDraft(view);
}

// Places the pick for the team on the clock and tidies up after it. If the pick is refused, the
// reason is shown and the list, selection and captions stay. After success the selection and
// BestAgent go to 0, so a second click cannot send the same agent again.
void FBdraft::StorePickAndGoOn(long agent) {
  auto& st = S();
  const bool by_round = DraftOption(2).Value();
  const PlaceResult placed = PlaceDraftPick(agent, by_round, by_round);
  if (placed != PlaceResult::kPlaced) {
    platform::Message(PlaceFailureText(placed), kTitle);
    return;
  }
  // Round by round, the button stays off until the draft loop turns it on through
  // BoardView::SetDraftEnabled.
  if (by_round) DraftCommand.SetEnabled(false);
  SortAgents();
  TheDraft().BestAgent = 0;
  st.net.SelectedRosterRow = 0;
  ClearPlayer();
}

void FBdraft::DraftCommand_Click() {
  auto& st = S();
  if (TheDraft().DraftCurrentTeam == 0) {
    platform::Message(kNoTeamSelectedText, kTitle);
    return;
  }
  if (st.net.SelectedRosterRow < 1) {
    platform::Message(kNoPlayerSelectedText, kTitle);
    return;
  }
  StorePickAndGoOn(st.net.SelectedRosterRow);
  // In round-by-round mode the user's pick is one stop in the loop, so control goes back to it
  // here.
  if (st.tables.DraftRec.DraftMode == 2) ContinueCommand_Click();
}

// Looks for an agent for the team on the clock and drafts him if the user agrees. A team with kind
// 1 is run by the computer and must first be made human; answering no there ends the method with
// nothing changed.
void FBdraft::Command5_Click() {
  auto& st = S();
  auto& d = TheDraft();
  const long team = d.DraftCurrentTeam;
  if (team == 0) {
    platform::Message(kNoTeamSelectedText, kTitle);
    return;
  }
  auto& kind = st.tables.DraftRec.DraftGMKind[team];
  if (kind == 1) {
    if (!AskYesNo("The computer is the general manager of the " + DraftTeamName(team) +
                      ". Make the general manager human?",
                  kTitle))
      return;
    kind = 0;
  }
  // The search leaves its answer in TheDraft().BestAgent, with 0 for nobody found.
  FindFreeAgent();
  if (d.BestAgent == 0) {
    platform::Message(kNoPlayerFoundText, kTitle);
    return;
  }
  // The selection is set for a moment because DisplayPlayer reads it, then cleared, so declining
  // the question below leaves no agent selected.
  st.net.SelectedRosterRow = d.BestAgent;
  DisplayPlayer();
  st.net.SelectedRosterRow = 0;
  const long agent = d.BestAgent;
  if (!AskYesNo("Draft " + Trim(st.large.AgentBios[agent].FullName.str()) + " " + AgentCodes(agent) + "?",
                DraftTeamName(team)))
    return;
  st.net.SelectedRosterRow = static_cast<Long>(agent);
  StorePickAndGoOn(agent);
  ContinueCommand_Click();
}

// Opens the board with no team on the clock, so DraftCommand_Click asks for a team until one is
// chosen or the loop sets one. ShowModal returns when the board closes, and the agents are erased
// after that, while nothing on the board needs them.
void ShowDraftFromMainMenu() {
  auto& st = zentor::State();
  BusyPointer busy;
  LoadDraftFiles();
  TheDraft().DraftCurrentTeam = 0;
  st.sel.TeamNumber = 0;
  TheDraft().SavedTeamNumber = 0;
  TheForm<FBdraft>().ShowModal();
  EraseAgents();
  st.sel.TeamSlot = 1;
}

// Fills in the hooks through which other screens open a draft without including these forms.
// Calling it again just replaces them with the same functions.
void InstallDraftWindows() {
  // The roster screen has saved its team and loaded the draft files; the board opens with that
  // team on the clock, and the roster screen reads its team back afterwards.
  RosterWindows().ShowDraft = [] {
    TheDraft().DraftCurrentTeam = RosterShared().DraftCurrentTeam;
    TheDraft().SavedTeamNumber = RosterShared().SavedTeamNumber;
    TheForm<FBdraft>().ShowModal();
  };
  // The career route opens DRAFTFORM, not FBdraft, and stores the current TeamNumber in
  // SavedTeamNumber before the window is shown.
  CareerWindows().ShowCareerDraft = [] {
    auto& st = zentor::State();
    TheDraft().SavedTeamNumber = st.sel.TeamNumber;
    TheForm<DRAFTFORM>().ShowModal();
  };
}

}  // namespace zentor
