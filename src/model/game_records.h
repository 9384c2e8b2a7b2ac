// Records written during and after a game.
#pragma once

#include "model/codec.h"
#include "model/types.h"

namespace zentor {

// One play of the game's play log (100 bytes in the saved game and box-score files).
struct PlayLogRecord {
  FixedText<5> DownText;            // down, blanks, distance
  FixedText<6> SpotText;            // "   50", "opp" or "own" and the yard line
  FixedText<6> ClockText;           // m:ss
  FixedText<25> PlayText;           // what happened, or a period mark
  FixedText<3> OffensePlatoonText;  // offensive platoon abbreviation
  FixedText<21> OffenseCallText;    // "/to" appended for an offensive timeout
  FixedText<7> DefenseSetText;      // defensive platoon and coverage letters
  FixedText<21> DefenseCallText;    // "/to" appended for a defensive timeout
  FixedText<6> ScoreAfterPlay;      // visitor-home after a score

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.DownText), io(r.SpotText), io(r.ClockText), io(r.PlayText), io(r.OffensePlatoonText);
    io(r.OffenseCallText), io(r.DefenseSetText), io(r.DefenseCallText), io(r.ScoreAfterPlay);
  }
};

// Record length of the league's score ticker file; each record uses the first 133 bytes.
inline constexpr std::size_t kTickerRecordLength = 200;
// The ticker file stops growing here (the last record is then overwritten).
inline constexpr long kTickerMaxRecords = 30000;

// One score-ticker line: a game's score at one moment of a quarter during automatic play.
struct TickerRecord {
  Byte Week = 0;    // week of the game's schedule entry
  Byte Moment = 0;  // 1 about 10:00, 2 about 5:00, 3 end of the quarter
  Byte Quarter = 0;
  FixedText<5> ClockText;     // m:ss
  FixedText<40> ScoreLine;    // visitor city and score, home city and score
  FixedText<80> ScoringText;  // latest scoring-summary line, blank when none
  Byte HomeTeam = 0;
  Byte VisitorTeam = 0;
  Byte MomentCopy = 0;        // the moment again: readers compare the two
  Integer ScheduleEntry = 0;  // index of the schedule entry, 0 when none

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.Week), io(r.Moment), io(r.Quarter), io(r.ClockText), io(r.ScoreLine), io(r.ScoringText);
    io(r.HomeTeam), io(r.VisitorTeam), io(r.MomentCopy), io(r.ScheduleEntry);
  }
};

// Record length of the scores file: two records per played game, one per team.
inline constexpr std::size_t kGameScoreRecordLength = 40;
// The layout byte of a game played here: its box file has the current layout.
inline constexpr Byte kCurrentBoxLayout = 3;

// One team's line of a played game in the scores file (38 bytes used).
struct GameScoreRecord {
  Byte TeamNumber = 0;
  Byte OpponentNumber = 0;
  Byte HomeTeamNumber = 0;
  Byte Points = 0;
  Byte OpponentPoints = 0;
  Byte Side = 0;  // 1 visitor, 2 home
  Integer Temperature = 0;
  FixedText<6> Wind;
  FixedText<15> Weather;
  Byte Wins = 0;  // this team's record after the game
  Byte Losses = 0;
  Byte Ties = 0;
  FixedText<1> ImportedFlag;  // "Y" for a game brought in by import
  Integer GameNumber = 0;
  Byte BoxLayout = 0;    // kCurrentBoxLayout for a game played here
  Byte Week = 0;         // schedule week in automatic play, else the home team's games played
  FixedText<1> NetGame;  // "Y" for an internet game

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.TeamNumber), io(r.OpponentNumber), io(r.HomeTeamNumber), io(r.Points), io(r.OpponentPoints);
    io(r.Side), io(r.Temperature), io(r.Wind), io(r.Weather), io(r.Wins), io(r.Losses), io(r.Ties);
    io(r.ImportedFlag), io(r.GameNumber), io(r.BoxLayout), io(r.Week), io(r.NetGame);
  }
};

// Record length of the big-games file.
inline constexpr std::size_t kBigGameRecordLength = 80;

