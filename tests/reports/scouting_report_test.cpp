/*
 * Checks ScoutingReport by filling the shared league state by hand, calling it and comparing the
 * outcome with stored golden texts. The fixture resets that state and points ProgramFolder at a
 * fresh temporary folder; each test then sets TeamSlot and StatSet before the call, since the
 * function takes no arguments. The output is read back from State().play.ReportLines, from
 * TEMPZOR.TXT and from the separate column files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/league_state.h"
#include "model/record_file.h"
#include "reports/scouting_report.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ScoutingReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    // The process id keeps test programs running side by side out of each other's folder; the
    // removal clears what an earlier process with the same id left.
    folder_ = fs::temp_directory_path() / ("zentor_scouting_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    State().sel.ProgramFolder = folder_.string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Every report line and the report file equal the expected text, and nothing follows.
  void ExpectReport(const std::string& golden_name) {
    const std::string golden = ReadText(fs::path(ZENTOR_FIXTURES) / "reports" / golden_name);
    // ReadText gives an empty string for a file it can't open, so without this stop a missing
    // golden and a missing report would compare equal.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(ReadText(folder_ / "TEMPZOR.TXT"), golden);
    const auto expected = Lines(golden);
    ASSERT_EQ(expected.size(), 52u);
    // ReportLines counts from 1 and the golden lines from 0, hence k - 1 below; entries 0 and 53
    // must stay blank.
    const auto& lines = State().play.ReportLines;
    EXPECT_EQ(lines[0], "");
    for (long k = 1; k <= 52; ++k) EXPECT_EQ(lines[k], expected[k - 1]) << "line " << k;
    EXPECT_EQ(lines[53], "");
  }

  std::vector<std::string> Column(const char* name) { return Lines(ReadText(folder_ / name)); }

  fs::path folder_;
};

// Hand-set tallies in the computer-season set; the current-game set holds other figures that
// must not show.
void FillTallies(TeamMiscRecord& m) {
  // The figures are built to add up: platoons to 100, run kinds to the 60 runs, depths and routes
  // each to the 40 passes. Change one and its partners must follow, or the shares no longer fit
  // together.
  const int off_platoons[] = {40, 20, 10, 10, 10, 5, 5};
  for (int k = 1; k <= 7; ++k) m.OffPlatoonTally(k, 2) = off_platoons[k - 1];
  m.RunPlayTally[2] = 60;
  m.PassPlayTally[2] = 40;
  const int runs[] = {15, 6, 9, 12, 12, 3, 3};  // tally 3 is the trap, 4 the off-tackle run
  for (int k = 1; k <= 7; ++k) m.RunKindTally(k, 2) = runs[k - 1];
  const int depths[] = {4, 10, 12, 8, 2, 4};
  const int routes[] = {10, 6, 8, 4, 1, 11};
  for (int k = 1; k <= 6; ++k) {
    m.PassDepthTally(k, 2) = depths[k - 1];
    m.PassRouteTally(k, 2) = routes[k - 1];
  }
  // (down, distance): run and pass calls; 1200 and -4 are damaged tallies.
  const int calls[][4] = {{1, 1, 12, 4}, {1, 2, 1, 2}, {1, 3, 2, 1},   {1, 4, 1200, 5}, {2, 1, 5, 0},
                          {2, 2, 3, -4}, {2, 3, 1, 7}, {2, 4, 1, 999}, {3, 1, 7, 1},    {3, 5, 1, 1000}};
  for (const auto& c : calls) {
    m.RunDownTally(c[0], c[1], 2) = static_cast<Integer>(c[2]);
    m.PassDownTally(c[0], c[1], 2) = static_cast<Integer>(c[3]);
  }
  m.RunSideTally(1, 2) = 15;
  m.RunSideTally(2, 2) = 21;

  // The defence adds up likewise: platoons to 100, the five alignments to 100, man plus zone
  // coverage to 80, and the five coverage depths to the same 80.
  const int def_platoons[] = {30, 20, 15, 10, 5, 12, 8};
  for (int k = 1; k <= 7; ++k) m.DefPlatoonTally(k, 2) = def_platoons[k - 1];
  m.OtherAlignmentTally[2] = 40;
  m.RunDefenseTally[2] = 20;
  m.PassDefenseTally[2] = 25;
  m.PreventTally[2] = 5;
  m.GoalLineTally[2] = 10;
  m.OtherBlitzTally[2] = 8;
  m.RunBlitzTally[2] = 6;
  m.PassBlitzTally[2] = 11;
  m.ManCoverageTally[2] = 30;
  m.ZoneCoverageTally[2] = 50;
  m.TightCoverageTally[2] = 8;
  m.ShortCoverageTally[2] = 16;
  m.NormalCoverageTally[2] = 32;
  m.DeepCoverageTally[2] = 20;
  m.VeryDeepCoverageTally[2] = 4;
  m.DefOptionTally(1, 2) = 20;
  m.DefOptionTally(2, 2) = 10;
  m.DefOptionTally(3, 2) = 1;

  m.OffPlatoonTally(1, 3) = 99;
  m.RunPlayTally[3] = 7;
  m.ManCoverageTally[3] = 3;
  m.RunDownTally(1, 4, 3) = 1200;
}

TEST_F(ScoutingReportTest, HandSetTalliesGiveTheGoldenReport) {
  LeagueState& st = State();
  st.sel.TeamSlot = 2;
  st.sel.StatSet = 2;
  st.slots.TeamRec[2].City = "Springfield";
  FillTallies(st.slots.TeamMiscRec[2]);

  EXPECT_TRUE(ScoutingReport());
  ExpectReport("scouting_hand_set.txt");

  // Damaged down-and-distance tallies are zeroed in the record, in the reported set only.
  const TeamMiscRecord& m = st.slots.TeamMiscRec[2];
  EXPECT_EQ(m.RunDownTally(1, 4, 2), 0);
  // Each tally is judged alone: 1200 goes but its partner 5 stays. 999 is kept and 1000 zeroed,
  // which pins the upper limit, and -4 shows that negatives go too.
  EXPECT_EQ(m.PassDownTally(1, 4, 2), 5);
  EXPECT_EQ(m.PassDownTally(2, 2, 2), 0);
  EXPECT_EQ(m.PassDownTally(2, 4, 2), 999);
  EXPECT_EQ(m.PassDownTally(3, 5, 2), 0);
  EXPECT_EQ(m.RunDownTally(1, 4, 3), 1200);

  // The column files hold the columns as written, separator blanks included.
  const auto offence = Column("TEMPOFF");
  const auto calling = Column("TEMPOFFSPECIAL");
  const auto defence = Column("TEMPDEF");
  EXPECT_EQ(offence.size(), 38u);
  EXPECT_EQ(defence.size(), 32u);
  ASSERT_EQ(calling.size(), 24u);
  EXPECT_EQ(offence[1], "Basic 1       40.0");
  // 12 runs against 4 passes give 12 / 16 = 75.0; the Run Right line below is 21 of 60 runs, 35.0.
  EXPECT_EQ(calling[1], "1st (0-1)     75.0");
  EXPECT_EQ(calling[6], " ");
  EXPECT_EQ(calling[19], "");
  EXPECT_EQ(calling[23], "Run Right     35.0");
  EXPECT_EQ(defence[31], "Conserv        1.3");
}

TEST_F(ScoutingReportTest, EmptyTeamShowsZeroSharesAndNoSideSplit) {
  LeagueState& st = State();
  st.sel.TeamSlot = 1;
  st.sel.StatSet = 3;
  EXPECT_TRUE(ScoutingReport());
  ExpectReport("scouting_empty.txt");
  const auto calling = Column("TEMPOFFSPECIAL");
  // Five lines fewer than with tallies: the empty line at index 19 and the four after it, down to
  // Run Right, are left out when no run has a side.
  ASSERT_EQ(calling.size(), 19u);
  EXPECT_EQ(calling.back(), " ");
}

TEST_F(ScoutingReportTest, ReplacesAnEarlierReportWhole) {
  LeagueState& st = State();
  st.sel.TeamSlot = 1;
  st.sel.StatSet = 3;
  std::string stale;
  // 400 lines outrun the 52-line report, so a write that failed to truncate would leave a tail.
  // Entry 300 checks the same for the lines in memory.
  for (int k = 0; k < 400; ++k) stale += "stale line\n";
  ASSERT_TRUE(WriteFileAtomically(folder_ / "TEMPZOR.TXT", stale));
  ASSERT_TRUE(WriteFileAtomically(folder_ / "TEMPOFFSPECIAL", stale));
  for (long k = 1; k <= 300; ++k) st.play.ReportLines[k] = "stale line";

  EXPECT_TRUE(ScoutingReport());
  ExpectReport("scouting_empty.txt");
  EXPECT_EQ(st.play.ReportLines[300], "");
  EXPECT_EQ(Column("TEMPOFFSPECIAL").size(), 19u);
  // Only the four named files are left: no temporary files behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 4);
}

TEST_F(ScoutingReportTest, UnwritableFolderIsReportedButTheLinesAreFilled) {
  LeagueState& st = State();
  // Nothing creates this subfolder, so the files can't be written; the false result speaks of the
  // files, not of the lines in memory.
  st.sel.ProgramFolder = (folder_ / "missing").string();
  st.sel.TeamSlot = 1;
  st.sel.StatSet = 3;
  EXPECT_FALSE(ScoutingReport());
  EXPECT_EQ(st.play.ReportLines[1], " Scouting Report");
  EXPECT_EQ(st.play.ReportLines[3].substr(0, 7), "Offense");
}

}  // namespace
}  // namespace zentor
