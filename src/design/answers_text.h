#pragma once
// The answers file of a design: one question a line, ASCII, LF, in the form
// of examples/*.txt, each number written so that the program reads back the
// binary32 value the design was worked out with.
#include <string>

#include "design/requirements.h"

namespace hd::design {

/// Every answer of one run, in the order the dialogue asks them.
struct Answers {
  float p = 0;
  ActuatorKind actuator = ActuatorKind::Cylinder;
  float load = 0, speed = 0;        ///< F and V, or M and NM
  float kzu = 1, kzc = 1;
  float gh = 0, nhd = 0, nob = 0;   ///< the pump
  float speeds[3] = {};             ///< VBC, VHП, VCЛ
  float tubes[3] = {};              ///< D1, D2, D3
  Fluid fluid;
  LineRuns lines;
  bool pushing = false;             ///< the cylinder's mode: 4 pushing, 3 pulling
};

/// The shortest decimal that the program's reader takes as exactly `value`.
std::string answerNumber(float value);

/// The answers file.
std::string answersText(const Answers& a);

}  // namespace hd::design
