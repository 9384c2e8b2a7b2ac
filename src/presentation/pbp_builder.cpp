/*
 * Turns the play held in the shared league state into lines of commentary. BuildPlayText first has
 * PreparePlay set the names and draw a phrase for each group, since the later steps read both.
 * Two-point tries then branch off to their own builder. Other plays that are not kicks get the
 * pre-snap situation, unless the short form is on, then the description for their play kind and
 * the result lines. The steps pass little to one another directly; they read and write the same
 * play, call and narrative records, so their order matters.
 */
#include "presentation/pbp_builder.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/field_players.h"
#include "engine/formula_terms.h"
#include "engine/game_clock.h"
#include "engine/place_kick_play.h"
#include "model/arith.h"
#include "presentation/narrative.h"
#include "presentation/pass_description.h"
#include "presentation/play_phrases.h"
#include "presentation/run_description.h"
#include "presentation/special_teams_description.h"
#include "presentation/tackle_lines.h"

namespace zentor {
namespace {

using namespace narrative;

constexpr std::string_view kTryAnnouncement = "they'll go for the two-point conversion";

LeagueState& S() {
  return State();
}

// Serves both downs and quarters. Anything outside 1 to 4 gives an empty string, which would leave
// a gap in the sentence; ClockLine avoids this because ClockLineDue refuses other quarters.
std::string Word(long n) {
  switch (n) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    case 4:
      return "4th";
    default:
      return {};
  }
}

// --- steps 2 and 3: the names ---

// The carrier's position class from his offensive position code.
std::string PositionClass(long carrier) {
  // The slot outranks the code: whoever stands in slot 6 is "QB", while a man coded "QB" elsewhere
  // counts as "RB".
  const long slot = OffenseSlotOf(carrier);
  if (slot == 6) return "QB";
  const std::string code = Trim(BioOf(carrier, Offence()).OffPositionCode.str());
  if (code == "RB" || code == "QB") return "RB";
  if (code == "QB-WR" || code == "QB-RB" || code == "RB-WR") return "RB";
  if (code == "TE") return "TE";
  if (code == "WR") return "WR";
  // The mixed code is settled by the slot, so the same player is "TE" in slot 5 and "WR" in any
  // other slot but 6.
  if (code == "TE-WR") return slot == 5 ? "TE" : "WR";
  if (slot == 5) return "TE";
  return "RB";
}

// Fills the names that later lines quote, so it must run before any describing step. Empty slots
// need care here, as do plays where someone other than the usual man handles the ball.
void SetNames() {
  LeagueState& s = S();
  PlayState& p = s.play;
  Narrative& n = Narr();
  const long off = Offence();
  const TeamRecord& team = s.slots.TeamRec[off];

  n.OffenseCoachName = Trim(team.NetCoachName.str());
  // Without a coach name the nickname stands in, so WrongPlay and similar lines still have a
  // subject.
  if (n.OffenseCoachName.empty()) n.OffenseCoachName = "the " + Trim(team.Nickname.str()) + " coach";
  // With special play flag 5, the single wing, slot 1 is named as quarterback instead of slot 6.
  n.QuarterbackName = OffName(OffensePlayerAt(s.call.SpecialPlayFlag == 5 ? 1 : 6));
  n.BallCarrierName = OffName(p.BallCarrier);
  long thrower = p.Passer;
  // On FAKEPASS the throw is credited to the man in special slot 2, the same one who supplies
  // PunterName below.
  if (IsCall("FAKEPASS")) thrower = s.slots.SpecialSlot2[off];
  s.net.ThrowerName = OffName(thrower);
  s.net.PasserName = n.BallCarrierName;
  p.KickerName = OffName(s.slots.SpecialSlot1[off]);
  p.PunterName = OffName(s.slots.SpecialSlot2[off]);
  n.SpecialName5 = Trim(OffName(s.slots.SpecialSlot5[off]));
  // The slot is tested before the lookup because its value is used directly as an index; zero or
  // less leaves the name empty.
  n.SpecialName6 =
      s.slots.SpecialSlot6[off] > 0 ? s.slots.PlayerShortNames(s.slots.SpecialSlot6[off], off) : "";
  n.SkillSlot1Name = OffName(OffensePlayerAt(1));
  // Slot 4 is named unless he is the carrier himself, in which case slot 5 is, so the other back
  // is not the man with the ball.
  n.OtherBackName = OffName(OffensePlayerAt(OffensePlayerAt(4) == p.BallCarrier ? 5 : 4));
  n.OffPosition = PositionClass(p.BallCarrier);
  p.DeflectorName = TrimRight(p.DeflectorName);

  // Picks the lineman in stages, each later rule overriding the earlier ones. The start is a
  // random slot from 7 to 11. Then r runs from 4 to 10: 9 forces slot 9, while 8 or 10 takes slot
  // 8 for "L" and slot 10 for "R". The outside calls override all of that. For example, r = 8 with
  // direction "L" gives slot 8, but on a SWEEP to "L" the answer is 7.
  long lineman = 6 + D(5);
  const long r = D(7) + 3;
  const std::string& dir = s.call.RunDirection;
  if (r == 9) lineman = 9;
  if ((r == 8 || r == 10) && dir == "L") lineman = 8;
  if ((r == 8 || r == 10) && dir == "R") lineman = 10;
  if (IsCallIn({"TRAP", "OFFTACKLE", "PITCH", "SWEEP"})) lineman = dir == "L" ? 7 : 11;
  n.LinemanName = OffName(OffensePlayerAt(lineman));
}

// --- step 4: the phrase of every group for this play ---

void DrawPhraseVariants() {
  LeagueState& s = S();
  for (long g = 1; g <= 200; ++g) {
    const long r = D(100);
    long v = 1;
    if (r >= 41 && r <= 80) {
      v = 1 + D(4);
    } else if (r >= 81 && r <= 95) {
      v = 4 + D(6);
    } else if (r >= 96 && r <= 99) {
      v = 10 + D(5);
    } else if (r == 100) {
      v = 15 + D(5);
    }
    std::string phrase = s.tables.PlayByPlayText(g, v).str();
    // A variant shorter than three characters counts as absent, and the group's general
    // description is used instead.
    if (phrase.size() < 3) phrase = s.tables.PbpDescriptions[g].str();
    // Before any phrase table was read the built-in phrase stands in.
    if (phrase.empty()) phrase = DefaultPlayPhrase(g);
    s.net.PhraseTable[g] = std::move(phrase);
  }
}

// Swaps three drawn phrases for those of groups 121 and 122 on one in five plays with a negative
// weather effect. It must follow DrawPhraseVariants, which would otherwise overwrite the swap.
void WetField() {
  LeagueState& s = S();
  if (s.play.WeatherEffect >= 0) return;
  if (!OneIn(5)) return;
  s.net.PhraseTable[18] = s.net.PhraseTable[121];
  s.net.PhraseTable[16] = s.net.PhraseTable[121];
  s.net.PhraseTable[4] = s.net.PhraseTable[122];
}

// --- steps 7 to 16: the situation before the snap ---

void DownAndDistance() {
  const GameState& g = S().game;
  std::string down = Word(g.Down);
  // Zero yards to go is tested before the goal case, so it is worded as inches or a foot.
  // Otherwise a distance equal to the ball spot means the line to gain is the goal line: first
  // down with 8 to go at spot 8 reads "1st and goal".
  if (g.YardsToGo == 0) {
    const long r = D(10);
    down += r == 1 ? " and less than a foot" : r == 2 ? " and a foot" : " and inches";
  } else if (g.YardsToGo == g.BallSpot) {
    down += " and goal";
  } else {
    down += " and" + Signed(g.YardsToGo);
  }
  const std::string yardLine = Num(Fold(g.BallSpot));
  const long r = D(10);
  if (r == 1) {
    Line(down + " at the " + yardLine);
  } else if (r == 2) {
    Line("from the " + yardLine);
    Line(down);
  } else if (r == 3) {
    Line(down);
    Line("from the " + yardLine);
  } else if (r == 4) {
    Line(down);
    Line("at the " + yardLine);
  } else if (r == 5) {
    Line(down);
  } else {
    Line(down + " from the " + yardLine);
  }
}

// Makes the clock line likelier as the quarter runs down. In the first quarter with 100 seconds
// left, the first test passes for 400 of 500 draws and the second for 1 in 10, about 8 percent
// together. The draws go into named values before being combined, so each quarter makes a fixed
// number of them; folding them into one && expression would skip some.
bool ClockLineDue() {
  const long clock = S().game.GameClock;
  switch (S().game.Quarter) {
    case 1: {
      const bool a = clock < D(500);
      const bool b = D(10) == 1;
      return a && b;
    }
    case 2: {
      const bool a = clock < D(600);
      const bool b = D(8) == 1;
      const bool c = clock < D(240);
      const bool d = D(7) == 1;
      return (a && b) || (c && d);
    }
    case 3: {
      const bool a = clock < D(700);
      const bool b = D(7) == 1;
      return a && b;
    }
    case 4: {
      const bool a = clock < D(800);
      const bool b = D(7) == 1;
      const bool c = clock < D(300);
      const bool d = D(3) == 1;
      return (a && b) || (c && d);
    }
    default:
      return false;
  }
}

// Returns whether the clock line was written.
bool ClockLine() {
  const GameState& g = S().game;
  if (!ClockLineDue()) return false;
  const std::string clock = Trim(ClockTextOf(g.GameClock));
  // The numbers are upper bounds for the draw: 1 takes the first wording, 2 to 4 the second and 5
  // to 10 the third.
  const std::string_view joint = By(D(10), {{1, " to go in the "}, {4, " left in the "}, {10, " in the "}});
  std::string text = clock + std::string(joint) + Word(g.Quarter);
  // In the fourth quarter half of the lines are rebuilt from the clock alone, since the time left
  // is then also the time left in the game.
  if (g.Quarter == 4 && OneIn(2)) text = clock + " left in the game";
  Line(text);
  return true;
}

// Writes the score from the offence's side. It follows a clock line three times in four; without
// one it depends on a chance that rises by quarter, from none in the first to 1 in 7 from the
// fourth on.
void ScoreLine(bool clockShown) {
  LeagueState& s = S();
  const GameState& g = s.game;
  // The draw stands first so that it is made even when no clock line was shown.
  const bool withClock = D(4) < 4 && clockShown;
  bool byQuarter = false;
  if (g.Quarter == 2) byQuarter = D(15) == 1;
  if (g.Quarter == 3) byQuarter = D(10) == 1;
  if (g.Quarter >= 4) byQuarter = D(7) == 1;
  if (!withClock && !byQuarter) return;

  const TeamRecord& team = s.slots.TeamRec[Offence()];
  std::string side = Trim(team.City.str());
  if (OneIn(3)) side = Trim(team.Nickname.str());
  // A positive difference means the offence leads. The wording supplies the direction, so only the
  // absolute value is printed: 14 against 24 can read "trailing by 10".
  const long diff = g.Score[Offence()] - g.Score[Defence()];
  const std::string n = Num(std::abs(diff));

  // The coach's mood is an extra line ahead of the score, limited to a lead of 18 or more with 150
  // to 200 seconds on the fourth-quarter clock.
  if (diff > 17 && g.Quarter == 4 && g.GameClock >= 150 && g.GameClock <= 200) {
    const bool due = D(5) == 1;
    if (due) {
      const std::string_view mood = By(D(10), {{1, " can put this one in the 'W' column"},
                                               {2, " is feeling pretty good"},
                                               {10, " is firmly in control"}});
      Line(Trim(team.NetCoachName.str()) + std::string(mood));
    }
  }

  std::string text;
  if (diff > 0) {
    const long r = D(10);
    if (r <= 2) {
      text = side + " ahead by " + n;
    } else if (r <= 4) {
      text = side + " leads by " + n;
    } else if (r == 5) {
      text = side + " up " + n;
    } else {
      text = side + " by " + n;
    }
  } else if (diff < 0) {
    const long r = D(10);
    if (r <= 2) {
      text = side + " down by " + n;
    } else if (r <= 4) {
      text = side + " down " + n;
    } else {
      text = side + " trailing by " + n;
    }
  } else if (g.Score[1] + g.Score[2] == 0) {
    text = "no score";
    // "Still" becomes likelier with time: a scoreless first quarter never gets it, the third gets
    // it for 2 draws in 5.
    if (D(5) < g.Quarter) text = "still scoreless";
  } else {
    text = "tie score";
  }
  Line(text);
}

// Applies to fourth down with 2 to 5 yards to go, ball spot 11 to 49 and more than two minutes
// left in the game. A punt or kick result rules it out, because then the offence did not line up
// to run a play.
void HardCount() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const PlayState& p = s.play;
  if (!Trim(p.PuntResult).empty() || !Trim(p.KickResult).empty()) return;
  if (g.Down != 4 || g.YardsToGo < 2 || g.YardsToGo > 5) return;
  if (g.BallSpot < 11 || g.BallSpot > 49 || p.SecondsLeftInGame <= 120) return;
  Line(Narr().QuarterbackName + " is trying to draw them offside");
}

