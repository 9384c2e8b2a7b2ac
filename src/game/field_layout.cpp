/*
 * Works out where the 22 players stand before the snap or kick, and what their marks say, for two
 * displays. The vertical routines fill marks owned by the caller, while the horizontal ones write
 * frame 0 and the labels into the shared game text. On offence, a position's code gives its kind,
 * and the kinds are then placed group by group, with special formations overriding the result. On
 * defence, the platoon number and the code in position 4 select a layout, which corner ratings,
 * coverage and line options then adjust. The counts of backs and tight ends are read from the play
 * state and must be set beforehand; the receiver count is set here.
 */
#include "game/field_layout.h"

#include <cmath>

#include "coach/play_call.h"
#include "engine/field_players.h"
#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {
namespace {

LeagueState& S() {
  return State();
}

std::string Num(long n) {
  return std::to_string(n);
}

PlayerBioRecord& OffBio(long k) {
  return BioOf(OffensePlayerAt(k), S().game.OffenseTeam);
}
PlayerBioRecord& DefBio(long k) {
  return BioOf(DefensePlayerAt(k), S().game.DefenseTeam);
}
std::string OffCode(long k) {
  return TrimRight(OffBio(k).OffPositionCode.str());
}
std::string DefCode(long k) {
  return TrimRight(DefBio(k).DefPositionCode.str());
}
std::string OffShort(long k) {
  return ShortNameOf(OffensePlayerAt(k), S().game.OffenseTeam);
}
std::string DefShort(long k) {
  return ShortNameOf(DefensePlayerAt(k), S().game.DefenseTeam);
}

// Position 4 alone decides the front: with one of these codes he stands behind a line of three,
// otherwise he is the fourth lineman.
bool ThreeManFront() {
  return IsCodeIn(DefCode(4), {"LB", "DE-LB", "ILB", "OLB", LbDbPositionCode});
}

// The two cornerback positions of platoons 1..5 (0 in the others).
std::pair<long, long> CornerPair(long platoon) {
  switch (platoon) {
    case 1:
    case 2:
      return {8, 9};
    case 3:
      return {7, 8};
    case 4:
      return {6, 7};
    case 5:
      return {5, 6};
    default:
      return {0, 0};
  }
}

// Whether the first corner is the weaker one, so that the two change sides.
bool CornersChange(std::pair<long, long> corners) {
  // Both positions must be real lineup places, so callers first test for the 0 pair. Equal ratings
  // do not change sides: 4 against 6 changes, 5 against 5 does not.
  return DefBio(corners.first).PassDefense < DefBio(corners.second).PassDefense;
}

// Corrects the stored platoon itself, so later readers see the same value; 0 or 8 becomes 1. Both
// defence routines call it before they choose a layout.
void KeepPlatoonInRange() {
  Long& platoon = S().game.DefPlatoon;
  if (platoon < 1 || platoon > 7) platoon = 1;
}

bool KickoffPhase() {
  const std::string& phase = S().game.PlayPhase;
  return phase == "KICKOFF" || phase == "KICKRETURN";
}
bool PuntPhase() {
  const std::string& phase = S().game.PlayPhase;
  return phase == "PUNT" || phase == "PUNTRETURN";
}

// Pads but never cuts: 7 becomes a blank and 7, while 100 keeps its three characters.
std::string Pad2(long n) {
  std::string text = Num(n);
  while (text.size() < 2) text.insert(text.begin(), ' ');
  return text;
}

// The uniform number as two characters, or the text of number 0.
std::string UniformText(const PlayerBioRecord& bio) {
  return bio.UniformNumber == 0 ? "00" : Pad2(bio.UniformNumber);
}

constexpr const char* kDefaultBoxLabel = "";

}  // namespace

// Codes are compared whole, so trailing blanks must be gone, as OffCode sees to. An "HB" in
// position 4 is a tight end on the vertical display and a back on the horizontal one. A code not
// listed goes by position: 1 and 2 are backs, 3 and 4 receivers, 5 a tight end.
std::string SkillKind(const std::string& code, long p, bool horizontal) {
  if (code == "RB" || code == "TE" || code == "WR") return code;
  if (code == "HB") return (horizontal ? p == 5 : p >= 4) ? "TE" : "RB";
  if (code == "TE-WR") return p > 4 ? "TE" : "WR";
  if (code == "RB-WR") return p < 3 ? "RB" : "WR";
  if (code == "QB-RB") return "RB";
  if (code == "QB-WR") return "WR";
  if (p <= 2) return "RB";
  if (p <= 4) return "WR";
  return "TE";
}

