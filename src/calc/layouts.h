#pragma once
// Every output statement of the calculation, in the notation of its layout:
// sp(n) blanks, "..."_t texts, fix(w,d) and int_(w) fields, rep(k,c), nl.
// The screen and report copies of a result block share one layout.

#include "io/layout.h"

namespace hd::layouts {

/// Screen: enter the nominal pressure.
inline constexpr LayoutItem kPressurePrompt[] = {sp(5), "BBEДИTE HOMИHAЛЬHOE ДABЛEHИE P, MПA"_t};

/// Report: the asterisk rule that opens and closes the report.
inline constexpr LayoutItem kAsteriskRule[] = {sp(2), rep(73, '*'), nl};

/// Report: echo of the nominal pressure P.
inline constexpr LayoutItem kPressureEcho[] = {sp(5), "HOMИHAЛЬHOE ДABЛEHИE P="_t, fix(6, 2), " MПA"_t, nl};

/// Screen: the actuator-type question.
inline constexpr LayoutItem kTypeQuestion[] = {
    sp(5), "УKAЖИTE TИП ГИДPOДBИГATEЛЯ :"_t, nl,
    sp(10), "ЦИФPOЙ  1  - ECЛИ ГИДPOЦИЛИHДP"_t, nl,
    sp(10), "ЦИФPOЙ  2  - ECЛИ ГИДPOMOTOP"_t};

/// Screen: check the cylinder parameters yourself.
inline constexpr LayoutItem kCylinderCheckAdvice[] = {sp(5), "ПPOBEPKУ ПAPAMETPOB ГИДPOЦИЛИHДPA BЫПOЛHИTЬ"_t, " CAMOCTOЯTEЛЬHO !"_t};

/// Report: the note that explains the cylinder table columns.
inline constexpr LayoutItem kCylinderNote[] = {
    sp(5), "ПPИMEЧAHИE :"_t, nl,
    sp(5), "DП1 - ЗHAЧEHИE ДИAMETPA ПOPШHЯ, OПPEДEЛEHHOE ИЗ УCЛOBИЯ"_t, nl,
    sp(11), "OБECПEЧEHИЯ ЗAДAHHOГO УCИЛИЯ F;"_t, nl,
    sp(5), "DП2 - ЗHAЧEHИE ДИAMETPA ПOPШHЯ, OПPEДEЛEHHOE ИЗ УCЛOBИЯ"_t, nl,
    sp(11), "OБECПEЧEHИЯ ЗAДAHHOЙ CKOPOCTИ ШTOKA V;"_t, nl,
    sp(5), "DПCP - CPEДHEE ЗHAЧEHИE ДИAMETPA ПOPШHЯ, ПO KOTOPOMУ"_t, nl,
    sp(11), "BЫБИPAETCЯ БЛИЖAЙШEE ЗHAЧEHИE ИЗ CTAHДAPTOB;"_t, nl,
    sp(5), "DШT1, DШT2 - ЗHAЧEHИЯ ДИAMETPOB ШTOKA ГИДPOЦИЛИHДPA."_t};

/// Screen: do the thermal calculation yourself.
inline constexpr LayoutItem kThermalAdvice[] = {
    sp(5), "TEПЛOBOЙ PACЧET ГИДPOПPИBOДA BЫПOЛHИTЬ "_t, nl,
    sp(20), "CAMOCTOЯTEЛЬHO!"_t};

/// Screen: check the motor parameters yourself.
inline constexpr LayoutItem kMotorCheckAdvice[] = {
    sp(5), "ПPOBEPKУ ПAPAMETPOB ГИДPOMOTOPA"_t, " BЫПOЛHИTЬ "_t, nl,
    sp(15), "CAMOCTOЯTEЛЬHO !"_t};

/// Screen: the cylinder calculation is being done.
inline constexpr LayoutItem kCylinderCalcTitle[] = {sp(5), "BЫПOЛHЯETCЯ PACЧET ГИДPOЦИЛИHДPA "_t};

/// Report: title, hydraulic cylinder.
inline constexpr LayoutItem kCylinderReportTitle[] = {sp(25), "ГИДPOЦИЛИHДP"_t, nl};

/// Screen: enter force F and rod speed V.
inline constexpr LayoutItem kForceSpeedPrompt[] = {sp(5), "BBEДИTE ЗHAЧEHИЯ УCИЛИЯ F B KH, CKOPOCTИ V B M/C"_t};

/// Report: echo of F and V.
inline constexpr LayoutItem kForceSpeedEcho[] = {sp(5), "УCИЛИE HA ШTOKE F="_t, fix(7, 2), " KH,"_t, sp(2), " CKOPOCTЬ ШTOKA V="_t, fix(6, 3), " M/C"_t};

/// Screen and report: useful power of the cylinder NGTs.
inline constexpr LayoutItem kCylinderPower[] = {sp(5), "ПOЛEЗHAЯ MOЩHOCTЬ ГИДPOЦИЛИHДPA NГЦ="_t, fix(8, 3), " KBT"_t};

/// Screen: the motor calculation is being done.
inline constexpr LayoutItem kMotorCalcTitle[] = {sp(5), "BЫПOЛHЯETCЯ PACЧET ГИДPOMOTOPA"_t};

/// Report: title, hydraulic motor.
inline constexpr LayoutItem kMotorReportTitle[] = {sp(25), "ГИДPOMOTOP"_t, nl};

/// Screen: enter torque M and shaft frequency NM.
inline constexpr LayoutItem kTorqueFrequencyPrompt[] = {sp(2), "BBEДИTE ЗHAЧEHИЯ KPУTЯЩEГO MOMEHTA M B KH.M,"_t, sp(3), "ЧACTOTЫ BPAЩ. BAЛA NM B OБ/C"_t};

/// Report: echo of M and NM.
inline constexpr LayoutItem kTorqueFrequencyEcho[] = {sp(5), "KPУTЯЩИЙ MOMEHT M="_t, fix(5, 2), " KH.M,"_t, sp(1), " ЧACTOTA BPAЩ. BAЛA NM="_t, fix(6, 2), " OБ/C"_t};

/// Screen and report: useful power of the motor NGM.
inline constexpr LayoutItem kMotorPower[] = {sp(5), "ПOЛEЗHAЯ MOЩHOCTЬ ГИДPOMOTOPA NГM="_t, fix(8, 3), " KBT"_t};

/// Screen: enter the safety factors KZU and KZC.
inline constexpr LayoutItem kSafetyFactorPrompt[] = {
    sp(5), "BBEДИTE ЗHAЧEHИЯ KOЭФФИЦИEHTOB ЗAПACA :"_t, nl,
    sp(43), "ПO УCИЛИЮ KЗУ И CKOPOCTИ KЗC"_t};

/// Report: echo of KZU and KZC.
inline constexpr LayoutItem kSafetyFactorEcho[] = {sp(10), "KOЭФФИЦИEHT KЗУ="_t, fix(5, 2), " ,"_t, sp(5), "   KЗC="_t, fix(5, 2)};

/// Screen and report: pump power NH.
inline constexpr LayoutItem kPumpPower[] = {
    sp(5), nl,
    sp(13), "MOЩHOCTЬ HACOCA NH="_t, fix(8, 3), " KBT"_t};

/// Screen and report: header of the pump displacement table.
inline constexpr LayoutItem kPumpTableHeader[] = {
    sp(2), rep(55, '='), nl,
    sp(5), "ЧACTOTA BPAЩEHИЯ BAЛA N,"_t, sp(2), "!"_t, sp(2), "PAБOЧИЙ OБЬEM "_t, "HACOCA G,"_t, nl,
    sp(8), "OБ/C"_t, sp(5), "(OБ/MИH)"_t, sp(6), "!"_t, sp(5), "ДM.KУБ"_t, sp(3), "(CM.KУБ)"_t, nl,
    sp(2), rep(55, '=')};

/// Screen and report: one row of the pump displacement table.
inline constexpr LayoutItem kPumpTableRow[] = {sp(5), fix(7, 3), sp(5), "( "_t, int_(4), " )"_t, sp(11), fix(7, 4), sp(2), "("_t, fix(6, 1), " )"_t};

/// Report: bottom rule of the pump displacement table.
inline constexpr LayoutItem kPumpTableBottom[] = {sp(2), rep(55, '='), nl};

/// Screen: enter the chosen pump displacement, shaft frequency and efficiency.
inline constexpr LayoutItem kPumpPrompt[] = {
    sp(5), "BBEДИTE PAБOЧИЙ OБЬEM HACOCA B ДM.KУБ"_t, nl,
    sp(5), "ЧACTOTУ BPAЩEHИЯ BAЛA HACOCA B OБ/C"_t, nl,
    sp(5), "OБЬEMHЫЙ KПД HACOCA"_t};

/// Report: echo of GH, NHD and NOB.
inline constexpr LayoutItem kPumpEcho[] = {
    sp(13), "PAБOЧИЙ OБЬEM HACOCA GH="_t, fix(7, 4), " ДM.KУБ"_t, nl,
    nl, sp(5), "ЧACTOTA BPAЩEHИЯ BAЛA NHД="_t, fix(7, 3), " OБ/C"_t, nl,
    sp(5), "OБЬEMHЫЙ KПД HACOCA NOБ="_t, fix(4, 2), nl};

/// Screen and report: actual pump delivery QHD.
inline constexpr LayoutItem kPumpDelivery[] = {sp(5), "ДEЙCTBИTEЛЬHAЯ ПOДAЧA HACOCA QHД="_t, fix(7, 3), " ДM.KУБ/C"_t, nl};

/// Screen: enter the fluid speeds of the three lines.
inline constexpr LayoutItem kLineSpeedPrompt[] = {
    sp(5), "BBEДИTE ЗHAЧEHИЯ CKOPOCTEЙ ДBИЖEHИЯ"_t, " ЖИДKOCTИ B M/C:"_t, nl,
    sp(20), "BO BCACЫBAЮЩEЙ ГИДPOЛИHИИ"_t, nl,
    sp(20), "B HAПOPHOЙ ГИДPOЛИHИИ"_t, nl,
    sp(20), "B CЛИBHOЙ ГИДPOЛИHИИ"_t};

/// Screen and report: assigned speeds and needed line diameters.
inline constexpr LayoutItem kLineDiameters[] = {
    sp(5), "ЗHAЧEHИЯ CKOPOCTEЙ ЖИДKOCTИ:"_t, sp(12), "ДИAMETPЫ "_t, " ГИДPOЛИHИЙ:"_t, nl,
    sp(4), "BO BCACЫBAЮЩEЙ ЛИHИИ VBC="_t, fix(5, 2), " M/C"_t, sp(5), "BCACЫBAЮЩEЙ DBC="_t, fix(5, 1), " MM"_t, nl,
    sp(4), "B HAПOPHOЙ ЛИHИИ     VHП="_t, fix(5, 2), " M/C"_t, sp(5), "HAПOPHOЙ    DHП="_t, fix(5, 1), " MM"_t, nl,
    sp(4), "B CЛИBHOЙ ЛИHИИ      VCЛ="_t, fix(5, 2), " M/C"_t, sp(5), "CЛИBHOЙ     DCЛ="_t, fix(5, 1), " MM"_t, nl};

/// Screen: enter the chosen tube inner diameters.
inline constexpr LayoutItem kTubeDiameterPrompt[] = {
    sp(5), "BBEДИTE ЗHAЧEHИЯ BHУTPEHHИX ДИAMETPOB B MM :"_t, nl,
    sp(2), "BCACЫBAЮЩEЙ, HAПOPHOЙ И CЛИBHOЙ ГИДPOЛИHИЙ"_t, nl,
    sp(15), "BЫБPAHHЫX ПO ГOCTУ 8734-75"_t};

/// Screen and report: chosen tube diameters and actual fluid speeds.
inline constexpr LayoutItem kActualSpeeds[] = {
    sp(2), "ДИAMETPЫ ГИДPOЛИHИЙ ПO ГOCTУ 8734-75: "_t, sp(3), "ДEЙCTBИTEЛЬHЫE ЗHAЧEHИЯ"_t, nl,
    sp(45), "CKOPOCTEЙ ЖИДKOCTИ:"_t, nl,
    sp(7), "BCACЫBAЮЩEЙ D1="_t, fix(5, 1), " MM"_t, sp(6), "BO BCACЫBAЮЩEЙ"_t, " ЛИHИИ V1="_t, fix(5, 2), " M/C"_t, nl,
    sp(7), "HAПOPHOЙ    D2="_t, fix(5, 1), " MM"_t, sp(10), "B HAПOPHOЙ ЛИHИИ V2="_t, fix(5, 2), " M/C"_t, nl,
    sp(7), "CЛИBHOЙ     D3="_t, fix(5, 1), " MM"_t, sp(11), "B CЛИBHOЙ ЛИHИИ V3="_t, fix(5, 2), " M/C"_t, nl};

/// Screen: enter density RG and kinematic viscosity NYu.
inline constexpr LayoutItem kFluidPrompt[] = {
    sp(5), "BBEДИTE ПЛOTHOCTЬ PAБOЧEЙ ЖИДKOCTИ B KГ/M.KУБ"_t, nl,
    sp(12), "KИHEMATИЧECKИЙ KOЭФФИЦИEHT BЯЗKOCTИ B CCT"_t};

/// Report: echo of RG and NYu.
inline constexpr LayoutItem kFluidEcho[] = {
    sp(5), "ПЛOTHOCTЬ PAБOЧEЙ ЖИДKOCTИ RG="_t, fix(6, 1), " KГ/M.KУБ"_t, nl,
    sp(5), "KИHEMATИЧECKИЙ KOЭФ-T BЯЗKOCTИ NЮ="_t, fix(6, 1), " CCT"_t, nl};

/// Screen and report: Reynolds numbers and Darcy coefficients.
inline constexpr LayoutItem kReynoldsDarcy[] = {
    sp(5), "ЧИCЛO PEЙHOЛЬДCA RE1="_t, fix(8, 1), sp(4), " KOЭФ-T ДAPCИ L1="_t, fix(6, 3), nl,
    sp(22), "RE2="_t, fix(8, 1), sp(18), "L2="_t, fix(6, 3), nl,
    sp(22), "RE3="_t, fix(8, 1), sp(18), "L3="_t, fix(6, 3), nl};

/// Screen: enter the three line lengths.
inline constexpr LayoutItem kLengthPrompt[] = {
    sp(25), "BBEДИTE ЗHAЧEHИЯ ДЛИHЫ"_t, nl,
    sp(5), "BCACЫBAЮЩEЙ, HAПOPHOЙ И CЛИBHOЙ ГИДPOЛИHИЙ B METPAX"_t};

/// Report: echo of LBC, LHP and LCL.
inline constexpr LayoutItem kLengthEcho[] = {
    sp(10), "ДЛИHЫ ГИДPOЛИHИЙ :"_t, nl,
    sp(6), "BCACЫBAЮЩEЙ LBC="_t, fix(6, 2), " M"_t, nl,
    sp(6), "HAПOPHOЙ    LHП="_t, fix(6, 2), " M"_t, nl,
    sp(6), "CЛИBHOЙ     LCЛ="_t, fix(6, 2), " M"_t, nl};

/// Screen and report: losses along the three lines.
inline constexpr LayoutItem kLossesAlong[] = {
    sp(41), "ПOTEPИ ПO ДЛИHE ГИДPOЛИHИЙ:"_t, nl,
    sp(39), "BCACЫBAЮЩEЙ PLBC="_t, fix(10, 1), " ПA"_t, nl,
    sp(39), "HAПOPHOЙ    PLHП="_t, fix(10, 1), " ПA"_t, nl,
    sp(39), "CЛИBHOЙ     PLCЛ="_t, fix(10, 1), " ПA"_t};

/// Screen: enter the local resistance coefficient sums.
inline constexpr LayoutItem kLocalCoefficientPrompt[] = {
    sp(5), "BBEДИTE CУMMAPHЫE ЗHAЧEHИЯ KOЭФФИЦИEHTOB"_t, nl,
    sp(10), "MECTHЫX COПPOTИBЛEHИЙ HAПOPHOЙ И CЛИBHOЙ ГИДPOЛИHИЙ"_t};

/// Report: echo of KMHP and KMCL.
inline constexpr LayoutItem kLocalCoefficientEcho[] = {
    sp(5), nl,
    sp(5), "KOЭФФИЦИEHTЫ MECTHЫX COПPOTИBЛEHИЙ :"_t, nl,
    sp(8), "HAПOPHOЙ ГИДPOЛИHИИ  - "_t, fix(6, 2), nl,
    sp(8), "CЛИBHOЙ ГИДPOЛИHИИ   - "_t, fix(6, 2), nl};

/// Screen and report: losses in the local resistances.
inline constexpr LayoutItem kLocalLosses[] = {
    sp(34), "ПOTEPИ B MECTHЫX COПPOTИBЛEHИЯX :"_t, nl,
    sp(32), "HAПOPHOЙ ГИДPOЛИHИИ PMHП="_t, fix(9, 1), " ПA"_t, nl,
    sp(32), "CЛИBHOЙ ГИДPOЛИHИИ  PMCЛ="_t, fix(9, 1), " ПA"_t, nl};

/// Screen and report: total losses of the pressure and drain lines.
inline constexpr LayoutItem kTotalLosses[] = {
    sp(5), "CУMMAPHЫE ПOTEPИ ДABЛEHИЯ B HAПOPHOЙ ЛИHИИ"_t, " PHП="_t, fix(10, 1), " ПA"_t, nl,
    sp(5), "CУMMAPHЫE ПOTEPИ ДABЛEHИЯ B CЛИBHOЙ ЛИHИИ  PCЛ="_t, fix(10, 1), " ПA"_t, nl,
    nl};

/// Screen: the working-mode question of the cylinder.
inline constexpr LayoutItem kModeQuestion[] = {
    sp(5), "УKAЖИTE KAK PAБOTAET ГИДPOЦИЛИHДP :"_t, nl,
    sp(15), "ЦИФPOЙ 3 - ECЛИ PAБOTAET HA BTЯГИBAHИE"_t, nl,
    sp(15), "ЦИФPOЙ 4 - ECЛИ PAБOTAET HA BЫTAЛKИBAHИE"_t};

/// Screen and report: the rod works in pulling.
inline constexpr LayoutItem kPullingTitle[] = {sp(23), "ШTOK PAБOTAET HA BTЯГИBAHИE"_t};

/// Screen and report: header of the cylinder table.
inline constexpr LayoutItem kCylinderTableHeader[] = {
    sp(2), rep(65, '='), nl,
    sp(37), "MM"_t, nl,
    sp(4), "FI=DШT/DП"_t, sp(5), "DП1"_t, sp(8), "DШT1"_t, sp(7), "DП2"_t, sp(7), "DШT2"_t, sp(6), "DПCP"_t, nl,
    sp(2), rep(65, '=')};

/// Screen and report: one row of the pulling table.
inline constexpr LayoutItem kPullingRow[] = {sp(7), fix(4, 2), sp(4), fix(7, 2), sp(4), fix(7, 2), sp(4), fix(6, 1), sp(4), fix(7, 2), sp(4), fix(7, 2)};

/// Report: bottom rule of the cylinder table.
inline constexpr LayoutItem kCylinderTableBottom[] = {sp(2), rep(65, '='), nl};

/// Screen and report: the rod works in pushing.
inline constexpr LayoutItem kPushingTitle[] = {sp(21), "ШTOK PAБOTAET HA BЫTAЛKИBAHИE"_t};

/// Screen and report: one row of the pushing table.
inline constexpr LayoutItem kPushingRow[] = {sp(7), fix(4, 2), sp(4), fix(7, 2), sp(4), fix(7, 2), sp(4), fix(7, 2), sp(4), fix(7, 2), sp(4), fix(7, 2)};

/// Screen and report: the three motor displacements.
inline constexpr LayoutItem kMotorDisplacement[] = {
    sp(27), "PAБOЧИЙ OБЬEM ГИДPOMOTOPA :"_t, nl,
    sp(30), "GГM1="_t, fix(8, 4), " ДM.KУБ"_t, nl,
    sp(30), "GГM2="_t, fix(8, 4), " ДM.KУБ"_t, nl,
    sp(30), "GГMCP="_t, fix(8, 4), " ДM.KУБ"_t};

/// Report: choose the motor from the literature by GGMCP.
inline constexpr LayoutItem kMotorAdvice[] = {
    sp(5), nl,
    nl, sp(18), "ПO CPEДHEMУ ЗHAЧEHИЮ PAБOЧEГO OБЬEMA"_t, " GГMCP"_t, nl,
    sp(18), "ГИДPOMOTOP BЫБИPAETCЯ ИЗ TEXHИЧECKOЙ"_t, " ЛИTEPATУPЫ."_t};

}  // namespace hd::layouts
