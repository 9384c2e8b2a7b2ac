/*
 * Exercises the player editor's rules without a window, through a set of named boxes that hold
 * text. Boxes are filled from a stored player or from the new player defaults, changed by the
 * test, and passed to the save, which either returns a message or stores the player and one set of
 * statistics in the shared league state. The projection works on the boxes alone and takes its
 * random numbers from a script. Because the state is global, it is reset around each test, and the
 * table tests set it up again for each case so that an accepted save cannot affect the next one.
 */
#include "teams/player_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

// Team 5 in slot 1: places 1..40 are its players; player 3 is a tight end.
class PlayerEditorTest : public ::testing::Test {
 protected:
  // Builds a player whose boxes pass the checks unchanged, so a test that edits one box sees the
  // effect of that box alone.
  void SetUp() override {
    ResetLeagueState();
    auto& slots = State().slots;
    slots.RosterSize[1] = 40;
    for (long p = 1; p <= 40; ++p) {
      auto& bio = slots.PlayerBio(p, 1);
      // A place is taken when TeamByte is set. Places 41 and up stay at 0 after the reset, which
      // makes 41 the lowest free place for a new player.
      bio.TeamByte = 5;
      bio.FullName = "Player " + std::to_string(p);
      bio.ShortName = "P" + std::to_string(p);
    }
    auto& te = slots.PlayerBio(3, 1);
    te.FullName = "Hale, Victor";
    te.ShortName = "Hale";
    te.OffPositionCode = "TE";
    te.RunnerStyle = "O";
    te.Breakaway = 2;
    te.ShortYardage = 3;
    te.Durability = 4;
    te.RunBlock = 3;
    te.PassBlock = 0;
    // A kickoff average of 0 lies outside the accepted 40 to 70, so it is loaded as 40; without
    // that, saving this player unchanged would be refused.
    te.KickoffAverage = 0;
    te.Salary = 900;
    te.Age = 27;
    auto& st = slots.PlayerStats(3, 1, 1);
    st.GamesPlayed = 16;
    st.Receptions = 40;
    st.ReceivingYards = 480;
    // Set 2 has 12 receptions against 40 in set 1, so loading from or saving to the wrong set
    // shows up.
    slots.PlayerStats(3, 1, 2).Receptions = 12;
  }
  void TearDown() override { ResetLeagueState(); }

  // Starts from player 3 with statistics set 1 and replaces the named boxes. The names must match
  // the editor's own, since the save looks for its values under those.
  static PlayerEditorBoxes Edited(std::initializer_list<std::pair<const char*, const char*>> changes) {
    auto boxes = LoadPlayerBoxes(3, 1, 1);
    for (const auto& [box, text] : changes) boxes[box] = text;
    return boxes;
  }
  // Saves the boxes as player 3 and returns the message (empty when stored).
  static std::string Save(const PlayerEditorBoxes& boxes) {
    // The save takes the place by reference, because for a new player it reports the place it
    // found. Here it is an existing player, so a local copy will do. The last arguments are slot
    // 1, team 5 and statistics set 1.
    long player = 3;
    return SavePlayerBoxes(boxes, false, player, 1, 5, 1);
  }
  // Refers to the stored record itself, so it shows the state after a save; a test that needs the
  // old values must copy it first.
  static const PlayerBioRecord& Tight() { return State().slots.PlayerBio(3, 1); }
};

TEST_F(PlayerEditorTest, LoadsThePlayerAndShowsZeroStatisticsEmpty) {
  const auto boxes = LoadPlayerBoxes(3, 1, 1);
  EXPECT_EQ(boxes.at("FTEXT"), "Hale, Victor");
  EXPECT_EQ(boxes.at("POText"), "TE");
  EXPECT_EQ(boxes.at("PDText"), "");
  EXPECT_EQ(boxes.at("KOAVTEXT"), "40");  // stored 0
  EXPECT_EQ(boxes.at("GText"), "16");
  EXPECT_EQ(boxes.at("CANOText"), "40");
  EXPECT_EQ(boxes.at("RNATText"), "");
  // Only statistics are left empty at zero. A rating of 0 is shown as a figure.
  EXPECT_EQ(boxes.at("BKPTEXT"), "0");
  EXPECT_EQ(LoadPlayerBoxes(3, 1, 2).at("CANOText"), "12");
}

