/*
 * Works out who plays which role in the offence's formation, adds remarks on notable figures to
 * the play text, brings resting players back and picks the text line for a penalty remark. The
 * routines share the state behind State(): they read the lineups, statistics and current play and
 * write their results back there. The milestone remarks add the current play to the stored figures
 * themselves, so they must run before the play is booked into this game's statistics. Many remarks
 * hang on random draws, so the order and number of draws is part of the behaviour.
 */
#include "engine/formation_roles.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "coach/lineups.h"
#include "engine/code_view.h"
#include "engine/field_players.h"
#include "engine/penalties.h"
#include "engine/play_lines.h"
#include "engine/play_state.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

bool Shown() {
  return State().game.NoShowFlag != "Y"sv;
}

// How an offensive position code plays at skill position k (1..5): as a back, a tight end or a
// receiver. Codes are compared as keys: the formation is read at every snap.
CodeKey SkillRole(CodeKey code, long k) {
  // These three codes keep their role at every place; the mixed codes below are settled by place,
  // so "TE-WR" is a tight end at place 5 and a receiver elsewhere.
  if (code == "RB"_code || code == "TE"_code || code == "WR"_code) return code;
  if (code == "HB"_code) return k == 5 ? "TE"_code : "RB"_code;
  if (code == "TE-WR"_code) return k == 5 ? "TE"_code : "WR"_code;
  if (code == "RB-WR"_code) return k <= 2 ? "RB"_code : "WR"_code;
  if (code == "QB-RB"_code) return "RB"_code;
  if (code == "QB-WR"_code) return "WR"_code;
  // Any other code is placed by position alone: 1 and 2 back, 3 and 4 receiver, 5 tight end.
  if (k <= 2) return "RB"_code;
  if (k <= 4) return "WR"_code;
  return "TE"_code;
}

// A season figure as the engine counts it: computer season plus this game.
template <class Field>
long Season(long player, long side, Field field) {
  // The play being described is not in either set yet, so callers add its yards or its one to the
  // sum.
  return StatsOf(player, side, 2).*field + StatsOf(player, side, 3).*field;
}

// The one caller asks only for counts of 7 or more, so 1 to 3 need no case, and 11 to 13 rightly
// fall to "th".
std::string OrdinalSuffix(long n) {
  switch (n) {
    case 21:
    case 31:
    case 41:
    case 51:
      return "st";
    case 22:
    case 32:
    case 42:
    case 52:
      return "nd";
    case 23:
    case 33:
    case 43:
    case 53:
      return "rd";
    default:
      return "th";
  }
}

std::string SackCountLine(long k, const std::string& name) {
  switch (k) {
    case 2:
      return "That's the second sack of the day for " + name;
    case 3:
      return "Sack number three today for " + name + "!";
    case 4:
      return "A fourth sack for " + name + "!";
    case 5:
      return "Five sacks now for " + name + "!";
    case 6:
      return "Six sacks! What a day for " + name + "!";
    case 7:
      return "Seven sacks for " + name + "!";
    default:
      return "";
  }
}

// The text is empty outside 2 to 7, and the caller checks that range before adding the line.
std::string InterceptionCountLine(long k, const std::string& name) {
  switch (k) {
    case 2:
      return "Two interceptions today for " + name + "!";
    case 3:
      return "A third pick for " + name + "!";
    case 4:
      return "Four interceptions now for " + name + "!";
    case 5:
      return "Five picks in one game for " + name + "!";
    case 6:
      return "Six interceptions for " + name + "!";
    case 7:
      return "Seven interceptions for " + name + "!";
    default:
      return "";
  }
}

