// The box score of a played game as the team reports screen shows it, from the game's box file.
#include "reports/team_box_view.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "reports/team_report.h"
#include "reports/team_report_season.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

std::string RightTrimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Writes a box file of `length`-character records 1..last_record: the box text from record
// `box_at`, the play log from `log_at`, blanks elsewhere.
void WriteBoxFile(long game, std::size_t length, long box_at, const std::vector<std::string>& box,
                  long log_at, const std::vector<std::string>& log, long last_record) {
  std::vector<std::string> records(static_cast<std::size_t>(last_record + 1), std::string(length, ' '));
  for (std::size_t i = 0; i < box.size(); ++i) records[box_at + i] = PadRight(box[i], length);
  for (std::size_t i = 0; i < log.size(); ++i) records[log_at + i] = PadRight(log[i], length);
  std::ofstream out(LeagueFile(GameBoxFile(game)), std::ios::binary);
  for (long r = 1; r <= last_record; ++r) out << records[static_cast<std::size_t>(r)];
}

std::vector<std::string> Numbered(std::string_view stem, long count) {
  std::vector<std::string> lines;
  for (long i = 1; i <= count; ++i) lines.push_back(std::string(stem) + " " + std::to_string(i));
  return lines;
}

class TeamBoxViewTest : public fixture::LeagueFolderTest {};

TEST_F(TeamBoxViewTest, TheBoxTextRunsOnIntoThePlayLogPastTheEndMarks) {
  auto box = Numbered("box line", 40);
  box.emplace_back(kBoxTextEndMark);
  auto log = Numbered("play", 30);
  log.emplace_back(kPlayLogEndMark);
  // The team records follow the play log in the file; they are not text.
  WriteBoxFile(7, 100, 35, box, 161, log, 440);
  std::vector<std::string> lines;
  ASSERT_TRUE(BoxScoreViewLines(7, 3, lines));
  ASSERT_GE(lines.size(), 72u);
  for (long i = 0; i < 40; ++i) EXPECT_EQ(RightTrimmed(lines[i]), box[i]) << i;
  EXPECT_EQ(RightTrimmed(lines[40]), "");  // the last line of the box-text block
  for (long i = 0; i < 30; ++i) EXPECT_EQ(RightTrimmed(lines[41 + i]), log[i]) << i;
  // After the log only its blank rest up to record 420.
  EXPECT_EQ(lines.size(), 41u + 30u + 41u);
  for (std::size_t i = 71; i < lines.size(); ++i) EXPECT_EQ(RightTrimmed(lines[i]), "") << i;
}

TEST_F(TeamBoxViewTest, TheOlderLayoutEndsAtItsPlayLogMark) {
  auto box = Numbered("old box", 10);
  box.emplace_back(kBoxTextEndMark);
  auto log = Numbered("old play", 5);
  log.emplace_back(kPlayLogEndMark);
  WriteBoxFile(3, 80, 36, box, 161, log, 750);
  std::vector<std::string> lines;
  ASSERT_TRUE(BoxScoreViewLines(3, 2, lines));
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(RightTrimmed(lines[9]), "old box 10");
  EXPECT_EQ(RightTrimmed(lines[10]), "old play 1");
  EXPECT_EQ(lines[0].size(), 80u);
}

TEST_F(TeamBoxViewTest, TheEndTextCutsTheBoxScoreAndAMissingFileShowsOneBlankLine) {
  auto box = Numbered("line", 12);
  box[4] = "    END OF the box score";
  WriteBoxFile(9, 100, 35, box, 161, {}, 420);
  std::vector<std::string> lines;
  ASSERT_TRUE(BoxScoreViewLines(9, 3, lines));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(RightTrimmed(lines[4]), "    END OF the box score");

  ASSERT_TRUE(BoxScoreViewLines(99, 3, lines));
  EXPECT_EQ(lines, std::vector<std::string>{" "});
}

TEST_F(TeamBoxViewTest, APlainTextBoxFileNeedsFiveHundredBytes) {
  for (std::size_t size : {499u, 500u}) {
    std::string text = "Plain box score\n";
    text += std::string(size - text.size(), 'x');
    std::ofstream(LeagueFile(std::string(kPlainBoxFilePrefix) + "12"), std::ios::binary) << text;
    std::vector<std::string> lines;
    EXPECT_EQ(BoxScoreViewLines(12, 0, lines), size >= 500) << size;
    if (size >= 500) {
      EXPECT_EQ(lines.front(), "Plain box score");
    }
  }
}

TEST_F(TeamBoxViewTest, ALongBoxScoreStopsBeforeItsClosingGameLine) {
  std::vector<std::string> text = Numbered("row", 230);
  text[100] = "Game time";  // before line 200: kept
  text[210] = "GAME";
  std::string joined;
  for (const auto& l : text) joined += l + "\n";
  std::ofstream(LeagueFile(std::string(kPlainBoxFilePrefix) + "5"), std::ios::binary) << joined;
  std::vector<std::string> lines;
  ASSERT_TRUE(BoxScoreViewLines(5, 1, lines));
  EXPECT_EQ(lines.size(), 210u);
  EXPECT_EQ(lines[100], "Game time");
}

// A game of the played season: the view holds the box file's text as the game stored it.
TEST(TeamBoxViewSeason, APlayedGameShowsItsStoredBoxScore) {
  testing_team_report::OpenPlayedSeason();
  State().sel.TeamNumber = 1;
  const auto games = LoadGameScores();
  ASSERT_FALSE(games.empty());
  const TeamGame& game = games.front();
  EXPECT_EQ(game.score.BoxLayout, 3);
  std::vector<std::string> lines;
  ASSERT_TRUE(BoxScoreViewLines(game.game_number, game.score.BoxLayout, lines));

  // The stored file, read as 100-character lines.
  std::ifstream in(LeagueFile(GameBoxFile(game.game_number)), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), kSavedGameLayoutLength);
  const auto record = [&](long r) {
    return RightTrimmed(bytes.substr(static_cast<std::size_t>(r - 1) * 100, 100));
  };
  std::vector<std::string> stored;
  for (long r = 35; r <= 160 && record(r) != kBoxTextEndMark; ++r) stored.push_back(record(r));
  stored.push_back(record(160));
  for (long r = 161; r <= 420 && record(r) != kPlayLogEndMark; ++r) stored.push_back(record(r));
  ASSERT_GT(stored.size(), 20u);
  ASSERT_GE(lines.size(), std::min<std::size_t>(stored.size(), 200));
  for (std::size_t i = 0; i < stored.size() && i < lines.size(); ++i) {
    // A long box score stops before the log's closing lines once past line 200.
    if (i >= 200 && ToUpper(stored[i].substr(0, 4)) == "GAME") break;
    EXPECT_EQ(RightTrimmed(lines[i]), stored[i]) << "line " << i + 1;
  }
  EXPECT_NE(RightTrimmed(lines[0]), "");
}

}  // namespace
}  // namespace zentor
