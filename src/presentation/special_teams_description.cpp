/*
 * Puts the stored result of a punt, field goal or kickoff into commentary lines, with ball spots
 * and sounds to go with them. The yardage, the result and any score are read from the shared play
 * state; random draws pick the wording and the optional remarks. The punt works out its landing
 * spot once and hands it through small helpers in the order of the play, and some of them leave
 * flags for the next. The field goal and the kickoff each run straight through one function. The
 * short form skips most of the build-up and goes almost directly to the outcome. A few draws also
 * write back to shared state, such as the return type or the penalty code, so the order of the
 * steps matters.
 */
#include "presentation/special_teams_description.h"

#include <cstdlib>
#include <string>

#include "engine/field_players.h"
#include "engine/punt_play.h"
#include "model/arith.h"
#include "presentation/narrative.h"
#include "presentation/pbp_builder.h"
#include "presentation/tackle_lines.h"

namespace zentor {
namespace {

using namespace narrative;

LeagueState& S() {
  return State();
}

std::string City(long side) {
  return Trim(S().slots.TeamRec[side].City.str());
}

// --- the punt ---

struct Punt {
  // Counts down to the goal line the kicking team attacks: a 45-yard punt from 70 gives 25. It is
  // below zero when the kick carries past that line.
  long e = 0;     // where the ball came down, from the kicking side
  std::string f;  // its folded yard line with the leading blank
  bool blocked = false;
  // Set by PuntSnapAndRush and read by PuntKickLine, which then words the kick as a hurried one.
  bool rushLine = false;
  // Set by ShortPunt and read by KickLength, so that one short kick is not criticised twice.
  bool shortLine = false;
};

// Must run before PuntKickLine, which depends on rushLine. DescribePunt skips it when the safety
// flag is set.
void PuntSnapAndRush(Punt& punt) {
  LeagueState& s = S();
  const PlayState& p = s.play;
  const Narrative& n = Narr();
  const std::string& punter = p.PunterName;

  const long k = D(10);
  if (k <= 3) {
    Line(n.SpecialName5 + " snaps it");
  } else if (k == 4) {
    Line(n.SpecialName5 + " with a good snap");
  } else {
    Line("the snap from " + n.SpecialName5);
  }
  // A blocked punt makes snap trouble likelier, 1 in 5 instead of 1 in 30, which prepares the
  // listener for the block.
  const bool trouble = punt.blocked ? OneIn(5) : OneIn(30);
  if (trouble) {
    const std::string_view text =
        By(D(10), {{3, "the snap is low"}, {6, "the snap is off target"}, {10, "it's a bad snap"}});
    // A play that lost more than 15 yards gets the general alarm in place of the snap wording. The
    // wording is drawn before this test, so the number of draws is the same on both paths.
    if (-p.PlayYards > 15) {
      Line("trouble for " + punter + "!");
    } else {
      Line(text);
    }
    if (OneIn(3)) {
      Line(punter + std::string(By(D(10), {{2, " picks it up"}, {3, " juggles it"}, {10, " has to hurry"}})));
    }
  }
  // A percentage that later tests overwrite, so the last match wins: 2 by default, 90 for a short
  // kick with much field ahead, 99 for a called block, 100 for a blocked punt. A blocked punt
  // therefore never goes without its rush line.
  long chance = 2;
  if (!(p.PuntResult == PuntResultCodeB) && s.game.BallSpot > 50 && p.PuntYardage < 30) chance = 90;
  if (s.call.ReturnType == "BLOCK") chance = 99;
  if (punt.blocked) chance = 100;
  if (D(100) <= chance) {
    punt.rushLine = true;
    const long r = D(10);
    if (r <= 3) {
      Line(G(27));
    } else if (r == 4) {
      Line("they're coming after the kick");
    } else if (r == 5) {
      Line("here comes the rush");
    } else if (r == 6) {
      Line("they're going for the block");
    } else {
      Line("heavy rush");
    }
  }
}

// Returns false when the description goes on with the kick length (the free kick after a
// safety).
bool PuntKickLine(Punt& punt) {
  LeagueState& s = S();
  PlayState& p = s.play;
  const std::string& punter = p.PunterName;
  if (punt.blocked) {
    // Three draws in ten say nothing here. The block itself is announced later by PuntResultLines.
    if (D(10) >= 4) {
      Line(G(181));
      if (OneIn(3)) Replace(punter + " gets it off");
    }
  } else if (p.SafetyFlag == "Y") {
    // Leaving here also skips the mid-flight spot, the kick sound, the penalty check and
    // ShortPunt. KickLength still follows.
    return false;
  } else if (punt.rushLine) {
    Line(G(181));
    if (OneIn(3)) Replace(punter + " gets it off");
    Line(By(D(10), {{2, "just in time"},
                    {4, "he barely gets it away"},
                    {5, "under pressure"},
                    {7, "a hurried kick"},
                    {10, "it's away"}}));
  } else {
    const long k = D(10);
    if (k == 1) {
      Line("the punt is up");
    } else if (k <= 3) {
      Line("a good snap to " + punter);
    } else if (k == 4) {
      Line(punter + " kicks it away");
    } else if (k == 5) {
      Line(punter + " gets it off");
    } else if (k == 6) {
      Line(punter + " boots it");
    } else if (k == 7) {
      Line(punter + " with the punt");
    } else {
      Line("here's the punt");
    }
  }
  // Places the ball at four tenths of its flight: a 40-yard punt from 70 is shown at 54.
  Spot(RoundHalfEven(s.game.BallSpot - 0.4 * p.PuntYardage));
  FlagOnly();
  Sound(5);
  // Changes the play, not just the text. A penalty already on the play is relabelled one time in
  // five, provided a block was called, the kick got away and nobody fumbled. The current line
  // count is kept so that the penalty can be tied to this point in the description.
  if (p.PenaltyOnPlay == "Y" && s.call.ReturnType == "BLOCK" && !punt.blocked && p.FumbleResult == "N") {
    if (OneIn(5)) {
      p.PenaltyCode = "ROUGHING KICKER";
      p.PenaltyTextLine = Count();
    }
  }
  return true;
}

void ShortPunt(Punt& punt) {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  // Both draws are made before the test, so their number does not depend on the play. The length
  // limit falls between 16 and 30: a kick of 15 yards or less is under every limit, one of 30 or
  // more under none.
  const bool chance = OneIn(4);
  const bool shortKick = p.PuntYardage < 15 + D(15);
  if (chance && !punt.blocked && !(p.PuntResult == PuntResultCodeB) && s.game.BallSpot > 50 && shortKick) {
    punt.shortLine = true;
    Line(By(D(10), {{2, "it's short"}, {4, "a short punt"}, {10, "that one didn't go far"}}));
  }
}

// Grades the kick by nested limits, each blurred by its own draw so that equal kicks do not get
// equal praise. A 65-yard punt passes the first two levels on any draw and the third on four draws
// in ten. A blocked kick has no flight to grade.
void KickLength(const Punt& punt) {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  if (punt.blocked) return;
  if (p.PuntYardage > 30 + D(7)) {
    Line("a good kick");
    if (p.PuntYardage > 49 + D(7)) {
      const long k = D(10);
      Line(k == 1 ? std::string("booming kick") : k == 2 ? std::string("what a kick") : G(25));
      FlaggedSpot(punt.e);
      Line("it's still going");
      if (p.PuntYardage > 60 + D(10)) {
        Line(By(D(4), {{1, "unbelievable"}, {2, "a monster punt"}, {4, "a career kick"}}));
        FlaggedSpot(punt.e);
        Line("that one will flip the field");
      }
    }
  } else {
    // A short kick is called poor only if there was field to use, with BallSpot above a drawn
    // limit of 31 to 40. A 20-yard punt from 28 passes without criticism.
    const bool poor = p.PuntYardage < 20 + D(10);
    const bool deep = s.game.BallSpot > 30 + D(10);
    if (poor && !punt.shortLine && deep) {
      const long k = D(10);
      if (k <= 2) {
        Line("terrible kick");
      } else if (k == 3) {
        Line("a shank");
      } else if (k == 4) {
        Line("off the side of his foot");
      } else {
        Line(G(24));
      }
      FlaggedSpot(punt.e);
    }
  }
}

void RemarkPair(const Punt& punt) {
  const PlayState& p = S().play;
  if (punt.blocked) return;
  bool due = false;
  if (p.PuntResult == PuntResultCodeC) {
    due = D(10) <= 9;
  } else {
    // Two independent chances, each needing a short return and an even draw. A return of 0 yards
    // meets both limits and gets the remark three times in four; one of 10 yards or more meets
    // neither.
    const bool a = p.PuntReturnYardage < D(10);
    const bool b = D(2) == 1;
    const bool c = p.PuntReturnYardage < D(5);
    const bool d = D(2) == 1;
    due = (a && b) || (c && d);
  }
  if (!due) return;
  const long k = D(10);
  if (k <= 2) {
    Line("good hang time");
  } else if (k == 3) {
    Line("it hangs up there");
  } else if (k == 4) {
    Line("the coverage is there");
  } else {
    Line(G(103));
  }
  FlaggedSpot(punt.e);
  Line("the coverage team closes in");
}

void EndZoneRemark() {
  Line(D(10) <= 2 ? std::string("it's headed for the end zone") : G(26));
}

void GoalLineRemarks(const Punt& punt) {
  const PlayState& p = S().play;
  if (p.PuntResult == PuntResultCodeA) {
    // Both draws are made whatever the yardage. A 35-yard touchback can use just the first, for 8
    // in 10; a 45-yard one can use either, for 96 in 100.
    const bool a = D(10) <= 8;
    const bool b = D(10) <= 8;
    if ((p.PuntYardage > 30 && a) || (p.PuntYardage > 40 && b)) EndZoneRemark();
  } else if (p.PuntResult == PuntResultCodeB) {
    if (Fold(punt.e) < D(15)) {
      if (D(3) <= 2) {
        EndZoneRemark();
      } else if (OneIn(2)) {
        Line("it's rolling near the goal line");
      }
    } else if (D(3) <= 2) {
      Line("it's rolling near the goal line");
    }
  }
}

void FairCatch(const Punt& punt) {
  LeagueState& s = S();
  const std::string& returner = s.play.ReturnerName;
  const long k = D(5);
  if (k == 1) {
    Line(returner + " signals for a fair catch");
  } else if (k == 2) {
    Line(returner + " waves his arm");
  } else if (k == 3) {
    Line("fair catch signal by " + returner);
  } else {
    Line(returner + " calls for the fair catch");
  }
  FlaggedSpot(punt.e);
  // One fair catch in ten is turned into a ball left alone. LetItGo then words it that way and
  // PuntResultLines leaves out the catch, so this has to come before both.
  if (OneIn(10)) s.call.ReturnType = PuntReturnChoice3Code;
}

void LetItGo() {
  const LeagueState& s = S();
  // Looks at the return type alone, not the punt result. The code may come from the call itself or
  // from FairCatch just before.
  if (s.call.ReturnType == PuntReturnChoice3Code) {
    const long k = D(10);
    if (k <= 2) {
      Line(City(Defence()) + " lets it go");
    } else if (k <= 4) {
      Line(s.play.ReturnerName + " stays away from it");
    } else {
      Line("nobody goes near it");
    }
  }
  if (s.play.PuntShortened == "Y") Line("it takes a bad bounce");
}

void FairCatchResult(const Punt& punt) {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  const std::string& returner = p.ReturnerName;
  Line(D(5) == 1 ? "fair catch at the" + punt.f : "he makes the catch at the" + punt.f);
  FlaggedSpot(punt.e);
  const long player = s.slots.SpecialSlot3[Defence()];
  const PlayerStatsRecord& real = StatsOf(player, Defence(), 1);
  const bool odd = D(20) == 1 && p.PuntShortened != "Y";
  const bool fumbled = p.FumbleResult == "Y";
  const bool shaky = real.PuntReturns < D(10);
  // A bobble needs a trigger, either the rare draw or a real fumble, and a returner whose record
  // fits: a past fumble or few returns. With no returns the record fits on every draw; with ten or
  // more returns and no fumbles it never does, even when the play has a fumble.
  if ((odd || fumbled) && (real.Fumbles > 0 || shaky)) {
    const long k = D(10);
    if (k <= 2) {
      Replace("uh oh...");
    } else if (k <= 7) {
      Replace(returner + " bobbles it");
    } else {
      Replace("he's juggling it!");
    }
    // Said only when the ball was held. After a real fumble the bobble is left open, since
    // claiming a catch would contradict the result.
    if (!fumbled) Line("he hangs on at the" + punt.f);
    const bool fumbler = real.Fumbles > 2 + D(2);
    // A fresh draw, so this can disagree with the earlier test of the same record.
    const bool green = real.PuntReturns < D(10);
    if (fumbler || green) Line("that was an adventure");
  }
}

// A returned punt gets no line here; PuntReturn tells that story from the catch onwards.
void PuntResultLines(const Punt& punt) {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  if (punt.blocked) {
    Line(By(D(10), {{2, "it's blocked!"},
                    {4, "blocked punt!"},
                    {6, "they got a hand on it!"},
                    {10, "the kick is blocked!"}}));
    Sound(5);
  } else if (p.PuntResult == PuntResultCodeA) {
    Line("touchback");
    // Spots count down to zero at the goal line, so a negative value puts the ball 1 to 7 yards
    // into the end zone.
    FlaggedSpot(-D(7));
  } else if (p.PuntResult == PuntResultCodeB) {
    Line(std::string(By(D(3), {{1, "downed at the"}, {2, "it goes out at the"}, {3, "it stops at the"}})) +
         punt.f);
    FlagOnly();
  } else if (p.PuntResult == PuntResultCodeC) {
    if (s.call.ReturnType != PuntReturnChoice3Code) FairCatchResult(punt);
  }
}

void Countdown() {
  Line("he's at the 30");
  Line("20");
  Line("he's going all the way");
}

// Even the short form keeps the catch and the ending; it drops just the running commentary between
// them.
void PuntReturn(const Punt& punt) {
  LeagueState& s = S();
  const PlayState& p = s.play;
  const std::string& returner = p.ReturnerName;
  const long r = p.PuntReturnYardage;
  const bool td = p.TouchdownFlag == "Y";

  Sound(OneIn(5) ? 3 : 2);
  const long k = D(10);
  if (k == 3 || k == 4) {
    Line("caught at the" + punt.f);
    Spot(punt.e);
    Line("fielded by " + returner);
  } else {
    std::string_view how = "fields it at the";
    if (k == 2) how = "catches it at the";
    if (k == 5) how = "takes it at the";
    if (k == 6) how = "has it at the";
    if (k == 7) how = "gathers it in at the";
    if (k >= 8) how = "with the catch at the";
    Line(returner + " " + std::string(how) + punt.f);
    Spot(punt.e);
  }
  if (!ShortForm()) {
    // a. The running line.
    Line(By(D(10),
            {{2, "he starts upfield"}, {4, "he looks for room"}, {6, "he heads upfield"}, {10, G(105)}}));
    // The limits rise through these tests, to 2-4, 8-12, 13-15 and 18-24 yards, so a longer return
    // passes more of them. A 15-yard return passes the first three on any draw and fails the
    // fourth.
    if (r >= 1 + D(3)) Replace(D(10) <= 3 ? G(11) : G(9));
    if (r >= 7 + D(5))
      Replace(
          By(D(10), {{2, "he finds a seam"}, {4, "some running room"}, {10, "he gets past the first wave"}}));
    if (r >= 12 + D(3)) Replace(By(D(10), {{2, "nice return"}, {4, "he's got blockers"}, {10, G(10)}}));
    if (r >= 17 + D(7)) {
      if (OneIn(5)) {
        Line("he's got some room!");
      } else {
        Replace("he's got some room!");
      }
    }
    // b. The breakaway.
    const bool longReturn = r > 30 + D(15);
    if (td || longReturn) {
      // A return runs toward higher spots, so the runner is shown 21 to 25 yards beyond the catch:
      // from 30 he appears at 51 to 55.
      const long spot = punt.e + 20 + D(5);
      Line(D(2) == 1 ? G(12) : returner + " " + G(120));
      Spot(spot);
    }
    // c. The false alarm.
    if (OneIn(300) && p.FumbleResult == "N" && !td) DescribeReturnBreakaway();
    // d. The score.
    if (td) Line(D(2) == 1 ? G(41) : G(13));
    // e. The countdown.
    const bool deep = 100 - s.game.BallSpot + p.PuntYardage - r < 10;
    if ((td && r > 40) || (r > 30 && deep)) Countdown();
  }
  // 17. The end of the return.
  if (td) {
    Line("touchdown on the punt return!");
    // On a punt the returner belongs to Defence(). DescribeKickoff tests Offence() for its
    // returner, so the two checks are not interchangeable.
    if (Defence() == 2) Sound(6);
    return;
  }
  Sound(1);
  DescribeTackle();
  std::string text;
  if (r < 0) {
    text = D(10) == 1 ? Num(-r) + " yards lost" : "he loses " + Num(-r) + " on the return";
  } else if (r == 0) {
    text = "no return";
  } else {
    text = D(10) <= 3 ? Num(r) + " yard return" : "a return of " + Num(r);
  }
  // The limit is drawn between 16 and 25 yards. A loss gets the exclamation mark from 2 yards on,
  // so a single yard lost is told calmly.
  const bool big = r > 15 + D(10);
  if (r < -1 || big) text += "!";
  Line(text);
}

}  // namespace

// Expects the play to be resolved already: it reads the result, yardage and flags. The helpers
// share one Punt and must keep this order, because each may rely on a flag or return type set
// before it.
void DescribePunt() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const GameState& g = s.game;
  Punt punt;
  punt.e = g.BallSpot - p.PuntYardage;
  punt.f = Signed(Fold(punt.e));
  punt.blocked = p.PuntResult == "BK";

