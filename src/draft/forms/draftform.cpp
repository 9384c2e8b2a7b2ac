/*
 * Drives the career tools' draft screen: it shows the order, the general managers and the free
 * agents, and turns clicks into changes of TheDraft(). Form_Activate loads teams, pool and
 * settings and fills the controls, with filling_ set so that the guarded handlers ignore those
 * changes. The Draft button, a double click in the player list and an accepted suggestion all end
 * in Draft(), which gives CareerDraftPlayer a FormView to talk back through. SortAgents rebuilds
 * the player list together with lineAgents_, the only link from a list row to an agent number.
 * Leaving goes through exitdraftform, which saves the settings and releases the pool.
 */
#include "draft/forms/draftform.h"

#include <algorithm>

#include "draft/agent_pool.h"
#include "draft/career_draft.h"
#include "draft/draft_board.h"
#include "draft/draft_work.h"
#include "draft/general_manager.h"
#include "league/forms/main_menu.h"
#include "league/typed_values.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "platform/messages.h"
#include "platform/wait.h"
#include "reports/forms/statreport.h"
#include "reports/report_file.h"
#include "reports/report_kinds.h"
#include "teams/forms/roster_links.h"

namespace zentor {

using namespace platform;

namespace {

constexpr char kTitle[] = "Draft Players";

LeagueState& S() {
  return zentor::State();
}

// Connects the windowless drafting code to this form: questions become message boxes, and progress
// goes to the labels and lists. It holds no state besides the form.
class FormView : public CareerDraftView {
 public:
  explicit FormView(DRAFTFORM& form) : form_(form) {}
  // An empty title falls back to the form's own, so the drafting code need not know it.
  void Message(const std::string& text, const std::string& title) override {
    platform::Message(text, title.empty() ? kTitle : title);
  }
  bool Ask(const std::string& text, const std::string& title, bool critical) override {
    return AskYesNo(text, title.empty() ? kTitle : title, critical);
  }
  long HighlightedAgent() override { return form_.HighlightedAgent(); }
  void ShowActiveTeam() override { form_.ACTIVELABEL.SetCaption(DraftTeamName(TheDraft().DraftCurrentTeam)); }
  void ShowPicked(const std::string& text) override { form_.CURRENTPICKLABEL.SetCaption(text); }
  // Sets both team labels, because the team on the clock may have changed since ShowActiveTeam
  // last ran.
  void ShowCurrent() override {
    form_.PICKLABEL.SetCaption(CareerPickText());
    form_.CURRENTTEAMLABEL.SetCaption(DraftTeamName(TheDraft().DraftCurrentTeam));
    form_.ACTIVELABEL.SetCaption(DraftTeamName(TheDraft().DraftCurrentTeam));
  }
  void RebuildList() override { form_.SortAgents(); }
  // Shares its label with ShowCurrent, so whichever of the two is called last stays visible.
  void ComputerNote(const std::string& text) override { form_.CURRENTTEAMLABEL.SetCaption(text); }
  void RefreshGmList() override { form_.ShowGMlist(); }

