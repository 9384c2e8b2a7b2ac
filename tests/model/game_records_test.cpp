/*
 * Pins the byte layout of the play log and ticker records. Each test fills a record with
 * recognisable values, packs it, checks the total size and the bytes at fixed offsets through
 * Slice, then unpacks and packs again to show that nothing is lost. Moving or resizing a field
 * fails here.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/game_records.h"

namespace zentor {
namespace {

// The caller must keep at + n within the vector, since the iterators are not checked.
std::string Slice(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t n) {
  return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
}

TEST(PlayLogRecordLayout, FieldsSitAtTheirOffsetsAndRoundTrip) {
  PlayLogRecord r;
  r.DownText = "3  7";
  r.SpotText = "own 35";
  r.ClockText = " 4:05";
  r.PlayText = "NYG Smith 4";
  r.OffensePlatoonText = "B1";
  r.OffenseCallText = "Dive/to";
  r.DefenseSetText = "B1  Z";
  r.DefenseCallText = "Run/to";
  r.ScoreAfterPlay = "14-7";
  auto bytes = Pack(r);
  // An assertion, because the slices below would run past a shorter vector.
  ASSERT_EQ(bytes.size(), 100u);
  // Text shorter than its field is filled with spaces: four characters in five bytes leave one at
  // the end.
  EXPECT_EQ(Slice(bytes, 0, 5), "3  7 ");
  EXPECT_EQ(Slice(bytes, 5, 6), "own 35");
  EXPECT_EQ(Slice(bytes, 11, 6), " 4:05 ");
  EXPECT_EQ(Slice(bytes, 17, 11), "NYG Smith 4");
  EXPECT_EQ(Slice(bytes, 42, 3), "B1 ");
  EXPECT_EQ(Slice(bytes, 45, 7), "Dive/to");
  EXPECT_EQ(Slice(bytes, 66, 7), "B1  Z  ");
  EXPECT_EQ(Slice(bytes, 73, 6), "Run/to");
  EXPECT_EQ(Slice(bytes, 94, 6), "14-7  ");
  auto back = Unpacked<PlayLogRecord>(bytes);
  EXPECT_EQ(Pack(back), bytes);
  EXPECT_EQ(back.PlayText.str(), "NYG Smith 4");
}

TEST(TickerRecordLayout, FieldsSitAtTheirOffsetsAndRoundTrip) {
  TickerRecord r;
  r.Week = 7;
  r.Moment = 2;
  r.Quarter = 3;
  r.ClockText = "5:12";
  r.ScoreLine = "Boston 7 Denver 10";
  r.ScoringText = "3 DEN FG";
  r.HomeTeam = 12;
  r.VisitorTeam = 40;
  r.MomentCopy = 2;
  r.ScheduleEntry = 300;
  auto bytes = Pack(r);
  ASSERT_EQ(bytes.size(), 133u);
  EXPECT_EQ(bytes[0], 7);
  EXPECT_EQ(bytes[1], 2);
  EXPECT_EQ(bytes[2], 3);
  EXPECT_EQ(Slice(bytes, 3, 5), "5:12 ");
  EXPECT_EQ(Slice(bytes, 8, 18), "Boston 7 Denver 10");
  EXPECT_EQ(Slice(bytes, 48, 8), "3 DEN FG");
  EXPECT_EQ(bytes[128], 12);
  EXPECT_EQ(bytes[129], 40);
  EXPECT_EQ(bytes[130], 2);
  // The entry takes two bytes, low byte first: 300 is 1 * 256 + 44, so 44 comes before 1.
  EXPECT_EQ(bytes[131], 300 & 0xFF);
  EXPECT_EQ(bytes[132], 300 >> 8);
  EXPECT_EQ(Pack(Unpacked<TickerRecord>(bytes)), bytes);
}

}  // namespace
}  // namespace zentor
