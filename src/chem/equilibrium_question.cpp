/*
 * Turns the typed fields of an equilibrium question into an EquilibriumRequest, or into an error
 * tied to the field at fault. The equation is parsed first because each amount is stored as an
 * index into its species. ReadOne reads both the list of amounts and the single known amount, and
 * the kind of unit it reports decides between concentrations, pressures and moles. A filled known
 * field selects the ICE route, which needs a volume when the amounts are in moles.
 */
#include "chem/equilibrium_question.h"

#include <optional>

#include "chem/amount.h"
#include "chem/field_words.h"
#include "chem/given_amounts.h"

namespace portalix::chem {

namespace {

// Every factor is 1, so a pressure keeps the number typed and K comes out in that same unit.
constexpr std::pair<std::string_view, double> kPressures[] = {
    {"atm", 1}, {"kPa", 1}, {"Pa", 1}, {"bar", 1}};
constexpr std::pair<std::string_view, double> kMoles[] = {{"mol", 1}, {"mmol", 1e-3}};

enum class Kind { Concentration, Pressure, Moles };

struct Read {
    EquilibriumAmount amount;
    Kind kind = Kind::Concentration;
    std::string unit;
};

// Reads one "species=quantity" word, trying concentration, then pressure, then moles. The unit is
// set only for pressures and stays empty otherwise.
Result<Read> ReadOne(const Equation& equation, std::string_view word, int column) {
    auto named = ReadNamedQuantity(word, column);
    if (!named) return named.error();
    if (!named->species) return ChemError{"name the species: N2=0.50M", column};
    auto index = FindSpecies(equation, named->species->plain);
    if (!index) return ChemError{index.error().message, column};
    const std::string quantity = Trimmed(named->quantity);
    if (quantity.starts_with('-')) return InQuantity(*named, {"an amount cannot be negative", 0});
    Read read;
    read.amount.species = *index;
    if (auto c = ParseConcentration(quantity)) {
        read.amount.value = c->value;
        read.amount.figures = c->figures;
        return read;
    }
    for (const auto& [unit, factor] : kPressures) {
        // "50kPa" also ends with "Pa"; the second test keeps it from being recorded as Pa whatever
        // the order of the table.
        if (!quantity.ends_with(unit) || (unit == "Pa" && quantity.ends_with("kPa"))) continue;
        auto p = ParseMeasure(quantity, kPressures, "a pressure", "0.50atm");
        if (!p) return InQuantity(*named, p.error());
        read.amount.value = p->value;
        read.amount.figures = p->figures;
        read.kind = Kind::Pressure;
        read.unit = std::string(unit);
        return read;
    }
    // Last resort, so its error message offers examples of all three kinds.
    auto m = ParseMeasure(quantity, kMoles, "an amount", "0.50M, 0.50atm or 0.50mol");
    if (!m) return InQuantity(*named, m.error());
    read.amount.value = m->value;
    read.amount.figures = m->figures;
    read.kind = Kind::Moles;
    return read;
}

}  // namespace

Question<EquilibriumRequest> ReadEquilibriumQuestion(const EquilibriumFields& fields) {
    if (!Filled(fields.equation))
        return InField(kEquilibriumEquation, {"give the equation: N2 + 3H2 <=> 2NH3", 0});
    auto equation = ParseEquation(fields.equation);
    if (!equation) return InField(kEquilibriumEquation, equation.error());
    EquilibriumRequest request;
    request.equation = *equation;
    const bool ice = Filled(fields.known);
    request.given =
        ice ? EquilibriumRequest::Given::Initial : EquilibriumRequest::Given::Concentrations;
    // The callback cannot return from the outer function, so the first fault is kept here and the
    // remaining words are skipped.
    std::optional<FieldError> fault;
    std::optional<Kind> kind;
    ForEachWord(fields.amounts, [&](std::string_view word, size_t offset) {
        if (fault) return;
        const int column = static_cast<int>(offset) + 1;
        auto read = ReadOne(request.equation, word, column);
        if (!read) {
            fault = InField(kEquilibriumAmounts, read.error());
            return;
        }
        // Compared by species index, so two spellings that find the same species still count as a
        // repeat; otherwise the later value would overwrite the earlier one.
        for (const EquilibriumAmount& a : request.amounts)
            if (a.species == read->amount.species) {
                fault = InField(kEquilibriumAmounts, {"each species once", column});
                return;
            }
        // Mixing atm with kPa is refused because pressures are not converted; mol and mmol may
        // mix, as both are read as moles with an empty unit.
        if (kind && (*kind != read->kind || read->unit != request.pressureUnit)) {
            fault = InField(kEquilibriumAmounts,
                            {"give every amount in one kind of unit (all M, all in one pressure "
                             "unit, or all mol)",
                             column});
            return;
        }
        kind = read->kind;
        request.pressureUnit = read->unit;
        request.amounts.push_back(read->amount);
    });
    if (fault) return *fault;
    // No kind means the field held no words at all.
    if (!kind)
        return InField(kEquilibriumAmounts, {"give the amounts: N2=0.50M H2=1.5M NH3=0.20M", 0});
    if (*kind == Kind::Pressure) {
        if (ice)
            return InField(kEquilibriumKnown, {"the ICE table here works in concentrations", 0});
        request.given = EquilibriumRequest::Given::Pressures;
    }
    // Moles alone do not fix a concentration, so they are accepted only as ICE starting amounts
    // together with a volume.
    if (*kind == Kind::Moles) {
        if (!ice)
            return InField(
                kEquilibriumAmounts,
                {"amounts at equilibrium are concentrations (M) or partial pressures", 0});
        request.inMoles = true;
        if (!Filled(fields.volume))
            return InField(kEquilibriumVolume,
                           {"give the volume the moles are in: --volume 1.00dm3", 0});
        auto v = ReadMeasure(ParseVolume, fields.volume);
        if (!v) return InField(kEquilibriumVolume, v.error());
        request.volumeDm3 = v->value;
        request.volumeFigures = v->figures;
    }
    if (ice) {
        auto read = ReadOne(request.equation, fields.known, 1);
        if (!read) return InField(kEquilibriumKnown, read.error());
        // Comparing kinds is enough, since pressures have already been turned away on the ICE
        // route. The known species may also be among the starting amounts, because the two values
        // describe different moments.
        if (read->kind != *kind)
            return InField(kEquilibriumKnown,
                           {"give it in the same unit as the starting amounts", 0});
        request.atEquilibrium = read->amount;
    }
    return request;
}

}  // namespace portalix::chem
