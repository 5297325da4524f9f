/*
 * Turns the typed fields of an electrolysis into a checked question, or into an error tied to the
 * field at fault. The ion is read first: DischargeOf works out the product, the electrons and the
 * half-equation, and its gas flag later decides whether a volume may stand in for the mass. Each
 * filled measure becomes a Typed, which keeps the base-unit value for computing beside the number
 * and unit for the working. Exactly two of current, time and amount must be given.
 * ElectrolysisFieldOf stands apart and sorts loose words into those fields by their ending.
 */
#include "chem/electrolysis_question.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "chem/amount.h"
#include "chem/elements.h"
#include "chem/field_words.h"

namespace portalix::chem {

namespace {

// Something must come before the ending, so a bare "A" or "min" is not taken for a measure with a
// unit.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() > end.size() && text.ends_with(end);
}

// The unit a measure ends in, from `units` (longest first), and its size.
std::pair<std::string, double> UnitOf(std::string_view text,
                                      std::initializer_list<std::pair<const char*, double>> units) {
    const std::string trimmed = Trimmed(text);
    // The first match wins: "250mA" also ends in "A", and trying that first would put 0.25 A in
    // the working.
    for (const auto& [unit, size] : units)
        if (EndsWith(trimmed, unit)) return {unit, size};
    return {"", 1};
}

Typed TypedOf(const Measure& measure, std::pair<std::string, double> unit) {
    // The measure's value is in the base unit, so dividing by the unit's size recovers the number
    // typed: 1800 s with a unit of 60 gives back 30 min.
    return {measure.value, measure.figures, measure.value / unit.second, unit.first, unit.second};
}

bool IsGasAtRoomConditions(const std::string& plain) {
    return plain == "H2" || plain == "O2" || plain == "Cl2" || plain == "F2" || plain == "N2";
}

// What the electrode discharges from the ion (or gas) named.
Result<Discharge> DischargeOf(std::string_view text) {
    auto read = ParseFormula(Trimmed(text));
    // The parser gets the text without its leading spaces; lead is how many were cut, so that
    // error columns still point into the field as typed.
    const int lead = static_cast<int>(text.find_first_not_of(' '));
    if (!read) return Within(read.error(), lead);
    const Formula& f = *read;
    Discharge d;
    d.ion = f.plain;
    std::string product;
    const bool oneElement = f.atoms.size() == 1;
    // Stays empty for an ion of several elements, which then matches none of the lists below.
    const std::string symbol =
        oneElement ? std::string(ElementById(f.atoms[0].element).symbol) : "";
    const bool diatomic = symbol == "H" || symbol == "D" || symbol == "T" || symbol == "O" ||
                          symbol == "N" || symbol == "F" || symbol == "Cl" || symbol == "Br" ||
                          symbol == "I";
    // Cations of metals (and hydrogen's) are discharged at the cathode,
    // anions of the halogens, oxygen, sulfur and hydride at the anode.
    const std::string_view kNonMetals[] = {"B",  "C",  "N", "O",  "F",  "Si", "P",  "S",  "Cl",
                                           "Se", "Br", "I", "He", "Ne", "Ar", "Kr", "Xe", "Rn"};
    const std::string_view kAnions[] = {"F", "Cl", "Br", "I", "O", "S", "H", "D", "T"};
    const auto among = [&symbol](const auto& list) {
        return std::find(std::begin(list), std::end(list), symbol) != std::end(list);
    };
    const bool cation = f.charge > 0 && !among(kNonMetals);
    const bool anion = f.charge < 0 && among(kAnions);
    const std::string z = std::to_string(f.charge < 0 ? -f.charge : f.charge);
    if (f.plain == "OH^-") {
        product = "O2";
        d.electrons = 4;
        d.halfEquation = "4OH^- -> O2 + 2H2O + 4e^-";
    } else if (oneElement && f.atoms[0].count == 1 && cation) {
        product = diatomic ? symbol + "2" : symbol;
        // A diatomic product takes two ions, so the electrons double: H^+ gives H2 with 1 x 2 = 2,
        // while Cu^2+ gives Cu with 2 x 1 = 2.
        d.electrons = f.charge * (diatomic ? 2 : 1);
        d.halfEquation =
            diatomic ? "2" + f.plain + " + " + std::to_string(d.electrons) + "e^- -> " + product
                     : f.plain + " + " + (z == "1" ? "" : z) + "e^- -> " + product;
    } else if (oneElement && f.atoms[0].count == 1 && anion) {
        product = diatomic ? symbol + "2" : symbol;
        // The charge is negative here, so its sign is turned: O^2- gives 2 x 2 = 4 electrons per
        // O2, S^2- gives 2 per S.
        d.electrons = -f.charge * (diatomic ? 2 : 1);
        d.halfEquation = (diatomic ? "2" : "") + f.plain + " -> " + product + " + " +
                         (d.electrons == 1 ? "" : std::to_string(d.electrons)) + "e^-";
    } else if (f.charge == 0 && (f.plain == "H2" || f.plain == "O2" || f.plain == "Cl2" ||
                                 f.plain == "Br2" || f.plain == "I2" || f.plain == "F2")) {
        product = f.plain;
        d.electrons = f.plain == "O2" ? 4 : 2;
        d.halfEquation = f.plain == "H2"   ? "2H^+ + 2e^- -> H2"
                         : f.plain == "O2" ? "2H2O -> O2 + 4H^+ + 4e^-"
                                           : "2" + symbol + "^- -> " + f.plain + " + 2e^-";
    } else {
        return ChemError{
            "name the ion discharged, such as Cu2+, Ag+ or Cl- (or the gas: H2, "
            "O2, Cl2)",
            lead + 1};
    }
    auto formed = ParseFormula(product);
    if (!formed)
        return ChemError{"no product of " + f.plain + " at an electrode is known", lead + 1};
    d.product = *formed;
    d.gas = IsGasAtRoomConditions(product);
    return d;
}

// A negative quantity, refused at its sign: no reader of a measure takes one.
std::optional<ChemError> Negative(std::string_view text, const char* what) {
    // Blank text is no error here, since an empty field may be the quantity to work out. The
    // column returned counts from 1 and includes the leading spaces.
    const size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos || text[at] != '-') return std::nullopt;
    return ChemError{std::string(what) + " must be more than 0", static_cast<int>(at) + 1};
}

}  // namespace

