// Team, coach and player records: their in-memory form and their packed layout on file.
#pragma once

#include "model/codec.h"
#include "model/types.h"

namespace zentor {

// Record lengths of the team files.
inline constexpr std::size_t kTeamRecordLength = 420;
// Equal to the packed size of TeamMiscRecord, so a new field there must take its bytes from a
// reserved one.
inline constexpr std::size_t kTeamMiscRecordLength = 1000;
// The stride between coach records, not the size of their data: CoachRecord packs to 1353 bytes,
// which leaves 1147 after it. Stepping by the packed size would miss the second record.
inline constexpr std::size_t kCoachRecordLength = 2500;
// The bio, statistics and ball carrier's analysis records fill these 100 bytes exactly; the
// passer's analysis, photo and depth records pack to 90, 55 and 95.
inline constexpr std::size_t kPlayerRecordLength = 100;
inline constexpr std::size_t kPlayerTextRecordLength = 40;
// PlayerFlagsRecord packs to 241 bytes, so the last 9 bytes of a record lie beyond its fields.
inline constexpr std::size_t kPlayerFlagsRecordLength = 250;

// Season totals of the team record, by 1-based index into `SeasonTotals` (80 Integers from
// byte 63). An own total counts the team's play, an opponents' total the play against it.
namespace season_total {
// Turns a zero-based byte offset in the team record into an index: At(63) is 1, At(67) is (67 -
// 63) / 2 + 1 = 3 and At(221) is 80, the last. Offsets must be odd and from 63 to 221; an even one
// is not rejected, since the integer division makes At(68) 3 as well.
constexpr long At(long offset) { return (offset - 63) / 2 + 1; }
// From here to byte 81 own and opponents' totals alternate, so the opponents' value is at the next
// index. Later groups are laid out differently.
inline constexpr long kOwnSackYardsLost = At(67);
inline constexpr long kOppSackYardsLost = At(69);
inline constexpr long kOwnPenalties = At(71);
inline constexpr long kOppPenalties = At(73);
inline constexpr long kOwnPenaltyYards = At(75);
inline constexpr long kOppPenaltyYards = At(77);
inline constexpr long kPointsFor = At(79);
inline constexpr long kPointsAgainst = At(81);
// From here the matching opponents' total lies 60 bytes, or 30 indexes, further on: fumbles are 11
// and 41, first downs 23 and 53.
inline constexpr long kOwnFumbles = At(83);
inline constexpr long kOwnRushAttempts = At(85);
inline constexpr long kOwnRushYards = At(87);
inline constexpr long kOwnRushTouchdowns = At(89);
inline constexpr long kOwnPassAttempts = At(91);
inline constexpr long kOwnPassCompletions = At(93);
inline constexpr long kOwnPassYards = At(95);
inline constexpr long kOwnTimesSacked = At(97);
inline constexpr long kOwnInterceptionsThrown = At(99);
inline constexpr long kOwnPassTouchdowns = At(101);
inline constexpr long kOwnSafeties = At(103);
inline constexpr long kOwnTurnovers = At(105);
inline constexpr long kOwnFirstDowns = At(107);
// Conversions come before attempts in this pair and in the opponents' pair after it, while the
// kicking totals put the attempts first.
inline constexpr long kOwnThirdDownConversions = At(125);
inline constexpr long kOwnThirdDownAttempts = At(127);
inline constexpr long kOppThirdDownConversions = At(129);
inline constexpr long kOppThirdDownAttempts = At(131);
inline constexpr long kOppFumbles = At(143);
// Opponents' totals 145..165 follow the order of the own totals 85..105.
inline constexpr long kOppRushAttempts = At(145);
inline constexpr long kOppRushYards = At(147);
inline constexpr long kOppRushTouchdowns = At(149);
inline constexpr long kOppPassAttempts = At(151);
inline constexpr long kOppPassCompletions = At(153);
inline constexpr long kOppPassYards = At(155);
// Counts sacks of the opponents, which are sacks made by this team; in the same way the next total
// counts passes this team intercepted.
inline constexpr long kOppTimesSacked = At(157);
inline constexpr long kOppInterceptionsThrown = At(159);
inline constexpr long kOppPassTouchdowns = At(161);
inline constexpr long kOppSafeties = At(163);
inline constexpr long kOppTurnovers = At(165);
inline constexpr long kOppFirstDowns = At(167);
// From here the opponents' total is 20 bytes, or 10 indexes, further on, not 60 bytes: punt
// returns are index 61 here and 71 for the opponents.
inline constexpr long kOwnPuntReturns = At(183);
inline constexpr long kOwnPuntReturnYards = At(185);
inline constexpr long kOwnKickoffReturns = At(187);
inline constexpr long kOwnKickoffReturnYards = At(189);
inline constexpr long kOwnConversionKicksTried = At(191);
inline constexpr long kOwnConversionKicksMade = At(193);
inline constexpr long kOwnFieldGoalsTried = At(195);
inline constexpr long kOwnFieldGoalsMade = At(197);
inline constexpr long kOwnPunts = At(199);
inline constexpr long kOwnPuntYards = At(201);
// Opponents' totals 203..221 follow the order of 183..201.
inline constexpr long kOppPuntReturns = At(203);
inline constexpr long kOppPuntReturnYards = At(205);
inline constexpr long kOppKickoffReturns = At(207);
inline constexpr long kOppKickoffReturnYards = At(209);
inline constexpr long kOppConversionKicksTried = At(211);
inline constexpr long kOppConversionKicksMade = At(213);
inline constexpr long kOppFieldGoalsTried = At(215);
inline constexpr long kOppFieldGoalsMade = At(217);
inline constexpr long kOppPunts = At(219);
// This is index 80, the last of SeasonTotals; a larger offset would give an index outside the
// array.
inline constexpr long kOppPuntYards = At(221);
}  // namespace season_total

// The compiler may leave gaps between members, so the bytes on file are defined by Fields and not
// by a raw copy of the struct. A new record's texts are zero bytes, which read as empty.
struct TeamRecord {
  FixedText<15> City;
  FixedText<15> Nickname;
  FixedText<20> NetCoachName;
  Byte PenaltyLevel = 0;
  FixedText<1> TeamType;
  FixedText<3> Abbreviation;
  // Holds byte 55 of the layout. HomePark, an Integer at byte 418, can hold numbers above 255 that
  // would not fit here.
  Byte OldHomePark = 0;
  Integer BaseYear = 0;
  Byte ForeColourIndex = 0;
  Byte BackColourIndex = 0;
  Byte Wins = 0;
  Byte Losses = 0;
  Byte Ties = 0;
  // Starts at byte 63, the origin that season_total::At counts from. Changing the length of any
  // earlier field would make all the offsets named there wrong.
  Vb<Integer, 1, 80> SeasonTotals;
  Vb<Byte, 1, 90> Reserved223;
  Byte CollegeLevel = 0;
  Integer ReservedCounter = 0;
  FixedText<30> AddressStreet;
  FixedText<20> AddressCity;
  FixedText<2> AddressState;
  FixedText<5> AddressZip;
  FixedText<12> Phone;
  FixedText<30> Email;
  Byte ContactInitialised = 0;
  Integer FormatYear = 0;
  Integer HomePark = 0;

