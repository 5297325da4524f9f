/*
 * Splits a word at its first "=" into a parsed formula and a quantity left as text, and shifts
 * errors in that quantity to columns of the whole word. The quantity is a view into the caller's
 * word, which must outlive it.
 */
#include "balornix/species_word.h"

#include "balornix/shown_text.h"

namespace portalix {

chem::Result<SpeciesWord> ReadSpeciesWord(std::string_view word, bool needsSpecies,
                                          const char* example) {
    SpeciesWord read;
    const size_t equals = word.find('=');
    if (equals == std::string_view::npos) {
        if (needsSpecies)
            return chem::ChemError{std::string("give the substance and its amount: ") + example, 1};
        read.quantity = word;
        return read;
    }
    auto formula = chem::ParseFormula(word.substr(0, equals));
    if (!formula) return formula.error();
    read.named = true;
    read.species = std::move(formula).value();
    read.quantity = word.substr(equals + 1);
    // One for the "=" and one because columns start at 1: in NaCl=5.85g the quantity starts at 4 +
    // 2 = 6.
    read.quantityColumn = static_cast<int>(DisplayWidth(word.substr(0, equals))) + 2;
    return read;
}

chem::ChemError InWord(const SpeciesWord& word, chem::ChemError error) {
    // Both columns are 1-based, hence the - 1: column 3 of a quantity starting at 6 becomes 8. A
    // column of 0 stays as it is.
    if (error.column > 0) error.column += word.quantityColumn - 1;
    return error;
}

}  // namespace portalix
