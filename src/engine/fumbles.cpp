/*
 * Settles a loose ball after the play's yardage is known and writes its story into the play text.
 * HandleFumble first fixes the side in FumbleResult, then repeats RecovererTry until a player is
 * accepted, then takes the return and tests it for a score. The text comes last because it depends
 * on all of these, and some steps replace lines written earlier, so the order of the text steps
 * matters. The line functions turn a die roll into a phrase, repeating some cases to make a phrase
 * more likely. All results are passed on through the shared play state.
 */
#include "engine/fumbles.h"

#include <string>
#include <string_view>

#include "coach/play_call.h"
#include "engine/code_view.h"
#include "engine/field_players.h"
#include "engine/kick_results.h"
#include "engine/play_lines.h"
#include "engine/player_finders.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

bool IsSack() {
  auto& s = State();
  return s.game.PlayKind == 2 && IsMark(s.play.PassResult, 'K');
}

// The recovering player, or 0 while the try is refused.
Long RecovererTry() {
  // FumbleResult must already be set, as it picks the lineup searched. There are three kinds of
  // answer: 0 asks the caller for another try, -1 accepts a position with nobody in it, and any
  // other value is the player.
  auto& s = State();
  auto& p = s.play;
  const bool sack = IsSack();
  long k = RandomNumber(11);
  {
    // Two sack tries in three go to position 6. The die is rolled before the test, so a roll is
    // used up whether or not the play was a sack.
    const bool drawn = RandomNumber(3) < 3;
    if (sack && drawn) k = 6;
  }
  if (IsMark(p.FumbleResult, 'D')) {
    Long c = DefensePlayerAt(k);
    auto blitzes = [&](Long player) { return s.call.PlayerDefenderPick[player] != 0; };
    // With no pass result and no gain, a defender who was not blitzing is swapped for a fresh draw
    // from positions 1 to 7.
    if (p.PassResult.empty() && p.PlayYards < 1 && !blitzes(c)) {
      k = RandomNumber(7);
      c = DefensePlayerAt(k);
    }
    // On a sack, positions 8 to 11 qualify only if they blitzed; half of the tries then insist on
    // the picked defender.
    if (sack && !blitzes(c) && k > 6) return 0;
    {
      const bool drawn = OneIn(2);
      if (sack && drawn && c != p.PickedDefender) return 0;
    }
    {
      const bool drawn = OneIn(2);
      if (IsMark(p.PassResult, 'C') && drawn && c != p.CoveringDefender[p.BallCarrier]) return 0;
    }
    {
      // A blitzer is refused nine times in ten on a gain, since the play has gone past him.
      const bool drawn = RandomNumber(10) < 10;
      if (blitzes(c) && p.PlayYards > 0 && drawn) return 0;
    }
    // A refused try is told apart from an empty position, which is accepted as it stands.
    return c == 0 ? -1 : c;
  }

  Long c = OffensePlayerAt(k);
  if (p.PlayYards < 3 && c != p.BallCarrier) k = 6 + RandomNumber(5);
  if (s.game.PlayKind > 2 && k == 6) return 0;
  if (s.game.PlayKind <= 2 && k == 6 && p.PlayYards > 0 && p.BallCarrier != OffensePlayerAt(6)) return 0;
  // One roll serves both uses of 6 + m, which covers positions 7 to 11. The assignments that
  // follow override each other in turn: a pass without gain goes to one of those positions, two
  // sacks in three then go to position 6, and a fake kick play has the last word.
  const long m = RandomNumber(5);
  if (s.game.PlayKind == 2 && p.PlayYards < 1) c = OffensePlayerAt(6 + m);
  {
    const bool drawn = RandomNumber(3) < 3;
    if (sack && drawn) c = OffensePlayerAt(6);
  }
  const std::string& play = s.call.OffensePlayType;
  if (IsOneOf(play, {FakeFieldGoalPassCode, FakeFieldGoalRunACode, FakeFieldGoalRunBCode, "FAKEPASS",
                     FakePuntRunCode}))
    c = OffensePlayerAt(6 + m);
  return c == 0 ? -1 : c;
}

// The caller sends 1 to 9 here, because a roll of 10 goes to the text table; three of those nine
// give the plain "fumble!".
std::string FumbleExclamation(long d) {
  switch (d) {
    case 3:
    case 4:
    case 8:
      return "fumble!";
    case 1:
      return "The ball is loose!";
    case 2:
      return "He coughs it up!";
    case 5:
      return "Loose ball!";
    case 6:
      return "The ball is on the ground!";
    case 7:
      return "He can't hang on to it!";
    default:
      return "It squirts free!";
  }
}

