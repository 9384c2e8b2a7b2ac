// The scoreboard, status lines and team panels of the game screen, repainted from the game in
// progress. Nothing here keeps state of its own; the repaint leaves the shared selectors as it
// found them, so that a routine that refreshes the screen can go on with its own slot.
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "coach/snap_loop.h"
#include "engine/formation_roles.h"
#include "exchange/net_services.h"
#include "game/forms/game_form.h"
#include "game/forms/game_form_art.h"
#include "game/game_display_texts.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "platform/colors.h"
#include "platform/picture.h"
#include "platform/text.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

LeagueState& S() {
  return State();
}

bool Vertical() {
  return S().settings.PrefsRec.DisplayStyle == 0;
}

bool IsOffensePhase(const std::string& phase) {
  return phase == "OFFENSE" || phase == "EXTRAPOINTOFFENSE";
}

bool IsDefensePhase(const std::string& phase) {
  return phase == "DEFENSE" || phase == "EXTRAPOINTDEFENSE";
}

// Puts the selectors back when a display step leaves.
class KeepSelectors {
 public:
  KeepSelectors() : sel_(S().sel), slot_(sel_.TeamSlot), team_(sel_.TeamNumber), set_(sel_.StatSet) {}
  ~KeepSelectors() {
    sel_.TeamSlot = slot_;
    sel_.TeamNumber = team_;
    sel_.StatSet = set_;
  }
  KeepSelectors(const KeepSelectors&) = delete;
  KeepSelectors& operator=(const KeepSelectors&) = delete;

 private:
  Selectors& sel_;
  Long slot_, team_, set_;
};

fs::path LogoFolderPath() {
  const std::string& folder = S().sel.LogoFolder;
  return folder.empty() ? ProgramFolderPath() / kLogoFolderName : fs::path(folder);
}

// The file of a league-data picture name in the logo folder, and its length (0 when missing).
std::uintmax_t LogoFileLength(const std::string& name, fs::path& path) {
  path = ConfinedPath(LogoFolderPath(), name);
  if (path.empty()) return 0;
  std::error_code ec;
  const std::uintmax_t length = fs::file_size(path, ec);
  return ec ? 0 : length;
}

// The default pictures of the field of the horizontal display, dry, in rain and in snow.
constexpr char kDryFieldPicture[] = "FieldDry.jpg";
constexpr char kRainFieldPicture[] = "FieldRain.jpg";
constexpr char kSnowFieldPicture[] = "FieldSnow.jpg";

bool FieldPictureName(const std::string& name) {
  if (name.size() < 8) return false;
  const std::string ending = ToUpper(name.substr(name.size() - 4));
  return ending == ".BMP" || ending == ".JPG" || ending == "JPEG" || ending == ".GIF";
}

}  // namespace

