// Working values of play calling and play resolution that the engine, the coaches and the
// game flow share between snaps. Grouped by the behaviour that owns them; a name is declared
// once, here or in another group of the store.
#pragma once

#include <string>

#include "model/game_records.h"
#include "model/types.h"

namespace zentor {

struct PlayState {
  // --- game start, lineups, play state and checks ---
  // Game start.
  Long CoinTossReady = 0, FieldArtLoaded = 0, EndZoneArtLoaded = 0;
  Long CoinTossWinner = 0, CoinTossLoser = 0;
  Long TossChoiceSide = 0;  // the side that makes the kick/receive choice
  std::string AutoplayTimerFired;
  // Team selection: the tab shown (0 teams 1-84, 1 teams 85-192) and the team taken for each
  // side (0 none).
  Long TeamSelectTab = 0, SelectedVisitorTeam = 0, SelectedHomeTeam = 0;
  Long BoxScoreSent = 0, GameDataSent = 0;
  std::string NoTouchdownFlag;     // "Y": a gain to the goal line stops short of a touchdown
  Vb<Long, 0, 2> QBSpy;            // per defensive side: the defender spying the quarterback
  Vb<Byte, 0, 2> CornerSwapSides;  // per side: 1 when that defence swaps its corners
  Long KeptPlayCount = 0;          // plays kept for the game film
  RowFilledTexts<Dim<0, 250>, Dim<0, 30>> FilmLines;  // (kept play, line 1..20)
  Vb<Long, 0, 3> TickerShown;  // per moment of the quarter: 1 once its ticker was shown
  Long OffenseWarningCount = 0;
  Long KickoffSpot = 0;  // the kicking side's yard line of the coming kickoff
  std::string PlayerOfGameName;
  std::string GameStarted;       // "Y" once the play loop has begun the game
  std::string StandingsChanged;  // "Y": standings, leaders and news need rebuilding

  // Weather of the game.
  Long WeatherDrawn = 0;  // 1 once drawn; drawn again only when month or stadium change
  Long GameMonth = 0;     // the chosen month: 1 August .. 6 January, 0 none chosen
  Long WindSpeed = 0;
  std::string WindSetting, WeatherSetting;
  double WeatherEffect = 0;
  Long Raining = 0, Snowing = 0;

  // Lineups and unit strengths: (slot, platoon).
  std::string SkipAutofill;  // "Y": FillTeamLineups only rates the units
  std::string DefPosition;   // the defensive code CheckSlotPosition examines
  VbArray<Long, Dim<0, 2>, Dim<0, 7>> PlatoonRunBlock, PlatoonPassBlock;
  VbArray<Long, Dim<1, 2>, Dim<1, 7>> PlatoonRunBlockLeft, PlatoonRunBlockRight;
  VbArray<Integer, Dim<1, 2>, Dim<1, 7>> PlatoonRunBonus;  // never filled: stays 0
  VbArray<Long, Dim<0, 2>, Dim<0, 7>> PlatoonRunDefense, PlatoonPassDefense, PlatoonPassRush;
  VbArray<Long, Dim<0, 2>, Dim<0, 7>> PlatoonDefenseTotal;
  VbArray<Long, Dim<1, 2>, Dim<1, 7>> PlatoonRunDefLeft, PlatoonRunDefRight, PlatoonRunDefMiddle;
  VbArray<Long, Dim<1, 2>, Dim<1, 7>> PlatoonCoverage, PlatoonCoverageMedium;

  // Play state and checks.
  std::string AudibleCalled;  // "Y": the quarterback changed the play at the line
  std::string InvalidPlayCall;
  Vb<Long, 0, 11> UnassignedDBSlots;  // defensive positions of backs left without a receiver
  Long YardLine = 0;
  Long PuntYardage = 0, PuntReturnYardage = 0, KickoffYards = 0;
  std::string KickResult;  // "G", "M", "BK", "F"; a single blank before the kick
  std::string PenaltyAutoFirstDown, PenaltyLossOfDown, PenaltyEnforced;
  std::string PenaltyAutoDecline;  // "Y": the penalty is declined automatically
  std::string DeclineBlocked;      // "Y": the penalty cannot be declined
  std::string PenaltyCategory;     // "OFFPRE", "DEFPRE", "OFF", "DEF", "CLIP", "KICK", "KICKOB"
  std::string PenaltyName, PenaltyCode;
  std::string PenaltyDecision;  // "A" accept, "D" decline
  Long KickoffPenaltyYards = 0;
  Long TopBlitzer = 0, SecondBlitzer = 0;  // the two best pass rushers of the blitz list
  std::string MessageText;                 // what the in-game message window shows

