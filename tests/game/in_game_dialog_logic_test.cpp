// What the in-game dialogs decide without a window: the referee's signal, texts and answers,
// the clock dialog's buttons, the typed codes of the play list, the quick substitution's
// candidates, the match-up grades and the replay review's words.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "coach/play_call.h"
#include "engine/replay_challenges.h"
#include "game/challenge_texts.h"
#include "game/clock_dialog.h"
#include "game/game_screen_services.h"
#include "game/matchup_analysis.h"
#include "game/quick_sub.h"
#include "game/referee_call.h"
#include "game/typed_codes.h"
#include "model/league_state.h"
#include "model/position_codes.h"

namespace zentor {
namespace {

// Fixture for tests that write fields of the shared league state and then ask the dialog functions
// for a text, a flag or a code. Many of those functions take no arguments and read State() alone,
// so the state is reset on both sides of a test. Without that, a coach type or an internet flag
// left by one test would decide the answers in the next.
class DialogLogicTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetLeagueState(); }
  void TearDown() override { ResetLeagueState(); }
};

// --- the penalty dialog ---

TEST_F(DialogLogicTest, EveryFoulTheEngineCallsByNameFindsItsSignal) {
  // One word of a foul does not settle its signal. "Illegal" leads to Holding with Block, to
  // IllegalShift with Formation and to None with Motion. "Passer" stands in both a PasserOverLine
  // and a RoughingPasser row. Both spellings, Ineligble and Ineligible, must find the same signal.
  struct Case {
    std::string_view foul;
    RefereeSignal signal;
  };
  // The names as the penalty routines write them, in any case.
  const Case cases[] = {
      {"Offense False Start", RefereeSignal::FalseStart},
      {"Offense Pass Interference", RefereeSignal::Interference},
      {"Defense Pass Interference", RefereeSignal::Interference},
      {"Offense Holding", RefereeSignal::Holding},
      {"Offense-Illegal Block", RefereeSignal::Holding},
      {"Defense Holding", RefereeSignal::Holding},
      {"Holding-Receiving Team", RefereeSignal::Holding},
      {"Illegal Block-Receiving Team", RefereeSignal::Holding},
      {"Offense Illegal Formation", RefereeSignal::IllegalShift},
      {"Offense 12 Men On Field", RefereeSignal::IllegalShift},
      {"Offense Tripping", RefereeSignal::Tripping},
      {"Defense Tripping", RefereeSignal::Tripping},
      {"Offense Offside", RefereeSignal::Offside},
      {"Defense Offside", RefereeSignal::Offside},
      {"Defense Encroachment", RefereeSignal::Offside},
      {"Offense Ineligble Downfield", RefereeSignal::IneligibleReceiver},
      {"Offense Ineligible Man Downfield", RefereeSignal::IneligibleReceiver},
      {"Defense Twisting Facemask", RefereeSignal::Facemask},
      {"Defense Grasping Facemask", RefereeSignal::Facemask},
      {"Offense Delay Of Game", RefereeSignal::Delay},
      {"DELAY", RefereeSignal::Delay},
      {"Offense Passer Over The Line", RefereeSignal::PasserOverLine},
      {"Intentional Grounding", RefereeSignal::IntentionalGrounding},
      {"Defense Unsportsmanlike", RefereeSignal::Unsportsmanlike},
      {"Defense Roughing The Passer", RefereeSignal::RoughingPasser},
      {"Defense Roughing Kicker", RefereeSignal::RoughingPasser},
      {"ROUGHING KICKER", RefereeSignal::RoughingPasser},
      {"Defense Late Hit", RefereeSignal::RoughingPasser},
      {"defense piling on", RefereeSignal::RoughingPasser},
      {"Offsetting Penalties", RefereeSignal::Decline},
      // No signal of its own: the picture stays as it was.
      {"Offense Illegal Motion", RefereeSignal::None},
      {"Defense Spearing", RefereeSignal::None},
      {"Kick out of bounds", RefereeSignal::None},
      {"", RefereeSignal::None},
  };
  // EXPECT lets the loop go on after a mismatch, so one run lists every foul that lost its signal.
  // The streamed name tells which row it was.
  for (const Case& c : cases) EXPECT_EQ(SignalOfFoul(c.foul), c.signal) << c.foul;
}