std::array<long, 6> ReceiverPlaces(bool horizontal) {
  LeagueState& s = S();
  std::array<long, 6> order{}, receptions{}, positions{};
  long n = 0;
  for (long p = 1; p <= 5; ++p) {
    // The display flag only moves "HB" between back and tight end, so the receivers found, and the
    // count stored below, are the same for both displays.
    if (SkillKind(OffCode(p), p, horizontal) != "WR") continue;
    ++n;
    order[n] = n;
    receptions[n] = StatsOf(OffensePlayerAt(p), s.game.OffenseTeam, 1).Receptions;
    positions[n] = p;
  }
  s.play.FormationWRCount = n;
  // Most receptions first; an exchange sort that never swaps equal keys.
  for (long i = 1; i <= n; ++i) {
    for (long j = i; j <= n; ++j) {
      if (receptions[i] < receptions[j]) {
        std::swap(receptions[i], receptions[j]);
        std::swap(order[i], order[j]);
      }
    }
  }
  std::array<long, 6> places{};
  for (long m = 1; m <= n; ++m) places[positions[m]] = order[m];
  return places;
}

// --- the vertical display ---

void PlaceOffenseMarks(FieldMarks& m, double mark_height) {
  LeagueState& s = S();
  const PlayCall& c = s.call;
  // Labels.
  for (long k = 7; k <= 11; ++k) {
    const PlayerBioRecord& bio = OffBio(k);
    // The two blocking ratings are averaged and the half is dropped: 7 and 6 show as 6.
    m[k].caption = TrimRight(OffShort(k) + " " + Num((bio.RunBlock + bio.PassBlock) / 2));
    m[k].tip =
        Trim(bio.FullName.str()) + "  run block " + Num(bio.RunBlock) + " / pass block " + Num(bio.PassBlock);
  }
  m[6].caption = OffShort(6) + " (QB)";
  m[6].tip = Trim(OffBio(6).FullName.str());
  for (long k = 1; k <= 5; ++k) {
    // Only the first two letters of the code fit the mark, so "TE-WR" shows as TE. The lead
    // blocker's note takes the place of his code.
    m[k].caption =
        k == s.play.LeadBlockerSlot ? OffShort(k) + " (lead)" : OffShort(k) + " " + OffCode(k).substr(0, 2);
  }

  // The line, the centre a little ahead of the others, and the quarterback behind him.
  const double line_x[5] = {1975, 3225, 4475, 5725, 6975};
  // The whole mark is replaced, so its own caption and tip are passed back in; without them the
  // texts set above would be lost.
  for (long k = 7; k <= 11; ++k) m[k] = {line_x[k - 7], 1970 + 40.0, m[k].caption, m[k].tip};
  m[9].y = 1970;
  // Taken only after position 9 has its final place, because the quarterback, a lone back and the
  // tight ends are all measured from it.
  const double centre_x = m[9].x, centre_y = m[9].y;
  m[6].x = centre_x;
  // With the option on, the quarterback stands a fixed 450 twips back; otherwise his mark sits 20
  // twips below the centre's, whatever the mark height.
  m[6].y = c.CoachOptionA == "Y" ? centre_y + 450 : centre_y + mark_height + 20;

  std::array<std::string, 6> kind;
  for (long p = 1; p <= 5; ++p) kind[p] = SkillKind(OffCode(p), p);
  const std::array<long, 6> place = ReceiverPlaces(false);

  // Running backs.
  const long backfield = s.play.FormationRBCount - c.RbWide[1] - c.RbWide[2];
  long met = 0;
  for (long p = 1; p <= 5; ++p) {
    if (kind[p] != "RB") continue;
    FieldMark& mark = m[p];
    mark.y = 3020;
    bool wide = false;
    for (long k = 1; k <= 2; ++k) {
      if (c.RbWideSlot[k] == p && c.RbWide[k] == 1) wide = true;
    }
    if (wide) mark.y = 2400;
    const Long player = OffensePlayerAt(p);
    // The slot tells that a back is wide, but the player number tells which side he takes. A wide
    // back is not counted in met, so the backs behind the line still fill their places from the
    // first.
    if (wide) {
      if (player == c.RbWidePlayer[1]) mark.x = 1600;
      if (player == c.RbWidePlayer[2]) mark.x = 6800;
    } else {
      ++met;
      if (backfield == 1) {
        mark.x = centre_x;
      } else if (backfield == 2) {
        mark.x = met == 1 ? 3245 : met == 2 ? 5705 : mark.x;
        // Both backs line up behind the centre: the tailback keeps the depth of 3020 and the other
        // moves up to 2600.
        if (c.SpecialPlayFlag == 1) {
          mark.x = centre_x;
          if (p != s.play.TailbackSlot) mark.y = 2600;
        }
      } else if (backfield == 3 || backfield == 4) {
        // Three places 1250 apart: 3225, 4475 and 5725. A fourth back goes out to the left edge,
        // level with the line.
        if (met >= 1 && met <= 3) mark.x = 3225 + (met - 1) * 1250;
        if (backfield == 4 && met == 4) {
          mark.x = 175;
          mark.y = m[7].y;
        }
      }
    }
    // Applied after the ordinary x is known, since it pushes the back outward from there: 3245
    // becomes 2045 and 5705 becomes 6905. A back at the centre's 4475 goes right.
    if (c.SpecialPlayFlag == 2) {
      mark.y = 2496;
      mark.x += mark.x >= 4425 ? 1200 : -1200;
    }
  }

  // Tight ends.
  long t = 0;
  for (long p = 1; p <= 5; ++p) {
    if (kind[p] != "TE") continue;
    ++t;
    FieldMark& mark = m[p];
    mark.y = centre_y + 40;
    const long ends = s.play.FormationTECount;
    // A lone tight end goes to the strong side. With two or three, the first met stands right and
    // the second left, whatever the strong side; the third stands outside the first and farther
    // back.
    if (ends == 1) {
      mark.x = c.StrongSide == "L" ? 650 : 8350;
    } else if (ends == 2 || ends == 3) {
      if (t == 1) mark.x = 8350;
      if (t == 2) mark.x = 650;
      if (ends == 3 && t == 3) mark = {8650, 2766, mark.caption, mark.tip};
    }
  }

  // Receivers by their place.
  const long receivers = s.play.FormationWRCount;
  for (long p = 1; p <= 5; ++p) {
    if (kind[p] != "WR") continue;
    const long q = place[p];
    FieldMark& mark = m[p];
    // Five receivers need three depths, with places 1 and 2 nearest the line, 3 and 4 next and 5
    // last; fewer use two. Odd places stand right and even ones left.
    if (receivers == 5) {
      mark.y = q > 4 ? 3200 : q > 2 ? 2756 : 2366;
    } else {
      mark.y = q > 2 ? 3000 : 2550;
    }
    mark.x = q % 2 == 1 ? 8850 : 350;
    // Places 1 to 4 gather on one side, in two columns and two rows. With flag 3, place 4 ends at
    // x 1300, y 3136. A fifth receiver keeps his x and takes only the depth of 2656.
    if (c.SpecialPlayFlag == 3 || c.SpecialPlayFlag == 4) {
      mark.y = 2656;
      const bool left = c.SpecialPlayFlag == 3;
      const double near = left ? 100 : 8600, far = left ? 1300 : 7400;
      if (q == 1 || q == 3) mark.x = near;
      if (q == 2 || q == 4) mark.x = far;
      if (q == 3 || q == 4) mark.y = 3136;
    }
  }

  // The single wing.
  if (c.SpecialPlayFlag == 5) {
    const bool left = c.StrongSide == "L";
    const double single_wing[7][4] = {{0, 0, 0, 0},
                                      {4425, 3000, 4425, 3000},
                                      {5625, 3000, 3225, 3000},
                                      {300, 3000, 300, 2300},
                                      {8075, 2260, 8275, 2960},
                                      {675, 2460, 8075, 2460},
                                      {1925, 2425, 6925, 2425}};
    for (long p = 1; p <= 6; ++p) {
      m[p].x = single_wing[p][left ? 0 : 2];
      m[p].y = single_wing[p][left ? 1 : 3];
    }
    const double line_left[5] = {675, 1925, 4425, 3175, 5675};
    const double line_right[5] = {3175, 5675, 4425, 6925, 8075};
    // Only x changes, so position 9 stays 40 twips ahead of the other linemen.
    for (long k = 7; k <= 11; ++k) m[k].x = left ? line_left[k - 7] : line_right[k - 7];
  }
}

