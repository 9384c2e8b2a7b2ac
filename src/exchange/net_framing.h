// The framing of internet-game messages: a 20-character tag, blank-padded, then a body whose
// length is fixed per tag. The table below is the whole protocol's list of tags, with the length
// each needs and the end that may receive it; the splitter takes waiting input apart into
// messages and refuses anything that does not fit the table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zentor::net {

// The end that receives a message.
enum class NetEnd { Host, Client };

inline constexpr std::size_t kTagWidth = 20;

// Tags that are not play phases (the phase words themselves are the tags of calls).
inline constexpr std::string_view IdentityRequestTag = "IDENTIFY";
inline constexpr std::string_view IdentityTag = "IDENTITY";
inline constexpr std::string_view CallAcceptedTag = "CALLACCEPTED";
inline constexpr std::string_view CallDeclinedTag = "CALLDECLINED";
inline constexpr std::string_view GameSetupTag = "GAMESETUP";
inline constexpr std::string_view PlayBoxTag = "PLAYBOX";
inline constexpr std::string_view PlayByPlayTag = "PLAYBYPLAY";
inline constexpr std::string_view StatsTag = "STATS";
inline constexpr std::string_view ScoreboardTag = "SCOREBOARD";
inline constexpr std::string_view SpecialResultTag = "SPECIALRESULT";
inline constexpr std::string_view RefereeTag = "REFEREE";
inline constexpr std::string_view RefereeDecisionTag = "REFEREEDECISION";
inline constexpr std::string_view ClockStateTag = "CLOCKSTATE";
inline constexpr std::string_view ClockCloseTag = "CLOCKCLOSE";
inline constexpr std::string_view ClockCancelTag = "CLOCKCANCEL";
inline constexpr std::string_view CoinTossDoneTag = "COINTOSSDONE";
inline constexpr std::string_view ChallengeTag = "CHALLENGE";
inline constexpr std::string_view ChallengeResultTag = "CHALLENGERESULT";
inline constexpr std::string_view ChallengeClearTag = "CHALLENGECLEAR";
inline constexpr std::string_view GameDoneTag = "GAMEDONE";
inline constexpr std::string_view LineupTag = "LINEUP";
inline constexpr std::string_view ChatTag = "CHAT";
inline constexpr std::string_view ClientReadyTag = "CLIENTREADY";
inline constexpr std::string_view PlayBoxRequestTag = "PLAYBOXREQUEST";
inline constexpr std::string_view TimeoutTag = "TIMEOUT";
inline constexpr std::string_view KickChoiceTag = "KICKCHOICE";
inline constexpr std::string_view ReceiveChoiceTag = "RECEIVECHOICE";
inline constexpr std::string_view DeferChoiceTag = "DEFERCHOICE";
inline constexpr std::string_view ClockChoiceTag = "CLOCKCHOICE";
inline constexpr std::string_view ClockReplyTag = "CLOCKREPLY";
inline constexpr std::string_view ClockOpenTag = "CLOCKOPEN";
inline constexpr std::string_view ChallengeTakenTag = "CHALLENGETAKEN";
inline constexpr std::string_view ChallengeCancelTag = "CHALLENGECANCEL";
// CoinTossTag lives in net_services.h (the engine sends it).

// Message lengths, tag included.
inline constexpr std::size_t kGameSetupLength = 160860;
inline constexpr std::size_t kPlayBoxLength = 477;
inline constexpr std::size_t kPlayByPlayLength = 1977;
inline constexpr std::size_t kStatsLength = 2485;
inline constexpr std::size_t kScoreboardLength = 87;
inline constexpr std::size_t kSpecialResultLength = 785;
inline constexpr std::size_t kRefereeLength = 124;
inline constexpr std::size_t kRefereeDecisionLength = 35;
inline constexpr std::size_t kClockStateLength = 39;
inline constexpr std::size_t kCoinTossLength = 72;
inline constexpr std::size_t kChallengeLength = 225;
inline constexpr std::size_t kChallengeResultLength = 170;
inline constexpr std::size_t kLineupLength = 270;
inline constexpr std::size_t kChatLength = 80;
inline constexpr std::size_t kIdentityLength = 45;
inline constexpr std::size_t kOffenseCallLength = 451;
inline constexpr std::size_t kDefenseCallLength = 199;
inline constexpr std::size_t kSpecialCallLength = 99;
inline constexpr std::size_t kClockChoiceLength = 21;

// The length of a message with this tag (right-trimmed) that `receiver` may receive; 0 when
// that end takes no such message.
std::size_t MessageLength(std::string_view tag, NetEnd receiver);

// One step of taking waiting input apart.
struct FrameStep {
  enum class Kind {
    NeedMore,   // a message has begun and is not complete: take nothing yet
    KeepAlive,  // a blank where a tag begins (client only): take one character
    Message,    // a whole message of `length` characters waits, its tag is `tag`
    Malformed,  // the input cannot be a message of this end: `problem` says why
  };
  Kind kind = Kind::NeedMore;
  std::string tag;
  std::size_t length = 0;
  std::string problem;
};
FrameStep NextFrame(std::string_view waiting, NetEnd receiver);

// A message body the receiver refuses: the peer is disconnected with `what()` as the reason.
class MalformedMessage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The tag padded to its 20 characters.
std::string TagField(std::string_view tag);
// The 20-character message of a tag with no body.
inline std::string BareMessage(std::string_view tag) {
  return TagField(tag);
}

// Builds a body field by field; numbers little-endian, text blank-padded or cut.
class NetWriter {
 public:
  explicit NetWriter(std::string_view tag) : out_(TagField(tag)) {}
  NetWriter& Text(std::string_view text, std::size_t width);
  NetWriter& Byte(long value);  // 0..255, outside values clamped
  NetWriter& Int16(long value);
  NetWriter& Int32(long value);
  NetWriter& Real(double value);
  NetWriter& Raw(std::string_view bytes) {
    out_ += bytes;
    return *this;
  }
  std::size_t size() const { return out_.size(); }
  // Fills with `fill` to the message's whole length.
  std::string Finish(std::size_t length, char fill);

 private:
  std::string out_;
};

// Reads a message field by field from a position; reading past the end is a malformed message.
class NetReader {
 public:
  explicit NetReader(std::string_view message, std::size_t pos = kTagWidth) : in_(message), pos_(pos) {}
  long Byte();
  long Int16();
  long Int32();
  double Real();
  std::string Text(std::size_t width);         // as sent
  std::string TrimmedText(std::size_t width);  // blanks at both ends removed
  std::string_view Raw(std::size_t width);
  void Skip(std::size_t n);
  void Seek(std::size_t pos) { pos_ = pos; }
  std::size_t position() const { return pos_; }

 private:
  void Need(std::size_t n) const;
  std::string_view in_;
  std::size_t pos_;
};

// Range checks of received values: out of range is a malformed message naming the field.
long Checked(long value, long low, long high, const char* field);

}  // namespace zentor::net
