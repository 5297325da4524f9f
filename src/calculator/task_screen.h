// A task of the worksheet as a screen: its fields, top to bottom, and the
// report made from what they hold.  The calculator asks the fields in turn
// and shows the report below them, as it does for every task.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calculator/field.h"
#include "calculator/report.h"
#include "calculator/script_cells.h"

namespace portalix {

struct TaskScreen {
    std::vector<Field> fields;
    // From the fields' texts (UTF-8, one per field); an error names the field.
    std::function<Report(const std::vector<std::string>& texts, const ScriptCodes& codes)> report;
};

// Each in a file of its own.
TaskScreen EmpiricalScreen();  // percentages or masses, a molar mass
TaskScreen SolutionScreen();   // a solute in a volume, or a stock to dilute
TaskScreen GasScreen();        // an amount of gas and its conditions
TaskScreen OxidationScreen();  // a formula or an equation

}  // namespace portalix
