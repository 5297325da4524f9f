/*
 * Holds the table that ties each subcommand name to its usage text, its options, the way its words
 * are read and the function that runs it. Nothing is run here: a caller finds an entry and uses
 * what it says to check the words and options before calling the function. Functions such as
 * RunReact, which takes its first word unchecked, depend on the entry asking for at least one
 * word.
 */
#include "balornix/subcommands.h"

#include "balornix/balance_command.h"
#include "balornix/cell_command.h"
#include "balornix/dilute_command.h"
#include "balornix/electrolysis_command.h"
#include "balornix/empirical_command.h"
#include "balornix/enthalpy_command.h"
#include "balornix/equilibrium_command.h"
#include "balornix/gas_command.h"
#include "balornix/heat_command.h"
#include "balornix/mass_command.h"
#include "balornix/oxidation_command.h"
#include "balornix/ph_command.h"
#include "balornix/react_command.h"
#include "balornix/solution_command.h"
#include "balornix/titrate_command.h"

namespace portalix {

// The table sits inside a function, so it is built on the first call and not at program start,
// where it could be needed before it exists. C++ makes that first build happen once even if
// several threads call together.
const std::vector<BalornixSubcommand>& BalornixSubcommands() {
    using Texts = SubcommandTexts;
    // --steps: the working, which every subcommand shows.
    const SubcommandOption steps{"--steps", Option::Takes::Nothing};
    // Entries are filled by position, so their parts must keep the order of the struct's fields;
    // balance passes an empty text only to reach the flag after it. An option written as a bare
    // name takes a value, so a switch has to say Takes::Nothing, or it would be declared as
    // needing one. Each entry also states its TableUse, because leaving it out would mean
    // StandardOnly. The shared steps option is copied into every list, so the local one may go
    // when the function returns.
    static const std::vector<BalornixSubcommand> kTable = {
        {"mass",
         kMassUsage,
         {steps, {"--part"}, {"--bar", Option::Takes::Nothing}},
         {Texts::From::WordsOrLines, "formula"},
         RunMass,
         TableUse::Weighs},
        {"balance",
         kBalanceUsage,
         {steps},
         {Texts::From::WordsOrLines, "equation", "", true},
         RunBalance,
         TableUse::NoMasses},
        {"react",
         kReactUsage,
         {steps, {"--actual"}, {"--economy"}, {"--gas"}, {"--sample"}, {"--lost"}},
         {Texts::From::Words, "an equation", "the equation and amounts"},
         RunReact,
         TableUse::Weighs},
        {"titrate",
         kTitrateUsage,
         {steps,
          {"--sample"},
          {"--back", Option::Takes::Nothing},
          {"--curve", Option::Takes::Nothing},
          {"--ka"},
          {"--pka"},
          {"--svg"}},
         {Texts::From::Words, "an equation", "the equation and amounts"},
         RunTitrate,
         TableUse::Weighs},
        {"empirical",
         kEmpiricalUsage,
         {steps, {"--molar-mass"}, {"--burnt"}, {"--hydrated"}, {"--anhydrous"}},
         {Texts::From::Words, "the elements' amounts (C=40.00% H=6.71% O=53.29%)",
          "the elements' amounts"},
         RunEmpirical,
         TableUse::Weighs},
        {"solution",
         kSolutionUsage,
         {steps, {"--ions", Option::Takes::Nothing}},
         {Texts::From::Words, "the solute and the volume (NaCl=5.85g 250cm3)",
          "the solute and the volume"},
         RunSolution,
         TableUse::Weighs},
        {"dilute",
         kDiluteUsage,
         {steps},
         {Texts::From::Words, "the stock and the concentration wanted (25.0cm3@2.00M 0.100M)",
          "the stock and the concentration wanted"},
         RunDilute,
         TableUse::NoMasses},
        {"gas",
         kGasUsage,
         {steps, {"--at"}},
         {Texts::From::Words, "an amount of gas (1.00mol, CO2=2.40dm3)", "the amount of gas"},
         RunGas,
         TableUse::Weighs},
        {"oxidation",
         kOxidationUsage,
         {steps},
         {Texts::From::Words, "a formula or an equation", "the formula or equation"},
         RunOxidation,
         TableUse::NoMasses},
        {"heat",
         kHeatUsage,
         {steps, {"--c"}, {"--moles"}, {"--of"}},
         {Texts::From::Words, "the mass heated and the temperature change (50.0g +6.5K)",
          "the mass and the temperature change"},
         RunHeat,
         TableUse::Weighs},
        {"enthalpy",
         kEnthalpyUsage,
         {steps, {"--dfh"}},
         {Texts::From::Words, "an equation with its states", "the equation"},
         RunEnthalpy,
         TableUse::NoMasses},
        {"equilibrium",
         kEquilibriumUsage,
         {steps, {"--at-equilibrium"}, {"--volume"}},
         {Texts::From::Words, "an equation and the amounts", "the equation and amounts"},
         RunEquilibrium,
         TableUse::NoMasses},
        {"ph",
         kPhUsage,
         {steps, {"--ka"}, {"--pka"}},
         {Texts::From::Words, "the solute and its concentration (HCl=0.0100M)",
          "the solute and its concentration"},
         RunPh,
         TableUse::NoMasses},
        {"cell",
         kCellUsage,
         {steps, {"--e0"}, {"--conc"}},
         {Texts::From::Words, "two half-cells (Zn Cu, Zn2+/Zn Cu2+/Cu)", "the two half-cells"},
         RunCell,
         TableUse::NoMasses},
        {"electrolysis",
         kElectrolysisUsage,
         {steps},
         {Texts::From::Words, "the ion discharged (Cu2+ 2.00A 30min)",
          "the ion, and two of the current, time and mass"},
         RunElectrolysis,
         TableUse::Weighs},
    };
    // The reference stays good until the program ends, since the table is static and const, so
    // callers may keep pointers to its entries.
    return kTable;
}

}  // namespace portalix
