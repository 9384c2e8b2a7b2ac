// The player editor on a fixture team, prepared as the roster screen prepares it: a player
// modified, a player created with each range error tried once, Cancel, the statistics sets and
// the projection tools; what is saved is read back from the team's player file.
#include "teams/forms/player_editor_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league_paths.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/team_files.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "teams/forms/roster_links.h"
#include "teams/forms/teams_ui_test.h"
#include "teams/forms/verify_team_data_form.h"
#include "teams/roster_codes.h"

namespace zentor {
namespace {

namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

// Fills in the player editor as a user would and checks what reaches the player records in memory
// and in the team's player file. Each test chooses the form's mode, the player and the statistics
// set in the shared state before the form is shown, because the form loads its boxes from them. OK
// either refuses with a message and stays open or stores and closes. The editor itself changes
// only memory; the file follows when the team is saved, which the tests do themselves before
// reading it.
class PlayerEditorFormTest : public testing_teams::TeamsUiTest {
 protected:
  void SetUp() override {
    TeamsUiTest::SetUp();
    auto& s = State();
    s.sel.TeamSlot = 1;
    s.sel.TeamNumber = 1;
    // With "N" the form loads its boxes from the stored player when it is next shown. Setting it
    // here keeps a value left by an earlier test from leaving old text in the boxes.
    PlayerEditorShared().PlayerFieldsLoaded = "N";
    // Finds the first quarterback of team 1 in slot 1; 0 means none was found, and the assertion
    // below then ends the test before its body runs.
    for (long p = 1; p <= s.slots.RosterSize[1] && quarterback_ == 0; ++p) {
      const auto& bio = s.slots.PlayerBio(p, 1);
      if (bio.TeamByte == 1 && bio.OffPositionCode == "QB") quarterback_ = p;
    }
    ASSERT_NE(quarterback_, 0);
    InstallTeamWindows();
  }

  // As the roster screen's Modify Player does.
  MODIFYPLAYER& Modify(long player, long set = 1) {
    // The state is set before Show because the form reads it while opening. LoopIndex is the
    // player's place in slot 1, and StatSet is 1 for real life or 2 for the computer season.
    auto& s = State();
    s.play.FormMode = kModifyPlayerMode;
    s.sel.LoopIndex = player;
    s.sel.StatSet = set;
    auto& f = TheForm<MODIFYPLAYER>();
    f.Show();
    return f;
  }
  static void Retype(MODIFYPLAYER& f, const std::string& box, const std::string& text) {
    // Emptying the box first leaves only the new text in it. An empty text therefore leaves the
    // box blank, which the short name case relies on.
    f.Box(box).SetText("");
    tp::TypeText(f.Box(box), text);
  }
  // The player's record as the team's player file holds it, once the roster screen saved.
  static PlayerBioRecord BioOnFile(long player) {
    // Without this save the file would still hold the player as he was before the editor stored
    // him.
    SaveTeam();
    // Each player takes seven records in the file, and his personal record is the first of them:
    // player 1 is at record 1, player 2 at 8 and player 5 at 29.
    return RecordFile(PlayerFilePath(1), kPlayerRecordLength, false)
        .Read<PlayerBioRecord>(7 * (player - 1) + 1);
  }