  // The order of the io calls is the file layout, packed without gaps, whatever order the members
  // are declared in. The comma operator guarantees that the calls run from left to right. Self is
  // deduced as const or non-const, so one list can serve both a writer and a reader. The size
  // check below would not notice two fields of equal length being swapped.
  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.City), io(r.Nickname), io(r.NetCoachName), io(r.PenaltyLevel), io(r.TeamType);
    io(r.Abbreviation), io(r.OldHomePark), io(r.BaseYear), io(r.ForeColourIndex), io(r.BackColourIndex);
    io(r.Wins), io(r.Losses), io(r.Ties), io(r.SeasonTotals), io(r.Reserved223), io(r.CollegeLevel);
    io(r.ReservedCounter), io(r.AddressStreet), io(r.AddressCity), io(r.AddressState), io(r.AddressZip);
    io(r.Phone), io(r.Email), io(r.ContactInitialised), io(r.FormatYear), io(r.HomePark);
  }
};

// One value per statistics set: 2 the computer season, 3 the current game.
template <class T>
using PerSet = Vb<T, 2, 3>;

// A set index runs from 2 to 3, so asking a tally for set 1 is out of range. Where the set is the
// last index, the values of one set lie together: RunKindTally stores its seven values for set 2,
// then its seven for set 3.
struct TeamMiscRecord {
  Long HomeFore = 0;
  Long HomeBack = 0;
  Long RoadFore = 0;
  Long RoadBack = 0;
  FixedText<50> LogoFile;
  Byte MiscInitialised = 0;
  PerSet<Integer> RunPlayTally;
  PerSet<Integer> PassPlayTally;
  VbArray<Integer, Dim<1, 7>, Dim<2, 3>> RunKindTally;
  VbArray<Integer, Dim<1, 6>, Dim<2, 3>> PassDepthTally;
  VbArray<Integer, Dim<1, 6>, Dim<2, 3>> PassRouteTally;
  VbArray<Integer, Dim<1, 7>, Dim<2, 3>> OffPlatoonTally;
  // The number in such a reserved name is the field's byte offset, which gives a check on the
  // sizes before it. These 15 bytes from 179 put ChallengesMade at 194.
  FixedText<15> Reserved179;
  PerSet<Byte> ChallengesMade;
  PerSet<Byte> ChallengesWon;
  Byte HomeParkConverted = 0;
  VbArray<Integer, Dim<1, 6>, Dim<2, 3>> PeriodPointsFor;
  VbArray<Integer, Dim<1, 6>, Dim<2, 3>> PeriodPointsAgainst;
  // Twenty Integers for each of two sets take 80 bytes, from 247 to 326, so the next field begins
  // at 327.
  VbArray<Integer, Dim<1, 20>, Dim<2, 3>> DefOptionTally;
  PerSet<Integer> Reserved327;
  PerSet<Integer> TightCoverageTally;
  PerSet<Integer> VeryDeepCoverageTally;
  PerSet<Integer> OtherBlitzTally;
  PerSet<Integer> RunBlitzTally;
  PerSet<Integer> PassBlitzTally;
  // The first index varies fastest: cell (2, 4, 3) is element 1 + 3 * 3 + 15 * 1 = 25 counted from
  // 0, so it lies 50 bytes into the table, at byte 401.
  VbArray<Integer, Dim<1, 3>, Dim<1, 5>, Dim<2, 3>> RunDownTally;
  VbArray<Integer, Dim<1, 3>, Dim<1, 5>, Dim<2, 3>> PassDownTally;
  VbArray<Integer, Dim<1, 2>, Dim<2, 3>> RunSideTally;
  PerSet<Integer> OtherAlignmentTally;
  PerSet<Integer> RunDefenseTally;
  PerSet<Integer> PassDefenseTally;
  PerSet<Integer> PreventTally;
  PerSet<Integer> GoalLineTally;
  FixedText<4> Reserved499;
  PerSet<Integer> ManCoverageTally;
  PerSet<Integer> ZoneCoverageTally;
  PerSet<Integer> ShortCoverageTally;
  PerSet<Integer> NormalCoverageTally;
  PerSet<Integer> DeepCoverageTally;
  VbArray<Integer, Dim<1, 7>, Dim<2, 3>> DefPlatoonTally;
  FixedText<24> FightSong;
  PerSet<Integer> RunFirstDowns;
  PerSet<Integer> PassFirstDowns;
  PerSet<Integer> PenaltyFirstDowns;
  PerSet<Integer> OpponentRunFirstDowns;
  PerSet<Integer> OpponentPassFirstDowns;
  PerSet<Integer> OpponentPenaltyFirstDowns;
  PerSet<Integer> FourthDownAttempts;
  PerSet<Integer> FourthDownConversions;
  PerSet<Integer> OpponentFourthDownAttempts;
  PerSet<Integer> OpponentFourthDownConversions;
  // Six reserved Byte (2 To 3) tallies, one after another.
  VbArray<Byte, Dim<2, 3>, Dim<1, 6>> ReservedByteTallies;
  PerSet<Byte> FumblesLost;
  PerSet<Byte> OpponentFumblesLost;
  // On file these doubles start at byte 631, which is not a multiple of 8, so they have to be
  // copied out field by field rather than used in place.
  PerSet<double> TimeOfPossession;
  PerSet<double> OpponentTimeOfPossession;
  Byte Reserved663 = 0;
  Byte HomeWins = 0;
  Byte HomeLosses = 0;
  Byte HomeTies = 0;
  Byte DivisionWins = 0;
  Byte DivisionLosses = 0;
  Byte DivisionTies = 0;
  Integer MiscFormat = 0;
  // Indexes run from 0 to 75, so each of the two lists takes 76 bytes, not 75.
  Vb<Byte, 0, 75> GamePlayerListA;
  Vb<Byte, 0, 75> GamePlayerListB;
  Byte NetWins = 0;
  Byte NetLosses = 0;
  Byte NetTies = 0;
  Byte ConferenceWins = 0;
  Byte ConferenceLosses = 0;
  Byte ConferenceTies = 0;
  Vb<FixedText<30>, 1, 2> EndZoneImages;
  Vb<FixedText<30>, 1, 3> FieldImages;
  Byte ImagesInitialised = 0;
  // Holds 19 characters where the other image names hold 30, and assignment cuts a longer name
  // without notice. The default EndZoneVert.jpg needs 15. The field ends at byte 999, which fills
  // the record.
  FixedText<19> VerticalEndZoneImage;

