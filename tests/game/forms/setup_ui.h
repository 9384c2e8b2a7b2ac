// Window tests of the game set-up: the fixture league opened as the main menu opens a league,
// with a few more stadiums, and a game screen that shows the game set-up's dialogs as the
// windows do and otherwise answers like the unseen game.
#pragma once

#include <QApplication>
#include <filesystem>
#include <functional>
#include <string>

#include "game/forms/game_setup_form.h"
#include "game/forms/scenario_form.h"
#include "game/game_screen_services.h"
#include "game/league_game.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "model/table_records.h"
#include "platform/form.h"
#include "platform/messages.h"
#include "platform/testing_platform.h"
#include "platform/ui_test.h"
#include "support/fixture_league.h"

namespace zentor::testing_setup {

// Messages of the core reach the screen as message boxes; GAMESETUP is shown during a game;
// the game screen itself is only recorded (and `on_game_form` may take the game on from there).
class SetupScreen : public HeadlessGameScreen {
 public:
  SetupScreen() { InstallGameScreen(this); }
  ~SetupScreen() override { InstallGameScreen(nullptr); }
  void MessageBox(const std::string& text, const std::string& title) override {
    platform::Message(text, title);
  }
  void ShowGameSetup() override { platform::TheForm<GAMESETUP>().ShowModal(); }
  void ShowGameForm() override {
    ++game_forms_shown;
    if (on_game_form) on_game_form();
  }
  int game_forms_shown = 0;
  std::function<void()> on_game_form;
};

// Lets a shown window finish laying itself out (scroll bars settle) before its picture is taken.
inline void Settle() {
  QApplication::processEvents();
}

// Types into a box, emptied first, as a user would.
inline void Type(platform::TextBox& box, const std::string& text) {
  box.SetText("");
  box.SetFocus();
  platform::testing_platform::TypeText(box, text);
}

// Types a situation into the scenario set-up's boxes.
inline void TypeSituation(SCENARIOFORM& f, const std::string& quarter, const std::string& minutes,
                          const std::string& seconds, const std::string& down, const std::string& to_go,
                          const std::string& spot) {
  Type(f.QUARTERText, quarter);
  Type(f.MINUTESText, minutes);
  Type(f.SECONDSText, seconds);
  Type(f.DOWNText, down);
  Type(f.TOGOText, to_go);
  Type(f.YARDSTOGOALText, spot);
}

inline ParkRecord Park(const char* name, Byte surface, Byte precip, Byte wind, Byte advantage) {
  ParkRecord p;
  p.ParkName = name;
  p.ParkCity = "Anycity";
  p.ParkSurface = surface;
  p.ParkPrecipLevel = precip;
  p.ParkWindLevel = wind;
  p.ParkHomeAdvantage = advantage;
  const Byte temps[] = {84, 72, 60, 48, 36, 28};
  for (long m = 1; m <= 6; ++m) p.ParkTemperatures[m] = temps[m - 1];
  return p;
}

class SetupUiTest : public platform::UiTest {
 protected:
  void SetUp() override {
    platform::UiTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fixture::TempFolder(std::string("ui_") + info->test_suite_name() + "_" + info->name());
    fixture::WriteFixtureLeague(folder_);
    {
      RecordFile parks(ProgramFile(kParksFile), kParkRecordLength);
      parks.Write(2, Park("Harbor Dome", 1, 2, 4, 3));
      parks.Write(3, Park("Ridge Field", 2, 5, 8, 2));
    }
    // As the main menu reads a league.
    fixture::UseFolder(folder_);
    LoadPreferences();
    LoadDivisionNames();
    LoadTeamList();
    LoadLeagueRules();
    LoadParks();
    testing_random::Seed(21);
  }
  void TearDown() override {
    platform::UiTest::TearDown();
    testing_random::Release();
    ResetLeagueState();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // The flags the main menu's game items set before the team selection opens.
  static void MenuStartsGame(const char* kind, bool scenario) {
    auto& s = State();
    s.game.GameKind = kind;
    s.tables.PlayoffGame = "N";
    s.game.ScenarioGame = scenario ? "Y" : "N";
    s.game.GameInProgress = "Y";
    s.play.StandingsChanged = "Y";
    s.game.CoachTypes[1] = s.game.CoachTypes[2] = "H";
    s.game.NoShowFlag = s.game.SavingGame = s.game.AutoplayOn = s.game.QuickGame = "N";
    s.play.AutoplayNextFlag = "N";
    s.play.FormMode = "GAME";
    if (scenario) s.play.CoinTossWinner = 0;
  }

  std::filesystem::path folder_;
  SetupScreen screen_;
};

}  // namespace zentor::testing_setup
