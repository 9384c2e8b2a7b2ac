// The field of the game screen: both displays drawn for a table of situations (ball spots,
// platoons, kicks, weather), a shown game acted out on the horizontal field to its booked end,
// and the showing of a play's text with its pauses, flag and review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "game/field_layout.h"
#include "game/forms/game_screen_fixture.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_table_files.h"
#include "platform/sound.h"
#include "presentation/forms/play_show_form.h"

namespace zentor {
namespace {

using testing_game::TakePicture;

// Draws situations on the game screen with the real presentation installed. Situation writes the
// wanted state and redraws; the tests then measure the controls against the layout tables and take
// pictures.
class FieldDisplayTest : public testing_game::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    // Only a pointer to the fixture's own member is handed over, so TearDown takes it out again
    // before the member is destroyed.
    InstallPresentation(&presentation_);
    // The field pictures the build draws for each weather.
    State().sel.LogoFolder = (std::filesystem::path(ZENTOR_PROGRAM_FILES) / kLogoFolderName).string();
  }
  void TearDown() override {
    // A test's hook may refer to its local variables, which are gone by now, so it must not stay
    // installed.
    AnimationFrameHook() = nullptr;
    InstallPresentation(nullptr);
    GameScreenTest::TearDown();
  }

  // A shown game at a snap of the offence, drawn on the display asked for.
  GAMEFORM& Situation(int display, long ball, long off_platoon, long def_platoon,
                      const char* phase = "OFFENSE") {
    LeagueState& s = State();
    s.settings.PrefsRec.DisplayStyle = static_cast<Byte>(display);
    // The game is set up and the screen shown once per test; later calls only change the state and
    // draw again.
    if (!started_) {
      SetUpShownGame("H", "H", 3);
      Screen().Show();
      started_ = true;
    }
    GameState& g = s.game;
    g.PlayPhase = phase;
    g.BallSpot = ball;
    g.Down = 2;
    // Seven to go, or the distance to the goal if that is less: a ball on the 2 gives 2, which is
    // goal to go.
    g.YardsToGo = std::min(ball, 7L);
    g.OffPlatoon = off_platoon;
    g.DefPlatoon = def_platoon;
    s.play.GameStarted = "Y";
    GAMEFORM& form = Screen();
    // Drawn only now, when ball, platoons and phase are all in place.
    form.RefreshGameDisplay();
    form.DrawOffenseFormation();
    form.DrawDefenseFormation();
    return form;
  }

  FormsPresentation presentation_;
  bool started_ = false;
};

// Where a place from the reference field falls on a field of this size. Equal whole sizes give a
// scale of exactly 1. Ties go to the even number: at half size 4475 gives 2237.5 and so 2238,
// while 3225 gives 1612.5 and so 1612.
int Scaled(double at, double size, double reference) {
  const double scale = static_cast<long>(size) != static_cast<long>(reference) ? size / reference : 1.0;
  return RoundHalfEven(at * scale);
}