  // Each array is passed whole and goes out in its linear order, first index fastest. A change to
  // an array's bounds therefore moves every field listed after it.
  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.HomeFore), io(r.HomeBack), io(r.RoadFore), io(r.RoadBack), io(r.LogoFile), io(r.MiscInitialised);
    io(r.RunPlayTally), io(r.PassPlayTally), io(r.RunKindTally), io(r.PassDepthTally), io(r.PassRouteTally);
    io(r.OffPlatoonTally), io(r.Reserved179), io(r.ChallengesMade), io(r.ChallengesWon);
    io(r.HomeParkConverted), io(r.PeriodPointsFor), io(r.PeriodPointsAgainst), io(r.DefOptionTally);
    io(r.Reserved327), io(r.TightCoverageTally), io(r.VeryDeepCoverageTally), io(r.OtherBlitzTally);
    io(r.RunBlitzTally), io(r.PassBlitzTally), io(r.RunDownTally), io(r.PassDownTally), io(r.RunSideTally);
    io(r.OtherAlignmentTally), io(r.RunDefenseTally), io(r.PassDefenseTally), io(r.PreventTally);
    io(r.GoalLineTally), io(r.Reserved499), io(r.ManCoverageTally), io(r.ZoneCoverageTally);
    io(r.ShortCoverageTally), io(r.NormalCoverageTally), io(r.DeepCoverageTally), io(r.DefPlatoonTally);
    io(r.FightSong), io(r.RunFirstDowns), io(r.PassFirstDowns), io(r.PenaltyFirstDowns);
    io(r.OpponentRunFirstDowns), io(r.OpponentPassFirstDowns), io(r.OpponentPenaltyFirstDowns);
    io(r.FourthDownAttempts), io(r.FourthDownConversions), io(r.OpponentFourthDownAttempts);
    io(r.OpponentFourthDownConversions), io(r.ReservedByteTallies), io(r.FumblesLost);
    io(r.OpponentFumblesLost), io(r.TimeOfPossession), io(r.OpponentTimeOfPossession), io(r.Reserved663);
    io(r.HomeWins), io(r.HomeLosses), io(r.HomeTies), io(r.DivisionWins), io(r.DivisionLosses);
    io(r.DivisionTies), io(r.MiscFormat), io(r.GamePlayerListA), io(r.GamePlayerListB), io(r.NetWins);
    io(r.NetLosses), io(r.NetTies), io(r.ConferenceWins), io(r.ConferenceLosses), io(r.ConferenceTies);
    io(r.EndZoneImages), io(r.FieldImages), io(r.ImagesInitialised), io(r.VerticalEndZoneImage);
  }
};

