/*
 * Lays out and runs the two editing windows for a team's computer coach, one per side of the ball.
 * The list selections are kept as indices, and these pick one cell of the coach record through
 * Entry and ScoreTime, which return references, so a click or a bar movement writes straight into
 * the record. Activation raises filling_ before it touches a control, and ActivateLists drops it
 * once the lists and indices agree; the shared handlers ignore events in between. Actions that
 * change many situations at once change the record first and then redraw the breakdown from it.
 */
#include "coach/forms/program_forms.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "coach/coach_program_edit.h"
#include "coach/default_programs.h"
#include "league/forms/main_menu.h"
#include "league/schedule_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/messages.h"

namespace zentor {

using namespace platform;

namespace {

// The order is data, not just display: name k labels bar k, which edits entry k of the situation.
// Reordering the names would relabel stored weights without moving them.
const std::vector<std::string> kOffenseKinds = {"Draw",  "Inside", "Outside", "Screen",
                                                "Short", "Medium", "Long",    "Bomb"};
// Six names for bars 0 to 5; bar i is stored in OffenseOptions[i + 1].
const std::vector<std::string> kOffenseOptions = {"Motion",      "Play Action", "Shotgun",
                                                  "Trick Plays", "Run Counter", "Run Weak"};
const std::vector<std::string> kDefenseCalls = {"Basic", "Run", "Pass", "Prevent", "Goal Line"};
// These bars are numbered from 1 to 8, and Option turns the bar number into a table number, so a
// new name needs a matching case there and a higher bound in the loops below.
const std::vector<std::string> kDefenseOptions = {"Man Coverage", "Vary Depth",   "Line Slants",
                                                  "Blitz 1",      "Blitz 2",      "Blitz 3",
                                                  "Key Runners",  "Dbl Receivers"};
const std::string kGlobalNote =
    "Decrease (<) or Increase (>) for all down, distance and yard line situations.";
const std::string kDefaultTip = "Load default settings based on team personel.";
constexpr int kRowStep = 300;

// A TeamSlot outside 1 to 2 falls back to 1, so the slot arrays are not indexed with a stray value
// such as 0 or 3.
long Slot() {
  const long slot = zentor::State().sel.TeamSlot;
  return slot >= 1 && slot <= 2 ? slot : 1;
}

std::string SlotCity(long slot) {
  return Trim(zentor::State().slots.TeamRec[slot].City.str());
}

void Fill(ListBox& list, const std::vector<std::string>& rows) {
  list.Clear();
  for (const auto& r : rows) list.AddItem(r);
}

// Names and team numbers are added in the same pass, so list row n belongs to teams[n];
// TeamList_Click depends on that pairing. The list is disabled while a game is in progress.
void FillImportList(ComboBox& list, std::vector<long>& teams) {
  list.SetEnabled(zentor::State().game.GameInProgress != "Y");
  list.Clear();
  teams.clear();
  for (const TeamEntry& t : TeamsByName()) {
    list.AddItem(t.name);
    teams.push_back(t.team);
  }
}

// The parts both screens share: the import list, the situation lists, the special adjustments,
// the default and Ok buttons.
// The special adjustments' lists hold the longest platoon and play words whole.
constexpr int kRightColumn = 8040;
// The right column starts at 8040 and its frames are 4440 wide, so they end at 12480 and leave a
// margin of 120.
constexpr int kWindowWidth = 12600;

void AddCommonRows(std::vector<ControlDef>& r, const std::string& importLabel, const std::string& scoreLabel,
                   const std::string& switchLabel, int platoonListTop, int platoonListHeight, int commandTop,
                   const std::string& platoonFrame, const std::string& defaultCaption) {
  // Both constructors of the derived screens look these controls up by name, so the names here
  // must match those in the class declaration.
  r.push_back(row::Resizer("ReSize1"));
  r.push_back(row::Label("Label1", {120, 120, 3120, 255}, importLabel));
  r.push_back(row::ComboBox("TeamList", {120, 375, 3120, 330}).Style(2).On(kClick));

  r.push_back(row::Frame("Frame1", {120, 840, 3120, 3720}, "Down and Distance"));
  r.push_back(row::ListBox("DOWNLIST", {120, 270, 2880, 870}).In("Frame1").On(kClick));
  r.push_back(row::ListBox("TOGOLIST", {120, 1230, 2880, 1410}).In("Frame1").On(kClick));
  r.push_back(row::ListBox("YARDLINELIST", {120, 2730, 2880, 870}).In("Frame1").On(kClick));

  r.push_back(row::Frame("Frame5", {120, 4680, 3120, platoonListHeight + 390}, platoonFrame));
  r.push_back(row::ListBox("PLATOONLIST", {120, 270, 2880, platoonListHeight}).In("Frame5").On(kClick));
  (void)platoonListTop;

  // The height is chosen so that the frame ends level with the buttons: with commandTop 7800 it is
  // 8130 high from 120, which gives a bottom edge of 8250, the same as 7800 + 450.
  r.push_back(
      row::Frame("Frame2", {3360, 120, kRightColumn - 3480, commandTop + 450 - 120}, "Special Adjustments"));
  r.push_back(row::Label("Label2", {120, 270, 4320, 255}, "When Game Time Is:").In("Frame2"));
  r.push_back(row::ListBox("TIMELIST", {120, 525, 4320, 1980}).In("Frame2").On(kClick));
  r.push_back(row::Label("Label3", {120, 2580, 4320, 255}, scoreLabel).In("Frame2"));
  r.push_back(row::ListBox("SCORELIST", {120, 2835, 4320, 2490}).In("Frame2").On(kClick));
  const int adjustTop = 5655;
  // What is left of the frame below adjustTop, less a bottom margin of 120: 2355 for the offence's
  // commandTop of 7800 and 3015 for the defence's 8460. A commandTop near 5445 would leave no
  // height at all.
  const int adjustHeight = commandTop + 450 - 120 - adjustTop - 120;
  r.push_back(row::Label("Label4", {120, 5400, 2400, 255}, switchLabel).In("Frame2"));
  r.push_back(row::ListBox("PLATOONADJUST", {120, adjustTop, 2400, adjustHeight}).In("Frame2").On(kClick));
  r.push_back(row::Label("Label5", {2640, 5400, 1800, 255}, "Play Adjustment").In("Frame2"));
  r.push_back(row::ListBox("RUNADJUST", {2640, adjustTop, 1800, adjustHeight}).In("Frame2").On(kClick));

  r.push_back(row::CommandButton("Command2", {kRightColumn, commandTop, 2520, 450}, defaultCaption)
                  .Tip(kDefaultTip)
                  .On(kClick));
  r.push_back(row::CommandButton("Command1", {kRightColumn + 2640, commandTop, 1800, 450}, "&Ok")
                  .Default()
                  .On(kClick));
}

// A frame of scroll bars, each with its name on the left and its value label on the right.
int AddBars(std::vector<ControlDef>& r, const std::string& frame, int top, const std::string& caption,
            const std::vector<std::string>& names, const std::string& bar, const std::string& label,
            int first, const std::string& nameLabel, int nameIndexBase) {
  // Space for the caption, one step per name and a small margin: eight names give 300 + 2400 + 60
  // = 2760.
  const int height = 300 + static_cast<int>(names.size()) * kRowStep + 60;
  r.push_back(row::Frame(frame, {kRightColumn, top, 4440, height}, caption));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int y = 300 + static_cast<int>(i) * kRowStep;
    // The control index starts at first, not at 0, and the bar and its value label share it, so a
    // change handler can reach the label with the index it receives.
    const int idx = first + static_cast<int>(i);
    r.push_back(
        row::Label(nameLabel, nameIndexBase + static_cast<int>(i), {120, y, 1320, 255}, names[i]).In(frame));
    r.push_back(row::HScrollBar(bar, idx, {1440, y, 2160, 240}).In(frame).Range(0, 100, 1, 10).On(kChange));
    r.push_back(row::Label(label, idx, {3660, y, 660, 255}).In(frame).Aligned(Align::Right));
  }
  // The bottom edge goes back to the caller, which places the next frame below it; adding a name
  // therefore pushes the later frames down.
  return top + height;
}

// The frame of "<" and ">" pairs, two columns.
int AddGlobalButtons(std::vector<ControlDef>& r, int top, const std::vector<std::string>& names) {
  // Rounded up, so an odd count puts the extra name on the left: 13 names make columns of 7 and 6.
  const int perColumn = static_cast<int>((names.size() + 1) / 2);
  const int height = 720 + perColumn * kRowStep + 60;
  r.push_back(row::Frame("Frame6", {kRightColumn, top, 4440, height}, "Global Adjustments"));
  r.push_back(row::Label("Label6", {120, 240, 4200, 420}, kGlobalNote).In("Frame6").Font(7));
  for (std::size_t n = 0; n < names.size(); ++n) {
    // Button indices start at 1 whatever the bars use; the offence's handlers subtract one again,
    // the defence's pass the number on as it is.
    const int i = static_cast<int>(n) + 1;
    // The quotient picks the column and the remainder the row. With 7 per column, n = 7 lands in
    // the second column (x = 2280) on the first row (y = 720).
    const int x = 120 + (static_cast<int>(n) / perColumn) * 2160;
    const int y = 720 + (static_cast<int>(n) % perColumn) * kRowStep;
    r.push_back(row::Label("GlobalLabel", i, {x, y, 1200, 255}, names[n]).In("Frame6"));
    r.push_back(
        row::CommandButton("MinusCommand", i, {x + 1230, y - 15, 420, 285}, "<").In("Frame6").On(kClick));
    r.push_back(
        row::CommandButton("PlusCommand", i, {x + 1680, y - 15, 420, 285}, ">").In("Frame6").On(kClick));
  }
  return top + height;
}

std::vector<ControlDef> OffenseLayout() {
  std::vector<ControlDef> r;
  AddCommonRows(r, "Import Offense From:", "And Score Is:", "Switch Platoon to:", 4680, 3330, 7800,
                "Offensive Platoon", "&Default Offense");
  int top = AddBars(r, "Frame3", 120, "Play Call Breakdown", kOffenseKinds, "PLAYSCROLL", "PCTLABEL", 0,
                    "KindLabel", 0);
  r.push_back(row::Label("RUNLABEL", {kRightColumn + 120, top - 30, 2040, 255}, "Run:").Font(9, true));
  r.push_back(row::Label("PASSLABEL", {kRightColumn + 2280, top - 30, 2040, 255}, "Pass:").Font(9, true));
  // The gap is 300 here instead of the usual 120 because the Run and Pass totals stand between the
  // two frames.
  top = AddBars(r, "Frame4", top + 300, "Offensive Options", kOffenseOptions, "OPTIONSCROLL", "OPTIONLABEL",
                0, "OptionName", 0);
  AddGlobalButtons(r, top + 120, kOffenseKinds);
  return r;
}

std::vector<ControlDef> DefenseLayout() {
  std::vector<ControlDef> r;
  AddCommonRows(r, "Import Defensive Coach From:", "And The Score Is:", "Change Platoon To:", 4680, 3630,
                8460, "Defensive Platoon", "&Default Defense");
  int top = AddBars(r, "Frame3", 120, "Play Call Breakdown", kDefenseCalls, "PLAYSCROLL", "PCTLABEL", 0,
                    "KindLabel", 0);
  top = AddBars(r, "Frame4", top + 120, "Defensive Options", kDefenseOptions, "OPTIONSCROLL", "OPTIONLABEL",
                1, "OptionName", 1);
  // Calls first, then options, in one numbering: buttons 1 to 5 are the calls and 6 to 13 the
  // options. AdjustDefenseValueEverywhere receives these numbers, so the order must be kept.
  std::vector<std::string> global = kDefenseCalls;
  global.insert(global.end(), kDefenseOptions.begin(), kDefenseOptions.end());
  AddGlobalButtons(r, top + 120, global);
  return r;
}

}  // namespace

