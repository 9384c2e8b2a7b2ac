/*
 * Takes a called scrimmage play from the moment before the snap to the point where its result is
 * computed, working throughout on the shared league state. RunScrimmagePlay, at the end, fixes the
 * order of the steps, which pass their findings on mainly by rewriting the play type, the play
 * kind and the ball carrier. A drawn timeout or pre-snap foul ends the play early; otherwise the
 * run or pass resolution and the finishing step follow. The film and log texts and the tallies are
 * written before the foul and bad-snap draws, so they describe the call and not its outcome.
 */
#include "engine/scrimmage_setup.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "coach/play_call.h"
#include "engine/call_kinds.h"
#include "engine/code_view.h"
#include "engine/engine_codes.h"
#include "engine/field_players.h"
#include "engine/formation_roles.h"
#include "engine/formula_terms.h"
#include "engine/kicking_play_steps.h"
#include "engine/penalties.h"
#include "engine/play_lines.h"
#include "engine/play_state.h"
#include "engine/scrimmage_after.h"
#include "engine/scrimmage_resolution.h"
#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/game_start.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

// Besides the drawing, this decides whether timeouts can be drawn at all: DrawTimeouts blocks both
// sides in a game that is not shown.
bool Shown() {
  return !IsMark(State().game.NoShowFlag, 'Y');
}

long Offence() {
  return State().game.OffenseTeam;
}
long Defence() {
  return State().game.DefenseTeam;
}

std::string CodeOf(long player) {
  return BioOf(player, Offence()).OffPositionCode.str();
}

// The last argument of StatsOf picks the statistics set. Set 1 is used here as the measure of what
// a player is capable of, set 3 in GameOf as the measure of how much he has been used;
// ReadHumanDefence needs both to agree before it changes a carrier.
const PlayerStatsRecord& RealOf(long player) {
  return StatsOf(player, Offence(), 1);
}
const PlayerStatsRecord& GameOf(long player) {
  return StatsOf(player, Offence(), 3);
}

// Appends the text with its capitals lowered.
void AppendLower(std::string& out, std::string_view text) {
  // Only the letters A to Z change; digits, blanks and punctuation pass through as they are.
  for (char c : text) out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lower(std::string_view text) {
  std::string out;
  AppendLower(out, text);
  return out;
}

// A short name without its trailing blanks, read in place.
std::string_view ShortNameText(long player, long side) {
  // The result is a view, not a copy, so it has to be used before the stored name changes; the
  // film summary copies it at once. Trailing NULs go as well as blanks, and a name made only of
  // them gives an empty view.
  std::string_view name = State().slots.PlayerShortNames(player, side);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.remove_suffix(1);
  return name;
}

// The entry is chosen by the current PlayNumber, so every text written for this play lands in the
// same record as long as that number stays put.
PlayLogRecord& LogEntry() {
  GameState& g = State().game;
  return g.PlayLog[g.PlayNumber];
}

// Appends to a play-log text field as the system does: the field's text without its padding,
// then the addition, cut to the field's width.
template <std::size_t N>
void AppendTo(FixedText<N>& field, std::string_view addition) {
  // The stored padding has to go first: in a full-width field an addition placed after it would be
  // cut off entirely.
  field = field.str() + std::string(addition);
}

// --- texts of the film summary and the play log ---

// A film text longer than the one there: the string's general replace, kept out of the film
// summary's line, which takes the short path almost always.
[[gnu::noinline]] void AssignFilmText(std::string& text, std::string_view value) {
  text.assign(value);
}

// Writes a film text over the one there. An unseen game keeps no film and writes the same line
// every play: a text no longer than the one there is copied over it and the rest cut off, which
// costs far less than the string's general replace. Inline at each of the summary's ten texts:
// the call cost as much as the copy.
[[gnu::always_inline]] inline void SetFilmText(std::string& text, std::string_view value) {
  // A text of equal length also takes the short path. Writing "Draw" over "SWEEP-R" moves four
  // characters to the front and erases from index 4, with no allocation. Growing must go through
  // assign, because the move may not write past the current size.
  if (value.size() > text.size()) {
    AssignFilmText(text, value);
    return;
  }
  std::char_traits<char>::move(text.data(), value.data(), value.size());
  text.erase(value.size());
}

// The two endings begin with a blank because they are joined straight onto a short name or onto
// the defence text.
constexpr char kTimeoutEndingA[] = " calls time out.";
constexpr char kTimeoutEndingB[] = " signals for a time out.";
constexpr char kDefenceTimeoutText[] = "The defense";
// The film's labels, appended every play: as views their lengths are known, not measured.
constexpr std::string_view kPlayFakeLabel = "PA ";
constexpr std::string_view kRolloutLabel = "Roll ";
constexpr std::string_view kShotgunLabel = "Gun ";
constexpr std::string_view kMaxProtectLabel = "MaxPro ";
constexpr std::string_view kDumpOffSuffix = "-dump";
constexpr std::string_view kKeyedLabel = " keyed";
constexpr std::string_view kPickedLabel = " picked";
constexpr std::string_view kDoubledLabel = " doubled";
constexpr char kBlitzLabel[] = " blitz";
constexpr char kDefenceOptionLabel[] = "Line ";
constexpr char kPreSnapFoulText[] = " penalty ";

// The film names the three pass-defence platoons plainly; the others share the offensive
// platoon's label of the same number.
std::string_view FilmDefensePlatoonLabel(long platoon) {
  if (platoon == 3) return "Nickel";
  if (platoon == 4) return "Dime";
  if (platoon == 5) return "Quarter";
  return OffensePlatoonName(platoon);
}

// Each label ends in a blank since the coverage scheme is appended directly after it. A depth that
// matches none of the codes, an empty one included, reads as normal.
std::string_view DepthLabel(std::string_view depth) {
  if (depth == CodeView(TightCoverageCode)) return "Tight ";
  if (depth == "SHORT"sv) return "Short ";
  if (depth == "DEEP"sv) return "Deep ";
  if (depth == CodeView(VeryDeepCoverageCode)) return "V.Deep ";
  return "Normal ";
}

// --- A. set-up ---

void SetUpSnap() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  PlayCall& call = s.call;

  FindOffensivePlayer();
  p.ChallengeKind.clear();
  p.DefenseJumped = 0;
  p.EncroachmentTextLine = 1;
  SetMark(p.WrongPlayCalled, 'N');
  SetMark(p.InjuryOnPlay, 'N');
  SetMark(g.GameInProgress, 'Y');
  // The odds follow the kind as it was called, before the fake kicks below turn it into 1 or 2; a
  // fake that arrives with kind 3 or more therefore keeps 0.
  p.QbMishapOdds = g.PlayKind < 3 ? 600 : 0;
  SetMark(p.AudibleCalled, 'N');
  SetMark(p.BlockedKickFumble, 'N');
  p.KickResult.clear();
  p.PuntResult.clear();
  p.FumbleResult.clear();

  // A fake kick is turned into an ordinary pass or run here, so the later steps need only look at
  // PlayKind. For the pass, the target is read from BallCarrier after the draw; the two runs take
  // their man from special slots 1 and 6, which the log text calls the kicker and the holder.
  if (call.OffensePlayType == CodeView(FakeFieldGoalPassCode)) {
    g.PlayKind = 2;
    kicking::DrawFakePassTarget(10);
    p.PassTarget = p.BallCarrier;
  } else if (call.OffensePlayType == CodeView(FakeFieldGoalRunACode)) {
    g.PlayKind = 1;
    p.BallCarrier = s.slots.SpecialSlot1[Offence()];
  } else if (call.OffensePlayType == CodeView(FakeFieldGoalRunBCode)) {
    g.PlayKind = 1;
    p.BallCarrier = s.slots.SpecialSlot6[Offence()];
  }

  p.PlayClockSeconds = 999;
  // These copies are taken after the fakes are settled but before rare plays, audibles and the bad
  // snap can rewrite the call, so they keep the play as it stood at this point.
  p.SnapPlayType = call.OffensePlayType;
  p.SnapPassModifier = call.PassModifier;
  p.SnapBallCarrier = p.BallCarrier;
  p.PlayYards = 0;
  SetMark(p.TouchdownFlag, 'N');
  SetMark(p.FumbleResult, 'N');
  SetMark(p.PenaltyOnPlay, 'N');
  p.PassResult.clear();
  p.FumbleReturnYards = p.PuntYardage = p.PuntReturnYardage = 0;
  p.PuntResult.clear();
  call.ReturnType.clear();

  formula::MarkBlitzingBacks();

  // Both ends are included, 26 lines in all, so that no ball spot or flag of the last play stays
  // attached to a text line of this one.
  for (long line = 0; line <= 25; ++line) {
    p.TextLineBallSpot[line] = 999;
    p.TextLineSpotFlags[line] = 0;
  }
  SetMark(p.ClockStopped, 'N');
  p.PenaltyYards = 0;
  p.KickoffPenaltyYards = 0;
  SetMark(p.PenaltyCategory, 'N');
  SetMark(p.InjuryOnPlay, 'N');
  SetMark(p.PenaltyEnforced, 'N');
}