void GAMEFORM::RefreshGameDisplay() {
  LeagueState& s = S();
  GameState& g = s.game;
  const PrefsRecord& prefs = s.settings.PrefsRec;
  KeepSelectors keep;

  // 1. Before the first play.
  if (g.OffenseTeam == 0) {
    g.OffenseTeam = 1;
    g.DefenseTeam = 2;
    g.OffPlatoon = g.DefPlatoon = 1;
  }
  // 2. The peer's scoreboard.
  if (s.net.NetGameFlag == "Y") Net().IntSendScoreboard();
  // 3., 4. Pictures.
  LoadTeamPictures();
  if (g.Down == 1 || g.ResumedGame == "Y") LoadLogos();
  // 5. The elements of the field display.
  ShowDisplayKind();
  const bool vertical = Vertical();
  InsetFieldPicture.SetVisible(vertical && prefs.DisplayInset == 1);
  for (int i = 1; i <= 11; ++i) {
    OlabText(i).SetOpaque(!vertical);
    DlabText(i).SetOpaque(!vertical);
  }
  VerticalEndZoneShape.SetVisible(vertical);
  if (vertical) {
    for (int k = 1; k <= 12; ++k) RightHash(k).SetVisible(prefs.DisplayInset != 1);
  } else {
    LeftHash(0).SetVisible(false);
    RightHash(0).SetVisible(false);
    for (int k = 1; k <= 3; ++k) {
      OldYardline(k).SetVisible(false);
      LeftYardmarker(k).SetVisible(false);
      RightYardmarker(k).SetVisible(false);
    }
  }
  // 6., 7. Weather and caption.
  const std::string weather = WeatherText();
  SetCaption(GameCaption(weather));
  for (int k = 1; k <= 2; ++k) WeatherLabel(k).SetCaption(weather);
  // 8. Time-outs, beside the yardage lines.
  for (Long side = 1; side <= 2; ++side) {
    Label& label = TimeoutLabel(static_cast<int>(side));
    label.SetCaption(TimeoutText(side));
    label.SetToolTipText(TimeoutTip(side));
  }
  TimeoutLabel(1).SetLeft(ScoreBoardStatLabel(1).Left() + ScoreBoardStatLabel(1).Width() + 390);
  TimeoutLabel(2).SetLeft(ScoreBoardStatLabel(2).Left() - 390 - TimeoutLabel(2).Width());
  // 9.
  RepaintGameScreen();
  // 10. The platoons' unit totals.
  if (IsOffensePhase(g.PlayPhase)) OffensePlatoonList.SetToolTipText(OffensePlatoonTip());
  if (IsDefensePhase(g.PlayPhase)) DefensePlatoonList.SetToolTipText(DefensePlatoonTip());
  // 11. to 14. Drive, scores, clock, quarter, down and distance.
  DriveLabel.SetCaption(DriveText());
  VISITORLABEL.SetCaption(ScoreLabelText(1));
  HOMELABEL.SetCaption(ScoreLabelText(2));
  ClockLabel.SetCaption(ClockText(g.GameClock));
  if (g.NoShowFlag != "Y") ClockLabel.Refresh();
  QUARTERLABEL.SetCaption(NumText(g.Quarter));
  const DownDistanceTexts down = DownDistanceText();
  DownLabel.SetCaption(down.down);
  OffenseDownLabel.SetCaption(down.offense_down);
  OnLabel.SetCaption(down.ball_on);
  OnLabel.SetForeColor(down.red_zone ? platform::kRed : platform::kWhite);
  BallOnOffenseLabel.SetCaption(down.ball_on_offense);
  DownAndBallOnPicture.SetBackColor(down.red_zone ? platform::kRed : platform::kBlack);
  // 15., 16., 17. Statistics on the field and the platoons' grades.
  ShowFieldStatistics();
  ShowRatingPictures();
  // 18. The defence's marks are as large as the offence's.
  for (int i = 1; i <= 11; ++i) {
    Dlab(i).Move(Dlab(i).Left(), Dlab(i).Top(), Olab(1).Width(), Olab(1).Height());
    DlabText(i).Move(DlabText(i).Left(), DlabText(i).Top(), OlabText(1).Width(), OlabText(1).Height());
  }
  // 19., 20.
  LoadEndZoneArt();
  PlaceInsetBall();
}

void GAMEFORM::ShowFieldStatistics() {
  const LeagueState& s = S();
  const PrefsRecord& prefs = s.settings.PrefsRec;
  const bool vertical = Vertical();
  for (int i = 1; i <= 6; ++i) {
    Label& stat = Ostat(i);
    const std::string text = prefs.OffensiveStatsOnField == 0 || !vertical ? "" : OffensiveFieldStat(i);
    stat.SetCaption(text);
    stat.Move(Olab(i).Left(), Olab(i).Top() + Olab(i).Height() + 20, Olab(i).Width(), stat.Height());
    stat.SetVisible(!text.empty());
  }
  for (int i = 1; i <= 11; ++i) {
    Label& stat = Dstat(i);
    const std::string text = prefs.DefensiveStatsOnField == 0 || !vertical ? "" : DefensiveFieldStat(i);
    stat.SetCaption(text);
    stat.Move(Dlab(i).Left(), Dlab(i).Top() - stat.Height(), Dlab(i).Width(), stat.Height());
    stat.SetVisible(!text.empty());
  }
}

void GAMEFORM::ShowRatingPictures() {
  for (Long side = 1; side <= 2; ++side) {
    const std::vector<std::string> lines = RatingLines(side);
    for (const int k : {static_cast<int>(side), static_cast<int>(side) + 2}) {
      Picture& picture = RatingPicture(k);
      picture.SetBackColor(FillColour(side));
      picture.SetForeColor(TextColour(side));
      picture.Cls();
      for (const std::string& line : lines) {
        picture.SetCurrentX(60);
        picture.Print(line);
      }
    }
  }
}

