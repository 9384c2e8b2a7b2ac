// The in-game dialogs on the fixture league, driven as a coach drives them: what each shows,
// who may answer, and what each button and key writes into the game. With
// ZENTOR_SCREENSHOT_DIR set, each dialog's picture is written in a typical state.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "coach/play_call.h"
#include "engine/new_game.h"
#include "engine/replay_challenges.h"
#include "game/clock_dialog.h"
#include "game/forms/game_screen_fixture.h"
#include "game/forms/in_game_dialogs.h"
#include "game/forms/match_form.h"
#include "game/forms/quick_sub_form.h"
#include "game/matchup_analysis.h"
#include "game/quick_sub.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "platform/colors.h"
#include "platform/messages.h"

namespace zentor::testing_game {
namespace {

using platform::MsgResult;
using platform::testing_platform::AnswerMessage;
using platform::testing_platform::AnswerModal;
using platform::testing_platform::ChooseMenu;
using platform::testing_platform::Click;
using platform::testing_platform::ClickItem;
using platform::testing_platform::CloseBox;
using platform::testing_platform::DoubleClickItem;
using platform::testing_platform::FireTimer;
using platform::testing_platform::MouseClick;
using platform::testing_platform::Pauses;
using platform::testing_platform::PressKey;

// Base of the dialog tests. A test either sets up bare game state with SetUpGame or walks the real
// screen to a snap with OpenAtVisitorsOffence. It then hands over a callback that answers the
// dialog while it is open, and what that answer wrote into State() is checked afterwards.
class InGameDialogsTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    InstallInGameDialogs();
  }
  // The visitor coached here against the computer, the home side receiving.
  void SetUpGame(const char* visitor = "H", const char* home = "C") {
    // The two letters are the coach types of sides 1 and 2: H is a person at this screen, C the
    // computer. Most dialogs decide from them whom they ask.
    SetUpShownGame(visitor, home, 71);
    auto& g = State().game;
    // Side 1 gets the ball whatever the set-up left, so penalty, clock and challenge tests start
    // from a known offence. Tests that need the other case swap both fields together.
    g.OffenseTeam = 1;
    g.DefenseTeam = 2;
  }
  // The game on the screen, called through the box until the visitor calls its offence.
  GAMEFORM& OpenAtVisitorsOffence() {
    SetUpShownGame("H", "C", 71);
    GAMEFORM& form = Screen();
    form.Show();
    // PlayNumber above 1 rules out the opening play, so the test starts in a game already under
    // way, with side 1 about to call its play.
    EXPECT_TRUE(CallUntil(form, [] {
      const auto& g = State().game;
      return g.PlayPhase == "OFFENSE" && g.OffenseTeam == 1 && g.PlayNumber > 1;
    }));
    return form;
  }
  // The field shows a player's label once the field display has drawn the formation.
  static void ShowOnField(platform::Label& label) { label.SetVisible(true); }
  // Compares the contents of the pictures, not the controls, so a signal copied into the referee's
  // image still counts as the same.
  static bool SamePicture(const platform::Image& a, const platform::Image& b) {
    return a.GetPicture().Image() == b.GetPicture().Image();
  }
};

// --- the penalty dialog ---

TEST_F(InGameDialogsTest, ThePenaltyShowsTheSituationTheFoulItsSignalAndItsYardage) {
  SetUpGame();
  auto& s = State();
  s.settings.PrefsRec.PenaltyDisplayPause = 1;
  s.game.Down = 3;
  s.game.YardsToGo = 7;
  s.play.YardLine = 42;
  s.play.PlayYards = 4;
  s.play.PenaltyCalled = "Defense Holding";
  s.play.PenaltyName = "Defense Holding - Team";
  s.play.PenaltyYards = 5;
  s.play.PenaltyAutoFirstDown = "Y";
  // The foul favours side 1, which is coached by a person, so the dialog has to wait for an
  // answer.
  s.play.PenaltyGainTeam = 1;
  // The checks sit inside the callback, so a dialog that was not opened would fail none of them.
  // This flag makes that case fail after the call returns.
  bool answered = false;
  screen_.referee = [&](REFEREE& f) {
    answered = true;
    EXPECT_EQ(f.Caption(), "Penalty!");
    EXPECT_EQ(f.Label1.Caption(), "PENALTY");
    EXPECT_EQ(f.Label2.Caption(), "Down: 3  To Go: 7  Ball On: 42  Play Gain: 4");
    EXPECT_EQ(f.Label3.Caption(), "Defense Holding - Team");
    // The text is put together from two fields: 5 from PenaltyYards, after a leading blank, and
    // the first-down ending because PenaltyAutoFirstDown is Y.
    EXPECT_EQ(f.Label4.Caption(), " 5 yards /automatic first down");
    EXPECT_EQ(f.SpecialLabel.Caption(), " ");
    for (platform::Control* c : std::vector<platform::Control*>{&f.RefereeImage, &f.Label3, &f.Label4})
      EXPECT_TRUE(c->Visible()) << c->Name();
    EXPECT_TRUE(f.ACCEPT.Enabled());
    EXPECT_EQ(f.ShownSignal(), RefereeSignal::Holding);
    EXPECT_TRUE(SamePicture(f.RefereeImage, f.SignalImage(RefereeSignal::Holding)));
    EXPECT_FALSE(f.Shape1.Visible()) << "the turn light is for internet games";
    EXPECT_FALSE(f.INTlabel.Visible());
    TakePicture(f, "signal");
    // Escape presses the hidden cancel button, which answers nothing (Enter goes to the
    // button that has the focus); the close box is refused.
    PressKey(f, 27);
    EXPECT_TRUE(f.Visible());
    CloseBox(f);
    EXPECT_TRUE(f.Visible());
    PressKey(f, 'd');
  };
  GameScreen().ShowReferee();
  EXPECT_TRUE(answered);
  EXPECT_EQ(s.play.PenaltyDecision, "D");
  // This must be a fatal check, since front() on an empty vector is undefined.
  ASSERT_FALSE(Pauses().empty());
  EXPECT_DOUBLE_EQ(Pauses().front(), 1.75) << "the call shows after the referee's pause";
}

