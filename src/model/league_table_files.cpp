#include "model/league_table_files.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "model/arith.h"
#include "model/file_problems.h"
#include "model/league_journal.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"
#include "presentation/play_phrases.h"

namespace zentor {
namespace {

namespace fs = std::filesystem;

constexpr long kMaxGames = 4000;
constexpr long kMaxParks = 3000;
constexpr long kRecordBookEntries = 200;
constexpr long kDraftRounds = 75;

// The bytes of record n (from 1) of a whole file image; what lies past the end is missing.
std::span<const std::uint8_t> RecordOf(const std::vector<std::uint8_t>& image, std::size_t length, long n) {
  const std::size_t start = static_cast<std::size_t>(n - 1) * length;
  if (n < 1 || start >= image.size()) return {};
  return std::span<const std::uint8_t>(image).subspan(start, std::min(length, image.size() - start));
}

// A whole file of records, each packed into its slot of `length` bytes.
template <class R>
std::vector<std::uint8_t> Image(const std::vector<R>& records, std::size_t length) {
  std::vector<std::uint8_t> image(records.size() * length, 0);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto bytes = Pack(records[i]);
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<long>(i * length));
  }
  return image;
}

void Rewrite(const fs::path& path, const std::vector<std::uint8_t>& image) {
  if (!JournalRewriteChanged(path, image)) {
    ReportFileProblem("The league file " + path.filename().string() +
                      " could not be written; the file on disk was left as it was.");
  }
}

template <class R>
void WriteRecord(std::string_view name, const fs::path& path, std::size_t length, long n, const R& record) {
  RecordFile file(path, length);
  if (!file.Write(n, record)) {
    ReportFileProblem("The league file " + std::string(name) + " could not be written.");
  }
}

// A team number a file holds may lie outside the team list (a byte goes to 255).
bool TeamIsListed(long team) {
  const auto& names = State().tables.TeamNames;
  return team >= 1 && names.InRange(team) && !names[team].empty();
}

// A game of a team that has left the team list is marked erased.
void MarkErasedGames() {
  auto& t = State().tables;
  for (long g = 1; g <= t.ScheduleCount; ++g) {
    ScheduleRecord& game = t.ScheduleGames[g];
    if (!TeamIsListed(game.HomeTeam) || !TeamIsListed(game.VisitorTeam)) game.GameStatus = "E";
  }
}

// More games than the table holds: the first ones load, the file is kept whole beside them.
long BoundGames(const fs::path& path, long count) {
  if (count <= kMaxGames) return count;
  const std::string keep = KeepOriginalCopy(path);
  ReportFileProblem("The schedule file " + path.filename().string() + " holds " + std::to_string(count) +
                    " games; the first 4000 were loaded and the whole file was kept as " + keep + ".");
  return kMaxGames;
}

}  // namespace

void LoadSchedule() {
  auto& t = State().tables;
  const fs::path path = LeagueFile(kScheduleFile);
  { RecordFile create(path, kScheduleRecordLength); }
  // Only as many games as the table holds are read, however long the file.
  std::uint64_t length = 0;
  std::vector<std::uint8_t> image = ReadFileStart(path, kMaxGames * kScheduleRecordLength, &length);

  if (Unpacked<ScheduleRecord>(RecordOf(image, kScheduleRecordLength, 1)).FormatYear != kScheduleFormatYear) {
    // The older 15-byte form is converted in place.
    const long old_count = BoundGames(path, Int(static_cast<double>(length) / 15.0 + 0.75));
    for (auto& game : t.ScheduleGames) game = ScheduleRecord{};
    std::vector<ScheduleRecord> games;
    for (long g = 1; g <= old_count; ++g) {
      const auto old = Unpacked<OldScheduleRecord>(RecordOf(image, kOldScheduleRecordLength, g));
      ScheduleRecord game;
      game.FormatYear = kScheduleFormatYear;
      for (long i : {1, 2, 3, 5}) game.GameTexts[i] = "";
      game.GameStatus = old.GameStatus;
      game.GameWeek = old.GameWeek;
      game.HomeTeam = old.HomeTeam;
      game.HomeCoachKind = old.HomeCoachKind;
      game.VisitorTeam = old.VisitorTeam;
      game.VisitorCoachKind = old.VisitorCoachKind;
      game.ResultScore = old.ResultScore;
      games.push_back(game);
    }
    image = Image(games, kScheduleRecordLength);
    length = image.size();
    Rewrite(path, image);
  }

  const long count = BoundGames(path, Int(static_cast<double>(length) / kScheduleRecordLength + 0.75));
  t.ScheduleCount = count;
  for (long g = 1; g <= count; ++g)
    t.ScheduleGames[g] = Unpacked<ScheduleRecord>(RecordOf(image, kScheduleRecordLength, g));
  MarkErasedGames();
}

