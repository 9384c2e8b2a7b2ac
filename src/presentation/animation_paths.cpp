/*
 * Turns a play whose result is already known into key frames: a lateral and depth target for the
 * 22 players, who holds the ball, and when it flies. BuildAnimationPaths clears the arrays in the
 * shared PlayText and hands over to one builder by kind of play. For runs and passes the offence
 * is laid out first, because the defence is steered by the carrier's and receivers' finished
 * tracks; later steps overwrite earlier ones. Interception and fumble returns are appended as
 * extra frames. Because the random draws come from one shared generator, moving or skipping one
 * changes all that follow.
 */
#include "presentation/animation_paths.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "coach/play_call.h"
#include "engine/engine_codes.h"
#include "engine/field_players.h"
#include "engine/punt_play.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/random.h"

// Every chance below is drawn from the game's generator, in the order the builders take their
// steps, and each draw in a statement of its own: a shown play with video draws the same numbers
// whatever the compiler does with the order of operands.
namespace zentor {
namespace {

LeagueState& S() {
  return State();
}
PlayText& F() {
  return State().text;
}

// The code here takes the result as a number from 1 to n.
long D(long n) {
  return RandomNumber(n);
}
// dN - dN: a jitter either way.
long Jitter(long n) {
  // Jitter(3) lies from -2 to 2, with 0 the likeliest: three of the nine pairs of draws give it.
  const long a = D(n);
  return a - D(n);
}
// A side by d2: 1 or -1.
long EitherSide() {
  return D(2) == 1 ? 1 : -1;
}
// Zero counts as positive, so a man in the exact middle belongs to the positive side unless a
// caller tests for 0 itself.
long Sign(long v) {
  return v < 0 ? -1 : 1;
}
long Clamp(long v, long lo, long hi) {
  return std::max<long>(lo, std::min<long>(hi, v));
}

// Gives a reference straight into the array with no range check, so slot and frame must be valid.
// Set is the checked way to write.
Integer& Lat(bool offence, long k, long f) {
  return offence ? F().OffenseScreenPos1(k, f) : F().DefenseScreenPos1(k, f);
}
Integer& Dep(bool offence, long k, long f) {
  return offence ? F().OffenseScreenPos2(k, f) : F().DefenseScreenPos2(k, f);
}
// Out-of-range slots and frames are ignored, which lets callers pass 0 for a player who is not on
// the field. Targets are clamped, so the kSideline + 2 that BuildPunt asks for is stored as
// kSideline. Frame 0 holds the formation and cannot be written here.
void Set(bool offence, long k, long f, long lateral, long depth) {
  if (k < 1 || k > 11 || f < 1 || f > kLastKeyFrame) return;
  Lat(offence, k, f) = static_cast<Integer>(Clamp(lateral, -kSideline, kSideline));
  Dep(offence, k, f) = static_cast<Integer>(Clamp(depth, -200, 200));
}
// May return kNoTarget for a frame that neither a builder nor FillGaps has filled yet.
long LatOf(bool offence, long k, long f) {
  return Lat(offence, k, f);
}
long DepOf(bool offence, long k, long f) {
  return Dep(offence, k, f);
}

// The formation position of a player in a lineup of the current platoons (0 when none).
long OffenceSlot(long player) {
  // The test on the number keeps an unset player, 0, from matching anything.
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

// Two combined codes are settled by formation position: RB-WR is a back in positions 1 and 2 and a
// receiver elsewhere, and TE-WR is a tight end in position 5 alone. Other combined codes, such as
// QB-RB, come back whole.
std::string OffCode(long k) {
  const std::string code = TrimRight(BioOf(OffensePlayerAt(k), S().game.OffenseTeam).OffPositionCode.str());
  if (code == "RB-WR") return k <= 2 ? "RB" : "WR";
  if (code == "TE-WR") return k == 5 ? "TE" : "WR";
  return code;
}
std::string DefCode(long k) {
  return TrimRight(BioOf(DefensePlayerAt(k), S().game.DefenseTeam).DefPositionCode.str());
}
bool IsBack(const std::string& code) {
  return IsCodeIn(code, {"RB", "FB"});
}
bool IsTightEnd(const std::string& code) {
  return IsCodeIn(code, {"TE", "HB"});
}

// Positive slots are the offence, negative ones the defence, and 0 is nobody. A frame past the end
// is ignored.
void Holder(long f, long slot) {
  if (f >= 0 && f <= kLastKeyFrame) F().PlayerScreenPosition01[f] = slot;
}
void Flight(long f) {
  if (f >= 0 && f <= kLastKeyFrame) F().BallFlightFrames[f] = 1;
}

// Every frame after 0 without targets, and frame 1 at everyone's mirrored start.
void Clear() {
  // Must run before any builder: FillGaps and the line in BuildPass recognise an unplaced man by
  // kNoTarget, so leftovers of the last play would pass for real targets.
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
  f.CarrierSlot = 0;
  f.SnapHolderSlot = 0;
  f.InterceptionFrame = 0;
  f.FumbleFrame = 0;
}

// A target missing in a frame is the one of the frame before.
void FillGaps() {
  // Works forward, so a gap of several frames repeats the last placed target; frame 1 is set by
  // Clear and starts the chain. Only frames up to FrameCount are filled, which is why builders
  // call this again after adding frames.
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

// Adds a frame at the end; false when the frames are full.
bool AddFrame() {
  PlayText& f = F();
  if (f.FrameCount >= kLastKeyFrame) return false;
  ++f.FrameCount;
  return true;
}

bool IsType(std::initializer_list<std::string_view> types) {
  return IsCodeIn(S().call.OffensePlayType, types);
}
// Three results count as a fumble, but just "O" and "D" go on to BuildFumbleReturn.
bool Fumbled() {
  const std::string& r = S().play.FumbleResult;
  return r == "Y" || r == "O" || r == "D";
}
// Routes that end toward the sideline: a ball taken off them comes back across the field.
bool OutsideRoute() {
  return S().call.OffensePlayType == "SCREEN" ||
         IsCodeIn(S().call.PassModifier, {"OUT", FlatRoute, FlyRoute});
}

// The carrier's track: (offence, slot).
struct Carrier {
  bool offence = true;
  long slot = 0;
};

// Where the sideline-bound carrier ends: on the line in the last frame, near it before.
void OutOfBounds() {
  // Applies to an offensive carrier and runs after his track is laid, because it moves his last
  // frames sideways and keeps their depths.
  const LeagueState& s = S();
  const long carrier = F().CarrierSlot;
  const long last = F().FrameCount;
  if (s.play.WentOutOfBounds != "Y" || carrier < 1 || carrier > 11 || last < 1) return;
  const long side = Sign(LatOf(true, carrier, last));
  Set(true, carrier, last, side * kSideline, DepOf(true, carrier, last));
  // One frame before the end he is at least kSideline - 3 out, two frames before at least
  // kSideline - 6. A man already wider stays where he is, and frame 1 is left alone.
  for (long back = 1; back <= 2 && last - back >= 2; ++back) {
    const long frame = last - back;
    const long near = kSideline - 3 * back;
    const long lat = LatOf(true, carrier, frame);
    Set(true, carrier, frame, side > 0 ? std::max(lat, near) : std::min(lat, -near),
        DepOf(true, carrier, frame));
  }
}

// --- routes ---

// The depth class a receiver runs when the call does not give him one.
std::string DrawnClass(const std::string& code) {
  // For a draw of 1 to 100, backs run short 95 times and medium 5. Tight ends get 60 short, 2 long
  // and 38 medium; wide receivers 10 short, 21 long, 44 bomb and 25 medium. Anyone else has the
  // tight end's odds.
  const long r = D(100);
  if (IsBack(code)) return r <= 95 ? "SHORT" : "MEDIUM";
  if (IsTightEnd(code)) return r <= 60 ? "SHORT" : r <= 62 ? "LONG" : "MEDIUM";
  if (code == "WR") return r <= 10 ? "SHORT" : r <= 31 ? "LONG" : r <= 75 ? "BOMB" : "MEDIUM";
  return r <= 60 ? "SHORT" : (r >= 81 && r <= 82) ? "LONG" : "MEDIUM";
}

bool ShortClass(const std::string& klass) {
  return klass == "SHORT" || klass == "SHORTER";
}

// The further short class: the throws of the fake kicks.
std::string ClassOfCall(const std::string& call) {
  // Calls not listed here fall through to MEDIUM. SCREEN and SHORTER come from this function
  // alone, as DrawnClass does not return them.
  if (IsCodeIn(call, {"FAKEPASS", FakeFieldGoalPassCode})) return "SHORTER";
  if (call == FleaFlickerCode) return "LONG";
  if (call == "HAILMARY") return "BOMB";
  if (IsCodeIn(call, {"SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB"})) return call;
  return "MEDIUM";
}

// The route of formation position k (1..5), placed from frame 2 on; returns its length in frames.
// `role` 1 the target, 2 the snap carrier, 0 anyone else; `depth` the depth of the target and the
// snap carrier.
long BuildRoute(long k, int role, long depth) {
  // Picks a depth class and a route name, settles the depth, then lists the steps and writes them
  // from frame 2. Laterals are built from the man's place in frame 1, so that must be set first.
  // For role 0 the depth argument is replaced by a draw in each class.
  const LeagueState& s = S();
  const PlayState& p = s.play;
  const std::string code = OffCode(k);
  // The snap carrier follows his own call, or the play's call when his is empty.
  const std::string call = role == 2 && !p.SnapPlayType.empty() ? p.SnapPlayType : s.call.OffensePlayType;
  const std::string called_route = role == 2 ? p.SnapPassModifier : s.call.PassModifier;
  const std::string klass = role != 0 ? ClassOfCall(call) : DrawnClass(code);
  // A man without an assigned route gets a slant one time in five, otherwise a hitch. If the draw
  // matches the target's route he takes the hitch.
  std::string route = role != 0 ? called_route : (D(5) == 1 ? SlantRoute : HitchRoute);
  if (role == 0 && route == s.call.PassModifier) route = HitchRoute;

  const long l = LatOf(true, k, 1);
  const long out = Sign(l);
  long deep = depth;
  if (ShortClass(klass)) {
    if (role == 0) {
      // Drawn short routes end 3 to 5 deep. Backs, and one tight end in three, run to the flat
      // instead and end 4 to 6 behind the line.
      deep = 2 + D(3);
      bool flat = IsBack(code);
      if (!flat && IsTightEnd(code)) flat = D(3) == 1;
      if (flat) {
        route = FlatRoute;
        deep = -3 - D(3);
      }
    }
  } else if (klass == "MEDIUM") {
    if (role == 0) deep = 7 + D(4);
    // BallSpot is the distance to the goal line, so this fade ends 1 to 5 beyond it.
    if (role == 2 && route == CornerFadeRoute) deep = s.game.BallSpot + D(5);
  } else if (klass == "LONG") {
    if (role == 0) deep = 17 + D(6);
    if (role == 0 && D(3) == 1) route = StraightRoute;
  } else if (klass == "BOMB") {
    if (role == 0) deep = 30 + D(5);
    if (role == 0) route = D(3) == 1 ? PostRoute : FlyRoute;
  }

  std::vector<std::pair<long, long>> steps;  // (lateral, depth) of each route frame
  const auto add = [&](long lat, long dep) { steps.emplace_back(lat, dep); };
  // For a start at 4 and a depth of -5 the steps are (4,-12), (6,-10), (9,-7) and (9,-5): back and
  // outward first, then forward to the catch.
  if (klass == "SCREEN") {
    const long wide = Clamp(out * std::max<long>(6L, std::labs(l)), -15, 15);
    add(l, deep - 7);
    add(wide, deep - 5);
    add(Clamp(wide + out * 3, -15, 15), deep - 2);
    add(Clamp(wide + out * 3, -15, 15), deep);
    // Two linemen on his side lead him.
    long led = 0;
    for (long m = 7; m <= 11 && led < 2; ++m) {
      // Sign gives 1 for 0, so the lineman in the middle has to be excluded separately.
      if (Sign(LatOf(true, m, 1)) != out || LatOf(true, m, 1) == 0) continue;
      const long ahead = 3 + D(6);
      // Step i - 1 belongs to frame i + 1, so each lineman stands level with the receiver in
      // frames 3 to 5, 4 to 9 units ahead. BuildPass leaves these frames alone when it places the
      // rest of the line.
      for (long i = 2; i <= 4; ++i) {
        Set(true, m, i + 1, steps[static_cast<std::size_t>(i - 1)].first,
            steps[static_cast<std::size_t>(i - 1)].second + ahead);
      }
      ++led;
    }
  } else if (klass == "SHORTER") {
    const long n = 3 + D(3);
    // Even steps straight ahead by whole-number division: a depth of 7 in 4 steps gives 1, 3, 5,
    // 7.
    for (long i = 1; i <= n; ++i) add(l, deep * i / n);
  } else if (klass == "SHORT") {
    if (route == FlatRoute) {
      // From a start at 5 with a depth of -4 he goes to (8,-7), (11,-6) and (20,-4).
      const long a = out * std::max<long>(8L, std::labs(l));
      add(a, deep - 3);
      add(Clamp(a + out * 3, -17, 17), deep - 2);
      add(out * 20, deep);
    } else if (route == StraightRoute) {
      add(l, deep * 4 / 10);
      add(l, deep);
    } else if (route == ShovelRoute) {
      const long mid = Jitter(3);
      add(mid, deep);
      add(mid, deep);
    } else if (route == SlantRoute) {
      // From a start at 10 with a depth of 5 the steps are (6,1), (3,3) and (0,5), ending in the
      // middle.
      add(l * 6 / 10, deep * 3 / 10);
      add(l * 3 / 10, deep * 6 / 10);
      add(0, deep);
    } else if (route == "OUT") {
      add(l, deep - 4);
      add(Clamp(l + out * 4, -19, 19), deep - 2);
      add(Clamp(l + out * 8, -21, 21), deep);
    } else if (route == CrossRoute) {
      add(l, deep / 2);
      add(l, deep);
      add(l - out * 6, deep);
    } else {
      add(l, deep / 2);
      add(l, deep);
    }
  } else {
    // The number of steps sets how long the play lasts: 3 or 4 for medium routes, 5 for long ones,
    // 6 for bombs.
    long n = 4;
    if (klass == "MEDIUM" &&
        IsCodeIn(route, {CornerFadeRoute, HitchRoute, SeamRoute, IsolateRoute, StraightRoute}))
      n = 3;
    if (klass == "LONG") n = 5;
    if (klass == "BOMB") n = 6;
    for (long i = 1; i <= n; ++i) {
      long lat = l;
      long dep = deep * i / n;
      // An out route drifts 8 units in equal parts: with 4 steps a start at 10 gives 12, 14, 16,
      // 18.
      if (route == "OUT") lat = Clamp(l + out * 8 * i / n, -21, 21);
      // The crossing man runs straight for the first half and then cuts inside: with 4 steps he is
      // 3 units in at step 3 and 6 at step 4.
      if (route == CrossRoute && i > n / 2) lat = l - out * 6 * (i - n / 2) / (n - n / 2);
      if (route == SlantRoute) lat = l * (n - i) / n;
      if (route == PostRoute && i == n) lat = l / 2;
      if (route == CornerFadeRoute && i == n) lat = Clamp(l + out * 6, -20, 20);
      add(lat, dep);
    }
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Step 0 goes to frame 2, as frame 1 is the start. A route of 4 steps therefore ends in frame
    // 5.
    Set(true, k, static_cast<long>(i) + 2, steps[i].first, steps[i].second);
  }
  return static_cast<long>(steps.size());
}

// --- the defence ---

void BuildDefence(const Carrier& carrier, long first_pursuit, bool pass) {
  // Works in passes over the same frames, each overwriting the one before: the snap, the rush and
  // coverage, the pursuit, the tacklers, and the final spot. The offence must be complete, since
  // its positions are read in every pass. The first pursuit frame is 3 on runs and the throw on
  // passes.
  LeagueState& s = S();
  PlayState& p = s.play;
  PlayText& f = F();
  const long last = f.FrameCount;
  const bool sack = pass && p.PassResult == "K";
  const bool screen = pass && s.call.OffensePlayType == "SCREEN";
  const long gain = p.PlayYards;

  // 1. The rushers.
  const long rusher = DefenceSlot(p.PassRusher);
  const long second_rusher = DefenceSlot(p.SecondPassRusher);

  // 2. No one of the offence beyond the end zone.
  for (long k = 1; k <= 6; ++k) {
    for (long frame = 2; frame <= last; ++frame) {
      const long dep = DepOf(true, k, frame);
      // With 8 yards to the goal line, a man at 20 is brought back to between 12 and 15; one at 13
      // or nearer stays.
      if (dep != kNoTarget && dep > s.game.BallSpot + 5)
        Dep(true, k, frame) = static_cast<Integer>(s.game.BallSpot + 3 + D(4));
    }
  }
  FillGaps();

  // 3. Frame 2: toward the line, the blitzers inward and forward.
  const std::string& depth_call = s.call.CoverageDepth;
  // Added to the depth in frame 2: a defender who starts at 8 comes up to 3 in tight coverage but
  // stands at 9 in very deep coverage.
  const long coverage = depth_call == TightCoverageCode      ? -3
                        : depth_call == "SHORT"              ? -1
                        : depth_call == "DEEP"               ? 1
                        : depth_call == VeryDeepCoverageCode ? 3
                                                             : 0;
  const auto blitzer = [&](long k) { return s.call.PlayerDefenderPick[DefensePlayerAt(k)] == 1; };
  for (long k = 1; k <= 11; ++k) {
    const long lat = LatOf(false, k, 1), dep = DepOf(false, k, 1);
    const bool lineman = IsCodeIn(DefCode(k), {"DE", "DT", "DL"});
    // Linemen settle at depth 0 or 1 whatever the coverage; the others step 2 toward the line and
    // add the coverage shift.
    Set(false, k, 2, lat, lineman ? D(2) - 1 : dep - 2 + coverage);
    if (!blitzer(k)) continue;
    for (long frame = 2; frame <= 3; ++frame) {
      const long l = LatOf(false, k, frame - 1), d = DepOf(false, k, frame - 1);
      // The wider a blitzer stands, the harder he cuts inside: from -15 he moves 4 to 6 units,
      // from -8 he moves 2 or 3, and near the middle he just wavers.
      long in = 0;
      if (l < -13) {
        in = 3 + D(3);
      } else if (l < -6) {
        in = 1 + D(2);
      } else if (l > 13) {
        in = -3 - D(3);
      } else if (l > 6) {
        in = -1 - D(2);
      } else {
        in = Jitter(2);
      }
      const long forward = 1 + D(4);
      const long floor = -D(2);
      // The smaller value wins, so even a blitzer from depth 8 is 1 or 2 behind the line at once.
      // On a sack the picked defender goes 2 deeper.
      long to = std::min(d - forward, floor);
      if (sack && DefensePlayerAt(k) == p.PickedDefender) to -= 2;
      Set(false, k, frame, l + in, to);
    }
  }

  // 4. Passes: the rush, and the cover men with their receivers.
  if (pass) {
    for (long k = 1; k <= 11; ++k) {
      if (!IsCodeIn(DefCode(k), {"DL", "DT", "DE", "DE-LB"}) || blitzer(k)) continue;
      const long rush = BioOf(DefensePlayerAt(k), s.game.DefenseTeam).PassRush;
      for (long frame = 3; frame <= 4 && frame <= last; ++frame) {
        // A lineman gains 1 or 2 units a frame, plus 1 on a lucky draw or a rush rating that beats
        // b; a rating of 3 or more therefore always earns it. Both draws are made before the test,
        // so its outcome does not change how many numbers are used.
        long step = D(2);
        const long a = D(2);
        const long b = D(2);
        if (a == 1 || rush > b) step += 1;
        if (screen) step += D(2);
        Set(false, k, frame, LatOf(false, k, frame - 1), DepOf(false, k, frame - 1) - step);
      }
    }
    const long air = p.PassAirYards;
    // Marks defenders who already have a man, indexed by slot from 1. The lambda free_back reads
    // it live, so each choice must be marked before the next search.
    std::array<bool, 12> busy{};
    for (long r = 1; r <= 5; ++r) {
      const long cover = DefenceSlot(p.CoveringDefender[OffensePlayerAt(r)]);
      // No cover is placed when the receiver ends at or behind the line, or when his defender
      // blitzes.
      if (cover == 0 || blitzer(cover) || DepOf(true, r, last) <= 0) continue;
      busy[static_cast<std::size_t>(cover)] = true;
      const long behind = 2 + D(2);
      // The gap at the last frame depends on the length of the throw: 5 to 7 units beyond 20 air
      // yards, 3 or 4 beyond 10, and 2 to 4 otherwise. Until then he stays 3 or 4 deeper than his
      // man.
      const long at_end = air > 20 ? 4 + D(3) : air > 10 ? 2 + D(2) : 1 + D(3);
      for (long frame = 2; frame <= last; ++frame) {
        const long dep = DepOf(true, r, frame);
        if (dep <= 0) continue;
        Set(false, cover, frame, LatOf(true, r, frame), dep + (frame == last ? at_end : behind));
      }
    }
    // Returns the first defensive back or LB-S who neither blitzes nor has a man, or 0 when none
    // is left; callers must test for 0.
    const auto free_back = [&]() -> long {
      for (long k = 1; k <= 11; ++k) {
        if (!busy[static_cast<std::size_t>(k)] && !blitzer(k) &&
            IsCodeIn(DefCode(k), {"CB", "S", "DB", "LB-S"}))
          return k;
      }
      return 0;
    };
    const bool picks = p.DefenderPicks[1] > 0 || p.DefenderPicks[2] > 0;
    // A deep trailer is certain when the call names men to double, otherwise one chance in three.
    // The draw is made only when no one is named.
    if (IsCodeIn(s.call.OffensePlayType, {"LONG", "BOMB"}) && (picks || D(3) == 1)) {
      long deep_receiver = 0;
      for (long r = 1; r <= 5 && deep_receiver == 0; ++r) {
        // The first receiver who ends more than 15 deep gets the trailer, who stays 1 to 7 units
        // beyond him.
        if (DepOf(true, r, last) > 15) deep_receiver = r;
      }
      const long trailer = free_back();
      if (deep_receiver != 0 && trailer != 0) {
        busy[static_cast<std::size_t>(trailer)] = true;
        const long behind = D(7);
        for (long frame = 2; frame <= last; ++frame) {
          Set(false, trailer, frame, LatOf(true, deep_receiver, frame),
              DepOf(true, deep_receiver, frame) + behind);
        }
      }
    }
    for (long i = 1; i <= 2; ++i) {
      // The picks are offensive players, up to two, who get a second defender each while free
      // backs last.
      const long man = OffenceSlot(p.DefenderPicks[i]);
      const long picked = man != 0 ? free_back() : 0;
      if (picked == 0) continue;
      busy[static_cast<std::size_t>(picked)] = true;
      const long behind = D(5);
      const long nearest = 4 + D(7);
      for (long frame = 2; frame <= last; ++frame) {
        long dep = DepOf(true, man, frame) + behind;
        // Keeps the helper from jumping to his man straight after the snap: a start at 12 gives
        // the larger of 6 and a draw from 5 to 11.
        if (frame == 2) dep = std::max(DepOf(false, picked, 1) / 2, nearest);
        Set(false, picked, frame, LatOf(true, man, frame), dep);
      }
    }
  }

  // On a gain the carrier counts as at least 1 past the line, so the defenders are not drawn into
  // the backfield while he is still behind it.
  const auto carrier_at = [&](long frame, long& lat, long& dep) {
    lat = LatOf(carrier.offence, carrier.slot, frame);
    dep = DepOf(carrier.offence, carrier.slot, frame);
    if (gain > 0) dep = std::max<long>(dep, 1L);
  };

  // 5. The pursuit.
  if (!sack) {
    // On a gain beyond 4 to 6 yards defenders close in depth from frame 5, though sideways they
    // follow from the first pursuit frame.
    const long depth_from = gain > 3 + D(3) ? 5 : first_pursuit;
    for (long frame = std::max<long>(first_pursuit, 2L); frame <= last; ++frame) {
      long clat = 0, cdep = 0;
      carrier_at(frame, clat, cdep);
      for (long k = 1; k <= 11; ++k) {
        if (!carrier.offence && k == carrier.slot) continue;
        long lat = LatOf(false, k, frame - 1), dep = DepOf(false, k, frame - 1);
        // A tenth of the sideways distance and a fifth of the depth are closed each frame. With
        // the carrier at (10,0), a defender at (0,10) moves to (1,8) before the jitter.
        lat = (9 * lat + clat) / 10 + Jitter(3);
        if (frame >= depth_from) dep = (4 * dep + cdep) / 5;
        Set(false, k, frame, lat, dep);
      }
    }
    for (long k = 1; k <= 11; ++k) {
      // Runs after the pursuit has used frame 2, and pulls anyone deeper than 1 behind the line
      // back to -1 in that frame.
      if (DepOf(false, k, 2) < -1) Dep(false, k, 2) = -1;
    }
  }

  // 6. The tacklers.
  const long tackler = DefenceSlot(p.Tackler > 0 ? p.Tackler : p.PickedDefender);
  long assist1 = DefenceSlot(p.AssistTackler1), assist2 = DefenceSlot(p.AssistTackler2);
  if (pass) {
    const long r = D(20);
    // On a gain beyond 21 to 40 yards the first helper is too far away to join.
    if (gain > 20 + r) assist1 = 0;
  }
  {
    const long a = D(3);
    const long b = D(3);
    // The last draw is made only when the gain beats a + b; three times in four it then removes
    // both helpers.
    const bool long_gain = gain > a + b && D(4) <= 3;
    if (long_gain || p.PassResult == "X" || p.PassResult == "I") assist1 = assist2 = 0;
  }
  if (D(5) == 1) assist1 = 0;
  if (D(5) == 1) assist2 = 0;
  const std::array<long, 3> chasers = {tackler, assist1, assist2};
  for (long frame = 3; frame <= last; ++frame) {
    long clat = 0, cdep = 0;
    carrier_at(frame, clat, cdep);
    for (std::size_t i = 0; i < chasers.size(); ++i) {
      const long k = chasers[i];
      if (k == 0 || (!carrier.offence && k == carrier.slot)) continue;
      // The divisor of the remaining distance: the tackler closes half of it each frame, the
      // helpers a third and a quarter. A pass rusher among them also closes half.
      long share = i == 0 ? 2 : i == 1 ? 3 : 4;
      if (k == rusher || k == second_rusher) share = 2;
      const long lat = LatOf(false, k, frame - 1), dep = DepOf(false, k, frame - 1);
      const long new_lat = lat + (clat - lat) / share + Jitter(3);
      long new_dep = dep + (cdep - dep) / share + Jitter(3);
      // Stops a defender who is short of the final spot from retreating. At depth 6 with the
      // carrier at 2 he would go to 4, but on a gain of 8 he stays at 6.
      if (gain >= new_dep) new_dep = std::max(new_dep, dep);
      Set(false, k, frame, new_lat, new_dep);
    }
  }
  // The last frame must show the tackle where the play ended, so this comes after all other
  // movement. Set ignores a recoverer who is not found.
  if (last >= 2 && carrier.offence) {
    const long clat = LatOf(true, carrier.slot, last);
    if (p.TouchdownFlag != "Y" && tackler != 0) Set(false, tackler, last, clat, gain);
    if (p.FumbleResult == "D") Set(false, DefenceSlot(p.FumbleRecoverer), last, clat, gain);
    if (p.FumbleResult == "O") Set(true, OffenceSlot(p.FumbleRecoverer), last, clat, gain);
  }
}

// --- runs ---

// The lineman laterals -6, -3, 0, 3, 6 in the order the formation puts positions 7 to 11.
long LinemanLateral(long k) {
  static constexpr long kSpots[5] = {-6, -3, 0, 3, 6};
  // Position 8 stands at -3 when position 7 starts on the low side of 11, and at 3 when the
  // formation is reversed.
  const long order = StartLateral(true, 7) <= StartLateral(true, 11) ? 1 : -1;
  return order * kSpots[k - 7];
}

void BuildRun() {
  // Lays the carrier's track first, then fits the line, the quarterback and the others to it.
  // Sideways he follows shares of one sway distance; in depth he runs up to just short of the gain
  // and reaches the spot in the last frame.
  LeagueState& s = S();
  PlayState& p = s.play;
  PlayText& f = F();
  const std::string& type = s.call.OffensePlayType;

  // 1. The carrier.
  const bool single_wing = s.call.SpecialPlayFlag == 5;
  const long qb = single_wing ? 1 : 6;
  long carrier = OffenceSlot(p.BallCarrier);
  if (type == FakePuntRunCode || type == FakeFieldGoalRunACode) carrier = 6;
  if (type == FakeFieldGoalRunBCode) carrier = 1;
  // When the recorded carrier is not in the lineup, the quarterback's slot keeps the ball.
  if (carrier == 0) carrier = qb;
  f.CarrierSlot = carrier;

  // 2. The frames, and where he starts to gain.
  const long gain = p.PlayYards;
  const bool scramble = type == ScrambleCode;
  const bool outside = IsType({"SWEEP", "PITCH", QbBootlegCode, EndAroundCode});
  const bool reverse = IsType({ReverseCode, DoubleReverseCode});
  const bool draw_play = IsType({DrawCode, DelayedDrawCode});
  const bool kneel = type == QbKneelCode;
  // A gain of 12 gives 3 + 2 = 5 frames, raised to 6; a gain of 25 gives 8, and a sweep one more.
  long frames = std::max<long>(3 + std::labs(gain) / 5, 4L);
  if (gain > 5) frames = std::max<long>(frames, 6L);
  long start = 3;
  if (scramble) {
    start = 5, frames += 2;
  } else if (outside) {
    start = 4, frames += 1;
  } else if (reverse) {
    start = 5, frames += 1;
  }
  if (kneel) frames = 2;
  frames = std::min<long>(frames, kLastKeyFrame);
  f.FrameCount = frames;
  // A touchdown ends 1 to 4 past the goal line, whatever the gain says.
  const long end_depth = p.TouchdownFlag == "Y" ? s.game.BallSpot + D(4) : gain;

  // 3. The sway of the run.
  const long run_side = s.call.RunDirection == "R" ? 1 : -1;
  const long lat0 = LatOf(true, carrier, 1), dep0 = DepOf(true, carrier, 1);
  // Worked out as if the run went to the negative side and turned round below for a run to the
  // right. Reverses and end-arounds take their direction from where the carrier starts, so they
  // are not turned.
  long sway = 0;
  if (reverse) {
    sway = lat0 >= 0 ? 14 : -14;
  } else if (type == EndAroundCode) {
    sway = lat0 >= 0 ? 12 : -12;
  } else if (type == "SWEEP") {
    sway = -3 - D(2);
  } else if (IsType({FakePuntRunCode, FakeFieldGoalRunACode, FakeFieldGoalRunBCode})) {
    const long wide = 9 + D(2);
    sway = -wide * EitherSide();
  } else if (IsType({"PITCH", QbBootlegCode})) {
    sway = -4 - D(3);
    if (p.WentOutOfBounds == "Y") sway -= 2 + D(2);
  } else if (type == DiveCode) {
    sway = Jitter(2);
  } else if (type == "OFFTACKLE") {
    sway = -3 - D(2);
  } else if (type == "TRAP") {
    sway = -2 - D(2);
  }
  if (run_side > 0 && !reverse && type != EndAroundCode) sway = -sway;

  const bool pitch_like = IsType({"PITCH", StretchCode});
  long depth2 = -6;
  if (IsType({DiveCode, "TRAP", OverTheTopCode})) depth2 = -3;
  if (type == "OFFTACKLE") depth2 = -5;
  if (pitch_like) depth2 = dep0;
  if (type == "SWEEP") depth2 = dep0 + 2;
  if (kneel) depth2 = -1;
  // Shares of the sway for frames 2, 3 and so on, added to the starting lateral: start 2 and sway
  // 10 give 4, 8, 12. The negative shares send a reverse the wrong way first: from 0 with sway 14
  // it visits -11, -5, 0, 9 and 18.
  std::vector<double> path = {0.2, 0.6, 1.0};
  if (type == "PITCH") path = {0.5, 0.7, 0.9, 1.0};
  if (IsType({QbBootlegCode, EndAroundCode})) path = {-0.3, 0.5, 0.9, 1.3};
  if (reverse) path = {-0.8, -0.4, 0.01, 0.7, 1.3};
  long cut_frame = 0, cut = 0;
  // Half the runs draw a cut of up to 3 units in frame 4 to 7. It lasts once the path list has run
  // out; before that, the next frame's share replaces it.
  if (D(2) == 1) {
    cut_frame = 3 + D(4);
    cut = Jitter(4);
  }
  long lat = lat0, dep = dep0;
  for (long frame = 2; frame <= frames; ++frame) {
    const std::size_t step = static_cast<std::size_t>(frame - 2);
    if (step < path.size()) lat = lat0 + static_cast<long>(path[step] * static_cast<double>(sway));
    if (frame == cut_frame) lat = Clamp(lat + cut, -16, 16);
    if (frame == 2) dep = depth2;
    if (pitch_like && (frame == 3 || frame == 4)) dep = depth2 + 1;
    // Five units a frame, held 3 short until the last frame. With a gain of 12 from a depth of -6
    // in 6 frames, the depths are -6, -1, 4, 9 and 12.
    if (frame >= start) dep = std::min<long>(dep + 5, gain - 3);
    if (frame == frames) dep = end_depth;
    Set(true, carrier, frame, lat, dep);
  }
  Holder(1, qb);
  Holder(2, qb);
  for (long frame = 3; frame <= frames; ++frame) Holder(frame, carrier);

  // 4. A scramble: the receivers run their routes, the line holds its pocket.
  std::array<long, 12> line_depth{};
  if (scramble) {
    for (long k = 1; k <= 5; ++k) {
      // Role 0 draws its own routes, so the depth of 0 passed here has no effect.
      if (k != carrier) BuildRoute(k, 0, 0);
    }
    for (long k = 7; k <= 11; ++k) {
      long d = -3;
      if (k == 7 || k == 11) d -= D(3);
      if (k == 8 || k == 10) d -= D(2);
      if (k == 9 && D(2) == 1) d -= 1;
      line_depth[static_cast<std::size_t>(k)] = d;
    }
  }

  // 5. The line.
  const bool dive = type == DiveCode;
  bool split = false;
  // Dives and draws may open a hole: when the gain beats a d7, one time in five regardless, or
  // nine in ten beyond 10 yards.
  if (dive || draw_play) {
    const long a = D(7);
    const long b = D(5);
    const long c = D(10);
    split = gain > a || b == 1 || (gain > 10 && c <= 9);
  }
  for (long k = 7; k <= 11; ++k) {
    const long base = LinemanLateral(k);
    const long out = base == 0 ? 0 : Sign(base);
    long l = base;
    if (D(3) <= 2) l += Jitter(2);
    long d = line_depth[static_cast<std::size_t>(k)];
    if (draw_play) {
      d = -3;
      if (k == 7 || k == 11) {
        d -= 1;
        if (D(3) == 1) d -= D(2);
      }
    }
    if (split) {
      if (k == 9) l += Jitter(3);
      // In a split line positions 8 and 10 move 4 to 7 outward and the outer two 6 to 8, while the
      // middle man just wavers.
      if (k == 8 || k == 10) l += out * (3 + D(4));
      if (k == 7 || k == 11) l += out * (5 + D(3));
    }
    for (long frame = 2; frame <= frames; ++frame) {
      long fl = l;
      if (draw_play) fl += Jitter(2);
      if (type == "OFFTACKLE" && frame <= 3) {
        long step = D(2) - 1;
        const long a = D(2);
        const long b = D(5);
        if (a == 1 || BioOf(OffensePlayerAt(k), s.game.OffenseTeam).RunBlock >= 5 + b) step += 1;
        // Kept in l, not in the frame's own value, so the slide toward the run side adds up over
        // frames 2 and 3 and remains afterwards.
        l += run_side * step;
        fl = l;
        if (frame == 3 && out == run_side && (k == 7 || k == 11) && gain > 0) {
          l += run_side * D(2);
          fl = l;
        }
      }
      long fd = d;
      if (type == "SWEEP" && (k == 8 || k == 10) && frame <= 6) {
        // The guards pull: out to the run side behind the line, then upfield.
        const long far = out == run_side ? 12 : 8;
        static constexpr long kOut[5] = {3, 6, 8, 10, 10};
        static constexpr long kDeep[5] = {-2, -2, -2, 0, 2};
        // The offsets are tenths of the distance, so a run-side guard goes 3, 7, 9, 12, 12 wide.
        // The tables cover frames 2 to 6, which is why the test above stops there; saving the
        // result in l and d holds the last place afterwards.
        fl = run_side * (far * kOut[frame - 2] / 10);
        fd = kDeep[frame - 2];
        l = fl;
        d = fd;
      }
      Set(true, k, frame, fl, fd);
    }
  }

  // 6. On a gain the line moves upfield.
  if (!draw_play && !scramble) {
    const long r = D(5);
    // The push grows by D(1) each frame on top of the depths already placed, so it must follow the
    // step that writes the line.
    if (gain > r || gain > 10) {
      for (long k = 7; k <= 11; ++k) {
        long ahead = 0;
        for (long frame = 3; frame <= std::min<long>(frames, 15L); ++frame) {
          ahead += D(1);
          Dep(true, k, frame) = static_cast<Integer>(DepOf(true, k, frame) + ahead);
        }
      }
    }
  }

  // 7. The quarterback hands off, pitches or keeps.
  const bool pitch = IsType({"PITCH", "SWEEP"});
  if (carrier != qb) {
    const long qlat = LatOf(true, qb, 1);
    // His first frame is moved up to 4 behind the line, replacing the start that Clear put there.
    Set(true, qb, 1, qlat, -4);
    long qdep = -6;
    if (IsType({DiveCode, "TRAP", OverTheTopCode, "PITCH", QbBootlegCode})) qdep = -4;
    if (IsType({"OFFTACKLE", "SWEEP"})) qdep = StartDepth(true, qb) - 1;
    if (kneel) qdep = -1;
    long qlat2 = qlat;
    if (pitch) qlat2 = run_side < 0 ? -2 : 2;
    // On these plays he is put at the carrier's lateral in frame 2, where the ball changes hands
    // before frame 3.
    if (IsType({DiveCode, "TRAP", "OFFTACKLE", "SWEEP", DrawCode, DelayedDrawCode}))
      qlat2 = LatOf(true, carrier, 2);
    Set(true, qb, 2, qlat2, qdep);
    if (!pitch && !kneel && frames >= 3) Set(true, qb, 3, qlat2, -6);
    if (pitch && frames >= 3) Flight(3);
  }

  // 8. The other backs and the receivers run their men upfield.
  for (long k = 1; k <= 5 && !scramble; ++k) {
    if (k == carrier || k == qb) continue;
    const bool receiver = OffCode(k) == "WR";
    const long slower = receiver ? 3 + D(2) : 0;
    const long l = LatOf(true, k, 1) + Jitter(3);
    long d = DepOf(true, k, 1);
    for (long frame = 2; frame <= std::min<long>(frames, 9L); ++frame) {
      // Receivers run 4 units a frame up to frame 4 or 5 and 3 after that; the others edge forward
      // by 1. Beyond frame 9 FillGaps leaves them standing.
      d += receiver ? (frame > slower ? 3 : 4) : 1;
      Set(true, k, frame, l, d);
    }
  }

  // 9. A reverse goes through position 1.
  if (reverse && carrier != 1 && qb != 1 && frames >= 4) {
    // Position 1 meets the quarterback in frame 2 and the carrier in frame 3, holding the ball
    // there in between. It follows the step for the other backs, which has just given this man a
    // different track.
    Set(true, 1, 2, LatOf(true, qb, 2), DepOf(true, qb, 2));
    Set(true, 1, 3, LatOf(true, carrier, 3), DepOf(true, carrier, 3));
    Holder(3, 1);
  }
  if (single_wing) Holder(1, 1), Holder(2, 1);
}

// --- passes ---

// The depth of the snap carrier's pattern when the ball goes to someone else.
long SnapCarrierDepth() {
  // Draws a depth by call and route, then applies two overrides in order. The goal-line limit
  // brings a route more than 5 past the line back to 4 to 6 past it; an interception replaces
  // either result with 3 short of where the ball is taken.
  const LeagueState& s = S();
  const PlayState& p = s.play;
  const std::string& call = p.SnapPlayType.empty() ? s.call.OffensePlayType : p.SnapPlayType;
  const std::string& route = p.SnapPassModifier;
  long depth = 0;
  if (call == "SCREEN") {
    depth = -4 - D(3);
    if (s.game.BallSpot < 10) depth += 3;
  } else if (call == "SHORT") {
    if (route == FlatRoute) {
      depth = -D(3);
    } else if (route == "OUT") {
      depth = 1 + D(3);
    } else if (route == ShovelRoute) {
      depth = -3 - D(3);
    } else {
      depth = 7 + D(3);
    }
  } else if (IsCodeIn(call, {"LONG", FleaFlickerCode})) {
    depth = 19 + D(4);
  } else if (IsCodeIn(call, {"BOMB", "HAILMARY"})) {
    depth = 35 + D(7);
  } else if (ClassOfCall(call) == "SHORTER") {
    depth = 5 + D(4);
  } else {
    depth = 9 + D(5);
  }
  if (depth > s.game.BallSpot + 5) depth = s.game.BallSpot + 3 + D(3);
  if (p.PassResult == "I") depth = p.InterceptionDepth - 3;
  return depth;
}

// Returns the frame of the throw (0 on a sack).
long BuildPass() {
  // Lays out the drop and pocket, then the routes, whose length decides when the ball is thrown,
  // then the run after the catch. The returned frame tells BuildDefence when pursuit begins and
  // BuildInterception where to take over.
  LeagueState& s = S();
  PlayState& p = s.play;
  PlayText& f = F();
  const std::string& type = s.call.OffensePlayType;
  const bool sack = p.PassResult == "K";
  const bool thrown = IsCodeIn(p.PassResult, {"C", "X", "I"});
  const bool screen = type == "SCREEN";
  const bool single_wing = s.call.SpecialPlayFlag == 5;
  const long qb = single_wing ? 1 : 6;

  // 1. The carrier and the drop.
  long passer = OffenceSlot(p.Passer);
  if (passer == 0) passer = qb;
  // On a sack the passer himself is the carrier, so no receiver gets the target's role.
  long target = sack ? passer : OffenceSlot(p.BallCarrier);
  if (target == 0) target = passer;
  const long snap = OffenceSlot(p.SnapBallCarrier);
  f.CarrierSlot = target;
  f.SnapHolderSlot = snap;
  const long loss = -p.PlayYards;
  // The drop follows the size of the loss: 5 or 6 deep on a sack of up to 5 yards, 8 to 11 on one
  // of 9 or more, and 7 or 8 in other cases. A screen drops exactly 9.
  long drop = 0, line = 0;
  if (screen) {
    drop = -9, line = 0;
  } else if (sack && loss <= 5) {
    drop = -4 - D(2);
    line = 1 - D(2);
  } else if (sack && loss >= 9) {
    drop = -7 - D(4);
    line = -1 - D(2);
  } else {
    drop = -6 - D(2);
    line = -D(2);
  }
  std::array<long, 12> line_depth{};
  for (long k = 7; k <= 11; ++k) {
    long d = line;
    // Extra depth for the outer men curves the line into a pocket.
    if (k == 7 || k == 11) d -= D(3);
    if (k == 8 || k == 10) d -= D(2);
    if (k == 9 && D(2) == 1) d -= D(2);
    line_depth[static_cast<std::size_t>(k)] = d;
  }

  // 2. A rollout.
  std::array<long, 7> roll{};  // lateral offset of the quarterback in frames 2..6
  if (s.call.RolloutOption == "Y") {
    const long wide = 6 + D(3);
    const long side = IsCodeIn(OffCode(qb), {"QB-RB", "QB-WR", "RB"}) ? -1 : 1;
    const long drift = s.call.CoachOptionC == "Y" ? D(3) : 0;
    static constexpr long kFrom[5] = {-3, -1, 1, 1, 1};
    for (long frame = 2; frame <= 6; ++frame) {
      // With a width of 8 the offsets are 5, 7, 9, 9, 9 in frames 2 to 6; a drift of 3 turns the
      // last three into 10, 11, 12.
      long off = wide + kFrom[frame - 2];
      if (frame >= 4) off += drift * (frame - 3) / 3;
      roll[static_cast<std::size_t>(frame)] = side * off;
    }
  }

  // 3. The snap carrier's pattern when the ball goes elsewhere.
  const bool dumped = thrown && snap != 0 && snap != target;
  const long snap_depth = dumped ? SnapCarrierDepth() : 0;

  // 4. Blockers and routes.
  const bool trick = IsType({HalfbackPassCode, ReceiverPassCode});
  const bool flea = type == FleaFlickerCode;
  const bool flea_back = flea && IsBack(OffCode(1));
  long air = p.PassAirYards;
  // On a completion the catch is at least 1 short of the final gain, so the run after it is never
  // negative.
  if (p.PassResult == "C") air = std::min<long>(air, p.PlayYards - 1);
  const long called = OffenceSlot(p.PassTarget);
  std::array<long, 12> route_length{};
  for (long k = 1; k <= 5; ++k) {
    if (k == 1 && single_wing) continue;
    if (k == passer || (k == 1 && flea_back)) continue;  // they hand on the ball (step 5)
    const std::string code = OffCode(k);
    const bool back = IsBack(code) || IsTightEnd(code);
    // Backs and tight ends who are neither target nor snap carrier stay in to block four times in
    // five, or always under maximum protection, which skips the draw. Their route length stays 0.
    if (back && k != target && k != snap && (s.call.MaxProtect == "Y" || D(5) <= 4)) {
      const long d = IsTightEnd(code) ? -D(2) : -D(3);
      const long l = LatOf(true, k, 1) + Jitter(2);
      Set(true, k, 2, l, d);
      continue;
    }
    const int role = k == target && !sack ? 1 : k == snap && dumped ? 2 : 0;
    const long depth = role == 1 ? (p.PassResult == "I" ? p.InterceptionDepth : air) : snap_depth;
    route_length[static_cast<std::size_t>(k)] = BuildRoute(k, role, depth);
  }

  // 5. Hand-backs: the halfback or receiver pass, the flea flicker, the back beside the gun.
  long drop_frames = 2;
  if (trick && passer != qb) {
    // When someone other than the quarterback throws, or the back hands the ball back, the throw
    // waits two frames longer.
    drop_frames = 4;
    for (long frame = 2; frame <= 4; ++frame)
      Set(true, passer, frame, LatOf(true, passer, 1), StartDepth(true, passer) - 6);
  }
  if (flea_back) {
    drop_frames = 4;
    Set(true, 1, 2, LatOf(true, qb, 1), -3);
  }
  if (s.call.CoachOptionC == "Y" && IsBack(OffCode(1)) && !flea_back && route_length[1] == 0)
    Set(true, 1, 2, 0, -3);

  // 6. The frames: the drop, the route, the throw, the run after the catch.
  long length = route_length[static_cast<std::size_t>(target)];
  // On a sack the called receiver's route sets the length, since the carrier is the passer and has
  // none. A man without a route counts as 3.
  if (sack && called >= 1 && called <= 11) length = route_length[static_cast<std::size_t>(called)];
  if (length == 0) length = 3;
  // A drop of 2 and a route of 4 give 5 frames, so the throw falls on the last step. On a sack 5
  // frames shrink to 4 and 7 to 5.
  long frames = std::clamp<long>(drop_frames + length - 1, 2L, kLastKeyFrame);
  if (sack && frames > 4) frames = static_cast<long>(frames * 0.8);
  f.FrameCount = frames;
  for (long k = 7; k <= 11; ++k) {
    for (long frame = 2; frame <= frames; ++frame) {
      // Fills just the places still empty, so linemen leading a screen keep the track BuildRoute
      // gave them.
      if (DepOf(true, k, frame) == kNoTarget)
        Set(true, k, frame, LatOf(true, k, 1), line_depth[static_cast<std::size_t>(k)]);
    }
  }
  for (long frame = 2; frame <= frames; ++frame) Set(true, qb, frame, LatOf(true, qb, 1), drop);
  for (long frame = 1; frame <= frames; ++frame) Holder(frame, qb);
  if (trick && passer != qb) {
    // The ball flies to the second passer in frame 3 and is his until the throw.
    Flight(3);
    for (long frame = 3; frame <= frames; ++frame) Holder(frame, passer);
  }
  if (flea_back) {
    Holder(2, 1);
    Flight(3);
  }
  // The target's depth at the throw is read below and may so far be a gap.
  FillGaps();
  const long throw_frame = sack ? 0 : frames;
  if (!sack) {
    Flight(throw_frame);
    Holder(throw_frame, target);
    const long rac = p.PlayYards - air;
    if (p.PassResult == "C" && rac >= 5) {
      // With 20 yards gained and 7 in the air, the other 13 make 2 frames of 6: depths 7, 13 and
      // then 19, one short of the gain. A touchdown ends 3 to 9 past the goal line instead.
      const long n = rac / 5, each = rac / n;
      long dep = DepOf(true, target, throw_frame);
      for (long i = 1; i <= n && AddFrame(); ++i) {
        const long frame = f.FrameCount;
        dep = std::min<long>(dep + each, p.PlayYards - 1);
        if (i == n) dep = p.TouchdownFlag == "Y" ? s.game.BallSpot + 2 + D(7) : p.PlayYards - 1;
        Set(true, target, frame, LatOf(true, target, frame - 1), dep);
        Holder(frame, target);
      }
      FillGaps();
    }
  }
  const long last = f.FrameCount;
  for (long frame = 2; frame <= last; ++frame) {
    if (sack && frame == last) break;
    // Rollout and wavering are added at the end, over the plain drop. The offset of frame 6 serves
    // all later frames, and a sack's last frame is left for the spot of the loss below.
    const long base = LatOf(true, qb, 1) + roll[static_cast<std::size_t>(std::min<long>(frame, 6L))];
    Set(true, qb, frame, base + Jitter(2), DepOf(true, qb, frame));
  }
  if (sack) Set(true, passer, last, LatOf(true, passer, last - 1) + Jitter(2), p.PlayYards);
  return throw_frame;
}

// 7. The interceptor takes the ball at the end of the route and runs it back.
void BuildInterception(long throw_frame) {
  // Runs after BuildDefence, because it replaces the interceptor's earlier movement and adds
  // frames beyond the throw. Without a known defender, or without a throw, the play is left as it
  // is.
  LeagueState& s = S();
  PlayState& p = s.play;
  PlayText& f = F();
  const long defender = DefenceSlot(p.PassDefender);
  const long target = f.CarrierSlot;
  if (defender == 0 || throw_frame < 2) return;
  f.InterceptionFrame = throw_frame;
  const long at = p.InterceptionDepth;
  Set(false, defender, throw_frame, LatOf(true, target, throw_frame) + Jitter(3), at);
  for (long back = 1; back <= 3 && throw_frame - back >= 2; ++back) {
    const long frame = throw_frame - back;
    // Draws him toward the catch in the three frames before it: for a ball taken at 20 he must be
    // within 15 to 25 one frame earlier and 10 to 30 two frames earlier.
    Set(false, defender, frame, LatOf(false, defender, frame),
        Clamp(DepOf(false, defender, frame), at - 5 * back, at + 5 * back));
  }
  Holder(throw_frame, -defender);

  // Back across the field, by the route and where the receiver started.
  const long lat = LatOf(false, defender, throw_frame);
  const long start = LatOf(true, target, 1);
  const long side = Sign(start);
  long first = lat, then = lat;
  // An outside route first keeps him on its side and then takes him 12 to 16 wide on the other.
  // Otherwise the wider the receiver started, the further he cuts across.
  if (OutsideRoute()) {
    first = side * (std::labs(start) < 10 ? 6 : 7 + D(5));
    then = -side * (11 + D(5));
  } else if (std::labs(start) >= 10) {
    first = lat - side * (9 + D(5));
    then = first - side * (11 + D(5));
  } else if (std::labs(start) >= 5) {
    first = then = lat - side * (3 + D(5));
  } else {
    first = then = lat - side * (D(6) - 1);
  }
  const long yards = p.InterceptionReturnYardage;
  // Returns run toward lower depths. Taken at 15 and run back 16 yards, the end is 2 and the three
  // frames are 8, 2 and 2. A touchdown goes 1 to 7 past the full return instead of stopping 3
  // short.
  const long end = p.TouchdownFlag == "Y" ? at - yards - D(7) : at - yards + 3;
  const long n = yards / 7 + 1;
  long dep = at;
  for (long i = 1; i <= n && AddFrame(); ++i) {
    const long frame = f.FrameCount;
    dep = i == n ? end : std::max<long>(dep - 7, end);
    Set(false, defender, frame, i == 1 ? first : then, dep);
    Holder(frame, -defender);
  }
  FillGaps();
  // The intercepted side gives chase.
  const bool far = p.PassAirYards > 20 || yards > 20;
  // The target gives up on long throws and returns, where slot 0 skips him; the passer still
  // chases.
  for (long chaser : {far ? 0L : target, OffenceSlot(p.Passer)}) {
    if (chaser == 0) continue;
    for (long frame = throw_frame + 1; frame <= f.FrameCount; ++frame) {
      // The mean of the defender's last two places keeps a chaser behind him. Unless he scores,
      // the final frame puts them together.
      const long l =
          (LatOf(false, defender, frame - 1) + LatOf(false, defender, std::max(frame - 2, 1L))) / 2;
      const long d =
          (DepOf(false, defender, frame - 1) + DepOf(false, defender, std::max(frame - 2, 1L))) / 2;
      Set(true, chaser, frame, l, d);
    }
    if (p.TouchdownFlag != "Y") {
      Set(true, chaser, f.FrameCount, LatOf(false, defender, f.FrameCount),
          DepOf(false, defender, f.FrameCount));
    }
  }
}

// --- kicks ---

void BuildPunt() {
  // The punter is offensive slot 6 and the returner defensive slot 1. Results without a return
  // stop after the kick and the coverage, in 3 to 5 frames.
  LeagueState& s = S();
  PlayState& p = s.play;
  PlayText& f = F();
  const bool blocked = p.PuntResult == "BK";
  const bool returned = p.PuntResult == "RET";

  // Where it lands, and the returner under it.
  long lateral = 0;
  if (!blocked) {
    if (s.call.OffensePlayType == "PUNTSIDELINE" && D(4) != 1) {
      const long side = s.call.StrongSide == "L" ? -1 : 1;
      // Three sideline punts in four aim to one side, half of them 1 to 6 wide and half 13 to 17;
      // the rest scatter like an ordinary punt.
      lateral = D(2) == 1 ? side * D(6) : side * (12 + D(5));
    } else {
      lateral = Jitter(9);
    }
    if (p.PuntResult == PuntResultCodeB) lateral = Sign(lateral) * (kSideline + 2);
  }
  const long distance = blocked ? 20 + D(5) : p.PuntYardage;
  long frames = 5;
  if (p.PuntResult == PuntResultCodeA || p.PuntResult == PuntResultCodeB || blocked) frames = 3;
  if (p.PuntResult == PuntResultCodeC || p.PuntResult == "K") frames = 4;
  f.FrameCount = frames;
  f.CarrierSlot = 1;
  Holder(1, 6), Holder(2, 6);
  Flight(3);
  // He stands where the ball will land one frame before it is in the air.
  for (long frame = 2; frame <= 3; ++frame) Set(false, 1, frame, lateral, distance);
  const long rusher = 6 + D(5);
  Set(false, rusher, 3, LatOf(true, 6, 1), -3 - D(4));
  // A touchback or a punt left alone: the returner stays 5 yards short of his goal line.
  if (p.PuntResult == PuntResultCodeA || p.PuntResult == PuntResultCodeB) {
    Set(false, 1, 3, LatOf(false, 1, 2), s.game.BallSpot - 5);
  }
  // The cover men run down under the kick.
  for (long k = 1; k <= 11; ++k) {
    if (k == 6) continue;
    for (long frame = 2; frame <= frames; ++frame) {
      // The divisors exceed the number of steps, so the cover men are still short when the ball is
      // caught. In 5 frames a punt of 42 moves them 7, 14, 21 and 28 upfield.
      Set(true, k, frame, LatOf(true, k, 1) + (lateral - LatOf(true, k, 1)) * (frame - 1) / (frames + 2),
          DepOf(true, k, 1) + distance * (frame - 1) / (frames + 1));
    }
  }
  for (long frame = 3; frame <= frames; ++frame) Holder(frame, -1);
  if (!returned) return;

  // The return: 5 yards a frame from frame 4, weaving early, straight later.
  const long yards = p.PuntReturnYardage;
  const long n = 3 + std::labs(yards) / 5 + 1;
  // A punt of 40 returned 10 ends at 32: the returner is at 35 in frame 4 and at 32 from frame 5
  // to 9.
  const long end = distance - yards + 2;
  const long straight_after = 7 + D(3);
  long dep = distance, lat = lateral;
  for (long i = 1; i <= n; ++i) {
    const long frame = 3 + i;
    if (frame > kLastKeyFrame) break;
    dep = i == n ? end : std::max<long>(dep - 5, end);
    // He weaves widely in frames 4 and 5, less until frame 8 to 10, and then runs straight.
    if (frame <= straight_after) lat += frame <= 5 ? Jitter(5) : Jitter(3);
    lat = Clamp(lat, -20, 20);
    Set(false, 1, frame, lat, dep);
    Holder(frame, -1);
    f.FrameCount = std::max<long>(f.FrameCount, frame);
  }
  FillGaps();
  if (p.TouchdownFlag != "Y")
    Set(true, 2, f.FrameCount, LatOf(false, 1, f.FrameCount), DepOf(false, 1, f.FrameCount));
}

// The receiving side is the offence: the kick flies back toward its own goal (negative depth).
void BuildKickoff() {
  // The returner's slot is on the offence and the kicker is defensive slot 6, hence the negative
  // holders before the catch. A kick from the 35 has 65 yards to the goal line, so unless
  // shortened it lands at -65.
  LeagueState& s = S();
  PlayState& p = s.play;
  PlayText& f = F();
  const bool side_kick = s.call.OffensePlayType == KickoffChoice4Code;
  const long kick_line = s.settings.KickoffLine + p.KickoffPenaltyYards;
  long kick = kick_line == 30 ? 70 : kick_line == 35 ? 65 : kick_line == 40 ? 60 : 100 - kick_line;
  long lateral = 0;
  if (s.call.OffensePlayType == KickoffChoice2Code && D(4) != 1) {
    const long wide = 10 + D(5);
    lateral = wide * EitherSide();
  } else {
    lateral = Jitter(9);
  }
  if (p.ShortKickoffFlag == "Y") {
    const long a = D(10);
    // A short kick loses 2 to 15 yards and comes down 2 inside a sideline, on the side the first
    // draw chose.
    kick -= a + D(5);
    lateral = Sign(lateral) * (kSideline - 2);
  }
  lateral = Clamp(lateral, -kSideline, kSideline);
  long returner = s.net.ReturnerPosition;
  // A returner's position outside the lineup becomes 1, since it is used as an array index below.
  if (returner < 1 || returner > 11) returner = 1;
  f.CarrierSlot = returner;
  const long land = -kick;

  // The kicker to the ball, the kick's flight, the catch.
  f.FrameCount = 5;
  Set(false, 6, 2, 0, 0);
  Holder(1, -6), Holder(2, -6);
  Flight(3);
  Set(true, returner, 2, lateral, land);
  Set(true, returner, 3, lateral, land);
  Holder(3, returner);

  // The receiving side drops back, then blocks upfield until the return ends.
  const long yards = p.PlayYards;
  const long n = 3 + yards / 5;
  // The same count as the return loop below: 20 yards give 7 return frames and end at frame 10.
  // Both teams are placed up to here.
  const long last = std::clamp<long>(3 + n, 5L, kLastKeyFrame);
  for (long k = 1; k <= 11; ++k) {
    if (k == returner) continue;
    long back = 25 + D(5);
    if (k >= 7) back += 3 + D(3);
    const long until = 5 + D(2);
    // Depths are negative, so the larger value stops a blocker from dropping back past the landing
    // point. On a side kick everyone goes straight to that depth and stays.
    long dep = side_kick ? land : std::max<long>(land, DepOf(true, k, 1) - back);
    long lat = LatOf(true, k, 1);
    Set(true, k, 3, lat, dep);
    for (long frame = 4; frame <= last; ++frame) {
      if (side_kick) {
        Set(true, k, frame, lat, dep);
        continue;
      }
      if (frame <= until) {
        const long a = D(4);
        dep += a + D(3);
      } else {
        lat += Jitter(2);
      }
      Set(true, k, frame, lat, dep);
    }
  }

  // The return: 5 yards a frame, a cut at frame 5, 2 units inside the sidelines.
  const long end = land + yards + (p.TouchdownFlag == "Y" && !Fumbled() ? 3 + D(3) : 0);
  long dep = land, lat = lateral;
  for (long i = 1; i <= n; ++i) {
    const long frame = 3 + i;
    if (frame > kLastKeyFrame) break;
    // Landing at -65 with a return of 20, he passes -60, -55 and -50, waits at -48, and reaches
    // -45 in the last frame.
    dep = i == n ? end : i == n - 1 ? land + yards - 3 : std::min<long>(dep + 5, land + yards - 3);
    if (frame == 5) {
      // One return in five makes a sharp cut of 8 to 10 units here; the others waver by up to 8.
      if (D(5) == 1) {
        const long wide = 7 + D(3);
        lat += wide * EitherSide();
      } else {
        lat += Jitter(9);
      }
    } else if (frame > 5 && D(3) <= 2) {
      lat += Jitter(5);
    }
    lat = Clamp(lat, -(kSideline - 2), kSideline - 2);
    Set(true, returner, frame, lat, dep);
    Holder(frame, returner);
    f.FrameCount = std::max<long>(f.FrameCount, frame);
  }
  FillGaps();

  // The kicking side covers.
  const long long_return = 25 + D(10);
  // How far past the landing point the cover men come: 6 to 10 beyond the return's end, or just 21
  // to 30 when the return is long enough to break through them.
  const long c = yards > long_return ? 20 + D(10) : yards + 5 + D(5);
  for (long k = 1; k <= 11; ++k) {
    const long to = land + (k == 6 ? c + 10 : c) + Jitter(7);
    Set(false, k, 3, LatOf(false, k, 1), to);
    for (long frame = 4; frame <= last; ++frame) {
      long l = LatOf(false, k, frame - 1) + Jitter(3);
      const long a = D(3);
      const long b = D(3);
      // One time in nine a cover man moves a third of the way toward the returner.
      if (a == 1 && b == 1) l += (LatOf(true, returner, frame) - l) / 3;
      Set(false, k, frame, l, DepOf(false, k, frame - 1));
    }
  }
  // Three tacklers among them.
  std::array<long, 3> tacklers{};
  // Slot 6, the kicker, is swapped for 11. The same man may be drawn twice.
  for (long& t : tacklers) {
    t = D(10);
    if (t == 6) t = 11;
  }
  const long big = 30 + D(40);
  for (std::size_t i = 1; i <= 2; ++i) {
    // On returns longer than a draw from 31 to 70, each of the two helpers drops out five times in
    // six. Slot 0 marks one who is out.
    if (yards > big && D(6) != 1) tacklers[i] = 0;
    if (side_kick) tacklers[i] = 0;
  }
  const long close_from = 8 + D(4);
  for (long frame = close_from + 1; frame <= last; ++frame) {
    for (long t : tacklers) {
      if (t == 0) continue;
      const long d = land + c + (frame - 6) * 4 - 3 - D(3);
      // Each frame halves the sideways distance to the returner, while the depth moves on 4 a
      // frame.
      Set(false, t, frame, (LatOf(false, t, frame - 1) + LatOf(true, returner, frame)) / 2, d);
    }
  }
  for (std::size_t i = 1; i <= 2; ++i) {
    if (tacklers[i] == 0) continue;
    const long l = LatOf(true, returner, last) + Jitter(5);
    Set(false, tacklers[i], last, l, end + Jitter(5));
  }
  // Placed last and exactly on the returner's lateral, one unit beyond his final spot, so he meets
  // him head on; a touchdown leaves him where he was.
  if (p.TouchdownFlag != "Y" && tacklers[0] != 0)
    Set(false, tacklers[0], last, LatOf(true, returner, last), end + 1);
}

void BuildPlaceKick() {
  // Gives the ball from slot 6 to slot 1, with the flight in frame 3, in a fixed 5 frames. It also
  // serves any play kind BuildAnimationPaths does not name. Men not placed here hold their starts
  // through FillGaps.
  PlayText& f = F();
  f.FrameCount = 5;
  f.CarrierSlot = 1;
  Set(true, 6, 2, 0, DepOf(true, 6, 1) - 5);
  Holder(1, 6), Holder(2, 6);
  for (long frame = 3; frame <= 5; ++frame) Holder(frame, 1);
  Flight(3);
  if (Fumbled()) f.FumbleFrame = 5;
}

// A fumble kept by the defence ("D") or the offence ("O"): the recoverer takes the ball at the spot
// and runs it back, chased by two of the other side.
void BuildFumbleReturn() {
  // Appends the return to whichever play was built, so it must run last. The frame count on entry
  // is taken as the moment of the fumble, and the new frames follow it.
  PlayState& p = S().play;
  PlayText& f = F();
  const bool defence = p.FumbleResult == "D";
  const bool own = !defence;  // which side the recoverer is on, in the key-frame arrays
  const long recoverer = defence ? DefenceSlot(p.FumbleRecoverer) : OffenceSlot(p.FumbleRecoverer);
  const long last = f.FrameCount;
  if (recoverer == 0 || last < 1) return;
  f.FumbleFrame = last;
  // A play without a valid carrier uses slot 6 to find where the ball came loose.
  const long carrier = f.CarrierSlot >= 1 && f.CarrierSlot <= 11 ? f.CarrierSlot : 6;
  const long clat = LatOf(true, carrier, last);
  const long pick_up = clat + Jitter(3);
  if (last >= 3) {
    // Halfway between his place two frames before and the pick-up, so that he does not leap to the
    // ball in one step.
    Set(own, recoverer, last - 1, (LatOf(own, recoverer, last - 2) + pick_up) / 2,
        (DepOf(own, recoverer, last - 2) + p.PlayYards) / 2);
  }
  Set(own, recoverer, last, pick_up, p.PlayYards);

  // Toward the middle by where the ball came loose.
  const long side = Sign(clat);
  const long base = OutsideRoute() && S().game.PlayKind == 2 ? Clamp(std::labs(clat), 7, 11)
                                                             : Clamp(std::labs(clat), 3, 11);
  // From a fumble at 8 he heads 9 to 13 units across the middle. After an outside route the
  // distance is at least 7 before the draw, so a man near the line still comes well back.
  const long across = pick_up - side * (base + D(5));
  const long yards = p.FumbleReturnYards;
  const long sign = defence ? -1 : 1;
  // A defender runs toward lower depths: a fumble at 5 returned 12 gives -7, less 3 for the
  // tackle, so -4. He takes it in two frames, -2 and then -4. A touchdown goes 1 to 7 beyond
  // instead.
  long end = p.PlayYards + sign * yards;
  if (p.TouchdownFlag == "Y") {
    end += sign * D(7);
  } else {
    end -= sign * 3;
  }
  const long n = yards / 7 + 1;
  long dep = p.PlayYards;
  for (long i = 1; i <= n && AddFrame(); ++i) {
    const long frame = f.FrameCount;
    dep = i == n ? end : dep + sign * 7;
    // Half the sideways move is made in the first frame and the rest in the second.
    Set(own, recoverer, frame, i == 1 ? (pick_up + across) / 2 : across, dep);
    Holder(frame, defence ? -recoverer : recoverer);
  }
  FillGaps();
  // The chase: one of the receivers' side (none after long passes and big returns), and one more.
  const bool far = (S().game.PlayKind == 2 && p.PassAirYards > 20) || yards > 20;
  // A slot on the side that lost the ball: one of the first five when the defence recovers, any of
  // eleven when the offence does. Far returns leave him out and make no draw.
  const long first = far ? 0 : (defence ? D(5) : D(11));
  const long second = defence ? carrier : DefenceSlot(p.Tackler);
  for (long chaser : {first, second}) {
    if (chaser < 1 || chaser > 11 || (!defence && chaser == recoverer)) continue;
    for (long frame = last + 1; frame <= f.FrameCount; ++frame) {
      const long l = (LatOf(own, recoverer, frame - 1) + LatOf(own, recoverer, frame - 2)) / 2;
      const long d = (DepOf(own, recoverer, frame - 1) + DepOf(own, recoverer, frame - 2)) / 2;
      Set(!own, chaser, frame, l, d);
    }
    if (p.TouchdownFlag != "Y") {
      Set(!own, chaser, f.FrameCount, LatOf(own, recoverer, f.FrameCount),
          DepOf(own, recoverer, f.FrameCount));
    }
  }
}

}  // namespace

long StartLateral(bool offence, long position) {
  // The two sides face each other in the stored formation. Turning the offence's lateral and the
  // defence's depth puts both into one system, with the offence's backfield at negative depths and
  // the defence beyond the line at positive ones.
  return offence ? -F().OffenseScreenPos1(position, 0) : F().DefenseScreenPos1(position, 0);
}

long StartDepth(bool offence, long position) {
  const long depth = offence ? F().OffenseScreenPos2(position, 0) : F().DefenseScreenPos2(position, 0);
  // An unset depth counts as on the line; negating the marker would give a false position.
  if (depth == kNoTarget) return 0;
  return offence ? depth : -depth;
}

// The league state must already hold the finished play and the formation in frame 0. Each call
// starts afresh, but uses new random numbers, so two calls for one play differ in detail.
void BuildAnimationPaths() {
  LeagueState& s = S();
  PlayText& f = F();
  Clear();
  switch (s.game.PlayKind) {
    case 1:
      BuildRun();
      OutOfBounds();
      if (Fumbled()) f.FumbleFrame = f.FrameCount;
      // BuildDefence reads the carrier in every frame and would take an unfilled marker for a
      // place on the field.
      FillGaps();
      BuildDefence({true, f.CarrierSlot}, 3, false);
      break;
    case 2: {
      const long thrown = BuildPass();
      OutOfBounds();
      if (Fumbled()) f.FumbleFrame = f.FrameCount;
      FillGaps();
      // Pursuit begins when the ball is thrown. A sack has no throw, so the last frame is passed,
      // and the pursuit step is skipped there anyway.
      BuildDefence({true, f.CarrierSlot}, thrown > 0 ? thrown : f.FrameCount, true);
      if (s.play.PassResult == "I") BuildInterception(thrown);
      break;
    }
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
  // Covers the kick builders, which place many men in a few frames only, before the fumble return
  // reads their positions.
  FillGaps();
  if (s.play.FumbleResult == "D" || s.play.FumbleResult == "O") BuildFumbleReturn();
  if (f.FrameCount < 1) f.FrameCount = 1;
}

}  // namespace zentor
