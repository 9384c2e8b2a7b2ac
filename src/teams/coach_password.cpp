/*
 * Turns a coach password into the 12 characters kept in the coach record and checks typed text
 * against them. The digest is built by hashing salt and text over and over and writing part of the
 * result in a 64-character alphabet. A check reads the salt back from the record, repeats the same
 * calculation and compares the whole field. CheckCoachPassword runs this for the selected team
 * slot, leaves its answer in the shared state, and converts a plain-text record once the right
 * password has been typed.
 */
#include "teams/coach_password.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "model/arith.h"
#include "model/league_paths.h"
#include "model/league_state.h"
#include "model/record_file.h"

namespace zentor {
namespace {

// The stored form: a mark no typed text begins with, 3 salt characters, 8 digest characters.
constexpr char kDigestMark = '\x01';
constexpr std::size_t kSaltLength = 3;
constexpr std::size_t kDigestLength = 8;
// The mark, salt and digest must fill the field exactly, 1 + 3 + 8 = 12, because a check compares
// all 12 bytes.
static_assert(1 + kSaltLength + kDigestLength == FixedText<12>::kLength);
// Rounds of the hash: slow enough to make guessing from a stolen coach file costly, quick
// enough not to be noticed when the dialog closes.
constexpr int kRounds = 20000;
// One character for each 6-bit value: 0 is '.', 2 is '0', 12 is 'A', 38 is 'a' and 63 is 'z'. A
// changed order would make the digests already on file stop matching.
constexpr char kAlphabet[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// SHA-256 (FIPS 180-4).
class Sha256 {
 public:
  // Bytes collect in block_ and are compressed whenever 64 are there, so a message may arrive in
  // pieces of any length.
  void Add(const void* data, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < n; ++i) {
      block_[fill_++] = p[i];
      if (fill_ == 64) {
        Compress();
        fill_ = 0;
      }
    }
    bits_ += static_cast<std::uint64_t>(n) * 8;
  }
  void Add(std::string_view text) { Add(text.data(), text.size()); }

  // Pads and closes the message. It alters the running state, so an object serves for one message
  // and CoachPasswordDigest makes a new one per round.
  std::array<std::uint8_t, 32> Finish() {
    // Taken before the padding, since Add counts the padding bytes as well and the length must
    // cover the message alone.
    const std::uint64_t bits = bits_;
    const std::uint8_t one = 0x80;
    Add(&one, 1);
    const std::uint8_t zero = 0;
    while (fill_ != 56) Add(&zero, 1);
    // The length goes in high byte first and brings the block from 56 to 64 bytes, which makes Add
    // compress it. A 3-byte message takes the mark byte and 52 zeros, then the length 24.
    std::uint8_t length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    Add(length, 8);
    std::array<std::uint8_t, 32> out{};
    for (int i = 0; i < 8; ++i) {
      for (int j = 0; j < 4; ++j) out[4 * i + j] = static_cast<std::uint8_t>(h_[i] >> (24 - 8 * j));
    }
    return out;
  }

 private:
  // n must lie between 1 and 31; with 0 the left shift would be by 32, which is undefined for this
  // type.
  static std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

  void Compress() {
    static constexpr std::uint32_t k[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    std::uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
      // The casts come before the shifts because a byte is otherwise promoted to signed int.
      w[i] = static_cast<std::uint32_t>(block_[4 * i]) << 24 |
             static_cast<std::uint32_t>(block_[4 * i + 1]) << 16 |
             static_cast<std::uint32_t>(block_[4 * i + 2]) << 8 | block_[4 * i + 3];
    }
    for (int i = 16; i < 64; ++i) {
      const std::uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::uint32_t a = h_[0], b = h_[1], c = h_[2], d = h_[3], e = h_[4], f = h_[5], g = h_[6], h = h_[7];
    for (int i = 0; i < 64; ++i) {
      const std::uint32_t t1 =
          h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
      const std::uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      // The variables move from the last to the first, so each is read before it is overwritten.
      h = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + t2;
    }
    h_[0] += a, h_[1] += b, h_[2] += c, h_[3] += d, h_[4] += e, h_[5] += f, h_[6] += g, h_[7] += h;
  }

  std::uint32_t h_[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::uint8_t block_[64] = {};
  std::size_t fill_ = 0;
  std::uint64_t bits_ = 0;
};

std::string DrawSalt() {
  std::random_device device;
  std::string salt;
  // The remainder by 64 stays clear of the alphabet's closing null character.
  for (std::size_t i = 0; i < kSaltLength; ++i) salt += kAlphabet[device() % 64];
  return salt;
}

// The field as it stands on file, blanks included, for the check whether a record still holds
// the old plain text.
std::string FieldBytes(const FixedText<12>& field) {
  return std::string(field.bytes, FixedText<12>::kLength);
}

}  // namespace

bool IsCoachPasswordDigest(const CoachRecord& coach) {
  return coach.CoachPassword.bytes[0] == kDigestMark;
}

// The salt must have exactly 3 characters: all of it is hashed but at most 3 are stored, so a
// check could not repeat the calculation with a longer one.
std::string CoachPasswordDigest(std::string_view password, std::string_view salt) {
  const std::string text = Trim(password);
  Sha256 first;
  first.Add(salt);
  // A zero byte marks where the salt ends. The explicit length is needed, as a plain string
  // literal would count as empty.
  first.Add("\0", 1);
  first.Add(text);
  std::array<std::uint8_t, 32> h = first.Finish();
  // Starts at 1 because the first hash counts as a round. The number of rounds is not stored, so
  // changing it invalidates existing digests.
  for (int round = 1; round < kRounds; ++round) {
    Sha256 next;
    next.Add(h.data(), h.size());
    next.Add(salt);
    next.Add(text);
    h = next.Finish();
  }
  std::string out(1, kDigestMark);
  out += salt.substr(0, kSaltLength);
  // 8 characters of 6 bits from the first 6 bytes.
  std::uint64_t bits = 0;
  for (int i = 0; i < 6; ++i) bits = bits << 8 | h[static_cast<std::size_t>(i)];
  // Takes the 48 bits from the top, with shifts 42, 36 and so on down to 0. Leading bytes FF 00
  // give the values 63 and 48, written "zk".
  for (std::size_t i = 0; i < kDigestLength; ++i) out += kAlphabet[(bits >> (42 - 6 * i)) & 63];
  return out;
}

bool CoachPasswordMatches(const CoachRecord& coach, std::string_view typed) {
  if (!IsCoachPasswordDigest(coach)) return Trim(coach.CoachPassword.str()) == Trim(typed);
  // The raw field is compared, with the salt taken from just behind the mark.
  const std::string stored = FieldBytes(coach.CoachPassword);
  return CoachPasswordDigest(typed, stored.substr(1, kSaltLength)) == stored;
}

void SetCoachPassword(CoachRecord& coach, std::string_view typed) {
  coach.CoachPassword = CoachPasswordDigest(typed, DrawSalt());
  coach.PasswordSet = 1;
}

void ClearCoachPassword(CoachRecord& coach) {
  coach.CoachPassword = "";
  coach.PasswordSet = 0;
}

bool CheckCoachPassword(std::string_view typed) {
  auto& st = State();
  const long slot = st.sel.TeamSlot;
  if (slot < 1 || slot > 2) {
    st.teams.PasswordOk = "N";
    return false;
  }
  CoachRecord& coach = st.slots.CoachRec[slot];
  const bool ok = CoachPasswordMatches(coach, typed);
  st.teams.PasswordOk = ok ? "Y" : "N";
  if (ok && !IsCoachPasswordDigest(coach)) {
    // The old text must be copied before SetCoachPassword overwrites it, because the record on
    // file is compared with it below.
    const std::string plain = coach.CoachPassword.str();
    SetCoachPassword(coach, typed);
    const long team = st.sel.SlotTeam[slot];
    RecordFile file(LeagueFile(kCoachFile), kCoachRecordLength, false);
    if (team >= 1 && file.ok()) {
      // The record is read again and just the password field replaced, so other unsaved changes in
      // memory do not reach the file. If the file cannot be opened the answer is still yes, and
      // the conversion holds in memory alone.
      CoachRecord on_file = file.Read<CoachRecord>(team);
      if (!IsCoachPasswordDigest(on_file) && on_file.CoachPassword.str() == plain) {
        on_file.CoachPassword = coach.CoachPassword;
        file.Write(team, on_file);
      }
    }
  }
  return ok;
}

}  // namespace zentor