  // --- formulas: run, pass, kicks, returns, play summaries ---
  // Per kept play (index KeptPlayCount + 1, at most 300) the figures the formulas worked with,
  // for the play review and the match-up board. The kind says which set applies: 1 and 2
  // scrimmage plays, 3 punt, 4 field goal, 5 kickoff.
  Vb<Long, 0, 300> PlaySummaryKind;
  Vb<double, 0, 300> PlaySummaryRun1;  // expected gain
  Vb<Long, 0, 300> PlaySummaryRun2;    // gain chance, percent
  Vb<double, 0, 300> PlaySummaryRun3;  // breakaway chance, percent
  Vb<double, 0, 300> PlaySummaryRun4;  // long-run chance, percent
  Vb<Long, 0, 300> PlaySummaryRun5;    // worst loss, yards
  // Completion, incompletion, interception, sack, passer-run and dump-off chances (percent),
  // then the expected completion length.
  Vb<double, 0, 300> PlaySummaryPass1, PlaySummaryPass2, PlaySummaryPass3, PlaySummaryPass4;
  Vb<double, 0, 300> PlaySummaryPass5, PlaySummaryPass6, PlaySummaryPass7;
  Vb<double, 0, 300> PlaySummaryFumble, PlaySummaryFieldGoal, PlaySummaryPunt, PlaySummaryPuntReturn;
  Vb<double, 0, 300> PlaySummaryKickoff, PlaySummaryKickReturn;
  // (kept play, item): the call texts of the kept play and its result text.
  RowFilledTexts<Dim<0, 300>, Dim<0, 4>> PlaySummaryOffenseCall;
  RowFilledTexts<Dim<0, 300>, Dim<0, 6>> PlaySummaryDefenseCall;
  Vb<std::string, 0, 300> PlaySummaryResult;

  std::string DefenseHasSafety, DefenseHasCorner;  // "Y" when a safety / corner blitzes
  Long BlitzWeight = 0;                            // the blitzers weighed, a little less than one each
  Long BlitzRushTotal = 0;                         // pass-rush total of the blitzers
  Long PassDepthFactor = 0;                        // 2 screen, 3 short, 5 medium, 7 long, 8 bomb
  double PassYardsMean = 0;                        // expected length of a completion
  Long PassAirYards = 0, RunAfterCatch = 0;
  Long QbMishapOdds = 0;      // N of the 1-in-N quarterback mishap of a run
  Long FumbleOdds = 0;        // N of the 1-in-N ball-handling check of a place kick
  std::string PuntShortened;  // "Y" when the punt was cut short
  std::string WindDirection;  // "-" against the wind, WithWindCode with it
  std::string SavedPlayType;  // the call kept while a preview runs
  std::string SpecPosition;   // the special-teams code last matched
  Long FieldGoalDistance = 0;
  Vb<Long, 0, 8> BlitzListPlayers;  // the defenders of the blitz list's rows, 0 empty
  // The match-up board's own situation, used when no game is in progress: 1 when the board's
  // offence is the home side, and its wind mark.
  Long BoardOffenseHome = 0;
  std::string BoardWindDirection;

  // --- player finders, fumbles, formation roles, penalties, down and distance ---
  // The defenders named for the play (player numbers of the defence; the kicking-play tackler
  // is the covering side's). 999 marks no assisting tackler on a kicking play.
  std::string TacklerName;
  Long AssistTackler1 = 0, AssistTackler2 = 0;
  Long SecondDefender = 0;  // a second defender for the description
  std::string SecondDefenderName, DeflectorName, PassRusherName, PickedDefenderName;
  Long SecondPassRusher = 0;
  std::string PassTextDefender;  // the defender the pass narrative names

  // Loose balls.
  std::string LooseBallChangedHands;  // "Y": a scramble for the ball changed sides
  std::string BlockedKickFumble;      // "Y": the loose ball came from a blocked kick

  // The offensive formation of the snap: tight ends counted, the tailback and the lead
  // blocker with their lineup positions (0 none), and the role of the last place read.
  Long FormationTECount = 0;
  Long Tailback = 0, TailbackSlot = 0, LeadBlocker = 0, LeadBlockerSlot = 0;
  std::string OffPosition;

