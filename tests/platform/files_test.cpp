// File patterns, the drive, folder and file lists, and pictures loaded by name.
#include <unistd.h>

#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_pattern.h"
#include "platform/picture.h"
#include "platform/ui_test.h"
#include "test_form.h"

namespace zentor::platform {
namespace {

namespace fs = std::filesystem;
using test::TestForm;
namespace tp = testing_platform;

// Checks wildcard matching, the file, folder and drive lists, and picture loading, using real
// files on disk. The pattern test runs a table of names through one matching function and needs no
// folder. The other tests share a fixture that builds a small folder tree before each test and
// deletes it afterwards. A test that needs the form creates it itself, so extra files or a drive
// table can be in place first.
TEST(FilePattern, MatchesWithoutRegardToCase) {
  const struct {
    const char* name;
    const char* patterns;
    bool matches;
  } cases[] = {
      {"BEA @ CHI.VUV", "*.VUV*", true},
      {"Previous Play.vuv", "*.VUV*", true},
      {"Quarter 4.VUVX", "*.VUV*", true},  // the trailing star takes longer extensions too
      {"notes.VUV.txt", "*.VUV*", true},
      {"VUV", "*.VUV*", false},
      {"game.VID", "*.VUV*", false},
      {"Smith_John.jpg", "*.JPG*;*.WMF*;*.BMP*", true},
      {"logo.Bmp", "*.JPG*;*.WMF*;*.BMP*", true},
      {"logo.gif", "*.JPG*;*.WMF*;*.BMP*", false},
      {"README", "*.*", true},  // every name, also one without a dot
      {"FB3.12", "FB3.??", true},
      {"FB3.123", "FB3.??", false},
      {"anything", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchesFilePattern(c.name, c.patterns), c.matches) << c.name << " " << c.patterns;
}

class FilesTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The process id keeps test programs running at the same time out of each other's folders.
    dir = fs::temp_directory_path() / ("zentor_files_test_" + std::to_string(::getpid()));
    // An interrupted run with the same process id may have left files that would upset the counts
    // below.
    fs::remove_all(dir);
    fs::create_directories(dir / "Seasons" / "1985");
    fs::create_directories(dir / "art");
    // Two names fit "*.VUV*" in different letter case, two do not, and the last would fit but is
    // hidden by its leading dot.
    for (const char* f : {"BEA @ CHI.VUV", "previous play.vuv", "TEAMS", "game.VID", ".hidden.VUV"}) {
      std::ofstream(dir / f) << "x";
    }
  }
  void TearDown() override {
    // The form goes first, while its folder still exists and before the base class tears down.
    // Resetting is harmless when a test made no form.
    form.reset();
    fs::remove_all(dir);
    UiTest::TearDown();
  }
  fs::path dir;
  std::unique_ptr<TestForm> form;
};

TEST_F(FilesTest, TheFileListShowsTheFolderFilesThatMatchItsPattern) {
  form = std::make_unique<TestForm>();
  auto& files = form->File1;
  ASSERT_TRUE(files.SetPath(dir.string()));
  ASSERT_EQ(files.ListCount(), 2);
  EXPECT_EQ(files.List(0), "BEA @ CHI.VUV");
  EXPECT_EQ(files.List(1), "previous play.vuv");
  EXPECT_EQ(files.FileName(), "");
  files.SetListIndex(1);
  EXPECT_EQ(files.FileName(), "previous play.vuv");
  files.SetPattern("*.*");
  EXPECT_EQ(files.ListCount(), 4);  // hidden files and folders stay out
  // A failed change of folder also empties the list, so the four names of the old folder do not
  // linger.
  EXPECT_FALSE(files.SetPath((dir / "missing").string()));
  EXPECT_EQ(files.ListCount(), 0);
}

// A name wider than the box is shown whole, the box scrolling sideways to it, in the file list
// as in the folder list (a league folder's path is often longer than the box).
TEST_F(FilesTest, FileAndFolderListsShowALongNameWholeAndScrollSidewaysToIt) {
  const std::string longName = "Week 14 Metropolitan Northern Lakes at Southern Plains Replay.VUV";
  std::ofstream(dir / longName) << "x";
  // The folder's name contains the file's name, so one search text finds the right row in both
  // lists.
  fs::create_directories(dir / ("Seasons of the Metropolitan Football Club " + longName));
  form = std::make_unique<TestForm>();
  form->Show();
  ASSERT_TRUE(form->File1.SetPath(dir.string()));
  ASSERT_TRUE(form->Dir1.SetPath(dir.string()));
  // The casts give the braced list a single element type, which the loop needs to deduce it.
  for (Control* list : {static_cast<Control*>(&form->File1), static_cast<Control*>(&form->Dir1)}) {
    SCOPED_TRACE(list->Name());
    const QRect place = list->Widget()->geometry();
    auto* widget = static_cast<QListWidget*>(list->Widget());
    // The scroll range is only up to date after pending events and the item layout have run.
    QCoreApplication::processEvents();
    widget->doItemsLayout();
    const QListWidgetItem* item = nullptr;
    for (int i = 0; i < widget->count(); ++i)
      if (widget->item(i)->text().contains(QString::fromStdString(longName))) item = widget->item(i);
    ASSERT_NE(item, nullptr);
    const int text = widget->fontMetrics().horizontalAdvance(item->text());
    // Guards the test itself: if the name fitted the box, the checks after this would prove
    // nothing.
    EXPECT_GT(text, widget->viewport()->width());
    EXPECT_GE(widget->visualItemRect(item).width(), text);
    // The furthest visible point is the largest scroll offset plus the visible width: an offset of
    // 250 in a box 100 wide reaches 350.
    EXPECT_GE(widget->horizontalScrollBar()->maximum() + widget->viewport()->width(),
              widget->visualItemRect(item).right());
    EXPECT_EQ(widget->geometry(), place);
  }
}

TEST_F(FilesTest, TheFolderListOpensSubFoldersAndNamesItsParents) {
  form = std::make_unique<TestForm>();
  std::vector<std::string> events;
  form->Dir1.On(kChange, [&] { events.push_back("change " + form->Dir1.Path()); });
  form->Dir1.On(kClick, [&] { events.push_back("click " + std::to_string(form->Dir1.ListIndex())); });
  // The trailing slash is dropped from the path that is kept and reported.
  ASSERT_TRUE(form->Dir1.SetPath(dir.string() + "/"));
  EXPECT_EQ(form->Dir1.Path(), dir.string());
  ASSERT_EQ(form->Dir1.ListCount(), 2);
  EXPECT_EQ(form->Dir1.List(0), (dir / "art").string());
  // Indexes from 0 up are sub-folders, -1 is the open folder itself and -2 its parent.
  EXPECT_EQ(form->Dir1.List(-1), dir.string());
  EXPECT_EQ(form->Dir1.List(-2), dir.parent_path().string());
  // Selecting a row runs only the click handler; the path stays until the row is opened.
  form->Dir1.SetListIndex(1);
  form->Show();
  // Rows show the parents first (the root down to the folder itself), then the sub-folders.
  const int parents = static_cast<int>(std::distance(dir.begin(), dir.end()));
  // Widget rows count the parents too: for /tmp/x the parts are "/", "tmp" and "x", so sub-folder
  // 1 is row 3 + 1 = 4.
  tp::DoubleClickItem(form->Dir1, parents + form->Dir1.ListIndex());
  EXPECT_EQ(form->Dir1.Path(), (dir / "Seasons").string());
  EXPECT_EQ(events, (std::vector<std::string>{"change " + dir.string(), "click 1",
                                              "change " + (dir / "Seasons").string()}));
}

TEST_F(FilesTest, ADriveThatCannotBeReadIsRefused) {
  // The flag says whether the drive can be read. Here the test folder acts as a second, unreadable
  // drive.
  tp::SetDrives({{"/", true}, {dir.string(), false}});
  form = std::make_unique<TestForm>();
  // The path lies under both drives, and the deeper root wins.
  EXPECT_EQ(DriveOf((dir / "Seasons").string()), dir.string());
  EXPECT_EQ(DriveOf("/usr"), "/");
  EXPECT_EQ(form->Drive1.ListCount(), 2);
  ASSERT_TRUE(form->Drive1.SetDrive((dir / "Seasons").string()));
  EXPECT_EQ(form->Drive1.Drive(), dir.string());
  // The drive list takes the drive; the folder list refuses it and the caller says so.
  EXPECT_FALSE(form->Dir1.SetDrive(form->Drive1.Drive()));
  EXPECT_NE(form->Dir1.Path(), dir.string());
  EXPECT_FALSE(form->Drive1.SetDrive(""));
}

TEST_F(FilesTest, ADriveOpensAtTheFolderLastOpenOnIt) {
  tp::SetDrives({{"/", true}, {dir.string(), true}});
  form = std::make_unique<TestForm>();
  auto& folders = form->Dir1;
  ASSERT_TRUE(folders.SetPath((dir / "Seasons" / "1985").string()));
  ASSERT_TRUE(folders.SetDrive("/"));
  // Searching backwards from position 0 tests only for a prefix; any result but 0 means the path
  // is outside the drive.
  EXPECT_NE(folders.Path().rfind(dir.string(), 0), 0u);  // left the drive
  ASSERT_TRUE(folders.SetDrive(dir.string()));
  EXPECT_EQ(folders.Path(), (dir / "Seasons" / "1985").string());
  // Only a change of drive goes back to the remembered folder; a path is taken literally.
  ASSERT_TRUE(folders.SetPath(dir.string()));  // its root, asked for by name
  EXPECT_EQ(folders.Path(), dir.string());
}

TEST_F(FilesTest, PicturesLoadByNameWithoutRegardToCaseAndFailuresLeaveThemEmpty) {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(QString::fromStdString((dir / "art" / "Logo.BMP").string()), "BMP"));
  ASSERT_TRUE(image.save(QString::fromStdString((dir / "art" / "photo.jpg").string()), "JPG"));
  // Qt writes no GIF files: a one-pixel one, byte by byte.
  const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0,  0,
                               0,   ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 'D',  1, 0, ';'};
  // The length is passed explicitly because the data contains zero bytes, which would end a plain
  // string early.
  std::ofstream(dir / "art" / "anim.gif", std::ios::binary)
      .write(reinterpret_cast<const char*>(gif), sizeof gif);
  std::ofstream(dir / "art" / "field.wmf") << "\xD7\xCD\xC6\x9A not a bitmap";
  std::ofstream(dir / "art" / "broken.jpg") << "garbage";

  const Picture bmp = LoadPicture(dir / "art", "LOGO.bmp");
  ASSERT_FALSE(bmp.Empty());
  // Sizes are in twips, 15 to the pixel here, so 4 by 3 pixels become 60 by 45.
  EXPECT_EQ(bmp.Width(), 4 * 15);
  EXPECT_EQ(bmp.Height(), 3 * 15);
  EXPECT_FALSE(LoadPicture(dir / "art", "PHOTO.JPG").Empty());
  EXPECT_FALSE(LoadPicture(dir / "art", "anim.gif").Empty());
  EXPECT_TRUE(LoadPicture(dir / "art", "field.wmf").Empty());
  EXPECT_TRUE(LoadPicture(dir / "art", "broken.jpg").Empty());
  EXPECT_TRUE(LoadPicture(dir / "art", "missing.jpg").Empty());
  EXPECT_TRUE(LoadPicture(dir / "art", "").Empty());

  // An image that does not stretch takes the picture's size.
  form = std::make_unique<TestForm>();
  form->LogoImage.SetStretch(false);
  form->LogoImage.SetPicture(bmp);
  EXPECT_EQ(form->LogoImage.Width(), 60);
  EXPECT_EQ(form->LogoImage.Height(), 45);
}

TEST_F(FilesTest, ANameIsFoundWithoutRegardToCaseOnlyWhenTheExactOneIsMissing) {
  // Now two names differ only in case, which needs a file system that tells them apart.
  std::ofstream(dir / "Teams") << "y";
  EXPECT_EQ(ResolveNoCase(dir, "TEAMS"), dir / "TEAMS");
  EXPECT_EQ(ResolveNoCase(dir, "Game.vid"), dir / "game.VID");
  // With no match the path comes back as asked, so a result does not prove that the file exists.
  EXPECT_EQ(ResolveNoCase(dir, "none"), dir / "none");
}

}  // namespace
}  // namespace zentor::platform
