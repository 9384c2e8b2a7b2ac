// What the showing of a play works out without a screen: the header of the defence's call, the
// keeping of the play for the film and the review, the call summary, the home crowd's response,
// the sound file of a line and the pauses between lines.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zentor {

// The heading of the panel while kept plays are reviewed.
inline constexpr char kPlayReviewHeading[] = "Play-By-Play Review";

// The header of a live play: the defence's call, or the kick's.
std::string PlayHeaderText();
// The defensive summary of a run or pass (empty for kicks).
std::string DefensiveSummaryText();

// Keeps the live play for the film and the review (no more than the film holds) and sets its
// result text; ShownPlayIndex becomes the kept play.
void KeepShownPlay();
// The result text of a kept play for the summary grid.
std::string ResultText(long kept);

// The call summary of kept play `kept`: the offence's lines, then the defence's (first lines are
// the labels' captions).
std::vector<std::string> OffenceSummary(long kept);
std::vector<std::string> DefenceSummary(long kept);
// The summary grid of a kept play: caption and figure per row 0..7.
struct SummaryRow {
  std::string caption, figure;
};
std::vector<SummaryRow> SummaryGrid(long kept);

// Whether the home crowd reacts to the live play (one draw on a long home gain).
bool HomeCrowdReacts();

// The wave file of sound kind `kind` (draws the file's number), empty for none. A whistle with
// the whistle turned off plays nothing.
std::filesystem::path SoundFile(long kind);

// The pause after each line of a live play, in seconds.
double LinePause();
// The pause that closes a live play.
double ClosingPause();

}  // namespace zentor
