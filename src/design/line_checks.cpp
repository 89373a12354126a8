#include "design/check_kit.h"

#include <algorithm>
#include <cmath>

namespace hd::design {

const Line kLines[3] = {
    {"line.suction.speed", "line.suction.range", "line.suction.regime", "tube.suction", "vbc", "dbc", "d1", "v1", "re1",
     "во всасывающей", "Всасывающая линия", "suction"},
    {"line.pressure.speed", "line.pressure.range", "line.pressure.regime", "tube.pressure", "vhp", "dhp", "d2", "v2",
     "re2", "в напорной", "Напорная линия", "pressure"},
    {"line.drain.speed", "line.drain.range", "line.drain.regime", "tube.drain", "vcl", "dcl", "d3", "v3", "re3",
     "в сливной", "Сливная линия", "drain"},
};

std::optional<Band> recommendedSpeed(const Figures& f, std::size_t line) {
  if (line == 0) return kSuctionSpeed;
  if (line == 2) return kDrainSpeed;
  const auto p = f.get("p");
  if (!p) return std::nullopt;
  return pressureLineSpeed(*p);
}

/// The pressure a line's wall must hold, MPa: the nominal pressure in the
/// pressure line, the drain line's own losses (at least one atmosphere) in the
/// drain line, one atmosphere of vacuum in the suction line.
double linePressure(const Figures& f, std::size_t line) {
  if (line == 1) return *f.get("p");
  const auto pcl = f.get("pcl");
  if (line == 2) return std::max(kSuctionPressureMPa, pcl ? *pcl * 1e-6 : 0.0);
  return kSuctionPressureMPa;
}

namespace {


Check actualSpeed(const Figures& f, const Line& l) {
  const auto chosen = f.get(l.chosen), actual = f.get(l.actual), d = f.get(l.tube), needed = f.get(l.needed);
  if (!chosen || !actual || !d || !needed) return notReached(l.speedId, l.actual, "m/s");
  const float high = *chosen * static_cast<float>(kSpeedTolerance);
  Check c = made(l.speedId, l.actual, "m/s", *actual, *actual <= high);
  c.high = b32(high);
  if (*actual <= high) {
    c.ru = cap(l.ru) + " линии жидкость идёт со скоростью " + R(*actual) + " м/с, не быстрее выбранных " +
           R(*chosen) + " м/с (допуск " + R((kSpeedTolerance - 1) * 100) + " %).";
    c.en = std::string("The fluid runs at ") + E(*actual) + " m/s in the " + l.en + " line, no faster than the " +
           E(*chosen) + " m/s chosen (" + E((kSpeedTolerance - 1) * 100) + " % allowed).";
  } else {
    c.ru = cap(l.ru) + " линии жидкость идёт со скоростью " + R(*actual) + " м/с, быстрее выбранных " +
           R(*chosen) + " м/с: труба " + R(*d) + " мм уже нужных " + R(*needed) +
           " мм; возьмите трубу с внутренним диаметром не меньше " + R(*needed) + " мм.";
    c.en = std::string("The fluid runs at ") + E(*actual) + " m/s in the " + l.en + " line, faster than the " +
           E(*chosen) + " m/s chosen: the tube of " + E(*d) + " mm is narrower than the " + E(*needed) +
           " mm worked out; take a tube of at least " + E(*needed) + " mm inside.";
  }
  return c;
}

Check speedRange(const Figures& f, std::size_t i) {
  const Line& l = kLines[i];
  const auto chosen = f.get(l.chosen);
  const auto band = recommendedSpeed(f, i);
  if (!chosen || !band) return notReached(l.rangeId, l.chosen, "m/s");
  const bool ok = *chosen >= band->low && *chosen <= band->high;
  Check c = made(l.rangeId, l.chosen, "m/s", *chosen, ok);
  c.low = b32(band->low);
  c.high = b32(band->high);
  const std::string range = R(band->low) + "–" + R(band->high) + " м/с", rangeEn = E(band->low) + " to " + E(band->high) + " m/s";
  const std::string at = i == 1 ? std::string(" при давлении ") + R(*f.get("p")) + " МПа" : "";
  const std::string atEn = i == 1 ? std::string(" at ") + E(*f.get("p")) + " MPa" : "";
  if (ok) {
    c.ru = std::string("Скорость ") + R(*chosen) + " м/с " + l.ru + " линии в рекомендованных пределах " + range + at + ".";
    c.en = std::string("The ") + l.en + " line's speed of " + E(*chosen) + " m/s lies in the recommended " + rangeEn +
           atEn + ".";
  } else if (*chosen < band->low) {
    c.ru = std::string("Скорость ") + R(*chosen) + " м/с " + l.ru + " линии ниже рекомендованных " + range + at +
           ": труба выйдет шире, чем нужно; выберите скорость не меньше " + R(band->low) + " м/с.";
    c.en = std::string("The ") + l.en + " line's speed of " + E(*chosen) + " m/s is below the recommended " + rangeEn +
           atEn + ": its tube comes out wider than it need be; choose at least " + E(band->low) + " m/s.";
  } else {
    c.ru = std::string("Скорость ") + R(*chosen) + " м/с " + l.ru + " линии выше рекомендованных " + range + at +
           (i == 0 ? ": насос может кавитировать" : ": потери и удары в линии растут") + "; выберите скорость не больше " +
           R(band->high) + " м/с.";
    c.en = std::string("The ") + l.en + " line's speed of " + E(*chosen) + " m/s is above the recommended " + rangeEn +
           atEn + (i == 0 ? ": the pump may cavitate" : ": losses and shocks in the line grow") +
           "; choose at most " + E(band->high) + " m/s.";
  }
  return c;
}

Check regime(const Figures& f, const Line& l) {
  const auto re = f.get(l.re);
  if (!re) return notReached(l.regimeId, l.re, "");
  const bool uncertain = *re >= kTransitionReynolds.low && *re <= kTransitionReynolds.high;
  Check c = made(l.regimeId, l.re, "", *re, !uncertain);
  const bool laminar = *re <= kCriticalReynolds;
  // The passing side of the band the line is on: the binary32 value next to
  // the band's end.
  if (laminar)
    c.high = std::nextafter(static_cast<float>(kTransitionReynolds.low), 0.0f);
  else
    c.low = std::nextafter(static_cast<float>(kTransitionReynolds.high), 1e9f);
  const std::string band = R(kTransitionReynolds.low) + "–" + R(kTransitionReynolds.high);
  const std::string bandEn = E(kTransitionReynolds.low) + " to " + E(kTransitionReynolds.high);
  if (!uncertain) {
    c.ru = cap(l.ru) + " линии Re = " + R(*re) + ": режим " + (laminar ? "ламинарный" : "турбулентный") +
           ", вдали от перехода при Re = " + R(kCriticalReynolds) + ".";
    c.en = std::string("The ") + l.en + " line's Reynolds number is " + E(*re) + ": the flow is " +
           (laminar ? "laminar" : "turbulent") + ", clear of the switch at Re = " + E(kCriticalReynolds) + ".";
  } else {
    c.ru = cap(l.ru) + " линии Re = " + R(*re) + " в переходной области " + band +
           ": трение и потери неопределённы (до 40 %); измените диаметр трубы, чтобы уйти из этой области.";
    c.en = std::string("The ") + l.en + " line's Reynolds number of " + E(*re) + " lies in the transition band " +
           bandEn + ": its friction and losses are uncertain by up to 40 %; change the tube's diameter to leave the band.";
  }
  return c;
}

Check losses(const Figures& f) {
  const auto php = f.get("php"), pcl = f.get("pcl"), p = f.get("p");
  if (!php || !pcl || !p) return notReached("losses.total", "php+pcl", "Pa");
  const float total = *php + *pcl;
  const float high = (*p * 1000000.0f) * static_cast<float>(kLossShare);
  Check c = made("losses.total", "php+pcl", "Pa", total, total <= high);
  c.high = b32(high);
  const double share = *p > 0 ? static_cast<double>(total) / (static_cast<double>(*p) * 1e6) * 100 : 0;
  if (total <= high) {
    c.ru = "Потери в напорной и сливной линиях " + R(total) + " Па — " + R(share) + " % номинального давления, не больше " +
           R(kLossShare * 100) + " %.";
    c.en = "The losses of the pressure and drain lines, " + E(total) + " Pa, are " + E(share) +
           " % of the nominal pressure, within " + E(kLossShare * 100) + " %.";
  } else {
    c.ru = "Потери в напорной и сливной линиях " + R(total) + " Па — " + R(share) + " % номинального давления, больше " +
           R(kLossShare * 100) + " %: возьмите трубы шире, укоротите линии или уменьшите местные сопротивления.";
    c.en = "The losses of the pressure and drain lines, " + E(total) + " Pa, are " + E(share) +
           " % of the nominal pressure, over " + E(kLossShare * 100) +
           " %: take wider tubes, shorter lines or fewer local resistances.";
  }
  return c;
}

}  // namespace

void lineChecks(const Figures& f, std::vector<Check>& c) {
  for (std::size_t i = 0; i < std::size(kLines); ++i) c.push_back(speedRange(f, i));
  for (const Line& l : kLines) c.push_back(actualSpeed(f, l));
  c.push_back(plausible(f, "fluid.density", "rg", "kg/m3", kDensity, "Плотность жидкости", " кг/м³",
                        "The fluid's density", " kg/m³",
                        "похоже на ошибку единиц; плотность вводится в кг/м³ (минеральное масло около 880).",
                        "it looks like a slip of units; the density is entered in kg/m³ (mineral oil about 880)."));
  c.push_back(plausible(f, "fluid.viscosity", "nyu", "cSt", kViscosity, "Вязкость жидкости", " сСт",
                        "The fluid's viscosity", " cSt",
                        "похоже на ошибку единиц; вязкость вводится в сСт, то есть мм²/с (масло ВМГЗ около 10–30).",
                        "it looks like a slip of units; the viscosity is entered in cSt, mm²/s (hydraulic oils about 10 to 100)."));
  for (const Line& l : kLines) c.push_back(regime(f, l));
  c.push_back(losses(f));
}

}  // namespace hd::design
