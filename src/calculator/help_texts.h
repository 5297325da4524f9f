// The help window of each calculator screen, of the menu, and the notes.
#pragma once

#include <string>
#include <vector>

namespace portalix {

// F1 on each task's screen.
const std::vector<std::string>& MassHelp();
const std::vector<std::string>& BalanceHelp();
const std::vector<std::string>& ReactHelp();
const std::vector<std::string>& YieldHelp();
const std::vector<std::string>& VolumeHelp();
const std::vector<std::string>& CompositionHelp();
const std::vector<std::string>& EmpiricalHelp();
const std::vector<std::string>& SolutionHelp();
const std::vector<std::string>& GasHelp();
const std::vector<std::string>& CellHelp();
const std::vector<std::string>& ElectrolysisHelp();
const std::vector<std::string>& TitrationHelp();
const std::vector<std::string>& HeatHelp();
const std::vector<std::string>& EnthalpyHelp();
const std::vector<std::string>& EquilibriumHelp();
const std::vector<std::string>& PhHelp();
const std::vector<std::string>& OxidationHelp();
// F1 on the menu, or on a group's list: its items' lines.
std::vector<std::string> MenuHelp(const std::vector<std::string>& items);
const std::vector<std::string>& Notes();
// What to type for a temperature and pressure of the gas volumes.
const std::vector<std::string>& GasConditionsHelp();

}  // namespace portalix
