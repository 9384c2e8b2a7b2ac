/*
 * Builds a football field window from a table of controls and loads its artwork when the form
 * loads. Everything on the field is a child of FieldPicture, so its coordinates count from the
 * field's corner, not the window's. The lineup markers, ball and lines get only starting positions
 * and placeholder texts here; the code has no handlers that move them.
 */
#include "game/forms/chalkboard.h"

#include "game/forms/game_form_art.h"
#include "league/forms/main_menu.h"
#include "platform/colors.h"

namespace zentor {

using namespace platform;

namespace {

constexpr int kWidth = 9600;
constexpr int kFieldTop = 900;
// Leaves a margin of 120 on either side: 120 + 9360 + 120 = kWidth.
constexpr int kFieldWidth = 9360;
constexpr int kFieldHeight = 4200;
constexpr Long kFieldGreen = Rgb(0, 128, 0);
constexpr Long kGoalPostYellow = Rgb(255, 215, 0);
constexpr Long kBallBrown = Rgb(139, 69, 19);

std::vector<ControlDef> Layout() {
  std::vector<ControlDef> r = {
      row::Image("Image1", {120, 60, 2520, 780}).Stretch(),
      row::PictureBox("FieldPicture", {120, kFieldTop, kFieldWidth, kFieldHeight})
          .Back(kFieldGreen)
          .NoBorder(),
  };
  const auto field = [&r](ControlDef d) { r.push_back(d.In("FieldPicture")); };
  field(row::Image("EndZoneImage", 1, {0, 0, 900, kFieldHeight}).Stretch());
  field(row::Image("EndZoneImage", 2, {kFieldWidth - 900, 0, 900, kFieldHeight}).Stretch());
  // Each post straddles the inner edge of its end zone: 870 to 930 around 900 here, 8430 to 8490
  // around 8460 on the right.
  field(row::Shape("GoalPostLeft", {870, 1700, 60, 800}).Fill(kGoalPostYellow).BorderLine(kGoalPostYellow));
  field(row::Shape("GoalPostRight", {kFieldWidth - 930, 1700, 60, 800})
            .Fill(kGoalPostYellow)
            .BorderLine(kGoalPostYellow));
  // The down marker spans 5280 to 5520, centred on this line's 5400; moving one without the other
  // breaks that.
  field(row::Line("FirstDownLine", 5400, 0, 5400, kFieldHeight).BorderLine(Rgb(255, 215, 0), 2));
  field(row::Label("DownMarker", {5280, 60, 240, 270}, "4")
            .Colors(kBlack, Rgb(255, 140, 0))
            .Font(10, true)
            .Aligned(Align::Center));
  // The defence beyond the ball, the offence behind it, one marker under the other.
  for (int k = 1; k <= 11; ++k) {
    // Row 1 starts at 240 and row 11 at 3640, ending at 3940 within the field's 4200.
    const int y = 240 + (k - 1) * 340;
    field(row::PictureBox("Olab", k, {3960, y, 720, 300}).Back(kWhite));
    // The text sits inside the marker with the same index, so its position is relative to that
    // marker.
    r.push_back(row::Label("OlabText", k, {0, 0, 690, 270}, "OlabText").In("Olab", k).Font(7));
    field(row::PictureBox("Dlab", k, {4860, y, 720, 300}).Back(kWhite));
    r.push_back(row::Label("DlabText", k, {0, 0, 690, 270}, "DlabText").In("Dlab", k).Font(7));
  }
  field(row::Shape("Fball", {4740, 2040, 180, 120}, ShapeKind::Oval).Fill(kBallBrown).BorderLine(kBlack));
  field(row::Label("Ostat", 1, {1080, 3840, 2400, 255}, "Ostat").Transparent().Colors(kWhite).Font(8));
  field(row::Label("Dstat", 1, {6000, 3840, 2400, 255}, "Dstat").Transparent().Colors(kWhite).Font(8));
  return r;
}

}  // namespace

FBChalkboard::FBChalkboard()
    : Form(row::Window("FBChalkboard", "Zentor Chalkboard", kWidth, kFieldTop + kFieldHeight + 120),
           Layout()) {}

void FBChalkboard::Form_Load() {
  SetIcon(MainMenuIcon());
  Image1.SetPicture(CoverArt());
  FieldPicture.SetPicture(FieldArt());
  EndZoneImage(1).SetPicture(EndZoneArt());
  EndZoneImage(2).SetPicture(EndZoneArt());
}

}  // namespace zentor
