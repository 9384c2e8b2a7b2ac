/*
 * Tells a run as a series of short text lines, mixing fixed wordings with phrase groups by random
 * draws. DescribeRunPlay settles the shared narrative values and takes a snapshot of the play,
 * then writes the exchange, the run by its type, the blocking, the runner's remarks, the loss or
 * gain, the yard-line calls and the tackle. The order matters, because several steps rewrite or
 * take back the line written just before them. RunLine's return value decides whether the middle
 * steps are run, skipped or the whole description ends.
 */
#include "presentation/run_description.h"

#include <string>

#include "engine/field_players.h"
#include "model/arith.h"
#include "presentation/narrative.h"
#include "presentation/pass_description.h"
#include "presentation/pbp_builder.h"
#include "presentation/tackle_lines.h"

namespace zentor {
namespace {

using namespace narrative;

// Worded to stand between the passer's name and a verb, as in "fakes the counter and pitches left
// to".
constexpr std::string_view kOptionDText = "fakes the counter and";

LeagueState& S() {
  return State();
}

// What the description works with, gathered once.
struct Run {
  std::string qb, carrier, dir;
  std::string type;  // OffensePlayType
  long yards = 0;
  bool td = false;
};

// Copies the names and figures, so the later steps work from one fixed picture of the play. A
// direction other than "L" reads as right.
Run Read() {
  const LeagueState& s = S();
  const Narrative& n = Narr();
  Run r;
  r.qb = n.QuarterbackName;
  r.carrier = n.BallCarrierName;
  r.dir = s.call.RunDirection == "L" ? "left" : "right";
  r.type = s.call.OffensePlayType;
  r.yards = s.play.PlayYards;
  r.td = Touchdown();
  return r;
}

// Valid only after DescribeRunPlay has stored OffPosition for this play.
bool QbCarrier() {
  return Narr().OffPosition == "QB";
}

bool RunningBackCarrier() {
  return Narr().OffPosition == "RB";
}

// The carrier's position code, the single wing turning its tailback into the passer.
std::string CarrierPosition() {
  const LeagueState& s = S();
  const long carrier = s.play.BallCarrier;
  // Under this flag the slot decides, not the player's listed position: slot 1 counts as the
  // passer and slot 6 as a back. Any other slot falls through to the player's own code.
  if (s.call.SpecialPlayFlag == 5) {
    const long slot = OffenseSlotOf(carrier);
    if (slot == 1) return "QB";
    if (slot == 6) return "RB";
  }
  // No carrier gives an empty code, so the tests for passer and running back both fail.
  if (carrier <= 0) return {};
  return Trim(BioOf(carrier, Offence()).OffPositionCode.str());
}

// Backs lined up wide do not count: a formation of two backs with one of them wide leaves 1.
// Callers need at least 2 before they speak of a lead blocker.
long BacksInBackfield() {
  const LeagueState& s = S();
  long wide = 0;
  for (long k = 1; k <= 2; ++k)
    if (s.call.RbWide[k] == 1) ++wide;
  return s.play.FormationRBCount - wide;
}

// --- step 2: the exchange ---

std::string HandOffText(const Run& r) {
  // Draws 1 to 4 each have their own wording, and the rest are shared in pairs by three phrase
  // groups. Groups 42 and 43 lead up to the carrier's name, while 44 follows it.
  const long k = D(10);
  if (k == 1) return r.qb + " hands off to " + r.carrier;
  if (k == 2) return r.qb + " gives it to " + r.carrier;
  if (k == 3) return r.carrier + " takes the handoff";
  if (k == 4) return "handoff to " + r.carrier;
  if (k <= 6) return r.qb + " " + G(42) + " " + r.carrier;
  if (k <= 8) return G(43) + " " + r.carrier;
  return r.carrier + " " + G(44);
}

// The hand-off line with its replacements for a lead blocker who carries and for the counter.
std::string HandOffLine(const Run& r) {
  const LeagueState& s = S();
  std::string text = HandOffText(r);
  // The test for 0 keeps a missing carrier and a missing lead blocker from matching each other.
  if (s.play.BallCarrier == s.play.LeadBlocker && s.play.LeadBlocker != 0 && BacksInBackfield() >= 2) {
    text = D(10) <= 2 ? "the fullback " + r.carrier + " takes it" : r.carrier + " on the fullback dive";
  }
  // Comes last, so the counter wording wins even over the fullback's.
  if (s.call.CoachOptionD == "Y") {
    text = D(10) <= 3 ? r.qb + " fakes one way and gives to " + r.carrier : "counter to " + r.carrier;
  }
  return text;
}

void Exchange(const Run& r) {
  // Works from SnapPlayType, whereas RunLine works from the play type. Pitches, draws and reverses
  // get no line here, because RunLine tells their exchange itself.
  const LeagueState& s = S();
  const std::string& snap = s.play.SnapPlayType;
  const auto snapIs = [&](std::initializer_list<std::string_view> codes) {
    for (std::string_view c : codes)
      if (snap == c) return true;
    return false;
  };
  if (snap == QbMishapPlayCode || snap == BotchedExchangeCode) {
    const long k = D(10);
    if (k <= 3) {
      Line("hand off to");
      Line("uh oh");
      Line("the exchange is botched!");
    } else if (k <= 5) {
      Line("they fumble the exchange!");
    } else {
      Line("a mix-up in the backfield!");
    }
    // Whichever wording came first, one more line follows to say who was involved: the passer
    // alone, or the passer and the carrier.
    if (snap == QbMishapPlayCode) {
      Line(r.qb + " " + G(40));
    } else {
      Line(r.qb + " collides with " + r.carrier + "!");
    }
    // The passer stands in slot 1 under flag 5 and in slot 6 otherwise.
    const long qb = OffensePlayerAt(s.call.SpecialPlayFlag == 5 ? 1 : 6);
    // An empty slot gives age 0, which falls outside the range below and so brings no remark.
    const long age = qb > 0 ? BioOf(qb, Offence()).Age : 0;
    if (age >= 20 && age <= 24) Line("a rookie mistake by " + r.qb);
  } else if (snap == DirectSnapPlayCode) {
    if (D(10) <= 3) {
      Line(OffName(OffensePlayerAt(9)) + " snaps it directly to " + r.carrier);
    } else {
      Line("direct snap to " + r.carrier);
    }
  } else if (snapIs({DiveCode, "OFFTACKLE", "SWEEP", "TRAP", InsideRunCode, StretchCode})) {
    if (QbCarrier()) {
      Line(r.qb + " " + G(40));
    } else {
      Line(HandOffLine(r));
    }
  }
}

// Merges the exchange line and the run line into one line.
void Merge(std::string_view text) {
  // Expects the exchange line followed by the run line. The run line is dropped first so that the
  // replacement lands on the exchange line: "handoff to" the carrier and "trap to the left" become
  // one line such as "trap left by" the carrier.
  TakeBack();
  Replace(text);
}

// The six merged wordings of the trap, off-tackle and sweep.
std::string MergedWording(const Run& r, std::string_view play) {
  // Draws 1 to 3 name the play, 4 and 5 give only the direction, and the last wording takes the
  // other half of the draws.
  const long k = D(10);
  if (k == 1) return r.carrier + " on the " + std::string(play) + " to the " + r.dir;
  if (k == 2) return std::string(play) + " " + r.dir + " by " + r.carrier;
  if (k == 3) return r.carrier + " goes " + r.dir + " on the " + std::string(play);
  if (k == 4) return r.carrier + " heads " + r.dir;
  if (k == 5) return r.carrier + " runs to the " + r.dir;
  return r.carrier + " takes it " + r.dir;
}

// --- step 3: the run by its type; returns false when the description ends here ---

enum class Next { Blocking, Tackle, End };

Next FumbledPuntSnap(const Run& r) {
  const LeagueState& s = S();
  const Narrative& n = Narr();
  const std::string& punter = s.play.PunterName;
  Line(punter + " " + G(102));
  if (OneIn(3)) WindComment();
  if (D(10) <= 3) {
    Line(n.SpecialName5 + " with the snap");
  } else {
    Line("the snap from " + n.SpecialName5);
  }
  // Drawn before the size of the loss is looked at, so both branches use up the same number of
  // draws.
  const std::string_view trouble =
      By(D(10), {{3, "he can't handle it!"}, {6, "the ball is on the ground!"}, {10, "he drops the snap!"}});
  // Yards are negative on a loss: -16 is a disaster, -15 is not.
  if (-r.yards > 15) {
    Line("disaster!");
    Line("the ball gets away from " + punter + "!");
  } else {
    Line(trouble);
  }
  return Next::Blocking;
}

Next BadSnap(const Run& r) {
  const LeagueState& s = S();
  Line(D(2) == 1 ? G(98) : r.qb + " can't find the handle");
  // When the snap itself is also coded as bad, the line is drawn afresh with the carrier's name in
  // place of the passer's.
  if (s.play.SnapPlayType == "BADSNAP") Replace(D(2) == 1 ? G(98) : r.carrier + " can't find the handle");
  return Next::Blocking;
}

Next FakeFieldGoalRun(const Run& r) {
  LeagueState& s = S();
  const Narrative& n = Narr();
  // Stores the distance in the play state as well as naming it: a ball spot of 20 gives 37.
  s.play.FieldGoalDistance = s.game.BallSpot + 17;
  Line(Num(s.play.FieldGoalDistance) + " " + G(106) + " " + s.play.KickerName);
  Line(n.SpecialName6 + " sets up to hold");
  Line("the snap from " + n.SpecialName5);
  if (OneIn(2)) Line("wait...");
  Line(D(10) <= 3 ? r.carrier + " takes off with it!" : r.carrier + " runs with it!");
  return Next::Blocking;
}

Next Scramble() {
  // The drop back and the scramble are told by the pass description's routines, so a run that
  // began as a pass reads like one until the passer leaves.
  DescribeDropBack();
  if (OneIn(1000)) {
    Line(G(45));
    Line("he's down... no, he's up again");
  }
  if (D(3) <= 2) {
    Line(G(27));
    // Rewrites the pressure line just written in a third of the cases instead of adding another.
    if (OneIn(3)) Replace("they're all over him");
  }
  DescribeScramble();
  Line(G(50));
  return Next::Blocking;
}

Next Pitch(const Run& r) {
  const LeagueState& s = S();
  const Narrative& n = Narr();
  const long k = D(10);
  if (k == 1) {
    Line("pitch " + r.dir + " to " + r.carrier);
  } else if (k == 2) {
    Line(r.qb + " pitches " + r.dir + " to " + r.carrier);
  } else if (k <= 4) {
    const long w = D(10);
    if (w <= 2) {
      Line(r.qb + " pitches out to " + r.carrier);
    } else if (w <= 4) {
      Line(r.carrier + " takes the pitch from " + r.qb);
    } else {
      Line("the pitch to " + r.carrier);
    }
    // Only this wording of the pitch leaves the direction out of its first line, so the second
    // line supplies it.
    Line(D(10) <= 5 ? "heading " + r.dir : "he swings out to the " + r.dir);
  } else {
    Line(r.qb + " " + n.OptionDText + " pitches " + r.dir + " to " + r.carrier);
  }
  // A bad pitch ends the whole description here, so no blocking, yard-line or tackle line follows.
  if (s.play.BadPitchFumble == "Y") return Next::End;
  return Next::Blocking;
}

Next Draw(const Run& r) {
  const Narrative& n = Narr();
  const bool delayed = r.type == DelayedDrawCode;
  if (!delayed) {
    if (OneIn(3)) Line(r.qb + " drops back");
  } else {
    Line(r.qb + " drops back as if to pass");
    // The delayed draw always pretends to be a pass, with the drop back and then a remark from
    // group 27 or 28. The plain draw mentions the drop back only one time in three.
    Line(D(10) <= 3 ? G(27) : G(28));
  }
  if (QbCarrier()) {
    Line(D(10) <= 3 ? r.qb + " takes off up the middle" : "quarterback draw");
  } else {
    const long k = D(10);
    if (k <= 3) {
      Line(r.carrier + " on the draw");
    } else if (k <= 5) {
      // Exchange writes nothing for a draw, so the hand-off line is made here when this wording is
      // chosen.
      Line(HandOffLine(r));
      Line(By(D(10), {{3, "it's a draw play"}, {6, "a delayed handoff"}, {10, "the draw"}}));
    } else {
      Line(n.OptionDText + " hands it to " + r.carrier);
    }
  }
  if (delayed) {
    // A passer or a back as carrier only gets an exclamation mark on the last line. A carrier from
    // another position is surprising enough for two lines of his own.
    const std::string& code = n.OffPosition;
    if (code == "QB" || code == "RB" || code == "RB-WR") {
      Append("!");
    } else {
      Line(r.qb + " slips it to " + r.carrier);
      Line("what a surprise!");
    }
  }
  return Next::Blocking;
}

// Matches the play type against each known call and writes its lines. A type found nowhere in the
// chain writes nothing and still goes on to the blocking step.
Next RunLine(const Run& r) {
  const LeagueState& s = S();
  const Narrative& n = Narr();
  const std::string& t = r.type;
  const std::string& punter = s.play.PunterName;

  if (t == "FUMBLEPUNT") return FumbledPuntSnap(r);
  if (t == "BADSNAP") return BadSnap(r);
  // Exchange has already told the mishap, so there is nothing to add.
  if (t == QbMishapPlayCode || t == BotchedExchangeCode) return Next::Blocking;
  if (t == FakePuntRunCode) {
    Line(punter + " takes the snap");
    if (OneIn(2)) Line("he's not kicking it!");
    Line("fake punt!");
    return Next::Blocking;
  }
  if (t == FakeFieldGoalRunACode || t == FakeFieldGoalRunBCode) return FakeFieldGoalRun(r);
  if (t == ScrambleCode) return Scramble();
  if (t == QbKneelCode) {
    Line(r.qb + " " + G(51));
    if (OneIn(3)) Line(G(52));
    // Returning Tackle skips the blocking, the runner's remarks and the yard-line calls, which
    // would make no sense after a kneel.
    return Next::Tackle;
  }
  if (t == TakeSafetyCode) {
    const long k = D(10);
    if (k <= 3) {
      Line(r.qb + " runs out of the end zone");
    } else if (k <= 6) {
      Line(r.qb + " " + G(23));
      Line("he'll take the safety");
    } else {
      Line(r.qb + " steps out the back of the end zone");
    }
    return Next::Tackle;
  }
  if (t == DiveCode || t == InsideRunCode) {
    const long k = D(10);
    if (k == 1) {
      Line("straight ahead");
    } else if (k == 2) {
      Line(s.tables.PbpDescriptions[164].str());
    } else {
      Line(G(164));
    }
    // Half the time the exchange and the run become one line. Two draws in ten pick the special
    // wordings and the other eight give "up the middle".
    if (OneIn(2)) {
      const long m = D(10);
      if (m == 2) {
        Merge("handoff up the middle to " + r.carrier);
      } else if (m == 3) {
        Merge("into the line goes " + r.carrier);
      } else {
        Merge(r.carrier + " up the middle");
      }
    }
    return Next::Blocking;
  }
  if (t == "TRAP") {
    Line(D(10) == 1 ? "trap to the " + r.dir : G(165) + " " + r.dir);
    // The merged wording is drawn only when the merge happens, so the number of random draws
    // varies from play to play.
    if (OneIn(2)) Merge(MergedWording(r, "trap"));
    return Next::Blocking;
  }
  if (t == "OFFTACKLE") {
    const long k = D(10);
    if (k <= 3) {
      Line(r.dir + " side off tackle");
    } else if (k <= 6) {
      Line("off tackle behind " + n.LinemanName);
    } else {
      Line("off tackle to the " + r.dir);
    }
    // The off-tackle run merges one time in three, less often than the trap and the sweep at one
    // in two.
    if (OneIn(3)) Merge(MergedWording(r, "off tackle"));
    return Next::Blocking;
  }
  if (t == "SWEEP") {
    const long k = D(10);
    if (k == 1) {
      Line("sweep to the " + r.dir);
    } else if (k == 2) {
      Line("running wide to the " + r.dir);
    } else if (k == 3) {
      Line("around the end to the " + r.dir);
    } else {
      Line(G(166) + " " + r.dir);
    }
    if (OneIn(2)) Merge(MergedWording(r, "sweep"));
    return Next::Blocking;
  }
  if (t == StretchCode) {
    Line("stretch play to the " + r.dir);
    return Next::Blocking;
  }
  if (t == "PITCH") return Pitch(r);
  if (t == DrawCode || t == DelayedDrawCode) return Draw(r);
  if (t == ReverseCode) {
    // The first hand-off is told only when the final carrier is not a running back. A back who
    // carries the reverse goes straight to the line below.
    if (!RunningBackCarrier()) {
      const long k = D(10);
      if (k <= 2) {
        Line("handoff to " + n.SkillSlot1Name);
      } else if (k <= 4) {
        Line(r.qb + " gives to " + n.SkillSlot1Name);
      } else {
        Line(r.qb + " " + G(167) + " " + n.SkillSlot1Name);
      }
    }
    const long k = D(10);
    if (k == 3 || k == 4) {
      Line(r.carrier + " comes back the other way");
    } else {
      Line("reverse to " + r.carrier + "!");
    }
    return Next::Blocking;
  }
  if (t == DoubleReverseCode) {
    // The three lines follow the ball from hand to hand, so their order must stay as it is.
    Line(r.qb + " " + G(167) + " " + n.SkillSlot1Name);
    Line("he hands to " + n.OtherBackName);
    Line("double reverse to " + r.carrier + "!");
    return Next::Blocking;
  }
  if (t == EndAroundCode) {
    const long k = D(10);
    if (k <= 2) {
      Line(r.qb + " gives to " + r.carrier + "!");
      if (!RunningBackCarrier()) Line("it's an end around");
    } else if (k <= 4) {
      Line("end around to " + r.carrier + " going " + r.dir);
    } else {
      Line("end around by " + r.carrier + "!");
    }
    return Next::Blocking;
  }
  if (t == OverTheTopCode) {
    // A passer who goes over the pile himself needs no hand-off line. Both paths end at the
    // tackle, without blocking or yard-line calls.
    if (QbCarrier()) {
      Line(r.qb + " " + G(168));
    } else {
      const long k = D(10);
      if (k <= 2) {
        Line(r.qb + " hands to " + r.carrier);
      } else if (k <= 4) {
        Line(r.carrier + " takes the handoff");
      } else {
        Line("handoff to " + r.carrier);
      }
      Line(r.carrier + " " + G(168));
      // Replaces the dive line just written, leaving the hand-off line before it in place.
      if (OneIn(3)) Replace("he dives over the pile");
    }
    return Next::Tackle;
  }
  if (t == CoachRunCodeB) {
    Line(r.qb + " runs the option");
    Line("he pitches to " + r.carrier);
    return Next::Blocking;
  }
  if (t == QbBootlegCode) {
    Line(r.qb + " fakes the handoff");
    Line("it's a bootleg!");
    return Next::Blocking;
  }
  return Next::Blocking;
}

// --- step 4: the blocking remark ---

long RunBlockOf(long player) {
  // No player counts as a rating of 0, which fails every threshold used below.
  return player > 0 ? BioOf(player, Offence()).RunBlock : 0;
}

// The lead blocker, when there is one who is not the carrier and two backs stand in the
// backfield.
long UsableLeadBlocker() {
  const PlayState& p = S().play;
  if (p.LeadBlocker == 0 || p.LeadBlocker == p.BallCarrier || BacksInBackfield() < 2) return 0;
  return p.LeadBlocker;
}

void BlockingLine(const std::string& blocker) {
  const long k = D(10);
  if (k == 1) {
    Line(blocker + " with a great block");
  } else if (k == 4) {
    Line(blocker + " clears the way");
  } else if (k == 2) {
    Line("a nice block by " + blocker);
  } else if (k == 3) {
    Line("good block from " + blocker);
  } else {
    Line("great block by " + blocker);
  }
}

// A lineman's block (the dive's and the off-tackle's first case), then the lead blocker's.
long LineOrLeadBlocker(const Run& r, long lineman, bool offTackle) {
  // All six draws are made before any decision, so each call uses the same number of random
  // values. The lineman needs a gain of 4 to 6 yards and a rating of 6 to 10, depending on the
  // draws. With 5 yards and a rating of 8 he passes if the gain draw is at most 2 and the rating
  // draw at most 3.
  const bool lineChance = D(3) == 1;
  const bool lineGain = r.yards >= 3 + D(3);
  const bool lineBlock = RunBlockOf(OffensePlayerAt(lineman)) >= 5 + D(5);
  const long lead = UsableLeadBlocker();
  // The lead blocker's thresholds are lower, 2 to 4 for both the gain and the rating. His chance
  // is one in two on a dive and one in three off tackle.
  const bool leadChance = offTackle ? D(3) == 1 : D(2) == 1;
  const bool leadGain = r.yards >= 1 + D(3);
  const bool leadBlock = RunBlockOf(lead) >= 1 + D(3);
  // The lineman comes first: the lead blocker is named only when the lineman fails one of his
  // tests.
  if (lineChance && lineGain && lineBlock) return OffensePlayerAt(lineman);
  if (lead != 0 && leadChance && leadGain && leadBlock) return lead;
  return 0;
}

void BlockingRemark(const Run& r) {
  const LeagueState& s = S();
  if (r.type == "SWEEP" || r.type == "PITCH") {
    long first = OffensePlayerAt(8), second = OffensePlayerAt(10);
    // Changes only the order in which the two are named, since their ratings are added together.
    if (D(2) == 2) std::swap(first, second);
    const bool chance = D(2) == 1;
    const bool gain = r.yards >= 3 + D(3);
    // The joint rating must reach 10 to 18. Ratings of 7 and 6 make 13 and pass when the draw is 4
    // or less.
    const bool blocks = RunBlockOf(first) + RunBlockOf(second) >= 9 + D(9);
    // A pitch faces a second one-in-two test, so it earns the remark half as often as a sweep with
    // the same figures.
    const bool pitchVeto = r.type == "PITCH" && D(2) == 1;
    if (chance && gain && blocks && !pitchVeto) BlockingLine(OffName(first) + " and " + OffName(second));
  } else if (r.type == DiveCode) {
    // Picks one of slots 8 to 10, whichever way the run goes.
    const long lineman = 7 + D(3);
    const long blocker = LineOrLeadBlocker(r, lineman, false);
    if (blocker != 0) BlockingLine(OffName(blocker));
  } else if (r.type == "OFFTACKLE") {
    // Credits the outermost slot on the side of the run, 7 or 11, and one time in four the slot
    // next to it.
    long end = s.call.RunDirection == "L" ? 7 : 11;
    if (OneIn(4)) end = s.call.RunDirection == "L" ? 8 : 10;
    const long blocker = LineOrLeadBlocker(r, end, true);
    if (blocker != 0) BlockingLine(OffName(blocker));
  }
}

// --- steps 6 to 9 ---

void RunnerRemarks(const Run& r) {
  const LeagueState& s = S();
  const std::string style =
      s.play.BallCarrier > 0 ? Trim(BioOf(s.play.BallCarrier, Offence()).RunnerStyle.str()) : "";
  // A remark is made only when the runner's style goes against the call: "I" on a wide run, "O" on
  // a run inside.
  if ((r.type == "SWEEP" || r.type == "PITCH") && style == "I") {
    Line(By(D(10), {{1, "not his kind of run"},
                    {2, "he'd rather go inside"},
                    {3, "he looks to cut back"},
                    {10, "he turns upfield"}}));
  }
  if ((r.type == "TRAP" || r.type == DiveCode) && style == "O") {
    Line(By(D(10), {{1, "he'd rather be outside"},
                    {4, "he bounces it out"},
                    {6, "looking for the edge"},
                    {10, "he slides outside"}}));
  }
  // Wide calls always get sound kind 3, others only one time in five. The draw is made for wide
  // calls too, though its outcome is then overruled.
  long kind = OneIn(5) ? 3 : 2;
  if (IsCallIn({"SWEEP", "PITCH", EndAroundCode, ReverseCode})) kind = 3;
  Sound(kind);
  const bool shortGain = r.yards <= D(3);
  if (shortGain) {
    const bool chance = OneIn(2);
    // A gain of at most 1 to 3 yards is blamed on the defence's key only if the key was the
    // carrier. The test for 0 keeps "no key" from matching "no carrier".
    if (chance && s.play.KeyedPlayer == s.play.BallCarrier && s.play.KeyedPlayer != 0 && !r.td) {
      Line(By(D(10), {{1, "they were waiting for him"},
                      {4, "the defense keyed on him"},
                      {6, "they read it all the way"},
                      {10, "they knew it was coming"}}));
    }
  }
}

void BrokenTackle(const Run& r) {
  const LeagueState& s = S();
  // The runner's attempts act as a percentage: 40 attempts pass the later test four times in ten,
  // 100 or more always. Without a carrier the count is 0 and the test fails.
  const long attempts = s.play.BallCarrier > 0 ? StatsOf(s.play.BallCarrier, Offence(), 1).RushAttempts : 0;
  // The draw is at least 1, so a run for no gain or a loss never gets a broken tackle.
  const bool gain = r.yards >= D(5);
  const bool chance = D(10) == 1;
  const bool runner = D(100) <= attempts;
  if (!gain || !chance || !runner) return;
  const std::string& second = s.play.SecondDefenderName;
  // The ball spot counts down toward the goal, so adding 1 to 3 puts the hit behind the line of
  // scrimmage.
  const long spot = s.game.BallSpot + D(3);
  const long k = D(4);
  if (k == 1) {
    Line(G(2) + " " + second);
  } else if (k == 2) {
    Line(second + " has him");
  } else if (k == 3) {
    Line("hit by " + second + "!");
  } else {
    Line(second + " " + G(57));
  }
  // Set right after the hit's line and before the escape line, so the spot goes with the hit.
  Spot(spot);
  const long m = D(5);
  if (m == 1) {
    Line(G(17));
  } else if (m == 2) {
    Line(r.carrier + " " + G(58));
  } else if (m == 3) {
    Line(r.carrier + " shakes him off");
  } else if (m == 4) {
    Line("he bounces off");
  } else {
    Line("he's still going");
  }
}

// Names the tackler itself, which is why its caller returns without the usual tackle line.
void LossOrNoGain(const Run& r) {
  const LeagueState& s = S();
  const std::string& tackler = s.play.TacklerName;
  if (OneIn(3)) {
    Line(By(D(10),
            {{3, "nowhere to go"}, {4, "stuffed"}, {5, "no room at all"}, {10, "met in the backfield"}}));
  }
  const long k = D(10);
  if (k == 1) {
    Line(tackler + " " + G(5));
  } else if (k <= 4) {
    Line(G(1) + " " + tackler);
  } else if (k == 5) {
    Line("dropped by " + tackler + "!");
  } else {
    Line(G(2) + " " + tackler);
  }
  // A run for no gain keeps the line above half the time. A loss always goes on to the second
  // draw, where 1 to 4 replace the line and 5 and 6 leave it.
  bool keep = false;
  if (r.yards == 0) keep = OneIn(2);
  if (!keep) {
    const long m = D(6);
    if (m == 1) {
      Replace(tackler + " " + G(59));
    } else if (m == 2) {
      Replace(G(60) + " " + tackler);
    } else if (m == 3) {
      Replace("stopped cold by " + tackler);
    } else if (m == 4) {
      Replace(tackler + " stuffs him");
    }
  }
  if (-r.yards >= 3) Append("!");
  // A loss of two yards or more brings an extra remark one time in three.
  if (-r.yards >= 2 && OneIn(3)) {
    const long m = D(10);
    if (m == 1) {
      Line("what a play by the defense");
    } else if (m == 2) {
      Line("great penetration by " + tackler);
    } else if (m == 3) {
      Line("that one hurts");
    } else if (m == 4) {
      Line(tackler + " was in the backfield in a hurry");
    } else if (m == 5) {
      Line("a big loss");
    } else {
      Line(tackler + " read it perfectly");
    }
  }
  // These four lines follow every loss or no gain that reaches this step with this play type.
  if (r.type == InsideRunCode) {
    Line("wait a minute!");
    Line("he's running the wrong way!");
    Line("he's heading for his own end zone");
    Line("what a blunder!");
  }
}

// Sorts the play types for Gain together with InsideRun. A type in neither list gets no lines from
// Gain, only the yard-line calls.
bool OutsideRun(const std::string& t) {
  return t == StretchCode || t == "SWEEP" || t == "PITCH" || t == ReverseCode || t == QbBootlegCode ||
         t == EndAroundCode || t == CoachRunCodeA || t == CoachRunCodeB || t == DoubleReverseCode;
}

bool InsideRun(const std::string& t) {
  return t == "OFFTACKLE" || t == DiveCode || t == "TRAP" || t == InsideRunCode || t == RunPlayCodeV;
}

void Gain(const Run& r) {
  LeagueState& s = S();
  const Narrative& n = Narr();
  if (OutsideRun(r.type)) {
    if (D(5) <= 4) Line(By(D(5), {{1, "he turns the corner"}, {2, "he's outside"}, {5, G(53)}}));
    // Needs 6 to 8 yards depending on the draw, and then passes two times in three.
    const bool gain = r.yards >= 5 + D(3);
    const bool chance = D(3) < 3;
    if (gain && chance) {
      const long k = D(10);
      if (k == 1) {
        Line(G(54));
      } else if (k <= 3) {
        Line("he gets to the edge");
      } else if (k <= 8) {
        // Uses the draw already made: here it can only be 4 to 8, one value for each wording.
        Line(By(k, {{4, "he's around the end"},
                    {5, "he gets outside"},
                    {6, "he beats them to the corner"},
                    {7, "he's got room on the outside"},
                    {8, "he races up the sideline"}}));
      } else {
        Line("behind " + n.LinemanName + " he turns upfield");
      }
    }
  } else if (InsideRun(r.type)) {
    const bool gain = r.yards >= D(2);
    const bool chance = D(2) == 1;
    if (gain && chance) {
      Line(By(D(10), {{1, "he hits the hole"},
                      {2, "he finds a crease"},
                      {3, "through the line"},
                      {4, "he slides through"},
                      {5, "he breaks through the line"},
                      {6, "he gets past the line"},
                      {10, "into the secondary"}}));
      // On a dive the line just written is swapped half the time for one about driving straight
      // ahead.
      if (r.type == DiveCode && OneIn(2)) {
        Replace(By(D(10), {{1, "straight through"},
                           {2, "he pushes ahead"},
                           {3, "he plows forward"},
                           {10, "he's through"}}));
      }
    }
    // Nine yards always pass, 7 only when the draw is 1. The mark records in the play state that a
    // big-run line has been given.
    if (r.yards > 5 + D(3)) {
      s.play.BigRunLineShown = "Y";
      const long k = D(10);
      if (k == 1) {
        Line("big hole");
      } else if (k == 2) {
        Line(r.carrier + " " + G(144));
      } else if (k == 3) {
        Line("a huge hole");
      } else if (k == 4) {
        Line("he's in the clear");
      } else if (k == 5) {
        Line("look at " + r.carrier + " go!");
      } else if (k == 6) {
        Line("daylight!");
      } else if (k == 7) {
        Line(G(144));
      } else if (k == 8) {
        Line("the line opens up");
      } else if (k == 9) {
        Line("he's past the linebackers");
      } else {
        Line(G(10));
      }
    }
  }
}

// --- step 10: the yard-line calls of a long run ---

void BreakawayLines(const Run& r) {
  if (OneIn(10)) Line("look out!");
  // The long version needs both a one-in-fifty draw and more than 30 yards. It replaces the single
  // remark below, hence the return.
  const bool six = OneIn(50) && r.yards > 30;
  if (six) {
    Line("he's loose!");
    Line("nobody is near him");
    Line("he's at full speed");
    Line("can anyone catch him?");
    Line("the crowd is up");
    Line("here he goes");
    return;
  }
  const long k = D(10);
  if (k == 1) {
    Line("he's gone!");
  } else if (k == 2) {
    Line("he could go all the way");
  } else if (k == 3) {
    Line("he's breaking away");
  } else if (k == 4) {
    Line(r.carrier + " is in the clear");
  } else if (k == 5) {
    Line(r.carrier + " has the angle");
  } else if (k == 6) {
    Line("only one man to beat");
  } else {
    Line(G(12));
  }
}

void ScoringLine(const Run& r) {
  // Sets the same mark as the big-run lines in Gain, so a call of the score also counts as one.
  S().play.BigRunLineShown = "Y";
  const long k = D(10);
  if (k == 1) {
    Line("he's going to score");
  } else if (k == 2) {
    Line("he'll score!");
  } else if (k == 3) {
    Line("touchdown " + r.carrier + "!");
  } else if (k == 4) {
    Line(G(139) + " " + r.carrier);
  } else if (k == 5) {
    Line(r.carrier + " is going in");
  } else if (k == 6) {
    Line("nothing but end zone");
  } else if (k == 7) {
    Line("he's home free");
  } else {
    Line(G(13));
  }
}

// Starts from a random wording and lets the later rules overrule the earlier ones, so the order of
// the tests below is their priority.
std::string CallLine(long mark, const Run& r, long breakaway, bool hasBreakaway) {
  const GameState& g = S().game;
  const std::string text = Num(Fold(mark));
  // Draws 3 and 9 to 13 have no case of their own, so the plain "the" wording comes up six times
  // in thirteen.
  const long k = D(13);
  std::string line;
  switch (k) {
    case 1:
      line = "to the " + text;
      break;
    case 2:
      line = "at the " + text;
      break;
    case 4:
      line = "down to the " + text;
      break;
    case 6:
      line = "past the " + text;
      break;
    case 7:
      line = "he's at the " + text;
      break;
    case 8:
      line = "crossing the " + text;
      break;
    case 5:
      line = text;
      break;
    default:
      line = "the " + text;
      break;
  }
  const bool bareChance = D(3) <= 2;
  if (bareChance && r.yards > 30 && g.BallSpot > 70 && mark > 10) line = text;
  // Marks within ten yards of the start are worded as reaching a spot, even where the rule above
  // chose the bare number. From a spot of 60 this covers 55 and 50.
  if (g.BallSpot - mark <= 10) {
    const long m = D(10);
    switch (m) {
      case 1:
        line = "out to the " + text;
        break;
      case 2:
        line = "up to the " + text;
        break;
      case 3:
        line = "at the " + text;
        break;
      case 4:
        line = "to about the " + text;
        break;
      case 5:
        line = "near the " + text;
        break;
      case 6:
        line = "he reaches the " + text;
        break;
      default:
        line = "to the " + text;
        break;
    }
  }
  // The last two rules quicken the call to the bare number: from the breakaway mark on in a
  // touchdown, and inside the 20 on any run over 30 yards.
  if (r.td && hasBreakaway && mark <= breakaway) line = text;
  if (r.yards > 30 && mark <= 20) line = text;
  return line;
}

void YardLineCalls(const Run& r) {
  const GameState& g = S().game;
  // Finds the first five-yard mark ahead of the runner. From a spot of 63 with a draw of 1, 62 / 5
  // is cut to 12 and gives 60.
  const long first = 5 * Int((g.BallSpot - D(3)) / 5.0);
  // Rounds the end of the run to the nearest five, which may lie beyond it: 63 less 22 yards is
  // 41, giving 40. The loop leaves out such a mark, and the goal line itself is never called
  // because 5 is the lowest.
  long last = 5 * RoundHalfEven((g.BallSpot - r.yards) / 5.0);
  if (last < 5) last = 5;
  const long end = g.BallSpot - r.yards;

  bool hasBreakaway = false;
  long breakaway = 0;
  {
    // Lies 20 to 30 yards beyond the first mark. It is used only for runs of more than 26 to 35
    // yards that end within 6 to 20 yards of the goal.
    const long b = first - 5 * (3 + D(3));
    const bool longRun = r.yards > 25 + D(10);
    const bool nearGoal = end <= 5 + D(15);
    if (longRun && nearGoal) {
      hasBreakaway = true;
      breakaway = b;
    }
  }
  long scoring = 0;
  const bool longTd = r.yards > 15 + D(15);
  if (r.td && longTd) {
    // Each longer threshold overwrites the one before, so longer touchdowns are called from
    // farther out. At 40 yards the first test gives 10 or 15, the second may change that to 15, 20
    // or 25, and the third cannot pass. If none passes, the mark stays 0 and there is no scoring
    // line.
    if (r.yards > 25 + D(10)) scoring = 5 * (1 + D(2));
    if (r.yards > 35 + D(10)) scoring = 5 * (2 + D(3));
    if (r.yards > 45 + D(10)) scoring = 5 * (3 + D(4));
  }
  const bool hasScoring = scoring != 0;
  // Marks are called in falling order, so a breakaway at or below the scoring mark would come too
  // late and is dropped.
  if (hasBreakaway && hasScoring && breakaway <= scoring) hasBreakaway = false;

  for (long mark = first; mark >= last; mark -= 5) {
    // Leaves out marks the runner did not get past, including the very spot where the run ended.
    if (mark <= end) continue;
    // Thins out the calls on runs over 20 yards: from 60 to the goal the marks left are 50, 40,
    // 30, 20, 15, 10 and 5, besides 60 itself if it is the first mark.
    if (r.yards > 20 && mark >= 25 && mark <= 95 && mark % 10 == 5) continue;
    // The excited lines come before the yard line they belong to.
    if (hasBreakaway && mark == breakaway) BreakawayLines(r);
    if (hasScoring && mark == scoring) ScoringLine(r);
    Line(CallLine(mark, r, breakaway, hasBreakaway));
  }
}

}  // namespace

// Expects the names, the yards and the call to be settled in the shared state, and adds its lines
// to the current play's text.
void DescribeRunPlay() {
  LeagueState& s = S();
  Narrative& n = Narr();
  PlayState& p = s.play;
  const GameState& g = s.game;

  n.EndYardLine = Fold(g.BallSpot - p.PlayYards);
  n.OptionDText = s.call.CoachOptionD == "Y" ? std::string(kOptionDText) : std::string();
  // Must be set before the exchange and the run line, which word their lines by the carrier's
  // position.
  n.OffPosition = CarrierPosition();
  const Run r = Read();

  if (s.call.QBRunPlay == "Y") Line(r.qb + " keeps it himself");
  Exchange(r);
  const Next next = RunLine(r);
  if (next == Next::End) return;
  if (next == Next::Blocking) {
    BlockingRemark(r);
    // The short form stops here, without even a tackle line.
    if (ShortForm()) return;
    if (s.call.RunSafeOption == "Y") {
      Line(By(D(10),
              {{2, "he protects the ball"}, {4, "two hands on the ball"}, {10, "he's playing it safe"}}));
    }
    // A short run or short touchdown goes straight to the ending half the time, which keeps small
    // plays brief. A gain of 2 counts as short when the second draw is 2 or 3. A loss always
    // counts as short, so it too may skip its own lines and end with the ordinary tackle.
    const bool withinD4 = r.yards <= D(4);
    const bool shortTd = r.td && withinD4 && r.type != InsideRunCode;
    const bool shortTdChance = shortTd && OneIn(2);
    const bool shortRun = r.yards <= D(3);
    const bool shortRunChance = shortRun && OneIn(2);
    if (!shortTdChance && !shortRunChance) {
      RunnerRemarks(r);
      BrokenTackle(r);
      // A loss or no gain has no marks to call and already names its tackler, so the description
      // ends here.
      if (r.yards <= 0) {
        LossOrNoGain(r);
        return;
      }
      // Six yards or more always get the gain lines, and 2 to 5 yards only on a lower draw. The
      // yard-line calls are tried for every gain and may find no mark to name.
      if (r.yards > D(5)) Gain(r);
      YardLineCalls(r);
    }
  }
  // Nobody tackles a scorer, so a touchdown ends without this line.
  if (!r.td) DescribeTackle();
}

}  // namespace zentor
