// The chance helpers the roll-over steps share (the play formulas' own) and stores into the
// record widths (nearest whole number, halves to even, kept within the field's range).
#pragma once

#include <type_traits>

#include "engine/formula_terms.h"
#include "model/arith.h"
#include "model/random.h"

namespace zentor::career {

// The formulas' dN, Rnd (U), +dN - dN (DiceDifference) and a*Rnd - a*Rnd (Scatter).
using formula::D;
inline double Rnd() {
  return formula::U();
}
inline bool OneIn(long n) {
  return RandomNumber(n) == 1;
}
inline long PlusMinus(long n) {
  return formula::DiceDifference(n);
}
inline double Wobble(double a) {
  return formula::Scatter(a);
}

// A value stored into a whole-number field: rounded, halves to even, within the field's range.
template <class F>
void Put(F& field, double v) {
  const long whole = RoundHalfEven(v);
  if constexpr (sizeof(F) == 1) {
    field = static_cast<F>(ClampByte(whole));
  } else {
    field = static_cast<F>(ClampInteger(whole));
  }
}
// A value stored after Int.
template <class F>
void PutInt(F& field, double v) {
  Put(field, static_cast<double>(Int(v)));
}

}  // namespace zentor::career