// --- B. a computer offence reads the human defence ---

void ReadHumanDefence() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  PlayCall& call = s.call;
  // With 120 seconds or fewer left, or with any other pairing of coaches, the call goes through
  // untouched.
  if (!(IsMark(g.CoachTypes[Offence()], 'C') && IsMark(g.CoachTypes[Defence()], 'H') &&
        p.SecondsLeftInGame > 120))
    return;

  if (g.PlayKind == 2) {
    // RandomNumber(n) draws from 1 to n, so two short passes in three become medium against short
    // or tight coverage. The route change does not depend on that draw: a pass that stays short
    // still trades a shovel or flat route for a hitch. The result can't fall into the long-pass
    // test below, which looks for another type.
    if (call.OffensePlayType == "SHORT"sv && IsOneOf(call.CoverageDepth, {"SHORT", TightCoverageCode})) {
      if (RandomNumber(3) < 3) call.OffensePlayType = "MEDIUM";
      if (IsOneOf(call.PassModifier, {ShovelRoute, FlatRoute})) call.PassModifier = HitchRoute;
    }
    if (call.OffensePlayType == "LONG"sv && IsOneOf(call.CoverageDepth, {"DEEP", VeryDeepCoverageCode})) {
      if (RandomNumber(3) < 3) call.OffensePlayType = "MEDIUM";
    }
    const bool picked = p.BallCarrier == p.DefenderPicks[1] || p.BallCarrier == p.DefenderPicks[2];
    // Both thresholds are soft. Four catches in set 3 always count as busy and one never does,
    // while two count only when the draw is 1. In set 1 a player with 41 catches is always proven
    // and one with 11 never is, since the bar lies between 11 and 40.
    const bool busy = GameOf(p.BallCarrier).Receptions > RandomNumber(3);
    const bool proven = RealOf(p.BallCarrier).Receptions > 10 + RandomNumber(30);
    if (picked && busy && proven) {
      // Players at positions 1 to 5 are drawn until one is fresh, catches enough and is not picked
      // by the defence. After each failed try there is a one in seven chance to give up and keep
      // the first target; this exit is also what ends the loop when nobody qualifies.
      for (;;) {
        const long player = OffensePlayerAt(RandomNumber(5));
        const bool fresh = s.slots.PlayerFatigue1(player, Offence()) == 0;
        const bool catches = RealOf(player).Receptions > RandomNumber(80);
        const bool free = player != p.DefenderPicks[1] && player != p.DefenderPicks[2];
        if (player != p.BallCarrier && fresh && catches && free) {
          p.BallCarrier = player;
          break;
        }
        if (OneIn(7)) break;
      }
    }
  }

  p.OffPosition = CodeOf(p.BallCarrier);
  // The same idea for a run, but only when the carrier is exactly the player the defence has keyed
  // on and his code is plain "RB". He must have more than 6 to 10 rushes in set 3 and more than 51
  // to 100 in set 1 before a substitute is looked for.
  if (g.PlayKind == 1 && p.BallCarrier == p.KeyedPlayer && p.OffPosition == "RB"sv) {
    const bool busy = GameOf(p.BallCarrier).RushAttempts > 5 + RandomNumber(5);
    const bool proven = RealOf(p.BallCarrier).RushAttempts > 50 + RandomNumber(50);
    if (busy && proven) {
      for (;;) {
        const long player = OffensePlayerAt(RandomNumber(5));
        p.OffPosition = CodeOf(player);
        const bool fresh = s.slots.PlayerFatigue2(player, Offence()) == 0;
        // The substitute's bar is lower than the first carrier's: 11 to 60 rushes, drawn anew on
        // each try, so a back with 61 always passes it.
        const bool runs = RealOf(player).RushAttempts > 10 + RandomNumber(50);
        if (p.OffPosition == "RB"sv && player != p.BallCarrier && fresh && runs && player != p.KeyedPlayer) {
          p.BallCarrier = player;
          break;
        }
        if (OneIn(7)) break;
      }
    }
  }
}

// --- C. rare plays ---

void DrawRarePlays() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  PlayCall& call = s.call;
  if (g.PlayKind == 1 && IsOneOf(call.OffensePlayType, {DiveCode, "TRAP"}) && g.BallSpot > 60) {
    // Both draws must hit, which makes it one chance in 250,000 for a dive or trap beyond spot 60.
    // The yards are fixed here as a loss: from spot 70 they are 70 - 100 = -30.
    const bool first = OneIn(1000);
    const bool second = OneIn(250);
    if (first && second) {
      call.OffensePlayType = WrongWayRunCode;
      p.PlayYards = g.BallSpot - 100;
    }
  }
  if (g.PlayKind == 2) {
    // A screen, short or medium pass is batted once in 1,100 plays; any other pass needs a second
    // draw of one in ten, so about once in 11,000. All the draws are made before they are
    // combined, so their number does not depend on the pass type.
    const bool chance = OneIn(1100);
    const bool shortPass = IsOneOf(call.OffensePlayType, {"SHORT", "SCREEN", "MEDIUM"});
    const bool any = RandomNumber(10) == 1;
    if (chance && (shortPass || any)) {
      SetMark(p.BattedPass, 'Y');
      // One time in five the ball goes to position 6, the man whose audible rating is read
      // elsewhere as the quarterback's; otherwise it goes to one of positions 7 to 11.
      if (OneIn(5)) {
        call.OffensePlayType = BattedPassQbCode;
        p.BallCarrier = OffensePlayerAt(6);
      } else {
        call.OffensePlayType = BattedPassPlayCode;
        p.BallCarrier = OffensePlayerAt(6 + RandomNumber(5));
      }
    }
  }
}