// The computer-coach program. Table cells, classes and ranges belong to the coach programs.
struct CoachRecord {
  // The default 0 means no program, and the tables that follow carry no meaning then.
  Byte ProgramMarker = 0;  // 56 = the record holds a program
  // (down class, distance class, field zone, entry)
  VbArray<Byte, Dim<0, 2>, Dim<0, 4>, Dim<0, 2>, Dim<0, 8>> OffenseSituationTable;
  // (time class, score class, entry)
  VbArray<Byte, Dim<0, 6>, Dim<0, 8>, Dim<0, 1>> OffenseScoreTimeTable;
  // Same classes as the offense table, but seven entries instead of nine. Cell (2, 1, 0, 3) is
  // element 2 + 3 * 1 + 15 * 0 + 45 * 3 = 140 counted from 0; the table starts at byte 532, so the
  // cell is byte 672.
  VbArray<Byte, Dim<0, 2>, Dim<0, 4>, Dim<0, 2>, Dim<0, 6>> DefenseSituationTable;
  // Indexed like the offense score and time table: time class 3, score class 4, entry 1 is element
  // 3 + 7 * 4 + 63 * 1 = 94 of the 126, counted from 0.
  VbArray<Byte, Dim<0, 6>, Dim<0, 8>, Dim<0, 1>> DefenseScoreTimeTable;
  FixedText<12> CoachPassword;
  Byte PasswordSet = 0;
  // 1 motion, 2 play action, 3 shotgun, 4 trick plays, 5 run counter, 6 run weak.
  Vb<Byte, 1, 6> OffenseOptions;
  // (down class, distance class, field zone, table): tables 1..8 are man coverage, blitz 1,
  // blitz 2, blitz 3, line slants, vary depth, key runners, double receivers.
  VbArray<Byte, Dim<0, 2>, Dim<0, 4>, Dim<0, 2>, Dim<1, 8>> DefenseOptionTables;
  // The last byte with a field; the rest of the 2500-byte file record is not described by this
  // struct.
  Byte Reserved1352 = 0;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.ProgramMarker), io(r.OffenseSituationTable), io(r.OffenseScoreTimeTable);
    io(r.DefenseSituationTable), io(r.DefenseScoreTimeTable), io(r.CoachPassword), io(r.PasswordSet);
    io(r.OffenseOptions), io(r.DefenseOptionTables), io(r.Reserved1352);
  }
};

