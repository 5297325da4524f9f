// The chemistry calculator on the text screen: a main menu of tasks, each a
// screen of input fields over a results window, until the user leaves.
#pragma once

#include <vector>

#include "calculator/task_table.h"
#include "platform/machine.h"

namespace portalix {

// Runs until the user leaves; the screen is the calculator's until then.
void RunCalculator(Machine& m);
// The same with another menu of tasks (the tests').
void RunCalculator(Machine& m, const std::vector<TaskGroup>& menu);

}  // namespace portalix
