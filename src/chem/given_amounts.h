// Amounts given for species, as typed on a command line or in a field:
//
//   list   := item (("," | blanks) item)*
//   item   := species blanks? "=" blanks? amount          (see amount.h)
//
// "H2=4.0g O2=32g", "H2 = 4.0 g, O2 = 16.0 g", "NaOH=25.0 cm3 @ 0.100 M";
// a comma inside gas conditions belongs to them ("CO2=1dm3@25C,100kPa").
// The species is anything a formula reader takes (a formula or a name).
#pragma once

#include <string_view>
#include <vector>

#include "chem/amount.h"
#include "chem/chem_result.h"
#include "chem/equation.h"
#include "chem/reacting.h"

namespace portalix::chem {

struct NamedAmount {
    std::string_view species;  // as written, a view into the text read
    int column = 0;            // where it starts
    Amount amount;
};

// Every item of the list (none for a blank text).  Columns count from
// `firstColumn`, the column of text[0].
Result<std::vector<NamedAmount>> ParseNamedAmounts(std::string_view text, int firstColumn = 1);

// The same, each species found in `equation`; every species that is not in
// it is reported (ChemError::more), with its column.
Result<std::vector<GivenAmount>> ReadGivenAmounts(const Equation& equation, std::string_view text,
                                                  int firstColumn = 1);

}  // namespace portalix::chem