// ------------------------------------------------------------------ shared

CoachProgramForm::CoachProgramForm(FormDef window, std::vector<ControlDef> layout, Side side)
    : Form(std::move(window), layout), side_(side) {
  // Wires what behaves alike on both screens. The option bars, the global buttons and the default
  // button are left to the derived constructors, because their handlers differ.
  TeamList.On(kClick, [this] { TeamList_Click(); });
  DOWNLIST.On(kClick, [this] { DOWNLIST_Click(); });
  TOGOLIST.On(kClick, [this] { TOGOLIST_Click(); });
  YARDLINELIST.On(kClick, [this] { YARDLINELIST_Click(); });
  TIMELIST.On(kClick, [this] { TIMELIST_Click(); });
  SCORELIST.On(kClick, [this] { SCORELIST_Click(); });
  PLATOONADJUST.On(kClick, [this] { PLATOONADJUST_Click(); });
  RUNADJUST.On(kClick, [this] { RUNADJUST_Click(); });
  PLATOONLIST.On(kClick, [this] { PLATOONLIST_Click(); });
  // The handler receives the bar's index, which is also the number of the situation entry it
  // writes.
  PLAYSCROLL.On(kChange, std::function<void(int)>([this](int k) { PLAYSCROLL_Change(k); }));
  Command1.On(kClick, [this] { Command1_Click(); });
}