  // The foul of the play.
  Long PenaltyTextLine = 0;    // the narrative line after which the flag shows; 0 none
  std::string PenaltyCalled;   // the foul's name without its culprit
  std::string OffsettingFlag;  // "Y": both sides fouled
  Long PenaltyGainTeam = 0;    // the side that gains from the foul and answers it
  std::string ReturnFoulFlag;  // "Y": the returning side fouled on a kick
  Long ReturnFoulSpot = 0;
  // Culprit candidates drawn before every foul (short names).
  std::string OffLinemanText, ReceiverText, CarrierName, DefLinemanText, LinebackerText;
  std::string DefBackText, DefenderName, CulpritName;
  std::string KickerName;        // the kicker of the play, for a kick out of bounds
  double EraReceptionScale = 0;  // receptions of a typical target in the target's season

  // --- clock, periods, ticker, statistics, play log, injuries, challenges ---

  // Clock management between snaps.
  Vb<std::string, 0, 2> TimeoutCalled;  // "Y": that side calls a timeout after this play
  std::string ClockChoice;              // "N", "T", "1".."5", "8", "9"
  std::string ClockStopped;             // "Y": the clock stops after this play
  std::string KeepFormationFlag;        // "Y": the offense hurries without a huddle
  std::string SubstitutionLocked;       // "Y": no lineup change before the next snap
  Vb<Long, 0, 2> SidePace;              // 0 normal, 1 faster, 2 hurry-up, 3 slow, 4 slowest
  Vb<std::string, 0, 2> ShowClock;      // "Y": the side sees the clock dialog after every play
  Long HalfClockLeft = 0;               // clock in quarter 2 and from quarter 4 on, else 999
  Long SecondsLeftInGame = 0;
  Long ScoreDifference = 0;
  Vb<Long, 0, 2> OvertimePossessions;
  std::string ZoomTarget;  // "N" or the seconds left in the game at which a zoom ends
  Long DrivePlays = 0, DriveYards = 0, DriveSeconds = 0;
  Long ClockManagementShown = 0;  // 1 when the clock dialog appeared during the last clock step
  Long ClockManagementOpen = 0;   // 1 while the clock dialog is up
  Long ClockTurnColour = 0;       // the dialog's turn light: 65280 green, 255 red
  double PlayPace = 0;            // pause between plays: 0 while zooming or unseen, else GameSpeed
  // Pass-depth tallies by depth 1..5 (screen, short, medium, long, bomb), once by the play
  // type at the snap and once by the final play type.
  Vb<Long, 1, 5> SnapDepthPlays, SnapDepthYards, SnapDepthAttempts, SnapDepthCompletions;
  Vb<Long, 1, 5> SnapDepthInterceptions;
  Vb<Long, 1, 5> CallDepthPlays, CallDepthYards, CallDepthAttempts, CallDepthCompletions;
  Vb<Long, 1, 5> CallDepthInterceptions;

  // Periods and overtime.
  std::string TwoMinuteWarning;                  // "Y": the warning falls on this play
  Vb<std::string, 0, 10> TwoMinuteWarningGiven;  // per quarter
  Long TwoMinuteWarningClock = 0;
  Long OpeningOffense = 0, OpeningDefense = 0, DeferringTeam = 0;
  std::string OvertimeStartFlag;  // "Y": an overtime period has just begun
  std::string NewSeriesFlag;
  std::string GameOver;
  Long ScheduleIndex = 0;  // schedule entry of the current game, 0 when none

  // Score ticker of automatic play.
  Long TickerCount = 0;
  Vb<TickerRecord, 0, 30000> TickerLines;
  Long TickerMark = 0, TickerMarkCopy = 0;

  // What the play did, as the books read it.
  Long PlayYards = 0;
  std::string PassResult;    // "C", "X", "I", "K", "R", "S"
  std::string SnapPlayType;  // the play type as run at the snap
  std::string TouchdownFlag, SafetyFlag;
  std::string FumbleResult;  // "N", "Y", then "O" or "D"
  Long FumbleRecoverer = 0, FumbleRecoverySide = 0, FumbleReturnYards = 0;
  Long BallCarrier = 0, Passer = 0, Tackler = 0, PickedDefender = 0, PassDefender = 0;
  Long Deflector = 0, PassDeflected = 0, BattingLineman = 0, PassRusher = 0, SecondReceiver = 0;
  std::string BattedPass, HurryCredited, DroppedPass, BadPitchFumble, PositionMismatch;
  std::string PasserPressured, WentOutOfBounds, HeadOutOfBoundsOption;
  Long InterceptionDepth = 0, InterceptionReturnYardage = 0;
  std::string PuntResult;
  std::string PenaltyOnPlay, PenaltyAddedToPlay, PenaltyText;
  Long PenaltyYards = 0;          // positive: a foul by the side without the ball
  std::string MeasurementResult;  // "GOOD", "SHORT" or empty
  std::string PlayStands;         // "Y" while the play's result stands
  std::string FirstDownMade, LineupChanged, DriveStartedFlag;
  std::string PlayClockStamp;  // m:ss of the play
  Long KeyedPlayer = 0;
  Vb<Long, 0, 2> DefenderPicks;
  Vb<Long, 0, 100> CoveringDefender;  // by offensive player: the defender covering him
  Long GameTemperature = 0;
  std::string BigRunLineShown;  // "Y": the long-run line was written
  Long DeepPassFragmentShown = 0, ShortOutcomeFragmentShown = 0;

