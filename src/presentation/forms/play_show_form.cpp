/*
 * Presents one play on the game screen: the play-by-play panel, the summary grids and the lineup
 * pictures. A play comes in one of three modes: live, review, or redisplay of a kept play. A live
 * play is animated first, then kept through KeepShownPlay, told line by line from the play-text
 * buffer with sounds and pauses, and closed by resetting its line marks. The other two modes copy
 * the lines held in FilmLines into the labels and return early. All of it works on LeagueState,
 * where ShownPlayIndex picks the kept play and PlayShowing and PbpBusy are raised while the work
 * runs.
 */
#include "presentation/forms/play_show_form.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/forms/game_form.h"
#include "game/forms/game_screen_forms.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "platform/sound.h"
#include "platform/wait.h"
#include "presentation/play_show.h"

namespace zentor {
namespace {

LeagueState& S() {
  return State();
}

bool HumanCoach() {
  const GameState& g = S().game;
  return g.CoachTypes[1] == "H" || g.CoachTypes[2] == "H";
}

// With a human watching, changes are painted at once so that they show during the pauses.
void Paint(platform::Control& control) {
  if (HumanCoach()) control.Refresh();
}

// The first entry of each summary goes into a label and the rest are printed from that label's
// lower edge down, so CurrentY has to be set before each group. An empty summary leaves the old
// caption standing.
void PrintSummary(GAMEFORM& form, long kept) {
  for (int k = 1; k <= 2; ++k) {
    platform::PictureBox& picture = form.AnalysisPicture(k);
    picture.Cls();
    const std::vector<std::string> offence = OffenceSummary(kept);
    const std::vector<std::string> defence = DefenceSummary(kept);
    if (!offence.empty()) form.OffenseLabel(k).SetCaption(offence.front());
    if (!defence.empty()) form.DefenseLabel(k).SetCaption(defence.front());
    picture.SetCurrentY(form.OffenseLabel(k).Top() + form.OffenseLabel(k).Height());
    for (std::size_t i = 1; i < offence.size(); ++i) picture.Print(offence[i]);
    picture.SetCurrentY(form.DefenseLabel(k).Top() + form.DefenseLabel(k).Height());
    for (std::size_t i = 1; i < defence.size(); ++i) picture.Print(defence[i]);
  }
}

// SummaryGrid must supply at least eight rows, since the caption of row 7 is read even when
// with_result is false. That flag only holds back the figure of row 7: ShowPlayByPlay passes false
// before the lines are told and true once they are.
void FillGrid(GAMEFORM& form, long kept, bool with_result) {
  const std::vector<SummaryRow> rows = SummaryGrid(kept);
  for (int k = 1; k <= 2; ++k) {
    platform::Grid& grid = form.Grid(k);
    if (grid.Rows() < 8) grid.SetRows(8);
    if (grid.Cols() < 2) grid.SetCols(2);
    for (int r = 1; r <= 6; ++r) grid.SetTextMatrix(r, 1, "");
    grid.SetColWidth(0, grid.Width() * 3 / 4);
    grid.SetColWidth(1, grid.Width() / 4);
    const int row_height = RoundHalfEven(grid.Height() / 8.3);
    for (int r = 0; r <= 6; ++r) grid.SetRowHeight(r, row_height);
    // The last row takes what is left over, so the eight heights add up to the grid's own. A
    // height of 1660 gives seven rows of 200 and a last one of 260.
    grid.SetRowHeight(7, grid.Height() - 7 * row_height);
    for (int r = 0; r <= 7; ++r) {
      grid.SetTextMatrix(r, 0, rows[static_cast<std::size_t>(r)].caption);
      if (r < 7 || with_result) grid.SetTextMatrix(r, 1, rows[static_cast<std::size_t>(r)].figure);
    }
  }
}

// The kept lines of a play, printed beside the panel's labels on both lineup pictures.
void PrintKeptLines(GAMEFORM& form, long kept) {
  const PlayState& p = S().play;
  for (int k = 1; k <= 2; ++k) {
    platform::PictureBox& picture = form.LineupPbpPicture(k);
    for (int j = 1; j <= 25 && kept >= 1 && kept <= 250; ++j) {
      const std::string line = j <= 30 ? p.FilmLines(kept, j) : std::string();
      if (line.size() <= 1) continue;
      picture.SetCurrentX(0);
      picture.SetCurrentY(form.PBPlabel(j).Top());
      picture.Print(" " + line);
    }
  }
}

}  // namespace

void PlayGameSound(long line) {
  LeagueState& s = S();
  s.sel.LoopIndex5 = line;
  if (line < 0 || line > 25) return;
  const long kind = s.play.SoundKinds[line];
  const std::filesystem::path file = SoundFile(kind);
  if (file.empty()) return;
  platform::PlaySound(file);
  if ((kind == 6 || kind == 7) && s.settings.PrefsRec.DisplayStyle == 1 &&
      s.settings.PrefsRec.ShowVideo == 1) {
    platform::Pause(0.2);
  }
}

void FormsPresentation::ShowPlayByPlay() {
  LeagueState& s = S();
  NetState& n = s.net;
  PlayState& p = s.play;
  const PrefsRecord& prefs = s.settings.PrefsRec;
  GAMEFORM& form = GameForm();
  const bool review = n.PbpReviewMode == "Y";
  const bool redisplay = n.PbpRedisplay == "Y";
  const bool live = !review && !redisplay;
  const bool shown = s.game.NoShowFlag != "Y";

  // 1. A live play is acted out first.
  n.PlayShowing = 1;
  if (live && prefs.ShowVideo == 1) AnimatePlay();

  // 2.
  if (review) form.PBPheaderLabel.SetCaption(kPlayReviewHeading);
  form.PbpTextShape.SetBackColor(prefs.PbpBackColour);
  for (int k = 1; k <= 2; ++k) form.LineupPbpPicture(k).Cls();
  if (!redisplay) {
    form.DownAndBallOnPicture.SetVisible(false);
    form.FlagLabel.SetVisible(false);
    form.MainPbpPicture.SetVisible(true);
  }

  std::unique_ptr<platform::BusyPointer> busy;
  if (live) {
    // 3. The box gives way to the panel, and the labels are made ready.
    for (platform::PictureBox* frame : {&form.OffenseFrame, &form.OffPlayerFrame, &form.DefenseFrame,
                                        &form.DefPlayerFrame, &form.SpecialOffenseFrame}) {
      frame->SetVisible(false);
    }
    form.MainPbpPicture.SetVisible(true);
    busy = std::make_unique<platform::BusyPointer>();
    form.PBPheaderLabel.SetForeColor(255);
    form.PreviousCommand.SetEnabled(false);
    form.NextCommand.SetEnabled(false);
    for (int i = 1; i <= 25; ++i) {
      platform::Label& label = form.PBPlabel(i);
      label.SetFontBold(prefs.PbpFontBold != 0);
      label.SetFontSize(8 + prefs.PbpFontSize);
      label.SetForeColor(prefs.PbpForeColour);
      label.SetBackColor(prefs.PbpBackColour);
      label.SetCaption("");
      // As high as its font needs (a point is 20 twips), so lines do not run into each other.
      label.SetHeight(RoundHalfEven((8 + prefs.PbpFontSize) * 20 * 1.2));
      // Label 1 keeps its place and each later label is set from the one above, so the loop has to
      // run upwards. With PbpFontSize 2 the height is 10 * 20 * 1.2 = 240 twips, and the lines
      // stand 250 apart.
      if (i >= 2) {
        const platform::Label& above = form.PBPlabel(i - 1);
        label.SetTop(above.Top() + label.Height() + 10);
      }
    }
    // 4. The defence's call in the header.
    form.PBPheaderLabel.SetCaption(PlayHeaderText());
    if (form.Height() <= 7200) {
      for (int i = 1; i <= 24; ++i) form.PBPlabel(i).SetFontBold(false);
    }
    // 5.
    if (HumanCoach()) {
      Paint(form.PBPheaderLabel);
      platform::Pause(0.75);
      platform::Pause(prefs.PbpPause * 0.1);
    }
    // 6. to 8. Kept, summed up.
    KeepShownPlay();
  }
  // Read only after KeepShownPlay has run, so that a live play uses the index as that call leaves
  // it.
  const long kept = n.ShownPlayIndex;
  PrintSummary(form, kept);
  FillGrid(form, kept, false);

  // 9.
  if (live) {
    const long last = s.text.PlayTextCount;
    // The last line is given the spot where the play ended: from 60 with a gain of 12 that is 48.
    if (last >= 0 && last <= 25) p.TextLineBallSpot[last] = s.game.BallSpot - p.PlayYards;
    form.BlitzFrame.SetVisible(false);
  }
  // The sides are not exchanged here at the end of a half: the penalty and the statistics of
  // the play, which follow the show, must still see the side that had the ball.
  n.PbpBusy = 1;

  // 10. The lines, one by one.
  const long count = live ? s.text.PlayTextCount : 25;
  const bool paced = live && shown && (prefs.DisplayStyle == 0 || prefs.ShowVideo == 0);
  for (long i = 1; i <= count; ++i) {
    const int j = static_cast<int>(std::min<long>(i, 25));
    if (live && prefs.SoundEffects == 1) PlayGameSound(i);
    platform::Label& label = form.PBPlabel(j);
    if (live) {
      label.SetCaption(Trim(s.text.PlayTextLines[i]));
    } else {
      label.SetCaption(kept >= 1 && kept <= 250 && j <= 30 ? p.FilmLines(kept, j) : std::string());
    }
    Paint(label);
    if (live && j == p.PenaltyTextLine) {
      // Right of the line, but never outside the panel, whose lines run its whole width.
      const int right = form.PbpPicture.Width() - form.FlagLabel.Width() - 60;
      form.FlagLabel.Move(std::min(label.Left() + label.Width() + 150, right), label.Top());
      form.FlagLabel.SetVisible(true);
      Paint(form.FlagLabel);
    }
    if (paced) platform::Pause(LinePause());
  }

  // 11. The kept lines beside the lineups too.
  PrintKeptLines(form, kept);
  // Review and redisplay end here. The defensive summary, the closing pause and the clearing of
  // spots and sounds below belong to a live play only.
  if (!live) {
    form.PBPheaderLabel.SetCaption(kPlayReviewHeading);
    n.PbpReviewMode = "N";
    n.PbpBusy = 0;
    n.PlayShowing = 0;
    FillGrid(form, kept, true);
    return;
  }

  // 12. The home crowd.
  if (HomeCrowdReacts() && prefs.SoundEffects == 1) {
    const long last = s.text.PlayTextCount;
    if (last >= 0 && last <= 25) {
      // The kind is stored first because PlayGameSound reads it back from SoundKinds. A touchdown
      // of 51 yards gives 7; one of exactly 50 gives 6.
      p.SoundKinds[last] = p.TouchdownFlag == "Y" && p.PlayYards > 50 ? 7 : 6;
      PlayGameSound(last);
    }
  }

  // 13. The defence's summary under the lines, and in the film.
  const std::string summary = DefensiveSummaryText();
  // After nine lines the summary goes to label 11, leaving one label blank. From 24 lines on it
  // overwrites what label 24 was showing.
  const int at = static_cast<int>(std::min<long>(s.text.PlayTextCount + 2, 24));
  form.PBPlabel(at).SetCaption(summary);
  if (kept >= 1 && kept <= 250 && kept == p.KeptPlayCount) {
    const long line = s.text.PlayTextCount + 2;
    if (line <= 30) p.FilmLines(kept, line) = "";
    if (!summary.empty()) {
      if (line + 1 <= 30) p.FilmLines(kept, line + 1) = "Defense:";
      if (line + 2 <= 30) p.FilmLines(kept, line + 2) = summary;
    }
  }
  for (int k = 1; k <= 2; ++k) {
    platform::PictureBox& picture = form.LineupPbpPicture(k);
    picture.SetCurrentX(0);
    picture.SetCurrentY(form.PBPlabel(at).Top());
    picture.Print(" " + summary);
  }

  // 14. Closing.
  n.PbpReviewMode = "N";
  n.PbpBusy = 0;
  // 999 stands for a line without a ball spot, which the pass description tests for. Spots and,
  // further down, sounds are cleared so that the same line numbers of the next play do not inherit
  // them.
  for (long i = 0; i <= 25; ++i) p.TextLineBallSpot[i] = 999;
  FillGrid(form, kept, true);
  form.PBPheaderLabel.SetForeColor(0);
  if (s.net.NetGameFlag == "Y" || s.net.InternetClient == "Y") platform::Pause(0.3);
  platform::Pause(ClosingPause());
  busy.reset();
  for (long i = 0; i <= 25; ++i) p.SoundKinds[i] = 0;
  n.PbpReviewMode = "N";
  n.PlayShowing = 0;
}

}  // namespace zentor