// One outstanding performance of a game (70 bytes used).
struct BigGameRecord {
  FixedText<10> BigGameName;  // the player's short name, or the team's city
  Integer BigGameValue = 0;
  FixedText<3> BigGameTeam;  // the player's team; blank for a team entry
  FixedText<3> BigGameOpponent;
  double BigGameDate = 0;  // days since 30 December 1899
  FixedText<30> BigGameText;
  FixedText<12> BigGameCategory;
  Integer Reserved68 = 0;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.BigGameName), io(r.BigGameValue), io(r.BigGameTeam), io(r.BigGameOpponent), io(r.BigGameDate);
    io(r.BigGameText), io(r.BigGameCategory), io(r.Reserved68);
  }
};

// --- the saved game and the game box file ---

// Record 1 of a saved game: the score line and the header of the game (99 bytes used).
struct BoxScoreHeaderRecord {
  FixedText<20> ScoreLine;  // "AAA 21 BBB 14"
  FixedText<15> PlayPhase;
  FixedText<1> AutoplayOn;
  Integer ScheduleGameNo = 0;
  Integer ScheduleIndex = 0;
  FixedText<1> GameKind;
  FixedText<8> OffensePlayType;
  FixedText<8> DefenseAlignment;
  Byte OffenseTeam = 0;
  Byte DefenseTeam = 0;
  Byte CoinTossWinner = 0;
  Integer GameParkNumber = 0;
  FixedText<10> WindSetting;
  FixedText<8> WeatherSetting;
  Integer GameTemperature = 0;
  double WindSpeed = 0;
  double WeatherEffect = 0;
  FixedText<1> NetGame;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.ScoreLine), io(r.PlayPhase), io(r.AutoplayOn), io(r.ScheduleGameNo), io(r.ScheduleIndex);
    io(r.GameKind), io(r.OffensePlayType), io(r.DefenseAlignment), io(r.OffenseTeam), io(r.DefenseTeam);
    io(r.CoinTossWinner), io(r.GameParkNumber), io(r.WindSetting), io(r.WeatherSetting);
    io(r.GameTemperature), io(r.WindSpeed), io(r.WeatherEffect), io(r.NetGame);
  }
};

// Records 2 and 3 of a saved game: one side's game values and team totals (98 bytes used).
struct BoxScoreSideRecord {
  codec::Gap reserved0{2};
  Byte TeamScheduleGames = 0;
  Byte TimeoutsLeft = 0;
  Byte SideSpareCount = 0;
  Byte SlotTeam = 0;
  Byte RosterSize = 0;
  FixedText<1> CoachType;
  Byte Fumbles = 0;
  Byte RushAttempts = 0;
  Integer RushYards = 0;
  Byte RushTouchdowns = 0;
  Byte PassAttempts = 0;
  Byte PassCompletions = 0;
  Integer PassYards = 0;
  Byte TimesSacked = 0;
  Byte InterceptionsThrown = 0;
  Byte PassTouchdowns = 0;
  Byte Safeties = 0;
  codec::Gap reserved21{2};
  Byte ThirdDownConversions = 0;
  Byte ThirdDownAttempts = 0;
  Integer NetYards = 0;
  Byte Penalties = 0;
  Byte PenaltyYards = 0;
  Byte SackYardsLost = 0;
  Byte Turnovers = 0;
  Byte FirstDowns = 0;
  Byte Score = 0;
  Byte Punts = 0;
  Integer PuntYards = 0;
  Byte PuntReturns = 0;
  Integer PuntReturnYards = 0;
  Byte KickReturns = 0;
  Integer KickReturnYards = 0;
  Byte ExtraPointAttempts = 0;
  Byte ExtraPointsMade = 0;
  Byte FieldGoalAttempts = 0;
  Byte FieldGoalsMade = 0;
  Vb<Byte, 1, 5> PeriodPoints;
  Long TimeOfPossession = 0;
  Byte FourthDownConversions = 0;
  Byte FourthDownAttempts = 0;
  Byte ChallengesLeft = 0;
  FixedText<40> InjuryText;  // side 1 the first 40 characters, side 2 the next 40

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.reserved0), io(r.TeamScheduleGames), io(r.TimeoutsLeft), io(r.SideSpareCount), io(r.SlotTeam);
    io(r.RosterSize), io(r.CoachType), io(r.Fumbles), io(r.RushAttempts), io(r.RushYards);
    io(r.RushTouchdowns), io(r.PassAttempts), io(r.PassCompletions), io(r.PassYards), io(r.TimesSacked);
    io(r.InterceptionsThrown), io(r.PassTouchdowns), io(r.Safeties), io(r.reserved21);
    io(r.ThirdDownConversions), io(r.ThirdDownAttempts), io(r.NetYards), io(r.Penalties), io(r.PenaltyYards);
    io(r.SackYardsLost), io(r.Turnovers), io(r.FirstDowns), io(r.Score), io(r.Punts), io(r.PuntYards);
    io(r.PuntReturns), io(r.PuntReturnYards), io(r.KickReturns), io(r.KickReturnYards);
    io(r.ExtraPointAttempts), io(r.ExtraPointsMade), io(r.FieldGoalAttempts), io(r.FieldGoalsMade);
    io(r.PeriodPoints), io(r.TimeOfPossession), io(r.FourthDownConversions), io(r.FourthDownAttempts);
    io(r.ChallengesLeft), io(r.InjuryText);
  }
};