  long quarterback_ = 0;
};

TEST_F(PlayerEditorFormTest, ModifiesAPlayerAndRefusesWhatItCannotStore) {
  auto& s = State();
  // A copy, not a reference, so the old values are still there to compare with after the editor
  // has stored new ones.
  const auto before = s.slots.PlayerBio(quarterback_, 1);
  auto& f = Modify(quarterback_);
  EXPECT_EQ(f.Caption(), "Modify Player");
  EXPECT_EQ(f.Box("FTEXT").Text(), Trim(before.FullName.str()));
  EXPECT_EQ(f.Box("POText").Text(), "QB");
  EXPECT_TRUE(f.Option1.Value());
  EXPECT_FALSE(f.ProjectionFrame.Visible());
  EXPECT_EQ(f.Box("PAATTEXT").Text(), std::to_string(s.slots.PlayerStats(quarterback_, 1, 1).PassAttempts));
  // Four-figure yards show whole in their narrow boxes.
  EXPECT_GE(f.Box("PAYDText").Text().size(), 4u);
  EXPECT_EQ(tp::CutCaptions(f), std::vector<std::string>{});
  platform::Screenshot(f);

  // Durability 300 would wrap to 44 in its byte: refused with a critical message.
  Retype(f, "DURABILITYTEXT", "300");
  tp::AnswerMessage(MsgResult::Ok, "Durability must be from 0 to 255");
  tp::Click(f.Command2);
  // Asking for the last message of an empty list would be undefined, so the test stops here if
  // none was shown.
  ASSERT_FALSE(tp::Shown().empty());
  EXPECT_EQ(tp::Shown().back().style, platform::kOkOnly | platform::kCritical);
  EXPECT_TRUE(f.Visible());
  // The refused value must be missing from memory as well as from the file; the file is checked
  // after a save, which would carry over anything stored by mistake.
  EXPECT_EQ(s.slots.PlayerBio(quarterback_, 1).Durability, before.Durability);
  EXPECT_EQ(BioOnFile(quarterback_).Durability, before.Durability);

  Retype(f, "DURABILITYTEXT", "5");
  Retype(f, "STEXT", "Changed");
  Retype(f, "BKRTEXT", "4");  // a quarterback's run block is 0 whatever is typed
  tp::Click(f.Command2);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(PlayerEditorShared().PlayerFieldsLoaded, "N");
  const auto on_file = BioOnFile(quarterback_);
  EXPECT_EQ(on_file.Durability, 5);
  EXPECT_EQ(on_file.ShortName.str(), "Changed");
  EXPECT_EQ(on_file.RunBlock, 0);
}

TEST_F(PlayerEditorFormTest, CreatesAPlayerAfterEachRangeErrorIsTriedOnce) {
  auto& s = State();
  s.play.FormMode = kCreatePlayerMode;
  // Maps each place in the file to a player's name. The new player is found later as the place
  // that is missing from this map.
  const auto players_before = testing_teams::PlayersOnFile(1);
  auto& f = TheForm<MODIFYPLAYER>();
  f.Show();
  // A new player starts with some default values, while his name is empty.
  EXPECT_EQ(f.Box("DURABILITYTEXT").Text(), "4");
  EXPECT_EQ(f.Box("STYLETEXT").Text(), "O");
  EXPECT_EQ(f.Box("FTEXT").Text(), "");
  Retype(f, "FTEXT", "Newman, Carl");
  Retype(f, "STEXT", "Newman");
  Retype(f, "POText", "RB");
  Retype(f, "BKRTEXT", "2");

  // One refused entry: the box, a value out of range, a value that puts the box right again, and a
  // part of the message expected.
  struct Case {
    const char* box;
    const char* bad;
    const char* good;
    const char* message;
  };
  // Many bad values lie just outside their range, such as 39 and 71 for a kickoff distance of 40
  // to 70. The good values stay in the form and are stored at the end, which is where the age of
  // 23 and the 120 rushing attempts checked below come from.
  const std::vector<Case> cases = {
      {"SHORTTEXT", "6", "1", "Short yardage must be from 1 to 5"},
      {"BREAKTEXT", "0", "1", "Breakaway must be from 1 to 5"},
      {"STYLETEXT", "X", "O", "Rushing style must be I, O or B"},
      {"KOAVTEXT", "39", "50", "Kickoff distance must be from 40 to 70"},
      {"KOAVTEXT", "71", "50", "Kickoff distance must be from 40 to 70"},
      {"DURABILITYTEXT", "256", "4", "Durability must be from 0 to 255"},
      {"SALARYTEXT", "40000", "500", "Salary must be from 0 to 32000"},
      {"AGEText", "100", "23", "Age must be from 0 to 99"},
      {"CURRENTINJURY", "999", "0", "Current injury must be from 0 to 255"},
      {"BKRTEXT", "6", "2", "running back's run block"},
      {"BKPTEXT", "2", "0", "running back's pass block"},
      {"DFRNTEXT", "11", "0", "together must be from 0 to 10"},
      {"PACMText", "3", "", "Completions cannot be more than pass attempts"},
      {"RNATText", "70000", "120", "Rushing attempts must be from 0 to 32767"},
      {"CANOText", "256", "9", "Receptions must be from 0 to 255"},
      {"GText", "300", "16", "Games must be from 0 to 255"},
      {"POText", "XB", "RB", "offensive position is not a valid code"},
      {"STEXT", "", "Newman", "needs a short name"},
  };
  // Each box is put right before the next one is spoiled, so one fault stands at a time and the
  // message must belong to it.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " = " + c.bad);
    Retype(f, c.box, c.bad);
    tp::AnswerMessage(MsgResult::Ok, c.message);
    tp::Click(f.Command2);
    EXPECT_TRUE(f.Visible());
    Retype(f, c.box, c.good);
  }
  EXPECT_EQ(testing_teams::PlayersOnFile(1), players_before);
  // Saving and looking again shows that no refused attempt left a half-made player in memory.
  SaveTeam();
  EXPECT_EQ(testing_teams::PlayersOnFile(1), players_before);

