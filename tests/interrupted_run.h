#pragma once
// A motor run interrupted while it waits at the pump question, on any system.
#include <string>

#include <gtest/gtest.h>

#include "expected_runs.h"

namespace hd::test {

/// The motor run's answers up to the pump question: the report then holds
/// more than one block and ends with the pump table.
inline std::string motorAnswersUpToThePump() { return firstAnswers(kMotorInput, 4); }

/// The report of a motor run interrupted at the pump question holds every line
/// written before it, up to the pump table's bottom rule, and nothing else.
inline testing::AssertionResult keptUpToThePumpTable(const std::string& report) {
  const std::string full = reportOf(motorReport());
  const std::string tableEnd = cp866(S(2) + std::string(55, '=')) + "\r\n\r\n";
  if (report.size() <= 1024) return testing::AssertionFailure() << "only " << report.size() << " bytes";
  if (report.substr(report.size() - tableEnd.size()) != tableEnd)
    return testing::AssertionFailure() << "it does not end with the pump table";
  if (full.substr(0, report.size()) != report) return testing::AssertionFailure() << "it is not the run's report so far";
  return testing::AssertionSuccess();
}

}  // namespace hd::test
