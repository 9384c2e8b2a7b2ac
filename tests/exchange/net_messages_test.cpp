// The framing of internet-game messages and the bodies of each kind: what one end builds the
// other reads back the same, and a message that does not fit is refused before it changes
// anything.
#include <gtest/gtest.h>

#include <string>

#include "coach/play_call.h"
#include "exchange/net_framing.h"
#include "exchange/net_messages.h"
#include "exchange/net_setup.h"
#include "game/league_game.h"
#include "model/league_state.h"

namespace zentor {
namespace {

using namespace net;
using Kind = FrameStep::Kind;

// Each length is for the whole message, tag field included, as seen by the receiving end. A length
// of 0 means that this end does not accept the tag: IdentityTag is 45 at the host and 0 at the
// client. Tags that travel both ways, such as ChatTag, have both lengths.
TEST(NetFraming, LengthsOfTheTagTable) {
  struct Row {
    std::string_view tag;
    std::size_t toClient, toHost;
  };
  const Row rows[] = {
      {IdentityRequestTag, 20, 0}, {IdentityTag, 0, 45},
      {GameSetupTag, 160860, 0},   {PlayBoxTag, 477, 0},
      {PlayByPlayTag, 1977, 0},    {StatsTag, 2485, 0},
      {ScoreboardTag, 87, 0},      {SpecialResultTag, 785, 0},
      {RefereeTag, 124, 0},        {RefereeDecisionTag, 35, 35},
      {ClockStateTag, 39, 0},      {CoinTossTag, 72, 0},
      {ChallengeTag, 225, 0},      {ChallengeResultTag, 170, 0},
      {LineupTag, 270, 270},       {ChatTag, 80, 80},
      {"OFFENSE", 0, 451},         {OffenseCalledPhase, 0, 451},
      {"DEFENSE", 0, 199},         {"EXTRAPOINT", 0, 99},
      {"KICKRETURN", 0, 99},       {ClockChoiceTag, 0, 21},
      {ClockCancelTag, 20, 20},    {TimeoutTag, 0, 20},
      {"NOSUCHTAG", 0, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(MessageLength(r.tag, NetEnd::Client), r.toClient) << r.tag;
    EXPECT_EQ(MessageLength(r.tag, NetEnd::Host), r.toHost) << r.tag;
  }
}

TEST(NetFraming, TakesInputApart) {
  const std::string two = BareMessage(ClockCloseTag) + BuildChat("hello");
  FrameStep step = NextFrame(two, NetEnd::Client);
  ASSERT_EQ(step.kind, Kind::Message);
  EXPECT_EQ(step.tag, ClockCloseTag);
  EXPECT_EQ(step.length, 20u);
  // The first message is a bare 20-byte tag, so the chat message starts at offset 20.
  step = NextFrame(std::string_view(two).substr(20), NetEnd::Client);
  ASSERT_EQ(step.kind, Kind::Message);
  EXPECT_EQ(step.tag, ChatTag);
  // A message split across reads waits until it is whole.
  EXPECT_EQ(NextFrame(std::string_view(two).substr(20, 50), NetEnd::Client).kind, Kind::NeedMore);
  // Five bytes do not fill the 20-character tag field, so there is no whole tag to judge yet.
  EXPECT_EQ(NextFrame(std::string_view(two).substr(20, 5), NetEnd::Client).kind, Kind::NeedMore);
  // A blank at the front is a keep-alive even when a whole message follows it. Tags therefore
  // can't start with a blank.
  EXPECT_EQ(NextFrame(" " + two, NetEnd::Client).kind, Kind::KeepAlive);

  struct Bad {
    const char* why;
    std::string input;
    NetEnd end;
  };
  // A known tag is also malformed at the wrong end, and the rest of the tag field has to be blank.
  // The nine garbage bytes are fewer than a tag field but are refused at once; waiting for more
  // would leave the connection hanging on input that can't become a message.
  const Bad bad[] = {
      {"unknown tag", TagField("NOSUCHTAG"), NetEnd::Client},
      {"a host message sent to the host", BareMessage(GameDoneTag), NetEnd::Host},
      {"a client message sent to the client", BareMessage(TimeoutTag), NetEnd::Client},
      {"junk after the tag", "GAMEDONE   x        ", NetEnd::Client},
      {"binary garbage", std::string("\x01\x02garbage", 9), NetEnd::Host},
      {"lower case", TagField("gamedone"), NetEnd::Client},
  };
  for (const Bad& b : bad) EXPECT_EQ(NextFrame(b.input, b.end).kind, Kind::Malformed) << b.why;
}

TEST(NetMessages, SmallMessagesHaveTheirLengthsAndReadBack) {
  EXPECT_EQ(BuildIdentity("Coach Smith").size(), kIdentityLength);
  EXPECT_EQ(ReadIdentity(BuildIdentity("Coach Smith")), "Coach Smith");
  // A chat message is 80 bytes, 20 of them the tag field, which leaves 60 for the text. The 70
  // characters are cut to that and the length stays fixed.
  const std::string long_line(70, 'x');
  EXPECT_EQ(BuildChat(long_line).size(), kChatLength);
  EXPECT_EQ(ReadChat(BuildChat(long_line)), std::string(60, 'x'));
  EXPECT_EQ(ReadClockChoice(BuildClockChoice("T")), "T");
  // Readers differ on unknown values: a clock choice of "Q" is refused, while a referee decision
  // of "Z" is taken as "D".
  EXPECT_THROW(ReadClockChoice(BuildClockChoice("Q")), MalformedMessage);
  EXPECT_EQ(ReadRefereeDecision(BuildRefereeDecision("A")), "A");
  EXPECT_EQ(ReadRefereeDecision(BuildRefereeDecision("Z")), "D");
  const std::string toss = BuildCoinToss(2, 1, "Visitors @ Homers");
  EXPECT_EQ(toss.size(), kCoinTossLength);
  EXPECT_EQ(ReadCoinToss(toss).winner, 2);
  EXPECT_EQ(ReadCoinToss(toss).chooser, 1);
  std::string bad_toss = toss;
  // Offset 20 is the first byte after the tag field. The length is still right, so the refusal has
  // to come from the value.
  bad_toss[20] = '7';
  EXPECT_THROW(ReadCoinToss(bad_toss), MalformedMessage);
  const std::string challenge = BuildChallenge("Was it a catch?", 45, 2, "N");
  EXPECT_EQ(challenge.size(), kChallengeLength);
  const ChallengeMessage c = ReadChallenge(challenge);
  EXPECT_EQ(c.question, "Was it a catch?");
  EXPECT_EQ(c.duration, 45);
  EXPECT_EQ(c.side, 2);
  EXPECT_EQ(ReadChallengeResult(BuildChallengeResult("The call stands.")), "The call stands.");
  // Truncated bodies are refused, never read past their end.
  EXPECT_THROW(ReadChallenge(challenge.substr(0, 100)), MalformedMessage);
}

// Opens the fixture league and puts a game between teams 1 and 17 into a known state, since the
// builders take their contents from State(). Both ends are played by this one state: a test builds
// a message, disturbs the fields, then applies it.
class NetGameMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fixture::FixtureLeague("net_messages");
    testing_game::OpenFixtureLeague(folder_);
    testing_game::SetUpGame(1, 17, "H", "H");
    LeagueState& s = State();
    s.game.PlayPhase = "OFFENSE";
    // Offense and defense are sides 1 and 2 of the game, not league team numbers.
    s.game.OffenseTeam = 1, s.game.DefenseTeam = 2, s.game.OffPlatoon = 3, s.game.DefPlatoon = 2;
    s.game.Quarter = 2, s.game.GameClock = 412, s.game.Down = 3, s.game.YardsToGo = 7, s.game.BallSpot = 64;
    s.game.Score[1] = 14, s.game.Score[2] = 10, s.game.TimeoutsLeft[1] = 2, s.game.TimeoutsLeft[2] = 3;
    s.net.NetLocalSide = 1, s.net.NetRemoteSide = 2;
  }
  void TearDown() override { ResetLeagueState(); }
  // A fresh copy of the program, in the same league folder.
  void FreshCopy() {
    // The reset also drops the league folder setting, so it has to be given again afterwards.
    ResetLeagueState();
    fixture::UseFolder(folder_);
  }
  std::filesystem::path folder_;
};

// The values are wiped between building and applying, so a match can't come from what was there
// before.
TEST_F(NetGameMessages, ScoreboardAndPlayBoxReadBack) {
  LeagueState& s = State();
  const std::string board = BuildScoreboard();
  const std::string box = BuildPlayBox();
  EXPECT_EQ(board.size(), kScoreboardLength);
  EXPECT_EQ(box.size(), kPlayBoxLength);
  // This entry comes from the fixture's lineup, so its value is kept for comparison before it is
  // zeroed.
  const Byte first_back = s.slots.OffenseLineups(2, 4, 3);
  s.game.Quarter = s.game.GameClock = s.game.Down = 0;
  s.game.Score[1] = 0;
  s.slots.OffenseLineups(2, 4, 3) = 0;
  ApplyScoreboard(board);
  ApplyPlayBox(box);
  EXPECT_EQ(s.game.Quarter, 2);
  EXPECT_EQ(s.game.GameClock, 412);
  EXPECT_EQ(s.game.Down, 3);
  EXPECT_EQ(s.game.Score[1], 14);
  EXPECT_EQ(s.slots.OffenseLineups(2, 4, 3), first_back);
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");

  // A play box with an unknown phase puts the client into OFFENSE.
  s.game.PlayPhase = "SOMETHINGELSE";
  const std::string odd = BuildPlayBox();
  // The phase is changed again after building. Were the unknown phase ignored, DEFENSE would
  // remain, and OFFENSE proves that the default was applied.
  s.game.PlayPhase = "DEFENSE";
  ApplyPlayBox(odd);
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
}

// Each case builds a good message, spoils one byte and expects the reader to refuse it. A reader
// must check the whole body before it stores anything, or a refusal would leave the game half
// changed.
TEST_F(NetGameMessages, MalformedBodiesChangeNothing) {
  LeagueState& s = State();
  struct Case {
    const char* why;
    std::string (*build)();
    void (*apply)(std::string_view);
    std::size_t pos;
    char value;
  };
  // Positions count from the start of the message, so the body begins at 20. Values are raw bytes,
  // not digits: a player of 200 is negative where char is signed, and the reader has to refuse it
  // either way.
  const Case cases[] = {
      {"scoreboard side 3", BuildScoreboard, ApplyScoreboard, 26, 3},
      {"scoreboard one side on both", BuildScoreboard, ApplyScoreboard, 27, 1},
      {"scoreboard platoon 9", BuildScoreboard, ApplyScoreboard, 28, 9},
      {"play box player 200", BuildPlayBox, ApplyPlayBox, 60, static_cast<char>(200)},
      {"play box platoon 0", BuildPlayBox, ApplyPlayBox, 47, 0},
      {"clock state other sides", BuildClockState, ApplyClockState, 25, 2},
      {"referee gaining side 0", BuildReferee, ApplyReferee, 36, 0},
      {"play-by-play 21 lines", BuildPlayByPlay, ApplyPlayByPlay, 20, 21},
      {"defense call blitz 9", BuildDefenseCall, ApplyDefenseCall, 58, 9},
      {"offense call carrier 99", BuildOffenseCall, ApplyOffenseCall, 48, 99},
  };
  for (const Case& c : cases) {
    // The state is set afresh for each case, so none depends on the one before. The defense call
    // is built in its own phase.
    s.game.PlayPhase = c.build == BuildDefenseCall ? "DEFENSE" : "OFFENSE";
    s.net.NetLocalSide = 1, s.net.NetRemoteSide = 2;
    // These give the referee and play-by-play messages values in range, so that the spoiled byte
    // is what causes the refusal.
    s.play.PenaltyGainTeam = 1;
    s.text.PlayTextCount = 1;
    std::string m = c.build();
    m[c.pos] = c.value;
    // The clock and the offense side serve as samples of the state that a refused message must
    // leave alone.
    const long clock = s.game.GameClock;
    const long off = s.game.OffenseTeam;
    EXPECT_THROW(c.apply(m), MalformedMessage) << c.why;
    EXPECT_EQ(s.game.GameClock, clock) << c.why;
    EXPECT_EQ(s.game.OffenseTeam, off) << c.why;
    // Cut short, every kind is refused as well.
    EXPECT_THROW(c.apply(std::string_view(c.build()).substr(0, 22)), MalformedMessage) << c.why;
  }
}

// Building a call also corrects the sender's own state, so both ends play the same call. The
// correction depends on the field: a blitz of 9 drops to the limit of 8, while a keyed player of
// 120 becomes 0, meaning none.
TEST_F(NetGameMessages, CallsClampWhatTheySendAndReadBack) {
  LeagueState& s = State();
  s.game.PlayPhase = "DEFENSE";
  s.call.BlitzCount = 9;
  s.call.DefenseAlignment = "4-3";
  s.play.KeyedPlayer = 120;
  const std::string d = BuildDefenseCall();
  EXPECT_EQ(d.size(), kDefenseCallLength);
  EXPECT_EQ(s.call.BlitzCount, 8);  // the sender's own value is clamped too
  EXPECT_EQ(s.play.KeyedPlayer, 0);
  // Clearing the fields first makes the 8 below come from the message and not from the sender's
  // correction.
  s.call.BlitzCount = 0;
  s.call.DefenseAlignment.clear();
  ApplyDefenseCall(d);
  EXPECT_EQ(s.call.BlitzCount, 8);
  EXPECT_EQ(s.call.DefenseAlignment, "4-3");

  s.game.PlayPhase = "OFFENSE";
  s.call.CalledPlay = 7;
  s.call.OffensePlayType = "SWEEP";
  s.play.BallCarrier = 22;
  const std::string o = BuildOffenseCall();
  EXPECT_EQ(o.size(), kOffenseCallLength);
  s.call.CalledPlay = 0, s.call.OffensePlayType.clear(), s.play.BallCarrier = 0;
  ApplyOffenseCall(o);
  EXPECT_EQ(s.call.CalledPlay, 7);
  EXPECT_EQ(s.call.OffensePlayType, "SWEEP");
  EXPECT_EQ(s.play.BallCarrier, 22);

  s.game.PlayPhase = "PUNT";
  s.call.OffensePlayType = "PUNT";
  // Unlike the two calls above, a special-teams call is read into a struct, and the caller decides
  // what to do with it.
  const SpecialCallMessage sp = ReadSpecialCall(BuildSpecialCall());
  EXPECT_EQ(sp.phase, "PUNT");
  EXPECT_EQ(sp.punter[1], s.slots.SpecialSlot2[1]);
  EXPECT_EQ(BuildSpecialCall().size(), kSpecialCallLength);
}

// A lineup entry names the player in a slot, and the platoon flag holds that player's slot number.
// The two mirror each other, so applying a lineup must clear the mark of the player who leaves and
// set the one of the player who arrives.
TEST_F(NetGameMessages, LineupMovesPlatoonMarks) {
  LeagueState& s = State();
  TeamSlots& t = s.slots;
  const Byte leaving = t.OffenseLineups(1, 6, 1);
  const Byte arriving = 40;
  t.OffenseLineups(1, 6, 1) = arriving;
  const std::string m = BuildLineup(1);
  EXPECT_EQ(m.size(), kLineupLength);
  // The old player and his mark are put back after building, so that ApplyLineup has a real change
  // to make: player 40 takes slot 6 and its mark.
  t.OffenseLineups(1, 6, 1) = leaving;
  t.OffensePlatoonFlags(leaving, 1, 1) = 6;
  ApplyLineup(m, 1);
  EXPECT_EQ(t.OffenseLineups(1, 6, 1), arriving);
  EXPECT_EQ(t.OffensePlatoonFlags(leaving, 1, 1), 0);
  EXPECT_EQ(t.OffensePlatoonFlags(arriving, 1, 1), 6);
}

TEST_F(NetGameMessages, PlayByPlayAndStatistics) {
  LeagueState& s = State();
  s.text.PlayTextCount = 20;
  for (long k = 1; k <= 20; ++k) s.text.PlayTextLines[k] = "Line " + std::to_string(k) + std::string(50, '.');
  const std::string pbp = BuildPlayByPlay();
  EXPECT_EQ(pbp.size(), kPlayByPlayLength);
  s.text.PlayTextCount = 0;
  ApplyPlayByPlay(pbp);
  EXPECT_EQ(s.text.PlayTextCount, 20);
  EXPECT_EQ(s.text.PlayTextLines[20].size(), 40u);

  s.game.PlayNumber = 5;
  s.game.PlayLog[5].ClockText = "1:23";
  // The statistics message carries the line of the ball carrier, so player 12 is given that role
  // before it is built.
  s.slots.PlayerStats(12, 1, 3).RushYards = 77;
  s.play.BallCarrier = 12;
  const std::string stats = BuildStats();
  EXPECT_EQ(stats.size(), kStatsLength);
  s.slots.PlayerStats(12, 1, 3).RushYards = 0;
  // Not beyond the client's own play number: the play log stays.
  s.game.PlayNumber = 5;
  s.game.PlayLog[5].ClockText = "9:99";
  // The message is for play 5. With the client already at 5 the result is false and the log row
  // stays, but the player's statistics are still taken. From play 4 the same message is news: the
  // result is true and row 5 is replaced.
  EXPECT_FALSE(ApplyStats(stats));
  EXPECT_EQ(s.game.PlayLog[5].ClockText.str(), "9:99");
  EXPECT_EQ(s.slots.PlayerStats(12, 1, 3).RushYards, 77);
  s.game.PlayNumber = 4;
  EXPECT_TRUE(ApplyStats(stats));
  EXPECT_EQ(s.game.PlayLog[5].ClockText.str(), "1:23");

  // The second participant of a special-teams result gets his own statistics image.
  s.slots.PlayerStats(30, 2, 3).KickReturns = 31;
  // Each pair is a player and his side, and {0, 0} is an empty place. The second pair is player 30
  // of side 2.
  const std::string special = BuildSpecialResult({{{0, 0}, {30, 2}, {0, 0}, {0, 0}, {0, 0}}});
  EXPECT_EQ(special.size(), kSpecialResultLength);
  s.slots.PlayerStats(30, 2, 3).KickReturns = 0;
  ApplySpecialResult(special);
  EXPECT_EQ(s.slots.PlayerStats(30, 2, 3).KickReturns, 31);
}

// Private fields are filled with recognizable text, which must not occur in the raw bytes of the
// set-up. A fresh copy then applies it and has to arrive at the same game without them.
TEST_F(NetGameMessages, GameSetupCarriesNoSecretsAndRebuildsTheGame) {
  LeagueState& s = State();
  s.slots.CoachRec[1].CoachPassword = "hunter2";
  s.slots.CoachRec[1].PasswordSet = 1;
  s.slots.TeamRec[2].Email = "owner@example.org";
  s.slots.TeamRec[2].Phone = "555-0100";
  // A path goes in, and just its last part, "passwd", is in the client's state afterwards. A
  // picture name from the other end thus can't point outside the client's own folder.
  s.slots.TeamMiscRec[1].LogoFile = "../../etc/passwd";
  s.slots.TeamRec[1].BaseYear = 1950;  // a 12-game season: 12 - 7.5 rounds to 4, below the minimum
  s.slots.PlayerBio(3, 1).Durability = 1;
  s.slots.PlayerStats(3, 1, 1).GamesPlayed = 0;
  s.game.ScoringCount = 2;
  s.game.ScoringSummary[1] = "Visitors TD";
  s.game.ScoringSummary[2] = "Home FG";
  s.slots.OffenseLineups(1, 2, 2) = 150;  // a stray entry goes out as 0
  const std::string setup = BuildGameSetup();
  ASSERT_EQ(setup.size(), kGameSetupLength);
  EXPECT_EQ(setup.find("hunter2"), std::string::npos);
  EXPECT_EQ(setup.find("owner@example.org"), std::string::npos);
  EXPECT_EQ(setup.find("555-0100"), std::string::npos);
  // The city is copied because FreshCopy wipes the record it comes from. The reference s stays
  // valid, as the reset clears the state in place.
  const std::string city = s.slots.TeamRec[1].City.str();

  FreshCopy();
  ApplyGameSetup(setup);
  EXPECT_EQ(s.net.InternetClient, "Y");
  // The host's state had 1 here too: the side number arrives as it was, not exchanged for the
  // other side.
  EXPECT_EQ(s.net.NetLocalSide, 1);
  EXPECT_EQ(s.slots.TeamRec[1].City.str(), city);
  EXPECT_EQ(s.game.ScoringCount, 2);
  EXPECT_EQ(s.game.ScoringSummary[2], "Home FG");
  EXPECT_EQ(s.game.PlayPhase, "OFFENSE");
  EXPECT_EQ(s.slots.TeamMiscRec[1].LogoFile.str(), "passwd");
  // Clearing the mark as well keeps the client from expecting a password that was not sent.
  EXPECT_EQ(s.slots.CoachRec[1].PasswordSet, 0);
  // 12 - 7.5 is 4.5, which rounds to the even 4, and the minimum raises that to 6.
  EXPECT_EQ(s.slots.RealLifeGames(3, 1), 6);
  EXPECT_EQ(s.slots.OffenseLineups(1, 2, 2), 0);

  // A set-up with sides that do not make a game is refused whole.
  std::string bad = setup;
  bad[21] = 1;  // the host's side equals the client's
  // The set-up applied above left a game in progress, so a fresh copy is needed to show that the
  // refused one starts none.
  FreshCopy();
  EXPECT_THROW(ApplyGameSetup(bad), MalformedMessage);
  EXPECT_NE(s.game.GameInProgress, "Y");
  EXPECT_THROW(ApplyGameSetup(std::string_view(setup).substr(0, 5000)), MalformedMessage);
}

// Both kinds of slash end a folder part, and a trailing blank is dropped. The name ".." means a
// folder, not a file, so nothing is left of it.
TEST(NetSetup, PictureNamesKeepTheirBaseName) {
  EXPECT_EQ(BaseFileName("logo.bmp"), "logo.bmp");
  EXPECT_EQ(BaseFileName("C:\\pics\\logo.bmp"), "logo.bmp");
  EXPECT_EQ(BaseFileName("../../x.png "), "x.png");
  EXPECT_EQ(BaseFileName(".."), "");
}

}  // namespace
}  // namespace zentor
