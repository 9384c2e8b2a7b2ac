// A game screen that answers like the headless one and remembers what the core showed on it.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/game_screen_services.h"
#include "model/league_state.h"

namespace zentor::testing_game {

// Registers itself as the game's screen on construction, so the core's screen calls land in
// overrides that store what they are given in public fields for a test to read afterwards. Lists,
// captions and checks keep just the latest value, messages and tickers pile up in call order, and
// redraws and form changes are counted. No counter is reset during the object's life, so a test
// compares against totals. The object must outlive the core calls it is meant to catch.
class RecordingScreen : public HeadlessGameScreen {
 public:
  RecordingScreen() { InstallGameScreen(this); }
  // Installs null whichever screen is current, so a second recorder built while this one lives
  // would lose its place too.
  ~RecordingScreen() override { InstallGameScreen(nullptr); }

  // Check boxes by the state last set; absent = never set.
  std::map<OptionCheck, bool> checks;
  std::vector<std::string> option_list;
  bool option_list_visible = false;
  std::map<std::pair<CallList, int>, int> list_rows;  // (list, 0) -> row; (group, 1) -> button
  std::vector<std::string> qb_spy_rows;
  int qb_spy_selected = -1;
  std::vector<std::string> blitz_rows;
  // Caption and visibility by k. Look entries up with find or count, since [] on a missing key
  // would add an empty, hidden one.
  std::map<int, std::pair<std::string, bool>> blitz_checks, rb_wide_checks;
  std::vector<std::string> play_list;
  bool field_goal_enabled = true;
  std::string field_goal_caption;
  std::string play_clock_text;
  bool play_clock_visible = false;
  std::vector<std::string> messages;  // MessageText of each message shown
  std::vector<std::string> tickers;   // score | last score | time
  int coverage_option = 0;
  int offense_redraws = 0, defense_redraws = 0;
  int box_shown = 0, game_form_hidden = 0, coin_toss_shown = 0;

  // The entries are stored even when visible is false, so a test for a shown list has to check
  // both fields.
  void SetOptionList(bool visible, const std::vector<std::string>& entries) override {
    option_list_visible = visible;
    option_list = entries;
  }
  void SetOptionCheck(OptionCheck box, bool checked) override { checks[box] = checked; }
  void SetRbWideCheck(int k, const std::string& caption, bool visible) override {
    rb_wide_checks[k] = {caption, visible};
  }
  void SelectCallListRow(CallList list, int row) override { list_rows[{list, 0}] = row; }
  // The 1 in the key keeps a button apart from a row of the same CallList: row 4 and button 2 are
  // both kept.
  void SelectCallOption(CallList group, int button) override { list_rows[{group, 1}] = button; }
  void SelectCoverageOption(int element) override { coverage_option = element; }
  void SetQBSpyList(const std::vector<std::string>& rows, int selected) override {
    qb_spy_rows = rows;
    qb_spy_selected = selected;
  }
  void SetBlitzList(const std::vector<std::string>& rows) override { blitz_rows = rows; }
  void SetBlitzCheck(int k, const std::string& caption, bool visible) override {
    blitz_checks[k] = {caption, visible};
  }
  void SetPlayList(const std::vector<std::string>& entries) override { play_list = entries; }
  void ClearPlayList() override { play_list.clear(); }
  void SetFieldGoalButton(bool enabled, const std::string& caption) override {
    field_goal_enabled = enabled;
    field_goal_caption = caption;
  }
  void SetPlayClockLabel(bool visible, const std::string& text) override {
    play_clock_visible = visible;
    play_clock_text = text;
  }
  // No text is passed in, so the core must have set MessageText before this call; the copy
  // survives later changes to it.
  void ShowMessage() override { messages.push_back(State().play.MessageText); }
  void MessageBox(const std::string& text, const std::string&) override { messages.push_back(text); }
  // The bars stay even when a part is empty: "A", "" and "C" give "A||C".
  void ShowTicker(const std::string& score, const std::string& last, const std::string& time) override {
    tickers.push_back(score + "|" + last + "|" + time);
  }
  void DrawOffenseFormation() override { ++offense_redraws; }
  void DrawDefenseFormation() override { ++defense_redraws; }
  void SetFbPlayCallingBox() override { ++box_shown; }
  void HideGameForm() override { ++game_form_hidden; }
  void ShowCoinToss() override {
    ++coin_toss_shown;
    // The base version still runs, so the headless behaviour at the toss is kept as well as
    // counted.
    HeadlessGameScreen::ShowCoinToss();
  }
};

}  // namespace zentor::testing_game
