/*
 * Takes the time of one finished play off the game clock and settles timeouts, possession time and
 * the zoom. RunGameClock first decides whether the clock stops, which side calls time and whether
 * the clock dialog is due. A stopped clock loses just the play's own seconds; a running one loses
 * those plus the time until the next snap, set by pace, dialog or spike. BookTime closes both
 * routes, while college overtime returns before it because no time is kept there. ClockStopped,
 * ClockChoice, TimeoutCalled and KeepFormationFlag carry the decisions between the steps, so their
 * order matters. The text functions format downs and clock times for the log and callers.
 */
#include "engine/game_clock.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/code_view.h"
#include "engine/game_notices.h"
#include "engine/periods.h"
#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;

namespace {

constexpr Long kGreenTurn = 65280;
constexpr Long kRedTurn = 255;

// Anything other than 1 gives 1, so the result is a valid slot even for an unset side.
Long OtherSide(Long side) {
  return side == 1 ? 2 : 1;
}

// Pass depth 1..5 of a play type, 0 for any other play.
long DepthIndex(std::string_view type) {
  // The order fixes the index into the depth tables; "DEEP" and "HAILMARY" are absent and so are
  // not tallied.
  static constexpr std::string_view kDepths[] = {"SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB"};
  for (long i = 0; i < 5; ++i) {
    if (type == kDepths[i]) return i + 1;
  }
  return 0;
}

void Tally(const std::string& type, Vb<Long, 1, 5>& plays, Vb<Long, 1, 5>& yards, Vb<Long, 1, 5>& attempts,
           Vb<Long, 1, 5>& completions, Vb<Long, 1, 5>& interceptions) {
  const PlayState& p = State().play;
  const long k = DepthIndex(type);
  if (k == 0) return;
  // Plays and yards count for any outcome, but an attempt needs an incompletion, interception or
  // completion. A sack therefore adds a play and its yards without an attempt.
  plays[k] += 1;
  yards[k] += p.PlayYards;
  if (IsMark(p.PassResult, 'X') || IsMark(p.PassResult, 'I')) attempts[k] += 1;
  if (IsMark(p.PassResult, 'I')) interceptions[k] += 1;
  if (IsMark(p.PassResult, 'C')) {
    completions[k] += 1;
    attempts[k] += 1;
  }
}

// Base seconds until the next snap by the offense's pace setting.
double PaceSeconds(Long pace) {
  switch (pace) {
    case 1:
      return 19;
    case 2:
      return 7;
    case 3:
      return 34;
    case 4:
      return 39;
    default:
      return 27;
  }
}

// Wider than the plain "COLLEGE" tests elsewhere in this code: the single letter C and the
// high-school rule also qualify.
bool CollegeOvertimeRules() {
  const Settings& st = State().settings;
  return st.RulesLevel == "COLLEGE"sv || IsMark(st.RulesLevel, 'C') || st.RulesRec.HighSchoolRules == 1;
}

Long QuarterSeconds() {
  return State().settings.RulesRec.MinutesPerQuarter * 60L;
}

bool BothComputer() {
  const GameState& g = State().game;
  return IsMark(g.CoachTypes[1], 'C') && IsMark(g.CoachTypes[2], 'C');
}

void WithdrawTimeouts() {
  PlayState& p = State().play;
  SetMark(p.TimeoutCalled[1], 'N');
  SetMark(p.TimeoutCalled[2], 'N');
}

// Seconds the play itself took with the clock stopped afterwards.
Long StoppedPlaySeconds() {
  const LeagueState& s = State();
  const PlayState& p = s.play;
  const GameState& g = s.game;
  const bool pass = g.PlayKind == 2;
  Long t = 0;
  if (IsMark(p.PassResult, 'X')) {
    t = 2 + RandomNumber(3);
    // The additions exclude one another: an unpressured incompletion thrown 35 yards takes 3 to 5
    // seconds plus 3, so 6 to 8.
    if (p.PassAirYards > 50) {
      t += 5;
    } else if (p.PassAirYards > 40) {
      t += 4;
    } else if (p.PassAirYards > 30) {
      t += 3;
    } else if (p.PassAirYards > 20) {
      t += 2;
    } else if (p.PassAirYards > 10) {
      t += 4;
    }
    if (IsMark(p.PasserPressured, 'Y')) t += 1 + RandomNumber(3);
  } else {
    t = 3 + RandomNumber(3);
    if (IsMark(p.HeadOutOfBoundsOption, 'Y')) t -= 1;
    if (g.PlayKind == 1) t += 3;
    {
      const bool short_gain = p.PlayYards < RandomNumber(8);
      // This replaces the time so far instead of adding to it, giving 4 to 8 seconds for a short,
      // unpressured pass play.
      if (pass && !IsMark(p.PasserPressured, 'Y') && short_gain) t = 3 + RandomNumber(5);
    }
    const bool not_out = s.call.PassModifier != "OUT"sv;
    if (pass && not_out && p.PlayYards > p.PassAirYards + 2) t += 2;
    // These three steps add up, so a gain of 55 collects all of them. A 12-yard run that did not
    // head out of bounds takes 4 to 6, plus 3, plus 3 to 5, or 10 to 14 seconds.
    if (p.PlayYards > 10 || (pass && not_out && p.PassAirYards > 10)) t += 2 + RandomNumber(3);
    if (p.PlayYards > 30 || (pass && p.PassAirYards > 30)) t += 2 + RandomNumber(3);
    if (p.PlayYards > 50 || (pass && p.PassAirYards > 50)) t += 2 + RandomNumber(3);
  }
  if (IsMark(p.PassResult, 'I') && p.InterceptionReturnYardage > 0) t += 5;
  const std::string& type = s.call.OffensePlayType;
  // Raises these two calls to 10 to 15 seconds when the sums above came out lower.
  if ((type == "DEEP"sv || type == "HAILMARY"sv) && t < 10) t = 9 + RandomNumber(6);
  return t;
}

// The play's own seconds with the clock running.
void RunningPlaySeconds(Long start_clock) {
  LeagueState& s = State();
  const PlayState& p = s.play;
  GameState& g = s.game;
  const bool pass = g.PlayKind == 2;
  g.GameClock -= 2 + RandomNumber(3);
  if (g.PlayKind == 1) g.GameClock -= 3 + RandomNumber(3);
  if (pass && p.PlayYards > p.PassAirYards + 2) g.GameClock -= 1;
  if (p.PlayYards > 10 || (pass && p.PassAirYards > 10)) g.GameClock -= 2 + RandomNumber(3);
  if (p.PlayYards > 30 || (pass && p.PassAirYards > 30)) g.GameClock -= 2 + RandomNumber(3);
  if (p.PlayYards > 50 || (pass && p.PassAirYards > 50)) g.GameClock -= 2 + RandomNumber(3);
  if (IsMark(p.PassResult, 'I') && p.InterceptionReturnYardage > 0) g.GameClock -= 5;
  // The limit falls between 1900 and 1919, so a team of 1899 loses the extra second every time,
  // one of 1918 once in twenty and one of 1919 not at all.
  if (s.slots.TeamRec[g.OffenseTeam].BaseYear < 1920 - RandomNumber(20)) g.GameClock -= 1;
  const std::string& type = s.call.OffensePlayType;
  const bool long_call = type == "LONG"sv || type == "DEEP"sv || type == "HAILMARY"sv;
  // Gives three seconds back on a play without real gain in the last three minutes of a quarter:
  // from 170 down to 162 becomes 165.
  if (start_clock - g.GameClock > 5 && g.GameClock < 180 && p.PlayYards <= 1 && !long_call) g.GameClock += 3;
  if (g.GameClock < 0) g.GameClock = 0;
}

// The spike: a down used, the clock stopped, an attempt for the quarterback and an entry of
// its own in the play log.
void Spike() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  // Takes 6 to 9 seconds and may push the clock below zero; BookTime, which follows in
  // RunGameClock, brings it back to 0.
  g.GameClock -= 5 + RandomNumber(4);
  SetMark(p.ClockStopped, 'Y');
  g.Down += 1;
  const Long side = g.OffenseTeam;
  const Long passer = s.slots.OffenseLineups(side, 6, g.OffPlatoon);
  const std::string text =
      s.slots.TeamRec[side].Abbreviation.str() + " " + ShortName(passer, side) + " spikes the ball";
  if (!BothComputer()) ShowGameMessage(text);
  AddTo(s.slots.PlayerStats(passer, side, 3).PassAttempts, 1);
  g.TeamPassAttempts[side] += 1;