// Returns the live record, not a copy, and looks the slot up on each call, so a change of TeamSlot
// takes effect at the next access.
CoachRecord& CoachProgramForm::Coach() {
  return zentor::State().slots.CoachRec[Slot()];
}

// Expects filling_ to be true on entry, so that filling and selecting rows cannot store anything
// through the click handlers.
void CoachProgramForm::ActivateLists(const std::vector<std::string>& zones,
                                     const std::vector<std::string>& scores,
                                     const std::vector<std::string>& switches,
                                     const std::vector<std::string>& adjustments,
                                     const std::vector<std::string>& platoons) {
  FillImportList(TeamList, teams_);
  Fill(DOWNLIST, DownClassRows());
  Fill(TOGOLIST, DistanceClassRows());
  Fill(YARDLINELIST, zones);
  Fill(TIMELIST, TimeClassRows());
  Fill(SCORELIST, scores);
  Fill(PLATOONADJUST, switches);
  Fill(RUNADJUST, adjustments);
  Fill(PLATOONLIST, platoons);
  // Set by hand because the click handlers, which normally keep these indices, return early while
  // filling_ is true. They must match the rows selected just below.
  down_ = 0, togo_ = 3, zone_ = 0, time_ = 0, score_ = 0;
  DOWNLIST.SetListIndex(0);
  TOGOLIST.SetListIndex(3);
  YARDLINELIST.SetListIndex(0);
  TIMELIST.SetListIndex(0);
  SCORELIST.SetListIndex(0);
  // Must come before the breakdown is drawn: the offence's version calls OPTIONSCROLL_Change
  // directly to write the option labels, and that handler does nothing while filling_ is true.
  filling_ = false;
  LoadSituationScrolls();
  ShowBreakdown();
}

