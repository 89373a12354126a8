#include "design/checks.h"

#include <algorithm>
#include <cmath>

#include "design/choices.h"
#include "design/design_limits.h"
#include "design/nominal_pressures.h"
#include "design/sentence_number.h"

namespace hd::design {

std::string_view verdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Ok: return "ok";
    case Verdict::Warn: return "warn";
    case Verdict::NotReached: break;
  }
  return "not-reached";
}

namespace {

/// A number in a Russian and in an English sentence.
std::string R(double x) { return numberRu(x); }

/// "раз" or "раза" after a number written by R: "в 2 раза", "в 5 раз", "в 1,5 раза".
std::string_view timesRu(double x) {
  const std::string text = R(x);
  if (text.find(',') != std::string::npos) return "раза";
  const std::size_t n = text.size();
  const char last = text[n - 1], tens = n > 1 ? text[n - 2] : '0';
  return last >= '2' && last <= '4' && tens != '1' ? "раза" : "раз";
}
std::string E(double x) { return numberEn(x); }

/// A sentence part with its first letter made a capital (Cyrillic "в" only).
std::string cap(std::string_view s) {
  if (s.substr(0, 2) == "в") return "В" + std::string(s.substr(2));
  return std::string(s);
}

/// A value held as binary32, as the figures are.
double b32(double x) { return static_cast<double>(static_cast<float>(x)); }

/// The figures of a run by name.
class Figures {
 public:
  explicit Figures(const RunFigures& run) : run_(run) {}

  std::optional<float> get(std::string_view name) const {
    for (const Figure& f : run_.values())
      if (f.name == name) return static_cast<float>(f.value);
    return std::nullopt;
  }

  const RunFigures& run() const { return run_; }

