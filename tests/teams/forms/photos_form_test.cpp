// The photo screen on a fixture team: players listed by name, a photo assigned from the photo
// folder, the default names, and deleting one assignment or all of them.
#include "teams/forms/photos_form.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "model/league_paths.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "teams/forms/teams_ui_test.h"
#include "teams/player_lists.h"
#include "teams/player_photos.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

// Drives the photo screen through its lists and buttons and checks what ends up in the photo
// records of slot 1. The fixture puts a picture into the league's photo folder and selects team 1,
// both before the form is shown. The tests then read the stored file names back and compare them
// with the labels and images on the screen.
class PhotosFormTest : public testing_teams::TeamsUiTest {
 protected:
  void SetUp() override {
    TeamsUiTest::SetUp();
    const fs::path photos = folder_ / std::string(kPhotoFolderName);
    fs::create_directories(photos);
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(QColor(90, 120, 170));
    for (int y = 10; y < 40; ++y) {
      for (int x = 15; x < 45; ++x) image.setPixelColor(x, y, QColor(230, 190, 160));
    }
    // The first test clicks file 0 and expects this name, so another picture that sorts before it
    // would break that test.
    ASSERT_TRUE(image.save(QString::fromStdString((photos / "PORTRAIT.JPG").string())));
    auto& s = State();
    s.sel.PhotoFolder = photos.string();
    s.sel.TeamSlot = 1;
    s.sel.TeamNumber = 1;
  }
  FBPHOTOS& Open() {
    auto& form = TheForm<FBPHOTOS>();
    form.Show();
    return form;
  }
  // The file name sits in a fixed-width field, so it is trimmed; a player without a photo gives an
  // empty string.
  static std::string Photo(long p) { return Trim(State().slots.PlayerPhotoRec(p, 1).PhotoFile.str()); }
};

TEST_F(PhotosFormTest, ListsThePlayersByNameAndAssignsAPhoto) {
  auto& f = Open();
  EXPECT_EQ(f.Caption(), "Zentor Player Photos");
  EXPECT_EQ(f.TEAMLABEL.Caption(), "Harbor City");
  EXPECT_FALSE(f.USECommand.Visible());
  const auto players = TeamPlayersByName(1, 1);
  ASSERT_EQ(f.PLAYERlist.ListCount(), static_cast<int>(players.size()));
  for (int i = 1; i < f.PLAYERlist.ListCount(); ++i)
    EXPECT_LE(f.PLAYERlist.List(i - 1), f.PLAYERlist.List(i));

  tp::ClickItem(f.PLAYERlist, 2);
  const long p = f.ChosenPlayer();
  // List places count from 0, so clicking item 2 must choose the third player by name.
  EXPECT_EQ(p, players[2]);
  EXPECT_TRUE(f.USECommand.Visible());
  EXPECT_EQ(f.PLAYERlabel.Caption(), Trim(State().slots.PlayerBio(p, 1).ShortName.str()));
  const std::string before = Photo(p);
  // Use Photo before any file is clicked changes nothing.
  tp::Click(f.USECommand);
  EXPECT_EQ(Photo(p), before);

  tp::ClickItem(f.PIXFile, 0);
  EXPECT_FALSE(f.AVAILImage.GetPicture().Empty());
  tp::Click(f.USECommand);
  EXPECT_EQ(Photo(p), "PORTRAIT.JPG");
  EXPECT_EQ(f.FileNameLabel.Caption(), "PORTRAIT.JPG");
  EXPECT_TRUE(f.LOGOImage.Visible());
  EXPECT_FALSE(f.Label1.Visible());
  platform::Screenshot(f);
}

TEST_F(PhotosFormTest, DefaultNamesAndDeletingFollowTheListedPlayer) {
  auto& f = Open();
  tp::Click(f.Command2);
  auto& s = State().slots;
  const std::string full = Trim(s.PlayerBio(1, 1).FullName.str());
  const auto comma = full.find(", ");
  ASSERT_NE(comma, std::string::npos);
  // The comma becomes an underscore and the blank after it stays: "Smith, John" gives "Smith_
  // John.JPG".
  EXPECT_EQ(Photo(1), full.substr(0, comma) + "_ " + full.substr(comma + 2) + ".JPG");

  // The third listed player loses his photo, not place 3.
  tp::ClickItem(f.PLAYERlist, 2);
  const long p = f.ChosenPlayer();
  // If the third name were also the player in place 3, the test could not tell a list place from a
  // player number.
  ASSERT_NE(p, 3);
  tp::Click(f.DELETECOMMAND);
  EXPECT_EQ(Photo(p), "");
  EXPECT_NE(Photo(3), "");
  EXPECT_TRUE(f.Label1.Visible());

  // The answer is queued before the click that raises the question. No must leave the photos
  // alone, Yes must clear them.
  tp::AnswerMessage(MsgResult::No);
  tp::Click(f.DELETEALLCommand);
  EXPECT_NE(Photo(3), "");
  tp::AnswerMessage(MsgResult::Yes);
  tp::Click(f.DELETEALLCommand);
  // The check runs over places 1 to 75, not just the listed players.
  for (long q = 1; q <= 75; ++q) EXPECT_EQ(Photo(q), "") << q;
  tp::Click(f.Command1);
  EXPECT_FALSE(f.Visible());
}

}  // namespace
}  // namespace zentor
