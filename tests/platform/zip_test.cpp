// Zip archives: league files round trip byte for byte; hostile or damaged archives are refused
// and leave the target folder as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/zip.h"
#include "support/fixture_league.h"

namespace zentor::platform {
namespace {
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// alike here; tests that care about absence ask fs::exists instead.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the whole content of the file. The parent folder must exist already, which is why the
// tests create their target folders first.
void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Keys are relative to the folder, and folders are entered too, so two snapshots differ when a
    // file is changed, added or lost and also when a stray empty folder stays behind.
    files[fs::relative(entry.path(), folder).string()] =
        entry.is_regular_file() ? ReadAll(entry.path()) : "<dir>";
  }
  return files;
}

// One entry for MakeArchive. With link set, the bytes are the path the link points to.
struct Member {
  std::string name;
  std::string bytes;
  bool link = false;
};

// An archive built member by member, names as given (libzip does not clean them).
void MakeArchive(const fs::path& archive, const std::vector<Member>& members) {
  int code = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(za, nullptr);
  for (const Member& m : members) {
    // The last argument 0 leaves the buffer with the caller: libzip neither copies nor frees it
    // and reads it only in zip_close. The members must therefore stay alive and unchanged until
    // the end of this function.
    zip_source_t* src = zip_source_buffer(za, m.bytes.data(), m.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(za, m.name.c_str(), src, ZIP_FL_ENC_RAW);
    ASSERT_GE(index, 0) << m.name;
    if (m.link) {
      // For a Unix entry the file mode sits in the upper 16 bits of the external attributes, hence
      // the shift; S_IFLNK there is what makes the entry a symbolic link.
      zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
  }
  // The archive is written only here. A failed ASSERT leaves this helper alone, not the test that
  // called it.
  ASSERT_EQ(zip_close(za), 0);
}

class ZipTest : public ::testing::Test {
 protected:
  // The limits outlive a test, so the defaults go back after each one; otherwise the small limits
  // of the hostile cases would refuse the archives of later tests.
  void TearDown() override { SetZipLimits(ZipLimits{}); }
};

TEST_F(ZipTest, LeagueFilesRoundTripByteForByte) {
  const fs::path league = fixture::FixtureLeague("zip-league");
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(league)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  ASSERT_GT(files.size(), 10u);
  const fs::path work = fixture::TempFolder("zip-work");
  const fs::path archive = work / "LeagueFile.zip";
  // The archive's place is already taken by something that is not a zip, so ZipFiles has to
  // replace it rather than add to it.
  WriteAll(archive, "an older file of the same name");

  const ZipResult zipped = ZipFiles(archive, files);
  ASSERT_TRUE(zipped.ok) << zipped.error;
  EXPECT_EQ(zipped.names.size(), files.size());
  const ZipResult listed = ListZip(archive);
  ASSERT_TRUE(listed.ok) << listed.error;
  EXPECT_EQ(listed.names, zipped.names);  // plain names, in the order given

  // This folder does not exist yet; UnzipFiles has to make it.
  const fs::path target = work / "unpacked";
  const ZipResult unzipped = UnzipFiles(archive, target);
  ASSERT_TRUE(unzipped.ok) << unzipped.error;
  for (const fs::path& file : files) {
    EXPECT_EQ(ReadAll(target / file.filename()), ReadAll(file)) << file.filename();
  }
  EXPECT_EQ(Snapshot(target).size(), files.size());  // nothing else left behind

  // Chosen members only, matched without regard to case; members the archive lacks pass.
  const fs::path some = work / "some";
  fs::create_directories(some);
  // An older TEAMS lies in the way, so the last check shows that unpacking overwrites it.
  WriteAll(some / "TEAMS", "old");
  const ZipResult chosen = UnzipFiles(archive, some, {"teams", "FB3.1", "FB3.99"});
  ASSERT_TRUE(chosen.ok) << chosen.error;
  // The names come back in the archive's spelling, TEAMS for the requested "teams". They are
  // sorted first because their order is not part of this check.
  std::vector<std::string> names = chosen.names;
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"FB3.1", "TEAMS"}));
  EXPECT_EQ(ReadAll(some / "TEAMS"), ReadAll(league / "TEAMS"));
}

TEST_F(ZipTest, AFileThatCannotBeReadFailsTheArchive) {
  const fs::path work = fixture::TempFolder("zip-missing");
  WriteAll(work / "A", "a");
  // The readable file comes first, so the failure strikes when one member has already been
  // accepted, and still no archive may appear.
  const ZipResult r = ZipFiles(work / "out.zip", {work / "A", work / "MISSING"});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("MISSING"), std::string::npos) << r.error;
  EXPECT_FALSE(fs::exists(work / "out.zip"));
}

