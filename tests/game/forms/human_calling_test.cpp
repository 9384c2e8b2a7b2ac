// A human coach calls plays on the game screen: every play button, quick button and special
// play, the typed codes of the play list, the options, the defence's calls with the key/double
// choice, and the calls the situation refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coach/play_call.h"
#include "coach/snap_loop.h"
#include "game/defence_calls.h"
#include "game/forms/game_screen_fixture.h"
#include "model/arith.h"
#include "platform/messages.h"

namespace zentor::testing_game {
namespace {

using platform::MsgResult;
using platform::testing_platform::AnswerMessage;
using platform::testing_platform::Click;
using platform::testing_platform::ClickItem;
using platform::testing_platform::PressKey;

class HumanCallingTest : public GameScreenTest {
 protected:
  // Both sides coached here, at the visitor's first offensive call after the kickoff.
  GAMEFORM& OpenGame() {
    SetUpShownGame("H", "H", 23);
    GAMEFORM& form = Screen();
    form.Show();
    EXPECT_TRUE(CallUntil(form, [] { return Phase("OFFENSE") && State().game.PlayNumber > 1; }));
    return form;
  }
  static bool Phase(const std::string& phase) { return State().game.PlayPhase == phase; }
  // Types keys into the play list.
  static void Type(GAMEFORM& form, const std::string& keys) {
    for (char key : keys) PressKey(form.List1, static_cast<unsigned char>(key));
  }
  // Back from the ball-carrier choice to the offence's call.
  static void Back(GAMEFORM& form) {
    ASSERT_TRUE(Phase(OffenseCalledPhase));
    Click(form.CancelOffPlayer);
    ASSERT_TRUE(Phase("OFFENSE"));
  }
  // Mid-field, first and ten: every play may be called.
  static void MidField() {
    auto& g = State().game;
    g.BallSpot = 50;
    g.Down = 1;
    g.YardsToGo = 10;
  }
};

TEST_F(HumanCallingTest, EveryPlayButtonCallsItsPlay) {
  GAMEFORM& form = OpenGame();
  MidField();
  const Long plays[33] = {0,  2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 16, 17, 18, 19,
                          20, 21, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37};
  for (int i = 1; i <= 32; ++i) {
    SCOPED_TRACE(form.OffCommand(i).Caption());
    Click(form.OffCommand(i));
    EXPECT_EQ(State().call.CalledPlay, plays[i]);
    // The button's caption is its play's.
    EXPECT_EQ(form.OffCommand(i).Caption(), OffensePlayCaption(plays[i]));
    EXPECT_TRUE(form.OffPlayerFrame.Visible());
    Back(form);
  }
  const Long quick[6] = {0, 1, 8, 15, 22, 30};
  for (int k = 1; k <= 5; ++k) {
    Click(form.QuickCommand(k));
    EXPECT_EQ(State().call.CalledPlay, quick[k]);
    Back(form);
  }
  // The special plays: the corner fade only inside the 20, the safety only inside the own 20.
  for (int k = 1; k <= 15; ++k) {
    Click(form.TrickCommand(1));
    ASSERT_TRUE(form.SpecialOffenseFrame.Visible());
    if (k == 1) AnswerMessage(MsgResult::Ok, "corner fade");
    if (k == 15) AnswerMessage(MsgResult::Ok, "safety");
    Click(form.SpecialOffenseCommand(k));
    EXPECT_EQ(State().call.CalledPlay, 37 + k);
    if (k == 1 || k == 15) {
      EXPECT_TRUE(Phase("OFFENSE"));
      EXPECT_TRUE(form.OffenseFrame.Visible());
    } else {
      Back(form);
    }
  }
}

TEST_F(HumanCallingTest, TypedCodesCallTheSamePlaysAsTheButtons) {
  GAMEFORM& form = OpenGame();
  MidField();
  auto& call = State().call;
  Type(form, "21");
  EXPECT_EQ(call.CalledPlay, 9);
  EXPECT_EQ(call.OffensePlayType, "SWEEP");
  EXPECT_EQ(call.RunDirection, "L");
  EXPECT_EQ(call.CallKeyCount, 0);
  Back(form);
  Type(form, "10");
  EXPECT_EQ(call.CalledPlay, 1);
  Back(form);
  Type(form, "62");
  EXPECT_EQ(call.CalledPlay, 37);
  EXPECT_EQ(call.OffensePlayType, "BOMB");
  Back(form);
  // An option: the shotgun, and the typing starts over.
  Type(form, "04");
  EXPECT_EQ(call.CoachOptionA, "Y");
  EXPECT_EQ(form.ShotgunCheck.Value(), 1);
  EXPECT_EQ(call.CallKeyCount, 0);
  EXPECT_TRUE(Phase("OFFENSE"));
  // A key that starts no code is dropped; so is a code that means nothing.
  Type(form, "X");
  EXPECT_EQ(call.CallKeyCount, 0);
  Type(form, "60");
  EXPECT_TRUE(Phase("OFFENSE"));
  EXPECT_EQ(call.CallKeyCount, 0);
  // A platoon, refused while the lineups are locked.
  Type(form, "P4");
  EXPECT_EQ(State().game.OffPlatoon, 4);
  EXPECT_EQ(form.OffensePlatoonList.ListIndex(), 3);
  State().play.SubstitutionLocked = "Y";
  AnswerMessage(MsgResult::Ok, "not allowed");
  Type(form, "P1");
  EXPECT_EQ(State().game.OffPlatoon, 4);
  State().play.SubstitutionLocked = "N";
  // The punt off fourth down.
  State().game.Down = 4;
  Type(form, "88");
  EXPECT_TRUE(Phase("PUNT"));
  EXPECT_TRUE(form.SpecialTeamsFrame.Visible());
  // Escape takes the punter back to the offence.
  PressKey(form.List1, 27);
  EXPECT_TRUE(Phase("OFFENSE"));
  // The field goal, as its button: confirmed off fourth down.
  State().game.Down = 3;
  State().game.BallSpot = 20;
  AnswerMessage(MsgResult::Yes, "field goal");
  Type(form, "99");
  EXPECT_TRUE(Phase("FIELDGOAL"));
  // The kicking choice by its digit; a digit out of range is dropped.
  Type(form, "7");
  EXPECT_TRUE(Phase("FIELDGOAL"));
  EXPECT_EQ(call.CallKeyCount, 0);
  Type(form, "5");
  EXPECT_TRUE(Phase("OFFENSE")) << "choice 5 goes back to the offence";
}

TEST_F(HumanCallingTest, TheBallCarrierIsChosenByButtonOrDigit) {
  GAMEFORM& form = OpenGame();
  MidField();
  auto& s = State();
  Click(form.OffCommand(13));  // short cross
  const Long offence = s.game.OffenseTeam;
  Type(form, "2");
  EXPECT_TRUE(Phase("DEFENSE"));
  EXPECT_EQ(s.play.BallCarrier, s.slots.OffenseLineups(offence, 2, s.game.OffPlatoon));
  // The defence's single digit: the goal-line defence at once, and the play is run.
  const Long play = s.game.PlayNumber;
  Type(form, "1");
  EXPECT_GT(s.game.PlayNumber, play);
}

TEST_F(HumanCallingTest, TheDefencesCodesSetOptionsSwapCornersAndSendBlitzers) {
  GAMEFORM& form = OpenGame();
  MidField();
  auto& s = State();
  Click(form.OffCommand(13));
  Click(form.OffPlayerCommand(1));
  ASSERT_TRUE(Phase("DEFENSE"));
  const Long defence = s.game.DefenseTeam;
  Type(form, "02");
  EXPECT_EQ(s.call.CoverageScheme, ManCoverageCode);
  EXPECT_TRUE(form.CoverageOption(2).Value());
  Type(form, "04");
  EXPECT_EQ(s.call.CoverageDepth, TightCoverageCode);
  Type(form, "93");
  EXPECT_EQ(s.call.DefenseOption, OutsideLineCode);
  const Byte swap = s.play.CornerSwapSides[defence];
  Type(form, "99");
  EXPECT_NE(s.play.CornerSwapSides[defence], swap);
  // "83" sends the third blitzer when the list has three lines.
  ASSERT_GE(form.BlitzList.ListCount(), 3);
  Type(form, "83");
  EXPECT_EQ(form.BlitzCheck(3).Value(), 1);
  EXPECT_EQ(s.play.BlitzChecked[3], 1);
  EXPECT_EQ(s.call.BlitzCount, 1);
  Click(form.BlitzCheck(3));
  EXPECT_EQ(s.call.BlitzCount, 0);
  EXPECT_EQ(s.play.BlitzChecked[3], 0);
  // "5" with man coverage opens the key/double choice; its digits pick the receivers.
  Type(form, "5");
  EXPECT_TRUE(form.DefPlayerFrame.Visible());
  Click(form.BackToDefenseCommand);
  EXPECT_TRUE(form.DefenseFrame.Visible());
}

TEST_F(HumanCallingTest, TheKeyAndDoubleChoiceLivesInTheDefencesBox) {
  GAMEFORM& form = OpenGame();
  MidField();
  auto& s = State();
  Click(form.OffCommand(13));
  Click(form.OffPlayerCommand(1));
  ASSERT_TRUE(Phase("DEFENSE"));
  // A pass defence with zone coverage is called at once...
  Click(form.CoverageOption(1));
  const Long play = s.game.PlayNumber;
  Click(form.DefCommand(5));
  EXPECT_GT(s.game.PlayNumber, play);
  ASSERT_TRUE(CallUntil(form, [] { return Phase("DEFENSE"); }));
  // ...a double cover of two receivers takes two picks.
  const Long offence = s.game.OffenseTeam;
  Click(form.DefCommand(3));
  ASSERT_TRUE(form.DefPlayerFrame.Visible());
  EXPECT_EQ(s.call.CoverageScheme, ManCoverageCode);
  EXPECT_TRUE(form.Option2.Visible() || s.game.DefPlatoon == 6);
  EXPECT_FALSE(form.KeyDoubleCommand(8).Enabled());
  Click(form.Option2);
  Click(form.KeyDoubleCommand(1));
  EXPECT_TRUE(form.DefPlayerFrame.Visible()) << "one receiver picked of two";
  EXPECT_EQ(s.play.DefenderPicks[1], s.slots.OffenseLineups(offence, 1, s.game.OffPlatoon));
  const Long before = s.game.PlayNumber;
  Click(form.KeyDoubleCommand(2));
  EXPECT_EQ(s.call.TwoReceiversDoubled, "Y");
  EXPECT_GT(s.game.PlayNumber, before);
  // A key call offers the run key, refused with the nickel.
  ASSERT_TRUE(CallUntil(form, [] { return Phase("DEFENSE"); }));
  ClickItem(form.DefensePlatoonList, 2);
  ASSERT_EQ(s.game.DefPlatoon, 3);
  Click(form.DefCommand(2));
  EXPECT_TRUE(form.KeyDoubleCommand(8).Enabled());
  EXPECT_FALSE(form.Option2.Visible());
  AnswerMessage(MsgResult::Ok, "run key");
  Click(form.KeyDoubleCommand(8));
  EXPECT_TRUE(form.DefPlayerFrame.Visible());
  // The button empties the play list, so typing there does nothing; opened by its digit the
  // box keeps the list, and a digit is its button.
  PressKey(form.List1, '7');
  EXPECT_TRUE(form.DefPlayerFrame.Visible());
  Click(form.BackToDefenseCommand);
  Click(form.DefCommand(1));
  ASSERT_TRUE(CallUntil(form, [] { return Phase("DEFENSE"); }));
  Type(form, "2");
  ASSERT_TRUE(form.DefPlayerFrame.Visible());
  PressKey(form.List1, '9');
  EXPECT_TRUE(form.DefPlayerFrame.Visible()) << "no button 9";
  PressKey(form.List1, '7');
  EXPECT_FALSE(form.DefPlayerFrame.Visible());
}

TEST_F(HumanCallingTest, ADefensivePlatoonChangeNamesItsBlitzersAndRebuildsTheSpyList) {
  GAMEFORM& form = OpenGame();
  MidField();
  auto& s = State();
  Click(form.OffCommand(13));
  Click(form.OffPlayerCommand(1));
  ASSERT_TRUE(Phase("DEFENSE"));
  ClickItem(form.DefensePlatoonList, 3);
  EXPECT_EQ(s.game.DefPlatoon, 4);
  EXPECT_EQ(form.DefCommand(8).Caption(), BlitzCallCaption(8));
  EXPECT_EQ(form.DefCommand(9).Caption(), BlitzCallCaption(9));
  // The best rusher of the new blitz list, the earlier one of equals.
  const Long side = s.game.DefenseTeam;
  long best = -1;
  Long top = 0;
  for (long k = 1; k <= 8; ++k) {
    const Long player = s.play.BlitzListPlayers[k];
    if (player != 0 && s.slots.PlayerBio(player, side).PassRush > best) {
      best = s.slots.PlayerBio(player, side).PassRush;
      top = player;
    }
  }
  EXPECT_EQ(s.play.TopBlitzer, top);
  ASSERT_GE(form.QBspyList.ListCount(), 1);
  EXPECT_EQ(form.QBspyList.List(0), "None");
  if (form.QBspyList.ListCount() > 1) {
    ClickItem(form.QBspyList, 1);
    EXPECT_EQ(s.play.QBSpy[side], s.play.FrontDefenderRows(1, side));
    ClickItem(form.QBspyList, 0);
    EXPECT_EQ(s.play.QBSpy[side], 0);
  }
}

TEST_F(HumanCallingTest, OptionsThatExcludeEachOtherUntickEachOther) {
  GAMEFORM& form = OpenGame();
  auto& s = State();
  auto& call = s.call;
  Click(form.CounterCheck);
  EXPECT_EQ(call.CoachOptionD, "Y");
  Click(form.RolloutCheck);
  EXPECT_EQ(call.RolloutOption, "Y");
  EXPECT_EQ(call.CoachOptionD, "N");
  EXPECT_EQ(form.CounterCheck.Value(), 0);
  Click(form.CounterCheck);
  Click(form.PlayActionCheck);
  EXPECT_EQ(call.CoachOptionC, "Y");
  EXPECT_EQ(form.CounterCheck.Value(), 0);
  Click(form.CounterCheck);
  EXPECT_EQ(call.CoachOptionC, "N");
  EXPECT_EQ(form.PlayActionCheck.Value(), 0);
  Click(form.HeadOBCheck);
  EXPECT_EQ(s.play.HeadOutOfBoundsOption, "Y");
  Click(form.StayInBoundsCheck);
  EXPECT_EQ(call.StayInBoundsOption, "Y");
  EXPECT_EQ(s.play.HeadOutOfBoundsOption, "N");
  EXPECT_EQ(form.HeadOBCheck.Value(), 0);
  for (auto [box, flag] : std::vector<std::pair<platform::CheckBox*, std::string*>>{
           {&form.RunSafeCheck, &call.RunSafeOption},
           {&form.MotionCheck, &call.CoachOptionB},
           {&form.NoScrambleCheck, &call.NoScramble},
           {&form.MaxProtectCheck, &call.MaxProtect},
           {&form.NoDumpOffCheck, &call.NoDumpOffOption}}) {
    Click(*box);
    EXPECT_EQ(*flag, "Y") << box->Name();
    Click(*box);
    EXPECT_EQ(*flag, "N") << box->Name();
  }
  const std::string strong = call.StrongSide;
  Click(form.StrongCommand);
  EXPECT_NE(call.StrongSide, strong);
  // The first special formation needs two backs in the backfield.
  s.play.FormationRBCount = 1;
  ClickItem(form.SpecialFormationsList, 1);
  EXPECT_EQ(call.SpecialPlayFlag, 0);
  EXPECT_EQ(form.SpecialFormationsList.ListIndex(), 0);
  s.play.FormationRBCount = 2;
  Click(form.ShotgunCheck);
  ClickItem(form.SpecialFormationsList, 1);
  EXPECT_EQ(call.SpecialPlayFlag, 1);
  EXPECT_EQ(call.CoachOptionA, "N") << "the formation ends the shotgun";
  Click(form.ShotgunCheck);
  EXPECT_EQ(call.SpecialPlayFlag, 0) << "the shotgun ends the formation";
}

TEST_F(HumanCallingTest, ARefusedCallSaysWhyAndLeavesTheOffenceToCallAgain) {
  GAMEFORM& form = OpenGame();
  MidField();
  auto& s = State();
  const Long play = s.game.PlayNumber;
  Click(form.ShotgunCheck);
  AnswerMessage(MsgResult::Ok, "shotgun");
  Click(form.OffCommand(1));  // a dive from the shotgun
  EXPECT_TRUE(Phase("OFFENSE"));
  EXPECT_TRUE(form.OffenseFrame.Visible());
  EXPECT_EQ(s.game.PlayNumber, play);
  // A long pass inside the 10 is refused after the ball carrier was offered.
  s.game.BallSpot = 8;
  AnswerMessage(MsgResult::Ok, "inside the 10");
  Type(form, "51");
  EXPECT_TRUE(Phase("OFFENSE"));
  EXPECT_TRUE(form.OffenseFrame.Visible());
  // A time-out asked for and declined lets the key go on as a typed code.
  s.game.TimeoutsLeft[s.game.OffenseTeam] = 2;
  AnswerMessage(MsgResult::No, "time-out");
  Type(form, "T");
  EXPECT_EQ(s.game.TimeoutsLeft[s.game.OffenseTeam], 2);
  EXPECT_EQ(s.call.CallKeyCount, 0);
  AnswerMessage(MsgResult::Yes, "time-out");
  Type(form, "t");
  EXPECT_EQ(s.game.TimeoutsLeft[s.game.OffenseTeam], 1);
}

}  // namespace
}  // namespace zentor::testing_game
