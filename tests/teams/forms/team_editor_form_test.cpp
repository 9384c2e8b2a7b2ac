// The team editor driven from the team list: a new team created at an empty location and a team
// modified, both read back from the league files; the base year's range, the colour dialog,
// the pictures and the touchdown song.
#include "teams/forms/team_editor_form.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/settings_files.h"
#include "platform/screenshot.h"
#include "platform/sound.h"
#include "platform/testing_platform.h"
#include "teams/forms/team_menu.h"
#include "teams/forms/teams_ui_test.h"
#include "teams/team_editor.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;
using testing_teams::MiscOnFile;
using testing_teams::NameOnFile;
using testing_teams::PlayersOnFile;
using testing_teams::TeamOnFile;

// Creates, changes and cancels teams through the editor and compares the league files with what
// was entered. A test shows the team list, clicks a cell to choose the location and queues a
// lambda for the modal editor before clicking Create or Modify. The lambda fills in the pages and
// ends with Save or Cancel, which closes the editor and lets that click return. The results are
// then read from file, and two tests also load the team into a slot. The pictures and the song are
// written in SetUp so that they exist before the editor lists its files.
void Retype(platform::TextBox& box, const std::string& text) {
  box.SetText("");
  tp::TypeText(box, text);
}

class TeamEditorFormTest : public testing_teams::TeamsUiTest {
 protected:
  void SetUp() override {
    TeamsUiTest::SetUp();
    // Pictures of our own in the logo folder, and a song in the program folder.
    const fs::path logos = TeamLogoFolder();
    // Creates missing parent folders too, and does no harm if the folder is already there.
    fs::create_directories(logos);
    WritePicture(logos / "STAR.BMP", QColor(20, 60, 160), QColor(240, 200, 40));
    WritePicture(logos / "GRASS.JPG", QColor(40, 140, 50), QColor(250, 250, 250));
    // Four letters and no sound. That is enough, as the tests look at the file's name and at the
    // record of played sounds.
    std::ofstream(folder_ / "anthem.wav") << "RIFF";
  }
  static void WritePicture(const fs::path& path, QColor back, QColor fore) {
    QImage image(96, 96, QImage::Format_RGB32);
    image.fill(back);
    // Paints a 40 by 40 square, from 28 to 67 both ways, which leaves a border of 28 on each side
    // of the 96.
    for (int y = 28; y < 68; ++y) {
      for (int x = 28; x < 68; ++x) image.setPixelColor(x, y, fore);
    }
    // Qt picks the format from the file's extension, so the same code writes both the BMP and the
    // JPG.
    ASSERT_TRUE(image.save(QString::fromStdString(path.string())));
  }
  TEAMMENU& OpenTeamList() {
    auto& form = TheForm<TEAMMENU>();
    form.Show();
    return form;
  }
  static int Item(const platform::FileList& list, const std::string& name) {
    for (int i = 0; i < list.ListCount(); ++i) {
      if (list.List(i) == name) return i;
    }
    // ASSERT macros cannot be used in a function that returns a value, so a missing name is
    // recorded as a failure and the test goes on with item 0.
    ADD_FAILURE() << name << " not listed in " << list.Name();
    return 0;
  }
};

