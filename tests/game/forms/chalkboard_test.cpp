// The chalkboard opened offscreen: the field with both lineups' markers, the first-down line,
// the end zones, the goal posts and the ball.
#include "game/forms/chalkboard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/screenshot.h"
#include "platform/ui_test.h"

namespace zentor {
namespace {

class ChalkboardTest : public platform::UiTest {};

TEST_F(ChalkboardTest, TheFieldHoldsElevenMarkersASide) {
  auto& board = platform::TheForm<FBChalkboard>();
  board.Show();
  EXPECT_EQ(board.Caption(), "Zentor Chalkboard");
  for (int k = 1; k <= 11; ++k) {
    EXPECT_EQ(board.OlabText(k).Caption(), "OlabText") << k;
    EXPECT_EQ(board.DlabText(k).Caption(), "DlabText") << k;
    EXPECT_LE(board.Olab(k).Top() + board.Olab(k).Height(), board.FieldPicture.Height()) << k;
  }
  EXPECT_EQ(board.DownMarker.Caption(), "4");
  QCoreApplication::processEvents();
  platform::Screenshot(board);
  board.Hide();
}

}  // namespace
}  // namespace zentor