// Goes through the combinations of the two forcing flags. With neither set, the coach's answer is
// written as given. PenaltyAutoDecline turns an accept into D, DeclineBlocked turns a decline into
// A, and when both are set the blocked decline wins, so even the accept that would have become D
// writes A.
TEST_F(InGameDialogsTest, EachButtonAndKeyWritesItsAnswerUnlessTheAnswerIsForced) {
  SetUpGame();
  auto& p = State().play;
  struct Case {
    const char* auto_decline;
    const char* blocked;
    int key;  // 0: the button
    bool accept;
    const char* writes;
  };
  // The keys come in both cases, 'a' and 'D', so the dialog has to take small and capital letters
  // alike.
  const Case cases[] = {
      {"N", "N", 0, true, "A"},    {"N", "N", 0, false, "D"},   {"N", "N", 'a', true, "A"},
      {"N", "N", 'D', false, "D"}, {"Y", "N", 0, true, "D"},    {"N", "Y", 0, false, "A"},
      {"Y", "Y", 0, true, "A"},    {"Y", "Y", 'd', false, "A"},
  };
  p.PenaltyCalled = "Offense Illegal Motion";  // no signal: the referee keeps standing
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.auto_decline) + c.blocked + (c.accept ? " accept" : " decline"));
    p.PenaltyAutoDecline = c.auto_decline;
    p.DeclineBlocked = c.blocked;
    screen_.referee = [&](REFEREE& f) {
      EXPECT_EQ(f.ShownSignal(), RefereeSignal::None);
      if (c.key != 0) {
        PressKey(f, c.key);
      } else {
        Click(c.accept ? f.ACCEPT : f.DECLINE);
      }
    };
    GameScreen().ShowReferee();
    EXPECT_EQ(p.PenaltyDecision, c.writes);
  }
}

// The referee form is one shared object, so its signal and picture last from one penalty to the
// next. The calls in this test build on each other and their order matters.
TEST_F(InGameDialogsTest, AFoulWithoutASignalKeepsThePictureOfTheLastOne) {
  SetUpGame();
  auto& p = State().play;
  // The foul is matched by its text, and this spelling is the one expected to find the ineligible
  // receiver signal.
  p.PenaltyCalled = "Offense Ineligble Downfield";
  GameScreen().ShowReferee();
  REFEREE& referee = platform::TheForm<REFEREE>();
  EXPECT_EQ(referee.ShownSignal(), RefereeSignal::IneligibleReceiver);
  p.PenaltyCalled = "Defense Spearing";
  GameScreen().ShowReferee();
  EXPECT_EQ(referee.ShownSignal(), RefereeSignal::IneligibleReceiver);
  EXPECT_TRUE(SamePicture(referee.RefereeImage, referee.SignalImage(RefereeSignal::IneligibleReceiver)));
  // The unsportsmanlike signal stands at the dialog's left edge.
  p.PenaltyCalled = "DEFENSE UNSPORTSMANLIKE";
  GameScreen().ShowReferee();
  EXPECT_EQ(referee.RefereeImage.Left(), 0);
  p.PenaltyCalled = "Offense Offside";
  GameScreen().ShowReferee();
  // An ordinary signal has to move the image back to 540. Otherwise the left edge used for the
  // unsportsmanlike signal would stay for later fouls.
  EXPECT_EQ(referee.RefereeImage.Left(), 540);
}

// With no person on either side the decision comes from PenaltyAutoDecline alone: N gives A, Y
// gives D.
TEST_F(InGameDialogsTest, TwoComputerCoachesAcceptThePenaltyThemselves) {
  SetUpGame("C", "C");
  auto& s = State();
  s.game.NoShowFlag = "N";
  s.play.PenaltyAutoDecline = "N";
  s.play.DeclineBlocked = "N";
  GameScreen().ShowReferee();
  EXPECT_EQ(s.play.PenaltyDecision, "A");
  EXPECT_TRUE(Pauses().empty()) << "no pause with nobody watching";
  s.play.PenaltyAutoDecline = "Y";
  GameScreen().ShowReferee();
  EXPECT_EQ(s.play.PenaltyDecision, "D");
}