void RunMilestones() {
  auto& s = State();
  const long off = s.game.OffenseTeam;
  const long carrier = s.play.BallCarrier;
  const long y = s.play.PlayYards;
  // The remarks use PasserName for the ball carrier, here the runner and in PassMilestones the
  // receiver; the passer's own name is in ThrowerName.
  const std::string& name = s.net.PasserName;
  const auto& game = StatsOf(carrier, off, 3);
  const long g = game.RushYards;
  const long n = game.RushAttempts;
  const long season = Season(carrier, off, &PlayerStatsRecord::RushYards);

  // Testing the total before and after the play makes the remark come only on the run that crosses
  // the mark: 96 yards plus 7 gives "103 yards", and the next run starts above 100 and is silent.
  if (g < 100 && g + y >= 100) AddPlayTextLine(NumText(g + y) + " yards rushing today for " + name);
  if (g < 200 && g + y >= 200) AddPlayTextLine(NumText(g + y) + " yards rushing today for " + name + "!");
  {
    const long carries = n + 1;
    const long yards = g + y;
    // The draws are made before the conditions are looked at, so each run uses the same three
    // random numbers here. Moving them behind the && would shift all later draws.
    const bool draw1 = OneIn(4);
    const bool draw2 = OneIn(4);
    const bool draw3 = OneIn(4);
    const bool a = carries > 25 && draw1;
    const bool b = carries == 30 || carries == 35 || carries == 40;
    const bool c = carries > 10 && yards > 100 && draw2;
    const bool d = yards > 150 && draw3;
    // A run without gain gets no carries remark, even on carry 30, 35 or 40.
    if ((a || b || c || d) && y >= 1)
      AddPlayTextLine(NumText(carries) + " carries, " + NumText(yards) + " yards so far for " + name);
  }
  if (season < 1000 && season + y >= 1000)
    AddPlayTextLine(NumText(season + y) + " rushing yards this season for " + name);
  if (season < 2000 && season + y >= 2000)
    AddPlayTextLine(NumText(season + y) + " rushing yards this season for " + name + "!");
  if (s.play.TouchdownFlag == "Y"sv) {
    const long tds = Season(carrier, off, &PlayerStatsRecord::RushTouchdowns);
    // The sum leaves out this touchdown and the draw sets the bar at 6 to 10. With 7 before the
    // run, a draw of 1 or 2 shows "number 8"; below 6 nothing shows, and from 10 on it always
    // does.
    if (tds >= 5 + RandomNumber(5))
      AddPlayTextLine("That's rushing touchdown number " + NumText(tds + 1) + " this season for " + name);
  }
}

