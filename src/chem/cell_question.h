// The question of a cell, read from its fields as typed: the two half-cells
// ("Zn", "Cu2+/Cu", "Fe3+/Fe2+") and the user's own E° values
// ("Zn2+/Zn=-0.76 Co3+/Co2+=+1.82"; empty for the table's).  A couple the
// table lacks needs its E° given; its half-equation is then balanced with
// electrons (and H+ and H2O where it needs them).  Concentrations of the
// half-equations' ions other than 1 mol/dm3 give E by the Nernst equation.  balornix cell and the
// calculator's cell screen read it here.
#pragma once

#include <string_view>

#include "chem/cell.h"
#include "chem/question.h"

namespace portalix::chem {

enum CellField : int { kCellFirst, kCellSecond, kCellOwn, kCellConcentrations };

struct CellFields {
    std::string_view first, second, own;
    std::string_view concentrations = {};  // "Zn2+=0.10M Cu2+=1.0M"; empty: 1 mol/dm3 each
};

Question<CellQuestion> ReadCellQuestion(const CellFields& fields);

}  // namespace portalix::chem
