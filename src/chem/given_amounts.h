// Amounts given for species, as typed on a command line or in a field:
//
//   list   := item (("," | blanks) item)*
//   item   := species blanks? "=" blanks? amount          (see amount.h)
//   one    := (species blanks? "=" blanks?)? quantity     (a mass, volume, ...)
//
// "H2=4.0g O2=32g", "H2 = 4.0 g, O2 = 16.0 g", "NaOH=25.0 cm3 @ 0.100 M";
// a comma inside gas conditions belongs to them ("CO2=1dm3@25C,100kPa").
// The species is anything a formula reader takes (a formula or a name).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "chem/amount.h"
#include "chem/chem_result.h"
#include "chem/equation.h"
#include "chem/formula.h"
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

// One quantity, named or not: "NaCl=5.85g", "CO2 = 2.40 dm3", "1.00mol".
// The species is read as a formula (or a name); the quantity is left to
// the reader the task needs, its errors placed by InQuantity.
struct NamedQuantity {
    std::optional<Formula> species;  // none when no "=" was written
    std::string_view quantity;       // after the "=", a view into the text read
    int quantityColumn = 1;          // the column of quantity[0]
};
Result<NamedQuantity> ReadNamedQuantity(std::string_view text, int firstColumn = 1);

// An error of the quantity's own reader, its column counted in the whole
// text (an error without a column points at the quantity's start).
ChemError InQuantity(const NamedQuantity& read, ChemError error);

}  // namespace portalix::chem
