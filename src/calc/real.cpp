#include "calc/real.h"

#include <cmath>

#include "io/fault.h"

namespace hd {

namespace {

/// Applies the range rules to the rounded result of one operation.
Real checked(float r) {
  if (std::isinf(r)) throw RunFault{FaultCode::M6104};
  if (std::fpclassify(r) == FP_SUBNORMAL) return std::copysign(0.0f, r);
  return r;
}

}  // namespace

Real operator+(Real a, Real b) { return checked(a.v_ + b.v_); }
Real operator-(Real a, Real b) { return checked(a.v_ - b.v_); }
Real operator*(Real a, Real b) { return checked(a.v_ * b.v_); }

Real operator/(Real a, Real b) {
  if (b.v_ == 0) throw RunFault{FaultCode::M6103};
  return checked(a.v_ / b.v_);
}

Real sqrt(Real x) {
  if (x.value() < 0) throw RunFault{FaultCode::M6201};
  return checked(std::sqrt(x.value()));
}

Real power(Real x, Real y) {
  return checked(static_cast<float>(std::pow(static_cast<double>(x.value()), static_cast<double>(y.value()))));
}

Real toReal(std::int32_t i) { return checked(static_cast<float>(i)); }

}  // namespace hd