void CoverageTips(FieldMarks& offence) {
  LeagueState& s = S();
  for (long k = 1; k <= 5; ++k) {
    // The covering defender is looked up by the receiver's player number, not by his lineup
    // position.
    const Long defender = s.play.CoveringDefender[OffensePlayerAt(k)];
    offence[k].tip = "covered by " + ShortNameOf(defender, s.game.DefenseTeam) + " " +
                     Num(BioOf(defender, s.game.DefenseTeam).PassDefense);
  }
}

void PlaceDefenseMarks(FieldMarks& m) {
  LeagueState& s = S();
  KeepPlatoonInRange();
  const long platoon = s.game.DefPlatoon;
  for (long k = 1; k <= 11; ++k) {
    const PlayerBioRecord& bio = DefBio(k);
    m[k].caption = TrimRight(DefShort(k) + " " + Num(bio.RunDefense + bio.PassRush + bio.PassDefense));
    m[k].tip = TrimRight(s.slots.PlayerFirstNames(DefensePlayerAt(k), s.game.DefenseTeam)) + " " +
               DefShort(k) + "  run D " + Num(bio.RunDefense) + ", pass D " + Num(bio.PassDefense) +
               ", rush " + Num(bio.PassRush);
  }
  // Leaving out the depth keeps the one already set, which lets a platoon shift a man sideways
  // only. This works because no place on the field has a negative y.
  const auto at = [&](long k, double x, double y = -1) {
    m[k].x = x;
    if (y >= 0) m[k].y = y;
  };
  const bool three = ThreeManFront();
  if (three) {
    at(1, 5725, 1537), at(2, 3225, 1537), at(3, 4475, 1537), at(4, 5105, 860);
    if (platoon == 3 || platoon == 5) at(4, 5055);
  } else {
    at(1, 6345, 1537), at(2, 2605, 1537), at(3, 5105, 1537), at(4, 3845, 1537);
  }
  // Platoons 1 to 5 build on the front just placed and add the men behind it. Platoon 6 and the
  // default place all eleven anew, and they test position 4 against a shorter list than
  // ThreeManFront: a "DE-LB" there counts as a lineman.
  switch (platoon) {
    case 1:
    case 2:
      at(5, three ? 3795 : 4475, 860), at(6, 6295, 860), at(7, 2555, 860);
      at(8, 8850, 1300), at(9, 350, 1300), at(10, 5400, 275), at(11, 3500, 275);
      break;
    case 3:
      if (three) {
        at(4, 4425), at(5, 6295, 860), at(6, 2555, 860);
      } else {
        at(5, 5675, 860), at(6, 3175, 860);
      }
      at(7, 8850, 1300), at(8, 350, 1300), at(9, 6350, 275), at(10, 2550, 275), at(11, 4450, 275);
      break;
    case 4:
      if (three) at(4, 5425);
      at(5, three ? 3795 : 4425, 860);
      at(6, 8850, 1300), at(7, 350, 1300), at(8, 5400, 275), at(9, 3500, 275), at(10, 7200, 900),
          at(11, 1900, 900);
      break;
    case 5:
      if (three) at(4, 4425);
      at(5, 8850, 1300), at(6, 350, 1300), at(7, 5700, 275), at(8, 3100, 275), at(9, 7200, 900),
          at(10, 1900, 900);
      at(11, 4450, 275);
      break;
    case 6: {
      // A position-4 code the table does not name stands as a lineman's.
      const std::string code = Trim(DefCode(4));
      // Either way eight men stand close to the line: four on it and four behind when position 4
      // is a linebacker, otherwise five and three.
      if (IsCodeIn(code, {"ILB", "LB", "OLB"})) {
        at(1, 6345, 1537), at(2, 2600, 1537), at(3, 5105, 1537), at(4, 5055, 860), at(5, 3845, 1537);
        at(6, 3795, 860), at(7, 6295, 860), at(8, 2550, 860);
      } else {
        at(1, 6965, 1537), at(2, 1985, 1537), at(3, 4475, 1537), at(4, 3175, 1537), at(5, 5675, 1537);
        at(6, 4450, 860), at(7, 6295, 860), at(8, 2555, 860);
      }
      at(9, 8850, 1300), at(10, 4450, 275), at(11, 350, 1300);
      break;
    }
    default: {
      const std::string code = Trim(DefCode(4));
      // Nine men stand close here: five on the line and four behind, or six and three. Only two
      // stay deep.
      if (IsCodeIn(code, {"ILB", "LB", "OLB"})) {
        at(1, 7225, 1537), at(2, 1625, 1537), at(3, 4425, 1537), at(4, 5055, 860), at(5, 3025, 1537);
        at(6, 5625, 1537), at(7, 3795, 860), at(8, 6295, 860), at(9, 2550, 860);
      } else {
        at(1, 7775, 1537), at(2, 1285, 1537), at(3, 5175, 1537), at(4, 3875, 1537), at(5, 6475, 1537);
        at(6, 2575, 1537), at(7, 2825, 860), at(8, 4425, 860), at(9, 6025, 860);
      }
      at(10, 5500, 350), at(11, 3600, 350);
      break;
    }
  }

  // The better cover man takes the right side.
  const auto corners = CornerPair(platoon);
  // Platoons 6 and 7 have no pair to compare. In platoon 3, if position 7 rates 4 in pass defence
  // and position 8 rates 6, position 7 goes to 350 and position 8 to 8850.
  if (corners.first != 0) {
    const bool change = CornersChange(corners);
    m[corners.first].x = change ? 350 : 8850;
    m[corners.second].x = change ? 8850 : 350;
  }

  // Coverage depth: toward the line is down the picture.
  double shift = 0;
  const std::string& depth = s.call.CoverageDepth;
  if (depth == TightCoverageCode) shift = 80;
  if (depth == "SHORT") shift = 40;
  if (depth == "DEEP") shift = -40;
  if (depth == VeryDeepCoverageCode) shift = -80;
  // Positions 5 to 11 were given a full y above in every platoon, so repeated calls do not add up
  // the shift. The code test holds linemen in place; tight coverage moves a safety from 275 to
  // 355.
  for (long k = 5; k <= 11; ++k) {
    if (IsCodeIn(DefCode(k), {"LB", "DE-LB", "OLB", "ILB", "DB", "S", "CB"})) m[k].y += shift;
  }

  // Swapped corners trade their names; the marks stay.
  if (s.play.CornerSwapSides[s.game.DefenseTeam] == 1 && corners.first != 0) {
    std::swap(m[corners.first].caption, m[corners.second].caption);
    std::swap(m[corners.first].tip, m[corners.second].tip);
  }
}