void Formation() {
  LeagueState& s = S();
  PlayCall& call = s.call;
  PlayState& p = s.play;
  Narrative& n = Narr();

  // The count is rebuilt on each call from slots 1 to 5, skipping empty ones, because the
  // formation lines below compare against it.
  p.FormationRBCount = 0;
  for (long k = 1; k <= 5; ++k) {
    const long player = OffensePlayerAt(k);
    if (player == 0) continue;
    const std::string code = Trim(BioOf(player, Offence()).OffPositionCode.str());
    if (code == "RB" || code == "HB") ++p.FormationRBCount;
  }
  if (p.FormationRBCount == 2 && call.SpecialPlayFlag == 1) Line(D(10) <= 2 ? "from the I" : "I formation");
  if (p.FormationRBCount >= 1 && call.SpecialPlayFlag == 2) Line("empty backfield");
  if (p.FormationWRCount == 3 && call.SpecialPlayFlag == 3) Line("trips left");
  if (p.FormationWRCount == 3 && call.SpecialPlayFlag == 4) Line("trips right");
  if (call.SpecialPlayFlag == 5) Line("single wing formation");
  for (long k = 1; k <= 2; ++k) {
    if (call.RbWide[k] != 1) continue;
    const std::string name = Trim(OffName(call.RbWidePlayer[k]));
    Line(name + std::string(By(D(10), {{3, " split outside"},
                                       {5, " split out wide"},
                                       {6, " lines up outside"},
                                       {10, " in the slot"}})));
  }
  if (p.KeepFormationFlag == "Y") {
    if (D(10) == 1) {
      Line(Trim(s.slots.TeamRec[Offence()].City.str()) + " in a hurry up");
    } else {
      Line(G(34));
    }
  }
  if (call.CoachOptionA == "Y") {
    const long r = D(10);
    if (r == 1) {
      Line("shotgun");
    } else if (r == 2) {
      Line("shotgun formation");
    } else if (r == 3) {
      Line(n.QuarterbackName + " from the shotgun");
    } else if (r == 4) {
      Line(n.QuarterbackName + " in a shotgun formation");
    } else {
      Line(G(36));
    }
  }
  if (call.CoachOptionB == "Y") Line(G(37));
  // An audible is announced only if the quarterback did not call the wrong play; that case gets
  // its own remark from WrongPlay at the end.
  if (p.AudibleCalled == "Y" && p.WrongPlayCalled != "Y") Line(n.QuarterbackName + " " + G(38));
}