  tp::Click(f.Command2);
  EXPECT_FALSE(f.Visible());
  SaveTeam();
  const auto players_after = testing_teams::PlayersOnFile(1);
  // Exactly one place more: the player is neither lost nor stored twice.
  ASSERT_EQ(players_after.size(), players_before.size() + 1);
  long created = 0;
  for (const auto& [place, name] : players_after)
    if (!players_before.count(place)) created = place;
  EXPECT_EQ(players_after.at(created), "Newman, Carl");
  const auto bio = BioOnFile(created);
  EXPECT_EQ(bio.Age, 23);
  // The test types no usage, so this 3 comes from the form.
  EXPECT_EQ(bio.RushingUsage, 3);
  EXPECT_EQ(s.slots.PlayerStats(created, 1, 1).RushAttempts, 120);
}

TEST_F(PlayerEditorFormTest, CancelAsksAndStoresNothing) {
  auto& s = State();
  const std::string name = Trim(s.slots.PlayerBio(quarterback_, 1).FullName.str());
  auto& f = Modify(quarterback_);
  Retype(f, "FTEXT", "Someone, Else");
  // No returns to the form with the typed text still in place. The close box below must ask the
  // same question as the Cancel button.
  tp::AnswerMessage(MsgResult::No, "without saving");
  tp::Click(f.Command1);
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.Box("FTEXT").Text(), "Someone, Else");
  tp::AnswerMessage(MsgResult::Yes, "without saving");
  tp::CloseBox(f);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(PlayerEditorShared().PlayerFieldsLoaded, "N");
  EXPECT_EQ(Trim(s.slots.PlayerBio(quarterback_, 1).FullName.str()), name);
  // The next opening loads the stored player again.
  f.Show();
  EXPECT_EQ(f.Box("FTEXT").Text(), name);
  tp::AnswerMessage(MsgResult::Yes);
  tp::Click(f.Command1);
  EXPECT_FALSE(f.Visible());
}

TEST_F(PlayerEditorFormTest, SwitchesStatisticsSetsAndProjects) {
  auto& s = State();
  s.rep.ProjectionsOn = "Y";
  // A reference into the computer season's record, so the last check of this test sees what the
  // form stores there. The figures are set before the form opens and loads them.
  auto& computer = s.slots.PlayerStats(quarterback_, 1, 2);
  computer.RushAttempts = 100;
  computer.PassAttempts = 200;
  computer.PassCompletions = 120;
  auto& f = Modify(quarterback_, 2);
  EXPECT_TRUE(f.Option2.Value());
  EXPECT_TRUE(f.ProjectionFrame.Visible());
  EXPECT_EQ(f.Box("RNATText").Text(), "100");
  // Fixes the random numbers before the projection buttons are used, so the test runs the same way
  // each time.
  testing_random::Seed(7);
  tp::Click(f.AddCommand[0]);
  // Add raises the 100 rushing attempts by a tenth to 110; Subtract lowers the 200 pass attempts
  // by a tenth to 180.
  EXPECT_EQ(f.Box("RNATText").Text(), "110");
  tp::Click(f.SubtractCommand[2]);
  EXPECT_EQ(f.Box("PAATTEXT").Text(), "180");
  platform::Screenshot(f, "projections");

  // Choosing the other set drops the unsaved projections and shows the stored figures.
  tp::Click(f.Option1);
  EXPECT_EQ(s.sel.StatSet, 1);
  EXPECT_EQ(f.Box("PAATTEXT").Text(), std::to_string(s.slots.PlayerStats(quarterback_, 1, 1).PassAttempts));
  tp::Click(f.Option2);
  EXPECT_EQ(f.Box("RNATText").Text(), "100");
  tp::Click(f.AddCommand[0]);
  tp::Click(f.Command2);
  EXPECT_FALSE(f.Visible());
  // The first Add was dropped when the set was switched, so the second starts from 100 again and
  // 110 is stored. Had the first one survived, the figure would be higher.
  EXPECT_EQ(computer.RushAttempts, 110);
}

TEST_F(PlayerEditorFormTest, TheRosterScreensLinkOpensTheEditorModally) {
  ASSERT_TRUE(RosterWindows().ShowPlayerEditor);
  auto& s = State();
  s.play.FormMode = kModifyPlayerMode;
  s.sel.LoopIndex = quarterback_;
  s.sel.StatSet = 1;
  // The answer is prepared before the link is called, because a modal form holds up the caller
  // until it is closed.
  tp::AnswerModal<MODIFYPLAYER>([](MODIFYPLAYER& f) {
    EXPECT_EQ(f.Box("POText").Text(), "QB");
    tp::Click(f.Command2);
  });
  RosterWindows().ShowPlayerEditor();
  EXPECT_FALSE(TheForm<MODIFYPLAYER>().Visible());
}

}  // namespace
}  // namespace zentor
