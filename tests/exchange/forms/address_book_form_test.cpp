// The address book window on the fixture league, driven as a user would: members chosen,
// edited, added and deleted, the statistician marked, the book saved or the edits dropped.
#include "exchange/forms/address_book_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <filesystem>

#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/settings_files.h"
#include "platform/screenshot.h"
#include "platform/ui_test.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;
using platform::MsgResult;
using platform::TheForm;

// Each test starts from a saved book of three members numbered 1, 2 and 4, so list rows, which
// count from 0, differ from member numbers and a mix-up between them shows. SetUp writes that book
// to a league folder and leaves it in the shared league state. The tests then drive the window and
// check either that state or, after clearing it, what the files give back. Values set by code are
// followed by a call to Leave where the test needs the box to lose focus.
class AddressBookFormTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    folder_ = fixture::FixtureLeague("address-book-form");
    LoadPreferences();
    auto& book = State().tables.AddressBook[1];
    book.AddressBookLeagueName = "Fixture League";
    const struct {
      long k;
      const char* name;
      const char* email;
      const char* address;
    } members[] = {
        {1, "Pat Morgan", "pat@league.test", "10.0.0.11"},
        {2, "Lee Chen", "lee@league.test", "10.0.0.12"},
        {4, "Kim Novak", "kim@league.test", ""},
    };
    // The gap at entry 3 is deliberate data for the tests: it puts Kim Novak, member 4, in list
    // row 2 and gives Add a free entry below the last member.
    for (const auto& m : members) {
      book.MemberInUse[m.k] = 1;
      book.MemberNames[m.k] = m.name;
      book.MemberEmails[m.k] = m.email;
      book.MemberAddresses[m.k] = m.address;
      book.MemberAutoReport[m.k] = 1;
    }
    book.StatisticianMember = 2;
    SaveAddressBook();
    // Set after LoadPreferences, which would replace it, and held only in memory here.
    State().settings.PrefsRec.MyScreenName = "Commissioner";
  }
  void TearDown() override {
    UiTest::TearDown();
    ResetLeagueState();
    // With an error code, a folder that can't be removed doesn't throw out of TearDown.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // Leaves a box as a user does, by moving on to another control.
  static void Leave(platform::Control& from, platform::Control& to) {
    QWidget* window = from.Widget()->window();
    // Qt gives keyboard focus to a control only in an active window, so without this the focus
    // changes below might never be delivered.
    window->activateWindow();
    QApplication::processEvents();
    // The box must first have the focus in order to lose it; the events are processed after each
    // step so that both changes take place.
    from.SetFocus();
    QApplication::processEvents();
    to.SetFocus();
    QApplication::processEvents();
  }

  fs::path folder_;
};

TEST_F(AddressBookFormTest, AMemberIsShownEditedAndSaved) {
  auto& form = TheForm<FBADDRESSBOOK>();
  form.Show();
  EXPECT_EQ(form.Caption(), "Zentor Address Book");
  ASSERT_EQ(form.MemberList.ListCount(), 3);
  EXPECT_EQ(form.MemberList.List(2), "Kim Novak");
  EXPECT_EQ(form.LeagueNameText.Text(), "Fixture League");
  EXPECT_EQ(form.NameText.Text(), "") << "no member is shown at first";
  EXPECT_EQ(form.ScreenNameText.Text(), "Commissioner");

  tp::ClickItem(form.MemberList, 1);
  EXPECT_EQ(form.SelectedMember(), 2);
  EXPECT_EQ(form.NameText.Text(), "Lee Chen");
  EXPECT_EQ(form.AddressText.Text(), "10.0.0.12");
  EXPECT_EQ(form.StatisticianCheck.Value(), 1);
  EXPECT_EQ(form.AutoReportCheck.Value(), 1);
  platform::Screenshot(form);

  // The blanks around the name are there to be trimmed: the list and the saved book both show "Lee
  // Chen-Park".
  form.NameText.SetText("  Lee Chen-Park ");
  Leave(form.NameText, form.EmailText);
  EXPECT_EQ(form.MemberList.List(1), "Lee Chen-Park") << "the list follows the name";
  form.AutoReportCheck.SetValue(0);
  Leave(form.AutoReportCheck, form.EmailText);
  form.StatisticianCheck.SetValue(0);
  Leave(form.StatisticianCheck, form.EmailText);
  // Lee Chen was the statistician, so taking the mark away leaves 0, which stands for nobody.
  EXPECT_EQ(State().tables.AddressBook[1].StatisticianMember, 0);

  // Row 2 is member 4, the number expected as statistician after the reload.
  tp::ClickItem(form.MemberList, 2);
  form.StatisticianCheck.SetValue(1);
  Leave(form.StatisticianCheck, form.EmailText);
  tp::TypeText(form.OwnAddressText, "10.0.0.99");
  form.LeagueNameText.SetText("Renamed League  ");
  tp::Click(form.SaveCommand);
  EXPECT_FALSE(form.Visible());

  // The state is cleared and read again from the folder, so the checks below prove what was
  // written to disk and not what was left in memory.
  ResetLeagueState();
  fixture::UseFolder(folder_);
  LoadAddressBook();
  LoadPreferences();
  const auto& book = State().tables.AddressBook[1];
  EXPECT_EQ(book.MemberNames[2].str(), "Lee Chen-Park");
  EXPECT_EQ(book.MemberAutoReport[2], 0);
  EXPECT_EQ(book.StatisticianMember, 4);
  EXPECT_EQ(book.AddressBookLeagueName.str(), "Renamed League");
  EXPECT_EQ(State().settings.PrefsRec.MyIpAddress.str(), "10.0.0.99");
}