TEST_F(FieldDisplayTest, TheVerticalMarksStandWhereTheFormationTablesPutThem) {
  struct Case {
    long ball, off_platoon, def_platoon;
    const char* name;
  };
  // The ball is given as its distance from the goal attacked, so 95 is the offence's own 5. The
  // platoons vary along with it to bring up different formations.
  const std::vector<Case> cases = {{95, 1, 1, "own-5"}, {50, 2, 3, "midfield"}, {2, 3, 6, "goal-line"},
                                   {35, 4, 4, "p4"},    {60, 5, 5, "p5"},       {20, 6, 7, "p7"},
                                   {70, 7, 2, "p2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GAMEFORM& form = Situation(0, c.ball, c.off_platoon, c.def_platoon);
    const double w = form.FieldPicture.Width(), h = form.FieldPicture.Height();
    // The centre and the guards.
    EXPECT_EQ(form.Olab(9).Left(), Scaled(4475, w, kReferenceFieldWidth));
    EXPECT_EQ(form.Olab(9).Top(), Scaled(1970, h, kReferenceFieldHeight));
    EXPECT_EQ(form.Olab(8).Left(), Scaled(3225, w, kReferenceFieldWidth));
    EXPECT_EQ(form.Olab(8).Top(), Scaled(2010, h, kReferenceFieldHeight));
    for (int i = 1; i <= 11; ++i) {
      EXPECT_TRUE(form.Olab(i).Visible()) << i;
      EXPECT_TRUE(form.Dlab(i).Visible()) << i;
      // The boxes of the horizontal display must be hidden here; the next test checks the reverse.
      EXPECT_FALSE(form.OlabVideo(i).Visible()) << i;
      EXPECT_FALSE(form.OlabText(i).Caption().empty()) << i;
    }
    // The marks are the defence's places of the layout, scaled.
    FieldMarks marks;
    // Worked out afresh from the state, so the form is compared with the layout and not with its
    // own results.
    PlaceDefenseMarks(marks);
    for (int i = 1; i <= 11; ++i) {
      // With the inset shown, a mark whose right edge comes within 75 units of it is not held to
      // its table place.
      if (State().settings.PrefsRec.DisplayInset == 1 &&
          form.Dlab(i).Left() + form.Dlab(i).Width() + 75 >= form.InsetFieldPicture.Left())
        continue;
      EXPECT_EQ(form.Dlab(i).Left(), Scaled(marks[static_cast<std::size_t>(i)].x, w, kReferenceFieldWidth))
          << i;
      EXPECT_EQ(form.Dlab(i).Top(), Scaled(marks[static_cast<std::size_t>(i)].y, h, kReferenceFieldHeight))
          << i;
    }
    TakePicture(form, std::string("vertical-") + c.name);
  }
  // On the 3 the end zone ends at the goal line's row.
  GAMEFORM& form = Situation(0, 3, 1, 1);
  // The bottom edge of the end zone meets the row three yards on from the ball, and the rows
  // beyond it lose their hash marks.
  EXPECT_EQ(form.VerticalEndZoneShape.Top() + form.VerticalEndZoneShape.Height(), form.LeftHash(3).Y1());
  EXPECT_LE(form.VerticalEndZoneShape.Top(), 0) << "the rows beyond the goal line lie in the end zone";
  EXPECT_FALSE(form.LeftHash(1).Visible());
  TakePicture(form, "vertical-goal-to-go");
}

TEST_F(FieldDisplayTest, TheHorizontalBoxesStandByTheBallAsFrameZeroSays) {
  struct Case {
    long ball, off_platoon, def_platoon;
    const char* phase;
    const char* name;
  };
  const std::vector<Case> cases = {{95, 1, 1, "OFFENSE", "own-5"},
                                   {50, 2, 4, "OFFENSE", "midfield"},
                                   {2, 3, 7, "OFFENSE", "goal-line"},
                                   {62, 1, 1, "PUNT", "punt"},
                                   {20, 1, 1, "FIELDGOALRETURN", "field-goal"},
                                   {65, 1, 1, "KICKOFF", "kickoff"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GAMEFORM& form = Situation(1, c.ball, c.off_platoon, c.def_platoon, c.phase);
    const GameState& g = State().game;
    const PlayText& f = State().text;
    // The way the picture is turned: -1 when team 1 has the ball, 1 otherwise. It mirrors both the
    // places across the field and the depths along it.
    const int d = g.OffenseTeam == 1 ? -1 : 1;
    for (int i = 1; i <= 11; ++i) {
      EXPECT_TRUE(form.OlabVideo(i).Visible()) << i;
      EXPECT_TRUE(form.DlabVideo(i).Visible()) << i;
      EXPECT_FALSE(form.Olab(i).Visible()) << i;
    }
    // Across the field each box stands by its lateral place.
    const int centre = form.Image1.Height() / 2 - form.OlabVideo(1).Height() / 2 - 35;
    for (int i = 1; i <= 11; ++i) {
      // One lateral unit is 100 on the screen: a player at 3 stands 300 above the middle when d is
      // -1 and 300 below it when d is 1.
      EXPECT_EQ(form.OlabVideo(i).Top(), centre + f.OffenseScreenPos1(i, 0) * 100 * d) << i;
    }
    // Only a play from scrimmage uses the base beside the ball; kicks place their boxes otherwise.
    if (std::string(c.phase) == "OFFENSE") {
      // The centre at the base beside the ball, everyone else by his depth.
      const double base = d == -1 ? form.Fball.Left() - form.Fball.Width() / 2.0 - 50
                                  : form.Fball.Left() + form.Fball.Width() / 2.0 + 30;
      EXPECT_EQ(form.OlabVideo(9).Left(), RoundHalfEven(base));
      // Depth behind the line is negative. With d at -1 and a depth of -5 this is base - 500 - 50,
      // so the passer stands farther back on his own side of the ball.
      EXPECT_EQ(form.OlabVideo(6).Left(), RoundHalfEven(base - d * f.OffenseScreenPos2(6, 0) * 100 + 50 * d));
      // Hidden at goal to go: on the 2 it is 2 < 2, which is false, while at midfield 7 < 50 shows
      // it.
      EXPECT_EQ(form.FirstDownLine.Visible(), g.YardsToGo < g.BallSpot);
    }
    if (std::string(c.phase) == "KICKOFF") {
      // The kicking side at its ball, the receiving front line 10 yards off it on its own side,
      // the returner deep on the field.
      const int toward_receivers = g.OffenseTeam == 1 ? -1 : 1;
      // Multiplying by the direction lets one comparison serve both ways of play: above 0 is the
      // receivers' side of the ball, below 0 the kickers'.
      for (int i = 7; i <= 11; ++i)
        EXPECT_GT((form.OlabVideo(i).Left() - form.Fball.Left()) * toward_receivers, 0) << i;
      EXPECT_LT((form.DlabVideo(6).Left() - form.Fball.Left()) * toward_receivers, 0);
      EXPECT_GE(form.OlabVideo(1).Left(), 0);
      EXPECT_LE(form.OlabVideo(1).Left() + form.OlabVideo(1).Width(), form.FieldPicture.Width());
    }
    TakePicture(form, std::string("horizontal-") + c.name);
  }
}

TEST_F(FieldDisplayTest, RainAndSnowShowOnBothDisplays) {
  for (const char* weather : {"Rain", "Snow"}) {
    LeagueState& s = State();
    s.play.WeatherSetting = weather;
    s.play.Raining = std::string(weather) == "Rain" ? 1 : 0;
    s.play.Snowing = std::string(weather) == "Snow" ? 1 : 0;
    // Cleared with each change of weather, so that the art of the last one does not count as
    // loaded.
    s.play.FieldArtLoaded = 0;
    for (int display : {0, 1}) {
      GAMEFORM& form = Situation(display, 40, 1, 1);
      TakePicture(form, std::string(display == 0 ? "vertical-" : "horizontal-") +
                            (weather[0] == 'R' ? "rain" : "snow"));
    }
  }
}

TEST_F(FieldDisplayTest, AShownGameIsActedOutOnTheHorizontalFieldToItsBookedEnd) {
  LeagueState& s = State();
  // The phrases must be in the table before the game starts, because each play's text is made from
  // them.
  LoadPlayByPlayText();
  PrefsRecord& prefs = s.settings.PrefsRec;
  prefs.DisplayStyle = 1;
  prefs.ShowVideo = 1;
  prefs.SoundEffects = 1;
  prefs.WhistleSound = 1;
  prefs.VideoSpeed = 3;
  // Emptied so that the check at the end sees only sounds of this game.
  platform::ClearPlayedSounds();
  // Three frames of the first completed pass of some length.
  std::vector<long> pictured;
  AnimationFrameHook() = [&](long frame) {
    const PlayState& p = State().play;
    if (!pictured.empty() && pictured.size() >= 3) return;
    // Other plays, and completions of less than 8 yards in the air, are passed over until a
    // fitting one comes.
    if (State().game.PlayKind != 2 || p.PassResult != "C" || p.PassAirYards < 8) return;
    const long last = State().text.FrameCount;
    // An early, a middle and the last frame: with 6 frames these are 2, 4 and 6.
    if (frame == 2 || frame == last / 2 + 1 || frame == last) {
      pictured.push_back(frame);
      TakePicture(Screen(), "pass-frame" + std::to_string(pictured.size()));
    }
  };
  SetUpShownGame("C", "C", 17);
  // With autoplay on, Show plays the whole game before it returns, so the hook and all settings
  // have to be ready by now and the results can be checked right after it.
  s.game.AutoplayOn = "Y";
  Screen().Show();
  EXPECT_EQ(s.play.GameDoneRun, "Y");
  EXPECT_GT(s.play.KeptPlayCount, 100);
  EXPECT_EQ(testing_game::BookedScores().size(), 2u);
  EXPECT_EQ(pictured.size(), 3u);
  EXPECT_FALSE(platform::PlayedSounds().empty());
  // Both markers must be down again, or the screen would still count as busy showing a play.
  EXPECT_EQ(s.net.PlayShowing, 0);
  EXPECT_EQ(s.net.PbpBusy, 0);
}

TEST_F(FieldDisplayTest, APlaysLinesAreShownWithTheirPausesFlagAndKeptForReview) {
  LeagueState& s = State();
  GAMEFORM& form = Situation(0, 40, 1, 1);
  PrefsRecord& prefs = s.settings.PrefsRec;
  prefs.SoundEffects = 1;
  prefs.ShowVideo = 1;
  s.settings.GameSpeed = 1;
  s.game.PlayKind = 1;
  s.text.PlayTextCount = 4;
  for (long i = 1; i <= 4; ++i) s.text.PlayTextLines[i] = "line " + std::to_string(i);
  // The third of the four lines tells of the penalty, so the flag has to appear beside label 3.
  s.play.PenaltyTextLine = 3;
  s.play.PlayYards = 4;
  s.net.PbpReviewMode = "N";
  s.net.PbpRedisplay = "N";
  const long kept_before = s.play.KeptPlayCount;
  // The platform keeps one growing list of pauses; this copies those added since a remembered
  // length, which must be taken just before the call under test.
  const auto pauses_since = [](std::size_t from) {
    const std::vector<double>& all = platform::testing_platform::Pauses();
    return std::vector<double>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
  };
  std::size_t from = platform::testing_platform::Pauses().size();
  Presentation().ShowPlayByPlay();
  // Sound effects on at game speed 1: each line waits 0.2 s, not 1/14 s.
  const std::vector<double> pauses = pauses_since(from);
  // One pause of 0.2 for each of the four lines. Only this value is counted, so pauses of other
  // lengths do not matter.
  EXPECT_EQ(std::count(pauses.begin(), pauses.end(), 0.2), 4);
  EXPECT_EQ(form.PBPlabel(2).Caption(), "line 2");
  EXPECT_TRUE(form.FlagLabel.Visible());
  EXPECT_EQ(form.FlagLabel.Top(), form.PBPlabel(3).Top());
  EXPECT_EQ(s.play.KeptPlayCount, kept_before + 1);
  // The kept copy is read at the new count, which is the index of the play just stored.
  EXPECT_EQ(s.play.FilmLines(s.play.KeptPlayCount, 4), "line 4");
  EXPECT_EQ(s.net.PlayShowing, 0);
  TakePicture(form, "play-shown");

  // On the horizontal display with the animation the lines come without pauses of their own.
  prefs.DisplayStyle = 1;
  prefs.ShowVideo = 1;
  // With sound off a line's own pause would be the game speed over 14, here 1/14 s, and that is
  // the value that must not occur below.
  prefs.SoundEffects = 0;
  form.DrawOffenseFormation();
  form.DrawDefenseFormation();
  from = platform::testing_platform::Pauses().size();
  Presentation().ShowPlayByPlay();
  const std::vector<double> later = pauses_since(from);
  EXPECT_EQ(std::count(later.begin(), later.end(), s.settings.GameSpeed / 14.0), 0);

  // Reviewing an earlier play changes nothing kept.
  const long kept = s.play.KeptPlayCount;
  // Two plays have been shown and kept by now, so this points at the first of them.
  s.net.ShownPlayIndex = kept - 1;
  s.net.PbpReviewMode = "Y";
  Presentation().ShowPlayByPlay();
  EXPECT_EQ(s.play.KeptPlayCount, kept);
  EXPECT_EQ(form.PBPlabel(1).Caption(), "line 1");
  // Showing the earlier play ends the review mode by itself, so the next play is shown and kept as
  // usual.
  EXPECT_EQ(s.net.PbpReviewMode, "N");
}

}  // namespace
}  // namespace zentor
