// The game screen's control list: regions, scoreboard, field, play-by-play panel, team panels,
// the play-calling box with its six frames, and the menus. Geometry in twips for a client area
// of 14,715 x 10,710; the resizer keeps the proportions.
#include <string>
#include <string_view>
#include <vector>

#include "coach/play_call.h"
#include "game/forms/game_form.h"
#include "platform/colors.h"

namespace zentor {
namespace {

using platform::Align;
using platform::ControlDef;
using platform::kBlack;
using platform::kBlue;
using platform::kClick;
using platform::kGreen;
using platform::kItemCheck;
using platform::kKeyPress;
using platform::kMouseDown;
using platform::kRed;
using platform::kTimer;
using platform::kWhite;
using platform::Rgb;
using platform::ShapeKind;
using platform::Twips;
using platform::row::CheckBox;
using platform::row::ComboBox;
using platform::row::CommandButton;
using platform::row::Frame;
using platform::row::Grid;
using platform::row::Image;
using platform::row::Label;
using platform::row::Line;
using platform::row::ListBox;
using platform::row::Menu;
using platform::row::OptionButton;
using platform::row::PictureBox;
using platform::row::Shape;
using platform::row::TabControl;
using platform::row::Timer;

constexpr Long kFieldGreen = Rgb(0, 128, 0);
constexpr Long kBoardBlack = kBlack;
constexpr Long kBoardYellow = Rgb(255, 255, 0);
constexpr Long kBoxGrey = Rgb(192, 192, 192);
constexpr Long kBallBrown = Rgb(139, 69, 19);
constexpr Long kGoalPostYellow = Rgb(255, 215, 0);
constexpr Long kFirstDownYellow = Rgb(255, 255, 0);
constexpr Long kPanelBack = Rgb(224, 224, 224);
constexpr const char* kFiguresFace = "Courier New";

// Design height of the field region and of one of its thirteen yard rows.
constexpr int kFieldHeight = 4650;
// From its left edge at 45 the field runs to 45 + 14670 = 14715, the full width of the client
// area.
constexpr int kFieldWidth = 14670;

// Takes the row by value so that the result of a builder chain can be moved into the list. The
// order of calls matters: each container is added before the controls placed in it, and a later
// row lies over an earlier one where they overlap.
void Add(std::vector<ControlDef>& rows, ControlDef row) {
  rows.push_back(std::move(row));
}

// The strip is 780 high while the field starts at 765, so the field, added later, covers its last
// 15 twips. Index 1 of the paired labels belongs to the visitor at the left, index 2 to the home
// team at the right.
void Scoreboard(std::vector<ControlDef>& r) {
  Add(r, PictureBox("Picture1", {45, 0, 14640, 780}).Back(kBoardBlack).NoBorder());
  // The scoreboard's lines stay on one line each.
  const auto board = [](ControlDef d) {
    d.wordWrap = false;
    return d.In("Picture1").Transparent();
  };
  // The green border encloses quarter, clock, play clock and drive text, between 6000 and 9000. A
  // label moved beyond those bounds would cross the border.
  Add(r, board(Shape("MessageShape", {6000, 15, 3000, 750})).BorderLine(kGreen, 2));
  Add(r, board(Shape("ScoreboardFB", {100, 150, 240, 150}, ShapeKind::Oval))
             .Fill(kBallBrown)
             .BorderLine(kWhite));
  Add(r, board(Label("VISITORLABEL", {360, 30, 3600, 420}, "Visitor"))
             .Colors(kBoardYellow)
             .Font(14, true)
             .Tip("Click here to change lineups.")
             .On(kClick));
  Add(r,
      board(Label("ScoreBoardStatLabel", 1, {360, 480, 2700, 255}, "Run Pass Tot")).Colors(kWhite).Font(8));
  Add(r, board(Label("TimeoutLabel", 1, {3450, 480, 750, 255}, "TO")).Colors(kWhite).Font(8).On(kClick));
  Add(r, board(Label("DownLabel", {4200, 120, 1950, 420}, "4th and 99"))
             .Colors(kWhite)
             .Font(12, true)
             .Aligned(Align::Right));
  Add(r, board(Label("QUARTERLABEL", {6150, 120, 420, 420}, "1"))
             .Colors(kBoardYellow)
             .Font(12, true)
             .Aligned(Align::Center));
  Add(r, board(Label("ClockLabel", {6600, 45, 1500, 480}, "15:00"))
             .Colors(kBoardYellow)
             .Font(18, true)
             .Aligned(Align::Center));
  Add(r, board(Label("DriveLabel", {6000, 510, 3000, 255}, "Drive"))
             .Colors(kWhite)
             .Font(8)
             .Aligned(Align::Center));
  Add(r, board(Label("PlayClockLabel", {8130, 120, 840, 420}, "Label8")).Colors(kRed).Font(12, true));
  Add(r, board(Label("OnLabel", {9000, 120, 2280, 420}, "Ball On:")).Colors(kWhite).Font(12, true));
  Add(r, board(Label("TimeoutLabel", 2, {10500, 480, 750, 255}, "To"))
             .Colors(kWhite)
             .Font(8)
             .Aligned(Align::Right)
             .On(kClick));
  Add(r, board(Label("ScoreBoardStatLabel", 2, {11640, 480, 2700, 255}, "Run Pass Tot"))
             .Colors(kWhite)
             .Font(8)
             .Aligned(Align::Right));
  Add(r, board(Label("HOMELABEL", {11520, 30, 3060, 420}, "Home"))
             .Colors(kBoardYellow)
             .Font(14, true)
             .Tip("Click here to change lineups.")
             .On(kClick));
}

// Positions are relative to FieldPicture, not to the form. The rows serve two views of the field:
// end zones at the left and right, and one end zone across the top.
void Field(std::vector<ControlDef>& r) {
  Add(r, PictureBox("FieldPicture", {45, 765, kFieldWidth, kFieldHeight}).Back(kFieldGreen).NoBorder());
  const auto field = [](ControlDef d) { return d.In("FieldPicture"); };
  // The cover picture lies under everything else of the field.
  Add(r, field(Image("Image1", {0, 0, 14640, 4605})).Stretch());
  // Shape and image share one rectangle, with the image on top. The blue fill therefore shows
  // wherever the image draws nothing.
  Add(r, field(Shape("VerticalEndZoneShape", {0, 0, kFieldWidth, 900})).Fill(kBlue).BorderLine(kWhite));
  Add(r, field(Image("VerticalEndZoneImage", {0, 0, kFieldWidth, 900})).Stretch());
  // The inner edges of the two end zones are at 1500 and 13140. The goal posts below are 90 wide
  // and straddle them, the left one from 1440 to 1530 and the right one from 13110 to 13200.
  Add(r, field(Image("EndZoneImage", 1, {0, 0, 1500, 4605})).Stretch());
  Add(r, field(Image("EndZoneImage", 2, {13140, 0, 1500, 4605})).Stretch());
  Add(r,
      field(Shape("GoalPostLeft", {1440, 1800, 90, 1000})).Fill(kGoalPostYellow).BorderLine(kGoalPostYellow));
  Add(r, field(Shape("GoalPostRight", {13110, 1800, 90, 1000}))
             .Fill(kGoalPostYellow)
             .BorderLine(kGoalPostYellow));
  Add(r, field(Line("FirstDownLine", 7320, 0, 7320, 4605)).BorderLine(kFirstDownYellow, 2));
  for (int k = 1; k <= 3; ++k) {
    // The lines fall at 1160, 2320 and 3480. Their markers are 300 high and start 150 above, so
    // each number is centred on its line.
    const int y = 1160 * k;
    Add(r, field(Line("OldYardline", k, 0, y, 14640, y)).BorderLine(kWhite, 2));
    Add(r, field(Label("LeftYardmarker", k, {420, y - 150, 900, 300}, "Label9"))
               .Transparent()
               .Colors(kWhite)
               .Font(10, true));
    Add(r, field(Label("RightYardmarker", k, {12480, y - 150, 900, 300}, "Label9"))
               .Transparent()
               .Colors(kWhite)
               .Font(10, true)
               .Aligned(Align::Right));
  }
  // Hash marks of the thirteen yard rows; creation spaces them over the field's height.
  for (int k = 0; k <= 12; ++k) {
    // The multiplication comes before the division so that rounding does not build up over the
    // rows. Row 0 is at 357 - 130 = 227 and row 12 at 227 + 55800 / 13 = 4519; twelve steps of a
    // rounded 357 would end 8 twips higher.
    const int y = kFieldHeight / 13 - 130 + k * kFieldHeight / 13;
    Add(r, field(Line("LeftHash", k, 60, y, 360, y)).BorderLine(kWhite));
    Add(r, field(Line("RightHash", k, 13440, y, 13740, y)).BorderLine(kWhite));
  }
  Add(r, field(Shape("Fball", {7200, 2250, 300, 180}, ShapeKind::Oval)).Fill(kBallBrown).BorderLine(kBlack));
  Add(r, field(Shape("OldFB", {7200, 2700, 180, 300}, ShapeKind::Oval)).Fill(kBallBrown).BorderLine(kBlack));
  Add(r, field(Label("DownMarker", {7230, 60, 240, 270}, "4"))
             .Colors(kBlack, Rgb(255, 140, 0))
             .Font(10, true)
             .Aligned(Align::Center));
  // Players: the defence above the line of scrimmage, the offence below it.
  for (int i = 1; i <= 11; ++i) {
    // Eleven boxes of 1100 at a pitch of 1180 leave gaps of 80. The last starts at 12200 and ends
    // at 13300, short of the inset field at 13905.
    const int x = 400 + (i - 1) * 1180;
    Add(r, field(Shape("Olab", i, {x, 3000, 1100, 300})).Fill(kWhite).BorderLine(kBlack, 2));
    // The text is set 17 twips in from each side of its box (1066 + 34 = 1100), which keeps the
    // box's thick border visible. The label takes the mouse, as the shape has no events; box, text
    // and video of one player share the index i.
    Add(r, field(Label("OlabText", i, {x + 17, 3017, 1066, 266}, "OO")).Font(7).On(kMouseDown));
    Add(r, field(PictureBox("OlabVideo", i, {x, 3400, 300, 300})).NoBorder().On(kClick));
    Add(r, field(Shape("Dlab", i, {x, 1500, 1100, 300})).Fill(kWhite).BorderLine(kBlack, 2));
    Add(r, field(Label("DlabText", i, {x + 17, 1517, 1066, 266}, "DD")).Font(7).On(kMouseDown));
    // The defence's videos stand above their boxes, the offence's below theirs, which leaves the
    // space between the two lines of players free.
    Add(r, field(PictureBox("DlabVideo", i, {x, 1100, 300, 300})).NoBorder().On(kClick));
  }
  Add(r, field(Label("Ostat", 1, {400, 3320, 1100, 200}, "Ostat")).Transparent().Colors(kWhite).Font(8));
  Add(r, field(Label("Dstat", 1, {400, 1280, 1100, 200}, "Dstat")).Transparent().Colors(kWhite).Font(8));

  // The inset field: the whole field of 120 yards, end zones included, upright.
  Add(r, field(PictureBox("InsetFieldPicture", {13905, 540, 735, 3420})).Back(kFieldGreen).Framed());
  const auto inset = [](ControlDef d) { return d.In("InsetFieldPicture"); };
  Add(r, inset(Shape("FieldInsetShape", {0, 0, 735, 3420})).BorderLine(kWhite));
  // Yards -10 to 110 are spread over the 3420 twips of the inset, 28.5 to the yard, so the goal
  // line is at 285, midfield at 1710 and the far goal line at 3135. Multiplying first keeps the
  // half twip that 3420 / 120 would drop in whole numbers.
  const auto yard_y = [](int yard) { return (yard + 10) * 3420 / 120; };
  // Names and yards are paired by position. The names skip Line5, so they are listed and cannot be
  // built from k: Line6 is the line at yard 40.
  const int line_yards[11] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  const char* line_names[11] = {"Line1", "Line2", "Line3",  "Line4",  "Line6", "Line7",
                                "Line8", "Line9", "Line10", "Line11", "Line12"};
  for (int k = 0; k < 11; ++k) {
    const int y = yard_y(line_yards[k]);
    Add(r, inset(Line(line_names[k], 0, y, 735, y)).BorderLine(kWhite));
  }
  // Yard numbers by index, and the yard each stands at.
  const char* numbers[11] = {"30", "10", "20", "40", "50", "40", "30", "20", "10", "G", "G"};
  // The control indexes do not follow the order of the field, so this array and the texts above
  // must change together. Beyond midfield the text counts down: index 5 reads "40" and stands at
  // yard 60, and the two goal lines are indexes 9 and 10.
  const int number_yards[11] = {30, 10, 20, 40, 50, 60, 70, 80, 90, 0, 100};
  for (int k = 0; k <= 10; ++k) {
    // A number is 200 high and starts 110 above its line, which puts it nearly centred: midfield's
    // runs from 1600 to 1800 around 1710.
    Add(r, inset(Label("Label1", k, {90, yard_y(number_yards[k]) - 110, 300, 200}, numbers[k]))
               .Transparent()
               .Colors(kWhite)
               .Font(6));
  }
  Add(r, inset(Shape("InsetFb", {420, 1650, 150, 90}, ShapeKind::Oval)).Fill(kBallBrown).BorderLine(kWhite));
}

// An outer picture, hidden at first, holds an inner one of the same size with the text and
// buttons. Showing or hiding MainPbpPicture therefore moves the whole panel in and out of view;
// the R key does so from the play list.
void PlayByPlayPanel(std::vector<ControlDef>& r) {
  // At this place the panel reaches from 990 down to 6045, across the field and the top of the
  // play-calling box at 5490. It has to be added after both to lie over them.
  Add(r, PictureBox("MainPbpPicture", {4230, 990, 8610, 5055}).Back(kPanelBack).Hidden());
  Add(r, Timer("InternetDummyTimer", 2000).In("MainPbpPicture").On(kTimer));
  Add(r, PictureBox("PbpPicture", {0, 0, 8610, 5055}).In("MainPbpPicture").Back(kPanelBack).NoBorder());
  const auto pbp = [](ControlDef d) { return d.In("PbpPicture"); };
  Add(r, pbp(Shape("PbpTextShape", {60, 400, 8490, 4590})).BorderLine(kBlack).Back(kWhite));
  Add(r, pbp(Label("PBPheaderLabel", {100, 60, 5000, 300}, "Play-By-Play")).Transparent().Font(10, true));
  for (int i = 1; i <= 27; ++i) {
    Add(r, pbp(Label("PBPlabel", i, {160, 425 + (i - 1) * 160, 8300, 160}, "PlayLabel")).Font(7));
  }
  // The flag sits at the right end of the first text line, at the same height of 425. Being added
  // after the lines it covers that end when shown, so it starts hidden.
  Add(r, pbp(Label("FlagLabel", {7900, 425, 500, 160}, "flag"))
             .Colors(kBlack, kBoardYellow)
             .Font(7, true)
             .Aligned(Align::Center)
             .Hidden());
  Add(r, pbp(CommandButton("PreviousCommand", {5250, 30, 1050, 330}, "< Previous"))
             .Tip("View previous play.")
             .On(kClick));
  Add(r,
      pbp(CommandButton("NextCommand", {6350, 30, 1000, 330}, "Next >")).Tip("View next play.").On(kClick));
  Add(r, pbp(CommandButton("HidePbpCommand", {7400, 30, 1100, 330}, "Continue")).On(kClick));
}

// Builds one team's tabbed panel and is called with k = 1 and 2. The two panels share their
// control arrays, so each index is worked out from k, and a new control must keep the results for
// both panels apart.
void TeamPanel(std::vector<ControlDef>& r, int k, int left, int width) {
  Add(r, TabControl("LineupTab", k, {left, 5445, width, 5235}, {"Abrev", "Line", "Box", "%", "Pbp"})
             .Font(7)
             .On(kClick));
  // The container alone is not enough on a tab control: the page number says which tab shows the
  // control. Pages count from 0 in the order of the captions, so "Box" is page 2.
  const auto tab = [k](ControlDef d, int page) { return d.In("LineupTab", k).OnTab(page); };
  // Contents are 2820 wide in both panels, which leaves 60 on each side of the first panel's 2940.
  // The second panel is wider, but its contents keep this width.
  const int inner = 2820;
  // Tab 0: the team's statistics of this game and its ratings.
  Add(r, tab(Shape("TeamShape", k + 2, {60, 360, inner, 360}), 0).Fill(kWhite).BorderLine(kBlack));
  Add(r, tab(Image("SmallLogoImage", k + 2, {100, 375, 420, 330}), 0).Stretch());
  Add(r,
      tab(Label("LineupTeamLabel", k + 2, {600, 405, inner - 600, 270}, "LineupTeamLabel"), 0).Font(9, true));
  Add(r, tab(PictureBox("RatingPicture", k + 2, {60, 780, inner, 660}), 0).Font(8));
  // The statistics are set in columns of characters, so they take a fixed-pitch face.
  Add(r, tab(PictureBox("TeamStatPicture", k, {60, 1500, inner, 3660}), 0)
             .Back(kWhite)
             .Font(9, false, kFiguresFace));
  // Tab 1: the lineup on the field.
  Add(r, tab(Shape("TeamShape", k, {60, 360, inner, 360}), 1).Fill(kWhite).BorderLine(kBlack));
  Add(r, tab(Image("SmallLogoImage", k, {100, 375, 420, 330}), 1).Stretch());
  Add(r, tab(Label("LineupTeamLabel", k, {600, 405, inner - 600, 270}, "LineupTeamLabel"), 1).Font(9, true));
  Add(r, tab(Grid("LineupGrid", k, {60, 780, inner, 3660}), 1).Cells(11, 3, 0, 0).Font(8).On(kClick));
  // Pages 0 and 1 stack the same parts in a different order, and both end at 5160, inside the
  // panel's height of 5235. Making one part taller means shortening its neighbour.
  Add(r, tab(PictureBox("RatingPicture", k, {60, 4500, inner, 660}), 1).Font(8));
  // Tab 2: the box score of both teams and the weather.
  Add(r, tab(PictureBox("GameStatsPicture", k, {60, 360, inner, 3000}), 2)
             .Back(kWhite)
             .Font(9, false, kFiguresFace));
  Add(r, tab(Label("WeatherLabel", k, {60, 3480, inner, 540}, "Weather"), 2).Font(8));
  // Tab 3: the last play's call and its figures.
  Add(r, tab(PictureBox("AnalysisPicture", k, {60, 360, inner, 4800}), 3).Back(kWhite).Font(8));
  const int apb = k;  // the analysis picture of this panel
  // This and the other controls of the analysis go into AnalysisPicture, not onto the tab. They
  // follow the picture when the page changes and need no page number of their own.
  Add(r,
      Label("OffenseLabel", k, {60, 40, 2700, 250}, "OffenseLabel").In("AnalysisPicture", apb).Font(8, true));
  Add(r, Label("DefenseLabel", k, {60, 1300, 2700, 250}, "DefenseLabel")
             .In("AnalysisPicture", apb)
             .Font(8, true));
  Add(r, Grid("Grid", k, {60, 2550, 2700, 1800}).In("AnalysisPicture", apb).Cells(8, 2, 0, 0).Font(7));
  // Panel 1 gets 2 and panel 2 gets 3. With 0 and 1 of the play-by-play page the four buttons of
  // each array stay distinct, so a click handler can tell page and team from the index.
  const int review = k + 1;  // page buttons 2 and 3 of the analysis pictures
  Add(r, CommandButton("PbpPrevCommand", review, {60, 4420, 500, 300}, "<")
             .In("AnalysisPicture", apb)
             .On(kClick));
  Add(r, CommandButton("PbpNextCommand", review, {620, 4420, 500, 300}, ">")
             .In("AnalysisPicture", apb)
             .On(kClick));
  // Tab 4: the play-by-play.
  Add(r, tab(PictureBox("LineupPbpPicture", k, {60, 360, inner, 4800}), 4).Back(kWhite).Font(7).On(kClick));
  // The indexes start at 0 here: panel 1 has 0 and panel 2 has 1. The positions match those of the
  // analysis page, so the buttons do not jump when the tab changes.
  const int page = k - 1;  // page buttons 0 and 1 of the play-by-play pictures
  Add(r,
      CommandButton("PbpPrevCommand", page, {60, 4420, 500, 300}, "<").In("LineupPbpPicture", k).On(kClick));
  Add(r,
      CommandButton("PbpNextCommand", page, {620, 4420, 500, 300}, ">").In("LineupPbpPicture", k).On(kClick));
}

// --- the play-calling box ---

// The captions of the play buttons: the play each calls, as the play list names it.
std::string OffCaption(int button) {
  // The button number is first turned into a play number and then into that play's caption. A
  // button thus takes its text from the play table and cannot drift from it.
  return std::string(OffensePlayCaption(PlayNumberOfListPosition(button)));
}
// The special plays have a numbering of their own, so their buttons go through a different mapping
// to the same captions.
std::string SpecialOffenseCaption(int button) {
  return std::string(OffensePlayCaption(PlayNumberOfSpecialButton(button)));
}
// Takes the naming function as a parameter so that offence and defence share the loop. Platoon 1
// becomes row 0, and TypedPlatoon relies on this when it selects row platoon - 1.
std::vector<std::string> PlatoonItems(std::string_view (*name)(Long)) {
  std::vector<std::string> items;
  for (Long platoon = 1; platoon <= 7; ++platoon) items.emplace_back(name(platoon));
  return items;
}

// Columns of the offence's play buttons and the rows each starts at the top of.
constexpr int kOffColumnFirst[6] = {0, 1, 7, 13, 19, 26};
// Entry 0 is unused, so columns count from 1. The ranges must join without gap or overlap, as the
// number is also the button's index. Three columns of six and two of seven make 32; the short
// columns leave their seventh row to Special Plays, Punt and Field Goal.
constexpr int kOffColumnLast[6] = {0, 6, 12, 18, 25, 32};
constexpr int kColumnLeft = 1800;
// A pitch of 1332 leaves 42 between buttons 1290 wide. The fifth column starts at 1800 + 4 * 1332
// = 7128 and ends at 8418, within the box's 8520.
constexpr int kColumnPitch = 1332;
constexpr int kButtonWidth = 1290;
constexpr int kRowTop = 500;
// Rows are 15 twips apart. The seventh starts at 500 + 6 * 345 = 2570 and ends at 2900, just above
// the options frame at 2950, so a larger pitch needs that frame moved as well.
constexpr int kRowPitch = 345;
constexpr int kRowHeight = 330;

// The frame is a little larger than MainPlayBox, 8610 x 4920 against 8520 x 4875, so it covers the
// box completely.
void OffenseFrame(std::vector<ControlDef>& r) {
  Add(r, PictureBox("OffenseFrame", {0, 0, 8610, 4920}).In("MainPlayBox").Back(kBoxGrey).NoBorder());
  const auto off = [](ControlDef d) { return d.In("OffenseFrame"); };
  Add(r, off(ListBox("OffensePlatoonList", {45, 600, 1680, 1800}))
             .Font(7)
             .Items(PlatoonItems(OffensePlatoonName))
             .On(kClick));
  Add(r, off(CommandButton("OffenseComputerCommand", {45, 2460, 1680, 420}, "&CPU"))
             .Tip("Computer Select A Play For The Offense")
             .On(kClick));
  // The blank first entry lets the array be read with the button's own index, which starts at 1.
  const char* quick[6] = {"", "Inside Run", "Outside Run", "Short Pass", "Medium Pass", "Long Pass"};
  for (int i = 1; i <= 5; ++i) {
    ControlDef b = off(CommandButton("QuickCommand", i, {1260 + (i - 1) * 1440, 45, 1400, 400}, quick[i]))
                       .Font(8, true)
                       .On(kClick);
    if (i == 1) b = b.Tip("Computer Select An Inside Run");
    Add(r, b);
  }
  // Example: button 9 lies in column 2, whose first is 7, so its row is 2. Its corner is at 1800 +
  // 1332 = 3132 across and 500 + 2 * 345 = 1190 down.
  for (int c = 1; c <= 5; ++c) {
    for (int i = kOffColumnFirst[c]; i <= kOffColumnLast[c]; ++i) {
      const int row = i - kOffColumnFirst[c];
      Add(r, off(CommandButton("OffCommand", i,
                               {kColumnLeft + (c - 1) * kColumnPitch, kRowTop + row * kRowPitch, kButtonWidth,
                                kRowHeight},
                               OffCaption(i)))
                 .Font(7.5)
                 .On(kClick));
    }
  }
  // The row below six buttons, 2570. Columns 1 to 3 end above it; columns 4 and 5 have a play
  // button of their own at this height.
  const int bottom = kRowTop + 6 * kRowPitch;
  Add(r,
      off(CommandButton("TrickCommand", 1, {kColumnLeft, bottom, kButtonWidth, kRowHeight}, "Special Plays"))
          .Font(7.5)
          .On(kClick));
  Add(r, off(CommandButton("PuntCommand", {kColumnLeft + kColumnPitch, bottom, kButtonWidth, kRowHeight},
                           "Punt"))
             .Font(7.5)
             .On(kClick));
  Add(r, off(CommandButton("FgCommand", {kColumnLeft + 2 * kColumnPitch, bottom, kButtonWidth, kRowHeight},
                           "Field Goal"))
             .Font(6.5)
             .Graphical()
             .On(kClick));

  Add(r, off(Frame("OffenseOptionsFrame", {kColumnLeft, 2950, 4920, 1380})));
  struct Box {
    const char* name;
    const char* caption;
    const char* tip;
  };
  // The order of the entries decides their places, as positions are worked out from the index, and
  // an empty tip means none. The last entry is the one push button, so a new option goes before it
  // and changes both the array size and the 11 tested below.
  const Box boxes[12] = {
      {"MotionCheck", "01 Motion", "Send A Player In Motion"},
      {"PlayActionCheck", "02 Play Action", "Fake A Hand-off Before Passing"},
      {"RolloutCheck", "03 QB Rollout", "Quarterback Rollout Before Passing"},
      {"ShotgunCheck", "04 Shotgun", "Place The Quarterback In Shotgun Formation"},
      {"CounterCheck", "05 Run Counter", ""},
      {"NoScrambleCheck", "06 No Scramble", "Don't Allow The Quarterback To Run"},
      {"HeadOBCheck", "07 Head OB", "Attempt To Get Out Of Bounds"},
      {"StayInBoundsCheck", "08 Stay In", "Attempt To Stay In Bounds"},
      {"MaxProtectCheck", "09 Max Protect", "Hold Backs And Tight Ends In To Pass Block"},
      {"RunSafeCheck", "00 Run Safe", "Protect The Ball While Running"},
      {"NoDumpOffCheck", "No Dump-Off", "Require Quarterback To Throw Only To Intended Receiver"},
      {"StrongCommand", "Strong L/R", "Switch The Tight End Location"},
  };
  for (int k = 0; k < 12; ++k) {
    // The grid fills downwards, four to a column. Entry 6, Head OB, is in column 1 and row 2, at
    // 90 + 1610 = 1700 across and 180 + 580 = 760 down. The third column ends at 4890, inside the
    // frame's 4920.
    const Twips at{90 + (k / 4) * 1610, 180 + (k % 4) * 290, 1580, 270};
    // The two kinds of control differ here alone; container, font, event and tip are then added to
    // either in the same way.
    ControlDef d = k == 11 ? CommandButton(boxes[k].name, at, boxes[k].caption)
                           : CheckBox(boxes[k].name, at, boxes[k].caption);
    d = d.In("OffenseOptionsFrame").Font(8).On(kClick);
    if (*boxes[k].tip != '\0') d = d.Tip(boxes[k].tip);
    Add(r, d);
  }
  Add(r, off(ComboBox("SpecialFormationsList", {6760, 2990, 1700, 330})).Style(2).Font(7).On(kClick));
  // The two boxes stand at 3360 and 3720, under the formation list, which ends at 3320.
  for (int k = 1; k <= 2; ++k) {
    Add(r, off(CheckBox("RbWideCheck", k, {6760, 3000 + k * 360, 1700, 300}, "RB Wide"))
               .Font(8)
               .Tip("Place This Running Back Out Wide")
               .On(kClick));
  }
  Add(r, off(ListBox("OptionList", {6960, 4100, 600, 300})).Hidden());
  Add(r, off(Image("QbImage", {45, 3960, 660, 870})).Stretch());
  // The two pace labels form one array: index 2 is on the offence's frame and index 1 on the
  // defence's, at the same place.
  Add(r, off(Label("PaceLabel", 2, {780, 4560, 1500, 255}, "Pace: ")).Transparent().Font(8).On(kClick));
}

// Calls are push buttons, while coverage, spread, depth, line and style are option groups, with
// out-of-sight lists running parallel to them. Visibility of this frame also matters to the
// keyboard: while it shows, a first digit from 2 to 5 may open the key/double choice.
void DefenseFrame(std::vector<ControlDef>& r) {
  Add(r, PictureBox("DefenseFrame", {0, 0, 8700, 5010}).In("MainPlayBox").Back(kBoxGrey).NoBorder());
  const auto def = [](ControlDef d) { return d.In("DefenseFrame"); };
  Add(r, def(ListBox("DefensePlatoonList", {45, 600, 1680, 1800}))
             .Font(7)
             .Items(PlatoonItems(DefensePlatoonName))
             .On(kClick));
  Add(r, def(CommandButton("DefenseComputerCommand", {45, 2460, 1680, 420}, "&CPU"))
             .Tip("Computer Select A Play For The Defense")
             .On(kClick));
  const char* captions[8] = {"",      "1 Basic", "2 Basic + Key", "3 Basic + Double",
                             "4 Run", "5 Pass",  "6 Goal Line",   "7 Prevent"};
  for (int k = 1; k <= 15; ++k) {
    // Buttons fill downwards, five to a column. Button 7 is in column 1 and row 1, at 3130 across
    // and 445 down. Button 15 ends at 5750 and 2005, clear of the blitz frame at 5850 and the
    // option groups at 2100.
    const int column = (k - 1) / 5, row = (k - 1) % 5;
    // The caption array ends at index 7, so the test keeps buttons 8 to 15 from reading past it;
    // they share one starting caption.
    Add(r, def(CommandButton("DefCommand", k, {1800 + column * 1330, 45 + row * 400, 1290, 360},
                             k <= 7 ? captions[k] : "1 Basic"))
               .Font(8)
               .On(kClick));
  }
  Add(r, def(Frame("BlitzFrame", {5850, 45, 2610, 2400}, "Blitzers")).Font(8));
  // Box k goes with row k - 1 of BlitzList, as the typed blitz codes assume. The eighth starts at
  // 240 + 7 * 260 = 2060 and ends at 2310, inside the frame's 2400.
  for (int k = 1; k <= 8; ++k) {
    ControlDef b = CheckBox("BlitzCheck", k, {90, 240 + (k - 1) * 260, 2430, 250}, "BlitzCheck")
                       .In("BlitzFrame")
                       .Font(8)
                       .On(kClick);
    if (k == 1) b = b.Tip("Blitz This Defender");
    Add(r, b);
  }
  // One group of option buttons: its frame, the name of its control array, its place and its
  // captions. The number of captions sets how many buttons are made, so an option is added by
  // adding its text.
  struct Group {
    const char* frame;
    const char* caption;
    const char* option;
    Twips at;
    std::vector<const char*> captions;
    bool first_chosen;
  };
  // Positions are relative to DefenseFrame. The first four groups start with option 1 chosen; the
  // style group starts without a choice from this layout.
  const Group groups[5] = {
      {"Frame2", "Coverage", "CoverageOption", {1800, 2100, 1290, 850}, {"01 Zone", "02 Man"}, true},
      {"Frame1",
       "Cover Spread",
       "SpreadOption",
       {1800, 3000, 1290, 1100},
       {"96 Normal", "97 Out", "98 Inside"},
       true},
      {"Frame3",
       "Cover Depth",
       "DepthOption",
       {3130, 2100, 1290, 1700},
       {"03 Normal", "04 Tight", "05 Short", "06 Deep", "07 V.Deep"},
       true},
      {"Frame4",
       "Defensive Line",
       "DefLineOption",
       {4460, 2100, 2000, 1700},
       {"91 Normal", "92 Inside", "93 Outside", "94 Left (Run-R)", "95 Right (Run-L)"},
       true},
      {"Frame5",
       "Style",
       "StyleOption",
       {6500, 2500, 1960, 1100},
       {"00 Normal", "08 Aggressive", "09 Conservative"},
       false},
  };
  for (const Group& g : groups) {
    Add(r, def(Frame(g.frame, g.at, g.caption)).Font(8));
    for (std::size_t i = 0; i < g.captions.size(); ++i) {
      // Control indexes start at 1 while the captions start at 0, so "02 Man" is CoverageOption 2.
      const int index = static_cast<int>(i) + 1;
      // The cast keeps an unsigned size out of the braces, where narrowing is an error. A fifth
      // option starts at 230 + 4 * 280 = 1350 and ends at 1610, within the 1700 of the tall
      // frames. The width leaves 90 at the left and 50 at the right.
      ControlDef o = OptionButton(g.option, index,
                                  {90, 230 + static_cast<int>(i) * 280, g.at.width - 140, 260}, g.captions[i])
                         .In(g.frame)
                         .Font(8)
                         .On(kClick);
      if (index == 1 && g.first_chosen) o = o.Value(1);
      Add(r, o);
    }
  }
  Add(r, def(CommandButton("SwapCommand", {6500, 3660, 1300, 330}, "Swap CB's")).Font(8).On(kClick));
  Add(r, def(Label("Label7", {3130, 3880, 1290, 240}, "QB Run Spy")).Font(8));
  Add(r, def(ComboBox("QBspyList", {3130, 4130, 2200, 330}, "Combo1"))
             .Style(2)
             .Font(8)
             .Tip("Select  A Player To Watch For Quarterback Runs")
             .On(kClick));
  Add(r, def(Label("FreeSafetyLabel", {5450, 4080, 2200, 330}, "Free Safety")).Transparent().Font(7));
  Add(r, def(Label("PaceLabel", 1, {780, 4560, 1500, 255}, "Pace: ")).Transparent().Font(8).On(kClick));
  // The parallel lists of the option groups and the blitz boxes, kept out of sight.
  const int away = -99999;
  Add(r, def(ListBox("CoverageList", {away, 4200, 900, 400})));
  Add(r, def(ListBox("PassSpreadList", {away, 4200, 900, 400})).Hidden().On(kClick));
  Add(r, def(ListBox("DepthList", {away, 4200, 900, 400})).Hidden().On(kClick));
  // Placed far to the left but not marked hidden, as is CoverageList. The typed blitz codes read
  // its row count and set its selected row, so it must be kept in step with the check boxes
  // although it is out of sight.
  Add(r, def(ListBox("BlitzList", {away, 4200, 900, 400})).Style(1).On(kItemCheck));
  Add(r, def(ComboBox("DefLineList", {away, 4200, 900, 330})).Style(2).Hidden());
  Add(r, def(ComboBox("StyleList", {away, 4200, 900, 330})).Style(2).Hidden());
}

// Adds four frames: the kicking choices, the ballcarrier or receiver choice, the keyed or doubled
// player, and the special offensive plays. Each starts at 0, 0 of MainPlayBox, so their visibility
// decides which is seen.
void KickingFrames(std::vector<ControlDef>& r) {
  Add(r, PictureBox("SpecialTeamsFrame", {0, 0, 8520, 4920}).In("MainPlayBox").Back(kBoxGrey).NoBorder());
  const auto st = [](ControlDef d) { return d.In("SpecialTeamsFrame"); };
  Add(r, st(Shape("Shape3", {1740, 420, 3720, 3480})).BorderLine(kBlack));
  Add(r, st(Shape("Shape8", {5640, 540, 1920, 2520})).BorderLine(kBlack));
  Add(r, st(Label("SpecialTeamsLabel", {1800, 60, 3600, 330}, "Special Teams")).Transparent().Font(11, true));
  // Seven buttons at a pitch of 480 end at 3360 + 420 = 3780, inside the outline that ends at
  // 3900. An eighth would cross it.
  for (int i = 1; i <= 7; ++i) {
    Add(r, st(CommandButton("SpecialCommand", i, {1860, 480 + (i - 1) * 480, 3480, 420}, "SpecialCommand"))
               .Font(9)
               .On(kClick));
  }
  // Both pictures occupy the same rectangle. With both visible the punt picture, added second,
  // would cover this one.
  Add(r, st(Image("FieldGoalImage", {5700, 600, 1800, 2400})).Stretch());
  Add(r, st(Image("PuntImage", {5700, 600, 1800, 2400})).Stretch());

  Add(r, PictureBox("OffPlayerFrame", {0, 0, 8520, 4425}).In("MainPlayBox").Back(kBoxGrey).NoBorder());
  const auto op = [](ControlDef d) { return d.In("OffPlayerFrame"); };
  Add(r, op(Shape("Shape1", {1740, 420, 4320, 2980})).BorderLine(kBlack));
  Add(r, op(Shape("Shape2", {6240, 540, 1620, 2320})).BorderLine(kBlack));
  Add(r, op(Label("Label2", {1800, 60, 4500, 330}, "Ballcarrier / Intended Receiver"))
             .Transparent()
             .Font(11, true));
  // Six buttons, matching the keys 1 to 6 that TypedKey accepts once an offensive play has been
  // called.
  for (int i = 1; i <= 6; ++i) {
    Add(r,
        op(CommandButton("OffPlayerCommand", i, {1860, 480 + (i - 1) * 480, 4080, 420}, "OffPlayerCommand"))
            .Font(9)
            .On(kClick));
  }
  Add(r, op(CommandButton("CancelOffPlayer", {1800, 3500, 2200, 420}, "< Back To Offense")).On(kClick));
  Add(r, op(Image("Image3", {6300, 600, 1500, 2200})).Stretch());

  Add(r, PictureBox("DefPlayerFrame", {0, 0, 8070, 4695}).In("MainPlayBox").Back(kBoxGrey).NoBorder());
  const auto dp = [](ControlDef d) { return d.In("DefPlayerFrame"); };
  Add(r, dp(Shape("Shape6", {1740, 420, 3120, 2980})).BorderLine(kBlack));
  Add(r, dp(Shape("Shape7", {4980, 420, 2700, 2980})).BorderLine(kBlack));
  Add(r, dp(Label("Label5", {1800, 60, 4500, 330}, "Choose Keyed / Doubled Player"))
             .Transparent()
             .Font(11, true));
  for (int i = 1; i <= 8; ++i) {
    // Buttons 1 to 6 form the left column; 7 and 8 start again at the top of the right one, at 480
    // and 960. The second ends at 1380, above the options frame at 1560. While this frame shows,
    // keys 1 to 8 stand for these same indexes and a disabled button refuses its key.
    const Twips at =
        i <= 6 ? Twips{1860, 480 + (i - 1) * 480, 2940, 420} : Twips{5040, 480 + (i - 7) * 480, 2580, 420};
    Add(r, dp(CommandButton("KeyDoubleCommand", i, at, "Key/DoubleCommand")).Font(8).On(kClick));
  }
  Add(r, dp(Frame("Frame6", {5040, 1560, 2580, 1320}, "Options")).Font(8));
  // The first option starts chosen, so a player can be picked without touching this group. The
  // three buttons have separate names instead of forming one indexed array.
  Add(r, OptionButton("Option1", {90, 250, 2400, 300}, "Option1").In("Frame6").Font(8).Value(1));
  Add(r, OptionButton("Option2", {90, 580, 2400, 300}, "Option2").In("Frame6").Font(8));
  Add(r, OptionButton("Option3", {90, 910, 2400, 300}, "Option3").In("Frame6").Font(8));
  Add(r, dp(CommandButton("BackToDefenseCommand", {1800, 3500, 2200, 420}, "< Back To Defense")).On(kClick));

  Add(r, PictureBox("SpecialOffenseFrame", {0, 0, 8880, 4785}).In("MainPlayBox").Back(kBoxGrey).NoBorder());
  const auto so = [](ControlDef d) { return d.In("SpecialOffenseFrame"); };
  Add(r, so(Label("Label3", {1800, 60, 4500, 330}, "Special Offensive Plays")).Transparent().Font(11, true));
  for (int i = 1; i <= 15; ++i) {
    // Three columns of five, filled downwards. Button 8 is in column 1 and row 2, at 1800 + 2220 =
    // 4020 across and 480 + 900 = 1380 down. The lowest row ends at 2680, above the back button at
    // 2850.
    const int column = (i - 1) / 5, row = (i - 1) % 5;
    Add(r, so(CommandButton("SpecialOffenseCommand", i, {1800 + column * 2220, 480 + row * 450, 2160, 400},
                            SpecialOffenseCaption(i)))
               .Font(8)
               .On(kClick));
  }
  Add(r, so(CommandButton("CancellSpecialCommand", {1800, 2850, 2200, 420}, "< Back To Offense")).On(kClick));
}

// The six frames lie on top of one another at the box's corner, and the keyboard code looks at
// which is visible to decide what a digit means. The box itself starts hidden.
void PlayCallingBox(std::vector<ControlDef>& r) {
  Add(r, PictureBox("MainPlayBox", {3060, 5490, 8520, 4875}).Back(kBoxGrey).Hidden());
  OffenseFrame(r);
  DefenseFrame(r);
  KickingFrames(r);
  // The box's own controls lie over its frames.
  Add(r, CommandButton("ToggleCommand", {7680, 4440, 780, 375}, "PBP")
             .In("MainPlayBox")
             .Font(8, true)
             .On(kClick));
  // This list receives the typed keys, so it is moved out of sight and not hidden: a hidden
  // control cannot hold the keyboard focus. Its key handler ignores input while the list is
  // disabled or empty, so it needs at least one item to work.
  Add(r, ListBox("List1", {-99999, 0, 1200, 300}).In("MainPlayBox").On(kKeyPress));
  Add(r, ListBox("List2", {-99999, 0, 1200, 300}).In("MainPlayBox").Style(1).Hidden().On(kItemCheck));
}

// An entry is attached to its menu by the parent's name, so the heading has to come before its
// items. The four headings have no click event; their items do.
void Menus(std::vector<ControlDef>& r) {
  Add(r, Menu("LINEUPS", "Lineups"));
  Add(r, Menu("VisitorLineup", "Visitor Lineup").In("LINEUPS").On(kClick));
  Add(r, Menu("HomeLineup", "Home Lineup").In("LINEUPS").On(kClick));
  Add(r, Menu("GAMEREPORTS", "Reports"));
  Add(r, Menu("BoxScoreReport", "Box Score").In("GAMEREPORTS").On(kClick));
  Add(r, Menu("PbpReport", "Play-By-Play").In("GAMEREPORTS").On(kClick));
  Add(r, Menu("ScoutReport", "Scout").In("GAMEREPORTS").On(kClick));
  Add(r, Menu("GameInjuryReport", "Injuries").In("GAMEREPORTS").On(kClick));
  Add(r, Menu("GameOptionsMenu", "Options"));
  Add(r, Menu("GamePrefCommand", "Game Preferences").In("GameOptionsMenu").On(kClick));
  Add(r, Menu("AudibleOptions", "Audibles").In("GameOptionsMenu").On(kClick));
  Add(r, Menu("MatchupOption", "Match-Ups").In("GameOptionsMenu").On(kClick));
  Add(r, Menu("PlayClockOff", "Pause Clock").In("GameOptionsMenu").On(kClick));
  Add(r, Menu("ResetDisplayOption", "Reset Display").In("GameOptionsMenu").On(kClick));
  Add(r, Menu("InternetGameMenu", "Internet"));
  Add(r, Menu("ChatDuringGame", "Chat").In("InternetGameMenu").On(kClick));
  Add(r, Menu("LiveGamereportsMenu", "View Live Game Reports").In("InternetGameMenu").On(kClick));
  Add(r, Menu("InternetSetup", "Internet Setup").In("InternetGameMenu").On(kClick));
  Add(r, Menu("LeagueAddressBookGameForm", "League Address Book").In("InternetGameMenu").On(kClick));
  Add(r, Menu("VerifyTeamData", "Verify Team Data").In("InternetGameMenu").On(kClick));
}

}  // namespace

// The order of the calls is part of the layout, as it fixes which control covers which. The field
// comes after the scoreboard it slightly overlaps, the play-calling box after its border, and the
// play-by-play panel last.
std::vector<ControlDef> GameFormLayout() {
  std::vector<ControlDef> r;
  Add(r, platform::row::Resizer("ReSize1"));
  Add(r, Timer("Timer1", 1000).On(kTimer));
  Menus(r);
  Scoreboard(r);
  Field(r);
  // The visitor's side gets panel 1 at the left edge and the home side panel 2 at the right. Both
  // start at 5445, just below the field, which ends at 765 + 4650 = 5415.
  TeamPanel(r, 1, 45, 2940);
  TeamPanel(r, 2, 11790, 3420);
  // The border stands 45 outside the play-calling box at the left, top and bottom: 5490 + 4875 =
  // 10365 against 5445 + 4965 = 10410. Moving the box means moving this shape with it.
  Add(r, Shape("MainPbpShape", {3015, 5445, 8700, 4965}).BorderLine(kBlack, 2));
  PlayCallingBox(r);
  // Over the play-calling box: the down-and-distance box and the coverage grid.
  Add(r, PictureBox("DownAndBallOnPicture", {3060, 5490, 1185, 510}).Back(kBlack).NoBorder());
  // The picture covers the top left corner of the play-calling box, 1185 x 510, which the offence
  // and defence frames leave free: their platoon lists start at 600 and the quick buttons at 1260.
  // Its two lines of 240 fill it from 15 to 495.
  Add(r, Label("OffenseDownLabel", {45, 15, 1095, 240}, "4th  99")
             .In("DownAndBallOnPicture")
             .Transparent()
             .Colors(kWhite)
             .Font(9, true)
             .Aligned(Align::Center));
  Add(r, Label("BallOnOffenseLabel", {45, 255, 1095, 240}, "Ball On:")
             .In("DownAndBallOnPicture")
             .Transparent()
             .Colors(kWhite)
             .Font(8)
             .Aligned(Align::Center));
  // The grid belongs to the form and not to DefenseFrame, so hiding that frame does not hide it.
  // Its place in the box works out as 3105 - 3060 = 45 and 8595 - 5490 = 3105, under the defence's
  // CPU button and of the same width.
  Add(r, Grid("CoverGrid", {3105, 8595, 1680, 780}).Cells(6, 2, 1, 0).Font(6));
  Add(r, Label("LiveUpdateLabel", {3195, 10440, 8340, 240}, "Zentor")
             .Transparent()
             .Colors(kWhite)
             .Font(8)
             .On(kClick));
  // The play-by-play panel lies over the play-calling area once created.
  PlayByPlayPanel(r);
  return r;
}

}  // namespace zentor