  // The spike runs from the same formation and spot, so these texts are carried over from the
  // entry before it, which has to be read before PlayNumber moves on.
  const PlayLogRecord previous = g.PlayLog[g.PlayNumber];
  g.PlayNumber += 1;
  PlayLogRecord& entry = g.PlayLog[g.PlayNumber];
  entry = PlayLogRecord{};
  entry.DownText = DownTextOf(g.Down, g.YardsToGo);
  entry.ClockText = ClockTextOf(g.GameClock);
  entry.SpotText = previous.SpotText.padded();
  entry.OffensePlatoonText = previous.OffensePlatoonText.padded();
  entry.DefenseSetText = previous.DefenseSetText.padded();
  entry.OffenseCallText = "Spike Ball";
  entry.PlayText = text;
  RefreshWhenShown();
}

// A clock-management choice: a timeout, the hurry-up, a spike, the slow-down, or the running
// clock of the dialog.
void ApplyChoice() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  const std::string& c = p.ClockChoice;
  // The digits 1 and 8 are a timeout by slot 1, 2 and 9 by slot 2; 8 and 9 also run the clock down
  // to three seconds first. The timeout is merely marked here, and BookTime takes it off the
  // side's stock.
  if (IsMark(c, '1') || IsMark(c, '8') || IsMark(c, '2') || IsMark(c, '9')) {
    const Long side = (IsMark(c, '1') || IsMark(c, '8')) ? 1 : 2;
    SetMark(p.TimeoutCalled[side], 'Y');
    SetMark(p.KeepFormationFlag, 'N');
    SetMark(p.SubstitutionLocked, 'N');
    if (IsMark(c, '8') || IsMark(c, '9')) g.GameClock = 3;
  } else if (IsMark(c, '3')) {
    SetMark(p.KeepFormationFlag, 'Y');
    // The hurry-up costs 13 to 18 seconds, against 34 to 40 for the slow-down and 25 to 33 for the
    // ordinary running clock below.
    g.GameClock -= 12 + RandomNumber(6);
    RefreshWhenShown();
  } else if (IsMark(c, '4')) {
    Spike();
  } else if (IsMark(c, '5')) {
    g.GameClock -= 33 + RandomNumber(7);
    RefreshWhenShown();
  } else {
    if (IsMark(p.WentOutOfBounds, 'Y')) {
      // After a play out of bounds 13 to 21 seconds go, but none from the fourth quarter on with
      // less than 500 seconds left.
      if (!(g.Quarter >= 4 && g.GameClock < 500)) g.GameClock -= 12 + RandomNumber(9);
    } else {
      g.GameClock -= 24 + RandomNumber(9);
    }
    RefreshWhenShown();
  }
}

