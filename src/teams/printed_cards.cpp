/*
 * Prepares printed player cards: the position of the nth card on its page, the photo file to print
 * and the text of the card. The position functions are pure arithmetic on a card number that
 * starts at 1. The photo lookup reads the disk and answers with an empty path for whatever it
 * cannot use. The card text is gathered from the player, statistics and team records of a slot in
 * shared state, which it leaves unchanged. Its statistics come as pairs of lines, heading over
 * figures, built to equal column widths.
 */
#include "teams/printed_cards.h"

#include <algorithm>
#include <system_error>

#include "model/arith.h"
#include "model/league_state.h"
#include "reports/report_cells.h"

namespace zentor {

using cells::F;
using cells::Headings;
using cells::Plain;

namespace {

// Pictures the cards print; the last two are the further ones the loader reads.
constexpr std::string_view kPhotoEndings[5] = {".JPG", ".BMP", "JPEG", ".GIF", ".PNG"};
// Block labels take the first five columns of a line.
constexpr std::size_t kLabelWidth = 5;

std::string Code(const FixedText<5>& code) {
  return Trim(code.str());
}

// Puts the label in the first five columns of the heading line and five blanks in front of the
// figures, so both lines start their columns at the same place. The widths passed to Headings must
// therefore match those of the figures one by one.
PlayerCardText::Block MakeBlock(std::string_view label, std::string headings, std::string figures,
                                bool optional = false) {
  return {PadRight(label, kLabelWidth) + headings, std::string(kLabelWidth, ' ') + figures, optional};
}

}  // namespace

long CardSizeChoiceOf(long stored) {
  return stored == kSmallCards ? kSmallCards : kLargeCards;
}

// Dividing by slightly more than 5 keeps multiples of 5 in the last column: card 5 gives
// Int(0.998) = 0 and column 5, card 6 gives Int(1.198) = 1 and column 1, card 10 gives Int(1.996)
// = 1 and column 5.
long SmallCardColumn(long n) {
  return n - 5 * Int(n / 5.01);
}

// Cards 1 to 5 are in row 1 and 6 to 10 in row 2; card 11 is back in row 1, on the next page.
long SmallCardRow(long n) {
  return ((n - 1) / 5) % 2 == 1 ? 2 : 1;
}

long LargeCardColumn(long n) {
  return n % 2 == 1 ? 1 : 2;
}

// Cards 1 and 2 share the upper row, 3 and 4 the lower one, and card 5 starts again at the top.
long LargeCardRow(long n) {
  return ((n - 1) % 4) < 2 ? 1 : 2;
}

// Tests the name first and the disk afterwards, so a name that is too short, has another ending or
// contains a folder part is turned down without touching a file.
std::filesystem::path CardPhotoFile(const std::filesystem::path& photo_folder, std::string_view photo_name) {
  const std::string name = Trim(photo_name);
  if (name.empty() || name.size() < 4) return {};
  // The last four characters are compared in capitals, which is why the table holds "JPEG" without
  // its dot: "a.jpeg" ends in "JPEG", "a.jpg" in ".JPG".
  const std::string ending = ToUpper(name.substr(name.size() - 4));
  if (std::find(std::begin(kPhotoEndings), std::end(kPhotoEndings), ending) == std::end(kPhotoEndings))
    return {};
  // Only a plain file name of the photo folder.
  const std::filesystem::path file = std::filesystem::path(name);
  if (file.has_parent_path() || name == "." || name == "..") return {};
  std::filesystem::path path = photo_folder / file;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    // Photo names were written without regard to case.
    path.clear();
    // Without an exact match the folder is searched for the same name in any case; if several
    // entries match, the last one visited is taken. A folder that cannot be opened sets `ec` and
    // gives an empty loop, so the path stays empty and the next test returns.
    for (const auto& entry : std::filesystem::directory_iterator(photo_folder, ec)) {
      if (ToUpper(entry.path().filename().string()) == ToUpper(name)) path = entry.path();
    }
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return {};
  }
  const auto size = std::filesystem::file_size(path, ec);
  // On failure file_size returns the largest possible value, so the size test alone would let the
  // file through; `ec` has to be checked as well.
  if (ec || size <= 50) return {};
  return path;
}