std::array<YardRow, 13> VerticalYardRows() {
  const LeagueState& s = S();
  // Row 6 is the ball's row. With the ball at 97, row 9 is the end line at 100 and rows 10 to 12
  // are hidden.
  const long centre = KickoffPhase() ? 100 - s.play.KickoffSpot : s.game.BallSpot;
  std::array<YardRow, 13> rows;
  for (long k = 0; k <= 12; ++k) {
    YardRow& row = rows[static_cast<std::size_t>(k)];
    row.yard = centre - 6 + k;
    // Yards 0 and 100 are tested before the multiples of 5, since they are such multiples too and
    // would otherwise be drawn as ordinary yard lines.
    if (row.yard == 0) {
      row.kind = YardRow::GoalLine;
    } else if (row.yard == 100) {
      row.kind = YardRow::EndLine;
    } else if (row.yard < 0 || row.yard > 100) {
      row.kind = YardRow::Hidden;
    } else if (row.yard % 5 == 0) {
      row.kind = YardRow::YardLine;
      // Numbers count down again past midfield: yard 65 shows 35.
      row.number = row.yard <= 50 ? row.yard : 100 - row.yard;
    } else {
      row.kind = YardRow::Hash;
    }
  }
  return rows;
}

// --- the horizontal display ---

bool ScrimmageSpacing() {
  // Punts are spaced like scrimmage plays; kickoffs and kicks at goal are not.
  const std::string& phase = S().game.PlayPhase;
  return phase == "OFFENSE" || phase == "DEFENSE" || phase == OffenseCalledPhase || phase == "PUNT" ||
         phase == "PUNTRETURN";
}

