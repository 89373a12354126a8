#pragma once
#include <cstdint>

namespace hd {

/// A single-precision quantity of the calculation. Every operation on it is one
/// binary32 operation, so a formula written with brackets evaluates in exactly
/// that order; the arithmetic faults of a run come from here: a zero divisor
/// (M6103, tested first), an infinite result (M6104), the square root of a
/// negative number (M6201). A result below the smallest normal value becomes 0.
class Real {
 public:
  constexpr Real() = default;
  constexpr Real(float v) : v_(v) {}

  float value() const { return v_; }
  float& storage() { return v_; }

  friend Real operator+(Real a, Real b);
  friend Real operator-(Real a, Real b);
  friend Real operator*(Real a, Real b);
  friend Real operator/(Real a, Real b);
  friend bool operator<=(Real a, Real b) { return a.v_ <= b.v_; }

 private:
  float v_ = 0;
};

/// The square root; M6201 for a negative argument (not for -0).
Real sqrt(Real x);

/// x raised to the power y, for x > 0: computed in double precision and
/// rounded once, so the result does not depend on a single-precision library.
Real power(Real x, Real y);

/// An integer counter as a real (exact for the counters of the calculation).
Real toReal(std::int32_t i);

}  // namespace hd
