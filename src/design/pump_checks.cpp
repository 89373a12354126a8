#include "design/check_kit.h"

#include <algorithm>
#include <cmath>

#include "design/nominal_pressures.h"

namespace hd::design {

namespace {

/// The pump's rules.
constexpr Rule kPumpRules[] = {
    {"pressure.standard", "p", "MPa", "GOST 12445-80"},
};

/// The nominal pressure against the row of GOST 12445-80.
Check pressureStandard(const Figures& f) {
  const Rule& rule = ruleOf(kPumpRules, "pressure.standard");
  const auto p = f.get("p");
  if (!p) return notReached(rule);
  const double* standard = nullptr;
  const double* next = nullptr;
  for (const double& s : kNominalPressuresMPa) {
    if (static_cast<float>(s) == *p) standard = &s;
    if (!next && s > *p) next = &s;
  }
  Check c = made(rule, *p, standard != nullptr);
  if (standard)
    tell(c, "pressure.standard.ok", {{"p", *p}});
  else if (next)
    tell(c, "pressure.standard.next", {{"p", *p}, {"next", *next}});
  else
    tell(c, "pressure.standard.none", {{"p", *p}});
  return c;
}

}  // namespace

/// What the pump power asks at the nominal pressure, dm³/s.
std::optional<float> need(const Figures& f) {
  const auto nh = f.get("nh"), p = f.get("p");
  if (!nh || !p || *p == 0) return std::nullopt;
  return *nh / *p;
}

namespace {

Check pumpDelivery(const Figures& f) {
  const auto qhd = f.get("qhd"), q = need(f);
  if (!qhd || !q) return notReached("pump.delivery", "qhd", "dm3/s");
  const float high = *q * static_cast<float>(kDeliveryMargin);
  Check c = made("pump.delivery", "qhd", "dm3/s", *qhd, *q > 0 && *qhd >= *q && *qhd <= high);
  c.low = b32(*q);
  if (*q > 0) c.high = b32(high);
  const std::string qr = R(*qhd), nr = R(*q), qe = E(*qhd), ne = E(*q);
  if (!(*q > 0)) {
    c.ru = "Потребная подача NH/P = " + nr + " дм³/с не положительна: проверьте нагрузку, коэффициенты запаса и давление.";
    c.en = "The delivery the pump power needs, NH/P = " + ne +
           " dm³/s, is not positive: check the load, the safety factors and the pressure.";
  } else if (*qhd < *q) {
    c.ru = "Подача насоса " + qr + " дм³/с меньше потребной " + nr +
           " дм³/с (NH/P): гидродвигатель не разовьёт заданную скорость; возьмите насос с большим рабочим объёмом или "
           "частотой вращения.";
    c.en = "The pump delivers " + qe + " dm³/s where the pump power needs " + ne +
           " dm³/s at the nominal pressure (NH/P): the actuator cannot reach its speed; choose a pump with a larger "
           "displacement or shaft speed.";
  } else if (*qhd > high) {
    c.ru = "Подача насоса " + qr + " дм³/с больше потребной " + nr + " дм³/с (NH/P) более чем на " +
           R((kDeliveryMargin - 1) * 100) +
           " %: излишек уйдёт через предохранительный клапан в тепло; возьмите насос меньшего рабочего объёма.";
    c.en = "The pump delivers " + qe + " dm³/s, more than " + E((kDeliveryMargin - 1) * 100) + " % over the " + ne +
           " dm³/s the pump power needs (NH/P): the surplus goes over the relief valve as heat; choose a smaller pump.";
  } else {
    c.ru = "Подача насоса " + qr + " дм³/с покрывает потребную " + nr + " дм³/с (NH/P) с запасом не более " +
           R((kDeliveryMargin - 1) * 100) + " %.";
    c.en = "The pump delivers " + qe + " dm³/s, covering the " + ne + " dm³/s the pump power needs (NH/P) within " +
           E((kDeliveryMargin - 1) * 100) + " %.";
  }
  return c;
}

Check pumpUnits(const Figures& f) {
  const auto qhd = f.get("qhd"), q = need(f), gh = f.get("gh");
  if (!qhd || !q || !gh) return notReached("pump.units", "qhd", "dm3/s");
  const float high = *q * static_cast<float>(kUnitSlipFactor);
  const bool slip = *q > 0 && *qhd > high;
  Check c = made("pump.units", "qhd", "dm3/s", *qhd, !slip);
  if (*q > 0) c.high = b32(high);
  if (slip) {
    const double times = static_cast<double>(*qhd) / *q;
    c.ru = "Подача " + R(*qhd) + " дм³/с в " + R(times) + " " + std::string(timesRu(times)) + " больше потребной " + R(*q) +
           " дм³/с: похоже, рабочий объём введён в см³ вместо дм³ (GH = " + R(*gh) + " см³ — это " + R(*gh / 1000) +
           " дм³).";
    c.en = "The delivery of " + E(*qhd) + " dm³/s is " + E(times) + " times the " + E(*q) +
           " dm³/s needed: the displacement looks typed in cm³ where dm³ are asked (GH = " + E(*gh) + " cm³ is " +
           E(*gh / 1000) + " dm³).";
  } else {
    c.ru = "Подача " + R(*qhd) + " дм³/с соразмерна потребной " + R(*q) + " дм³/с: единицы рабочего объёма верны.";
    c.en = "The delivery of " + E(*qhd) + " dm³/s is of the order of the " + E(*q) +
           " dm³/s needed: the displacement's unit is right.";
  }
  return c;
}


}  // namespace

void pumpChecks(const Figures& f, std::vector<Check>& c) {
  c.push_back(pressureStandard(f));
  c.push_back(pumpDelivery(f));
  c.push_back(pumpUnits(f));
  c.push_back(plausible(f, "pump.efficiency", "nob", "", kVolumetricEfficiency, "Объёмный КПД насоса", "",
                        "The pump's volumetric efficiency", "",
                        "введите долю единицы (0,95, а не 95).", "enter it as a fraction of one (0.95, not 95)."));
}

}  // namespace hd::design
