#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>

#include "model/game_analysis.h"
#include "model/position_codes.h"
#include "model/record_file.h"
#include "model/team_records.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

fs::path TempDir() {
  auto dir = fs::temp_directory_path() / ("zentor_records_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir;
}

// Little-endian writers for hand-built byte images.
void PutI16(std::vector<std::uint8_t>& b, std::size_t at, int v) {
  b[at] = static_cast<std::uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
void PutText(std::vector<std::uint8_t>& b, std::size_t at, std::size_t len, std::string_view s) {
  for (std::size_t i = 0; i < len; ++i) b[at + i] = i < s.size() ? static_cast<std::uint8_t>(s[i]) : ' ';
}

TEST(TeamRecordLayout, MatchesHandBuiltImage) {
  std::vector<std::uint8_t> image(420, 0);
  PutText(image, 0, 15, "Chicago");
  PutText(image, 15, 15, "Bears");
  PutText(image, 30, 20, "");
  image[50] = 3;
  PutText(image, 51, 1, "P");
  PutText(image, 52, 3, "CHI");
  image[55] = 7;
  PutI16(image, 56, 1985);
  image[60] = 15;
  image[61] = 1;
  PutI16(image, 67, 43);   // own sack yards lost
  PutI16(image, 79, 456);  // points for
  PutI16(image, 221, -2);  // last season total
  image[313] = 9;
  PutText(image, 316, 30, "1 Main St");
  PutText(image, 385, 30, "coach@example.org");
  image[415] = 1;
  PutI16(image, 416, 2004);
  PutI16(image, 418, 312);

  TeamRecord r;
  r.City = "Chicago";
  r.Nickname = "Bears";
  r.NetCoachName = "";
  r.PenaltyLevel = 3;
  r.TeamType = "P";
  r.Abbreviation = "CHI";
  r.OldHomePark = 7;
  r.BaseYear = 1985;
  r.Wins = 15;
  r.Losses = 1;
  r.SeasonTotals[season_total::kOwnSackYardsLost] = 43;
  r.SeasonTotals[season_total::kPointsFor] = 456;
  r.SeasonTotals[80] = -2;
  r.CollegeLevel = 9;
  r.AddressStreet = "1 Main St";
  r.Email = "coach@example.org";
  r.ContactInitialised = 1;
  r.FormatYear = 2004;
  r.HomePark = 312;

  auto packed = Pack(r);
  ASSERT_EQ(packed.size(), 420u);
  EXPECT_EQ(packed, image);

  auto back = Unpacked<TeamRecord>(image);
  EXPECT_EQ(back.City.str(), "Chicago");
  EXPECT_EQ(back.City.padded(), "Chicago        ");
  EXPECT_EQ(back.BaseYear, 1985);
  EXPECT_EQ(back.SeasonTotals[80], -2);
  EXPECT_EQ(back.HomePark, 312);
  EXPECT_TRUE(back.NetCoachName.empty());
}

TEST(PlayerBlockLayout, MatchesHandBuiltImage) {
  // Bio: a few fields at their offsets, salary a Long at 96.
  std::vector<std::uint8_t> bio(100, 0);
  bio[0] = 34;
  bio[2] = 12;
  bio[4] = 5;
  PutText(bio, 7, 1, "B");
  PutText(bio, 10, 20, "Payton, Walter");
  PutText(bio, 30, 10, "Payton");
  PutText(bio, 50, 5, "RB");
  PutText(bio, 55, 5, "");
  PutText(bio, 60, 5, "RET");
  bio[65] = 1;  // offensive platoon 1 position
  bio[71] = 4;  // offensive platoon 7
  bio[87] = 2;
  PutI16(bio, 89, -3);
  bio[96] = 0x10;
  bio[97] = 0x27;  // 10000

  PlayerBioRecord b;
  b.UniformNumber = 34;
  b.TeamByte = 12;
  b.Durability = 5;
  b.RunnerStyle = "B";
  b.FullName = "Payton, Walter";
  b.ShortName = "Payton";
  b.OffPositionCode = "RB";
  b.DefPositionCode = "";
  b.SpecPositionCode = "RET";
  b.OffensePlatoonPositions[1] = 1;
  b.OffensePlatoonPositions[7] = 4;
  b.PassRush = 2;
  b.KickoffCoverageYards = -3;
  b.Salary = 10000;
  EXPECT_EQ(Pack(b), bio);

  // Statistics: integers at odd offsets.
  std::vector<std::uint8_t> stats(100, 0);
  PutI16(stats, 4, 381);   // RushAttempts
  PutI16(stats, 6, 1551);  // RushYards
  PutI16(stats, 9, 72);    // LongestRun (odd offset)
  PutI16(stats, 61, 3);    // PuntReturns (odd offset)
  stats[91] = 135;         // StatsYear
  stats[98] = 2;           // ForcedFumbles
  PlayerStatsRecord s;
  s.RushAttempts = 381;
  s.RushYards = 1551;
  s.LongestRun = 72;
  s.PuntReturns = 3;
  s.StatsYear = 135;
  s.ForcedFumbles = 2;
  EXPECT_EQ(Pack(s), stats);

  // Analysis A: Integer tables then Byte tables.
  PlayerAnalysisARecord a;
  a.PassAttemptsByCall[10] = 300;
  a.SacksByCall[1] = 7;
  auto pa = Pack(a);
  ASSERT_EQ(pa.size(), 90u);
  EXPECT_EQ(pa[18], 300 & 0xFF);
  EXPECT_EQ(pa[19], 300 >> 8);
  EXPECT_EQ(pa[80], 7);

  PlayerDepthRecord d;
  d.DepthRanks[5] = 10;
  EXPECT_EQ(Pack(d)[4], 10);
}

TEST(TeamMiscLayout, ArraysSitAtTheirOffsets) {
  TeamMiscRecord m;
  m.FieldImages[1] = "dry.bmp";
  m.FieldImages[3] = "snow.bmp";
  m.TimeOfPossession[3] = 1800.5;
  m.RunDownTally(2, 4, 3) = 9;
  m.MiscFormat = 2000;
  m.VerticalEndZoneImage = "vert";
  auto p = Pack(m);
  ASSERT_EQ(p.size(), 1000u);
  EXPECT_EQ(std::string(p.begin() + 890, p.begin() + 897), "dry.bmp");
  EXPECT_EQ(std::string(p.begin() + 950, p.begin() + 958), "snow.bmp");
  double top = 0;
  std::memcpy(&top, p.data() + 639, 8);  // set 3 of the Double pair at 631
  EXPECT_EQ(top, 1800.5);
  // (down 2, class 4, set 3): first index fastest -> ((2-1) + (4-1)*3 + (3-2)*15) * 2 bytes.
  EXPECT_EQ(p[351 + 2 * (1 + 9 + 15)], 9);
  EXPECT_EQ(p[670], 2000 & 0xFF);
  EXPECT_EQ(std::string(p.begin() + 981, p.begin() + 985), "vert");
}

TEST(CoachRecordLayout, TablesAndPasswordAtTheirOffsets) {
  CoachRecord c;
  c.ProgramMarker = 56;
  c.OffenseSituationTable(2, 4, 2, 8) = 77;  // last cell of the 405-byte table
  c.CoachPassword = "secret";
  c.OffenseOptions[6] = 25;
  c.DefenseOptionTables(0, 0, 0, 8) = 33;  // first cell of the eighth table
  auto p = Pack(c);
  ASSERT_EQ(p.size(), 1353u);
  EXPECT_EQ(p[0], 56);
  EXPECT_EQ(p[405], 77);
  EXPECT_EQ(std::string(p.begin() + 973, p.begin() + 985), "secret      ");
  EXPECT_EQ(p[991], 25);
  EXPECT_EQ(p[1307], 33);
}

template <class R>
void ExpectRoundTrip(R rec) {
  auto packed = Pack(rec);
  EXPECT_EQ(Pack(Unpacked<R>(packed)), packed);
}

TEST(Records, EveryTypeRoundTrips) {
  TeamRecord t;
  t.City = "Green Bay";
  t.SeasonTotals[40] = -123;
  ExpectRoundTrip(t);
  TeamMiscRecord m;
  m.OpponentTimeOfPossession[2] = -0.25;
  m.GamePlayerListB[75] = 200;
  ExpectRoundTrip(m);
  CoachRecord c;
  c.DefenseScoreTimeTable(6, 8, 1) = 9;
  ExpectRoundTrip(c);
  PlayerBioRecord b;
  b.Salary = -5;
  ExpectRoundTrip(b);
  PlayerStatsRecord s;
  s.DraftValues[3] = 32000;
  ExpectRoundTrip(s);
  ExpectRoundTrip(PlayerAnalysisARecord{});
  PlayerAnalysisBRecord ab;
  ab.RushYardsByCall[4] = -40;
  ExpectRoundTrip(ab);
  PlayerPhotoRecord ph;
  ph.PhotoFile = "p.jpg";
  ExpectRoundTrip(ph);
  ExpectRoundTrip(PlayerDepthRecord{});
  PlayerTextRecord tx;
  tx.PhotoFile = "legacy.bmp";
  ExpectRoundTrip(tx);
  PlayerFlagsRecord f;
  f.Flags142[10] = 1999;
  f.Text182 = "x";
  ExpectRoundTrip(f);
}

// A record read from fewer bytes than it packs to (the end of a short file) keeps what is
// there, a number cut in two keeps its low bytes, and the rest reads as zeros; a whole one
// reads every field.
TEST(Records, AShortRecordReadsWhatIsThereAndZerosBeyond) {
  TeamRecord t;
  t.City = "Chicago";
  t.BaseYear = 1985;        // bytes 56-57
  t.SeasonTotals[80] = -2;  // bytes 221-222
  t.HomePark = 312;         // bytes 418-419
  const std::vector<std::uint8_t> whole = Pack(t);
  ASSERT_EQ(whole.size(), 420u);
  struct Case {
    std::size_t kept;
    std::string city;
    long base_year, total, home_park;
  };
  for (const Case& c : {Case{420, "Chicago", 1985, -2, 312}, Case{500, "Chicago", 1985, -2, 312},
                        Case{419, "Chicago", 1985, -2, 312 & 0xFF}, Case{418, "Chicago", 1985, -2, 0},
                        Case{222, "Chicago", 1985, 0xFE, 0}, Case{57, "Chicago", 1985 & 0xFF, 0, 0},
                        Case{3, "Chi", 0, 0, 0}, Case{0, "", 0, 0, 0}}) {
    SCOPED_TRACE(c.kept);
    std::vector<std::uint8_t> bytes = whole;
    bytes.resize(c.kept, 0);
    const auto back = Unpacked<TeamRecord>(bytes);
    EXPECT_EQ(back.City.str(), c.city);
    EXPECT_EQ(back.BaseYear, c.base_year);
    EXPECT_EQ(back.SeasonTotals[80], c.total);
    EXPECT_EQ(back.HomePark, c.home_park);
  }
}

// A game's analysis added into a season holds each entry at its field's limits: a byte counter
// near 255 or yards near the 16-bit limits must not wrap round.
TEST(Records, GameAnalysisAddsIntoTheSeasonWithoutWrapping) {
  PlayerAnalysisARecord a, game_a;
  PlayerAnalysisBRecord b, game_b;
  const struct {
    Byte* season;
    Byte* game;
    Byte before, added, after;
  } bytes[] = {{&a.SacksByCall[1], &game_a.SacksByCall[1], 3, 2, 5},
               {&a.PassTouchdownsByCall[10], &game_a.PassTouchdownsByCall[10], 250, 10, 255},
               {&b.RushesByCall[7], &game_b.RushesByCall[7], 255, 1, 255},
               {&b.GainingRunsByCall[4], &game_b.GainingRunsByCall[4], 0, 255, 255}};
  const struct {
    Integer* season;
    Integer* game;
    Integer before, added, after;
  } integers[] = {{&a.PassYardsByCall[2], &game_a.PassYardsByCall[2], 100, -7, 93},
                  {&a.PassAttemptsByCall[8], &game_a.PassAttemptsByCall[8], 32760, 20, 32767},
                  {&b.RushYardsByCall[3], &game_b.RushYardsByCall[3], -32760, -20, -32768},
                  {&b.ReceivingYardsByCall[9], &game_b.ReceivingYardsByCall[9], 0, 45, 45}};
  for (const auto& c : bytes) *c.season = c.before, *c.game = c.added;
  for (const auto& c : integers) *c.season = c.before, *c.game = c.added;
  const PlayerAnalysisARecord game_a_before = game_a;
  AddGameAnalysis(a, b, game_a, game_b);
  for (const auto& c : bytes) EXPECT_EQ(*c.season, c.after) << int{c.before} << " + " << int{c.added};
  for (const auto& c : integers) EXPECT_EQ(*c.season, c.after) << c.before << " + " << c.added;
  EXPECT_EQ(a.CompletionsByCall[5], 0);  // untouched entries stay
  EXPECT_EQ(game_a.PassYardsByCall[2], game_a_before.PassYardsByCall[2]);
}

TEST(FixedText, CutsPadsAndReadsZerosAsEmpty) {
  FixedText<5> t;
  EXPECT_EQ(t.str(), "");
  EXPECT_EQ(t.padded(), "     ");
  t = "TOOLONGTEXT";
  EXPECT_EQ(t.str(), "TOOLO");
  t = "QB";
  EXPECT_EQ(t.padded(), "QB   ");
  EXPECT_TRUE(t == "QB");
  EXPECT_TRUE(t == "QB  ");
}

// A field's key is the same number as its text's, whatever pads it or sits between its letters.
TEST(FixedText, KeyIsTheKeyOfItsTextWithBlanksAndZerosDropped) {
  struct Case {
    std::string_view bytes;  // the field's 8 bytes
    CodeKey key;
  };
  const Case cases[] = {
      {std::string_view("QB      ", 8), "QB"_code},
      {std::string_view("QB\0\0\0\0\0\0", 8), "QB"_code},
      {std::string_view("K-P     ", 8), "K-P"_code},
      {std::string_view("ABCDEFGH", 8), "ABCDEFGH"_code},
      {std::string_view("        ", 8), 0},
      {std::string_view("\0\0\0\0\0\0\0\0", 8), 0},
      {std::string_view("  QB    ", 8), KeyOfCode("QB") << 16},
      {std::string_view("Q B\xa0\xff!\x7f\x80", 8), 0x807f21ffa0420051ULL},
  };
  for (const Case& c : cases) {
    FixedText<8> t;
    std::memcpy(t.bytes, c.bytes.data(), 8);
    EXPECT_EQ(t.key(), c.key) << c.bytes;
  }
  FixedText<3> short_field;
  short_field = "DE";
  EXPECT_EQ(short_field.key(), "DE"_code);
  short_field = "  T";
  EXPECT_EQ(short_field.trimmed_key(), "T"_code);
}

TEST(RecordFile, ReadsPastEndAsZerosAndSizesFiles) {
  auto dir = TempDir();
  auto path = dir / "TEAMS";
  fs::remove(path);
  {
    RecordFile f(path, kTeamRecordLength);
    ASSERT_TRUE(f.ok());
    auto missing = f.Read<TeamRecord>(5);
    EXPECT_TRUE(missing.City.empty());
    EXPECT_EQ(missing.BaseYear, 0);
    TeamRecord r;
    r.City = "Denver";
    EXPECT_TRUE(f.Write(3, r));
    EXPECT_EQ(f.Read<TeamRecord>(3).City.str(), "Denver");
    EXPECT_TRUE(f.Read<TeamRecord>(2).City.empty());
  }
  EXPECT_EQ(fs::file_size(path), 420u * 3);

  // A 75-player file of seven 100-byte records per player.
  auto players = dir / "FB3.1";
  fs::remove(players);
  {
    RecordFile f(players, kPlayerRecordLength);
    for (long p = 1; p <= 75; ++p)
      for (long k = 1; k <= 7; ++k) f.WriteBytes(7 * (p - 1) + k, std::vector<std::uint8_t>(100, 0));
  }
  EXPECT_EQ(fs::file_size(players), 52500u);

  // A coach record uses 1353 bytes of its 2500-byte slot; the file ends after the used part.
  auto coach = dir / "CoachFile";
  fs::remove(coach);
  {
    RecordFile f(coach, kCoachRecordLength);
    CoachRecord c;
    c.ProgramMarker = 56;
    f.Write(2, c);
    EXPECT_EQ(f.Read<CoachRecord>(2).ProgramMarker, 56);
    EXPECT_EQ(f.Append(c), true);
  }
  EXPECT_EQ(fs::file_size(coach), 2500u * 2 + 1353u);
  fs::remove_all(dir);
}

// The files that end after the used part of their last record: the last record still counts.
TEST(RecordFile, APartFilledLastSlotCountsAsARecord) {
  struct Case {
    std::uint64_t bytes;
    std::size_t length;
    long records;
  };
  const Case cases[] = {
      {0, 40, 0},             // an empty file
      {38, 40, 1},            // one game score record, 38 of 40 bytes used
      {78, 40, 2},            // one game: two score records, the second part-filled
      {80, 40, 2},            // the same with its slot full
      {10 * 80 - 2, 40, 20},  // ten games
      {70, 80, 1},            // a big-games record uses 70 of 80 bytes
      {199 * 30 + 27, 30, 200},
      {2500 + 1353, 2500, 2},  // two coach records
  };
  for (const Case& c : cases)
    EXPECT_EQ(RecordCountOf(c.bytes, c.length), c.records) << c.bytes << " / " << c.length;

  auto dir = TempDir();
  auto scores = dir / "SCORES";
  {
    RecordFile f(scores, 40);
    f.WriteBytes(1, std::vector<std::uint8_t>(40, 1));
    f.WriteBytes(2, std::vector<std::uint8_t>(38, 2));
    EXPECT_EQ(f.RecordCount(), 2);
  }
  fs::remove_all(dir);
}

TEST(RecordFile, AtomicRewriteReplacesWholeFile) {
  auto dir = TempDir();
  auto path = dir / "whole.txt";
  ASSERT_TRUE(WriteFileAtomically(path, std::string_view("first version, long")));
  ASSERT_TRUE(WriteFileAtomically(path, std::string_view("second")));
  auto bytes = ReadWholeFile(path);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "second");
  EXPECT_FALSE(fs::exists(dir / "whole.txt.tmp~"));
  fs::remove_all(dir);
}

// Reads into one kept buffer, one after another: whatever the buffer held and however long it
// is, each read gives the file's first bytes and the file's whole length, also when the file ends
// exactly where the buffer does, runs past it, or runs past the bytes asked for.
TEST(RecordFile, ReadsIntoAKeptBufferGiveTheFileAndItsWholeLength) {
  auto dir = TempDir();
  auto path = dir / "FB3.7";
  const auto content = [](std::size_t length) {
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
  };
  struct Case {
    std::size_t length;  // of the file; SIZE_MAX for no file
    std::size_t count;   // bytes asked for
  };
  // In this order: the buffer keeps the room of the longest read so far.
  const Case cases[] = {
      // Shorter than the buffer, as long as it, one and two bytes longer, far past the count.
      {300, 1000},
      {200, 1000},
      {300, 1000},
      {301, 1000},
      {302, 1000},
      {5000, 1000},
      // The count exactly, one byte short of it, empty, short, no file.
      {1000, 1000},
      {999, 1000},
      {0, 1000},
      {40, 1000},
      {SIZE_MAX, 1000},
      // A count below the buffer's room.
      {700, 500},
      {500, 500},
      {499, 500},
      // A count past any file: the reads stop at the file's end.
      {800, 100000},
      {800, 100000},
      {801, 100000},
      {10, 100000},
  };
  std::vector<std::uint8_t> buffer(64, '#');
  for (const Case& c : cases) {
    fs::remove(path);
    if (c.length != SIZE_MAX) {
      std::ofstream out(path, std::ios::binary);
      const auto bytes = content(c.length);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::uint64_t length = 12345;
    const auto read = ReadFileStartInto(path, c.count, buffer, &length);
    const std::size_t whole = c.length == SIZE_MAX ? 0 : c.length;
    auto expected = content(std::min(whole, c.count));
    EXPECT_EQ(std::vector<std::uint8_t>(read.begin(), read.end()), expected) << c.length << " of " << c.count;
    EXPECT_EQ(length, whole) << c.length << " of " << c.count;
    // Whole-file reads take the same kept buffer.
    const auto all = ReadWholeFileInto(path, buffer);
    EXPECT_EQ(std::vector<std::uint8_t>(all.begin(), all.end()), content(whole)) << c.length;
    // Scribbled over between reads, as a caller's buffer may be.
    std::fill(buffer.begin(), buffer.end(), std::uint8_t{'#'});
  }

  // A folder in the file's place reads as nothing, through a kept buffer or a new one.
  fs::remove(path);
  fs::create_directories(path);
  for (std::size_t kept : {std::size_t{0}, std::size_t{4096}}) {
    std::vector<std::uint8_t> held(kept, '#');
    std::uint64_t length = 12345;
    EXPECT_TRUE(ReadFileStartInto(path, 1000, held, &length).empty()) << kept;
    EXPECT_EQ(length, 0u) << kept;
  }

  // A stream has no length to ask for and cannot be read at a place: it is read from its start
  // to its end, into a kept buffer as into a new one.
  const auto fifo = dir / "stream";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (std::size_t kept : {std::size_t{0}, std::size_t{4096}}) {
    std::thread writer([&] {
      std::ofstream out(fifo, std::ios::binary);
      const auto bytes = content(300);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    });
    std::vector<std::uint8_t> held(kept, '#');
    std::uint64_t length = 12345;
    const auto read = ReadFileStartInto(fifo, 1000, held, &length);
    writer.join();
    EXPECT_EQ(std::vector<std::uint8_t>(read.begin(), read.end()), content(300)) << kept;
    EXPECT_EQ(length, 300u) << kept;
  }
  fs::remove_all(dir);
}

// The old file is put aside by exchanging names: a folder in the file's place must never be.
TEST(RecordFile, AtomicRewriteLeavesAFolderInThePlaceAlone) {
  auto dir = TempDir();
  auto path = dir / "whole.txt";
  fs::create_directories(path / "inner");
  EXPECT_FALSE(WriteFileAtomically(path, std::string_view("text")));
  EXPECT_TRUE(fs::is_directory(path / "inner"));
  EXPECT_FALSE(fs::exists(dir / "whole.txt.tmp~"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zentor
