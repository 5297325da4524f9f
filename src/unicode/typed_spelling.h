// Characters people type into chemistry (from a compose key, a character
// map or a paste) that the PC's code page has no code for, spelled in the
// ASCII every reader takes for them, so that a key of the PC's kind can
// carry them and none is lost: H₂O is H2O, Fe³⁺ Fe^3+, SO₄²⁻ SO4^2-, → ->.
#pragma once

#include <string>

namespace portalix {

// Superscript digits (¹ ² ³ ⁰ ⁴..⁹) and signs (⁺ ⁻).
bool IsSuperscript(char32_t c);

// The ASCII spelling of `c`, or empty when it has none: subscript digits
// as digits; superscripts as a charge after "^", which a run of them
// writes once (`afterSuperscript`: the character before was one); the
// arrows as "->", "<=>" and "<->"; the minus sign as "-".
std::string TypedSpelling(char32_t c, bool afterSuperscript);

}  // namespace portalix
