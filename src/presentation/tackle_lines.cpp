/*
 * Writes the closing lines of a play's narrative by random choice among wordings, reading the play
 * and game records of the shared league state. The usual pattern is to open a blank line and then
 * overwrite it with Replace, so a later Replace overrules an earlier one and the order of the
 * tests decides which wording wins. Spots are distances to the goal the offence attacks, zero or
 * less meaning beyond it. The result step also writes back to the play: it settles the touchdown,
 * fumble and downed flags, and the out-of-bounds step may propose a penalty.
 */
#include "presentation/tackle_lines.h"

#include <cstdlib>
#include <string>

#include "engine/field_players.h"
#include "model/arith.h"
#include "presentation/narrative.h"

namespace zentor {
namespace {

using namespace narrative;

constexpr std::string_view kEndZoneWord = "the end zone";

LeagueState& S() {
  return State();
}

// Where the carrier went down, as the distance to the goal the offence attacks. A punt is
// told from the kicking side, whose spot is where the return ended.
long EndSpot() {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  // A punt from 70 that travels 40 and comes back 10 ends at 70 - 40 + 10 = 40.
  if (s.game.PlayKind == 3) return s.game.BallSpot - p.PuntYardage + p.PuntReturnYardage;
  return s.game.BallSpot - p.PlayYards;
}

// The yard line of a spot, or the end-zone word beyond the goal line.
std::string SpotWords(long spot) {
  if (spot <= 0) return std::string(kEndZoneWord);
  return Num(Fold(spot));
}

bool Home(long side) {
  return side == 2;
}

// The home crowd after a big play by the home side: a cheer on the line, a big cheer on the
// line before it after more than 30 yards or three lines back after more than 50.
void CrowdSound(long yards) {
  // The sounds are placed by counting back from the last line, so the play's earlier lines must
  // already be written. Exactly 50 yards still belongs to the middle case and exactly 30 to the
  // smallest.
  if (yards > 50) {
    SoundAt(Count() - 3, 7);
  } else if (yards > 30) {
    SoundAt(Count() - 1, 7);
  } else {
    Sound(6);
  }
}

// DescribeTackle passes 1 to 19; the default takes 19, and 6 and 13 share one phrase.
std::string TackleWording(long k, const std::string& tackler) {
  switch (k) {
    case 1:
      return "tackled hard by " + tackler;
    case 2:
      return tackler + " brings him down";
    case 3:
      return "brought down by " + tackler;
    case 4:
      return tackler + " makes the tackle";
    case 5:
      return "stopped by " + tackler;
    case 6:
    case 13:
      return G(1) + " " + tackler;
    case 7:
      return tackler + " wraps him up";
    case 8:
      return "dragged down by " + tackler;
    case 9:
      return tackler + " gets him";
    case 10:
      return "hauled down by " + tackler;
    case 11:
      return tackler + " stops him";
    case 12:
      return "taken down by " + tackler;
    case 14:
      return tackler + " drags him down";
    case 15:
      return "wrapped up by " + tackler;
    case 16:
      return tackler + " on the tackle";
    case 17:
      return "pulled down by " + tackler;
    case 18:
      return tackler + " is there";
    default:
      return "brought to the ground by " + tackler;
  }
}

// A long gain that a defender ran down before the goal.
bool ChasedDown() {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  const long gain = p.PlayYards;
  const bool run = s.game.PlayKind == 1;
  long needed = 35;
  // A run's bar is drawn afresh from 21 to 40 yards, while a pass's depends on the call, from 30
  // up to 50. Calls matched by none of the tests keep 35.
  if (run) {
    needed = 20 + D(20);
  } else if (IsCallIn({"SCREEN", "SHORT"}) || IsQuickPass()) {
    needed = 30;
  } else if (IsCallIn({"LONG", FleaFlickerCode})) {
    needed = 40;
  } else if (IsCallIn({"BOMB", "HAILMARY"})) {
    needed = 50;
  }
  // Both the gain and the end spot count: a 45-yard run from 80 ends at 35 and is no chase, while
  // the same run from 70 ends at 25 and is.
  return gain > needed && EndSpot() < 30 && p.TouchdownFlag != "Y";
}

}  // namespace

void DescribeTackle() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const GameState& g = s.game;
  const std::string& tackler = p.TacklerName;