void PassMilestones() {
  auto& s = State();
  auto& p = s.play;
  const long off = s.game.OffenseTeam;
  const long def = s.game.DefenseTeam;
  const long receiver = p.BallCarrier;
  const long passer = p.Passer;
  const long y = p.PlayYards;
  const std::string& name = s.net.PasserName;
  const std::string& thrower = s.net.ThrowerName;
  const bool complete = p.PassResult == "C"sv;
  const bool intercepted = p.PassResult == "I"sv;
  const bool touchdown = p.TouchdownFlag == "Y"sv;
  const auto& rec_game = StatsOf(receiver, off, 3);
  const auto& qb_game = StatsOf(passer, off, 3);
  const long g = rec_game.ReceivingYards;
  const long r = rec_game.Receptions;
  const long season = Season(receiver, off, &PlayerStatsRecord::ReceivingYards);

  if (complete) {
    // A receiver at 100 yards or more is mentioned on each further catch. Otherwise the tenth
    // catch is certain to be mentioned and later ones have a chance of one in three.
    const bool big_day = g + y >= 100;
    const bool drawn = OneIn(3);
    const bool many = r > 9 && drawn;
    const bool tenth = r + 1 == 10;
    if (big_day || many || tenth)
      AddPlayTextLine(NumText(r + 1) + " catches for " + NumText(g + y) + " yards today by " + name);
  }
  if (season < 1000 && season + y >= 1000)
    AddPlayTextLine(NumText(season + y) + " receiving yards this season for " + name);
  if (season < 2000 && season + y >= 2000)
    AddPlayTextLine(NumText(season + y) + " receiving yards this season for " + name + "!");

  // The passer's line of the day so far, this throw included.
  const long c = qb_game.PassCompletions + 1;
  const long a = qb_game.PassAttempts + 1;
  // The attempts include this throw, so the divisor is at least 1. The cast keeps the fraction: 12
  // of 20 is 0.6, where whole numbers would give 0.
  const double q = static_cast<double>(c) / a;
  if (complete && y > 3 && !touchdown && qb_game.PassAttempts > 10) {
    // PasserRatingResult receives the share of completions here, a fraction and not a rating in
    // points.
    s.sel.PasserRatingResult = q;
    const long t = qb_game.PassingYards + y;
    const bool draw1 = OneIn(3);
    const bool draw2 = OneIn(2);
    const bool draw3 = OneIn(2);
    // The first three reasons each need a draw, the last needs none: a 35-yard completion that
    // makes the passer 20 of 26, a share of 0.77, is always reported. Touchdowns and gains of 3
    // yards or less never get here.
    const bool x1 = a > 40 && q > 0.6 && draw1;
    const bool x2 = q > 0.7 && draw2;
    const bool x3 = q > 0.8 && a > 15 && draw3;
    const bool x4 = y > 30 && q > 0.5 && a > 25;
    if (x1 || x2 || x3 || x4)
      AddPlayTextLine(thrower + " is now " + NumText(c) + " for " + NumText(a) + " today with " + NumText(t) +
                      " yards");
  }
  if (complete && touchdown) {
    const long passing = Season(passer, off, &PlayerStatsRecord::PassingTouchdowns) + 1;
    if (passing > 20)
      AddPlayTextLine("That's touchdown pass number " + NumText(passing) + " this season for " + thrower);
    const long catching = Season(receiver, off, &PlayerStatsRecord::ReceivingTouchdowns) + 1;
    if (catching >= 5 + RandomNumber(5))
      AddPlayTextLine("That's touchdown catch number " + NumText(catching) + " this season for " + name);
  }
  // On a sack the defender is in PickedDefender, while an interception below takes him from
  // PassDefender.
  if (p.PassResult == "K"sv) {
    const long sacker = p.PickedDefender;
    const std::string sacker_name = ShortNameOf(sacker, def);
    const long k = StatsOf(sacker, def, 3).Sacks + 1;
    if (k > 1) AddPlayTextLine(SackCountLine(k, sacker_name));
    const long sacks = Season(sacker, def, &PlayerStatsRecord::Sacks) + 1;
    // The bar is 6 to 15, so the seventh sack of the season is the first that can be mentioned and
    // from the sixteenth on each one is.
    if (sacks > 5 + RandomNumber(10)) {
      AddPlayTextLine("That's sack number " + NumText(sacks) + " this season for " + sacker_name);
      if (OneIn(3)) AddPlayTextLine(NumText(sacks) + " sacks on the year for " + sacker_name);
    }
  }
  if (intercepted || p.PassResult == "X"sv) {
    s.sel.PasserRatingResult = q;
    const long i = qb_game.InterceptionsThrown + 1;
    const bool bad = (a > 20 && q < 0.3) || (q < 0.3 && intercepted && a > 10 && i > 1) || (q < 0.5 && i > 2);
    // These attempt counts space the remark out: a passer who stays bad is called out only when he
    // reaches one of them, not on every failed throw.
    const bool telling_count = a == 20 || a == 26 || a == 33 || a == 39 || a == 45 || a == 52 || a == 57;
    if (bad && telling_count) {
      AddPlayTextLine(thrower + " is having a rough day");
      if (i > 2) AddPlayTextLine("That's interception number " + NumText(i) + " today");
    }
  }
  if (intercepted) {
    const long interceptor = p.PassDefender;
    const std::string picker = ShortNameOf(interceptor, def);
    const long k = StatsOf(interceptor, def, 3).Interceptions + 1;
    if (k > 1 && k <= 7) AddPlayTextLine(InterceptionCountLine(k, picker));
    const long picks = Season(interceptor, def, &PlayerStatsRecord::Interceptions) + 1;
    // The draw of 1 to 4 must be beaten, so a first interception is never mentioned, a second one
    // time in four, a third half the time, and a fifth always.
    if (picks > RandomNumber(4))
      AddPlayTextLine("That's interception number " + NumText(picks) + " this season for " + picker);
  }
  if (complete && y >= 25) {
    // At least seven such catches are needed before the remark can come, and even then it is shown
    // only half the time.
    const long n = rec_game.Receptions25Plus + 1;
    const bool many = n > 5 + RandomNumber(10);
    const bool drawn = OneIn(2);
    if (many && drawn)
      AddPlayTextLine("the " + NumText(n) + OrdinalSuffix(n) + " catch of 25 yards or more today for " +
                      name);
  }
  if (complete && s.call.OffensePlayType == "BOMB"sv) {
    auto& analysis = s.slots.PlayerAnalysisA;
    // Entry 5 is read as the bomb's count, in the computer season plus this game. This branch runs
    // only on a completion, so the throw adds one to both attempts and hits, and the division
    // below never meets zero.
    const long bombs =
        analysis(passer, off, 2).PassAttemptsByCall[5] + analysis(passer, off, 3).PassAttemptsByCall[5] + 1;
    const long hits =
        analysis(passer, off, 2).CompletionsByCall[5] + analysis(passer, off, 3).CompletionsByCall[5] + 1;
    const double rate = static_cast<double>(hits) / bombs;
    // From the fourth bomb on, a share above 0.5 or below 0.1 is enough: 3 of 5 is 0.6 and reads
    // "deadly deep". Shares between those limits need more than 20 bombs and a lucky draw, and get
    // the plain ending.
    const bool telling = bombs > 3 && (rate > 0.5 || rate < 0.1);
    const bool drawn = OneIn(3);
    const bool many = bombs > 20 && drawn;
    if (telling || many) {
      std::string ending = " long bombs this season";
      if (rate > 0.5) ending = " long bombs this season - deadly deep!";
      if (rate < 0.1) ending = " long bombs this season - the deep game isn't working";
      AddPlayTextLine(thrower + " has hit " + NumText(hits) + " of " + NumText(bombs) + ending);
    }
    const long today = analysis(passer, off, 3).CompletionsByCall[5] + 1;
    if (today >= 3) AddPlayTextLine(thrower + " has " + NumText(today) + " long completions today");
  }
  if (intercepted) {
    const auto& qb_season = StatsOf(passer, off, 2);
    if (qb_season.InterceptionsThrown == 0 && qb_season.PassAttempts > 100)
      AddPlayTextLine("First interception of the season for " + thrower + "!");
  }
}

