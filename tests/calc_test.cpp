// The arithmetic layer and single formulas checked against hand-worked figures.
#include <cfloat>
#include <cmath>

#include <gtest/gtest.h>

#include "calc/layouts.h"
#include "calc/stages.h"
#include "io/fault.h"
#include "io/memory_file_system.h"
#include "io/report_file.h"
#include "test_text.h"

namespace hd {
namespace {

std::optional<FaultCode> faultOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RunFault& e) {
    return e.code;
  }
  return std::nullopt;
}

TEST(Real, DivisionByZeroOfEitherSignIsTestedFirst) {
  EXPECT_EQ(faultOf([] { Real(1.0f) / Real(0.0f); }), FaultCode::M6103);
  EXPECT_EQ(faultOf([] { Real(1.0f) / Real(-0.0f); }), FaultCode::M6103);
  EXPECT_EQ(faultOf([] { Real(0.0f) / Real(0.0f); }), FaultCode::M6103);
  EXPECT_EQ((Real(1.0f) / Real(4.0f)).value(), 0.25f);
}

TEST(Real, InfiniteResultIsOverflow) {
  EXPECT_EQ(faultOf([] { Real(FLT_MAX) * Real(2.0f); }), FaultCode::M6104);
  EXPECT_EQ(faultOf([] { Real(-FLT_MAX) - Real(FLT_MAX); }), FaultCode::M6104);
  EXPECT_EQ(faultOf([] { Real(FLT_MAX) / Real(0.5f); }), FaultCode::M6104);
  EXPECT_EQ((Real(FLT_MAX) + Real(1.0f)).value(), FLT_MAX);
}

TEST(Real, ResultBelowTheSmallestNormalIsZero) {
  EXPECT_EQ((Real(FLT_MIN) * Real(0.5f)).value(), 0.0f);
  EXPECT_EQ((Real(FLT_MIN) / Real(3.0f)).value(), 0.0f);
  EXPECT_EQ((Real(1e-30f) * Real(1e-30f)).value(), 0.0f);
  EXPECT_EQ((Real(FLT_MIN) * Real(1.0f)).value(), FLT_MIN);
}

TEST(Real, SquareRootOfANegativeNumberOnly) {
  EXPECT_EQ(faultOf([] { sqrt(Real(-1e-30f)); }), FaultCode::M6201);
  EXPECT_EQ(faultOf([] { sqrt(Real(-4.0f)); }), FaultCode::M6201);
  EXPECT_EQ(sqrt(Real(0.0f)).value(), 0.0f);
  EXPECT_TRUE(std::signbit(sqrt(Real(-0.0f)).value()));  // -0 is no negative number
  EXPECT_EQ(sqrt(Real(2.25f)).value(), 1.5f);
}

TEST(Real, EveryOperationRoundsOnItsOwn) {
  // a*a = 1 + 2^-11 + 2^-24 rounds to 1 + 2^-11; a fused multiply-add would
  // keep the exact product and leave 2^-24.
  const Real a = 1.0f + 0x1p-12f, c = -(1.0f + 0x1p-11f);
  EXPECT_EQ(((a * a) + c).value(), 0.0f);
}

TEST(Darcy, CriticalNumberIsLaminarAndTheCoefficientJumpsAboveIt) {
  const float laminar = 75.0f / 2320.0f;
  EXPECT_EQ(darcy(2320.0f).value(), laminar);
  const float above = std::nextafter(2320.0f, 3000.0f);
  const float blasius = static_cast<float>(0.3164f / static_cast<float>(std::pow(static_cast<double>(above), 0.25)));
  EXPECT_EQ(darcy(above).value(), blasius);
  EXPECT_GT(darcy(above).value(), laminar);
  EXPECT_EQ(faultOf([] { darcy(0.0f); }), FaultCode::M6103);
  EXPECT_LT(darcy(-100.0f).value(), 0.0f);  // negative numbers take the laminar relation
}

/// The motor stage on its own, with the screen and report kept.
struct MotorStage {
  explicit MotorStage(CalcState s) : state(s) {}
  void run() {
    StringSource none("");
    LineInput input(none);
    ScreenChannel screen(screenBytes);
    MemoryFileSystem files;
    ReportFileOpener opener({"r.txt"}, input, screen, screenBytes, files);
    ReportChannel report(opener);
    KeyboardReader keys(input, screen, false);
    Dialogue d{screen, report, keys};
    motorStage(state, d);
  }
  CalcState state;
  StringSink screenBytes;
};

TEST(MotorStage, WorkedExamples) {
  CalcState a;
  a.m = 2.0f;
  a.p = 16.0f;
  a.php = 400000.0f;
  a.pcl = 100000.0f;
  a.qhd = 2.0f;
  a.nm = 20.0f;
  MotorStage first(a);
  first.run();
  const std::string d = test::cp866(" ДM.KУБ");
  EXPECT_EQ(first.screenBytes.data, test::cp866(std::string(26, ' ') + "PAБOЧИЙ OБЬEM ГИДPOMOTOPA :\r\n" +
                                                std::string(29, ' ') + "GГM1=   .8107") + d + "\r\n" +
                                        test::cp866(std::string(29, ' ') + "GГM2=   .1000") + d + "\r\n" +
                                        test::cp866(std::string(29, ' ') + "GГMCP=   .4554") + d);

  CalcState b;
  b.m = 1.0f;
  b.p = 10.0f;
  b.qhd = 1.0f;
  b.nm = 10.0f;
  MotorStage second(b);
  second.run();
  EXPECT_NE(second.screenBytes.data.find(test::cp866("GГM1=   .6283")), std::string::npos);
  EXPECT_NE(second.screenBytes.data.find(test::cp866("GГM2=   .1000")), std::string::npos);
  EXPECT_NE(second.screenBytes.data.find(test::cp866("GГMCP=   .3642")), std::string::npos);
  // With no losses the volume is (M x 6.2832) / P.
  EXPECT_EQ(second.state.ggm1.value(), (1.0f * 6.2832f) / 10.0f);
}

TEST(MotorStage, LossesEqualToThePressureDivideByZeroBeforeAnyLine) {
  CalcState s;
  s.m = 1.0f;
  s.p = 0.5f;
  s.php = 400000.0f;
  s.pcl = 100000.0f;  // 0.5 MPa of losses
  s.qhd = 1.0f;
  s.nm = 10.0f;
  MotorStage stage(s);
  EXPECT_EQ(faultOf([&] { stage.run(); }), FaultCode::M6103);
  EXPECT_EQ(stage.screenBytes.data, "");
}

}  // namespace
}  // namespace hd