// Each typed value against the checks: refused ones leave the player as he was.
TEST_F(PlayerEditorTest, RefusesWhatTheChecksRefuseAndChangesNothing) {
  struct Case {
    const char* box;
    const char* text;
    const char* message;  // part of the message; empty when the save goes through
  };
  // Limits are tried from both sides where both matter: 70 is accepted and 71 refused for the
  // kickoff distance, 255 and 256 for durability. Text such as "12x" is refused as a whole instead
  // of being read as 12, and a name of blanks counts as no name.
  const std::vector<Case> cases = {
      {"SHORTTEXT", "6", "Short yardage must be from 1 to 5"},
      {"SHORTTEXT", "10", "Short yardage must be from 1 to 5"},  // "10" lies between "1" and "5" as text
      {"SHORTTEXT", "", "Short yardage must be from 1 to 5"},
      {"SHORTTEXT", "5", ""},
      {"SHORTTEXT", "1", ""},
      {"BREAKTEXT", "0", "Breakaway must be from 1 to 5"},
      {"STYLETEXT", "X", "Rushing style must be I, O or B"},
      {"KOAVTEXT", "39", "Kickoff distance must be from 40 to 70"},
      {"KOAVTEXT", "71", "Kickoff distance must be from 40 to 70"},
      {"KOAVTEXT", "70", ""},
      {"BKRTEXT", "0", "tight end's run block"},
      {"BKRTEXT", "6", "tight end's run block"},
      {"BKRTEXT", "5", ""},
      {"DURABILITYTEXT", "256", "Durability must be from 0 to 255"},
      {"DURABILITYTEXT", "255", ""},
      {"SALARYTEXT", "40000", "Salary must be from 0 to 32000"},
      {"AGEText", "100", "Age must be from 0 to 99"},
      {"CURRENTINJURY", "-1", "Current injury must be from 0 to 255"},
      {"RNYDText", "12x", "Rushing yards must be a whole number"},
      {"CANOText", "300", "Receptions must be from 0 to 255"},
      {"RNYDText", "-40000", "Rushing yards must be from -32768 to 32767"},
      {"PACMText", "11", "Completions cannot be more than pass attempts"},
      {"POText", "XX", "offensive position is not a valid code"},
      {"PDText", "LB-X", "defensive position is not a valid code"},
      {"PSText", "ALL", "special teams position is not a valid code"},
      {"STEXT", " ", "needs a short name"},
      {"FTEXT", "", "needs a full name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " = \"" + c.text + "\"");
    // An accepted case has really changed player 3, so the state is rebuilt before the next one.
    SetUp();
    auto boxes = Edited({{c.box, c.text}});
    // Pass attempts go from 0 to 10 in every case. This gives the completions case its limit, 11
    // against 10, and gives refused cases a changed figure that must not be stored, whichever box
    // they test.
    boxes["PAATTEXT"] = "10";
    // Both records are copied, not referred to, so that they keep the values from before the save.
    const PlayerBioRecord before = Tight();
    const auto stats_before = State().slots.PlayerStats(3, 1, 1);
    const std::string message = Save(boxes);
    if (*c.message == '\0') {
      EXPECT_EQ(message, "");
    } else {
      // A refusal must leave ratings and statistics alike untouched, so values of both records are
      // compared; storing some boxes before a later check fails would show here.
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
      EXPECT_EQ(Tight().ShortYardage, before.ShortYardage);
      EXPECT_EQ(Tight().Durability, before.Durability);
      EXPECT_EQ(Tight().Salary, before.Salary);
      EXPECT_EQ(State().slots.PlayerStats(3, 1, 1).Receptions, stats_before.Receptions);
      EXPECT_EQ(State().slots.PlayerStats(3, 1, 1).PassAttempts, 0);
    }
  }
}

