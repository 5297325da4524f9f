/*
 * Builds the input screens for heat, enthalpy, equilibrium and pH questions. Each function returns
 * a TaskScreen holding the help, the fields in order and a callback that turns the typed texts
 * into a report. The callback reads the texts by position, texts[0] being the first field added,
 * so a field that is added, removed or moved needs the indices in its callback changed too.
 */
#include "calculator/energy_reports.h"
#include "calculator/help_texts.h"
#include "calculator/task_screen.h"

namespace portalix {

TaskScreen HeatScreen() {
    TaskScreen s;
    s.help = HeatHelp;
    s.fields.emplace_back("Mass heated: 50.0g (of water)");
    s.fields.emplace_back("Temperature change: +6.5K (a rise), -3.0K");
    // Plain keeps the text as typed on the screen; the default kind, Chemistry, would pass it
    // through FieldCells as if it were a formula.
    s.fields.push_back(Optional(Field("c in J/(g K) (empty: water's 4.18)", FieldKind::Plain)));
    s.fields.push_back(Optional(
        Field("What reacted: 0.0250mol or NaOH=1.00g (empty: q alone)", FieldKind::Plain)));
    // This callback alone passes the weight table on: a mass such as NaOH=1.00g needs a molar mass
    // to become moles.
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes&,
                  chem::WeightTable table) {
        return HeatReport(texts[0], texts[1], texts[2], texts[3], table);
    };
    return s;
}

TaskScreen EnthalpyScreen() {
    TaskScreen s;
    s.help = EnthalpyHelp;
    s.fields.emplace_back("Equation with states: CH4(g) + 2O2(g) -> CO2(g) + 2H2O(l)");
    s.fields.push_back(Optional(
        Field("Your own dfH in kJ/mol: C8H18(l)=-250.1 (empty: the table's)", FieldKind::Plain)));
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable) { return EnthalpyReport(texts[0], texts[1], codes); };
    return s;
}

TaskScreen EquilibriumScreen() {
    TaskScreen s;
    s.help = EquilibriumHelp;
    s.fields.emplace_back("Equation: N2 + 3H2 <=> 2NH3");
    s.fields.emplace_back("Amounts: N2=0.50M H2=1.5M NH3=0.20M, or pressures in atm");
    s.fields.push_back(Optional(
        Field("One at equilibrium, for an ICE table: NH3=0.40M (empty: none)", FieldKind::Plain)));
    s.fields.push_back(
        Optional(Field("Volume, for amounts in mol: 1.00dm3 (empty: none)", FieldKind::Plain)));
    // All four arguments are texts, so the compiler would not notice the known amount and the
    // volume being swapped.
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes& codes,
                  chem::WeightTable) {
        return EquilibriumReport(texts[0], texts[1], texts[2], texts[3], codes);
    };
    return s;
}

TaskScreen PhScreen() {
    TaskScreen s;
    s.help = PhHelp;
    s.fields.emplace_back("Solution: HCl=0.0100M, or a buffer CH3COOH=0.1M CH3COONa=0.1M");
    s.fields.push_back(
        Optional(Field("Ka: 1.8e-5, or pKa=4.74 (empty: the table's)", FieldKind::Plain)));
    s.report = [](const std::vector<std::string>& texts, const ScriptCodes&, chem::WeightTable) {
        return PhReport(texts[0], texts[1]);
    };
    return s;
}

}  // namespace portalix