// Record 4 of a saved game: the state of the game (98 bytes used; in memory `BoxGameRec`).
struct BoxScoreStateRecord {
  FixedText<1> GameKind;
  Vb<FixedText<1>, 1, 2> CoachTypes;
  Byte Down = 0;
  Byte YardsToGo = 0;
  FixedText<1> TwoMinuteWarningGiven2;
  FixedText<1> TwoMinuteWarningGiven4;
  Byte ScoringCount = 0;
  FixedText<1> GameStarted;
  codec::Gap reserved9{10};
  Byte OffPlatoon = 0;
  Byte DefPlatoon = 0;
  Byte BallSpot = 0;
  FixedText<1> AutoplayOn;
  codec::Gap reserved23{2};
  Byte Quarter = 0;
  Integer GameClock = 0;
  codec::Gap reserved28{8};
  double WeatherEffect = 0;
  Byte WindSpeed = 0;
  Byte WindSavedValue = 0;
  Byte OpeningDefense = 0;
  Byte OpeningOffense = 0;
  double PlayPace = 0;
  Integer GameTemperature = 0;
  FixedText<6> WindSetting;
  FixedText<12> WeatherSetting;
  FixedText<12> PlayerOfGameName;
  Byte Snowing = 0;
  Byte Raining = 0;
  Byte Week = 0;
  Byte PlayNumber = 0;
  Integer ScheduleIndex = 0;
  FixedText<1> NetGame;
  FixedText<1> PlayoffGame;
  Byte PlayoffGameNumber = 0;
  Byte DeferringTeam = 0;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.GameKind), io(r.CoachTypes), io(r.Down), io(r.YardsToGo), io(r.TwoMinuteWarningGiven2);
    io(r.TwoMinuteWarningGiven4), io(r.ScoringCount), io(r.GameStarted), io(r.reserved9), io(r.OffPlatoon);
    io(r.DefPlatoon), io(r.BallSpot), io(r.AutoplayOn), io(r.reserved23), io(r.Quarter), io(r.GameClock);
    io(r.reserved28), io(r.WeatherEffect), io(r.WindSpeed), io(r.WindSavedValue), io(r.OpeningDefense);
    io(r.OpeningOffense), io(r.PlayPace), io(r.GameTemperature), io(r.WindSetting), io(r.WeatherSetting);
    io(r.PlayerOfGameName), io(r.Snowing), io(r.Raining), io(r.Week), io(r.PlayNumber), io(r.ScheduleIndex);
    io(r.NetGame), io(r.PlayoffGame), io(r.PlayoffGameNumber), io(r.DeferringTeam);
  }
};

static_assert(codec::PackedSize<GameScoreRecord>() == 38);
static_assert(codec::PackedSize<BigGameRecord>() == 70);
static_assert(codec::PackedSize<BoxScoreHeaderRecord>() == 99);
static_assert(codec::PackedSize<BoxScoreSideRecord>() == 98);
static_assert(codec::PackedSize<BoxScoreStateRecord>() == 98);

static_assert(codec::PackedSize<PlayLogRecord>() == 100);
static_assert(codec::PackedSize<TickerRecord>() == 133);

}  // namespace zentor
