#include "engine/play_state.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "coach/play_call.h"
#include "engine/code_view.h"
#include "engine/engine_codes.h"
#include "engine/game_clock.h"
#include "game/game_screen_services.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"

namespace zentor {

using namespace std::string_view_literals;
namespace {

bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> list) {
  for (std::string_view item : list)
    if (value == item) return true;
  return false;
}

bool Shown() {
  return !IsMark(State().game.NoShowFlag, 'Y');
}

Long OffenseLineupPlayer(Long position) {
  const LeagueState& s = State();
  return s.slots.OffenseLineups(s.game.OffenseTeam, position, s.game.OffPlatoon);
}

Long DefenseLineupPlayer(Long position) {
  const LeagueState& s = State();
  return s.slots.DefenseLineups(s.game.DefenseTeam, position, s.game.DefPlatoon);
}

std::string OffenceCode(Long player) {
  const LeagueState& s = State();
  return s.slots.PlayerBio(player, s.game.OffenseTeam).OffPositionCode.str();
}

// The roles by lineup place, as the functions below give them, with codes as keys: the field
// personnel are sorted by them before every snap.
CodeKey OffensiveRoleKey(CodeKey code, Long slot) {
  if (code == "TE-WR"_code) return slot >= 1 && slot <= 3 ? "WR"_code : "TE"_code;
  if (code == "HB"_code) return slot >= 1 && slot <= 2 ? "RB"_code : "TE"_code;
  if (code == "RB-WR"_code) return slot >= 3 ? "WR"_code : "RB"_code;
  if (code == "QB-RB"_code) return slot == 6 ? "QB"_code : "RB"_code;
  if (code == "QB"_code) return slot >= 1 && slot <= 5 ? "RB"_code : "QB"_code;
  return code;
}

CodeKey DefensiveRoleKey(CodeKey code, Long position) {
  if (code == kLbDbKey) return position >= 7 ? "S"_code : "LB"_code;
  return code;
}

// The position of an offensive player for the call checks: his code, but "QB" for the man
// under centre.
std::string CallPosition(Long player) {
  if (player == OffenseLineupPlayer(6)) return "QB";
  return OffenceCode(player);
}

bool IsWideBack(Long player) {
  const PlayCall& call = State().call;
  for (Long k = 1; k <= 2; ++k)
    if (call.RbWide[k] == 1 && call.RbWidePlayer[k] == player) return true;
  return false;
}

bool AnyOtherPlayerAt(Long first, Long last, Long excluded) {
  for (Long p = first; p <= last; ++p) {
    const Long player = OffenseLineupPlayer(p);
    if (player != 0 && player != excluded) return true;
  }
  return false;
}

bool AnyPositionNotHolding(Long first, Long last, Long player) {
  for (Long p = first; p <= last; ++p)
    if (OffenseLineupPlayer(p) != player) return true;
  return false;
}

constexpr std::array<std::string_view, 8> kOffenceAbbreviations = {"",    "Bs1", "Bs2", "Bs3",
                                                                   "Ps1", "Ps2", "Rn1", "Rn2"};
constexpr std::array<std::string_view, 8> kDefenceAbbreviations = {"",    "Bs1", "Bs2", "Nkl",
                                                                   "Dim", "Qtr", "Rn1", "Rn2"};

constexpr char kFreeBacksLead[] = "Free: ";

// The field personnel are sorted before every snap, and on most snaps the same men come back
// with the same keys as on one of the last few: those sorts are kept, and a sort with the same
// input takes its result from them (it depends on nothing else).
template <std::size_t N>
class KeptSorts {
 public:
  // As SortHighestFirst(n, keys, players).
  void Sort(Long n, std::array<Long, N>& keys, std::array<Long, N>& players) {
    for (const Entry& e : entries_) {
      if (e.n == n && e.keys_in == keys && e.players_in == players) {
        keys = e.keys_out;
        players = e.players_out;
        return;
      }
    }
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    e.n = n;
    e.keys_in = keys;
    e.players_in = players;
    SortHighestFirst(n, keys, players);
    e.keys_out = keys;
    e.players_out = players;
  }

