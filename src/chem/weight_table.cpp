/*
 * Gives an element's atomic weight from one of two tables, and translates between a table and its
 * word. The standard weights are read straight from the element data; the school ones are derived
 * from them once and then kept.
 */
#include "chem/weight_table.h"

#include <array>
#include <cmath>

namespace portalix::chem {
namespace {

// Rounds the standard value, as its decimal text gives it, half up to one
// decimal (in whole numbers, so that 35.45 is not taken for 35.4499...).
AtomicWeight OneDecimal(const Element& e) {
    // A weight with at most one decimal, mass numbers included, passes through with its own count
    // of decimals.
    if (e.decimals <= 1) return {e.weight, e.decimals};
    long long scale = 1;
    for (int k = 1; k < e.decimals; ++k) scale *= 10;
    // The weight is counted in units of its last decimal: Cl 35.45 has scale 10 and 3545 units,
    // and (3545 + 5) / 10 gives 355 tenths, so 35.5.
    const long long units = std::llround(e.weight * static_cast<double>(scale) * 10);
    const long long tenths = (units + 5 * scale / 10) / scale;
    return {static_cast<double>(tenths) / 10, 1};
}

const std::array<AtomicWeight, kElementIds>& SchoolTable() {
    // Built on the first call and shared afterwards; it is indexed by element id, as WeightOf
    // reads it.
    static const std::array<AtomicWeight, kElementIds> kSchool = [] {
        std::array<AtomicWeight, kElementIds> table{};
        for (const Element& e : Elements()) table[e.id] = OneDecimal(e);
        return table;
    }();
    return kSchool;
}

}  // namespace

AtomicWeight WeightOf(ElementId element, WeightTable table) {
    if (table == WeightTable::School) return SchoolTable()[element];
    const Element& e = ElementById(element);
    return {e.weight, e.decimals};
}

std::string_view TableWord(WeightTable table) {
    return table == WeightTable::School ? "school" : "standard";
}

std::optional<WeightTable> TableOfWord(std::string_view word) {
    if (word == "standard") return WeightTable::Standard;
    if (word == "school") return WeightTable::School;
    return std::nullopt;
}

void NoteWeightTable(WeightTable table, std::vector<std::string>& notes) {
    if (table == WeightTable::School)
        notes.push_back(std::string("molar masses from the ") + kSchoolTableNote);
}

}  // namespace portalix::chem
