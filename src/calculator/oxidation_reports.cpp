/*
 * Reports oxidation states, for a formula or for an equation, depending on whether OxidationReport
 * finds an arrow in the text. A formula gets a row for each place an element has; an equation gets
 * a row for each species, then what is oxidised and what is reduced. Both parse first and return a
 * failed Report on an error, and both end with the working.
 */
#include <string>

#include "calculator/working_lines.h"
#include "calculator/worksheet_reports.h"
#include "chem/equation.h"
#include "chem/oxidation.h"

namespace portalix {
namespace {

using namespace chem;

// "K +1, Mn +7, O -2", or why the rules give none.
std::string StatesOrReason(const OxidationResult& o) {
    return PcText(o.assigned ? StatesText(o) : o.reason);
}

std::string Place(const std::string& place) {
    return place.empty() ? "" : " (" + PcText(place) + ")";
}

// "Fe  +2 in FeO to +3 in Fe2O3" for each change of one kind.
void AddChanges(Report& r, const Equation& eq, const std::vector<StateChange>& changes,
                const std::string& what, const ScriptCodes& codes) {
    // No changes means no heading either, so an equation without redox shows neither list.
    if (changes.empty()) return;
    r.add(what, report::kHeading);
    // A change holds positions in eq.species, so it must be used with the equation it was worked
    // out from.
    for (const StateChange& c : changes)
        r.add("  " + Fit(std::string(ElementById(c.element).symbol), 4) + c.from.Text() + " in " +
              ChemCells(eq.species[c.reactant].formula.plain, codes) + Place(c.fromPlace) + " to " +
              c.to.Text() + " in " + ChemCells(eq.species[c.product].formula.plain, codes) +
              Place(c.toPlace));
}

Report FormulaStates(std::string_view text, const ScriptCodes& codes) {
    auto parsed = ParseFormula(text);
    if (!parsed) return Report::Failed(parsed.error());
    const OxidationResult o = OxidationStates(*parsed);
    Report r;
    r.title = "Oxidation states";
    r.add(ChemCells(parsed->plain, codes), report::kHeading);
    AddReadings(r, *parsed);
    // Finding no states is not a failed report: the reason stands in place of the rows, and the
    // working still follows.
    if (!o.assigned) {
        r.add(PcText(o.reason), report::kMarked);
    } else {
        // One row per place: "N   -3     ammonium NH4^+", "C   -3     ethanoate CH3COO^- (CH3)".
        for (const ElementState& e : o.sites) {
            // A rule that already ends with its place is not given it twice: "ammonium NH4^+"
            // stays as it is, while CH3 is added after "ethanoate CH3COO^-".
            const bool placeSaid = e.place.empty() || e.rule.ends_with(e.place);
            r.add("  " + Fit(std::string(ElementById(e.element).symbol), 4) +
                  Fit(e.state.Text(), 7) + PcText(e.rule) + (placeSaid ? "" : Place(e.place)));
        }
    }
    AddWorking(r, o.working);
    return r;
}

Report EquationStates(std::string_view text, const ScriptCodes& codes) {
    auto parsed = ParseEquation(text);
    if (!parsed) return Report::Failed(parsed.error());
    const Equation& eq = *parsed;
    const RedoxResult redox = RedoxChanges(eq);
    Report r;
    r.title = "Oxidation states";
    AddReadings(r, eq);
    // The results are matched to the species by position, so there must be one for each; an
    // electron keeps its row but shows no states.
    for (size_t k = 0; k < eq.species.size(); ++k)
        r.addRow(ChemCells(eq.species[k].formula.plain, codes), 16,
                 eq.species[k].formula.IsElectron() ? "" : StatesOrReason(redox.species[k]));
    r.add("");
    AddChanges(r, eq, redox.oxidised, "Oxidised:", codes);
    AddChanges(r, eq, redox.reduced, "Reduced:", codes);
    AddWorking(r, redox.working);
    return r;
}

}  // namespace

Report OxidationReport(std::string_view text, const ScriptCodes& codes) {
    return ContainsArrow(text) ? EquationStates(text, codes) : FormulaStates(text, codes);
}

}  // namespace portalix