// The time until the next snap by the clock choice; false when no time runs off.
void TimeUntilSnap() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  const Long offense = g.OffenseTeam;
  if (IsMark(p.ClockChoice, 'N')) {
    const Long pace = p.SidePace[offense];
    if (pace == 2) SetMark(p.KeepFormationFlag, 'Y');
    // For the default pace a 1935 team takes 27 x 1.5 = 40.5 seconds and a 2010 team 27; the roll
    // below adds 1 to 9 more.
    double seconds = PaceSeconds(pace) * PaceEraFactor(s.slots.TeamRec[offense].BaseYear);
    if (seconds < 3) seconds = 3;
    g.GameClock = RoundHalfEven(g.GameClock - seconds - RandomNumber(9));
    if (s.settings.RulesLevel == "COLLEGE"sv) g.GameClock -= RandomNumber(2) + 3;
    if (GameShown()) g.GameClock -= RandomNumber(2);
    return;
  }
  if (!IsMark(p.ClockChoice, 'T')) return;
  const bool computer_offense =
      IsMark(g.CoachTypes[offense], 'C') && IsMark(g.CoachTypes[g.DefenseTeam], 'H');
  if (computer_offense && IsMark(p.TimeoutCalled[offense], 'Y') && g.TimeoutsLeft[offense] > 0) {
    p.ClockChoice = std::to_string(offense);
    ApplyChoice();
    return;
  }
  // The dialog is skipped when nobody is watching, on a play of kind 0, after a touchdown or at
  // zero, and no further time runs off.
  if (IsMark(g.NoShowFlag, 'Y') || g.PlayKind == 0 || IsMark(p.TouchdownFlag, 'Y') || g.GameClock == 0)
    return;
  RefreshWhenShown();
  if (IsMark(s.net.NetGameFlag, 'Y')) Net().IntSendClockState();
  p.ClockTurnColour = s.net.NetRemoteSide == g.DefenseTeam ? kGreenTurn : kRedTurn;
  p.ClockManagementShown = 1;
  // ApplyChoice reads ClockChoice right afterwards, so the dialog's answer must be stored by the
  // time this call returns. A choice still at T is treated as the ordinary running clock.
  GameScreen().ShowClockManagement();
  RefreshWhenShown();
  // Cleared ahead of ApplyChoice, because the hurry-up sets the keep-formation flag again.
  SetMark(p.KeepFormationFlag, 'N');
  SetMark(p.SubstitutionLocked, 'N');
  ApplyChoice();
}

