// The player card on the fixture league: opened from the roster screen's link on a player of
// the roster grid, each statistics page, the player list, the photo, the modeless card of the
// game screen; and the game log of a played season, which adds up to the player's season.
#include "teams/forms/player_card_form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/autoplay.h"
#include "game/forms/game_form.h"
#include "game/league_game.h"
#include "model/arith.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "platform/ui_test.h"
#include "teams/forms/roster_links.h"
#include "teams/forms/teams_ui_test.h"
#include "teams/forms/verify_team_data_form.h"
#include "teams/player_card.h"
#include "teams/player_lists.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::TheForm;

// Opens the player card from the roster screen's link, directly and from the game screen's link,
// and compares its labels, grids and lists with the league state behind them. One fixture works on
// the plain league and sets up the selection the card reads; the other plays a season once and
// reopens it for each test. Both swap in the real window links and put the old ones back
// afterwards. The grids hold text lines with fixed columns, so figures are cut out by position and
// converted to numbers.
void TakePicture(const platform::Form& form, const std::string& state) {
  QCoreApplication::processEvents();
  platform::Screenshot(form, state);
}

// The team's player with the most of `figure` in the real-life season.
template <class Figure>
long BusiestPlayer(long team, Figure figure) {
  // Looks only at slot 1, whatever team is asked for, and returns 0 when none of its players
  // belongs to that team.
  const auto& st = State().slots;
  long best = 0;
  for (long p = 1; p <= st.RosterSize[1]; ++p) {
    if (st.PlayerBio(p, 1).TeamByte != team) continue;
    // Place 0 stands for "none yet", so the first match is taken without reading a record 0. Only
    // a larger figure replaces the best: with 5, 9 and 9 in places 1 to 3 the result is 2.
    if (best == 0 || figure(st.PlayerStats(p, 1, 1)) > figure(st.PlayerStats(best, 1, 1))) best = p;
  }
  return best;
}

// Keeps the window links that were set before the test and prepares slot 1 with a filled roster
// grid outside a game. Tests that need another slot or a running game change the state before they
// open the card.
class PlayerCardFormTest : public testing_teams::TeamsUiTest {
 protected:
  void SetUp() override {
    TeamsUiTest::SetUp();
    // The links are the program's; the other tests find them as they were.
    kept_roster_links_ = RosterWindows();
    kept_game_links_ = GameFormWindows();
    // This must come after the two copies above, or the links put back in TearDown would be the
    // installed ones.
    InstallTeamWindows();
    auto& s = State();
    s.sel.TeamSlot = 1;
    s.sel.TeamNumber = 1;
    s.game.GameInProgress = "N";
    // The roster screen's grid on its "QB" page: the team's players in place order.
    const auto players = TeamPlayersByName(1, 1);
    // The grid counts its players from 1 while the vector counts from 0, so players[0] goes to
    // grid place 1.
    s.teams.RosterGridCount = static_cast<Long>(players.size());
    for (std::size_t i = 0; i < players.size(); ++i)
      s.teams.RosterGridPlayers[static_cast<long>(i) + 1] = players[i];
    s.teams.RosterGridPage = "QB";
  }
  void TearDown() override {
    TeamsUiTest::TearDown();
    RosterWindows() = kept_roster_links_;
    GameFormWindows() = kept_game_links_;
  }
  RosterLinks kept_roster_links_;
  GameFormLinks kept_game_links_;
};