TEST_F(PlayerEditorTest, PassingChecksCompareAttemptsCompletionsAndTouchdowns) {
  // Interceptions cannot exceed the passes that were not completed: 10 - 6 leaves 4, so 5 is
  // refused. The accepted save further down uses exactly 4.
  EXPECT_NE(Save(Edited({{"PAATTEXT", "10"}, {"PACMText", "6"}, {"PAINTEXT", "5"}})).find("Interceptions"),
            std::string::npos);
  // Touchdown passes are limited by completions, so 7 against 6 is refused while 6 against 6 goes
  // through below.
  EXPECT_NE(Save(Edited({{"PAATTEXT", "10"}, {"PACMText", "6"}, {"PATDText", "7"}})).find("Touchdown passes"),
            std::string::npos);
  // The last failing check is the one reported.
  EXPECT_NE(Save(Edited({{"PAATTEXT", "10"}, {"PACMText", "11"}, {"FTEXT", ""}})).find("full name"),
            std::string::npos);
  EXPECT_EQ(Save(Edited({{"PAATTEXT", "10"}, {"PACMText", "6"}, {"PAINTEXT", "4"}, {"PATDText", "6"}})), "");
  EXPECT_EQ(State().slots.PlayerStats(3, 1, 1).PassCompletions, 6);
}

// Blocking and defence ratings by position code.
TEST_F(PlayerEditorTest, RatingsFollowThePositionCodes) {
  struct Case {
    const char* off;
    const char* def;
    const char* run_block;
    const char* pass_block;
    const char* run_def;
    const char* pass_def;
    const char* rush;
    bool ok;
    // The stored values are compared only when the save is accepted, so the zeros in refused rows
    // carry no meaning.
    int stored_run_block, stored_pass_block, stored_pass_def;
  };
  // Some ratings are set to 0 for a position instead of being refused, as with the quarterback's
  // blocks of 7. For the end with 4, 3 and 5 this also decides the total: 12 would exceed the
  // limit that refuses 11, but without the pass defence it is 9. The cornerback's 2 + 8 = 10 is
  // still accepted.
  const std::vector<Case> cases = {
      {"G", "", "10", "10", "0", "0", "0", true, 10, 10, 0},
      {"G", "", "11", "0", "0", "0", "0", false, 0, 0, 0},
      {"G", "", "3", "11", "0", "0", "0", false, 0, 0, 0},
      {"WR", "", "2", "0", "0", "0", "0", false, 0, 0, 0},
      {"WR", "", "1", "4", "0", "0", "0", true, 1, 0, 0},  // a receiver's pass block is set to 0
      {"QB", "", "7", "7", "0", "0", "0", true, 0, 0, 0},
      {"RB", "", "5", "2", "0", "0", "0", false, 0, 0, 0},
      {"RB", "", "-3", "1", "0", "0", "0", true, 0, 1, 0},  // negative becomes 0
      {"", "DE", "0", "0", "4", "3", "5", true, 0, 0, 0},   // a lineman's pass defence is 0
      {"", "DE", "0", "0", "5", "0", "6", false, 0, 0, 0},  // 11 in all
      {"", "CB", "0", "0", "2", "8", "0", true, 0, 0, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.off) + "/" + c.def + " " + c.run_block + " " + c.pass_block);
    SetUp();
    // Boxes not named here keep the tight end's valid values, so the result depends on the codes
    // and the ratings of the row.
    const std::string message = Save(Edited({{"POText", c.off},
                                             {"PDText", c.def},
                                             {"BKRTEXT", c.run_block},
                                             {"BKPTEXT", c.pass_block},
                                             {"DFRNTEXT", c.run_def},
                                             {"DFPSTEXT", c.pass_def},
                                             {"DFRHTEXT", c.rush}}));
    EXPECT_EQ(message.empty(), c.ok) << message;
    if (c.ok) {
      EXPECT_EQ(Tight().RunBlock, c.stored_run_block);
      EXPECT_EQ(Tight().PassBlock, c.stored_pass_block);
      EXPECT_EQ(Tight().PassDefense, c.stored_pass_def);
    } else {
      // No refused row has TE as its offensive code, so finding TE shows that the new code was not
      // stored.
      EXPECT_EQ(Tight().OffPositionCode.str(), "TE");
    }
  }
}

