// The phrase file: the built-in phrases when it is missing, edits saved and read back (the
// first variant too), too-short variants falling back, and a damaged file reported, kept aside
// and replaced by the built-in phrases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/file_problems.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

class PhraseFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    TakeFileProblems();
    folder_ = fixture::TempFolder("phrase_file");
    fixture::UseFolder(folder_);
  }
  void TearDown() override {
    TakeFileProblems();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // The store as at start, still pointing at the test's folder.
  void Reset() {
    ResetLeagueState();
    fixture::UseFolder(folder_);
  }
  static void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  static std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path folder_;
};

TEST_F(PhraseFileTest, EditsAreSavedAndReadBackTheFirstVariantToo) {
  LoadPlayByPlayText();
  auto& t = State().tables;
  t.PlayByPlayText(1, 1) = "flattened by";
  t.PlayByPlayText(1, 2) = "";  // cleared: the default comes back
  t.PlayByPlayText(1, 3) = "a very long phrase that will not fit in thirty";
  SavePlayByPlayText();
  Reset();
  LoadPlayByPlayText();
  EXPECT_EQ(t.PlayByPlayText(1, 1).str(), "flattened by");
  EXPECT_EQ(t.PlayByPlayText(1, 2).str(), "tackled by");
  EXPECT_EQ(t.PlayByPlayText(1, 3).str(), "a very long phrase that will n");
  EXPECT_TRUE(TakeFileProblems().empty());
}

TEST_F(PhraseFileTest, ADamagedFileIsReportedKeptAsideAndTheBuiltInPhrasesStandIn) {
  const fs::path path = ProgramFile(kPhraseFile);
  std::string withNewlines(4000 * 30, ' ');
  withNewlines.replace(0, 12, "nailed hard\n");
  const std::string damaged[] = {
      std::string(45, 'x'),         // not whole records
      std::string(4001 * 30, 'a'),  // more records than the table holds
      withNewlines,                 // a text file, not phrase records
  };
  for (const std::string& bytes : damaged) {
    Reset();
    fs::remove(fs::path(path).concat(".damaged"));
    WriteBytes(path, bytes);
    LoadPlayByPlayText();
    const auto problems = TakeFileProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("The phrase file FBpbp is damaged"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("FBpbp.damaged"), std::string::npos) << problems[0];
    const auto& t = State().tables;
    for (long g : {1L, 2L, 100L, 200L})
      for (long v : {1L, 7L, 20L}) EXPECT_EQ(t.PlayByPlayText(g, v).str(), t.PbpDescriptions[g].str());
    // Nothing on disk is lost: the file is as it was, and its copy is kept for the next save.
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(ReadBytes(fs::path(path).concat(".damaged")), bytes);
  }
}

TEST_F(PhraseFileTest, AMissingFileIsCreatedEmptyAndGivesTheDefaults) {
  LoadPlayByPlayText();
  EXPECT_TRUE(fs::exists(ProgramFile(kPhraseFile)));
  EXPECT_EQ(State().tables.PlayByPlayText(13, 20).str(), "he's gone");
  EXPECT_TRUE(TakeFileProblems().empty());
}

}  // namespace
}  // namespace zentor