// The chance in 100 that a resting player of this durability is ready again.
long ReturnChance(long durability) {
  // The result is compared with a draw of 1 to 100 for each resting player at each check.
  // Durability 1 and any value outside 2 to 5 take the lowest chance.
  switch (durability) {
    case 5:
      return 95;
    case 4:
      return 50;
    case 3:
      return 20;
    case 2:
      return 8;
    default:
      return 2;
  }
}

// Puts a rested player back in every lineup place he left.
void ReturnToLineups(long player, long side) {
  auto& s = State();
  auto& sl = s.slots;
  AddPlayTextLine(ShortNameOf(player, side) + " is back in the game for " + sl.TeamRec[side].City.str());
  for (long plat = 1; plat <= 7; ++plat) {
    // A saved place of 0 means he held none in this platoon.
    const long off_pos = s.play.SavedOffensePlaces(player, side, plat);
    if (off_pos != 0) {
      // The present holder is read before his place is overwritten, and his flag is cleared before
      // the returning player's is set. Lineup and flags must change together, as each records the
      // same place from its own side.
      const long now = sl.OffenseLineups(side, off_pos, plat);
      sl.OffensePlatoonFlags(now, side, plat) = 0;
      sl.OffensePlatoonFlags(player, side, plat) = static_cast<Byte>(off_pos);
      sl.OffenseLineups(side, off_pos, plat) = static_cast<Byte>(player);
    }
    const long def_pos = s.play.SavedDefensePlaces(player, side, plat);
    if (def_pos != 0) {
      const long now = sl.DefenseLineups(side, def_pos, plat);
      sl.DefensePlatoonFlags(now, side, plat) = 0;
      sl.DefensePlatoonFlags(player, side, plat) = static_cast<Byte>(def_pos);
      sl.DefenseLineups(side, def_pos, plat) = static_cast<Byte>(player);
    }
    // Clearing the saved places keeps an old place from being restored at a later return.
    s.play.SavedOffensePlaces(player, side, plat) = 0;
    s.play.SavedDefensePlaces(player, side, plat) = 0;
  }
  // This takes away his mark as sitting out, so RecoverTiredPlayers no longer finds him.
  sl.PlayerGameInjury(player, side) = 0;
  s.sel.TeamSlot = side;
  FillTeamLineups();
  if (Shown()) {
    FillTeamLineups();
    GameScreen().DrawOffenseFormation();
    GameScreen().DrawDefenseFormation();
    GameScreen().RefreshGameDisplay();
    AssignFieldPersonnel();
  }
}

}  // namespace

