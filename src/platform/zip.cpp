/*
 * Packs, lists and unpacks zip archives through libzip, with failures returned as text in a
 * ZipResult. Unpacking runs in stages: check the members against the shared limits, unpack the
 * chosen ones into a temporary folder, then rename them into place. The Archive class owns the
 * libzip handle, and dropping it without Close writes nothing, so an early return abandons a
 * half-built archive.
 */
#include "platform/zip.h"

#include <zip.h>

#include <sys/stat.h>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <system_error>

namespace zentor::platform {
namespace fs = std::filesystem;
namespace {

// Shared by the whole program and read by UnzipFiles and its helpers; ZipFiles and ListZip apply
// no caps.
ZipLimits g_limits;

ZipResult Failed(std::string error) {
  ZipResult r;
  r.error = std::move(error);
  return r;
}

// The text belongs to the error object, so it is copied into a string before zip_error_fini
// releases it.
std::string LibzipText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// A plain file name: no folder part, no drive, no "." or "..", nothing unprintable.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name) {
    if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

// Why a member may not be unpacked, or empty.
std::string MemberProblem(zip_t* za, zip_uint64_t index, const zip_stat_t& st) {
  const std::string name = st.name != nullptr ? st.name : "";
  if (!IsPlainName(name)) {
    return "the member \"" + name + "\" would be written outside the folder (a path, not a file name)";
  }
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  // For Unix members the file mode sits in the upper 16 bits of the attributes; for other systems
  // those bits mean something else and are not read.
  if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) == 0 && opsys == ZIP_OPSYS_UNIX) {
    const mode_t mode = static_cast<mode_t>(attributes >> 16);
    if (S_ISLNK(mode)) return "the member \"" + name + "\" is a link";
    // A mode of 0 carries no file type at all, so such a member is accepted as a plain file.
    if (mode != 0 && !S_ISREG(mode)) return "the member \"" + name + "\" is not a plain file";
  }
  // UnzipFiles adds up the sizes and UnpackMember compares against them, so a member without a
  // declared size is refused here.
  if ((st.valid & ZIP_STAT_SIZE) == 0) return "the size of the member \"" + name + "\" is unknown";
  if (st.size > g_limits.maxMemberBytes) {
    return "the member \"" + name + "\" is larger than " + std::to_string(g_limits.maxMemberBytes) + " bytes";
  }
  return {};
}

// Sole owner of a libzip handle, which may be null when opening failed. The destructor discards
// pending changes; Close is the way to write them.
class Archive {
 public:
  explicit Archive(zip_t* za) : za_(za) {}
  ~Archive() {
    if (za_ != nullptr) zip_discard(za_);
  }
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;
  zip_t* get() const { return za_; }
  // Writes the archive; the error text when that fails.
  std::string Close() {
    zip_t* za = za_;
    // Cleared before closing because zip_close frees the handle on success, and the destructor
    // would otherwise discard it again. On failure the handle is still alive, so its error text is
    // copied and it is discarded below.
    za_ = nullptr;
    if (zip_close(za) == 0) return {};
    std::string error = zip_error_strerror(zip_get_error(za));
    zip_discard(za);
    return error;
  }

 private:
  zip_t* za_;
};

zip_t* OpenForReading(const fs::path& archive, std::string& error) {
  std::error_code ec;
  // The overload with an error code answers false for a missing or unreachable path instead of
  // throwing.
  if (!fs::is_regular_file(archive, ec)) {
    error = "The zip file " + archive.string() + " does not exist.";
    return nullptr;
  }
  int code = 0;
  // The consistency flag makes libzip compare its directory with the local headers at opening, so
  // many damaged archives are refused before a member is read.
  zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (za == nullptr) {
    error = "The zip file " + archive.string() + " is damaged or not a zip file (" + LibzipText(code) + ").";
  }
  return za;
}

