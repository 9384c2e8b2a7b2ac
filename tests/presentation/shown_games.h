// Shown games without a screen: two computer coaches in regular mode play every snap shown, the
// narrative builds each play's text, and a recording presentation keeps what each show would
// have put on the screen.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "coach/snap_loop.h"
#include "game/league_game.h"
#include "model/league_state.h"
#include "presentation/presentation_services.h"

namespace zentor::testing_narrative {

// One shown play: its text lines and the play's marks when it was shown.
struct ShownPlay {
  std::vector<std::string> lines;
  long kind = 0;
  std::string passResult, playType;
  long penaltyLine = 0;
};

class RecordingPresentation : public NarrativePresentation {
 public:
  RecordingPresentation() { InstallPresentation(this); }
  ~RecordingPresentation() override { InstallPresentation(nullptr); }
  RecordingPresentation(const RecordingPresentation&) = delete;
  RecordingPresentation& operator=(const RecordingPresentation&) = delete;

  std::vector<ShownPlay> plays;
  // Every line the narrative itself wrote, play after play.
  std::vector<std::string> narrative;
  long builds = 0;

  void BuildPlayText() override {
    ++builds;
    const PlayText& t = State().text;
    const long before = State().call.TryType == "TRYTWO" ? 0 : t.PlayTextCount;
    NarrativePresentation::BuildPlayText();
    for (long i = before + 1; i <= t.PlayTextCount && i <= 100; ++i) narrative.push_back(t.PlayTextLines[i]);
  }
  void ShowPlayByPlay() override {
    const LeagueState& s = State();
    ShownPlay play;
    for (long i = 1; i <= s.text.PlayTextCount && i <= 100; ++i)
      play.lines.push_back(s.text.PlayTextLines[i]);
    play.kind = s.game.PlayKind;
    play.passResult = s.play.PassResult;
    play.playType = s.call.OffensePlayType;
    play.penaltyLine = s.play.PenaltyTextLine;
    plays.push_back(std::move(play));
  }
};

// A game between two fixture teams, both coached by the computer and shown, played to its end.
inline void PlayShownGame(long visitor, long home) {
  State().settings.CompSpeed = "REGULAR";
  testing_game::SetUpGame(visitor, home, "C", "C");
  SetPlaybox();
}

}  // namespace zentor::testing_narrative
