// A change to several league files lands whole or not at all: writes wait in the open change
// (and reads see them), commit goes through the journal, and a process killed at any write point
// leaves the folder, once reopened, as it was before the change or as it is after it.
#include "model/league_journal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "model/file_problems.h"
#include "model/league_paths.h"
#include "model/record_file.h"
#include "support/league_folder_test.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;
using Folder = std::map<std::string, Bytes>;

Bytes B(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// Every file of a folder with its bytes, as the disk holds them (ReadWholeFile would see the
// open change).
Folder Contents(const fs::path& folder) {
  Folder out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    out[entry.path().filename().string()] = Bytes(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

class LeagueJournalTest : public fixture::LeagueFolderTest {
 protected:
  fs::path File(std::string_view name) { return LeagueFile(name); }

  // The files before the change of MakeChange.
  void WriteStartingFiles() {
    WriteFileAtomically(File("A"), std::string_view("aaaaaaaaaa"));
    WriteFileAtomically(File("B"), std::string_view("old whole file"));
    WriteFileAtomically(File("C"), std::string_view("to be removed"));
  }
  // From the starting files, MakeChanges killed at the first write point that leaves its whole
  // journal on disk, unapplied.
  void KillBeforeTheJournalIsApplied();
  // A record written in place and one appended, a file replaced, one removed, one created.
  static void MakeChanges() {
    RecordFile a(LeagueFile("A"), 4);
    a.WriteBytes(2, B("XYZW"));
    a.WriteBytes(4, B("tail"));
    WriteFileAtomically(LeagueFile("B"), std::string_view("new whole file, longer"));
    JournalRemove(LeagueFile("C"));
    RecordFile d(LeagueFile("D"), 10);
    d.WriteBytes(1, B("created"));
  }
};

TEST_F(LeagueJournalTest, AChangeLandsAsTheSameWritesMadeDirectly) {
  WriteStartingFiles();
  MakeChanges();
  const Folder direct = Contents(folder_);

  for (const auto& entry : fs::directory_iterator(folder_)) fs::remove(entry.path());
  WriteStartingFiles();
  const Folder before = Contents(folder_);
  {
    LeagueChange change;
    MakeChanges();
    EXPECT_EQ(Contents(folder_), before) << "nothing reaches the disk before the commit";
    EXPECT_TRUE(change.Commit());
  }
  EXPECT_EQ(Contents(folder_), direct);
  EXPECT_FALSE(fs::exists(File(kJournalFile)));
}

TEST_F(LeagueJournalTest, ReadsInsideTheChangeSeeItsWrites) {
  WriteFileAtomically(File("A"), std::string_view("0123456789"));
  LeagueChange change;
  RecordFile a(File("A"), 4);
  a.WriteBytes(2, B("abcd"));
  EXPECT_EQ(a.ReadBytes(1), B("0123"));
  EXPECT_EQ(a.ReadBytes(2), B("abcd"));
  EXPECT_EQ(a.ReadBytes(3), (Bytes{'8', '9', 0, 0}));
  EXPECT_EQ(a.RecordCount(), 3);

  // Appends take their place from the length the change has made so far.
  RecordFile g(File("G"), 3);
  EXPECT_EQ(g.ByteLength(), 0u);
  g.WriteBytes(g.RecordCount() + 1, B("one"));
  g.WriteBytes(g.RecordCount() + 1, B("two"));
  EXPECT_EQ(ReadWholeFile(File("G")), B("onetwo"));
  EXPECT_EQ(FileSize(File("G")), 6u);
  EXPECT_FALSE(fs::exists(File("G")));

  WriteFileAtomically(File("A"), std::string_view("whole"));
  a.WriteBytes(3, B("!!!!"));
  EXPECT_EQ(ReadWholeFile(File("A")), (Bytes{'w', 'h', 'o', 'l', 'e', 0, 0, 0, '!', '!', '!', '!'}));
  JournalRemove(File("A"));
  EXPECT_EQ(FileSize(File("A")), 0u);
  EXPECT_FALSE(RecordFile(File("A"), 4, false).ok());
  change.Abandon();
  EXPECT_EQ(ReadWholeFile(File("A")), B("0123456789"));
  EXPECT_FALSE(fs::exists(File("G")));
}

// A read inside the change fills a kept buffer whole: the gaps between writes past the disk's
// end, a file cut short on disk after the change first looked at it and a file of the change's
// own image all read as zeros where they hold nothing, never as what the buffer held before.
TEST_F(LeagueJournalTest, ReadsIntoAKeptBufferLeaveNothingOfItsOldBytes) {
  WriteFileAtomically(File("A"), std::string_view("0123456789"));
  WriteFileAtomically(File("S"), std::string_view("0123456789"));
  LeagueChange change;
  JournalWriteAt(File("A"), 12, B("xy"));
  JournalWriteAt(File("S"), 10, B("!"));
  {
    std::ofstream cut(File("S"), std::ios::binary | std::ios::trunc);
    cut << "0123";
  }
  JournalWholeFile(File("W"), B("whole"));
  JournalWriteAt(File("W"), 7, B("z"));
  const struct {
    const char* name;
    Bytes expected;
  } cases[] = {
      {"A", Bytes{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 0, 0, 'x', 'y'}},
      {"S", Bytes{'0', '1', '2', '3', 0, 0, 0, 0, 0, 0, '!'}},
      {"W", Bytes{'w', 'h', 'o', 'l', 'e', 0, 0, 'z'}},
  };
  for (const auto& c : cases) {
    Bytes buffer(64, '#');
    const auto read = ReadWholeFileInto(File(c.name), buffer);
    EXPECT_EQ(Bytes(read.begin(), read.end()), c.expected) << c.name;
    EXPECT_EQ(RecordFile(File(c.name), 16).ReadBytes(1), [&] {
      Bytes record = c.expected;
      record.resize(16, 0);
      return record;
    }()) << c.name;
  }
  change.Abandon();
}

// An image handed over with its buffer is the file's content until the change lands: buffers
// taken and filled afterwards, also those the change gave back, never alter a held image.
TEST_F(LeagueJournalTest, HandedOverImagesStayAsHandedOver) {
  auto hand_over = [&](std::string_view name, std::string_view text) {
    Bytes image = TakeImageBuffer(text.size());
    image.assign(text.begin(), text.end());
    return WriteFileAtomically(File(name), std::move(image));
  };
  auto scribble_on_spare = [] {
    Bytes spare = TakeImageBuffer(1);
    spare.assign(spare.capacity(), '#');
    GiveBackImageBuffer(std::move(spare));
  };
  // Outside a change the file is written at once.
  ASSERT_TRUE(hand_over("A", "outside"));
  EXPECT_EQ(ReadWholeFile(File("A")), B("outside"));
  for (int round = 0; round < 3; ++round) {
    LeagueChange change;
    ASSERT_TRUE(hand_over("A", "first image of A"));
    ASSERT_TRUE(hand_over("B", "image of B"));
    scribble_on_spare();
    ASSERT_TRUE(hand_over("A", "second"));
    scribble_on_spare();
    EXPECT_EQ(ReadWholeFile(File("A")), B("second"));
    EXPECT_EQ(ReadWholeFile(File("B")), B("image of B"));
    ASSERT_TRUE(change.Commit());
    scribble_on_spare();
    EXPECT_EQ(ReadWholeFile(File("A")), B("second"));
    EXPECT_EQ(ReadWholeFile(File("B")), B("image of B"));
  }
}

TEST_F(LeagueJournalTest, AnInnerChangeJoinsTheOuterOne) {
  LeagueChange outer;
  {
    LeagueChange inner;
    WriteFileAtomically(File("A"), std::string_view("inner"));
  }
  EXPECT_FALSE(fs::exists(File("A")));
  outer.Commit();
  EXPECT_EQ(ReadWholeFile(File("A")), B("inner"));
}

// A rewrite that changes a small part of a file of the same length writes that part in place
// (the file keeps its inode); any other rewrite replaces the file. Either way the file ends up
// with the new bytes, and reads inside the change see them.
TEST_F(LeagueJournalTest, ARewriteThatChangesLittleIsMadeInPlace) {
  auto inode = [&] {
    struct stat info {};
    return ::stat(File("S").c_str(), &info) == 0 ? info.st_ino : 0;
  };
  struct Case {
    const char* what;
    std::string before, after;
    bool in_place;
  };
  // Longer than the blocks the comparison takes at a time.
  std::string lines;
  for (int i = 0; i < 40; ++i) lines += "line " + std::to_string(i) + "\n";
  auto changed = [&](std::size_t at, std::string_view text) {
    return std::string(lines).replace(at, text.size(), text);
  };
  const Case cases[] = {
      {"first byte", "abcdefghijklmnop", "Xbcdefghijklmnop", true},
      {"a long file's first byte", lines, changed(0, "L"), true},
      {"a long file's last byte", lines, changed(lines.size() - 1, "!"), true},
      {"inside a long file", lines, changed(150, "LINE 21"), true},
      {"last byte", "abcdefghijklmnop", "abcdefghijklmnoX", true},
      {"a few bytes inside", "abcdefghijklmnop", "abcdeXYZijklmnop", true},
      {"the same bytes", lines, lines, true},
      {"spread over the file", "abcdefghijklmnop", "Xbcdefghijklmno!", false},
      {"longer", "abcdefghijklmnop", "abcdefghijklmnopq", false},
      {"shorter", "abcdefghijklmnop", "abcdefghijklmno", false},
  };
  for (const Case& c : cases) {
    WriteFileAtomically(File("S"), c.before);
    const auto before = inode();
    {
      LeagueChange change;
      JournalRewriteChanged(File("S"), B(c.after));
      EXPECT_EQ(ReadWholeFile(File("S")), B(c.after)) << c.what;
    }
    EXPECT_EQ(ReadWholeFile(File("S")), B(c.after)) << c.what;
    EXPECT_EQ(inode() == before, c.in_place) << c.what;
    EXPECT_FALSE(fs::exists(File(kJournalFile))) << c.what;
  }
}

TEST_F(LeagueJournalTest, FilesOutsideTheLeagueFolderAreWrittenAtOnce) {
  const fs::path elsewhere = fixture::TempFolder("journal_elsewhere");
  LeagueChange change;
  WriteFileAtomically(elsewhere / "P", std::string_view("program file"));
  EXPECT_EQ(ReadWholeFile(elsewhere / "P"), B("program file"));
  change.Abandon();
  EXPECT_EQ(ReadWholeFile(elsewhere / "P"), B("program file"));
  fs::remove_all(elsewhere);
}

// --- recovery ---

// Runs MakeChanges in a child process killed at write point `point`; false when the change
// finished before reaching it.
long g_kill_at = 0;
long g_points = 0;
void KillAtPoint() {
  if (++g_points == g_kill_at) ::kill(::getpid(), SIGKILL);
}

// Makes a journal's checksum (its last eight bytes) right for what comes before it.
void Reseal(Bytes& journal) {
  std::uint64_t sum = 0xcbf29ce484222325ULL;
  for (std::size_t i = 0; i + 8 < journal.size(); ++i) sum = (sum ^ journal[i]) * 0x100000001b3ULL;
  for (int i = 0; i < 8; ++i) journal[journal.size() - 8 + i] = static_cast<std::uint8_t>(sum >> (8 * i));
}

bool ChangeKilledAt(long point, void (*change)()) {
  const pid_t child = ::fork();
  if (child == 0) {
    g_kill_at = point;
    g_points = 0;
    SetWritePointHook(KillAtPoint);
    {
      LeagueChange c;
      change();
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}

void LeagueJournalTest::KillBeforeTheJournalIsApplied() {
  for (long point = 1; !fs::exists(File(kJournalFile)); ++point) {
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove(entry.path());
    WriteStartingFiles();
    ASSERT_TRUE(ChangeKilledAt(point, MakeChanges));
  }
}

TEST_F(LeagueJournalTest, AKillAtAnyWritePointLeavesTheChangeWholeOrUndone) {
  WriteStartingFiles();
  const Folder before = Contents(folder_);
  {
    LeagueChange c;
    MakeChanges();
  }
  const Folder after = Contents(folder_);
  ASSERT_NE(before, after);

  long point = 1;
  long undone = 0, finished = 0;
  for (;; ++point) {
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove(entry.path());
    WriteStartingFiles();
    if (!ChangeKilledAt(point, MakeChanges)) break;
    const JournalRecovery found = RecoverLeagueJournal();
    const Folder now = Contents(folder_);
    if (now == before) {
      ++undone;
    } else {
      EXPECT_EQ(now, after) << "killed at write point " << point;
      EXPECT_EQ(found, JournalRecovery::kReplayed) << point;
      ++finished;
    }
  }
  // Staged files, the journal, then the applied writes: both outcomes occur.
  EXPECT_GT(undone, 0);
  EXPECT_GT(finished, 0);
  EXPECT_GT(point, 6);
}

TEST_F(LeagueJournalTest, ADamagedOrForeignJournalIsDroppedAndWritesNothing) {
  WriteStartingFiles();
  // A complete journal to damage: killed just before its first write is applied.
  long journal_point = 0;
  for (long point = 1; journal_point == 0; ++point) {
    ASSERT_TRUE(ChangeKilledAt(point, MakeChanges));
    if (fs::exists(File(kJournalFile))) journal_point = point;
  }
  const Bytes journal = ReadWholeFile(File(kJournalFile));
  const Folder before = Contents(folder_);

  struct Case {
    const char* what;
    Bytes bytes;
  };
  Bytes flipped = journal;
  flipped[flipped.size() / 2] ^= 0x20;
  // A name that leaves the folder, with the checksum made right: still refused.
  Bytes foreign = journal;
  for (std::size_t i = 0; i + 4 < foreign.size(); ++i) {
    if (foreign[i] == 'W' && foreign[i + 1] == 1 && foreign[i + 2] == 0 && foreign[i + 3] == 'A') {
      foreign[i + 3] = '/';
      break;
    }
  }
  Reseal(foreign);
  const Case cases[] = {
      {"cut short", Bytes(journal.begin(), journal.end() - 9)},
      {"one byte changed", flipped},
      {"a path for a name", foreign},
      {"empty", {}},
      {"foreign bytes", B("not a journal at all, just some text")},
  };
  for (const Case& c : cases) {
    WriteFileAtomically(File(kJournalFile), c.bytes);
    EXPECT_EQ(RecoverLeagueJournal(), JournalRecovery::kDropped) << c.what;
    Folder now = Contents(folder_);
    Folder expected = before;
    expected.erase(std::string(kJournalFile));
    for (auto it = expected.begin(); it != expected.end();) {
      it = it->first.ends_with(".jnl~") ? expected.erase(it) : std::next(it);
    }
    EXPECT_EQ(now, expected) << c.what;
  }
}

// A journal of an older build names no fingerprint of the staged content: it is still replayed whole.
TEST_F(LeagueJournalTest, AJournalOfAnOlderBuildIsReplayed) {
  WriteStartingFiles();
  {
    LeagueChange c;
    MakeChanges();
  }
  const Folder after = Contents(folder_);
  ASSERT_NO_FATAL_FAILURE(KillBeforeTheJournalIsApplied());
  // The replacement of B: kind, name, offset, then the fingerprint's length and bytes.
  Bytes journal = ReadWholeFile(File(kJournalFile));
  const Bytes replace_b = {'R', 1, 0, 'B'};
  const auto at = std::search(journal.begin(), journal.end(), replace_b.begin(), replace_b.end());
  ASSERT_NE(at, journal.end());
  const auto length = at + 4 + 8;
  ASSERT_EQ(*length, 16);
  *length = 0;
  journal.erase(length + 4, length + 4 + 16);
  Reseal(journal);
  WriteFileAtomically(File(kJournalFile), journal);

  EXPECT_EQ(RecoverLeagueJournal(), JournalRecovery::kReplayed);
  EXPECT_EQ(Contents(folder_), after);
}

// A staged file that is not what the journal names (cut short by a power cut before it reached
// the disk) is not put over the whole league file; the rest of the change is made.
TEST_F(LeagueJournalTest, AStagedFileCutShortIsNotPutInPlace) {
  ASSERT_NO_FATAL_FAILURE(KillBeforeTheJournalIsApplied());
  ASSERT_TRUE(fs::exists(File("B.jnl~")));
  fs::resize_file(File("B.jnl~"), 3);

  EXPECT_EQ(RecoverLeagueJournal(), JournalRecovery::kReplayed);
  EXPECT_EQ(ReadWholeFile(File("B")), B("old whole file"));
  EXPECT_FALSE(fs::exists(File("B.jnl~")));
  EXPECT_FALSE(fs::exists(File("C")));
  EXPECT_EQ(ReadWholeFile(File("D")), B("created"));
}

TEST_F(LeagueJournalTest, AnEarlierUnfinishedChangeIsFinishedBeforeTheNextOne) {
  ASSERT_NO_FATAL_FAILURE(KillBeforeTheJournalIsApplied());
  {
    LeagueChange next;
    WriteFileAtomically(File("E"), std::string_view("next"));
  }
  EXPECT_EQ(ReadWholeFile(File("B")), B("new whole file, longer"));
  EXPECT_EQ(ReadWholeFile(File("E")), B("next"));
  EXPECT_FALSE(fs::exists(File(kJournalFile)));
}

TEST_F(LeagueJournalTest, OpeningRemovesWhatKilledWritesLeftBehind) {
  WriteFileAtomically(File("B.jnl~"), std::string_view("staged, never named by a journal"));
  WriteFileAtomically(File("SCHEDULE.tmp~"), std::string_view("half a rewrite"));
  WriteFileAtomically(File("KEEP"), std::string_view("a league file"));
  EXPECT_EQ(RecoverLeagueJournal(), JournalRecovery::kNone);
  EXPECT_EQ(Contents(folder_).size(), 1u);
  EXPECT_TRUE(fs::exists(File("KEEP")));
}

TEST_F(LeagueJournalTest, SyncedChangesLandTheSame) {
  testing_journal::SkipSyncs(false);
  {
    LeagueChange change(LeagueSync::kLater);
    WriteFileAtomically(File("A"), std::string_view("later"));
  }
  EXPECT_EQ(ReadWholeFile(File("A")), B("later"));
  {
    LeagueChange change(LeagueSync::kNow);
    RecordFile(File("A"), 5).WriteBytes(2, B("now"));
  }
  SyncLeagueFiles();
  testing_journal::SkipSyncs(true);
  EXPECT_EQ(ReadWholeFile(File("A")), B("laternow"));
  EXPECT_FALSE(fs::exists(File(kJournalFile)));
}

}  // namespace
}  // namespace zentor