// --- D. timeouts before the snap ---

void SendAndShowTimeout() {
  PlayState& p = State().play;
  SetMark(p.KeepFormationFlag, 'N');
  SetMark(p.SubstitutionLocked, 'N');
  if (IsMark(State().net.NetGameFlag, 'Y')) Net().IntSendGameMessage();
  GameScreen().ShowMessage();
  GameScreen().RefreshGameDisplay();
  if (Shown()) SaveGameInProgress();
  // The phase goes back to the offence, because after a timeout this call is not played out;
  // DrawTimeouts then reports true and RunScrimmagePlay leaves.
  SetCode(State().game.PlayPhase, "OFFENSE"sv);
}

std::string TimeoutEnding() {
  // Two times in ten the first wording is used, eight times in ten the second.
  const long r = RandomNumber(10);
  return r <= 2 ? kTimeoutEndingA : kTimeoutEndingB;
}

// True when a side called a timeout: no play is run.
bool DrawTimeouts() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  PlayCall& call = s.call;
  SetMark(p.FumbleResult, 'N');
  p.MeasurementResult.clear();
  p.PreSnapOdds = 100;

  const bool netGame = s.net.NetRemoteSide > 0 || IsMark(s.net.NetGameFlag, 'Y');
  // Under 180 seconds in the second quarter, or in the fourth and later, neither side takes one of
  // these drawn timeouts.
  const bool late = (g.Quarter > 3 && g.GameClock < 180) || (g.Quarter == 2 && g.GameClock < 180);

  {
    const bool chance = OneIn(p.PreSnapOdds);
    // From the third quarter on, three draws in four block the timeout, which brings the offence's
    // one in 100 down to one in 400. In the first quarter the clock is set against a draw of 1 to
    // 700, so above 700 seconds the offence is always blocked and at 350 about half the time.
    const bool thirdQuarterOn = RandomNumber(4) < 4 && g.Quarter > 2;
    const bool earlyFirst = g.GameClock > RandomNumber(700) && g.Quarter == 1;
    const bool blocked = !Shown() || g.TimeoutsLeft[Offence()] < 1 || g.Down == 4 || late || thirdQuarterOn ||
                         earlyFirst || netGame || call.OffensePlayType == CodeView(QbKneelCode);
    if (chance && !blocked) {
      SetMark(p.KeepFormationFlag, 'N');
      g.TimeoutsLeft[Offence()] -= 1;
      p.MessageText = ShortNameOf(OffensePlayerAt(6), Offence()) + TimeoutEnding();
      if (IsMark(p.TimeoutCalled[Offence()], 'Y')) AppendTo(LogEntry().OffenseCallText, "/to");
      SendAndShowTimeout();
      return true;
    }
  }
  {
    // The defence is drawn for only if the offence took no timeout, so one play never costs both
    // sides one. It has its own odds of one in 200 and no first-quarter or kneel-down bar.
    const bool chance = OneIn(200);
    const bool thirdQuarterOn = RandomNumber(4) < 4 && g.Quarter > 2;
    const bool blocked =
        !Shown() || g.TimeoutsLeft[Defence()] < 1 || g.Down == 4 || late || thirdQuarterOn || netGame;
    if (chance && !blocked) {
      SetMark(p.KeepFormationFlag, 'N');
      g.TimeoutsLeft[Defence()] -= 1;
      p.MessageText = std::string(kDefenceTimeoutText) + TimeoutEnding();
      if (IsMark(p.TimeoutCalled[Defence()], 'Y')) AppendTo(LogEntry().DefenseCallText, "/to");
      SendAndShowTimeout();
      return true;
    }
  }
  return false;
}

// --- E. audibles and wrong plays ---

// The class of the called play, as the audible kinds count them (0 for none).
long AudibleClassOf(std::string_view play) {
  // The numbers must stay in step with the cases of ApplyAudible: DrawAudibles compares the two to
  // drop an audible that would only call the same class of play again.
  if (play == CodeView(DrawCode)) return 1;
  if (IsOneOf(play, {DiveCode, "TRAP", "OFFTACKLE"})) return 2;
  if (IsOneOf(play, {"SWEEP", "PITCH", StretchCode})) return 3;
  if (play == "SCREEN"sv) return 4;
  if (play == "SHORT"sv) return 5;
  if (play == "MEDIUM"sv) return 6;
  if (play == "LONG"sv) return 7;
  if (play == "BOMB"sv) return 8;
  return 0;
}

void SearchAudibleCarrier() {
  PlayState& p = State().play;
  p.BallCarrier = 0;
  // A player qualifies with more rushes than a bar of 26 to 50 drawn anew each time, so 51 always
  // pass and 26 never do. The cap of 101 tries ends the search for a team without such a runner.
  for (long tries = 1; tries <= 101; ++tries) {
    const long player = OffensePlayerAt(RandomNumber(5));
    const bool runs = RealOf(player).RushAttempts > 25 + RandomNumber(25);
    p.OffPosition = CodeOf(player).substr(0, 2);
    if (runs) {
      p.BallCarrier = player;
      return;
    }
  }
  // With no runner found, the chosen play itself is replaced: a trap or sweep audible becomes a
  // draw by the man at position 6. Callers must therefore set their play type before searching,
  // not after.
  State().call.OffensePlayType = DrawCode;
  p.BallCarrier = OffensePlayerAt(6);
}

void SearchAudibleTarget() {
  PlayState& p = State().play;
  const std::string play = State().call.OffensePlayType;
  // Only its 1-in-1000 rule ends the search: with no player at positions 1..5 it could not.
  bool anyone = false;
  for (long k = 1; k <= 5; ++k)
    if (OffensePlayerAt(k) != 0) anyone = true;
  // With nobody to choose from, BallCarrier keeps the player it had on entry.
  if (!anyone) return;
  p.BallCarrier = 0;
  while (p.BallCarrier == 0) {
    const long player = OffensePlayerAt(RandomNumber(5));
    std::string code = CodeOf(player);
    if (code == "QB-RB"sv) code = "RB";
    if (code == "QB-WR"sv) code = "WR";
    p.OffPosition = code;
    const double r = RealOf(player).Receptions;
    // Average yards per catch, with one catch added so that a player without any gives 0 and not a
    // division by zero. 480 yards on 40 catches come out as 480 / 41, about 11.7.
    const double a = RealOf(player).ReceivingYards / (1 + r);
    // The number of catches works as a percentage: 40 catches let a player through to the depth
    // tests 40 times in 100, and 100 or more always do. One draw in 100 lets him through
    // regardless.
    const bool often = RandomNumber(100) <= r;
    const bool luck = RandomNumber(100) == 1;
    if (often || luck) {
      const bool back = code == "RB"sv;
      // Each depth wants its own kind of receiver. A screen takes any back, and one time in ten
      // another player averaging under 9; a short pass takes an average under 11, or one time in
      // five a man with many catches.
      if (play == "SCREEN"sv) {
        if (back) p.BallCarrier = player;
        if (OneIn(10) && a < 9) p.BallCarrier = player;
      } else if (play == "SHORT"sv) {
        if (a < 11) p.BallCarrier = player;
        const bool many = r > RandomNumber(50);
        if (OneIn(5) && many) p.BallCarrier = player;
      } else if (play == "MEDIUM"sv || play == "LONG"sv) {
        // The bar for the average is 8 to 11 yards for a medium pass and 11 to 14 for a long one.
        // One time in five a fixed bar of 9 or 10 is enough, and one time in 100 anybody but a
        // back is taken.
        const long step = RandomNumber(4);
        const double base = play == "MEDIUM"sv ? 7 : 10;
        const double fair = play == "MEDIUM"sv ? 9 : 10;
        if (a > base + step) p.BallCarrier = player;
        if (OneIn(5) && a > fair) p.BallCarrier = player;
        if (OneIn(100) && !back) p.BallCarrier = player;
      } else if (play == "BOMB"sv) {
        const long step = RandomNumber(4);
        if (a > 13 + step) p.BallCarrier = player;
        if (OneIn(5) && a > 11) p.BallCarrier = player;
        if (OneIn(100) && a > 10 && !back) p.BallCarrier = player;
      }
    }
    // These two draws stand outside the depth tests, so a target can be accepted even when he fits
    // none of them. An empty position stores 0, which keeps the loop going.
    const bool proven = r > RandomNumber(100);
    if (OneIn(100) && proven) p.BallCarrier = player;
    if (OneIn(1000)) p.BallCarrier = player;
  }
}

