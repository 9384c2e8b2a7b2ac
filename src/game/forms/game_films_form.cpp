/*
 * Lists the films saved in the league folder and replays a chosen one play by play.
 * ViewCommand_Click reads the file into the shared after-game state, and the modal film window
 * takes its lines and its play count from there, so the read must succeed first. In that window
 * the play buttons go through GoTo and the scroll bar through HScroll_Change; both set current_
 * and let ShowPlay bring it into range and print it.
 */
#include "game/forms/game_films_form.h"

#include <algorithm>

#include "game/forms/setup_art.h"
#include "game/game_films.h"
#include "league/forms/main_menu.h"
#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "platform/colors.h"
#include "platform/messages.h"

namespace zentor {

using namespace platform;

namespace {

constexpr const char* kFilmsTitle = "Game Films";
// Between the play shown and the number of plays.
constexpr const char* kPlaySeparator = " of";

std::vector<ControlDef> FilmsLayout() {
  return {
      row::Label("Label1", {240, 120, 3600, 255}, "Available Game Films"),
      row::FileList("File1", {240, 420, 3600, 3060}, std::string(kFilmPattern)),
      row::CommandButton("ViewCommand", {4080, 420, 1800, 420}, "&View Film").On(kClick),
      row::CommandButton("Command2", {4080, 960, 1800, 420}, "&Delete Film").On(kClick),
      row::CommandButton("Command1", {4080, 1500, 1800, 420}, "&Ok").Cancel().On(kClick),
      row::Image("Image1", {4080, 2160, 1800, 1080}).Stretch(),
  };
}

constexpr int kFilmWidth = 9600;
constexpr int kTextHeight = 5160;

// The last row ends at 6180 + 255 = 6435, the height of the film window; Form_Activate gives the
// scroll bar its real maximum.
std::vector<ControlDef> FilmLayout() {
  return {
      row::PictureBox("FilmPicture", {0, 0, kFilmWidth, kTextHeight})
          .Colors(kBlack, kWhite)
          .Font(9, false, "Courier New"),
      row::Label("PlayLabel", {120, 5250, 3000, 300}, "Label1"),
      row::CommandButton("Command1", {8040, 5220, 1440, 375}, "&Cancel").Cancel().On(kClick),
      row::CommandButton("FirstPlayCommand", {120, 5700, 2220, 375}, "&First Play").On(kClick),
      row::CommandButton("LastPlayCommand", {2460, 5700, 2220, 375}, "&Last Play").On(kClick),
      row::CommandButton("PreviousPlayCommand", {4800, 5700, 2220, 375}, "&Previous Play").On(kClick),
      row::CommandButton("NextPlayCommand", {7140, 5700, 2340, 375}, "&Next Play").On(kClick),
      row::HScrollBar("HScroll", {0, 6180, kFilmWidth, 255}).Range(1, 1, 1, 10).On(kChange),
  };
}

}  // namespace

// --- the list of films ---

FBGAMEFILMS::FBGAMEFILMS()
    : Form(row::Window("FBGAMEFILMS", "Zentor Game Films", 6120, 3720), FilmsLayout()) {
  ViewCommand.On(kClick, [this] { ViewCommand_Click(); });
  Command2.On(kClick, [this] { Command2_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
}

void FBGAMEFILMS::Form_Load() {
  SetIcon(MainMenuIcon());
  Image1.SetPicture(FootballArt(120, 72));
}

// Rereads the folder at each activation, so films saved or removed in the meantime show.
void FBGAMEFILMS::Form_Activate() {
  File1.SetPath(LeagueFolderPath().string());
  File1.Refresh();
}

void FBGAMEFILMS::ViewCommand_Click() {
  const std::string name = File1.FileName();
  if (name.empty()) {
    Message("Choose a game film to view first.", kFilmsTitle);
    return;
  }
  std::string problem;
  if (!ReadGameFilm(name, &problem)) {
    Message(problem, kFilmsTitle);
    return;
  }
  TheForm<FBFILM>().ShowModal();
}

void FBGAMEFILMS::Command2_Click() {
  const std::string name = File1.FileName();
  if (name.empty()) {
    Message("Choose a game film to delete first.", kFilmsTitle);
    return;
  }
  // The refresh that follows runs after a failed deletion too, so the list shows what is on disk.
  if (!DeleteGameFilm(name)) Message("The game film " + name + " could not be deleted.", kFilmsTitle);
  File1.Refresh();
}

void FBGAMEFILMS::Command1_Click() {
  Hide();
}

// --- the film window ---

FBFILM::FBFILM() : Form(row::Window("FBFILM", "GAME FILM", kFilmWidth, 6435), FilmLayout()) {
  FirstPlayCommand.On(kClick, [this] { FirstPlayCommand_Click(); });
  LastPlayCommand.On(kClick, [this] { LastPlayCommand_Click(); });
  PreviousPlayCommand.On(kClick, [this] { PreviousPlayCommand_Click(); });
  NextPlayCommand.On(kClick, [this] { NextPlayCommand_Click(); });
  Command1.On(kClick, [this] { Command1_Click(); });
  HScroll.On(kChange, [this] { HScroll_Change(); });
}

void FBFILM::Form_Load() {
  SetIcon(MainMenuIcon());
}

void FBFILM::Form_Activate() {
  FilmPicture.Cls();
  current_ = 1;
  // An empty film still gets a maximum of 1, so the range does not end below its start.
  HScroll.SetMax(static_cast<int>(std::max<long>(zentor::State().after.FilmLineCount, 1)));
  // The film opens on its first play.
  GoTo(1);
}

void FBFILM::ShowPlay() {
  const AfterGameState& a = zentor::State().after;
  // With 40 plays a request for 41 becomes 40 and one for 0 becomes 1, so the buttons need no
  // checks of their own. An empty film gives 1, since clamp needs a high end no lower than the low
  // one.
  current_ = std::clamp<long>(current_, 1, std::max<long>(a.FilmLineCount, 1));
  FilmPicture.Cls();
  for (long line = 1; line <= kFilmLinesPerPlay; ++line)
    FilmPicture.Print(" " + a.FilmViewLines(current_, line));
  FilmPicture.Print("");
  PlayLabel.SetCaption(Str(current_) + kPlaySeparator + Str(static_cast<long>(a.FilmLineCount)));
}

void FBFILM::GoTo(long play) {
  current_ = play;
  ShowPlay();
  // Comes after ShowPlay so the bar gets the clamped number. HScroll_Change then finds its value
  // equal to current_ and does not print the play twice.
  if (HScroll.Value() != current_) HScroll.SetValue(static_cast<int>(current_));
}

void FBFILM::FirstPlayCommand_Click() {
  GoTo(1);
}

void FBFILM::LastPlayCommand_Click() {
  GoTo(zentor::State().after.FilmLineCount);
}

void FBFILM::PreviousPlayCommand_Click() {
  GoTo(current_ - 1);
}

void FBFILM::NextPlayCommand_Click() {
  GoTo(current_ + 1);
}

void FBFILM::HScroll_Change() {
  // Equal values mean that GoTo moved the bar and the play is already shown.
  if (HScroll.Value() == current_) return;
  current_ = HScroll.Value();
  ShowPlay();
}

void FBFILM::Command1_Click() {
  Hide();
}

}  // namespace zentor