// The reset goes through a reference, so merely showing a situation can change the record. On the
// offence, where the last code is 12, a stored 13 becomes 0 and a 12 stays.
long CoachProgramForm::PlatoonShown() {
  Byte& platoon = Entry(side_.platoon_entry);
  if (platoon > side_.last_platoon) platoon = 0;
  return platoon;
}

// Unlike the platoon entry, a value past the end is shown as the last row instead of being reset:
// on the offence a stored 20 selects row 13. The same values are loaded again whenever the time or
// score row changes.
void CoachProgramForm::LoadSituationScrolls() {
  PLATOONADJUST.SetListIndex(std::min<int>(ScoreTime(0), side_.last_switch));
  RUNADJUST.SetListIndex(std::min<int>(ScoreTime(1), 12));
}

// Down, distance and yard line together select the cell behind Entry, so a change of one of them
// redraws the whole breakdown. A negative index means that no row is selected, and the old
// situation is kept.
void CoachProgramForm::DOWNLIST_Click() {
  if (filling_ || DOWNLIST.ListIndex() < 0) return;
  down_ = DOWNLIST.ListIndex();
  ShowBreakdown();
}

void CoachProgramForm::TOGOLIST_Click() {
  if (filling_ || TOGOLIST.ListIndex() < 0) return;
  togo_ = TOGOLIST.ListIndex();
  ShowBreakdown();
}