TEST_F(InGameDialogsTest, OnTheHostOnlyTheClientsAnswerCountsWhenTheClientsSideGains) {
  SetUpGame("H", "H");
  auto& s = State();
  s.net.NetGameFlag = "Y";
  // Despite its name, NetRemoteSide goes with the host's own coach in these tests. With 1 here and
  // the gain going to side 2, the host's click and key must change nothing. The pace window test
  // further down uses the field the same way.
  s.net.NetRemoteSide = 1;
  s.net.NetLocalSide = 2;
  s.play.PenaltyGainTeam = 2;
  // Starts empty, so the check inside the callback proves that neither the button nor the key
  // wrote anything.
  s.play.PenaltyDecision.clear();
  screen_.referee = [&](REFEREE& f) {
    EXPECT_TRUE(f.Shape1.Visible());
    EXPECT_EQ(f.Shape1.BorderColor(), platform::kRed);
    EXPECT_EQ(s.net.NetRefereePending, 1);
    Click(f.ACCEPT);
    PressKey(f, 'd');
    EXPECT_TRUE(f.Visible()) << "the host's coach does not answer this foul";
    EXPECT_TRUE(s.play.PenaltyDecision.empty());
    // The client's answer arrives; the host's handler hides the dialog.
    f.INTDECLINE();
    f.Hide();
  };
  GameScreen().ShowReferee();
  EXPECT_EQ(s.play.PenaltyDecision, "D");
}

// --- clock management ---

class ClockDialogTest : public InGameDialogsTest {
 protected:
  // The visitor (here) has the ball at 1:05 of the fourth quarter, second and 7.
  void SetUp() override {
    // The order matters: SetUpGame builds the game, and the clock and down values below then
    // replace what it left.
    InGameDialogsTest::SetUp();
    SetUpGame();
    auto& g = State().game;
    g.Quarter = 4;
    // The clock is held in seconds: 65 is 1 * 60 + 5, which the dialog shows as 1:05.
    g.GameClock = 65;
    g.Down = 2;
    g.YardsToGo = 7;
  }
  // Opens the dialog once with the given answer and returns the choice it left. It also checks
  // that the open mark is back at 0, so a test can call it several times in a row.
  std::string Show(const std::function<void(CLOCKMANAGEMENT&)>& answer) {
    screen_.clock = answer;
    GameScreen().ShowClockManagement();
    EXPECT_EQ(State().play.ClockManagementOpen, 0);
    return State().play.ClockChoice;
  }
};

TEST_F(ClockDialogTest, TheDialogShowsTheSituationAndTheButtonsOfTheCoachesHere) {
  auto& s = State();
  const std::string choice = Show([&](CLOCKMANAGEMENT& f) {
    EXPECT_EQ(f.Caption(), "Clock Management");
    EXPECT_EQ(s.play.ClockManagementOpen, 1);
    // Opening the dialog copies the game clock into this field, hence the same 65 seconds.
    EXPECT_EQ(s.play.TwoMinuteWarningClock, 65);
    EXPECT_EQ(f.DOWNLabel.Caption(), "2nd  and 7");
    EXPECT_EQ(f.QUARTERLabel.Caption(), "Quarter: 4");
    EXPECT_EQ(f.CLOCKLABEL.Caption(), " 1:05");
    EXPECT_TRUE(f.Command1.Visible());
    EXPECT_EQ(f.Command1.Caption(), ClockTimeoutCaption(1));
    EXPECT_FALSE(f.Command2.Visible()) << "the computer's timeout";
    EXPECT_TRUE(f.HURRYCOMMAND.Visible());
    EXPECT_TRUE(f.SPIKECommand.Visible());
    EXPECT_TRUE(f.SLOWCommand.Visible());
    TakePicture(f, "");
    CloseBox(f);
    EXPECT_TRUE(f.Visible()) << "the close box is refused";
    // Unlike in the penalty dialog, Escape is a real answer here: it cancels and leaves N as the
    // choice.
    PressKey(f, 27);
  });
  EXPECT_EQ(choice, "N");
  // The open mark falls back to 0 on closing, but this one stays set to record that the dialog has
  // been shown.
  EXPECT_EQ(s.play.ClockManagementShown, 1);
}

// The choice is a short code read by the caller: 1 for side 1's timeout, 3 for hurry, 4 for spike,
// 5 for slow and N for cancel. Keys and buttons must leave the same codes.
TEST_F(ClockDialogTest, EachButtonAndKeyLeavesItsChoice) {
  struct Case {
    const char* what;
    int key;
    std::string choice;
  };
  const Case cases[] = {{"hurry", 'h', "3"}, {"slow", 'D', "5"}, {"spike", 's', "4"}, {"cancel", 'c', "N"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Show([&](CLOCKMANAGEMENT& f) { PressKey(f, c.key); }), c.choice);
  }
  EXPECT_EQ(Show([](CLOCKMANAGEMENT& f) { Click(f.HURRYCOMMAND); }), "3");
  EXPECT_EQ(Show([](CLOCKMANAGEMENT& f) { Click(f.SLOWCommand); }), "5");
  EXPECT_EQ(Show([](CLOCKMANAGEMENT& f) { Click(f.SPIKECommand); }), "4");
  EXPECT_EQ(Show([](CLOCKMANAGEMENT& f) { Click(f.Command1); }), "1");
  EXPECT_EQ(State().play.KeepFormationFlag, "N");
}

