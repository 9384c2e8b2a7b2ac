// The field displays: the players placed in their formations on the vertical close-up or on
// the horizontal field. DrawOffenseFormation and DrawDefenseFormation choose the display; the
// places come from the field layout, which this file scales to the field picture and draws.
#include <string>

#include "coach/play_call.h"
#include "engine/field_players.h"
#include "engine/formation_roles.h"
#include "engine/play_state.h"
#include "game/field_layout.h"
#include "game/forms/game_form.h"
#include "game/game_display_texts.h"
#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {
namespace {

LeagueState& S() {
  return State();
}

bool Shown() {
  return S().game.NoShowFlag != "Y";
}

bool InsetShown() {
  return S().settings.PrefsRec.DisplayInset == 1;
}

// The places of the last drawing: a formation that does not name a position leaves it there.
FieldMarks& OffenceMarks() {
  static FieldMarks marks;
  return marks;
}
FieldMarks& DefenceMarks() {
  static FieldMarks marks;
  return marks;
}

constexpr int kOutOfSight = -99999;
constexpr int kBoxSize = 255;

}  // namespace

// --- the vertical display ---

void GAMEFORM::PlaceOffenseVertical() {
  LeagueState& s = S();
  FindOffensivePlayer();
  // 1. What belongs to the other display, and last drawing's yard lines, go.
  GoalPostLeft.SetVisible(false);
  GoalPostRight.SetVisible(false);
  for (int i = 1; i <= 11; ++i) {
    Olab(i).SetVisible(false);
    OlabText(i).SetVisible(false);
    OlabVideo(i).SetVisible(false);
    DlabVideo(i).SetVisible(false);
  }
  for (int k = 1; k <= 3; ++k) {
    OldYardline(k).SetVisible(false);
    LeftYardmarker(k).SetVisible(false);
    RightYardmarker(k).SetVisible(false);
  }
  VerticalEndZoneImage.SetTop(kOutOfSight);
  VerticalEndZoneShape.SetTop(kOutOfSight);
  InsetFieldPicture.SetVisible(InsetShown());

  // 2. The yard rows around the ball.
  const int width = FieldPicture.Width();
  const auto rows = VerticalYardRows();
  int next_line = 1;
  for (int k = 0; k <= 12; ++k) {
    const YardRow& row = rows[static_cast<std::size_t>(k)];
    const int y = LeftHash(k).Y1();
    switch (row.kind) {
      case YardRow::GoalLine:
        LeftHash(k).SetVisible(false);
        RightHash(k).SetVisible(false);
        VerticalEndZoneImage.SetTop(y - VerticalEndZoneImage.Height());
        VerticalEndZoneShape.SetTop(y - VerticalEndZoneShape.Height());
        break;
      case YardRow::EndLine:
        LeftHash(k).SetVisible(false);
        RightHash(k).SetVisible(false);
        VerticalEndZoneImage.SetTop(y);
        VerticalEndZoneShape.SetTop(y);
        break;
      case YardRow::Hidden:
        LeftHash(k).SetVisible(false);
        RightHash(k).SetVisible(false);
        break;
      case YardRow::YardLine: {
        if (next_line > 3) break;
        const int j = next_line++;
        OldYardline(j).SetEnds(0, y, width, y);
        OldYardline(j).SetVisible(true);
        const std::string number = std::to_string(row.number);
        Label& left = LeftYardmarker(j);
        Label& right = RightYardmarker(j);
        left.SetCaption(number);
        right.SetCaption(number);
        left.Move(0, y - left.Height() / 2);
        right.Move(width - right.Width(), y - right.Height() / 2);
        left.SetVisible(true);
        right.SetVisible(!InsetShown());
        break;
      }
      case YardRow::Hash:
        LeftHash(k).SetVisible(true);
        RightHash(k).SetVisible(!InsetShown());
        break;
    }
  }
  // 3. No hash marks in the end zone, nor where the try is spotted; no end zone at a kickoff.
  const int end_zone_bottom = VerticalEndZoneShape.Top() + VerticalEndZoneShape.Height();
  for (int k = 0; k <= 6; ++k) {
    if (LeftHash(k).Y1() <= end_zone_bottom + 30) {
      LeftHash(k).SetVisible(false);
      RightHash(k).SetVisible(false);
    }
  }
  const std::string& phase = s.game.PlayPhase;
  if (phase == "EXTRAPOINT" || phase == "EXTRAPOINTOFFENSE" || phase == "EXTRAPOINTDEFENSE") {
    for (int k = 0; k <= 4; ++k) {
      LeftHash(k).SetVisible(false);
      RightHash(k).SetVisible(false);
    }
  }
  if (phase == "KICKOFF" || phase == "KICKRETURN") {
    VerticalEndZoneImage.SetTop(kOutOfSight);
    VerticalEndZoneShape.SetTop(kOutOfSight);
  }

  // 4. The marks' size follows the window.
  if (Shown()) {
    const int mark_width = RoundHalfEven(1640.0 * Width() / 14400);
    const int mark_height = RoundHalfEven(310.0 * Height() / 11220);
    for (int i = 1; i <= 11; ++i) {
      for (Shape* mark : {&Olab(i), &Dlab(i)}) mark->Move(mark->Left(), mark->Top(), mark_width, mark_height);
      for (Label* label : {&OlabText(i), &DlabText(i)}) {
        label->Move(label->Left(), label->Top(), mark_width - 34, mark_height - 34);
      }
    }
  }

  // 5. to 12. The formation, then 13. scaled to the field picture.
  FieldMarks& marks = OffenceMarks();
  PlaceOffenseMarks(marks, Olab(1).Height());
  if (Shown()) {
    AssignFieldPersonnel();
    CoverageTips(marks);
  }
  ShowMarks(true);
  for (int i = 1; i <= 6; ++i) {
    Ostat(i).Move(Olab(i).Left(), Olab(i).Top() + Olab(i).Height() + 5);
    Ostat(i).SetVisible(true);
  }
}

