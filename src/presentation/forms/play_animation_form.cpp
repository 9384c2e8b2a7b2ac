// The play acted out on the horizontal field: the snap, then frame after frame the 22 boxes and
// the ball moved in small steps toward the key frames' targets, paced by the platform's pauses
// (which take no time in tests) and the preferences' video speed.
#include <cstdlib>
#include <string>

#include "coach/play_call.h"
#include "engine/punt_play.h"
#include "game/forms/game_form.h"
#include "game/forms/game_screen_forms.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/position_codes.h"
#include "model/random.h"
#include "platform/colors.h"
#include "platform/wait.h"
#include "presentation/animation_paths.h"
#include "presentation/forms/play_show_form.h"
#include "presentation/play_show.h"

namespace zentor {
namespace {

LeagueState& S() {
  return State();
}

long D(long n) {
  return RandomNumber(n);
}
// dN - dN, the two draws in that order.
long Jitter(long n) {
  // The first draw is stored because C++ does not fix the order in which the two operands of a
  // minus are evaluated; swapped draws would flip the sign.
  const long a = D(n);
  return a - D(n);
}

// One frame step's pause; a speed above 10 is taken as 3.
void VideoDelay() {
  // Held by reference, so the corrected speed is also written back to the preferences. Speed 3
  // pauses for 0.015, speed 0 for nothing.
  Byte& speed = S().settings.PrefsRec.VideoSpeed;
  if (speed > 10) speed = 3;
  platform::Pause(speed * 0.005);
}

// Serves as a position and as a displacement. Kept in doubles so that rounding happens only when a
// control is moved.
struct Spot {
  double x = 0, y = 0;
};

// Screen geometry of the key frames: yards along the field from the line of scrimmage, units
// across it from the middle line.
class FieldScale {
 public:
  // Everything is measured once, here. On a kickoff the line comes from the ball's position, so
  // the scale must exist before the ball moves; later ball moves do not shift it.
  explicit FieldScale(GAMEFORM& form) : form_(form) {
    const GameState& g = S().game;
    const double w = form.FieldPicture.Width();
    yard_ = w / 120;
    unit_ = w / 108;
    centre_ = form.Image1.Height() / 2.0 - form.OlabVideo(1).Height() / 2.0;
    forward_ = g.OffenseTeam == 1 ? 1 : -1;
    const bool kickoff = g.PlayKind == 5;
    if (kickoff) {
      line_ = form.Fball.Left() + form.Fball.Width() / 2.0;
    } else {
      // BallSpot counts the yards to the goal under attack. With BallSpot 30, team 1 starts at
      // yard 80 of 120 and moves right toward 110; the other side starts at yard 40 and moves left
      // toward 10.
      line_ = (g.OffenseTeam == 1 ? 10.0 + (100 - g.BallSpot) : 10.0 + g.BallSpot) * yard_;
    }
  }
  // The box corner of a target (lateral units, depth yards).
  Spot At(long lateral, long depth) const {
    const double box = form_.OlabVideo(1).Width();
    // Half a box is taken off along the field only, because centre_ already allows for half the
    // box's height. The direction turns both axes, so one set of targets serves both sides.
    return {line_ + forward_ * depth * yard_ - box / 2, centre_ + forward_ * lateral * unit_};
  }
  int Forward() const { return forward_; }