TEST_F(ClockDialogTest, ASpikeOnFourthDownIsRefusedAndTheDialogStays) {
  State().game.Down = 4;
  const std::string choice = Show([](CLOCKMANAGEMENT& f) {
    // The answer has to be waiting before the click, because the message comes up while the click
    // is still being handled.
    AnswerMessage(MsgResult::Ok, "fourth down");
    Click(f.SPIKECommand);
    EXPECT_TRUE(f.Visible());
    // The refused spike left no choice behind, so the dialog still needs an answer, and the later
    // hurry gives 3.
    Click(f.HURRYCOMMAND);
  });
  EXPECT_EQ(choice, "3");
}

TEST_F(ClockDialogTest, LateInTheHalfTheOffencesTimeoutAsksWhetherToStopTheClockAtOnce) {
  auto& g = State().game;
  // With 65 seconds left the same button gave 1 without a question. At 25 seconds it asks first:
  // Yes gives 8 and No gives the ordinary 1.
  g.GameClock = 25;
  for (const auto& [answer, choice] : {std::pair{MsgResult::Yes, "8"}, std::pair{MsgResult::No, "1"}}) {
    EXPECT_EQ(Show([answer](CLOCKMANAGEMENT& f) {
                AnswerMessage(answer, "3 seconds");
                Click(f.Command1);
              }),
              choice);
  }
  // The defence's timeout asks nothing; the computer's offence has no pace buttons here.
  g.OffenseTeam = 2;
  // The clock stays at 25, so the missing question below comes from side 1 being on defence and
  // not from the time left.
  g.DefenseTeam = 1;
  EXPECT_EQ(Show([](CLOCKMANAGEMENT& f) {
              EXPECT_FALSE(f.HURRYCOMMAND.Visible());
              EXPECT_FALSE(f.SPIKECommand.Visible());
              PressKey(f, 'h');  // not offered: nothing happens
              EXPECT_TRUE(f.Visible());
              Click(f.Command1);
            }),
            "1");
  // No timeouts left: no button.
  g.TimeoutsLeft[1] = 0;
  // The returned choice does not matter here. The callback still has to cancel, because with the
  // timeout button gone something else must close the dialog.
  Show([](CLOCKMANAGEMENT& f) {
    EXPECT_FALSE(f.Command1.Visible());
    Click(f.CANCELCommand);
  });
}

// --- the coin toss and the second half ---

class TossTest : public InGameDialogsTest {
 protected:
  // Both sides coached here; the toss won by `winner`.
  void Toss(Long winner, const char* level) {
    SetUpShownGameWithoutToss();
    auto& s = State();
    s.settings.RulesLevel = level;
    s.play.CoinTossWinner = winner;
    s.play.CoinTossLoser = winner == 1 ? 2 : 1;
    // The deferring side starts as the loser, the opposite of what a deferral should leave. With
    // winner 1 it begins at 2, so finding 1 afterwards proves that the dialog wrote it.
    s.play.DeferringTeam = s.play.CoinTossLoser;
  }
  void SetUpShownGameWithoutToss(const char* home = "H") {
    // Seeded before the set-up, so anything drawn there comes out the same on each run.
    testing_random::Seed(5);
    ::zentor::testing_game::SetUpGame(1, 17, "H", home);
    State().settings.CompSpeed = "REGULAR";
  }
};

TEST_F(TossTest, TheWinnerKicksOrReceivesAndDefersOnlyUnderCollegeRules) {
  Toss(2, "PRO");
  auto& s = State();
  screen_.toss = [&](COINTOSS& f) {
    EXPECT_EQ(f.Caption(), Trim(s.slots.TeamRec[1].City.str()) + " @ " + Trim(s.slots.TeamRec[2].City.str()));
    // Searching backwards from position 0 matches nowhere but at the start, so this asks whether
    // the text begins with the winner's city.
    EXPECT_EQ(f.Label1.Caption().rfind(Trim(s.slots.TeamRec[2].City.str()), 0), 0u);
    EXPECT_FALSE(f.DEFERCommand.Enabled());
    EXPECT_TRUE(f.Label2.Caption().empty());
    Click(f.KICKCommand);
  };
  ShowCoinToss();
  // Side 2 won and kicks, so side 1 gets the ball. The opening sides are stored separately from
  // the current ones and must agree with them here.
  EXPECT_EQ(s.game.OffenseTeam, 1);
  EXPECT_EQ(s.game.DefenseTeam, 2);
  EXPECT_EQ(s.play.OpeningOffense, 1);
  EXPECT_EQ(s.play.OpeningDefense, 2);
  EXPECT_EQ(s.play.CoinTossReady, 1);
}