TEST_F(TeamEditorFormTest, CreatesANewTeamAtAnEmptyLocation) {
  auto& menu = OpenTeamList();
  tp::ClickCell(menu.TeamList(1), 5, 0);  // location 6
  tp::AnswerModal<MODIFYTEAMMENU>([&](MODIFYTEAMMENU& f) {
    EXPECT_EQ(f.Caption(), "Modify Team");
    // An empty location opens with these ready-made values, not with blank boxes.
    EXPECT_EQ(f.CITY.Text(), "Anycity");
    EXPECT_EQ(f.NICKNAME.Text(), "Team");
    EXPECT_EQ(f.ABBREVIATION.Text(), "Xx");
    EXPECT_EQ(f.YEARTEXT.Text(), "2000");
    EXPECT_EQ(f.CoachText.Text(), "");
    EXPECT_TRUE(f.Option1.Value());
    EXPECT_EQ(f.PENALTYLABEL.Caption(), "Pen:3");
    EXPECT_EQ(f.SKEDLABEL.Caption(), "Sked:5");
    EXPECT_EQ(f.FightSongLabel.Caption(), "NONE");
    // One line per stadium and an empty one.
    EXPECT_EQ(f.PARKLIST.ListCount(), State().tables.ParkCount + 1);

    Retype(f.CITY, "Northgate");
    Retype(f.NICKNAME, "Comets");
    Retype(f.ABBREVIATION, "NOR");
    Retype(f.YEARTEXT, "1987");
    tp::Click(f.Option3);
    f.PENALTYSCROLL.SetValue(5);
    EXPECT_EQ(f.PENALTYLABEL.Caption(), "Pen:5");
    f.SKEDSCROLL.SetValue(8);
    Retype(f.CoachText, "Pat Rivers");
    Retype(f.EmailText, "pat@example.org");
    // The colour is queued before the click that opens the dialog. The same 255 is looked for in
    // HomeBack once the team is saved.
    tp::AnswerColor(255);
    tp::Click(f.Command4);  // home background
    EXPECT_EQ(f.Shape2.FillColor(), 255);
    platform::Screenshot(f, "team");

    tp::ClickTab(f.SSTab1, 1);
    tp::ClickItem(f.LOGOFILE, Item(f.LOGOFILE, "STAR.BMP"));
    // Highlighting a file is enough to show its picture; Command2 then takes it for the team.
    EXPECT_FALSE(f.LOGOImage.GetPicture().Empty());
    tp::Click(f.Command2);
    tp::ClickItem(f.WavFile, Item(f.WavFile, "anthem.wav"));
    tp::Click(f.Command7);
    // The song goes by its name without the extension: anthem.wav becomes "anthem", here and in
    // the saved record.
    EXPECT_EQ(f.FightSongLabel.Caption(), "anthem");
    platform::Screenshot(f, "logo");

    tp::ClickTab(f.SSTab1, 2);
    tp::ClickItem(f.EndZoneFile(1), Item(f.EndZoneFile(1), "STAR.BMP"));
    tp::Click(f.UseEndZone(1));
    platform::Screenshot(f, "endzones");

    tp::ClickTab(f.SSTab1, 3);
    // Nothing is highlighted in the second field list yet, so its button is refused; the first one
    // is then used with a file chosen.
    tp::AnswerMessage(MsgResult::Ok, "You must highlight a field image!");
    tp::Click(f.UseField(2));
    tp::ClickItem(f.FieldFile(1), Item(f.FieldFile(1), "GRASS.JPG"));
    tp::Click(f.UseField(1));
    EXPECT_FALSE(f.FieldImage(1).GetPicture().Empty());
    platform::Screenshot(f, "fields");
    tp::Click(f.SAVECommand);
  });
  tp::Click(menu.CREATETEAM);

  EXPECT_EQ(NameOnFile(6), "Northgate");
  // The list on screen must follow the file without being opened again.
  EXPECT_EQ(menu.TeamList(1).TextMatrix(5, 0), "Northgate");
  const TeamRecord rec = TeamOnFile(6);
  EXPECT_EQ(Trim(rec.City.str()), "Northgate");
  EXPECT_EQ(Trim(rec.Nickname.str()), "Comets");
  EXPECT_EQ(Trim(rec.Abbreviation.str()), "NOR");
  EXPECT_EQ(rec.BaseYear, 1987);
  EXPECT_EQ(rec.TeamType.str(), "C");
  EXPECT_EQ(rec.PenaltyLevel, 5);
  EXPECT_EQ(rec.CollegeLevel, 8);
  EXPECT_EQ(Trim(rec.NetCoachName.str()), "Pat Rivers");
  EXPECT_EQ(Trim(rec.Email.str()), "pat@example.org");
  EXPECT_EQ(rec.ContactInitialised, 1);
  const TeamMiscRecord misc = MiscOnFile(6);
  // The test did not touch HomeFore or RoadBack, so these are the colours a new team starts with.
  // Just HomeBack was picked.
  EXPECT_EQ(misc.HomeFore, 0);
  EXPECT_EQ(misc.HomeBack, 255);
  EXPECT_EQ(misc.RoadBack, 16777215);
  EXPECT_EQ(Trim(misc.LogoFile.str()), "STAR.BMP");
  EXPECT_EQ(Trim(misc.EndZoneImages[1].str()), "STAR.BMP");
  EXPECT_EQ(Trim(misc.FieldImages[1].str()), "GRASS.JPG");
  EXPECT_EQ(Trim(misc.FightSong.str()), "anthem");
  EXPECT_TRUE(PlayersOnFile(6).empty());

  // Loaded again, the team is what the editor made.
  auto& s = State();
  // LoadTeam reads the team chosen by these two values, so they are set before the call.
  s.sel.TeamSlot = 1;
  s.sel.TeamNumber = 6;
  LoadTeam();
  EXPECT_EQ(Trim(s.slots.TeamRec[1].City.str()), "Northgate");
  EXPECT_EQ(s.slots.TeamMiscRec[1].HomeBack, 255);
  EXPECT_EQ(Trim(s.slots.TeamRec[1].Email.str()), "pat@example.org");
  EXPECT_EQ(s.slots.RosterSize[1], 0);
}