 private:
  struct Entry {
    Long n = -1;  // none kept
    std::array<Long, N> keys_in{}, players_in{}, keys_out{}, players_out{};
  };
  std::array<Entry, 8> entries_{};
  std::size_t next_ = 0;
};
KeptSorts<7> kept_receiver_sorts;
KeptSorts<12> kept_defender_sorts;

// Copies a field's whole width from a buffer holding its text at the start and blanks after it.
template <std::size_t N>
void PutWhole(FixedText<N>& field, const char* padded) {
  std::memcpy(field.bytes, padded, N);
}

// A platoon's abbreviation, none outside 1..7. The abbreviations hold no blanks.
std::string_view PlatoonAbbreviation(const std::array<std::string_view, 8>& names, Long platoon) {
  if (platoon < 1 || platoon > 7) return {};
  return names[static_cast<std::size_t>(platoon)];
}

}  // namespace

std::string OffensiveRoleBySlot(const std::string& code, Long slot) {
  if (code == "TE-WR"sv) return slot >= 1 && slot <= 3 ? "WR" : "TE";
  if (code == "HB"sv) return slot >= 1 && slot <= 2 ? "RB" : "TE";
  if (code == "RB-WR"sv) return slot >= 3 ? "WR" : "RB";
  if (code == "QB-RB"sv) return slot == 6 ? "QB" : "RB";
  if (code == "QB"sv) return slot >= 1 && slot <= 5 ? "RB" : "QB";
  return code;
}

std::string DefensiveRoleBySlot(const std::string& code, Long position) {
  if (code == CodeView(LbDbPositionCode)) return position >= 7 ? "S" : "LB";
  return code;
}

std::string OffensePlatoonAbbreviation(Long platoon) {
  return std::string(PlatoonAbbreviation(kOffenceAbbreviations, platoon));
}

std::string DefensePlatoonAbbreviation(Long platoon) {
  return std::string(PlatoonAbbreviation(kDefenceAbbreviations, platoon));
}