// One dialog serves both choices. After the deferral it stays open, turns to the loser's city and
// colour, and takes away the defer button so that the choice cannot be passed back.
TEST_F(TossTest, AWinnerWhoDefersLeavesTheChoiceToTheLoser) {
  Toss(1, "COLLEGE");
  auto& s = State();
  screen_.toss = [&](COINTOSS& f) {
    EXPECT_TRUE(f.DEFERCommand.Enabled());
    TakePicture(f, "");
    Click(f.DEFERCommand);
    EXPECT_TRUE(f.Visible()) << "the loser chooses now";
    EXPECT_FALSE(f.DEFERCommand.Enabled());
    EXPECT_EQ(f.Label1.Caption().rfind(Trim(s.slots.TeamRec[2].City.str()), 0), 0u);
    EXPECT_EQ(f.Label1.BackColor(), s.slots.TeamMiscRec[2].HomeBack);
    Click(f.RECEIVECommand);
  };
  ShowCoinToss();
  EXPECT_EQ(s.play.DeferringTeam, 1);
  EXPECT_EQ(s.game.OffenseTeam, 2);
  EXPECT_EQ(s.play.OpeningOffense, 2);
}

TEST_F(TossTest, AComputerLoserMakesItsChoiceAtOnce) {
  SetUpShownGameWithoutToss("C");
  auto& s = State();
  s.settings.RulesLevel = "COLLEGE";
  s.play.CoinTossWinner = 1;
  s.play.CoinTossLoser = 2;
  // One click is enough: the computer's choice follows within it, so there is no second turn to
  // answer as there is with two people.
  screen_.toss = [](COINTOSS& f) { Click(f.DEFERCommand); };
  ShowCoinToss();
  EXPECT_EQ(s.play.DeferringTeam, 1);
  EXPECT_EQ(s.game.OffenseTeam, 2) << "the computer receives";
}

TEST_F(TossTest, AtHalfTimeTheDeferringSideChoosesAndEnterOrEscapeReceive) {
  SetUpShownGameWithoutToss();
  auto& s = State();
  // The side's logo, from the logo folder.
  const auto logos = folder_ / "logos";
  std::filesystem::create_directories(logos);
  QImage logo(64, 64, QImage::Format_RGB32);
  logo.fill(Qt::darkBlue);
  // A fatal check, since without the saved file the later check for a logo would fail for a
  // misleading reason.
  ASSERT_TRUE(logo.save(QString::fromStdString((logos / "Visitor.png").string())));
  s.sel.LogoFolder = logos.string();
  s.slots.TeamMiscRec[1].MiscInitialised = 1;
  s.slots.TeamMiscRec[1].LogoFile = "Visitor.png";
  // Side 1 deferred, so it chooses now. Its kick gives the ball to side 2.
  s.play.DeferringTeam = 1;
  screen_.second_half = [&](SECONDHALF& f) {
    EXPECT_EQ(f.Caption(), "Second Half Choice");
    EXPECT_FALSE(f.LOGOImage.GetPicture().Empty());
    TakePicture(f, "");
    Click(f.KICKCommand);
  };
  GameScreen().ShowSecondHalf();
  EXPECT_EQ(s.game.OffenseTeam, 2);
  EXPECT_EQ(s.game.DefenseTeam, 1);
  for (int key : {13, 27}) {
    screen_.second_half = [key](SECONDHALF& f) { PressKey(f, key); };
    GameScreen().ShowSecondHalf();
    EXPECT_EQ(s.game.OffenseTeam, 1);
    EXPECT_EQ(s.game.DefenseTeam, 2);
    // Puts the ball back with side 2, so that the second key has to change it again. Otherwise the
    // result of the first key would let the second pass without doing anything.
    s.game.OffenseTeam = 2;
  }
}

// --- quick substitution ---

TEST_F(InGameDialogsTest, ClickingThePlayerOnTheFieldOffersHisSubstitutes) {
  GAMEFORM& form = OpenAtVisitorsOffence();
  auto& s = State();
  const Long platoon = s.game.OffPlatoon;
  // Slot 6 of the offence is the quarterback. He is read before the dialog opens because the
  // substitution overwrites the slot.
  const Long quarterback = s.slots.OffenseLineups(1, 6, platoon);
  Long chosen = 0;
  AnswerModal<QUICKSUB>([&](QUICKSUB& f) {
    EXPECT_EQ(s.net.QuickSubOpen, 1);
    EXPECT_FALSE(form.List1.Enabled());
    const auto& candidates = f.QuickSubCandidates();
    // Row i of the list and entry i of the candidates are the same player, and the loop below
    // relies on it to turn a player into a row to click.
    ASSERT_EQ(static_cast<int>(candidates.size()), f.List1.ListCount());
    bool himself = false;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      const std::string code = Trim(s.slots.PlayerBio(candidates[i], 1).OffPositionCode.str());
      EXPECT_TRUE(code == "QB" || code == "QB-RB" || code == "QB-WR") << code;
      const std::string line = f.List1.List(static_cast<int>(i));
      if (candidates[i] == quarterback) {
        himself = true;
        // The man already in the slot is listed too, with the marker at the end of his line, so
        // the line's tail is compared.
        EXPECT_EQ(line.substr(line.size() - kQuickSubMarker.size()), kQuickSubMarker);
      } else if (chosen == 0) {
        chosen = candidates[i];
        DoubleClickItem(f.List1, static_cast<int>(i));
      }
    }
    EXPECT_TRUE(himself);
    ASSERT_NE(chosen, 0) << "the fixture team has a second quarterback";
    EXPECT_EQ(s.net.SelectedRosterRow, chosen);
    EXPECT_EQ(f.Caption(), "Quick Sub: " + Trim(s.slots.PlayerBio(chosen, 1).ShortName.str()));
    TakePicture(f, "");
    Click(f.Command1);
  });
  ShowOnField(form.OlabText(6));
  MouseClick(form.OlabText(6), 1, 10, 10);
  EXPECT_EQ(s.slots.OffenseLineups(1, 6, platoon), chosen);
  // The two tables mirror each other: the line-up gives the player in a slot, the flags give the
  // slot of a player, with 0 for none. Their arguments differ in order: side, slot, platoon there,
  // but player, side, platoon here.
  EXPECT_EQ(s.slots.OffensePlatoonFlags(chosen, 1, platoon), 6);
  EXPECT_EQ(s.slots.OffensePlatoonFlags(quarterback, 1, platoon), 0);
  EXPECT_EQ(s.net.LineupsConfirmed, "Y");
  EXPECT_EQ(s.net.QuickSubOpen, 0);
  EXPECT_TRUE(form.List1.Enabled());
}

