// The system's value types: whole numbers of the record widths, fixed-length text and arrays
// that keep their declared index bounds (most count from 1, some from 0).
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace zentor {

using Byte = std::uint8_t;
using Integer = std::int16_t;
using Long = std::int32_t;

// Fixed-length text as it sits in a record: N bytes of Windows-1252, blank-padded.
// A field that was never written (all zero bytes) reads as empty.
template <std::size_t N>
struct FixedText {
  static constexpr std::size_t kLength = N;
  char bytes[N] = {};

  // The text without its trailing padding (blanks or zero bytes): what every comparison uses.
  std::string str() const {
    std::string out(bytes, TrimmedLength());
    std::replace(out.begin(), out.end(), '\0', ' ');
    return out;
  }
  // The whole field, blank-padded to its length, as a fixed-length string is read.
  std::string padded() const {
    std::string out(bytes, N);
    if (empty()) return std::string(N, ' ');
    std::replace(out.begin(), out.end(), '\0', ' ');
    return out;
  }
  // Longer text is cut, shorter text padded with blanks.
  void set(std::string_view text) {
    std::size_t n = std::min(N, text.size());
    // An empty view may hold no pointer at all.
    if (n != 0) std::memcpy(bytes, text.data(), n);
    std::memset(bytes + n, ' ', N - n);
  }
  FixedText& operator=(std::string_view text) {
    set(text);
    return *this;
  }
  // The text of a short field (a code) as one number: its bytes in order from the low one, a
  // blank or zero byte as 0, so that two fields have the same key exactly when their str() is
  // the same. Codes are compared in the innermost loops of a game (see position_codes.h).
  std::uint64_t key() const requires(N <= 8) {
    if constexpr (std::endian::native == std::endian::little) {
      // All bytes at once: load them, then zero each byte that is a blank.
      std::uint64_t k = 0;
      std::memcpy(&k, bytes, N);
      constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fULL, kBlanks = 0x2020202020202020ULL;
      const std::uint64_t t = k ^ kBlanks;  // a zero byte where k has a blank
      const std::uint64_t nonzero = (((t & kLow7) + kLow7) | t) & ~kLow7;
      return k & ((nonzero >> 7) * 0xff);
    } else {
      std::uint64_t k = 0;
      for (std::size_t i = 0; i < N; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c != ' ') k |= std::uint64_t{c} << (8 * i);
      }
      return k;
    }
  }
  // The key of the text with blanks at both ends removed (as Trim(str()) would have it).
  std::uint64_t trimmed_key() const requires(N <= 8) {
    std::uint64_t k = key();
    while (k != 0 && (k & 0xff) == 0) k >>= 8;
    return k;
  }
  // Comparisons read the bytes in place: codes are compared in the innermost loops of a game.
  bool empty() const { return TrimmedLength() == 0; }
  bool operator==(std::string_view text) const { return SameText(TrimRight(text)); }
  bool operator==(const FixedText& other) const { return str() == other.str(); }

 private:
  std::size_t TrimmedLength() const {
    std::size_t n = N;
    while (n > 0 && (bytes[n - 1] == ' ' || bytes[n - 1] == '\0')) --n;
    return n;
  }
  // Equal to str() == text, without building str(): a zero byte inside the text reads as a blank.
  bool SameText(std::string_view text) const {
    if (TrimmedLength() != text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
      if ((bytes[i] == '\0' ? ' ' : bytes[i]) != text[i]) return false;
    return true;
  }
  static std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
    return s;
  }
};

template <long Lo, long Hi>
struct Dim {
  static_assert(Hi >= Lo);
  static constexpr long kLo = Lo;
  static constexpr long kHi = Hi;
  static constexpr std::size_t kCount = static_cast<std::size_t>(Hi - Lo + 1);
};

// An index outside an array's bounds is absorbed in release builds, as the system's rules say
// (the step is skipped). Debug and sanitizer builds stop there instead, with the array's bounds
// and the index, so that tests and fuzzing find every step that should have checked first;
// InRange is that check.
#if !defined(NDEBUG) || defined(ZENTOR_CHECK_INDEXES)
inline constexpr bool kCheckedIndexes = true;
#else
inline constexpr bool kCheckedIndexes = false;
#endif

namespace detail {
// Receives reads and writes through an index outside an array's bounds: the step is
// skipped, reads see zero, writes go nowhere.
template <class T>
T& OutOfRangeSink() {
  static thread_local T sink{};
  sink = T{};
  return sink;
}
void CountOutOfRange();
// True while a test has asked for the release behaviour (testing_types::AbsorbOutOfRange).
bool AbsorbingOutOfRange();
// Reports index `index` of dimension `dimension` (from 1) outside lo..hi and stops the program.
[[noreturn]] void StopOutOfRange(std::size_t dimension, long index, long lo, long hi);
}  // namespace detail

// Number of array accesses that fell outside their bounds since start (for tests).
long OutOfRangeCount();

namespace testing_types {
// For the length of its scope, an index outside an array's bounds is absorbed also in checked
// builds, so that a test can show the release behaviour a rule depends on.
class AbsorbOutOfRange {
 public:
  AbsorbOutOfRange();
  ~AbsorbOutOfRange();
  AbsorbOutOfRange(const AbsorbOutOfRange&) = delete;
  AbsorbOutOfRange& operator=(const AbsorbOutOfRange&) = delete;

