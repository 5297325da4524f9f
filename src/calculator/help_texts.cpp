#include "calculator/help_texts.h"

namespace portalix {

const std::vector<std::string>& TaskNames() {
    static const std::vector<std::string> names{"Molecular mass",
                                                "Balance an equation",
                                                "Reacting masses for an experiment",
                                                "Percentage yield",
                                                "Solution and gas volumes",
                                                "Percentage composition",
                                                "Notes",
                                                "Leave"};
    return names;
}

namespace {

const std::vector<std::string> kFormulaKeys{
    "Enter works it out, Esc goes back, Up and Down bring back what you",
    "typed before, Ctrl+U deletes up to the insertion point, Insert",
    "types over, PgUp and PgDn page through results too long for the window.",
};

std::vector<std::string> With(std::vector<std::string> lines) {
    lines.push_back("");
    lines.insert(lines.end(), kFormulaKeys.begin(), kFormulaKeys.end());
    return lines;
}

}  // namespace

const std::vector<std::string>& HelpFor(Task task) {
    static const std::vector<std::string> mass = With({
        "Type a formula: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4.5H2O, SO4^2-.",
        "Symbols are case-sensitive: Co is cobalt, CO carbon monoxide.",
        "A leading number multiplies the whole formula: 2H2O is two water.",
        "A dot joins the parts of a hydrate, never a decimal point.",
        "Write a charge with ^: NH4^+, Fe^3+, SO4^2-.",
        "Type an equation (with -> or =) for the mass of every species.",
    });
    static const std::vector<std::string> balance = With({
        "Type an equation: Fe + O2 -> Fe2O3, or with ions: Cu + Ag^+ -> Cu^2+ + Ag.",
        "Without coefficients the smallest whole ones are found; with",
        "coefficients they are checked, element by element and the charge.",
        "Arrows: ->, =, <=>.  Electrons as e^- for half-equations.",
    });
    static const std::vector<std::string> react = With({
        "Type the equation, then the amounts you have, separated by blanks:",
        "  H2=4.0g O2=2mol   NaOH=25.0cm3@0.100M   CO2=1.2dm3@RTP",
        "Units: g kg mg, mol mmol, cm3 mL dm3 L with @ a concentration (M)",
        "or @ gas conditions (RTP, STP, or 25C,100kPa).",
        "Reactants without an amount are in excess; a product's amount alone",
        "works back to the reactants needed.  The limiting reactant is red.",
    });
    static const std::vector<std::string> yield = With({
        "Type the equation, the amounts of the reactants used, then the",
        "product and what you obtained: CaCO3 -> CaO + CO2, CaCO3=10.0g,",
        "CaO=5.0g.  The yield is obtained over theoretical; the atom",
        "economy is the product's mass over the mass of all reactants.",
    });
    static const std::vector<std::string> volumes = With({
        "Type a formula, = and an amount:",
        "  CO2=1.2dm3@RTP    NaOH=25.0cm3@0.100M    NaCl=5.85g",
        "The moles and grams, the volume as a gas at RTP (24.0 dm3/mol) and",
        "STP (22.4 dm3/mol), and for a solution its volume and concentration.",
    });
    static const std::vector<std::string> composition = With({
        "Type a formula for its percentage composition by mass.  In the",
        "second field a sample (25g, 0.5mol) gives the grams of each element",
        "in it; leave it empty for percentages alone.",
    });
    static const std::vector<std::string> none{
        "Choose a task with the arrows or its first letter and Enter, or click it;",
        "Esc, or Leave, asks whether to leave the calculator.",
        "",
        "Molecular mass: a formula's molar mass and composition, or each species'.",
        "Balance an equation: the smallest whole coefficients, or why none exist.",
        "Reacting masses: each species' moles, grams and volume from the amounts.",
        "Percentage yield: the yield from what you obtained, and the atom economy.",
        "Solution and gas volumes: the moles, grams and volumes of one amount.",
        "Percentage composition: each element's share, and its grams in a sample.",
        "",
        "In every task F1 explains what to type.",
    };
    switch (task) {
        case Task::Mass:
            return mass;
        case Task::Balance:
            return balance;
        case Task::React:
            return react;
        case Task::Yield:
            return yield;
        case Task::Volumes:
            return volumes;
        case Task::Composition:
            return composition;
        default:
            return none;
    }
}

const std::vector<std::string>& GasConditionsHelp() {
    static const std::vector<std::string> lines = With({
        "Type the temperature and the pressure, a comma between them:",
        "  25C,100kPa    298K,1atm    0C,101325Pa    20C,1bar",
        "The gas volumes then follow pV = nRT.  Esc goes back to the list.",
    });
    return lines;
}

const std::vector<std::string>& Notes() {
    static const std::vector<std::string> notes{
        "Atomic weights: IUPAC (CIAAW) abridged standard atomic weights, 2021",
        "table with the 2024 changes; one value where the standard is an interval",
        "(H 1.008, C 12.011, O 15.999).  Elements with no standard weight use the",
        "mass number of their longest-lived isotope and are marked with *.",
        "",
        "Molar masses show as many decimals as the weights used allow; other",
        "results the significant figures of the amounts given (at least 3).",
        "",
        "Gas volumes: RTP 24.0 dm3/mol, STP 22.4 dm3/mol (0 C and 1 atm), or",
        "pV = nRT for a temperature and pressure you give.",
        "",
        "F1 on any screen explains what to type there.",
    };
    return notes;
}

}  // namespace portalix