TEST_F(InGameDialogsTest, PlayersHurtInThisGameAndTheComputersSideAreNotOffered) {
  GAMEFORM& form = OpenAtVisitorsOffence();
  auto& s = State();
  const Long platoon = s.game.OffPlatoon;
  const Long quarterback = s.slots.OffenseLineups(1, 6, platoon);
  // Hurts the other players coded plain QB. Those coded QB-RB or QB-WR are left alone, so the
  // single candidate expected below also depends on the fixture team having none fit to play.
  for (Long player = 1; player <= s.slots.RosterSize[1]; ++player)
    if (player != quarterback && Trim(s.slots.PlayerBio(player, 1).OffPositionCode.str()) == "QB")
      s.slots.PlayerGameInjury(player, 1) = 1;
  AnswerModal<QUICKSUB>([&](QUICKSUB& f) {
    ASSERT_EQ(f.QuickSubCandidates().size(), 1u);
    EXPECT_EQ(f.QuickSubCandidates()[0], quarterback);
    Click(f.Command1);
  });
  ShowOnField(form.OlabText(6));
  MouseClick(form.OlabText(6), 1, 10, 10);
  // Side 1 has the ball, so the defender clicked next belongs to the computer. That click must
  // bring this message instead of the substitution dialog, for which no further answer is
  // prepared.
  AnswerMessage(MsgResult::Ok, "computer coaches");
  ShowOnField(form.DlabText(9));
  MouseClick(form.DlabText(9), 1, 10, 10);
}

// --- match-ups ---

TEST_F(InGameDialogsTest, TheMatchupAnalysisRatesThePlatoonsAndFollowsTheChosenOnes) {
  GAMEFORM& form = OpenAtVisitorsOffence();
  auto& s = State();
  AnswerModal<FBMATCH>([&](FBMATCH& f) {
    EXPECT_EQ(s.net.MatchFormOpen, 1);
    EXPECT_EQ(f.Label9.Caption(), Trim(s.slots.TeamRec[1].City.str()));
    // List rows count from 0 and platoons from 1, hence the subtraction. The same shift makes row
    // 3 of the defence list platoon 4 below.
    EXPECT_EQ(f.TempOplatList.ListIndex(), s.game.OffPlatoon - 1);
    EXPECT_EQ(f.TempDplatList.ListCount(), 7);
    EXPECT_EQ(f.CoverGrid.Rows(), 7);
    EXPECT_EQ(f.ZoneGrid.Rows(), 5);
    EXPECT_EQ(f.RunGrid.Rows(), 11);
    // Row 0 is left out, so the ten rows from 1 to 10 must have a rating in column 2.
    for (int r = 1; r < f.RunGrid.Rows(); ++r) EXPECT_FALSE(f.RunGrid.TextMatrix(r, 2).empty());
    EXPECT_NE(f.CoverGrid.TextMatrix(2, 0).find(" vs "), std::string::npos);
    ClickItem(f.TempDplatList, 3);
    EXPECT_EQ(f.Sides().def_platoon, 4);
    TakePicture(f, "");
    Click(f.Command1);
  });
  ChooseMenu(form.MatchupOption);
  EXPECT_EQ(s.net.MatchFormOpen, 0);
}

// --- replay challenges ---

class ChallengeTest : public InGameDialogsTest {
 protected:
  // An incomplete deep pass of the visitor (here), which may have been a catch.
  void SetUp() override {
    InGameDialogsTest::SetUp();
    SetUpGame();
    Arrange();
  }
  // Kept apart from SetUp so that a test with several cases can restore the play, the timeouts and
  // the challenges after a ruling has changed them.
  void Arrange() {
    auto& s = State();
    s.game.BallSpot = 40;
    s.game.YardsToGo = 10;
    s.game.Down = 2;
    s.game.ChallengesLeft[1] = 2;
    s.game.TimeoutsLeft[1] = 3;
    s.play.ChallengeKind = IncompletionChallengeKind;
    s.play.ChallengeTeam = 1;
    s.play.BoothReview = "N";
    s.play.PassResult = "X";
    s.play.PassAirYards = 12;
    s.play.PlayYards = 0;
    s.play.BallCarrier = s.slots.OffenseLineups(1, 1, 1);
    s.play.ChallengeRuling.clear();
  }
};

