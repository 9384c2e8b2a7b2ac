// Zip archives of league files. Files go in under their plain names; unpacking writes only into
// the chosen folder: a member with an absolute path, a ".." step, a folder part or a link is
// refused, as is a member or an archive larger than the caps. A damaged or refused archive
// leaves the folder as it was (every member is unpacked and checked aside first, then moved
// into place). Errors come back in words for a message box.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zentor::platform {

struct ZipResult {
  bool ok = false;
  std::string error;
  std::vector<std::string> names;  // the members written or unpacked, in order
};

// Writes a new archive holding the files under their plain names, replacing an existing file
// of that name. A missing or unreadable file fails the whole archive (nothing is left behind).
ZipResult ZipFiles(const std::filesystem::path& archive, const std::vector<std::filesystem::path>& files);

// Unpacks the archive into the folder, replacing files of the same names. With `members`
// given, only those (matched without regard to case) are unpacked and members the archive
// lacks are passed over; otherwise every member.
ZipResult UnzipFiles(const std::filesystem::path& archive, const std::filesystem::path& folder,
                     const std::vector<std::string>& members = {});

// The members' names of the archive; empty with an error when it cannot be read.
ZipResult ListZip(const std::filesystem::path& archive);

// Largest member and largest archive (sum of the members) that unpacking accepts.
struct ZipLimits {
  std::uint64_t maxMemberBytes = 256ull << 20;
  std::uint64_t maxTotalBytes = 1ull << 30;
  std::uint64_t maxMembers = 10000;
};
void SetZipLimits(const ZipLimits& limits);
const ZipLimits& CurrentZipLimits();

}  // namespace zentor::platform
