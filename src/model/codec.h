// The byte codec of every record: fields one after another, little-endian numbers, fixed
// text blank-padded, no padding between fields. A record type lists its fields once, in a
// static `Fields(io, rec)` template, and the same list serves packing, unpacking and sizing.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "model/types.h"

namespace zentor::codec {

// Skips n bytes: reserved space that the record does not model.
struct Gap {
  std::size_t n;
};

class Sizer {
 public:
  constexpr void operator()(const Byte&) { n_ += 1; }
  constexpr void operator()(const Integer&) { n_ += 2; }
  constexpr void operator()(const Long&) { n_ += 4; }
  constexpr void operator()(const double&) { n_ += 8; }
  template <std::size_t N>
  constexpr void operator()(const FixedText<N>&) {
    n_ += N;
  }
  template <class T, class... D>
  constexpr void operator()(const VbArray<T, D...>& a) {
    for (const T& e : a) (*this)(e);
  }
  constexpr void operator()(Gap g) { n_ += g.n; }
  constexpr std::size_t size() const { return n_; }

 private:
  std::size_t n_ = 0;
};

// Every game packs thousands of fields: each width is written inline, without a library call.
class Writer {
 public:
  explicit Writer(std::span<std::uint8_t> out) : out_(out) {}
  void operator()(const Byte& v) { PutLe<1>(v); }
  void operator()(const Integer& v) { PutLe<2>(static_cast<std::uint16_t>(v)); }
  void operator()(const Long& v) { PutLe<4>(static_cast<std::uint32_t>(v)); }
  void operator()(const double& v) { PutLe<8>(std::bit_cast<std::uint64_t>(v)); }
  template <std::size_t N>
  void operator()(const FixedText<N>& t) {
    // Written as held: a never-set field stays zero bytes, as the original file had it.
    if (Fits(N)) std::memcpy(out_.data() + pos_, t.bytes, N);
    pos_ += N;
  }
  template <class T, class... D>
  void operator()(const VbArray<T, D...>& a) {
    for (const T& e : a) (*this)(e);
  }
  void operator()(Gap g) { pos_ += g.n; }
  std::size_t position() const { return pos_; }

 private:
  // A field that does not fit whole is left out.
  bool Fits(std::size_t n) const { return pos_ + n <= out_.size(); }
  template <std::size_t N>
  void PutLe(std::uint64_t v) {
    if (Fits(N)) {
      for (std::size_t i = 0; i < N; ++i) out_[pos_ + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    pos_ += N;
  }
  std::span<std::uint8_t> out_;
  std::size_t pos_ = 0;
};

// Bytes beyond the end of the input read as zeros, so a short record unpacks as zero numbers
// and empty text.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}
  void operator()(Byte& v) { v = static_cast<Byte>(GetLe<1>()); }
  void operator()(Integer& v) { v = static_cast<Integer>(static_cast<std::uint16_t>(GetLe<2>())); }
  void operator()(Long& v) { v = static_cast<Long>(static_cast<std::uint32_t>(GetLe<4>())); }
  void operator()(double& v) { v = std::bit_cast<double>(GetLe<8>()); }
  template <std::size_t N>
  void operator()(FixedText<N>& t) {
    if (pos_ + N <= in_.size()) {
      std::memcpy(t.bytes, in_.data() + pos_, N);
      pos_ += N;
    } else {
      for (std::size_t i = 0; i < N; ++i, ++pos_)
        t.bytes[i] = static_cast<char>(pos_ < in_.size() ? in_[pos_] : 0);
    }
  }
  template <class T, class... D>
  void operator()(VbArray<T, D...>& a) {
    for (T& e : a) (*this)(e);
  }
  void operator()(Gap g) { pos_ += g.n; }
  std::size_t position() const { return pos_; }

 private:
  template <std::size_t N>
  std::uint64_t GetLe() {
    std::uint64_t v = 0;
    if (pos_ + N <= in_.size()) {
      for (std::size_t i = 0; i < N; ++i) v |= static_cast<std::uint64_t>(in_[pos_ + i]) << (8 * i);
      pos_ += N;
      return v;
    }
    for (std::size_t i = 0; i < N; ++i, ++pos_)
      if (pos_ < in_.size()) v |= static_cast<std::uint64_t>(in_[pos_]) << (8 * i);
    return v;
  }
  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
};

// Readers and writers over a buffer that holds the whole record: no bound check per field.
// Unpack and PackInto take them whenever the bytes are there, which is nearly always.
template <std::size_t N>
std::uint64_t LoadLe(const std::uint8_t* at) {
  std::uint64_t v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&v, at, N);
  } else {
    for (std::size_t i = 0; i < N; ++i) v |= static_cast<std::uint64_t>(at[i]) << (8 * i);
  }
  return v;
}