void SaveSchedule() {
  auto& t = State().tables;
  t.ScheduleCount = std::clamp<Long>(t.ScheduleCount, 0, kMaxGames);
  for (long g = 1; g <= t.ScheduleCount; ++g) t.ScheduleGames[g].FormatYear = kScheduleFormatYear;
  MarkErasedGames();
  // Written sorted by week, each week's games in table order; erased games drop out. A game
  // outside the weeks the screens and automatic play show is kept after them, and said. This
  // runs after every game of automatic play: one pass and a stable sort by week.
  auto kept = [](const ScheduleRecord& game) {
    const char status = game.GameStatus.bytes[0];
    return status == 'P' || status == 'U' || status == 'N';
  };
  auto week_of = [&t](long g) { return static_cast<long>(t.ScheduleGames[g].GameWeek); };
  std::vector<long> order;
  order.reserve(static_cast<std::size_t>(t.ScheduleCount));
  for (long g = 1; g <= t.ScheduleCount; ++g) {
    if (week_of(g) >= 1 && week_of(g) <= kLastScheduleWeek && kept(t.ScheduleGames[g])) order.push_back(g);
  }
  // A season is scheduled week by week, so the order is mostly sorted already and stays as it is.
  auto by_week = [&](long a, long b) { return week_of(a) < week_of(b); };
  if (!std::is_sorted(order.begin(), order.end(), by_week))
    std::stable_sort(order.begin(), order.end(), by_week);
  // The file image is kept from one save to the next: some 100 KB for a large league, given
  // back to the system and taken again after every game, cost more in page faults than the
  // whole sort and write.
  static std::vector<std::uint8_t> image;
  image.clear();
  auto append = [](const ScheduleRecord& game) {
    const std::size_t at = image.size();
    image.resize(at + kScheduleRecordLength, 0);
    PackInto(std::span<std::uint8_t>(image).subspan(at), game);
  };
  for (long g : order) append(t.ScheduleGames[g]);
  long outside = 0;
  for (long g = 1; g <= t.ScheduleCount; ++g) {
    const ScheduleRecord& game = t.ScheduleGames[g];
    if ((game.GameWeek < 1 || game.GameWeek > kLastScheduleWeek) && kept(game)) {
      append(game);
      ++outside;
    }
  }
  if (outside > 0) {
    ReportFileProblem("The schedule holds " + std::to_string(outside) + " game(s) outside weeks 1 to " +
                      std::to_string(kLastScheduleWeek) +
                      "; they were kept at the end of the schedule file.");
  }
  // Automatic play saves the schedule before each game, just after the booking of the game
  // before wrote the same bytes: a schedule the file already holds is not written again. The
  // kept copy only spares the read when the bytes differ from the last save; the file decides.
  static std::vector<std::uint8_t> last_saved;
  const fs::path path = LeagueFile(kScheduleFile);
  static std::vector<std::uint8_t> on_disk;
  if (!image.empty() && image == last_saved && std::ranges::equal(ReadWholeFileInto(path, on_disk), image))
    return;
  Rewrite(path, image);
  // The image is built anew at the next save: its buffer is taken for it, not a copy.
  last_saved.swap(image);
}

