/*
 * Splits a byte stream into fixed-length messages and converts their fields to and from bytes.
 * NextFrame looks at the front of the waiting input and reports what is there without removing it;
 * the tag alone decides the length, through MessageLength and the table of tags. A sender starts
 * with TagField, appends fields with NetWriter and pads with Finish; a receiver takes the fields
 * back with NetReader in the same order and widths, passing numbers through Checked. Bad input
 * from the peer raises MalformedMessage, while a message built too long raises logic_error.
 */
#include "exchange/net_framing.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "coach/play_call.h"
#include "exchange/net_services.h"
#include "model/arith.h"

namespace zentor::net {
namespace {

// The length counts the whole message including its padded tag, so a message without a body has
// length kTagWidth.
struct TagSpec {
  std::string_view tag;
  std::size_t length;
  bool toClient, toHost;
};

// The array size must grow with each added row. Both ends need the same lengths, or the receiver
// would look for the next tag in the wrong place.
constexpr std::array<TagSpec, 47> kTags = {{
    // host to client
    {IdentityRequestTag, kTagWidth, true, false},
    {CallAcceptedTag, kTagWidth, true, false},
    {CallDeclinedTag, kTagWidth, true, false},
    {GameSetupTag, kGameSetupLength, true, false},
    {PlayBoxTag, kPlayBoxLength, true, false},
    {PlayByPlayTag, kPlayByPlayLength, true, false},
    {StatsTag, kStatsLength, true, false},
    {ScoreboardTag, kScoreboardLength, true, false},
    {SpecialResultTag, kSpecialResultLength, true, false},
    {RefereeTag, kRefereeLength, true, false},
    {ClockStateTag, kClockStateLength, true, false},
    {ClockCloseTag, kTagWidth, true, false},
    {CoinTossTag, kCoinTossLength, true, false},
    {CoinTossDoneTag, kTagWidth, true, false},
    {ChallengeTag, kChallengeLength, true, false},
    {ChallengeResultTag, kChallengeResultLength, true, false},
    {ChallengeClearTag, kTagWidth, true, false},
    {GameDoneTag, kTagWidth, true, false},
    // both ways
    {RefereeDecisionTag, kRefereeDecisionLength, true, true},
    {ClockCancelTag, kTagWidth, true, true},
    {LineupTag, kLineupLength, true, true},
    {ChatTag, kChatLength, true, true},
    // client to host
    {IdentityTag, kIdentityLength, false, true},
    {ClientReadyTag, kTagWidth, false, true},
    {PlayBoxRequestTag, kTagWidth, false, true},
    {TimeoutTag, kTagWidth, false, true},
    {"OFFENSE", kOffenseCallLength, false, true},
    {"EXTRAPOINTOFFENSE", kOffenseCallLength, false, true},
    {OffenseCalledPhase, kOffenseCallLength, false, true},
    {TryOffenseCalledPhase, kOffenseCallLength, false, true},
    {"EXTRAPOINT", kSpecialCallLength, false, true},
    {"DEFENSE", kDefenseCallLength, false, true},
    {"EXTRAPOINTDEFENSE", kDefenseCallLength, false, true},
    {"FIELDGOAL", kSpecialCallLength, false, true},
    {"FIELDGOALRETURN", kSpecialCallLength, false, true},
    {"PUNT", kSpecialCallLength, false, true},
    {"PUNTRETURN", kSpecialCallLength, false, true},
    {"KICKOFF", kSpecialCallLength, false, true},
    {"KICKRETURN", kSpecialCallLength, false, true},
    {KickChoiceTag, kTagWidth, false, true},
    {ReceiveChoiceTag, kTagWidth, false, true},
    {DeferChoiceTag, kTagWidth, false, true},
    {ClockChoiceTag, kClockChoiceLength, false, true},
    {ClockReplyTag, kTagWidth, false, true},
    {ClockOpenTag, kTagWidth, false, true},
    {ChallengeTakenTag, kTagWidth, false, true},
    {ChallengeCancelTag, kTagWidth, false, true},
}};

}  // namespace

// A tag sent in the wrong direction gets 0, just like an unknown one: PUNT has a length at the
// host but is refused at the client.
std::size_t MessageLength(std::string_view tag, NetEnd receiver) {
  for (const TagSpec& t : kTags) {
    if (t.tag != tag) continue;
    if (receiver == NetEnd::Client ? t.toClient : t.toHost) return t.length;
  }
  return 0;
}

FrameStep NextFrame(std::string_view waiting, NetEnd receiver) {
  FrameStep step;
  if (waiting.empty()) return step;
  // A keep-alive: a blank where a tag would begin (the host's, and the client's answer).
  if (waiting.front() == ' ') {
    step.kind = FrameStep::Kind::KeepAlive;
    step.length = 1;
    return step;
  }
  if (waiting.size() < kTagWidth) {
    // Even a partial tag must be upper-case letters so far, so garbage is refused at once.
    for (char c : waiting) {
      // Letters are checked only up to the first blank. "PU7" is refused after three bytes, but
      // "PUNT 7" waits until the full header shows that its padding isn't blank.
      if (c == ' ') break;
      if (c < 'A' || c > 'Z') {
        step.kind = FrameStep::Kind::Malformed;
        step.problem = "a message began with an unknown tag";
        return step;
      }
    }
    return step;
  }
  const std::string_view header = waiting.substr(0, kTagWidth);
  // A tag as wide as the header has no blank after it, so npos means the whole header is the tag.
  const std::size_t end = header.find(' ');
  const std::string_view tag = header.substr(0, end == std::string_view::npos ? kTagWidth : end);
  const bool padded =
      end == std::string_view::npos || header.find_first_not_of(' ', end) == std::string_view::npos;
  // Bad padding is given length 0, so it ends in the same refusal as an unknown tag.
  const std::size_t length = padded ? MessageLength(tag, receiver) : 0;
  if (length == 0) {
    step.kind = FrameStep::Kind::Malformed;
    step.problem = "a message with an unknown tag arrived";
    return step;
  }
  step.tag = std::string(tag);
  step.length = length;
  // Tag and length are filled in even when more bytes are needed, and bytes beyond the length
  // belong to the next message.
  step.kind = waiting.size() >= length ? FrameStep::Kind::Message : FrameStep::Kind::NeedMore;
  return step;
}

std::string TagField(std::string_view tag) {
  return PadRight(tag, kTagWidth).substr(0, kTagWidth);
}

// Longer text is cut and shorter text padded, so the fields after it keep their offsets.
NetWriter& NetWriter::Text(std::string_view text, std::size_t width) {
  out_ += PadRight(text.substr(0, std::min(width, text.size())), width);
  return *this;
}

NetWriter& NetWriter::Byte(long value) {
  out_ += static_cast<char>(ClampByte(value));
  return *this;
}

// Low byte first: 300 goes out as 2C 01, and -2 as FE FF.
NetWriter& NetWriter::Int16(long value) {
  const auto v = static_cast<std::uint16_t>(ClampInteger(value));
  out_ += static_cast<char>(v & 0xFF);
  out_ += static_cast<char>(v >> 8);
  return *this;
}

// Unlike Byte and Int16 this doesn't clamp; only the low 32 bits travel, so the caller keeps the
// value in range.
NetWriter& NetWriter::Int32(long value) {
  const auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
  for (int i = 0; i < 4; ++i) out_ += static_cast<char>((v >> (8 * i)) & 0xFF);
  return *this;
}

// Sends the exact bit pattern, so the value arrives without rounding.
NetWriter& NetWriter::Real(double value) {
  const auto v = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) out_ += static_cast<char>((v >> (8 * i)) & 0xFF);
  return *this;
}

