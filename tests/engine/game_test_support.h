// A game in progress between two computer coaches, unseen, at the start of a drive: the state
// the clock, period and statistics tests change case by case.
#pragma once

#include <string>

#include "coach/lineups.h"
#include "model/league_state.h"

namespace zentor::testing_game {

// Begins with a full reset, so it can be called again between cases, and whatever a test set
// earlier, rosters included, has to be filled in afterwards.
inline void StartedGame() {
  ResetLeagueState();
  LeagueState& s = State();
  // Makes a quarter 900 seconds, the value the clock tests expect when a new period starts.
  s.settings.RulesRec.MinutesPerQuarter = 15;
  s.settings.RulesYear = 2000;
  s.settings.RulesLevel = "PRO";
  s.settings.KickoffLine = 35;
  s.settings.GameSpeed = 5;
  GameState& g = s.game;
  g.GameKind = "L";
  g.CoachTypes[1] = g.CoachTypes[2] = "C";
  // Unseen is the default; tests that wait for messages or dialogs switch it to "N" themselves.
  g.NoShowFlag = "Y";
  g.AutoplayOn = "N";
  g.OffenseTeam = 1;
  g.DefenseTeam = 2;
  g.OffPlatoon = g.DefPlatoon = 1;
  g.Quarter = 1;
  g.GameClock = 600;
  g.Down = 2;
  g.YardsToGo = 10;
  g.BallSpot = 50;
  g.TimeoutsLeft[1] = g.TimeoutsLeft[2] = 3;
  // Entry 1 of the play log belongs to the play in progress, so a play added by the clock code
  // lands in entry 2.
  g.PlayNumber = 1;
  g.PlayPhase = "OFFENSE";
  PlayState& p = s.play;
  p.ZoomTarget = "N";
  p.ClockStopped = p.TouchdownFlag = p.SafetyFlag = p.WentOutOfBounds = "N";
  p.FumbleResult = "N";
  p.GameOver = "N";
  p.TwoMinuteWarningClock = 120;
  // Only the 2nd and 4th quarters have a warning to give, and "N" marks it as still due.
  p.TwoMinuteWarningGiven[2] = p.TwoMinuteWarningGiven[4] = "N";
  p.OpeningOffense = 1;
  p.OpeningDefense = 2;
  p.DeferringTeam = 2;
  s.tables.PlayoffGame = "N";
  for (Long side = 1; side <= 2; ++side) s.slots.TeamRec[side].BaseYear = 2000;
  s.slots.TeamRec[1].City = "Boston";
  s.slots.TeamRec[1].Abbreviation = "BOS";
  s.slots.TeamRec[2].City = "Denver";
  s.slots.TeamRec[2].Abbreviation = "DEN";
}

// A player can hold a place in more than one group: Runner is a back who also returns kicks, Wide1
// a receiver who also returns punts.
struct RosterEntry {
  const char* off;
  const char* def;
  const char* special;
  const char* name;
};

// A full roster for one slot: two of every offensive place, a defense and the kickers.
inline const RosterEntry kRoster[] = {
    {"QB", "", "", "Starter"}, {"QB", "", "", "Backup"},  {"RB", "", "KR", "Runner"},
    {"RB", "", "", "Runner2"}, {"RB", "", "", "Runner3"}, {"WR", "", "PR", "Wide1"},
    {"WR", "", "", "Wide2"},   {"WR", "", "", "Wide3"},   {"WR", "", "", "Wide4"},
    {"TE", "", "", "Tight1"},  {"TE", "", "", "Tight2"},  {"C", "", "", "Center1"},
    {"C", "", "", "Center2"},  {"G", "", "", "Guard1"},   {"G", "", "", "Guard2"},
    {"G", "", "", "Guard3"},   {"T", "", "", "Tackle1"},  {"T", "", "", "Tackle2"},
    {"T", "", "", "Tackle3"},  {"", "DE", "", "End1"},    {"", "DE", "", "End2"},
    {"", "DE", "", "End3"},    {"", "DT", "", "Inside1"}, {"", "DT", "", "Inside2"},
    {"", "DT", "", "Inside3"}, {"", "LB", "", "Backer1"}, {"", "LB", "", "Backer2"},
    {"", "LB", "", "Backer3"}, {"", "LB", "", "Backer4"}, {"", "CB", "", "Corner1"},
    {"", "CB", "", "Corner2"}, {"", "CB", "", "Corner3"}, {"", "S", "", "Safety1"},
    {"", "S", "", "Safety2"},  {"", "S", "", "Safety3"},  {"", "", "K", "Kicker"},
    {"", "", "P", "Punter"},
};

// Fills the slot with a full roster (two of every offensive place, a defense and the kickers)
// and lets the automatic lineups place them.
inline void FillRoster(Long slot) {
  TeamSlots& t = State().slots;
  Long n = 0;
  for (const RosterEntry& e : kRoster) {
    // Counted up before use, so players are numbered from 1 and 0 stays free to mean an empty
    // lineup place.
    ++n;
    PlayerBioRecord& b = t.PlayerBio(n, slot);
    b.TeamByte = static_cast<Byte>(slot);
    b.OffPositionCode = e.off;
    b.DefPositionCode = e.def;
    b.SpecPositionCode = e.special;
    b.ShortName = e.name;
    b.Durability = 3;
    b.Age = 26;
    // Equal ratings throughout, so that no player stands out by skill and tests change only the
    // figure they are about.
    b.PassBlock = b.RunBlock = b.RunDefense = b.PassDefense = b.PassRush = 3;
    t.PlayerShortNames(n, slot) = e.name;
    t.PlayerFirstNames(n, slot) = "Pat";
    PlayerStatsRecord& real = t.PlayerStats(n, slot, 1);
    // Matches the 16 scheduled games set below, so nobody has real-life absences. A test that
    // lowers it to 14 gives the player two.
    real.GamesPlayed = 16;
    // Real-life usage follows the offensive position; the injury tests lower or compare these
    // figures to decide who can stand in or who is overworked.
    real.PassAttempts = std::string(e.off) == "QB" ? 400 : 0;
    real.RushAttempts = std::string(e.off) == "RB" ? 200 : 0;
    real.Receptions = std::string(e.off) == "WR" ? 60 : 0;
  }
  t.RosterSize[slot] = static_cast<Byte>(n);
  t.TeamScheduleGames[slot] = 16;
  // FillTeamLineups takes no argument and works on the selected slot, so this must be set first.
  // It stays set afterwards, and a test that needs the other side has to select it.
  State().sel.TeamSlot = slot;
  FillTeamLineups();
}

}  // namespace zentor::testing_game