TEST_F(DialogLogicTest, TheSituationAndTheYardageReadAsTheDialogShowsThem) {
  auto& s = State();
  s.game.Down = 3;
  s.game.YardsToGo = 7;
  s.play.YardLine = 42;
  s.play.PlayYards = -2;
  // The play's gain keeps its minus sign here, unlike the penalty yards below, where -5 reads as
  // 5.
  EXPECT_EQ(RefereeSituationText(), "Down: 3  To Go: 7  Ball On: 42  Play Gain: -2");

  struct Case {
    long yards;
    const char* loss;
    const char* added;
    const char* first;
    std::string text;
  };
  // The blanks belong to the expected text. Loss of down brings its own leading blank after "yards
  // ", hence two in a row, while each later clause starts with a slash even when it is the first
  // one, as in " 10 yards /added to play".
  const Case cases[] = {
      {15, "Y", "N", "N", " 15 yards  plus loss of down"},
      {0, "N", "N", "N", " 0 yards "},
      {-5, "N", "N", "N", " 5 yards "},
      {15, "Y", "Y", "Y", " 15 yards  plus loss of down/added to play/automatic first down"},
      {-10, "N", "Y", "N", " 10 yards /added to play"},
  };
  // Each row writes all four penalty fields, so no flag from the row before can reach the text.
  for (const Case& c : cases) {
    s.play.PenaltyYards = c.yards;
    s.play.PenaltyLossOfDown = c.loss;
    s.play.PenaltyAddedToPlay = c.added;
    s.play.PenaltyAutoFirstDown = c.first;
    EXPECT_EQ(RefereeYardageText(), c.text);
  }
}

// What the note says and what each button then writes. With both marks set the note says the
// penalty is accepted, and so the answer is, whichever button is pressed.
TEST_F(DialogLogicTest, AForcedAnswerIsTheOneTheNoteAnnounces) {
  struct Case {
    const char* auto_decline;
    const char* blocked;
    std::string note;
    const char* accept_writes;
    const char* decline_writes;
  };
  const Case cases[] = {
      {"N", "N", " ", "A", "D"},
      {"Y", "N", "This penalty will be automatically declined.", "D", "D"},
      {"N", "Y", "This penalty will be automatically accepted.", "A", "A"},
      {"Y", "Y", "This penalty will be automatically accepted.", "A", "A"},
  };
  auto& p = State().play;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.auto_decline) + c.blocked);
    p.PenaltyAutoDecline = c.auto_decline;
    p.DeclineBlocked = c.blocked;
    // Without either mark the note is a single blank, not an empty string.
    EXPECT_EQ(RefereeNoteText(), c.note);
    // Both buttons are tried on the same state, so the second answer has to overwrite the first.
    // In the row without marks PenaltyDecision goes from "A" to "D".
    AnswerReferee(true);
    EXPECT_EQ(p.PenaltyDecision, c.accept_writes);
    AnswerReferee(false);
    EXPECT_EQ(p.PenaltyDecision, c.decline_writes);
  }
}

TEST_F(DialogLogicTest, OnTheInternetOnlyTheMachineOfTheSideThatGainsAnswers) {
  auto& s = State();
  // The gaining side stays 2 through the whole test. Only the internet fields change, so they
  // alone turn the answer.
  s.play.PenaltyGainTeam = 2;
  EXPECT_TRUE(RefereeAnswersHere()) << "outside an internet game";
  s.net.NetRemoteSide = 1;
  s.net.NetLocalSide = 2;
  // "Y" here makes this machine the host. By the expected answers the host's own side is the one
  // in NetRemoteSide, and the client's own side is the one in NetLocalSide, whatever the names
  // suggest.
  s.net.NetGameFlag = "Y";
  EXPECT_FALSE(RefereeAnswersHere()) << "the host coaches side 1";
  // The host flag is taken back before the client flag is set. The same two side numbers then give
  // the opposite answer.
  s.net.NetGameFlag = "N";
  s.net.InternetClient = "Y";
  EXPECT_TRUE(RefereeAnswersHere()) << "the client coaches side 2";
}

// --- the clock-management dialog ---