void GAMEFORM::PlaceDefenseVertical() {
  for (int i = 1; i <= 11; ++i) {
    Dlab(i).SetVisible(false);
    DlabText(i).SetVisible(false);
  }
  FieldMarks& marks = DefenceMarks();
  PlaceDefenseMarks(marks);
  if (Shown()) {
    AssignFieldPersonnel();
    CoverageTips(OffenceMarks());
    for (int i = 1; i <= 5; ++i) OlabText(i).SetToolTipText(OffenceMarks()[static_cast<std::size_t>(i)].tip);
  }
  ShowMarks(false);
  for (int i = 1; i <= 11; ++i) {
    Dstat(i).Move(Dlab(i).Left(), Dlab(i).Top() - Dstat(i).Height());
    Dstat(i).SetVisible(true);
  }
}

// Scales one side's marks to the field picture, keeps them clear of the inset, colours them and
// shows them with their names.
void GAMEFORM::ShowMarks(bool offence) {
  const LeagueState& s = S();
  const FieldMarks& marks = offence ? OffenceMarks() : DefenceMarks();
  const double width = FieldPicture.Width(), height = FieldPicture.Height();
  const double x_scale = static_cast<long>(width) != 10318 ? width / kReferenceFieldWidth : 1.0;
  const double y_scale = static_cast<long>(height) != 3596 ? height / kReferenceFieldHeight : 1.0;
  const Long side = offence ? s.game.OffenseTeam : s.game.DefenseTeam;
  for (int i = 1; i <= 11; ++i) {
    const FieldMark& place = marks[static_cast<std::size_t>(i)];
    Shape& mark = offence ? Olab(i) : Dlab(i);
    Label& label = offence ? OlabText(i) : DlabText(i);
    int x = RoundHalfEven(place.x * x_scale);
    const int y = RoundHalfEven(place.y * y_scale);
    if (InsetShown() && (offence ? i <= 5 : true) && x + mark.Width() + 75 >= InsetFieldPicture.Left()) {
      x = InsetFieldPicture.Left() - 75 - mark.Width();
    }
    mark.Move(x, y);
    mark.SetFillColor(FillColour(side));
    mark.SetBorderColor(TextColour(side));
    mark.SetBorderWidth(2);
    label.SetCaption(place.caption);
    label.SetToolTipText(place.tip);
    label.SetBackColor(FillColour(side));
    label.SetForeColor(TextColour(side));
    label.Move(x + 17, y + 17);
    mark.SetVisible(true);
    label.SetVisible(true);
  }
}