void Defense() {
  LeagueState& s = S();
  const GameState& g = s.game;
  PlayState& p = s.play;
  const std::string& alignment = s.call.DefenseAlignment;
  if (alignment == "PREVENT") {
    if (D(10) > 5) Line("prevent defense");
  } else if (alignment == "GOALLINE") {
    Line(D(10) <= 3 ? "stacked line" : "goal line defense");
    // The further the ball is from the goal, the likelier the risk remark. At spot 60 it appears
    // for draws of 1 to 19 out of 30; at 41 or nearer never, and beyond 70 every time.
    if (g.BallSpot > 40 + D(30)) {
      Line(By(D(10),
              {{3, "very risky defense"}, {4, "gutsy defense here"}, {10, "pretty risky defense here!"}}));
    }
  }
  if (p.DefenseJumped == 1) {
    const std::string city = Trim(s.slots.TeamRec[Defence()].City.str());
    const long r = D(10);
    if (r <= 3) {
      Line(city + " jumped");
    } else if (r == 4) {
      Line(city + " jumped offside");
    } else if (r == 5) {
      Line("the defense jumped");
    } else {
      Line("someone jumped offside");
    }
    // Records the line count directly after the jump line. It has to be taken before the free play
    // line is added, or it would point at the wrong text.
    p.EncroachmentTextLine = Count();
    if (g.PlayKind == 2) {
      const std::string& qb = Narr().QuarterbackName;
      const long k = D(10);
      if (k <= 2) {
        Line("free play for " + Trim(s.slots.TeamRec[Offence()].City.str()));
      } else if (k == 3) {
        Line("a free play for " + qb);
      } else if (k == 4) {
        Line(qb + " will get a free play");
      } else {
        Line("free play for " + qb);
      }
    }
  }
}