void ResetPlayState() {
  LeagueState& s = State();
  GameState& game = s.game;
  PlayCall& call = s.call;
  PlayState& play = s.play;

  const Long margin = std::abs(game.Score[1] - game.Score[2]);
  const bool blowout = (game.Quarter >= 3 && margin > 35) || (game.Quarter >= 4 && margin > 28) ||
                       (game.Quarter >= 4 && game.GameClock < 300 && margin > 21) ||
                       (game.Quarter >= 4 && game.GameClock < 120 && margin > 16);
  SetMark(play.BlowoutFlag, blowout ? 'Y' : 'N');

  SetMark(play.PrevPlayStoppage, IsMark(play.ClockStopped, 'Y') ? 'Y' : 'N');
  if (IsMark(play.ClockStopped, 'Y')) SetMark(play.KeepFormationFlag, 'N');
  if (call.StrongSide.empty()) SetMark(call.StrongSide, 'R');

  // The call's options.
  call.PassModifier.clear();
  SetMarks('N', call.RunSafeOption, call.NoDumpOffOption, call.RolloutOption, call.CoachOptionA,
           call.CoachOptionB, call.CoachOptionC, call.CoachOptionD, call.QBRunPlay, call.StayInBoundsOption,
           play.HeadOutOfBoundsOption, call.MaxProtect, play.AudibleCalled, call.NoScramble, play.BattedPass,
           play.BadPitchFumble);
  SetCode(call.CoverSpread, "NORMAL"sv);
  SetCode(call.DefenseOption, "NORMAL"sv);
  SetCode(call.DefenderPickCode, "NORMAL"sv);
  SetCode(call.CoverageDepth, "NORMAL"sv);
  call.BlitzCount = 0;
  call.RbWide.clear();
  call.RbWidePlayer.clear();
  call.RbWideSlot.clear();

  // The play's outcome.
  play.PlayYards = 0;
  SetMarks('N', play.TouchdownFlag, play.FumbleResult, play.WentOutOfBounds, play.FirstDownMade,
           play.PasserPressured, play.HurryCredited, play.DroppedPass, play.PositionMismatch,
           play.InjuryOnPlay, play.LooseBallChangedHands);
  play.PassResult.clear();
  game.PlayKind = 0;
  play.FumbleReturnYards = play.PuntYardage = play.PuntReturnYardage = play.KickoffYards = 0;
  play.InterceptionDepth = play.InterceptionReturnYardage = 0;
  play.PuntResult.clear();
  call.ReturnType.clear();
  // Empty by now on most plays (as MeasurementResult below): assigned, as set in place from
  // another size it would go out of line.
  SetMark(play.KickResult, ' ');

  // The players picked for the play.
  play.Tackler = play.PassDefender = play.Deflector = play.PickedDefender = play.PassRusher = 0;
  play.KeyedPlayer = call.DoubledReceiver = 0;
  play.PassDeflected = 0;
  play.DefenderPicks.clear();
  // The blitz marks go with the play: left standing, every defender once sent would keep
  // blitzing on later snaps whatever the call.
  call.PlayerDefenderPick.clear();

  // The penalty.
  SetMarks('N', play.PenaltyOnPlay, play.PenaltyAddedToPlay, play.PenaltyAutoFirstDown,
           play.PenaltyLossOfDown, play.PenaltyEnforced, play.PenaltyAutoDecline, play.DeclineBlocked,
           play.PenaltyCategory, play.ReturnFoulFlag);
  play.PenaltyYards = play.KickoffPenaltyYards = 0;
  play.PenaltyName.clear();
  play.PenaltyCode.clear();
  play.PenaltyDecision.clear();

  // The clock.
  SetMarks('N', play.ClockStopped, play.ClockChoice, play.DriveStartedFlag, play.TimeoutCalled[1],
           play.TimeoutCalled[2]);

  play.MeasurementResult = "SHORT";
  SetMark(play.PlayStands, 'Y');
  play.ChallengeKind.clear();

  // The narrative's marks.
  NetState& net = s.net;
  SetMark(net.CarrierDowned, 'N');
  SetMark(net.DefenderRemarkShown, 'N');
  net.PenaltyFragmentShown = 0;
  net.Phrase157Text.clear();
  net.Phrase160Text.clear();
  net.PasserName.clear();
  net.ThrowerName.clear();
  SetMark(play.BigRunLineShown, 'N');
  play.DeepPassFragmentShown = play.ShortOutcomeFragmentShown = 0;
}

