// The game screen's play-by-play panel with a long pass told by the narrative. The lines go to
// the panel's labels one per line, as the play show puts them there.
#include <gtest/gtest.h>

#include <string>

#include "game/forms/game_screen_fixture.h"
#include "model/league_table_files.h"
#include "presentation/presentation_services.h"

namespace zentor {
namespace {

class PbpPanelTest : public testing_game::GameScreenTest {};

// Builds every shown play's text and, for the first completed pass of 25 yards or more, puts its
// lines on the panel and takes the screen's picture.
class PanelPresentation : public NarrativePresentation {
 public:
  PanelPresentation() { InstallPresentation(this); }
  ~PanelPresentation() override { InstallPresentation(nullptr); }
  PanelPresentation(const PanelPresentation&) = delete;
  PanelPresentation& operator=(const PanelPresentation&) = delete;

  void ShowPlayByPlay() override {
    const LeagueState& s = State();
    if (!lines.empty() || s.game.PlayKind != 2 || s.play.PassResult != "C" || s.play.PlayYards < 25) return;
    GAMEFORM& form = GameForm();
    form.MainPbpPicture.SetVisible(true);
    for (long i = 1; i <= 25; ++i) {
      const std::string line = i <= s.text.PlayTextCount ? s.text.PlayTextLines[i] : std::string();
      form.PBPlabel(static_cast<int>(i)).SetCaption(line);
      if (i <= s.text.PlayTextCount) lines.push_back(line);
    }
    testing_game::TakePicture(form, "long-pass");
    for (long i = 1; i <= 25; ++i) shown.push_back(form.PBPlabel(static_cast<int>(i)).Caption());
  }

  std::vector<std::string> lines, shown;
};

TEST_F(PbpPanelTest, ThePanelShowsALongPassAsTheNarrativeToldIt) {
  LoadPlayByPlayText();
  PanelPresentation presentation;
  SetUpShownGame("C", "C", 21);
  Screen().Show();
  SetPlaybox();
  ASSERT_FALSE(presentation.lines.empty()) << "no long completed pass in the game";
  for (std::size_t i = 0; i < presentation.lines.size() && i < 25; ++i)
    EXPECT_EQ(presentation.shown[i], presentation.lines[i]);
  EXPECT_GE(presentation.lines.size(), 4u);
}

}  // namespace
}  // namespace zentor
