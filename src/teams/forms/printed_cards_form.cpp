/*
 * Prints cards for the players chosen in a list, on sheets of small or large cards. Activation
 * restores the stored card size and fills the list, recording in the shared CardPlayers which
 * player stands behind each row. The buttons change only the selection. Printing turns the
 * selected rows back into player numbers, takes the statistics set from Zlist and places the cards
 * by fractions of the page. PrintCard then draws one card, working down from the name and up from
 * the footer, with the statistics in the space between.
 */
#include "teams/forms/printed_cards_form.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <string>

#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_state.h"
#include "model/settings_files.h"
#include "platform/messages.h"
#include "platform/picture.h"
#include "platform/printer.h"
#include "teams/player_lists.h"
#include "teams/printed_cards.h"

namespace zentor {

using namespace platform;

namespace {

const std::string kTitle = "Print Player Cards";
constexpr const char* kTextFace = "Arial";
// A fixed-pitch face gives every character the same width, so figures spaced with blanks can stand
// under their headings. A proportional face would shift them.
constexpr const char* kFiguresFace = "Courier New";
// Limits of a printed photo, in twips.
constexpr int kPhotoMostHeight = 1890;
// Applies to small cards only: a photo lower than this is enlarged first, and the height and width
// limits are applied to the enlarged size.
constexpr int kSmallPhotoLeastHeight = 1790;
constexpr int kPhotoMostWidth = 1490;
constexpr int kBackgroundHeight = 120;
// A little room inside the label's edge.
constexpr int kInset = 90;

// The indexes 0 and 1 of CardOption are the values CardOption_Click receives. Zlist has no click
// event because its choice is read at printing time. Image2 and Image1 are hidden and serve as
// holders for the band and the latest photo.
std::vector<ControlDef> Layout() {
  return {
      row::Label("Label2", {120, 120, 6960, 285},
                 "Select Player Cards To Print. Click 'Print Cards' When Finished."),
      row::Label("TeamLabel", {120, 450, 6960, 300}).Font(10, true),
      row::ListBox("PlayerList", {120, 840, 3600, 5040}).MultiSelect(1),
      row::CommandButton("SelectAllCommand", {3900, 840, 3180, 420}, "Select All Players").On(kClick),
      row::CommandButton("UnselectCommand", {3900, 1350, 3180, 420}, "Unselect All Players").On(kClick),
      row::CommandButton("InvertCommand", {3900, 1860, 3180, 420}, "Invert Selections").On(kClick),
      row::Frame("Frame1", {3900, 2400, 3180, 1020}, "Card Preferences"),
      row::OptionButton("CardOption", 0, {120, 270, 2940, 300}, "Small ( 2 x 3.5 - Avery 8376)")
          .In("Frame1")
          .On(kClick),
      row::OptionButton("CardOption", 1, {120, 630, 2940, 300}, "Large ( 5.5 x 4.25 - Avery 8387)")
          .In("Frame1")
          .On(kClick),
      row::ListBox("Zlist", {3900, 3540, 3180, 540}),
      row::CommandButton("PrintCommand", {3900, 5430, 1500, 450}, "Print Cards").Default().On(kClick),
      row::CommandButton("Command1", {5580, 5430, 1500, 450}, "E&xit").Cancel().On(kClick),
      row::Image("Image2", {3900, 4200, 3180, 120}).Stretch().Hidden(),
      row::Image("Image1", {3900, 4440, 900, 900}).Stretch().Hidden(),
  };
}

// The band printed under every card's name: a pale field between two thin rules.
Picture CardBackground() {
  // The band is 12 pixels high, with its rules on rows 1 and 10, so one pale row stays outside
  // each rule. PrintCard stretches it to the card's inner width and to kBackgroundHeight.
  QImage band(320, 12, QImage::Format_RGB32);
  band.fill(QColor(232, 236, 244));
  QPainter painter(&band);
  painter.setPen(QColor(40, 60, 120));
  painter.drawLine(0, 1, 319, 1);
  painter.drawLine(0, 10, 319, 10);
  return Picture(band);
}

// A TeamSlot outside 1 and 2 is read as slot 1, so the record lookups here get an index of 1 or 2.
// TeamSlot itself is not changed.
long Slot() {
  const long slot = zentor::State().sel.TeamSlot;
  return slot >= 1 && slot <= 2 ? slot : 1;
}

// The text centred on the card at the printer's current font.
void PrintCentred(Printer& pr, const std::string& text, int x, int width, int y) {
  // Half of the free width goes to the left: text 1400 wide on a card 2000 wide starts 300 in.
  // Text wider than the card would give a negative offset and start in the card to the left, so it
  // starts at the card's edge instead.
  pr.SetCurrentX(x + std::max(0, (width - pr.TextWidth(text)) / 2));
  pr.SetCurrentY(y);
  pr.PrintText(text);
}

// The printer keeps its font between calls, so bold and underline are set each time; otherwise the
// bold of a name would carry over into the ratings. Call this before TextWidth or TextHeight,
// which measure in the current font.
void SetFont(Printer& pr, const char* face, double size, bool bold = false) {
  pr.SetFontName(face);
  pr.SetFontSize(size);
  pr.SetFontBold(bold);
  pr.SetFontUnderline(false);
}

}  // namespace

FBPrintPlayerCards::FBPrintPlayerCards()
    : Form(row::Window("FBPrintPlayerCards", kTitle, 7200, 6000), Layout()) {
  SelectAllCommand.On(kClick, [this] { SelectAllCommand_Click(); });
  UnselectCommand.On(kClick, [this] { UnselectCommand_Click(); });
  InvertCommand.On(kClick, [this] { InvertCommand_Click(); });
  CardOption.On(kClick, [this](int index) { CardOption_Click(index); });
  PrintCommand.On(kClick, [this] { PrintCommand_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
  Image2.SetPicture(CardBackground());
}

// Runs on each activation, so the list is rebuilt from the present roster and the statistics
// choice goes back to the first entry.
void FBPrintPlayerCards::Form_Activate() {
  auto& s = zentor::State();
  SetIcon(MainMenuIcon());
  // Held true while the controls are set from code, so that CardOption_Click does not write the
  // preferences back while they are being shown.
  filling_ = true;
  Zlist.Clear();
  Zlist.AddItem("Real-Life Season Statistics");
  Zlist.AddItem("Computer Season Statistics");
  Zlist.SetListIndex(0);
  LoadPreferences();
  // The preferences must be loaded before this line. The result is used directly as an index into
  // CardOption, so it has to be 0 or 1.
  const long size = CardSizeChoiceOf(s.settings.PrefsRec.CardSizeChoice);
  CardOption(static_cast<int>(size)).SetValue(true);
  const std::string city = Trim(s.slots.TeamRec[Slot()].City.str());
  std::string caption = kTitle;
  caption.append(" - ").append(city);
  SetCaption(caption);
  TeamLabel.SetCaption("  " + city + " Players");
  FillCardPlayerList();
  filling_ = false;
}

void FBPrintPlayerCards::FillCardPlayerList() {
  auto& s = zentor::State();
  auto& work = s.teams;
  // The order of the roster grid comes first. When there is none, the team's players are listed by
  // name; during a game the team is the one in the slot, since TeamNumber may point elsewhere.
  std::vector<long> players = RosterGridOrder();
  if (players.empty()) {
    const long team = s.game.GameInProgress == "Y" ? s.sel.SlotTeam[Slot()] : s.sel.TeamNumber;
    players = TeamPlayersByName(Slot(), team);
  }
  PlayerList.Clear();
  // List rows count from 0 and the keys of CardPlayers from 1, so row 0 is stored under key 1. The
  // map is emptied first so that a shorter list keeps no entries of a longer one.
  work.CardPlayers.clear();
  for (std::size_t i = 0; i < players.size(); ++i) {
    PlayerList.AddItem(Trim(s.slots.PlayerBio(players[i], Slot()).FullName.str()));
    work.CardPlayers[static_cast<long>(i) + 1] = players[i];
  }
}

void FBPrintPlayerCards::SelectAllCommand_Click() {
  for (int i = 0; i < PlayerList.ListCount(); ++i) PlayerList.SetSelected(i, true);
}

void FBPrintPlayerCards::UnselectCommand_Click() {
  for (int i = 0; i < PlayerList.ListCount(); ++i) PlayerList.SetSelected(i, false);
}

void FBPrintPlayerCards::InvertCommand_Click() {
  for (int i = 0; i < PlayerList.ListCount(); ++i) PlayerList.SetSelected(i, !PlayerList.Selected(i));
}

// A click stores the size at once, whether or not anything is printed afterwards.
void FBPrintPlayerCards::CardOption_Click(int index) {
  if (filling_) return;
  zentor::State().settings.PrefsRec.CardSizeChoice =
      static_cast<Byte>(index == 0 ? kSmallCards : kLargeCards);
  SavePreferences();
}

// Goes through the rows from top to bottom, so the cards are printed in list order. Row i is
// looked up under key i + 1, as FillCardPlayerList stored it.
std::vector<long> FBPrintPlayerCards::SelectedPlayers() const {
  std::vector<long> players;
  for (int i = 0; i < PlayerList.ListCount(); ++i)
    if (PlayerList.Selected(i)) players.push_back(zentor::State().teams.CardPlayers[i + 1]);
  return players;
}

long FBPrintPlayerCards::StatSetChosen() const {
  // With no row chosen ListIndex is -1, which becomes 0 and then set 1; the second row gives set
  // 2.
  return std::max(0, Zlist.ListIndex()) + 1;
}

void FBPrintPlayerCards::PrintCommand_Click() {
  const std::size_t count = SelectedPlayers().size();
  if (count == 0) {
    MsgBox("No players are selected. Select the players whose cards you want to print.", kOkOnly, kTitle);
    return;
  }
  const bool small = CardOption(0).Value();
  const std::string question = "Print " + std::to_string(count) + (small ? " small" : " large") +
                               " player card" + (count == 1 ? "" : "s") + "?";
  if (MsgBox(question, kYesNo, kTitle) != MsgResult::Yes) return;
  if (small) {
    PrintSmallCards();
  } else {
    PrintLargeCards();
  }
  MsgBox("The player cards have been printed.", kOkOnly, kTitle);
}

// The fractions describe a landscape sheet of 11 by 8.5 inches: five cards of 2 inches with
// half-inch side margins, and two rows of 3.5 inches with 0.75 inch above and below. A page of
// 15840 by 12240 units gives w = 2880, h = 5040, margin = 720 and top = 1030. The orientation is
// set before the page is measured, since it decides which side is the width.
void FBPrintPlayerCards::PrintSmallCards() {
  Printer& pr = ThePrinter();
  pr.SetOrientation(PageOrientation::Landscape);
  const std::vector<long> players = SelectedPlayers();
  const long set = StatSetChosen();
  const double pw = pr.PageWidth(), ph = pr.PageHeight();
  const int w = static_cast<int>(pw * 2 / 11);
  const int h = static_cast<int>(ph * 3.5 / 8.5);
  const int margin = static_cast<int>(pw * 0.5 / 11);
  const int top = static_cast<int>(ph * 0.75 / 8.5) - 50;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const long n = static_cast<long>(i) + 1;
    const int x = margin + w * static_cast<int>(SmallCardColumn(n) - 1) + 1;
    const int y = top + 1 + (SmallCardRow(n) == 2 ? h : 0);
    PrintCard(players[i], set, x, y, w, h, false);
    // The page ends after every tenth card and after the last. Both tests share one condition, so
    // exactly ten players cause one page change, not two.
    if (n % 10 == 0 || n == static_cast<long>(players.size())) pr.NewPage();
  }
  pr.EndDoc();
}

// Divides the portrait page into four equal quarters without margins. On a page 12240 wide each
// card is 6120 wide, and column 2 starts at x = 6120.
void FBPrintPlayerCards::PrintLargeCards() {
  Printer& pr = ThePrinter();
  pr.SetOrientation(PageOrientation::Portrait);
  const std::vector<long> players = SelectedPlayers();
  const long set = StatSetChosen();
  const int w = pr.PageWidth() / 2;
  const int h = pr.PageHeight() / 2;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const long n = static_cast<long>(i) + 1;
    const int x = w * static_cast<int>(LargeCardColumn(n) - 1);
    const int y = h * static_cast<int>(LargeCardRow(n) - 1);
    PrintCard(players[i], set, x, y, w, h, true);
    if (n % 4 == 0 || n == static_cast<long>(players.size())) pr.NewPage();
  }
  pr.EndDoc();
}

void FBPrintPlayerCards::PrintCard(long player, long set, int x, int y, int width, int height, bool large) {
  Printer& pr = ThePrinter();
  const long slot = Slot();
  const PlayerCardText card = CardTextOf(player, slot, set, large);
  const int left = x + 1 + kInset;
  const int inner = width - 2 * kInset;
  // Counts the text lines printed above the footer. Optional statistics blocks are left out once
  // it reaches kCardLineLimit.
  int lines = 0;

  // Header: the name, a rule of dashes across the card and the background band.
  SetFont(pr, kTextFace, large ? 18 : 12, true);
  const int header_height = pr.TextHeight();
  pr.SetCurrentX(left);
  pr.SetCurrentY(y + kInset);
  pr.PrintText(card.name);
  ++lines;
  int cy = y + kInset + header_height;
  SetFont(pr, kTextFace, 8);
  // At least 1, because the inner width is divided by it to get the number of dashes.
  const int dash = std::max(1, pr.TextWidth("-"));
  pr.SetCurrentX(left);
  pr.SetCurrentY(cy);
  pr.PrintText(std::string(static_cast<std::size_t>(std::max(1, inner / dash)), '-'));
  ++lines;
  cy += pr.TextHeight();
  pr.DrawPicture(Image2.GetPicture(), left, cy, inner, kBackgroundHeight);
  cy += kBackgroundHeight + 40;

  // The photo, scaled to the card's limits.
  const int photo_top = large ? std::max(cy, y + kInset + header_height * 3 / 2) : cy;
  // Without a usable photo the bottom stays equal to the top, so the statistics move up to just
  // below the ratings.
  int photo_bottom = photo_top;
  const auto file = CardPhotoFile(zentor::State().sel.PhotoFolder,
                                  zentor::State().slots.PlayerPhotoRec(player, slot).PhotoFile.str());
  if (!file.empty()) {
    const Picture photo = LoadPicture(file);
    Image1.SetPicture(photo);
    // The scaling divides by the height and the width, so a picture with a zero side must not get
    // through.
    if (!photo.Empty() && photo.Height() > 0 && photo.Width() > 0) {
      double ph = photo.Height(), pw = photo.Width();
      const auto scale = [&](double factor) {
        ph *= factor;
        pw *= factor;
      };
      // Both sides are scaled by the same factor, which keeps the proportions. The order matters:
      // the enlargement may break the width limit, so the limits come after it. On a small card a
      // photo 1000 high and 1200 wide grows to 1790 by 2148, then shrinks to about 1241 by 1490,
      // below the least height.
      if (!large && ph < kSmallPhotoLeastHeight) scale(kSmallPhotoLeastHeight / ph);
      if (ph > kPhotoMostHeight) scale(kPhotoMostHeight / ph);
      if (pw > kPhotoMostWidth) scale(kPhotoMostWidth / pw);
      pr.DrawPicture(photo, left, photo_top, static_cast<int>(pw), static_cast<int>(ph));
      photo_bottom = photo_top + static_cast<int>(ph);
    }
  }

  // Ratings beside the photo.
  SetFont(pr, kTextFace, 10);
  int ry = photo_top;
  for (const std::string& line : card.ratings) {
    pr.SetCurrentX(x + static_cast<int>(0.49 * width));
    pr.SetCurrentY(ry);
    pr.PrintText(line);
    ry += pr.TextHeight();
    ++lines;
  }

  // Footer room: positions (12), a rule (8) and the team (12).
  SetFont(pr, kTextFace, 12);
  const int big = pr.TextHeight();
  SetFont(pr, kTextFace, 8);
  const int rule = pr.TextHeight();
  // The footer is measured up from the card's lower edge, so it stays in the same place however
  // much is printed above it.
  const int footer_top = y + height - kInset - 2 * big - rule;

  // Statistics blocks under the photo and the ratings, as far as the card has room.
  SetFont(pr, kFiguresFace, 10);
  const int line_height = pr.TextHeight();
  // Starts below whichever reaches lower, the photo or the ratings.
  int sy = std::max(photo_bottom, ry) + 60;
  for (const auto& block : card.blocks) {
    // A block skipped for the line limit still lets later required blocks through, but the first
    // block without room ends the loop. Room is tested for two lines at once, so a heading is not
    // printed without its figures.
    if (block.optional && lines >= kCardLineLimit) continue;
    if (sy + 2 * line_height > footer_top) break;
    for (const std::string* text : {&block.heading, &block.figures}) {
      pr.SetCurrentX(left);
      pr.SetCurrentY(sy);
      pr.PrintText(*text);
      sy += line_height;
      ++lines;
    }
  }

  SetFont(pr, kTextFace, 12, true);
  PrintCentred(pr, card.positions, x, width, footer_top);
  SetFont(pr, kTextFace, 8);
  PrintCentred(pr, std::string(static_cast<std::size_t>(std::max(1, inner / dash)), '-'), x, width,
               footer_top + big);
  // A long team name is set smaller rather than run into the next card.
  double size = 12;
  // The loop takes off one point at a time and stops at 7 points, even if the name is still too
  // wide. The font is set again on each pass because TextWidth measures in the current font.
  SetFont(pr, kTextFace, size);
  while (size > 7 && pr.TextWidth(card.team) > inner) SetFont(pr, kTextFace, --size);
  PrintCentred(pr, card.team, x, width, footer_top + big + rule);
}

void FBPrintPlayerCards::Command1_Click() {
  Hide();
}

}  // namespace zentor