TEST_F(PlayerCardFormTest, TheRosterOpensTheCardOnItsPlayerAndEveryPageShowsHisLines) {
  auto& s = State();
  const long qb = BusiestPlayer(1, [](const PlayerStatsRecord& r) { return r.PassAttempts; });
  ASSERT_GT(qb, 0);
  s.sel.LoopIndex = qb;
  s.net.SelectedRosterRow = qb;
  const long roster_rows = s.teams.RosterGridCount;
  // The expectations below run only if the modal card really opens. Without this flag a link that
  // opened nothing would skip them unnoticed.
  bool answered = false;
  tp::AnswerModal<PLAYERFORM>([&](PLAYERFORM& f) {
    answered = true;
    EXPECT_EQ(f.Player(), qb);
    EXPECT_EQ(f.NAMELABEL.Caption(), CardPlayerName(qb, 1));
    EXPECT_EQ(f.Caption(), f.NAMELABEL.Caption());
    EXPECT_EQ(f.NAMELABEL.ForeColor(), s.slots.TeamMiscRec[1].HomeFore);
    EXPECT_EQ(f.CITYLabel.Caption(), Trim(s.slots.TeamRec[1].City.str()));
    EXPECT_EQ(f.PlayerList.ListCount(), roster_rows);
    EXPECT_EQ(f.PlayerList.List(f.PlayerList.ListIndex()), CardListItem(qb, 1));
    // A quarterback from the "QB" page: offence statistics, the passing log.
    EXPECT_EQ(f.STATtab.Tab(), kCardOffense);
    EXPECT_EQ(f.SSTab1.Tab(), 2);
    EXPECT_EQ(f.LogGrid.Rows(), 22);
    EXPECT_EQ(f.LogGrid.TextMatrix(20, 0), "20");
    const PlayerStatsRecord& real = s.slots.PlayerStats(qb, 1, 1);
    // Outside a game: heading, real life, computer.
    for (int g = 0; g < 4; ++g) {
      EXPECT_TRUE(f.STATgrid(g).Visible()) << g;
      EXPECT_EQ(f.STATgrid(g).Rows(), 3) << g;
    }
    EXPECT_EQ(f.STATgrid(0).TextMatrix(0, 0).substr(0, 7), "Rushing");
    // In a statistics line the set's name fills the first four characters and the pass attempts
    // stand in characters 12 to 14, counted from 0.
    const std::string passing = f.STATgrid(2).TextMatrix(1, 0);
    EXPECT_EQ(passing.substr(0, 4), std::string(kRealLifeSetName));
    EXPECT_EQ(std::stol(passing.substr(12, 3)), real.PassAttempts);
    EXPECT_EQ(f.STATgrid(2).Width(), 8300 + 10 + 90);
    TakePicture(f, "offense");

    const char* states[] = {"offense", "returns", "kicking", "punting", "defense", "analysis"};
    // The number of statistics grids each page shows, in the order of the tabs. The analysis page
    // shows none of them because it has its own grids. Page 0 was checked above, so the loop
    // starts at 1.
    const int grids[] = {4, 2, 1, 1, 3, 0};
    for (int page = 1; page < 6; ++page) {
      tp::ClickTab(f.STATtab, page);
      int shown = 0;
      for (int g = 0; g < 4; ++g) shown += f.STATgrid(g).Visible() ? 1 : 0;
      EXPECT_EQ(shown, grids[page]) << page;
      TakePicture(f, states[page]);
    }
    EXPECT_TRUE(f.AnalGrid(3).Visible());
    // Nine rows are a heading, seven kinds of run and a total.
    EXPECT_EQ(f.AnalGrid(1).Rows(), 9);
    EXPECT_EQ(f.AnalGrid(3).Rows(), 10);
    EXPECT_EQ(f.AnalGrid(3).TextMatrix(9, 0).substr(0, 5), "Total");

    // Another player of the list.
    const int other = f.PlayerList.ListIndex() == 0 ? 1 : 0;
    tp::ClickItem(f.PlayerList, other);
    // The list shows text only; ListPlayers gives the player number at the same place, counted
    // from 0.
    const long shown_player = f.ListPlayers()[static_cast<std::size_t>(other)];
    EXPECT_EQ(f.Player(), shown_player);
    EXPECT_EQ(f.NAMELABEL.Caption(), CardPlayerName(shown_player, 1));
    tp::ClickTab(f.SSTab1, 3);
    EXPECT_EQ(f.LogGrid.TextMatrix(0, 1).substr(0, 4), " Tkl");

    // Closing leaves TeamSlot and TeamNumber as the card found them.
    s.sel.TeamNumber = 99;
    tp::Click(f.Command1);
  });
  // A missing link stops the test here, before it is called.
  ASSERT_TRUE(RosterWindows().ShowPlayerCard);
  RosterWindows().ShowPlayerCard();
  EXPECT_TRUE(answered);
  EXPECT_FALSE(TheForm<PLAYERFORM>().Visible());
  EXPECT_EQ(s.sel.TeamSlot, 1);
  EXPECT_EQ(s.sel.TeamNumber, 1);
  EXPECT_EQ(s.sel.LoopIndex, qb);
  EXPECT_TRUE(tp::Failures().empty());
}