// Fills the card from top to bottom: name, ratings, statistics blocks, positions, team. A block is
// added when its count is above 0, except defence, which depends on the position code. `large`
// adds the uniform number and further ratings but does not alter the blocks.
PlayerCardText CardTextOf(long player, long slot, long set, bool large) {
  const auto& st = State().slots;
  const PlayerBioRecord& bio = st.PlayerBio(player, slot);
  // A set other than 2 is read as set 1.
  const PlayerStatsRecord& s = st.PlayerStats(player, slot, set == 2 ? 2 : 1);
  PlayerCardText card;
  const std::string name =
      Trim(st.PlayerFirstNames(player, slot)) + " " + Trim(st.PlayerShortNames(player, slot));
  card.name = large && bio.UniformNumber > 0 ? NumText(bio.UniformNumber) + " " + name : name;

  const std::string off = Code(bio.OffPositionCode);
  const std::string def = Code(bio.DefPositionCode);
  if (bio.Age > 0) card.ratings.push_back("Age " + NumText(bio.Age));
  // Running ratings are left out for receivers coded plain "WR" and quarterbacks coded plain "QB";
  // combined codes such as "RB-WR" still get them.
  if (!off.empty() && off != "WR" && off != "QB") {
    const std::string style = bio.RunnerStyle.str();
    card.ratings.push_back(std::string("Style ") + (style == "O" ? "Out" : style == "I" ? "In" : "Both"));
    card.ratings.push_back("Short " + NumText(bio.ShortYardage));
    card.ratings.push_back("Brkwy " + NumText(bio.Breakaway));
  }
  if (!def.empty()) {
    card.ratings.push_back("Defense");
    card.ratings.push_back("Run " + NumText(bio.RunDefense));
    card.ratings.push_back("Pass " + NumText(bio.PassDefense));
    card.ratings.push_back("Rush " + NumText(bio.PassRush));
  }
  if (large) {
    card.ratings.push_back("Run Blk " + NumText(bio.RunBlock));
    card.ratings.push_back("Pass Blk " + NumText(bio.PassBlock));
    if (off == "RB-WR") {
      card.ratings.push_back("Rush Use " + NumText(bio.RushingUsage));
      card.ratings.push_back("Rec Use " + NumText(bio.ReceivingUsage));
    }
  }

  // Used inside blocks whose count was just tested to be above 0, so the divisor is not 0. The
  // width of 5 matches the "Avg" headings.
  const auto avg = [](double a, double b) { return F(RatioTenth(a, b), "#0.0", 5); };
  if (s.PassAttempts > 0)
    card.blocks.push_back(
        MakeBlock("Pass", Headings({{"Att", 3}, {"Cmp", 4}, {"Yds", 5}, {"TD", 3}, {"Int", 4}}),
                  Plain(s.PassAttempts, 3) + Plain(s.PassCompletions, 4) + Plain(s.PassingYards, 5) +
                      Plain(s.PassingTouchdowns, 3) + Plain(s.InterceptionsThrown, 4)));
  if (s.RushAttempts > 0)
    card.blocks.push_back(MakeBlock("Rush", Headings({{"Att", 3}, {"Yds", 5}, {"Avg", 5}, {"TD", 3}}),
                                    Plain(s.RushAttempts, 3) + Plain(s.RushYards, 5) +
                                        avg(s.RushYards, s.RushAttempts) + Plain(s.RushTouchdowns, 3)));
  if (s.Receptions > 0)
    card.blocks.push_back(MakeBlock("Rec", Headings({{"No", 3}, {"Yds", 5}, {"Avg", 5}, {"TD", 3}}),
                                    Plain(s.Receptions, 3) + Plain(s.ReceivingYards, 5) +
                                        avg(s.ReceivingYards, s.Receptions) +
                                        Plain(s.ReceivingTouchdowns, 3)));
  // A player with a defensive code gets this block even if its figures are all 0.
  if (!def.empty())
    card.blocks.push_back(MakeBlock("Def", Headings({{"Tk", 3}, {"Sk", 3}, {"St", 3}, {"Hu", 3}, {"Df", 3}}),
                                    Plain(s.Tackles, 3) + Plain(s.Sacks, 3) + Plain(s.TacklesForLoss, 3) +
                                        Plain(s.Hurries, 3) + Plain(s.PassesDefensed, 3)));
  if (s.Interceptions > 0)
    card.blocks.push_back(MakeBlock("Int", Headings({{"No", 3}, {"Yds", 5}, {"Avg", 5}, {"TD", 3}}),
                                    Plain(s.Interceptions, 3) + Plain(s.InterceptionReturnYardsTotal, 5) +
                                        avg(s.InterceptionReturnYardsTotal, s.Interceptions) +
                                        Plain(s.InterceptionTouchdowns, 3)));
  // From here on the blocks are marked optional, so their order decides which ones still find
  // room: kick returns, punt returns, punts, field goals.
  if (s.KickReturns > 0)
    card.blocks.push_back(MakeBlock("KR", Headings({{"No", 3}, {"Yds", 5}, {"Avg", 5}, {"TD", 3}}),
                                    Plain(s.KickReturns, 3) + Plain(s.KickReturnYardsTotal, 5) +
                                        avg(s.KickReturnYardsTotal, s.KickReturns) +
                                        Plain(s.KickReturnTouchdowns, 3),
                                    true));
  if (s.PuntReturns > 0)
    card.blocks.push_back(MakeBlock("PR", Headings({{"No", 3}, {"Yds", 5}, {"Avg", 5}, {"TD", 3}}),
                                    Plain(s.PuntReturns, 3) + Plain(s.PuntReturnYardsTotal, 5) +
                                        avg(s.PuntReturnYardsTotal, s.PuntReturns) +
                                        Plain(s.PuntReturnTouchdowns, 3),
                                    true));
  if (s.Punts > 0)
    card.blocks.push_back(MakeBlock(
        "Punt", Headings({{"No", 3}, {"Yds", 5}, {"Avg", 5}, {"Lg", 3}}),
        Plain(s.Punts, 3) + Plain(s.PuntYards, 5) + avg(s.PuntYards, s.Punts) + Plain(s.LongestPunt, 3),
        true));
  if (s.FieldGoalAttempts > 0)
    card.blocks.push_back(MakeBlock(
        "FG", Headings({{"Att", 3}, {"Made", 5}, {"Lg", 3}}),
        Plain(s.FieldGoalAttempts, 3) + Plain(s.FieldGoalsMade, 5) + Plain(s.LongestFieldGoal, 3), true));

  // Joins the codes that are present with single blanks, offence first; "WR" with no defensive
  // code and "KR" gives "WR KR".
  for (const std::string& c : {off, def, Code(bio.SpecPositionCode)}) {
    if (c.empty()) continue;
    if (!card.positions.empty()) card.positions += " ";
    card.positions += c;
  }
  const TeamRecord& team = st.TeamRec[slot];
  card.team = NumText(team.BaseYear) + " " + Trim(team.City.str());
  const std::string nickname = Trim(team.Nickname.str());
  // A nickname equal to the city is dropped, since the line would otherwise say the same word
  // twice.
  if (!nickname.empty() && nickname != Trim(team.City.str())) card.team += " " + nickname;
  return card;
}

}  // namespace zentor
