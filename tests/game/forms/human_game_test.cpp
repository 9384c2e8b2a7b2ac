// A whole game in which the visitor is coached here, by mouse clicks and typed codes, against
// the computer: the toss won and deferred, plays called by buttons and codes, a call refused, a
// time-out, penalties accepted and declined, a hurry-up and a spike from the clock dialog, a
// substitution and a challenge. The game ends booked and the play log holds the calls made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coach/play_call.h"
#include "game/forms/game_screen_fixture.h"
#include "game/forms/in_game_dialogs.h"
#include "game/forms/quick_sub_form.h"
#include "game/quick_sub.h"
#include "model/arith.h"
#include "platform/messages.h"

namespace zentor::testing_game {
namespace {

using platform::MsgResult;
using platform::testing_platform::AnswerMessage;
using platform::testing_platform::AnswerModal;
using platform::testing_platform::Click;
using platform::testing_platform::DoubleClickItem;
using platform::testing_platform::MouseClick;
using platform::testing_platform::PressKey;

// One offensive call: a button of the box or a typed code, and the text the play log keeps.
struct OffenceCall {
  int button;        // OffCommand index, or 0 for the typed code
  const char* code;  // typed into the play list
  const char* logged;
};
const OffenceCall kOffenceCalls[] = {
    {7, "", "Sweep-L"},    {0, "34", "Short Out"},   {2, "", "Draw"},         {0, "16", "Off tackle-R"},
    {20, "", "Med Slant"}, {0, "23", "Pitch-L"},     {1, "", "Dive"},         {0, "44", "Med Out"},
    {8, "", "Sweep-R"},    {0, "31", "Short Cross"}, {5, "", "Off tackle-L"}, {0, "11", "Dive"},
};

struct Events {
  int refused = 0, timeouts = 0, accepted = 0, declined = 0, hurries = 0, spikes = 0;
  int substitutions = 0, challenges = 0, second_halves = 0;
  int logged_calls = 0;
  std::vector<std::string> mismatches;
};

class HumanGameTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    InstallInGameDialogs();
  }

  static bool Visitor(Long side) { return side == 1; }
  static void Type(GAMEFORM& form, const std::string& keys) {
    for (char key : keys) PressKey(form.List1, static_cast<unsigned char>(key));
  }

  // The dialogs answered as this coach answers them.
  void AnswerDialogs(Events& e) {
    screen_.referee = [&e](REFEREE& f) {
      const bool forced = State().play.PenaltyAutoDecline == "Y" || State().play.DeclineBlocked == "Y";
      Click(e.declined == 0 && !forced ? f.DECLINE : f.ACCEPT);
      (State().play.PenaltyDecision == "D" ? e.declined : e.accepted) += 1;
    };
    screen_.clock = [&e](CLOCKMANAGEMENT& f) {
      const auto& g = State().game;
      if (Visitor(g.OffenseTeam) && f.HURRYCOMMAND.Visible() && e.hurries == 0) {
        Click(f.HURRYCOMMAND);
        ++e.hurries;
      } else if (Visitor(g.OffenseTeam) && f.SPIKECommand.Visible() && g.Down < 4 && e.spikes == 0) {
        PressKey(f, 's');
        ++e.spikes;
      } else {
        Click(f.CANCELCommand);
      }
    };
    screen_.challenge = [&e](FBReplayChallenge& f) {
      Click(f.ChallengeCommand);
      ++e.challenges;
    };
    screen_.second_half = [&e](SECONDHALF& f) {
      Click(f.RECEIVECommand);
      ++e.second_halves;
    };
  }

  // The visitor wins the toss and defers; the computer receives.
  void TossWonAndDeferred() {
    auto& s = State();
    TossCoin();
    s.play.CoinTossWinner = 1;
    s.play.CoinTossLoser = 2;
    s.play.DeferringTeam = 2;
    screen_.toss = [](COINTOSS& f) { Click(f.DEFERCommand); };
    ShowCoinToss();
    EXPECT_EQ(s.play.DeferringTeam, 1);
    EXPECT_EQ(s.game.OffenseTeam, 2);
  }

