/*
 * Shows score lines sent by other members' copies in a grid, sends the lines of the game played
 * here to the members in the address book, and exchanges address changes with them. Incoming
 * connections of both kinds pass through TakeConnection, which greets the caller; on the sending
 * side that greeting is the signal to send, so nothing goes out before it. The name and address
 * being sent live in the preferences record, which the two text boxes edit directly. The outgoing
 * score sockets are made when the form loads, so sending loads the form first.
 */
#include "exchange/forms/live_reports_form.h"

#include <QApplication>

#include "exchange/net_framing.h"
#include "exchange/net_live_reports.h"
#include "game/forms/game_form.h"
#include "game/forms/game_screen_forms.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/settings_files.h"
#include "platform/messages.h"
#include "platform/wait.h"

namespace zentor {

using namespace platform;

namespace {

LeagueState& S() {
  return State();
}

constexpr int kGridWidth = 11160;
// Quarter, clock, visitor, home, note, league, time of arrival, key (hidden). The shares add
// up to 104: they are kept in proportion and fitted inside the grid's border and scroll bar, so
// that no column is cut off.
constexpr int kColumnPercent[8] = {3, 5, 17, 17, 35, 16, 11, 0};
// Must equal the sum of kColumnPercent: 3+5+17+17+35+16+11+0 = 104. With a smaller number here the
// columns would be wider together than kGridInside.
constexpr int kColumnShares = 104;
constexpr int kGridInside = kGridWidth - 360;
const char* const kColumnHeaders[8] = {"Q", "Clock", "Visitor", "Home", "Latest", "League", "Received", ""};
constexpr int kKeyCol = 7;

// Shorter clocks get more blanks in front, so that they stand further right in the column: "4:05"
// gets two, a text of three characters gets three, and longer ones stay as they are.
std::string ClockColumn(const std::string& clock) {
  if (clock.size() == 3) return "   " + clock;
  if (clock.size() == 4) return "  " + clock;
  return clock;
}

// Taken as seconds since midnight: 3725 gives 3725/3600 = 1, 3725/60 % 60 = 2 and 3725 % 60 = 5,
// shown as 01:02:05.
std::string TimeOfArrival() {
  const long seconds = static_cast<long>(TimeOfDay());
  auto two = [](long n) { return (n < 10 ? "0" : "") + NumText(n); };
  return two(seconds / 3600 % 24) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

// A member the address goes to: in use, with a name and an address of at least 3 characters.
bool AddressRecipient(const AddressBookRecord& book, long k) {
  // Trimmed before counting, so that blanks do not help a short name or address to reach three
  // characters.
  return book.MemberInUse[k] && Trim(book.MemberNames[k].str()).size() >= 3 &&
         Trim(book.MemberAddresses[k].str()).size() >= 3;
}

}  // namespace

// Returned by reference so that a caller can set another port. A change counts for later Listen
// and Connect calls, not for a listener that is already open.
int& LiveScorePort() {
  static int port = net::kLiveScorePort;
  return port;
}

int& AddressUpdatePort() {
  static int port = net::kAddressUpdatePort;
  return port;
}

FBInternetLiveUpdates::FBInternetLiveUpdates()
    : Form(row::Window("FBInternetLiveUpdates", kLiveReportsTitle, 11520, 5460),
           {
               row::Grid("ReportGrid", {120, 120, kGridWidth, 3720}).Cells(1, 8, 1, 0).Font(8),
               row::Label("ScreenNameLabel", {120, 4020, 1260, 300}, "Screen Name:"),
               row::TextBox("ScreenNameText", {1440, 3990, 2760, 330}).MaxLength(25).On(kChange),
               row::Label("OwnAddressLabel", {4380, 4020, 1260, 300}, "Your Address:"),
               row::TextBox("OwnAddressText", {5700, 3990, 2760, 330}).MaxLength(25).On(kChange),
               row::CommandButton("SendAddressCommand", {120, 4500, 4740, 450},
                                  "Send Dynamic IP Address to  League Members")
                   .On(kClick),
               row::CommandButton("ClearCommand", {7260, 4500, 1920, 450}, "&Clear").On(kClick),
               row::CommandButton("HideCommand", {9360, 4500, 1920, 450}, "&Hide").Cancel().On(kClick),
           }) {
  SetIcon(MainMenuIcon());
  ClearCommand.On(kClick, [this] { ClearCommand_Click(); });
  HideCommand.On(kClick, [this] { HideCommand_Click(); });
  SendAddressCommand.On(kClick, [this] { SendAddressCommand_Click(); });
  ScreenNameText.On(kChange, [this] { ScreenNameText_Change(); });
  OwnAddressText.On(kChange, [this] { OwnAddressText_Change(); });

  // Both listeners share TakeConnection; the peer list and the member function passed in decide
  // where the connection is kept and what reads its data.
  ReceiveScoreSock.OnConnectionRequest = [this] {
    TakeConnection(ReceiveScoreSock, score_peers_, &FBInternetLiveUpdates::ScoreLinesArrived);
  };
  ReceiveIpWinsock.OnConnectionRequest = [this] {
    TakeConnection(ReceiveIpWinsock, address_peers_, &FBInternetLiveUpdates::AddressUpdateArrived);
  };
}

void FBInternetLiveUpdates::TakeConnection(TcpListener& listener,
                                           std::vector<std::unique_ptr<TcpConnection>>& peers,
                                           void (FBInternetLiveUpdates::*arrived)(TcpConnection&)) {
  // Ended connections are cleared out here, when the next caller arrives, and not at the moment
  // they close.
  DropClosed(peers);
  auto peer = std::make_unique<TcpConnection>();
  if (!listener.Accept(*peer)) return;
  // The handler keeps the plain pointer because the unique_ptr is moved into the list below. The
  // connection itself stays at its address when the list grows.
  TcpConnection* c = peer.get();
  c->OnDataArrival = [this, c, arrived](std::size_t) { (this->*arrived)(*c); };
  // The sender holds back its data until something arrives from this end, so without the greeting
  // neither a score line nor an address update would come.
  c->Send(net::LiveGreetingText);
  peers.push_back(std::move(peer));
}

void FBInternetLiveUpdates::Form_Load() {
  const PrefsRecord& prefs = S().settings.PrefsRec;
  // A saved position of 0, 0 counts as none, and the window stays where it is. One positive
  // coordinate is enough to restore both.
  if (prefs.LiveWindowLeft > 0 || prefs.LiveWindowTop > 0)
    Move(prefs.LiveWindowLeft, prefs.LiveWindowTop, Width(), Height());
  StartListening();
  // Slot 0 stays empty, because members are numbered from 1. SendLiveUpdates uses these sockets
  // without a null check.
  for (long k = 1; k <= 50; ++k) SendScoreSock[k] = std::make_unique<TcpConnection>();
  EmptyGrid();
}

void FBInternetLiveUpdates::Form_Activate() {
  const PrefsRecord& prefs = S().settings.PrefsRec;
  // While this is set the change handlers do nothing, so text put in here is not written back to
  // the preferences as if it had been typed.
  filling_ = true;
  ScreenNameText.SetText(Trim(prefs.MyScreenName.str()));
  OwnAddressText.SetText(Trim(prefs.MyIpAddress.str()));
  filling_ = false;
  // Receiving may have been switched on since the window was loaded.
  StartListening();
}

void FBInternetLiveUpdates::StartListening() {
  const LeagueState& s = S();
  // Either the saved preference or the flag in the net state is enough. The IsListening checks
  // below let this be called repeatedly, on loading, on activation and from SendAddress.
  const bool receive = s.settings.PrefsRec.ReceiveLiveScores == 1 || s.net.ReceiveLiveScoreUpdates == 1;
  if (receive && !ReceiveScoreSock.IsListening()) ReceiveScoreSock.Listen(LiveScorePort());
  if (s.settings.PrefsRec.SendLiveScores == 1 && !ReceiveIpWinsock.IsListening())
    ReceiveIpWinsock.Listen(AddressUpdatePort());
}

int FBInternetLiveUpdates::ScoreListeningPort() const {
  return ReceiveScoreSock.IsListening() ? ReceiveScoreSock.Port() : 0;
}

int FBInternetLiveUpdates::AddressListeningPort() const {
  return ReceiveIpWinsock.IsListening() ? ReceiveIpWinsock.Port() : 0;
}

void FBInternetLiveUpdates::DropClosed(std::vector<std::unique_ptr<TcpConnection>>& socks) const {
  // Not while a handler of one of them waits in a question: it still runs on its connection.
  if (handling_ > 0) return;
  std::erase_if(socks, [](const std::unique_ptr<TcpConnection>& c) { return !c->IsOpen(); });
}

// Cutting the grid down to its heading row also drops the hidden keys, so a line received again
// after a clear is listed again.
void FBInternetLiveUpdates::EmptyGrid() {
  ReportGrid.SetRows(1);
  ReportGrid.SetCols(8);
  ReportGrid.SetFixedRows(1);
  ReportGrid.SetFixedCols(0);
  ReportGrid.Clear();
  for (int c = 0; c < 8; ++c) {
    // The division rounds down, so the widths never add up to more than the inside of the grid:
    // the first column gets 10800 * 3 / 104 = 311, the note column 10800 * 35 / 104 = 3634.
    ReportGrid.SetColWidth(c, kGridInside * kColumnPercent[c] / kColumnShares);
    ReportGrid.SetTextMatrix(0, c, kColumnHeaders[c]);
  }
}

void FBInternetLiveUpdates::ClearCommand_Click() {
  EmptyGrid();
}

void FBInternetLiveUpdates::HideCommand_Click() {
  PrefsRecord& prefs = S().settings.PrefsRec;
  prefs.LiveWindowLeft = Left();
  prefs.LiveWindowTop = Top();
  // The same record holds the name and address typed in, which the change handlers put there
  // without saving.
  SavePreferences();
  Hide();
}

void FBInternetLiveUpdates::ScreenNameText_Change() {
  if (!filling_) S().settings.PrefsRec.MyScreenName = Trim(ScreenNameText.Text());
}

void FBInternetLiveUpdates::OwnAddressText_Change() {
  if (!filling_) S().settings.PrefsRec.MyIpAddress = Trim(OwnAddressText.Text());
}

void FBInternetLiveUpdates::SendAddressCommand_Click() {
  SendAddress(kLiveReportsTitle);
}

// --- receiving score lines ---

void FBInternetLiveUpdates::ScoreLinesArrived(TcpConnection& peer) {
  // One arrival may carry several lines or part of one, so the loop goes on until the data runs
  // out or an incomplete line is left.
  while (peer.BytesAvailable() > 0) {
    // Zero bytes in front of a line are skipped one at a time; otherwise the fixed-length read
    // below would start too early and shift every field.
    if (static_cast<unsigned char>(peer.Peek(1)[0]) < 1) {
      peer.Take(1);
      continue;
    }
    // The incomplete line stays in the connection's buffer and is looked at again with the next
    // arrival.
    if (peer.BytesAvailable() < net::kLiveLineLength) return;
    ListScoreLine(peer.Take(net::kLiveLineLength));
  }
}

void FBInternetLiveUpdates::ListScoreLine(const std::string& text) {
  const net::LiveScoreLine line = net::ReadLiveScoreLine(text);
  // A line whose key is already in the hidden column is dropped, before the caption or the beep
  // can repeat it.
  for (int r = 1; r < ReportGrid.Rows(); ++r)
    if (ReportGrid.TextMatrix(r, kKeyCol) == line.key) return;
  // The tabs separate the cells in the order of kColumnHeaders, with the key last. Row 1 is just
  // below the headings, so the newest line is on top.
  ReportGrid.AddItem("   " + line.quarter + "\t" + ClockColumn(line.clock) + "\t" + line.visitor + "\t" +
                         line.home + "\t" + line.note + "\t" + line.league + "\t" + TimeOfArrival() + "\t" +
                         line.key,
                     1);
  const LeagueState& s = S();
  // The game screen is touched only while a game is being played here, and not for a line about
  // that same game.
  if (s.game.GameInProgress != "Y" || net::AboutThisGame(line)) return;
  std::string shown = line.quarter + " " + line.clock + " " + line.visitor + " " + line.home;
  shown += line.league == net::kExhibitionText ? std::string(kExhibitionMark) : "    " + line.note;
  GameForm().LiveUpdateLabel.SetCaption(shown);
  QApplication::beep();
}

// --- sending score lines ---

void FBInternetLiveUpdates::SendLiveUpdates(const std::string& line) {
  // Form_Load creates the sockets used below.
  Load();
  const AddressBookRecord& book = S().tables.AddressBook[1];
  for (long k = 1; k <= 50; ++k) {
    const std::string address = Trim(book.MemberAddresses[k].str());
    if (!book.MemberInUse[k] || address.empty()) continue;
    int& state = send_score_state_[k];
    // A member still connecting misses this line; lines are not queued. The greeting handler
    // builds a fresh first line instead.
    if (state == -1) continue;
    TcpConnection& sock = *SendScoreSock[k];
    if (state == 0) {
      sock.OnDataArrival = [this, k, &sock](std::size_t) {
        sock.Take(sock.BytesAvailable());
        // Only the first data after connecting counts as the greeting; later data is taken and
        // thrown away.
        if (send_score_state_[k] == 1) return;
        // The receiver's greeting: ready, and the first line tells what game this is.
        send_score_state_[k] = 1;
        sock.Send(net::BuildLiveScoreLine(Trim(S().play.PlayClockStamp),
                                          kFirstLineNote + Trim(S().play.PointSpreadText)));
      };
      // A member that failed or went away is connected again with the next line.
      sock.OnClose = [this, k] { send_score_state_[k] = 0; };
      // Set before Connect, so that a handler running during that call would not have its new
      // state overwritten.
      state = -1;
      sock.Connect(address, LiveScorePort());
      continue;
    }
    if (!sock.Send(line)) {
      state = 0;
      break;
    }
  }
}

// --- address updates ---

void FBInternetLiveUpdates::SendAddress(const std::string& title) {
  PrefsRecord& prefs = S().settings.PrefsRec;
  const std::string name = Trim(prefs.MyScreenName.str());
  const std::string address = Trim(prefs.MyIpAddress.str());
  if (name.size() < 3 || address.size() < 3) {
    Message("Enter your screen name and your address (at least 3 characters each) first.", title);
    return;
  }
  // Makes StartListening below open the score port even if receiving was off until now.
  prefs.ReceiveLiveScores = 1;
  Load();
  // Needed besides Load, since a form that was loaded earlier does not run Form_Load again.
  StartListening();
  BusyPointer busy;
  DropClosed(SendIpWinsock);
  const AddressBookRecord& book = S().tables.AddressBook[1];
  const std::string update = net::BuildAddressUpdate(name, address);
  int sent = 0;
  for (long k = 1; k <= 50; ++k) {
    if (!AddressRecipient(book, k)) continue;
    auto sock = std::make_unique<TcpConnection>();
    TcpConnection* c = sock.get();
    // The update is captured by value because the greeting arrives after this function has
    // returned. Each connection carries one update and is then closed.
    c->OnDataArrival = [c, update](std::size_t) {
      c->Take(c->BytesAvailable());
      c->Send(update);
      c->Close();
    };
    c->Connect(Trim(book.MemberAddresses[k].str()), AddressUpdatePort());
    // The list keeps the socket alive until its greeting comes; a later SendAddress drops it once
    // it has closed.
    SendIpWinsock.push_back(std::move(sock));
    // Counts connections started, not updates delivered.
    ++sent;
  }
  if (sent == 0) Message("No league member has both a name and an address to send to.", title);
}

void FBInternetLiveUpdates::AddressUpdateArrived(TcpConnection& peer) {
  // A partial update is left in the buffer until the rest arrives.
  if (peer.BytesAvailable() < net::kAddressUpdateLength) return;
  // The questions below can let other events in, and a new caller would run DropClosed and destroy
  // this peer, closed but still in its handler. The count prevents that, and Done lowers it on
  // every way out, exceptions included.
  ++handling_;
  struct Done {
    int& depth;
    ~Done() { --depth; }
  } done{handling_};
  const std::string text = peer.Take(net::kAddressUpdateLength);
  // One update per connection.
  peer.Close();
  net::AddressUpdate update;
  try {
    update = net::ReadAddressUpdate(text);
  } catch (const net::MalformedMessage& e) {
    Message(std::string("An address update was not used: ") + e.what() + ".", kLiveReportsTitle);
    return;
  }
  // Read afresh so that the name is looked up in the saved book.
  LoadAddressBook();
  const long member = net::MemberForAddressUpdate(S().tables.AddressBook[1], update.name);
  // A name that matches no member is ignored without a message.
  if (member == 0) return;
  // Anyone can send an update: the user says whether it is believed.
  if (!AskYesNo(update.name + " sends a new internet address: " + update.address +
                    ". Put it in the league address book?",
                kLiveReportsTitle))
    return;
  AddressBookRecord& book = S().tables.AddressBook[1];
  book.MemberNames[member] = update.name;
  book.MemberAddresses[member] = update.address;
  SaveAddressBook();
  LoadAddressBook();
}

}  // namespace zentor
