// Chemical formulas: reading one from text, and what it stands for.
//
// Grammar (whitespace around the whole formula is ignored, none inside):
//   formula := part (join part)* charge? state?
//   part    := count? item+            a leading count multiplies its part:
//                                       2H2O is 36.03 g/mol, 2CaSO4.H2O is
//                                       two CaSO4 and one H2O
//   join    := "." | "·" | "*"          always a hydrate/adduct join, never a
//                                       decimal point (CuSO4.5H2O)
//   item    := symbol count? | open item+ close count?
//   open/close := () [] {}               matched by kind, at most kMaxNesting deep
//   count   := digits, ASCII or Unicode subscripts (H₂O); 1 or more
//   charge  := "^" magnitude? sign | "^{" magnitude? sign "}"
//            | superscript digits? superscript sign        (SO₄²⁻)
//            | "(" magnitude? sign ")"                      (Fe(3+), SO4(2-))
//            | sign                     right after a symbol, a bracket or a
//                                       count: Na+, Cl-, OH-, SO42-, Fe2+
//   sign    := "+" | "-" | "−"
//   state   := "(s)" | "(l)" | "(g)" | "(aq)"
//   The electron is "e", optionally with its charge: e, e-, e^-, e⁻ (with a
//   leading count in a formula: 2e is two electrons).
//
// Symbols are case-sensitive and never guessed: Co is cobalt, CO carbon
// monoxide, co and Ch3OH are errors (that say "did you mean CO?" when a
// change of letter case gives a formula).  A sign written without "^" right
// after ASCII digits is read as school books write ions: with two or more
// digits the last is the charge and the rest the count (SO42- is SO4^2-,
// Cr2O72- Cr2O7^2-, Hg22+ Hg2^2+); with one digit a lone element symbol
// takes it as its charge (Fe2+, Al3+, S2-) and a group of symbols as its
// count, with charge 1 (MnO4-, NH4+, H3O+), unless one atom cannot take
// that charge and the count makes a known ion (I3- is I3^-, H2+ H2^+); a
// text that could be either ion (N3-) or neither (Na2+) is refused with the
// "^" forms to type.  A charge after its sign (Fe+3, SO4-2), as repeated
// signs (Fe++) or after a blank (SO4 2-, Fe 3+) is the charge, and digits
// before it a count.  "^" forms are never reread.
// A charge read without "^" or superscripts, and a substance written by its
// name (glucose, sulfuric acid: see substance_names.h), sets
// Formula::written so the reading can be said; Formula::plain shows it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chem/chem_result.h"
#include "chem/elements.h"
#include "chem/weight_table.h"

namespace portalix::chem {

// Brackets nest at most this deep: (((...))) with 16 levels is accepted.
inline constexpr int kMaxNesting = 16;
// The largest number of atoms of one element a formula may hold, after
// every count and group multiplier (a count beyond it is "too large").
inline constexpr int64_t kMaxAtoms = 1'000'000'000'000;
// The largest charge magnitude.
inline constexpr int kMaxCharge = 999;
// The longest formula text read, in bytes.
inline constexpr size_t kMaxFormulaBytes = 4096;

enum class State : uint8_t { None, Solid, Liquid, Gas, Aqueous };

struct AtomCount {
    ElementId element = 0;
    int64_t count = 0;
};

struct Formula {
    // The reading, normalised and plain: joins as ".", counts as ASCII digits,
    // the charge as "^2-" / "^+", the electron as "e^-", the state at the end:
    // "CuSO4.5H2O", "SO4^2-", "Na^+(aq)", "2e^-".
    std::string plain;
    // Every element with its total count, in Hill order (C, H, D, T, then
    // alphabetical; without carbon, alphabetical with D and T after H).
    std::vector<AtomCount> atoms;
    int charge = 0;
    State state = State::None;
    int64_t electrons = 0;  // the species is this many electrons (atoms empty)
    double mass = 0;        // molar mass in g/mol; always finite and positive
    // Decimals the mass can be shown to: the fewest among the weights used
    // (H2O 18.015, NaCl 58.44, TcO4^- 162).
    int massDecimals = 0;
    bool estimated = false;                     // some weight is a mass number (see Element)
    WeightTable table = WeightTable::Standard;  // the weights `mass` is summed from
    // The text as typed when it was read by a rule the user should be told
    // of (a charge without "^": "Fe2+"; a name: "glucose"); empty otherwise.
    std::string written;

    bool IsElectron() const { return electrons != 0; }
};

// Reads `text`.  Errors name the character and its column, for instance
// "unknown element symbol \"Xx\"" at the X.
Result<Formula> ParseFormula(std::string_view text);

// The same, for reading many formulas in a row without allocating: the
// reader keeps its working storage and `out` its own between calls.
// `firstColumn` is the column of text[0] (for a formula inside an
// equation).  On failure `out` is left unspecified.
class FormulaReader {
  public:
    bool Read(std::string_view text, Formula& out, ChemError& error, int firstColumn = 1);
    // Read() without the names of substances and without suggestions.
    bool ReadNotation(std::string_view text, Formula& out, ChemError& error, int firstColumn = 1);

    // Working storage: an element's count within one part, and where it was written.
    struct Term {
        ElementId element;
        int64_t count;
        int column;
    };

  private:
    std::vector<Term> terms_;
};

// The bytes of a charge in brackets at the start of `text` ("(2+)", "(-)"),
// or 0 when there is none.
size_t ChargeInBracketsBytes(std::string_view text);

// How a formula read by a rule was read: "Fe2+ read as Fe^2+", with the
// formula in Unicode when asked (Fe²⁺); empty when Formula::written is.
std::string ReadingNote(const Formula& formula, bool unicode);

// The formula in Unicode: subscript counts, "·" joins, superscript charge
// (SO₄²⁻, CuSO₄·5H₂O, Na⁺(aq)).  `plain` is a Formula::plain or HillText().
std::string UnicodeText(std::string_view plain);
// The same, appended to `out`: a stream of formulas reuses one buffer.
void AppendUnicodeText(std::string& out, std::string_view plain);

// A plain formula without its state label: "H2O" from "H2O(l)".
std::string WithoutState(std::string_view plain);

// The Hill formula with its charge, plain: "CH4O", "CuH10O9S", "O4S^2-", "e^-".
std::string HillText(const Formula& formula);
// The same, appended to `out`: a stream of formulas reuses one buffer.
void AppendHillText(std::string& out, const Formula& formula);
// The Hill formula with a blank between its elements, for plain text where
// the counts are not lowered: "Cu H10 O9 S" (CuH10O9S runs H10 into O9).
std::string SeparatedHillText(const Formula& formula);

struct CompositionPart {
    ElementId element = 0;
    int64_t count = 0;
    double mass = 0;     // g/mol of this element in the formula
    double percent = 0;  // of the formula's mass
};

// Percentage composition by mass, one entry per element in Hill order; the
// percentages sum to 100 (within rounding).  Empty for the electron.
std::vector<CompositionPart> Composition(const Formula& formula);
// The entry of one of the formula's atoms, for a stream that keeps no list.
CompositionPart PartOf(const Formula& formula, const AtomCount& atom);

// The formula's mass and its decimals worked again from `table`'s weights.
void UseWeightTable(Formula& formula, WeightTable table);

// The symbols (in Hill order) whose weight is a mass number, not a standard
// atomic weight.
std::vector<std::string_view> EstimatedSymbols(const Formula& formula);

}  // namespace portalix::chem