void FindOffensivePlayer() {
  auto& s = State();
  auto& p = s.play;
  // Outside a running game the formation of the team in slot 1 is examined.
  const long side = s.game.GameInProgress == "Y"sv ? s.game.OffenseTeam : 1;
  s.sel.TeamSlot = side;
  p.FormationRBCount = 0;
  p.FormationTECount = 0;
  p.FormationWRCount = 0;
  p.LeadBlocker = 0;
  p.LeadBlockerSlot = 0;
  // Starting below zero lets the first back found become the lead blocker even with a RunBlock of
  // 0; the check after the loop may still drop him.
  long best_block = -1;
  long lead_rushes = 0;
  CodeKey role = 0;
  for (long k = 1; k <= 5; ++k) {
    const long player = s.slots.OffenseLineups(side, k, s.game.OffPlatoon);
    const auto& bio = BioOf(player, side);
    role = SkillRole(bio.OffPositionCode.key(), k);
    if (role == "RB"_code) {
      ++p.FormationRBCount;
      if (p.FormationRBCount == 1) {
        p.Tailback = player;
        p.TailbackSlot = k;
      }
      const long rushes = StatsOf(player, side, 1).RushAttempts;
      // The best run blocker leads. On equal blocking the back with fewer real-life carries does:
      // with RunBlock 3 each and 180 against 40 carries, the second leads and the first is left to
      // run.
      if (bio.RunBlock > best_block || (bio.RunBlock == best_block && rushes < lead_rushes)) {
        best_block = bio.RunBlock;
        lead_rushes = rushes;
        p.LeadBlocker = player;
        p.LeadBlockerSlot = k;
      }
    } else if (role == "TE"_code) {
      ++p.FormationTECount;
    } else {
      ++p.FormationWRCount;
    }
  }
  // The role of the last skill place is left in OffPosition, as the play reads it.
  SetCode(p.OffPosition, role == "RB"_code ? "RB"sv : role == "TE"_code ? "TE"sv : "WR"sv);
  // A lone back, or a back who cannot block, leads nobody.
  if (p.FormationRBCount <= 1 || best_block < 2) {
    p.LeadBlocker = 0;
    p.LeadBlockerSlot = 0;
  }
  // One man cannot both carry and lead. The blocker keeps his part and the tailback moves to
  // another back; the loop does not stop at a match, so the last one found gets it.
  if (p.LeadBlocker != 0 && p.LeadBlocker == p.Tailback) {
    for (long k = 1; k <= 5; ++k) {
      if (k == p.LeadBlockerSlot) continue;
      const long player = s.slots.OffenseLineups(side, k, s.game.OffPlatoon);
      if (BioOf(player, side).OffPositionCode.key() == "RB"_code) {
        p.Tailback = player;
        p.TailbackSlot = k;
      }
    }
  }
}

// Play kind 1 is handled as a run and 2 as a pass; other kinds add no remark.
void AddMilestoneComment() {
  const long kind = State().game.PlayKind;
  if (kind == 1) RunMilestones();
  if (kind == 2) PassMilestones();
}

