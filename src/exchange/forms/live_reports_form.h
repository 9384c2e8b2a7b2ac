// The live game reports: score lines that league members' copies send while their games are
// played, listed newest first and, during a game here, shown on the game screen; and the
// address updates by which members tell each other where they can be reached now.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/sockets.h"

namespace zentor {

// The ports of live score lines and address updates (tests take others).
int& LiveScorePort();
int& AddressUpdatePort();

class FBInternetLiveUpdates : public platform::Form {
 public:
  FBInternetLiveUpdates();

  // A score line of the game played here to every member with an address. A member not yet
  // connected is connected now and gets the lines that follow.
  void SendLiveUpdates(const std::string& line);
  // Sends this copy's screen name and address (the settings' texts) to every member with a name
  // and an address; `title` is the title of its messages.
  void SendAddress(const std::string& title);

  void ClearCommand_Click();
  void HideCommand_Click();
  void SendAddressCommand_Click();
  void ScreenNameText_Change();
  void OwnAddressText_Change();

  // Per member 1..50: 0 not connected, -1 connecting (or closed), 1 connected and ready.
  int SendScoreState(long member) const { return send_score_state_[member]; }
  // The ports listened on, 0 when not listening.
  int ScoreListeningPort() const;
  int AddressListeningPort() const;

  platform::Grid& ReportGrid{Ctl<platform::Grid>("ReportGrid")};
  platform::TextBox& ScreenNameText{Ctl<platform::TextBox>("ScreenNameText")};
  platform::TextBox& OwnAddressText{Ctl<platform::TextBox>("OwnAddressText")};
  platform::CommandButton& SendAddressCommand{Ctl<platform::CommandButton>("SendAddressCommand")};
  platform::CommandButton& ClearCommand{Ctl<platform::CommandButton>("ClearCommand")};
  platform::CommandButton& HideCommand{Ctl<platform::CommandButton>("HideCommand")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // Listens for score lines and address updates as the preferences say.
  void StartListening();
  void EmptyGrid();
  void ScoreLinesArrived(platform::TcpConnection& peer);
  void ListScoreLine(const std::string& line);
  void AddressUpdateArrived(platform::TcpConnection& peer);
  // A connection request: taken into a new element of `peers` and greeted.
  void TakeConnection(platform::TcpListener& listener,
                      std::vector<std::unique_ptr<platform::TcpConnection>>& peers,
                      void (FBInternetLiveUpdates::*arrived)(platform::TcpConnection&));
  // Drops connections that have ended (never from inside their own events).
  void DropClosed(std::vector<std::unique_ptr<platform::TcpConnection>>& socks) const;

  platform::TcpListener ReceiveScoreSock;
  std::vector<std::unique_ptr<platform::TcpConnection>> score_peers_;
  platform::TcpListener ReceiveIpWinsock;
  std::vector<std::unique_ptr<platform::TcpConnection>> address_peers_;
  std::array<std::unique_ptr<platform::TcpConnection>, 51> SendScoreSock;
  std::array<int, 51> send_score_state_{};
  std::vector<std::unique_ptr<platform::TcpConnection>> SendIpWinsock;
  bool filling_ = false;
  int handling_ = 0;
};

// The texts of the window.
inline constexpr const char* kLiveReportsTitle = "Live Game Reports";
inline constexpr const char* kExhibitionMark = " (exhibition game)";
inline constexpr const char* kFirstLineNote = "Game on, point spread: ";

}  // namespace zentor
