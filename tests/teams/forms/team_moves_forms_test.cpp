// The location chooser, for a trade and for a relocation, and the team import, driven as a user
// would and checked in the league files of both teams.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/league_table_files.h"
#include "model/settings_files.h"
#include "platform/screenshot.h"
#include "platform/testing_platform.h"
#include "support/fixture_league.h"
#include "teams/forms/import_team_form.h"
#include "teams/forms/one_team.h"
#include "teams/forms/team_menu.h"
#include "teams/forms/teams_ui_test.h"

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

class TeamMovesFormsTest : public testing_teams::TeamsUiTest {
 protected:
  TEAMMENU& OpenTeamList() {
    auto& form = TheForm<TEAMMENU>();
    form.Show();
    return form;
  }
  // The chooser as the roster screen opens it for player `p` of the team in slot 1.
  ONETEAM& OpenForTrade(long p) {
    // The chooser takes its task from shared state, not from arguments: the player from
    // SelectedRosterRow and the trade wording from FormMode. Both must be set before Show.
    auto& s = State();
    s.net.SelectedRosterRow = p;
    s.play.FormMode = "TRADEPLAYER";
    auto& form = TheForm<ONETEAM>();
    form.Show();
    return form;
  }
};

TEST_F(TeamMovesFormsTest, RelocatesATeamToAnEmptyLocationWithItsScheduleGames) {
  auto& s = State();
  // Counts the games a team plays at home or away, over schedule entries 1..ScheduleCount. It
  // reads the shared state at each call, so the same lambda gives the new figure after the
  // schedule is loaded again.
  auto games_of = [&](long team) {
    long n = 0;
    for (long g = 1; g <= s.tables.ScheduleCount; ++g) {
      // The whole condition is evaluated before the addition and counts as 1 or 0, so a game adds
      // one at most.
      n += s.tables.ScheduleGames[g].HomeTeam == team || s.tables.ScheduleGames[g].VisitorTeam == team;
    }
    return n;
  };
  LoadSchedule();
  const long games = games_of(2);
  // With no games to begin with, the later check for zero games at location 2 would prove nothing.
  ASSERT_GT(games, 0);
  const auto players = PlayersOnFile(2);

  auto& menu = OpenTeamList();
  tp::ClickCell(menu.TeamList(1), 1, 0);  // Lakeview, location 2
  // The handler is registered before the relocate button is clicked, because that click opens the
  // chooser as a modal window and comes back only when it has closed. The checks inside run while
  // the window is up.
  tp::AnswerModal<ONETEAM>([&](ONETEAM& f) {
    EXPECT_EQ(f.Caption(), "Choose A New Location For Lakeview");
    EXPECT_EQ(f.Label3.Caption(), f.Caption());
    EXPECT_EQ(f.TRADECommand.Caption(), "&Relocate Team");
    // Nine divisions from each page of the team list make 18 entries. Items count from 0, so item
    // 0 is division 1 and item 10 is division 11.
    ASSERT_EQ(f.DIVlist.ListCount(), 18);
    EXPECT_EQ(f.DIVlist.List(0), " 1 Harbor Division");
    tp::AnswerMessage(MsgResult::Ok, "You must select a location.");
    tp::Click(f.TRADECommand);
    // Division 4 lists 9..16; division 11 starts at 97.
    tp::ClickItem(f.DIVlist, 3);
    EXPECT_EQ(f.LOCList.ListCount(), 8);
    // An empty location is listed by its number alone, with no name after it.
    EXPECT_EQ(f.LOCList.List(0), " 9 ");
    tp::ClickItem(f.DIVlist, 0);
    tp::AnswerMessage(MsgResult::Ok, "A team already exists here!");
    // Item 2 of division 1 is location 3, where Pinecrest stands. A double click acts like the
    // command button and gets the same checks; after the refusal the chooser stays open for the
    // next choice.
    tp::DoubleClickItem(f.LOCList, 2);
    tp::ClickItem(f.DIVlist, 10);
    // Division 11 starts at 97, so item 3 is 97 + 3 = 100, the destination checked on file below.
    EXPECT_EQ(f.LOCList.List(3), " 100 ");
    tp::ClickItem(f.LOCList, 3);
    platform::Screenshot(f, "relocate");
    tp::Click(f.TRADECommand);
  });
  tp::Click(menu.RELOCATETEAM);

  EXPECT_EQ(NameOnFile(100), "Lakeview");
  EXPECT_EQ(NameOnFile(2), "");
  EXPECT_EQ(Trim(TeamOnFile(100).City.str()), "Lakeview");
  const auto moved = PlayersOnFile(100);
  EXPECT_EQ(moved.size(), players.size());
  EXPECT_EQ(moved.begin()->second, players.begin()->second);
  // The count is cleared so that the games counted next can only come from the schedule file, not
  // from what the relocation left in memory.
  s.tables.ScheduleCount = 0;
  LoadSchedule();
  EXPECT_EQ(games_of(2), 0);
  EXPECT_EQ(games_of(100), games);
  // The old location's files stay.
  EXPECT_FALSE(PlayersOnFile(2).empty());
  // The menu is still open behind the chooser, so its grid has to be refreshed as well as the
  // file.
  EXPECT_EQ(menu.TeamList(1).TextMatrix(1, 0), "");
}

