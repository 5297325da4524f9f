/*
 * Answers a molar mass question for a single formula or, when the text contains an arrow, for each
 * species of an equation. Both paths parse, apply the chosen weight table, then build notes and
 * steps from the weighed formulas.
 */
#include "chem/mass_question.h"

#include "chem/molar_mass_steps.h"

namespace portalix::chem {

namespace {

Question<MassAnswer> FormulaMass(std::string_view text, WeightTable table) {
    auto parsed = ParseFormula(text);
    if (!parsed) return InField(0, parsed.error());
    UseWeightTable(parsed.value(), table);
    MassAnswer a;
    a.table = table;
    const Formula& f = *parsed;
    const std::string note = ReadingNote(f, false);
    if (!note.empty()) a.working.notes.push_back(note);
    // For the electron the Hill text, composition and steps all stay empty.
    if (!f.IsElectron()) {
        a.hill = HillText(f);
        a.composition = Composition(f);
        a.estimatedSymbols = EstimatedSymbols(f);
        a.estimated = f.estimated;
        a.working.steps = CompositionSteps(f);
    }
    Species alone;
    // The move comes last because f refers to the formula inside parsed.
    alone.formula = std::move(parsed.value());
    a.species.push_back(std::move(alone));
    return a;
}

Question<MassAnswer> EquationMasses(std::string_view text, WeightTable table) {
    auto parsed = ParseEquation(text);
    if (!parsed) return InField(0, parsed.error());
    // The table goes in before the loop, which reads masses, decimals and estimated flags that
    // depend on it.
    UseWeightTable(parsed.value(), table);
    MassAnswer a;
    a.equation = true;
    a.table = table;
    a.working.notes = ReadingNotes(*parsed, false);
    for (const Species& s : parsed->species) {
        // Each to the decimals of its weights, as the table of species shows it.
        a.working.steps.push_back(MolarMassStep(s.formula, s.formula.massDecimals));
        a.estimated = a.estimated || s.formula.estimated;
    }
    // Moved only after the loop has read the species.
    a.species = std::move(parsed->species);
    return a;
}

}  // namespace

Question<MassAnswer> AnswerMass(std::string_view text, WeightTable table) {
    return ContainsArrow(text) ? EquationMasses(text, table) : FormulaMass(text, table);
}

}  // namespace portalix::chem