TEST_F(DialogLogicTest, TheClockDialogOffersTimeoutsAndThePaceToTheCoachesWhoMayUseThem) {
  auto& s = State();
  auto& g = s.game;
  s.slots.TeamRec[1].City = "Chicago";
  g.CoachTypes[1] = "H";
  g.CoachTypes[2] = "C";
  g.OffenseTeam = 1;
  g.DefenseTeam = 2;
  g.TimeoutsLeft[1] = 2;
  g.TimeoutsLeft[2] = 3;
  g.Down = 3;
  g.YardsToGo = 7;
  g.Quarter = 4;
  g.GameClock = 65;
  // Two blanks stand between the ordinal and "and"; the comparison is exact.
  EXPECT_EQ(ClockDownText(), "3rd  and 7");
  EXPECT_EQ(ClockQuarterText(), "Quarter: 4");
  // 65 seconds are 1 minute and 5 seconds. The minute is padded with a blank and the seconds with
  // a zero.
  EXPECT_EQ(ClockTimeText(), " 1:05");
  EXPECT_EQ(ClockTimeoutCaption(1), "Timeout Chicago(2 left)");

  EXPECT_TRUE(ClockTimeoutShown(1));
  EXPECT_FALSE(ClockTimeoutShown(2)) << "a computer coach";
  EXPECT_TRUE(ClockOffenceButtonsShown());
  g.TimeoutsLeft[1] = 0;
  EXPECT_FALSE(ClockTimeoutShown(1)) << "no timeouts left";
  // Only the roles are swapped. Side 2 now has the ball and is still coached by the computer,
  // which hides the offence buttons.
  g.OffenseTeam = 2;
  g.DefenseTeam = 1;
  EXPECT_FALSE(ClockOffenceButtonsShown()) << "a computer offence";

  // On the internet each machine offers only its own side.
  g.CoachTypes[2] = "H";
  // Side 1 gets timeouts again and both coaches are human by now, so the internet side is the only
  // reason left for hiding its button.
  g.TimeoutsLeft[1] = 3;
  s.net.NetGameFlag = "Y";
  s.net.NetRemoteSide = 2;
  s.net.NetLocalSide = 1;
  EXPECT_FALSE(ClockTimeoutShown(1));
  EXPECT_TRUE(ClockTimeoutShown(2));
  EXPECT_TRUE(ClockOffenceButtonsShown());

  // With under 30 seconds the side with the ball is asked whether to stop the clock at once.
  g.GameClock = 25;
  // Side 2 has had the ball since the swap above. The limit is strict: 25 seconds ask, exactly 30
  // do not.
  EXPECT_TRUE(ClockTimeoutAsks(2));
  EXPECT_FALSE(ClockTimeoutAsks(1));
  g.GameClock = 30;
  EXPECT_FALSE(ClockTimeoutAsks(2));
  // The choice is a one-character code. With the flag false it is the side's number, and with the
  // flag true it is the side plus 7, so 8 for side 1 and 9 for side 2.
  EXPECT_EQ(ClockTimeoutChoice(1, false), "1");
  EXPECT_EQ(ClockTimeoutChoice(2, false), "2");
  EXPECT_EQ(ClockTimeoutChoice(1, true), "8");
  EXPECT_EQ(ClockTimeoutChoice(2, true), "9");
}

// --- typed codes ---

