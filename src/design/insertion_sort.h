#pragma once
#include <utility>

namespace hd::design {

/// Sorts [first, last) by `less`, stably, by insertion: for the short tables
/// of the design (the standard's tubes, an actuator's few sizes, the nominal
/// pressures' candidates), in a few bytes of code where each std::sort or
/// std::stable_sort instance costs the page's module about a kilobyte or
/// three. Quadratic: never for a range that grows with the input.
template <class It, class Less>
void insertionSort(It first, It last, Less less) {
  if (first == last) return;
  for (It i = first + 1; i != last; ++i) {
    auto moved = std::move(*i);
    It j = i;
    for (; j != first && less(moved, *(j - 1)); --j) *j = std::move(*(j - 1));
    *j = std::move(moved);
  }
}

}  // namespace hd::design
