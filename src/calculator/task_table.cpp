/*
 * Holds the calculator's menu as one constant table and flattens it into a plain list of tasks.
 * CalculatorMenu gives the grouped table; TasksOf walks whatever menu it is handed and joins the
 * groups' tasks in table order. Rows carry the screen functions themselves, not screens, so a
 * TaskScreen comes into being when a caller calls the function of the chosen row.
 */
#include "calculator/task_table.h"

namespace portalix {

// First letters have to differ within one list. The menu itself shows the eleven tasks of the
// nameless group beside the two named groups, so M, B, R, Y, A, P, E, S, G, O, T, C and H are
// taken there. A named group starts afresh, which is why Electrolysis can share its E with
// Empirical formula.
const std::vector<TaskGroup>& CalculatorMenu() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // good.
    static const std::vector<TaskGroup> kTable = {
        {"",
         "",
         {
             {"Molecular mass",
              "Molecular mass: a formula's molar mass and composition, or each species'.",
              MassScreen},
             {"Balance an equation",
              "Balance an equation: the smallest whole coefficients, or why none exist.",
              BalanceScreen},
             {"Reacting masses for an experiment",
              "Reacting masses: each species' moles, grams and volume from the amounts.",
              ReactScreen},
             {"Yield and atom economy",
              "Yield and atom economy: the yield from what you obtained, the economy.",
              YieldScreen},
             {"Amount of a substance",
              "Amount of a substance: the moles, grams and volumes of one amount.", VolumeScreen},
             {"Percentage composition",
              "Percentage composition: each element's share, a sample's, a part's.",
              CompositionScreen},
             {"Empirical formula",
              "Empirical formula: from percentages, masses or combustion; molecular too.",
              EmpiricalScreen},
             {"Solutions and dilution",
              "Solutions and dilution: a concentration, or the water to dilute.", SolutionScreen},
             {"Gas volumes",
              "Gas volumes: an amount of gas at RTP, STP or a temperature and pressure.",
              GasScreen},
             {"Oxidation states",
              "Oxidation states: of a formula, or what an equation oxidises, reduces.",
              OxidationScreen},
             {"Titration", "Titration: a concentration, an end point's volume, a purity; back too.",
              TitrationScreen},
         }},
        {"Cells and electrolysis",
         "Cells and electrolysis: a cell's E and its electrodes; Faraday's laws.",
         {
             {"Cell voltage",
              "Cell voltage: E from electrode potentials, the electrodes, dG = -nFE.", CellScreen},
             {"Electrolysis",
              "Electrolysis: the mass a current deposits, or the time or current for one.",
              ElectrolysisScreen},
         }},
        {"Heat, equilibrium and pH",
         "Heat, equilibrium and pH: calorimetry, Hess's law, Kc and Kp, and pH.",
         {
             {"Heat of a reaction", "Heat of a reaction: q = m c dT and dH per mole reacted.",
              HeatScreen},
             {"Enthalpy change by Hess's law",
              "Enthalpy change: dH from enthalpies of formation, the states deciding.",
              EnthalpyScreen},
             {"Kc and Kp of an equilibrium",
              "Kc and Kp: an equilibrium constant with its units, or by an ICE table.",
              EquilibriumScreen},
             {"pH of a solution", "pH of a solution: strong or weak acids and bases, buffers.",
              PhScreen},
         }}};
    return kTable;
}

std::vector<CalculatorTask> TasksOf(const std::vector<TaskGroup>& menu) {
    // The tasks are copied, so the list does not depend on the menu it came from; group names and
    // their help lines are dropped. The table above gives 11 + 2 + 4 = 17 tasks, with Cell voltage
    // at index 11.
    std::vector<CalculatorTask> all;
    for (const TaskGroup& group : menu)
        all.insert(all.end(), group.tasks.begin(), group.tasks.end());
    return all;
}

}  // namespace portalix