// --- the horizontal display ---

void GAMEFORM::PlaceOffenseHorizontal() {
  LeagueState& s = S();
  const GameState& g = s.game;
  const double w = FieldPicture.Width();
  // 1. Goal posts at the end lines or the goal lines.
  if (s.settings.GoalPostRule == "GOALLINE") {
    GoalPostLeft.SetLeft(RoundHalfEven(10 * w / 120) - GoalPostLeft.Width());
    GoalPostRight.SetLeft(RoundHalfEven(w - 10 * w / 120));
  } else {
    GoalPostLeft.SetLeft(0);
    GoalPostRight.SetLeft(static_cast<int>(w) - GoalPostRight.Width());
  }
  GoalPostLeft.SetVisible(true);
  GoalPostRight.SetVisible(true);
  // 2., 3.
  DownMarker.SetVisible(Shown() && s.play.GameStarted == "Y");
  FirstDownLine.SetVisible(Shown());
  for (int k = 1; k <= 3; ++k) {
    OldYardline(k).SetVisible(false);
    LeftYardmarker(k).SetVisible(false);
    RightYardmarker(k).SetVisible(false);
  }
  for (int i = 1; i <= 11; ++i) {
    Olab(i).SetVisible(false);
    OlabText(i).SetVisible(false);
    Dlab(i).SetVisible(false);
    DlabText(i).SetVisible(false);
    OlabVideo(i).Move(OlabVideo(i).Left(), OlabVideo(i).Top(), kBoxSize, kBoxSize);
    OlabVideo(i).Cls();
    OlabVideo(i).SetVisible(true);
    DlabVideo(i).Move(DlabVideo(i).Left(), DlabVideo(i).Top(), kBoxSize, kBoxSize);
  }
  if (!Shown()) return;

  // 4. and frame 0 (the kickoff puts the ball on the kicking line first).
  OffenseFrameZero();
  // 5. The ball, by the side that has it.
  PlaceHorizontalBall(106);
  // 6. The first-down line, unless it is goal to go.
  FirstDownLine.SetVisible(false);
  const std::string& phase = g.PlayPhase;
  const bool line_phase = phase == "PUNT" || phase == "OFFENSE" || phase == OffenseCalledPhase ||
                          phase == "DEFENSE" || phase == "PUNTRETURN";
  if (line_phase && g.YardsToGo < g.BallSpot) {
    const double x = g.OffenseTeam == 1 ? (10.0 + (100 - g.BallSpot) + g.YardsToGo) / 120 * (w + 50) - 2
                                        : (10.0 + g.BallSpot - g.YardsToGo) / 120 * (w - 75) - 2;
    const int at = RoundHalfEven(x);
    FirstDownLine.SetEnds(at, 0, at, FieldPicture.Height());
    FirstDownLine.SetVisible(true);
  }
  // 7. and the boxes on screen.
  AssignFieldPersonnel();
  const PlayText& f = s.text;
  for (int i = 1; i <= 11; ++i) {
    const Long player = OffensePlayerAt(i);
    std::string tip = ShortNameOf(player, g.OffenseTeam);
    if (i <= 5) {
      const Long defender = s.play.CoveringDefender[player];
      tip += " - " + ShortNameOf(defender, g.DefenseTeam) + " " +
             std::to_string(BioOf(defender, g.DefenseTeam).PassDefense);
    } else if (i >= 7) {
      const PlayerBioRecord& bio = BioOf(player, g.OffenseTeam);
      tip += "  run block " + std::to_string(bio.RunBlock) + " / pass block " + std::to_string(bio.PassBlock);
    }
    OlabVideo(i).SetToolTipText(tip);
  }
  ShowBoxes(true);
  (void)f;
}