  if (IsCall(KickoffChoice4Code) || p.Tackler == 0 || p.TouchdownFlag == "Y") return;
  // This is the comparison by which DescribePlayResult declares a touchdown, so a score is caught
  // here even while the flag is unset.
  if (g.PlayKind != 3 && p.PlayYards >= g.BallSpot) return;
  if (s.call.TryType == "TRYTWO" && p.PlayYards >= 2) return;
  if (IsCall(QbKneelCode)) return;

  // 1. The spot.
  const long spot = EndSpot();
  // Marks the last two lines already written, so it must come before the tackle opens its own line
  // and moves Count on.
  SpotAt(Count(), spot);
  SpotAt(Count() - 1, spot);
  std::string spotText = spot <= 0 ? "in " + std::string(kEndZoneWord) : "at the " + Num(Fold(spot));
  // A catch with no yards after it, such as 12 gained and 12 in the air, gets no spot, and the
  // empty text makes step 6 add nothing.
  if (p.PassResult == "C" && p.PlayYards == p.PassAirYards) spotText.clear();

  // 2. The hit.
  long hit = 1;
  const bool fumbled = p.FumbleResult == "Y" || p.FumbleResult == "O" || p.FumbleResult == "D";
  // A value of 1 is an ordinary tackle and 2 a hard one. A fumble makes it hard in 30 of 50 rolls,
  // against one in 50 otherwise.
  if (fumbled) {
    if (D(50) <= 30) hit = 2;
  } else {
    const bool hard = OneIn(50);
    // A loss gets a further chance of one in ten on top of the general one.
    const bool lossHit = p.PlayYards < 0 && OneIn(10);
    if (hard || lossHit) hit = 2;
  }
  const bool longGain = p.PlayYards > 10 + D(20);
  // Any run beyond 30 yards, and some from 12 up, goes back to the ordinary wording, even after a
  // fumble.
  if (g.PlayKind == 1 && longGain) hit = 1;

  // 3. A line of its own.
  Line("");
  if (p.TouchdownFlag != "Y") Sound(1);

  if (hit == 1) {
    if (OneIn(300)) {
      Replace(G(4));
      Line(OneIn(10) ? tackler + " falls on him" : tackler + " " + G(184));
    } else {
      // Of the 30 rolls, 19 go to the wording table; the other 11 use a stock phrase that two
      // times in three gives way to "the tackle by".
      const long k = D(30);
      if (k <= 19) {
        Replace(TackleWording(k, tackler));
      } else {
        Replace(tackler + " " + G(5));
        if (D(3) <= 2) Replace("the tackle by " + tackler);
      }
      if (OneIn(50)) {
        // Each pair is an upper bound and its text: 1 to 6 gives " hits him" and 7 to 10 " stops
        // him". The ending is drawn separately, as in "hits him low".
        const std::string_view how = By(D(10), {{6, " hits him"}, {10, " stops him"}});
        const std::string_view ending = By(D(7), {{1, " hard"},
                                                  {2, " in his tracks"},
                                                  {3, " at the knees"},
                                                  {4, " from behind"},
                                                  {5, " with authority"},
                                                  {6, " head on"},
                                                  {7, " low"}});
        Replace(tackler + std::string(how) + std::string(ending));
      }
      if (OneIn(10)) {
        Line(By(D(5), {{1, "solid tackle"},
                       {2, "a good hit"},
                       {3, "he went down hard"},
                       {4, "that one hurt"},
                       {5, "nice tackle"}}));
      }
    }
    // Comes after the other wordings because Replace writes over whatever the last line is by
    // then.
    if (ChasedDown()) Replace(D(3) <= 2 ? "caught from behind by " + tackler : "run down by " + tackler);
  } else {
    const long k = D(10);
    switch (k) {
      case 1:
        Replace("what a hit by " + tackler);
        break;
      case 2:
        Replace("crushed by " + tackler);
        break;
      case 3:
        Replace("a big hit from " + tackler);
        break;
      case 5:
        Replace("leveled by " + tackler);
        break;
      case 6:
        Replace("drilled by " + tackler);
        break;
      case 4:
        Replace(tackler + " lays him out");
        break;
      // Rolls 7 to 10 share this phrase, so it is the most frequent of the hard hits.
      default:
        Replace(G(2) + " " + tackler);
        break;
    }
  }