ParkRecord DefaultPark() {
  ParkRecord park;
  park.ParkName = kDefaultParkName;
  park.ParkCity = kDefaultParkCity;
  park.ParkSurface = park.ParkPrecipLevel = park.ParkWindLevel = park.ParkHomeAdvantage = 3;
  static constexpr Byte kTemperatures[6] = {82, 67, 55, 45, 30, 25};
  for (long m = 1; m <= 6; ++m) park.ParkTemperatures[m] = kTemperatures[m - 1];
  return park;
}

void LoadParks() {
  auto& t = State().tables;
  const fs::path path = ProgramFile(kParksFile);
  // The default stadium starts a file that holds none; a stadium 1 the user edited and saved
  // is his and stays. Only as many stadiums as the table holds are read.
  std::uint64_t length = 0;
  std::vector<std::uint8_t> image = ReadFileStart(path, kMaxParks * kParkRecordLength, &length);
  if (length < kParkRecordLength) {
    WriteRecord(kParksFile, path, kParkRecordLength, 1, DefaultPark());
    image = ReadFileStart(path, kMaxParks * kParkRecordLength, &length);
  }
  t.ParkCount = std::min<long>(
      RoundHalfEven(static_cast<double>(length) / static_cast<double>(kParkRecordLength)), kMaxParks);
  for (long n = 1; n <= t.ParkCount; ++n)
    t.Parks[n] = Unpacked<ParkRecord>(RecordOf(image, kParkRecordLength, n));
}

void SaveParks() {
  auto& t = State().tables;
  t.ParkCount = std::clamp<Long>(t.ParkCount, 0, kMaxParks);
  RecordFile file(ProgramFile(kParksFile), kParkRecordLength);
  for (long n = 1; n <= t.ParkCount; ++n) {
    if (!file.Write(n, t.Parks[n])) {
      ReportFileProblem("The stadium file " + std::string(kParksFile) + " could not be written.");
      return;
    }
  }
}

void LoadRecords() {
  auto& t = State().tables;
  // The book is read before every game: one read of the whole book, each entry unpacked from
  // its slot (what lies past the end of the file reads as zeros, as record by record).
  constexpr std::size_t kBookLength = kRecordBookEntries * kRecordBookRecordLength;
  const std::vector<std::uint8_t> book = RecordFile(LeagueFile(kRecordsFile), kBookLength).ReadBytes(1);
  for (long n = 1; n <= kRecordBookEntries; ++n) {
    t.LeagueRecords[n] = RecordBookEntry{};
    Unpack(std::span<const std::uint8_t>(book).subspan((n - 1) * kRecordBookRecordLength,
                                                       kRecordBookRecordLength),
           t.LeagueRecords[n]);
  }
}

void SaveRecords() {
  auto& t = State().tables;
  // The book is saved after every game: one read and one write of the whole book rather than a
  // write per entry. The unused tail of each slot keeps what the file holds, and the last slot
  // ends after its used part, as writing entry by entry leaves them.
  constexpr std::size_t kBookLength = kRecordBookEntries * kRecordBookRecordLength;
  constexpr std::size_t kUsed = codec::PackedSize<RecordBookEntry>();
  RecordFile file(LeagueFile(kRecordsFile), kBookLength);
  std::vector<std::uint8_t> book = file.ReadBytes(1);
  for (long n = 1; n <= kRecordBookEntries; ++n)
    PackInto(std::span<std::uint8_t>(book).subspan((n - 1) * kRecordBookRecordLength, kUsed),
             t.LeagueRecords[n]);
  book.resize(kBookLength - kRecordBookRecordLength + kUsed);
  if (!file.WriteBytes(1, book))
    ReportFileProblem("The record book " + std::string(kRecordsFile) + " could not be written.");
}

void LoadPlayoffs() {
  RecordFile(LeagueFile(kPlayoffsFile), kPlayoffRecordLength).Read(1, State().tables.PlayoffData);
}

void SavePlayoffs() {
  WriteRecord(kPlayoffsFile, LeagueFile(kPlayoffsFile), kPlayoffRecordLength, 1, State().tables.PlayoffData);
}

void LoadAddressBook() {
  RecordFile(LeagueFile(kAddressBookFile), kAddressBookRecordLength).Read(1, State().tables.AddressBook[1]);
}