  // Plays one whole game; false when it did not end.
  bool PlayGame(unsigned seed, Events& e) {
    auto& s = State();
    testing_random::Seed(seed);
    ::zentor::testing_game::SetUpGame(1, 17, "H", "C");
    s.settings.CompSpeed = "REGULAR";
    s.settings.RulesLevel = "COLLEGE";
    s.settings.RulesRec.AllowAudibles = 0;  // the quarterback runs the play called
    s.settings.PrefsRec.PenaltyDisplayPause = 1;
    s.game.QuickGame = "N";
    AnswerDialogs(e);
    TossWonAndDeferred();
    GAMEFORM& form = Screen();
    form.Show();
    std::size_t next_call = 0;
    std::string pending_log;
    long actions = 0;
    while (s.play.GameDoneRun != "Y" && actions++ < 4000) {
      if (::testing::Test::HasFatalFailure()) return false;
      const GameState& g = s.game;
      const std::string phase = g.PlayPhase;
      if (phase == "OFFENSE" && Visitor(g.OffenseTeam)) {
        if (e.substitutions == 0 && g.PlayNumber > 5 && s.play.SubstitutionLocked != "Y") {
          Substitute(form, e);
          continue;
        }
        if (e.refused == 0 && g.BallSpot >= 20) {
          AnswerMessage(MsgResult::Ok, "corner fade");
          Click(form.TrickCommand(1));
          Click(form.SpecialOffenseCommand(1));
          EXPECT_EQ(s.game.PlayPhase, "OFFENSE") << "the refused call is called again";
          ++e.refused;
          continue;
        }
        if (e.timeouts == 0 && g.Quarter == 3 && g.TimeoutsLeft[1] > 0) {
          const Long left = g.TimeoutsLeft[1];
          AnswerMessage(MsgResult::Yes, "time-out");
          Type(form, "T");
          EXPECT_EQ(s.game.TimeoutsLeft[1], left - 1);
          ++e.timeouts;
          continue;
        }
        const OffenceCall& call = kOffenceCalls[next_call++ % std::size(kOffenceCalls)];
        if (call.button > 0) {
          Click(form.OffCommand(call.button));
        } else {
          Type(form, call.code);
        }
        pending_log = s.game.PlayPhase == OffenseCalledPhase ? call.logged : "";
      } else if (phase == OffenseCalledPhase) {
        const Long before = s.game.PlayNumber;
        if (next_call % 2 == 0) {
          Click(form.OffPlayerCommand(1));
        } else {
          Type(form, "2");
        }
        CheckLogged(before, pending_log, e);
        pending_log.clear();
      } else if (phase == "DEFENSE" && Visitor(g.DefenseTeam)) {
        switch (actions % 4) {
          case 0:
            Click(form.DefCommand(1));
            break;
          case 1:
            Type(form, "1");
            break;
          case 2:
            Click(form.DefCommand(10));
            break;
          default:
            Click(form.DefCommand(6));
            break;
        }
      } else {
        CallNextSnap(form);
      }
    }
    return s.play.GameDoneRun == "Y";
  }

  // The scrimmage play's line of the play log names the call made.
  static void CheckLogged(Long before, const std::string& expected, Events& e) {
    const GameState& g = State().game;
    if (expected.empty()) return;
    for (Long n = before + 1; n <= g.PlayNumber; ++n) {
      const std::string logged = Trim(g.PlayLog[n].OffenseCallText.str());
      if (logged.empty()) continue;
      if (logged.rfind(expected, 0) == 0) {
        ++e.logged_calls;
      } else {
        e.mismatches.push_back("play " + std::to_string(n) + ": called " + expected + ", logged " + logged);
      }
      return;
    }
  }

  // The backup quarterback comes in from the field.
  static void Substitute(GAMEFORM& form, Events& e) {
    auto& s = State();
    const Long platoon = s.game.OffPlatoon;
    Long chosen = 0;
    AnswerModal<QUICKSUB>([&chosen](QUICKSUB& f) {
      for (int i = 0; i < f.List1.ListCount(); ++i) {
        const std::string line = f.List1.List(i);
        if (line.size() >= kQuickSubMarker.size() &&
            line.compare(line.size() - kQuickSubMarker.size(), std::string::npos, kQuickSubMarker) == 0)
          continue;
        chosen = f.QuickSubCandidates()[static_cast<std::size_t>(i)];
        DoubleClickItem(f.List1, i);
        break;
      }
      Click(f.Command1);
    });
    // The field display draws the quarterback's label; the click is the coach's.
    form.OlabText(6).SetVisible(true);
    MouseClick(form.OlabText(6), 1, 10, 10);
    ASSERT_NE(chosen, 0);
    EXPECT_EQ(s.slots.OffenseLineups(1, 6, platoon), chosen);
    ++e.substitutions;
  }
};

TEST_F(HumanGameTest, AHumanCoachesAWholeGameFromTheScreenAndItIsBooked) {
  auto& s = State();
  Events e;
  // A challenge needs a doubtful play: the coach plays on until one has come his way.
  for (unsigned seed : {41u, 42u, 43u, 44u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_TRUE(PlayGame(seed, e));
    const auto booked = BookedScores();
    ASSERT_GE(booked.size(), 2u);
    const auto& home = booked[booked.size() - 1];
    const auto& visitor = booked[booked.size() - 2];
    EXPECT_EQ(visitor.first + visitor.second, s.game.Score[1] + s.game.Score[2]);
    EXPECT_EQ(home.first, visitor.second);
    EXPECT_EQ(e.second_halves >= 1, true) << "the deferring visitor chose at half time";
    if (e.challenges > 0 && e.declined > 0 && e.accepted > 0 && e.spikes > 0 && e.hurries > 0) break;
  }
  EXPECT_EQ(e.refused, 1);
  EXPECT_GE(e.timeouts, 1);
  EXPECT_EQ(e.substitutions, 1);
  EXPECT_GE(e.accepted, 1);
  EXPECT_EQ(e.declined, 1);
  EXPECT_GE(e.hurries, 1);
  EXPECT_GE(e.spikes, 1);
  EXPECT_GE(e.challenges, 1);
  EXPECT_GE(e.logged_calls, 20);
  EXPECT_TRUE(e.mismatches.empty()) << e.mismatches.front();
}

}  // namespace
}  // namespace zentor::testing_game