template <std::size_t N>
void StoreLe(std::uint8_t* at, std::uint64_t v) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(at, &v, N);
  } else {
    for (std::size_t i = 0; i < N; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
  }
}

class WholeReader {
 public:
  explicit WholeReader(const std::uint8_t* in) : at_(in) {}
  void operator()(Byte& v) { v = static_cast<Byte>(Get<1>()); }
  void operator()(Integer& v) { v = static_cast<Integer>(static_cast<std::uint16_t>(Get<2>())); }
  void operator()(Long& v) { v = static_cast<Long>(static_cast<std::uint32_t>(Get<4>())); }
  void operator()(double& v) { v = std::bit_cast<double>(Get<8>()); }
  template <std::size_t N>
  void operator()(FixedText<N>& t) {
    std::memcpy(t.bytes, at_, N);
    at_ += N;
  }
  template <class T, class... D>
  void operator()(VbArray<T, D...>& a) {
    for (T& e : a) (*this)(e);
  }
  void operator()(Gap g) { at_ += g.n; }

 private:
  template <std::size_t N>
  std::uint64_t Get() {
    const std::uint64_t v = LoadLe<N>(at_);
    at_ += N;
    return v;
  }
  const std::uint8_t* at_;
};

class WholeWriter {
 public:
  explicit WholeWriter(std::uint8_t* out) : at_(out) {}
  void operator()(const Byte& v) { Put<1>(v); }
  void operator()(const Integer& v) { Put<2>(static_cast<std::uint16_t>(v)); }
  void operator()(const Long& v) { Put<4>(static_cast<std::uint32_t>(v)); }
  void operator()(const double& v) { Put<8>(std::bit_cast<std::uint64_t>(v)); }
  template <std::size_t N>
  void operator()(const FixedText<N>& t) {
    std::memcpy(at_, t.bytes, N);
    at_ += N;
  }
  template <class T, class... D>
  void operator()(const VbArray<T, D...>& a) {
    for (const T& e : a) (*this)(e);
  }
  void operator()(Gap g) { at_ += g.n; }

 private:
  template <std::size_t N>
  void Put(std::uint64_t v) {
    StoreLe<N>(at_, v);
    at_ += N;
  }
  std::uint8_t* at_;
};

// A whole record read or written in one piece of code, every field at a fixed offset. Left to
// themselves, the field calls keep the place in memory and reload it after every byte field
// (a byte store may alias it), which doubles the cost of a record.
template <class R>
[[gnu::flatten]] void UnpackWhole(const std::uint8_t* in, R& rec) {
  WholeReader r(in);
  R::Fields(r, rec);
}
template <class R>
[[gnu::flatten]] void PackWhole(std::uint8_t* out, const R& rec) {
  WholeWriter w(out);
  R::Fields(w, rec);
}

// Packed size of a record type: the used length on file.
template <class R>
constexpr std::size_t PackedSize() {
  Sizer s;
  const R rec{};
  R::Fields(s, rec);
  return s.size();
}

}  // namespace zentor::codec

namespace zentor {

// Packs the record's used bytes.
template <class R>
std::vector<std::uint8_t> Pack(const R& rec) {
  std::vector<std::uint8_t> out(codec::PackedSize<R>(), 0);
  codec::PackWhole(out.data(), rec);
  return out;
}

// Packs the record's used bytes into the start of `out`, which is at least as long; bytes the
// record does not write (its gaps) are left as they are.
template <class R>
void PackInto(std::span<std::uint8_t> out, const R& rec) {
  constexpr std::size_t kSize = codec::PackedSize<R>();
  if (out.size() >= kSize) {
    codec::PackWhole(out.data(), rec);
  } else {
    codec::Writer w(out);
    R::Fields(w, rec);
  }
}

// Unpacks from bytes; a short input leaves the missing fields zero.
template <class R>
void Unpack(std::span<const std::uint8_t> in, R& rec) {
  constexpr std::size_t kSize = codec::PackedSize<R>();
  if (in.size() >= kSize) {
    codec::UnpackWhole(in.data(), rec);
  } else {
    codec::Reader r(in);
    R::Fields(r, rec);
  }
}

template <class R>
R Unpacked(std::span<const std::uint8_t> in) {
  R rec{};
  Unpack(in, rec);
  return rec;
}

}  // namespace zentor
