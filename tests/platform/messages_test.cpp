// Message boxes, dialogs, colour numbers, record text, pauses and the busy pointer.
#include <QColor>
#include <string>

#include "platform/colors.h"
#include "platform/messages.h"
#include "platform/text.h"
#include "platform/ui_test.h"
#include "platform/wait.h"
#include "test_form.h"

namespace zentor::platform {
namespace {

namespace tp = testing_platform;
using tp::PromptKind;

// Plays the user by queueing answers before the call that needs them. Each box shown is recorded
// in tp::Shown, and a box that does not match the script is recorded in tp::Failures but still
// gets an answer, so no test waits for a person.
class MessagesTest : public UiTest {};

TEST_F(MessagesTest, ScriptedAnswersComeInOrderAndTheTextIsRecorded) {
  // The second argument is text the question is expected to contain.
  tp::AnswerMessage(MsgResult::Yes, "overwrite");
  tp::AnswerMessage(MsgResult::Ok);
  tp::AnswerInput("Bears");
  EXPECT_TRUE(AskYesNo("Game exists. Do you want to overwrite it?", "Save Game", true));
  Message("Saved.", "Save Game");
  EXPECT_EQ(InputBox("Team name?", "New Team"), "Bears");
  const auto& shown = tp::Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].title, "Save Game");
  EXPECT_EQ(shown[0].style, kYesNo | kCritical);
  EXPECT_EQ(shown[1].kind, PromptKind::Message);
  EXPECT_EQ(shown[1].style, kOkOnly);
  EXPECT_EQ(shown[2].kind, PromptKind::Input);
  // A question without the critical icon asks with the question icon.
  tp::AnswerMessage(MsgResult::No);
  EXPECT_FALSE(AskYesNo("Erase?", "Erase"));
  EXPECT_EQ(tp::Shown().back().style, kYesNo | kQuestion);
}

// The three mismatches are an empty script, a next step of another kind, and a question without
// the expected text. Only the last uses up its step; the waiting input answer stays queued for the
// InputBox.
TEST_F(MessagesTest, AnUnexpectedBoxIsAFailureAnsweredAsClosed) {
  EXPECT_EQ(MsgBox("Really?", kYesNo, "Quit"), MsgResult::No);  // nothing scripted
  tp::AnswerInput("x");
  EXPECT_EQ(MsgBox("Done", kOkOnly, "Quit"), MsgResult::Ok);  // the next step is of another kind
  EXPECT_EQ(InputBox("Name?"), "x");                          // which waits for its own
  tp::AnswerMessage(MsgResult::Yes, "delete");
  EXPECT_EQ(MsgBox("Really?", kYesNo, "Quit"),
            MsgResult::Yes);  // not the text expected, answered all the same
  EXPECT_EQ(tp::Failures().size(), 3u);
  // Clears the failures provoked on purpose, so they do not outlast this test.
  tp::Reset();
}

TEST_F(MessagesTest, ColourNumbersRoundTripThroughTheDialog) {
  // Red sits in the lowest byte, then green, then blue: Rgb(160, 82, 45) is 160 + 82 * 256 + 45 *
  // 65536 = 2970272.
  const struct {
    Long number;
    QColor color;
  } cases[] = {{255, QColor(255, 0, 0)},
               {65280, QColor(0, 255, 0)},
               {16711680, QColor(0, 0, 255)},
               {16777215, QColor(255, 255, 255)},
               {0, QColor(0, 0, 0)},
               {0x808080, QColor(128, 128, 128)},
               {Rgb(160, 82, 45), QColor(160, 82, 45)}};
  for (const auto& c : cases) {
    EXPECT_EQ(ToQColor(c.number), c.color) << c.number;
    EXPECT_EQ(FromQColor(c.color), c.number) << c.number;
  }
  // Numbers below 0 or above white, 16777215, turn black.
  EXPECT_EQ(ToQColor(-1), QColor(0, 0, 0));
  EXPECT_EQ(ToQColor(16777216), QColor(0, 0, 0));

  test::TestForm form;
  auto& dialog = form.CommonDialog1;
  dialog.SetColor(kRed);
  tp::AnswerColor(Rgb(1, 2, 3));
  ASSERT_TRUE(dialog.ShowColor());
  // 1 + 2 * 256 + 3 * 65536 = 197121. Cancelling further down must leave this colour in place.
  EXPECT_EQ(dialog.Color(), 197121);
  EXPECT_EQ(tp::Shown().back().color, kRed);  // the dialog started at the colour it had
  tp::AnswerColor(std::nullopt);
  EXPECT_FALSE(dialog.ShowColor());
  EXPECT_EQ(dialog.Color(), 197121);
}

