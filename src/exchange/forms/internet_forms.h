// The internet windows: the host window, the client window, the internet-call dialog in which
// the host gives the client a side, the chat window, the internet settings and the league
// message window; and InternetPlay, which owns the session of this copy and its sockets.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "exchange/internet_session.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/sockets.h"

namespace zentor {

// The port of internet games (tests take another).
int& InternetGamePort();
inline constexpr int kInternetGamePort = 1451;

// The session of this copy over the platform sockets, and what its messages do to the windows.
class InternetPlay : public InternetUi {
 public:
  InternetPlay();
  ~InternetPlay() override;

  InternetSession& Session() { return session_; }
  // Host: listens on the game port while the host window is up and no peer is connected.
  bool StartListening();
  void StopListening();
  bool Listening() const { return listener_.IsListening(); }
  int ListeningPort() const { return listener_.Port(); }
  // Client: connects to the host.
  void Connect(const std::string& address, int port);
  // Ends the connection of either end.
  void Disconnect();
  bool Connected() const { return connection_.IsOpen(); }

  void OnNetEvent(NetEvent event, const std::string& text) override;

 private:
  class Link;
  void Wire(platform::TcpConnection& connection);

  InternetSession session_;
  platform::TcpListener listener_;
  platform::TcpConnection connection_;
  std::unique_ptr<Link> link_;
};

// The one InternetPlay of the program, installed as the net services at first use.
InternetPlay& TheInternetPlay();
void InstallInternetPlay();
// The game screen's links to the chat, live reports and settings windows.
void InstallInternetWindows();

class FbInternetHost : public platform::Form {
 public:
  FbInternetHost();
  void AcceptCommand_Click();
  void DeclineCommand_Click();
  // The caller's name arrived.
  void CallerIdentified(const std::string& name);

  platform::Label& MessageLabel{Ctl<platform::Label>("MessageLabel")};
  platform::Label& ScreenNameLabel{Ctl<platform::Label>("ScreenNameLabel")};
  platform::CommandButton& AcceptCommand{Ctl<platform::CommandButton>("AcceptCommand")};
  platform::CommandButton& DeclineCommand{Ctl<platform::CommandButton>("DeclineCommand")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

class FbInternetClient : public platform::Form {
 public:
  FbInternetClient();
  void MemberList_Click();
  void ConnectCommand_Click();
  void CancelCommand_Click();

  platform::TextBox& AddressText{Ctl<platform::TextBox>("AddressText")};
  platform::ListBox& MemberList{Ctl<platform::ListBox>("MemberList")};
  platform::CommandButton& ConnectCommand{Ctl<platform::CommandButton>("ConnectCommand")};
  platform::CommandButton& CancelCommand{Ctl<platform::CommandButton>("CancelCommand")};
  platform::Label& MessageLabel{Ctl<platform::Label>("MessageLabel")};
  platform::Label& ScreenNameLabel{Ctl<platform::Label>("ScreenNameLabel")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
};

class FBINTERNETCALL : public platform::Form {
 public:
  FBINTERNETCALL();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

  platform::Label& Label1{Ctl<platform::Label>("Label1")};
  platform::CommandButton& Command1{Ctl<platform::CommandButton>("Command1")};
  platform::CommandButton& Command2{Ctl<platform::CommandButton>("Command2")};
  platform::CommandButton& Command3{Ctl<platform::CommandButton>("Command3")};

 protected:
  void Form_Activate() override;

 private:
  void MakeCall(long client_side);
};

class FbInternetChat : public platform::Form {
 public:
  FbInternetChat();
  void SendCommand_Click();
  void HideCommand_Click();
  void ClearCommand_Click();
  // A line from the peer (or one sent from here), after its prefix.
  void AddLine(const std::string& prefix, const std::string& line);

  platform::ListBox& ChatList{Ctl<platform::ListBox>("ChatList")};
  platform::TextBox& ChatText{Ctl<platform::TextBox>("ChatText")};
  platform::CommandButton& SendCommand{Ctl<platform::CommandButton>("SendCommand")};
  platform::CommandButton& HideCommand{Ctl<platform::CommandButton>("HideCommand")};
  platform::CommandButton& ClearCommand{Ctl<platform::CommandButton>("ClearCommand")};
};

class FBInternetSettings : public platform::Form {
 public:
  FBInternetSettings();
  void ScreenNameText_Change();
  void OwnAddressText_Change();
  void OKCommand_Click();
  void SendAddressCommand_Click();

  platform::TextBox& ScreenNameText{Ctl<platform::TextBox>("ScreenNameText")};
  platform::TextBox& OwnAddressText{Ctl<platform::TextBox>("OwnAddressText")};
  platform::CheckBox& ReceiveCheck{Ctl<platform::CheckBox>("ReceiveCheck")};
  platform::CheckBox& SendCheck{Ctl<platform::CheckBox>("SendCheck")};
  platform::CheckBox& ShowCheck{Ctl<platform::CheckBox>("ShowCheck")};
  platform::CommandButton& SendAddressCommand{Ctl<platform::CommandButton>("SendAddressCommand")};
  platform::CommandButton& OKCommand{Ctl<platform::CommandButton>("OKCommand")};
  platform::Label& NoteLabel{Ctl<platform::Label>("NoteLabel")};

 protected:
  void Form_Load() override;
  void Form_Activate() override;

 private:
  bool filling_ = false;
};

class FBInternetSendNetworkMessage : public platform::Form {
 public:
  FBInternetSendNetworkMessage();
  void SendCommand_Click() {}
  void HideCommand_Click() { Hide(); }

  platform::TextBox& MessageText{Ctl<platform::TextBox>("MessageText")};
  platform::CommandButton& SendCommand{Ctl<platform::CommandButton>("SendCommand")};
  platform::CommandButton& HideCommand{Ctl<platform::CommandButton>("HideCommand")};
};

// The texts of the windows.
inline constexpr const char* kScreenNamePrefix = "Your screen name: ";
inline constexpr const char* kConnectingText = "Connecting...";
inline constexpr const char* kConnectedText = "Connected to an internet opponent.";
inline constexpr const char* kDeclinedText = "Your call was declined.";
inline constexpr const char* kChatFromPeer = "Opponent: ";
inline constexpr const char* kChatFromHere = "You: ";

}  // namespace zentor
