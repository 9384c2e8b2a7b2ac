/*
 * Books a finished game into the league's files and season figures, with FinishGame running the
 * steps in their required order. Slot 1 holds the visitor and slot 2 the home team, and in the
 * player and team figures index 3 is this game and index 2 the season. The game number is read
 * from the scores file before this game's records are appended, and the win or loss is booked
 * before those records copy it. Team changes gather in memory until SaveBothTeams writes them, and
 * the teams are cleared from memory only at the very end.
 */
#include "engine/end_of_game.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/code_view.h"
#include "engine/record_book.h"
#include "exchange/net_services.h"
#include "game/game_screen_services.h"
#include "game/saved_game_file.h"
#include "model/arith.h"
#include "model/game_records.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/team_files.h"

namespace zentor {
namespace {

// Height of the end-of-game dialog without an internet peer (no network panel).
constexpr long kGameDoneHeightAlone = 4580;

// Words of the schedule's result texts.
constexpr std::string_view kTouchdownWord = " TD";
constexpr std::string_view kInterceptionsWord = " INT";

// Season counters are sums; a counter that reaches the top of its field stays there.
template <class T>
void Add(T& season, long game) {
  // The sum is formed as a long before it is clamped, so a one-byte counter at 250 that gains 10
  // stops at 255 instead of wrapping round to 4. Wider fields are clamped as an Integer.
  if constexpr (sizeof(T) == 1) {
    season = ClampByte(long{season} + game);
  } else {
    season = ClampInteger(long{season} + game);
  }
}
template <class T>
void Longest(T& season, T game) {
  season = std::max(season, game);
}
// Counters of plays that are only added while the season figure is below 240.
template <class T>
void AddBelow240(T& season, long game) {
  // The limit is tested before the addition, not after it: 239 plus 12 gives 251, and from then on
  // nothing more is added.
  if (season < 240) Add(season, game);
}

// A roster place counts only if the player's team number is that of the slot. The test against 0
// keeps an empty slot from matching players whose team number is also 0.
bool OfSlot(long player, long slot) {
  auto& st = State();
  return st.sel.SlotTeam[slot] != 0 && st.slots.PlayerBio(player, slot).TeamByte == st.sel.SlotTeam[slot];
}

bool InternetGame() {
  auto& st = State();
  return st.net.NetGameFlag == "Y" || st.net.NetRemoteSide > 0;
}

}  // namespace

void AdvancePlayoffs() {
  auto& st = State();
  auto& g = st.game;
  LoadPlayoffs();
  PlayoffRecord& bracket = st.tables.PlayoffData;
  const long game = st.play.PlayoffGameNumber;
  const long winner_side = g.Score[2] > g.Score[1] ? 2 : 1;
  const Byte winner = ClampByte(st.sel.SlotTeam[winner_side]);
  bracket.PlayoffVisitorPoints[game] = ClampByte(g.Score[1]);
  bracket.PlayoffHomePoints[game] = ClampByte(g.Score[2]);
  bracket.PlayoffWinner[game] = winner;
  if (game >= 1 && game <= 14) {
    // Pairs of games feed one game of the next round: 1 and 2 lead to 9, 3 and 4 to 10, and 13 and
    // 14 to 15. Game 15 has no successor, which is why the range stops at 14.
    const long next = 8 + (game + 1) / 2;
    // Team number 0 marks an open place. The first winner of the pair to arrive becomes the home
    // team and the second the visitor, so the order in which the two games are booked decides who
    // is at home.
    if (bracket.PlayoffHomeTeam[next] == 0) {
      bracket.PlayoffHomeTeam[next] = winner;
    } else {
      bracket.PlayoffVisitorTeam[next] = winner;
    }
  }
  SavePlayoffs();
}

namespace {

// The notable performance of a game line: the value and its note, 0 when none.
struct Note {
  double value = 0;
  long figure = 0;
  std::string_view word;
};

void ConsiderNotes(const PlayerStatsRecord& s, double& best, std::string& note, const std::string& name) {
  // Each feat scores nothing below its threshold, and the factors bring unlike feats onto one
  // scale: 2 interceptions are worth 14 and beat 3 sacks at 13.5. Long kick and punt returns are
  // capped at 12, so a 100-yard kick return counts 12 rather than 16.
  const Note candidates[] = {
      {s.Fumbles >= 2 ? s.Fumbles * 5.0 : 0, s.Fumbles, " fumbles"},
      {s.Interceptions >= 2 ? s.Interceptions * 7.0 : 0, s.Interceptions, " interceptions"},
      {s.Sacks >= 2 ? s.Sacks * 4.5 : 0, s.Sacks, " sacks"},
      {s.Tackles >= 10 ? s.Tackles - 1.0 : 0, s.Tackles, " tackles"},
      {s.LongestRun >= 80 ? s.LongestRun - 79.0 : 0, s.LongestRun, " yard run"},
      {s.LongestPass >= 80 ? s.LongestPass - 79.0 : 0, s.LongestPass, " yard pass"},
      {s.LongestInterceptionReturn >= 80 ? s.LongestInterceptionReturn - 79.0 : 0,
       s.LongestInterceptionReturn, " yard int return"},
      {s.LongestKickReturn >= 85 ? std::min(12.0, s.LongestKickReturn - 84.0) : 0, s.LongestKickReturn,
       " yard kick return"},
      {s.LongestPuntReturn >= 50 ? std::min(12.0, s.LongestPuntReturn - 49.0) : 0, s.LongestPuntReturn,
       " yard punt return"},
      {s.Receptions >= 10 ? s.Receptions - 3.0 : 0, s.Receptions, " receptions"},
      {s.PassingTouchdowns >= 4 ? s.PassingTouchdowns * 3.0 - 3 : 0, s.PassingTouchdowns, " TD passes"},
  };
  for (const Note& c : candidates) {
    // The best value and its note are carried from player to player by the caller, so one note
    // remains for the whole game. An equal value does not replace an earlier one.
    if (c.value > best) {
      best = c.value;
      note = name + Str(c.figure) + std::string(c.word);
    }
  }
}

}  // namespace

void WriteScheduleResult(long game_number) {
  auto& st = State();
  auto& g = st.game;
  ScheduleRecord& entry = st.tables.ScheduleGames[st.play.ScheduleIndex];
  entry.GameStatus = "P";
  entry.ResultScore = NumText(g.Score[1]) + "-" + NumText(g.Score[2]);

  // Player number 0 means that no leader was found. The bests start at 0 and must be exceeded, so
  // a player with no yards or a loss never leads, and of two equal players the first one met,
  // visitors before home, is kept.
  long rusher = 0, receiver = 0, passer = 0, rusher_slot = 0, receiver_slot = 0, passer_slot = 0;
  long best_rush = 0, best_receive = 0, best_pass = 0;
  double best_note = 0;
  std::string note;
  for (long slot = 1; slot <= 2; ++slot) {
    for (long p = 1; p <= st.slots.RosterSize[slot]; ++p) {
      if (!OfSlot(p, slot)) continue;
      const PlayerStatsRecord& s = st.slots.PlayerStats(p, slot, 3);
      if (s.RushYards > best_rush) best_rush = s.RushYards, rusher = p, rusher_slot = slot;
      if (s.ReceivingYards > best_receive)
        best_receive = s.ReceivingYards, receiver = p, receiver_slot = slot;
      if (s.PassingYards > best_pass) best_pass = s.PassingYards, passer = p, passer_slot = slot;
      ConsiderNotes(s, best_note, note, st.slots.PlayerBio(p, slot).ShortName.str());
    }
  }
  auto name = [&](long p, long slot) { return st.slots.PlayerBio(p, slot).ShortName.str(); };
  auto touchdowns = [](long n) {
    return n > 0 ? " " + NumText(n) + std::string(kTouchdownWord) : std::string();
  };
  if (rusher > 0) {
    const PlayerStatsRecord& s = st.slots.PlayerStats(rusher, rusher_slot, 3);
    // The line reads attempts, yards and, if there were any, touchdowns: 20 carries for 105 yards
    // and 2 scores end in "20-105 2 TD". Without a rusher the entry's text stays as it was.
    entry.GameTexts[1] = name(rusher, rusher_slot) + " " + NumText(s.RushAttempts) + "-" +
                         NumText(s.RushYards) + touchdowns(s.RushTouchdowns);
  }
  if (receiver > 0) {
    const PlayerStatsRecord& s = st.slots.PlayerStats(receiver, receiver_slot, 3);
    entry.GameTexts[2] = name(receiver, receiver_slot) + " " + NumText(s.Receptions) + "-" +
                         NumText(s.ReceivingYards) + touchdowns(s.ReceivingTouchdowns);
  }
  if (passer > 0) {
    const PlayerStatsRecord& s = st.slots.PlayerStats(passer, passer_slot, 3);
    // Passing has three figures, attempts, completions and yards, so 18 of 30 for 245 yards is
    // written "30-18-245", followed by touchdowns and interceptions when there are any.
    std::string text = name(passer, passer_slot) + " " + NumText(s.PassAttempts) + "-" +
                       NumText(s.PassCompletions) + "-" + NumText(s.PassingYards) +
                       touchdowns(s.PassingTouchdowns);
    if (s.InterceptionsThrown > 0)
      text += " " + NumText(s.InterceptionsThrown) + std::string(kInterceptionsWord);
    entry.GameTexts[3] = text;
  }
  if (!note.empty()) entry.GameTexts[5] = note;
  // The entry keeps the same number that the two score records and the saved box score are given,
  // which ties the schedule to them.
  entry.ScoresGameNumber = ClampInteger(game_number);
  SaveSchedule();
}

namespace {

void ChoosePlayerOfGame() {
  auto& st = State();
  // Only the winning side's players are considered.
  const long slot = st.game.Score[2] > st.game.Score[1] ? 2 : 1;
  long best = 0;
  std::string name = " ";
  for (long p = 1; p <= st.slots.RosterSize[slot]; ++p) {
    if (!OfSlot(p, slot)) continue;
    const long points = PlayerOfGamePoints(st.slots.PlayerStats(p, slot, 3));
    // Equal points go to the later player on the roster. Since the best starts at 0, a player with
    // negative points is never named, and the name stays a single blank if nobody reaches 0.
    if (points >= best) {
      best = points;
      name = st.slots.PlayerBio(p, slot).ShortName.str();
    }
  }
  st.play.PlayerOfGameName = name;
}

void AddSeasonStatistics() {
  auto& st = State();
  if (!PlayerSeasonCounts()) return;
  for (long slot = 1; slot <= 2; ++slot) {
    for (long p = 1; p <= st.slots.RosterSize[slot]; ++p) {
      if (!OfSlot(p, slot)) continue;
      AddGameToSeason(st.slots.PlayerStats(p, slot, 3), st.slots.PlayerStats(p, slot, 2));
    }
  }
}

}  // namespace

// Changes the two teams' records in memory only; SaveBothTeams has to follow. It must run once per
// game and before AppendScoreRecords, whose records carry the wins, losses and ties with this game
// included.
void BookGameResult(bool internet) {
  auto& st = State();
  const long visitor = st.sel.SlotTeam[1], home = st.sel.SlotTeam[2];
  TeamRecord& v = st.slots.TeamRec[1];
  TeamRecord& h = st.slots.TeamRec[2];
  TeamMiscRecord& vm = st.slots.TeamMiscRec[1];
  TeamMiscRecord& hm = st.slots.TeamMiscRec[2];

  const bool division = DivisionOfTeam(visitor) == DivisionOfTeam(home);
  const auto division_name = [&](long team) {
    return st.tables.DivisionNames[DivisionOfTeam(team)].substr(0, 7);
  };
  // A division game always counts as a conference game too. For a visitor of type "C", two
  // divisions whose names agree in their first seven characters also count as one conference, so
  // names that differ only after that point are treated as parts of the same one.
  const bool conference = ConferenceOfTeam(visitor) == ConferenceOfTeam(home) || division ||
                          (v.TeamType == "C" && division_name(visitor) == division_name(home));
  auto inc = [](Byte& b) { b = ClampByte(long{b} + 1); };

  const long vs = st.game.Score[1], hs = st.game.Score[2];
  if (vs == hs) {
    inc(v.Ties), inc(h.Ties), inc(hm.HomeTies);
    if (division) inc(vm.DivisionTies), inc(hm.DivisionTies);
    if (conference) inc(vm.ConferenceTies), inc(hm.ConferenceTies);
    if (internet) inc(vm.NetTies), inc(hm.NetTies);
  } else if (hs > vs) {
    inc(v.Losses), inc(h.Wins), inc(hm.HomeWins);
    if (division) inc(vm.DivisionLosses), inc(hm.DivisionWins);
    if (conference) inc(vm.ConferenceLosses), inc(hm.ConferenceWins);
    if (internet) inc(vm.NetLosses), inc(hm.NetWins);
  } else {
    inc(v.Wins), inc(h.Losses), inc(hm.HomeLosses);
    if (division) inc(vm.DivisionWins), inc(hm.DivisionLosses);
    if (conference) inc(vm.ConferenceWins), inc(hm.ConferenceLosses);
    if (internet) inc(vm.NetWins), inc(hm.NetLosses);
  }
}

void AppendScoreRecords(long game_number, std::string_view imported_flag, Byte week, bool net_game) {
  auto& st = State();
  auto& g = st.game;
  RecordFile scores(LeagueFile(kScoresFile), kGameScoreRecordLength);
  // Each record leaves the last two bytes of its slot unwritten, so the file ends inside the
  // last slot: a partly filled slot is taken, or the next game would overwrite the last record.
  long record = scores.RecordCount() + 1;
  // A game takes two records in a row, the visitor's and then the home team's, each seen from its
  // own side with points and opponent swapped. NextScoresGameNumber counts games by the length of
  // the file, so both must be written.
  for (long side = 1; side <= 2; ++side) {
    const long other = 3 - side;
    const TeamRecord& team = st.slots.TeamRec[side];
    GameScoreRecord r;
    r.TeamNumber = ClampByte(st.sel.SlotTeam[side]);
    r.OpponentNumber = ClampByte(st.sel.SlotTeam[other]);
    r.HomeTeamNumber = ClampByte(st.sel.SlotTeam[2]);
    r.Points = ClampByte(g.Score[side]);
    r.OpponentPoints = ClampByte(g.Score[other]);
    r.Side = static_cast<Byte>(side);
    r.Temperature = ClampInteger(st.play.GameTemperature);
    r.Wind = st.play.WindSetting;
    r.Weather = st.play.WeatherSetting;
    r.Wins = team.Wins;
    r.Losses = team.Losses;
    r.Ties = team.Ties;
    r.ImportedFlag = std::string(imported_flag);
    r.GameNumber = ClampInteger(game_number);
    r.BoxLayout = kCurrentBoxLayout;
    r.Week = week;
    r.NetGame = net_game ? "Y" : "N";
    scores.Write(record++, r);
    // After the loop the shared record holds the home team's view of the game.
    st.play.GameScoreRec = r;
  }
}

void AddSeasonTotals(long side) {
  namespace k = season_total;
  auto& g = State().game;
  const long other = 3 - side;
  auto& totals = State().slots.TeamRec[side].SeasonTotals;
  // Each game figure is used twice, as the team's own and as the opponents'. In a 21-17 game the
  // call for side 1 adds 21 to points for and 17 to points against, and the call for side 2 adds
  // them the other way round. A second call for the same side would count the game twice.
  auto both = [&](long own, long opponents, const Vb<Long, 0, 2>& figure) {
    Add(totals[own], figure[side]);
    Add(totals[opponents], figure[other]);
  };
  both(k::kOwnSackYardsLost, k::kOppSackYardsLost, g.TeamSackYardsLost);
  both(k::kOwnPenalties, k::kOppPenalties, g.TeamPenalties);
  both(k::kOwnPenaltyYards, k::kOppPenaltyYards, g.TeamPenaltyYards);
  both(k::kPointsFor, k::kPointsAgainst, g.Score);
  both(k::kOwnFumbles, k::kOppFumbles, g.TeamFumbles);
  both(k::kOwnRushAttempts, k::kOppRushAttempts, g.TeamRushAttempts);
  both(k::kOwnRushYards, k::kOppRushYards, g.TeamRushYards);
  both(k::kOwnRushTouchdowns, k::kOppRushTouchdowns, g.TeamRushTouchdowns);
  both(k::kOwnPassAttempts, k::kOppPassAttempts, g.TeamPassAttempts);
  both(k::kOwnPassCompletions, k::kOppPassCompletions, g.TeamPassCompletions);
  both(k::kOwnPassYards, k::kOppPassYards, g.TeamPassYards);
  both(k::kOwnTimesSacked, k::kOppTimesSacked, g.TeamTimesSacked);
  both(k::kOwnInterceptionsThrown, k::kOppInterceptionsThrown, g.TeamInterceptionsThrown);
  both(k::kOwnPassTouchdowns, k::kOppPassTouchdowns, g.TeamPassTouchdowns);
  both(k::kOwnSafeties, k::kOppSafeties, g.TeamSafeties);
  both(k::kOwnTurnovers, k::kOppTurnovers, g.TeamTurnovers);
  both(k::kOwnFirstDowns, k::kOppFirstDowns, g.TeamFirstDowns);
  both(k::kOwnThirdDownConversions, k::kOppThirdDownConversions, g.TeamThirdDownConversions);
  both(k::kOwnThirdDownAttempts, k::kOppThirdDownAttempts, g.TeamThirdDownAttempts);
  both(k::kOwnPuntReturns, k::kOppPuntReturns, g.TeamPuntReturns);
  both(k::kOwnPuntReturnYards, k::kOppPuntReturnYards, g.TeamPuntReturnYards);
  both(k::kOwnKickoffReturns, k::kOppKickoffReturns, g.TeamKickReturns);
  both(k::kOwnKickoffReturnYards, k::kOppKickoffReturnYards, g.TeamKickReturnYards);
  both(k::kOwnConversionKicksTried, k::kOppConversionKicksTried, g.TeamXPAttempts);
  both(k::kOwnConversionKicksMade, k::kOppConversionKicksMade, g.TeamXPMade);
  both(k::kOwnFieldGoalsTried, k::kOppFieldGoalsTried, g.TeamFGAttempts);
  both(k::kOwnFieldGoalsMade, k::kOppFieldGoalsMade, g.TeamFGMade);
  both(k::kOwnPunts, k::kOppPunts, g.TeamPunts);
  both(k::kOwnPuntYards, k::kOppPuntYards, g.TeamPuntYards);
}

namespace {

void AddTeamFigures(long side) {
  auto& st = State();
  auto& g = st.game;
  const long other = 3 - side;
  TeamMiscRecord& m = st.slots.TeamMiscRec[side];
  const TeamMiscRecord& om = st.slots.TeamMiscRec[other];
  AddSeasonTotals(side);
  Add(m.ChallengesMade[2], m.ChallengesMade[3]);
  Add(m.ChallengesWon[2], m.ChallengesWon[3]);
  // The game entries take this game's points by period first, so the season gets them.
  for (long period = 1; period <= 6; ++period) {
    m.PeriodPointsFor(period, 3) = ClampInteger(g.PeriodPoints(period, side));
    m.PeriodPointsAgainst(period, 3) = ClampInteger(g.PeriodPoints(period, other));
    Add(m.PeriodPointsFor(period, 2), m.PeriodPointsFor(period, 3));
    Add(m.PeriodPointsAgainst(period, 2), m.PeriodPointsAgainst(period, 3));
  }
  Add(m.RunFirstDowns[2], m.RunFirstDowns[3]);
  Add(m.PassFirstDowns[2], m.PassFirstDowns[3]);
  Add(m.PenaltyFirstDowns[2], m.PenaltyFirstDowns[3]);
  // What the opponents did is read from the other team's game entries. Those are not changed by
  // the other side's call, so the two sides can be handled in either order.
  Add(m.OpponentRunFirstDowns[2], om.RunFirstDowns[3]);
  Add(m.OpponentPassFirstDowns[2], om.PassFirstDowns[3]);
  Add(m.OpponentPenaltyFirstDowns[2], om.PenaltyFirstDowns[3]);
  // The opponents' game figures are also copied into this team's own record, so that it holds both
  // halves of the game when saved.
  m.OpponentRunFirstDowns[3] = om.RunFirstDowns[3];
  m.OpponentPassFirstDowns[3] = om.PassFirstDowns[3];
  m.OpponentPenaltyFirstDowns[3] = om.PenaltyFirstDowns[3];
  // The game entries are set from the game's counts, not added to: conversions were already
  // tallied there while the downs were played and would otherwise count twice.
  m.FourthDownAttempts[3] = ClampInteger(g.TeamFourthDownAttempts[side]);
  m.FourthDownConversions[3] = ClampInteger(g.TeamFourthDownConversions[side]);
  Add(m.FourthDownAttempts[2], m.FourthDownAttempts[3]);
  Add(m.FourthDownConversions[2], m.FourthDownConversions[3]);
  // These come from the game's counts rather than the other team's record, whose entries for this
  // game are filled only in that team's own call.
  Add(m.OpponentFourthDownAttempts[2], g.TeamFourthDownAttempts[other]);
  Add(m.OpponentFourthDownConversions[2], g.TeamFourthDownConversions[other]);
  m.TimeOfPossession[2] += m.TimeOfPossession[3];
  m.OpponentTimeOfPossession[2] += om.TimeOfPossession[3];
}

}  // namespace

void SaveBothTeams() {
  auto& st = State();
  // SaveTeam takes no arguments and works through the selected slot and team number, so the
  // selection is moved to each team in turn and then put back for the rest of the program.
  const Long kept_slot = st.sel.TeamSlot, kept_team = st.sel.TeamNumber;
  for (long slot = 1; slot <= 2; ++slot) {
    st.sel.TeamSlot = slot;
    st.sel.TeamNumber = st.sel.SlotTeam[slot];
    SaveTeam();
  }
  st.sel.TeamSlot = kept_slot;
  st.sel.TeamNumber = kept_team;
}

// Once this has run, the players and team records of both slots are gone, so everything that saves
// or shows them has to come first.
void ClearTeamsInMemory() {
  auto& s = State().slots;
  s.PlayerFlagsRec.clear();
  s.PlayerBio.clear();
  s.PlayerStats.clear();
  s.TeamRec.clear();
}

// Ordinary games always count towards the players' season; playoff games do so only if the bracket
// asks for it. The bracket must be loaded by then, which AdvancePlayoffs does earlier in
// FinishGame.
bool PlayerSeasonCounts() {
  const auto& t = State().tables;
  return t.PlayoffGame != "Y" || t.PlayoffData.PlayoffStatsUpdate == 1;
}

long NextScoresGameNumber() {
  RecordFile scores(LeagueFile(kScoresFile), kGameScoreRecordLength);
  // Every 80 bytes stand for one game. Rounding to the nearest whole game still counts the last
  // one when the file ends slightly short: 158 bytes give 1.975, plus a half 2.475, so two games
  // are booked and the next is 3. An empty file gives 1.
  return Int(static_cast<double>(scores.ByteLength()) / 80.0 + 0.5) + 1;
}

// Numbers outside 1 to 192 give 0. The first 48 teams come in blocks of eight whose divisions
// alternate, so team 9 is in division 4. From 49 on the blocks have twelve teams: 49 opens
// division 7 and 192 falls in division 18.
long DivisionOfTeam(long team) {
  if (team < 1 || team > 192) return 0;
  if (team <= 48) {
    static constexpr long kBlocks[] = {1, 4, 2, 5, 3, 6};
    return kBlocks[(team - 1) / 8];
  }
  return 7 + (team - 49) / 12;
}

long ConferenceOfTeam(long team) {
  if (team < 1 || team > 192) return 0;
  // The blocks of eight alternate between conferences 1 and 2, which puts divisions 1 to 3 in the
  // first and 4 to 6 in the second. From team 73 on each block of twelve is a conference of its
  // own, numbered from 5 to 14.
  if (team <= 48) return ((team - 1) / 8) % 2 == 0 ? 1 : 2;
  if (team <= 60) return 1;
  if (team <= 72) return 2;
  return 3 + (team - 49) / 12;
}

long PlayerOfGamePoints(const PlayerStatsRecord& s) {
  // Each kind of yardage is cut to whole points separately, so 11 rushing and 11 receiving yards
  // earn nothing. A passer with 250 yards, 2 touchdowns and 1 interception gets 6 + 4 - 2 = 8.
  return 2L * s.PassingTouchdowns + 3L * s.RushTouchdowns + 2L * s.ReceivingTouchdowns +
         3L * s.PuntReturnTouchdowns + 3L * s.InterceptionTouchdowns + 4L * s.KickReturnTouchdowns +
         4L * s.FumbleTouchdowns + Int(s.PassingYards / 40.0) + Int(s.ReceivingYards / 12.0) +
         Int(s.RushYards / 12.0) + Int(s.PuntReturnYardsTotal / 12.0) + Int(s.KickReturnYardsTotal / 12.0) +
         2L * s.FieldGoalsMade + 2L * s.Sacks + 4L * s.Interceptions + Int(s.Tackles / 2.0) +
         2L * s.FumblesRecovered - 3L * s.Fumbles - 2L * s.InterceptionsThrown;
}

void AddGameToSeason(const PlayerStatsRecord& g, PlayerStatsRecord& s) {
  // A game adds exactly 1 here, whatever the game line's own counter holds.
  if (g.GamesPlayed >= 1) Add(s.GamesPlayed, 1);
  // Most of a roster has nothing more in its line after a game. Adding the rest then keeps the
  // season's figures as they are, but for the longest plays, raised to no less than nothing, and
  // the forced fumbles.
  static const PlayerStatsRecord kEmpty{};
  // The comparison covers the bytes from Fumbles to the end of the record. A counter placed ahead
  // of Fumbles would not be looked at, and a line with nothing else in it would be taken as empty.
  constexpr std::size_t kRest = offsetof(PlayerStatsRecord, Fumbles);
  const auto* line = reinterpret_cast<const unsigned char*>(&g);
  const auto* empty = reinterpret_cast<const unsigned char*>(&kEmpty);
  if (std::memcmp(line + kRest, empty + kRest, sizeof g - kRest) == 0) {
    // These are the signed figures that a maximum with 0 can change: a longest run of -3 becomes
    // 0, just as the full path would leave it. A new signed longest figure has to be listed here
    // as well.
    for (Integer* longest : {&s.LongestRun, &s.LongestReception, &s.LongestPass, &s.LongestInterceptionReturn,
                             &s.LongestKickReturn, &s.LongestPuntReturn, &s.LongestPunt})
      Longest(*longest, Integer{0});
    if (s.ForcedFumbles > 30) s.ForcedFumbles = 0;
    return;
  }
  Add(s.Fumbles, g.Fumbles);
  Add(s.FumblesRecovered, g.FumblesRecovered);
  Add(s.FumbleTouchdowns, g.FumbleTouchdowns);
  Add(s.RushAttempts, g.RushAttempts);
  Add(s.RushYards, g.RushYards);
  Add(s.RushTouchdowns, g.RushTouchdowns);
  Longest(s.LongestRun, g.LongestRun);
  Add(s.Runs10Plus, g.Runs10Plus);
  Add(s.RushFirstDowns, g.RushFirstDowns);
  Add(s.PassTargets, g.PassTargets);
  AddBelow240(s.Receptions, g.Receptions);
  Add(s.ReceivingYards, g.ReceivingYards);
  Longest(s.LongestReception, g.LongestReception);
  Add(s.ReceivingTouchdowns, g.ReceivingTouchdowns);
  Add(s.Receptions25Plus, g.Receptions25Plus);
  Add(s.ReceivingFirstDowns, g.ReceivingFirstDowns);
  Add(s.Drops, g.Drops);
  Add(s.YardsAfterCatch, g.YardsAfterCatch);
  Add(s.PassAttempts, g.PassAttempts);
  Add(s.PassCompletions, g.PassCompletions);
  Add(s.PassingYards, g.PassingYards);
  Add(s.PassingTouchdowns, g.PassingTouchdowns);
  Add(s.InterceptionsThrown, g.InterceptionsThrown);
  Longest(s.LongestPass, g.LongestPass);
  Add(s.TimesSacked, g.TimesSacked);
  Add(s.Completions25Plus, g.Completions25Plus);
  Add(s.OutOfPositionThrows, g.OutOfPositionThrows);
  AddBelow240(s.Tackles, g.Tackles);
  Add(s.TacklesForLoss, g.TacklesForLoss);
  Add(s.TackleForLossYards, g.TackleForLossYards);
  Add(s.PassesDefensed, g.PassesDefensed);
  Add(s.Hurries, g.Hurries);
  Add(s.Sacks, g.Sacks);
  Add(s.SackYardsTotal, g.SackYardsTotal);
  Add(s.Safeties, g.Safeties);
  Add(s.Interceptions, g.Interceptions);
  Add(s.InterceptionReturnYardsTotal, g.InterceptionReturnYardsTotal);
  Longest(s.LongestInterceptionReturn, g.LongestInterceptionReturn);
  Add(s.InterceptionTouchdowns, g.InterceptionTouchdowns);
  AddBelow240(s.KickReturns, g.KickReturns);
  Add(s.KickReturnYardsTotal, g.KickReturnYardsTotal);
  Longest(s.LongestKickReturn, g.LongestKickReturn);
  Add(s.KickReturnTouchdowns, g.KickReturnTouchdowns);
  AddBelow240(s.PuntReturns, g.PuntReturns);
  Add(s.PuntReturnYardsTotal, g.PuntReturnYardsTotal);
  Add(s.FairCatches, g.FairCatches);
  Add(s.PuntReturnTouchdowns, g.PuntReturnTouchdowns);
  Longest(s.LongestPuntReturn, g.LongestPuntReturn);
  Add(s.ExtraPointAttempts, g.ExtraPointAttempts);
  Add(s.ExtraPointsMade, g.ExtraPointsMade);
  Add(s.FieldGoalAttempts, g.FieldGoalAttempts);
  Add(s.FieldGoalsMade, g.FieldGoalsMade);
  Longest(s.LongestFieldGoal, g.LongestFieldGoal);
  for (long band = 1; band <= 4; ++band) Add(s.FieldGoalBands[band], g.FieldGoalBands[band]);
  AddBelow240(s.Punts, g.Punts);
  Add(s.PuntYards, g.PuntYards);
  Longest(s.LongestPunt, g.LongestPunt);
  Add(s.Reserved83, g.Reserved83);  // punt touchbacks
  Add(s.PuntsBlocked, g.PuntsBlocked);
  Add(s.PuntsReturned, g.PuntsReturned);
  Add(s.PuntReturnYardsAllowed, g.PuntReturnYardsAllowed);
  Add(s.PuntsInside20, g.PuntsInside20);
  Add(s.TwoPointConversions, g.TwoPointConversions);
  // The reset comes before the addition, so a season figure of 31 and 1 more in this game give 1.
  // The short path above applies the same rule, which keeps both paths alike.
  if (s.ForcedFumbles > 30) s.ForcedFumbles = 0;
  Add(s.ForcedFumbles, g.ForcedFumbles);
}

void FinishGame() {
  auto& st = State();
  auto& g = st.game;
  auto& p = st.play;

  p.NetGameBox = InternetGame() ? "Y" : "N";
  // The network message and the dialog height come before the repeat check, so they are handled on
  // every call.
  if (InternetGame()) Net().IntSendGameDone();
  if (st.net.NetRemoteSide == 0) GameScreen().SetGameDoneHeight(kGameDoneHeightAlone);
  p.ChallengeKind.clear();

  // Nearly every later step adds to season figures or appends to a file, so a second call for the
  // same game has to stop here or the game would be booked twice.
  if (p.GameDoneRun == "Y") return;
  SetMark(p.GameDoneRun, 'Y');

  // The booking lands in the league's files whole or not at all. A shown game is synced against
  // a power cut at once; unseen games, which automatic play books by the dozen, are synced at
  // the end of their week.
  LeagueChange booking(g.NoShowFlag == "Y" ? LeagueSync::kLater : LeagueSync::kNow);
  if (st.tables.PlayoffGame == "Y") AdvancePlayoffs();

  // The number comes from the present length of the scores file, so it must be taken before this
  // game's records are appended. The schedule entry, the score records and the box score file all
  // share it.
  const long game_number = NextScoresGameNumber();
  const bool scheduled = g.AutoplayOn == "Y" && p.ScheduleIndex > 0;
  if (scheduled) WriteScheduleResult(game_number);

  if (st.settings.TickerOn != "YES") {
    GameScreen().DrawOffenseFormation();
    GameScreen().DrawDefenseFormation();
    GameScreen().RefreshGameDisplay();
  }
  GameScreen().ClearPlayList();

  SetMark(p.GameOver, 'Y');
  if (p.ScheduleGameNo < 1) p.ScheduleGameNo = 1;

  ChoosePlayerOfGame();
  if (g.GameKind == "L" || g.GameKind == "D") AddSeasonStatistics();

  CheckRecordBook();
  WriteBigGames();
  SaveRecords();

  // The teams' internet win and loss tallies depend on a remote side being set, while the score
  // records below are marked by the wider test of InternetGame.
  BookGameResult(st.net.NetRemoteSide > 0);
  const TeamRecord& home = st.slots.TeamRec[2];
  // Without a schedule entry the week is the number of games the home team has now played. This
  // game is already booked, so a record of 3-2 with no ties gives week 5.
  const Byte week = scheduled ? st.tables.ScheduleGames[p.ScheduleIndex].GameWeek
                              : ClampByte(long{home.Wins} + home.Losses + home.Ties);
  AppendScoreRecords(game_number, " ", week, InternetGame());
  AddTeamFigures(1);
  AddTeamFigures(2);
  // Both teams' figures must be added before either is saved, and the save itself belongs inside
  // the booking.
  SaveBothTeams();

  if (g.GameKind == "L") {
    g.SavedGameFile = GameBoxFile(game_number);
    SaveGameAndBoxScore();
  }
  // Every league file has been written by this point; a write placed after the commit would no
  // longer be part of the booking.
  booking.Commit();

  st.sel.StatSet = 3;
  // The play list is disabled while the end-of-game dialog is up and enabled again afterwards,
  // also when a quick game skips the dialog.
  GameScreen().SetPlayListEnabled(false);
  if (g.QuickGame != "Y") GameScreen().ShowGameDone();
  GameScreen().SetPlayListEnabled(true);

  ClearTeamsInMemory();
}

}  // namespace zentor