  // Injuries, fatigue and fights.
  Long InjuryFocus = 0;      // 1: a light knock that costs no games
  Long FatigueCheck = 0;     // 1: the fatigue pass instead of the injury pass
  std::string InjuryOnPlay;  // "Y": a player must leave
  Long InjuredSide = 0, InjuredPlayer = 0;
  Long InjuryLength = 0;       // 0 back in this game, 1 out for this game, n this game and n - 1 more
  std::string InjuryOccurred;  // "Y" once a player was hurt or tired in this game
  std::string InjuryText;      // the game's injury list
  // (player, slot, platoon): the lineup positions a sidelined player held, for his return
  // (the rested players' return knows them as RestOffPositions and RestDefPositions)
  VbArray<Byte, Dim<0, 75>, Dim<0, 2>, Dim<1, 7>> SavedOffensePlaces, SavedDefensePlaces;

  // Replay challenges.
  std::string ChallengeKind;  // empty: no challenge offered
  Long ChallengeTeam = 0;
  Long ReviewDuration = 0;      // 1..99: how doubtful the call is
  std::string BoothReview;      // "Y": ordered from the booth, costs nothing
  std::string ChallengeRuling;  // set by the review
  Long TallyChallenges = 0;

  // --- scrimmage, kickoff, punt and place-kick plays ---
  // The snap.
  Long PassTarget = 0;          // the called receiver of a pass
  Long DumpOffReceiver = 0;     // the second receiver of a dump-off, 0 while sought
  std::string WrongPlayCalled;  // "Y": the quarterback ran the wrong play
  Long DefenseJumped = 0;       // 1: a defender jumped (encroachment)
  Long EncroachmentTextLine = 0;
  Long PreSnapOdds = 0;       // N of the 1-in-N offence timeout before the snap
  Long PlayClockSeconds = 0;  // seconds left on the play clock, 999 not running
  // The call as it stood at the snap (the play type is SnapPlayType).
  std::string SnapPassModifier;
  Long SnapBallCarrier = 0;
  double EraCountScale = 0;      // the defence's era scale of interceptions
  std::string PassDefenderName;  // short name of the interceptor or covering defender
  // Per narrative line 0..25: the ball spot reached at that line (999 none), 1 where the line
  // sets a spot of its own, and the sound effect 1..8 (0 none).
  Vb<Long, 0, 25> TextLineBallSpot, TextLineSpotFlags, SoundKinds;

  // After the result: the penalty chance of the play (per mille) and the era shift of it.
  Long PenaltyEraShift = 0, OffensePenaltyShare = 0, PenaltyChance = 0;
  std::string RestReturnCheck;  // "Y": resting players may come back

  // Kicks.
  std::string ReturnerName, PunterName;
  std::string ShortKickoffFlag;  // "Y": the kickoff goes out of bounds
  Long KickerMaxRange = 0;       // the longest field goal the kicker may try
  std::string PointSpreadText;   // the point spread the game set-up screen shows

  // --- computer coaches ---
  std::string TightGameFlag, BlowoutFlag;  // "Y"/"N"
  // (entry 1..10, side): the quarterback's audible table, an audible kind 1..8 or 0 none.
  VbArray<Long, Dim<0, 10>, Dim<0, 2>> CoachBiases;
  std::string CoachRefillLineups;  // "Y": the rest step emptied lineup positions
  std::string CloseGameFlag;
  std::string PrevPlayStoppage;  // "Y": the last play stopped the clock
  // How many of offensive lineup positions 1..5 count as running backs and as receivers.
  Long FormationRBCount = 0, FormationWRCount = 0;

  // --- end of game, record book, big games, saved game ---
  std::string GameDoneRun;     // "Y" once the finished game has been booked
  Long PlayoffGameNumber = 0;  // bracket game 1..15 of a playoff game
  Long ScheduleGameNo = 0;     // schedule entry handled or listed; kept in the box-score header
  Long ScheduleWeek = 0;       // week shown in the schedule's week view
  Long WindSavedValue = 0;
  std::string NetGameBox;          // "Y": the game saved or read as a box score is an internet game
  std::string ImportingBoxScore;   // "Y": an imported game is being saved (miscellany from TeamMiscWork)
  GameScoreRecord GameScoreRec;    // the score record last written
  BoxScoreStateRecord BoxGameRec;  // the game-state record last packed or read
  std::string ReportKind;          // what the report viewer is showing