// The blitz pickup by a running back or the line.
void Pickup(long blitzers) {
  LeagueState& s = S();
  const PlayState& p = s.play;
  const std::string city = Trim(s.slots.TeamRec[Offence()].City.str());
  if (blitzers >= 2) {
    const long r = D(10);
    std::string text;
    if (r == 1) {
      text = "they pick it up well";
    } else if (r <= 3) {
      text = "well blocked";
    } else if (r <= 5) {
      text = "well blocked by " + city;
    } else if (r <= 7) {
      text = city + " blocks it well";
    } else {
      text = "they pick it up";
    }
    if (blitzers >= 3) text += "!";
    Line(text);
    return;
  }
  std::string blocker = city;
  // Two times in three the best blocking back is named, judged by run block plus pass block. Backs
  // rated 60 + 55 and 50 + 70 give the second, 120 against 115. The carrier is skipped, a tie
  // keeps the lower slot, and starting from -1 lets a back rated zero qualify. With no suitable
  // back the city name stays.
  if (D(3) <= 2) {
    long best = 0, bestRating = -1;
    for (long k = 1; k <= 5; ++k) {
      const long back = OffensePlayerAt(k);
      if (back == 0 || back == p.BallCarrier) continue;
      const PlayerBioRecord& bio = BioOf(back, Offence());
      if (Trim(bio.OffPositionCode.str()) != "RB") continue;
      const long rating = bio.RunBlock + bio.PassBlock;
      if (rating > bestRating) {
        best = back;
        bestRating = rating;
      }
    }
    if (best != 0) blocker = OffName(best);
  }
  const long r = D(10);
  if (r <= 2) {
    Line("picked up by " + blocker);
  } else if (r <= 4) {
    Line(blocker + " picks him up");
  } else if (r == 5) {
    Line(blocker + " got him");
  } else if (r <= 7) {
    Line("blocked by " + blocker);
  } else {
    Line(blocker + " picks it up");
  }
}