// Digits only: the seconds at which a zoom ends.
bool ZoomSeconds(const std::string& target, Long& seconds) {
  // Six digits at most keep the conversion well inside a long; a sign, blank or letter, such as
  // the N for no zoom, is refused.
  if (target.empty() || target.size() > 6) return false;
  for (char ch : target) {
    if (ch < '0' || ch > '9') return false;
  }
  seconds = std::atol(target.c_str());
  return true;
}

// Hands the game back to its coaches and shows it again. The saved coach types must have been
// filled before the zoom began, and resetting ZoomTarget to N keeps this from running again after
// the next play.
void EndZoom() {
  LeagueState& s = State();
  GameState& g = s.game;
  g.CoachTypes[1] = g.SavedCoachTypes[1];
  g.CoachTypes[2] = g.SavedCoachTypes[2];
  s.play.PlayPace = s.settings.GameSpeed;
  SetMark(g.NoShowFlag, 'N');
  SetMark(s.play.ZoomTarget, 'N');
  GameScreen().MessageBox("Zoom complete!", "Zoom complete!");
  GameScreen().DrawOffenseFormation();
  GameScreen().DrawDefenseFormation();
  GameScreen().RefreshGameDisplay();
  GameScreen().ShowGameSetup();
  s.net.GameSetupOpen = 0;
  GameScreen().ShowGameForm();
}

