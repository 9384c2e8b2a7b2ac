// The season roll-over of the career tools: the steps that carry a league into its next
// season (encyclopedia, statistics reset, aging, retirements, free agency, random rookies),
// run over every team in a fixed order, each step landing whole through the league journal.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zentor {

struct PlayerBioRecord;
struct PlayerStatsRecord;

// The lines of the career summary: one per player who retired or was released.
struct CareerSummary {
  std::vector<std::string> lines;
};

// The summary line suffixes.
inline constexpr std::string_view kRetiredSuffix = " - retired";
inline constexpr std::string_view kReleasedSuffix = " - free agent";

// The size of the league and how far its season has gone (the "League Status" frame).
struct CareerLeagueStatus {
  long teams = 0;
  long games_played = 0;
  long free_agents = 0;
  long unplayed_games = 0;
};
CareerLeagueStatus ReadCareerLeagueStatus();

// The league tools' statistics reset and weeks-off operation, installed by the league tools;
// while empty the reset step is skipped and the summary says so.
struct CareerLeagueToolLinks {
  std::function<void()> ResetStats;
  std::function<void(long weeks)> WeeksOff;
};
CareerLeagueToolLinks& CareerLeagueTools();
// The weeks the reset step rests every player for: a whole off-season heals every injury.
inline constexpr long kCareerWeeksOff = 255;

// One player's year older (his bio and real-life season line).
void AgeOnePlayer(PlayerBioRecord& bio, PlayerStatsRecord& real);
// Whether a player of this age and offensive code retires (draws as the retirement step does).
bool RetiresNow(long age, const std::string& off_code);

// The steps, one by one (each reads and writes the league files itself).
void AgePlayers();
void RetirePlayers(CareerSummary& summary);
// Level 1..20: a player is picked with chance (5 * level - 1) in 100.
void FreeAgents(long level, CareerSummary& summary);
// Appends `count` random rookies to the free-agent file.
void RandomRookies(long count);
// Rewrites team `team`'s player file from slot 1: the players whose team byte is the team, in
// roster order. The team's per-player texts and flags move with their players.
bool RewritePlayerFile(long team);

// What Begin runs.
struct CareerToolsChoice {
  bool encyclopedia = false;
  bool reset = false;
  bool age = false;
  bool retire = false;
  long free_agency_level = 0;  // 0 none, 1..20
  long rookie_level = 0;       // 0 none, 1..10: 50 rookies each
};

// Progress between steps: the step about to run, its number and the number of steps chosen.
// Returning false stops the roll-over before that step.
using CareerProgress = std::function<bool(std::string_view step, long number, long steps)>;

struct CareerRunResult {
  bool stopped = false;            // stopped between steps by the progress callback
  std::string failed_step;         // a step that could not land (its files are as before it)
  std::vector<std::string> notes;  // steps skipped because their tool is not available
};

// Runs the chosen steps in their order. Each step lands whole or not at all; a mark in the league
// folder names the step while it runs, so a league whose roll-over was killed says which step
// did not finish the next time it is opened.
CareerRunResult RunCareerTools(const CareerToolsChoice& choice, CareerSummary& summary,
                               const CareerProgress& progress = {});

// The mark's file in the league folder.
inline constexpr std::string_view kRollOverMarkFile = "ROLLOVER.RUN";
// The message for a roll-over step that did not finish in the league folder (and clears the
// mark), or "" when none was left behind.
std::string TakeUnfinishedRollOverMessage();

// The summary report's lines: sorted, in two columns (the second from column 40).
std::vector<std::string> CareerSummaryReport(CareerSummary& summary);
inline constexpr std::string_view kCareerSummaryHeading = "Career Tools Summary: Retirements and Free Agents";

}  // namespace zentor
