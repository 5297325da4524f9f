// The calculator's tasks, one row each in the menu's order: its name on the
// menu (with a first letter of its own among the items beside it), the line
// the menu's help gives it, and its screen.  The menu, F1 and the dispatch
// all read this table; a new task is one row (task_table.cpp) and one
// screen file.
//
// Tasks come in groups.  The group without a name puts its tasks on the
// menu itself; a named group is one item of the menu that opens a second
// list of its tasks, so that every task is two choices away at most and a
// first letter finds it within its group.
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

struct TaskGroup {
    std::string name;   // "" for tasks on the menu itself
    std::string about;  // a named group's line in the menu's help
    std::vector<CalculatorTask> tasks;
};

const std::vector<TaskGroup>& CalculatorMenu();
// Every task of the menu, group after group.
std::vector<CalculatorTask> TasksOf(const std::vector<TaskGroup>& menu);
inline std::vector<CalculatorTask> CalculatorTasks() {
    return TasksOf(CalculatorMenu());
}

}  // namespace portalix