// Names up to four blitzers, and gives just the number or a general cry for five or more. It then
// adds the pickup on passes.
void Blitz() {
  LeagueState& s = S();
  const PlayCall& call = s.call;
  const PlayState& p = s.play;
  const long count = call.BlitzCount;
  if (count <= 0) return;
  if (count <= 4) {
    // Filled from index 1, so five entries hold the four names that this branch allows; the loop
    // stops once the wanted number is found.
    std::string names[5];
    long found = 0;
    for (long pos = 4; pos <= 11 && found < count; ++pos) {
      const long d = DefensePlayerAt(pos);
      if (d != 0 && call.PlayerDefenderPick[d] == 1) names[++found] = DefName(d);
    }
    if (count == 1) {
      Line(names[1] + " blitzing");
    } else if (count == 2) {
      Line(names[1] + " and " + names[2] + (D(3) <= 2 ? " blitzing" : " on the blitz"));
    } else if (count == 3) {
      Line(names[1] + ", " + names[2]);
      Line("and " + names[3] + " blitzing");
    } else {
      Line(names[1] + ", " + names[2] + ", " + names[3]);
      Line("and " + names[4] + " blitzing!");
    }
  } else {
    const std::string n = Num(count);
    const long r = D(10);
    if (r <= 3) {
      Line("All out BLITZ!");
    } else if (r == 4) {
      Line("they're blitzing the farm!");
    } else if (r == 5) {
      Line(n + " players on the blitz!");
    } else if (r == 6) {
      Line("they're blitzing " + n + "!");
    } else {
      Line("they're blitzing " + n + " players!");
    }
  }
  if (count <= 2) {
    if (p.DefenseHasSafety == "Y") Line("safety blitz!");
    if (p.DefenseHasCorner == "Y") Line("corner blitz!");
  }
  if (s.game.PlayKind != 2) return;
  bool pickup = false;
  // The pickup is tied to the outcome so the text fits what follows: nine in ten on a "C" result,
  // two in ten on "X", and none for other results.
  if (p.PassResult == "C") pickup = D(10) <= 9;
  if (p.PassResult == "X") pickup = D(10) <= 2;
  if (pickup) Pickup(count);
}

