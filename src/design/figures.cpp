#include "design/figures.h"

#include <array>

#include "calc/layouts.h"

namespace hd {

namespace {

using namespace layouts;

enum class Goes { Values, PumpTable, CylinderTable };

/// A report statement whose fields are figures, with the names of its fields
/// in the order of the layout.
struct FigureStatement {
  Layout layout;
  Goes goes;
  std::array<std::string_view, 6> names;
};

const FigureStatement kFigureStatements[] = {
    {kPressureEcho, Goes::Values, {"p"}},
    {kForceSpeedEcho, Goes::Values, {"f", "v"}},
    {kCylinderPower, Goes::Values, {"ng"}},
    {kTorqueFrequencyEcho, Goes::Values, {"m", "nm"}},
    {kMotorPower, Goes::Values, {"ng"}},
    {kSafetyFactorEcho, Goes::Values, {"kzu", "kzc"}},
    {kPumpPower, Goes::Values, {"nh"}},
    {kPumpTableRow, Goes::PumpTable, {"n", "nmin", "g", "gcm"}},
    {kPumpEcho, Goes::Values, {"gh", "nhd", "nob"}},
    {kPumpDelivery, Goes::Values, {"qhd"}},
    {kLineDiameters, Goes::Values, {"vbc", "dbc", "vhp", "dhp", "vcl", "dcl"}},
    {kActualSpeeds, Goes::Values, {"d1", "v1", "d2", "v2", "d3", "v3"}},
    {kFluidEcho, Goes::Values, {"rg", "nyu"}},
    {kReynoldsDarcy, Goes::Values, {"re1", "l1", "re2", "l2", "re3", "l3"}},
    {kLengthEcho, Goes::Values, {"lbc", "lhp", "lcl"}},
    {kLossesAlong, Goes::Values, {"plbc", "plhp", "plcl"}},
    {kLocalCoefficientEcho, Goes::Values, {"kmhp", "kmcl"}},
    {kLocalLosses, Goes::Values, {"pmhp", "pmcl"}},
    {kTotalLosses, Goes::Values, {"php", "pcl"}},
    {kPullingRow, Goes::CylinderTable, {"fi", "dp1", "dsht1", "dp2", "dsht2", "dpcp"}},
    {kPushingRow, Goes::CylinderTable, {"fi", "dp1", "dsht1", "dp2", "dsht2", "dpcp"}},
    {kMotorDisplacement, Goes::Values, {"ggm1", "ggm2", "ggmcp"}},
};

/// A statement that names a choice of the run or a question.
struct Named {
  Layout layout;
  std::string_view name;
};

const Named kActuatorTitles[] = {{kCylinderReportTitle, "cylinder"}, {kMotorReportTitle, "motor"}};
const Named kModeTitles[] = {{kPullingTitle, "pulling"}, {kPushingTitle, "pushing"}};

/// The screen statement that asks each question.
const Named kQuestions[] = {
    {kPressurePrompt, "pressure"},     {kTypeQuestion, "type"},
    {kForceSpeedPrompt, "load"},       {kTorqueFrequencyPrompt, "load"},
    {kSafetyFactorPrompt, "safety"},   {kPumpPrompt, "pump"},
    {kLineSpeedPrompt, "speeds"},      {kTubeDiameterPrompt, "diameters"},
    {kFluidPrompt, "fluid"},           {kLengthPrompt, "lengths"},
    {kLocalCoefficientPrompt, "coefficients"}, {kModeQuestion, "mode"},
};

bool same(Layout a, Layout b) { return a.data() == b.data() && a.size() == b.size(); }

template <std::size_t N>
std::string_view nameOf(const Named (&table)[N], Layout layout) {
  for (const Named& n : table)
    if (same(n.layout, layout)) return n.name;
  return {};
}

double valueOf(const FieldValue& v) { return v.isInteger ? static_cast<double>(v.integer) : static_cast<double>(v.real); }

}  // namespace

void RunFigures::statement(Channel channel, Layout layout, std::span<const FieldValue> values) {
  if (channel == Channel::Screen) {
    if (const std::string_view q = nameOf(kQuestions, layout); !q.empty()) lastQuestion_ = q;
    return;
  }
  if (const std::string_view a = nameOf(kActuatorTitles, layout); !a.empty()) actuator_ = a;
  if (const std::string_view m = nameOf(kModeTitles, layout); !m.empty()) mode_ = m;
  for (const FigureStatement& f : kFigureStatements) {
    if (!same(f.layout, layout)) continue;
    FigureRow figures;
    for (std::size_t i = 0; i < values.size() && i < f.names.size(); ++i) figures.push_back({f.names[i], valueOf(values[i])});
    switch (f.goes) {
      case Goes::Values: values_.insert(values_.end(), figures.begin(), figures.end()); break;
      case Goes::PumpTable: pumpTable_.push_back(std::move(figures)); break;
      case Goes::CylinderTable: cylinderTable_.push_back(std::move(figures)); break;
    }
    return;
  }
}

}  // namespace hd