// A new folder inside `folder` to unpack into before anything is moved into place.
fs::path MakeStagingFolder(const fs::path& folder, std::error_code& ec) {
  std::random_device seed;
  std::mt19937 draw(seed());
  for (int attempt = 0; attempt < 20; ++attempt) {
    fs::path staging = folder / (".unzip-" + std::to_string(draw() % 1000000000u));
    // False without an error means the name is taken, and another number is tried, up to 20 times.
    // A real error ends the search at once.
    if (fs::create_directory(staging, ec)) return staging;
    if (ec) return {};
  }
  ec = std::make_error_code(std::errc::file_exists);
  return {};
}

// Copies one member out to `target`, checking its size as it goes; libzip checks the CRC at
// the end of the data.
std::string UnpackMember(zip_t* za, zip_uint64_t index, const std::string& name, zip_uint64_t expected,
                         const fs::path& target) {
  zip_file_t* member = zip_fopen_index(za, index, 0);
  if (member == nullptr) return "the member \"" + name + "\" cannot be read (" + zip_strerror(za) + ")";
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  std::string problem;
  // With a problem already set the read loop is skipped, but the member is still closed below.
  if (!out) problem = "the file " + target.filename().string() + " cannot be written";
  char buffer[65536];
  zip_uint64_t total = 0;
  while (problem.empty()) {
    const zip_int64_t n = zip_fread(member, buffer, sizeof buffer);
    if (n < 0) {
      problem = "the member \"" + name + "\" is damaged (" + zip_file_strerror(member) + ")";
      break;
    }
    if (n == 0) break;
    total += static_cast<zip_uint64_t>(n);
    // Tested before the write, so the file on disk never grows past the declared size, even when
    // the data unpacks to more.
    if (total > expected || total > g_limits.maxMemberBytes) {
      problem = "the member \"" + name + "\" holds more than it declares";
      break;
    }
    out.write(buffer, n);
    if (!out) problem = "the file " + target.filename().string() + " cannot be written";
  }
  zip_fclose(member);
  out.close();
  // A member that declares 100 bytes but ends after 60 is reported here.
  if (problem.empty() && total != expected) problem = "the member \"" + name + "\" is cut short";
  return problem;
}

}  // namespace

