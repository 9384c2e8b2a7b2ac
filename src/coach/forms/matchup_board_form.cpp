/*
 * Lays out the board and turns each click into a changed call in the shared state followed by a
 * new evaluation. Handlers write most choices to State(), while DisplayGrid reads the remaining
 * ones straight from the controls, passes them to EvaluateBoard and shows the rows that come back.
 * Choosing a team loads it into slot 1 for the offense or slot 2 for the defense, and the lists
 * that depend on its lineup are then refilled. The flag filling_ is raised while code changes
 * controls, so that clicks raised by those changes do not run half-finished updates.
 */
#include "coach/forms/matchup_board_form.h"

#include <string>
#include <vector>

#include "coach/coach_program_edit.h"
#include "coach/play_call.h"
#include "engine/formation_roles.h"
#include "league/forms/main_menu.h"
#include "league/schedule_menu.h"
#include "model/league_state.h"
#include "platform/colors.h"
#include "platform/messages.h"

namespace zentor {

using namespace platform;

namespace {

// Both ends are included, so Numbers(-20, 110) gives 131 entries; a start above the end gives
// none.
std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
  return out;
}

// The list is emptied first, so passing no rows simply clears it.
void Fill(ListControl& list, const std::vector<std::string>& rows) {
  list.Clear();
  for (const auto& r : rows) list.AddItem(r);
}

// Only the value 1 counts as checked; any other value gives "N".
std::string Yn(const CheckBox& box) {
  return box.Value() == 1 ? "Y" : "N";
}

constexpr Long kRed = 0x0000C0;  // colours as 0x00BBGGRR
constexpr Long kWhite = 0xFFFFFF;

// The names and array indexes here are the ones the header's control references look up, so a
// rename has to be made in both places. Positions are relative to the frame named in In().
std::vector<ControlDef> Layout() {
  std::vector<ControlDef> r;
  const auto check = [&](const char* name, Twips at, const char* caption) {
    r.push_back(row::CheckBox(name, at, caption).In("OffenseOptionsFrame").On(kClick));
  };
  // Offence.
  r.push_back(row::Frame("Frame1", {120, 120, 6360, 5760}, "Offense"));
  r.push_back(row::ComboBox("TeamListOffense", {120, 270, 2880, 330}).In("Frame1").Style(2).On(kClick));
  r.push_back(row::Label("Label2", {120, 660, 1320, 255}, "Platoon").In("Frame1"));
  r.push_back(row::ListBox("OplatList", {120, 915, 1320, 1620}).In("Frame1").On(kClick));
  r.push_back(row::Label("Label6", {1560, 660, 2640, 255}, "Ballcarrier/Receiver").In("Frame1"));
  r.push_back(row::ListBox("OPlist", {1560, 915, 2640, 1620}).In("Frame1").On(kClick));
  r.push_back(row::ListBox("OffenseList", {4320, 270, 1920, 2265}).In("Frame1").On(kClick));
  r.push_back(row::Label("Label12", {120, 2640, 1320, 255}, "Yards To Goal").In("Frame1"));
  r.push_back(row::ComboBox("YardsToGoalList", {120, 2895, 1320, 330}).In("Frame1").Style(2).On(kClick));
  r.push_back(row::Label("Label18", {1560, 2640, 1320, 255}, "Precip").In("Frame1"));
  r.push_back(row::ComboBox("PrecipList", {1560, 2895, 1320, 330}).In("Frame1").Style(2).On(kClick));
  r.push_back(row::Label("Label5", {3000, 2640, 1200, 255}, "Temp").In("Frame1"));
  r.push_back(row::ComboBox("GameTempList", {3000, 2895, 1200, 330}).In("Frame1").Style(2).On(kClick));
  r.push_back(row::Label("Label19", {4320, 2640, 1920, 255}, "Wind").In("Frame1"));
  r.push_back(row::ComboBox("WindList", {4320, 2895, 1920, 330}).In("Frame1").Style(2).On(kClick));
  r.push_back(row::Frame("OffenseOptionsFrame", {120, 3360, 6120, 2280}, "Offensive Options").In("Frame1"));
  const char* names[12][2] = {{"RunSafeCheck", "Run Safe"},        {"NoDumpOffCheck", "No Dump-off"},
                              {"HomeTeamCheck", "Offense @ Home"}, {"ShotgunCheck", "Shotgun"},
                              {"RolloutCheck", "QB Roll"},         {"PlayActionCheck", "Play Action"},
                              {"MaxProtectCheck", "Max Protect"},  {"NoScrambleCheck", "No Scramble"},
                              {"HeadOBCheck", "Head OB"},          {"StayInBoundsCheck", "Stay In"},
                              {"MotionCheck", "Motion"},           {"CounterCheck", "Run Counter"}};
  // Three boxes to a row: i = 7, No Scramble, lands in column 1 of row 2, at 120 + 2000 = 2120
  // across and 270 + 600 = 870 down.
  for (int i = 0; i < 12; ++i)
    check(names[i][0], {120 + (i % 3) * 2000, 270 + (i / 3) * 300, 1900, 255}, names[i][1]);
  r.push_back(row::CheckBox("RbWideCheck", 1, {120, 1470, 1900, 255}, "RB Wide")
                  .In("OffenseOptionsFrame")
                  .On(kClick));
  r.push_back(row::CheckBox("RbWideCheck", 2, {2120, 1470, 1900, 255}, "RB Wide")
                  .In("OffenseOptionsFrame")
                  .On(kClick));
  r.push_back(row::CommandButton("StrongCommand", {4120, 1440, 1200, 315}, "Strong-R")
                  .In("OffenseOptionsFrame")
                  .On(kClick));
  r.push_back(row::Label("Label9", {120, 1860, 1900, 255}, "Special Formations").In("OffenseOptionsFrame"));
  r.push_back(row::ComboBox("SpecialFormationsList", {2120, 1830, 2400, 330})
                  .In("OffenseOptionsFrame")
                  .Style(2)
                  .On(kClick));

  // Defence.
  r.push_back(row::Frame("Frame2", {6600, 120, 6360, 8040}, "Defense"));
  r.push_back(row::Label("Label8", {120, 300, 1440, 255}, "Defensive Team").In("Frame2"));
  r.push_back(row::ComboBox("TeamListDefense", {1560, 270, 2880, 330}).In("Frame2").Style(2).On(kClick));
  r.push_back(row::Label("Label1", {120, 660, 1200, 255}, "Platoon").In("Frame2"));
  r.push_back(row::ListBox("DplatList", {120, 915, 1200, 1620}).In("Frame2").On(kClick));
  r.push_back(row::ListBox("DefenseList", {1440, 660, 1800, 1875}).In("Frame2").On(kClick));
  r.push_back(row::Label("Label3", {3360, 660, 1440, 255}, "Def Line").In("Frame2"));
  r.push_back(row::ListBox("DefLineList", {3360, 915, 1440, 1170}).In("Frame2").On(kClick));
  r.push_back(row::Label("Label17", {4920, 660, 1320, 255}, "Style").In("Frame2"));
  r.push_back(row::ListBox("StyleList", {4920, 915, 1320, 870}).In("Frame2").On(kClick));
  r.push_back(row::Label("Label10", {120, 2640, 2040, 255}, "Run Key (if aplicable)").In("Frame2"));
  r.push_back(row::ListBox("KeyList", {120, 2895, 2040, 1875}).In("Frame2").Disabled().On(kClick));
  r.push_back(row::Label("Label15", {2220, 2640, 2040, 255}, "1st Double (if aplicable)").In("Frame2"));
  r.push_back(row::ListBox("DoubleList", 1, {2220, 2895, 1980, 1620}).In("Frame2").Disabled().On(kClick));
  r.push_back(row::Label("Label16", {4260, 2640, 2040, 255}, "2nd Double (if aplicable)").In("Frame2"));
  r.push_back(row::ListBox("DoubleList", 2, {4260, 2895, 1980, 1620}).In("Frame2").Disabled().On(kClick));
  r.push_back(row::Frame("Frame3", {120, 4860, 6120, 1860}, "Pass Coverage").In("Frame2"));
  r.push_back(row::ListBox("CoverageList", {120, 525, 1200, 510}).In("Frame3").On(kClick));
  r.push_back(row::Label("Label4", {1440, 270, 1320, 255}, "Depth").In("Frame3"));
  r.push_back(row::ListBox("DepthList", {1440, 525, 1320, 1200}).In("Frame3").On(kClick));
  r.push_back(row::Label("Label11", {2880, 270, 1680, 255}, "Coverage Spread").In("Frame3"));
  r.push_back(row::ListBox("PassspreadList", {2880, 525, 1560, 750}).In("Frame3").On(kClick));
  r.push_back(row::CheckBox("SwapCBCheck", {4560, 525, 1500, 255}, "Swap Corners").In("Frame3").On(kClick));
  r.push_back(row::Frame("BlitzFrame", {120, 6840, 6120, 1080}, "Blitzers").In("Frame2"));
  // Four boxes to a row: k = 6 gives 120 + 1 * 1500 = 1620 across and 300 + 330 = 630 down. They
  // start hidden and without a caption, since both depend on the defensive lineup.
  for (int k = 1; k <= 8; ++k)
    r.push_back(
        row::CheckBox("BlitzCheck", k, {120 + ((k - 1) % 4) * 1500, 300 + ((k - 1) / 4) * 330, 1460, 255})
            .In("BlitzFrame")
            .Font(7)
            .Hidden()
            .On(kClick));

  // Match-ups and results.
  r.push_back(row::Label("Label13", {120, 5940, 3480, 255}, "Coverage Matchups"));
  r.push_back(row::ListBox("CoverList", {120, 6195, 3480, 2205}));
  r.push_back(row::Grid("Grid", {3720, 5940, 2760, 2040}).Cells(7, 2, 0, 0));
  // Takes exactly the rectangle of Grid, so showing it hides the results and hiding it uncovers
  // them again.
  r.push_back(row::PictureBox("InvalidPicture", {3720, 5940, 2760, 2040}).Back(kRed));
  r.push_back(row::Label("Label14", {120, 720, 2520, 540}, "Invalid Play Call Combination!")
                  .In("InvalidPicture")
                  .Colors(kWhite, kRed)
                  .Font(9, true)
                  .Aligned(Align::Center));
  r.push_back(row::CommandButton("Command1", {3720, 8070, 2760, 390}, "E&xit").Cancel().On(kClick));
  return r;
}

}  // namespace

