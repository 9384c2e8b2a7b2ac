/*
 * Runs one end of a game played over a link: incoming bytes are cut into tagged messages, checked
 * against how far the session has got, and turned into league state, screen updates and events for
 * the window. The host runs the plays; the client sends calls and choices and shows what it
 * receives. The order is identity, acceptance, set-up, client ready, then play boxes answered by
 * calls. Flags such as toss_open_ record which question is out, and a message that does not fit
 * throws MalformedMessage, which Pump turns into the end of the session.
 */
#include "exchange/internet_session.h"

#include "coach/play_call.h"
#include "coach/snap_loop.h"
#include "engine/kickoff_play.h"
#include "engine/place_kick_play.h"
#include "engine/play_state.h"
#include "engine/punt_play.h"
#include "engine/scrimmage_setup.h"
#include "exchange/net_live_reports.h"
#include "exchange/net_messages.h"
#include "exchange/net_setup.h"
#include "game/game_screen_services.h"
#include "game/replay_ruling.h"
#include "model/arith.h"
#include "model/league_state.h"

namespace zentor {
namespace {

using namespace net;

LeagueState& S() {
  return State();
}

bool GameLive() {
  const LeagueState& s = S();
  return s.game.GameInProgress == "Y" && s.play.GameOver != "Y";
}

// Both tries for two and ordinary downs count as offense calls; HostCall then uses TryTag to tell
// them apart.
bool OffenseTag(std::string_view tag) {
  return tag == "OFFENSE" || tag == "EXTRAPOINTOFFENSE" || tag == OffenseCalledPhase ||
         tag == TryOffenseCalledPhase;
}

bool TryTag(std::string_view tag) {
  return tag == "EXTRAPOINTOFFENSE" || tag == TryOffenseCalledPhase;
}

}  // namespace

InternetSession::InternetSession(InternetUi* ui) : ui_(ui) {}

// Another session may have been installed since, so the global one is taken out only when it is
// this one.
InternetSession::~InternetSession() {
  if (&Net() == this) InstallNet(nullptr);
}

// Without a link both Host and Client are false, whatever end_ still holds from the last session.
// The send methods that test them therefore do nothing in a game without a connection.
bool InternetSession::Host() const {
  return link_ && end_ == NetEnd::Host;
}

bool InternetSession::Client() const {
  return link_ && end_ == NetEnd::Client;
}

void InternetSession::Event(NetEvent event, const std::string& text) {
  if (ui_) ui_->OnNetEvent(event, text);
}

// The reset comes first, so nothing buffered or left open by an earlier session reaches the new
// link. The host speaks first; the client's identity is its answer to this request.
void InternetSession::AttachHost(NetLink* link) {
  Reset();
  link_ = link;
  end_ = NetEnd::Host;
  Send(BareMessage(IdentityRequestTag));
}

void InternetSession::AttachClient(NetLink* link) {
  Reset();
  link_ = link;
  end_ = NetEnd::Client;
}

// Clears what belongs to one conversation. The link, the end and the league's net fields are left
// alone: the Attach methods set the first two, and Disconnect drops the link and puts the net
// fields back.
void InternetSession::Reset() {
  buffer_.clear();
  held_box_.clear();
  last_box_.clear();
  caller_.clear();
  accepted_ = setup_sent_ = false;
  toss_open_ = challenge_open_ = referee_open_ = clock_open_ = false;
}

// False means there was no link or the link did not take the message; ReleasePlayBox relies on
// this to know whether the client was given the box.
bool InternetSession::Send(const std::string& message) {
  if (!link_) return false;
  const bool sent = link_->Send(message);
  // The host's turn light follows every send of a game in progress.
  if (sent && end_ == NetEnd::Host && GameLive() && S().net.NetGameFlag == "Y") UpdateCallTurn();
  return sent;
}

// Bytes may stop in the middle of a message. The rest stays in buffer_ until a later call
// completes it.
void InternetSession::Receive(std::string_view bytes) {
  buffer_.append(bytes);
  Pump();
}

void InternetSession::Pump() {
  // A handler may open a modal dialog in which more input arrives and is handled by a nested
  // call; each message is taken out before it is acted on, so nothing is handled twice.
  ++depth_;
  // The link is tested again on each round because a handler can end the session: Disconnect sets
  // link_ to null and empties the buffer, which stops this loop and any outer one it is nested in.
  while (link_ && !buffer_.empty()) {
    const FrameStep step = NextFrame(buffer_, end_);
    if (step.kind == FrameStep::Kind::NeedMore) break;
    if (step.kind == FrameStep::Kind::Malformed) {
      Fail(step.problem);
      break;
    }
    // A keep-alive is a single byte with no tag, so it is dropped here without reaching Handle.
    if (step.kind == FrameStep::Kind::KeepAlive) {
      buffer_.erase(0, 1);
      // The client answers the host's keep-alive so that each end can tell a silent peer.
      if (end_ == NetEnd::Client) link_->Send(" ");
      continue;
    }
    // A challenge waits while a play is being shown.
    if (end_ == NetEnd::Client && S().net.PlayShowing == 1 &&
        (step.tag == ChallengeTag || step.tag == ChallengeResultTag))
      break;
    // The handler gets a view of this copy, not of buffer_, since a nested Receive may append to
    // the buffer and move its storage while the handler is still reading.
    const std::string message = buffer_.substr(0, step.length);
    buffer_.erase(0, step.length);
    try {
      Handle(step.tag, message);
    } catch (const MalformedMessage& e) {
      Fail(std::string(e.what()) + " (" + step.tag + ")");
      break;
    }
  }
  --depth_;
}

// Chat is treated alike at both ends and needs just an accepted call, so the players can talk
// before the set-up is sent. Other tags go to the handler of this end.
void InternetSession::Handle(const std::string& tag, std::string_view message) {
  if (tag == ChatTag) {
    if (!accepted_) throw MalformedMessage("a chat line arrived before the call was accepted");
    Event(NetEvent::Chat, ReadChat(message));
    return;
  }
  if (end_ == NetEnd::Host) {
    HandleAtHost(tag, message);
  } else {
    HandleAtClient(tag, message);
  }
}

// The checks run from the loosest state to the strictest: identity before acceptance, ready after
// the set-up, game messages once the sides are set, calls while the game is live. A new message
// type belongs below the check it depends on. At this end NetLocalSide is the side the client
// plays, as StartHostedGame sets it.
void InternetSession::HandleAtHost(const std::string& tag, std::string_view message) {
  LeagueState& s = S();
  NetState& net = s.net;
  GameState& g = s.game;
  if (tag == IdentityTag) {
    if (accepted_ || !caller_.empty()) throw MalformedMessage("a second identity arrived");
    caller_ = ReadIdentity(message);
    // An empty caller_ means that nobody has called yet, both to the test for a second identity
    // and to AcceptCall. A caller who sends no name therefore gets a question mark.
    if (caller_.empty()) caller_ = "?";
    Event(NetEvent::CallerIdentified, caller_);
    return;
  }
  if (!accepted_) throw MalformedMessage("a message arrived before the call was accepted");
  // The client has done something since the last play box: the next one is news even when it
  // reads the same.
  last_box_.clear();
  if (tag == ClientReadyTag) {
    // One ready message is taken for a set-up: the first turns NetGameLive to Y, and a repeat is
    // then refused.
    if (!setup_sent_ || net.NetGameLive == "Y")
      throw MalformedMessage("the client was ready without a set-up");
    net.NetGameLive = "Y";
    GameScreen().SetPlayListEnabled(true);
    Event(NetEvent::ClientReady);
    return;
  }
  if (net.NetGameFlag != "Y" || net.NetLocalSide < 1 || net.NetLocalSide > 2 || !setup_sent_)
    throw MalformedMessage("a game message arrived outside a game");
  if (tag == PlayBoxRequestTag) {
    // Asked for, so sent as it stands even when it repeats the last one.
    held_box_.clear();
    // A request that crosses the end of the game is ignored rather than treated as an error.
    if (s.play.GameOver == "Y") return;
    last_box_ = BuildPlayBox();
    Send(last_box_);
    return;
  }
  if (tag == LineupTag) {
    if (!GameLive()) throw MalformedMessage("a lineup arrived after the game");
    ApplyLineup(message, net.NetLocalSide);
    GameScreen().DrawOffenseFormation();
    GameScreen().DrawDefenseFormation();
    GameScreen().RefreshGameDisplay();
    return;
  }
  if (tag == RefereeDecisionTag) {
    // A penalty answer is good once. IntSendReferee opens the question, and either this answer or
    // the host's own reply closes it.
    if (!referee_open_) throw MalformedMessage("a penalty answer arrived with no penalty open");
    referee_open_ = false;
    const std::string decision = ReadRefereeDecision(message);
    net.NetRefereePending = 0;
    Event(NetEvent::RefereeAnswered, decision);
    return;
  }
  if (tag == KickChoiceTag || tag == ReceiveChoiceTag || tag == DeferChoiceTag) {
    if (!toss_open_) throw MalformedMessage("a coin-toss choice arrived with no toss open");
    // Deferring decides nothing here: the toss stays open and the sides are left as they were.
    if (tag == DeferChoiceTag) return;
    toss_open_ = false;
    if (s.play.GameStarted == "Y") return;
    const long chooser = s.play.TossChoiceSide;
    const long other = chooser == 1 ? 2 : 1;
    const bool receives = tag == ReceiveChoiceTag;
    // The receiving side becomes the offense. If side 1 chooses and receives, the offense is 1 and
    // the defense 2; if side 1 chooses to kick, the offense is 2 and the defense 1. The opening
    // sides are recorded from the same result.
    g.OffenseTeam = receives ? chooser : other;
    g.DefenseTeam = receives ? other : chooser;
    s.play.OpeningOffense = g.OffenseTeam;
    s.play.OpeningDefense = g.DefenseTeam;
    Send(BareMessage(CoinTossDoneTag));
    Event(NetEvent::CoinTossDone);
    return;
  }
  if (tag == ClockChoiceTag || tag == ClockCancelTag || tag == ClockReplyTag || tag == ClockOpenTag) {
    if (tag == ClockOpenTag) return;
    // An answer does not clear clock_open_, so several may arrive for one dialog;
    // IntSendClockClose ends it. The client's word that its dialog opened needs no action and was
    // let through above.
    if (!clock_open_) throw MalformedMessage("a clock answer arrived with no clock dialog open");
    if (tag == ClockChoiceTag) {
      s.play.ClockChoice = ReadClockChoice(message);
      Event(NetEvent::ClockChoice, s.play.ClockChoice);
    } else if (tag == ClockCancelTag) {
      Event(NetEvent::ClockCancel);
    } else {
      net.RemoteClockReplyIn = "Y";
      Event(NetEvent::ClockReply);
    }
    return;
  }
  if (tag == ChallengeTakenTag || tag == ChallengeCancelTag) {
    // The client may answer a challenge offered to its own side, not one that belongs to the
    // host's side. The first answer, taken or cancelled, closes the offer.
    if (!challenge_open_ || s.play.ChallengeTeam != net.NetLocalSide)
      throw MalformedMessage("a challenge answer arrived with no challenge offered");
    challenge_open_ = false;
    if (tag == ChallengeCancelTag) {
      Event(NetEvent::ChallengeCancel);
      return;
    }
    Event(NetEvent::ChallengeTaken);
    return;
  }
  if (!GameLive()) throw MalformedMessage("a call arrived after the game");
  if (tag == TimeoutTag) {
    // NetLocalSide is the client's side here, so the time-out is taken from the client's count.
    // The test comes before the subtraction, which keeps the count from going below zero.
    if (g.TimeoutsLeft[net.NetLocalSide] < 1) throw MalformedMessage("a time-out arrived with none left");
    --g.TimeoutsLeft[net.NetLocalSide];
    s.play.KeepFormationFlag = "N";
    s.play.SubstitutionLocked = "N";
    GameScreen().RefreshGameDisplay();
    // After a time-out the play is called afresh, so the phase goes back to the offense and
    // SetPlaybox puts the question again.
    g.PlayPhase = "OFFENSE";
    SetPlaybox();
    return;
  }
  HostCall(tag, message);
}

// Takes a play call from the client. An offense call stores the play and moves the phase to the
// defense's answer; a defense call runs the play. The kicking calls that remain go to
// HostSpecialCall. Each accepted call ends by setting the play box for the next question.
void InternetSession::HostCall(const std::string& tag, std::string_view message) {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& c = s.call;
  // Only the call of the phase the host waits in, from the side whose turn it is. From the
  // offense's phase the client may also line up to punt or kick, and at a try go for two.
  const std::string& waiting = g.PlayPhase;
  // Phases not named below take their own tag and no other: while waiting in DEFENSE, a PUNT call
  // is refused. While waiting in OFFENSE, a FIELDGOAL call passes and is handled as a kicking
  // call.
  bool phase_fits = tag == waiting;
  if (waiting == "OFFENSE" || waiting == OffenseCalledPhase)
    phase_fits = tag == "OFFENSE" || tag == OffenseCalledPhase || tag == "PUNT" || tag == "FIELDGOAL";
  if (waiting == "EXTRAPOINT" || waiting == "EXTRAPOINTOFFENSE" || waiting == TryOffenseCalledPhase)
    phase_fits = tag == "EXTRAPOINT" || tag == "EXTRAPOINTOFFENSE" || tag == TryOffenseCalledPhase;
  if (!phase_fits)
    throw MalformedMessage("a call arrived out of turn (" + tag + " while waiting in " + waiting + ")");
  // The turn is refreshed before it is tested, so that the test goes by the phase the game is in
  // now and not by an earlier one.
  UpdateCallTurn();
  if (s.net.NetLocalCalls != "N") throw MalformedMessage("a call arrived while this side was to call");
  Event(NetEvent::TurnChanged);
  if (OffenseTag(tag)) {
    ApplyOffenseCall(message);
    GameScreen().DrawOffenseFormation();
    GameScreen().RefreshGameDisplay();
    // The tag decides whether this is a try for two; the play type is looked at just for ordinary
    // downs, where a field goal must be answered by the return side instead of a normal defense.
    if (TryTag(tag)) {
      c.TryType = "TRYTWO";
      g.PlayPhase = "EXTRAPOINTDEFENSE";
    } else if (c.OffensePlayType == FieldGoalDecisionCode || c.OffensePlayType == "FIELDGOAL") {
      g.PlayPhase = "FIELDGOALRETURN";
    } else {
      c.TryType.clear();
      g.PlayPhase = "DEFENSE";
    }
    SetPlaybox();
    return;
  }
  if (tag == "DEFENSE" || tag == "EXTRAPOINTDEFENSE") {
    ApplyDefenseCall(message);
    // A delay chosen by the defense replaces the offense's play before the play is run.
    if (c.DefenseAlignment == "DELAY") c.OffensePlayType = "DELAY";
    GameScreen().DrawDefenseFormation();
    if (tag == "DEFENSE") {
      c.TryType.clear();
      // An empty alignment means that no defense was chosen, so no scrimmage play is run.
      if (!c.DefenseAlignment.empty()) RunScrimmagePlay();
    } else {
      c.TryType = "TRYTWO";
      if (!c.DefenseAlignment.empty()) RunConversionTry();
      ResetPlayState();
      g.PlayPhase = "KICKOFF";
    }
    SetPlaybox();
    return;
  }
  HostSpecialCall(message);
}

// Field goal, punt and kickoff each take two calls. The kicking side's call stores its play and
// kickers and moves to the return phase; the other side's call stores the return choice and runs
// the kick. The kick try needs one call and runs at once.
void InternetSession::HostSpecialCall(std::string_view message) {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& c = s.call;
  TeamSlots& t = s.slots;
  const SpecialCallMessage m = ReadSpecialCall(message);
  const long off = g.OffenseTeam, def = g.DefenseTeam;
  // The sides index the player slots both in the message and in the league state, so they must be
  // 1 or 2 before any branch uses them.
  if (off < 1 || off > 2 || def < 1 || def > 2) throw MalformedMessage("a call arrived with no sides set");
  if (m.phase == "EXTRAPOINT") {
    // The kick try, as the local call plays it.
    c.TryType = "TRYONE";
    RunConversionTry();
    g.Down = 1;
    // The spot is counted from the other goal line: a KickoffLine of 35 gives 100 - 35 = 65.
    g.BallSpot = 100 - s.settings.KickoffLine;
    g.YardsToGo = 10;
    g.PlayPhase = "KICKOFF";
    ResetPlayState();
    SetPlaybox();
    IntSendScoreboard();
  } else if (m.phase == "FIELDGOAL") {
    // The message carries a kicker for each side, but just the kicking side's entry is taken; the
    // other side's slot is left as the host has it.
    t.SpecialSlot1[off] = m.kicker[off];
    c.OffensePlayType = m.playType;
    g.PlayPhase = "FIELDGOALRETURN";
    SetPlaybox();
  } else if (m.phase == "FIELDGOALRETURN") {
    c.ReturnType = m.returnType, c.FakeAlert = m.fakeAlert;
    t.SpecialSlot1[off] = m.kicker[off];
    const std::string& type = c.OffensePlayType;
    // The play type was stored by the earlier FIELDGOAL call. A fake is run as a scrimmage play
    // with that type; any other type is run as a real kick.
    if (type == FakeFieldGoalPassCode || type == FakeFieldGoalRunACode || type == FakeFieldGoalRunBCode) {
      RunScrimmagePlay();
    } else {
      RunFieldGoal();
    }
    SetPlaybox();
  } else if (m.phase == "PUNT") {
    c.OffensePlayType = m.playType;
    t.SpecialSlot2[off] = m.punter[off];
    t.SpecialSlot3[def] = m.puntReturner[def];
    g.PlayPhase = "PUNTRETURN";
    GameScreen().DrawOffenseFormation();
    GameScreen().DrawDefenseFormation();
    SetPlaybox();
  } else if (m.phase == "PUNTRETURN") {
    c.ReturnType = m.returnType, c.FakeAlert = m.fakeAlert;
    t.SpecialSlot2[off] = m.punter[off];
    t.SpecialSlot3[def] = m.puntReturner[def];
    RunPunt();
    SetPlaybox();
  } else if (m.phase == "KICKOFF") {
    c.TryType.clear();
    // At the kickoff both sides' special slots are filled from the message, and all three returner
    // places with them, before the phase moves to the return.
    for (long side = 1; side <= 2; ++side) {
      t.SpecialSlot1[side] = m.kicker[side], t.SpecialSlot4[side] = m.kickoffSpecialist[side];
      t.SpecialSlot2[side] = m.punter[side], t.SpecialSlot3[side] = m.puntReturner[side];
      for (long k = 1; k <= 3; ++k) t.ReturnerSlots(side, k) = m.returners[side][k];
    }
    c.OffensePlayType = m.playType;
    g.PlayPhase = "KICKRETURN";
    SetPlaybox();
  } else if (m.phase == "KICKRETURN") {
    c.OnsideAlert = m.onsideAlert;
    // On a kickoff the receiving side is the offense. That is why the kickers are taken for def
    // and the returners for off.
    t.SpecialSlot1[def] = m.kicker[def], t.SpecialSlot4[def] = m.kickoffSpecialist[def];
    for (long k = 1; k <= 3; ++k) t.ReturnerSlots(off, k) = m.returners[off][k];
    c.TryType.clear();
    RunKickoff();
    SetPlaybox();
  } else {
    throw MalformedMessage("a special-teams call named no kicking phase");
  }
}

// Identity, acceptance and refusal are handled before the accepted_ test, and the set-up before
// the test for a live game. Everything below that second test may rely on a game being in
// progress. An unknown tag ends the session like any other misplaced message.
void InternetSession::HandleAtClient(const std::string& tag, std::string_view message) {
  LeagueState& s = S();
  NetState& net = s.net;
  if (tag == IdentityRequestTag) {
    if (accepted_) throw MalformedMessage("a second identity request arrived");
    Send(BuildIdentity(s.settings.PrefsRec.MyScreenName.str()));
    return;
  }
  if (tag == CallAcceptedTag) {
    if (accepted_) throw MalformedMessage("the call was accepted twice");
    accepted_ = true;
    net.InternetClient = "Y";
    net.NetGameFlag = "N";
    // No side is known yet: the zeros stand until the game is set up.
    net.NetLocalSide = net.NetRemoteSide = 0;
    Event(NetEvent::CallAccepted);
    return;
  }
  if (tag == CallDeclinedTag) {
    if (accepted_) throw MalformedMessage("the call was declined after it was accepted");
    net.NetGameFlag = net.InternetClient = "N";
    net.NetLocalSide = net.NetRemoteSide = 0;
    Event(NetEvent::CallDeclined);
    // The window hears of the refusal first; Disconnect then clears the session and closes the
    // link.
    Disconnect();
    return;
  }
  if (!accepted_) throw MalformedMessage("a message arrived before the call was accepted");
  if (tag == GameSetupTag) {
    if (s.game.GameInProgress == "Y" || net.NetGameLive == "Y")
      throw MalformedMessage("a set-up arrived during a game");
    ApplyGameSetup(message);
    s.play.GameStarted = "Y";
    // The first play box says whose call it is.
    net.NetLocalCalls = "N";
    Event(NetEvent::GameSetUp);
    IntSendClientReady();
    return;
  }
  if (net.NetGameLive != "Y" || s.game.GameInProgress != "Y")
    throw MalformedMessage("a game message arrived before the set-up");
  GameScreenServices& screen = GameScreen();
  if (tag == PlayBoxTag) {
    ClientPlayBox(message);
  } else if (tag == ScoreboardTag) {
    ApplyScoreboard(message);
    screen.RefreshGameDisplay();
  } else if (tag == PlayByPlayTag) {
    // The old platoon is kept because the message may change it, and the defense is redrawn just
    // when it did.
    const long platoon = s.game.DefPlatoon;
    s.text.PlayTextCount = 0;
    ApplyPlayByPlay(message);
    if (s.game.DefPlatoon != platoon) screen.DrawDefenseFormation();
    net.PbpReviewMode = "N";
    Event(NetEvent::PlayByPlay);
  } else if (tag == StatsTag) {
    ApplyStats(message);
    screen.RefreshGameDisplay();
  } else if (tag == SpecialResultTag) {
    ApplySpecialResult(message);
  } else if (tag == RefereeTag) {
    ApplyReferee(message);
    // The flag is up while the event runs. If the window opens a dialog in it, a nested Pump may
    // receive the host's decision and pass it on as RefereeAnswered; a decision arriving later is
    // stored without that event.
    net.NetRefereePending = 1;
    Event(NetEvent::Referee);
    net.NetRefereePending = 0;
  } else if (tag == RefereeDecisionTag) {
    s.play.PenaltyDecision = ReadRefereeDecision(message);
    if (net.NetRefereePending == 1) Event(NetEvent::RefereeAnswered, s.play.PenaltyDecision);
    net.NetRefereePending = 0;
  } else if (tag == ClockStateTag) {
    ApplyClockState(message);
    Event(NetEvent::ClockState);
  } else if (tag == ClockCloseTag) {
    Event(NetEvent::ClockClose);
  } else if (tag == ClockCancelTag) {
    Event(NetEvent::ClockCancel);
  } else if (tag == CoinTossTag) {
    const CoinTossMessage toss = ReadCoinToss(message);
    s.play.CoinTossWinner = toss.winner;
    s.play.CoinTossLoser = toss.winner == 1 ? 2 : 1;
    s.play.TossChoiceSide = toss.chooser;
    Event(NetEvent::CoinToss);
  } else if (tag == CoinTossDoneTag) {
    Event(NetEvent::CoinTossDone);
  } else if (tag == ChallengeTag) {
    const ChallengeMessage m = ReadChallenge(message);
    s.play.ReviewDuration = m.duration;
    s.play.ChallengeTeam = m.side;
    s.play.BoothReview = m.booth;
    Event(NetEvent::Challenge, m.question);
  } else if (tag == ChallengeResultTag) {
    Event(NetEvent::ChallengeResult, ReadChallengeResult(message));
  } else if (tag == ChallengeClearTag) {
    Event(NetEvent::ChallengeClear);
  } else if (tag == GameDoneTag) {
    // IntSendGameDone sends the final scoreboard ahead of this tag, so the figures are already in
    // place when the game is marked over.
    s.play.GameOver = "Y";
    Event(NetEvent::GameDone);
  } else if (tag == LineupTag) {
    // At the client NetRemoteSide is the host's side, so the client's own lineup is not touched.
    ApplyLineup(message, net.NetRemoteSide);
    screen.DrawOffenseFormation();
    screen.DrawDefenseFormation();
    screen.RefreshGameDisplay();
  } else {
    throw MalformedMessage("an unexpected message arrived");
  }
}

// Shows the host's next question. The box is applied first, since the option resets, the clock
// test and the turn all depend on the phase and clock it brings; the window is told last, when
// state and screen agree.
void InternetSession::ClientPlayBox(std::string_view message) {
  LeagueState& s = S();
  GameState& g = s.game;
  PlayCall& c = s.call;
  GameScreenServices& screen = GameScreen();
  ApplyPlayBox(message);
  // A kicking phase uses zone coverage. IntSendPlaybox sets the same at the host, so both copies
  // agree.
  if (IsKickingPhase(g.PlayPhase)) {
    c.CoverageScheme = "ZONE";
    screen.SelectCoverageOption(1);
  }
  if (g.PlayPhase == "OFFENSE") {
    // Each offense question starts with the options off, so a choice made for the last play does
    // not go out with the next one.
    c.CoachOptionA = c.CoachOptionB = c.CoachOptionC = c.QBRunPlay = c.RolloutOption = "N";
    s.play.HeadOutOfBoundsOption = c.StayInBoundsOption = c.MaxProtect = c.RunSafeOption = "N";
    c.NoDumpOffOption = "N";
    c.RbWide[1] = c.RbWide[2] = 0;
  } else if (g.PlayPhase == "DEFENSE") {
    c.CoverageDepth = c.DefenseOption = "NORMAL";
  }
  // The clock is in seconds and the rule in minutes: with 15-minute quarters the pace of both
  // sides is cleared when the clock reads 900, a full quarter.
  if (g.GameClock == s.settings.RulesRec.MinutesPerQuarter * 60L) s.play.SidePace[1] = s.play.SidePace[2] = 0;
  SetPlaybox();
  screen.DrawOffenseFormation();
  screen.DrawDefenseFormation();
  screen.RefreshGameDisplay();
  UpdateCallTurn();
  const std::string& phase = g.PlayPhase;
  // Down and distance mean nothing on tries and kickoffs, so their picture is hidden; punts and
  // field goals keep it.
  const bool no_downs = phase == "EXTRAPOINT" || phase == "KICKOFF" || phase == "KICKRETURN" ||
                        phase == "EXTRAPOINTOFFENSE" || phase == "EXTRAPOINTDEFENSE";
  screen.SetDownDistancePicture(!no_downs);
  Event(NetEvent::PlayBox);
  Event(NetEvent::TurnChanged);
}

// Ends the session after a bad message and tells the user why. When the host was in a live game,
// that game is saved, and the text says so.
void InternetSession::Fail(const std::string& reason) {
  LeagueState& s = S();
  // This must be worked out before Disconnect, which sets NetGameFlag to N and would make the
  // answer false, leaving the game unsaved.
  const bool hosting_game = end_ == NetEnd::Host && s.net.NetGameFlag == "Y" && GameLive();
  Disconnect();
  std::string text = "The internet game was ended: " + reason + ".";
  if (hosting_game) {
    GameScreen().SaveGameAndBoxScore();
    text += "\n" + std::string(kGameSavedText);
  }
  Event(NetEvent::Disconnected, text);
}

void InternetSession::PeerClosed(const std::string& reason) {
  // With no link the end was already handled. Disconnect drops link_ before closing it, so a close
  // reported back during that call stops here and the user is not told twice.
  if (!link_) return;
  LeagueState& s = S();
  const bool hosting_game = end_ == NetEnd::Host && s.net.NetGameFlag == "Y" && GameLive();
  Disconnect();
  std::string text = reason.empty() ? std::string(kPeerClosedText) : reason;
  if (hosting_game) {
    GameScreen().SaveGameAndBoxScore();
    text += "\n" + std::string(kGameSavedText);
  }
  Event(NetEvent::Disconnected, text);
}

// Returns the program to play without a peer: no sides, and the local user makes the calls. The
// link is closed last, from a local copy, so that anything the close sets off finds the session
// already reset. The link object is closed but not deleted. Calling this without a link is
// harmless and repeats the resets.
void InternetSession::Disconnect() {
  NetLink* link = link_;
  link_ = nullptr;
  Reset();
  NetState& net = S().net;
  net.NetGameFlag = net.InternetClient = "N";
  net.NetLocalSide = net.NetRemoteSide = 0;
  net.NetLocalCalls = "Y";
  if (link) link->Close();
}

// --- the host window ---

void InternetSession::AcceptCall() {
  // A call can be accepted once the caller has sent an identity, not merely when a link is
  // attached.
  if (!Host() || caller_.empty()) return;
  NetState& net = S().net;
  net.NetGameFlag = "Y";
  net.InternetClient = "N";
  net.NetLocalSide = net.NetRemoteSide = 0;
  accepted_ = true;
  Send(BareMessage(CallAcceptedTag));
}

void InternetSession::DeclineCall() {
  caller_.clear();
}

// Gives the client its side and sends the set-up. At both ends NetLocalSide means the client's
// side and NetRemoteSide the host's: with client_side 1 they are 1 and 2. Code that reads these
// fields at the host must keep this in mind, because there "local" is not the host's own side.
void InternetSession::StartHostedGame(long client_side) {
  if (!Host() || !accepted_) return;
  LeagueState& s = S();
  s.net.NetGameFlag = "Y";
  s.net.NetLocalSide = client_side;
  s.net.NetRemoteSide = client_side == 1 ? 2 : 1;
  s.game.CoachTypes[1] = s.game.CoachTypes[2] = "H";
  // HandleAtHost refuses a ready message until this is set, so it is set before the set-up goes
  // out.
  setup_sent_ = true;
  Send(BuildGameSetup());
}

void InternetSession::DeclineHostedGame() {
  LeagueState& s = S();
  s.net.NetGameLive = "Y";
  GameScreen().SetPlayListEnabled(true);
  s.net.NetGameFlag = s.net.InternetClient = "N";
  s.net.NetLocalSide = s.net.NetRemoteSide = 0;
}

// --- sends ---

void InternetSession::IntSendTimeout() {
  if (Client()) Send(BareMessage(TimeoutTag));
}

void InternetSession::IntSendClientReady() {
  if (Client()) Send(BareMessage(ClientReadyTag));
}

void InternetSession::IntSendChat(const std::string& line) {
  if (accepted_) Send(BuildChat(line));
}

void InternetSession::IntSendPlayBoxRequest() {
  if (Client()) Send(BareMessage(PlayBoxRequestTag));
}

// The snap loop calls this when it wants the next call. The held play box goes out first, then the
// turn is worked out and shown.
void InternetSession::IntSetCallTurn() {
  ReleasePlayBox();
  UpdateCallTurn();
  Event(NetEvent::TurnChanged);
}

void InternetSession::IntSendPlaybox() {
  LeagueState& s = S();
  if (!Host() || s.play.GameOver == "Y") return;
  if (IsKickingPhase(s.game.PlayPhase)) {
    s.call.CoverageScheme = "ZONE";
    GameScreen().SelectCoverageOption(1);
  }
  // The box goes out once the snap loop sets the turn (IntSetCallTurn); see ReleasePlayBox.
  held_box_ = BuildPlayBox();
}

void InternetSession::ReleasePlayBox() {
  // The game clock sends a box in the middle of a play, before the next phase is known, and
  // the snap loop sends another when it asks for the next call. Sent as they came, the client
  // would see the question twice or see one already answered; answering it, it would call out
  // of turn or call one play twice. So the host sends only the box the loop confirms: a newer
  // box replaces a held one, a box the game has moved past is dropped, and a box the client
  // already has is not sent again until the client has answered something.
  if (held_box_.empty()) return;
  const std::string box = std::move(held_box_);
  held_box_.clear();
  if (!Host() || S().play.GameOver == "Y" || box == last_box_ || box != BuildPlayBox()) return;
  // The box is remembered after a successful send. After a failed one last_box_ is unchanged, so
  // the same box is not mistaken for one the client already has.
  if (Send(box)) last_box_ = box;
}

// Once the call is sent, the client's phase and play list are cleared: the question is answered,
// and the next play box brings a new phase.
void InternetSession::IntSendOffenseCall() {
  if (!Client()) return;
  LeagueState& s = S();
  Send(BuildOffenseCall());
  s.game.PlayPhase.clear();
  s.call.TryType.clear();
  GameScreen().ClearPlayList();
}

void InternetSession::IntSendDefenseCall() {
  if (!Client()) return;
  Send(BuildDefenseCall());
  S().game.PlayPhase.clear();
  GameScreen().ClearPlayList();
}

void InternetSession::IntSendSpecialCall() {
  if (!Client()) return;
  LeagueState& s = S();
  // The tag of a chosen kick try is copied into the phase before the message is built, and cleared
  // after sending so that it does not colour the next special call.
  if (s.net.NetPlayRec.PlayTag == "EXTRAPOINT") s.game.PlayPhase = "EXTRAPOINT";
  Send(BuildSpecialCall());
  s.net.NetPlayRec.PlayTag.clear();
  s.game.PlayPhase.clear();
  GameScreen().ClearPlayList();
}

void InternetSession::IntSendPlayByPlay() {
  if (Host()) Send(BuildPlayByPlay());
}

void InternetSession::IntSendStats() {
  if (Host()) Send(BuildStats());
}

void InternetSession::IntSendScoreboard() {
  if (Host() && S().play.GameOver != "Y") Send(BuildScoreboard());
}

void InternetSession::IntSendClockState() {
  if (!Host()) return;
  LeagueState& s = S();
  // Clock answers from the client are accepted from here until IntSendClockClose.
  clock_open_ = true;
  Send(BuildClockState());
  // NetRemoteSide is the host's side, so the reply flag is lowered when the host's side is
  // defending; a clock reply from the client raises it again.
  if (s.net.NetRemoteSide == s.game.DefenseTeam) s.net.RemoteClockReplyIn = "N";
}

void InternetSession::IntSendGameMessage() {
  IntSendChat(S().play.MessageText);
}

void InternetSession::IntSendGameDone() {
  if (!Host()) return;
  // A game can end on its last play or try, after which no scoreboard goes out: the client
  // gets the final one before the word that the game is over, so both copies end alike.
  Send(BuildScoreboard());
  Send(BareMessage(GameDoneTag));
}

// Each end sends the lineup of its own side, which is NetRemoteSide at the host and NetLocalSide
// at the client.
void InternetSession::IntSendLineup() {
  const NetState& net = S().net;
  if (Host()) Send(BuildLineup(net.NetRemoteSide));
  if (Client()) Send(BuildLineup(net.NetLocalSide));
}

void InternetSession::IntSendReferee() {
  if (!Host()) return;
  referee_open_ = true;
  Send(BuildReferee());
}

void InternetSession::IntSendRefereeReply() {
  // Decided at the host, the penalty is no longer open to an answer from the client.
  if (Host()) referee_open_ = false;
  Send(BuildRefereeDecision(S().play.PenaltyDecision));
}

void InternetSession::IntSendSpecialResult(const std::array<SpecialParticipant, 5>& participants) {
  if (Host()) Send(BuildSpecialResult(participants));
}

void InternetSession::HostSend(const std::string& message) {
  if (!Host()) return;
  // Messages come here ready built, so a coin toss is recognised by its leading tag. Without this
  // mark the client's choice would be refused.
  if (message.rfind(TagField(CoinTossTag), 0) == 0) toss_open_ = true;
  Send(message);
}

// This needs no link: the line goes to the window as an event. It is held back when live scores
// are switched off, when there is no line, at the client, whose host has the game, and for games
// between two computer coaches with NoShowFlag set.
void InternetSession::SendLiveUpdates() {
  LeagueState& s = S();
  const bool unseen_computers =
      s.game.CoachTypes[1] == "C" && s.game.CoachTypes[2] == "C" && s.game.NoShowFlag == "Y";
  if (s.settings.PrefsRec.SendLiveScores != 1 || s.net.LiveUpdateLine.empty() ||
      s.net.InternetClient == "Y" || unseen_computers)
    return;
  // Seconds below ten get a leading zero: a clock of 605 seconds becomes 10:05. The blank in front
  // is stored in the stamp and trimmed for the live line.
  s.play.PlayClockStamp = " " + NumText(s.game.GameClock / 60) + ":" +
                          (s.game.GameClock % 60 < 10 ? "0" : "") + NumText(s.game.GameClock % 60);
  Event(NetEvent::LiveScore, BuildLiveScoreLine(Trim(s.play.PlayClockStamp), s.net.LiveUpdateLine));
}

void InternetSession::ShowInternetCallDialog() {
  if (Host()) Event(NetEvent::CallDialog);
}

void InternetSession::IntSendClockOpen() {
  if (Client()) Send(BareMessage(ClockOpenTag));
}

// Either end may cancel the clock dialog, so this is not limited to one of them.
void InternetSession::IntSendClockCancel() {
  Send(BareMessage(ClockCancelTag));
}

void InternetSession::IntSendClockClose() {
  if (!Host()) return;
  clock_open_ = false;
  Send(BareMessage(ClockCloseTag));
}

void InternetSession::IntSendClockChoice() {
  if (Client()) Send(BuildClockChoice(S().play.ClockChoice));
}

void InternetSession::IntSendTossChoice(TossChoice choice) {
  if (!Client()) return;
  Send(BareMessage(choice == TossChoice::Kick      ? KickChoiceTag
                   : choice == TossChoice::Receive ? ReceiveChoiceTag
                                                   : DeferChoiceTag));
}

void InternetSession::IntSendTossDone() {
  if (!Host()) return;
  // From here a late choice no longer counts, since the host has settled the toss itself.
  toss_open_ = false;
  Send(BareMessage(CoinTossDoneTag));
}

void InternetSession::IntSendChallenge(const std::string& question) {
  if (!Host()) return;
  const PlayState& p = S().play;
  // The offer stays open until the client answers, or until the host sends a result or clears the
  // challenge.
  challenge_open_ = true;
  Send(BuildChallenge(question, p.ReviewDuration, p.ChallengeTeam, p.BoothReview));
}

void InternetSession::IntSendChallengeTaken() {
  if (Client()) Send(BareMessage(ChallengeTakenTag));
}

void InternetSession::IntSendChallengeCancel() {
  if (Client()) Send(BareMessage(ChallengeCancelTag));
}

void InternetSession::IntSendChallengeResult(const std::string& text) {
  if (!Host()) return;
  challenge_open_ = false;
  Send(BuildChallengeResult(text));
}

void InternetSession::IntSendChallengeClear() {
  if (!Host()) return;
  challenge_open_ = false;
  Send(BareMessage(ChallengeClearTag));
}

}  // namespace zentor