 private:
  const RunFigures& run_;
};

std::optional<float> inRow(const FigureRow& row, std::string_view name) {
  for (const Figure& f : row)
    if (f.name == name) return static_cast<float>(f.value);
  return std::nullopt;
}

Check notReached(std::string_view id, std::string_view figure, std::string_view unit) {
  Check c;
  c.id = id;
  c.figure = figure;
  c.unit = unit;
  c.verdict = Verdict::NotReached;
  c.ru = "Расчёт закончился раньше, чем получены величины этой проверки: она не выполнена.";
  c.en = "The run ended before the figures of this check: it was not made.";
  return c;
}

Check made(std::string_view id, std::string_view figure, std::string_view unit, double value, bool ok) {
  Check c;
  c.id = id;
  c.figure = figure;
  c.unit = unit;
  c.value = b32(value);
  c.verdict = ok ? Verdict::Ok : Verdict::Warn;
  return c;
}

/// The nominal pressure against the row of GOST 12445-80.
Check pressureStandard(const Figures& f) {
  const auto p = f.get("p");
  if (!p) return notReached("pressure.standard", "p", "MPa");
  const double* standard = nullptr;
  for (const double& s : kNominalPressuresMPa)
    if (static_cast<float>(s) == *p) standard = &s;
  Check c = made("pressure.standard", "p", "MPa", *p, standard != nullptr);
  if (standard) {
    c.ru = "Номинальное давление " + R(*p) + " МПа входит в ряд ГОСТ 12445-80.";
    c.en = "The nominal pressure of " + E(*p) + " MPa is one of the row of GOST 12445-80.";
    return c;
  }
  const double* next = nullptr;
  for (const double& s : kNominalPressuresMPa)
    if (s > *p) {
      next = &s;
      break;
    }
  c.ru = "Номинальное давление " + R(*p) + " МПа не входит в ряд ГОСТ 12445-80" +
         (next ? "; ближайшее большее стандартное — " + R(*next) + " МПа." : ".");
  c.en = "The nominal pressure of " + E(*p) + " MPa is not in the row of GOST 12445-80" +
         (next ? "; the next standard one above is " + E(*next) + " MPa." : ".");
  return c;
}

/// What the pump power asks at the nominal pressure, dm³/s.
std::optional<float> need(const Figures& f) {
  const auto nh = f.get("nh"), p = f.get("p");
  if (!nh || !p || *p == 0) return std::nullopt;
  return *nh / *p;
}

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

/// An entered figure against the band of plausible values.
Check plausible(const Figures& f, std::string_view id, std::string_view name, std::string_view unit, Band band,
                const std::string& whatRu, const std::string& unitRu, const std::string& whatEn,
                const std::string& unitEn, const std::string& slipRu, const std::string& slipEn) {
  const auto x = f.get(name);
  if (!x) return notReached(id, name, unit);
  const bool ok = *x >= band.low && *x <= band.high;
  Check c = made(id, name, unit, *x, ok);
  c.low = b32(band.low);
  c.high = b32(band.high);
  const std::string range = R(band.low) + "–" + R(band.high) + unitRu, rangeEn = E(band.low) + " to " + E(band.high) + unitEn;
  if (ok) {
    c.ru = whatRu + " " + R(*x) + unitRu + " в пределах обычных " + range + ".";
    c.en = whatEn + " of " + E(*x) + unitEn + " lies within the usual " + rangeEn + ".";
  } else {
    c.ru = whatRu + " " + R(*x) + unitRu + " вне обычных " + range + ": " + slipRu;
    c.en = whatEn + " of " + E(*x) + unitEn + " lies outside the usual " + rangeEn + ": " + slipEn;
  }
  return c;
}

/// One line of the drive and the names of its figures.
struct Line {
  std::string_view speedId, rangeId, regimeId, tubeId;
  std::string_view chosen, needed, tube, actual, re;
  const char* ru;      ///< "во всасывающей", the line's place in a sentence
  const char* ruName;  ///< "Всасывающая линия"
  const char* en;
};

constexpr Line kLines[] = {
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

/// The load a cylinder run's pairs are judged by, when the run reached it.
std::optional<CylinderLoad> cylinderLoad(const Figures& f) {
  const auto fv = f.get("f"), v = f.get("v"), p = f.get("p"), php = f.get("php"), pcl = f.get("pcl"), qhd = f.get("qhd");
  if (!fv || !v || !p || !php || !pcl || !qhd) return std::nullopt;
  return CylinderLoad{*fv, *v, *p, *php, *pcl, *qhd, f.run().mode() == "pushing"};
}

std::vector<CylinderPair> cylinderPairs(const Figures& f) {
  std::vector<CylinderPair> pairs;
  const auto load = cylinderLoad(f);
  if (!load) return pairs;
  for (const FigureRow& row : f.run().cylinderTable()) {
    const auto fi = inRow(row, "fi"), dp1 = inRow(row, "dp1"), dp2 = inRow(row, "dp2"), dpcp = inRow(row, "dpcp");
    if (!fi || !dp1 || !dp2 || !dpcp) continue;
    if (auto pair = cylinderPair(*load, *fi, *dp1, *dp2, *dpcp)) pairs.push_back(*pair);
  }
  return pairs;
}

/// The pair to take: the first row whose pair meets the load, else the one
/// that comes nearest to it.
std::optional<CylinderPair> recommendedPair(const std::vector<CylinderPair>& pairs, const CylinderLoad& load) {
  for (const CylinderPair& p : pairs)
    if (p.meets) return p;
  std::optional<CylinderPair> best;
  double bestShare = -1e30;
  for (const CylinderPair& p : pairs) {
    const double share = std::min(load.f > 0 ? p.force / load.f : 1.0f, load.v > 0 ? p.speed / load.v : 1.0f);
    if (share > bestShare) best = p, bestShare = share;
  }
  return best;
}

std::string pairRu(const CylinderPair& p) {
  return "поршень " + R(p.piston) + " мм и шток " + R(p.rod) + " мм (FI = " + R(p.fi) + ")";
}
std::string pairEn(const CylinderPair& p) {
  return "the piston of " + E(p.piston) + " mm with the rod of " + E(p.rod) + " mm (FI = " + E(p.fi) + ")";
}

void cylinderChecks(const Figures& f, std::vector<Check>& out) {
  const auto load = cylinderLoad(f);
  const auto pairs = cylinderPairs(f);
  const auto pair = load ? recommendedPair(pairs, *load) : std::nullopt;
  if (!load || !pair || f.run().cylinderTable().size() < 7) {
    out.push_back(notReached("cylinder.force", "fstd", "kN"));
    out.push_back(notReached("cylinder.speed", "vstd", "m/s"));
    return;
  }
  Check force = made("cylinder.force", "fstd", "kN", pair->force, pair->force >= load->f);
  force.low = b32(load->f);
  Check speed = made("cylinder.speed", "vstd", "m/s", pair->speed, pair->speed >= load->v);
  speed.low = b32(load->v);
  const std::string which = "По ГОСТ 6540-68 " + pairRu(*pair), whichEn = "By GOST 6540-68, " + pairEn(*pair);
  force.ru = which + " дают усилие " + R(pair->force) + " кН при давлении за вычетом потерь" +
             (force.verdict == Verdict::Ok ? ", не меньше заданных " + R(load->f) + " кН."
                                           : ", меньше заданных " + R(load->f) +
                                                 " кН: ни одна строка таблицы не даёт и усилия, и скорости; повысьте давление или подачу.");
  force.en = whichEn + " gives " + E(pair->force) + " kN at the nominal pressure less the losses" +
             (force.verdict == Verdict::Ok ? ", at least the " + E(load->f) + " kN asked."
                                           : ", less than the " + E(load->f) +
                                                 " kN asked: no row of the table gives both force and speed; raise the pressure or the delivery.");
  speed.ru = which + " дают с выбранным насосом скорость штока " + R(pair->speed) + " м/с" +
             (speed.verdict == Verdict::Ok ? ", не меньше заданных " + R(load->v) + " м/с."
                                           : ", меньше заданных " + R(load->v) +
                                                 " м/с: ни одна строка таблицы не даёт и усилия, и скорости; возьмите насос с большей подачей.");
  speed.en = whichEn + " moves the rod at " + E(pair->speed) + " m/s with the pump chosen" +
             (speed.verdict == Verdict::Ok ? ", at least the " + E(load->v) + " m/s asked."
                                           : ", less than the " + E(load->v) +
                                                 " m/s asked: no row of the table gives both force and speed; choose a pump that delivers more.");
  out.push_back(std::move(force));
  out.push_back(std::move(speed));
}

struct MotorLoad {
  float ggm1, ggm2, ggmcp, p, losses, qhd, m, nm;
};

std::optional<MotorLoad> motorLoad(const Figures& f) {
  const auto g1 = f.get("ggm1"), g2 = f.get("ggm2"), gcp = f.get("ggmcp"), p = f.get("p"), php = f.get("php"),
             pcl = f.get("pcl"), qhd = f.get("qhd"), m = f.get("m"), nm = f.get("nm");
  if (!g1 || !g2 || !gcp || !p || !php || !pcl || !qhd || !m || !nm) return std::nullopt;
  return MotorLoad{*g1, *g2, *gcp, *p, *php + *pcl, *qhd, *m, *nm};
}

std::optional<MotorChoice> motorChoice(const MotorLoad& l) {
  return chooseMotor(l.ggm1, l.ggm2, l.ggmcp, l.p, l.losses, l.qhd, l.nm);
}

void motorChecks(const Figures& f, std::vector<Check>& out) {
  const auto load = motorLoad(f);
  const auto motor = load ? motorChoice(*load) : std::nullopt;
  if (!motor) {
    out.push_back(notReached("motor.torque", "mstd", "kN*m"));
    out.push_back(notReached("motor.speed", "nstd", "rev/s"));
    return;
  }
  const double cm3 = static_cast<double>(motor->gm) * 1000;
  Check torque = made("motor.torque", "mstd", "kN*m", motor->torque, motor->torque >= load->m);
  torque.low = b32(load->m);
  Check speed = made("motor.speed", "nstd", "rev/s", motor->speed, motor->speed >= load->nm);
  speed.low = b32(load->nm);
  const std::string which = "Гидромотор " + R(cm3) + " см³ по ГОСТ 13824-80 (GГMCP = " + R(load->ggmcp * 1000.0) + " см³)";
  const std::string whichEn = "The motor of " + E(cm3) + " cm³ of GOST 13824-80 (GGMCP = " + E(load->ggmcp * 1000.0) + " cm³)";
  torque.ru = which + " развивает " + R(motor->torque) + " кН·м при давлении за вычетом потерь" +
              (torque.verdict == Verdict::Ok ? ", не меньше заданных " + R(load->m) + " кН·м."
                                             : ", меньше заданных " + R(load->m) + " кН·м: повысьте давление или возьмите гидромотор больше.");
  torque.en = whichEn + " gives " + E(motor->torque) + " kN·m at the nominal pressure less the losses" +
              (torque.verdict == Verdict::Ok ? ", at least the " + E(load->m) + " kN·m asked."
                                             : ", less than the " + E(load->m) + " kN·m asked: raise the pressure or take a larger motor.");
  speed.ru = which + " вращается от выбранного насоса с частотой " + R(motor->speed) + " об/с" +
             (speed.verdict == Verdict::Ok ? ", не меньше заданных " + R(load->nm) + " об/с."
                                           : ", меньше заданных " + R(load->nm) + " об/с: возьмите насос с большей подачей.");
  speed.en = whichEn + " turns at " + E(motor->speed) + " rev/s with the pump chosen" +
             (speed.verdict == Verdict::Ok ? ", at least the " + E(load->nm) + " rev/s asked."
                                           : ", less than the " + E(load->nm) + " rev/s asked: choose a pump that delivers more.");
  out.push_back(std::move(torque));
  out.push_back(std::move(speed));
}

// The suggestions.

constexpr std::string_view kPumpIds[] = {"pump.1000", "pump.1500", "pump.3000"};
constexpr std::string_view kCylinderIds[] = {"cylinder.0", "cylinder.1", "cylinder.2", "cylinder.3", "cylinder.4",
                                             "cylinder.5", "cylinder.6", "cylinder.7", "cylinder.8", "cylinder.9"};

void pumpSuggestions(const Figures& f, std::vector<Suggestion>& out) {
  const auto q = need(f), nob = f.get("nob");
  if (!q || !nob || !(*nob >= kVolumetricEfficiency.low && *nob <= kVolumetricEfficiency.high)) return;
  for (std::size_t i = 0; i < std::size(kDrivingSpeeds); ++i) {
    const auto pump = choosePump(*q, *nob, kDrivingSpeeds[i]);
    if (!pump) continue;
    const double cm3 = static_cast<double>(pump->gh) * 1000;
    Suggestion s;
    s.id = kPumpIds[i];
    s.values = {{"gh", pump->gh}, {"nhd", pump->nhd}, {"qhd", pump->qhd}};
    s.ru = "При " + R(pump->rpm) + " об/мин (NHД = " + R(pump->nhd) + " об/с) наименьший насос по ГОСТ 13824-80 — " + R(cm3) +
           " см³ (GH = " + R(pump->gh) + " дм³): подача " + R(pump->qhd) + " дм³/с при NOБ = " + R(*nob) +
           ", потребная " + R(*q) + " дм³/с.";
    s.en = "At " + E(pump->rpm) + " rev/min (NHD = " + E(pump->nhd) + " rev/s) the smallest pump of GOST 13824-80 is " +
           E(cm3) + " cm³ (GH = " + E(pump->gh) + " dm³): it delivers " + E(pump->qhd) + " dm³/s at NOB = " + E(*nob) +
           " against the " + E(*q) + " dm³/s needed.";
    out.push_back(std::move(s));
  }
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

/// Widens the tubes of the pressure and drain lines, the one that loses more
/// first, until the losses the program would work out for them stay within
/// their share of the nominal pressure; when the run has not reached the
/// figures of the losses, leaves the tubes as they are. True if it widened.
bool widenForLosses(const Figures& f, std::optional<TubeChoice> (&tubes)[3], const double (&pressure)[3]) {
  const auto qhd = f.get("qhd"), p = f.get("p"), nyu = f.get("nyu"), rg = f.get("rg"), lhp = f.get("lhp"),
             lcl = f.get("lcl"), kmhp = f.get("kmhp"), kmcl = f.get("kmcl");
  if (!qhd || !p || !nyu || !rg || !lhp || !lcl || !kmhp || !kmcl || !(*nyu > 0) || !tubes[1] || !tubes[2]) return false;
  const float limit = (*p * 1000000.0f) * static_cast<float>(kLossShare);
  bool widened = false;
  for (int step = 0; step < 200; ++step) {
    const float lossP = lineLoss(*qhd, static_cast<float>(tubes[1]->tube.inner()), *nyu, *rg, *lhp, *kmhp);
    const float lossD = lineLoss(*qhd, static_cast<float>(tubes[2]->tube.inner()), *nyu, *rg, *lcl, *kmcl);
    if (lossP + lossD <= limit) break;
    const std::size_t line = lossP >= lossD ? 1 : 2;
    const auto wider = chooseTube(*qhd, tubes[line]->speed, {tubes[line]->speed, tubes[line]->speed}, pressure[line],
                                  nyu, static_cast<float>(tubes[line]->tube.inner()));
    if (!wider) break;
    tubes[line] = wider;
    widened = true;
  }
  return widened;
}

void tubeSuggestions(const Figures& f, std::vector<Suggestion>& out) {
  const auto qhd = f.get("qhd"), p = f.get("p");
  const auto nyu = f.get("nyu");
  if (!qhd || !p) return;
  std::optional<TubeChoice> tubes[3];
  std::optional<Band> bands[3];
  double pressure[3];
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    const auto chosen = f.get(kLines[i].chosen);
    bands[i] = recommendedSpeed(f, i);
    pressure[i] = linePressure(f, i);
    if (chosen && bands[i]) tubes[i] = chooseTube(*qhd, *chosen, *bands[i], pressure[i], nyu);
  }
  const std::optional<TubeChoice> narrowest[3] = {tubes[0], tubes[1], tubes[2]};
  widenForLosses(f, tubes, pressure);
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    const Line& l = kLines[i];
    const auto& tube = tubes[i];
    if (!tube) continue;
    const auto chosen = f.get(l.chosen);
    const Band& band = *bands[i];
    const float inner = static_cast<float>(tube->tube.inner());
    Suggestion s;
    s.id = l.tubeId;
    s.values = {{"speed", tube->speed},
                {"inner", inner},
                {"outer", static_cast<float>(tube->tube.outer)},
                {"wall", static_cast<float>(tube->tube.wall)}};
    std::string ru = std::string(l.ruName) + ": ", en = std::string("The ") + l.en + " line: ";
    if (tube->speedMoved) {
      ru += "вместо " + R(*chosen) + " м/с примите " + R(tube->speed) + " м/с, середину рекомендованных " +
            R(band.low) + "–" + R(band.high) + " м/с; ";
      en += "instead of " + E(*chosen) + " m/s take " + E(tube->speed) + " m/s, the middle of the recommended " +
            E(band.low) + " to " + E(band.high) + " m/s; ";
    }
    ru += "труба " + R(tube->tube.outer) + "×" + R(tube->tube.wall) + " по ГОСТ 8734-75, внутренний диаметр " + R(inner) +
          " мм (нужно не меньше " + R(tube->needed) + " мм); стенка " + R(tube->tube.wall) + " мм держит " +
          R(pressure[i]) + " МПа (нужно не меньше " + R(tube->wallNeeded) + " мм)";
    en += "the tube " + E(tube->tube.outer) + "×" + E(tube->tube.wall) + " of GOST 8734-75, " + E(inner) +
          " mm inside (at least " + E(tube->needed) + " mm needed); its wall of " + E(tube->tube.wall) + " mm holds " +
          E(pressure[i]) + " MPa (at least " + E(tube->wallNeeded) + " mm needed)";
    if (narrowest[i] && narrowest[i]->tube.inner() != tube->tube.inner()) {
      ru += "; шире, чем " + R(narrowest[i]->tube.inner()) + " мм, чтобы потери не превысили " + R(kLossShare * 100) +
            " % давления";
      en += "; wider than " + E(narrowest[i]->tube.inner()) + " mm to keep the losses within " + E(kLossShare * 100) +
            " % of the pressure";
    }
    s.ru = std::move(ru) + ".";
    s.en = std::move(en) + ".";
    out.push_back(std::move(s));
  }
}

Suggestion pairSuggestion(std::string_view id, const CylinderPair& p, const CylinderLoad& load, bool recommended) {
  Suggestion s;
  s.id = id;
  s.values = {{"fi", p.fi}, {"piston", static_cast<float>(p.piston)}, {"rod", static_cast<float>(p.rod)},
              {"fstd", p.force}, {"vstd", p.speed}};
  const std::string meetsRu = p.meets ? "что покрывает заданные " : "что не покрывает заданные ";
  const std::string meetsEn = p.meets ? "which meets the " : "which falls short of the ";
  s.ru = std::string(recommended ? "Рекомендуемая пара по ГОСТ 6540-68: " : "По ГОСТ 6540-68: ") + pairRu(p) +
         "; усилие " + R(p.force) + " кН, скорость штока " + R(p.speed) + " м/с, " + meetsRu + R(load.f) + " кН и " +
         R(load.v) + " м/с.";
  s.en = std::string(recommended ? "The pair to take, by GOST 6540-68: " : "By GOST 6540-68: ") + pairEn(p) + "; " +
         E(p.force) + " kN, the rod at " + E(p.speed) + " m/s, " + meetsEn + E(load.f) + " kN and " + E(load.v) +
         " m/s asked.";
  return s;
}

void cylinderSuggestions(const Figures& f, std::vector<Suggestion>& out) {
  const auto load = cylinderLoad(f);
  if (!load) return;
  const auto pairs = cylinderPairs(f);
  if (const auto pair = recommendedPair(pairs, *load)) out.push_back(pairSuggestion("cylinder", *pair, *load, true));
  for (const CylinderPair& p : pairs)
    if (p.ifi >= 0 && p.ifi < static_cast<int>(std::size(kCylinderIds)))
      out.push_back(pairSuggestion(kCylinderIds[p.ifi], p, *load, false));
}

void motorSuggestion(const Figures& f, std::vector<Suggestion>& out) {
  const auto load = motorLoad(f);
  if (!load) return;
  const auto motor = motorChoice(*load);
  if (!motor) return;
  const double cm3 = static_cast<double>(motor->gm) * 1000;
  Suggestion s;
  s.id = "motor";
  s.values = {{"gstd", motor->gm}, {"mstd", motor->torque}, {"nstd", motor->speed}};
  s.ru = "Гидромотор по ГОСТ 13824-80: " + R(cm3) + " см³ (" + R(motor->gm) + " дм³, GГMCP = " + R(load->ggmcp) +
         " дм³); момент " + R(motor->torque) + " кН·м, частота вращения от выбранного насоса " + R(motor->speed) + " об/с.";
  s.en = "The motor by GOST 13824-80: " + E(cm3) + " cm³ (" + E(motor->gm) + " dm³, GGMCP = " + E(load->ggmcp) +
         " dm³); " + E(motor->torque) + " kN·m, turning at " + E(motor->speed) + " rev/s with the pump chosen.";
  out.push_back(std::move(s));
}

Assessment assessFigures(const RunFigures& run) {
  const Figures f(run);
  Assessment a;
  auto& c = a.checks;
  c.push_back(pressureStandard(f));
  c.push_back(pumpDelivery(f));
  c.push_back(pumpUnits(f));
  c.push_back(plausible(f, "pump.efficiency", "nob", "", kVolumetricEfficiency, "Объёмный КПД насоса", "",
                        "The pump's volumetric efficiency", "",
                        "введите долю единицы (0,95, а не 95).", "enter it as a fraction of one (0.95, not 95)."));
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
  const bool cylinder = run.actuator() != "motor", motor = run.actuator() != "cylinder";
  if (cylinder) cylinderChecks(f, c);
  if (motor) motorChecks(f, c);

  pumpSuggestions(f, a.suggestions);
  tubeSuggestions(f, a.suggestions);
  if (run.actuator() == "cylinder") cylinderSuggestions(f, a.suggestions);
  if (run.actuator() == "motor") motorSuggestion(f, a.suggestions);
  return a;
}

}  // namespace

Assessment assess(const RunFigures& figures) {
  // A check judges; it must never end a run that has already ended well.
  try {
    return assessFigures(figures);
  } catch (...) {
    return {};
  }
}

}  // namespace hd::design
