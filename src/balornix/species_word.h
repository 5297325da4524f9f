// A word SPECIES=QUANTITY of the worksheet subcommands (NaCl=5.85g,
// CO2=2.40dm3), split where its first "=" is, with the column at which
// the quantity starts for errors in it.
#pragma once

#include <string>
#include <string_view>

#include "chem/chem_result.h"
#include "chem/formula.h"

namespace portalix {

struct SpeciesWord {
    bool named = false;  // a SPECIES= was written
    chem::Formula species;
    std::string_view quantity;
    int quantityColumn = 1;  // 1-based column of the quantity in the word
};

// `needsSpecies`: a word without "=" is an error that shows `example`.
chem::Result<SpeciesWord> ReadSpeciesWord(std::string_view word, bool needsSpecies,
                                          const char* example);

// An error found in the quantity, its column counted in the whole word.
chem::ChemError InWord(const SpeciesWord& word, chem::ChemError error);

}  // namespace portalix