void CoachProgramForm::YARDLINELIST_Click() {
  if (filling_ || YARDLINELIST.ListIndex() < 0) return;
  zone_ = YARDLINELIST.ListIndex();
  ShowBreakdown();
}

// Time and score select a different table, the one behind ScoreTime, so the two adjustment lists
// are reloaded and the play bars stay as they are.
void CoachProgramForm::TIMELIST_Click() {
  if (filling_ || TIMELIST.ListIndex() < 0) return;
  time_ = TIMELIST.ListIndex();
  LoadSituationScrolls();
}

void CoachProgramForm::SCORELIST_Click() {
  if (filling_ || SCORELIST.ListIndex() < 0) return;
  score_ = SCORELIST.ListIndex();
  LoadSituationScrolls();
}

// The row number itself is the stored code, so the order of the rows passed to ActivateLists
// decides what the record means.
void CoachProgramForm::PLATOONADJUST_Click() {
  if (filling_ || PLATOONADJUST.ListIndex() < 0) return;
  ScoreTime(0) = static_cast<Byte>(PLATOONADJUST.ListIndex());
}

void CoachProgramForm::RUNADJUST_Click() {
  if (filling_ || RUNADJUST.ListIndex() < 0) return;
  ScoreTime(1) = static_cast<Byte>(RUNADJUST.ListIndex());
}

// The platoon lives in the same situation cell as the play weights, at entry 8 for the offence and
// entry 6 for the defence.
void CoachProgramForm::PLATOONLIST_Click() {
  if (filling_ || PLATOONLIST.ListIndex() < 0) return;
  Entry(side_.platoon_entry) = static_cast<Byte>(PLATOONLIST.ListIndex());
  ShowBreakdown();
}

// One weight affects the share of the others, so the labels are recomputed together. ShowShares is
// enough; a full redraw would set the bars again from inside a bar's own change event.
void CoachProgramForm::PLAYSCROLL_Change(int k) {
  if (filling_) return;
  Entry(k) = static_cast<Byte>(PLAYSCROLL(k).Value());
  ShowShares();
}

void CoachProgramForm::TeamList_Click() {
  const int row = TeamList.ListIndex();
  if (filling_ || row < 0 || row >= static_cast<int>(teams_.size())) return;
  // The load has to precede the question, which names the city found in slot 2. Answering no
  // leaves that team in slot 2 but copies nothing.
  LoadTeamForImport(teams_[static_cast<std::size_t>(row)]);
  const std::string question =
      std::string("Import the ") + side_.word + " computer coach of " + SlotCity(2) + "?";
  if (!AskYesNo(question, question)) return;
  auto& coaches = zentor::State().slots.CoachRec;
  // CopyProgram is the screen's own override, so the offence window brings over the offensive
  // program and the defence window the defensive one.
  CopyProgram(coaches[2], coaches[1]);
  ShowBreakdown();
}

// There is nothing to commit, since the handlers have already written their changes; the next
// activation starts again from the first situation.
void CoachProgramForm::Command1_Click() {
  Hide();
}

// ------------------------------------------------------------------ offence

PROGRAMOFFENSE::PROGRAMOFFENSE()
    : CoachProgramForm(
          row::Window("PROGRAMOFFENSE", "Offensive Computer Coach", kWindowWidth, 8400).Sizable(),
          OffenseLayout(), {"offensive", 8, 12, 13}) {
  OPTIONSCROLL.On(kChange, std::function<void(int)>([this](int i) { OPTIONSCROLL_Change(i); }));
  MinusCommand.On(kClick, std::function<void(int)>([this](int i) { MinusCommand_Click(i); }));
  PlusCommand.On(kClick, std::function<void(int)>([this](int i) { PlusCommand_Click(i); }));
  Command2.On(kClick, [this] { Command2_Click(); });
}

// Entries 0 to 7 are the play weights and 8 is the platoon. The reference belongs to the situation
// selected at the time of the call, so fetch it anew after down_, togo_ or zone_ changes.
Byte& PROGRAMOFFENSE::Entry(long e) {
  return Coach().OffenseSituationTable(down_, togo_, zone_, e);
}