struct PlayerBioRecord {
  Byte UniformNumber = 0;
  Byte Reserved1 = 0;
  Byte TeamByte = 0;  // 0 none, 255 an available free agent
  Byte Reserved3 = 0;
  Byte Durability = 0;
  Byte InjuryGames = 0;
  Byte InactiveMark = 0;  // 99 = inactive
  FixedText<1> RunnerStyle;
  Byte Breakaway = 0;
  Byte ShortYardage = 0;
  FixedText<20> FullName;
  FixedText<10> ShortName;
  Byte Age = 0;
  Byte QbAudible = 0;
  Byte QbPressure = 0;
  Byte KickoffKickerMark = 0;
  Byte SnapperFlag = 0;
  Byte HolderFlag = 0;
  Byte CoverageFlag = 0;
  Byte SnapperMark = 0;
  Byte HolderMark = 0;
  Byte CoverageMark = 0;
  FixedText<5> OffPositionCode;
  FixedText<5> DefPositionCode;
  FixedText<5> SpecPositionCode;
  // Platoon indexes run from 1 to 7. Index 0 or 8 reads as zero in release builds but stops a
  // checked build, so test an uncertain index with InRange first.
  Vb<Byte, 1, 7> OffensePlatoonPositions;
  Vb<Byte, 1, 7> DefensePlatoonPositions;
  // These four marks sit together, but KickoffKickerMark is far ahead at byte 43 and the snapper,
  // holder and coverage marks at 47 to 49, so the marks cannot be walked as one run of bytes.
  Byte KickReturnerMark = 0;
  Byte PuntReturnerMark = 0;
  Byte PunterMark = 0;
  Byte KickerMark = 0;
  Byte PassBlock = 0;
  Byte RunBlock = 0;
  Byte RunDefense = 0;
  Byte PassDefense = 0;
  Byte PassRush = 0;
  Byte KickoffAverage = 0;
  Integer KickoffCoverageYards = 0;
  Byte RushingUsage = 0;
  Byte ReceivingUsage = 0;
  Byte PassingUsage = 0;
  Vb<Byte, 1, 2> Reserved94;
  // Four bytes from 96 to 99, closing the record; an Integer would stop at 32767.
  Long Salary = 0;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.UniformNumber), io(r.Reserved1), io(r.TeamByte), io(r.Reserved3), io(r.Durability);
    io(r.InjuryGames), io(r.InactiveMark), io(r.RunnerStyle), io(r.Breakaway), io(r.ShortYardage);
    io(r.FullName), io(r.ShortName), io(r.Age), io(r.QbAudible), io(r.QbPressure), io(r.KickoffKickerMark);
    io(r.SnapperFlag), io(r.HolderFlag), io(r.CoverageFlag), io(r.SnapperMark), io(r.HolderMark);
    io(r.CoverageMark), io(r.OffPositionCode), io(r.DefPositionCode), io(r.SpecPositionCode);
    io(r.OffensePlatoonPositions), io(r.DefensePlatoonPositions), io(r.KickReturnerMark);
    io(r.PuntReturnerMark), io(r.PunterMark), io(r.KickerMark), io(r.PassBlock), io(r.RunBlock);
    io(r.RunDefense), io(r.PassDefense), io(r.PassRush), io(r.KickoffAverage), io(r.KickoffCoverageYards);
    io(r.RushingUsage), io(r.ReceivingUsage), io(r.PassingUsage), io(r.Reserved94), io(r.Salary);
  }
};