void ApplyAudible(long kind) {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayCall& call = s.call;
  // The film line after the last kept play is the one WriteFilmSummary fills a little later; its
  // kind is set here together with PlayKind so that the two agree.
  const long k = s.play.KeptPlayCount + 1;
  auto direction = [&] { SetMark(call.RunDirection, OneIn(2) ? 'R' : 'L'); };
  switch (kind) {
    case 0:
      return;
    case 1:
      g.PlayKind = 1;
      s.play.PlaySummaryKind[k] = 1;
      call.OffensePlayType = DrawCode;
      SearchAudibleCarrier();
      return;
    case 2: {
      g.PlayKind = 1;
      s.play.PlaySummaryKind[k] = 1;
      direction();
      // Three in ten give a draw, four a trap and three a dive. A side is drawn before the play is
      // known; for the draw and the dive DrawBadSnap clears it again.
      const long r = RandomNumber(10);
      call.OffensePlayType = r <= 3 ? DrawCode : r <= 7 ? "TRAP" : DiveCode;
      SearchAudibleCarrier();
      return;
    }
    case 3: {
      g.PlayKind = 1;
      s.play.PlaySummaryKind[k] = 1;
      direction();
      call.OffensePlayType = RandomNumber(10) <= 5 ? "SWEEP" : "PITCH";
      SearchAudibleCarrier();
      return;
    }
    default:
      break;
  }
  g.PlayKind = 2;
  s.play.PlaySummaryKind[k] = 2;
  if (kind == 4) {
    call.OffensePlayType = "SCREEN";
    call.PassModifier = "SCREEN";
  } else if (kind == 5 || kind == 6 || kind == 7) {
    call.OffensePlayType = kind == 5 ? "SHORT" : kind == 6 ? "MEDIUM" : "LONG";
    // Two in ten each go to the slant, the out and the inside spread code, one in ten to the flat
    // (short pass) or straight route (medium and long), and the remaining three in ten to the
    // hitch.
    const long r = RandomNumber(10);
    if (r <= 2) {
      call.PassModifier = SlantRoute;
    } else if (r <= 4) {
      call.PassModifier = "OUT";
    } else if (r <= 6) {
      call.PassModifier = InsideSpreadCode;
    } else if (r == 7) {
      call.PassModifier = kind == 5 ? FlatRoute : StraightRoute;
    } else {
      call.PassModifier = HitchRoute;
    }
  } else {
    call.OffensePlayType = "BOMB";
    call.PassModifier = OneIn(2) ? PostRoute : FlyRoute;
  }
  // The search reads the play type to judge receivers by depth, so it has to come after the type
  // has been set.
  SearchAudibleTarget();
}

void DrawAudibles() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  PlayCall& call = s.call;
  SetMark(p.AudibleCalled, 'N');
  long kind = 0;
  if (call.OffensePlayType == CodeView(QbKneelCode) || s.settings.RulesRec.AllowAudibles == 0) return;
  // No audible is drawn in the last 300 seconds of the fourth quarter or of any later one, not
  // even by mistake.
  if (g.Quarter >= 4 && g.GameClock < 300) {
    SetMark(p.AudibleCalled, 'N');
    return;
  }

  const long off = Offence();
  // At least one coach must be other than 'C' for a planned audible. The rating is held against a
  // draw of 1 to 9: a quarterback rated 6 reads the defence six times in nine, one rated 9 always
  // and one rated 0 never.
  const bool human = g.CoachTypes[Defence()] + g.CoachTypes[off] != "CC"sv;
  const bool reads = BioOf(OffensePlayerAt(6), off).QbAudible >= RandomNumber(9);
  if (human && g.BallSpot > 20 && reads) {
    // The tests below run in rising priority, each overwriting the kind the last one chose:
    // platoon, short coverage, deep coverage, blitz. Platoons 3 to 7 use entries 1 to 5 of the
    // coach's table, so platoon 4 reads entry 2; entries 7, 8 and 6 serve the other three tests.
    if (g.DefPlatoon >= 3 && g.DefPlatoon <= 7) {
      const long v = p.CoachBiases(g.DefPlatoon - 2, off);
      if (v != 0) {
        SetMark(p.AudibleCalled, 'Y');
        kind = v;
      }
    }
    if (p.CoachBiases(7, off) > 0) {
      // Plain short coverage triggers the entry half the time, tight coverage always. The deep
      // test below treats deep and very deep coverage in the same way.
      const bool coin = OneIn(2);
      if ((call.CoverageDepth == "SHORT"sv && coin) || call.CoverageDepth == CodeView(TightCoverageCode))
        kind = p.CoachBiases(7, off);
      if (kind > 0) SetMark(p.AudibleCalled, 'Y');
    }
    if (p.CoachBiases(8, off) > 0) {
      const bool coin = OneIn(2);
      if ((call.CoverageDepth == "DEEP"sv && coin) || call.CoverageDepth == CodeView(VeryDeepCoverageCode))
        kind = p.CoachBiases(8, off);
      if (kind > 0) SetMark(p.AudibleCalled, 'Y');
    }
    // One blitzer is noticed half the time, two or more always, none never.
    const bool blitz = call.BlitzCount >= RandomNumber(2);
    if (blitz && p.CoachBiases(6, off) > 0) {
      kind = p.CoachBiases(6, off);
      SetMark(p.AudibleCalled, 'Y');
    }
  }

  SetMark(p.WrongPlayCalled, 'N');
  // A wrong play comes up once in 3,000 for anybody, with the planned audibles having no say in
  // it. The second draw adds one in 1,500 for a young quarterback: at 25 he counts as young in 15
  // draws of 20, at 40 or more never.
  if (OneIn(3000)) SetMark(p.WrongPlayCalled, 'Y');
  {
    const bool chance = OneIn(1500);
    const long age = BioOf(OffensePlayerAt(6), off).Age;
    const bool young = age < 20 + RandomNumber(20) && age > 20;
    if (chance && young) SetMark(p.WrongPlayCalled, 'Y');
  }
  if (call.OffensePlayType == CodeView(QbKneelCode)) SetMark(p.WrongPlayCalled, 'N');
  if (IsMark(p.WrongPlayCalled, 'Y')) {
    SetMark(p.AudibleCalled, 'Y');
    // Down times distance measures how pressing the situation is. Third and 8 gives 24 and so one
    // of the passes, kinds 4 to 8. First and 1 gives 1 and, four times in five, kind 2, 3 or 4.
    // First and 10 gives 10 and any of the eight kinds.
    const long v = g.Down * g.YardsToGo;
    if (v < RandomNumber(5)) {
      kind = 1 + RandomNumber(3);
    } else if (v > 15) {
      kind = 3 + RandomNumber(5);
    } else {
      kind = RandomNumber(8);
    }
  }

  // The kind and the flag are brought into agreement before anything is changed. A call of the
  // same class is no audible, kind 0 clears the flag, and a cleared flag voids the kind. The log
  // mark, the foul draw and the snap odds rely on the flag meaning that the play was really
  // changed.
  if (kind == AudibleClassOf(call.OffensePlayType)) kind = 0;
  if (kind == 0) SetMark(p.AudibleCalled, 'N');
  if (IsMark(p.AudibleCalled, 'N')) kind = 0;
  ApplyAudible(kind);
}