  // 1.
  for (long line = 0; line <= 25; ++line) {
    // Clears entries 0 to 25 before the first line is added, so that no spot or flag from an
    // earlier description remains in them.
    p.TextLineBallSpot[line] = 0;
    p.TextLineSpotFlags[line] = 0;
  }
  Line(p.PunterName + " " + G(102));
  if (!ShortForm()) {
    // 2 to 12.
    if (OneIn(3)) WindComment();
    if (g.BallSpot > 90) {
      Line(By(D(10), {{3, "punting from deep in his own territory"},
                      {5, "he's backed up"},
                      {10, "not much room back there"}}));
      if (g.BallSpot > 95)
        Replace(D(10) <= 3 ? "he's standing in the end zone" : "his heels are on the end line");
    }
    if (p.SafetyFlag != "Y") PuntSnapAndRush(punt);
    // ShortPunt must come before KickLength, which checks whether the short kick has been
    // mentioned.
    if (PuntKickLine(punt)) ShortPunt(punt);
    KickLength(punt);
    Spot(punt.e);
    FlagOnly();
    RemarkPair(punt);
    GoalLineRemarks(punt);
  } else {
    Replace(p.PunterName + " punts");
  }
  // 13 to 17.
  if (p.PuntResult == PuntResultCodeC) FairCatch(punt);
  LetItGo();
  PuntResultLines(punt);
  if (p.PuntResult == "RET") PuntReturn(punt);
}