// Set 1 the real-life season, set 2 the computer season, set 3 (memory only) the current game.
struct PlayerStatsRecord {
  // Byte totals hold 0 to 255, while Integer ones are signed and can hold a loss of yards. Storing
  // a sum above 255 in a Byte wraps it, so 250 plus 10 would become 4 unless the sum is limited
  // first.
  Byte GamesPlayed = 0;
  Byte Fumbles = 0;
  Byte FumblesRecovered = 0;
  Byte FumbleTouchdowns = 0;
  Integer RushAttempts = 0;
  Integer RushYards = 0;
  Byte RushTouchdowns = 0;
  Integer LongestRun = 0;
  Byte Runs10Plus = 0;
  Byte RushFirstDowns = 0;
  Integer PassTargets = 0;
  Byte Receptions = 0;
  Integer ReceivingYards = 0;
  Integer LongestReception = 0;
  Byte ReceivingTouchdowns = 0;
  Byte Receptions25Plus = 0;
  Byte ReceivingFirstDowns = 0;
  Byte Drops = 0;
  Integer YardsAfterCatch = 0;
  Integer PassAttempts = 0;
  Integer PassCompletions = 0;
  Integer PassingYards = 0;
  Byte PassingTouchdowns = 0;
  Byte InterceptionsThrown = 0;
  Integer LongestPass = 0;
  Byte TimesSacked = 0;
  Byte Completions25Plus = 0;
  Byte OutOfPositionThrows = 0;
  Byte Tackles = 0;
  Byte TacklesForLoss = 0;
  Integer TackleForLossYards = 0;
  Byte PassesDefensed = 0;
  Byte Hurries = 0;
  Byte Sacks = 0;
  Integer SackYardsTotal = 0;
  Byte Safeties = 0;
  Byte Interceptions = 0;
  Integer InterceptionReturnYardsTotal = 0;
  Integer LongestInterceptionReturn = 0;
  Byte InterceptionTouchdowns = 0;
  Byte KickReturns = 0;
  Integer KickReturnYardsTotal = 0;
  Integer LongestKickReturn = 0;
  Byte KickReturnTouchdowns = 0;
  // An Integer, although KickReturns is a Byte. Making the two alike would shift the fields after
  // it and break files already written.
  Integer PuntReturns = 0;
  Integer PuntReturnYardsTotal = 0;
  Byte FairCatches = 0;
  Byte PuntReturnTouchdowns = 0;
  Integer LongestPuntReturn = 0;
  Byte ExtraPointAttempts = 0;
  Byte ExtraPointsMade = 0;
  Byte FieldGoalAttempts = 0;
  Byte FieldGoalsMade = 0;
  Byte LongestFieldGoal = 0;
  Vb<Byte, 1, 4> FieldGoalBands;
  Byte Punts = 0;
  Integer PuntYards = 0;
  Integer LongestPunt = 0;
  Byte Reserved83 = 0;
  Byte PuntsBlocked = 0;
  Byte PuntsReturned = 0;
  Integer PuntReturnYardsAllowed = 0;
  Byte PuntsInside20 = 0;
  Byte TwoPointConversions = 0;
  Byte GameInjuryGames = 0;
  // The year 2004 is stored as 154, and a Byte spans 1850 to 2105. A zeroed record reads as 1850,
  // so 0 cannot be told apart from that year.
  Byte StatsYear = 0;  // season year minus 1850
  Vb<Integer, 1, 3> DraftValues;
  Byte ForcedFumbles = 0;
  Byte Reserved99 = 0;