// --- F. film summary ---

void WriteFilmSummary() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  PlayCall& call = s.call;
  // The line lies one past the kept plays and the count is not raised here, so the next play
  // writes over it unless the count has moved on by then.
  const long k = p.KeptPlayCount + 1;
  const std::string& play = call.OffensePlayType;

  if (g.PlayKind < 3) {
    std::string labels;
    if (IsMark(call.CoachOptionC, 'Y')) labels += kPlayFakeLabel;
    if (IsMark(call.RolloutOption, 'Y')) labels += kRolloutLabel;
    if (IsMark(call.CoachOptionA, 'Y')) labels += kShotgunLabel;
    if (IsMark(call.MaxProtect, 'Y')) labels += kMaxProtectLabel;
    SetFilmText(p.PlaySummaryOffenseCall(k, 4), labels);
  }
  p.PlaySummaryKind[k] = g.PlayKind;
  SetFilmText(p.PlaySummaryOffenseCall(k, 1), OffensePlatoonName(g.OffPlatoon));

  // The texts are written into their places: the film takes a line every play.
  std::string& callText = p.PlaySummaryOffenseCall(k, 2);
  SetFilmText(callText, play);
  if (g.PlayKind == 1) {
    // Runs in this list have no side to show; the rest get one, such as "SWEEP-L". In the same way
    // the screen, the Hail Mary and the trick passes below go without a route.
    if (!IsOneOf(play,
                 {DrawCode, DiveCode, OverTheTopCode, DirectSnapPlayCode, ReverseCode, DoubleReverseCode,
                  EndAroundCode, QbKneelCode, ScrambleCode, "BADSNAP", WrongWayRunCode})) {
      callText += '-';
      callText += call.RunDirection;
    }
  } else if (g.PlayKind == 2) {
    if (play == CodeView(DumpOffCode)) {
      callText += kDumpOffSuffix;
    } else if (!IsOneOf(play, {"SCREEN", "HAILMARY", HalfbackPassCode, ReceiverPassCode, FleaFlickerCode,
                               FakeFieldGoalPassCode})) {
      callText += '-';
      callText += call.PassModifier;
    }
  }
  SetFilmText(p.PlaySummaryOffenseCall(k, 3), ShortNameText(p.BallCarrier, Offence()));

  SetFilmText(p.PlaySummaryDefenseCall(k, 1), FilmDefensePlatoonLabel(g.DefPlatoon));
  if (IsOneOf(call.DefenseAlignment, {BasicKeyDefenseCode, BasicDoubleDefenseCode}))
    SetFilmText(p.PlaySummaryDefenseCall(k, 2), "Basic"sv);
  else
    SetFilmText(p.PlaySummaryDefenseCall(k, 2), call.DefenseAlignment);
  {
    std::string& coverage = p.PlaySummaryDefenseCall(k, 3);
    SetFilmText(coverage, DepthLabel(call.CoverageDepth));
    AppendLower(coverage, call.CoverageScheme);
  }
  // An empty option or one beginning with N counts as none, and the text is cleared so that the
  // last play's option does not stay in the film.
  if (call.DefenseOption.empty() || call.DefenseOption[0] == 'N') {
    p.PlaySummaryDefenseCall(k, 4).clear();
  } else {
    std::string& option = p.PlaySummaryDefenseCall(k, 4);
    SetFilmText(option, CodeView(kDefenceOptionLabel));
    AppendLower(option, call.DefenseOption);
  }
  if (call.BlitzCount > 0) p.PlaySummaryDefenseCall(k, 5) = NumText(call.BlitzCount) + kBlitzLabel;
  // One text serves three facts, the later replacing the earlier: the keyed player is always
  // written, picked receivers take his place, and a doubled receiver takes theirs.
  std::string& marked = p.PlaySummaryDefenseCall(k, 6);
  SetFilmText(marked, ShortNameText(p.KeyedPlayer, Offence()));
  marked += kKeyedLabel;
  if (p.DefenderPicks[1] > 0) {
    marked.assign(ShortNameText(p.DefenderPicks[1], Offence()));
    if (p.DefenderPicks[2] > 0) {
      marked += '/';
      marked += ShortNameText(p.DefenderPicks[2], Offence());
    }
    marked += kPickedLabel;
  }
  if (call.DoubledReceiver > 0) {
    marked.assign(ShortNameText(call.DoubledReceiver, Offence()));
    marked += kDoubledLabel;
  }

  SetMark(p.FumbleResult, 'N');
  BuildSituationText();
}

// --- G. the call texts of the play log ---

std::string RouteLabel(std::string_view route) {
  if (route == CodeView(HitchRoute)) return "Hitch";
  if (route == "OUT"sv) return "Out";
  if (route == CodeView(SlantRoute)) return "Slant";
  if (route == CodeView(CrossRoute)) return "Cross";
  if (route == CodeView(StraightRoute)) return "Straight";
  if (route == CodeView(FlyRoute)) return "Fly";
  if (route == CodeView(PostRoute)) return "Post";
  if (route == CodeView(FlatRoute)) return "Flat";
  if (route == CodeView(InsideSpreadCode)) return "In";
  if (route == CodeView(SeamRoute)) return "Seam";
  if (route == CodeView(IsolateRoute)) return "Iso";
  return "";
}

std::string PassCallText() {
  const PlayCall& call = State().call;
  const std::string& play = call.OffensePlayType;
  const std::string route = RouteLabel(call.PassModifier);
  if (IsText(play, "SCREEN"sv)) return "Screen";
  if (IsText(play, CodeView(HalfbackPassCode)) || IsText(play, CodeView(ReceiverPassCode)))
    return "Option pass";
  if (IsText(play, CodeView(FleaFlickerCode))) return "Flea flicker";
  if (IsText(play, "HAILMARY"sv)) return "Hail Mary";
  if (IsText(play, CodeView(TrickPlayCode))) return "Trick play";
  if (IsText(play, CodeView(FakeFieldGoalPassCode))) return "Fake FG pass";
  if (IsText(play, CodeView(FakeFieldGoalRunACode))) return "Fake FG kicker run";
  if (IsText(play, CodeView(FakeFieldGoalRunBCode))) return "Fake FG holder run";
  if (IsText(play, "SHORT"sv)) return "Short " + route;
  if (IsText(play, "MEDIUM"sv)) return "Med " + route;
  if (IsText(play, "LONG"sv)) return "Long " + route;
  if (IsText(play, "BOMB"sv)) return "Bomb " + route;
  // A pass without a name of its own, a dump-off for instance, is shown as the first letter of its
  // code, a hyphen and the route in small letters. An empty code leaves just the hyphen and the
  // route.
  std::string text = play.empty() ? std::string() : std::string(1, play[0]);
  return text + "-" + Lower(call.PassModifier);
}