// The base class receives the layout first, then the handlers are attached. Short handlers that
// only store one value are written in place; those with more to do call a member function.
FBGAMEBOARD::FBGAMEBOARD() : Form(row::Window("FBGAMEBOARD", "Zentor Play Analysis", 13080, 8520), Layout()) {
  TeamListOffense.On(kClick, [this] { TeamListOffense_Click(); });
  TeamListDefense.On(kClick, [this] { TeamListDefense_Click(); });
  OplatList.On(kClick, [this] { OplatList_Click(); });
  DplatList.On(kClick, [this] { DplatList_Click(); });
  OPlist.On(kClick, [this] { OPlist_Click(); });
  OffenseList.On(kClick, [this] { OffenseList_Click(); });
  DefenseList.On(kClick, [this] { DefenseList_Click(); });
  CoverageList.On(kClick, [this] { CoverageList_Click(); });
  // The control array passes the number of the clicked box, so one handler serves the eight boxes.
  BlitzCheck.On(kClick, std::function<void(int)>([this](int k) { BlitzCheck_Click(k); }));
  StrongCommand.On(kClick, [this] { StrongCommand_Click(); });
  SwapCBCheck.On(kClick, [this] { SwapCBCheck_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
  YardsToGoalList.On(kClick, [this] {
    // The list starts at 1 yard, so row 0 is ball spot 1 and row 79 is ball spot 80.
    zentor::State().game.BallSpot = YardsToGoalList.ListIndex() + 1;
    DisplayGrid();
  });
  WindList.On(kClick, [this] {
    ApplyWindEntry(WindList.ListIndex());
    DisplayGrid();
  });
  SpecialFormationsList.On(kClick, [this] {
    // With nothing selected the index is -1, which is stored as 0 like the first entry.
    zentor::State().call.SpecialPlayFlag = std::max(0, SpecialFormationsList.ListIndex());
    DisplayGrid();
  });
  DefLineList.On(kClick, [this] {
    // The row number picks the code, so this table must stay in the order of BoardLineEntries(). A
    // row outside the table leaves the previous code in force, though the board is still
    // evaluated.
    static const char* kLines[5] = {"NORMAL", InsideLineCode, OutsideLineCode, LeftLineCode, RightLineCode};
    const int i = DefLineList.ListIndex();
    if (i >= 0 && i < 5) zentor::State().call.DefenseOption = kLines[i];
    DisplayGrid();
  });
  StyleList.On(kClick, [this] {
    // Same pairing by row as the line table, here with BoardStyleEntries().
    static const char* kStyles[3] = {"NORMAL", AggressiveStyleCode, ConservativeStyleCode};
    const int i = StyleList.ListIndex();
    if (i >= 0 && i < 3) zentor::State().call.DefenderPickCode = kStyles[i];
    DisplayGrid();
  });
  PassspreadList.On(kClick, [this] {
    // Rows must match BoardSpreadEntries(); the stored text is what the evaluation later finds in
    // the call.
    static const char* kSpreads[3] = {"NORMAL", "OUT", InsideSpreadCode};
    const int i = PassspreadList.ListIndex();
    if (i >= 0 && i < 3) zentor::State().call.CoverSpread = kSpreads[i];
    DisplayGrid();
  });
  DepthList.On(kClick, [this] {
    // Rows must match BoardDepthEntries(), from normal through tight, short and deep to very deep.
    static const char* kDepths[5] = {"NORMAL", TightCoverageCode, "SHORT", "DEEP", VeryDeepCoverageCode};
    const int i = DepthList.ListIndex();
    if (i >= 0 && i < 5) zentor::State().call.CoverageDepth = kDepths[i];
    DisplayGrid();
  });
  // These five lists store nothing in the shared state: DisplayGrid reads their rows at each
  // evaluation, so a click only has to trigger one.
  for (ListControl* list : {static_cast<ListControl*>(&PrecipList), static_cast<ListControl*>(&GameTempList),
                            static_cast<ListControl*>(&KeyList), static_cast<ListControl*>(&DoubleList(1)),
                            static_cast<ListControl*>(&DoubleList(2))})
    list->On(kClick, [this] { DisplayGrid(); });
  // The pointer is captured by value because the loop variable ends with each pass; the box itself
  // belongs to the form. The handler needs to know which box changed to settle the exclusive
  // pairs.
  for (CheckBox* box : {&RunSafeCheck, &NoDumpOffCheck, &HomeTeamCheck, &ShotgunCheck, &RolloutCheck,
                        &PlayActionCheck, &MaxProtectCheck, &NoScrambleCheck, &HeadOBCheck,
                        &StayInBoundsCheck, &MotionCheck, &CounterCheck, &RbWideCheck(1), &RbWideCheck(2)})
    box->On(kClick, [this, box] { CheckBox_Click(*box); });
}

// Empties the shared player records, so players loaded by another screen are gone once this window
// has loaded; the team lists load them again per slot.
void FBGAMEBOARD::Form_Load() {
  auto& slots = zentor::State().slots;
  slots.PlayerBio.clear();
  slots.PlayerStats.clear();
  SetIcon(MainMenuIcon());
  for (int k = 1; k <= 8; ++k) BlitzCheck(k).SetVisible(false);
  // Without the flag, a click raised by these two resets would run CheckBox_Click and an
  // evaluation before the lists are filled.
  filling_ = true;
  MaxProtectCheck.SetValue(0);
  HeadOBCheck.SetValue(0);
  filling_ = false;
}

// Rebuilds the whole board on each activation in two stages: the lists are filled with filling_
// raised, then the default rows are selected with it lowered, so that clicks raised by the
// selection can store their values in the call.
void FBGAMEBOARD::Form_Activate() {
  filling_ = true;
  BoardActivate();
  CoverList.Clear();
  TeamListOffense.Clear();
  TeamListDefense.Clear();
  teams_.clear();
  for (const TeamEntry& t : TeamsByName()) {
    TeamListOffense.AddItem(t.name);
    TeamListDefense.AddItem(t.name);
    // Kept in step with both team lists: row n of either one is the team in teams_[n].
    teams_.push_back(t.team);
  }
  Fill(OplatList, {"Basic 1", "Basic 2", "Basic 3", "Pass 1", "Pass 2", "Run 1", "Run 2"});
  Fill(DplatList, {"Basic 1", "Basic 2", "Nickel", "Dime", "Quarter", "Run 1", "Run 2"});
  // These four lists depend on the offensive lineup and stay empty until DisplayOPlist fills them.
  Fill(OPlist, {});
  Fill(KeyList, {});
  Fill(DoubleList(1), {});
  Fill(DoubleList(2), {});
  Fill(OffenseList, BoardPlayEntries());
  Fill(YardsToGoalList, Numbers(1, 80));
  Fill(PrecipList, BoardPrecipEntries());
  Fill(GameTempList, Numbers(-20, 110));
  Fill(WindList, BoardWindEntries());
  Fill(SpecialFormationsList, BoardSpecialFormationEntries());
  Fill(DefenseList, BoardDefenseEntries());
  Fill(DefLineList, BoardLineEntries());
  Fill(StyleList, BoardStyleEntries());
  Fill(CoverageList, {"Zone", "Man"});
  Fill(DepthList, BoardDepthEntries());
  Fill(PassspreadList, BoardSpreadEntries());
  // Must come before the selections below; with the flag still raised, DisplayGrid and the guarded
  // handlers would return at once.
  filling_ = false;
  // Row 79 is the entry 80, the farthest distance in the list.
  YardsToGoalList.SetListIndex(79);
  // The list starts at -20, so row 90 is 70 degrees.
  GameTempList.SetListIndex(90);
  PrecipList.SetListIndex(0);
  WindList.SetListIndex(0);
  SpecialFormationsList.SetListIndex(0);
  DefLineList.SetListIndex(0);
  StyleList.SetListIndex(0);
  CoverageList.SetListIndex(0);
  DepthList.SetListIndex(0);
  PassspreadList.SetListIndex(0);
  OffenseList.SetListIndex(0);
  KeyList.SetEnabled(false);
  DoubleList(1).SetEnabled(false);
  DoubleList(2).SetEnabled(false);
  // Evaluates once more at the end, so the grid reflects the complete set of defaults and not a
  // state halfway through them.
  DisplayGrid();
}

// Refills the ballcarrier, key and double lists from the current offensive platoon. Afterwards the
// key and both doubles stand on "None", so earlier choices are dropped.
void FBGAMEBOARD::DisplayOPlist() {
  filling_ = true;
  const auto lines = OffenseSlotLines();
  OPlist.Clear();
  KeyList.Clear();
  DoubleList(1).Clear();
  DoubleList(2).Clear();
  // "None" takes row 0, so in these lists row 3 is the third lineup line, while in OPlist the same
  // line is row 2.
  for (ListBox* list : {&KeyList, &DoubleList(1), &DoubleList(2)}) list->AddItem("None");
  for (const auto& line : lines) {
    OPlist.AddItem(line);
    KeyList.AddItem(line);
    DoubleList(1).AddItem(line);
    DoubleList(2).AddItem(line);
  }
  // Added after the lineup lines so that their row numbers stay the same in the key and double
  // lists.
  KeyList.AddItem(kRunKeyEntry);
  KeyList.SetListIndex(0);
  DoubleList(1).SetListIndex(0);
  DoubleList(2).SetListIndex(0);
  RbWideCheck(1).SetVisible(false);
  RbWideCheck(2).SetVisible(false);
  const auto boxes = FindRbWideBoxes();
  // The result counts from 0 and the control array from 1. Only boxes 1 and 2 exist, so
  // FindRbWideBoxes must not return more than two captions.
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    RbWideCheck(static_cast<int>(k) + 1).SetCaption(boxes[k]);
    RbWideCheck(static_cast<int>(k) + 1).SetVisible(true);
  }
  filling_ = false;
  // Platoons count from 1 and rows from 0: platoon 3 selects row 2. When called from
  // OplatList_Click this is the row already chosen.
  OplatList.SetListIndex(static_cast<int>(zentor::State().game.OffPlatoon) - 1);
}

// Rebuilds the match-up list from the shared state, so callers change the team, platoon or corner
// swap first.
void FBGAMEBOARD::ResetCover() {
  CoverList.Clear();
  for (const auto& line : CoverLines()) CoverList.AddItem(line);
}

// Unchecks the eight blitz boxes and shows those that apply to the defensive platoon now in the
// shared state, so the platoon has to be set before the call.
void FBGAMEBOARD::SetGameboardBlitzList() {
  filling_ = true;
  // The qualifier is needed: inside the class the plain name means this member, not the free
  // function that works out the boxes. Its result is read at indexes 1 to 8.
  const auto boxes = zentor::SetGameboardBlitzList();
  for (int k = 1; k <= 8; ++k) {
    // A tick belongs to a player of the former lineup. The flag keeps this reset from toggling a
    // blitz through BlitzCheck_Click.
    BlitzCheck(k).SetValue(0);
    BlitzCheck(k).SetVisible(boxes[static_cast<std::size_t>(k)].shown);
    if (boxes[static_cast<std::size_t>(k)].shown)
      BlitzCheck(k).SetCaption(boxes[static_cast<std::size_t>(k)].caption);
  }
  filling_ = false;
}

// The common end of the handlers: gathers what is kept only in the controls, evaluates it with the
// shared state and redraws. It returns at once while filling_ is raised, because the lists may
// then be half filled.
void FBGAMEBOARD::DisplayGrid() {
  if (filling_) return;
  // Multiplying before dividing keeps the integer result exact enough: for a width of 2760 the
  // columns are 1821 and 883, which leaves a narrow margin.
  Grid.SetColWidth(0, Grid.Width() * 66 / 100);
  Grid.SetColWidth(1, Grid.Width() * 32 / 100);
  BoardInputs in;
  in.precip = PrecipList.ListIndex();
  // This is the row, not the degrees: row 90 stands for 70.
  in.temperature = GameTempList.ListIndex();
  in.home = HomeTeamCheck.Value() == 1;
  in.shotgun = ShotgunCheck.Value() == 1;
  in.rollout = RolloutCheck.Value() == 1;
  in.playAction = PlayActionCheck.Value() == 1;
  in.defence = DefenseList.ListIndex();
  in.key = KeyList.ListIndex();
  in.double1 = DoubleList(1).ListIndex();
  in.double2 = DoubleList(2).ListIndex();
  in.style = StyleList.ListIndex();
  last_ = EvaluateBoard(in);
  Grid.Clear();
  // Rows beyond the grid's own count are dropped; the layout gives it seven.
  for (std::size_t r = 0; r < last_.rows.size() && static_cast<int>(r) < Grid.Rows(); ++r) {
    Grid.SetTextMatrix(static_cast<int>(r), 0, last_.rows[r].label);
    Grid.SetTextMatrix(static_cast<int>(r), 1, last_.rows[r].value);
  }
  InvalidPicture.SetVisible(!last_.valid);
}

// The lineup must be loaded and the platoon set to 1 before DisplayOPlist, which reads both. If
// the row is invalid or loading fails, the lists keep their contents.
void FBGAMEBOARD::TeamListOffense_Click() {
  if (filling_) return;
  const int row = TeamListOffense.ListIndex();
  if (row < 0 || row >= static_cast<int>(teams_.size())) return;
  if (!BoardLoadTeam(1, teams_[static_cast<std::size_t>(row)])) return;
  zentor::State().game.OffPlatoon = 1;
  DisplayOPlist();
  ResetCover();
  FindOffensivePlayer();
}

void FBGAMEBOARD::TeamListDefense_Click() {
  if (filling_) return;
  const int row = TeamListDefense.ListIndex();
  if (row < 0 || row >= static_cast<int>(teams_.size())) return;
  if (!BoardLoadTeam(2, teams_[static_cast<std::size_t>(row)])) return;
  // The platoon is also stored directly below, so it is 1 whether or not this selection raises a
  // click.
  DplatList.SetListIndex(0);
  zentor::State().game.DefPlatoon = 1;
  SetGameboardBlitzList();
  zentor::State().call.BlitzCount = 0;
  ResetCover();
  DisplayGrid();
}

// Does nothing until slot 1 holds a team. The platoon is stored first because the list of players
// is then rebuilt from it.
void FBGAMEBOARD::OplatList_Click() {
  auto& s = zentor::State();
  if (filling_ || s.sel.SlotTeam[1] == 0 || OplatList.ListIndex() < 0) return;
  s.game.OffPlatoon = OplatList.ListIndex() + 1;
  DisplayOPlist();
  // The carrier was a player of the former platoon, so both the number and the highlighted row are
  // cleared before the new evaluation.
  s.play.BallCarrier = 0;
  OPlist.SetListIndex(-1);
  ResetCover();
  DisplayGrid();
  FindOffensivePlayer();
}

void FBGAMEBOARD::DplatList_Click() {
  auto& s = zentor::State();
  if (filling_ || DplatList.ListIndex() < 0) return;
  s.game.DefPlatoon = DplatList.ListIndex() + 1;
  SetGameboardBlitzList();
  // Blitzers and defender picks were chosen from the former platoon and would name players no
  // longer on the field.
  s.play.BlitzListPlayers.clear();
  s.call.PlayerDefenderPick.clear();
  s.call.BlitzCount = 0;
  ResetCover();
  DisplayGrid();
}

// Turns the row into a player number through the lineup of slot 1: row 4 is lineup place 5 of the
// current platoon. With nothing selected the carrier becomes 0 and no evaluation follows.
void FBGAMEBOARD::OPlist_Click() {
  auto& s = zentor::State();
  if (filling_) return;
  if (OPlist.ListCount() == 0 || OPlist.ListIndex() < 0) {
    s.play.BallCarrier = 0;
    return;
  }
  s.play.BallCarrier = s.slots.OffenseLineups(1, OPlist.ListIndex() + 1, s.game.OffPlatoon);
  DisplayGrid();
}

void FBGAMEBOARD::OffenseList_Click() {
  if (filling_) return;
  std::string refusal;
  // A refused play is reported only if there is a reason to show; the board is evaluated in either
  // case.
  if (!ApplyBoardPlay(OffenseList.ListIndex(), refusal) && !refusal.empty())
    Message(refusal, "Play Analysis");
  DisplayGrid();
}

// Applies the defense, then resets the double and key choices and enables only the lists that go
// with the new entry.
void FBGAMEBOARD::DefenseList_Click() {
  if (filling_) return;
  auto& s = zentor::State();
  const int entry = DefenseList.ListIndex();
  ApplyDefenseEntry(entry);
  s.play.DefenderPicks.clear();
  filling_ = true;
  DoubleList(1).SetListIndex(0);
  DoubleList(2).SetListIndex(0);
  KeyList.SetListIndex(0);
  filling_ = false;
  DoubleList(1).SetEnabled(entry == 2);
  DoubleList(2).SetEnabled(entry == 2);
  // Entry 2 uses double coverage, which goes with man coverage, so row 1, "Man", is selected. The
  // flag is already lowered, letting the coverage handler run.
  if (entry == 2) CoverageList.SetListIndex(1);
  // Read after ApplyDefenseEntry, so the key list follows the alignment just chosen and not the
  // one before it.
  const std::string& alignment = s.call.DefenseAlignment;
  const bool keyed = alignment == RunDefenseCode || alignment == BoardKeyDefenseCode;
  KeyList.SetEnabled(keyed);
  DisplayGrid();
}

void FBGAMEBOARD::CoverageList_Click() {
  // Fewer than five rows means that "None" and at least four players are not there yet, so the
  // coverage choice is not applied.
  if (filling_ || DoubleList(1).ListCount() < 5) return;
  auto& s = zentor::State();
  filling_ = true;
  DoubleList(1).SetListIndex(0);
  DoubleList(2).SetListIndex(0);
  filling_ = false;
  const bool man = CoverageList.ListIndex() == 1;
  s.call.CoverageScheme = man ? ManCoverageCode : "ZONE";
  DoubleList(1).SetEnabled(man);
  DoubleList(2).SetEnabled(man);
  // Zone has no man assignments, so the picks and the keyed player left from man coverage are
  // removed.
  if (!man) {
    s.play.DefenderPicks.clear();
    s.play.KeyedPlayer = 0;
  }
  DisplayGrid();
}

void FBGAMEBOARD::BlitzCheck_Click(int k) {
  if (filling_) return;
  ToggleBlitz(k);
  DisplayGrid();
}

// Settles boxes that exclude each other, then copies the options from the boxes to the call.
// Copying the whole set, not just the clicked box, also carries over the boxes cleared here.
void FBGAMEBOARD::CheckBox_Click(CheckBox& box) {
  if (filling_) return;
  auto& s = zentor::State();
  auto& call = s.call;
  filling_ = true;
  // Counter and play action exclude each other, and the one clicked last wins.
  if (&box == &CounterCheck && box.Value() == 1) {
    PlayActionCheck.SetValue(0);
    call.CoachOptionC = "N";
  }
  if (&box == &PlayActionCheck && box.Value() == 1) {
    CounterCheck.SetValue(0);
    call.CoachOptionD = "N";
  }
  // Turning the roll off also takes the counter off; turning it on leaves the counter alone.
  if (&box == &RolloutCheck && box.Value() == 0) CounterCheck.SetValue(0);
  // Head OB and Stay In are opposites, so checking one clears the other; both may be off.
  if (&box == &HeadOBCheck && box.Value() == 1) StayInBoundsCheck.SetValue(0);
  if (&box == &StayInBoundsCheck && box.Value() == 1) HeadOBCheck.SetValue(0);
  filling_ = false;
  call.CoachOptionB = Yn(MotionCheck);
  call.CoachOptionD = Yn(CounterCheck);
  call.MaxProtect = Yn(MaxProtectCheck);
  call.NoScramble = Yn(NoScrambleCheck);
  call.NoDumpOffOption = Yn(NoDumpOffCheck);
  call.RunSafeOption = Yn(RunSafeCheck);
  s.play.HeadOutOfBoundsOption = Yn(HeadOBCheck);
  call.StayInBoundsOption = Yn(StayInBoundsCheck);
  // Stored as the box's number, not as "Y" or "N" like the options above.
  call.RbWide[1] = RbWideCheck(1).Value();
  call.RbWide[2] = RbWideCheck(2).Value();
  DisplayGrid();
}

void FBGAMEBOARD::StrongCommand_Click() {
  // ToggleStrongSide changes the side and returns the text for the new one, so the caption follows
  // the state.
  StrongCommand.SetCaption("Strong-" + ToggleStrongSide());
  DisplayGrid();
}

void FBGAMEBOARD::SwapCBCheck_Click() {
  if (filling_) return;
  auto& s = zentor::State();
  // The swap is kept per defensive team, and the match-up list is rebuilt because the corners
  // trade places in it.
  s.play.CornerSwapSides[s.game.DefenseTeam] = SwapCBCheck.Value() == 1 ? 1 : 0;
  ResetCover();
  DisplayGrid();
}

void FBGAMEBOARD::Command1_Click() {
  // The flag is cleared before the window hides; the teams and the call stay in the shared state.
  zentor::State().game.GameInProgress = "N";
  Hide();
}

}  // namespace zentor