void OffenseFrameZero() {
  LeagueState& s = S();
  PlayText& f = s.text;
  const PlayCall& c = s.call;
  // Frame 1 is not touched here; frame 0 is written below.
  for (long k = 1; k <= 11; ++k) {
    for (long frame = 2; frame <= 30; ++frame) {
      f.OffenseScreenPos1(k, frame) = -99;
      f.OffenseScreenPos2(k, frame) = -99;
    }
  }
  const auto at = [&](long k, long lateral, long depth) {
    f.OffenseScreenPos1(k, 0) = static_cast<Integer>(lateral);
    f.OffenseScreenPos2(k, 0) = static_cast<Integer>(depth);
  };
  const auto all_depths = [&](long depth) {
    for (long k = 1; k <= 11; ++k) f.OffenseScreenPos2(k, 0) = static_cast<Integer>(depth);
  };
  const auto labels = [&](const char* text) {
    for (long k = 1; k <= 11; ++k) f.OffenseVideoLabels[k] = text;
  };
  // The five laterals go to positions 7 to 11 in that order. They run against the vertical
  // display's x: position 7 stands at 1975 there, left of the centre, and at lateral 6 here.
  const auto line = [&](long a, long b, long cc, long d, long e, long depth) {
    const long laterals[5] = {a, b, cc, d, e};
    for (long k = 7; k <= 11; ++k) at(k, laterals[k - 7], depth);
  };
  const std::string& phase = s.game.PlayPhase;

  if (phase == "FIELDGOALRETURN" || phase == "EXTRAPOINT") {
    all_depths(0);
    // The common label comes first because it covers all eleven boxes; the letters below then
    // replace it for particular men. The other kicking phases follow the same order.
    labels(kDefaultBoxLabel);
    f.OffenseVideoLabels[3] = f.OffenseVideoLabels[4] = "B";
    f.OffenseVideoLabels[1] = "H";
    f.OffenseVideoLabels[6] = "K";
    at(1, 0, -7), at(2, 12, -1), at(3, -6, -3), at(4, 6, -3), at(5, -9, -1), at(6, 3, -9);
    line(6, 3, 0, -3, -6, 0);
    return;
  }
  if (KickoffPhase()) {
    s.game.BallSpot = 100 - s.settings.KickoffLine;
    const long kick = s.play.KickoffSpot - s.play.KickoffPenaltyYards;
    all_depths(-99);
    labels(kDefaultBoxLabel);
    at(1, 0, kick - 55), at(2, 7, kick - 45), at(3, -7, kick - 45), at(4, 9, kick - 15), at(5, 0, kick - 15);
    at(6, -9, kick - 15);
    line(10, 5, 0, -5, -10, kick);
    // With the kick at 35 and no penalty, lower is 13.75: position 7 goes from 35 to 21 and
    // position 1 from -20 to -34.
    const double lower = (s.play.KickoffSpot - 30) * 2.75;
    for (long k = 1; k <= 11; ++k) {
      f.OffenseScreenPos2(k, 0) = static_cast<Integer>(RoundHalfEven(f.OffenseScreenPos2(k, 0) - lower));
    }
    // Told from the ball, these rows would put the front line on the kicking side of the ball
    // and the returner on the other: the rows keep their spacing behind a front line 10 yards
    // on the receiving side.
    const long front = f.OffenseScreenPos2(7, 0) + kKickoffFrontLineGap;
    for (long k = 1; k <= 11; ++k)
      f.OffenseScreenPos2(k, 0) = static_cast<Integer>(f.OffenseScreenPos2(k, 0) - front);
    return;
  }
  if (PuntPhase()) {
    all_depths(0);
    labels(kDefaultBoxLabel);
    f.OffenseVideoLabels[2] = f.OffenseVideoLabels[4] = "G";
    f.OffenseVideoLabels[3] = "B";
    f.OffenseVideoLabels[6] = "P";
    at(1, 9, -1), at(2, 16, -1), at(3, -2, -4), at(4, -16, -1);
    // Near the end line the punter stands closer, so that ball spot and distance never add up to
    // more than 109: at 97 he is 12 back instead of 15.
    at(6, 0, s.game.BallSpot > 94 ? s.game.BallSpot - 109 : -15);
    line(6, 3, 0, -3, -6, 0);
    return;
  }

  // Scrimmage: labels.
  for (long p = 1; p <= 5; ++p) {
    // The label uses the vertical display's reading of the code, while the placing below uses the
    // horizontal one. An "HB" in position 4 is therefore labelled T but placed among the backs.
    const std::string kind = SkillKind(OffCode(p), p);
    f.OffenseVideoLabels[p] = kind == "WR" ? "W" : kind == "TE" ? "T" : "R";
    if (kind == "RB" && p == s.play.LeadBlockerSlot) f.OffenseVideoLabels[p] = "F";
  }
  f.OffenseVideoLabels[6] = "Q";
  for (long k = 7; k <= 11; ++k)
    f.OffenseVideoLabels[k] = Pad2((OffBio(k).RunBlock + OffBio(k).PassBlock) / 2);
  // Uniform numbers replace the labels of all eleven, so this has to follow the letters and
  // ratings.
  if (s.settings.PrefsRec.UniformNumbersShown == 1) {
    for (long k = 1; k <= 11; ++k) f.OffenseVideoLabels[k] = UniformText(OffBio(k));
  }

  all_depths(0);
  const bool shotgun = c.CoachOptionA == "Y";
  at(6, 0, shotgun ? -5 : -3);
  line(6, 3, 0, -3, -6, 0);

  std::array<std::string, 6> kind;
  for (long p = 1; p <= 5; ++p) kind[p] = SkillKind(OffCode(p), p, true);
  const std::array<long, 6> place = ReceiverPlaces(true);

  // Running backs.
  const long backfield = s.play.FormationRBCount - c.RbWide[1] - c.RbWide[2];
  long met = 0;
  for (long p = 1; p <= 5; ++p) {
    if (kind[p] != "RB") continue;
    // References into frame 0: each adjustment below works on the value the step before it left
    // there.
    Integer& lateral = f.OffenseScreenPos1(p, 0);
    Integer& depth = f.OffenseScreenPos2(p, 0);
    // Holds which of the two wide entries matched, not just that one did, because the entry
    // decides the side: 1 gives -11 and 2 gives 11.
    long wide = 0;
    for (long k = 1; k <= 2; ++k) {
      if (c.RbWideSlot[k] == p && c.RbWide[k] == 1) wide = k;
    }
    depth = wide != 0 ? -3 : shotgun ? -8 : -7;
    if (wide != 0) {
      lateral = wide == 1 ? -11 : 11;
    } else {
      ++met;
      if (backfield == 1) {
        lateral = 0;
      } else if (backfield == 2) {
        if (met <= 2) lateral = met == 1 ? -3 : 3;
        if (c.SpecialPlayFlag == 1) {
          lateral = 0;
          depth = p == s.play.TailbackSlot ? -11 : -7;
        }
      } else if (backfield == 3 || backfield == 4) {
        if (met <= 3) lateral = static_cast<Integer>(-3 + (met - 1) * 3);
        if (backfield == 4 && met == 4) lateral = -13, depth = 0;
      }
    }
    // Pushes outward from the lateral already set: 3 becomes 10, -3 becomes -10, and a back at 0
    // goes to -7.
    if (c.SpecialPlayFlag == 2) {
      depth = -3;
      lateral += lateral > 0 ? 7 : -7;
    }
    // Runs after the push above, so a back already moved to 10 or -10 keeps that lateral and only
    // his depth is set.
    if (OffCode(p) == "HB" && (p == 3 || p == 4)) {
      if (lateral == -3 || lateral == 0) lateral = -7;
      if (lateral == 3) lateral = 7;
      depth = -3;
    }
  }

  // Tight ends.
  long t = 0;
  const long ends = s.play.FormationTECount;
  for (long p = 1; p <= 5; ++p) {
    if (kind[p] != "TE") continue;
    ++t;
    f.OffenseScreenPos2(p, 0) = 0;
    if (ends == 1) at(p, c.StrongSide == "L" ? 9 : -9, 0);
    if ((ends == 2 || ends == 3) && t <= 2) at(p, t == 1 ? -9 : 9, 0);
    if (ends == 3 && t == 3) at(p, -12, -3);
  }

  // Receivers by their place.
  const long receiver_laterals[6] = {0, -14, 14, -17, 17, -20};
  for (long p = 1; p <= 5; ++p) {
    if (kind[p] != "WR") continue;
    const long q = place[p];
    // Counts five linemen, the tight ends and the receivers up to this place, to keep at most
    // seven men on the line. With one tight end, place 1 makes seven and stands at 0; place 2
    // would be the eighth and stands at -1.
    at(p, receiver_laterals[q], 5 + ends + q <= 7 ? 0 : -1);
    if (c.SpecialPlayFlag == 3 || c.SpecialPlayFlag == 4) {
      // Places 1 and 3 share the outer lateral and 2 and 4 the inner one, with 3 and 4 dropped to
      // -3 behind them.
      const long sign = c.SpecialPlayFlag == 3 ? 1 : -1;
      if (q == 1) at(p, 17 * sign, f.OffenseScreenPos2(p, 0));
      if (q == 2) at(p, 14 * sign, f.OffenseScreenPos2(p, 0));
      if (q == 3) at(p, 17 * sign, -3);
      if (q == 4) at(p, 14 * sign, -3);
    }
  }

  // The single wing.
  if (c.SpecialPlayFlag == 5) {
    const long sign = c.StrongSide == "L" ? 1 : -1;
    at(1, 0, -5), at(2, 3 * sign, -4), at(3, 15 * sign, -3), at(4, -6 * sign, 0), at(5, 12 * sign, 0);
    at(6, 9 * sign, -4);
    // The line cannot use the sign alone, because its positions are not mirrored man for man. In
    // both lists three men stand on the strong side of the centre and one on the other.
    if (sign == 1) {
      line(9, 6, 0, 3, -3, 0);
    } else {
      line(3, -3, 0, -6, -9, 0);
    }
  }
}

