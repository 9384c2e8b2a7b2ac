/*
 * Writes the play-text buffer and offers the small lookups that descriptions build their lines
 * from. The buffer and its marks live in the league state: Line raises PlayTextCount and fills
 * that slot, Replace and Append rework it, and Sound, Spot and FlagOnly mark whichever line is
 * current. A mark therefore has to be set after the line it belongs to. The values that
 * descriptions hand to each other during one play sit in a single global Narrative.
 */
#include "presentation/narrative.h"

#include <cctype>

#include "engine/field_players.h"
#include "model/arith.h"

namespace zentor::narrative {
namespace {

constexpr long kMaxLines = 100;
constexpr long kLastMarkedLine = 25;

Narrative g_narrative;

// Trimmed, with runs of blanks made one.
std::string Tidy(std::string_view text) {
  // Leading blanks fall away because out is still empty when they are met: "  a   b " becomes "a
  // b".
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out.push_back(c);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

PlayText& Text() {
  return State().text;
}

}  // namespace

Narrative& Narr() {
  return g_narrative;
}

void ResetNarrative() {
  g_narrative = Narrative{};
}

long Count() {
  return Text().PlayTextCount;
}

void Line(std::string_view text) {
  PlayText& t = Text();
  if (t.PlayTextCount >= kMaxLines) return;
  ++t.PlayTextCount;
  t.PlayTextLines[t.PlayTextCount] = Tidy(text);
}

void Replace(std::string_view text) {
  PlayText& t = Text();
  if (t.PlayTextCount < 0 || t.PlayTextCount > kMaxLines) return;
  t.PlayTextLines[t.PlayTextCount] = Tidy(text);
}

void Append(std::string_view text) {
  Replace(Last() + std::string(text));
}

const std::string& Last() {
  // A static string, so that a reference can be returned even when the count is out of range.
  static const std::string kNone;
  PlayText& t = Text();
  if (t.PlayTextCount < 0 || t.PlayTextCount > kMaxLines) return kNone;
  return t.PlayTextLines[t.PlayTextCount];
}

void TakeBack() {
  PlayText& t = Text();
  if (t.PlayTextCount < 1 || t.PlayTextCount > kMaxLines) return;
  // Only the text goes. A sound, spot or flag set for this line number stays in place.
  t.PlayTextLines[t.PlayTextCount].clear();
  --t.PlayTextCount;
}

void SoundAt(long line, long kind) {
  if (line < 0 || line > kLastMarkedLine) return;
  State().play.SoundKinds[line] = kind;
}

void Sound(long kind) {
  SoundAt(Count(), kind);
}

void SpotAt(long line, long spot) {
  if (line < 0 || line > kLastMarkedLine) return;
  State().play.TextLineBallSpot[line] = spot;
}

void Spot(long spot) {
  SpotAt(Count(), spot);
}

void FlaggedSpot(long spot) {
  Spot(spot);
  FlagOnly();
}

void FlagOnly() {
  const long line = Count();
  if (line < 0 || line > kLastMarkedLine) return;
  State().play.TextLineSpotFlags[line] = 1;
}

const std::string& G(long group) {
  return State().net.PhraseTable[group];
}

std::string_view By(long r, std::initializer_list<std::pair<long, std::string_view>> choices) {
  // With r = 5 and bounds 2, 4, 6 and 10 the third text is chosen. The result is only a view, so
  // text built inside the call must be used before that statement ends.
  std::string_view chosen;
  for (const auto& [upTo, text] : choices) {
    chosen = text;
    if (r <= upTo) break;
  }
  return chosen;
}

std::string Num(long n) {
  return NumText(n);
}

std::string Signed(long n) {
  return Str(n);
}

long Fold(long spot) {
  // Spots count down to 0 at the goal being attacked: 65 is told as 35, 40 stays 40, and a spot in
  // the end zone stays negative.
  return spot > 50 ? 100 - spot : spot;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool ShortForm() {
  return State().settings.PrefsRec.ShortPlayByPlay == 1;
}

long Offence() {
  return State().game.OffenseTeam;
}

long Defence() {
  return State().game.DefenseTeam;
}

std::string OffName(long player) {
  if (player <= 0) return {};
  return ShortNameOf(player, Offence());
}

std::string DefName(long player) {
  if (player <= 0) return {};
  return ShortNameOf(player, Defence());
}

long OffenseSlotOf(long player) {
  if (player <= 0) return 0;
  for (long k = 1; k <= 11; ++k)
    if (OffensePlayerAt(k) == player) return k;
  return 0;
}

bool Touchdown() {
  const LeagueState& s = State();
  return s.play.TouchdownFlag == "Y" || s.play.PlayYards >= s.game.BallSpot;
}

bool IsCall(std::string_view code) {
  return State().call.OffensePlayType == code;
}

bool IsCallIn(std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes)
    if (State().call.OffensePlayType == c) return true;
  return false;
}

bool IsQuickPass() {
  return IsCallIn({QuickPassCode, LinemanDumpOffCode});
}

}  // namespace zentor::narrative
