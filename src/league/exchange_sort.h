// The system's list ordering: an exchange sort that compares every pair (i, j >= i) and swaps
// when the pair is out of order. Equal keys are never swapped, which fixes their order.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace zentor {

// `out_of_order(a, b)`: true when a must come after b.
template <class T, class OutOfOrder>
void ExchangeSort(std::vector<T>& items, OutOfOrder out_of_order) {
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i; j < items.size(); ++j)
      if (out_of_order(items[i], items[j])) std::swap(items[i], items[j]);
}

}  // namespace zentor
