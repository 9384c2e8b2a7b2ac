// Stand-ins for the game screen and the internet services that record what the clock, period,
// statistics and injury routines ask of them.
#pragma once

#include <string>
#include <vector>

#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "model/league_state.h"

namespace zentor::testing_watch {

struct WatchingScreen : HeadlessGameScreen {
  std::vector<std::string> messages;  // MessageText of every message shown
  std::vector<std::string> boxes;
  int overtime_questions = 0;
  bool overtime_answer = true;
  int clock_dialogs = 0;
  std::string clock_answer = "N";
  int second_half_dialogs = 0;

  void ShowMessage() override { messages.push_back(State().play.MessageText); }
  void MessageBox(const std::string& text, const std::string&) override { boxes.push_back(text); }
  bool AskOvertime() override {
    ++overtime_questions;
    return overtime_answer;
  }
  void ShowClockManagement() override {
    ++clock_dialogs;
    State().play.TwoMinuteWarningClock = State().game.GameClock;
    State().play.ClockChoice = clock_answer;
  }
  void ShowSecondHalf() override {
    ++second_half_dialogs;
    SecondHalfKick();
  }
};

struct WatchingNet : HeadlessNet {
  std::vector<std::string> live_lines;
  int lineups_sent = 0;
  void SendLiveUpdates() override { live_lines.push_back(State().net.LiveUpdateLine); }
  void IntSendLineup() override { ++lineups_sent; }
};

// Installs both for one test and puts the headless ones back afterwards.
struct Watchers {
  WatchingScreen screen;
  WatchingNet net;
  Watchers() {
    InstallGameScreen(&screen);
    InstallNet(&net);
  }
  ~Watchers() {
    InstallGameScreen(nullptr);
    InstallNet(nullptr);
  }
  Watchers(const Watchers&) = delete;
  Watchers& operator=(const Watchers&) = delete;
};

}  // namespace zentor::testing_watch