void BookTime(Long start_clock) {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  for (Long side = 1; side <= 2; ++side) {
    if (IsMark(p.TimeoutCalled[side], 'Y') && g.TimeoutsLeft[side] > 0) g.TimeoutsLeft[side] -= 1;
  }
  // Leaving one second keeps the end-of-period steps below from applying to this touchdown.
  if (g.Quarter == 4 && IsMark(p.TouchdownFlag, 'Y') && g.GameClock < 1) g.GameClock = 1;
  if (g.GameClock < 1) {
    p.SidePace[1] = 0;
    p.SidePace[2] = 0;
    // A period that runs out in quarter 2, 4 or 5 on a play with penalty yards gets one second
    // back, so another snap can follow.
    const bool extended = g.Quarter == 2 || g.Quarter == 4 || g.Quarter == 5;
    if (extended && p.PenaltyYards > 0) g.GameClock = 1;
  }
  // Clamped before the subtraction so that a play is charged no more than was left: from 20
  // seconds with 28 run off, 20 are booked.
  if (g.GameClock < 1) g.GameClock = 0;
  const Long used = start_clock - g.GameClock;
  s.slots.TeamMiscRec[g.OffenseTeam].TimeOfPossession[3] += used;
  if (p.DrivePlays != 0) p.DriveSeconds += used;
  for (Long side = 1; side <= 2; ++side) {
    if (!IsMark(p.TimeoutCalled[side], 'Y')) continue;
    std::string text = s.slots.TeamRec[side].City.str() + " timeout";
    // The stock was reduced at the top of this function, so zero here means the timeout just
    // announced was the last.
    if (g.TimeoutsLeft[side] == 0) text += "....their last timeout.";
    if (GameShown()) {
      ShowGameMessage(text);
      GameScreen().RefreshGameDisplay();
    }
  }
  if (IsMark(p.KeepFormationFlag, 'Y')) SetMark(p.SubstitutionLocked, 'Y');
  // With 900-second quarters and 400 left in the second, this gives 900 x 2 + 400 = 2200. From the
  // fourth quarter on the clock alone counts, which also keeps overtime from going negative.
  p.SecondsLeftInGame = QuarterSeconds() * (4 - g.Quarter) + g.GameClock;
  if (g.Quarter >= 4) p.SecondsLeftInGame = g.GameClock;
  Long zoom_at = 0;
  if (!IsMark(p.ZoomTarget, 'N') && ZoomSeconds(p.ZoomTarget, zoom_at) && p.SecondsLeftInGame <= zoom_at)
    EndZoom();
  // Runs after the lock above and undoes it, since a timeout lets both sides substitute.
  if (IsMark(p.TimeoutCalled[1], 'Y') || IsMark(p.TimeoutCalled[2], 'Y')) {
    SetMark(p.KeepFormationFlag, 'N');
    SetMark(p.SubstitutionLocked, 'N');
  }
  g.OffenseTeam = OtherSide(g.DefenseTeam);
  // Sent last, when clock, timeouts and offence are settled, so the other side receives the final
  // values.
  if (IsMark(s.net.NetGameFlag, 'Y')) {
    Net().IntSendScoreboard();
    Net().IntSendPlaybox();
  }
}

}  // namespace

// The first matching line wins, so each limit covers the years after the one before it: 1956 gets
// 1.06. The test for 1926 and 1927 has to stay first, or the 1929 line would take those years.
double PaceEraFactor(Long year) {
  if (year == 1926 || year == 1927) return 2.7;
  if (year <= 1929) return 2.2;
  if (year <= 1939) return 1.5;
  if (year <= 1954) return 1.08;
  if (year <= 1958) return 1.06;
  if (year <= 1970) return 1.16;
  if (year <= 1972) return 1.1;
  if (year <= 1979) return 1.03;
  if (year <= 1985) return 1.05;
  if (year <= 1986) return 1.1;
  if (year <= 1989) return 1.06;
  if (year <= 1991) return 1.04;
  if (year <= 2003) return 1;
  if (year <= 2004) return 1.01;
  if (year <= 2005) return 1.007;
  return 1;
}

std::string DownTextOf(Long down, Long yards_to_go) {
  char text[kClockTextSize];
  // The view points into the local buffer, so it is copied into a string before the buffer
  // disappears.
  return std::string(DownTextIn(down, yards_to_go, text));
}

std::string ClockTextOf(Long seconds) {
  char text[kClockTextSize];
  return std::string(ClockTextIn(seconds, text));
}

// The caller supplies kClockTextSize characters and must keep them as long as the view is used; no
// terminating zero is written. A distance below 10 gets an extra blank, so "3  7" lines up with "3
// 10".
std::string_view DownTextIn(Long down, Long yards_to_go, char* out) {
  char* end = std::to_chars(out, out + 12, down).ptr;
  *end++ = ' ';
  if (yards_to_go < 10) *end++ = ' ';
  end = std::to_chars(end, out + kClockTextSize, yards_to_go).ptr;
  return {out, static_cast<std::size_t>(end - out)};
}

