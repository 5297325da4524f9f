/*
 * Holds the help lines of the calculator's screens as plain text, one string to a line and broken
 * by hand. The help of a task is built on the first call through With, which appends the shared
 * key lines, and is then kept in a static vector, so the returned reference stays good while the
 * program runs. MenuHelp builds a new list for each call because its items vary, and Notes leaves
 * the key lines out.
 */
#include "calculator/help_texts.h"

namespace portalix {

namespace {

// Built at program start, while the lists that copy it are built on first call. Do not call a help
// function from another file's static initialiser, as this list might not exist yet.
const std::vector<std::string> kFormulaKeys{
    "Enter works it out once every field needed is filled (one marked optional",
    "may stay empty), or moves on to one still needed.  Esc goes back a field,",
    "and right after an answer to the menu.  Tab and Shift+Tab (or a click)",
    "move between fields, Up and Down bring back what you typed before.  After",
    "an answer a new entry starts as you type; Left, Right, Home, End keep it.",
    "Ctrl+A start, Ctrl+E end, Ctrl+U and Ctrl+K delete to the start or end,",
    "Ctrl+W a word back, Insert types over; PgUp, PgDn or the wheel page.",
    "F2 or Ctrl+S saves the answer and working to a new file where you started",
    "(balornix-answer-001.txt, ...), F3 or Ctrl+Y copies it to the clipboard,",
    "F4 or Ctrl+T turns the mouse off (the terminal selects) or on. Ctrl+G: F1.",
};

// Takes the lines by value, so it can extend its own copy; the empty string is the blank line
// between a task's help and the keys.
std::vector<std::string> With(std::vector<std::string> lines) {
    lines.push_back("");
    lines.insert(lines.end(), kFormulaKeys.begin(), kFormulaKeys.end());
    return lines;
}

}  // namespace

// The lines on charges are there because SO42- could be read as 42 oxygens with one minus or as
// four with 2-; the caret leaves no doubt.
const std::vector<std::string>& MassHelp() {
    static const std::vector<std::string> lines = With({
        "Type a formula: H2O, Ca(OH)2, K4[Fe(CN)6], CuSO4.5H2O, SO4^2-.",
        "Symbols are case-sensitive: Co is cobalt, CO carbon monoxide.",
        "A leading number multiplies the whole formula: 2H2O is two water.",
        "A dot joins the parts of a hydrate, never a decimal point.",
        "Charges as books write them: Fe2+ is Fe^2+, SO42- is SO4^2-, MnO4- is",
        "MnO4^-, Fe(3+) is Fe^3+; a ^ always says it.  Names work: glucose.",
        "Type an equation (with -> or =) for the mass of every species.",
    });
    return lines;
}

// The first example balances as 4Fe + 3O2 -> 2Fe2O3. The second has its atoms equal as it stands
// but not its charge, 1+ against 2+, and so needs 2Ag^+ and 2Ag.
const std::vector<std::string>& BalanceHelp() {
    static const std::vector<std::string> lines = With({
        "Type an equation: Fe + O2 -> Fe2O3, or with ions: Cu + Ag^+ -> Cu^2+ + Ag.",
        "Without coefficients the smallest whole ones are found; with",
        "coefficients they are checked, element by element and the charge.",
        "Arrows: ->, -->, =>, =, <=>, <->.  Electrons as e^- for half-equations.",
    });
    return lines;
}

// The amounts on the second line show three ways to give one and do not belong to a single
// equation: 25.0 cm3 at 0.100 M is 0.00250 mol, and 1.2 dm3 at RTP is 1.2 / 24.0 = 0.050 mol.
const std::vector<std::string>& ReactHelp() {
    static const std::vector<std::string> lines = With({
        "Type the equation, then the amounts you have, separated by blanks:",
        "  H2=4.0g O2=2mol   NaOH=25.0cm3@0.100M   CO2=1.2dm3@RTP",
        "Units: g kg mg, mol mmol, cm3 mL dm3 L with @ a concentration (M)",
        "or @ gas conditions (RTP, STP, or 25C,100kPa).",
        "Reactants without an amount are in excess; a product's amount alone",
        "works back to the reactants needed.  The limiting reactant is red.",
        "The table gives each species' grams given, reacting (or forming) and",
        "left over; the working below it, with PgDn where it does not fit.",
    });
    return lines;
}

// In the example 10.0 g of CaCO3 is 0.0999 mol and could give 5.60 g of CaO, so 5.0 g is a yield
// of 89 %. The atom economy is 56.08 / 100.09 = 56.0 % whatever was obtained, which is why it
// needs no amounts.
const std::vector<std::string>& YieldHelp() {
    static const std::vector<std::string> lines = With({
        "Type the equation, the amounts of the reactants used, then the",
        "product and what you obtained: CaCO3 -> CaO + CO2, CaCO3=10.0g,",
        "CaO=5.0g.  The yield is obtained over theoretical; the atom",
        "economy is the product's mass over the mass of all reactants.",
        "For the atom economy alone leave the amounts empty and name the",
        "product: CaO.",
    });
    return lines;
}

// For the first example, 1.2 / 24.0 = 0.050 mol of CO2, which is 2.2 g and would fill 1.12 dm3 at
// STP.
const std::vector<std::string>& VolumeHelp() {
    static const std::vector<std::string> lines = With({
        "Type a formula, = and an amount:",
        "  CO2=1.2dm3@RTP    NaOH=25.0cm3@0.100M    NaCl=5.85g",
        "The moles and grams, the volume as a gas at RTP (24.0 dm3/mol) and",
        "STP (22.4 dm3/mol), and for a solution its volume and concentration.",
    });
    return lines;
}

// The text speaks of the second and third field, so it depends on the order formula, sample, part.
// Water in CuSO4.5H2O is 5 x 18.015 = 90.08 of 249.68 g/mol, a share of 36.08 %.
const std::vector<std::string>& CompositionHelp() {
    static const std::vector<std::string> lines = With({
        "Type a formula for its percentage composition by mass.  In the",
        "second field a sample (25g, 0.5mol) gives the grams of each element",
        "in it; leave it empty for percentages alone.  In the third a part",
        "(H2O in CuSO4.5H2O, SO4 in Al2(SO4)3) gives its share of the mass.",
        "The working below the table shows each share worked out.",
    });
    return lines;
}

// The percentages give 3.330, 6.657 and 3.331 mol, a ratio of 1:2:1 or CH2O. With a molar mass of
// 180.16 that is 180.16 / 30.03 = 6 units, C6H12O6.
const std::vector<std::string>& EmpiricalHelp() {
    // In the combustion example the CO2 holds 0.153 g of carbon and the water 0.034 g of hydrogen,
    // which leaves 0.068 g of oxygen and the ratio C3H8O. The hydrate has 0.0100 mol of salt to
    // 0.050 mol of water, so five waters.
    static const std::vector<std::string> lines = With({
        "Type each element and its share, by mass percent or in grams:",
        "  C=40.00% H=6.71% O=53.29%       Mg=2.40g O=1.60g",
        "The moles of each are divided by the smallest and made whole (x2 for",
        "1.5, x3 for 1.33, ...); data that fit no simple ratio are said so.",
        "Combustion analysis of a compound of C, H (N, O): the mass burnt and the",
        "carbon dioxide and water it gave:   burnt=0.255g CO2=0.561g H2O=0.306g",
        "and the nitrogen as N=, N2= or NH3= (the oxygen is what is left).",
        "A hydrate: CuSO4=1.60g H2O=0.90g, or CuSO4 hydrated=2.50g anhydrous=1.60g",
        "A molar mass (180.16) in the second field gives the molecular formula.",
    });
    return lines;
}

// The worked values are 0.400 mol/dm3 for the NaCl and 2.65 g of Na2CO3 to weigh. The stock of
// 25.0 cm3 at 2.00 M holds 0.0500 mol: 500 cm3 in all at 0.100 M, or 0.200 M in 250 cm3. The last
// line needs 0.0250 mol, which is 12.5 cm3 of stock.
const std::vector<std::string>& SolutionHelp() {
    static const std::vector<std::string> lines = With({
        "A solution: the solute and its amount, then the volume it is made up to:",
        "  NaCl=5.85g   then   250cm3        the concentration in mol/dm3, g/dm3",
        "  and of each ion of a salt, as fully dissociated (CaCl2: Ca2+, 2 Cl-)",
        "The mass to weigh: the solute alone, then the volume @ its concentration:",
        "  Na2CO3   then   250cm3@0.100M     (also mM, g/dm3, mg/dm3, ppm, %w/v)",
        "A dilution: the stock's volume @ its concentration, then what is wanted:",
        "  25.0cm3@2.00M   then   0.100M     the volume in all, the water to add",
        "  25.0cm3@2.00M   then   250cm3     the concentration made",
        "  ?@2.00M   then   250cm3@0.100M    the stock's volume to take",
    });
    return lines;
}

// Follows the three fields of GasScreen in order. 4.40 g of CO2 is 0.100 mol, or 2.40 dm3 at RTP;
// at 25 C and 100 kPa a mole fills 8.314 x 298.15 / 100 = 24.8 dm3. The unnamed gas, at RTP, is
// 0.250 / 24.0 = 0.0104 mol and so about 61.5 g/mol.
const std::vector<std::string>& GasHelp() {
    static const std::vector<std::string> lines = With({
        "Type an amount of gas: 1.00mol, CO2=4.40g (a mass needs the formula),",
        "CO2=2.40dm3 (measured at the conditions below) or CO2=2.40dm3@STP.",
        "Then the conditions: RTP (24.0 dm3/mol), STP (0 C, 1 atm: 22.4 dm3/mol),",
        "STP100kPa (273.15 K, 100 kPa: 22.7 dm3/mol) or a temperature and pressure",
        "(25C,100kPa: pV = nRT, R = 8.314 J/(mol K)); empty for RTP.",
        "A mass of a gas not named (0.641g) and, in the third field, the volume it",
        "fills (0.250dm3) give its molar mass.",
        "Species marked (s), (l) or (aq) have no gas volume.",
    });
    return lines;
}

// With zinc at -0.76 V and copper at +0.34 V, E = 0.34 - (-0.76) = 1.10 V, and for two electrons
// dG = -2 x 96485 x 1.10, about -212 kJ/mol.
const std::vector<std::string>& CellHelp() {
    static const std::vector<std::string> lines = With({
        "Type two half-cells: a couple OXIDISED/REDUCED (Cu2+/Cu, Fe3+/Fe2+,",
        "Cl2/Cl-) or a metal or halogen alone (Zn, Cu, Cl2).  E = E(cathode) -",
        "E(anode) from standard electrode potentials (298 K, 1 mol/dm3, 100 kPa):",
        "the higher E is the positive electrode, where reduction happens.  Your",
        "own values (Zn2+/Zn=-0.76) win over the table's; a couple it lacks needs",
        "one.  dG = -nFE with F = 96485 C/mol.",
    });
    return lines;
}

// H2SO4 takes two NaOH, so 2.135 mmol of acid means 4.27 mmol in 25.0 cm3, or 0.171 M. In the back
// titration 25.0 - 6.20 = 18.8 mmol of HCl was used up, enough for 9.40 mmol or 0.941 g of CaCO3:
// a purity of 94.1 %.
const std::vector<std::string>& TitrationHelp() {
    static const std::vector<std::string> lines = With({
        "Type the equation, then the titrant and the analyte with the unknown",
        "marked ?: H2SO4=21.35cm3@0.100M NaOH=25.0cm3@? finds the NaOH's",
        "concentration, HCl=?@0.100M NaOH=25.0cm3@0.120M the volume at the end",
        "point.  A sample (CaCO3=1.00g) gives its purity.  For a back titration",
        "give the reagent added in excess and the titrant (HCl=50.0cm3@0.500M",
        "NaOH=31.0cm3@0.200M), the sample, and the equation of the excess.",
        "Where the volume is found for an acid against a base, the pH curve is",
        "drawn below the answer, the end point marked E.",
    });
    return lines;
}

// The sample values belong together: 2.00 A for 30 min is 3600 C or 0.0373 mol of electrons, which
// gives 1.19 g of copper from Cu2+, or 0.448 dm3 of H2 at RTP. Change one and the others no longer
// fit.
const std::vector<std::string>& ElectrolysisHelp() {
    static const std::vector<std::string> lines = With({
        "Type what the electrode discharges (Cu2+, Ag+, Al3+, H+, Cl-, OH-) or",
        "the gas formed (H2, O2, Cl2), then two of the current (2.00A, 250mA), the",
        "time (30min, 90s, 1.5h) and the mass formed (1.19g; a gas's volume at",
        "RTP, 0.448dm3); leave the one to work out empty.  Q = I t, moles of",
        "electrons Q / F (F = 96485 C/mol).",
    });
    return lines;
}

const std::vector<std::string>& HeatHelp() {
    static const std::vector<std::string> lines = With({
        "Type the mass of water heated (50.0g) and its temperature change with its",
        "sign (+6.5K for a rise): q = m c dT, c 4.18 J/(g K) unless you give it.",
        "With the moles that reacted (0.0250mol) or a substance's mass",
        "(NaOH=1.00g), the molar enthalpy change dH = -q / n: a rise means the",
        "reaction gave out heat, so dH is negative (exothermic).",
    });
    return lines;
}

// States matter because the values differ: about -285.8 kJ/mol for H2O(l) and -241.8 for H2O(g),
// 44 kJ for each mole of water.
const std::vector<std::string>& EnthalpyHelp() {
    static const std::vector<std::string> lines = With({
        "Type an equation with the states that matter (H2O(l) or H2O(g)): dH is",
        "the sum of n dfH of the products less that of the reactants (Hess's law),",
        "from a table of standard enthalpies of formation (CODATA and NBS values);",
        "elements in their standard states are 0.  A species the table lacks is",
        "named: give its value (C8H18(l)=-250.1), which always wins over the table.",
        "Below dH, its energy level diagram: reactants and products as two levels,",
        "the arrow of dH between them pointing down when the reaction is",
        "exothermic (the products lower) and up when it is endothermic.",
    });
    return lines;
}

// For N2 + 3H2 -> 2NH3 the example gives Kc = 0.20^2 / (0.50 x 1.5^3) = 0.024, in dm6/mol2.
const std::vector<std::string>& EquilibriumHelp() {
    static const std::vector<std::string> lines = With({
        "Type the equation and every species' concentration at equilibrium",
        "(N2=0.50M H2=1.5M NH3=0.20M) for Kc with its units, or partial pressures",
        "(atm, kPa, Pa or bar) for Kp.  For an ICE table give the amounts at the",
        "start and one amount at equilibrium (NH3=0.40M); amounts in mol need the",
        "volume.  Solids and liquids marked (s) or (l) are left out of K.",
    });
    return lines;
}

// By hand, 0.0100 M HCl has pH 2.00 and 0.100 M CH3COOH, with Ka 1.8e-5, about 2.87. The buffer
// has equal parts of acid and salt, so its pH is the pKa, 4.74.
const std::vector<std::string>& PhHelp() {
    static const std::vector<std::string> lines = With({
        "Type the solute and its concentration (HCl=0.0100M, NaOH=0.0100M,",
        "CH3COOH=0.100M, NH3=0.100M), or a weak acid and its salt for a buffer",
        "(CH3COOH=0.100M CH3COONa=0.100M).  Kw = 1.00e-14 at 298 K.  A weak acid",
        "takes Ka from the table (CRC values) unless you give it (1.8e-5, or",
        "pKa=4.74).  pH has as many decimals as the data have figures, at most 2.",
    });
    return lines;
}

// NH4NO3 shows why places are kept apart: its nitrogens are -3 and +5, and the average of +1 would
// describe neither.
const std::vector<std::string>& OxidationHelp() {
    static const std::vector<std::string> lines = With({
        "Type a formula (KMnO4, NH4NO3, K4[Fe(CN)6], CuSO4.5H2O) for the oxidation",
        "state of each element: known ions, ligands and water first, then the rules",
        "(F, groups 1 and 2, H, O, the more electronegative non-metal); atoms in",
        "different places keep their own states, an average is called one. Or an",
        "equation (Zn + CuSO4 -> ZnSO4 + Cu) for each species' states and",
        "what is oxidised and what is reduced.",
    });
    return lines;
}

// Returned by value, as the items depend on which menu or group asks. They go between the opening
// lines and the closing ones, and the keys of the task forms are not appended.
std::vector<std::string> MenuHelp(const std::vector<std::string>& items) {
    std::vector<std::string> all{
        "Choose a task with the arrows or its first letter and Enter, or click it;",
        "Esc, or Leave, asks whether to leave the calculator.  F1 or ? helps.",
        "F5 switches the atomic masses: the standard table, or the school one.",
        "",
    };
    all.insert(all.end(), items.begin(), items.end());
    all.insert(all.end(),
               {"", "In every task F1 explains what to type; the working shows below each",
                "answer (PgDn where it does not fit)."});
    return all;
}

// The last line refers to the list that opened the form, so this text suits only that use. By pV =
// nRT, 0C,101325Pa comes to 22.4 dm3/mol and 298K,1atm to 24.5.
const std::vector<std::string>& GasConditionsHelp() {
    static const std::vector<std::string> lines = With({
        "Type the temperature and the pressure, a comma between them:",
        "  25C,100kPa    298K,1atm    0C,101325Pa    20C,1bar",
        "The gas volumes then follow pV = nRT.  Esc goes back to the list.",
    });
    return lines;
}

// The molar volumes here are plain text and are repeated in GasHelp and partly in VolumeHelp, so a
// changed value must be changed in each.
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
        "Gas volumes: RTP 24.0 dm3/mol, STP 22.4 dm3/mol (0 C and 1 atm; STP100kPa",
        "22.7 at 273.15 K and 100 kPa), or pV = nRT for a temperature and pressure.",
        "",
        "F1 on any screen explains what to type there.",
    };
    return notes;
}

}  // namespace portalix