std::string StripLine(long d, const std::string& tackler) {
  switch (d) {
    case 1:
      return tackler + " knocks the ball loose!";
    case 2:
      return tackler + " strips the ball!";
    case 3:
    case 6:
      return tackler + " punches it out!";
    case 4:
      return tackler + " rips the ball away!";
    case 5:
      return "A jarring hit by " + tackler + "!";
    default:
      return tackler + " jars the ball free!";
  }
}

std::string BobbleLine(long d) {
  if (d <= 2) return "He bobbles it...";
  if (d <= 4) return "The ball takes a crazy bounce...";
  return "Nobody can get a handle on it...";
}

// A hand on the loose ball during a scramble for it.
std::string ScrambleTouchLine(long d, const std::string& who) {
  switch (d) {
    case 1:
      return who + " dives on it";
    case 2:
      return who + " gets a hand on it";
    case 3:
      return who + " gets there first";
    case 4:
      return "picked up by " + who;
    case 5:
    case 6:
      return "It squirts away from " + who;
    case 7:
      return who + " scoops it up";
    default:
      return "recovered by " + who;
  }
}

std::string ScrambleSentence(long d) {
  if (d <= 2) return "A pile-up forms!";
  if (d <= 4) return "Bodies everywhere!";
  if (d <= 6) return "The officials dig into the pile...";
  if (d == 7) return "It's a scramble for the ball!";
  return "It's still loose!";
}

std::string RecoveryLine(long d, const std::string& name) {
  switch (d) {
    case 1:
      return name + " falls on it";
    case 2:
      return name + " recovers";
    case 3:
      return name + " comes up with the ball";
    case 4:
      return "picked up by " + name;
    case 5:
    case 6:
      return "At the bottom of the pile is " + name;
    case 7:
      return name + " scoops it up";
    case 8:
      return "The ball is smothered by " + name;
    default:
      return "recovered by " + name;
  }
}

// The fumbling side gets its own ball back.
std::string OwnRecoveryLine(long d, const std::string& name) {
  switch (d) {
    case 1:
      return name + " falls on his own fumble";
    case 2:
      return name + " grabs it back";
    case 3:
    case 4:
      return name + " recovers for the offense";
    case 5:
    case 6:
    case 7:
      return "Saved by " + name;
    case 8:
    case 9:
      return name + " hangs on to it";
    default:
      return "recovered by " + name;
  }
}

std::string DefenceTakesOverLine(long d, const std::string& city) {
  if (d == 1) return city + " takes over!";
  if (d == 2) return "Turnover! " + city + " has the ball.";
  return "It's " + city + " ball!";
}

std::string OffenceKeepsLine(long d, const std::string& city) {
  if (d == 1) return city + " keeps the ball.";
  if (d == 2) return city + " hangs on!";
  if (d == 3) return city + " still has it.";
  return city + " recovers its own fumble.";
}

// A scramble for the ball: a few hands on it, which may change sides.
void ScrambleForTheBall() {
  auto& s = State();
  auto& p = s.play;
  const long offence = s.game.OffenseTeam;
  // The holder follows the side of the latest touch. With the offence in slot 1, touches by sides
  // 2, 1 set LooseBallChangedHands but cost no turnover, while 2, 1, 2 leave the ball with the
  // other side and add one.
  long holder = offence;
  const long touches = RandomNumber(3);
  for (long t = 1; t <= touches; ++t) {
    // The side drawn is a team slot, whichever of them has the ball.
    const long side = RandomNumber(2);
    long k = RandomNumber(11);
    Long player = 0;
    if (side == offence) {
      if (p.PlayYards > 3) k = RandomNumber(5);
      player = OffensePlayerAt(k);
    } else {
      if (p.PlayYards > 10) k = 7 + RandomNumber(4);
      player = DefensePlayerAt(k);
    }
    const std::string who =
        BioOf(player, side).ShortName.str() + "(" + s.slots.TeamRec[side].Abbreviation.str() + ")";
    AddPlayTextLine(ScrambleTouchLine(RandomNumber(10), who));
    AddPlayTextLine(ScrambleSentence(RandomNumber(10)));
    auto& game = StatsOf(player, side, 3);
    // Every touch books both a fumble and a recovery for the player, the last touch included.
    AddToByte(game.Fumbles, 1);
    AddToByte(game.FumblesRecovered, 1);
    if (side != holder) {
      holder = side;
      SetMark(p.LooseBallChangedHands, 'Y');
    }
  }
  if (holder != offence) ++s.game.TeamTurnovers[offence];
}

}  // namespace

