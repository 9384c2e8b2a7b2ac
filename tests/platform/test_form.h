// A window with one control of each kind, laid out from a table as the screens are, and a
// small modal dialog. The tests drive both as a screen's logic and a user would.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/file_lists.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/picture_box.h"
#include "platform/tab_control.h"
#include "platform/ui_test.h"

namespace zentor::platform::test {

// The name in each row is the key by which TestForm finds its control, so renaming a row means
// changing the matching lookup too. On lists the events a control is to report.
inline std::vector<ControlDef> TestLayout() {
  // A container stands before the rows placed In it, and those rows count their position from its
  // corner: CoverageOption 1 at 120, 300 in Frame2 at 2700, 120 belongs near 2820, 420 on the
  // form. Rows with a number after the name form a control array. OnTab ties a label to one page
  // of LineupTab; SharedLabel has none, so it is tied to no single page.
  return {
      row::Resizer("ReSize1"),
      row::Menu("FileMenu", "&File"),
      row::Menu("OpenItem", "&Open").In("FileMenu").On(kClick).Shortcut("Ctrl+O"),
      row::Menu("Separator1", "-").In("FileMenu"),
      row::Menu("MoreMenu", "&More").In("FileMenu"),
      row::Menu("DeepItem", "&Deep").In("MoreMenu").On(kClick),
      row::Menu("PaceItem", "&Pace").In("FileMenu").Checked().On(kClick),
      row::Label("TitleLabel", {120, 120, 2400, 300}, "Title").On(kClick | kMouseDown).Tip("Click here."),
      row::TextBox("NameText", {120, 540, 2400, 330}).MaxLength(8).On(kChange | kKeyPress),
      row::ListBox("TeamList", {120, 960, 2400, 1440}).On(kClick | kDblClick),
      row::ListBox("BlitzList", {2700, 2760, 2100, 200}).Style(1).Hidden().On(kItemCheck),
      row::ComboBox("YearCombo", {120, 2520, 2400, 330}).Style(2).Items({"1970", "1985", "2006"}).On(kClick),
      row::Frame("Frame2", {2700, 120, 2100, 1140}, "Coverage"),
      row::OptionButton("CoverageOption", 1, {120, 300, 1800, 300}, "01 Zone")
          .In("Frame2")
          .Value(1)
          .On(kClick),
      row::OptionButton("CoverageOption", 2, {120, 690, 1800, 300}, "02 Man").In("Frame2").On(kClick),
      row::CheckBox("ShotgunCheck", {2700, 1380, 2100, 300}, "04 Shotgun").On(kClick),
      row::Image("LogoImage", {2700, 1800, 900, 900}).Stretch(),
      row::PictureBox("FieldPicture", {5040, 120, 3840, 2400}).Back(kGreen).On(kClick | kMouseDown),
      row::Shape("Fball", {1800, 1050, 480, 300}, ShapeKind::Oval).In("FieldPicture").Fill(Rgb(160, 82, 45)),
      row::Label("OlabText", 1, {240, 240, 600, 240}, "OO").In("FieldPicture").On(kMouseDown),
      row::Label("OlabText", 2, {240, 600, 600, 240}, "OO").In("FieldPicture").On(kMouseDown),
      row::Line("FirstDownLine", 5040, 2700, 8880, 2700).BorderLine(kRed, 2),
      row::Shape("MessageShape", {120, 3000, 2400, 900}).Fill(kRed).BorderLine(kBlue, 2),
      row::HScrollBar("SpeedScroll", {2700, 3000, 2100, 255}).Range(0, 100, 1, 10).On(kChange | kScroll),
      row::Timer("Timer1", 1000).On(kTimer),
      row::Grid("StatsGrid", {5040, 2880, 3840, 1800}).Cells(6, 4, 1, 1).On(kClick | kDblClick | kMouseDown),
      row::TabControl("LineupTab", 1, {2700, 3420, 2100, 1500}, {"Abrev", "Line"}).On(kClick),
      row::Label("PageLabel", 0, {120, 480, 1800, 300}, "Page 0").In("LineupTab", 1).OnTab(0),
      row::Label("PageLabel", 1, {120, 480, 1800, 300}, "Page 1").In("LineupTab", 1).OnTab(1),
      row::Label("SharedLabel", {120, 960, 1800, 300}, "Shared").In("LineupTab", 1),
      row::DriveList("Drive1", {120, 4080, 2400, 330}).On(kChange),
      row::DirList("Dir1", {120, 4500, 1140, 1380}).On(kClick | kChange),
      row::FileList("File1", {1380, 4500, 1140, 1380}, "*.VUV*").On(kClick | kDblClick),
      row::Label("Label1", 0, {5040, 4800, 600, 240}, "30"),
      row::Label("Label1", 1, {5700, 4800, 600, 240}, "10"),
      row::CommandButton("OkCommand", {6600, 5340, 1080, 420}, "&Ok").Default().On(kClick),
      row::CommandButton("CancelCommand", {7800, 5340, 1080, 420}, "&Cancel").Cancel().On(kClick),
      row::CommonDialog("CommonDialog1"),
  };
}

// Stands in for a real screen: the controls are public members for the tests to drive, and the
// form's own events are written to log in the order they come.
class TestForm : public Form {
 public:
  // The base class is built before the members, so the controls from the layout already exist when
  // the references below look them up.
  TestForm() : Form(row::Window("TESTFORM", "Test Form", 9000, 6000).Sizable(), TestLayout()) {}

