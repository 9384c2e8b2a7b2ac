/*
 * Moves a game from one period to the next. CheckEndOfPeriod tests the clock and score: it may
 * mark a two-minute warning, roll an expired quarter over, then hand on to the half-time, overtime
 * or warning steps, and with autoplay and the ticker on it ends in UpdateTicker, which files a
 * score record. The routines pass results through the shared State() record, not through
 * arguments. The order counts: the quarter advances before the half-time or overtime steps run,
 * and the called timeouts are cleared after the warning steps have read them.
 */
#include "engine/periods.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/code_view.h"
#include "engine/game_notices.h"
#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"

namespace zentor {

using namespace std::string_view_literals;

namespace {

// Any value but 1 gives side 1, so a side of 0 is not caught here.
Long OtherSide(Long side) {
  return side == 1 ? 2 : 1;
}

bool College() {
  return State().settings.RulesLevel == "COLLEGE"sv;
}
bool HighSchool() {
  return State().settings.RulesRec.HighSchoolRules == 1;
}

void DrawBothFormations() {
  GameScreen().DrawOffenseFormation();
  GameScreen().DrawDefenseFormation();
}

// The number moves up before the text is stored, so PlayNumber is left pointing at the new entry.
void NewPlayLogEntry(const char* mark) {
  GameState& g = State().game;
  g.PlayNumber += 1;
  g.PlayLog[g.PlayNumber].PlayText = mark;
}

// A team's record with this game counted: city, wins with a leading blank, losses, and ties
// only when it has any.
std::string RecordWithThisGame(Long side, bool won) {
  // A side that did not win is given a loss, so the game must be decided. A 9-4 team that wins
  // reads "City 10-4".
  const TeamRecord& team = State().slots.TeamRec[side];
  const long wins = team.Wins + (won ? 1 : 0);
  const long losses = team.Losses + (won ? 0 : 1);
  std::string text = team.City.str() + Str(wins) + "-" + NumText(losses);
  if (team.Ties > 0) text += "-" + NumText(team.Ties);
  return text;
}

// Expects unequal scores: a tie would be reported as a win for side 2. The line is stored first
// because SendLiveUpdates takes no argument.
void SendGameOverLine() {
  LeagueState& s = State();
  const bool visitor_won = s.game.Score[1] > s.game.Score[2];
  s.net.LiveUpdateLine =
      "Game Over: " + RecordWithThisGame(1, visitor_won) + ", " + RecordWithThisGame(2, !visitor_won);
  Net().SendLiveUpdates();
}

void HalfTime() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  p.SidePace[1] = 0;
  p.SidePace[2] = 0;
  g.TimeoutsLeft[1] = 3;
  g.TimeoutsLeft[2] = 3;
  SetMark(p.KeepFormationFlag, 'N');
  SetMark(p.SubstitutionLocked, 'N');
  // The second half starts with the recorded opening sides reversed.
  g.OffenseTeam = p.OpeningDefense;
  g.DefenseTeam = p.OpeningOffense;
  s.call.OffensePlayType = "STARTHALF";
  if (GameShown()) ShowGameMessage("End Of The 1st Half.");
  if (IsMark(g.CoachTypes[p.DeferringTeam], 'H') && s.net.NetRemoteSide == 0) GameScreen().ShowSecondHalf();
  g.PlayPhase = "KICKOFF";
  NewPlayLogEntry("3rd Quarter");
  s.call.CoverageScheme = "ZONE";
  if (GameShown()) GameScreen().SelectCoverageOption(1);
  // The spot counts the yards to the far goal, so a kickoff from the 35 is 65; every branch comes
  // to 100 minus the line.
  switch (s.settings.KickoffLine) {
    case 30:
      g.BallSpot = 70;
      break;
    case 35:
      g.BallSpot = 65;
      break;
    case 40:
      g.BallSpot = 60;
      break;
    default:
      g.BallSpot = 100 - s.settings.KickoffLine;
      break;
  }
  g.Down = 1;
  g.YardsToGo = 10;
  SetMark(p.NewSeriesFlag, 'Y');
  RefreshWhenShown();
}

// After the fourth quarter or an overtime period. Returns false when the game is over.
bool OvertimeOrEnd() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  // The quarter has already been advanced, so 5 here means the fourth has just ended. Unequal
  // scores end the game before overtime is asked about.
  if (g.Score[1] != g.Score[2]) {
    SetMark(p.GameOver, 'Y');
    return false;
  }
  bool play_on = false;
  if (IsMark(g.GameKind, 'E')) {
    play_on = GameScreen().AskOvertime();
    g.PlayPhase = "KICKOFF";
  } else if (!GameShown()) {
    g.ScoringCount += 1;
    g.ScoringSummary[g.ScoringCount] = "";
    play_on = UnseenOvertimeAnswer();
    if (g.Quarter == 5) g.PlayPhase = "KICKOFF";
  } else {
    play_on = GameScreen().AskOvertime();
    if (g.Quarter == 5) g.PlayPhase = "KICKOFF";
  }
  if (!play_on) {
    SetMark(p.GameOver, 'Y');
    return false;
  }
  NewPlayLogEntry("Overtime");
  g.TimeoutsLeft[1] = 2;
  g.TimeoutsLeft[2] = 2;
  s.net.LiveUpdateLine = "Overtime";
  Net().SendLiveUpdates();
  // Sides, down and spot are set for the first overtime period alone; from quarter 6 on they carry
  // over.
  if (g.Quarter == 5) {
    g.Down = 1;
    g.YardsToGo = 10;
    // The draw serves directly as a side index, 1 or 2.
    g.OffenseTeam = RandomNumber(2);
    g.DefenseTeam = OtherSide(g.OffenseTeam);
    if (GameShown()) {
      const std::string city = s.slots.TeamRec[g.OffenseTeam].City.str();
      ShowGameMessage(city +
                      (College() ? " will receive the ball first" : " will receive the overtime kick"));
    }
    if (College()) {
      g.BallSpot = 25;
      g.PlayPhase = "OFFENSE";
    } else {
      g.BallSpot = 65;
      g.PlayPhase = "KICKOFF";
    }
    // Stands after the college test so that the high school spot, the 10, wins if both rule sets
    // are on.
    if (HighSchool()) {
      g.BallSpot = 10;
      g.PlayPhase = "OFFENSE";
    }
  }
  SetMark(p.OvertimeStartFlag, 'Y');
  SetMark(p.NewSeriesFlag, 'Y');
  if (GameShown()) {
    GameScreen().RefreshGameForm();
    DrawBothFormations();
    GameScreen().RefreshGameDisplay();
  }
  return true;
}