 private:
  GAMEFORM& form_;
  double yard_ = 1, unit_ = 1, centre_ = 0, line_ = 0;
  int forward_ = 1;
};

platform::PictureBox& Box(GAMEFORM& form, bool offence, long k) {
  return offence ? form.OlabVideo(static_cast<int>(k)) : form.DlabVideo(static_cast<int>(k));
}

// The box holding the ball in a frame (nullptr for none).
platform::PictureBox* HolderBox(GAMEFORM& form, long frame) {
  // The sign tells the side: 4 is the offence's box 4, -4 the defence's. Zero and values beyond 11
  // either way mean no holder.
  const long holder = S().text.PlayerScreenPosition01[frame];
  if (holder >= 1 && holder <= 11) return &Box(form, true, holder);
  if (holder <= -1 && holder >= -11) return &Box(form, false, -holder);
  return nullptr;
}

void Reprint(platform::PictureBox& box, const std::string& label) {
  box.Cls();
  box.SetCurrentX(20);
  box.SetCurrentY(10);
  box.Print(label);
}

// The number of steps of a frame.
long StepsOf(long frame) {
  const LeagueState& s = S();
  const PlayText& f = s.text;
  const bool flight = f.BallFlightFrames[frame] == 1;
  long steps = 10;
  const std::string& type = s.call.OffensePlayType;
  switch (s.game.PlayKind) {
    case 3:
      if (flight) steps = s.play.PuntResult == "BK" ? 10 : 40;
      break;
    case 4:
      // A kick from spot 20 takes 37 steps, so longer kicks stay in the air longer.
      if (flight) steps = s.game.BallSpot + 17;
      break;
    case 5:
      if (flight) steps = 40;
      if (s.play.KickoffYards < 20) steps = 15;
      break;
    case 6:
      if (flight) steps = 10;
      break;
    default:
      if (flight) steps = type == "BOMB" ? 30 : (type == "LONG" || type == FleaFlickerCode) ? 20 : 15;
      if (s.game.PlayKind == 2 && s.call.PassModifier == "OUT") steps += 5;
      break;
  }
  if (s.game.PlayPhase == "EXTRAPOINT" && flight) steps = 10;
  // The caller divides by this number, so it must not fall to zero.
  return std::max(steps, 1L);
}

// Where a ball in flight comes down.
Spot FlightEnd(GAMEFORM& form, const FieldScale& scale, long frame) {
  const LeagueState& s = S();
  const PlayState& p = s.play;
  const PlayText& f = s.text;
  const int forward = scale.Forward();
  switch (s.game.PlayKind) {
    case 3: {
      // The 14 added here cancels the 14 taken off below. With PuntYardage 40, "K" comes down at
      // depth 26, while a result that is neither blocked nor PuntResultCodeA comes down at 40.
      long extra = p.PuntResult == "K" || p.PuntResult == "BK" ? 0 : 14;
      if (p.PuntResult == PuntResultCodeA) extra += 3 + D(5);
      return scale.At(f.DefenseScreenPos1(1, frame), p.PuntResult == "BK" ? 7 : p.PuntYardage + extra - 14);
    }
    case 4:
    case 6: {
      const double posts = forward == 1 ? form.GoalPostRight.Left() : form.GoalPostLeft.Left();
      const double middle = form.GoalPostLeft.Top() + form.GoalPostLeft.Height() / 2.0;
      const double half = form.GoalPostLeft.Height() / 2.0;
      const Spot from{static_cast<double>(form.Fball.Left()), static_cast<double>(form.Fball.Top())};
      if (p.KickResult == "G") return {from.x + (posts - from.x) * 0.95, middle + Jitter(100)};
      if (p.KickResult == "M") {
        // Starts from half the posts' height plus 35, so a miss passes outside them on whichever
        // side the next draw picks.
        const double wide = half + 35 + D(100);
        return {posts, middle + (D(2) == 1 ? wide : -wide)};
      }
      return scale.At(0, 7);
    }
    default:
      break;
  }
  platform::PictureBox* holder = HolderBox(form, frame);
  const long slot = f.PlayerScreenPosition01[frame];
  Spot end = holder != nullptr
                 ? Spot{static_cast<double>(holder->Left()), static_cast<double>(holder->Top())}
                 : Spot{static_cast<double>(form.Fball.Left()), static_cast<double>(form.Fball.Top())};
  if (slot >= 1 && slot <= 11) {
    // Aims at the holder's target for this frame, not where he stands now, because he moves during
    // the same steps.
    end = scale.At(f.OffenseScreenPos1(slot, frame), f.OffenseScreenPos2(slot, frame));
  } else if (slot <= -1 && slot >= -11) {
    end = scale.At(f.DefenseScreenPos1(-slot, frame), f.DefenseScreenPos2(-slot, frame));
  }
  // Works together with the 60 added at the end: a plain catch ends 0 from the target's x when
  // moving right and 145 when moving left.
  end.x += forward == 1 ? -60 : 205;
  if (s.game.PlayKind == 2 && p.PassResult == "X" && p.DroppedPass != "Y") {
    // An incomplete pass that was not dropped normally flies past the target; some passes beyond
    // roughly 30 yards fall short instead.
    double over = 300 + D(300);
    if (p.PassAirYards > 30 + D(10) && D(7) == 1) over = -over;
    end.x += forward * over;
  }
  // Discards the holder's target and any overthrow: the ball drops at the middle of the line of
  // scrimmage.
  if (p.BattedPass == "Y") end = scale.At(0, 0);
  end.x += forward * 60;
  return end;
}

}  // namespace

// The function's static gives all callers the same hook, and the returned reference lets them set
// it. An empty hook is skipped.
std::function<void(long frame)>& AnimationFrameHook() {
  static std::function<void(long)> hook;
  return hook;
}

// With another display style this returns before any random draw or change of state.
void AnimatePlay() {
  LeagueState& s = S();
  const PrefsRecord& prefs = s.settings.PrefsRec;
  if (prefs.DisplayStyle != 1) return;
  GAMEFORM& form = GameForm();
  PlayState& p = s.play;
  PlayText& f = s.text;
  GameState& g = s.game;

  // 1. Set-up.
  s.net.PlayShowing = 1;
  for (int i = 0; i < 3; ++i) VideoDelay();
  // Kept so that the closing step can put the ball's own colour back after the changes below.
  const Long ball_colour = form.Fball.FillColor();
  form.Fball.SetFillColor(0);

  // 2. The paths.
  BuildAnimationPaths();
  const FieldScale scale(form);
  const int forward = scale.Forward();

  // 3. The snap: a long one travels to the receiving player.
  const auto place_ball_beside = [&](platform::PictureBox& box, double along) {
    form.Fball.Move(RoundHalfEven(box.Left() + along), box.Top() + 40);
  };
  if (g.PlayKind != 5) {
    const bool kick = g.PlayKind >= 3;
    const bool single_wing = s.call.SpecialPlayFlag == 5;
    const bool long_snap =
        s.call.CoachOptionA == "Y" || kick || single_wing ||
        IsCodeIn(s.call.OffensePlayType, {FakePuntRunCode, FakeFieldGoalRunACode, FakeFieldGoalRunBCode});
    // Box 1 takes the snap on kinds 4 and 6 and in the single wing, box 6 otherwise. Without a
    // long snap the ball is simply placed beside the receiver.
    const long receiver = (g.PlayKind == 4 || g.PlayKind == 6 || single_wing) ? 1 : 6;
    platform::PictureBox& to = form.OlabVideo(static_cast<int>(receiver));
    if (long_snap) {
      const platform::PictureBox& centre = form.OlabVideo(9);
      form.Fball.SetFillColor(platform::kWhite);
      for (int step = 1; step <= 10; ++step) {
        const double x = centre.Left() + (to.Left() - centre.Left()) * step / 10.0;
        const double y = centre.Top() + (to.Top() - centre.Top()) * step / 10.0;
        form.Fball.Move(RoundHalfEven(x), RoundHalfEven(y));
        VideoDelay();
      }
      form.Fball.SetFillColor(0);
    }
    place_ball_beside(to, forward == 1 ? 183 : -183);
  }

  // 4. Sounds.
  if (g.PlayKind == 1 || g.PlayKind == 2) p.SoundKinds[2] = D(2);
  if (f.FrameCount < 1) f.FrameCount = 1;

  // 5. The frames.
  bool turned = false;
  // Starts at 2, so a FrameCount of 1 plays no frame and goes straight to the ending.
  for (long frame = 2; frame <= f.FrameCount; ++frame) {
    if (prefs.SoundEffects == 1) PlayGameSound(frame);
    const bool flight = f.BallFlightFrames[frame] == 1;
    Spot ball_from{static_cast<double>(form.Fball.Left()), static_cast<double>(form.Fball.Top())};
    Spot ball_to = ball_from;
    if (flight) {
      ball_from.x += forward == 1 ? 160 : 0;
      ball_from.y += 40;
      // Found before the boxes' jitter is drawn; moving it would change the order of the random
      // draws.
      ball_to = FlightEnd(form, scale, frame);
    }
    // Every box's displacement for the frame.
    Spot move[2][12];
    for (bool offence : {true, false}) {
      for (long k = 1; k <= 11; ++k) {
        platform::PictureBox& box = Box(form, offence, k);
        const long lateral = offence ? f.OffenseScreenPos1(k, frame) : f.DefenseScreenPos1(k, frame);
        const long depth = offence ? f.OffenseScreenPos2(k, frame) : f.DefenseScreenPos2(k, frame);
        Spot d{0, 0};
        if (depth != kNoTarget && lateral != kNoTarget) {
          const Spot target = scale.At(lateral, depth);
          // Measured from where the box really stands, so jitter from earlier frames is corrected,
          // not added up.
          d = {target.x - box.Left(), target.y - box.Top()};
        }
        // Attackers always get some jitter, and more without a lateral target. Defenders with a
        // target land on it exactly; without one they only shuffle about their place.
        if (offence) {
          d.x += Jitter(60);
          d.y += Jitter(40);
          if (lateral == kNoTarget) {
            d.x += Jitter(30);
            d.y += Jitter(30);
          }
        } else if (lateral == kNoTarget) {
          d.x += Jitter(50);
          d.y += Jitter(30);
        }
        move[offence ? 0 : 1][k] = d;
      }
    }
    const long steps = StepsOf(frame);
    // Steps are counted from these fixed starts so that rounding cannot pile up. A move of 105 in
    // 10 steps ends at 105; adding a rounded 10.5 each time would end at 100.
    Spot start[2][12];
    for (bool offence : {true, false}) {
      for (long k = 1; k <= 11; ++k) {
        start[offence ? 0 : 1][k] = {static_cast<double>(Box(form, offence, k).Left()),
                                     static_cast<double>(Box(form, offence, k).Top())};
      }
    }
    if (flight) form.Fball.SetFillColor(platform::kWhite);
    // Comes after the flight's white so that the fumble colour wins when both fall in one frame.
    if (frame == f.FumbleFrame) form.Fball.SetFillColor(255);
    const long holder = f.PlayerScreenPosition01[frame];
    if (holder < 0 || (g.PlayKind == 5 && holder > 0) ||
        (p.FumbleResult == "D" && frame >= f.FumbleFrame && f.FumbleFrame > 0)) {
      // Never reset: once the ball has changed direction, it stays on the other side of its holder
      // for the remaining frames.
      turned = true;
    }
    for (long step = 1; step <= steps; ++step) {
      for (bool offence : {true, false}) {
        for (long k = 1; k <= 11; ++k) {
          const Spot& d = move[offence ? 0 : 1][k];
          if (d.x == 0 && d.y == 0) continue;
          platform::PictureBox& box = Box(form, offence, k);
          const Spot& from = start[offence ? 0 : 1][k];
          box.Move(RoundHalfEven(from.x + d.x * step / steps), RoundHalfEven(from.y + d.y * step / steps));
          Reprint(box, offence ? f.OffenseVideoLabels[k] : f.DefenseVideoLabels[k]);
        }
      }
      if (flight) {
        form.Fball.Move(RoundHalfEven(ball_from.x + (ball_to.x - ball_from.x) * step / steps),
                        RoundHalfEven(ball_from.y + (ball_to.y - ball_from.y) * step / steps), 180, 120);
      } else if (platform::PictureBox* box = HolderBox(form, frame)) {
        double along = forward == 1 ? 160 : -120;
        // Moving right, the offset goes from 160 to -100 for a defender and to 400 for an
        // attacker. On a punt a defender's becomes -370.
        if (turned) along += (holder < 0 ? -forward * 260 : forward * 240);
        if (g.PlayKind == 3 && holder < 0) along += -forward * 270;
        place_ball_beside(*box, along);
      }
      // Set on the last step only, so it shows for a single delay before the frame's end resets
      // the colour.
      if (frame == f.InterceptionFrame && step == steps) form.Fball.SetFillColor(65535);
      VideoDelay();
    }
    // f.
    form.Fball.SetFillColor(0);
    form.Fball.SetFilled(true);
    // Stays in place; the move is made for the size, which returns to 180 by 120.
    form.Fball.Move(form.Fball.Left(), form.Fball.Top(), 180, 120);
    if (AnimationFrameHook()) AnimationFrameHook()(frame);
  }

  // 6. A dropped pass rolls back; a batted one bounces.
  if (p.DroppedPass == "Y") {
    for (int i = 0; i < 5; ++i) VideoDelay();
    form.Fball.Move(form.Fball.Left() - forward * 500, form.Fball.Top());
  } else if (p.BattedPass == "Y") {
    VideoDelay();
    form.Fball.Move(form.Fball.Left() - forward * 1000, form.Fball.Top());
  }

  // 7. The whistle, or the home crowd.
  if (prefs.SoundEffects == 1) {
    const bool crowd = HomeCrowdReacts();
    // Keeps the index within slots 0 to 25, the range cleared below; a play of 30 frames uses slot
    // 25.
    const long last = std::min<long>(std::max<long>(f.FrameCount, 0), 25);
    if (crowd) {
      // A touchdown of more than 50 yards gets 7, any other crowd reaction 6. The whistle sounds
      // only when the crowd stays quiet.
      p.SoundKinds[last] = p.TouchdownFlag == "Y" && p.PlayYards > 50 ? 7 : 6;
      PlayGameSound(last);
    } else if (prefs.WhistleSound == 1) {
      p.SoundKinds[last] = 8;
      PlayGameSound(last);
    }
  }

  // 8. Closing.
  platform::Pause((prefs.VideoSpeed + 5) * 0.003);
  platform::Pause(0.25);
  // Emptied so that this play's sounds do not carry over into the next one.
  for (long i = 0; i <= 25; ++i) p.SoundKinds[i] = 0;
  form.Fball.SetFillColor(ball_colour);
  s.net.PlayShowing = 1;
  form.RefreshGameDisplay();
}

}  // namespace zentor
