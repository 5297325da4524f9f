/*
 * Turns the typed fields of a calorimetry question into a HeatRequest, stopping at the first field
 * that is absent or cannot be read and tying the error to that field. Mass and temperature change
 * are required, the rest is optional. The values go to Heat with their significant figures, which
 * it needs for rounding.
 */
#include "chem/heat_question.h"

#include "chem/amount.h"
#include "chem/field_words.h"
#include "chem/given_amounts.h"

namespace portalix::chem {

namespace {

// Each unit is paired with its factor to the base unit. Celsius and kelvin both have 1 because
// this is a difference, where one degree equals one kelvin.
constexpr std::pair<std::string_view, double> kKelvins[] = {
    {"K", 1}, {"C", 1}, {"\u00B0C", 1}, {"\u00B0", 1}};
constexpr std::pair<std::string_view, double> kCapacities[] = {
    {"", 1}, {"J/(g K)", 1}, {"J/(gK)", 1}, {"J/gK", 1}, {"J/g/K", 1}};
// 25.0 mmol becomes 0.0250 mol.
constexpr std::pair<std::string_view, double> kMoles[] = {{"", 1}, {"mol", 1}, {"mmol", 1e-3}};

}  // namespace

Question<HeatRequest> ReadHeatQuestion(const HeatFields& fields) {
    HeatRequest request;
    if (!Filled(fields.mass)) return InField(kHeatMass, {"give the mass heated: 50.0g", 0});
    auto mass = ParseMass(fields.mass);
    if (!mass) return InField(kHeatMass, mass.error());
    request.grams = mass->value;
    request.gramsFigures = mass->figures;
    if (!Filled(fields.change))
        return InField(kHeatChange, {"give the temperature change: +6.5K (a rise) or -3.0K", 0});
    auto change =
        ParseMeasure(fields.change, kKelvins, "a temperature change", "+6.5K, -3.0C", true);
    if (!change) return InField(kHeatChange, change.error());
    request.kelvinChange = change->value;
    request.changeFigures = change->figures;
    // Left blank, the request keeps water's capacity and specificHeatGiven stays false, which
    // makes Heat write 4.18 as an exact number.
    if (Filled(fields.capacity)) {
        auto c = ParseMeasure(fields.capacity, kCapacities, "a specific heat capacity",
                              "4.18, 4.18J/(g K)");
        if (!c) return InField(kHeatCapacity, c.error());
        request.specificHeat = c->value;
        request.specificHeatFigures = c->figures;
        request.specificHeatGiven = true;
    }
    // Either field alone fixes the amount, so filling both is refused here rather than letting one
    // silently win in Heat.
    if (Filled(fields.moles) && Filled(fields.of))
        return InField(kHeatOf, {"give the moles or the substance's mass, not both", 0});
    if (Filled(fields.moles)) {
        auto moles = ParseMeasure(fields.moles, kMoles, "the moles that reacted", "0.0250mol");
        if (!moles) return InField(kHeatMoles, moles.error());
        request.moles = moles->value;
        request.molesFigures = moles->figures;
    }
    if (Filled(fields.of)) {
        auto named = ReadNamedQuantity(fields.of);
        if (!named) return InField(kHeatOf, named.error());
        // No species means that no "=" was written, so there is nothing to take a molar mass from.
        if (!named->species)
            return InField(kHeatOf, {"name the substance and its mass: NaOH=1.00g", 0});
        auto grams = ParseMass(named->quantity);
        // The mass reader sees only the part after the "=", so its error column is moved to count
        // from the start of the field.
        if (!grams) return InField(kHeatOf, InQuantity(*named, grams.error()));
        request.substance = named->species;
        // The table has to be applied before Heat divides by the substance's mass.
        if (request.substance) UseWeightTable(*request.substance, fields.table);
        request.substanceGrams = grams->value;
        request.substanceFigures = grams->figures;
    }
    return request;
}

}  // namespace portalix::chem