// Commentary only: the return yardage and the result stay as they were, and the closing words take
// the breakaway back so that the tackle can follow.
void DescribeReturnBreakaway() {
  Replace("he breaks into the open");
  Line(G(12));
  if (OneIn(4)) {
    Line("he's gone");
    Line("nobody's going to catch him");
  }
  Line("but wait");
  Line("wait a minute");
  Line("there's a flag... no, he stepped out of bounds");
}

void DescribeFieldGoal() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const GameState& g = s.game;
  const Narrative& n = Narr();
  const std::string& result = p.KickResult;
  const long distance = p.FieldGoalDistance;
  const TeamRecord& team = s.slots.TeamRec[Offence()];
  // From this base year on, the holder and snapper flags of the players count; for earlier teams
  // those flags have no effect on the text.
  const bool modern = team.BaseYear >= 2002;
  const long holder = s.slots.SpecialSlot6[Offence()];
  const long snapper = s.slots.SpecialSlot5[Offence()];
  // An empty slot, zero or below, counts as untrained. It is tested first so that no player record
  // is looked up for such a number.
  const bool holderUntrained = holder <= 0 || BioOf(holder, Offence()).HolderFlag != 1;
  const bool snapperUntrained = snapper <= 0 || BioOf(snapper, Offence()).SnapperFlag != 1;

  // 1, 2.
  p.SecondsLeftInGame = g.Quarter >= 4 ? g.GameClock : 999;
  Line(Num(distance) + " " + G(106) + " " + p.KickerName);
  if (!ShortForm()) {
    // 3 to 10.
    if (D(3) == 1 || (modern && holderUntrained)) Line(n.SpecialName6 + " will hold");
    WindComment();
    const long margin = g.Score[Offence()] - g.Score[Defence()];
    // Covers a tie or a deficit of 1 or 2, where three points would put the kicking team ahead. A
    // deficit of 3 is left out, as the kick would only tie.
    if (margin == 0 || margin == -1 || margin == -2) {
      Line(G(107));
      if (p.SecondsLeftInGame < 30) Replace("the game is on the line");
    }
    if (OneIn(2)) {
      // The short remark needs a distance under 11 to 30 yards and the long one a distance over 49
      // to 51, so a 40-yard try gets neither.
      if (distance < 10 + D(20)) Line(G(108));
      if (distance > 48 + D(3)) Line(G(109));
    }
    bool snapperNamed = false;
    if (result == "G" || result == "M" || result == "K" || result == "BK") {
      if (D(3) <= 2) {
        Line(G(110));
        if (OneIn(2)) {
          Replace("the snap from " + n.SpecialName5);
          snapperNamed = true;
          if (OneIn(3)) Replace("a good snap by " + n.SpecialName5);
        }
      }
    }
    const bool chance = D(3) == 1;
    // An untrained snapper on a modern team is named even if the snap has been credited to him
    // already; otherwise he is named only when he has not been.
    if ((!snapperNamed && chance) || (modern && snapperUntrained)) {
      Line(D(10) <= 3 ? n.SpecialName5 + " over the ball" : "snapping is " + n.SpecialName5);
    }
    // 9. A flag for a fumbled exchange, kept in PositionMismatch as "1" or "0".
    std::string& exchange = p.PositionMismatch;
    if (OneIn(30)) exchange = "1";
    if (modern) {
      exchange = D(2) == 1 ? "0" : "1";
      const bool slip = D(20) == 1;
      if (snapperUntrained && slip) exchange = "1";
    }
    if ((result == "M" || result == "K" || result == "BK") && OneIn(7)) exchange = "1";
    // Must stay last. Once the snap has been described above, a bad-snap line would contradict it,
    // so the flag is cleared whatever the draws gave.
    if (snapperNamed) exchange = "0";
    if (exchange == "1") {
      Line(modern && snapperUntrained ? "a bad snap from " + n.SpecialName5 + "!" : G(111));
      Line(G(182));
    }
    // 10.
    Sound(5);
    bool oddLine = false;
    if (result == "G" || result == "M" || result == "K") {
      Line(G(112));
      if (OneIn(30)) {
        oddLine = true;
        Line(D(10) <= 2 ? "it's a knuckleball" : "it's wobbling");
      }
    }
    // A wobbling kick takes the place of these length remarks. They build up with distance: a
    // 50-yard try gets the first two on any draw and the third on 9 draws in 15.
    if (result != "BK" && !oddLine) {
      if (distance > 30) Line("it has to be long enough");
      const bool longer = distance > 30 + D(15);
      if (longer) Line("this is a long try");
      const bool longest = distance > 40 + D(15);
      if (longest) Line("it's a long way");
    }
  }

  // 11. The result.
  if (result == "BK") {
    Line(G(104));
  } else if (result == "M") {
    // With these two settings on, one neutral line replaces the drawn kinds of miss and the extra
    // remark on short misses.
    if (s.settings.PrefsRec.ShowVideo == 1 && s.settings.PrefsRec.DisplayStyle == 1) {
      Line("the kick is no good");
    } else {
      if (distance < 45 + D(20)) {
        const long k = D(100);
        if (k <= 66) {
          Line(G(113));
        } else if (k <= 70) {
          // This narrow band of draws also needs a long kick, beyond a limit of 46 to 55 yards. A
          // shorter one falls back to the commonest wording.
          if (distance > 45 + D(10)) {
            Line(G(114));
            Line(G(117));
          } else {
            Line(G(113));
          }
        } else if (k <= 90) {
          Line(G(115));
          Line(G(116));
        } else {
          Line(G(180));
        }
      } else {
        const long k = D(10);
        if (k <= 7) {
          Line(G(115));
          Line(G(116));
        } else if (k <= 9) {
          Line(G(114));
          Line(G(117));
        } else {
          Line(G(180));
        }
      }
      if (distance < 20 + D(10)) Line(D(10) <= 9 ? G(118) : n.OffenseCoachName + " " + G(137));
    }
  } else if (result == "G") {
    const long k = D(100);
    // The limit of 31 to 45 yards separates two tables of odds. The longer kicks have the dramatic
    // wordings more often, and they alone can hit the upright.
    if (distance < 30 + D(15)) {
      if (k <= 40) {
        Line(G(114));
        Line(G(143));
      } else if (k <= 50) {
        Line(G(115));
        Line(G(143));
      } else if (k == 51) {
        Line(G(99));
        Line(G(143) + "!");
      } else {
        Line(G(143));
      }
    } else {
      if (k <= 40) {
        Line(G(114));
        Line(G(143));
      } else if (k <= 80) {
        Line(G(115));
        Line(G(143));
      } else if (k <= 82) {
        Line(G(99));
        Line(G(143) + "!");
      } else if (k == 83 && OneIn(100)) {
        Line("it hits the upright");
        Line("it bounces up...");
        Line("and over! it's good!");
      } else {
        Line(G(143));
      }
    }
    if (distance > 47 + D(7)) Line(G(119));
  }
  // 12.
  if (result == "G" && Offence() == 2) Sound(6);
}

