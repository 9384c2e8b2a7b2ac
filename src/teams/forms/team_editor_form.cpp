/*
 * Builds and runs the four-page dialog that edits the team in slot TeamSlot. Form_Activate fills
 * the controls from the slot's TeamRecord and TeamMiscRecord. Typed text, scroll bars, park and
 * team type go back to the record only in SAVECommand_Click, while colours, picture names and the
 * song are written to the TeamMiscRecord as soon as they are chosen. Saving writes the team list,
 * and for a new team also the team itself. Pictures and songs are opened by paths that
 * ConfinedPath builds from a folder and a name.
 */
#include "teams/forms/team_editor_form.h"

#include <filesystem>
#include <string>
#include <vector>

#include "league/forms/main_menu.h"
#include "league/typed_values.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/picture.h"
#include "platform/sound.h"
#include "teams/team_editor.h"

namespace zentor {

using namespace platform;

namespace {

namespace fs = std::filesystem;

constexpr char kTitle[] = "Modify Team";
constexpr char kPictures[] = "*.JPG;*.BMP;*.GIF";
constexpr char kHighlightImage[] = "You must highlight an image!";
constexpr char kHighlightField[] = "You must highlight a field image!";

// The frames of the four pages, inside the tab control.
constexpr int kLeftFrame = 120, kRightFrame = 4800;
// Three frames stand side by side: at a width of 2960 they end at 3080, 6160 and 9240, which
// leaves gaps of 120 and stays inside the tab control's width of 9360.
constexpr int kPictureFrameLeft[3] = {120, 3200, 6280};
constexpr int kPictureFrameWidth = 2960;

// The caption sits 45 lower than the given top, so a label and the text box beside it can be given
// the same number: for City the box is at 285 and the label at 330.
ControlDef FieldLabel(const char* name, const char* caption, int top, const char* frame) {
  return row::Label(name, {120, top + 45, 1260, 255}, caption).In(frame);
}

// File lists have no row maker with an index: element `index` of the array.
ControlDef Element(ControlDef d, int index) {
  d.index = index;
  return d;
}

// A picture frame: its file list, preview, Use and Delete buttons.
void AddPictureFrame(std::vector<ControlDef>& rows, int page, int column, const char* frame,
                     const char* caption, ControlDef list, ControlDef image, ControlDef use, ControlDef del) {
  // Only the frame is given a tab page; the four controls are placed in the frame and not on a
  // page of their own. The column runs from 0 to 2.
  rows.push_back(row::Frame(frame, {kPictureFrameLeft[column], 420, kPictureFrameWidth, 5670}, caption)
                     .In("SSTab1")
                     .OnTab(page));
  // Callers pass their controls with empty rectangles; position and parent are filled in here, so
  // every picture frame has the same inner layout.
  auto place = [&](ControlDef d, Twips r) {
    d.rect = r;
    return d.In(frame);
  };
  rows.push_back(place(list.Pattern(kPictures).On(kClick), {120, 300, 2720, 2520}));
  rows.push_back(place(image.Stretch(), {120, 2940, 2720, 2040}));
  rows.push_back(place(use.On(kClick), {120, 5100, 1300, 450}));
  rows.push_back(place(del.On(kClick), {1540, 5100, 1300, 450}));
}

// Each row names its parent through In, and the frames on the tab control name their page through
// OnTab. The scroll bar ranges, 1 to 5 and 1 to 10, are the limits that Form_Activate enforces on
// the record before it sets the bars.
std::vector<ControlDef> Layout() {
  std::vector<ControlDef> rows = {
      row::Resizer("ReSize1"),
      row::TabControl("SSTab1", {120, 120, 9360, 6300}, {"Team", "Logo and Song", "End Zones", "Fields"}),
      // --- Team
      row::Frame("Frame1", {kLeftFrame, 420, 4560, 2580}, "Team").In("SSTab1").OnTab(0),
      FieldLabel("Label1", "City", 285, "Frame1"),
      row::TextBox("CITY", {1440, 285, 2940, 315}).In("Frame1").MaxLength(15),
      FieldLabel("Label2", "Nickname", 660, "Frame1"),
      row::TextBox("NICKNAME", {1440, 660, 2940, 315}).In("Frame1").MaxLength(15),
      FieldLabel("Label3", "Abbreviation", 1035, "Frame1"),
      row::TextBox("ABBREVIATION", {1440, 1035, 900, 315}).In("Frame1").MaxLength(3),
      FieldLabel("Label4", "Base Year", 1410, "Frame1"),
      row::TextBox("YEARTEXT", {1440, 1410, 900, 315}).In("Frame1").MaxLength(4),
      row::Label("PENALTYLABEL", {120, 1830, 1260, 255}, "Pen:3").In("Frame1"),
      row::HScrollBar("PENALTYSCROLL", {1440, 1830, 2940, 255})
          .In("Frame1")
          .Range(1, 5)
          .On(kChange | kScroll),
      row::Label("SKEDLABEL", {120, 2205, 1260, 255}, "Sked:5").In("Frame1"),
      row::HScrollBar("SKEDSCROLL", {1440, 2205, 2940, 255}).In("Frame1").Range(1, 10).On(kChange | kScroll),
      row::Frame("Frame2", {kLeftFrame, 3090, 4560, 630}, "Team Type").In("SSTab1").OnTab(0),
      row::OptionButton("Option1", {240, 270, 1200, 285}, "Pro").In("Frame2"),
      row::OptionButton("Option2", {1680, 270, 1200, 285}, "Draft").In("Frame2"),
      row::OptionButton("Option3", {3120, 270, 1320, 285}, "College").In("Frame2"),
      row::Frame("Frame3", {kLeftFrame, 3810, 4560, 2280}, "Home Park").In("SSTab1").OnTab(0),
      row::ListBox("PARKLIST", {120, 285, 4320, 1875}).In("Frame3"),
      row::Frame("Frame4", {kRightFrame, 420, 4440, 2940}, "Internet Coach").In("SSTab1").OnTab(0),
      FieldLabel("Label5", "Name", 285, "Frame4"),
      row::TextBox("CoachText", {1200, 285, 3120, 315}).In("Frame4").MaxLength(20),
      FieldLabel("Label6", "Address", 660, "Frame4"),
      row::TextBox("AddressText", {1200, 660, 3120, 315}).In("Frame4").MaxLength(30),
      FieldLabel("Label7", "City", 1035, "Frame4"),
      row::TextBox("CityAddressText", {1200, 1035, 3120, 315}).In("Frame4").MaxLength(20),
      FieldLabel("Label8", "State", 1410, "Frame4"),
      row::TextBox("StateText", {1200, 1410, 600, 315}).In("Frame4").MaxLength(2),
      FieldLabel("Label9", "Zip", 1785, "Frame4"),
      row::TextBox("ZipText", {1200, 1785, 900, 315}).In("Frame4").MaxLength(5),
      FieldLabel("Label10", "Phone", 2160, "Frame4"),
      row::TextBox("PhoneText", {1200, 2160, 1800, 315}).In("Frame4").MaxLength(12),
      FieldLabel("Label11", "Email", 2535, "Frame4"),
      row::TextBox("EmailText", {1200, 2535, 3120, 315}).In("Frame4").MaxLength(30),
      row::Frame("Frame5", {kRightFrame, 3450, 4440, 2100}, "Team Colors").In("SSTab1").OnTab(0),
      row::Label("HOMELABEL", {120, 300, 2040, 480}, "Home Colors")
          .In("Frame5")
          .Aligned(Align::Center)
          .Font(10, true),
      row::Shape("Shape1", {120, 900, 420, 420}).In("Frame5").Fill(kBlack),
      row::CommandButton("Command3", {660, 885, 1500, 450}, "Foreground").In("Frame5").On(kClick),
      row::Shape("Shape2", {120, 1470, 420, 420}).In("Frame5").Fill(kWhite),
      row::CommandButton("Command4", {660, 1455, 1500, 450}, "Background").In("Frame5").On(kClick),
      row::Label("ROADLABEL", {2280, 300, 2040, 480}, "Road Colors")
          .In("Frame5")
          .Aligned(Align::Center)
          .Font(10, true),
      row::Shape("Shape3", {2280, 900, 420, 420}).In("Frame5").Fill(kBlack),
      row::CommandButton("Command5", {2820, 885, 1500, 450}, "Foreground").In("Frame5").On(kClick),
      row::Shape("Shape4", {2280, 1470, 420, 420}).In("Frame5").Fill(kWhite),
      row::CommandButton("Command6", {2820, 1455, 1500, 450}, "Background").In("Frame5").On(kClick),
      row::CommonDialog("CommonDialog1"),
      // --- Logo and song
      row::Frame("Frame6", {kLeftFrame, 420, 4560, 5670}, "Team Logo").In("SSTab1").OnTab(1),
      row::FileList("LOGOFILE", {120, 300, 2160, 5220}, kPictures).In("Frame6").On(kClick),
      row::Image("LOGOImage", {2400, 300, 2040, 2040}).In("Frame6").Stretch().On(kClick),
      row::CommandButton("Command2", {2400, 2460, 2040, 450}, "Use Logo").In("Frame6").On(kClick),
      row::Frame("Frame7", {kRightFrame, 420, 4440, 5670}, "Touchdown Music").In("SSTab1").OnTab(1),
      row::FileList("WavFile", {120, 300, 2160, 5220}, "*.WAV")
          .In("Frame7")
          .Tip("Double-click to test wav file.")
          .On(kClick | kDblClick),
      row::CommandButton("Command7", {2400, 300, 1920, 450}, "Use Wav File >").In("Frame7").On(kClick),
      row::Label("Label12", {2400, 900, 1920, 255}, "Current Fiight Song:").In("Frame7"),
      row::Label("FightSongLabel", {2400, 1200, 1920, 480}, "Current Fiight Song:")
          .In("Frame7")
          .Framed()
          .Aligned(Align::Center)
          .Tip("Click to play current fight song.")
          .On(kClick),
      row::CommandButton("SAVECommand", {5520, 6540, 1860, 450}, "&Save").Default().On(kClick),
      row::CommandButton("Command1", {7560, 6540, 1860, 450}, "&Cancel").Cancel().On(kClick),
  };
  // --- End zones and fields
  AddPictureFrame(rows, 2, 0, "Frame8", "Horizontal Field - Left End Zone",
                  Element(row::FileList("EndZoneFile", {}), 1), row::Image("EndZoneImage", 1, {}),
                  row::CommandButton("UseEndZone", 1, {}, "Use Logo"),
                  row::CommandButton("Command8", {}, "Delete"));
  // Index 2 stands for the right end zone in the file list, the preview, the Use button and the
  // record's EndZoneImages alike; the handlers pass it on unchanged, so the four must agree.
  AddPictureFrame(rows, 2, 1, "Frame9", "Horizontal Field - Right End Zone",
                  Element(row::FileList("EndZoneFile", {}), 2), row::Image("EndZoneImage", 2, {}),
                  row::CommandButton("UseEndZone", 2, {}, "Use Logo"),
                  row::CommandButton("Command12", {}, "Delete"));
  // There is one vertical end zone, so its controls carry no index and have handlers of their own.
  AddPictureFrame(rows, 2, 2, "Frame10", "Vertical Field - End Zone",
                  row::FileList("VerticalEndZoneFile", {}), row::Image("VerticalEndZoneImage", {}),
                  row::CommandButton("UseVerticalEndZone", {}, "Use Logo"),
                  row::CommandButton("DeleteVerticalEndzone", {}, "Delete"));
  const char* const field_frames[3] = {"Frame11", "Frame12", "Frame13"};
  const char* const field_captions[3] = {"Horizontal Field - Dry Field", "Horizontal Field - Rain Field",
                                         "Horizontal Field - Snow Field"};
  const char* const field_deletes[3] = {"Command9", "Command10", "Command11"};
  // Control indexes count from 1, as FieldImages in the record does, while columns and name tables
  // count from 0. For i = 2 this gives Frame12 in the middle column, FieldFile(2) and the delete
  // button Command10, which the constructor ties to DeleteField(2).
  for (int i = 1; i <= 3; ++i) {
    AddPictureFrame(rows, 3, i - 1, field_frames[i - 1], field_captions[i - 1],
                    Element(row::FileList("FieldFile", {}), i), row::Image("FieldImage", i, {}),
                    row::CommandButton("UseField", i, {}, "Use Field"),
                    row::CommandButton(field_deletes[i - 1], {}, "Delete"));
  }
  return rows;
}

LeagueState& S() {
  return zentor::State();
}

// Returns a reference into the slot, looked up from TeamSlot at each call, so an assignment
// through it changes the loaded team at once.
TeamRecord& Rec() {
  return S().slots.TeamRec[S().sel.TeamSlot];
}

TeamMiscRecord& Misc() {
  return S().slots.TeamMiscRec[S().sel.TeamSlot];
}

// Asked when the form is filled and again while saving, so FormMode must keep its value for as
// long as the form is open.
bool CreateMode() {
  return S().play.FormMode == "CREATETEAM";
}

// Files shorter than this hold no picture worth showing.
bool HoldsPicture(const fs::path& path) {
  // With an error_code these file functions report a missing file as false or through ec and do
  // not throw. The empty path is ruled out first.
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 50;
}

// A name without a usable file gives an empty Picture, so setting the result clears the image
// instead of leaving an older one there.
Picture StoredPicture(const fs::path& folder, const std::string& name) {
  const fs::path path = ConfinedPath(folder, name);
  return HoldsPicture(path) ? LoadPicture(path) : Picture();
}

// An empty path plays nothing.
void PlaySong(const fs::path& path) {
  if (!path.empty()) PlaySound(path);
}

}  // namespace

MODIFYTEAMMENU::MODIFYTEAMMENU() : Form(row::Window("MODIFYTEAMMENU", kTitle, 9600, 7110), Layout()) {
  // Change and Scroll share one handler, so the caption follows the thumb while it is dragged as
  // well as after it is released.
  PENALTYSCROLL.On(kChange, [this] { PENALTYSCROLL_Change(); });
  PENALTYSCROLL.On(kScroll, [this] { PENALTYSCROLL_Change(); });
  SKEDSCROLL.On(kChange, [this] { SKEDSCROLL_Change(); });
  SKEDSCROLL.On(kScroll, [this] { SKEDSCROLL_Change(); });
  // The numbers 1 to 4 are positions in the table of ColorCommand_Click: home foreground, home
  // background, road foreground, road background.
  Command3.On(kClick, [this] { ColorCommand_Click(1); });
  Command4.On(kClick, [this] { ColorCommand_Click(2); });
  Command5.On(kClick, [this] { ColorCommand_Click(3); });
  Command6.On(kClick, [this] { ColorCommand_Click(4); });
  LOGOFILE.On(kClick, [this] { LOGOFILE_Click(); });
  LOGOImage.On(kClick, [this] { LOGOImage_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
  EndZoneFile.On(kClick, [this](int i) { EndZoneFile_Click(i); });
  UseEndZone.On(kClick, [this](int i) { UseEndZone_Click(i); });
  // The Delete buttons are separate controls and not an array, so each one passes its picture's
  // index itself.
  Command8.On(kClick, [this] { DeleteEndZone(1); });
  Command12.On(kClick, [this] { DeleteEndZone(2); });
  FieldFile.On(kClick, [this](int i) { FieldFile_Click(i); });
  UseField.On(kClick, [this](int i) { UseField_Click(i); });
  Command9.On(kClick, [this] { DeleteField(1); });
  Command10.On(kClick, [this] { DeleteField(2); });
  Command11.On(kClick, [this] { DeleteField(3); });
  VerticalEndZoneFile.On(kClick, [this] { VerticalEndZoneFile_Click(); });
  UseVerticalEndZone.On(kClick, [this] { UseVerticalEndZone_Click(); });
  DeleteVerticalEndzone.On(kClick, [this] { DeleteVerticalEndzone_Click(); });
  WavFile.On(kDblClick, [this] { WavFile_DblClick(); });
  Command7.On(kClick, [this] { Command7_Click(); });
  FightSongLabel.On(kClick, [this] { FightSongLabel_Click(); });
  // The result matters only to Form_QueryUnload; here a refused value simply leaves the form open.
  SAVECommand.On(kClick, [this] { SAVECommand_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
}

void MODIFYTEAMMENU::Form_Activate() {
  TeamRecord& rec = Rec();
  TeamMiscRecord& misc = Misc();
  const std::string logos = TeamLogoFolder().string();
  // All seven picture lists show the same folder, and ShowPictures looks the stored names up in
  // it, so a name alone is enough in the record.
  for (FileList* list : {&LOGOFILE, &EndZoneFile(1), &EndZoneFile(2), &FieldFile(1), &FieldFile(2),
                         &FieldFile(3), &VerticalEndZoneFile}) {
    list->SetPath(logos);
  }
  // The songs are played from the program folder, so they are listed from there.
  WavFile.SetPath(ProgramFolderPath().string());
  FightSongLabel.SetCaption(FightSongCaption(misc.FightSong.str()));

  // A base year of 0 counts as not set.
  if (rec.BaseYear == 0) rec.BaseYear = 2005;
  SetIcon(MainMenuIcon());
  // The record is corrected before the scroll bar is set, so the bar gets a value within its
  // range: a level of 0 or 9 becomes 3.
  if (rec.PenaltyLevel < 1 || rec.PenaltyLevel > 5) rec.PenaltyLevel = 3;
  PENALTYSCROLL.SetValue(rec.PenaltyLevel);
  // Called directly so that the caption is right even if setting the value raises no Change, as
  // when the bar already stands there.
  PENALTYSCROLL_Change();
  if (rec.CollegeLevel < 1 || rec.CollegeLevel > 10) rec.CollegeLevel = 5;
  SKEDSCROLL.SetValue(rec.CollegeLevel);
  SKEDSCROLL_Change();

  const std::vector<std::string> parks = ParkListItems();
  PARKLIST.Clear();
  for (const std::string& line : parks) PARKLIST.AddItem(line);
  // Parks are numbered from 1, while list rows count from 0; saving turns the row back with
  // ListIndex + 1.
  if (rec.HomePark < 1) rec.HomePark = 1;
  PARKLIST.SetListIndex(static_cast<int>(ParkListChoice(rec.HomePark, static_cast<long>(parks.size()))));

  // Types other than D and C are shown as Pro, which saving stores as P.
  const std::string type = rec.TeamType.str();
  (type == "D" ? Option2 : type == "C" ? Option3 : Option1).SetValue(true);
  // Images are emptied first because ShowPictures skips a field or vertical picture whose name
  // fails IsFieldPictureName, and in create mode it is not called at all. Without this the
  // pictures of the team shown before would remain.
  for (Image* image : {&LOGOImage, &EndZoneImage(1), &EndZoneImage(2), &FieldImage(1), &FieldImage(2),
                       &FieldImage(3), &VerticalEndZoneImage}) {
    image->SetPicture(Picture());
  }
  // Forgotten here, or a click on the logo could give this team a file that was previewed for
  // another one.
  previewedLogo_.clear();

  // For a new team the logo name and the colours are reset in the record itself, since no control
  // holds them until Save. The texts are only put into the boxes and reach the record on Save.
  if (CreateMode()) {
    misc.LogoFile = "";
    misc.HomeFore = kBlack;
    misc.HomeBack = kWhite;
    misc.RoadFore = kBlack;
    misc.RoadBack = kWhite;
    CITY.SetText("Anycity");
    NICKNAME.SetText("Team");
    ABBREVIATION.SetText("Xx");
    CoachText.SetText("");
    YEARTEXT.SetText("2000");
    for (TextBox* box : {&AddressText, &CityAddressText, &StateText, &ZipText, &PhoneText, &EmailText}) {
      box->SetText("");
    }
    // Overrides the choice made above from the record that was in the slot, so a new team starts
    // as Pro.
    Option1.SetValue(true);
  } else {
    CITY.SetText(Trim(rec.City.str()));
    NICKNAME.SetText(Trim(rec.Nickname.str()));
    ABBREVIATION.SetText(Trim(rec.Abbreviation.str()));
    CoachText.SetText(Trim(rec.NetCoachName.str()));
    YEARTEXT.SetText(NumText(rec.BaseYear));
    AddressText.SetText(Trim(rec.AddressStreet.str()));
    CityAddressText.SetText(Trim(rec.AddressCity.str()));
    StateText.SetText(Trim(rec.AddressState.str()));
    ZipText.SetText(Trim(rec.AddressZip.str()));
    PhoneText.SetText(Trim(rec.Phone.str()));
    EmailText.SetText(Trim(rec.Email.str()));
    ShowPictures();
  }
  // Runs after the create branch so that the default black and white are what it draws.
  ShowColors();
  SSTab1.SetTab(0);
}

void MODIFYTEAMMENU::ShowPictures() {
  const TeamMiscRecord& misc = Misc();
  const fs::path logos = TeamLogoFolder();
  LOGOImage.SetPicture(StoredPicture(logos, misc.LogoFile.str()));
  // The picture arrays of the record are used from index 1, like the controls.
  for (int i = 1; i <= 2; ++i) EndZoneImage(i).SetPicture(StoredPicture(logos, misc.EndZoneImages[i].str()));
  for (int i = 1; i <= 3; ++i) {
    const std::string name = misc.FieldImages[i].str();
    // A name that fails the test leaves the image empty, as Form_Activate set it.
    if (IsFieldPictureName(name)) FieldImage(i).SetPicture(StoredPicture(logos, name));
  }
  const std::string vertical = misc.VerticalEndZoneImage.str();
  if (IsFieldPictureName(vertical)) VerticalEndZoneImage.SetPicture(StoredPicture(logos, vertical));
  // A logo kept in the league folder stands before the one of the logo folder.
  const std::string logo = Trim(misc.LogoFile.str());
  if (!logo.empty()) {
    // Loaded after the logo folder's picture and used only if it is not empty, so a team without a
    // logo in the league folder keeps the one already shown.
    const Picture own = LoadPicture(ConfinedPath(LeagueFolderPath(), logo));
    if (!own.Empty()) LOGOImage.SetPicture(own);
  }
}

// Each label shows a foreground and background pair as it will look together; the four shapes show
// the same colours singly. It reads only the record, so it must run after each change of colour.
void MODIFYTEAMMENU::ShowColors() {
  const TeamMiscRecord& misc = Misc();
  HOMELABEL.SetForeColor(misc.HomeFore);
  HOMELABEL.SetBackColor(misc.HomeBack);
  ROADLABEL.SetForeColor(misc.RoadFore);
  ROADLABEL.SetBackColor(misc.RoadBack);
  Shape1.SetFillColor(misc.HomeFore);
  Shape2.SetFillColor(misc.HomeBack);
  Shape3.SetFillColor(misc.RoadFore);
  Shape4.SetFillColor(misc.RoadBack);
}

void MODIFYTEAMMENU::PENALTYSCROLL_Change() {
  PENALTYLABEL.SetCaption("Pen:" + NumText(PENALTYSCROLL.Value()));
}

void MODIFYTEAMMENU::SKEDSCROLL_Change() {
  SKEDLABEL.SetCaption("Sked:" + NumText(SKEDSCROLL.Value()));
}

void MODIFYTEAMMENU::ColorCommand_Click(int which) {
  TeamMiscRecord& misc = Misc();
  // Entry 0 is a null filler so that the button numbers 1 to 4 fit directly; which must lie in
  // that range. Command5 passes 3 and so edits RoadFore.
  Long* const colours[5] = {nullptr, &misc.HomeFore, &misc.HomeBack, &misc.RoadFore, &misc.RoadBack};
  // The dialog opens on the present colour, and leaving it without a choice changes nothing.
  CommonDialog1.SetColor(*colours[which]);
  if (!CommonDialog1.ShowColor()) return;
  *colours[which] = CommonDialog1.Color();
  ShowColors();
}

// Changes only the image on screen; the record gets the name when the Use button is pressed. With
// no file highlighted the old image stays.
void MODIFYTEAMMENU::Preview(FileList& list, Image& image) {
  const std::string name = list.FileName();
  if (!name.empty()) image.SetPicture(LoadPicture(ConfinedPath(list.Path(), name)));
}

// N is deduced from the field, so each name is checked against the length of the very field that
// will hold it. Returns true only when the name was stored.
template <std::size_t N>
bool MODIFYTEAMMENU::StoreHighlighted(FileList& list, FixedText<N>& field, const char* nothing_highlighted) {
  // Without a selected team nothing is stored, and no message is shown.
  if (S().sel.TeamNumber < 1) return false;
  const std::string name = list.FileName();
  if (name.empty()) {
    Message(nothing_highlighted, nothing_highlighted);
    return false;
  }
  // Checked before the assignment, so a refused name leaves the field as it was.
  const std::string problem = StoredNameProblem(name, N);
  if (!problem.empty()) {
    Message(problem, kTitle);
    return false;
  }
  field = name;
  return true;
}

void MODIFYTEAMMENU::LOGOFILE_Click() {
  Preview(LOGOFILE, LOGOImage);
  // Remembered for LOGOImage_Click, which stores the logo last previewed.
  previewedLogo_ = LOGOFILE.FileName();
}

void MODIFYTEAMMENU::LOGOImage_Click() {
  // A click on the image is a shortcut for Use Logo but stays silent: with nothing previewed, or
  // with a name that does not fit the field, it does nothing.
  if (previewedLogo_.empty() || !StoredNameProblem(previewedLogo_, Misc().LogoFile.kLength).empty()) return;
  Misc().LogoFile = previewedLogo_;
}

void MODIFYTEAMMENU::Command2_Click() {
  StoreHighlighted(LOGOFILE, Misc().LogoFile, kHighlightImage);
}

void MODIFYTEAMMENU::EndZoneFile_Click(int index) {
  Preview(EndZoneFile(index), EndZoneImage(index));
}

void MODIFYTEAMMENU::UseEndZone_Click(int index) {
  // The list and the record entry are chosen by the same index, so the left list can fill only the
  // left end zone.
  StoreHighlighted(EndZoneFile(index), Misc().EndZoneImages[index], kHighlightImage);
}

void MODIFYTEAMMENU::FieldFile_Click(int index) {
  Preview(FieldFile(index), FieldImage(index));
}

void MODIFYTEAMMENU::UseField_Click(int index) {
  // Works like the end zones, with its own message when no file is highlighted.
  StoreHighlighted(FieldFile(index), Misc().FieldImages[index], kHighlightField);
}

void MODIFYTEAMMENU::VerticalEndZoneFile_Click() {
  Preview(VerticalEndZoneFile, VerticalEndZoneImage);
}

void MODIFYTEAMMENU::UseVerticalEndZone_Click() {
  StoreHighlighted(VerticalEndZoneFile, Misc().VerticalEndZoneImage, kHighlightImage);
}

// Clears the preview and the name in the record; the picture file stays in the logo folder, where
// other teams may use it.
void MODIFYTEAMMENU::DeleteEndZone(int index) {
  EndZoneImage(index).SetPicture(Picture());
  Misc().EndZoneImages[index] = "";
}

// Index 1 is the dry field, 2 the rain field and 3 the snow field, as in Layout.
void MODIFYTEAMMENU::DeleteField(int index) {
  FieldImage(index).SetPicture(Picture());
  Misc().FieldImages[index] = "";
}

void MODIFYTEAMMENU::DeleteVerticalEndzone_Click() {
  VerticalEndZoneImage.SetPicture(Picture());
  Misc().VerticalEndZoneImage = "";
}

// Plays the highlighted file as a trial; the team's song changes only through Command7_Click.
void MODIFYTEAMMENU::WavFile_DblClick() {
  const std::string name = WavFile.FileName();
  if (!name.empty()) PlaySong(ConfinedPath(WavFile.Path(), name));
}

void MODIFYTEAMMENU::Command7_Click() {
  const std::string file = WavFile.FileName();
  if (file.empty()) return;
  // FightSongLabel_Click adds ".wav" to the stored name, so the name kept here must be without its
  // extension. The length check is made on this name and not on the file name.
  const std::string song = SongNameOfFile(file);
  const std::string problem = StoredNameProblem(song, Misc().FightSong.kLength);
  if (!problem.empty()) {
    Message(problem, kTitle);
    return;
  }
  Misc().FightSong = song;
  FightSongLabel.SetCaption(song);
}

void MODIFYTEAMMENU::FightSongLabel_Click() {
  const std::string song = Trim(Misc().FightSong.str());
  // The program folder is also the one WavFile lists, so a song chosen there is found again by its
  // name.
  if (!song.empty()) PlaySong(ConfinedPath(ProgramFolderPath(), song + ".wav"));
}

// Returns false only when the base year is refused, and then no field of the record has been
// touched. Form_QueryUnload relies on this result to keep the window open.
bool MODIFYTEAMMENU::SAVECommand_Click() {
  auto& s = S();
  const std::string year_problem = BaseYearProblem(YEARTEXT.Text());
  if (!year_problem.empty()) {
    Message(year_problem, kTitle);
    // The year stands on the first page, which must be in front before its box can take the focus.
    SSTab1.SetTab(0);
    YEARTEXT.SetFocus();
    return false;
  }
  TeamRecord& rec = Rec();
  rec.ContactInitialised = 1;
  // The scroll bars run from 1 to 5 and from 1 to 10, so the values fit a Byte.
  rec.PenaltyLevel = static_cast<Byte>(PENALTYSCROLL.Value());
  rec.CollegeLevel = static_cast<Byte>(SKEDSCROLL.Value());
  // With no row selected ListIndex is below 0 and the old park stays; row 0 stores park 1.
  if (PARKLIST.ListIndex() >= 0) rec.HomePark = static_cast<Integer>(PARKLIST.ListIndex() + 1);

  rec.City = CITY.Text();
  rec.Nickname = NICKNAME.Text();
  rec.Abbreviation = ABBREVIATION.Text();
  rec.NetCoachName = CoachText.Text();
  rec.AddressStreet = AddressText.Text();
  rec.AddressCity = CityAddressText.Text();
  rec.AddressState = StateText.Text();
  rec.AddressZip = ZipText.Text();
  rec.Phone = PhoneText.Text();
  rec.Email = EmailText.Text();
  rec.TeamType = Option2.Value() ? "D" : Option3.Value() ? "C" : "P";

  // The result is dereferenced without a test because BaseYearProblem has already accepted the
  // same text; the check above must stay ahead of this line.
  const long year = *TypedWholeNumber(YEARTEXT.Text());
  // The question about players comes up only for a real change: with 2005 stored, typing 2005 asks
  // nothing, while 1998 is stored and then asked about.
  if (year != rec.BaseYear) {
    rec.BaseYear = static_cast<Integer>(year);
    // A new team has no players whose season could follow.
    const char* question = "You are changing the year for this team. Change all players also?";
    // CreateMode is tested first, so a new team gets no question. Answering No keeps the new base
    // year and leaves the players' seasons alone.
    if (!CreateMode() && AskYesNo(question, question)) SetRealLifeSeasonYear(s.sel.TeamSlot, year);
  }

  if (Trim(CITY.Text()).empty()) CITY.SetText("Noname");
  // Team numbers outside 1 to 192 are ignored, which keeps the write within the entries meant for
  // teams.
  auto name_team = [&](long team) {
    if (team >= 1 && team <= 192) s.tables.TeamNames[team] = CITY.Text();
  };
  name_team(s.sel.TeamNumber);
  if (s.game.GameInProgress == "Y") name_team(s.sel.SlotTeam[s.sel.TeamSlot]);
  SaveTeamList();

  if (CreateMode()) {
    SaveTeamList();
    // Set before SaveTeam, so that the new team is not saved with the player count of the team
    // that was in the slot.
    s.slots.RosterSize[s.sel.TeamSlot] = 0;
    SaveTeam();
  }
  Hide();
  return true;
}

// Copies nothing from the controls; Form_Activate fills them again at the next showing.
void MODIFYTEAMMENU::Command1_Click() {
  Hide();
}

// A form that Save or Cancel has already hidden, or one unloaded for another reason, passes
// without a save. If the base year is refused, SAVECommand_Click returns false and cancel becomes
// true.
void MODIFYTEAMMENU::Form_QueryUnload(bool& cancel, int unloadMode) {
  // Closing the window saves, as Save does; a refused value keeps it open.
  if (unloadMode == kUnloadFromCloseBox && Visible()) cancel = !SAVECommand_Click();
}

}  // namespace zentor
