// Scripts the exact RandomNumber draws a routine will take, as (result, range) pairs.
#pragma once

#include <initializer_list>
#include <vector>

#include "model/random.h"

namespace zentor::testing_draws {

struct Draw {
  long result;
  long range;
};

inline std::vector<double> Faces(const std::vector<Draw>& draws) {
  std::vector<double> u;
  for (const Draw& d : draws) u.push_back(testing_random::Face(d.result, d.range));
  return u;
}

// Strict: a routine that takes more draws than scripted fails the test.
inline void Script(const std::vector<Draw>& draws) {
  testing_random::Script(Faces(draws), true);
}

}  // namespace zentor::testing_draws

namespace zentor::testing_draws {

// Every draw is the lowest: each dN gives 1, so hand-worked cases stay simple.
inline void AllOnes() {
  testing_random::Script(std::vector<double>(2000, 0.0));
}

}  // namespace zentor::testing_draws

namespace zentor::testing_draws {

// The scripted draws first, then the generator (for routines whose callees also draw).
inline void ScriptThenFree(const std::vector<Draw>& draws) {
  testing_random::Script(Faces(draws), false);
}

}  // namespace zentor::testing_draws