void GAMEFORM::LoadLogos() {
  const LeagueState& s = S();
  for (Long side = 1; side <= 2; ++side) {
    const std::string name = Trim(s.slots.TeamMiscRec[side].LogoFile.str());
    if (name.size() < 9) continue;
    fs::path path;
    const std::uintmax_t length = LogoFileLength(name, path);
    platform::Picture logo = length < 50 ? DefaultLogoArt() : platform::LoadPicture(path);
    SmallLogoImage(static_cast<int>(side)).SetPicture(logo);
    SmallLogoImage(static_cast<int>(side) + 2).SetPicture(logo);
  }
}

void GAMEFORM::LoadTeamPictures() {
  LeagueState& s = S();
  PlayState& p = s.play;
  if (Vertical() || p.FieldArtLoaded != 0) return;
  p.FieldArtLoaded = 1;
  const TeamMiscRecord& home = s.slots.TeamMiscRec[2];
  auto chosen = [](const FixedText<30>& own, const char* fallback) {
    const std::string name = Trim(own.str());
    return name.empty() ? std::string(fallback) : name;
  };
  std::string name = chosen(home.FieldImages[1], kDryFieldPicture);
  if (p.Raining > 0) name = chosen(home.FieldImages[2], kRainFieldPicture);
  if (p.Snowing > 0) name = chosen(home.FieldImages[3], kSnowFieldPicture);
  if (!FieldPictureName(name)) return;
  fs::path path;
  if (LogoFileLength(name, path) <= 250) return;
  const platform::Picture picture = platform::LoadPicture(path);
  if (!picture.Empty()) Image1.SetPicture(picture);
}

void GAMEFORM::LoadEndZoneArt() {
  LeagueState& s = S();
  PlayState& p = s.play;
  if (s.settings.PrefsRec.EndZoneLogosShown != 1 || p.EndZoneArtLoaded != 0) return;
  p.EndZoneArtLoaded = 1;
  const TeamMiscRecord& home = s.slots.TeamMiscRec[2];
  auto load = [](const std::string& name, Image& image) {
    if (name.size() <= 6) return false;
    fs::path path;
    if (LogoFileLength(name, path) <= 50) return false;
    const platform::Picture picture = platform::LoadPicture(path);
    if (picture.Empty()) return false;
    image.SetPicture(picture);
    return true;
  };
  if (Vertical()) {
    if (load(Trim(home.VerticalEndZoneImage.str()), VerticalEndZoneImage))
      VerticalEndZoneImage.SetVisible(true);
  } else {
    for (int k = 1; k <= 2; ++k) load(Trim(home.EndZoneImages[k].str()), EndZoneImage(k));
  }
}

void GAMEFORM::PlaceInsetBall() {
  const LeagueState& s = S();
  if (!Vertical() || s.settings.PrefsRec.DisplayInset != 1) return;
  for (int k = 0; k <= 12; ++k) RightHash(k).SetVisible(false);
  for (int k = 1; k <= 3; ++k) RightYardmarker(k).SetVisible(false);
  if (!InsetFieldPicture.Visible()) return;
  const int top = FieldInsetShape.Top() + static_cast<int>((s.game.BallSpot + 10) *
                                                           static_cast<long>(FieldInsetShape.Height()) / 120);
  InsetFb.SetTop(top);
}