std::string RunCallText() {
  const PlayCall& call = State().call;
  const std::string& play = call.OffensePlayType;
  // A named run, or the call's own code in small letters (the codes are distinct: one name at most).
  std::string_view name;
  if (IsText(play, CodeView(DiveCode)))
    name = "Dive";
  else if (IsText(play, "TRAP"sv))
    name = "Trap";
  else if (IsText(play, "SWEEP"sv))
    name = "Sweep";
  else if (IsText(play, "PITCH"sv))
    name = "Pitch";
  else if (IsText(play, CodeView(DrawCode)))
    name = "Draw";
  else if (IsText(play, CodeView(StretchCode)))
    name = "Stretch";
  else if (IsText(play, "OFFTACKLE"sv))
    name = "Off tackle";
  else if (IsText(play, CodeView(QbBootlegCode)))
    name = "Bootleg";
  else if (IsText(play, CodeView(ReverseCode)))
    name = "Reverse";
  else if (IsText(play, CodeView(EndAroundCode)))
    name = "End around";
  else if (IsText(play, CodeView(QbKneelCode)))
    name = "Kneel";
  else if (IsText(play, CodeView(OverTheTopCode)))
    name = "Over the top";
  else if (IsText(play, CodeView(DirectSnapPlayCode)))
    name = "Direct snap";
  std::string text = name.empty() ? Lower(play) : std::string(name);
  // Only runs with a side get the direction, giving "Sweep-L" or "Off tackle-R". DrawBadSnap keeps
  // the direction for these same five plays.
  if (IsOneOf(play, {StretchCode, "TRAP", "OFFTACKLE", "SWEEP", "PITCH"}))
    text = TrimRight(text) + "-" + call.RunDirection;
  return text;
}

std::string DefenceCallText() {
  LeagueState& s = State();
  const PlayCall& call = s.call;
  const PlayState& p = s.play;
  const std::string& set = call.DefenseAlignment;
  // Names are cut to ten characters, and the blanks the cut may leave at the end are dropped so
  // that the text added next follows directly.
  auto name10 = [&](long player) {
    return TrimRight(BioOf(player, Offence()).ShortName.str().substr(0, 10));
  };
  // The alignment's name, the text built once from it (each set is one of these codes at most).
  const bool basicDouble = IsText(set, CodeView(BasicDoubleDefenseCode));
  const bool basicKey = IsText(set, CodeView(BasicKeyDefenseCode));
  const bool pass = IsText(set, CodeView(PassDefenseCode));
  const bool run = IsText(set, CodeView(RunDefenseCode));
  std::string_view name;
  if (basicDouble || basicKey || IsText(set, CodeView(BasicDefenseCode)))
    name = "Basic";
  else if (IsText(set, "PREVENT"sv))
    name = "Prevent";
  else if (IsText(set, "GOALLINE"sv))
    name = "Goal line";
  else if (IsText(set, CodeView(RunDefenseVariantCode)))
    name = "Run 2";
  else if (pass)
    name = "Pass";
  else if (run)
    name = "Run";
  std::string text(name);
  // A double is named for the pass defence only in man coverage and with a receiver picked; the
  // run defence names its keyed player whenever there is one.
  if (pass && IsText(call.CoverageScheme, CodeView(ManCoverageCode)) && p.DefenderPicks[1] > 0)
    text += " dbl " + name10(p.DefenderPicks[1]);
  if (run && p.KeyedPlayer > 0) text += " key " + name10(p.KeyedPlayer);
  // Here the text is replaced, not extended, and a doubled receiver wins over a picked one when
  // both are set.
  if (basicDouble) {
    if (p.DefenderPicks[1] > 0) text = "Basic dbl " + name10(p.DefenderPicks[1]);
    if (call.DoubledReceiver > 0) text = "Basic dbl " + name10(call.DoubledReceiver);
  }
  if (basicKey) text = "Basic key " + name10(p.KeyedPlayer);

  if (call.BlitzCount > 0) text += " blz" + NumText(call.BlitzCount) + " ";
  if (IsOneOf(call.DefenseOption, {LeftLineCode, RightLineCode, InsideLineCode, OutsideLineCode}))
    text += " line-" + Lower(call.DefenseOption.substr(0, 1));
  if (!IsText(call.DefenderPickCode, "NORMAL"sv) && !call.DefenderPickCode.empty()) {
    text += '/';
    text += call.DefenderPickCode[0];
  }
  return text;
}

void WritePlayLogCalls() {
  LeagueState& s = State();
  GameState& g = s.game;
  const PlayCall& call = s.call;
  const PlayState& p = s.play;
  PlayLogRecord& entry = LogEntry();
  if (g.PlayKind == 2) entry.OffenseCallText = PassCallText();
  if (g.PlayKind == 1) entry.OffenseCallText = RunCallText();
  entry.DefenseCallText = DefenceCallText();

  // The marks are collected first and appended in one go after both call texts are in place. The
  // field cuts what does not fit, so when room is short the marks at the end of this list are lost
  // first.
  std::string marks;
  if (IsMark(p.AudibleCalled, 'Y')) marks += "/aud";
  if (IsMark(call.CoachOptionA, 'Y')) marks += "/gun";
  if (IsMark(call.CoachOptionC, 'Y') && g.PlayKind == 1) marks += "/pf";
  if (IsMark(call.RolloutOption, 'Y') && g.PlayKind == 1) marks += "/ro";
  if (IsMark(call.NoDumpOffOption, 'Y') && g.PlayKind == 2) marks += "/nd";
  if (IsMark(call.NoScramble, 'Y') && g.PlayKind == 2) marks += "/ns";
  if (IsMark(p.HeadOutOfBoundsOption, 'Y')) marks += "/ob";
  if (IsMark(call.StayInBoundsOption, 'Y')) marks += "/ib";
  if (IsMark(call.RunSafeOption, 'Y')) marks += "/rs";
  if (IsMark(call.MaxProtect, 'Y') && g.PlayKind == 2) marks += "/mp";
  if (call.RbWide[1] == 1 || call.RbWide[2] == 1) marks += "/wide";
  if (!marks.empty()) AppendTo(entry.OffenseCallText, marks);
}

// --- H. tallies ---

long PassRouteOf(std::string_view route) {
  // Class 6 takes all other routes, including an empty one, so each pass is counted under some
  // route.
  if (IsText(route, CodeView(CrossRoute)) || IsText(route, CodeView(PostRoute))) return 1;
  if (IsText(route, "OUT"sv) || IsText(route, CodeView(FlatRoute))) return 2;
  if (IsText(route, CodeView(SlantRoute))) return 3;
  if (IsText(route, CodeView(HitchRoute))) return 4;
  if (IsText(route, CodeView(FlyRoute)) || IsText(route, CodeView(CornerFadeRoute))) return 5;
  return 6;
}