// Puts the clock at the warning time and corrects possession and drive time to match. It relies on
// CheckEndOfPeriod having set the warning mark in the same call.
void TwoMinuteWarningSteps() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  if (IsMark(g.ScenarioGame, 'Y') && g.Quarter == 4 && g.GameClock < 110)
    SetMark(p.TwoMinuteWarningGiven[4], 'Y');
  if (!IsMark(p.TwoMinuteWarning, 'Y')) return;
  const Long before = g.GameClock;
  if (p.TwoMinuteWarningClock == 0) p.TwoMinuteWarningClock = 120 - RandomNumber(3);
  if (p.TwoMinuteWarningClock > 125) {
    g.GameClock = 120;
  } else if (p.TwoMinuteWarningClock < 125) {
    g.GameClock = 120 - RandomNumber(5);
  }
  // The draw above merely brings the clock below 120; the stored warning time then replaces it,
  // with a floor of 100. A stored 118 gives 118, a stored 90 gives 100.
  if (g.GameClock < 120) {
    g.GameClock = p.TwoMinuteWarningClock < 100 ? 100 : p.TwoMinuteWarningClock;
  } else {
    g.GameClock = 120;
  }
  SetMark(p.TwoMinuteWarningGiven[g.Quarter], 'Y');
  // Negative when the clock is put back: from 95 to 120 it is -25, which takes 25 seconds off
  // possession again.
  const Long used = before - g.GameClock;
  s.slots.TeamMiscRec[g.OffenseTeam].TimeOfPossession[3] += used;
  if (p.DrivePlays != 0) p.DriveSeconds += used;
  if (!GameShown()) return;
  GameScreen().RefreshGameDisplay();
  ShowGameMessage("Two Minute Warning!");
  if (g.GameClock > 120) g.GameClock = 120;
  GameScreen().RefreshGameDisplay();
  // Hands back a timeout called on this play. The marks must still stand here; CheckEndOfPeriod
  // clears them afterwards.
  for (Long side = 1; side <= 2; ++side) {
    if (IsMark(p.TimeoutCalled[side], 'Y')) g.TimeoutsLeft[side] += 1;
  }
}