Byte& PROGRAMOFFENSE::ScoreTime(long k) {
  return Coach().OffenseScoreTimeTable(time_, score_, k);
}

void PROGRAMOFFENSE::CopyProgram(const CoachRecord& from, CoachRecord& into) {
  CopyOffenseProgram(from, into);
}

void PROGRAMOFFENSE::Form_Activate() {
  // Raised first, so that change events from the controls being set up cannot overwrite the
  // record; ActivateLists lowers it.
  filling_ = true;
  for (int k = 0; k <= 7; ++k) PLAYSCROLL(k).SetMax(100);
  SetCaption(SlotCity(Slot()) + " Offensive Computer Coach");
  SetIcon(MainMenuIcon());
  ActivateLists(OffenseZoneRows(), OffenseScoreRows(), OffensePlatoonSwitchRows(), OffenseAdjustmentRows(),
                OffensePlatoonRows());
}

void PROGRAMOFFENSE::ShowOffenseBreakdown() {
  CoachRecord& coach = Coach();
  for (int i = 0; i <= 5; ++i) {
    // The options belong to the team as a whole, so they look the same in each situation.
    OPTIONSCROLL(i).SetValue(std::min<int>(coach.OffenseOptions[i + 1], 100));
    // Called directly so that the label is written even if setting the bar raises no event. It
    // also stores the capped value: a stored 130 is shown as 100 and becomes 100 in the record.
    OPTIONSCROLL_Change(i);
  }
  for (int k = 0; k <= 7; ++k) {
    Byte& w = Entry(k);
    // A weight out of range is dropped to 0 in the record, not capped as the options are: 130
    // becomes 0, while 100 stays.
    if (w > 100) w = 0;
    PLAYSCROLL(k).SetValue(w);
  }
  PLATOONLIST.SetListIndex(PlatoonShown());
  ShowShares();
}

void PROGRAMOFFENSE::ShowShares() {
  std::array<long, 8> weights{};
  // Reads the bars and not the record, so a caller has to set all eight bars before asking for the
  // shares.
  for (int k = 0; k <= 7; ++k) weights[static_cast<std::size_t>(k)] = PLAYSCROLL(k).Value();
  const OffenseShares shares = OffenseBreakdown(weights);
  for (int j = 0; j <= 7; ++j)
    PCTLABEL(j).SetCaption(std::to_string(shares.pct[static_cast<std::size_t>(j)]));
  RUNLABEL.SetCaption("Run: " + std::to_string(shares.run) + "%");
  PASSLABEL.SetCaption("Pass: " + std::to_string(shares.pass) + "%");
}

void PROGRAMOFFENSE::OPTIONSCROLL_Change(int i) {
  if (filling_) return;
  const int v = OPTIONSCROLL(i).Value();
  OPTIONLABEL(i).SetCaption(" " + std::to_string(v) + "%");
  // Bars count from 0 and the record from 1: bar 0, Motion, is OffenseOptions[1].
  Coach().OffenseOptions[i + 1] = static_cast<Byte>(v);
}

void PROGRAMOFFENSE::MinusCommand_Click(int i) {
  // Button 1 stands for weight 0, Draw. The change reaches situations other than the one on show,
  // and the redraw fetches the new values for the visible one.
  AdjustOffenseWeightEverywhere(Coach(), i - 1, -1);
  ShowOffenseBreakdown();
}

void PROGRAMOFFENSE::PlusCommand_Click(int i) {
  AdjustOffenseWeightEverywhere(Coach(), i - 1, 1);
  ShowOffenseBreakdown();
}

void PROGRAMOFFENSE::Command2_Click() {
  // The builder is given neither slot nor form, so the bars show its result only after the redraw.
  BuildOffenseProgram();
  ShowOffenseBreakdown();
}

// ------------------------------------------------------------------ defence

