// What an answer says beside its numbers: how its input was read, what may
// be wrong with it, and the worked solution a teacher writes on the board.
// The fronts show them (text lines, JSON arrays); they never recompute them.
#pragma once

#include <string>
#include <vector>

namespace portalix::chem {

struct AnswerWorking {
    std::vector<std::string> notes;     // a reading or rule that decided ("CO2 taken as a gas")
    std::vector<std::string> warnings;  // the answer stands, but something looks wrong
    std::vector<std::string> steps;     // the working, in order, with the numbers used
};

}  // namespace portalix::chem