  // On file, Integers may start at odd offsets, as PuntReturns does at byte 61. The packed form
  // therefore exists only through this list, and a new field belongs in a reserved byte, not
  // between two others.
  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.GamesPlayed), io(r.Fumbles), io(r.FumblesRecovered), io(r.FumbleTouchdowns), io(r.RushAttempts);
    io(r.RushYards), io(r.RushTouchdowns), io(r.LongestRun), io(r.Runs10Plus), io(r.RushFirstDowns);
    io(r.PassTargets), io(r.Receptions), io(r.ReceivingYards), io(r.LongestReception);
    io(r.ReceivingTouchdowns), io(r.Receptions25Plus), io(r.ReceivingFirstDowns), io(r.Drops);
    io(r.YardsAfterCatch), io(r.PassAttempts), io(r.PassCompletions), io(r.PassingYards);
    io(r.PassingTouchdowns), io(r.InterceptionsThrown), io(r.LongestPass), io(r.TimesSacked);
    io(r.Completions25Plus), io(r.OutOfPositionThrows), io(r.Tackles), io(r.TacklesForLoss);
    io(r.TackleForLossYards), io(r.PassesDefensed), io(r.Hurries), io(r.Sacks), io(r.SackYardsTotal);
    io(r.Safeties), io(r.Interceptions), io(r.InterceptionReturnYardsTotal), io(r.LongestInterceptionReturn);
    io(r.InterceptionTouchdowns), io(r.KickReturns), io(r.KickReturnYardsTotal), io(r.LongestKickReturn);
    io(r.KickReturnTouchdowns), io(r.PuntReturns), io(r.PuntReturnYardsTotal), io(r.FairCatches);
    io(r.PuntReturnTouchdowns), io(r.LongestPuntReturn), io(r.ExtraPointAttempts), io(r.ExtraPointsMade);
    io(r.FieldGoalAttempts), io(r.FieldGoalsMade), io(r.LongestFieldGoal), io(r.FieldGoalBands), io(r.Punts);
    io(r.PuntYards), io(r.LongestPunt), io(r.Reserved83), io(r.PuntsBlocked), io(r.PuntsReturned);
    io(r.PuntReturnYardsAllowed), io(r.PuntsInside20), io(r.TwoPointConversions), io(r.GameInjuryGames);
    io(r.StatsYear), io(r.DraftValues), io(r.ForcedFumbles), io(r.Reserved99);
  }
};

// A passer's results by call index 1..10 (90 bytes used).
struct PlayerAnalysisARecord {
  Vb<Integer, 1, 10> PassAttemptsByCall;
  // Wider than its legacy mirror Flags022, a Byte table, so a count above 255 can be kept here but
  // not in the flags record.
  Vb<Integer, 1, 10> CompletionsByCall;
  Vb<Integer, 1, 10> PassYardsByCall;
  Vb<Byte, 1, 10> PassTouchdownsByCall;
  Vb<Byte, 1, 10> InterceptionsByCall;
  Vb<Byte, 1, 10> SacksByCall;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.PassAttemptsByCall), io(r.CompletionsByCall), io(r.PassYardsByCall);
    io(r.PassTouchdownsByCall), io(r.InterceptionsByCall), io(r.SacksByCall);
  }
};

// A receiver's and ball carrier's results by call index 1..10.
struct PlayerAnalysisBRecord {
  // Six Byte tables and two Integer tables make 6 * 10 + 2 * 20 = 100 bytes, so the record has no
  // room for another table. Yards are the Integer ones, as they can be negative or exceed 255.
  Vb<Byte, 1, 10> TargetsByCall;
  Vb<Byte, 1, 10> ReceptionsByCall;
  Vb<Integer, 1, 10> ReceivingYardsByCall;
  Vb<Byte, 1, 10> ReceivingTouchdownsByCall;
  Vb<Byte, 1, 10> RushesByCall;
  Vb<Integer, 1, 10> RushYardsByCall;
  Vb<Byte, 1, 10> RushTouchdownsByCall;
  Vb<Byte, 1, 10> GainingRunsByCall;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.TargetsByCall), io(r.ReceptionsByCall), io(r.ReceivingYardsByCall), io(r.ReceivingTouchdownsByCall);
    io(r.RushesByCall), io(r.RushYardsByCall), io(r.RushTouchdownsByCall), io(r.GainingRunsByCall);
  }
};