void CheckPlayCallCombination() {
  LeagueState& s = State();
  PlayCall& call = s.call;
  PlayState& play = s.play;
  const std::string& type = call.OffensePlayType;

  SetMark(play.InvalidPlayCall, 'N');
  const std::string shotgunBefore = call.CoachOptionA;
  auto invalid = [&] { SetMark(play.InvalidPlayCall, 'Y'); };
  auto offOptions = [&](std::initializer_list<std::string*> options) {
    for (std::string* o : options) *o = "N";
  };
  std::string position = CallPosition(play.BallCarrier);

  // Routes.
  if (type == "SHORT"sv && call.PassModifier == CodeView(ShovelRoute) && position != "RB"sv) invalid();
  if (type == "MEDIUM"sv && call.PassModifier == CodeView(HookAndLadderRoute)) {
    // The draws end only when another player stands in the skill places; without one there is
    // no second receiver.
    if (AnyOtherPlayerAt(1, 5, play.BallCarrier)) {
      Long player = 0;
      do {
        player = OffenseLineupPlayer(RandomNumber(5));
      } while (player == 0 || player == play.BallCarrier);
      play.SecondReceiver = player;
    }
  }

  // By play type.
  if (type == CodeView(TrickPassCode)) {
    // Only the man under centre throws the quarterback's trick pass; a quarterback lined up
    // elsewhere throws it as a back.
    const std::string code = OffenceCode(play.Passer);
    if (play.Passer == OffenseLineupPlayer(6))
      call.OffensePlayType = QbTrickPassCode;
    else if (IsOneOf(code, {"RB", "QB-RB", "QB"}))
      call.OffensePlayType = HalfbackPassCode;
    else
      call.OffensePlayType = ReceiverPassCode;
    // A formation whose five skill places all hold the thrower offers no target.
    if (AnyPositionNotHolding(1, 5, play.Passer)) {
      Long target = 0;
      do {
        target = OffenseLineupPlayer(RandomNumber(5));
      } while (target == play.Passer);
      play.BallCarrier = target;
    }
    offOptions({&call.RolloutOption, &call.CoachOptionA});
  } else if (type == "HAILMARY"sv) {
    const Long p = RandomNumber(5);
    if (RandomNumber(3) < 3) play.BallCarrier = OffenseLineupPlayer(p);
  } else if (type == CodeView(DoubleReverseCode)) {
    if (IsOneOf(position, {"RB", "QB", "QB-RB"})) invalid();
    offOptions({&call.RolloutOption, &call.CoachOptionA});
  } else if (type == CodeView(ReverseCode) || type == CodeView(EndAroundCode)) {
    if (IsOneOf(position, {"QB", "QB-RB"})) invalid();
    if (position == "RB"sv && !IsWideBack(play.BallCarrier) && call.SpecialPlayFlag != 2) invalid();
    offOptions({&call.RolloutOption, &call.CoachOptionA});
  } else if (type == CodeView(OverTheTopCode) || type == CodeView(DrawCode)) {
    if (IsOneOf(position, {"WR", "TE", "TE-WR"})) invalid();
    offOptions({&call.RolloutOption, &call.CoachOptionC});
  } else if (type == CodeView(DirectSnapPlayCode)) {
    if (position != "RB"sv) invalid();
    offOptions({&call.RolloutOption, &call.CoachOptionC});
  } else if (type == "PITCH"sv) {
    if (IsOneOf(position, {"WR", "TE", "QB"}) && call.SpecialPlayFlag != 5) invalid();
    if (IsMark(call.QBRunPlay, 'Y') && position == "QB"sv) {
      play.BallCarrier = OffenseLineupPlayer(1);
      SetMark(play.InvalidPlayCall, 'N');
    }
    offOptions({&call.RolloutOption, &call.CoachOptionC, &call.CoachOptionA});
  } else if (IsOneOf(type, {DiveCode, "TRAP", "OFFTACKLE", "SWEEP", StretchCode})) {
    if (IsOneOf(position, {"WR", "TE", "TE-WR"})) invalid();
    if (position == "RB-WR"sv) {
      Long platoons = 0;
      for (Long f = 1; f <= 7; ++f)
        if (s.slots.OffensePlatoonFlags(play.BallCarrier, s.game.OffenseTeam, f) > 0) ++platoons;
      if (platoons > 3) invalid();
    }
    offOptions({&call.RolloutOption, &call.CoachOptionC, &call.CoachOptionA});
  }

  // Passes may not go to the thrower.
  if (IsOneOf(call.OffensePlayType,
              {"SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", FleaFlickerCode, "HAILMARY"})) {
    const Long thrower = OffenseLineupPlayer(call.SpecialPlayFlag == 5 ? 1 : 6);
    if (play.BallCarrier == thrower) invalid();
  }

  const bool run = IsOneOf(call.OffensePlayType, {DiveCode, "TRAP", "OFFTACKLE", OverTheTopCode, DrawCode,
                                                  DelayedDrawCode, "SWEEP", "PITCH", StretchCode});
  if (run && call.SpecialPlayFlag == 2 && play.BallCarrier != OffenseLineupPlayer(6)) invalid();
  if (run && IsWideBack(play.BallCarrier)) invalid();
  if (call.SpecialPlayFlag == 5 && call.OffensePlayType == "PITCH"sv &&
      play.BallCarrier == OffenseLineupPlayer(1))
    invalid();

  if (call.OffensePlayType == CodeView(QbKneelCode)) {
    play.BallCarrier = OffenseLineupPlayer(6);
    SetMark(play.InvalidPlayCall, 'N');
  }

  if (call.CoachOptionA != shotgunBefore && Shown()) GameScreen().DrawOffenseFormation();

  if (IsMark(play.InvalidPlayCall, 'Y')) {
    if (IsMark(s.game.GameInProgress, 'Y'))
      GameScreen().MessageBox("That play does not suit the player you chose.", "Play Call");
    return;
  }
  s.game.PlayKind = IsOneOf(call.OffensePlayType,
                            {DirectSnapPlayCode, DrawCode, DiveCode, "TRAP", "OFFTACKLE", EndAroundCode,
                             ReverseCode, "SWEEP", QbMishapPlayCode, "PITCH", OverTheTopCode, QbBootlegCode,
                             QbKneelCode, DoubleReverseCode, TakeSafetyCode, DelayedDrawCode, StretchCode})
                        ? 1
                        : 2;
}

