// League folders: switching the active league, creating a blank one, installing a season from
// another folder (with its zip files unpacked), backing a league up and modelling a new league
// on an old league's teams and a newer league's players. A failure never leaves a league
// half-switched: the previous league stays active and its files stay as they were.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zentor {

// The folder's path with the separator appended when missing, as the league folder is kept.
std::string WithTrailingSeparator(std::string folder);

// True when `target` is `source` or lies inside it (after resolving "." and ".." and links):
// a copy there would copy a folder onto itself.
bool FolderInside(const std::filesystem::path& target, const std::filesystem::path& source);

// True when the folder holds at least one file (sub-folders do not count).
bool FolderHoldsFiles(const std::filesystem::path& folder);

// Copies a file through a temporary file beside the target and a rename, replacing the target.
bool CopyLeagueFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes `folder` the active league: the preferences name it and the league's shared data is
// read again. False with a message, and the previous league still active, when the folder
// cannot be used or the preferences cannot be written.
bool SwitchActiveLeague(const std::string& folder, std::string* error = nullptr);

// --- Blank league
// Creates the typed folder (used as typed, trimmed) and makes it the active, empty league.
// `shown` receives the folder with its separator. Empty on success, else the message.
std::string CreateBlankLeague(const std::string& typed, std::string* shown = nullptr);

// --- Installation
inline constexpr std::string_view kInstallFolderName = "NewSeason";
inline constexpr std::string_view kZipExtension = ".ZIP";
// The members unpacked from a season's zip file, in order: every team's player file, then the
// league's shared files.
std::vector<std::string> SeasonZipMembers();

struct FolderWork {
  bool ok = true;
  std::vector<std::string> problems;  // one line per failed copy or unpack
  long copied = 0;
  long unpacked = 0;
};

// Unpacks the named members of an archive into a folder; empty on success, else why not.
using SeasonUnzipper =
    std::function<std::string(const std::filesystem::path& archive, const std::filesystem::path& folder,
                              const std::vector<std::string>& members)>;
// The member names of an archive (empty when it cannot be read).
using SeasonZipLister = std::function<std::vector<std::string>(const std::filesystem::path& archive)>;
// Asks a yes/no question; true for yes.
using FolderQuestion = std::function<bool(const std::string& text)>;

// Copies every file of `source` into `destination` (created when missing) and unpacks the
// season members of each zip file there. An archive whose members would replace files already
// in the destination asks first; No leaves that archive packed.
FolderWork InstallSeasonFiles(const std::filesystem::path& source, const std::filesystem::path& destination,
                              const SeasonUnzipper& unzip, const SeasonZipLister& list,
                              const FolderQuestion& ask);
// After a clean installation: the destination becomes the active league and its team list,
// division names, team records, rules, schedule and coach files exist.
bool ActivateInstalledLeague(const std::string& destination, std::string* error = nullptr);

// --- Backup
// The three files each played game may have, by game number.
std::vector<std::string> PerGameFiles(long game);
// Copies every file of the active league folder to `target`: first the league's own files in
// their order (creating the missing ones in the league folder), then everything else the folder
// holds (rules record, playoffs, address book, notebook, saved games ...). `ok` only when every
// copy succeeded. A target that is the league folder or lies inside it is refused.
FolderWork BackupLeague(const std::filesystem::path& target);

// --- Modelling
inline constexpr std::string_view kModelFolderName = "ModelLeague";
struct ModelCounts {
  long pooled = 0;  // players taken from the newer league
  long placed = 0;  // of them, placed on a team of the old league
};
// Builds `new_folder` from the teams of `old_folder` and the players of `source_folder` (players
// go to the old team of the player of the same name, the rest to the free agents) and makes it
// the active league. Empty on success, else the message (the previous league stays active).
std::string ModelLeague(const std::string& old_folder, const std::string& source_folder,
                        const std::string& new_folder, ModelCounts* counts = nullptr);

// --- Copying the league's database
inline constexpr std::string_view kCopyFolderSuffix = " Copy";
// The proposed target: the league folder, without its separator, followed by the suffix.
std::string ProposedCopyFolder();
// Copies every file of the league folder into `target` (created when missing), replacing files
// of the same names. A target that is the league folder or lies inside it is refused.
FolderWork CopyLeagueDatabase(const std::filesystem::path& target);

}  // namespace zentor