// Every play button's number typed as two keys calls that button's play; "x0" calls the
// group's random play, as its quick button does.
TEST_F(DialogLogicTest, TheTypedCodesAreTheNumbersOnThePlayButtons) {
  for (Long play = 1; play <= 52; ++play) {
    const std::string caption(OffensePlayCaption(play));
    // A caption without a blank as its third character does not start with a two-character code,
    // so it is passed over. The length is tested first, because a shorter caption has no such
    // character to look at.
    if (caption.size() < 3 || caption[2] != ' ') continue;
    const TypedCode typed = OffenseTypedCode(caption.substr(0, 2));
    EXPECT_EQ(typed.kind, TypedKind::Play) << caption;
    // The result holds the play's own number, not the digits typed, so caption and code must lead
    // back to the loop's play.
    EXPECT_EQ(typed.number, play) << caption;
  }
  // The code's first digit picks the group and the result is a fixed play number: "10" gives play
  // 1 and "50" gives play 30.
  const std::pair<const char*, Long> random[] = {{"10", 1}, {"20", 8}, {"30", 15}, {"40", 22}, {"50", 30}};
  for (const auto& [code, play] : random) {
    EXPECT_EQ(OffenseTypedCode(code).kind, TypedKind::Play) << code;
    EXPECT_EQ(OffenseTypedCode(code).number, play) << code;
  }
  for (char d = '0'; d <= '9'; ++d) {
    // Adding a char appends that one character, so '7' makes "07". Subtracting '0' turns it back
    // into the number 7.
    const TypedCode option = OffenseTypedCode(std::string("0") + d);
    EXPECT_EQ(option.kind, TypedKind::Option);
    EXPECT_EQ(option.number, d - '0');
  }
  EXPECT_EQ(OffenseTypedCode("88").kind, TypedKind::Punt);
  EXPECT_EQ(OffenseTypedCode("99").kind, TypedKind::FieldGoal);
  EXPECT_EQ(OffenseTypedCode("P4").kind, TypedKind::Platoon);
  EXPECT_EQ(OffenseTypedCode("P4").number, 4);
  // The second platoon key works like P. Digit 7 is accepted here, while P0 and P8 in the list
  // below call nothing.
  EXPECT_EQ(OffenseTypedCode(std::string(1, kSecondPlatoonKey) + "7").number, 7);
  // Several of these codes share a first digit with valid ones, such as 90 and 98 beside 99, so
  // the first key alone must not be enough.
  for (const char* nothing : {"17", "28", "37", "49", "56", "60", "67", "82", "90", "98", "P8", "P0", "X1"})
    EXPECT_EQ(OffenseTypedCode(nothing).kind, TypedKind::None) << nothing;
}

TEST_F(DialogLogicTest, TheDefencesTypedCodesSetOptionsBlitzersAndPlatoons) {
  struct Case {
    const char* code;
    TypedKind kind;
    Long number;
  };
  // Blitz codes keep only their second digit, 81 to 1 and 88 to 8, and 80 and 89 lie just outside
  // that range. Options typed with a leading 9 keep the whole number, so 91 stays 91 while 04
  // becomes 4.
  const Case cases[] = {
      {"00", TypedKind::Option, 0},  {"04", TypedKind::Option, 4},  {"09", TypedKind::Option, 9},
      {"91", TypedKind::Option, 91}, {"99", TypedKind::Option, 99}, {"81", TypedKind::Blitz, 1},
      {"88", TypedKind::Blitz, 8},   {"P3", TypedKind::Platoon, 3}, {"80", TypedKind::None, 0},
      {"89", TypedKind::None, 0},    {"90", TypedKind::None, 0},    {"55", TypedKind::None, 0},
  };
  for (const Case& c : cases) {
    const TypedCode typed = DefenseTypedCode(c.code);
    EXPECT_EQ(typed.kind, c.kind) << c.code;
    // The number is compared only when a code was recognised. The 0 in the None rows just fills
    // the field.
    if (c.kind != TypedKind::None) {
      EXPECT_EQ(typed.number, c.number) << c.code;
    }
  }
}

TEST_F(DialogLogicTest, EachKickingPhaseTakesItsOwnDigits) {
  EXPECT_EQ(KickingChoices("KICKOFF"), 4);
  EXPECT_EQ(KickingChoices("KICKRETURN"), 2);
  EXPECT_EQ(KickingChoices("PUNT"), 5);
  EXPECT_EQ(KickingChoices("PUNTRETURN"), 4);
  EXPECT_EQ(KickingChoices("FIELDGOAL"), 5);
  EXPECT_EQ(KickingChoices("FIELDGOALRETURN"), 4);
  // The extra point is the one phase tested here under two settings: its count goes from 1 to 2
  // when the two-point rule is on.
  State().settings.TwoPointRule = "NO";
  EXPECT_EQ(KickingChoices("EXTRAPOINT"), 1);
  State().settings.TwoPointRule = "YES";
  EXPECT_EQ(KickingChoices("EXTRAPOINT"), 2);
}

// --- the quick substitution ---

