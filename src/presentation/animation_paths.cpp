#include "presentation/animation_paths.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "coach/play_call.h"
#include "engine/engine_codes.h"
#include "engine/field_players.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"

namespace zentor {
namespace {

LeagueState& S() {
  return State();
}
PlayText& F() {
  return State().text;
}

long D(long n) {
  return RandomNumber(n);
}
// dN - dN: a jitter either way.
long Jitter(long n) {
  const long a = D(n);
  return a - D(n);
}
long Clamp(long v, long lo, long hi) {
  return std::max<long>(lo, std::min<long>(hi, v));
}

Integer& Lat(bool offence, long k, long f) {
  return offence ? F().OffenseScreenPos1(k, f) : F().DefenseScreenPos1(k, f);
}
Integer& Dep(bool offence, long k, long f) {
  return offence ? F().OffenseScreenPos2(k, f) : F().DefenseScreenPos2(k, f);
}
void Set(bool offence, long k, long f, long lateral, long depth) {
  if (k < 1 || k > 11 || f < 1 || f > kLastKeyFrame) return;
  Lat(offence, k, f) = static_cast<Integer>(Clamp(lateral, -kSideline, kSideline));
  Dep(offence, k, f) = static_cast<Integer>(Clamp(depth, -200, 200));
}
long LatOf(bool offence, long k, long f) {
  return Lat(offence, k, f);
}
long DepOf(bool offence, long k, long f) {
  return Dep(offence, k, f);
}

// The formation position of a player in a lineup of the current platoons (0 when none).
long OffenceSlot(long player) {
  for (long k = 1; k <= 11; ++k) {
    if (player > 0 && OffensePlayerAt(k) == player) return k;
  }
  return 0;
}
long DefenceSlot(long player) {
  for (long k = 1; k <= 11; ++k) {
    if (player > 0 && DefensePlayerAt(k) == player) return k;
  }
  return 0;
}

std::string OffCode(long k) {
  const std::string code = TrimRight(BioOf(OffensePlayerAt(k), S().game.OffenseTeam).OffPositionCode.str());
  if (code == "RB-WR") return k <= 2 ? "RB" : "WR";
  if (code == "TE-WR") return k == 5 ? "TE" : "WR";
  return code;
}
std::string DefCode(long k) {
  return TrimRight(BioOf(DefensePlayerAt(k), S().game.DefenseTeam).DefPositionCode.str());
}

void Holder(long f, long slot) {
  if (f >= 0 && f <= kLastKeyFrame) F().PlayerScreenPosition01[f] = slot;
}
void Flight(long f) {
  if (f >= 0 && f <= kLastKeyFrame) F().BallFlightFrames[f] = 1;
}

// Every frame after 0 without targets, and frame 1 at everyone's mirrored start.
void Clear() {
  PlayText& f = F();
  for (long k = 1; k <= 11; ++k) {
    for (long frame = 1; frame <= kLastKeyFrame; ++frame) {
      for (bool offence : {true, false}) {
        Lat(offence, k, frame) = kNoTarget;
        Dep(offence, k, frame) = kNoTarget;
      }
    }
    Set(true, k, 1, StartLateral(true, k), StartDepth(true, k));
    Set(false, k, 1, StartLateral(false, k), StartDepth(false, k));
  }
  for (long frame = 0; frame <= kLastKeyFrame; ++frame) {
    f.PlayerScreenPosition01[frame] = 0;
    f.BallFlightFrames[frame] = 0;
  }
  f.FrameCount = 0;
  f.InterceptionFrame = 0;
  f.FumbleFrame = 0;
}

// A target missing in a frame is the one of the frame before.
void FillGaps() {
  const long last = F().FrameCount;
  for (bool offence : {true, false}) {
    for (long k = 1; k <= 11; ++k) {
      for (long frame = 2; frame <= last; ++frame) {
        if (Lat(offence, k, frame) == kNoTarget) Lat(offence, k, frame) = Lat(offence, k, frame - 1);
        if (Dep(offence, k, frame) == kNoTarget) Dep(offence, k, frame) = Dep(offence, k, frame - 1);
      }
    }
  }
}

bool IsType(std::initializer_list<std::string_view> types) {
  return IsCodeIn(S().call.OffensePlayType, types);
}

// The carrier's track: (offence, slot).
struct Carrier {
  bool offence = true;
  long slot = 0;
};

// --- the defence ---

void BuildDefence(const Carrier& carrier, long first_pursuit, bool pass) {
  LeagueState& s = S();
  PlayState& p = s.play;
  PlayText& f = F();
  const long last = f.FrameCount;
  const bool sack = pass && p.PassResult == "K";
  const std::string& depth_call = s.call.CoverageDepth;
  const long coverage = depth_call == TightCoverageCode      ? -3
                        : depth_call == "SHORT"              ? -1
                        : depth_call == "DEEP"               ? 1
                        : depth_call == VeryDeepCoverageCode ? 3
                                                             : 0;
  // Frame 2: toward the line, the blitzers inward and forward.
  for (long k = 1; k <= 11; ++k) {
    const long lat = LatOf(false, k, 1), dep = DepOf(false, k, 1);
    const bool lineman = IsCodeIn(DefCode(k), {"DE", "DT", "DL"});
    long d2 = lineman ? D(2) - 1 : dep - 2 + coverage;
    long l2 = lat;
    if (s.call.PlayerDefenderPick[DefensePlayerAt(k)] == 1) {
      l2 = lat < -13  ? lat + 3 + D(3)
           : lat < -6 ? lat + 1 + D(2)
           : lat > 13 ? lat - 3 - D(3)
           : lat > 6  ? lat - 1 - D(2)
                      : lat + Jitter(2);
      d2 = std::max<long>(dep - 1 - D(4), -D(2));
      if (sack && DefensePlayerAt(k) == p.PickedDefender) d2 -= 2;
    }
    Set(false, k, 2, l2, std::max<long>(d2, -1L));
  }
  // Passes: the rush and the cover men shadowing their receivers.
  if (pass) {
    for (long k = 1; k <= 11; ++k) {
      if (!IsCodeIn(DefCode(k), {"DL", "DT", "DE", "DE-LB"})) continue;
      for (long frame = 3; frame <= 4 && frame <= last; ++frame) {
        Set(false, k, frame, LatOf(false, k, frame - 1), DepOf(false, k, frame - 1) - D(2));
      }
    }
    for (long r = 1; r <= 5; ++r) {
      const long cover = DefenceSlot(p.CoveringDefender[OffensePlayerAt(r)]);
      if (cover == 0 || s.call.PlayerDefenderPick[DefensePlayerAt(cover)] == 1) continue;
      if (!carrier.offence && cover == carrier.slot) continue;
      const long extra = 2 + D(2);
      for (long frame = 2; frame <= last; ++frame) {
        if (DepOf(true, r, frame) == kNoTarget || DepOf(true, r, frame) <= 0) continue;
        Set(false, cover, frame, LatOf(true, r, frame), DepOf(true, r, frame) + extra);
      }
    }
  }
  // The tacklers, then the pursuit of everyone else.
  const long tackler = DefenceSlot(p.Tackler > 0 ? p.Tackler : p.PickedDefender);
  long assist1 = DefenceSlot(p.AssistTackler1), assist2 = DefenceSlot(p.AssistTackler2);
  if (pass && p.PlayYards > 20 + D(20)) assist1 = 0;
  if (p.PassResult == "X" || p.PassResult == "I") assist1 = assist2 = 0;
  const bool scored = p.TouchdownFlag == "Y";
  const auto carrier_at = [&](long frame, long& lat, long& dep) {
    lat = LatOf(carrier.offence, carrier.slot, frame);
    dep = DepOf(carrier.offence, carrier.slot, frame);
    if (p.PlayYards > 0) dep = std::max<long>(dep, 1L);
  };
  const long depth_from = p.PlayYards > 3 + D(3) ? 5 : first_pursuit;
  for (long frame = std::max<long>(first_pursuit, 3L); frame <= last && !sack; ++frame) {
    long clat = 0, cdep = 0;
    carrier_at(frame, clat, cdep);
    for (long k = 1; k <= 11; ++k) {
      if (!carrier.offence && k == carrier.slot) continue;
      long lat = LatOf(false, k, frame - 1), dep = DepOf(false, k, frame - 1);
      const double share = k == tackler ? 0.5 : k == assist1 ? 1.0 / 3 : k == assist2 ? 0.25 : 0;
      if (share > 0) {
        const long new_dep = dep + static_cast<long>((cdep - dep) * share) + Jitter(3);
        lat += static_cast<long>((clat - lat) * share) + Jitter(3);
        dep = p.PlayYards >= new_dep ? std::max<long>(dep, new_dep) : new_dep;
      } else {
        lat = (9 * lat + clat) / 10 + Jitter(3);
        if (frame >= depth_from) dep = (4 * dep + cdep) / 5;
      }
      Set(false, k, frame, lat, dep);
    }
  }
  if (!scored && carrier.offence && tackler != 0 && last >= 2) {
    Set(false, tackler, last, LatOf(carrier.offence, carrier.slot, last), p.PlayYards);
  }
}

// --- runs ---

long BuildRun() {
  LeagueState& s = S();
  PlayState& p = s.play;
  PlayText& f = F();
  const std::string& type = s.call.OffensePlayType;
  const bool single_wing = s.call.SpecialPlayFlag == 5;
  const long qb = single_wing ? 1 : 6;
  long carrier = OffenceSlot(p.BallCarrier);
  if (type == FakePuntRunCode || type == FakeFieldGoalRunACode) carrier = 6;
  if (type == FakeFieldGoalRunBCode) carrier = 1;
  if (carrier == 0) carrier = qb;
  f.CarrierSlot = carrier;

  const long gain = p.PlayYards;
  long frames = std::max<long>(3 + std::labs(gain) / 5, 4L);
  if (gain > 5) frames = std::max<long>(frames, 6L);
  long start = 3;
  if (type == ScrambleCode) start = 5, frames += 2;
  if (IsType({"SWEEP", "PITCH", QbBootlegCode, EndAroundCode})) start = 4, frames += 1;
  if (IsType({ReverseCode, DoubleReverseCode})) start = 5, frames += 1;
  if (type == QbKneelCode) frames = 2;
  frames = std::min<long>(frames, kLastKeyFrame);
  f.FrameCount = frames;

  // The sway of the run and its direction.
  const long lat0 = LatOf(true, carrier, 1), dep0 = DepOf(true, carrier, 1);
  long sway = 0;
  if (IsType({ReverseCode, DoubleReverseCode}))
    sway = lat0 >= 0 ? 14 : -14;
  else if (type == EndAroundCode)
    sway = lat0 >= 0 ? 12 : -12;
  else if (type == "SWEEP")
    sway = -3 - D(2);
  else if (IsType({FakePuntRunCode, FakeFieldGoalRunACode, FakeFieldGoalRunBCode}))
    sway = (D(2) == 1 ? 1 : -1) * (9 + D(2));
  else if (IsType({"PITCH", QbBootlegCode}))
    sway = -4 - D(3) - (p.WentOutOfBounds == "Y" ? 2 + D(2) : 0);
  else if (type == DiveCode)
    sway = Jitter(2);
  else if (type == "OFFTACKLE")
    sway = -3 - D(2);
  else if (type == "TRAP")
    sway = -2 - D(2);
  if (s.call.RunDirection == "R" && !IsType({ReverseCode, DoubleReverseCode, EndAroundCode})) sway = -sway;

  long depth2 = -6;
  if (IsType({DiveCode, "TRAP", OverTheTopCode})) depth2 = -3;
  if (type == "OFFTACKLE") depth2 = -5;
  if (type == "PITCH") depth2 = dep0;
  if (type == "SWEEP") depth2 = dep0 + 2;
  std::vector<double> path = {0.2, 0.6, 1.0};
  if (type == "PITCH") path = {0.5, 0.7, 0.9, 1.0};
  if (IsType({QbBootlegCode, EndAroundCode})) path = {-0.3, 0.5, 0.9, 1.3};
  if (IsType({ReverseCode, DoubleReverseCode})) path = {-0.8, -0.4, 0.01, 0.7, 1.3};

  long lat = lat0, dep = dep0;
  const long cut = D(2) == 1 ? 3 + D(4) : 0;
  const long cut_by = cut != 0 ? Jitter(4) : 0;
  for (long frame = 2; frame <= frames; ++frame) {
    const std::size_t step = static_cast<std::size_t>(frame - 2);
    if (step < path.size()) lat = lat0 + static_cast<long>(path[step] * sway);
    if (frame == cut) lat = Clamp(lat + cut_by, -16, 16);
    if (frame == 2) dep = depth2;
    if (type == "PITCH" && (frame == 3 || frame == 4)) dep = depth2 + 1;
    if (frame >= start) dep = std::min<long>(dep + 5, gain - 3);
    if (frame == frames) dep = p.TouchdownFlag == "Y" ? s.game.BallSpot + D(4) : gain;
    Set(true, carrier, frame, lat, dep);
  }

  // The quarterback hands off, pitches or keeps.
  if (carrier != qb) {
    Set(true, qb, 1, LatOf(true, qb, 1), -4);
    long qb_dep = -6;
    if (IsType({DiveCode, "TRAP", OverTheTopCode})) qb_dep = -4;
    if (IsType({"PITCH", QbBootlegCode})) qb_dep = -4;
    if (IsType({"OFFTACKLE", "SWEEP"})) qb_dep = DepOf(true, qb, 1) - 1;
    long qb_lat = LatOf(true, qb, 1);
    const bool pitch = IsType({"PITCH", "SWEEP"});
    if (pitch) qb_lat = s.call.RunDirection == "L" ? -2 : 2;
    if (IsType({DiveCode, "TRAP", "OFFTACKLE", "SWEEP", DrawCode, DelayedDrawCode}))
      qb_lat = LatOf(true, carrier, 2);
    Set(true, qb, 2, qb_lat, qb_dep);
    if (!pitch && frames >= 3) Set(true, qb, 3, qb_lat, -6);
    if (pitch && frames >= 3) Flight(3);
  }
  Holder(1, qb);
  Holder(2, qb);
  for (long frame = 3; frame <= frames; ++frame) Holder(frame, carrier);
  if (single_wing) Holder(1, 1), Holder(2, 1);

  // The line blocks and, on a good gain, moves upfield.
  const bool upfield = (gain > D(5) || gain > 10) && !IsType({DrawCode, DelayedDrawCode, ScrambleCode});
  for (long k = 7; k <= 11; ++k) {
    long l = LatOf(true, k, 1);
    if (D(3) <= 2) l += Jitter(2);
    long d = IsType({DrawCode, DelayedDrawCode, ScrambleCode}) ? -3 : 0;
    for (long frame = 2; frame <= frames; ++frame) {
      if (upfield && frame >= 3 && frame <= 15) d += 1;
      if (type == "OFFTACKLE" && frame <= 3) l += (s.call.RunDirection == "L" ? -1 : 1) * (D(2) == 1 ? 1 : 0);
      Set(true, k, frame, l, d);
    }
  }
  // The others run their men upfield.
  for (long k = 1; k <= 5; ++k) {
    if (k == carrier || k == qb) continue;
    const bool receiver = OffCode(k) == "WR";
    const long l = LatOf(true, k, 1) + Jitter(3);
    long d = DepOf(true, k, 1);
    const long slower = 3 + D(2);
    for (long frame = 2; frame <= std::min<long>(frames, 9L); ++frame) {
      d += receiver ? (frame > slower ? 3 : 4) : 1;
      Set(true, k, frame, l, d);
    }
  }
  return 3;
}

// --- passes ---

struct RouteShape {
  std::vector<std::pair<long, long>> steps;  // (lateral, depth) of each route frame
};

// The route of one receiver from lateral `l` to depth `deep`.
RouteShape Route(const std::string& klass, const std::string& route, long l, long deep) {
  RouteShape r;
  const long out = l >= 0 ? 1 : -1;
  long frames = 3;
  if (klass == "SCREEN")
    frames = 4;
  else if (klass == "SHORT")
    frames = route == FlatRoute || route == SlantRoute || route == "OUT" || route == CrossRoute ? 3 : 2;
  else if (klass == "LONG")
    frames = 5;
  else if (klass == "BOMB")
    frames = 6;
  else
    frames = route == "OUT" || route == CrossRoute ? 4 : 3;
  for (long i = 1; i <= frames; ++i) {
    long lat = l;
    const long dep = deep * i / frames;
    if (route == "OUT") lat = Clamp(l + out * 4 * i, -21, 21);
    if (route == CrossRoute && i == frames) lat = l - out * 6;
    if (route == SlantRoute) lat = l * (frames - i) / frames;
    if (route == FlatRoute) lat = Clamp(out * (8 + 4 * i), -20, 20);
    if (route == PostRoute && i == frames) lat = l / 2;
    if (klass == "SCREEN")
      lat = Clamp(out * std::max<long>(6L, std::labs(l)) + out * (i >= 3 ? 3 : 0), -15, 15);
    r.steps.emplace_back(lat, klass == "SCREEN" && i < frames ? deep - 7 + i : dep);
  }
  return r;
}

long BuildPass() {
  LeagueState& s = S();
  PlayState& p = s.play;
  PlayText& f = F();
  const std::string& type = s.call.OffensePlayType;
  const bool sack = p.PassResult == "K";
  const bool screen = type == "SCREEN";
  long passer = OffenceSlot(p.Passer);
  if (passer == 0) passer = 6;
  long target = sack ? passer : OffenceSlot(p.BallCarrier);
  if (target == 0) target = passer;
  f.CarrierSlot = target;
  f.SnapHolderSlot = OffenceSlot(p.SnapBallCarrier);

  // The drop and the pocket.
  const long loss = -p.PlayYards;
  long drop = -6 - D(2), line = -D(2);
  if (sack && loss <= 5)
    drop = -4 - D(2), line = 1 - D(2);
  else if (sack && loss >= 9)
    drop = -7 - D(4), line = -1 - D(2);
  if (screen) drop = -9, line = 0;

  // The target's route.
  long air = p.PassAirYards;
  if (p.PassResult == "C") air = std::min<long>(air, p.PlayYards - 1);
  if (p.PassResult == "I") air = p.InterceptionDepth;
  const std::string klass = screen ? "SCREEN" : type;
  const RouteShape target_route = Route(klass, s.call.PassModifier, LatOf(true, target, 1), air);
  long frames = 2 + static_cast<long>(target_route.steps.size()) - 1;
  if (sack && frames > 4) frames = static_cast<long>(frames * 0.8);
  frames = std::max<long>(frames, 2L);
  const long throw_frame = frames;

  for (long frame = 2; frame <= frames; ++frame)
    Set(true, passer, frame, LatOf(true, passer, 1) + Jitter(2), drop);
  for (long k = 7; k <= 11; ++k) {
    const long deeper = (k == 7 || k == 11) ? D(3) : (k == 8 || k == 10) ? D(2) : 0;
    for (long frame = 2; frame <= frames; ++frame) Set(true, k, frame, LatOf(true, k, 1), line - deeper);
  }
  // Everyone else blocks or runs a route.
  for (long k = 1; k <= 5; ++k) {
    if (k == passer) continue;
    const std::string code = OffCode(k);
    const bool blocker = (code == "RB" || code == "TE" || code == "HB") && k != target &&
                         (s.call.MaxProtect == "Y" || D(5) <= 4);
    if (blocker) {
      const long l = LatOf(true, k, 1) + Jitter(2);
      const long d = code == "TE" ? -D(2) : -D(3);
      for (long frame = 2; frame <= frames; ++frame) Set(true, k, frame, l, d);
      continue;
    }
    RouteShape route;
    if (k == target && !sack) {
      route = target_route;
    } else {
      const long r = D(100);
      std::string klass_k = "MEDIUM";
      if (code == "RB" || code == "HB")
        klass_k = r <= 95 ? "SHORT" : "MEDIUM";
      else if (code == "TE")
        klass_k = r <= 60 ? "SHORT" : r <= 62 ? "LONG" : "MEDIUM";
      else if (code == "WR")
        klass_k = r <= 10 ? "SHORT" : r <= 31 ? "LONG" : r <= 75 ? "BOMB" : "MEDIUM";
      const long deep = klass_k == "SHORT"  ? 2 + D(3)
                        : klass_k == "LONG" ? 17 + D(6)
                        : klass_k == "BOMB" ? 30 + D(5)
                                            : 7 + D(4);
      route = Route(klass_k, D(5) == 1 ? SlantRoute : HitchRoute, LatOf(true, k, 1), deep);
    }
    for (std::size_t i = 0; i < route.steps.size() && static_cast<long>(i) + 2 <= frames; ++i) {
      Set(true, k, static_cast<long>(i) + 2, route.steps[i].first, route.steps[i].second);
    }
  }
  for (long frame = 1; frame <= frames; ++frame) Holder(frame, passer);
  if (sack) Set(true, passer, frames, LatOf(true, passer, frames - 1) + Jitter(2), p.PlayYards);
  f.FrameCount = frames;
  FillGaps();

  long first_pursuit = frames;
  if (!sack) {
    Flight(throw_frame);
    if (p.PassResult == "I") {
      const long defender = DefenceSlot(p.PassDefender);
      f.InterceptionFrame = throw_frame;
      Holder(throw_frame, -defender);
      Set(false, defender, throw_frame, LatOf(true, target, throw_frame) + Jitter(3), p.InterceptionDepth);
      const long n = p.InterceptionReturnYardage / 7 + 1;
      long dep = p.InterceptionDepth;
      const long end =
          p.InterceptionDepth - p.InterceptionReturnYardage + (p.TouchdownFlag == "Y" ? -D(7) : 3);
      long lat = LatOf(false, defender, throw_frame);
      for (long i = 1; i <= n && frames < kLastKeyFrame; ++i) {
        ++frames;
        dep = i == n ? end : std::max<long>(dep - 7, end);
        lat = lat * 3 / 4;
        Set(false, defender, frames, lat, dep);
        Holder(frames, -defender);
      }
      f.FrameCount = frames;
      FillGaps();
      BuildDefence({false, defender}, first_pursuit, true);
      // Keep the interceptor's own path: the pursuit must not pull him onto himself.
      return throw_frame;
    }
    Holder(throw_frame, target);
    // The run after the catch.
    const long rac = p.PlayYards - air;
    if (p.PassResult == "C" && rac >= 5) {
      const long n = rac / 5, each = rac / n;
      long dep = DepOf(true, target, throw_frame);
      for (long i = 1; i <= n && frames < kLastKeyFrame; ++i) {
        ++frames;
        dep = std::min<long>(dep + each, p.PlayYards - 1);
        if (i == n) dep = p.TouchdownFlag == "Y" ? s.game.BallSpot + 2 + D(7) : p.PlayYards - 1;
        Set(true, target, frames, LatOf(true, target, frames - 1) + Jitter(2), dep);
        Holder(frames, target);
      }
      f.FrameCount = frames;
      FillGaps();
    }
  }
  BuildDefence({true, target}, first_pursuit, true);
  return throw_frame;
}

// --- kicks ---

void BuildPunt() {
  LeagueState& s = S();
  PlayState& p = s.play;
  PlayText& f = F();
  const bool blocked = p.PuntResult == "BK";
  const bool returned = p.PuntResult == "RET";
  const long lateral = blocked ? 0
                       : s.call.OffensePlayType == "PUNTSIDELINE" && D(4) != 1
                           ? (D(2) == 1 ? 1 : -1) * (12 + D(5))
                           : Jitter(9);
  const long distance = blocked ? 20 + D(5) : p.PuntYardage;
  long frames = blocked ? 3 : returned ? 5 : 4;
  Holder(1, 6), Holder(2, 6);
  Flight(3);
  // The returner under the ball, a rusher at the punter, the cover men downfield.
  for (long frame = 2; frame <= 3; ++frame) Set(false, 1, frame, lateral, distance);
  const long rusher = 6 + D(5);
  Set(false, rusher, 3, 0, -3 - D(4));
  for (long k = 1; k <= 11; ++k) {
    if (k == 6) continue;
    for (long frame = 2; frame <= frames; ++frame) {
      Set(true, k, frame, LatOf(true, k, 1) + (lateral - LatOf(true, k, 1)) * (frame - 1) / (frames + 2),
          DepOf(true, k, 1) + distance * (frame - 1) / (frames + 1));
    }
  }
  Holder(3, -1);
  for (long frame = 4; frame <= frames; ++frame) Holder(frame, -1);
  if (returned) {
    const long ret = std::labs(p.PuntReturnYardage);
    const long n = 3 + ret / 5 + 1;
    const long end = distance - p.PuntReturnYardage + 2;
    long dep = distance, lat = lateral;
    for (long i = 1; i <= n && frames + 1 <= kLastKeyFrame; ++i) {
      const long frame = 3 + i;
      dep = i == n ? end : std::max<long>(dep - 5, end);
      lat = Clamp(lat + (frame < 7 + D(3) ? Jitter(i < 3 ? 5 : 3) : 0), -20, 20);
      Set(false, 1, frame, lat, dep);
      Holder(frame, -1);
      frames = std::max<long>(frames, frame);
    }
    if (p.TouchdownFlag != "Y") Set(true, 2, frames, LatOf(false, 1, frames), DepOf(false, 1, frames));
  }
  f.FrameCount = frames;
  f.CarrierSlot = 1;
}

void BuildKickoff() {
  LeagueState& s = S();
  PlayState& p = s.play;
  PlayText& f = F();
  // The receiving side is the offence: the kick flies back toward its own goal.
  const long kick_line = s.settings.KickoffLine + p.KickoffPenaltyYards;
  long kick = kick_line == 30 ? 70 : kick_line == 35 ? 65 : kick_line == 40 ? 60 : 100 - kick_line;
  long lateral = s.call.OffensePlayType == KickoffChoice2Code && D(4) != 1
                     ? (D(2) == 1 ? 1 : -1) * (10 + D(5))
                     : Jitter(9);
  if (p.ShortKickoffFlag == "Y") {
    kick -= D(10) + D(5);
    lateral = (lateral >= 0 ? 1 : -1) * 20;
  }
  long returner = s.net.ReturnerPosition >= 1 && s.net.ReturnerPosition <= 11 ? s.net.ReturnerPosition : 1;
  if (returner < 1 || returner > 11) returner = 1;
  f.CarrierSlot = returner;
  const long land = -kick;
  long frames = 5;
  Set(false, 6, 2, 0, 0);
  Holder(1, -6), Holder(2, -6);
  Flight(3);
  Set(true, returner, 2, Clamp(lateral, -20, 20), land);
  Set(true, returner, 3, Clamp(lateral, -20, 20), land);
  Holder(3, returner);
  // The return, 5 yards a frame, then the spot.
  const long n = 3 + p.PlayYards / 5;
  const long end = land + p.PlayYards + (p.TouchdownFlag == "Y" ? 3 + D(3) : 0);
  long dep = land, lat = Clamp(lateral, -20, 20);
  for (long i = 1; i <= n && 3 + i <= kLastKeyFrame; ++i) {
    const long frame = 3 + i;
    dep = i == n ? end : i == n - 1 ? end - 3 : std::min<long>(dep + 5, end - 3);
    if (frame == 5)
      lat += D(5) == 1 ? (D(2) == 1 ? 1 : -1) * (7 + D(3)) : Jitter(9);
    else if (D(3) <= 2)
      lat += Jitter(5);
    lat = Clamp(lat, -(kSideline - 2), kSideline - 2);
    Set(true, returner, frame, lat, dep);
    Holder(frame, returner);
    frames = std::max<long>(frames, frame);
  }
  // The receiving side drops back and blocks; the kicking side covers.
  for (long k = 1; k <= 11; ++k) {
    if (k != returner) {
      const long back = 25 + D(5) + (k >= 7 ? 3 + D(3) : 0);
      Set(true, k, 3, LatOf(true, k, 1), std::max<long>(land, DepOf(true, k, 1) - back));
      for (long frame = 4; frame <= frames; ++frame) {
        Set(true, k, frame, LatOf(true, k, frame - 1) + Jitter(2), DepOf(true, k, frame - 1) + D(4));
      }
    }
    const long cover = p.PlayYards > 25 + D(10) ? 20 + D(10) : p.PlayYards + 5 + D(5);
    const long c = k == 6 ? cover + 10 : cover;
    Set(false, k, 3, LatOf(false, k, 1) + Jitter(7), -(c + Jitter(7)));
    for (long frame = 4; frame <= frames; ++frame) {
      Set(false, k, frame, LatOf(false, k, frame - 1) + Jitter(3), DepOf(false, k, frame - 1));
    }
  }
  // The tackler meets the returner at the end.
  long tackler = D(10);
  if (tackler == 6) tackler = 11;
  if (p.TouchdownFlag != "Y") Set(false, tackler, frames, LatOf(true, returner, frames), end - 1);
  f.FrameCount = frames;
}

void BuildPlaceKick() {
  PlayText& f = F();
  f.FrameCount = 5;
  Set(true, 6, 2, 0, DepOf(true, 6, 1) - 5);
  Holder(1, 6), Holder(2, 6);
  for (long frame = 3; frame <= 5; ++frame) Holder(frame, 1);
  Flight(3);
  if (S().play.FumbleResult != "N" && !S().play.FumbleResult.empty()) f.FumbleFrame = 5;
  f.CarrierSlot = 1;
}

// A fumble kept by the other side: the recoverer picks it up at the spot and returns it.
void BuildFumbleReturn() {
  PlayState& p = S().play;
  PlayText& f = F();
  const bool defence = p.FumbleResult == "D";
  const long recoverer = defence ? DefenceSlot(p.FumbleRecoverer) : OffenceSlot(p.FumbleRecoverer);
  if (recoverer == 0) return;
  long frames = f.FrameCount;
  f.FumbleFrame = frames;
  const long clat = f.CarrierSlot > 0 ? LatOf(true, f.CarrierSlot, frames) : 0;
  Set(!defence, recoverer, frames, clat + Jitter(3), p.PlayYards);
  const long n = p.FumbleReturnYards / 7 + 1;
  long dep = p.PlayYards;
  const long sign = defence ? -1 : 1;
  const long end = p.PlayYards + sign * p.FumbleReturnYards;
  for (long i = 1; i <= n && frames < kLastKeyFrame; ++i) {
    ++frames;
    dep = i == n ? end : dep + sign * 7;
    Set(!defence, recoverer, frames, LatOf(!defence, recoverer, frames - 1) * 3 / 4, dep);
    Holder(frames, defence ? -recoverer : recoverer);
  }
  f.FrameCount = frames;
}

}  // namespace

long StartLateral(bool offence, long position) {
  return offence ? -F().OffenseScreenPos1(position, 0) : F().DefenseScreenPos1(position, 0);
}

long StartDepth(bool offence, long position) {
  const long depth = offence ? F().OffenseScreenPos2(position, 0) : F().DefenseScreenPos2(position, 0);
  if (depth == kNoTarget) return 0;
  return offence ? depth : -depth;
}

void BuildAnimationPaths() {
  LeagueState& s = S();
  Clear();
  switch (s.game.PlayKind) {
    case 1:
      BuildRun();
      FillGaps();
      BuildDefence({true, F().CarrierSlot}, 3, false);
      break;
    case 2:
      BuildPass();
      break;
    case 3:
      BuildPunt();
      break;
    case 5:
      BuildKickoff();
      break;
    default:
      BuildPlaceKick();
      break;
  }
  FillGaps();
  // Out of bounds: the carrier ends on the sideline he was heading for.
  PlayText& f = F();
  if (s.play.WentOutOfBounds == "Y" && (s.game.PlayKind == 1 || s.game.PlayKind == 2) && f.CarrierSlot > 0) {
    const long last = f.FrameCount;
    const long toward = LatOf(true, f.CarrierSlot, last) >= 0 ? 1 : -1;
    Set(true, f.CarrierSlot, last, toward * kSideline, DepOf(true, f.CarrierSlot, last));
    if (last >= 2)
      Set(true, f.CarrierSlot, last - 1, toward * (kSideline - D(3)), DepOf(true, f.CarrierSlot, last - 1));
    if (last >= 3)
      Set(true, f.CarrierSlot, last - 2, toward * (kSideline - D(6)), DepOf(true, f.CarrierSlot, last - 2));
  }
  if (s.play.FumbleResult == "D" || s.play.FumbleResult == "O") {
    BuildFumbleReturn();
    FillGaps();
  }
  if (f.FrameCount < 1) f.FrameCount = 1;
}

}  // namespace zentor