void AssignFieldPersonnel() {
  LeagueState& s = State();
  const Long offence = s.game.OffenseTeam;
  const Long defence = s.game.DefenseTeam;
  const Long platoon = s.game.DefPlatoon;
  const Long offPlatoon = s.game.OffPlatoon;
  PlayState& play = s.play;

  // The receivers, best first. The sides, platoons and count are kept in locals: the loops
  // would read them again from the state on every man.
  std::array<Long, 7> receivers{}, receiverKeys{};
  Long wrCount = 0;
  for (Long p = 1; p <= 6; ++p) {
    const Long player = s.slots.OffenseLineups(offence, p, offPlatoon);
    const CodeKey role = OffensiveRoleKey(s.slots.PlayerBio(player, offence).OffPositionCode.key(), p);
    const PlayerStatsRecord& real = s.slots.PlayerStats(player, offence, 1);
    Long key = real.Receptions;
    if (role == "WR"_code) key += 2000;
    if (role == "TE"_code) key += 1000;
    receivers[p] = player;
    receiverKeys[p] = key;
    if (p <= 5 && (role == "WR"_code || role == "TE"_code || real.ReceivingYards > 800)) ++wrCount;
  }
  play.FormationWRCount = wrCount;
  kept_receiver_sorts.Sort(6, receiverKeys, receivers);

  // The defenders considered.
  static constexpr Long kFront[] = {0, 4, 4, 5, 6, 7, 3, 2};
  // The two places nearest the backs by platoon (none outside 1..5), read once, not tested
  // for every man.
  static constexpr std::array<Long, 2> kNearBack[] = {{0, 0}, {8, 9}, {8, 9}, {7, 8}, {6, 7}, {5, 6}};
  const bool known = platoon >= 1 && platoon <= 7;
  const Long front = known ? kFront[platoon] : 0;
  const std::array<Long, 2> nearPlaces = known && platoon <= 5 ? kNearBack[platoon] : kNearBack[0];
  const Long n = std::min<Long>(10, std::max<Long>(8, 11 - front + play.FormationWRCount));
  std::array<Long, 12> defenders{}, defenderKeys{};
  for (Long p = 1; p <= n; ++p) {
    const Long player = s.slots.DefenseLineups(defence, p, platoon);
    const PlayerBioRecord& bio = s.slots.PlayerBio(player, defence);
    const CodeKey role = DefensiveRoleKey(bio.DefPositionCode.key(), p);
    Long key = bio.PassDefense;
    if (role == "CB"_code) key += 400;
    if (role == "DB"_code) key += 300;
    if (role == "S"_code) key += 200;
    if (IsKeyIn(role, {"OLB"_code, "ILB"_code, "LB"_code})) key += 100;
    if (p == nearPlaces[0] || p == nearPlaces[1]) key += 20;
    defenders[p] = player;
    defenderKeys[p] = key;
  }
  const Long extra = platoon == 3 ? 11 : platoon == 4 ? 10 : platoon == 5 ? 9 : 0;
  if (extra > 0) {
    defenders[extra] = DefenseLineupPlayer(extra);
    defenderKeys[extra] = 400;
  }
  kept_defender_sorts.Sort(11, defenderKeys, defenders);

  for (Long k = 1; k <= 5; ++k)
    if (defenders[k] != 0) play.CoveringDefender[receivers[k]] = defenders[k];
  if (play.CornerSwapSides[defence] == 1)
    std::swap(play.CoveringDefender[receivers[1]], play.CoveringDefender[receivers[2]]);

  if (!Shown()) return;
  std::string text = kFreeBacksLead;
  play.UnassignedDBSlots.clear();
  Long listed = 0;
  for (Long p = 11; p >= 1; --p) {
    const Long player = DefenseLineupPlayer(p);
    const std::string role = DefensiveRoleBySlot(s.slots.PlayerBio(player, defence).DefPositionCode.str(), p);
    if (!IsOneOf(role, {"DB", "CB", "S"})) continue;
    bool covers = false;
    for (Long q = 1; q <= 5; ++q)
      if (play.CoveringDefender[OffenseLineupPlayer(q)] == player) covers = true;
    if (covers) continue;
    play.UnassignedDBSlots[++listed] = p;
    text += s.slots.PlayerShortNames(player, defence) + " ";
  }
  GameScreen().SetFreeSafetyLabel(s.call.CoverageScheme == "ZONE"sv ? std::string() : text);
}