TEST_F(PlayerEditorTest, StoresEveryBoxOfTheChosenSet) {
  // The boxes are loaded from set 1 but saved to set 2 below. Negative figures are included on
  // purpose, since rushing yards and kickoff coverage yards must keep their sign.
  auto boxes = Edited({{"FTEXT", "Stone, Ray"},
                       {"STEXT", "Stone"},
                       {"POText", "RB"},
                       {"PSText", "KR"},
                       {"SALARYTEXT", ""},
                       {"AGEText", "24"},
                       {"CURRENTINJURY", "2"},
                       {"STYLETEXT", "B"},
                       {"BKRTEXT", "2"},
                       {"KOAVTEXT", "55"},
                       {"KOAJTEXT", "-3"},
                       {"GText", "12"},
                       {"RNATText", "150"},
                       {"RNYDText", "-12"},
                       {"FGLTEXT", "48"},
                       {"PTYDALTEXT", "300"},
                       {"FFText", "2"}});
  long player = 3;
  // The last argument chooses the statistics set to write. The save replaces that set with what
  // the boxes hold, so the 12 receptions stored there become the 40 loaded from set 1.
  ASSERT_EQ(SavePlayerBoxes(boxes, false, player, 1, 5, 2), "");
  const auto& bio = Tight();
  EXPECT_EQ(bio.FullName.str(), "Stone, Ray");
  EXPECT_EQ(bio.OffPositionCode.str(), "RB");
  EXPECT_EQ(bio.SpecPositionCode.str(), "KR");
  EXPECT_EQ(bio.Salary, 500);  // an empty salary takes the default
  EXPECT_EQ(bio.Age, 24);
  EXPECT_EQ(bio.InjuryGames, 2);
  EXPECT_EQ(bio.RunnerStyle.str(), "B");
  EXPECT_EQ(bio.KickoffAverage, 55);
  EXPECT_EQ(bio.KickoffCoverageYards, -3);
  const auto& computer = State().slots.PlayerStats(3, 1, 2);
  EXPECT_EQ(computer.GamesPlayed, 12);
  EXPECT_EQ(computer.RushAttempts, 150);
  EXPECT_EQ(computer.RushYards, -12);
  EXPECT_EQ(computer.Receptions, 40);  // the boxes held set 1's figures
  EXPECT_EQ(computer.LongestFieldGoal, 48);
  EXPECT_EQ(computer.PuntReturnYardsAllowed, 300);
  EXPECT_EQ(computer.ForcedFumbles, 2);
  // Set 1 must not be touched: its rushing attempts stay 0 although the boxes had 150.
  EXPECT_EQ(State().slots.PlayerStats(3, 1, 1).RushAttempts, 0);
}