TEST_F(ZipTest, HostileArchivesAreRefusedAndTheFolderIsUnchanged) {
  const fs::path work = fixture::TempFolder("zip-hostile");
  const fs::path target = work / "league";
  fs::create_directories(target);
  WriteAll(target / "TEAMS", "the league's own teams");
  WriteAll(target / "SCORES", "scores");
  const std::string big(3000, 'x');
  ZipLimits limits;
  // The "oversized member" has 3000 bytes against 2000. In "oversized archive" each member has
  // 1900 and passes alone, two make 3800 and pass, and the third brings 5700, over 5000.
  limits.maxMemberBytes = 2000;
  limits.maxTotalBytes = 5000;
  SetZipLimits(limits);

  // In every case but the last a harmless TEAMS comes before the bad member: code that wrote
  // members as it checked them would already have replaced the league's own file.
  const struct {
    const char* what;
    std::vector<Member> members;
    const char* because;
  } cases[] = {
      {"parent step", {{"TEAMS", "new"}, {"../escaped", "x"}}, "outside"},
      {"absolute path", {{"TEAMS", "new"}, {"/tmp/zentor-escaped", "x"}}, "outside"},
      {"folder part", {{"TEAMS", "new"}, {"sub/FB3.1", "x"}}, "outside"},
      {"backslash path", {{"TEAMS", "new"}, {"..\\escaped", "x"}}, "outside"},
      {"link", {{"TEAMS", "new"}, {"SCORES", "/etc/passwd", true}}, "link"},
      {"oversized member", {{"TEAMS", "new"}, {"FB3.1", big}}, "larger"},
      {"oversized archive",
       {{"A", std::string(1900, 'a')}, {"B", std::string(1900, 'b')}, {"C", std::string(1900, 'c')}},
       "more than"},
  };
  const auto before = Snapshot(target);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path archive = work / "hostile.zip";
    MakeArchive(archive, c.members);
    const ZipResult r = UnzipFiles(archive, target);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.because), std::string::npos) << r.error;
    // Even when only a harmless member is chosen.
    EXPECT_FALSE(UnzipFiles(archive, target, {"TEAMS"}).ok);
    EXPECT_EQ(Snapshot(target), before);
    // The target is work/league, so "../escaped" would land in work itself, outside the folder the
    // snapshot covers.
    EXPECT_FALSE(fs::exists(work / "escaped"));
    EXPECT_FALSE(fs::exists("/tmp/zentor-escaped"));
  }
}

TEST_F(ZipTest, ADamagedArchiveLeavesTheFolderAsItWas) {
  const fs::path work = fixture::TempFolder("zip-damaged");
  const fs::path target = work / "league";
  fs::create_directories(target);
  WriteAll(target / "TEAMS", "the league's own teams");
  const fs::path archive = work / "damaged.zip";
  std::string second;
  // Gives 0, 919, 838, 757 and so on: digits varied enough that the compressed member is far
  // longer than the stretch spoiled below.
  for (int i = 0; i < 4000; ++i) second += std::to_string(i * 7919 % 1000);
  MakeArchive(archive, {{"TEAMS", "replacement teams"}, {"SCHEDULE", second}});
  // Spoil the second member's compressed data: the first unpacks, the second fails its check.
  std::string bytes = ReadAll(archive);
  // The first match is the name in the member's local header, since the central directory stands
  // at the end of the file. Past its 8 letters, 40 bytes more lead into the compressed data.
  const std::size_t at = bytes.find("SCHEDULE") + 8 + 40;
  ASSERT_LT(at, bytes.size());
  // XOR with a value other than zero changes each of the 20 bytes, whatever it held.
  for (std::size_t i = at; i < at + 20; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
  WriteAll(archive, bytes);

  const auto before = Snapshot(target);
  const ZipResult r = UnzipFiles(archive, target);
  EXPECT_FALSE(r.ok);
  // The message must name the member that failed, and TEAMS, though sound, must not reach the
  // folder.
  EXPECT_NE(r.error.find("SCHEDULE"), std::string::npos) << r.error;
  EXPECT_EQ(Snapshot(target), before);

  // Not a zip at all, and no file: a message, nothing written.
  WriteAll(work / "text.zip", "just some text, not an archive");
  for (const fs::path& bad : {work / "text.zip", work / "none.zip"}) {
    const ZipResult e = UnzipFiles(bad, target);
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.error.find(bad.filename().string()), std::string::npos) << e.error;
  }
  EXPECT_EQ(Snapshot(target), before);
}

}  // namespace
}  // namespace zentor::platform