  // The box lists of the slot last summed: player numbers in print order, 1..Count.
  struct BoxList {
    Vb<Long, 0, 75> Players;
    Long Count = 0;
  };
  BoxList BoxRushers, BoxReceivers, BoxPassers, BoxKickReturners, BoxPuntReturners, BoxTacklers;
  BoxList BoxInterceptors, BoxFumblers, BoxSackers, BoxHurriers, BoxStuffers, BoxDeflectors;
  BoxList BoxCoverage, BoxFumbleRecoverers;
  // The team totals of the slot last summed, in the statistics set summed (named as the
  // player statistics they add up).
  struct BoxTotals {
    Long RushAttempts = 0, RushYards = 0, RushTouchdowns = 0, LongestRun = 0, Runs10Plus = 0;
    Long RushFirstDowns = 0;
    Long Receptions = 0, ReceivingYards = 0, ReceivingTouchdowns = 0, LongestReception = 0;
    Long Receptions25Plus = 0, ReceivingFirstDowns = 0, Drops = 0;
    Long PassAttempts = 0, PassCompletions = 0, PassingYards = 0, PassingTouchdowns = 0;
    Long InterceptionsThrown = 0, LongestPass = 0, TimesSacked = 0, Completions25Plus = 0;
    Long OutOfPositionThrows = 0;
    Long KickReturns = 0, KickReturnYardsTotal = 0, LongestKickReturn = 0, KickReturnTouchdowns = 0;
    Long PuntReturns = 0, PuntReturnYardsTotal = 0, LongestPuntReturn = 0, PuntReturnTouchdowns = 0;
    Long FairCatches = 0;
    Long Tackles = 0, Sacks = 0, PassesDefensed = 0, Hurries = 0, TacklesForLoss = 0, ForcedFumbles = 0;
    Long Interceptions = 0, InterceptionReturnYardsTotal = 0, LongestInterceptionReturn = 0;
    Long InterceptionTouchdowns = 0;
    Long Fumbles = 0, FumblesRecovered = 0, FumbleTouchdowns = 0;
  };
  BoxTotals BoxTeamTotals;

  // --- new game, coin toss, snap loop, human calls, automatic play ---
  std::string FormMode;         // what a screen opened by several callers does: "GAME", "ROSTER" ...
  std::string GameFormStarted;  // "Y" once the game screen has been set up for this game
  // The computer calls the offence (defence) for both sides.
  std::string ComputerCallsOffense, ComputerCallsDefense;
  std::string PlayClockOn;  // "Y" while the play clock may run
  // Blitz list: the first lineup position it lists, and per row 1..8 the box's check.
  Long FirstBlitzPosition = 0;
  Vb<Long, 0, 8> BlitzChecked;
  // (row 1..11, defensive side): the defender of each row of the quarterback-spy list.
  VbArray<Long, Dim<0, 11>, Dim<0, 2>> FrontDefenderRows;
  Long TickerShownGame = 0;  // schedule entry of the last ticker line shown
  // Automatic play: "Y" tells the timer to start the next game; "Y" while paused.
  std::string AutoplayNextFlag, AutoplayPauseFlag;
  Long AutoplayDelayCounter = 0;
  std::string LineupSide;  // "O" offence, "D" defence: the side a lineup screen shows
  // The entries of the schedule week on show, in schedule order, 1..WeekGameCount.
  Vb<Long, 0, 4000> WeekGames;
  Long WeekGameCount = 0;
  // Running tallies of the program's games for the league statistics check: injuries, those
  // that end the player's game, and the further games they cost.
  Long TallyInjuries = 0, TallyGameEndingInjuries = 0, TallyGamesMissed = 0;

  // --- scouting report and salary value ---
  // The report's lines as the viewer shows them, from line 1; line 0 is unused.
  Vb<std::string, 0, 10000> ReportLines;

  // --- league files: team loading, settings, free-agent file ---
  std::string QuickTeamLoad;        // "Y": LoadTeam stops right after reading the players
  std::string AgentsUpgradeNeeded;  // "Y": the free-agent file is still in the three-record form
  std::string AgentsLoaded;         // "Y" while the free-agent pool in memory is current
  // Spare items of the settings text files, written back as they were read.
  Vb<std::string, 1, 5> PrefsSpareTexts;
  Vb<std::string, 1, 2> RulesSpareTexts;
};

}  // namespace zentor