// Fills the body up to the length its tag promises and moves the text out, so a writer is used for
// one message only.
std::string NetWriter::Finish(std::size_t length, char fill) {
  if (out_.size() > length) throw std::logic_error("message body longer than its tag allows");
  out_.resize(length, fill);
  return std::move(out_);
}

// Runs before each read moves the position, so a short message throws without a byte being read
// past its end.
void NetReader::Need(std::size_t n) const {
  if (pos_ + n > in_.size()) throw MalformedMessage("a message was shorter than its fields");
}

long NetReader::Byte() {
  Need(1);
  return static_cast<unsigned char>(in_[pos_++]);
}

long NetReader::Int16() {
  Need(2);
  const auto lo = static_cast<unsigned char>(in_[pos_]);
  const auto hi = static_cast<unsigned char>(in_[pos_ + 1]);
  pos_ += 2;
  // The 16-bit cast restores the sign: FE FF is 65534 unsigned and comes back as -2.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

long NetReader::Int32() {
  Need(4);
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i)
    v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in_[pos_ + i])) << (8 * i);
  pos_ += 4;
  return static_cast<std::int32_t>(v);
}

double NetReader::Real() {
  Need(8);
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i)
    v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in_[pos_ + i])) << (8 * i);
  pos_ += 8;
  const double d = std::bit_cast<double>(v);
  // Eight arbitrary bytes can form an infinity or NaN, which would spoil later arithmetic and
  // comparisons.
  if (!std::isfinite(d)) throw MalformedMessage("a message held a number that is not a number");
  return d;
}

std::string NetReader::Text(std::size_t width) {
  std::string out(Raw(width));
  // Control characters never belong in a text field; they are shown as blanks.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return out;
}

// Control characters become blanks before trimming, so a field padded with zero bytes also loses
// its padding.
std::string NetReader::TrimmedText(std::size_t width) {
  return Trim(Text(width));
}

// The result points into the input instead of copying it, so it must not outlive that buffer.
// Control characters are kept.
std::string_view NetReader::Raw(std::size_t width) {
  Need(width);
  const std::string_view out = in_.substr(pos_, width);
  pos_ += width;
  return out;
}

void NetReader::Skip(std::size_t n) {
  Need(n);
  pos_ += n;
}

// Both bounds are allowed. The value is returned so a read can be wrapped in place; 5 for a field
// "down" limited to 1 to 4 throws "a message held down 5 out of range".
long Checked(long value, long low, long high, const char* field) {
  if (value < low || value > high)
    throw MalformedMessage(std::string("a message held ") + field + " " + std::to_string(value) +
                           " out of range");
  return value;
}

}  // namespace zentor::net