  // Each reference is bound once, while the form is built, and stays bound for its life. The name
  // must be that of a row and the type must fit the row's kind. Some rows, such as MoreMenu and
  // Separator1, have no member here.
  MenuItem& OpenItem{Ctl<MenuItem>("OpenItem")};
  MenuItem& DeepItem{Ctl<MenuItem>("DeepItem")};
  MenuItem& PaceItem{Ctl<MenuItem>("PaceItem")};
  MenuItem& FileMenu{Ctl<MenuItem>("FileMenu")};
  platform::Label& TitleLabel{Ctl<platform::Label>("TitleLabel")};
  platform::TextBox& NameText{Ctl<platform::TextBox>("NameText")};
  platform::ListBox& TeamList{Ctl<platform::ListBox>("TeamList")};
  platform::ListBox& BlitzList{Ctl<platform::ListBox>("BlitzList")};
  platform::ComboBox& YearCombo{Ctl<platform::ComboBox>("YearCombo")};
  platform::Frame& Frame2{Ctl<platform::Frame>("Frame2")};
  // Numbered rows are fetched with Arr instead of Ctl. The numbers are those of the rows, so this
  // array holds 1 and 2 and has no 0.
  ControlArray<platform::OptionButton>& CoverageOption{Arr<platform::OptionButton>("CoverageOption")};
  platform::CheckBox& ShotgunCheck{Ctl<platform::CheckBox>("ShotgunCheck")};
  platform::Image& LogoImage{Ctl<platform::Image>("LogoImage")};
  platform::PictureBox& FieldPicture{Ctl<platform::PictureBox>("FieldPicture")};
  platform::Shape& Fball{Ctl<platform::Shape>("Fball")};
  ControlArray<platform::Label>& OlabText{Arr<platform::Label>("OlabText")};
  platform::Line& FirstDownLine{Ctl<platform::Line>("FirstDownLine")};
  platform::Shape& MessageShape{Ctl<platform::Shape>("MessageShape")};
  // The row is made with HScrollBar, but the control's type is plain ScrollBar.
  platform::ScrollBar& SpeedScroll{Ctl<platform::ScrollBar>("SpeedScroll")};
  platform::Timer& Timer1{Ctl<platform::Timer>("Timer1")};
  platform::Grid& StatsGrid{Ctl<platform::Grid>("StatsGrid")};
  // An array with the single element 1; because its row carries a number it still needs Arr.
  ControlArray<platform::TabControl>& LineupTab{Arr<platform::TabControl>("LineupTab")};
  // Here the numbers start at 0 and equal the tab page each label sits on.
  ControlArray<platform::Label>& PageLabel{Arr<platform::Label>("PageLabel")};
  platform::Label& SharedLabel{Ctl<platform::Label>("SharedLabel")};
  platform::DriveList& Drive1{Ctl<platform::DriveList>("Drive1")};
  platform::DirList& Dir1{Ctl<platform::DirList>("Dir1")};
  platform::FileList& File1{Ctl<platform::FileList>("File1")};
  ControlArray<platform::Label>& Label1{Arr<platform::Label>("Label1")};
  platform::CommandButton& OkCommand{Ctl<platform::CommandButton>("OkCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};
  platform::CommonDialog& CommonDialog1{Ctl<platform::CommonDialog>("CommonDialog1")};

  // What happened, in order, for the tests to read.
  std::vector<std::string> log;
  // Set to true to make the form refuse to close; read afresh at each Form_QueryUnload.
  bool cancelClose = false;

 protected:
  // A virtual call made from the base constructor would not reach these overrides, so log is
  // always built before one of them writes to it.
  void Form_Load() override { log.push_back("Load"); }
  void Form_Activate() override { log.push_back("Activate"); }
  // Logged before the answer is given, so a refused close leaves its entry too. cancel is written
  // either way, and the second argument is not used.
  void Form_QueryUnload(bool& cancel, int) override {
    log.push_back("QueryUnload");
    cancel = cancelClose;
  }
  void Form_Resize() override { log.push_back("Resize"); }
  // Button 1 pressed at 300, 450 is logged as "MouseDown 1 at 300,450". The unnamed second
  // argument is left out of the entry.
  void Form_MouseDown(int button, int, int x, int y) override {
    log.push_back("MouseDown " + std::to_string(button) + " at " + std::to_string(x) + "," +
                  std::to_string(y));
  }
  void Form_Click() override { log.push_back("Click"); }
};

// A question in a window of its own: Ok or Cancel hides it and leaves the answer.
class AskForm : public Form {
 public:
  // The handlers are attached in the constructor body, when the button references below are
  // already bound. They capture this, so they are good only as long as the form lives.
  AskForm()
      : Form(row::Window("ASKFORM", "Question", 3600, 1500),
             {
                 row::Label("Label1", {120, 120, 3360, 600}, "Label1"),
                 row::CommandButton("OkCommand", {1200, 900, 1080, 420}, "&Ok").Default().On(kClick),
                 row::CommandButton("CancelCommand", {2400, 900, 1080, 420}, "&Cancel").Cancel().On(kClick),
             }) {
    OkCommand.On(kClick, [this] {
      // The answer is stored before Hide, so code waiting for the window to go finds it in place.
      answer = "OK";
      Hide();
    });
    CancelCommand.On(kClick, [this] {
      answer = "CANCEL";
      Hide();
    });
  }

  // A single label here, though TestForm has an array of the same name; each form looks names up
  // among its own controls.
  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::CommandButton& OkCommand{Ctl<platform::CommandButton>("OkCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};
  // Empty until a button is pressed. Hiding does not clear it, so a form shown again keeps the
  // last answer until the next press.
  std::string answer;
  // Counts each run of Form_Activate, including one that answers by itself.
  int activations = 0;
  // Set to answer at once on activation, as a dialog with two computer sides does.
  bool answerItself = false;

 protected:
  // Pressing the button instead of setting answer directly takes the same path as a user's click,
  // so the form is hidden from within its own activation.
  void Form_Activate() override {
    ++activations;
    if (answerItself) OkCommand.Press();
  }
};

// Tests that work on a shown test form.
class OnTestForm : public UiTest {
 protected:
  // The base set-up comes first, before any window is made. Each test gets a new form, with
  // cancelClose false, but events raised by Show are already in log when the test body starts.
  void SetUp() override {
    UiTest::SetUp();
    form = std::make_unique<TestForm>();
    form->Show();
  }
  // The reverse of SetUp: the form is destroyed while what UiTest set up is still there.
  void TearDown() override {
    form.reset();
    UiTest::TearDown();
  }
  std::unique_ptr<TestForm> form;
};

}  // namespace zentor::platform::test
