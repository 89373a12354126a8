/*
 * Figures are kept as ready-made field texts in one record per run, and small functions set them
 * between fixed wording to give the lines a run should show. Each block function returns a list of
 * lines, and the screen and report functions join these blocks in the order in which they are
 * expected. A screen interleaves prompts with results, while a report echoes the answers instead;
 * the result blocks themselves come from the same functions for both. The constants are defined in
 * order of use, since the later ones are built at start-up from the figures and rules above them.
 * Spaces, blank lines and digits all count, because the tests compare whole texts.
 */
#pragma once
// The expected lines of the whole runs of the tests and of the example answer
// files, built from the layouts with figures worked out apart from the program,
// with binary32 rounding at every step, by tests/figures/figures.py; a CTest
// test checks that the figures below are still the ones it works out.
#include "run_fixture.h"

namespace hd::test {

/// One row of the pump table: the shaft frequency in rev/s and rev/min, the
/// displacement in dm³ and cm³.
struct PumpRowFigures {
  // The same speed as nmin divided by 60, so 700 rev/min reads 11.667. The example test looks up
  // the chosen pump speed by comparing this text with nhd, so both need the same width and number
  // of decimals.
  std::string n;
  // A number rather than a text, because pumpRow sets its width itself.
  int nmin;
  // The displacement needed at this speed: pump power over pressure gives the flow, which is then
  // divided by the shaft speed. In the motor run 41.469 / 16 is 2.592 dm³/s, and over 11.667 rev/s
  // that is .2222 dm³, or 222.2 cm³. Values below one carry no leading zero.
  std::string g, gcm;
};

/// One row of the cylinder table.
struct CylinderRowFigures {
  // The ratio of rod to piston diameter, then a piston and rod pair sized by force, a pair sized
  // by speed, and the mean piston diameter. Each rod is the ratio times its piston: .20 of 81.95
  // is 16.39. The mean is taken before rounding, so 81.95 and a shown 68.5 give 75.20, not 75.23.
  std::string fi, dp1, dsht1, dp2, dsht2, dpcp;
};

/// The field texts of one run's figures, as they are shown: the three lines
/// in the order suction, pressure, drain; the local losses of the last two.
struct RunFigures {
  // One line of input for each prompt, in the order of the prompts; the second line picks the kind
  // of run, 1 for a cylinder and 2 for a motor. The texts below must agree with these answers,
  // since the report echoes them.
  std::string answers;  ///< the answers typed; a cylinder run's stop before the working mode
  // The pump power nh is the useful power times both safety factors: 31.416 * 1.10 * 1.20 = 41.469
  // in the motor runs.
  std::string p, kzu, kzc, nh;
  // Twelve speeds from 700 to 1800 rev/min in steps of 100.
  PumpRowFigures rows[12];
  // The delivery qhd is the product of the other three: .1000 * 25.000 * .95 = 2.375. The chosen
  // speed need not be a row of the table: the cylinder run of the tests uses 24.000, which is
  // none. The two example runs do need a matching row, because the design test looks for it.
  std::string gh, nhd, nob, qhd;
  // Chosen speeds, the bores these suggest, the bores then picked, and the speeds that result. A
  // bore below the suggestion raises the speed: in the motor run of the tests 50.0 against 50.2
  // turns 1.20 into 1.21. The example runs must not do this, as the design test demands bores at
  // least as wide as suggested.
  std::string speeds[3], suggested[3], tubes[3], actual[3];
  std::string rg, nyu;
  // The friction factors fit two formulas. At the low Reynolds numbers they are 75 / Re, as 75 /
  // 2016.0 = .037; at the high ones .3164 / Re^0.25, as .041 at 3599.9. The motor runs cover both,
  // with the change somewhere between 2090.6 and 2519.9, while the cylinder runs stay on the
  // first.
  std::string re[3], lambda[3], lengths[3], along[3];
  // Index 0 is the pressure line and index 1 the drain line, unlike the arrays of three, where
  // these are 1 and 2. The losses come from unrounded speeds: putting the shown 3.86 m/s into 12 *
  // 880 * v² / 2 gives about 78670, not 78550.2.
  std::string km[2], local[2];
  // Loss along the line plus local loss, for the pressure and the drain line. The sum is not that
  // of the shown texts: 57295.7 + 78550.2 would end in 845.9, but php reads 135846.0.
  std::string php, pcl;
  // For a motor 2π * .50 * 10.00 = 31.416, for a cylinder 50.00 * .100 = 5.000.
  std::string power;  ///< useful power of the motor or the cylinder
  // A motor run's, empty in a cylinder run.
  std::string m{}, nm{}, ggm1{}, ggm2{}, ggmcp{};
  // A cylinder run's, empty in a motor run.
  std::string f{}, v{};
  // Seven ratios from .20 to .80 for each working mode. A cylinder record fills both tables, since
  // its answers stop before the mode is chosen, so one record serves runs of either mode.
  CylinderRowFigures pulling[7]{}, pushing[7]{};
};

// BEGIN figures.py: worked out by tests/figures/figures.py; change them only with its --write.
// The motor run of the tests.
const RunFigures kMotorRun = {
    .answers = "16\n2\n0.5 10\n1.1 1.2\n0.1 25 0.95\n1.2 4 2\n50 28 40\n880 30\n1.5 6 4\n12 8\n",
    .p = " 16.00",
    .kzu = " 1.10",
    .kzc = " 1.20",
    .nh = "  41.469",
    .rows = {
        {" 11.667", 700, "  .2222", " 222.2"},
        {" 13.333", 800, "  .1944", " 194.4"},
        {" 15.000", 900, "  .1728", " 172.8"},
        {" 16.667", 1000, "  .1555", " 155.5"},
        {" 18.333", 1100, "  .1414", " 141.4"},
        {" 20.000", 1200, "  .1296", " 129.6"},
        {" 21.667", 1300, "  .1196", " 119.6"},
        {" 23.333", 1400, "  .1111", " 111.1"},
        {" 25.000", 1500, "  .1037", " 103.7"},
        {" 26.667", 1600, "  .0972", "  97.2"},
        {" 28.333", 1700, "  .0915", "  91.5"},
        {" 30.000", 1800, "  .0864", "  86.4"},
    },
    .gh = "  .1000",
    .nhd = " 25.000",
    .nob = " .95",
    .qhd = "  2.375",
    .speeds = {" 1.20", " 4.00", " 2.00"},
    .suggested = {" 50.2", " 27.5", " 38.9"},
    .tubes = {" 50.0", " 28.0", " 40.0"},
    .actual = {" 1.21", " 3.86", " 1.89"},
    .rg = " 880.0",
    .nyu = "  30.0",
    .re = {"  2016.0", "  3599.9", "  2519.9"},
    .lambda = {"  .037", "  .041", "  .045"},
    .lengths = {"  1.50", "  6.00", "  4.00"},
    .along = {"     718.5", "   57295.7", "    7018.5"},
    .km = {" 12.00", "  8.00"},
    .local = {"  78550.2", "  12573.3"},
    .php = "  135846.0",
    .pcl = "   19591.8",
    .power = "  31.416",
    .m = "  .50",
    .nm = " 10.00",
    .ggm1 = "   .1983",
    .ggm2 = "   .2375",
    .ggmcp = "   .2179",
};
// The cylinder runs of the tests, up to the working mode.
const RunFigures kCylinderRun = {
    .answers = "10\n1\n50 0.1\n1.2 1.1\n0.016 24 0.92\n1.2 4 2\n25 14 18\n900 40\n1 5 3\n10 6\n",
    .p = " 10.00",
    .kzu = " 1.20",
    .kzc = " 1.10",
    .nh = "   6.600",
    .rows = {
        {" 11.667", 700, "  .0566", "  56.6"},
        {" 13.333", 800, "  .0495", "  49.5"},
        {" 15.000", 900, "  .0440", "  44.0"},
        {" 16.667", 1000, "  .0396", "  39.6"},
        {" 18.333", 1100, "  .0360", "  36.0"},
        {" 20.000", 1200, "  .0330", "  33.0"},
        {" 21.667", 1300, "  .0305", "  30.5"},
        {" 23.333", 1400, "  .0283", "  28.3"},
        {" 25.000", 1500, "  .0264", "  26.4"},
        {" 26.667", 1600, "  .0248", "  24.8"},
        {" 28.333", 1700, "  .0233", "  23.3"},
        {" 30.000", 1800, "  .0220", "  22.0"},
    },
    .gh = "  .0160",
    .nhd = " 24.000",
    .nob = " .92",
    .qhd = "   .353",
    .speeds = {" 1.20", " 4.00", " 2.00"},
    .suggested = {" 19.4", " 10.6", " 15.0"},
    .tubes = {" 25.0", " 14.0", " 18.0"},
    .actual = {"  .72", " 2.29", " 1.39"},
    .rg = " 900.0",
    .nyu = "  40.0",
    .re = {"   449.8", "   803.2", "   624.7"},
    .lambda = {"  .167", "  .093", "  .120"},
    .lengths = {"  1.00", "  5.00", "  3.00"},
    .along = {"    1554.5", "   79035.1", "   17353.7"},
    .km = {" 10.00", "  6.00"},
    .local = {"  23700.5", "   5203.9"},
    .php = "  102735.5",
    .pcl = "   22557.7",
    .power = "   5.000",
    .f = "  50.00",
    .v = "  .100",
    .pulling = {
        {" .20", "  81.95", "  16.39", "  68.5", "  13.69", "  75.20"},
        {" .30", "  84.18", "  25.25", "  70.3", "  21.09", "  77.24"},
        {" .40", "  87.63", "  35.05", "  73.2", "  29.27", "  80.40"},
        {" .50", "  92.75", "  46.37", "  77.4", "  38.72", "  85.10"},
        {" .60", " 100.43", "  60.26", "  83.8", "  50.30", "  92.13"},
        {" .70", " 112.56", "  78.79", "  93.9", "  65.74", " 103.23"},
        {" .80", " 134.09", " 107.28", " 111.8", "  89.42", " 122.94"},
    },
    .pushing = {
        {" .20", "  80.29", "  16.06", "  67.07", "  13.41", "  73.68"},
        {" .30", "  80.28", "  24.09", "  67.07", "  20.12", "  73.68"},
        {" .40", "  80.28", "  32.11", "  67.07", "  26.83", "  73.67"},
        {" .50", "  80.27", "  40.14", "  67.07", "  33.53", "  73.67"},
        {" .60", "  80.26", "  48.16", "  67.07", "  40.24", "  73.66"},
        {" .70", "  80.25", "  56.17", "  67.07", "  46.95", "  73.66"},
        {" .80", "  80.23", "  64.19", "  67.07", "  53.65", "  73.65"},
    },
};
// examples/motor.txt.
const RunFigures kMotorExample = {
    .answers = "16\n2\n0.5 10\n1.1 1.2\n0.112 25 0.95\n1.2 4 2\n54 30 42\n880 30\n1.5 6 4\n12 8\n",
    .p = " 16.00",
    .kzu = " 1.10",
    .kzc = " 1.20",
    .nh = "  41.469",
    .rows = {
        {" 11.667", 700, "  .2222", " 222.2"},
        {" 13.333", 800, "  .1944", " 194.4"},
        {" 15.000", 900, "  .1728", " 172.8"},
        {" 16.667", 1000, "  .1555", " 155.5"},
        {" 18.333", 1100, "  .1414", " 141.4"},
        {" 20.000", 1200, "  .1296", " 129.6"},
        {" 21.667", 1300, "  .1196", " 119.6"},
        {" 23.333", 1400, "  .1111", " 111.1"},
        {" 25.000", 1500, "  .1037", " 103.7"},
        {" 26.667", 1600, "  .0972", "  97.2"},
        {" 28.333", 1700, "  .0915", "  91.5"},
        {" 30.000", 1800, "  .0864", "  86.4"},
    },
    .gh = "  .1120",
    .nhd = " 25.000",
    .nob = " .95",
    .qhd = "  2.660",
    .speeds = {" 1.20", " 4.00", " 2.00"},
    .suggested = {" 53.1", " 29.1", " 41.2"},
    .tubes = {" 54.0", " 30.0", " 42.0"},
    .actual = {" 1.16", " 3.76", " 1.92"},
    .rg = " 880.0",
    .nyu = "  30.0",
    .re = {"  2090.6", "  3763.1", "  2687.9"},
    .lambda = {"  .036", "  .040", "  .044"},
    .lengths = {"  1.50", "  6.00", "  4.00"},
    .along = {"     591.5", "   50341.8", "    6787.8"},
    .km = {" 12.00", "  8.00"},
    .local = {"  74770.5", "  12975.6"},
    .php = "  125112.3",
    .pcl = "   19763.4",
    .power = "  31.416",
    .m = "  .50",
    .nm = " 10.00",
    .ggm1 = "   .1981",
    .ggm2 = "   .2660",
    .ggmcp = "   .2321",
};
// examples/cylinder.txt, up to its working mode (3, pulling).
const RunFigures kCylinderExample = {
    .answers = "10\n1\n50 0.1\n1.2 1.1\n0.032 25 0.92\n1.2 4 2\n28 16 22\n900 40\n1 5 3\n10 6\n",
    .p = " 10.00",
    .kzu = " 1.20",
    .kzc = " 1.10",
    .nh = "   6.600",
    .rows = {
        {" 11.667", 700, "  .0566", "  56.6"},
        {" 13.333", 800, "  .0495", "  49.5"},
        {" 15.000", 900, "  .0440", "  44.0"},
        {" 16.667", 1000, "  .0396", "  39.6"},
        {" 18.333", 1100, "  .0360", "  36.0"},
        {" 20.000", 1200, "  .0330", "  33.0"},
        {" 21.667", 1300, "  .0305", "  30.5"},
        {" 23.333", 1400, "  .0283", "  28.3"},
        {" 25.000", 1500, "  .0264", "  26.4"},
        {" 26.667", 1600, "  .0248", "  24.8"},
        {" 28.333", 1700, "  .0233", "  23.3"},
        {" 30.000", 1800, "  .0220", "  22.0"},
    },
    .gh = "  .0320",
    .nhd = " 25.000",
    .nob = " .92",
    .qhd = "   .736",
    .speeds = {" 1.20", " 4.00", " 2.00"},
    .suggested = {" 27.9", " 15.3", " 21.6"},
    .tubes = {" 28.0", " 16.0", " 22.0"},
    .actual = {" 1.20", " 3.66", " 1.94"},
    .rg = " 900.0",
    .nyu = "  40.0",
    .re = {"   836.7", "  1464.2", "  1064.9"},
    .lambda = {"  .090", "  .051", "  .070"},
    .lengths = {"  1.00", "  5.00", "  3.00"},
    .along = {"    2058.2", "   96518.5", "   16201.3"},
    .km = {" 10.00", "  6.00"},
    .local = {"  60298.5", "  10121.5"},
    .php = "  156817.0",
    .pcl = "   26322.9",
    .power = "   5.000",
    .f = "  50.00",
    .v = "  .100",
    .pulling = {
        {" .20", "  82.19", "  16.44", "  98.8", "  19.76", "  90.50"},
        {" .30", "  84.43", "  25.33", " 101.5", "  30.44", "  92.95"},
        {" .40", "  87.89", "  35.15", " 105.6", "  42.25", "  96.75"},
        {" .50", "  93.03", "  46.51", " 111.8", "  55.89", " 102.40"},
        {" .60", " 100.74", "  60.44", " 121.0", "  72.60", " 110.87"},
        {" .70", " 112.91", "  79.04", " 135.6", "  94.89", " 124.23"},
        {" .80", " 134.54", " 107.63", " 161.3", " 129.07", " 147.94"},
    },
    .pushing = {
        {" .20", "  80.52", "  16.10", "  96.80", "  19.36", "  88.66"},
        {" .30", "  80.52", "  24.16", "  96.80", "  29.04", "  88.66"},
        {" .40", "  80.51", "  32.20", "  96.80", "  38.72", "  88.66"},
        {" .50", "  80.50", "  40.25", "  96.80", "  48.40", "  88.65"},
        {" .60", "  80.49", "  48.29", "  96.80", "  58.08", "  88.65"},
        {" .70", "  80.48", "  56.33", "  96.80", "  67.76", "  88.64"},
        {" .80", "  80.46", "  64.37", "  96.80", "  77.44", "  88.63"},
    },
};
// END figures.py

const std::string kStars = S(2) + std::string(73, '*');
// Used three times around the pump table: above and below its header, and in the report also under
// its last row.
const std::string kEq55 = S(2) + std::string(55, '=');
// The same rule for the wider cylinder table.
const std::string kEq65 = S(2) + std::string(65, '=');

// Letters that look alike in both alphabets, such as B, E and T, are Latin in these texts, while
// letters such as Д and И are Cyrillic. A line retyped wholly in Cyrillic looks the same but no
// longer compares equal.
const Lines kPressurePrompt = {S(5) + "BBEДИTE HOMИHAЛЬHOE ДABЛEHИE P, MПA"};
// Kept apart from the other prompts because motorScreen can show it several times over.
const Lines kTypeQuestion = {S(5) + "УKAЖИTE TИП ГИДPOДBИГATEЛЯ :", S(10) + "ЦИФPOЙ  1  - ECЛИ ГИДPOЦИЛИHДP",
                             S(10) + "ЦИФPOЙ  2  - ECЛИ ГИДPOMOTOP"};
const Lines kSafetyPrompt = {S(5) + "BBEДИTE ЗHAЧEHИЯ KOЭФФИЦИEHTOB ЗAПACA :", S(43) + "ПO УCИЛИЮ KЗУ И CKOPOCTИ KЗC"};
// Includes the rule below the headings, so the rows must follow directly.
const Lines kTableHeader = {kEq55, S(5) + "ЧACTOTA BPAЩEHИЯ BAЛA N," + S(2) + "!" + S(2) + "PAБOЧИЙ OБЬEM HACOCA G,",
                            S(8) + "OБ/C" + S(5) + "(OБ/MИH)" + S(6) + "!" + S(5) + "ДM.KУБ" + S(3) + "(CM.KУБ)", kEq55};
// Three lines of prompt for one line of three answers, such as 0.1 25 0.95.
const Lines kPumpPrompt = {S(5) + "BBEДИTE PAБOЧИЙ OБЬEM HACOCA B ДM.KУБ", S(5) + "ЧACTOTУ BPAЩEHИЯ BAЛA HACOCA B OБ/C",
                           S(5) + "OБЬEMHЫЙ KПД HACOCA"};
const Lines kSpeedPrompt = {S(5) + "BBEДИTE ЗHAЧEHИЯ CKOPOCTEЙ ДBИЖEHИЯ ЖИДKOCTИ B M/C:", S(20) + "BO BCACЫBAЮЩEЙ ГИДPOЛИHИИ",
                            S(20) + "B HAПOPHOЙ ГИДPOЛИHИИ", S(20) + "B CЛИBHOЙ ГИДPOЛИHИИ"};
const Lines kTubePrompt = {S(5) + "BBEДИTE ЗHAЧEHИЯ BHУTPEHHИX ДИAMETPOB B MM :",
                           S(2) + "BCACЫBAЮЩEЙ, HAПOPHOЙ И CЛИBHOЙ ГИДPOЛИHИЙ", S(15) + "BЫБPAHHЫX ПO ГOCTУ 8734-75"};
const Lines kFluidPrompt = {S(5) + "BBEДИTE ПЛOTHOCTЬ PAБOЧEЙ ЖИДKOCTИ B KГ/M.KУБ",
                            S(12) + "KИHEMATИЧECKИЙ KOЭФФИЦИEHT BЯЗKOCTИ B CCT"};
const Lines kLengthPrompt = {S(25) + "BBEДИTE ЗHAЧEHИЯ ДЛИHЫ", S(5) + "BCACЫBAЮЩEЙ, HAПOPHOЙ И CЛИBHOЙ ГИДPOЛИHИЙ B METPAX"};
const Lines kLocalPrompt = {S(5) + "BBEДИTE CУMMAPHЫE ЗHAЧEHИЯ KOЭФФИЦИEHTOB",
                            S(10) + "MECTHЫX COПPOTИBЛEHИЙ HAПOPHOЙ И CЛИBHOЙ ГИДPOЛИHИЙ"};
// Ends a screen of either kind; the report has no such lines. The space at the end of the first
// line is part of the expected text.
const Lines kThermal = {S(5) + "TEПЛOBOЙ PACЧET ГИДPOПPИBOДA BЫПOЛHИTЬ ", S(20) + "CAMOCTOЯTEЛЬHO!"};

// The leading empty line sets the block off from the safety prompt on the screen and from the
// factor echo in the report.
inline Lines pumpPower(const std::string& nh) { return {"", S(13) + "MOЩHOCTЬ HACOCA NH=" + nh + " KBT"}; }

/// One pump table row from its field texts.
inline std::string pumpRow(const std::string& n, int nmin, const std::string& g, const std::string& gcm) {
  std::string rpm = std::to_string(nmin);
  // Lines up three- and four-digit speeds: the count is 4 - 3 = 1 for 700 and 0 for 1000. The cast
  // keeps the subtraction signed, and nmin must not exceed four digits, or the count turns
  // negative.
  rpm = S(4 - static_cast<int>(rpm.size())) + rpm;
  return S(5) + n + S(5) + "( " + rpm + " )" + S(11) + g + S(2) + "(" + gcm + " )";
}

// Takes the chosen speeds first and the suggested diameters second. The array references fix the
// length at three, so an array of another size does not compile, but swapping the two arguments
// does.
inline Lines diameters(const std::string (&v)[3], const std::string (&d)[3]) {
  return {S(5) + "ЗHAЧEHИЯ CKOPOCTEЙ ЖИДKOCTИ:" + S(12) + "ДИAMETPЫ  ГИДPOЛИHИЙ:",
          S(4) + "BO BCACЫBAЮЩEЙ ЛИHИИ VBC=" + v[0] + " M/C" + S(5) + "BCACЫBAЮЩEЙ DBC=" + d[0] + " MM",
          S(4) + "B HAПOPHOЙ ЛИHИИ     VHП=" + v[1] + " M/C" + S(5) + "HAПOPHOЙ    DHП=" + d[1] + " MM",
          S(4) + "B CЛИBHOЙ ЛИHИИ      VCЛ=" + v[2] + " M/C" + S(5) + "CЛИBHOЙ     DCЛ=" + d[2] + " MM",
          ""};
}

// Takes diameters first and speeds second, the reverse of diameters(); the types are the same, so
// the compiler does not notice a mix-up.
inline Lines actualSpeeds(const std::string (&d)[3], const std::string (&v)[3]) {
  return {S(2) + "ДИAMETPЫ ГИДPOЛИHИЙ ПO ГOCTУ 8734-75: " + S(3) + "ДEЙCTBИTEЛЬHЫE ЗHAЧEHИЯ",
          S(45) + "CKOPOCTEЙ ЖИДKOCTИ:",
          S(7) + "BCACЫBAЮЩEЙ D1=" + d[0] + " MM" + S(6) + "BO BCACЫBAЮЩEЙ ЛИHИИ V1=" + v[0] + " M/C",
          S(7) + "HAПOPHOЙ    D2=" + d[1] + " MM" + S(10) + "B HAПOPHOЙ ЛИHИИ V2=" + v[1] + " M/C",
          S(7) + "CЛИBHOЙ     D3=" + d[2] + " MM" + S(11) + "B CЛИBHOЙ ЛИHИИ V3=" + v[2] + " M/C",
          ""};
}

inline Lines reynolds(const std::string (&re)[3], const std::string (&l)[3]) {
  return {S(5) + "ЧИCЛO PEЙHOЛЬДCA RE1=" + re[0] + S(4) + " KOЭФ-T ДAPCИ L1=" + l[0],
          S(22) + "RE2=" + re[1] + S(18) + "L2=" + l[1], S(22) + "RE3=" + re[2] + S(18) + "L3=" + l[2], ""};
}

// Has no empty line at its end, unlike its neighbours. In the report the coefficient echo that
// follows opens with one; on the screen the next prompt comes at once.
inline Lines lossesAlong(const std::string (&pl)[3]) {
  return {S(41) + "ПOTEPИ ПO ДЛИHE ГИДPOЛИHИЙ:", S(39) + "BCACЫBAЮЩEЙ PLBC=" + pl[0] + " ПA",
          S(39) + "HAПOPHOЙ    PLHП=" + pl[1] + " ПA", S(39) + "CЛИBHOЙ     PLCЛ=" + pl[2] + " ПA"};
}

inline Lines localLosses(const std::string& pmhp, const std::string& pmcl) {
  return {S(34) + "ПOTEPИ B MECTHЫX COПPOTИBЛEHИЯX :", S(32) + "HAПOPHOЙ ГИДPOЛИHИИ PMHП=" + pmhp + " ПA",
          S(32) + "CЛИBHOЙ ГИДPOЛИHИИ  PMCЛ=" + pmcl + " ПA", ""};
}

// The two empty lines at the end separate the line results from the motor volumes or from the
// cylinder's question or title.
inline Lines totalLosses(const std::string& php, const std::string& pcl) {
  return {S(5) + "CУMMAPHЫE ПOTEPИ ДABЛEHИЯ B HAПOPHOЙ ЛИHИИ PHП=" + php + " ПA",
          S(5) + "CУMMAPHЫE ПOTEPИ ДABЛEHИЯ B CЛИBHOЙ ЛИHИИ  PCЛ=" + pcl + " ПA", "", ""};
}

/// The report's opening: the rule and the pressure echo.
inline Lines reportStart(const std::string& p) { return {kStars, "", S(5) + "HOMИHAЛЬHOE ДABЛEHИE P=" + p + " MПA", ""}; }

inline Lines safetyEcho(const std::string& kzu, const std::string& kzc) {
  return {S(10) + "KOЭФФИЦИEHT KЗУ=" + kzu + " ," + S(5) + "   KЗC=" + kzc};
}

/// The bottom rule of the pump table and the echo of the chosen pump.
inline Lines pumpEcho(const std::string& gh, const std::string& nhd, const std::string& nob) {
  // Opens with the rule that closes the pump table, so it has to come straight after pumpRows. The
  // screen leaves the table open and goes on to the pump prompt.
  return {kEq55, "", S(13) + "PAБOЧИЙ OБЬEM HACOCA GH=" + gh + " ДM.KУБ", "",
          S(5) + "ЧACTOTA BPAЩEHИЯ BAЛA NHД=" + nhd + " OБ/C", S(5) + "OБЬEMHЫЙ KПД HACOCA NOБ=" + nob, ""};
}

inline Lines fluidEcho(const std::string& rg, const std::string& nyu) {
  return {S(5) + "ПЛOTHOCTЬ PAБOЧEЙ ЖИДKOCTИ RG=" + rg + " KГ/M.KУБ",
          S(5) + "KИHEMATИЧECKИЙ KOЭФ-T BЯЗKOCTИ NЮ=" + nyu + " CCT", ""};
}

inline Lines lengthEcho(const std::string (&l)[3]) {
  return {S(10) + "ДЛИHЫ ГИДPOЛИHИЙ :", S(6) + "BCACЫBAЮЩEЙ LBC=" + l[0] + " M", S(6) + "HAПOPHOЙ    LHП=" + l[1] + " M",
          S(6) + "CЛИBHOЙ     LCЛ=" + l[2] + " M", ""};
}

// The empty line at the start makes up for the missing one at the end of lossesAlong.
inline Lines coefficientEcho(const std::string& kmhp, const std::string& kmcl) {
  return {"", S(5) + "KOЭФФИЦИEHTЫ MECTHЫX COПPOTИBЛEHИЙ :", S(8) + "HAПOPHOЙ ГИДPOЛИHИИ  - " + kmhp,
          S(8) + "CЛИBHOЙ ГИДPOЛИHИИ   - " + kmcl, ""};
}


/// The pump table's rows.
inline Lines pumpRows(const RunFigures& f) {
  Lines rows;
  // The field texts pass through unchanged; only the rev/min number is formatted here.
  for (const PumpRowFigures& r : f.rows) rows.push_back(pumpRow(r.n, r.nmin, r.g, r.gcm));
  return rows;
}

inline Lines delivery(const RunFigures& f) { return {S(5) + "ДEЙCTBИTEЛЬHAЯ ПOДAЧA HACOCA QHД=" + f.qhd + " ДM.KУБ/C", ""}; }

/// The result blocks from the pump delivery to the total losses, the same on the
/// screen and in the report; the report also echoes the answers between them.
inline Lines lineResults(const RunFigures& f, bool echoes) {
  // Stands in for the speed and tube prompts in the report. Those answers need no echo of their
  // own, because diameters() already shows the chosen speeds and actualSpeeds() the chosen bores.
  const Lines none;
  // Fluid data, lengths and local coefficients appear in no result block, so the report echoes
  // each at the place where the screen has its prompt.
  return join({delivery(f), echoes ? none : kSpeedPrompt, diameters(f.speeds, f.suggested), echoes ? none : kTubePrompt,
               actualSpeeds(f.tubes, f.actual), echoes ? fluidEcho(f.rg, f.nyu) : kFluidPrompt, reynolds(f.re, f.lambda),
               echoes ? lengthEcho(f.lengths) : kLengthPrompt, lossesAlong(f.along),
               echoes ? coefficientEcho(f.km[0], f.km[1]) : kLocalPrompt, localLosses(f.local[0], f.local[1]),
               totalLosses(f.php, f.pcl)});
}

// --- Motor runs.

inline Lines motorPower(const RunFigures& f) { return {S(5) + "ПOЛEЗHAЯ MOЩHOCTЬ ГИДPOMOTOPA NГM=" + f.power + " KBT"}; }

inline Lines motorVolumes(const RunFigures& f) {
  return {S(27) + "PAБOЧИЙ OБЬEM ГИДPOMOTOPA :", S(30) + "GГM1=" + f.ggm1 + " ДM.KУБ", S(30) + "GГM2=" + f.ggm2 + " ДM.KУБ",
          S(30) + "GГMCP=" + f.ggmcp + " ДM.KУБ"};
}

/// A motor run's screen, with the type question shown `questions` times.
inline Lines motorScreen(const RunFigures& f, int questions = 1) {
  Lines typeQuestions;
  // Whole copies of the question follow one another with nothing between them; a count of 0 leaves
  // it out.
  for (int i = 0; i < questions; ++i) typeQuestions.insert(typeQuestions.end(), kTypeQuestion.begin(), kTypeQuestion.end());
  return join({kPressurePrompt, typeQuestions, {S(5) + "BЫПOЛHЯETCЯ PACЧET ГИДPOMOTOPA"},
               {S(2) + "BBEДИTE ЗHAЧEHИЯ KPУTЯЩEГO MOMEHTA M B KH.M," + S(3) + "ЧACTOTЫ BPAЩ. BAЛA NM B OБ/C"},
               motorPower(f), kSafetyPrompt, pumpPower(f.nh), kTableHeader, pumpRows(f), kPumpPrompt,
               lineResults(f, false), motorVolumes(f),
               {S(5) + "ПPOBEPKУ ПAPAMETPOB ГИДPOMOTOPA BЫПOЛHИTЬ ", S(15) + "CAMOCTOЯTEЛЬHO !"}, kThermal});
}

inline Lines motorReport(const RunFigures& f) {
  // Opens and closes with the row of stars, the first from reportStart. Torque and speed are
  // echoed before the power worked out from them, where the screen has the prompt for them.
  return join({reportStart(f.p), {S(25) + "ГИДPOMOTOP", ""},
               {S(5) + "KPУTЯЩИЙ MOMEHT M=" + f.m + " KH.M,  ЧACTOTA BPAЩ. BAЛA NM=" + f.nm + " OБ/C"}, motorPower(f),
               safetyEcho(f.kzu, f.kzc), pumpPower(f.nh), kTableHeader, pumpRows(f), pumpEcho(f.gh, f.nhd, f.nob),
               lineResults(f, true), motorVolumes(f),
               {"", "", S(18) + "ПO CPEДHEMУ ЗHAЧEHИЮ PAБOЧEГO OБЬEMA GГMCP",
                S(18) + "ГИДPOMOTOP BЫБИPAETCЯ ИЗ TEXHИЧECKOЙ ЛИTEPATУPЫ."},
               {kStars, ""}});
}

// The motor run of the tests: P 16 MPa, M 0.5 kN·m at 10 rev/s, factors 1.1 and
// 1.2, pump 0.1 dm³ at 25 rev/s with efficiency 0.95, speeds 1.2/4/2 m/s, tubes
// 50/28/40 mm, oil 880 kg/m³ of 30 cSt, lines 1.5/6/4 m, local coefficients 12 and 8.
const char* const kMotorInput = kMotorRun.answers.c_str();
// Overloads for the motor run of the tests. The count has no default here, so a call for a single
// question still passes 1.
inline Lines motorScreen(int questions) { return motorScreen(kMotorRun, questions); }
inline Lines motorReport() { return motorReport(kMotorRun); }

// --- Cylinder runs.

const Lines kCylinderHeader = {kEq65, S(37) + "MM",
                               S(4) + "FI=DШT/DП" + S(5) + "DП1" + S(8) + "DШT1" + S(7) + "DП2" + S(7) + "DШT2" + S(6) + "DПCP",
                               kEq65};

// Serves both modes, whose texts differ in width: the second piston diameter has one decimal when
// pulling (68.5) and two when pushing (67.07). The texts are therefore set in as they are, and the
// columns after it shift by one place.
inline Lines cylinderRows(const CylinderRowFigures (&rows)[7]) {
  Lines lines;
  for (const CylinderRowFigures& r : rows)
    lines.push_back(S(7) + r.fi + S(4) + r.dp1 + S(4) + r.dsht1 + S(4) + r.dp2 + S(4) + r.dsht2 + S(4) + r.dpcp);
  return lines;
}

inline Lines cylinderPower(const RunFigures& f) {
  return {S(5) + "ПOЛEЗHAЯ MOЩHOCTЬ ГИДPOЦИЛИHДPA NГЦ=" + f.power + " KBT"};
}

// The title and rows must belong to the same mode, and the rows to the same record as f; nothing
// here checks it. Pulling goes with kPullingTitle and f.pulling, for instance.
inline Lines cylinderReport(const RunFigures& f, const Lines& title, const Lines& rows) {
  // The closing rule of the cylinder table and the notes on its columns appear only in the report;
  // the screen goes from the last row to its closing advice.
  return join({reportStart(f.p), {S(25) + "ГИДPOЦИЛИHДP", ""},
               {S(5) + "УCИЛИE HA ШTOKE F=" + f.f + " KH,   CKOPOCTЬ ШTOKA V=" + f.v + " M/C"}, cylinderPower(f),
               safetyEcho(f.kzu, f.kzc), pumpPower(f.nh), kTableHeader, pumpRows(f), pumpEcho(f.gh, f.nhd, f.nob),
               lineResults(f, true), title, kCylinderHeader, rows, {kEq65, ""},
               {S(5) + "ПPИMEЧAHИE :", S(5) + "DП1 - ЗHAЧEHИE ДИAMETPA ПOPШHЯ, OПPEДEЛEHHOE ИЗ УCЛOBИЯ",
                S(11) + "OБECПEЧEHИЯ ЗAДAHHOГO УCИЛИЯ F;", S(5) + "DП2 - ЗHAЧEHИE ДИAMETPA ПOPШHЯ, OПPEДEЛEHHOE ИЗ УCЛOBИЯ",
                S(11) + "OБECПEЧEHИЯ ЗAДAHHOЙ CKOPOCTИ ШTOKA V;",
                S(5) + "DПCP - CPEДHEE ЗHAЧEHИE ДИAMETPA ПOPШHЯ, ПO KOTOPOMУ",
                S(11) + "BЫБИPAETCЯ БЛИЖAЙШEE ЗHAЧEHИE ИЗ CTAHДAPTOB;",
                S(5) + "DШT1, DШT2 - ЗHAЧEHИЯ ДИAMETPOB ШTOKA ГИДPOЦИЛИHДPA."},
               {kStars, ""}});
}

// Mode 3 leads to this title and mode 4 to the next one.
const Lines kPullingTitle = {S(23) + "ШTOK PAБOTAET HA BTЯГИBAHИE"};
const Lines kPushingTitle = {S(21) + "ШTOK PAБOTAET HA BЫTAЛKИBAHИE"};

/// The whole screen of a cylinder run, without the end-of-run message.
inline Lines cylinderScreen(const RunFigures& f, const Lines& title, const Lines& rows) {
  // Asked only after all line results, which is why the mode is the last answer of the input. The
  // report shows no echo of it, just the title.
  const Lines modeQuestion = {S(5) + "УKAЖИTE KAK PAБOTAET ГИДPOЦИЛИHДP :", S(15) + "ЦИФPOЙ 3 - ECЛИ PAБOTAET HA BTЯГИBAHИE",
                              S(15) + "ЦИФPOЙ 4 - ECЛИ PAБOTAET HA BЫTAЛKИBAHИE"};
  // The space after the last word of the cylinder announcement is part of the expected line; the
  // motor announcement has none.
  return join({kPressurePrompt, kTypeQuestion, {S(5) + "BЫПOЛHЯETCЯ PACЧET ГИДPOЦИЛИHДPA "},
               {S(5) + "BBEДИTE ЗHAЧEHИЯ УCИЛИЯ F B KH, CKOPOCTИ V B M/C"}, cylinderPower(f), kSafetyPrompt,
               pumpPower(f.nh), kTableHeader, pumpRows(f), kPumpPrompt, lineResults(f, false), modeQuestion, title,
               kCylinderHeader, rows, {S(5) + "ПPOBEPKУ ПAPAMETPOB ГИДPOЦИЛИHДPA BЫПOЛHИTЬ CAMOCTOЯTEЛЬHO !"}, kThermal});
}

// The cylinder runs of the tests: P 10 MPa, F 50 kN at 0.1 m/s, factors 1.2 and
// 1.1, pump 0.016 dm³ at 24 rev/s with efficiency 0.92, speeds 1.2/4/2 m/s, tubes
// 25/14/18 mm, oil 900 kg/m³ of 40 cSt, lines 1/5/3 m, local coefficients 10 and 6.
inline std::string cylinderInput(int mode) { return kCylinderRun.answers + std::to_string(mode) + "\n"; }

// Built from kCylinderRun during start-up, so the record has to stay defined above. In this table
// the speed-sized piston grows with the rod ratio, because the rod takes up part of the working
// area.
const Lines kPullingRows = cylinderRows(kCylinderRun.pulling);
// When pushing, the full piston area sets the speed, so the speed-sized piston stays at 67.07 in
// every row, while the force-sized one falls slightly, from 80.29 to 80.23.
const Lines kPushingRows = cylinderRows(kCylinderRun.pushing);

// Shorthands that fix the record to the cylinder run of the tests, so the rows passed should be
// kPullingRows or kPushingRows with the matching title.
inline Lines cylinderReport(const Lines& title, const Lines& rows) { return cylinderReport(kCylinderRun, title, rows); }
inline Lines cylinderScreen(const Lines& title, const Lines& rows) { return cylinderScreen(kCylinderRun, title, rows); }

}  // namespace hd::test