  // 6. Runs and passes: where he went down.
  if (g.PlayKind != 1 && g.PlayKind != 2) return;
  if (!spotText.empty()) {
    // The length is taken before the spot is added: a text of up to 29 characters is extended, a
    // longer one leaves the spot to a new line.
    if (Last().size() < 30) {
      Append(" " + spotText);
    } else {
      Line(spotText);
    }
  }
  if (hit == 2 && p.FumbleResult == "Y" && OneIn(3)) Append("!");
  // Exactly 10 must remain: 17 to go and 7 gained qualifies, 8 gained does not.
  if (g.YardsToGo >= 15 && g.YardsToGo - p.PlayYards == 10) Line("that makes it a little more manageable");
}

// Words a carrier leaving the field. The two early returns skip the late-hit roll at the end.
void DescribeOutOfBounds() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const std::string spot = SpotWords(EndSpot());
  const std::string& tackler = p.TacklerName;

  const long k = D(10);
  if (k <= 3) {
    // Trailing blanks are cut because the spot text begins with its own.
    std::string text = G(151);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    Replace(text + " at the " + spot);
    Line(tackler + " pushes him out");
    return;
  }
  switch (k) {
    case 4:
      Replace("forced out by " + tackler);
      break;
    case 5:
      Replace(tackler + " pushes him out");
      break;
    case 6:
      Replace("knocked out of bounds by " + tackler);
      break;
    case 7:
      Replace(tackler + " shoves him out");
      break;
    case 8:
      Replace(tackler + " forces him out");
      break;
    case 9:
      Replace(tackler + " runs him out of bounds");
      break;
    default:
      Replace("driven out of bounds by " + tackler);
      break;
  }
  const bool dive = D(3) <= 2;
  if (p.HeadOutOfBoundsOption == "Y" && dive) {
    Replace("he gets out of bounds at the " + spot);
    return;
  }
  const long j = D(10);
  const std::string joint = j == 2 ? " near the " : j == 3 ? " around the " : " at the ";
  if (Last().size() < 30) {
    Append(joint + spot);
  } else {
    Line(joint + spot);
  }
  // A code set earlier is kept, so a late hit is proposed only when the play has no penalty yet,
  // tied to the last line written so far.
  if (OneIn(5) && p.PenaltyCode.empty()) {
    p.PenaltyCode = "DEF-LATEHIT";
    p.PenaltyTextLine = Count();
  }
}

