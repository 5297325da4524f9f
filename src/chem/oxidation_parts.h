// A formula as written, in the pieces the oxidation rules look at: the
// parts joined by "." (CuSO4.5H2O), and in each the element symbols and
// bracket groups in order, each with its count.
#pragma once

#include <string>
#include <vector>

#include "chem/formula.h"

namespace portalix::chem {

struct WrittenPiece {
    ElementId element = 0;  // a symbol, or 0 for a bracket group
    char open = 0;          // '(', '[' or '{' for a group
    int64_t count = 1;
    std::vector<WrittenPiece> inside;  // a group's contents

    bool IsGroup() const { return element == 0; }
};

struct WrittenPart {
    int64_t multiplier = 1;  // the leading count: 5 in 5H2O
    std::vector<WrittenPiece> pieces;
    std::string text;  // as written, without the multiplier: "H2O"
};

// The parts of Formula::plain, without its charge and state label.
std::vector<WrittenPart> WrittenParts(const Formula& formula);

// Every atom of these pieces (times `times`), sorted by element id.
std::vector<AtomCount> AtomsOf(const std::vector<WrittenPiece>& pieces, int64_t times = 1);
std::vector<AtomCount> AtomsOf(const WrittenPiece& piece, int64_t times = 1);

// The pieces written back: "SO4", "(NH4)2", "Fe(CN)6".
std::string PiecesText(const std::vector<WrittenPiece>& pieces);
std::string PieceText(const WrittenPiece& piece);

}  // namespace portalix::chem
