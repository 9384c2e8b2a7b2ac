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

static_assert(codec::PackedSize<PlayLogRecord>() == 100);
static_assert(codec::PackedSize<TickerRecord>() == 133);

}  // namespace zentor