void DescribeKickoff() {
  LeagueState& s = S();
  PlayState& p = s.play;
  const GameState& g = s.game;
  Narrative& n = Narr();
  const long r = p.PlayYards;
  const long e = g.BallSpot - r;
  // The return started BallSpot yards from the goal line, so covering that many or more is a score
  // and leaves e at zero or below.
  const bool td = r >= g.BallSpot;

  // 1.
  n.EndYardLine = e >= 50 ? Int(100.0 - e) : e;
  if (!ShortForm()) {
    // 2. Return remarks.
    if (r < 6 + D(6)) {
      if (!td) Sound(1);
      if (OneIn(2)) {
        const long k = D(10);
        Line(k <= 2 ? G(105) : k <= 4 ? std::string("not much of a return") : G(9));
      }
      if (OneIn(100)) {
        Replace("he's hit hard");
        Line("but he holds on to the ball");
      }
    } else if (r < 17 + D(7)) {
      Line(G(9));
    } else if (r > 25 + D(10)) {
      Line("");
      if (OneIn(50)) {
        Replace(D(10) <= 3 ? G(9) : G(105));
        Line(G(17));
        Line("");
      }
      const long k = D(10);
      Replace(k <= 2 ? std::string("he finds a hole") : k == 3 ? G(22) : G(10));
    }
    // 3, 4. The yard calls.
    if (r > 20) {
      // The number of five-yard marks to call, at most five. A 25-yard return from 98 leaves e at
      // 73, and 12 / 5 gives 2: the 20 and the 25, short of the finish at the 27. A count below 1
      // leaves the loop empty.
      long c = Int((100 - e - 15) / 5.0);
      if (c > 5) c = 5;
      long mark = 0;
      if (g.BallSpot > 85) {
        Line("he starts from deep in his own territory");
        Spot(85);
        mark = 20;
      } else if (g.BallSpot > 80) {
        Line("he's coming out from the 20");
        Spot(80);
        mark = 25;
      } else if (g.BallSpot > 75) {
        Line("he's coming out from the 25");
        Spot(75);
        mark = 30;
      }
      if (g.BallSpot > 85) {
        for (long k = 1; k <= c; ++k) {
          Line("to the" + Signed(mark));
          // The variation needs at least 3 to 5 marks and an even draw, so that a long run of
          // calls does not repeat one phrase.
          const bool many = c >= 2 + D(3);
          const bool chance = D(2) == 1;
          if (many && chance) {
            const std::string_view prefix =
                By(D(5), {{1, "the "}, {2, "at the "}, {3, "past the "}, {4, "crossing the "}, {5, ""}});
            Replace(std::string(prefix) + Num(mark));
          }
          // Marks count from the returner's own goal line and spots from the one he attacks, so
          // the 20 is placed at 80.
          Spot(100 - mark);
          mark += 5;
        }
      }
    }
  }
  // 5. The outcome.
  if (td) {
    const long k = D(5);
    if (k == 1) {
      Line(G(12));
      Line(G(13));
    } else if (k == 2) {
      Line("he breaks into the clear");
      Line(G(13));
    } else {
      Line(G(13));
    }
    Spot(20 + D(15));
  } else if (r < 50) {
    // A false breakaway needs a play without a fumble, because the runner ends up out of bounds.
    if (OneIn(500) && p.FumbleResult == "N") {
      Replace("he breaks free");
      Line(G(12));
      if (OneIn(4)) {
        Line("he's gone");
        Line("nobody will catch him");
        if (Offence() == 2) Sound(6);
      }
      Line("wait a minute");
      Line("he stepped out of bounds");
    }
    if (!td) Sound(1);
    DescribeTackle();
  } else {
    // A return of 50 yards or more without a score names the tackler itself and does not call
    // DescribeTackle.
    Replace(G(12));
    Line(G(3) + " " + p.TacklerName);
    Spot(30 + D(15));
  }
  // 6.
  {
    const bool chance = D(3) <= 2;
    // The limit is drawn between 11 and 30 yards from the goal line. The pursuit line is then
    // repeated one to three times, which draws out the end of a long return.
    const bool deep = e < D(20) + 10;
    if (chance && deep) {
      const long copies = D(3);
      for (long k = 1; k <= copies; ++k) {
        Line("the coverage team is in hot pursuit");
        Spot(20);
      }
    }
  }
  // Either sign of a score, the stored flag or the yardage, is enough to skip the finishing spot
  // and the tackler.
  if (p.TouchdownFlag != "Y" && !td) {
    // 7.
    Sound(1);
    Append(" at the" + Signed(n.EndYardLine));
    const bool longReturn = r > 35 + D(20);
    if (longReturn) {
      // A draw of 3 has no branch, so a third of the long returns get no praise.
      const long k = D(3);
      if (k == 1) {
        Line(By(D(5),
                {{1, "a fine return"}, {2, "good field position"}, {5, "that gives them a good start"}}));
      } else if (k == 2) {
        Line(D(5) == 1 ? "a big return" : "the coverage broke down");
      }
    }
    // The nearer the goal line, the likelier the tackler is named: at 1 yard 19 draws in 20 name
    // him, at 20 or more none do.
    if (e < D(20)) {
      const long k = D(5);
      if (k == 1 || k == 3) {
        Line("stopped by " + p.TacklerName);
      } else {
        Line(p.TacklerName + " makes the stop");
      }
    }
    Line(D(3) == 1 ? Num(r) + " yard return" : "a return of " + Num(r));
  } else {
    // 8.
    Line("touchdown on the kickoff return!");
    if (Offence() == 2) Sound(6);
  }
}

}  // namespace zentor