void GAMEFORM::RepaintGameScreen() {
  LeagueState& s = S();
  const GameState& g = s.game;
  if (g.NoShowFlag == "Y") return;
  KeepSelectors keep;
  // 1. The reset hides the defence's marks with the offence's but draws only the offence; the
  // defence is drawn again so that both sides stand on the field for the opening kickoff.
  if (s.play.GameStarted != "Y") {
    ResetPlayerLabels();
    DrawDefenseFormation();
  }
  // 2. Both team panels.
  for (Long side = 1; side <= 2; ++side) {
    s.sel.TeamSlot = side;
    DisplayTeamStatPicture();
    DisplayGameStats();
    DisplayLineupGrid();
    if (s.net.ShownPlayIndex < 1) s.net.ShownPlayIndex = 1;
    platform::TabControl& tabs = LineupTab(static_cast<int>(side));
    repainting_ = true;
    tabs.SetTab(s.settings.PrefsRec.LineupTabShown[side]);
    repainting_ = false;
    tabs.SetTabCaption(0, Trim(s.slots.TeamRec[side].Abbreviation.str()));
  }
  // 3. The coverage grid.
  CoverGrid.Clear();
  CoverGrid.SetTextMatrix(0, 0, std::string(kCoverReceiverTitle));
  CoverGrid.SetTextMatrix(0, 1, std::string(kCoverDefenderTitle));
  const auto rows = CoverGridRows();
  for (int r = 1; r <= 5; ++r) {
    CoverGrid.SetTextMatrix(r, 0, rows[r - 1][0]);
    CoverGrid.SetTextMatrix(r, 1, rows[r - 1][1]);
  }
  FitCoverGrid();
  // 4., 5. Team colours, names and yardage lines.
  for (Long side = 1; side <= 2; ++side) {
    const int k = static_cast<int>(side);
    const Long text = TextColour(side), fill = FillColour(side);
    for (const int i : {k, k + 2}) {
      TeamShape(i).SetFillColor(fill);
      TeamShape(i).SetBorderColor(text);
      LineupTeamLabel(i).SetBackColor(fill);
      LineupTeamLabel(i).SetForeColor(text);
      LineupTeamLabel(i).SetCaption(LineupTeamText(side));
    }
    LineupGrid(k).SetForeColor(text);
    LineupGrid(k).SetBackColor(fill);
    ScoreBoardStatLabel(k).SetCaption(YardageLineText(side));
  }
}

void GAMEFORM::DisplayLineupGrid() {
  const LeagueState& s = S();
  const Long side = s.sel.TeamSlot;
  if (side < 1 || side > 2) return;
  // 1. The ball beside the name of the side that has it.
  const Label& owner = s.game.OffenseTeam == 2 ? HOMELABEL : VISITORLABEL;
  ScoreboardFB.SetLeft(owner.Left() - ScoreboardFB.Width() - 1);
  // 2. to 4.
  platform::Grid& grid = LineupGrid(static_cast<int>(side));
  const LineupGridText text = LineupGridRows(side);
  grid.Clear();
  grid.SetRows(11);
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  grid.SetCols(text.kicking ? 1 : 3);
  FitLineupGrid(static_cast<int>(side));
  for (int r = 0; r <= 10 && r < static_cast<int>(text.rows.size()); ++r) {
    for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, text.rows[r][c]);
  }
  // The cells in the team's fill, as its label is: the grid would paint them white, and a
  // light text colour would not show on that.
  const Long fill = FillColour(side);
  for (int r = 0; r < grid.Rows(); ++r) {
    for (int c = 0; c < grid.Cols(); ++c) grid.SetCellBackColor(r, c, fill);
  }
}

void GAMEFORM::DisplayGameStats() {
  const Long side = S().sel.TeamSlot;
  if (side < 1 || side > 2) return;
  Picture& picture = GameStatsPicture(static_cast<int>(side));
  picture.Cls();
  PrintLines(picture, GameStatsLines(), 75, 50);
}

