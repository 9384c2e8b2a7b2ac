// Coach files carried between two copies of the fixture league: what goes out (no password),
// what comes back in, and the files that are refused.
#include "exchange/coach_exchange.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "model/team_files.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {
namespace fs = std::filesystem;

// Opened as binary so that the bytes arrive unaltered and two files can be compared exactly.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each team goes into slot 1, so loading replaces what was there, along with any change that was
// not saved.
void Load(long team) {
  State().sel.TeamSlot = 1;
  State().sel.TeamNumber = team;
  LoadTeam();
  RebuildTeamLineups();
}

void Save() {
  SaveTeam();
}

class CoachExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    league_ = fixture::FixtureLeague("coach-exchange");
    LoadTeamList();
    // Saved once as the screens save it, so that files compare after a round trip.
    for (long team : {1L, 2L}) {
      Load(team);
      Save();
    }
    out_ = league_ / "out";
    fs::create_directories(out_);
  }
  // The store is reset before the folder with its files goes, and the error code keeps a failed
  // removal from throwing.
  void TearDown() override {
    ResetLeagueState();
    std::error_code ec;
    fs::remove_all(league_, ec);
  }
  fs::path league_;
  fs::path out_;
};

TEST_F(CoachExchange, ACoachGoesOutWithoutItsPasswordAndComesBackWhole) {
  Load(1);
  // The password is saved into the league's own files first, so that the export has something to
  // leave out.
  State().slots.CoachRec[1].CoachPassword = "secret";
  State().slots.CoachRec[1].PasswordSet = 1;
  Save();
  // The state to return to, byte for byte, once the coach file has been read back in.
  const std::string players = ReadAll(PlayerFilePath(1));
  const std::string city = State().slots.TeamRec[1].City.str();

  const CoachExchangeResult r = ExportCoaches({1, 2}, out_);
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.files.size(), 2u);
  EXPECT_EQ(r.files[0], out_ / (city + " Coach.COA"));
  EXPECT_EQ(fs::file_size(r.files[0]), kCoachFileLength);
  EXPECT_EQ(ReadAll(r.files[0]).find("secret"), std::string::npos);
  const CoachFileContents contents = ReadCoachFile(r.files[0]);
  ASSERT_EQ(contents.team, 1) << contents.error;
  for (char c : contents.coach.CoachPassword.bytes) EXPECT_EQ(c, '\0');

  // The coaching changes at home, then the file brings it back.
  Load(1);
  auto& slots = State().slots;
  const Long kicker = slots.SpecialSlot1[1];
  ASSERT_GT(kicker, 0);
  // The changes are spread over players, depth ranks, kicker and coach options, so that an import
  // that skipped one of these would be noticed.
  slots.PlayerBio(1, 1).RushingUsage = 9;
  slots.PlayerBio(2, 1).InactiveMark = 99;
  slots.PlayerDepthRec(3, 1).DepthRanks[1] = 7;
  slots.SpecialSlot1[1] = 0;
  slots.PlayerBio(kicker, 1).KickerMark = 0;
  slots.CoachRec[1].OffenseOptions[1] = 77;
  Save();
  // Makes sure the changes reached the file; otherwise finding the old bytes again later would
  // prove nothing.
  ASSERT_NE(ReadAll(PlayerFilePath(1)), players);

  // The team's coach has a password: without the check passing nothing changes.
  const std::string changed = ReadAll(PlayerFilePath(1));
  EXPECT_FALSE(ImportCoach(contents)) << "no check installed";
  int asked = 0;
  // Refuses the first time and agrees the second, so one check serves both imports and the count
  // shows that each of them asked.
  SetCoachPasswordCheck([&] { return ++asked > 1; });
  EXPECT_FALSE(ImportCoach(contents)) << "the password was not given";
  EXPECT_EQ(ReadAll(PlayerFilePath(1)), changed);
  EXPECT_TRUE(ImportCoach(contents));
  EXPECT_EQ(asked, 2);
  // The check refers to a local counter, so it must be taken out before the test ends.
  SetCoachPasswordCheck(nullptr);
  EXPECT_EQ(ReadAll(PlayerFilePath(1)), players);
  // Loaded afresh, so that the checks see what the import wrote to disk and not what was still in
  // memory.
  Load(1);
  EXPECT_EQ(State().slots.SpecialSlot1[1], kicker);
  EXPECT_NE(State().slots.CoachRec[1].OffenseOptions[1], 77);
  EXPECT_EQ(State().slots.CoachRec[1].CoachPassword.str(), "secret") << "the team keeps its own password";
  EXPECT_EQ(State().slots.CoachRec[1].PasswordSet, 1);
}

TEST_F(CoachExchange, FilesOfAnotherSizeOrForATeamNotHereAreRefused) {
  const CoachExchangeResult r = ExportCoaches({2}, out_);
  ASSERT_TRUE(r.ok) << r.error;
  std::string bytes = ReadAll(r.files[0]);
  // Each case spoils a good file in one way: cut to 4000 bytes, or the single byte at offset 1352
  // replaced by 0 or 150. The last column is a part of the expected message.
  const struct {
    const char* what;
    std::string bytes;
    const char* because;
  } cases[] = {
      {"short", bytes.substr(0, 4000), "not a coach file"},
      {"no team", std::string(bytes).replace(1352, 1, 1, '\0'), "does not have"},
      {"team 150", std::string(bytes).replace(1352, 1, 1, static_cast<char>(150)), "does not have"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = out_ / "Bad Coach.COA";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is read.
    std::ofstream(file, std::ios::binary) << c.bytes;
    const CoachFileContents contents = ReadCoachFile(file);
    EXPECT_EQ(contents.team, 0);
    EXPECT_NE(contents.error.find(c.because), std::string::npos) << contents.error;
  }
}

}  // namespace
}  // namespace zentor