TEST_F(MessagesTest, TheSaveDialogStartsInItsFolderAndAddsTheDefaultExtension) {
  test::TestForm form;
  auto& dialog = form.CommonDialog1;
  dialog.SetInitDir("/leagues/pro");
  // The default extension works with its dot here and without it in ChooseSaveFile below; a name
  // that already has an extension keeps it.
  dialog.SetDefaultExt(".txt");
  tp::AnswerSaveFile("/leagues/pro/REPORT");
  ASSERT_TRUE(dialog.ShowSave());
  EXPECT_EQ(dialog.FileName(), "/leagues/pro/REPORT.txt");
  EXPECT_EQ(tp::Shown().back().folder, "/leagues/pro");
  tp::AnswerSaveFile("/leagues/pro/week1.htm");
  EXPECT_EQ(ChooseSaveFile("/leagues/pro", "txt"), "/leagues/pro/week1.htm");
  tp::AnswerSaveFile("");
  EXPECT_FALSE(dialog.ShowSave());
}

TEST_F(MessagesTest, PausesTakeNoTimeButMoveTheClockAcrossMidnight) {
  // One second before midnight: 86399 + 3 = 86402, which wraps at 86400 to 2. The pause of 0
  // leaves no entry in the list.
  tp::SetClock(86399.0);
  Pause(3.0);
  Pause(0);
  EXPECT_DOUBLE_EQ(TimeOfDay(), 2.0);
  ASSERT_EQ(tp::Pauses().size(), 1u);
  EXPECT_DOUBLE_EQ(tp::Pauses()[0], 3.0);
  // The self-closing window waits its time as a pause and needs no answer.
  ShowSelfClosingMessage("Zoom complete!", "Message Box", 1.5);
  EXPECT_DOUBLE_EQ(TimeOfDay(), 3.5);
  EXPECT_EQ(tp::Shown().back().kind, PromptKind::SelfClosing);
  EXPECT_EQ(tp::Shown().back().text, "Zoom complete!");
}

TEST_F(MessagesTest, TheBusyPointerComesBackToWhatItWas) {
  EXPECT_EQ(ScreenPointer(), kDefaultPointer);
  {
    BusyPointer outer;
    // The inner guard must restore the busy pointer it found, not the default one, or the pointer
    // would change back while the outer work still runs.
    EXPECT_EQ(ScreenPointer(), kBusyPointer);
    { BusyPointer inner; }
    EXPECT_EQ(ScreenPointer(), kBusyPointer);
  }
  EXPECT_EQ(ScreenPointer(), kDefaultPointer);
}

TEST(RecordText, Windows1252RoundTripsThroughQString) {
  std::string bytes;
  // Starting at 1 puts byte b at index b - 1, hence the offsets below. The range includes the few
  // bytes Windows-1252 leaves unassigned, and they must come back unchanged too.
  for (int b = 1; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  const QString text = ToQString(bytes);
  EXPECT_EQ(text.at(0x80 - 1), QChar(0x20AC));  // the euro sign
  EXPECT_EQ(text.at(0xE9 - 1), QChar(0xE9));    // e acute
  EXPECT_EQ(FromQString(text), bytes);
  // Curly quotes have Windows-1252 codes, 93 and 94; the Chinese character has none and becomes a
  // question mark.
  EXPECT_EQ(FromQString(QString::fromUtf8("\xE2\x80\x9CQuoted\xE2\x80\x9D \xE4\xB8\xAD")),
            "\x93Quoted\x94 ?");
}

}  // namespace
}  // namespace zentor::platform