void BuildSituationText() {
  LeagueState& s = State();
  if (IsMark(s.net.InternetClient, 'Y')) return;
  GameState& game = s.game;
  ++game.PlayNumber;
  PlayLogRecord& entry = game.PlayLog[game.PlayNumber];

  // The texts are laid into blank-filled buffers and their fields copied whole: the same bytes
  // as an assignment gives (cut or blank-padded), in copies of known size.
  char text[kClockTextSize];
  std::memset(text, ' ', sizeof text);
  PutWhole(entry.DownText, DownTextIn(game.Down, game.YardsToGo, text).data());
  std::memset(text, ' ', sizeof text);
  const std::string_view clock = ClockTextIn(game.GameClock, text);
  // A running clock's text is the stamp's tail: only blanks follow it in the buffer.
  if (game.GameClock >= 0) {
    PutWhole(entry.ClockText, clock.data());
  } else {
    entry.ClockText = clock;
  }

  // The texts are put together in place: the log takes a line every play.
  s.play.YardLine = game.BallSpot > 50 ? 100 - game.BallSpot : game.BallSpot;
  // Right-aligned in five characters; a longer text runs on into the field's sixth.
  char spot[24];
  std::memset(spot, ' ', sizeof spot);
  if (game.BallSpot == 50) {
    std::memcpy(spot + 3, "50", 2);
  } else {
    std::memcpy(spot, game.BallSpot < 50 ? "opp" : "own", 3);
    const auto length =
        static_cast<std::size_t>(std::to_chars(spot + 3, spot + sizeof spot, s.play.YardLine).ptr - spot);
    if (length < 5) {
      std::memmove(spot + 5 - length, spot, length);
      std::memset(spot, ' ', 5 - length);
    }
  }
  PutWhole(entry.SpotText, spot);

  entry.OffensePlatoonText = PlatoonAbbreviation(kOffenceAbbreviations, game.OffPlatoon);

  const PlayCall& call = s.call;
  // Put together in a buffer: at most three letters of platoon, two blanks and three initials.
  char set[8];
  std::memset(set, ' ', sizeof set);
  std::size_t length = 0;
  // The first letter of a call text, lowered when asked; none for an empty text.
  auto initial = [&](const std::string& text, bool lower) {
    if (text.empty()) return;
    const char c = text[0];
    set[length++] = lower && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  const std::string_view platoon = PlatoonAbbreviation(kDefenceAbbreviations, game.DefPlatoon);
  std::memcpy(set, platoon.data(), platoon.size());
  length = platoon.size();
  if (call.CoverageDepth == "NORMAL"sv) {
    set[length++] = ' ';
    set[length++] = ' ';
    initial(call.CoverageScheme, false);
  } else {
    set[length++] = ' ';
    initial(call.CoverageDepth, true);
    initial(call.CoverageScheme, false);
  }
  if (call.CoverSpread != "NORMAL"sv) initial(call.CoverSpread, true);
  PutWhole(entry.DefenseSetText, set);
}

}  // namespace zentor
