// Free-agent pools for the draft's tests and benchmark: hand-built agents, a varied pool of
// every position written as the free-agent file, and a league made ready to draft.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "model/team_records.h"

namespace zentor::draft_test {

// The two records that the tests fill in for an agent. WriteAgents adds the other five as blanks.
struct Agent {
  PlayerBioRecord bio;
  PlayerStatsRecord real;
};

inline Agent MakeAgent(const std::string& name, const std::string& off, const std::string& def,
                       const std::string& specialist, int age = 24) {
  Agent a;
  // 255 in place of a team number makes him a free agent, without which the draft would take him
  // for a player already picked.
  a.bio.TeamByte = 255;
  a.bio.FullName = name;
  const auto comma = name.find(',');
  // The short name is the part before the comma: "Agent7, Al" gives "Agent7". Without a comma the
  // find returns npos, and the whole name is used.
  a.bio.ShortName = std::string_view(name).substr(0, comma);
  a.bio.OffPositionCode = off;
  a.bio.DefPositionCode = def;
  a.bio.SpecPositionCode = specialist;
  a.bio.Age = static_cast<Byte>(age);
  a.bio.Durability = 3;
  a.real.GamesPlayed = 16;
  return a;
}

// Writes the agents as the free-agent file, seven records each.
inline void WriteAgents(const std::vector<Agent>& agents) {
  // Removing the old file first matters when the new pool is smaller, as the old agents beyond its
  // end would otherwise stay and be counted.
  std::filesystem::remove(LeagueFile(kAgentsFile));
  RecordFile file(LeagueFile(kAgentsFile), kPlayerRecordLength);
  long n = 0;
  for (const Agent& a : agents) {
    ++n;
    // Agent n fills records 7n-6 to 7n, so agent 2 has 8 to 14.
    file.Write(7 * n - 6, a.bio);
    file.Write(7 * n - 5, a.real);
    // The blank records are needed too: agents are counted from the file's length, and each must
    // take up his full 700 bytes.
    file.Write(7 * n - 4, PlayerStatsRecord{});
    file.Write(7 * n - 3, PlayerAnalysisARecord{});
    file.Write(7 * n - 2, PlayerAnalysisBRecord{});
    file.Write(7 * n - 1, PlayerPhotoRecord{});
    file.Write(7 * n, PlayerDepthRecord{});
  }
}

// `count` agents of every position in turn, with real-life lines that vary by agent.
inline std::vector<Agent> VariedPool(long count) {
  struct Kind {
    const char* off;
    const char* def;
    const char* specialist;
  };
  // The order matters to tests that name agents by number: agent 8 is the OL and agent 11 the DL.
  // After 20 kinds it starts again, so agent 21 is another QB, and a pool under 20 lacks the last
  // kinds.
  static const Kind kinds[] = {{"QB", "", ""},   {"RB", "", "KR"}, {"WR", "", "PR"}, {"TE", "", ""},
                               {"C", "", ""},    {"G", "", ""},    {"T", "", ""},    {"OL", "", ""},
                               {"", "DE", ""},   {"", "DT", ""},   {"", "DL", ""},   {"", "ILB", ""},
                               {"", "OLB", ""},  {"", "LB", ""},   {"", "CB", "KR"}, {"", "S", ""},
                               {"", "DB", "PR"}, {"", "", "K"},    {"", "", "P"},    {"RB-WR", "", "RET"}};
  std::vector<Agent> pool;
  for (long n = 1; n <= count; ++n) {
    const Kind& k = kinds[(n - 1) % std::size(kinds)];
    std::string name = "Agent";
    name += std::to_string(n);
    name += ", Al";
    // Ages run from 21 to 34. Agent 1 is 22, and agent 14 is 21 because the remainder is 0.
    Agent a = MakeAgent(name, k.off, k.def, k.specialist, 21 + static_cast<int>(n % 14));
    // Spreads the statistics without random numbers. As 37 and 100 share no factor, 100 agents in
    // a row get 100 different values from 0 to 99: 37, 74, 11 and so on.
    const auto v = static_cast<Integer>(n * 37 % 100);
    a.bio.RunBlock = a.bio.PassBlock = static_cast<Byte>(1 + n % 5);
    a.bio.RunDefense = a.bio.PassDefense = a.bio.PassRush = static_cast<Byte>(1 + n % 4);
    // The product is taken before the remainder, so salaries lie between 300 and 1199. Agent 60
    // gets 300 + 1020 % 900 = 420.
    a.bio.Salary = 300 + 17 * n % 900;
    a.bio.SnapperFlag = n % 23 == 0;
    a.bio.HolderFlag = n % 29 == 0;
    // Only quarterbacks pass. Agent 1 has v = 37, hence 248 attempts, 148 completions, 1736 yards
    // and 9 touchdowns. For an empty code the first character is the terminator, so the test fails
    // cleanly.
    a.real.PassAttempts = static_cast<Integer>(k.off[0] == 'Q' ? 100 + 4 * v : 0);
    a.real.PassCompletions = static_cast<Integer>(a.real.PassAttempts * 6 / 10);
    a.real.PassingYards = static_cast<Integer>(a.real.PassAttempts * 7);
    a.real.PassingTouchdowns = static_cast<Byte>(a.real.PassAttempts / 25);
    a.real.RushAttempts = static_cast<Integer>(40 + 2 * v);
    a.real.RushYards = static_cast<Integer>(150 + 9 * v);
    a.real.Receptions = static_cast<Byte>(10 + v / 2);
    a.real.ReceivingYards = static_cast<Integer>(120 + 8 * v);
    a.real.KickReturns = static_cast<Byte>(v / 4);
    a.real.KickReturnYardsTotal = static_cast<Integer>(22 * (v / 4));
    a.real.PuntReturns = static_cast<Integer>(v / 5);
    a.real.PuntReturnYardsTotal = static_cast<Integer>(9 * (v / 5));
    // The second character must be the terminator, so that "K" counts as a kicker but the returner
    // code "KR" does not. The same check below keeps "PR" from punting.
    a.real.FieldGoalAttempts =
        static_cast<Byte>(k.specialist[0] == 'K' && k.specialist[1] == 0 ? 10 + v / 4 : 0);
    a.real.FieldGoalsMade = static_cast<Byte>(a.real.FieldGoalAttempts * 4 / 5);
    a.real.Punts = static_cast<Byte>(k.specialist[0] == 'P' && k.specialist[1] == 0 ? 40 + v / 3 : 0);
    a.real.PuntYards = static_cast<Integer>(a.real.Punts * 43);
    a.real.Interceptions = static_cast<Byte>(v % 6);
    a.real.Sacks = static_cast<Byte>(v % 9);
    a.real.Tackles = static_cast<Byte>(v);
    pool.push_back(a);
  }
  return pool;
}

}  // namespace zentor::draft_test
