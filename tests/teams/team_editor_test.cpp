/*
 * Tests the rules behind the team editor without a screen or a league folder: which typed years
 * and file names are accepted, how names are shown and how a park is found in its list. Most cases
 * are plain calls on text. The tests that fill the shared league state reset it before and after,
 * so that nothing carries over to another test.
 */
#include "teams/team_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "model/league_state.h"

namespace zentor {
namespace {

TEST(TeamEditorTest, TheBaseYearMustBeAYearFrom1919To2030) {
  const struct {
    const char* typed;
    bool valid;
  } cases[] = {{"1918", false}, {"1919", true},  {"2030", true},   {"2031", false},  {" 2006 ", true},
               {"", false},     {"20x6", false}, {"-1999", false}, {"1999.5", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(BaseYearProblem(c.typed).empty(), c.valid) << c.typed;
    if (!c.valid) {
      EXPECT_EQ(BaseYearProblem(c.typed), kBaseYearMessage);
    }
  }
}

TEST(TeamEditorTest, ChangingThePlayersYearStoresItsOffsetInEveryRealLifeLine) {
  ResetLeagueState();
  SetRealLifeSeasonYear(1, 2006);
  // The year is stored as an offset: 2006 - 1850 = 156. Places 1, 40 and 75 stand for the whole
  // roster, while the line at last index 2 must stay 0.
  for (long p : {1L, 40L, 75L}) EXPECT_EQ(State().slots.PlayerStats(p, 1, 1).StatsYear, 156);
  EXPECT_EQ(State().slots.PlayerStats(1, 1, 2).StatsYear, 0);
  ResetLeagueState();
}

TEST(TeamEditorTest, SongNamesDropTheirExtensionAndShortOnesShowAsNone) {
  EXPECT_EQ(SongNameOfFile("fight.wav"), "fight");
  // Cutting off four characters without looking for an extension would leave nothing of "abcd".
  EXPECT_EQ(SongNameOfFile("abcd"), "abcd");
  EXPECT_EQ(SongNameOfFile("abc"), "abc");
  EXPECT_EQ(SongNameOfFile("Touchdown.WAV"), "Touchdown");
  EXPECT_EQ(FightSongCaption("abcdef"), "NONE");
  EXPECT_EQ(FightSongCaption(""), "NONE");
  EXPECT_EQ(FightSongCaption("abcdefg  "), "abcdefg");
}

TEST(TeamEditorTest, OnlyPlainNamesThatFitTheirFieldAreStored) {
  EXPECT_EQ(StoredNameProblem("Logo.jpg", 50), "");
  EXPECT_EQ(StoredNameProblem(std::string(30, 'a'), 30), "");
  // The length limit is inclusive: 30 characters fit a field of 30, 31 do not.
  EXPECT_NE(StoredNameProblem(std::string(31, 'a'), 30), "");
  for (const char* name : {"../Logo.jpg", "sub/Logo.jpg", "sub\\Logo.jpg", "..", ""}) {
    EXPECT_NE(StoredNameProblem(name, 50), "") << name;
  }
}

TEST(TeamEditorTest, FieldPicturesNeedAPictureNameOfSixCharacters) {
  EXPECT_TRUE(IsFieldPictureName("a1.JPG"));
  EXPECT_TRUE(IsFieldPictureName("dry.jpeg"));
  EXPECT_TRUE(IsFieldPictureName("Rain.gif"));
  EXPECT_FALSE(IsFieldPictureName("a.bmp"));
  // Nine characters are long enough, so this name is not refused for its length as "a.bmp" is with
  // five.
  EXPECT_FALSE(IsFieldPictureName("field.png"));
}

TEST(TeamEditorTest, TheParkListEndsWithAnEmptyLineAndAnUnknownParkChoosesTheFirst) {
  ResetLeagueState();
  auto& t = State().tables;
  t.ParkCount = 10;
  for (long n = 1; n <= 10; ++n) {
    t.Parks[n].ParkName = n == 4 ? "" : "Park " + std::to_string(n);
    t.Parks[n].ParkCity = "City";
  }
  const auto items = ParkListItems();
  ASSERT_EQ(items.size(), 11u);
  EXPECT_EQ(items[0], "Park 1, City");
  EXPECT_EQ(items[3], "Noname, City");
  EXPECT_EQ(items[10], "");
  EXPECT_EQ(ParkListChoice(3, 11), 2);
  EXPECT_EQ(ParkListChoice(10, 11), 9);
  EXPECT_EQ(ParkListChoice(11, 11), 0);
  EXPECT_EQ(ParkListChoice(0, 11), 0);
  ResetLeagueState();
}

}  // namespace
}  // namespace zentor