ZipResult ZipFiles(const fs::path& archive, const std::vector<fs::path>& files) {
  std::error_code ec;
  // Every input is tried before the archive is opened, so a missing file is reported without
  // touching an existing archive.
  for (const fs::path& file : files) {
    std::ifstream probe(file, std::ios::binary);
    if (!fs::is_regular_file(file, ec) || !probe) {
      return Failed("The file " + file.string() + " cannot be read.");
    }
  }
  int code = 0;
  Archive za(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
  if (za.get() == nullptr) {
    return Failed("The zip file " + archive.string() + " cannot be written (" + LibzipText(code) + ").");
  }
  ZipResult result;
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    // libzip reads the file's contents when the archive is closed, not here, so the files must
    // stay in place until Close returns.
    zip_source_t* source = zip_source_file(za.get(), file.c_str(), 0, -1);
    // The flag lets a later file replace an earlier one of the same plain name. A source that was
    // added belongs to the archive; one that was not must be freed here.
    if (source == nullptr || zip_file_add(za.get(), name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
      if (source != nullptr) zip_source_free(source);
      return Failed("The file " + file.string() + " cannot be added to the zip file (" +
                    zip_strerror(za.get()) + ").");
    }
    result.names.push_back(name);
  }
  if (files.empty()) {
    // libzip writes no file for an empty archive; an empty one is still an archive.
    fs::remove(archive, ec);
    std::ofstream out(archive, std::ios::binary | std::ios::trunc);
    // The initialiser gives four bytes and the language sets the other 18 to zero.
    static const char kEmptyArchive[22] = {'P', 'K', 5, 6};
    out.write(kEmptyArchive, sizeof kEmptyArchive);
    if (!out) return Failed("The zip file " + archive.string() + " cannot be written.");
    result.ok = true;
    return result;
  }
  const std::string error = za.Close();
  if (!error.empty())
    return Failed("The zip file " + archive.string() + " cannot be written (" + error + ").");
  result.ok = true;
  return result;
}

ZipResult ListZip(const fs::path& archive) {
  std::string error;
  Archive za(OpenForReading(archive, error));
  if (za.get() == nullptr) return Failed(error);
  ZipResult result;
  const zip_int64_t count = zip_get_num_entries(za.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(za.get(), static_cast<zip_uint64_t>(i), 0);
    // Names are passed on as stored, folder parts included; the plain-name rule is applied when
    // unpacking.
    if (name != nullptr) result.names.emplace_back(name);
  }
  result.ok = true;
  return result;
}

ZipResult UnzipFiles(const fs::path& archive, const fs::path& folder,
                     const std::vector<std::string>& members) {
  std::string error;
  Archive za(OpenForReading(archive, error));
  if (za.get() == nullptr) return Failed(error);
  const std::string refused = "The zip file " + archive.filename().string() + " was not unpacked: ";

  const zip_int64_t count = zip_get_num_entries(za.get(), 0);
  if (count < 0 || static_cast<zip_uint64_t>(count) > g_limits.maxMembers) {
    return Failed(refused + "it holds too many members.");
  }
  // Every member is checked before anything is written, the ones not chosen too: an archive
  // that carries a hostile member is not trusted with the others.
  struct Chosen {
    zip_uint64_t index;
    std::string name;
    zip_uint64_t size;
  };
  // Upper-cased once here and compared with the upper-cased member name below. An empty list
  // selects everything.
  std::vector<std::string> wanted;
  for (const std::string& m : members) wanted.push_back(Upper(m));
  std::vector<Chosen> chosen;
  zip_uint64_t total = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t st;
    if (zip_stat_index(za.get(), i, 0, &st) != 0) {
      return Failed(refused + "it is damaged (" + zip_strerror(za.get()) + ").");
    }
    const std::string problem = MemberProblem(za.get(), i, st);
    if (!problem.empty()) return Failed(refused + problem + ".");
    // Unchosen members count too. The sum is tested after each addition, and each size has passed
    // the member cap, so with the default limits it cannot wrap.
    total += st.size;
    if (total > g_limits.maxTotalBytes) {
      return Failed(refused + "its members hold more than " + std::to_string(g_limits.maxTotalBytes) +
                    " bytes.");
    }
    const std::string name = st.name;
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), Upper(name)) == wanted.end()) continue;
    std::error_code ec;
    // A file cannot be renamed over a folder, so this is caught before anything is unpacked.
    if (fs::is_directory(folder / name, ec))
      return Failed(refused + "a folder named " + name + " is in the way.");
    chosen.push_back({i, name, st.size});
  }

  std::error_code ec;
  // Remembered so that a failure removes the folder again if it was made here. The removal works
  // on an empty folder alone.
  const bool folderExisted = fs::is_directory(folder, ec);
  if (!folderExisted && !fs::create_directories(folder, ec)) {
    return Failed("The folder " + folder.string() + " cannot be created.");
  }
  // Placing it inside the target folder keeps the later renames within one file system, where no
  // data needs copying.
  const fs::path staging = MakeStagingFolder(folder, ec);
  if (staging.empty()) return Failed("The folder " + folder.string() + " cannot be written.");
  auto discard = [&](std::string why) {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    if (!folderExisted) fs::remove(folder, ignored);
    return Failed(std::move(why));
  };
  for (std::size_t k = 0; k < chosen.size(); ++k) {
    // Files are numbered by their place in the chosen list, so two members of one name do not
    // overwrite each other here.
    const std::string problem =
        UnpackMember(za.get(), chosen[k].index, chosen[k].name, chosen[k].size, staging / std::to_string(k));
    if (!problem.empty()) return discard(refused + problem + ".");
  }
  ZipResult result;
  for (std::size_t k = 0; k < chosen.size(); ++k) {
    // Reached once all chosen members have been unpacked with the right size. The rename replaces
    // an existing file of that name.
    fs::rename(staging / std::to_string(k), folder / chosen[k].name, ec);
    if (ec) return discard("The file " + chosen[k].name + " cannot be written into " + folder.string() + ".");
    result.names.push_back(chosen[k].name);
  }
  fs::remove_all(staging, ec);
  result.ok = true;
  return result;
}

void SetZipLimits(const ZipLimits& limits) {
  g_limits = limits;
}

const ZipLimits& CurrentZipLimits() {
  return g_limits;
}

}  // namespace zentor::platform