// Overtime ends at the first score; college overtime once both sides have had the ball as
// often.
void OvertimeScore() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;
  if (!College() && !HighSchool()) {
    SetMark(p.GameOver, 'Y');
    return;
  }
  // With a try still to come, the decision waits until it has been played.
  if (g.PlayPhase == "EXTRAPOINT"sv) return;
  const Long first = p.OvertimePossessions[1];
  const Long second = p.OvertimePossessions[2];
  if (first == 0 && second == 0) {
    g.Down = 1;
    g.YardsToGo = 10;
    g.BallSpot = 25;
    p.DrivePlays = p.DriveYards = p.DriveSeconds = 0;
    SetMark(p.KeepFormationFlag, 'N');
    SetMark(p.DriveStartedFlag, 'Y');
    SetMark(p.SubstitutionLocked, 'N');
    RefreshWhenShown();
  }
  // Possessions of 1 and 0 let the other side answer; 1 and 1 end the game, as the scores already
  // differ. The test for zero keeps 0 and 0 from counting as level.
  if (first == second) {
    if (first != 0) SetMark(p.GameOver, 'Y');
  } else if (GameShown()) {
    DrawBothFormations();
    GameScreen().RefreshGameDisplay();
  }
}

}  // namespace

void CheckEndOfPeriod() {
  LeagueState& s = State();
  PlayState& p = s.play;
  GameState& g = s.game;

  if (g.GameClock > 200) p.TwoMinuteWarningClock = 120;
  // One second is left on the clock, so the rollover below does not end the half on this
  // touchdown.
  if (g.Quarter == 2 && IsMark(p.TouchdownFlag, 'Y') && g.GameClock < 1 &&
      IsMark(g.CoachTypes[g.OffenseTeam], 'C')) {
    g.GameClock = 1;
  }
  SetMark(p.TwoMinuteWarning, 'N');
  const bool warning_quarter = g.Quarter == 2 || (g.Quarter >= 4 && g.Quarter <= 7);
  // The window takes in both 60 and 120, and the given mark keeps a quarter from having a second
  // warning.
  if (warning_quarter && g.GameClock >= 60 && g.GameClock <= 120 &&
      !IsMark(p.TwoMinuteWarningGiven[g.Quarter], 'Y')) {
    SetMark(p.TwoMinuteWarning, 'Y');
    SetMark(p.KeepFormationFlag, 'N');
    SetMark(p.SubstitutionLocked, 'N');
    SetMark(p.ClockChoice, 'N');
  }
  if (College() || HighSchool()) SetMark(p.TwoMinuteWarning, 'N');

  if (g.GameClock < 1) {
    if (GameShown()) GameScreen().SetClockLabel("0:00");
    // Must come before the quarter is advanced, since it tests for the fourth.
    if (g.Quarter == 4 && g.Score[1] != g.Score[2]) SendGameOverLine();
    p.TimeoutCalled[1] = p.TimeoutCalled[2] = "N";
    p.ShowClock[1] = p.ShowClock[2] = "N";
    SetMark(p.KeepFormationFlag, 'N');
    SetMark(p.SubstitutionLocked, 'N');
    g.Quarter += 1;
    // Overtime periods get the full quarter length too: 15 minutes make 900 seconds.
    g.GameClock = s.settings.RulesRec.MinutesPerQuarter * 60L;
    if (g.Quarter == 2 || g.Quarter == 4) {
      if (GameShown()) {
        ShowGameMessage("End Of The Quarter.");
        GameScreen().RefreshGameDisplay();
      }
      NewPlayLogEntry(g.Quarter == 2 ? "2nd Quarter" : "4th Quarter");
    } else if (g.Quarter == 3) {
      HalfTime();
    } else if (g.Quarter >= 5) {
      OvertimeOrEnd();
      return;
    }
  }

  if (g.Quarter == 2 || g.Quarter == 4) TwoMinuteWarningSteps();

  // Reached while overtime time remains; an expired period has already returned through
  // OvertimeOrEnd.
  if (g.Quarter >= 5 && g.Score[1] != g.Score[2]) {
    OvertimeScore();
    return;
  }

  if (IsMark(g.AutoplayOn, 'Y') && s.settings.TickerOn == "YES"sv) UpdateTicker();
  p.TimeoutCalled[1] = p.TimeoutCalled[2] = "N";
}

