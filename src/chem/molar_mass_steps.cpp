/*
 * Writes the lines of working that show how a molar mass is summed and how each element shares in
 * it. Both kinds of line list the elements through AtomsAsWritten, so they follow the formula as
 * typed, and take weights from the formula's own table. The rounding of the shown mass is settled
 * in MolarMassShown, or by WorkingNumbers when the step belongs to a longer calculation.
 */
#include "chem/molar_mass_steps.h"

#include <algorithm>

#include "chem/number_format.h"

namespace portalix::chem {

// Scans the plain text for capital letters to find the order, but takes the counts from
// formula.atoms, which are already totals. CH3COOH gives C 2, H 4, O 2, each listed once at its
// first place.
std::vector<AtomCount> AtomsAsWritten(const Formula& formula) {
    std::vector<AtomCount> written;
    const std::string& plain = formula.plain;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] < 'A' || plain[i] > 'Z') continue;
        size_t end = i + 1;
        while (end < plain.size() && plain[end] >= 'a' && plain[end] <= 'z') ++end;
        // Tries the longest run of lowercase letters first, so that "Ca" is not taken for carbon;
        // the loop below shortens it down to the capital alone.
        const Element* element = FindElement(std::string_view(plain).substr(i, end - i));
        // The plain text only holds symbols the reader accepted; a symbol
        // followed by a state label's letters is not one of them.
        while (!element && end > i + 1) {
            --end;
            element = FindElement(std::string_view(plain).substr(i, end - i));
        }
        if (!element) continue;
        const bool seen = std::any_of(written.begin(), written.end(),
                                      [&](const AtomCount& a) { return a.element == element->id; });
        if (seen) continue;
        for (const AtomCount& atom : formula.atoms)
            if (atom.element == element->id) written.push_back(atom);
    }
    // Anything the scan missed keeps its Hill place at the end.
    for (const AtomCount& atom : formula.atoms)
        if (std::none_of(written.begin(), written.end(),
                         [&](const AtomCount& a) { return a.element == atom.element; }))
            written.push_back(atom);
    return written;
}

std::string MolarMassShown(double gramsPerMole, int decimals) {
    // Small masses get more decimals, since 2 would lose too much: 4.0026 shows as 4.003, while
    // 100.09 keeps its 2. This is a minimum, so a larger request wins.
    const int least = gramsPerMole < 0.1 ? 5 : gramsPerMole < 10 ? 3 : 0;
    return FormatFixed(gramsPerMole, std::max(decimals, least));
}

std::string MolarMassShown(const Formula& formula) {
    // The minimum above still applies, so a school mass under 10 shows 3 decimals, not 1.
    return MolarMassShown(formula.mass, formula.table == WeightTable::School
                                            ? formula.massDecimals
                                            : kWorkingMassDecimals);
}

namespace {

// "M(CaCO3) = 40.078 + 12.011 + 3 x 15.999 = " and the molar mass shown.
std::string StepTo(const Formula& formula, const std::string& mass) {
    std::string step = "M(" + formula.plain + ") = ";
    const std::vector<AtomCount> atoms = AtomsAsWritten(formula);
    // A single atom has nothing to add up, and its line goes straight to the mass. O2 has one
    // element but a count of 2, so it is written out as 2 x 15.999.
    const bool sum = atoms.size() > 1 || (atoms.size() == 1 && atoms[0].count != 1);
    if (formula.IsElectron() || !sum) return step + mass + " g/mol";
    for (size_t i = 0; i < atoms.size(); ++i) {
        const AtomicWeight w = WeightOf(atoms[i].element, formula.table);
        if (i > 0) step += " + ";
        if (atoms[i].count != 1) step += std::to_string(atoms[i].count) + " x ";
        step += FormatFixed(w.weight, w.decimals);
    }
    return step + " = " + mass + " g/mol";
}

}  // namespace

std::string MolarMassStep(const Formula& formula, int decimals) {
    return StepTo(formula, MolarMassShown(formula.mass, decimals));
}

ShownNumber AppendMolarMassStep(std::vector<std::string>& steps, const Formula& formula,
                                const WorkingNumbers& numbers) {
    // The mass is returned as it was written, so later lines of the working quote the same number.
    ShownNumber mass = numbers.MolarMass(formula);
    steps.push_back(StepTo(formula, mass.text));
    return mass;
}

std::vector<std::string> CompositionSteps(const Formula& formula) {
    const int decimals = formula.massDecimals;
    std::vector<std::string> steps = {MolarMassStep(formula, decimals)};
    if (formula.IsElectron()) return steps;
    for (const AtomCount& atom : AtomsAsWritten(formula)) {
        const Element& e = ElementById(atom.element);
        const AtomicWeight w = WeightOf(atom.element, formula.table);
        // The share is computed from the unrounded mass, though the line shows it rounded. For
        // H2O, hydrogen gives 2 x 1.008 = 2.016, and 2.016 / 18.015 x 100 = 11.19 %.
        const double part = static_cast<double>(atom.count) * w.weight;
        steps.push_back("%" + std::string(e.symbol) + " = " +
                        (atom.count != 1 ? std::to_string(atom.count) + " x " : "") +
                        FormatFixed(w.weight, w.decimals) + " \u00F7 " +
                        MolarMassShown(formula.mass, decimals) +
                        " x 100 = " + FormatFixed(100 * part / formula.mass, 2) + " %");
    }
    return steps;
}

}  // namespace portalix::chem