 private:
  bool was_;
};
}  // namespace testing_types

// A fixed-size array with declared bounds per dimension, stored with the first index varying
// fastest (the order records are packed in), so a linear walk is the file order.
template <class T, class... Dims>
class VbArray {
 public:
  static constexpr std::size_t kRank = sizeof...(Dims);
  static constexpr std::size_t kSize = (Dims::kCount * ...);
  using value_type = T;

  template <class... I>
  T& operator()(I... idx) {
    static_assert(sizeof...(I) == kRank, "wrong number of indexes");
    std::size_t off = 0;
    if (!Offset(off, static_cast<long>(idx)...)) return Sink();
    return data_[off];
  }
  template <class... I>
  const T& operator()(I... idx) const {
    return const_cast<VbArray*>(this)->operator()(idx...);
  }
  T& operator[](long i) requires(kRank == 1) { return (*this)(i); }
  const T& operator[](long i) const requires(kRank == 1) { return (*this)(i); }

  template <class... I>
  static bool InRange(I... idx) {
    std::size_t off = 0;
    return OffsetNoCount(off, static_cast<long>(idx)...);
  }
  static constexpr long Lo() requires(kRank == 1) { return (Dims::kLo, ...); }
  static constexpr long Hi() requires(kRank == 1) { return (Dims::kHi, ...); }

  constexpr T* begin() { return data_; }
  constexpr T* end() { return data_ + kSize; }
  constexpr const T* begin() const { return data_; }
  constexpr const T* end() const { return data_ + kSize; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  static constexpr std::size_t size() { return kSize; }
  // Texts are emptied in place: assigning a fresh empty text to each costs far more in the
  // large tables of play text cleared at every game start, and leaves the same state. Most of
  // their texts are empty already, so lengths are tested four at a time and only a group that
  // holds some text is written.
  void clear() {
    if constexpr (std::is_same_v<T, std::string>) {
      T* text = data_;
      for (; data_ + kSize - text >= 4; text += 4) {
        if ((text[0].size() | text[1].size() | text[2].size() | text[3].size()) == 0) continue;
        for (int i = 0; i < 4; ++i) text[i].clear();
      }
      for (; text != data_ + kSize; ++text) text->clear();
    } else {
      std::fill(data_, data_ + kSize, T{});
    }
  }

 private:
  static T& Sink() {
    detail::CountOutOfRange();
    return detail::OutOfRangeSink<T>();
  }
  template <class... I>
  static bool Offset(std::size_t& off, I... idx) {
    if (OffsetNoCount(off, idx...)) return true;
    if constexpr (kCheckedIndexes) {
      if (detail::AbsorbingOutOfRange()) return false;
      const long indexes[] = {idx...};
      constexpr long los[] = {Dims::kLo...};
      constexpr long his[] = {Dims::kHi...};
      for (std::size_t d = 0; d < kRank; ++d) {
        if (indexes[d] < los[d] || indexes[d] > his[d])
          detail::StopOutOfRange(d + 1, indexes[d], los[d], his[d]);
      }
    }
    return false;
  }
  template <class... I>
  static bool OffsetNoCount(std::size_t& off, I... idx) {
    const long indexes[] = {idx...};
    constexpr long los[] = {Dims::kLo...};
    constexpr long his[] = {Dims::kHi...};
    constexpr std::size_t counts[] = {Dims::kCount...};
    std::size_t stride = 1;
    off = 0;
    for (std::size_t d = 0; d < kRank; ++d) {
      if (indexes[d] < los[d] || indexes[d] > his[d]) return false;
      off += static_cast<std::size_t>(indexes[d] - los[d]) * stride;
      stride *= counts[d];
    }
    return true;
  }

  T data_[kSize] = {};
};

// One-dimensional shorthand: Vb<T, 1, 75> is an array indexed 1..75.
template <class T, long Lo, long Hi>
using Vb = VbArray<T, Dim<Lo, Hi>>;

// A table of texts (row, column) whose rows are filled from the bottom up, one per kept play of
// a game. Emptying it at every game start would read all of its texts, though a game shown on
// screen fills a few dozen rows and an unseen game one or two: the table keeps the highest row
// handed out for writing since it was last emptied and empties only the rows up to it. Every
// write goes through the non-const call (a non-const read counts as one).
template <class Rows, class Columns>
class RowFilledTexts {
 public:
  template <class R, class C>
  std::string& operator()(R row, C column) {
    top_ = std::max(top_, static_cast<long>(row));
    return table_(row, column);
  }
  template <class R, class C>
  const std::string& operator()(R row, C column) const {
    return table_(row, column);
  }
  void clear() {
    const long rows = std::min(top_, Rows::kHi) - Rows::kLo + 1;
    for (std::size_t column = 0; column < Columns::kCount; ++column) {
      std::string* texts = table_.data() + column * Rows::kCount;
      for (long row = 0; row < rows; ++row) texts[row].clear();
    }
    top_ = Rows::kLo - 1;
  }

 private:
  VbArray<std::string, Rows, Columns> table_;
  long top_ = Rows::kLo - 1;
};

}  // namespace zentor