TEST_F(TeamEditorFormTest, ModifiesATeamAndItsPlayersYear) {
  auto& menu = OpenTeamList();
  tp::ClickCell(menu.TeamList(1), 1, 0);  // Lakeview, location 2
  const std::string before = NameOnFile(2);
  // Makes sure the click landed on the intended team before anything is changed.
  ASSERT_EQ(before, "Lakeview");
  tp::AnswerModal<MODIFYTEAMMENU>([&](MODIFYTEAMMENU& f) {
    EXPECT_EQ(f.CITY.Text(), "Lakeview");
    EXPECT_EQ(f.NICKNAME.Text(), "Herons");
    EXPECT_EQ(f.ABBREVIATION.Text(), "LAK");
    // Years outside 1919..2030 are refused and the editor stays open.
    for (const char* year : {"1918", "2031", "19x9"}) {
      // 1918 and 2031 are one year beyond either end, and 19x9 is not a number; all three get the
      // same message.
      Retype(f.YEARTEXT, year);
      tp::AnswerMessage(MsgResult::Ok, kBaseYearMessage);
      tp::Click(f.SAVECommand);
      EXPECT_TRUE(f.Visible()) << year;
    }
    Retype(f.YEARTEXT, "2006");
    Retype(f.NICKNAME, "Storm");
    Retype(f.CITY, "");
    // Yes carries the new base year over to the players' statistics, which the loop at the end
    // checks.
    tp::AnswerMessage(MsgResult::Yes, "Change all players also?");
    tp::Click(f.SAVECommand);
  });
  tp::Click(menu.MODIFYTEAM);

  // An empty city names the team "Noname" in the list.
  EXPECT_EQ(NameOnFile(2), "Noname");
  const TeamRecord rec = TeamOnFile(2);
  EXPECT_EQ(Trim(rec.Nickname.str()), "Storm");
  EXPECT_EQ(rec.BaseYear, 2006);
  auto& s = State();
  s.sel.TeamSlot = 2;
  s.sel.TeamNumber = 2;
  LoadTeam();
  for (long p = 1; p <= s.slots.RosterSize[2]; ++p) {
    // StatsYear does not hold the full year: 2006 is stored as 156, which is 1850 less.
    EXPECT_EQ(s.slots.PlayerStats(p, 2, 1).StatsYear, 156) << p;
  }
}

TEST_F(TeamEditorFormTest, CancelLeavesTheFilesAsTheyWere) {
  auto& menu = OpenTeamList();
  tp::ClickCell(menu.TeamList(2), 0, 0);  // Stonebridge, location 17
  // Copied before the editor opens, so the comparison below is with the file as it was.
  const TeamRecord before = TeamOnFile(17);
  tp::AnswerModal<MODIFYTEAMMENU>([&](MODIFYTEAMMENU& f) {
    Retype(f.CITY, "Elsewhere");
    Retype(f.YEARTEXT, "1950");
    // Command1 closes the editor without saving, even though two boxes have been changed.
    tp::Click(f.Command1);
  });
  tp::Click(menu.MODIFYTEAM);
  EXPECT_EQ(NameOnFile(17), "Stonebridge");
  EXPECT_EQ(Trim(TeamOnFile(17).City.str()), Trim(before.City.str()));
  EXPECT_EQ(TeamOnFile(17).BaseYear, before.BaseYear);
}

TEST_F(TeamEditorFormTest, PlaysTheSongsAndRefusesAPictureNotHighlighted) {
  auto& menu = OpenTeamList();
  tp::ClickCell(menu.TeamList(1), 0, 0);
  // The record of played sounds is shared, so it is emptied first; the count of 2 below must come
  // from this test alone.
  platform::ClearPlayedSounds();
  tp::AnswerModal<MODIFYTEAMMENU>([&](MODIFYTEAMMENU& f) {
    tp::ClickTab(f.SSTab1, 1);
    tp::AnswerMessage(MsgResult::Ok, "You must highlight an image!");
    tp::Click(f.Command2);
    // The double click plays the file straight from the list. Command7 then makes it the team's
    // song, and clicking the label plays it a second time.
    tp::DoubleClickItem(f.WavFile, Item(f.WavFile, "anthem.wav"));
    tp::Click(f.Command7);
    tp::Click(f.FightSongLabel);
    tp::Click(f.Command1);
  });
  tp::Click(menu.MODIFYTEAM);
  ASSERT_EQ(platform::PlayedSounds().size(), 2u);
  EXPECT_EQ(platform::PlayedSounds()[0].filename(), "anthem.wav");
  // The label shows just "anthem", so the full path here proves that the folder and extension were
  // added back.
  EXPECT_EQ(platform::PlayedSounds()[1], folder_ / "anthem.wav");
}

}  // namespace
}  // namespace zentor