TEST_F(PlayerCardFormTest, APhotoShowsWhenItLoadsAndStaysHiddenOtherwise) {
  auto& s = State();
  const fs::path photos = folder_ / "photos";
  fs::create_directories(photos);
  s.sel.PhotoFolder = photos.string();
  QImage picture(60, 80, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  ASSERT_TRUE(picture.save(QString::fromStdString((photos / "Face.bmp").string()), "BMP"));
  const long p = s.teams.RosterGridPlayers[1];
  // The photo is set before Show, because the card looks it up when it displays the player.
  s.slots.PlayerPhotoRec(p, 1).PhotoFile = "Face.bmp";
  s.sel.LoopIndex = p;
  auto& f = TheForm<PLAYERFORM>();
  f.Show();
  EXPECT_TRUE(f.Image1.Visible());
  EXPECT_TRUE(f.Label1.Visible());
  EXPECT_EQ(f.Label1.Caption(), Trim(s.slots.PlayerBio(p, 1).FullName.str()));
  TakePicture(f, "photo");
  s.slots.PlayerPhotoRec(p, 1).PhotoFile = "Missing.bmp";
  // The card stays open, so the changed file name takes effect only when the player is displayed
  // again. No file of this name was written, and both the picture and its caption must go.
  f.DisplayPlayer();
  EXPECT_FALSE(f.Image1.Visible());
  EXPECT_FALSE(f.Label1.Visible());
  tp::Click(f.Command1);
}

// Uses team 17 in slot 2, so a card that wrongly fell back on slot 1 would show the wrong player
// and list.
TEST_F(PlayerCardFormTest, TheGameScreenOpensTheCardModelessWithTheGamesLine) {
  auto& s = State();
  s.game.GameInProgress = "Y";
  s.sel.SlotTeam[1] = 1;
  s.sel.SlotTeam[2] = 17;
  s.sel.TeamSlot = 2;
  s.sel.TeamNumber = 17;
  // With an empty roster grid the card has to build its list from the team itself, which the count
  // check below compares with the team's players by name.
  s.teams.RosterGridCount = 0;
  long player = 0;
  // Takes the first player of team 17 in slot 2; the loop ends as soon as one is found.
  for (long p = 1; p <= s.slots.RosterSize[2] && player == 0; ++p)
    if (s.slots.PlayerBio(p, 2).TeamByte == 17) player = p;
  s.net.SelectedRosterRow = player;
  // Statistics set 3 holds the current game. The three tackles must come back in row 3 of the
  // defence grid.
  s.slots.PlayerStats(player, 2, 3).Tackles = 3;
  ASSERT_TRUE(GameFormWindows().ShowPlayerCard);
  GameFormWindows().ShowPlayerCard();
  auto& f = TheForm<PLAYERFORM>();
  ASSERT_TRUE(f.Visible());
  EXPECT_FALSE(f.ShownModally());
  EXPECT_EQ(f.Player(), player);
  EXPECT_EQ(f.Slot(), 2);
  EXPECT_EQ(f.PlayerList.ListCount(), static_cast<int>(TeamPlayersByName(2, 17).size()));
  // During a game there is a fourth row below the heading, real life and computer rows. Grids the
  // page hides are not checked.
  for (int g = 0; g < 4; ++g) {
    if (f.STATgrid(g).Visible()) {
      EXPECT_EQ(f.STATgrid(g).Rows(), 4) << g;
    }
  }
  tp::ClickTab(f.STATtab, kCardDefense);
  EXPECT_EQ(f.STATgrid(0).TextMatrix(3, 0).substr(0, 4), std::string(kGameSetName));
  EXPECT_EQ(std::stol(f.STATgrid(0).TextMatrix(3, 0).substr(11, 5)), 3);
  TakePicture(f, "game");
  // Moves the selection away while the modeless card is open; closing must bring back slot 2 and
  // team 17.
  s.sel.TeamSlot = 1;
  s.sel.TeamNumber = 1;
  tp::CloseBox(f);
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(s.sel.TeamSlot, 2);
  EXPECT_EQ(s.sel.TeamNumber, 17);
  s.game.GameInProgress = "N";
}

// A played season of the fixture league, shared by the tests of this suite.
class PlayerCardSeasonTest : public platform::UiTest {
 protected:
  // The season is played once for the suite because every test can reopen it from the folder.
  static void SetUpTestSuite() {
    folder_ = fixture::TempFolder("PlayerCardSeason");
    testing_game::ReadyFixtureSeason(folder_, 2031);
    AutoplayView view;
    RunAutoplay(view);
    testing_random::Release();
  }
  static void TearDownTestSuite() {
    ResetLeagueState();
    // With an error code the removal does not throw, so a file that cannot be deleted does not
    // fail the suite.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  void SetUp() override {
    UiTest::SetUp();
    // The state is emptied first so that the test sees what the league's files hold, not what an
    // earlier run left in memory.
    ResetLeagueState();
    testing_game::OpenFixtureLeague(folder_);
    kept_roster_links_ = RosterWindows();
    kept_game_links_ = GameFormWindows();
    InstallTeamWindows();
  }
  void TearDown() override {
    UiTest::TearDown();
    RosterWindows() = kept_roster_links_;
    GameFormWindows() = kept_game_links_;
  }
  RosterLinks kept_roster_links_;
  GameFormLinks kept_game_links_;
  static fs::path folder_;
};

fs::path PlayerCardSeasonTest::folder_;

TEST_F(PlayerCardSeasonTest, TheGameLogAddsUpToTheComputerSeason) {
  auto& s = State();
  s.game.GameInProgress = "N";
  s.sel.TeamSlot = 1;
  s.sel.TeamNumber = 1;
  const long games = s.slots.TeamGamesPlayed[1];
  ASSERT_GT(games, 2);
  const long runner = BusiestPlayer(1, [](const PlayerStatsRecord& r) { return r.RushAttempts; });
  s.sel.LoopIndex = runner;
  auto& f = TheForm<PLAYERFORM>();
  f.Show();
  tp::ClickTab(f.SSTab1, 0);
  const int rows = static_cast<int>(games);
  // The log needs a heading, a row for each game and a total, but never has fewer than 22 rows: 17
  // games need 19 and get 22, while 21 games get 23.
  EXPECT_EQ(f.LogGrid.Rows(), std::max(22, rows + 2));
  EXPECT_EQ(f.LogGrid.TextMatrix(rows + 1, 0), std::string(kLogTotalLabel));
  long attempts = 0, yards = 0;
  for (int r = 1; r <= rows; ++r) {
    // Attempts fill the first four characters of the cell and yards the next five. A cell starting
    // "  12   57" gives 12 and 57, as std::stol skips leading blanks.
    attempts += std::stol(f.LogGrid.TextMatrix(r, 1).substr(0, 4));
    yards += std::stol(f.LogGrid.TextMatrix(r, 1).substr(4, 5));
  }
  // Set 2 is the computer season, the one the game log must add up to; set 1 is real life.
  const PlayerStatsRecord& season = s.slots.PlayerStats(runner, 1, 2);
  EXPECT_GT(season.RushAttempts, 0);
  EXPECT_EQ(attempts, season.RushAttempts);
  EXPECT_EQ(yards, season.RushYards);
  EXPECT_EQ(std::stol(f.LogGrid.TextMatrix(rows + 1, 1).substr(0, 4)), season.RushAttempts);
  tp::ClickTab(f.STATtab, kCardAnalysis);
  // The run kinds come from his computer season's analysis; the total line is the season's.
  long kinds = 0;
  // Rows 1 to 7 are the kinds of run and row 8 is the total. The kinds may add up to less than the
  // attempts, so only an upper limit is checked.
  for (int r = 1; r <= 7; ++r) kinds += std::stol(f.AnalGrid(1).TextMatrix(r, 0).substr(10, 3));
  EXPECT_GT(kinds, 0);
  EXPECT_LE(kinds, season.RushAttempts);
  EXPECT_EQ(std::stol(f.AnalGrid(1).TextMatrix(8, 0).substr(10, 3)), season.RushAttempts);
  TakePicture(f, "season");
  tp::Click(f.Command1);
}

}  // namespace
}  // namespace zentor