void SignalsAndWeather() {
  const PlayState& p = S().play;
  if (D(20) == 1) Line(Narr().QuarterbackName + " " + G(39));
  const bool chance = D(3) == 1;
  // Weather is mentioned only while the drive has no plays yet, and then one time in three.
  if (chance && p.DrivePlays == 0) WeatherText();
}

void DriveSummary() {
  const PlayState& p = S().play;
  const bool chance = D(3) == 1;
  // Seven plays are the least that can pass, and eleven or more always do. The drive must also
  // have gained at least 40 yards.
  const bool long_ = p.DrivePlays > 5 + D(5);
  if (!chance || !long_ || p.DriveYards < 40) return;
  const std::string plays = Num(p.DrivePlays);
  const std::string yards = Num(p.DriveYards);
  if (D(10) <= 3) {
    Line(plays + " play " + yards + " yard drive");
  } else {
    Line("current drive is " + plays + " plays and " + yards + " yards");
  }
  const long seconds = p.DriveSeconds;
  // Seconds are padded to two digits: 245 seconds give 4 minutes and 5, printed as "4:05".
  std::string ss = Num(seconds % 60);
  if (ss.size() < 2) ss = "0" + ss;
  const std::string time = Num(seconds / 60) + ":" + ss;
  if (D(10) <= 3) {
    Line("they've used " + time + " on the clock");
  } else {
    Line(time + " off the clock");
  }
}

void LongDriveAndNearFumble() {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  // The threshold varies from 351 to 550 seconds, so a drive of 350 or less never counts as long
  // and one above 550 always does.
  const bool longDrive = p.DriveSeconds > 350 + D(200);
  const bool chance = D(3) == 1;
  if (longDrive && chance) Line(G(129));
  const bool play = !IsCall("BADSNAP");
  // FumbleOdds acts as "one in so many": the larger it is, the rarer the near fumble.
  const bool bobble = D(p.FumbleOdds) == 1;
  if (play && bobble) {
    Line(G(147));
    Line(G(161));
  }
}

// --- steps 17 to 19 ---

void Dispatch() {
  LeagueState& s = S();
  const GameState& g = s.game;
  const PlayState& p = s.play;
  switch (g.PlayKind) {
    case 1:
      DescribeRunPlay();
      break;
    case 2:
      DescribePassPlay();
      break;
    case 3:
      DescribePunt();
      break;
    case 4:
      DescribeFieldGoal();
      break;
    case 5:
      DescribeKickoff();
      break;
    default:
      break;
  }
  // Sound 8 follows the description on incomplete or intercepted passes, punts and kickoffs. A
  // touchdown suppresses it, as does any display style other than 0.
  const bool whistle =
      (g.PlayKind == 2 && (p.PassResult == "X" || p.PassResult == "I")) || g.PlayKind == 3 || g.PlayKind == 5;
  if (whistle && p.TouchdownFlag != "Y" && s.settings.PrefsRec.DisplayStyle == 0) Sound(8);
}

// Tells of a fumble that is then called back, so no play data besides the remark mark is changed.
// The mark may already be set on entry; the 1 in 2500 draw is only one way to get it.
void DefenderRemark() {
  LeagueState& s = S();
  PlayState& p = s.play;
  NetState& net = s.net;
  if (OneIn(2500)) net.DefenderRemarkShown = "Y";
  // Cancelling comes after the draw so that it wins. The false fumble would contradict a play that
  // ended out of bounds, scored or had a real fumble.
  if (p.WentOutOfBounds == "Y" || p.TouchdownFlag == "Y" || p.FumbleResult != "N")
    net.DefenderRemarkShown = "N";
  if (net.DefenderRemarkShown != "Y") return;
  const std::string defender = DefName(DefensePlayerAt(3 + D(8)));
  Line("fumble!");
  Line("recovered by " + defender + "(" + Trim(s.slots.TeamRec[Defence()].Abbreviation.str()) + ")");
  Line(By(D(10), {{1, "he'll score!"}, {2, "return of 5"}, {10, "no return"}}));
  Line("wait a minute");
  Line(D(10) <= 3 ? "the whistle blew!" : "the refs didn't see it!");
  Line("no fumble!");
}

