// The calculator's tasks, one row each in the menu's order: its name on the
// menu (with a first letter of its own), the line the menu's help gives it,
// and its screen.  The menu, F1 and the dispatch all read this table; a new
// task is one row (task_table.cpp) and one screen file.
#pragma once

#include <string>
#include <vector>

#include "calculator/task_screen.h"

namespace portalix {

struct CalculatorTask {
    std::string name;   // "Molecular mass"
    std::string about;  // the menu help's line for it
    TaskScreen (*screen)();
};

const std::vector<CalculatorTask>& CalculatorTasks();

}  // namespace portalix