// The classes cover up to 1 yard, 2 to 4, 5 to 8, 9 to 13, and 14 or more; third and 10 is counted
// in class 4.
long DistanceClassOf(long yardsToGo) {
  if (yardsToGo <= 1) return 1;
  if (yardsToGo <= 4) return 2;
  if (yardsToGo <= 8) return 3;
  if (yardsToGo <= 13) return 4;
  return 5;
}

void Tally(Integer& counter) {
  // The addition is made in long, so ClampInteger sees the true sum before it goes back into the
  // Integer.
  counter = ClampInteger(static_cast<long>(counter) + 1);
}

void CountTallies() {
  LeagueState& s = State();
  const GameState& g = s.game;
  const PlayCall& call = s.call;
  TeamMiscRecord& off = s.slots.TeamMiscRec[Offence()];
  TeamMiscRecord& def = s.slots.TeamMiscRec[Defence()];
  const std::string& play = call.OffensePlayType;
  // Fourth down shares the third row of the down tallies.
  const long down = g.Down >= 4 ? 3 : g.Down;
  const long distance = DistanceClassOf(g.YardsToGo);

  // The call is read once; sets 2 and 3 count the same things.
  const bool run = g.PlayKind == 1, pass = g.PlayKind == 2;
  // The kind, side, depth and route stay 0 for a play they do not apply to, and the loop below
  // never uses them as an index in that case.
  const long runKind = run ? RunKindOf(play) : 0;
  long runSide = 0;
  if (run && IsOneOf(play, {"TRAP", "SWEEP", "PITCH", "OFFTACKLE", StretchCode})) {
    if (IsMark(call.RunDirection, 'L')) runSide = 1;
    if (IsMark(call.RunDirection, 'R')) runSide = 2;
  }
  const long passDepth = pass ? PassDepthOf(play) : 0;
  const long passRoute = pass ? PassRouteOf(call.PassModifier) : 0;
  // Tally 1 counts line options; 2 and 3 count the styles, which the call keeps apart.
  const bool lineOption = !IsText(call.DefenseOption, "NORMAL"sv);
  const bool aggressive = IsText(call.DefenderPickCode, CodeView(AggressiveStyleCode));
  const bool conservative = IsText(call.DefenderPickCode, CodeView(ConservativeStyleCode));
  const std::string& set_ = call.DefenseAlignment;
  const bool runDefence =
      IsText(set_, CodeView(RunDefenseCode)) || IsText(set_, CodeView(RunDefenseVariantCode));
  const bool passDefence = !runDefence && IsText(set_, CodeView(PassDefenseCode));
  // The two run sets share one alignment tally, but only this one counts as a run defence for
  // blitzes; a blitz from the variant goes to the other-blitz tally.
  const bool runDefenceProper = IsText(set_, CodeView(RunDefenseCode));
  // The pointers are settled once, outside the loop. Alignment, coverage and depth each start at a
  // fallback, so an unknown code is still counted exactly once; the blitz pointer alone may stay
  // null, when nobody blitzes.
  PerSet<Integer>* alignment = &def.OtherAlignmentTally;
  if (runDefence) {
    alignment = &def.RunDefenseTally;
  } else if (passDefence) {
    alignment = &def.PassDefenseTally;
  } else if (IsText(set_, "PREVENT"sv)) {
    alignment = &def.PreventTally;
  } else if (IsText(set_, "GOALLINE"sv)) {
    alignment = &def.GoalLineTally;
  }
  PerSet<Integer>* coverage =
      IsText(call.CoverageScheme, CodeView(ManCoverageCode)) ? &def.ManCoverageTally : &def.ZoneCoverageTally;
  const std::string& depth = call.CoverageDepth;
  PerSet<Integer>* depthTally = &def.NormalCoverageTally;
  if (IsText(depth, CodeView(TightCoverageCode))) {
    depthTally = &def.TightCoverageTally;
  } else if (IsText(depth, "SHORT"sv)) {
    depthTally = &def.ShortCoverageTally;
  } else if (IsText(depth, "DEEP"sv)) {
    depthTally = &def.DeepCoverageTally;
  } else if (IsText(depth, CodeView(VeryDeepCoverageCode))) {
    depthTally = &def.VeryDeepCoverageTally;
  }
  PerSet<Integer>* blitz = nullptr;
  if (call.BlitzCount > 0) {
    if (passDefence) {
      blitz = &def.PassBlitzTally;
    } else if (runDefenceProper) {
      blitz = &def.RunBlitzTally;
    } else {
      blitz = &def.OtherBlitzTally;
    }
  }

  for (long set = 2; set <= 3; ++set) {
    Tally(off.OffPlatoonTally(g.OffPlatoon, set));
    if (run) {
      Tally(off.RunPlayTally[set]);
      Tally(off.RunKindTally(runKind, set));
      if (runSide != 0) Tally(off.RunSideTally(runSide, set));
      Tally(off.RunDownTally(down, distance, set));
    } else if (pass) {
      Tally(off.PassPlayTally[set]);
      Tally(off.PassDepthTally(passDepth, set));
      Tally(off.PassRouteTally(passRoute, set));
      Tally(off.PassDownTally(down, distance, set));
    }

    if (lineOption) Tally(def.DefOptionTally(1, set));
    if (aggressive) Tally(def.DefOptionTally(2, set));
    if (conservative) Tally(def.DefOptionTally(3, set));
    Tally(def.DefPlatoonTally(g.DefPlatoon, set));
    Tally((*alignment)[set]);
    Tally((*coverage)[set]);
    Tally((*depthTally)[set]);
    if (blitz != nullptr) Tally((*blitz)[set]);
  }
}

// --- I. fouls before the snap ---

void RedrawAfterPreSnapFoul() {
  if (!Shown()) return;
  GameScreenServices& screen = GameScreen();
  screen.DrawOffenseFormation();
  screen.DrawDefenseFormation();
  screen.RefreshFieldPicture();
}

// Foul tells RunScrimmagePlay that the penalty has already been dealt with and that there is no
// play left to resolve.
enum class PreSnap { None, Foul };