PROGRAMDEFENSE::PROGRAMDEFENSE()
    : CoachProgramForm(
          row::Window("PROGRAMDEFENSE", "Defensive Computer Coach", kWindowWidth, 9060).Sizable(),
          DefenseLayout(), {"defensive", 6, 14, 15}) {
  OPTIONSCROLL.On(kChange, std::function<void(int)>([this](int i) { OPTIONSCROLL_Change(i); }));
  MinusCommand.On(kClick, std::function<void(int)>([this](int i) { MinusCommand_Click(i); }));
  PlusCommand.On(kClick, std::function<void(int)>([this](int i) { PlusCommand_Click(i); }));
  Command2.On(kClick, [this] { Command2_Click(); });
}

// Entries 0 to 4 are the call weights and 6 is the platoon; this screen does not touch entry 5.
Byte& PROGRAMDEFENSE::Entry(long e) {
  return Coach().DefenseSituationTable(down_, togo_, zone_, e);
}

Byte& PROGRAMDEFENSE::ScoreTime(long k) {
  return Coach().DefenseScoreTimeTable(time_, score_, k);
}

// Defensive options are kept per situation, unlike the offence's, so the same bar edits another
// cell after the down, distance or yard line changes. bar runs from 1 to 8.
Byte& PROGRAMDEFENSE::Option(long bar) {
  return Coach().DefenseOptionTables(down_, togo_, zone_, DefenseOptionTableOfBar(bar));
}

void PROGRAMDEFENSE::CopyProgram(const CoachRecord& from, CoachRecord& into) {
  CopyDefenseProgram(from, into);
}

void PROGRAMDEFENSE::Form_Activate() {
  filling_ = true;
  SetIcon(MainMenuIcon());
  SetCaption(SlotCity(Slot()) + " Defensive Computer Coach");
  for (int i = 1; i <= 8; ++i) OPTIONSCROLL(i).SetMax(100);
  ActivateLists(DefenseZoneRows(), DefenseScoreRows(), DefensePlatoonSwitchRows(), DefenseAdjustmentRows(),
                DefensePlatoonRows());
}

void PROGRAMDEFENSE::ShowDefenseBreakdown() {
  for (int k = 0; k <= 4; ++k) {
    // The cap applies to the value handed to the bar; this line does not assign to the entry,
    // whereas the offence resets its own in place.
    PLAYSCROLL(k).SetValue(std::min<int>(Entry(k), 100));
  }
  PLATOONLIST.SetListIndex(PlatoonShown());
  for (int i = 1; i <= 8; ++i) {
    OPTIONSCROLL(i).SetValue(std::min<int>(Option(i), 100));
    // Written here directly, from the bar, so the label agrees with the capped value and not with
    // the raw entry.
    OPTIONLABEL(i).SetCaption(std::to_string(OPTIONSCROLL(i).Value()));
  }
  ShowShares();
}

void PROGRAMDEFENSE::ShowShares() {
  std::array<long, 5> weights{};
  // Five weights, taken from the bars as on the offence, so the bars must be up to date first.
  for (int k = 0; k <= 4; ++k) weights[static_cast<std::size_t>(k)] = PLAYSCROLL(k).Value();
  const auto pct = DefenseBreakdown(weights);
  for (int j = 0; j <= 4; ++j) PCTLABEL(j).SetCaption(std::to_string(pct[static_cast<std::size_t>(j)]));
}

void PROGRAMDEFENSE::OPTIONSCROLL_Change(int i) {
  if (filling_) return;
  Option(i) = static_cast<Byte>(OPTIONSCROLL(i).Value());
  OPTIONLABEL(i).SetCaption(std::to_string(OPTIONSCROLL(i).Value()));
}

void PROGRAMDEFENSE::MinusCommand_Click(int i) {
  // The button number goes through unchanged: 1 is Basic and 6 is Man Coverage, the first option
  // after the five calls.
  AdjustDefenseValueEverywhere(Coach(), i, -1);
  ShowDefenseBreakdown();
}

void PROGRAMDEFENSE::PlusCommand_Click(int i) {
  AdjustDefenseValueEverywhere(Coach(), i, 1);
  ShowDefenseBreakdown();
}

void PROGRAMDEFENSE::Command2_Click() {
  // Replaces the program in the record; the redraw then shows it for the situation that is still
  // selected.
  BuildDefenseProgram();
  ShowDefenseBreakdown();
}

}  // namespace zentor