 private:
  // Not owned; the view is a local of Draft() and ends before the form does.
  DRAFTFORM& form_;
};

}  // namespace

// The rows describe the controls first, and the body then ties their events to the methods.
// Positions inside a frame count from that frame's corner, so a control must move to fit its frame
// and not the window. Check5, SHOWALLCHECK and PLAYERMAXTEXT have no handler, because they are
// read only when a report is asked for.
DRAFTFORM::DRAFTFORM()
    : Form(
          row::Window("DRAFTFORM", "Draft Players", 12600, 8700),
          {
              row::Frame("OrderFrame", {120, 60, 3360, 3900}, "Draft Order"),
              row::ComboBox("DRAFTORDERCOMBO", {120, 270, 3120, 330})
                  .In("OrderFrame")
                  .Style(2)
                  .Tip("Select a team to enter into the draft order."),
              row::ListBox("draftorderlist", {120, 660, 3120, 2640})
                  .In("OrderFrame")
                  .Tip("Current draft order.")
                  .On(kDblClick),
              row::CommandButton("RANDOMCommand", {120, 3360, 1500, 420}, "Random Order")
                  .In("OrderFrame")
                  .On(kClick),
              row::CommandButton("Command2", {1740, 3360, 1500, 420}, "Reset Order")
                  .In("OrderFrame")
                  .Tip("Erase the current draft order.")
                  .On(kClick),
              row::Frame("GMFrame", {120, 4020, 3360, 2520}, "General Managers"),
              row::ListBox("GMLIST", {120, 270, 3120, 1620}).In("GMFrame").On(kDblClick),
              row::CommandButton("Command5", {120, 1980, 1500, 420}, "All Computer GM")
                  .In("GMFrame")
                  .On(kClick),
              row::CommandButton("Command1", {1740, 1980, 1500, 420}, "All Human GM")
                  .In("GMFrame")
                  .On(kClick),
              row::Frame("ComputerFrame", {120, 6600, 3360, 1980}, "Computer Draft")
                  .Tip("Draft in the order listed at right."),
              row::CheckBox("Check1", {120, 270, 1620, 285}, "Use Draft Order")
                  .In("ComputerFrame")
                  .On(kClick),
              row::CheckBox("Check3", {1800, 270, 1440, 285}, "Quick Draft").In("ComputerFrame").On(kClick),
              row::CheckBox("Check2", {120, 600, 1800, 285}, "Pause After Round")
                  .In("ComputerFrame")
                  .Tip("Stop after each round.")
                  .On(kClick),
              row::CheckBox("LOOPDRAFTCHECK", {1980, 600, 1260, 285}, "Loop Draft")
                  .In("ComputerFrame")
                  .On(kClick),
              row::Label("ROUNDLABEL", {120, 960, 1560, 285}, "Rounds").In("ComputerFrame"),
              row::HScrollBar("ROUNDSCROLL", {1740, 960, 1500, 255})
                  .In("ComputerFrame")
                  .Range(1, 50, 1, 5)
                  .On(kChange),
              row::CommandButton("RESETCommand", {120, 1380, 3120, 420}, "Restart Draft")
                  .In("ComputerFrame")
                  .Tip("Restart the draft from round 1.")
                  .On(kClick),
              row::Label("Label1", {3600, 120, 2880, 240}, "Active Draft Team"),
              row::Label("ACTIVELABEL", {3600, 360, 2880, 330}, "").Font(10, true),
              row::Label("Label2", {6600, 120, 2880, 240}, "Team"),
              row::ComboBox("teamlist", {6600, 360, 2880, 330})
                  .Style(2)
                  .Tip("Change the current drafting team.")
                  .On(kClick),
              row::Label("PICKLABEL", {9600, 360, 2880, 330}, "Round/Pick").Font(10, true),
              row::Label("Label3", {3600, 780, 2880, 240}, "Draft List"),
              row::ComboBox("DRAFTOPTIONLIST", {3600, 1020, 2880, 330})
                  .Style(2)
                  .Tip("Change list of free agents to view.")
                  .On(kClick),
              row::Label("Label4", {6600, 780, 1800, 240}, "Sort List By"),
              row::ComboBox("SORTLIST", {6600, 1020, 1800, 330})
                  .Style(2)
                  .Tip("Sort alphabetical or by value.")
                  .On(kClick),
              row::Label("Label5", {8520, 780, 1200, 240}, "Find"),
              row::TextBox("SEARCHTEXT", {8520, 1020, 3960, 330})
                  .Tip("Locate a player on the draft list.")
                  .On(kChange),
              row::Label("AVAILABLELABEL", {3600, 1440, 8880, 240}, "Available Players"),
              row::Label("STATLABEL", {3600, 1740, 8880, 240}, "Name").Font(9, false, "Courier New"),
              row::ListBox("PLAYERLIST", {3600, 1980, 8880, 4200})
                  .Font(9, false, "Courier New")
                  .On(kDblClick),
              row::Label("CURRENTPICKLABEL", {3600, 6240, 4440, 285}, "Current Pick"),
              row::Label("CURRENTTEAMLABEL", {8160, 6240, 4320, 285}, ""),
              row::CommandButton("DRAFTCommand", {3600, 6630, 1500, 420}, "&Draft ")
                  .Tip("Draft the highlighted player.")
                  .On(kClick),
              row::CommandButton("SUGGESTCommand", {5220, 6630, 1500, 420}, "&Suggest").On(kClick),
              row::CommandButton("VIEWagent", {6840, 6630, 1500, 420}, "&View Agent").On(kClick),
              row::CommandButton("Command6", {10980, 6630, 1500, 420}, "E&xit Draft")
                  .Tip("Finish drafting.")
                  .On(kClick),
              row::Frame("DraftListFrame", {3600, 7140, 4320, 1440}, "Draft List"),
              row::CheckBox("Check5", {120, 300, 2400, 285}, "Show All Teams").In("DraftListFrame"),
              row::CommandButton("VIEWDRAFT", {120, 780, 1800, 420}, "&View Draft")
                  .In("DraftListFrame")
                  .Tip("View players drafted thus far.")
                  .On(kClick),
              row::Frame("AgentListFrame", {8040, 7140, 4440, 1440}, "Free Agent Lists"),
              row::CheckBox("SHOWALLCHECK", {120, 300, 2400, 285}, "Show All Positions").In("AgentListFrame"),
              row::Label("Label6", {120, 820, 900, 240}, "Show Top:").In("AgentListFrame"),
              row::TextBox("PLAYERMAXTEXT", {1080, 780, 700, 330}, "50").In("AgentListFrame"),
              row::CommandButton("Command4", {2520, 780, 1800, 420}, "View &Agents")
                  .In("AgentListFrame")
                  .Tip("View available free agents.")
                  .On(kClick),
          }) {
  VIEWagent.On(kClick, [this] { VIEWagent_Click(); });
  Command6.On(kClick, [this] { Command6_Click(); });
  VIEWDRAFT.On(kClick, [this] { VIEWDRAFT_Click(); });
  Command4.On(kClick, [this] { Command4_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
  LOOPDRAFTCHECK.On(kClick, [this] { LOOPDRAFTCHECK_Click(); });
  ROUNDSCROLL.On(kChange, [this] { ROUNDSCROLL_Change(); });
  Command5.On(kClick, [this] { Command5_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
  GMLIST.On(kDblClick, [this] { GMLIST_DblClick(); });
  Check1.On(kClick, [this] { Check1_Click(); });
  Check2.On(kClick, [this] { Check2_Click(); });
  Check3.On(kClick, [this] { Check3_Click(); });
  RESETCommand.On(kClick, [this] { RESETCommand_Click(); });
  draftorderlist.On(kDblClick, [this] { draftorderlist_DblClick(); });
  RANDOMCommand.On(kClick, [this] { RANDOMCommand_Click(); });
  SUGGESTCommand.On(kClick, [this] { SUGGESTCommand_Click(); });
  SORTLIST.On(kClick, [this] { SORTLIST_Click(); });
  SEARCHTEXT.On(kChange, [this] { SEARCHTEXT_Change(); });
  PLAYERLIST.On(kDblClick, [this] { PLAYERLIST_DblClick(); });
  DRAFTCommand.On(kClick, [this] { DRAFTCommand_Click(); });
  DRAFTOPTIONLIST.On(kClick, [this] { DRAFTOPTIONLIST_Click(); });
  teamlist.On(kClick, [this] { teamlist_Click(); });
}

// The order matters: the teams and the pool are checked first, then the settings are read, and
// only then are the controls filled from them. With no teams or no agents the form tells the user
// and hides itself.
void DRAFTFORM::Form_Activate() {
  SetIcon(MainMenuIcon());
  auto& st = S();
  auto& d = TheDraft();
  // Coming back from the player card must not refill the form, which would lose the highlighted
  // player and the search text. The flag works for one activation.
  if (d.SkipNextActivate == "Y") {
    d.SkipNextActivate = "N";
    return;
  }
  // Every way out of this method has to clear the flag again, or the guarded handlers would stay
  // deaf.
  filling_ = true;
  Check1.SetValue(0);
  Check2.SetValue(0);
  Check5.SetValue(0);
  st.sel.TeamSlot = 1;
  BuildOldDraftTeams();
  BuildDraftTeamList();
  if (d.OldDraftTeamCount == 0) {
    filling_ = false;
    platform::Message("There are no teams in this league to draft for.", kTitle);
    Hide();
    return;
  }
  // The pool is read before its size is judged.
  if (st.play.AgentsLoaded != "Y") LoadAgents();
  if (st.large.AgentCount == 0) {
    filling_ = false;
    platform::Message(kNoAgentsText, kTitle);
    Hide();
    return;
  }
  ReadCareerDraftSettings();
  // The settings are now in TheDraft(), so the boxes cleared above can show the real switches.
  Check2.SetValue(d.PauseAfterRound == "Y" ? 1 : 0);
  Check1.SetValue(d.UseDraftOrder == "Y" ? 1 : 0);
  LOOPDRAFTCHECK.SetValue(d.LoopDraft == "Y" ? 1 : 0);
  PICKLABEL.SetCaption(CareerPickText());

  DRAFTORDERCOMBO.Clear();
  teamlist.Clear();
  // Both boxes follow the order of OldDraftTeams, and the click handlers depend on it: item index
  // 2 is OldDraftTeams[3].
  for (long i = 1; i <= d.OldDraftTeamCount; ++i) {
    DRAFTORDERCOMBO.AddItem(DraftTeamName(d.OldDraftTeams[i]));
    teamlist.AddItem(DraftTeamName(d.OldDraftTeams[i]));
  }
  ShowGMlist();
  ShowDraftOrder();
  SEARCHTEXT.SetText("");
  // If the current team is not among the named ones, nothing is selected.
  for (long i = 1; i <= d.OldDraftTeamCount; ++i)
    if (d.OldDraftTeams[i] == d.DraftCurrentTeam) teamlist.SetListIndex(static_cast<int>(i - 1));
  DRAFTOPTIONLIST.Clear();
  for (long g = 1; g <= kAgentGroups; ++g) DRAFTOPTIONLIST.AddItem(AgentGroupName(g));
  SORTLIST.Clear();
  for (long s = 1; s <= kAgentSorts; ++s) SORTLIST.AddItem(AgentSortName(s));
  // A fresh state holds 0 in both; they become the first group and the second sort. Later visits
  // keep the user's last choice.
  if (d.OldDraftGroup < 1) d.OldDraftGroup = 1;
  if (d.OldDraftSort < 1) d.OldDraftSort = 2;
  DRAFTOPTIONLIST.SetListIndex(static_cast<int>(d.OldDraftGroup - 1));
  SORTLIST.SetListIndex(static_cast<int>(d.OldDraftSort - 1));
  // The scroll bar takes only 1 to 50, so a stored 0 shows as 1 and a stored 60 as 50.
  ROUNDSCROLL.SetValue(static_cast<int>(std::clamp<long>(d.OldDraftRounds, 1, 50)));
  ROUNDLABEL.SetCaption("Rounds: " + std::to_string(d.OldDraftRounds));
  // With the draft order in use, the team comes from the current pick and not from the user. The
  // clamp keeps a pick counter of 0 from reading the unused entry 0.
  if (d.UseDraftOrder == "Y") d.DraftCurrentTeam = d.DraftOrder[std::clamp<long>(d.OldDraftPick, 1, 192)];
  ACTIVELABEL.SetCaption(DraftTeamName(d.DraftCurrentTeam));
  // The user may choose a team by hand only while the order is not in use.
  teamlist.SetEnabled(d.UseDraftOrder != "Y");
  filling_ = false;
  // The list clicks above were ignored while filling, so the player list is built here once, with
  // group and sort both settled.
  SortAgents();
}

// Closing the window takes the same way out as the exit button, so the settings are saved either
// way.
void DRAFTFORM::Form_QueryUnload(bool&, int) {
  exitdraftform();
}

void DRAFTFORM::ShowDraftOrder() {
  draftorderlist.Clear();
  for (const std::string& line : CareerDraftOrderLines()) draftorderlist.AddItem(line);
}

// Refilling the list drops its highlight; a caller that wants to keep it must set it again.
void DRAFTFORM::ShowGMlist() {
  GMLIST.Clear();
  for (const std::string& line : CareerGmLines()) GMLIST.AddItem(line);
}

// The round count is taken from the scroll bar just before writing, so the file gets what the user
// sees.
void DRAFTFORM::UpdateDraftLog() {
  TheDraft().OldDraftRounds = ROUNDSCROLL.Value();
  WriteCareerDraftSettings();
}

// The settings are written before the pool is let go. The pool's mark has to change along with its
// contents: if it stayed at Y, the next activation would skip LoadAgents and find no agents.
void DRAFTFORM::exitdraftform() {
  UpdateDraftLog();
  auto& st = S();
  st.play.AgentsLoaded = "N";
  st.large.AgentBios.clear();
  st.large.AgentStats.clear();
  Hide();
}

void DRAFTFORM::Command6_Click() {
  exitdraftform();
}

// Draws the list for the current group and sort. Each row's agent is added to lineAgents_ in the
// same step as the row itself; if the two went apart, a click would draft the wrong player.
void DRAFTFORM::SortAgents() {
  BusyPointer busy;
  const auto& d = TheDraft();
  const long group = std::clamp<long>(d.OldDraftGroup, 1, kAgentGroups);
  const auto list = BuildAgentList(group, std::clamp<long>(d.OldDraftSort, 1, kAgentSorts));
  PLAYERLIST.Clear();
  lineAgents_.clear();
  for (const AgentListEntry& e : list) {
    PLAYERLIST.AddItem(AgentListLine(e.agent, group, true));
    lineAgents_.push_back(e.agent);
  }
  STATLABEL.SetCaption(AgentListHeading(group, true));
  AVAILABLELABEL.SetCaption(AvailableText(static_cast<long>(list.size()), group));
}

// Returns 0 when no row is selected, where the list index is below 0, or when the row has no agent
// behind it.
long DRAFTFORM::HighlightedAgent() const {
  const int i = PLAYERLIST.ListIndex();
  if (i < 0 || i >= static_cast<int>(lineAgents_.size())) return 0;
  return lineAgents_[static_cast<std::size_t>(i)];
}

void DRAFTFORM::DRAFTOPTIONLIST_Click() {
  // List indexes start at 0 and groups at 1, so the first item is group 1.
  if (filling_ || DRAFTOPTIONLIST.ListIndex() < 0) return;
  TheDraft().OldDraftGroup = DRAFTOPTIONLIST.ListIndex() + 1;
  SortAgents();
}

void DRAFTFORM::SORTLIST_Click() {
  if (filling_ || SORTLIST.ListIndex() < 0) return;
  TheDraft().OldDraftSort = SORTLIST.ListIndex() + 1;
  SortAgents();
}

// Highlights the first row whose name begins with the typed text, ignoring case, in the order now
// shown. Without a match, or with an empty box, the highlight stays where it is.
void DRAFTFORM::SEARCHTEXT_Change() {
  const std::string text = ToUpper(Trim(SEARCHTEXT.Text()));
  if (text.empty()) return;
  for (std::size_t i = 0; i < lineAgents_.size(); ++i) {
    // The name comes from the pool and not from the row's text, so the layout of the list line
    // does not matter.
    const std::string name = ToUpper(S().large.AgentBios[lineAgents_[i]].FullName.str());
    if (name.compare(0, text.size(), text) == 0) {
      PLAYERLIST.SetListIndex(static_cast<int>(i));
      return;
    }
  }
}

// Switching the order on puts the team of the current pick on the clock. Switching it off keeps
// that team until the user chooses another.
void DRAFTFORM::Check1_Click() {
  if (filling_) return;
  auto& d = TheDraft();
  d.UseDraftOrder = Check1.Value() == 1 ? "Y" : "N";
  if (d.UseDraftOrder == "Y") {
    d.DraftCurrentTeam = d.DraftOrder[std::clamp<long>(d.OldDraftPick, 1, 192)];
    CURRENTTEAMLABEL.SetCaption(DraftTeamName(d.DraftCurrentTeam));
  }
  teamlist.SetEnabled(d.UseDraftOrder == "N");
}

void DRAFTFORM::Check2_Click() {
  if (!filling_) TheDraft().PauseAfterRound = Check2.Value() == 1 ? "Y" : "N";
}

void DRAFTFORM::LOOPDRAFTCHECK_Click() {
  if (!filling_) TheDraft().LoopDraft = LOOPDRAFTCHECK.Value() == 1 ? "Y" : "N";
}

// Needs no filling_ test, since Form_Activate does not set this box.
void DRAFTFORM::Check3_Click() {
  TheDraft().QuickDraft = Check3.Value() == 1 ? "Y" : "N";
}

void DRAFTFORM::ROUNDSCROLL_Change() {
  TheDraft().OldDraftRounds = ROUNDSCROLL.Value();
  ROUNDLABEL.SetCaption("Rounds: " + std::to_string(ROUNDSCROLL.Value()));
}

// Ignored while the draft order is in use, because the order then decides the team.
void DRAFTFORM::teamlist_Click() {
  auto& st = S();
  auto& d = TheDraft();
  if (filling_ || d.UseDraftOrder == "Y" || teamlist.ListIndex() < 0) return;
  d.DraftCurrentTeam = d.OldDraftTeams[teamlist.ListIndex() + 1];
  ACTIVELABEL.SetCaption(DraftTeamName(d.DraftCurrentTeam));
  long players = 0;
  for (long p = 1; p <= st.slots.RosterSize[1]; ++p)
    players += st.slots.PlayerBio(p, 1).TeamByte == d.DraftCurrentTeam;
  // This is a warning only: the team stays chosen.
  if (players >= 75) platform::Message(kTeamFullText, kTitle);
}

// Switches one team between computer (1) and human (0). The highlight is set again because
// ShowGMlist refills the list, so another double click can switch the team back.
void DRAFTFORM::GMLIST_DblClick() {
  auto& d = TheDraft();
  const int i = GMLIST.ListIndex();
  if (i < 0) return;
  const long team = d.OldDraftTeams[i + 1];
  d.OldDraftGMKind[team] = d.OldDraftGMKind[team] == 1 ? 0 : 1;
  ShowGMlist();
  GMLIST.SetListIndex(i);
}

void DRAFTFORM::Command5_Click() {
  // Marks all 192 numbers, named or not, so no table of named teams is needed.
  for (long t = 1; t <= 192; ++t) TheDraft().OldDraftGMKind[t] = 1;
  ShowGMlist();
}

void DRAFTFORM::Command1_Click() {
  for (long t = 1; t <= 192; ++t) TheDraft().OldDraftGMKind[t] = 0;
  ShowGMlist();
}

void DRAFTFORM::draftorderlist_DblClick() {
  auto& d = TheDraft();
  // The product is 1 only when both counters are 1, the very first pick. Round 1, pick 2 gives 2
  // and round 2, pick 1 also gives 2, so the order is locked from the first pick on.
  if (d.OldDraftRound * d.OldDraftPick != 1) {
    platform::Message("The draft order cannot change once the draft has begun.", "Invalid choice!");
    return;
  }
  const int team_index = DRAFTORDERCOMBO.ListIndex();
  const int position = draftorderlist.ListIndex();
  if (team_index < 0 || position < 0) return;
  // Both list indexes start at 0 and the tables at 1. The team also leaves its former position, so
  // the whole order is shown again and not just this row.
  PlaceInCareerOrder(d.OldDraftTeams[team_index + 1], position + 1);
  ShowDraftOrder();
}

void DRAFTFORM::Command2_Click() {
  if (!AskYesNo("Erase the current draft order?", kTitle)) return;
  TheDraft().DraftOrder.clear();
  draftorderlist.Clear();
}

void DRAFTFORM::RANDOMCommand_Click() {
  auto& d = TheDraft();
  if (d.OldDraftRound * d.OldDraftPick != 1) {
    platform::Message("The draft order cannot change once the draft has begun.", "Invalid choice!");
    return;
  }
  // Asked after the test above, so the user is not asked about a change that would be refused.
  if (!AskYesNo("Replace the draft order with a random one?", kTitle)) return;
  RandomCareerDraftOrder();
  ShowDraftOrder();
}

// Sets the counters back and deletes the list of picks, but does not touch the rosters. With both
// counters at 1 again, the draft order can be edited.
void DRAFTFORM::RESETCommand_Click() {
  auto& d = TheDraft();
  if (!AskYesNo("Restart the draft from round 1? Players already drafted stay on their teams.", kTitle))
    return;
  d.OldDraftRound = d.OldDraftPick = 1;
  DeleteDraftList();
  PICKLABEL.SetCaption(CareerPickText());
  ROUNDLABEL.SetCaption("Rounds: " + std::to_string(ROUNDSCROLL.Value()));
  ShowDraftOrder();
}

void DRAFTFORM::VIEWagent_Click() {
  auto& st = S();
  const long agent = HighlightedAgent();
  if (agent < 1) {
    platform::Message(kNoPlayerSelectedText, kTitle);
    return;
  }
  // Row 76 of slot 1 is borrowed for the card. It lies just past the 75 players of a full team, so
  // no roster row is overwritten.
  ReadAgentIntoRow(agent, 76, 1);
  const long loop = st.sel.LoopIndex;
  // The card is pointed at the borrowed row through LoopIndex; the old value is put back once the
  // call returns.
  st.sel.LoopIndex = 76;
  st.sel.TeamSlot = 1;
  if (RosterWindows().ShowPlayerCard)
    RosterWindows().ShowPlayerCard();
  else
    platform::Message("The player screen is not available yet.", kTitle);
  st.sel.LoopIndex = static_cast<Long>(loop);
  // The next activation then leaves the lists as they are.
  TheDraft().SkipNextActivate = "Y";
}

// Builds the report through the visible player list: for each group SortAgents fills it and its
// first rows are copied. Group and highlight are therefore saved first and put back at the end.
void DRAFTFORM::Command4_Click() {
  auto& d = TheDraft();
  UpdateDraftLog();
  const long group = d.OldDraftGroup;
  const int selected = PLAYERLIST.ListIndex();
  // Text that is not a whole number counts as 0, and so does a negative number; the report then
  // has headings without players.
  const long top = std::max(0L, TypedWholeNumber(Trim(PLAYERMAXTEXT.Text())).value_or(0));
  std::vector<std::string> lines;
  // Either groups 1 to 17 or just the chosen one, handled by the same loop.
  const long first = SHOWALLCHECK.Value() == 1 ? 1 : group;
  const long last = SHOWALLCHECK.Value() == 1 ? 17 : group;
  for (long g = first; g <= last; ++g) {
    // SortAgents reads the group from the draft state, so it has to be set there before each call.
    d.OldDraftGroup = static_cast<Long>(g);
    SortAgents();
    lines.push_back(AgentGroupName(g));
    lines.emplace_back();
    lines.push_back(STATLABEL.Caption());
    // A short group gives all it has: with 50 asked for and 12 agents listed, 12 lines are copied.
    const long n = std::min<long>(top, PLAYERLIST.ListCount());
    for (long i = 0; i < n; ++i) lines.push_back(PLAYERLIST.List(static_cast<int>(i)));
    lines.emplace_back();
  }
  WriteReportFile(lines);
  // The report file and its kind are both set before the report screen opens.
  S().play.ReportKind = std::string(DraftLogReportKind);
  ShowStatReport();
  d.OldDraftGroup = static_cast<Long>(group);
  SortAgents();
  // The row number still fits because the same group and sort were listed again; the test covers a
  // list that has become shorter.
  if (selected >= 0 && selected < PLAYERLIST.ListCount()) PLAYERLIST.SetListIndex(selected);
}

void DRAFTFORM::VIEWDRAFT_Click() {
  UpdateDraftLog();
  // The box chooses between the picks of all teams and those of the team on the clock.
  WriteReportFile(CareerDraftListReport(Check5.Value() == 1, TheDraft().DraftCurrentTeam));
  S().play.ReportKind = std::string(DraftListReportKind);
  ShowStatReport();
}

// The common end of all three ways to draft. The caller decides the player through PlacedAgent,
// where 0 means the highlighted one. The pick label is refreshed afterwards, since the draft may
// have moved on by one or more picks.
void DRAFTFORM::Draft() {
  TheDraft().UseDraftOrder = Check1.Value() == 1 ? "Y" : "N";
  FormView view(*this);
  CareerDraftPlayer(view);
  PICKLABEL.SetCaption(CareerPickText());
}

// Lets the computer's choice for the current team be drafted after a question. Only a yes sets
// PlacedAgent, so a refused suggestion leaves the next draft to the highlighted player.
void DRAFTFORM::SUGGESTCommand_Click() {
  auto& st = S();
  auto& d = TheDraft();
  d.UseDraftOrder = Check1.Value() == 1 ? "Y" : "N";
  // An empty name covers both no team (0) and a number without a named team.
  if (DraftTeamName(d.DraftCurrentTeam).empty()) {
    platform::Message(kNoTeamSelectedText, kTitle);
    return;
  }
  FindFreeAgent();
  if (d.BestAgent == 0) {
    platform::Message(kNoPlayerFoundText, kTitle);
    return;
  }
  // Copied at once, so the question and the draft use the same agent even if BestAgent changes
  // later.
  const long agent = d.BestAgent;
  if (!AskYesNo("Draft " + Trim(st.large.AgentBios[agent].FullName.str()) + " " + AgentCodes(agent) + "?",
                DraftTeamName(d.DraftCurrentTeam)))
    return;
  d.PlacedAgent = static_cast<Long>(agent);
  Draft();
  // Without this reset the Draft button would offer this agent again instead of the highlighted
  // one.
  d.PlacedAgent = 0;
}

void DRAFTFORM::PLAYERLIST_DblClick() {
  auto& d = TheDraft();
  // With no row highlighted this is 0, which CareerDraftPlayer takes as a request to ask the view,
  // and the view answers 0 as well.
  d.PlacedAgent = static_cast<Long>(HighlightedAgent());
  Draft();
  d.PlacedAgent = 0;
}

void DRAFTFORM::DRAFTCommand_Click() {
  // PlacedAgent is 0 here, because the other two ways reset it after use; the highlighted player
  // is drafted.
  Draft();
}

}  // namespace zentor
