// Records of the league tables: schedule, stadiums, record book, playoffs, address book,
// draft and play-by-play phrases.
#pragma once

#include "model/codec.h"
#include "model/types.h"

namespace zentor {

inline constexpr std::size_t kScheduleRecordLength = 350;
inline constexpr std::size_t kOldScheduleRecordLength = 15;
inline constexpr std::size_t kParkRecordLength = 65;
inline constexpr std::size_t kRecordBookRecordLength = 30;
inline constexpr std::size_t kPlayoffRecordLength = 5000;
inline constexpr std::size_t kAddressBookRecordLength = 30000;
inline constexpr std::size_t kDraftStateRecordLength = 30000;
inline constexpr std::size_t kDraftPickRecordLength = 5000;
inline constexpr std::size_t kPhraseRecordLength = 30;

// The last week of a season: the schedule screens and automatic play go no further.
inline constexpr long kLastScheduleWeek = 50;

// The schedule format year written by every save.
inline constexpr Integer kScheduleFormatYear = 2005;

// One game of the schedule (350-byte slots, 345 bytes used).
struct ScheduleRecord {
  FixedText<1> GameStatus;  // "U" unplayed, "P" played, "N" marked, "E" erased
  Byte GameWeek = 0;        // 1..50
  Byte HomeTeam = 0;
  FixedText<1> HomeCoachKind;  // "H" or "C"
  Byte VisitorTeam = 0;
  FixedText<1> VisitorCoachKind;
  FixedText<5> ResultScore;  // visitor's points, "-", home points
  Integer FormatYear = 0;    // 2005 = this layout
  // 1 leading rusher, 2 leading receiver, 3 leading passer, 4 unused, 5 a notable performance
  Vb<FixedText<40>, 1, 5> GameTexts;
  Integer ScoresGameNumber = 0;  // record of the game in the scores file
  FixedText<130> Reserved215;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.GameStatus), io(r.GameWeek), io(r.HomeTeam), io(r.HomeCoachKind), io(r.VisitorTeam);
    io(r.VisitorCoachKind), io(r.ResultScore), io(r.FormatYear), io(r.GameTexts), io(r.ScoresGameNumber);
    io(r.Reserved215);
  }
};

// The older 15-byte schedule record: the first eleven bytes of the current one.
struct OldScheduleRecord {
  FixedText<1> GameStatus;
  Byte GameWeek = 0;
  Byte HomeTeam = 0;
  FixedText<1> HomeCoachKind;
  Byte VisitorTeam = 0;
  FixedText<1> VisitorCoachKind;
  FixedText<5> ResultScore;
  FixedText<4> Reserved11;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.GameStatus), io(r.GameWeek), io(r.HomeTeam), io(r.HomeCoachKind), io(r.VisitorTeam);
    io(r.VisitorCoachKind), io(r.ResultScore), io(r.Reserved11);
  }
};

// A stadium (65 bytes).
struct ParkRecord {
  FixedText<25> ParkName;
  FixedText<25> ParkCity;
  Byte ParkSurface = 0;  // position + 1 in the surface list, 1 = "Dome"
  Byte ParkPrecipLevel = 0;
  Byte ParkWindLevel = 0;
  Byte ParkHomeAdvantage = 0;
  // Typical temperature in August, September, October, November, December, January.
  Vb<Byte, 1, 6> ParkTemperatures;
  FixedText<5> Reserved60;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.ParkName), io(r.ParkCity), io(r.ParkSurface), io(r.ParkPrecipLevel), io(r.ParkWindLevel);
    io(r.ParkHomeAdvantage), io(r.ParkTemperatures), io(r.Reserved60);
  }
};

// One entry of the record book (30-byte slots, 27 bytes used): 1..63 single-game records,
// 101..163 season records of the same figures.
struct RecordBookEntry {
  Integer RecordValue = 0;
  FixedText<10> RecordHolder;
  FixedText<3> TeamAbbreviation;
  FixedText<12> RecordDate;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.RecordValue), io(r.RecordHolder), io(r.TeamAbbreviation), io(r.RecordDate);
  }
};