std::string_view ClockTextIn(Long seconds, char* out) {
  std::string_view text = ClockStampIn(seconds, out);
  if (seconds >= 0) {
    // The stamp is " m:ss": trimmed, a four-character text gets its blank back, so only a stamp
    // of ten minutes or more loses it.
    if (text.size() > 5) text.remove_prefix(1);
    return text;
  }
  text = TrimView(text);
  if (text.size() != 4) return text;
  // A negative time of four characters is shifted right by one for its leading blank; memmove is
  // used because source and target may overlap.
  std::memmove(out + 1, text.data(), 4);
  out[0] = ' ';
  return {out, 5};
}

// Expects the finished play's results in the play state and DefenseTeam to be right, since the
// offence is derived from it. Beyond overtime there are three ways out, for a stopped clock, a
// computer spike and the ordinary run-off, and each goes through BookTime once with the clock as
// it stood at the start.
void RunGameClock() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  const RulesRecord& rules = s.settings.RulesRec;

  if (IsMark(p.ClockStopped, 'Y')) {
    SetMark(p.KeepFormationFlag, 'N');
    SetMark(p.SubstitutionLocked, 'N');
    WithdrawTimeouts();
  }
  Tally(p.SnapPlayType, p.SnapDepthPlays, p.SnapDepthYards, p.SnapDepthAttempts, p.SnapDepthCompletions,
        p.SnapDepthInterceptions);
  Tally(s.call.OffensePlayType, p.CallDepthPlays, p.CallDepthYards, p.CallDepthAttempts,
        p.CallDepthCompletions, p.CallDepthInterceptions);
  if (IsMark(g.AutoplayOn, 'Y') && s.settings.TickerOn == "YES"sv) UpdateTicker();

  p.ScoreDifference = g.Score[g.OffenseTeam] - g.Score[g.DefenseTeam];
  if (g.GameClock >= QuarterSeconds()) {
    p.SidePace[1] = 0;
    p.SidePace[2] = 0;
  }
  Vb<Long, 0, 2>& possessions = p.OvertimePossessions;
  if ((s.settings.RulesLevel == "COLLEGE"sv || rules.HighSchoolRules == 1) && g.Quarter > 4) {
    const Long both = possessions[1] + possessions[2];
    if ((possessions[1] > 5 && both > 1) || both > 14) possessions[1] = possessions[2] = 1;
  }
  SetMark(p.ClockChoice, 'N');
  if (IsMark(p.SafetyFlag, 'Y')) SetMark(p.ClockStopped, 'Y');

  // College overtime is untimed: possessions decide it.
  if (CollegeOvertimeRules() && g.Quarter > 4) {
    const Long margin = std::labs(g.Score[1] - g.Score[2]);
    const Long both = possessions[1] + possessions[2];
    // Both sides need the same number of possessions and unequal scores: 24 to 21 after one each
    // ends the game. The next line can withdraw this, for instance while an extra point is still
    // to come.
    if (possessions[1] == possessions[2] && both >= 2 && margin != 0) SetMark(p.GameOver, 'Y');
    if (g.PlayPhase == "EXTRAPOINT"sv || margin == 6 || margin == 1) SetMark(p.GameOver, 'N');
    g.GameClock = 300;
    RefreshWhenShown();
    return;
  }

  SetMark(p.ClockChoice, 'N');
  const Long offense = g.OffenseTeam = OtherSide(g.DefenseTeam);
  const Long defense = g.DefenseTeam;
  if (IsMark(p.TouchdownFlag, 'Y')) SetMark(p.ClockStopped, 'Y');
  const Long start_clock = g.GameClock;
  SetMark(p.OvertimeStartFlag, 'N');
  // 999 stands for not being in a closing quarter; it lies outside all the time windows tested
  // below.
  p.HalfClockLeft = 999;
  p.SecondsLeftInGame = 999;
  if (g.Quarter == 2 || g.Quarter >= 4) p.HalfClockLeft = g.GameClock;
  if (g.Quarter >= 4) p.SecondsLeftInGame = g.GameClock;

  // The computer coaches' timeouts.
  const Long margin = p.ScoreDifference;
  if (IsMark(g.CoachTypes[offense], 'C')) {
    // From 119 down to 60 seconds the computer calls time only after a run or pass that stayed in
    // bounds; below 60 any kind of play will do.
    if (p.HalfClockLeft >= 60 && p.HalfClockLeft <= 119) {
      SetMark(p.KeepFormationFlag, 'Y');
      if (g.PlayKind <= 2 && !IsMark(p.WentOutOfBounds, 'Y') && g.TimeoutsLeft[offense] > 0)
        SetMark(p.TimeoutCalled[offense], 'Y');
    } else if (p.HalfClockLeft >= 0 && p.HalfClockLeft <= 59) {
      if (g.TimeoutsLeft[offense] > 0) SetMark(p.TimeoutCalled[offense], 'Y');
      SetMark(p.KeepFormationFlag, 'Y');
    }
    if (IsMark(p.TimeoutCalled[offense], 'Y') && g.TimeoutsLeft[offense] > 0)
      SetMark(p.KeepFormationFlag, 'N');
    const bool q2 = g.Quarter == 2;
    // Cases in which the timeout is taken back: pinned near its own goal or facing a long way
    // before the half, already ahead late, or too far apart in score for it to matter.
    if ((q2 && g.BallSpot > 85) || (q2 && g.Down == 4 && g.BallSpot > 50) || (g.Quarter >= 4 && margin > 0) ||
        (g.Quarter == 4 && margin < -14) || (g.Quarter == 4 && std::labs(margin) > 21) ||
        (q2 && p.HalfClockLeft < 60 && g.BallSpot > 70) ||
        (q2 && p.HalfClockLeft < 90 && g.Down >= 3 && g.YardsToGo >= 8 && g.BallSpot > 65)) {
      SetMark(p.TimeoutCalled[offense], 'N');
    }
  }
  if (IsMark(g.CoachTypes[defense], 'C')) {
    // The margin is the offence's lead, so here the defence trails by 1 to 14. With two timeouts
    // it starts calling them under 150 seconds, with a single one it waits until under 90.
    if (g.Quarter == 4 && margin >= 1 && margin <= 14) {
      const bool offense_quiet = !IsMark(p.TimeoutCalled[offense], 'Y');
      if ((p.SecondsLeftInGame < 90 && offense_quiet && g.TimeoutsLeft[defense] >= 1) ||
          (p.SecondsLeftInGame < 150 && offense_quiet && g.TimeoutsLeft[defense] >= 2)) {
        SetMark(p.TimeoutCalled[defense], 'Y');
      }
    }
    if ((g.Quarter >= 4 && margin < 0) || std::labs(margin) >= 14) SetMark(p.TimeoutCalled[defense], 'N');
  }
  // One timeout per play is enough, and the offence's call takes precedence.
  if (IsMark(p.TimeoutCalled[offense], 'Y')) SetMark(p.TimeoutCalled[defense], 'N');

  SetMark(p.ClockChoice, 'N');
  SetMark(p.SubstitutionLocked, 'N');
  if (s.settings.RulesLevel == "COLLEGE"sv && IsMark(p.FirstDownMade, 'Y')) SetMark(p.ClockStopped, 'Y');
  if (g.Down == 4 && g.Quarter == 2 && IsMark(p.PassResult, 'K')) SetMark(p.TimeoutCalled[offense], 'N');
  // A timeout would be wasted where the play already halts the game. A fumble kept by the offence
  // withdraws the calls without stopping the clock; one lost to the defence does stop it, further
  // down.
  if (IsMark(p.ClockStopped, 'Y') || IsMark(p.TouchdownFlag, 'Y') || IsMark(p.FumbleResult, 'O') ||
      IsMark(p.FumbleResult, 'D')) {
    WithdrawTimeouts();
  }
  const bool out_of_bounds = IsMark(p.WentOutOfBounds, 'Y');
  if (out_of_bounds && ((g.Quarter == 2 && g.GameClock < 120) || (g.Quarter >= 4 && g.GameClock < 300))) {
    SetMark(p.ClockStopped, 'Y');
  }
  if (IsMark(p.FumbleResult, 'D')) SetMark(p.ClockStopped, 'Y');
  // Before the 1990 rules going out of bounds stops the clock at any time; later rules need the
  // final two minutes of the half or five of the game, tested above.
  if (s.settings.RulesYear < 1990 && out_of_bounds) SetMark(p.ClockStopped, 'Y');
  if (!BothComputer() && GameShown() && g.GameClock <= 180 && (g.Quarter == 2 || g.Quarter >= 4)) {
    SetMark(p.ClockChoice, 'T');
  }
  // Repeated because the out-of-bounds and fumble tests may have stopped the clock since the calls
  // were last withdrawn.
  if (IsMark(p.ClockStopped, 'Y')) {
    SetMark(p.KeepFormationFlag, 'N');
    SetMark(p.SubstitutionLocked, 'N');
    WithdrawTimeouts();
  }
  for (Long side = 1; side <= 2; ++side) {
    if (g.TimeoutsLeft[side] <= 0) SetMark(p.TimeoutCalled[side], 'N');
    if (IsMark(p.TimeoutCalled[side], 'Y')) SetMark(p.ClockChoice, 'N');
  }
  // Must stay below the withdrawal above: a timeout stops the clock itself, and that step would
  // otherwise cancel the very timeout that caused it.
  for (Long side = 1; side <= 2; ++side) {
    if (g.TimeoutsLeft[side] < 1) SetMark(p.TimeoutCalled[side], 'N');
    if (IsMark(p.TimeoutCalled[side], 'Y')) SetMark(p.ClockStopped, 'Y');
  }
  // Marked now, while PlayNumber still points at the finished play; a spike would move it on.
  PlayLogRecord& entry = g.PlayLog[g.PlayNumber];
  if (IsMark(p.TimeoutCalled[offense], 'Y'))
    entry.OffenseCallText = Trim(entry.OffenseCallText.str()) + "/to";
  if (IsMark(p.TimeoutCalled[defense], 'Y'))
    entry.DefenseCallText = Trim(entry.DefenseCallText.str()) + "/to";

  if (IsMark(p.ClockStopped, 'Y')) {
    g.GameClock -= StoppedPlaySeconds();
    BookTime(start_clock);
    return;
  }

  RunningPlaySeconds(start_clock);
  // A human offence in hurry-up, or either side asking for the clock, brings up the dialog even
  // outside the last three minutes.
  if ((IsMark(p.KeepFormationFlag, 'Y') && IsMark(g.CoachTypes[offense], 'H')) ||
      IsMark(p.ShowClock[1], 'Y') || IsMark(p.ShowClock[2], 'Y')) {
    SetMark(p.ClockChoice, 'T');
  }
  SetMark(p.KeepFormationFlag, 'N');
  {
    // The roll yields 0 or 1, so a side with none or one left passes half of the time and a side
    // with two or more does not spike.
    const bool spike_timeouts = g.TimeoutsLeft[offense] == RandomNumber(2) - 1;
    const bool trailing = margin < 0;
    const bool forbidden = g.Quarter == 1 || g.Quarter == 3 || (g.Quarter == 2 && g.BallSpot > 70) ||
                           (g.Quarter >= 4 && !trailing);
    if (IsMark(g.CoachTypes[offense], 'C') && spike_timeouts && g.Down <= 3 && g.GameClock < 60 &&
        !forbidden) {
      SetMark(p.ClockChoice, '4');
      // The spike uses up its own seconds, which is why this route leaves without calling
      // TimeUntilSnap.
      ApplyChoice();
      BookTime(start_clock);
      return;
    }
  }
  TimeUntilSnap();
  BookTime(start_clock);
}

}  // namespace zentor
