// The requirements of a design, read from JSON: what is taken, what each
// member defaults to, and the one plain sentence for each way of being wrong.
#include <gtest/gtest.h>

#include <cmath>

#include "case_name.h"
#include "design/requirements_json.h"
#include "temp_dir.h"

namespace hd::test {
namespace {

using design::readRequirements;

constexpr const char* kCylinder =
    R"({"actuator": "cylinder", "mode": "pushing", "f": 50, "v": 0.1, "rg": 900, "nyu": 40,
        "lbc": 1, "lhp": 5, "lcl": 3, "kmhp": 10, "kmcl": 6})";

TEST(Requirements, ACylinderTakesItsMembersAndTheDefaults) {
  const auto read = readRequirements(kCylinder);
  ASSERT_TRUE(read.requirements) << read.error;
  const auto& r = *read.requirements;
  EXPECT_EQ(r.actuator, design::ActuatorKind::Cylinder);
  EXPECT_EQ(r.pushing, true);
  EXPECT_EQ(r.load, 50.0f);
  EXPECT_EQ(r.speed, 0.1f);  // the binary32 number nearest 0.1, as the dialogue reads it
  ASSERT_TRUE(r.fluid && r.lines);
  EXPECT_EQ(r.fluid->rg, 900.0f);
  EXPECT_EQ(r.fluid->nyu, 40.0f);
  EXPECT_EQ(r.lines->lbc, 1.0f);
  EXPECT_EQ(r.lines->lhp, 5.0f);
  EXPECT_EQ(r.lines->kmcl, 6.0f);
  EXPECT_TRUE(r.complete());
  // The documented defaults.
  EXPECT_EQ(r.kzu, 1.2f);
  EXPECT_EQ(r.kzc, 1.1f);
  EXPECT_EQ(r.nob, 0.92f);
  EXPECT_EQ(r.rpm, 1500);
  EXPECT_FALSE(read.pressureGiven);
  EXPECT_FALSE(r.options.stroke);
  EXPECT_EQ(r.options.mounting, design::Mounting::Pinned);
  EXPECT_EQ(r.options.suctionHeight, 0.0);
}

TEST(Requirements, AMotorTakesItsLoadAndTheOptionalMembers) {
  const auto read = readRequirements(
      R"({"actuator":"motor","m":0.5,"nm":10,"kzu":1.1,"kzc":1.2,"nob":0.95,"rg":880,"nyu":30,"lbc":1.5,"lhp":6,)"
      R"("lcl":4,"kmhp":12,"kmcl":8,"p":16,"rpm":1000,"suctionHeight":-0.5,"tank":120})");
  ASSERT_TRUE(read.requirements) << read.error;
  const auto& r = *read.requirements;
  EXPECT_EQ(r.actuator, design::ActuatorKind::Motor);
  EXPECT_EQ(r.load, 0.5f);
  EXPECT_EQ(r.speed, 10.0f);
  EXPECT_EQ(r.nob, 0.95f);
  EXPECT_TRUE(read.pressureGiven);
  EXPECT_EQ(r.p, 16.0f);
  EXPECT_EQ(r.rpm, 1000);
  EXPECT_EQ(r.options.suctionHeight, -0.5);
  EXPECT_EQ(r.options.tankLitres, 120.0);
}

TEST(Requirements, ANumberIsReadFromItsDigitsAsTheDialogueReadsIt) {
  // 1.00000005960464477539062500001 lies just above the midpoint between the
  // binary32 numbers 1 and 1 + 2^-23 (1.00000011920928955078125), so read
  // from its digits it rounds up; through a double it would first become
  // the midpoint itself (the double nearest), which rounds to even: down to 1.
  const auto read = readRequirements(
      R"({"actuator":"cylinder","f":50,"v":0.1,"kzu":1.00000005960464477539062500001,"rg":900,"nyu":40,"lbc":1,"lhp":5,"lcl":3,"kmhp":10,"kmcl":6})");
  ASSERT_TRUE(read.requirements) << read.error;
  EXPECT_EQ(read.requirements->kzu, std::nextafter(1.0f, 2.0f));
}