void HandleFumble() {
  auto& s = State();
  auto& p = s.play;
  const long offence = s.game.OffenseTeam;
  const long defence = s.game.DefenseTeam;
  const bool run_or_pass = s.game.PlayKind <= 2;
  const bool bad_pitch = IsMark(p.BadPitchFumble, 'Y');

  // Leaves before any other result is set, so PlayPhase and the recovery fields keep their earlier
  // values.
  if (IsMark(p.PassResult, 'X')) {
    SetMark(p.FumbleResult, 'N');
    return;
  }

  // Which side comes up with it.
  p.FumbleResult = RandomNumber(100) <= 46 ? "D" : "O";
  {
    // Two sacks in three are handed to the offence whatever the first roll said, which cuts the
    // defence's 46 percent to about 15 at this point.
    const bool drawn = RandomNumber(3) < 3;
    if (IsSack() && drawn) SetMark(p.FumbleResult, 'O');
  }
  {
    const bool drawn = OneIn(2);
    if (run_or_pass && drawn) {
      // Five random players may overturn the side, and the last one to qualify wins. The bar is a
      // roll of 1 to 3 against the real-life recoveries, so a player with none cannot qualify and
      // one with three or more does.
      for (int t = 0; t < 5; ++t) {
        // The side drawn is a team slot, whichever of them has the ball.
        const long side = RandomNumber(2);
        const long k = RandomNumber(11);
        if (side == offence) {
          if (StatsOf(OffensePlayerAt(k), offence, 1).FumblesRecovered >= RandomNumber(3))
            SetMark(p.FumbleResult, 'O');
        } else {
          if (StatsOf(DefensePlayerAt(k), defence, 1).FumblesRecovered >= RandomNumber(3))
            SetMark(p.FumbleResult, 'D');
        }
      }
    }
  }
  // Comes after the rolls so that it overrides them: bad pitches and plays with a punt or kick
  // result go to the other side.
  if (bad_pitch || !TrimRight(p.PuntResult).empty() || !TrimRight(p.KickResult).empty())
    SetMark(p.FumbleResult, 'D');

  // Who recovers it.
  p.FumbleRecoverer = 0;
  // The limit keeps a lineup that refuses every try from looping forever; the recoverer then stays
  // 0, as he does for an empty position.
  for (long t = 0; t < kMaxSearchTries; ++t) {
    const Long found = RecovererTry();
    if (found != 0) {
      p.FumbleRecoverer = found < 0 ? 0 : found;
      break;
    }
  }
  p.FumbleRecoverySide = IsMark(p.FumbleResult, 'O') ? offence : defence;

  // The return and whether it scores.
  p.FumbleReturnYards = FumbleRecovery();
  // Must precede the scoring test, or a return that was wiped out could still score.
  if (IsMark(s.net.CarrierDowned, 'Y')) p.FumbleReturnYards = 0;
  {
    const long spot = s.game.BallSpot;
    const long punt = p.PuntYardage;
    const long ret = p.PuntReturnYardage;
    const long yards = p.PlayYards;
    const long f = p.FumbleReturnYards;
    if (IsMark(p.FumbleResult, 'O')) {
      // BallSpot counts yards to the goal the offence attacks, so gains lower it. From 30 with a
      // gain of 8 and a return of 25, r is -3: a touchdown, and the return is cut to the 22 yards
      // that were left. At 100 or more the ball is behind the offence's own goal line.
      const long r = spot - punt - f + ret - yards;
      if (r >= 100) SetMark(p.SafetyFlag, 'Y');
      if (r <= 0) {
        SetMark(p.TouchdownFlag, 'Y');
        p.FumbleReturnYards = spot - punt + ret - yards;
      }
    } else {
      // The same field seen from the other goal: a ball at 30 after a gain of 8 leaves the defence
      // 78 yards, so a return of 78 or more scores.
      const long r = 100 - spot + punt + ret + yards - f;
      if (r <= 0) {
        SetMark(p.TouchdownFlag, 'Y');
        p.FumbleReturnYards = 100 - spot + punt + yards - ret + 1;
      }
    }
  }

  // The fumble line.
  const bool blocked = p.PuntResult == "BK"sv || p.KickResult == "BK"sv;
  p.BlockedKickFumble = blocked ? "Y" : "N";
  if (!blocked && !bad_pitch) {
    const long d = RandomNumber(10);
    if (d == 10) {
      long j = RandomNumber(20);
      // Half of the table picks are forced to entry 1, making it by far the commonest.
      if (OneIn(2)) j = 1;
      AddPlayTextLine(s.tables.PlayByPlayText(16, j).str());
    } else {
      AddPlayTextLine(FumbleExclamation(d));
    }
  }

  // A tackler known for it is credited with stripping the ball.
  if (run_or_pass) {
    const auto& bio = BioOf(p.Tackler, defence);
    const bool one_in_10 = OneIn(10);
    // Forced fumbles are held against a roll of 1 to 4, the summed defensive ratings against 6 to
    // 10; passing either, or the one in ten chance, earns the credit.
    const bool stripper = StatsOf(p.Tackler, defence, 1).ForcedFumbles >= RandomNumber(4);
    const bool strong = bio.PassDefense + bio.RunDefense + bio.PassRush >= 5 + RandomNumber(5);
    if (one_in_10 || stripper || strong) {
      long line = s.text.PlayTextCount - 2;
      if (line < 1) line = 1;
      ReplacePlayTextLine(line, StripLine(RandomNumber(10), p.TacklerName));
    }
  }

  {
    const bool short_return = p.FumbleReturnYards >= -2 && p.FumbleReturnYards <= 2;
    const bool drawn = OneIn(10);
    if (short_return && !bad_pitch && s.call.OffensePlayType != "FUMBLEPUNT"sv && drawn)
      AddPlayTextLine(BobbleLine(RandomNumber(5)));
  }

  if (run_or_pass) {
    const bool drawn = OneIn(250);
    if (drawn && !bad_pitch) ScrambleForTheBall();
  }

  // Who has it now.
  p.FumbleRecoverySide = IsMark(p.FumbleResult, 'O') ? offence : defence;
  const std::string name = BioOf(p.FumbleRecoverer, p.FumbleRecoverySide).ShortName.str();
  AddPlayTextLine(RecoveryLine(RandomNumber(10), name));
  {
    // These rolls decide whether the recovery line just added is replaced by one that says the
    // fumbling side kept the ball.
    const bool kept = run_or_pass && IsMark(p.FumbleResult, 'O');
    const bool short_gain = p.PlayYards <= RandomNumber(3);
    const bool drawn = RandomNumber(3) <= 2;
    if (kept && short_gain && drawn)
      ReplacePlayTextLine(s.text.PlayTextCount, OwnRecoveryLine(RandomNumber(10), name));
  }
  if (bad_pitch) ReplacePlayTextLine(s.text.PlayTextCount, name + " recovers the bad pitch");

  // The return.
  const bool touchdown = IsMark(p.TouchdownFlag, 'Y');
  if (p.FumbleReturnYards > 20) {
    AddPlayTextLine(s.net.PhraseTable[12]);
    if (touchdown)
      AddPlayTextLine(s.net.PhraseTable[13]);
    else
      AddPlayTextLine(RandomNumber(10) <= 2 ? "He is finally dragged down." : "He is run out of bounds.");
  } else if (p.FumbleReturnYards > 5) {
    AddPlayTextLine(s.net.PhraseTable[11]);
  }
  {
    // A return of 0 or less is not reported unless a punt was blocked; one of 6 or more is
    // reported every time.
    const bool returned = p.FumbleReturnYards > RandomNumber(5);
    if (returned || p.PuntResult == "BK"sv) {
      const std::string yards = NumText(p.FumbleReturnYards);
      if (touchdown) {
        AddPlayTextLine("He takes it all the way for a touchdown!");
      } else {
        const long d = RandomNumber(10);
        if (d == 1)
          AddPlayTextLine(yards + " yard return");
        else if (d == 2)
          AddPlayTextLine(yards + " yards on the return");
        else
          AddPlayTextLine("He runs it back " + yards);
      }
    }
  }

  // Who has the ball for the next snap.
  if (run_or_pass && IsMark(p.FumbleResult, 'D') && !touchdown)
    AddPlayTextLine(DefenceTakesOverLine(RandomNumber(10), s.slots.TeamRec[defence].City.str()));
  // On fourth down the offence is said to keep the ball only if the gain exceeded the distance, as
  // it would otherwise be announcing a ball lost on downs.
  if (run_or_pass && IsMark(p.FumbleResult, 'O') && !touchdown &&
      (s.game.Down <= 3 || (s.game.Down == 4 && p.PlayYards > s.game.YardsToGo)))
    AddPlayTextLine(OffenceKeepsLine(RandomNumber(10), s.slots.TeamRec[offence].City.str()));

  s.game.PlayPhase = touchdown ? "EXTRAPOINT" : "OFFENSE";
}

}  // namespace zentor