void GAMEFORM::FitCoverGrid() {
  platform::Grid& grid = CoverGrid;
  const auto* area = qobject_cast<const QAbstractScrollArea*>(grid.Widget());
  if (area == nullptr) return;
  const int width = area->width() - 2 * area->frameWidth();
  const int height = area->height() - 2 * area->frameWidth();
  if (width <= 0 || height <= 0) return;
  // Six lines share the height; what does not divide goes to the headings' line.
  const int line = height / 6, heading = height - 5 * line;
  // The cell's text sits 2 pixels from its left edge and 3 from its right line.
  constexpr int kCellPadding = 6;
  const auto widest = [&grid](const QFontMetrics& metrics, int col) {
    int most = 0;
    for (int r = 0; r < grid.Rows(); ++r)
      most = std::max(most, metrics.horizontalAdvance(platform::ToQString(grid.TextMatrix(r, col))));
    return most + kCellPadding;
  };
  // The layout's font size at most, smaller until both columns' texts and the lines fit the
  // grid as it is on screen (the form's scale sets both its size and its font's).
  constexpr double kSmallest = 4.0, kStep = 0.25;
  const double largest = grid.Def().fontSize > 0 ? grid.Def().fontSize : 8.0;
  int first = 0, second = 0;
  for (double points = largest; points >= kSmallest; points -= kStep) {
    grid.SetFontSize(points);
    const QFontMetrics metrics(grid.Widget()->font());
    first = widest(metrics, 0);
    second = widest(metrics, 1);
    if (first + second <= width && metrics.ascent() + metrics.descent() <= line + 1) break;
  }
  // What is left over goes to the columns in proportion to their text; whole pixels each, so
  // the columns end on the grid's edge.
  const int spare = width - first - second;
  const int left = std::max(1, first + (first + second > 0 ? spare * first / (first + second) : spare / 2));
  grid.SetColWidth(0, left * platform::kTwipsPerPixel);
  grid.SetColWidth(1, std::max(1, width - left) * platform::kTwipsPerPixel);
  grid.SetRowHeight(0, heading * platform::kTwipsPerPixel);
  for (int r = 1; r < grid.Rows(); ++r) grid.SetRowHeight(r, line * platform::kTwipsPerPixel);
}

void GAMEFORM::FitLineupGrid(int side) {
  platform::Grid& grid = LineupGrid(side);
  const auto* area = qobject_cast<const QAbstractScrollArea*>(grid.Widget());
  if (area == nullptr) return;
  const int width = area->width() - 2 * area->frameWidth();
  const int height = area->height() - 2 * area->frameWidth();
  if (width <= 0 || height <= 0) return;
  // Position and number keep their share of the width; the name takes the rest, so the
  // columns end on the grid's edge in whole pixels at every window size.
  if (grid.Cols() == 1) {
    grid.SetColWidth(0, width * platform::kTwipsPerPixel);
  } else if (grid.Cols() == 3) {
    const int position = width * 22 / 100, number = width * 15 / 100;
    grid.SetColWidth(0, position * platform::kTwipsPerPixel);
    grid.SetColWidth(1, (width - position - number) * platform::kTwipsPerPixel);
    grid.SetColWidth(2, number * platform::kTwipsPerPixel);
  }
  // Eleven lines share the height; the pixels that do not divide go one each to the first.
  const int line = height / 11, extra = height % 11;
  for (int r = 0; r < grid.Rows(); ++r)
    grid.SetRowHeight(r, (line + (r < extra ? 1 : 0)) * platform::kTwipsPerPixel);
}

void GAMEFORM::FitOffenseOptions() {
  CheckBox* const boxes[] = {&MotionCheck,     &PlayActionCheck, &RolloutCheck,  &ShotgunCheck,
                             &CounterCheck,    &NoScrambleCheck, &HeadOBCheck,   &StayInBoundsCheck,
                             &MaxProtectCheck, &RunSafeCheck,    &NoDumpOffCheck};
  // The mark keeps its size while the text grows with the window, so a caption is shortest of
  // room at the smaller sizes.
  const auto fits = [](const CheckBox& box) {
    const auto* check = qobject_cast<const QCheckBox*>(box.Widget());
    if (check == nullptr) return true;
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    const QRect room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    return check->fontMetrics().size(Qt::TextShowMnemonic, check->text()).width() <= room.width();
  };
  // One size for the whole group, so the options read alike: the layout's, or smaller until
  // every caption fits.
  constexpr double kSmallest = 5.0, kStep = 0.25;
  const double largest = MotionCheck.Def().fontSize > 0 ? MotionCheck.Def().fontSize : 8.0;
  for (double points = largest; points >= kSmallest; points -= kStep) {
    for (CheckBox* box : boxes) box->SetFontSize(points);
    if (std::all_of(std::begin(boxes), std::end(boxes), [&fits](const CheckBox* box) { return fits(*box); }))
      break;
  }
}