void UpdateTicker() {
  LeagueState& s = State();
  PlayState& p = s.play;
  const GameState& g = s.game;
  if (!IsMark(g.AutoplayOn, 'Y')) return;

  const std::filesystem::path path = std::filesystem::path(s.sel.LeagueFolder) / "TICKER";
  {
    RecordFile file(path, kTickerRecordLength);
    p.TickerLines.clear();
    // Adding 0.9 counts a partly written last record: 2.5 records' worth of bytes gives 3.
    p.TickerCount = Int(static_cast<double>(file.ByteLength()) / kTickerRecordLength + 0.9);
  }

  // Each window's upper bound is drawn whenever that window is tested, whatever the clock.
  Byte moment = 0;
  // The first window runs from 600 up to between 631 and 675, so a clock of 650 fits when the draw
  // is 20 or more.
  const bool after_ten = g.GameClock >= 600;
  const bool by_ten = g.GameClock <= 630 + RandomNumber(45);
  if (after_ten && by_ten) {
    moment = 1;
  } else {
    const bool after_five = g.GameClock >= 300;
    const bool by_five = g.GameClock <= 330 + RandomNumber(45);
    if (after_five && by_five) {
      moment = 2;
    } else if (g.GameClock >= 0 && g.GameClock <= 30) {
      moment = 3;
    }
  }
  if (moment == 0) return;
  p.TickerMark = moment;
  p.TickerMarkCopy = moment;

  p.TickerCount += 1;
  // Once the file is full, the last record is overwritten by each new one.
  if (p.TickerCount > kTickerMaxRecords) p.TickerCount = kTickerMaxRecords;
  TickerRecord& r = p.TickerLines[p.TickerCount];
  r = TickerRecord{};
  r.Quarter = ClampByte(g.Quarter);
  r.ScheduleEntry = ClampInteger(p.ScheduleIndex);
  r.Moment = moment;
  r.MomentCopy = moment;
  r.Week = s.tables.ScheduleGames[p.ScheduleIndex].GameWeek;
  r.HomeTeam = ClampByte(s.sel.SlotTeam[2]);
  r.VisitorTeam = ClampByte(s.sel.SlotTeam[1]);
  const TeamSlots& t = s.slots;
  r.ScoreLine = t.TeamRec[1].City.str() + " " + NumText(g.Score[1]) + " " + t.TeamRec[2].City.str() + " " +
                NumText(g.Score[2]);
  r.ClockText = Trim(ClockStamp(g.GameClock));
  if (g.ScoringCount > 0) r.ScoringText = g.ScoringSummary[g.ScoringCount];

  // The block above has ended the first RecordFile before the same path is opened again. One
  // record is written, at the number just counted.
  RecordFile file(path, kTickerRecordLength);
  file.Write(p.TickerCount, r);
}

}  // namespace zentor