TEST_F(TeamMovesFormsTest, TradesAPlayerIntoTheOtherTeamsFileAtOnce) {
  auto& s = State();
  const long p = 5;
  const std::string name = Trim(s.slots.PlayerBio(p, 1).FullName.str());
  const std::string short_name = Trim(s.slots.PlayerBio(p, 1).ShortName.str());
  // The player must be on team 1's file at the start, or his absence after the trade would mean
  // nothing.
  ASSERT_EQ(PlayersOnFile(1).count(p), 1u);
  auto& f = OpenForTrade(p);
  EXPECT_EQ(f.Caption(), "Choose a new team for " + short_name);
  EXPECT_EQ(f.TRADECommand.Caption(), "&Trade Player");

  tp::ClickItem(f.DIVlist, 0);
  tp::ClickItem(f.LOCList, 0);
  tp::AnswerMessage(MsgResult::Ok, "This player is already on this team!");
  tp::Click(f.TRADECommand);
  tp::ClickItem(f.DIVlist, 1);
  // Division 2 starts at 17, so item 6 is location 23, which has no team. Item 0, chosen
  // afterwards, is location 17, Stonebridge.
  tp::ClickItem(f.LOCList, 6);
  tp::AnswerMessage(MsgResult::Ok, "There is not a team here!");
  tp::Click(f.TRADECommand);
  EXPECT_EQ(tp::Shown().back().title, "Trade Player");
  // No at the question: nothing moves.
  tp::ClickItem(f.LOCList, 0);
  tp::AnswerMessage(MsgResult::No, "Trade " + short_name + " to Stonebridge?");
  tp::Click(f.TRADECommand);
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(PlayersOnFile(1).count(p), 1u);
  platform::Screenshot(f, "trade");

  // The destination is counted just before the accepted trade, so exactly one added player can be
  // checked without relying on the fixture's roster size.
  const std::size_t at_destination = PlayersOnFile(17).size();
  tp::AnswerMessage(MsgResult::Yes, "Trade " + short_name + " to Stonebridge?");
  tp::Click(f.TRADECommand);
  EXPECT_FALSE(f.Visible());
  // Both files hold the trade before any roster save: on the destination only.
  EXPECT_EQ(PlayersOnFile(1).count(p), 0u);
  const auto destination = PlayersOnFile(17);
  EXPECT_EQ(destination.size(), at_destination + 1);
  // The players on file are ordered by place, so the last entry is the highest place; the traded
  // player is expected there, behind the players the team already had.
  EXPECT_EQ(destination.rbegin()->second, name);
  // In memory the player's old place is marked with TeamByte 255, while the file of team 1 no
  // longer has him.
  EXPECT_EQ(s.slots.PlayerBio(p, 1).TeamByte, 255);
  // The trade also works on team 17, so the selection must be back on slot 1 and team 1 when it
  // ends; the roster in that slot is still the one in use.
  EXPECT_EQ(s.sel.TeamSlot, 1);
  EXPECT_EQ(s.sel.TeamNumber, 1);
}

TEST_F(TeamMovesFormsTest, ATradeToAFullTeamIsRefusedAndChangesNothing) {
  auto& s = State();
  // Fill team 17 to 75 players on file.
  s.sel.TeamSlot = 2;
  // LoadTeam and SaveTeam work on the selected slot and team. Slot 2 is used so that team 1 stays
  // loaded in slot 1 for the chooser.
  s.sel.TeamNumber = 17;
  LoadTeam();
  for (long q = s.slots.RosterSize[2] + 1; q <= 75; ++q) {
    // The added places are copies of player 1, team mark included, so they count as players of
    // team 17 once RosterSize is raised to 75 and the team is saved.
    s.slots.PlayerBio(q, 2) = s.slots.PlayerBio(1, 2);
    s.slots.PlayerStats(q, 2, 1) = s.slots.PlayerStats(1, 2, 1);
  }
  s.slots.RosterSize[2] = 75;
  SaveTeam();
  // The selection has to return to team 1 before the chooser opens, because the player offered for
  // trade is read from slot 1.
  s.sel.TeamSlot = 1;
  s.sel.TeamNumber = 1;
  const auto source = PlayersOnFile(1);

  auto& f = OpenForTrade(3);
  tp::ClickItem(f.DIVlist, 1);
  tp::ClickItem(f.LOCList, 0);
  // The full roster is reported only after the trade has been confirmed, so both answers are
  // queued, in the order the messages appear.
  tp::AnswerMessage(MsgResult::Yes, "to Stonebridge?");
  tp::AnswerMessage(MsgResult::Ok, "This team is full!");
  tp::Click(f.TRADECommand);
  EXPECT_EQ(PlayersOnFile(1), source);
  EXPECT_EQ(PlayersOnFile(17).size(), 75u);
  EXPECT_EQ(s.sel.TeamSlot, 1);
  EXPECT_EQ(s.sel.TeamNumber, 1);
  // A completed trade would have left 255 here; the player's own team number shows that the
  // refusal came before memory was changed.
  EXPECT_EQ(s.slots.PlayerBio(3, 1).TeamByte, 1);
  tp::Click(f.Command2);
}

