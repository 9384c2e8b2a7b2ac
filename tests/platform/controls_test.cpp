// The controls: a value set from code runs the change or click handler exactly when the value
// changes, as a user's change does; control arrays keep their index ranges; tab pages own their
// controls; menus, timers and keys reach their handlers; texts a little too wide are drawn smaller.
#include <QCoreApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform_internal.h"
#include "platform/text.h"

#include "platform/ui_test.h"
#include "platform/wait.h"
#include "test_form.h"

namespace zentor::platform {
namespace {

namespace tp = testing_platform;

class ControlsTest : public test::OnTestForm {
 protected:
  std::vector<std::string> events;
  auto Note(std::string what) {
    return [this, what] { events.push_back(what); };
  }
};

TEST_F(ControlsTest, SettingAListSelectionFromCodeRunsItsClickHandler) {
  auto& list = form->TeamList;
  list.On(kClick, [&] { events.push_back("click " + std::to_string(list.ListIndex())); });
  for (const char* team : {"Bears", "Colts", "Lions"}) list.AddItem(team);
  EXPECT_TRUE(events.empty());  // filling a list chooses nothing
  EXPECT_EQ(list.ListIndex(), -1);
  list.SetListIndex(1);
  list.SetListIndex(1);  // unchanged: no second click
  list.SetListIndex(7);  // no such item: nothing happens
  tp::ClickItem(list, 2);
  tp::ClickItem(list, 2);  // a click on the chosen item is still a click
  list.SetListIndex(-1);
  EXPECT_EQ(events, (std::vector<std::string>{"click 1", "click 2", "click 2", "click -1"}));
}

TEST_F(ControlsTest, ListsKeepItemDataAndSortedListsPlaceItemsByText) {
  auto& list = form->TeamList;
  list.AddItem("Colts");
  list.SetItemData(list.NewIndex(), 12);
  list.AddItem("Bears", 0);
  list.SetItemData(list.NewIndex(), 7);
  EXPECT_EQ(list.List(0), "Bears");
  EXPECT_EQ(list.ItemData(0), 7);
  EXPECT_EQ(list.ItemData(1), 12);
  list.RemoveItem(0);
  EXPECT_EQ(list.ItemData(0), 12);
  EXPECT_EQ(list.ItemData(5), 0);  // out of range reads 0
  // A drop-down list: choosing by code or by text runs Click; setting an unknown text does not.
  auto& combo = form->YearCombo;
  combo.On(kClick, Note("combo"));
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
  combo.SetText("1985");
  combo.SetText("1999");
  tp::ClickItem(combo, 2);
  EXPECT_EQ(combo.Text(), "2006");
  EXPECT_EQ(events, (std::vector<std::string>{"combo", "combo"}));
}

// A list box keeps the place and size its layout gives it; an entry wider than the box is
// shown whole and the box scrolls sideways to it, while short entries need no sideways bar.
TEST_F(ControlsTest, AListBoxScrollsSidewaysToAnEntryWiderThanTheBox) {
  for (ListBox* list : {&form->TeamList, &form->BlitzList}) {
    SCOPED_TRACE(list->Name());
    list->SetVisible(true);
    const QRect place = list->Widget()->geometry();
    auto* widget = static_cast<QListWidget*>(list->Widget());
    const auto sideways = [widget] {
      QCoreApplication::processEvents();
      widget->doItemsLayout();
      return widget->horizontalScrollBar()->maximum();
    };
    for (const char* team : {"Bears", "Colts"}) list->AddItem(team);
    EXPECT_EQ(sideways(), 0);
    const std::string longest = "Central Division: Metropolitan Football Club of the Northern Lakes";
    list->AddItem(longest, 1);  // not the last entry, which a list may take as the widest
    const int text = widget->fontMetrics().horizontalAdvance(ToQString(longest));
    EXPECT_GT(text, widget->viewport()->width());
    EXPECT_GT(sideways(), 0);
    const QRect entry = widget->visualItemRect(widget->item(1));
    EXPECT_GE(entry.width(), text);
    EXPECT_GE(sideways() + widget->viewport()->width(), entry.right());
    EXPECT_EQ(list->List(1), longest);
    EXPECT_EQ(widget->geometry(), place);
    list->Clear();
    EXPECT_EQ(sideways(), 0);
  }
}

TEST_F(ControlsTest, AListWithCheckBoxesReportsEachChangedMark) {
  auto& list = form->BlitzList;
  list.On(kItemCheck, [&](EventArgs& e) {
    events.push_back(std::to_string(e.item) + (list.Selected(e.item) ? " on" : " off"));
  });
  for (const char* who : {"LB 52", "CB 24", "S 20"}) list.AddItem(who);
  list.SetSelected(2, true);
  list.SetSelected(2, true);
  list.SetSelected(0, false);
  list.SetSelected(2, false);
  EXPECT_EQ(events, (std::vector<std::string>{"2 on", "2 off"}));
  EXPECT_EQ(list.SelCount(), 0);
}

TEST_F(ControlsTest, TextBoxChangeRunsForCodeAndTypingAndTypingKeepsTheMaximumLength) {
  auto& box = form->NameText;
  box.On(kChange, [&] { events.push_back("change " + box.Text()); });
  box.SetText("Bo");
  box.SetText("Bo");  // the same text: no change
  tp::TypeText(box, "b");
  EXPECT_EQ(events, (std::vector<std::string>{"change Bo", "change Bob"}));
  // Code may set more than the maximum length; typing may not add to it.
  box.SetText("ABCDEFGHIJ");
  tp::TypeText(box, "K");
  EXPECT_EQ(box.Text(), "ABCDEFGHIJ");
}

TEST_F(ControlsTest, AKeyPressHandlerCanDropOrReplaceTheKey) {
  auto& box = form->NameText;
  box.On(kKeyPress, [](EventArgs& e) {
    if (e.key == 'x') e.key = 0;                           // dropped
    if (e.key >= 'a' && e.key <= 'z') e.key -= 'a' - 'A';  // typed in capitals
  });
  tp::TypeText(box, "axb");
  EXPECT_EQ(box.Text(), "AB");
}

TEST_F(ControlsTest, CheckBoxesAndOptionGroupsRunClickWhenTheirValueChanges) {
  form->ShotgunCheck.On(kClick, Note("check"));
  form->CoverageOption.On(kClick, [&](int i) { events.push_back("option " + std::to_string(i)); });
  form->ShotgunCheck.SetValue(1);
  form->ShotgunCheck.SetValue(1);
  tp::Click(form->ShotgunCheck);
  EXPECT_EQ(form->ShotgunCheck.Value(), 0);

  EXPECT_TRUE(form->CoverageOption(1).Value());  // chosen in the layout
  form->CoverageOption(2).SetValue(true);
  EXPECT_FALSE(form->CoverageOption(1).Value());
  tp::Click(form->CoverageOption(2));  // already chosen: clicking does not clear it
  EXPECT_TRUE(form->CoverageOption(2).Value());
  tp::Click(form->CoverageOption(1));
  EXPECT_FALSE(form->CoverageOption(2).Value());
  EXPECT_EQ(events, (std::vector<std::string>{"check", "check", "option 2", "option 1"}));
}

TEST_F(ControlsTest, ScrollBarsTakeOnlyValuesInTheirRange) {
  form->SpeedScroll.On(kChange, [&] { events.push_back(std::to_string(form->SpeedScroll.Value())); });
  form->SpeedScroll.SetValue(40);
  form->SpeedScroll.SetValue(400);
  form->SpeedScroll.SetMax(30);  // the value follows the range
  EXPECT_EQ(events, (std::vector<std::string>{"40", "30"}));
}

TEST_F(ControlsTest, ControlArraysKeepTheirIndexRangesAndGrowAtRunTime) {
  EXPECT_EQ(form->Label1.LBound(), 0);
  EXPECT_EQ(form->Label1.UBound(), 1);
  EXPECT_EQ(form->OlabText.LBound(), 1);
  EXPECT_EQ(form->Label1(0).Caption(), "30");
  // An index outside the array changes nothing on screen and reads as new.
  form->OlabText(0).SetCaption("ghost");
  EXPECT_EQ(form->OlabText(0).Caption(), "OO");
  EXPECT_FALSE(form->OlabText.Exists(0));

  form->OlabText.On(kMouseDown, [&](EventArgs& e) { events.push_back("down " + std::to_string(e.index)); });
  auto& third = form->OlabText.Load(3);
  EXPECT_FALSE(third.Visible());  // a new element starts hidden
  EXPECT_EQ(third.Caption(), "OO");
  EXPECT_EQ(&third.ParentForm(), form.get());
  EXPECT_EQ(third.Container(), &form->FieldPicture);
  third.SetVisible(true);
  third.Move(2000, 240);
  tp::Click(third);
  tp::Click(form->OlabText(1));
  EXPECT_EQ(events, (std::vector<std::string>{"down 3", "down 1"}));
  form->OlabText.UnloadElement(3);
  form->OlabText.UnloadElement(1);  // elements of the layout stay
  EXPECT_EQ(form->OlabText.Count(), 2);
}

TEST_F(ControlsTest, TabPagesShowTheirOwnControlsAndTheSharedOnesAlways) {
  auto& tabs = form->LineupTab(1);
  tabs.On(kClick, [&](EventArgs& e) {
    events.push_back(std::to_string(e.previousTab) + ">" + std::to_string(tabs.Tab()));
  });
  EXPECT_EQ(tabs.Tabs(), 2);
  EXPECT_EQ(tabs.TabCaption(1), "Line");
  auto shown = [](Control& c) { return c.Widget()->isVisible(); };
  EXPECT_TRUE(shown(form->PageLabel(0)));
  EXPECT_FALSE(shown(form->PageLabel(1)));
  tabs.SetTab(1);
  EXPECT_FALSE(shown(form->PageLabel(0)));
  EXPECT_TRUE(shown(form->PageLabel(1)));
  EXPECT_TRUE(shown(form->SharedLabel));
  EXPECT_TRUE(form->PageLabel(0).Visible());  // hidden by its page, not by itself
  tp::ClickTab(tabs, 0);
  tabs.SetTab(0);
  EXPECT_EQ(events, (std::vector<std::string>{"0>1", "1>0"}));
}

TEST_F(ControlsTest, ClicksOnGraphicalControlsAndMenusReachTheirHandlers) {
  form->TitleLabel.On(kClick, Note("label"));
  form->TitleLabel.On(kMouseDown, [&](EventArgs& e) {
    events.push_back("down " + std::to_string(e.button) + " at " + std::to_string(e.x) + "," +
                     std::to_string(e.y));
  });
  form->FieldPicture.On(kClick, Note("field"));
  form->OpenItem.On(kClick, Note("open"));
  form->PaceItem.On(kClick, Note("pace"));
  tp::MouseClick(form->TitleLabel, 2, 300, 150);  // the right button gives no click
  tp::Click(form->TitleLabel);
  tp::Click(form->FieldPicture);
  tp::ChooseMenu(form->OpenItem);
  tp::ChooseMenu(form->PaceItem);
  EXPECT_TRUE(form->PaceItem.Checked());  // choosing does not flip the mark
  form->FileMenu.SetEnabled(false);
  tp::ChooseMenu(form->OpenItem);
  ASSERT_EQ(tp::Failures().size(), 1u);
  EXPECT_EQ(events, (std::vector<std::string>{"down 2 at 300,150", "down 1 at 1200,150", "label", "field",
                                              "open", "pace"}));
  tp::Reset();
}

TEST_F(ControlsTest, AHiddenControlTakesNoClick) {
  form->OkCommand.On(kClick, Note("ok"));
  form->OkCommand.SetVisible(false);
  tp::Click(form->OkCommand);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(tp::Failures().size(), 1u);
  // Code can still press it.
  form->OkCommand.Press();
  EXPECT_EQ(events.size(), 1u);
  tp::Reset();
}

TEST_F(ControlsTest, PopupMenusAreAnsweredByScript) {
  form->DeepItem.On(kClick, Note("deep"));
  tp::AnswerPopup("DeepItem");
  form->PopupMenu(form->Ctl<MenuItem>("MoreMenu"));
  tp::AnswerPopup("");
  form->PopupMenu(form->Ctl<MenuItem>("MoreMenu"));
  EXPECT_EQ(events, (std::vector<std::string>{"deep"}));
}

TEST_F(ControlsTest, TimersTickOnlyByHandInTestsAndNotWhenDisabled) {
  form->Timer1.On(kTimer, Note("tick"));
  EXPECT_FALSE(form->Timer1.Running());
  tp::FireTimer(form->Timer1);
  form->Timer1.SetEnabled(false);
  tp::FireTimer(form->Timer1);
  EXPECT_EQ(events, (std::vector<std::string>{"tick"}));
  EXPECT_EQ(tp::Failures().size(), 1u);
  tp::Reset();
}

TEST_F(ControlsTest, APictureBoxKeepsWhatWasDrawnUntilCleared) {
  auto& pic = form->FieldPicture;
  // Fixed-column text keeps a fixed-pitch face where the named one is not installed.
  pic.SetFontName("Courier New");
  EXPECT_TRUE(QFontInfo(pic.Widget()->font()).fixedPitch());
  EXPECT_TRUE(QFontInfo(FixedPitchFont(10)).fixedPitch());
  pic.SetCurrentX(100);
  pic.SetCurrentY(50);
  pic.Print("1st and 10");
  EXPECT_EQ(pic.CurrentX(), 0);
  EXPECT_EQ(pic.CurrentY(), 50 + pic.TextHeight());
  pic.Print("Ball on", false);
  EXPECT_EQ(pic.CurrentX(), pic.TextWidth("Ball on"));
  pic.DrawLine(0, 0, 3840, 0, kWhite, PictureBox::LineStyle::Line);
  pic.SetFillStyle(0);
  pic.SetFillColor(kRed);
  pic.Circle(1000, 1000, 200, kBlack, 0.5);
  ASSERT_EQ(pic.Drawing().size(), 4u);
  const auto& e = std::get<PictureBox::EllipseItem>(pic.Drawing()[3]);
  EXPECT_EQ(e.rx, 200);
  EXPECT_EQ(e.ry, 100);
  EXPECT_TRUE(e.filled);
  pic.Cls();
  EXPECT_TRUE(pic.Drawing().empty());
  EXPECT_EQ(pic.CurrentX(), 0);
}

// A long folder name in a word-wrapped label breaks after its separators, or anywhere when a
// part is still too wide, instead of running out of the label; what the label cannot show whole
// is in its tooltip, unless the label has a tooltip of its own.
TEST_F(ControlsTest, ALabelWrapsALongFolderNameAndOtherwiseKeepsItInItsTooltip) {
  const std::string path =
      "/tmp/zentor_LeagueFolderFormsTest_ActiveSeasonSwitchesToTheChosenSeason/Seasons/1998";
  Label& label = form->Label1(0);
  label.Move(120, 3000, 2400, 1500);
  label.SetCaption(path);
  EXPECT_EQ(label.Caption(), path);
  EXPECT_TRUE(label.CaptionFits());
  EXPECT_EQ(label.Widget()->toolTip().toStdString(), "");
  // The text is drawn on several lines: there is ink below the first two.
  const QImage image = label.Widget()->grab().toImage();
  const int line = label.Widget()->fontMetrics().height();
  int lowest = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).lightness() < 100) lowest = y;
  EXPECT_GT(lowest, 2 * line);

