// The form: geometry kept in proportion by the resizer, activation, modal showing answered by
// script, the close box, Enter and Escape, and a picture of the window.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/ui_test.h"
#include "platform/wait.h"
#include "test_form.h"

namespace zentor::platform {
namespace {

using test::AskForm;
using test::TestForm;
namespace tp = testing_platform;

// Shows the form at the given client size in pixels (resize events come only to shown windows).
void ShowAt(Form& form, int width, int height) {
  form.Show();
  QWidget* window = form.Window();
  const QSize frame = window->size() - form.Client()->size();
  window->setMinimumSize(0, 0);
  window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window->resize(width + frame.width(), height + frame.height());
  QApplication::processEvents();
}

class FormTest : public UiTest {};

TEST_F(FormTest, ControlsSitWhereTheirTwipsPutThemAndKeepProportionsWhenResized) {
  TestForm form;
  ShowAt(form, 600, 400);  // the design size: 9000 x 6000 twips
  ASSERT_EQ(form.Client()->size(), QSize(600, 400));
  // Each control and its expected pixel rectangle within its container at design size.
  const struct {
    Control* control;
    QRect pixels;
  } cases[] = {
      {&form.TitleLabel, {8, 8, 160, 20}},
      {&form.FieldPicture, {336, 8, 256, 160}},
      {&form.Fball, {120, 70, 32, 20}},             // inside the picture box
      {&form.CoverageOption(2), {8, 46, 120, 20}},  // inside the frame
      {&form.StatsGrid, {336, 192, 256, 120}},
      {&form.OkCommand, {440, 356, 72, 28}},
      {&form.PageLabel(1), {8, 32, 120, 20}},  // on a page of the tab control
  };
  for (const auto& c : cases) EXPECT_EQ(c.control->Widget()->geometry(), c.pixels) << c.control->Name();

  const double designFont = form.TitleLabel.Widget()->font().pointSizeF();
  ShowAt(form, 1200, 600);  // twice as wide, half again as high
  ASSERT_EQ(form.Client()->size(), QSize(1200, 600));
  for (const auto& c : cases) {
    const QRect r = c.control->Widget()->geometry();
    EXPECT_NEAR(r.x(), c.pixels.x() * 2.0, 1) << c.control->Name();
    EXPECT_NEAR(r.y(), c.pixels.y() * 1.5, 1) << c.control->Name();
    EXPECT_NEAR(r.width(), c.pixels.width() * 2.0, 1) << c.control->Name();
    EXPECT_NEAR(r.height(), c.pixels.height() * 1.5, 1) << c.control->Name();
  }
  // Fonts follow the smaller of the two factors, so text still fits.
  EXPECT_NEAR(form.TitleLabel.Widget()->font().pointSizeF(), designFont * 1.5, 0.01);
  // Design geometry is what the logic reads and sets, whatever the window's size.
  EXPECT_EQ(form.FieldPicture.Left(), 5040);
  EXPECT_EQ(form.ScaleWidth(), 1200 * 15);
  form.Fball.Move(0, 0);
  EXPECT_EQ(form.Fball.Widget()->pos(), QPoint(0, 0));
  form.Fball.Move(1500, 300);
  EXPECT_EQ(form.Fball.Widget()->pos(), QPoint(200, 30));
}

TEST_F(FormTest, LoadComesOnceAndActivateEachTimeTheFormBecomesActive) {
  TestForm main;
  main.Show();
  main.Show();  // already active: nothing new
  // The first showing also sizes the window, between Load and Activate.
  EXPECT_EQ(main.log, (std::vector<std::string>{"Load", "Resize", "Activate"}));

  auto& ask = TheForm<AskForm>();
  tp::AnswerModal<AskForm>([](AskForm& f) { f.OkCommand.Press(); });
  ask.ShowModal();
  // When the modal form hides, the window under it becomes active again.
  EXPECT_EQ(main.log, (std::vector<std::string>{"Load", "Resize", "Activate", "Activate"}));
  EXPECT_TRUE(main.IsActive());

  main.Hide();
  main.Show();
  EXPECT_EQ(main.log.back(), "Activate");
  EXPECT_EQ(std::count(main.log.begin(), main.log.end(), "Load"), 1);
}

TEST_F(FormTest, ARoutineAsksThroughAModalFormAndGoesOnWithTheAnswer) {
  std::vector<std::string> steps;
  auto routine = [&] {
    steps.push_back("before");
    auto& ask = TheForm<AskForm>();
    ask.Label1.SetCaption("Try the field goal?");
    ask.ShowModal();
    steps.push_back("after: " + ask.answer);
  };
  tp::AnswerModal<AskForm>([&](AskForm& f) {
    steps.push_back("asked: " + f.Label1.Caption());
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(f.ShownModally());
    tp::Click(f.CancelCommand);
  });
  routine();
  EXPECT_EQ(steps, (std::vector<std::string>{"before", "asked: Try the field goal?", "after: CANCEL"}));
  EXPECT_FALSE(TheForm<AskForm>().Visible());
  // The same form is reused, not built again.
  TheForm<AskForm>().answer.clear();
  tp::AnswerModal("ASKFORM", [](Form& f) { tp::PressKey(f, 13); });
  routine();
  EXPECT_EQ(steps.back(), "after: OK");
}

TEST_F(FormTest, AModalFormThatAnswersItselfOnActivationReturnsAtOnce) {
  auto& ask = TheForm<AskForm>();
  ask.answerItself = true;
  ask.ShowModal();  // no scripted answer is needed
  EXPECT_EQ(ask.answer, "OK");
  EXPECT_FALSE(ask.Visible());
}

TEST_F(FormTest, AModalFormWithoutAnAnswerIsAFailureAndDoesNotHang) {
  TheForm<AskForm>().ShowModal();
  ASSERT_EQ(tp::Failures().size(), 1u);
  EXPECT_NE(tp::Failures()[0].find("ASKFORM"), std::string::npos);
  EXPECT_FALSE(TheForm<AskForm>().Visible());
  tp::Reset();
}

TEST_F(FormTest, AnUnloadedFormIsBuiltAnewOnItsNextUse) {
  AskForm* first = &TheForm<AskForm>();
  first->answer = "kept until unloaded";
  first->Show();
  first->Unload();
  EXPECT_FALSE(FormExists<AskForm>());
  EXPECT_EQ(TheForm<AskForm>().answer, "");
}

TEST_F(FormTest, TheCloseBoxHidesUnlessTheFormRefuses) {
  TestForm form;
  form.Show();
  form.cancelClose = true;
  tp::CloseBox(form);
  EXPECT_TRUE(form.Visible());
  form.cancelClose = false;
  tp::CloseBox(form);
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "QueryUnload"), 2);
  // Hidden, not destroyed: what it shows survives.
  form.TeamList.AddItem("Bears");
  form.Show();
  EXPECT_EQ(form.TeamList.ListCount(), 1);
}

