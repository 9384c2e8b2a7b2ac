// The texts of the game screen's scoreboard and status lines, built from the game in progress:
// down and distance, clock, score and yardage lines, time-outs, drive, weather and caption,
// letter grades of the platoons, the team panels' lineup and statistics lines, the coverage
// grid and the in-game injury report. The screen shows them as they come.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/types.h"

namespace zentor {



// The kicking phases, in which the lineup grids list the special teams.
bool IsKickingPhase(std::string_view phase);

// The clock as minutes, ":" and two-digit seconds (545 gives "9:05").
std::string ClockText(Long seconds);

// Down, distance and ball position of the current snap.
struct DownDistanceTexts {
  std::string down;             // DownLabel: "3rd and 7"
  std::string offense_down;     // OffenseDownLabel: "3rd  7"
  std::string ball_on;          // OnLabel: "Ball On: CHI 35"
  std::string ball_on_offense;  // BallOnOffenseLabel: "CHI 35"
  Long yard_line = 0;
  bool red_zone = false;  // the ball at the 20 or closer
};
DownDistanceTexts DownDistanceText();

// VISITORLABEL (side 1) and HOMELABEL (side 2): nickname and score.
std::string ScoreLabelText(Long side);
// ScoreBoardStatLabel: rushing, net passing and total yards of the side.
std::string YardageLineText(Long side);
// TimeoutLabel's caption and tool tip.
std::string TimeoutText(Long side);
std::string TimeoutTip(Long side);
// DriveLabel: empty before the drive's first play.
std::string DriveText();
// The weather of the game as the caption and the weather labels show it. A "Dome" weather or
// wind is emptied in the store on the way, and the wind mark of the offence is set.
std::string WeatherText();
// The window caption: both cities with their records, the stadium and the weather.
std::string GameCaption(const std::string& weather);
// LineupTeamLabel: nickname and won-lost(-tied) record once the team has played.
std::string LineupTeamText(Long side);
// The menu captions of the two lineup entries: the slot's city and a suffix.
std::string LineupMenuText(Long side);

// The letter-grade ladders of the platoon totals.
enum class GradeLadder { RunDefense, PassDefense, PassRush, RunBlock, PassBlock };
std::string Grade(GradeLadder ladder, long total);
// The lines of a side's rating pictures: three for the defence, an empty line and two for the
// offence.
std::vector<std::string> RatingLines(Long side);

// The statistics shown under offensive mark 1..6 and over defensive mark 1..11 (this game).
std::string OffensiveFieldStat(long position);
std::string DefensiveFieldStat(long position);

// The ten lines of the box-score comparison (GameStatsPicture), each 23 characters.
std::vector<std::string> GameStatsLines();
// The player statistics of the side (TeamStatPicture). Sums the side's box lists on the way;
// the selectors it uses are put back.
std::vector<std::string> TeamStatLines(Long side);

// The lineup grid of a side: one column of eleven special-teams lines in the kicking phases,
// else eleven rows of position, name and rating.
struct LineupGridText {
  bool kicking = false;
  std::vector<std::array<std::string, 3>> rows;
};
LineupGridText LineupGridRows(Long side);

// The coverage grid: its column titles and rows 1..5 (receiver, defender).
inline constexpr std::string_view kCoverReceiverTitle = "Receiver";
inline constexpr std::string_view kCoverDefenderTitle = "Defender";
std::vector<std::array<std::string, 2>> CoverGridRows();

// The in-game injury report's lines.
std::vector<std::string> GameInjuryReport();

}  // namespace zentor
