// The record-book editor on the fixture league's record book, paged and edited as a user would.
#include "reports/forms/fbeditrecords.h"

#include <gtest/gtest.h>

#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/league_table_files.h"
#include "model/record_file.h"
#include "model/settings_files.h"
#include "platform/screenshot.h"
#include "platform/ui_test.h"
#include "reports/record_book_editor.h"
#include "support/fixture_league.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;
namespace tp = platform::testing_platform;

// Pages through the record book in its modal editor, types into the text boxes and then reloads
// the book to see what lasted. Edits reach the shared table as soon as the user pages away from an
// entry, while Save or Cancel decides what stays. Each test works on its own copy of the fixture
// folder, which TearDown deletes.
class EditRecordsTest : public platform::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    folder_ = fixture::FixtureLeague("EditRecords");
    fixture::UseFolder(folder_);
    LoadPreferences();
    // Set a second time so that the fixture folder is current whatever LoadPreferences put into
    // the state.
    fixture::UseFolder(folder_);
  }
  void TearDown() override {
    UiTest::TearDown();
    platform::ReleaseAllForms();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  fs::path folder_;
};

TEST_F(EditRecordsTest, PagingStopsAtBothEndsAndLabelsTheSeasonEntries) {
  tp::AnswerModal<FBEDITRECORDS>([](FBEDITRECORDS& form) {
    EXPECT_EQ(form.Caption(), "Edit Records");
    EXPECT_EQ(form.Entry(), 1);
    EXPECT_EQ(form.RecordFrame.Caption(), RecordEntryLabel(1));
    tp::Click(form.PreviousCommand);
    EXPECT_EQ(form.Entry(), 1);
    tp::Click(form.SeasonCommand);
    EXPECT_EQ(form.Entry(), 101);
    // Season entries start at 101, so 36 steps reach 137, whose label uses stat name 137 - 100 =
    // 37.
    for (int i = 0; i < 36; ++i) tp::Click(form.NextCommand);
    EXPECT_EQ(form.Entry(), 137);
    EXPECT_EQ(form.RecordFrame.Caption(), State().tables.StatNames[37] + std::string(kSeasonMark));
    // 137 + 70 would be 207; paging stops at 200, the last entry.
    for (int i = 0; i < 70; ++i) tp::Click(form.NextCommand);
    EXPECT_EQ(form.Entry(), 200);
    tp::Click(form.GameCommand);
    EXPECT_EQ(form.Entry(), 1);
    platform::Screenshot(form);
    tp::Click(form.CancelCommand);
  });
  platform::TheForm<FBEDITRECORDS>().ShowModal();
}

TEST_F(EditRecordsTest, SavedEditsReadBackAndCancelledOnesAreGone) {
  tp::AnswerModal<FBEDITRECORDS>([](FBEDITRECORDS& form) {
    // The editor opens on entry 1, so two steps lead to entry 3, the one checked in the table
    // below.
    tp::Click(form.NextCommand);
    tp::Click(form.NextCommand);
    form.HolderText.SetText("Abcdefghijk");  // 11 characters: the first 10 are kept
    form.TeamText.SetText("XYZ");
    form.DateText.SetText("10/12/2026");
    form.RecordText.SetText("412");
    // Paging away stores the text boxes and paging back fills them again, which is what makes the
    // cut to ten characters visible.
    tp::Click(form.NextCommand);
    tp::Click(form.PreviousCommand);
    EXPECT_EQ(form.HolderText.Text(), "Abcdefghij");
    EXPECT_EQ(form.RecordText.Text(), "412");
    platform::Screenshot(form, "edited");
    tp::Click(form.SaveCommand);
  });
  platform::TheForm<FBEDITRECORDS>().ShowModal();
  // Reloading replaces the table in memory, so the checks see what Save wrote to the file.
  LoadRecords();
  const RecordBookEntry& saved = State().tables.LeagueRecords[3];
  EXPECT_EQ(saved.RecordValue, 412);
  EXPECT_EQ(saved.RecordHolder.str(), "Abcdefghij");
  EXPECT_EQ(saved.TeamAbbreviation.str(), "XYZ");
  EXPECT_EQ(saved.RecordDate.str(), "10/12/2026");

  // A value that is no number stores 0, but Cancel puts the file's book back.
  tp::AnswerModal<FBEDITRECORDS>([](FBEDITRECORDS& form) {
    tp::Click(form.NextCommand);
    tp::Click(form.NextCommand);
    form.RecordText.SetText("lots");
    tp::Click(form.NextCommand);
    EXPECT_EQ(State().tables.LeagueRecords[3].RecordValue, 0);
    tp::Click(form.CancelCommand);
  });
  platform::TheForm<FBEDITRECORDS>().ShowModal();
  LoadRecords();
  EXPECT_EQ(State().tables.LeagueRecords[3].RecordValue, 412);
}

}  // namespace
}  // namespace zentor
