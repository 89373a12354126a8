// The drive's design checks (the electric motor that turns the pump, and the
// heat balance), judged on whole runs driven through the program's core. The
// expected figures are worked out by tests/figures/drive_checks.py from the
// run's figures (figures.py), the formulas in doc/design-checks.md:
//   shaft power  PS = max(NH, 1.15 P x QHД) / (NOБ x 0.9), kW, at the drive's
//                one relief setting 1.15 P
//   pump speed   NHД x 60 rev/min, within 7 % below 3000, 1500, 1000 or 750
//   heat         losses of the pump, the relief valve (QHД beyond what the
//                chosen actuator takes, pump.delivery's take), the throttling
//                of the take while it spills (1.15 P x take - lines - NH / η,
//                at least 0), the lines and the actuator over 11.6 x 0.065 x
//                V^(2/3) W/K, V = 3 minutes of QHД or --tank; the oil at most
//                60 °C with 20 °C around.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "case_name.h"
#include "design_run.h"

namespace hd::test {
namespace {

using design::Verdict;

const char kCylinder[] = "10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3";
const char kMotor[] = "16 / 2 / 0.5 10 / 1.1 1.2 / 0.112 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8";

/// The cylinder example with another pump answer.
std::string cylinder(const std::string& pump) {
  return "10 / 1 / 50 0.1 / 1.2 1.1 / " + pump + " / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3";
}

struct DriveCase {
  const char* name;
  std::string answers;
  std::optional<double> tank;
  const char* id;
  Verdict verdict;
  double value;
  std::optional<double> low, high;
  const char* sentence;
  std::vector<std::string> ru, en;
};

class DriveCheck : public ::testing::TestWithParam<DriveCase> {};

TEST_P(DriveCheck, VerdictFigureAndSentence) {
  const DriveCase& c = GetParam();
  design::DesignOptions options;
  options.tankLitres = c.tank;
  const DesignRun j = designRun(c.answers, options);
  const design::Check* check = j.check(c.id);
  ASSERT_NE(check, nullptr);
  expectCheck(*check, {c.verdict, c.value, c.low, c.high, c.sentence, c.ru, c.en, {}});
}

const std::nullopt_t none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    MotorPower, DriveCheck,
    ::testing::Values(
        // The cylinder example: the relief setting 1.15 x 10 = 11.5 MPa,
        // max(6.6, 11.5 x 0.736) / (0.92 x 0.9) = 8.464 / 0.828 = 10.2222 kW;
        // the next of the row is 11 kW.
        DriveCase{"CylinderExample", kCylinder, none, "drive.motor.power", Verdict::Ok, 10.2222223, none, 1000,
                  "drive.motor.power.ok", {"10,2 кВт", "11 кВт", "11,5 МПа (1,15 × P)"},
                  {"10.2 kW", "11 kW", "11.5 MPa (1.15 × P)"}},
        // The motor example: 1.15 x 16 = 18.4 MPa, 18.4 x 2.66 / (0.95 x 0.9)
        // = 57.2444 kW, above 55: 75 kW (at the 1.1 x 16 = 17.6 MPa of a
        // second relief setting it was 54.76 kW, 55 kW).
        DriveCase{"MotorExample", kMotor, none, "drive.motor.power", Verdict::Ok, 57.2444458, none, 1000,
                  "drive.motor.power.ok", {"57,2 кВт", "75 кВт", "18,4 МПа"}, {"75 kW"}},
        // On either side of a row: NH = 9.9 (binary32 9.8999996) over 1 x 0.9
        // is 10.9999996 kW, the 11 kW row; 99 x 0.1 = 9.9000006 gives
        // 11.0000006 kW, just over it: 15 kW. The pump's 1.15 x 10 x 0.75 =
        // 8.625 kW lies below NH in both.
        DriveCase{"JustBelowARow", "10 / 1 / 9.9 1 / 1 1 / 0.03 25 1 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3",
                  none, "drive.motor.power", Verdict::Ok, 10.9999996, none, 1000, "drive.motor.power.ok", {"— 11 кВт"},
                  {"is 11 kW"}},
        DriveCase{"JustAboveARow", "10 / 1 / 99 0.1 / 1 1 / 0.03 25 1 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6 / 3",
                  none, "drive.motor.power", Verdict::Ok, 11.0000006, none, 1000, "drive.motor.power.ok", {"— 15 кВт"},
                  {"is 15 kW"}},
        // The first row: at 1 MPa a 0.05 kW load, NH = 0.05 above 1.15 x
        // 0.016667, over 1 x 0.9: 0.0556 kW, the row's first 0.06 kW.
        DriveCase{"FirstRow", "1 / 1 / 1 0.05 / 1 1 / 0.001 16.666666 1 / 1.2 4 2 / 12 6 8 / 900 40 / 1 5 3 / 10 6 / 3",
                  none, "drive.motor.power", Verdict::Ok, 0.055555556, none, 1000, "drive.motor.power.ok",
                  {"0,06 кВт"}, {"0.06 kW"}},
        // The last row: at 32 MPa 0.9 dm³ x 25 x 0.95 = 21.375 dm³/s, 36.8 x
        // 21.375 / 0.855 = 920 kW, above 900: 1000 kW. (1 dm³, 23.75 dm³/s,
        // asks 1022.2 kW, beyond the row.)
        DriveCase{"LastRow", "32 / 2 / 0.5 10 / 1.1 1.2 / 0.9 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8",
                  none, "drive.motor.power", Verdict::Ok, 920, none, 1000, "drive.motor.power.ok", {"1000 кВт"},
                  {"1000 kW"}},
        // 4 dm³: 36.8 x 95 / 0.855 = 4088.9 kW, beyond the row.
        DriveCase{"BeyondTheRow", "32 / 2 / 0.5 10 / 1.1 1.2 / 4 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8",
                  none, "drive.motor.power", Verdict::Warn, 4088.88892, none, 1000, "drive.motor.power.beyond",
                  {"4089 кВт", "за пределами таблицы стандарта"}, {"beyond the standard's table"}}),
    ByName{});

INSTANTIATE_TEST_SUITE_P(
    MotorSpeed, DriveCheck,
    ::testing::Values(
        // 25 rev/s: 1500 rev/min, a four-pole motor's synchronous speed.
        DriveCase{"Synchronous", kCylinder, none, "drive.motor.speed", Verdict::Ok, 1500, 1395, 1500,
                  "drive.motor.speed.ok", {"1500 об/мин", "скольжение до 7 %"}, {"1500 rev/min synchronous"}},
        // 23.25 rev/s is 1395 rev/min, 7 % below 1500: the limit passes;
        // 23.2 (1392) is no motor's speed, nearest the 1500 band.
        DriveCase{"MostSlip", cylinder("0.032 23.25 0.92"), none, "drive.motor.speed", Verdict::Ok, 1395, 1395, 1500,
                  "drive.motor.speed.ok", {"1395 об/мин"}, {"1395 rev/min"}},
        DriveCase{"BeyondTheSlip", cylinder("0.032 23.2 0.92"), none, "drive.motor.speed", Verdict::Warn, 1392, none,
                  none, "drive.motor.speed.none", {"1392 об/мин", "преобразователь частоты", "при 1500 об/мин"},
                  {"frequency converter", "at 1500 rev/min"}},
        // 50 rev/s is 3000 rev/min; 50.5 (3030) is above every motor.
        DriveCase{"TwoPole", cylinder("0.032 50 0.92"), none, "drive.motor.speed", Verdict::Ok, 3000, 2790, 3000,
                  "drive.motor.speed.ok", {"3000 об/мин"}, {"3000 rev/min"}},
        DriveCase{"AboveTwoPole", cylinder("0.032 50.5 0.92"), none, "drive.motor.speed", Verdict::Warn, 3030, none, none,
                  "drive.motor.speed.none", {"3030 об/мин", "при 3000 об/мин"}, {"3030 rev/min"}},
        // The last of the speeds: 11.625 rev/s is 697.5 rev/min, 7 % below 750.
        DriveCase{"EightPoleMostSlip", cylinder("0.032 11.625 0.92"), none, "drive.motor.speed", Verdict::Ok, 697.5,
                  697.5, 750, "drive.motor.speed.ok", {"750 об/мин"}, {"750 rev/min"}}),
    ByName{});

INSTANTIATE_TEST_SUITE_P(
    Heat, DriveCheck,
    ::testing::Values(
        // The cylinder example at full load without a break (drive_checks.py),
        // the relief valve set at 1.15 x 10 = 11.5 MPa: the pump 11.5 x 0.736
        // x (1 / 0.828 - 1) = 1.7582; the relief valve spills what the pump
        // delivers beyond what the chosen 100/40 pair takes pulling (the
        // annulus 8400 mm² at 0.1 x 1.1 = 0.11 m/s, 0.72571 dm³/s, the take
        // pump.delivery holds the pump to), 0.010292 x 11.5 = 0.11836; the
        // throttling that holds the pair to its speed, 11.5 x 0.72571 -
        // 0.1348 - 6.6 / 0.95 = 8.34564 - 0.1348 - 6.94737 = 1.26348; the
        // lines 0.18314 x 0.736 = 0.1348; the cylinder's own loss 6.6 / 0.95
        // - 6.6 = 0.3474: 3.62222 kW, the pump's input 11.5 x 0.736 / 0.828 =
        // 10.22222 less NH 6.6. The tank of 3 minutes, 132.48 l, 1.6892 m²,
        // gives off 19.595 W/K: 204.86 °C, a cooler of 3.62222 - 19.595 x
        // 40 / 1000 = 2.838 kW to hold 60.
        // Without --tank the duty is unknown: the check says what a drive
        // working without a break would need, and is no verdict (a tank of
        // 3622.22 / (11.6 x 40) = 7.8065 m², (7.8065 / 0.065)^1.5 = 1316.18 l).
        DriveCase{"CylinderExample", kCylinder, none, "drive.heat", Verdict::NeedsInput, 0, none, 60,
                  "drive.heat.duty", {"3,62 кВт", "132 л", "205 °C", "--tank", "1316 л", "2,84 кВт"},
                  {"3.62 kW", "205 °C", "at least 1316 l", "a cooler of at least 2.84 kW"}},
        // The motor example: its pump delivers 2.66, less than the 250 cm³
        // motor takes at NM x KЗС = 10 x 1.2 = 12 rev/s (0.25 x 12 / 0.95 =
        // 3.1579 dm³/s), so nothing passes the relief valve, nothing is
        // throttled, and the pump works at 16 MPa: 16 x 2.66 x (1 / 0.855 -
        // 1) = 7.2178, the lines 0.3854, the motor's own loss 41.469 / 0.855
        // - 41.469 = 7.0328: 14.636 kW lost, a 478.8 l tank of 3.978 m²: 337
        // °C; a tank of 10690 l or a cooler of 12.8 kW.
        DriveCase{"MotorExample", kMotor, none, "drive.heat", Verdict::NeedsInput, 0, none, 60, "drive.heat.duty",
                  {"14,6 кВт", "479 л", "337 °C", "10690 л", "12,8 кВт"}, {"337 °C"}},
        // The motor example with a 0.14 dm³ pump, 3.325 dm³/s: the surplus
        // over the motor's 3.1579 is 0.16711 x 18.4 = 3.0747 kW at the relief
        // valve (over the need 41.469 / 16 / 0.855 = 3.0314 it would be 5.403);
        // the throttling 18.4 x 3.15789 - 0.7366 - 41.469 / 0.855 = 58.10527
        // - 0.7366 - 48.50174 = 8.8668; the pump 18.4 x 3.325 x (1 / 0.855 -
        // 1) = 10.3756, the lines 0.7366, the motor 7.0328: 30.0864 kW, the
        // pump's input 18.4 x 3.325 / 0.855 = 71.5556 less NH 41.469. A 32000
        // l tank (65.516 m², 759.98 W/K) holds 20 + 30086.4 / 759.98 = 59.588
        // °C; a 20000 l one (47.892 m²) 74.156 °C, a cooler of 30.0864 -
        // 555.55 x 40 / 1000 = 7.864 kW (without the throttling it held
        // 58.2 °C).
        DriveCase{"MotorSurplusOverItsTake", "16 / 2 / 0.5 10 / 1.1 1.2 / 0.14 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8",
                  32000.0, "drive.heat", Verdict::Ok, 59.5882301, none, 60, "drive.heat.ok",
                  {"30,1 кВт", "предохранительный клапан 3,07", "дросселирование 8,87", "59,6 °C"},
                  {"the relief valve 3.07", "the throttling 8.87", "59.6 °C"}},
        DriveCase{"MotorSurplusSmallTank", "16 / 2 / 0.5 10 / 1.1 1.2 / 0.14 25 0.95 / 1.2 4 2 / 54 30 42 / 880 30 / 1.5 6 4 / 12 8",
                  20000.0, "drive.heat", Verdict::Warn, 74.1559372, none, 60, "drive.heat.hot",
                  {"30,1 кВт", "дросселирование 8,87", "74,2 °C", "не менее чем на 7,86 кВт"},
                  {"the throttling 8.87", "74.2 °C", "a cooler of at least 7.86 kW"}},
        // The usual tank given by --tank is judged as any other.
        DriveCase{"UsualTankGiven", kCylinder, 132.48, "drive.heat", Verdict::Warn, 204.857376, none, 60,
                  "drive.heat.hot", {"205 °C", "2,84 кВт", "предохранительный клапан 0,118", "дросселирование 1,26"},
                  {"a cooler of at least 2.84 kW", "the relief valve 0.118", "the throttling 1.26"}},
        // A tank of 5000 l (19.006 m²): 20 + 3622.22 / 220.47 = 36.43 °C.
        DriveCase{"LargeTank", kCylinder, 5000.0, "drive.heat", Verdict::Ok, 36.4294739, none, 60, "drive.heat.ok",
                  {"5000 л", "(заданный)", "36,4 °C", "не выше 60 °C"}, {"(as given)", "36.4 °C"}},
        // The tank that holds 60 °C is 1316.1807 l: 1317 l passes at 59.983
        // °C, 1316 l does not at 60.0037 °C; 1316.181 l passes at 59.9999962
        // °C, 1316.18 l does not at 60.0000153 °C. (Without the throttling,
        // 1316.18 l gave 46.2 °C.)
        DriveCase{"JustEnoughTank", kCylinder, 1317.0, "drive.heat", Verdict::Ok, 59.9834099, none, 60, "drive.heat.ok",
                  {"60 °C"}, {"60 °C"}},
        DriveCase{"AtTheLimitTank", kCylinder, 1316.181, "drive.heat", Verdict::Ok, 59.9999962, none, 60,
                  "drive.heat.ok", {"60 °C"}, {"60 °C"}},
        DriveCase{"OverTheLimitTank", kCylinder, 1316.18, "drive.heat", Verdict::Warn, 60.0000153, none, 60,
                  "drive.heat.hot", {"выше допустимых 60 °C"}, {"above the 60 °C allowed"}},
        DriveCase{"JustTooSmallTank", kCylinder, 1316.0, "drive.heat", Verdict::Warn, 60.0036621, none, 60,
                  "drive.heat.hot", {"60 °C", "выше допустимых 60 °C"}, {"above the 60 °C allowed"}},
        // A run that ends before the cylinder's mode has the losses but no
        // pair: the need 6.6 / 10 / 0.95 = 0.69474 stands, the surplus
        // 0.041263 x 11.5 = 0.47453, the throttling 11.5 x 0.69474 - 0.1348
        // - 6.94737 = 0.90731: the same 3.62222 kW (the parts of a spilling
        // drive add up to its pump's input less NH, whatever the take) over a
        // 700 l tank (5.1244 m²): 80.94 °C.
        DriveCase{"BeforeTheChoice", "10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 5 3 / 10 6",
                  700.0, "drive.heat", Verdict::Warn, 80.9356766, none, 60, "drive.heat.hot",
                  {"3,62 кВт", "предохранительный клапан 0,475", "дросселирование 0,907"}, {"80.9 °C"}},
        // The throttling is never below 0: with an 80 m pressure line (1.6046
        // MPa lost there, the lines 1.63092 x 0.736 = 1.20036 kW counted at
        // the whole QHД) 11.5 x 0.69474 - 1.20036 - 6.94737 = -0.15825 is 0;
        // the parts 1.75822 + 0.47453 + 0 + 1.20036 + 0.34737 = 3.78047 kW
        // over 5000 l: 20 + 3780.47 / 220.47 = 37.147 °C (36.43 °C with the
        // negative part).
        DriveCase{"ThrottlingNeverBelowZero", "10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40 / 1 80 3 / 10 6",
                  5000.0, "drive.heat", Verdict::Ok, 37.1472588, none, 60, "drive.heat.ok",
                  {"3,78 кВт", "дросселирование 0, линии 1,2,"}, {"the throttling 0, the lines 1.2,"}}),
    ByName{});

// The drive's checks are made on what the run reached: without the pump's
// answers no motor, without the losses no heat balance.
TEST(DriveChecks, NotReachedWithoutTheirFigures) {
  struct Case {
    const char* name;
    const char* answers;
    Verdict power, speed, heat;
  } cases[] = {
      {"EndsBeforeThePump", "10 / 1 / 50 0.1 / 1.2 1.1", Verdict::NotReached, Verdict::NotReached, Verdict::NotReached},
      {"EndsBeforeTheLengths", "10 / 1 / 50 0.1 / 1.2 1.1 / 0.032 25 0.92 / 1.2 4 2 / 28 16 22 / 900 40", Verdict::Ok,
       Verdict::Ok, Verdict::NotReached},
  };
  for (const Case& c : cases) {
    const DesignRun j = designRun(c.answers);
    for (const auto& [id, want] : {std::pair{"drive.motor.power", c.power}, std::pair{"drive.motor.speed", c.speed},
                                   std::pair{"drive.heat", c.heat}}) {
      const design::Check* check = j.check(id);
      ASSERT_NE(check, nullptr) << c.name << " " << id;
      EXPECT_EQ(check->verdict, want) << c.name << " " << id;
    }
  }
}

}  // namespace
}  // namespace hd::test