TEST_F(FormTest, TheFormItselfReportsMouseButtonsOutsideItsControls) {
  TestForm form;
  form.Show();
  form.log.clear();
  tp::ClickForm(form, 2, 4920, 60);
  tp::ClickForm(form, 1, 4920, 60);
  EXPECT_EQ(form.log,
            (std::vector<std::string>{"MouseDown 2 at 4920,60", "MouseDown 1 at 4920,60", "Click"}));
}

TEST_F(FormTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
  TestForm form;
  std::vector<std::string> pressed;
  form.OkCommand.On(kClick, [&] { pressed.push_back("ok"); });
  form.CancelCommand.On(kClick, [&] { pressed.push_back("cancel"); });
  form.Show();
  form.TeamList.SetFocus();
  tp::PressKey(form, 13);
  tp::PressKey(form, 27);
  // Enter on a focused button presses that button instead.
  form.CancelCommand.SetFocus();
  tp::PressKey(form, 13);
  EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "cancel", "cancel"}));
}

TEST_F(FormTest, AHandlerCanOnlyBeBoundToAnEventItsRowLists) {
  TestForm form;
  EXPECT_THROW(form.TitleLabel.On(kDblClick, [] {}), std::logic_error);
  EXPECT_THROW(form.Label1.On(kClick, [](int) {}), std::logic_error);
  EXPECT_THROW(form.Ctl<CommandButton>("TitleLabel"), std::logic_error);
  EXPECT_THROW(form.Arr<Label>("NoSuchArray"), std::logic_error);
}

TEST_F(FormTest, ALayoutWithAContainerAfterItsChildIsRefused) {
  const auto build = [] {
    Form f(row::Window("BAD", "Bad", 1000, 1000),
           {row::Label("Inner", {0, 0, 100, 100}).In("Outer"), row::PictureBox("Outer", {0, 0, 500, 500})});
  };
  EXPECT_THROW(build(), std::logic_error);
}

TEST_F(FormTest, TheGrabbedPictureShowsEachControlWhereItsTwipsPutIt) {
  TestForm form;
  ShowAt(form, 600, 400);
  const QImage image = form.Grab();
  if (const char* path = std::getenv("ZENTOR_TEST_FORM_PNG")) form.SaveGrab(path);
  ASSERT_EQ(image.size(), QSize(600, 400));
  auto at = [&](int xTwips, int yTwips) { return image.pixelColor(xTwips / 15, yTwips / 15); };
  // The red shape at (120, 3000) with a blue border, the green picture box at (5040, 120),
  // the brown ball inside it, the red line at y 2700.
  EXPECT_EQ(at(120 + 1200, 3000 + 450), QColor(255, 0, 0));
  EXPECT_EQ(at(120 + 1, 3000 + 450), QColor(0, 0, 255));
  EXPECT_EQ(at(5040 + 3000, 120 + 2000), QColor(0, 255, 0));
  EXPECT_EQ(at(5040 + 1800 + 240, 120 + 1050 + 150), QColor(160, 82, 45));
  EXPECT_EQ(at(7000, 2700), QColor(255, 0, 0));
  // Between the controls the form's own colour shows.
  EXPECT_EQ(at(4920, 60), QColor(0xF0, 0xF0, 0xF0));
}

}  // namespace
}  // namespace zentor::platform