PreSnap DrawPreSnapFoul() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  PlayCall& call = s.call;

  // This first part also prepares the play itself: score difference, play texts, sounds and the
  // personnel on the field. It must run for plays that can't draw a foul too, so the early returns
  // stand below it.
  SetMark(p.SafetyFlag, 'N');
  p.ScoreDifference = g.Score[Offence()] - g.Score[Defence()];
  s.text.PlayTextCount = 0;
  p.SoundKinds.clear();
  ClearPlayTextLines();
  AssignFieldPersonnel();
  // The key and double variants are folded into the basic set only now, because the film and the
  // log have already used the difference to name the keyed or doubled player.
  if (IsOneOf(call.DefenseAlignment, {BasicKeyDefenseCode, BasicDoubleDefenseCode}))
    call.DefenseAlignment = BasicDefenseCode;

  const bool collegeOvertime = g.Quarter >= 5 && s.settings.RulesLevel == "COLLEGE"sv;
  if (collegeOvertime || call.OffensePlayType == CodeView(QbKneelCode)) return PreSnap::None;

  // A delay call is always a foul on the offence, with no draw made.
  if (call.OffensePlayType == "DELAY"sv) {
    p.PenaltyCategory = "OFFPRE";
    CheckPenalty();
    RedrawAfterPreSnapFoul();
    return PreSnap::Foul;
  }

  SetMark(p.PenaltyCategory, 'N');
  if (call.TryType == "TRYTWO"sv) return PreSnap::None;
  // A single draw serves all causes. The ranges below do not overlap, so at most one applies, and
  // most of the 656 numbers stand for no foul. The two basic ranges have 9 numbers each, about 1.4
  // percent for either side.
  const long r = RandomNumber(656);
  const long pace = p.SidePace[Offence()];
  std::string foul;
  if (r >= 1 && r <= 9) foul = "OFFPRE";
  if (r >= 11 && r <= 19) foul = "DEFPRE";
  if (r >= 21 && r <= 34 && IsMark(p.KeepFormationFlag, 'Y')) foul = "OFFPRE";
  // How many numbers count depends on the offence's pace: 8 at pace 1, 11 at pace 2 and 3 at pace
  // 3.
  if (r >= 55 && r <= 62 && pace == 1) foul = "OFFPRE";
  if (r >= 63 && r <= 73 && pace == 2) foul = "OFFPRE";
  if (r >= 74 && r <= 76 && pace == 3) foul = "OFFPRE";
  if (r >= 77 && r <= 86 && call.BlitzCount >= RandomNumber(3)) foul = "DEFPRE";
  // On fourth down with 2 to 5 yards to go, between spots 11 and 49, 40 more numbers lead to a
  // foul, about 6 percent; one in three of them falls on the offence.
  if (r >= 91 && r <= 130 && g.Down == 4 && g.YardsToGo > 1 && g.YardsToGo <= 5 && g.BallSpot > 10 &&
      g.BallSpot < 50 && p.SecondsLeftInGame > 120)
    foul = OneIn(3) ? "OFFPRE" : "DEFPRE";
  // An audible adds 151 numbers, a chance of about 23 percent, by far the largest single cause.
  if (r >= 135 && r <= 285 && IsMark(p.AudibleCalled, 'Y')) foul = "OFFPRE";
  if (foul.empty()) return PreSnap::None;

  p.PenaltyCategory = foul;
  // The category must be set before this call, and the yards and the penalty text are read only
  // after it to make up the log line. The yards can be negative, hence the absolute value.
  CheckPenalty();
  const long fouler = foul == "OFFPRE"sv ? Offence() : Defence();
  LogEntry().PlayText = s.slots.TeamRec[fouler].Abbreviation.str() + kPreSnapFoulText +
                        NumText(std::abs(p.PenaltyYards)) + "(" + p.PenaltyText + ")";
  if (Shown()) {
    RedrawAfterPreSnapFoul();
    if (IsMark(g.CoachTypes[1], 'C') && IsMark(g.CoachTypes[2], 'C')) {
      GameScreen().RefreshPicture1();
      if (g.GameClock > 850) GameScreen().RefreshGameForm();
    }
  }
  return PreSnap::Foul;
}

// --- J. the bad snap ---

void DrawBadSnap() {
  LeagueState& s = State();
  GameState& g = s.game;
  PlayState& p = s.play;
  PlayCall& call = s.call;
  const double w = p.WeatherEffect;
  const long centreBlock = BioOf(OffensePlayerAt(9), Offence()).RunBlock;

  // The figures are "one in" odds, so a smaller one means more bad snaps. The bounds are strict: a
  // weather effect of exactly -0.7 still gives 200.
  long odds = w < -0.7 ? 100 : w < -0.4 ? 200 : w < 0 ? 350 : 650;
  if (IsMark(p.KeepFormationFlag, 'Y')) odds = Int(odds * 0.5);
  if (call.OffensePlayType == CodeView(DirectSnapPlayCode)) odds = RoundHalfEven(odds * 0.5);
  // The centre's blocking shifts the odds by 25 for each point away from 6. It comes after the
  // halving for a kept formation or direct snap but before the cut for an audible. With weather
  // -0.5, a kept formation, blocking 8 and an audible: 200, 100, 150, then 37.5 rounded to 38.
  odds += 25 * (centreBlock - 6);
  if (IsMark(p.AudibleCalled, 'Y')) odds = RoundHalfEven(odds * 0.25);
  if (call.SpecialPlayFlag == 5) {
    const long first = OffensePlayerAt(1);
    if (IsOneOf(CodeOf(first), {"RB", "RB-WR", "QB-RB"}) && RealOf(first).PassAttempts < 10)
      odds = RoundHalfEven(odds * 0.5);
  }
  // A weak centre can push the figure to zero or below: 100 halved to 50, less 50 for blocking 4,
  // is 0. The floor makes that 10, and after an audible 25.
  if (odds < 10) odds = 10;
  if (IsMark(p.AudibleCalled, 'Y') && odds < 25) odds = 25;
  p.FumbleOdds = odds;

  if (IsMark(call.CoachOptionA, 'Y')) {
    // With CoachOptionA on, labelled "Gun" in the film, this replaces everything worked out above,
    // so neither the kept formation nor the audible counts. Blocking 8 in bad weather gives 200 +
    // 20 - 10 = 210.
    p.FumbleOdds = 200 + 10 * (centreBlock - 6) - (w < 0 ? 10 : 0);
    if (OneIn(p.FumbleOdds)) {
      SetMark(p.FumbleResult, 'Y');
      call.OffensePlayType = "BADSNAP";
      p.BallCarrier = OffensePlayerAt(6);
      // The bad snap turns even a called pass into a run with the fumble already marked, so
      // RunScrimmagePlay sends it down the run path.
      g.PlayKind = 1;
    }
  } else if (IsMark(call.CoachOptionA, 'N')) {
    if (OneIn(odds)) {
      // On a direct snap the ball carrier stays as called; in the other case the man at position 6
      // becomes the carrier.
      if (call.OffensePlayType == CodeView(DirectSnapPlayCode)) {
        p.SnapPlayType = DirectSnapPlayCode;
        call.OffensePlayType = "BADSNAP";
      } else {
        call.OffensePlayType = "BADSNAP";
        p.BallCarrier = OffensePlayerAt(6);
      }
      g.PlayKind = 1;
      SetMark(p.FumbleResult, 'Y');
    }
  }
  // The side is cleared for everything else, passes and bad snaps included, so that no leftover
  // direction reaches the resolution.
  if (!IsOneOf(call.OffensePlayType, {"TRAP", "SWEEP", "OFFTACKLE", "PITCH", StretchCode}))
    call.RunDirection.clear();
}

}  // namespace

void RunScrimmagePlay() {
  SetUpSnap();
  ReadHumanDefence();
  DrawRarePlays();
  // This comes before the film, the log calls and the tallies, so a play stopped by a timeout is
  // not counted. Leaving here also skips FinishScrimmagePlay.
  if (DrawTimeouts()) {
    LeaveScrimmagePlay();
    return;
  }
  // Audibles must be settled before the next three steps, which record the play type, the carrier
  // and the audible flag as they then stand.
  DrawAudibles();
  WriteFilmSummary();
  WritePlayLogCalls();
  CountTallies();
  // By now the tallies have been raised, so a play lost to a foul still counts as a call. It ends
  // by choosing the next phase, not by the timeout's exit.
  if (DrawPreSnapFoul() == PreSnap::Foul) {
    ChooseNextPhaseAndExit();
    return;
  }
  DrawBadSnap();
  // The kind is read only here, after the last step that can change it. Any kind other than 2
  // takes the run path.
  if (State().game.PlayKind == 2) {
    ResolvePassPlay();
  } else {
    ResolveRunPlay();
  }
  FinishScrimmagePlay();
}

}  // namespace zentor
