// The help window of each calculator screen and the notes of the menu.
#pragma once

#include <string>
#include <vector>

namespace portalix {

enum class Task {
    Mass,
    Balance,
    React,
    Yield,
    Volumes,
    Composition,
    Empirical,
    Solutions,
    Gases,
    Oxidation,
    Notes,
    Leave
};

// The menu's items, in the order of Task, each with a first letter of its own.
const std::vector<std::string>& TaskNames();
const std::vector<std::string>& HelpFor(Task task);
const std::vector<std::string>& Notes();
// What to type for a temperature and pressure of the gas volumes.
const std::vector<std::string>& GasConditionsHelp();

}  // namespace portalix
