// A task of the calculator as a screen: its fields, top to bottom, its help,
// and the report made from what the fields hold.  Every task screen is
// worked by one form (task_form.h); a screen only says what it asks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculator/field.h"
#include "calculator/report.h"
#include "calculator/script_cells.h"
#include "chem/weight_table.h"
#include "platform/machine.h"

namespace portalix {

// A question asked once the fields are filled and before the answer, below
// them from row `top` (the gas conditions from a list): its answer as a text
// that joins the fields' texts, or nothing when the user went back.
using FollowUp = std::function<std::optional<std::string>(
    Machine& m, const std::vector<std::string>& texts, int top, const ScriptCodes& codes)>;

struct TaskScreen {
    std::vector<Field> fields;
    const std::vector<std::string>& (*help)();  // F1
    // From the texts (UTF-8: one per field, then the follow-up's), with the
    // table of atomic weights chosen for any molar mass it takes; an error
    // names the field.
    std::function<Report(const std::vector<std::string>& texts, const ScriptCodes& codes,
                         chem::WeightTable table)>
        report;
    FollowUp followUp;  // none: the answer follows the fields
};

// Each in a file of its own.
TaskScreen MassScreen();          // a formula or an equation
TaskScreen BalanceScreen();       // an equation
TaskScreen ReactScreen();         // an equation and amounts, gas conditions
TaskScreen YieldScreen();         // the same and the product obtained
TaskScreen VolumeScreen();        // one species and its amount
TaskScreen CompositionScreen();   // a formula, a sample, a part
TaskScreen EmpiricalScreen();     // percentages or masses, a molar mass
TaskScreen SolutionScreen();      // a solute in a volume, or a stock to dilute
TaskScreen GasScreen();           // an amount of gas and its conditions
TaskScreen OxidationScreen();     // a formula or an equation
TaskScreen TitrationScreen();     // titrant and analyte, a sample, a back titration
TaskScreen CellScreen();          // two half-cells, own E° values
TaskScreen ElectrolysisScreen();  // the ion, two of current, time and mass
TaskScreen HeatScreen();          // a mass, its temperature change, what reacted
TaskScreen EnthalpyScreen();      // an equation with states, own dfH values
TaskScreen EquilibriumScreen();   // an equation and amounts, for an ICE table one more
TaskScreen PhScreen();            // the solutes, a Ka

// The follow-up of the reacting screens: when the equation (the first
// text) has a gas, the conditions for its volume.
FollowUp GasConditionsFollowUp();

}  // namespace portalix
