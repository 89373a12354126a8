// The search over the pressures of GOST 12445-80 when no pressure is
// required: where every pressure's design derives but none passes its
// judging, the reason told is the first failure's, in both languages.
#include <gtest/gtest.h>

#include <string>

#include "design/proposal.h"
#include "design/requirements_json.h"

namespace hd::test {
namespace {

// A motor of 0.159 kN·m at 5.8 rev/s on 47 m of lines of a thick oil (100
// cSt), its pump driven at 2000 rev/min: no speed of a cage motor at 50 Hz
// (3000, 1500, 1000 or 750 rev/min less a slip of up to 7 %), so every
// pressure's design derives and its run fails drive.motor.speed, which no
// choice of the design repairs. (Without the speed its designs pass now: the
// motor is chosen first and its pump for it.) The search judges each
// pressure's design and fails them all; its reason names the check and the
// speed.
TEST(PressureSearch, EveryPressureFailingItsRunsToldByTheFirstFailure) {
  const design::RequirementsRead read = design::readRequirements(
      R"({"actuator": "motor", "rg": 880, "nyu": 100, "lbc": 4.49, "lhp": 18.06, "lcl": 29.28, "kmhp": 11.3,
          "kmcl": 7.8, "m": 0.159, "nm": 5.8, "rpm": 2000})");
  ASSERT_TRUE(read.requirements) << read.error;
  ASSERT_FALSE(read.pressureGiven);
  const design::Proposal p = design::proposeByLoad(*read.requirements);
  EXPECT_FALSE(p.passes);
  EXPECT_GT(p.runs, 0);  // the designs derived and were judged
  const struct {
    const std::string& text;
    const char* parts[3];
  } told[] = {
      {p.whyNotEn, {"At no nominal pressure of GOST 12445-80 from 2.5 to 32 MPa", "drive.motor.speed", "2000 rev/min"}},
      {p.whyNotRu, {"Ни при одном номинальном давлении ГОСТ 12445-80", "drive.motor.speed", "2000 об/мин"}},
  };
  for (const auto& t : told)
    for (const char* part : t.parts) EXPECT_NE(t.text.find(part), std::string::npos) << t.text << "\nlacks " << part;
}

}  // namespace
}  // namespace hd::test
