#pragma once
#include <string_view>
#include <vector>

#include "io/statement_observer.h"

namespace hd {

/// One figure of a run: its name (the report's short name, transliterated as in
/// CalcState) and its value as the program computed it.
struct Figure {
  std::string_view name;
  double value;
};

using FigureRow = std::vector<Figure>;

/// The figures of a run, gathered from the statements as the stages write them:
/// the report's statements give the values, the screen's prompts the question
/// the dialogue has reached. The statements are known by their layouts.
class RunFigures final : public StatementObserver {
 public:
  void statement(Channel channel, Layout layout, std::span<const FieldValue> values) override;

  /// "cylinder" or "motor" once the report has named the actuator; empty before.
  std::string_view actuator() const { return actuator_; }
  /// "pulling" or "pushing" once the cylinder table has its title; empty before.
  std::string_view mode() const { return mode_; }
  /// The last question shown on the screen ("pressure", "type", "load", ...).
  std::string_view lastQuestion() const { return lastQuestion_; }
  /// Every single figure reported, in the order written.
  const std::vector<Figure>& values() const { return values_; }
  /// The rows of the pump displacement table: n, nmin, g, gcm.
  const std::vector<FigureRow>& pumpTable() const { return pumpTable_; }
  /// The rows of the cylinder table: fi, dp1, dsht1, dp2, dsht2, dpcp.
  const std::vector<FigureRow>& cylinderTable() const { return cylinderTable_; }

 private:
  std::string_view actuator_, mode_, lastQuestion_;
  std::vector<Figure> values_;
  std::vector<FigureRow> pumpTable_, cylinderTable_;
};

}  // namespace hd
