/*
 * Edits the data, ratings and statistics of a player, or enters a new one, in named text boxes.
 * Activation fills the boxes once, from the stored player or from presets, and marks this in the
 * shared PlayerFieldsLoaded, so that coming back to the window keeps typed text; a save or a
 * confirmed cancel clears the mark. Boxes and ShowBoxes carry the text between the controls and a
 * map keyed by box name, and the functions that load, project and save work on that map. The
 * player's data is handed over for storing only in Command2_Click.
 */
#include "teams/forms/player_editor_form.h"

#include <vector>

#include "league/forms/main_menu.h"
#include "model/league_state.h"
#include "platform/messages.h"
#include "teams/roster_codes.h"

namespace zentor {

using namespace platform;

namespace {

constexpr char kTitle[] = "Modify Player";
constexpr char kErrorTitle[] = "Player Not Saved";
constexpr char kCancelQuestion[] = "Close the player editor without saving the changes?";

// Width with the projection tools hidden and shown.
constexpr int kNarrowWidth = 8700;
// The wide window must hold the projection frame, which ends at 8700 + 60 + 2580 = 11340.
constexpr int kWideWidth = 11500;

// One step is a box of 285 and a gap of 15.
constexpr int kRowStep = 300;
constexpr int kBoxHeight = 285;
constexpr int kFrameTop = 270;

// One labelled box in a frame: the label at `left`, the box after it.
struct Field {
  // Name of the control and also the key under which Boxes and ShowBoxes carry its text, so a
  // renamed box must be renamed in PlayerEditorBoxList too.
  const char* box;
  const char* label;
  int boxWidth = 480;
  // With 0 no limit is set on the box.
  int maxLength = 0;
  const char* tip = nullptr;
};

// Collects the control definitions of the form. The label counter runs on across all frames, so
// each label made here gets a name of its own.
class LayoutBuilder {
 public:
  void Frame(const char* name, Twips rect, const char* caption) {
    rows.push_back(row::Frame(name, rect, caption));
  }
  // Fields one under the other in `frame`, from row `first`.
  void Fields(const char* frame, int left, int labelWidth, int first, std::initializer_list<Field> fields) {
    int r = first;
    for (const auto& f : fields) {
      // Row 2 has its box at 270 + 2 * 300 = 870 and its label 30 lower, to line up with the text
      // in the box. With left 120 and a label width of 1500, the box starts at 1660.
      const int top = kFrameTop + r * kRowStep;
      rows.push_back(
          row::Label("Label" + std::to_string(++labels_), {left, top + 30, labelWidth, 240}, f.label)
              .In(frame));
      auto box = row::TextBox(f.box, {left + labelWidth + 40, top, f.boxWidth, kBoxHeight}).In(frame);
      if (f.maxLength > 0) box = box.MaxLength(f.maxLength);
      if (f.tip != nullptr) box = box.Tip(f.tip);
      rows.push_back(box);
      ++r;
    }
  }
  std::vector<ControlDef> rows;