ElectrolysisField ElectrolysisFieldOf(std::string_view word) {
    const std::string text = Trimmed(word);
    if (EndsWith(text, "A")) return kElectrolysisCurrent;
    if (EndsWith(text, "min") || EndsWith(text, "h") ||
        (EndsWith(text, "s") && !EndsWith(text, "cm3s")))
        return kElectrolysisTime;
    return kElectrolysisAmount;
}

Question<ElectrolysisQuestion> ReadElectrolysisQuestion(const ElectrolysisFields& fields) {
    if (!Filled(fields.ion))
        return InField(kElectrolysisIon, {"name the ion discharged, such as Cu2+", 0});
    auto discharge = DischargeOf(fields.ion);
    if (!discharge) return InField(kElectrolysisIon, discharge.error());
    ElectrolysisQuestion q{*discharge, {}, {}, {}, {}};
    UseWeightTable(q.discharge.product, fields.table);
    const std::pair<ElectrolysisField, std::pair<std::string_view, const char*>> measures[] = {
        {kElectrolysisCurrent, {fields.current, "a current"}},
        {kElectrolysisTime, {fields.time, "a time"}},
        {kElectrolysisAmount, {fields.amount, "a mass"}}};
    // The signs of all three are checked before any is parsed, so a negative time is reported
    // ahead of a malformed current.
    for (const auto& [field, measure] : measures)
        if (auto negative = Negative(measure.first, measure.second))
            return InField(field, *negative);
    if (Filled(fields.current)) {
        auto current = ParseCurrent(fields.current);
        if (!current) return InField(kElectrolysisCurrent, current.error());
        q.current = TypedOf(*current, UnitOf(fields.current, {{"mA", 1e-3}, {"A", 1}}));
    }
    if (Filled(fields.time)) {
        auto time = ParseDuration(fields.time);
        if (!time) return InField(kElectrolysisTime, time.error());
        q.time = TypedOf(*time, UnitOf(fields.time, {{"min", 60}, {"s", 1}, {"h", 3600}}));
    }
    if (Filled(fields.amount)) {
        // The amount is tried as a mass, then as a volume; if neither reads, the mass's error is
        // the one reported.
        if (auto mass = ParseMass(fields.amount)) {
            q.mass = TypedOf(*mass, UnitOf(fields.amount, {{"mg", 1e-3}, {"kg", 1000}, {"g", 1}}));
        } else if (auto volume = ParseVolume(fields.amount)) {
            if (!q.discharge.gas)
                return InField(
                    kElectrolysisAmount,
                    {q.discharge.product.plain + " is no gas at room conditions: give its mass",
                     0});
            q.volume = Typed{volume->value, volume->figures, volume->value, "dm3", 1};
        } else {
            return InField(kElectrolysisAmount, mass.error());
        }
    }
    // Mass and volume come from the same field, so they count as one quantity.
    const int given =
        q.current.has_value() + q.time.has_value() + (q.mass.has_value() || q.volume.has_value());
    if (given != 2) {
        // With too few, the error goes to the first empty field in this order: a current alone
        // points at the time. With all three given it goes to the amount.
        const ElectrolysisField missing = !q.current ? kElectrolysisCurrent
                                          : !q.time  ? kElectrolysisTime
                                                     : kElectrolysisAmount;
        return InField(given < 2 ? missing : kElectrolysisAmount,
                       {"give two of the current, the time and the mass: the third is worked "
                        "out",
                        0});
    }
    return q;
}

}  // namespace portalix::chem
