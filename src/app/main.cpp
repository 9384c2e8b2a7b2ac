// Starts the program: the application, the league (the sample league on a first start with no
// league configured) and the main menu, which owns the exit.
#include <QApplication>

#include "coach/forms/coach_windows.h"
#include "draft/forms/fbdraft.h"
#include "exchange/forms/address_book_form.h"
#include "exchange/forms/internet_forms.h"
#include "game/forms/game_form.h"
#include "game/forms/game_screen_forms.h"
#include "game/forms/in_game_dialogs.h"
#include "league/forms/main_menu.h"
#include "league/forms/notebook_form.h"
#include "league/sample_league.h"
#include "model/league_paths.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "presentation/forms/play_show_form.h"
#include "teams/forms/verify_team_data_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Zentor");
  QApplication::setWindowIcon(zentor::MainMenuIcon());
  // The game screen serves the games the program shows; the presentation tells their plays
  // and acts them out on its field.
  zentor::InstallFormsGameScreen();
  zentor::InstallInGameDialogs();
  // Internet games: the session and its sockets (nothing listens until the user hosts).
  zentor::InstallInternetPlay();
  zentor::InstallInternetWindows();
  zentor::GameFormWindows().ShowAddressBook = [] {
    zentor::platform::TheForm<zentor::FBADDRESSBOOK>().Show();
  };
  static zentor::FormsPresentation presentation;
  zentor::InstallPresentation(&presentation);
  // The team screens that other screens open through their links.
  zentor::InstallTeamWindows();
  zentor::InstallCoachWindows();
  zentor::InstallNotebookLink();
  // The draft screens that the roster screen and the career tools open.
  zentor::InstallDraftWindows();
  // The program folder is the working folder at start.
  zentor::OpenSampleLeagueWhenNoneConfigured();
  // Without a printer, printouts become PDF files in the program folder.
  zentor::platform::SetPrinterFallbackFolder(zentor::ProgramFolderPath());
  zentor::platform::TheForm<zentor::MAINMENU>().Show();
  const int result = QApplication::exec();
  zentor::platform::ReleaseAllForms();
  return result;
}