void GAMEFORM::PlaceDefenseHorizontal() {
  LeagueState& s = S();
  const GameState& g = s.game;
  for (int i = 1; i <= 11; ++i) {
    Dlab(i).SetVisible(false);
    DlabText(i).SetVisible(false);
    DlabVideo(i).Cls();
  }
  if (!Shown()) return;
  DefenseFrameZero();
  PlaceHorizontalBall(80);
  for (int i = 1; i <= 11; ++i) {
    const Long player = DefensePlayerAt(i);
    const PlayerBioRecord& bio = BioOf(player, g.DefenseTeam);
    DlabVideo(i).SetToolTipText(ShortNameOf(player, g.DefenseTeam) + "  run D " +
                                std::to_string(bio.RunDefense) + ", pass D " +
                                std::to_string(bio.PassDefense) + ", rush " + std::to_string(bio.PassRush));
  }
  ShowBoxes(false);
}

// The ball by the side that has it, its top `rise` twips above the middle of the field, and the
// down marker at its left edge. At a kickoff BallSpot is told for the kicking side (the defence),
// so the ball stands on its own kicking line, where the kick's flight starts.
void GAMEFORM::PlaceHorizontalBall(int rise) {
  const GameState& g = S().game;
  const double w = FieldPicture.Width();
  const bool kickoff = g.PlayPhase == "KICKOFF" || g.PlayPhase == "KICKRETURN";
  const bool from_left = kickoff ? g.DefenseTeam == 1 : g.OffenseTeam == 1;
  const double left =
      from_left ? (10.0 + (100 - g.BallSpot)) / 120 * w - Fball.Width() : (10.0 + g.BallSpot) / 120 * w;
  Fball.Move(RoundHalfEven(left), Image1.Height() / 2 - rise);
  DownMarker.SetCaption(std::to_string(g.Down));
  DownMarker.SetLeft(Fball.Left());
}

// One side's boxes at their frame-0 places: along the field by depth from the ball, across by
// the lateral place.
void GAMEFORM::ShowBoxes(bool offence) {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const PlayText& f = s.text;
  const Long side = offence ? g.OffenseTeam : g.DefenseTeam;
  const int d = side == 1 ? -1 : 1;
  const double spacing = ScrimmageSpacing() ? 100.0 : 100.0 * Height() / 10800;
  const int box_height = offence ? OlabVideo(1).Height() : Olab(1).Height();
  const int centre_y = Image1.Height() / 2 - box_height / 2 - 35;
  double base;
  if (offence) {
    base = side == 1 ? Fball.Left() - Fball.Width() / 2.0 - 50 : Fball.Left() + Fball.Width() / 2.0 + 30;
  } else {
    base = side == 1 ? Fball.Left() - 240.0 : Fball.Left() + 240.0;
  }
  for (int i = 1; i <= 11; ++i) {
    Picture& box = offence ? OlabVideo(i) : DlabVideo(i);
    const long lateral = offence ? f.OffenseScreenPos1(i, 0) : f.DefenseScreenPos1(i, 0);
    const long depth = offence ? f.OffenseScreenPos2(i, 0) : f.DefenseScreenPos2(i, 0);
    double x = base;
    if (!(offence && i == 9 && ScrimmageSpacing())) x = base - d * depth * spacing + 50 * d;
    if (!offence) x += depth;
    const int y = centre_y + static_cast<int>(lateral * 100 * d);
    box.Move(RoundHalfEven(x), y);
    box.SetBackColor(FillColour(side));
    box.SetForeColor(TextColour(side));
    box.SetFontSize(10);
    box.SetFontBold(true);
    box.Cls();
    box.SetCurrentX(20);
    box.SetCurrentY(10);
    box.Print(offence ? f.OffenseVideoLabels[i] : f.DefenseVideoLabels[i]);
    box.SetVisible(true);
  }
}

}  // namespace zentor