class TeamImportFormTest : public TeamMovesFormsTest {
 protected:
  // The base class must run first because it provides folder_. The second league is then made
  // current just long enough to rename its team 4, and the active league is opened last so that
  // the tests start with its folder and names.
  void SetUp() override {
    TeamMovesFormsTest::SetUp();
    // A second league beside the active one, whose team 4 has a name of its own.
    other_ = folder_ / "Other League";
    fixture::WriteFixtureLeague(other_);
    fixture::UseFolder(other_);
    // The names are loaded before one is changed because SaveTeamList writes the list in memory;
    // the other names of that league have to be there too.
    LoadTeamList();
    State().tables.TeamNames[4] = "Summit";
    SaveTeamList();
    testing_game::OpenFixtureLeague(folder_);
  }
  fs::path other_;
};

TEST_F(TeamImportFormTest, ImportsATeamOfAnotherLeagueIntoAnEmptyLocation) {
  // Both leagues come from the same fixture, so the active league's team 4 has as many players as
  // the one to be imported.
  const auto players = PlayersOnFile(4);
  auto& menu = OpenTeamList();
  tp::ClickTab(menu.SSTab1, 1);
  // The third grid of the second page starts at 85 + 24 = 109, and row 11 makes it 120.
  tp::ClickCell(menu.TeamList(3), 11, 0);  // location 120
  ASSERT_EQ(State().sel.TeamNumber, 120);
  tp::AnswerModal<IMPORTTEAMFORM>([&](IMPORTTEAMFORM& f) {
    EXPECT_EQ(f.Caption(), "Import Team");
    // The program folder holds the active league: its teams are listed first.
    EXPECT_EQ(f.TEAMLIST.ListCount(), 8);
    tp::AnswerMessage(MsgResult::Ok, "You must choose a team to import.");
    tp::Click(f.IMPORTCommand);
    f.Dir1.SetPath(other_.string());
    ASSERT_EQ(f.TEAMLIST.ListCount(), 8);
    // The name Summit exists only in the second league, so finding it proves that the list was
    // read again from the new folder. Item 3 is team 4 because the first four locations are all
    // taken.
    EXPECT_EQ(f.TEAMLIST.List(3), "Summit");
    tp::ClickItem(f.TEAMLIST, 3);
    EXPECT_EQ(State().teams.ImportSourceTeam, 4);
    platform::Screenshot(f);
    tp::Click(f.IMPORTCommand);
  });
  tp::Click(menu.IMPORTCommand);

  // Browsing looks into another league's folder, so the active folder must be restored before the
  // menu writes again.
  EXPECT_EQ(State().sel.LeagueFolder, folder_.string());
  EXPECT_EQ(NameOnFile(120), "Summit");
  EXPECT_EQ(menu.TeamList(3).TextMatrix(11, 0), "Summit");
  const auto imported = PlayersOnFile(120);
  EXPECT_EQ(imported.size(), players.size());
  // The active league's own team 4 is untouched.
  EXPECT_EQ(NameOnFile(4), "Red Rock");
}

TEST_F(TeamImportFormTest, BrowsingAFolderWithoutALeagueListsNothingAndLeavesNoFileThere) {
  const fs::path empty = folder_ / "Empty";
  fs::create_directories(empty);
  auto& menu = OpenTeamList();
  tp::ClickCell(menu.TeamList(1), 6, 0);  // location 7
  tp::AnswerModal<IMPORTTEAMFORM>([&](IMPORTTEAMFORM& f) {
    f.Dir1.SetPath(empty.string());
    EXPECT_EQ(f.TEAMLIST.ListCount(), 0);
    tp::Click(f.CANCEL);
  });
  tp::Click(menu.IMPORTCommand);
  // Reading the names of a folder without a league must not create a file there. The checks after
  // it make sure the empty list did not replace the active league's names in memory.
  EXPECT_TRUE(fs::is_empty(empty));
  EXPECT_EQ(State().sel.LeagueFolder, folder_.string());
  EXPECT_EQ(Trim(State().tables.TeamNames[1]), "Harbor City");
  EXPECT_EQ(NameOnFile(7), "");
}

}  // namespace
}  // namespace zentor