TEST_F(DialogLogicTest, TheClickedPositionDecidesWhoMayComeIn) {
  using Codes = std::vector<std::string>;
  // Whole vectors are compared, so the order of the codes counts as well as their presence. The
  // parentheses keep the macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ(AllowedSubCodes("QB", 6, 1), (Codes{"QB", "QB-RB", "QB-WR"}));
  // The clicked code need not be in its own list: DE-LB is answered with four other codes, while T
  // starts with itself.
  EXPECT_EQ(AllowedSubCodes("DE-LB", 1, 1), (Codes{"DE", "DL", "OLB", "LB"}));
  EXPECT_EQ(AllowedSubCodes("T", 7, 1), (Codes{"T", "C-T", "OL", "G-T"}));
  EXPECT_EQ(AllowedSubCodes("K", 1, 1), Codes{});
  // The linebacker-or-safety: nobody in the front four, backers up to L, safeties from S.
  EXPECT_EQ(AllowedSubCodes(LbDbPositionCode, 3, 1), Codes{});
  EXPECT_EQ(AllowedSubCodes(LbDbPositionCode, 7, 1), (Codes{LbDbPositionCode, "LB", "OLB", "ILB"}));
  EXPECT_EQ(AllowedSubCodes(LbDbPositionCode, 8, 1), (Codes{LbDbPositionCode}));
  EXPECT_EQ(AllowedSubCodes(LbDbPositionCode, 10, 1), (Codes{LbDbPositionCode, "S"}));
  // The third argument moves the borders. Number 7 still admits linebackers with 1 but not with 4,
  // number 8 already admits safeties with 4 but not with 1, and with 6 linebackers may come in as
  // far as 9.
  EXPECT_EQ(AllowedSubCodes(LbDbPositionCode, 7, 4), (Codes{LbDbPositionCode}));
  EXPECT_EQ(AllowedSubCodes(LbDbPositionCode, 8, 4), (Codes{LbDbPositionCode, "S"}));
  EXPECT_EQ(AllowedSubCodes(LbDbPositionCode, 9, 6), (Codes{LbDbPositionCode, "LB", "OLB", "ILB"}));
  EXPECT_EQ(AllowedSubCodes(LbDbPositionCode, 10, 7), (Codes{LbDbPositionCode, "S"}));
}

TEST_F(DialogLogicTest, ASubstitutionIsRefusedForTheComputerALockedLineupOrTheWrongPhase) {
  auto& s = State();
  auto& g = s.game;
  g.OffenseTeam = 1;
  g.DefenseTeam = 2;
  g.CoachTypes[1] = "H";
  g.CoachTypes[2] = "C";
  g.PlayPhase = "OFFENSE";
  // True asks for the offence and false for the defence. An empty text means that the substitution
  // is not refused.
  EXPECT_TRUE(QuickSubRefused(true).text.empty());
  EXPECT_TRUE(QuickSubRefused(false).computer);
  s.play.SubstitutionLocked = "Y";
  EXPECT_EQ(QuickSubRefused(true).text, "Invalid choice!");
  // The defence tests its phase before the lock.
  g.CoachTypes[2] = "H";
  // The lock set above stays on, so both reasons for a refusal hold at once and the answer shows
  // which is tested first.
  g.PlayPhase = "EXTRAPOINTDEFENSE";
  const QuickSubRefusal refusal = QuickSubRefused(false);
  // The lock puts these words in the text and the phase puts them in the title, so the field tells
  // the two refusals apart.
  EXPECT_EQ(refusal.title, "Invalid choice!");
  EXPECT_FALSE(refusal.computer);
}

// --- the match-up analysis ---