TEST_F(AddressBookFormTest, AddingDeletingAndAFullBook) {
  auto& form = TheForm<FBADDRESSBOOK>();
  form.Show();
  // The answer is queued before the click, because the message comes up during the click and waits
  // for it.
  tp::AnswerMessage(MsgResult::Ok, "Choose a member");
  tp::Click(form.DeleteCommand);

  // Deleting the statistician clears the mark; No keeps the member.
  tp::ClickItem(form.MemberList, 1);
  tp::AnswerMessage(MsgResult::No, "Delete Lee Chen");
  tp::Click(form.DeleteCommand);
  EXPECT_EQ(form.MemberList.ListCount(), 3);
  tp::AnswerMessage(MsgResult::Yes, "Delete Lee Chen");
  tp::Click(form.DeleteCommand);
  EXPECT_EQ(form.MemberList.ListCount(), 2);
  EXPECT_EQ(State().tables.AddressBook[1].StatisticianMember, 0);
  EXPECT_EQ(form.SelectedMember(), 0);

  // The freed entry 2 comes back first, then entry 3.
  tp::Click(form.AddCommand);
  EXPECT_EQ(form.SelectedMember(), 2);
  EXPECT_EQ(form.NameText.Text(), "Noname");
  tp::Click(form.AddCommand);
  EXPECT_EQ(form.SelectedMember(), 3);
  // Two members were left after the deletion and two were added, so 46 more make 50, the number a
  // book holds.
  for (int i = 0; i < 46; ++i) tp::Click(form.AddCommand);
  EXPECT_EQ(form.MemberList.ListCount(), 50);
  tp::AnswerMessage(MsgResult::Ok, "full");
  tp::Click(form.AddCommand);
  EXPECT_EQ(form.MemberList.ListCount(), 50);
}

TEST_F(AddressBookFormTest, CancelDropsTheEditsInMemoryToo) {
  auto& form = TheForm<FBADDRESSBOOK>();
  form.Show();
  tp::ClickItem(form.MemberList, 0);
  form.NameText.SetText("Somebody Else");
  Leave(form.NameText, form.EmailText);
  tp::Click(form.AddCommand);
  tp::TypeText(form.OwnAddressText, "10.9.9.9");
  tp::Click(form.CancelCommand);
  EXPECT_FALSE(form.Visible());
  const auto& book = State().tables.AddressBook[1];
  EXPECT_EQ(book.MemberNames[1].str(), "Pat Morgan");
  // Add had taken entry 3, the lowest free one, and Cancel gives it back.
  EXPECT_EQ(book.MemberInUse[3], 0);
  EXPECT_EQ(State().settings.PrefsRec.MyIpAddress.str(), "");
  // Shown again, it lists the book as it was.
  form.Show();
  EXPECT_EQ(form.MemberList.ListCount(), 3);
  EXPECT_EQ(form.MemberList.List(0), "Pat Morgan");
}

}  // namespace
}  // namespace zentor
