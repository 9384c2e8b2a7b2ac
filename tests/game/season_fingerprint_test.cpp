// A seeded season must replay exactly: the same draws in the same order, the same results and
// the same files byte for byte. The fingerprint below covers every file of the league folder and
// the end state of the generator; any change in behaviour, however small, changes it. When a
// deliberate change to the engine or the fixture league moves it, play the season, check the
// new results make sense and paste the new fingerprint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/record_book.h"
#include "game/autoplay.h"
#include "game/league_game.h"
#include "model/league_state.h"
#include "model/random.h"
#include "model/record_file.h"
#include "support/fixture_league.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

// FNV-1a, 64 bits: small, stable across platforms and builds.
struct Fingerprint {
  std::uint64_t value = 0xcbf29ce484222325ULL;
  void Add(const std::string& bytes) {
    for (unsigned char c : bytes) {
      value ^= c;
      value *= 0x100000001b3ULL;
    }
    // A separator, so that moving bytes from one file to the next changes the sum.
    value ^= 0xff;
    value *= 0x100000001b3ULL;
  }
};

// Every file of the folder, in name order, with its name.
std::uint64_t FolderFingerprint(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  Fingerprint f;
  for (const auto& file : files) {
    const std::string name = std::filesystem::relative(file, folder).generic_string();
    f.Add(name);
    // The preferences name the league's folder, which differs from run to run.
    const auto bytes = ReadWholeFile(file);
    std::string text(bytes.begin(), bytes.end());
    const std::string where = folder.string();
    for (auto at = text.find(where); at != std::string::npos; at = text.find(where, at))
      text.replace(at, where.size(), "<league>");
    f.Add(text);
  }
  return f.value;
}

class SeasonFingerprintTest : public fixture::LeagueFolderTest {
 protected:
  // Record-book entries carry the day they were set.
  void SetUp() override {
    LeagueFolderTest::SetUp();
    testing_today::Set(2026, 9, 13);
  }
  void TearDown() override {
    testing_today::Release();
    LeagueFolderTest::TearDown();
  }
};

TEST_F(SeasonFingerprintTest, ASeededSeasonReplaysByteForByte) {
  fixture::WriteFixtureLeague(folder_);
  testing_game::OpenFixtureLeague(folder_);
  testing_random::Seed(2024);
  AutoplayView view;
  ActivateAutoplay();
  SelectAllGames();
  RunAutoplay(view);

  const std::uint64_t files = FolderFingerprint(folder_);
  // Where the generator stands after the season: the count and order of every draw.
  const std::uint64_t draws = testing_random::DrawCount();
  const long next_draw = RandomNumber(1000000);

  EXPECT_EQ(files, 0xdb45e923c45e8d4bULL) << std::hex << "files fingerprint 0x" << files;
  EXPECT_EQ(draws, 3944526u) << "draws";
  EXPECT_EQ(next_draw, 264104) << "next draw";
}

}  // namespace
}  // namespace zentor