// The playoff bracket (98 bytes). Games 1..8 are the first round, 9..12 the second, 13..14
// the semi-finals, 15 the final; each per-game table is indexed by the game number (element 0
// spare) and the seed table by the seed.
struct PlayoffRecord {
  Vb<Byte, 0, 16> PlayoffSeeds;
  Vb<Byte, 0, 15> PlayoffHomeTeam;
  Vb<Byte, 0, 15> PlayoffVisitorTeam;
  Vb<Byte, 0, 15> PlayoffWinner;
  Vb<Byte, 0, 15> PlayoffVisitorPoints;
  Vb<Byte, 0, 15> PlayoffHomePoints;
  Byte PlayoffStatsUpdate = 0;  // 1 = playoff games count in player and team totals

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.PlayoffSeeds), io(r.PlayoffHomeTeam), io(r.PlayoffVisitorTeam), io(r.PlayoffWinner);
    io(r.PlayoffVisitorPoints), io(r.PlayoffHomePoints), io(r.PlayoffStatsUpdate);
  }
};

// The league address book (8559 bytes used): member slots 1..50 (0 spare).
struct AddressBookRecord {
  Vb<Byte, 0, 50> MemberInUse;
  Vb<FixedText<70>, 0, 50> MemberNames;
  Vb<FixedText<70>, 0, 50> MemberEmails;
  Vb<Byte, 0, 50> MemberAutoReport;
  Byte StatisticianMember = 0;
  Byte Reserved7243 = 0;
  FixedText<40> AddressBookLeagueName;
  Vb<FixedText<25>, 0, 50> MemberAddresses;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.MemberInUse), io(r.MemberNames), io(r.MemberEmails), io(r.MemberAutoReport);
    io(r.StatisticianMember), io(r.Reserved7243), io(r.AddressBookLeagueName), io(r.MemberAddresses);
  }
};

// The draft state (19500 bytes used).
struct DraftStateRecord {
  Byte DraftListChoice = 0;  // position group shown, 0..20
  Byte DraftMode = 0;        // 1 manual, 2 round by round
  Byte DraftRounds = 0;      // 1..50
  Byte DraftStyle = 0;       // 1 loop (order reversed in even rounds), 2 standard
  Byte DraftPause = 0;       // 1 after each pick, 2 after each round, 3 after the draft
  Byte Reserved5 = 0;
  Byte Reserved6 = 0;
  // (round 1..50, pick 1..192): team number, 0 = no pick
  VbArray<Byte, Dim<1, 50>, Dim<1, 192>> DraftPickTeam;
  // (round, pick): 1 = made
  VbArray<Byte, Dim<1, 50>, Dim<1, 192>> DraftPickMade;
  Vb<Byte, 1, 192> DraftGMKind;  // per team: 0 human, 1 computer
  Byte DraftFormatMark = 0;      // 99 once initialised
  FixedText<100> Text19400;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.DraftListChoice), io(r.DraftMode), io(r.DraftRounds), io(r.DraftStyle), io(r.DraftPause);
    io(r.Reserved5), io(r.Reserved6), io(r.DraftPickTeam), io(r.DraftPickMade), io(r.DraftGMKind);
    io(r.DraftFormatMark), io(r.Text19400);
  }
};

// The picks of one draft round (4900 bytes used): the pick text per pick 1..192.
struct DraftPickRecord {
  Vb<FixedText<25>, 1, 192> DraftPickText;
  FixedText<100> Text4800;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.DraftPickText), io(r.Text4800);
  }
};

// One phrase variant of the play-by-play phrase file.
struct PhraseRecord {
  FixedText<30> Text;

  template <class IO, class Self>
  static constexpr void Fields(IO& io, Self& r) {
    io(r.Text);
  }
};

static_assert(codec::PackedSize<ScheduleRecord>() == 345);
static_assert(codec::PackedSize<OldScheduleRecord>() == 15);
static_assert(codec::PackedSize<ParkRecord>() == 65);
static_assert(codec::PackedSize<RecordBookEntry>() == 27);
static_assert(codec::PackedSize<PlayoffRecord>() == 98);
static_assert(codec::PackedSize<AddressBookRecord>() == 8559);
static_assert(codec::PackedSize<DraftStateRecord>() == 19500);
static_assert(codec::PackedSize<DraftPickRecord>() == 4900);
static_assert(codec::PackedSize<PhraseRecord>() == 30);

}  // namespace zentor
