// A task's question as typed: a text for each of its fields, read by the
// task's reader into a typed question, or the fault and the field it is
// in.  Both fronts fill the fields (a screen's, or a command line's words
// and options) and show the same fault at the same column.
#pragma once

#include "chem/chem_result.h"

namespace portalix::chem {

struct FieldError {
    int field = 0;    // the task's own numbering of its fields
    ChemError error;  // its columns counted in that field's own text
};

template <class Q>
using Question = Result<Q, FieldError>;

// The error of a reader of one field, placed in that field.
inline FieldError InField(int field, ChemError error) {
    return FieldError{field, std::move(error)};
}

}  // namespace portalix::chem