  // One line: the end of the path shows, its middle is left out.
  label.Move(120, 3000, 2400, 300);
  EXPECT_FALSE(label.CaptionFits());
  EXPECT_EQ(label.Widget()->toolTip().toStdString(), path);
  const QString shown = qobject_cast<QLabel*>(label.Widget())->text();
  EXPECT_TRUE(shown.startsWith("/tmp/")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("/1998")) << shown.toStdString();
  EXPECT_LE(label.Widget()->fontMetrics().horizontalAdvance(shown), label.Widget()->width());
  label.SetCaption("Seasons");
  EXPECT_TRUE(label.CaptionFits());
  EXPECT_EQ(label.Widget()->toolTip().toStdString(), "");

  form->TitleLabel.SetCaption(path);
  EXPECT_FALSE(form->TitleLabel.CaptionFits());
  EXPECT_EQ(form->TitleLabel.Widget()->toolTip().toStdString(), "Click here.");
}

// The faces here are wider than the layouts were drawn for: a caption or a figure a little too wide
// for its label or one-line box is drawn a little smaller and shows whole; one far too wide keeps
// its size (the label shows what it can and holds the whole caption in its tooltip).
TEST_F(ControlsTest, ATextALittleTooWideForItsControlIsDrawnALittleSmaller) {
  Label& label = form->Label1(1);
  TextBox& box = form->NameText;
  auto* line = qobject_cast<QLineEdit*>(box.Widget());
  const QString text = "10384";
  const QFont own = label.Widget()->font();  // "10" fits: the label's own size
  const int need = QFontMetrics(own).horizontalAdvance(text) + 1;
  const double pixels = label.Widget()->width() / (label.Width() / 15.0);  // per 15 twips
  const auto twips = [&](double px) { return static_cast<int>(px * 15 / pixels); };
  const int frame = line->width() - detail::LineTextRoom(*line);
  const struct {
    const char* what;
    double room;  // of what the text needs at the control's own size
    bool smaller, whole;
  } cases[] = {
      {"room to spare", 1.3, false, true},
      {"a little too narrow", 0.88, true, true},
      {"far too narrow", 0.5, false, false},
      {"room again", 1.3, false, true},
  };
  for (const auto& c : cases) {
    label.Move(label.Left(), label.Top(), twips(need * c.room), label.Height());
    label.SetCaption(text.toStdString());
    EXPECT_EQ(label.CaptionFits(), c.whole) << c.what;
    EXPECT_EQ(label.Widget()->font().pointSizeF() < own.pointSizeF(), c.smaller) << c.what;
    EXPECT_GE(label.Widget()->font().pointSizeF(), 0.75 * own.pointSizeF()) << c.what;
    EXPECT_EQ(label.Widget()->toolTip(), c.whole ? QString() : text) << c.what;
    EXPECT_EQ(label.FontSize(), form->Label1(0).FontSize()) << c.what << ": the size set is kept";

    box.Move(box.Left(), box.Top(), twips(frame + need * c.room), box.Height());
    box.SetText(text.toStdString());
    EXPECT_EQ(line->font().pointSizeF() < own.pointSizeF(), c.smaller) << c.what;
    const auto cut = tp::CutCaptions(*form);
    EXPECT_EQ(std::count(cut.begin(), cut.end(), "NameText " + text.toStdString()), c.whole ? 0 : 1)
        << c.what;
  }
  // A shorter text takes the box's own size back.
  box.SetText("7");
  EXPECT_EQ(line->font().pointSizeF(), own.pointSizeF());
}

}  // namespace
}  // namespace zentor::platform
