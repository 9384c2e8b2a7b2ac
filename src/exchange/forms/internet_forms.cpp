/*
 * Connects the two-player internet game to the screens. InternetPlay owns the listener, the single
 * connection and the session: bytes arriving go to the session, which reports back through
 * OnNetEvent, and that shows, hides or updates the windows. The host window answers calls, the
 * client window places them, and the remaining windows cover team choice, chat, settings and
 * league messages. Both ends share this code, so several events act differently for host and
 * client, or by the local and remote sides held in the league state.
 */
#include "exchange/forms/internet_forms.h"

#include <QApplication>

#include "coach/snap_loop.h"
#include "exchange/forms/live_reports_form.h"
#include "exchange/net_live_reports.h"
#include "game/forms/clock_management_form.h"
#include "game/forms/coin_toss_forms.h"
#include "game/forms/game_form.h"
#include "game/forms/game_screen_forms.h"
#include "game/forms/referee_form.h"
#include "game/forms/replay_challenge_form.h"
#include "game/game_screen_services.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/random.h"
#include "model/settings_files.h"
#include "platform/messages.h"
#include "platform/wait.h"
#include "presentation/presentation_services.h"

namespace zentor {

using namespace platform;

namespace {

LeagueState& S() {
  return State();
}

std::string ScreenNameCaption() {
  return std::string(kScreenNamePrefix) + Trim(S().settings.PrefsRec.MyScreenName.str());
}

void Beep() {
  QApplication::beep();
}

// A silent host still sends a blank every 2 seconds, and the client answers each: this long
// without anything means the peer is gone.
constexpr double kPeerSilenceSeconds = 60;

}  // namespace

// Returns a reference, so a caller can change the port for the whole program. Listening and
// connecting read it when they start; a listener already open keeps its old port.
int& InternetGamePort() {
  static int port = kInternetGamePort;
  return port;
}

// --- InternetPlay ---

class InternetPlay::Link : public NetLink {
 public:
  // Lets the session send and close without knowing the socket class. It borrows the connection,
  // which must outlive it, and the same link serves whether this end hosts or joins.
  explicit Link(TcpConnection& c) : c_(c) {}
  bool Send(std::string_view text) override { return c_.Send(text); }
  void Close() override { c_.Close(); }

