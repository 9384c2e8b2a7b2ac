// Printed cards: where each card goes on the sheet, which photos print, the stored size and
// the blocks a card carries.
#include "teams/printed_cards.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/league_state.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

TEST(PrintedCardsTest, SmallCardsFillFiveColumnsInTwoRowsPerPage) {
  // Card n -> column, row.
  const long expected[][3] = {{1, 1, 1},  {5, 5, 1},  {6, 1, 2},  {10, 5, 2}, {11, 1, 1},
                              {12, 2, 1}, {16, 1, 2}, {20, 5, 2}, {96, 1, 2}, {100, 5, 2}};
  // Ten cards fill a page, so card 11 is back at column 1, row 1. Card 96 is the sixth on its page
  // and so opens row 2.
  for (const auto& e : expected) {
    EXPECT_EQ(SmallCardColumn(e[0]), e[1]) << e[0];
    EXPECT_EQ(SmallCardRow(e[0]), e[2]) << e[0];
  }
  // Large cards: odd on the left, two rows of a page.
  EXPECT_EQ(LargeCardColumn(1), 1);
  // Four large cards fill a page: card 4 is at the lower right, and card 5 starts again in row 1.
  EXPECT_EQ(LargeCardColumn(4), 2);
  EXPECT_EQ(LargeCardRow(2), 1);
  EXPECT_EQ(LargeCardRow(3), 2);
  EXPECT_EQ(LargeCardRow(5), 1);
}

TEST(PrintedCardsTest, AStoredSizeOutsideTheTwoChoicesMeansLargeCards) {
  EXPECT_EQ(CardSizeChoiceOf(0), kSmallCards);
  EXPECT_EQ(CardSizeChoiceOf(1), kLargeCards);
  EXPECT_EQ(CardSizeChoiceOf(2), kLargeCards);
  EXPECT_EQ(CardSizeChoiceOf(255), kLargeCards);
}

TEST(PrintedCardsTest, OnlyPictureFilesOfMoreThanFiftyBytesInThePhotoFolderPrint) {
  const fs::path folder = fixture::TempFolder("PrintedCardPhotos");
  const auto write = [&](const std::string& name, std::size_t bytes) {
    std::ofstream(folder / name, std::ios::binary) << std::string(bytes, 'x');
  };
  write("small.jpg", 40);
  write("big.jpg", 60);
  write("big.txt", 60);
  // Exactly 50 bytes is the boundary case: the file must be larger than that to print.
  write("exact.bmp", 50);
  EXPECT_TRUE(CardPhotoFile(folder, "small.jpg").empty());
  // Blanks around the stored name are dropped before it is joined to the folder.
  EXPECT_EQ(CardPhotoFile(folder, " big.jpg  "), folder / "big.jpg");
  EXPECT_FALSE(CardPhotoFile(folder, "BIG.JPG").empty());
  EXPECT_TRUE(CardPhotoFile(folder, "big.txt").empty());
  EXPECT_TRUE(CardPhotoFile(folder, "exact.bmp").empty());
  EXPECT_TRUE(CardPhotoFile(folder, "missing.jpg").empty());
  EXPECT_TRUE(CardPhotoFile(folder, "").empty());
  // A name that reaches out of the photo folder is not followed.
  fs::create_directories(folder / "sub");
  write("sub/inner.jpg", 60);
  // The target exists and is big enough at 60 bytes, so only the folder rule can turn this name
  // down.
  EXPECT_TRUE(CardPhotoFile(folder / "sub", "../big.jpg").empty());
  fs::remove_all(folder);
}

TEST(PrintedCardsTest, ACardCarriesOnlyTheBlocksWithFigures) {
  ResetLeagueState();
  auto& st = State().slots;
  st.PlayerFirstNames(3, 1) = "Joe";
  st.PlayerShortNames(3, 1) = "Runner";
  st.TeamRec[1].City = "Harbor City";
  st.TeamRec[1].Nickname = "Hawks";
  st.TeamRec[1].BaseYear = 1985;
  PlayerBioRecord& bio = st.PlayerBio(3, 1);
  bio.UniformNumber = 32;
  bio.OffPositionCode = "RB";
  bio.SpecPositionCode = "KR";
  bio.Age = 26;
  // The last index picks the season: 1 is the real one, 2 the computer one. Rushing and kick
  // returns go into season 1 and receptions into season 2, so a card that mixed the seasons would
  // show an extra block.
  PlayerStatsRecord& real = st.PlayerStats(3, 1, 1);
  real.RushAttempts = 200;
  real.RushYards = 900;
  real.KickReturns = 10;
  st.PlayerStats(3, 1, 2).Receptions = 4;

  PlayerCardText card = CardTextOf(3, 1, 1, false);
  EXPECT_EQ(card.name, "Joe Runner");
  EXPECT_EQ(card.positions, "RB KR");
  EXPECT_EQ(card.team, "1985 Harbor City Hawks");
  ASSERT_EQ(card.blocks.size(), 2u);
  EXPECT_EQ(card.blocks[0].heading.substr(0, 4), "Rush");
  // The average is worked out for the card: 900 yards over 200 attempts is 4.5.
  EXPECT_EQ(card.blocks[0].figures, "     200  900  4.5  0");
  EXPECT_FALSE(card.blocks[0].optional);
  EXPECT_EQ(card.blocks[1].heading.substr(0, 2), "KR");
  // Kick returns are marked optional while rushing is not, so the flag belongs to the kind of
  // block.
  EXPECT_TRUE(card.blocks[1].optional);
  EXPECT_EQ(card.ratings.front(), "Age 26");

  // The computer season: only receiving; large cards put the number first and add blocking.
  card = CardTextOf(3, 1, 2, true);
  EXPECT_EQ(card.name, "32 Joe Runner");
  // The four receptions are the only figures in season 2, so the rushing and return blocks must be
  // gone.
  ASSERT_EQ(card.blocks.size(), 1u);
  EXPECT_EQ(card.blocks[0].heading.substr(0, 3), "Rec");
  EXPECT_EQ(card.ratings.back(), "Pass Blk 0");
  ResetLeagueState();
}

}  // namespace
}  // namespace zentor