// Adds the ending for runs and passes that leave a ball carrier to talk about; kicks,
// incompletions and interceptions return early. The out-of-bounds text precedes the result, and a
// bad pitch drops only the result, not the steps around it.
void ResultLines() {
  LeagueState& s = S();
  const GameState& g = s.game;
  const PlayState& p = s.play;
  if (g.PlayPhase == "KICKOFF" || g.PlayPhase == "KICKRETURN" || g.PlayKind > 2) return;
  if (p.PassResult == "X" || p.PassResult == "I" || s.call.TryType == "TRYTWO") return;
  if (p.WentOutOfBounds == "Y") DescribeOutOfBounds();
  if (p.BadPitchFumble != "Y") DescribePlayResult();
  DefenderRemark();
}

void WrongPlay() {
  if (S().play.WrongPlayCalled != "Y") return;
  const Narrative& n = Narr();
  Line(n.OffenseCoachName + " is not pleased");
  Line(n.QuarterbackName + " called the wrong play");
}

// The wind figure: the leading number of the setting's first two characters.
long WindFigure() {
  const std::string& setting = S().play.WindSetting;
  long w = 0;
  // Reading stops at the first non-digit or after two characters: "15-20" gives 15, "5-10" gives
  // 5, and text without a leading digit gives 0.
  for (std::size_t i = 0; i < setting.size() && i < 2; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(setting[i]))) break;
    w = w * 10 + (setting[i] - '0');
  }
  return w;
}

enum class WindClass { Calm, Moderate, Strong };

// Matches the first two characters exactly, so "5-" includes the dash. Any other setting, an empty
// one included, counts as calm.
WindClass ClassOfWind() {
  const std::string head = S().play.WindSetting.substr(0, 2);
  if (head == "20" || head == "30" || head == "40") return WindClass::Strong;
  if (head == "5-" || head == "10" || head == "15") return WindClass::Moderate;
  return WindClass::Calm;
}

}  // namespace

namespace narrative {

// The reset comes first because SetNames then fills the narrative record. WetField comes last
// because it edits the phrases just drawn.
void PreparePlay() {
  ResetNarrative();
  formula::MarkBlitzingBacks();
  SetNames();
  DrawPhraseVariants();
  WetField();
}

}  // namespace narrative

// Entry point for a play's text. Names and phrases must be ready before any branch is taken, since
// the two-point path uses them too.
void BuildPlayText() {
  LeagueState& s = S();
  GameState& g = s.game;
  narrative::PreparePlay();

  const std::string& tryType = s.call.TryType;
  if (tryType == "TRYONE" || tryType == "TRYTWO") {
    BuildTwoPointText();
    WrongPlay();
    return;
  }
  const std::string& phase = g.PlayPhase;
  // Besides the kicking phases this covers fumbled punts and snap types that begin with "FAKE", so
  // a fake gets no pre-snap lines that treat it as an ordinary down.
  const bool kick = phase == "FIELDGOAL" || phase == "FIELDGOALRETURN" || phase == "PUNT" ||
                    phase == "PUNTRETURN" || phase == "KICKOFF" || phase == "KICKRETURN" || g.PlayKind > 4 ||
                    IsCall("FUMBLEPUNT") || s.play.SnapPlayType.rfind("FAKE", 0) == 0;
  if (!kick) {
    s.net.Phrase157Text = G(157);
    s.net.Phrase160Text = G(160);
  }
  if (!kick && !ShortForm()) {
    DownAndDistance();
    // The result is passed on because ScoreLine is likelier right after a clock line.
    const bool clockShown = ClockLine();
    ScoreLine(clockShown);
    HardCount();
    Formation();
    Defense();
    Blitz();
    SignalsAndWeather();
    DriveSummary();
    if (g.PlayKind <= 2) LongDriveAndNearFumble();
  }
  Dispatch();
  ResultLines();
  WrongPlay();
}