void GAMEFORM::FitSpecialFormations() {
  auto* combo = qobject_cast<QComboBox*>(SpecialFormationsList.Widget());
  if (combo == nullptr) return;
  // The arrow keeps its size while the text grows with the window; the style draws the chosen
  // entry one pixel in from each side of the edit field.
  const auto fits = [combo] {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics metrics(combo->font());
    for (int i = 0; i < combo->count(); ++i)
      if (metrics.horizontalAdvance(combo->itemText(i)) > field.width() - 2) return false;
    return true;
  };
  constexpr double kSmallest = 5.0, kStep = 0.25;
  const double largest =
      SpecialFormationsList.Def().fontSize > 0 ? SpecialFormationsList.Def().fontSize : 8.0;
  for (double points = largest; points >= kSmallest; points -= kStep) {
    SpecialFormationsList.SetFontSize(points);
    if (fits()) break;
  }
}

void GAMEFORM::FitFieldGoalButton() {
  auto* push = qobject_cast<QPushButton*>(FgCommand.Widget());
  if (push == nullptr) return;
  // The style centres the picture and the caption together, 4 pixels apart, in the button's
  // inside; a caption too wide pushes the picture out past the left edge.
  constexpr int kPictureSpacing = 4;
  QStyleOptionButton option;
  option.initFrom(push);
  const QRect inside = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
  const int picture = push->icon().isNull() ? 0 : push->iconSize().width() + kPictureSpacing;
  constexpr double kSmallest = 5.0, kStep = 0.25;
  const double largest = FgCommand.Def().fontSize > 0 ? FgCommand.Def().fontSize : 8.0;
  for (double points = largest; points >= kSmallest; points -= kStep) {
    FgCommand.SetFontSize(points);
    const QFontMetrics metrics(push->font());
    const int caption =
        metrics.boundingRect(inside, Qt::AlignVCenter | Qt::TextShowMnemonic, push->text()).width();
    if (picture + caption <= inside.width()) break;
  }
}

void GAMEFORM::DisplayTeamStatPicture() {
  const Long side = S().sel.TeamSlot;
  if (side < 1 || side > 2) return;
  Picture& picture = TeamStatPicture(static_cast<int>(side));
  picture.Cls();
  PrintLines(picture, TeamStatLines(side), 50, 0);
}

void GAMEFORM::PrintLines(Picture& picture, const std::vector<std::string>& lines, int left, int top) {
  // The preferred size of the panels' text, or smaller until the longest line and all the lines
  // fit the picture.
  constexpr double kSmallest = 5.0, kStep = 0.25;
  for (double points = S().settings.PrefsRec.ScreenTabFont + 1; points >= kSmallest; points -= kStep) {
    picture.SetFontSize(points);
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, picture.TextWidth(line));
    const int height = static_cast<int>(lines.size()) * picture.TextHeight();
    if (left + widest <= picture.ScaleWidth() && top + height <= picture.ScaleHeight()) break;
  }
  picture.SetCurrentY(top);
  for (const std::string& line : lines) {
    picture.SetCurrentX(left);
    picture.Print(line);
  }
}

void GAMEFORM::ResetPlayerLabels() {
  const LeagueState& s = S();
  const GameState& g = s.game;
  const PrefsRecord& prefs = s.settings.PrefsRec;
  if (g.CoachTypes[1] == "C" && g.CoachTypes[2] == "C" && g.AutoplayOn == "Y") return;
  const platform::ShapeKind kind =
      prefs.PlayerLabelBorder == 1 ? platform::ShapeKind::RoundedRectangle : platform::ShapeKind::Rectangle;
  const double size = prefs.PlayerFontSize + 1;
  const int height = static_cast<int>(25 * size);
  for (int i = 1; i <= 11; ++i) {
    for (Shape* mark : {&Olab(i), &Dlab(i)}) {
      mark->SetKind(kind);
      mark->SetVisible(false);
      mark->Move(mark->Left(), mark->Top(), 12 * height, height);
    }
    for (Label* label : {&OlabText(i), &DlabText(i)}) {
      label->SetVisible(false);
      label->SetFontBold(prefs.PlayerFontBold != 0);
      label->SetFontSize(size);
    }
  }
  DrawOffenseFormation();
}

void GAMEFORM::DrawOffenseFormation() {
  if (Vertical()) {
    PlaceOffenseVertical();
  } else {
    PlaceOffenseHorizontal();
  }
}

void GAMEFORM::DrawDefenseFormation() {
  FindOffensivePlayer();
  if (Vertical()) {
    PlaceDefenseVertical();
  } else {
    PlaceDefenseHorizontal();
  }
}

}  // namespace zentor