 private:
  int labels_ = 0;
};

// Height of a frame for that many rows: 9 fields need 270 + 2700 + 90 = 3060.
constexpr int FrameHeight(int fields) {
  return kFrameTop + fields * kRowStep + 90;
}

// Statistics frames: five columns, two frames each.
constexpr int kStatsTop = 3270;
constexpr int kColumnWidth = 1596;
// Columns count from 0 and are 1716 apart. Column 4 starts at 6984 and ends at 8580, just inside
// the narrow window of 8700.
constexpr int ColumnLeft(int c) {
  return 120 + c * (kColumnWidth + 120);
}
constexpr int kStatLabelWidth = 960;

std::vector<ControlDef> Layout() {
  LayoutBuilder b;
  b.Frame("Frame1", {120, 60, 4560, FrameHeight(9)}, "Player");
  b.Fields("Frame1", 120, 1500, 0,
           {
               {"FTEXT", "Full name", 2760, 20, "Full name, maximum 20 characters"},
               {"STEXT", "Short name", 1500, 10, "Short name, maximum 10 characters"},
               {"POText", "Offense position", 900, 5,
                "QB,RB,WR,TE.... QB-WR,QB-RB,TE-WR,RB-WR....  C,G,T.... OL,C-G,C-T,G-T"},
               {"PDText", "Defense position", 900, 5, "DT,DE,DL....OLB,ILB,LB....CB,S,DB,DE-LB"},
               {"PSText", "Special position", 900, 5, "K,P...  K-P ...  KR, PR...  RET,ALL"},
               {"SALARYTEXT", "Salary", 900, 6},
               {"AGEText", "Age", 900, 3},
               {"CURRENTINJURY", "Games injured", 900, 3},
               {"GText", "Games played", 900, 3},
           });
  const char* kBlockTip = "Lineman 3-10....RB's 0-5...TE's 1-5";
  b.Frame("Frame2", {4800, 60, 3780, FrameHeight(6) - 90}, "Ratings");
  b.Fields("Frame2", 120, 1200, 0,
           {
               {"DURABILITYTEXT", "Durability", 450, 3, "5=iron man....1=often hurt"},
               {"STYLETEXT", "Rush style", 450, 1, "I=inside, O=outside, B=both"},
               {"BREAKTEXT", "Breakaway", 450, 1, "5=frequent....1=seldom"},
               {"SHORTTEXT", "Short yardage", 450, 1, "5=excellent...1=poor"},
               {"BKRTEXT", "Run block", 450, 3, kBlockTip},
               {"BKPTEXT", "Pass block", 450, 3, kBlockTip},
           });
  // A second column in the same frame, again from row 0. The first one ends at 120 + 1200 + 40 +
  // 450 = 1810, so 1920 leaves a gap.
  b.Fields("Frame2", 1920, 1260, 0,
           {
               {"DFRNTEXT", "Run defense", 500, 3},
               {"DFPSTEXT", "Pass defense", 500, 3},
               {"DFRHTEXT", "Pass rush", 500, 3},
               {"KOAVTEXT", "Kickoff dist.", 500, 3, "Kickoff Distance"},
               {"KOAJTEXT", "Kick ret. adj.", 500, 4, "Kick Ret Adjust"},
           });
  b.Frame("Frame3", {4800, 2340, 3780, 810}, "Stat Type");
  b.rows.push_back(row::OptionButton("Option1", {120, 330, 1500, 300}, "Real Life").In("Frame3").On(kClick));
  b.rows.push_back(
      row::OptionButton("Option2", {1740, 330, 1900, 300}, "Computer Season").In("Frame3").On(kClick));

  struct StatFrame {
    const char* name;
    const char* caption;
    std::vector<Field> fields;
  };
  // The last two columns are full: each has 13 fields, and 3270 + 2760 + 60 + 1860 = 7950 is the
  // top of the Save and Cancel buttons. One more field there would run into them.
  const std::vector<std::vector<StatFrame>> columns = {
      {{"RushFrame",
        "Rushing",
        {{"RNATText", "Attempts"},
         {"RNYDText", "Yards"},
         {"RNLGTEXT", "Long"},
         {"RNTDText", "TD"},
         {"RNFDTEXT", "1st downs"},
         {"RN10TEXT", "10+ yards"}}},
       {"KickReturnFrame",
        "Kick Returns",
        {{"KRNOTEXT", "Returns"}, {"KRYDTEXT", "Yards"}, {"KRLGTEXT", "Long"}, {"KRTDTEXT", "TD"}}}},
      {{"ReceiveFrame",
        "Receiving",
        {{"CANOText", "Catches"},
         {"CAYDTEXT", "Yards"},
         {"CALGTEXT", "Long"},
         {"CATDText", "TD"},
         {"CAFDTEXT", "1st downs"},
         {"CA25TEXT", "25+ yards"},
         {"CADROPTEXT", "Drops"},
         {"CARACTEXT", "YAC"}}},
       {"FumbleFrame",
        "Fumbles",
        {{"FMNOTEXT", "Fumbles"}, {"FMRCTEXT", "Recovered"}, {"FMTDTEXT", "TD"}, {"FFText", "Forced"}}}},
      {{"PassFrame",
        "Passing",
        {{"PAATTEXT", "Attempts"},
         {"PACMText", "Complete"},
         {"PAYDText", "Yards"},
         {"PALGTEXT", "Long"},
         {"PATDText", "TD"},
         {"PAINTEXT", "Intercept."},
         {"PASKTEXT", "Sacked"},
         {"PA25TEXT", "25+ yards"},
         {"PABADTEXT", "Bad passes"}}},
       {"InterceptFrame",
        "Interceptions",
        {{"INNOText", "Number"}, {"INYDTEXT", "Yards"}, {"INLGTEXT", "Long"}, {"INTDTEXT", "TD"}}}},
      {{"DefenseFrame",
        "Defense",
        {{"TKText", "Tackles"},
         {"SKText", "Sacks"},
         {"SKYDSTEXT", "Sack yds"},
         {"STUFTEXT", "Stuffs"},
         {"STUFYDSTEXT", "Stuff yds"},
         {"DEFLECTTEXT", "Deflect."},
         {"HURRYTEXT", "Hurries"},
         {"SFTEXT", "Safeties"}}},
       {"PuntReturnFrame",
        "Punt Returns",
        {{"PRNOTEXT", "Returns"},
         {"PRFCTEXT", "Fair catch"},
         {"PRYDTEXT", "Yards"},
         {"PRLGTEXT", "Long"},
         {"PRTDTEXT", "TD"}}}},
      {{"KickFrame",
        "Kicking",
        {{"XPATEXT", "XP att."},
         {"XPMTEXT", "XP made"},
         {"FGATEXT", "FG att."},
         {"FGMText", "FG made"},
         {"FGLTEXT", "FG long"}}},
       {"PuntFrame",
        "Punting",
        {{"PTNOTEXT", "Punts"},
         {"PTYDTEXT", "Yards"},
         {"PTLGTEXT", "Long"},
         {"PTTBTEXT", "Touchback"},
         {"PTBKTEXT", "Blocked"},
         {"PTIN20TEXT", "Inside 20"},
         {"PTNOALTEXT", "Returned"},
         {"PTYDALTEXT", "Ret. yds"}}}},
  };
  for (std::size_t c = 0; c < columns.size(); ++c) {
    int top = kStatsTop;
    for (const auto& frame : columns[c]) {
      const int n = static_cast<int>(frame.fields.size());
      b.Frame(frame.name, {ColumnLeft(static_cast<int>(c)), top, kColumnWidth, FrameHeight(n)},
              frame.caption);
      int r = 0;
      // The field is copied because the table is const and the limit of 6 characters is set here
      // for all statistics. Each copy is passed alone, with r as its row, so the fields still run
      // downwards.
      for (Field f : frame.fields) {
        f.maxLength = 6;
        b.Fields(frame.name, 90, kStatLabelWidth, r++, {f});
      }
      top += FrameHeight(n) + 60;
    }
  }

  // Projection tools, to the right of the narrow window.
  b.Frame("ProjectionFrame", {kNarrowWidth + 60, kStatsTop, 2580, 3480}, "Projection Tools");
  const char* kGroups[6] = {"Rushing", "Receiving", "Passing", "Kick Returns", "Punt Returns", "Defense"};
  // g becomes the index of both buttons and reaches ProjectStatistics as the group number, so the
  // order of kGroups must agree with that function.
  for (int g = 0; g < 6; ++g) {
    const int top = 330 + g * 540;
    b.rows.push_back(
        row::Label("GroupLabel", g, {120, top + 75, 1260, 240}, kGroups[g]).In("ProjectionFrame"));
    b.rows.push_back(row::CommandButton("AddCommand", g, {1440, top, 480, 420}, "+")
                         .In("ProjectionFrame")
                         .Tip(std::string(kGroups[g]) + " up 10%")
                         .On(kClick));
    b.rows.push_back(row::CommandButton("SubtractCommand", g, {1980, top, 480, 420}, "-")
                         .In("ProjectionFrame")
                         .Tip(std::string(kGroups[g]) + " down 10%")
                         .On(kClick));
  }

  b.rows.push_back(row::CommandButton("Command2", {5880, 7950, 1260, 450}, "&Save").Default().On(kClick));
  b.rows.push_back(row::CommandButton("Command1", {7260, 7950, 1260, 450}, "&Cancel").Cancel().On(kClick));
  return b.rows;
}

// The team a new player joins: in a game the slot's team, otherwise the team being worked on.
long TeamOfSlot(long slot) {
  const auto& s = zentor::State();
  return s.game.GameInProgress == "Y" ? s.sel.SlotTeam[slot] : s.sel.TeamNumber;
}

// Slots outside 1 to 2 count as 1, for loading as well as for saving.
long Slot() {
  const long slot = zentor::State().sel.TeamSlot;
  return slot >= 1 && slot <= 2 ? slot : 1;
}

}  // namespace

MODIFYPLAYER::MODIFYPLAYER() : Form(row::Window("MODIFYPLAYER", kTitle, kNarrowWidth, 8520), Layout()) {
  Option1.On(kClick, [this] { Option1_Click(); });
  Option2.On(kClick, [this] { Option2_Click(); });
  AddCommand.On(kClick, [this](int i) { AddCommand_Click(i); });
  SubtractCommand.On(kClick, [this](int i) { SubtractCommand_Click(i); });
  Command2.On(kClick, [this] { Command2_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
  // A new window holds no player yet.
  PlayerEditorShared().PlayerFieldsLoaded = "N";
}

void MODIFYPLAYER::Form_Activate() {
  auto& s = zentor::State();
  SetIcon(MainMenuIcon());
  // The width is remembered once, at the first activation. Taking Width() each time would add the
  // 2800 for the projection tools again and again.
  if (baseWidth_ == 0) baseWidth_ = Width();
  const bool projections = s.rep.ProjectionsOn == "Y";
  Move(Left(), Top(), projections ? baseWidth_ + (kWideWidth - kNarrowWidth) : baseWidth_, Height());
  ProjectionFrame.SetVisible(projections);
  // Later activations stop here, so typed text is not overwritten; the width and the projection
  // frame have still followed the current setting.
  if (PlayerEditorShared().PlayerFieldsLoaded == "Y") return;
  if (s.play.FormMode == kCreatePlayerMode) {
    // A new player: "Real Life", the presets, nothing else.
    PlayerEditorShared().EditorStatSet = 1;
    s.sel.StatSet = 1;
    // With this flag up, a click raised by SetValue makes ChooseStatSet return at once, instead of
    // acting as if the user had changed the set.
    loading_ = true;
    Option1.SetValue(true);
    loading_ = false;
    ShowBoxes(NewPlayerBoxes());
    PlayerEditorShared().PlayerFieldsLoaded = "Y";
  } else {
    // Any value other than 2 counts as set 1.
    PlayerEditorShared().EditorStatSet = s.sel.StatSet == 2 ? 2 : 1;
    loading_ = true;
    (PlayerEditorShared().EditorStatSet == 2 ? Option2 : Option1).SetValue(true);
    loading_ = false;
    LoadPlayerFields();
  }
}

// The editor's own set is copied to the shared StatSet before reading, so the boxes show the same
// set that Command2_Click will later save to.
void MODIFYPLAYER::LoadPlayerFields() {
  auto& s = zentor::State();
  PlayerEditorShared().PlayerFieldsLoaded = "Y";
  s.sel.StatSet = PlayerEditorShared().EditorStatSet;
  ShowBoxes(LoadPlayerBoxes(s.sel.LoopIndex, Slot(), s.sel.StatSet));
}

// For a stored player a change of set reads the boxes anew from the store, and text not yet saved
// is replaced.
void MODIFYPLAYER::ChooseStatSet(long set) {
  if (loading_) return;
  auto& s = zentor::State();
  PlayerEditorShared().EditorStatSet = set;
  // A new player has no stored statistics to show: the boxes stay and are saved to this set.
  if (s.play.FormMode == kCreatePlayerMode) {
    s.sel.StatSet = set;
    return;
  }
  LoadPlayerFields();
}

void MODIFYPLAYER::Option1_Click() {
  ChooseStatSet(1);
}

void MODIFYPLAYER::Option2_Click() {
  ChooseStatSet(2);
}

void MODIFYPLAYER::AddCommand_Click(int index) {
  // Starts from the text now in the boxes, not from the stored player, so a second click builds on
  // the result of the first and on what was typed. The result stays in the boxes until it is
  // saved.
  auto boxes = Boxes();
  ProjectStatistics(boxes, index, true);
  ShowBoxes(boxes);
}

void MODIFYPLAYER::SubtractCommand_Click(int index) {
  auto boxes = Boxes();
  ProjectStatistics(boxes, index, false);
  ShowBoxes(boxes);
}

void MODIFYPLAYER::Command2_Click() {
  auto& s = zentor::State();
  const bool create = s.play.FormMode == kCreatePlayerMode;
  const long slot = Slot();
  // A new player has no number yet, so 0 is passed together with the create flag.
  long player = create ? 0 : s.sel.LoopIndex;
  // An empty text means that the player was saved; otherwise it is the message for the user.
  const std::string error =
      SavePlayerBoxes(Boxes(), create, player, slot, TeamOfSlot(slot), s.sel.StatSet == 2 ? 2 : 1);
  // After an error the window stays open and the mark stays "Y", so the typed text is still there
  // to be corrected.
  if (!error.empty()) {
    MsgBox(error, kOkOnly | kCritical, kErrorTitle);
    return;
  }
  // The window is only hidden and will be used again; the cleared mark makes the next activation
  // load its player afresh.
  PlayerEditorShared().PlayerFieldsLoaded = "N";
  Hide();
}

// The mark is cleared only after a yes, so a refused cancel leaves the typed text protected.
// Hiding or unloading is left to the caller.
bool MODIFYPLAYER::AskCancel() {
  if (!AskYesNo(kCancelQuestion, kTitle)) return false;
  PlayerEditorShared().PlayerFieldsLoaded = "N";
  return true;
}

void MODIFYPLAYER::Command1_Click() {
  if (AskCancel()) Hide();
}

void MODIFYPLAYER::Form_QueryUnload(bool& cancel, int unloadMode) {
  // Only the window's close box asks the question; other ways of unloading go through without it.
  // A no keeps the window open.
  if (unloadMode == kUnloadFromCloseBox && !AskCancel()) cancel = true;
}

// Reads the boxes named by PlayerEditorBoxList, which also sets count. Each listed name needs a
// text box in Layout, so a new entry has to be added in both places.
PlayerEditorBoxes MODIFYPLAYER::Boxes() {
  PlayerEditorBoxes boxes;
  int count = 0;
  const auto* list = PlayerEditorBoxList(count);
  for (int i = 0; i < count; ++i) boxes[list[i].name] = Box(list[i].name).Text();
  return boxes;
}

void MODIFYPLAYER::ShowBoxes(const PlayerEditorBoxes& boxes) {
  // Only the boxes named in the map are written; the others keep their text, so a caller may pass
  // just a part of them.
  for (const auto& [name, text] : boxes) Box(name).SetText(text);
}

}  // namespace zentor