struct PlayerPhotoRecord {
  // One character longer than the legacy PhotoFile in PlayerTextRecord; a name of 40 characters
  // assigned to that field would lose its last one.
  FixedText<40> PhotoFile;
  FixedText<3> TeamAbbreviation;  // set on every load
  Byte Reserved43 = 0;
  FixedText<10> Reserved44;
  FixedText<1> Reserved54;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.PhotoFile), io(r.TeamAbbreviation), io(r.Reserved43), io(r.Reserved44), io(r.Reserved54);
  }
};

// Place p on the chart is stored as 11 - p, so third place is 8, and a larger rank means a higher
// place. Zero stays free for players off the chart, which is also what a new record says.
struct PlayerDepthRecord {
  // Depth places as quarterback, running back, blocking back, wide receiver, tight end:
  // 10 the first place down to 1 the tenth, 0 not on the chart.
  Vb<Byte, 1, 5> DepthRanks;
  FixedText<90> Reserved5;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.DepthRanks), io(r.Reserved5);
  }
};

// Legacy per-player photo name (league-wide text file, 40-byte records).
struct PlayerTextRecord {
  FixedText<39> PhotoFile;
  Byte Reserved39 = 0;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.PhotoFile), io(r.Reserved39);
  }
};

// Legacy per-player flags (league-wide file, 250-byte records, 241 used). Its fourteen tables
// mirror the analysis records; each is named by its byte offset.
struct PlayerFlagsRecord {
  // These two bytes come before the tables, so the first table begins at offset 2, as its name
  // Flags002 says.
  Byte Kind = 0;
  Byte PlayerNumber = 0;
  Vb<Integer, 1, 10> Flags002;
  Vb<Byte, 1, 10> Flags022;
  Vb<Integer, 1, 10> Flags032;
  Vb<Byte, 1, 10> Flags052;
  Vb<Byte, 1, 10> Flags062;
  Vb<Byte, 1, 10> Flags072;
  Vb<Byte, 1, 10> Flags082;
  Vb<Byte, 1, 10> Flags092;
  Vb<Integer, 1, 10> Flags102;
  Vb<Byte, 1, 10> Flags122;
  Vb<Byte, 1, 10> Flags132;
  Vb<Integer, 1, 10> Flags142;
  Vb<Byte, 1, 10> Flags162;
  Vb<Byte, 1, 10> Flags172;
  FixedText<59> Text182;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.Kind), io(r.PlayerNumber), io(r.Flags002), io(r.Flags022), io(r.Flags032), io(r.Flags052);
    io(r.Flags062), io(r.Flags072), io(r.Flags082), io(r.Flags092), io(r.Flags102), io(r.Flags122);
    io(r.Flags132), io(r.Flags142), io(r.Flags162), io(r.Flags172), io(r.Text182);
  }
};

// The flags record's fourteen tables mirror the two analysis records table by table.
void FlagsToAnalysis(const PlayerFlagsRecord& f, PlayerAnalysisARecord& a, PlayerAnalysisBRecord& b);
// Kind, PlayerNumber and Text182 keep whatever f held before the call, so a caller that starts
// from a new record has to fill them itself.
void AnalysisToFlags(const PlayerAnalysisARecord& a, const PlayerAnalysisBRecord& b, PlayerFlagsRecord& f);

// Adding, dropping or resizing a field stops the build here instead of silently shifting the data
// in existing files. The sizes are sums of the packed fields, not sizeof. Only the total is
// checked: the order of the fields in each list still has to be kept by hand.
static_assert(codec::PackedSize<TeamRecord>() == 420);
static_assert(codec::PackedSize<TeamMiscRecord>() == 1000);
static_assert(codec::PackedSize<CoachRecord>() == 1353);
static_assert(codec::PackedSize<PlayerBioRecord>() == 100);
static_assert(codec::PackedSize<PlayerStatsRecord>() == 100);
static_assert(codec::PackedSize<PlayerAnalysisARecord>() == 90);
static_assert(codec::PackedSize<PlayerAnalysisBRecord>() == 100);
static_assert(codec::PackedSize<PlayerPhotoRecord>() == 55);
static_assert(codec::PackedSize<PlayerDepthRecord>() == 95);
static_assert(codec::PackedSize<PlayerTextRecord>() == 40);
static_assert(codec::PackedSize<PlayerFlagsRecord>() == 241);

}  // namespace zentor