struct Refused {
  const char* name;
  std::string json;
  const char* words;  ///< what the sentence must say
};

std::string without(const std::string& member) {
  std::string json = kCylinder;
  const std::size_t at = json.find("\"" + member + "\"");
  const std::size_t end = json.find(',', at);
  json.erase(at, end - at + 1);
  return json;
}

std::string with(const std::string& text) {
  std::string json = kCylinder;
  json.insert(json.size() - 1, ", " + text);
  return json;
}

std::string replaced(const std::string& member, const std::string& value) {
  std::string json = kCylinder;
  const std::size_t at = json.find("\"" + member + "\"");
  const std::size_t colon = json.find(':', at) + 1;
  const std::size_t end = json.find_first_of(",}", colon);
  json.replace(colon, end - colon, " " + value);
  return json;
}

class RequirementsRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(RequirementsRefused, SaysWhatIsWrong) {
  const auto read = readRequirements(GetParam().json);
  EXPECT_FALSE(read.requirements);
  EXPECT_NE(read.error.find(GetParam().words), std::string::npos) << read.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RequirementsRefused,
    ::testing::Values(
        Refused{"NotJson", "{\"actuator\": \"cylinder\",\n  \"f\": 5x}", "line 2, column 9: not JSON"},
        Refused{"Empty", "", "line 1, column 1: not JSON"},
        Refused{"AnArray", "[1, 2]", "a JSON object, not an array"},
        Refused{"ANumber", "5", "a JSON object"},
        Refused{"NoActuator", without("actuator"), "member 'actuator' is missing"},
        Refused{"ActuatorUnknown", replaced("actuator", "\"pump\""), "member 'actuator': \"cylinder\" or \"motor\""},
        Refused{"LoadMissing", without("f"), "member 'f' is missing"},
        Refused{"FluidMissing", without("nyu"), "member 'nyu' is missing"},
        Refused{"Typo", with("\"lhb\": 5"), "member 'lhb' is not a requirement"},
        Refused{"ATorqueForACylinder", with("\"m\": 5"), "member 'm' is for a motor, not a cylinder"},
        Refused{"LoadAString", replaced("f", "\"50\""), "member 'f': a number is asked"},
        Refused{"LoadNull", replaced("f", "null"), "member 'f': a number is asked"},
        Refused{"LoadAnObject", replaced("f", "{\"kN\": 50}"), "member 'f': a number or a name is asked"},
        Refused{"LoadZero", replaced("f", "0"), "member 'f': 0 is outside the plausible above 0"},
        Refused{"LoadNegative", replaced("f", "-5"), "member 'f': -5 is outside"},
        Refused{"SpeedFarOut", replaced("v", "100"), "member 'v': 100 is outside the plausible above 0 and up to 10"},
        Refused{"EfficiencyInPerCent", with("\"nob\": 92"), "member 'nob': 92 is outside the plausible from 0.5 to 1"},
        Refused{"DensityInGramsPerCm3", replaced("rg", "0.9"), "member 'rg': 0.9 is outside"},
        Refused{"AnOverflow", replaced("f", "1e39"), "member 'f': 1e39 is not a number the program reads"},
        Refused{"RpmNotWhole", with("\"rpm\": 1500.5"), "member 'rpm': a whole number is asked"},
        Refused{"ModeUnknown", replaced("mode", "\"both\""), "member 'mode': \"pulling\" or \"pushing\""},
        Refused{"MountingUnknown", with("\"mounting\": \"clamped\""), "member 'mounting': \"fixed-free\""}),
    ByName());

TEST(Requirements, TheDocumentedExampleIsRead) {
  const auto read = readRequirements(readFile(std::string(HYDRODRIVE_SOURCE_DIR) + "/doc/requirements-example.json"));
  ASSERT_TRUE(read.requirements) << read.error;
  EXPECT_EQ(read.requirements->options.stroke, static_cast<double>(0.4f));
}

}  // namespace
}  // namespace hd::test