TEST_F(DialogLogicTest, MatchupValuesBecomeGradesOnTheElevenStepScale) {
  // A pass defence of 30 gives 5, the middle grade, and every 4 points move it by one step. 50
  // gives 5 - 5 = 0 and 10 gives 5 + 5 = 10, while -20 would give 17.5 and is held at 10.
  auto coverage = [](double pass_defense) { return Grade(5 - (pass_defense - 30) / 4); };
  EXPECT_EQ(GradeWord(coverage(30)), "Average");
  EXPECT_EQ(coverage(50), 0);
  EXPECT_EQ(coverage(10), 10);
  EXPECT_EQ(coverage(-20), 10);
  // 80 catches against a pass defence of 4 in a 1995 team.
  EXPECT_EQ(EraReceptionScaleOf(1995), 46);
  // The defence of 4 adds nothing to the scale, so this is 5 + (80 - 46) / 15, about 7.27, which
  // rounds to 7.
  EXPECT_EQ(Grade(5 + (80 - (EraReceptionScaleOf(1995) + (4 - 4) * 10)) / 15), 7);
  EXPECT_EQ(Grade(5 + (34.5 - 34.5) / 4), 5);
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Plain rounding up or cutting
  // off would fail one of the two lines.
  EXPECT_EQ(Grade(2.5), 2);
  EXPECT_EQ(Grade(3.5), 4);
  const std::pair<long, double> eras[] = {{1982, 25}, {1987, 35}, {1940, 15}, {1955, 30},   {1972, 34},
                                          {1984, 40}, {1967, 32}, {1963, 31}, {1970, 35},   {1980, 38},
                                          {1989, 40}, {1991, 43}, {1992, 41}, {1994, 43.5}, {1996, 44},
                                          {2000, 44}, {1999, 43}, {2006, 43}};
  // The scale does not simply rise with the year. 1982 has 25 and 1987 has 35, between 38 for 1980
  // and 40 for both 1984 and 1989, so single years must not be merged into a wider span.
  for (const auto& [year, scale] : eras) EXPECT_EQ(EraReceptionScaleOf(year), scale) << year;
}

// --- the replay review's words ---

TEST_F(DialogLogicTest, TheRulingSaysWhatChangedAndWhatItCost) {
  auto& s = State();
  s.slots.TeamRec[1].City = "Chicago";
  s.slots.TeamRec[2].City = "Detroit";
  s.game.OffenseTeam = 1;
  s.game.DefenseTeam = 2;
  s.game.CoachTypes[1] = "H";
  s.play.ChallengeTeam = 1;
  s.play.BoothReview = "N";
  s.play.ReviewDuration = 33;
  // The percentage shown is taken from ReviewDuration, despite the field's name.
  EXPECT_EQ(OverturnPercentText(), "33%");

  s.play.ChallengeKind = IncompletionChallengeKind;
  s.play.ChallengeRuling = CallReversedRuling;
  s.play.TouchdownFlag = "Y";
  EXPECT_EQ(
      ChallengeRulingText(),
      "The ruling on the field is reversed: the pass is complete. Touchdown! Chicago wins the challenge.");
  // TouchdownFlag is still "Y", but a call that stands must not announce a touchdown.
  s.play.ChallengeRuling = CallStandsRuling;
  EXPECT_EQ(
      ChallengeRulingText(),
      "The ruling on the field stands. The pass is incomplete. Chicago loses the challenge and a timeout.");
  // ChallengeTeam is still 1. With the booth asking, the closing sentence about winning or losing
  // the challenge has to disappear.
  s.play.BoothReview = "Y";
  EXPECT_EQ(ChallengeRulingText(), "The ruling on the field stands. The pass is incomplete.");
  EXPECT_EQ(ChallengeQuestionText(), BoothReviewText());

  // A short touchdown run overturned on fourth down hands the ball to the defence.
  s.play.BoothReview = "N";
  s.play.ChallengeTeam = 2;
  s.play.ChallengeKind = ShortTouchdownRunChallengeKind;
  s.play.ChallengeRuling = CallReversedRuling;
  s.game.Down = 4;
  s.game.YardsToGo = 2;
  // One yard gained with two to go leaves the offence short on fourth down, so Detroit, the
  // defence, gets the ball.
  s.play.PlayYards = 1;
  EXPECT_EQ(
      ChallengeRulingText(),
      "The ruling on the field is reversed: the runner was down short of the goal line. Detroit takes over "
      "on downs. Detroit wins the challenge.");
  s.game.Down = 2;
  // On second down the same short gain only moves on to the next down, 2 + 1 = 3. Just that
  // sentence is looked for, so the rest of the ruling is left open here.
  EXPECT_NE(ChallengeRulingText().find("It will be 3rd down."), std::string::npos);
}

}  // namespace
}  // namespace zentor