// The highest player number of PlayerGameInjury, whose marks of one side lie together.
constexpr long kLastMarkedPlayer = 100;
// The search for resting players walks this array by pointer up to kLastMarkedPlayer, so the build
// stops if the array's size and that bound part ways.
static_assert(decltype(TeamSlots::PlayerGameInjury)::size() == (kLastMarkedPlayer + 1) * 3);

namespace {

// The first mark from `from` on that holds 1 (sitting out), or `end`. The marks are searched as
// bytes, which the library does many at a time; a byte 1 is only a candidate until its whole
// mark is read.
const Long* NextSittingOut(const Long* from, const Long* end) {
  while (from != end) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(from);
    const void* hit = std::memchr(bytes, 1, static_cast<std::size_t>(end - from) * sizeof(Long));
    // The length is in bytes, so the count of marks is multiplied by their size.
    if (hit == nullptr) return end;
    // Whole division turns the byte offset into a mark: with four-byte marks, offset 9 lies in
    // mark 2. A value such as 256 also contains a byte 1, so the mark itself is compared and the
    // search goes on behind it if it differs.
    const Long* mark =
        from + (static_cast<const unsigned char*>(hit) - bytes) / static_cast<long>(sizeof(Long));
    if (*mark == 1) return mark;
    from = mark + 1;
  }
  return end;
}

}  // namespace

void RecoverTiredPlayers() {
  auto& s = State();
  // After an injury, or when the formation is to be kept, nobody returns and no blank line is
  // added.
  if (s.play.InjuryOnPlay == "Y"sv || s.play.KeepFormationFlag == "Y"sv) return;
  AddPlayTextLine("");
  for (long side = 1; side <= 2; ++side) {
    // The side's marks lie together: a search goes from one player sitting out to the next
    // (most plays find nobody). A number past the marks reads as not sitting out, so only those
    // up to them are looked at.
    const long roster = std::min<long>(s.slots.RosterSize[side], kLastMarkedPlayer);
    const Long* marks = &s.slots.PlayerGameInjury(1, side);
    const Long* end = marks + roster;
    // The search resumes behind the mark just handled, so each resting player is tried once per
    // call, whether or not his return cleared the mark. An empty roster makes start and end equal
    // and the loop does not run.
    for (const Long* mark = NextSittingOut(marks, end); mark != end; mark = NextSittingOut(mark + 1, end)) {
      const long player = mark - marks + 1;
      const bool ready = RandomNumber(100) <= ReturnChance(BioOf(player, side).Durability);
      const auto& real = StatsOf(player, side, 1);
      const bool seldom_used = real.RushAttempts < 5 && real.Receptions < 5 && real.PassAttempts < 5;
      // A player with under five real-life rushes, catches and passes is held back half the time:
      // at durability 4 his chance falls from 50 to 25 in 100. The draw is made for the others
      // too, which keeps the number of draws per player the same.
      const bool held = OneIn(2);
      if (ready && !(seldom_used && held)) ReturnToLineups(player, side);
    }
  }
}

void PlacePenaltyRemark() {
  auto& s = State();
  auto& p = s.play;
  // Zero means no line has been chosen yet; a line already set is kept unless one of the later
  // rules replaces it.
  if (p.PenaltyTextLine == 0) {
    p.PenaltyTextLine = s.text.PlayTextCount - RandomNumber(5);
    if (p.PenaltyTextLine <= 2) p.PenaltyTextLine = 1 + RandomNumber(3);
  }
  // Fouls after the whole play show after the last line.
  if (IsOneOf(Trim(p.PenaltyCalled),
              {kOffsettingPenalties, kRoughnessFoul, kSpearingFoul, kRoughingPasserFoul,
               kGraspingFacemaskFoul, kUnsportsmanlikeFoul, kTwistingFacemaskFoul}))
    p.PenaltyTextLine = s.text.PlayTextCount;
  // This comes last because it overrides every choice above: without a penalty, or on a try, the
  // line goes back to 0.
  if (p.PenaltyOnPlay == "N"sv || !s.call.TryType.empty()) p.PenaltyTextLine = 0;
}

}  // namespace zentor