void DescribePlayResult() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const GameState& g = s.game;
  const long gain = p.PlayYards;
  const bool reaches = gain >= g.BallSpot;

  // 1.
  if (s.settings.PrefsRec.DisplayStyle == 0 && p.TouchdownFlag != "Y" && !reaches) Sound(8);
  // Clearing the fumble here lets a scoring play pass the early return below.
  if (reaches) {
    p.TouchdownFlag = "Y";
    p.FumbleResult = "N";
  }

  // 2. Was he down before the ball came out?
  s.net.CarrierDowned = "N";
  {
    const bool scrimmage = g.PlayKind == 1 || g.PlayKind == 2;
    // There are two independent chances: 20 percent with a gain within D(30), or 90 percent within
    // D(3). At no gain both distance tests hold, so he is down with 1 - 0.8 x 0.1 = 92 percent.
    // More than 30 yards either way never qualifies.
    const bool a = D(10) <= 2;
    const bool b = std::abs(gain) <= D(30);
    const bool c = D(10) <= 9;
    const bool d = std::abs(gain) <= D(3);
    if (scrimmage && p.TouchdownFlag != "Y" && ((a && b) || (c && d))) s.net.CarrierDowned = "Y";
  }
  // A fumble by a carrier who was not ruled down leaves without a result line.
  if (p.FumbleResult != "N" && s.net.CarrierDowned != "Y") return;

  // 3.
  p.TouchdownFlag = "N";
  Line("");

  if (reaches) {
    // 4. Touchdown.
    if (s.settings.GoalPostRule == "GOALLINE" && OneIn(100)) {
      Replace("he's hit at the goal line...");
      // Keeps the suspense line and gives the touchdown text a fresh one to overwrite.
      Line("");
    }
    const long k = D(10);
    if (k <= 2) {
      Replace(G(152));
    } else if (k == 3) {
      Replace("touchdown " + Trim(s.slots.TeamRec[Offence()].City.str()) + "!");
    } else {
      Replace("TOUCHDOWN!");
    }
    Spot(0);
    if (Home(Offence())) CrowdSound(gain);
    if (s.call.TryType == "TRYTWO") Replace("he's in!");
    p.TouchdownFlag = "Y";
    p.KeepFormationFlag = "N";
    return;
  }

  if (gain < 0) {
    // 5. Loss.
    if (Home(Defence()) && -gain > 2) Sound(6);
    if (IsCall("FUMBLEPUNT")) {
      TakeBack();
    } else {
      const std::string yards = Num(-gain);
      std::string text = D(10) == 1 ? yards + " yard loss" : "loss of" + Signed(-gain);
      // A run earns the mark from a loss of 2 yards, a pass from 10.
      if ((g.PlayKind == 1 && -gain > 1) || (g.PlayKind == 2 && -gain > 9)) text += "!";
      Replace(text);
    }
    if (p.SafetyFlag == "Y") Line(G(185));
    return;
  }

  if (gain == 0) {
    // 6. No gain.
    Replace(D(10) <= 2 ? G(162) : "no gain on the play");
    // Each of these overrules the one before, so a kneel wins over the short-of-the-marker text.
    if (g.YardsToGo == 0) Replace(D(10) <= 2 ? "they didn't make it" : "no gain, short of the marker");
    if (IsCall(QbKneelCode)) Replace("he's down");
    return;
  }

  // 7. Gain.
  const bool bigGain = gain > 20 + D(10);
  // The bar lies between 21 and 30, so 31 yards always pass it, while 25 pass only when D(10)
  // gives 4 or less.
  if (Home(Offence()) && p.FumbleResult != "D" && bigGain && gain >= g.YardsToGo) CrowdSound(gain);
  const std::string yards = Num(gain);
  const long margin = 3 + D(3);
  // With 10 to go and a margin of 4 this holds for gains of 11 to 14. Longer gains, and exactly
  // 10, take the plain wording.
  const bool firstDown = gain >= g.YardsToGo + 1 && gain <= g.YardsToGo + margin;
  bool lineTaken = false;
  if (firstDown) {
    if (!ShortForm() && p.FumbleResult == "N") {
      Replace(D(10) == 1 ? G(153) : "first down");
      lineTaken = true;
      if (g.PlayKind == 2) {
        // Without a carrier the age stays 0, below the lowest veteran bar of 28.
        const long age = p.BallCarrier > 0 ? BioOf(p.BallCarrier, Offence()).Age : 0;
        const bool veteran = age >= 27 + D(4);
        if (veteran && OneIn(10)) Replace("the veteran moves the chains");
      }
    }
    // The first-down text used up the line opened in step 3, so the yards need another; otherwise
    // they fill that one.
    if (lineTaken) Line("");
    const long k = D(20);
    if (k == 1) {
      Replace(yards + " yards and the first down");
    } else if (k == 2) {
      Replace(G(163) + Signed(gain));
    } else if (k <= 4) {
      Replace(yards + " yards");
    } else {
      Replace("a pickup of" + Signed(gain));
    }
  } else {
    const long k = D(20);
    if (k == 1) {
      Replace(yards + " yard gain");
    } else if (k == 2) {
      Replace(G(163) + " " + yards);
    } else if (k <= 4) {
      Replace(gain == 1 ? "a yard" : yards + " yards");
    } else if (k == 5) {
      Replace("he picks up " + yards + " there");
    } else {
      Replace("gain of " + yards);
    }
  }
  const bool bang = gain > 20 + D(50);
  if (bang && OneIn(2)) Append("!");
}

}  // namespace zentor