TEST_F(ChallengeTest, AChallengeTakenIsDrawnAgainstTheOverturnChance) {
  auto& s = State();
  struct Case {
    // The chance of overturning the call, in percent. It goes into ReviewDuration, which holds
    // this chance in spite of its name.
    long percent;
    const char* result;
    std::string_view ruling;
    Long timeouts, challenges;
  };
  // The two extremes leave nothing to the draw. At 100 the incompletion X becomes a catch C and
  // the 3 timeouts stay. At 0 the call stands and a timeout is lost, leaving 2. Either way one of
  // the 2 challenges is used up.
  const Case cases[] = {{100, "C", CallReversedRuling, 3, 1}, {0, "X", CallStandsRuling, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    Arrange();
    s.play.ReviewDuration = c.percent;
    screen_.challenge = [&](FBReplayChallenge& f) {
      EXPECT_EQ(f.ChallengeTimerOn(), "Y");
      EXPECT_TRUE(f.ReplayTimerLabel.Visible());
      EXPECT_EQ(f.ReplayTimerLabel.Caption(), "10");
      EXPECT_TRUE(f.ReplayTimerLabel.CaptionFits()) << "the countdown shows its figures";
      EXPECT_EQ(f.ChallengePctLabel.Caption(), NumText(c.percent) + "%");
      EXPECT_NE(f.ChallengeLabel.Caption().find("challenge the incomplete pass?"), std::string::npos);
      if (c.percent == 100) TakePicture(f, "");
      Click(f.ChallengeCommand);
    };
    GameScreen().ShowReplayChallenge();
    EXPECT_EQ(s.play.ChallengeRuling, c.ruling);
    EXPECT_EQ(s.play.PassResult, c.result);
    EXPECT_EQ(s.game.TimeoutsLeft[1], c.timeouts);
    EXPECT_EQ(s.game.ChallengesLeft[1], c.challenges);
  }
}

TEST_F(ChallengeTest, TheCountdownRunningOutLetsTheRulingStandAtNoCost) {
  auto& s = State();
  screen_.challenge = [](FBReplayChallenge& f) {
    // The countdown starts at 10, so nine ticks leave 1 with the dialog still open, and the tenth
    // closes it. Firing the timer by hand spares the test the wait.
    for (int tick = 1; tick <= 9; ++tick) FireTimer(f.ReplayTimer);
    EXPECT_EQ(f.ReplayTimerLabel.Caption(), "1");
    EXPECT_TRUE(f.Visible());
    FireTimer(f.ReplayTimer);
  };
  GameScreen().ShowReplayChallenge();
  EXPECT_TRUE(s.play.ChallengeRuling.empty());
  EXPECT_EQ(s.game.TimeoutsLeft[1], 3);
  EXPECT_EQ(s.game.ChallengesLeft[1], 2);
}

// No callback is set in this test, since neither the booth nor the computer has anything to ask a
// person.
TEST_F(ChallengeTest, TheBoothAndAComputerChallengerDecideByThemselves) {
  auto& s = State();
  s.play.BoothReview = "Y";
  s.play.ReviewDuration = 0;
  GameScreen().ShowReplayChallenge();
  EXPECT_EQ(s.play.ChallengeRuling, CallStandsRuling);
  EXPECT_EQ(s.game.TimeoutsLeft[1], 3) << "the booth costs nothing";
  // The computer's challenge of the visitor's catch.
  s.play.BoothReview = "N";
  s.play.ChallengeTeam = 2;
  s.play.ChallengeKind = CatchChallengeKind;
  s.play.PassResult = "C";
  s.play.ReviewDuration = 100;
  GameScreen().ShowReplayChallenge();
  EXPECT_EQ(s.play.ChallengeRuling, CallReversedRuling);
  // The ruling works in both directions: a catch overturned becomes X, just as an incompletion
  // overturned became C.
  EXPECT_EQ(s.play.PassResult, "X");
}

// --- audibles, pace, ticker and messages ---

TEST_F(InGameDialogsTest, TheAudiblesAreSetLookByLookAndClearedTogether) {
  GAMEFORM& form = OpenAtVisitorsOffence();
  auto& s = State();
  s.settings.RulesRec.AllowAudibles = 1;
  // The first index is the look, the second the side. The 5 stored here must come up as the
  // selected row of list 3.
  s.play.CoachBiases(3, 1) = 5;
  AnswerModal<FBAUDIBLE>([&](FBAUDIBLE& f) {
    EXPECT_EQ(f.PlayLabel(0).Caption(), "Deep Coverage");
    EXPECT_EQ(f.AudibleList(3).ListIndex(), 5);
    EXPECT_EQ(f.AudibleList(8).ListCount(), 9);
    ClickItem(f.AudibleList(8), 8);
    // The choice is written as soon as the row is clicked, without waiting for the form to close.
    // Row 8 is the last of the nine, which count from 0.
    EXPECT_EQ(s.play.CoachBiases(8, 1), 8);
    TakePicture(f, "");
    Click(f.Command2);
    for (int k = 1; k <= 8; ++k) {
      EXPECT_EQ(s.play.CoachBiases(k, 1), 0) << k;
      EXPECT_EQ(f.AudibleList(k).ListIndex(), 0) << k;
    }
    Click(f.Command1);
  });
  ChooseMenu(form.AudibleOptions);
}

TEST_F(InGameDialogsTest, ThePaceIsSetForTheSideAskedForAndTheClockChoiceForBoth) {
  GAMEFORM& form = OpenAtVisitorsOffence();
  auto& s = State();
  AnswerModal<PACEFORM>([&](PACEFORM& f) {
    EXPECT_EQ(s.net.PaceFormOpen, 1);
    EXPECT_TRUE(f.Frame1.Enabled());
    EXPECT_FALSE(f.Frame2.Enabled()) << "the computer's side";
    EXPECT_EQ(f.Frame1.Caption(), Trim(s.slots.TeamRec[1].City.str()));
    ClickItem(f.List1, 2);
    Click(f.ShowClockCheck(1));
    TakePicture(f, "");
    Click(f.CANCELCommand);
  });
  // The label's index is not the side number: clicking label 2 opens the form for side 1, and its
  // caption afterwards shows the pace just chosen for side 1.
  Click(form.PaceLabel(2));
  EXPECT_EQ(s.play.SidePace[1], 2);
  EXPECT_EQ(s.play.ShowClock[1], "Y");
  EXPECT_EQ(s.play.ShowClock[2], "N");
  EXPECT_EQ(s.net.PaceFormOpen, 0);
  EXPECT_NE(form.PaceLabel(2).Caption().find("Hurry-Up"), std::string::npos);
}

TEST_F(InGameDialogsTest, OnTheHostThePaceWindowEnablesOnlyTheHostsSide) {
  SetUpGame("H", "H");
  auto& s = State();
  s.net.NetGameFlag = "Y";
  s.net.NetRemoteSide = 2;
  // The form is asked for side 1, yet side 2's frame is the one enabled, so in a network game
  // NetRemoteSide decides and not this field.
  s.net.PaceFormSide = 1;
  AnswerModal<PACEFORM>([](PACEFORM& f) {
    EXPECT_FALSE(f.Frame1.Enabled());
    EXPECT_TRUE(f.Frame2.Enabled());
    EXPECT_TRUE(f.ShowClockCheck(2).Enabled());
    Click(f.CANCELCommand);
  });
  platform::TheForm<PACEFORM>().ShowModal();
}

TEST_F(InGameDialogsTest, TheTickerShowsItsThreeLines) {
  SetUpGame();
  AnswerModal<TICKERFORM>([](TICKERFORM& f) {
    EXPECT_EQ(f.SCORELABEL.Caption(), "Chicago 14  Detroit 10");
    EXPECT_EQ(f.LASTSCORELABEL.Caption(), "Last score: Detroit field goal");
    EXPECT_EQ(f.TIMELABEL.Caption(), "5:00 2nd Quarter");
    TakePicture(f, "");
    Click(f.Command1);
  });
  GameScreen().ShowTicker("Chicago 14  Detroit 10", "Last score: Detroit field goal", "5:00 2nd Quarter");
}

// The same message is shown twice. With a person on side 1 it waits for the button and makes no
// pause. With the computer on both sides the button is disabled and the message closes after a
// timed pause.
TEST_F(InGameDialogsTest, AMessageWaitsForAPersonAndClosesItselfOtherwise) {
  SetUpGame();
  auto& s = State();
  s.play.MessageText = "End Of The 1st Quarter.";
  screen_.message = [&](MSGVORN& f) {
    EXPECT_EQ(s.net.MessageBoxOpen, 1);
    EXPECT_EQ(f.Caption(), "END OF THE 1ST QUARTER.");
    EXPECT_EQ(f.Label1.Caption(), "End Of The 1st Quarter.");
    EXPECT_TRUE(f.Command1.Enabled());
    TakePicture(f, "");
    PressKey(f, 'o');
  };
  GameScreen().ShowMessage();
  EXPECT_EQ(s.net.MessageBoxOpen, 0);
  EXPECT_TRUE(Pauses().empty());

  // Side 2 is already the computer, so this change leaves nobody to press the button.
  s.game.CoachTypes[1] = "C";
  s.settings.GameSpeed = 10;
  GameScreen().ShowMessage();
  ASSERT_EQ(Pauses().size(), 1u);
  // At a game speed of 10 the pause comes to 2.6 seconds, which puts the old loop at 5,000,000
  // turns a second.
  EXPECT_DOUBLE_EQ(Pauses()[0], 2.6) << "13,000,000 turns of the old loop";
  EXPECT_EQ(s.net.MessageBoxOpen, 0);
  EXPECT_FALSE(platform::TheForm<MSGVORN>().Command1.Enabled());
}

}  // namespace
}  // namespace zentor::testing_game
