#pragma once
// The expected lines of the whole runs of the tests, built from the layouts
// with figures worked out apart from the program, with binary32 rounding at every
// step (tests/figures/figures.py).
#include "run_fixture.h"

namespace hd::test {

const std::string kStars = S(2) + std::string(73, '*');
const std::string kEq55 = S(2) + std::string(55, '=');
const std::string kEq65 = S(2) + std::string(65, '=');

const Lines kPressurePrompt = {S(5) + "BBEДИTE HOMИHAЛЬHOE ДABЛEHИE P, MПA"};
const Lines kTypeQuestion = {S(5) + "УKAЖИTE TИП ГИДPOДBИГATEЛЯ :", S(10) + "ЦИФPOЙ  1  - ECЛИ ГИДPOЦИЛИHДP",
                             S(10) + "ЦИФPOЙ  2  - ECЛИ ГИДPOMOTOP"};
const Lines kSafetyPrompt = {S(5) + "BBEДИTE ЗHAЧEHИЯ KOЭФФИЦИEHTOB ЗAПACA :", S(43) + "ПO УCИЛИЮ KЗУ И CKOPOCTИ KЗC"};
const Lines kTableHeader = {kEq55, S(5) + "ЧACTOTA BPAЩEHИЯ BAЛA N," + S(2) + "!" + S(2) + "PAБOЧИЙ OБЬEM HACOCA G,",
                            S(8) + "OБ/C" + S(5) + "(OБ/MИH)" + S(6) + "!" + S(5) + "ДM.KУБ" + S(3) + "(CM.KУБ)", kEq55};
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
const Lines kThermal = {S(5) + "TEПЛOBOЙ PACЧET ГИДPOПPИBOДA BЫПOЛHИTЬ ", S(20) + "CAMOCTOЯTEЛЬHO!"};

inline Lines pumpPower(const std::string& nh) { return {"", S(13) + "MOЩHOCTЬ HACOCA NH=" + nh + " KBT"}; }

/// One pump table row from its field texts.
inline std::string pumpRow(const std::string& n, int nmin, const std::string& g, const std::string& gcm) {
  std::string rpm = std::to_string(nmin);
  rpm = S(4 - static_cast<int>(rpm.size())) + rpm;
  return S(5) + n + S(5) + "( " + rpm + " )" + S(11) + g + S(2) + "(" + gcm + " )";
}

inline Lines diameters(const std::string (&v)[3], const std::string (&d)[3]) {
  return {S(5) + "ЗHAЧEHИЯ CKOPOCTEЙ ЖИДKOCTИ:" + S(12) + "ДИAMETPЫ  ГИДPOЛИHИЙ:",
          S(4) + "BO BCACЫBAЮЩEЙ ЛИHИИ VBC=" + v[0] + " M/C" + S(5) + "BCACЫBAЮЩEЙ DBC=" + d[0] + " MM",
          S(4) + "B HAПOPHOЙ ЛИHИИ     VHП=" + v[1] + " M/C" + S(5) + "HAПOPHOЙ    DHП=" + d[1] + " MM",
          S(4) + "B CЛИBHOЙ ЛИHИИ      VCЛ=" + v[2] + " M/C" + S(5) + "CЛИBHOЙ     DCЛ=" + d[2] + " MM",
          ""};
}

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

inline Lines lossesAlong(const std::string (&pl)[3]) {
  return {S(41) + "ПOTEPИ ПO ДЛИHE ГИДPOЛИHИЙ:", S(39) + "BCACЫBAЮЩEЙ PLBC=" + pl[0] + " ПA",
          S(39) + "HAПOPHOЙ    PLHП=" + pl[1] + " ПA", S(39) + "CЛИBHOЙ     PLCЛ=" + pl[2] + " ПA"};
}

inline Lines localLosses(const std::string& pmhp, const std::string& pmcl) {
  return {S(34) + "ПOTEPИ B MECTHЫX COПPOTИBЛEHИЯX :", S(32) + "HAПOPHOЙ ГИДPOЛИHИИ PMHП=" + pmhp + " ПA",
          S(32) + "CЛИBHOЙ ГИДPOЛИHИИ  PMCЛ=" + pmcl + " ПA", ""};
}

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

inline Lines coefficientEcho(const std::string& kmhp, const std::string& kmcl) {
  return {"", S(5) + "KOЭФФИЦИEHTЫ MECTHЫX COПPOTИBЛEHИЙ :", S(8) + "HAПOPHOЙ ГИДPOЛИHИИ  - " + kmhp,
          S(8) + "CЛИBHOЙ ГИДPOЛИHИИ   - " + kmcl, ""};
}

// --- The motor run: P 16 MPa, M 0.5 kN·m at 10 rev/s, factors 1.1 and 1.2, pump
// 0.1 dm³ at 25 rev/s with efficiency 0.95, speeds 1.2/4/2 m/s, tubes 50/28/40 mm,
// oil 880 kg/m³ of 30 cSt, lines 1.5/6/4 m, local coefficients 12 and 8.

const char* const kMotorInput = "16\n2\n0.5 10\n1.1 1.2\n0.1 25 0.95\n1.2 4 2\n50 28 40\n880 30\n1.5 6 4\n12 8\n";

const Lines kMotorRows = {
    pumpRow(" 11.667", 700, "  .2222", " 222.2"),  pumpRow(" 13.333", 800, "  .1944", " 194.4"),
    pumpRow(" 15.000", 900, "  .1728", " 172.8"),  pumpRow(" 16.667", 1000, "  .1555", " 155.5"),
    pumpRow(" 18.333", 1100, "  .1414", " 141.4"), pumpRow(" 20.000", 1200, "  .1296", " 129.6"),
    pumpRow(" 21.667", 1300, "  .1196", " 119.6"), pumpRow(" 23.333", 1400, "  .1111", " 111.1"),
    pumpRow(" 25.000", 1500, "  .1037", " 103.7"), pumpRow(" 26.667", 1600, "  .0972", "  97.2"),
    pumpRow(" 28.333", 1700, "  .0915", "  91.5"), pumpRow(" 30.000", 1800, "  .0864", "  86.4")};

const Lines kMotorPower = {S(5) + "ПOЛEЗHAЯ MOЩHOCTЬ ГИДPOMOTOPA NГM=  31.416 KBT"};
const Lines kMotorDelivery = {S(5) + "ДEЙCTBИTEЛЬHAЯ ПOДAЧA HACOCA QHД=  2.375 ДM.KУБ/C", ""};
const Lines kMotorDiameters = diameters({" 1.20", " 4.00", " 2.00"}, {" 50.2", " 27.5", " 38.9"});
const Lines kMotorSpeeds = actualSpeeds({" 50.0", " 28.0", " 40.0"}, {" 1.21", " 3.86", " 1.89"});
const Lines kMotorReynolds = reynolds({"  2016.0", "  3599.9", "  2519.9"}, {"  .037", "  .041", "  .045"});
const Lines kMotorAlong = lossesAlong({"     718.5", "   57295.7", "    7018.5"});
const Lines kMotorLocal = localLosses("  78550.2", "  12573.3");
const Lines kMotorTotals = totalLosses("  135846.0", "   19591.8");
const Lines kMotorVolumes = {S(27) + "PAБOЧИЙ OБЬEM ГИДPOMOTOPA :", S(30) + "GГM1=" + "   .1983" + " ДM.KУБ",
                             S(30) + "GГM2=" + "   .2375" + " ДM.KУБ", S(30) + "GГMCP=" + "   .2179" + " ДM.KУБ"};

/// The motor run's screen, with the type question shown `questions` times.
inline Lines motorScreen(int questions) {
  Lines typeQuestions;
  for (int i = 0; i < questions; ++i) typeQuestions.insert(typeQuestions.end(), kTypeQuestion.begin(), kTypeQuestion.end());
  return join({
      kPressurePrompt, typeQuestions, {S(5) + "BЫПOЛHЯETCЯ PACЧET ГИДPOMOTOPA"},
      {S(2) + "BBEДИTE ЗHAЧEHИЯ KPУTЯЩEГO MOMEHTA M B KH.M," + S(3) + "ЧACTOTЫ BPAЩ. BAЛA NM B OБ/C"}, kMotorPower,
      kSafetyPrompt, pumpPower("  41.469"), kTableHeader, kMotorRows, kPumpPrompt, kMotorDelivery, kSpeedPrompt,
      kMotorDiameters, kTubePrompt, kMotorSpeeds, kFluidPrompt, kMotorReynolds, kLengthPrompt, kMotorAlong,
      kLocalPrompt, kMotorLocal, kMotorTotals, kMotorVolumes,
      {S(5) + "ПPOBEPKУ ПAPAMETPOB ГИДPOMOTOPA BЫПOЛHИTЬ ", S(15) + "CAMOCTOЯTEЛЬHO !"}, kThermal});
}

inline Lines motorReport() {
  return join({reportStart(" 16.00"), {S(25) + "ГИДPOMOTOP", ""},
               {S(5) + "KPУTЯЩИЙ MOMEHT M=  .50 KH.M,  ЧACTOTA BPAЩ. BAЛA NM= 10.00 OБ/C"}, kMotorPower,
               safetyEcho(" 1.10", " 1.20"), pumpPower("  41.469"), kTableHeader, kMotorRows,
               pumpEcho("  .1000", " 25.000", " .95"), kMotorDelivery, kMotorDiameters, kMotorSpeeds,
               fluidEcho(" 880.0", "  30.0"), kMotorReynolds, lengthEcho({"  1.50", "  6.00", "  4.00"}), kMotorAlong,
               coefficientEcho(" 12.00", "  8.00"), kMotorLocal, kMotorTotals, kMotorVolumes,
               {"", "", S(18) + "ПO CPEДHEMУ ЗHAЧEHИЮ PAБOЧEГO OБЬEMA GГMCP",
                S(18) + "ГИДPOMOTOP BЫБИPAETCЯ ИЗ TEXHИЧECKOЙ ЛИTEPATУPЫ."},
               {kStars, ""}});
}

// --- The cylinder runs: P 10 MPa, F 50 kN at 0.1 m/s, factors 1.2 and 1.1, pump
// 0.016 dm³ at 24 rev/s with efficiency 0.92, speeds 1.2/4/2 m/s, tubes 25/14/18 mm,
// oil 900 kg/m³ of 40 cSt, lines 1/5/3 m, local coefficients 10 and 6.

inline std::string cylinderInput(int mode) {
  return "10\n1\n50 0.1\n1.2 1.1\n0.016 24 0.92\n1.2 4 2\n25 14 18\n900 40\n1 5 3\n10 6\n" + std::to_string(mode) + "\n";
}

const Lines kCylinderRows = {
    pumpRow(" 11.667", 700, "  .0566", "  56.6"),  pumpRow(" 13.333", 800, "  .0495", "  49.5"),
    pumpRow(" 15.000", 900, "  .0440", "  44.0"),  pumpRow(" 16.667", 1000, "  .0396", "  39.6"),
    pumpRow(" 18.333", 1100, "  .0360", "  36.0"), pumpRow(" 20.000", 1200, "  .0330", "  33.0"),
    pumpRow(" 21.667", 1300, "  .0305", "  30.5"), pumpRow(" 23.333", 1400, "  .0283", "  28.3"),
    pumpRow(" 25.000", 1500, "  .0264", "  26.4"), pumpRow(" 26.667", 1600, "  .0248", "  24.8"),
    pumpRow(" 28.333", 1700, "  .0233", "  23.3"), pumpRow(" 30.000", 1800, "  .0220", "  22.0")};

const Lines kCylinderHeader = {kEq65, S(37) + "MM",
                               S(4) + "FI=DШT/DП" + S(5) + "DП1" + S(8) + "DШT1" + S(7) + "DП2" + S(7) + "DШT2" + S(6) + "DПCP",
                               kEq65};

inline std::string cylinderRow(const char* fi, const char* dp1, const char* dsht1, const char* dp2, const char* dsht2,
                        const char* dpcp) {
  return S(7) + fi + S(4) + dp1 + S(4) + dsht1 + S(4) + dp2 + S(4) + dsht2 + S(4) + dpcp;
}

const Lines kPullingRows = {
    cylinderRow(" .20", "  81.95", "  16.39", "  68.5", "  13.69", "  75.20"),
    cylinderRow(" .30", "  84.18", "  25.25", "  70.3", "  21.09", "  77.24"),
    cylinderRow(" .40", "  87.63", "  35.05", "  73.2", "  29.27", "  80.40"),
    cylinderRow(" .50", "  92.75", "  46.37", "  77.4", "  38.72", "  85.10"),
    cylinderRow(" .60", " 100.43", "  60.26", "  83.8", "  50.30", "  92.13"),
    cylinderRow(" .70", " 112.56", "  78.79", "  93.9", "  65.74", " 103.23"),
    cylinderRow(" .80", " 134.09", " 107.28", " 111.8", "  89.42", " 122.94")};

// DП2 does not depend on FI when pushing: the same in all seven rows.
const Lines kPushingRows = {
    cylinderRow(" .20", "  80.29", "  16.06", "  67.07", "  13.41", "  73.68"),
    cylinderRow(" .30", "  80.28", "  24.09", "  67.07", "  20.12", "  73.68"),
    cylinderRow(" .40", "  80.28", "  32.11", "  67.07", "  26.83", "  73.67"),
    cylinderRow(" .50", "  80.27", "  40.14", "  67.07", "  33.53", "  73.67"),
    cylinderRow(" .60", "  80.26", "  48.16", "  67.07", "  40.24", "  73.66"),
    cylinderRow(" .70", "  80.25", "  56.17", "  67.07", "  46.95", "  73.66"),
    cylinderRow(" .80", "  80.23", "  64.19", "  67.07", "  53.65", "  73.65")};

const Lines kCylinderPower = {S(5) + "ПOЛEЗHAЯ MOЩHOCTЬ ГИДPOЦИЛИHДPA NГЦ=   5.000 KBT"};
// Result blocks of the cylinder runs, the same on the screen and in the report.
const Lines kCylinderDelivery = {S(5) + "ДEЙCTBИTEЛЬHAЯ ПOДAЧA HACOCA QHД=   .353 ДM.KУБ/C", ""};
const Lines kCylinderDiameters = diameters({" 1.20", " 4.00", " 2.00"}, {" 19.4", " 10.6", " 15.0"});
const Lines kCylinderSpeeds = actualSpeeds({" 25.0", " 14.0", " 18.0"}, {"  .72", " 2.29", " 1.39"});
const Lines kCylinderReynolds = reynolds({"   449.8", "   803.2", "   624.7"}, {"  .167", "  .093", "  .120"});
const Lines kCylinderAlong = lossesAlong({"    1554.5", "   79035.1", "   17353.7"});
const Lines kCylinderLocal = localLosses("  23700.5", "   5203.9");
const Lines kCylinderTotals = totalLosses("  102735.5", "   22557.7");

const Lines kCylinderCommon = join({kCylinderRows, pumpEcho("  .0160", " 24.000", " .92"), kCylinderDelivery,
                                    kCylinderDiameters, kCylinderSpeeds, fluidEcho(" 900.0", "  40.0"),
                                    kCylinderReynolds, lengthEcho({"  1.00", "  5.00", "  3.00"}), kCylinderAlong,
                                    coefficientEcho(" 10.00", "  6.00"), kCylinderLocal, kCylinderTotals});

inline Lines cylinderReport(const Lines& title, const Lines& rows) {
  return join({reportStart(" 10.00"), {S(25) + "ГИДPOЦИЛИHДP", ""},
               {S(5) + "УCИЛИE HA ШTOKE F=  50.00 KH,   CKOPOCTЬ ШTOKA V=  .100 M/C"}, kCylinderPower,
               safetyEcho(" 1.20", " 1.10"), pumpPower("   6.600"), kTableHeader,
               kCylinderCommon, title, kCylinderHeader, rows, {kEq65, ""},
               {S(5) + "ПPИMEЧAHИE :", S(5) + "DП1 - ЗHAЧEHИE ДИAMETPA ПOPШHЯ, OПPEДEЛEHHOE ИЗ УCЛOBИЯ",
                S(11) + "OБECПEЧEHИЯ ЗAДAHHOГO УCИЛИЯ F;", S(5) + "DП2 - ЗHAЧEHИE ДИAMETPA ПOPШHЯ, OПPEДEЛEHHOE ИЗ УCЛOBИЯ",
                S(11) + "OБECПEЧEHИЯ ЗAДAHHOЙ CKOPOCTИ ШTOKA V;",
                S(5) + "DПCP - CPEДHEE ЗHAЧEHИE ДИAMETPA ПOPШHЯ, ПO KOTOPOMУ",
                S(11) + "BЫБИPAETCЯ БЛИЖAЙШEE ЗHAЧEHИE ИЗ CTAHДAPTOB;",
                S(5) + "DШT1, DШT2 - ЗHAЧEHИЯ ДИAMETPOB ШTOKA ГИДPOЦИЛИHДPA."},
               {kStars, ""}});
}

const Lines kPullingTitle = {S(23) + "ШTOK PAБOTAET HA BTЯГИBAHИE"};
const Lines kPushingTitle = {S(21) + "ШTOK PAБOTAET HA BЫTAЛKИBAHИE"};

/// The whole screen of a cylinder run, without the end-of-run message.
inline Lines cylinderScreen(const Lines& title, const Lines& rows) {
  const Lines modeQuestion = {S(5) + "УKAЖИTE KAK PAБOTAET ГИДPOЦИЛИHДP :", S(15) + "ЦИФPOЙ 3 - ECЛИ PAБOTAET HA BTЯГИBAHИE",
                              S(15) + "ЦИФPOЙ 4 - ECЛИ PAБOTAET HA BЫTAЛKИBAHИE"};
  return join({kPressurePrompt, kTypeQuestion, {S(5) + "BЫПOЛHЯETCЯ PACЧET ГИДPOЦИЛИHДPA "},
               {S(5) + "BBEДИTE ЗHAЧEHИЯ УCИЛИЯ F B KH, CKOPOCTИ V B M/C"}, kCylinderPower, kSafetyPrompt,
               pumpPower("   6.600"), kTableHeader, kCylinderRows, kPumpPrompt, kCylinderDelivery, kSpeedPrompt,
               kCylinderDiameters, kTubePrompt, kCylinderSpeeds, kFluidPrompt, kCylinderReynolds, kLengthPrompt,
               kCylinderAlong, kLocalPrompt, kCylinderLocal, kCylinderTotals, modeQuestion, title, kCylinderHeader, rows,
               {S(5) + "ПPOBEPKУ ПAPAMETPOB ГИДPOЦИЛИHДPA BЫПOЛHИTЬ CAMOCTOЯTEЛЬHO !"}, kThermal});
}

}  // namespace hd::test