void DefenseFrameZero() {
  LeagueState& s = S();
  PlayText& f = s.text;
  const PlayCall& c = s.call;
  for (long k = 1; k <= 11; ++k) {
    for (long frame = 2; frame <= 30; ++frame) {
      f.DefenseScreenPos1(k, frame) = -99;
      f.DefenseScreenPos2(k, frame) = -99;
    }
  }
  const auto at = [&](long k, long lateral, long depth) {
    f.DefenseScreenPos1(k, 0) = static_cast<Integer>(lateral);
    f.DefenseScreenPos2(k, 0) = static_cast<Integer>(depth);
  };
  const auto lat = [&](long k, long lateral) { f.DefenseScreenPos1(k, 0) = static_cast<Integer>(lateral); };
  const auto dep = [&](long k, long depth) { f.DefenseScreenPos2(k, 0) = static_cast<Integer>(depth); };
  const auto all_depths = [&](long depth) {
    for (long k = 1; k <= 11; ++k) dep(k, depth);
  };
  const auto labels = [&](const char* text) {
    for (long k = 1; k <= 11; ++k) f.DefenseVideoLabels[k] = text;
  };

  // At a kickoff this side is the kicking team. The row runs from lateral -15 to 15 in steps of 3;
  // position 6 is then moved from its middle to 7 yards behind the ball.
  if (KickoffPhase()) {
    all_depths(0);
    labels(kDefaultBoxLabel);
    const long depths[12] = {0, 0, -1, -2, -3, -4, 0, -4, -3, -2, -1, 0};
    for (long k = 1; k <= 11; ++k) at(k, 3 * (k - 6), depths[k]);
    at(6, 0, -7);
    f.DefenseVideoLabels[6] = "K";
    return;
  }
  if (PuntPhase()) {
    all_depths(0);
    labels(kDefaultBoxLabel);
    for (long k = 3; k <= 11; ++k) lat(k, 3 * (k - 7) - 2);
    // The returner waits 43 yards away, or at yard 10 when the ball is nearer: from 30 he stands
    // 20 back.
    at(1, 0, s.game.BallSpot < 43 ? -(s.game.BallSpot - 10) : -43);
    f.DefenseVideoLabels[1] = "R";
    // Comes after the even row, which had put position 4 at -11.
    lat(2, -16), lat(4, 16);
    return;
  }

  KeepPlatoonInRange();
  const long platoon = s.game.DefPlatoon;
  for (long k = 1; k <= 11; ++k) {
    const PlayerBioRecord& bio = DefBio(k);
    f.DefenseVideoLabels[k] = s.settings.PrefsRec.UniformNumbersShown == 1
                                  ? UniformText(bio)
                                  : Pad2(bio.RunDefense + bio.PassRush + bio.PassDefense);
  }

  // Depths of the second row, the corners and the deep men; more negative is farther from the
  // line. "DEEP" turns -5, -4 and -11 into -6, -6 and -14.
  long a = -5, cb = -4, sf = -11;
  const std::string& depth = c.CoverageDepth;
  if (depth == TightCoverageCode) a += 1, cb += 3, sf += 3;
  if (depth == "SHORT") a += 1, cb += 1, sf += 1;
  if (depth == "DEEP") a -= 1, cb -= 2, sf -= 3;
  if (depth == VeryDeepCoverageCode) a -= 2, cb -= 4, sf -= 6;

  all_depths(0);
  const bool three = ThreeManFront();
  if (three) {
    // Position 1, right of the centre on the vertical display, has a positive lateral, so the
    // defence's laterals run the opposite way to the offence's.
    at(1, 6, 0), at(2, -6, 0), at(3, 0, 0), at(4, -2, a);
  } else {
    at(1, 6, 0), at(2, -6, 0), at(3, 2, 0), at(4, -2, 0);
  }
  switch (platoon) {
    case 1:
    case 2:
      at(5, three ? 3 : 0, a), at(6, 8, a), at(7, -8, a), at(8, 14, cb), at(9, -14, cb), at(10, 6, sf),
          at(11, -6, sf);
      break;
    case 3:
      if (three) {
        at(4, 0, a);
      } else {
        dep(4, 0);
      }
      at(5, 8, a), at(6, -8, a), at(7, 14, cb), at(8, -14, cb), at(9, 8, sf + 1), at(10, -8, sf + 1),
          at(11, 0, sf);
      break;
    case 4:
      at(5, three ? 2 : 0, a), at(6, 14, cb), at(7, -14, cb), at(8, 7, sf + 1), at(9, -7, sf + 1),
          at(10, 2, sf);
      at(11, -2, sf);
      break;
    case 5:
      if (three) lat(4, 0);
      at(5, 14, cb), at(6, -14, cb), at(7, 4, sf), at(8, -4, sf), at(9, 9, sf + 1), at(10, -9, sf + 1),
          at(11, 0, sf);
      break;
    case 6:
      at(1, 8, 0), at(2, -8, 0), at(3, 2, 0), dep(4, 0), at(5, 5, 0), at(6, 3, a), at(7, 6, a), at(8, -6, a);
      at(9, 14, cb), at(10, 0, sf), at(11, -14, cb);
      // The places above suit a lineman in position 4. With three up front, positions 3 to 6 are
      // rearranged: the line stands at 8, 4, -2 and -8, the second row at 6, 2, -2 and -6.
      if (three) lat(3, 4), at(4, 2, a), lat(5, -2), lat(6, -2);
      break;
    default:
      at(1, 8, 0), at(2, -8, 0), at(3, three ? 0 : 2, 0), dep(4, 0);
      if (three) at(4, -2, a);
      at(5, 5, 0), at(6, -5, 0), at(7, three ? 2 : 0, a), at(8, 6, a), at(9, -6, a), at(10, 11, sf),
          at(11, -11, sf);
      break;
  }

  const auto corners = CornerPair(platoon);
  if (corners.first != 0) {
    const bool change = CornersChange(corners);
    lat(corners.first, change ? -14 : 14);
    lat(corners.second, change ? 14 : -14);
  }

  // Spread of the backs.
  for (long k = 4; k <= 11; ++k) {
    std::string code = DefCode(k);
    // This mixed code is settled by position: from 7 on he spreads with the backs, before that he
    // counts as a linebacker and stays.
    if (code == LbDbPositionCode) code = k >= 7 ? "S" : "LB";
    if (!IsCodeIn(code, {"S", "CB", "DB"})) continue;
    Integer& l = f.DefenseScreenPos1(k, 0);
    // The step grows with the distance from the middle and carries its sign, so adding it widens
    // and subtracting it narrows: 14 becomes 17 or 11, 4 becomes 5 or 3, and 0 stays.
    long move = l < -5 ? -3 : l <= -2 ? -1 : l > 5 ? 3 : l >= 2 ? 1 : 0;
    if (c.CoverSpread == "OUT") l = static_cast<Integer>(l + move);
    if (c.CoverSpread == InsideSpreadCode) l = static_cast<Integer>(l - move);
  }

  // The line's option.
  const long front = three ? 3 : 4;
  // Looks one place past the front, and further for platoons 6 and 7 with their longer lines. The
  // code test drops men who are not linemen; a "DE-LB" in position 4 still moves.
  const long last = front + 1 + (platoon == 6 ? 1 : platoon == 7 ? 2 : 0);
  for (long k = 1; k <= last; ++k) {
    if (!IsCodeIn(DefCode(k), {"DE", "DE-LB", "DT", "DL"})) continue;
    Integer& l = f.DefenseScreenPos1(k, 0);
    const std::string& option = c.DefenseOption;
    if (option == LeftLineCode) l = static_cast<Integer>(l + 2);
    if (option == RightLineCode) l = static_cast<Integer>(l - 2);
    // The middle man at 0 has no inner side and stays; the outside option moves him to 1.
    if (option == InsideLineCode && l != 0) l = static_cast<Integer>(l > 0 ? l - 1 : l + 1);
    if (option == OutsideLineCode) l = static_cast<Integer>(l >= 0 ? l + 1 : l - 1);
  }

  if (s.play.CornerSwapSides[s.game.DefenseTeam] == 1 && corners.first != 0) {
    std::swap(f.DefenseVideoLabels[corners.first], f.DefenseVideoLabels[corners.second]);
  }

  // No one stands deeper than the back of the end zone allows.
  for (long k = 1; k <= 11; ++k) {
    // Distances to the end line are measured from the ball: at spot 1 a man 11 deep exceeds the
    // limit of 10. He is set to 9, which fits any spot from 0 up. Kickoffs and punts have returned
    // before this.
    if (-f.DefenseScreenPos2(k, 0) > s.game.BallSpot + 9) dep(k, -9);
  }
}

}  // namespace zentor
