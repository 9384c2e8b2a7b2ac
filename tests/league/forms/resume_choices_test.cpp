// Resuming a saved game from the main menu's chooser: a game saved at a snap and resumed plays
// on to the same end as the game played through; the chooser deletes saved games only when the
// user agrees.
#include "league/forms/resume_choices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "exchange/net_services.h"
#include "game/forms/game_screen_fixture.h"
#include "game/game_done.h"
#include "game/saved_game_file.h"
#include "league/resume_game.h"
#include "model/league_paths.h"
#include "model/random.h"

namespace zentor::testing_game {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::TheForm;

class ResumeChoicesTest : public GameScreenTest {
 protected:
  // What a finished game leaves: its box score as the Game Over dialog shows it, and the league's
  // score records.
  struct GameEnd {
    std::vector<std::string> box;
    std::vector<std::pair<long, long>> booked;
  };

  // The next game end: its box score taken in the Game Over dialog, which is then left.
  void TakeTheGameEnd(GameEnd& end) {
    screen_.game_done = [&end](GAMEDONEFORM& done) {
      State().settings.BoxScoreStyle = "EXPANDED";
      end.box = GameBoxScoreAndPlayByPlayLines();
      tp::Click(done.Command1);
    };
  }

  // Calls snaps until the game is over.
  static void CallToTheEnd(GAMEFORM& form) {
    for (long n = 0; n < 3000 && State().play.GameDoneRun != "Y"; ++n) CallNextSnap(form);
  }
};

TEST_F(ResumeChoicesTest, AGameSavedAtASnapAndResumedEndsAsTheGamePlayedThrough) {
  constexpr unsigned kSeed = 31;
  constexpr long kSnaps = 90;
  const fs::path keep = fixture::TempFolder("ResumeChoicesKeep");

  // Played through, the save at the chosen snap kept aside with the draws taken so far.
  GameEnd through;
  TakeTheGameEnd(through);
  SetUpShownGame("H", "H", kSeed);
  const std::uint64_t draws_at_toss = testing_random::DrawCount();
  GAMEFORM& form = Screen();
  form.Show();
  long snaps = 0;
  while (snaps < kSnaps || State().game.PlayPhase != "OFFENSE") {
    ASSERT_NE(State().play.GameDoneRun, "Y");
    CallNextSnap(form);
    ++snaps;
  }
  const std::string saved = State().game.SavedGameFile;
  ASSERT_FALSE(saved.empty());
  fs::copy_file(folder_ / saved, keep / saved, fs::copy_options::overwrite_existing);
  const std::uint64_t draws = testing_random::DrawCount() - draws_at_toss;
  const long quarter = State().game.Quarter;
  CallToTheEnd(form);
  through.booked = BookedScores();
  ASSERT_EQ(through.booked.size(), 2u);

  // A fresh league, the save put back, resumed from the chooser.
  ResetLeagueState();
  fs::remove_all(folder_);
  fixture::WriteFixtureLeague(folder_);
  OpenFixtureLeague(folder_);
  State().settings.CompSpeed = "REGULAR";
  fs::copy_file(keep / saved, folder_ / saved);
  fs::copy_file(keep / saved, folder_ / (std::string(kPreviousPlayPrefix) + saved));
  fs::remove_all(keep);
  tp::AnswerModal<RESUMECHOICES>([&](RESUMECHOICES& chooser) {
    ASSERT_EQ(chooser.File1.ListCount(), 2);
    EXPECT_EQ(chooser.Caption(), "Available Games");
    TakePicture(chooser, "");
    const int line = chooser.File1.List(0) == saved ? 0 : 1;
    tp::DoubleClickItem(chooser.File1, line);
  });
  ResumeSavedGameFromMenu();
  ASSERT_TRUE(form.Visible());
  EXPECT_EQ(State().game.Quarter, quarter);
  EXPECT_EQ(State().game.PlayPhase, "OFFENSE");
  // The generator where it stood when the game was saved.
  testing_random::Seed(kSeed + 1);
  for (std::uint64_t n = 0; n < draws; ++n) UniformDraw();

  GameEnd resumed;
  TakeTheGameEnd(resumed);
  CallToTheEnd(form);
  resumed.booked = BookedScores();
  EXPECT_EQ(resumed.booked, through.booked);
  ASSERT_EQ(resumed.box.size(), through.box.size());
  // The saved game keeps no drive figures (plays, yards and time of the drive under way), so a
  // scoring drive that spans the save is summed from the resume on; everything else is the same.
  const std::regex drive(R"(\(\d+-\d+-\d+:\d\d drive\))"), blanks(" +");
  const auto without_drive = [&](const std::string& line) {
    return std::regex_replace(std::regex_replace(line, drive, "(drive)"), blanks, " ");
  };
  for (std::size_t i = 0; i < through.box.size(); ++i)
    EXPECT_EQ(without_drive(resumed.box[i]), without_drive(through.box[i])) << "line " << i;
}

TEST_F(ResumeChoicesTest, SavedGamesAreDeletedOnlyWhenTheUserAgrees) {
  for (const char* name : {"AAA @ BBB.VUV", "Previous Play AAA @ BBB.VUV", "Quarter 2 AAA @ BBB.VUV"})
    ASSERT_TRUE(WriteFileAtomically(folder_ / name, std::string(100, 'x')));
  ASSERT_TRUE(WriteFileAtomically(folder_ / "notes.txt", std::string("x")));
  tp::AnswerModal<RESUMECHOICES>([](RESUMECHOICES& chooser) {
    ASSERT_EQ(chooser.File1.ListCount(), 3);
    // The right button on a chosen game asks first.
    tp::ClickItem(chooser.File1, 0);
    tp::AnswerMessage(platform::MsgResult::No, "Delete the saved game AAA @ BBB.VUV?");
    tp::MouseClick(chooser.File1, 2, 200, 100);
    EXPECT_EQ(chooser.File1.ListCount(), 3);
    tp::ClickItem(chooser.File1, 0);
    tp::AnswerMessage(platform::MsgResult::Yes, "Delete the saved game AAA @ BBB.VUV?");
    tp::MouseClick(chooser.File1, 2, 200, 100);
    EXPECT_EQ(chooser.File1.ListCount(), 2);
    tp::AnswerMessage(platform::MsgResult::No, "Delete all saved games?");
    tp::Click(chooser.CLEARCOMMAND);
    EXPECT_EQ(chooser.File1.ListCount(), 2);
    tp::AnswerMessage(platform::MsgResult::Yes, "Delete all saved games?");
    tp::Click(chooser.CLEARCOMMAND);
    EXPECT_EQ(chooser.File1.ListCount(), 0);
    tp::Click(chooser.CANCELCOMMAND);
  });
  ResumeSavedGameFromMenu();
  EXPECT_EQ(State().game.SavedGameFile, "");
  EXPECT_FALSE(Screen().Visible());
  EXPECT_TRUE(fs::exists(folder_ / "notes.txt"));
}

TEST_F(ResumeChoicesTest, ACorruptSaveIsReportedAndNothingOpens) {
  ASSERT_TRUE(WriteFileAtomically(folder_ / "X @ Y.VUV", std::string(60000, '\xEE')));
  tp::AnswerModal<RESUMECHOICES>([](RESUMECHOICES& chooser) { tp::DoubleClickItem(chooser.File1, 0); });
  tp::AnswerMessage(platform::MsgResult::Ok, "The game file X @ Y.VUV is corrupt!");
  ResumeSavedGameFromMenu();
  EXPECT_FALSE(Screen().Visible());
  EXPECT_NE(State().game.ResumedGame, "Y");
}

// In an internet game the call dialog comes before the game screen.
class RecordingNet : public HeadlessNet {
 public:
  RecordingNet() { InstallNet(this); }
  ~RecordingNet() override { InstallNet(nullptr); }
  RecordingNet(const RecordingNet&) = delete;
  RecordingNet& operator=(const RecordingNet&) = delete;
  void ShowInternetCallDialog() override { screen_shown_before = GameForm().Visible(), ++calls; }
  int calls = 0;
  bool screen_shown_before = true;
};

TEST_F(ResumeChoicesTest, AnInternetGameAsksForTheCallBeforeTheScreenOpens) {
  SetUpShownGame("H", "H", 5);
  State().game.SavedGameFile = SavedGameName();
  ASSERT_TRUE(SaveGameAndBoxScore());
  const std::string saved = State().game.SavedGameFile;
  RecordingNet net;
  State().net.NetGameFlag = "Y";
  tp::AnswerModal<RESUMECHOICES>([](RESUMECHOICES& chooser) { tp::DoubleClickItem(chooser.File1, 0); });
  ResumeSavedGameFromMenu();
  EXPECT_EQ(net.calls, 1);
  EXPECT_FALSE(net.screen_shown_before);
  EXPECT_TRUE(Screen().Visible());
  Screen().Hide();
}

}  // namespace
}  // namespace zentor::testing_game