 private:
  TcpConnection& c_;
};

InternetPlay::InternetPlay() : session_(this), link_(std::make_unique<Link>(connection_)) {
  listener_.OnConnectionRequest = [this] {
    // One connection at a time: a second caller is refused and the live one left alone.
    if (connection_.IsOpen() || !listener_.Accept(connection_)) {
      // Also reached when Accept itself fails, so the session is never attached to a connection
      // that did not open.
      listener_.Refuse();
      return;
    }
    // The handlers go in before the session gets the link, so that replies and a close already
    // have somewhere to go.
    Wire(connection_);
    session_.AttachHost(link_.get());
  };
}

// Defaulted here, below the full definition of Link, because deleting through a unique_ptr to Link
// needs the complete type.
InternetPlay::~InternetPlay() = default;

// Passes all waiting bytes to the session, whatever count the event carries, and reports a close
// with the last error or an empty text. The handlers use connection_ rather than the parameter, so
// pass in connection_, as both callers do.
void InternetPlay::Wire(TcpConnection& connection) {
  connection.OnDataArrival = [this](std::size_t) {
    session_.Receive(connection_.Take(connection_.BytesAvailable()));
  };
  connection.OnClose = [this] {
    session_.PeerClosed(connection_.LastError().empty() ? "" : connection_.LastError());
  };
}

// May be called repeatedly: an open listener counts as success. False means the port could not be
// opened.
bool InternetPlay::StartListening() {
  if (listener_.IsListening()) return true;
  return listener_.Listen(InternetGamePort());
}

void InternetPlay::StopListening() {
  listener_.Close();
}

// Returns before the outcome is known. The session is attached in OnConnect, which must be set
// before the attempt starts.
void InternetPlay::Connect(const std::string& address, int port) {
  Wire(connection_);
  connection_.OnConnect = [this] { session_.AttachClient(link_.get()); };
  connection_.Connect(address, port);
}

// The session is told first, while the connection is still open, and the socket is closed after
// it.
void InternetPlay::Disconnect() {
  session_.Disconnect();
  connection_.Close();
}

// Turns session events into window changes. What text holds depends on the event: the caller's
// name, an answer code such as "A" or "N", a chat line, a challenge result, a score update or the
// reason for a disconnection.
void InternetPlay::OnNetEvent(NetEvent event, const std::string& text) {
  LeagueState& s = S();
  GameScreenServices& screen = GameScreen();
  switch (event) {
    case NetEvent::CallerIdentified:
      TheForm<FbInternetHost>().CallerIdentified(text);
      break;
    case NetEvent::CallAccepted: {
      // This end has joined another host's game, so it stops taking calls itself.
      StopListening();
      FbInternetClient& client = TheForm<FbInternetClient>();
      client.MessageLabel.SetCaption(kConnectedText);
      // True marks the joining end; the host's AcceptCommand_Click passes false.
      TheForm<MAINMENU>().InternetConnected(true);
      client.Hide();
      break;
    }
    case NetEvent::CallDeclined: {
      FbInternetClient& client = TheForm<FbInternetClient>();
      client.ConnectCommand.SetEnabled(true);
      client.AddressText.SetText("");
      Message(kDeclinedText, "Join Internet Game Session");
      client.Hide();
      break;
    }
    case NetEvent::GameSetUp:
      // The silence limit starts with the game and not with the call, so waiting for the host to
      // answer is not cut off by it. ClientReady sets the same limit, and Disconnected sets it
      // back to 0.
      connection_.SetIdleTimeout(kPeerSilenceSeconds);
      TheForm<FbInternetClient>().ConnectCommand.SetEnabled(false);
      TheForm<FbInternetClient>().AddressText.SetEnabled(false);
      screen.RefreshGameDisplay();
      screen.ShowGameForm();
      TheForm<FbInternetClient>().Hide();
      break;
    case NetEvent::ClientReady:
      connection_.SetIdleTimeout(kPeerSilenceSeconds);
      break;
    // Nothing to show for these two; they are listed so that the switch names them.
    case NetEvent::TurnChanged:
    case NetEvent::PlayBox:
      break;
    case NetEvent::PlayByPlay:
      Presentation().ShowPlayByPlay();
      break;
    case NetEvent::Referee:
      screen.SetPlayListEnabled(false);
      screen.ShowReferee();
      break;
    case NetEvent::RefereeAnswered:
      // The host carries out the answer: "A" accepts, and any other text declines. The client
      // applies nothing itself; it leaves the window up for a moment and then hides it.
      if (session_.End() == net::NetEnd::Host) {
        if (text == "A") {
          TheForm<REFEREE>().INTACCEPT();
        } else {
          TheForm<REFEREE>().INTDECLINE();
        }
      } else {
        Pause(3);
        TheForm<REFEREE>().Hide();
      }
      break;
    case NetEvent::ClockState:
      // The light is on when the local side is the defense.
      TheForm<CLOCKMANAGEMENT>().SetTurnLight(s.net.NetLocalSide == s.game.DefenseTeam);
      screen.SetPlayListEnabled(false);
      screen.ShowClockManagement();
      break;
    case NetEvent::ClockClose:
      TheForm<CLOCKMANAGEMENT>().Hide();
      break;
    case NetEvent::ClockCancel:
    case NetEvent::ClockReply:
      TheForm<CLOCKMANAGEMENT>().SetTurnLight(true);
      break;
    case NetEvent::ClockChoice: {
      CLOCKMANAGEMENT& clock = TheForm<CLOCKMANAGEMENT>();
      clock.SetTurnLight(true);
      // An "N" from the offense keeps the clock window open with the turn light on, so this side
      // can still choose. An "N" from the defense, or any other choice from either side, closes it
      // through ExitClock.
      if (!(text == "N" && s.net.NetRemoteSide == s.game.OffenseTeam)) clock.ExitClock();
      break;
    }
    case NetEvent::CoinToss:
      screen.ShowCoinToss();
      break;
    case NetEvent::CoinTossDone:
      TheForm<COINTOSS>().Hide();
      break;
    case NetEvent::Challenge:
      screen.ShowReplayChallenge();
      break;
    case NetEvent::ChallengeTaken: {
      FBReplayChallenge& challenge = TheForm<FBReplayChallenge>();
      // ReviewDuration serves as the threshold for the draw, and a tie counts as within it: at 40,
      // a draw of 40 goes to ResolveChallenge and 41 to SettleUpheldChallenge. The play box is set
      // afterwards in both cases.
      if (RandomNumber(100) <= s.play.ReviewDuration) {
        challenge.ResolveChallenge();
      } else {
        challenge.SettleUpheldChallenge();
      }
      SetPlaybox();
      break;
    }
    case NetEvent::ChallengeCancel:
    case NetEvent::ChallengeClear:
      TheForm<FBReplayChallenge>().Hide();
      break;
    case NetEvent::ChallengeResult: {
      FBReplayChallenge& challenge = TheForm<FBReplayChallenge>();
      // Shows the result text in the window before hiding it, with a pause so that it can be read.
      challenge.ChallengeLabel.SetCaption(text);
      Pause(3);
      challenge.Hide();
      break;
    }
    case NetEvent::GameDone:
      screen.HideGameForm();
      screen.ShowGameDone();
      break;
    case NetEvent::Chat:
      TheForm<FbInternetChat>().AddLine(kChatFromPeer, text);
      Beep();
      TheForm<FbInternetChat>().Show();
      break;
    case NetEvent::CallDialog:
      TheForm<FBINTERNETCALL>().ShowModal();
      break;
    case NetEvent::LiveScore:
      TheForm<FBInternetLiveUpdates>().SendLiveUpdates(text);
      break;
    case NetEvent::Disconnected:
      // The timeout is dropped before closing, so it does not carry over to the next connection,
      // which uses the same object.
      connection_.SetIdleTimeout(0);
      connection_.Close();
      TheForm<FbInternetChat>().Hide();
      TheForm<FbInternetClient>().ConnectCommand.SetEnabled(true);
      TheForm<FbInternetClient>().AddressText.SetEnabled(true);
      // Calls are taken again only while the host window is showing; otherwise its Form_Activate
      // reopens the listener later.
      if (TheForm<FbInternetHost>().Visible()) StartListening();
      TheForm<MAINMENU>().InternetDisconnected();
      if (s.game.GameInProgress == "Y") screen.HideGameForm();
      // Comes last, when the buttons, menu and game form have already been put back.
      Message(text, "Internet Game");
      break;
  }
}

// Built on first use and kept until the program ends, so the windows share one connection and the
// session pointer given to InstallNet stays valid.
InternetPlay& TheInternetPlay() {
  static InternetPlay play;
  return play;
}

void InstallInternetPlay() {
  InstallNet(&TheInternetPlay().Session());
}

void InstallInternetWindows() {
  // The game form reaches these windows through callbacks. Each window is looked up when its
  // callback runs, not when it is installed.
  GameFormLinks& links = GameFormWindows();
  links.ShowChat = [] { TheForm<FbInternetChat>().Show(); };
  links.ShowLiveReports = [] { TheForm<FBInternetLiveUpdates>().Show(); };
  links.ShowInternetSetup = [] { TheForm<FBInternetSettings>().Show(); };
}

// --- the host window ---

FbInternetHost::FbInternetHost()
    : Form(row::Window("FbInternetHost", "Host Internet Game Session", 5400, 2700),
           {
               row::Label("MessageLabel", {240, 240, 4920, 810}),
               row::Label("ScreenNameLabel", {240, 1140, 4920, 300}),
               row::CommandButton("AcceptCommand", {240, 1800, 2280, 450}, "&Accept Call").On(kClick),
               row::CommandButton("DeclineCommand", {2880, 1800, 2280, 450}, "&Decline Call").On(kClick),
           }) {
  SetIcon(MainMenuIcon());
  AcceptCommand.On(kClick, [this] { AcceptCommand_Click(); });
  DeclineCommand.On(kClick, [this] { DeclineCommand_Click(); });
}

// Both buttons stay off until CallerIdentified, since there is no call to answer yet. The waiting
// text is replaced at once if the port cannot be opened.
void FbInternetHost::Form_Load() {
  MessageLabel.SetCaption("Waiting for a call from your internet opponent...");
  AcceptCommand.SetEnabled(false);
  DeclineCommand.SetEnabled(false);
  if (!TheInternetPlay().StartListening())
    MessageLabel.SetCaption("The game port " + std::to_string(InternetGamePort()) + " cannot be opened.");
}

void FbInternetHost::Form_Activate() {
  ScreenNameLabel.SetCaption(ScreenNameCaption());
  // Accepting or joining a game stops the listener, so a later visit to this window has to open it
  // again; during a live connection it is left closed.
  if (!TheInternetPlay().Connected()) TheInternetPlay().StartListening();
}

// Runs when the session has learned the caller's name. It brings the window up, so a call is
// noticed even if the host had put it away.
void FbInternetHost::CallerIdentified(const std::string& name) {
  Beep();
  AcceptCommand.SetEnabled(true);
  DeclineCommand.SetEnabled(true);
  MessageLabel.SetCaption(name + " is calling to play an internet game.");
  Show();
}

void FbInternetHost::AcceptCommand_Click() {
  TheInternetPlay().Session().AcceptCall();
  // Closes only the listener; the accepted call runs on its own connection object.
  TheInternetPlay().StopListening();
  AcceptCommand.SetEnabled(false);
  DeclineCommand.SetEnabled(false);
  MessageLabel.SetCaption(kConnectedText);
  TheForm<MAINMENU>().InternetConnected(false);
  Hide();
}

// Unlike accepting, this leaves the listener open, so another call can come in.
void FbInternetHost::DeclineCommand_Click() {
  TheInternetPlay().Session().DeclineCall();
  AcceptCommand.SetEnabled(false);
  DeclineCommand.SetEnabled(false);
  MessageLabel.SetCaption("");
  Hide();
}

// --- the client window ---

FbInternetClient::FbInternetClient()
    : Form(row::Window("FbInternetClient", "Join Internet Game Session", 6000, 4500),
           {
               row::Label("AddressLabel", {240, 240, 1800, 300}, "Host Address:"),
               row::TextBox("AddressText", {2040, 210, 3720, 330}).MaxLength(25),
               row::Label("MembersLabel", {240, 690, 5520, 300}, "League Members:"),
               // Fixed pitch, so that the names line up after the padded addresses.
               row::ListBox("MemberList", {240, 990, 5520, 1800}).Font(9, false, "Courier New").On(kClick),
               row::Label("MessageLabel", {240, 2910, 5520, 300}),
               row::Label("ScreenNameLabel", {240, 3270, 5520, 300}),
               row::CommandButton("ConnectCommand", {1680, 3720, 1920, 450}, "C&onnect").Default().On(kClick),
               row::CommandButton("CancelCommand", {3840, 3720, 1920, 450}, "&Cancel").Cancel().On(kClick),
           }) {
  SetIcon(MainMenuIcon());
  MemberList.On(kClick, [this] { MemberList_Click(); });
  ConnectCommand.On(kClick, [this] { ConnectCommand_Click(); });
  CancelCommand.On(kClick, [this] { CancelCommand_Click(); });
}

void FbInternetClient::Form_Load() {
  MessageLabel.SetCaption("");
}

void FbInternetClient::Form_Activate() {
  ScreenNameLabel.SetCaption(ScreenNameCaption());
  MemberList.Clear();
  const AddressBookRecord& book = S().tables.AddressBook[1];
  // Slots run from 1 to 50 and those without an address are skipped, so a list row does not tell
  // the slot number. MemberList_Click therefore reads the address from the row's text.
  for (long k = 1; k <= 50; ++k) {
    const std::string address = Trim(book.MemberAddresses[k].str());
    if (address.empty()) continue;
    // The width of 20 must match the cut in MemberList_Click. An address of 8 characters gets 12
    // blanks and then one more, so the name starts at offset 21.
    MemberList.AddItem(PadRight(address, 20) + " " + Trim(book.MemberNames[k].str()));
  }
}

void FbInternetClient::MemberList_Click() {
  const int row = MemberList.ListIndex();
  if (row < 0) return;
  // Takes the padded address column back out of the row and trims the blanks.
  AddressText.SetText(Trim(MemberList.List(row).substr(0, 20)));
}

void FbInternetClient::ConnectCommand_Click() {
  const std::string address = ToUpper(Trim(AddressText.Text()));
  if (address.empty()) return;
  TheInternetPlay().Connect(address, InternetGamePort());
  // Prevents a second attempt while one is running. A declined call, a disconnection or Cancel
  // switches the button on again.
  ConnectCommand.SetEnabled(false);
  MessageLabel.SetCaption(kConnectingText);
}

// Drops the connection or the attempt, then clears both sides and both flags, so the rest of the
// program no longer treats this as an internet game.
void FbInternetClient::CancelCommand_Click() {
  TheInternetPlay().Disconnect();
  NetState& net = S().net;
  net.NetRemoteSide = net.NetLocalSide = 0;
  net.NetGameFlag = net.InternetClient = "N";
  ConnectCommand.SetEnabled(true);
  MessageLabel.SetCaption("");
  Hide();
}

// --- the internet-call dialog ---

FBINTERNETCALL::FBINTERNETCALL()
    : Form(row::Window("FBINTERNETCALL", "Internet Call", 5400, 2400),
           {
               row::Label("Label1", {240, 240, 4920, 300}, "Select a team for your internet opponent."),
               row::CommandButton("Command1", {240, 840, 2400, 600}, "Coach Visitor").On(kClick),
               row::CommandButton("Command2", {2760, 840, 2400, 600}, "Coach Home").On(kClick),
               row::CommandButton("Command3", {1500, 1620, 2400, 450}, "No Internet Opponent").On(kClick),
           }) {
  SetIcon(MainMenuIcon());
  Command1.On(kClick, [this] { Command1_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
  Command3.On(kClick, [this] { Command3_Click(); });
}

void FBINTERNETCALL::Form_Activate() {
  LeagueState& s = S();
  GAMEFORM& game = GameForm();
  if (s.net.NetGameFlag == "Y") {
    game.MessageShape.SetFillColor(255);
    game.MessageShape.SetVisible(true);
  }
  // The play clock is switched off and its label hidden before a side is picked, and none of the
  // three buttons here turns it back on.
  s.play.PlayClockOn = "N";
  s.play.PlayClockSeconds = 9999;
  game.PlayClockLabel.SetVisible(false);
  // Record 1 is the visitor and 2 the home team, the same numbers the buttons pass to MakeCall.
  Command1.SetCaption("Coach Visitor: " + Trim(s.slots.TeamRec[1].City.str()));
  Command2.SetCaption("Coach Home: " + Trim(s.slots.TeamRec[2].City.str()));
}

// client_side is the team given to the opponent, 1 for visitor or 2 for home, not the host's own.
// The busy pointer lasts until the window has been hidden.
void FBINTERNETCALL::MakeCall(long client_side) {
  BusyPointer busy;
  TheInternetPlay().Session().StartHostedGame(client_side);
  Hide();
}

void FBINTERNETCALL::Command1_Click() {
  MakeCall(1);
}

void FBINTERNETCALL::Command2_Click() {
  MakeCall(2);
}

void FBINTERNETCALL::Command3_Click() {
  TheInternetPlay().Session().DeclineHostedGame();
  Hide();
}

// --- the chat window ---

FbInternetChat::FbInternetChat()
    : Form(row::Window("FbInternetChat", "Internet Chat", 6600, 4200),
           {
               row::ListBox("ChatList", {240, 240, 6120, 2640}),
               row::TextBox("ChatText", {240, 3000, 6120, 330}).MaxLength(60),
               row::CommandButton("SendCommand", {240, 3480, 1920, 450}, "&Send").Default().On(kClick),
               row::CommandButton("ClearCommand", {2340, 3480, 1920, 450}, "C&lear").On(kClick),
               row::CommandButton("HideCommand", {4440, 3480, 1920, 450}, "&Hide").Cancel().On(kClick),
           }) {
  SetIcon(MainMenuIcon());
  SendCommand.On(kClick, [this] { SendCommand_Click(); });
  ClearCommand.On(kClick, [this] { ClearCommand_Click(); });
  HideCommand.On(kClick, [this] { HideCommand_Click(); });
}

void FbInternetChat::SendCommand_Click() {
  const NetState& net = S().net;
  // One of the two flags must be "Y", or there is no one to send to; the typed text is then kept.
  if (net.NetGameFlag != "Y" && net.InternetClient != "Y") {
    Beep();
    return;
  }
  // Trims first and cuts second, so leading blanks do not use up the 60 characters: 3 blanks and
  // 60 letters keep all the letters.
  const std::string line =
      Trim(ChatText.Text()).substr(0, std::min<std::size_t>(60, Trim(ChatText.Text()).size()));
  TheInternetPlay().Session().IntSendChat(line);
  ChatText.SetText("");
  // The sender's own line is added here, with a prefix that sets it apart from lines added by the
  // Chat event.
  AddLine(kChatFromHere, line);
}

void FbInternetChat::HideCommand_Click() {
  Hide();
}

void FbInternetChat::ClearCommand_Click() {
  ChatText.SetText("");
  ChatList.Clear();
}

void FbInternetChat::AddLine(const std::string& prefix, const std::string& line) {
  ChatList.AddItem(prefix + line);
  // From the sixth line on, the newest is selected: 6 lines select index 5.
  if (ChatList.ListCount() > 5) ChatList.SetListIndex(ChatList.ListCount() - 1);
}

// --- the settings window ---

FBInternetSettings::FBInternetSettings()
    : Form(row::Window("FBInternetSettings", "Internet Settings", 6600, 4800),
           {
               row::Label("ScreenNameLabel", {240, 270, 1800, 300}, "Screen Name:"),
               row::TextBox("ScreenNameText", {2160, 240, 4200, 330}).MaxLength(25).On(kChange),
               row::Label("OwnAddressLabel", {240, 720, 1800, 300}, "Your Address:"),
               row::TextBox("OwnAddressText", {2160, 690, 4200, 330}).MaxLength(25).On(kChange),
               row::CheckBox("ReceiveCheck", {240, 1200, 6120, 300}, "Receive Live Score Updates"),
               row::CheckBox("SendCheck", {240, 1560, 6120, 300}, "Send Live Score Updates"),
               row::CheckBox("ShowCheck", {240, 1920, 6120, 300},
                             "Always Display Live Score Updates Box When Opening Zentor"),
               row::Label("NoteLabel", {240, 2370, 6120, 810},
                          "To receive scores with a dynamic address, your screen name must match your member "
                          "name in the league address book."),
               row::CommandButton("SendAddressCommand", {240, 3300, 6120, 450},
                                  "Send Dynamic IP Address to  League Members")
                   .On(kClick),
               row::CommandButton("OKCommand", {4440, 3960, 1920, 450}, "&OK").Default().On(kClick),
           }) {
  SetIcon(MainMenuIcon());
  ScreenNameText.On(kChange, [this] { ScreenNameText_Change(); });
  OwnAddressText.On(kChange, [this] { OwnAddressText_Change(); });
  OKCommand.On(kClick, [this] { OKCommand_Click(); });
  SendAddressCommand.On(kClick, [this] { SendAddressCommand_Click(); });
}

void FBInternetSettings::Form_Load() {
  LoadAddressBook();
}

void FBInternetSettings::Form_Activate() {
  const PrefsRecord& prefs = S().settings.PrefsRec;
  // While filling_ is set, the change handlers ignore the text boxes, so loading the saved values
  // does not write them back into the preferences.
  filling_ = true;
  ScreenNameText.SetText(Trim(prefs.MyScreenName.str()));
  OwnAddressText.SetText(Trim(prefs.MyIpAddress.str()));
  ReceiveCheck.SetValue(prefs.ReceiveLiveScores == 1 ? 1 : 0);
  SendCheck.SetValue(prefs.SendLiveScores == 1 ? 1 : 0);
  ShowCheck.SetValue(prefs.ShowLiveUpdates == 1 ? 1 : 0);
  filling_ = false;
}

// Text edits reach the preferences in memory at once, while the check boxes wait for OK. Only OK
// calls SavePreferences in this window, for both kinds.
void FBInternetSettings::ScreenNameText_Change() {
  if (!filling_) S().settings.PrefsRec.MyScreenName = Trim(ScreenNameText.Text());
}

void FBInternetSettings::OwnAddressText_Change() {
  if (!filling_) S().settings.PrefsRec.MyIpAddress = Trim(OwnAddressText.Text());
}

void FBInternetSettings::OKCommand_Click() {
  PrefsRecord& prefs = S().settings.PrefsRec;
  // Values are reduced to 1 or 0, matching the test for exactly 1 when the window is filled.
  prefs.ReceiveLiveScores = ReceiveCheck.Value() == 1 ? 1 : 0;
  prefs.SendLiveScores = SendCheck.Value() == 1 ? 1 : 0;
  prefs.ShowLiveUpdates = ShowCheck.Value() == 1 ? 1 : 0;
  SavePreferences();
  Hide();
}

void FBInternetSettings::SendAddressCommand_Click() {
  TheForm<FBInternetLiveUpdates>().SendAddress("Internet Settings");
  // Sending the address switches receiving on; OK must not switch it off again.
  if (S().settings.PrefsRec.ReceiveLiveScores == 1) ReceiveCheck.SetValue(1);
}

// --- the league message window ---

FBInternetSendNetworkMessage::FBInternetSendNetworkMessage()
    : Form(row::Window("FBInternetSendNetworkMessage", "Send Message To League Network", 6000, 3300),
           {
               row::TextBox("MessageText", {240, 240, 5520, 2040}).MultiLine(),
               row::CommandButton("SendCommand", {1680, 2520, 1920, 450}, "&Send").On(kClick),
               row::CommandButton("HideCommand", {3840, 2520, 1920, 450}, "&Hide").Cancel().On(kClick),
           }) {
  SetIcon(MainMenuIcon());
  SendCommand.On(kClick, [this] { SendCommand_Click(); });
  HideCommand.On(kClick, [this] { HideCommand_Click(); });
}

}  // namespace zentor