// Starts the text afresh, describes the try as a run or pass, and judges it by yards: 2 or more is
// good.
void BuildTwoPointText() {
  LeagueState& s = S();
  PlayState& p = s.play;
  PlayText& t = s.text;
  // Old lines are blanked and the count set back to one, so the announcement opens the text.
  for (auto& line : t.PlayTextLines) line.clear();
  t.PlayTextCount = 1;
  Replace(D(10) <= 2 ? G(97) : std::string(kTryAnnouncement));
  if (s.game.PlayKind == 2) {
    DescribePassPlay();
  } else {
    DescribeRunPlay();
  }
  const bool good = p.PlayYards >= 2;
  // Set after the description, so the run or pass text above works with the flag as it stood
  // before the try was judged.
  if (good) p.TouchdownFlag = "Y";
  Line(good ? G(100) : G(101));
  Spot(0);
  // Replaces the try type with the outcome code, so anything that needs the original type must
  // read it earlier.
  s.call.TryType = good ? TwoPointGoodCode : TwoPointFailedCode;
}

// Runs five separate checks, so one call can write several lines or none. The chances are drawn
// before being tested together.
void WeatherText() {
  const LeagueState& s = S();
  if (ShortForm()) return;
  const GameState& g = s.game;
  const std::string& weather = s.play.WeatherSetting;
  const long w = WindFigure();
  {
    const bool windy = w > D(30) + 10;
    const bool chance = D(5) == 1;
    if (windy && chance) Line(G(145));
  }
  {
    // This test never passes in the first quarter, passes one time in three in the second, two in
    // three in the third, and always from the fourth on.
    const bool late = g.Quarter > D(3);
    const bool chance = D(10) == 1;
    if (late && chance) {
      if (weather == "Light Rain") {
        Line(G(123));
      } else if (weather == "Rain") {
        // Plain rain and snow mix the light and heavy phrases, using the heavy one a third of the
        // time.
        Line(OneIn(3) ? G(125) : G(123));
      } else if (weather == "Heavy Rain") {
        Line(G(125));
      } else if (weather == "Light Snow") {
        Line(G(124));
      } else if (weather == "Snow") {
        Line(OneIn(3) ? G(126) : G(124));
      } else if (weather == "Heavy Snow") {
        Line(G(126));
      }
    }
  }
  {
    const bool late = g.Quarter > D(3);
    const bool wet =
        weather == "Rain" || weather == "Heavy Rain" || weather == "Snow" || weather == "Heavy Snow";
    if (late && wet) Line(G(146));
  }
  {
    const bool windy = w > 20 + D(10);
    const bool chance = D(7) == 1;
    if (windy && chance) Line(G(145));
  }
  {
    // With 200 seconds or fewer left this always holds, and with 400 or more it never does. The
    // margin must also exceed 20 points, whichever side leads.
    const bool late = s.play.SecondsLeftInGame < 200 + D(200);
    const bool blowout = std::abs(g.Score[1] - g.Score[2]) > 20;
    const bool chance = D(3) == 1;
    if (late && blowout && chance) Line(G(128));
  }
}

// May write a general wind line and then one that depends on direction and strength.
void WindComment() {
  const long w = WindFigure();
  // A figure of 20 never passes, 30 passes for nine draws in ten, and 40 always does.
  if (w > 20 + D(10)) Line(G(145));
  const bool behind = S().play.WindDirection == WindBehindCode;
  const long r = D(10);
  // Stronger wind is mentioned more often: 2, 4 or 8 draws in 10. Phrases 130 to 132 are for wind
  // behind, 133 to 135 for every other direction.
  switch (ClassOfWind()) {
    case WindClass::Calm:
      if (r <= 2) Line(G(behind ? 130 : 133));
      break;
    case WindClass::Moderate:
      if (r <= 4) Line(G(behind ? 131 : 134));
      break;
    case WindClass::Strong:
      if (r <= 8) Line(G(behind ? 132 : 135));
      break;
  }
}

}  // namespace zentor
