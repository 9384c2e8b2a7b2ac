// A change that spans several league files (a game's booking, a roll-over step, a draft pick, a
// trade, an import) lands whole or not at all. While a change is open, every write to a file of
// the league folder made through RecordFile, WriteFileAtomically or the Journal* calls below is
// held in memory (reads through RecordFile and ReadWholeFile see it). Commit writes the whole
// change to the league's journal file, applies it to the files in the order it was made and
// removes the journal. Opening a league replays a complete journal and drops an incomplete one,
// so a process killed at any moment leaves the league as it was before the change or after it.
//
//   LeagueChange change;          // or BeginLeagueChange() ... CommitLeagueChange()
//   SaveTeam(); SaveSchedule();   // writes as usual
//   change.Commit();              // or let the scope end
//
// Changes nest: an inner change joins the outer one, which alone commits. The league files keep
// the bytes and the order of writes they would have without the journal; the journal is a file
// of our own that other programs of the league format ignore.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace zentor {

// The journal's file name in the league folder.
inline constexpr std::string_view kJournalFile = "LEAGUE.JNL";

// When a committed change is made durable against a power cut. kNow syncs the journal before
// the files are touched and the files before the journal goes (a few file syncs, well over a
// millisecond); kLater leaves the sync to SyncLeagueFiles, which automatic play calls once a week.
// Either way a killed process never leaves half a change.
enum class LeagueSync { kNow, kLater };

// Opens a change on the league folder, or joins the one already open (whose sync then holds).
void BeginLeagueChange(LeagueSync sync = LeagueSync::kNow);
// Ends the change: the outermost commit writes it. False when it could not land; the league
// files then hold the state before the change, or the journal holds it for the next opening.
bool CommitLeagueChange();
// Drops everything the open change holds (the whole change, also from an inner scope).
void AbandonLeagueChange();
bool LeagueChangeOpen();

// A change for the length of a scope: it commits when the scope ends, unless it was committed or
// abandoned before, or an exception is leaving the scope (then it is abandoned).
class LeagueChange {
 public:
  explicit LeagueChange(LeagueSync sync = LeagueSync::kNow);
  ~LeagueChange();
  LeagueChange(const LeagueChange&) = delete;
  LeagueChange& operator=(const LeagueChange&) = delete;
  bool Commit();
  void Abandon();

 private:
  bool open_ = true;
  int exceptions_;
};

// Writes for code that does not go through RecordFile or WriteFileAtomically: held by the open
// change when the file is in the league folder, made at once otherwise.
bool JournalWriteAt(const std::filesystem::path& path, std::uint64_t offset,
                    std::span<const std::uint8_t> bytes);
bool JournalWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// The same with the image's buffer handed over (see TakeImageBuffer).
bool JournalWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>&& image);
bool JournalRemove(const std::filesystem::path& path);
// A whole file's new content where a small part changes at a time (a game's result in the
// schedule): while a change is open and the file keeps its length, the part that differs is
// written in place, like a record, instead of a new file being staged, renamed over the old one
// with its data flushed at once, and the old one freed. Otherwise as JournalWholeFile.
bool JournalRewriteChanged(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// A buffer with room for `size` bytes to build a whole file's new image in, of any content: one
// that an earlier change gave back when there is one, so that an image handed over to a change
// costs no new memory.
std::vector<std::uint8_t> TakeImageBuffer(std::size_t size);
// Keeps a buffer no longer needed for the next TakeImageBuffer.
void GiveBackImageBuffer(std::vector<std::uint8_t>&& buffer);

// What opening the league folder found in its journal.
enum class JournalRecovery { kNone, kReplayed, kDropped, kFailed };
// Finishes or drops what the league folder's journal holds and removes what a killed change left
// behind. Called when a league is opened (LoadDivisionNames and LoadTeamList, which every
// opening reads first); does nothing while a change is open.
JournalRecovery RecoverLeagueJournal();

// Makes the files of every committed kLater change durable (a sync of each and of the folder).
// A kNow commit does the same for what came before it.
void SyncLeagueFiles();

namespace testing_journal {
// Tests have no power cut to guard against: the syncs are left out (the writes are the same).
void SkipSyncs(bool skip);
}  // namespace testing_journal

}  // namespace zentor