TEST_F(PlayerEditorTest, ANewPlayerTakesTheLowestFreePlace) {
  auto boxes = NewPlayerBoxes();
  EXPECT_EQ(boxes.at("DURABILITYTEXT"), "4");
  EXPECT_EQ(boxes.at("STYLETEXT"), "O");
  EXPECT_EQ(boxes.at("RNATText"), "");
  boxes["FTEXT"] = "New, Guy";
  boxes["STEXT"] = "New";
  boxes["PDText"] = "LB";
  auto& slots = State().slots;
  // For a new player the place passed in is not used as a choice; the save writes the place it
  // found into this variable.
  long player = 0;
  ASSERT_EQ(SavePlayerBoxes(boxes, true, player, 1, 5, 1), "");
  EXPECT_EQ(player, 41);
  EXPECT_EQ(slots.RosterSize[1], 41);
  EXPECT_EQ(slots.PlayerBio(41, 1).TeamByte, 5);
  // Usage has no box in this test, so 3 is what the save itself gives to a new player.
  EXPECT_EQ(slots.PlayerBio(41, 1).RushingUsage, 3);

  // A released player's place is reused, its roles cleared; the roster keeps its size.
  auto& released = slots.PlayerBio(7, 1);
  // Clearing TeamByte frees place 7, below the end of the roster. The reference stays bound to
  // that place, so after the save it shows the new player.
  released.TeamByte = 0;
  released.KickerMark = 1;
  released.InactiveMark = 99;
  released.OffensePlatoonPositions[2] = 4;
  // The platoon position is kept both in the player's record and in the slot's flags. Both must be
  // cleared, or the new player would inherit a role from the released one.
  slots.OffensePlatoonFlags(7, 1, 2) = 4;
  boxes["FTEXT"] = "Second, Guy";
  player = 0;
  ASSERT_EQ(SavePlayerBoxes(boxes, true, player, 1, 5, 1), "");
  EXPECT_EQ(player, 7);
  // RosterSize reaches to the last place in use, so filling a gap at 7 leaves it at 41.
  EXPECT_EQ(slots.RosterSize[1], 41);
  EXPECT_EQ(released.TeamByte, 5);
  EXPECT_EQ(released.FullName.str(), "Second, Guy");
  EXPECT_EQ(released.KickerMark, 0);
  EXPECT_EQ(released.InactiveMark, 0);
  EXPECT_EQ(released.OffensePlatoonPositions[2], 0);
  EXPECT_EQ(slots.OffensePlatoonFlags(7, 1, 2), 0);

  // A full team takes nobody.
  for (long p = 1; p <= 75; ++p) slots.PlayerBio(p, 1).TeamByte = 5;
  player = 0;
  // The team has 75 places, and with all of them taken the save has no free place to return. The
  // boxes themselves are still valid, so the message can only come from the search for a place.
  EXPECT_EQ(SavePlayerBoxes(boxes, true, player, 1, 5, 1), "This team is full!");
}

TEST_F(PlayerEditorTest, ProjectionsScaleAGroupAndKeepTheFumbleRate) {
  auto boxes = NewPlayerBoxes();
  boxes["RNATText"] = "100";
  boxes["RNYDText"] = "400";
  boxes["RNTDText"] = "3";
  boxes["CANOText"] = "9";
  boxes["FMNOTEXT"] = "11";
  // Yards, touchdowns, then the fumbles.
  testing_random::Script({0.5, 0.0, 0.9}, true);
  // Attempts grow by a tenth, from 100 to 110, without drawing a number. The fumble rate is taken
  // before the growth, with 100 attempts + 9 receptions + 1 = 110, and applied after it to 110 + 9
  // + 1 = 120, so receptions count as touches although they are not scaled.
  ProjectStatistics(boxes, 0, true);
  EXPECT_EQ(boxes["RNATText"], "110");
  EXPECT_EQ(boxes["RNYDText"], "440");  // Int(440.0 + 0.5)
  EXPECT_EQ(boxes["RNTDText"], "3");    // Int(3.3 + 0)
  // Rate 11 / 110, on 120 touches: Int(12 + 0.9).
  EXPECT_EQ(boxes["FMNOTEXT"], "12");
  // Receptions belong to another group and must stay as typed.
  EXPECT_EQ(boxes["CANOText"], "9");

  boxes["RNATText"] = "5";
  testing_random::Script({0.0, 0.0, 0.0}, true);
  ProjectStatistics(boxes, 0, true);
  // Attempts are rounded to the nearest whole number with a fixed 0.5, whatever the script holds,
  // so 5 x 1.1 = 5.5 becomes 6.
  EXPECT_EQ(boxes["RNATText"], "6");  // Int(5.5 + 0.5)

  boxes["TKText"] = "50";
  testing_random::Script(std::vector<double>(11, 0.0), true);
  // With false the group shrinks by a tenth: 50 x 0.9 = 45. The rushing attempts checked
  // afterwards stay at 6 because group 5 does not include them.
  ProjectStatistics(boxes, 5, false);
  EXPECT_EQ(boxes["TKText"], "45");
  EXPECT_EQ(boxes["RNATText"], "6");
  // The script is shared by whatever draws random numbers, so it is emptied before the test ends.
  testing_random::Script({});
}

}  // namespace
}  // namespace zentor
