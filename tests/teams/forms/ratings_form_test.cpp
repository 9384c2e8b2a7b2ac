// The default-ratings screen on a fixture team: the league averages it shows and keeps, a
// refused figure that changes nothing, and ratings worked out for the chosen groups.
#include "teams/forms/ratings_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league_paths.h"
#include "model/record_file.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "teams/default_ratings.h"
#include "teams/forms/teams_ui_test.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

// Follows figures typed into the ratings screen through to the player records in slot 1 and the
// league's ratings file. A test opens the form, fills the boxes, copies the present ratings and
// then clicks Execute with its replies already queued. Comparing that copy and the file's text
// with their state afterwards shows whether the figures were used or refused. The copy has to be
// taken before the click, because the form changes the records in place.
class RatingsFormTest : public testing_teams::TeamsUiTest {
 protected:
  FBRATINGSFORM& Open() {
    auto& form = TheForm<FBRATINGSFORM>();
    form.Show();
    return form;
  }
  static void Retype(platform::TextBox& box, const std::string& text) {
    // Emptied first so that the new text stands alone; typing 4.1 into a box that shows 4 would
    // mix the two.
    box.SetText("");
    tp::TypeText(box, text);
  }
  static void FillTeamData(FBRATINGSFORM& f) {
    // All six figures are acceptable, so a test can spoil one box and know which figure caused the
    // refusal.
    Retype(f.TEAMRUSHINGText, "4.5");
    Retype(f.TEAMSACKText, "6");
    Retype(f.OPPRUSHTEXT, "3.9");
    Retype(f.OPPCOMPTEXT, "55");
    Retype(f.OPPPASSYDSTEXT, "11");
    Retype(f.OPPSACKTEXT, "7");
  }
  static std::string RatingsFileText() {
    // Compared byte for byte, so the closing \r\n is part of what the tests expect.
    const auto bytes = ReadWholeFile(LeagueFile(kRatingsFile));
    return std::string(bytes.begin(), bytes.end());
  }
  // The ratings of every player of slot 1.
  static std::vector<std::vector<int>> Ratings() {
    std::vector<std::vector<int>> all;
    auto& s = State().slots;
    for (long p = 1; p <= s.RosterSize[1]; ++p) {
      const auto& b = s.PlayerBio(p, 1);
      // One row of seven ratings per player; comparing two such lists finds a change in any one of
      // them.
      all.push_back(
          {b.RunBlock, b.PassBlock, b.RunDefense, b.PassDefense, b.PassRush, b.QbAudible, b.Durability});
    }
    return all;
  }
};

TEST_F(RatingsFormTest, ShowsTheLeagueAveragesAndWorksOutTheChosenRatings) {
  auto& f = Open();
  EXPECT_EQ(f.Caption(), "Calculate Default Ratings");
  EXPECT_EQ(f.LEAGUERUSHText.Text(), "4");
  EXPECT_EQ(f.LEAGUECOMPText.Text(), "56.9");
  EXPECT_EQ(f.LEAGUEPASSYDSText.Text(), "12");
  EXPECT_EQ(f.LEAGUESACKText.Text(), "7.5");
  // The averages are on file before Execute, in the order of the four boxes checked above.
  EXPECT_EQ(RatingsFileText(), "4,56.9,12,7.5\r\n");

  tp::Click(f.LINEMENCheck);
  tp::Click(f.DEFENSECheck);
  tp::Click(f.AUDIBLECheck);
  tp::Click(f.DURABILITYCheck);
  FillTeamData(f);
  // One league average moves from 4 to 4.1, so just the first figure in the file may differ after
  // Execute.
  Retype(f.LEAGUERUSHText, "4.1");
  platform::Screenshot(f);

  // No at the question changes nothing.
  const auto before = Ratings();
  tp::AnswerMessage(MsgResult::No, "Calculate");
  tp::Click(f.EXECUTECommand);
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(Ratings(), before);

  tp::AnswerMessage(MsgResult::Yes, "Calculate");
  tp::Click(f.EXECUTECommand);
  EXPECT_FALSE(f.Visible());
  // This asks for at least one changed rating, not for a change in every player.
  EXPECT_NE(Ratings(), before);
  EXPECT_EQ(RatingsFileText(), "4.1,56.9,12,7.5\r\n");
  // Every rating is one the engine can use.
  auto& s = State().slots;
  for (long p = 1; p <= s.RosterSize[1]; ++p) {
    const auto& b = s.PlayerBio(p, 1);
    EXPECT_LE(b.RunBlock, 10);
    // The three share one limit: 4, 3 and 3 pass, 5, 3 and 3 do not.
    EXPECT_LE(b.RunDefense + b.PassDefense + b.PassRush, 10) << p;
    EXPECT_GE(b.Durability, 2);
  }
}

TEST_F(RatingsFormTest, AFigureThatIsNoNumberOrOutOfRangeIsRefusedAndChangesNothing) {
  auto& f = Open();
  tp::Click(f.LINEMENCheck);
  FillTeamData(f);
  const auto before = Ratings();
  const struct {
    platform::TextBox* box;
    const char* text;
    const char* message;
  } cases[] = {
      {&f.TEAMRUSHINGText, "4,5", "is not a number"},
      {&f.TEAMRUSHINGText, "12", "team rushing average must lie between 1 and 9"},
      {&f.TEAMSACKText, "25", "sacked per 100 attempts must lie between 0 and 20"},
  };
  for (const auto& c : cases) {
    // Each pass starts from good figures again. Otherwise the 12 left in the rushing box by the
    // second case would stop the third one with the wrong message.
    FillTeamData(f);
    Retype(*c.box, c.text);
    // The figures are checked after the question, so even a bad one needs a Yes before its refusal
    // appears.
    tp::AnswerMessage(MsgResult::Yes, "Calculate");
    tp::AnswerMessage(MsgResult::Ok, c.message);
    tp::Click(f.EXECUTECommand);
    EXPECT_TRUE(f.Visible()) << c.text;
  }
  EXPECT_EQ(Ratings(), before);
  EXPECT_EQ(RatingsFileText(), "4,56.9,12,7.5\r\n");
  tp::Click(f.CANCELCommand);
  EXPECT_FALSE(f.Visible());
}

}  // namespace
}  // namespace zentor