void SaveAddressBook() {
  WriteRecord(kAddressBookFile, LeagueFile(kAddressBookFile), kAddressBookRecordLength, 1,
              State().tables.AddressBook[1]);
}

void LoadDraftFiles() {
  auto& t = State().tables;
  RecordFile(LeagueFile(kDraftStateRecordFile), kDraftStateRecordLength).Read(1, t.DraftRec);
  RecordFile picks(LeagueFile(kDraftPicksFile), kDraftPickRecordLength);
  for (long n = 1; n <= kDraftRounds; ++n) picks.Read(n, t.DraftPicks[n]);
  if (t.DraftRec.DraftFormatMark != 99) {
    t.DraftRec.DraftListChoice = 0;
    t.DraftRec.Reserved5 = 0;
    t.DraftRec.DraftFormatMark = 99;
  }
}

void SaveDraftFiles() {
  auto& t = State().tables;
  // The state and the picks are one draft.
  LeagueChange change(LeagueSync::kLater);
  WriteRecord(kDraftStateRecordFile, LeagueFile(kDraftStateRecordFile), kDraftStateRecordLength, 1,
              t.DraftRec);
  RecordFile picks(LeagueFile(kDraftPicksFile), kDraftPickRecordLength);
  for (long n = 1; n <= kDraftRounds; ++n) {
    if (!picks.Write(n, t.DraftPicks[n])) {
      ReportFileProblem("The draft picks file " + std::string(kDraftPicksFile) + " could not be written.");
      return;
    }
  }
}

// What is wrong with a phrase file of `length` bytes starting with `image`, or empty: the file
// holds whole 30-character records of text, 4000 at most (blank or zero padding allowed, no
// other control characters).
std::string PhraseFileDamage(const std::vector<std::uint8_t>& image, std::uint64_t length) {
  if (length % kPhraseRecordLength != 0) return "it is not made of whole phrases";
  if (length > 4000 * kPhraseRecordLength) return "it holds more than 4000 phrases";
  for (std::uint8_t byte : image) {
    if ((byte != 0 && byte < 32) || byte == 127) return "it holds characters that are not text";
  }
  return {};
}

void LoadPlayByPlayText() {
  auto& t = State().tables;
  LoadPlayPhrases();
  const fs::path path = ProgramFile(kPhraseFile);
  { RecordFile create(path, kPhraseRecordLength); }
  std::uint64_t length = 0;
  std::vector<std::uint8_t> image = ReadFileStart(path, 4000 * kPhraseRecordLength, &length);
  const std::string damage = PhraseFileDamage(image, length);
  if (!damage.empty()) {
    const std::string keep = KeepOriginalCopy(path);
    ReportFileProblem("The phrase file " + path.filename().string() + " is damaged (" + damage +
                      "), so the built-in play-by-play phrases are used. The original file was kept as " +
                      keep + ".");
    image.clear();
  }
  for (long g = 1; g <= 200; ++g) {
    for (long v = 1; v <= 20; ++v) {
      const std::string text =
          Trim(Unpacked<PhraseRecord>(RecordOf(image, kPhraseRecordLength, (g - 1) * 20 + v)).Text.str());
      // The built-in phrase stands for any variant too short to be one. The first variant is
      // read like the others, so that an edit of it that was saved is what comes back.
      if (text.size() < 5) {
        t.PlayByPlayText(g, v) = t.PbpDescriptions[g];
      } else {
        t.PlayByPlayText(g, v) = text;
      }
    }
  }
}

void SavePlayByPlayText() {
  auto& t = State().tables;
  std::vector<PhraseRecord> records;
  records.reserve(4000);
  for (long g = 1; g <= 200; ++g) {
    for (long v = 1; v <= 20; ++v) {
      PhraseRecord r;
      r.Text = t.PlayByPlayText(g, v).str();
      records.push_back(r);
    }
  }
  Rewrite(ProgramFile(kPhraseFile), Image(records, kPhraseRecordLength));
}

}  // namespace zentor
